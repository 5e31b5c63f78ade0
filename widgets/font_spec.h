// The look of a text: a font of the font table, its style and sizes, and its colours.
// Widgets mostly name one of the skin's text styles with a FONT_SPEC_FLAGS word and let
// the skin fill the rest.
#pragma once

#include "platform/colour.h"
#include "widgets/flags.h"

#include <cstdint>

class TYPED_VALUE;

// The toolkit's colour for none: an outline in it is no outline.
inline constexpr COLOUR no_colour{0x00000000u};

class FONT_SPEC_FLAGS : public FLAGS
{
public:
    enum : uint32_t
    {
        title = 0x1,
        control = 0x2,
        text = 0x4,
        menu = 0x8,
        hint = 0x10,
        large = 0x100,
        // Wins over "large".
        small = 0x200,
        disabled = 0x400,
    };

    FONT_SPEC_FLAGS() = default;
    explicit FONT_SPEC_FLAGS(uint32_t value) : FLAGS(value) {}

    // "title", "control", "text", "menu", "large", "small", "disabled", "hint".
    int32_t get_names(const FLAG_NAME *&table) const override;
};

class FONT_SPEC
{
public:
    // Takes the font, style, size and colour of the skin's text style the flags choose
    // (title, control, menu, text, the first set; else hint); "disabled" then takes the
    // skin's disabled colour and style byte. Flags naming no style leave the record.
    void apply_style_flags(const FONT_SPEC_FLAGS &flags);

    // The record's own keys: 'font', 'styl', 'size' (both sizes), 'colr', 'ocol', the style
    // flags key 0x73706563 (a FONT_SPEC_FLAGS value or its names) and 'fnts' (a pointer to a FONT_SPEC whose
    // fields are all copied). True when the key is one of them; changed tells whether the
    // record changed.
    bool set_property(uint32_t key, const TYPED_VALUE &value, bool &changed);
    // 'size' answers the horizontal size, 'fnts' a pointer to this record; the style
    // flags key is not answered.
    bool get_property(uint32_t key, TYPED_VALUE &value) const;

    // An outline in no colour, or in the text's own colour, is none.
    bool has_outline() const { return outline_colour != no_colour && outline_colour != colour; }

    // An index of the font table (0-38).
    int32_t font = 1;
    uint8_t style = 0;
    // Points; the two are set together.
    uint8_t horizontal_size = 10;
    uint8_t vertical_size = 10;
    COLOUR colour = colour_black;
    COLOUR outline_colour = no_colour;
};
