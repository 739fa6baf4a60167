#include "RenderReport.h"

#include <cmath>
#include <cstdio>

namespace jrq::render {

namespace {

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
    return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
}

double FileReport::realtimeFactor() const
{
    // A render too short for a coarse thread clock falls back to the wall clock.
    const double seconds = cpuSeconds > 0 ? cpuSeconds : wallSeconds;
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
    if (!r.programName.empty())
        out << ", program \"" << r.programName << "\"";
    out << "\n  audio:     " << fixed(r.durationSeconds(), 2) << " s at " << r.sampleRate
        << " Hz, blocks of " << r.blockSize << (r.doublePrecision ? ", double" : "") << ", latency "
        << r.latency << " frames" << (r.compensated ? " (compensated)" : "")
        << "\n  speed:     " << fixed(r.realtimeFactor(), 1) << "x realtime ("
        << fixed(r.cpuSeconds, 3) << " s CPU)\n"
        << "  input:     peak " << dbfs(r.in.peak) << ", RMS " << dbfs(r.in.rms) << "\n"
        << "  output:    peak " << dbfs(r.out.peak) << ", true peak " << dbfs(r.out.truePeak)
        << ", RMS " << dbfs(r.out.rms) << "\n"
        << "  largest gain reduction: " << fixed(r.largestGainReductionDb, 2) << " dB\n";
}

void RenderReport::writeJson(const std::vector<FileReport>& reports, std::ostream& out)
{
    out << "{\n  \"files\": [\n";
    for (size_t i = 0; i < reports.size(); ++i) {
        writeFileJson(reports[i], out);
        out << (i + 1 < reports.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
}

void RenderReport::writeFileJson(const FileReport& r, std::ostream& out)
{
    const char* indent = "      ";
    out << "    {\n";
    out << indent << "\"input\": " << jsonString(r.input) << ",\n";
    out << indent << "\"output\": " << jsonString(r.output) << ",\n";
    if (!r.plot.empty())
        out << indent << "\"plot\": " << jsonString(r.plot) << ",\n";
    out << indent << "\"ok\": " << (r.ok ? "true" : "false");
    if (!r.ok) {
        out << ",\n" << indent << "\"error\": " << jsonString(r.error) << "\n    }";
        return;
    }
    out << ",\n"
        << indent << "\"plugin\": " << jsonString(r.pluginName) << ",\n"
        << indent << "\"program\": " << jsonString(r.programName) << ",\n"
        << indent << "\"sampleRate\": " << r.sampleRate << ",\n"
        << indent << "\"frames\": " << r.frames << ",\n"
        << indent << "\"durationSeconds\": " << jsonNumber(r.durationSeconds(), 6) << ",\n"
        << indent << "\"blockSize\": " << r.blockSize << ",\n"
        << indent << "\"doublePrecision\": " << (r.doublePrecision ? "true" : "false") << ",\n"
        << indent << "\"latencyFrames\": " << r.latency << ",\n"
        << indent << "\"compensated\": " << (r.compensated ? "true" : "false") << ",\n"
        << indent << "\"cpuSeconds\": " << jsonNumber(r.cpuSeconds, 6) << ",\n"
        << indent << "\"wallSeconds\": " << jsonNumber(r.wallSeconds, 6) << ",\n"
        << indent << "\"realtimeFactor\": " << jsonNumber(r.realtimeFactor(), 2) << ",\n"
        << indent << "\"inputPeakDbfs\": " << jsonNumber(decibels(r.in.peak), 3) << ",\n"
        << indent << "\"inputRmsDbfs\": " << jsonNumber(decibels(r.in.rms), 3) << ",\n"
        << indent << "\"outputPeakDbfs\": " << jsonNumber(decibels(r.out.peak), 3) << ",\n"
        << indent << "\"outputTruePeakDbfs\": " << jsonNumber(decibels(r.out.truePeak), 3) << ",\n"
        << indent << "\"outputRmsDbfs\": " << jsonNumber(decibels(r.out.rms), 3) << ",\n"
        << indent << "\"largestGainReductionDb\": " << jsonNumber(r.largestGainReductionDb, 3)
        << "\n    }";
}

} // namespace jrq::render
