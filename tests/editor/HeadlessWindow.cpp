/*
 * Serves a layout's bitmaps as generated filmstrips and stands in for the platform window with an
 * offscreen cairo image. LayoutPictures registers itself as the resource provider for its
 * lifetime, so it must exist before an editor that loads images opens. ImageWindow is created by
 * the frame through make and gathers the union of invalidated areas. It paints them into its image
 * only when onIdle runs, and counts each paint.
 */
#include "HeadlessWindow.h"

#include "layout/PresetBarLayout.h"
#include "gui/core/CFrame.h"

#include <filesystem>
#include <string>

namespace jrq::testing {

LayoutPictures::LayoutPictures(const layout::EditorLayout& editorLayout) : layout(editorLayout)
{
    CResourceProvider::install(this);
}

LayoutPictures::~LayoutPictures()
{
    CResourceProvider::install(nullptr);
}

bool LayoutPictures::loadImage(int32_t resourceId, CPixelImage& image)
{
    const layout::BitmapSpec* layoutEntry = layout.bitmap(resourceId);
    // A preset-bar bitmap with the same id takes the place of the layout's own.
    for (const layout::BitmapSpec& bar : layout::kPresetBarBitmaps) {
        if (bar.id == resourceId)
            layoutEntry = &bar;
    }
    if (!layoutEntry)
        return false;
    // Each frame is height / frames tall, so a strip of 1887 pixels over 51 frames gives 37.
    image = filmstrip(layoutEntry->width, layoutEntry->height / layoutEntry->frames,
                      layoutEntry->frames);
    return true;
}

bool LayoutPictures::loadImage(const char* resourceName, CPixelImage& image)
{
    for (const layout::BitmapSpec& layoutEntry : layout.bitmaps) {
        if (resourceName && layoutEntry.name && std::string(layoutEntry.name) == resourceName) {
            image = filmstrip(layoutEntry.width, layoutEntry.height / layoutEntry.frames,
                              layoutEntry.frames);
            return true;
        }
    }
    return false;
}

ImageWindow* ImageWindow::last = nullptr;

ImageWindow::ImageWindow(CFrame& owner) : frame(owner)
{
    makeImage();
    // last points at the newest window, which is how tests reach the window the frame created.
    last = this;
}

std::unique_ptr<IPlatformFrame> ImageWindow::make(CFrame& frame, void*)
{
    return std::make_unique<ImageWindow>(frame);
}

void ImageWindow::makeImage()
{
    const CRect pixels = frame.getPixelScale().toPixels(frame.getViewSize());
    image = std::make_unique<CairoTestImage>(static_cast<int>(pixels.getWidth()),
                                             static_cast<int>(pixels.getHeight()),
                                             frame.getScale());
}

void ImageWindow::onScaleChanged()
{
    makeImage();
    // The image is rebuilt blank at the new pixel size, so the whole view is marked for the next
    // idle to repaint.
    pending = frame.getViewSize();
}

void ImageWindow::invalidRect(const CRect& rect)
{
    pending = pending.united(rect);
}

void ImageWindow::onIdle()
{
    if (pending.isEmpty())
        return;
    frame.drawRect(&image->context, pending);
    pending = CRect();
    ++paints;
}

void ImageWindow::save(const std::string& path) const
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    cairo_surface_write_to_png(image->surface.get(), path.c_str());
}

} // namespace jrq::testing
