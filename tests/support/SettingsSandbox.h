// Gives each test an empty per-user settings store: on Linux a fresh folder named by
// XDG_CONFIG_HOME, on Windows the test's registry values deleted before and after.
#pragma once

#include "presets/SettingsStore.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace jrq::testing {

class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    // Deletes every value the family keeps under these keys.
    static void clearKeys(std::initializer_list<const char*> keyPaths);

private:
    std::filesystem::path folder;
};

} // namespace jrq::testing
