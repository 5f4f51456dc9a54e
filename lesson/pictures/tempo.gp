# drelvo's time column: after each step, the exact hundredth less the running float sum, in
# millionths of a second, against the step; %f prints one unit short once it passes half a unit.
# The whole run above; below, steps 70 to 110 drawn wider, where each addition's own step shows:
# the climb of every addition that rounds down, the half unit passed at 84, the drop at 101.
# Usage: gnuplot -c tempo.gp tempo.dat [picture.png], the data from `studio tempo`.
data = ARG1
output = (ARGC >= 2) ? ARG2 : 'tempo.png'

set terminal pngcairo size 900,850 font ",11"
set output output
set multiplot layout 2,1 title "La colonna del tempo di drelvo: quanto la somma di 0.01 in float resta indietro"
set grid
set key top left
set ylabel "n/100 − t (10^{−6} s)"
set arrow 1 from 84, graph 0 to 84, graph 1 nohead dt 2
set label 1 "84: 0.839999" at 84, graph 0.93 offset 0.5,0
set arrow 2 from 101, graph 0 to 101, graph 1 nohead dt 2
set label 2 "101: t passa 1" at 101, graph 0.85 offset 0.5,0

set xrange [0:193]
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
