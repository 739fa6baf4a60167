/*
 * Builds the gallery editor's frame and controls, and keeps the controls and the effect's
 * parameters in step in both directions. Host changes arrive through setParameter, which only sets
 * one atomic flag per parameter. idle takes each flag and calls updateControls, which refreshes
 * every control carrying that tag. User changes come back through valueChanged, which converts
 * each control's value to the effect's 0–1 range and calls setParameterAutomated. open creates the
 * frame and parameterControls, and close clears both.
 */
#include "gui/gallery/GalleryEditor.h"

#include "gui/core/CAnimKnob.h"
#include "gui/core/CBitmap.h"
#include "gui/core/CFrame.h"
#include "gui/core/CKickButton.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/core/COnOffButton.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CRockerSwitch.h"
#include "gui/core/CTextEdit.h"
#include "gui/core/CVerticalSwitch.h"
#include "gui/gallery/GalleryArtwork.h"
#include "shell/AudioEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jrq {

namespace {

using namespace gallery;

// A bitmap for the length of open(): the controls keep their own references.
struct BitmapRef {
    CBitmap* bitmap;
    // A nonzero resourceId loads the bitmap by id. An id of 0, which only kBackground has, loads
    // it by file name.
    explicit BitmapRef(const Artwork& art)
        : bitmap(art.resourceId ? new CBitmap(art.resourceId) : new CBitmap(art.fileName))
    {
    }
    ~BitmapRef() { bitmap->forget(); }
    BitmapRef(const BitmapRef&) = delete;
    BitmapRef& operator=(const BitmapRef&) = delete;
};

// The rectangle of one frame at (x, y). kKnob at (20, 50) covers x 20 to 68 and y 50 to 98.
CRect placed(double x, double y, const Artwork& art)
{
    return CRect(x, y, x + art.width, y + art.frameHeight);
}

// Maps the 0–1 parameter to a linear gain of 0–2 and prints it in dB. 0.5 gives gain 1, shown as
// "+0.0 dB". 1.0 gives 20·log10 2, shown as "+6.0 dB". 0 gives "-inf dB" instead of the log of
// zero.
void gainText(float value, char* text)
{
    const double gain = 2.0 * value;
    if (gain <= 0.0)
        std::snprintf(text, CParamDisplay::kStringConvertSize, "-inf dB");
    else
        std::snprintf(text, CParamDisplay::kStringConvertSize, "%+.1f dB", 20.0 * std::log10(gain));
}

float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// The mix as the text field shows it: a whole percentage.
std::string mixText(float value)
{
    char text[16];
    // 0.257 prints as "26".
    std::snprintf(text, sizeof text, "%.0f", 100.0 * value);
    return text;
}

} // namespace

GalleryEditor::GalleryEditor(AudioEffect* owner) : AEffGUIEditor(owner)
{
    rect.top = 0;
    rect.left = 0;
    rect.bottom = kEditorHeight;
    rect.right = kEditorWidth;
}

GalleryEditor::~GalleryEditor()
{
    // close checks frame, so an editor that was never opened can still be destroyed.
    close();
}

bool GalleryEditor::open(void* parent)
{
    // A second open tears down the old frame and its controls first.
    if (frame)
        close();
    // Without a parent window there is nothing to open in.
    if (!parent)
        return false;
    AEffGUIEditor::open(parent);
    frame = new CFrame(CRect(0, 0, kEditorWidth, kEditorHeight), parent, this);
    // A frame that could not make its window is closed and released at once, so frame is null
    // again after a false return.
    if (!frame->isOpen()) {
        close();
        return false;
    }
    const BitmapRef background(kBackground);
    frame->setBackground(background.bitmap);
    addControls();
    return true;
}

void GalleryEditor::close()
{
    // Cleared first, because these pointers are owned by the frame and would dangle once it
    // closes.
    parameterControls.clear();
    if (frame) {
        CFrame* closing = frame;
        // frame is nulled before the frame closes, so code that reads it during the teardown finds
        // no frame.
        frame = nullptr;
        closing->close();
        closing->forget();
    }
    AEffGUIEditor::close();
}

void GalleryEditor::addParameterControl(CControl* control)
{
    // The control's tag must already be set and lower than kNumParameterTags, since the tag
    // indexes changed.
    parameterControls.push_back(control);
    frame->addView(control);
    // The control starts at the parameter's current value.
    changed[static_cast<size_t>(control->getTag())].store(false, std::memory_order_relaxed);
}

void GalleryEditor::addControls()
{
    // These bitmaps live until addControls returns, and every control receives its bitmap before
    // then.
    const BitmapRef knob(kKnob), onOff(kOnOff), verticalSwitch(kSwitch), kick(kKick),
        rocker(kRocker);

    addParameterControl(new CAnimKnob(placed(20, 50, kKnob), this, kGainTag, kKnob.frameCount,
                                      kKnob.frameHeight, knob.bitmap));
    // Shares kGainTag with the knob, so a gain change refreshes both.
    auto* gainDisplay = new CParamDisplay(CRect(10, 120, 80, 138));
    gainDisplay->setTag(kGainTag);
    gainDisplay->setStringConvert(&gainText);
    gainDisplay->setFont(kNormalFontSmall);
    addParameterControl(gainDisplay);
    addParameterControl(new COnOffButton(placed(90, 50, kOnOff), this, kProcessTag, onOff.bitmap));
    addParameterControl(new CVerticalSwitch(placed(150, 50, kSwitch), this, kMetersTag,
                                            kSwitch.frameCount, kSwitch.frameHeight,
                                            kSwitch.frameCount, verticalSwitch.bitmap));

    auto* tone = new COptionMenu(CRect(20, 182, 140, 200), this, kToneTag, nullptr, nullptr,
                                 kPopupStyle | kCheckStyle);
    for (const char* entry : {"Dark", "Warm", "Bright", "Crisp"})
        tone->addEntry(entry);
    tone->setNbItemsPerColumn(kToneEntries);
    addParameterControl(tone);
    addParameterControl(new CTextEdit(CRect(160, 182, 240, 200), this, kMixTag));

    // The kick buttons and the rocker go straight to the frame and not into parameterControls.
    // Their tags are not parameters, so idle never updates them.
    frame->addView(
        new CKickButton(placed(200, 50, kKick), this, kLoadTag, kKick.frameHeight, kick.bitmap));
    frame->addView(
        new CKickButton(placed(200, 80, kKick), this, kSaveTag, kKick.frameHeight, kick.bitmap));
    frame->addView(new CRockerSwitch(placed(290, 50, kRocker), this, kNudgeTag, kRocker.frameHeight,
                                     rocker.bitmap));
    // Each parameter control now shows its current value. addParameterControl cleared the flags,
    // so the next idle does not repeat this work.
    for (int32_t index = 0; index < kNumParameterTags; ++index)
        updateControls(index);
}

float GalleryEditor::parameter(int32_t index) const
{
    // Without an effect, every parameter reads as 0.
    return effect ? effect->getParameter(index) : 0.0f;
}

void GalleryEditor::updateControls(int32_t index)
{
    const float value = parameter(index);
    for (CControl* control : parameterControls) {
        if (control->getTag() != index)
            continue;
        if (auto* text = dynamic_cast<CTextEdit*>(control)) {
            // A field being edited keeps what the user typed. It is refreshed after valueChanged
            // flags the mix again.
            if (!text->isEditing())
                text->setText(mixText(value).c_str());
        } else if (auto* menu = dynamic_cast<COptionMenu*>(control)) {
            // The 0–1 value picks one of four entries. 0.4 × 3 = 1.2 rounds to entry 1, "Warm".
            menu->setCurrent(static_cast<int32_t>(std::lround(value * (kToneEntries - 1))));
        } else {
            control->setValue(value);
        }
        control->invalid();
    }
}

void GalleryEditor::idle()
{
    if (frame) {
        for (int32_t index = 0; index < kNumParameterTags; ++index) {
            // exchange clears each flag as it reads it, so a setParameter that arrives later is
            // handled at the next idle instead of being lost.
            if (changed[static_cast<size_t>(index)].exchange(false, std::memory_order_relaxed))
                updateControls(index);
        }
    }
    AEffGUIEditor::idle();
}

void GalleryEditor::setParameter(int32_t index, float)
{
    // Indices outside the parameter range are ignored. The value itself is not kept, because
    // updateControls reads it from the effect again.
    if (index >= 0 && index < kNumParameterTags)
        changed[static_cast<size_t>(index)].store(true, std::memory_order_relaxed);
}

void GalleryEditor::valueChanged(CControl* control)
{
    if (!effect)
        return;
    const int32_t tag = control->getTag();
    switch (tag) {
    case kToneTag:
        // The entry index becomes the parameter. Entry 2 sends 2 / 3 ≈ 0.667, which updateControls
        // rounds back to entry 2.
        effect->setParameterAutomated(
            tag, clampUnit(static_cast<float>(control->getValue()) / (kToneEntries - 1)));
        break;
    case kMixTag: {
        const char* text = static_cast<CTextEdit*>(control)->getText();
        // atof gives 0 both for "0" and for text that is not a number, so the first character
        // tells the two apart. "150" gives 1.5, which is clamped to 1.0 and shown as "100".
        const float percent = static_cast<float>(std::atof(text));
        // A text that is not a number leaves the mix as it was.
        if (std::isfinite(percent) && (percent != 0.0f || text[0] == '0'))
            effect->setParameterAutomated(tag, clampUnit(percent / 100.0f));
        setParameter(tag, 0.0f); // show the value the effect kept
        break;
    }
    case kNudgeTag:
        // The rocker reports its direction by its sign, and 0 does nothing. Each press moves the
        // gain by 0.05 inside its own edit gesture on kGainTag, since this class's beginEdit
        // ignores the rocker's own tag.
        if (control->getValue() != 0.0f) {
            const float step = control->getValue() < 0.0f ? -kNudgeStep : kNudgeStep;
            AEffGUIEditor::beginEdit(kGainTag);
            effect->setParameterAutomated(kGainTag, clampUnit(parameter(kGainTag) + step));
            AEffGUIEditor::endEdit(kGainTag);
        }
        break;
    case kLoadTag:
    case kSaveTag:
        // Only the pushed state, with the value at its maximum, opens the dialog, so releasing the
        // button does not open it a second time.
        if (control->getValue() >= control->getMax())
            chooseFile(tag == kSaveTag);
        break;
    default:
        // Remaining tags outside the parameter range are ignored. Values are clamped to 0–1 before
        // they reach the effect.
        if (tag >= 0 && tag < kNumParameterTags)
            effect->setParameterAutomated(tag, clampUnit(control->getValue()));
        break;
    }
}

void GalleryEditor::beginEdit(int32_t index)
{
    if (index >= 0 && index < kNumParameterTags)
        AEffGUIEditor::beginEdit(index);
}

void GalleryEditor::endEdit(int32_t index)
{
    if (index >= 0 && index < kNumParameterTags)
        AEffGUIEditor::endEdit(index);
}

void GalleryEditor::chooseFile(bool save)
{
    CNewFileSelector* selector = CNewFileSelector::create(
        frame, save ? CNewFileSelector::kSelectSaveFile : CNewFileSelector::kSelectFile);
    // create gives null when no dialog can be shown, for example when the zenity selector finds
    // neither program. The button then does nothing.
    if (!selector)
        return;
    selector->setTitle(save ? "Save a gallery file" : "Load a gallery file");
    selector->setDefaultSaveName("gallery.txt");
    selector->setDefaultExtension(CFileExtension("Text file", "txt"));
    // Only the first selected path is kept, and a cancelled dialog leaves the previous one.
    if (selector->runModal())
        lastChosenFile = selector->getSelectedFile(0);
    // Releases the reference that create returned.
    selector->forget();
}

} // namespace jrq
