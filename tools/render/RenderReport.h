// The summary of one rendered file, printed for the user and written as JSON.
#pragma once

#include "SignalLevels.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace jrq::render {

struct FileReport {
    std::string input;
    std::string output;
    std::string plot;
    bool ok = false;
    std::string error; // when not ok: one line

    std::string pluginName;
    std::string programName;
    int sampleRate = 0;
    int64_t frames = 0;
    int32_t blockSize = 0;
    bool doublePrecision = false;
    int32_t latency = 0; // reported after processing
    bool compensated = false;
    double cpuSeconds = 0;  // of the plug-in's process calls, on the rendering thread
    double wallSeconds = 0; // of the same calls

    Levels in;
    Levels out;
    double largestGainReductionDb = 0;

    double durationSeconds() const;
    // Seconds of audio per second of CPU time.
    double realtimeFactor() const;
};

class RenderReport {
public:
    // A few lines per file for the terminal.
    static void printText(const FileReport& report, std::ostream& out);
    // {"files": [...]} with one object per file, one field per line. Levels in dBFS;
    // silence (minus infinity) is null.
    static void writeJson(const std::vector<FileReport>& reports, std::ostream& out);

private:
    static void writeFileJson(const FileReport& report, std::ostream& out);
};

} // namespace jrq::render
