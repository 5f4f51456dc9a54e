// studio's commands as its usage shows them: their words, how many each takes, and what each does.
#pragma once

#include <cstdint>
#include <limits>

enum class Comando : std::uint8_t {
    Traiettoria,
    Confronto,
    Scarto,
    Fermo,
    Arrotondamenti,
    Convergenza,
    Rimedio,
    Costante,
    Dispersione,
    Casuale,
    Tempo,
    Somma,
    Indietro,
    Kahan,
    Deriva,
    Diagnosi
};

// Whether a command of the fall draws on the seed of stochastic rounding: never, only when its
// arithmetic, its first word, is stocastico, or always.
enum class Seme : std::uint8_t { No, ConStocastico, Si };

// A command's word, the words it takes as the usage shows them, how many (from `minime` to
// `massime`), whether it is one of the fall's, which take the options, whether it draws on the
// seed, and what it does.
struct Forma {
    const char *parola;
    const char *parole;
    int minime;
    int massime;
    bool caduta;
    Seme seme;
    const char *descrizione;
};

// The one table of the commands, in the usage's order: the switch has a case for every command
// (the compiler's -Wswitch holds it to the enum), and past the last one it gives no word.
constexpr Forma forma(Comando c)
{
    switch (c) {
    case Comando::Traiettoria:
        return {"traiettoria",
                "ARITMETICA DT",
                2,
                2,
                true,
                Seme::ConStocastico,
                "la tabella di drelvo al passo DT"};
    case Comando::Confronto:
        return {"confronto",
                "ARITMETICA DT",
                2,
                2,
                true,
                Seme::ConStocastico,
                "a ogni riga, lo scarto al t stampato e a n·DT"};
    case Comando::Scarto:
        return {"scarto",
                "ARITMETICA DT DURATA",
                3,
                3,
                true,
                Seme::ConStocastico,
                "lo scarto dalla soluzione esatta a DURATA"};
    case Comando::Fermo:
        return {"fermo",
                "ARITMETICA DT",
                2,
                2,
                true,
                Seme::ConStocastico,
                "per quanti passi la quota resta 10 m"};
    case Comando::Arrotondamenti:
        return {
            "arrotondamenti", "DT", 1, 1, true, Seme::No, "gli arrotondamenti sommati, in float"};
    case Comando::Convergenza:
        return {"convergenza",
                "DURATA",
                1,
                1,
                true,
                Seme::No,
                "lo scarto al variare di dt, in float e in double"};
    case Comando::Rimedio:
        return {"rimedio", "DURATA", 1, 1, true, Seme::No, "lo scarto della quota con i rimedi"};
    case Comando::Costante:
        return {"costante",
                "DURATA",
                1,
                1,
                true,
                Seme::No,
                "C = scarto/DT², in double e compensato-double"};
    case Comando::Dispersione:
        return {"dispersione",
                "DURATA N1 N2",
                3,
                3,
                true,
                Seme::No,
                "la dispersione sui passi DURATA/N"};
    case Comando::Casuale:
        return {"casuale",
                "DT DURATA SEMI",
                3,
                3,
                true,
                Seme::Si,
                "l'arrotondamento stocastico su SEMI semi"};
    case Comando::Tempo:
        return {"tempo", "", 0, 0, false, Seme::No, "la colonna del tempo di drelvo"};
    case Comando::Somma:
        return {"somma",
                "float|double [FINO]",
                1,
                2,
                false,
                Seme::No,
                "la somma di tallix, fino a FINO o all'arresto"};
    case Comando::Indietro:
        return {"indietro", "float|double FINO",           2, 2, false,
                Seme::No,   "la stessa somma, da FINO a 2"};
    case Comando::Kahan:
        return {"kahan", "float|double FINO", 2, 2, false, Seme::No, "la stessa somma, compensata"};
    case Comando::Deriva:
        return {"deriva",
                "N1 N2",
                2,
                2,
                false,
                Seme::No,
                "la somma in float meno l'esatta, da N1 a N2"};
    case Comando::Diagnosi:
        return {"diagnosi",
                "PROGRAMMA [FILE...]",
                1,
                std::numeric_limits<int>::max(),
                false,
                Seme::No,
                "le scelte note che spiegano l'uscita di PROGRAMMA"};
    }
    return {nullptr, nullptr, 0, 0, false, Seme::No, nullptr};
}

// How many commands there are, Comando(0) to Comando(comandi - 1).
constexpr int contaComandi()
{
    int n = 0;
    while (forma(static_cast<Comando>(n)).parola != nullptr)
        ++n;
    return n;
}
inline constexpr int comandi = contaComandi();
