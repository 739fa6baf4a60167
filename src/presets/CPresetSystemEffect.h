// Level 3 of every effect: the internal bank of named programs behind the single program
// the host sees, the state chunk, and the per-user preset operations. Each engine derives
// from it and describes itself once (PresetSystemDescription).
#pragma once

#include "presets/BankLayout.h"
#include "presets/PresetOperations.h"
#include "presets/ProgramBank.h"
#include "presets/SettingsStore.h"
#include "shell/AudioEffectX.h"

#include <atomic>
#include <memory>
#include <span>
#include <vector>

namespace jrq {

class PresetView;

struct PresetSystemDescription {
    int32_t uniqueId;
    int32_t numParams;
    int32_t numPrograms;
    // Parameters that, set outside a program load, change in every program.
    std::span<const int32_t> bankWideParameters;
    // Settings-store key of the preset system, e.g. "SOFTWARE\\Quvox\\Orvalon20".
    const char* presetKeyPath;
    // Writes the factory programs into a bank.
    void (*fillFactoryPrograms)(ProgramBank& bank);
    // Identity texts the host shows.
    const char* effectName;
    const char* productString;
};

class CPresetSystemEffect : public AudioEffectX {
public:
    CPresetSystemEffect(vst2::HostCallback host, const PresetSystemDescription& description);
    ~CPresetSystemEffect() override;

    virtual int32_t getCurrentProgramIndex()
    {
        return currentIndex.load(std::memory_order_relaxed);
    }
    // Makes a program current and pushes every value of it into the engine. An index
    // outside the bank is ignored.
    virtual void setCurrentProgram(int32_t index);
    virtual void setCurrentProgramName(const char* text);
    virtual int32_t getUniqueId() { return cEffect.uniqueID; }
    virtual void loadDefaults();
    void initFactoryPrograms();

    int32_t getProgram() override { return 0; }
    void setProgram(int32_t) override {}
    void setProgramName(char* name) override;
    void getProgramName(char* name) override;
    bool getProgramNameIndexed(int32_t category, int32_t index, char* text) override;
    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t) override { return -1.0f; }
    int32_t getChunk(void** data, bool isPreset) override;
    int32_t setChunk(void* data, int32_t byteSize, bool isPreset) override;

    // Identity answers, the same for the whole family but for the names.
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override { return 2500; }
    int32_t getPlugCategory() override { return vst2::kPlugCategMastering; }
    bool getInputProperties(int32_t index, vst2::VstPinProperties* properties) override;
    bool getOutputProperties(int32_t index, vst2::VstPinProperties* properties) override;
    bool setProcessPrecision(int32_t) override { return true; }

    ProgramBank& programBank() { return bank; }
    // The factory programs as shipped: the stand-in for a value in a record that is not a
    // number.
    const ProgramBank& factoryBank() const { return factory; }
    const BankLayout& bankLayout() const { return layout; }
    PresetOperations& presetOperations() { return operations; }
    SettingsStore& settingsStore() { return *store; }
    bool isLoadingProgram() const { return loadingProgram.load(std::memory_order_relaxed); }
    bool isBankWideParameter(int32_t index) const;

    // The editor shows program names through this while it exists.
    void setPresetView(PresetView* newView) { view = newView; }
    PresetView* presetView() const { return view; }

protected:
    // Every engine's setParameter ends here once it has applied the value to itself: the
    // bank follows (unless a program is being loaded), then the editor.
    void parameterApplied(int32_t index, float value);

    // Steps of the engine constructors, in the order they take them.
    void applyMeterPreferences();
    void setUpStereoDescriptor(double latencySamples);
    void askHostForLatencyAndBlockSize();
    void loadDefaultsAndFirstProgram();
    // Engine destructors write the meter preferences back (values in table order).
    void storeMeterPreferences(std::span<const float> values, bool writeKnobMode);

    int32_t hostOutputLatency = 0;

private:
    BankLayout layout;
    std::vector<int32_t> bankWide;
    void (*fillFactoryPrograms)(ProgramBank&);
    const char* effectName;
    const char* productString;
    std::unique_ptr<SettingsStore> store;
    ProgramBank bank;
    ProgramBank factory;
    std::vector<std::byte> chunk;
    std::atomic<int32_t> currentIndex{0};
    std::atomic<bool> loadingProgram{false};
    PresetOperations operations;
    PresetView* view = nullptr;
};

} // namespace jrq
