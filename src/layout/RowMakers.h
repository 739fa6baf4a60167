// Row makers the editors' layout tables share: each builds one control row from the few
// fields that vary between rows of its kind, so a table reads as a list of controls and the
// fields every row of a kind has in common are written once.
#pragma once

#include "layout/EditorLayout.h"

namespace jrq::layout {

// A two-frame on/off button whose frames are as tall as its rectangle.
constexpr ControlSpec toggle(int32_t tag, int32_t bitmap, Box rect, const char* caption)
{
    return {.kind = ControlKind::CMyOnOffButton,
            .tag = tag,
            .bitmap = bitmap,
            .rect = rect,
            .frames = 2,
            .frameHeight = static_cast<int32_t>(rect.height()),
            .caption = caption};
}

// One of the family's filmstrip knobs on the main page, its frames as tall as its rectangle.
constexpr ControlSpec knob(int32_t tag, int32_t bitmap, Box rect, int32_t frames,
                           float defaultValue, const char* caption)
{
    return {.kind = ControlKind::CAnimKnob2,
            .tag = tag,
            .bitmap = bitmap,
            .rect = rect,
            .frames = frames,
            .frameHeight = static_cast<int32_t>(rect.height()),
            .defaultValue = defaultValue,
            .caption = caption};
}

// A knob of the settings page: a strip of 51 frames as tall as its rectangle, drawn by the
// family's knob unless a page asks for the widget layer's own.
constexpr ControlSpec settingsKnob(int32_t tag, int32_t bitmap, Box rect, float defaultValue,
                                   const char* caption,
                                   ControlKind kind = ControlKind::CAnimKnob2)
{
    return {.kind = kind,
            .page = Page::Settings,
            .tag = tag,
            .bitmap = bitmap,
            .rect = rect,
            .frames = 51,
            .frameHeight = static_cast<int32_t>(rect.height()),
            .defaultValue = defaultValue,
            .caption = caption};
}

// A value display over the page picture: the picture behind it is its own top-left corner,
// or (backRise) that many rows higher.
constexpr ControlSpec display(Page page, int32_t tag, Box rect, Formatter formatter,
                              DisplaySource source = DisplaySource::Parameter,
                              double backRise = 0)
{
    return {.kind = ControlKind::CBackDisplay,
            .page = page,
            .tag = tag,
            .rect = rect,
            .source = source,
            .formatter = formatter,
            .backOffset = {rect.left, rect.top - backRise}};
}

// The settings page's editor-size menu, in the same place on every editor of the family:
// beside the name plate, where each settings page has room.
constexpr ControlSpec editorScaleMenu()
{
    return {.kind = ControlKind::CScaleMenu,
            .page = Page::Settings,
            .tag = kEditorScaleTag,
            .rect = {355, 84, 425, 98},
            .caption = "Editor Size"};
}

} // namespace jrq::layout
