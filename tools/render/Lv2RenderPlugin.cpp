/*
 * Adapts an Lv2Instance to the renderer's RenderPlugin interface. setUp refuses the VST 2.4 file
 * options, loads a preset if one is named, then applies the parameter settings in order.
 * Parameters are found through controlInputs, whose order defines the indices that --list prints
 * and --param takes. process checks the buffers against the instance before handing them on, and
 * each failure is kept in error_ for error() to return.
 */
#include "Lv2RenderPlugin.h"

#include "Lv2Listing.h"
#include "PluginQueries.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace jrq::render {

namespace {

// A usable range needs both bounds finite and the maximum above the minimum; only then can a share
// of it be computed or searched.
bool hasRange(const lv2host::Lv2Port& port)
{
    return std::isfinite(port.minimum) && std::isfinite(port.maximum) &&
           port.maximum > port.minimum;
}

std::string rangeText(const lv2host::Lv2Port& port)
{
    return displayOf(port, port.minimum) + " to " + displayOf(port, port.maximum);
}

} // namespace

Lv2RenderPlugin::Lv2RenderPlugin(lv2host::Lv2World& world,
                                 std::unique_ptr<lv2host::Lv2Instance> instance)
    : world_(world), instance_(std::move(instance))
{
}

// Saved states, banks and preset files are a VST 2.4 plug-in's chunks and records; an LV2
// plug-in's presets come with its bundle.
bool Lv2RenderPlugin::setUp(const PluginSetupOptions& setup, std::vector<std::string>& notes,
                            std::string& error)
{
    // Setting any of these options is an error, not ignored; the first one set names the message.
    const std::pair<const char*, const std::string*> vstFiles[] = {
        {"--state", &setup.stateFile},
        {"--bank", &setup.bankFile},
        {"--preset", &setup.presetFile},
        {"--save-state", &setup.saveStateFile}};
    for (const auto& [option, value] : vstFiles)
        if (!value->empty()) {
            error = std::string(option) +
                    " takes a VST 2.4 plug-in's files; an LV2 plug-in loads its presets by "
                    "--program";
            return false;
        }
    // The preset comes first so that the parameter settings applied next override its values for
    // their ports.
    if (!setup.program.empty() && !loadPreset(setup.program, notes, error))
        return false;
    for (const ParameterSetting& setting : setup.parameters)
        if (!setParameter(setting, notes, error))
            return false;
    return true;
}

std::string Lv2RenderPlugin::name()
{
    LilvNode* name = lilv_plugin_get_name(instance_->plugin());
    // A plug-in with no name node is shown by its URI.
    const std::string text = name ? trimmed(lilv_node_as_string(name)) : uri();
    lilv_node_free(name);
    return text;
}

std::string Lv2RenderPlugin::uri()
{
    return lilv_node_as_uri(lilv_plugin_get_uri(instance_->plugin()));
}

std::vector<const lv2host::Lv2Port*> Lv2RenderPlugin::controlInputs() const
{
    std::vector<const lv2host::Lv2Port*> controls;
    for (const lv2host::Lv2Port& port : instance_->ports())
        if (port.isControlInput())
            controls.push_back(&port);
    return controls;
}

// A symbol is the port's name for machines and unique, so it is tried first; then what
// findNamed takes, an index or a name.
const lv2host::Lv2Port* Lv2RenderPlugin::findControl(const std::string& text,
                                                     std::string& error) const
{
    const std::vector<const lv2host::Lv2Port*> controls = controlInputs();
    // Symbols are compared exactly, case included; only when none matches does the
    // case-insensitive name or index lookup run.
    for (const lv2host::Lv2Port* port : controls)
        if (port->symbol == text)
            return port;
    std::vector<std::string> names;
    for (const lv2host::Lv2Port* port : controls)
        names.push_back(port->name);
    // An index here counts control inputs only: "2" is the third control input, whatever other
    // ports lie between.
    const auto index = findNamed(text, names, "parameter", error);
    // When findNamed returns nothing it has already written the reason into error.
    return index ? controls[static_cast<size_t>(*index)] : nullptr;
}

std::optional<AdjustedParameter> Lv2RenderPlugin::parameter(const std::string& text)
{
    // The lookup's error text is dropped: for an unknown parameter the caller just gets nothing.
    std::string error;
    const lv2host::Lv2Port* port = findControl(text, error);
    if (!port)
        return std::nullopt;
    const float value = *instance_->control(port->index);
    // The value as a share of the range: with a range of -20 to 0 and a value of -5 the share is
    // 0.75; a port without a usable range reports 0.
    const float share =
        hasRange(*port) ? (value - port->minimum) / (port->maximum - port->minimum) : 0.0f;
    return AdjustedParameter{port->name, share, displayOf(*port, value)};
}

bool Lv2RenderPlugin::loadPreset(const std::string& text, std::vector<std::string>& notes,
                                 std::string& error)
{
    const std::vector<lv2host::Lv2Preset> presets = world_.presets(instance_->plugin());
    std::vector<std::string> labels;
    for (const lv2host::Lv2Preset& preset : presets)
        labels.push_back(preset.label);
    const auto index = findNamed(text, labels, "preset", error);
    if (!index)
        return false;
    const lv2host::Lv2Preset& preset = presets[static_cast<size_t>(*index)];
    // The preset's URI becomes a node for lilv to load its state from the world; the node is freed
    // as soon as the state has been made.
    LilvNode* node = world_.uri(preset.uri.c_str());
    LilvState* state = lilv_state_new_from_world(world_.world(), world_.map(), node);
    lilv_node_free(node);
    if (!state) {
        error = "the preset " + preset.uri + " cannot be read";
        return false;
    }
    // The state is applied to the instance, then freed; the trimmed label is kept for programName.
    instance_->restore(state);
    lilv_state_free(state);
    presetLabel_ = trimmed(preset.label);
    notes.push_back("preset " + std::to_string(*index) + ": " + presetLabel_);
    return true;
}

// A value in the port's unit; for the loudness search, a share of the port's range, whole
// for a port that takes only whole values.
bool Lv2RenderPlugin::setParameter(const ParameterSetting& setting, std::vector<std::string>& notes,
                                   std::string& error)
{
    const lv2host::Lv2Port* port = findControl(setting.parameter, error);
    if (!port)
        return false;
    const std::vector<const lv2host::Lv2Port*> controls = controlInputs();
    // The port's position among the control inputs, the number --list prints, used in the notes
    // and error messages.
    const auto number = std::find(controls.begin(), controls.end(), port) - controls.begin();
    const std::string named =
        "parameter " + std::to_string(number) + " " + port->symbol + " (" + port->name + ")";
    const std::optional<double> typed = numberOf(setting.value);
    float value = 0;
    if (setting.normalised) {
        // A share outside 0 to 1, text that is no number, or a port without a usable range fails.
        if (!hasRange(*port) || !typed || *typed < 0 || *typed > 1) {
            error = named + " has no range to search, or '" + setting.value +
                    "' is not a share of it from 0 to 1";
            return false;
        }
        // A range of 0 to 10 and a share of 0.35 give 3.5, which an integer port rounds to 4.
        value = static_cast<float>(port->minimum + *typed * (port->maximum - port->minimum));
        if (port->integer)
            value = std::round(value);
    } else {
        // Each bound is checked only when finite, so a port with an infinite bound takes any
        // finite number on that side; numberOf already refuses non-finite text.
        const bool inRange = typed && !(std::isfinite(port->minimum) && *typed < port->minimum) &&
                             !(std::isfinite(port->maximum) && *typed > port->maximum);
        if (!inRange) {
            error = "the value of " + named + " must be a number" +
                    (hasRange(*port) ? " from " + rangeText(*port) : std::string()) +
                    ", in the port's unit, not '" + setting.value + "'";
            return false;
        }
        value = static_cast<float>(*typed);
    }
    *instance_->control(port->index) = value;
    notes.push_back(named + " = " + displayOf(*port, value));
    return true;
}

// The rate is the one the instance was made for: the renderer makes one per file.
void Lv2RenderPlugin::prepare(double, int32_t, bool)
{
    // Only activation is left to do here; the arguments are not needed.
    instance_->activate();
}

bool Lv2RenderPlugin::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                              int64_t frames, int32_t blockSize)
{
    // Cleared first, so error() describes only the latest call.
    error_.clear();
    // The caller must pass exactly as many buffers as the instance has audio ports in each
    // direction.
    if (inputs.size() != instance_->audioInputs() || outputs.size() != instance_->audioOutputs())
        return fail("the plug-in has " + std::to_string(instance_->audioInputs()) +
                    " audio inputs and " + std::to_string(instance_->audioOutputs()) +
                    " audio outputs, not " + std::to_string(inputs.size()) + " and " +
                    std::to_string(outputs.size()));
    // A block may not exceed the maximum the instance was made with.
    if (frames < 0 || blockSize <= 0 || static_cast<uint32_t>(blockSize) > instance_->maxBlock())
        return fail("the frame count must not be negative and the block size must be from 1 to " +
                    std::to_string(instance_->maxBlock()));
    const auto null = [](const auto* channel) { return channel == nullptr; };
    // Null buffers are refused only when there are frames to process; a call with zero frames may
    // pass them.
    if (frames > 0 && (std::any_of(inputs.begin(), inputs.end(), null) ||
                       std::any_of(outputs.begin(), outputs.end(), null)))
        return fail("a channel buffer is null");
    instance_->process(inputs, outputs, frames, static_cast<uint32_t>(blockSize));
    return true;
}

bool Lv2RenderPlugin::processDouble(std::span<const double* const>, std::span<double* const>,
                                    int64_t, int32_t)
{
    // Always fails, in line with canProcessDouble returning false.
    return fail("LV2 plug-ins process single precision only");
}

int32_t Lv2RenderPlugin::latency()
{
    // The latency port holds a float: NaN, infinite, zero or negative report 0, others are capped
    // at 1e9 and rounded, so 63.6 frames report 64.
    const float frames = instance_->latency();
    return std::isfinite(frames) && frames > 0
               ? static_cast<int32_t>(std::lround(std::min(frames, 1e9f)))
               : 0;
}

// The latency port holds the plug-in's latency only after a run: one block of silence
// first.
void Lv2RenderPlugin::list(double sampleRate, std::ostream& out)
{
    // The run passes no audio buffers; only the control ports matter to the listing.
    instance_->activate();
    instance_->process({}, {}, instance_->maxBlock(), instance_->maxBlock());
    Lv2Listing(world_, *instance_).print(sampleRate, latency(), out);
}

bool Lv2RenderPlugin::fail(std::string reason)
{
    // Returns false so that callers can write return fail(...) in one step.
    error_ = std::move(reason);
    return false;
}

} // namespace jrq::render
