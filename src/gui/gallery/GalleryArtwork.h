// The pictures of the gallery editor: their resource ids, file names and frame sizes,
// shared by the generator that draws them at build time and the editor that shows them.
#pragma once

#include <cstdint>

namespace jrq::gallery {

struct Artwork {
    int32_t resourceId; // 0 for the one picture found by name
    const char* fileName;
    int32_t width;
    int32_t frameHeight;
    int32_t frameCount;
};

inline constexpr int32_t kEditorWidth = 360;
inline constexpr int32_t kEditorHeight = 220;

inline constexpr Artwork kBackground{0, "gallery_background.png", kEditorWidth, kEditorHeight, 1};
inline constexpr Artwork kKnob{19000, "gallery_knob.png", 48, 48, 31};
inline constexpr Artwork kOnOff{19001, "gallery_onoff.png", 40, 20, 2};
inline constexpr Artwork kSwitch{19002, "gallery_switch.png", 20, 60, 3};
inline constexpr Artwork kKick{19003, "gallery_kick.png", 48, 20, 2};
inline constexpr Artwork kRocker{19004, "gallery_rocker.png", 60, 20, 3};

inline constexpr const Artwork* kAllArtwork[] = {&kBackground, &kKnob, &kOnOff,
                                                 &kSwitch,     &kKick, &kRocker};

} // namespace jrq::gallery
