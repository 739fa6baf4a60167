// Loads the built test plug-in through its exported entry point, as a host does, with an
// empty settings store for every test.
#pragma once

#include "../support/SettingsSandbox.h"
#include "TestGainEffect.h"
#include "host/PluginInstance.h"
#include "host/PluginLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jrq::testing {

// One library serves the whole suite, while each test gets its own instance and its own empty
// settings store.
class PluginFixture : public ::testing::Test {
protected:
    static constexpr int32_t P = TestGainEffect::kNumParams;
    static constexpr int32_t N = TestGainEffect::kNumPrograms;

    static void SetUpTestSuite()
    {
        std::string error;
        // release() hands the library to the raw static pointer, which TearDownTestSuite deletes.
        // A failed ASSERT here only returns from this function and does not stop the tests.
        library = host::PluginLibrary::open(JRQ_TESTGAIN_PLUGIN, error).release();
        ASSERT_NE(library, nullptr) << error;
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }

    void SetUp() override
    {
        // This check is repeated in every test because a failed open in SetUpTestSuite still lets
        // each test run.
        ASSERT_NE(library, nullptr);
        plugin = host::PluginInstance::create(*library);
        ASSERT_NE(plugin, nullptr);
        // Keeps the raw AEffect so that tests can reach the entry functions directly.
        e = plugin->effect();
    }

    // Extra instances share the suite's library but can get their own host answers, for example a
    // zero sample rate.
    std::unique_ptr<host::PluginInstance> newInstance(host::HostAnswers answers = {})
    {
        return host::PluginInstance::create(*library, answers);
    }

    std::vector<std::byte> chunk(bool isPreset = false)
    {
        void* data = nullptr;
        // An index of 1 asks for a preset chunk and 0 for a bank chunk. The plug-in writes a
        // pointer to its own buffer into data, and the bytes are copied into the returned vector.
        const intptr_t size = plugin->dispatch(vst2::effGetChunk, isPreset ? 1 : 0, 0, &data);
        // A size of zero or less, or a null pointer, gives an empty vector.
        if (size <= 0 || !data)
            return {};
        const auto* bytes = static_cast<const std::byte*>(data);
        return {bytes, bytes + size};
    }

    intptr_t setChunk(std::vector<std::byte> bytes, bool isPreset = false)
    {
        return plugin->dispatch(vst2::effSetChunk, isPreset ? 1 : 0,
                                static_cast<intptr_t>(bytes.size()), bytes.data());
    }

    std::string programName(int32_t index)
    {
        char text[64] = {};
        if (!plugin->dispatch(vst2::effGetProgramNameIndexed, index, 0, text))
            return "<none>";
        return text;
    }

    std::vector<float> engineValues()
    {
        std::vector<float> values;
        // Reads the engine's values through the instance, for P = kNumParams parameters.
        for (int32_t param = 0; param < P; ++param)
            values.push_back(plugin->getParameter(param));
        return values;
    }

    // Declared inline, so this one pointer is shared by every test in the suite without a separate
    // definition.
    static inline host::PluginLibrary* library = nullptr;
    // Members are destroyed in reverse order, so the instance in plugin goes before the sandbox
    // that was created ahead of it.
    SettingsSandbox sandbox;
    std::unique_ptr<host::PluginInstance> plugin;
    vst2::AEffect* e = nullptr;
};

} // namespace jrq::testing
