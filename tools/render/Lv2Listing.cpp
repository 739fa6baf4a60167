/*
 * Prints --list for an LV2 plug-in from the instance's ports and the world's presets. print writes
 * the identity rows first, then the control inputs, then the control outputs, then the presets.
 * Values are read from the instance's control buffers, so they show whatever the last run or
 * setting left there. The latency is passed in by the caller, who takes it after a run.
 */
#include "Lv2Listing.h"

#include <iomanip>
#include <string>

namespace jrq::render {

namespace {

// Pads the label to 12 columns so that all the values line up in one column.
void row(std::ostream& out, const char* label, const std::string& value)
{
    out << std::left << std::setw(12) << label << value << "\n";
}

// Takes the node and frees it.
std::string textOf(LilvNode* node)
{
    // A null node prints as an empty value.
    const std::string text = node ? lilv_node_as_string(node) : "";
    lilv_node_free(node);
    return text;
}

// Joins the feature URIs with single spaces and frees the collection; "none" when the plug-in
// requires no feature.
std::string featureList(LilvNodes* features)
{
    std::string text;
    LILV_FOREACH (nodes, i, features) {
        if (!text.empty())
            text += ' ';
        text += lilv_node_as_uri(lilv_nodes_get(features, i));
    }
    lilv_nodes_free(features);
    return text.empty() ? "none" : text;
}

} // namespace

void Lv2Listing::print(double sampleRate, int32_t latency, std::ostream& out)
{
    printIdentity(sampleRate, latency, out);
    printControls(true, out);
    printControls(false, out);
    printPresets(out);
}

void Lv2Listing::printIdentity(double sampleRate, int32_t latency, std::ostream& out)
{
    const LilvPlugin* plugin = instance_.plugin();
    // The name and author nodes go through textOf, which frees them; the URI, class label and
    // bundle nodes are read in place and never freed here.
    row(out, "name:", textOf(lilv_plugin_get_name(plugin)));
    row(out, "URI:", lilv_node_as_uri(lilv_plugin_get_uri(plugin)));
    row(out, "author:", textOf(lilv_plugin_get_author_name(plugin)));
    row(out,
        "class:", lilv_node_as_string(lilv_plugin_class_get_label(lilv_plugin_get_class(plugin))));
    row(out, "bundle:", lilv_node_as_uri(lilv_plugin_get_bundle_uri(plugin)));
    row(out, "audio:",
        std::to_string(instance_.audioInputs()) + " in, " +
            std::to_string(instance_.audioOutputs()) + " out");
    // The rate is shown truncated to whole hertz: 44100.5 prints as 44100.
    row(out, "latency:",
        std::to_string(latency) + " frames at " + std::to_string(static_cast<int>(sampleRate)) +
            " Hz");
    row(out, "requires:", featureList(lilv_plugin_get_required_features(plugin)));
}

// Inputs: index among the control inputs (what --param takes), symbol, name, value, range.
// Outputs: symbol, name and the value of the last run.
void Lv2Listing::printControls(bool inputs, std::ostream& out)
{
    // Counts first so the heading can show the number before the rows; each bool adds 1 for a
    // control port of the asked direction.
    int count = 0;
    for (const lv2host::Lv2Port& port : instance_.ports())
        count += port.kind == lv2host::Lv2Port::Kind::control && port.input == inputs;
    out << "\n"
        << (inputs ? "parameters" : "control outputs") << " (" << count << "): "
        << (inputs ? "index, symbol, name, value, range in the port's unit\n"
                   : "symbol, name, value\n");
    // Only inputs advance the index, so it counts control inputs in port order, the number --param
    // accepts; output rows leave the index column blank.
    int index = 0;
    for (const lv2host::Lv2Port& port : instance_.ports()) {
        if (port.kind != lv2host::Lv2Port::Kind::control || port.input != inputs)
            continue;
        // The current value in the instance's control buffer, in the port's own unit.
        const float value = *instance_.control(port.index);
        out << std::right << std::setw(5) << (inputs ? std::to_string(index++) : "") << "  "
            << std::left << std::setw(14) << port.symbol << " " << std::setw(22) << port.name << " "
            << std::setw(14) << displayOf(port, value);
        if (inputs)
            out << " " << displayOf(port, port.minimum) << " to " << displayOf(port, port.maximum);
        out << "\n";
    }
}

void Lv2Listing::printPresets(std::ostream& out)
{
    // The index printed is the preset's position in the list world_.presets returns, the same list
    // loadPreset searches when --program gives an index.
    const std::vector<lv2host::Lv2Preset> presets = world_.presets(instance_.plugin());
    out << "\npresets (" << presets.size() << "): index, label\n";
    for (size_t i = 0; i < presets.size(); ++i)
        out << std::right << std::setw(5) << i << "  " << presets[i].label << "\n";
}

} // namespace jrq::render
