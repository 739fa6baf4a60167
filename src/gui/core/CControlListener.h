// How a control reports to its owner (normally the editor).
#pragma once

#include "gui/core/CButtonState.h"

#include <cstdint>

namespace jrq {

class CControl;

class CControlListener {
public:
    virtual ~CControlListener() = default;

    // The user changed the control's value.
    virtual void valueChanged(CControl* control) = 0;
    virtual int32_t controlModifierClicked(CControl* /*control*/, CButtonState /*buttons*/)
    {
        return 0;
    }
    virtual void controlBeginEdit(CControl* /*control*/) {}
    virtual void controlEndEdit(CControl* /*control*/) {}
    virtual void controlTagWillChange(CControl* /*control*/) {}
    virtual void controlTagDidChange(CControl* /*control*/) {}
};

} // namespace jrq
