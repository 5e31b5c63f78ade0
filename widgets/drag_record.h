// One drag of a widget onto another: the record talks to the source and to the widgets
// under the pointer by events, and carries a translucent picture of the source that
// follows the pointer. Callers may keep their own properties in it. The screen owns it
// from the start of the gesture to the release.
#pragma once

#include "foundation/property_list.h"
#include "foundation/rectangle_base.h"

#include <cstdint>
#include <memory>

class IMAGE;
class IMAGE_BASE;
class WIDGET;

class DRAG_RECORD : public PROPERTY_LIST
{
public:
    // Event types.
    static constexpr uint32_t start_type = 0x64726773u; // 'drgs'
    static constexpr uint32_t drag_type = 0x64726764u;  // 'drgd'
    static constexpr uint32_t enter_type = 0x6467656Eu; // 'dgen'
    static constexpr uint32_t over_type = 0x64676F76u;  // 'dgov'
    static constexpr uint32_t exit_type = 0x64676578u;  // 'dgex'
    static constexpr uint32_t drop_type = 0x64676470u;  // 'dgdp'
    // Event properties.
    static constexpr uint32_t record_key = 0x64726772u;    // 'drgr'
    static constexpr uint32_t position_key = 0x706F736Eu;  // 'posn'
    static constexpr uint32_t modifiers_key = 0x6D6F6473u; // 'mods'
    static constexpr uint32_t buttons_key = 0x62757473u;   // 'buts'
    // What the source may answer in 'drgs'.
    static constexpr uint32_t allowed_key = 0x64726F6Bu; // 'drok'
    static constexpr uint32_t image_key = 0x696D6167u;   // 'imag'
    // The picture's tint: its alpha taken to 0x88/256, its colours kept.
    static constexpr uint32_t picture_tint = 0x88FFFFFFu;

    // No target, no picture, an empty rectangle.
    DRAG_RECORD(WIDGET *source, uint8_t modifiers, uint32_t buttons);
    ~DRAG_RECORD() override;
    DRAG_RECORD(const DRAG_RECORD &) = delete;
    DRAG_RECORD &operator=(const DRAG_RECORD &) = delete;

    // 'drgs' to the source, which refuses with 'drok' 0 or may hand over a picture under
    // 'imag' (the record owns it then); else the source draws itself into a new one.
    // False without a source or when refused.
    bool start(POINT point);
    // The picture follows the point, 'drgd' goes to the source, and the widget under the
    // pointer is told it was entered ('dgen'), left ('dgex') or moved over ('dgov').
    void move(WIDGET *under, POINT point);
    // 'dgdp' to the widget under the pointer when there is one.
    bool drop(WIDGET *under, POINT point);
    // Marks the picture's rectangle for redrawing.
    void invalidate_image();
    // Blends the picture at its rectangle's corner.
    void draw_image(IMAGE_BASE &window_image);
    // A widget being destroyed is no longer the target; true when it was the source, whose
    // loss ends the drag.
    bool forget_widget(const WIDGET *widget);

    WIDGET *get_source() const { return source; }
    WIDGET *get_target() const { return target; }
    const IMAGE *get_image() const { return image.get(); }
    const RECTANGLE &get_image_rectangle() const { return image_rectangle; }

private:
    // An event of the type carrying the record, the point, the modifiers and the buttons,
    // posted to the widget.
    bool post_drag_event(WIDGET *widget, uint32_t type, POINT point);

    WIDGET *source;
    WIDGET *target = nullptr;
    std::unique_ptr<IMAGE> image;
    RECTANGLE image_rectangle;
    uint8_t modifiers;
    uint32_t buttons;
};
