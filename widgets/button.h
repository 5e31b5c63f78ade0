// The self-drawn push button: a container that carries its whole look in one record (a
// box, a picture, a one-character icon and a line of text inside margins) and acts on
// release. The toggle button shows whether it is selected by its frame.
#pragma once

#include "foundation/class_info.h"
#include "foundation/event_codes.h"
#include "foundation/string.h"
#include "foundation/text_align_flags.h"
#include "platform/colour.h"
#include "widgets/box_style.h"
#include "widgets/container.h"
#include "widgets/flags.h"
#include "widgets/font_spec.h"

#include <cstdint>
#include <memory>

class EVENT;
class PICTURE_RESOURCE_IMP;

// What a button shows and how it reacts.
class BUTTON_TYPE_FLAGS : public FLAGS
{
public:
    enum : uint32_t
    {
        text = 0x1,
        icon = 0x2,
        image = 0x8,
        // The picture with its key colour left out.
        transimage = 0x10,
        hint = 0x20,
        activate_on_press = 0x40,
        dragable = 0x80,
        // Neither a mouse target nor selectable.
        inert = 0x100,
        no_indenting = 0x200,
        highlight_on_hover = 0x400,
        right_activated = 0x800,
        both_activated = 0x1000,
        // Not selectable.
        no_focus = 0x2000,
        alternate_colours = 0x4000,
        alternate_text = 0x8000,
        // The text left-aligned from the scroll offset.
        scroll_text = 0x10000,
        loop_scroll = 0x20000,
        no_hot_spots = 0x40000,
    };

    BUTTON_TYPE_FLAGS() = default;
    explicit BUTTON_TYPE_FLAGS(uint32_t value) : FLAGS(value) {}

    int32_t get_names(const FLAG_NAME *&table) const override;
};

// The base of the records screens hand to widgets whole.
class BASIC_INFO
{
public:
    BASIC_INFO() = default;
    BASIC_INFO(const BASIC_INFO &) = delete;
    BASIC_INFO &operator=(const BASIC_INFO &) = delete;
    virtual ~BASIC_INFO() = default;
};

// A button's look and action. The second colours and text and the origin are carried
// along for whoever filled the record; the button draws nothing with them.
class BUTTON_INFO : public BASIC_INFO
{
public:
    // The font in the skin's control style, its outline in no colour.
    BUTTON_INFO();
    // Gives back the picture; the click event goes with the record.
    ~BUTTON_INFO() override;

    // A counted reference: the record takes one on the picture, giving back the one it
    // held.
    void set_picture(PICTURE_RESOURCE_IMP *new_picture);
    PICTURE_RESOURCE_IMP *get_picture() const { return picture; }

    int32_t origin_x = 0;
    int32_t origin_y = 0;
    BUTTON_TYPE_FLAGS type{BUTTON_TYPE_FLAGS::text};
    BOX_STYLE_FLAGS box_style;
    COLOUR background_colour = colour_black;
    COLOUR second_background_colour = colour_black;
    TEXT_ALIGN_FLAGS text_alignment{TEXT_ALIGN_FLAGS::left};
    FONT_SPEC font;
    COLOUR second_text_colour = colour_black;
    STRING text;
    STRING second_text;
    TEXT_ALIGN_FLAGS icon_alignment;
    uint8_t icon_style = 0;
    // Both sizes of the icon's font.
    uint8_t icon_size = 0;
    COLOUR icon_colour = colour_black;
    COLOUR second_icon_colour = colour_black;
    int32_t icon_font = 1;
    uint8_t icon_character = 0;
    COLOUR key_colour = colour_black;
    int16_t left_margin = 3;
    int16_t top_margin = 3;
    int16_t right_margin = 3;
    int16_t bottom_margin = 3;
    STRING hint;
    // The scroll offset of "scroll_text" goes no further than this record's width.
    const RECTANGLE *scroll_record = nullptr;
    uint32_t action = 0;
    int32_t info_1 = 0;
    int32_t info_2 = 0;
    uint8_t action_bytes[2] = {0, 0};
    // A ready click event, taken over by the button it is given to.
    std::unique_ptr<EVENT> click_event;
    // The overrides of the font, each used unless it holds its "none".
    static constexpr uint8_t no_style = 255;
    static constexpr uint32_t no_colour_override = 291;
    uint8_t style_override = no_style;
    uint8_t size_override = 0;
    uint8_t both_sizes_override = 0;
    COLOUR colour_override{no_colour_override};
    int32_t font_override = -1;

private:
    PICTURE_RESOURCE_IMP *picture = nullptr;
};

class BUTTON : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x6275746Eu;             // 'butn'
    static constexpr uint32_t action_key = event_codes::action;
    static constexpr uint32_t background_key = 0x62636F6Cu;         // 'bcol'
    static constexpr uint32_t box_style_key = 0x62737479u;          // 'bsty'
    static constexpr uint32_t double_click_event_key = 0x64636C65u; // 'dcle'
    static constexpr uint32_t info_key = 0x696E666Fu;               // 'info'
    static constexpr uint32_t type_key = 0x74797065u;               // 'type'
    static constexpr uint32_t info_1_key = 0x696E6631u;             // 'inf1'
    static constexpr uint32_t info_2_key = 0x696E6632u;             // 'inf2'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BUTTON::class_code, widget_category, "BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // A mouse target, selectable, with no click event yet.
    BUTTON();
    ~BUTTON() override;

    // Pressing and the pointer over it change its state; a click, a double click or
    // Return sends the event it holds for that, and without one is not handled.
    bool handle_event(uint32_t type, EVENT &event) override;
    // The action code, info 1, info 2 and the two action bytes in the fourth word.
    void get_extra_info(WIDGET_EXTRA_INFO &info) const override;
    // The caption's width or one line's height in the font, with the margins.
    int16_t get_preferred_width() const override;
    int16_t get_preferred_height() const override;
    // The box over the rectangle, indented while a click is held over it; then inside
    // the margins the picture centred, the icon and the caption.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The look copied from the record with the font's overrides applied; the record's
    // click event, or one made of its action code, becomes the button's; the double
    // click event goes.
    void set_info(BUTTON_INFO &info);

    const BUTTON_INFO &get_look() const { return look; }
    const EVENT *get_click_event() const { return click_event.get(); }
    const EVENT *get_double_click_event() const { return double_click_event.get(); }
    int16_t get_scroll_offset() const { return scroll_offset; }

protected:
    BUTTON_INFO &edit_look() { return look; }

private:
    // A copy of the held event to the target its 'evtg' names; false without one.
    bool send_held(const EVENT *held);

    BUTTON_INFO look;
    int16_t scroll_offset = 0;
    std::unique_ptr<EVENT> click_event;
    std::unique_ptr<EVENT> double_click_event;
};

class TOGGLE_BUTTON : public BUTTON
{
public:
    static constexpr uint32_t class_code = 0x74676274u;   // 'tgbt'
    static constexpr uint32_t selected_key = 0x736C7464u; // 'sltd'
    // The frames of the two states: thin and transparent, or none.
    static constexpr uint32_t selected_style = BOX_STYLE_FLAGS::thin_border | BOX_STYLE_FLAGS::transparent;
    static constexpr uint32_t unselected_style = BOX_STYLE_FLAGS::no_border | BOX_STYLE_FLAGS::transparent;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TOGGLE_BUTTON::class_code, widget_category, "TOGGLE_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Text in the skin's text colour, left-aligned, on no frame.
    TOGGLE_BUTTON();

    // 'sltd' frames the button in yellow or takes the frame away (the colour stays); it
    // cannot be read back.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
};
