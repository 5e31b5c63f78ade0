// The vertical scroll bar of a table: a range of positions from 0 to the largest, a page
// that is the visible share, a change event ('valc', to itself, so that it rises to the
// owner) sent at every change. The wheel moves it; a press on the track beside the thumb
// moves it by a page. It is drawn as a plain track with its thumb.
#pragma once

#include "foundation/class_info.h"
#include "widgets/widget.h"

#include <cstdint>
#include <memory>

class EVENT;

class SCROLL_BAR : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x73626172u;    // 'sbar'
    static constexpr uint32_t changed_type = 0x76616C63u;  // 'valc'
    static constexpr uint32_t value_key = 0x76616C75u;     // 'valu'
    static constexpr uint32_t unit_key = 0x756E6974u;      // 'unit'
    static constexpr uint32_t page_key = 0x70616765u;      // 'page'
    static constexpr uint32_t maximum_key = 0x6D617876u;   // 'maxv'
    static constexpr uint32_t change_event_key = 0x63686576u; // 'chev'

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

    // Held to 0 .. the largest position; a change sends the change event.
    void set_position(int32_t value);
    int32_t get_position() const { return position; }
    int32_t get_page() const { return page; }
    int32_t get_range() const { return range; }
    // What a table keeps free at its right for the bar.
    int16_t get_bar_width() const;
    // The thumb's place and length along the track, in pixels from the bar's top.
    void get_thumb(int32_t &offset, int32_t &length) const;

private:
    int32_t position = 0;
    int32_t unit = 1;
    int32_t page = 10;
    int32_t range = 0;
    std::unique_ptr<EVENT> change_event;
};
