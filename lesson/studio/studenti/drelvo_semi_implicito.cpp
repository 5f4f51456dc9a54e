// A student who advances the height with the velocity already updated (semi-implicit Euler).
#include <cmath>
#include <cstdio>

int main()
{
    const float m = 0.1f, g = 9.8f, k = 0.02f, dt = 0.01f;
    float y = 10, v = 0, t = 0, a;
    FILE *f = fopen("drelvo.txt", "w");

    printf("velocità limite: %f m/s\n\n", sqrt(m * g / k));
    printf(" %f  %f  %f\n", t, y, v);
    fprintf(f, " %f  %f  %f\n", t, y, v);
    while (y > 0) {
        a = (v * v * k - m * g) / m;
        v = v + a * dt;
        y = y + v * dt;
        t = t + dt;
        printf(" %f  %f  %f\n", t, y, v);
        fprintf(f, " %f  %f  %f\n", t, y, v);
    }
    fclose(f);
    return 0;
}
