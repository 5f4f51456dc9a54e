// Times sommatoria, which takes the terms in whole runs, against sommaSemplice, which adds every
// term.
#include "somma_semplice.hpp"
#include "sommatoria.hpp"

#include <benchmark/benchmark.h>

static void BM_sommatoria(benchmark::State &state)
{
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
        benchmark::DoNotOptimize(
            sommatoria(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

static void BM_sommaSemplice(benchmark::State &state)
{
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
        benchmark::DoNotOptimize(
            sommaSemplice(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

// From 2 the sum stops moving at k = 5794. From 10^9, 159612677 and 2122332715 it moves for some
// 25 million terms, all but 29 of them in the last case: the slowest ranges for a loop that only
// stops early. From 18625 sommatoria evaluates more terms than from any other k1 up to 200,000
// (test_cost.cpp's Costliest); the k1 from about 5,000 to 54,000 all cost within a sixth of it, and
// their times differ by more than their counts, as the branches of each search differ.
static void intervalli(benchmark::internal::Benchmark *b)
{
    b->Args({2, 10000})->Args({2, 2147483647})->Args({1000000000, 1100000000});
    b->Args({2122332715, 2147483647})->Args({159612677, 2147483647})->Args({18625, 2147483647});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_sommatoria)->Apply(intervalli);
BENCHMARK(BM_sommaSemplice)->Apply(intervalli);

BENCHMARK_MAIN();
