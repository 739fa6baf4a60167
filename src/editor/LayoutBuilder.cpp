/*
 * Creates the views of one editor page from the layout's control table, loads each bitmap once per
 * id or name at the frame's scale, and seeds values from the effect's parameters and readouts.
 * build goes through the entries of the requested page in table order: make and its helpers create
 * a view, note records it under its role in EditorControls, and the container receives it, except
 * for the value entry field. A failed allocation drops the entry unless the layout marks it
 * essential, in which case build stops and returns false. The builder keeps one reference to each
 * cached bitmap and releases them all in its destructor.
 */
#include "editor/LayoutBuilder.h"

#include "editor/EditorScale.h"
#include "editor/EffectReadouts.h"
#include "editor/controls/CAnimKnob2.h"
#include "editor/controls/CAnimKnob3.h"
#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CClickRect.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CLabel2.h"
#include "editor/controls/CMovieLED.h"
#include "editor/controls/CMovieMeter.h"
#include "editor/controls/CMyLRUDButton.h"
#include "editor/controls/CMyOnOffButton.h"
#include "editor/controls/CMyTextEdit.h"
#include "editor/controls/CMyVerticalSwitch.h"
#include "editor/controls/COldVuMeter.h"
#include "editor/controls/CViewContainerSwitch.h"
#include "editor/controls/ValueFormatters.h"
#include "gui/core/CAnimKnob.h"
#include "gui/core/CBitmap.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CVerticalSwitch.h"
#include "gui/core/CViewContainer.h"
#include "shell/AudioEffect.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace jrq {

namespace {

using layout::ControlKind;
using layout::ControlSpec;

CRect rectOf(const layout::Box& box)
{
    return CRect(box.left, box.top, box.right, box.bottom);
}

CPoint pointOf(const layout::Spot& spot)
{
    return CPoint(spot.x, spot.y);
}

CColor colourOf(const layout::Rgba& rgba)
{
    return CColor{rgba.red, rgba.green, rgba.blue, rgba.alpha};
}

CParamDisplayStringConvert formatterOf(layout::Formatter formatter)
{
    switch (formatter) {
    case layout::Formatter::Percent:
        return &formatPercent;
    case layout::Formatter::Decibel:
        return &formatDecibel;
    case layout::Formatter::DecibelFS:
        return &formatDecibelFS;
    case layout::Formatter::Integer:
        return &formatInteger;
    case layout::Formatter::Multiplier:
        return &formatMultiplier;
    case layout::Formatter::Samples:
        return &formatSamples;
    case layout::Formatter::Milliseconds:
        return &formatMilliseconds;
    case layout::Formatter::None:
        break;
    }
    return nullptr;
}

// Kinds whose value is a parameter of the effect.
bool showsParameter(ControlKind kind)
{
    // make seeds only these kinds with the effect's current parameter value.
    switch (kind) {
    case ControlKind::CMyOnOffButton:
    case ControlKind::CMyLRUDButton:
    case ControlKind::CMyVerticalSwitch:
    case ControlKind::CVerticalSwitch:
    case ControlKind::CAnimKnob:
    case ControlKind::CAnimKnob2:
    case ControlKind::CAnimKnob3:
        return true;
    default:
        return false;
    }
}

} // namespace

LayoutBuilder::LayoutBuilder(const layout::EditorLayout& editorLayout, const Sources& from,
                             EditorControls& roles, double frameScale)
    : layout(editorLayout), sources(from), controls(roles), scale(frameScale)
{
}

LayoutBuilder::~LayoutBuilder()
{
    // An entry stays empty when its bitmap could not be made.
    for (auto& [id, bitmap] : bitmapsById)
        if (bitmap)
            bitmap->forget();
    for (auto& [name, bitmap] : bitmapsByName)
        if (bitmap)
            bitmap->forget();
}

CBitmap* LayoutBuilder::bitmap(int32_t id)
{
    if (id == layout::kNoBitmap)
        return nullptr;
    // operator[] inserts an empty slot on first use, and the reference lets the new bitmap be
    // stored there without a second lookup; later requests for the same id return the same bitmap.
    CBitmap*& loaded = bitmapsById[id];
    if (!loaded)
        loaded = new CBitmap(id, scale);
    return loaded;
}

CBitmap* LayoutBuilder::bitmap(const char* name)
{
    if (!name)
        return nullptr;
    // The same caching as for ids, keyed by name.
    CBitmap*& loaded = bitmapsByName[name];
    if (!loaded)
        loaded = new CBitmap(name, scale);
    return loaded;
}

float LayoutBuilder::parameter(int32_t tag) const
{
    return sources.effect.getParameter(tag);
}

bool LayoutBuilder::isEssential(const ControlSpec& layoutEntry) const
{
    // Only when the layout asks for it do a needle meter and every settings-page control count as
    // essential.
    return layout.openNeedsMetersAndSettings && (layoutEntry.kind == ControlKind::COldVuMeter ||
                                                 layoutEntry.page == layout::Page::Settings);
}

// Returns false only when an essential control could not be allocated; the views already added to
// the container stay there.
bool LayoutBuilder::build(layout::Page page, CViewContainer& container, CBitmap* pageBackground)
{
    for (const ControlSpec& layoutEntry : layout.controls) {
        if (layoutEntry.page != page)
            continue;
        CView* view = nullptr;
        try {
            view = make(layoutEntry, pageBackground);
        } catch (const std::bad_alloc&) {
            if (isEssential(layoutEntry))
                return false;
            continue; // left out; every later use of a role pointer checks for null
        }
        if (!view)
            continue;
        note(layoutEntry, view);
        // The entry field joins the page only while the user types.
        if (layoutEntry.kind != ControlKind::CMyTextEdit)
            container.addView(view);
        // The scale menu's note is made right after the menu and added to the same container,
        // below the menu.
        if (layoutEntry.kind == ControlKind::CScaleMenu) {
            controls.scaleNote = makeScaleNote(layoutEntry, pageBackground);
            container.addView(controls.scaleNote);
        }
    }
    return true;
}

// Kinds that return straight from the switch skip the default value and the parameter seeding;
// only the kinds that break out get them. The bitmap is looked up before the switch, and is null
// for kNoBitmap.
CView* LayoutBuilder::make(const ControlSpec& layoutEntry, CBitmap* pageBackground)
{
    const CRect rect = rectOf(layoutEntry.rect);
    CControlListener* listener = &sources.listener;
    CBitmap* art = bitmap(layoutEntry.bitmap);
    CControl* control = nullptr;
    switch (layoutEntry.kind) {
    case ControlKind::CBackDisplay:
        return makeDisplay(layoutEntry, pageBackground);
    case ControlKind::CClickRect:
        return new CClickRect(rect, listener, layoutEntry.tag);
    case ControlKind::CMyOnOffButton:
        control = new CMyOnOffButton(rect, listener, layoutEntry.tag, art);
        break;
    case ControlKind::CMyLRUDButton:
        control = new CMyLRUDButton(rect, listener, layoutEntry.tag, art);
        break;
    case ControlKind::CMyVerticalSwitch:
        control = new CMyVerticalSwitch(rect, listener, layoutEntry.tag, layoutEntry.frames,
                                        layoutEntry.frameHeight, layoutEntry.positions, art);
        break;
    case ControlKind::CVerticalSwitch:
        control = new CVerticalSwitch(rect, listener, layoutEntry.tag, layoutEntry.frames,
                                      layoutEntry.frameHeight, layoutEntry.positions, art);
        break;
    case ControlKind::CAnimKnob:
        control = new CAnimKnob(rect, listener, layoutEntry.tag, layoutEntry.frames,
                                layoutEntry.frameHeight, art);
        break;
    case ControlKind::CAnimKnob2:
        // This knob reports to the value-entry editor instead of the ordinary listener.
        control = new CAnimKnob2(rect, &sources.valueEntryEditor, layoutEntry.tag,
                                 layoutEntry.frames, layoutEntry.frameHeight, art);
        break;
    case ControlKind::CAnimKnob3:
        control = new CAnimKnob3(rect, listener, layoutEntry.tag, layoutEntry.frames,
                                 layoutEntry.frameWidth, layoutEntry.frameHeight, art);
        break;
    case ControlKind::CMovieMeter: {
        // The meter's mode comes from the effect's parameter with the same tag, rounded to the
        // nearest integer: 0.6 gives 1.
        const auto scale = static_cast<int32_t>(std::lround(parameter(layoutEntry.tag)));
        auto* meter = new CMovieMeter(rect, listener, layoutEntry.tag, layoutEntry.frames,
                                      layoutEntry.frameHeight, art, bitmap(layoutEntry.altBitmap),
                                      CPoint(), scale);
        meter->setMin(layoutEntry.minValue);
        meter->setMax(layoutEntry.maxValue);
        return meter;
    }
    case ControlKind::CMovieLED:
        return new CMovieLED(rect, listener, layoutEntry.tag, layoutEntry.frames,
                             layoutEntry.frameHeight, art);
    case ControlKind::COldVuMeter:
        return makeNeedleMeter(layoutEntry);
    case ControlKind::CCounter:
        // The counter is given its own top-left corner as its origin.
        return new CCounter(rect, listener, layoutEntry.tag, layoutEntry.initialValue,
                            layoutEntry.initialMode, static_cast<int32_t>(rect.left),
                            static_cast<int32_t>(rect.top), layoutEntry.frameWidth,
                            layoutEntry.frameHeight, art);
    case ControlKind::CMyTextEdit:
        return makeValueEntry(layoutEntry);
    case ControlKind::CViewContainerSwitch:
        return new CViewContainerSwitch(rect, listener, layoutEntry.tag);
    case ControlKind::CLabel2:
        return new CLabel2(rect, layoutEntry.text);
    case ControlKind::CScaleMenu:
        return makeScaleMenu(layoutEntry, pageBackground);
    }
    if (control) {
        control->setDefaultValue(layoutEntry.defaultValue);
        if (showsParameter(layoutEntry.kind))
            control->setValue(parameter(layoutEntry.tag));
    }
    return control;
}

CView* LayoutBuilder::makeDisplay(const ControlSpec& layoutEntry, CBitmap* pageBackground)
{
    // The initial value depends on the entry's source, and the text colour depends on the page the
    // display is on.
    auto* display = new CBackDisplay(rectOf(layoutEntry.rect), pageBackground, kNoFrame);
    display->setTag(layoutEntry.tag);
    display->setBackOffset(pointOf(layoutEntry.backOffset));
    display->setHoriAlign(kCenterText);
    display->setFont(kNormalFontVerySmall);
    display->setFontColor(colourOf(layoutEntry.page == layout::Page::Main
                                       ? layout.mainDisplayText
                                       : layout.settingsDisplayText));
    display->setStringConvert(formatterOf(layoutEntry.formatter));
    switch (layoutEntry.source) {
    case layout::DisplaySource::Parameter:
        display->setValue(sources.readouts.displayValue(layoutEntry.tag));
        break;
    case layout::DisplaySource::LatencyMs:
        display->setValue(sources.readouts.latencyMs());
        break;
    case layout::DisplaySource::LatencySamples:
        display->setValue(sources.readouts.latencySamples());
        break;
    }
    return display;
}

CView* LayoutBuilder::makeScaleMenu(const ControlSpec& layoutEntry, CBitmap* pageBackground)
{
    const CRect rect = rectOf(layoutEntry.rect);
    // The menu carries kEditorScaleTag, not the entry's tag, and note keeps it out of byTag.
    auto* menu = new COptionMenu(rect, &sources.listener, layout::kEditorScaleTag, pageBackground,
                                 nullptr, kPopupStyle | kCheckStyle);
    menu->setBackOffset(rect.getTopLeft());
    menu->setHoriAlign(kCenterText);
    menu->setFont(kNormalFontVerySmall);
    menu->setFontColor(colourOf(layout.settingsDisplayText));
    // Entry indexes equal EditorScale's choice numbers: 0 is Auto and 1 onwards are the scales in
    // kScales order.
    for (int choice = 0; choice < EditorScale::kChoiceCount; ++choice)
        menu->addEntry(EditorScale::choiceLabel(choice).c_str());
    // All choices fit in a single column.
    menu->setNbItemsPerColumn(EditorScale::kChoiceCount);
    controls.scaleMenu = menu;
    return menu;
}

namespace {
// Ignores the value and writes the same text each time, bounded by the display's conversion buffer
// size.
void scaleNoteText(float, char* text)
{
    std::snprintf(text, CParamDisplay::kStringConvertSize, "%s", "at next opening");
}
} // namespace

CBackDisplay* LayoutBuilder::makeScaleNote(const ControlSpec& layoutEntry, CBitmap* pageBackground)
{
    // One line under the menu, a little wider, in the settings page's display text.
    const CRect menu = rectOf(layoutEntry.rect);
    // A menu spanning x 100 to 200 with its bottom at 50 gets a note spanning 85 to 215 and 52 to
    // 62.
    const CRect rect(menu.left - 15, menu.bottom + 2, menu.right + 15, menu.bottom + 12);
    auto* note = new CBackDisplay(rect, pageBackground, kNoFrame);
    note->setBackOffset(rect.getTopLeft());
    note->setHoriAlign(kCenterText);
    note->setFont(kNormalFontVerySmall);
    note->setFontColor(colourOf(layout.settingsDisplayText));
    note->setStringConvert(&scaleNoteText);
    // Hidden until the editor shows it.
    note->setVisible(false);
    return note;
}

CView* LayoutBuilder::makeNeedleMeter(const ControlSpec& layoutEntry)
{
    // An entry without a needle spec makes no view, and build skips it, so no meter is recorded
    // for it.
    if (!layoutEntry.needle)
        return nullptr;
    const layout::NeedleMeterSpec& needle = *layoutEntry.needle;
    // The bezel is loaded by name when one is given, and otherwise by id.
    CBitmap* bezel = needle.bezelName ? bitmap(needle.bezelName) : bitmap(needle.bezelBitmap);
    auto* meter = new COldVuMeter(
        rectOf(layoutEntry.rect), &sources.listener, layoutEntry.tag, bitmap(layoutEntry.bitmap),
        bezel, pointOf(needle.lamp), needle.bezel.x, needle.bezel.y, bitmap(needle.lampBitmap),
        needle.pivot.x, needle.pivot.y, static_cast<float>(needle.innerRadius),
        static_cast<float>(needle.outerRadius));
    meter->setMin(layoutEntry.minValue);
    meter->setMax(layoutEntry.maxValue);
    meter->setDefaultValue(needle.defaultValue);
    meter->setOverState(needle.overState);
    meter->setValue(needle.initialValue);
    return meter;
}

CView* LayoutBuilder::makeValueEntry(const ControlSpec& layoutEntry)
{
    // The field starts empty and has no background bitmap; its frame colour matches its
    // background, so it shows no visible border.
    auto* field = new CMyTextEdit(rectOf(layoutEntry.rect), &sources.listener, layoutEntry.tag, "",
                                  nullptr, 0);
    field->setBackColor(colourOf(layout.entryBack));
    field->setFrameColor(colourOf(layout.entryBack));
    field->setFontColor(colourOf(layout.entryText));
    field->setFont(kNormalFont);
    return field;
}

void LayoutBuilder::note(const ControlSpec& layoutEntry, CView* view)
{
    // Views that are not CControls are recorded under no role.
    auto* control = dynamic_cast<CControl*>(view);
    if (!control)
        return;
    switch (layoutEntry.kind) {
    case ControlKind::CBackDisplay: {
        auto* display = static_cast<CBackDisplay*>(view);
        if (layoutEntry.source == layout::DisplaySource::LatencyMs)
            controls.latencyMs = display;
        else if (layoutEntry.source == layout::DisplaySource::LatencySamples)
            controls.latencySamples = display;
        else
            controls.parameterDisplays.push_back(display);
        return;
    }
    case ControlKind::CMovieMeter:
        (controls.filmstripMeters[0] ? controls.filmstripMeters[1] : controls.filmstripMeters[0]) =
            static_cast<CMovieMeter*>(view);
        return;
    case ControlKind::COldVuMeter:
        (controls.needleMeters[0] ? controls.needleMeters[1] : controls.needleMeters[0]) =
            static_cast<COldVuMeter*>(view);
        return;
    case ControlKind::CMovieLED:
        (controls.overLamps[0] ? controls.overLamps[1] : controls.overLamps[0]) =
            static_cast<CMovieLED*>(view);
        return;
    case ControlKind::CCounter:
        controls.readout = static_cast<CCounter*>(view);
        return;
    case ControlKind::CMyTextEdit:
        controls.valueEntry = static_cast<CMyTextEdit*>(view);
        return;
    case ControlKind::CScaleMenu:
        return; // an editor preference, not a tag the effect knows
    default:
        // Controls without a tag are not entered in byTag.
        if (layoutEntry.tag != layout::kNoTag)
            controls.byTag.emplace_back(layoutEntry.tag, control);
        return;
    }
}

} // namespace jrq
