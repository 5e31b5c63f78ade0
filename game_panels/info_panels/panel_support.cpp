/*
 * Stateless helpers that carry values between widgets' keyed properties and plain C++ types.
 * Writers wrap a value and set it on a widget, or gather several in a property list for a new
 * table cell. Readers ask the widget for the key and fall back to a caller's value, null or false
 * when it has nothing to give.
 */
#include "game_panels/info_panels/panel_support.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/colour.h"
#include "widgets/box_style.h"
#include "widgets/label.h"
#include "widgets/table.h"
#include "widgets/widget.h"

namespace panel_support {

void set_text(WIDGET *widget, const RAW_STRING &text)
{
    if (widget)
        widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

// Translates first, then relies on the null check of the overload above; the translation runs even
// when the widget is none.
void set_text(WIDGET *widget, const char *untranslated)
{
    RAW_STRING text;
    text.translate(untranslated, 0);
    set_text(widget, text);
}

void show_line(WIDGET *line, bool shown)
{
    if (!line)
        return;
    if (shown)
        line->show();
    else
        line->hide();
}

RAW_STRING join(const std::vector<RAW_STRING> &texts, const char *separator)
{
    RAW_STRING out;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The separator goes in front of each text but the first, so none trails: A, B and C with
        // "/" give A/B/C, and a single text stays bare.
        if (i > 0)
            out.append_text(separator);
        out.append(texts[i]);
    }
    return out;
}

uint32_t read_colour(const WIDGET &widget, uint32_t key, uint32_t fallback, bool *present)
{
    TYPED_VALUE value;
    // A widget can answer the key and still hold nothing, so both tests must pass before the
    // colour is read.
    const bool found = widget.get_property(key, value) && value.get_type() != TYPED_VALUE::type_nothing;
    // Lets the caller tell a stored colour that equals the fallback from a missing one.
    if (present)
        *present = found;
    return found ? value.get_colour().get_value() : fallback;
}

uint8_t read_byte(const WIDGET &widget, uint32_t key, uint8_t fallback)
{
    TYPED_VALUE value;
    if (!widget.get_property(key, value) || value.get_type() == TYPED_VALUE::type_nothing)
        return fallback;
    return value.get_unsigned_char();
}

void *read_pointer(const WIDGET &widget, uint32_t key, bool *present)
{
    TYPED_VALUE value;
    const bool found = widget.get_property(key, value) && value.get_type() != TYPED_VALUE::type_nothing;
    // Present set to true with a null result means the property was there and held a null pointer;
    // without the flag the two cases look alike.
    if (present)
        *present = found;
    return found ? value.get_pointer() : nullptr;
}

int32_t read_long(const WIDGET &widget, uint32_t key, int32_t fallback)
{
    TYPED_VALUE value;
    if (!widget.get_property(key, value) || value.get_type() == TYPED_VALUE::type_nothing)
        return fallback;
    return value.get_long();
}

bool read_bool(const WIDGET &widget, uint32_t key)
{
    TYPED_VALUE value;
    // An unanswered key reads as false, and the short circuit keeps get_bool away from a value
    // that was not supplied.
    return widget.get_property(key, value) && value.get_bool();
}

void label_properties(PROPERTY_LIST &list, const RAW_STRING &text, int32_t alignment, uint32_t colour)
{
    list.set_value(style_key, TYPED_VALUE::construct_long(text_style));
    list.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    list.set_value(alignment_key, TYPED_VALUE::construct_long(alignment));
    list.set_value(colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
}

void add_attribute_row(TABLE &table, const RAW_STRING &name, int8_t value, uint32_t colour)
{
    // Taken once, before either cell exists, so that the name and the value share a row even if
    // the first cell changes the count. With 3 data rows both cells go to row 3.
    const int32_t row = table.count_data_rows();
    RAW_STRING text;
    // 15 shows as 15, while 0 and -1 both show as the dash.
    if (value >= 1)
        text.assign_number(value);
    else
        text.assign_text("-");
    PROPERTY_LIST caption_cell;
    label_properties(caption_cell, name, align_left, white);
    // A narrow table shortens the longer names: the whole name shows as the hint.
    caption_cell.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(name));
    table.create_cell(0, row, LABEL::class_code, caption_cell);
    PROPERTY_LIST value_cell;
    label_properties(value_cell, text, align_centre, colour);
    table.create_cell(1, row, LABEL::class_code, value_cell);
}

void use_attribute_cells(TABLE &table)
{
    table.set_cell_look(BOX_STYLE_FLAGS::no_border, COLOUR(attribute_cell_grey));
}

void use_plain_cells(TABLE &table)
{
    // The call takes a colour in any case; the transparent flag is the one difference from
    // use_attribute_cells.
    table.set_cell_look(BOX_STYLE_FLAGS::no_border | BOX_STYLE_FLAGS::transparent, COLOUR(attribute_cell_grey));
}

} // namespace panel_support
