#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage.h"
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/kor_cups.h"
#include "rules/kor_leagues.h"
#include "rules/kor_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

class SouthKoreaRules : public NATION_RULES_WORLD
{
protected:
    void SetUp() override
    {
        korea = set_up_nation(kor_ids::nation, "KOR", {6, 7, 8, 9, 17, 18, 20});
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
    }

    void TearDown() override
    {
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    NATION *korea = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
};

int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

} // namespace

// The registry finds South Korea's functions: a calendar season from 15 December, the one
// league, two reserve leagues, three registration sets of which set 1 registers its
// squads, the two discipline sets as they are made, the window and the division sizes.
TEST_F(SouthKoreaRules, BindingGivesTheSettingsRuleSetsAndDivisionSizes)
{
    hold_plain({kor_ids::league, kor_ids::first_pool, kor_ids::second_pool});
    DYNLIB::register_table(kor_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, korea, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, day(15, 12, 2001).get_day_of_year());
    ASSERT_EQ(settings->get_league_level_count(), 1);
    EXPECT_EQ(settings->get_league_comp(0), comp(kor_ids::league));
    EXPECT_EQ(std::vector<int>({settings->first_depth, settings->default_depth, settings->depth,
                                settings->weekday_kick_off, settings->saturday_kick_off}),
              (std::vector<int>{1, 0, 0, 1900, 1500}));
    EXPECT_EQ(settings->get_reserve_leagues().flags, 33);
    const auto &reserves = settings->get_reserve_leagues().definitions;
    ASSERT_EQ(reserves.get_count(), 2);
    EXPECT_EQ(reserve_row(*reserves.get(0)), (std::vector<int>{0, 22, 12, 3, 1900, 11, 2, 4, 10}));
    EXPECT_EQ(reserve_row(*reserves.get(1)), (std::vector<int>{3, 22, 12, 3, 1200, 11, 2, 4, 10}));
    EXPECT_EQ(std::vector<int>({reserves.get(1)->first_level, reserves.get(1)->last_level}),
              (std::vector<int>{-1, -1}));

    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    for (int32_t s = 0; s < 3; ++s) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(s);
        ASSERT_NE(rules, nullptr) << s;
        EXPECT_EQ(rules->uses_squad_numbers(), s == 1) << s;
        ASSERT_NE(rules->get_rule_list(), nullptr) << s;
        ASSERT_EQ(rules->get_rule_list()->get_count(), 1) << s;
        const SQUAD_SELECTION_RULE *limit = rules->get_rule_list()->get_rule(0);
        EXPECT_EQ(
            std::vector<int>({limit->kind, limit->limit, limit->direction}),
            (std::vector<int>{squad_rule_kinds::foreign_in_match_squad, 3, SQUAD_SELECTION_RULE::at_most}))
            << s;
    }

    // Both discipline sets ban at every fifth booking, each ban one match: the length is there
    // for the first ban to take.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    DISCIPLINE_RULES made;
    for (int32_t s = 0; s < 2; ++s) {
        const DISCIPLINE_RULES *rules = settings->get_discipline_rules(s);
        ASSERT_NE(rules, nullptr) << s;
        EXPECT_EQ(std::vector<int>({rules->get_booking_kind(), rules->get_scheme(),
                                    rules->get_second_pair_first(), rules->get_second_pair_second()}),
                  std::vector<int>({made.get_booking_kind(), made.get_scheme(), made.get_second_pair_first(),
                                    made.get_second_pair_second()}))
            << s;
        ASSERT_EQ(rules->get_ban_lengths().get_count(), 1) << s;
        EXPECT_EQ(rules->get_ban_lengths().get(0), 1) << s;
    }

    KOR_TRANSFER_RULES template_season;
    template_season.setup_for_year(2000);
    EXPECT_EQ(template_season.get_window_count(), 2);
    EXPECT_EQ(template_season.get_transfer_limit_count(), 1);

    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    kor_get_minimum_division_teams(0, &counts);
    const struct
    {
        int32_t id;
        int minimum, maximum;
    } sizes[] = {{kor_ids::league, 12, 12}, {kor_ids::first_pool, 58, -1}, {kor_ids::second_pool, 10, -1}};
    for (const auto &size : sizes) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(size.id)->get_index());
        EXPECT_EQ(std::vector<int>({entry.minimum, entry.maximum}),
                  (std::vector<int>{size.minimum, size.maximum}))
            << size.id;
    }
}

// Four competitions in order, every one under fixture set 1; the league and the all-star
// game only from 2003, the cups every season.
TEST_F(SouthKoreaRules, FourCompetitionsTheLeagueAndAllStarsFrom2003)
{
    RULE_GROUP group(rule_group_kinds::nation, korea, europe);
    kor_setup_comps(&group, 0);
    std::vector<std::vector<int32_t>> found;
    for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
        ACTUAL_COMP *made = group.get_comps().get(i);
        std::vector<int32_t> row = {made->get_unique_id(), made->get_type_code(), made->get_league_level()};
        for (const uint16_t year : {2002, 2003}) {
            made->set_season_year_value(year);
            row.push_back(made->is_held_this_season());
        }
        found.push_back(row);
        delete made;
    }
    group.get_comps().clear(false, true);
    EXPECT_EQ(
        found,
        (std::vector<std::vector<int32_t>>{
            {136407, 0, 0, 0, 1}, {136408, 2, -1, 1, 1}, {136410, 5, -1, 1, 1}, {136411, 4, -1, 0, 1}}));
}

// Twelve clubs meeting four times from late March to mid-November, whatever the count
// asked for, with no places settled and nobody moving.
TEST_F(SouthKoreaRules, LeagueOfTwelveMeetingFourTimes)
{
    KOR_LEAGUE *league = make<KOR_LEAGUE>(2003);
    for (const int16_t asked : {-1, 14}) {
        int16_t count = asked;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league, 0, count);
        ASSERT_NE(settings, nullptr) << asked;
        EXPECT_EQ(count, asked == -1 ? 12 : 14);
        EXPECT_EQ(std::vector<int>({settings->team_count, settings->meetings, settings->flags,
                                    settings->promotion_places, settings->relegation_places,
                                    settings->get_tie_rules().get_count()}),
                  (std::vector<int>{12, 4, 1, 0, 0, 2}))
            << asked;
        EXPECT_TRUE(fates_of(*settings).empty());
        LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
        dates.sort_by_date();
        ASSERT_EQ(dates.get_count(), 44) << asked;
        EXPECT_GE(QV_SHORT_DATE(dates.get(0)->date).get_value(), value(22, 3, 2003));
        EXPECT_LE(QV_SHORT_DATE(dates.get(43)->date).get_value(), value(22, 11, 2003));
    }
    int16_t count = -1;
    EXPECT_EQ(league->create_stage_settings(1, count), nullptr);
}

// The FA Cup's eighty in entry order: the first pool's clubs but its two best-known, the
// second's but its two least-known, then those four and the league's twelve, who with full
// pools wait for the third round. With short pools the first round's sixty-four reach into
// the late entrants.
TEST_F(SouthKoreaRules, FaCupEntrantsFromTheTwoPoolsAndTheLeague)
{
    KOR_LEAGUE *league = make<KOR_LEAGUE>(2003);
    hold_plain({kor_ids::first_pool, kor_ids::second_pool});
    const std::vector<TEAM *> professionals = add_clubs(league, 12, 5000);
    for (const auto &[first_count, second_count] : {std::pair<int, int>{58, 10}, {40, 6}}) {
        const std::string where = std::to_string(first_count) + "+" + std::to_string(second_count);
        std::vector<TEAM *> first = add_clubs(comp(kor_ids::first_pool), first_count, 1000);
        std::vector<TEAM *> second = add_clubs(comp(kor_ids::second_pool), second_count, 200);
        KOR_FA_CUP cup;
        cup.set_season_year_value(2003);
        ARRAY<TEAM *, int16_t> listed;
        list_kor_fa_cup_entrants(cup, listed);
        std::vector<TEAM *> entrants;
        for (int32_t i = 0; i < listed.get_count(); ++i)
            entrants.push_back(listed.get(i));
        ASSERT_EQ(entrants.size(), static_cast<size_t>(first_count + second_count + 12)) << where;
        // The pools' clubs by reputation: the first's highest first, the second's lowest.
        const auto n1 = static_cast<size_t>(first_count - 2);
        const auto n2 = static_cast<size_t>(second_count - 2);
        EXPECT_EQ(entrants[0], first[static_cast<size_t>(first_count - 3)]) << where;
        EXPECT_EQ(entrants[n1 - 1], first[0]) << where;
        EXPECT_EQ(entrants[n1], second[2]) << where;
        EXPECT_EQ(entrants[n1 + n2 - 1], second.back()) << where;
        EXPECT_EQ(std::vector<TEAM *>(entrants.begin() + static_cast<std::ptrdiff_t>(n1 + n2),
                                      entrants.begin() + static_cast<std::ptrdiff_t>(n1 + n2 + 4)),
                  (std::vector<TEAM *>{first.back(), first[static_cast<size_t>(first_count - 2)], second[0],
                                       second[1]}))
            << where;
        EXPECT_EQ(std::set<TEAM *>(entrants.end() - 12, entrants.end()),
                  std::set<TEAM *>(professionals.begin(), professionals.end()))
            << where;
        for (TEAM *team : first)
            team->set_division(nullptr);
        for (TEAM *team : second)
            team->set_division(nullptr);
    }
}

// Every round to the quarter-finals drawn on 30 June, before the first is played, each
// paired once its clubs are known; the semi-finals drawn the evening after the
// quarter-finals, the final at noon the day after the semi-finals, at the national ground.
TEST_F(SouthKoreaRules, FaCupRoundsOnTheirTemplatesDays)
{
    KOR_FA_CUP *cup = make<KOR_FA_CUP>(2003);
    cup->add_round_dates();
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 80);
    ASSERT_EQ(settings->get_rounds().get_count(), 7);
    const struct
    {
        int32_t name, teams, entering, prize, venue;
    } rows[] = {{6, 64, 64, 0, 1},   {7, 32, 0, 0, 1},     {8, 32, 16, 0, 1},   {9, 16, 0, 750, 1},
                {17, 8, 0, 7000, 1}, {18, 4, 0, 20000, 2}, {20, 2, 0, 70000, 2}};
    for (int32_t r = 0; r < 7; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(
            std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->new_entrants,
                              round->winner_prize, round->loser_prize, round->venue_code,
                              round->first_match_rules, round->fixture_kind, round->substitution_rule}),
            (std::vector<int>{rows[r].name, rows[r].teams, rows[r].entering, rows[r].prize, 0, rows[r].venue,
                              35, 4, 3}))
            << r;
        if (r <= 4) {
            EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(),
                      QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value())
                << r;
            EXPECT_LT(round->draw_date.get_value(), settings->get_round(0)->match_date.get_value()) << r;
        }
    }
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_month(), 5);
    EXPECT_GT(settings->get_round(6)->match_date.get_value(), settings->get_round(5)->match_date.get_value());
}

// The cup winner against the champion, or the league's runner-up for a double winner; the
// match comes before the day it is given to be drawn on, so it is drawn the day before.
TEST_F(SouthKoreaRules, SuperCupPairAndItsDraw)
{
    KOR_LEAGUE *league = make<KOR_LEAGUE>(2004);
    hold_plain({kor_ids::fa_cup});
    const std::vector<TEAM *> clubs = add_clubs(league, 3, 1000);
    TEAM *a = clubs[0], *b = clubs[1], *c = clubs[2];
    check_super_cup_entries<KOR_SUPER_CUP>(
        kor_ids::fa_cup, kor_ids::league, 2004,
        {
            {{a, b}, {c, b}, {a, c}},
            {{a, b}, {a, c}, {a, c}},
            // The league not held the season before: no champion, no super cup.
            {{a, b}, {nullptr, nullptr}, {}},
        });

    KOR_SUPER_CUP cup;
    cup.set_season_year_value(2004);
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(),
              QV_SHORT_DATE(round->match_date).add_days(-1).get_value());
    EXPECT_EQ(round->draw_date.get_time_code(), 1200);
    EXPECT_EQ(std::vector<int>({round->match_date.get_time_code(), round->first_match_rules,
                                round->fixture_kind, round->substitution_rule, round->venue_code,
                                round->winner_prize, round->loser_prize}),
              (std::vector<int>{1500, 35, 5, 14, 2, 14000, 0}));
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_month(), 2);
}

// The all-star game of the two sides the United States' game fields too, drawn and played
// in mid-August; without the sides it is not played that season.
TEST_F(SouthKoreaRules, AllStarGameNeedsItsTwoSides)
{
    KOR_ALL_STARS games;
    games.set_season_year_value(2003);
    clear_captured_reports();
    games.create_first_stages(true);
    EXPECT_EQ(games.get_stage_list_count(), 0);
    EXPECT_EQ(count_captured_reports("no two clubs to play it this season"), 1);
    EXPECT_TRUE(games.is_complete_flag());

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(games, 0, count);
    ASSERT_NE(settings, nullptr);
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(round->stage_name, nullptr);
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_value(), QV_SHORT_DATE(round->match_date).get_value());
    EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_month(), 7);
    EXPECT_EQ(std::vector<int>({round->team_count, round->new_entrants, round->first_match_rules,
                                round->fixture_kind, round->venue_code}),
              (std::vector<int>{2, 2, 35, 5, 2}));
}
