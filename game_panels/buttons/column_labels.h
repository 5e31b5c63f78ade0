// The label cells and column headings of the game's tables: labelled buttons in the skin's
// "column label" look, which every label of the four kinds shares. The three game kinds
// show their text in the text style, centred; which of them a layout names says which
// heading of a row it places.
#pragma once

#include "foundation/class_info.h"
#include "widgets/composite_button.h"

#include <cstdint>

class COLUMN_LABEL : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x636C626Cu; // 'clbl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(COLUMN_LABEL::class_code, widget_category, "COLUMN_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The labelled button's control style, centred.
    COLUMN_LABEL() = default;

    static STATE_IMAGE_SET &get_column_label_look();
    STATE_IMAGE_SET &get_default_state_images() const override { return get_column_label_look(); }

protected:
    // The game kinds' text: centred, in the text style.
    void use_text_style();
};

class FIRST_COLUMN_LABEL : public COLUMN_LABEL
{
public:
    static constexpr uint32_t class_code = 0x66636C62u; // 'fclb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FIRST_COLUMN_LABEL::class_code, widget_category, "FIRST_COLUMN_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    FIRST_COLUMN_LABEL() { use_text_style(); }
};

class LAST_COLUMN_LABEL : public COLUMN_LABEL
{
public:
    static constexpr uint32_t class_code = 0x6C636C62u; // 'lclb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(LAST_COLUMN_LABEL::class_code, widget_category, "LAST_COLUMN_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    LAST_COLUMN_LABEL() { use_text_style(); }
};

class STANDARD_COLUMN_LABEL : public COLUMN_LABEL
{
public:
    static constexpr uint32_t class_code = 0x73636C62u; // 'sclb'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(STANDARD_COLUMN_LABEL::class_code, widget_category, "STANDARD_COLUMN_LABEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    STANDARD_COLUMN_LABEL() { use_text_style(); }
};
