// Printing a float matrix and exchanging two of its rows or columns, in the caller's block.
#pragma once

#include <cstddef>
#include <span>

// The matrix has n rows of m floats, row after row: element (i, j), counted from 0, is at
// position i*m + j. Row and column numbers given to the exchanges count from 1. The caller keeps
// to n >= 0, m >= 0, at least n*m elements in the block, and numbers within the matrix.

// The position of element (i, j), counted from 0, in a block of rows m elements long, taken in
// std::size_t so that i*m cannot overflow an int.
std::size_t posizione(int i, int j, int m);

// Writes the matrix to standard output, one line per row, each element as "%4.0f ".
void stampaMatriceF(int n, int m, std::span<const float> matrice);

// Exchanges rows r1 and r2. n is not needed, but all three routines take (n, m, block) alike.
void swapRighe(int n, int m, std::span<float> matrice, int r1, int r2);

// Exchanges columns c1 and c2.
void swapColonne(int n, int m, std::span<float> matrice, int c1, int c2);
