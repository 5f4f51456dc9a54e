// Every term of 1/((1-k)*k) from k1 to k2 added in single precision, with nothing skipped.
#pragma once

// What the tests and the benchmark hold sommatoria against.
float sommaSemplice(int k1, int k2);
