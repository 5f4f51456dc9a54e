// mediane: drelvo's increments in float in units of y and v, and the runs of y's roundings' sign.
#include "caduta.hpp"
#include "uscita.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

// The middle value; of an even count, the upper of the two in the middle.
static double mediana(std::vector<double> valori)
{
    const auto meta = valori.begin() + static_cast<std::ptrdiff_t>(valori.size() / 2);
    std::nth_element(valori.begin(), meta, valori.end());
    return *meta;
}

// Consecutive steps whose rounding of y = vh·dt + y has one sign; a step that rounds nothing
// away neither ends a run nor starts one.
struct Tratti {
    long numero = 0;
    long passi = 0;
    long massimo = 0;
    long corrente = 0;
    int segno = 0;
};

static void conta(Tratti &t, double arrotondamento)
{
    if (arrotondamento == 0)
        return;
    const int segno = arrotondamento > 0 ? 1 : -1;
    if (segno != t.segno) {
        ++t.numero;
        t.corrente = 0;
        t.segno = segno;
    }
    ++t.corrente;
    ++t.passi;
    t.massimo = std::max(t.massimo, t.corrente);
}

int main()
{
    preparaUscita();
    std::puts(
        "# drelvo in float fino a t = 1.92 s. Mediane: di |vh·dt| in unità della spaziatura di y,\n"
        "# di |a·dt| in unità di quella di v, della variazione di vh·dt da un passo al successivo\n"
        "# in unità di y. Tratti di segno costante: passi consecutivi in cui l'arrotondamento di\n"
        "# y = vh·dt + y ha lo stesso segno\n"
        "# dt  passi  mediana_y  mediana_v  mediana_variazione  tratti  lunghezza_media  "
        "lunghezza_massima");
    for (const double dtDecimale : {2e-5, 1e-5}) {
        const auto dt = static_cast<float>(dtDecimale);
        const long n = passiFino(1.92, dtDecimale);
        std::vector<double> inY;
        std::vector<double> inV;
        std::vector<double> variazione;
        Tratti tratti;
        Stato<float> s = inizio(costantiFloat);
        float prima = 0.0f; // the increment of y of the step before
        for (long i = 0; i < n; ++i) {
            const float vh = accelera(s, costantiFloat, dt);
            const float dv = s.a * dt;
            const float dy = vh * dt;
            const float v = dv + s.v;
            const float y = dy + s.y;
            // Each in the unit of the float it is rounded to.
            inY.push_back(std::abs(static_cast<double>(dy)) / spaziatura(y));
            inV.push_back(std::abs(static_cast<double>(dv)) / spaziatura(v));
            if (i > 0)
                variazione.push_back(
                    std::abs(static_cast<double>(dy) - static_cast<double>(prima)) / spaziatura(y));
            // y less the y before is exact in float, the two lying within a factor of 2
            // (Sterbenz); less the increment, it is a multiple of the increment's unit under half
            // a unit of y, which a double holds: the rounding itself, exactly.
            conta(tratti, static_cast<double>(y - s.y) - static_cast<double>(dy));
            prima = dy;
            s.v = v;
            s.y = y;
        }
        std::printf("%g  %ld  %.1f  %.1f  %.2e  %ld  %.1f  %ld\n", dtDecimale, n, mediana(inY),
                    mediana(inV), mediana(variazione), tratti.numero,
                    static_cast<double>(tratti.passi) / static_cast<double>(tratti.numero),
                    tratti.massimo);
    }
    return chiudiStdout("mediane");
}
