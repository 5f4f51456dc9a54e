// Times sommatoria, which takes the terms in whole runs, against sommaSemplice, which adds every
// term.
#include "pairs.hpp"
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

// Each pair as one benchmark, named by its bounds: BM_sommatoria/2/10000 and so on.
static void pairs(benchmark::internal::Benchmark *b)
{
    for (const Pair &p : benchmarkPairs)
        b->Args({p.k1, p.k2});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_sommatoria)->Apply(pairs);
BENCHMARK(BM_sommaSemplice)->Apply(pairs);

BENCHMARK_MAIN();
