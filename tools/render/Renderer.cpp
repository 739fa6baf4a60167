#include "Renderer.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace jrq::render {

namespace {

template <typename Sample> using Channels = std::vector<std::vector<Sample>>;

// What each plug-in input gets from the stereo file: left and right, their average for a
// mono plug-in, silence for inputs beyond two (side chains and the like).
template <typename Sample> Channels<Sample> pluginInputs(const StereoAudio& audio, int32_t count)
{
    const auto frames = static_cast<size_t>(audio.frames());
    Channels<Sample> inputs(static_cast<size_t>(count), std::vector<Sample>(frames));
    for (size_t i = 0; i < frames; ++i) {
        if (count == 1) {
            inputs[0][i] = static_cast<Sample>((audio.left[i] + audio.right[i]) / 2);
            continue;
        }
        if (count >= 2) {
            inputs[0][i] = static_cast<Sample>(audio.left[i]);
            inputs[1][i] = static_cast<Sample>(audio.right[i]);
        }
    }
    return inputs;
}

// The first two plug-in outputs; a mono plug-in's one output goes to both channels.
template <typename Sample> StereoAudio stereoOutput(const Channels<Sample>& outputs, int sampleRate)
{
    const std::vector<Sample>& left = outputs[0];
    const std::vector<Sample>& right = outputs[outputs.size() > 1 ? 1 : 0];
    StereoAudio audio;
    audio.sampleRate = sampleRate;
    audio.left.assign(left.begin(), left.end());
    audio.right.assign(right.begin(), right.end());
    return audio;
}

template <typename Sample> std::vector<Sample*> pointers(Channels<Sample>& channels)
{
    std::vector<Sample*> result;
    for (auto& channel : channels)
        result.push_back(channel.data());
    return result;
}

} // namespace

Renderer::Renderer(RenderOptions options) : options_(std::move(options)) {}

bool Renderer::run()
{
    if (!readInput() || !loadPlugin() || !process())
        return false;
    instance_.reset(); // suspended already; this closes it before the output is written
    return writeOutput();
}

bool Renderer::readInput()
{
    auto audio = SoundFile::readStereo(options_.input, error_);
    if (!audio)
        return false;
    input_ = std::move(*audio);
    return true;
}

// The host answers what a plug-in asking during construction should hear: the rate and
// block size it is going to get.
bool Renderer::loadPlugin()
{
    library_ = host::PluginLibrary::open(options_.plugin, error_);
    if (!library_)
        return false;
    host::HostAnswers answers;
    answers.sampleRate = input_.sampleRate;
    answers.blockSize = options_.blockSize;
    instance_ = host::PluginInstance::create(*library_, answers, error_);
    if (!instance_)
        return fail(options_.plugin + ": " + error_);
    if (instance_->effect()->numOutputs < 1)
        return fail(options_.plugin + " has no audio outputs");
    if (instance_->effect()->numInputs < 0)
        return fail(options_.plugin + " declares a negative number of inputs");
    summary_.pluginName = instance_->effectName();
    if (summary_.pluginName.empty())
        summary_.pluginName = instance_->productString();
    return true;
}

bool Renderer::process()
{
    instance_->prepare(static_cast<float>(input_.sampleRate), options_.blockSize,
                       options_.doublePrecision);
    summary_.sampleRate = input_.sampleRate;
    summary_.frames = input_.frames();
    summary_.blockSize = options_.blockSize;
    summary_.blocks = (input_.frames() + options_.blockSize - 1) / options_.blockSize;
    summary_.latencyAtResume = instance_->effect()->initialDelay;
    summary_.doublePrecision = options_.doublePrecision;
    const bool processed = options_.doublePrecision ? processAs<double>() : processAs<float>();
    summary_.latency = instance_->effect()->initialDelay;
    instance_->suspend();
    return processed;
}

template <typename Sample> bool Renderer::processAs()
{
    const vst2::AEffect* effect = instance_->effect();
    Channels<Sample> inputs = pluginInputs<Sample>(input_, effect->numInputs);
    Channels<Sample> outputs(static_cast<size_t>(effect->numOutputs),
                             std::vector<Sample>(input_.left.size()));
    const std::vector<Sample*> in = pointers(inputs);
    const std::vector<Sample*> out = pointers(outputs);
    const std::vector<const Sample*> constIn(in.begin(), in.end());
    bool processed = false;
    if constexpr (std::is_same_v<Sample, double>)
        processed = instance_->processDouble(constIn, out, input_.frames(), options_.blockSize);
    else
        processed = instance_->process(constIn, out, input_.frames(), options_.blockSize);
    if (!processed)
        return fail(options_.plugin + ": " + instance_->error());
    output_ = stereoOutput(outputs, input_.sampleRate);
    return true;
}

bool Renderer::writeOutput()
{
    return SoundFile::writeStereoFloatWav(options_.output, output_, error_);
}

bool Renderer::fail(std::string reason)
{
    error_ = std::move(reason);
    return false;
}

void Renderer::printSummary(std::ostream& out) const
{
    out << "plug-in:     " << summary_.pluginName << " (" << options_.plugin << ")\n"
        << "sample rate: " << summary_.sampleRate << " Hz\n"
        << "frames:      " << summary_.frames << "\n"
        << "blocks:      " << summary_.blocks << " of up to " << summary_.blockSize << " frames\n"
        << "precision:   " << (summary_.doublePrecision ? "double" : "single") << "\n"
        << "latency:     " << summary_.latency << " frames";
    if (summary_.latency != summary_.latencyAtResume)
        out << " (" << summary_.latencyAtResume << " when resumed, changed while processing)";
    out << "\n";
}

} // namespace jrq::render
