/*
 * Turns a font index into a font, letting the current language's override replace it, and measures
 * text with the result. Measures that take a FONT_SPEC pass through get_styled_font, which sets
 * style and sizes on the font object itself, so they hold until that object is styled again. The
 * override sits in one static record keyed by language file name, so the configuration is read
 * when the name changes, not on each request.
 */
#include "foundation/text_fonts.h"

#include "foundation/config_file.h"
#include "foundation/file_name.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"
#include "foundation/text_align_flags.h"
#include "platform/font_table.h"
#include "platform/outline_font.h"
#include "widgets/font_spec.h"

namespace {

struct LANGUAGE_FONT
{
    // The language file the font was looked up for.
    RAW_STRING language;
    int32_t index = -1;
};

LANGUAGE_FONT &get_language_font()
{
    static LANGUAGE_FONT font;
    return font;
}

} // namespace

OUTLINE_FONT *get_font(int32_t index)
{
    LANGUAGE_FONT &language_font = get_language_font();
    const RAW_STRING language = get_language_file_name();
    // A language without an entry is remembered too, as -1, so its failed lookup is not repeated
    // on each call.
    if (language.differs(language_font.language)) {
        language_font.language = language;
        language_font.index = -1;
        int32_t stored = -1;
        if (!language.is_empty() && CONFIG_FILE(FILE_NAME("language_fonts")).get_number(language, stored))
            language_font.index = stored;
    }
    if (language_font.index != -1)
        index = language_font.index;
    return FONT_TABLE::get_font(index);
}

OUTLINE_FONT *get_styled_font(int32_t index, uint8_t style, uint8_t horizontal_size, uint8_t vertical_size)
{
    OUTLINE_FONT *font = get_font(index);
    if (font)
        font->set_style(style, horizontal_size, vertical_size);
    return font;
}

OUTLINE_FONT *get_styled_font(const FONT_SPEC &font)
{
    return get_styled_font(font.font, font.style, font.horizontal_size, font.vertical_size);
}

int32_t get_text_width(const RAW_STRING &text, const FONT_SPEC &font, bool advance)
{
    OUTLINE_FONT *outline = get_styled_font(font);
    return outline ? outline->text_width(text, advance ? 1 : 0) : 0;
}

bool shorten_to_width(const RAW_STRING &text, const FONT_SPEC &font, int32_t width, RAW_STRING &out)
{
    out = text;
    OUTLINE_FONT *outline = get_styled_font(font);
    if (!outline || outline->text_width(text, 0) <= width)
        return false;
    // Windows-1252's ellipsis.
    const RAW_STRING ellipsis("\x85");
    // get_prefix takes the index of the last character, not a count: 3 characters are
    // get_prefix(2), and 0 needs its own case.
    const auto prefix = [&text](int32_t count) { return count > 0 ? text.get_prefix(count - 1) : RAW_STRING(); };
    // Binary search for the longest prefix that fits with the ellipsis: widths grow with
    // the prefix's length.
    int32_t low = 0;
    int32_t high = text.get_length();
    while (low < high) {
        // Rounded up so that low = middle always advances: low 4 and high 5 try 5, while rounding
        // down would try 4 forever.
        const int32_t middle = low + (high - low + 1) / 2;
        RAW_STRING tried = prefix(middle);
        tried.append(ellipsis);
        if (outline->text_width(tried, 0) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    out = prefix(low);
    out.trim_right();
    out.append(ellipsis);
    return true;
}

int32_t get_line_height(const FONT_SPEC &font)
{
    OUTLINE_FONT *outline = get_styled_font(font);
    return outline ? outline->line_height() : 0;
}

int32_t get_ascent(const FONT_SPEC &font)
{
    OUTLINE_FONT *outline = get_styled_font(font);
    return outline ? outline->ascent() : 0;
}

int32_t get_vertical_offset(int32_t box_height, const TEXT_ALIGN_FLAGS &alignment, const FONT_SPEC &font)
{
    return get_vertical_offset(box_height, alignment.get_value(), get_styled_font(font));
}

int32_t get_vertical_offset(int32_t box_height, uint32_t alignment, OUTLINE_FONT *font)
{
    if (alignment & TEXT_ALIGN_FLAGS::top)
        return 0;
    if (alignment & TEXT_ALIGN_FLAGS::bottom)
        return box_height - (font ? font->line_height() : 0);
    // Each half is truncated separately: height 20 and ascent 9 give 10 - 4 = 6.
    return box_height / 2 - (font ? font->ascent() : 0) / 2;
}

void reset_language_font()
{
    LANGUAGE_FONT &language_font = get_language_font();
    // An empty name differs from any real language name, which forces the lookup; the index is
    // reset as well because an empty language name would match and keep it.
    language_font.language.clear();
    language_font.index = -1;
}
