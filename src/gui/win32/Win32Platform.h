// Puts the Windows parts under the widget layer: editor windows, the desktop's scale, file
// dialogs and the module's bitmaps. An editor calls it before it creates its frame; calling it
// again is harmless.
#pragma once

namespace jrq {

void installWin32Platform();

} // namespace jrq
