// The module's own bitmaps on Windows: PNGs stored as RCDATA resources of the DLL, by
// numeric id or by name, decoded with GDI+ when a bitmap asks.
#pragma once

#include "gui/core/CResourceProvider.h"

namespace jrq {

class CWin32ResourceProvider : public CResourceProvider {
public:
    // Reads the resources of module (an HMODULE); null means the plug-in's own module as
    // its load notification recorded it, or the executable when there is none (tests).
    explicit CWin32ResourceProvider(void* module = nullptr);

    bool loadImage(int32_t resourceId, CPixelImage& image) override;
    bool loadImage(const char* resourceName, CPixelImage& image) override;

private:
    bool loadImage(const wchar_t* resource, CPixelImage& image) const;

    void* module;
};

} // namespace jrq
