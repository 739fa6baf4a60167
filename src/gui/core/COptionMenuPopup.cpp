/*
 * Implements the list a COptionMenu shows while open. The constructor sizes it as columns filled
 * top to bottom and places it near the menu inside the frame. Drawing paints every entry, and the
 * mouse and key handlers move the highlight or end the list through close. Both close and removed
 * report to the menu's popupClosed, and the closed flag lets only the first of them do so.
 */
#include "gui/core/COptionMenuPopup.h"

#include "gui/core/CDrawContext.h"
#include "gui/core/CFrame.h"
#include "gui/core/COptionMenu.h"
#include "vst2/vst2.h"

#include <algorithm>
#include <cmath>

namespace jrq {

namespace {
constexpr CColor kListBack{240, 240, 240, 255};
constexpr CColor kListFrame{90, 90, 90, 255};
constexpr CColor kListText{0, 0, 0, 255};
constexpr CColor kHighlightBack{50, 100, 200, 255};
constexpr CColor kHighlightText{255, 255, 255, 255};
constexpr CColor kDisabledText{150, 150, 150, 255};
} // namespace

COptionMenuPopup::COptionMenuPopup(COptionMenu& owner, const CFrame& frame)
    : CView(CRect()), menu(&owner)
{
    columnWidth = std::max(kMinColumnWidth, owner.getWidth());
    const int32_t rows = rowsPerColumn();
    // Ten entries in columns of four give four rows and three columns, the last holding two.
    const int32_t columns = (owner.getNbEntries() + rows - 1) / rows;
    const double width = columns * columnWidth;
    const double height = rows * kItemHeight;

    // Below the menu, kept inside the frame where the frame is large enough.
    const CRect anchor = owner.localToFrame(owner.getViewSize());
    const CRect bounds(0, 0, frame.getWidth(), frame.getHeight());
    // A list reaching past the frame's right edge is pulled left to end there.
    double left = std::min(anchor.left, bounds.right - width);
    double top = anchor.bottom;
    // Below the menu first; if that overflows, above it; if neither fits, bottom-aligned, never
    // above the frame's top.
    if (top + height > bounds.bottom)
        top = std::max(bounds.top, anchor.top - height);
    if (top + height > bounds.bottom)
        top = std::max(bounds.top, bounds.bottom - height);
    // Applied last, so a list wider than the frame keeps its left edge visible.
    left = std::max(bounds.left, left);
    size = CRect(left, top, left + width, top + height);
    // The highlight starts on the current entry, or -1 when there is none.
    highlighted = owner.getCurrentIndex();
}

int32_t COptionMenuPopup::rowsPerColumn() const
{
    // At least one row, so the column count never divides by zero; a per-column setting of zero or
    // less puts every entry in one column.
    const int32_t count = std::max(menu->getNbEntries(), 1);
    const int32_t perColumn = menu->getNbItemsPerColumn();
    return perColumn > 0 ? std::min(perColumn, count) : count;
}

CRect COptionMenuPopup::getItemRect(int32_t index) const
{
    const int32_t rows = rowsPerColumn();
    // Entries fill columns top to bottom: with four rows, index 6 sits in column 1, row 2.
    const double left = size.left + (index / rows) * columnWidth;
    const double top = size.top + (index % rows) * kItemHeight;
    return {left, top, left + columnWidth, top + kItemHeight};
}

int32_t COptionMenuPopup::indexAt(const CPoint& where) const
{
    if (!size.pointInside(where))
        return -1;
    const auto column = static_cast<int32_t>((where.x - size.left) / columnWidth);
    const auto row = static_cast<int32_t>((where.y - size.top) / kItemHeight);
    const int32_t index = column * rowsPerColumn() + row;
    // Cells past the last entry, such as index 11 of ten entries in columns of four, count as
    // outside.
    return index < menu->getNbEntries() ? index : -1;
}

void COptionMenuPopup::draw(CDrawContext* context)
{
    context->setFillColor(kListBack);
    context->drawRect(size, kDrawFilled);
    context->setFont(menu->getFont());
    const bool markCurrent = (menu->getStyle() & kCheckStyle) != 0;
    for (int32_t i = 0; i < menu->getNbEntries(); ++i) {
        const CMenuItem* item = menu->getEntry(i);
        const CRect itemRect = getItemRect(i);
        if (item->isSeparator()) {
            const double y = std::floor(itemRect.getCenter().y) + 0.5;
            context->setFrameColor(kListFrame);
            context->drawLine({itemRect.left + 4, y}, {itemRect.right - 4, y});
            continue;
        }
        // Disabled entries are never lit, even when the highlight rests on them.
        const bool lit = i == highlighted && item->isEnabled();
        if (lit) {
            context->setFillColor(kHighlightBack);
            context->drawRect(itemRect, kDrawFilled);
        }
        context->setFontColor(lit ? kHighlightText : item->isEnabled() ? kListText : kDisabledText);
        // With kCheckStyle the current entry gets a mark in the inset left of its title.
        if (markCurrent && i == menu->getCurrentIndex())
            context->drawString("x", CRect(itemRect.left, itemRect.top, itemRect.left + kTextInset,
                                           itemRect.bottom));
        context->drawString(
            item->getTitle(),
            CRect(itemRect.left + kTextInset, itemRect.top, itemRect.right, itemRect.bottom),
            kLeftText);
    }
    context->setFrameColor(kListFrame);
    context->setLineWidth(1.0);
    context->drawRect(size, kDrawStroked);
    setDirty(false);
}

CMouseEventResult COptionMenuPopup::onMouseDown(CPoint& where, const CButtonState&)
{
    const int32_t index = indexAt(where);
    // A click on a disabled entry or separator keeps the list open; a click outside gives -1 and
    // closes without a choice.
    if (index >= 0 && !menu->getEntry(index)->isEnabled())
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents; // separators stay open
    close(index);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult COptionMenuPopup::onMouseMoved(CPoint& where, const CButtonState&)
{
    const int32_t index = indexAt(where);
    // Moving off the list keeps the last highlight rather than clearing it.
    if (index != highlighted && index >= 0) {
        highlighted = index;
        invalid();
    }
    return kMouseEventHandled;
}

bool COptionMenuPopup::onKeyDown(VstKeyCode& key)
{
    switch (key.virt) {
    case vst2::VKEY_ESCAPE:
        close(-1);
        return true;
    case vst2::VKEY_RETURN:
    case vst2::VKEY_ENTER:
        close(highlighted);
        return true;
    case vst2::VKEY_UP:
    case vst2::VKEY_DOWN: {
        // Step to the next entry that can be chosen, staying put at the ends.
        const int32_t step = key.virt == vst2::VKEY_UP ? -1 : 1;
        // With no highlight, Down starts at entry 0 while Up finds nothing and leaves it as it is.
        for (int32_t i = highlighted + step; i >= 0 && i < menu->getNbEntries(); i += step) {
            if (menu->getEntry(i)->isEnabled()) {
                highlighted = i;
                invalid();
                break;
            }
        }
        return true;
    }
    default:
        return true; // the open list swallows every key
    }
}

void COptionMenuPopup::close(int32_t chosenIndex)
{
    if (closed)
        return;
    // closed is set before the modal view is cleared, so removed(), if reached during that, does
    // not report a second close.
    closed = true;
    COptionMenu* owner = menu;
    if (CFrame* frame = getFrame(); frame && frame->getModalView() == this)
        frame->setModalView(nullptr);
    owner->popupClosed(chosenIndex);
}

void COptionMenuPopup::removed(CView* parent)
{
    // Taken away by someone else (frame closing, menu removed): close without a choice.
    if (!closed) {
        closed = true;
        menu->popupClosed(-1);
    }
    CView::removed(parent);
}

} // namespace jrq
