/*
 * Resolves the editor's scale from the user's choice, the host's factor and the desktop's factor,
 * snapping any factor to the nearest entry of kScales. It also converts choices to and from the
 * text kept in the settings store and the labels on the settings page. Choice 0 is Auto and choice
 * n stands for kScales[n - 1]. The stored text is "auto" or the rounded percentage, and
 * parseChoice matches a percentage back against each scale in turn.
 */
#include "editor/EditorScale.h"

#include "presets/MeterPreferences.h"
#include "presets/SettingsStore.h"

#include <charconv>
#include <cmath>

namespace jrq {

namespace {

// Stored beside the meter preferences, under the family's key, by a name of its own: older
// versions never read it and its absence means Auto.
constexpr std::string_view kValueName = "editorscale";
constexpr std::string_view kAutoText = "auto";
// Upper bound on the length of the text read back from the store.
constexpr size_t kLongestText = 8;

// Rounds to a whole percentage: 1.25 gives 125 and 1.75 gives 175.
int percentOf(double scale)
{
    return static_cast<int>(std::lround(scale * 100.0));
}

} // namespace

// A factor above 2.0 snaps to 2.0 and one below 1.0 snaps to 1.0. Because the comparison is
// strict, a tie keeps the earlier scale: 1.375 lies 0.125 from both 1.25 and 1.5 and gives 1.25.
double EditorScale::nearest(double factor)
{
    if (!std::isfinite(factor) || factor <= 0.0)
        return 1.0;
    double best = kScales.front();
    for (double scale : kScales) {
        if (std::abs(scale - factor) < std::abs(best - factor))
            best = scale;
    }
    return best;
}

// Auto and any out-of-range choice both give 0; choice 3 gives kScales[2], which is 1.5.
double EditorScale::ofChoice(int choice)
{
    if (choice <= kAuto || choice >= kChoiceCount)
        return 0.0;
    return kScales[static_cast<size_t>(choice - 1)];
}

// A host factor of 1.3 gives 1.25. When the host gives 0, the desktop decides, and a desktop
// factor of 0 also ends at nearest's fallback of 1.0.
double EditorScale::resolve(int userChoice, double hostFactor, double desktopFactor)
{
    if (const double chosen = ofChoice(userChoice); chosen > 0.0)
        return chosen;
    if (std::isfinite(hostFactor) && hostFactor > 0.0)
        return nearest(hostFactor);
    return nearest(desktopFactor);
}

std::string EditorScale::choiceText(int choice)
{
    const double scale = ofChoice(choice);
    return scale > 0.0 ? std::to_string(percentOf(scale)) : std::string(kAutoText);
}

// "150" parses to 150 and matches choice 3. "150 " fails because the whole text must be consumed,
// "+150" fails because from_chars takes no plus sign, and a number that no scale rounds to gives
// nothing.
std::optional<int> EditorScale::parseChoice(std::string_view text)
{
    if (text == kAutoText)
        return kAuto;
    int percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    for (int choice = 1; choice < kChoiceCount; ++choice) {
        if (percentOf(ofChoice(choice)) == percent)
            return choice;
    }
    return std::nullopt;
}

std::string EditorScale::choiceLabel(int choice)
{
    const double scale = ofChoice(choice);
    return scale > 0.0 ? std::to_string(percentOf(scale)) + " %" : std::string("Auto");
}

// A missing value and a text that names no choice both give Auto.
int EditorScale::readChoice(SettingsStore& store)
{
    const auto text = store.readText(MeterPreferences::kKeyPath, kValueName, kLongestText);
    if (!text)
        return kAuto;
    return parseChoice(*text).value_or(kAuto);
}

// A choice out of range is refused without writing anything.
bool EditorScale::writeChoice(SettingsStore& store, int choice)
{
    if (choice < kAuto || choice >= kChoiceCount)
        return false;
    return store.writeText(MeterPreferences::kKeyPath, kValueName, choiceText(choice));
}

} // namespace jrq
