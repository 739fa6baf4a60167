// The base of everything in the view tree: a rectangle in its parent's coordinates, a
// parent, visibility, a dirty flag and the mouse and key handlers. Views are reference
// counted; the container that a view is added to takes over its creator's reference.
#pragma once

#include "gui/core/CBaseObject.h"
#include "gui/core/CButtonState.h"
#include "gui/core/CRect.h"
#include "shell/AEffEditor.h"

namespace jrq {

class CDrawContext;
class CFrame;
class CViewContainer;

using VstKeyCode = KeyCode;

class CView : public CBaseObject {
public:
    explicit CView(const CRect& size);
    CView(const CView& other);

    // Draws the view at its rectangle; a view that has drawn itself is no longer dirty.
    virtual void draw(CDrawContext* context);
    virtual bool isDirty() const { return dirty; }
    virtual void setDirty(bool state = true) { dirty = state; }
    // Marks the view for redrawing and asks the frame's window to repaint its rectangle.
    virtual void invalid();

    // Points are in the coordinates of the view's parent, like the view's rectangle.
    virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons);
    // True when the view used the wheel.
    virtual bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                         const CButtonState& buttons);
    // True when the view used the key.
    virtual bool onKeyDown(VstKeyCode& key);
    virtual bool onKeyUp(VstKeyCode& key);

    // Keyboard focus, given and taken by the frame.
    virtual void takeFocus() {}
    virtual void looseFocus() {}

    virtual void setViewSize(const CRect& rect, bool invalidate = true);
    const CRect& getViewSize() const { return size; }
    double getWidth() const { return size.getWidth(); }
    double getHeight() const { return size.getHeight(); }

    virtual void setVisible(bool state);
    bool isVisible() const { return visible; }
    virtual void setMouseEnabled(bool state) { mouseEnabled = state; }
    bool getMouseEnabled() const { return mouseEnabled; }

    CView* getParentView() const { return parentView; }
    virtual CFrame* getFrame() const;
    // Called by the container that adds or removes the view.
    virtual void attached(CView* parent) { parentView = parent; }
    virtual void removed(CView* /*parent*/) { parentView = nullptr; }
    bool isAttached() const { return parentView != nullptr; }

    // Converts a point or rectangle in this view's parent coordinates to the frame's.
    CPoint localToFrame(const CPoint& point) const;
    CRect localToFrame(const CRect& rect) const;
    // Where this view puts the origin of its children, in its parent's coordinates.
    virtual CPoint getChildOrigin() const { return size.getTopLeft(); }

    // Type query by class name; each class answers its own name and its bases' names.
    virtual bool isTypeOf(const char* className) const;
    virtual CView* newCopy() const { return new CView(*this); }

protected:
    CRect size;

private:
    CView* parentView = nullptr;
    bool dirty = false;
    bool visible = true;
    bool mouseEnabled = true;
};

} // namespace jrq
