// A font read from its own copy of the bytes as the font object reads it (a handler, a stream over the bytes,
// the font), with its character map and glyphs read through call_scaler and each glyph copied out of the
// scaler's records. After any failure the scaler has freed everything; the object then only keeps the code.
#pragma once

#include "platform/font_stream.h"
#include "platform/glyph_outline.h"
#include "platform/scaler_memory.h"
#include "platform/sfnt_font.h"
#include "scaler_call.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

struct LOADED_POINT
{
    int32_t x;
    int32_t y;
    bool on_curve;

    bool operator==(const LOADED_POINT &other) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const LOADED_POINT &point)
{
    return out << "(" << point.x << ", " << point.y << (point.on_curve ? "" : " off") << ")";
}

struct LOADED_GLYPH
{
    int32_t glyph_index = -1;
    int32_t contour_count = 0;
    std::vector<int32_t> starts;
    std::vector<int32_t> ends;
    // The outline points, then the two phantom points.
    std::vector<LOADED_POINT> points;
    std::vector<uint16_t> component_words;
    int32_t x_min = 0;
    int32_t y_min = 0;
    int32_t x_max = 0;
    int32_t y_max = 0;
    int32_t advance_width = -1;
};

// The glyphs a composite's component words name, in order.
inline std::vector<uint16_t> component_glyphs(const LOADED_GLYPH &glyph)
{
    std::vector<uint16_t> glyphs;
    const std::vector<uint16_t> &words = glyph.component_words;
    for (size_t at = 0; at + 2 < words.size();) {
        const uint16_t flags = words[at];
        glyphs.push_back(words[at + 1]);
        at += 3 + (flags & 0x0001 ? 1 : 0) +
              (flags & 0x0008   ? 1
               : flags & 0x0040 ? 2
               : flags & 0x0080 ? 4
                                : 0);
    }
    return glyphs;
}

class FONT_UNDER_TEST
{
public:
    explicit FONT_UNDER_TEST(std::vector<uint8_t> font_bytes, const SFNT_STYLING *styling = nullptr,
                             int32_t collection_index = 0)
        : bytes(std::move(font_bytes))
    {
        memory = SCALER_MEMORY::create(error);
        if (error)
            return;
        stream = FONT_STREAM::create(memory, bytes.data(), static_cast<uint32_t>(bytes.size()), error);
        if (error)
            return;
        font =
            SFNT_FONT::create(memory, SFNT_FONT::font_type_single, collection_index, stream, styling, error);
    }
    ~FONT_UNDER_TEST()
    {
        if (error)
            return;
        int32_t ignored = 0;
        SFNT_FONT::destroy(font, ignored);
        FONT_STREAM::destroy(stream, ignored);
        SCALER_MEMORY::destroy(memory);
    }
    FONT_UNDER_TEST(const FONT_UNDER_TEST &) = delete;
    FONT_UNDER_TEST &operator=(const FONT_UNDER_TEST &) = delete;

    bool ready() const { return error == 0; }

    void prefer(int16_t platform, int16_t encoding)
    {
        font->preferred_platform = platform;
        font->preferred_encoding = encoding;
    }

    // The glyph of a code, or 0 after a failure (whose code error() then answers).
    uint16_t glyph_for(uint32_t code)
    {
        uint16_t glyph = 0;
        if (ready())
            error = call_scaler(memory, [&] { glyph = SFNT_FONT::glyph_for_character(font, code); });
        return glyph;
    }

    LOADED_GLYPH load(int32_t glyph_index)
    {
        LOADED_GLYPH loaded;
        if (!ready())
            return loaded;
        GLYPH_OUTLINE *outline = nullptr;
        int32_t advance = 0;
        error = call_scaler(memory, [&] { outline = SFNT_FONT::load_glyph(font, glyph_index, advance); });
        if (error)
            return loaded;
        loaded.glyph_index = outline->glyph_index;
        loaded.contour_count = outline->contour_count;
        for (int32_t contour = 0; contour < outline->contour_count; ++contour) {
            loaded.starts.push_back(outline->contour_starts[contour]);
            loaded.ends.push_back(outline->contour_ends[contour]);
        }
        for (int32_t point = 0; point < outline->point_count + 2; ++point)
            loaded.points.push_back(
                {outline->font_x[point], outline->font_y[point], outline->on_curve[point] != 0});
        loaded.component_words.assign(outline->component_words,
                                      outline->component_words + outline->component_word_count);
        loaded.x_min = outline->x_min;
        loaded.y_min = outline->y_min;
        loaded.x_max = outline->x_max;
        loaded.y_max = outline->y_max;
        loaded.advance_width = advance;
        error = call_scaler(memory, [&] { GLYPH_OUTLINE::free(outline); });
        return loaded;
    }

    // The font's bytes, which the stream reads in place.
    const std::vector<uint8_t> bytes;
    int32_t error = 0;
    SCALER_MEMORY *memory = nullptr;
    FONT_STREAM *stream = nullptr;
    SFNT_FONT *font = nullptr;
};
