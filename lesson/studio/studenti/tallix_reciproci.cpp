// A student who multiplies the reciprocals 1/(1-k) and 1/k.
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
    for (int k = k1; k <= k2; k++)
        s += (1.0f / (1 - k)) * (1.0f / k);
    printf("sommatoria da 2 a 10  %f\n", s);
    return 0;
}
