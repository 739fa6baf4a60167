/*
 * Keeps the child list and routes drawing and mouse input through it. Children are stored bottom
 * to top: drawRect paints them in list order and every mouse search walks from the back, so the
 * last visible view is drawn on top and asked first. A child that takes a press (mouseDownView)
 * gets every move and the release; otherwise moves go to the hovered child (mouseOverView), which
 * updateMouseOver keeps current. Both pointers are cleared when their child is removed or the
 * container is detached.
 */
#include "gui/core/CViewContainer.h"

#include "gui/core/CBitmap.h"
#include "gui/core/CDrawContext.h"
#include "gui/core/CFrame.h"

#include <algorithm>
#include <cstring>

namespace jrq {

namespace {

// The point must already be in child coordinates, like the child's rectangle.
bool canTakeMouse(const CView* view, const CPoint& local)
{
    return view->isVisible() && view->getMouseEnabled() && view->getViewSize().pointInside(local);
}

bool isHandled(CMouseEventResult result)
{
    // Both "not handled" and "not implemented" count as declined; every other result ends a
    // search.
    return result != kMouseEventNotHandled && result != kMouseEventNotImplemented;
}

} // namespace

CViewContainer::CViewContainer(const CRect& rect, CFrame*, CBitmap* bitmap) : CView(rect)
{
    setBackground(bitmap);
}

CViewContainer::CViewContainer(const CViewContainer& other)
    : CView(other), backgroundOffset(other.backgroundOffset)
{
    // The copy takes its own reference on the shared background and a copy of each child in the
    // same stacking order; press and hover state start empty.
    setBackground(other.background);
    for (const CView* child : other.children)
        addView(child->newCopy());
}

CViewContainer::~CViewContainer()
{
    removeAll(true);
    setBackground(nullptr);
}

bool CViewContainer::addView(CView* view)
{
    return addView(view, nullptr);
}

bool CViewContainer::addView(CView* view, CView* before)
{
    if (!view || view->isAttached() || view == this)
        return false;
    // With before null or not a child, std::find yields end() and the view goes on top; otherwise
    // it takes before's index, pushing before one step up.
    children.insert(std::find(children.begin(), children.end(), before), view);
    view->attached(this);
    // Invalidated after attaching, since only an attached view can reach the frame.
    view->invalid();
    return true;
}

bool CViewContainer::removeView(CView* view, bool withForget)
{
    const auto found = std::find(children.begin(), children.end(), view);
    if (found == children.end())
        return false;
    // Invalidated while still attached, so the frame repaints the area the view covered.
    view->invalid();
    children.erase(found);
    // Clears the press and hover pointers so no later event reaches a removed view.
    forgetChildState(view);
    if (CFrame* frame = getFrame())
        frame->onViewRemoved(view);
    view->removed(this);
    // The reference is dropped last, after every step that uses the view.
    if (withForget)
        view->forget();
    return true;
}

void CViewContainer::removeAll(bool withForget)
{
    while (!children.empty())
        removeView(children.back(), withForget);
}

void CViewContainer::forgetChildState(const CView* child)
{
    if (mouseDownView == child)
        mouseDownView = nullptr;
    if (mouseOverView == child)
        mouseOverView = nullptr;
}

void CViewContainer::removed(CView* parent)
{
    // A detached container drops any press or hover in progress, so if added again it starts with
    // no captured or hovered child.
    pressSwallowed = false;
    mouseDownView = nullptr;
    mouseOverView = nullptr;
    CView::removed(parent);
}

bool CViewContainer::isChild(const CView* view) const
{
    return std::find(children.begin(), children.end(), view) != children.end();
}

CView* CViewContainer::getView(size_t index) const
{
    return index < children.size() ? children[index] : nullptr;
}

CView* CViewContainer::getViewAt(const CPoint& where, bool deep) const
{
    const CPoint local = toChildCoordinates(where);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CView* child = *it;
        if (!child->isVisible() || !child->getViewSize().pointInside(local))
            continue;
        if (deep && child->isTypeOf("CViewContainer")) {
            // When the nested container has nothing under the point, the container itself is
            // returned.
            if (CView* inner = static_cast<CViewContainer*>(child)->getViewAt(local, true))
                return inner;
        }
        return child;
    }
    return nullptr;
}

void CViewContainer::setBackground(CBitmap* bitmap)
{
    // Remembering the new bitmap before forgetting the old keeps it alive when the same bitmap is
    // set again.
    if (bitmap)
        bitmap->remember();
    if (background)
        background->forget();
    background = bitmap;
}

void CViewContainer::draw(CDrawContext* context)
{
    drawRect(context, CRect(getChildOrigin(), {size.getWidth(), size.getHeight()}));
}

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect&)
{
    // The top-left (width x height) of the bitmap, at the container's origin.
    if (background)
        background->draw(context, CRect(0, 0, size.getWidth(), size.getHeight()), backgroundOffset);
}

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect)
{
    if (!context)
        return;
    const CRect savedClip = context->getClipRect();
    const CPoint savedOffset = context->getOffset();
    const CPoint origin = getChildOrigin();

    // The container's own area, where it puts its children (the frame keeps them at 0,0).
    const CRect bounds(origin, {size.getWidth(), size.getHeight()});
    // Only the part inside the current clip, the update rectangle and the container remains; an
    // empty result draws nothing but still clears the dirty flag.
    CRect area = savedClip.intersected(updateRect).intersected(bounds);
    if (!area.isEmpty()) {
        // Example: with origin (100, 50) an update spanning x 120..200 becomes x 20..100, the
        // coordinates of the children's rectangles, and the added offset makes their drawing land
        // back at 120..200.
        area.offset(-origin.x, -origin.y);
        context->setOffset(savedOffset + origin);
        context->setClipRect(area);
        drawBackgroundRect(context, area);
        for (CView* child : children) {
            if (!child->isVisible())
                continue;
            const CRect childArea = area.intersected(child->getViewSize());
            if (childArea.isEmpty())
                continue;
            context->setClipRect(childArea);
            // Nested containers get drawRect with the overlap so they can narrow it further rather
            // than drawing all of themselves.
            if (child->isTypeOf("CViewContainer"))
                static_cast<CViewContainer*>(child)->drawRect(context, childArea);
            else
                child->draw(context);
        }
        // The caller's offset and clip are restored, which the parent needs for its next sibling.
        context->setOffset(savedOffset);
        context->setClipRect(savedClip);
    }
    setDirty(false);
}

bool CViewContainer::isDirty() const
{
    if (CView::isDirty())
        return true;
    // Hidden children do not count; a nested container answers through its own isDirty, so the
    // check covers the whole visible subtree.
    return std::any_of(children.begin(), children.end(),
                       [](const CView* child) { return child->isVisible() && child->isDirty(); });
}

void CViewContainer::invalidDirtyViews()
{
    // A dirty container repaints all of itself, which covers its children, so nothing deeper is
    // visited.
    if (CView::isDirty()) {
        invalid();
        return;
    }
    for (CView* child : children) {
        if (!child->isVisible())
            continue;
        if (child->isTypeOf("CViewContainer"))
            static_cast<CViewContainer*>(child)->invalidDirtyViews();
        else if (child->isDirty())
            child->invalid();
    }
}

CMouseEventResult CViewContainer::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    CPoint local = toChildCoordinates(where);
    pressSwallowed = false;
    // While a press is captured the hover stays frozen; otherwise entered and exited reach the
    // children before the press does.
    if (!mouseDownView)
        updateMouseOver(local, buttons);
    // Iterate over a copy: a handler may add or remove views.
    const std::vector<CView*> snapshot = children;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        CView* child = *it;
        if (!canTakeMouse(child, local))
            continue;
        const CBaseObjectGuard keep(child);
        const CMouseEventResult result = child->onMouseDown(local, buttons);
        if (isHandled(result)) {
            // Only a plain "handled" captures the moves and release that follow, and only if the
            // handler left the child in this container.
            if (result == kMouseEventHandled && isChild(child))
                mouseDownView = child;
            // Only the "don't need moved or up" answer sets this; the release then reports handled
            // without reaching the child.
            pressSwallowed = result == kMouseDownEventHandledButDontNeedMovedOrUpEvents;
            return result;
        }
        // An empty spot of a nested container lets the press fall through to what lies
        // below; any other view under the pointer ends the search.
        if (!child->isTypeOf("CViewContainer"))
            return kMouseEventNotHandled;
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    CPoint local = toChildCoordinates(where);
    CMouseEventResult result = kMouseEventNotHandled;
    if (pressSwallowed) {
        pressSwallowed = false;
        result = kMouseEventHandled;
    }
    if (CView* pressed = mouseDownView) {
        // Cleared before the call, so the capture is over whatever the handler does.
        mouseDownView = nullptr;
        const CBaseObjectGuard keep(pressed);
        result = pressed->onMouseUp(local, buttons);
    }
    // Hover was frozen during the press, so it catches up to where the button was released.
    updateMouseOver(local, buttons);
    return result;
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    CPoint local = toChildCoordinates(where);
    // A captured child gets every move, even outside its rectangle, and hover does not change
    // meanwhile.
    if (CView* pressed = mouseDownView) {
        const CBaseObjectGuard keep(pressed);
        return pressed->onMouseMoved(local, buttons);
    }
    updateMouseOver(local, buttons);
    // The view that took the press asked for no moves until the release.
    if (pressSwallowed)
        return kMouseEventHandled;
    if (CView* over = mouseOverView) {
        const CBaseObjectGuard keep(over);
        return over->onMouseMoved(local, buttons);
    }
    return kMouseEventNotHandled;
}

CMouseEventResult CViewContainer::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    if (CView* over = mouseOverView) {
        CPoint local = toChildCoordinates(where);
        mouseOverView = nullptr;
        over->onMouseExited(local, buttons);
    }
    return kMouseEventHandled;
}

void CViewContainer::updateMouseOver(const CPoint& local, const CButtonState& buttons)
{
    CView* under = nullptr;
    // The topmost child that can take the mouse here; null over empty space.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (canTakeMouse(*it, local)) {
            under = *it;
            break;
        }
    }
    if (under == mouseOverView)
        return;
    CPoint point = local;
    if (CView* previous = mouseOverView) {
        mouseOverView = nullptr;
        // The previous child hears exited before the new one hears entered.
        previous->onMouseExited(point, buttons);
    }
    // Checked again because the exited handler may have removed the view found above.
    if (under && isChild(under)) {
        mouseOverView = under;
        under->onMouseEntered(point, buttons);
    }
}

bool CViewContainer::onWheel(const CPoint& where, const CMouseWheelAxis& axis,
                             const float& distance, const CButtonState& buttons)
{
    const CPoint local = toChildCoordinates(where);
    const std::vector<CView*> snapshot = children;
    // Unlike a press, a view that ignores the wheel does not end the search; the one below is
    // asked next.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!canTakeMouse(*it, local))
            continue;
        const CBaseObjectGuard keep(*it);
        if ((*it)->onWheel(local, axis, distance, buttons))
            return true;
    }
    return false;
}

bool CViewContainer::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "CViewContainer") == 0) ||
           CView::isTypeOf(className);
}

} // namespace jrq
