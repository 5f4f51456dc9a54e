// A student who advances with Heun's method: a trial Euler step, then the mean of both slopes.
#include <cmath>
#include <cstdio>

int main()
{
    const float m = 0.1f, g = 9.8f, k = 0.02f, dt = 0.01f;
    float y = 10, v = 0, t = 0, a1, a2, vp;
    FILE *f = fopen("drelvo.txt", "w");

    printf("velocità limite: %f m/s\n\n", sqrt(m * g / k));
    printf(" %f  %f  %f\n", t, y, v);
    fprintf(f, " %f  %f  %f\n", t, y, v);
    while (y > 0) {
        a1 = (v * v * k - m * g) / m;
        vp = v + a1 * dt;
        a2 = (vp * vp * k - m * g) / m;
        y = y + (v + vp) / 2 * dt;
        v = v + (a1 + a2) / 2 * dt;
        t = t + dt;
        printf(" %f  %f  %f\n", t, y, v);
        fprintf(f, " %f  %f  %f\n", t, y, v);
    }
    fclose(f);
    return 0;
}
