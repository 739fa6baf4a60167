/*
 * Draws a level plot into an in-memory cairo RGB image and saves it as a PNG through
 * writeAtomically. layoutOf first reduces the timeline's windows to one Column per pixel column
 * and derives both panels, the time span and the two dB scales. draw then paints the background,
 * the level areas and lines, the loudness curves, the levels frame, the hanging gain-reduction
 * lane, the time ticks and the legends, in that order, so later layers cover earlier ones. Painter
 * wraps the shared cairo context, and each step sets the context's colour before it paints.
 */
#include "LevelPlot.h"

#include "Files.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace jrq::render {

namespace {

// These let unique_ptr release the cairo objects, so both the early return in write and the end of
// each scope destroy them.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// The bottom of the levels panel; quieter values and non-finite dB are clamped onto it.
constexpr double kFloorDb = -60;
// Pixel margins around the plot area, and the gap between the levels panel and the gain-reduction
// lane.
constexpr double kLeft = 64, kRight = 16, kTop = 34, kBottom = 36, kPanelGap = 22;

struct Rect {
    double x, y, w, h;
};

// One pixel column's share of the windows: peaks are their maximum, RMS the power mean.
struct Column {
    double inPeak = 0, inRms = 0, outPeak = 0, outRms = 0, reduction = 0;
};

// Column x takes the windows from x*total/count up to (x+1)*total/count, widened to at least one
// window, so with fewer windows than columns, neighbouring columns repeat a window. E.g. 10
// windows on 4 columns gives the ranges 0-2, 2-5, 5-7 and 7-10. With no windows, every column
// stays zero.
std::vector<Column> columns(const LevelTimeline& timeline, int count)
{
    const auto& windows = timeline.windows();
    std::vector<Column> result(static_cast<size_t>(count));
    const size_t total = windows.size();
    for (size_t x = 0; x < result.size() && total > 0; ++x) {
        const size_t first = x * total / result.size();
        const size_t last = std::max(first + 1, (x + 1) * total / result.size());
        Column& c = result[x];
        double inPower = 0, outPower = 0;
        for (size_t w = first; w < last && w < total; ++w) {
            c.inPeak = std::max(c.inPeak, windows[w].inputPeak);
            c.outPeak = std::max(c.outPeak, windows[w].outputPeak);
            c.reduction = std::max(c.reduction, windows[w].gainReductionDb);
            inPower += windows[w].inputRms * windows[w].inputRms;
            outPower += windows[w].outputRms * windows[w].outputRms;
        }
        // first is always below total and last is at least first+1, so n is at least 1 and the
        // divisions below never divide by zero.
        const double n = static_cast<double>(std::min(last, total) - first);
        c.inRms = std::sqrt(inPower / n);
        c.outRms = std::sqrt(outPower / n);
    }
    return result;
}

// A round step for about `wanted` ticks over span.
double tickStep(double span, double wanted)
{
    // Ascending, so the first step with at most `wanted` ticks is the finest that fits. E.g. 200 s
    // with 8 wanted skips 15 (13.3 ticks) and takes 30 (6.7 ticks). Spans too long even for an
    // hour step get two hours.
    static constexpr double kSteps[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,   2,    5,
                                        10,   15,   30,   60,  120, 300, 600, 1800, 3600};
    for (const double step : kSteps)
        if (span / step <= wanted)
            return step;
    return 7200;
}

std::string timeLabel(double seconds, double step)
{
    char text[32];
    // Steps of a minute or more print minutes:seconds. Shorter steps print seconds with the
    // decimals the step needs: 0.05 uses %.2f, 0.5 uses %.1f, 5 uses %.0f.
    if (step >= 60)
        std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds) / 60,
                      static_cast<int>(seconds) % 60);
    else
        std::snprintf(text, sizeof text,
                      step < 0.1 ? "%.2f s"
                      : step < 1 ? "%.1f s"
                                 : "%.0f s",
                      seconds);
    return text;
}

class Painter {
public:
    explicit Painter(cairo_t* context) : cr(context) {}

    void text(double x, double y, const std::string& text, double alignX = 0)
    {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        // alignX shifts by a share of the text's advance width: 0 left-aligns on x, 0.5 centres, 1
        // right-aligns.
        cairo_move_to(cr, x - alignX * extents.x_advance, y);
        cairo_show_text(cr, text.c_str());
    }

    // Horizontal grid lines and dB labels of a panel showing [bottomDb, topDb].
    void decibelScale(const Rect& panel, double bottomDb, double topDb, double step)
    {
        cairo_set_line_width(cr, 1);
        // The small tolerance keeps the bottomDb line when repeated subtraction rounds to a hair
        // above it.
        for (double db = topDb; db >= bottomDb - 1e-9; db -= step) {
            const double y =
                std::round(panel.y + (topDb - db) / (topDb - bottomDb) * panel.h) + 0.5;
            cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
            cairo_move_to(cr, panel.x, y);
            cairo_line_to(cr, panel.x + panel.w, y);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
            char label[16];
            std::snprintf(label, sizeof label, "%+.0f", db);
            // The label is right-aligned 6 px left of the panel. %+ writes signs such as +6 and
            // -12, so zero gets a bare "0" instead.
            text(panel.x - 6, y + 4, db == 0 ? "0" : label, 1);
        }
    }

    // Fills from the panel's baseline (its bottom, or its top when hanging) to each value.
    void area(const Rect& panel, const std::vector<double>& y, bool hanging)
    {
        const double base = hanging ? panel.y : panel.y + panel.h;
        cairo_move_to(cr, panel.x, base);
        // Each value draws a flat step one pixel wide, so the fill follows the columns exactly
        // instead of sloping between them.
        for (size_t x = 0; x < y.size(); ++x) {
            cairo_line_to(cr, panel.x + static_cast<double>(x), y[x]);
            cairo_line_to(cr, panel.x + static_cast<double>(x) + 1, y[x]);
        }
        cairo_line_to(cr, panel.x + static_cast<double>(y.size()), base);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // A NaN row leaves a gap.
    void line(const Rect& panel, const std::vector<double>& y, double width = 1.2)
    {
        cairo_set_line_width(cr, width);
        // cairo_line_to with no current point acts as a move, and cairo_new_sub_path clears the
        // point, so the first value and the first value after each NaN start a new segment.
        for (size_t x = 0; x < y.size(); ++x) {
            if (std::isnan(y[x]))
                cairo_new_sub_path(cr);
            else
                cairo_line_to(cr, panel.x + static_cast<double>(x) + 0.5, y[x]);
        }
        cairo_stroke(cr);
    }

    void frame(const Rect& panel)
    {
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
        cairo_set_line_width(cr, 1);
        // Inset by half a pixel and one pixel narrower and shorter, so the 1-pixel border lies on
        // whole pixels inside the panel.
        cairo_rectangle(cr, panel.x + 0.5, panel.y + 0.5, panel.w - 1, panel.h - 1);
        cairo_stroke(cr);
    }

    cairo_t* cr;
};

// Pixel rows of level values in a panel showing [bottomDb, topDb].
std::vector<double> rows(const std::vector<Column>& cols, double Column::*field, const Rect& panel,
                         double bottomDb, double topDb, bool isDecibels)
{
    // Linear fields go through decibels, and non-finite dB are placed at bottomDb. Everything is
    // then clamped into the panel, so silence sits on the baseline. E.g. a panel at y 34, 100 px
    // high, showing -60 to 0: -30 dB maps to y 84.
    std::vector<double> y;
    for (const Column& c : cols) {
        const double db = isDecibels ? c.*field : decibels(c.*field);
        const double clamped = std::clamp(std::isfinite(db) ? db : bottomDb, bottomDb, topDb);
        y.push_back(panel.y + (topDb - clamped) / (topDb - bottomDb) * panel.h);
    }
    return y;
}

// Pixel rows of a short-term loudness curve over `seconds` of audio, one value per
// column: the reading at the end of the step the column's middle falls into; NaN where
// the curve has no reading.
std::vector<double> loudnessRows(const Loudness& loudness, double seconds, const Rect& panel,
                                 double bottomDb, double topDb)
{
    std::vector<double> y;
    const auto& curve = loudness.shortTerm;
    // One value per pixel column, sampled at column midpoints, so a short file repeats steps and a
    // long one skips some.
    const auto columns = static_cast<size_t>(panel.w);
    for (size_t x = 0; x < columns && !curve.empty(); ++x) {
        const double t = (static_cast<double>(x) + 0.5) / panel.w * seconds;
        const auto step =
            std::min(curve.size() - 1, static_cast<size_t>(t / LoudnessMeter::kStepSeconds));
        const double lufs = curve[step];
        const double clamped = std::clamp(std::isfinite(lufs) ? lufs : bottomDb, bottomDb, topDb);
        // NaN passes through, so line() leaves a gap. Minus infinity counts as non-finite and is
        // drawn on the floor.
        y.push_back(std::isnan(lufs) ? lufs
                                     : panel.y + (topDb - clamped) / (topDb - bottomDb) * panel.h);
    }
    return y;
}

std::string title(const FileReport& report)
{
    // The plug-in name, the program name when there is one, then the input's file name without its
    // folders.
    std::string text = report.pluginName;
    if (!report.programName.empty())
        text += ", " + report.programName;
    return text + ": " + std::filesystem::path(report.input).filename().string();
}

// Where everything sits, and the scales, worked out once from the timeline.
struct PlotLayout {
    double plotW;
    Rect levels;    // input and output levels, and the loudness curves
    Rect reduction; // the gain-reduction lane under them
    std::vector<Column> cols;
    double seconds; // of audio the plot spans
    double topDb;
    double reductionDb;
};

PlotLayout layoutOf(const LevelTimeline& timeline, int width, int height)
{
    // Floored to whole pixels, because columns() makes one Column per pixel. The minimums of 1
    // column and 2 rows keep the scales' divisors above zero.
    const double plotW = std::max(1.0, std::floor(width - kLeft - kRight));
    const double plotH = std::max(2.0, height - kTop - kBottom - kPanelGap);
    // The levels panel gets the floor of 70% of the height and the lane the rest, after a 22 px
    // gap. E.g. 800x400: plotW 720, plotH 308, levels 215 px at y 34, lane 93 px at y 271.
    const Rect levels{kLeft, kTop, plotW, std::floor(plotH * 0.7)};
    const Rect reduction{kLeft, levels.y + levels.h + kPanelGap, plotW, plotH - levels.h};

    std::vector<Column> cols = columns(timeline, static_cast<int>(plotW));
    double maxPeak = 0, maxReduction = 0;
    for (const Column& c : cols) {
        maxPeak = std::max({maxPeak, c.inPeak, c.outPeak});
        maxReduction = std::max(maxReduction, c.reduction);
    }
    // The whole timeline's span, window count times window length. It places the time ticks and
    // picks the loudness step for each column.
    const double seconds =
        static_cast<double>(timeline.windows().size()) * timeline.windowSeconds();
    // Top of the dB scale: the peak rounded up to a multiple of 6 and held between 0 and 24, so a
    // +3.5 dB peak gives +6. Reduction depth: rounded up to a multiple of 3 and held between 6 and
    // 60, so 7.2 dB gives 9.
    return {plotW,
            levels,
            reduction,
            std::move(cols),
            seconds,
            std::clamp(std::ceil(decibels(maxPeak) / 6) * 6, 0.0, 24.0),
            std::clamp(std::ceil(maxReduction / 3) * 3, 6.0, 60.0)};
}

// The output as areas, the input as lines over them, so both stay visible whichever is
// louder.
void drawLevels(Painter& paint, const PlotLayout& p)
{
    cairo_t* cr = paint.cr;
    const Rect& levels = p.levels;
    // A coarser 12 dB grid under 150 px of height keeps the labels from crowding.
    paint.decibelScale(levels, kFloorDb, p.topDb, levels.h < 150 ? 12 : 6);
    cairo_set_source_rgba(cr, 0.15, 0.45, 0.85, 0.35);
    // The peak area goes first and the RMS area over it, both translucent, so the RMS shows darker
    // inside the peak.
    paint.area(levels, rows(p.cols, &Column::outPeak, levels, kFloorDb, p.topDb, false), false);
    cairo_set_source_rgba(cr, 0.15, 0.45, 0.85, 0.45);
    paint.area(levels, rows(p.cols, &Column::outRms, levels, kFloorDb, p.topDb, false), false);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    paint.line(levels, rows(p.cols, &Column::inPeak, levels, kFloorDb, p.topDb, false));
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    paint.line(levels, rows(p.cols, &Column::inRms, levels, kFloorDb, p.topDb, false));
}

// Short-term loudness on the levels' scale: how far the plug-in raised the loudness.
void drawLoudness(Painter& paint, const PlotLayout& p, const FileReport& report)
{
    // Both curves or neither, since they are only meaningful compared on one scale.
    if (!report.inLoudness || !report.outLoudness)
        return;
    cairo_t* cr = paint.cr;
    cairo_set_source_rgb(cr, 0.1, 0.6, 0.2);
    paint.line(p.levels, loudnessRows(*report.inLoudness, p.seconds, p.levels, kFloorDb, p.topDb),
               2.5);
    cairo_set_source_rgb(cr, 0.95, 0.5, 0.0);
    paint.line(p.levels, loudnessRows(*report.outLoudness, p.seconds, p.levels, kFloorDb, p.topDb),
               2.5);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    paint.text(kLeft, p.reduction.y - 6,
               "short-term loudness, LUFS: input (green line), output (orange line)");
}

// The gain reduction hangs from the lane's top, 0 dB.
void drawReductionLane(Painter& paint, const PlotLayout& p)
{
    const Rect& reduction = p.reduction;
    const double reductionDb = p.reductionDb;
    // The grid step grows with the depth: every 12 dB above 24, every 6 above 12, else every 3.
    paint.decibelScale(reduction, -reductionDb, 0,
                       reductionDb > 24   ? 12
                       : reductionDb > 12 ? 6
                                          : 3);
    std::vector<double> reductionRows;
    for (const Column& c : p.cols)
        reductionRows.push_back(reduction.y + std::clamp(c.reduction, 0.0, reductionDb) /
                                                  reductionDb * reduction.h);
    cairo_set_source_rgba(paint.cr, 0.85, 0.15, 0.1, 0.75);
    paint.area(reduction, reductionRows, true);
    paint.frame(reduction);
}

// Ticks and times under the gain-reduction lane.
void drawTimeAxis(Painter& paint, const PlotLayout& p)
{
    cairo_t* cr = paint.cr;
    const Rect& reduction = p.reduction;
    const double seconds = p.seconds;
    // About one tick per 90 px of plot, and at least two.
    const double step = tickStep(seconds, std::max(2.0, p.plotW / 90));
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    // An empty timeline draws no ticks, which also avoids dividing by zero seconds. The tolerance
    // keeps the last tick when repeated adding lands just past the end.
    for (double t = 0; t <= seconds + 1e-9 && seconds > 0; t += step) {
        const double x = std::round(kLeft + t / seconds * p.plotW) + 0.5;
        cairo_move_to(cr, x, reduction.y + reduction.h);
        cairo_line_to(cr, x, reduction.y + reduction.h + 4);
        cairo_stroke(cr);
        paint.text(x, reduction.y + reduction.h + 16, timeLabel(t, step), 0.5);
    }
}

// The title on the left, what each panel shows on the right above it.
void drawLegends(Painter& paint, const PlotLayout& p, const FileReport& report)
{
    cairo_t* cr = paint.cr;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_size(cr, 13);
    paint.text(kLeft, 20, title(report));
    cairo_set_font_size(cr, 11);
    // Right-aligned to the plot's right edge, sharing the line with the left-aligned title.
    paint.text(kLeft + p.plotW, 20,
               "dBFS: output peak (light blue) and RMS (blue), input peak (grey line) and RMS "
               "(black line)",
               1);
    paint.text(kLeft + p.plotW, p.reduction.y - 6, "gain reduction, dB", 1);
}

void draw(cairo_t* cr, const LevelTimeline& timeline, const FileReport& report, int width,
          int height)
{
    Painter paint(cr);
    // The white background comes first, and the calls below paint in stacking order.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);

    const PlotLayout layout = layoutOf(timeline, width, height);
    drawLevels(paint, layout);
    drawLoudness(paint, layout, report);
    // Framed after the loudness curves, so the border stays on top of fills that reach the panel's
    // edge.
    paint.frame(layout.levels);
    drawReductionLane(paint, layout);
    drawTimeAxis(paint, layout);
    drawLegends(paint, layout, report);
}

} // namespace

bool LevelPlot::write(const std::string& path, const LevelTimeline& timeline,
                      const FileReport& report, int width, int height, std::string& error)
{
    // RGB24 has no alpha, so the PNG is opaque. A size cairo cannot make gives an error surface,
    // which the status check catches.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot draw a plot of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    {
        // The context is scoped so it is destroyed before the surface is flushed and saved.
        std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
        draw(context.get(), timeline, report, width, height);
    }
    // Flushes pending drawing into the pixels before the PNG encoder reads them.
    cairo_surface_flush(surface.get());
    return writeAtomically(
        path,
        [&surface](const std::string& temp, std::string& reason) {
            const cairo_status_t status = cairo_surface_write_to_png(surface.get(), temp.c_str());
            if (status != CAIRO_STATUS_SUCCESS)
                reason = "cannot write " + temp + ": " + cairo_status_to_string(status);
            return status == CAIRO_STATUS_SUCCESS;
        },
        error);
}

} // namespace jrq::render
