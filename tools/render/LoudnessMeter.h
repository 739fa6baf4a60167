// Loudness of stereo audio as mastering engineers read it (ITU-R BS.1770 and EBU R128):
// integrated loudness, loudness range, the largest short-term and momentary loudness, the
// true peak of each channel, and the short-term loudness over time for the plot.
// libebur128 measures; it exists only for the Linux build, so only that build defines
// LoudnessMeter::measure (JRQ_RENDER_HAS_LOUDNESS). The figures themselves are plain data
// that every build can carry.
#pragma once

#include "SignalLevels.h"
#include "SoundFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace jrq::render {

struct Loudness {
    static constexpr double kSilence = -std::numeric_limits<double>::infinity();

    double integratedLufs = kSilence;
    double rangeLu = 0;
    double maxShortTermLufs = kSilence;
    double maxMomentaryLufs = kSilence;
    std::array<double, 2> truePeak{}; // linear, per channel: 1 is 0 dBTP
    // Short-term loudness (the last 3 s, or all audio before) at the end of every step of
    // kStepSeconds; NaN where there is too little audio for a reading (the first 0.4 s).
    std::vector<double> shortTerm;

    // The larger channel's true peak in dBTP.
    double truePeakDbtp() const { return decibels(std::max(truePeak[0], truePeak[1])); }
};

class LoudnessMeter {
public:
    // How often short-term and momentary loudness are read: EBU meters update at 10 Hz
    // at least, so that a maximum is not missed between two readings.
    static constexpr double kStepSeconds = 0.1;

    // Fails with a one-line reason when the library cannot measure at the audio's rate or
    // runs out of memory.
    static std::optional<Loudness> measure(const StereoAudio& audio, std::string& error);
};

} // namespace jrq::render
