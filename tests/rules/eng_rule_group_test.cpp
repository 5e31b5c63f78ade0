/*
 * Checks the English rule group against fixed expected numbers: the settings bound to the nation,
 * the five leagues with their play-offs, payments, a points deduction, and the shared recipes that
 * shuffle and complete lists of entrants. A fixture builds a small database with one nation and
 * its competition records, and tests add the clubs and stadium they need. Most tests create a
 * competition object for a season, then either ask for the settings of one stage or build real
 * stages from the clubs in the database. Clubs must be in their division before the first stages
 * are created, because the table is filled from them. Competition objects stay with the fixture,
 * which deletes them before it drops the database.
 */
#include "calendar_dates.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/eng_leagues.h"
#include "rules/eng_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// England with its leagues, its pool, the play-off's stage names and the Conference's
// final ground.
class EnglandRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        england = new NATION;
        england->set_unique_id(eng_ids::nation);
        england->three_letter_code = RAW_STRING("ENG");
        england->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(england);
        // These are plain COMP records, not the ENG_ classes. They give lookups by id something to
        // find, such as the destinations of promotion and relegation.
        for (const int32_t id : {eng_ids::premier_league, eng_ids::first_division, eng_ids::second_division,
                                 eng_ids::third_division, eng_ids::conference, eng_ids::fa_trophy,
                                 association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(england);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        for (const int32_t id : {18, 20, 21})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // The clock stands at 1 June 2002, before the first league match the date test expects on
        // 10 August, and in the year make uses as its default season.
        set_today(day(1, 6, 2002));
    }

    void TearDown() override
    {
        // The competitions go first, while the nation and other records they were set up with
        // still exist. Resetting the database before this loop would leave them pointing at
        // destroyed records.
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        database.reset();
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // The fixture keeps ownership of the returned object, so a test must not delete it. The season
    // is set after construction, which means season-dependent results have to be worked out when
    // they are asked for, not in the constructor.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        return comp;
    }

    // A club and its first team in the league.
    TEAM *add_club(int32_t club_id, int32_t team_id, COMP *league)
    {
        auto *club = new CLUB;
        club->set_nation(england);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(club_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(team_id);
        team->set_division(league);
        database->get_table(table_ids::teams)->add_record(team);
        // The team is entered both in the team table and in its club's own list, so code that
        // starts from either side finds it.
        club->get_teams().add(team);
        return team;
    }

    // An optional lets SetUp build the database and TearDown destroy it at a chosen point, instead
    // of leaving that to the order in which the fixture's members are destroyed.
    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *england = nullptr;
    // Competitions that TearDown deletes. Besides those from make, the depth test adds the ones a
    // rule group created.
    std::vector<ACTUAL_COMP *> made;
};

// Turns a fate action into one number so that a whole list can be compared at once. Promotion and
// relegation give the destination's id, or 0 without a destination. Qualification gives the fate
// code times 100 plus the stage name id, so code 2 with name 21 gives 221. Other kinds of action
// give -1. Promotion and relegation share one form, so only the destination and the place in the
// list tell them apart.
int32_t destination_of(const LEAGUE_FATE_ACTION *action)
{
    if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
        return up->destination ? up->destination->get_unique_id() : 0;
    if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
        return down->destination ? down->destination->get_unique_id() : 0;
    if (const auto *next = dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(action))
        return next->fate_code * 100 + next->next_stage.stage_name_id;
    return -1;
}

} // namespace

TEST_F(EnglandRules, BindingGivesEnglandsSettingsAndRuleSets)
{
    // The table has to be registered before the group binds, since binding looks for its entry
    // points among the registered ones.
    DYNLIB::register_table(eng_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, england, europe);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "eng");
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    ASSERT_EQ(settings->get_league_level_count(), 5);
    const int32_t leagues[] = {11, 12, 13, 14, 109201};
    // The levels run from the top league down, so the position in the array is the level itself.
    for (int32_t level = 0; level < 5; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 3);
    EXPECT_EQ(settings->depth, 3);
    // Kick-off times are written as hours times 100 plus minutes: 1930 is half past seven in the
    // evening.
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_EQ(settings->sunday_kick_off, -1);
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 9);
    ASSERT_EQ(reserves.definitions.get_count(), 3);
    // Only the four values that differ between the reserve leagues are listed here. The values
    // they share are checked directly in the loop.
    const struct
    {
        uint8_t kind, reserve_kind, weekday;
        int16_t kick_off;
    } definitions[] = {{1, 0, 3, 1900}, {2, 0, 3, 1900}, {2, 1, 7, 1200}};
    for (int32_t i = 0; i < 3; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.definitions.get(i);
        EXPECT_EQ(info->kind, definitions[i].kind) << i;
        EXPECT_EQ(info->reserve_kind, definitions[i].reserve_kind) << i;
        EXPECT_EQ(info->weekday, definitions[i].weekday) << i;
        EXPECT_EQ(info->kick_off, definitions[i].kick_off) << i;
        // The two counts agree with a double round: in a league of 13 each team meets 12 others
        // twice, which makes 24 matches.
        EXPECT_EQ(info->matches_per_team, 24);
        EXPECT_EQ(info->teams_per_league, 13);
        EXPECT_EQ(info->first_date[0], 20);
        EXPECT_EQ(info->first_date[1], 7);
        EXPECT_EQ(info->last_date[0], 10);
        EXPECT_EQ(info->last_date[1], 4);
    }
    EXPECT_NE(dynamic_cast<ENG_TRANSFER_RULES *>(settings->get_transfer_rules()), nullptr);
    EXPECT_EQ(settings->get_transfer_rules()->get_work_permit_rule_count(), 4);

    // The fixture rules and, further down, the discipline rules are created by separate calls
    // after binding, and each count is read only after its call.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    for (int32_t set = 0; set < 3; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        ASSERT_NE(rules, nullptr);
        ASSERT_NE(rules->get_rule_list(), nullptr) << set;
        // The first two sets have options 0 and only the last has 1, so the order in which the
        // sets are created matters to whoever picks one by index.
        EXPECT_EQ(rules->get_rule_list()->get_options(), set == 2 ? 1 : 0) << set;
        EXPECT_TRUE(rules->uses_squad_numbers()) << set;
        // Masking with the flag checks this one bit and leaves the others free to change.
        EXPECT_EQ(rules->get_flags() & FIXTURE_RULES::no_trial_players, FIXTURE_RULES::no_trial_players) << set;
    }
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 10);
    ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
    EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_ban_period_kind(), 0);
    EXPECT_EQ(discipline->get_scope_kind(), 3);
    EXPECT_EQ(discipline->get_second_pair_first(), 0);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);
}

// Depth 3 gives eight competitions, and depth 4 gives the same eight followed by 1301429 and
// 109202. Whole id lists are compared, so a change of order fails as well as a missing entry.
TEST_F(EnglandRules, TheLowerCupsComeOnlyFromDepthFour)
{
    const struct
    {
        uint8_t depth;
        std::vector<int32_t> ids;
    } cases[] = {
        {3, {11, 12, 13, 14, 109201, 1301426, 1301427, 1301428}},
        {4, {11, 12, 13, 14, 109201, 1301426, 1301427, 1301428, 1301429, 109202}},
    };
    for (const auto &c : cases) {
        RULE_GROUP group(rule_group_kinds::nation, england, europe);
        eng_setup_comps(&group, c.depth);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *comp = group.get_comps().get(i);
            ids.push_back(comp->get_unique_id());
            // The fixture takes the competition over here, so that TearDown deletes it after the
            // group has gone.
            made.push_back(comp);
        }
        // The depth is a uint8_t, which a stream would print as a character. The cast makes a
        // failure show the number.
        EXPECT_EQ(ids, c.ids) << int(c.depth);
        // The list is emptied before the group goes out of scope, because its competitions now
        // belong to the fixture and must be deleted only once.
        group.get_comps().clear(false, true);
    }
}

TEST_F(EnglandRules, DivisionLimitsAreExactButThePoolsMinimum)
{
    DIVISION_MIN_COUNTS counts;
    // The teams are counted first, and the rules then write their limits into the same object.
    counts.count_division_teams(*database);
    eng_get_minimum_division_teams(0, &counts);
    const struct
    {
        int32_t id;
        int16_t minimum, maximum;
    } leagues[] = {{11, 20, 20}, {12, 24, 24}, {13, 24, 24}, {14, 24, 24}, {109201, 22, 22}};
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    for (const auto &league : leagues) {
        // Entries are found by the record's index in its table, not by its unique id, so the id
        // has to be turned into a record first.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comps->find_by_id(league.id)->get_index());
        EXPECT_EQ(entry.minimum, league.minimum) << league.id;
        EXPECT_EQ(entry.maximum, league.maximum) << league.id;
    }
    // The pool's limits are kept per nation instead of per competition. It must hold at least 90
    // teams, and its maximum is negative where the leagues have a real number.
    const DIVISION_MIN_COUNT &pool = counts.by_nation.get(england->get_index());
    EXPECT_EQ(pool.minimum, 90);
    EXPECT_LT(pool.maximum, 0);
}

TEST_F(EnglandRules, LeagueSettingsTakeTheirCountsPlacesAndActionsInOrder)
{
    const struct
    {
        ACTUAL_COMP *comp;
        int16_t teams;
        std::vector<uint8_t> tie_rules;
        uint16_t flags;
        uint8_t up, playoff, down;
        // Destinations in the order the settings hold them, in the form destination_of gives. For
        // the First Division, 221 is the play-off, 11 the league above and 13 the league below.
        // The Conference has its play-off last, so the order is not the same for every league.
        std::vector<int32_t> actions;
    } leagues[] = {
        {make<ENG_PRM>(), 20, {0, 1}, 1, 0, 0, 3, {12}},
        {make<ENG_FIRST>(), 24, {1, 0}, 3, 2, 4, 3, {221, 11, 13}},
        {make<ENG_SECOND>(), 24, {1, 0}, 3, 2, 4, 4, {221, 12, 14}},
        {make<ENG_THIRD>(), 24, {1, 0}, 3, 3, 4, 2, {221, 13, 109201}},
        {make<ENG_CONF>(), 22, {0, 1}, 3, 1, 4, 3, {14, 1301432, 221}},
    };
    for (const auto &league : leagues) {
        const int32_t id = league.comp->get_unique_id();
        // The count goes in and comes out. A value of -1 lets the league fill in its own number of
        // teams, which is then read back.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, league.teams) << id;
        EXPECT_EQ(settings->team_count, league.teams) << id;
        // With two meetings a league of 20 needs 38 match dates, one of 22 needs 42 and one of 24
        // needs 46, as the check further down works out.
        EXPECT_EQ(settings->meetings, 2);
        EXPECT_EQ(settings->match_rules, 0);
        std::vector<uint8_t> rules;
        for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
            rules.push_back(settings->get_tie_rules().get(i));
        EXPECT_EQ(rules, league.tie_rules) << id;
        EXPECT_EQ(settings->flags, league.flags) << id;
        EXPECT_EQ(settings->promotion_places, league.up) << id;
        EXPECT_EQ(settings->upper_playoff_places, league.playoff) << id;
        EXPECT_EQ(settings->relegation_places, league.down) << id;
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            actions.push_back(destination_of(settings->get_fate_actions().get(i)));
        EXPECT_EQ(actions, league.actions) << id;
        // Every pair meets home and away.
        EXPECT_EQ(settings->get_match_dates().get_count(), 2 * (league.teams - 1)) << id;

        // A given count is kept.
        count = 18;
        settings = settings_of<LEAGUE_SETTINGS>(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 18);
        EXPECT_EQ(settings->team_count, 18);
        // The Premier League has no play-off; nobody has a third stage.
        count = -1;
        // Both sides are booleans: a second stage must exist for every league here except id 11.
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league.comp, 1, count) != nullptr, id != 11) << id;
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league.comp, 2, count), nullptr) << id;
    }
}

TEST_F(EnglandRules, LeagueDatesFollowTheTemplateSeasonWithTheHolidayRoundsAndTelevisedMoves)
{
    ENG_PRM *premier = make<ENG_PRM>();
    ENG_FIRST *first = make<ENG_FIRST>();
    int16_t count = -1;
    auto top = settings_of<LEAGUE_SETTINGS>(*premier, 0, count);
    // The first call has put 20 into count. Without this reset the second league would keep that
    // number instead of using its own 24.
    count = -1;
    auto second = settings_of<LEAGUE_SETTINGS>(*first, 0, count);
    ASSERT_TRUE(top && second);
    // Collects the date and time of each match date as plain numbers and sorts them, so the checks
    // do not depend on the order in which the settings store them.
    auto dates = [](const LEAGUE_SETTINGS &settings) {
        std::vector<uint32_t> values;
        for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
            values.push_back(settings.get_match_dates().get(i)->date.get_value());
        std::sort(values.begin(), values.end());
        return values;
    };
    const std::vector<uint32_t> top_dates = dates(*top);
    const std::vector<uint32_t> lower_dates = dates(*second);
    ASSERT_FALSE(top_dates.empty());
    ASSERT_FALSE(lower_dates.empty());
    EXPECT_EQ(top_dates.front(), at(day(17, 8, 2002), 1500).get_value());
    EXPECT_EQ(lower_dates.front(), at(day(10, 8, 2002), 1500).get_value());
    // These three midweek dates only have to be present at 15:00, wherever they fall in the list.
    // A failure prints the day of the year.
    for (const QV_SHORT_DATE &holiday : {day(26, 12, 2002), day(1, 1, 2003), day(16, 4, 2003)})
        EXPECT_NE(std::find(lower_dates.begin(), lower_dates.end(), at(holiday, 1500).get_value()), lower_dates.end())
            << holiday.get_day_of_year();

    // One Saturday match moves to the Sunday at 16:00 and one to the Monday at 19:45.
    ASSERT_EQ(top->get_tv_dates().get_count(), 2);
    const LEAGUE_TV_DATE *sunday = top->get_tv_dates().get(0);
    const LEAGUE_TV_DATE *monday = top->get_tv_dates().get(1);
    // Weekdays are numbered from Sunday as 1 to Saturday as 7, so a move from 7 to 1 or 2 takes a
    // match to the Sunday or Monday.
    EXPECT_EQ(sunday->round_weekday, 7);
    EXPECT_EQ(sunday->matches, 1);
    EXPECT_EQ(sunday->kick_off, 1600);
    EXPECT_EQ(sunday->target_weekday, 1);
    EXPECT_EQ(monday->kick_off, 1945);
    EXPECT_EQ(monday->target_weekday, 2);
    EXPECT_EQ(second->get_tv_dates().get_count(), 2);
}

TEST_F(EnglandRules, ThePlayOffIsTwoLeggedSemiFinalsAndAFinalAtTheNationalGround)
{
    ENG_FIRST *first = make<ENG_FIRST>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*first, 1, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(settings->team_count, 4);
    ASSERT_NE(settings->get_stage_name(), nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 2);
    const CUP_ROUND *semi = settings->get_round(0);
    const CUP_ROUND *final = settings->get_round(1);
    EXPECT_EQ(semi->legs, 2);
    EXPECT_EQ(semi->days_between_legs, 4);
    EXPECT_EQ(semi->second_leg_kick_off, 2000);
    EXPECT_EQ(semi->first_match_rules, 0);
    EXPECT_EQ(semi->second_match_rules, 15);
    EXPECT_EQ(semi->venue_code, 1);
    EXPECT_EQ(semi->draw_flags, 4);
    EXPECT_EQ(semi->fixture_kind, 5);
    EXPECT_EQ(semi->get_place_codes(1).current, 3);
    EXPECT_EQ(final->legs, 1);
    EXPECT_EQ(final->first_match_rules, 3);
    EXPECT_EQ(final->venue_code, 2);
    EXPECT_EQ(final->team_count, 2);
    // The day is compared alone first and then together with the 15:00 kick-off, so a failure
    // shows which of the two is wrong.
    EXPECT_EQ(QV_SHORT_DATE(final->match_date).get_value(), day(25, 5, 2003).get_value());
    EXPECT_EQ(final->match_date.get_value(), at(day(25, 5, 2003), 1500).get_value());
    // Winner up, the final's loser and the semi-finals' losers stay.
    ASSERT_EQ(settings->get_fate_actions().get_count(), 3);

    // The Conference's final has its own ground until 2004.
    for (const auto &[season, venue] : {std::pair<uint16_t, uint8_t>{2003, 16}, {2004, 2}}) {
        // The venue follows the season given to make: 2003 still gives code 16, while 2004 gives
        // 2, the code the First Division's final has above.
        ENG_CONF *conference = make<ENG_CONF>(season);
        count = -1;
        auto own = settings_of<CUP_SETTINGS>(*conference, 1, count);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->get_round(1)->venue_code, venue) << season;
    }
}

TEST_F(EnglandRules, TheConferenceFinalGroundIsChosenOnlyWhenItExists)
{
    ENG_CONF *conference = make<ENG_CONF>();
    FIXTURE fixture;
    uint8_t code = 16;
    // Without the stadium record the call returns false and leaves the fixture's venue empty. Once
    // the record is in the table the same call succeeds, so an earlier failure must not be
    // remembered.
    EXPECT_FALSE(conference->choose_venue(&fixture, code));
    EXPECT_EQ(fixture.venue, nullptr);
    auto *ground = new STADIUM;
    ground->set_unique_id(eng_ids::conference_final_ground);
    database->get_table(table_ids::stadiums)->add_record(ground);
    EXPECT_TRUE(conference->choose_venue(&fixture, code));
    EXPECT_EQ(fixture.venue, ground);
}

TEST_F(EnglandRules, MoneyIsPaidPerPlaceAndPerClub)
{
    ENG_PRM *premier = make<ENG_PRM>();
    // Places count from 0, so the champion gets 20 shares of 250000, which is 5000000, and the
    // last club gets one share.
    for (uint8_t place = 0; place < 20; ++place)
        EXPECT_EQ(premier->get_merit_money(place, 20), (20 - place) * 250000);
    EXPECT_EQ(premier->get_tv_money(nullptr), 12000000);

    ENG_FIRST *first = make<ENG_FIRST>();
    COMP *top = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(11));
    TEAM *club = add_club(5000, 6000, first);
    EXPECT_EQ(first->get_tv_money(club), 628500);
    // Only the club's division changes between the two calls. The payment follows where the club
    // is now: 628500 inside this league and 5877777 once it is in division 11. A null club gets
    // the lower sum.
    club->set_division(top);
    EXPECT_EQ(first->get_tv_money(club), 5877777);
    EXPECT_EQ(first->get_tv_money(nullptr), 628500);
    // Place 3 is the fourth club. It has 21 of the 24 places from its own downwards, so it gets 21
    // shares of 70000, which is 1470000.
    EXPECT_EQ(first->get_merit_money(3, 24), 21 * 70000);
}

TEST_F(EnglandRules, TheThirdDivisionDeductsFourPointsFromOneClubIn2002Only)
{
    // The deduction needs both the right season and the right club. The second case changes only
    // the season and the third only the club, and each must leave the points at 0.
    const struct
    {
        uint16_t season;
        bool with_club;
        int16_t points;
    } cases[] = {{2002, true, -4}, {2003, true, 0}, {2002, false, 0}};
    for (const auto &c : cases) {
        ENG_THIRD *third = make<ENG_THIRD>(c.season);
        TEAM *marked = add_club(c.with_club ? eng_ids::club_with_deduction : 7000 + c.season, 8000 + c.season, third);
        add_club(9000 + c.season, 9100 + c.season, third);
        // Both clubs have to be in the division before this call, which builds the table from
        // them. No match is played afterwards, so any points in a row come from the deduction
        // alone.
        third->create_first_stages(true);
        auto *table = dynamic_cast<LEAGUE_STAGE *>(third->get_stage(0));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->get_team_count(), 2);
        EXPECT_EQ(table->find_table_row(marked)->overall.points, c.points) << c.season << c.with_club;
        int32_t deductions = 0;
        const LEAGUE_SETTINGS *settings = table->get_league_settings();
        // The deduction must also appear exactly once among the fate actions, not just in the
        // points. Each comparison adds 0 or 1 to the count.
        for (int32_t i = 0; settings && i < settings->get_fate_actions().get_count(); ++i)
            deductions += settings->get_fate_actions().get(i)->get_type() == fate_action_types::team_points_deducted;
        EXPECT_EQ(deductions, c.points != 0 ? 1 : 0) << c.season << c.with_club;
        marked->set_division(nullptr);
        // Each case's clubs leave the league for the next.
        for (int32_t i = 0; i < table->get_team_count(); ++i)
            table->get_row(i)->team->set_division(nullptr);
    }
}

TEST(ShuffleRange, KeepsTheEntriesAndClampsALastIndexBeyondTheList)
{
    // The pointers are made-up addresses that are only compared and never followed. They rise in
    // steps of 16, so sorting a shuffled list brings back exactly this order.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < 6; ++i)
        teams.push_back(reinterpret_cast<TEAM *>(static_cast<uintptr_t>(0x1000 + 16 * i)));
    const struct
    {
        int32_t first, last;
        // How many leading entries must keep their place. The range from 2 to 40 is cut to the end
        // of the list and leaves entries 0 and 1 alone. A range of one entry, such as 3 to 3, can
        // move nothing, so all 6 stay.
        int32_t fixed_before;
    } cases[] = {{-1, -1, 0}, {2, 40, 2}, {3, 3, 6}, {5, 5, 6}};
    for (const auto &c : cases) {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : teams)
            list.add(team);
        association_recipes::shuffle_range(list, c.first, c.last);
        ASSERT_EQ(list.get_count(), 6);
        std::vector<TEAM *> after;
        for (int32_t i = 0; i < 6; ++i)
            after.push_back(list.get(i));
        for (int32_t i = 0; i < std::min(c.fixed_before, 6); ++i)
            EXPECT_EQ(after[i], teams[i]) << c.first << " " << c.last;
        // The shuffled order is random, so beyond the fixed entries the test only asks that
        // nothing was lost, added or doubled.
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, teams);
    }
}

TEST_F(EnglandRules, EntrantsLoseTheirRepeatsAndAShortfallComesFromTheBestOfThePool)
{
    ENG_CONF *comp = make<ENG_CONF>();
    comp->set_nation(england);
    comp->set_long_name(RAW_STRING("Test Cup"));
    COMP *pool = dynamic_cast<COMP *>(
        database->get_table(table_ids::competitions)->find_by_id(association_recipes::non_league_pool_id));
    TEAM *a = add_club(100, 200, comp);
    TEAM *b = add_club(101, 201, comp);
    std::vector<TEAM *> pooled;
    for (int32_t i = 0; i < 4; ++i) {
        pooled.push_back(add_club(110 + i, 210 + i, pool));
        // Reputation rises from 1000 to 4000, so the best pool club is the last one added and the
        // expected order runs backwards through the vector.
        pooled.back()->set_reputation(static_cast<int16_t>(1000 * (i + 1)));
    }
    // The counts below cover all reports captured so far, so those from earlier work have to be
    // cleared first.
    clear_captured_reports();

    // Enough distinct teams: the first of each is kept and the list is cut.
    ARRAY<TEAM *, int16_t> full;
    // Dropping the second a leaves four distinct teams, and cutting to 3 removes pooled[1] from
    // the end. Nothing is drawn from the pool, so no warning is expected.
    for (TEAM *team : {a, b, a, pooled[0], pooled[1]})
        full.add(team);
    EXPECT_EQ(association_recipes::complete_entrants(*comp, full, 3), 3);
    EXPECT_EQ(full.get(0), a);
    EXPECT_EQ(full.get(1), b);
    EXPECT_EQ(full.get(2), pooled[0]);
    EXPECT_EQ(count_captured_reports("Test Cup"), 0);

    // Two found of four: the two best pool clubs not listed come in, with a warning.
    ARRAY<TEAM *, int16_t> short_list;
    // Three entries hold only two distinct teams. The gap of two is filled by pooled[2] with 3000
    // and pooled[1] with 2000. pooled[3] is already listed, and pooled[0] with 1000 is not needed.
    for (TEAM *team : {a, pooled[3], a})
        short_list.add(team);
    EXPECT_EQ(association_recipes::complete_entrants(*comp, short_list, 4), 4);
    std::vector<TEAM *> entrants;
    for (int32_t i = 0; i < short_list.get_count(); ++i)
        entrants.push_back(short_list.get(i));
    EXPECT_EQ(entrants, (std::vector<TEAM *>{a, pooled[3], pooled[2], pooled[1]}));
    // The warning gives the number of distinct teams, 2, not the 3 entries that were passed in.
    EXPECT_EQ(count_captured_reports("Test Cup - only 2 entrants found."), 1);

    // A super cup of one club twice is not played and completes.
    ARRAY<TEAM *, int16_t> one;
    one.add(a);
    one.add(a);
    EXPECT_FALSE(association_recipes::check_super_cup_entrants(*comp, one));
    // The check does more than answer: on refusal it marks the competition itself as complete.
    EXPECT_EQ(comp->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);
    ARRAY<TEAM *, int16_t> two;
    two.add(b);
    two.add(a);
    EXPECT_TRUE(association_recipes::check_super_cup_entrants(*comp, two));
}

TEST_F(EnglandRules, ThePlayOffStageComesOnceTheTableHasFinishedAndOnlyOnce)
{
    ENG_SECOND *second = make<ENG_SECOND>();
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < 10; ++i)
        teams.push_back(add_club(300 + i, 400 + i, second));
    second->create_first_stages(true);
    auto *table = dynamic_cast<LEAGUE_STAGE *>(second->get_stage(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->get_team_count(), 10);

    // Not finished: nothing.
    second->on_stage_finished(table);
    EXPECT_EQ(second->get_stage_list_count(), 1);

    // The table ends in id order, the highest first.
    for (int32_t i = 0; i < 10; ++i) {
        LEAGUE_TEAM *row = table->find_table_row(teams[i]);
        // Results are written straight into the rows instead of being played. Ten teams meeting
        // twice play 18 matches each, which is what makes the table count as finished.
        row->overall.played = 18;
        row->overall.results = 18;
        row->overall.won = static_cast<int16_t>(2 * i);
        // Three points for each of the 2 * i wins: team 9 ends with 54 points and team 0 with
        // none, so no two teams are level.
        row->overall.points = static_cast<int16_t>(6 * i);
    }
    // State 2 is what a finished table reports. It is checked first so that a missing play-off
    // below cannot be blamed on an unfinished table.
    ASSERT_EQ(table->get_state(false), 2);
    second->on_stage_finished(table);
    ASSERT_EQ(second->get_stage_list_count(), 2);
    STAGE *playoff = second->get_stage(1);
    ASSERT_NE(dynamic_cast<CUP_STAGE *>(playoff), nullptr);
    ARRAY<TEAM *, int16_t> drawn;
    // The teams come out in the order of the draw, with opponents side by side. Teams 9 and 8
    // finish in the two promotion places, so teams 7, 6, 5 and 4 are third to sixth.
    playoff->get_teams(drawn);
    std::vector<TEAM *> order;
    for (int32_t i = 0; i < drawn.get_count(); ++i)
        order.push_back(drawn.get(i));
    // Third v sixth, fourth v fifth.
    EXPECT_EQ(order, (std::vector<TEAM *>{teams[7], teams[4], teams[6], teams[5]}));

    // Reporting the same finished table again must not add a second play-off, so the stage list
    // stays at two.
    second->on_stage_finished(table);
    EXPECT_EQ(second->get_stage_list_count(), 2);
}
