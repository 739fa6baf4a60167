// The editor's small parts on their own: the typed entry's conversions (both layouts'
// curves), the hover read-out's timing, and the mailbox that carries reports from other
// threads.
#include "editor/HoverReadout.h"
#include "editor/ParameterMailbox.h"
#include "editor/ValueEntryRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace jrq::testing {
namespace {

using namespace layout;

// One row of the table below: the rule, the text as typed, the fine factor passed to
// valueFromEntry, and the normalised value it must give.
struct EntryCase {
    EntryRule rule;
    const char* typed;
    float fine;
    float expected;
};

TEST(ValueEntryRules, TypedNumbersBecomeNormalisedValues)
{
    // Traced through the expected values: drive takes "6" to (6 + 24) / 48 = 0.625, and with fine
    // 0.25 takes "3" to 0.75, as if 12 had been typed. Text out of range lands at 0 or 1. Gain's
    // factor 0.5 with fine 4 takes "3" to 0.5625, as if 1.5 had been typed. PlainDrive's zero
    // factor leaves fine 0.125 without effect.
    constexpr EntryRule drive{"%.2f", EntryCurve::Linear, 24.0, 48.0, 1.0};
    constexpr EntryRule gain{"%.1f", EntryCurve::Linear, 12.0, 24.0, 0.5};
    constexpr EntryRule plainDrive{"%.2f", EntryCurve::Linear, 24.0, 48.0, 0.0};
    // The Log16 rows put release's 1 and highFreq's 4000 at 0.5, and zero or negative text at 0.
    constexpr EntryRule release{"%.2f", EntryCurve::Log16, 0.0, 4.0, 0.0};
    constexpr EntryRule highFreq{"%.1f", EntryCurve::Log16, 0.0, 1.0 / 1000.0, 0.0};
    constexpr EntryRule percent{"%.1f", EntryCurve::Linear, 0.0, 100.0, 0.0};
    const EntryCase cases[] = {
        {drive, "6", 1.0f, 0.625f},      {drive, "100", 1.0f, 1.0f},
        {drive, "-100", 1.0f, 0.0f},     {drive, "3", 0.25f, 0.75f},
        {gain, "3", 4.0f, 0.5625f},      {plainDrive, "6", 0.125f, 0.625f},
        {release, "1", 1.0f, 0.5f},      {highFreq, "4000", 1.0f, 0.5f},
        {highFreq, "0", 1.0f, 0.0f},     {highFreq, "-5", 1.0f, 0.0f},
        {percent, "15.5", 1.0f, 0.155f}, {percent, "abc", 1.0f, 0.0f},
        {EntryRule{}, "6", 1.0f, 0.0f},
    };
    for (const EntryCase& c : cases) {
        EXPECT_FLOAT_EQ(valueFromEntry(c.rule, c.typed, c.fine), c.expected)
            << c.typed << " fine " << c.fine;
    }
    // Null text yields 0 rather than failing.
    EXPECT_EQ(valueFromEntry(drive, nullptr, 1.0f), 0.0f);
}

TEST(ValueEntryRules, TheFieldOpensWithTheDisplayValueInTheTagsFormat)
{
    EXPECT_EQ(valueEntryText({"%.2f", EntryCurve::Linear}, 6.0f), "6.00");
    EXPECT_EQ(valueEntryText({"%.1f", EntryCurve::Linear}, 4000.0f), "4000.0");
    // A rule with no format opens the field empty.
    EXPECT_EQ(valueEntryText({}, 6.0f), "");
}

TEST(HoverReadout, OneCheckInNineIdleCalls)
{
    HoverReadout hover;
    std::vector<int> due;
    for (int call = 1; call <= 27; ++call) {
        if (hover.checkDue())
            due.push_back(call);
    }
    // checkDue is true on every ninth call, counting from the first.
    EXPECT_EQ(due, (std::vector<int>{9, 18, 27}));
}

TEST(HoverReadout, ShowsNewControlsAndBlanksAfterElevenEmptyChecks)
{
    using Outcome = HoverReadout::Outcome;
    HoverReadout hover;
    const int knob = 0, meter = 0;
    EXPECT_EQ(hover.check(&knob, false), Outcome::Show);
    EXPECT_EQ(hover.check(&knob, false), Outcome::Keep);
    // Odd checks pass nullptr and even ones the meter, all with true. These ten and the plain
    // nullptr after them make the eleven empty checks, so only that last one blanks.
    for (int check = 1; check <= 10; ++check)
        EXPECT_EQ(hover.check(check % 2 ? nullptr : &meter, true), Outcome::Keep) << check;
    EXPECT_EQ(hover.check(nullptr, false), Outcome::Blank);
    // Counting starts again after a blank; the knob shows again once it is new.
    EXPECT_EQ(hover.check(nullptr, false), Outcome::Keep);
    EXPECT_EQ(hover.check(&knob, false), Outcome::Show);
}

TEST(ParameterMailbox, KeepsTheLatestValuePerIndexUntilCollected)
{
    ParameterMailbox mailbox;
    EXPECT_TRUE(mailbox.post(5, 0.1f));
    EXPECT_TRUE(mailbox.post(5, 0.2f));
    EXPECT_TRUE(mailbox.post(0, 1.0f));
    // Indices outside 0 to kCapacity - 1 are refused.
    EXPECT_FALSE(mailbox.post(-1, 1.0f));
    EXPECT_FALSE(mailbox.post(ParameterMailbox::kCapacity, 1.0f));
    std::vector<std::pair<int32_t, float>> taken;
    mailbox.collect([&](int32_t index, float value) { taken.emplace_back(index, value); });
    // The second post to index 5 replaced the first, and collect hands values over in index order,
    // not post order.
    EXPECT_EQ(taken, (std::vector<std::pair<int32_t, float>>{{0, 1.0f}, {5, 0.2f}}));
    taken.clear();
    mailbox.collect([&](int32_t index, float value) { taken.emplace_back(index, value); });
    // Collecting empties the mailbox.
    EXPECT_TRUE(taken.empty());
}

} // namespace
} // namespace jrq::testing
