// Bars drawn from the skin's looks. PROGRESS_BAR shows a value between 0 and a maximum as
// the filled share of a bar, with an optional label in front of it; POSSESSION_BAR shares
// its bar between the home side, filling from the left in the home colour, and the away
// side, filling the rest from the right in the away colour, with a mark at the centre.
// Asked to ('iupd'), a bar draws itself at once instead of waiting for the next redraw.
#pragma once

#include "foundation/class_info.h"
#include "foundation/multi_line_string.h"
#include "platform/colour.h"
#include "platform/image.h"
#include "widgets/widget.h"

#include <cstdint>

class STATE_IMAGE_SET;

class PROGRESS_BAR : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x70726F67u;      // 'prog'
    static constexpr uint32_t state_value_key = 0x73746174u; // 'stat'
    static constexpr uint32_t maximum_key = 0x6D617876u;     // 'maxv'
    static constexpr uint32_t label_width_key = 0x696E7365u; // 'inse'
    static constexpr uint32_t gap_key = 0x67617020u;         // 'gap '
    static constexpr uint32_t immediate_key = 0x69757064u;   // 'iupd'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PROGRESS_BAR::class_code, widget_category, "PROGRESS_BAR") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The skin's default control size.
    PROGRESS_BAR();
    ~PROGRESS_BAR() override;

    // 'new ' takes the empty look's height.
    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual STATE_IMAGE_SET &empty_look() const;
    virtual STATE_IMAGE_SET &full_look() const;
    virtual STATE_IMAGE_SET &label_look() const;

    // Below the maximum the value grows by the amount, to the maximum at most.
    void step(int32_t amount);

    int32_t get_value() const { return value; }
    int32_t get_maximum() const { return maximum; }
    MULTI_LINE_STRING &get_label() { return label; }

protected:
    // Draws the saved ground back while the bar repaints itself, or keeps what lies under
    // the bar when it will.
    void draw_background(IMAGE_BASE &image);
    // The label and its look when there is a text; the rest is the bar's area.
    RECTANGLE draw_label(IMAGE_BASE &image);
    // A redraw at once or at the screen's next.
    void refresh();
    // The share of the width the value stands for: 0 without a maximum, never below 0
    // nor beyond the width.
    int32_t share_of(int32_t width) const;

    int32_t value = 0;
    int32_t maximum = 0;
    MULTI_LINE_STRING label;
    int16_t label_width = 0;
    int16_t gap = 0;
    uint8_t immediate = 0;
    uint8_t repainting = 0;
    IMAGE background;
};

class POSSESSION_BAR : public PROGRESS_BAR
{
public:
    static constexpr uint32_t class_code = 0x706F7373u;     // 'poss'
    static constexpr uint32_t home_colour_key = 0x68636F6Cu; // 'hcol'
    static constexpr uint32_t away_colour_key = 0x61636F6Cu; // 'acol'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(POSSESSION_BAR::class_code, widget_category, "POSSESSION_BAR") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    POSSESSION_BAR() = default;
    ~POSSESSION_BAR() override;

    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    STATE_IMAGE_SET &label_look() const override;
    // Shared by every possession bar: the colours set last are those all of them show.
    virtual STATE_IMAGE_SET &home_look() const;
    virtual STATE_IMAGE_SET &away_look() const;
    virtual STATE_IMAGE_SET &well_look() const;
    virtual STATE_IMAGE_SET &centre_look() const;

private:
    void recolour_looks();

    COLOUR home_colour = colour_black;
    COLOUR away_colour = colour_white;
    uint8_t recolour = 0;
};
