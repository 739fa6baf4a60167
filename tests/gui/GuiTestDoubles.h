// Test doubles of the widget-layer tests: a listener and an editor that record what the
// controls tell them, a frame owned by a fixture, and shortcuts for mouse events.
#pragma once

#include "gui/core/CControl.h"
#include "gui/core/CFrame.h"
#include "gui/core/VSTGUIEditorInterface.h"

#include <string>
#include <utility>
#include <vector>

namespace jrq::testing {

struct RecordingListener : CControlListener {
    std::vector<std::pair<int32_t, float>> changes; // (tag, value) per valueChanged
    std::vector<std::string> edits;                 // "begin 3", "end 3"

    void valueChanged(CControl* control) override
    {
        changes.emplace_back(control->getTag(), control->getValue());
    }
    void controlBeginEdit(CControl* control) override
    {
        edits.push_back("begin " + std::to_string(control->getTag()));
    }
    void controlEndEdit(CControl* control) override
    {
        edits.push_back("end " + std::to_string(control->getTag()));
    }
};

struct FakeEditor : VSTGUIEditorInterface {
    int32_t knobMode = kCircularMode;
    std::vector<std::string> edits;

    void beginEdit(int32_t index) override { edits.push_back("begin " + std::to_string(index)); }
    void endEdit(int32_t index) override { edits.push_back("end " + std::to_string(index)); }
    int32_t getKnobMode() const override { return knobMode; }
};

// A frame without a window, released at the end of the test with everything in it.
struct FrameFixture {
    FakeEditor editor;
    RecordingListener listener;
    CFrame* frame;

    explicit FrameFixture(const CRect& size = CRect(0, 0, 300, 300))
        : frame(new CFrame(size, nullptr, &editor))
    {
    }
    ~FrameFixture() { frame->forget(); }
    FrameFixture(const FrameFixture&) = delete;
    FrameFixture& operator=(const FrameFixture&) = delete;

    // Adds view to the frame and hands it back with its type.
    template <typename View> View* add(View* view)
    {
        frame->addView(view);
        return view;
    }

    CMouseEventResult down(double x, double y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        return frame->onMouseDown(where, buttons);
    }
    CMouseEventResult moved(double x, double y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        return frame->onMouseMoved(where, buttons);
    }
    CMouseEventResult up(double x, double y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        return frame->onMouseUp(where, buttons);
    }
    bool wheel(double x, double y, float distance, int32_t buttons = 0)
    {
        return frame->onWheel(CPoint(x, y), kMouseWheelAxisY, distance, buttons);
    }
    bool key(unsigned char virt, int32_t character = 0)
    {
        VstKeyCode code;
        code.virt = virt;
        code.character = character;
        return frame->onKeyDown(code);
    }
};

} // namespace jrq::testing
