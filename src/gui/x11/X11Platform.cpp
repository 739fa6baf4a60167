/*
 * Registers with the widget layer's static hooks the X11 frame factory, the Xft.dpi desktop-scale
 * query, CZenityFileSelector's factory and the given resource provider.
 */
#include "gui/x11/X11Platform.h"

#include "gui/core/CFrame.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/core/CResourceProvider.h"
#include "gui/dialogs/CZenityFileSelector.h"
#include "gui/x11/CX11Frame.h"
#include "gui/x11/X11DesktopScale.h"

namespace jrq {

void installX11Platform(CResourceProvider* resources)
{
    CFrame::setPlatformFrameFactory(&CX11Frame::create);
    CFrame::setDesktopScaleQuery(&X11DesktopScale::query);
    CNewFileSelector::setPlatformFactory(&CZenityFileSelector::create);
    CResourceProvider::install(resources);
}

} // namespace jrq
