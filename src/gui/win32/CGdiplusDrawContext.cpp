#include "gui/win32/CGdiplusDrawContext.h"

#include "gui/core/CBitmap.h"
#include "gui/win32/GdiplusHeaders.h"
#include "gui/win32/Win32Text.h"

#include <algorithm>
#include <cmath>

namespace jrq {

namespace {
const wchar_t* const kFallbackFamilies[] = {L"Arial", L"Tahoma", L"DejaVu Sans"};

Gdiplus::Color toGdiplus(const CColor& color)
{
    return Gdiplus::Color(color.alpha, color.red, color.green, color.blue);
}

Gdiplus::RectF toGdiplus(const CRect& rect)
{
    return Gdiplus::RectF(
        static_cast<Gdiplus::REAL>(rect.left), static_cast<Gdiplus::REAL>(rect.top),
        static_cast<Gdiplus::REAL>(rect.getWidth()), static_cast<Gdiplus::REAL>(rect.getHeight()));
}

Gdiplus::REAL real(double value)
{
    return static_cast<Gdiplus::REAL>(value);
}

bool familyExists(const wchar_t* name)
{
    const Gdiplus::FontFamily family(name);
    return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
}

// Typographic layout places the text exactly at the rectangle's edge (the default one
// adds a sixth of an em on each side), as the cairo context does.
std::unique_ptr<Gdiplus::StringFormat> makeStringFormat(CHoriTxtAlign align)
{
    auto format =
        std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
    format->SetFormatFlags(format->GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap |
                           Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    format->SetAlignment(align == kCenterText  ? Gdiplus::StringAlignmentCenter
                         : align == kRightText ? Gdiplus::StringAlignmentFar
                                               : Gdiplus::StringAlignmentNear);
    format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    return format;
}

int fontStyle(const CFontDesc& desc)
{
    int style = Gdiplus::FontStyleRegular;
    if (desc.style & kBoldFace)
        style |= Gdiplus::FontStyleBold;
    if (desc.style & kItalicFace)
        style |= Gdiplus::FontStyleItalic;
    return style;
}
} // namespace

CGdiplusDrawContext::CGdiplusDrawContext(Gdiplus::Bitmap& target, const CRect& surfaceSize)
    : graphics(std::make_unique<Gdiplus::Graphics>(&target)), deviceClip(surfaceSize)
{
    // Pixel i spans [i, i + 1): whole coordinates are pixel edges.
    graphics->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics->SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    setClipRect(surfaceSize);
}

CGdiplusDrawContext::~CGdiplusDrawContext() = default;

void CGdiplusDrawContext::setOffset(const CPoint& newOffset)
{
    CDrawContext::setOffset(newOffset);
    // The clip stays where it is on the surface; only the origin moves.
    applyClipAndOrigin();
}

void CGdiplusDrawContext::setClipRect(const CRect& clip)
{
    deviceClip = clip;
    deviceClip.offset(offset.x, offset.y);
    applyClipAndOrigin();
}

// The clip is set in surface coordinates, then the origin moved, so the two never mix.
void CGdiplusDrawContext::applyClipAndOrigin()
{
    graphics->ResetTransform();
    graphics->SetClip(toGdiplus(deviceClip));
    graphics->TranslateTransform(real(offset.x), real(offset.y));
}

CRect CGdiplusDrawContext::getClipRect() const
{
    CRect clip = deviceClip;
    return clip.offset(-offset.x, -offset.y);
}

void CGdiplusDrawContext::applyAntialiasing(bool antialias)
{
    graphics->SetSmoothingMode(antialias ? Gdiplus::SmoothingModeAntiAlias
                                         : Gdiplus::SmoothingModeNone);
}

double CGdiplusDrawContext::crisp(double coordinate) const
{
    const double width = std::round(lineWidth);
    const bool oddWidth = std::fmod(width, 2.0) == 1.0;
    if (drawMode != kAliasing || !oddWidth)
        return coordinate;
    // An odd-width line centred on a pixel's middle covers whole pixels.
    return std::floor(coordinate) + 0.5;
}

namespace {
std::unique_ptr<Gdiplus::Pen> makePen(const CColor& color, double width, CLineStyle style)
{
    auto pen = std::make_unique<Gdiplus::Pen>(toGdiplus(color), real(width));
    if (style == kLineOnOffDash) {
        // Three widths on, three off, as on the other platforms.
        const Gdiplus::REAL pattern[] = {3.0f, 3.0f};
        pen->SetDashPattern(pattern, 2);
    }
    return pen;
}
} // namespace

// Solid strokes of rectangles and of horizontal or vertical lines are filled bands: their
// edges land on exactly the pixels the cairo context covers, whatever the renderer does
// with pens (wine's GDI+, for one, rounds pen coordinates its own way).
void CGdiplusDrawContext::fillBand(const CColor& color, const CRect& band)
{
    CRect area = band;
    if (drawMode == kAliasing) {
        const auto snap = [](double value) { return std::floor(value + 0.5); };
        area = CRect(snap(band.left), snap(band.top), snap(band.right), snap(band.bottom));
    }
    if (area.isEmpty())
        return;
    const Gdiplus::SolidBrush brush(toGdiplus(color));
    graphics->FillRectangle(&brush, toGdiplus(area));
}

void CGdiplusDrawContext::drawRect(const CRect& rect, CDrawStyle style)
{
    applyAntialiasing(drawMode == kAntiAliasing);
    if (style == kDrawFilled || style == kDrawFilledAndStroked)
        fillBand(fillColor, rect);
    if (style != kDrawStroked && style != kDrawFilledAndStroked)
        return;
    // The stroke lies inside the rectangle, on its outermost pixels.
    if (lineStyle == kLineSolid) {
        const double w = lineWidth;
        fillBand(frameColor, CRect(rect.left, rect.top, rect.right, rect.top + w));
        fillBand(frameColor, CRect(rect.left, rect.bottom - w, rect.right, rect.bottom));
        fillBand(frameColor, CRect(rect.left, rect.top + w, rect.left + w, rect.bottom - w));
        fillBand(frameColor, CRect(rect.right - w, rect.top + w, rect.right, rect.bottom - w));
        return;
    }
    const double half = lineWidth * 0.5;
    const auto pen = makePen(frameColor, lineWidth, lineStyle);
    graphics->DrawRectangle(pen.get(), real(rect.left + half), real(rect.top + half),
                            real(rect.getWidth() - lineWidth), real(rect.getHeight() - lineWidth));
}

void CGdiplusDrawContext::drawLine(const CPoint& from, const CPoint& to)
{
    applyAntialiasing(drawMode == kAntiAliasing);
    // Horizontal and vertical lines sit on the pixel rows or columns of their coordinate,
    // from the start point up to the end point.
    const bool horizontal = from.y == to.y;
    const bool vertical = from.x == to.x;
    if (lineStyle == kLineSolid && horizontal != vertical) {
        const double half = lineWidth * 0.5;
        if (horizontal) {
            const double top = crisp(from.y) - half;
            fillBand(frameColor,
                     CRect(std::min(from.x, to.x), top, std::max(from.x, to.x), top + lineWidth));
        } else {
            const double left = crisp(from.x) - half;
            fillBand(frameColor,
                     CRect(left, std::min(from.y, to.y), left + lineWidth, std::max(from.y, to.y)));
        }
        return;
    }
    const auto pen = makePen(frameColor, lineWidth, lineStyle);
    const double y1 = horizontal ? crisp(from.y) : from.y;
    const double y2 = horizontal ? crisp(to.y) : to.y;
    const double x1 = vertical ? crisp(from.x) : from.x;
    const double x2 = vertical ? crisp(to.x) : to.x;
    graphics->DrawLine(pen.get(), real(x1), real(y1), real(x2), real(y2));
}

std::wstring CGdiplusDrawContext::resolveFontFamily(const char* requested)
{
    if (requested && *requested) {
        const std::wstring name = widenText(requested);
        if (!name.empty() && familyExists(name.c_str()))
            return name;
    }
    for (const wchar_t* fallback : kFallbackFamilies) {
        if (familyExists(fallback))
            return fallback;
    }
    return {};
}

const Gdiplus::FontFamily* CGdiplusDrawContext::fontFamily()
{
    const char* name = font->name ? font->name : "";
    if (!cachedFamily.second || cachedFamily.first != name) {
        const std::wstring resolved = resolveFontFamily(name);
        cachedFamily.first = name;
        cachedFamily.second =
            resolved.empty() ? nullptr : std::make_unique<Gdiplus::FontFamily>(resolved.c_str());
    }
    return cachedFamily.second.get();
}

double CGdiplusDrawContext::getStringWidth(const char* text)
{
    if (!text || !*text)
        return 0.0;
    const Gdiplus::FontFamily* family = fontFamily();
    if (!family)
        return 0.0;
    const Gdiplus::Font gdiFont(family, real(font->size), fontStyle(*font), Gdiplus::UnitPixel);
    const std::wstring wide = widenText(text);
    const auto format = makeStringFormat(kLeftText);
    Gdiplus::RectF bounds;
    graphics->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &gdiFont,
                            Gdiplus::PointF(0.0f, 0.0f), format.get(), &bounds);
    return bounds.Width;
}

void CGdiplusDrawContext::drawString(const char* text, const CRect& rect, CHoriTxtAlign align,
                                     bool antialias)
{
    if (!text || !*text || rect.isEmpty())
        return;
    const Gdiplus::FontFamily* family = fontFamily();
    if (!family)
        return;
    const Gdiplus::Font gdiFont(family, real(font->size), fontStyle(*font), Gdiplus::UnitPixel);
    const std::wstring wide = widenText(text);
    const auto format = makeStringFormat(align);
    const Gdiplus::SolidBrush brush(toGdiplus(fontColor));
    graphics->SetTextRenderingHint(antialias ? Gdiplus::TextRenderingHintAntiAlias
                                             : Gdiplus::TextRenderingHintSingleBitPerPixel);
    graphics->DrawString(wide.c_str(), static_cast<INT>(wide.size()), &gdiFont, toGdiplus(rect),
                         format.get(), &brush);
}

void CGdiplusDrawContext::drawPixels(const CPixelImage& image, const CRect& target,
                                     const CPoint& source, float alpha)
{
    // The graphics' transform moves layout coordinates by the offset; the target is in
    // surface pixels.
    const CRect local = CRect(target).offset(-offset.x, -offset.y);
    // GDI+ only reads the pixels here; the bitmap borrows the image's memory.
    Gdiplus::Bitmap pixels(image.width, image.height, image.width * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(const_cast<uint32_t*>(image.pixels.data())));
    Gdiplus::ImageAttributes attributes;
    if (alpha < 1.0f) {
        Gdiplus::ColorMatrix matrix{};
        for (int i = 0; i < 5; ++i)
            matrix.m[i][i] = 1.0f;
        matrix.m[3][3] = alpha;
        attributes.SetColorMatrix(&matrix);
    }
    graphics->DrawImage(&pixels, toGdiplus(local), real(source.x), real(source.y),
                        real(target.getWidth()), real(target.getHeight()), Gdiplus::UnitPixel,
                        alpha < 1.0f ? &attributes : nullptr);
}

} // namespace jrq
