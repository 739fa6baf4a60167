// Prints one checksum line per configuration of both engines: the output samples (single
// and double precision), the meter feeds and over flags after every block, the latency,
// and every parameter's display text and display value. Run before and after a change
// that must not alter results, and compare the two listings (diff): any line that differs
// names the configuration that moved.
//
// The last line gives two totals: of every line, and of the single-precision lines alone,
// the path hosts use. With --expect-single TOTAL the program fails unless the second is
// TOTAL: the Linux and Windows builds both check it against the same value, so that they
// stay bit-identical. (The two C runtimes' maths functions, which tune the filters and
// times, differ in the last bit for a few parameter values; double-precision output shows
// it, single-precision output rounds it away.)
//
// Configurations: Orvalon version 1 and 2 and Pimlet; rates inside and outside the
// supported range; block sizes from 1 to 2048; every factory program and a set of random
// parameter values (fixed seed), each changed part-way through a run; suspend and resume
// in the middle; metering on and off.
#include "../support/RecordingHost.h"
#include "../support/SettingsSandbox.h"
#include "engines/orvalon/Orvalon.h"
#include "engines/pimlet/Pimlet.h"
#include "engines/pimlet/PimletParam.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace jrq;

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <typename T> void add(T v) { bytes(&v, sizeof v); }
    void text(const char* s) { bytes(s, std::strlen(s)); }
};

// Noise that swells past full scale, a loud sine, silence, and a few non-finite samples.
std::vector<float> signal(std::size_t frames, unsigned seed, float amplitude)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(frames);
        float x = noise(random) * amplitude * static_cast<float>(0.05 + 1.6 * t);
        if (i % 4096 > 3000)
            x = static_cast<float>(1.3 * std::sin(0.05 * static_cast<double>(i)));
        if (i % 8192 > 6000 && i % 8192 <= 7000)
            x *= 8.0f; // deep gain reduction
        if (i % 8192 > 7000)
            x = 0.0f;
        s[i] = x;
    }
    if (frames > 5000) {
        s[1234] = std::numeric_limits<float>::quiet_NaN();
        s[4321] = std::numeric_limits<float>::infinity();
    }
    return s;
}

struct Engine {
    std::string name;
    std::function<std::unique_ptr<CPresetSystemEffect>()> create;
    int32_t numPrograms;
    std::vector<int32_t> indices; // every index the engine takes values for
    std::function<void(CPresetSystemEffect&, Fnv&)> editorView;
    // Values that every third random set takes in the end: full drive with the gain
    // reduction meters, where the meters read their deepest.
    std::vector<std::pair<int32_t, float>> deepReduction;
};

template <typename Effect> void editorViewOf(CPresetSystemEffect& base, Fnv& h, int32_t slots)
{
    auto& e = static_cast<Effect&>(base);
    for (int32_t i = 0; i < slots; ++i) {
        char text[64] = {};
        e.getParameterDisplay(i, text);
        h.text(text);
        h.add(e.displayValue(i));
        h.add(e.getParameter(i));
    }
    h.add(e.latencySamples());
    h.add(e.latencyMs());
}

template <typename Effect> void metersOf(CPresetSystemEffect& base, Fnv& h)
{
    auto& e = static_cast<Effect&>(base);
    h.add(e.meterLeft());
    h.add(e.meterRight());
    h.add(e.takeOverLeft());
    h.add(e.takeOverRight());
}

template <typename Effect> void meteringOf(CPresetSystemEffect& base, bool on)
{
    static_cast<Effect&>(base).setMeteringActive(on);
}

struct Hashes {
    Fnv out, meters, view;
};

template <typename Effect>
void run(CPresetSystemEffect& effect, const Engine& engine, float rate, int block,
         bool doublePrecision, bool metering, std::mt19937& random, Hashes& h)
{
    effect.suspend();
    effect.setSampleRate(rate);
    effect.resume();
    meteringOf<Effect>(effect, metering);
    const std::size_t frames = 12000;
    const std::vector<float> left = signal(frames, 11, 0.9f);
    const std::vector<float> right = signal(frames, 23, 0.6f);
    std::vector<float> outL(frames), outR(frames);
    std::vector<double> dl(left.begin(), left.end()), dr(right.begin(), right.end());
    std::vector<double> doutL(frames), doutR(frames);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(block), frames - done);
        if (done < frames / 2 && done + n >= frames / 2) {
            // Part-way: a few parameters move, and the effect is suspended and resumed.
            for (int k = 0; k < 4; ++k)
                effect.setParameter(engine.indices[random() % engine.indices.size()],
                                    value(random));
            if (block % 2 == 1) {
                effect.suspend();
                effect.resume();
            }
        }
        if (doublePrecision) {
            double* in[2] = {dl.data() + done, dr.data() + done};
            double* out[2] = {doutL.data() + done, doutR.data() + done};
            effect.processDoubleReplacing(in, out, static_cast<int32_t>(n));
        } else {
            float* in[2] = {const_cast<float*>(left.data() + done),
                            const_cast<float*>(right.data() + done)};
            float* out[2] = {outL.data() + done, outR.data() + done};
            effect.processReplacing(in, out, static_cast<int32_t>(n));
        }
        metersOf<Effect>(effect, h.meters);
        done += n;
    }
    if (doublePrecision) {
        h.out.bytes(doutL.data(), frames * sizeof(double));
        h.out.bytes(doutR.data(), frames * sizeof(double));
    } else {
        h.out.bytes(outL.data(), frames * sizeof(float));
        h.out.bytes(outR.data(), frames * sizeof(float));
    }
    h.out.add(effect.getAeffect()->initialDelay);
    engine.editorView(effect, h.view);
}

struct Totals {
    uint64_t all = 0;
    uint64_t single = 0; // the single-precision configurations only

    static void fold(uint64_t& total, const Hashes& h)
    {
        total = (total ^ h.out.h ^ (h.meters.h << 1) ^ (h.view.h << 2)) * 1099511628211ull;
    }
};

template <typename Effect> void fingerprint(const Engine& engine, Totals& totals)
{
    const float rates[] = {8000.0f,  22050.0f, 44100.0f,  48000.0f,
                           88200.0f, 96000.0f, 192000.0f, 300000.0f};
    const int blocks[] = {1, 37, 64, 512, 2048};
    const int randomSets = 24;
    std::mt19937 random(20261212);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    int configuration = 0;
    for (int set = 0; set < engine.numPrograms + randomSets; ++set) {
        for (float rate : rates) {
            for (int block : blocks) {
                // Rates and block sizes in full for the first sets, a rotating pair of
                // them for the others, so that every set sees several of each.
                ++configuration;
                if (set >= 4 && (configuration % 5) != 0)
                    continue;
                jrq::testing::RecordingHost host;
                std::unique_ptr<CPresetSystemEffect> effect = engine.create();
                std::mt19937 setRandom(static_cast<unsigned>(set * 7919 + 1));
                if (set < engine.numPrograms) {
                    effect->setCurrentProgram(set);
                } else {
                    // A quarter of the values at each end of the range, where the
                    // switches and the extremes of the mappings sit.
                    for (int32_t index : engine.indices) {
                        const float u = value(setRandom);
                        effect->setParameter(
                            index, u < 0.25f ? 0.0f : (u > 0.75f ? 1.0f : value(setRandom)));
                    }
                    if (set % 3 == 0)
                        for (const auto& [index, v] : engine.deepReduction)
                            effect->setParameter(index, v);
                }
                const bool doublePrecision = (configuration % 3) == 0;
                const bool metering = (configuration % 7) != 0;
                Hashes h;
                run<Effect>(*effect, engine, rate, block, doublePrecision, metering, setRandom, h);
                std::printf("%s set=%d rate=%g block=%d double=%d meter=%d out=%016" PRIx64
                            " meters=%016" PRIx64 " view=%016" PRIx64 "\n",
                            engine.name.c_str(), set, static_cast<double>(rate), block,
                            doublePrecision, metering, h.out.h, h.meters.h, h.view.h);
                Totals::fold(totals.all, h);
                if (!doublePrecision)
                    Totals::fold(totals.single, h);
            }
        }
    }
}

std::vector<int32_t> orvalonIndices(const OrvalonVersion& v)
{
    std::vector<int32_t> indices;
    for (std::size_t p = 0; p < kOrvalonParamCount; ++p)
        indices.push_back(v.hostIndex[p]);
    return indices;
}

} // namespace

int main(int argc, char** argv)
{
    const char* expectedSingle = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--expect-single") == 0) {
        expectedSingle = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: engine_fingerprint [--expect-single TOTAL]\n");
        return 2;
    }
    jrq::testing::SettingsSandbox sandbox;
    Totals totals;
    for (const OrvalonVersion* v : {&kOrvalonVersion1, &kOrvalonVersion2}) {
        Engine engine{
            v == &kOrvalonVersion1 ? "orvalon1" : "orvalon2",
            [v] { return std::make_unique<Orvalon>(&jrq::testing::RecordingHost::callback, *v); },
            v->numPrograms,
            orvalonIndices(*v),
            [v](CPresetSystemEffect& e, Fnv& h) {
                editorViewOf<Orvalon>(e, h,
                                      v->hostIndex[slotOf(OrvalonParam::ChannelSelector)] + 2);
            },
            {{v->indexOf(OrvalonParam::Drive), 1.0f}, {v->indexOf(OrvalonParam::Meters), 0.5f}}};
        fingerprint<Orvalon>(engine, totals);
    }
    std::vector<int32_t> pimletIndices;
    for (int32_t i = 0; i < pimlet::kNumSlots; ++i)
        pimletIndices.push_back(i);
    Engine pimletEngine{
        "pimlet",
        [] { return std::make_unique<Pimlet>(&jrq::testing::RecordingHost::callback); },
        pimlet::kNumPrograms,
        pimletIndices,
        [](CPresetSystemEffect& e, Fnv& h) { editorViewOf<Pimlet>(e, h, pimlet::kNumSlots + 2); },
        {{pimlet::Drive, 1.0f}, {pimlet::Meters, 0.5f}}};
    fingerprint<Pimlet>(pimletEngine, totals);
    char single[17];
    std::snprintf(single, sizeof single, "%016" PRIx64, totals.single);
    std::printf("total=%016" PRIx64 " single=%s\n", totals.all, single);
    if (expectedSingle && std::strcmp(single, expectedSingle) != 0) {
        std::fprintf(stderr, "single-precision total %s, expected %s\n", single, expectedSingle);
        return 1;
    }
    return 0;
}
