/*
 * Tests the small records that refer to a match: its id, its name, a team's short view of it, a
 * scoreline and the venue letter. Most are checked twice, once for the text they produce and once
 * for their bytes in a stream. Streams hold table indexes in place of pointers, so reading needs
 * the same FIXTURE_WORLD tables alive. The raw forms are read in two steps: unpack_raw takes in
 * the indexes and resolve() turns them into pointers.
 */
#include "../foundation/byte_stream.h"
#include "fixture_world.h"

#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "foundation/raw_string.h"
#include "report_capture.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FixtureId, SlotLivesInTheLowByteAndTeamsOutsideTheTableAreNone)
{
    FIXTURE_WORLD world;
    FIXTURE fixture;
    fixture.home_team = world.teams[2];
    // The arguments are time, day, month and year, with months counted from 0, so this is 19:30 on
    // 16 August 2003; that time falls in slot 55.
    fixture.date.set_date_and_time(1930, 16, 7, 2003, 0);
    FIXTURE_ID by_fixture;
    fixture.get_id(by_fixture);
    FIXTURE_ID by_day;
    by_day.set(world.teams[2], QV_SHORT_DATE(fixture.date));
    EXPECT_EQ(by_fixture.get_date_key() & 0xFF, 55u);
    EXPECT_EQ(by_day.get_date_key() & 0xFF, 0u);
    // With the low byte masked off, an id made from a fixture and one made from its day agree, so
    // ids can be compared by day whatever the kick-off.
    EXPECT_EQ(by_fixture.get_date_key() & ~0xFFu, by_day.get_date_key());
    EXPECT_EQ(by_fixture.get_date().get_value(), by_day.get_date().get_value());
    EXPECT_EQ(by_fixture.get_team(), world.teams[2]);

    BYTE_STREAM stream;
    ASSERT_TRUE(by_fixture.pack(stream));
    // Four bytes for the date key and four for the team's index.
    EXPECT_EQ(stream.bytes.size(), 8u);
    FIXTURE_ID read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.get_date_key(), by_fixture.get_date_key());
    EXPECT_EQ(read.get_team(), world.teams[2]);

    clear_captured_reports();
    // The world has four teams, so index 4 is the first one past the table. Bad indexes give null
    // without a report.
    for (const int32_t index : {-1, -7, 4, 1000000})
        EXPECT_EQ(FIXTURE_ID(0, index).get_team(), nullptr) << index;
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(FixtureName, TextsByFormat)
{
    FIXTURE_WORLD world;
    STAGE_NAME *group_stage = world.stage_names[0];
    STAGE_NAME *group_a = world.stage_names[1];
    STAGE_NAME *second_leg = world.stage_names[2];
    // In the first row "Group Stage" is left out because the group itself follows; alone, in the
    // second row, it is printed. The "nocomp" format drops the competition's name.
    const struct { COMP *comp; STAGE_NAME *names[3]; const char *format; const char *text; } cases[] = {
        {world.comps[0], {group_stage, group_a, nullptr}, "long", "Valdora League Group A"},
        {world.comps[0], {group_stage, nullptr, nullptr}, "long", "Valdora League Group Stage"},
        {world.comps[1], {group_a, second_leg, group_stage}, "long-nocomp", "Group A Second Leg Group Stage"},
        {world.comps[1], {nullptr, nullptr, nullptr}, "short", "Brisk Cup"},
        {nullptr, {nullptr, second_leg, nullptr}, "short", "Second Leg"},
        {nullptr, {nullptr, nullptr, nullptr}, "long", "left as it was"},
    };
    for (const auto &c : cases) {
        const FIXTURE_NAME name(c.comp, c.names[0], c.names[1], c.names[2]);
        // The text is filled beforehand to show that a name with neither competition nor stages
        // leaves it untouched instead of clearing it.
        RAW_STRING text = "left as it was";
        name.get_text(text, c.format);
        EXPECT_EQ(text_of(text), c.text) << c.format;
    }

    const FIXTURE_NAME full(world.comps[1], group_a, second_leg, group_stage);
    // The number picks the inserted client and the rest of the token, "long-nocomp", is passed on
    // as the format.
    RAW_STRING token = "<%fixture_name#1-long-nocomp>";
    token.insert_client(1, &full);
    EXPECT_EQ(text_of(token), "Group A Second Leg Group Stage");
}

TEST(FixtureName, StreamFormsRoundTrip)
{
    FIXTURE_WORLD world;
    BYTE_STREAM empty;
    ASSERT_TRUE(FIXTURE_NAME().pack(empty));
    EXPECT_EQ(empty.bytes, std::vector<uint8_t>{0});

    const FIXTURE_NAME name(world.comps[1], nullptr, world.stage_names[2], world.stage_names[0]);
    BYTE_STREAM compact;
    ASSERT_TRUE(name.pack(compact));
    // The first byte marks which parts follow: bit 0 the competition, bits 1 to 3 the stages. 0x0D
    // sets bits 0, 2 and 3, as the first stage is missing; then come the 16-bit indexes 1, 2 and
    // 0.
    EXPECT_EQ(compact.bytes, (std::vector<uint8_t>{0x0D, 1, 0, 2, 0, 0, 0}));
    BYTE_STREAM fixed;
    ASSERT_TRUE(name.pack_fixed(fixed));
    // The fixed form has no mask: all four 16-bit indexes are written, with 0xFFFF for the missing
    // stage.
    EXPECT_EQ(fixed.bytes, (std::vector<uint8_t>{1, 0, 0xFF, 0xFF, 2, 0, 0, 0}));
    BYTE_STREAM raw;
    ASSERT_TRUE(name.pack_raw(raw));
    EXPECT_EQ(raw.bytes.size(), 16u);

    // Starts out filled, so that unpacking has to clear the first stage, whose mask bit is not
    // set.
    FIXTURE_NAME from_compact(world.comps[0], world.stage_names[0], nullptr, nullptr);
    FIXTURE_NAME from_fixed;
    FIXTURE_NAME from_raw;
    ASSERT_TRUE(from_compact.unpack(compact));
    ASSERT_TRUE(from_fixed.unpack_fixed(fixed));
    ASSERT_TRUE(from_raw.unpack_raw(raw));
    // Until resolve() runs, the raw indexes are not visible as pointers.
    EXPECT_EQ(from_raw.stage_names[1], nullptr);
    from_raw.resolve();
    for (const FIXTURE_NAME *read : {&from_compact, &from_fixed, &from_raw}) {
        EXPECT_EQ(read->get_comp(), world.comps[1]);
        EXPECT_EQ(read->stage_names[0], nullptr);
        EXPECT_EQ(read->stage_names[1], world.stage_names[2]);
        EXPECT_EQ(read->stage_names[2], world.stage_names[0]);
    }

    // Raw indexes outside the tables resolve to none; -5 is a range warning, not a crash.
    BYTE_STREAM outside(1, {9, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
    // The stream holds four little-endian indexes: 9, -5, 3 and 2147483647. The stage table ends
    // at index 2, so even 3 is just outside.
    FIXTURE_NAME bad;
    ASSERT_TRUE(bad.unpack_raw(outside));
    bad.resolve();
    EXPECT_EQ(bad.get_comp(), nullptr);
    for (const STAGE_NAME *stage : bad.stage_names)
        EXPECT_EQ(stage, nullptr);
}

TEST(ShortFixture, ScoreTextPutsTheLargerNumberFirst)
{
    // The value is 3 for a win, 2 for a draw with goals, 1 for a goalless draw and -3 for a
    // defeat, whatever the margin.
    const struct { int8_t goals_for; int8_t goals_against; const char *text; bool won; int8_t value; } cases[] = {
        {1, 1, "1-1", false, 2}, {0, 2, "2-0", false, -3}, {3, 1, "3-1", true, 3}, {0, 0, "0-0", false, 1},
        {3, 3, "3-3", false, 2}, {1, 2, "2-1", false, -3},
    };
    for (const auto &c : cases) {
        SHORT_FIXTURE match;
        match.goals_for = c.goals_for;
        match.goals_against = c.goals_against;
        RAW_STRING text;
        // A 0-2 defeat prints as "2-0", just like a win, so the return value is what tells the two
        // apart.
        EXPECT_EQ(match.get_score_text(text), c.won);
        EXPECT_EQ(text_of(text), c.text);
        EXPECT_EQ(match.get_result_value(), c.value);
    }
}

TEST(ShortFixture, ComparesWinsDefeatsAndGoals)
{
    const auto make = [](int8_t goals_for, int8_t goals_against) {
        SHORT_FIXTURE match;
        match.goals_for = goals_for;
        match.goals_against = goals_against;
        return match;
    };
    const SHORT_FIXTURE four_nil = make(4, 0), five_one = make(5, 1), two_nil = make(2, 0), nil_three = make(0, 3),
                        one_four = make(1, 4), nil_nil = make(0, 0), one_one = make(1, 1);
    EXPECT_TRUE(four_nil.is_bigger_win_than(&two_nil));
    // Both wins have a margin of four, so the goals scored decide: five beats four.
    EXPECT_TRUE(five_one.is_bigger_win_than(&four_nil));
    EXPECT_FALSE(four_nil.is_bigger_win_than(&five_one));
    EXPECT_FALSE(nil_three.is_bigger_win_than(&two_nil));
    EXPECT_FALSE(four_nil.is_bigger_win_than(nullptr));
    // Both defeats are by three, so the goals conceded decide: four is heavier than three.
    EXPECT_TRUE(one_four.is_heavier_defeat_than(&nil_three));
    EXPECT_FALSE(nil_three.is_heavier_defeat_than(&one_four));
    EXPECT_FALSE(four_nil.is_heavier_defeat_than(&nil_three));
    // Counts the goals of both sides: 5-1 has six, 4-0 has four.
    EXPECT_TRUE(five_one.has_more_goals_than(&four_nil));
    EXPECT_FALSE(nil_nil.has_more_goals_than(&nil_nil));
    EXPECT_FALSE(one_one.has_more_goals_than(nullptr));
    // A heavy defeat is a high-scoring match too; only a goalless one never is.
    const SHORT_FIXTURE nil_five = make(0, 5), three_nil = make(3, 0), four_one = make(4, 1);
    EXPECT_TRUE(nil_five.has_more_goals_than(&three_nil));
    EXPECT_FALSE(three_nil.has_more_goals_than(&nil_five));
    EXPECT_FALSE(nil_nil.has_more_goals_than(&nil_five));
    EXPECT_TRUE(four_one.is_bigger_win_than(&three_nil));
    EXPECT_FALSE(three_nil.is_bigger_win_than(&four_one));
}

TEST(ShortFixture, ThreeStreamFormsRoundTrip)
{
    FIXTURE_WORLD world;
    SHORT_FIXTURE match;
    match.date = QV_SHORT_DATE(200, 2002);
    match.set_comp(world.comps[1]);
    match.name = FIXTURE_NAME(world.comps[1], world.stage_names[1], world.stage_names[2], nullptr);
    match.venue_code = 3;
    match.team = world.teams[3];
    match.opponent = world.teams[0];
    match.goals_for = 2;
    // A negative count checks that the sign survives all three forms.
    match.goals_against = -1;
    match.stats_key = 99;
    // Both the match's own competition and the one inside its name are compared, since they are
    // stored separately.
    const auto check = [&](const SHORT_FIXTURE &read) {
        EXPECT_EQ(read.date.get_value(), match.date.get_value());
        EXPECT_EQ(read.get_comp(), world.comps[1]);
        EXPECT_EQ(read.name.get_comp(), world.comps[1]);
        EXPECT_EQ(read.name.stage_names[0], world.stage_names[1]);
        EXPECT_EQ(read.name.stage_names[1], world.stage_names[2]);
        EXPECT_EQ(read.venue_code, 3);
        EXPECT_EQ(read.team, world.teams[3]);
        EXPECT_EQ(read.opponent, world.teams[0]);
        EXPECT_EQ(read.goals_for, 2);
        EXPECT_EQ(read.goals_against, -1);
        EXPECT_EQ(read.stats_key, 99);
    };
    BYTE_STREAM compact;
    ASSERT_TRUE(match.pack(compact));
    SHORT_FIXTURE from_compact;
    ASSERT_TRUE(from_compact.unpack(compact));
    check(from_compact);
    BYTE_STREAM fixed;
    ASSERT_TRUE(match.pack_fixed(fixed));
    SHORT_FIXTURE from_fixed;
    ASSERT_TRUE(from_fixed.unpack_fixed(fixed));
    check(from_fixed);
    BYTE_STREAM raw;
    ASSERT_TRUE(match.pack_raw(raw));
    // 39 bytes: date, competition index, raw name, venue code, two team indexes, two goal counts
    // and the stats key.
    EXPECT_EQ(raw.bytes.size(), 4u + 4 + 16 + 1 + 8 + 2 + 4);
    SHORT_FIXTURE from_raw;
    ASSERT_TRUE(from_raw.unpack_raw(raw));
    from_raw.resolve();
    check(from_raw);
}

TEST(Scoreline, TextsByFormatAndStream)
{
    // The scoreline is 1-3, so the winner's order matches the away side's. A format that is not
    // known leaves the text as it was.
    const struct { const char *format; const char *text; } cases[] = {
        {"home_away", "1 - 3"}, {"away_home", "3 - 1"}, {"winner_loser", "3 - 1"}, {"loser_winner", "1 - 3"},
        {"long", "as it was"},
    };
    FIXTURE_WORLD world;
    const SCORELINE score(1, 3, world.teams[1], QV_SHORT_DATE(40, 1999));
    for (const auto &c : cases) {
        RAW_STRING text = "as it was";
        score.get_text(text, c.format);
        EXPECT_EQ(text_of(text), c.text) << c.format;
    }
    BYTE_STREAM stream;
    ASSERT_TRUE(score.pack(stream));
    // The date takes the last four bytes: day 40, then 0x07CF, which is 1999.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{1, 3, 0, 1, 0, 0, 0, 40, 0, 0xCF, 0x07}));
    SCORELINE read;
    ASSERT_TRUE(read.unpack(stream));
    EXPECT_EQ(read.first, 1);
    EXPECT_EQ(read.second, 3);
    EXPECT_EQ(read.team, world.teams[1]);
    EXPECT_EQ(read.date.get_value(), score.date.get_value());
}

TEST(VenueLetter, HomeAwayNeutral)
{
    RAW_STRING text;
    // Only 1 and 2 have letters of their own; any other code tried here, 0 included, gives N.
    const struct { uint8_t code; const char *letter; } cases[] = {{1, "H"}, {2, "A"}, {3, "N"}, {0, "N"}};
    for (const auto &c : cases) {
        get_venue_letter(c.code, text);
        EXPECT_EQ(text_of(text), c.letter);
    }
}
