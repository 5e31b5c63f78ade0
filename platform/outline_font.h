// One outline font: a TrueType font file held wholly in memory with the outline scaler
// built over it, the style and sizes last set and a cache of every glyph rendered so far.
// Texts are 8-bit Windows-1252, measured and drawn anti-aliased at 96 dots per inch: a size
// of s points is s x 96 / 72 pixels per em. A font whose file failed to load, or whose
// scaler failed, measures 0 and draws nothing.
#pragma once

#include "platform/colour.h"
#include "platform/font_cell_callback.h"

#include <cstdint>
#include <memory>

class FILE_NAME;
class FOLDER;
class IMAGE_BASE;
class RAW_STRING;
struct OUTLINE_FONT_RECORD;

// The style byte. Only the bits up to the blur enter a glyph's key; the others change only
// how cached glyphs are painted.
namespace font_styles {
// Outlines thickened by 1.25; the heavier 1.5 is ignored when both are set.
constexpr uint8_t bold = 0x01;
constexpr uint8_t heavier_bold = 0x02;
// Slanted by 15 degrees; the 30 degrees are ignored when both are set.
constexpr uint8_t oblique = 0x04;
constexpr uint8_t steep_oblique = 0x08;
constexpr uint8_t blurred = 0x10;
constexpr uint8_t emboss = 0x20;
// Ignored with emboss.
constexpr uint8_t half_transparent = 0x40;
// A soft dark shadow two pixels right of and below the text.
constexpr uint8_t shadow = 0x80;
} // namespace font_styles

// One rendered glyph.
struct GLYPH_IMAGE
{
    // The coverage map's left edge from the pen and its top edge above the baseline, 26.6,
    // whole pixels.
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t row_bytes;
    int32_t height;
    // Coverage 0-126, top row first; none when the map has no pixel.
    std::unique_ptr<uint8_t[]> pixels;
    // 16.16, whole pixels.
    int32_t advance;
    // Style bits up to the blur, vertical size, horizontal size and character byte, from
    // the top byte down.
    uint32_t key;
};

class OUTLINE_FONT
{
public:
    // Not loaded.
    OUTLINE_FONT();
    OUTLINE_FONT(const OUTLINE_FONT &) = delete;
    OUTLINE_FONT &operator=(const OUTLINE_FONT &) = delete;
    virtual ~OUTLINE_FONT();

    // The named font file of the folder, as ".ttf" or else ".t2k"; false leaves the font
    // not loaded. A loaded font has style 0 at 10 by 10 points.
    virtual bool load(const FOLDER &folder, const FILE_NAME &name);
    // Frees the glyphs, the scaler objects and the font data.
    virtual void unload();
    virtual bool is_loaded() const;

    // Must precede measuring and drawing: the style bits and the horizontal and vertical
    // sizes in points.
    virtual void set_style(uint8_t style, uint8_t horizontal_size, uint8_t vertical_size);
    // Pixels, rounded: the ascender, and the ascender less the descender.
    virtual int16_t ascent() const;
    virtual int16_t line_height() const;
    // With whole_advances 0 the last character counts by the right edge of its ink,
    // otherwise by its advance. Control bytes count their glyphs.
    virtual int16_t text_width(const RAW_STRING &text, uint8_t whole_advances) const;
    // x is where the pen starts, y the top of the line; the text stops at a 0 byte and
    // bytes below 32 draw nothing. Without a callback the text stops past the clip
    // rectangle's right edge (and the answer is true); a callback is given every glyph's
    // cell, and a final one after the text, whose answer is the result.
    virtual bool draw_text(IMAGE_BASE *image, int16_t x, int16_t y, COLOUR colour, const RAW_STRING &text,
                           FONT_CELL_CALLBACK callback);

    // The glyph of a character byte under the current style and sizes, rendered on its
    // first request; none when not loaded.
    const GLYPH_IMAGE *get_glyph(uint8_t character) const;
    // How many glyphs are cached.
    int32_t get_glyph_count() const;

    // The character a text byte stands for: Windows-1252's at 0x80-0x9F where the code
    // page has one, the code point of equal value otherwise.
    static uint32_t character_of(uint8_t byte);

private:
    OUTLINE_FONT_RECORD *record;
};
