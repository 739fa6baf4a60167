#include "gui/win32/Win32Platform.h"

#include "gui/core/CFrame.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/dialogs/CWin32FileSelector.h"
#include "gui/win32/CWin32Frame.h"
#include "gui/win32/CWin32ResourceProvider.h"
#include "gui/win32/Win32DesktopScale.h"

namespace jrq {

void installWin32Platform()
{
    // Made on first use, after the module's load notification has recorded its handle.
    static CWin32ResourceProvider moduleResources;
    CResourceProvider::install(&moduleResources);
    CFrame::setPlatformFrameFactory(&CWin32Frame::create);
    CFrame::setDesktopScaleQuery(&Win32DesktopScale::query);
    CNewFileSelector::setPlatformFactory(&CWin32FileSelector::create);
}

} // namespace jrq
