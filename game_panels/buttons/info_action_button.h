// The push button the info bar makes for each of the current screen's actions. The bar
// marks the only button of a row with 'end.'; the mark does not change the look.
#pragma once

#include "game_panels/action_button.h"

#include <cstdint>

class INFO_ACTION_BUTTON : public ACTION_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x69616274u; // 'iabt'
    static constexpr uint32_t end_key = 0x656E642Eu;    // 'end.'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(INFO_ACTION_BUTTON::class_code, widget_category, "INFO_ACTION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    INFO_ACTION_BUTTON() = default;

    // One set for each value of the mark, both "button/button".
    STATE_IMAGE_SET &get_default_state_images() const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    bool is_end() const { return end; }

private:
    bool end = false;
};
