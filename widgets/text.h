// Static text: a wrapped text inside the widget's rectangle whose hot spots can be
// clicked, double-clicked or right-clicked, and whose height can follow the text. The hot
// spot under the pointer is underlined.
#pragma once

#include "foundation/class_info.h"
#include "foundation/event_codes.h"
#include "widgets/clickable_text.h"
#include "widgets/widget.h"

#include <cstdint>

class TEXT : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x74657874u; // 'text'
    static constexpr uint32_t visible_lines_key = 0x767A6C6Eu; // 'vzln'
    static constexpr uint32_t shared_key = 0x73687264u;        // 'shrd'
    static constexpr uint32_t double_click_event_key = 0x64636C65u; // 'dcle'
    static constexpr uint32_t context_event_key = event_codes::context_menu_key;
    static constexpr uint32_t items_key = 0x69746D73u;         // 'itms'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TEXT::class_code, widget_category, "TEXT") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Left-aligned, 2 pixels between lines, in the skin's large text style.
    TEXT();

    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    // Wraps for the rectangle and answers the text's height.
    int16_t get_preferred_height() const override;
    void draw(IMAGE_BASE &image) override;

    CLICKABLE_TEXT &get_text() { return text; }
    const HOT_SPOT *get_hot_spot() const { return hot_spot; }

private:
    // Routes the hot spot's event of that key; false when nothing was sent.
    bool send_hot_spot_event(uint32_t key, const EVENT &incoming);

    mutable CLICKABLE_TEXT text;
    mutable const HOT_SPOT *hot_spot = nullptr;
    bool underline_hot_spot = true;
};
