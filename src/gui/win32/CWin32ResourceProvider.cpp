/*
 * Finds images in a module's resources, named either by 16-bit ids or by ASCII names. Plain PNGs
 * sit under RT_RCDATA and banded pictures under one resource type per scale. find returns a span
 * straight into resource memory. banded follows at most one alias and opens the blob with the GDI+
 * PNG decoder. loadImage tries the plain PNG first, then the banded picture at 100 percent.
 * loadPicture tries the banded picture for the scale's percent and otherwise falls back to the
 * base CResourceProvider.
 */
#include "gui/win32/CWin32ResourceProvider.h"

#include "gui/core/CBandedPicture.h"
#include "gui/win32/CGdiplusPngDecoder.h"
#include "shell/PluginFactory.h"

#include <windows.h>

#include <optional>
#include <string>

namespace jrq {

namespace {
// Lookup order: the given module, then the plug-in's module, then the process's executable.
HMODULE moduleOrDefault(void* module)
{
    if (module)
        return static_cast<HMODULE>(module);
    if (void* plugin = pluginModuleHandle())
        return static_cast<HMODULE>(plugin);
    return GetModuleHandleW(nullptr);
}

// Numeric resource ids are 16 bits; anything else cannot name a resource.
bool isResourceId(int32_t resourceId)
{
    // For example, 0 and 65536 are rejected while 1 to 65535 pass, which is what MAKEINTRESOURCEW
    // can carry.
    return resourceId > 0 && resourceId <= 0xffff;
}

// Resource names are ASCII file names; the loader compares them without case.
std::optional<std::wstring> resourceName(const char* name)
{
    if (!name || !*name)
        return std::nullopt;
    std::wstring wide;
    for (const char* c = name; *c; ++c) {
        // One non-ASCII byte rejects the whole name; each ASCII byte becomes the same UTF-16 code
        // unit.
        if (static_cast<unsigned char>(*c) > 0x7f)
            return std::nullopt;
        wide.push_back(static_cast<wchar_t>(*c));
    }
    return wide;
}

// The type the banded pictures of one scale are stored under (jrq_add_resources).
std::wstring pictureType(int32_t percent)
{
    // For example, a percent of 150 gives the type JRQPIC150.
    return L"JRQPIC" + std::to_wstring(percent);
}
} // namespace

CWin32ResourceProvider::CWin32ResourceProvider(void* resourceModule)
    : module(moduleOrDefault(resourceModule))
{
}

std::span<const uint8_t> CWin32ResourceProvider::find(const wchar_t* resource,
                                                      const wchar_t* type) const
{
    const HMODULE handle = static_cast<HMODULE>(module);
    HRSRC found = FindResourceW(handle, resource, type);
    if (!found)
        return {};
    const DWORD size = SizeofResource(handle, found);
    HGLOBAL loaded = LoadResource(handle, found);
    // Resource memory belongs to the module, needs no release and lives as long as it.
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // A missing, unloadable or zero-length resource all give an empty span, which callers test.
    if (!bytes || size == 0)
        return {};
    return {static_cast<const uint8_t*>(bytes), size};
}

// The picture of resource at percent; an alias is followed once, to a numbered picture.
std::shared_ptr<const CBandedPicture> CWin32ResourceProvider::banded(const wchar_t* resource,
                                                                     int32_t percent) const
{
    // A zero or negative percent names no picture type.
    if (percent <= 0)
        return nullptr;
    const std::wstring type = pictureType(percent);
    std::span<const uint8_t> blob = find(resource, type.c_str());
    // The alias's target is looked up under the same type; a target outside the id range ends in
    // an empty span and so a null picture.
    if (int32_t original = 0; CBandedPicture::isAlias(blob, original))
        blob = isResourceId(original) ? find(MAKEINTRESOURCEW(original), type.c_str())
                                      : std::span<const uint8_t>{};
    return blob.empty() ? nullptr : CBandedPicture::open(blob, &CGdiplusPngDecoder::decode);
}

bool CWin32ResourceProvider::decodeImage(const wchar_t* resource, CPixelImage& image) const
{
    if (const auto png = find(resource, RT_RCDATA); !png.empty())
        return CGdiplusPngDecoder::decode(png.data(), png.size(), image);
    // With no plain PNG, the 100 percent banded picture is decoded as one whole image.
    const auto picture = banded(resource, 100);
    return picture && picture->decodeWhole(image);
}

bool CWin32ResourceProvider::loadImage(int32_t resourceId, CPixelImage& image)
{
    return isResourceId(resourceId) && decodeImage(MAKEINTRESOURCEW(resourceId), image);
}

bool CWin32ResourceProvider::loadImage(const char* name, CPixelImage& image)
{
    const auto wide = resourceName(name);
    return wide && decodeImage(wide->c_str(), image);
}

std::shared_ptr<const CPicture> CWin32ResourceProvider::loadPicture(int32_t resourceId,
                                                                    double scale)
{
    if (!isResourceId(resourceId))
        return nullptr;
    if (auto picture = banded(MAKEINTRESOURCEW(resourceId), percentOf(scale)))
        return picture;
    // No banded picture at this scale: the base provider gets its turn with the same id and scale.
    return CResourceProvider::loadPicture(resourceId, scale);
}

std::shared_ptr<const CPicture> CWin32ResourceProvider::loadPicture(const char* name, double scale)
{
    const auto wide = resourceName(name);
    if (!wide)
        return nullptr;
    if (auto picture = banded(wide->c_str(), percentOf(scale)))
        return picture;
    // Same fallback for names, given the original narrow name.
    return CResourceProvider::loadPicture(name, scale);
}

} // namespace jrq
