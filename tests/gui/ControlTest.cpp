// What every control shares: dirty and old-value rules, clamping, edit brackets through
// the frame, tag changes, bitmap lifetime, type queries and copies.
#include "GuiTestDoubles.h"
#include "gui/core/CAnimKnob.h"
#include "gui/core/CBitmap.h"
#include "gui/core/COnOffButton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jrq {
namespace {

using testing::FrameFixture;

// A base control can be drawn without a context. Drawing or setDirty(false) syncs the old value to
// the value, so repeating the same value stays clean, while setDirty(true) and invalid() force a
// redraw.
TEST(Control, DirtyUntilDrawnAndDrawingMakesTheOldValueTheValue)
{
    CControl control(CRect(0, 0, 10, 10));
    EXPECT_TRUE(control.isDirty()) << "a new control has never been drawn";
    control.setValue(0.4f);
    control.draw(nullptr);
    EXPECT_FALSE(control.isDirty());
    EXPECT_FLOAT_EQ(control.getOldValue(), 0.4f);

    control.setValue(0.4f);
    EXPECT_FALSE(control.isDirty()) << "the same value needs no redraw";
    control.setValue(0.6f);
    EXPECT_TRUE(control.isDirty());
    control.setDirty(false);
    EXPECT_FLOAT_EQ(control.getOldValue(), 0.6f);
    EXPECT_FALSE(control.isDirty());
    control.setDirty(true);
    EXPECT_TRUE(control.isDirty()) << "invalidated with an unchanged value";
    control.invalid();
    EXPECT_TRUE(control.isDirty());
}

// Values outside 0..1 are stored unchanged and only pulled into range by bounceValue: -0.5 becomes
// 0 and 7 becomes 1.
TEST(Control, SetValueStoresAndBounceValueClamps)
{
    const struct {
        float value;
        float bounced;
    } cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
    CControl control(CRect(0, 0, 10, 10));
    for (const auto& c : cases) {
        control.setValue(c.value);
        EXPECT_FLOAT_EQ(control.getValue(), c.value) << "setValue stores as given";
        control.bounceValue();
        EXPECT_FLOAT_EQ(control.getValue(), c.bounced);
    }
}

// An end with no open begin is dropped, so two ends yield one "end 12". Edits reach both the
// frame's editor and the listener, while a control with no frame reaches only the listener.
TEST(Control, EditsGoThroughTheFrameAndAnUnmatchedEndIsDropped)
{
    FrameFixture f;
    auto* control = f.add(new CControl(CRect(0, 0, 10, 10), &f.listener, 12));
    control->endEdit();
    EXPECT_TRUE(f.editor.edits.empty());
    control->beginEdit();
    EXPECT_TRUE(control->isEditing());
    control->endEdit();
    control->endEdit();
    EXPECT_EQ(f.editor.edits, (std::vector<std::string>{"begin 12", "end 12"}));
    EXPECT_EQ(f.listener.edits, f.editor.edits);
    EXPECT_FALSE(control->isEditing());

    CControl detached(CRect(0, 0, 10, 10), &f.listener, 13);
    detached.beginEdit(); // no frame: only the listener hears of it
    EXPECT_EQ(f.editor.edits.size(), 2u);
}

// The listener reads the tag before and after the change, so it sees the old value 1 and then the
// new value 5.
TEST(Control, TagChangesAreAnnounced)
{
    struct TagListener : testing::RecordingListener {
        std::vector<int32_t> seen;
        void controlTagWillChange(CControl* c) override { seen.push_back(c->getTag()); }
        void controlTagDidChange(CControl* c) override { seen.push_back(c->getTag()); }
    } listener;
    CControl control(CRect(0, 0, 10, 10), &listener, 1);
    control.setTag(5);
    EXPECT_EQ(listener.seen, (std::vector<int32_t>{1, 5}));
}

// Builds an opaque black image whose pixel count matches its size; width * height is computed in
// int before the cast.
CPixelImage solidImage(int32_t width, int32_t height)
{
    CPixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), 0xff000000u);
    return image;
}

// The count is 1 from new, plus the test's watch reference, the button's and the copy's, making 4.
// Forgetting the copy and the creator's reference leaves 2, and the fixture's teardown drops the
// button's, leaving 1.
TEST(Control, KeepsItsBitmapAliveAfterTheCreatorLetsGo)
{
    auto* bitmap = new CBitmap(solidImage(4, 8));
    bitmap->remember(); // the test's own watch reference
    {
        FrameFixture f;
        f.add(new COnOffButton(CRect(0, 0, 4, 4), nullptr, 0, bitmap));
        auto* copy = f.frame->getView(0)->newCopy();
        EXPECT_EQ(bitmap->getNbReference(), 4);
        copy->forget();
        bitmap->forget(); // the creator's reference, as an editor does after building
        EXPECT_EQ(bitmap->getNbReference(), 2);
    }
    EXPECT_EQ(bitmap->getNbReference(), 1) << "released with the control";
    bitmap->forget();
}

// 3 pixels cannot fill 4 × 4 = 16, so the bitmap treats itself as not loaded and reports a width
// of 0.
TEST(Control, BitmapWithMismatchedPixelsIsEmpty)
{
    CPixelImage broken = solidImage(4, 4);
    broken.pixels.resize(3);
    CBitmap bitmap(std::move(broken));
    EXPECT_FALSE(bitmap.isLoaded());
    EXPECT_EQ(bitmap.getWidth(), 0.0);
}

// isTypeOf matches the class and each base by exact name, rejecting an empty name, a null name and
// a longer look-alike. The copy keeps the value, tag and frame count, and starts with one
// reference that the caller must forget.
TEST(Control, TypeQueriesAnswerTheClassAndItsBases)
{
    CAnimKnob knob(CRect(0, 0, 10, 10), nullptr, 0, 3, 10.0, nullptr);
    for (const char* name : {"CAnimKnob", "CKnob", "CControl", "CView"})
        EXPECT_TRUE(knob.isTypeOf(name)) << name;
    for (const char* name : {"COnOffButton", "CViewContainer", "", "CAnimKnob2"})
        EXPECT_FALSE(knob.isTypeOf(name)) << name;
    EXPECT_FALSE(knob.isTypeOf(nullptr));

    knob.setValue(0.75f);
    knob.setTag(4);
    CView* copy = knob.newCopy();
    ASSERT_TRUE(copy->isTypeOf("CAnimKnob"));
    auto* copiedKnob = static_cast<CAnimKnob*>(copy);
    EXPECT_FLOAT_EQ(copiedKnob->getValue(), 0.75f);
    EXPECT_EQ(copiedKnob->getTag(), 4);
    EXPECT_EQ(copiedKnob->getNumSubPixmaps(), 3);
    EXPECT_EQ(copy->getNbReference(), 1);
    copy->forget();
}

} // namespace
} // namespace jrq
