#include "gui/win32/Win32DpiFunctions.h"

namespace jrq {

namespace {

template <typename Function> Function lookUp(HMODULE module, const char* name)
{
    if (!module)
        return nullptr;
    // FARPROC takes no parameters; the detour through void* says the cast to the
    // documented signature is meant.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

Win32DpiFunctions lookUpAll()
{
    Win32DpiFunctions functions;
    // user32 is loaded already: the plug-in imports it.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    functions.setThreadDpiAwarenessContext =
        lookUp<Win32DpiFunctions::SetThreadDpiAwarenessContext>(user32,
                                                                "SetThreadDpiAwarenessContext");
    functions.getDpiForWindow =
        lookUp<Win32DpiFunctions::GetDpiForWindow>(user32, "GetDpiForWindow");
    // shcore is not in every process. Only the system folder's copy is loaded, never a
    // file of that name beside the host; it stays loaded (a DLL may not be freed while the
    // plug-in's own module is being unloaded).
    const HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    functions.getDpiForMonitor =
        lookUp<Win32DpiFunctions::GetDpiForMonitor>(shcore, "GetDpiForMonitor");
    return functions;
}

} // namespace

const Win32DpiFunctions& Win32DpiFunctions::system()
{
    static const Win32DpiFunctions functions = lookUpAll();
    return functions;
}

} // namespace jrq
