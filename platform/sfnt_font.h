// One TrueType font read from a font stream: its table directory, the tables the scaler
// needs, the character map (parsed on first use) and the outline of any glyph. Fonts whose
// 'head' announces glyph data format 2000 store their glyphs compressed. Everything lives
// in the font's memory handler; a damaged file raises 10010 through the entry's exit.
#pragma once

#include <cstdint>

struct FONT_STREAM;
struct GLYPH_OUTLINE;
struct SCALER_MEMORY;
struct SFNT_CHARACTER_MAP;

// The styling the bold styles ask for: the glyph styling thickens each loaded outline, the
// metrics styling widens the advances once when the font is read. parameters[0] is the
// strength.
typedef void (*SFNT_GLYPH_STYLING)(GLYPH_OUTLINE *glyph, int32_t units_per_em, const int32_t *parameters);
typedef void (*SFNT_METRICS_STYLING)(uint16_t *advance_widths, int32_t count, int32_t units_per_em,
                                     const int32_t *parameters);

struct SFNT_STYLING
{
    SFNT_GLYPH_STYLING glyph;
    SFNT_METRICS_STYLING metrics;
    int32_t parameters[4];
};

struct SFNT_TABLE_ENTRY
{
    uint32_t tag;
    uint32_t checksum;
    uint32_t offset;
    uint32_t length;
};

struct SFNT_COLLECTION
{
    uint32_t version;
    uint32_t font_count;
    uint32_t *font_offsets;
};

struct SFNT_HEAD
{
    bool present;
    uint32_t version;
    uint32_t revision;
    uint32_t checksum_adjustment;
    uint32_t magic_number;
    uint16_t flags;
    uint16_t units_per_em;
    uint32_t created[2];
    uint32_t modified[2];
    int16_t x_min;
    int16_t y_min;
    int16_t x_max;
    int16_t y_max;
    uint16_t mac_style;
    uint16_t lowest_readable_size;
    int16_t direction_hint;
    int16_t index_to_loc_format;
    int16_t glyph_data_format;
};

struct SFNT_HHEA
{
    bool present;
    uint32_t version;
    int16_t ascender;
    int16_t descender;
    int16_t line_gap;
    uint16_t advance_width_max;
    int16_t min_left_side_bearing;
    int16_t min_right_side_bearing;
    int16_t x_max_extent;
    int16_t caret_slope_rise;
    int16_t caret_slope_run;
    int16_t caret_offset;
    int16_t reserved[4];
    int16_t metric_data_format;
    uint16_t number_of_h_metrics;
};

struct SFNT_MAXP
{
    bool present;
    uint32_t version;
    uint16_t glyph_count;
    uint16_t max_points;
    uint16_t max_contours;
    uint16_t max_composite_points;
    uint16_t max_composite_contours;
    uint16_t max_zones;
    uint16_t max_twilight_points;
    uint16_t max_storage;
    uint16_t max_function_defs;
    uint16_t max_instruction_defs;
    uint16_t max_stack_elements;
    uint16_t max_size_of_instructions;
    uint16_t max_component_elements;
    uint16_t max_component_depth;
};

struct SFNT_FONT
{
    static constexpr int32_t font_type_single = 2;
    static constexpr int32_t compressed_glyph_data = 2000;

    int32_t table_count;
    SFNT_TABLE_ENTRY *tables;
    SFNT_COLLECTION collection;
    SFNT_HEAD head;
    SFNT_HHEA hhea;
    SFNT_MAXP maxp;
    // Glyph data offsets within 'glyf', loca_count of them.
    int32_t loca_count;
    uint32_t *loca;
    // glyph_count entries each once 'hmtx' is read; none without it.
    bool has_horizontal_metrics;
    bool has_vertical_metrics;
    uint16_t *advance_widths;
    int16_t *left_side_bearings;
    SFNT_CHARACTER_MAP *character_map;
    SCALER_MEMORY *memory;
    FONT_STREAM *stream;
    SFNT_GLYPH_STYLING glyph_styling;
    SFNT_METRICS_STYLING metrics_styling;
    int32_t styling_parameters[4];
    int16_t preferred_platform;
    int16_t preferred_encoding;
    int32_t glyph_count;

    // Entry point: reads the font of the stream (font type 2, a single font file; from a
    // collection the font of collection_index). Styling is none or the bold styles' pair.
    static SFNT_FONT *create(SCALER_MEMORY *memory, int32_t font_type, int32_t collection_index,
                             FONT_STREAM *stream, const SFNT_STYLING *styling, int32_t &error);
    // Entry point: frees every table and the record.
    static void destroy(SFNT_FONT *font, int32_t &error);

    // From 'head', else 2048.
    static int32_t units_per_em(const SFNT_FONT *font);
    // The directory entry of a tag, or none.
    static const SFNT_TABLE_ENTRY *find_table(const SFNT_FONT *font, uint32_t tag);
    // The glyph of a character code taken as 16 bits; 0 when unmapped or without 'cmap'.
    // Parses the character map on first use, which raises 10021 when the subtable chosen
    // is of a format not read here.
    static uint16_t glyph_for_character(SFNT_FONT *font, uint32_t code);
    // The outline of a glyph with its two phantom points, and its advance width in font
    // units. A missing table, an index outside the glyphs or an empty range (or one past
    // 'glyf') give an empty glyph; only glyph data that break their own bounds raise 10010.
    static GLYPH_OUTLINE *load_glyph(SFNT_FONT *font, int32_t glyph_index, int32_t &advance_width);
};

constexpr uint32_t sfnt_tag(const char (&text)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8 | static_cast<uint8_t>(text[3]);
}
