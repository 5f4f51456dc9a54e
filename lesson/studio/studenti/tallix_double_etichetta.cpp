// A student who sums in double and prints the bounds given in the label.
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
    double s = 0;
    for (int k = k1; k <= k2; k++) {
        long long p = (1LL - k) * k;
        s += 1.0 / p;
    }
    printf("sommatoria da %d a %d  %f\n", k1, k2, s);
    return 0;
}
