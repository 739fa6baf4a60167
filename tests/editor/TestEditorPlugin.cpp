// A plug-in module for the editor's window tests: the Orvalon (version 2) engine with the
// common editor on the test layout, showing the gallery's pictures.
#include "TestLayout.h"
#include "engines/orvalon/Orvalon.h"
#include "plugins/EditorModule.h"
#include "shell/PluginFactory.h"

namespace jrq::testing {
namespace {

AEffEditor* makeTestEditor(Orvalon& effect)
{
    return makeModuleEditor(effect, test_layout::kLayout);
}

} // namespace
} // namespace jrq::testing

JRQ_DECLARE_EFFECT(jrq::Orvalon, jrq::kOrvalonVersion2, &jrq::testing::makeTestEditor)
