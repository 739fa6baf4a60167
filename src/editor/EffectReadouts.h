// What an editor reads from its effect beyond the parameters: display values for the
// read-out and the value displays, the latency, the meter feeds and over flags, and the
// switch that tells the engine whether anyone looks at its meters. Both engines offer these
// under the same names; EngineReadouts forwards to them, so the common editor needs no
// knowledge of the engine class.
#pragma once

#include <cstdint>

namespace jrq {

class EffectReadouts {
public:
    virtual ~EffectReadouts() = default;

    virtual float displayValue(int32_t index) = 0;
    virtual float latencyMs() = 0;
    virtual float latencySamples() = 0;
    // The engine runs its meters' ballistics on the editor's thread: this brings them up to
    // date with what the processing thread has handed over. Called at every idle, whichever
    // page shows, so that nothing is left waiting.
    virtual void updateMeters() = 0;
    virtual float meterLeft() = 0;
    virtual float meterRight() = 0;
    // Read and clear in one step, so an over raised meanwhile is never lost.
    virtual bool takeOverLeft() = 0;
    virtual bool takeOverRight() = 0;
    virtual void setMeteringActive(bool active) = 0;
};

template <class Engine> class EngineReadouts final : public EffectReadouts {
public:
    explicit EngineReadouts(Engine& owner) : engine(owner) {}

    float displayValue(int32_t index) override { return engine.displayValue(index); }
    float latencyMs() override { return engine.latencyMs(); }
    float latencySamples() override { return engine.latencySamples(); }
    void updateMeters() override { engine.updateMeters(); }
    float meterLeft() override { return engine.meterLeft(); }
    float meterRight() override { return engine.meterRight(); }
    bool takeOverLeft() override { return engine.takeOverLeft(); }
    bool takeOverRight() override { return engine.takeOverRight(); }
    void setMeteringActive(bool active) override { engine.setMeteringActive(active); }

private:
    Engine& engine;
};

} // namespace jrq
