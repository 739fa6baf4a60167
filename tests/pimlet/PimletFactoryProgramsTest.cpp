/*
 * Checks that filling a program bank with the factory programs writes each of the 13 programs
 * exactly as the golden hex table lists them. It also checks that banks of other shapes receive
 * only the programs and parameters that fit, while every other slot keeps its earlier value. The
 * record helper serializes one program through the bank's own writer, so each comparison covers
 * the name field and all parameter values together, in their stored byte layout.
 */
#include "engines/pimlet/PimletFactoryPrograms.h"

#include "../support/Hex.h"
#include "PimletFactoryBankGolden.h"
#include "presets/BankLayout.h"
#include "presets/ProgramBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jrq {
namespace {

constexpr int32_t kPrograms = 13;
constexpr int32_t kParams = 22;

std::vector<std::byte> programRecord(const ProgramBank& bank, int32_t program)
{
    // A record is the fixed-size name field followed by 4 bytes per parameter; with 22 parameters
    // that is kProgramNameSize + 88 bytes.
    std::vector<std::byte> record(kProgramNameSize + 4 * static_cast<std::size_t>(kParams));
    bank.writeProgramRecord(program, record.data());
    return record;
}

TEST(PimletFactoryPrograms, EveryProgramRecordMatchesTheTableByteForByte)
{
    ProgramBank bank(kPrograms, kParams);
    fillPimletFactoryPrograms(bank);
    // Both sides pass through hex text, the golden one via fromHex and back, so a mismatch prints
    // two comparable strings.
    for (int32_t program = 0; program < kPrograms; ++program)
        EXPECT_EQ(
            testing::toHex(programRecord(bank, program)),
            testing::toHex(testing::fromHex(testing::golden::kPimletFactoryPrograms[program])))
            << "program " << program;
}

// A bank of another shape gets what fits; anything beyond the table is left alone.
TEST(PimletFactoryPrograms, BanksOfOtherShapesGetWhatFits)
{
    ProgramBank full(kPrograms, kParams);
    fillPimletFactoryPrograms(full);
    const struct {
        int32_t programs, params;
    } shapes[] = {{0, 0}, {1, 22}, {5, 10}, {14, 24}};
    // Marks every slot before the fill; any slot still reading 0.125 afterwards was left alone.
    const float untouched = 0.125f;
    for (const auto& shape : shapes) {
        ProgramBank bank(shape.programs, shape.params);
        for (int32_t param = 0; param < shape.params; ++param)
            bank.setValueInAllPrograms(param, untouched);
        fillPimletFactoryPrograms(bank);
        for (int32_t program = 0; program < shape.programs; ++program) {
            // For shape {14, 24}, program 13 lies past the table and must keep an empty name and
            // 0.125 everywhere, and parameters 22 and 23 of programs 0..12 keep 0.125 as well.
            const bool inTable = program < kPrograms;
            EXPECT_EQ(std::string(bank.name(program).data()),
                      inTable ? std::string(full.name(program).data()) : "");
            for (int32_t param = 0; param < shape.params; ++param)
                EXPECT_EQ(bank.value(program, param),
                          inTable && param < kParams ? full.value(program, param) : untouched)
                    << shape.programs << " x " << shape.params << ", program " << program
                    << ", parameter " << param;
        }
    }
}

} // namespace
} // namespace jrq
