// How a plug-in module gives its engine an editor: the common editor with the module's
// layout, reading the engine's display values, latency and meter feeds, on the platform's
// windows and the module's own pictures. A module names it once:
//
//     AEffEditor* makeEditor(Orvalon& effect) { return makeModuleEditor(effect, kLayout); }
//     JRQ_DECLARE_EFFECT(jrq::Orvalon, jrq::kOrvalonVersion2, &makeEditor)
//
// and links the editor library and the platform's widget layer (gui_x11 or gui_win32).
#pragma once

#include "editor/EffectReadouts.h"
#include "editor/OrvalonEditor.h"

#ifdef _WIN32
#include "gui/win32/Win32Platform.h"
#else
#include "gui/x11/EmbeddedResources.h"
#include "gui/x11/X11Platform.h"
#endif

#include <memory>

namespace jrq {

template <class Engine>
AEffEditor* makeModuleEditor(Engine& effect, const layout::EditorLayout& layout)
{
#ifdef _WIN32
    installWin32Platform();
#else
    installX11Platform(embeddedResourceProvider());
#endif
    // The editor registers itself with the effect, which owns it from then on.
    return new OrvalonEditor(&effect, layout, std::make_unique<EngineReadouts<Engine>>(effect));
}

} // namespace jrq
