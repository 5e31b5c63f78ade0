/*
 * Checks Italy's rule group against a small database built by hand: bound settings and rule sets,
 * league and cup settings by season, and who enters each cup. Plain records stand in the database
 * for the competitions, while the competition objects under test are created beside them and match
 * them by id. Tests place clubs by current division, last division and last position and write
 * past winners into histories, because the cups choose their entrants from these. Settings are
 * read through create_stage_settings(); create_first_stages() and on_stage_finished() drive the
 * stages. Competitions made here are deleted before the database they point into.
 */
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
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
#include "foundation/byte_stream.h"
#include "foundation/data_stream.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/ita_cups.h"
#include "rules/ita_leagues.h"
#include "rules/ita_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Italy with its leagues and cups as database records, the pool and the stage names the
// play-offs use.
class ItalyRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        italy = new NATION;
        italy->set_unique_id(ita_ids::nation);
        italy->three_letter_code = RAW_STRING("ITA");
        italy->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(italy);
        // The competitions table gets plain records, and comp() hands these out. The objects from
        // make() are not added to the table, so a club's division is a record with the same id as
        // the competition under test, not that object.
        for (const int32_t id : {ita_ids::serie_a, ita_ids::serie_b, ita_ids::c1_first, ita_ids::c1_second,
                                 ita_ids::c2_first, ita_ids::c2_second, ita_ids::c2_third,
                                 ita_ids::third_level_super_cup, ita_ids::third_level, ita_ids::fourth_level,
                                 ita_ids::cup, ita_ids::third_level_cup, ita_ids::super_cup,
                                 association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(italy);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        for (const int32_t id : {6, 7, 17, 18, 20, 21, 24, 73})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // The day lies at the start of the 2002 season, the first season, which several of the
        // rules below treat differently from later ones.
        set_today(day(1, 7, 2002));
    }

    void TearDown() override
    {
        // Competitions go before the database, since they point at its nation. Releasing the
        // registrations keeps a rule table registered by one test out of the next. The list is not
        // emptied here, so a test that calls TearDown() itself has to clear it before going on.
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

    COMP *comp(int32_t id) { return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id)); }

    // The fixture takes ownership through made, so callers must not delete the result. The season
    // year is set before the object is handed out because dates, venues and draws depend on it.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *made_comp = new T;
        made_comp->set_season_year_value(season);
        made_comp->set_nation(italy);
        made.push_back(made_comp);
        return made_comp;
    }

    // For classes that serve several divisions and take the id in their constructor, such as
    // ITA_C1_DIVISION for 34.
    template <class T> T *make_division(int32_t id)
    {
        auto *division = new T(id);
        division->set_season_year_value(2002);
        division->set_nation(italy);
        made.push_back(division);
        return division;
    }

    // A club and its first team, now in the league and last season placed in another.
    TEAM *add_team(int32_t team_id, int32_t league, int32_t last_league = -1, uint8_t last_position = 0)
    {
        // Club and team share one id, so a test can look a team up by the number it passed in.
        // Current and last division are independent: add_team(1101, 32, 33, 1) is a club now in 32
        // that won 33 last season. A last league of -1 leaves the last division unset.
        auto *club = new CLUB;
        club->set_nation(italy);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(team_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(team_id);
        team->set_division(comp(league));
        if (last_league != -1)
            team->set_last_division(comp(last_league));
        team->set_last_position(last_position);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Either club may be null, for a season without a recorded result. A second call for the same
    // competition links it to the newer history, which lets a test change the past winner between
    // cases.
    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *italy = nullptr;
    std::vector<ACTUAL_COMP *> made;
};

// Null comes back both when the competition has no such stage and when its settings are of another
// type. Tests that expect no stage therefore ask for the base class STAGE_SETTINGS. The caller
// owns the settings.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Turns an action into one number, so whole lists can be compared. Promotion and relegation give
// the target's id, or 0 without a target. Qualification gives the fate code times 100 plus the
// stage-name id: 324 is code 3 into stage name 24, and 221 is code 2 into 21. Anything else, a
// null action included, gives -1.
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

// Times of day are dropped and the days sorted, so front() and back() are the first and last match
// day whatever order the settings list them in. Two entries on one day stay two values, so the
// size still equals the number of dates.
std::vector<uint32_t> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(QV_SHORT_DATE(settings.get_match_dates().get(i)->date).get_value());
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<TEAM *> teams_of(const ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// A stage that does not exist gives an empty list, which then fails the comparison instead of
// crashing the test.
std::vector<TEAM *> stage_teams(ACTUAL_COMP &comp, int32_t index)
{
    ARRAY<TEAM *, int16_t> list;
    if (STAGE *stage = comp.get_stage(index))
        stage->get_teams(list);
    return teams_of(list);
}

} // namespace

TEST_F(ItalyRules, BindingGivesItalysSettingsRuleSetsAndEightCompetitions)
{
    // Registering the table is what lets bind_entry_points() find Italy's functions; the fixture's
    // TearDown() takes the registration back.
    DYNLIB::register_table(ita_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, italy, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 180);
    ASSERT_EQ(settings->get_league_level_count(), 4);
    const int32_t leagues[] = {32, 33, 145429, 145430};
    for (int32_t level = 0; level < 4; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    // The barred days come from two calendar years, and 27 December is allowed again. The ban thus
    // covers three single days and is not a break that runs from Christmas to New Year.
    for (const QV_SHORT_DATE &barred : {day(25, 12, 2002), day(1, 1, 2003), day(26, 12, 2002)})
        EXPECT_FALSE(settings->is_fixture_date_allowed(barred)) << barred.get_day_of_year();
    EXPECT_TRUE(settings->is_fixture_date_allowed(day(27, 12, 2002)));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 9);
    ASSERT_EQ(settings->get_reserve_leagues().definitions.get_count(), 7);
    // The last definition points at fixture rule set 4, the last of the five made below. That set
    // alone limits players over 19, to two, so the index is what ties competition 38 to the age
    // limit.
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get(6)->comp_id, 38);
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get(6)->fixture_rules_index, 4);

    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 5);
    for (int32_t set = 0; set < 5; ++set) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(set);
        ASSERT_NE(rules, nullptr);
        ASSERT_NE(rules->get_rule_list(), nullptr) << set;
        EXPECT_EQ(rules->get_rule_list()->get_options(), set == 0 ? 1 : 0) << set;
        EXPECT_EQ(rules->uses_squad_numbers(), set == 1 || set == 2) << set;
        EXPECT_EQ(rules->get_flags() & FIXTURE_RULES::no_trial_players, FIXTURE_RULES::no_trial_players);
        uint8_t position = 0;
        const SQUAD_SELECTION_RULE *over_19 = rules->get_rule_list()->find_rule(squad_rule_kinds::over_19, position);
        // Comparing the pointer's presence with set == 4 checks both directions at once: set 4
        // must have the rule and the other four must not.
        ASSERT_EQ(over_19 != nullptr, set == 4) << set;
        if (over_19) {
            EXPECT_EQ(over_19->limit, 2);
        }
    }
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr);
        EXPECT_EQ(discipline->get_scheme(), set == 0 ? 11 : 6);
        EXPECT_EQ(discipline->get_scope_kind(), set == 0 ? 2 : 1);
        EXPECT_EQ(discipline->get_second_pair_first(), 4);
        EXPECT_EQ(discipline->get_second_pair_second(), 0);
    }

    // Every size makes all eight; the levels below the second wait for the depth.
    for (const uint8_t size : {0, 5}) {
        // A separate group is used without binding, so the list depends on the size passed in and
        // not on the settings tested above.
        RULE_GROUP sized(rule_group_kinds::nation, italy, europe);
        ita_setup_comps(&sized, size);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < sized.get_comps().get_count(); ++i) {
            ACTUAL_COMP *made_comp = sized.get_comps().get(i);
            ids.push_back(made_comp->get_unique_id());
            // The fixture takes over each competition and, for a parent, its children too, because
            // they are separate objects to delete. The group's list is cleared without deleting
            // afterwards; otherwise the same objects could be deleted twice.
            made.push_back(made_comp);
            if (auto *parent = dynamic_cast<PARENT_COMP *>(made_comp))
                for (int32_t c = 0; c < parent->get_children().get_count(); ++c)
                    made.push_back(parent->get_children().get(c));
        }
        EXPECT_EQ(ids, (std::vector<int32_t>{32, 33, 145429, 145430, 1301412, 1301413, 1301414, 130906}));
        sized.get_comps().clear(false, true);
    }
}

TEST_F(ItalyRules, TheCloseSeasonEndsAWeekLaterInTheFirstSeasonAndTheDivisionsAreExact)
{
    ITA_TRANSFER_RULES first;
    first.setup_rules(2002);
    ITA_TRANSFER_RULES later;
    later.setup_rules(2003);
    ASSERT_EQ(first.get_window_count(), 3);
    ASSERT_EQ(later.get_window_count(), 3);
    // End days are day numbers, so the difference is a number of days: the third window ends a
    // week later for season 2002 than for 2003.
    EXPECT_EQ(first.get_window(2)->end_day - later.get_window(2)->end_day, 7);
    EXPECT_EQ(first.get_window(0)->window_kind, 1);

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    // Minimum and maximum are equal, so a division has one permitted size: 20 clubs in 33 and 18
    // in the other six. The counts have to be prepared by count_division_teams() before Italy's
    // function sets its limits.
    ita_get_minimum_division_teams(0, &counts);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    for (const auto &[id, teams] : std::vector<std::pair<int32_t, int16_t>>{
             {32, 18}, {33, 20}, {34, 18}, {35, 18}, {36, 18}, {37, 18}, {38, 18}}) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comps->find_by_id(id)->get_index());
        EXPECT_EQ(entry.minimum, teams) << id;
        EXPECT_EQ(entry.maximum, teams) << id;
    }
}

TEST_F(ItalyRules, TheTopTwoDivisionsTakeTheirPlacesTiePlayOffsAndSeasonDates)
{
    // A row holds one competition in one season with its expected places, fate targets, play-off
    // bytes and first and last match day. Competition 32 has nowhere to go up, so its one target
    // is 33, while 33 lists 32 for going up and 145429 for going down. The three seasons of 32
    // show that the days move with the year and the rest stays the same.
    const struct
    {
        ACTUAL_COMP *comp;
        int16_t teams;
        uint16_t flags;
        uint8_t up, down;
        std::vector<int32_t> actions;
        std::vector<int32_t> playoff_bytes;
        QV_SHORT_DATE first, last;
    } leagues[] = {
        {make<ITA_A>(), 18, 1, 0, 4, {33}, {1, 0, 1, 1, 1}, day(14, 9, 2002), day(15, 6, 2003)},
        {make<ITA_A>(2003), 18, 1, 0, 4, {33}, {1, 0, 1, 1, 1}, day(24, 8, 2003), day(23, 5, 2004)},
        {make<ITA_A>(2004), 18, 1, 0, 4, {33}, {1, 0, 1, 1, 1}, day(5, 9, 2004), day(19, 6, 2005)},
        {make<ITA_B>(), 20, 3, 4, 4, {32, 145429}, {0, 1, 0, 0, 1}, day(14, 9, 2002), day(15, 6, 2003)},
    };
    for (const auto &league : leagues) {
        // Serves only to tell the rows apart in failure messages: competition 32 in season 2003
        // becomes 322003.
        const int32_t id = league.comp->get_unique_id() * 10000 + league.comp->get_season_year();
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, league.teams) << id;
        EXPECT_EQ(settings->meetings, 2);
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3);
        EXPECT_EQ(settings->get_tie_rules().get(2), tie_rules::head_to_head);
        EXPECT_EQ(settings->flags, league.flags) << id;
        EXPECT_EQ(settings->promotion_places, league.up) << id;
        EXPECT_EQ(settings->relegation_places, league.down) << id;
        EXPECT_EQ(settings->substitution_rule, 0);
        EXPECT_EQ(settings->tv_final_dates_left_out, 4);
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            actions.push_back(destination_of(settings->get_fate_actions().get(i)));
        EXPECT_EQ(actions, league.actions) << id;
        const PLAYOFF_CONFIG *config = settings->get_playoff_config();
        ASSERT_NE(config, nullptr);
        std::vector<int32_t> bytes(config->bytes, config->bytes + 5);
        EXPECT_EQ(bytes, league.playoff_bytes) << id;
        const std::vector<uint32_t> dates = sorted_dates(*settings);
        // Clubs meet twice, so 18 clubs need 2 x 17 = 34 days and 20 clubs 2 x 19 = 38.
        ASSERT_EQ(dates.size(), static_cast<size_t>(2 * (league.teams - 1))) << id;
        EXPECT_EQ(dates.front(), league.first.get_value()) << id;
        EXPECT_EQ(dates.back(), league.last.get_value()) << id;
        // Deciding matches are set up through the play-off configuration above and not as a stage
        // of their own, so there is nothing at stage 1.
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league.comp, 1, count), nullptr) << id;
    }
}

TEST_F(ItalyRules, ADivisionPlaysItsLeagueThenAPlayOffAndAPlayOut)
{
    for (const bool fourth : {false, true}) {
        // The casts give both branches the common base type that the conditional operator needs.
        ACTUAL_COMP *division = fourth ? static_cast<ACTUAL_COMP *>(make_division<ITA_C2_DIVISION>(36))
                                       : static_cast<ACTUAL_COMP *>(make_division<ITA_C1_DIVISION>(34));
        int16_t count = -1;
        auto league = settings_of<LEAGUE_SETTINGS>(*division, 0, count);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(count, 18);
        // One club up, four in the play-off, four in the play-out and one straight down take
        // places 1, 2 to 5, 14 to 17 and 18. Places 6 to 13 are settled by the table alone.
        EXPECT_EQ(league->promotion_places, 1);
        EXPECT_EQ(league->upper_playoff_places, 4);
        EXPECT_EQ(league->lower_playoff_places, 4);
        EXPECT_EQ(league->relegation_places, 1);
        std::vector<int32_t> actions;
        for (int32_t i = 0; i < league->get_fate_actions().get_count(); ++i)
            actions.push_back(destination_of(league->get_fate_actions().get(i)));
        // Two qualifications come first at both levels, then the promotion target and the
        // relegation target. 34 leads up to 33 and down to 145430; 36 leads up to 145429 and down
        // to 1301432.
        EXPECT_EQ(actions, fourth ? (std::vector<int32_t>{324, 221, 145429, 1301432})
                                  : (std::vector<int32_t>{324, 221, 33, 145430}));
        const STANDING_CODES *codes = league->get_standing_codes();
        ASSERT_NE(codes, nullptr);
        // Clubs that go out at the same point share a code. Fourth and fifth both hold 3, the code
        // of a losing semi-finalist; 14th and 15th hold 12 for coming through the play-out, and
        // 16th and 17th hold 13 for losing it. Eighteen clubs therefore use 15 codes, 0 to 14.
        EXPECT_EQ(std::vector<uint8_t>(codes->current, codes->current + 18),
                  (std::vector<uint8_t>{0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14}));
        // The arrays count from 0. The second club can still drop to 3 by losing its semi-final,
        // and the 17th can still climb to 12 by winning the play-out.
        EXPECT_EQ(codes->worst[1], 3);
        EXPECT_EQ(codes->best[16], 12);
        const std::vector<uint32_t> dates = sorted_dates(*league);
        ASSERT_EQ(dates.size(), 34u);
        EXPECT_EQ(dates.front(), day(8, 9, 2002).get_value());
        EXPECT_EQ(dates.back(), day(11, 5, 2003).get_value());
        EXPECT_EQ(league->tv_final_dates_left_out, fourth ? 1 : 4);
        EXPECT_EQ(league->get_tv_dates().get_count(), fourth ? 0 : 1);

        // The count goes back to -1 before the next request, so a number left by the league cannot
        // pass for this stage's.
        count = -1;
        auto playoff = settings_of<CUP_SETTINGS>(*division, 1, count);
        ASSERT_NE(playoff, nullptr);
        EXPECT_EQ(count, 4);
        ASSERT_NE(playoff->get_stage_name(), nullptr);
        EXPECT_EQ(playoff->get_stage_name()->get_unique_id(), 21);
        ASSERT_EQ(playoff->get_rounds().get_count(), 2);
        const CUP_ROUND *semi = playoff->get_round(0);
        const CUP_ROUND *final = playoff->get_round(1);
        EXPECT_EQ(semi->match_date.get_value(), at(day(24, 5, 2003), 1600).get_value());
        EXPECT_EQ(final->match_date.get_value(), at(day(7, 6, 2003), 1600).get_value());
        EXPECT_EQ(semi->second_match_rules, 0x100);
        EXPECT_EQ(final->second_match_rules, 0x101);
        EXPECT_EQ(semi->draw_flags, 0x44);
        EXPECT_EQ(final->venue_code, 3);
        EXPECT_EQ(semi->legs, 2);
        EXPECT_EQ(semi->second_leg_kick_off, 1600);
        EXPECT_EQ(playoff->get_fate_actions().get_count(), 3);

        count = -1;
        auto playout = settings_of<CUP_SETTINGS>(*division, 2, count);
        ASSERT_NE(playout, nullptr);
        EXPECT_EQ(playout->get_stage_name(), nullptr);
        ASSERT_EQ(playout->get_rounds().get_count(), 1);
        // Code 13 is the one the league's standing codes give to 16th and 17th, so the two have to
        // be changed together. The match falls on the same day and hour as the play-off's
        // semi-finals.
        EXPECT_EQ(playout->get_round(0)->get_place_codes(cup_sides::loser).current, 13);
        EXPECT_EQ(playout->get_round(0)->match_date.get_value(), at(day(24, 5, 2003), 1600).get_value());
        EXPECT_EQ(playout->get_fate_actions().get_count(), 2);
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*division, 3, count), nullptr);
    }
}

TEST_F(ItalyRules, TheDivisionsPlayOffsDrawSecondAgainstFifthAndTheirPlayOutFourteenthAgainstSeventeenth)
{
    ITA_C1_DIVISION *division = make_division<ITA_C1_DIVISION>(34);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < 18; ++i)
        teams.push_back(add_team(500 + i, 34));
    division->create_first_stages(true);
    auto *table = dynamic_cast<LEAGUE_STAGE *>(division->get_stage(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->get_team_count(), 18);
    // No match has been played yet, so reporting the table as finished must not create a further
    // stage.
    division->on_stage_finished(table);
    EXPECT_EQ(division->get_stage_list_count(), 1);

    // The table ends in list order: teams[0] first.
    for (int32_t i = 0; i < 18; ++i) {
        LEAGUE_TEAM *row = table->find_table_row(teams[i]);
        // A full season is 34 matches. Wins fall by two a place, from 34 for the first club to 0
        // for the eighteenth, so points run 102, 96, 90 and on down to 0. No two clubs are level,
        // and no tie rule can change the order.
        row->overall.played = 34;
        row->overall.results = 34;
        row->overall.won = static_cast<int16_t>(34 - 2 * i);
        row->overall.points = static_cast<int16_t>(3 * (34 - 2 * i));
    }
    ASSERT_EQ(table->get_state(false), 2);
    division->on_stage_finished(table);
    ASSERT_EQ(division->get_stage_list_count(), 3);
    // Neighbours in the entry list meet, so the play-off also pairs third with fourth. The
    // play-out follows the same pattern one block further down, with 15th against 16th as its
    // second tie.
    EXPECT_EQ(stage_teams(*division, 1), (std::vector<TEAM *>{teams[1], teams[4], teams[2], teams[3]}));
    EXPECT_EQ(stage_teams(*division, 2), (std::vector<TEAM *>{teams[13], teams[16], teams[14], teams[15]}));
    // A repeated report must not add the play-off and play-out again.
    division->on_stage_finished(table);
    EXPECT_EQ(division->get_stage_list_count(), 3);

    int16_t places = 0;
    STAGE_POSITION_DESCRIPTION place;
    // The fifteen rows match the standing codes 0 to 14, and a shared code shows up as a count of
    // 2: row 3 is the two losing semi-finalists, row 12 the two clubs that come through the
    // play-out. Row 15 is one past the end and gives false.
    ASSERT_TRUE(division->get_position_description(3, &place, &places));
    EXPECT_EQ(places, 15);
    EXPECT_EQ(place.code, 1);
    EXPECT_EQ(place.id, 21);
    EXPECT_EQ(place.count, 2);
    ASSERT_TRUE(division->get_position_description(12, &place, nullptr));
    EXPECT_EQ(place.code, 6);
    EXPECT_EQ(place.count, 2);
    EXPECT_FALSE(division->get_position_description(15, &place, &places));
}

TEST_F(ItalyRules, TheSuperCupPitsTheChampionAgainstTheCupHolderOrItsRunnerUp)
{
    TEAM *champion = add_team(600, 32);
    TEAM *holder = add_team(601, 32);
    TEAM *runner_up = add_team(602, 33);
    const struct
    {
        TEAM *cup_winner;
        std::vector<TEAM *> expected;
    } cases[] = {{holder, {champion, holder}}, {champion, {champion, runner_up}}};
    for (const auto &c : cases) {
        // The league's runner-up is the same club in both cases. When the champion has won the cup
        // as well, the opponent must be the cup's runner-up, a club from 33, so taking the
        // league's second club instead would show.
        record(32, champion, holder);
        record(1301412, c.cup_winner, runner_up);
        ITA_SUPER_CUP *cup = make<ITA_SUPER_CUP>();
        cup->create_first_stages(true);
        EXPECT_EQ(stage_teams(*cup, 0), c.expected);
    }

    // The first season's match is at the super cup's ground.
    int16_t count = -1;
    // Code 16 goes with the special ground that choose_venue() fills in below; the 2003 cup has
    // code 1 instead.
    auto first = settings_of<CUP_SETTINGS>(*make<ITA_SUPER_CUP>(), 0, count);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_round(0)->venue_code, 16);
    EXPECT_EQ(first->get_round(0)->match_date.get_value(), at(day(25, 8, 2002), 2000).get_value());
    count = -1;
    EXPECT_EQ(settings_of<CUP_SETTINGS>(*make<ITA_SUPER_CUP>(2003), 0, count)->get_round(0)->venue_code, 1);
    // The stadium record has to be in the database before choose_venue() is called, because the
    // match must end up pointing at that very record.
    auto *ground = new STADIUM;
    ground->set_unique_id(ita_ids::super_cup_ground);
    database->get_table(table_ids::stadiums)->add_record(ground);
    FIXTURE fixture;
    uint8_t venue = 16;
    EXPECT_TRUE(make<ITA_SUPER_CUP>()->choose_venue(&fixture, venue));
    EXPECT_EQ(fixture.venue, ground);

    // Without a recorded cup winner it is not played.
    clear_captured_reports();
    // The null record takes the place of the cup history from the cases above, while the league
    // champion stays on record. Reports are cleared first, so the one counted comes from this cup.
    // With no stage to play, the cup has to mark itself complete.
    record(1301412, nullptr, nullptr);
    ITA_SUPER_CUP *unplayed = make<ITA_SUPER_CUP>();
    unplayed->create_first_stages(true);
    EXPECT_EQ(unplayed->get_stage_list_count(), 0);
    EXPECT_EQ(unplayed->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);
}

TEST_F(ItalyRules, TheThirdLevelSuperCupIsPlayedOnlyWithTheThirdLevel)
{
    TEAM *north = add_team(700, 34);
    TEAM *south = add_team(701, 35);
    record(34, north, nullptr);
    record(35, south, nullptr);
    // Both passes have the same two division winners on record, so the depth and the switched-off
    // third level are what decide whether the cup is played.
    for (const uint8_t depth : {1, 3}) {
        DYNLIB::register_table(ita_rule_table);
        RULE_GROUP group(rule_group_kinds::nation, italy, europe);
        ASSERT_TRUE(group.bind_entry_points());
        group.get_settings()->depth = depth;
        auto *third_level = make<ITA_C1>();
        for (int32_t c = 0; c < third_level->get_children().get_count(); ++c)
            made.push_back(third_level->get_children().get(c));
        third_level->set_rule_group(&group);
        // The start day is set by hand because this test does not run ita_setup_comps(). Adding
        // the competition to the group's list, and giving the cup the same group, lets the cup
        // reach it when the stages are asked for.
        if (depth < 2)
            third_level->set_start_day(ACTUAL_COMP::switched_off);
        group.get_comps().add(third_level);
        ITA_C_SUPER_CUP *cup = make<ITA_C_SUPER_CUP>();
        cup->set_rule_group(&group);
        cup->create_first_stages(true);
        if (depth < 2) {
            EXPECT_EQ(cup->get_stage_count(), 0);
            EXPECT_EQ(cup->is_complete_flag(), 1);
        } else {
            EXPECT_EQ(cup->get_stage_count(), 1);
            EXPECT_EQ(stage_teams(*cup, 0), (std::vector<TEAM *>{north, south}));
        }
        // Both competitions belong to the fixture, so the list is emptied without deleting before
        // the group goes at the end of the pass. The registration is released as well, since the
        // next pass registers the table anew.
        group.get_comps().clear(false, true);
        DYNLIB::release_registrations();
    }
}

TEST_F(ItalyRules, TheNationalCupListsItsGroupEntrantsHeldBackTeamsAndKnockOutOrder)
{
    // Last season's top division: 1-14 stay, 15-18 went down.
    std::vector<TEAM *> top;
    // The place decides the current division: 1 to 14 still play in 32, while 15 to 18 are now in
    // 33 with 32 as their last division. top[i] finished in place i + 1, which the slices below
    // depend on.
    for (uint8_t place = 1; place <= 18; ++place)
        top.push_back(add_team(1000 + place, place <= 14 ? 32 : 33, 32, place));
    // The second division: 1st and 3rd went up, 2nd and 4th stayed, 17-20 went down.
    TEAM *promoted_first = add_team(1101, 32, 33, 1);
    TEAM *stayed_second = add_team(1102, 33, 33, 2);
    TEAM *promoted_third = add_team(1103, 32, 33, 3);
    add_team(1104, 33, 33, 4);
    for (uint8_t place = 5; place <= 16; ++place)
        add_team(1100 + place, 33, 33, place);
    std::vector<TEAM *> relegated;
    for (uint8_t place = 17; place <= 20; ++place)
        relegated.push_back(add_team(1100 + place, 34, 33, place));
    TEAM *guest = add_team(1176, 36, 36, 1);
    // The third level: third and fourth of each division, one of them promoted.
    TEAM *promoted_from_third = add_team(1203, 33, 34, 3);
    for (const auto &[id, division, place] : std::vector<std::tuple<int32_t, int32_t, uint8_t>>{
             {1204, 34, 4}, {1206, 34, 6}, {1303, 35, 3}, {1304, 35, 4}, {1305, 35, 5}})
        add_team(id, division, division, place);
    TEAM *cup_winner = add_team(1400, 36, 36, 9);
    // The runner-up also qualifies through its new division and through its third place last
    // season. The cup must therefore list it once and find a substitute for the runner-up's place.
    record(1301413, cup_winner, promoted_from_third);
    TEAM *pooled[] = {add_team(1500, association_recipes::non_league_pool_id),
                      add_team(1501, association_recipes::non_league_pool_id)};

    ITA_CUP *cup = make<ITA_CUP>();
    // The report on the number of entrants begins with the cup's long name, so the name is set to
    // make the expected text exact.
    cup->set_long_name(RAW_STRING("Coppa"));
    clear_captured_reports();
    cup->create_first_stages(true);
    // Places 1 to 8 are held back until the second knock-out round. Places 9 to 14 and the winner
    // of 33 join in the first, so neither list may turn up among the group entrants.
    EXPECT_EQ(teams_of(cup->get_top_eight()), std::vector<TEAM *>(top.begin(), top.begin() + 8));
    std::vector<TEAM *> first_round(top.begin() + 8, top.begin() + 14);
    first_round.push_back(promoted_first);
    EXPECT_EQ(teams_of(cup->get_first_round_entrants()), first_round);

    const std::vector<TEAM *> group = teams_of(cup->get_group_entrants());
    EXPECT_EQ(group.size(), 32u);
    // A set drops repeats, so equal sizes mean that no club is listed twice.
    EXPECT_EQ(std::set<TEAM *>(group.begin(), group.end()).size(), group.size());
    const auto in_group = [&group](const TEAM *team) { return std::find(group.begin(), group.end(), team) != group.end(); };
    EXPECT_TRUE(in_group(promoted_third));
    EXPECT_TRUE(in_group(stayed_second));
    EXPECT_TRUE(in_group(cup_winner));
    for (TEAM *team : relegated)
        EXPECT_TRUE(in_group(team));
    // The runner-up already plays as a second-division club: the fifth of division 35
    // stands in. The promoted third-level club is listed once; the first season's guest
    // and then the pool fill the places left.
    EXPECT_TRUE(in_group(dynamic_cast<TEAM *>(database->get_table(table_ids::teams)->find_by_id(1305))));
    EXPECT_EQ(std::count(group.begin(), group.end(), promoted_from_third), 1);
    EXPECT_TRUE(in_group(guest));
    EXPECT_TRUE(in_group(pooled[0]) && in_group(pooled[1]));
    EXPECT_EQ(count_captured_reports("Coppa - only 30 entrants found."), 1);
    // The section matches the number of a fixed group. Id 1176 is in the second of the seven lists
    // in the test of the named groups, and that list fills group 2; a club outside those lists
    // gets 0.
    EXPECT_EQ(cup->get_draw_section(guest), 2);
    EXPECT_EQ(cup->get_draw_section(promoted_first), 0);

    // The lists come back from a save.
    BYTE_STREAM stream;
    // A second cup does the reading, so nothing can be left over from the first. The stream has to
    // go back to its start, because writing leaves it at the end.
    ASSERT_TRUE(cup->save_extra(stream));
    ITA_CUP *read = make<ITA_CUP>();
    stream.seek(0);
    ASSERT_TRUE(read->load_extra(stream));
    EXPECT_EQ(teams_of(read->get_group_entrants()), group);
    EXPECT_EQ(teams_of(read->get_top_eight()), teams_of(cup->get_top_eight()));
    EXPECT_EQ(teams_of(read->get_first_round_entrants()), first_round);
    // A cut stream keeps what was read.
    BYTE_STREAM cut;
    // The stream announces three clubs but holds one. The group entrants are read first, so that
    // list keeps the one club. The top eight, filled by the load above, must be empty after the
    // failure and not keep its old clubs.
    ASSERT_TRUE(cut.write_short(3));
    ASSERT_TRUE(DATABASE::write_team_reference(guest, cut, 0, false));
    cut.seek(0);
    EXPECT_FALSE(read->load_extra(cut));
    EXPECT_EQ(teams_of(read->get_group_entrants()), std::vector<TEAM *>{guest});
    EXPECT_TRUE(read->get_top_eight().get_count() == 0);

}

TEST_F(ItalyRules, TheThirdLevelCupHoldsBackExactlyTenAndNeverGroupsAClubDownFromTheSecondDivision)
{
    // Division 34 and 35, 18 each, and 18 in each fourth-level division.
    const struct
    {
        // The two cases lie on either side of the ten places held back: 2 + 2 = 4 clubs with a
        // claim, then 4 + 9 = 13. Both times exactly ten are exempt and the other 80 of the 90
        // clubs, 36 from the third level and 54 from the fourth, go into the groups.
        const char *name;
        int32_t relegated;
        int32_t third_or_fourth;
    } cases[] = {{"few held", 2, 2}, {"many held", 4, 9}};
    int32_t next_id = 2000;
    for (const auto &c : cases) {
        // Each case needs a database without the clubs of the one before, so the fixture is taken
        // down and set up again inside the test. TearDown() leaves the deleted competitions'
        // addresses in made, and clearing it prevents a second deletion.
        TearDown();
        made.clear();
        SetUp();
        std::vector<TEAM *> down;
        for (const int32_t division : {34, 35}) {
            for (int32_t i = 0; i < 18; ++i) {
                // The slot numbers the 36 third-level clubs from 0 across both divisions. In the
                // second case slots 0 to 3 came down from 33 in places 17 to 20, and slots 4 to 12
                // came up from 36, 37 or 38 in third or fourth place. Slot 5, for example, was
                // fourth in 38.
                const int32_t slot = (division - 34) * 18 + i;
                if (slot < c.relegated) {
                    down.push_back(add_team(next_id++, division, 33, static_cast<uint8_t>(17 + slot)));
                } else if (slot < c.relegated + c.third_or_fourth) {
                    add_team(next_id++, division, 36 + slot % 3, static_cast<uint8_t>(3 + slot % 2));
                } else {
                    // Places run from 5 to 17 and then start again at 5, so none of these clubs
                    // has a claim by finishing third or fourth.
                    add_team(next_id++, division, division, static_cast<uint8_t>(5 + i % 13));
                }
            }
        }
        for (const int32_t division : {36, 37, 38})
            for (int32_t i = 0; i < 18; ++i)
                add_team(next_id++, division, division, static_cast<uint8_t>(1 + i));

        ITA_C_CUP *cup = make<ITA_C_CUP>();
        cup->create_first_stages(true);
        const std::vector<TEAM *> exempt = teams_of(cup->get_exempt());
        const std::vector<TEAM *> group = teams_of(cup->get_group_entrants());
        EXPECT_EQ(exempt.size(), 10u) << c.name;
        EXPECT_EQ(group.size(), 80u) << c.name;
        // Coming down from the second division is the stronger claim: these clubs are held back in
        // both cases, even when thirteen compete for ten places.
        for (TEAM *team : down) {
            EXPECT_NE(std::find(exempt.begin(), exempt.end(), team), exempt.end()) << c.name;
            EXPECT_EQ(std::find(group.begin(), group.end(), team), group.end()) << c.name;
        }
        EXPECT_EQ(stage_teams(*cup, 0).size(), 80u) << c.name;
    }

    ITA_C_CUP *cup = make<ITA_C_CUP>();
    int16_t count = -1;
    auto groups = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(count, 80);
    // Eighty clubs in 16 groups make five each. The 16 group winners, six clubs from the extra
    // places and the ten held back give 16 + 6 + 10 = 32, the size of the knock-out stage below,
    // so these numbers have to be changed together.
    EXPECT_EQ(groups->group_count, 16);
    EXPECT_EQ(groups->draw_kind, draw_kinds::location);
    ASSERT_NE(groups->get_extra_places(), nullptr);
    EXPECT_EQ(groups->get_extra_places()->places, 6);
    EXPECT_EQ(groups->get_extra_places()->rows_per_group, 1);
    EXPECT_EQ(groups->get_group_settings(15)->team_count, 5);
    count = -1;
    auto knock_out = settings_of<CUP_SETTINGS>(*cup, 1, count);
    ASSERT_NE(knock_out, nullptr);
    EXPECT_EQ(count, 32);
    // Five rounds bring 32 clubs down to one, and since the first round takes in 32, nobody joins
    // later.
    ASSERT_EQ(knock_out->get_rounds().get_count(), 5);
    EXPECT_EQ(knock_out->get_round(0)->new_entrants, 32);
    EXPECT_EQ(knock_out->get_round(4)->venue_code, 2);
    EXPECT_EQ(knock_out->get_round(4)->get_place_codes(cup_sides::loser).current, 1);
    EXPECT_EQ(settings_of<STAGE_SETTINGS>(*cup, 2, count), nullptr);

    ITA_CUP *national = make<ITA_CUP>();
    count = -1;
    auto national_groups = settings_of<GROUP_SETTINGS>(*national, 0, count);
    ASSERT_NE(national_groups, nullptr);
    EXPECT_EQ(count, 32);
    EXPECT_EQ(national_groups->draw_kind, draw_kinds::fixed_groups);
    EXPECT_EQ(settings_of<GROUP_SETTINGS>(*make<ITA_CUP>(2003), 0, count)->draw_kind, draw_kinds::location);
    count = -1;
    auto national_knock_out = settings_of<CUP_SETTINGS>(*national, 1, count);
    ASSERT_NE(national_knock_out, nullptr);
    // Eight group winners and eight first-round entrants make 16; their eight winners are joined
    // by the top eight in the second round. That gives 8 + 8 + 8 = 24.
    EXPECT_EQ(count, 24);
    EXPECT_EQ(national_knock_out->get_round(1)->new_entrants, 8);
    EXPECT_EQ(national_knock_out->get_round(2)->fixture_kind, 5);
}

TEST_F(ItalyRules, TheNationalCupsKnockOutInterleavesItsListsAndLeavesOutMissingEntries)
{
    std::vector<TEAM *> g, f, t;
    ARRAY<TEAM *, int16_t> winners, first_round, top_eight;
    // Each club goes into a vector, from which the expected order is written, and into the list
    // handed to the cup.
    for (int32_t i = 0; i < 8; ++i) {
        g.push_back(add_team(3000 + i, 33));
        winners.add(g.back());
        t.push_back(add_team(3100 + i, 32));
        top_eight.add(t.back());
    }
    // Two first-round entrants short.
    for (int32_t i = 0; i < 6; ++i) {
        f.push_back(add_team(3200 + i, 32));
        first_round.add(f.back());
    }
    ARRAY<TEAM *, int16_t> entrants;
    // The order follows positions in the lists. The places of f[6] and f[7] close up without a
    // null, so 8 + 6 clubs come first and the top eight follow, 22 in all. The top eight stay at
    // the end because they join a round later. The function is static, so no cup has to be
    // prepared.
    ITA_CUP::order_knock_out_entrants(winners, first_round, top_eight, entrants);
    EXPECT_EQ(teams_of(entrants),
              (std::vector<TEAM *>{g[1], g[0], f[0], g[5], f[4], g[6], f[3], g[4], f[5], g[2], f[2], g[3], f[1], g[7],
                                   t[0], t[7], t[4], t[3], t[2], t[5], t[6], t[1]}));
}

TEST_F(ItalyRules, TheCupsRoundDatesFallOnTheirDaysInTheSeason)
{
    std::optional<RULE_GROUP_MANAGER> groups;
    // The round dates need a competition manager to hold them, and the Italian fixture has none.
    // The groups are local to this test and are reset at its end, before the fixture deletes the
    // cups.
    groups.emplace();
    auto *manager = new COMP_MANAGER;
    groups->set_comp_manager(manager);
    ITA_CUP *cup = make<ITA_CUP>();
    ITA_CUP *odd = make<ITA_CUP>(2003);
    cup->add_round_dates();
    odd->add_round_dates();

    // Three group days, each group's matches on them.
    int16_t count = -1;
    auto group_stage = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(group_stage, nullptr);
    // Four clubs meeting once need three match days, and the eight groups share the same three.
    const std::vector<uint32_t> group_days = {day(18, 8, 2002).get_value(), day(25, 8, 2002).get_value(),
                                              day(11, 9, 2002).get_value()};
    for (int32_t group = 0; group < 8; ++group) {
        const LEAGUE_SETTINGS *league = group_stage->get_group_settings(group);
        ASSERT_NE(league, nullptr) << group;
        EXPECT_EQ(sorted_dates(*league), group_days) << group;
    }

    // The final's legs: a Wednesday in April, then a Saturday at the end of May in a
    // season of an even year and in the middle of May in an odd one, both legs moved by
    // the same days.
    const struct
    {
        ITA_CUP *comp;
        QV_SHORT_DATE first, second;
    } finals[] = {{cup, day(16, 4, 2003), day(31, 5, 2003)}, {odd, day(14, 4, 2004), day(15, 5, 2004)}};
    for (const auto &final_legs : finals) {
        count = -1;
        auto knock_out = settings_of<CUP_SETTINGS>(*final_legs.comp, 1, count);
        ASSERT_NE(knock_out, nullptr);
        const CUP_ROUND *final_round = knock_out->get_round(4);
        ASSERT_NE(final_round, nullptr);
        const QV_SHORT_DATE first(final_round->match_date);
        EXPECT_EQ(first.get_value(), final_legs.first.get_value()) << final_legs.comp->get_season_year();
        // The second leg is stored as a distance in days, not as a date: 16 April to 31 May is 45
        // days, 14 April to 15 May is 31. The distance therefore changes with the season along
        // with the first leg's day.
        EXPECT_EQ(final_round->days_between_legs, final_legs.second.get_days_since(final_legs.first))
            << final_legs.comp->get_season_year();
        EXPECT_EQ(final_round->venue_code, 2);
    }
    groups.reset();
}

TEST_F(ItalyRules, TheNationalCupsFirstGroupsAreTheNamedClubsFixedGroupsAndLaterOnesAreDrawn)
{
    // The named clubs of seven groups and four others, all in the pool.
    const std::vector<std::vector<int32_t>> named = {
        {1142, 1173, 1179, 1181}, {1176, 2195, 2201, 2229}, {1114, 1126, 1160, 2206}, {1104, 1105, 1141, 1158},
        {1150, 1166, 2227, 6100066}, {1110, 1124, 2193, 707654}, {1165, 2194, 2224, 700206}};
    // Seven lists of four and four other ids give 32 clubs, exactly the number of group places.
    // They are all in the pool with no last division, so none can enter by its league place and
    // the pool has to fill the whole stage.
    for (const auto &group : named)
        for (const int32_t id : group)
            add_team(id, association_recipes::non_league_pool_id);
    const std::vector<int32_t> others = {5001, 5002, 5003, 5004};
    for (const int32_t id : others)
        add_team(id, association_recipes::non_league_pool_id);

    const auto drawn_groups = [](ITA_CUP &cup) {
        std::vector<std::set<int32_t>> groups;
        auto *stage = dynamic_cast<GROUP_STAGE *>(cup.get_stage(0));
        if (!stage)
            return groups;
        // The stage may have no groups yet after create_first_stages(). setup() is called just in
        // that case, so a draw already made is not repeated.
        if (stage->get_group_count() == 0)
            stage->setup();
        for (int32_t g = 0; g < stage->get_group_count(); ++g) {
            ARRAY<TEAM *, int16_t> list;
            // A group without a table still adds an empty set, which keeps positions in the result
            // equal to group numbers.
            if (LEAGUE_STAGE *group = stage->get_group(g))
                group->get_teams(list);
            std::set<int32_t> ids;
            for (TEAM *team : teams_of(list))
                ids.insert(team->get_unique_id());
            groups.push_back(ids);
        }
        return groups;
    };

    ITA_CUP *first = make<ITA_CUP>();
    first->create_first_stages(true);
    const std::vector<std::set<int32_t>> groups = drawn_groups(*first);
    ASSERT_EQ(groups.size(), 8u);
    // Group 0 has no list of its own and takes the four clubs left over; the seven lists fill
    // groups 1 to 7, hence g + 1.
    EXPECT_EQ(groups[0], std::set<int32_t>(others.begin(), others.end()));
    for (size_t g = 0; g < named.size(); ++g)
        EXPECT_EQ(groups[g + 1], std::set<int32_t>(named[g].begin(), named[g].end())) << g;

    // A later season draws by region: every club is placed, four to a group.
    ITA_CUP *later = make<ITA_CUP>(2003);
    later->create_first_stages(true);
    const std::vector<std::set<int32_t>> later_groups = drawn_groups(*later);
    ASSERT_EQ(later_groups.size(), 8u);
    // Eight groups of four have 32 places, so 32 different ids in the union mean that every club
    // was placed once and none was left out.
    std::set<int32_t> placed;
    for (const auto &group : later_groups) {
        EXPECT_EQ(group.size(), 4u);
        placed.insert(group.begin(), group.end());
    }
    EXPECT_EQ(placed.size(), 32u);
}
