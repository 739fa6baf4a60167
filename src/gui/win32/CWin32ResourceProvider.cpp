#include "gui/win32/CWin32ResourceProvider.h"

#include "gui/win32/CGdiplusPngDecoder.h"
#include "shell/PluginFactory.h"

#include <windows.h>

#include <string>

namespace jrq {

namespace {
HMODULE moduleOrDefault(void* module)
{
    if (module)
        return static_cast<HMODULE>(module);
    if (void* plugin = pluginModuleHandle())
        return static_cast<HMODULE>(plugin);
    return GetModuleHandleW(nullptr);
}
} // namespace

CWin32ResourceProvider::CWin32ResourceProvider(void* resourceModule)
    : module(moduleOrDefault(resourceModule))
{
}

bool CWin32ResourceProvider::loadImage(int32_t resourceId, CPixelImage& image)
{
    // Numeric resource ids are 16 bits; anything else cannot name a resource.
    if (resourceId <= 0 || resourceId > 0xffff)
        return false;
    return loadImage(MAKEINTRESOURCEW(resourceId), image);
}

bool CWin32ResourceProvider::loadImage(const char* resourceName, CPixelImage& image)
{
    if (!resourceName || !*resourceName)
        return false;
    // Resource names are ASCII file names; the loader compares them without case.
    std::wstring name;
    for (const char* c = resourceName; *c; ++c) {
        if (static_cast<unsigned char>(*c) > 0x7f)
            return false;
        name.push_back(static_cast<wchar_t>(*c));
    }
    return loadImage(name.c_str(), image);
}

bool CWin32ResourceProvider::loadImage(const wchar_t* resource, CPixelImage& image) const
{
    const HMODULE handle = static_cast<HMODULE>(module);
    HRSRC found = FindResourceW(handle, resource, RT_RCDATA);
    if (!found)
        return false;
    const DWORD size = SizeofResource(handle, found);
    HGLOBAL loaded = LoadResource(handle, found);
    // Resource memory belongs to the module and needs no release.
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes || size == 0)
        return false;
    return CGdiplusPngDecoder::decode(static_cast<const uint8_t*>(bytes), size, image);
}

} // namespace jrq
