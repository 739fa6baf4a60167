// A view that owns child views, drawn in insertion order over an optional background
// bitmap. Child rectangles are relative to the container's top-left corner. The container
// routes the mouse: a press goes to the topmost child under the pointer, and the moves and
// the release that follow go to the child that took the press.
#pragma once

#include "gui/core/CView.h"

#include <cstddef>
#include <vector>

namespace jrq {

class CBitmap;

class CViewContainer : public CView {
public:
    CViewContainer(const CRect& size, CFrame* frame = nullptr, CBitmap* background = nullptr);
    CViewContainer(const CViewContainer& other);
    ~CViewContainer() override;

    // Takes over the caller's reference; false (and nothing taken) for null or a view that
    // already has a parent.
    virtual bool addView(CView* view);
    // Adds view just below before in the stacking order (drawn before it, so where the two
    // overlap before stays on top); at the top when before is no child.
    bool addView(CView* view, CView* before);
    // Releases the container's reference unless withForget is false, which hands it back
    // to the caller (who must forget it later).
    virtual bool removeView(CView* view, bool withForget = true);
    virtual void removeAll(bool withForget = true);
    bool isChild(const CView* view) const;
    size_t getNbViews() const { return children.size(); }
    CView* getView(size_t index) const;
    // The topmost visible direct child under where (in this container's parent
    // coordinates); with deep, the innermost view below nested containers.
    CView* getViewAt(const CPoint& where, bool deep = false) const;

    void setBackground(CBitmap* bitmap);
    CBitmap* getBackground() const { return background; }
    void setBackgroundOffset(const CPoint& offset) { backgroundOffset = offset; }

    void draw(CDrawContext* context) override;
    // Draws only what intersects updateRect (in this container's parent coordinates).
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);
    bool isDirty() const override;
    // Invalidates every dirty view below this container, so its window repaints them.
    void invalidDirtyViews();

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;

    void removed(CView* parent) override;
    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new CViewContainer(*this); }

protected:
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& updateRect);
    // Converts a point from this container's parent coordinates to its children's.
    CPoint toChildCoordinates(const CPoint& where) const { return where - getChildOrigin(); }
    // Sends entered/exited as the pointer crosses child rectangles.
    void updateMouseOver(const CPoint& local, const CButtonState& buttons);
    void forgetChildState(const CView* child);

private:
    std::vector<CView*> children;
    CBitmap* background = nullptr;
    CPoint backgroundOffset;
    CView* mouseDownView = nullptr;
    CView* mouseOverView = nullptr;
    bool pressSwallowed = false; // the press was answered "don't need moved or up"
};

} // namespace jrq
