/*
 * Builds the Czech leagues, holding levels and cup in a small test world and compares what they
 * produce with fixed tables of expected values. Each test gets a fresh world from the fixture,
 * adds the competitions and clubs it needs, then asks for stage settings, stages or seeds and
 * checks them row by row. Competitions have to be in the world before the code that looks them up
 * runs, and clubs have to be in their divisions before the cup creates its first stage. The cup
 * tests rely on entry order: lower levels first, then the second league, then the first league.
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
#include "rules/cze_cups.h"
#include "rules/cze_leagues.h"
#include "rules/cze_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Googletest constructs a new fixture for each test and runs SetUp before the body, so no club,
// competition or nation pointer carries over from one test to the next.
class CzechRules : public NATION_RULES_WORLD
{
protected:
    // The listed ids are the same seven that appear as round names in the cup table of
    // CupRoundsAndDates, where each round's stage_name is dereferenced.
    void SetUp() override { czech = set_up_nation(cze_ids::nation, "CZE", {6, 7, 8, 9, 17, 18, 20}); }

    // The parent and each of its children held by the world.
    template <class T> T *make_level(uint16_t season = 2002)
    {
        T *parent = make<T>(season);
        // The season is set on each child as well as on the parent, before the child is handed to
        // the world. The default of 2002 fits the date checks below, which run from July 2002 to
        // June 2003.
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            child->set_season_year_value(season);
            hold(child);
        }
        return parent;
    }

    NATION *czech = nullptr;
};

// Gives -1 for a null team or a team without a division, so a wrong entry shows up as a failed
// comparison instead of a null dereference.
int32_t division_id(const TEAM *team)
{
    return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
}

} // namespace

// Goes through the rule table as a RULE_GROUP does: register, bind, read the settings, then let
// the group create its rule sets. Transfer windows and division counts are checked by calling the
// Czech code directly.
TEST_F(CzechRules, BindingGivesTheSettingsRuleSetsTransferRulesAndExactDivisions)
{
    // These divisions need to exist first because the expected values below are found with
    // comp(id), both as pointers for the league levels and as indexes into the division counts.
    hold_plain({cze_ids::first_league, cze_ids::second_league});
    for (const int32_t id : cze_ids::third_divisions)
        hold_plain({id});
    for (const int32_t id : cze_ids::fourth_divisions)
        hold_plain({id});
    // The table is registered before the group binds, since binding has to find the entry points
    // in it; every later check on the settings depends on that bind succeeding.
    DYNLIB::register_table(cze_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, czech, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    // The start day checked next counts from 1 January as day 0: January to May have 151 days in a
    // common year, and 29 more reach 30 June at 180.
    ASSERT_NE(settings, nullptr);
    // 30 June.
    EXPECT_EQ(settings->season_start_day, 180);
    ASSERT_EQ(settings->get_league_level_count(), 2);
    EXPECT_EQ(settings->get_league_comp(0), comp(cze_ids::first_league));
    EXPECT_EQ(settings->get_league_comp(1), comp(cze_ids::second_league));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(std::vector<int>(
                  {settings->weekday_kick_off, settings->saturday_kick_off, settings->sunday_kick_off}),
              (std::vector<int>{2000, 1500, -1}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const RESERVE_LEAGUE_INFO *info = reserves.get(i);
        // The two definitions differ only in their first value, 0 for the first and 3 for the
        // second; the other eight values are shared.
        EXPECT_EQ(reserve_row(*info), (std::vector<int>{i == 0 ? 0 : 3, 24, 13, 7, 1200, 20, 7, 10, 4})) << i;
    }

    // No fixture-rule set is declared, so the game never asks for one; asked all the same,
    // it allows four players from outside the European Union.
    group.create_fixture_rules();
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    // Filled by a direct call, because create_fixture_rules has just left the settings without a
    // fixture-rule set to read from.
    FIXTURE_RULES rules(0);
    cze_setup_fixture_rules(0, &rules);
    ASSERT_NE(rules.get_rule_list(), nullptr);
    ASSERT_EQ(rules.get_rule_list()->get_count(), 1);
    EXPECT_EQ(rules.get_rule_list()->get_rule(0)->kind, 5);
    EXPECT_EQ(rules.get_rule_list()->get_rule(0)->limit, 4);
    EXPECT_EQ(rules.get_rule_list()->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_most);

    // Bans at the 4th, 8th, 11th and 14th booking, a match each, and no second ban period.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 11);
    // Checked before reading element 0, so an empty list stops the test here.
    ASSERT_GT(discipline->get_ban_lengths().get_count(), 0);
    EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
    EXPECT_EQ(std::vector<int>({discipline->get_booking_kind(), discipline->get_first_dismissal_option(),
                                discipline->get_dismissal_option(), discipline->get_ban_period_kind(),
                                discipline->get_scope_kind(), discipline->get_second_pair_first(),
                                discipline->get_second_pair_second()}),
              (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));

    // The summer and January windows, then the close season from Sunday 24 June to Friday
    // 6 July of the season's second year.
    CZE_TRANSFER_RULES template_season;
    // The year given is the one the season starts in: setup for 2000 puts the first window in 2000
    // and the other two in 2001.
    template_season.setup_for_year(2000);
    ASSERT_EQ(template_season.get_window_count(), 3);
    const struct
    {
        uint8_t kind;
        QV_SHORT_DATE from, to;
    } windows[] = {{window_kinds::general, day(11, 6, 2000), day(31, 8, 2000)},
                   {window_kinds::general, day(1, 1, 2001), day(31, 1, 2001)},
                   {window_kinds::close_season, day(24, 6, 2001), day(6, 7, 2001)}};
    for (int32_t w = 0; w < 3; ++w) {
        const TRANSFER_WINDOW *window = template_season.get_window(w);
        ASSERT_NE(window, nullptr) << w;
        EXPECT_EQ(window->window_kind, windows[w].kind) << w;
        // Only the length of each window is compared, not its position in the year. The expected
        // differences between last and first day are 81 for 11 June to 31 August, 30 for January
        // and 12 for 24 June to 6 July. A window shifted as a whole would still pass.
        EXPECT_EQ(window->end_day - window->start_day, windows[w].to.get_days_since(windows[w].from)) << w;
    }
    ASSERT_NE(settings->get_transfer_rules(), nullptr);
    EXPECT_EQ(settings->get_transfer_rules()->get_loan_rule_count(), 1);

    DIVISION_MIN_COUNTS counts;
    // The counts are filled from the database first, and the Czech function then sets its limits
    // in the same object.
    counts.count_division_teams(*database);
    cze_get_minimum_division_teams(1, &counts);
    const std::pair<int32_t, int16_t> exact[] = {{131287, 16}, {131288, 16}, {136041, 18},
                                                 {136042, 16}, {136043, 17}, {136044, 16},
                                                 {136045, 16}, {136046, 16}, {136047, 16}};
    for (const auto &[id, clubs] : exact) {
        const auto &entry = counts.by_comp.get(comp(id)->get_index());
        // Minimum and maximum have to be the same number, which fixes the division's size: 136041
        // must have 18 clubs, neither 17 nor 19.
        EXPECT_EQ(std::make_pair(entry.minimum, entry.maximum), std::make_pair(clubs, clubs)) << id;
    }
}

// Five competitions at any depth; the two levels' holding divisions in their parents'
// order, never played.
TEST_F(CzechRules, FiveCompetitionsAndTheHoldingDivisions)
{
    RULE_GROUP group(rule_group_kinds::nation, czech, europe);
    cze_setup_comps(&group, 1);
    std::vector<std::vector<int32_t>> found;
    std::vector<std::pair<int32_t, int32_t>> children;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        // Columns are id, type code, league level, stage count and whether it is a parent. The cup
        // is outside the league ladder and has level -1; the two parents have no stages of their
        // own.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_league_level(),
                         made->get_stage_count(), made->is_parent()});
        if (auto *parent = dynamic_cast<PARENT_COMP *>(made))
            for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                // Takes ownership, so the child is destroyed at the end of this pass. The parent's
                // list still has the old pointer afterwards, so children may be used only inside
                // this loop, and the parent's later deletion must not delete them again.
                std::unique_ptr<CHILD_COMP> child(parent->get_children().get(c));
                children.emplace_back(child->get_unique_id(), parent->get_unique_id());
                int16_t count = -1;
                // A holding division has to stay without stages even when told to create them, and
                // has no settings for stage 0 either.
                child->create_first_stages(true);
                EXPECT_EQ(child->get_stage_list_count(), 0) << child->get_unique_id();
                EXPECT_EQ(child->get_stage_count(), 0) << child->get_unique_id();
                EXPECT_EQ(child->create_stage_settings(0, count), nullptr) << child->get_unique_id();
            }
    }
    EXPECT_EQ(found, (std::vector<std::vector<int32_t>>{{131287, 0, 0, 1, 0},
                                                        {131288, 1, 1, 1, 0},
                                                        {145433, 1, 2, 0, 1},
                                                        {145434, 1, 3, 0, 1},
                                                        {136040, 2, -1, 1, 0}}));
    EXPECT_EQ(children, (std::vector<std::pair<int32_t, int32_t>>{{136041, 145433},
                                                                  {136042, 145433},
                                                                  {136043, 145434},
                                                                  {136044, 145434},
                                                                  {136045, 145434},
                                                                  {136046, 145434},
                                                                  {136047, 145434}}));
    // The competitions made by cze_setup_comps are deleted by hand here, then the array is emptied
    // so the group, which is still alive, keeps no pointers to them.
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i)
        delete group.get_comps().get(i);
    group.get_comps().clear(false, true);
}

// Both leagues of sixteen: the first sends two down, the second two up and two into the
// switched-off third level; the seasons from July with their winter breaks.
TEST_F(CzechRules, LeaguesPlacesDatesAndMeritMoney)
{
    CZE_FIRST *first = make<CZE_FIRST>();
    CZE_SECOND *second = make<CZE_SECOND>();
    // The second league's relegation fate below names 145433, the parent made here.
    make_level<CZE_THIRD>();
    const struct
    {
        ACTUAL_COMP *league;
        uint8_t flags, promotion;
        std::vector<std::pair<uint8_t, int32_t>> fates;
        int32_t tv_dates;
        QV_SHORT_DATE last_round, break_from, break_to;
    } cases[] = {
        {first,
         1,
         0,
         {{fate_action_types::relegation, 131288}},
         2,
         day(1, 6, 2003),
         day(18, 11, 2002),
         day(15, 2, 2003)},
        {second,
         3,
         2,
         {{fate_action_types::promotion, 131287}, {fate_action_types::relegation, 145433}},
         0,
         day(8, 6, 2003),
         day(11, 11, 2002),
         day(1, 2, 2003)},
    };
    for (const auto &c : cases) {
        const std::string name = std::to_string(c.league->get_unique_id());
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*c.league, 0, count);
        ASSERT_NE(settings, nullptr) << name;
        // Sixteen clubs meeting twice play 2 x 15 = 30 rounds, which is why thirty match dates are
        // expected further down.
        EXPECT_EQ(count, 16) << name;
        EXPECT_EQ(
            std::vector<int>({settings->flags, settings->promotion_places, settings->upper_playoff_places,
                              settings->lower_playoff_places, settings->relegation_places,
                              settings->substitution_rule, settings->meetings, settings->win_points,
                              settings->fixture_kind, settings->tv_final_dates_left_out}),
            (std::vector<int>{c.flags, c.promotion, 0, 0, 2, 4, 2, 3, 2, 0}))
            << name;
        ASSERT_EQ(settings->get_tie_rules().get_count(), 3) << name;
        EXPECT_EQ(
            std::vector<int>({settings->get_tie_rules().get(0), settings->get_tie_rules().get(1),
                              settings->get_tie_rules().get(2)}),
            (std::vector<int>{tie_rules::goal_difference, tie_rules::goals_scored, tie_rules::head_to_head}))
            << name;
        EXPECT_EQ(fates_of(*settings), c.fates) << name;
        EXPECT_EQ(settings->get_tv_dates().get_count(), c.tv_dates) << name;
        // Thirty rounds on Sundays and Wednesdays from Sunday 28 July 2002, none in the break.
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        ASSERT_EQ(dates.get_count(), 30) << name;
        // The first and last dates are read by position, so the array has to be in date order
        // before elements 0 and 29 mean anything.
        dates.sort_by_date();
        EXPECT_EQ(QV_SHORT_DATE(dates.get(0)->date).get_value(), day(28, 7, 2002).get_value()) << name;
        // An upper limit only: the last round may fall earlier than this day.
        EXPECT_LE(QV_SHORT_DATE(dates.get(29)->date).get_value(), c.last_round.get_value()) << name;
        for (int32_t i = 0; i < dates.get_count(); ++i) {
            const uint32_t value = QV_SHORT_DATE(dates.get(i)->date).get_value();
            // The two limits themselves are allowed. For the first league that is up to 18
            // November or from 15 February; with Sunday and Wednesday rounds, the nearest possible
            // days are Sunday 17 November and Sunday 16 February.
            EXPECT_TRUE(value <= c.break_from.get_value() || value >= c.break_to.get_value())
                << name << " " << i;
            const int32_t weekday = dates.get(i)->date.get_day_of_week();
            // Weekdays count from Sunday as 1, so 4 is Wednesday.
            EXPECT_TRUE(weekday == 1 || weekday == 4) << name << " " << i;
        }
        // Stage 0 is the whole league; asking for a second stage has to give null.
        EXPECT_EQ(c.league->create_stage_settings(1, count), nullptr) << name;
    }

    // The first league's television picks: a Sunday match on Saturday at 14:30, another on
    // Monday at 16:00.
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*first, 0, count);
    for (int32_t i = 0; i < 2; ++i) {
        const LEAGUE_TV_DATE *tv = settings->get_tv_dates().get(i);
        // With Sunday as 1, target 7 is the Saturday and 2 the Monday. Each pick moves one match.
        EXPECT_EQ(std::vector<int>({tv->round_weekday, tv->matches, tv->kick_off, tv->target_weekday}),
                  (std::vector<int>{1, 1, i == 0 ? 1430 : 1600, i == 0 ? 7 : 2}))
            << i;
    }

    // Places count from 0, so 15 is the last of sixteen clubs and 16 lies past the end and pays
    // nothing. Places 7 to 14 are not covered for either league.
    const std::pair<uint8_t, int32_t> merit[] = {{0, 300000}, {1, 260000}, {2, 240000},
                                                 {3, 180000}, {4, 120000}, {5, 85000},
                                                 {6, 83000},  {15, 65000}, {16, 0}};
    for (const auto &[place, money] : merit) {
        EXPECT_EQ(first->get_merit_money(place, 16), money) << int(place);
        EXPECT_EQ(second->get_merit_money(place, 16), place < 16 ? 20000 : 0) << int(place);
    }
}

// The 112: the best 80 of the two lower levels, then the second league, then the first
// league in bracket order by last season's finish; only the first league is seeded.
TEST_F(CzechRules, CupListsTheLevelsAndSeedsTheFirstLeague)
{
    CZE_FIRST *first = make<CZE_FIRST>();
    CZE_SECOND *second = make<CZE_SECOND>();
    CZE_THIRD *third = make_level<CZE_THIRD>();
    CZE_FOURTH *fourth = make_level<CZE_FOURTH>();
    // Fifty in the third level, forty in the fourth: the best thirty of the fourth make up
    // the eighty.
    add_clubs(third->get_children().get(0), 25, 900);
    add_clubs(third->get_children().get(1), 25, 800);
    // Fills four of the five fourth-level divisions and leaves the last one empty. Their values,
    // 300 to 450, are all below the 800 and 900 given to the third level.
    for (int32_t c = 0; c < 4; ++c)
        add_clubs(fourth->get_children().get(c), 10, static_cast<int16_t>(300 + 50 * c));
    add_clubs(second, 16, 2000);
    // Last season: fourteen stayed (places 1 to 14), two came up (second-league places 1
    // and 2), and one has no last division.
    std::vector<TEAM *> top;
    // Positions in top matter later: these thirteen clubs take indexes 0 to 12, the two promoted
    // clubs 13 and 14, and the unplaced one 15, which makes sixteen.
    for (uint8_t place = 1; place <= 13; ++place)
        top.push_back(add_club(first, 5000, first, place));
    top.push_back(add_club(first, 5000, second, 1));
    top.push_back(add_club(first, 5000, second, 2));
    TEAM *unplaced = add_club(first, 5000, nullptr, 0);
    top.push_back(unplaced);

    CZE_CUP *cup = make<CZE_CUP>();
    cup->create_first_stages(true);
    EXPECT_EQ(cup->get_stage_count(), 1);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // 80 from the lower levels, 16 from the second league and 16 from the first, at entries 0 to
    // 79, 80 to 95 and 96 to 111.
    ASSERT_EQ(stage->get_entry_count(), 112);
    for (int32_t i = 0; i < 96; ++i) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        const auto *holding = dynamic_cast<const CHILD_COMP *>(entry->team->get_division());
        if (i < 80) {
            ASSERT_NE(holding, nullptr) << i;
            // Lower-level clubs belong to a holding division, so their level is read from its
            // parent. The cast gives both branches of the conditional a common pointer type.
            EXPECT_EQ(holding->get_parent_comp(), i < 50 ? static_cast<PARENT_COMP *>(third) : fourth) << i;
        } else {
            EXPECT_EQ(division_id(entry->team), cze_ids::second_league) << i;
        }
        EXPECT_EQ(entry->order_key, -1) << i;
        // Clubs with no last season recorded keep the first byte 0.
        EXPECT_EQ(entry->level, 0) << i;
    }
    // Pots 0 to 15 in bracket order: places 1, 16, 5, 12, 8, 9, 13, 4, 3, 14, 7, 10, 6, 11,
    // 15, 2; the newcomers take 15 and 16, and the club with no last division pot 255, so it
    // stands first of the sixteen.
    EXPECT_EQ(stage->get_entry(96)->team, unplaced);
    EXPECT_EQ(stage->get_entry(96)->level, 0);
    // Pot 255 in the seed bytes appears as order key -1 in the entry, the same value the unseeded
    // clubs have.
    EXPECT_EQ(stage->get_entry(96)->order_key, -1);
    const int32_t bracket[] = {1, 16, 5, 12, 8, 9, 13, 4, 3, 14, 7, 10, 6, 11, 15, 2};
    int32_t pot = 0;
    for (const int32_t place : bracket) {
        // No club in this set-up holds bracket place 14, so fifteen places remain for entries 97
        // to 111.
        if (place == 14)
            continue;
        // Places up to 13 sit at index place - 1. Because 14 is missing, the promoted clubs are
        // one index lower: place 15 is top[13] and place 16 is top[14].
        TEAM *expected =
            place <= 13 ? top[static_cast<size_t>(place - 1)] : top[static_cast<size_t>(place - 2)];
        // Here pot counts the clubs found so far, not bracket positions. The two part after the
        // gap: place 7 is at bracket position 10 but is expected at entry 97 + 9 = 106.
        const CUP_TEAM_ENTRY *entry = stage->get_entry(97 + pot);
        EXPECT_EQ(entry->team, expected) << place;
        EXPECT_EQ(entry->level, 1) << place;
        ++pot;
    }
    EXPECT_EQ(pot, 15);

    // A second-league club with a last season gets the first byte 2.
    ARRAY<TEAM *, int16_t> list;
    list.add(add_club(second, 100, second, 3));
    std::vector<uint8_t> seeds;
    set_cze_cup_seeds(list, seeds);
    // Each club has two bytes, the first one stored as the entry's level and the second its pot.
    // Both promoted clubs above get a first byte of 1 though they finished in the second league;
    // this club, third there, gets 2 and no pot.
    EXPECT_EQ(seeds, (std::vector<uint8_t>{2, 255}));
}

// Lower levels short of clubs give fewer entrants: every entrant has its pair, and a list
// longer than the cup's seeds only its first 112.
TEST_F(CzechRules, CupSeedsOnlyTheEntrantsThereAre)
{
    CZE_FIRST *first = make<CZE_FIRST>();
    CZE_SECOND *second = make<CZE_SECOND>();
    CZE_THIRD *third = make_level<CZE_THIRD>();
    make_level<CZE_FOURTH>();
    add_clubs(third->get_children().get(0), 10, 900);
    add_clubs(second, 16, 2000);
    for (uint8_t place = 1; place <= 16; ++place)
        add_club(first, 5000, first, place);
    CZE_CUP *cup = make<CZE_CUP>();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    // 10 third-level clubs, none from the empty fourth level, 16 from the second league and 16
    // from the first make 42.
    ASSERT_EQ(stage->get_entry_count(), 42);
    // The first 10 + 16 = 26 entries are unseeded. With all sixteen last-season places present,
    // the first league then has order keys 0 to 15 without a gap.
    for (int32_t i = 0; i < 42; ++i)
        EXPECT_EQ(stage->get_entry(i)->order_key, i < 26 ? -1 : i - 26) << i;

    ARRAY<TEAM *, int16_t> many;
    // All these clubs share place 1, so a seeded one gets pot 0 however often the place is
    // repeated.
    for (int32_t i = 0; i < 113; ++i)
        many.add(add_club(first, 5000, first, 1));
    std::vector<uint8_t> seeds;
    set_cze_cup_seeds(many, seeds);
    // Two bytes for each of the 113 clubs, including the one beyond the limit. Bytes 222 and 223
    // belong to the 112th club, which is seeded 1 and 0; bytes 224 and 225 belong to the 113th,
    // which keeps 0 and 255.
    ASSERT_EQ(seeds.size(), 226u);
    EXPECT_EQ(seeds[222], 1);
    EXPECT_EQ(seeds[223], 0);
    EXPECT_EQ(seeds[224], 0);
    EXPECT_EQ(seeds[225], 255);
}

// Reads the cup's settings without creating its stage, so no clubs or leagues are needed.
TEST_F(CzechRules, CupRoundsAndDates)
{
    CZE_CUP *cup = make<CZE_CUP>();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 112);
    // The team counts chain from round to round: 96 teams leave 48 winners, 16 new entrants bring
    // that to 64, and halving then gives 32, 16, 8, 4 and 2. The entrants, 96 + 16, add up to the
    // 112 clubs checked above. A change to one round's teams or entrants has to carry through the
    // rows after it.
    const struct
    {
        int32_t name;
        int16_t teams, ties, entering;
        uint16_t flags, rules;
        uint8_t fixture_kind, venue;
        int32_t winner, loser;
        QV_SHORT_DATE draw;
    } rounds[] = {
        {6, 96, 48, 96, 145, 2, 3, 1, 550, 0, day(8, 7, 2002)},
        {7, 64, 32, 16, 149, 2, 3, 1, 750, 0, day(8, 7, 2002)},
        {8, 32, 16, 0, 133, 2, 3, 1, 950, 0, day(8, 7, 2002)},
        {9, 16, 8, 0, 133, 2, 3, 1, 1500, 0, day(8, 7, 2002)},
        {17, 8, 4, 0, 0, 35, 5, 1, 1900, 0, day(1, 11, 2002)},
        {18, 4, 2, 0, 0, 35, 5, 1, 5750, 0, day(11, 4, 2003)},
        {20, 2, 1, 0, 0, 35, 5, 2, 23500, 5750, day(2, 5, 2003)},
    };
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    for (int32_t r = 0; r < 7; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        const auto &row = rounds[r];
        EXPECT_EQ(round->stage_name->get_unique_id(), row.name) << r;
        // The literal 1, 0, 0 in the expected row stand for one leg, no replays and substitution
        // rule 0, the same in every round, the final included.
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants,
                                    round->draw_flags, round->first_match_rules, round->fixture_kind,
                                    round->venue_code, round->legs, round->replays, round->substitution_rule,
                                    round->winner_prize, round->loser_prize}),
                  (std::vector<int>{row.teams, row.ties, row.entering, row.flags, row.rules, row.fixture_kind,
                                    row.venue, 1, 0, 0, row.winner, row.loser}))
            << r;
        // The day and the time of the draw are compared separately: the table gives only the day,
        // and the time code is 1200 for each round.
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), row.draw.get_value()) << r;
        EXPECT_EQ(round->draw_date.get_time_code(), 1200) << r;
    }
    // All seven rounds belong to stage 0, so there are no settings for another stage.
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}
