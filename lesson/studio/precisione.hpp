// The precisions that studio's runs are computed in.
#pragma once

#include <cstdint>

// float and double as drelvo and tallix would be in each, and, for drelvo's scheme, the remedies
// for the roundings of its two running sums at small steps, and the experiments that tell their
// shares apart: float with the height and the velocity in double (misto), with the height alone
// in double (misto-quota), with the velocity alone (misto-velocita), float throughout with both
// sums compensated (compensato), and double with drelvo's float constants (costanti-float), which
// tells the constants' own share of the difference from double apart from the roundings'.
enum class Precisione : std::uint8_t {
    Float,
    Double,
    Misto,
    MistoQuota,
    MistoVelocita,
    Compensato,
    CostantiFloat
};

// The precision's word on the command line and in the output; the last one's follows the switch,
// so that the compiler still checks that every precision has its case.
inline const char *nome(Precisione p)
{
    switch (p) {
    case Precisione::Float:
        return "float";
    case Precisione::Double:
        return "double";
    case Precisione::Misto:
        return "misto";
    case Precisione::MistoQuota:
        return "misto-quota";
    case Precisione::MistoVelocita:
        return "misto-velocita";
    case Precisione::CostantiFloat:
        return "costanti-float";
    case Precisione::Compensato:
        break;
    }
    return "compensato";
}
