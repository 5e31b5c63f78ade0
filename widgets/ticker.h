// A one-line news ticker: its text runs right to left through the label area, one pixel a
// period, catching up after slow frames, and enters again from the right edge once it has
// passed. It runs only while it has a text and is initialised, shown and enabled. A click
// or double click sends the events given to it.
#pragma once

#include "foundation/class_info.h"
#include "platform/timers.h"
#include "widgets/composite_button.h"

#include <cstdint>

class TICKER : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x7469636Bu; // 'tick'
    static constexpr uint32_t speed_key = 0x73706564u;  // 'sped'
    static constexpr int32_t default_period = 20;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TICKER::class_code, widget_category, "TICKER") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Green text, left-aligned; one pixel every 20 ms.
    TICKER();

    STATE_IMAGE_SET &get_default_state_images() const override;
    bool handle_event(uint32_t type, EVENT &event) override;
    // The text moved right by the offset, clipped to the label area.
    void draw_label(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // Asking for the font measures the text again at the next idle step.
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int32_t get_offset() const { return offset; }
    int32_t get_text_width() const { return text_width; }
    int32_t get_period() const { return timer.period; }

private:
    void update_idle_registration();
    void idle_step();

    mutable int32_t offset = 0;
    mutable int32_t text_width = 0;
    TICK_TIMER timer;
};
