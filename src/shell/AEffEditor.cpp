/*
 * Default editor: it registers itself with its effect, when one is given, and offers neither a
 * rectangle nor a window.
 */
#include "shell/AEffEditor.h"

#include "shell/AudioEffect.h"

namespace jrq {

AEffEditor::AEffEditor(AudioEffect* owner) : effect(owner)
{
    if (effect)
        effect->setEditor(this);
}

bool AEffEditor::getRect(vst2::ERect** rect)
{
    if (rect)
        *rect = nullptr;
    return false;
}

bool AEffEditor::open(void*)
{
    return false;
}

} // namespace jrq
