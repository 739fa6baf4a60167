/*
 * Builds the host's picture of an LV2 plug-in's ports from lilv's data, and turns a control value
 * into the text a host shows. describePorts reads every port's range in one call, then fills one
 * Lv2Port per index, with kindOf, unitOf and scalePointsOf each answering one question about the
 * port. displayOf needs only the Lv2Port it is given.
 */
#include "lv2host/Lv2Port.h"

#include <lv2/atom/atom.h>
#include <lv2/core/lv2.h>
#include <lv2/units/units.h>

#include <cmath>
#include <cstdio>

namespace jrq::lv2host {

namespace {

// The first class that matches wins, in this order, so a port typed both audio and CV counts as
// audio, and a port of none of these classes is other.
Lv2Port::Kind kindOf(Lv2World& world, const LilvPlugin* plugin, const LilvPort* port)
{
    if (lilv_port_is_a(plugin, port, world.term(LV2_CORE__AudioPort)))
        return Lv2Port::Kind::audio;
    if (lilv_port_is_a(plugin, port, world.term(LV2_CORE__ControlPort)))
        return Lv2Port::Kind::control;
    if (lilv_port_is_a(plugin, port, world.term(LV2_CORE__CVPort)))
        return Lv2Port::Kind::cv;
    if (lilv_port_is_a(plugin, port, world.term(LV2_ATOM__AtomPort)))
        return Lv2Port::Kind::atom;
    return Lv2Port::Kind::other;
}

// The unit's own symbol where the units vocabulary is loaded ("dB", "ms"), else the end of
// its URI, which names it as well ("db", "ms").
std::string unitOf(Lv2World& world, const LilvPlugin* plugin, const LilvPort* port)
{
    // Only the first unit is used when a port names several.
    LilvNodes* units = lilv_port_get_value(plugin, port, world.term(LV2_UNITS__unit));
    std::string text;
    if (units && lilv_nodes_size(units) > 0) {
        const LilvNode* unit = lilv_nodes_get_first(units);
        LilvNode* symbol =
            lilv_world_get(world.world(), unit, world.term(LV2_UNITS__symbol), nullptr);
        if (symbol) {
            text = lilv_node_as_string(symbol);
        } else if (lilv_node_is_uri(unit)) {
            const std::string uri = lilv_node_as_uri(unit);
            // find_last_of gives npos when the URI has neither '#' nor '/', and npos + 1 wraps to
            // 0, so the whole URI is kept; for a URI ending in units#db it keeps db.
            text = uri.substr(uri.find_last_of("#/") + 1);
        }
        lilv_node_free(symbol);
    }
    lilv_nodes_free(units);
    return text;
}

std::vector<Lv2Port::ScalePoint> scalePointsOf(const LilvPlugin* plugin, const LilvPort* port)
{
    std::vector<Lv2Port::ScalePoint> points;
    LilvScalePoints* all = lilv_port_get_scale_points(plugin, port);
    LILV_FOREACH (scale_points, i, all) {
        const LilvScalePoint* point = lilv_scale_points_get(all, i);
        const LilvNode* value = lilv_scale_point_get_value(point);
        // Points whose value is not a number are left out, so each kept point has a float for
        // displayOf to compare.
        if (lilv_node_is_float(value) || lilv_node_is_int(value))
            points.push_back({lilv_node_as_float(value),
                              lilv_node_as_string(lilv_scale_point_get_label(point))});
    }
    lilv_scale_points_free(all);
    return points;
}

} // namespace

std::string displayOf(const Lv2Port& port, float value)
{
    // The comparison is exact: a value shows as a label only when it equals a point's value, so 1
    // matches a point at 1 but 0.999 does not.
    for (const Lv2Port::ScalePoint& point : port.scalePoints)
        if (point.value == value)
            return point.label;
    char number[32];
    // %g keeps six significant digits and drops trailing zeros, so -3 prints as -3 and 0.1234567
    // as 0.123457.
    std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
    return port.unit.empty() ? number : number + (" " + port.unit);
}

std::vector<Lv2Port> describePorts(Lv2World& world, const LilvPlugin* plugin)
{
    const uint32_t count = lilv_plugin_get_num_ports(plugin);
    // NaN stays wherever lilv fills in no bound, which is how Lv2Port marks a missing minimum,
    // maximum or default.
    std::vector<float> minimum(count, NAN), maximum(count, NAN), defaults(count, NAN);
    lilv_plugin_get_port_ranges_float(plugin, minimum.data(), maximum.data(), defaults.data());
    // lilv knows both ways of marking it: lv2:reportsLatency and the older designation.
    const uint32_t latencyPort =
        lilv_plugin_has_latency(plugin) ? lilv_plugin_get_latency_port_index(plugin) : count;
    std::vector<Lv2Port> ports(count);
    for (uint32_t p = 0; p < count; ++p) {
        const LilvPort* port = lilv_plugin_get_port_by_index(plugin, p);
        Lv2Port& described = ports[p];
        described.index = p;
        described.kind = kindOf(world, plugin, port);
        described.input = lilv_port_is_a(plugin, port, world.term(LV2_CORE__InputPort));
        described.symbol = lilv_node_as_string(lilv_port_get_symbol(plugin, port));
        LilvNode* name = lilv_port_get_name(plugin, port);
        described.name = name ? lilv_node_as_string(name) : described.symbol;
        lilv_node_free(name);
        described.minimum = minimum[p];
        described.maximum = maximum[p];
        described.defaultValue = defaults[p];
        described.integer = lilv_port_has_property(plugin, port, world.term(LV2_CORE__integer)) ||
                            lilv_port_has_property(plugin, port, world.term(LV2_CORE__toggled));
        described.reportsLatency = p == latencyPort;
        described.unit = unitOf(world, plugin, port);
        if (described.kind == Lv2Port::Kind::control)
            described.scalePoints = scalePointsOf(plugin, port);
    }
    return ports;
}

} // namespace jrq::lv2host
