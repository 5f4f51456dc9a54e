// A student who copies one row onto the other and back with no temporary, but exchanges the
// columns through one, as the exercise shows.
#include <cstdio>

float a[10][10];

void stampa()
{
    for (int i = 0; i < 10; i++) {
        for (int j = 0; j < 10; j++)
            printf("%4.0f ", a[i][j]);
        printf("\n");
    }
}

void scambiaRighe(int r1, int r2)
{
    for (int j = 0; j < 10; j++) {
        a[r1 - 1][j] = a[r2 - 1][j];
        a[r2 - 1][j] = a[r1 - 1][j];
    }
}

void scambiaColonne(int c1, int c2)
{
    for (int i = 0; i < 10; i++) {
        float t = a[i][c1 - 1];
        a[i][c1 - 1] = a[i][c2 - 1];
        a[i][c2 - 1] = t;
    }
}

int main()
{
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            a[i][j] = (i + 1) * (j + 1);
    stampa();
    printf(" \n");
    scambiaRighe(3, 7);
    stampa();
    printf(" \n");
    scambiaColonne(2, 8);
    stampa();
    return 0;
}
