/*
 * Checks fixtures and the results built on them: defaults, kick-off slots, deciding a winner,
 * venue and goals as one side saw them, rule group lookup, and the packed byte form. A RESULT is a
 * FIXTURE with a stats key and two sides of scores; decide_outcome turns those scores into outcome
 * codes, which get_winner and the text functions then read. Tests that need linked records build a
 * FIXTURE_WORLD first and take teams, grounds, competitions and stage names from it. The stream
 * tests pack an object, unpack the bytes into a fresh one and compare the two.
 */
#include "../foundation/byte_stream.h"
#include "fixture_world.h"

#include "competitions/comp_records.h"
#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Takes ints so that expected bytes can be written as 0xFF or 13 without a cast at the call; the
// cast below keeps the low eight bits of a value.
std::vector<uint8_t> bytes_of(std::initializer_list<int> values)
{
    std::vector<uint8_t> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

} // namespace

TEST(Fixture, FreshFixtureHasItsDefaults)
{
    const FIXTURE fixture;
    EXPECT_EQ(fixture.substitution_rule, 1);
    EXPECT_EQ(fixture.fixture_kind, 0);
    EXPECT_EQ(fixture.attendance, 7500);
    // The two side figures add up to the total: 6250 + 1250 = 7500.
    EXPECT_EQ(fixture.home_attendance, 6250);
    EXPECT_EQ(fixture.away_attendance, 1250);
    // 255 is the unset mark for these unsigned bytes, so 0 stays usable as a real index or a real
    // carried score.
    for (const uint8_t index : {fixture.stage_index, fixture.group_index, fixture.round_number, fixture.home_carried,
                                fixture.away_carried})
        EXPECT_EQ(index, 255);
    EXPECT_FALSE(fixture.is_result());
    EXPECT_EQ(fixture.date.get_year(), 1900);
    EXPECT_EQ(fixture.date.get_slot(), 0);
}

TEST(Fixture, KickOffSlotsAndTimes)
{
    // Times are hours and minutes written as one decimal number, and slots are 15 minutes apart
    // from 600 at slot 1. Slot 55 is 54 steps, or 810 minutes, after 6:00, which gives 19:30 and
    // so 1930. Slot 0 has time 0.
    const struct { uint8_t slot; int32_t time; } pairs[] = {{0, 0}, {1, 600}, {2, 615}, {55, 1930}, {72, 2345}};
    for (const auto &p : pairs) {
        EXPECT_EQ(FIXTURE::get_time_code(p.slot), p.time) << int(p.slot);
        EXPECT_EQ(FIXTURE::get_slot_from_time(p.time), p.slot) << p.time;
    }
    EXPECT_EQ(FIXTURE::get_slot_from_time(1945), 56);
    // A time before the first real slot falls back to slot 0 instead of rounding up to slot 1.
    EXPECT_EQ(FIXTURE::get_slot_from_time(559), 0);
}

TEST(Fixture, InitKeepsDatesAttendanceAndBlock)
{
    FIXTURE fixture;
    fixture.date.set_date_and_time(1500, 16, 7, 2003, 0);
    fixture.attendance = 100;
    fixture.block_id = 9;
    fixture.stage_index = 2;
    fixture.substitution_rule = 7;
    // init is a partial reset: the stage index returns to 255 and the substitution rule to 1,
    // while the date, attendance and block id set above survive. Code that reuses a fixture must
    // overwrite those itself.
    fixture.init();
    EXPECT_EQ(fixture.date.get_year(), 2003);
    EXPECT_EQ(fixture.attendance, 100);
    EXPECT_EQ(fixture.block_id, 9);
    EXPECT_EQ(fixture.stage_index, 255);
    EXPECT_EQ(fixture.substitution_rule, 1);
}

TEST(Result, DecideOutcomeTakesTheFirstDifferingScore)
{
    // A score of -1 means that part was not played. The loser gets 10, level sides both get 9, and
    // the winner's code tells which score decided: 1 normal time, 2 extra time, 3 shoot-out, 7
    // aggregate. In the 7 row the home side lost the match 1-2 but leads 3-2 on aggregate, so the
    // aggregate has to be weighed before normal time.
    const struct { int8_t home[4]; int8_t away[4]; uint8_t home_outcome; uint8_t away_outcome; } cases[] = {
        // normal time, extra time, shoot-out, aggregate
        {{9, -1, -1, -1}, {9, -1, -1, -1}, 9, 9},
        {{9, 9, 9, 9}, {9, 9, 9, 9}, 9, 9},
        {{2, -1, -1, -1}, {1, -1, -1, -1}, 1, 10},
        {{0, -1, -1, -1}, {1, -1, -1, -1}, 10, 1},
        {{1, 2, -1, -1}, {1, 1, -1, -1}, 2, 10},
        {{1, 1, 3, -1}, {1, 1, 4, -1}, 10, 3},
        {{1, -1, -1, 3}, {2, -1, -1, 2}, 7, 10},
        // any real score beats an unplayed part
        {{1, 0, -1, -1}, {1, -1, -1, -1}, 2, 10},
    };
    for (const auto &c : cases) {
        RESULT result;
        result.home.goals = c.home[0];
        result.home.extra_time_goals = c.home[1];
        result.home.shootout_goals = c.home[2];
        result.home.aggregate_goals = c.home[3];
        result.away.goals = c.away[0];
        result.away.extra_time_goals = c.away[1];
        result.away.shootout_goals = c.away[2];
        result.away.aggregate_goals = c.away[3];
        result.decide_outcome();
        EXPECT_EQ(result.home.outcome, c.home_outcome) << int(c.home[0]) << " " << int(c.away[0]);
        EXPECT_EQ(result.away.outcome, c.away_outcome) << int(c.home[0]) << " " << int(c.away[0]);
    }
}

TEST(Result, AggregatesComeFromCarriedGoalsOutsideSeries)
{
    // Carried goals become the aggregate only under tie rule 0 and only when both values are real
    // goal counts. In the last row the home side carries 254, a marker and not a count, so the
    // away side's valid 1 is dropped too and both aggregates stay at -1.
    const struct { uint8_t home_carried; uint8_t away_carried; uint8_t tie_rule; int8_t home_aggregate; int8_t away_aggregate; } cases[] = {
        {2, 1, 0, 2, 1},
        {2, 1, 1, -1, -1},
        {2, 1, 2, -1, -1},
        {255, 255, 0, -1, -1},
        {254, 1, 0, -1, -1},
    };
    for (const auto &c : cases) {
        FIXTURE fixture;
        fixture.home_carried = c.home_carried;
        fixture.away_carried = c.away_carried;
        fixture.tie_rule = c.tie_rule;
        fixture.attendance = 321;
        RESULT result;
        // Stale values are planted on purpose: the key and goals must come back as -1, showing
        // that init_from_fixture clears the old result as well as copying the fixture's fields.
        result.stats_key = 5;
        result.home.goals = 3;
        result.init_from_fixture(fixture);
        EXPECT_EQ(result.home.aggregate_goals, c.home_aggregate) << int(c.tie_rule);
        EXPECT_EQ(result.away.aggregate_goals, c.away_aggregate) << int(c.tie_rule);
        EXPECT_EQ(result.home.goals, -1);
        EXPECT_EQ(result.stats_key, -1);
        EXPECT_EQ(result.attendance, 321);
    }
}

TEST(Result, GoalsFallBackFromAggregateToExtraTimeToNormalTime)
{
    RESULT result;
    result.home.goals = 1;
    // The first argument picks the side, 0 for home and 1 for away. With no aggregate or
    // extra-time score recorded, the call falls through to the normal-time 1.
    EXPECT_EQ(result.get_goals(0, true, true), 1);
    result.home.extra_time_goals = 2;
    EXPECT_EQ(result.get_goals(0, true, true), 2);
    // False as the second argument skips the extra-time 2 and gives the normal-time 1.
    EXPECT_EQ(result.get_goals(0, false, true), 1);
    result.home.aggregate_goals = 4;
    EXPECT_EQ(result.get_goals(0, true, true), 4);
    // The away side has no score at all, so its -1 comes back as the unsigned byte 255; callers
    // must test for 255 before using the value as goals.
    EXPECT_EQ(result.get_goals(1, true, true), 255);
}

TEST(Result, WinnerAndLoserFollowTheOutcomes)
{
    TEAM home;
    TEAM away;
    RESULT result;
    result.home_team = &home;
    result.away_team = &away;
    const struct { uint8_t home_outcome; uint8_t away_outcome; TEAM_BASE *winner; TEAM_BASE *loser; uint8_t outcome; } cases[] = {
        {9, 9, nullptr, nullptr, 9},
        {10, 3, &away, &home, 3},
        {2, 10, &home, &away, 2},
        {0, 0, nullptr, nullptr, 0},
    };
    for (const auto &c : cases) {
        result.home.outcome = c.home_outcome;
        result.away.outcome = c.away_outcome;
        // The outputs start with wrong values so the checks prove that get_winner writes all
        // three, even without a winner: rows 9/9 and 0/0 must replace both pointers with null and
        // 99 with the shared code.
        TEAM_BASE *winner = &home;
        TEAM_BASE *loser = &home;
        uint8_t outcome = 99;
        result.get_winner(winner, loser, outcome);
        EXPECT_EQ(winner, c.winner);
        EXPECT_EQ(loser, c.loser);
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST(SubstitutionRules, BenchAndTexts)
{
    // 200 turns into -56 as a signed byte, outside the known codes. The bench size then falls back
    // to 5, while the text function below returns false and leaves the string alone.
    EXPECT_EQ(get_substitutes_on_bench(int8_t(200)), 5);
    EXPECT_EQ(get_substitutes_on_bench(8), 12);
    EXPECT_EQ(get_substitutes_on_bench(19), 0);
    RAW_STRING text = "kept";
    EXPECT_FALSE(get_substitution_rule_text(int8_t(200), text));
    EXPECT_EQ(text_of(text), "kept");
    // Code 19 is accepted but has no wording: the call returns true and the string keeps its old
    // content. A true return therefore does not mean that text was written.
    EXPECT_TRUE(get_substitution_rule_text(19, text));
    EXPECT_EQ(text_of(text), "kept");
    const struct { int8_t code; const char *text; } cases[] = {
        {0, "7 subs named, maximum 3 used"},
        {3, "5 subs named, maximum 3 + Gk used"},
        {11, "5 subs named, maximum 3 used + 1 in extra-time"},
        {14, "5 subs named, maximum 3 used + 2 in extra-time + Gk used"},
        {18, "12 subs named, maximum 12 used"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(get_substitution_rule_text(c.code, text));
        EXPECT_EQ(text_of(text), c.text) << int(c.code);
    }
}

TEST(OutcomeTexts, LettersWordsAndCarriedValues)
{
    const struct { uint8_t outcome; const char *letter; const char *text; } cases[] = {
        {1, "", ""}, {2, "e", "Won after extra time"}, {3, "p", "Won on penalties"}, {4, "s", "Won on shootouts"},
        {5, "a", "Won on away goals"}, {6, "g", "Won on a golden goal"}, {7, "", ""}, {8, "h", "Won as higher seed"},
    };
    RAW_STRING text;
    for (const auto &c : cases) {
        // Filling the string first shows that codes without a letter or wording, such as 1 and 7,
        // clear it, unlike the substitution text, which can leave old content behind.
        text = "x";
        get_outcome_letter(c.outcome, text);
        EXPECT_EQ(text_of(text), c.letter) << int(c.outcome);
        text = "x";
        get_outcome_text(c.outcome, text);
        EXPECT_EQ(text_of(text), c.text) << int(c.outcome);
    }
    // Values near the top of the byte are markers: 254 reads as one win and 253 as two, while 255
    // and 200 give nothing. The text is not reset between rows, so 255 straight after "ww" also
    // proves that old content is cleared.
    const struct { uint8_t value; const char *text; } carried[] = {{254, "w"}, {253, "ww"}, {255, ""}, {200, ""}, {3, "3"}};
    for (const auto &c : carried) {
        get_carried_value_text(c.value, text);
        EXPECT_EQ(text_of(text), c.text) << int(c.value);
    }
}

TEST(FixtureStream, FieldsInOrderThenRoundTrip)
{
    FIXTURE_WORLD world;
    FIXTURE fixture;
    // The small values differ from field to field within long runs, so two neighbours packed in
    // the wrong order would show up in the byte comparison.
    fixture.full_average = 1;
    fixture.home_carried = 2;
    fixture.home_level = 3;
    fixture.away_carried = 4;
    fixture.away_level = 5;
    // Months and packed days count from zero: day 2 of month 0 is packed as day 1, and 1930 as
    // slot 55.
    fixture.date.set_date_and_time(1930, 2, 0, 2001, 0);
    fixture.season_end = QV_SHORT_DATE(6, 2001);
    fixture.season_year = 2000;
    fixture.stage_index = 7;
    fixture.group_index = 8;
    fixture.round_number = 9;
    // Two different bytes reveal the byte order: 0x0110 is packed as 0x10, 0x01.
    fixture.match_rules = 0x0110;
    fixture.tie_rule = 1;
    fixture.fixture_kind = 2;
    fixture.substitution_rule = 11;
    fixture.broadcast_code = 12;
    fixture.block_id = 13;
    fixture.attendance = 14;
    fixture.home_attendance = 15;
    fixture.away_attendance = 16;
    BYTE_STREAM stream;
    ASSERT_TRUE(fixture.pack(stream, 0));
    // Numbers wider than a byte go low byte first, so 2001, or 0x07D1, becomes 0xD1, 0x07. Unset
    // links are filled with 0xFF: two bytes for the competition, venue and stage names, four for
    // the teams and the referee. Adding, removing or moving a field in pack changes this layout,
    // and unpack has to follow.
    EXPECT_EQ(stream.bytes, bytes_of({
        0xFF, 0xFF,                               // competition
        0xFF, 0xFF,                               // venue
        1,                                        // full-average flag
        0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 3,          // home team (mode 0), carried, level
        0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 5,          // away team
        55, 1, 0, 0xD1, 0x07,                     // kick-off slot, day 1, 2001
        6, 0, 0xD1, 0x07,                         // season end
        0xD0, 0x07,                               // season year
        0xFF, 0xFF, 0xFF, 0xFF, 0,                // referee and its kind
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,       // three stage names
        7, 8, 9, 0x10, 0x01, 1, 2, 11, 12,        // indexes, rules, tie rule, kind, subs, broadcast
        13, 0,                                    // block id
        14, 0, 0, 0, 15, 0, 0, 0, 16, 0, 0, 0,    // attendance
    }));

    fixture.competition = world.comps[1];
    fixture.venue = world.grounds[1];
    fixture.home_team = world.teams[2];
    fixture.away_team = world.teams[3];
    // The second stage name stays null between two set ones, so a null link must survive the trip
    // without shifting its neighbours.
    fixture.first_stage_name = world.stage_names[0];
    fixture.third_stage_name = world.stage_names[2];
    BYTE_STREAM again;
    ASSERT_TRUE(fixture.pack(again, 0));
    FIXTURE read;
    ASSERT_TRUE(read.unpack(again));
    // Unpacking has to consume exactly what pack wrote; a leftover byte would mean the two
    // disagree on the layout.
    EXPECT_TRUE(again.at_end());
    EXPECT_EQ(read.competition, world.comps[1]);
    EXPECT_EQ(read.venue, world.grounds[1]);
    EXPECT_EQ(read.home_team, world.teams[2]);
    EXPECT_EQ(read.away_team, world.teams[3]);
    EXPECT_EQ(read.first_stage_name, world.stage_names[0]);
    EXPECT_EQ(read.second_stage_name, nullptr);
    EXPECT_EQ(read.third_stage_name, world.stage_names[2]);
    EXPECT_EQ(read.date.get_value(), fixture.date.get_value());
    EXPECT_EQ(read.season_end.get_value(), fixture.season_end.get_value());
    BYTE_STREAM repacked;
    ASSERT_TRUE(read.pack(repacked, 0));
    // Repacking also compares fields that have no check of their own above. It works because
    // reading leaves the bytes in the stream.
    EXPECT_EQ(repacked.bytes, again.bytes);
}

TEST(FixtureStream, ResultKeyAndSidesComeFirstAndCloneKeepsTheClass)
{
    FIXTURE_WORLD world;
    RESULT result;
    result.home_team = world.teams[0];
    result.stats_key = 0x01020304;
    result.home = {1, 0, 2, 5, 3, 2};
    result.away = {1, 1, 1, 4, -1, 10};
    BYTE_STREAM stream;
    ASSERT_TRUE(result.pack(stream, 0));
    // The first 16 bytes are the four-byte key followed by six bytes for each side; the inherited
    // fixture fields come after them.
    const std::vector<uint8_t> head(stream.bytes.begin(), stream.bytes.begin() + 16);
    EXPECT_EQ(head, bytes_of({4, 3, 2, 1, 1, 0, 2, 5, 3, 2, 1, 1, 1, 4, 0xFF, 10}));
    RESULT read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_TRUE(read.home == result.home);
    EXPECT_TRUE(read.away == result.away);
    EXPECT_EQ(read.stats_key, result.stats_key);
    EXPECT_EQ(read.home_team, world.teams[0]);

    // clone hands over a new object that the caller must delete. It is called on a RESULT but held
    // as a FIXTURE, so the cast below proves that the copy was not cut down to its base class.
    const std::unique_ptr<FIXTURE> copy(result.clone());
    ASSERT_TRUE(copy->is_result());
    const auto *copied = dynamic_cast<RESULT *>(copy.get());
    ASSERT_NE(copied, nullptr);
    BYTE_STREAM from_copy;
    ASSERT_TRUE(copied->pack(from_copy, 0));
    BYTE_STREAM from_source;
    ASSERT_TRUE(result.pack(from_source, 0));
    EXPECT_EQ(from_copy.bytes, from_source.bytes);
    const std::unique_ptr<FIXTURE> plain(FIXTURE().clone());
    EXPECT_FALSE(plain->is_result());
}

TEST(FixtureStream, DamagedInputFailsWithoutACrash)
{
    FIXTURE_WORLD world;
    RESULT result;
    result.competition = world.comps[0];
    result.home_team = world.teams[1];
    BYTE_STREAM stream;
    ASSERT_TRUE(result.pack(stream, 0));
    // Tries every cut from an empty stream to one byte short of the full length, so that a read
    // which ignores running out of input is caught wherever it sits.
    for (size_t cut = 0; cut < stream.bytes.size(); ++cut) {
        BYTE_STREAM shorter(1, std::vector<uint8_t>(stream.bytes.begin(), stream.bytes.begin() + cut));
        RESULT read;
        EXPECT_FALSE(read.unpack(shorter)) << cut;
    }
    // A competition index past the table.
    std::vector<uint8_t> bad = stream.bytes;
    // Byte 16 follows the key and both sides, so it is the low byte of the competition index.
    bad[16] = 9;
    BYTE_STREAM damaged(1, bad);
    RESULT read;
    EXPECT_FALSE(read.unpack(damaged));
}

TEST(Result, VenueCodeAsEachSideSawIt)
{
    FIXTURE_WORLD world;
    TEAM *home = world.teams[0];
    TEAM *away = world.teams[1];
    home->set_stadium(world.grounds[0]);
    away->set_stadium(world.grounds[1]);
    RESULT result;
    result.home_team = home;
    result.away_team = away;
    // The codes are 1 for home, 2 for away and 3 for neutral. Without a venue, the listed home and
    // away sides decide.
    EXPECT_EQ(result.get_venue_code(home), 1);
    EXPECT_EQ(result.get_venue_code(away), 2);
    result.venue = world.grounds[1];
    // Played at the away side's ground, the codes swap: the ground counts for more than the
    // listing.
    EXPECT_EQ(result.get_venue_code(home), 2);
    EXPECT_EQ(result.get_venue_code(away), 1);
    // Both sides now share one ground, so it cannot tell them apart and the listed order decides
    // again.
    away->set_stadium(world.grounds[0]);
    result.venue = world.grounds[0];
    EXPECT_EQ(result.get_venue_code(home), 1);
    EXPECT_EQ(result.get_venue_code(away), 2);
    world.teams[2]->set_stadium(world.grounds[1]);
    result.venue = world.grounds[1];
    // After the move to the shared ground, this venue belongs to neither side of the match, which
    // makes it neutral.
    EXPECT_EQ(result.get_venue_code(home), 3);

    // A national side at a ground without a city: neutral, never a crash.
    home->set_national(true);
    EXPECT_EQ(result.get_venue_code(home), 3);
}

TEST(Result, ShortFixtureOfTheAwaySideAtTheHomeGround)
{
    FIXTURE_WORLD world;
    world.teams[0]->set_stadium(world.grounds[0]);
    world.teams[1]->set_stadium(world.grounds[1]);
    RESULT result;
    result.competition = world.comps[0];
    result.venue = world.grounds[0];
    result.home_team = world.teams[0];
    result.away_team = world.teams[1];
    result.first_stage_name = world.stage_names[1];
    result.third_stage_name = world.stage_names[2];
    result.home.goals = 3;
    result.away.goals = 1;
    result.stats_key = 77;
    SHORT_FIXTURE seen;
    result.get_short_fixture(world.teams[1], seen);
    EXPECT_EQ(seen.venue_code, 2);
    EXPECT_EQ(seen.team, world.teams[1]);
    EXPECT_EQ(seen.opponent, world.teams[0]);
    // Goals are turned round to suit the team asked about: the match ended 3-1, so the away side
    // sees 1 for and 3 against.
    EXPECT_EQ(seen.goals_for, 1);
    EXPECT_EQ(seen.goals_against, 3);
    EXPECT_EQ(seen.stats_key, 77);
    EXPECT_EQ(seen.get_comp(), world.comps[0]);
    EXPECT_EQ(seen.name.stage_names[0], world.stage_names[1]);
    // The third stage name was set on the result but is not passed on to the short form.
    EXPECT_EQ(seen.name.stage_names[2], nullptr);

    result.home.extra_time_goals = 3;
    result.away.extra_time_goals = 4;
    result.get_short_fixture(world.teams[0], seen);
    EXPECT_EQ(seen.venue_code, 1);
    // The extra-time score replaces the normal-time one and is not added to it: 3 and 4 here, not
    // 6 and 5.
    EXPECT_EQ(seen.goals_for, 3);
    EXPECT_EQ(seen.goals_against, 4);
}

TEST(Fixture, TeamAndCompetitionQuestions)
{
    FIXTURE_WORLD world;
    FIXTURE fixture;
    fixture.home_team = world.teams[0];
    fixture.away_team = world.teams[1];
    EXPECT_TRUE(fixture.involves_team(world.teams[1]));
    EXPECT_FALSE(fixture.involves_team(world.teams[2]));
    // Null matches no side, so callers may pass a missing team or club and get false.
    EXPECT_FALSE(fixture.involves_team(nullptr));
    EXPECT_FALSE(fixture.involves_club(nullptr));
    EXPECT_FALSE(fixture.is_full_international());
    world.teams[0]->set_national(true);
    world.teams[1]->set_national(true);
    EXPECT_TRUE(fixture.is_full_international());
    // One side of kind 3 is enough to end full international status, although both sides are still
    // national.
    world.teams[1]->set_kind(3);
    EXPECT_FALSE(fixture.is_full_international());

    // A national youth side: competitive only in a competition that is not a friendly one.
    EXPECT_FALSE(fixture.is_competitive_for_team(world.teams[1]));
    fixture.competition = world.comps[0];
    EXPECT_TRUE(fixture.is_competitive_for_team(world.teams[1]));
    world.teams[2]->set_kind(3);
    // The same kind without the national flag is not competitive even in this competition, while
    // the untouched team on the next line is.
    EXPECT_FALSE(fixture.is_competitive_for_team(world.teams[2]));
    EXPECT_TRUE(fixture.is_competitive_for_team(world.teams[3]));
    EXPECT_FALSE(fixture.is_domestic_league());

    // A block id of -2 defers to the competition, so the getter returns the competition's own
    // block id.
    fixture.block_id = -2;
    EXPECT_EQ(fixture.get_block_id(), world.comps[0]->get_fixture_block_id());

    fixture.first_stage_name = new STAGE_NAME("Stage", 73);
    // The test owns this name. drop_generic_stage_name must only clear the fixture's pointer;
    // deleting the name as well would free it twice when this owner goes out of scope.
    std::unique_ptr<STAGE_NAME> generic(fixture.first_stage_name);
    fixture.second_stage_name = world.stage_names[1];
    fixture.drop_generic_stage_name();
    // The generic name stays as long as a second stage name is present and goes once that is null.
    EXPECT_EQ(fixture.first_stage_name, generic.get());
    fixture.second_stage_name = nullptr;
    fixture.drop_generic_stage_name();
    EXPECT_EQ(fixture.first_stage_name, nullptr);

    EXPECT_FALSE(fixture.copy_into_match_stats(nullptr));
}

TEST(Fixture, RuleGroupOfTheCompetitionElseOfTheSides)
{
    FIXTURE_WORLD world;
    RULE_GROUP_MANAGER manager;
    // These two groups are reached through the manager, whereas the national and continental ones
    // below hang directly on a nation and a continent.
    auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
    auto *worldwide = new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr);
    manager.add_group(international);
    manager.add_group(worldwide);
    CONTINENT continent;
    RULE_GROUP continental(rule_group_kinds::europe, nullptr, nullptr);
    continent.rule_group = &continental;
    NATION first_nation, second_nation, far_nation;
    first_nation.set_continent(&continent);
    second_nation.set_continent(&continent);
    RULE_GROUP national(rule_group_kinds::nation, nullptr, nullptr);
    // Only the first nation gets a group, and the far nation gets no continent, so each pairing
    // below can end at a different level of the lookup.
    first_nation.set_rule_group(&national);
    CLUB first_club, second_club, third_club, far_club;
    first_club.set_nation(&first_nation);
    second_club.set_nation(&first_nation);
    third_club.set_nation(&second_nation);
    far_club.set_nation(&far_nation);
    TEAM first(0, &first_club, 0), second(0, &second_club, 0), third(0, &third_club, 0), far(0, &far_club, 0);

    FIXTURE fixture;
    fixture.home_team = &first;
    fixture.away_team = &second;
    // Without a competition there is no rule group, even though both clubs share a nation that has
    // one.
    EXPECT_EQ(fixture.get_rule_group(), nullptr);
    fixture.competition = world.comps[0];
    // The lookup widens until the sides have something in common: the same nation here, then the
    // same continent, then the worldwide club group.
    EXPECT_EQ(fixture.get_rule_group(), &national);
    fixture.away_team = &third;
    EXPECT_EQ(fixture.get_rule_group(), &continental);
    fixture.away_team = &far;
    EXPECT_EQ(fixture.get_rule_group(), worldwide);
    world.teams[0]->set_national(true);
    fixture.away_team = world.teams[0];
    // One national side is enough for the international group; the home side is still a club.
    EXPECT_EQ(fixture.get_rule_group(), international);
    RULE_GROUP own(rule_group_kinds::nation, nullptr, nullptr);
    world.comps[0]->set_rule_group(&own);
    EXPECT_EQ(fixture.get_rule_group(), &own);
    // The local group is destroyed before the world, so the link is cleared to keep the
    // competition from holding a dangling pointer during teardown.
    world.comps[0]->set_rule_group(nullptr);
}
