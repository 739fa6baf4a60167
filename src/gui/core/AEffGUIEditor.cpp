/*
 * Implements the editor base class. The host's calls are either answered from stored state, the
 * rectangle and the parent window, or passed on to the frame and the effect. Each forwarded call
 * does nothing when there is no frame or no AudioEffectX owner. The knob mode is a single static
 * atomic shared by every editor.
 */
#include "gui/core/AEffGUIEditor.h"

#include "gui/core/CFrame.h"
#include "shell/AudioEffectX.h"

namespace jrq {

std::atomic<int32_t> AEffGUIEditor::knobMode{kCircularMode};

AEffGUIEditor::AEffGUIEditor(AudioEffect* owner)
    : AEffEditor(owner), effectX(dynamic_cast<AudioEffectX*>(owner))
{
}

bool AEffGUIEditor::getRect(vst2::ERect** out)
{
    if (!out)
        return false;
    *out = &rect;
    return true;
}

bool AEffGUIEditor::open(void* parent)
{
    parentWindow = parent;
    return true;
}

void AEffGUIEditor::close()
{
    parentWindow = nullptr;
}

void AEffGUIEditor::idle()
{
    if (frame)
        frame->idle();
}

bool AEffGUIEditor::onKeyDown(KeyCode& key)
{
    return frame && frame->onKeyDown(key);
}

bool AEffGUIEditor::onKeyUp(KeyCode& key)
{
    return frame && frame->onKeyUp(key);
}

void* AEffGUIEditor::nativeWindow() const
{
    const IPlatformFrame* window = frame ? frame->getPlatformFrame() : nullptr;
    return window ? window->nativeWindow() : nullptr;
}

bool AEffGUIEditor::setKnobMode(int32_t mode)
{
    setLibraryKnobMode(mode);
    return true;
}

void AEffGUIEditor::beginEdit(int32_t index)
{
    if (effectX)
        effectX->beginEdit(index);
}

void AEffGUIEditor::endEdit(int32_t index)
{
    if (effectX)
        effectX->endEdit(index);
}

void AEffGUIEditor::setLibraryKnobMode(int32_t mode)
{
    // Relaxed ordering is enough because only this value is published; no other data is ordered
    // with it.
    knobMode.store(mode, std::memory_order_relaxed);
}

int32_t AEffGUIEditor::getLibraryKnobMode()
{
    return knobMode.load(std::memory_order_relaxed);
}

} // namespace jrq
