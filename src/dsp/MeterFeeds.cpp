#include "dsp/MeterFeeds.h"

#include "dsp/OnePoleCoefficient.h"

namespace jrq {
namespace {

constexpr double kVuQ = 0.583;

// Far out-of-range preference values must not turn a meter scale into infinity.
constexpr double kLargestScale = 1e18;

} // namespace

MeterFeeds::MeterFeeds(const Policy& policy)
    : vuFilter(44100.0, policy.initialVuHz, kVuQ), quietGain(policy.quietGain),
      queue(kQueuedChunks)
{
    readings.vu = bothSides().history;
    refreshVuCoefficients();
    reserveWriting();
}

void MeterFeeds::prepare(const MeterSettings& s, double rate)
{
    mode = s.mode;
    ppm = s.ppm;
    // sqrt 2 turns a sine's RMS into its peak; with the VU's +0.8 dB (1.096), relative to
    // the reference level.
    current.vuScale = std::min(1.4142136 * 1.096 * s.vuReferenceInverse, kLargestScale);
    current.ceilingGain = s.ceilingGain;
    current.gainReference = s.smallSignalGain > 0.0 ? s.smallSignalGain : 1.0;
    preparePpm(s, rate);
    overThreshold = s.overThreshold;
}

void MeterFeeds::preparePpm(const MeterSettings& s, double rate)
{
    const PpmInputs inputs{rate, s.ppmIntegrationMs, s.ppmReturnMs, s.ppmRatio};
    if (ppmInputs && *ppmInputs == inputs)
        return;
    ppmInputs = inputs;
    const double perMs = rate * 0.001;
    current.ppmRise = s.ppmIntegrationMs > 0.05
                          ? onePoleCoefficient(perMs * s.ppmIntegrationMs, kMeterRemaining)
                          : 1.0;
    current.ppmFall = onePoleCoefficient(perMs * s.ppmReturnMs, kMeterRemaining);
    // Longer integration lowers the reading of short peaks; the scale makes up for it.
    const double ratio = s.ppmRatio > 0.0f ? static_cast<double>(s.ppmRatio) : 0.0;
    current.ppmScale = std::min(std::pow(10.0, 0.19 * std::pow(ratio, 0.6)), kLargestScale);
}

void MeterFeeds::countOvers(StereoLanes loudest, int n, bool showsInput, const Written& written)
{
    const StereoLanes full = broadcast<StereoLanes>(kFullScale);
    const StereoLanes threshold = broadcast<StereoLanes>(overThreshold);
    StereoLanes count{static_cast<double>(overCounts[0]), static_cast<double>(overCounts[1])};
    const auto reachesFullScale = loudest >= full;
    if ((reachesFullScale[0] | reachesFullScale[1]) == 0) {
        // No sample counts: a run short of the threshold ends at the first one, and the
        // rest change nothing.
        if (n > 0)
            count = count < threshold ? StereoLanes{} : count;
    } else {
        for (int i = 0; i < n; ++i) {
            const StereoLanes shown = showsInput ? writing->values[static_cast<unsigned>(i)]
                                                 : StereoLanes{written.left[i], written.right[i]};
            const StereoLanes kept = count < threshold ? StereoLanes{} : count;
            count = magnitudeOf(shown) >= full ? count + broadcast<StereoLanes>(1.0) : kept;
        }
    }
    for (int side = 0; side < 2; ++side)
        overCounts[side] = static_cast<std::int64_t>(count[side]);
}

void MeterFeeds::latchOvers(double threshold)
{
    for (int side = 0; side < 2; ++side) {
        if (static_cast<double>(overCounts[side]) >= threshold) {
            overFlags[side].store(1, std::memory_order_relaxed);
            overCounts[side] = 0;
        }
    }
}

void MeterFeeds::resetMeters(float meterValue)
{
    overCounts = {};
    ++current.meterResets;
    current.resetValue = meterValue;
    sendState();
}

void MeterFeeds::clearVuFilters()
{
    vuFilter.clear();
    vuFilter.recompute();
    ++current.vuClears;
    ++current.vuRecomputes;
    refreshVuCoefficients();
    sendState();
}

void MeterFeeds::clearOverFlags()
{
    for (auto& flag : overFlags)
        flag.store(0, std::memory_order_relaxed);
}

void MeterFeeds::clearOvers()
{
    overCounts = {};
    clearOverFlags();
}

void MeterFeeds::setVuSampleRate(double rate)
{
    vuFilter.setSampleRate(rate);
    ++current.vuRecomputes;
    refreshVuCoefficients();
    sendState();
}

void MeterFeeds::setVuIntegration(double vuIntegrationMs)
{
    const double cutoff = vuIntegrationMs > 0.0 ? 700.0 / vuIntegrationMs : 1e9;
    vuFilter.setFrequency(cutoff);
    clearVuFilters();
}

BiquadLanes<StereoLanes> MeterFeeds::bothSides() const
{
    const CBiquad* filters[2] = {&vuFilter, &vuFilter};
    return BiquadLanes<StereoLanes>::gather(filters);
}

void MeterFeeds::refreshVuCoefficients()
{
    current.vu = bothSides().coefficients;
}

void MeterFeeds::handOverChunk(Ballistics b, int n, double lastOffset)
{
    n = std::clamp(n, 0, kMaxChunk);
    if (writing == spare.get()) {
        // The queue was full when the chunk began, with the editor's side at work; if it
        // has taken some since, the chunk goes in after all.
        if (Chunk* slot = queue.reserve()) {
            std::copy_n(spare->values.begin(), n, slot->values.begin());
            writing = slot;
        }
    }
    writing->samples = n;
    writing->lastOffset = lastOffset;
    writing->ballistics = b;
    writing->state = current;
    commitWriting();
}

void MeterFeeds::sendState()
{
    // A state that finds no room is carried by the next chunk that does.
    if (writing == spare.get())
        reserveWriting();
    writing->samples = 0;
    writing->ballistics = Ballistics::none;
    writing->state = current;
    commitWriting();
}

void MeterFeeds::commitWriting()
{
    // A chunk recorded into the spare found no room and is left out.
    if (writing != spare.get())
        queue.commit();
    reserveWriting();
}

void MeterFeeds::reserveWriting()
{
    Chunk* slot = queue.reserve();
    if (!slot) {
        // The editor's side has not kept up (no editor idles while the host processes
        // ahead of time, or its thread is held up): the oldest chunks' ballistics run
        // here, unless the editor's side is at them right now.
        runQueued(kChunksRunWhenFull);
        slot = queue.reserve();
    }
    writing = slot ? slot : spare.get();
}

void MeterFeeds::runQueued(int mostChunks)
{
    if (updating.exchange(true, std::memory_order_acquire))
        return;
    int received = 0;
    for (; received < mostChunks; ++received) {
        const Chunk* chunk = queue.oldest();
        if (!chunk)
            break;
        receive(*chunk);
        queue.release();
    }
    if (received > 0)
        publish();
    updating.store(false, std::memory_order_release);
}

void MeterFeeds::receive(const Chunk& chunk)
{
    // What happened to the filters and readings before the chunk was sent: each is a reset
    // to a fixed state, so it is enough to know that one happened.
    const ChunkState& state = chunk.state;
    if (state.vuClears != readings.vuClears) {
        readings.vu.x1 = readings.vu.x2 = readings.vu.y1 = readings.vu.y2 = StereoLanes{};
        readings.vuClears = state.vuClears;
    }
    if (state.vuRecomputes != readings.vuRecomputes) {
        readings.vu.offset = broadcast<StereoLanes>(CBiquad::kDenormalOffset);
        readings.vuRecomputes = state.vuRecomputes;
    }
    if (state.meterResets != readings.meterResets) {
        readings.meter = broadcast<StereoLanes>(state.resetValue);
        readings.meterResets = state.meterResets;
    }
    // Once recorded, the input and the output are both the shown sample: one ballistics.
    using enum Ballistics;
    switch (chunk.ballistics) {
    case none: break;
    case inputVu:
    case outputVu: runBallistics<outputVu>(chunk); break;
    case inputPpm:
    case outputPpm: runBallistics<outputPpm>(chunk); break;
    case gainVu: runBallistics<gainVu>(chunk); break;
    case gainPpm: runBallistics<gainPpm>(chunk); break;
    case unityVu: runBallistics<unityVu>(chunk); break;
    case unityPpm: runBallistics<unityPpm>(chunk); break;
    }
}

namespace {

// One VU filter step per lane; a lane in `held` reads 1 and leaves its filter as it was.
StereoLanes heldVuStep(BiquadLanes<StereoLanes>& vu, StereoLanes in, StereoMask held)
{
    if ((held[0] | held[1]) == 0) [[likely]]
        return vu.tick(in);
    const BiquadHistory<StereoLanes> before = vu.history;
    const StereoLanes y = vu.tick(held ? StereoLanes{} : in);
    BiquadHistory<StereoLanes>& h = vu.history;
    h.x1 = held ? before.x1 : h.x1;
    h.x2 = held ? before.x2 : h.x2;
    h.y1 = held ? before.y1 : h.y1;
    h.y2 = held ? before.y2 : h.y2;
    h.offset = held ? before.offset : h.offset;
    return held ? broadcast<StereoLanes>(1.0) : y;
}

} // namespace

template <MeterFeeds::Ballistics b> void MeterFeeds::runBallistics(const Chunk& chunk)
{
    using enum Ballistics;
    const ChunkState& c = chunk.state;
    BiquadLanes<StereoLanes> vu{c.vu, readings.vu};
    StereoLanes m = readings.meter;
    const StereoLanes rise = broadcast<StereoLanes>(c.ppmRise);
    const StereoLanes fall = broadcast<StereoLanes>(c.ppmFall);
    const StereoLanes one = broadcast<StereoLanes>(1.0);
    const int n = chunk.samples;
    for (int i = 0; i < n; ++i) {
        // The offset alternates in sign from sample to sample.
        const double d = (n - 1 - i) % 2 == 0 ? chunk.lastOffset : -chunk.lastOffset;
        const StereoLanes x = carriesValues(b) ? chunk.values[static_cast<unsigned>(i)] : StereoLanes{};
        if constexpr (b == outputPpm) {
            // One pole towards the target; the reading is kept as a float.
            const StereoLanes target = magnitudeOf(x) * c.ppmScale;
            m = floatOf(m + (target - m) * (target > m ? rise : fall) + d);
        } else if constexpr (b == outputVu) {
            m = vu.tick(finiteOrSilence(magnitudeOf(x) * c.vuScale));
        } else if constexpr (b == unityPpm) {
            m = floatOf(m + (one - m) * (m > one ? rise : fall) + d);
        } else if constexpr (b == unityVu) {
            m = vu.tick(one);
        } else if constexpr (b == gainPpm) {
            // A falling gain (more reduction) follows at the rise speed, a recovering one
            // returns at the fall speed.
            const StereoLanes relative = magnitudeOf(x) * c.ceilingGain / c.gainReference;
            const StereoLanes target = minLanes(relative, broadcast<StereoLanes>(kLargestReading));
            m = floatOf(m + (target - m) * (m > target ? rise : fall) + d);
        } else {
            static_assert(b == gainVu);
            // The gain up to the ceiling relative to the small-signal gain. A gain below
            // quietGain shows 1 and leaves its filter as it was.
            const StereoLanes scaledGain = magnitudeOf(x) * c.ceilingGain;
            const StereoLanes relative =
                minLanes(scaledGain / c.gainReference, broadcast<StereoLanes>(kLargestReading));
            m = heldVuStep(vu, finiteOrSilence(relative), scaledGain < quietGain);
        }
    }
    readings.vu = vu.history;
    // Each side's reading is kept as a float.
    readings.meter = floatOf(m);
}

void MeterFeeds::publish()
{
    for (int side = 0; side < 2; ++side)
        published[side].store(static_cast<float>(readings.meter[side]), std::memory_order_relaxed);
}

} // namespace jrq
