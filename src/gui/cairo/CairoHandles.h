// Owning handles for cairo objects: each releases its object with cairo's own destroy call.
#pragma once

#include <cairo.h>

#include <memory>

namespace jrq {

struct CairoSurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

using CairoSurfaceHandle = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoHandle = std::unique_ptr<cairo_t, CairoDestroy>;

} // namespace jrq
