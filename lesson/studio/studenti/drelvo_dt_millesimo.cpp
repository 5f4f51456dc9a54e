// A student who took a step of a millisecond, ten times finer than the exercise's.
#include <cmath>
#include <cstdio>

int main()
{
    const float m = 0.1f, g = 9.8f, k = 0.02f, dt = 0.001f;
    float y = 10, v = 0, t = 0, a = -g, vh;
    FILE *f = fopen("drelvo.txt", "w");

    printf("velocità limite: %f m/s\n\n", sqrt(m * g / k));
    printf(" %f  %f  %f\n", t, y, v);
    fprintf(f, " %f  %f  %f\n", t, y, v);
    while (y > 0) {
        vh = v + a * dt / 2.0;
        a = (vh * vh * k - m * g) / m;
        vh = v + a * dt / 2.0;
        v = v + a * dt;
        y = y + vh * dt;
        t = t + dt;
        printf(" %f  %f  %f\n", t, y, v);
        fprintf(f, " %f  %f  %f\n", t, y, v);
    }
    fclose(f);
    return 0;
}
