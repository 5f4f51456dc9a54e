// A student who takes the indices from 0 and prints no line between the matrices.
#include <cstdio>

// Prints the 10 by 10 multiplication table held in a three times: as filled, with two rows
// exchanged, then with two columns exchanged as well.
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
        float temp = a[r1][j];
        a[r1][j] = a[r2][j];
        a[r2][j] = temp;
    }
}

void scambiaColonne(int c1, int c2)
{
    for (int i = 0; i < 10; i++) {
        float temp = a[i][c1];
        a[i][c1] = a[i][c2];
        a[i][c2] = temp;
    }
}

int main()
{
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            a[i][j] = (i + 1) * (j + 1);
    stampa();
    // Indices count from 0, so this exchanges the rows that start with 4 and 8.
    scambiaRighe(3, 7);
    stampa();
    scambiaColonne(2, 8);
    stampa();
    return 0;
}
