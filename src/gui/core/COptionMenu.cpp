/*
 * Implements the option menu on top of the parameter display. The menu owns its entries,
 * currentIndex names the current one (-1 when there is none), value mirrors it, and the range is
 * reset to 0..count-1 after each change to the list. popup() opens an edit and installs a
 * COptionMenuPopup as the frame's modal view. popupClosed applies an enabled choice, tells the
 * listener and ends the edit, while openPopup blocks a second opening meanwhile.
 */
#include "gui/core/COptionMenu.h"

#include "gui/core/CBitmap.h"
#include "gui/core/CFrame.h"
#include "gui/core/COptionMenuPopup.h"

#include <cmath>
#include <cstring>

namespace jrq {

COptionMenu::COptionMenu(const CRect& rect, CControlListener* owner, int32_t controlTag,
                         CBitmap* bitmap, CBitmap* bitmapWhenOpen, int32_t menuStyle)
    : CParamDisplay(rect, bitmap, menuStyle), backgroundWhenOpen(bitmapWhenOpen)
{
    // The display base is built without listener or tag, so they are set here.
    listener = owner;
    tag = controlTag;
    defaultValue = 0.0f;
    // Each remember here is balanced by the forget in the destructor, copies included.
    if (backgroundWhenOpen)
        backgroundWhenOpen->remember();
    syncRangeToEntries();
}

COptionMenu::COptionMenu(const COptionMenu& other)
    : CParamDisplay(other), currentIndex(other.currentIndex), itemsPerColumn(other.itemsPerColumn),
      backgroundWhenOpen(other.backgroundWhenOpen)
{
    // Entries are copied item by item so the copy owns its own items; an open list is not carried
    // over.
    for (const auto& entry : other.entries)
        entries.push_back(std::make_unique<CMenuItem>(*entry));
    if (backgroundWhenOpen)
        backgroundWhenOpen->remember();
}

COptionMenu::~COptionMenu()
{
    if (backgroundWhenOpen)
        backgroundWhenOpen->forget();
}

void COptionMenu::syncRangeToEntries()
{
    minValue = 0.0f;
    // Three entries give the range 0 to 2; an empty menu collapses to 0 to 0.
    maxValue = entries.empty() ? 0.0f : static_cast<float>(entries.size() - 1);
}

CMenuItem* COptionMenu::addEntry(const char* title, int32_t index)
{
    auto item = std::make_unique<CMenuItem>(title);
    CMenuItem* added = item.get();
    if (index < 0 || index >= getNbEntries()) {
        entries.push_back(std::move(item));
    } else {
        entries.insert(entries.begin() + index, std::move(item));
        // Inserting at or before the current entry shifts it so the same item stays current:
        // current 2 plus an insert at 1 gives 3.
        if (currentIndex >= index)
            ++currentIndex;
    }
    if (currentIndex < 0)
        currentIndex = 0;
    syncRangeToEntries();
    value = static_cast<float>(currentIndex);
    return added;
}

bool COptionMenu::removeEntry(int32_t index)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    entries.erase(entries.begin() + index);
    // Entries A, B, C: removing the current C moves to B; removing A while B is current keeps B,
    // now at index 0; removing the current B makes C current.
    if (currentIndex >= getNbEntries() || currentIndex > index)
        --currentIndex;
    if (currentIndex < 0 && !entries.empty())
        currentIndex = 0;
    syncRangeToEntries();
    // An emptied menu keeps currentIndex -1 but value 0, the bottom of its collapsed range.
    value = static_cast<float>(currentIndex < 0 ? 0 : currentIndex);
    invalid();
    return true;
}

void COptionMenu::removeAllEntry()
{
    entries.clear();
    currentIndex = -1;
    syncRangeToEntries();
    value = 0.0f;
    invalid();
}

CMenuItem* COptionMenu::getEntry(int32_t index) const
{
    if (index < 0 || index >= getNbEntries())
        return nullptr;
    return entries[static_cast<size_t>(index)].get();
}

bool COptionMenu::setCurrent(int32_t index, bool countSeparator)
{
    if (!countSeparator) {
        // index counts only the entries that are not separators
        int32_t seen = -1;
        int32_t found = -1;
        for (int32_t i = 0; i < getNbEntries() && found < 0; ++i) {
            if (!entries[static_cast<size_t>(i)]->isSeparator() && ++seen == index)
                found = i;
        }
        index = found;
    }
    if (index < 0 || index >= getNbEntries())
        return false;
    currentIndex = index;
    value = static_cast<float>(index);
    invalid();
    return true;
}

void COptionMenu::setValue(float newValue)
{
    // The value is an entry index; non-finite or out-of-range values leave the menu alone.
    if (!std::isfinite(newValue))
        return;
    // Rounded to the nearest index, so 1.6 selects entry 2.
    const auto index = static_cast<int32_t>(std::lround(newValue));
    if (index >= 0 && index < getNbEntries()) {
        currentIndex = index;
        value = static_cast<float>(index);
    }
}

std::string COptionMenu::getDisplayText() const
{
    const CMenuItem* current = getCurrent();
    return current ? current->getTitle() : "";
}

void COptionMenu::draw(CDrawContext* context)
{
    CBitmap* normal = background;
    // The open bitmap is swapped in only for drawBackground and the normal one restored right
    // after.
    if (openPopup && backgroundWhenOpen)
        background = backgroundWhenOpen;
    drawBackground(context);
    background = normal;
    if (!(style & kNoDrawStyle))
        drawText(context, getDisplayText());
    setDirty(false);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    popup();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool COptionMenu::popup()
{
    CFrame* frame = getFrame();
    if (!frame || entries.empty() || openPopup)
        return false;
    // This beginEdit is closed by the endEdit in popupClosed.
    beginEdit();
    openPopup = new COptionMenuPopup(*this, *frame);
    frame->setModalView(openPopup);
    invalid();
    return true;
}

void COptionMenu::popupClosed(int32_t chosenIndex)
{
    if (!openPopup)
        return;
    openPopup = nullptr;
    invalid();
    // Index -1, an out-of-range index or a disabled entry leaves the current entry alone, yet the
    // edit is still ended.
    if (const CMenuItem* chosen = getEntry(chosenIndex); chosen && chosen->isEnabled()) {
        currentIndex = chosenIndex;
        value = static_cast<float>(chosenIndex);
        if (listener)
            listener->valueChanged(this);
    }
    endEdit();
}

void COptionMenu::removed(CView* parent)
{
    // A menu leaving the tree takes its open list with it.
    if (openPopup) {
        // If clearing the modal view reaches the popup's removed handler, that handler reports a
        // close without a choice.
        if (CFrame* frame = getFrame())
            frame->setModalView(nullptr);
    }
    CParamDisplay::removed(parent);
}

bool COptionMenu::isTypeOf(const char* className) const
{
    return (className && std::strcmp(className, "COptionMenu") == 0) ||
           CParamDisplay::isTypeOf(className);
}

} // namespace jrq
