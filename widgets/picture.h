// A skin picture shown in a widget: whatever form the skin gives the name (one picture, a
// bar, a frame or a described box), optionally recoloured and kept prerendered. The
// picture is loaded only when the widget sizes itself, so a layout decides the size first
// and a single picture is then read again at that size.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "platform/colour.h"
#include "widgets/composite_image.h"
#include "widgets/widget.h"

#include <cstdint>

class PICTURE : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x70696374u;         // 'pict'
    static constexpr uint32_t file_key = 0x66696C65u;           // 'file'
    static constexpr uint32_t cached_key = 0x63616368u;         // 'cach'
    static constexpr uint32_t colour_key = 0x636F6C72u;         // 'colr'
    static constexpr uint32_t threshold_key = 0x72746872u;      // 'rthr'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PICTURE::class_code, widget_category, "PICTURE") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    PICTURE() = default;

    // 'init' loads an auto-sized widget's picture; 'layo' loads it and fits it.
    bool handle_event(uint32_t type, EVENT &event) override;
    // The widest and the tallest piece.
    int16_t get_preferred_width() const override;
    int16_t get_preferred_height() const override;
    // Recolours first when a recolour is due and the threshold is above 0.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const RAW_STRING &get_name() const { return name; }
    const COMPOSITE_IMAGE &get_image() const { return image; }
    uint8_t get_threshold() const { return threshold; }

private:
    bool is_auto_sized() const;
    void load_if_empty();
    void fit();
    // The picture is read again at the next layout.
    void drop_image();

    RAW_STRING name;
    COMPOSITE_IMAGE image;
    uint8_t scaled = 1;
    COLOUR recolour_colour{0xFF606F30u};
    uint8_t threshold = 0;
    uint8_t recolour_pending = 0;
};
