// Printing a float matrix and exchanging two of its rows or columns, in the caller's block.
#include "matrice.hpp"

#include <cstdio>

std::size_t posizione(int i, int j, int m)
{
    return (static_cast<std::size_t>(i) * static_cast<std::size_t>(m)) +
           static_cast<std::size_t>(j);
}

void stampaMatriceF(int n, int m, std::span<const float> matrice)
{
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j)
            std::printf("%4.0f ", static_cast<double>(matrice[posizione(i, j, m)]));
        std::putchar('\n');
    }
}

// The exchanges only copy values, never compute with them, so -0 and NaN keep their bits.

void swapRighe([[maybe_unused]] int n, int m, std::span<float> matrice, int r1, int r2)
{
    for (int j = 0; j < m; ++j) {
        const float temp = matrice[posizione(r1 - 1, j, m)];
        matrice[posizione(r1 - 1, j, m)] = matrice[posizione(r2 - 1, j, m)];
        matrice[posizione(r2 - 1, j, m)] = temp;
    }
}

void swapColonne(int n, int m, std::span<float> matrice, int c1, int c2)
{
    for (int i = 0; i < n; ++i) {
        const float temp = matrice[posizione(i, c1 - 1, m)];
        matrice[posizione(i, c1 - 1, m)] = matrice[posizione(i, c2 - 1, m)];
        matrice[posizione(i, c2 - 1, m)] = temp;
    }
}
