// A student whose routines walk the wrong way and who ends each line with \r\n.
#include <cstdio>

// Prints the multiplication table in a, exchanges two columns, prints it, exchanges two rows of
// that result and prints again.
float a[10][10];

void stampa()
{
    for (int i = 0; i < 10; i++) {
        for (int j = 0; j < 10; j++)
            printf("%4.0f ", a[i][j]);
        printf("\r\n");
    }
}

void scambiaRighe(int r1, int r2)
{
    for (int j = 0; j < 10; j++) {
        // The loop runs over the first index, so 3 and 7 pick the columns a[j][2] and a[j][6],
        // headed 3 and 7.
        float temp = a[j][r1 - 1];
        a[j][r1 - 1] = a[j][r2 - 1];
        a[j][r2 - 1] = temp;
    }
}

void scambiaColonne(int c1, int c2)
{
    for (int i = 0; i < 10; i++) {
        float temp = a[c1 - 1][i];
        a[c1 - 1][i] = a[c2 - 1][i];
        a[c2 - 1][i] = temp;
    }
}

int main()
{
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            a[i][j] = (i + 1) * (j + 1);
    stampa();
    printf(" \r\n");
    scambiaRighe(3, 7);
    stampa();
    printf(" \r\n");
    scambiaColonne(2, 8);
    stampa();
    return 0;
}
