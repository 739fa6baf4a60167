// What the tests of a plug-in module in a real window (X11 or Win32) share: the module
// loaded from its file and made ready to play as a host does, the editor idled while time
// passes, and where a control of the module's layout table sits in the window.
#pragma once

#include "LayoutSpots.h"
#include "layout/EditorLayout.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace jrq::testing {

// Opens the module and an instance of it at 44.1 kHz in blocks of 512. A failure is a fatal
// test failure: call it in SetUp or under ASSERT_NO_FATAL_FAILURE.
inline void openPlugin(const char* path, std::unique_ptr<host::PluginLibrary>& library,
                       std::unique_ptr<host::PluginInstance>& plugin)
{
    std::string error;
    library = host::PluginLibrary::open(path, error);
    ASSERT_TRUE(library) << error;
    plugin = host::PluginInstance::create(*library);
    ASSERT_TRUE(plugin);
    plugin->prepare(44100.0f, 512);
}

// Idles the editor every 50 ms for about ms milliseconds, as a host's timer does.
inline void idleEditorFor(host::PluginInstance& plugin, int ms)
{
    for (int elapsed = 0; elapsed < ms; elapsed += 50) {
        plugin.idleEditor();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace jrq::testing
