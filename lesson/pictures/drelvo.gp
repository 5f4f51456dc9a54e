# Height and velocity of the falling body against time: drelvo's integrated points from
# drelvo.txt beside the closed-form solution for the same constants, and the deviation of every
# row from it, the height's in mm and the velocity's in mm/s, each on its own axis.
# Usage, in the folder that holds drelvo.txt, with drelvo's constants m, g, k and quota0 as its
# source writes them, which the plot rule reads there:
# gnuplot -e 'm = 0.1' -e 'g = 9.8' -e 'k = 0.02' -e 'quota0 = 10.0' -c drelvo.gp [picture.png]
# The labels are Italian, with the decimal comma.
output = (ARGC >= 1) ? ARG1 : 'drelvo.png'
set decimalsign ','

vt = sqrt(m*g/k)
v(t) = -vt*tanh(g*t/vt)
y(t) = quota0 - vt**2/g*log(cosh(g*t/vt))

set terminal pngcairo size 900,1200 font ",11"
set output output
set multiplot layout 4,1 title sprintf("Caduta da %s m con resistenza dell'aria k·v²: integrazione (punti) e soluzione esatta (linea)", gprintf("%g", quota0))
set grid
set key top right
set xrange [0:2]

set ylabel "quota (m)"
plot 'drelvo.txt' using 1:2 every 4 with points pt 7 ps 0.6 title "drelvo", \
     y(x) with lines lw 2 title sprintf("%s − (v_t²/g)·ln cosh(g·t/v_t)", gprintf("%g", quota0))

set ylabel "velocità (m/s)"
plot 'drelvo.txt' using 1:3 every 4 with points pt 7 ps 0.6 title "drelvo", \
     v(x) with lines lw 2 title "−v_t·tanh(g·t/v_t)", \
     -vt with lines dt 2 title sprintf("−v_t = −%s m/s", gprintf("%g", vt))

# Every row, from the six printed decimals: a tenth of a millimetre would not show on the panels
# above. The closed form is taken at the printed time, which lags a unit of the sixth decimal from
# row 84 on.
set key top left
set ylabel "scarto della quota (mm)"
plot 'drelvo.txt' using 1:(1000*($2 - y($1))) with lines lw 2 title "drelvo − esatta"

set xlabel "tempo (s)"
set ylabel "scarto della velocità (mm/s)"
plot 'drelvo.txt' using 1:(1000*($3 - v($1))) with lines lw 2 lc 2 title "drelvo − esatta"
unset multiplot
