// The 13 programs every new Pimlet instance starts with.
#pragma once

namespace jrq {

class ProgramBank;

// Writes what fits: a bank with fewer programs or values than the table gets the first
// ones, a larger bank keeps the rest as it was.
void fillPimletFactoryPrograms(ProgramBank& bank);

} // namespace jrq
