// The scroll bar: a track with a "less" button at its start, a "more" button at its end and
// a thumb whose length is the visible share of a range and whose place is the position. The
// buttons step by a unit, a press on the track beside the thumb by a page, the thumb drags
// and the wheel steps; every change sends the bar's change event ('valc', to itself, so that
// it rises to the owner). It is drawn from the skin's scroll bar looks. A bar wider than
// tall is horizontal, decided again at every use, so resizing may turn it.
#pragma once

#include "foundation/class_info.h"
#include "widgets/widget.h"
#include "widgets/widget_iterator.h"

#include <cstdint>
#include <memory>

class EVENT;
class STATE_IMAGE_SET;

class SCROLL_BAR : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x73626172u;    // 'sbar'
    static constexpr uint32_t changed_type = 0x76616C63u;  // 'valc'
    static constexpr uint32_t unit_key = 0x756E6974u;      // 'unit'
    static constexpr uint32_t page_key = 0x70616765u;      // 'page'
    static constexpr uint32_t maximum_key = 0x6D617876u;   // 'maxv'
    static constexpr uint32_t change_event_key = 0x63686576u; // 'chev'

    // The parts, in the order the pointer is tested against them.
    enum PART : int32_t
    {
        no_part = -1,
        more_button = 0,
        page_more = 1,
        thumb = 2,
        page_less = 3,
        less_button = 4,
        part_count = 5
    };

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SCROLL_BAR::class_code, widget_category, "SCROLL_BAR") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    SCROLL_BAR();
    ~SCROLL_BAR() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The looks of the current orientation; the horizontal bar's are loaded from the
    // vertical pictures, as the skins hold no others.
    virtual STATE_IMAGE_SET &less_look() const;
    virtual STATE_IMAGE_SET &more_look() const;
    virtual STATE_IMAGE_SET &thumb_look() const;
    virtual STATE_IMAGE_SET &body_look() const;

    // Held to 0 .. the largest position; a change places the thumb and sends the change
    // event.
    void set_position(int32_t value);
    int32_t get_position() const { return position; }
    int32_t get_unit() const { return unit; }
    int32_t get_page() const { return page; }
    int32_t get_range() const { return range; }
    // What a table keeps free at its right for the bar: the body look's widest piece.
    int16_t get_bar_width() const;
    bool is_horizontal() const { return get_width() > get_height(); }

    // The layout's figures: track start (a window coordinate along the bar), track
    // length, thumb length and the thumb's offset from the track start.
    int16_t get_track_start() const { return track_start; }
    int16_t get_track_length() const { return track_length; }
    int16_t get_thumb_length() const { return thumb_length; }
    int16_t get_thumb_offset() const { return thumb_offset; }
    const RECTANGLE &get_part(int32_t part) const { return parts[part]; }
    int32_t get_pressed_part() const { return pressed_part; }
    int32_t get_hover_part() const { return hover_part; }

private:
    void layout_bar();
    void place_thumb();
    void press(const EVENT &event);
    int32_t part_at(POINT point) const;
    // A rectangle given along and across the bar, in the bar's orientation.
    RECTANGLE oriented(int32_t along, int32_t across, int32_t along_length, int32_t across_length) const;

    int32_t position = 0;
    int32_t unit = 1;
    int32_t page = 10;
    int32_t range = 0;
    int16_t thumb_length = 0;
    int16_t track_start = 0;
    int16_t thumb_offset = 0;
    int16_t track_length = 0;
    int32_t pressed_part = no_part;
    int32_t hover_part = no_part;
    int16_t grab_offset = 0;
    std::unique_ptr<EVENT> change_event;
    RECTANGLE parts[part_count];
};

// Moves every widget it visits by a shift, each by itself: a walk over a subtree at every
// depth moves each widget once.
class WIDGET_SCROLLER : public WIDGET_ITERATOR
{
public:
    WIDGET_SCROLLER(int16_t dx, int16_t dy) : dx(dx), dy(dy) {}

    bool visit(WIDGET &widget) override;
    bool finish() override { return false; }

private:
    int16_t dx;
    int16_t dy;
};
