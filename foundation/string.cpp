/*
 * Assigns texts and draws one line of text in a box. The record-based draw unpacks its font record
 * and hands over to draw_with_font, which measures the text, shrinks it if allowed, works out its
 * place, reports that place and then draws one or more passes. The passes go through one
 * OUTLINE_FONT, whose style and sizes are set again before each pass.
 */
#include "foundation/string.h"

#include "foundation/text_align_flags.h"
#include "foundation/text_fonts.h"
#include "platform/outline_font.h"
#include "widgets/font_spec.h"

namespace {

constexpr uint8_t shadow_bit = 0x80;
// "can_scale" never shrinks a text below this size.
constexpr uint8_t smallest_scaled_size = 10;

} // namespace

STRING::STRING(const RAW_STRING &other) : RAW_STRING(other) {}

STRING &STRING::operator=(const STRING &other)
{
    assign(other);
    return *this;
}

STRING &STRING::operator=(const RAW_STRING &other)
{
    assign(other);
    return *this;
}

STRING &STRING::operator=(const char *text)
{
    assign_text(text);
    return *this;
}

void STRING::draw(IMAGE_BASE *image, const RECTANGLE &box, const TEXT_ALIGN_FLAGS &alignment,
                  const FONT_SPEC &font, FONT_CELL_CALLBACK callback, int16_t *out_x, int16_t *out_y) const
{
    draw_with_font(image, box, alignment, font.font, font.style, font.horizontal_size, font.vertical_size,
                   font.colour, callback, out_x, out_y, font.has_outline() ? &font.outline_colour : nullptr);
}

void STRING::draw_with_font(IMAGE_BASE *image, const RECTANGLE &box, const TEXT_ALIGN_FLAGS &alignment,
                            int32_t font, uint8_t style, uint8_t horizontal_size, uint8_t vertical_size,
                            const COLOUR &colour, FONT_CELL_CALLBACK callback, int16_t *out_x, int16_t *out_y,
                            const COLOUR *outline_colour) const
{
    // An empty text goes on when a callback is given; without one, the out parameters stay
    // untouched.
    if (is_empty() && !callback)
        return;
    const uint32_t flags = alignment.get_value();
    OUTLINE_FONT *outline = get_styled_font(font, style, horizontal_size, vertical_size);
    int32_t width = outline ? outline->text_width(*this, 0) : 0;
    if ((flags & TEXT_ALIGN_FLAGS::can_scale) && horizontal_size > smallest_scaled_size) {
        // Only the horizontal size shrinks. At size 12 the loop tries 11 and then 10, and stops
        // there even if the text is still too wide. A missing font measures 0 and ends the loop.
        while (width > box.width && horizontal_size > smallest_scaled_size) {
            --horizontal_size;
            outline = get_styled_font(font, style, horizontal_size, vertical_size);
            width = outline ? outline->text_width(*this, 0) : 0;
        }
    }

    // With left 100, box width 200 and text width 50, x is 100 for left, 249 for right and 175 for
    // centred. Left wins when both flags are set.
    int32_t x = 0;
    if (flags & TEXT_ALIGN_FLAGS::left)
        x = box.left;
    else if (flags & TEXT_ALIGN_FLAGS::right)
        x = int32_t(box.left) + box.width - width - 1;
    else
        x = int32_t(box.left) + box.width / 2 - width / 2;
    // Worked out after the shrinking, so that it uses the font as finally styled.
    const int32_t y = int32_t(box.top) + get_vertical_offset(box.height, flags, outline);
    if (out_x)
        *out_x = static_cast<int16_t>(x);
    if (out_y)
        *out_y = static_cast<int16_t>(y);
    // The place has been reported by now, even when there is no font to draw with.
    if (!outline)
        return;

    // Captures by reference, so each pass uses the shrunken horizontal size.
    const auto draw_at = [&](int32_t at_x, int32_t at_y, uint8_t at_style, const COLOUR &in) {
        outline->set_style(at_style, horizontal_size, vertical_size);
        outline->draw_text(image, static_cast<int16_t>(at_x), static_cast<int16_t>(at_y), in, *this,
                           callback);
    };
    const uint8_t plain = style & uint8_t(~shadow_bit);
    if (outline_colour) {
        // The offset (1, 1) is not in the table: the shadow pass below covers that corner.
        static const int8_t around[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                            {0, 0},   {0, 1},  {1, -1}, {1, 0}};
        for (const auto &offset : around)
            draw_at(x + offset[0], y + offset[1], plain, *outline_colour);
        draw_at(x + 1, y + 1, plain | shadow_bit, *outline_colour);
        draw_at(x, y, plain, colour);
    } else {
        draw_at(x, y, style, colour);
    }
}
