// A student who sums from k2 down to k1 and prints the sum with %g.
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
    for (int k = k2; k >= k1; k--) {
        long long p = (1LL - k) * k;
        s += 1.0f / p;
    }
    printf("sommatoria da 2 a 10  %g\n", s);
    return 0;
}
