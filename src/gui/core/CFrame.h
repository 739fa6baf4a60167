// The root of an editor's view tree. Tied to a platform window while the editor is open,
// or to none (tests draw it into an image and send it events directly). Keeps the focus
// view, a modal view (popup menus), the last mouse position and the editor it belongs to.
#pragma once

#include "gui/core/CPixelScale.h"
#include "gui/core/CViewContainer.h"
#include "gui/core/IPlatformFrame.h"

#include <cstdint>
#include <memory>

namespace jrq {

class VSTGUIEditorInterface;

class CFrame : public CViewContainer {
public:
    // With a parent window and an installed platform factory the frame opens its window,
    // of the frame's size (layout coordinates) times scale in pixels.
    CFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor,
           double scale = 1.0);
    ~CFrame() override;
    CFrame(const CFrame&) = delete;

    // Closes the window and releases every view; the frame itself is released with
    // forget() by its owner.
    void close();
    bool isOpen() const { return platformFrame != nullptr; }
    IPlatformFrame* getPlatformFrame() const { return platformFrame.get(); }
    static void setPlatformFrameFactory(PlatformFrameFactory factory);

    // Window pixels per layout pixel. Views keep layout coordinates at every scale; the
    // window maps its pixels and pointer positions through this.
    double getScale() const { return scale; }
    CPixelScale getPixelScale() const { return CPixelScale(scale); }
    // The window follows at once (its size and a full redraw).
    void setScale(double newScale);
    // What the desktop asks for windows in parentWindow; 1 where no platform answers.
    static double desktopScale(void* parentWindow);
    static void setDesktopScaleQuery(DesktopScaleQuery query);

    // True while a mouse or key event is being handled: the view tree must not be torn
    // down then (a modal dialog opened from a handler can let timers run).
    bool isHandlingEvent() const { return eventDepth > 0; }

    VSTGUIEditorInterface* getEditor() const { return editor; }
    CFrame* getFrame() const override { return const_cast<CFrame*>(this); }
    CPoint getChildOrigin() const override { return {}; }

    // The editor's knob mode (circular when there is no editor); knobs read it per press.
    int32_t getKnobMode() const;
    void beginEdit(int32_t tag);
    void endEdit(int32_t tag);

    // Redraws what is dirty: invalidates the dirty views, then lets the window run.
    void idle();
    void invalidRect(const CRect& rect);

    // The view that receives the keys; the previous one loses the focus first.
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    // A view added on top that receives every mouse and key event until it is removed;
    // the frame takes over the caller's reference. Null removes the current one.
    void setModalView(CView* view);
    CView* getModalView() const { return modalView; }
    // Called by containers when a view leaves the tree.
    void onViewRemoved(CView* view);

    bool getCurrentMouseLocation(CPoint& where) const;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;

    bool isTypeOf(const char* className) const override;
    CView* newCopy() const override { return nullptr; }

private:
    bool isInsideFocusView(const CPoint& where) const;

    VSTGUIEditorInterface* editor;
    std::unique_ptr<IPlatformFrame> platformFrame;
    CView* focusView = nullptr;
    CView* modalView = nullptr;
    CPoint mouseLocation;
    double scale = 1.0;
    int eventDepth = 0;
};

} // namespace jrq
