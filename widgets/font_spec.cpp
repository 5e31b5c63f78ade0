/*
 * Fills and exposes the record that describes how a text looks. Properties set single fields, copy
 * a whole record, or name a skin style, which apply_style_flags resolves into font, style, size
 * and colour. The skin's values are copied, so a later change of skin reaches a record only when
 * the flags are applied again.
 */
#include "widgets/font_spec.h"

#include "foundation/typed_value.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/skin_text_settings.h"

namespace {

constexpr uint32_t key_font = 0x666F6E74u;      // 'font'
constexpr uint32_t key_style = 0x7374796Cu;     // 'styl'
constexpr uint32_t key_size = 0x73697A65u;      // 'size'
constexpr uint32_t key_colour = 0x636F6C72u;    // 'colr'
constexpr uint32_t key_outline = 0x6F636F6Cu;   // 'ocol'
constexpr uint32_t key_style_flags = 0x73706563u; // the style flags
constexpr uint32_t key_font_spec = 0x666E7473u; // 'fnts'

// The order here is the order in which FLAGS writes the names.
const FLAG_NAME names[] = {
    {"title", FONT_SPEC_FLAGS::title},       {"control", FONT_SPEC_FLAGS::control},
    {"text", FONT_SPEC_FLAGS::text},         {"menu", FONT_SPEC_FLAGS::menu},
    {"large", FONT_SPEC_FLAGS::large},       {"small", FONT_SPEC_FLAGS::small},
    {"disabled", FONT_SPEC_FLAGS::disabled}, {"hint", FONT_SPEC_FLAGS::hint},
};

// Sets changed but never clears it, so a caller must start it at false and can gather the result
// of several calls in it.
template <class T> void take(T &field, T value, bool &changed)
{
    if (field != value) {
        field = value;
        changed = true;
    }
}

} // namespace

int32_t FONT_SPEC_FLAGS::get_names(const FLAG_NAME *&table) const
{
    table = names;
    return static_cast<int32_t>(sizeof names / sizeof names[0]);
}

void FONT_SPEC::apply_style_flags(const FONT_SPEC_FLAGS &flags)
{
    const SKIN_TEXT_SETTINGS &skin = get_skin_text_settings();
    const uint32_t bits = flags.get_value();
    // The first named style wins, in this order; hints have a single size.
    const struct
    {
        uint32_t bit;
        SKIN_MANAGER::TEXT_STYLE style;
    } order[] = {
        {FONT_SPEC_FLAGS::title, SKIN_MANAGER::title_style},
        {FONT_SPEC_FLAGS::control, SKIN_MANAGER::control_style},
        {FONT_SPEC_FLAGS::menu, SKIN_MANAGER::menu_style},
        {FONT_SPEC_FLAGS::text, SKIN_MANAGER::text_style},
    };
    // For the bits 0x605 (title, text, small, disabled) title is chosen before text, its small
    // size is taken, and the disabled colour and style then replace the title's.
    const SKIN_TEXT_STYLE *chosen = nullptr;
    for (const auto &o : order)
        if (bits & o.bit) {
            chosen = &skin.styles[o.style];
            break;
        }
    if (chosen) {
        uint8_t size = chosen->normal_size;
        if (bits & FONT_SPEC_FLAGS::small)
            size = chosen->small_size;
        else if (bits & FONT_SPEC_FLAGS::large)
            size = chosen->large_size;
        font = chosen->font;
        style = chosen->style;
        horizontal_size = vertical_size = size;
        colour = chosen->colour;
    } else if (bits & FONT_SPEC_FLAGS::hint) {
        const SKIN_TEXT_STYLE &hint = skin.styles[SKIN_MANAGER::hint_style];
        font = hint.font;
        style = hint.style;
        horizontal_size = vertical_size = hint.normal_size;
        colour = hint.colour;
    }
    // Comes last so that it overrides the chosen style, whose font and size remain. With no style
    // named, it still changes the colour and style of the record as it stands.
    if (bits & FONT_SPEC_FLAGS::disabled) {
        colour = skin.disabled_colour;
        style = skin.disabled_style;
    }
}

bool FONT_SPEC::set_property(uint32_t key, const TYPED_VALUE &value, bool &changed)
{
    switch (key) {
    case key_font:
        take(font, value.get_long(), changed);
        return true;
    case key_style:
        take(style, value.get_unsigned_char(), changed);
        return true;
    case key_size: {
        const uint8_t size = value.get_unsigned_char();
        // Comparing one size is enough as long as the two are set together.
        if (size != horizontal_size)
            changed = true;
        horizontal_size = size;
        vertical_size = size;
        return true;
    }
    case key_colour: {
        COLOUR read;
        read.assign_property(value);
        take(colour, read, changed);
        return true;
    }
    case key_outline: {
        COLOUR read;
        read.assign_property(value);
        take(outline_colour, read, changed);
        return true;
    }
    case key_style_flags: {
        FONT_SPEC_FLAGS flags;
        flags.set_value(value);
        apply_style_flags(flags);
        // Reported as a change without comparing, even if the flags gave the same look or named no
        // style.
        changed = true;
        return true;
    }
    case key_font_spec:
        // The pointer must be to a FONT_SPEC. A null one is accepted as a known key but changes
        // nothing.
        if (const FONT_SPEC *other = static_cast<const FONT_SPEC *>(value.get_pointer())) {
            if (other != this)
                *this = *other;
            changed = true;
        }
        return true;
    default:
        return false;
    }
}

bool FONT_SPEC::get_property(uint32_t key, TYPED_VALUE &value) const
{
    switch (key) {
    case key_font:
        value = TYPED_VALUE::construct_long(font);
        return true;
    case key_style:
        value = TYPED_VALUE::construct_unsigned_char(style);
        return true;
    case key_size:
        value = TYPED_VALUE::construct_unsigned_char(horizontal_size);
        return true;
    case key_colour:
        value = TYPED_VALUE::construct_colour(colour);
        return true;
    case key_outline:
        value = TYPED_VALUE::construct_colour(outline_colour);
        return true;
    case key_font_spec:
        // Points to this live record, not a copy, so it is good only as long as the record exists.
        // The cast is needed because this method is const and the receiver reads the key as a
        // plain pointer.
        value = TYPED_VALUE::construct_pointer(const_cast<FONT_SPEC *>(this));
        return true;
    default:
        return false;
    }
}
