/*
 * Checks how squad rules are worded, stored and counted, and how they decide whether a player may
 * play or sign. The tests build SQUAD_SELECTION_RULES lists and compare them with
 * SQUAD_SELECTION_PLAYER_VALUES, a vector with one value per rule in the same order. The fixture
 * sets the database's date, from which ages follow. The last test takes the whole route instead:
 * entry points found by a nation's code fill a rule set, a team's division leads to that set, and
 * the club's stored totals decide whether another player fits.
 */
#include "competitions/squad_selection_rules.h"

#include "../foundation/byte_stream.h"
#include "comp_fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A player of a set age whose trial the test decides.
class RULE_PLAYER : public ACTUAL_PLAYER
{
public:
    // Born on 1 January, so by the fixture's 1 July he has already had his birthday and is exactly
    // the age given: 22 means born in 1978.
    explicit RULE_PLAYER(int32_t age = 25)
    {
        QV_SHORT_DATE born;
        born.set_date(1, 0, uint16_t(2000 - age), 0);
        set_date_of_birth(born);
    }
    bool is_on_trial() const override { return on_trial; }

    bool on_trial = false;
};

std::string text(const RAW_STRING &value)
{
    return value.to_c_string();
}

// Expected wages go through the same formatter as the texts under test, so the comparison does not
// depend on how money is written.
std::string wage(int32_t weekly)
{
    RAW_STRING out;
    format_wage_text(weekly, out, 50);
    return text(out);
}

// Today is 1 July 2000.
class SquadRules : public testing::Test
{
protected:
    SquadRules()
    {
        QV_DATE today;
        // Months count from 0, so 6 is July.
        today.set_date(1, 6, 2000, 0);
        database.set_current_date(today);
        club.set_nation(&nation);
        club.get_teams().add(&first);
    }

    DATABASE database;
    NATION nation;
    CLUB club;
    // Declared after the club because members are built in this order and the team is given the
    // club's address.
    TEAM first{0, &club, 1};
};

} // namespace

TEST_F(SquadRules, RestrictionTextsChooseByTeamAndLimitAndShowTheCurrentValue)
{
    RAW_STRING out;
    // The braces hold kind, comparison and limit. A comparison of 1 means at least and -1 means at
    // most.
    const SQUAD_SELECTION_RULE one{1, -1, 1};
    ASSERT_TRUE(one.get_description(out, &first, -1));
    // Searches for the end of the sentence because the text before it depends on the team. A limit
    // of 1 takes the singular and 3 the plural.
    EXPECT_NE(text(out).find(" are restricted to 1 Senior International."), std::string::npos) << text(out);
    const SQUAD_SELECTION_RULE three{1, -1, 3};
    out = "";
    ASSERT_TRUE(three.get_description(out, &first, -1));
    EXPECT_NE(text(out).find(" are restricted to 3 Senior Internationals."), std::string::npos) << text(out);

    const struct
    {
        SQUAD_SELECTION_RULE rule;
        // A negative value leaves out the "Currently" part, while 0 is a real count and is shown.
        // The sentences for kinds 14 and 15 state a ban and not a number, so they ignore it.
        int32_t current;
        // Salaries are held per year and shown per week: a limit of 5200 * 10 is 52,000, which
        // over 52 weeks reads as 1,000, and a current 5,200 reads as 100.
        std::string expected;
    } cases[] = {
        {{0, -1, 5200 * 10},
         5200,
         "The total salary of the squad must be less than " + wage(1000) + ". (Currently " + wage(100) + ")"},
        {{0, -1, 5200 * 10}, -1, "The total salary of the squad must be less than " + wage(1000) + "."},
        {{9, -1, 25}, 0, "The squad must have no more than 25 players. (Currently 0)"},
        {{9, -1, 25}, -1, "The squad must have no more than 25 players."},
        {{12, -1, 4}, 2, "There is a limit of 4 loan transfers per season. (Currently 2)"},
        {{14, -1, 0}, 3, "Players cannot be loaned from teams in the same division."},
        {{22, 1, 2}, 1, "The match squad must have at least 2 under-22 players. (Currently 1)"},
        {{16, 1, 1}, -1, "The match squad must have at least 1 under-21 player."},
        {{15, -1, 0}, 4, "The player already has a first option taken out on him."},
    };
    for (const auto &c : cases) {
        RAW_STRING described;
        EXPECT_TRUE(c.rule.get_description(described, nullptr, c.current));
        EXPECT_EQ(text(described), c.expected) << int(c.rule.kind);
    }
    RAW_STRING none;
    // Kind 25 has no wording, so the call fails and leaves the text empty.
    EXPECT_FALSE((SQUAD_SELECTION_RULE{25, -1, 1}).get_description(none, nullptr, 0));
    EXPECT_EQ(text(none), "");
}

TEST_F(SquadRules, AnEmptyListGivesEmptyVectorsThatMeetIt)
{
    SQUAD_SELECTION_RULES rules;
    RULE_PLAYER player;
    SQUAD_SELECTION_PLAYER_VALUES values;
    ASSERT_TRUE(values.setup(&player, &first, &rules, 100));
    EXPECT_EQ(values.get_count(), 0);
    EXPECT_TRUE(values.meets_rules(rules, 0));
    uint8_t position = 0;
    EXPECT_EQ(rules.find_rule(9, position), nullptr);
    // The position started at 0, so 255 shows that a failed search overwrites it with a value that
    // is no valid index.
    EXPECT_EQ(position, 255);

    // Without a player every rule counts zero.
    rules.add_rule(9, 1, SQUAD_SELECTION_RULE::at_least);
    ASSERT_TRUE(values.setup(nullptr, &first, &rules, 0));
    ASSERT_EQ(values.get_count(), 1);
    // The last argument is the slack allowed. The counted 0 falls one short of the minimum of 1,
    // which fails with a slack of 0 and passes with 1.
    EXPECT_FALSE(values.meets_rules(rules, 0));
    EXPECT_TRUE(values.meets_rules(rules, 1));
}

// Fills a list to its limit, then checks that one more rule is refused with a report and that the
// stream form rejects a count beyond the limit.
TEST_F(SquadRules, ListsHoldAtMost127RulesAndTheStreamFormSaysSo)
{
    SQUAD_SELECTION_RULES rules;
    for (int32_t i = 0; i < 127; ++i)
        ASSERT_NE(rules.add_rule(uint8_t(i % 25), i, SQUAD_SELECTION_RULE::at_most), nullptr) << i;
    // Reports from earlier work would spoil the count of exactly one below.
    clear_captured_reports();
    EXPECT_EQ(rules.add_rule(9, 1, SQUAD_SELECTION_RULE::at_most), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
    EXPECT_EQ(rules.get_count(), 127);
    // The loop ran through kinds 0 to 24 several times, so the kinds these three queries look for
    // are all in the list.
    EXPECT_TRUE(rules.has_foreign_rule());
    EXPECT_TRUE(rules.has_non_eu_rule());
    EXPECT_TRUE(rules.has_over_age_rule());

    SQUAD_SELECTION_RULES small;
    small.add_rule(17, 3, SQUAD_SELECTION_RULE::at_most);
    small.set_options(SQUAD_SELECTION_RULES::no_registration_needed);
    BYTE_STREAM stream;
    ASSERT_TRUE(small.save(stream));
    // The bytes are the count 1, kind 17, the comparison -1 as 0xFF, the limit 3 in four bytes
    // with the lowest first, and the options 8. Changing this layout would make saved lists
    // unreadable.
    EXPECT_EQ(stream.bytes, (std::vector<uint8_t>{1, 17, 0xFF, 3, 0, 0, 0, 8}));
    SQUAD_SELECTION_RULES loaded;
    // Loading must replace this rule and not add to it, hence the count of 1 afterwards.
    loaded.add_rule(2, 1, SQUAD_SELECTION_RULE::at_most);
    ASSERT_TRUE(loaded.load(stream));
    ASSERT_EQ(loaded.get_count(), 1);
    EXPECT_EQ(loaded.get_rule(0)->kind, 17);
    EXPECT_EQ(loaded.get_rule(0)->limit, 3);
    EXPECT_EQ(loaded.get_options(), 8);

    // A count no list can hold fails the read, for the rules and for a vector.
    BYTE_STREAM bad(1, std::vector<uint8_t>(1 + 128 * 6 + 1, 0));
    // 128 is one more than a list can hold. The stream has six bytes for each of the 128 rules
    // plus the options, so the read fails because of the count and not for lack of data.
    bad.bytes[0] = 128;
    EXPECT_FALSE(loaded.load(bad));
    // The failed read has already moved the position, so the stream is rewound before the vector
    // tries the same count.
    bad.seek(0);
    SQUAD_SELECTION_PLAYER_VALUES values;
    EXPECT_FALSE(values.load(bad));
}

TEST_F(SquadRules, DropScoresHoldSalaryTotalsInRangeAndReplacementsStayInTheVector)
{
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(0, 1000000, SQUAD_SELECTION_RULE::at_most);
    SQUAD_SELECTION_PLAYER_VALUES totals;
    // Sixty times the limit of 1,000,000. Multiplied by 100 it comes to 6,000,000,000, while a
    // signed 32-bit number ends at 2,147,483,647, so the score must be held at that maximum and
    // not wrap to a negative one.
    totals.add_value(60000000);
    // 60,000,000 / 1 / 1 x 100 is past the 32-bit range.
    EXPECT_EQ(totals.get_replacement_cost(1, 100, 0, rules, 1), INT32_MAX);
    EXPECT_EQ(totals.get_replacement_cost(0, 100, 0, rules, 1), SQUAD_SELECTION_PLAYER_VALUES::never_dropped);
    EXPECT_EQ(totals.get_replacement_cost(1, 100, 0, rules, 0), 100);

    SQUAD_SELECTION_PLAYER_VALUES candidate, holder;
    candidate.add_value(0);
    holder.add_value(1);
    // Under an at-most rule the candidate's 0 is better than the holder's 1. Asking with 2 goes
    // past the single value each vector holds and must give no instead of reading beyond it.
    EXPECT_TRUE(candidate.is_better_replacement(holder, rules, 1));
    EXPECT_FALSE(candidate.is_better_replacement(holder, rules, 2));
}

TEST_F(SquadRules, MatchEligibilityFollowsTheFlagsRegistrationAndAgeLimit)
{
    FIXTURE_RULES rules(0);
    TEAM b_team(3, &club, 1);
    rules.set_flags(FIXTURE_RULES::b_team_age_limit);
    // The two ages sit on either side of the limit: 24 may play for the B team and 25 may not,
    // while the first team takes either.
    RULE_PLAYER at_24(24), at_25(25);
    EXPECT_TRUE(rules.is_player_eligible(&at_24, &b_team, nullptr));
    EXPECT_FALSE(rules.is_player_eligible(&at_25, &b_team, nullptr));
    EXPECT_TRUE(rules.is_player_eligible(&at_25, &first, nullptr));

    // Registration under option 4: the young play unregistered.
    rules.set_flags(0);
    // Setting the index by hand makes the set require registration without adding a deadline date.
    rules.set_registration_index(2);
    auto *list = new SQUAD_SELECTION_RULES;
    // The test keeps this pointer after handing the list to the set, so it can switch the options
    // later without building a new list.
    list->set_options(SQUAD_SELECTION_RULES::under_22_play_unregistered);
    rules.set_rule_list(list);
    RULE_PLAYER at_21(21), at_22(22);
    EXPECT_TRUE(rules.is_player_eligible(&at_21, &first, nullptr));
    EXPECT_FALSE(rules.is_player_eligible(&at_22, &first, nullptr));
    // Only a registration, final or provisional, lets him play; a pending drop or a bar does not.
    for (const uint8_t kind : {25, 26, 27, 28}) {
        at_22.set_registration_link(&club, 2, kind);
        EXPECT_EQ(rules.is_player_eligible(&at_22, &first, nullptr), kind <= 26) << int(kind);
    }
    list->set_options(SQUAD_SELECTION_RULES::no_registration_needed);
    // This player has no registration link at all, so the option alone lets him play.
    EXPECT_TRUE(rules.is_player_eligible(&at_25, &first, nullptr));

    // A trial player stays out of competitive matches, not friendlies.
    FIXTURE_RULES trials(1);
    trials.set_flags(FIXTURE_RULES::no_trial_players);
    RULE_PLAYER trialist(20);
    trialist.on_trial = true;
    // The type decides here: the same trial player is refused in the league and accepted in the
    // friendly. With no competition given, the ban does not apply either.
    TEST_COMP league(1, comp_types::top_league, 0), friendly(2, comp_types::friendly_tournament, 0);
    EXPECT_FALSE(trials.is_player_eligible(&trialist, &first, &league));
    EXPECT_TRUE(trials.is_player_eligible(&trialist, &first, &friendly));
    EXPECT_TRUE(trials.is_player_eligible(&trialist, &first, nullptr));
}

namespace {

// A nation whose one rule set keeps totals of a squad-size limit of three.
RULE_GROUP_SETTINGS *sqr_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    // One set is asked for, so the set-up function below has index 0 to fill.
    settings->add_fixture_rule_sets(1);
    return settings;
}

void sqr_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    auto *list = new SQUAD_SELECTION_RULES;
    list->add_rule(squad_rule_kinds::squad_size, 3, SQUAD_SELECTION_RULE::at_most);
    rules->set_rule_list(list);
    // Without this the club would have no totals to check against and could sign anyone.
    rules->set_keeps_totals(true);
}

const DYNLIB::ENTRY_POINT sqr_entry_points[] = {
    {"sqr_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(sqr_get_settings)},
    {"sqr_setup_fixture_rules", reinterpret_cast<DYNLIB::FUNCTION>(sqr_setup_fixture_rules)},
};

} // namespace

TEST_F(SquadRules, AClubKeepingTotalsSignsUpToItsLimitAndNoFurther)
{
    // The table must be registered before the group binds. Its prefix equals the nation's
    // three-letter code, and the 2 is the number of entries, to be kept in step with the array.
    DYNLIB::register_table({"SQR", sqr_entry_points, 2});
    nation.three_letter_code = RAW_STRING("SQR");
    RULE_GROUP group(rule_group_kinds::nation, &nation, nullptr);
    group.bind_entry_points();
    group.create_fixture_rules();
    TEST_COMP league(1, comp_types::top_league, 0);
    league.set_rule_group(&group);
    // The club reaches the rule set through its first team's division, so no limit applies before
    // this line.
    first.set_division(&league);

    RULE_PLAYER a, b, c;
    for (RULE_PLAYER *player : {&a, &b}) {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        first.get_players().add(entry);
    }
    // A club without totals signs anyone.
    EXPECT_TRUE(club.check_squad_selection(&c, 0));
    // Stores a count of the two players signed so far, stamped with the current date.
    club.set_squad_selection_totals(nullptr, QV_DATE());
    EXPECT_TRUE(club.check_squad_selection(&c, 0));
    ASSERT_NE(club.get_squad_selection_totals()->get_total_values(), nullptr);
    EXPECT_EQ(club.get_squad_selection_totals()->get_total_values()->get_value(0), 2);
    EXPECT_EQ(club.get_squad_selection_totals()->values_date.get_value(),
              database.get_current_date().get_value());

    STORED_REFERENCE<PLAYER> third;
    third.set(&c);
    // The squad now has three players but the stored total still says 2. The next check therefore
    // sees 2 + 1 = 3, within the limit. Once the time slot has passed the squad is counted again,
    // and 3 + 1 = 4 is refused.
    first.get_players().add(third);
    // The totals of this time slot stand until it passes.
    EXPECT_TRUE(club.check_squad_selection(&c, 0));
    QV_DATE later = database.get_current_date();
    later.next_time_slot();
    database.set_current_date(later);
    EXPECT_FALSE(club.check_squad_selection(&c, 0));

    // A competition that is switched off keeps no totals.
    league.set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_TRUE(club.check_squad_selection(&c, 0));
    // The competition and the players are locals of this test, while the team belongs to the
    // fixture and lives longer, so its pointers to them are dropped here.
    first.set_division(nullptr);
    first.get_players().clear(false, false);
}
