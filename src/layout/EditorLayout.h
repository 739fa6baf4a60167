// An editor described as data: the bitmaps it uses, every control of its two pages (class,
// tag, bitmap, rectangle, frames, default, formatter...) and, per tag, the rules the common
// editor follows when a value arrives from the effect or leaves a control. OrvalonEditor
// builds its pages by walking these tables, and the artwork generator reads the same
// tables to draw the page backgrounds, so labels and scales sit where the controls are.
//
// Pure data: no widget-layer types, only what a constexpr table and a cairo program can use.
#pragma once

#include <cstdint>
#include <span>

namespace jrq::layout {

inline constexpr int32_t kNoTag = -1;
// The settings page's editor-size menu: an editor preference, never a parameter.
inline constexpr int32_t kEditorScaleTag = 1 << 20;
inline constexpr int32_t kNoBitmap = 0;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
};

struct Spot {
    double x = 0, y = 0;
};

struct Rgba {
    uint8_t red = 0, green = 0, blue = 0, alpha = 255;
};

// One bitmap resource: numeric id (or, for the one PNG found by name, id 0 and a name),
// its size, and how many frames of equal height it stacks vertically. For a grid knob the
// frames run down columns of `height` pixels, each `width / columns` wide.
struct BitmapSpec {
    int32_t id = kNoBitmap;
    const char* name = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t frames = 1;
    int32_t columns = 1;
    const char* use = nullptr; // what it shows, for the artwork generator
};

// The control classes a layout can place; the names are the classes the editor creates.
enum class ControlKind : uint8_t {
    CBackDisplay,         // value display over the page picture
    CClickRect,           // invisible area that only notifies
    CMyOnOffButton,       // two-frame toggle
    CMyLRUDButton,        // four-zone selector
    CMyVerticalSwitch,    // filmstrip switch with at most three frames
    CVerticalSwitch,      // the widget layer's plain switch
    CAnimKnob,            // the widget layer's plain filmstrip knob
    CAnimKnob2,           // filmstrip knob with its own drag, default and entry
    CAnimKnob3,           // as CAnimKnob2, drawn from a grid of frames
    CMovieMeter,          // needle meter from a filmstrip, two scales
    CMovieLED,            // over lamp with fade and after-glow
    COldVuMeter,          // needle drawn over a face, bezel and lamp
    CCounter,             // the numeric read-out
    CMyTextEdit,          // the typed value entry field (attached only while typing)
    CViewContainerSwitch, // invisible page switch
    CLabel2,              // fixed text
    CScaleMenu,           // the editor-size menu (Auto, 100 % to 200 %) and its note
};

enum class Page : uint8_t { Main, Settings };

// The text procedures of value displays.
enum class Formatter : uint8_t {
    None,
    Percent,
    Decibel,
    DecibelFS,
    Integer,
    Multiplier,
    Samples,
    Milliseconds,
};

// What a value display shows.
enum class DisplaySource : uint8_t {
    Parameter,      // the effect's display value of the display's tag
    LatencyMs,      // the effect's latency in milliseconds
    LatencySamples, // the effect's latency in samples
};

// The needle, bezel and lamp of a COldVuMeter; the face is the control's bitmap.
struct NeedleMeterSpec {
    const char* bezelName = nullptr; // the PNG drawn over the needle
    int32_t bezelBitmap = kNoBitmap; // or a numeric bezel (used when no name is given)
    Spot bezel{};
    int32_t lampBitmap = kNoBitmap; // three frames: lit, held, off
    Spot lamp{};
    Spot pivot{};
    double innerRadius = 0, outerRadius = 0;
    float defaultValue = 0, overState = 0, initialValue = 0;
};

// One control. Fields a kind does not use keep their defaults.
struct ControlSpec {
    ControlKind kind = ControlKind::CBackDisplay;
    Page page = Page::Main;
    int32_t tag = kNoTag;
    int32_t bitmap = kNoBitmap;
    Box rect{};
    int32_t frames = 0;      // filmstrip frames (knobs, meters, lamps, switches)
    int32_t frameHeight = 0; // height of one frame; the read-out's glyph height
    int32_t frameWidth = 0;  // CAnimKnob3 column width; the read-out's glyph width
    int32_t positions = 0;   // switch positions
    float defaultValue = 0.5f;
    float minValue = 0.0f, maxValue = 1.0f;
    // Value displays.
    DisplaySource source = DisplaySource::Parameter;
    Formatter formatter = Formatter::None;
    Spot backOffset{};
    // CMovieMeter: the alternative scale strip.
    int32_t altBitmap = kNoBitmap;
    // CCounter: the value and read-out mode shown until the first hover check.
    float initialValue = 0.0f;
    int32_t initialMode = 0;
    // CLabel2: its text.
    const char* text = nullptr;
    // COldVuMeter: needle, bezel and lamp.
    const NeedleMeterSpec* needle = nullptr;
    // The name printed beside the control on the page background (null: none).
    const char* caption = nullptr;
};

// The read-out's formats.
enum class ReadoutMode : int32_t {
    None = -1, // the tag does not show in the read-out
    Blank = 0,
    Decibel = 1,
    Hertz = 2,
    Percent = 3,
    Plain = 4,
};

// Which controls follow an index when the effect reports a change.
enum class Follow : uint8_t {
    None,      // no control shows it
    Parameter, // the controls of followTag take getParameter(followTag); their value
               // displays take displayValue(followTag)
    Argument,  // the controls of followTag take the reported value itself
};

// What else an index does on the editor side when the effect reports it.
enum class TagAction : uint8_t {
    None,
    MeterScale,     // the filmstrip meters switch scale to round(getParameter(tag))
    KnobMode,       // the library-wide knob mode: circular below 0.5, else linear
    PageSwap,       // main and settings page change places
    ResetOverLamps, // both over lamps forget their held glow
};

// What a control's change does on its way to the effect.
enum class Route : uint8_t {
    Host,             // automated below the host parameter count, else setParameter
    NotAutomated,     // setParameter, then the control is invalidated
    NotAutomatedOnly, // setParameter; the effect's report updates the control
    OverLamps,        // both over lamps reset; nothing reaches the effect
    LatencyArea,      // the latency area's hook (does nothing)
    StereoSelector,   // setParameter, then both real parameters automated as one gesture
    MeterClick,       // both needle meters' lamps off, then setParameter with the level
};

// How a typed number x becomes a normalised value. With f = fine^fineExponent (fine is the
// effect's display value of the layout's fine-factor index, or 1 without one):
//   Linear: (x + offset * f) / (scale * f)
//   Log16:  log(x * scale) / log(16)
// The result is clamped to [0, 1].
enum class EntryCurve : uint8_t { None, Linear, Log16 };

struct EntryRule {
    const char* format = nullptr; // printf format of the display value; null: no entry
    EntryCurve curve = EntryCurve::None;
    double offset = 0.0;
    double scale = 1.0;
    double fineExponent = 0.0;
};

inline constexpr int32_t kSameTag = -2;

struct TagRule {
    int32_t tag = kNoTag;
    Follow follow = Follow::Parameter;
    int32_t followTag = kSameTag;
    ReadoutMode readout = ReadoutMode::None;
    bool refreshesLatency = false; // both latency displays are refreshed after it
    TagAction action = TagAction::None;
    Route route = Route::Host;
    bool hoverNeutral = false; // hovering it counts as nothing found for the read-out
    EntryRule entry{};

    constexpr int32_t followed() const { return followTag == kSameTag ? tag : followTag; }
};

// The preset bar along the bottom of the window (the same thirteen controls everywhere).
struct PresetBarSpec {
    int32_t baseTag = 0;
    double top = 0;
    int32_t entriesPerColumn = 0;
};

struct EditorLayout {
    const char* name = nullptr;
    int32_t width = 0, height = 0;          // the editor rectangle the host sizes its window by
    int32_t frameBackground = kNoBitmap;    // frame, main page, main displays, preset bar
    int32_t settingsBackground = kNoBitmap; // settings page and its displays
    std::span<const BitmapSpec> bitmaps{};
    std::span<const ControlSpec> controls{}; // both pages, in creation order
    std::span<const TagRule> rules{};
    PresetBarSpec presetBar{};
    int32_t hostParameterCount = 0;
    int32_t knobModeIndex = kNoTag;
    int32_t meterSourceIndex = kNoTag; // its gain-reduction position rests meters at 1.0
    int32_t fineFactorIndex = kNoTag;  // the f of EntryRule, none: 1
    int32_t stereoSelectorTag = kNoTag;
    int32_t selectorParameters[2] = {kNoTag, kNoTag}; // the real parameters behind it
    // Open fails (answers false) when a needle meter or a settings knob or display cannot
    // be created; otherwise such a control is only left out.
    bool openNeedsMetersAndSettings = false;
    Rgba mainDisplayText{40, 40, 40, 255};
    Rgba settingsDisplayText{170, 170, 170, 255};
    Rgba entryBack{236, 237, 220, 255};
    Rgba entryText{10, 10, 10, 255};

    constexpr const TagRule* ruleFor(int32_t tag) const
    {
        for (const TagRule& rule : rules)
            if (rule.tag == tag)
                return &rule;
        return nullptr;
    }
    constexpr const BitmapSpec* bitmap(int32_t id) const
    {
        for (const BitmapSpec& layoutEntry : bitmaps)
            if (layoutEntry.id == id)
                return &layoutEntry;
        return nullptr;
    }
};

} // namespace jrq::layout
