// Cities, continents, regions, weather, stadiums and ground changes.
#include "../record_fixture.h"

#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "news/news_item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using record_fixture::load_after_code;

namespace {

std::string text_of(const STRING_CLIENT &client, const char *format)
{
    // The seed text tells a get_text that leaves its argument alone, as for a region of unknown
    // id, from one that empties it, as a city does.
    RAW_STRING text = "(as given)";
    client.get_text(text, format);
    return text.get_text();
}

// Loads one record at index 0 and returns it, or nullptr when the load fails. The pointer is
// released from its unique_ptr on success, so callers don't delete it and use it only while their
// database is alive.
template <class T>
T *load_into(DATABASE &database, int32_t table_id, const std::vector<uint8_t> &bytes, bool host)
{
    BYTE_STREAM stream(1, bytes);
    auto record = std::make_unique<T>();
    if (!load_after_code(*record, stream, database, table_id, 0, host))
        return nullptr;
    // Bytes left over mean the loader read a shorter layout than the test wrote, even if the
    // fields checked later look right.
    EXPECT_TRUE(stream.at_end());
    return record.release();
}

// Builds a host weather record: type code, name, three single bytes, four periods, then index and
// unique id 31. Each period is a two-byte start day and 17 bytes rising by 5 from 0 to 80. The
// parameter type accepts only an array of exactly four days.
std::vector<uint8_t> weather_record(const int16_t (&start_days)[4])
{
    BYTE_STREAM s;
    s.write_char(0);
    RAW_STRING("Mild").pack(s);
    s.write_char(1);
    s.write_char(2);
    s.write_char(3);
    for (const int16_t day : start_days) {
        s.write_short(day);
        for (uint8_t band = 0; band < 17; ++band)
            s.write_char(band * 5);
    }
    s.write_long(0);
    s.write_long(31);
    return s.bytes;
}

} // namespace

// Equality is the trigger, not zero: four sevens are replaced as well, while 10, 20, 0, 1 is kept
// although it is out of order.
TEST(Weather, TakesTheUsualSeasonsOnlyWhenAllFourStartsAreEqual)
{
    const struct
    {
        int16_t stored[4];
        int16_t loaded[4];
    } cases[] = {
        {{0, 0, 0, 0}, {55, 145, 230, 300}},
        {{7, 7, 7, 7}, {55, 145, 230, 300}},
        {{10, 20, 0, 1}, {10, 20, 0, 1}},
        {{60, 150, 240, 310}, {60, 150, 240, 310}},
    };
    for (const auto &c : cases) {
        DATABASE database;
        const WEATHER *weather =
            load_into<WEATHER>(database, table_ids::weather, weather_record(c.stored), true);
        ASSERT_TRUE(weather);
        for (int32_t i = 0; i < WEATHER::period_count; ++i)
            EXPECT_EQ(weather->periods[i].start_day, c.loaded[i]) << c.stored[0] << " period " << i;
        // Entry 6 is the last of a period's 17 bytes, 16 * 5 = 80, so reading the last period to
        // its end is proved too.
        EXPECT_EQ(weather->periods[3].temperature_bands[6], 80);
        EXPECT_EQ(weather->value_3, 3);
    }

    DATABASE database;
    const int16_t zero[4] = {0, 0, 0, 0};
    const WEATHER *weather = load_into<WEATHER>(database, table_ids::weather, weather_record(zero), true);
    ASSERT_TRUE(weather);
    // A period runs from its start day up to the day before the next start. Days before the first
    // start, 0 to 54 here, belong to period 3, which wraps round the year end.
    const struct
    {
        int16_t day;
        int32_t period;
    } days[] = {{0, 3}, {54, 3}, {55, 0}, {144, 0}, {145, 1}, {230, 2}, {299, 2}, {300, 3}, {364, 3}};
    for (const auto &d : days)
        EXPECT_EQ(weather->get_period(d.day), d.period) << d.day;
}

TEST(Cities, MeasureDistancesAndReadTheirLocalNamesFromVersion60)
{
    // The points (0, 0) and (3, 4) lie 5 units apart, which gives 222 in either direction. A
    // finite distance too large for the result stops at INT32_MAX, while an infinite or NaN
    // coordinate gives 0.
    const struct
    {
        float ax, ay, bx, by;
        int32_t distance;
    } cases[] = {
        {0, 0, 3, 4, 222},
        {3, 4, 0, 0, 222},
        {1, 1, 1, 1, 0},
        {0, 0, 3e37f, 3e37f, INT32_MAX},
        {0, 0, std::numeric_limits<float>::infinity(), 0, 0},
        {0, 0, std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const auto &c : cases) {
        CITY a;
        CITY b;
        a.location_x = c.ax;
        a.location_y = c.ay;
        b.location_x = c.bx;
        b.location_y = c.by;
        EXPECT_EQ(a.get_distance(b), c.distance) << c.bx << " " << c.by;
    }

    for (const int16_t version : {59, 60}) {
        BYTE_STREAM s;
        s.write_char(0);
        s.write_char(2); // grammar code
        s.write_float(1.5f);
        s.write_float(-2.0f);
        s.write_char(9);
        s.write_long(-1); // nation
        s.write_long(-1); // weather
        // These three fields sit between the weather reference and the index. Reading them from a
        // version 59 file would take the index and id as text, so there they keep an empty name
        // and a figure of 0.
        if (version >= 60) {
            RAW_STRING("Porth Alder").pack(s);
            s.write_char(1);
            s.write_short(-12);
        }
        s.write_long(0);
        s.write_long(8);
        DATABASE database;
        database.set_version(version);
        const CITY *city = load_into<CITY>(database, table_ids::cities, s.bytes, true);
        ASSERT_TRUE(city) << version;
        EXPECT_STREQ(city->local_name.get_text(), version >= 60 ? "Porth Alder" : "") << version;
        EXPECT_EQ(city->figure, version >= 60 ? -12 : 0) << version;
        EXPECT_EQ(city->location_y, -2.0f);
        // A city empties the text for a format it doesn't know; it does not fall back to its name.
        EXPECT_EQ(text_of(*city, "anything"), "");
    }
}

// The return value of get_text is the grammar code that belongs to the chosen form, and 0 for the
// two forms that have none. An empty or unknown format falls back to the name with its code.
TEST(Continents, NameThemselvesByFormAndReadTheirFlagFromVersion78)
{
    CONTINENT continent;
    continent.name = "Norvania";
    continent.name_grammar_code = 1;
    continent.three_letter = "NRV";
    continent.continentality = "Norvanian";
    continent.federation = "Norvanian Football Union";
    continent.federation_grammar_code = 2;
    continent.federation_short = "NFU";
    continent.federation_short_grammar_code = 3;
    const struct
    {
        const char *format;
        const char *text;
        uint8_t code;
    } cases[] = {
        {"", "Norvania", 1},
        {"long", "Norvania", 1},
        {"continentality", "Norvanian", 0},
        {"3letter", "NRV", 0},
        {"federation_short", "NFU", 3},
        {"federation", "Norvanian Football Union", 2},
        {"other", "Norvania", 1},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        EXPECT_EQ(continent.get_text(text, c.format), c.code) << c.format;
        EXPECT_STREQ(text.get_text(), c.text) << c.format;
    }
    // The search ignores case and finds the short federation name, but a word from inside the full
    // federation name is no match.
    EXPECT_TRUE(continent.matches_search_text(RAW_STRING("nfu")));
    EXPECT_FALSE(continent.matches_search_text(RAW_STRING("union")));
    ASSERT_TRUE(continent.news);
    EXPECT_EQ(continent.news->get_count(), 0);

    // Version 77 has no flag byte, so the flag is 0 whatever is listed as stored. A stored 3 is
    // dropped to 0 at version 80 but kept at 92, so the value has to be judged together with the
    // version.
    const struct
    {
        int16_t version;
        uint8_t stored;
        uint8_t flag;
    } flags[] = {{77, 1, 0}, {78, 1, 1}, {80, 3, 0}, {92, 3, 3}};
    for (const auto &f : flags) {
        BYTE_STREAM s;
        s.write_char(0);
        s.write_char(1);
        s.write_char(2);
        s.write_char(3);
        s.write_float(0.5f);
        if (f.version >= 78)
            s.write_char(f.stored);
        s.write_long(0);
        s.write_long(5);
        DATABASE database;
        database.set_version(f.version);
        RULE_GROUP bound;
        auto loaded = std::make_unique<CONTINENT>();
        // The pointer is set beforehand to show that loading clears it. This is why the record is
        // built by hand here: load_into makes its own and leaves no chance to prepare it.
        loaded->rule_group = &bound;
        BYTE_STREAM stream(1, s.bytes);
        ASSERT_TRUE(load_after_code(*loaded, stream, database, table_ids::continents, 0, true));
        CONTINENT *record = loaded.release();
        EXPECT_EQ(record->flag, f.flag) << f.version;
        EXPECT_EQ(record->rule_group, nullptr);
        EXPECT_EQ(record->federation_short_grammar_code, 3);
    }
}

TEST(Regions, NameThemselvesByTheirIdOnly)
{
    const struct
    {
        int32_t id;
        const char *format;
        const char *text;
    } cases[] = {
        {14, "regionality", "UK & Irish"},
        {14, "", "UK & Ireland"},
        {1, "long", "Africa"},
        {3, "", "Caribbean"},
        {3, "regionality", "Caribbean"},
        {15, "", "(as given)"},
        {0, "regionality", "(as given)"},
    };
    for (const auto &c : cases) {
        REGION region;
        region.set_unique_id(c.id);
        // This name must not show up in the results: the text comes from the id alone, and ids 0
        // and 15 leave the caller's text untouched.
        region.name = "Stored";
        EXPECT_EQ(text_of(region, c.format), c.text) << c.id << " " << c.format;
    }
}

// Each kind gets one entry whose id is in the table and one whose id is not. An entry without a
// record still has to be read to its end and reported as success, or the entries after it would
// start at the wrong byte.
TEST(LanguageEntries, ReplaceTheTextsOfTheRecordOfTheirIdAndDropTheRest)
{
    DATABASE database;
    auto *city = new CITY;
    city->set_unique_id(70);
    ASSERT_TRUE(database.get_table(table_ids::cities)->set_record(city, 0, true));
    auto *continent = new CONTINENT;
    continent->set_unique_id(3);
    // The entry's list has to replace this name, not add to it, so two names are expected
    // afterwards and not three.
    continent->alternative_names.add(new RAW_STRING("Old"));
    ASSERT_TRUE(database.get_table(table_ids::continents)->set_record(continent, 0, true));
    auto *region = new REGION;
    region->set_unique_id(9);
    ASSERT_TRUE(database.get_table(table_ids::regions)->set_record(region, 0, true));
    auto *stadium = new STADIUM;
    stadium->set_unique_id(12);
    ASSERT_TRUE(database.get_table(table_ids::stadiums)->set_record(stadium, 0, true));

    BYTE_STREAM s;
    for (const int32_t id : {70, 71}) {
        s.write_long(id);
        RAW_STRING("Kelmouth").pack(s);
        s.write_char(2);
        RAW_STRING("Kelmuth").pack(s);
        s.write_char(4);
    }
    for (const int32_t id : {4, 3}) {
        s.write_long(id);
        for (const char *text : {"Osteria", "OST"}) {
            RAW_STRING(text).pack(s);
            // The second letter picks out the long name: "Osteria" has a small s and gets a
            // grammar code, "OST" has a capital and gets none.
            if (text[1] == 's')
                s.write_char(1);
        }
        RAW_STRING("Osterian").pack(s);
        RAW_STRING("Osterian Federation").pack(s);
        s.write_char(5);
        RAW_STRING("OSF").pack(s);
        s.write_char(6);
        s.write_char(2);
        RAW_STRING("East").pack(s);
        RAW_STRING("Oster").pack(s);
    }
    for (const int32_t id : {9, 10}) {
        s.write_long(id);
        RAW_STRING("Lowlands").pack(s);
        s.write_char(1);
        RAW_STRING("Vell").pack(s);
    }
    for (const int32_t id : {13, 12}) {
        s.write_long(id);
        RAW_STRING("Quay Road").pack(s);
        s.write_char(7);
    }
    s.position = 0;
    // One call reads one entry, so the calls have to follow the order in which the entries were
    // written: cities, continents, regions, stadiums.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(CITY::read_language_entry(database, s, 60));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(CONTINENT::read_language_entry(database, s));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(REGION::read_language_entry(database, s));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(STADIUM::read_language_entry(database, s));
    EXPECT_TRUE(s.at_end());

    EXPECT_STREQ(city->name.get_text(), "Kelmouth");
    EXPECT_STREQ(city->local_name.get_text(), "Kelmuth");
    EXPECT_EQ(city->local_name_grammar_code, 4);
    EXPECT_STREQ(continent->federation_short.get_text(), "OSF");
    EXPECT_EQ(continent->federation_short_grammar_code, 6);
    ASSERT_EQ(continent->alternative_names.get_count(), 2);
    EXPECT_STREQ(continent->alternative_names.get(0)->get_text(), "East");
    EXPECT_STREQ(region->name.get_text(), "Lowlands");
    ASSERT_EQ(region->member_names.get_count(), 1);
    EXPECT_STREQ(stadium->name.get_text(), "Quay Road");
    EXPECT_EQ(stadium->name_grammar_code, 7);

    // An entry cut short fails.
    BYTE_STREAM cut(1, std::vector<uint8_t>(s.bytes.begin(), s.bytes.begin() + 10));
    // Ten bytes hold the four-byte id and six more, so the entry ends inside the name.
    EXPECT_FALSE(CITY::read_language_entry(database, cut, 60));
}

TEST(Stadiums, RaiseSmallCapacitiesAndFillTheFiguresOfOlderFiles)
{
    // A host stadium of the newest layout, field by field.
    const std::vector<uint8_t> newest = {
        0x00,                   // type code
        0x2C, 0x01, 0x00, 0x00, // capacity 300
        0xC8, 0x00, 0x00, 0x00, // second capacity 200
        0x10, 0x27, 0x00, 0x00, // ground value 10000
        0x03,                   // flags
        0xFF, 0xFF, 0xFF, 0xFF, // owner: none
        0x04,                   // level
        0x90, 0x01, 0x00, 0x00, // reference capacity 400
        0x69, 0x00,             // length 105
        0x44, 0x00,             // width 68
        0x07, 0x08, 0x09,       // ground settings 1, 2, 3
        0x02,                   // grammar code
        0xFF, 0xFF, 0xFF, 0xFF, // city: none
        0xFF, 0xFF, 0xFF, 0xFF, // related stadium: none
        0x00, 0x00, 0x00, 0x00, // index
        0x2A, 0x00, 0x00, 0x00, // unique id 42
    };
    {
        DATABASE database;
        STADIUM *stadium = load_into<STADIUM>(database, table_ids::stadiums, newest, true);
        ASSERT_TRUE(stadium);
        EXPECT_EQ(stadium->capacity, 750);
        EXPECT_EQ(stadium->second_capacity, 200);
        EXPECT_EQ(stadium->reference_capacity, 400);
        EXPECT_EQ(stadium->length, 105);
        EXPECT_EQ(stadium->ground_setting_3, 9);
        // Bytes 1 and 2 become 0x02EE, which is 750. Saving writes the raised capacity back, and
        // the rest of the record must return byte for byte.
        std::vector<uint8_t> raised = newest;
        raised[1] = 0xEE;
        raised[2] = 0x02;
        EXPECT_EQ(record_fixture::saved_bytes(*stadium), raised);
    }

    // The minimum looks at both capacities together: 300 + 200 is under 750, so the capacity
    // becomes 750, while 500 + 250 just reaches it and 500 stays. The last two rows need a sum
    // wider than 32 bits. Wrapped, twice INT32_MAX would be -2 and be raised by mistake, and twice
    // -2000000000 would turn positive and escape the minimum.
    const struct
    {
        int16_t version;
        int32_t capacity;
        int32_t second;
        int32_t loaded;
    } cases[] = {
        {59, 300, 200, 750},
        {59, 500, 250, 500},
        {59, INT32_MAX, INT32_MAX, INT32_MAX},
        {59, -2000000000, -2000000000, 750},
    };
    for (const auto &c : cases) {
        BYTE_STREAM s;
        s.write_char(0);
        s.write_long(c.capacity);
        s.write_long(c.second);
        s.write_long(0);
        s.write_char(1);
        s.write_long(-1);
        s.write_char(5);
        // The grammar code comes straight after the level here; the reference capacity, length,
        // width and three ground settings of the newest layout are absent and have to be filled in
        // by the loader.
        s.write_char(0);
        s.write_long(-1);
        s.write_long(-1);
        s.write_long(0);
        s.write_long(3);
        DATABASE database;
        database.set_version(c.version);
        const STADIUM *stadium = load_into<STADIUM>(database, table_ids::stadiums, s.bytes, true);
        ASSERT_TRUE(stadium) << c.capacity;
        EXPECT_EQ(stadium->capacity, c.loaded) << c.capacity;
        EXPECT_EQ(stadium->second_capacity, c.second);
        // The reference capacity is copied after the raise, so a stored 300 gives 750 here as
        // well.
        EXPECT_EQ(stadium->reference_capacity, c.loaded);
        EXPECT_EQ(stadium->length, 120);
        EXPECT_EQ(stadium->width, 70);
        EXPECT_EQ(stadium->ground_setting_1, 1);
        EXPECT_EQ(stadium->ground_setting_2, 2);
        EXPECT_EQ(stadium->ground_setting_3, 0);
    }

    // A network client's stadium carries no host part.
    BYTE_STREAM client;
    client.write_char(0);
    client.write_char(1);
    client.write_long(-1);
    client.write_long(0);
    client.write_long(0);
    client.write_long(4);
    DATABASE database;
    STADIUM *stadium = load_into<STADIUM>(database, table_ids::stadiums, client.bytes, false);
    ASSERT_TRUE(stadium);
    // The minimum of 750 belongs to the host part, so a client's capacity stays 0; the level of 5
    // is likewise not read from the stream.
    EXPECT_EQ(stadium->capacity, 0);
    EXPECT_EQ(stadium->level, 5);
    // The related stadium was stored as index 0, which is this record's own index. Resolved with
    // the host flag off, it must come out as none, so the flag is set first.
    database.set_host_flag(0);
    database.resolve_tables(1);
    EXPECT_EQ(stadium->get_related_stadium(), nullptr);
}

TEST(Stadiums, KnowTheirGroundsAndTheirStandInName)
{
    // Two pairs of different ids count as one ground, in either order. Ids from different pairs
    // don't match, and neither do ordinary ids that differ.
    const struct
    {
        int32_t a;
        int32_t b;
        bool same;
    } cases[] = {
        {102622, 102623, true},  {102623, 102622, true}, {102618, 102642, true},
        {102623, 102618, false}, {5, 6, false},
    };
    for (const auto &c : cases) {
        STADIUM a;
        STADIUM b;
        a.set_unique_id(c.a);
        b.set_unique_id(c.b);
        EXPECT_EQ(STADIUM::is_same_ground(&a, &b), c.same) << c.a << " " << c.b;
    }
    STADIUM one;
    one.set_unique_id(5);
    EXPECT_TRUE(STADIUM::is_same_ground(&one, &one));
    EXPECT_FALSE(STADIUM::is_same_ground(&one, nullptr));

    STADIUM unknown;
    unknown.set_unique_id(147030);
    unknown.name = "Stored Name";
    unknown.name_grammar_code = 2;
    RAW_STRING text;
    // Only the text is replaced for this id; the grammar code returned is still the stored one.
    EXPECT_EQ(unknown.get_text(text, ""), 2);
    EXPECT_STREQ(text.get_text(), "Unknown Stadium");
    one.name = "Quay Road";
    EXPECT_EQ(text_of(one, "long"), "Quay Road");

    NATION nation;
    CITY city;
    city.set_nation(&nation);
    // The nation is reached through the city, so a stadium without a city has none.
    EXPECT_EQ(one.get_nation(), nullptr);
    one.set_city(&city);
    EXPECT_EQ(one.get_nation(), &nation);
}

TEST(StadiumChanges, LinkTheirSideAndGroundsOnTheHostOnly)
{
    for (const bool host : {true, false}) {
        DATABASE database;
        auto *team = new TEAM_BASE;
        ASSERT_TRUE(database.get_table(table_ids::teams)->set_record(team, 0, true));
        auto *old_ground = new STADIUM;
        auto *new_ground = new STADIUM;
        ASSERT_TRUE(database.get_table(table_ids::stadiums)->set_record(old_ground, 0, true));
        ASSERT_TRUE(database.get_table(table_ids::stadiums)->set_record(new_ground, 1, true));
        BYTE_STREAM s;
        s.write_char(0);
        // Indices 0, 0 and 1 name the side, the old ground and the new one, and -1 stands for no
        // temporary ground. A client's stream goes from the type code straight to the index and
        // id.
        if (host) {
            s.write_long(0);
            s.write_long(0);
            s.write_long(1);
            QV_SHORT_DATE(100, 2005).pack(s);
            QV_SHORT_DATE(200, 2006).pack(s);
            s.write_long(30000);
            s.write_char(1);
            s.write_long(-1);
        }
        s.write_long(0);
        s.write_long(9);
        // The flag has to agree with the host argument of the load and be set before resolving,
        // which turns the stored indices into pointers.
        database.set_host_flag(host ? 1 : 0);
        STADIUM_CHANGE *change =
            load_into<STADIUM_CHANGE>(database, table_ids::stadium_changes, s.bytes, host);
        ASSERT_TRUE(change);
        database.resolve_tables(1);
        EXPECT_EQ(change->team.get(), host ? team : nullptr);
        EXPECT_EQ(change->old_stadium.get(), host ? old_ground : nullptr);
        EXPECT_EQ(change->new_stadium.get(), host ? new_ground : nullptr);
        EXPECT_EQ(change->temporary_stadium.get(), nullptr);
        EXPECT_EQ(change->new_capacity, host ? 30000 : 0);
        // Year 1900 is what a date holds when nothing was read into it.
        EXPECT_EQ(change->end_date.get_year(), host ? 2006 : 1900);
    }
}
