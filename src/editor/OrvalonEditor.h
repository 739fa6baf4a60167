// The editor of every plug-in of the family, driven by its layout table: the frame with the
// main and the settings page, the preset bar, the 50 ms refresh with meters, over lamps and
// the read-out that follows the mouse, both directions of parameter traffic and the typed
// value entry.
//
// Threads: open, close, idle, the controls' reports and the typed entry run on the
// user-interface thread (the one that opened the editor). setParameter may come from any
// thread: on the user-interface thread it updates the controls at once, from any other it
// only marks the index, and the next idle updates the controls. Nothing is drawn outside
// idle, and no lock is taken.
#pragma once

#include "editor/CMyPresetSystemEditor.h"
#include "editor/EditorControls.h"
#include "layout/EditorLayout.h"
#include "editor/HoverReadout.h"
#include "editor/ParameterMailbox.h"

#include <atomic>
#include <memory>
#include <thread>

namespace jrq {

class CViewContainer;
class EffectReadouts;

class OrvalonEditor : public CMyPresetSystemEditor {
public:
    OrvalonEditor(CPresetSystemEffect* effect, const layout::EditorLayout& layout,
                  std::unique_ptr<EffectReadouts> readouts);
    ~OrvalonEditor() override;

    // Builds the frame, both pages and the preset bar in the host's window; a second open
    // without a close closes first. False when no window can be made.
    bool open(void* parent) override;
    void close() override;
    void idle() override;
    // The knob mode is the knob-mode parameter's; the host's request changes nothing.
    bool setKnobMode(int32_t) override { return false; }
    // The size the editor opens at (or has): the layout's at the editor's scale.
    bool getRect(vst2::ERect** rect) override;
    // The host's scale; an open editor follows it at its next idle unless the user chose
    // a scale on the settings page.
    bool setHostScale(float factor) override;
    // The user's choice on the settings page (an EditorScale choice), kept for every
    // plug-in of the family; an open editor follows it at its next idle.
    void chooseScale(int choice);
    // The scale the open editor is drawn at (1 while closed).
    double getScale() const;

    void setParameter(int32_t index, float value) override;
    void resetMeterDisplays() override;
    void refreshLatencyDisplays() override;

    void valueChanged(CControl* control) override;
    void beginEdit(int32_t index) override;
    void endEdit(int32_t index) override;

    void openValueEntry(int32_t tag) override;
    void applyValueEntry(int32_t tag, const char* text) override;
    void cancelValueEntry(int32_t tag) override;

    const layout::EditorLayout& getLayout() const { return layout; }
    CViewContainer* getMainPage() const { return mainPage; }
    CViewContainer* getSettingsPage() const { return settingsPage; }
    CViewContainer* getCurrentPage() const { return currentPage; }
    const EditorControls& getControls() const { return controls; }
    // The first control of the pages that carries tag (null if none).
    CControl* controlWithTag(int32_t tag) const;

private:
    bool buildFrame(void* parent);
    bool populateFrame();
    CRect frameRect() const;
    void releaseViews();
    double wantedScale(void* parent) const;
    double desktopScale(void* parent) const;
    void reportSize(double scale);
    void applyWantedScale();
    void rebuildAt(double scale);
    void showScaleChoice();
    bool onUserInterfaceThread() const;
    void restMeters();
    void showLatency();
    void applyParameter(int32_t index, float value);
    void followIndex(const layout::TagRule& rule, float value);
    void applyTagAction(const layout::TagRule& rule, float value);
    void swapPages();
    void resetOverLamps();
    void feedMeters();
    void checkHover();
    void routeToEffect(CControl* control, const layout::TagRule* rule);
    void automateSelector();
    void detachValueEntry();
    float fineFactor();
    bool isHostParameter(int32_t index) const;

    const layout::EditorLayout& layout;
    std::unique_ptr<EffectReadouts> readouts;
    CViewContainer* mainPage = nullptr;
    CViewContainer* settingsPage = nullptr;
    CViewContainer* currentPage = nullptr;
    CViewContainer* otherPage = nullptr;
    EditorControls controls;
    HoverReadout hover;
    ParameterMailbox mailbox;
    std::atomic<bool> isOpen{false};
    // Suspend and resume reported from another thread, for the next idle.
    std::atomic<bool> meterResetPending{false};
    std::atomic<bool> latencyRefreshPending{false};
    std::atomic<std::thread::id> userInterfaceThread{};
    // The host's scale (0 until it tells one) and a change of scale waiting for an idle.
    std::atomic<float> hostScale{0.0f};
    std::atomic<bool> rescaleWanted{false};
    // The host did not resize for the last change: the new scale waits for a reopening.
    bool scaleWaitsForReopen = false;
    // The desktop's scale as last asked (0: not yet).
    mutable double knownDesktopScale = 0.0;
};

} // namespace jrq
