// The frame class the editors instantiate. It adds nothing to the widget layer's frame;
// it exists so the editors' frames have their own type.
#pragma once

#include "gui/core/CFrame.h"

namespace jrq {

class MyFrame : public CFrame {
public:
    MyFrame(const CRect& frameSize, void* parent, VSTGUIEditorInterface* owner, double scale = 1.0)
        : CFrame(frameSize, parent, owner, scale)
    {
    }

    bool isTypeOf(const char* className) const override;
};

} // namespace jrq
