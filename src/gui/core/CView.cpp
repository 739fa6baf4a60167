/*
 * Gives every view its default behaviour: the event handlers answer "not implemented" or false so
 * containers pass the event on, invalidation climbs the parent chain to reach the frame, and
 * coordinates become frame coordinates by adding each ancestor's child origin.
 */
#include "gui/core/CView.h"

#include "gui/core/CFrame.h"

#include <cstring>

namespace jrq {

CView::CView(const CRect& rect) : size(rect) {}

// The parent is not copied, so a copy starts detached and must be added to a container.
CView::CView(const CView& other)
    : CBaseObject(other), size(other.size), dirty(other.dirty), visible(other.visible),
      mouseEnabled(other.mouseEnabled)
{
}

void CView::draw(CDrawContext*)
{
    setDirty(false);
}

void CView::invalid()
{
    // The flag is set even for a hidden or detached view; only the repaint request needs both a
    // frame and visibility.
    setDirty(true);
    if (CFrame* frame = getFrame(); frame && visible)
        frame->invalidRect(localToFrame(size));
}

CMouseEventResult CView::onMouseDown(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseEntered(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseExited(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

bool CView::onWheel(const CPoint&, const CMouseWheelAxis&, const float&, const CButtonState&)
{
    return false;
}

bool CView::onKeyDown(VstKeyCode&)
{
    return false;
}

bool CView::onKeyUp(VstKeyCode&)
{
    return false;
}

void CView::setViewSize(const CRect& rect, bool invalidate)
{
    // Invalidating before and after the change repaints both the rectangle the view leaves and the
    // one it takes.
    if (invalidate)
        invalid();
    size = rect;
    if (invalidate)
        invalid();
}

void CView::setVisible(bool state)
{
    if (visible == state)
        return;
    // Repaint the area both when the view appears and when it leaves.
    if (state) {
        // invalid() asks for a repaint only while visible, so visible is set before it when
        // showing and cleared after it when hiding.
        visible = true;
        invalid();
    } else {
        invalid();
        visible = false;
    }
}

CFrame* CView::getFrame() const
{
    return parentView ? parentView->getFrame() : nullptr;
}

CPoint CView::localToFrame(const CPoint& point) const
{
    CPoint result = point;
    // Each ancestor adds its child origin: a point at (5, 5) in a parent whose children start at
    // (10, 20) becomes (15, 25), and the ancestors above add theirs.
    for (const CView* parent = parentView; parent; parent = parent->getParentView())
        result = result + parent->getChildOrigin();
    return result;
}

CRect CView::localToFrame(const CRect& rect) const
{
    const CPoint topLeft = localToFrame(rect.getTopLeft());
    return CRect(topLeft, {rect.getWidth(), rect.getHeight()});
}

bool CView::isTypeOf(const char* className) const
{
    return className && std::strcmp(className, "CView") == 0;
}

} // namespace jrq
