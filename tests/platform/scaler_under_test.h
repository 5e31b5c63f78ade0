// A glyph scaler over its own copy of a font's bytes, built as the font object builds it (a
// handler, a stream, the font, the scaler), with each rendered glyph copied out of the
// scaler's record. After any failure the scaler has freed everything; the object then only
// keeps the code.
#pragma once

#include "platform/font_stream.h"
#include "platform/glyph_outline.h"
#include "platform/glyph_scaler.h"
#include "platform/scaler_memory.h"
#include "platform/sfnt_font.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

struct RENDERED_GLYPH
{
    int32_t error = 0;
    int32_t advance_x = 0;
    int32_t advance_y = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;
    bool has_map = false;
    // With the outline kept: its 26.6 points, the two phantom points last.
    std::vector<int32_t> x;
    std::vector<int32_t> y;
    int32_t contour_count = 0;

    // Coverage by map column and row (top row 0); 0 outside the map.
    int32_t at(int32_t column, int32_t row) const
    {
        if (column < 0 || column >= width || row < 0 || row >= height)
            return 0;
        return coverage[static_cast<size_t>(row * width + column)];
    }
    int32_t ink() const
    {
        int32_t sum = 0;
        for (uint8_t value : coverage)
            sum += value;
        return sum;
    }
};

// The font object's matrix for sizes h and v in points and a slant in degrees.
inline SCALER_MATRIX size_matrix(int32_t h, int32_t v, double degrees = 0)
{
    const int32_t slant = static_cast<int32_t>(std::sin(degrees * M_PI / 180) * h * 65536);
    return SCALER_MATRIX{h * 65536, slant, 0, v * 65536};
}

class SCALER_UNDER_TEST
{
public:
    explicit SCALER_UNDER_TEST(std::vector<uint8_t> font_bytes, const SFNT_STYLING *styling = nullptr)
        : bytes(std::move(font_bytes))
    {
        memory = SCALER_MEMORY::create(error);
        if (error)
            return;
        stream = FONT_STREAM::create(memory, bytes.data(), static_cast<uint32_t>(bytes.size()), error);
        if (error)
            return;
        font = SFNT_FONT::create(memory, SFNT_FONT::font_type_single, 0, stream, styling, error);
        if (error)
            return;
        scaler = GLYPH_SCALER::create(memory, font, error);
        if (error)
            return;
        font->preferred_platform = 3;
        font->preferred_encoding = 1;
    }
    ~SCALER_UNDER_TEST()
    {
        if (error)
            return;
        int32_t ignored = 0;
        GLYPH_SCALER::destroy(scaler, ignored);
        SFNT_FONT::destroy(font, ignored);
        FONT_STREAM::destroy(stream, ignored);
        SCALER_MEMORY::destroy(memory);
    }
    SCALER_UNDER_TEST(const SCALER_UNDER_TEST &) = delete;
    SCALER_UNDER_TEST &operator=(const SCALER_UNDER_TEST &) = delete;

    bool ready() const { return error == 0; }

    int32_t set_size(const SCALER_MATRIX &matrix, int32_t dpi = 96)
    {
        if (ready())
            GLYPH_SCALER::set_transformation(scaler, false, dpi, dpi, &matrix, true, error);
        return error;
    }
    int32_t set_size(int32_t h, int32_t v, double degrees = 0)
    {
        return set_size(size_matrix(h, v, degrees));
    }

    // The glyph of a code (or of a glyph index with the command's 0x08), scan-converted and
    // with its outline kept unless the command says otherwise.
    RENDERED_GLYPH render(uint32_t code,
                          uint32_t command = GLYPH_SCALER::scan_convert | GLYPH_SCALER::keep_outline,
                          int32_t grey_level = 5)
    {
        RENDERED_GLYPH rendered;
        if (!ready()) {
            rendered.error = error;
            return rendered;
        }
        GLYPH_SCALER::render_glyph(scaler, code, 0, 0, grey_level, command, error);
        rendered.error = error;
        if (error)
            return rendered;
        rendered.advance_x = scaler->advance_x;
        rendered.advance_y = scaler->advance_y;
        rendered.left = scaler->left;
        rendered.top = scaler->top;
        rendered.width = scaler->width;
        rendered.height = scaler->height;
        rendered.has_map = scaler->coverage != nullptr;
        if (scaler->coverage)
            rendered.coverage.assign(scaler->coverage, scaler->coverage + scaler->row_bytes * scaler->height);
        if (const GLYPH_OUTLINE *glyph = scaler->glyph) {
            rendered.x.assign(glyph->x, glyph->x + glyph->point_count + 2);
            rendered.y.assign(glyph->y, glyph->y + glyph->point_count + 2);
            rendered.contour_count = glyph->contour_count;
        }
        GLYPH_SCALER::release_glyph(scaler, 0, error);
        return rendered;
    }

    const std::vector<uint8_t> bytes;
    int32_t error = 0;
    SCALER_MEMORY *memory = nullptr;
    FONT_STREAM *stream = nullptr;
    SFNT_FONT *font = nullptr;
    GLYPH_SCALER *scaler = nullptr;
};
