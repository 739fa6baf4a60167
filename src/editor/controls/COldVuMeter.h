// A needle meter drawn as lines over a face bitmap: the face at the control's top-left
// corner, a soft shadow line and the anti-aliased needle from innerRadius to outerRadius
// around the pivot, the bezel over them, and a three-state over lamp (lit, held, off).
// The needle sweeps from 150 degrees at 0 to 30 degrees at 1.44 along (value/1.44)^1.2, by
// the law the artwork's scales are printed for (layout/NeedleLaws.h).
#pragma once

#include "gui/core/CColor.h"
#include "gui/core/CControl.h"
#include "layout/NeedleLaws.h"

namespace jrq {

class COldVuMeter : public CControl {
public:
    // The lamp bitmap stacks three frames: lit, held, off.
    COldVuMeter(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* face,
                CBitmap* bezel, const CPoint& lampPosition, double bezelX, double bezelY,
                CBitmap* lamp, double pivotX, double pivotY, float innerRadius, float outerRadius);
    COldVuMeter(const COldVuMeter& other);
    ~COldVuMeter() override;

    // One idle's level and over flag: the level kept within 1e-9..3, the lamp lit by an
    // over, held once the over is gone, lit again by the next over.
    void update(float level, float over);
    void setOverState(float state);
    float getOverState() const { return overState; }
    // Lamp off.
    void resetOver();

    enum LampFrame : int32_t { kLampLit = 0, kLampHeld = 1, kLampOff = 2 };
    LampFrame getLampFrame() const;

    // The needle's angle in radians for a value (clamped to 1e-6..1.44).
    static double needleAngle(float value);
    // The ends of the needle (and of its shadow) for the current value.
    struct Line {
        CPoint from;
        CPoint to;
    };
    Line needleLine() const;
    Line shadowLine() const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return new COldVuMeter(*this); }

    static constexpr float kFullScale = static_cast<float>(layout::kVuFullScale);
    static constexpr CColor kNeedleColor{100, 100, 105, 255};
    static constexpr CColor kShadowColor{120, 120, 125, 70};

private:
    Line lineAt(double dx, double dy) const;

    CBitmap* face = nullptr;
    CRect faceRect;
    CBitmap* bezel = nullptr;
    CPoint bezelPos;
    CPoint pivot;
    float innerRadius;
    float outerRadius;
    CBitmap* lamp = nullptr;
    CRect lampRect;
    CPoint lampFrames[3];
    float overState = 1e-8f;
};

} // namespace jrq
