/*
 * Checks the Swiss rule set: what a nation's rule group binds, and the stages that the top
 * division, the second division and the cup build for the 2002 and 2003 seasons. Each test fills a
 * world with clubs and competitions, asks a competition for stage settings or lets it create its
 * stages, then compares the result with tables of expected values. The season decides the shape:
 * 2002 splits each division into a qualifying league and later rounds, while 2003 gives each a
 * single league. The helpers below finish a table by hand and read teams back in order, so a test
 * can end a league and see which clubs move on.
 */
#include "calendar_dates.h"
#include "nation_rules_world.h"
#include "competitions/comp_records.h"
#include "competitions/reserve_league_info.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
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
#include "rules/association_recipes.h"
#include "rules/swi_cups.h"
#include "rules/swi_leagues.h"
#include "rules/swi_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Switzerland, the stage names its competitions play and whichever of its competitions a
// test makes, held by the world as the game holds them.
class SwitzerlandRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override { switzerland = set_up_nation(swi_ids::nation, "SUI", {9, 10, 11, 17, 18, 20, 108, 111}); }

    // Null until SetUp runs; the binding test hands it to the rule group as the nation it serves.
    NATION *switzerland = nullptr;
};

// Takes ownership of the settings the competition creates. The result is null both when the
// competition has no such stage and when the settings are of another type than T, so callers
// assert on it before reading. The number of teams comes back through count.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Reduces a full date to the short date's plain number, so that it can be ordered against
// day(...).get_value().
uint32_t day_value(const QV_DATE &date)
{
    return QV_SHORT_DATE(date).get_value();
}

// The table ends in list order, the first team top, on 3 points a place.
void finish_table(LEAGUE_STAGE &table)
{
    const int32_t count = table.get_team_count();
    // The order is captured before any row is written, so a team's place does not depend on what
    // the table does while its points change.
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    // Everyone meets everyone twice: 12 teams give 11 * 2 = 22 games.
    const int16_t played = static_cast<int16_t>((count - 1) * 2);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        // Wins fall by one a place, so no two teams tie. With 12 teams the first has 12 wins and
        // 36 points, the fourth 9 and 27, the last 1 and 3.
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

std::vector<TEAM *> teams_of(STAGE *stage)
{
    // A null stage gives an empty list, so a round that was not built shows up as a failed
    // comparison and not as a crash.
    std::vector<TEAM *> out;
    if (!stage)
        return out;
    ARRAY<TEAM *, int16_t> list;
    stage->get_teams(list);
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Looks a stage up by its own index, not its place in the list. The two can differ, because rounds
// join the list when they are built and that depends on which league ends first. Empty slots are
// skipped, and null means that no stage with this index is there yet.
STAGE *stage_with_index(ACTUAL_COMP &comp, int8_t index)
{
    for (int32_t i = 0; i < comp.get_stage_list_count(); ++i)
        if (comp.get_stage(i) && comp.get_stage(i)->get_index() == index)
            return comp.get_stage(i);
    return nullptr;
}

// Both ends count and rows start at 0: rows 0 to 7 are the eight teams in places 1 to 8. The range
// is not checked here, so last must stay below the table's team count.
std::vector<TEAM *> table_rows(LEAGUE_STAGE &table, int32_t first, int32_t last)
{
    std::vector<TEAM *> out;
    for (int32_t i = first; i <= last; ++i)
        out.push_back(table.get_row(i)->team);
    return out;
}

} // namespace

// Goes through one group from binding to transfer rules, then leaves it and asks the division
// limits function directly for three different years.
TEST_F(SwitzerlandRules, BindingGivesSwitzerlandsSettingsRuleSetsAndTransferRules)
{
    hold_plain({swi_ids::top_division, swi_ids::second_division, swi_ids::regional_pool});
    // Has to come before the binding, which finds the group's entry points through the registered
    // tables.
    DYNLIB::register_table(sui_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, switzerland, europe);
    // The registry asks under "sui_", the older prefix answers.
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 170);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(swi_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(swi_ids::second_division));
    EXPECT_EQ(std::vector<int>({settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1930, 1930, 1615}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 32);

    // Adds to the settings object fetched above, so the same pointer shows the new rule set
    // without being fetched again. The discipline rules below work the same way.
    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 1);
    const FIXTURE_RULES *rules = settings->get_fixture_rules(0);
    EXPECT_TRUE(rules->uses_squad_numbers());
    // Looks at the lowest bit alone; the other flags may have any value.
    EXPECT_EQ(rules->get_flags() & 1, 1);
    ASSERT_NE(rules->get_rule_list(), nullptr);
    ASSERT_EQ(rules->get_rule_list()->get_count(), 1);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->kind, 4);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->limit, 7);
    EXPECT_EQ(rules->get_rule_list()->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 14);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_scope_kind(), 3);

    // The close season keeps its calendar days, 1 June to 6 July; one window, 11 June to
    // 31 March; every loan length.
    const TRANSFER_RULES *transfers = settings->get_transfer_rules();
    ASSERT_NE(transfers, nullptr);
    EXPECT_EQ(transfers->get_loan_lengths(nullptr), 8191);
    ASSERT_EQ(transfers->get_window_count(), 2);
    // The window days are read from a separate rules object set up for 2000, not from the group's
    // own, so the expected dates can be written with a fixed year.
    SWI_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    const struct
    {
        int32_t window;
        // Chooses the end of the window to compare: true reads start_day, false end_day.
        bool start;
        QV_SHORT_DATE date;
    } days[] = {{0, true, day(1, 6, 2000)}, {1, true, day(11, 6, 2000)}};
    for (const auto &d : days) {
        const TRANSFER_WINDOW *window = template_season.get_window(d.window);
        ASSERT_NE(window, nullptr) << d.window;
        EXPECT_EQ(TRANSFER_RULES::day_to_date(d.start ? window->start_day : window->end_day).get_day_of_month(),
                  d.date.get_day_of_month())
            << d.window << " " << d.start;
    }
    EXPECT_EQ(template_season.get_window(0)->window_kind, window_kinds::close_season);
    EXPECT_EQ(template_season.get_window(1)->window_kind, window_kinds::general);

    // Twelve each while 2002 is played; then the sizes the team-count changes leave.
    const struct
    {
        uint16_t year;
        int16_t top, second;
    } seasons[] = {{2002, 12, 12}, {2003, 10, 16}, {2005, 10, 16}};
    for (const auto &season : seasons) {
        // The limits function gets no year, so the season it answers for comes from today's date,
        // which must be set first.
        set_today(day(20, 6, season.year));
        // Made anew for each season, so limits written for one year cannot show up in the next.
        DIVISION_MIN_COUNTS counts;
        counts.count_division_teams(*database);
        swi_get_minimum_division_teams(1, &counts);
        const struct
        {
            int32_t id;
            int16_t minimum, maximum;
        } limits[] = {{swi_ids::top_division, season.top, season.top},
                      {swi_ids::second_division, season.second, season.second},
                      {swi_ids::regional_pool, 20, -1}};
        for (const auto &limit : limits) {
            // Entries are found by the competition's index in the database, not by the unique id
            // that the table above lists.
            const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(limit.id)->get_index());
            EXPECT_EQ(entry.minimum, limit.minimum) << season.year << " " << limit.id;
            // Any negative maximum is read as -1, so the pool's row passes whichever negative
            // number is stored.
            EXPECT_EQ(entry.maximum < 0 ? -1 : entry.maximum, limit.maximum) << season.year << " " << limit.id;
        }
    }
}

TEST_F(SwitzerlandRules, TheTeamCountsChangeOnlyInTwoThousandThree)
{
    // The same two objects are asked in all three years and only today's date moves, so the answer
    // has to follow the date and not anything fixed when they were made.
    SWI_FIRST top;
    SWI_SECOND second;
    for (const uint16_t year : {2002, 2003, 2004}) {
        set_today(day(20, 6, year));
        EXPECT_EQ(top.get_team_count_change(), year == 2003 ? -2 : 0) << year;
        EXPECT_EQ(second.get_team_count_change(), year == 2003 ? 2 : 0) << year;
    }
}

// The season 2002's five stages: the qualifying leagues to December, then the three rounds.
TEST_F(SwitzerlandRules, SeasonTwoThousandTwoHasQualifyingLeaguesAndThreeRounds)
{
    hold_plain({swi_ids::regional_pool});
    // Made without a year, both divisions are in season 2002, as the July 2002 start expected
    // below shows.
    SWI_FIRST *top = make<SWI_FIRST>();
    SWI_SECOND *second = make<SWI_SECOND>();
    const struct
    {
        ACTUAL_COMP *comp;
        int8_t index;
        // The unique id of the stage's name, or -1 where the settings carry no name, as in both
        // qualifying leagues.
        int32_t name;
        int16_t teams;
        uint16_t flags;
        // In the order promotion, upper playoff, lower playoff, relegation, matching the vector
        // built from the settings below.
        std::vector<int> places;
        uint8_t closing;
        std::vector<uint8_t> fate_types;
        bool television;
    } stages[] = {
        {top, 0, -1, 12, 4, {8, 0, 0, 0}, 0,
         {fate_action_types::position_qualification, fate_action_types::position_qualification,
          fate_action_types::relegation},
         true},
        {top, 1, 108, 8, 1, {0, 0, 0, 0}, 2, {fate_action_types::set_league_fate}, true},
        {top, 2, 111, 8, 8, {0, 0, 0, 6}, 2,
         {fate_action_types::set_league_fate, fate_action_types::set_league_fate, fate_action_types::set_league_fate,
          fate_action_types::set_league_fate},
         true},
        {second, 0, -1, 12, 4, {0, 4, 0, 0}, 0,
         {fate_action_types::position_qualification, fate_action_types::position_qualification,
          fate_action_types::relegation, fate_action_types::promotion},
         false},
        {second, 1, 111, 8, 4, {0, 0, 0, 0}, 0, {}, false},
    };
    for (const auto &s : stages) {
        // Names the division and stage in a failure message. It is a lambda so that the text is
        // built only when a check fails.
        const auto at = [&] { return std::to_string(s.comp->get_unique_id()) + " stage " + std::to_string(s.index); };
        // Starts at a value no stage expects, so a call that leaves the count untouched is
        // noticed.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*s.comp, s.index, count);
        ASSERT_NE(settings, nullptr) << at();
        EXPECT_EQ(count, s.teams) << at();
        const STAGE_NAME *name = settings->get_stage_name();
        EXPECT_EQ(name ? name->get_unique_id() : -1, s.name) << at();
        EXPECT_EQ(settings->flags, s.flags) << at();
        EXPECT_EQ(settings->meetings, 2) << at();
        EXPECT_EQ(settings->substitution_rule, 2) << at();
        EXPECT_EQ(std::vector<int>({settings->promotion_places, settings->upper_playoff_places,
                                    settings->lower_playoff_places, settings->relegation_places}),
                  s.places)
            << at();
        EXPECT_EQ(settings->table_record_mode, s.closing) << at();
        // Collected into one list so that a single comparison covers the number of actions, their
        // types and their order.
        std::vector<uint8_t> types;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
            types.push_back(settings->get_fate_actions().get(i)->get_type());
        EXPECT_EQ(types, s.fate_types) << at();
        EXPECT_EQ(settings->get_tv_dates().get_count(), s.television ? 2 : 0) << at();
        // The qualifying leagues from Saturday 6 July to Sunday 8 December 2002 (Sat~8 Jul
        // and Sun~10 Dec moved), the rounds from late February to May 2003.
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        ASSERT_GT(dates.get_count(), 0) << at();
        // Sorted in place because the first and last entries are read as the earliest and latest
        // match days.
        dates.sort_by_date();
        const uint32_t first = day_value(dates.get(0)->date);
        if (s.index == 0) {
            EXPECT_EQ(first, day(6, 7, 2002).get_value()) << at();
            // The last round by Sunday 8 December, or on a fixed day after Christmas.
            const uint32_t last = day_value(dates.get(dates.get_count() - 1)->date);
            EXPECT_GE(last, day(1, 12, 2002).get_value()) << at();
            EXPECT_LE(last, day(28, 12, 2002).get_value()) << at();
            // Twelve teams meeting twice need 22 rounds; more dates than that are accepted.
            EXPECT_GE(dates.get_count(), 22) << at();
        } else {
            EXPECT_GE(first, day(22, 2, 2003).get_value()) << at();
            EXPECT_LE(day_value(dates.get(dates.get_count() - 1)->date), day(31, 5, 2003).get_value()) << at();
        }
    }
    int16_t count = -1;
    // One past the last stage of each division: the top has indexes 0 to 2, the second 0 and 1.
    // Null is how a division says there is no further stage.
    EXPECT_EQ(top->create_stage_settings(3, count), nullptr);
    EXPECT_EQ(second->create_stage_settings(2, count), nullptr);

    // The qualifying league: places 1-8 to the championship round, 9-12 on; each position's
    // current, best and worst placings.
    count = -1;
    auto qualifying = settings_of<LEAGUE_SETTINGS>(*top, 0, count);
    const auto *upper = dynamic_cast<const LEAGUE_FATE_ACTION_POSITION_QUALIFICATION *>(qualifying->get_fate_actions().get(0));
    const auto *lower = dynamic_cast<const LEAGUE_FATE_ACTION_POSITION_QUALIFICATION *>(qualifying->get_fate_actions().get(1));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // Positions count from 0, so 0 to 7 are places 1 to 8. The name id 108 is the one the top
    // division's stage 1 carries in the table above, which ties this action to that round.
    EXPECT_EQ(std::vector<int>({upper->first_position, upper->last_position, upper->next_stage.stage_name_id}),
              (std::vector<int>{0, 7, 108}));
    EXPECT_EQ(std::vector<int>({lower->first_position, lower->last_position, lower->next_stage.stage_name_id}),
              (std::vector<int>{8, 11, 109}));
    const STANDING_CODES *codes = qualifying->get_standing_codes();
    ASSERT_NE(codes, nullptr);
    // The codes follow the same split as the two actions. A team in row 3 can still end anywhere
    // from 0 to 7, one in row 8 only from 8 to 11, so no placing crosses the line between the two
    // groups.
    for (int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(codes->current[i], i) << i;
        EXPECT_EQ(codes->best[i], i < 8 ? 0 : 8) << i;
        EXPECT_EQ(codes->worst[i], i < 8 ? 7 : 11) << i;
    }

    // The championship round's winner is marked in its own table.
    count = -1;
    auto championship = settings_of<LEAGUE_SETTINGS>(*top, 1, count);
    const auto *title = dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(championship->get_fate_actions().get(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::vector<int>({title->fate_code, title->stage_index, title->new_fate}), (std::vector<int>{2, 1, 255}));
    EXPECT_EQ(title->target, top);
    ASSERT_NE(championship->get_playoff_config(), nullptr);
    EXPECT_EQ(championship->get_playoff_config()->bytes[3], 1);

    // The promotion and relegation round hands its fates to both qualifying leagues.
    count = -1;
    auto promotion = settings_of<LEAGUE_SETTINGS>(*top, 2, count);
    // Each row holds fate code, target competition, stage index and new fate, in the order the
    // actions stand in the settings. Stage index 0 in every row points back at the qualifying
    // league of the target, not at this round. A missing target is read as -1 and fails the
    // comparison.
    const std::vector<std::vector<int>> fates = {{4, swi_ids::top_division, 0, 4},
                                                 {6, swi_ids::top_division, 0, 6},
                                                 {4, swi_ids::second_division, 0, 6},
                                                 {6, swi_ids::second_division, 0, 1}};
    for (int32_t i = 0; i < 4; ++i) {
        const auto *fate = dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(promotion->get_fate_actions().get(i));
        ASSERT_NE(fate, nullptr) << i;
        EXPECT_EQ(std::vector<int>({fate->fate_code, fate->target ? fate->target->get_unique_id() : -1,
                                    fate->stage_index, fate->new_fate}),
                  fates[static_cast<size_t>(i)])
            << i;
    }
    // This round mixes teams from two tables and carries two sets of standing codes. The values
    // looked up in the first, 8 and 11, lie among the rows the top division sends, 8 to 11; those
    // in the second, 1 and 3, lie among the second division's rows 0 to 3.
    ASSERT_NE(promotion->get_standing_codes(), nullptr);
    ASSERT_NE(promotion->get_second_standing_codes(), nullptr);
    EXPECT_EQ(promotion->get_standing_codes()->worst[1], 8);
    EXPECT_EQ(promotion->get_standing_codes()->worst[2], 11);
    EXPECT_EQ(promotion->get_second_standing_codes()->best[1], 1);
    EXPECT_EQ(promotion->get_second_standing_codes()->best[7], 3);
}

// Whichever qualifying league ends first, each round is built once, the promotion and
// relegation round when the later one ends; the championship round starts on half points.
TEST_F(SwitzerlandRules, RoundsFollowTheQualifyingLeaguesInEitherOrder)
{
    hold_plain({swi_ids::regional_pool});
    SWI_FIRST *top = make<SWI_FIRST>();
    SWI_SECOND *second = make<SWI_SECOND>();
    // The clubs must be there before the first stages are created, since the qualifying tables are
    // filled from them; twelve matches the size the 2002 settings give.
    add_clubs(top, 12);
    add_clubs(second, 12);
    for (const bool top_first : {true, false}) {
        for (ACTUAL_COMP *division : {static_cast<ACTUAL_COMP *>(top), static_cast<ACTUAL_COMP *>(second)}) {
            // Both passes use the same two divisions, so each pass starts by putting them back to
            // a season with nothing played. Rounds left from the first pass would break the count
            // of one built stage expected in the second.
            division->reset_season();
            division->set_complete(0);
            division->create_first_stages(true);
        }
        // Counts the stages the season will have, built or not; get_stage_list_count, used further
        // down, counts those in the list so far.
        ASSERT_EQ(top->get_stage_count(), 3);
        ASSERT_EQ(second->get_stage_count(), 2);
        auto *top_table = dynamic_cast<LEAGUE_STAGE *>(top->get_stage(0));
        auto *second_table = dynamic_cast<LEAGUE_STAGE *>(second->get_stage(0));
        ASSERT_NE(top_table, nullptr);
        ASSERT_NE(second_table, nullptr);
        // The leader's 36 points and an odd 25 for the fourth.
        TEAM *leader = top_table->get_row(0)->team;
        // The team is kept, not its row, because it is looked up again in the championship round's
        // own table.
        TEAM *fourth = top_table->get_row(3)->team;

        const auto end_top = [&] {
            finish_table(*top_table);
            // Must follow finish_table, which would put the fourth back on 27, and come before the
            // stage is reported finished, when points are carried over. With 25 the team still
            // lies between the third's 30 and the fifth's 24, so the order holds.
            top_table->find_table_row(fourth)->overall.points = 25;
            top->on_stage_finished(top_table);
        };
        // A league ends once its last results are in.
        const auto end_second = [&] {
            finish_table(*second_table);
            second->on_stage_finished(second_table);
        };
        if (top_first) {
            // The championship round needs only the top division's table and appears at once.
            // Stage 2 also needs the second division's first four, so it has to wait.
            end_top();
            EXPECT_NE(stage_with_index(*top, 1), nullptr);
            EXPECT_EQ(stage_with_index(*top, 2), nullptr);
            end_second();
        } else {
            // The mirror case: the second division's own round needs no other table, while the top
            // division still has just its qualifying league.
            end_second();
            EXPECT_NE(stage_with_index(*second, 1), nullptr);
            EXPECT_EQ(top->get_stage_list_count(), 1);
            end_top();
        }
        // A second call builds nothing more.
        end_top();
        end_second();
        ASSERT_EQ(top->get_stage_list_count(), 3) << top_first;
        ASSERT_EQ(second->get_stage_list_count(), 2) << top_first;
        EXPECT_EQ(teams_of(stage_with_index(*top, 1)), table_rows(*top_table, 0, 7)) << top_first;
        // Order matters in this comparison: the top division's places 9 to 12 come first, then the
        // second division's first four. Together with the two rounds of eight beside it, this
        // places each of the 24 clubs exactly once.
        std::vector<TEAM *> mixed = table_rows(*top_table, 8, 11);
        for (TEAM *team : table_rows(*second_table, 0, 3))
            mixed.push_back(team);
        EXPECT_EQ(teams_of(stage_with_index(*top, 2)), mixed) << top_first;
        EXPECT_EQ(teams_of(stage_with_index(*second, 1)), table_rows(*second_table, 4, 11)) << top_first;

        auto *championship = dynamic_cast<LEAGUE_STAGE *>(stage_with_index(*top, 1));
        ASSERT_NE(championship, nullptr);
        // Half of 36 is 18. The fourth's odd total shows the rounding: half of 25 is 12.5, and the
        // half point is dropped to give 12.
        EXPECT_EQ(championship->find_table_row(leader)->overall.points, 18);
        EXPECT_EQ(championship->find_table_row(fourth)->overall.points, 12);
        // Points only: the games stay the round's own.
        EXPECT_EQ(championship->find_table_row(leader)->overall.played, 0);
    }
}

// The counterpart of the 2002 tests: one stage for each division, with relegation and promotion
// tied directly to another competition.
TEST_F(SwitzerlandRules, OrdinarySeasonsPlayOneLeagueEach)
{
    // The second division relegates into the regional pool, so the pool must exist for that action
    // to have a destination.
    hold_plain({swi_ids::regional_pool});
    SWI_FIRST *top = make<SWI_FIRST>(2003);
    SWI_SECOND *second = make<SWI_SECOND>(2003);
    const struct
    {
        ACTUAL_COMP *comp;
        int16_t teams;
        // Ten teams over 36 rounds meet four times, 9 * 4; sixteen over 30 meet twice, 15 * 2.
        int32_t rounds;
        std::vector<std::pair<uint8_t, int32_t>> fates;
    } leagues[] = {
        {top, 10, 36, {{fate_action_types::relegation, swi_ids::second_division}}},
        {second, 16, 30,
         {{fate_action_types::relegation, swi_ids::regional_pool}, {fate_action_types::promotion, swi_ids::top_division}}},
    };
    for (const auto &league : leagues) {
        const int32_t id = league.comp->get_unique_id();
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league.comp, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, league.teams) << id;
        EXPECT_EQ(settings->get_match_dates().get_count(), league.rounds) << id;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i) {
            const LEAGUE_FATE_ACTION *action = settings->get_fate_actions().get(i);
            // Stays null, and is read as -1, for an action that is neither relegation nor
            // promotion. The destination belongs to those two types, hence the casts.
            const COMP *target = nullptr;
            if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
                target = down->destination;
            if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
                target = up->destination;
            fates.emplace_back(action->get_type(), target ? target->get_unique_id() : -1);
        }
        EXPECT_EQ(fates, league.fates) << id;
        ASSERT_NE(settings->get_playoff_config(), nullptr) << id;
        EXPECT_EQ(settings->get_playoff_config()->bytes[4], 1) << id;
        count = -1;
        EXPECT_EQ(league.comp->create_stage_settings(1, count), nullptr) << id;
    }
    add_clubs(top, 10);
    top->create_first_stages(true);
    EXPECT_EQ(top->get_stage_count(), 1);
}

// 26 of the level below and the second division's 16 open the cup, 20 ties leaving two
// over to head the second round beside the top division's ten; in 2002, 28 and 12 and 12.
TEST_F(SwitzerlandRules, CupTakesFiftyTwo)
{
    const struct
    {
        uint16_t season;
        int32_t top, second;
        int16_t first_round, entering_second;
    } seasons[] = {{2003, 10, 16, 42, 10}, {2002, 12, 12, 40, 12}};
    for (const auto &s : seasons) {
        SetUp();
        hold_plain({association_recipes::non_league_pool_id, swi_ids::regional_pool});
        SWI_FIRST *top = make<SWI_FIRST>(s.season);
        SWI_SECOND *second = make<SWI_SECOND>(s.season);
        const std::vector<TEAM *> top_clubs = add_clubs(top, s.top);
        add_clubs(second, s.second);
        // More clubs than the 26 or 28 places left for this level, so the cup has to choose. The
        // last one added, pool[29], is the one expected at the head of the entries.
        const std::vector<TEAM *> pool = add_clubs(comp(swi_ids::regional_pool), 30);
        SWI_CUP *cup = make<SWI_CUP>(s.season);
        cup->create_first_stages(true);
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr) << s.season;
        // An assertion, not an expectation, because the loops below read entries up to 51.
        ASSERT_EQ(stage->get_entry_count(), 52) << s.season;
        // A club entered twice would leave the set smaller than 52.
        std::set<TEAM *> distinct;
        for (int32_t i = 0; i < 52; ++i)
            distinct.insert(stage->get_entry(i)->team);
        EXPECT_EQ(distinct.size(), 52u) << s.season;
        // The best-known of the level below first; the top division last.
        const int32_t from_pool = 52 - s.top - s.second;
        EXPECT_EQ(stage->get_entry(0)->team, pool[29]) << s.season;
        EXPECT_EQ(stage->get_entry(from_pool - 1)->team->get_division(), comp(swi_ids::regional_pool)) << s.season;
        EXPECT_EQ(stage->get_entry(from_pool)->team->get_division(), second) << s.season;
        for (int32_t i = 52 - s.top; i < 52; ++i)
            EXPECT_EQ(stage->get_entry(i)->team->get_division(), top) << s.season << " " << i;

        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 52);
        const struct
        {
            // A round's teams are the winners before it, any left over, and the new entrants. In
            // 2003 the second round has 20 winners, 2 left over and 10 entering, 32 in all; in
            // 2002 it has 20 and 12. From there the field halves, and the entrants of the first
            // two rounds add up to 52.
            int16_t teams, ties, entering;
            uint8_t venue_code;
        } rounds[] = {{s.first_round, 20, s.first_round, 1}, {32, 16, s.entering_second, 1}, {16, 8, 0, 1},
                      {8, 4, 0, 1},                          {4, 2, 0, 1},                    {2, 1, 0, 2}};
        ASSERT_EQ(settings->get_rounds().get_count(), 6);
        for (int32_t i = 0; i < 6; ++i) {
            const CUP_ROUND *round = settings->get_round(i);
            // The last of the six rounds differs from the others in its draw flags and
            // substitution rule as well as in its venue code.
            const bool final = i == 5;
            EXPECT_EQ(round->team_count, rounds[i].teams) << s.season << " " << i;
            EXPECT_EQ(round->tie_count, rounds[i].ties) << s.season << " " << i;
            EXPECT_EQ(round->new_entrants, rounds[i].entering) << s.season << " " << i;
            EXPECT_EQ(round->venue_code, rounds[i].venue_code) << i;
            EXPECT_EQ(round->fixture_kind, 4) << i;
            EXPECT_EQ(round->first_match_rules, 3) << i;
            EXPECT_EQ(round->draw_flags, final ? 0 : 256) << i;
            EXPECT_EQ(round->substitution_rule, final ? 1 : 2) << i;
        }
        // The first round drawn on Sunday 8 September 2002 (Sun~10 Sep moved).
        if (s.season == 2002) {
            EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value(), day(8, 9, 2002).get_value());
        }
        TearDown();
    }
}
