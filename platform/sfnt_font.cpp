/*
 * Reads a TrueType file or collection into a font record, then serves glyph indices and outlines
 * from it. Creation goes through the directory, 'head', 'hhea', 'maxp' and 'loca', settles the
 * glyph count and reads 'hmtx' last, because 'loca' needs the format in 'head' and 'hmtx' needs
 * both 'hhea' and the count. The character map and the outlines are read on request from the same
 * stream, so the stream must outlive the font. Errors jump to the memory handler's error_exit;
 * create and destroy arm it, while glyph_for_character and load_glyph rely on their caller for
 * that.
 */
#include "platform/sfnt_font.h"

#include "platform/character_map.h"
#include "platform/font_stream.h"
#include "platform/glyph_outline.h"
#include "platform/scaler_memory.h"

#include <csetjmp>

namespace {

constexpr int32_t default_units_per_em = 2048;
// The range the published format allows: below it a glyph has no detail to scale, above
// it the units no longer fit the scaler's 16.16 arithmetic.
constexpr int32_t fewest_units_per_em = 16;
constexpr int32_t most_units_per_em = 16384;

// fail does not return, so the checks that call this need no return or cleanup after them.
[[noreturn]] void out_of_bounds(SCALER_MEMORY *memory)
{
    SCALER_MEMORY::fail(memory, scaler_font_data_out_of_bounds);
}

// collection_index matters only when the file starts with 'ttcf'; for a single font it is ignored,
// whatever its value.
void read_directory(SFNT_FONT *font, int32_t collection_index)
{
    SCALER_MEMORY *memory = font->memory;
    FONT_STREAM *stream = font->stream;
    FONT_STREAM::rewind(stream);
    if (FONT_STREAM::read_long(stream) == sfnt_tag("ttcf")) {
        SFNT_COLLECTION &collection = font->collection;
        collection.version = FONT_STREAM::read_long(stream);
        const uint32_t font_count = FONT_STREAM::read_long(stream);
        // The count comes from the file, so the bytes it promises are checked before it sizes an
        // allocation. In 32 bits a count of 0x40000000 times 4 would wrap to 0 and pass, hence the
        // 64-bit product.
        FONT_STREAM::require(stream, 4 * static_cast<uint64_t>(font_count));
        collection.font_offsets = static_cast<uint32_t *>(
            SCALER_MEMORY::allocate(memory, font_count * static_cast<uint32_t>(sizeof(uint32_t))));
        collection.font_count = font_count;
        for (uint32_t index = 0; index < font_count; ++index)
            collection.font_offsets[index] = FONT_STREAM::read_long(stream);
        if (collection_index < 0 || static_cast<uint32_t>(collection_index) >= font_count)
            out_of_bounds(memory);
        FONT_STREAM::rewind(stream);
        FONT_STREAM::seek(stream, collection.font_offsets[collection_index]);
    } else {
        // The four bytes read for the test are the single font's own version field, so they are
        // given back and read again below.
        FONT_STREAM::rewind(stream);
    }

    FONT_STREAM::read_long(stream); // sfnt version
    const int32_t table_count = FONT_STREAM::read_short(stream);
    FONT_STREAM::skip(stream, 6); // search range, entry selector, range shift
    FONT_STREAM::require(stream, 16 * static_cast<uint64_t>(table_count));
    font->tables = static_cast<SFNT_TABLE_ENTRY *>(
        SCALER_MEMORY::allocate(memory, static_cast<uint32_t>(table_count) * sizeof(SFNT_TABLE_ENTRY)));
    font->table_count = table_count;
    const uint64_t file_length = FONT_STREAM::length(stream);
    for (int32_t index = 0; index < table_count; ++index) {
        SFNT_TABLE_ENTRY &entry = font->tables[index];
        entry.tag = FONT_STREAM::read_long(stream);
        entry.checksum = FONT_STREAM::read_long(stream);
        entry.offset = FONT_STREAM::read_long(stream);
        entry.length = FONT_STREAM::read_long(stream);
        // Offsets count from the start of the whole file, also within a collection. In 32 bits an
        // offset of 0xFFFFFFF0 plus a length of 0x20 would wrap to 0x10 and look valid; the 64-bit
        // sum does not.
        if (static_cast<uint64_t>(entry.offset) + entry.length > file_length)
            out_of_bounds(memory);
    }
}

// A window on a table of the directory, or none when the font lacks it.
FONT_STREAM *open_table(SFNT_FONT *font, uint32_t tag)
{
    const SFNT_TABLE_ENTRY *entry = SFNT_FONT::find_table(font, tag);
    if (!entry)
        return nullptr;
    return FONT_STREAM::open_window(font->memory, font->stream, entry->offset, entry->length, true);
}

int16_t read_signed(FONT_STREAM *window)
{
    return static_cast<int16_t>(FONT_STREAM::read_short(window));
}

// The reads follow the file's field order and cannot be rearranged. Without 'head' the record
// stays zeroed, so units_per_em() falls back to its default and read_loca takes the offsets as
// short ones.
void read_head(SFNT_FONT *font)
{
    FONT_STREAM *window = open_table(font, sfnt_tag("head"));
    if (!window)
        return;
    SFNT_HEAD &head = font->head;
    head.present = true;
    head.version = FONT_STREAM::read_long(window);
    head.revision = FONT_STREAM::read_long(window);
    head.checksum_adjustment = FONT_STREAM::read_long(window);
    head.magic_number = FONT_STREAM::read_long(window);
    head.flags = FONT_STREAM::read_short(window);
    head.units_per_em = FONT_STREAM::read_short(window);
    for (uint32_t &half : head.created)
        half = FONT_STREAM::read_long(window);
    for (uint32_t &half : head.modified)
        half = FONT_STREAM::read_long(window);
    head.x_min = read_signed(window);
    head.y_min = read_signed(window);
    head.x_max = read_signed(window);
    head.y_max = read_signed(window);
    head.mac_style = FONT_STREAM::read_short(window);
    head.lowest_readable_size = FONT_STREAM::read_short(window);
    head.direction_hint = read_signed(window);
    head.index_to_loc_format = read_signed(window);
    head.glyph_data_format = read_signed(window);
    FONT_STREAM::close_window(font->memory, window);
    // Units per em divide every scale; a loca format of another value would misread
    // every glyph's range.
    if (head.units_per_em < fewest_units_per_em || head.units_per_em > most_units_per_em ||
        (head.index_to_loc_format != 0 && head.index_to_loc_format != 1))
        out_of_bounds(font->memory);
}

void read_hhea(SFNT_FONT *font)
{
    FONT_STREAM *window = open_table(font, sfnt_tag("hhea"));
    if (!window)
        return;
    SFNT_HHEA &hhea = font->hhea;
    hhea.present = true;
    hhea.version = FONT_STREAM::read_long(window);
    hhea.ascender = read_signed(window);
    hhea.descender = read_signed(window);
    hhea.line_gap = read_signed(window);
    hhea.advance_width_max = FONT_STREAM::read_short(window);
    hhea.min_left_side_bearing = read_signed(window);
    hhea.min_right_side_bearing = read_signed(window);
    hhea.x_max_extent = read_signed(window);
    hhea.caret_slope_rise = read_signed(window);
    hhea.caret_slope_run = read_signed(window);
    hhea.caret_offset = read_signed(window);
    for (int16_t &reserved : hhea.reserved)
        reserved = read_signed(window);
    hhea.metric_data_format = read_signed(window);
    hhea.number_of_h_metrics = FONT_STREAM::read_short(window);
    FONT_STREAM::close_window(font->memory, window);
}

void read_maxp(SFNT_FONT *font)
{
    FONT_STREAM *window = open_table(font, sfnt_tag("maxp"));
    if (!window)
        return;
    SFNT_MAXP &maxp = font->maxp;
    maxp.present = true;
    maxp.version = FONT_STREAM::read_long(window);
    // This list is the file's layout: each pointer takes the next 16-bit value, so inserting or
    // swapping one sends values to the wrong fields.
    uint16_t *const fields[] = {&maxp.glyph_count,
                                &maxp.max_points,
                                &maxp.max_contours,
                                &maxp.max_composite_points,
                                &maxp.max_composite_contours,
                                &maxp.max_zones,
                                &maxp.max_twilight_points,
                                &maxp.max_storage,
                                &maxp.max_function_defs,
                                &maxp.max_instruction_defs,
                                &maxp.max_stack_elements,
                                &maxp.max_size_of_instructions,
                                &maxp.max_component_elements,
                                &maxp.max_component_depth};
    for (uint16_t *field : fields)
        *field = FONT_STREAM::read_short(window);
    FONT_STREAM::close_window(font->memory, window);
}

// Brings both offset formats to plain byte offsets, so load_glyph need not know which one the file
// used.
void read_loca(SFNT_FONT *font)
{
    FONT_STREAM *window = open_table(font, sfnt_tag("loca"));
    if (!window)
        return;
    const bool long_offsets = font->head.index_to_loc_format == 1;
    // The table's length decides the count, not 'maxp'; read_font reconciles the two. Bytes after
    // the last whole entry are dropped, so 9 bytes of short offsets give 4.
    const uint32_t count = FONT_STREAM::length(window) / (long_offsets ? 4 : 2);
    font->loca = static_cast<uint32_t *>(
        SCALER_MEMORY::allocate(font->memory, count * static_cast<uint32_t>(sizeof(uint32_t))));
    font->loca_count = static_cast<int32_t>(count);
    // Short offsets are stored halved: a stored 150 means byte 300 of 'glyf'.
    for (uint32_t index = 0; index < count; ++index)
        font->loca[index] =
            long_offsets ? FONT_STREAM::read_long(window) : 2u * FONT_STREAM::read_short(window);
    FONT_STREAM::close_window(font->memory, window);
}

void read_hmtx(SFNT_FONT *font)
{
    if (!font->hhea.present)
        return;
    FONT_STREAM *window = open_table(font, sfnt_tag("hmtx"));
    if (!window)
        return;
    SCALER_MEMORY *memory = font->memory;
    const int32_t glyph_count = font->glyph_count;
    // Capping the pairs at the glyph count keeps glyph_count - metrics below from going negative.
    const int32_t metrics =
        font->hhea.number_of_h_metrics < glyph_count ? font->hhea.number_of_h_metrics : glyph_count;
    // Without one pair no glyph would have an advance to take.
    if (glyph_count > 0 && metrics == 0)
        out_of_bounds(memory);
    FONT_STREAM::require(window, 4 * static_cast<uint64_t>(metrics) +
                                     2 * static_cast<uint64_t>(glyph_count - metrics));
    const uint32_t entries = static_cast<uint32_t>(glyph_count);
    font->advance_widths =
        static_cast<uint16_t *>(SCALER_MEMORY::allocate(memory, entries * sizeof(uint16_t)));
    font->left_side_bearings =
        static_cast<int16_t *>(SCALER_MEMORY::allocate(memory, entries * sizeof(int16_t)));
    font->has_horizontal_metrics = true;
    for (int32_t glyph = 0; glyph < glyph_count; ++glyph) {
        // Glyphs past the pairs store only a bearing and share the last pair's advance. With 5
        // glyphs and 3 pairs the table needs 4 * 3 + 2 * 2 = 16 bytes, and glyphs 3 and 4 take the
        // advance of glyph 2.
        if (glyph < metrics)
            font->advance_widths[glyph] = FONT_STREAM::read_short(window);
        else
            font->advance_widths[glyph] = font->advance_widths[metrics - 1];
        font->left_side_bearings[glyph] = read_signed(window);
    }
    FONT_STREAM::close_window(memory, window);
    // The styling gets the finished array, so the copies above are made from unstyled advances.
    // load_glyph later returns the styled ones.
    if (font->metrics_styling)
        font->metrics_styling(font->advance_widths, glyph_count, SFNT_FONT::units_per_em(font),
                              font->styling_parameters);
}

void read_font(SFNT_FONT *font, int32_t collection_index)
{
    read_directory(font, collection_index);
    read_head(font);
    read_hhea(font);
    read_maxp(font);
    read_loca(font);
    // A font without 'maxp' has no glyphs; one with fewer 'loca' ranges than glyphs has only
    // as many glyphs as ranges.
    const int32_t ranges = font->loca_count > 0 ? font->loca_count - 1 : 0;
    // Glyph n needs loca[n] and loca[n + 1], so 81 offsets serve 80 glyphs; if 'maxp' claims 100,
    // the count becomes 80. This count also sizes the metric arrays in read_hmtx.
    font->glyph_count =
        font->maxp.present ? (font->maxp.glyph_count < ranges ? font->maxp.glyph_count : ranges) : 0;
    read_hmtx(font);
    // Only the presence of both vertical tables is noted, not their contents. The flag lets
    // load_glyph accept a font without horizontal metrics.
    font->has_vertical_metrics =
        SFNT_FONT::find_table(font, sfnt_tag("vhea")) && SFNT_FONT::find_table(font, sfnt_tag("vmtx"));
}

} // namespace

SFNT_FONT *SFNT_FONT::create(SCALER_MEMORY *memory, int32_t font_type, int32_t collection_index,
                             FONT_STREAM *stream, const SFNT_STYLING *styling, int32_t &error)
{
    error = 0;
    if (!memory) {
        SCALER_MEMORY::report_missing_handler("SFNT_FONT::create()");
        error = scaler_called_without_handler;
        return nullptr;
    }
    // The exit must be armed before the first allocation, so that a failure at any depth of
    // read_font comes back here with its code. Releasing the handler's memory as a whole removes
    // the half-built font without tracking how far it got. The jump must not cross objects whose
    // destructors matter.
    const int code = setjmp(memory->error_exit);
    if (code != 0) {
        SCALER_MEMORY::release_all(memory);
        error = code;
        return nullptr;
    }
    // The record is cleared before any table is read: null pointers, false flags and zero counts
    // are how the other functions recognise a table the font lacks.
    SFNT_FONT *font = static_cast<SFNT_FONT *>(SCALER_MEMORY::allocate(memory, sizeof(SFNT_FONT)));
    *font = SFNT_FONT{};
    font->memory = memory;
    font->stream = stream;
    font->preferred_platform = -1;
    font->preferred_encoding = -1;
    if (styling) {
        font->glyph_styling = styling->glyph;
        font->metrics_styling = styling->metrics;
        for (int32_t index = 0; index < 4; ++index)
            font->styling_parameters[index] = styling->parameters[index];
    }
    read_font(font, collection_index);
    return font;
}

// The record goes last, because it holds the pointers to everything freed before it. The stream is
// not closed here. A null font is accepted and does nothing.
void SFNT_FONT::destroy(SFNT_FONT *font, int32_t &error)
{
    error = 0;
    if (!font)
        return;
    SCALER_MEMORY *memory = font->memory;
    // Armed anew, because the exit left by create belongs to a call that has already returned and
    // must not be jumped to.
    const int code = setjmp(memory->error_exit);
    if (code != 0) {
        SCALER_MEMORY::release_all(memory);
        error = code;
        return;
    }
    SFNT_CHARACTER_MAP::destroy(memory, font->character_map);
    SCALER_MEMORY::release(memory, font->left_side_bearings);
    SCALER_MEMORY::release(memory, font->advance_widths);
    SCALER_MEMORY::release(memory, font->loca);
    SCALER_MEMORY::release(memory, font->collection.font_offsets);
    SCALER_MEMORY::release(memory, font->tables);
    SCALER_MEMORY::release(memory, font);
}

int32_t SFNT_FONT::units_per_em(const SFNT_FONT *font)
{
    return font->head.present ? font->head.units_per_em : default_units_per_em;
}

// Searches in file order, so if a tag occurs twice the first entry wins.
const SFNT_TABLE_ENTRY *SFNT_FONT::find_table(const SFNT_FONT *font, uint32_t tag)
{
    for (int32_t index = 0; index < font->table_count; ++index)
        if (font->tables[index].tag == tag)
            return &font->tables[index];
    return nullptr;
}

// The map is parsed once and kept, so preferred_platform and preferred_encoding must be set before
// the first lookup to have an effect. Only the low 16 bits count: 0x10041 gives the glyph of
// 0x0041.
uint16_t SFNT_FONT::glyph_for_character(SFNT_FONT *font, uint32_t code)
{
    if (!font->character_map) {
        FONT_STREAM *window = open_table(font, sfnt_tag("cmap"));
        if (!window)
            return 0;
        font->character_map = SFNT_CHARACTER_MAP::parse(font->memory, window, font->preferred_platform,
                                                        font->preferred_encoding);
        FONT_STREAM::close_window(font->memory, window);
    }
    return SFNT_CHARACTER_MAP::glyph_for_code(font->character_map, static_cast<uint16_t>(code));
}

GLYPH_OUTLINE *SFNT_FONT::load_glyph(SFNT_FONT *font, int32_t glyph_index, int32_t &advance_width)
{
    SCALER_MEMORY *memory = font->memory;
    advance_width = 0;
    const SFNT_TABLE_ENTRY *glyf = find_table(font, sfnt_tag("glyf"));
    GLYPH_OUTLINE *glyph = nullptr;
    if (!glyf || !font->loca || (!font->has_horizontal_metrics && !font->has_vertical_metrics) ||
        glyph_index < 0 || glyph_index >= font->glyph_count) {
        glyph = GLYPH_OUTLINE::make_empty(memory, 0, 0);
    } else {
        int32_t left_side_bearing = 0;
        // This value remains for a font with vertical metrics only, which passes the test above
        // but has no advance array to read.
        advance_width = 2048;
        if (font->has_horizontal_metrics) {
            left_side_bearing = font->left_side_bearings[glyph_index];
            advance_width = font->advance_widths[glyph_index];
        }
        // The entry after the glyph's own exists because glyph_count is at most loca_count - 1.
        // Equal offsets mark a glyph without an outline, such as a space.
        const uint32_t start = font->loca[glyph_index];
        const uint32_t end = font->loca[glyph_index + 1];
        // A range reaching past 'glyf' belongs to no glyph of this font.
        if (start >= end || end > glyf->length) {
            glyph = GLYPH_OUTLINE::make_empty(memory, left_side_bearing, advance_width);
        } else {
            // Here start < end <= glyf->length, and read_directory has checked that 'glyf' lies
            // within the file, so the window does too.
            FONT_STREAM *window =
                FONT_STREAM::open_window(memory, font->stream, glyf->offset + start, end - start, true);
            if (font->head.glyph_data_format == compressed_glyph_data)
                glyph = GLYPH_OUTLINE::read_compressed(memory, window, left_side_bearing, advance_width);
            else
                glyph = GLYPH_OUTLINE::read_truetype(memory, window, left_side_bearing, advance_width);
            FONT_STREAM::close_window(memory, window);
            // Only outlines read from glyph data are styled; the empty glyphs made above skip this
            // step.
            if (font->glyph_styling)
                font->glyph_styling(glyph, units_per_em(font), font->styling_parameters);
        }
    }
    glyph->glyph_index = glyph_index;
    return glyph;
}
