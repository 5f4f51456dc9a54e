// A student who sums 1/(k(k+1)) in place of 1/((1-k)k).
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        printf("Devi dare k1 e k2\n");
        return 0;
    }
    int k1 = atoi(argv[1]);
    int k2 = atoi(argv[2]);
    float s = 0;
    for (int k = k1; k <= k2; k++) {
        long long p = (long long)k * (k + 1);
        s += 1.0f / p;
    }
    printf("sommatoria da 2 a 10  %f\n", s);
    return 0;
}
