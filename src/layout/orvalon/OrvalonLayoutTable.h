// The Orvalon editor as data: its bitmaps, every control of the main and the settings page
// in creation order, and what each index does on the editor side. The rows are written once
// in terms of the roles of OrvalonNumbering and made into one table per version at compile
// time (OrvalonLayouts.h); version 1 leaves out the FAT switch. The artwork generator reads
// the same tables to print labels, scales and panels around the controls.
#pragma once

#include "layout/EditorLayout.h"
#include "layout/RowMakers.h"
#include "layout/orvalon/OrvalonNumbering.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace jrq::layout::orvalon {

// The editor rectangle: the main background bitmap is exactly this size.
inline constexpr int32_t kWidth = 450;
inline constexpr int32_t kHeight = 460;
// The settings page background is 450 by 445, not the full 460 of the main one.
inline constexpr int32_t kSettingsBackground = 19002;
// The preset bar's rows are 14 pixels high (kPresetBarControls), so starting at 444 the bar ends
// at 458, two pixels above kHeight.
inline constexpr double kPresetBarTop = 444;

// Bitmaps shared by both versions.
enum Bitmap : int32_t {
    // Both meter scales are 7070 high over 101 frames, which gives the 70-pixel frames that
    // meter() sets, 136 wide like the meter rectangles.
    kMeterStrip = 19003,
    kMeterStripWide = 19004,
    kMeterSourceSwitch = 19005,
    kMeterTypeSwitch = 19006,
    // 5050 / 101 gives 50-pixel frames, the height of the Knee, Speed and Mix rectangles;
    // kGainKnob has the same size.
    kKnobSmall = 19008,
    kDriveKnob = 19009,
    // 5656 / 101 gives 56-pixel frames, matching the 56-high HighFreq, LowFreq and Release
    // rectangles.
    kHighFreqKnob = 19010,
    kLowFreqKnob = 19012,
    kGainKnob = 19013,
    kModeToggle = 19015,
    kStereoSelector = 19016,
    kLinkToggle = 19017,
    // 306 / 18 gives 17-pixel glyphs, 9 wide: the CCounter's frameHeight and frameWidth.
    kReadoutGlyphs = 19021,
    kReleaseKnob = 19024,
    // 126 / 6 gives 21-pixel frames, filling the 21 by 21 lamp rectangles.
    kOverLamp = 19026,
    // 1530 / 51 gives 30-pixel frames for the 51-frame settingsKnob strips in 30 by 30 rectangles.
    kSettingsKnob = 19032,
    kKnobModeSwitch = 19033,
    kFatToggle = 19034,
    kLongButton = 19035,
    kAutoButton = 19036,
    kBrickwallButton = 19037,
};

using Tags = std::initializer_list<int32_t>;

// A fixed-capacity list filled by a constexpr function; its view is the table.
template <class Row, std::size_t Capacity> struct RowTable {
    std::array<Row, Capacity> rows{};
    // Rows added so far. Each add writes rows[count] before incrementing, so the capacity has to
    // cover every row a builder adds.
    std::size_t count = 0;

    constexpr void add(const Row& row) { rows[count++] = row; }
    // Spans only the filled rows, so the default rows past count never appear in a table.
    constexpr std::span<const Row> view() const { return {rows.data(), count}; }
};

// Adds 23 bitmaps, or 24 when n.hasFat, which exactly fills the capacity of 24.
constexpr RowTable<BitmapSpec, 24> bitmapsOf(const OrvalonNumbering& n)
{
    RowTable<BitmapSpec, 24> t;
    // The main background's id comes from the numbering. It is full editor size and also lies
    // behind the latency displays and the preset bar.
    t.add({n.mainBackground, nullptr, kWidth, kHeight, 1, 1,
           "main page, latency displays, preset bar"});
    t.add({kSettingsBackground, nullptr, kWidth, 445, 1, 1, "settings page and its displays"});
    t.add({kMeterStrip, nullptr, 136, 7070, 101, 1, "needle meter, normal scale -20..+3"});
    t.add({kMeterStripWide, nullptr, 136, 7070, 101, 1, "needle meter, wide scale"});
    t.add({kMeterSourceSwitch, nullptr, 40, 150, 3, 1, "meter source: Pre, gain reduction, Post"});
    t.add({kMeterTypeSwitch, nullptr, 40, 100, 2, 1, "meter type: VU, PPM"});
    t.add({kKnobSmall, nullptr, 60, 5050, 101, 1, "knobs Knee, Speed, Mix"});
    // The grid has 11 columns of 1243 / 11 = 113 pixels. With 93-pixel frames each 930-pixel
    // column holds 10, so 101 frames fill ten columns and one frame of the eleventh.
    t.add({kDriveKnob, nullptr, 1243, 930, 101, 11, "the large Drive knob"});
    t.add({kHighFreqKnob, nullptr, 60, 5656, 101, 1, "knob HighFreq"});
    t.add({kLowFreqKnob, nullptr, 60, 5656, 101, 1, "knob LowFreq"});
    t.add({kGainKnob, nullptr, 60, 5050, 101, 1, "knobs HighAdjust, LowAdjust, Ceiling, Output"});
    // The Process bitmap depends on the numbering. Like the other toggles, 80 / 2 gives 40-pixel
    // frames for the 40-high toggle rectangles.
    t.add({n.processBitmap, nullptr, 36, 80, 2, 1, "Process toggle"});
    t.add({kModeToggle, nullptr, 36, 80, 2, 1, "Mode toggle: single band, multiband"});
    // 192 / 4 gives 48-pixel frames, the selector's frameHeight and the height of its 388..436
    // rectangle.
    t.add({kStereoSelector, nullptr, 51, 192, 4, 1, "stereo mode: Mono, L, R, Stereo"});
    t.add({kLinkToggle, nullptr, 38, 80, 2, 1, "Link toggle"});
    t.add({kReadoutGlyphs, nullptr, 9, 306, 18, 1, "read-out glyphs"});
    t.add({kReleaseKnob, nullptr, 60, 5656, 101, 1, "knob Release"});
    t.add({kOverLamp, nullptr, 21, 126, 6, 1, "over lamp, dark to bright"});
    t.add({kSettingsKnob, nullptr, 30, 1530, 51, 1, "settings page knobs"});
    // 58 / 2 gives 29-pixel frames for the two-position switch at 389..418.
    t.add({kKnobModeSwitch, nullptr, 15, 58, 2, 1, "knob mode: circular, linear"});
    if (n.hasFat)
        t.add({kFatToggle, nullptr, 38, 80, 2, 1, "FAT toggle"});
    // 50 / 2 gives 25-pixel frames for the 25 by 25 push buttons.
    t.add({kLongButton, nullptr, 25, 50, 2, 1, "push button Long"});
    t.add({kAutoButton, nullptr, 25, 50, 2, 1, "push button Auto"});
    t.add({kBrickwallButton, nullptr, 25, 50, 2, 1, "push button Brickwall"});
    return t;
}

// Row makers of this table's own kinds; the common ones are in RowMakers.h.
constexpr ControlSpec meter(int32_t tag, Box rect)
{
    // 101 frames of 70 pixels make the 7070-pixel strip. The range 0..1.44 matches NeedleLaws'
    // kVuFullScale, and altBitmap is the same-sized wide scale.
    return {.kind = ControlKind::CMovieMeter,
            .tag = tag,
            .bitmap = kMeterStrip,
            .rect = rect,
            .frames = 101,
            .frameHeight = 70,
            .minValue = 0.0f,
            .maxValue = 1.44f,
            .altBitmap = kMeterStripWide};
}

constexpr ControlSpec overLamp(int32_t tag, Box rect)
{
    // Six 21-pixel frames, dark to bright, in a 21 by 21 rectangle.
    return {.kind = ControlKind::CMovieLED,
            .tag = tag,
            .bitmap = kOverLamp,
            .rect = rect,
            .frames = 6,
            .frameHeight = 21};
}

// Adds 58 rows, or 59 with FAT: 30 or 31 on the main page, then 28 on the settings page, within
// the capacity of 64.
constexpr RowTable<ControlSpec, 64> controlsOf(const OrvalonNumbering& n)
{
    using namespace orvalon;
    RowTable<ControlSpec, 64> t;
    const Page settings = Page::Settings;

    // Main page.
    t.add(display(Page::Main, kNoTag, {120, 428, 165, 438}, Formatter::Milliseconds,
                  DisplaySource::LatencyMs));
    // Latency is shown in milliseconds at x 120..165 and in samples at 167..212. Both have kNoTag
    // because their source is the latency, not a parameter.
    t.add(display(Page::Main, kNoTag, {167, 428, 212, 438}, Formatter::Samples,
                  DisplaySource::LatencySamples));
    // Invisible, it covers 120..220 by 426..440 and so catches clicks on both latency displays.
    t.add({.kind = ControlKind::CClickRect, .tag = n.latencyArea, .rect = {120, 426, 220, 440}});
    // toggle() takes frameHeight from the rectangle: 438 - 398 = 40, half the 80-pixel bitmap.
    t.add(toggle(kProcess, n.processBitmap, {42, 398, 78, 438}, "Process"));
    t.add(toggle(n.longRelease, kLongButton, {107, 356, 132, 381}, "Long"));
    t.add(toggle(n.autoRelease, kAutoButton, {107, 317, 132, 342}, "Auto"));
    t.add(toggle(n.brickwall, kBrickwallButton, {219, 337, 244, 362}, "Brickwall"));
    // Only when n.hasFat; the FAT bitmap and rule are left out under the same condition.
    if (n.hasFat)
        t.add(toggle(n.fat, kFatToggle, {248, 398, 286, 438}, "FAT"));
    t.add(toggle(kMode, kModeToggle, {290, 398, 326, 438}, "Mode"));
    t.add(toggle(kLink, kLinkToggle, {371, 398, 409, 438}, "Link"));
    // Uses 50-pixel frames of the 100-pixel two-frame kMeterTypeSwitch, in a rectangle just as
    // high.
    t.add({.kind = ControlKind::CMyOnOffButton,
           .tag = kMeterType,
           .bitmap = kMeterTypeSwitch,
           .rect = {206, 88, 246, 138},
           .frames = 2,
           .frameHeight = 50,
           .caption = "Meter Type"});
    // The selector comes after the eight toggles, so where it overlaps the Link toggle
    // (x 371 to 377) its R zone stays on top and the whole zone answers a click.
    t.add({.kind = ControlKind::CMyLRUDButton,
           .tag = n.selector,
           .bitmap = kStereoSelector,
           .rect = {326, 388, 377, 436},
           .frames = 4,
           .frameHeight = 48,
           .caption = "Stereo"});
    // Three positions over the three 50-pixel frames of the 150-pixel strip.
    t.add({.kind = ControlKind::CMyVerticalSwitch,
           .tag = kMeters,
           .bitmap = kMeterSourceSwitch,
           .rect = {206, 28, 246, 78},
           .frames = 3,
           .frameHeight = 50,
           .positions = 3,
           .caption = "Meters"});
    // The family's CAnimKnob2 knobs are each 60 wide, with frameHeight taken from the rectangle
    // (50 or 56).
    t.add(knob(kKnee, kKnobSmall, {46, 167, 106, 217}, 101, 0.5f, "Knee"));
    t.add(knob(kSpeed, kKnobSmall, {46, 245, 106, 295}, 101, 0.5f, "Speed"));
    // The 113 by 93 rectangle is one cell of kDriveKnob's grid.
    t.add({.kind = ControlKind::CAnimKnob3,
           .tag = kDrive,
           .bitmap = kDriveKnob,
           .rect = {122, 162, 235, 255},
           .frames = 101,
           .frameHeight = 93,
           .frameWidth = 113,
           .defaultValue = 0.5f,
           .caption = "Drive"});
    t.add(knob(kHighFreq, kHighFreqKnob, {345, 242, 405, 298}, 101, 0.5f, "High Freq"));
    t.add(knob(kHighAdjust, kGainKnob, {345, 167, 405, 217}, 101, 0.5f, "High Adjust"));
    t.add(knob(kLowFreq, kLowFreqKnob, {254, 242, 314, 298}, 101, 0.5f, "Low Freq"));
    t.add(knob(kLowAdjust, kGainKnob, {254, 167, 314, 217}, 101, 0.5f, "Low Adjust"));
    t.add(knob(kOutput, kGainKnob, {345, 324, 405, 374}, 101, 0.5f, "Output"));
    // Mix alone defaults to 1.0; every other main knob defaults to 0.5.
    t.add(knob(kMix, kKnobSmall, {253, 323, 313, 373}, 101, 1.0f, "Mix"));
    t.add(knob(kCeiling, kGainKnob, {150, 324, 210, 374}, 101, 0.5f, "Ceiling"));
    t.add(knob(kRelease, kReleaseKnob, {46, 320, 106, 376}, 101, 0.5f, "Release"));
    // Both meters carry n.meterScale, so the one MeterScale rule switches both scales together.
    t.add(meter(n.meterScale, {54, 40, 190, 110}));
    t.add(meter(n.meterScale, {261, 40, 397, 110}));
    // Starts at 15.32 in decibel mode until the first hover check. At 55 pixels wide it has room
    // for six 9-pixel glyphs.
    t.add({.kind = ControlKind::CCounter,
           .tag = n.readout,
           .bitmap = kReadoutGlyphs,
           .rect = {152, 281, 207, 297},
           .frameHeight = 17,
           .frameWidth = 9,
           .initialValue = 15.32f,
           .initialMode = static_cast<int32_t>(ReadoutMode::Decibel)});
    // One pixel beyond the read-out's 152..207 by 281..297 on the left and at the bottom, so while
    // typing it covers the read-out.
    t.add({.kind = ControlKind::CMyTextEdit, .tag = n.valueEntry, .rect = {151, 281, 207, 298}});
    // Each lamp sits just below its meter's right end: 160..181 under 54..190, and 367..388 under
    // 261..397.
    t.add(overLamp(n.leftLamp, {160, 109, 181, 130}));
    t.add(overLamp(n.rightLamp, {367, 109, 388, 130}));
    // An invisible switch over the logo; its rule swaps the main and settings pages.
    t.add({.kind = ControlKind::CViewContainerSwitch,
           .tag = n.logoPlate,
           .rect = {78, 404, 247, 422},
           .caption = n.name});

    // Settings page: each knob with its value display under it.
    const struct {
        // One settings row: the knob's tag and rectangle, its default, and the rectangle and
        // formatter of the display under it.
        int32_t tag;
        Box knob;
        float defaultValue;
        Box display;
        Formatter formatter;
        const char* caption;
    } knobs[] = {
        {kLowSat, {65, 190, 95, 220}, 0.5f, {55, 221, 105, 235}, Formatter::Decibel, "Low Sat"},
        {kMidSat, {112, 190, 142, 220}, 0.5f, {102, 221, 152, 235}, Formatter::Decibel, "Mid Sat"},
        {kHighSat,
         {158, 190, 188, 220},
         0.5f,
         {148, 221, 198, 235},
         Formatter::Decibel,
         "High Sat"},
        {kLowRel,
         {263, 190, 293, 220},
         0.5f,
         {253, 221, 303, 235},
         Formatter::Multiplier,
         "Low Rel"},
        {kMidRel,
         {310, 190, 340, 220},
         0.5f,
         {300, 221, 350, 235},
         Formatter::Multiplier,
         "Mid Rel"},
        {kHighRel,
         {356, 190, 386, 220},
         0.5f,
         {346, 221, 396, 235},
         Formatter::Multiplier,
         "High Rel"},
        {n.vuIntegration(),
         {65, 260, 95, 290},
         0.5f,
         {60, 291, 100, 305},
         Formatter::Milliseconds,
         "VU Integr"},
        {n.vuReference(),
         {65, 309, 95, 339},
         0.4f,
         {55, 340, 105, 354},
         Formatter::DecibelFS,
         "VU Refer"},
        {n.ppmIntegration(),
         {264, 260, 294, 290},
         0.5f,
         {254, 291, 304, 305},
         Formatter::Milliseconds,
         "PPM Integr"},
        {n.ppmReturn(),
         {264, 309, 294, 339},
         0.5f,
         {254, 340, 304, 354},
         Formatter::Milliseconds,
         "PPM Return"},
        {n.overIndicator(),
         {65, 381, 95, 411},
         2.0f / 9.0f,
         {65, 412, 95, 426},
         Formatter::Integer,
         "Over Indic"},
        {n.fineTune,
         {264, 381, 294, 411},
         1.0f,
         {264, 412, 294, 426},
         Formatter::Percent,
         "Fine Tune"},
    };
    // Each knob is added just before its display, so the 12 rows give 24 controls in knob-display
    // pairs.
    for (const auto& k : knobs) {
        const bool family = k.tag == n.overIndicator();
        // Over Indic is drawn by the family's knob, the others by the widget layer's own.
        t.add(settingsKnob(k.tag, kSettingsKnob, k.knob, k.defaultValue, k.caption,
                           family ? ControlKind::CAnimKnob2 : ControlKind::CAnimKnob));
        // Shares its knob's tag. Under the default Follow::Parameter rule the knob takes
        // getParameter and this display takes displayValue of that index.
        t.add(display(settings, k.tag, k.display, k.formatter));
    }
    // Two positions over two 29-pixel frames; its rule hands it the reported value itself.
    t.add({.kind = ControlKind::CVerticalSwitch,
           .page = settings,
           .tag = n.knobMode(),
           .bitmap = kKnobModeSwitch,
           .rect = {375, 389, 390, 418},
           .frames = 2,
           .frameHeight = 29,
           .positions = 2,
           .caption = "Knob Mode"});
    // Fixed text with kNoTag, so no rule applies to it.
    t.add({.kind = ControlKind::CLabel2,
           .page = settings,
           .rect = {300, 45, 329, 55},
           .text = "v2.5.0"});
    // The settings-page counterpart of the logo plate, with the same PageSwap rule.
    t.add({.kind = ControlKind::CViewContainerSwitch,
           .page = settings,
           .tag = n.namePlate,
           .rect = {110, 36, 338, 134},
           .caption = n.name});
    // Sits at 355..425 by 84..98, right of the name plate's 110..338. kEditorScaleTag has no
    // TagRule here.
    t.add(editorScaleMenu());
    return t;
}

// Typed entry: the text offered is the display value in the format, and the typed number x
// goes back through the inverse of the display value's mapping (f: the fine factor).
inline constexpr EntryRule kPercentEntry{
    .format = "%.1f", .curve = EntryCurve::Linear, .scale = 100.0}; // x / 100
// The range is ±12f around 0.5. With fine 1, x = 6 gives 18 / 24 = 0.75; with fine 2, x = 12 gives
// 36 / 48 = 0.75.
inline constexpr EntryRule kAdjustEntry{.format = "%.1f",
                                        .curve = EntryCurve::Linear,
                                        .offset = 12.0,
                                        .scale = 24.0,
                                        .fineExponent = 1.0}; // (x + 12f) / 24f
// Uses the square root of the fine factor: fine 4 gives f = 2, so x = 24 maps to (24 + 24) / 48 =
// 1.
inline constexpr EntryRule kGainEntry{.format = "%.1f",
                                      .curve = EntryCurve::Linear,
                                      .offset = 12.0,
                                      .scale = 24.0,
                                      .fineExponent = 0.5}; // with sqrt(f)
// With fine 1, x = 12 gives 36 / 48 = 0.75; -24 maps to 0 and +24 to 1.
inline constexpr EntryRule kDriveEntry{.format = "%.2f",
                                       .curve = EntryCurve::Linear,
                                       .offset = 24.0,
                                       .scale = 48.0,
                                       .fineExponent = 1.0}; // (x + 24f) / 48f
// x = 0.25 gives log16(1) = 0, x = 1 gives 0.5, and x = 4 gives log16(16) = 1.
inline constexpr EntryRule kReleaseEntry{
    .format = "%.2f", .curve = EntryCurve::Log16, .scale = 4.0}; // log16(4x)
inline constexpr EntryRule kHighFreqEntry{
    .format = "%.1f", .curve = EntryCurve::Log16, .scale = 1.0 / 1000.0}; // log16(x / 1000)
// LowFreq shows the doubled crossover frequency, 25..400.
inline constexpr EntryRule kLowFreqEntry{
    .format = "%.1f", .curve = EntryCurve::Log16, .scale = 1.0 / 25.0}; // log16(x / 25)

// Adds 42 rules, or 43 with FAT, within the capacity of 48. Tags without a rule, such as
// kEditorScaleTag, get nullptr from ruleFor.
constexpr RowTable<TagRule, 48> rulesOf(const OrvalonNumbering& n)
{
    using namespace orvalon;
    using enum ReadoutMode;
    RowTable<TagRule, 48> t;
    // Switches; after Process, Mode (and Speed) the latency displays are read again.
    t.add({.tag = kProcess, .refreshesLatency = true});
    t.add({.tag = kMode, .refreshesLatency = true});
    // With all defaults, each switch follows its own tag through getParameter, shows nothing in
    // the read-out and routes by Route::Host.
    for (int32_t tag : Tags{kLink, kMeters, kMeterType, n.longRelease, n.autoRelease, n.brickwall})
        t.add({.tag = tag});
    if (n.hasFat)
        t.add({.tag = n.fat});
    // The selector shows the combination of Mono Stereo and L R.
    t.add({.tag = kMonoStereo, .followTag = n.selector});
    // A report of either index moves the selector's controls, which then take
    // getParameter(n.selector).
    t.add({.tag = n.leftRight, .followTag = n.selector});
    // A selector change goes to setParameter and then automates both real parameters as one
    // gesture.
    t.add({.tag = n.selector, .route = Route::StereoSelector});
    // Main knobs: read-out format and typed entry.
    t.add({.tag = kDrive, .readout = Decibel, .entry = kDriveEntry});
    t.add({.tag = kKnee, .readout = Percent, .entry = kPercentEntry});
    t.add({.tag = kSpeed, .readout = Percent, .refreshesLatency = true, .entry = kPercentEntry});
    t.add({.tag = kRelease, .readout = Plain, .entry = kReleaseEntry});
    t.add({.tag = kHighAdjust, .readout = Decibel, .entry = kAdjustEntry});
    t.add({.tag = kLowAdjust, .readout = Decibel, .entry = kAdjustEntry});
    t.add({.tag = kHighFreq, .readout = Hertz, .entry = kHighFreqEntry});
    t.add({.tag = kLowFreq, .readout = Hertz, .entry = kLowFreqEntry});
    t.add({.tag = kMix, .readout = Percent, .entry = kPercentEntry});
    t.add({.tag = kCeiling, .readout = Decibel, .entry = kGainEntry});
    t.add({.tag = kOutput, .readout = Decibel, .entry = kGainEntry});
    // Settings knobs: the knob and its display follow; preferences never reach the host as
    // automation.
    for (int32_t tag : Tags{kLowSat, kMidSat, kHighSat, kLowRel, kMidRel, kHighRel})
        t.add({.tag = tag});
    // A change goes to setParameter and then the knob is invalidated.
    t.add({.tag = n.fineTune, .route = Route::NotAutomated});
    for (int32_t tag : Tags{n.vuIntegration(), n.vuReference(), n.ppmIntegration(), n.ppmReturn(),
                            n.overIndicator()})
        t.add({.tag = tag, .route = Route::NotAutomated});
    // The switch takes the reported value itself. KnobMode sets the library-wide mode to circular
    // below 0.5 and to linear from 0.5 up.
    t.add({.tag = n.knobMode(),
           .follow = Follow::Argument,
           .action = TagAction::KnobMode,
           .route = Route::NotAutomated});
    // No control shows it, and a change only goes through setParameter.
    t.add({.tag = n.reserved, .follow = Follow::None, .route = Route::NotAutomated});
    // A click on a meter changes the scale parameter, whose report switches both meters.
    t.add({.tag = n.meterScale,
           .follow = Follow::None,
           .action = TagAction::MeterScale,
           .route = Route::NotAutomated,
           .hoverNeutral = true});
    // Editor-only tags.
    t.add({.tag = n.logoPlate,
           .follow = Follow::None,
           .action = TagAction::PageSwap,
           .hoverNeutral = true});
    // Both plates swap pages, and hovering them counts as nothing found for the read-out.
    t.add({.tag = n.namePlate,
           .follow = Follow::None,
           .action = TagAction::PageSwap,
           .hoverNeutral = true});
    // A click on either lamp clears both held glows without reaching the effect, and a report of
    // either tag does the same.
    for (int32_t tag : Tags{n.leftLamp, n.rightLamp})
        t.add({.tag = tag,
               .follow = Follow::None,
               .action = TagAction::ResetOverLamps,
               .route = Route::OverLamps,
               .hoverNeutral = true});
    // Its route calls the latency hook, which does nothing, and no control follows the tag.
    t.add({.tag = n.latencyArea, .follow = Follow::None, .route = Route::LatencyArea});
    return t;
}

} // namespace jrq::layout::orvalon
