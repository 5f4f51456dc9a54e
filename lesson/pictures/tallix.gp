# The single-precision sum from 2 to N, as tallix prints it, beside the exact -(1 - 1/N); and,
# from studio's own sums at every N from 3000 to 7000, the float sum less the exact one in units
# u = 2^-24, the spacing of the floats in [0.5, 1).
# Usage: gnuplot -c tallix.gp path/to/tallix deriva.dat [picture.png], deriva.dat from
# `studio deriva 3000 7000`.
tallix = ARG1
deriva = ARG2
output = (ARGC >= 3) ? ARG3 : 'tallix.png'
set decimalsign ','

# tallix's result line is "sommatoria da 2 a 10  VALUE" whatever the bounds: N goes in front.
set print 'tallix.dat'
previous = 0
do for [i = 0:240] {
    N = int(2*10**(i/48.0) + 0.5)
    if (N != previous) { print sprintf("%d %s", N, system(tallix.' 2 '.N)) }
    previous = N
}
unset print

set terminal pngcairo size 900,800 font ",11"
set output output
set multiplot layout 2,1 title "Somma di 1/((1−k)·k) per k da 2 a N: in singola precisione ed esatta, −(1 − 1/N)"
set grid

# The sum tends to -1: what is left, 1 + sum, shows on a log scale where the float sum stops.
set logscale xy
set xrange [2:200000]
set format x "10^{%T}"
set format y "10^{%T}"
set arrow 1 from 5794, graph 0 to 5794, graph 1 nohead dt 2
set label 1 "N = 5794" at 5794, graph 0.9 offset 1,0
set key bottom left
set xlabel "N"
set ylabel "1 + somma"
plot 'tallix.dat' using 1:(1 + $7) with points pt 7 ps 0.5 title "tallix 2 N (float)", \
     1/x with lines lw 2 title "esatta: 1/N"

# Every N of the range where the float sum drifts and stops.
unset logscale
unset arrow
unset label
set format x "%g"
set format y "%g"
set xrange [3000:7000]
set ylabel "float − esatta (u = 2^{−24})"
set key top right
set arrow 2 from 3345, graph 0 to 3345, graph 1 nohead dt 3
set label 2 "3345" at 3345, graph 0.08 offset 0.5,0
set arrow 3 from 4097, graph 0 to 4097, graph 1 nohead dt 3
set label 3 "4097" at 4097, graph 0.08 offset 0.5,0
set arrow 4 from 5794, graph 0 to 5794, graph 1 nohead dt 2
set label 4 "5794" at 5794, graph 0.08 offset 0.5,0
plot deriva using 1:2 with lines lw 2 title "somma float da 2 a N − (−(1 − 1/N))"
unset multiplot
