/*
 * Checks the factory program tables of both Orvalon versions against golden hex records, spot
 * values and names, and shows how filling copes with banks of other sizes. Each version pairs a
 * fill function with its parameter count and golden table. programRecord serializes one program
 * into a buffer sized for a name plus four bytes per parameter.
 */
#include "engines/orvalon/OrvalonFactoryPrograms.h"

#include "../support/Hex.h"
#include "OrvalonFactoryBankGolden.h"
#include "presets/BankLayout.h"
#include "presets/ProgramBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jrq {
namespace {

constexpr int32_t kPrograms = 30;

struct Version {
    const char* name;
    void (*fill)(ProgramBank&);
    int32_t numParams;
    const char* const* golden;
};

// Version 2 has 42 parameters and version 1 has 48, and each golden table holds one hex string per
// program, in program order.
const Version kVersions[] = {
    {"version 2", fillOrvalon2FactoryPrograms, 42, testing::golden::kOrvalon2FactoryPrograms},
    {"version 1", fillOrvalon1FactoryPrograms, 48, testing::golden::kOrvalon1FactoryPrograms},
};

std::vector<std::byte> programRecord(const ProgramBank& bank, int32_t program)
{
    // Four bytes per parameter value follow the fixed-size name field, so 42 parameters need
    // kProgramNameSize + 168 bytes.
    std::vector<std::byte> record(kProgramNameSize +
                                  4 * static_cast<std::size_t>(bank.numParams()));
    bank.writeProgramRecord(program, record.data());
    return record;
}

std::string nameOf(const ProgramBank& bank, int32_t program)
{
    // The name is read as a C string, so the text stops at the first null in the name field.
    return bank.name(program).data();
}

TEST(OrvalonFactoryPrograms, EveryProgramRecordMatchesTheTableByteForByte)
{
    for (const Version& version : kVersions) {
        ProgramBank bank(kPrograms, version.numParams);
        version.fill(bank);
        // The golden side goes through fromHex and then toHex, so both sides are compared as the
        // same hex text and a failure prints both records readably.
        for (int32_t program = 0; program < kPrograms; ++program)
            EXPECT_EQ(testing::toHex(programRecord(bank, program)),
                      testing::toHex(testing::fromHex(version.golden[program])))
                << version.name << ", program " << program;
    }
}

TEST(OrvalonFactoryPrograms, FirstAndLastProgramsOfVersion2)
{
    ProgramBank bank(kPrograms, 42);
    fillOrvalon2FactoryPrograms(bank);
    EXPECT_EQ(nameOf(bank, 0), "Default");
    EXPECT_EQ(bank.value(0, 1), 0.0f);  // Mode: single band
    EXPECT_EQ(bank.value(0, 3), 1.0f);  // Link
    EXPECT_EQ(bank.value(0, 4), 0.5f);  // Drive 0 dB
    EXPECT_EQ(bank.value(0, 14), 0.5f); // Output 0 dB
    EXPECT_EQ(bank.value(0, 29), 1.0f); // Brickwall
    EXPECT_EQ(nameOf(bank, 29), "Track Tape Fast");
    EXPECT_EQ(bank.value(29, 14), 0.4984f);
}

TEST(OrvalonFactoryPrograms, Version1MovesTheSwitchesAndRetunesTheFinalizeAndTapeReleases)
{
    ProgramBank version2(kPrograms, 42);
    ProgramBank version1(kPrograms, 48);
    fillOrvalon2FactoryPrograms(version2);
    fillOrvalon1FactoryPrograms(version1);
    for (int32_t program = 0; program < kPrograms; ++program) {
        // Programs 7 to 12 are retuned: version 1 sets parameter 18 to 1 and parameter 20 to 0
        // there, and matches version 2 at those indices in every other program.
        const bool retuned = program >= 7 && program <= 12;
        EXPECT_EQ(version1.value(program, 18), retuned ? 1.0f : version2.value(program, 18))
            << program;
        EXPECT_EQ(version1.value(program, 20), retuned ? 0.0f : version2.value(program, 20))
            << program;
        EXPECT_EQ(version1.value(program, 28), 1.0f) << program; // FineTune
        EXPECT_EQ(version1.value(program, 34), 1.0f) << program; // Brickwall
        EXPECT_EQ(version1.name(program), version2.name(program));
    }
}

// A bank of another shape gets what fits; anything beyond the table is left alone.
TEST(OrvalonFactoryPrograms, BanksOfOtherShapesGetWhatFits)
{
    const struct {
        int32_t programs, params;
    } shapes[] = {{0, 0}, {1, 42}, {5, 10}, {30, 1}, {32, 50}};
    // Every slot gets this value before the fill, so a slot that still holds it afterward was left
    // alone.
    const float untouched = 0.125f;
    for (const Version& version : kVersions) {
        ProgramBank full(kPrograms, version.numParams);
        version.fill(full);
        for (const auto& shape : shapes) {
            ProgramBank bank(shape.programs, shape.params);
            for (int32_t param = 0; param < shape.params; ++param)
                bank.setValueInAllPrograms(param, untouched);
            version.fill(bank);
            for (int32_t program = 0; program < shape.programs; ++program) {
                // In the 32-program shape, programs 30 and 31 lie past the table, so their names
                // must stay empty and their values keep the marker.
                const bool inTable = program < kPrograms;
                EXPECT_EQ(nameOf(bank, program), inTable ? nameOf(full, program) : "")
                    << version.name << ", program " << program;
                for (int32_t param = 0; param < shape.params; ++param)
                    EXPECT_EQ(bank.value(program, param), inTable && param < version.numParams
                                                              ? full.value(program, param)
                                                              : untouched)
                        << version.name << ", " << shape.programs << " x " << shape.params
                        << ", program " << program << ", parameter " << param;
            }
        }
    }
}

} // namespace
} // namespace jrq
