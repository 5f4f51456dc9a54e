# The convergence study: drelvo's deviation of the height from the closed form at t = 1.92 s
# against the step, in float, in float with height and velocity in double (misto), in float with
# both sums compensated, and in double, on log-log axes with the step shrinking to the right; the
# points filled where the deviation is positive and open where it is negative, since the axis
# holds its magnitude; under the double points, the scheme's own error c·dt².
# Usage: gnuplot -e 'istante = 1.92' -c convergenza.gp rimedio.dat [picture.png], the data from
# `studio rimedio 1.92` and its time, which the plot rule gives both. The labels are Italian, with
# the decimal comma.
data = ARG1
output = (ARGC >= 2) ? ARG2 : 'convergenza.png'
set decimalsign ','

# c from double's point at dt = 5e-5 (the data's tenth row), where c(dt) has reached its limit.
stats data every ::9::9 using ($6/$1**2) nooutput
c = STATS_max

set terminal pngcairo size 900,650 font ",11"
set output output
set title sprintf("Scarto della quota dalla soluzione esatta a t = %s s, in funzione del passo dt", gprintf("%g", istante))
set logscale xy
set format x "10^{%T}"
set format y "10^{%T}"
set xrange [0.04:5e-7]
set yrange [1e-9:100]
set grid
set key bottom left
set xlabel "passo dt (s), decrescente verso destra"
set ylabel "|scarto| (mm)"
plot c*x**2 with lines lw 12 lc rgb "#c8d8f0" title sprintf("pendenza 2: %.0f·dt² mm", c), \
     data using 1:(abs($3)) with lines lw 1 lc 1 notitle, \
     data using 1:($3 > 0 ? $3 : 1/0) with points pt 7 ps 1.2 lc 1 title "float, scarto > 0", \
     data using 1:($3 < 0 ? -$3 : 1/0) with points pt 6 ps 1.2 lc 1 title "float, scarto < 0", \
     data using 1:(abs($4)) with lines lw 1 lc 2 notitle, \
     data using 1:($4 > 0 ? $4 : 1/0) with points pt 9 ps 1.8 lc 2 title "misto (quota e velocità in double), > 0", \
     data using 1:($4 < 0 ? -$4 : 1/0) with points pt 8 ps 1.8 lc 2 title "misto, < 0", \
     data using 1:(abs($5)) with lines lw 1 lc rgb "#c03000" notitle, \
     data using 1:($5 > 0 ? $5 : 1/0) with points pt 13 ps 1.0 lc rgb "#c03000" title "float compensato, > 0", \
     data using 1:($5 < 0 ? -$5 : 1/0) with points pt 12 ps 1.0 lc rgb "#c03000" title "float compensato, < 0", \
     data using 1:6 with linespoints pt 5 ps 0.8 lw 1 lc 3 title "double"
