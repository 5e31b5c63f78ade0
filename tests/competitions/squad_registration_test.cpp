// Registration sets: their registry indices, the rules in force at set-up, the clubs'
// registration at a deadline, the release of the rest and cup-tying.
#include "squad_world.h"

#include "competitions/calendar_year.h"
#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "managers/transfers/transfer_manager.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the association names for each deadline date: the first club's first team.
struct NAMED
{
    // The stub hands back the same entries for each date it is asked about, so a test that leaves
    // this empty gives a deadline day no clubs to work on.
    std::vector<SQUAD_SELECTION_TEAM> teams;
    // Each pair is the set index and then the date's position in the set, in the order of the
    // calls.
    std::vector<std::pair<int, int>> asked;
};
// The stub is registered as a bare function pointer and gets no context argument, so its input and
// its log have to live at namespace scope. SetUp replaces the whole object to keep one test's
// entries out of the next.
NAMED named;

// Answers the lookup that SetUp registers with DYNLIB under this same name. It logs the question
// before filling the list, so a test can check both how often it was asked and for which date.
void tsk_get_squad_selection_teams(uint8_t set_index, uint8_t position, ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list)
{
    named.asked.push_back({set_index, position});
    for (const SQUAD_SELECTION_TEAM &entry : named.teams)
        list->add(entry);
}

// Builds a list with a single squad-size rule whose limit doubles as a tag, so marker_of can tell
// which list a set holds. Callers pass the new object straight to a set or a date and do not
// delete it themselves. Where players are counted too, the marker is also a real limit and must be
// chosen high enough.
SQUAD_SELECTION_RULES *marked_rules(int32_t marker, uint8_t options = 0)
{
    auto *rules = new SQUAD_SELECTION_RULES;
    rules->add_rule(squad_rule_kinds::squad_size, marker, SQUAD_SELECTION_RULE::at_most);
    rules->set_options(options);
    return rules;
}

// Reads the tag back from the first rule. A set with no list, or with an empty one, gives 0, so 0
// cannot serve as a marker.
int32_t marker_of(const FIXTURE_RULES &set)
{
    const SQUAD_SELECTION_RULES *rules = set.get_rule_list();
    return rules && rules->get_count() > 0 ? rules->get_rule(0)->limit : 0;
}

// The day of the year that lies the offset after the year's calendar start.
QV_SHORT_DATE day_at(uint16_t year, int32_t offset)
{
    // The offset is narrowed to 16 bits here, so it must fit in an int16_t. It may run past the
    // end of the year, which is how a date in the following January is reached.
    return get_calendar_year_start(year).add_days(int16_t(offset));
}

// Months count from 0, so (31, 7) is 31 August. The distance is taken from the start of calendar
// year 2000 whatever year is passed, so a date in 2001 gives an offset beyond the end of 2000.
int32_t offset_of(int day, int month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, 0);
    return date.get_days_since(get_calendar_year_start(2000));
}

// Gives the tests one rule set reachable by the route the code under test takes: the first club's
// team has a division, the division holds a rule set index, and the group's settings hold the set
// at that index.
class SquadRegistration : public SQUAD_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because group and world are used straight afterwards.
        SQUAD_FIXTURE::SetUp();
        named = NAMED();
        DYNLIB::register_function("tsk_get_squad_selection_teams",
                                  reinterpret_cast<DYNLIB::FUNCTION>(tsk_get_squad_selection_teams));
        settings = group->get_settings();
        settings->add_fixture_rule_sets(1);
        // The set has no deadline date yet. Until add_date is called it has no registration index,
        // and links numbered 0 would not belong to it.
        set = new FIXTURE_RULES(0);
        settings->set_fixture_rules(set, 0);
        world->teams[0]->set_division(world->comps[0]);
        world->comps[0]->set_fixture_rules_index(0);
    }

    // The set's first date gives it registration index 0.
    SQUAD_SELECTION_DEADLINE_DATE *add_date(uint8_t places, int8_t changes, uint8_t flags,
                                            SQUAD_SELECTION_RULES *rules = nullptr)
    {
        // The date is 31 August 2000, as months count from 0. The new date is taken to be the last
        // one in the set, which is what the returned pointer relies on.
        EXPECT_TRUE(set->add_deadline_date(places, changes, 0, 31, 7, 2000, flags, rules));
        return set->get_deadline_date(set->get_deadline_date_count() - 1);
    }

    void name_first_club(uint8_t code = 1) { named.teams.push_back({world->teams[0], world->comps[0], code}); }

    RULE_GROUP_SETTINGS *settings = nullptr;
    FIXTURE_RULES *set = nullptr;
};

} // namespace

TEST_F(SquadRegistration, IndicesGoInTheOrderSetsGetTheirFirstDate)
{
    FIXTURE_RULES first(0);
    FIXTURE_RULES second(1);
    // Held by pointer so that the test can destroy it early and look at the slot it leaves behind.
    auto third = std::make_unique<FIXTURE_RULES>(2);
    // The set built with 1 gets its date before the set built with 0. The constructor argument
    // therefore cannot be the source of the index: this set must get 0 and the other 1.
    second.add_deadline_date(25, 0, 0, 31, 7, 2000, 0, nullptr);
    first.add_registration_range(1, 0, 1, 6, 2000, 0, 31, 7, 2000);
    EXPECT_EQ(first.get_registration_index(), 255) << "a range gives no index";
    first.add_deadline_date(25, 0, 0, 31, 0, 2001, 0, nullptr);
    // A further date on a set that already has an index must not use up a new one; otherwise the
    // third set would get 3 instead of 2.
    second.add_deadline_date(25, 0, 0, 1, 1, 2001, 0, nullptr);
    third->add_deadline_date(25, 0, 0, 1, 1, 2001, 0, nullptr);
    EXPECT_EQ(second.get_registration_index(), 0);
    EXPECT_EQ(first.get_registration_index(), 1);
    EXPECT_EQ(third->get_registration_index(), 2);
    EXPECT_EQ(FIXTURE_RULES::get_registration(0), &second);
    EXPECT_EQ(FIXTURE_RULES::get_registration(1), &first);
    EXPECT_EQ(FIXTURE_RULES::get_registration(2), third.get());
    EXPECT_EQ(FIXTURE_RULES::get_registration(3), nullptr);
    EXPECT_EQ(FIXTURE_RULES::get_registration(-1), nullptr);
    // Offsets are not folded: a date of the next year lies 365 days or more on.
    EXPECT_EQ(first.get_deadline_date(0)->day_offset, offset_of(31, 0, 2001));
    EXPECT_GE(first.get_deadline_date(0)->day_offset, 365);
    EXPECT_EQ(first.get_registration_range(0).end_offset, offset_of(31, 7, 2000));
    third.reset();
    EXPECT_EQ(FIXTURE_RULES::get_registration(2), nullptr) << "a destroyed set empties its slot";
}

// Each case lists dates by offset and marker, applies the set on one day and reads which marker
// won. A date counts from the day after it, and when none has passed yet this year the choice
// wraps round to the latest in the calendar. With March and June dates and a day 20 days before
// the March one, June's marker 2 wins.
TEST_F(SquadRegistration, TheDateLastPassedOnTheCalendarRulesAtSetUp)
{
    const int32_t august = offset_of(31, 7, 2000);
    const int32_t january = offset_of(31, 0, 2000);
    const int32_t next_january = offset_of(31, 0, 2001);
    const int32_t march = offset_of(1, 2, 2000);
    const int32_t june = offset_of(1, 5, 2000);
    const struct
    {
        const char *name;
        std::vector<std::pair<int32_t, int32_t>> dates; // offset, marker
        QV_SHORT_DATE today;
        // The marker of the list that should be in force after set-up.
        int32_t current;
    } cases[] = {
        {"the day after a date", {{january, 1}, {august, 2}}, day_at(2003, august + 1), 2},
        {"on the date itself", {{january, 1}, {august, 2}}, day_at(2003, august), 1},
        {"every date later than yesterday", {{march, 1}, {june, 2}}, day_at(2003, march - 20), 2},
        {"mid-January, January this year", {{august, 1}, {january, 2}}, day_at(2003, january - 16), 1},
        {"mid-January, January as next year's", {{august, 1}, {next_january, 2}}, day_at(2003, january - 16), 1},
        {"late January, January as next year's", {{august, 1}, {next_january, 2}}, day_at(2002, next_january + 1), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FIXTURE_RULES rules(0);
        // The reference year is static, and applying the current date moves it to today's year, as
        // checked at the end of the loop. It is put back to 2000 for each case because the dates
        // are built from 2000.
        FIXTURE_RULES::set_registration_reference_year(2000);
        for (const auto &[offset, marker] : c.dates) {
            const QV_SHORT_DATE date = day_at(2000, offset);
            rules.add_deadline_date(25, 0, 0, date.get_day_of_month(), date.get_month(), date.get_year(),
                                    SQUAD_SELECTION_DEADLINE_DATE::rules_take_over, marked_rules(marker));
        }
        // A date whose rules do not take over never counts.
        rules.add_deadline_date(25, 0, 0, 1, 0, 2000, 0, marked_rules(9));
        // The day must be set before the dates are applied, since the choice depends on it.
        set_today(c.today, 1);
        rules.apply_current_deadline_date();
        EXPECT_EQ(marker_of(rules), c.current);
        EXPECT_EQ(FIXTURE_RULES::get_registration_reference_year(), c.today.get_year());
    }
}

TEST_F(SquadRegistration, ACurrentDateWithoutRulesTakesTheSetsAwayAndSetsItsTotals)
{
    // A list is put in place first, so that finding none afterwards shows it was taken away and
    // not merely never there.
    set->set_rule_list(marked_rules(7));
    add_date(25, 0, SQUAD_SELECTION_DEADLINE_DATE::rules_take_over | SQUAD_SELECTION_DEADLINE_DATE::keep_totals);
    // Day 300 falls after 31 August, so the set's one date has passed and is the current one.
    set_today(QV_SHORT_DATE(300, 2003), 1);
    set->apply_current_deadline_date();
    EXPECT_EQ(set->get_rule_list(), nullptr);
    EXPECT_TRUE(set->keeps_totals());

    // On its day, too.
    set->set_rule_list(marked_rules(7));
    // Applies the date directly, without the choice by calendar. The list had to be set again
    // because the first half of the test removed it.
    set->apply_deadline_date(0, *set->get_deadline_date(0), group);
    EXPECT_EQ(set->get_rule_list(), nullptr);
}

// Thirty players compete for 25 places while the last five already hold registrations. With no
// changes those five stay and 20 others join them. With three changes three of the five go, two
// stay and 23 others come in. When the choice is provisional, the dropped turn into kind 27 and
// the newcomers get kind 26, so the drops can still be told apart from players never registered.
TEST_F(SquadRegistration, RegistrationKeepsTheRegisteredAndDropsOnlyWhatTheChangesAllow)
{
    CLUB *club = clubs[0];
    add_date(25, 0, 0);
    const struct
    {
        const char *name;
        int8_t changes;
        uint8_t provisional;
        // Pending drops are taken from the very end: with 1, player 29 starts as kind 27 and
        // players 25 to 28 as kind 25. That drop counts against the allowed changes, so with one
        // change nobody else is dropped.
        int pending_drops; // of the five registered at the end of the squad
        std::vector<uint8_t> last_five; // their kinds afterwards
        int registered;  // kinds 25 and 26 afterwards
    } cases[] = {
        {"no changes", 0, 0, 0, {25, 25, 25, 25, 25}, 25},
        {"three changes", 3, 0, 0, {25, 25, 0, 0, 0}, 25},
        {"three changes, a human's choice", 3, 1, 0, {25, 25, 27, 27, 27}, 25},
        {"a pending drop uses the only change", 1, 0, 1, {25, 25, 25, 25, 27}, 25},
        {"a pending drop with no changes", 0, 0, 1, {25, 25, 25, 25, 27}, 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the team so that the squad of the previous case does not compete for places.
        world->teams[0]->get_players().clear(false, false);
        std::vector<SQUAD_PLAYER *> squad = sign_squad(world->teams[0], 30);
        squad[1]->keeper = 20;
        for (int i = 25; i < 30; ++i)
            squad[size_t(i)]->set_registration_link(club, 0, i >= 30 - c.pending_drops ? 27 : 25);
        squads().register_squad(club, 25, c.changes, 0, c.provisional, nullptr);
        std::vector<uint8_t> last_five;
        for (int i = 25; i < 30; ++i)
            last_five.push_back(link_kind(squad[size_t(i)], club, 0));
        EXPECT_EQ(last_five, c.last_five);
        EXPECT_EQ(count_kind(squad, club, 0, 25) + count_kind(squad, club, 0, 26), c.registered);
        // The 23 are the 25 places less the two old registrations that survive three drops; those
        // two keep kind 25.
        EXPECT_EQ(count_kind(squad, club, 0, 26), c.provisional ? 23 : 0);
    }
}

TEST_F(SquadRegistration, ABarredPlayerIsNoCandidateUnlessTheRulesNeedNoRegistration)
{
    CLUB *club = clubs[0];
    add_date(25, 0, 0);
    for (const uint8_t options : {uint8_t(0), SQUAD_SELECTION_RULES::no_registration_needed}) {
        SCOPED_TRACE(int(options));
        // The limit of 30 is well above the ten players, so the squad-size rule cannot be what
        // keeps anyone out.
        set->set_rule_list(marked_rules(30, options));
        world->teams[0]->get_players().clear(false, false);
        std::vector<SQUAD_PLAYER *> squad = sign_squad(world->teams[0], 10);
        squad[2]->set_registration_link(clubs[1], 0, 28);
        squad[3]->set_registration_link(club, 0, 28);
        // Under the option a player counts as registered whatever his link says, even while it is
        // still a bar of kind 28.
        EXPECT_EQ(squad[3]->is_registered_for(club, 0), options != 0);
        squads().register_squad(club, 25, 0, 0, 0, nullptr);
        // Without the option the bar stays in place; with it, registration overwrites the bar.
        EXPECT_EQ(link_kind(squad[3], club, 0), options ? 25 : 28);
        EXPECT_EQ(link_kind(squad[2], club, 0), 25) << "barred elsewhere only";
        // Fewer candidates than places: all of them.
        EXPECT_EQ(count_kind(squad, club, 0, 25), options ? 10 : 9);
    }
}

// Follows one date from the lookup of the clubs through counting, registering and releasing to the
// draft team. With 30 players and 24 places, six must leave, and they must be the last six signed.
TEST_F(SquadRegistration, AReleasingDateRegistersTheBestAndLetsTheRestGoToTheDraft)
{
    TRANSFER_MANAGER transfers;
    // Releasing depends on the game running: before that, a date with this flag leaves the squad
    // as it is, as the next test shows.
    run_game();
    LEAGUE_BODY_CLUB body;
    TEAM draft(8, &body, 0);
    body.get_teams().add(&draft);
    world->comps[0]->set_league_body_club(&body);
    name_first_club();
    std::vector<SQUAD_PLAYER *> squad = sign_squad(world->teams[0], 30);
    squad[1]->keeper = 20;
    // The list needs a rule for the totals to have a value at index 0, and 40 leaves room for all
    // 30 players.
    set->set_rule_list(marked_rules(40));
    const SQUAD_SELECTION_DEADLINE_DATE *date =
        add_date(24, 0, SQUAD_SELECTION_DEADLINE_DATE::release_to_draft | SQUAD_SELECTION_DEADLINE_DATE::keep_totals);
    // The day is given as the date's own offset, so this date is the one due.
    set->process_deadline_day(date->day_offset, group);

    ASSERT_EQ(named.asked.size(), 1u);
    EXPECT_EQ(named.asked[0], std::make_pair(0, 0));
    const CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *totals = clubs[0]->get_squad_selection_totals();
    ASSERT_NE(totals, nullptr);
    ASSERT_NE(totals->get_total_values(), nullptr);
    EXPECT_EQ(totals->get_total_values()->get_value(0), 30) << "counted before anyone left";
    EXPECT_EQ(count_kind(squad, clubs[0], 0, 25), 0) << "registered, then unlinked";
    EXPECT_EQ(world->teams[0]->get_players().get_count(), 24);
    for (int i = 24; i < 30; ++i) {
        EXPECT_EQ(squad[size_t(i)]->get_contract_with(world->teams[0]), nullptr) << i;
    }
    EXPECT_EQ(draft.get_players().get_count(), 6);
    // The draft team and the body are locals. They are detached here so that neither the body's
    // team list nor the competition, which outlives this test body, is left pointing at a
    // destroyed object.
    body.get_teams().clear(false, false);
    world->comps[0]->set_league_body_club(nullptr);
}

// The cases share one club and one squad and run in order. The running game comes last because
// run_game is not undone between cases.
TEST_F(SquadRegistration, WhatADateDoesBeforeTheGameRunsAndWithTotalsOnly)
{
    name_first_club();
    std::vector<SQUAD_PLAYER *> squad = sign_squad(world->teams[0], 5);
    const struct
    {
        uint8_t flags;
        bool running;
        bool club_link;
        int registered;
    } cases[] = {
        {SQUAD_SELECTION_DEADLINE_DATE::release_rest, false, true, 0},
        {SQUAD_SELECTION_DEADLINE_DATE::release_to_draft, false, true, 0},
        {0, false, true, 5},
        {SQUAD_SELECTION_DEADLINE_DATE::totals_only | SQUAD_SELECTION_DEADLINE_DATE::keep_totals, true, false, 0},
    };
    // Gives the set registration index 0, which the links checked below carry. The dates being
    // applied are built by hand and are never added to the set.
    add_date(25, 0, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.flags));
        SQUAD_SELECTION_DEADLINE_DATE date;
        date.places = 25;
        // Clearing first removes what the case before left. Without it the five registrations of
        // the third case would still be there in the fourth, which expects none.
        date.flags = c.flags | SQUAD_SELECTION_DEADLINE_DATE::clear_first;
        if (c.running)
            run_game();
        set->apply_deadline_date(0, date, group);
        bool linked = false;
        for (int32_t i = 0; i < clubs[0]->get_link_count(); ++i)
            linked = linked || (clubs[0]->get_link(i)->kind == 29 && clubs[0]->get_link(i)->level == 0);
        EXPECT_EQ(linked, c.club_link);
        EXPECT_EQ(count_kind(squad, clubs[0], 0, 25), c.registered);
        // Totals are asked for in the last case alone, so the earlier ones also show that no other
        // flag creates them.
        EXPECT_EQ(clubs[0]->get_squad_selection_totals() != nullptr,
                  (c.flags & SQUAD_SELECTION_DEADLINE_DATE::keep_totals) != 0);
        EXPECT_EQ(world->teams[0]->get_players().get_count(), 5);
    }
}

// Appearances are counted on the player's link with his old club. When he moves, a link with a
// count becomes a bar of kind 28 at the new club, while a player without appearances is registered
// there.
TEST_F(SquadRegistration, AppearancesUnderARegistrationCupTieAPlayerWhoMoves)
{
    set->set_registration_options(FIXTURE_RULES::counts_appearances);
    add_date(25, 0, 0);
    ARRAY<TEAM *, int16_t> sides;
    sides.add(world->teams[0]);
    sides.add(world->teams[2]);
    auto *league = new LEAGUE_STAGE(0, sides, nullptr);
    auto *league_settings = new LEAGUE_SETTINGS;
    // Ties the stage to the rule set at index 0, so that a result from this stage can lead to the
    // registration it counts for.
    league_settings->fixture_rules_index = 0;
    league->set_table_settings(league_settings);
    ASSERT_TRUE(world->comps[0]->add_stage(league, true));

    SQUAD_PLAYER *played = sign(world->teams[0], 100);
    SQUAD_PLAYER *benched = sign(world->teams[0], 90);
    SQUAD_PLAYER *unused_sub = sign(world->teams[0], 80);
    for (SQUAD_PLAYER *player : {played, benched, unused_sub})
        player->set_registration_link(clubs[0], 0, 25);
    RESULT result;
    result.competition = world->comps[0];
    result.stage_index = 0;
    result.home_team = world->teams[0];
    result.away_team = world->teams[2];
    auto stats = std::make_unique<MATCH_STATS>();
    stats->sides[0].players[0].person = played->get_index();
    stats->sides[0].players[11].person = benched->get_index();
    // The minute brought on is what separates this substitute from the next one, who sits in the
    // squad but never plays and must keep a count of 0.
    stats->sides[0].players[11].minute_brought_on = 70;
    stats->sides[0].players[12].person = unused_sub->get_index();
    // 300 matches overrun an eight-bit count, which would wrap to 44 if it were not held at 255.
    for (int match = 0; match < 300; ++match)
        squads().count_registered_appearances(result, *stats);

    clubs[1]->add_numbered_link(0);
    for (SQUAD_PLAYER *player : {played, benched, unused_sub}) {
        RELATIONSHIP link;
        player->find_relationship(clubs[0], 0, link);
        EXPECT_EQ(link.extra, player == unused_sub ? 0 : 255) << "the count stops at 255";
        squads().check_cup_tied(player, clubs[1], clubs[0]);
        EXPECT_EQ(player->is_registered_for(clubs[1], 0), player == unused_sub);
    }
    EXPECT_EQ(link_kind(played, clubs[1], 0), 28);

    // A registration that does not count appearances ties nobody.
    set->set_registration_options(0);
    // A new player is used because the others already carry counts from the first half of the
    // test.
    SQUAD_PLAYER *other = sign(world->teams[0], 70);
    other->set_registration_link(clubs[0], 0, 25);
    stats->sides[0].players[1].person = other->get_index();
    squads().count_registered_appearances(result, *stats);
    squads().check_cup_tied(other, clubs[1], clubs[0]);
    EXPECT_EQ(link_kind(other, clubs[0], 0), 25);
}
