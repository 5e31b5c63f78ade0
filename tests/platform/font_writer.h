// Writes small TrueType fonts for the scaler's tests and the font fuzz target's seeds: the
// tables the scaler reads, glyphs in the standard and in the compressed form, character map
// subtables of formats 0, 4, 6 and 12, and collections. Every field is written big-endian
// at the place the format gives it, so a test can break one field of a written font.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test_fonts {

using BYTES = std::vector<uint8_t>;

constexpr uint32_t tag(const char (&text)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 8 | static_cast<uint8_t>(text[3]);
}

inline void put16(BYTES &bytes, uint32_t value)
{
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

inline void put32(BYTES &bytes, uint32_t value)
{
    put16(bytes, value >> 16);
    put16(bytes, value);
}

inline void set16(BYTES &bytes, size_t at, uint32_t value)
{
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value);
}

inline void set32(BYTES &bytes, size_t at, uint32_t value)
{
    set16(bytes, at, value >> 16);
    set16(bytes, at + 2, value);
}

inline uint32_t get16(const BYTES &bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) << 8 | bytes[at + 1];
}

inline uint32_t get32(const BYTES &bytes, size_t at)
{
    return get16(bytes, at) << 16 | get16(bytes, at + 2);
}

struct POINT
{
    int16_t x;
    int16_t y;
    bool on_curve = true;
};

using CONTOUR = std::vector<POINT>;

// The bounding box of the points: x min, y min, x max, y max.
inline std::vector<int16_t> bounding_box(const std::vector<CONTOUR> &contours)
{
    std::vector<int16_t> box = {32767, 32767, -32768, -32768};
    for (const CONTOUR &contour : contours)
        for (const POINT &point : contour) {
            box[0] = std::min(box[0], point.x);
            box[1] = std::min(box[1], point.y);
            box[2] = std::max(box[2], point.x);
            box[3] = std::max(box[3], point.y);
        }
    return box;
}

// A simple glyph in the standard form. Deltas take one byte where they fit and none where
// they are 0; runs of equal flags are written once with a repeat count.
inline BYTES simple_glyph(const std::vector<CONTOUR> &contours, const BYTES &instructions = {})
{
    BYTES bytes;
    put16(bytes, static_cast<uint32_t>(contours.size()));
    for (int16_t edge : bounding_box(contours))
        put16(bytes, static_cast<uint16_t>(edge));
    int32_t end = -1;
    std::vector<POINT> points;
    for (const CONTOUR &contour : contours) {
        end += static_cast<int32_t>(contour.size());
        put16(bytes, static_cast<uint32_t>(end));
        points.insert(points.end(), contour.begin(), contour.end());
    }
    put16(bytes, static_cast<uint32_t>(instructions.size()));
    bytes.insert(bytes.end(), instructions.begin(), instructions.end());
    std::vector<uint8_t> flags;
    BYTES xs;
    BYTES ys;
    int32_t x = 0;
    int32_t y = 0;
    for (const POINT &point : points) {
        uint8_t flag = point.on_curve ? 0x01 : 0x00;
        const int32_t dx = point.x - x;
        const int32_t dy = point.y - y;
        if (dx == 0) {
            flag |= 0x10;
        } else if (std::abs(dx) <= 255) {
            flag |= dx > 0 ? 0x12 : 0x02;
            xs.push_back(static_cast<uint8_t>(std::abs(dx)));
        } else {
            put16(xs, static_cast<uint16_t>(dx));
        }
        if (dy == 0) {
            flag |= 0x20;
        } else if (std::abs(dy) <= 255) {
            flag |= dy > 0 ? 0x24 : 0x04;
            ys.push_back(static_cast<uint8_t>(std::abs(dy)));
        } else {
            put16(ys, static_cast<uint16_t>(dy));
        }
        flags.push_back(flag);
        x = point.x;
        y = point.y;
    }
    for (size_t at = 0; at < flags.size();) {
        size_t run = 1;
        while (at + run < flags.size() && flags[at + run] == flags[at] && run < 256)
            ++run;
        if (run > 1) {
            bytes.push_back(static_cast<uint8_t>(flags[at] | 0x08));
            bytes.push_back(static_cast<uint8_t>(run - 1));
        } else {
            bytes.push_back(flags[at]);
        }
        at += run;
    }
    bytes.insert(bytes.end(), xs.begin(), xs.end());
    bytes.insert(bytes.end(), ys.begin(), ys.end());
    return bytes;
}

// One component record. Offsets in font units; word arguments when either does not fit a
// byte; the scale words (2.14) give one, two or four of them.
struct COMPONENT
{
    uint16_t glyph;
    int16_t dx;
    int16_t dy;
    std::vector<uint16_t> scale;
    uint16_t more_flags = 0;
};

// The component records of a composite, with its instructions when given.
inline BYTES component_records(const std::vector<COMPONENT> &components, const BYTES *instructions)
{
    BYTES bytes;
    for (size_t index = 0; index < components.size(); ++index) {
        const COMPONENT &component = components[index];
        const bool words =
            component.dx < -128 || component.dx > 127 || component.dy < -128 || component.dy > 127;
        uint16_t flags = static_cast<uint16_t>(0x0002 | component.more_flags | (words ? 0x0001 : 0));
        if (component.scale.size() == 1)
            flags |= 0x0008;
        else if (component.scale.size() == 2)
            flags |= 0x0040;
        else if (component.scale.size() == 4)
            flags |= 0x0080;
        if (index + 1 < components.size())
            flags |= 0x0020;
        else if (instructions)
            flags |= 0x0100;
        put16(bytes, flags);
        put16(bytes, component.glyph);
        if (words) {
            put16(bytes, static_cast<uint16_t>(component.dx));
            put16(bytes, static_cast<uint16_t>(component.dy));
        } else {
            bytes.push_back(static_cast<uint8_t>(component.dx));
            bytes.push_back(static_cast<uint8_t>(component.dy));
        }
        for (uint16_t word : component.scale)
            put16(bytes, word);
    }
    if (instructions) {
        put16(bytes, static_cast<uint32_t>(instructions->size()));
        bytes.insert(bytes.end(), instructions->begin(), instructions->end());
    }
    return bytes;
}

inline BYTES composite_glyph(const std::vector<CONTOUR> &box_points, const std::vector<COMPONENT> &components,
                             const BYTES *instructions = nullptr)
{
    BYTES bytes;
    put16(bytes, 0xFFFF);
    for (int16_t edge : bounding_box(box_points))
        put16(bytes, static_cast<uint16_t>(edge));
    const BYTES records = component_records(components, instructions);
    bytes.insert(bytes.end(), records.begin(), records.end());
    return bytes;
}

inline void put_number(BYTES &bytes, uint32_t value)
{
    do {
        const uint8_t group = value & 0x7F;
        value >>= 7;
        bytes.push_back(static_cast<uint8_t>(group | (value ? 0x80 : 0)));
    } while (value);
}

// One compressed point in the shortest code that holds it.
inline void put_compressed_point(BYTES &bytes, int32_t dx, int32_t dy, bool on_curve)
{
    const int32_t turned_x = 2 * dx + (on_curve ? 0 : 1);
    const int32_t turned_y = dy;
    if (turned_x == 0 && turned_y == 0) {
        put16(bytes, 2u << 14);
        return;
    }
    // (A, B) for each quadrant, undoing its turn.
    const int32_t candidates[4][2] = {
        {turned_x, turned_y}, {turned_y, -turned_x}, {-turned_x, -turned_y}, {-turned_y, turned_x}};
    for (uint32_t quadrant = 0; quadrant < 4; ++quadrant) {
        const int32_t a = candidates[quadrant][0];
        const int32_t b = candidates[quadrant][1];
        if (a < 0 || b < 0)
            continue;
        if (b == 0 && a >= 1 && a < 2200) {
            put16(bytes, quadrant << 14 | static_cast<uint32_t>(a));
            return;
        }
        if (a >= 1 && a <= 102 && b >= 1 && b <= 102) {
            put16(bytes, quadrant << 14 | static_cast<uint32_t>(2200 + (a - 1) * 102 + (b - 1)));
            return;
        }
        if (a >= 1 && b >= 1 && b <= 724) {
            const int32_t g = (a - 1) * 724 + (b - 1);
            if (g < (2048 << 8)) {
                put16(bytes, quadrant << 14 | static_cast<uint32_t>(12604 + (g >> 8)));
                bytes.push_back(static_cast<uint8_t>(g));
                return;
            }
        }
        if (b < 10650) {
            const int64_t g = static_cast<int64_t>(a) * 10650 + b;
            if ((g >> 16) <= 16383 - 14652) {
                put16(bytes, quadrant << 14 | static_cast<uint32_t>(14652 + (g >> 16)));
                put16(bytes, static_cast<uint32_t>(g & 0xFFFF));
                return;
            }
        }
    }
    put16(bytes, on_curve ? 0u : 1u << 14);
    put16(bytes, static_cast<uint16_t>(dx));
    put16(bytes, static_cast<uint16_t>(dy));
}

// A simple glyph in the compressed form of glyph data format 2000.
inline BYTES compressed_glyph(const std::vector<CONTOUR> &contours)
{
    BYTES bytes;
    put16(bytes, static_cast<uint32_t>(contours.size()));
    for (const CONTOUR &contour : contours)
        put_number(bytes, static_cast<uint32_t>(contour.size() - 1));
    int32_t x = 0;
    int32_t y = 0;
    for (const CONTOUR &contour : contours)
        for (const POINT &point : contour) {
            put_compressed_point(bytes, point.x - x, point.y - y, point.on_curve);
            x = point.x;
            y = point.y;
        }
    return bytes;
}

inline BYTES compressed_composite(const std::vector<COMPONENT> &components)
{
    BYTES bytes;
    put16(bytes, 0xFFFF);
    const BYTES records = component_records(components, nullptr);
    bytes.insert(bytes.end(), records.begin(), records.end());
    return bytes;
}

// Character map subtables.

inline BYTES cmap_format0(const std::map<uint8_t, uint8_t> &glyphs)
{
    BYTES bytes;
    put16(bytes, 0);
    put16(bytes, 6 + 256);
    put16(bytes, 0);
    for (int32_t code = 0; code < 256; ++code) {
        const auto found = glyphs.find(static_cast<uint8_t>(code));
        bytes.push_back(found == glyphs.end() ? 0 : found->second);
    }
    return bytes;
}

inline BYTES cmap_format6(uint16_t first_code, const std::vector<uint16_t> &glyphs)
{
    BYTES bytes;
    put16(bytes, 6);
    put16(bytes, static_cast<uint32_t>(10 + 2 * glyphs.size()));
    put16(bytes, 0);
    put16(bytes, first_code);
    put16(bytes, static_cast<uint32_t>(glyphs.size()));
    for (uint16_t glyph : glyphs)
        put16(bytes, glyph);
    return bytes;
}

// A segment maps its codes by the delta alone, or through its glyphs (one per code) when
// it has them. The closing segment at 0xFFFF is added.
struct SEGMENT
{
    uint16_t start;
    uint16_t end;
    int16_t delta;
    std::vector<uint16_t> glyphs;
};

inline BYTES cmap_format4(std::vector<SEGMENT> segments)
{
    segments.push_back(SEGMENT{0xFFFF, 0xFFFF, 1, {}});
    const uint32_t count = static_cast<uint32_t>(segments.size());
    uint32_t glyph_words = 0;
    for (const SEGMENT &segment : segments)
        glyph_words += static_cast<uint32_t>(segment.glyphs.size());
    BYTES bytes;
    put16(bytes, 4);
    put16(bytes, 16 + 8 * count + 2 * glyph_words);
    put16(bytes, 0);
    put16(bytes, 2 * count);
    uint32_t power = 1;
    uint32_t selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    put16(bytes, 2 * power);
    put16(bytes, selector);
    put16(bytes, 2 * count - 2 * power);
    for (const SEGMENT &segment : segments)
        put16(bytes, segment.end);
    put16(bytes, 0);
    for (const SEGMENT &segment : segments)
        put16(bytes, segment.start);
    for (const SEGMENT &segment : segments)
        put16(bytes, static_cast<uint16_t>(segment.delta));
    // Each range offset counts from its own word to its segment's first glyph.
    uint32_t glyphs_before = 0;
    for (uint32_t index = 0; index < count; ++index) {
        const SEGMENT &segment = segments[index];
        put16(bytes, segment.glyphs.empty() ? 0 : 2 * (count - index) + 2 * glyphs_before);
        glyphs_before += static_cast<uint32_t>(segment.glyphs.size());
    }
    for (const SEGMENT &segment : segments)
        for (uint16_t glyph : segment.glyphs)
            put16(bytes, glyph);
    return bytes;
}

// Groups of (first code, last code, first glyph).
inline BYTES cmap_format12(const std::vector<std::vector<uint32_t>> &groups)
{
    BYTES bytes;
    put16(bytes, 12);
    put16(bytes, 0);
    put32(bytes, static_cast<uint32_t>(16 + 12 * groups.size()));
    put32(bytes, 0);
    put32(bytes, static_cast<uint32_t>(groups.size()));
    for (const std::vector<uint32_t> &group : groups)
        for (uint32_t value : group)
            put32(bytes, value);
    return bytes;
}

struct ENCODING
{
    uint16_t platform;
    uint16_t encoding;
    BYTES subtable;
};

// The records, then the subtables in the records' order.
inline BYTES cmap_table(const std::vector<ENCODING> &encodings)
{
    BYTES bytes;
    put16(bytes, 0);
    put16(bytes, static_cast<uint32_t>(encodings.size()));
    uint32_t offset = 4 + 8 * static_cast<uint32_t>(encodings.size());
    for (const ENCODING &entry : encodings) {
        put16(bytes, entry.platform);
        put16(bytes, entry.encoding);
        put32(bytes, offset);
        offset += static_cast<uint32_t>(entry.subtable.size());
    }
    for (const ENCODING &entry : encodings)
        bytes.insert(bytes.end(), entry.subtable.begin(), entry.subtable.end());
    return bytes;
}

struct TABLE
{
    uint32_t tag;
    BYTES bytes;
};

// The offset table, the directory and the tables each from a four-byte boundary; the
// tables' offsets count from base, where the font starts within its file.
inline BYTES sfnt_file(const std::vector<TABLE> &tables, uint32_t base = 0)
{
    BYTES bytes;
    put32(bytes, 0x00010000);
    put16(bytes, static_cast<uint32_t>(tables.size()));
    put16(bytes, 0);
    put16(bytes, 0);
    put16(bytes, 0);
    uint32_t offset = 12 + 16 * static_cast<uint32_t>(tables.size());
    for (const TABLE &table : tables) {
        put32(bytes, table.tag);
        put32(bytes, 0);
        put32(bytes, base + offset);
        put32(bytes, static_cast<uint32_t>(table.bytes.size()));
        offset += (static_cast<uint32_t>(table.bytes.size()) + 3) & ~3u;
    }
    for (const TABLE &table : tables) {
        bytes.insert(bytes.end(), table.bytes.begin(), table.bytes.end());
        while (bytes.size() % 4)
            bytes.push_back(0);
    }
    return bytes;
}

struct GLYPH
{
    BYTES data;
    uint16_t advance;
    int16_t left_side_bearing;
};

struct WRITTEN_FONT
{
    BYTES bytes;
    // Each table's offset in the file and length.
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> tables;
    // Each glyph's offset in the file.
    std::vector<uint32_t> glyph_offsets;

    uint32_t offset_of(uint32_t table) const { return tables.at(table).first; }
};

// What a test font holds; write() lays it out.
struct TEST_FONT
{
    uint16_t units_per_em = 2048;
    int16_t index_to_loc_format = 1;
    int16_t glyph_data_format = 0;
    int16_t ascender = 1638;
    int16_t descender = -410;
    std::vector<GLYPH> glyphs;
    // -1: one pair for every glyph.
    int32_t number_of_h_metrics = -1;
    BYTES cmap;
    std::vector<uint32_t> left_out;
    std::vector<TABLE> extra_tables;

    bool has(uint32_t table) const
    {
        for (uint32_t out : left_out)
            if (out == table)
                return false;
        return true;
    }

    std::vector<TABLE> tables(std::vector<uint32_t> *glyph_offsets_in_glyf = nullptr) const
    {
        const uint32_t glyph_count = static_cast<uint32_t>(glyphs.size());
        BYTES head;
        put32(head, 0x00010000);
        put32(head, 0x00010000);
        put32(head, 0);
        put32(head, 0x5F0F3CF5);
        put16(head, 0x000B);
        put16(head, units_per_em);
        for (int32_t word = 0; word < 4; ++word)
            put32(head, 0);
        for (int32_t edge = 0; edge < 4; ++edge)
            put16(head, 0);
        put16(head, 0);
        put16(head, 8);
        put16(head, 2);
        put16(head, static_cast<uint16_t>(index_to_loc_format));
        put16(head, static_cast<uint16_t>(glyph_data_format));

        const uint32_t metrics =
            number_of_h_metrics < 0 ? glyph_count : static_cast<uint32_t>(number_of_h_metrics);
        BYTES hhea;
        put32(hhea, 0x00010000);
        put16(hhea, static_cast<uint16_t>(ascender));
        put16(hhea, static_cast<uint16_t>(descender));
        put16(hhea, 0);
        for (int32_t field = 0; field < 12; ++field)
            put16(hhea, field == 4 ? 1 : 0);
        put16(hhea, metrics);

        BYTES maxp;
        put32(maxp, 0x00010000);
        put16(maxp, glyph_count);
        for (int32_t field = 0; field < 13; ++field)
            put16(maxp, 0);

        BYTES glyf;
        BYTES loca;
        for (const GLYPH &glyph : glyphs) {
            if (glyph_offsets_in_glyf)
                glyph_offsets_in_glyf->push_back(static_cast<uint32_t>(glyf.size()));
            if (index_to_loc_format == 1)
                put32(loca, static_cast<uint32_t>(glyf.size()));
            else
                put16(loca, static_cast<uint32_t>(glyf.size() / 2));
            glyf.insert(glyf.end(), glyph.data.begin(), glyph.data.end());
            while (glyf.size() % 2)
                glyf.push_back(0);
        }
        if (index_to_loc_format == 1)
            put32(loca, static_cast<uint32_t>(glyf.size()));
        else
            put16(loca, static_cast<uint32_t>(glyf.size() / 2));

        BYTES hmtx;
        for (uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
            if (glyph < metrics)
                put16(hmtx, glyphs[glyph].advance);
            put16(hmtx, static_cast<uint16_t>(glyphs[glyph].left_side_bearing));
        }

        std::vector<TABLE> tables;
        const std::pair<uint32_t, const BYTES *> all[] = {
            {tag("head"), &head}, {tag("hhea"), &hhea}, {tag("maxp"), &maxp}, {tag("cmap"), &cmap},
            {tag("loca"), &loca}, {tag("glyf"), &glyf}, {tag("hmtx"), &hmtx}};
        for (const auto &[table, bytes] : all)
            if (has(table))
                tables.push_back(TABLE{table, *bytes});
        tables.insert(tables.end(), extra_tables.begin(), extra_tables.end());
        return tables;
    }

    WRITTEN_FONT write(uint32_t base = 0) const
    {
        std::vector<uint32_t> in_glyf;
        const std::vector<TABLE> laid_out = tables(&in_glyf);
        WRITTEN_FONT font;
        font.bytes = sfnt_file(laid_out, base);
        for (size_t index = 0; index < laid_out.size(); ++index) {
            const size_t entry = 12 + 16 * index;
            font.tables[get32(font.bytes, entry)] = {get32(font.bytes, entry + 8),
                                                     get32(font.bytes, entry + 12)};
        }
        if (font.tables.count(tag("glyf")))
            for (uint32_t offset : in_glyf)
                font.glyph_offsets.push_back(font.offset_of(tag("glyf")) + offset);
        return font;
    }
};

// A file of fonts: the 'ttcf' header and each font after it.
inline BYTES collection(const std::vector<TEST_FONT> &fonts)
{
    BYTES bytes;
    put32(bytes, tag("ttcf"));
    put32(bytes, 0x00010000);
    put32(bytes, static_cast<uint32_t>(fonts.size()));
    std::vector<BYTES> files;
    uint32_t offset = 12 + 4 * static_cast<uint32_t>(fonts.size());
    for (const TEST_FONT &font : fonts) {
        put32(bytes, offset);
        files.push_back(font.write(offset).bytes);
        offset += static_cast<uint32_t>(files.back().size());
    }
    for (const BYTES &file : files)
        bytes.insert(bytes.end(), file.begin(), file.end());
    return bytes;
}

// The glyphs of the small font, as contours.
inline std::vector<CONTOUR> square_contours()
{
    return {{{100, 0}, {100, 1000}, {900, 1000}, {900, 0}}};
}

// An outer contour clockwise and its counter the other way.
inline std::vector<CONTOUR> framed_contours()
{
    return {{{0, 0}, {0, 1400}, {1200, 1400}, {1200, 0}}, {{300, 300}, {900, 300}, {900, 1100}, {300, 1100}}};
}

// Off-curve points, deltas of one byte, of a word and of none, and two equal flags written
// once with a repeat count.
inline std::vector<CONTOUR> curve_contours()
{
    return {{{50, 0}, {60, 100}, {70, 200}, {50, 700, false}, {600, 700}, {600, 350, false}, {-200, -300}}};
}

// More contours than a glyph record holds in itself.
inline std::vector<CONTOUR> dotted_contours()
{
    std::vector<CONTOUR> dots;
    for (int16_t dot = 0; dot < 10; ++dot) {
        const int16_t x = static_cast<int16_t>(100 * dot);
        dots.push_back({{x, 0}, {x, 50}, {static_cast<int16_t>(x + 50), 50}});
    }
    return dots;
}

// Glyphs: 0 empty, 1 a square, 2 a framed square, 3 a curve with instructions, 4 a
// composite of 1 and 3, 5 ten dots. The Macintosh map (1, 0) of format 6 comes before the
// Windows Unicode map (3, 1) of format 4, which maps "A" to "D" by a delta, "a" to "c"
// through glyph entries (one of them 0), "E" to "`" not at all, and U+20AC to glyph 3.
inline TEST_FONT small_font()
{
    TEST_FONT font;
    const BYTES instructions = {0xB0, 0x01, 0x2B};
    font.glyphs = {
        {{}, 1024, 0},
        {simple_glyph(square_contours()), 1000, 100},
        {simple_glyph(framed_contours()), 1300, 0},
        {simple_glyph(curve_contours(), instructions), 900, -200},
        {composite_glyph(square_contours(), {{1, 0, 0, {}}, {3, 500, -200, {0x4000}}}, &instructions), 1500,
         100},
        {simple_glyph(dotted_contours()), 1000, 0},
    };
    font.cmap = cmap_table({
        {1, 0, cmap_format6(0x41, {5, 5, 5})},
        {3, 1,
         cmap_format4({{0x41, 0x44, static_cast<int16_t>(1 - 0x41), {}},
                       {0x61, 0x63, 0, {3, 0, 1}},
                       {0x20AC, 0x20AC, static_cast<int16_t>(3 - 0x20AC), {}}})},
    });
    return font;
}

// The small font's glyphs in the compressed form of glyph data format 2000.
inline TEST_FONT small_compressed_font()
{
    TEST_FONT font = small_font();
    font.glyph_data_format = 2000;
    font.glyphs[1].data = compressed_glyph(square_contours());
    font.glyphs[2].data = compressed_glyph(framed_contours());
    font.glyphs[3].data = compressed_glyph(curve_contours());
    font.glyphs[4].data = compressed_composite({{1, 0, 0, {}}, {3, 500, -200, {0x4000}}});
    font.glyphs[5].data = compressed_glyph(dotted_contours());
    return font;
}

} // namespace test_fonts
