/*
 * Turns the bytes of a text into cached glyph coverage maps and blends them onto the locked pixels
 * of a surface. The scaler objects are built as a chain, memory, stream, font and scaler, each
 * made from earlier ones and taken down in reverse. A successful load fills the record and sets a
 * first style; set_style then redoes as much of the chain as the change needs. Measuring and
 * drawing both go through get_glyph, which renders what the cache lacks. A scaler error frees the
 * whole chain, so the code drops its pointers and either unloads the font or, in get_glyph, builds
 * the chain again.
 */
#include "platform/outline_font.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/embolden.h"
#include "platform/font_stream.h"
#include "platform/glyph_scaler.h"
#include "platform/image_base.h"
#include "platform/scaler_memory.h"
#include "platform/sfnt_font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// The four scaler pointers are raw and have no owner but this record: deleting it frees none of
// them, so unload must come first. While loaded is true outside a call, all four are set.
struct OUTLINE_FONT_RECORD
{
    bool loaded = false;
    // Kept for as long as the font is loaded, because get_glyph makes a new stream from it after a
    // scaler error.
    std::unique_ptr<uint8_t[]> font_data;
    uint32_t font_size = 0;
    SCALER_MEMORY *memory = nullptr;
    FONT_STREAM *stream = nullptr;
    SFNT_FONT *font = nullptr;
    GLYPH_SCALER *scaler = nullptr;
    // The style and sizes the scaler was last set to. They form part of a glyph's key and are what
    // set_style compares against to find out how much must be redone.
    uint8_t style = 0;
    uint8_t horizontal_size = 0;
    uint8_t vertical_size = 0;
    // Sorted by key.
    std::vector<std::unique_ptr<GLYPH_IMAGE>> glyphs;
};

namespace {

// A font file is read whole into memory; a larger one is not a font this program uses.
constexpr long largest_font_file = 32L * 1024 * 1024;
// A change in these bits needs a new font object, since the thickening is handed over when the
// font is created.
constexpr uint8_t bold_bits = font_styles::bold | font_styles::heavier_bold;
// A change in these bits needs just a new transformation of the existing scaler.
constexpr uint8_t oblique_bits = font_styles::oblique | font_styles::steep_oblique;
// The five low style bits, which alter the rendered map itself. Emboss, half transparency and
// shadow are left out, so texts differing in those share cached glyphs.
constexpr uint8_t key_bits = 0x1F;
constexpr int32_t grey_level = 5;
// 16.16 factors: 0x14000 / 0x10000 is 1.25 and 0x18000 / 0x10000 is 1.5.
constexpr int32_t strength_bold = 0x14000;
constexpr int32_t strength_heavier_bold = 0x18000;

// What Windows-1252 places at 0x80-0x9F; the five bytes it leaves unassigned stand for
// the control characters of their own value.
const uint16_t code_page_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

uint32_t key_of(uint8_t style, uint8_t horizontal_size, uint8_t vertical_size, uint8_t character)
{
    // Bold with shadow (0x81), 10 wide by 12 high, character 0x41 gives 0x010C0A41: the mask drops
    // the shadow bit, and the four fields fill one byte apiece without overlapping.
    return static_cast<uint32_t>(style & key_bits) << 24 | static_cast<uint32_t>(vertical_size) << 16 |
           static_cast<uint32_t>(horizontal_size) << 8 | character;
}

// 16.16 to whole pixels, to nearest.
int64_t rounded(int64_t value)
{
    // Halves go up, for negative values too: 1.5 gives 2 and -1.5 gives -1.
    return (value + 0x8000) >> 16;
}

// After a scaler failure the handler has freed every scaler object: only the pointers are
// left to forget.
void forget_scaler(OUTLINE_FONT_RECORD &record)
{
    // The font data, style and sizes are left alone, which is what lets get_glyph restore the same
    // state afterwards.
    record.memory = nullptr;
    record.stream = nullptr;
    record.font = nullptr;
    record.scaler = nullptr;
}

// The font and its scaler for the style's bold bits, the character map the Windows
// Unicode one; false when the scaler failed (and freed everything).
bool build_font(OUTLINE_FONT_RECORD &record, uint8_t style)
{
    // Needs a valid memory and stream in the record, which are reused. It sets no size: a call of
    // set_size has to follow before glyphs are rendered.
    int32_t error = 0;
    // The scaler goes before the font it was created from.
    if (record.scaler) {
        GLYPH_SCALER::destroy(record.scaler, error);
        // Cleared before the error is looked at, so that no path can destroy the same scaler
        // twice.
        record.scaler = nullptr;
        if (error)
            return false;
    }
    if (record.font) {
        SFNT_FONT::destroy(record.font, error);
        record.font = nullptr;
        if (error)
            return false;
    }
    SFNT_STYLING styling{};
    // Stays null for a style without bold bits, and the font is then created without styling.
    const SFNT_STYLING *bold = nullptr;
    if (style & font_styles::bold) {
        styling = emboldening(strength_bold);
        bold = &styling;
    } else if (style & font_styles::heavier_bold) {
        styling = emboldening(strength_heavier_bold);
        bold = &styling;
    }
    record.font =
        SFNT_FONT::create(record.memory, SFNT_FONT::font_type_single, 0, record.stream, bold, error);
    if (error)
        return false;
    record.scaler = GLYPH_SCALER::create(record.memory, record.font, error);
    if (error)
        return false;
    // Creating the scaler left the font preferring no map, which would take a font's
    // 8-bit Macintosh map first: the Windows Unicode one is chosen after it.
    record.font->preferred_platform = 3;
    record.font->preferred_encoding = 1;
    return true;
}

bool set_size(OUTLINE_FONT_RECORD &record, uint8_t style, uint8_t horizontal_size, uint8_t vertical_size)
{
    // The slant is tested in the same order as the bold bits in build_font: the lower bit wins
    // when both are set.
    const double angle = (style & font_styles::oblique)         ? M_PI / 12
                         : (style & font_styles::steep_oblique) ? M_PI / 6
                                                                : 0;
    // The sizes go in as 16.16 points, and the second entry leans the glyph in proportion to the
    // horizontal size: at 10 points and 15 degrees it is sin 15° x 10, about 2.59. Upright text
    // has 0 there.
    const SCALER_MATRIX matrix{static_cast<int32_t>(horizontal_size) << 16,
                               static_cast<int32_t>(std::sin(angle) * horizontal_size * 65536), 0,
                               static_cast<int32_t>(vertical_size) << 16};
    int32_t error = 0;
    // With 96 dots per inch both ways, 10 points come out as 13.33 pixels per em.
    GLYPH_SCALER::set_transformation(record.scaler, false, 96, 96, &matrix, true, error);
    return error == 0;
}

// The blurred map, 4 larger each way: each pixel the mean of the 5 by 5 pixels of the
// sharp map ending at it, so that the blur is centred two pixels right of and below the
// sharp glyph drawn at the same place. The first two rows and columns stay 0.
void blur(GLYPH_IMAGE &glyph, const uint8_t *sharp, int32_t width, int32_t height)
{
    // The width passed in is also the distance between rows of the sharp map, so a caller with
    // padded rows must pass the row length. An empty map becomes 4 by 4 pixels of 0 and the sharp
    // pointer is not read.
    glyph.width = width + 4;
    glyph.row_bytes = width + 4;
    glyph.height = height + 4;
    const size_t size = static_cast<size_t>(glyph.row_bytes) * glyph.height;
    // make_unique clears the array, which provides the rows and columns the loops skip.
    glyph.pixels = std::make_unique<uint8_t[]>(size);
    for (int32_t row = 2; row < glyph.height; ++row)
        for (int32_t column = 2; column < glyph.width; ++column) {
            // The window is cut to the sharp map but the divisor stays 25, so edges fade out. For
            // a solid 3 by 3 map of 126, the pixel at row 4, column 4 sums nine values to 1134 and
            // gets 45. The result cannot pass 126, the range paint relies on.
            int32_t sum = 0;
            for (int32_t r = std::max(row - 4, 0); r <= std::min(row, height - 1); ++r)
                for (int32_t c = std::max(column - 4, 0); c <= std::min(column, width - 1); ++c)
                    sum += sharp[r * width + c];
            glyph.pixels[static_cast<size_t>(row) * glyph.row_bytes + column] =
                static_cast<uint8_t>(sum / 25);
        }
}

// The coverage of a wholly covered pixel. The blending formulas weigh new against old by h and
// full - h, so a map value above it would make the unsigned subtraction wrap.
constexpr int32_t full = 126;

uint32_t channel(uint32_t pixel, int32_t shift)
{
    return (pixel >> shift) & 0xFF;
}

// Each of the three colour bytes by the mode's formula, the alpha byte opaque.
template <class FORMULA> uint32_t blended(uint32_t pixel, FORMULA formula)
{
    // The results are shifted into place unmasked, so a formula must stay within 255 or it would
    // spill into the neighbouring colour byte.
    return 0xFF000000u | formula(channel(pixel, 16), 16) << 16 | formula(channel(pixel, 8), 8) << 8 |
           formula(channel(pixel, 0), 0);
}

// The glyph's coverage over the locked pixels: rows and columns of the clipped part, from
// (dx, dy) of the map.
void paint(const GLYPH_IMAGE &glyph, uint8_t style, uint32_t colour, uint32_t *pixels, int32_t stride,
           int32_t dx, int32_t dy, int32_t width, int32_t height)
{
    // Emboss takes precedence: its formulas use what is already on the surface and ignore the text
    // colour.
    const bool emboss = (style & font_styles::emboss) != 0;
    const bool half_transparent = !emboss && (style & font_styles::half_transparent);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t *coverage = glyph.pixels.get() + static_cast<size_t>(dy + row) * glyph.row_bytes + dx;
        uint32_t *line = pixels + static_cast<ptrdiff_t>(row) * stride;
        for (int32_t column = 0; column < width; ++column) {
            const uint32_t h = coverage[column];
            // Uncovered pixels are not written at all, so their alpha byte keeps its value too.
            if (h == 0)
                continue;
            const uint32_t t = full - h;
            uint32_t &pixel = line[column];
            if (emboss) {
                pixel = blended(pixel, [&](uint32_t d, int32_t) {
                    // Lightens to 7/5, capped at 255: a byte of 100 at coverage 63 becomes (140 x
                    // 63 + 100 x 63) / 126 = 120.
                    return (std::min(255u, d * 7 / 5) * h + d * t) / full;
                });
                // The shade falls on the pixel up and to the left, within the part drawn: a
                // glyph cut by the clip rectangle darkens nothing outside it.
                if (row > 0 && column > 0) {
                    // This pixel belongs to the row above and has had its own turn already, so the
                    // shade is laid over its finished value. A byte of 100 at coverage 63 drops to
                    // 80.
                    uint32_t &shaded = line[column - 1 - stride];
                    shaded =
                        blended(shaded, [&](uint32_t e, int32_t) { return (e * 3 / 5 * h + e * t) / full; });
                }
            } else if (half_transparent) {
                // At full coverage the result is the mean of surface and text colour: 0 under 200
                // gives 100. Lower coverage moves it back towards the surface.
                pixel = blended(pixel, [&](uint32_t d, int32_t shift) {
                    return (d * t + (d + channel(colour, shift)) / 2 * h) / full;
                });
            } else if (h == full) {
                // The weight of the surface would be 0 here, so the colour is stored without
                // blending.
                pixel = colour;
            } else {
                // Plain anti-aliasing: a surface byte of 200 under black at coverage 42 becomes
                // 200 x 84 / 126 = 133.
                pixel = blended(pixel, [&](uint32_t d, int32_t shift) {
                    return (d * t + channel(colour, shift) * h) / full;
                });
            }
        }
    }
}

bool within_coordinates(int64_t value)
{
    // The range of int16_t, which the rectangle's corner is cast to; a value outside it would wrap
    // round to a place on the surface.
    return value >= -32768 && value <= 32767;
}

} // namespace

// The record exists for the object's whole life, so the methods test its loaded flag and not the
// pointer.
OUTLINE_FONT::OUTLINE_FONT() : record(new OUTLINE_FONT_RECORD) {}

OUTLINE_FONT::~OUTLINE_FONT()
{
    // Must precede the delete, as the record's raw scaler pointers are not freed by its
    // destruction.
    unload();
    delete record;
}

bool OUTLINE_FONT::load(const FOLDER &folder, const FILE_NAME &name)
{
    // The old font goes first, so a load that fails does not leave the previous one in use.
    unload();
    FILE_STREAM file;
    if (!file.open_without_header(folder, name, FILE_TYPE(".ttf"), 0, FILE_STREAM::read_binary) &&
        !file.open_without_header(folder, name, FILE_TYPE(".t2k"), 0, FILE_STREAM::read_binary))
        return false;
    file.flush_buffer();
    std::FILE *c_file = file.get_file();
    if (std::fseek(c_file, 0, SEEK_END) != 0) {
        file.close();
        return false;
    }
    const long size = std::ftell(c_file);
    // The lower bound catches an empty file as well as the -1 ftell returns on failure. The seek
    // back is needed because measuring left the position at the end.
    if (size <= 0 || size > largest_font_file || std::fseek(c_file, 0, SEEK_SET) != 0) {
        file.close();
        return false;
    }
    // Owned locally until the stream is made, so the early returns free it.
    std::unique_ptr<uint8_t[]> data(new uint8_t[static_cast<size_t>(size)]);
    if (std::fread(data.get(), 1, static_cast<size_t>(size), c_file) != static_cast<size_t>(size)) {
        file.close();
        return false;
    }
    file.close();

    int32_t error = 0;
    record->memory = SCALER_MEMORY::create(error);
    if (error)
        return false;
    record->stream = FONT_STREAM::create(record->memory, data.get(), static_cast<uint32_t>(size), error);
    if (error) {
        forget_scaler(*record);
        return false;
    }
    // Moving the unique_ptr leaves the bytes at the same address, so the pointer given to the
    // stream still holds.
    record->font_data = std::move(data);
    record->font_size = static_cast<uint32_t>(size);
    // Must be set before set_style, which does nothing for a font not loaded. With no scaler yet,
    // that call builds the font and scaler.
    record->loaded = true;
    set_style(0, 10, 10);
    // Not simply true: set_style unloads the font when the scaler fails.
    return record->loaded;
}

void OUTLINE_FONT::unload()
{
    // May be called on a font that is not loaded, and after forget_scaler: null pointers are
    // passed over and just the glyphs, data and settings go.
    record->glyphs.clear();
    int32_t error = 0;
    // Reverse order of creation. An error at one step skips the rest, because the failure has
    // already freed them.
    if (record->scaler)
        GLYPH_SCALER::destroy(record->scaler, error);
    if (record->font && !error)
        SFNT_FONT::destroy(record->font, error);
    if (record->stream && !error)
        FONT_STREAM::destroy(record->stream, error);
    if (record->memory && !error)
        SCALER_MEMORY::destroy(record->memory);
    forget_scaler(*record);
    record->font_data.reset();
    record->font_size = 0;
    record->style = 0;
    record->horizontal_size = 0;
    record->vertical_size = 0;
    record->loaded = false;
}

bool OUTLINE_FONT::is_loaded() const
{
    return record->loaded;
}

void OUTLINE_FONT::set_style(uint8_t style, uint8_t horizontal_size, uint8_t vertical_size)
{
    // Does the least work the change allows: new bold bits rebuild font and scaler, new slant or
    // sizes set a transformation, and the remaining bits are just stored. Cached glyphs stay
    // through all three, as their keys tell the styles apart.
    OUTLINE_FONT_RECORD &font = *record;
    if (!font.loaded)
        return;
    if (!font.scaler || (style & bold_bits) != (font.style & bold_bits)) {
        if (!build_font(font, style)) {
            // The scaler's failure took everything built over the font with it.
            forget_scaler(font);
            unload();
            return;
        }
        // The new scaler has no transformation yet. Clearing the sizes makes the comparison below
        // see a difference, so that sizes equal to the old ones are applied again.
        font.horizontal_size = 0;
        font.vertical_size = 0;
    }
    if ((style & oblique_bits) == (font.style & oblique_bits) && horizontal_size == font.horizontal_size &&
        vertical_size == font.vertical_size) {
        // Going from style 0 to shadow (0x80) at the same sizes ends here, which keeps the style
        // switches inside draw_text cheap.
        font.style = style;
        return;
    }
    if (!set_size(font, style, horizontal_size, vertical_size)) {
        forget_scaler(font);
        unload();
        return;
    }
    // Recorded after the scaler has accepted them, so the glyph keys match what it renders.
    font.style = style;
    font.horizontal_size = horizontal_size;
    font.vertical_size = vertical_size;
}

int16_t OUTLINE_FONT::ascent() const
{
    if (!record->loaded)
        return 0;
    return static_cast<int16_t>(rounded(record->scaler->ascender));
}

int16_t OUTLINE_FONT::line_height() const
{
    if (!record->loaded)
        return 0;
    // Rounded once, after the subtraction: 9.4 less -2.4 is 11.8 and gives 12, where rounding the
    // two parts first would give 11.
    return static_cast<int16_t>(rounded(int64_t{record->scaler->ascender} - record->scaler->descender));
}

int16_t OUTLINE_FONT::text_width(const RAW_STRING &text, uint8_t whole_advances) const
{
    if (!record->loaded)
        return 0;
    const int32_t length = text.get_length();
    int64_t width = 0;
    for (int32_t at = 0; at < length; ++at) {
        const GLYPH_IMAGE *glyph = get_glyph(text.get_char(at));
        // No glyph means the scaler could not be rebuilt and the font is now unloaded, so the part
        // already summed is dropped.
        if (!glyph)
            return 0;
        // The ink edge is the left offset plus the map width, with 26.6 brought to 16.16 by 1024:
        // a map 8 wide starting 1 pixel (64) from the pen adds 9 pixels. A blurred map counts with
        // its 4 extra columns.
        if (at == length - 1 && whole_advances == 0)
            width += int64_t{glyph->width} * 65536 + int64_t{glyph->left} * 1024 - 1;
        else
            width += glyph->advance;
    }
    return static_cast<int16_t>(rounded(width));
}

bool OUTLINE_FONT::draw_text(IMAGE_BASE *image, int16_t x, int16_t y, COLOUR colour, const RAW_STRING &text,
                             FONT_CELL_CALLBACK callback)
{
    OUTLINE_FONT_RECORD &font = *record;
    if (!font.loaded || !image)
        return false;
    if (font.style & font_styles::shadow) {
        // First the text blurred at half strength in black, the shadow itself off.
        const uint8_t style = font.style;
        // The mask 0x2F clears the shadow bit, so the nested call cannot recurse again: 0x81
        // becomes 0x51. Bold and slant bits stay as they were, so no font is rebuilt.
        set_style(static_cast<uint8_t>((style & 0x2F) | font_styles::blurred | font_styles::half_transparent),
                  font.horizontal_size, font.vertical_size);
        // Passes no callback, so the caller's callback sees the cells once, from the main pass.
        draw_text(image, x, y, COLOUR(0), text, nullptr);
        set_style(style, font.horizontal_size, font.vertical_size);
        // The nested pass may have lost the scaler and unloaded the font; the lines below read
        // through the scaler pointer.
        if (!font.loaded)
            return false;
    }
    // Copied out before the loop, since get_glyph may replace the scaler object while the text is
    // being drawn.
    const int64_t ascender = font.scaler->ascender;
    const int64_t descender = font.scaler->descender;
    const int64_t line_top = int64_t{y} * 65536;
    const int64_t baseline = line_top + ascender + descender;
    const int64_t clip_right = image->get_clip_rectangle().get_right();
    // The two edges may come in either order, hence the min and max below. Both edge rows count: 8
    // and 20 give top 8 and height 13.
    const int64_t cell_a = rounded(line_top + ascender);
    const int64_t cell_b = rounded(line_top + descender);
    const int16_t cell_top = static_cast<int16_t>(std::min(cell_a, cell_b));
    const int16_t cell_height = static_cast<int16_t>(std::max(cell_a, cell_b) - std::min(cell_a, cell_b) + 1);
    const int32_t length = text.get_length();
    // The pen stays in 16.16 and is rounded where a pixel is needed, so rounding errors do not add
    // up along the text.
    int64_t pen = int64_t{x} * 65536;
    const GLYPH_IMAGE *glyph = nullptr;
    int32_t previous = -1;
    for (int32_t at = 0; at < length; ++at) {
        // A callback has to hear of the cells beyond the clip rectangle too, so the early stop is
        // for plain drawing.
        if (!callback && rounded(pen) > clip_right)
            break;
        const uint8_t byte = text.get_char(at);
        if (byte == 0)
            break;
        // Control bytes leave the pen where it is, unlike in text_width, and clearing the glyph
        // forces a lookup for the next character.
        if (byte < 32) {
            previous = byte;
            glyph = nullptr;
            continue;
        }
        // A run of the same byte skips the search. The kept pointer survives insertions into the
        // cache, because the vector holds pointers to the glyphs and moves just those.
        if (byte != previous || !glyph) {
            glyph = get_glyph(byte);
            previous = byte;
            // A scaler that could not be built again has unloaded the font.
            if (!glyph)
                return false;
        }
        bool covered = false;
        // A true answer means the glyph is not painted. The cell includes both ends: pen 10 with
        // advance 7 gives x 10 and width 8, sharing its last column with the next cell.
        if (callback) {
            const int64_t from = rounded(pen);
            const int64_t to = rounded(pen + glyph->advance);
            covered =
                callback(static_cast<int16_t>(std::min(from, to)), cell_top,
                         static_cast<int16_t>(std::max(from, to) - std::min(from, to) + 1), cell_height);
        }
        // 26.6 becomes 16.16 by 1024: an offset of 128 is 2 pixels. The top is subtracted because
        // it counts upwards while rows count downwards.
        const int64_t left = rounded(pen + int64_t{glyph->left} * 1024);
        const int64_t top = rounded(baseline - int64_t{glyph->top} * 1024);
        // Past the coordinates of any surface the glyph is nowhere to be drawn.
        if (!covered && glyph->pixels && within_coordinates(left) && within_coordinates(top)) {
            RECTANGLE box(static_cast<int16_t>(left), static_cast<int16_t>(top),
                          static_cast<int16_t>(glyph->width), static_cast<int16_t>(glyph->height));
            int16_t dx = 0;
            int16_t dy = 0;
            int16_t width = 0;
            int16_t height = 0;
            if (image->clip_to_clip_rectangle(box, dx, dy, width, height) && width > 0 && height > 0) {
                int16_t stride = 0;
                if (uint32_t *pixels = image->lock(box, lock_modes::write, stride))
                    paint(*glyph, font.style, colour.get_value(), pixels, stride, dx, dy, width, height);
                image->unlock();
            }
        }
        // Reached for covered, clipped and empty glyphs as well, so the following text keeps its
        // place.
        pen += glyph->advance;
    }
    // Given where the pen stopped, in a cell 1 pixel wide, also when the text is empty or ended at
    // a 0 byte.
    if (callback)
        return callback(static_cast<int16_t>(rounded(pen)), cell_top, 1, cell_height);
    return true;
}

const GLYPH_IMAGE *OUTLINE_FONT::get_glyph(uint8_t character) const
{
    OUTLINE_FONT_RECORD &font = *record;
    if (!font.loaded)
        return nullptr;
    const uint32_t key = key_of(font.style, font.horizontal_size, font.vertical_size, character);
    // The search yields the place of the glyph or, when it is missing, the place where inserting
    // it keeps the vector sorted.
    const auto place = std::lower_bound(
        font.glyphs.begin(), font.glyphs.end(), key,
        [](const std::unique_ptr<GLYPH_IMAGE> &glyph, uint32_t wanted) { return glyph->key < wanted; });
    if (place != font.glyphs.end() && (*place)->key == key)
        return place->get();

    // make_unique zeroes the fields, so a map without pixels keeps a null pointer.
    auto glyph = std::make_unique<GLYPH_IMAGE>();
    glyph->key = key;
    GLYPH_SCALER *scaler = font.scaler;
    int32_t error = 0;
    GLYPH_SCALER::render_glyph(scaler, character_of(character), 0, 0, grey_level, GLYPH_SCALER::scan_convert,
                               error);
    if (!error) {
        // Whatever the cache needs is copied out of the scaler before release_glyph is called.
        glyph->left = scaler->left;
        glyph->top = scaler->top;
        glyph->advance = scaler->advance_x;
        const size_t size = static_cast<size_t>(scaler->row_bytes) * static_cast<size_t>(scaler->height);
        if (font.style & font_styles::blurred) {
            // The row length stands in for the width because blur steps from row to row by it.
            blur(*glyph, scaler->coverage, scaler->row_bytes, scaler->height);
        } else {
            glyph->width = scaler->width;
            glyph->row_bytes = scaler->row_bytes;
            glyph->height = scaler->height;
            // A blank such as a space has no pixels but still its advance: draw_text paints
            // nothing and moves the pen.
            if (size > 0) {
                glyph->pixels = std::make_unique<uint8_t[]>(size);
                std::copy(scaler->coverage, scaler->coverage + size, glyph->pixels.get());
            }
        }
        GLYPH_SCALER::release_glyph(scaler, 0, error);
    }
    // Covers a failed rendering and a failed release alike.
    if (error) {
        // One damaged glyph blanks nothing else: the scaler objects are built again from
        // the font data still held, and this character stays empty.
        *glyph = GLYPH_IMAGE{};
        // The reset cleared the key, and the glyph must go in under it to keep the order. Being
        // cached, the empty glyph with advance 0 also stops the same failure from being repeated
        // for this style and size.
        glyph->key = key;
        forget_scaler(font);
        int32_t rebuilt = 0;
        font.memory = SCALER_MEMORY::create(rebuilt);
        if (!rebuilt)
            font.stream = FONT_STREAM::create(font.memory, font.font_data.get(), font.font_size, rebuilt);
        // Follows the order of load and set_style, with the stored style and sizes, so the other
        // cached glyphs still match the new scaler.
        if (rebuilt || !build_font(font, font.style) ||
            !set_size(font, font.style, font.horizontal_size, font.vertical_size)) {
            forget_scaler(font);
            // Unloading empties the cache and invalidates the insertion place, so the function
            // must return here.
            const_cast<OUTLINE_FONT *>(this)->unload();
            return nullptr;
        }
    }
    // The place found above is still valid: rebuilding the scaler does not touch the vector.
    return font.glyphs.insert(place, std::move(glyph))->get();
}

int32_t OUTLINE_FONT::get_glyph_count() const
{
    return static_cast<int32_t>(record->glyphs.size());
}

uint32_t OUTLINE_FONT::character_of(uint8_t byte)
{
    // 0x80 gives 0x20AC, while 0x41 and 0xA0 give themselves. The range test keeps the index
    // within the table's 32 entries.
    return byte >= 0x80 && byte < 0xA0 ? code_page_high[byte - 0x80] : byte;
}
