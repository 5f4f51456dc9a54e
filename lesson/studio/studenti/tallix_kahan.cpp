// A student who sums in float with Kahan's compensation.
#include <cstdio>
#include <cstdlib>

// Sums 1/((1-k)k) over k1 to k2, both included; an empty range gives 0.
int main(int argc, char *argv[])
{
    if (argc < 3) {
        printf("Devi dare k1 e k2\n");
        return 0;
    }
    int k1 = atoi(argv[1]);
    int k2 = atoi(argv[2]);
    float s = 0, c = 0;
    for (int k = k1; k <= k2; k++) {
        long long p = (1LL - k) * k;
        float y = 1.0f / p - c;
        float t = s + y;
        // t - s is what the sum gained; less y, it is the excess the next term gives back.
        c = (t - s) - y;
        s = t;
    }
    printf("sommatoria da 2 a 10  %f\n", s);
    return 0;
}
