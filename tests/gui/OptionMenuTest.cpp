// The option menu: entries and the current one, and the popup list that it opens inside
// the frame: choosing, Escape, clicks elsewhere, columns and placement.
#include "GuiTestDoubles.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/COptionMenuPopup.h"
#include "vst2/vst2.h"

#include <gtest/gtest.h>

namespace jrq {
namespace {

using testing::FrameFixture;

// A frame holding one option menu at (10, 10)-(110, 30) with tag 40. The menu gets four entries,
// A, B, "-" and D, at indexes 0 to 3. The tests below treat the "-" at index 2 as a separator: it
// cannot be chosen and the arrow keys skip it.
struct MenuFixture : FrameFixture {
    COptionMenu* menu = add(new COptionMenu(CRect(10, 10, 110, 30), &listener, 40));

    MenuFixture()
    {
        for (const char* title : {"A", "B", "-", "D"})
            menu->addEntry(title);
    }
    // Presses at (20, 20), which is inside the menu's rect, so the menu opens its list. The list
    // is returned by reading the frame's modal view. If nothing opened, the cast gives nullptr,
    // which the choosing test checks before it goes on.
    COptionMenuPopup* open()
    {
        down(20, 20);
        return static_cast<COptionMenuPopup*>(frame->getModalView());
    }
    // Clicks and moves aimed at this point land inside the entry's own rect, whichever column the
    // entry is in.
    CPoint itemCentre(COptionMenuPopup* popup, int32_t index)
    {
        return popup->getItemRect(index).getCenter();
    }
};

TEST(OptionMenu, EntriesAndTheCurrentOne)
{
    MenuFixture f;
    EXPECT_EQ(f.menu->getNbEntries(), 4);
    EXPECT_EQ(f.menu->getCurrentIndex(), 0);
    // The value is the entry's index, so the largest value is the entry count minus one: 4 - 1 =
    // 3.
    EXPECT_FLOAT_EQ(f.menu->getMax(), 3.0f);
    EXPECT_TRUE(f.menu->setCurrent(3));
    EXPECT_STREQ(f.menu->getCurrent()->getTitle(), "D");
    EXPECT_FLOAT_EQ(f.menu->getValue(), 3.0f);
    // Indexes outside 0 to 3 are refused and the current index stays 3.
    EXPECT_FALSE(f.menu->setCurrent(4));
    EXPECT_FALSE(f.menu->setCurrent(-1));
    EXPECT_EQ(f.menu->getCurrentIndex(), 3);
    // With false, the index counts only entries that are not separators, so 2 names D. D is at
    // index 3, which is already current.
    EXPECT_TRUE(f.menu->setCurrent(2, false)) << "third entry that is not a separator";
    EXPECT_EQ(f.menu->getCurrentIndex(), 3);

    f.menu->getCurrent()->setTitle("Delta");
    EXPECT_EQ(f.menu->getDisplayText(), "Delta");
    // A value of 0.6 lies nearest index 1.
    f.menu->setValue(0.6f);
    EXPECT_EQ(f.menu->getCurrentIndex(), 1) << "the value picks the nearest entry";
    f.menu->setValue(9.0f);
    EXPECT_EQ(f.menu->getCurrentIndex(), 1) << "no entry there: unchanged";
    EXPECT_TRUE(f.listener.changes.empty()) << "set by code, not by the user";
}

// Opening the list begins an edit for tag 40. Choosing an entry closes the list, clears the modal
// view, sets the value and ends the edit, in that order of records.
TEST(OptionMenu, ChoosingAnEntrySetsTheValueAndTellsTheListener)
{
    MenuFixture f;
    COptionMenuPopup* popup = f.open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(f.menu->isPopupOpen());
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 40"}));
    const CPoint at = f.itemCentre(popup, 3);
    // Hovering alone only moves the highlight; the later press is what chooses.
    f.moved(at.x, at.y, 0);
    EXPECT_EQ(popup->getHighlighted(), 3);
    f.down(at.x, at.y);
    EXPECT_FALSE(f.menu->isPopupOpen());
    EXPECT_EQ(f.frame->getModalView(), nullptr);
    EXPECT_EQ(f.menu->getCurrentIndex(), 3);
    EXPECT_EQ(f.listener.changes, (std::vector<std::pair<int32_t, float>>{{40, 3.0f}}));
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 40", "end 40"}));
}

// Every open and close makes one begin/end pair, even when nothing is chosen.
TEST(OptionMenu, EscapeClickElsewhereAndSeparatorsChangeNothing)
{
    MenuFixture f;
    f.open();
    EXPECT_TRUE(f.key(vst2::VKEY_ESCAPE));
    EXPECT_FALSE(f.menu->isPopupOpen());

    COptionMenuPopup* popup = f.open();
    const CPoint separator = f.itemCentre(popup, 2);
    f.down(separator.x, separator.y);
    EXPECT_TRUE(f.menu->isPopupOpen()) << "a separator cannot be chosen";
    // The point (290, 290) lies outside both the list and the menu.
    f.down(290, 290);
    EXPECT_FALSE(f.menu->isPopupOpen());

    EXPECT_EQ(f.menu->getCurrentIndex(), 0);
    EXPECT_TRUE(f.listener.changes.empty());
    EXPECT_EQ(f.editor.edits,
              (std::vector<std::string>{"begin 40", "end 40", "begin 40", "end 40"}));
}

// Starting on entry 0, the Down key goes 0 to 1, then 1 to 3 over the separator. A third Down
// keeps 3, and Return chooses it, which gives exactly one listener call.
TEST(OptionMenu, KeysStepOverSeparatorsAndReturnChooses)
{
    MenuFixture f;
    f.open();
    f.key(vst2::VKEY_DOWN);
    f.key(vst2::VKEY_DOWN);
    f.key(vst2::VKEY_DOWN); // already on the last entry
    f.key(vst2::VKEY_RETURN);
    EXPECT_EQ(f.menu->getCurrentIndex(), 3);
    EXPECT_EQ(f.listener.changes.size(), 1u);
}

// Seven entries with three per column need ceil(7 / 3) = 3 columns. Each column is as wide as the
// menu, so 3 x 100 = 300 pixels. The list opens below the menu's bottom edge at y 30.
TEST(OptionMenu, EntriesFillColumnsOfTheGivenHeight)
{
    MenuFixture f;
    for (const char* title : {"E", "F", "G"})
        f.menu->addEntry(title);
    f.menu->setNbItemsPerColumn(3);
    COptionMenuPopup* popup = f.open();
    const double h = COptionMenuPopup::kItemHeight;
    const CRect all = popup->getViewSize();
    // Three columns as wide as the menu (100): moved left to fit the 300-pixel frame.
    EXPECT_EQ(all, CRect(0, 30, 300, 30 + 3 * h));
    // For index 4, the column is 4 / 3 = 1, so left is 100. The row is 4 % 3 = 1, so top is 30 +
    // h.
    const CRect fifth = popup->getItemRect(4);
    EXPECT_EQ(fifth.left, 100.0);
    EXPECT_EQ(fifth.top, 30 + h);
    EXPECT_EQ(popup->indexAt(fifth.getCenter()), 4);
    // Slot 7 is column 2, row 1. That slot is inside the list's area but past the last index, 6.
    EXPECT_EQ(popup->indexAt(popup->getItemRect(7).getCenter()), -1) << "past the last entry";
}

// Here the menu sits near the bottom-right corner of a 150 x 100 frame. The list is checked to lie
// inside the frame, both across and down. With no room below y 90, the list must end above the
// menu's top edge at y 70.
TEST(OptionMenu, PopupStaysInsideTheFrame)
{
    FrameFixture f(CRect(0, 0, 150, 100));
    auto* menu = f.add(new COptionMenu(CRect(100, 70, 140, 90), &f.listener, 1));
    for (const char* title : {"one", "two", "three"})
        menu->addEntry(title);
    f.down(110, 80);
    const CRect list = f.frame->getModalView()->getViewSize();
    EXPECT_GE(list.left, 0.0);
    EXPECT_LE(list.right, 150.0);
    EXPECT_LE(list.bottom, 70.0) << "no room below: opens above the menu";
    EXPECT_GE(list.top, 0.0);
}

TEST(OptionMenu, RemovingTheMenuClosesItsList)
{
    MenuFixture f;
    f.open();
    // The menu is read again after removeView, and forget comes only after that last use.
    f.menu->remember();
    f.frame->removeView(f.menu);
    EXPECT_EQ(f.frame->getModalView(), nullptr);
    EXPECT_FALSE(f.menu->isPopupOpen());
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 40", "end 40"}));
    f.menu->forget();
}

} // namespace
} // namespace jrq
