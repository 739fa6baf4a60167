// The module's own bitmaps on Windows: PNGs stored as RCDATA resources of the DLL and banded
// pictures (gui/core/BandedPictureFormat.h) stored under the type JRQPIC<percent>, by numeric
// id or by name, decoded with GDI+ when a bitmap asks (a banded picture band by band, as it
// is drawn).
#pragma once

#include "gui/core/CResourceProvider.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace jrq {

class CBandedPicture;

class CWin32ResourceProvider : public CResourceProvider {
public:
    // Reads the resources of module (an HMODULE); null means the plug-in's own module as
    // its load notification recorded it, or the executable when there is none (tests).
    explicit CWin32ResourceProvider(void* module = nullptr);

    // The PNG, or else the banded picture at 100 % decoded whole.
    bool loadImage(int32_t resourceId, CPixelImage& image) override;
    bool loadImage(const char* resourceName, CPixelImage& image) override;
    // The banded picture at that scale, or else (at 100 %) the PNG whole.
    std::shared_ptr<const CPicture> loadPicture(int32_t resourceId, double scale) override;
    std::shared_ptr<const CPicture> loadPicture(const char* resourceName, double scale) override;

private:
    // The bytes of a resource; empty when the module has none of that name and type.
    std::span<const uint8_t> find(const wchar_t* resource, const wchar_t* type) const;
    bool decodeImage(const wchar_t* resource, CPixelImage& image) const;
    std::shared_ptr<const CBandedPicture> banded(const wchar_t* resource, int32_t percent) const;

    void* module;
};

} // namespace jrq
