// A loaded plug-in file (a shared object on Linux, a DLL on Windows) and its entry point.
#pragma once

#include "vst2/vst2.h"

#include <memory>
#include <string>

namespace jrq::host {

// Every PluginInstance made from a library must be destroyed before the library: the
// plug-in's code goes away with it.
class PluginLibrary {
public:
    // Loads the file and finds its entry point, "VSTPluginMain" or else the older "main".
    // Returns null and sets error to a readable reason when either fails.
    static std::unique_ptr<PluginLibrary> open(const std::string& path, std::string& error);

    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    vst2::EntryProc entry() const { return entry_; }
    // An exported entry function by its name ("VSTPluginMain", "main"), or null.
    vst2::EntryProc entryNamed(const char* name) const;
    const std::string& path() const { return path_; }

private:
    PluginLibrary(void* handle, vst2::EntryProc entryPoint, std::string path);

    void* handle_;
    vst2::EntryProc entry_;
    std::string path_;
};

} // namespace jrq::host
