/*
 * Checks Turkey's leagues, cup and transfer, squad and discipline rules by building them in a
 * small in-memory world and comparing what they produce with literal tables. A shared fixture
 * supplies the nation, the stage names and the two boundary cities; each test then adds just the
 * competitions and clubs it needs. Control runs from creating or binding a rule object, through
 * asking it for settings or entrants, to row-by-row comparisons whose failure messages carry the
 * id or index. Competitions and clubs have to be in the world before the rules are asked, because
 * the results refer back to them.
 */
#include "calendar_dates.h"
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
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "rules/tur_cups.h"
#include "rules/tur_leagues.h"
#include "rules/tur_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// Turkey, the stage names its cup plays, the two cities whose second coordinates bound
// the third level's groups and whichever of its competitions a test makes, all held by
// the world as the game holds them.
class TurkeyRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        // The six numbers are the ids the cup test later expects as its round names, so a name
        // dropped here would leave a round without the name that test reads.
        turkey = set_up_nation(tur_ids::nation, "TUR", {6, 7, 8, 17, 18, 20});
        // The second coordinates 60 and 30 are the very bounds expected between the third level's
        // groups. The first coordinate is 5 for both and plays no part in the split.
        add_city(tur_ids::northern_city, 5, 60);
        add_city(tur_ids::southern_city, 5, 30);
    }

    // Every city goes through here so that the table is put back in id order after each insertion;
    // callers may therefore add cities with ids in any order. The pointer returned is the record
    // now in the table, not a copy.
    CITY *add_city(int32_t id, float x, float y)
    {
        auto *city = new CITY;
        city->set_unique_id(id);
        city->location_x = x;
        city->location_y = y;
        DATABASE_TABLE *table = database->get_table(table_ids::cities);
        table->add_record(city);
        table->sort(DATABASE_RECORD::compare_unique_ids, true);
        return city;
    }

    // The parent and each of its children held by the world.
    TUR_CAT_B *make_third_level()
    {
        // The parent is created first because its children are reached through it. The returned
        // parent is the way tests get at the groups, by index 0 to 2.
        auto *parent = make<TUR_CAT_B>();
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            // Each group gets its own season because the tests ask the groups directly for their
            // settings, and the dates expected from them lie in the season that starts in 2002.
            child->set_season_year_value(2002);
            hold(child);
        }
        return parent;
    }

    // Clubs whose last season was in the division, finishing in list order by reputation,
    // the best-known first; by default they play there still.
    std::vector<TEAM *> add_finishers(COMP *last, int32_t count, int16_t first_reputation, COMP *now = nullptr)
    {
        // Reputation falls by one per place: with a count of 18 and a first reputation of 5000,
        // the winner gets 5018 and the last club 5001. The stored position counts from 1, so index
        // 0 finished first, and the returned order is the finishing order. Positions are held in
        // eight bits, so a count has to stay below 256.
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i)
            teams.push_back(add_club(now ? now : last, static_cast<int16_t>(first_reputation + count - i), last,
                                     static_cast<uint8_t>(i + 1)));
        return teams;
    }

    NATION *turkey = nullptr;
};

int32_t division_id(const TEAM *team)
{
    // A missing team or a team without a division gives -1, so expectations can compare the result
    // directly without a null check of their own.
    return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
}

std::vector<TEAM *> cup_entrants(ACTUAL_COMP &cup)
{
    // Entry order is kept, since the cup test tells the opening clubs from the seeded ones by
    // index alone. If the first stage is missing or is not a cup stage the loop never runs, and
    // the empty list then fails the size assertion instead of being dereferenced.
    std::vector<TEAM *> teams;
    auto *stage = dynamic_cast<CUP_STAGE *>(cup.get_stage(0));
    for (int32_t i = 0; stage && i < stage->get_entry_count(); ++i)
        teams.push_back(stage->get_entry(i)->team);
    return teams;
}

} // namespace

TEST_F(TurkeyRules, BindingGivesTurkeysSettingsRuleSetsAndTransferRules)
{
    // The league competitions and division limits checked below are looked up by these ids, so
    // plain competitions are held under them before the rules are bound.
    hold_plain({tur_ids::top_division, tur_ids::second_division, tur_ids::third_level, tur_ids::lower_pool});
    for (const int32_t id : tur_ids::groups)
        hold_plain({id});
    // The table is registered before the group is asked to bind, and the settings are read only
    // once binding has succeeded.
    DYNLIB::register_table(tur_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, turkey, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    // ASSERT stops the test wherever the following lines would dereference or index the value;
    // EXPECT lets the remaining comparisons go on. The start day counts from 0 at 1 January: 151
    // days to the end of May plus 19 gives 170 in a year without 29 February.
    ASSERT_NE(settings, nullptr);
    // 20 June.
    EXPECT_EQ(settings->season_start_day, 170);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    EXPECT_EQ(settings->get_league_comp(0), comp(tur_ids::top_division));
    EXPECT_EQ(settings->get_league_comp(1), comp(tur_ids::second_division));
    EXPECT_EQ(settings->get_league_comp(2), comp(tur_ids::third_level));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    // Kick-off times are written as 24-hour clock numbers, 2000 being eight in the evening. The
    // Sunday value of -1 is not a time of day.
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{2000, 1500, -1}));
    // The top division's reserve sides and every level's youth sides: 24 matches, 13 a
    // league, 20 August to 10 May on Saturday at noon.
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    // The two rows differ only in their first value. Months count from 0 here, so 20, 7 is 20
    // August and 10, 4 is 10 May, unlike the dates built with day() below, whose months count from
    // 1.
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.get(i);
        EXPECT_EQ(reserve_row(*info), (std::vector<int>{i == 0 ? 0 : 3, 24, 13, 7, 1200, 20, 7, 10, 4})) << i;
    }

    // At most five foreign players in the top division's match squads, none below.
    group.create_fixture_rules();
    // The rule sets are created into the same settings object fetched earlier, so the pointer is
    // still the one to read. Their number is asserted first because the loop indexes both.
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    const struct
    {
        uint8_t kind, limit;
    } sets[] = {{2, 5}, {4, 0}};
    for (int32_t set = 0; set < 2; ++set) {
        const SQUAD_SELECTION_RULES *list = settings->get_fixture_rules(set)->get_rule_list();
        ASSERT_NE(list, nullptr) << set;
        ASSERT_EQ(list->get_count(), 1) << set;
        // Eight-bit fields are widened to int so that several compare at once and a failure prints
        // numbers instead of characters.
        EXPECT_EQ(std::vector<int>({list->get_rule(0)->kind, list->get_rule(0)->limit}),
                  (std::vector<int>{sets[set].kind, sets[set].limit}))
            << set;
        EXPECT_EQ(list->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most) << set;
    }

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 14);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_first_dismissal_option(),
                                discipline->get_dismissal_option(), discipline->get_ban_period_kind(),
                                discipline->get_scope_kind(), discipline->get_second_pair_first(),
                                discipline->get_second_pair_second()}),
              (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));

    // Two windows in the summer and two in the winter, overlapping; the close season from the
    // start of June to the end of July; the limits on foreign players.
    TUR_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 5);
    const struct
    {
        uint8_t kind;
        // Length is the last day minus the first, so it is one less than the days covered: 4 June
        // to 1 August 2000 is 26 + 31 + 1 = 58.
        int32_t days;
        QV_SHORT_DATE from, to;
    } windows[] = {{window_kinds::general, 58, day(4, 6, 2000), day(1, 8, 2000)},
                   {window_kinds::general, 19, {}, {}},
                   {window_kinds::close_season, 59, {}, {}},
                   {window_kinds::general, 61, day(1, 7, 2000), day(31, 8, 2000)},
                   {window_kinds::general, 30, {}, {}}};
    for (int32_t w = 0; w < 5; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        EXPECT_EQ(window->end_day - window->start_day, windows[w].days) << w;
        // Rows with empty dates are checked for kind and length only. Where dates are given, both
        // ends are converted back to calendar dates, which catches a window of the right length in
        // the wrong place.
        if (windows[w].from.get_year() == 2000) {
            EXPECT_EQ(TRANSFER_RULES::day_to_date(window->start_day).get_value(), windows[w].from.get_value())
                << w;
            EXPECT_EQ(TRANSFER_RULES::day_to_date(window->end_day).get_value(), windows[w].to.get_value()) << w;
        }
    }
    EXPECT_EQ(template_season.get_transfer_limit_count(), 3);
    EXPECT_EQ(template_season.get_loan_rule_count(), 0);

    DIVISION_MIN_COUNTS counts;
    // Clubs are counted from the database first, and Turkey's limits are then applied to the same
    // object, which is what the checks below read.
    counts.count_division_teams(*database);
    tur_get_minimum_division_teams(1, &counts);
    // Limits are stored by the competition's index, not its unique id, so the id is first turned
    // into a competition.
    const auto entry = [&](int32_t id) {
        const auto &limits = counts.by_comp.get(comp(id)->get_index());
        return std::make_pair(limits.minimum, limits.maximum);
    };
    // An equal minimum and maximum fixes the size of a division: 18 clubs in the top two and the
    // first group, 17 in the other two groups. The lower pool has a real minimum only.
    for (const auto &[id, held] : {std::pair<int32_t, int16_t>{tur_ids::top_division, 18},
                                   {tur_ids::second_division, 18},
                                   {tur_ids::groups[0], 18},
                                   {tur_ids::groups[1], 17},
                                   {tur_ids::groups[2], 17}})
        EXPECT_EQ(entry(id), std::make_pair(held, held)) << id;
    EXPECT_EQ(entry(tur_ids::lower_pool), (std::pair<int16_t, int16_t>{10, -1}));
}

// Four competitions at any depth; the third level's groups bounded by the second
// coordinates of two cities, a club inside its group's band scoring 50 there and less in
// the others.
TEST_F(TurkeyRules, FourCompetitionsAndTheGroupsSplitByTheirGroundsSecondCoordinate)
{
    // The group is not bound here; the setup function is called directly, and the competitions it
    // makes are deleted by the test itself at the end.
    RULE_GROUP group(rule_group_kinds::nation, turkey, europe);
    tur_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // Each row holds id, type code, league level, stage count and whether it is a parent. The
        // third level has no stage of its own, as its three groups do the playing, and the cup has
        // level -1 because it is outside the league ladder.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
    }
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{
                         {130286, 0, 0, 1, 0}, {463479, 1, 1, 1, 0}, {463481, 1, 2, 0, 1}, {130284, 2, -1, 1, 0}}));
    // Index 2 relies on the order compared above; the cast and the assertion stop the test if
    // something else stands there.
    auto *parent = dynamic_cast<TUR_CAT_B *>(group.get_comps().get(2));
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->get_children().get_count(), 3);
    const float unset = CHILD_COMP::unset_bound;
    // Values run first maximum, first minimum, second maximum, second minimum. Neighbouring bands
    // share a bound, leaving no gap: from 60 up, 60 down to 30, and 30 down. The outer ends stay
    // unset, so the first and last groups are open-ended.
    const std::vector<float> bounds[] = {{unset, unset, unset, 60}, {unset, unset, 60, 30}, {unset, unset, 30, unset}};
    for (int32_t c = 0; c < 3; ++c) {
        const CHILD_COMP *child = parent->get_children().get(c);
        EXPECT_EQ(child->get_unique_id(), tur_ids::groups[c]);
        EXPECT_EQ(std::vector<float>({child->first_max, child->first_min, child->second_max, child->second_min}),
                  bounds[c])
            << c;
    }
    // A club in the north, the middle and the south.
    const float places[] = {75, 45, 10};
    // Places are listed in the order of the groups, so club p belongs in group p: 75 lies above
    // 60, 45 between 60 and 30, and 10 below 30. The position is given to the city of the club's
    // ground, and every city has the same first coordinate, so only the second can change the
    // score.
    for (int32_t p = 0; p < 3; ++p) {
        TEAM *club = add_club(nullptr);
        auto *ground = new STADIUM;
        ground->set_unique_id(++next_id);
        ground->set_city(add_city(++next_id, 5, places[p]));
        database->get_table(table_ids::stadiums)->add_record(ground);
        club->set_stadium(ground);
        for (int32_t c = 0; c < 3; ++c) {
            const uint8_t score = parent->get_children().get(c)->get_region_score(club);
            if (c == p)
                EXPECT_EQ(score, 50) << p << " " << c;
            else
                EXPECT_LT(score, 50) << p << " " << c;
        }
    }
    // Children are deleted before their parent because they are reached through its list. The
    // group's own list is cleared last, while the group still exists, so that no deleted pointer
    // stays in it.
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        if (auto *level = dynamic_cast<PARENT_COMP *>(group.get_comps().get(i)))
            for (int32_t c = 0; c < level->get_children().get_count(); ++c)
                delete level->get_children().get(c);
        delete group.get_comps().get(i);
    }
    group.get_comps().clear(false, true);
}

TEST_F(TurkeyRules, LeaguesPlacesAndDates)
{
    TUR_PRM *top = make<TUR_PRM>();
    TUR_CAT_A *second = make<TUR_CAT_A>();
    TUR_CAT_B *third = make_third_level();
    // Clubs going down from the groups land in this pool, so it has to exist for the relegation
    // destination to be found.
    hold_plain({tur_ids::lower_pool});
    // One row for each league that is played; the third level's parent has no row, only its
    // groups. The order of the tie rules and of the moves is part of what is compared.
    const struct
    {
        ACTUAL_COMP *league;
        int16_t teams;
        uint8_t flags, promotion, relegation, tv_left_out;
        std::vector<uint8_t> tie_rules;
        std::vector<std::pair<uint8_t, int32_t>> moves;
        int32_t tv_dates;
        uint32_t first_round;
    } cases[] = {
        {top,
         18,
         1,
         0,
         3,
         0,
         {tie_rules::head_to_head, tie_rules::goals_scored, tie_rules::goal_difference},
         {{fate_action_types::relegation, tur_ids::second_division}},
         2,
         day(11, 8, 2002).get_value()},
        {second,
         18,
         3,
         3,
         3,
         1,
         {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
         {{fate_action_types::promotion, tur_ids::top_division}, {fate_action_types::relegation, tur_ids::third_level}},
         0,
         day(25, 8, 2002).get_value()},
        {third->get_children().get(0),
         18,
         3,
         1,
         2,
         1,
         {tie_rules::head_to_head, tie_rules::goal_difference, tie_rules::goals_scored},
         {{fate_action_types::promotion, tur_ids::second_division}, {fate_action_types::relegation, tur_ids::lower_pool}},
         0,
         day(25, 8, 2002).get_value()},
        {third->get_children().get(1), 17, 3, 1, 2, 1, {3, 0, 1}, {{1, 463479}, {2, 130277}}, 0,
         day(25, 8, 2002).get_value()},
        {third->get_children().get(2), 17, 3, 1, 2, 1, {3, 0, 1}, {{1, 463479}, {2, 130277}}, 0,
         day(25, 8, 2002).get_value()},
    };
    for (const auto &c : cases) {
        const int32_t id = c.league->get_unique_id();
        // The count is filled in by the call along with the settings; starting from -1 makes a
        // value that was never set fail the comparison.
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
        ASSERT_NE(settings, nullptr) << id;
        EXPECT_EQ(count, c.teams) << id;
        // Values written as constants are shared by all five leagues: no play-off places, two
        // meetings between each pair and three points for a win.
        EXPECT_EQ(std::vector<int>({settings->flags, settings->promotion_places, settings->upper_playoff_places,
                                    settings->lower_playoff_places, settings->relegation_places,
                                    settings->substitution_rule, settings->meetings, settings->win_points,
                                    settings->fixture_kind, settings->tv_final_dates_left_out}),
                  (std::vector<int>{c.flags, c.promotion, 0, 0, c.relegation, 4, 2, 3, 2, c.tv_left_out}))
            << id;
        std::vector<uint8_t> rules;
        for (int32_t i = 0; i < settings->get_tie_rules().get_count(); ++i)
            rules.push_back(settings->get_tie_rules().get(i));
        EXPECT_EQ(rules, c.tie_rules) << id;
        std::vector<std::pair<uint8_t, int32_t>> moves;
        for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i) {
            const STAGE_FATE_ACTION *action = settings->get_fate_actions().get(i);
            // Each kind of action keeps its destination in its own class, so both casts are tried.
            // An action that is neither, or has no destination, is recorded as -1 and cannot match
            // an expected id.
            const COMP *to = nullptr;
            if (const auto *up = dynamic_cast<const LEAGUE_FATE_ACTION_PROMOTION *>(action))
                to = up->destination;
            if (const auto *down = dynamic_cast<const LEAGUE_FATE_ACTION_RELEGATION *>(action))
                to = down->destination;
            moves.emplace_back(action->get_type(), to ? to->get_unique_id() : -1);
        }
        EXPECT_EQ(moves, c.moves) << id;
        EXPECT_EQ(settings->get_tv_dates().get_count(), c.tv_dates) << id;
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        // Sorting in place puts the earliest round at index 0, where the first-round check looks.
        // Both league sizes need 34 rounds: (18 - 1) * 2 for eighteen clubs and 17 * 2 for
        // seventeen.
        dates.sort_by_date();
        // An odd count gives each round a club without a match.
        EXPECT_EQ(dates.get_count(), (c.teams % 2 ? c.teams : c.teams - 1) * 2) << id;
        EXPECT_EQ(QV_SHORT_DATE(dates.get(0)->date).get_value(), c.first_round) << id;
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            // Rounds may fall on two days of the week only. The break is compared strictly, so a
            // round on 27 December or 27 January itself is allowed.
            const QV_SHORT_DATE date(dates.get(i)->date);
            EXPECT_TRUE(date.get_day_of_week() == 1 || date.get_day_of_week() == 4) << id << " " << i;
            // No round over the winter break.
            EXPECT_FALSE(date.get_value() > day(27, 12, 2002).get_value() &&
                         date.get_value() < day(27, 1, 2003).get_value())
                << id << " " << i;
        }
        // A league has a single stage, numbered 0, so asking for the next one has to give null.
        EXPECT_EQ(c.league->create_stage_settings(1, count), nullptr) << id;
    }
}

// At a new game the clubs stand where they finished: the second level's eighteen and the
// third level's first ten of each group fill the 33 and no lower club is listed; the top
// division's fifteen best that stayed up come last, seeded above the others.
TEST_F(TurkeyRules, CupTakesItsClubsByLastSeasonsDivisions)
{
    TUR_PRM *top = make<TUR_PRM>();
    TUR_CAT_A *second = make<TUR_CAT_A>();
    TUR_CAT_B *third = make_third_level();
    // Only the parent is switched off. Clubs are placed in its groups, and the cup is still
    // expected to find them there.
    third->set_start_day(ACTUAL_COMP::switched_off);
    hold_plain({463485, 463486, 463487, 463488, 463489});
    const std::vector<TEAM *> top_clubs = add_finishers(top, 18, 5000);
    const std::vector<TEAM *> second_clubs = add_finishers(second, 18, 3000);
    std::vector<TEAM *> group_clubs;
    for (int32_t c = 0; c < 3; ++c)
        for (TEAM *team : add_finishers(third->get_children().get(c), c == 0 ? 18 : 17, 1000))
            group_clubs.push_back(team);
    std::vector<TEAM *> lower_clubs;
    // The last digit of the id spreads the reputations: 463485 gives 251 to 258 and 463489 gives
    // 291 to 298. All forty stay below the groups' clubs, which start at 1001, so no two levels
    // overlap.
    for (const int32_t id : {463485, 463486, 463487, 463488, 463489})
        for (TEAM *team : add_finishers(comp(id), 8, static_cast<int16_t>(200 + (id % 10) * 10)))
            lower_clubs.push_back(team);

    auto cup = std::make_unique<TUR_CUP>();
    // Nation and season are set before the first stage is created, since creating it is what picks
    // the entrants.
    cup->set_nation(turkey);
    cup->set_season_year_value(2002);
    cup->create_first_stages(true);
    std::vector<TEAM *> entrants = cup_entrants(*cup);
    ASSERT_EQ(entrants.size(), 48u);
    // A set ignores the order of the opening clubs, and its size of 33 shows that none is entered
    // twice.
    std::set<TEAM *> opening(entrants.begin(), entrants.begin() + 33);
    EXPECT_EQ(opening.size(), 33u);
    // The second level's eighteen are all in; of the groups only their first ten can be.
    for (TEAM *team : second_clubs)
        EXPECT_EQ(opening.count(team), 1u);
    // With eighteen places taken by the second level, fifteen are left for the thirty clubs that
    // finished in the first ten of a group. The check is therefore on division and position, not
    // on named clubs.
    for (TEAM *team : opening) {
        EXPECT_NE(division_id(team), tur_ids::top_division);
        if (division_id(team) != tur_ids::second_division) {
            EXPECT_LE(team->get_last_position(), 10);
        }
        EXPECT_EQ(std::count(lower_clubs.begin(), lower_clubs.end(), team), 0);
    }
    // The top division's best fifteen, best first; each seeded 1, the others 2.
    for (int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(entrants[33 + i], top_clubs[i]) << i;
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    for (int32_t i = 0; i < 48; ++i)
        EXPECT_EQ(stage->get_entry(i)->level, i >= 33 ? 1 : 2) << i;

    // A season on: three clubs came up and three went down. Those relegated open the list,
    // those promoted enter with the second level, and the top division's eighteen are
    // split three and fifteen.
    for (int32_t i = 0; i < 3; ++i) {
        // Only the present division changes; last season's division and position stay as they
        // were, and that difference is what marks a club as relegated or promoted. The top
        // division again has eighteen clubs, fifteen that stayed and three that came up.
        top_clubs[i]->set_division(second);
        second_clubs[i]->set_division(top);
    }
    // A fresh cup replaces the old one, which is destroyed here. The clubs belong to the world, so
    // the lists of pointers to them remain valid.
    cup = std::make_unique<TUR_CUP>();
    cup->set_nation(turkey);
    cup->set_season_year_value(2003);
    cup->create_first_stages(true);
    entrants = cup_entrants(*cup);
    ASSERT_EQ(entrants.size(), 48u);
    opening = std::set<TEAM *>(entrants.begin(), entrants.begin() + 33);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(opening.count(top_clubs[i]), 1u) << i;
        EXPECT_EQ(opening.count(second_clubs[i]), 1u) << i;
    }
    // The three promoted clubs are in the top division too but were found among the opening 33, so
    // these fifteen places are left for the clubs that stayed up.
    for (int32_t i = 33; i < 48; ++i)
        EXPECT_EQ(division_id(entrants[i]), tur_ids::top_division) << i;

    // With the groups' clubs gone, the lower divisions' first five fill the list, the
    // best-known first.
    for (TEAM *team : group_clubs)
        team->set_last_division(nullptr);
    // The three swaps made above are still in force, so the relegated clubs keep their places at
    // the head of the list.
    cup = std::make_unique<TUR_CUP>();
    cup->set_nation(turkey);
    cup->set_season_year_value(2003);
    cup->create_first_stages(true);
    entrants = cup_entrants(*cup);
    ASSERT_EQ(entrants.size(), 48u);
    // Five lower divisions offer five clubs each, 25 candidates for the places left over, so
    // position alone is checked for those chosen.
    int32_t lower = 0;
    for (int32_t i = 0; i < 33; ++i) {
        const TEAM *team = entrants[i];
        if (std::count(lower_clubs.begin(), lower_clubs.end(), team)) {
            ++lower;
            EXPECT_LE(team->get_last_position(), 5) << i;
        }
    }
    // 33 less the relegated three and the second level's eighteen.
    EXPECT_EQ(lower, 12);
}

TEST_F(TurkeyRules, CupRoundsAndTheirDates)
{
    TUR_CUP *cup = make<TUR_CUP>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 48);
    // Each round has half as many ties as teams. The first round's 16 winners meet 16 new entrants
    // in the second, making 32 again, and the field then halves from 16 to 2. New entrants total
    // 32 + 16 = 48, the entry count checked above.
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint16_t draw_flags;
        uint8_t fixture;
        int32_t prize;
        // A zero means the date is not compared: the match dates of the first two rounds and the
        // draw of the last.
        uint32_t draw, match;
    } rows[] = {{6, 32, 16, 32, 0, 3, 0, day(25, 10, 2002).get_value(), 0},
                {7, 32, 16, 16, 2, 3, 0, day(22, 11, 2002).get_value(), 0},
                {8, 16, 8, 0, 0, 3, 0, day(27, 12, 2002).get_value(), day(8, 1, 2003).get_value()},
                {17, 8, 4, 0, 0, 3, 40000, day(24, 1, 2003).get_value(), day(5, 2, 2003).get_value()},
                {18, 4, 2, 0, 0, 3, 100000, day(21, 2, 2003).get_value(), day(5, 3, 2003).get_value()},
                {20, 2, 1, 0, 0, 5, 300000, 0, day(2, 4, 2003).get_value()}};
    ASSERT_EQ(settings->get_rounds().get_count(), 6);
    for (int32_t r = 0; r < 6; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(round->stage_name->get_unique_id(), rows[r].name) << r;
        // The constants hold for every round: one leg, no replays, the same first-match rules and
        // the same substitution rule.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                    round->first_match_rules, round->draw_flags, round->fixture_kind,
                                    round->replays, round->substitution_rule, round->winner_prize}),
                  (std::vector<int>{rows[r].teams, rows[r].ties, rows[r].entering, 1, 3, rows[r].draw_flags,
                                    rows[r].fixture, 0, 0, rows[r].prize}))
            << r;
        if (rows[r].draw) {
            EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), rows[r].draw) << r;
        }
        if (rows[r].match) {
            EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), rows[r].match) << r;
            EXPECT_EQ(round->match_date.get_time_code(), 1930) << r;
        }
    }
    EXPECT_EQ(settings->get_fate_actions().get_count(), 0);
    // The cup is one stage with all its rounds inside it, so there is no second stage to describe
    // and no action waiting at its end.
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}
