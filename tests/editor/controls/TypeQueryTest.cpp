// Every control answers its own class name and its base's in the type query, and a copy
// is of the same class: the editor finds value displays, meters and lamps this way.
#include "ControlsTestDoubles.h"
#include "editor/controls/CAnimKnob3.h"
#include "editor/controls/CBackDisplay.h"
#include "editor/controls/CClickRect.h"
#include "editor/controls/CCounter.h"
#include "editor/controls/CLabel2.h"
#include "editor/controls/CMovieLED.h"
#include "editor/controls/CMovieMeter.h"
#include "editor/controls/CMyLRUDButton.h"
#include "editor/controls/CMyOnOffButton.h"
#include "editor/controls/CMyTextEdit.h"
#include "editor/controls/CMyVerticalSwitch.h"
#include "editor/controls/COldVuMeter.h"
#include "editor/controls/CPSKickButton.h"
#include "editor/controls/CPSRockerSwitch.h"
#include "editor/controls/CSaveLoadButton.h"
#include "editor/controls/CViewContainerSwitch.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace jrq {
namespace {

// Each row gives the class's own name, a base it must also answer to, and a related class it must
// not answer to. The copy is then checked both by the type query and by its dynamic type.
TEST(ControlTypes, EachAnswersItsNameAndItsBaseAndCopiesAsItself)
{
    const CRect r(0, 0, 20, 20);
    const struct {
        CView* view;
        const char* name;
        const char* base;
        const char* not_;
    } cases[] = {
        {new CAnimKnob2(r, nullptr, 1, 101, 50, nullptr), "CAnimKnob2", "CAnimKnob", "CAnimKnob3"},
        {new CAnimKnob3(r, nullptr, 1, 101, 113, 93, nullptr), "CAnimKnob3", "CAnimKnob",
         "CMovieMeter"},
        {new CMyOnOffButton(r, nullptr, 1, nullptr), "CMyOnOffButton", "COnOffButton",
         "CMyLRUDButton"},
        {new CMyVerticalSwitch(r, nullptr, 1, 3, 50, 3, nullptr), "CMyVerticalSwitch",
         "CVerticalSwitch", "CKnob"},
        {new CMyLRUDButton(r, nullptr, 1, nullptr), "CMyLRUDButton", "COnOffButton",
         "CMyOnOffButton"},
        {new CViewContainerSwitch(r, nullptr, 1), "CViewContainerSwitch", "CControl",
         "CViewContainer"},
        {new CClickRect(r, nullptr, 1), "CClickRect", "CControl", "CViewContainerSwitch"},
        {new CLabel2(r, "v"), "CLabel2", "CParamDisplay", "CBackDisplay"},
        {new CBackDisplay(r), "CBackDisplay", "CParamDisplay", "CTextEdit"},
        {new CMyTextEdit(r, nullptr, 1), "CMyTextEdit", "CTextEdit", "CBackDisplay"},
        {new CPSKickButton(r, nullptr, 1, 14, nullptr), "CPSKickButton", "CKickButton",
         "CSaveLoadButton"},
        {new CPSRockerSwitch(r, nullptr, 1, 14, nullptr), "CPSRockerSwitch", "CRockerSwitch",
         "CKickButton"},
        {new CSaveLoadButton(r, nullptr, 1, 14, nullptr), "CSaveLoadButton", "CKickButton",
         "CPSKickButton"},
        {new CMovieMeter(r, nullptr, 1, 101, 70, nullptr, nullptr, {}), "CMovieMeter", "CControl",
         "COldVuMeter"},
        {new CMovieLED(r, nullptr, 1, 6, 21, nullptr), "CMovieLED", "CControl", "CMovieMeter"},
        {new COldVuMeter(r, nullptr, 1, nullptr, nullptr, {}, 0, 0, nullptr, 10, 10, 1, 8),
         "COldVuMeter", "CControl", "CMovieMeter"},
        {new CCounter(r, nullptr, 1, 0, 0, 0, 0, 9, 17, nullptr), "CCounter", "CControl",
         "CParamDisplay"},
    };
    for (const auto& c : cases) {
        // The type query must answer the class's own name, its base, and not the unrelated name.
        EXPECT_TRUE(c.view->isTypeOf(c.name)) << c.name;
        EXPECT_TRUE(c.view->isTypeOf(c.base)) << c.name;
        EXPECT_FALSE(c.view->isTypeOf(c.not_)) << c.name;
        CView* copy = c.view->newCopy();
        // ASSERT stops the test before a null copy would be dereferenced.
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_TRUE(copy->isTypeOf(c.name)) << c.name;
        // typeid of a dereferenced polymorphic pointer names the most-derived type. Equal typeids
        // therefore mean newCopy built the same class, not a base that answers the same name.
        EXPECT_EQ(typeid(*copy), typeid(*c.view)) << c.name;
        // Neither view was added to a container, so the test releases both itself.
        copy->forget();
        c.view->forget();
    }
}

} // namespace
} // namespace jrq
