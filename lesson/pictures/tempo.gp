# drelvo's time column: after each step, the exact hundredth less the running float sum, in
# millionths of a second, against the step; %f prints one unit short once it passes half a unit.
# The whole run above; below, steps 70 to 110 drawn wider, where each addition's own step shows:
# the climb of every addition that rounds down, the half unit passed at 84, the drop at 101.
# Usage: gnuplot -e 'dt = 0.01' -c tempo.gp tempo.dat [picture.png], the data from `studio tempo`
# and drelvo's step as its source writes it, which the plot rule reads there. The labels are
# Italian, with the decimal comma.
data = ARG1
output = (ARGC >= 2) ? ARG2 : 'tempo.png'
set decimalsign ','

# From the data: the first step at which the shortfall passes half a unit, the time t then holds,
# and the first step at which t reaches 1.
stats data using ($3 > 0.5 ? $1 : 1/0) nooutput
mezza = int(STATS_min)
stats data using ($1 == mezza ? $2 : 1/0) nooutput
tMezza = STATS_min
stats data using ($2 >= 1 ? $1 : 1/0) nooutput
uno = int(STATS_min)
stats data using 1 nooutput
ultimo = int(STATS_max)

set terminal pngcairo size 900,850 font ",11"
set output output
set multiplot layout 2,1 title sprintf("La colonna del tempo di drelvo: di quanto resta indietro la somma in float dei passi di %s s", gprintf("%g", dt))
set grid
set key top left
set ylabel sprintf("n·%s − t (10^{−6} s)", gprintf("%g", dt))
set arrow 1 from mezza, graph 0 to mezza, graph 1 nohead dt 2
set label 1 sprintf("%d: %s", mezza, gprintf("%.6f", tMezza)) at mezza, graph 0.93 offset 0.5,0
set arrow 2 from uno, graph 0 to uno, graph 1 nohead dt 2
set label 2 sprintf("%d: t supera 1", uno) at uno, graph 0.85 offset 0.5,0

set xrange [0:ultimo]
set yrange [-0.1:1.6]
plot data using 1:3 with steps lw 2 title "ritardo di t", \
     0.5 with lines dt 3 lw 2 title "mezza unità della sesta cifra"

set xrange [70:110]
set yrange [0.35:0.75]
set xtics 5
set mxtics 5
set key bottom right
set xlabel "passo n"
plot data using 1:3 with steps lw 2 title "ritardo di t", \
     data using 1:3 with points pt 7 ps 0.7 lc 1 notitle, \
     0.5 with lines dt 3 lw 2 title "mezza unità della sesta cifra"
unset multiplot
