#include "TestGainEffect.h"
#include "gui/gallery/GalleryEditor.h"
#include "shell/PluginFactory.h"

#ifdef _WIN32
#include "gui/win32/Win32Platform.h"
#else
#include "gui/x11/EmbeddedResources.h"
#include "gui/x11/X11Platform.h"
#endif

namespace jrq::testing {
namespace {

// The test plug-in as a module: the engine with the gallery editor in place of the
// window-less stand-in the in-process tests use.
class TestGainWithGallery : public TestGainEffect {
public:
    explicit TestGainWithGallery(vst2::HostCallback host) : TestGainEffect(host)
    {
#ifdef _WIN32
        installWin32Platform();
#else
        installX11Platform(embeddedResourceProvider());
#endif
        AEffEditor* standIn = getEditor();
        new GalleryEditor(this); // registers itself; the effect owns it
        delete standIn;
    }
};

} // namespace
} // namespace jrq::testing

JRQ_DECLARE_EFFECT(jrq::testing::TestGainWithGallery)
