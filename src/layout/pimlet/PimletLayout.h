// The Pimlet editor as data: its bitmaps, every control of the main and the settings page in
// creation order, and what each index does on the editor side. The common editor builds its
// pages from this table and the artwork generator draws both page pictures from it, so the
// legends, scales and panels sit where the controls are.
#pragma once

#include "engines/pimlet/PimletParam.h"
#include "layout/EditorLayout.h"
#include "layout/RowMakers.h"

namespace jrq::layout {

namespace pimlet {

using namespace jrq::pimlet;

inline constexpr int32_t kWidth = 450;
inline constexpr int32_t kHeight = 376; // the frame is one row taller: its background's 377
inline constexpr double kPresetBarTop = 360;
inline constexpr int32_t kPresetBaseTag = 66;
inline constexpr int32_t kMenuEntriesPerColumn = 13;

// Editor-only tags (never host parameters).
enum EditorTag : int32_t {
    kReadout = 56,
    kLogoPlate = 60,
    kNamePlate = 61,
    kValueEntry = 65,
};
// The meters carry the stored-only parameter 17: a click stores the clicked meter's level.
inline constexpr int32_t kMeterTag = Reserved17;

enum Bitmap : int32_t {
    kMainBackground = 19100,
    kSettingsBackground = 19002,
    kMeterSourceSwitch = 19005,
    kMeterScaleToggle = 19006,
    kKneeKnob = 19007,
    kSpeedKnob = 19008,
    kDriveKnob = 19009,
    kHighAdjustKnob = 19011,
    kLowAdjustKnob = 19013,
    kProcessToggle = 19014,
    kStereoMonoToggle = 19016,
    kLinkToggle = 19017,
    kReadoutGlyphs = 19021,
    kOutputKnob = 19022,
    kReleaseKnob = 19024,
    kOverLamp = 19026,
    kMeterFace = 19028,
    kSettingsKnob = 19032,
};
inline constexpr const char* kMeterBezel = "bmp19029.png";

inline constexpr BitmapSpec kBitmaps[] = {
    {kMainBackground, nullptr, 450, 377, 1, 1, "main page, latency displays, preset bar"},
    {kSettingsBackground, nullptr, 450, 360, 1, 1, "settings page and its displays"},
    {kMeterSourceSwitch, nullptr, 41, 150, 3, 1, "meter source: Pre, GainRed, Post"},
    {kMeterScaleToggle, nullptr, 38, 94, 2, 1, "meter scale: VU, PPM"},
    {kKneeKnob, nullptr, 62, 2542, 41, 1, "knob Knee"},
    {kSpeedKnob, nullptr, 62, 2542, 41, 1, "knob Speed"},
    {kDriveKnob, nullptr, 114, 5586, 49, 1, "the large Drive knob"},
    {kHighAdjustKnob, nullptr, 62, 3038, 49, 1, "knob HighAdjust"},
    {kLowAdjustKnob, nullptr, 62, 3038, 49, 1, "knob LowAdjust"},
    {kProcessToggle, nullptr, 42, 98, 2, 1, "Process toggle"},
    {kStereoMonoToggle, nullptr, 40, 98, 2, 1, "Stereo-Mono toggle"},
    {kLinkToggle, nullptr, 40, 98, 2, 1, "Link toggle"},
    {kReadoutGlyphs, nullptr, 9, 306, 18, 1, "read-out glyphs"},
    {kOutputKnob, nullptr, 62, 3038, 49, 1, "knob Output"},
    {kReleaseKnob, nullptr, 62, 1550, 25, 1, "knob ReleaseMul"},
    {kOverLamp, nullptr, 21, 63, 3, 1, "over lamp: lit, held, off"},
    {kMeterFace, nullptr, 145, 78, 1, 1, "meter face"},
    {kNoBitmap, kMeterBezel, 146, 41, 1, 1, "meter bezel, drawn over the needle"},
    {kSettingsKnob, nullptr, 38, 1887, 51, 1, "settings page knobs"},
};

// Row makers of this table's own kinds; the common ones are in RowMakers.h.

// A needle meter's face sits at its rectangle's top-left corner; the rectangle reaches to
// the bottom of the bezel, and the lamp hangs three rows below it.
constexpr NeedleMeterSpec needle(double faceLeft)
{
    return {.bezelName = kMeterBezel,
            .bezel = {faceLeft, 86},
            .lampBitmap = kOverLamp,
            .lamp = {faceLeft + 111, 109},
            .pivot = {faceLeft + 72, 119},
            .innerRadius = 3,
            .outerRadius = 68,
            .defaultValue = 0.0001f,
            .overState = 0.001f,
            .initialValue = 0.00001f};
}
inline constexpr NeedleMeterSpec kLeftNeedle = needle(49);
inline constexpr NeedleMeterSpec kRightNeedle = needle(256);

constexpr ControlSpec meter(const NeedleMeterSpec& layoutEntry)
{
    return {.kind = ControlKind::COldVuMeter,
            .tag = kMeterTag,
            .bitmap = kMeterFace,
            .rect = {layoutEntry.bezel.x, 34, layoutEntry.bezel.x + 145, 127},
            .minValue = 0.0f,
            .maxValue = 2.0f,
            .needle = &layoutEntry};
}

// A settings knob's display: the picture behind it is taken two rows higher.
constexpr ControlSpec settingsDisplay(int32_t tag, Box rect, Formatter formatter)
{
    return display(Page::Settings, tag, rect, formatter, DisplaySource::Parameter, 2);
}

// Both pages in creation order.
inline constexpr ControlSpec kControls[] = {
    // Main page.
    display(Page::Main, kNoTag, {120, 343, 165, 353}, Formatter::Milliseconds,
            DisplaySource::LatencyMs),
    display(Page::Main, kNoTag, {167, 343, 212, 353}, Formatter::Samples,
            DisplaySource::LatencySamples),
    toggle(Process, kProcessToggle, {38, 303, 80, 352}, "Process"),
    toggle(StereoMono, kStereoMonoToggle, {329, 303, 369, 352}, "Stereo"),
    toggle(Link, kLinkToggle, {370, 303, 410, 352}, "Link"),
    {.kind = ControlKind::CMyOnOffButton,
     .tag = MeterScale,
     .bitmap = kMeterScaleToggle,
     .rect = {206, 88, 244, 135},
     .frames = 2,
     .frameHeight = 47,
     .caption = "Scale"},
    {.kind = ControlKind::CMyVerticalSwitch,
     .tag = Meters,
     .bitmap = kMeterSourceSwitch,
     .rect = {206, 28, 247, 78},
     .frames = 3,
     .frameHeight = 50,
     .positions = 3,
     .caption = "Meters"},
    knob(Knee, kKneeKnob, {254, 232, 316, 294}, 41, 0.5f, "Knee"),
    knob(Speed, kSpeedKnob, {45, 158, 107, 220}, 41, 0.5f, "Speed"),
    knob(Drive, kDriveKnob, {122, 151, 236, 265}, 49, 0.5f, "Drive"),
    knob(HighAdjust, kHighAdjustKnob, {343, 158, 405, 220}, 49, 0.5f, "High Adjust"),
    knob(LowAdjust, kLowAdjustKnob, {253, 158, 315, 220}, 49, 0.5f, "Low Adjust"),
    knob(Output, kOutputKnob, {343, 232, 405, 294}, 49, 0.5f, "Output"),
    knob(ReleaseMul, kReleaseKnob, {43, 232, 105, 294}, 25, 0.5f, "Release"),
    meter(kLeftNeedle),
    meter(kRightNeedle),
    {.kind = ControlKind::CCounter,
     .tag = kReadout,
     .bitmap = kReadoutGlyphs,
     .rect = {152, 281, 207, 297},
     .frameHeight = 17,
     .frameWidth = 9,
     .initialValue = 15.32f,
     .initialMode = static_cast<int32_t>(ReadoutMode::Decibel)},
    {.kind = ControlKind::CMyTextEdit, .tag = kValueEntry, .rect = {152, 279, 207, 299}},
    {.kind = ControlKind::CViewContainerSwitch,
     .tag = kLogoPlate,
     .rect = {110, 318, 278, 336},
     .caption = "JRQ Pimlet"},

    // Settings page: each knob followed by its display.
    settingsKnob(VuIntegration, kSettingsKnob, {61, 165, 99, 202}, 0.5f, "VU Integr"),
    settingsDisplay(VuIntegration, {55, 202, 105, 214}, Formatter::Milliseconds),
    settingsKnob(VuReference, kSettingsKnob, {61, 215, 99, 252}, 0.5f, "VU Refer"),
    settingsDisplay(VuReference, {55, 253, 105, 265}, Formatter::DecibelFS),
    settingsKnob(PpmIntegration, kSettingsKnob, {261, 165, 299, 202}, 0.52f, "PPM Integr"),
    settingsDisplay(PpmIntegration, {255, 202, 305, 214}, Formatter::Milliseconds),
    settingsKnob(PpmReturn, kSettingsKnob, {261, 215, 299, 252}, 0.72365f, "PPM Return"),
    settingsDisplay(PpmReturn, {255, 253, 305, 265}, Formatter::Milliseconds),
    settingsKnob(OverIndicator, kSettingsKnob, {61, 293, 99, 330}, 2.0f / 9.0f, "Over Indic"),
    settingsDisplay(OverIndicator, {65, 331, 95, 343}, Formatter::Integer),
    {.kind = ControlKind::CLabel2,
     .page = Page::Settings,
     .rect = {293, 45, 329, 55},
     .text = "v2.5.0"},
    {.kind = ControlKind::CViewContainerSwitch,
     .page = Page::Settings,
     .tag = kNamePlate,
     .rect = {110, 36, 338, 134},
     .caption = "JRQ Pimlet"},
    editorScaleMenu(),
};

// Typed entry: the display value offered in the format, the typed number x mapped back.
inline constexpr EntryRule kPercentEntry{
    .format = "%.1f", .curve = EntryCurve::Linear, .scale = 100.0}; // x / 100
inline constexpr EntryRule kReleaseEntry{
    .format = "%.2f", .curve = EntryCurve::Log16, .scale = 4.0}; // log16(4x)
inline constexpr EntryRule kDriveEntry{
    .format = "%.2f", .curve = EntryCurve::Linear, .offset = 24.0, .scale = 48.0}; // (x + 24) / 48
inline constexpr EntryRule kGainEntry{
    .format = "%.1f", .curve = EntryCurve::Linear, .offset = 12.0, .scale = 24.0}; // (x + 12) / 24

inline constexpr TagRule kRules[] = {
    // Process and Speed change the kernel's delay, so the latency is shown again.
    {.tag = Process, .refreshesLatency = true},
    {.tag = StereoMono},
    {.tag = Link},
    {.tag = Meters},
    {.tag = MeterScale},
    {.tag = Speed,
     .readout = ReadoutMode::Percent,
     .refreshesLatency = true,
     .entry = kPercentEntry},
    {.tag = ReleaseMul, .readout = ReadoutMode::Plain, .entry = kReleaseEntry},
    {.tag = Drive, .readout = ReadoutMode::Decibel, .entry = kDriveEntry},
    {.tag = LowAdjust, .readout = ReadoutMode::Decibel, .entry = kGainEntry},
    {.tag = HighAdjust, .readout = ReadoutMode::Decibel, .entry = kGainEntry},
    {.tag = Output, .readout = ReadoutMode::Decibel, .entry = kGainEntry},
    {.tag = Knee, .readout = ReadoutMode::Percent, .entry = kPercentEntry},
    // Preferences: stored without automation; the effect's report updates knob and display.
    {.tag = VuIntegration, .route = Route::NotAutomatedOnly},
    {.tag = VuReference, .route = Route::NotAutomatedOnly},
    {.tag = PpmIntegration, .route = Route::NotAutomatedOnly},
    {.tag = PpmReturn, .route = Route::NotAutomatedOnly},
    {.tag = OverIndicator, .route = Route::NotAutomatedOnly},
    // The knob mode is read at open only; a later report changes nothing.
    {.tag = KnobMode, .follow = Follow::None, .route = Route::NotAutomatedOnly},
    // A click on either meter darkens both lamps and stores the clicked meter's level.
    {.tag = kMeterTag, .follow = Follow::None, .route = Route::MeterClick, .hoverNeutral = true},
    {.tag = kLogoPlate,
     .follow = Follow::None,
     .action = TagAction::PageSwap,
     .hoverNeutral = true},
    {.tag = kNamePlate,
     .follow = Follow::None,
     .action = TagAction::PageSwap,
     .hoverNeutral = true},
    // Tags 62 and 63 hold no control here; they still count as nothing found when hovered.
    {.tag = 62, .follow = Follow::None, .hoverNeutral = true},
    {.tag = 63, .follow = Follow::None, .hoverNeutral = true},
};

} // namespace pimlet

inline constexpr EditorLayout kPimletLayout{
    .name = "JRQ Pimlet",
    .width = pimlet::kWidth,
    .height = pimlet::kHeight,
    .frameBackground = pimlet::kMainBackground,
    .settingsBackground = pimlet::kSettingsBackground,
    .bitmaps = pimlet::kBitmaps,
    .controls = pimlet::kControls,
    .rules = pimlet::kRules,
    .presetBar = {.baseTag = pimlet::kPresetBaseTag,
                  .top = pimlet::kPresetBarTop,
                  .entriesPerColumn = pimlet::kMenuEntriesPerColumn},
    .hostParameterCount = jrq::pimlet::kNumParams,
    .knobModeIndex = jrq::pimlet::KnobMode,
    .meterSourceIndex = jrq::pimlet::Meters,
    .openNeedsMetersAndSettings = true,
    .entryBack = {236, 237, 237, 255},
};

} // namespace jrq::layout
