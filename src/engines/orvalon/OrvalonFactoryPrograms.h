// The 30 programs every new Orvalon instance starts with, for both versions.
#pragma once

namespace jrq {

class ProgramBank;

void fillOrvalon2FactoryPrograms(ProgramBank& bank);
void fillOrvalon1FactoryPrograms(ProgramBank& bank);

} // namespace jrq
