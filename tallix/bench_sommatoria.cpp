// Times sommatoria, which stops once the sum can no longer change, against the plain loop.
#include "somma_semplice.hpp"
#include "sommatoria.hpp"

#include <benchmark/benchmark.h>

static void conArresto(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sommatoria(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

static void ogniTermine(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sommaSemplice(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

// [2, 10^4], [2, 2^31 - 1] and [10^9, 1.1 * 10^9]
static void intervalli(benchmark::internal::Benchmark *b)
{
    b->Args({2, 10000})->Args({2, 2147483647})->Args({1000000000, 1100000000});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(conArresto)->Apply(intervalli);
BENCHMARK(ogniTermine)->Apply(intervalli);

BENCHMARK_MAIN();
