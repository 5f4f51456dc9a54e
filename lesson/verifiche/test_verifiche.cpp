// The checks' standard output failing: told with its reason and exit status 1, as the programs'.
#include "stdout_tests.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Each check runs without arguments and prints its one table.
Call table(std::string out)
{
    // The designated initializers have to stay in the order in which Call declares its members, or
    // C++20 rejects them. The text arrives by value and is moved on, so a literal passed in is
    // built into a string once.
    return Call{.name = "Table", .args = {}, .out = std::move(out)};
}

// The raw string opens right after the parenthesis and ends with a newline, because puts and
// printf end every row with one. The steps follow from lround(1.92 / dt): 1.92 / 5e-6 gives
// 384000. A change to a format or a heading in the program has to be repeated here.
const Call incrementiDouble =
    table(R"(# quota meno quella in double a t = 1.92 s, in mm: in float come drelvo, e con gli
# incrementi vh·dt e a·dt formati in double ma le somme arrotondate al float più vicino
# dt  passi  float  incrementi_in_double
1e-05  192000  +0.2759  +0.2769
5e-06  384000  -0.1752  -0.1753
1e-06  1920000  +15.0371  +15.0382
)");

const Call mediane = table(
    R"(# drelvo in float fino a t = 1.92 s. Mediane: di |vh·dt| in unità della spaziatura di y,
# di |a·dt| in unità di quella di v, della variazione di vh·dt da un passo al successivo
# in unità di y. Tratti di segno costante: passi consecutivi in cui l'arrotondamento di
# y = vh·dt + y ha lo stesso segno
# dt  passi  mediana_y  mediana_v  mediana_variazione  tratti  lunghezza_media  lunghezza_massima
2e-05  96000  256.2  98.0  2.06e-03  472  203.4  730
1e-05  192000  128.1  49.0  5.07e-04  243  790.1  2801
)");

// These figures hold only for the seeds, the order of the draws and the counts of 10 and 60 in the
// program; changing one of them moves the last rows. The mean of -0.009 is well within 0.27/√60,
// about 0.035, so it does not differ from zero by more than chance.
const Call risomma =
    table(R"(# dt = 1e-06: i 1920000 incrementi vh·dt della simulazione in float fino a t = 1.92 s,
# sommati di nuovo a y = 10 m in float; somma degli arrotondamenti di y, in mm
nel loro ordine: +10.21
rimescolati a caso, 10 permutazioni: media +16.67, da +16.34 a +16.97
spostati di r_i - r_(i-1), r_i uniforme in [0, s) con s la spaziatura di y,
60 campioni: media -0.009, rms 0.27
)");

// These three path macros must be defined for this to compile, whereas QUADRUPLA_PATH is tested
// with #ifdef first.
const Program incrementiDoubleProgram{INCREMENTI_DOUBLE_PATH};
const Program medianeProgram{MEDIANE_PATH};
const Program risommaProgram{RISOMMA_PATH};

// Every failure and fault, for the checks that take well under a second.
INSTANTIATE_TEST_SUITE_P(IncrementiDouble, WriteFailure,
                         testing::Combine(testing::Values(incrementiDoubleProgram),
                                          testing::Values(incrementiDouble),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());
// Combine builds a tuple in the order of its arguments: here program, call and fault, with no
// buffering as fourth element as in WriteFailure.
INSTANTIATE_TEST_SUITE_P(IncrementiDouble, StdoutFault,
                         testing::Combine(testing::Values(incrementiDoubleProgram),
                                          testing::Values(incrementiDouble),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());
INSTANTIATE_TEST_SUITE_P(Mediane, WriteFailure,
                         testing::Combine(testing::Values(medianeProgram), testing::Values(mediane),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());
INSTANTIATE_TEST_SUITE_P(Mediane, StdoutFault,
                         testing::Combine(testing::Values(medianeProgram), testing::Values(mediane),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());
// One run of risomma adds the 1920000 increments 1 + 10 + 60 times, about 136 million additions,
// so more samples would lengthen every row here.
INSTANTIATE_TEST_SUITE_P(Risomma, WriteFailure,
                         testing::Combine(testing::Values(risommaProgram), testing::Values(risomma),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());
INSTANTIATE_TEST_SUITE_P(Risomma, StdoutFault,
                         testing::Combine(testing::Values(risommaProgram), testing::Values(risomma),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());

#ifdef QUADRUPLA_PATH
// The parts add up: 3225.78 - 3225.58 = 0.20, which times dt² is 2.0e-13 mm, and -0.60 - 0.14 +
// 0.11 = -0.63, which takes 3225.78 to 3225.15. New figures have to keep these sums, up to the
// last digit's rounding.
const Call quadrupla =
    table(R"(# C = scarto della quota/dt², in mm/s², a dt = 1e-06, 1920000 passi fino a t = 1.92 s
# rispetto alla forma chiusa per le costanti double della simulazione, in
# binary128, a n·dt esatto:
schema in binary128: C = 3225.58
compensato-double: C = 3225.78, +0.20 dai suoi arrotondamenti (+2.0e-13 mm)
# come lo confronta studio: con la forma chiusa per le costanti decimali, in double,
# a n·dt arrotondato a double:
compensato-double: C = 3225.15, cioè -0.63:
  -0.60 dal passaggio alle costanti decimali, -0.14 dalla forma chiusa in double,
  +0.11 da n·dt arrotondato
double: C = 3042.3
)");
// This stays inside the #ifdef with its table, since binary128 through quadmath.h is not available
// with every compiler.
const Program quadruplaProgram{QUADRUPLA_PATH};
INSTANTIATE_TEST_SUITE_P(Quadrupla, WriteFailure,
                         testing::Combine(testing::Values(quadruplaProgram),
                                          testing::Values(quadrupla),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());
INSTANTIATE_TEST_SUITE_P(Quadrupla, StdoutFault,
                         testing::Combine(testing::Values(quadruplaProgram),
                                          testing::Values(quadrupla),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());
#endif

// somma32 does its 2^31 - 2 additions in about 1.3 s: a full disk alone, fully buffered, the one
// row that shows it checks its writes.
StdoutFailure failureNamed(const std::string &name)
{
    const auto &all = stdoutFailures();
    // The name must be in the list, as find_if would otherwise give end(), which may not be
    // dereferenced. The row is returned as a copy.
    return *std::ranges::find_if(all, [&](const StdoutFailure &f) { return f.name == name; });
}

const Program somma32Program{SOMMA32_PATH};
// Four single values combine into exactly one test; a ValuesIn in place of one would repeat the
// long sum for each element. The buffering is taken by position, not by name, so the order of
// bufferings() decides which one runs.
INSTANTIATE_TEST_SUITE_P(Somma32, WriteFailure,
                         testing::Combine(testing::Values(somma32Program),
                                          testing::Values(table("")),
                                          testing::Values(failureNamed("FullDisk")),
                                          testing::Values(bufferings().front())),
                         NamesJoined());

} // namespace
