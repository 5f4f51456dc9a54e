// The costliest commands that studio's rule accepts, of each command of the fall: what the test of
// their work and the benchmark of their time run.
#pragma once

#include <array>
#include <vector>

struct Costliest {
    const char *name;
    std::vector<const char *> args;
};

// At the bound of work, of rows or of the fall's length: each kind of the work weighed, the
// verdict's runs above 0.1 s among them.
inline const std::array costliest{
    Costliest{"LeastStepForTenSeconds", {"scarto", "double", "1e-7", "10"}},
    Costliest{"CompensatedForTenSeconds", {"scarto", "compensato", "1e-7", "10"}},
    Costliest{"StochasticAtTheBound", {"scarto", "stocastico", "1e-7", "2.9999872"}},
    Costliest{"SeedsAtTheBound", {"casuale", "1e-7", "1.9999744", "1"}},
    Costliest{"MostSeeds", {"casuale", "0.01", "0.01", "232556"}},
    Costliest{"SeedsWithTheirVerdicts", {"casuale", "0.5", "0.5", "100000"}},
    Costliest{"SpreadAtTheBound", {"dispersione", "10", "23999590", "23999590"}},
    Costliest{"SpreadOverManySteps", {"dispersione", "1.92", "9999999", "10000001"}},
    Costliest{"SpreadWithVerdicts", {"dispersione", "10", "17", "8441"}},
    Costliest{"LongestTable", {"traiettoria", "float", "9.62133e-07"}},
    Costliest{"LongestStochasticTable", {"traiettoria", "stocastico", "9.7e-07"}},
    Costliest{"LongestComparison", {"confronto", "float", "9.62133e-07"}},
    Costliest{"StallAtTheLeastStep", {"fermo", "float", "1e-7"}},
    Costliest{"StochasticStallAtTheLeastStep", {"fermo", "stocastico", "1e-7"}},
    Costliest{"RoundingsAtTheLeastStep", {"arrotondamenti", "1e-7"}},
    Costliest{"RoundingsWithoutDrag", {"--senza-attrito", "arrotondamenti", "1e-7"}},
    Costliest{"LongestRemedy", {"rimedio", "10"}},
    Costliest{"LongestConvergence", {"convergenza", "10"}},
    Costliest{"LongestConstant", {"costante", "10"}},
};
