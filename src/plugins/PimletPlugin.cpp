/*
 * Builds the Pimlet module: the Pimlet engine declared with an editor made from the common editor
 * and the Pimlet layout.
 */
#include "layout/pimlet/PimletLayout.h"
#include "engines/pimlet/Pimlet.h"
#include "plugins/EditorModule.h"
#include "shell/PluginFactory.h"

namespace {

jrq::AEffEditor* makeEditor(jrq::Pimlet& effect)
{
    return jrq::makeModuleEditor(effect, jrq::layout::kPimletLayout);
}

} // namespace

JRQ_DECLARE_EFFECT(jrq::Pimlet, &makeEditor)
