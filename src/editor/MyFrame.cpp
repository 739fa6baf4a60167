/*
 * Makes name-based type checks recognise the editors' frame as a MyFrame.
 */
#include "editor/MyFrame.h"

#include <cstring>

namespace jrq {

bool MyFrame::isTypeOf(const char* className) const
{
    // A null name skips the comparison and goes straight to CFrame.
    return (className && std::strcmp(className, "MyFrame") == 0) || CFrame::isTypeOf(className);
}

} // namespace jrq
