/*
 * Builds the second Orvalon module: the Orvalon engine at its version-2 setting, with an editor
 * made from the Orvalon 2 layout.
 */
#include "layout/orvalon/OrvalonLayouts.h"
#include "engines/orvalon/Orvalon.h"
#include "plugins/EditorModule.h"
#include "shell/PluginFactory.h"

namespace {

jrq::AEffEditor* makeEditor(jrq::Orvalon& effect)
{
    return jrq::makeModuleEditor(effect, jrq::layout::kOrvalon2Layout);
}

} // namespace

JRQ_DECLARE_EFFECT(jrq::Orvalon, jrq::kOrvalonVersion2, &makeEditor)
