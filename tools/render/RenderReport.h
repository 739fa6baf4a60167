// The summary of one rendered file, printed for the user and written as JSON.
#pragma once

#include "LoudnessMeter.h"
#include "SignalLevels.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace jrq::render {

// A parameter set beyond the user's setup: the one a loudness search adjusts.
struct AdjustedParameter {
    std::string name;    // as the plug-in names it
    float value = 0;     // normalised
    std::string display; // the plug-in's display text and label, e.g. "6.38 dB"
};

struct FileReport {
    std::string input;
    std::string output;
    std::string plot;
    bool ok = false;
    std::string error; // when not ok: one line

    std::string pluginName;
    std::string pluginUri; // where the format names plug-ins by URI (LV2)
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
    // Only where loudness is measured (the Linux build).
    std::optional<Loudness> inLoudness;
    std::optional<Loudness> outLoudness;
    double largestGainReductionDb = 0;

    std::optional<AdjustedParameter> adjusted;
    std::optional<double> targetLufs; // what a loudness search aimed at
    int renders = 1;                  // a search renders several times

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
    static void printSide(const char* label, const Levels& levels,
                          const std::optional<Loudness>& loudness, std::ostream& out);
    static void writeFileJson(const FileReport& report, std::ostream& out);
    static void writeSideJson(const char* side, const Levels& levels,
                              const std::optional<Loudness>& loudness, std::ostream& out);
};

} // namespace jrq::render
