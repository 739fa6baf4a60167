/*
 * Writes the three Turtle files of an LV2 bundle from one plug-in's identity, control ports,
 * presets and largest latency, all moved in at construction and only read afterwards.
 * writeManifest names the plug-in, its editor and each preset, and points them to the description
 * and preset files. writeDescription lists the four audio ports, a latency output and every
 * control port, then appends the editor's block through writeEditor. writePresets gives each
 * preset its port values. presetUri, literal and quoted format URIs, numbers and strings the same
 * way in all three files.
 */
#include "lv2/BundleWriter.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace jrq::lv2 {
namespace {

// Every file starts with this same block, so each parses on its own.
constexpr const char* kPrefixes = "@prefix doap: <http://usefulinc.com/ns/doap#> .\n"
                                  "@prefix foaf: <http://xmlns.com/foaf/0.1/> .\n"
                                  "@prefix lv2: <http://lv2plug.in/ns/lv2core#> .\n"
                                  "@prefix pprops: <http://lv2plug.in/ns/ext/port-props#> .\n"
                                  "@prefix pset: <http://lv2plug.in/ns/ext/presets#> .\n"
                                  "@prefix rdf: <http://www.w3.org/1999/02/22-rdf-syntax-ns#> .\n"
                                  "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n"
                                  "@prefix state: <http://lv2plug.in/ns/ext/state#> .\n"
                                  "@prefix ui: <http://lv2plug.in/ns/extensions/ui#> .\n"
                                  "@prefix units: <http://lv2plug.in/ns/extensions/units#> .\n"
                                  "@prefix urid: <http://lv2plug.in/ns/ext/urid#> .\n\n";

struct AudioPort {
    const char* direction;
    const char* symbol;
    const char* name;
};
// These take port indices 0 to 3 in this order; the latency output then gets index 4 from the
// running counter in writeDescription.
constexpr AudioPort kAudioPorts[] = {{"InputPort", "in_l", "Left In"},
                                     {"InputPort", "in_r", "Right In"},
                                     {"OutputPort", "out_l", "Left Out"},
                                     {"OutputPort", "out_r", "Right Out"}};

} // namespace

// largestLatency is written only as the latency port's lv2:maximum.
BundleWriter::BundleWriter(PluginIdentity id, std::vector<ControlPort> controls,
                           std::vector<PresetValues> programs, int32_t latency)
    : identity(std::move(id)), ports(std::move(controls)), presets(std::move(programs)),
      largestLatency(latency)
{
}

// Preset numbers are one-based and padded to two digits: program 0 gives ".../presets/01" and
// program 11 gives ".../presets/12". The manifest and the preset file both call this, so they name
// the same subjects.
std::string BundleWriter::presetUri(std::size_t program) const
{
    char number[16];
    std::snprintf(number, sizeof number, "%02zu", program + 1);
    return identity.uri + "/presets/" + number;
}

std::string BundleWriter::literal(double value)
{
    // Nine significant digits give back every single-precision value.
    char text[40];
    // Rounding to float first prints what a float port will hold: 0.1 becomes "0.100000001".
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(static_cast<float>(value)));
    std::string s = text;
    // Turtle reads a number without point or exponent as an integer.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

// Only the double quote and the backslash get a backslash before them, so a"b is written as
// "a\"b". Every other character passes through unchanged.
std::string BundleWriter::quoted(const std::string& text)
{
    std::string s = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            s += '\\';
        s += c;
    }
    return s + "\"";
}

void BundleWriter::writeManifest(std::ostream& out) const
{
    out << kPrefixes;
    out << "<" << identity.uri << ">\n    a lv2:Plugin ;\n    lv2:binary <" << identity.binary
        << "> ;\n    rdfs:seeAlso <" << identity.description << "> .\n";
    out << "\n<" << identity.uiUri << ">\n    a ui:X11UI ;\n    ui:binary <" << identity.binary
        << "> ;\n    rdfs:seeAlso <" << identity.description << "> .\n";
    for (std::size_t p = 0; p < presets.size(); ++p)
        out << "\n<" << presetUri(p) << ">\n    a pset:Preset ;\n    lv2:appliesTo <"
            << identity.uri << "> ;\n    rdfs:label " << quoted(presets[p].label)
            << " ;\n    rdfs:seeAlso <presets.ttl> .\n";
}

void BundleWriter::writeDescription(std::ostream& out) const
{
    out << kPrefixes;
    out << "<" << identity.uri << ">\n"
        << "    a lv2:Plugin, lv2:" << identity.pluginClass << ", doap:Project ;\n"
        << "    doap:name " << quoted(identity.name) << " ;\n"
        << "    doap:maintainer [\n"
        << "        foaf:name \"Quvox Audio\" ;\n"
        << "        foaf:homepage <https://www.quvox-audio.com>\n"
        << "    ] ;\n"
        << "    lv2:minorVersion " << identity.minorVersion << " ;\n"
        << "    lv2:microVersion " << identity.microVersion << " ;\n"
        << "    lv2:optionalFeature lv2:hardRTCapable, urid:map ;\n"
        << "    lv2:extensionData state:interface ;\n"
        << "    ui:ui <" << identity.uiUri << "> ;\n"
        << "    lv2:port";
    // Only the first audio port opens without a comma. The latency port and every control port
    // after it start with " , [", so the list stays one comma-separated object list.
    uint32_t index = 0;
    for (const AudioPort& audio : kAudioPorts) {
        out << (index ? " , [\n" : " [\n") << "        a lv2:AudioPort, lv2:" << audio.direction
            << " ;\n        lv2:index " << index << " ;\n        lv2:symbol \"" << audio.symbol
            << "\" ;\n        lv2:name \"" << audio.name << "\"\n    ]";
        ++index;
    }
    out << " , [\n"
        << "        a lv2:ControlPort, lv2:OutputPort ;\n"
        << "        lv2:index " << index << " ;\n"
        << "        lv2:symbol \"latency\" ;\n"
        << "        lv2:name \"Latency\" ;\n"
        << "        lv2:designation lv2:latency ;\n"
        << "        lv2:portProperty lv2:reportsLatency, lv2:integer ;\n"
        << "        lv2:minimum 0 ;\n"
        << "        lv2:maximum " << largestLatency << " ;\n"
        << "        units:unit units:frame\n    ]";
    // A port's index is kFirstControl plus its parameter, not its position in ports. Two ports
    // with the same parameter would therefore be written with the same index.
    for (const ControlPort& port : ports)
        writeControl(out, port, kFirstControl + static_cast<uint32_t>(port.parameter));
    // This ends the plug-in's statement before the editor's subject begins.
    out << " .\n";
    writeEditor(out);
}

// The editor reads the effect's meters and read-out directly, so it runs only beside the
// plug-in instance in the host's process; it embeds itself in the host's window, is idled by
// the host and keeps its size.
void BundleWriter::writeEditor(std::ostream& out) const
{
    out << "\n<" << identity.uiUri << ">\n"
        << "    a ui:X11UI ;\n"
        << "    lv2:requiredFeature ui:idleInterface, ui:parent,\n"
        << "        <http://lv2plug.in/ns/ext/instance-access> ;\n"
        << "    lv2:optionalFeature ui:resize, ui:touch, ui:noUserResize ;\n"
        << "    lv2:extensionData ui:idleInterface .\n";
}

void BundleWriter::writeControl(std::ostream& out, const ControlPort& port, uint32_t index) const
{
    out << " , [\n"
        << "        a lv2:ControlPort, lv2:InputPort ;\n"
        << "        lv2:index " << index << " ;\n"
        << "        lv2:symbol \"" << port.symbol << "\" ;\n"
        << "        lv2:name " << quoted(port.name) << " ;\n"
        << "        lv2:default " << literal(port.defaultValue) << " ;\n"
        << "        lv2:minimum " << literal(port.minimum()) << " ;\n"
        << "        lv2:maximum " << literal(port.maximum());
    // Each optional property starts with " ;\n". The closing bracket comes only after all of them,
    // so any mix of present properties stays well formed.
    if (!port.unit.empty())
        out << " ;\n        units:unit units:" << port.unit;
    if (port.rule.scale == PortScale::exponential)
        out << " ;\n        lv2:portProperty pprops:logarithmic";
    if (port.reserved)
        out << " ;\n        lv2:portProperty pprops:notOnGUI";
    if (!port.points.empty()) {
        // Each point becomes a label and value pair, and the points are separated by commas in the
        // order they are stored.
        out << " ;\n        lv2:portProperty lv2:enumeration ;\n        lv2:scalePoint";
        for (std::size_t k = 0; k < port.points.size(); ++k)
            out << (k ? " , [ " : " [ ") << "rdfs:label " << quoted(port.points[k].label)
                << " ; rdf:value " << literal(port.points[k].value) << " ]";
    }
    out << "\n    ]";
}

void BundleWriter::writePresets(std::ostream& out) const
{
    out << kPrefixes;
    for (std::size_t p = 0; p < presets.size(); ++p) {
        out << "<" << presetUri(p) << ">\n    a pset:Preset ;\n    lv2:appliesTo <" << identity.uri
            << "> ;\n    rdfs:label " << quoted(presets[p].label) << " ;\n    lv2:port";
        // Values are paired with ports by position. Each preset's values must follow the order of
        // ports and hold at least ports.size() entries.
        for (std::size_t i = 0; i < ports.size(); ++i)
            out << (i ? " , [ " : " [ ") << "lv2:symbol \"" << ports[i].symbol << "\" ; pset:value "
                << literal(presets[p].values[i]) << " ]";
        out << " .\n\n";
    }
}

} // namespace jrq::lv2
