// A student who exchanges rows 2 and 8 where the exercise asks for rows 3 and 7.
#include <cstdio>

// Exchanges two rows and then two columns of the multiplication table in a, printing it before,
// between and after.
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
        // Rows count from 1 and the array from 0: 2 and 8 reach a[1] and a[7], the rows that start
        // with 2 and 8.
        float temp = a[r1 - 1][j];
        a[r1 - 1][j] = a[r2 - 1][j];
        a[r2 - 1][j] = temp;
    }
}

void scambiaColonne(int c1, int c2)
{
    for (int i = 0; i < 10; i++) {
        float temp = a[i][c1 - 1];
        a[i][c1 - 1] = a[i][c2 - 1];
        a[i][c2 - 1] = temp;
    }
}

int main()
{
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++)
            a[i][j] = (i + 1) * (j + 1);
    stampa();
    printf(" \n");
    scambiaRighe(2, 8);
    stampa();
    printf(" \n");
    scambiaColonne(2, 8);
    stampa();
    return 0;
}
