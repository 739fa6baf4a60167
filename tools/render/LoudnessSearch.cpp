/*
 * Searches the 0-1 range of one plug-in parameter for the value whose output reaches a target
 * integrated loudness. It renders both ends, bisects between them while the target lies strictly
 * between their loudness, and writes only the closest render. Each Trial keeps its Renderer alive,
 * so the chosen render is written without rendering again. renders counts the trials for the
 * progress lines and the report.
 */
#include "LoudnessSearch.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace jrq::render {

namespace {

std::string lufsText(double lufs)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f LUFS", lufs);
    return text;
}

} // namespace

double LoudnessSearch::Trial::lufs() const
{
    // A trial with no output measurement counts as minus infinity. Its distance to a finite target
    // is then infinite, so it never beats a measured trial.
    return report.outLoudness ? report.outLoudness->integratedLufs : Loudness::kSilence;
}

// Loudness rises with the parameter (checked at the ends of its range), so the target lies
// between the values whose loudness bracket it; each render halves that interval.
FileReport LoudnessSearch::run(const RenderJob& job)
{
    const double target = *options.targetLufs;
    Trial low = render(job, 0);
    if (!low.report.ok)
        return low.report;
    Trial high = render(job, 1);
    if (!high.report.ok)
        return high.report;
    // The negated test also rejects equal loudness at both ends.
    if (!(high.lufs() > low.lufs()))
        return failed(high.report, "the output's loudness does not rise with " + options.adjust +
                                       ": " + lufsText(low.lufs()) + " at 0, " +
                                       lufsText(high.lufs()) + " at 1");
    // If the target lies outside the ends, the loop is skipped and the closer end decides:
    // finished if within tolerance, else out of reach. E.g. ends at -20 and -8 LUFS bracket -14.
    const bool bracketed = target > low.lufs() && target < high.lufs();
    std::optional<Trial> best;
    keepCloser(best, std::move(low), target);
    keepCloser(best, std::move(high), target);
    double lowValue = 0;
    double highValue = 1;
    // Each pass halves the interval: the midpoint replaces the end on its side of the target. E.g.
    // -16 LUFS at 0.5 for a -14 target makes 0.5 the new low end.
    for (int i = 0; bracketed && !reached(*best) && i < kMaxBisections; ++i) {
        const double middle = (lowValue + highValue) / 2;
        Trial trial = render(job, middle);
        if (!trial.report.ok)
            return trial.report;
        (trial.lufs() < target ? lowValue : highValue) = middle;
        keepCloser(best, std::move(trial), target);
    }
    return reached(*best) ? finish(*best) : outOfReach(*best);
}

LoudnessSearch::Trial LoudnessSearch::render(const RenderJob& job, double value)
{
    RenderJob trialJob = job;
    char text[32];
    // Nine significant digits, so a midpoint such as 0.6875 passes as text unchanged.
    std::snprintf(text, sizeof text, "%.9g", value);
    trialJob.adjust = ParameterSetting{options.adjust, text, true};
    Trial trial{std::make_unique<Renderer>(options, factory, trialJob, progress), {}};
    trial.report = trial.renderer->renderOnly();
    ++renders;
    if (progressOut != nullptr && trial.report.ok)
        *progressOut << "search " << renders << ": " << valueText(trial.report) << " gives "
                     << lufsText(trial.lufs()) << ", target " << lufsText(*options.targetLufs)
                     << std::endl;
    return trial;
}

bool LoudnessSearch::reached(const Trial& trial) const
{
    // Within kToleranceLu on either side of the target.
    return std::abs(trial.lufs() - *options.targetLufs) <= kToleranceLu;
}

void LoudnessSearch::keepCloser(std::optional<Trial>& best, Trial trial, double target)
{
    // Only a strictly closer trial replaces best, so on a tie the earlier one stays.
    if (!best || std::abs(trial.lufs() - target) < std::abs(best->lufs() - target))
        best = std::move(trial);
}

FileReport LoudnessSearch::finish(Trial& trial)
{
    // Writes the kept render's audio; the other trials' Renderers are dropped unwritten.
    FileReport report = trial.renderer->write();
    report.targetLufs = options.targetLufs;
    report.renders = renders;
    return report;
}

FileReport LoudnessSearch::outOfReach(const Trial& closest) const
{
    return failed(closest.report, "cannot bring the output to " + lufsText(*options.targetLufs) +
                                      " with " + options.adjust + ": the closest is " +
                                      valueText(closest.report) + ", giving " +
                                      lufsText(closest.lufs()));
}

FileReport LoudnessSearch::failed(FileReport report, std::string reason) const
{
    report.ok = false;
    // Prefixed with the input path, so the message stands alone among several files.
    report.error = report.input + ": " + std::move(reason);
    return report;
}

// "Drive = 0.6875 (6.38 dB)"
std::string LoudnessSearch::valueText(const FileReport& report) const
{
    // Falls back to the option's parameter name when the report carries no adjusted value.
    if (!report.adjusted)
        return options.adjust;
    char value[32];
    std::snprintf(value, sizeof value, "%.4f", static_cast<double>(report.adjusted->value));
    return report.adjusted->name + " = " + value + " (" + report.adjusted->display + ")";
}

} // namespace jrq::render
