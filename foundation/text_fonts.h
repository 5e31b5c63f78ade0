// Which font a text is drawn in, and its measures. A language may name one font that
// replaces every other (the configuration file "language_fonts" holds a font index under
// the language file's name), for scripts the other fonts lack.
#pragma once

#include <cstdint>

class FONT_SPEC;
class OUTLINE_FONT;
class RAW_STRING;
class TEXT_ALIGN_FLAGS;

// The font of the index, or of the language's font when it has one; null for an index
// outside the font table, which measures 0 and draws nothing.
OUTLINE_FONT *get_font(int32_t index);
// get_font with the style and sizes set for measuring or drawing.
OUTLINE_FONT *get_styled_font(int32_t index, uint8_t style, uint8_t horizontal_size, uint8_t vertical_size);
OUTLINE_FONT *get_styled_font(const FONT_SPEC &font);

// Pixels. With advance clear the last character counts by its drawn width, with it set
// by its advance.
int32_t get_text_width(const RAW_STRING &text, const FONT_SPEC &font, bool advance);
int32_t get_line_height(const FONT_SPEC &font);
// The text as it fits that width: itself when it fits, otherwise as many of its first
// characters as fit with an ellipsis after them (trailing blanks dropped), the ellipsis
// alone when nothing more fits. True when it was shortened.
bool shorten_to_width(const RAW_STRING &text, const FONT_SPEC &font, int32_t width, RAW_STRING &out);
int32_t get_ascent(const FONT_SPEC &font);
// Where a line of the font stands in a box of that height: 0 for "top", the box height
// less the line height for "bottom", otherwise the box's middle less half the ascent.
int32_t get_vertical_offset(int32_t box_height, const TEXT_ALIGN_FLAGS &alignment, const FONT_SPEC &font);
int32_t get_vertical_offset(int32_t box_height, uint32_t alignment, OUTLINE_FONT *font);

// Forgets the language whose font was looked up, so the next request reads
// "language_fonts" again.
void reset_language_font();
