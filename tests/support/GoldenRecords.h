// The test engine's factory bank as golden bytes (little-endian, the machine's order on
// both targets). ID 'JqTg' = 0x4A715467; floats 0.25 = 3E800000, 0.5 = 3F000000,
// 0.75 = 3F400000, 1.0 = 3F800000.
#pragma once

#include "Hex.h"

#include <string>

namespace jrq::testing::golden {

inline const std::string kProgram0 = // "Unity"
    "55 6E 69 74 79 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00  00 00 00 3F  00 00 80 3F  00 00 80 3E  00 00 80 3F ";
inline const std::string kProgram1 = // "Louder"
    "4C 6F 75 64 65 72 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00  00 00 80 3F  00 00 80 3F  00 00 00 3F  00 00 80 3F ";
inline const std::string kProgram2 = // "Quieter"
    "51 75 69 65 74 65 72 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00  00 00 80 3E  00 00 80 3F  00 00 40 3F  00 00 00 3F ";
inline const std::string kProgram3 = // "A name of 24 characters!", unterminated
    "41 20 6E 61 6D 65 20 6F 66 20 32 34 20 63 68 61 72 61 63 74 65 72 73 21 "
    "00 00 80 3F  00 00 00 3F  00 00 00 00  00 00 00 00  00 00 00 00 ";

inline const std::string kPresetRecord = "67 54 71 4A 21 " + kProgram0;
inline const std::string kBankRecord =
    "67 54 71 4A 37 " + kProgram0 + kProgram1 + kProgram2 + kProgram3;
inline const std::string kChunk = "00 00 00 01  67 54 71 4A  04 00 00 00  00 00 00 00 "
                                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " +
                                  kProgram0 + kProgram1 + kProgram2 + kProgram3;

} // namespace jrq::testing::golden
