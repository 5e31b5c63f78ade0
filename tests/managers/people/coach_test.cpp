// A coach's judgement of a player: the time he needs, the age category, the graded words,
// the report's texts and its stream form.
#include "managers/people/coach.h"

#include "../../foundation/byte_stream.h"
#include "report_capture.h"
#include "staff_report_world.h"

#include "database/persons/light_persons.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

using staff_report_world::PLAYER_DETAILS;
using staff_report_world::WORLD;

namespace {

// Part 0 is the heading and part 1 the body. Link markup is stripped so that the expected texts
// can hold plain names. The check is an EXPECT because a gtest ASSERT cannot be used in a function
// that returns a value.
std::string text_of(const COACH &report, int32_t part)
{
    RAW_STRING output;
    EXPECT_TRUE(report.get_report_text(output, part));
    output.strip_link_markup();
    return output.get_text();
}

// Adds the loan beside the contract the player already has, with the given club as the borrowing
// employer. The tests pass the world's own club, which makes him a player on loan to the coach's
// side.
void put_on_loan(ACTUAL_PLAYER *player, CLUB *club)
{
    CONTRACT *loan = create_contract(contract_kinds::loan);
    loan->set_employer(club);
    player->add_contract(loan);
}

} // namespace

// The time is a base set by the coach's ability (5 above 140, 10 above 80, otherwise 15) plus, for
// a player not on loan, a number drawn from the two ids. An outstanding player needs no time at
// all: 101 now with a potential of 161 is enough, while 100 with 161 or 160 with 160 is not.
TEST(Coach, TimeRequiredForJudgment)
{
    WORLD world;
    const struct
    {
        const char *label;
        int16_t coach_ability;
        int16_t current, potential;
        bool on_loan;
        int32_t base;
        bool outstanding;
    } cases[] = {
        {"161 now", 100, 161, 161, false, 0, true},
        {"101 and 161", 100, 101, 161, false, 0, true},
        {"100 and 161", 100, 100, 161, true, 10, false},
        {"160 and 160", 100, 160, 160, true, 10, false},
        {"loan, coach 141", 141, 90, 120, true, 5, false},
        {"loan, coach 140", 140, 90, 120, true, 10, false},
        {"loan, coach 81", 81, 90, 120, true, 10, false},
        {"loan, coach 80", 80, 90, 120, true, 15, false},
        {"own player, coach 141", 141, 90, 120, false, 5, false},
        {"own player, coach 80", 80, 90, 120, false, 15, false},
    };
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER *coach = world.add_staff(c.coach_ability);
        ACTUAL_PLAYER *player = world.add_player({.current_ability = c.current, .potential_ability = c.potential});
        if (c.on_loan)
            put_on_loan(player, world.club);
        int32_t expected = c.base;
        if (c.outstanding)
            expected = 0;
        else if (!c.on_loan)
            expected += (coach->get_unique_id() + player->get_unique_id()) % 35 + 30;
        EXPECT_EQ(COACH::get_time_required_for_judgment(coach, player), expected) << c.label;
    }

    // Earlier reports are dropped first so that the counts below cover these calls alone. A
    // missing coach or player gives 180 and its own report, not a crash.
    clear_captured_reports();
    EXPECT_EQ(COACH::get_time_required_for_judgment(nullptr, world.add_player({})), 180);
    EXPECT_EQ(count_captured_reports("COACH::get_time_required_for_judgment() - Invalid Coach"), 1);
    EXPECT_EQ(COACH::get_time_required_for_judgment(world.add_staff(100), nullptr), 180);
    EXPECT_EQ(count_captured_reports("COACH::get_time_required_for_judgment() - Invalid Player"), 1);
}

TEST(Coach, AgeCategoryByPeakAge)
{
    const struct
    {
        int32_t age;
        int8_t playing;
        // One bit for each category: 1 below 18, 2 from 18 to 23, 8 from 24 on, and 4 once the age
        // passes 1.15 times the peak or the limit of 34.
        uint8_t category;
    } cases[] = {
        {17, 10, 1}, {18, 10, 2}, {23, 10, 2}, {24, 10, 8},
        // No position rated 15: a peak of 28, 32.2 at 1.15 times.
        {32, 10, 8}, {33, 10, 4},
        // Every position rated 15 counts as a goalkeeper, whose 37 lies beyond the limit of 34.
        {34, 15, 8}, {35, 15, 4},
    };
    for (const auto &c : cases) {
        WORLD world;
        EXPECT_EQ(COACH::get_age_category(world.add_player({.age = c.age, .playing = c.playing})), c.category)
            << c.age << " " << int(c.playing);
    }
    // A midfielder (rated 15 there and nowhere further back) peaks at 29: a veteran from 34.
    for (const auto &[age, category] : {std::pair{33, 8}, std::pair{34, 4}}) {
        WORLD world;
        ACTUAL_PLAYER *midfielder = world.add_player({.age = age});
        // The peak of 29 times 1.15 is 33.35, so 33 is still within it and 34 is beyond.
        midfielder->get_playing_data()->set_item(4, 15);
        EXPECT_EQ(COACH::get_age_category(midfielder), category) << age;
    }
    WORLD world;
    ACTUAL_PLAYER *international = world.add_player({.age = 27});
    international->set_international_caps(3);
    // The reputation must exceed 6000: at 6001 the capped player gets 16, at exactly 6000 he falls
    // back to 8, the ordinary category for 27.
    international->set_current_reputation(6001);
    EXPECT_EQ(COACH::get_age_category(international), 16);
    international->set_current_reputation(6000);
    EXPECT_EQ(COACH::get_age_category(international), 8);
    EXPECT_EQ(COACH::get_age_category(nullptr), 0);
}

// Where the squad status levels lie: out of reach (the lowest band), within it (the
// highest), at 1, or at the player's own value.
enum class LEVELS { out_of_reach, within_reach, at_one, at_his_value };

// The words by those levels, and the raises that follow.
TEST(Coach, RatePlayerGradesAndRaises)
{
    constexpr LEVELS out = LEVELS::out_of_reach;
    const struct
    {
        const char *label;
        PLAYER_DETAILS details;
        LEVELS levels;
        // The cases sit on both sides of two different limits. A key player is called overrated by
        // a coach of 11 but not of 10, and a rotation player is raised from 0x01 to 0x02 by a
        // coach of 9 but not of 10.
        int8_t coach_personality;
        bool on_loan, listed;
        // The low four bits hold the grade, from 0x01 as the lowest to 0x08 as the highest, and
        // the higher bits add remarks. So 0x41 is the lowest grade of a listed player, and 0x102
        // is the second grade with the overrated mark. A potential of 0x10 has no grade: the
        // player is past that age, and a loan adds 0x40 to make 0x50.
        uint16_t current, potential;
    } cases[] = {
        {"a 25-year-old is past potential", {.age = 25}, LEVELS::within_reach, 10, false, false, 0x08, 0x10},
        {"on loan", {.age = 25}, LEVELS::within_reach, 10, true, false, 0x08, 0x50},
        {"a 24-year-old's potential is graded from 0", {.age = 24}, LEVELS::at_one, 10, false, false, 0x01, 0x01},
        {"a 23-year-old's potential is at least his value", {.age = 23}, LEVELS::at_his_value, 10, false, false, 0x08,
         0x08},
        {"lowest, a backup", {.age = 26}, out, 10, false, false, 0x01, 0x10},
        {"listed", {.age = 26}, out, 10, false, true, 0x41, 0x10},
        {"key player, firm coach: overrated", {.age = 26, .squad_status = 1}, out, 11, false, false, 0x102, 0x10},
        {"key player, mild coach", {.age = 26, .squad_status = 1}, out, 10, false, false, 0x02, 0x10},
        {"rotation, weak coach", {.age = 22, .squad_status = 3}, out, 9, false, false, 0x02, 0x02},
        {"rotation, firm coach", {.age = 22, .squad_status = 3}, out, 10, false, false, 0x01, 0x01},
        {"a long-serving 21-year-old", {.age = 21, .days_at_club = 1300}, out, 10, false, false, 0x01, 0x01},
        {"a young newcomer of 19", {.age = 19, .days_at_club = 5}, out, 10, false, false, 0x11, 0x22},
    };
    for (const auto &c : cases) {
        WORLD world;
        ACTUAL_NON_PLAYER *coach = world.add_staff(100, c.coach_personality);
        ACTUAL_PLAYER *player = world.add_player(c.details);
        if (c.on_loan)
            put_on_loan(player, world.club);
        if (c.listed)
            player->get_main_contract()->transfer_status = transfer_status_flags::listed;
        // No ordinary value reaches INT_MAX and every value reaches INT_MIN, so these two force
        // the lowest and highest band whatever the player is worth.
        int32_t level = INT_MAX;
        if (c.levels == LEVELS::within_reach)
            level = INT_MIN;
        else if (c.levels == LEVELS::at_one)
            level = 1;
        else if (c.levels == LEVELS::at_his_value)
            level = static_cast<PLAYER *>(player)->get_value_to_club(0, COACH::younger_criteria, world.team, coach,
                                                                     nullptr, -1, 0, 0, 0, 0, 0);
        // With the same number at each level the player clears all of them or none, so a middle
        // grade in the results can only come from a raise.
        for (int32_t &each : world.team->levels)
            each = level;
        COACH report;
        report.rate_player(player, coach);
        EXPECT_EQ(report.current_word, c.current) << c.label;
        EXPECT_EQ(report.potential_word, c.potential) << c.label;
    }
}

TEST(Coach, RatePlayerWithoutTeamOrSquad)
{
    WORLD world;
    ACTUAL_PLAYER *player = world.add_player({.age = 30, .days_at_club = 2});
    ACTUAL_NON_PLAYER *coach = world.add_staff(100);
    coach->set_club_team(nullptr);
    COACH report;
    // A grade left from before must not survive: the result has to be 0x10 alone, where merely
    // adding the newcomer bit would give 0x18.
    report.current_word = 0x08;
    clear_captured_reports();
    report.rate_player(player, coach);
    EXPECT_EQ(count_captured_reports("COACH::rate_player() - Invalid p_team"), 1);
    EXPECT_EQ(report.current_word, 0x10);
    EXPECT_EQ(report.potential_word, 0x20);

    // A side of fewer than 15 players keeps everyone above the lowest band.
    WORLD small;
    // The squad is emptied before the player is made, which leaves it well under 15. Both words
    // then come out as 0x02 instead of 0x01.
    small.team->get_players().clear(false, true);
    COACH kept;
    kept.rate_player(small.add_player({.age = 22}), small.add_staff(100));
    EXPECT_EQ(kept.current_word, 0x02);
    EXPECT_EQ(kept.potential_word, 0x02);
}

// The whole report: a veteran and a 30-year-old whom the coach has just met are both
// reported as newcomers; a settled player is judged on his merits.
TEST(Coach, SetupFillsTheReport)
{
    const struct
    {
        const char *label;
        PLAYER_DETAILS details;
        // The tenure is 2 after 5 days, 4 after 150 and 1 after 1001. A newcomer gets category bit
        // 2 on top of the one for his age, so the 30-year-old has 8 | 2 = 10 and the 36-year-old 4
        // | 2 = 6.
        uint8_t tenure, category;
        const char *body;
    } cases[] = {
        {"30, just joined", {.age = 30, .days_at_club = 5}, 2, 8 | 2,
         "Piet Harlan notes that Tomas Venner has only recently joined the club.\n\nHe cannot yet file a "
         "comprehensive report on the player."},
        {"36, just joined", {.age = 36, .days_at_club = 5}, 2, 4 | 2,
         "Piet Harlan notes that Tomas Venner has only recently joined the club.\n\nHe cannot yet file a "
         "comprehensive report on the player."},
        {"26, settled", {.age = 26, .days_at_club = 150}, 4, 8,
         "Piet Harlan feels that Tomas Venner is not progressing at an acceptable rate after a reasonable time "
         "here.\n\nHe believes the player should be transfer listed."},
        {"26, long-serving and loyal", {.age = 26, .days_at_club = 1001, .personality = 11}, 1, 8,
         "Piet Harlan does not feel that Tomas Venner is of a good enough standard to stay at the club.\n\nHe "
         "suggests we let the player try his luck at a lower level elsewhere."},
    };
    for (const auto &c : cases) {
        WORLD world;
        ACTUAL_NON_PLAYER *coach = world.add_staff(100);
        ACTUAL_PLAYER *player = world.add_player(c.details);
        COACH report;
        report.setup(coach, player);
        EXPECT_EQ(report.tenure_band, c.tenure) << c.label;
        EXPECT_EQ(report.age_category, c.category) << c.label;
        EXPECT_EQ(report.valid, 1) << c.label;
        EXPECT_EQ(text_of(report, 0), "Harlan files report on Venner") << c.label;
        EXPECT_EQ(text_of(report, 1), c.body) << c.label;
    }
    WORLD world;
    COACH empty;
    // Without a player the setup still keeps the coach, so the heading names him and ends in a
    // blank where the player's name would stand.
    empty.setup(world.add_staff(100), nullptr);
    EXPECT_EQ(empty.valid, 0);
    EXPECT_EQ(empty.tenure_band, 0);
    EXPECT_EQ(empty.positions.get_flags(), 0);
    EXPECT_EQ(text_of(empty, 0), "Harlan files report on ");
    // An untouched record holds empty_positions; the 0 checked above is what setup leaves when it
    // is given no player.
    EXPECT_EQ(COACH().positions.get_flags(), COACH::empty_positions);
}

// The body by the tree's keys, the record filled by hand.
TEST(Coach, ReportBodies)
{
    const struct
    {
        const char *label;
        uint8_t tenure, category;
        // The same bit reads differently in each word: 0x100 means overrated in the current word
        // but developing in the potential one, and 0x40 means listed in the first and on loan in
        // the second. For a loan the potential can outweigh the present: 0x08 with 0x41 still
        // gives the text of a player who lacks quality.
        uint16_t current, potential;
        const char *body;
    } cases[] = {
        {"a talented youngster already a key player", 2, 2, 0x04, 0x08,
         "Piet Harlan considers player Tomas Venner a talented youngster who is already a key player for the "
         "club."},
        {"overrated, never a place", 2, 2, 0x102, 0x02,
         "Piet Harlan believes that Tomas Venner is overrated.\n\nHe does not feel the player has enough quality to "
         "ever hold a place in the side."},
        {"a recent signing who will never hold a place", 2, 2, 0x02, 0x02,
         "Piet Harlan feels that recent signing Tomas Venner will never hold a place in the side.\n\nHe does not "
         "believe the player has enough quality."},
        {"long-serving 19, developing", 1, 2, 0x01, 0x100,
         "Piet Harlan believes that player Tomas Venner is showing signs of developing into a quality player."},
        {"on loan, long-serving", 1, 8, 0x04, 0x50,
         "Piet Harlan believes that player Tomas Venner is a talented individual.\n\nHe feels the player should "
         "become a permanent member of our squad if the chance arises."},
        {"on loan, settled youngster", 4, 1, 0x01, 0x42,
         "Piet Harlan believes that Tomas Venner still has much to learn but has the potential to succeed here.\n\n"
         "He recommends that we try to make the player a permanent addition to our squad."},
        {"on loan, no potential", 2, 2, 0x08, 0x41,
         "Piet Harlan feels that Tomas Venner lacks the quality to succeed at this level.\n\nHe sees no point in "
         "pursuing the player any further."},
        {"long-serving veteran, lowest", 1, 4, 0x01, 0x10,
         "Despite being part of the side for a long time, Piet Harlan believes that Tomas Venner is no longer a "
         "worthy member of the team.\n\nHe feels that as a mark of respect for the years of service that the "
         "goalkeeper has given the club, we should consider offering the player a coaching position."},
        {"settled, bit 2, high", 4, 2, 0x08, 0x08,
         "Piet Harlan is a keen admirer of Tomas Venner's abilities.\n\nHe sees the player as a key member of the "
         "squad already."},
        {"recently joined youngster, listed", 2, 1, 0x41, 0x01,
         "Piet Harlan feels that Tomas Venner is not showing enough potential to be a sound long-term investment "
         "for the club.\n\nHe agrees that we were right to place him on the transfer list."},
    };
    // One world serves all cases, because the fields are set directly and the text is read through
    // a const report, so no case can change the next.
    WORLD world;
    ACTUAL_NON_PLAYER *coach = world.add_staff(100);
    ACTUAL_PLAYER *player = world.add_player({});
    for (const auto &c : cases) {
        COACH report;
        report.coach = coach;
        report.player = player;
        report.tenure_band = c.tenure;
        report.age_category = c.category;
        report.current_word = c.current;
        report.potential_word = c.potential;
        // The position supplies the word "goalkeeper" in the long-serving veteran's text.
        report.positions.set_flags(position_flags::goalkeeper);
        EXPECT_EQ(text_of(report, 1), c.body) << c.label;
    }
    RAW_STRING ignored;
    // Only parts 0 and 1 exist. This goes round text_of, which expects success.
    EXPECT_FALSE(COACH().get_report_text(ignored, 2));
}

// A report reads back as written. A person removed since (a retired record or nothing at
// his index) or no longer of his kind reads as none: the report keeps its other data, is no
// longer valid and names nobody there, and the read goes on to the end.
TEST(Coach, RoundTripAndRemovedPersons)
{
    WORLD world;
    ACTUAL_NON_PLAYER *coach = world.add_staff(120);
    ACTUAL_PLAYER *player = world.add_player({.age = 20, .days_at_club = 20, .playing = 15});
    COACH report;
    report.setup(coach, player);
    // Values that show a damaged field: -3 would not survive a lost sign, and 700 does not fit
    // into one byte.
    report.first_value = -3;
    report.leaving = 1;
    report.third_value = 700;
    BYTE_STREAM out;
    ASSERT_TRUE(report.write(out));
    {
        BYTE_STREAM in(1, out.bytes);
        COACH copy;
        ASSERT_TRUE(copy.read(in, true));
        // The read must use up exactly what was written, or whatever follows a report in a longer
        // stream would be read from the wrong place.
        EXPECT_TRUE(in.at_end());
        EXPECT_EQ(copy.player, player);
        EXPECT_EQ(copy.coach, coach);
        EXPECT_EQ(copy.tenure_band, report.tenure_band);
        EXPECT_EQ(copy.age_category, report.age_category);
        EXPECT_EQ(copy.current_word, report.current_word);
        EXPECT_EQ(copy.potential_word, report.potential_word);
        EXPECT_EQ(copy.first_value, -3);
        EXPECT_EQ(copy.leaving, 1);
        EXPECT_EQ(copy.third_value, 700);
        EXPECT_EQ(copy.valid, 1);
        EXPECT_EQ(copy.positions.get_flags(), report.positions.get_flags());
        EXPECT_EQ(text_of(copy, 1), text_of(report, 1));
    }
    DATABASE_TABLE *persons = world.database.get_table(table_ids::persons);
    for (const bool retired : {true, false}) {
        for (PERSON *removed : {static_cast<PERSON *>(coach), static_cast<PERSON *>(player)}) {
            const int32_t index = removed->get_index();
            PERSON *stand_in = retired ? new RETIRED_PERSON(removed->get_unique_id(), RAW_STRING("Gone"),
                                                            RAW_STRING("Away"))
                                       : nullptr;
            // The replaced person has to outlive this call, since he is compared with below and
            // put back at the end of the round.
            ASSERT_TRUE(persons->set_record(stand_in, index, false));
            BYTE_STREAM in(1, out.bytes);
            COACH copy;
            EXPECT_TRUE(copy.read(in, true)) << index;
            EXPECT_TRUE(in.at_end());
            // Just the removed one turns to null; the other is still found. Losing either is
            // enough to make the report invalid.
            EXPECT_EQ(copy.player, removed == player ? nullptr : player);
            EXPECT_EQ(copy.coach, removed == coach ? nullptr : coach);
            EXPECT_EQ(copy.valid, 0);
            EXPECT_EQ(copy.current_word, report.current_word);
            EXPECT_EQ(copy.third_value, 700);
            EXPECT_EQ(copy.positions.get_flags(), report.positions.get_flags());
            EXPECT_EQ(text_of(copy, 0).find("Away"), std::string::npos);
            // Link markup has already been stripped, so any '<' left would be shown to the reader
            // as it stands.
            EXPECT_EQ(text_of(copy, 0).find('<'), std::string::npos);
            ASSERT_TRUE(persons->set_record(removed, index, false));
            delete stand_in;
        }
    }
    // Both persons are present in the table but in each other's place, so the lookup finds a
    // record and only its kind can rule it out. Valid is set to 1 before writing, so the 0 at the
    // end must come from the read.
    COACH swapped;
    swapped.player = coach;
    swapped.coach = player;
    swapped.valid = 1;
    BYTE_STREAM swapped_out;
    ASSERT_TRUE(swapped.write(swapped_out));
    BYTE_STREAM in(1, swapped_out.bytes);
    COACH copy;
    EXPECT_TRUE(copy.read(in, true));
    EXPECT_EQ(copy.player, nullptr);
    EXPECT_EQ(copy.coach, nullptr);
    EXPECT_EQ(copy.valid, 0);
}
