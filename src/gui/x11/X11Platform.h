// Sets up the widget layer of a Linux plug-in library: editor windows on X11, file
// dialogs through zenity or kdialog, and the bitmaps from the given resource provider
// (the library's embedded PNGs). Called once before the first editor opens.
#pragma once

namespace jrq {

class CResourceProvider;

void installX11Platform(CResourceProvider* resources);

} // namespace jrq
