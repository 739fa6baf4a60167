/*
 * Formats FileReports as text for the terminal and as JSON for files. Both formats share the
 * number helpers: fixed writes a set number of decimals and spells infinities out, and jsonNumber
 * turns any non-finite value into null. A failed file reports only its input, output and error.
 * Loudness figures appear only for sides where a Loudness was measured. In JSON each side's fields
 * end with a comma, so writeFileJson always closes its object with largestGainReductionDb.
 */
#include "RenderReport.h"

#include <cmath>
#include <cstdio>

namespace jrq::render {

namespace {

// Infinities print as "inf" or "-inf" whatever the C library would write for them; any other value
// is rounded to the given number of decimals.
std::string fixed(double value, int decimals)
{
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string dbfs(double linear)
{
    return fixed(decibels(linear), 2) + " dBFS";
}

// No unit here, because the text prints "dBTP" once after the summary value and before the
// per-channel figures.
std::string dbtp(double linear)
{
    return fixed(decibels(linear), 2);
}

// Six blanks: the field indent inside each file object, which itself opens at four.
constexpr const char* kIndent = "      ";

// JSON has no literal for infinity or NaN, so a level of -inf, for example, is written as null.
std::string jsonNumber(double value, int decimals)
{
    return std::isfinite(value) ? fixed(value, decimals) : "null";
}

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

double FileReport::durationSeconds() const
{
    // A rate of zero or less gives a duration of 0 instead of dividing by it.
    return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
}

double FileReport::realtimeFactor() const
{
    // A render too short for a coarse thread clock falls back to the wall clock.
    const double seconds = cpuSeconds > 0 ? cpuSeconds : wallSeconds;
    // For example, 60 s of audio rendered in 2 s of CPU gives 30x; when no time was measured the
    // factor is 0.
    return seconds > 0 ? durationSeconds() / seconds : 0.0;
}

void RenderReport::printText(const FileReport& r, std::ostream& out)
{
    out << r.input << " -> " << r.output << "\n";
    if (!r.ok) {
        out << "  failed: " << r.error << "\n";
        return;
    }
    out << "  plug-in:   " << r.pluginName;
    if (!r.pluginUri.empty())
        out << " <" << r.pluginUri << ">";
    if (!r.programName.empty())
        out << ", program \"" << r.programName << "\"";
    // The target line is printed only when a target was asked for and the adjusted parameter is
    // known.
    if (r.targetLufs && r.adjusted)
        out << "\n  target:    " << fixed(*r.targetLufs, 1) << " LUFS with " << r.adjusted->name
            << " = " << fixed(r.adjusted->value, 4) << " (" << r.adjusted->display << "), found in "
            << r.renders << " renders";
    out << "\n  audio:     " << fixed(r.durationSeconds(), 2) << " s at " << r.sampleRate
        << " Hz, blocks of " << r.blockSize << (r.doublePrecision ? ", double" : "") << ", latency "
        << r.latency << " frames" << (r.compensated ? " (compensated)" : "")
        << "\n  speed:     " << fixed(r.realtimeFactor(), 1) << "x realtime ("
        << fixed(r.cpuSeconds, 3) << " s CPU)\n";
    printSide("input:", r.in, r.inLoudness, out);
    printSide("output:", r.out, r.outLoudness, out);
    // Shown when either side lacks loudness, so a report with only peak and RMS figures says why.
    if (!r.inLoudness || !r.outLoudness)
        out << "  loudness:  not measured: LUFS, LU and dBTP figures come from the Linux build "
               "only\n";
    out << "  largest gain reduction: " << fixed(r.largestGainReductionDb, 2) << " dB\n";
}

// Two lines per side where loudness is measured:
//   peak -0.30 dBFS, RMS -9.41 dBFS, true peak -0.12 dBTP (L -0.12, R -0.20)
//   -8.6 LUFS, range 3.1 LU, max short-term -7.9 LUFS, max momentary -6.8 LUFS
void RenderReport::printSide(const char* label, const Levels& levels,
                             const std::optional<Loudness>& loudness, std::ostream& out)
{
    char column[16];
    // The label is padded to eleven columns so that both sides' figures line up, e.g. "  input:
    // peak -0.30 dBFS".
    std::snprintf(column, sizeof column, "  %-11s", label);
    out << column << "peak " << dbfs(levels.peak) << ", RMS " << dbfs(levels.rms);
    if (!loudness) {
        out << "\n";
        return;
    }
    const Loudness& l = *loudness;
    // The second line starts with 13 blanks (two plus eleven), which puts it under the first
    // line's figures.
    out << ", true peak " << fixed(l.truePeakDbtp(), 2) << " dBTP (L " << dbtp(l.truePeak[0])
        << ", R " << dbtp(l.truePeak[1]) << ")\n"
        << "             " << fixed(l.integratedLufs, 1) << " LUFS, range " << fixed(l.rangeLu, 1)
        << " LU, max short-term " << fixed(l.maxShortTermLufs, 1) << " LUFS, max momentary "
        << fixed(l.maxMomentaryLufs, 1) << " LUFS\n";
}

void RenderReport::writeJson(const std::vector<FileReport>& reports, std::ostream& out)
{
    out << "{\n  \"files\": [\n";
    for (size_t i = 0; i < reports.size(); ++i) {
        writeFileJson(reports[i], out);
        // A comma after every object but the last, since JSON allows no trailing comma.
        out << (i + 1 < reports.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
}

void RenderReport::writeFileJson(const FileReport& r, std::ostream& out)
{
    const char* indent = kIndent;
    out << "    {\n";
    out << indent << "\"input\": " << jsonString(r.input) << ",\n";
    out << indent << "\"output\": " << jsonString(r.output) << ",\n";
    if (!r.plot.empty())
        out << indent << "\"plot\": " << jsonString(r.plot) << ",\n";
    out << indent << "\"ok\": " << (r.ok ? "true" : "false");
    // A failed file closes its object right after the error, with no comma after it.
    if (!r.ok) {
        out << ",\n" << indent << "\"error\": " << jsonString(r.error) << "\n    }";
        return;
    }
    out << ",\n" << indent << "\"plugin\": " << jsonString(r.pluginName) << ",\n";
    if (!r.pluginUri.empty())
        out << indent << "\"pluginUri\": " << jsonString(r.pluginUri) << ",\n";
    // Written even when empty, unlike pluginUri, so every successful entry has a program field.
    out << indent << "\"program\": " << jsonString(r.programName) << ",\n";
    if (r.targetLufs && r.adjusted)
        out << indent << "\"targetLufs\": " << jsonNumber(*r.targetLufs, 2) << ",\n"
            << indent << "\"adjustedParameter\": " << jsonString(r.adjusted->name) << ",\n"
            << indent << "\"adjustedValue\": " << jsonNumber(r.adjusted->value, 9) << ",\n"
            << indent << "\"adjustedDisplay\": " << jsonString(r.adjusted->display) << ",\n"
            << indent << "\"renders\": " << r.renders << ",\n";
    out << indent << "\"sampleRate\": " << r.sampleRate << ",\n"
        << indent << "\"frames\": " << r.frames << ",\n"
        << indent << "\"durationSeconds\": " << jsonNumber(r.durationSeconds(), 6) << ",\n"
        << indent << "\"blockSize\": " << r.blockSize << ",\n"
        << indent << "\"doublePrecision\": " << (r.doublePrecision ? "true" : "false") << ",\n"
        << indent << "\"latencyFrames\": " << r.latency << ",\n"
        << indent << "\"compensated\": " << (r.compensated ? "true" : "false") << ",\n"
        << indent << "\"cpuSeconds\": " << jsonNumber(r.cpuSeconds, 6) << ",\n"
        << indent << "\"wallSeconds\": " << jsonNumber(r.wallSeconds, 6) << ",\n"
        << indent << "\"realtimeFactor\": " << jsonNumber(r.realtimeFactor(), 2) << ",\n";
    writeSideJson("input", r.in, r.inLoudness, out);
    writeSideJson("output", r.out, r.outLoudness, out);
    out << indent << "\"largestGainReductionDb\": " << jsonNumber(r.largestGainReductionDb, 3)
        << "\n    }";
}

// "inputPeakDbfs", "inputRmsDbfs", and where measured "inputIntegratedLufs" and the rest.
void RenderReport::writeSideJson(const char* side, const Levels& levels,
                                 const std::optional<Loudness>& loudness, std::ostream& out)
{
    // Prefixes the side to each field name, so "input" and "PeakDbfs" give "inputPeakDbfs"; every
    // field ends with a comma because writeFileJson always writes another field after these.
    const auto field = [side, &out](const char* name, double value, int decimals) {
        out << kIndent << "\"" << side << name << "\": " << jsonNumber(value, decimals) << ",\n";
    };
    field("PeakDbfs", decibels(levels.peak), 3);
    field("RmsDbfs", decibels(levels.rms), 3);
    if (!loudness)
        return;
    field("IntegratedLufs", loudness->integratedLufs, 3);
    field("LoudnessRangeLu", loudness->rangeLu, 3);
    field("MaxShortTermLufs", loudness->maxShortTermLufs, 3);
    field("MaxMomentaryLufs", loudness->maxMomentaryLufs, 3);
    field("TruePeakDbtp", loudness->truePeakDbtp(), 3);
    field("TruePeakLeftDbtp", decibels(loudness->truePeak[0]), 3);
    field("TruePeakRightDbtp", decibels(loudness->truePeak[1]), 3);
}

} // namespace jrq::render
