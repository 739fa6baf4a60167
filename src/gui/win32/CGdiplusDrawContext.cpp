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

// Everything is drawn in surface pixels with GDI+'s identity transform: each call maps its
// layout coordinates itself, so edges land on whole pixels at every scale.
CGdiplusDrawContext::CGdiplusDrawContext(Gdiplus::Bitmap& target, const CRect& surfaceSize,
                                         double scale)
    : CDrawContext(scale), graphics(std::make_unique<Gdiplus::Graphics>(&target)),
      clipRect(surfaceSize)
{
    // Pixel i spans [i, i + 1): whole coordinates are pixel edges.
    graphics->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics->SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    setClipRect(surfaceSize);
}

CGdiplusDrawContext::~CGdiplusDrawContext() = default;

// The clip stays where it is on the surface when the origin moves later.
void CGdiplusDrawContext::setClipRect(const CRect& clip)
{
    clipRect = clip;
    clipRect.offset(offset.x, offset.y);
    graphics->SetClip(toGdiplus(toSurface(clip)));
}

CRect CGdiplusDrawContext::getClipRect() const
{
    CRect clip = clipRect;
    return clip.offset(-offset.x, -offset.y);
}

void CGdiplusDrawContext::applyAntialiasing(bool antialias)
{
    graphics->SetSmoothingMode(antialias ? Gdiplus::SmoothingModeAntiAlias
                                         : Gdiplus::SmoothingModeNone);
}

namespace {
std::unique_ptr<Gdiplus::Pen> makePen(const CColor& color, double width, CLineStyle style)
{
    auto pen = std::make_unique<Gdiplus::Pen>(toGdiplus(color), real(width));
    if (style == kLineOnOffDash) {
        // Three widths on, three off, as on the other platforms (GDI+ counts in widths).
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
    const CRect pixels = toSurface(rect);
    if (style == kDrawFilled || style == kDrawFilledAndStroked)
        fillBand(fillColor, pixels);
    if (style != kDrawStroked && style != kDrawFilledAndStroked)
        return;
    // The stroke lies inside the rectangle, on its outermost pixels.
    const double w = strokeWidth();
    if (lineStyle == kLineSolid) {
        const CRect& p = pixels;
        fillBand(frameColor, CRect(p.left, p.top, p.right, p.top + w));
        fillBand(frameColor, CRect(p.left, p.bottom - w, p.right, p.bottom));
        fillBand(frameColor, CRect(p.left, p.top + w, p.left + w, p.bottom - w));
        fillBand(frameColor, CRect(p.right - w, p.top + w, p.right, p.bottom - w));
        return;
    }
    const double half = w * 0.5;
    const auto pen = makePen(frameColor, w, lineStyle);
    graphics->DrawRectangle(pen.get(), real(pixels.left + half), real(pixels.top + half),
                            real(pixels.getWidth() - w), real(pixels.getHeight() - w));
}

void CGdiplusDrawContext::drawLine(const CPoint& from, const CPoint& to)
{
    applyAntialiasing(drawMode == kAntiAliasing);
    const bool horizontal = from.y == to.y;
    const bool vertical = from.x == to.x;
    const CPoint start = lineEnd(from, horizontal, vertical);
    const CPoint end = lineEnd(to, horizontal, vertical);
    const double width = strokeWidth();
    // Horizontal and vertical lines sit on the pixel rows or columns of their coordinate,
    // from the start point up to the end point.
    if (lineStyle == kLineSolid && horizontal != vertical) {
        const double half = width * 0.5;
        if (horizontal) {
            const double top = start.y - half;
            fillBand(frameColor,
                     CRect(std::min(start.x, end.x), top, std::max(start.x, end.x), top + width));
        } else {
            const double left = start.x - half;
            fillBand(frameColor,
                     CRect(left, std::min(start.y, end.y), left + width, std::max(start.y, end.y)));
        }
        return;
    }
    const auto pen = makePen(frameColor, width, lineStyle);
    graphics->DrawLine(pen.get(), real(start.x), real(start.y), real(end.x), real(end.y));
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
    const Gdiplus::Font gdiFont(family, real(fontPixels()), fontStyle(*font), Gdiplus::UnitPixel);
    const std::wstring wide = widenText(text);
    const auto format = makeStringFormat(kLeftText);
    Gdiplus::RectF bounds;
    graphics->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &gdiFont,
                            Gdiplus::PointF(0.0f, 0.0f), format.get(), &bounds);
    return pixelScale.toLayout(bounds.Width);
}

void CGdiplusDrawContext::drawString(const char* text, const CRect& rect, CHoriTxtAlign align,
                                     bool antialias)
{
    if (!text || !*text || rect.isEmpty())
        return;
    const Gdiplus::FontFamily* family = fontFamily();
    if (!family)
        return;
    const Gdiplus::Font gdiFont(family, real(fontPixels()), fontStyle(*font), Gdiplus::UnitPixel);
    const std::wstring wide = widenText(text);
    const auto format = makeStringFormat(align);
    const Gdiplus::SolidBrush brush(toGdiplus(fontColor));
    graphics->SetTextRenderingHint(antialias ? Gdiplus::TextRenderingHintAntiAlias
                                             : Gdiplus::TextRenderingHintSingleBitPerPixel);
    graphics->DrawString(wide.c_str(), static_cast<INT>(wide.size()), &gdiFont,
                         toGdiplus(toSurface(rect)), format.get(), &brush);
}

void CGdiplusDrawContext::drawPixels(const CPixelImage& image, const CRect& target,
                                     const CPoint& source, float alpha)
{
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
    // Source and target have the same size: the pixels are copied one to one.
    graphics->DrawImage(&pixels, toGdiplus(target), real(source.x), real(source.y),
                        real(target.getWidth()), real(target.getHeight()), Gdiplus::UnitPixel,
                        alpha < 1.0f ? &attributes : nullptr);
}

} // namespace jrq
