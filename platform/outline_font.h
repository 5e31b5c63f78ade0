// One outline font: a font file held in memory, measured and drawn at the style and sizes
// last set. Until the font files and their scaler arrive no file is ever loaded: every
// measure is 0 and nothing is drawn, which is what a font whose file failed to load does.
#pragma once

#include "platform/colour.h"
#include "platform/font_cell_callback.h"

#include <cstdint>

class FILE_NAME;
class FOLDER;
class IMAGE_BASE;
class RAW_STRING;

class OUTLINE_FONT
{
public:
    OUTLINE_FONT() = default;
    OUTLINE_FONT(const OUTLINE_FONT &) = delete;
    OUTLINE_FONT &operator=(const OUTLINE_FONT &) = delete;
    virtual ~OUTLINE_FONT() = default;

    // The named font file of the folder; false leaves the font not loaded.
    virtual bool load(const FOLDER &folder, const FILE_NAME &name);
    virtual void unload() {}
    virtual bool is_loaded() const { return false; }

    // Must precede measuring and drawing: the style bits and the horizontal and vertical
    // sizes in points.
    virtual void set_style(uint8_t style, uint8_t horizontal_size, uint8_t vertical_size) {}
    virtual int16_t ascent() const { return 0; }
    virtual int16_t line_height() const { return 0; }
    // With whole_advances 0 the last character counts by the right edge of its ink,
    // otherwise by its advance.
    virtual int16_t text_width(const RAW_STRING &text, uint8_t whole_advances) const { return 0; }
    // x is where the pen starts, y the top of the line.
    virtual bool draw_text(IMAGE_BASE *image, int16_t x, int16_t y, COLOUR colour, const RAW_STRING &text,
                           FONT_CELL_CALLBACK callback)
    {
        return false;
    }
};
