# Height and velocity of the falling body against time: drelvo's integrated points from
# drelvo.txt beside the closed-form solution for the same constants, and the deviation of every
# row from it, the height's in mm and the velocity's in mm/s, each on its own axis.
# Usage, in the folder that holds drelvo.txt: gnuplot -c drelvo.gp [picture.png]
output = (ARGC >= 1) ? ARG1 : 'drelvo.png'

m = 0.1; g = 9.8; k = 0.02; y0 = 10
vt = sqrt(m*g/k)
v(t) = -vt*tanh(g*t/vt)
y(t) = y0 - vt**2/g*log(cosh(g*t/vt))

set terminal pngcairo size 900,1200 font ",11"
set output output
set multiplot layout 4,1 title "Caduta da 10 m con attrito k·v²: integrazione (punti) e soluzione esatta (linea)"
set grid
set key top right
set xrange [0:2]

set ylabel "quota (m)"
plot 'drelvo.txt' using 1:2 every 4 with points pt 7 ps 0.6 title "drelvo", \
     y(x) with lines lw 2 title "10 − (v_t²/g)·ln cosh(g·t/v_t)"

set ylabel "velocità (m/s)"
plot 'drelvo.txt' using 1:3 every 4 with points pt 7 ps 0.6 title "drelvo", \
     v(x) with lines lw 2 title "−v_t·tanh(g·t/v_t)", \
     -vt with lines dt 2 title "−v_t = −7 m/s"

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
