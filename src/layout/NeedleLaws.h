// Where a meter's needle stands for a reading. The meter controls move their needles by these
// laws, and the artwork generator prints the scales and draws its previews by them, so every
// mark on a printed scale is where the needle stops for that level.
//
// Each law is a template over the level's type: the controls hold their values as float and
// the generator works in double, and each keeps its own precision up to the point where the
// law turns to double (or stays float) as written here.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace jrq::layout {

// The small moving-coil meter drawn as a line from its pivot. Levels are linear, 1 at 0 VU;
// below kVuRestLevel (or not a number) the needle rests, above kVuFullScale it stops.
inline constexpr double kVuRestLevel = 1e-6;
inline constexpr double kVuFullScale = 1.44;

// The needle's angle in radians, counter-clockwise from the x axis with y pointing up:
// 150 degrees at rest to 30 degrees at full scale, along (level / full scale)^1.2.
template <typename Level> double vuNeedleAngle(Level level)
{
    constexpr Level kRest = static_cast<Level>(kVuRestLevel);
    constexpr Level kFull = static_cast<Level>(kVuFullScale);
    if (!(level >= kRest))
        level = kRest;
    if (level > kFull)
        level = kFull;
    const double travel = std::pow(static_cast<double>(level / kFull), 1.2);
    return 5.0 * std::numbers::pi / 6.0 - travel * 2.0 * std::numbers::pi / 3.0;
}

// The filmstrip needle meter: where its needle stands along the strip, 0 at the first frame
// and 1 at the last. Silence stands at 0.018 and a unit level (0 dB on the scale) at 0.635,
// along level^1.2; the wide scale takes the square root of that first, which spreads the low
// levels. A negative level counts as silence; anything past the top (infinity included)
// stands at the top.
template <typename Level> Level movieNeedlePosition(Level level, bool wideScale)
{
    constexpr Level kExponent = static_cast<Level>(1.2);
    constexpr Level kSpan = static_cast<Level>(0.617);
    constexpr Level kRest = static_cast<Level>(0.018);
    Level needle = std::pow(level > 0 ? level : Level(0), kExponent);
    if (wideScale)
        needle = std::sqrt(needle);
    needle = needle * kSpan + kRest;
    return needle <= 1 ? needle : Level(1);
}

// The frame of a strip of `frames` frames that shows a needle position (the nearest one).
inline int32_t movieNeedleFrame(float position, int32_t frames)
{
    return static_cast<int32_t>(static_cast<float>(frames - 1) * position + 0.5f);
}

// The needle position a frame of the strip shows: the frames step evenly from the bottom of
// the strip to its top, so movieNeedleFrame finds each frame again from its own position.
inline double movieFramePosition(int frame, int frames)
{
    return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0;
}

} // namespace jrq::layout
