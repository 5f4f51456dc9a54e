# What the roundings of drelvo's height, y = vh·dt + y in float, have added up to against the time
# of the fall, at a small step and at a five times larger one: the stalled start's tooth, then one
# tooth for every unit of the spacing that the increment vh·dt passes. Each panel marks the step
# that ends the stall, the height of that tooth, g·τ²/2 with τ = 2^-21/(g·dt) the stall's time,
# and the times at which the closed form's height passes 8, 4, 2 and 1 m, where the spacing of y
# halves.
# Usage: gnuplot -e 'm = 0.1' -e 'g = 9.8' -e 'k = 0.02' -e 'quota0 = 10.0' -c arrotondamenti.gp
# piccolo.dat grande.dat [picture.png], with drelvo's constants as its source writes them, which
# the plot rule reads there, and the data from `studio arrotondamenti 1e-6` and `studio
# arrotondamenti 5e-6`. The labels are Italian, with the decimal comma.
piccolo = ARG1
grande = ARG2
output = (ARGC >= 3) ? ARG3 : 'arrotondamenti.png'
set decimalsign ','

vt = sqrt(m*g/k)
# The closed form's time at height h: quota0 - (vt²/g)·ln cosh(g·t/vt) = h.
tempo(h) = vt/g*acosh(exp((quota0 - h)*g/vt**2))
# A step as the Italian pages write it: 10^{−6}, 5·10^{−6}.
potenza(x) = floor(log10(x) + 1e-9)
cifra(x) = x/10.0**potenza(x)
scritto(x) = (abs(cifra(x) - 1) < 1e-9 ? "" : gprintf("%g·", cifra(x))) . sprintf("10^{−%d}", -potenza(x))

set terminal pngcairo size 900,900 font ",11"
set output output
set multiplot layout 2,1 title "Quanto gli arrotondamenti di y = vh·dt + y in float hanno aggiunto alla quota"
set grid
set xrange [0:2]
set key top right
set ylabel "arrotondamenti accumulati della quota (mm)"
do for [h in "8 4 2 1"] {
    set arrow from tempo(h+0), graph 0 to tempo(h+0), graph 1 nohead dt 3 lc rgb "#909090"
    set label sprintf("%s m", h) at tempo(h+0), graph 0.05 offset 0.3,0 tc rgb "#606060"
}

do for [i = 1:2] {
    data = (i == 1) ? piccolo : grande
    # The step from the data: the time of its second row over its step count; a row every 2 ms,
    # and the stall's end is the one row early in the fall off that grid.
    stats data every ::1::1 using ($2/$1) nooutput
    passo = STATS_max
    ogni = int(0.002/passo + 0.5)
    tau = 2**-21/(g*passo)
    dente = 1000*g*tau**2/2
    if (i == 2) { set xlabel "tempo (s)" }
    set title sprintf("dt = %s s", scritto(passo))
    plot data using 2:3 with lines lw 2 lc 1 title "arrotondamenti accumulati", \
         data using 2:((int($1) % ogni != 0 && $2 < 1) ? $3 : 1/0) with points pt 7 ps 1.5 lc 7 \
              title "fine dello stallo", \
         dente with lines dt 2 lw 2 lc 2 title sprintf("g·τ²/2 = %s mm", gprintf("%.3g", dente))
}
unset multiplot
