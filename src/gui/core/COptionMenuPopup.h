// The open list of an option menu: a modal view on top of the frame that shows the
// entries in columns below the menu (moved up or left to stay inside the frame). A click
// on an entry chooses it; a click anywhere else or Escape closes the list unchanged.
#pragma once

#include "gui/core/CView.h"

#include <cstdint>

namespace jrq {

class COptionMenu;

class COptionMenuPopup : public CView {
public:
    static constexpr double kItemHeight = 18.0;
    static constexpr double kMinColumnWidth = 80.0;
    static constexpr double kTextInset = 14.0;

    COptionMenuPopup(COptionMenu& menu, const CFrame& frame);

    // Entry index at a point in frame coordinates, -1 for none.
    int32_t indexAt(const CPoint& where) const;
    CRect getItemRect(int32_t index) const;
    int32_t getHighlighted() const { return highlighted; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool onKeyDown(VstKeyCode& key) override;
    void removed(CView* parent) override;

private:
    void close(int32_t chosenIndex);
    int32_t rowsPerColumn() const;

    COptionMenu* menu;
    double columnWidth = kMinColumnWidth;
    int32_t highlighted = -1;
    bool closed = false;
};

} // namespace jrq
