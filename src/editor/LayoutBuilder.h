// Builds the controls of an editor page from its layout table: each control with its class,
// tag, bitmap, rectangle, frames and default, starting at the parameter's current value,
// added to the page in table order. The controls the editor needs later are noted by role.
// The builder holds one reference to each bitmap it loads and lets them go when it ends;
// the controls keep their own.
#pragma once

#include "editor/EditorControls.h"
#include "layout/EditorLayout.h"

#include <cstdint>
#include <map>
#include <string>

namespace jrq {

class AudioEffect;
class CBackDisplay;
class CBitmap;
class CControl;
class CControlListener;
class CView;
class CViewContainer;
class EffectReadouts;
class IValueEntryEditor;

class LayoutBuilder {
public:
    struct Sources {
        AudioEffect& effect;
        EffectReadouts& readouts;
        CControlListener& listener;
        IValueEntryEditor& valueEntryEditor;
    };

    // Bitmaps are loaded at scale (the scale the frame is drawn at).
    LayoutBuilder(const layout::EditorLayout& layout, const Sources& sources,
                  EditorControls& controls, double scale = 1.0);
    ~LayoutBuilder();
    LayoutBuilder(const LayoutBuilder&) = delete;
    LayoutBuilder& operator=(const LayoutBuilder&) = delete;

    // A bitmap by resource id (or by name), loaded once per builder; it stays valid while
    // the builder lives.
    CBitmap* bitmap(int32_t id);
    CBitmap* bitmap(const char* name);

    // Adds the controls of page to container, drawn over pageBackground. False when a
    // control the layout cannot open without could not be created; other controls that
    // cannot be created are left out.
    bool build(layout::Page page, CViewContainer& container, CBitmap* pageBackground);

private:
    CView* make(const layout::ControlSpec& layoutEntry, CBitmap* pageBackground);
    CView* makeDisplay(const layout::ControlSpec& layoutEntry, CBitmap* pageBackground);
    CView* makeNeedleMeter(const layout::ControlSpec& layoutEntry);
    CView* makeValueEntry(const layout::ControlSpec& layoutEntry);
    CView* makeScaleMenu(const layout::ControlSpec& layoutEntry, CBitmap* pageBackground);
    CBackDisplay* makeScaleNote(const layout::ControlSpec& layoutEntry, CBitmap* pageBackground);
    void note(const layout::ControlSpec& layoutEntry, CView* view);
    bool isEssential(const layout::ControlSpec& layoutEntry) const;
    float parameter(int32_t tag) const;

    const layout::EditorLayout& layout;
    Sources sources;
    EditorControls& controls;
    double scale;
    std::map<int32_t, CBitmap*> bitmapsById;
    std::map<std::string, CBitmap*> bitmapsByName;
};

} // namespace jrq
