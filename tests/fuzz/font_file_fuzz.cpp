// A font file from outside (a ".ttf" or ".t2k" dropped into the fonts folder), read by the
// outline scaler as the font object reads it: the font and its scaler over the input, the
// codes 0-255 and U+20AC mapped through the Windows Unicode map, every mapped glyph loaded,
// then rendered at two sizes, upright and slanted, and the scaler and font destroyed; then
// once more with the bold style's emboldening.
//
// Beyond not crashing: a failure answers one of the scaler's codes and leaves nothing
// allocated (the leak check sees it); a loaded glyph's contours are in order within its
// points, with the two phantom points on the baseline; a glyph index beyond the font is
// an empty glyph; a rendered glyph's coverage lies in 0-126 and an upright glyph advances
// whole pixels along the baseline.
#include "fuzz_support.h"

#include "../platform/scaler_call.h"

#include "platform/embolden.h"
#include "platform/font_stream.h"
#include "platform/glyph_outline.h"
#include "platform/glyph_scaler.h"
#include "platform/scaler_memory.h"
#include "platform/sfnt_font.h"

#include <cstdint>

namespace {

bool is_scaler_code(int32_t code)
{
    return code >= 10000 && code <= 10021;
}

void check_glyph(const GLYPH_OUTLINE *glyph, int32_t index, int32_t glyph_count)
{
    fuzz::check(glyph->glyph_index == index, "a loaded glyph names its index");
    fuzz::check(glyph->point_count >= 0 && glyph->point_count < GLYPH_OUTLINE::point_limit,
                "a glyph's points fit");
    if (glyph->contour_count > 0) {
        int32_t next = 0;
        for (int32_t contour = 0; contour < glyph->contour_count; ++contour) {
            fuzz::check(glyph->contour_starts[contour] == next, "each contour starts after the last");
            fuzz::check(glyph->contour_ends[contour] >= glyph->contour_starts[contour],
                        "a contour has a point");
            next = glyph->contour_ends[contour] + 1;
        }
        fuzz::check(next == glyph->point_count, "the contours hold every point");
    } else {
        fuzz::check(glyph->point_count == 0, "a composite or empty glyph has no points of its own");
    }
    fuzz::check(glyph->font_y[glyph->point_count] == 0 && glyph->font_y[glyph->point_count + 1] == 0,
                "the phantom points lie on the baseline");
    if (index < 0 || index >= glyph_count)
        fuzz::check(glyph->contour_count == 0, "a glyph beyond the font is empty");
}

// Maps the codes and loads every mapped glyph, and the glyph just past the font.
void map_and_load(SFNT_FONT *font)
{
    for (uint32_t code = 0; code <= 256; ++code) {
        const uint32_t character = code == 256 ? 0x20AC : code;
        const int32_t index = SFNT_FONT::glyph_for_character(font, character);
        if (index == 0 && code != 0)
            continue;
        int32_t advance = 0;
        GLYPH_OUTLINE *glyph = SFNT_FONT::load_glyph(font, index, advance);
        check_glyph(glyph, index, font->glyph_count);
        GLYPH_OUTLINE::free(glyph);
    }
    int32_t advance = -1;
    GLYPH_OUTLINE *beyond = SFNT_FONT::load_glyph(font, font->glyph_count, advance);
    check_glyph(beyond, font->glyph_count, font->glyph_count);
    fuzz::check(advance == 0, "a glyph beyond the font has no advance");
    GLYPH_OUTLINE::free(beyond);
}

// The font object's two kinds of transformation: upright at 10 points, and 15 degrees
// slanted at 24 by 20 points.
const SCALER_MATRIX sizes[] = {{10 << 16, 0, 0, 10 << 16}, {24 << 16, 407087, 0, 20 << 16}};

// Every code the font object draws, rendered at each size; false when the scaler failed.
bool render_all(GLYPH_SCALER *scaler)
{
    int32_t error = 0;
    for (const SCALER_MATRIX &size : sizes) {
        GLYPH_SCALER::set_transformation(scaler, false, 96, 96, &size, true, error);
        if (error != 0) {
            fuzz::check(is_scaler_code(error), "a failed transformation answers a scaler code");
            return false;
        }
        const bool upright = size.xy == 0;
        for (uint32_t code = 0; code <= 256; ++code) {
            GLYPH_SCALER::render_glyph(scaler, code == 256 ? 0x20AC : code, 0, 0, 5,
                                       GLYPH_SCALER::scan_convert, error);
            if (error != 0) {
                fuzz::check(is_scaler_code(error), "a failed rendering answers a scaler code");
                return false;
            }
            fuzz::check(scaler->glyph == nullptr, "the outline is given back after rendering");
            fuzz::check((scaler->coverage != nullptr) == (scaler->width > 0 && scaler->height > 0),
                        "a glyph has a map exactly when it has pixels");
            fuzz::check(scaler->row_bytes == scaler->width, "a map's rows are its width");
            for (int32_t at = 0; at < scaler->row_bytes * scaler->height; ++at)
                fuzz::check(scaler->coverage[at] <= 126, "coverage lies in 0-126");
            fuzz::check((scaler->left & 63) == 0 && (scaler->top & 63) == 0, "a map lies on whole pixels");
            if (upright)
                fuzz::check((scaler->advance_x & 0xFFFF) == 0 && scaler->advance_y == 0,
                            "an upright glyph advances whole pixels along the baseline");
            GLYPH_SCALER::release_glyph(scaler, 0, error);
            fuzz::check(error == 0 && !scaler->coverage, "a glyph is released");
        }
    }
    return true;
}

// One reading of the font; false when the scaler failed and freed everything.
bool read_font(SCALER_MEMORY *memory, FONT_STREAM *stream, const SFNT_STYLING *styling)
{
    int32_t error = 0;
    SFNT_FONT *font = SFNT_FONT::create(memory, SFNT_FONT::font_type_single, 0, stream, styling, error);
    if (!font) {
        fuzz::check(is_scaler_code(error), "a font that cannot be read answers a scaler code");
        return false;
    }
    fuzz::check(error == 0, "a font read answers no code");
    GLYPH_SCALER *scaler = GLYPH_SCALER::create(memory, font, error);
    if (!scaler) {
        fuzz::check(is_scaler_code(error), "a scaler that cannot be made answers a scaler code");
        return false;
    }
    fuzz::check(font->preferred_platform == -1 && font->preferred_encoding == -1,
                "a new scaler leaves the font no preferred character map");
    font->preferred_platform = 3;
    font->preferred_encoding = 1;
    error = call_scaler(memory, [&] { map_and_load(font); });
    if (error != 0) {
        fuzz::check(is_scaler_code(error), "a failed glyph answers a scaler code");
        return false;
    }
    if (!render_all(scaler))
        return false;
    GLYPH_SCALER::destroy(scaler, error);
    fuzz::check(error == 0, "a scaler is destroyed");
    SFNT_FONT::destroy(font, error);
    fuzz::check(error == 0, "a font is destroyed");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Font files live in memory as one buffer of at most 32-bit length.
    if (size > 0xFFFFFFFFu)
        return 0;
    int32_t error = 0;
    SCALER_MEMORY *memory = SCALER_MEMORY::create(error);
    fuzz::check(memory && error == 0, "a memory handler is made");
    FONT_STREAM *stream = FONT_STREAM::create(memory, data, static_cast<uint32_t>(size), error);
    fuzz::check(stream && error == 0, "a stream is made over the input");
    const SFNT_STYLING bold = emboldening(0x14000);
    if (!read_font(memory, stream, nullptr) || !read_font(memory, stream, &bold))
        return 0;
    FONT_STREAM::destroy(stream, error);
    fuzz::check(error == 0, "the stream is destroyed");
    SCALER_MEMORY::destroy(memory);
    return 0;
}
