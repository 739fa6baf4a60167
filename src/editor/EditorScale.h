// The scale an editor is drawn at and where it comes from, first match wins: the user's
// choice on the settings page, the host's (a VST 2.4 host that tells its plug-ins its
// scale), the desktop's. Every answer is one of the scales the artwork is drawn at, the
// nearest to what was asked.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace jrq {

class SettingsStore;

class EditorScale {
public:
    static constexpr std::array<double, 5> kScales{1.0, 1.25, 1.5, 1.75, 2.0};
    // The user's choices in the order the settings page lists them: Auto, then each scale.
    static constexpr int kChoiceCount = 1 + static_cast<int>(kScales.size());
    static constexpr int kAuto = 0;

    // The scale step nearest to factor; 1 for a factor that is not a positive number.
    static double nearest(double factor);
    // The scale of a user's choice (0 for Auto, so the host or the desktop decide).
    static double ofChoice(int choice);
    // hostFactor and desktopFactor are 0 where that source says nothing.
    static double resolve(int userChoice, double hostFactor, double desktopFactor);

    // The choice as the settings store keeps it: "auto", or the percentage ("150").
    static std::string choiceText(int choice);
    // Nothing for a text that names no choice.
    static std::optional<int> parseChoice(std::string_view text);
    // The label the settings page shows: "Auto", "150 %".
    static std::string choiceLabel(int choice);

    // The user's choice kept for every plug-in of the family; Auto when nothing usable is
    // stored.
    static int readChoice(SettingsStore& store);
    static bool writeChoice(SettingsStore& store, int choice);
};

} // namespace jrq
