/*
 * Checks the Yugoslav rule module against a small database world: the settings and rule sets it
 * gives, the competitions it builds, and how leagues and cup change between the seasons of 2002
 * and 2003. The fixture fills the world with a nation and five cities before each test; a test
 * then adds competitions and clubs, sets a season and compares what the rules return with tables
 * of literals. The world has to be filled first, because destinations, region bounds and cup
 * entrants are drawn from it. Stages are created before their entries are read, and the main cup
 * appears only after the three preliminary stages are finished.
 */
#include "calendar_dates.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/yug_cups.h"
#include "rules/yug_leagues.h"
#include "rules/yug_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Yugoslavia, the stage names its competitions play, the cities that bound its regions
// and whichever of its competitions a test makes, all held by the world as the game holds
// them.
class YugoslaviaRules : public NATION_RULES_WORLD
{
protected:
    // GoogleTest builds a new fixture and runs this before each test, so a test may clear a table
    // or move clubs about without touching the next one.
    void SetUp() override
    {
        // The numbers are stage name ids the cup rules refer to: 6, 7, 17, 18 and 20 name rounds,
        // while 153, 154 and 155 name the preliminary stages. The cup tests read these names back
        // through pointers, so an id dropped here would leave them without a name to find.
        yugoslavia = set_up_nation(yug_ids::nation, "YUG", {6, 7, 17, 18, 20, 153, 154, 155});
        const struct
        {
            // The values are picked to be told apart in the region bounds: x of 3, 4, 7 and 8
            // become bounds of the first coordinate, and the divide's y of 20 becomes the bound of
            // the second. The divide's x of 5 and the others' y of 50 appear in no expected bound,
            // so a rule that read the wrong coordinate would fail.
            int32_t id;
            float x, y;
        } cities[] = {{yug_ids::western_city, 3, 50},
                      {yug_ids::central_west_city, 4, 50},
                      {yug_ids::central_east_city, 7, 50},
                      {yug_ids::central_divide_city, 5, 20},
                      {yug_ids::eastern_city, 8, 50}};
        DATABASE_TABLE *table = database->get_table(table_ids::cities);
        for (const auto &c : cities) {
            auto *city = new CITY;
            city->set_unique_id(c.id);
            city->location_x = c.x;
            city->location_y = c.y;
            table->add_record(city);
        }
        // Records are added in the order of the list above, so the table is put in order of unique
        // id once the last one is in.
        table->sort(DATABASE_RECORD::compare_unique_ids, true);
    }

    // The parent and each of its children held by the world.
    template <class T> T *make_level(uint16_t season = 2002)
    {
        // The season goes to the parent through make and to the children through the loop below,
        // so that both levels stand in the same year. The returned pointer is for use only; the
        // world holds the objects.
        T *parent = make<T>(season);
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            child->set_season_year_value(season);
            hold(child);
        }
        return parent;
    }

    // Null until SetUp has run; the tests pass it to rule groups and to cups they build
    // themselves.
    NATION *yugoslavia = nullptr;
};

// A missing team and a team without a division both give -1, which matches no competition id used
// here, so a gap in a list of entrants shows up as a mismatch instead of a crash.
int32_t division_id(const TEAM *team)
{
    return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
}

// Keeps the order of the entries, so comparing the result checks both how many clubs a division
// sends and where they stand in the list. An entry may lack a team, but the entry itself has to
// exist.
std::vector<int32_t> entry_divisions(CUP_STAGE &stage)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < stage.get_entry_count(); ++i)
        ids.push_back(division_id(stage.get_entry(i)->team));
    return ids;
}

// The id n times.
std::vector<int32_t> repeated(int32_t id, int32_t n)
{
    // Round brackets choose the constructor that takes a count and a value; braces would ask for a
    // list holding the two numbers. The count must not be negative, as the cast would turn it into
    // a huge size.
    return std::vector<int32_t>(static_cast<size_t>(n), id);
}

// Appends the parts in the order given; an empty part adds nothing. The list holds copies, so a
// caller may pass a vector and assign the result back to it.
std::vector<int32_t> joined(std::initializer_list<std::vector<int32_t>> parts)
{
    std::vector<int32_t> all;
    for (const std::vector<int32_t> &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// Goes through the rule group as the game would: register the module's table, bind, then read the
// settings and ask for each kind of rule set. The transfer windows and the division minimums are
// also asked for directly, where a fixed year or date is needed.
TEST_F(YugoslaviaRules, BindingGivesYugoslaviasSettingsRuleSetsAndTransferRules)
{
    // The settings and the minimum counts are compared with competitions looked up by id, so the
    // first division, the second level, the lower pool and the regional and holding divisions go
    // into the world before anything is bound.
    hold_plain({yug_ids::first_division, yug_ids::second_level, yug_ids::lower_pool});
    hold_plain({yug_ids::second_divisions[0], yug_ids::second_divisions[1], yug_ids::second_divisions[2],
                yug_ids::second_divisions[3]});
    for (const int32_t id : yug_ids::third_divisions)
        hold_plain({id});
    // Registration comes before binding, since the group finds its entry points through the
    // registered tables and the assertion below stops the test if it cannot.
    DYNLIB::register_table(yug_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, yugoslavia, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    // Days count from zero in a year of 365: 181 days come before July and nine more before the
    // 10th, which gives 190.
    ASSERT_NE(settings, nullptr);
    // 10 July.
    EXPECT_EQ(settings->season_start_day, 190);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(yug_ids::first_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(yug_ids::second_level));
    // Fields are gathered in one vector so that a failure prints them together. The expected
    // vector stands in its own round brackets because the preprocessor would otherwise split the
    // macro's arguments at the commas between the braces.
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{1500, 1500, -1}));

    // Reserve sides of the first division (34 matches, 18 a league) and youth sides (24, 13),
    // 20 August to 10 May on Saturday at noon.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // Both rows fit a league played twice over: 18 teams have 17 opponents and 34 matches, 13
    // teams have 12 opponents and 24.
    const struct
    {
        uint8_t reserve_kind, matches;
        int8_t teams;
    } leagues[] = {{0, 34, 18}, {3, 24, 13}};
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.get(i);
        EXPECT_EQ(info->kind, 1) << i;
        EXPECT_EQ(info->reserve_kind, leagues[i].reserve_kind) << i;
        EXPECT_EQ(info->matches_per_team, leagues[i].matches) << i;
        EXPECT_EQ(info->teams_per_league, leagues[i].teams) << i;
        EXPECT_EQ(info->first_level, 0) << i;
        // Months in these two dates count from zero, so 20 and 7 mean 20 August and 10 and 4 mean
        // 10 May. The day helper used elsewhere in this file counts months from one.
        EXPECT_EQ(std::vector<int>({info->weekday, info->kick_off, info->first_date[0], info->first_date[1],
                                    info->last_date[0], info->last_date[1]}),
                  (std::vector<int>{7, 1200, 20, 7, 10, 4}))
            << i;
    }

    // No fixture-rule set is declared, so the game never asks for one.
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    // Asked all the same, the set wants three players of 21 or under in the match squad.
    FIXTURE_RULES rules(0);
    // Calls the module's function directly on a local rule set, because create_fixture_rules has
    // just been shown to make none.
    yug_setup_fixture_rules(0, &rules);
    const SQUAD_SELECTION_RULES *list = rules.get_rule_list();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 1);
    EXPECT_EQ(list->get_rule(0)->kind, 16);
    EXPECT_EQ(list->get_rule(0)->limit, 3);
    EXPECT_EQ(list->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_least);

    // The leagues ban at the 4th booking and every one after it, the cup at every second;
    // a match each.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr) << set;
        EXPECT_EQ(discipline->get_booking_kind(), 0) << set;
        EXPECT_EQ(discipline->get_scheme(), set == 0 ? 13 : 6) << set;
        const ARRAY<uint8_t, int8_t> &bans = discipline->get_ban_lengths();
        // An empty list would let the loop below pass without checking a single ban.
        ASSERT_GT(bans.get_count(), 0) << set;
        for (int32_t b = 0; b < bans.get_count(); ++b)
            EXPECT_EQ(bans.get(b), 1) << set << " " << b;
        EXPECT_EQ(
            std::vector<int>({discipline->get_first_dismissal_option(), discipline->get_dismissal_option(),
                              discipline->get_ban_period_kind(), discipline->get_scope_kind(),
                              discipline->get_second_pair_first(), discipline->get_second_pair_second()}),
            (std::vector<int>{1, 0, 0, 0, 0, 3}))
            << set;
    }

    // The summer and January windows for any move, the December one and the close season
    // from 10 June to 30 July; those of the season's second half by their length.
    const TRANSFER_RULES *transfers = settings->get_transfer_rules();
    ASSERT_NE(transfers, nullptr);
    ASSERT_EQ(transfers->get_window_count(), 4);
    // Rows with real dates are checked by date and length, rows with empty dates by length alone.
    // The close season's 50 days are the 20 left in June after the 10th and 30 in July.
    const struct
    {
        uint8_t kind;
        int32_t days;
        QV_SHORT_DATE from, to;
    } windows[] = {{window_kinds::any_move, 10, day(31, 7, 2000), day(10, 8, 2000)},
                   {window_kinds::any_move, 14, {}, {}},
                   {window_kinds::general, 15, day(15, 12, 2000), day(30, 12, 2000)},
                   {window_kinds::close_season, 50, {}, {}}};
    // A separate object set up for 2000 gives the windows dates that can be written out in the
    // table, whatever year the group's own transfer rules stand in.
    YUG_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    for (int32_t w = 0; w < 4; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        EXPECT_EQ(window->end_day - window->start_day, windows[w].days) << w;
        // The year doubles as the mark of a row that has dates: an empty date does not read as
        // 2000, so its two date checks are skipped.
        if (windows[w].from.get_year() == 2000) {
            EXPECT_EQ(TRANSFER_RULES::day_to_date(window->start_day).get_value(), windows[w].from.get_value())
                << w;
            EXPECT_EQ(TRANSFER_RULES::day_to_date(window->end_day).get_value(), windows[w].to.get_value())
                << w;
        }
    }
    EXPECT_EQ(transfers->get_loan_rule_count(), 1);
    EXPECT_EQ(transfers->get_transfer_limit_count(), 0);

    // The first division is exactly 18 in the season of 2002 (to 9 July 2003) and 16 after;
    // the regional divisions exactly 12, the holding ones 18 (5754888 16), the level below
    // at least 80.
    for (const auto &[today, first] : {std::pair<QV_SHORT_DATE, int16_t>{day(1, 6, 2002), 18},
                                       std::pair<QV_SHORT_DATE, int16_t>{day(9, 7, 2003), 18},
                                       std::pair<QV_SHORT_DATE, int16_t>{day(10, 7, 2003), 16}}) {
        // The last two dates are the two sides of the change of season: on 9 July 2003 the season
        // of 2002 still runs and 18 is wanted, a day later 16. The counts object is new on each
        // pass, so no minimum is carried over from the date before.
        set_today(today);
        DIVISION_MIN_COUNTS counts;
        counts.count_division_teams(*database);
        yug_get_minimum_division_teams(1, &counts);
        // The array is indexed by the competition's index, not by its unique id, hence the lookup
        // through comp. The lambda returns a copy, which is enough for reading the two numbers.
        const auto entry = [&](int32_t id) { return counts.by_comp.get(comp(id)->get_index()); };
        EXPECT_EQ(entry(yug_ids::first_division).minimum, first) << today.get_value();
        EXPECT_EQ(entry(yug_ids::first_division).maximum, first) << today.get_value();
        for (const int32_t id : yug_ids::second_divisions)
            EXPECT_EQ(std::make_pair(entry(id).minimum, entry(id).maximum),
                      (std::pair<int16_t, int16_t>{12, 12}))
                << id;
        for (const int32_t id : yug_ids::third_divisions) {
            const int16_t held = id == 5754888 ? 16 : 18;
            EXPECT_EQ(std::make_pair(entry(id).minimum, entry(id).maximum), std::make_pair(held, held)) << id;
        }
        // The -1 stands for no upper limit, which is how the lower pool can ask for at least 80
        // clubs without a maximum.
        EXPECT_EQ(std::make_pair(entry(yug_ids::lower_pool).minimum, entry(yug_ids::lower_pool).maximum),
                  (std::pair<int16_t, int16_t>{80, -1}));
    }
}

// The four competitions at any depth; each level's regional divisions in their parent's
// order, the second level's bounded by the cities of the world.
TEST_F(YugoslaviaRules, FourCompetitionsAndTheLevelsRegionalDivisions)
{
    RULE_GROUP group(rule_group_kinds::nation, yugoslavia, europe);
    // Called directly, without binding, on a group that then lists the competitions made. The
    // children are not in that list and have to be gathered from their parents.
    yug_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    std::vector<CHILD_COMP *> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // The columns are id, type code, league level, declared stages and whether it is a parent.
        // The two regional levels declare no stage of their own, as their divisions do the
        // playing, and the cup stands outside the levels with -1.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c)
                children.push_back(parent->get_children().get(c));
    }
    EXPECT_EQ(found,
              (std::vector<std::vector<int32_t>>{
                  {132321, 0, 0, 1, 0}, {132322, 1, 1, 0, 1}, {147006, 1, 2, 0, 1}, {136499, 2, -1, 4, 0}}));
    // Four divisions of the second level and seven of the third. The assertion also keeps the loop
    // below from reading past the eleven rows of the table.
    ASSERT_EQ(children.size(), 11u);
    const float unset = CHILD_COMP::unset_bound;
    // The bounds cut the map by the first coordinate: up to 3, from 4 to 7, and from 8. The middle
    // strip is cut again by the second coordinate at 20, one division taking 20 as its maximum and
    // the next as its minimum.
    const struct
    {
        int32_t id, parent;
        int8_t stages;
        float first_max, first_min, second_max, second_min;
    } expected[] = {
        {5745011, 132322, 1, 3, unset, unset, unset},
        {5745014, 132322, 1, 7, 4, 20, unset},
        {5745017, 132322, 1, 7, 4, unset, 20},
        {5745020, 132322, 1, unset, 8, unset, unset},
        {5754884, 147006, 0, unset, unset, unset, unset},
        {5754885, 147006, 0, unset, unset, unset, unset},
        {5754888, 147006, 0, unset, unset, unset, unset},
        {5756173, 147006, 0, unset, unset, unset, unset},
        {5756176, 147006, 0, unset, unset, unset, unset},
        {5756178, 147006, 0, unset, unset, unset, unset},
        {5756180, 147006, 0, unset, unset, unset, unset},
    };
    for (size_t c = 0; c < children.size(); ++c) {
        CHILD_COMP *child = children[c];
        EXPECT_EQ(child->get_unique_id(), expected[c].id) << c;
        EXPECT_EQ(child->get_type_code(), comp_types::lower_league) << c;
        ASSERT_NE(child->get_parent_comp(), nullptr) << c;
        EXPECT_EQ(child->get_parent_comp()->get_unique_id(), expected[c].parent) << c;
        EXPECT_EQ(child->get_stage_count(), expected[c].stages) << c;
        EXPECT_EQ(
            std::vector<float>({child->first_max, child->first_min, child->second_max, child->second_min}),
            (std::vector<float>{expected[c].first_max, expected[c].first_min, expected[c].second_max,
                                expected[c].second_min}))
            << c;
        // The third level's divisions are never played: no stage and no settings.
        if (expected[c].stages == 0) {
            int16_t count = -1;
            child->create_first_stages(true);
            EXPECT_EQ(child->get_stage_list_count(), 0) << c;
            EXPECT_EQ(child->create_stage_settings(0, count), nullptr) << c;
        }
    }
    // These competitions were not handed to the world, so the test frees them itself: the gathered
    // children first, then the parents and the other two, and last the group's list is emptied of
    // the dead pointers.
    for (CHILD_COMP *child : children)
        delete child;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    group.get_comps().clear(false, true);

    // A world without the bounding cities leaves every bound unset.
    database->get_table(table_ids::cities)->clear();
    // Built after the city table is emptied and checked with no further call, so the bounds seen
    // are those left by construction.
    YUG_SECOND bare;
    for (int32_t c = 0; c < bare.get_children().get_count(); ++c) {
        // Takes over one child per pass and frees it at the end of the pass. The parent's list
        // still holds the pointer afterwards, so nothing past this loop may read the children.
        std::unique_ptr<CHILD_COMP> child(bare.get_children().get(c));
        EXPECT_EQ(
            std::vector<float>({child->first_max, child->first_min, child->second_max, child->second_min}),
            std::vector<float>(4, unset))
            << c;
    }
}

// 18 clubs relegating six and two fewer next season in 2002, 16 relegating four after;
// each regional division's champion up and its last two into the third level.
TEST_F(YugoslaviaRules, LeaguesPlacesFollowTheSeason)
{
    // The three levels must be in the world even though the third is not named again: the fate
    // actions point to competitions, and a destination that cannot be found would be read as -1
    // below.
    YUG_FIRST *first = make<YUG_FIRST>();
    YUG_SECOND *second = make_level<YUG_SECOND>();
    make_level<YUG_THIRD>();
    ACTUAL_COMP *region = second->get_children().get(0);
    // The numbers balance. Four regional champions come up, so 18 less 6 plus 4 leaves 16 for the
    // next season, a change of -2; after that 16 less 4 plus 4 stays at 16. The change column is
    // checked for the first division only.
    const struct
    {
        uint16_t season;
        bool top;
        int16_t teams;
        uint8_t flags, promotion, relegation;
        int8_t change;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        int32_t tv_dates;
    } cases[] = {
        {2002, true, 18, 1, 0, 6, -2, {{fate_action_types::relegation, 132322}}, 1},
        {2003, true, 16, 1, 0, 4, 0, {{fate_action_types::relegation, 132322}}, 1},
        {2002,
         false,
         12,
         3,
         1,
         2,
         0,
         {{fate_action_types::promotion, 132321}, {fate_action_types::relegation, 147006}},
         0},
        {2003,
         false,
         12,
         3,
         1,
         2,
         0,
         {{fate_action_types::promotion, 132321}, {fate_action_types::relegation, 147006}},
         0},
    };
    for (const auto &c : cases) {
        ACTUAL_COMP &league = c.top ? static_cast<ACTUAL_COMP &>(*first) : *region;
        // The same two league objects serve both seasons, so the settings have to follow the year
        // set here and not the one the object was made in.
        league.set_season_year_value(c.season);
        // Starts at -1 so that the check of the team count proves the call wrote it.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(league, 0, count);
        ASSERT_NE(settings, nullptr) << c.season << c.top;
        EXPECT_EQ(count, c.teams) << c.season << c.top;
        // The literals in the expected row are shared by both leagues and both seasons, among them
        // no playoff places, two meetings and three points for a win.
        EXPECT_EQ(
            std::vector<int>({settings->flags, settings->promotion_places, settings->upper_playoff_places,
                              settings->lower_playoff_places, settings->relegation_places,
                              settings->substitution_rule, settings->meetings, settings->win_points,
                              settings->fixture_kind, settings->tv_final_dates_left_out}),
            (std::vector<int>{c.flags, c.promotion, 0, 0, c.relegation, 0, 2, 3, 2, 3}))
            << c.season << c.top;
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3);
        EXPECT_EQ(std::vector<uint8_t>({settings->get_tie_rules().get(0), settings->get_tie_rules().get(1),
                                        settings->get_tie_rules().get(2)}),
                  (std::vector<uint8_t>{tie_rules::head_to_head, tie_rules::goal_difference,
                                        tie_rules::goals_scored}));
        std::vector<std::pair<uint8_t, int32_t>> fates;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i) {
            const STAGE_FATE_ACTION *action = settings->get_fate_actions().get(i);
            // Stays null when the action is neither a promotion nor a relegation, which would put
            // -1 in the list and fail the comparison.
            const COMP *to = nullptr;
            if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
                to = up->destination;
            if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
                to = down->destination;
            fates.emplace_back(action->get_type(), to ? to->get_unique_id() : -1);
        }
        EXPECT_EQ(fates, c.fates) << c.season << c.top;
        EXPECT_EQ(settings->get_tv_dates().get_count(), c.tv_dates) << c.season << c.top;
        // Two meetings with each opponent give 34 dates for 18 teams, 30 for 16 and 22 for 12.
        EXPECT_EQ(settings->get_match_dates().get_count(), (c.teams - 1) * 2) << c.season << c.top;
        if (c.top) {
            EXPECT_EQ(first->get_team_count_change(), c.change) << c.season;
        }
        // A league has the single stage 0, so the next index has no settings.
        EXPECT_EQ(league.create_stage_settings(1, count), nullptr);
    }

    // The TV match: Wednesday's rounds, one match moved to Thursday at 20:00.
    first->set_season_year_value(2002);
    int16_t count = -1;
    // The loop above left the first division in 2003, so its settings are made again for 2002
    // before the exact dates are checked.
    auto settings = settings_of<LEAGUE_SETTINGS>(*first, 0, count);
    const LEAGUE_TV_DATE *tv = settings->get_tv_dates().get(0);
    EXPECT_EQ(std::vector<int>({tv->round_weekday, tv->matches, tv->kick_off, tv->target_weekday}),
              (std::vector<int>{4, 1, 2000, 5}));
    // From Saturday 10 August 2002 to the start of June, on Saturdays and Wednesdays, with
    // the break from Sunday 8 December to Friday 21 February.
    LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    // The checks of the first and last date below read the two ends of the array, which means
    // something only once it is in date order.
    dates.sort_by_date();
    EXPECT_EQ(QV_SHORT_DATE(dates.get(0)->date).get_value(), day(10, 8, 2002).get_value());
    EXPECT_LE(QV_SHORT_DATE(dates.get(dates.get_count() - 1)->date).get_value(), day(2, 6, 2003).get_value());
    for (int32_t i = 0; i < dates.get_count(); ++i) {
        const uint32_t value = QV_SHORT_DATE(dates.get(i)->date).get_value();
        // Both edges of the break count as allowed days; a date strictly between them fails.
        EXPECT_TRUE(value <= day(8, 12, 2002).get_value() || value >= day(21, 2, 2003).get_value()) << i;
        const int32_t weekday = dates.get(i)->date.get_day_of_week();
        EXPECT_TRUE(weekday == 7 || weekday == 4) << i;
    }
}

// A regional division plays one league of the clubs it holds, however many; what it lacks
// of its twelve (or holds beyond them) is its change, which the season's end makes good.
TEST_F(YugoslaviaRules, RegionalDivisionPlaysWhatItHoldsAndCountsWhatItLacks)
{
    make<YUG_FIRST>();
    YUG_SECOND *second = make_level<YUG_SECOND>();
    make_level<YUG_THIRD>();
    // The change is twelve less the clubs held: 12 - 10 = 2, 12 - 12 = 0 and 12 - 13 = -1.
    for (const auto &[held, change] : {std::pair<int32_t, int8_t>{10, 2}, std::pair<int32_t, int8_t>{12, 0},
                                       std::pair<int32_t, int8_t>{13, -1}}) {
        CHILD_COMP *region = second->get_children().get(1);
        add_clubs(region, held);
        // The region is used again on each pass, so the reset has to wipe the change left by the
        // pass before. The new value appears only when the stage is created, which is why it is
        // read once on each side of that call.
        region->reset_season();
        EXPECT_EQ(region->get_team_count_change(), 0) << held;
        region->create_first_stages(true);
        auto *table = dynamic_cast<LEAGUE_STAGE *>(region->get_stage(0));
        ASSERT_NE(table, nullptr) << held;
        EXPECT_EQ(table->get_team_count(), held);
        ASSERT_NE(table->get_league_settings(), nullptr) << held;
        EXPECT_EQ(table->get_league_settings()->team_count, held);
        EXPECT_EQ(region->get_team_count_change(), change) << held;
        // The parent answers for its four divisions, the three others not running.
        EXPECT_EQ(second->get_team_count_change(), change) << held;
        // Lets the clubs go before the next pass, as add_clubs adds to what the region holds:
        // without this the second pass would start with 10 and end with 22. The teams stay in the
        // table without a division.
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_division() == region)
                team->set_division(nullptr);
    }
}

// The preliminary stages' entrants in 2002 and after, and a stage short of clubs built
// smaller; with all three made the first division joins the statistics.
TEST_F(YugoslaviaRules, CupDrawsItsPreliminaryStagesByLevel)
{
    YUG_FIRST *first = make<YUG_FIRST>();
    YUG_SECOND *second = make_level<YUG_SECOND>();
    YUG_THIRD *third = make_level<YUG_THIRD>();
    add_clubs(first, 18, 5000);
    for (int32_t c = 0; c < 4; ++c)
        add_clubs(second->get_children().get(c), 12, static_cast<int16_t>(2000 + 100 * c));
    // Fills the holding divisions to the sizes the minimum counts ask for: 16 in 5754888 and 18 in
    // the other six.
    for (int32_t c = 0; c < third->get_children().get_count(); ++c)
        add_clubs(third->get_children().get(c),
                  third->get_children().get(c)->get_unique_id() == 5754888 ? 16 : 18,
                  static_cast<int16_t>(300 + 20 * c));
    // The sizes are the clubs each division sends to stage 0, in the order of the array further
    // down. They add up to 48 in 2002 and 56 in 2003.
    for (const auto &[season, sizes] :
         {std::pair<uint16_t, std::vector<int32_t>>{2002, {6, 4, 4, 5, 12, 12, 5}},
          std::pair<uint16_t, std::vector<int32_t>>{2003, {8, 6, 6, 6, 12, 12, 6}}}) {
        // A new cup for each season, because creating the first stages adds to the cup's list. It
        // belongs to the test, so nation and season are set by hand.
        auto cup = std::make_unique<YUG_CUP>();
        cup->set_nation(yugoslavia);
        cup->set_season_year_value(season);
        cup->create_first_stages(true);
        // Three stages exist at the start while four are declared; the missing one is the main
        // cup, which waits for the others to end.
        ASSERT_EQ(cup->get_stage_list_count(), 3) << season;
        EXPECT_EQ(cup->get_stage_count(), 4) << season;
        const int32_t order[] = {5754885, 5756176, 5756173, 5756180, 5745014, 5745017, 5756178};
        std::vector<int32_t> expected;
        // The running list is copied into the argument before the result is assigned back, so it
        // can stand on both sides.
        for (size_t s = 0; s < sizes.size(); ++s)
            expected = joined({expected, repeated(order[s], sizes[s])});
        auto *stage_0 = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage_0, nullptr);
        EXPECT_EQ(entry_divisions(*stage_0), expected) << season;
        auto *stage_1 = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
        auto *stage_2 = dynamic_cast<CUP_STAGE *>(cup->get_stage(2));
        ASSERT_NE(stage_1, nullptr);
        ASSERT_NE(stage_2, nullptr);
        // The clubs of stages 1 and 2 do not vary with the season: a whole regional division of
        // twelve and four from one holding division make 16. With the first division's 18, the
        // statistics hold 98 entrants in 2002 and 106 in 2003.
        EXPECT_EQ(entry_divisions(*stage_1), joined({repeated(5745020, 12), repeated(5754888, 4)}));
        EXPECT_EQ(entry_divisions(*stage_2), joined({repeated(5745011, 12), repeated(5754884, 4)}));
        // Every entrant of the season in the statistics, the first division's 18 too.
        EXPECT_EQ(cup->get_comp_stats()->get_count(), static_cast<int32_t>(expected.size()) + 16 + 16 + 18);
    }

    // With the last holding division emptied and one regional division short, stage 0 is
    // smaller and its rounds keep their counts.
    for (int32_t c = 0; c < third->get_children().get_count(); ++c) {
        CHILD_COMP *holding = third->get_children().get(c);
        if (holding->get_unique_id() != 5756178)
            continue;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_division() == holding)
                team->set_division(nullptr);
    }
    auto cup = std::make_unique<YUG_CUP>();
    cup->set_nation(yugoslavia);
    cup->set_season_year_value(2003);
    cup->create_first_stages(true);
    auto *stage_0 = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage_0, nullptr);
    // In 2003 that division would have sent 6 of the 56 clubs, so 50 remain. The rounds are still
    // laid out for 56: 32 in the first and 24 joining in the third.
    EXPECT_EQ(stage_0->get_entry_count(), 50);
    ASSERT_NE(stage_0->get_round(0), nullptr);
    EXPECT_EQ(stage_0->get_round(0)->team_count, 32);
    EXPECT_EQ(stage_0->get_round(2)->new_entrants, 24);
}

TEST_F(YugoslaviaRules, CupRoundsOfEachStage)
{
    YUG_CUP *cup = make<YUG_CUP>();
    // One expected round: name id, teams, ties, newly entering teams, match rules, then the day
    // and time of the draw and the day of the match.
    struct ROUND_ROW
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint16_t rules;
        QV_SHORT_DATE draw;
        int32_t draw_time;
        QV_SHORT_DATE match;
    };
    // Draws after the round before fall on its match day's morrow.
    const struct
    {
        uint16_t season;
        int8_t stage;
        int32_t stage_name;
        int16_t teams;
        std::vector<ROUND_ROW> rounds;
    } cases[] = {
        {2002,
         0,
         154,
         48,
         {{17, 48, 24, 48, 2, day(7, 8, 2002), 1500, day(14, 8, 2002)},
          {18, 24, 12, 0, 2, day(15, 8, 2002), 1200, day(21, 8, 2002)},
          {20, 12, 6, 0, 35, day(22, 8, 2002), 1200, day(28, 8, 2002)}}},
        {2003,
         0,
         154,
         56,
         {{6, 32, 16, 32, 2, day(1, 8, 2003), 1200, day(6, 8, 2003)},
          {17, 16, 8, 0, 2, day(7, 8, 2003), 1200, day(13, 8, 2003)},
          {18, 32, 16, 24, 2, day(14, 8, 2003), 1200, day(20, 8, 2003)},
          {20, 16, 8, 0, 35, day(21, 8, 2003), 1200, day(27, 8, 2003)}}},
        {2002,
         1,
         155,
         16,
         {{18, 16, 8, 16, 2, day(15, 8, 2002), 1200, day(21, 8, 2002)},
          {20, 8, 4, 0, 35, day(22, 8, 2002), 1200, day(28, 8, 2002)}}},
        {2002,
         2,
         153,
         16,
         {{18, 16, 8, 16, 2, day(15, 8, 2002), 1200, day(21, 8, 2002)},
          {20, 8, 4, 0, 35, day(22, 8, 2002), 1200, day(28, 8, 2002)}}},
    };
    // Only settings are made here, no stages, so one cup without any clubs in the world can serve
    // the four rows by changing its season.
    for (const auto &c : cases) {
        cup->set_season_year_value(c.season);
        int16_t count = -1;
        auto settings = settings_of<CUP_SETTINGS>(*cup, c.stage, count);
        ASSERT_NE(settings, nullptr) << c.season << " " << int(c.stage);
        EXPECT_EQ(count, c.teams);
        ASSERT_NE(settings->get_stage_name(), nullptr);
        EXPECT_EQ(settings->get_stage_name()->get_unique_id(), c.stage_name);
        ASSERT_EQ(settings->get_rounds().get_count(), static_cast<int32_t>(c.rounds.size()));
        for (size_t r = 0; r < c.rounds.size(); ++r) {
            const CUP_ROUND *round = settings->get_round(static_cast<int32_t>(r));
            const ROUND_ROW &row = c.rounds[r];
            // Season, stage and round, put into the failure messages since the checks are shared
            // by eleven rounds.
            const std::string where =
                std::to_string(c.season) + " " + std::to_string(c.stage) + " " + std::to_string(r);
            EXPECT_EQ(round->stage_name->get_unique_id(), row.name) << where;
            // The literals are the same for every preliminary round: one leg, no replays and venue
            // code 1 among them. Names, sizes and match rules come from the row.
            EXPECT_EQ(
                std::vector<int>({round->team_count, round->tie_count, round->new_entrants,
                                  round->first_match_rules, round->draw_flags, round->fixture_kind,
                                  round->legs, round->replays, round->substitution_rule, round->venue_code}),
                (std::vector<int>{row.teams, row.ties, row.entering, row.rules, 0, 3, 1, 0, 0, 1}))
                << where;
            EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), row.draw.get_value()) << where;
            EXPECT_EQ(round->draw_date.get_time_code(), row.draw_time) << where;
            EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), row.match.get_value()) << where;
            EXPECT_EQ(round->match_date.get_time_code(), 1500) << where;
            // Losers of a stage's rounds leave with codes from 5 up; the winners of the last
            // go on to the main cup's first round.
            EXPECT_EQ(round->get_place_codes(cup_sides::loser).current, 5 + c.rounds.size() - r) << where;
        }
        // The single action takes the winners of the last round, whose index is one less than the
        // number of rounds. The name id 6 it sends them to is that of the main cup's first round,
        // checked further down.
        ASSERT_EQ(settings->get_fate_actions().get_count(), 1);
        const auto *on =
            dynamic_cast<const CUP_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(0));
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->round, c.rounds.size() - 1);
        EXPECT_EQ(on->side, cup_sides::winner);
        EXPECT_EQ(on->next_stage.stage_name_id, 6);
    }

    // The main cup: 32 paired in list order, its final at a chosen ground, no fate actions.
    cup->set_season_year_value(2002);
    int16_t count = -1;
    auto main = settings_of<CUP_SETTINGS>(*cup, 3, count);
    ASSERT_NE(main, nullptr);
    // In 2002 the 18 clubs of the first division and the 6, 4 and 4 winners of the preliminary
    // stages make 32.
    EXPECT_EQ(count, 32);
    EXPECT_EQ(main->get_stage_name(), nullptr);
    const int32_t names[] = {6, 7, 17, 18, 20};
    ASSERT_EQ(main->get_rounds().get_count(), 5);
    for (int32_t r = 0; r < 5; ++r) {
        const CUP_ROUND *round = main->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), names[r]) << r;
        // The shift halves the field with each round: 32, 16, 8, 4 and 2.
        EXPECT_EQ(round->team_count, 32 >> r) << r;
        EXPECT_EQ(round->new_entrants, r == 0 ? 32 : 0) << r;
        EXPECT_EQ(round->draw_flags, cup_draw_flags::fixed) << r;
        EXPECT_EQ(round->first_match_rules, r == 4 ? 35 : 2) << r;
        EXPECT_EQ(round->venue_code, r == 4 ? 2 : 1) << r;
    }
    // The draw has to fall after the last preliminary matches, played on 28 August, since their
    // winners are among the teams drawn.
    EXPECT_EQ(QV_SHORT_DATE(main->get_round(0)->draw_date).get_value(), day(2, 9, 2002).get_value());
    EXPECT_EQ(main->get_fate_actions().get_count(), 0);
    // The cup's stages run from 0 to 3; an index on either side of that range gives no settings.
    EXPECT_EQ(cup->create_stage_settings(4, count), nullptr);
    EXPECT_EQ(cup->create_stage_settings(-1, count), nullptr);
}

// The main cup is made once, by the last preliminary stage to end, and not while one still
// runs or when one is missing.
TEST_F(YugoslaviaRules, MainCupIsBuiltOnceWhenTheLastPreliminaryStageEnds)
{
    YUG_FIRST *first = make<YUG_FIRST>();
    YUG_SECOND *second = make_level<YUG_SECOND>();
    make_level<YUG_THIRD>();
    add_clubs(first, 18, 5000);
    for (int32_t c = 0; c < 4; ++c)
        add_clubs(second->get_children().get(c), 12, 2000);
    // Two finishing orders: with 0 the first stage ends after the other two, with 2 the stages end
    // in order. The main cup must depend on the last one to end and not on a fixed index.
    for (const int8_t last : {0, 2}) {
        auto cup = std::make_unique<YUG_CUP>();
        cup->set_nation(yugoslavia);
        cup->set_season_year_value(2002);
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 3);
        for (int8_t index = 0; index < 3; ++index) {
            if (index == last)
                continue;
            // The flag is set before the cup is told, because the cup decides by looking at which
            // of its stages are finished.
            cup->get_stage(index)->set_finished(1);
            cup->on_stage_finished(cup->get_stage(index));
            EXPECT_EQ(cup->get_stage_list_count(), 3) << int(last) << " " << int(index);
        }
        cup->get_stage(last)->set_finished(1);
        cup->on_stage_finished(cup->get_stage(last));
        ASSERT_EQ(cup->get_stage_list_count(), 4) << int(last);
        // No preliminary tie was decided here: the first division alone goes in.
        auto *main = dynamic_cast<CUP_STAGE *>(cup->get_stage(3));
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(entry_divisions(*main), repeated(132321, 18));
        // Reports the end of each stage once more, the main cup's own included. The preliminary
        // stages are still finished, so only the presence of the main cup can stop a second one
        // from being added.
        for (int8_t index = 0; index < 4; ++index)
            cup->on_stage_finished(cup->get_stage(index));
        EXPECT_EQ(cup->get_stage_list_count(), 4) << int(last);
    }

    // With a preliminary stage missing there is no main cup to make.
    auto cup = std::make_unique<YUG_CUP>();
    cup->set_season_year_value(2002);
    ARRAY<TEAM *, int16_t> teams;
    // One list of clubs serves both stages built below; which clubs they are has no bearing on the
    // check.
    cup->pick_random_comp_teams(yug_ids::first_division, &teams, 16, false);
    for (int8_t index = 0; index < 2; ++index) {
        // The stages are added by hand so that index 2 stays empty; create_first_stages would make
        // all three.
        ASSERT_TRUE(cup->add_stage(new CUP_STAGE(index, teams, nullptr, false), true));
        cup->get_stage(index)->set_finished(1);
    }
    // Both stages present are finished, so the absent third is the one thing left to hold the main
    // cup back.
    cup->on_stage_finished(cup->get_stage(1));
    EXPECT_EQ(cup->get_stage_list_count(), 2);
}

TEST_F(YugoslaviaRules, CupsTenPlacesFollowTheSeason)
{
    YUG_CUP *cup = make<YUG_CUP>();
    // The last four numbers are preliminary losers added up by rounds counted from the end. In
    // 2002 the last rounds give 6 + 4 + 4 = 14, those before 12 + 8 + 8 = 28, and stage 0's first
    // round 24. In 2003 they are 8 + 4 + 4 = 16, 16 + 8 + 8 = 32, then 8 and 16.
    for (const auto &[season, last_four] :
         {std::pair<uint16_t, std::vector<int16_t>>{2002, {14, 28, 24, 0}},
          std::pair<uint16_t, std::vector<int16_t>>{2003, {16, 32, 8, 16}}}) {
        cup->set_season_year_value(season);
        // The two output pointers are optional: a null description asks for the number of places
        // alone, and the loop below passes a null count to get a place alone.
        int16_t count = 0;
        EXPECT_TRUE(cup->get_position_description(0, nullptr, &count));
        EXPECT_EQ(count, 10);
        std::vector<std::vector<int32_t>> places;
        for (uint8_t p = 0; p < 10; ++p) {
            STAGE_POSITION_DESCRIPTION place;
            ASSERT_TRUE(cup->get_position_description(p, &place, nullptr)) << int(p);
            places.push_back({place.count, place.id, place.code, place.spare});
        }
        // The first six places split the main cup's 32 teams: winner, beaten finalist, then 2, 4,
        // 8 and 16 losers under the name id of the round they went out in. With the preliminary
        // losers the places add up to 98 clubs in 2002 and 104 in 2003.
        EXPECT_EQ(places, (std::vector<std::vector<int32_t>>{{1, 20, 0, 0},
                                                             {1, 20, 1, 0},
                                                             {2, 18, 1, 0},
                                                             {4, 17, 1, 0},
                                                             {8, 7, 1, 0},
                                                             {16, 6, 1, 0},
                                                             {last_four[0], -1, 1, 0},
                                                             {last_four[1], -1, 1, 0},
                                                             {last_four[2], -1, 1, 0},
                                                             {last_four[3], -1, 1, 0}}))
            << season;
        // The place 10 is the first past the end and 255 the largest value the index type can
        // hold; both are refused even with valid pointers.
        STAGE_POSITION_DESCRIPTION place;
        for (const uint8_t outside : {10, 255})
            EXPECT_FALSE(cup->get_position_description(outside, &place, &count)) << int(outside);
    }
}
