// What the host tells a plug-in when it asks. Hosts differ here in ways plug-ins must
// survive (some report a block size of 0, some an old version), so every answer can be set.
#pragma once

#include <cstdint>
#include <string>

namespace jrq::host {

struct HostAnswers {
    intptr_t version = 2400;                // audioMasterVersion; 0 makes a careful plug-in refuse
    intptr_t sampleRate = 44100;            // audioMasterGetSampleRate
    intptr_t blockSize = 512;               // audioMasterGetBlockSize; 0 is what some hosts say
    intptr_t inputLatency = 0;              // audioMasterGetInputLatency
    intptr_t outputLatency = 0;             // audioMasterGetOutputLatency
    intptr_t pinConnected = 0;              // audioMasterPinConnected; 0 means connected
    std::string vendorString = "Jrq";       // audioMasterGetVendorString (up to 63 bytes)
    std::string productString = "jrq-host"; // audioMasterGetProductString (up to 63 bytes)
    intptr_t vendorVersion = 1;             // audioMasterGetVendorVersion
};

} // namespace jrq::host
