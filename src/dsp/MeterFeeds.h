// The meter feeds and over indicators an editor shows, per side (left, right).
//
// Each side shows the input (Pre), the gain the kernel applies relative to its
// small-signal gain (GainRed) or the output (Post), with VU ballistics (a second-order
// low-pass, q 0.583, that settles on the mean of its input) or PPM ballistics (one-pole
// rise and return at their own speeds, onePoleCoefficient with 1 % left). An over counter
// counts consecutive samples at or above full scale; at the end of a block a count that
// reached the threshold sets the side's over flag.
//
// The work is split between the two threads, and nothing is computed while no editor
// shows the meters (setActive):
// - The processing thread counts the overs and latches the flags, exactly per block as
//   the host calls; the editor takes an over flag with one exchange, so no over is lost.
//   Of each sample it records only what the ballistics need (the shown sample or the
//   gain) and hands every chunk, with the settings it ran under, to the editor's side
//   through a queue that neither side waits on.
// - The editor's thread runs the ballistics over the chunks in the order they came
//   (update), from its idle timer, and publishes the readings. Each ballistics step waits
//   on the one before, a chain of a dozen cycles per sample that would otherwise add a
//   fifth to the cost of the lightest kernels.
// Changes of the VU filters (rate, integration time, clearing) and meter resets are
// counted on the processing side and reach the editor's side with the next chunk, so the
// readings are those of running every sample in turn on the processing thread, to the
// bit. When the queue is full (the host processes faster than the editor's idle takes the
// chunks, as in an offline render, or the editor's thread is held up), the processing
// thread runs the ballistics itself, unless the editor's side is at them at that moment;
// only then a chunk that finds no room is left out of the readings.
#pragma once

#include "dsp/BiquadLanes.h"
#include "dsp/CBiquad.h"
#include "dsp/Lanes.h"
#include "dsp/SlotQueue.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

namespace jrq {

// What the meters show and how, as the engine's settings give it.
struct MeterSettings {
    int mode = 1;  // MeterFeeds::Mode
    bool ppm = false;
    double vuReferenceInverse = 1.0;
    double ppmIntegrationMs = 10.0;
    double ppmReturnMs = 1000.0;
    float ppmRatio = 0.01f; // integration over return time
    double ceilingGain = 1.0; // the GainRed view measures the gain up to the ceiling
    double smallSignalGain = 1.0;
    double overThreshold = 3.0;
};

class MeterFeeds {
    // The ballistics a chunk's samples go through, fixed before its loop (withBallistics):
    // none (metering off), VU or PPM of the input (Pre), of the output (Post), of the
    // applied gain (GainRed), or of unity gain (GainRed of a kernel that applies none).
    enum class Ballistics : std::uint8_t {
        none,
        inputVu,
        inputPpm,
        outputVu,
        outputPpm,
        gainVu,
        gainPpm,
        unityVu,
        unityPpm
    };

public:
    enum Mode { kPre = 0, kGainRed = 1, kPost = 2 };

    // Where the engines' meters differ.
    struct Policy {
        // The VU filters' cutoff before the engine first tunes them.
        double initialVuHz;
        // A GainRed VU reading whose gain (up to the ceiling) is below this shows no
        // reduction at all; 0 shows every gain as it is.
        double quietGain;
    };

    explicit MeterFeeds(const Policy& policy);

    // The most samples one chunk records.
    static constexpr int kMaxChunk = 128;

    // ---- Processing thread ----

    // Before each chunk: whether an editor shows the meters (nothing is recorded while none
    // does) and, when one does, the ballistics for the rate the kernel runs at and the
    // settings settingsOf() gives. Inline, and the settings made only when they are used:
    // the lightest kernels feel every step a chunk takes.
    template <typename SettingsOf> void prepareChunk(SettingsOf&& settingsOf, double rate)
    {
        recording = meteringActive.load(std::memory_order_relaxed) != 0;
        if (recording)
            prepare(settingsOf(), rate);
    }

    // What the kernel wrote besides the recorded samples: its output samples, which the
    // over counters read again in a chunk that reaches full scale, and the anti-denormal
    // offset of its last sample (the offset alternates in sign from sample to sample).
    struct Written {
        const double* left;
        const double* right;
        double lastOffset;
    };

    // Takes a chunk's samples in a kernel's output loop. A Recorder is made for the
    // ballistics of the chunk, so that the loop carries no branch on the meter mode; the
    // loop skips whatever it computes only for the meters unless kRecording holds.
    template <Ballistics b> class Recorder {
    public:
        static constexpr bool kRecording = b != Ballistics::none;

        // Sample i of both sides: input the kernel input, output the finished output
        // sample, gain what the kernel applied (only the gain ballistics look at it). The
        // largest magnitude shown spares the over counters a step per sample in the
        // chunks that come nowhere near full scale.
        void record(int i, StereoLanes input, StereoLanes output, StereoLanes gain)
        {
            if constexpr (kRecording) {
                const StereoLanes shown = showsInput(b) ? input : output;
                loudest = maxLanes(loudest, magnitudeOf(shown));
                if constexpr (carriesValues(b))
                    values[static_cast<unsigned>(i)] = takesGain(b) ? gain : shown;
            }
        }

    private:
        friend class MeterFeeds;
        explicit Recorder(StereoLanes* chunkValues) : values(chunkValues) {}

        StereoLanes* values;
        StereoLanes loudest{};
    };

    // Records a chunk of n samples (at most kMaxChunk): calls loop(recorder) once, which
    // runs the kernel's output loop, hands each sample to recorder.record and returns what
    // it wrote; then the over counters are brought up to date and the chunk handed to the
    // editor's side. appliesGain false: a kernel that applies no gain (the GainRed view
    // shows unity).
    template <bool appliesGain = true, typename Loop> void recordChunk(int n, Loop&& loop)
    {
        withBallistics<appliesGain>([&](auto ballistics) {
            constexpr Ballistics b = decltype(ballistics)::value;
            Recorder<b> recorder(writing->values.data());
            const Written written = loop(recorder);
            if constexpr (b != Ballistics::none) {
                countOvers(recorder.loudest, n, showsInput(b), written);
                handOverChunk(b, n, written.lastOffset);
            }
        });
    }

    // At the end of every processing call: a count at or above the threshold sets the flag.
    void latchOvers(double overThreshold);

    // Between chunks, or the effect while suspended:
    // Meter values to meterValue, over counters to 0.
    void resetMeters(float meterValue);
    // VU filter history cleared, coefficients recomputed at the current cutoff.
    void clearVuFilters();
    // Keeps the VU filters' history; the cutoff stays below half the rate.
    void setVuSampleRate(double rate);
    // Cutoff 700 / ms Hz, history cleared. An integration time of no length has no cutoff:
    // CBiquad holds it below half the rate.
    void setVuIntegration(double vuIntegrationMs);
    // The over flags to 0 (counters kept).
    void clearOverFlags();
    // The over flags and counters to 0.
    void clearOvers();

    // ---- Editor's thread ----

    // Whether the editor shows the meters; the processing thread sees it from its next chunk.
    void setActive(bool active) { meteringActive.store(active ? 1 : 0, std::memory_order_relaxed); }
    // Runs the ballistics over the chunks handed over since the last call and publishes the
    // readings (the processing thread calls it too when the queue is full). A call while
    // another thread is in it returns at once.
    void update() { runQueued(std::numeric_limits<int>::max()); }
    float meter(int side) const { return published[side].load(std::memory_order_relaxed); }
    // Reads an over flag and clears it in one step.
    bool takeOver(int side) { return overFlags[side].exchange(0) != 0; }

private:
    template <Ballistics b> using BallisticsConstant = std::integral_constant<Ballistics, b>;

    // Calls loop(BallisticsConstant<b>{}) once, with the ballistics of the current settings.
    template <bool appliesGain, typename Loop> void withBallistics(Loop&& loop) const
    {
        using enum Ballistics;
        if (!recording)
            loop(BallisticsConstant<none>{});
        else if (mode == kPre)
            ppm ? loop(BallisticsConstant<inputPpm>{}) : loop(BallisticsConstant<inputVu>{});
        else if (mode == kPost)
            ppm ? loop(BallisticsConstant<outputPpm>{}) : loop(BallisticsConstant<outputVu>{});
        else if constexpr (appliesGain)
            ppm ? loop(BallisticsConstant<gainPpm>{}) : loop(BallisticsConstant<gainVu>{});
        else
            ppm ? loop(BallisticsConstant<unityPpm>{}) : loop(BallisticsConstant<unityVu>{});
    }

    void prepare(const MeterSettings& settings, double rate);

    // What a chunk's ballistics need besides its samples: the settings they ran under, and
    // the state of the VU filters and resets when it was handed over.
    struct ChunkState {
        std::uint32_t vuClears = 0;
        std::uint32_t vuRecomputes = 0;
        std::uint32_t meterResets = 0;
        float resetValue = 0.0f;
        BiquadCoefficients<StereoLanes> vu{};
        double vuScale = 1.0;
        double ppmScale = 1.0;
        double ceilingGain = 1.0;
        double gainReference = 1.0; // the small-signal gain, or 1 where it is 0
        double ppmRise = 1.0;
        double ppmFall = 1.0;
    };
    // A chunk as the editor's side receives it: its ballistics and its samples (the shown
    // sample or the gain), or with none only the state.
    struct Chunk {
        int samples = 0;
        Ballistics ballistics = Ballistics::none;
        double lastOffset = 0.0; // the anti-denormal offset of the chunk's last sample
        ChunkState state;
        std::array<StereoLanes, kMaxChunk> values{};
    };
    // The editor's side: both sides' state, one per lane.
    struct Readings {
        BiquadHistory<StereoLanes> vu;
        StereoLanes meter{};
        std::uint32_t vuClears = 0;
        std::uint32_t vuRecomputes = 0;
        std::uint32_t meterResets = 0;
    };

    // A full-scale sample still counts after the +-1e-16 anti-denormal offset moved it
    // just below 1 (the spacing of doubles there is 1.1e-16).
    static constexpr double kFullScale = 1.0 - 1e-15;
    // Readings far beyond any meter's range (out-of-range preferences, a drive of almost
    // nothing) are held here, so the ballistics stay finite.
    static constexpr double kLargestReading = 1e30;
    // Some 0.75 seconds in chunks of 64 samples at 44.1 kHz, 0.17 seconds in the largest
    // chunks at the highest rate: many times the editor's idle interval. About 1 MB.
    static constexpr std::size_t kQueuedChunks = 512;
    // How many of the oldest chunks the processing thread runs when it finds the queue
    // full: a couple at a time, so that it keeps pace with what it records (as when the
    // ballistics ran in its own loops) without a burst of work in any one block.
    static constexpr int kChunksRunWhenFull = 2;

    static constexpr bool showsInput(Ballistics b)
    {
        return b == Ballistics::inputVu || b == Ballistics::inputPpm;
    }
    static constexpr bool takesGain(Ballistics b)
    {
        return b == Ballistics::gainVu || b == Ballistics::gainPpm;
    }
    static constexpr bool showsOutput(Ballistics b)
    {
        return b == Ballistics::outputVu || b == Ballistics::outputPpm;
    }
    // Whether the chunk carries a value per sample (unity gain needs none).
    static constexpr bool carriesValues(Ballistics b)
    {
        return takesGain(b) || showsInput(b) || showsOutput(b);
    }

    // std::abs per lane: the sign bit cleared.
    static StereoLanes magnitudeOf(StereoLanes x)
    {
        constexpr long long kAllButSign = 0x7fffffffffffffffLL;
        return reinterpret_cast<StereoLanes>(reinterpret_cast<StereoMask>(x) &
                                             StereoMask{kAllButSign, kAllButSign});
    }
    // Each lane rounded to a float and back, as a side's reading is stored.
    static StereoLanes floatOf(StereoLanes x)
    {
        using FloatPair = float __attribute__((vector_size(8)));
        return __builtin_convertvector(__builtin_convertvector(x, FloatPair), StereoLanes);
    }
    // As CBiquad::tick takes its input: a sample that is not finite counts as silence.
    static StereoLanes finiteOrSilence(StereoLanes x)
    {
        const StereoLanes largest = broadcast<StereoLanes>(std::numeric_limits<double>::max());
        return magnitudeOf(x) <= largest ? x : StereoLanes{};
    }

    // The length of each side's current run of full-scale samples, over a chunk of n
    // samples whose largest magnitude per side is loudest. A run that ends short of the
    // threshold starts again from 0; one that reached it is kept for the end of the block
    // to latch.
    void countOvers(StereoLanes loudest, int n, bool showsInput, const Written& written);

    // The processing side: hands over the chunk recorded into `writing`, or the state
    // alone between chunks.
    void handOverChunk(Ballistics b, int n, double lastOffset);
    void sendState();
    void commitWriting();
    void reserveWriting();
    // The VU filter's coefficients and history in both lanes.
    BiquadLanes<StereoLanes> bothSides() const;
    void refreshVuCoefficients();

    // The editor's side: runs at most mostChunks of the oldest chunks.
    void runQueued(int mostChunks);
    void receive(const Chunk& chunk);
    template <Ballistics b> void runBallistics(const Chunk& chunk);
    void publish();

    // Per side, the length of the current run of full-scale samples.
    std::array<std::int64_t, 2> overCounts{};
    // Both sides' VU filters always go through the same changes: one keeps the
    // coefficients, its history is unused (the editor's side keeps both sides' in Readings).
    CBiquad vuFilter;
    const double quietGain;
    int mode = kGainRed;
    bool ppm = false;
    double overThreshold = 3.0;
    // The inputs of the PPM ballistics. Their powers are taken again only when one of
    // these changes, not for every chunk.
    struct PpmInputs {
        double rate;
        double integrationMs;
        double returnMs;
        float ratio;
        bool operator==(const PpmInputs&) const = default;
    };
    void preparePpm(const MeterSettings& settings, double rate);
    std::optional<PpmInputs> ppmInputs;
    ChunkState current;
    // Where the next chunk is recorded: the queue's reserved slot, or spare while the queue
    // is full.
    SlotQueue<Chunk> queue;
    std::unique_ptr<Chunk> spare = std::make_unique<Chunk>();
    Chunk* writing = spare.get();

    Readings readings;
    std::atomic<bool> updating{false};

    // Set by the editor; read once per chunk into recording.
    std::atomic<int> meteringActive{0};
    bool recording = false;

    std::array<std::atomic<float>, 2> published{};
    std::array<std::atomic<int>, 2> overFlags{};
};

} // namespace jrq
