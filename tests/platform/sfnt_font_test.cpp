/*
 * Checks how SFNT fonts are read: their tables, character maps, glyphs and collections, and the
 * error codes that broken files give. Most tests build a font in memory with small_font(), change
 * its description before write() or its bytes afterwards, and hand the result to FONT_UNDER_TEST.
 * Each test asks ready() first; prefer() then sets the wanted platform and encoding, glyph_for()
 * and load() follow, and test.error keeps what went wrong. Byte patches start from the offsets the
 * writer reports, so they follow a table that moves. The DejaVu test reads installed fonts instead
 * and needs them on the machine.
 */
#include "platform/sfnt_font.h"

#include "font_under_test.h"
#include "font_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace test_fonts;

namespace {

// Gives an empty vector when the file can't be opened, so callers have to check for that. The file
// is read in 64 KB pieces until a read returns nothing, which means a read error ends the loop
// just as the end of the file does.
std::vector<uint8_t> read_whole_file(const char *path)
{
    std::vector<uint8_t> bytes;
    if (FILE *file = std::fopen(path, "rb")) {
        uint8_t buffer[65536];
        for (size_t got; (got = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(file);
    }
    return bytes;
}

} // namespace

TEST(SfntFont, ReadsTheTablesOfTheDirectory)
{
    // Format 0 stores the 'loca' offsets halved in 16 bits and format 1 stores them whole in 32.
    // The reader has to give the same byte offsets for both, so the two passes share their
    // expectations.
    for (const int16_t loca_format : {0, 1}) {
        TEST_FONT written = small_font();
        written.index_to_loc_format = loca_format;
        // Three pairs of advance and bearing for six glyphs: glyphs 0 to 2 have a pair each, and
        // glyphs 3 to 5 have a bearing alone.
        written.number_of_h_metrics = 3;
        const WRITTEN_FONT bytes = written.write();
        FONT_UNDER_TEST test(bytes.bytes);
        ASSERT_TRUE(test.ready()) << test.error;
        const SFNT_FONT *font = test.font;
        EXPECT_EQ(font->table_count, 7);
        EXPECT_EQ(SFNT_FONT::units_per_em(font), 2048);
        EXPECT_EQ(font->hhea.ascender, 1638);
        EXPECT_EQ(font->hhea.descender, -410);
        EXPECT_EQ(font->glyph_count, 6);
        // Glyph n runs from entry n to entry n + 1, so six glyphs need seven entries. The glyph
        // offsets the writer reports count from the start of the file, hence the subtraction of
        // where 'glyf' begins.
        ASSERT_EQ(font->loca_count, 7);
        for (int32_t glyph = 0; glyph < 6; ++glyph)
            EXPECT_EQ(font->loca[glyph], bytes.glyph_offsets[glyph] - bytes.offset_of(tag("glyf")))
                << loca_format;
        // The glyphs after the last pair take its advance and their own bearings.
        const uint16_t advances[] = {1024, 1000, 1300, 1300, 1300, 1300};
        const int16_t bearings[] = {0, 100, 0, -200, 100, 0};
        for (int32_t glyph = 0; glyph < 6; ++glyph) {
            EXPECT_EQ(font->advance_widths[glyph], advances[glyph]) << glyph;
            EXPECT_EQ(font->left_side_bearings[glyph], bearings[glyph]) << glyph;
        }
        // -1 stands for any platform, and a font holds it until prefer() is called.
        EXPECT_EQ(font->preferred_platform, -1);
    }
}

TEST(SfntFont, GlyphCountComesFromMaxpHeldToTheLocaRanges)
{
    // Leaving out 'maxp' or 'loca' gives a font that is ready but has no glyphs. 16 and 16384 are
    // the ends of the accepted range of units per em; 15 and 16385 are refused in
    // DamagedFontsAnswerTheirCodes.
    const struct
    {
        const char *what;
        std::function<void(TEST_FONT &)> change;
        int32_t glyph_count;
        int32_t units_per_em;
    } cases[] = {
        {"as written", [](TEST_FONT &) {}, 6, 2048},
        {"without 'maxp'", [](TEST_FONT &font) { font.left_out = {tag("maxp")}; }, 0, 2048},
        {"without 'loca'", [](TEST_FONT &font) { font.left_out = {tag("loca")}; }, 0, 2048},
        {"without 'head'",
         [](TEST_FONT &font) {
             // Without 'head' the font doesn't say how its 'loca' offsets are stored, so the
             // writer is set to the 16-bit form, in which all six glyphs are still found. Units
             // per em are then expected as 2048 with no field to read them from.
             font.left_out = {tag("head")};
             font.index_to_loc_format = 0;
         },
         6, 2048},
        {"more metrics than glyphs", [](TEST_FONT &font) { font.number_of_h_metrics = 40; }, 6, 2048},
        {"16 units per em", [](TEST_FONT &font) { font.units_per_em = 16; }, 6, 16},
        {"16384 units per em", [](TEST_FONT &font) { font.units_per_em = 16384; }, 6, 16384},
    };
    for (const auto &c : cases) {
        TEST_FONT written = small_font();
        c.change(written);
        const BYTES bytes = written.write().bytes;
        FONT_UNDER_TEST test(bytes);
        ASSERT_TRUE(test.ready()) << c.what << " " << test.error;
        EXPECT_EQ(test.font->glyph_count, c.glyph_count) << c.what;
        EXPECT_EQ(SFNT_FONT::units_per_em(test.font), c.units_per_em) << c.what;
    }
    // 'maxp' counting more glyphs than 'loca' has ranges.
    TEST_FONT written = small_font();
    WRITTEN_FONT bytes = written.write();
    // The glyph count sits 4 bytes into 'maxp', after the version. Patching it in the written
    // bytes leaves 'loca' with its seven entries, so 900 is cut down to 6.
    set16(bytes.bytes, bytes.offset_of(tag("maxp")) + 4, 900);
    FONT_UNDER_TEST test(bytes.bytes);
    ASSERT_TRUE(test.ready()) << test.error;
    EXPECT_EQ(test.font->glyph_count, 6);
}

TEST(SfntFont, CharacterMapsChooseTheirSubtableAndMapCodes)
{
    // The three subtables send 0x41 to different glyphs, so the answer tells which one was chosen:
    // format 0 gives 7, format 6 gives 6, the first glyph of its run from 0x41, and format 4 gives
    // 0x41 plus its delta of 3, which is 0x44.
    const BYTES format0 = cmap_format0({{0x41, 7}, {0x80, 2}});
    const BYTES format6 = cmap_format6(0x41, {6, 5});
    const BYTES format4 = cmap_format4({{0x41, 0x42, 3, {}}});
    const struct
    {
        const char *what;
        // True keeps the map that small_font() brings and leaves encodings unused; false replaces
        // it with a table made of encodings, which may be empty.
        bool own_map;
        std::vector<ENCODING> encodings;
        // The pair given to prefer(), with -1 for any. When both are -1 the cases expect format 0
        // before 6 before 4, whatever order the records stand in.
        int16_t platform;
        int16_t encoding;
        // Codes wider than a map are treated differently by format: 0x120AC answers like 0x20AC in
        // the format 4 map, so its upper half is dropped, while 0x141 gives 0 in the format 0 map
        // and is not folded onto 0x41.
        std::vector<std::pair<uint32_t, uint16_t>> mapped;
    } cases[] = {
        {"the small font's (3, 1) map, after a (1, 0) map of format 6",
         true,
         {},
         3,
         1,
         {{0x41, 1},
          {0x44, 4},
          {0x45, 0},
          {0x60, 0},
          {0x61, 3},
          {0x62, 0},
          {0x63, 1},
          {0x64, 0},
          {0x20AC, 3},
          {0x120AC, 3},
          {0xFFFF, 0},
          {0, 0}}},
        {"any map takes the first of format 0",
         false,
         {{3, 1, format4}, {1, 0, format6}, {3, 0, format0}},
         -1,
         -1,
         {{0x41, 7}, {0x42, 0}, {0x80, 2}, {0x141, 0}}},
        {"then the first of format 6",
         false,
         {{3, 1, format4}, {1, 0, format6}},
         -1,
         -1,
         {{0x41, 6}, {0x42, 5}, {0x43, 0}, {0x40, 0}}},
        {"then the first of format 4",
         false,
         {{3, 10, cmap_format12({{0x41, 0x42, 9}})}, {3, 1, format4}},
         -1,
         -1,
         {{0x41, 0x44}}},
        {"any platform of the preferred encoding",
         false,
         {{1, 0, format6}, {0, 1, format4}},
         -1,
         1,
         {{0x41, 0x44}}},
        {"any encoding of the preferred platform",
         false,
         {{1, 0, format6}, {3, 0, format0}},
         3,
         -1,
         {{0x41, 7}}},
        {"the preferred map of format 12 is passed over",
         false,
         {{3, 1, cmap_format12({{0x41, 0x42, 9}})}, {1, 0, format6}},
         3,
         1,
         {{0x41, 6}}},
        {"no map at all", false, {}, 3, 1, {{0x41, 0}}},
    };
    for (const auto &c : cases) {
        TEST_FONT written = small_font();
        if (!c.own_map)
            written.cmap = cmap_table(c.encodings);
        FONT_UNDER_TEST test(written.write().bytes);
        ASSERT_TRUE(test.ready()) << c.what;
        test.prefer(c.platform, c.encoding);
        for (const auto &[code, glyph] : c.mapped)
            EXPECT_EQ(test.glyph_for(code), glyph) << c.what << " " << std::hex << code;
        // A code without a glyph is no error, and neither is a 'cmap' without any records: both
        // give glyph 0 and leave the error at 0.
        EXPECT_EQ(test.error, 0) << c.what;
    }
}

TEST(SfntFont, CharacterMapsOfOtherFormatsAloneAreRefused)
{
    TEST_FONT written = small_font();
    // Both subtables are of format 12, the preferred (3, 1) one included. A 'cmap' with no records
    // quietly maps to glyph 0, but one that has subtables and none of a usable format sets an
    // error, although the font itself still reads.
    written.cmap = cmap_table({{3, 1, cmap_format12({{0x41, 0x42, 9}})}, {3, 10, cmap_format12({})}});
    FONT_UNDER_TEST test(written.write().bytes);
    ASSERT_TRUE(test.ready());
    test.prefer(3, 1);
    EXPECT_EQ(test.glyph_for(0x41), 0);
    EXPECT_EQ(test.error, scaler_unknown_character_map);
}

TEST(SfntFont, FontsWithoutACharacterMapMapEveryCodeToGlyphZero)
{
    TEST_FONT written = small_font();
    // prefer() is not called here, so the lookups run with the preference a new font starts with.
    written.left_out = {tag("cmap")};
    FONT_UNDER_TEST test(written.write().bytes);
    ASSERT_TRUE(test.ready());
    EXPECT_EQ(test.glyph_for(0x41), 0);
    EXPECT_EQ(test.glyph_for(0x20AC), 0);
    EXPECT_EQ(test.error, 0);
}

// A record's offset is 32 bits: a subtable more than 64 KB into the table is found.
TEST(SfntFont, SubtablesPastTheFirst64KbOfTheTableAreFound)
{
    // A format 12 group takes 12 bytes, so 6000 of them fill 72,000 bytes and push the subtable
    // behind them past 65,536.
    std::vector<std::vector<uint32_t>> groups(6000, std::vector<uint32_t>{0x10000, 0x10000, 1});
    TEST_FONT written = small_font();
    written.cmap =
        cmap_table({{3, 10, cmap_format12(groups)}, {3, 1, cmap_format4({{0x41, 0x41, 1 - 0x41, {}}})}});
    // The second encoding record starts at 4 + 8 = 12 and its offset is 4 bytes in. This guards
    // the setup: with a smaller first subtable the lookup below would succeed without proving
    // anything about large offsets.
    ASSERT_GT(get32(written.cmap, 12 + 4), 0x10000u);
    FONT_UNDER_TEST test(written.write().bytes);
    ASSERT_TRUE(test.ready());
    test.prefer(3, 1);
    EXPECT_EQ(test.glyph_for(0x41), 1);
    EXPECT_EQ(test.error, 0);
}

// Both are the file's own business: the font still reads, what lies past is nothing.
TEST(SfntFont, LocaRangesAndGlyphEntriesPastTheirTablesGiveNothing)
{
    WRITTEN_FONT written = small_font().write();
    BYTES &bytes = written.bytes;
    const uint32_t glyf_length = written.tables.at(tag("glyf")).second;
    // Entry 2 of the 32-bit 'loca', 8 bytes in, is both the end of glyph 1 and the start of glyph
    // 2, so this one patch spoils both ranges.
    set32(bytes, written.offset_of(tag("loca")) + 8, glyf_length + 2);
    // The Windows map's four segments: the range offset of the second, "a" to "c".
    const uint32_t windows_map =
        written.offset_of(tag("cmap")) + get32(bytes, written.offset_of(tag("cmap")) + 16);
    // The sum walks a format 4 subtable with four segments: 14 bytes of header, 8 of end codes, 2
    // of padding, 8 of start codes, 8 of deltas, then 2 to reach the second range offset. 0xFFF0
    // sends that segment's lookups past the table, so 0x61 and 0x63 give 0, while 0x41 lies in
    // another segment and keeps glyph 1.
    set16(bytes, windows_map + 14 + 4 * 2 + 2 + 4 * 2 + 4 * 2 + 2, 0xFFF0);
    FONT_UNDER_TEST test(bytes);
    ASSERT_TRUE(test.ready());
    test.prefer(3, 1);
    EXPECT_EQ(test.glyph_for(0x61), 0);
    EXPECT_EQ(test.glyph_for(0x63), 0);
    EXPECT_EQ(test.glyph_for(0x41), 1);
    // Glyph 1's range now ends past 'glyf', and glyph 2's runs backwards.
    const LOADED_GLYPH past = test.load(1);
    EXPECT_EQ(past.contour_count, 0);
    // The advance comes from 'hmtx', so a glyph whose outline can't be reached is empty but still
    // takes up its width.
    EXPECT_EQ(past.advance_width, 1000);
    EXPECT_EQ(test.load(2).contour_count, 0);
    EXPECT_EQ(test.load(3).contour_count, 1);
    EXPECT_EQ(test.error, 0);
}

TEST(SfntFont, ACollectionGivesTheFontOfItsIndex)
{
    TEST_FONT first = small_font();
    TEST_FONT second = small_font();
    second.units_per_em = 1000;
    // Three glyphs and 1000 units per em tell the second font from the first. Glyph 2, which 0x42
    // maps to in both, is the last one left here.
    second.glyphs.resize(3);
    const BYTES file = collection({first, second});
    const struct
    {
        int32_t index;
        int32_t error;
        int32_t units_per_em;
        int32_t glyph_count;
    } cases[] = {{0, 0, 2048, 6},
                 {1, 0, 1000, 3},
                 {2, scaler_font_data_out_of_bounds, 0, 0},
                 {-1, scaler_font_data_out_of_bounds, 0, 0}};
    for (const auto &c : cases) {
        FONT_UNDER_TEST test(file, nullptr, c.index);
        EXPECT_EQ(test.error, c.error) << c.index;
        // For the refused indices, 2 (equal to the font count) and -1, there is no font to look
        // at, so the zeros in their rows are not compared.
        if (!test.ready())
            continue;
        EXPECT_EQ(SFNT_FONT::units_per_em(test.font), c.units_per_em);
        EXPECT_EQ(test.font->glyph_count, c.glyph_count);
        EXPECT_EQ(test.font->collection.font_count, 2u);
        test.prefer(3, 1);
        EXPECT_EQ(test.glyph_for(0x42), 2);
    }
}

// Debian's fonts-dejavu-core 2.37, read through the Windows Unicode map.
TEST(SfntFont, ReadsTheDejaVuFonts)
{
    const std::vector<uint8_t> sans = read_whole_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // A missing font file fails the test here; it is not skipped.
    ASSERT_FALSE(sans.empty());
    FONT_UNDER_TEST test(sans);
    ASSERT_TRUE(test.ready()) << test.error;
    EXPECT_EQ(SFNT_FONT::units_per_em(test.font), 2048);
    EXPECT_EQ(test.font->hhea.ascender, 1901);
    EXPECT_EQ(test.font->hhea.descender, -483);
    EXPECT_EQ(test.font->glyph_count, 6253);
    test.prefer(3, 1);
    EXPECT_EQ(test.glyph_for(0x41), 36);
    EXPECT_EQ(test.glyph_for(0xE9), 171);
    EXPECT_EQ(test.glyph_for(0x20AC), 2948);
    const LOADED_GLYPH a = test.load(36);
    EXPECT_EQ(a.contour_count, 2);
    // Ends are the indices of each contour's last point, so the first contour is points 0 to 2 and
    // the second, starting at 2 + 1, is points 3 to 10.
    EXPECT_EQ(a.ends, (std::vector<int32_t>{2, 10}));
    EXPECT_EQ(a.starts, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(a.advance_width, 1401);
    const LOADED_GLYPH e_acute = test.load(171);
    // -1 contours marks a glyph built from components. It has no outline points of its own, so the
    // two it holds are those that follow the outline in a loaded glyph; the first of them is the
    // origin, as the check on mono_a below uses it.
    EXPECT_EQ(e_acute.contour_count, -1);
    EXPECT_EQ(component_glyphs(e_acute), (std::vector<uint16_t>{72, 118}));
    EXPECT_EQ(e_acute.points.size(), 2u);
    EXPECT_EQ(test.error, 0);

    const std::vector<uint8_t> mono = read_whole_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    FONT_UNDER_TEST mono_test(mono);
    ASSERT_TRUE(mono_test.ready()) << mono_test.error;
    EXPECT_EQ(mono_test.font->hhea.number_of_h_metrics, 4);
    EXPECT_EQ(mono_test.font->glyph_count, 3377);
    // Glyph 36 lies beyond the font's four pairs, so its advance is that of the last pair while
    // its bearing is its own.
    EXPECT_EQ(mono_test.font->advance_widths[36], 1233);
    EXPECT_EQ(mono_test.font->left_side_bearings[36], 37);
    const LOADED_GLYPH mono_a = mono_test.load(36);
    EXPECT_EQ(mono_a.advance_width, 1233);
    // The origin lies the bearing left of the glyph's left edge.
    EXPECT_EQ(mono_a.points[mono_a.points.size() - 2].x, mono_a.x_min - 37);
}

namespace {

// Where a damaged font's failure shows: reading the font, mapping the codes 0-255 and
// U+20AC through the Windows Unicode map, or loading every glyph.
struct DAMAGE_CODES
{
    int32_t create;
    int32_t map;
    int32_t load;
};

DAMAGE_CODES read_everything(const BYTES &bytes, int32_t collection_index = 0)
{
    // Each stage's code is taken after it has run, and a font that is no longer ready returns
    // early, which leaves the later codes at 0. The rows of the damage table below therefore name
    // at most one failing stage.
    DAMAGE_CODES codes = {0, 0, 0};
    FONT_UNDER_TEST test(bytes, nullptr, collection_index);
    codes.create = test.error;
    if (!test.ready())
        return codes;
    test.prefer(3, 1);
    for (uint32_t code = 0; test.ready() && code < 256; ++code)
        test.glyph_for(code);
    test.glyph_for(0x20AC);
    codes.map = test.error;
    if (!test.ready())
        return codes;
    // The bound is inclusive, so one index past the last glyph is loaded too; the undamaged font
    // still ends with a load code of 0.
    for (int32_t glyph = 0; test.ready() && glyph <= test.font->glyph_count; ++glyph)
        test.load(glyph);
    codes.load = test.error;
    return codes;
}

constexpr int32_t out = scaler_font_data_out_of_bounds;

// The directory entry of a table of the small font, by its place in the writer's order.
size_t entry_of(const char (&name)[5])
{
    // This has to match the order in which the writer lays out the directory. "cmap" has index 3,
    // so its entry is at 12 + 16 * 3 = 60, with the table's offset 8 bytes into the entry and its
    // length 12 bytes in.
    const char *const order[] = {"head", "hhea", "maxp", "cmap", "loca", "glyf", "hmtx"};
    for (size_t index = 0; index < 7; ++index)
        if (std::string(order[index]) == name)
            return 12 + 16 * index;
    // An unknown name gives 0, the start of the file header, so a patch would land there and not
    // in a directory entry.
    return 0;
}

} // namespace

TEST(SfntFont, FontsCutAtAnyTableBoundaryAreRefused)
{
    const WRITTEN_FONT font = small_font().write();
    // 0, 3 and 11 cut within the 12-byte header, and 12 + 16 * 3 + 5 = 65 cuts within the fourth
    // directory entry. The loop adds two cuts for each table: just before its first byte and just
    // before its last.
    std::vector<size_t> cuts = {0, 3, 11, 12 + 16 * 3 + 5};
    for (const auto &[table, place] : font.tables) {
        cuts.push_back(place.first);
        cuts.push_back(place.first + place.second - 1);
    }
    for (const size_t cut : cuts) {
        const BYTES bytes(font.bytes.begin(), font.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(read_everything(bytes).create, out) << cut;
    }
    const DAMAGE_CODES whole = read_everything(font.bytes);
    EXPECT_EQ(whole.create + whole.map + whole.load, 0);
}

// Each the small font with one field broken; each failure frees everything it made, which
// the leak check at the end of the run confirms.
TEST(SfntFont, DamagedFontsAnswerTheirCodes)
{
    const WRITTEN_FONT plain = small_font().write();
    const WRITTEN_FONT compressed = small_compressed_font().write();
    const uint32_t head = plain.offset_of(tag("head"));
    const uint32_t hhea = plain.offset_of(tag("hhea"));
    const uint32_t cmap = plain.offset_of(tag("cmap"));
    const uint32_t loca = plain.offset_of(tag("loca"));
    const uint32_t glyf_length = plain.tables.at(tag("glyf")).second;
    const uint32_t windows_map = cmap + get32(plain.bytes, cmap + 16);
    const std::vector<uint32_t> &glyph = plain.glyph_offsets;
    const std::vector<uint32_t> &compressed_glyph = compressed.glyph_offsets;
    // The place of the non-zero code says at which stage the damage must show, and a row of zeros
    // is damage the reader has to tolerate. Field places used below: units per em at 'head' + 18,
    // the 'loca' format at 'head' + 50, the number of metric pairs at 'hhea' + 34 and the second
    // encoding record's offset at 'cmap' + 16.
    const struct
    {
        const char *what;
        const WRITTEN_FONT &font;
        std::function<void(BYTES &)> damage;
        DAMAGE_CODES codes;
    } cases[] = {
        {"a table beyond the file",
         plain,
         [](BYTES &b) { set32(b, entry_of("hmtx") + 8, static_cast<uint32_t>(b.size())); },
         {out, 0, 0}},
        {"a table whose end passes 32 bits",
         plain,
         [](BYTES &b) { set32(b, entry_of("glyf") + 8, 0xFFFFFFF0u); },
         {out, 0, 0}},
        {"more tables than the file holds", plain, [](BYTES &b) { set16(b, 4, 0xFFFF); }, {out, 0, 0}},
        {"units per em 0", plain, [&](BYTES &b) { set16(b, head + 18, 0); }, {out, 0, 0}},
        {"units per em 15", plain, [&](BYTES &b) { set16(b, head + 18, 15); }, {out, 0, 0}},
        {"units per em 16385", plain, [&](BYTES &b) { set16(b, head + 18, 16385); }, {out, 0, 0}},
        {"index-to-loc format 2", plain, [&](BYTES &b) { set16(b, head + 50, 2); }, {out, 0, 0}},
        {"a 'head' too short for its fields",
         plain,
         [](BYTES &b) { set32(b, entry_of("head") + 12, 50); },
         {out, 0, 0}},
        {"a 'maxp' of six bytes", plain, [](BYTES &b) { set32(b, entry_of("maxp") + 12, 6); }, {out, 0, 0}},
        {"an 'hmtx' shorter than its counts",
         plain,
         [](BYTES &b) { set32(b, entry_of("hmtx") + 12, 22); },
         {out, 0, 0}},
        {"no horizontal metrics for the glyphs",
         plain,
         [&](BYTES &b) { set16(b, hhea + 34, 0); },
         {out, 0, 0}},
        {"a cmap offset past the table",
         plain,
         [&](BYTES &b) { set32(b, cmap + 16, get32(b, entry_of("cmap") + 12)); },
         {0, out, 0}},
        {"a format 4 segment count larger than its subtable",
         plain,
         [&](BYTES &b) { set16(b, windows_map + 6, 0xFFFE); },
         {0, out, 0}},
        {"more encoding records than the table holds",
         plain,
         [&](BYTES &b) { set16(b, cmap + 2, 0x7FFF); },
         {0, out, 0}},
        // Glyph 1's range then ends past 'glyf' and glyph 2's runs backwards: both empty.
        {"'loca' past 'glyf'", plain, [&](BYTES &b) { set32(b, loca + 8, glyf_length + 2); }, {0, 0, 0}},
        {"falling end points", plain, [&](BYTES &b) { set16(b, glyph[2] + 12, 2); }, {0, 0, out}},
        {"an end point repeated", plain, [&](BYTES &b) { set16(b, glyph[2] + 12, 3); }, {0, 0, out}},
        {"65534 points", plain, [&](BYTES &b) { set16(b, glyph[1] + 10, 65533); }, {0, 0, out}},
        // The repeat stops at the last point; what follows is read as coordinates.
        {"a flag repeat past the last point",
         plain,
         [&](BYTES &b) { b[glyph[3] + 10 + 2 + 2 + 3 + 2] = 200; },
         {0, 0, 0}},
        {"instructions past the glyph",
         plain,
         [&](BYTES &b) { set16(b, glyph[3] + 12, 0xFFFF); },
         {0, 0, out}},
        {"a component flagged to go on past the glyph",
         plain,
         [&](BYTES &b) { set16(b, glyph[4] + 16, get16(b, glyph[4] + 16) | 0x0020); },
         {0, 0, out}},
        {"a compressed count of six bytes",
         compressed,
         [&](BYTES &b) {
             // The point count starts 2 bytes into the compressed glyph, where the next case
             // writes its 100. Five bytes of 0x80 from there make a number that still goes on at a
             // sixth byte.
             for (uint32_t at = 2; at < 7; ++at)
                 b[compressed_glyph[1] + at] = 0x80;
         },
         {0, 0, out}},
        {"more compressed points than bytes",
         compressed,
         [&](BYTES &b) { b[compressed_glyph[1] + 2] = 100; },
         {0, 0, out}},
    };
    for (const auto &c : cases) {
        // The cases share the two written fonts, so each one damages a copy; otherwise one case's
        // damage would carry over into the next.
        BYTES bytes = c.font.bytes;
        c.damage(bytes);
        const DAMAGE_CODES codes = read_everything(bytes);
        EXPECT_EQ(codes.create, c.codes.create) << c.what;
        EXPECT_EQ(codes.map, c.codes.map) << c.what;
        EXPECT_EQ(codes.load, c.codes.load) << c.what;
    }

    const BYTES one_font = collection({small_font()});
    EXPECT_EQ(read_everything(one_font, 0).create, 0);
    EXPECT_EQ(read_everything(one_font, 1).create, out) << "a 'ttcf' index past its count";
    BYTES counted = one_font;
    // The font count sits 8 bytes into the collection, after the tag and the version. At 4 bytes
    // for each font's offset, this count needs a list longer than 32 bits can measure, and even
    // index 0, whose own offset is intact, is refused.
    set32(counted, 8, 0x7FFFFFFF);
    EXPECT_EQ(read_everything(counted, 0).create, out) << "a 'ttcf' count the file cannot hold";
}
