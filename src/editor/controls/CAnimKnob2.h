// The family's filmstrip knob. It drags in its own way: circular (the value follows the
// pointer's angle, pinned at the end stop it passed) or linear (up raises the value by a
// full range over 300 pixels, right by half as much; 1500 pixels with Shift, and pressing
// or releasing Shift mid-drag keeps the value and changes only the sensitivity). The
// frame's knob mode picks the drag at each press, Alt picks the other one. Ctrl-click sets
// the default value; a double-click asks the owning editor for typed entry. The wheel
// steps by 0.01 (0.001 with Shift). Without a listener the knob ignores the mouse.
#pragma once

#include "editor/controls/IValueEntryEditor.h"
#include "gui/core/CAnimKnob.h"

namespace jrq {

class CAnimKnob2 : public CAnimKnob {
public:
    // editor: the owning editor; its listener side becomes the listener (none if null).
    CAnimKnob2(const CRect& size, IValueEntryEditor* editor, int32_t tag, int32_t subPixmaps,
               double heightOfOneImage, CBitmap* background, const CPoint& offset = {});
    CAnimKnob2(const CAnimKnob2& other) = default;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;

    bool isLinearDrag() const { return linearDrag; }
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CAnimKnob2(*this); }

    static constexpr float kLinearRange = 300.0f;      // pixels for the full range
    static constexpr float kFineLinearRange = 1500.0f; // the same with Shift
    static constexpr float kWheelStep = 0.01f;
    static constexpr float kFineWheelStep = 0.001f;

protected:
    // For subclasses that are given a listener directly (the marker keeps an editor that is
    // also a listener from matching both constructors).
    struct GivenListener {};
    CAnimKnob2(GivenListener, const CRect& size, CControlListener* listener, int32_t tag,
               int32_t subPixmaps, double heightOfOneImage, CBitmap* background,
               const CPoint& offset);

private:
    enum DragMode : int32_t { kCircularDrag = 0, kLinearDrag = 2 };

    void startDrag(const CPoint& where, const CButtonState& buttons);
    void moveLinear(const CPoint& where, const CButtonState& buttons);
    void moveCircular(const CPoint& where);
    // Tells the listener when the user's action left the value other than it was, or
    // other than what the knob last drew.
    void reportIfChanged(float before);

    CPoint firstPoint;
    bool dragging = false; // between a press that starts a drag and its release
    bool linearDrag = false;
    float entryValue = 0.0f;
    float lastValue = 0.0f;
    float range = 0.0f;
    float coef = 0.0f;
    float halfRange = 0.0f;
    int32_t dragMode = kCircularDrag;
    CButtonState dragButtons;
};

} // namespace jrq
