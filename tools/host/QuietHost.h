// A host callback for effects created directly in a program (benchmarks, concurrency
// tests): it answers the version query from any thread and records nothing.
#pragma once

#include "vst2/vst2.h"

namespace jrq::host {

inline intptr_t VST_CALLBACK quietHost(vst2::AEffect*, int32_t opcode, int32_t, intptr_t, void*,
                                       float)
{
    return opcode == vst2::audioMasterVersion ? 2400 : 0;
}

} // namespace jrq::host
