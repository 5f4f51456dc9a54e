// What drelvo prints, byte for byte, for the tests that hold an output to it: expected_stdout.txt,
// whose path the target drelvo_expected gives as DRELVO_EXPECTED.
#pragma once

#include "run_program.hpp"

#include <string>

// Standard output: the terminal-velocity line, an empty line, and the table that drelvo.txt holds
// alone.
inline const std::string drelvoStdout = readFile(DRELVO_EXPECTED);
inline const std::string drelvoHeader = "velocità limite: 7.000000 m/s\n\n";
inline const std::string drelvoTable = drelvoStdout.substr(drelvoHeader.size());
