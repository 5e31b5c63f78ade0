// The game's small buttons and labels: the captain's armband and the instruction marker of
// a team-selection table, the choosable line of a list, a white caption on a black box,
// and a bar of equal steps of which the first few are lit.
#pragma once

#include "foundation/class_info.h"
#include "widgets/button.h"
#include "widgets/composite_button.h"

#include <cstdint>
#include <memory>

class STATE_IMAGE_SET;

// "tactics/captain" in the small text style, 40 wide, and it can be dragged onto another
// row.
class CAPTAIN_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x63616274u; // 'cabt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(CAPTAIN_BUTTON::class_code, widget_category, "CAPTAIN_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    CAPTAIN_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
};

// "tactics/instruction" in the small text style, 25 wide, never dragged.
class INSTRUCTION_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x696E6274u; // 'inbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(INSTRUCTION_BUTTON::class_code, widget_category, "INSTRUCTION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    INSTRUCTION_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
    // A layout cannot make it draggable.
    bool is_draggable() const override { return false; }
};

// A line of a list in the skin's "selection" look, small control text, left and centred
// vertically.
class SELECTION_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x73656C62u; // 'selb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SELECTION_BUTTON::class_code, widget_category, "SELECTION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    SELECTION_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
};

// White centred text on a black box, as high as the skin's controls plus 10.
class STANDALONE_LABEL : public BUTTON
{
public:
    static constexpr uint32_t class_code = 0x7374616Cu; // 'stal'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(STANDALONE_LABEL::class_code, widget_category, "STANDALONE_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STANDALONE_LABEL();
};

// 'maxv' equal steps across the width, the first 'valu' drawn lit (enabled) and the rest
// unlit (disabled), from a look of its own that takes the state-image keys.
class STEPPED_PROGRESSBAR : public BASIC_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x73706762u; // 'spgb'
    static constexpr uint32_t steps_key = 0x6D617876u;  // 'maxv'
    static constexpr uint32_t lit_key = 0x76616C75u;    // 'valu'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(STEPPED_PROGRESSBAR::class_code, widget_category, "STEPPED_PROGRESSBAR") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Ten steps, five lit.
    STEPPED_PROGRESSBAR();
    ~STEPPED_PROGRESSBAR() override;

    // Nothing below one step.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int16_t get_steps() const { return steps; }
    int16_t get_lit() const { return lit; }

private:
    std::unique_ptr<STATE_IMAGE_SET> images;
    int16_t steps = 10;
    int16_t lit = 5;
};
