/*
 * Roots the view tree: it routes mouse and key events to a modal view if there is one, otherwise
 * to the focus view or the children, and it tracks focus, the modal view and the last mouse
 * position. It forwards edit brackets to the editor and invalidation to the platform window. An
 * EventScope counter marks event handlers on the stack. Platform window creation and desktop scale
 * queries go through static hooks installed before frames open.
 */
#include "gui/core/CFrame.h"

#include "gui/core/VSTGUIEditorInterface.h"

#include <cstring>

namespace jrq {

namespace {
// The platform hooks are shared by every frame. Without a factory, frames never open a window.
// Without a query, the desktop scale is 1.
PlatformFrameFactory platformFactory = nullptr;
DesktopScaleQuery desktopScaleQuery = nullptr;

// Counts the event handlers running, so the frame knows when one is on the stack.
class EventScope {
public:
    explicit EventScope(int& depth) : depth_(depth) { ++depth_; }
    ~EventScope() { --depth_; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    int& depth_;
};

// A view counts as its own ancestor.
bool isAncestorOf(const CView* ancestor, const CView* view)
{
    for (const CView* v = view; v; v = v->getParentView()) {
        if (v == ancestor)
            return true;
    }
    return false;
}
} // namespace

CFrame::CFrame(const CRect& rect, void* parentWindow, VSTGUIEditorInterface* owner,
               double windowScale)
    : CViewContainer(rect), editor(owner), scale(CPixelScale(windowScale).factor())
{
    if (parentWindow && platformFactory)
        platformFrame = platformFactory(*this, parentWindow);
}

CFrame::~CFrame()
{
    close();
}

void CFrame::setPlatformFrameFactory(PlatformFrameFactory factory)
{
    platformFactory = factory;
}

void CFrame::setScale(double newScale)
{
    const double factor = CPixelScale(newScale).factor();
    // Both values pass through CPixelScale, so an equal request does not notify the window.
    if (factor == scale)
        return;
    scale = factor;
    if (platformFrame)
        platformFrame->onScaleChanged();
}

double CFrame::desktopScale(void* parentWindow)
{
    return desktopScaleQuery ? desktopScaleQuery(parentWindow) : 1.0;
}

void CFrame::setDesktopScaleQuery(DesktopScaleQuery query)
{
    desktopScaleQuery = query;
}

void CFrame::close()
{
    // The modal and focus views are let go first, so that no reference to them outlives the view
    // release. The window goes last.
    setModalView(nullptr);
    setFocusView(nullptr);
    removeAll(true);
    platformFrame.reset();
}

int32_t CFrame::getKnobMode() const
{
    return editor ? editor->getKnobMode() : kCircularMode;
}

void CFrame::beginEdit(int32_t tag)
{
    if (editor)
        editor->beginEdit(tag);
}

void CFrame::endEdit(int32_t tag)
{
    if (editor)
        editor->endEdit(tag);
}

void CFrame::idle()
{
    invalidDirtyViews();
    if (platformFrame)
        platformFrame->onIdle();
}

void CFrame::invalidRect(const CRect& rect)
{
    if (platformFrame && !rect.isEmpty())
        platformFrame->invalidRect(rect);
}

void CFrame::setFocusView(CView* view)
{
    if (view == focusView)
        return;
    CView* previous = focusView;
    focusView = view;
    if (previous)
        previous->looseFocus();
    // The previous view's focus loss may have moved the focus again.
    if (focusView != view)
        return;
    if (platformFrame)
        platformFrame->setKeyboardFocus(view != nullptr);
    if (view)
        view->takeFocus();
}

void CFrame::setModalView(CView* view)
{
    if (view == modalView)
        return;
    if (CView* previous = modalView) {
        // The modal view is cleared before removal, so the frame already has no modal view while
        // the view leaves the tree.
        modalView = nullptr;
        removeView(previous, true);
    }
    // The view becomes modal only if addView accepts it. Otherwise no modal view remains.
    if (view && addView(view))
        modalView = view;
}

void CFrame::onViewRemoved(CView* view)
{
    if (modalView == view)
        modalView = nullptr;
    // Focus is dropped when the focus view or any of its ancestors leaves the tree. The window
    // drops keyboard focus before the view is told it lost focus.
    if (focusView && isAncestorOf(view, focusView)) {
        CView* previous = focusView;
        focusView = nullptr;
        if (platformFrame)
            platformFrame->setKeyboardFocus(false);
        previous->looseFocus();
    }
}

bool CFrame::getCurrentMouseLocation(CPoint& where) const
{
    where = mouseLocation;
    // Always succeeds: the result is the position of the last mouse event, not a fresh query.
    return true;
}

bool CFrame::isInsideFocusView(const CPoint& where) const
{
    if (!focusView)
        return false;
    // The point is shifted by the frame position of the focus view's local origin, then tested
    // against its size.
    const CPoint local = where - focusView->localToFrame(CPoint{});
    return focusView->getViewSize().contains(local);
}

CMouseEventResult CFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // The counter is undone even on early returns, so isHandlingEvent() is exact.
    const EventScope handling(eventDepth);
    mouseLocation = where;
    if (CView* modal = modalView) {
        // The reference keeps the modal view alive if its handler removes it.
        const CBaseObjectGuard keep(modal);
        return modal->onMouseDown(where, buttons);
    }
    // A click anywhere else ends the editing of the focus view.
    if (focusView && !isInsideFocusView(where))
        setFocusView(nullptr);
    return CViewContainer::onMouseDown(where, buttons);
}

CMouseEventResult CFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    const EventScope handling(eventDepth);
    mouseLocation = where;
    if (CView* modal = modalView) {
        const CBaseObjectGuard keep(modal);
        return modal->onMouseUp(where, buttons);
    }
    return CViewContainer::onMouseUp(where, buttons);
}

CMouseEventResult CFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    const EventScope handling(eventDepth);
    mouseLocation = where;
    if (CView* modal = modalView) {
        const CBaseObjectGuard keep(modal);
        return modal->onMouseMoved(where, buttons);
    }
    return CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    const EventScope handling(eventDepth);
    mouseLocation = where;
    // Exits are not routed to the modal view.
    return CViewContainer::onMouseExited(where, buttons);
}

bool CFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                     const CButtonState& buttons)
{
    const EventScope handling(eventDepth);
    mouseLocation = where;
    // While a modal view is up, the wheel is reported as not handled.
    if (modalView)
        return false;
    return CViewContainer::onWheel(where, axis, distance, buttons);
}

bool CFrame::onKeyDown(VstKeyCode& key)
{
    const EventScope handling(eventDepth);
    // Keys go to the modal view first, then to the focus view.
    CView* target = modalView ? modalView : focusView;
    if (!target)
        return false;
    const CBaseObjectGuard keep(target);
    return target->onKeyDown(key);
}

bool CFrame::onKeyUp(VstKeyCode& key)
{
    const EventScope handling(eventDepth);
    CView* target = modalView ? modalView : focusView;
    return target && target->onKeyUp(key);
}

bool CFrame::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CFrame") == 0) ||
           CViewContainer::isTypeOf(className);
}

} // namespace jrq
