# The convergence study: drelvo's deviation from the closed form at t = 1.92 s against the step,
# in float and in double, on log-log axes, beside a line of slope 2.
# Usage: gnuplot -c convergenza.gp convergenza.dat [picture.png], the data from
# `studio convergenza 1.92`.
data = ARG1
output = (ARGC >= 2) ? ARG2 : 'convergenza.png'

# The scheme's own error, c*dt^2, through double's point at dt = 0.01 (the data's second row).
stats data every ::1::1 using 5 nooutput
c = STATS_max/0.01**2

set terminal pngcairo size 900,650 font ",11"
set output output
set title "Scarto della quota da quella esatta a t = 1.92 s, secondo il passo dt"
set logscale xy
set format x "10^{%T}"
set format y "10^{%T}"
set xrange [5e-7:0.04]
set grid
set key top left
set xlabel "dt (s)"
set ylabel "|drelvo − esatta| (mm)"
plot data using 1:(abs($3)) with linespoints pt 7 ps 0.8 lw 2 title "float", \
     data using 1:(abs($5)) with linespoints pt 5 ps 0.8 lw 2 title "double", \
     c*x**2 with lines dt 2 lw 1 title "pendenza 2: c·dt²"
