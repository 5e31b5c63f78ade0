/*
 * Exercises HUMAN_NON_PLAYER, the person record of a human manager: his news inbox, followed
 * fixtures, saved bytes, password, staff options and sessions. Most byte tests go through
 * own_bytes and load_own, which handle just his own part of the record; the database version
 * chooses the layout that load expects, and version 0 reads what save writes. The option tests
 * share the HumanOptions fixture, where options name staff by their index in the persons table, so
 * a person has to be in the table before an option can point at him. The session tests use objects
 * that count their own deletion to show when the human frees them.
 */
#include "database/persons/human_non_player.h"

#include "../../foundation/byte_stream.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "news/kinds/dummy_news_item.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A fixture on a day of the year at a kick-off slot, named by its home team's index.
FIXTURE_ID fixture_on(int16_t day, uint16_t year, uint8_t slot, int32_t team)
{
    // The kick-off slot is ORed into the low bits of the packed date, so fixtures of one day at
    // different slots have different ids though they share a date.
    return FIXTURE_ID(QV_SHORT_DATE(day, year).get_value() | slot, team);
}

QV_DATE date_of(int16_t day, uint16_t year)
{
    QV_DATE date;
    date.set_from_value(QV_SHORT_DATE(day, year).get_value());
    return date;
}

std::vector<uint8_t> own_bytes(const HUMAN_NON_PLAYER &human)
{
    // The whole-record flag is false, so the type code and the parts after his own are left out.
    // Byte offsets in the tests below count from his first own field.
    BYTE_STREAM stream;
    EXPECT_TRUE(human.save(stream, false, true));
    return stream.bytes;
}

// Loads his own part as a database of that version holds it; false when refused. The
// whole input must be taken.
bool load_own(HUMAN_NON_PLAYER &human, DATABASE &database, int16_t version, const std::vector<uint8_t> &bytes)
{
    // The version has to be set before load runs, since it selects which fields are expected. A
    // successful load must end exactly at the last byte, otherwise a field read with the wrong
    // width could pass unnoticed.
    database.set_version(version);
    BYTE_STREAM stream(1, bytes);
    const bool loaded = human.load(stream, false, database, table_ids::persons, 0, true);
    EXPECT_TRUE(!loaded || stream.position == int32_t(bytes.size())) << version;
    return loaded;
}

bool contains(const std::vector<uint8_t> &bytes, const std::string &text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// The text as the stream's text form spells it: 16 bits a character.
std::string wide(const std::string &text)
{
    // Each character becomes its byte followed by a zero, so Ab turns into 41 00 62 00.
    std::string out;
    for (char c : text)
        out += std::string{c, '\0'};
    return out;
}

} // namespace

TEST(HumanInbox, KeepsTheNewestFiftyAndCountsTheUnread)
{
    HUMAN_NON_PLAYER human;
    // Item 1 is left unread, the others are read before the next comes.
    for (int32_t serial = 1; serial <= 50; ++serial) {
        // The true makes the item count as unread. Items added with false further down leave the
        // count alone.
        EXPECT_TRUE(human.add_news_item(new DUMMY_NEWS_ITEM(serial), true));
        if (serial > 1)
            human.mark_news_item_read(human.find_news_item(serial));
    }
    EXPECT_EQ(human.unread_count, 1);
    EXPECT_EQ(human.get_news_count(), 50);

    // The 51st pushes out the unread first item.
    EXPECT_TRUE(human.add_news_item(new DUMMY_NEWS_ITEM(51), true));
    EXPECT_EQ(human.get_news_count(), 50);
    // Dropping the unread item takes one off the count and the new unread item adds one, so it
    // ends at 1 again.
    EXPECT_EQ(human.unread_count, 1);
    EXPECT_EQ(human.find_news_item(1), nullptr);
    EXPECT_EQ(human.get_news_item(0)->get_serial_id(), 2);
    EXPECT_EQ(human.get_news_item(49)->get_serial_id(), 51);

    // A repeat of the newest is dropped; a repeat of an older one is not a repeat.
    EXPECT_FALSE(human.add_news_item(new DUMMY_NEWS_ITEM(51), true));
    EXPECT_EQ(human.unread_count, 1);
    EXPECT_EQ(human.get_news_item(49)->get_serial_id(), 51);

    // 49 more take the start round to slot 0 again; the order stays oldest first.
    for (int32_t serial = 52; serial <= 100; ++serial)
        ASSERT_TRUE(human.add_news_item(new DUMMY_NEWS_ITEM(serial), false));
    // Positions count from the oldest item kept, whatever slot it is in: with 51 to 100 kept,
    // position 0 is 51 and position 49 is 100.
    for (int32_t position = 0; position < 50; ++position)
        EXPECT_EQ(human.get_news_item(position)->get_serial_id(), 51 + position) << position;
    EXPECT_TRUE(human.add_news_item(new DUMMY_NEWS_ITEM(101), false));
    EXPECT_EQ(human.get_news_item(0)->get_serial_id(), 52);
    EXPECT_EQ(human.get_news_item(49)->get_serial_id(), 101);
    // 51 was unread when the ring dropped it.
    EXPECT_EQ(human.unread_count, 0);
}

TEST(HumanInbox, RemovesAndFindsItems)
{
    HUMAN_NON_PLAYER human;
    for (int32_t serial = 10; serial < 15; ++serial)
        human.add_news_item(new DUMMY_NEWS_ITEM(serial), true);
    human.mark_news_item_read(human.find_news_item(11));
    EXPECT_EQ(human.unread_count, 4);

    // Removal goes by position, not by serial id: position 1 is item 11. The items behind it move
    // down, so position 2 is 13 in the next call.
    human.remove_news_item(1); // read: the count stays
    EXPECT_EQ(human.unread_count, 4);
    human.remove_news_item(2); // 13, unread
    EXPECT_EQ(human.unread_count, 3);
    ASSERT_EQ(human.get_news_count(), 3);
    EXPECT_EQ(human.get_news_item(0)->get_serial_id(), 10);
    EXPECT_EQ(human.get_news_item(1)->get_serial_id(), 12);
    EXPECT_EQ(human.get_news_item(2)->get_serial_id(), 14);
    EXPECT_EQ(human.find_news_item(12), human.get_news_item(1));
    EXPECT_EQ(human.find_news_item(13), nullptr);

    // Three items are left, so 0 to 2 are the valid positions. Both 3 and -1 are reported and
    // change nothing, which gives the two captured reports.
    human.remove_news_item(3);
    EXPECT_EQ(human.get_news_count(), 3);
    EXPECT_EQ(human.get_news_item(-1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST(HumanInbox, TheDummyItemIsASerialIdAlone)
{
    DUMMY_NEWS_ITEM item(7);
    RAW_STRING text;
    BYTE_STREAM stream;
    EXPECT_EQ(item.get_serial_id(), 7);
    EXPECT_EQ(item.type_id(), 0);
    EXPECT_EQ(item.category(), 0);
    EXPECT_FALSE(item.build_text(nullptr, text, 0));
    // False here means that this kind has no text and no data; the stream is left untouched.
    EXPECT_FALSE(item.write_kind_data(stream));
    EXPECT_FALSE(item.read_kind_data(stream));
    EXPECT_TRUE(stream.bytes.empty());
}

TEST(HumanFixtures, OneFixtureADateAndAtMostAHundred)
{
    HUMAN_NON_PLAYER human;
    human.follow_fixture(fixture_on(40, 2003, 30, 5));
    human.follow_fixture(fixture_on(40, 2003, 50, 8));
    // The slot does not matter for the limit of one a date: day 40 at slot 50 displaces day 40 at
    // slot 30, leaving team 8.
    ASSERT_EQ(human.get_followed_count(), 1);
    EXPECT_EQ(human.get_followed_fixture(0)->get_team_index(), 8);

    // Following it again stops following it.
    human.follow_fixture(fixture_on(40, 2003, 50, 8));
    EXPECT_EQ(human.get_followed_count(), 0);

    // The team index equals the day, so it tells which fixtures stayed: the 101st pushes out day
    // 1, and days 2 to 101 remain.
    for (int16_t day = 1; day <= 101; ++day)
        human.follow_fixture(fixture_on(day, 2003, 1, day));
    ASSERT_EQ(human.get_followed_count(), 100);
    EXPECT_EQ(human.get_followed_fixture(0)->get_team_index(), 2);
    EXPECT_EQ(human.get_followed_fixture(99)->get_team_index(), 101);
}

TEST(HumanFixtures, AWatchedFixtureOfHisOwnSideIsDroppedWhenAskedAbout)
{
    DATABASE database;
    DATABASE_TABLE *teams = database.get_table(table_ids::teams);
    TEAM *sides[3] = {new TEAM, new TEAM, new TEAM};
    for (TEAM *side : sides)
        teams->add_record(side);
    auto *human = new HUMAN_NON_PLAYER;
    database.get_table(table_ids::persons)->add_record(human);
    sides[2]->set_manager(human);

    const auto fixture = [&](TEAM *home, TEAM *away) {
        FIXTURE made;
        made.home_team = home;
        made.away_team = away;
        made.date = date_of(40, 2003);
        return made;
    };
    const FIXTURE others = fixture(sides[0], sides[1]);
    const FIXTURE his_away = fixture(sides[1], sides[2]);
    FIXTURE_ID id;
    others.get_id(id);
    human->follow_fixture(id);
    EXPECT_TRUE(human->is_watching_fixture(others));
    // Asked twice because asking can change the list when the side is his own. For other sides the
    // fixture has to stay followed.
    EXPECT_TRUE(human->is_watching_fixture(others));
    // Another day's fixture of the same home side is not the one he follows.
    FIXTURE later = others;
    later.date = date_of(41, 2003);
    EXPECT_FALSE(human->is_watching_fixture(later));

    his_away.get_id(id);
    human->follow_fixture(fixture_on(50, 2003, 1, 0));
    // His side plays away here, and the id names only the home side, so the list alone does not
    // show that the fixture is his. It falls on day 40 like the one followed before and displaces
    // it; with day 50 that makes two.
    human->follow_fixture(id);
    ASSERT_EQ(human->get_followed_count(), 2);
    // The question both answers no and removes the entry, so only the fixture on day 50 is left.
    EXPECT_FALSE(human->is_watching_fixture(his_away));
    ASSERT_EQ(human->get_followed_count(), 1);
    EXPECT_EQ(human->get_followed_fixture(0)->get_team_index(), 0);
    sides[2]->set_manager(nullptr);
}

TEST(HumanRecord, StartsAsANewManager)
{
    HUMAN_NON_PLAYER human;
    EXPECT_EQ(human.get_index(), -1);
    EXPECT_EQ(human.get_current_reputation(), 2500);
    EXPECT_EQ(human.get_home_reputation(), 2500);
    EXPECT_EQ(human.get_world_reputation(), 50);
    EXPECT_EQ(human.get_current_ability(), 80);
    EXPECT_EQ(human.get_potential_ability(), 200);
    EXPECT_EQ(human.get_preferred_formation(), 3);
    EXPECT_EQ(human.client_id, -2);
    EXPECT_EQ(human.registered, 1);
    EXPECT_EQ(human.match_view_mode, 2);
    EXPECT_EQ(human.match_view_rate, 1.0);
    for (const STAFF_OPTIONS *options : {&human.club_options, &human.national_options}) {
        EXPECT_EQ(options->assistant_handles_training, 0);
        EXPECT_EQ(options->assistant_arranges_friendlies, 0);
        // The columns follow the order of the four flag checks below. At the start only entry 0 is
        // controlled by the human and only entry 2 leaves renewals to the assistant. A staff index
        // of -1 names nobody.
        const uint8_t expected[3][4] = {{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}};
        for (int32_t i = 0; i < 3; ++i) {
            const STAFF_OPTIONS::TEAM_ENTRY &entry = options->team[i];
            EXPECT_EQ(entry.renewals_by_assistant, expected[i][0]) << i;
            EXPECT_EQ(entry.coach_takes_friendlies, expected[i][1]) << i;
            EXPECT_EQ(entry.human_controls, expected[i][2]) << i;
            EXPECT_EQ(entry.use_current_tactics, expected[i][3]) << i;
            EXPECT_EQ(entry.staff, -1) << i;
        }
    }
}

TEST(HumanRecord, WritesItsOwnFieldsAsThePinnedBytes)
{
    DATABASE database;
    HUMAN_NON_PLAYER human;
    human.set_index(4);
    // A live client number is not saved: 3 is written as -2, the bytes FE FF, and a load gives
    // back that -2.
    human.client_id = 3;
    human.away = 1;
    human.set_away_options(0x80, nullptr);
    human.unread_count = 2;
    human.fog_index = 7;
    human.scouting_set_up = 1;
    human.club_options.team[1].staff = 0x0102;
    // Loading drops fixtures already past, so the followed one is on day 31, after the current day
    // 30. Otherwise the bytes written after the load would differ.
    database.set_current_date(date_of(30, 2003));
    human.follow_fixture(fixture_on(31, 2003, 4, 9));
    HUMAN_NON_PLAYER kept;
    kept.set_index(12);
    human.set_kept_selection_entry(0, &kept, 0x0305);
    human.registered = 0;

    // In order: client -2, away 1, away options 0x0080, unread count 2, fog_index 7 in four bytes,
    // scouting_set_up 1 and a four-byte zero for the empty password text. That makes 16 bytes,
    // with the text starting at byte 12.
    std::vector<uint8_t> expected = {0xFE, 0xFF, 1, 0x80, 0, 2, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0};
    // An entry is four flags, a four-byte staff index and one closing byte, nine in all. With two
    // leading bytes a set of options takes 2 + 3 * 9 = 29 bytes, and the club's and national sets
    // together 58.
    const std::vector<uint8_t> defaults[3] = {{0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0},
                                              {0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0},
                                              {1, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0}};
    for (int32_t options = 0; options < 2; ++options) {
        expected.insert(expected.end(), {0, 0});
        for (int32_t i = 0; i < 3; ++i) {
            std::vector<uint8_t> entry = defaults[i];
            // Only the club's entry 1 names someone: index 0x0102 is stored low byte first as 02
            // 01 00 00.
            if (options == 0 && i == 1)
                entry = {0, 1, 0, 0, 0x02, 0x01, 0, 0, 0};
            expected.insert(expected.end(), entry.begin(), entry.end());
        }
    }
    // View mode 2, then the view rate as an eight-byte double, where 1.0 ends in F0 3F.
    expected.insert(expected.end(), {2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    const uint32_t key = QV_SHORT_DATE(31, 2003).get_value() | 4;
    expected.insert(expected.end(), {1, uint8_t(key), uint8_t(key >> 8), uint8_t(key >> 16), uint8_t(key >> 24), 9,
                                     0, 0, 0});
    // Sixteen kept entries of six bytes, a person index and a 16-bit value. Entry 0 holds index 12
    // and 0x0305; an unused entry holds -1 and 0.
    expected.insert(expected.end(), {12, 0, 0, 0, 0x05, 0x03});
    for (int32_t i = 1; i < 16; ++i)
        expected.insert(expected.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0});
    // The last nine bytes are a filter count of 0, the filter in force as -1 and registered as 0.
    expected.insert(expected.end(), {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0});
    EXPECT_EQ(own_bytes(human), expected);

    // Read back and written again, the bytes are the same; a connection is not kept.
    HUMAN_NON_PLAYER loaded;
    ASSERT_TRUE(load_own(loaded, database, 0, expected));
    EXPECT_EQ(loaded.client_id, -2);
    EXPECT_EQ(loaded.registered, 0);
    EXPECT_EQ(own_bytes(loaded), expected);

    // The whole record, with the staff member and the person after it, round-trips too.
    BYTE_STREAM whole;
    ASSERT_TRUE(human.save(whole, true, true));
    BYTE_STREAM in(1, whole.bytes);
    // Load expects the stream to stand just after the type code, so the first byte is skipped by
    // hand.
    in.position = 1;
    HUMAN_NON_PLAYER *again = new HUMAN_NON_PLAYER;
    ASSERT_TRUE(again->load(in, true, database, table_ids::persons, 4, true));
    EXPECT_EQ(in.position, int32_t(whole.bytes.size()));
    BYTE_STREAM rewritten;
    ASSERT_TRUE(again->save(rewritten, true, true));
    EXPECT_EQ(rewritten.bytes, whole.bytes);
}

TEST(HumanRecord, OlderVersionsLoadWhatTheyHeldAndDefaultTheRest)
{
    // Each older layout as the versions wrote it, with markers the load must find.
    const auto older = [](int16_t version) {
        // Fields are written in stream order, and each condition gives the versions that hold the
        // field. The 0xEE bytes fill space found only in older layouts: if load did not skip them,
        // the fields behind them would take wrong values and the load would not end at the last
        // byte.
        BYTE_STREAM out;
        out.write_short(-1);
        out.write_char(1);
        out.write_short(0x21);
        if (version < 36)
            out.write_char(0xEE);
        out.write_short(3);
        out.write_long(5);
        out.write_char(1);
        if (version > 60)
            RAW_STRING().pack(out);
        if (version > 74) {
            STAFF_OPTIONS options;
            options.assistant_handles_training = 1;
            options.write(out);
            options.write(out);
        }
        if (version >= 79) {
            out.write_char(4);
            out.write_double(2.5);
        }
        if (version <= 57)
            for (int32_t i = 0; i < 13; ++i)
                out.write_char(0xEE);
        if (version > 38) {
            out.write_char(1);
            // Day 200 lies after the current day 100, so the load does not drop this fixture as
            // past.
            fixture_on(200, 2003, 0, 6).pack(out);
        }
        if (version > 62)
            for (int32_t i = 0; i < 16; ++i) {
                out.write_long(i);
                out.write_short(int16_t(i));
            }
        if (version > 71)
            out.write_long(0);
        if (version >= 76)
            out.write_long(-1);
        if (version > 93)
            out.write_char(0);
        return out.bytes;
    };
    // The versions sit at the borders of the layout: 74 is the last without options, 78 the last
    // without a view mode and 79 the first with one. Version 35 holds no fixture, 57 holds one but
    // no kept selection. What a version lacks must keep its starting value, such as view rate 1.0
    // and registered 1; version 105 does hold registered and brings in 0.
    const struct
    {
        int16_t version;
        bool options;
        uint8_t view_mode;
        double view_rate;
        int32_t followed;
        int32_t kept_person_1;
        uint8_t registered;
    } cases[] = {
        {35, false, 2, 1.0, 0, -1, 1},  {57, false, 2, 1.0, 1, -1, 1}, {74, false, 2, 1.0, 1, 1, 1},
        {78, true, 2, 1.0, 1, 1, 1},    {79, true, 4, 2.5, 1, 1, 1},   {105, true, 4, 2.5, 1, 1, 0},
    };
    for (const auto &c : cases) {
        DATABASE database;
        database.set_current_date(date_of(100, 2003));
        HUMAN_NON_PLAYER human;
        ASSERT_TRUE(load_own(human, database, c.version, older(c.version))) << c.version;
        // A new manager starts with -2, so -1 shows that the value was read from the stream.
        EXPECT_EQ(human.client_id, -1) << c.version;
        EXPECT_EQ(human.away, 1) << c.version;
        EXPECT_EQ(human.away_options, 0x21) << c.version;
        EXPECT_EQ(human.unread_count, 3) << c.version;
        EXPECT_EQ(human.fog_index, 5) << c.version;
        EXPECT_EQ(human.club_options.assistant_handles_training, c.options ? 1 : 0) << c.version;
        EXPECT_EQ(human.national_options.team[0].human_controls, 1) << c.version;
        EXPECT_EQ(human.match_view_mode, c.view_mode) << c.version;
        EXPECT_EQ(human.match_view_rate, c.view_rate) << c.version;
        EXPECT_EQ(human.get_followed_count(), c.followed) << c.version;
        EXPECT_EQ(human.kept_selection[1].person, c.kept_person_1) << c.version;
        EXPECT_EQ(human.news_filter_in_force, -1) << c.version;
        EXPECT_EQ(human.registered, c.registered) << c.version;
    }
}

TEST(HumanRecord, ReadingDropsPastFixturesAndKeepsTheNewestHundred)
{
    DATABASE database;
    database.set_current_date(date_of(100, 2003));
    HUMAN_NON_PLAYER source;
    std::vector<uint8_t> bytes = own_bytes(source);
    // The fixture count is byte 83: 5 past fixtures, then 120 to come.
    const size_t at = 83;
    ASSERT_EQ(bytes[at], 0);
    BYTE_STREAM fixtures;
    fixtures.write_char(125);
    for (int16_t day = 95; day < 100; ++day)
        fixture_on(day, 2003, 0, day).pack(fixtures);
    for (int16_t day = 100; day < 220; ++day)
        fixture_on(day, 2003, 0, day).pack(fixtures);
    // The zero count is replaced by the new count and its 125 packed fixtures. The fields behind
    // it only move back.
    bytes.erase(bytes.begin() + at);
    bytes.insert(bytes.begin() + at, fixtures.bytes.begin(), fixtures.bytes.end());

    HUMAN_NON_PLAYER human;
    ASSERT_TRUE(load_own(human, database, 0, bytes));
    // Days 95 to 99 are past and fall away. Of days 100 to 219 the 20 earliest give way to the
    // limit of a hundred, which leaves 120 to 219.
    ASSERT_EQ(human.get_followed_count(), 100);
    EXPECT_EQ(human.get_followed_fixture(0)->get_team_index(), 120);
    EXPECT_EQ(human.get_followed_fixture(99)->get_team_index(), 219);
}

TEST(HumanRecord, RefusesFilterCountsTheFileCannotHold)
{
    DATABASE database;
    HUMAN_NON_PLAYER source;
    source.fog_index = 9;
    const std::vector<uint8_t> good = own_bytes(source);
    // The filter count is the 32-bit value 9 bytes before the end.
    for (const uint32_t count : {1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        std::vector<uint8_t> bytes = good;
        // Behind the count stand only the filter in force and registered, 4 + 1 bytes, so the
        // count starts 4 + 5 = 9 from the end. With no filter data there, even a count of 1 has to
        // be refused. The largest count would be -1 if it were read as signed.
        const size_t at = bytes.size() - 9;
        for (int32_t i = 0; i < 4; ++i)
            bytes[at + i] = uint8_t(count >> (8 * i));
        HUMAN_NON_PLAYER human;
        EXPECT_FALSE(load_own(human, database, 0, bytes)) << count;
        // This field comes long before the filter count in the bytes, yet it keeps its starting
        // -1. A refused load must not leave behind values it read before it failed.
        EXPECT_EQ(human.fog_index, -1) << count;
    }
}

TEST(HumanPassword, OnlyASaltedHashIsKept)
{
    DATABASE database;
    HUMAN_NON_PLAYER human;
    // While no password is set, the empty text is accepted and another text is not.
    EXPECT_TRUE(human.check_password(RAW_STRING("")));
    EXPECT_FALSE(human.check_password(RAW_STRING("anything")));

    ASSERT_TRUE(human.set_password(RAW_STRING("Quokka7")));
    const std::string stored = human.get_password_text().to_c_string();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. The prefix is the one crypt uses for yescrypt hashes.
    EXPECT_EQ(stored.rfind("$y$", 0), 0u);
    EXPECT_EQ(stored.find("Quokka7"), std::string::npos);
    EXPECT_TRUE(human.check_password(RAW_STRING("Quokka7")));
    EXPECT_FALSE(human.check_password(RAW_STRING("quokka7")));
    EXPECT_FALSE(human.check_password(RAW_STRING("")));
    const std::vector<uint8_t> saved = own_bytes(human);
    // Texts are saved at 16 bits a character, so the clear text is looked for in that form as well
    // as in plain bytes.
    EXPECT_FALSE(contains(saved, wide("Quokka7")));
    EXPECT_FALSE(contains(saved, "Quokka7"));

    // Two hashes of one password differ by their salt.
    HUMAN_NON_PLAYER other;
    other.set_password(RAW_STRING("Quokka7"));
    EXPECT_NE(stored, other.get_password_text().to_c_string());

    // Setting the empty text takes the password away instead of storing a hash of it.
    human.set_password(RAW_STRING(""));
    EXPECT_FALSE(human.has_password());
}

TEST(HumanPassword, AnOlderGamesClearTextIsHashedAsItLoads)
{
    DATABASE database;
    HUMAN_NON_PLAYER source;
    std::vector<uint8_t> bytes = own_bytes(source);
    // The empty text at byte 12 becomes the clear text an older game kept.
    BYTE_STREAM text;
    RAW_STRING("Wombat").pack(text);
    // Bytes 12 to 15 are the zero that stands for the empty text. They make way for the packed
    // clear text, and the rest of the record follows unchanged.
    bytes.erase(bytes.begin() + 12, bytes.begin() + 16);
    bytes.insert(bytes.begin() + 12, text.bytes.begin(), text.bytes.end());

    HUMAN_NON_PLAYER human;
    ASSERT_TRUE(load_own(human, database, 0, bytes));
    EXPECT_TRUE(human.check_password(RAW_STRING("Wombat")));
    EXPECT_FALSE(human.check_password(RAW_STRING("wombat")));
    EXPECT_EQ(std::string(human.get_password_text().to_c_string()).rfind("$y$", 0), 0u);
    const std::vector<uint8_t> saved = own_bytes(human);
    EXPECT_FALSE(contains(saved, wide("Wombat")));

    // The hash read back is kept as it is.
    HUMAN_NON_PLAYER again;
    ASSERT_TRUE(load_own(again, database, 0, saved));
    // Hashing a stored hash once more would change the text, and his password would no longer
    // match. Equal texts show that load tells a hash from clear text.
    EXPECT_STREQ(again.get_password_text().to_c_string(), human.get_password_text().to_c_string());
}

namespace {

// A club of four sides with its staff in the person table: the human runs the first
// team, the assistant works at the reserves, a stranger at another club.
class HumanOptions : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int32_t i = 0; i < 4; ++i) {
            sides[i] = new TEAM(i == 0 ? TEAM_BASE::first_team : i, &club, 1);
            club.get_teams().add(sides[i]);
        }
        other_first = new TEAM(TEAM_BASE::first_team, &other_club, 1);
        other_club.get_teams().add(other_first);
        DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        human = new HUMAN_NON_PLAYER;
        assistant = new ACTUAL_NON_PLAYER;
        stranger = new ACTUAL_NON_PLAYER;
        // The order of adding gives the human index 0, the assistant 1 and the stranger 2. The
        // streamed options below rely on the assistant's 1.
        persons->add_record(human);
        persons->add_record(assistant);
        persons->add_record(stranger);
        human->set_club_team(sides[0]);
        assistant->set_club_team(sides[1]);
        stranger->set_club_team(other_first);
        sides[0]->set_manager(human);
    }

    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the sides go while the
        // clubs and the database still exist. The persons were handed to the table and are not
        // deleted here.
        for (TEAM *side : sides)
            delete side;
        delete other_first;
    }

    DATABASE database;
    CLUB club;
    CLUB other_club;
    TEAM *sides[4] = {};
    TEAM *other_first = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    ACTUAL_NON_PLAYER *assistant = nullptr;
    ACTUAL_NON_PLAYER *stranger = nullptr;
};

} // namespace

TEST_F(HumanOptions, TheFirstTeamIsHisAndTheOthersFollowHisOptions)
{
    human->club_options.team[0].human_controls = 0;
    human->club_options.team[1].staff = assistant->get_index();
    human->club_options.team[2].staff = stranger->get_index();
    human->club_options.team[2].human_controls = 0;
    // The first team stays with the human although its entry has human_controls 0. Side 1 goes to
    // the assistant, who works at this club. Side 2 names the stranger and ends up with nobody.
    // Side 3 has no entry of its own among the three and falls to the human.
    const struct
    {
        int32_t side;
        bool human_picks;
        PERSON *person;
    } cases[] = {{0, true, human}, {1, false, assistant}, {2, false, nullptr}, {3, true, human}};
    for (const auto &c : cases) {
        PERSON *person = nullptr;
        EXPECT_EQ(human->get_team_controller(sides[c.side], person), c.human_picks) << c.side;
        EXPECT_EQ(person, c.person) << c.side;
        EXPECT_EQ(sides[c.side]->get_manager(), c.person) << c.side;
    }
    // The stranger works for another club and was dropped.
    EXPECT_EQ(human->club_options.team[2].staff, -1);
    EXPECT_EQ(human->club_options.team[1].staff, assistant->get_index());

    // A side he picks himself counts as his while he is active; one he left to staff not.
    human->client_id = HUMAN_NON_PLAYER::local_client;
    human->club_options.team[2].human_controls = 1;
    EXPECT_TRUE(sides[2]->is_human_managed(false));
    EXPECT_FALSE(sides[1]->is_human_managed(false));
    // With true, a side he left to his staff counts as well.
    EXPECT_TRUE(sides[1]->is_human_managed(true));
    // Another club's side is no concern of his options.
    PERSON *person = nullptr;
    EXPECT_TRUE(human->get_team_controller(other_first, person));
    EXPECT_EQ(person, human);
}

TEST_F(HumanOptions, OptionsStreamAsOneRecord)
{
    STAFF_OPTIONS options;
    options.assistant_arranges_friendlies = 1;
    options.team[2].staff = assistant->get_index();
    options.team[2].use_current_tactics = 1;
    BYTE_STREAM message;
    ASSERT_TRUE(HUMAN_NON_PLAYER::write_options(options, message, database));
    // Two leading flags, then three entries of nine bytes. The last entry names the assistant,
    // index 1, in bytes 24 to 27.
    const std::vector<uint8_t> expected = {0, 1, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,
                                           0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0,
                                           1, 1, 0, 1, 1,    0,    0,    0,    0};
    EXPECT_EQ(message.bytes, expected);

    STAFF_OPTIONS read;
    BYTE_STREAM in(1, message.bytes);
    ASSERT_TRUE(HUMAN_NON_PLAYER::read_options(read, in, database));
    EXPECT_EQ(read.assistant_arranges_friendlies, 1);
    EXPECT_EQ(read.team[2].staff, assistant->get_index());
    EXPECT_EQ(read.team[2].use_current_tactics, 1);

    // A reference to no one in the table is refused and the options stay as they were.
    std::vector<uint8_t> bad = expected;
    // Byte 25 is the second byte of that staff index, so 1 becomes 0x4001, or 16385, far beyond
    // the three persons in the table.
    bad[25] = 0x40;
    BYTE_STREAM bad_in(1, bad);
    EXPECT_FALSE(HUMAN_NON_PLAYER::read_options(read, bad_in, database));
    EXPECT_EQ(read.team[2].staff, assistant->get_index());

    STAFF_OPTIONS copy;
    HUMAN_NON_PLAYER::copy_options(copy, read);
    EXPECT_EQ(copy.team[2].staff, assistant->get_index());
}

TEST_F(HumanOptions, FillsTheClubOptionsFromTheStaff)
{
    // Without an assistant or any staff the other sides go to the first team's manager.
    human->fill_club_options_from_club(&club);
    EXPECT_EQ(human->club_options.team[0].staff, human->get_index());
    EXPECT_EQ(human->club_options.team[1].staff, human->get_index());
    EXPECT_EQ(human->club_options.team[2].staff, human->get_index());
    // Entry 2 starts with renewals left to the assistant and entry 1 with friendlies left to the
    // coach. Both flags are cleared when the human himself is named for these sides.
    EXPECT_EQ(human->club_options.team[2].renewals_by_assistant, 0);
    EXPECT_EQ(human->club_options.team[1].coach_takes_friendlies, 0);

    assistant->set_club_job(job_codes::assistant_manager);
    STORED_REFERENCE<NON_PLAYER> staff_entry;
    staff_entry.set(assistant);
    sides[1]->get_coaching_staff().add(staff_entry);
    // A second manager with untouched options is used, because the first call has already changed
    // those of the human.
    HUMAN_NON_PLAYER fresh;
    fresh.fill_club_options_from_club(&club);
    EXPECT_EQ(fresh.club_options.team[1].staff, assistant->get_index());
    EXPECT_EQ(fresh.club_options.team[2].staff, assistant->get_index());
    EXPECT_EQ(fresh.club_options.team[2].renewals_by_assistant, 1);
}

namespace {

// A real player with the abilities and age the test gives him.
class SET_PLAYER : public ACTUAL_PLAYER
{
public:
    SET_PLAYER(int16_t current, int16_t potential, uint8_t age) : current(current), potential(potential), age(age) {}
    int16_t get_current_ability() const override { return current; }
    int16_t get_potential_ability() const override { return potential; }
    // The date is ignored, so his age is the same on whatever day it is asked for.
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }

private:
    int16_t current;
    int16_t potential;
    uint8_t age;
};

} // namespace

TEST_F(HumanOptions, SquadStatusesAtTheStartOfAGame)
{
    // Reputation 6500: above 130 gives 3, above 100 gives 4, a young player above 65 6.
    sides[0]->set_reputation(6500);
    // The limits are strict: 131 gives 3, 130 and 101 give 4, and 100 gives neither. With
    // potential 66 a player of 22 gets 6, but one of 23 gets 0. A status of 0 or 7 is worked out
    // anew in these rows, while 2 and 8 stay as they were.
    const struct
    {
        int16_t current;
        int16_t potential;
        uint8_t age;
        int8_t status;
        uint8_t kind;
        uint8_t flags;
        int32_t side;
        int8_t expected_status;
        // Bits 0x01 and 0x02 are cleared and 0x20 is kept. Bit 0x04 is set under a full contract
        // but not under a loan, so 0x21 becomes 0x24 in one row and 0x20 in the next.
        uint8_t expected_flags;
        // Players who end with status 2, 3 or 4 are found in the first team, even those who began
        // at another side. Those with 0, 6 or 8 stay where they were.
        int32_t expected_side;
    } cases[] = {
        {131, 150, 30, 0, contract_kinds::full, 0x01, 1, 3, 0x04, 0},
        {130, 150, 30, 0, contract_kinds::full, 0x21, 0, 4, 0x24, 0},
        {101, 150, 30, 7, contract_kinds::loan, 0x21, 1, 4, 0x20, 0},
        {100, 66, 22, 0, contract_kinds::full, 0x00, 1, 6, 0x04, 1},
        {100, 66, 23, 7, contract_kinds::full, 0x00, 1, 0, 0x04, 1},
        {100, 65, 20, 8, contract_kinds::loan, 0x02, 1, 8, 0x00, 1},
        {50, 50, 30, 2, contract_kinds::full, 0x00, 2, 2, 0x04, 0},
    };
    std::vector<std::unique_ptr<SET_PLAYER>> players;
    for (const auto &c : cases) {
        auto player = std::make_unique<SET_PLAYER>(c.current, c.potential, c.age);
        CONTRACT *contract = create_contract(c.kind);
        contract->set_employer(&club);
        contract->set_squad_status(c.status);
        contract->transfer_status = c.flags;
        player->add_contract(contract);
        player->set_club_team(sides[c.side]);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player.get());
        sides[c.side]->get_players().add(entry);
        // A value of 1 lies far below the 5000 that a fresh valuation reaches at least, so it
        // shows whether the figure was replaced.
        player->set_value(1);
        players.push_back(std::move(player));
    }
    human->set_up_squad_statuses(&club);
    for (size_t i = 0; i < players.size(); ++i) {
        const auto &c = cases[i];
        const CONTRACT *contract = players[i]->get_contract(0);
        EXPECT_EQ(contract->get_squad_status(), c.expected_status) << i;
        EXPECT_EQ(contract->transfer_status, c.expected_flags) << i;
        EXPECT_EQ(club.find_team_of_person(players[i].get()), sides[c.expected_side]) << i;
        // A player held outright is valued afresh for the club, as his own club values
        // him; a loan keeps the figure he had.
        const int32_t value = c.kind == contract_kinds::loan
                                  ? 1
                                  : players[i]->get_transfer_value(&club, true, players[i]->get_value_hint());
        EXPECT_EQ(players[i]->get_stored_transfer_value(), value) << i;
        EXPECT_GE(players[i]->get_stored_transfer_value(), c.kind == contract_kinds::loan ? 1 : 5000) << i;
    }
}

namespace {

// A session kind of the test's own: a type id and two keys.
class KEYED_SESSION : public EDIT_SESSION
{
public:
    // The counter is optional and belongs to the test. The destructor raises it, so a test can see
    // when a session is deleted and that it happens once.
    KEYED_SESSION(uint16_t type, int32_t key1, int32_t key2, int32_t *deleted = nullptr)
        : type(type), key1(key1), key2(key2), deleted(deleted)
    {
    }
    ~KEYED_SESSION() override
    {
        if (deleted)
            ++*deleted;
    }
    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override { return key1; }
    int32_t get_key2() const override { return key2; }

private:
    uint16_t type;
    int32_t key1;
    int32_t key2;
    int32_t *deleted;
};

} // namespace

TEST(HumanSessions, FoundByTypeAndKeysAndTakenOutOfBothLists)
{
    int32_t deleted = 0;
    HUMAN_NON_PLAYER human;
    auto *tactic = new KEYED_SESSION(3, 7, -1, &deleted);
    auto *offer = new KEYED_SESSION(1, 7, 12, &deleted);
    // With null there is nothing to replace, so the session is added to the list.
    human.replace_or_add_edit_session(nullptr, tactic);
    human.replace_or_add_edit_session(nullptr, offer);
    EXPECT_EQ(human.find_edit_session(3, 7, -1), tactic);
    EXPECT_EQ(human.find_edit_session(1, 7, 12), offer);
    // Type and both keys must match exactly. Here -1 is a key like others and not a wildcard, so
    // it does not find the offer with key 12.
    EXPECT_EQ(human.find_edit_session(1, 7, -1), nullptr);
    EXPECT_EQ(human.find_edit_session(2, 7, 12), nullptr);

    // The replacement takes the old one's place and the old one goes.
    auto *newer = new KEYED_SESSION(3, 7, -1, &deleted);
    human.replace_or_add_edit_session(tactic, newer);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(human.edit_sessions.get(0), newer);

    // The same object now stands in both lists. Removing it has to take it out of both but delete
    // it once, so the counter goes from 1 to 2 and not to 3.
    human.add_committed_session(offer);
    EXPECT_EQ(human.find_committed_session(1, 7, 12), offer);
    human.remove_edit_session(offer, true);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(human.edit_sessions.get_count(), 1);
    EXPECT_EQ(human.committed_sessions.get_count(), 0);

    // Searches are found by their id byte.
    auto *search = new PERSON_SEARCH(PERSON_SEARCH::scout_search, &human);
    search->search_id = 4;
    human.scout_searches.add(new PERSON_SEARCH(PERSON_SEARCH::shortlist, &human));
    human.scout_searches.add(search);
    int32_t position = 0;
    EXPECT_EQ(human.find_scout_search(4, position), search);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(human.find_scout_search(9, position), nullptr);
    // A failed search also sets the position to -1, so the 1 from the search before cannot be
    // taken for a hit.
    EXPECT_EQ(position, -1);
}

TEST_F(HumanOptions, RenewalsGoToTheHumanUnlessHeLeftThemToHisAssistant)
{
    human->client_id = HUMAN_NON_PLAYER::local_client;
    SET_PLAYER player(100, 100, 25);
    player.set_club_team(sides[1]);
    player.set_club_job(1);
    assistant->set_club_job(job_codes::assistant_manager);
    // The reserves' renewals are the human's by default, the third side's the assistant's.
    EXPECT_TRUE(player.is_renewal_handled_by_human());
    player.set_club_team(sides[2]);
    EXPECT_FALSE(player.is_renewal_handled_by_human());
    // Staff are always his to renew.
    assistant->set_club_team(sides[2]);
    // He now stands at the side whose players' renewals went to the assistant just before, so the
    // answer turns on his being staff and not on the side.
    EXPECT_TRUE(assistant->is_renewal_handled_by_human());
    // Away, he handles nothing.
    human->away = 1;
    // Back at the side where the human handled the renewal before, so his being away is the only
    // thing that has changed.
    player.set_club_team(sides[1]);
    EXPECT_FALSE(player.is_renewal_handled_by_human());
    EXPECT_FALSE(stranger->is_renewal_handled_by_human());
}

TEST_F(HumanOptions, SettingUpAtTheStartAlsoSetsTheSquadStatuses)
{
    sides[0]->set_reputation(6500);
    SET_PLAYER player(131, 150, 30);
    CONTRACT *contract = create_contract(contract_kinds::full);
    contract->set_employer(&club);
    player.add_contract(contract);
    player.set_club_team(sides[0]);
    STORED_REFERENCE<PLAYER> entry;
    entry.set(&player);
    sides[0]->get_players().add(entry);

    // Once the clock has moved on from the start, the statuses are left alone.
    database.set_game_start_date(date_of(10, 2003));
    database.set_current_date(date_of(11, 2003));
    human->set_up_options(&club, false);
    EXPECT_EQ(contract->get_squad_status(), CONTRACT::no_squad_status);
    // The false leaves the national options alone, so entry 0 still names nobody.
    EXPECT_EQ(human->national_options.team[0].staff, -1);

    // The current date and the start date now agree, which lets the statuses be set: ability 131
    // is above the limit of 130 and gives 3.
    database.set_current_date(date_of(10, 2003));
    human->set_up_options(&club, true);
    EXPECT_EQ(contract->get_squad_status(), 3);
    EXPECT_EQ(human->club_options.team[0].staff, human->get_index());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(human->national_options.team[i].staff, human->get_index()) << i;
    // The national flag keeps its starting 1, whereas filling the club's options without an
    // assistant clears the same flag there.
    EXPECT_EQ(human->national_options.team[2].renewals_by_assistant, 1);
    // The player is a local variable and the side lives until TearDown, so the list is emptied
    // before he goes.
    sides[0]->get_players().clear(false, true);
}

TEST(HumanRecord, NamesAndTheFifthAttributeGoToHisRecords)
{
    HUMAN_NON_PLAYER human;
    PERSON_DATA data;
    data.set_attribute(5, 10);
    human.set_person_data(&data);
    // The four kinds together take 2 off the 10 set above, so not every kind can lower the
    // attribute.
    for (const int32_t kind : {1, 2, 0, 3})
        human.lower_attribute_5_on_event(kind);
    EXPECT_EQ(human.get_attribute_5(), 8);

    // Without name records there is nothing to write into.
    human.set_names(RAW_STRING("Ada"), RAW_STRING("Quill"));
    PERSON_NAME first;
    PERSON_NAME second;
    human.set_first_name(&first);
    human.set_second_name(&second);
    // The same call as before now has both records to write into, and the full name is put
    // together from them.
    human.set_names(RAW_STRING("Ada"), RAW_STRING("Quill"));
    RAW_STRING name;
    human.get_text(name, "full");
    EXPECT_STREQ(name.to_c_string(), "Ada Quill");
    // The data is declared after the human and so is destroyed before him. Clearing the pointer
    // keeps him from holding on to it.
    human.set_person_data(nullptr);
}
