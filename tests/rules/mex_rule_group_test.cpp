#include "calendar_dates.h"
#include "competitions/average_points.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/mex_leagues.h"
#include "rules/mex_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

class MexicoRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        set_up_nation(mex_ids::nation, "MEX", {17, 18, 20, 97, 98, 111, 117});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // The level with its twenty clubs, the best-known first; the other levels as plain
    // records where the test does not make them.
    template <class T> T *level(uint16_t season = 2002)
    {
        T *comp = make<T>(season);
        for (const int32_t id : {mex_ids::first_division, mex_ids::second_level, mex_ids::third_level})
            if (!this->comp(id))
                hold_plain({id});
        clubs = add_clubs(comp, 20, 1000);
        std::reverse(clubs.begin(), clubs.end());
        comp->setup_comp_stats();
        return comp;
    }

    void play_second_level(bool same_leader);

    std::optional<RULE_GROUP_MANAGER> groups;
    std::vector<TEAM *> clubs;
};

// Within three days of the day, on the weekday (1 Sunday to 7 Saturday).
void expect_near(const QV_SHORT_DATE &date, const QV_SHORT_DATE &near, int weekday, const char *what)
{
    EXPECT_LE(std::abs(date.get_days_since(near)), 3) << what;
    EXPECT_EQ(date.get_day_of_week(), weekday) << what;
}

// The table stands in the order given, every club having played its rounds.
void finish_table(LEAGUE_STAGE &table, const std::vector<TEAM *> &order, int16_t played)
{
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = static_cast<int8_t>(played);
        row->overall.results = static_cast<int8_t>(played);
        row->overall.won = static_cast<int8_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

LEAGUE_STAGE *league_of(ACTUAL_COMP &comp, int32_t index)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(index));
}

int fate_in(ACTUAL_COMP &comp, int32_t stage, const TEAM *team)
{
    LEAGUE_STAGE *league = league_of(comp, stage);
    const LEAGUE_TEAM *row = league ? league->find_table_row(team) : nullptr;
    return row ? row->fate : -1;
}

std::vector<int32_t> round_names(const CUP_SETTINGS &settings)
{
    std::vector<int32_t> names;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r)
        names.push_back(settings.get_round(r)->stage_name->get_unique_id());
    return names;
}

// Each half's average-points fates are given once both halves' leagues are over.
void end_both_halves(ACTUAL_COMP &comp, const std::vector<TEAM *> &order)
{
    for (const int32_t half : {0, 1}) {
        LEAGUE_STAGE *league = league_of(comp, half);
        ASSERT_NE(league, nullptr);
        finish_table(*league, order, 19);
    }
    comp.get_average_points()->apply_fates(comp, *comp.get_stage(1));
}

} // namespace

TEST_F(MexicoRules, BindingGivesTheSettingsWindowsDisciplineAndDivisionSizes)
{
    hold_plain({mex_ids::first_division, mex_ids::second_level});
    DYNLIB::register_table(mex_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, nation, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 20 July.
    EXPECT_EQ(settings->season_start_day, 200);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(mex_ids::first_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(mex_ids::second_level));
    EXPECT_EQ(std::vector<int>({settings->default_depth, settings->depth, settings->weekday_kick_off,
                                settings->saturday_kick_off, settings->get_fixture_rules_count()}),
              (std::vector<int>{1, 1, 1930, 1900, 0}));
    RESERVE_LEAGUE_SETTINGS &reserves = settings->get_reserve_leagues();
    EXPECT_EQ(reserves.flags, 9);
    ASSERT_EQ(reserves.definitions.get_count(), 3);
    const std::vector<std::vector<int>> rows = {{0, 30, 16, 6, 1200, 30, 6, 1, 5},
                                                {1, 30, 16, 7, 1200, 30, 6, 1, 5},
                                                {1, 30, 16, 7, 1200, 30, 6, 1, 5}};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(reserve_row(*reserves.definitions.get(i)), rows[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(reserves.definitions.get(0)->kind, 2);
    EXPECT_EQ(std::vector<int>({reserves.definitions.get(1)->first_level, reserves.definitions.get(2)->first_level}),
              (std::vector<int>{0, 1}));

    // A one-match ban after every third booking.
    group.create_discipline_rules();
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_scheme(),
                                discipline->get_first_dismissal_option(), discipline->get_dismissal_option()}),
              (std::vector<int>{0, 2, 1, 0}));

    // A window at the start of each half, each to a Friday; the close season over the
    // summer, from a Sunday in June to the first window's Friday.
    MEX_TRANSFER_RULES rules;
    rules.setup_for_year(2000);
    ASSERT_EQ(rules.get_window_count(), 3);
    const struct
    {
        int kind, from_weekday, from_day, from_month, to_weekday, to_day, to_month;
    } windows[] = {{1, 0, 20, 6, 6, 4, 7}, {1, 0, 20, 11, 6, 12, 0}, {5, 1, 17, 5, 6, 4, 7}};
    for (int32_t i = 0; i < 3; ++i) {
        const TRANSFER_WINDOW *window = rules.get_window(i);
        const auto &c = windows[i];
        EXPECT_EQ(std::vector<int>({window->window_kind, window->opens.weekday, window->opens.day,
                                    window->opens.month, window->closes.weekday, window->closes.day,
                                    window->closes.month}),
                  (std::vector<int>{c.kind, c.from_weekday, c.from_day, c.from_month, c.to_weekday, c.to_day,
                                    c.to_month}))
            << i;
    }

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    mex_get_minimum_division_teams(1, &counts);
    for (const int32_t id : {mex_ids::first_division, mex_ids::second_level}) {
        const auto &e = counts.by_comp.get(comp(id)->get_index());
        EXPECT_EQ(std::make_pair(static_cast<int>(e.minimum), static_cast<int>(e.maximum)), std::make_pair(20, 20))
            << id;
    }
}

// Both levels from July to June, each recording its halves' champions itself.
TEST_F(MexicoRules, TwoLevelsFromJulyToJune)
{
    RULE_GROUP group(rule_group_kinds::nation, nation, europe);
    mex_setup_comps(&group, 0);
    ASSERT_EQ(group.get_comps().get_count(), 2);
    std::vector<std::vector<int>> found;
    for (int32_t i = 0; i < 2; ++i) {
        std::unique_ptr<ACTUAL_COMP> made(group.get_comps().get(i));
        made->set_season_year_value(2002);
        QV_SHORT_DATE last;
        ASSERT_TRUE(made->get_season_last_day(last));
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->records_champion(), last.get_month(), last.get_year()});
    }
    group.get_comps().clear(false, true);
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{135973, 0, 0, 6, 0, 5, 2003}, {135974, 1, 1, 8, 0, 5, 2003}}));
}

// The halves' leagues and their tables by groups from the start, each league's results
// fed to its groups; the play-offs' three two-legged rounds on their Wednesdays.
TEST_F(MexicoRules, StagesAndTheirSettings)
{
    auto *first = level<MEX_FIRST>();
    first->create_first_stages(true);
    ASSERT_EQ(first->get_stage_list_count(), 4);
    const struct
    {
        int8_t stage;
        int32_t name;
        int orientation, linked;
        QV_SHORT_DATE from, to;
    } leagues[] = {{0, 97, 1, 2, day(5, 8, 2002), day(11, 11, 2002)},
                   {1, 98, 0, 3, day(13, 1, 2003), day(19, 5, 2003)}};
    for (const auto &c : leagues) {
        LEAGUE_STAGE *league = league_of(*first, c.stage);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->get_team_count(), 20);
        auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(league->get_settings());
        EXPECT_EQ(std::vector<int>({settings->get_stage_name()->get_unique_id(), settings->meetings,
                                    settings->matches_per_team, settings->flags, settings->upper_playoff_places,
                                    settings->linked_stage_index, settings->linked_stage_mode,
                                    settings->home_side_mode, settings->substitution_rule}),
                  (std::vector<int>{c.name, 1, 19, 0x100, 8, c.linked, 2, c.orientation, 0}))
            << int(c.stage);
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        dates.sort_by_date();
        ASSERT_EQ(dates.get_count(), 19) << int(c.stage);
        expect_near(QV_SHORT_DATE(dates.get(0)->date), c.from, 7, "first round");
        expect_near(QV_SHORT_DATE(dates.get(18)->date), c.to, 7, "last round");
        EXPECT_EQ(fates_of(*settings), (std::vector<std::pair<uint8_t, int32_t>>{
                                           {fate_action_types::relegation, mex_ids::second_level},
                                           {fate_action_types::qualification, -1}}))
            << int(c.stage);
    }
    for (const int8_t stage : {2, 3}) {
        auto *groups_stage = dynamic_cast<GROUP_STAGE *>(first->get_stage(stage));
        ASSERT_NE(groups_stage, nullptr);
        ASSERT_EQ(groups_stage->get_group_count(), 4);
        for (int32_t g = 0; g < 4; ++g) {
            LEAGUE_STAGE *group = groups_stage->get_group(g);
            EXPECT_EQ(group->get_team_count(), 5);
            auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(group->get_settings());
            EXPECT_EQ(std::vector<int>({settings->matches_per_team, settings->flags, settings->upper_playoff_places,
                                        settings->fixtures_at_setup, settings->fixed_round_order,
                                        settings->table_record_mode}),
                      (std::vector<int>{19, 4, 2, 0, 1, 2}));
            // The groups' best two are marked for the play-off in the half's league.
            const auto *mark = dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(
                settings->get_fate_actions().get(1));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(std::vector<int>({mark->fate_code, mark->stage_index, mark->new_fate}),
                      (std::vector<int>{2, stage - 2, 2}));
        }
    }

    // The play-offs: quarter-finals, semi-finals and final, first legs on Wednesdays,
    // second legs three days on at three o'clock.
    const struct
    {
        int8_t stage;
        QV_SHORT_DATE draw;
        std::vector<QV_SHORT_DATE> first_legs;
    } playoffs[] = {{4, day(12, 11, 2002), {day(15, 11, 2002), day(22, 11, 2002), day(29, 11, 2002)}},
                    {5, day(20, 5, 2003), {day(23, 5, 2003), day(30, 5, 2003), day(6, 6, 2003)}}};
    for (const auto &c : playoffs) {
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*first, c.stage, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 8);
        EXPECT_EQ(round_names(*settings), (std::vector<int32_t>{17, 18, 20}));
        expect_near(QV_SHORT_DATE(settings->get_round(0)->draw_date), c.draw, 1, "draw");
        for (int32_t r = 0; r < 3; ++r) {
            const CUP_ROUND *round = settings->get_round(r);
            EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                        round->days_between_legs, round->second_leg_kick_off,
                                        round->second_match_rules, round->draw_flags, round->fixture_kind,
                                        round->substitution_rule, round->match_date.get_time_code()}),
                      (std::vector<int>{8 >> r, 4 >> r, r == 0 ? 8 : 0, 2, 3, 1500, 3, 4, 4, 0, 1930}))
                << int(c.stage) << " " << r;
            expect_near(QV_SHORT_DATE(round->match_date), c.first_legs[static_cast<size_t>(r)], 4, "first leg");
        }
        // Losers safe in the half's league, the winner marked champion there.
        std::vector<std::vector<int>> actions;
        for (int32_t a = 0; a < settings->get_fate_actions().get_count(); ++a) {
            const auto *set = dynamic_cast<const CUP_FATE_ACTION_SET_LEAGUE_FATE *>(settings->get_fate_actions().get(a));
            ASSERT_NE(set, nullptr);
            actions.push_back({set->stage_index, set->new_fate});
        }
        const int half = c.stage - 4;
        EXPECT_EQ(actions, (std::vector<std::vector<int>>{{half, 6}, {half, 6}, {half, 6}, {half, 255}}));
    }
    int16_t count = -1;
    for (const int8_t none : {6, 7, 8, -1})
        EXPECT_EQ(first->create_stage_settings(none, count), nullptr) << int(none);
}

// Each half's champion is its league's leader, recorded when the league ends; its best two
// of each group play off, the best in points against the worst.
TEST_F(MexicoRules, EachHalfRecordsItsChampionAndPlaysOffItsGroupsBestTwo)
{
    auto *first = level<MEX_FIRST>();
    first->create_first_stages(true);
    LEAGUE_STAGE *league = league_of(*first, 0);
    finish_table(*league, clubs, 19);
    for (int32_t i = 0; i < 8; ++i)
        league->set_team_fate(clubs[static_cast<size_t>(i * 2)], row_fates::upper_playoff);
    first->on_stage_finished(league);
    EXPECT_EQ(dynamic_cast<TEAM *>(first->get_history()->teams[COMP_HISTORY::winner]), clubs[0]);
    EXPECT_EQ(dynamic_cast<TEAM *>(first->get_history()->teams[COMP_HISTORY::runner_up]), clubs[1]);
    auto *playoff = dynamic_cast<CUP_STAGE *>(first->get_stage(4));
    ASSERT_NE(playoff, nullptr);
    ASSERT_EQ(playoff->get_entry_count(), 8);
    // Highest points, lowest, the next highest, the next lowest, and so on.
    std::vector<TEAM *> entries;
    for (int32_t i = 0; i < 8; ++i)
        entries.push_back(playoff->get_entry(i)->team);
    EXPECT_EQ(entries, (std::vector<TEAM *>{clubs[0], clubs[14], clubs[2], clubs[12], clubs[4], clubs[10],
                                            clubs[6], clubs[8]}));
    // Asked again, nothing more.
    first->on_stage_finished(league);
    EXPECT_EQ(first->get_stage_list_count(), 5);
}

// A half with fewer than eight qualifiers plays the rounds its clubs fill: the clubs
// beyond the last whole bracket play a first round, the others come in after it.
TEST_F(MexicoRules, APlayOffShortOfQualifiersPlaysTheRoundsItsClubsFill)
{
    auto *first = level<MEX_FIRST>();
    const struct
    {
        int16_t clubs;
        std::vector<int32_t> names;
        std::vector<int> entrants;
    } cases[] = {{7, {17, 18, 20}, {6, 1, 0}}, {6, {17, 18, 20}, {4, 2, 0}}, {5, {17, 18, 20}, {2, 3, 0}},
                 {4, {18, 20}, {4, 0}},        {3, {18, 20}, {2, 1}},        {2, {20}, {2}},
                 {1, {}, {}}};
    for (const auto &c : cases) {
        int16_t count = c.clubs;
        auto settings = settings_of<CUP_SETTINGS>(*first, 4, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(round_names(*settings), c.names) << c.clubs;
        std::vector<int> entrants;
        for (int32_t r = 0; r < settings->get_rounds().get_count(); ++r)
            entrants.push_back(settings->get_round(r)->new_entrants);
        EXPECT_EQ(entrants, c.entrants) << c.clubs;
        // Every round keeps its own Wednesday.
        for (int32_t r = 0; r < settings->get_rounds().get_count(); ++r)
            EXPECT_EQ(QV_SHORT_DATE(settings->get_round(r)->match_date).get_day_of_week(), 4) << c.clubs;
    }
    // Built from the six there are: no seventh is read.
    first->create_first_stages(true);
    LEAGUE_STAGE *league = league_of(*first, 0);
    finish_table(*league, clubs, 19);
    for (int32_t i = 0; i < 6; ++i)
        league->set_team_fate(clubs[static_cast<size_t>(i)], row_fates::upper_playoff);
    first->on_stage_finished(league);
    auto *playoff = dynamic_cast<CUP_STAGE *>(first->get_stage(4));
    ASSERT_NE(playoff, nullptr);
    EXPECT_EQ(playoff->get_entry_count(), 6);
    EXPECT_EQ(dynamic_cast<const CUP_SETTINGS *>(playoff->get_settings())->get_rounds().get_count(), 3);
}

// The seasons before the game count in the averages; the lowest average goes down,
// marked in both halves, whatever the play-offs mark afterwards; a club without a match
// averages 0, and equal averages go by unique id.
TEST_F(MexicoRules, TheLowestAverageOverThreeSeasonsGoesDown)
{
    auto *first = level<MEX_FIRST>();
    // The table's first two and its last two carry seeded ids.
    const int32_t seeded[] = {102355, 1252, 136010, 130799};
    for (size_t i = 0; i < 4; ++i)
        clubs[i < 2 ? i : 16 + i]->set_unique_id(seeded[i]);
    database->get_table(table_ids::teams)->sort(DATABASE_RECORD::compare_unique_ids, true);
    first->create_first_stages(true);
    AVERAGE_POINTS *table = first->get_average_points();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::vector<int>({table->get_seasons(), table->get_first_stage(), table->get_last_stage()}),
              (std::vector<int>{3, 0, 1}));
    ASSERT_EQ(table->get_fate_actions().get_count(), 2);
    const AP_TEAM *best = table->find_team(clubs[0]);
    ASSERT_NE(best, nullptr);
    EXPECT_FLOAT_EQ(best->average, 114.0f / 70.0f);
    EXPECT_EQ(best->years[2].points, 47);
    EXPECT_EQ(best->years[1].matches, 36);
    // No match in any season kept: 0.
    EXPECT_EQ(table->find_team(clubs[18])->average, 0.0f);

    // The season: every club of the table but the two unseeded ones at the bottom takes
    // one point a match; those two take none, so they share the lowest average, 0.
    for (TEAM *team : clubs) {
        AP_TEAM *entry = table->find_or_add_team(team);
        const bool bottom = team == clubs[18] || team == clubs[19];
        entry->years[0].points = bottom ? 0 : 38;
        entry->years[0].matches = 38;
        entry->recompute_average();
    }
    // A play-off loss marked the one going down safe already; relegation overrides it,
    // and a later mark leaves it relegated.
    LEAGUE_STAGE *first_league = league_of(*first, 0);
    end_both_halves(*first, clubs);
    // Equal at 0: the higher unique id (136010, not 130799) is the lower in the ranking.
    const TEAM *down = clubs[18];
    EXPECT_EQ(fate_in(*first, 0, down), row_fates::relegated);
    EXPECT_EQ(fate_in(*first, 1, down), row_fates::relegated);
    EXPECT_NE(fate_in(*first, 0, clubs[19]), row_fates::relegated);
    first_league->set_team_fate(down, row_fates::safe);
    EXPECT_EQ(fate_in(*first, 0, down), row_fates::relegated);

    // The final positions are the ranking's.
    first->record_final_positions();
    EXPECT_EQ(clubs[0]->get_last_position(), 1);
    EXPECT_EQ(down->get_last_position(), 20);
    EXPECT_EQ(clubs[19]->get_last_position(), 19);
    EXPECT_EQ(clubs[19]->get_last_division(), first);
}

// The second level: its 19th by average plays a club of the level below, one more of
// which comes straight up; its halves' leaders meet in a final, or one club leading both
// goes up at once.
void MexicoRules::play_second_level(bool same_leader)
{
    {
        auto *second = level<MEX_FIRST_A>();
        std::vector<TEAM *> below;
        for (int32_t i = 0; i < 4; ++i)
            below.push_back(add_club(comp(mex_ids::third_level), static_cast<int16_t>(500 + 100 * i)));
        second->create_first_stages(true);
        AVERAGE_POINTS *table = second->get_average_points();
        ASSERT_NE(table, nullptr);
        // Every club seeded with nothing before the game; four actions for the 20th and 19th.
        EXPECT_EQ(table->get_teams().get_count(), 20);
        EXPECT_EQ(table->get_fate_actions().get_count(), 4);
        for (size_t i = 0; i < clubs.size(); ++i) {
            AP_TEAM *entry = table->find_team(clubs[i]);
            entry->years[0].points = static_cast<int16_t>(60 - i);
            entry->years[0].matches = 38;
            entry->recompute_average();
        }
        std::vector<TEAM *> second_half = clubs;
        if (!same_leader)
            std::swap(second_half[0], second_half[3]);
        for (const int32_t half : {0, 1})
            finish_table(*league_of(*second, half), half == 0 ? clubs : second_half, 19);
        table->apply_fates(*second, *second->get_stage(1));
        EXPECT_EQ(fate_in(*second, 0, clubs[19]), row_fates::relegated);
        EXPECT_EQ(fate_in(*second, 1, clubs[18]), row_fates::lower_playoff);
        // Stand-ins for the play-offs of both halves.
        for (const int8_t index : {4, 5}) {
            ARRAY<TEAM *, int16_t> pair;
            pair.add(clubs[1]);
            pair.add(clubs[2]);
            auto *playoff = new CUP_STAGE(index, pair, nullptr, false);
            ASSERT_TRUE(second->add_stage(playoff, true));
        }
        second->on_stage_finished(second->get_stage(5));
        auto *relegation = dynamic_cast<CUP_STAGE *>(second->get_stage(6));
        ASSERT_NE(relegation, nullptr);
        ASSERT_EQ(relegation->get_entry_count(), 2);
        EXPECT_EQ(relegation->get_entry(0)->team, clubs[18]);
        EXPECT_EQ(relegation->get_entry(1)->team->get_division(), comp(mex_ids::third_level));
        // One more club of the level below comes up next season.
        EXPECT_EQ(second->get_extra_team_list().get_count(), 1);
        const auto *relegation_settings = dynamic_cast<const CUP_SETTINGS *>(relegation->get_settings());
        EXPECT_EQ(round_names(*relegation_settings), (std::vector<int32_t>{111}));
        EXPECT_EQ(relegation_settings->get_round(0)->get_place_codes(0).current, 17);
        EXPECT_EQ(relegation_settings->get_round(0)->get_place_codes(1).current, 19);
        EXPECT_EQ(relegation_settings->get_fate_actions().get_count(), 4);
        // The first legs on the Wednesday after the second half's final.
        expect_near(QV_SHORT_DATE(relegation_settings->get_round(0)->match_date), day(13, 6, 2003), 4,
                    "relegation play-off");
        if (same_leader) {
            EXPECT_EQ(second->get_stage_count(), 7);
            EXPECT_EQ(second->get_stage(7), nullptr);
            EXPECT_EQ(fate_in(*second, 0, clubs[0]), row_fates::promoted);
            EXPECT_EQ(fate_in(*second, 1, clubs[0]), row_fates::promoted);
        } else {
            EXPECT_EQ(second->get_stage_count(), 8);
            auto *final_stage = dynamic_cast<CUP_STAGE *>(second->get_stage(7));
            ASSERT_NE(final_stage, nullptr);
            EXPECT_EQ(teams_of(*final_stage), (std::vector<TEAM *>{clubs[0], clubs[3]}));
            EXPECT_EQ(round_names(*dynamic_cast<const CUP_SETTINGS *>(final_stage->get_settings())),
                      (std::vector<int32_t>{117}));
            EXPECT_NE(fate_in(*second, 0, clubs[0]), row_fates::promoted);
        }
        // Made once.
        const int8_t stages = second->get_stage_list_count();
        second->on_stage_finished(second->get_stage(5));
        EXPECT_EQ(second->get_stage_list_count(), stages);
    }
}

TEST_F(MexicoRules, TheSecondLevelsHalvesLeadersMeetInAFinal)
{
    play_second_level(false);
}

TEST_F(MexicoRules, AClubLeadingBothHalvesOfTheSecondLevelGoesUpWithoutAFinal)
{
    play_second_level(true);
}
