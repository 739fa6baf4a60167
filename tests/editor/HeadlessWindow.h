// A headless stand-in for an editor's window and pictures: every bitmap of a layout (and
// of the preset bar) made at its size as solid filmstrip frames, frame k in frameColor(k),
// and a platform window that is a cairo image the frame paints into whenever its idle runs,
// as a real window paints after an expose.
#pragma once

#include "../gui/CairoTestImage.h"
#include "layout/EditorLayout.h"
#include "gui/core/CResourceProvider.h"
#include "gui/core/IPlatformFrame.h"

#include <memory>
#include <string>

namespace jrq::testing {

// Every bitmap of a layout (and of the preset bar) as solid filmstrip frames.
class LayoutPictures : public CResourceProvider {
public:
    explicit LayoutPictures(const layout::EditorLayout& editorLayout);
    ~LayoutPictures() override;
    bool loadImage(int32_t resourceId, CPixelImage& image) override;
    bool loadImage(const char* resourceName, CPixelImage& image) override;

private:
    const layout::EditorLayout& layout;
};

// The window of a frame as an image of the frame's size at its scale, painted at each idle.
class ImageWindow : public IPlatformFrame {
public:
    explicit ImageWindow(CFrame& frame);
    void invalidRect(const CRect& rect) override;
    void onIdle() override;
    void onScaleChanged() override;
    uint32_t pixel(int x, int y) const { return image->pixel(x, y); }
    int width() const { return cairo_image_surface_get_width(image->surface.get()); }
    cairo_surface_t* surface() const { return image->surface.get(); }
    int height() const { return cairo_image_surface_get_height(image->surface.get()); }
    // Writes the image as a PNG file.
    void save(const std::string& path) const;
    int paints = 0;

    static ImageWindow* last;
    static std::unique_ptr<IPlatformFrame> make(CFrame& frame, void* parent);

private:
    void makeImage();

    CFrame& frame;
    std::unique_ptr<CairoTestImage> image;
    CRect pending;
};

} // namespace jrq::testing
