/*
 * Hosts one LV2 plug-in through lilv. create first checks that every required feature and option
 * is among those this host gives. It then instantiates the plug-in with the world's features plus
 * options and bounded block length, and connects a buffer to every port. The options list holds
 * pointers to the instance's own value members. run activates on first use and resets the atom
 * sequences before each lilv_instance_run. process slices longer buffers into blocks of at most
 * maxBlock_ frames and copies audio through the port buffers. restore writes saved control values
 * through setPortValue.
 */
#include "lv2host/Lv2Instance.h"

#include <lv2/buf-size/buf-size.h>
#include <lv2/core/lv2.h>
#include <lv2/parameters/parameters.h>
#include <lv2/urid/urid.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace jrq::lv2host {

namespace {

// Room for the events a plug-in writes to an output sequence in one run; hosts commonly
// give 4 to 64 kB.
constexpr size_t kAtomBytes = 16384;

// What this host gives. hardRTCapable is a promise of the plug-in, with nothing to give.
constexpr const char* kProvidedFeatures[] = {LV2_URID__map, LV2_URID__unmap, LV2_OPTIONS__options,
                                             LV2_BUF_SIZE__boundedBlockLength,
                                             LV2_CORE__hardRTCapable};
// The options the constructor sets; a plug-in requiring any other option is rejected by
// checkRequirements.
constexpr const char* kProvidedOptions[] = {
    LV2_BUF_SIZE__minBlockLength, LV2_BUF_SIZE__maxBlockLength, LV2_BUF_SIZE__nominalBlockLength,
    LV2_PARAMETERS__sampleRate};

// Exact string comparison of URIs; a URI matching no entry counts as not provided.
template <size_t N> bool provided(const char* const (&list)[N], const char* uri)
{
    return std::any_of(std::begin(list), std::end(list),
                       [uri](const char* given) { return std::strcmp(given, uri) == 0; });
}

// A value of a saved state as the float a control port holds; NaN for other types.
float floatOf(Lv2World& world, const void* value, uint32_t size, uint32_t type)
{
    // Each type is accepted only with its exact size, so an atom:Int of 8 bytes gives NaN rather
    // than a misread value.
    if (type == world.urid(LV2_ATOM__Float) && size == sizeof(float))
        return *static_cast<const float*>(value);
    if (type == world.urid(LV2_ATOM__Double) && size == sizeof(double))
        return static_cast<float>(*static_cast<const double*>(value));
    // An atom:Bool true, stored as int32 1, becomes 1.0f.
    if ((type == world.urid(LV2_ATOM__Int) || type == world.urid(LV2_ATOM__Bool)) &&
        size == sizeof(int32_t))
        return static_cast<float>(*static_cast<const int32_t*>(value));
    // Large Long values lose precision in the float conversion.
    if (type == world.urid(LV2_ATOM__Long) && size == sizeof(int64_t))
        return static_cast<float>(*static_cast<const int64_t*>(value));
    return NAN;
}

} // namespace

std::unique_ptr<Lv2Instance> Lv2Instance::create(Lv2World& world, const LilvPlugin* plugin,
                                                 double sampleRate, uint32_t maxBlock,
                                                 std::string& error)
{
    if (plugin == nullptr) {
        error = "no plug-in";
        return nullptr;
    }
    std::unique_ptr<Lv2Instance> made(new Lv2Instance(world, plugin, sampleRate, maxBlock));
    // Checked before instantiation, so a plug-in needing something this host lacks is never
    // instantiated. made is then destroyed with instance_ still null, and its destructor returns
    // early.
    if (!made->checkRequirements(error))
        return nullptr;
    made->instance_ = lilv_plugin_instantiate(plugin, sampleRate, made->features());
    if (made->instance_ == nullptr) {
        // The rate in the message is truncated: 44100.5 reads as 44100 Hz.
        error = std::string(lilv_node_as_uri(lilv_plugin_get_uri(plugin))) +
                " refused to instantiate at " + std::to_string(static_cast<int>(sampleRate)) +
                " Hz";
        return nullptr;
    }
    // Ports are connected only once instance_ exists, since lilv_instance_connect_port is given
    // the instance.
    made->connectPorts();
    return made;
}

// A maxBlock of 0 becomes 1, so every signal buffer holds at least one frame. latencyPort_ starts
// at ports_.size(), meaning no latency port.
Lv2Instance::Lv2Instance(Lv2World& world, const LilvPlugin* plugin, double sampleRate,
                         uint32_t maxBlock)
    : world_(world), plugin_(plugin), ports_(describePorts(world, plugin)), sampleRate_(sampleRate),
      maxBlock_(std::max(maxBlock, 1u)), maxBlockValue_(static_cast<int32_t>(maxBlock_)),
      sampleRateValue_(static_cast<float>(sampleRate)), controls_(ports_.size(), 0.0f),
      signals_(ports_.size()), atoms_(ports_.size()), sequenceType_(world.urid(LV2_ATOM__Sequence)),
      chunkType_(world.urid(LV2_ATOM__Chunk)), latencyPort_(static_cast<uint32_t>(ports_.size()))
{
    const auto makeOption = [&world](const char* key, const char* type, const void* value) {
        LV2_Options_Option option{};
        option.context = LV2_OPTIONS_INSTANCE;
        option.key = world.urid(key);
        // Both the int32 block lengths and the float sample rate are four bytes.
        option.size = sizeof(int32_t); // an atom:Int and an atom:Float alike
        option.type = world.urid(type);
        option.value = value;
        return option;
    };
    // The last option, all zeros, ends the list.
    options_ = {makeOption(LV2_BUF_SIZE__minBlockLength, LV2_ATOM__Int, &minBlockValue_),
                makeOption(LV2_BUF_SIZE__maxBlockLength, LV2_ATOM__Int, &maxBlockValue_),
                makeOption(LV2_BUF_SIZE__nominalBlockLength, LV2_ATOM__Int, &maxBlockValue_),
                makeOption(LV2_PARAMETERS__sampleRate, LV2_ATOM__Float, &sampleRateValue_),
                LV2_Options_Option{}};
    // The options feature points into options_, and features_ below holds its address, so options_
    // must not be reallocated afterwards.
    optionsFeature_.data = options_.data();
    // World features are copied up to their null terminator; options, bounded block length and a
    // new null terminator are appended.
    for (const LV2_Feature* const* feature = world.features(); *feature; ++feature)
        features_.push_back(*feature);
    features_.insert(features_.end(), {&optionsFeature_, &boundedBlockFeature_, nullptr});
}

Lv2Instance::~Lv2Instance()
{
    // A failed create leaves instance_ null, with nothing activated or instantiated to undo.
    if (instance_ == nullptr)
        return;
    // Deactivated before lilv_instance_free, so an active instance is never freed mid-run.
    deactivate();
    lilv_instance_free(instance_);
}

bool Lv2Instance::checkRequirements(std::string& error) const
{
    const std::string uri = lilv_node_as_uri(lilv_plugin_get_uri(plugin_));
    LilvNodes* features = lilv_plugin_get_required_features(plugin_);
    std::string missing;
    LILV_FOREACH (nodes, i, features) {
        const char* feature = lilv_node_as_uri(lilv_nodes_get(features, i));
        // Only the first missing feature is kept for the message; the loop still walks the rest.
        if (!provided(kProvidedFeatures, feature) && missing.empty())
            missing = "the feature " + std::string(feature);
    }
    lilv_nodes_free(features);
    // Required options come from lv2:requiredOption statements whose subject is the plug-in's URI;
    // the same first-missing rule applies.
    LilvNodes* options = lilv_world_find_nodes(world_.world(), lilv_plugin_get_uri(plugin_),
                                               world_.term(LV2_OPTIONS__requiredOption), nullptr);
    LILV_FOREACH (nodes, i, options) {
        const char* option = lilv_node_as_uri(lilv_nodes_get(options, i));
        if (!provided(kProvidedOptions, option) && missing.empty())
            missing = "the option " + std::string(option);
    }
    lilv_nodes_free(options);
    if (missing.empty())
        return true;
    // A missing feature is named before any missing option, because option checks only fill an
    // empty missing.
    error = uri + " needs " + missing + ", which this host does not provide";
    return false;
}

// Every port gets a buffer, whether or not the host uses it: a plug-in may write to any
// port it has, and only lv2:connectionOptional ports may be left unconnected.
void Lv2Instance::connectPorts()
{
    for (const Lv2Port& port : ports_) {
        void* buffer = nullptr;
        switch (port.kind) {
        case Lv2Port::Kind::control:
            // A NaN or infinite default falls back to the minimum, then to 0; a port with no
            // default and a minimum of -60 starts at -60.
            controls_[port.index] = std::isfinite(port.defaultValue) ? port.defaultValue
                                    : std::isfinite(port.minimum)    ? port.minimum
                                                                     : 0.0f;
            buffer = &controls_[port.index];
            // If more than one port reports latency, the last one in ports_ wins.
            if (port.reportsLatency)
                latencyPort_ = port.index;
            break;
        case Lv2Port::Kind::atom: {
            auto& words = atoms_[port.index];
            // 16384 bytes as 2048 uint64_t words, which keeps the sequence 8-byte aligned.
            words.assign(kAtomBytes / sizeof(uint64_t), 0);
            auto* sequence = reinterpret_cast<LV2_Atom_Sequence*>(words.data());
            (port.input ? atomIn_ : atomOut_).push_back(sequence);
            buffer = sequence;
            break;
        }
        default:
            // Every other kind gets maxBlock_ floats; only audio ports are listed for process, so
            // the others get a buffer that no caller fills.
            signals_[port.index].assign(maxBlock_, 0.0f);
            buffer = signals_[port.index].data();
            if (port.kind == Lv2Port::Kind::audio)
                (port.input ? audioIn_ : audioOut_).push_back(signals_[port.index].data());
            break;
        }
        lilv_instance_connect_port(instance_, port.index, buffer);
    }
    // Sequences hold valid contents before the first run.
    emptyAtomSequences();
}

const Lv2Port* Lv2Instance::port(const std::string& symbol) const
{
    const auto found = std::find_if(ports_.begin(), ports_.end(),
                                    [&symbol](const Lv2Port& p) { return p.symbol == symbol; });
    // Linear search; null for an unknown symbol.
    return found != ports_.end() ? &*found : nullptr;
}

float* Lv2Instance::control(uint32_t index)
{
    // An out-of-range or non-control index gives null.
    return index < ports_.size() && ports_[index].kind == Lv2Port::Kind::control ? &controls_[index]
                                                                                 : nullptr;
}

float Lv2Instance::latency() const
{
    // 0 when no port reports latency; otherwise whatever was last written to that port.
    return latencyPort_ < ports_.size() ? controls_[latencyPort_] : 0.0f;
}

void Lv2Instance::activate()
{
    // Deactivating first makes a repeated activate a restart instead of two activations in a row.
    deactivate();
    lilv_instance_activate(instance_);
    active_ = true;
}

void Lv2Instance::deactivate()
{
    if (active_)
        lilv_instance_deactivate(instance_);
    active_ = false;
}

// An input sequence holds no events; an output one is an empty chunk of the whole room,
// into which the plug-in writes its sequence.
void Lv2Instance::emptyAtomSequences()
{
    for (LV2_Atom_Sequence* sequence : atomIn_) {
        // A size of the body header alone means a sequence of zero events; unit 0 gives event
        // times in frames.
        sequence->atom.size = sizeof(LV2_Atom_Sequence_Body);
        sequence->atom.type = sequenceType_;
        sequence->body.unit = 0;
        sequence->body.pad = 0;
    }
    for (LV2_Atom_Sequence* sequence : atomOut_) {
        // 16384 - 8 = 16376 bytes of room, given to the plug-in as a chunk that it overwrites with
        // its output sequence.
        sequence->atom.size = kAtomBytes - sizeof(LV2_Atom);
        sequence->atom.type = chunkType_;
    }
}

void Lv2Instance::run(uint32_t frames)
{
    // Activates on first use, so callers need not call activate before run.
    if (!active_)
        activate();
    // Reset on each run, so input events are never repeated and output room is restored after the
    // plug-in has shrunk it.
    emptyAtomSequences();
    // More frames than maxBlock_ are cut to maxBlock_, as the port buffers hold no more.
    lilv_instance_run(instance_, std::min(frames, maxBlock_));
}

void Lv2Instance::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                          int64_t frames, uint32_t block)
{
    // A block of 0 becomes 1, and one over maxBlock_ becomes maxBlock_. With maxBlock_ 512, block
    // 1024 and 1300 frames, the runs are 512, 512 and 276.
    block = std::clamp(block, 1u, maxBlock_);
    for (int64_t done = 0; done < frames; done += block) {
        const auto length = static_cast<uint32_t>(std::min<int64_t>(block, frames - done));
        for (size_t c = 0; c < audioIn_.size(); ++c) {
            // Plug-in inputs without a caller buffer are fed silence; extra caller inputs are
            // ignored.
            if (c < inputs.size())
                std::copy_n(inputs[c] + done, length, audioIn_[c]);
            else
                std::fill_n(audioIn_[c], length, 0.0f);
        }
        run(length);
        // Caller outputs beyond the plug-in's audio outputs are left untouched, as are plug-in
        // outputs with no caller buffer.
        for (size_t c = 0; c < audioOut_.size() && c < outputs.size(); ++c)
            std::copy_n(audioOut_[c], length, outputs[c] + done);
    }
}

void Lv2Instance::restore(const LilvState* state)
{
    // this is passed as the user data setPortValue receives, with the instance's own feature list.
    lilv_state_restore(state, instance_, &setPortValue, this, 0, features());
}

// Values for ports the plug-in does not have, or that are not control inputs, are left
// out: a state saved by another version of the plug-in may hold them. Called from lilv,
// which is C: nothing may throw back into it.
void Lv2Instance::setPortValue(const char* symbol, void* self, const void* value, uint32_t size,
                               uint32_t type) noexcept
{
    try {
        auto* instance = static_cast<Lv2Instance*>(self);
        // A null symbol is treated like an unknown port.
        const Lv2Port* port = symbol ? instance->port(symbol) : nullptr;
        if (port == nullptr || !port->isControlInput() || value == nullptr)
            return;
        // Unconvertible types give NaN and are skipped, leaving the port's current value.
        const float number = floatOf(instance->world_, value, size, type);
        if (!std::isnan(number))
            instance->controls_[port->index] = number;
    } catch (...) {
        // The value is left out, as one of a type the port cannot take.
    }
}

} // namespace jrq::lv2host
