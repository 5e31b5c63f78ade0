/*
 * Checks what league settings hold, save, load, copy and derive. Most tests build one
 * LEAGUE_SETTINGS and either read its getters or turn it into bytes with saved, edit or shorten
 * those bytes, and load them into a second object. The helper fill supplies a richly filled object
 * and refers to the records of SETTINGS_WORLD, so tests that use it build that world first. The
 * file version is shared state outside the settings, which is why FILE_VERSION changes it for one
 * scope only. Byte offsets written into the tests follow the current layout and must move with it.
 */
#include "../foundation/byte_stream.h"
#include "../support/report_capture.h"
#include "comp_fixture.h"

#include "competitions/comp_file_version.h"
#include "competitions/comp_schedule_date.h"
#include "competitions/league_settings.h"
#include "competitions/reserve_league_info.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// Reads within the scope of this object use the given file version. The destructor puts the
// current version back even when a failed ASSERT leaves the test early, so later tests do not read
// or write in an old layout.
struct FILE_VERSION
{
    explicit FILE_VERSION(int32_t version) { set_comp_file_version(version); }
    ~FILE_VERSION() { set_comp_file_version(comp_file_versions::current); }
};

// Months count from zero here: at(30, 8, 2003, 1500) is 30 September 2003 at 15:00. The clock time
// is last in this helper but first in the call it makes.
QV_DATE at(int32_t day, int32_t month, uint16_t year, int32_t hhmm)
{
    QV_DATE date;
    date.set_date_and_time(hhmm, day, month, year, 0);
    return date;
}

// The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
// After a failed save the caller still gets whatever bytes were written.
BYTES saved(const LEAGUE_SETTINGS &settings)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(settings.save(stream));
    return stream.bytes;
}

// Settings with something in every list and set.
void fill(LEAGUE_SETTINGS &settings, TEAM *team)
{
    // Set before the fixture orders further down, which are passed as bare pointers without a
    // length: four teams, four codes in each array.
    settings.team_count = 4;
    // Both bytes of this value, and of the flags after it, are non-zero, so a save that lost or
    // swapped a byte would show in the expected layout.
    settings.match_rules = 0x0110;
    settings.flags = 0x0207;
    // Larger than 16 bits can hold: 70000 is 0x11170 and is saved low byte first as 70 11 01 00.
    settings.win_prize = 70000;
    settings.draw_prize = 20000;
    settings.promotion_places = 1;
    settings.relegation_places = 2;
    settings.loss_points = 1;
    settings.table_record_mode = 2;
    settings.add_tie_rule(3);
    settings.add_tie_rule(1);
    OFFSET_DATE_LIST offsets;
    offsets.add(OFFSET_DATE{1, -1, 1945});
    offsets.add(OFFSET_DATE{4, 2, 0});
    settings.add_match_date(new LEAGUE_DATE(at(9, 8, 2003, 1500), &offsets, 1, -1));
    settings.add_match_date(new LEAGUE_DATE(at(16, 8, 2003, 1500), nullptr, 2, 3));
    settings.add_tv_date(1, 2, 1600, 1, 5, 1);
    const uint8_t current[] = {1, 2, 3, 4};
    const uint8_t best[] = {5, 6, 7, 8};
    settings.set_fixture_orders(current, best, nullptr);
    settings.set_second_fixture_orders(best, nullptr, current);
    // From here on thirteen fate actions are added, one of each kind and in the order of their
    // kinds, 1 to 13. The assignment test expects kind i + 1 at index i, so a new action must not
    // be put in between.
    settings.add_promotion(100);
    settings.add_relegation(200);
    settings.add_qualification(5, NEXT_STAGE_INFO(7));
    settings.add_qualification_offset(5, NEXT_STAGE_INFO(7), 1);
    settings.add_position_qualification(0, 1, NEXT_STAGE_INFO(8, 9));
    settings.add_set_league_fate(4, 200, 1, 0, 1);
    auto *position_fate = new LEAGUE_FATE_ACTION_POSITION_SET_LEAGUE_FATE;
    position_fate->set(2, 3, 100, 0, 1, 4);
    settings.add_fate_action(position_fate);
    settings.add_set_continental_cup(0, 0, 200);
    settings.add_insert_into_cup(3, 100, 1);
    settings.add_add_cup_team(2, 200, 0);
    settings.add_comp_qualification(5, 100);
    auto *deduction = new LEAGUE_FATE_ACTION_TEAM_POINTS_DEDUCTED;
    deduction->points = 3;
    deduction->team = team;
    settings.add_fate_action(deduction);
    auto *lowest = new LEAGUE_FATE_ACTION_LOWEST_TEAMS_SET_LEAGUE_FATE;
    lowest->set(0, 1, 100, 200, 0, 0, 4);
    settings.add_fate_action(lowest);
    auto *config = new PLAYOFF_CONFIG;
    // Byte i holds 10 + i, so a saved value tells which byte it came from: 18 is byte 8. This
    // makes the changed order in the file visible.
    for (int32_t i = 0; i < PLAYOFF_CONFIG::size; ++i)
        config->bytes[i] = static_cast<uint8_t>(10 + i);
    settings.set_playoff_config(config);
}

// Holds the competitions 100 and 200 that fill names by id, and the team it takes a pointer to.
// Tests declare it before their settings, so it is destroyed after them and the team pointer stays
// valid throughout.
struct SETTINGS_WORLD
{
    SETTINGS_WORLD()
    {
        for (int32_t id : {100, 200})
            database.get_table(table_ids::competitions)->add_record(new TEST_COMP(id));
        team = new TEAM;
        database.get_table(table_ids::teams)->add_record(team);
    }
    DATABASE database;
    TEAM *team = nullptr;
};

} // namespace

TEST(LeagueSettings, NewSettingsHoldTheDefaults)
{
    LEAGUE_SETTINGS settings;
    EXPECT_EQ(settings.meetings, 2);
    EXPECT_EQ(settings.win_points, 3);
    EXPECT_EQ(settings.draw_points, 1);
    EXPECT_EQ(settings.loss_points, 0);
    EXPECT_EQ(settings.flags, 3);
    EXPECT_EQ(settings.get_tie_rules().get_count(), 0);
    EXPECT_EQ(settings.home_side_mode, 2);
    EXPECT_EQ(settings.tv_final_dates_left_out, 1);
    EXPECT_EQ(settings.fixture_kind, 2);
    EXPECT_EQ(settings.substitution_rule, 1);
    EXPECT_EQ(settings.matches_per_team, 255);
    EXPECT_EQ(settings.split_position, 255);
    EXPECT_EQ(settings.linked_stage_index, 255);
    EXPECT_EQ(settings.fixture_rules_index, 255);
    EXPECT_EQ(settings.fixtures_at_setup, 1);
    EXPECT_TRUE(settings.is_league());
    // Starts from a real date so that the check can tell a written default from an untouched
    // argument: without match dates the result is day 0 of 1900.
    QV_SHORT_DATE start(100, 2003);
    settings.get_start_date(start);
    EXPECT_EQ(start.get_year(), 1900);
    EXPECT_EQ(start.get_day_of_year(), 0);
    const PLAYOFF_CONFIG config;
    // Three of the ten bytes do not start at zero: byte 6 holds 1, bytes 8 and 9 hold 255.
    EXPECT_EQ(BYTES(config.bytes, config.bytes + PLAYOFF_CONFIG::size),
              (BYTES{0, 0, 0, 0, 0, 0, 1, 0, 255, 255}));
}

TEST(LeagueSettings, TheFullFormRoundTripsEveryList)
{
    SETTINGS_WORLD world;
    LEAGUE_SETTINGS settings;
    fill(settings, world.team);
    // Moved away from its default of 2 on purpose. The value is not part of the file, so the
    // loaded object must show 2 again, while the comparison of the two saves cannot notice the
    // difference.
    settings.home_side_mode = 0;
    const BYTES bytes = saved(settings);
    // The play-off bytes go in the order 0-5, 8, 9, 6, 7, before the stage name (none).
    ASSERT_GE(bytes.size(), 13u);
    // Thirteen bytes from the end: a 1 for a configuration being present, its ten bytes, and two
    // 0xFF bytes for the absent stage name.
    EXPECT_EQ(BYTES(bytes.end() - 13, bytes.end()),
              (BYTES{1, 10, 11, 12, 13, 14, 15, 18, 19, 16, 17, 0xFF, 0xFF}));
    // The fixed part.
    EXPECT_EQ(BYTES(bytes.begin(), bytes.begin() + 36),
              (BYTES{0x10, 0x01, 2,    4,    0x07, 0x02, 2,    1,    0, 255, 0, 255, 255, 1, 0, 0, 255, 1,
                     0x70, 0x11, 0x01, 0x00, 0x20, 0x4E, 0x00, 0x00, 1, 0,   0, 2,   3,   0, 0, 1, 1,   2}));

    LEAGUE_SETTINGS read;
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(read.load(stream));
    // A load that stopped too early could still return true, so the stream must also be used up.
    EXPECT_TRUE(stream.at_end());
    // Saving the loaded object again compares every saved field at once; the checks below look at
    // single values through the getters.
    EXPECT_EQ(saved(read), bytes);
    EXPECT_EQ(read.home_side_mode, 2);
    EXPECT_EQ(read.get_fate_actions().get_count(), 13);
    ASSERT_NE(read.get_standing_codes(), nullptr);
    // fill gave this set no worst codes, so they repeat the current ones and entry 3 is 4. The
    // second set did get worst codes, which begin with 1.
    EXPECT_EQ(read.get_standing_codes()->worst[3], 4);
    EXPECT_EQ(read.get_second_standing_codes()->worst[0], 1);
    ASSERT_EQ(read.get_match_dates().get_count(), 2);
    EXPECT_EQ(read.get_match_dates().get(0)->offsets.get(0).kick_off, 1945);

    // Every cut fails, whatever list it ends in.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // A new object for each length keeps anything a failed load left behind out of the next
        // attempt. The lengths run from 0, an empty stream, to one byte short of the whole.
        LEAGUE_SETTINGS cut_read;
        BYTE_STREAM cut_stream(1, BYTES(bytes.begin(), bytes.begin() + cut));
        EXPECT_FALSE(cut_read.load(cut_stream)) << cut;
    }
}

// Builds the older layouts by deleting bytes from a current save. The cases show where each field
// came in: the high byte of the flags is read from version 5, the loss points from version 6 and
// the table-record mode from version 10. A field that the file lacks loads as zero.
TEST(LeagueSettings, OlderFilesHoldFewerFields)
{
    LEAGUE_SETTINGS settings;
    // The high byte is zero, so version 4 can lose it and still give the same flags. The low byte
    // has its top bit set: read as a signed byte it would widen to 0xFF85 and fail.
    settings.flags = 0x0085;
    settings.loss_points = 1;
    settings.table_record_mode = 1;
    const BYTES bytes = saved(settings);
    // Offsets of the flags' high byte, the loss points and the table-record mode.
    constexpr size_t flags_high = 5;
    constexpr size_t loss = 34;
    constexpr size_t record_mode = 35;
    // These two checks prove the offsets before any byte is removed, so a changed layout stops the
    // test here and not with a puzzling mismatch later.
    ASSERT_EQ(bytes[loss], 1);
    ASSERT_EQ(bytes[record_mode], 1);
    struct CASE
    {
        int32_t version;
        // Offsets must run from high to low, because each erase moves the bytes behind it down by
        // one. Removing 5 first would bring the loss points from 34 to 33.
        std::vector<size_t> dropped;
        uint16_t flags;
        uint8_t loss_points;
        uint8_t table_record_mode;
    };
    const CASE cases[] = {
        {10, {}, 0x0085, 1, 1},
        {9, {record_mode}, 0x0085, 1, 0},
        {6, {record_mode}, 0x0085, 1, 0},
        {5, {record_mode, loss}, 0x0085, 0, 0},
        {4, {record_mode, loss, flags_high}, 0x0085, 0, 0},
    };
    for (const CASE &c : cases) {
        BYTES old = bytes;
        for (const size_t at : c.dropped)
            old.erase(old.begin() + static_cast<std::ptrdiff_t>(at));
        // Lives for one pass of the loop, so the current version is back before the next case sets
        // its own.
        FILE_VERSION version(c.version);
        LEAGUE_SETTINGS read;
        BYTE_STREAM stream(1, old);
        ASSERT_TRUE(read.load(stream)) << c.version;
        EXPECT_TRUE(stream.at_end()) << c.version;
        EXPECT_EQ(read.flags, c.flags) << c.version;
        EXPECT_EQ(read.loss_points, c.loss_points) << c.version;
        EXPECT_EQ(read.table_record_mode, c.table_record_mode) << c.version;
        EXPECT_EQ(read.draw_points, 1) << c.version;
    }
}

TEST(LeagueSettings, ALoadThatCannotHoldWhatItReadsFails)
{
    SETTINGS_WORLD world;
    LEAGUE_SETTINGS settings;
    settings.team_count = 2;
    const uint8_t codes[] = {1, 2};
    settings.set_fixture_orders(codes, nullptr, nullptr);
    // Byte 3 of the save is the team count, a signed byte: 0xFE reads as -2.
    BYTES with_codes = saved(settings);
    // A negative team count sizes no table.
    with_codes[3] = 0xFE;
    LEAGUE_SETTINGS negative;
    BYTE_STREAM stream(1, with_codes);
    EXPECT_FALSE(negative.load(stream));
    EXPECT_EQ(negative.get_standing_codes(), nullptr);

    // A cup kind and a code that is no kind in the fate-action list.
    LEAGUE_SETTINGS empty;
    const BYTES plain = saved(empty);
    // The fate-action count follows the two standing-code flags, 4 bytes before the
    // play-off flag and the stage name.
    const size_t actions = plain.size() - 4;
    // Confirms that the computed offset falls on the empty list's count before that byte is
    // overwritten.
    ASSERT_EQ(plain[actions], 0);
    // Kinds 1 to 13 are the ones fill adds to settings, so 0 and 14 lie just outside them at
    // either end.
    for (const uint8_t code : {uint8_t(51), uint8_t(14), uint8_t(0)}) {
        BYTES bad = plain;
        // The count is raised to 1 and eight bytes go in directly behind it, the kind code first.
        // The three bytes that followed the count stay in place after them.
        bad[actions] = 1;
        bad.insert(bad.begin() + static_cast<std::ptrdiff_t>(actions) + 1,
                   {code, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0});
        LEAGUE_SETTINGS read;
        BYTE_STREAM bad_stream(1, bad);
        EXPECT_FALSE(read.load(bad_stream)) << int(code);
        // A refused action must not remain in the list, not even as an empty entry.
        EXPECT_EQ(read.get_fate_actions().get_count(), 0) << int(code);
    }
}

TEST(LeagueSettings, TheShortFormLeavesOutTheListsAndThePrizes)
{
    LEAGUE_SETTINGS settings;
    settings.team_count = 18;
    settings.win_prize = 5000;
    settings.draw_prize = 100;
    settings.relegation_places = 3;
    settings.add_tie_rule(2);
    settings.add_match_date(new LEAGUE_DATE(at(9, 8, 2003, 1500), nullptr, 1, -1));
    settings.add_promotion(-1);
    BYTE_STREAM stream;
    ASSERT_TRUE(settings.write_short_form(stream));
    // The team count 18 is byte 3 as in the full form. The last four bytes are one tie rule, its
    // value 2, and 0xFF twice for no stage name.
    EXPECT_EQ(stream.bytes,
              (BYTES{0, 0, 2, 18, 3, 0, 255, 255, 0, 0, 0, 0, 3, 3, 0, 0, 1, 0, 1, 2, 0xFF, 0xFF}));
    LEAGUE_SETTINGS read;
    // Non-zero prizes beforehand show that reading the short form clears them; fields merely left
    // alone would still hold 9.
    read.win_prize = 9;
    read.draw_prize = 9;
    ASSERT_TRUE(read.read_short_form(stream));
    EXPECT_EQ(read.team_count, 18);
    EXPECT_EQ(read.relegation_places, 3);
    EXPECT_EQ(read.win_prize, 0u);
    EXPECT_EQ(read.draw_prize, 0u);
    EXPECT_EQ(read.get_tie_rules().get_count(), 1);
    EXPECT_EQ(read.get_match_dates().get_count(), 0);
}

TEST(LeagueSettings, AssignmentCopiesTheLeagueKindsAndLeavesTheRest)
{
    SETTINGS_WORLD world;
    LEAGUE_SETTINGS source;
    fill(source, world.team);
    source.home_side_mode = 0;
    LEAGUE_SETTINGS copy;
    // fill sets this mode to 2 in the source, so a 1 after the assignment proves that the target
    // kept its own value.
    copy.table_record_mode = 1;
    copy = source;
    // Kind 13 belongs to the points-average tables.
    EXPECT_EQ(count_captured_reports("LEAGUE_SETTINGS::operator= - invalid league fate action"), 1);
    // Thirteen actions less the reported one: the kind that cannot be copied is skipped and does
    // not end the copying.
    ASSERT_EQ(copy.get_fate_actions().get_count(), 12);
    for (int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(copy.get_fate_actions().get(i)->get_type(), i + 1);
        // The two actions are compared through their packed bytes, which covers the fields of each
        // kind without a separate check for every class.
        BYTE_STREAM mine;
        BYTE_STREAM theirs;
        copy.get_fate_actions().get(i)->pack(mine);
        source.get_fate_actions().get(i)->pack(theirs);
        EXPECT_EQ(mine.bytes, theirs.bytes) << i + 1;
    }
    EXPECT_EQ(copy.home_side_mode, 2);
    EXPECT_EQ(copy.table_record_mode, 1);
    EXPECT_EQ(copy.get_playoff_config(), nullptr);
    EXPECT_EQ(copy.win_prize, 70000u);
    EXPECT_EQ(copy.loss_points, 1);
    EXPECT_EQ(copy.get_match_dates().get_count(), 2);
    // Different pointers with equal contents: the copy has its own dates and code tables, so
    // changing them in one object leaves the other as it was.
    EXPECT_NE(copy.get_match_dates().get(0), source.get_match_dates().get(0));
    EXPECT_EQ(copy.get_match_dates().get(0)->offsets.get_count(), 2);
    ASSERT_NE(copy.get_standing_codes(), nullptr);
    EXPECT_NE(copy.get_standing_codes(), source.get_standing_codes());
    EXPECT_EQ(copy.get_standing_codes()->best[2], 7);
    EXPECT_EQ(copy.get_tie_rules().get_count(), 2);
    EXPECT_EQ(copy.get_tv_dates().get_count(), 1);
}

TEST(LeagueSettings, PlacesNeedTheirActionAndDatesTakeTheirOffsets)
{
    LEAGUE_SETTINGS settings;
    settings.promotion_places = 2;
    settings.relegation_places = 3;
    // The fields already hold 2 and 3, but the getters answer 0 until an action of the matching
    // kind is in the list.
    EXPECT_EQ(settings.get_promotion_places(), 0);
    EXPECT_EQ(settings.get_relegation_places(), 0);
    settings.add_relegation(-1);
    EXPECT_EQ(settings.get_promotion_places(), 0);
    EXPECT_EQ(settings.get_relegation_places(), 3);
    settings.add_promotion(-1);
    EXPECT_EQ(settings.get_promotion_places(), 2);

    OFFSET_DATE_LIST early;
    // Two days before 10 September makes 8 September the start, although no match date itself is
    // that early.
    early.add(OFFSET_DATE{1, -2, 1900});
    OFFSET_DATE_LIST late;
    late.add(OFFSET_DATE{1, 1, 1200});
    // The largest offset decides the end, not the first one: 30 September plus 3 days is 3
    // October, month 9 when counted from zero.
    late.add(OFFSET_DATE{1, 3, 0});
    settings.add_match_date(new LEAGUE_DATE(at(10, 8, 2003, 1500), &early, 1, -1));
    settings.add_match_date(new LEAGUE_DATE(at(20, 8, 2003, 1500), nullptr, 1, -1));
    settings.add_match_date(new LEAGUE_DATE(at(30, 8, 2003, 1500), &late, 1, -1));
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
    settings.get_start_date(start);
    settings.get_end_date(end);
    EXPECT_EQ(start.get_day_of_month(), 8);
    // 30 September and three days.
    EXPECT_EQ(end.get_month(), 9);
    EXPECT_EQ(end.get_day_of_month(), 3);
}

TEST(LeagueSettings, TheScheduleListsAStageOrItsDates)
{
    DATABASE database;
    TEST_COMP comp(5);
    // A long list becomes one entry for the whole stage, marked by date index 255. A short one
    // gives an entry for each date.
    for (const int32_t dates : {38, 6}) {
        LEAGUE_SETTINGS settings;
        // Added last to first: the list is sorted first.
        for (int32_t i = dates - 1; i >= 0; --i)
            settings.add_match_date(
                new LEAGUE_DATE(at(1, 7, 2003, 1500).add_days(static_cast<int16_t>(7 * i)), nullptr, 1, -1));
        COMP_SCHEDULE_DATE_LIST list;
        settings.list_schedule_entries(list, &comp, nullptr, false);
        if (dates == 38) {
            ASSERT_EQ(list.get_count(), 1);
            EXPECT_EQ(list.get(0)->date_index, 255);
            // The length is the span in days from first to last date: 38 weekly dates have 37
            // gaps, 259 days.
            EXPECT_EQ(list.get(0)->length, 37 * 7);
            EXPECT_EQ(list.get(0)->get_day_of_year(), at(1, 7, 2003, 0).get_day_of_year());
        } else {
            ASSERT_EQ(list.get_count(), 6);
            for (int32_t i = 0; i < 6; ++i) {
                EXPECT_EQ(list.get(i)->date_index, i);
                EXPECT_EQ(list.get(i)->length, 0);
                EXPECT_EQ(list.get(i)->kind, schedule_kinds::league_dates);
                EXPECT_EQ(list.get(i)->comp, &comp);
            }
        }
    }
    // The flag asks for the whole stage; offsets widen the entries.
    LEAGUE_SETTINGS settings;
    // With offsets of -1 and 2 days the dates 2 and 9 August span 1 to 11 August, a length of 10
    // as one entry. As single entries each spans 3 days, the second from 8 to 11 August.
    OFFSET_DATE_LIST offsets;
    offsets.add(OFFSET_DATE{1, -1, 1900});
    offsets.add(OFFSET_DATE{1, 2, 1900});
    settings.add_match_date(new LEAGUE_DATE(at(2, 7, 2003, 1500), &offsets, 1, -1));
    settings.add_match_date(new LEAGUE_DATE(at(9, 7, 2003, 1500), &offsets, 1, -1));
    COMP_SCHEDULE_DATE_LIST whole;
    settings.list_schedule_entries(whole, nullptr, nullptr, true);
    ASSERT_EQ(whole.get_count(), 1);
    EXPECT_EQ(whole.get(0)->get_day_of_month(), 1);
    EXPECT_EQ(whole.get(0)->length, 10);
    COMP_SCHEDULE_DATE_LIST each;
    settings.list_schedule_entries(each, nullptr, nullptr, false);
    ASSERT_EQ(each.get_count(), 2);
    EXPECT_EQ(each.get(1)->length, 3);
}

TEST(LeagueSettings, StandingCodesAreSetOnceForAPlayableTeamCount)
{
    // The arrays hold fifty codes, so the refused count of 51 also means that nothing is read past
    // their end.
    const uint8_t current[50] = {9, 8, 7};
    const uint8_t other[50] = {1, 1, 1};
    LEAGUE_SETTINGS too_many;
    too_many.team_count = 51;
    too_many.set_fixture_orders(current, nullptr, nullptr);
    too_many.set_second_fixture_orders(current, nullptr, nullptr);
    EXPECT_EQ(too_many.get_standing_codes(), nullptr);
    EXPECT_EQ(too_many.get_second_standing_codes(), nullptr);

    LEAGUE_SETTINGS settings;
    settings.team_count = 3;
    settings.set_fixture_orders(current, nullptr, other);
    // This second call must change nothing: current[0] stays 9 and does not become 1. The best
    // codes, not given in the first call, repeat the current ones, so best[2] is 7.
    settings.set_fixture_orders(other, other, other);
    ASSERT_NE(settings.get_standing_codes(), nullptr);
    EXPECT_EQ(settings.get_standing_codes()->current[0], 9);
    EXPECT_EQ(settings.get_standing_codes()->best[2], 7);
    EXPECT_EQ(settings.get_standing_codes()->worst[0], 1);
    EXPECT_EQ(settings.get_second_standing_codes(), nullptr);
}

TEST(LeagueSettings, ReserveDatesMoveOffTheWeekendUnlessKept)
{
    LEAGUE_SETTINGS senior;
    // Saturday 16, Sunday 17 and Wednesday 20 August 2003.
    for (const int32_t day : {16, 17, 20})
        senior.add_match_date(new LEAGUE_DATE(at(day, 7, 2003, 1500), nullptr, 1, -1));
    struct CASE
    {
        uint8_t shift;
        int32_t days[3];
        uint8_t slot;
    };
    // With 255 or 0 the Saturday and the Sunday both go back to Friday 15 and the Wednesday to
    // Tuesday 19, and the slot changes from 37 to 57. With 1 or 3 day and slot stay as in the
    // senior league.
    const CASE cases[] = {
        {255, {15, 15, 19}, 57},
        {0, {15, 15, 19}, 57},
        {1, {16, 17, 20}, 37},
        {3, {16, 17, 20}, 37},
    };
    for (const CASE &c : cases) {
        RESERVE_LEAGUE_INFO info;
        info.date_move_flag = c.shift;
        LEAGUE_SETTINGS reserves;
        reserves.copy_reserve_dates(senior, info);
        ASSERT_EQ(reserves.get_match_dates().get_count(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(reserves.get_match_dates().get(i)->date.get_day_of_month(), c.days[i]) << int(c.shift);
            EXPECT_EQ(reserves.get_match_dates().get(i)->date.get_slot(), c.slot) << int(c.shift);
        }
    }
}

TEST(LeagueSettings, ListsStopAtWhatTheirCountByteHolds)
{
    LEAGUE_SETTINGS settings;
    int32_t refused = 0;
    for (int32_t i = 0; i < 130; ++i) {
        refused += settings.add_tie_rule(1) ? 0 : 1;
        refused += settings.add_tv_date(7, 1, 1500, 7, 0, 0) ? 0 : 1;
        refused += settings.add_match_date(new LEAGUE_DATE(at(1, 0, 2004, 1500), nullptr, 1, -1)) ? 0 : 1;
        settings.add_promotion(-1);
    }
    // Each list takes 127 entries, the most a signed count byte can hold. Of 130 attempts three
    // fail, in three lists, which makes 9. Promotions are not counted in it, but their list stops
    // at 127 too.
    EXPECT_EQ(refused, 9);
    EXPECT_GE(count_captured_reports("array access out of bounds"), 9);
    EXPECT_EQ(settings.get_fate_actions().get_count(), 127);
    const BYTES bytes = saved(settings);
    LEAGUE_SETTINGS read;
    BYTE_STREAM stream(1, bytes);
    ASSERT_TRUE(read.load(stream));
    EXPECT_EQ(read.get_tie_rules().get_count(), 127);
    EXPECT_EQ(read.get_tv_dates().get_count(), 127);
    EXPECT_EQ(read.get_match_dates().get_count(), 127);
    EXPECT_EQ(read.get_fate_actions().get_count(), 127);

    // A play-off configuration set twice holds the second; the first is freed.
    settings.set_playoff_config(new PLAYOFF_CONFIG);
    PLAYOFF_CONFIG *second = new PLAYOFF_CONFIG;
    settings.set_playoff_config(second);
    EXPECT_EQ(settings.get_playoff_config(), second);
}
