// A student who declared every variable double and prints with %g.
#include <cmath>
#include <cstdio>

int main()
{
    double m = 0.1, g = 9.8, k = 0.02, dt = 0.01;
    double y = 10, v = 0, t = 0, a = -g, vh;
    FILE *f = fopen("drelvo.txt", "w");

    printf("velocità limite: %g m/s\n\n", sqrt(m * g / k));
    printf(" %g  %g  %g\n", t, y, v);
    fprintf(f, " %g  %g  %g\n", t, y, v);
    while (y > 0) {
        vh = v + a * dt / 2;
        a = (vh * vh * k - m * g) / m;
        // The midpoint velocity is taken again with the new acceleration, and y advances with this
        // second value; v must still be the old one, so its update comes after.
        vh = v + a * dt / 2;
        v = v + a * dt;
        y = y + vh * dt;
        t = t + dt;
        // Printed before y is tested again, so the last row is the first with y at or below 0.
        printf(" %g  %g  %g\n", t, y, v);
        fprintf(f, " %g  %g  %g\n", t, y, v);
    }
    fclose(f);
    return 0;
}
