// The arithmetics that studio's runs are computed in, with their words.
#pragma once

#include <cstdint>

// float and double as drelvo and tallix would be in each; for drelvo's scheme, the remedies for
// the roundings of its two running sums at small steps, and the experiments that tell their shares
// apart, each of them switching one cause off.
enum class Aritmetica : std::uint8_t {
    Float,
    Double,
    Misto,
    MistoQuota,
    MistoVelocita,
    Compensato,
    CompensatoDouble,
    CostantiFloat,
    Stocastico
};

// An arithmetic's word on the command line and in the output, and what it computes.
struct Voce {
    const char *parola;
    const char *descrizione;
};

// The one table of the words: the switch has a case for every arithmetic (the compiler's -Wswitch
// holds it to the enum), and past the last one it gives no word, which ends the count below.
constexpr Voce voce(Aritmetica a)
{
    switch (a) {
    case Aritmetica::Float:
        return {"float", "tutto in float, come drelvo"};
    case Aritmetica::Double:
        return {"double", "tutto in double"};
    case Aritmetica::Misto:
        return {"misto", "float, con quota e velocità sommate in double"};
    case Aritmetica::MistoQuota:
        return {"misto-quota", "float, con la sola quota sommata in double"};
    case Aritmetica::MistoVelocita:
        return {"misto-velocita", "float, con la sola velocità sommata in double"};
    case Aritmetica::Compensato:
        return {"compensato", "float, con quota e velocità in somme compensate"};
    case Aritmetica::CompensatoDouble:
        return {"compensato-double", "double, con quota e velocità in somme compensate"};
    case Aritmetica::CostantiFloat:
        return {"costanti-float", "double, con le costanti di drelvo in float"};
    case Aritmetica::Stocastico:
        return {"stocastico", "float, con quota e velocità arrotondate in modo stocastico"};
    }
    return {nullptr, nullptr};
}

constexpr const char *nome(Aritmetica a)
{
    return voce(a).parola;
}

// How many arithmetics there are, Aritmetica(0) to Aritmetica(aritmetiche - 1).
constexpr int contaAritmetiche()
{
    int n = 0;
    while (voce(static_cast<Aritmetica>(n)).parola != nullptr)
        ++n;
    return n;
}
inline constexpr int aritmetiche = contaAritmetiche();
