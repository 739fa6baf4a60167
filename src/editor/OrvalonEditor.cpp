#include "editor/OrvalonEditor.h"

#include "editor/EditorScale.h"
#include "editor/EffectReadouts.h"
#include "editor/LayoutBuilder.h"
#include "editor/MyFrame.h"
#include "editor/ValueEntryRules.h"
#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CMovieLED.h"
#include "editor/controls/CMovieMeter.h"
#include "editor/controls/CMyTextEdit.h"
#include "editor/controls/COldVuMeter.h"
#include "gui/core/CBitmap.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CPixelScale.h"
#include "gui/core/CViewContainer.h"
#include "presets/CPresetSystemEffect.h"
#include "shell/AudioEffectX.h"

#include <cmath>

namespace jrq {

namespace {

using layout::Route;
using layout::TagAction;
using layout::TagRule;

// The frame keeps the bottom rows of the main picture for the preset bar, the settings
// page leaves its last rows to the frame's own picture.
constexpr double kPresetBarRows = 16.0;
constexpr double kSettingsBottomRows = 2.0;

CRect pictureRect(CBitmap* picture, double width, double height)
{
    if (picture && picture->isLoaded())
        return CRect(0, 0, picture->getWidth(), picture->getHeight());
    return CRect(0, 0, width, height);
}

} // namespace

OrvalonEditor::OrvalonEditor(CPresetSystemEffect* owner, const layout::EditorLayout& editorLayout,
                             std::unique_ptr<EffectReadouts> effectReadouts)
    : CMyPresetSystemEditor(owner, editorLayout.presetBar), layout(editorLayout),
      readouts(std::move(effectReadouts))
{
    reportSize(1.0);
    if (readouts)
        readouts->setMeteringActive(false);
}

OrvalonEditor::~OrvalonEditor()
{
    close();
}

bool OrvalonEditor::open(void* parent)
{
    if (frame)
        close();
    // Without the host's window there is nothing to open in.
    if (!parent || !effect || !readouts)
        return false;
    bool built = false;
    try {
        built = buildFrame(parent);
    } catch (...) {
        built = false; // a half-built frame goes again below
    }
    if (!built) {
        close();
        return false;
    }
    // Reports another thread left for an idle that never came belong to the closed window:
    // the new one shows the effect as it is now, on the main page.
    mailbox.clear();
    meterResetPending.store(false, std::memory_order_relaxed);
    latencyRefreshPending.store(false, std::memory_order_relaxed);
    userInterfaceThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    isOpen.store(true, std::memory_order_release);
    readouts->setMeteringActive(true);
    return true;
}

bool OrvalonEditor::buildFrame(void* parent)
{
    AEffGUIEditor::open(parent);
    // A new window takes the scale as it is now; nothing waits any more.
    rescaleWanted.store(false, std::memory_order_relaxed);
    scaleWaitsForReopen = false;
    const double scale = wantedScale(parent);
    reportSize(scale);
    frame = new MyFrame(frameRect(), parent, this, scale);
    if (!frame->isOpen())
        return false;
    return populateFrame();
}

bool OrvalonEditor::populateFrame()
{
    LayoutBuilder builder(layout, {*effect, *readouts, *this, *this}, controls, frame->getScale());

    CBitmap* mainPicture = builder.bitmap(layout.frameBackground);
    frame->setBackground(mainPicture);

    CRect mainRect = pictureRect(mainPicture, layout.width, layout.height);
    mainRect.bottom -= kPresetBarRows;
    mainPage = new CViewContainer(mainRect, frame, mainPicture);

    CBitmap* settingsPicture = builder.bitmap(layout.settingsBackground);
    CRect settingsRect = pictureRect(settingsPicture, layout.width, layout.height);
    settingsRect.bottom -= kSettingsBottomRows;
    settingsPage = new CViewContainer(settingsRect, frame, settingsPicture);
    otherPage = settingsPage;

    if (!builder.build(layout::Page::Main, *mainPage, mainPicture) ||
        !builder.build(layout::Page::Settings, *settingsPage, settingsPicture))
        return false;

    frame->addView(mainPage);
    currentPage = mainPage;
    hover.reset();
    if (!openPresetBar())
        return false;
    if (layout.knobModeIndex != layout::kNoTag)
        setLibraryKnobMode(effect->getParameter(layout.knobModeIndex) < 0.5f ? kCircularMode
                                                                             : kLinearMode);
    showScaleChoice();
    return true;
}

void OrvalonEditor::close()
{
    // Only an open editor touches the effect: a closed one may outlive the engine's parts
    // (the effect's base deletes the editor after the engine level is gone).
    const bool wasOpen = frame != nullptr;
    isOpen.store(false, std::memory_order_release);
    if (readouts && wasOpen)
        readouts->setMeteringActive(false);
    releaseViews();
    if (frame) {
        CFrame* closing = frame;
        frame = nullptr;
        closing->close();
        closing->forget();
    }
    AEffGUIEditor::close();
}

void OrvalonEditor::releaseViews()
{
    closePresetBar();
    // The entry field is ours alone unless a page holds it while the user types.
    if (controls.valueEntry) {
        detachValueEntry();
        controls.valueEntry->forget();
    }
    controls = EditorControls();
    if (otherPage)
        otherPage->forget();
    // A main page that an open failing half-way never gave to the frame is still ours.
    if (mainPage && mainPage != otherPage && !mainPage->isAttached())
        mainPage->forget();
    if (frame) {
        frame->setModalView(nullptr);
        frame->setFocusView(nullptr);
        frame->removeAll(true);
    }
    mainPage = settingsPage = currentPage = otherPage = nullptr;
}

// The frame is as large as its picture (which may be a row taller than the size reported
// to the host); the layout's size where the table does not list the picture.
CRect OrvalonEditor::frameRect() const
{
    const layout::BitmapSpec* picture = layout.bitmap(layout.frameBackground);
    if (picture && picture->width > 0 && picture->height > 0)
        return CRect(0, 0, picture->width, picture->height);
    return CRect(0, 0, layout.width, layout.height);
}

// ---- scale -----------------------------------------------------------------------------

double OrvalonEditor::wantedScale(void* parent) const
{
    const int choice =
        presetEffect() ? EditorScale::readChoice(presetEffect()->settingsStore()) : EditorScale::kAuto;
    return EditorScale::resolve(choice, hostScale.load(std::memory_order_relaxed),
                                desktopScale(parent));
}

double OrvalonEditor::desktopScale(void* parent) const
{
    // Asking the desktop opens a display connection: once per opening (with the window the
    // editor opens in), and once before the first opening for hosts that ask the size
    // first (some ask at every idle).
    if (parent || knownDesktopScale <= 0.0)
        knownDesktopScale = CFrame::desktopScale(parent);
    return knownDesktopScale;
}

void OrvalonEditor::reportSize(double scale)
{
    const CRect pixels = CPixelScale(scale).toPixels(CRect(0, 0, layout.width, layout.height));
    rect.top = 0;
    rect.left = 0;
    rect.bottom = static_cast<int16_t>(pixels.bottom);
    rect.right = static_cast<int16_t>(pixels.right);
}

bool OrvalonEditor::getRect(vst2::ERect** out)
{
    // A host asks before it opens the editor, to size its window: the size is the one the
    // editor will open at.
    if (!frame)
        reportSize(wantedScale(nullptr));
    return AEffGUIEditor::getRect(out);
}

bool OrvalonEditor::setHostScale(float factor)
{
    if (!std::isfinite(factor) || factor <= 0.0f)
        return false;
    hostScale.store(factor, std::memory_order_relaxed);
    rescaleWanted.store(true, std::memory_order_release);
    return true;
}

void OrvalonEditor::chooseScale(int choice)
{
    if (CPresetSystemEffect* owner = presetEffect())
        EditorScale::writeChoice(owner->settingsStore(), choice);
    rescaleWanted.store(true, std::memory_order_release);
}

double OrvalonEditor::getScale() const
{
    return frame ? frame->getScale() : 1.0;
}

void OrvalonEditor::applyWantedScale()
{
    // Never while a handler runs: the views it belongs to are about to be replaced.
    if (!frame || frame->isHandlingEvent() || frame->getModalView())
        return;
    if (!rescaleWanted.exchange(false, std::memory_order_acquire))
        return;
    const double scale = wantedScale(getParentWindow());
    const double current = frame->getScale();
    if (scale == current) {
        scaleWaitsForReopen = false;
        showScaleChoice();
        return;
    }
    // The host sizes its window first; a host that cannot resize gets the new size at the
    // next opening, and the settings page says so.
    reportSize(scale);
    auto* host = dynamic_cast<AudioEffectX*>(effect);
    if (!host || !host->sizeWindow(rect.right, rect.bottom)) {
        reportSize(current);
        scaleWaitsForReopen = true;
        showScaleChoice();
        return;
    }
    scaleWaitsForReopen = false;
    rebuildAt(scale);
}

void OrvalonEditor::rebuildAt(double scale)
{
    const bool onSettings = currentPage == settingsPage;
    releaseViews();
    frame->setScale(scale);
    if (!populateFrame()) {
        close();
        return;
    }
    if (onSettings)
        swapPages();
    frame->invalid();
}

void OrvalonEditor::showScaleChoice()
{
    if (controls.scaleMenu && presetEffect())
        controls.scaleMenu->setCurrent(EditorScale::readChoice(presetEffect()->settingsStore()));
    if (controls.scaleNote) {
        controls.scaleNote->setVisible(scaleWaitsForReopen);
        controls.scaleNote->invalid();
    }
}

CControl* OrvalonEditor::controlWithTag(int32_t tag) const
{
    for (const auto& [controlTag, control] : controls.byTag) {
        if (controlTag == tag)
            return control;
    }
    return nullptr;
}

bool OrvalonEditor::isHostParameter(int32_t index) const
{
    return index >= 0 && index < layout.hostParameterCount;
}

// ---- effect to controls ----------------------------------------------------------------

bool OrvalonEditor::onUserInterfaceThread() const
{
    return std::this_thread::get_id() == userInterfaceThread.load(std::memory_order_relaxed);
}

void OrvalonEditor::setParameter(int32_t index, float value)
{
    if (!isOpen.load(std::memory_order_acquire))
        return;
    if (onUserInterfaceThread())
        applyParameter(index, value);
    else
        mailbox.post(index, value);
}

void OrvalonEditor::applyParameter(int32_t index, float value)
{
    if (!frame)
        return;
    const TagRule* rule = layout.ruleFor(index);
    if (!rule)
        return;
    followIndex(*rule, value);
    if (rule->readout != layout::ReadoutMode::None && controls.readout) {
        controls.readout->setReadout(readouts->displayValue(index),
                                     static_cast<int32_t>(rule->readout));
    }
    if (rule->refreshesLatency)
        showLatency();
    applyTagAction(*rule, value);
}

void OrvalonEditor::followIndex(const TagRule& rule, float value)
{
    if (rule.follow == layout::Follow::None)
        return;
    const int32_t followed = rule.followed();
    const float shown =
        rule.follow == layout::Follow::Argument ? value : effect->getParameter(followed);
    for (const auto& [tag, control] : controls.byTag) {
        if (tag == followed) {
            control->setValue(shown);
            control->setDirty(true);
        }
    }
    for (CBackDisplay* display : controls.parameterDisplays) {
        if (display->getTag() == followed) {
            display->setValue(readouts->displayValue(followed));
            display->setDirty(true);
        }
    }
}

void OrvalonEditor::applyTagAction(const TagRule& rule, float value)
{
    switch (rule.action) {
    case TagAction::None:
        break;
    case TagAction::MeterScale: {
        const auto scale = static_cast<int32_t>(std::lround(effect->getParameter(rule.tag)));
        for (CMovieMeter* meter : controls.filmstripMeters) {
            if (meter)
                meter->setScale(scale);
        }
        break;
    }
    case TagAction::KnobMode:
        setLibraryKnobMode(value < 0.5f ? kCircularMode : kLinearMode);
        break;
    case TagAction::PageSwap:
        swapPages();
        break;
    case TagAction::ResetOverLamps:
        resetOverLamps();
        break;
    }
}

void OrvalonEditor::swapPages()
{
    if (!frame || !currentPage || !otherPage)
        return;
    detachValueEntry();
    // The new page takes the old one's place below the preset bar, which overlaps the pages
    // by a row: appended, the page would be drawn over the name field's frame.
    frame->addView(otherPage, currentPage);
    frame->removeView(currentPage, false);
    std::swap(currentPage, otherPage);
    frame->invalid();
}

void OrvalonEditor::resetOverLamps()
{
    for (CMovieLED* lamp : controls.overLamps) {
        if (lamp) {
            lamp->resetHold();
            lamp->setDirty(true);
        }
    }
}

void OrvalonEditor::resetMeterDisplays()
{
    if (!isOpen.load(std::memory_order_acquire))
        return;
    if (onUserInterfaceThread())
        restMeters();
    else
        meterResetPending.store(true, std::memory_order_release);
}

void OrvalonEditor::restMeters()
{
    if (!frame)
        return;
    // The gain-reduction position of the meter source rests the needles at 1.0.
    const float source = layout.meterSourceIndex != layout::kNoTag
                             ? effect->getParameter(layout.meterSourceIndex)
                             : 0.0f;
    const float rest = std::trunc(2.0f * source + 0.5f) == 1.0f ? 1.0f : 0.0f;
    for (CMovieMeter* meter : controls.filmstripMeters) {
        if (meter)
            meter->setValue(rest);
    }
    // Needle meters keep their lamps' state: they have no separate over indicators.
    for (COldVuMeter* meter : controls.needleMeters) {
        if (meter)
            meter->setValue(rest);
    }
    for (CMovieLED* lamp : controls.overLamps) {
        if (lamp)
            lamp->setValue(0.0f);
    }
}

void OrvalonEditor::refreshLatencyDisplays()
{
    if (!isOpen.load(std::memory_order_acquire))
        return;
    if (onUserInterfaceThread())
        showLatency();
    else
        latencyRefreshPending.store(true, std::memory_order_release);
}

void OrvalonEditor::showLatency()
{
    if (controls.latencyMs) {
        controls.latencyMs->setValue(readouts->latencyMs());
        controls.latencyMs->setDirty(true);
    }
    if (controls.latencySamples) {
        controls.latencySamples->setValue(readouts->latencySamples());
        controls.latencySamples->setDirty(true);
    }
}

// ---- refresh ---------------------------------------------------------------------------

void OrvalonEditor::idle()
{
    if (!frame) {
        AEffGUIEditor::idle();
        return;
    }
    applyWantedScale();
    if (!frame)
        return;
    mailbox.collect([this](int32_t index, float value) { applyParameter(index, value); });
    if (meterResetPending.exchange(false, std::memory_order_acquire))
        restMeters();
    if (latencyRefreshPending.exchange(false, std::memory_order_acquire))
        showLatency();
    readouts->updateMeters();
    AEffGUIEditor::idle();
    if (!frame || currentPage != mainPage)
        return; // meters and the read-out are serviced on the main page only
    feedMeters();
    checkHover();
}

void OrvalonEditor::feedMeters()
{
    const float levels[2] = {readouts->meterLeft(), readouts->meterRight()};
    // One exchange per flag: an over raised between reading and clearing is not lost.
    const float overs[2] = {readouts->takeOverLeft() ? 1.0f : 0.0f,
                            readouts->takeOverRight() ? 1.0f : 0.0f};
    for (int side = 0; side < 2; ++side) {
        if (CMovieMeter* meter = controls.filmstripMeters[side])
            meter->setValue(levels[side]);
        if (COldVuMeter* meter = controls.needleMeters[side])
            meter->update(levels[side], overs[side]);
        if (CMovieLED* lamp = controls.overLamps[side])
            lamp->setValue(overs[side]);
    }
}

void OrvalonEditor::checkHover()
{
    if (!hover.checkDue())
        return;
    CControl* hovered = nullptr;
    CPoint where;
    if (mainPage && frame->getCurrentMouseLocation(where))
        hovered = dynamic_cast<CControl*>(mainPage->getViewAt(where, false));
    const TagRule* rule = hovered ? layout.ruleFor(hovered->getTag()) : nullptr;
    switch (hover.check(hovered, rule && rule->hoverNeutral)) {
    case HoverReadout::Outcome::Keep:
        break;
    case HoverReadout::Outcome::Show:
        applyParameter(hovered->getTag(), hovered->getValue());
        break;
    case HoverReadout::Outcome::Blank:
        if (controls.readout)
            controls.readout->setReadout(0.0f, static_cast<int32_t>(layout::ReadoutMode::Blank));
        break;
    }
}

// ---- controls to effect ----------------------------------------------------------------

void OrvalonEditor::valueChanged(CControl* control)
{
    if (!control)
        return;
    if (control == controls.scaleMenu) {
        chooseScale(controls.scaleMenu->getCurrentIndex());
        return;
    }
    CPresetSystemEditor::valueChanged(control);
    if (!effect)
        return;
    routeToEffect(control, layout.ruleFor(control->getTag()));
}

void OrvalonEditor::routeToEffect(CControl* control, const TagRule* rule)
{
    const int32_t tag = control->getTag();
    const float value = control->getValue();
    switch (rule ? rule->route : Route::Host) {
    case Route::NotAutomated:
        effect->setParameter(tag, value);
        control->invalid();
        break;
    case Route::NotAutomatedOnly:
        effect->setParameter(tag, value);
        break;
    case Route::OverLamps:
        resetOverLamps();
        control->invalid();
        break;
    case Route::LatencyArea:
        break; // the latency area has nothing to do in these plug-ins
    case Route::StereoSelector:
        effect->setParameter(tag, value);
        automateSelector();
        break;
    case Route::MeterClick:
        for (COldVuMeter* meter : controls.needleMeters) {
            if (meter)
                meter->resetOver();
        }
        effect->setParameter(tag, value);
        break;
    case Route::Host:
        if (isHostParameter(tag))
            effect->setParameterAutomated(tag, value);
        else
            effect->setParameter(tag, value);
        break;
    }
}

// The selector stands for two host parameters: the host sees both change in one gesture.
void OrvalonEditor::automateSelector()
{
    const int32_t first = layout.selectorParameters[0];
    const int32_t second = layout.selectorParameters[1];
    beginEdit(first);
    beginEdit(second);
    effect->setParameterAutomated(first, effect->getParameter(first));
    effect->setParameterAutomated(second, effect->getParameter(second));
    endEdit(first);
    endEdit(second);
}

// Controls bracket every gesture; only the host's own parameters reach it as edits.
void OrvalonEditor::beginEdit(int32_t index)
{
    if (isHostParameter(index))
        AEffGUIEditor::beginEdit(index);
}

void OrvalonEditor::endEdit(int32_t index)
{
    if (isHostParameter(index))
        AEffGUIEditor::endEdit(index);
}

// ---- typed value entry -----------------------------------------------------------------

void OrvalonEditor::openValueEntry(int32_t tag)
{
    CMyTextEdit* field = controls.valueEntry;
    if (!frame || !field || currentPage != mainPage || mainPage->isChild(field))
        return;
    const TagRule* rule = layout.ruleFor(tag);
    const std::string text =
        rule ? valueEntryText(rule->entry, readouts->displayValue(tag)) : std::string();
    field->remember(); // the page takes this reference; the editor keeps its own
    mainPage->addView(field);
    field->setText(text.c_str());
    field->beginValueEntry(tag);
}

void OrvalonEditor::detachValueEntry()
{
    CMyTextEdit* field = controls.valueEntry;
    if (field && mainPage && mainPage->isChild(field))
        mainPage->removeView(field, true);
}

float OrvalonEditor::fineFactor()
{
    return layout.fineFactorIndex != layout::kNoTag ? readouts->displayValue(layout.fineFactorIndex)
                                                    : 1.0f;
}

void OrvalonEditor::applyValueEntry(int32_t tag, const char* text)
{
    detachValueEntry();
    const TagRule* rule = layout.ruleFor(tag);
    // Only tags with an entry rule take typed values: any other tag keeps its value.
    if (!effect || !rule || rule->entry.curve == layout::EntryCurve::None)
        return;
    effect->setParameter(tag, valueFromEntry(rule->entry, text, fineFactor()));
    if (mainPage)
        mainPage->invalid();
}

void OrvalonEditor::cancelValueEntry(int32_t)
{
    detachValueEntry();
}

} // namespace jrq
