// A text wrapped into lines for a box: labels, buttons, edit boxes and the screens' texts
// each hold one. The lines are made again whenever the box's size or the text changes,
// and drawn one under the other in the string's font and alignment.
#pragma once

#include "foundation/del_array.h"
#include "foundation/rectangle_base.h"
#include "foundation/string.h"
#include "foundation/text_align_flags.h"
#include "platform/font_cell_callback.h"
#include "widgets/font_spec.h"

#include <cstdint>

class IMAGE_BASE;
class TYPED_VALUE;

class LINE_LIST : public DEL_STEP_ARRAY<STRING *, int32_t, 10>
{
};

class MULTI_LINE_STRING
{
public:
    // Left-aligned and centred vertically, in the skin's "text" style.
    MULTI_LINE_STRING();
    MULTI_LINE_STRING(const MULTI_LINE_STRING &) = delete;
    MULTI_LINE_STRING &operator=(const MULTI_LINE_STRING &) = delete;
    virtual ~MULTI_LINE_STRING();

    // Link markup is kept only as the visible text.
    virtual void set_text(const RAW_STRING &new_text);
    // Draws the lines from the top line on, also those that run below the box. With
    // keep_style false the lines take the skin's text style byte.
    virtual void draw(IMAGE_BASE *image, const RECTANGLE &box, bool keep_style, FONT_CELL_CALLBACK callback);
    // Words go on a line while they fit the box's width; a word wider than the box is
    // never split but stands alone on its line. Blanks between words on a line are kept
    // as they were; a line break in the text always starts a new line. With multi-line
    // off only the line breaks start new lines.
    virtual void wrap(const RECTANGLE &box);

    // Wraps when the text was edited or the box differs in size from the last wrap.
    void update_wrapping(const RECTANGLE &box);
    bool needs_wrapping(const RECTANGLE &box) const
    {
        return text_changed || box.width != wrap_width || box.height != wrap_height;
    }
    void invalidate_wrapping() { wrap_width = -1; }

    void set_alignment(const TEXT_ALIGN_FLAGS &flags) { alignment = flags; }
    void set_line_spacing(int16_t pixels) { line_spacing = pixels; }
    // With it on, a text whose lines run past the box's foot draws the lines that fit, the
    // last of them ending in an ellipsis; a text scrolled by its top line never does.
    void set_shortens_to_box(bool on) { shortens = on ? 1 : 0; }
    // Whether the text wrapped for the box shows fewer lines than it has.
    bool is_cut(const RECTANGLE &box);
    void set_top_line(int16_t line) { top_line = line; }

    const STRING &get_text() const { return text; }
    FONT_SPEC &get_font() { return font; }
    const FONT_SPEC &get_font() const { return font; }
    const TEXT_ALIGN_FLAGS &get_alignment() const { return alignment; }
    int16_t get_line_spacing() const { return line_spacing; }
    int16_t get_top_line() const { return top_line; }
    // The wrapped line; null outside the lines.
    const STRING *get_line(int32_t index) const;

    // The whole text as one line, as it shows.
    int32_t get_width() const;
    // The lines with the spacing between them; one line's height before the first wrap.
    int32_t get_height() const;
    int32_t get_ascent() const;
    // One line of the font, without the spacing.
    int32_t get_font_line_height() const;
    // 0 before the first wrap.
    int32_t get_line_count() const;
    // How many lines fit a box of that height; 0 for a font that measures nothing.
    int32_t get_visible_line_count(const RECTANGLE &box) const;
    // The position in the text of a line's column; lines and columns outside the text
    // come to its nearest end.
    int32_t get_char_index(int32_t line, int32_t column) const;

    // Editing; positions are brought inside the text.
    void delete_range(int32_t first, int32_t last);
    void insert_char(int32_t position, char c);
    // Answers how many characters came in; the text stays shorter than maximum_length.
    int32_t paste_from_clipboard(int32_t position, int32_t maximum_length);
    void copy_range_to_clipboard(int32_t first, int32_t last) const;

    // The font's keys first, then 'algn', 'clgy' (the alternative colour), 'mlti' (stored,
    // but answered as not handled), 'text' and 'valu' (one trailing blank dropped) and
    // 'topl'. True when the key was handled; changed tells whether anything changed.
    bool set_property(uint32_t key, const TYPED_VALUE &value, bool &changed);
    // As set, and 'lnes', the number of lines, once there are lines.
    bool get_property(uint32_t key, TYPED_VALUE &value) const;

protected:
    // A kind that keeps link markup in its text finds the stretches again as it wraps.
    virtual bool keeps_link_markup() const { return false; }
    // The text as given, markup and all; the next drawing wraps again.
    void take_text(const RAW_STRING &new_text);
    // The line list emptied (made on first use) for a wrap of the box, whose size is kept
    // as the last wrap's.
    LINE_LIST &begin_lines(const RECTANGLE &box);
    // Keeps the line, or frees it when the list has no room for it.
    void add_line(STRING *line);
    bool is_multi_line() const { return multi_line != 0; }
    // Where the first line is drawn in the box in that look: the lines placed by
    // "bottom" or "centre_y" when they do not fill it.
    int64_t get_first_line_top(const RECTANGLE &box, const FONT_SPEC &look) const;

private:
    STRING text;
    FONT_SPEC font;
    TEXT_ALIGN_FLAGS alignment;
    LINE_LIST *lines = nullptr;
    int16_t line_spacing = 0;
    // The box of the last wrap; a width of -1 forces the next.
    int16_t wrap_width = -1;
    int16_t wrap_height = 0;
    int16_t top_line = 0;
    uint8_t multi_line = 1;
    uint8_t alternative_colour = 0;
    uint8_t text_changed = 0;
    uint8_t shortens = 0;
    uint8_t scrolled = 0;
};
