// The precisions that studio's runs are computed in.
#pragma once

#include <cstdint>

// float and double as drelvo and tallix would be in each, and, for drelvo's scheme, float with
// the height and the velocity in double, the remedy for their roundings at small steps.
enum class Precisione : std::uint8_t { Float, Double, Misto };

// The precision's word on the command line and in the output.
inline const char *nome(Precisione p)
{
    switch (p) {
    case Precisione::Float:
        return "float";
    case Precisione::Double:
        return "double";
    case Precisione::Misto:
        break;
    }
    return "misto";
}
