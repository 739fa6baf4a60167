// A menu of entries shown as the title of its current entry. A left click pops the list
// up over the editor (an overlay view inside the frame), in columns of at most
// getNbItemsPerColumn() entries; choosing an entry makes it current, sets the value to its
// index and tells the listener, while Escape or a click elsewhere closes the list without
// a change.
#pragma once

#include "gui/core/CMenuItem.h"
#include "gui/core/CParamDisplay.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jrq {

class COptionMenuPopup;

class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int32_t tag,
                CBitmap* background = nullptr, CBitmap* backgroundWhenOpen = nullptr,
                int32_t style = 0);
    COptionMenu(const COptionMenu& other);
    ~COptionMenu() override;

    // Appends (index -1) or inserts an entry; the value range follows the entry count.
    CMenuItem* addEntry(const char* title, int32_t index = -1);
    bool removeEntry(int32_t index);
    void removeAllEntry();
    int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
    CMenuItem* getEntry(int32_t index) const;

    // Makes entry index current (false and no change for an index out of range).
    bool setCurrent(int32_t index, bool countSeparator = true);
    CMenuItem* getCurrent() const { return getEntry(currentIndex); }
    int32_t getCurrentIndex() const { return currentIndex; }
    void setValue(float newValue) override;

    void setNbItemsPerColumn(int32_t count) { itemsPerColumn = count; }
    int32_t getNbItemsPerColumn() const { return itemsPerColumn; }

    // Opens the list; false when there is nothing to show or no frame to show it in.
    bool popup();
    bool isPopupOpen() const { return openPopup != nullptr; }
    // Called by the list when it closes: the chosen index, or -1 for no choice.
    void popupClosed(int32_t chosenIndex);

    std::string getDisplayText() const override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    void removed(CView* parent) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new COptionMenu(*this); }

private:
    void syncRangeToEntries();

    std::vector<std::unique_ptr<CMenuItem>> entries;
    int32_t currentIndex = -1;
    int32_t itemsPerColumn = 0;
    CBitmap* backgroundWhenOpen = nullptr;
    COptionMenuPopup* openPopup = nullptr;
};

} // namespace jrq
