# The single-precision sum from 2 to N, as tallix prints it, beside the exact -(1 - 1/N), and
# their difference: from k = 5794 on no term changes the float sum, so from N = 5794 on the float
# sum from 2 to N is the same.
# Usage: gnuplot -c tallix.gp path/to/tallix [picture.png]
tallix = ARG1
output = (ARGC >= 2) ? ARG2 : 'tallix.png'

# tallix's result line is "sommatoria da 2 a 10  VALUE" whatever the bounds: N goes in front.
set print 'tallix.dat'
previous = 0
do for [i = 0:240] {
    N = int(2*10**(i/48.0) + 0.5)
    if (N != previous) { print sprintf("%d %s", N, system(tallix.' 2 '.N)) }
    previous = N
}
unset print

set terminal pngcairo size 900,700 font ",11"
set output output
set multiplot layout 2,1 title "Somma di 1/((1−k)·k) per k da 2 a N: in singola precisione (punti) ed esatta, −(1 − 1/N)"
set grid
set logscale x
set xrange [2:200000]
set format x "10^{%T}"
set arrow 1 from 5794, graph 0 to 5794, graph 1 nohead dt 2
set label 1 "N = 5794" at 5794, graph 0.9 offset 1,0

# The sum tends to -1: what is left, 1 + sum, shows on a log scale where the float sum stops.
set logscale y
set format y "10^{%T}"
set key bottom left
set ylabel "1 + somma"
plot 'tallix.dat' using 1:(1 + $7) with points pt 7 ps 0.5 title "tallix 2 N (float)", \
     1/x with lines lw 2 title "esatta: 1/N"
unset logscale y
set format y "%g"

set xlabel "N"
set ylabel "float − esatta (10^{−6})"
set key top left
plot 'tallix.dat' using 1:(1e6*($7 + 1 - 1/$1)) with linespoints pt 7 ps 0.5 title "differenza"
unset multiplot
