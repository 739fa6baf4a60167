// The GDI+ declarations in the order they need: windows.h, then the COM interfaces GDI+
// uses (IStream), then GDI+ itself. One place, so no include sorting can break the order.
#pragma once

// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
