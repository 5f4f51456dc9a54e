// A student who declared every variable double and prints the time as n*dt.
#include <cmath>
#include <cstdio>

int main()
{
    double m = 0.1, g = 9.8, k = 0.02, dt = 0.01;
    double y = 10, v = 0, a = -g, vh;
    int n = 0;
    FILE *f = fopen("drelvo.txt", "w");

    printf("velocità limite: %f m/s\n\n", sqrt(m * g / k));
    printf(" %f  %f  %f\n", n * dt, y, v);
    fprintf(f, " %f  %f  %f\n", n * dt, y, v);
    while (y > 0) {
        vh = v + a * dt / 2;
        a = (vh * vh * k - m * g) / m;
        vh = v + a * dt / 2;
        v = v + a * dt;
        y = y + vh * dt;
        n++;
        printf(" %f  %f  %f\n", n * dt, y, v);
        fprintf(f, " %f  %f  %f\n", n * dt, y, v);
    }
    fclose(f);
    return 0;
}
