#include "host/PluginLibrary.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace jrq::host {

namespace {

#ifdef _WIN32

std::wstring widen(const std::string& text)
{
    if (text.empty())
        return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string narrow(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back(); // the terminator WideCharToMultiByte counted
    return utf8;
}

std::string systemMessage(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message = length > 0 ? narrow(buffer) : std::string();
    LocalFree(buffer);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return "error " + std::to_string(code) + (message.empty() ? "" : ": " + message);
}

// The full path lets Windows look for the plug-in's own DLLs next to it
// (LOAD_WITH_ALTERED_SEARCH_PATH), as a user who installs a plug-in folder expects.
void* loadModule(const std::string& path, std::string& error)
{
    const std::wstring wide = widen(path);
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    const wchar_t* name = (length > 0 && length < full.size()) ? full.c_str() : wide.c_str();
    // No "cannot find a DLL" dialog box: the failure becomes an error text instead.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    HMODULE module = LoadLibraryExW(name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const DWORD code = GetLastError();
    SetThreadErrorMode(previousMode, nullptr);
    if (module == nullptr)
        error = systemMessage(code);
    return reinterpret_cast<void*>(module);
}

vst2::EntryProc findEntry(void* handle, const char* name)
{
    FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle), name);
    // Through void (*)(), the type GCC accepts as a cast between any function types.
    return reinterpret_cast<vst2::EntryProc>(reinterpret_cast<void (*)()>(symbol));
}

void closeModule(void* handle)
{
    FreeLibrary(static_cast<HMODULE>(handle));
}

#else

// RTLD_LOCAL keeps one plug-in's symbols from resolving another's; RTLD_NOW reports a
// missing dependency here rather than as a crash in the middle of processing.
void* loadModule(const std::string& path, std::string& error)
{
    // Without a slash dlopen would search the system's library folders, and could load a
    // different file than the one the user named.
    const std::string name = path.find('/') == std::string::npos ? "./" + path : path;
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "dlopen failed";
    }
    return handle;
}

vst2::EntryProc findEntry(void* handle, const char* name)
{
    return reinterpret_cast<vst2::EntryProc>(dlsym(handle, name));
}

void closeModule(void* handle)
{
    dlclose(handle);
}

#endif

} // namespace

std::unique_ptr<PluginLibrary> PluginLibrary::open(const std::string& path, std::string& error)
{
    std::string reason;
    void* handle = loadModule(path, reason);
    if (handle == nullptr) {
        error = "cannot load " + path + ": " + reason;
        return nullptr;
    }
    vst2::EntryProc entryPoint = findEntry(handle, "VSTPluginMain");
    if (entryPoint == nullptr)
        entryPoint = findEntry(handle, "main");
    if (entryPoint == nullptr) {
        closeModule(handle);
        error = path + " is not a VST 2.4 plug-in: it exports neither VSTPluginMain nor main";
        return nullptr;
    }
    try {
        return std::unique_ptr<PluginLibrary>(new PluginLibrary(handle, entryPoint, path));
    } catch (...) {
        closeModule(handle);
        throw;
    }
}

PluginLibrary::PluginLibrary(void* handle, vst2::EntryProc entryPoint, std::string path)
    : handle_(handle), entry_(entryPoint), path_(std::move(path))
{
}

vst2::EntryProc PluginLibrary::entryNamed(const char* name) const
{
    return name ? findEntry(handle_, name) : nullptr;
}

PluginLibrary::~PluginLibrary()
{
    closeModule(handle_);
}

} // namespace jrq::host
