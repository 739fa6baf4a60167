// Where a control of a layout table sits in its editor's window at 100 %.
#pragma once

#include "layout/EditorLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace jrq::testing {

// The centre of the main-page control with this tag (a test failure when there is none).
inline std::pair<int, int> mainControlCentre(const layout::EditorLayout& editorLayout, int32_t tag)
{
    for (const layout::ControlSpec& layoutEntry : editorLayout.controls)
        if (layoutEntry.tag == tag && layoutEntry.page == layout::Page::Main)
            return {static_cast<int>((layoutEntry.rect.left + layoutEntry.rect.right) / 2),
                    static_cast<int>((layoutEntry.rect.top + layoutEntry.rect.bottom) / 2)};
    ADD_FAILURE() << "no control " << tag;
    return {0, 0};
}

} // namespace jrq::testing
