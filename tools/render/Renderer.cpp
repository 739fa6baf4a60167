#include "Renderer.h"

#include "CpuClock.h"
#include "Files.h"
#include "LoudnessMeter.h"
#ifdef JRQ_RENDER_HAS_PLOT
#include "LevelPlot.h"
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <type_traits>

namespace jrq::render {

namespace {

template <typename Sample> using Channels = std::vector<std::vector<Sample>>;

// Frames per call into the host library: whole blocks, about a quarter of a second at
// 48 kHz, so that progress moves smoothly and block boundaries stay where --block puts them.
int64_t segmentFrames(int32_t blockSize)
{
    return static_cast<int64_t>(blockSize) * std::max<int64_t>(1, 12288 / blockSize);
}

// A latency beyond a minute is not one a plug-in means; no more silence than that is added.
constexpr int kMaxLatencySeconds = 60;

// The reference render's level below the file: far below any threshold, well above the
// plug-ins' anti-denormal offsets and float resolution.
constexpr double kReferenceAttenuationDb = -50;

// What each plug-in input gets from the stereo file: left and right, their average for a
// mono plug-in, silence for inputs beyond two (side chains and the like).
template <typename Sample> Channels<Sample> pluginInputs(const StereoAudio& audio, int32_t count)
{
    const auto frames = static_cast<size_t>(audio.frames());
    Channels<Sample> inputs(static_cast<size_t>(count), std::vector<Sample>(frames));
    for (size_t i = 0; i < frames && count > 0; ++i) {
        if (count == 1) {
            inputs[0][i] = static_cast<Sample>((audio.left[i] + audio.right[i]) / 2);
        } else {
            inputs[0][i] = static_cast<Sample>(audio.left[i]);
            inputs[1][i] = static_cast<Sample>(audio.right[i]);
        }
    }
    return inputs;
}

template <typename Sample> std::vector<Sample*> pointers(Channels<Sample>& channels, int64_t offset)
{
    std::vector<Sample*> result;
    for (auto& channel : channels)
        result.push_back(channel.data() + offset);
    return result;
}

} // namespace

Renderer::Renderer(const RenderOptions& renderOptions, PluginFactory& pluginFactory,
                   RenderJob renderJob, std::atomic<int>& progressPermille)
    : options(renderOptions), factory(pluginFactory), job(std::move(renderJob)),
      progress(progressPermille)
{
    report.input = job.input;
    report.output = job.output;
    report.plot = job.plot;
}

FileReport Renderer::run()
{
    renderOnly();
    return report.ok ? write() : report;
}

FileReport Renderer::renderOnly()
{
    guarded(&Renderer::render);
    return report;
}

FileReport Renderer::write()
{
    guarded(&Renderer::writeFiles);
    return report;
}

void Renderer::guarded(bool (Renderer::*step)())
{
    try {
        report.ok = (this->*step)();
    } catch (const std::exception& e) {
        report.ok = fail(job.input + ": " + e.what());
    } catch (...) {
        report.ok = fail(job.input + ": the plug-in failed");
    }
    closePlugin();
    progress.store(1000, std::memory_order_relaxed);
}

bool Renderer::render()
{
    if (!readInput())
        return false;
    instance = createPlugin(true);
    if (!instance)
        return false;
    const bool processed = options.doublePrecision ? process<double>() : process<float>();
    closePlugin(); // before anything is written
    return processed && measure();
}

bool Renderer::readInput()
{
    std::string error;
    auto audio = SoundFile::readStereo(job.input, error);
    if (!audio)
        return fail(error);
    input = std::move(*audio);
    report.sampleRate = input.sampleRate;
    report.frames = input.frames();
    return true;
}

std::unique_ptr<RenderPlugin> Renderer::createPlugin(bool describe)
{
    const std::lock_guard lock(lifecycleMutex());
    std::string error;
    auto plugin = factory.create(input.sampleRate, options.blockSize, error);
    if (!plugin)
        return fail(options.plugin + ": " + error), nullptr;
    if (plugin->numOutputs() < 1 || plugin->numInputs() < 0)
        return fail(options.plugin + " has no audio outputs"), nullptr;
    if (options.doublePrecision && !plugin->canProcessDouble())
        return fail(options.plugin + " cannot process double precision"), nullptr;
    PluginSetupOptions setup = options.setup;
    setup.saveStateFile.clear(); // saved once, before any file is rendered
    if (job.adjust)
        setup.parameters.push_back(*job.adjust);
    std::vector<std::string> notes; // printed once, when the plug-in was first set up
    if (!plugin->setUp(setup, notes, error))
        return fail(error), nullptr;
    if (describe)
        describePlugin(*plugin);
    return plugin;
}

void Renderer::describePlugin(RenderPlugin& plugin)
{
    report.pluginName = plugin.name();
    report.pluginUri = plugin.uri();
    report.programName = plugin.programName();
    if (job.adjust)
        report.adjusted = plugin.parameter(job.adjust->parameter);
}

// The file through the plug-in as set up, then, for the gain reduction, the same file
// 50 dB quieter through a second instance set up the same way: so quiet that no dynamics
// stage acts on it, it shows the gain the plug-in applies when it reduces nothing, with the
// same tone shaping and drive.
template <typename Sample> bool Renderer::process()
{
    if (!renderPass<Sample>(*instance, input, true, options.compensate, output))
        return false;
    closePlugin();
    std::unique_ptr<RenderPlugin> quiet = createPlugin(false);
    if (!quiet)
        return false;
    StereoAudio probe = input;
    const double scale = std::pow(10.0, kReferenceAttenuationDb / 20);
    for (auto* channel : {&probe.left, &probe.right})
        for (double& sample : *channel)
            sample *= scale;
    const bool processed = renderPass<Sample>(*quiet, probe, false, true, reference);
    const std::lock_guard lock(lifecycleMutex());
    quiet.reset();
    for (auto* channel : {&reference.left, &reference.right})
        for (double& sample : *channel)
            sample /= scale;
    return processed;
}

template <typename Sample>
bool Renderer::renderPass(RenderPlugin& plugin, const StereoAudio& source, bool measured,
                          bool compensate, StereoAudio& result)
{
    plugin.prepare(source.sampleRate, options.blockSize, options.doublePrecision);
    Channels<Sample> inputs = pluginInputs<Sample>(source, plugin.numInputs());
    Channels<Sample> outputs(static_cast<size_t>(plugin.numOutputs()),
                             std::vector<Sample>(static_cast<size_t>(source.frames())));
    if (!processSegments(plugin, inputs, outputs, measured))
        return false;

    // Plug-ins may settle their latency only once processing runs: it is read afterwards.
    const int32_t latency = std::clamp(plugin.latency(), 0, kMaxLatencySeconds * source.sampleRate);
    if (measured) {
        report.latency = latency;
        report.compensated = compensate;
    }
    int64_t skip = 0;
    if (compensate && latency > 0) {
        // The latency's worth of silence flushes out the end that is still inside the
        // plug-in; the first latency frames of the output are dropped.
        Channels<Sample> silence(inputs.size(), std::vector<Sample>(static_cast<size_t>(latency)));
        Channels<Sample> tail(outputs.size(), std::vector<Sample>(static_cast<size_t>(latency)));
        if (!processSegments(plugin, silence, tail, measured))
            return false;
        for (size_t c = 0; c < outputs.size(); ++c)
            outputs[c].insert(outputs[c].end(), tail[c].begin(), tail[c].end());
        skip = latency;
    }
    plugin.suspend();

    // The first two plug-in outputs; a mono plug-in's one output goes to both channels.
    const auto& left = outputs[0];
    const auto& right = outputs[outputs.size() > 1 ? 1 : 0];
    result.sampleRate = source.sampleRate;
    result.left.assign(left.begin() + skip, left.begin() + skip + source.frames());
    result.right.assign(right.begin() + skip, right.begin() + skip + source.frames());
    return true;
}

// measured: timed, and counted for the progress.
template <typename Sample>
bool Renderer::processSegments(RenderPlugin& plugin, Channels<Sample>& inputs,
                               Channels<Sample>& outputs, bool measured)
{
    const auto frames = static_cast<int64_t>(outputs[0].size());
    const int64_t segment = segmentFrames(options.blockSize);
    // Timed as a whole: some systems count thread time in ticks of 10 ms or more.
    const double cpuStart = threadCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (int64_t done = 0; done < frames; done += segment) {
        const int64_t length = std::min(segment, frames - done);
        const std::vector<Sample*> in = pointers(inputs, done);
        const std::vector<Sample*> out = pointers(outputs, done);
        const std::vector<const Sample*> constIn(in.begin(), in.end());
        bool processed = false;
        if constexpr (std::is_same_v<Sample, double>)
            processed = plugin.processDouble(constIn, out, length, options.blockSize);
        else
            processed = plugin.process(constIn, out, length, options.blockSize);
        if (!processed)
            return fail(options.plugin + ": " + plugin.error());
        if (measured)
            progress.store(static_cast<int>((done + length) * 999 / frames),
                           std::memory_order_relaxed);
    }
    if (measured) {
        report.cpuSeconds += threadCpuSeconds() - cpuStart;
        report.wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    return true;
}

bool Renderer::measure()
{
    report.blockSize = options.blockSize;
    report.doublePrecision = options.doublePrecision;
    report.in = measureLevels(input, 0, input.frames());
    report.out = measureLevels(output, 0, output.frames());
    timeline.emplace(input, output, report.compensated ? 0 : report.latency, reference);
    report.largestGainReductionDb = timeline->largestGainReductionDb();
#ifdef JRQ_RENDER_HAS_LOUDNESS
    std::string error;
    report.inLoudness = LoudnessMeter::measure(input, error);
    if (report.inLoudness)
        report.outLoudness = LoudnessMeter::measure(output, error);
    if (!report.outLoudness)
        return fail(job.input + ": " + error);
#endif
    return true;
}

// The output first, then the plot: a plot never describes a file that was not written.
bool Renderer::writeFiles()
{
    std::string error;
    const bool written = writeAtomically(
        job.output,
        [this](const std::string& temp, std::string& reason) {
            return SoundFile::writeStereoFloatWav(temp, output, reason);
        },
        error);
    if (!written)
        return fail(error);
#ifdef JRQ_RENDER_HAS_PLOT
    if (!job.plot.empty()) {
        if (!LevelPlot::write(job.plot, *timeline, report, options.plotWidth, options.plotHeight,
                              error))
            return fail(error);
    }
#endif
    return true;
}

// Hosts create and close instances on one thread, and some plug-ins rely on it (shared
// tables filled by the first instance): batch workers take turns for both.
std::mutex& Renderer::lifecycleMutex()
{
    static std::mutex mutex;
    return mutex;
}

void Renderer::closePlugin()
{
    if (!instance)
        return;
    const std::lock_guard lock(lifecycleMutex());
    instance.reset();
}

bool Renderer::fail(std::string reason)
{
    report.error = std::move(reason);
    return false;
}

} // namespace jrq::render
