/*
 * Breaks a text into lines for a box and draws them, aligned and, when asked for, shortened. The
 * text is the source and the list of lines is derived from it: draw() and is_cut() first call
 * update_wrapping(), which rebuilds the list when needs_wrapping() asks for it. A new text or a
 * font property that changes resets wrap_width, while edits raise text_changed. The line counts,
 * get_height() and get_char_index() read the list as the last wrap left it, so they are current
 * only after a wrap.
 */
#include "foundation/multi_line_string.h"

#include "foundation/text_fonts.h"
#include "foundation/typed_value.h"
#include "platform/outline_font.h"
#include "screen_framework/embedded_parser.h"
#include "screen_framework/skin_text_settings.h"

#include <algorithm>

namespace {

constexpr uint32_t key_alignment = 0x616C676Eu;          // 'algn'
constexpr uint32_t key_alternative_colour = 0x636C6779u; // 'clgy'
constexpr uint32_t key_multi_line = 0x6D6C7469u;         // 'mlti'
constexpr uint32_t key_text = 0x74657874u;               // 'text'
constexpr uint32_t key_value = 0x76616C75u;              // 'valu'
constexpr uint32_t key_top_line = 0x746F706Cu;           // 'topl'
constexpr uint32_t key_lines = 0x6C6E6573u;              // 'lnes'

// Lines lower than this cannot be on any image.
constexpr int32_t lowest_line_top = 32767;

int32_t clamp_to(int32_t value, int32_t low, int32_t high)
{
    return std::max(low, std::min(value, high));
}

// Keeps the line, or frees it when the list has no room for it.
void append_line(LINE_LIST &lines, STRING *line)
{
    if (lines.add(line) < 0)
        delete line;
}

} // namespace

MULTI_LINE_STRING::MULTI_LINE_STRING() : alignment(TEXT_ALIGN_FLAGS::centre_y | TEXT_ALIGN_FLAGS::left)
{
    font.apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text));
}

MULTI_LINE_STRING::~MULTI_LINE_STRING()
{
    delete lines;
}

void MULTI_LINE_STRING::set_text(const RAW_STRING &new_text)
{
    take_text(new_text);
    text.strip_link_markup();
}

void MULTI_LINE_STRING::take_text(const RAW_STRING &new_text)
{
    // Marks the lines as out of date; begin_lines() stores a box's width here again.
    wrap_width = -1;
    text = new_text;
}

LINE_LIST &MULTI_LINE_STRING::begin_lines(const RECTANGLE &box)
{
    if (!lines)
        lines = new LINE_LIST;
    else
        lines->clear(true, false);
    wrap_width = box.width;
    wrap_height = box.height;
    return *lines;
}

void MULTI_LINE_STRING::add_line(STRING *line)
{
    // The list is used without a null test, so begin_lines() must have run before.
    append_line(*lines, line);
}

void MULTI_LINE_STRING::update_wrapping(const RECTANGLE &box)
{
    if (needs_wrapping(box))
        wrap(box);
    text_changed = 0;
}

// The parser hands over each word with the count of blanks and line breaks before it. A word that
// fits joins the current line; for one that does not, a single break is made up. In a box 100
// wide, with blanks of 4 and a line of 60, a word of 30 after one blank makes 94 and joins. A word
// of 40 makes 104, so the line is measured whole with it, and if that is still over 100 the word
// starts a new line without its blank.
void MULTI_LINE_STRING::wrap(const RECTANGLE &box)
{
    begin_lines(box);

    const int64_t blank_width = get_text_width(RAW_STRING(" "), font, true);
    STRING *line = new STRING;
    int64_t line_width = 0;
    EMBEDDED_PARSER parser;
    parser.reset();
    while (text.next_chunk(parser)) {
        const RAW_STRING &word = parser.get_chunk();
        const int32_t blanks = parser.get_blank_count();
        int32_t breaks = parser.get_line_break_count();
        // Only multi-line wrapping looks at widths; -1 while the word is not measured.
        int64_t word_width = -1;
        if (breaks == 0) {
            if (multi_line)
                word_width = get_text_width(word, font, false);
            // Without multi_line every word fits, so only the text's own breaks start new lines.
            bool fits = !multi_line || box.width >= word_width + blanks * blank_width + line_width;
            if (!fits && !line->is_empty()) {
                // The sum of the parts' widths can run a pixel or two past the line measured
                // whole, so that a text sized to its box wrapped its last word: the line
                // with the word is measured as it is drawn.
                RAW_STRING tried(*line);
                for (int32_t i = 0; i < blanks; ++i)
                    tried.append_char(' ');
                tried.append(word);
                fits = box.width >= get_text_width(tried, font, false);
            }
            if (fits) {
                if (!line->is_empty())
                    for (int32_t i = 0; i < blanks; ++i)
                        line->append_char(' ');
            } else {
                breaks = 1;
            }
        }
        // Each break closes the line, empty or not; the blanks before the word go with it.
        for (int32_t i = 0; i < breaks; ++i) {
            append_line(*lines, line);
            line = new STRING;
        }
        // A line that holds only the word measures what the word did.
        const bool word_alone = line->is_empty();
        line->append(word);
        // The line is measured whole and not summed up, so that small differences do not pile up
        // from word to word. A word alone on its line reuses its own width; after a break in the
        // text that width is still -1 and the line is measured here.
        if (multi_line)
            line_width = word_alone && word_width >= 0 ? word_width : get_text_width(*line, font, false);
    }
    // No break follows the last line, so it is added here; a text without any chunk gives one
    // empty line.
    append_line(*lines, line);
}

void MULTI_LINE_STRING::draw(IMAGE_BASE *image, const RECTANGLE &box, bool keep_style,
                             FONT_CELL_CALLBACK callback)
{
    update_wrapping(box);
    if (!lines || lines->get_count() == 0)
        return;
    // A copy, so the skin's colour and style touch this drawing only; the wrapping was measured
    // with font itself.
    FONT_SPEC look = font;
    const SKIN_TEXT_SETTINGS &skin = get_skin_text_settings();
    if (alternative_colour)
        look.colour = skin.alternative_colour;
    if (!keep_style)
        look.style = skin.text_style;

    const int32_t pitch = get_line_height(look) + line_spacing;
    const uint32_t flags = alignment.get_value();
    int64_t top = get_first_line_top(box, look);

    // get_first_line_top() has already placed the block as a whole. Each line is therefore drawn
    // at the top of its own box, or the vertical alignment would be applied a second time.
    const TEXT_ALIGN_FLAGS line_alignment(
        (flags & ~uint32_t(TEXT_ALIGN_FLAGS::bottom | TEXT_ALIGN_FLAGS::centre_y)) | TEXT_ALIGN_FLAGS::top);
    const int32_t first = std::max<int32_t>(top_line, 0);
    int32_t end = lines->get_count();
    const bool cut = shortens && !scrolled && is_cut(box);
    if (cut)
        end = first + std::max<int32_t>(get_visible_line_count(box), 1);
    // The top is cast to 16 bits for line_box; stopping beyond 32767 keeps lower lines from
    // wrapping round to negative positions.
    for (int32_t i = first; i < end && top <= lowest_line_top; ++i) {
        const RECTANGLE line_box(box.left, static_cast<int16_t>(top), box.width, static_cast<int16_t>(pitch));
        RAW_STRING fitted;
        if (cut && i == end - 1) {
            // The last line that shows runs on with the words of the lines under it as far
            // as they fit, and says that more follows.
            RAW_STRING whole(*lines->get(i));
            for (int32_t rest = i + 1; rest < lines->get_count(); ++rest) {
                whole.append_char(' ');
                whole.append(*lines->get(rest));
            }
            // When line i is empty, the joined text begins with the blank added above, which would
            // indent it.
            whole.trim_left();
            whole.append_char('\x85');
            shorten_to_width(whole, look, box.width, fitted);
            STRING(fitted).draw(image, line_box, line_alignment, look, callback, nullptr, nullptr);
        } else if (shortens && !scrolled && shorten_to_width(*lines->get(i), look, box.width, fitted)) {
            // A word wider than the box stands alone on its line, shortened.
            STRING(fitted).draw(image, line_box, line_alignment, look, callback, nullptr, nullptr);
        } else {
            lines->get(i)->draw(image, line_box, line_alignment, look, callback, nullptr, nullptr);
        }
        top += pitch;
    }
}

bool MULTI_LINE_STRING::is_cut(const RECTANGLE &box)
{
    update_wrapping(box);
    if (!lines || box.height <= 0)
        return false;
    // At least one line counts as showing, even in a box lower than a line, so a text of a single
    // line is never cut.
    return lines->get_count() - std::max<int32_t>(top_line, 0) > std::max<int32_t>(get_visible_line_count(box), 1);
}

// A block lower than the box is moved down by the free height or half of it: with the box's top at
// 10, height 100 and 3 lines of pitch 20, 40 is free, giving 50 for bottom and 10 + 41 / 2 = 30
// for centre, before the vertical offset is added. Bottom wins when both flags are set. A block as
// high as the box or higher starts at the box's top, so its first lines stay in view.
int64_t MULTI_LINE_STRING::get_first_line_top(const RECTANGLE &box, const FONT_SPEC &look) const
{
    const int32_t pitch = get_line_height(look) + line_spacing;
    const int64_t block_height = int64_t(pitch) * (lines ? lines->get_count() : 0);
    const uint32_t flags = alignment.get_value();
    int64_t top = box.top;
    if (block_height < box.height) {
        const int64_t difference = box.height - block_height;
        if (flags & TEXT_ALIGN_FLAGS::bottom)
            top += difference;
        else if (flags & TEXT_ALIGN_FLAGS::centre_y)
            top += (difference + 1) / 2;
    }
    return top + get_vertical_offset(pitch, alignment, look);
}

const STRING *MULTI_LINE_STRING::get_line(int32_t index) const
{
    if (!lines)
        return nullptr;
    STRING *const *slot = lines->get_element_address(index);
    // The line belongs to the list, so the pointer is good only until the next wrap.
    return slot ? *slot : nullptr;
}

// Measures the text as one unwrapped line. Markup kept in the text is stripped from a copy first,
// so that it adds no width.
int32_t MULTI_LINE_STRING::get_width() const
{
    if (!keeps_link_markup())
        return get_text_width(text, font, false);
    STRING shown(text);
    shown.strip_link_markup();
    return get_text_width(shown, font, false);
}

int32_t MULTI_LINE_STRING::get_height() const
{
    const int32_t line_height = get_line_height(font);
    if (!lines)
        return line_height;
    // Spacing lies only between lines, so one is taken off: 3 lines of 12 with spacing 2 give 3 *
    // 14 - 2 = 40. Before the first wrap the answer is one line's height.
    return lines->get_count() * (line_height + line_spacing) - line_spacing;
}

int32_t MULTI_LINE_STRING::get_ascent() const
{
    return ::get_ascent(font);
}

int32_t MULTI_LINE_STRING::get_font_line_height() const
{
    return ::get_line_height(font);
}

int32_t MULTI_LINE_STRING::get_line_count() const
{
    return lines ? lines->get_count() : 0;
}

int32_t MULTI_LINE_STRING::get_visible_line_count(const RECTANGLE &box) const
{
    const int32_t pitch = line_spacing + get_line_height(font);
    // A negative spacing can cancel the line height, and the division below needs a pitch above
    // zero.
    if (pitch <= 0)
        return 0;
    // The last line needs no spacing after it, so one spacing is added to the box: for lines of 12
    // with spacing 2, a height of 40 gives 42 / 14 = 3, where 40 / 14 would give 2.
    return (line_spacing + box.height) / pitch;
}

int32_t MULTI_LINE_STRING::get_char_index(int32_t line, int32_t column) const
{
    int64_t index = 0;
    const int32_t before = clamp_to(line, 0, get_line_count());
    for (int32_t i = 0; i < before; ++i)
        index += lines->get(i)->get_length() + 1;
    index += std::max(column, 0);
    return static_cast<int32_t>(std::min<int64_t>(index, text.get_length()));
}

void MULTI_LINE_STRING::delete_range(int32_t first, int32_t last)
{
    text.erase_range(std::max(first, 0), std::min(last, text.get_length() - 1));
    // Edits raise this flag and leave wrap_width alone; the next update_wrapping() drops it again.
    text_changed = 1;
}

void MULTI_LINE_STRING::insert_char(int32_t position, char c)
{
    // A position equal to the length is accepted, so a character can go in after the last one.
    text.insert(clamp_to(position, 0, text.get_length()), &c, 1);
    text_changed = 1;
}

int32_t MULTI_LINE_STRING::paste_from_clipboard(int32_t position, int32_t maximum_length)
{
    text_changed = 1;
    return text.paste_from_clipboard(clamp_to(position, 0, text.get_length()), maximum_length);
}

void MULTI_LINE_STRING::copy_range_to_clipboard(int32_t first, int32_t last) const
{
    text.copy_to_clipboard(first, last);
}

// The font is offered the key first; the result tells whether the key is dealt with. The flag
// changed is only ever raised here, so a caller sets it to false beforehand and may gather it over
// several calls.
bool MULTI_LINE_STRING::set_property(uint32_t key, const TYPED_VALUE &value, bool &changed)
{
    bool font_changed = false;
    if (font.set_property(key, value, font_changed)) {
        if (font_changed) {
            // Another font means other word widths, so the old line breaks no longer hold.
            // Alignment and colour only matter while drawing and need no new wrap.
            wrap_width = -1;
            changed = true;
        }
        return true;
    }
    switch (key) {
    case key_alignment: {
        TEXT_ALIGN_FLAGS read;
        read.set_value(value);
        if (read.get_value() != alignment.get_value()) {
            alignment = read;
            changed = true;
        }
        return true;
    }
    case key_alternative_colour: {
        const uint8_t read = value.get_unsigned_char();
        if (read != alternative_colour) {
            alternative_colour = read;
            changed = true;
        }
        return true;
    }
    case key_multi_line:
        // Taken for the next wrap, but left to the owner to handle as well.
        multi_line = value.get_unsigned_char();
        return false;
    case key_text:
    case key_value: {
        STRING read(value.get_string());
        if (!keeps_link_markup())
            read.strip_link_markup();
        const int32_t length = read.get_length();
        // One trailing blank is dropped before the comparison, so setting "abc " over "abc"
        // changes nothing. Of two trailing blanks one stays.
        if (length > 0 && read.get_char(length - 1) == ' ')
            read.truncate(length - 1);
        if (read.differs(text)) {
            set_text(read);
            changed = true;
        }
        return true;
    }
    case key_top_line: {
        const int16_t read = value.get_short();
        // Set even when the value is the same: from then on draw() shortens no line and draws on
        // past the box's last visible line.
        scrolled = 1;
        if (read != top_line) {
            top_line = read;
            changed = true;
        }
        return true;
    }
    default:
        return false;
    }
}

bool MULTI_LINE_STRING::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (font.get_property(key, value))
        return true;
    switch (key) {
    case key_alignment:
        value = TYPED_VALUE::construct_unsigned_long(alignment.get_value());
        return true;
    case key_alternative_colour:
        value = TYPED_VALUE::construct_unsigned_char(alternative_colour);
        return true;
    case key_multi_line:
        value = TYPED_VALUE::construct_unsigned_char(multi_line);
        return true;
    case key_text:
    case key_value:
        value = TYPED_VALUE::construct_string(text);
        return true;
    case key_top_line:
        value = TYPED_VALUE::construct_short(top_line);
        return true;
    case key_lines:
        // The count comes from the last wrap, so there is no answer before the first one.
        // set_property() has no case for this key.
        if (!lines)
            return false;
        value = TYPED_VALUE::construct_long(lines->get_count());
        return true;
    default:
        return false;
    }
}
