// The gallery editor of the test plug-in, without a window: every control class is there,
// the artwork draws, user gestures reach the effect and the host, and parameter changes
// come back to the controls at the next idle.
#include "gui/gallery/GalleryEditor.h"
#include "../support/SettingsSandbox.h"
#include "CairoTestImage.h"
#include "TestGainEffect.h"
#include "gui/cairo/CPngResourceTable.h"
#include "gui/core/CFrame.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CTextEdit.h"
#include "gui/core/IPlatformFrame.h"
#include "gui/gallery/GalleryArtwork.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace jrq::testing {
namespace {

// What the effect told its host.
struct HostLog {
    std::vector<std::pair<int32_t, float>> automations;
    std::vector<std::string> edits;
};
HostLog hostLog;

intptr_t VST_CALLBACK fakeHost(vst2::AEffect*, int32_t opcode, int32_t index, intptr_t, void*,
                               float opt)
{
    switch (opcode) {
    case vst2::audioMasterVersion:
        return 2400;
    case vst2::audioMasterAutomate:
        hostLog.automations.emplace_back(index, opt);
        return 1;
    case vst2::audioMasterBeginEdit:
        hostLog.edits.push_back("begin " + std::to_string(index));
        return 1;
    case vst2::audioMasterEndEdit:
        hostLog.edits.push_back("end " + std::to_string(index));
        return 1;
    default:
        return 0;
    }
}

// The artwork drawn at build time, read from its files.
class ArtworkFiles {
public:
    ArtworkFiles()
    {
        for (const gallery::Artwork* art : gallery::kAllArtwork) {
            std::ifstream file(std::filesystem::path(JRQ_GALLERY_ARTWORK_DIR) / art->fileName,
                               std::ios::binary);
            auto& bytes = files.emplace_back(std::istreambuf_iterator<char>(file),
                                             std::istreambuf_iterator<char>());
            const std::span<const uint8_t> png(reinterpret_cast<const uint8_t*>(bytes.data()),
                                               bytes.size());
            if (art->resourceId)
                table.addImage(art->resourceId, png);
            else
                table.addImage(art->fileName, png);
        }
        CResourceProvider::install(&table);
    }
    ~ArtworkFiles() { CResourceProvider::install(nullptr); }
    ArtworkFiles(const ArtworkFiles&) = delete;
    ArtworkFiles& operator=(const ArtworkFiles&) = delete;

private:
    std::vector<std::vector<char>> files;
    CPngResourceTable table;
};

// A window that is only a frame's companion: the editor opens as it would in a host.
struct NoWindow : IPlatformFrame {
    void invalidRect(const CRect&) override {}
};
std::unique_ptr<IPlatformFrame> makeNoWindow(CFrame&, void*)
{
    return std::make_unique<NoWindow>();
}
int parentWindow; // any address serves as the host's window

class GalleryEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CFrame::setPlatformFrameFactory(&makeNoWindow);
        hostLog = {};
        effect = new TestGainEffect(&fakeHost);
        AEffEditor* standIn = effect->getEditor();
        editor = new GalleryEditor(effect);
        delete standIn;
        ASSERT_TRUE(editor->open(&parentWindow));
        frame = editor->getFrame();
    }
    void TearDown() override
    {
        delete effect; // closes and deletes the editor too
        CFrame::setPlatformFrameFactory(nullptr);
    }

    CView* viewOfType(const char* className) const
    {
        for (size_t i = 0; i < frame->getNbViews(); ++i) {
            if (frame->getView(i)->isTypeOf(className))
                return frame->getView(i);
        }
        return nullptr;
    }
    void click(const CPoint& at)
    {
        CPoint where = at;
        frame->onMouseDown(where, kLButton);
        where = at;
        frame->onMouseUp(where, kLButton);
    }
    // Replaces the field's text ("100" for the program's full mix) with text, then Return.
    void type(const char* text)
    {
        for (int i = 0; i < 3; ++i) {
            KeyCode backspace;
            backspace.virt = vst2::VKEY_BACK;
            frame->onKeyDown(backspace);
        }
        for (const char* c = text; *c; ++c) {
            KeyCode key;
            key.character = *c;
            frame->onKeyDown(key);
        }
        KeyCode enter;
        enter.virt = vst2::VKEY_RETURN;
        frame->onKeyDown(enter);
    }

    SettingsSandbox sandbox;
    ArtworkFiles artwork;
    TestGainEffect* effect = nullptr;
    GalleryEditor* editor = nullptr;
    CFrame* frame = nullptr;
};

TEST_F(GalleryEditorTest, HoldsEveryControlClassAndDrawsItsArtwork)
{
    for (const char* name : {"CAnimKnob", "COnOffButton", "CVerticalSwitch", "CKickButton",
                             "CRockerSwitch", "CParamDisplay", "CTextEdit", "COptionMenu"}) {
        EXPECT_NE(viewOfType(name), nullptr) << name;
    }
    EXPECT_TRUE(effect->getAeffect()->flags & vst2::effFlagsHasEditor);

    CairoTestImage image(gallery::kEditorWidth, gallery::kEditorHeight);
    frame->draw(&image.context);
    std::filesystem::create_directories(JRQ_SCREENSHOT_DIR);
    cairo_surface_write_to_png(image.surface.get(), JRQ_SCREENSHOT_DIR "/gallery-headless.png");
    // The background's gradient at the top, the off frame of the process button (grey),
    // the knob's face.
    EXPECT_EQ(CairoTestImage::alpha(image.pixel(5, 5)), 255u);
    EXPECT_NE(image.pixel(5, 5) & 0xffffff, 0u);
    const uint32_t button = image.pixel(110, 60);
    EXPECT_NEAR(CairoTestImage::red(button), 89, 2);
    EXPECT_EQ(CairoTestImage::red(button), (button >> 8) & 0xff);
    EXPECT_NE(image.pixel(44, 60), image.pixel(5, 60));
}

TEST_F(GalleryEditorTest, GesturesReachTheEffectAndTheHost)
{
    click({110, 60}); // process on
    EXPECT_EQ(effect->getParameter(GalleryEditor::kProcessTag), 1.0f);
    click({335, 60}); // nudge the gain up from 0.5
    EXPECT_FLOAT_EQ(effect->getParameter(GalleryEditor::kGainTag), 0.55f);
    click({160, 55}); // first of three meter positions (the program has the last)
    EXPECT_EQ(effect->getParameter(GalleryEditor::kMetersTag), 0.0f);
    EXPECT_EQ(hostLog.edits, (std::vector<std::string>{"begin 0", "end 0", "begin 1", "end 1",
                                                       "begin 2", "end 2"}));
    ASSERT_EQ(hostLog.automations.size(), 3u);
    EXPECT_EQ(hostLog.automations[0], (std::pair<int32_t, float>{0, 1.0f}));

    click({200, 190}); // the mix field
    type("40");
    EXPECT_FLOAT_EQ(effect->getParameter(GalleryEditor::kMixTag), 0.4f);
}

TEST_F(GalleryEditorTest, TheToneMenuMapsItsEntriesOntoTheParameter)
{
    auto* menu = static_cast<COptionMenu*>(viewOfType("COptionMenu"));
    click({80, 190});
    ASSERT_TRUE(menu->isPopupOpen());
    KeyCode escape;
    escape.virt = vst2::VKEY_ESCAPE;
    frame->onKeyDown(escape);
    EXPECT_FALSE(menu->isPopupOpen());
    EXPECT_TRUE(hostLog.automations.empty());

    click({80, 190});
    menu->popupClosed(2); // the list's choice of the third entry
    EXPECT_FLOAT_EQ(effect->getParameter(GalleryEditor::kToneTag), 2.0f / 3.0f);
}

TEST_F(GalleryEditorTest, ParameterChangesReachTheControlsAtTheNextIdle)
{
    effect->setParameter(GalleryEditor::kGainTag, 1.0f);
    effect->setParameter(GalleryEditor::kMixTag, 0.25f);
    effect->setParameter(GalleryEditor::kToneTag, 1.0f);
    auto* knob = static_cast<CControl*>(viewOfType("CAnimKnob"));
    EXPECT_NE(knob->getValue(), 1.0f);
    editor->idle();
    EXPECT_EQ(knob->getValue(), 1.0f);
    EXPECT_STREQ(static_cast<CTextEdit*>(viewOfType("CTextEdit"))->getText(), "25");
    EXPECT_EQ(static_cast<COptionMenu*>(viewOfType("COptionMenu"))->getCurrentIndex(), 3);
}

TEST_F(GalleryEditorTest, SecondOpenWithoutCloseStartsAfresh)
{
    effect->setParameter(GalleryEditor::kProcessTag, 1.0f);
    ASSERT_TRUE(editor->open(&parentWindow));
    EXPECT_NE(editor->getFrame(), nullptr);
    auto* button = static_cast<CControl*>(editor->getFrame()->getView(2));
    EXPECT_TRUE(button->isTypeOf("COnOffButton"));
    EXPECT_EQ(button->getValue(), 1.0f);
    editor->close();
    EXPECT_EQ(editor->getFrame(), nullptr);
    editor->close(); // a close without an open does nothing
    EXPECT_FALSE(editor->open(nullptr));
    EXPECT_EQ(editor->getFrame(), nullptr);
}

} // namespace
} // namespace jrq::testing
