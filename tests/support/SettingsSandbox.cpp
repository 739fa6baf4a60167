/*
 * Empties the per-user settings store around a test: off Windows the constructor makes a randomly
 * named temporary folder and points XDG_CONFIG_HOME at it, and on every platform the constructor
 * and destructor delete each listed value under the test keys.
 */
#include "SettingsSandbox.h"

#include <cstdlib>
#include <random>

namespace jrq::testing {
namespace {

// Only these value names are deleted under each key; any other value survives.
constexpr const char* kValueNames[] = {
    "vuintegration", "vureference",   "ppmintegration", "ppmreturn", "overcounter",
    "knobmode",      "DefaultPreset", "DefaultBank",    "MemoA",     "MemoB",
    "CurrDir",       "CurrBank",      "CurrPreset"};

constexpr std::initializer_list<const char*> kTestKeys = {
    "SOFTWARE\\Quvox\\Orvalon20", "SOFTWARE\\Quvox\\Orvalon10", "SOFTWARE\\Quvox\\Pimlet10",
    "SOFTWARE\\Quvox\\TestGain10"};

} // namespace

void SettingsSandbox::clearKeys(std::initializer_list<const char*> keyPaths)
{
    auto store = SettingsStore::forCurrentUser();
    for (const char* key : keyPaths)
        for (const char* name : kValueNames)
            store->remove(key, name);
}

SettingsSandbox::SettingsSandbox()
{
#if !defined(_WIN32)
    std::random_device random;
    folder = std::filesystem::temp_directory_path() /
             ("jrq-settings-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    // Overwrite flag 1 replaces any XDG_CONFIG_HOME the process already had.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
#endif
    clearKeys(kTestKeys);
}

SettingsSandbox::~SettingsSandbox()
{
    clearKeys(kTestKeys);
#if !defined(_WIN32)
    std::error_code ignored;
    // A failure is reported through ignored rather than thrown from the destructor.
    std::filesystem::remove_all(folder, ignored);
#endif
}

} // namespace jrq::testing
