// Labelled buttons that keep a choice: the check box (off, on or mixed; a click turns it on
// or off), the radio button (a click turns it on and the radio buttons beside it in its
// container off) and the option button, which differs from a labelled button only in its
// look and font. Screens read the state back through 'valu', 'slct', 'stat' or 'sltd'.
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"

#include <cstdint>

class CHECK_BOX : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x63626F78u;   // 'cbox'
    static constexpr uint32_t select_key = 0x736C6374u;   // 'slct'
    static constexpr uint32_t selected_key = 0x736C7464u; // 'sltd'

    static constexpr int32_t off = 0;
    static constexpr int32_t on = 1;
    static constexpr int32_t mixed = 2;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(CHECK_BOX::class_code, widget_category, "CHECK_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Off; the label left-aligned in the skin's text style; the skin's control size.
    CHECK_BOX();

    // The look of the state: any state but on and mixed is drawn off.
    STATE_IMAGE_SET &get_default_state_images() const override;
    // The box, the spacing and the label.
    int16_t get_preferred_width() const override;
    // Right of the box and the spacing.
    void get_label_rectangle(RECTANGLE &out) const override;
    bool on_click(EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int32_t get_state() const { return state; }

protected:
    void set_state(int32_t value);
    // The width of the box look's enabled picture and the gap after it.
    int16_t box_space() const;

private:
    int32_t state = off;
    int32_t box_spacing = 4;
};

class RADIO_BUTTON : public CHECK_BOX
{
public:
    static constexpr uint32_t class_code = 0x7264696Fu; // 'rdio'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(RADIO_BUTTON::class_code, widget_category, "RADIO_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STATE_IMAGE_SET &get_default_state_images() const override;
    // Turns itself on in its group unless it is on; the click event goes either way.
    bool on_click(EVENT &event) override;
    // The radio buttons among the parent container's direct children are the group: each
    // other one goes off, this one on. Without a parent container nothing changes.
    void select_in_group();
};

class OPTION_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6F62746Eu; // 'obtn'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(OPTION_BUTTON::class_code, widget_category, "OPTION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The label in the skin's large control style and its text colour.
    OPTION_BUTTON();

    STATE_IMAGE_SET &get_default_state_images() const override;
};
