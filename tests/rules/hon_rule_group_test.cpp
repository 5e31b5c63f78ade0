/*
 * Checks the Hong Kong rules in a world where the nation is bound to its registered entry points,
 * because the weekdays barred to matches come from the bound group. The first test reads the
 * settings and rule sets that binding and the set-up calls produce. The others take the league and
 * the cups in turn: a competition is tied to the group, its round dates and first stages are
 * created, and entrants and match days are compared with fixed ones for the season. Where later
 * stages depend on results, the tests write tables or winners' records themselves and report the
 * stage finished.
 */
#include "../foundation/file_fixture.h"
#include "calendar_dates.h"
#include "competitions/comp_manager.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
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
#include "database/clubs/division_min_counts.h"
#include "nation_rules_world.h"
#include "report_capture.h"
#include "rules/hon_comps.h"
#include "rules/hon_rule_group.h"
#include "rules/kor_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t hong_kong_id = 5624;

// A calendar day as a plain number, so that expected days can stand in the tables of cases below.
int64_t value(int32_t d, int32_t m, uint16_t y)
{
    return day(d, m, y).get_value();
}

// Days of the week count from Sunday as 1, which makes Monday 2 and Wednesday 4.
bool is_monday_or_wednesday(const QV_SHORT_DATE &date)
{
    return date.get_day_of_week() == 2 || date.get_day_of_week() == 4;
}

// Hong Kong bound to its rules, so that the barred weekdays hold, with its league of eight,
// the stage names its cups play, and a competition manager for the cups' stages and
// round-date templates.
class HongKongRules : public NATION_RULES_WORLD
{
protected:
    // The order matters. The entry-point table is registered and the league is in the database
    // before the group binds, as the settings filled in by binding refer to that league. The plain
    // second level is held because the binding test looks up its index for the division limits.
    void SetUp() override
    {
        hong_kong = set_up_nation(hong_kong_id, "HKG", {6, 18, 20, 73});
        set_today(day(15, 8, 2002));
        groups.emplace();
        groups->set_comp_manager(new COMP_MANAGER);
        DYNLIB::register_table(hkg_rule_table);
        group.emplace(rule_group_kinds::nation, hong_kong, europe);
        hold_plain({hon_ids::second_level});
        league = make<HON_FIRST>(2002);
        clubs = add_clubs(league, 8);
        ASSERT_TRUE(group->bind_entry_points());
    }

    // The group and the manager go first, while the nation, continent and competitions they refer
    // to still exist. The base class then clears its world, and has to be called by name because
    // this function overrides it.
    void TearDown() override
    {
        group.reset();
        groups.reset();
        NATION_RULES_WORLD::TearDown();
    }

    // A competition of the group, for its season and the group's barred days.
    template <class T> T *make_bound(uint16_t season = 2002)
    {
        // Without the group a competition knows nothing of the barred weekdays, and its match days
        // could fall on them.
        T *made = make<T>(season);
        made->set_rule_group(&*group);
        return made;
    }

    NATION *hong_kong = nullptr;
    std::optional<RULE_GROUP_MANAGER> groups;
    std::optional<RULE_GROUP> group;
    HON_FIRST *league = nullptr;
    // The league's eight in the order they were added; tests pick clubs out by index and expect
    // them back by pointer.
    std::vector<TEAM *> clubs;
};

// Writes a finished table in which the clubs end in the given order: four clubs get 12, 9, 6 and 3
// points. Three matches played fits a group of four that meets once. A failed ASSERT leaves just
// this helper, and the calling test goes on.
void finish_group(LEAGUE_STAGE &table, const std::vector<TEAM *> &order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        LEAGUE_TEAM *row = table.find_table_row(order[i]);
        ASSERT_NE(row, nullptr) << i;
        row->overall.played = 3;
        row->overall.results = 3;
        row->overall.won = static_cast<int16_t>(order.size() - i);
        row->overall.points = static_cast<int16_t>(3 * (order.size() - i));
    }
    // The points were written directly into the rows, so the table is sorted by hand and flagged
    // as changed before its state is asked for. State 2 is the finished one, without which the cup
    // wouldn't move on.
    table.sort_table(table_kinds::overall, false);
    table.set_table_changed(1);
    ASSERT_EQ(table.get_state(false), 2);
}

// Copies the list in order into a vector, so that a failed comparison prints both sides.
std::vector<TEAM *> listed(const ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

} // namespace

TEST_F(HongKongRules, BindingGivesTheSettingsRuleSetsAndTransferRules)
{
    RULE_GROUP_SETTINGS *settings = group->get_settings();
    ASSERT_NE(settings, nullptr);
    // Just the day of the year is kept, so 2001 serves as well as 2002: neither is a leap year and
    // 15 August has the same number in both.
    EXPECT_EQ(settings->season_start_day, day(15, 8, 2001).get_day_of_year());
    EXPECT_EQ(settings->get_league_comp(0), comp(hon_ids::league));
    EXPECT_EQ(std::vector<int>({settings->default_depth, settings->depth}), (std::vector<int>{0, 0}));
    // Every Monday and Wednesday barred, the other days open.
    for (int32_t d = 1; d <= 7; ++d) {
        // 1 September 2002 is a Sunday, so these seven days cover a full week and the barred ones
        // are the 2nd and the 4th.
        const QV_SHORT_DATE date = day(d, 9, 2002);
        EXPECT_EQ(settings->is_fixture_date_allowed(date), !is_monday_or_wednesday(date)) << d;
    }
    ASSERT_EQ(settings->get_reserve_leagues().definitions.get_count(), 1);
    EXPECT_EQ(reserve_row(*settings->get_reserve_leagues().definitions.get(0)),
              (std::vector<int>{0, 21, 8, 3, 1930, 30, 9, 26, 2}));

    // South Korea's squad rules under Hong Kong's name: three foreign players at most, set
    // 1 registering.
    const DYNLIB::ENTRY_POINT *entries = hkg_rule_table.entry_points;
    std::set<std::string> names;
    for (int32_t i = 0; i < hkg_rule_table.count; ++i) {
        names.insert(entries[i].name);
        // The names are compared as strings, by their text and not by the address of the
        // characters.
        if (std::string(entries[i].name) == "hkg_setup_fixture_rules") {
            EXPECT_EQ(entries[i].address, reinterpret_cast<DYNLIB::FUNCTION>(&kor_setup_fixture_rules));
        }
    }
    // A set drops repeats, so six means six different entry names.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_TRUE(names.count("hkg_get_minimum_division_teams"));
    group->create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const FIXTURE_RULES *rules = settings->get_fixture_rules(i);
        ASSERT_NE(rules->get_rule_list(), nullptr);
        EXPECT_EQ(rules->get_rule_list()->get_count(), 1) << i;
        // Just the middle set, index 1, asks for squad numbers; the other two restrict nothing by
        // number.
        EXPECT_EQ(rules->uses_squad_numbers(), i == 1) << i;
    }
    // A one-match ban at every fifth booking in both sets.
    group->create_discipline_rules();
    for (int32_t i = 0; i < 2; ++i) {
        const DISCIPLINE_RULES *rules = settings->get_discipline_rules(i);
        std::vector<int> row = {rules->get_booking_kind(),           rules->get_scheme(),
                                rules->get_first_dismissal_option(), rules->get_dismissal_option(),
                                rules->get_ban_period_kind(),        rules->get_scope_kind()};
        // The ban lengths are added after the six fixed values, so the last 1 in the expected row
        // is the one-match ban. A second length would make the row longer and fail the comparison.
        for (int32_t b = 0; b < rules->get_ban_lengths().get_count(); ++b)
            row.push_back(rules->get_ban_lengths().get(b));
        EXPECT_EQ(row, (std::vector<int>{0, 3, 1, 0, 0, 3, 1})) << i;
    }

    HON_TRANSFER_RULES transfers;
    transfers.setup_for_year(2000);
    ASSERT_EQ(transfers.get_window_count(), 1);
    const TRANSFER_WINDOW *close = transfers.get_window(0);
    // The expected days go through the same conversion as the window itself, so the check rests on
    // the dates, 1 June to 27 July, and not on how days are numbered.
    EXPECT_EQ(std::vector<int>({close->window_kind, close->start_day, close->end_day}),
              (std::vector<int>{window_kinds::close_season, transfers.date_to_day(1, 1, 6, 2000),
                                transfers.date_to_day(1, 27, 7, 2000)}));
    EXPECT_EQ(transfers.get_transfer_limit_count(), 1);

    DIVISION_MIN_COUNTS counts;
    // The teams are counted first, then the nation's rules put their limits into the same object.
    counts.count_division_teams(*database);
    hon_get_minimum_division_teams(0, &counts);
    // Entries are found by the competition's index in its table, so each id asked for must belong
    // to a record in the database.
    const auto limits = [&](int32_t id) {
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(id)->get_index());
        return std::vector<int>{entry.minimum, entry.maximum};
    };
    EXPECT_EQ(limits(hon_ids::league), (std::vector<int>{8, 8}));
    EXPECT_EQ(limits(hon_ids::second_level), (std::vector<int>{5, -1}));

    RULE_GROUP other(rule_group_kinds::nation, hong_kong, europe);
    // Called directly on a second group that is never bound, so the competitions it creates stay
    // apart from those of the fixture.
    hon_setup_comps(&other, 3);
    std::vector<std::vector<int>> found;
    for (int32_t i = 0; i < other.get_comps().get_count(); ++i) {
        // Takes over the competition, which is deleted at the end of each pass. The list is
        // emptied after the loop, as its pointers are dead by then.
        std::unique_ptr<ACTUAL_COMP> made(other.get_comps().get(i));
        made->set_season_year_value(2002);
        QV_SHORT_DATE last;
        EXPECT_TRUE(made->get_season_last_day(last));
        // Months count from zero: the league ends in month 3, April, and the row with 0 belongs to
        // a cup whose final is in January.
        found.push_back({made->get_unique_id(), made->get_type_code(), made->get_stage_count(),
                         made->get_start_day(), last.get_month(), last.get_year()});
    }
    other.get_comps().clear(false, true);
    EXPECT_EQ(found, (std::vector<std::vector<int>>{{5624449, 0, 0, -1, 3, 2003},
                                                    {5624451, 2, 0, -1, 3, 2003},
                                                    {5624452, 3, 2, 262, 0, 2003},
                                                    {5624454, 4, 0, -1, 2, 2003},
                                                    {5624453, 5, 0, -1, 3, 2003}}));
}

// Eight clubs meet twice, 14 rounds from Sunday 17 September to Saturday 28 April, never
// on a Monday or a Wednesday; the bottom two are marked but nobody goes down.
TEST_F(HongKongRules, LeagueOfEightNeverOnMondaysOrWednesdays)
{
    // The fixture made the league without a group, so it's tied to one here before its match days
    // are worked out.
    league->set_rule_group(&*group);
    league->create_first_stages(true);
    ASSERT_NE(table_of(*league), nullptr);
    EXPECT_EQ(table_of(*league)->get_team_count(), 8);
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*league, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(std::vector<int>({settings->team_count, settings->meetings, settings->relegation_places,
                                settings->get_fate_actions().get_count(), settings->win_points}),
              (std::vector<int>{8, 2, 2, 0, 3}));
    const std::vector<QV_SHORT_DATE> days = match_days_of(*settings);
    // Seven opponents, each met twice.
    ASSERT_EQ(days.size(), 14u);
    // The days named above fix a weekday as well as a date. In this season Sunday 17 September
    // becomes Sunday 15 September 2002, and Saturday 28 April becomes Saturday 26 April 2003.
    EXPECT_GE(days.front().get_value(), value(15, 9, 2002));
    EXPECT_EQ(days.back().get_value(), value(26, 4, 2003));
    for (const QV_SHORT_DATE &d : days)
        EXPECT_FALSE(is_monday_or_wednesday(d)) << d.get_day_of_week();
    // Two identical further kick-offs on each date.
    EXPECT_EQ(settings->get_match_dates().get(0)->offsets.get_count(), 2);
}

// The FA Cup and the Challenge Shield: the league's eight in quarter-finals, semi-finals
// and a final, each on its own Thursday or Sunday; the round's own venue code holds.
TEST_F(HongKongRules, FaCupAndChallengeShieldOfTheEight)
{
    const struct
    {
        ACTUAL_COMP *cup;
        std::vector<int64_t> matches;
        std::vector<int> venues;
    } cups[] = {
        {make_bound<HON_FA_CUP>(), {value(3, 4, 2003), value(10, 4, 2003), value(20, 4, 2003)}, {8, 8, 2}},
        {make_bound<HON_CHALLENGE_SHIELD>(),
         {value(6, 3, 2003), value(13, 3, 2003), value(16, 3, 2003)},
         {8, 8, 2}},
    };
    for (const auto &c : cups) {
        // Round dates are added before the stages, since the cup stage takes the days of its
        // rounds from them.
        c.cup->add_round_dates();
        c.cup->create_first_stages(true);
        auto *stage = dynamic_cast<CUP_STAGE *>(c.cup->get_stage(0));
        ASSERT_NE(stage, nullptr);
        const std::vector<TEAM *> entrants = entries_of(*stage);
        // Compared as sets: who enters is fixed, but the order of the draw isn't.
        EXPECT_EQ(std::set<TEAM *>(entrants.begin(), entrants.end()),
                  std::set<TEAM *>(clubs.begin(), clubs.end()));
        const auto *settings = dynamic_cast<const CUP_SETTINGS *>(stage->get_settings());
        ASSERT_NE(settings, nullptr);
        ASSERT_EQ(settings->get_rounds().get_count(), 3);
        for (int32_t r = 0; r < 3; ++r) {
            const CUP_ROUND *round = settings->get_round(r);
            EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), c.matches[static_cast<size_t>(r)]) << r;
            EXPECT_FALSE(is_monday_or_wednesday(QV_SHORT_DATE(round->match_date))) << r;
            EXPECT_EQ(round->venue_code, c.venues[static_cast<size_t>(r)]) << r;
            // All eight enter in the first round, so the later rounds take no new clubs: 8, then
            // 4, then 2.
            EXPECT_EQ(
                std::vector<int>({round->first_match_rules, round->substitution_rule, round->new_entrants}),
                (std::vector<int>{35, 1, r == 0 ? 8 : 0}))
                << r;
        }
    }
}

// Two groups of four, each meeting once from Friday 1 December to Sunday 16 December; the
// qualifiers L0..L3 meet L0 v L3 and L2 v L1 on Thursday 25 January and the final is on
// Sunday 28 January. Fewer qualifiers play fewer ties; fewer than two, no knock-out.
TEST_F(HongKongRules, LeagueCupGroupsThenTheQualifiersInAFixedOrder)
{
    auto *cup = make_bound<HON_LEAGUE_CUP>();
    cup->add_round_dates();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_group_count(), 2);
    int16_t count = -1;
    auto groups_settings = settings_of<GROUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(groups_settings, nullptr);
    EXPECT_EQ(std::vector<int>({count, groups_settings->group_count, groups_settings->naming_kind,
                                groups_settings->draw_kind}),
              (std::vector<int>{8, 2, 1, 10}));
    const std::vector<QV_SHORT_DATE> days = match_days_of(*groups_settings->get_group_settings(0));
    // Three days are enough for four clubs to meet once. They fall between Friday 29 November and
    // Sunday 15 December 2002, the weekdays named above moved to this season.
    ASSERT_EQ(days.size(), 3u);
    for (const QV_SHORT_DATE &d : days) {
        EXPECT_GE(d.get_value(), value(29, 11, 2002));
        EXPECT_LE(d.get_value(), value(15, 12, 2002));
        EXPECT_FALSE(is_monday_or_wednesday(d));
    }

    std::vector<TEAM *> qualifiers;
    // Each group is finished in the order in which it lists its clubs, so its first two qualify.
    // The list becomes winner and runner-up of the first group, then winner and runner-up of the
    // second.
    for (int32_t g = 0; g < 2; ++g) {
        std::vector<TEAM *> order;
        LEAGUE_STAGE *table = stage->get_group(g);
        ASSERT_NE(table, nullptr);
        order = teams_of(*table);
        ASSERT_EQ(order.size(), 4u);
        finish_group(*table, order);
        qualifiers.insert(qualifiers.end(), order.begin(), order.begin() + 2);
    }
    cup->on_stage_finished(stage);
    // The second call is deliberate: a stage reported finished twice must not bring a second
    // knock-out, so the count below is still two.
    cup->on_stage_finished(stage);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(knock_out, nullptr);
    // With L0 to L3 in that order, the first group's winner meets the second group's runner-up,
    // and the second winner the first runner-up. Clubs from one group can't meet again before the
    // final.
    EXPECT_EQ(entries_of(*knock_out),
              (std::vector<TEAM *>{qualifiers[0], qualifiers[3], qualifiers[2], qualifiers[1]}));
    const auto *settings = dynamic_cast<const CUP_SETTINGS *>(knock_out->get_settings());
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 2);
    const CUP_ROUND *semi = settings->get_round(0);
    const CUP_ROUND *final_round = settings->get_round(1);
    EXPECT_EQ(QV_SHORT_DATE(semi->match_date).get_value(), value(23, 1, 2003));
    EXPECT_EQ(QV_SHORT_DATE(final_round->match_date).get_value(), value(26, 1, 2003));
    EXPECT_EQ(std::vector<int>({semi->venue_code, final_round->venue_code, semi->draw_flags}),
              (std::vector<int>{8, 2, 4}));
    // Drawn before the stage exists: the stage draws a past-dated round at its first step.
    EXPECT_LT(QV_SHORT_DATE(semi->draw_date).get_value(), value(15, 12, 2002));
    // Losing a semi-final gives place code 2 and losing the final 1, so the beaten finalist ranks
    // above the beaten semi-finalists.
    const CUP_PLACE_CODES &semi_loser = semi->get_place_codes(cup_sides::loser);
    EXPECT_EQ(semi_loser.current, 2);
    EXPECT_EQ(final_round->get_place_codes(cup_sides::loser).current, 1);

    // Shorter lists: the order and the rounds the knock-out plays.
    const struct
    {
        int qualifiers;
        // Positions in the list of qualifiers, in the order in which they enter the knock-out.
        std::vector<int> order;
        // Each round: stage name, ties, new entrants.
        std::vector<std::vector<int>> rounds;
    } cases[] = {
        {4, {0, 3, 2, 1}, {{18, 2, 4}, {20, 1, 0}}},
        {3, {1, 2, 0}, {{18, 1, 2}, {20, 1, 1}}},
        {2, {0, 1}, {{20, 1, 2}}},
        {1, {0}, {}},
    };
    // With three qualifiers the order 1, 2, 0 puts the second and third into the single
    // semi-final, and the first joins in the final, which therefore has one new entrant. Two
    // qualifiers go straight to the final, and a single one leaves no round at all.
    for (const auto &c : cases) {
        ARRAY<TEAM *, int16_t> list;
        for (int32_t i = 0; i < c.qualifiers; ++i)
            list.add(clubs[static_cast<size_t>(i)]);
        ARRAY<TEAM *, int16_t> ordered;
        HON_LEAGUE_CUP::order_knock_out(list, ordered);
        std::vector<TEAM *> expected;
        for (const int position : c.order)
            expected.push_back(clubs[static_cast<size_t>(position)]);
        EXPECT_EQ(listed(ordered), expected) << c.qualifiers;
        HON_LEAGUE_CUP shaped;
        shaped.set_season_year_value(2002);
        // Here the count is an input: the number of qualifiers decides which rounds the settings
        // contain.
        int16_t teams = static_cast<int16_t>(c.qualifiers);
        auto knock_out_settings = settings_of<CUP_SETTINGS>(shaped, 1, teams);
        ASSERT_NE(knock_out_settings, nullptr);
        std::vector<std::vector<int>> rounds;
        for (int32_t r = 0; r < knock_out_settings->get_rounds().get_count(); ++r) {
            const CUP_ROUND *round = knock_out_settings->get_round(r);
            // A round without a stage name shows as -1, so the comparison fails with a readable
            // row instead of following a null pointer.
            rounds.push_back({round->stage_name ? round->stage_name->get_unique_id() : -1, round->tie_count,
                              round->new_entrants});
        }
        EXPECT_EQ(rounds, c.rounds) << c.qualifiers;
    }

    // Rows 2, 3 and 4 of the description are one row.
    std::vector<std::vector<int>> rows;
    for (uint8_t i = 0; i < 5; ++i) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(cup->get_position_description(i, &description, nullptr));
        rows.push_back({description.count, description.id, description.code});
    }
    EXPECT_EQ(rows,
              (std::vector<std::vector<int>>{{1, 20, 0}, {1, 20, 1}, {2, 73, 9}, {2, 73, 9}, {2, 73, 9}}));
    STAGE_POSITION_DESCRIPTION beyond;
    // Five rows are described, 0 to 4; the next index must be refused.
    EXPECT_FALSE(cup->get_position_description(5, &beyond, nullptr));
}

TEST_F(HongKongRules, LeagueCupWithOneQualifierHasNoKnockOut)
{
    auto *cup = make_bound<HON_LEAGUE_CUP>();
    ARRAY<TEAM *, int16_t> one;
    one.add(clubs[0]);
    // Built by hand with a single club, a case that the league of eight can't produce through the
    // normal first stages.
    auto *stage = new GROUP_STAGE(0, one, nullptr);
    ASSERT_TRUE(cup->add_stage(stage, true));
    LEAGUE_STAGE *table = nullptr;
    // Finds the group that received the club instead of assuming which one it is.
    for (int32_t g = 0; g < stage->get_group_count() && !table; ++g)
        if (stage->get_group(g) && teams_of(*stage->get_group(g)).size() == 1)
            table = stage->get_group(g);
    ASSERT_NE(table, nullptr);
    finish_group(*table, {clubs[0]});
    // Reports from earlier steps are dropped, so the count below covers just the end of this
    // stage.
    clear_captured_reports();
    cup->on_stage_finished(stage);
    // No knock-out is added and the number of stages is cut to one, so the cup doesn't go on
    // waiting for a second stage.
    EXPECT_EQ(cup->get_stage_list_count(), 1);
    EXPECT_EQ(cup->get_stage_count(), 1);
    EXPECT_EQ(count_captured_reports("HON_LEAGUE_CUP::on_stage_finished - Fewer than two group qualifiers"),
              1);
}

// Who plays the closing cup, by the season's winners of the league (L), the FA Cup (F),
// the league cup (C) and the Challenge Shield (S).
TEST_F(HongKongRules, ChampionsCupEntrantsFollowTheSeasonsWinners)
{
    TEAM *a = clubs[0];
    TEAM *b = clubs[1];
    TEAM *c = clubs[2];
    TEAM *d = clubs[3];
    const struct
    {
        const char *name;
        TEAM *league, *fa_cup, *league_cup, *shield;
        // The cup winners enter in the order FA Cup, league cup, shield, and a repeated club
        // enters once: b, c, b gives b, c. The champion gets in just by winning a cup, as in b, a,
        // c. Once the champion has won two cups, or one club all three, the list is empty. A lone
        // recorded winner is still listed, and creating the stages deals with it.
        std::vector<TEAM *> entrants;
    } cases[] = {
        {"three different cup winners", a, b, c, d, {b, c, d}},
        {"one club every cup", a, b, b, b, {}},
        {"the champion the FA Cup and the league cup", a, a, a, b, {}},
        {"the champion the FA Cup and the shield", a, a, b, a, {}},
        {"the champion both other cups", a, b, a, a, {}},
        {"the champion only the FA Cup", a, a, b, c, {a, b, c}},
        {"two clubs sharing the three cups", a, b, c, b, {b, c}},
        {"the champion one of the other cups", a, b, a, c, {b, a, c}},
        {"no shield winner recorded", a, b, c, nullptr, {b, c}},
        {"only an FA Cup winner recorded", a, b, nullptr, nullptr, {b}},
        {"nothing recorded", nullptr, nullptr, nullptr, nullptr, {}},
    };
    for (const auto &k : cases) {
        ARRAY<TEAM *, int16_t> entrants;
        HON_CHAMPIONS_CUP::list_entrants(k.league, k.fa_cup, k.league_cup, k.shield, entrants);
        EXPECT_EQ(listed(entrants), k.entrants) << k.name;
    }

    // From the records: three winners play a round-robin.
    for (const int32_t id : {hon_ids::fa_cup, hon_ids::league_cup, hon_ids::challenge_shield})
        hold_plain({id});
    // Winner and runner-up of each competition. The three cups were held as plain records first,
    // so that there is something to attach these to.
    record(hon_ids::league, a, b);
    record(hon_ids::fa_cup, b, a);
    record(hon_ids::league_cup, c, a);
    record(hon_ids::challenge_shield, d, a);
    auto *cup = make_bound<HON_CHAMPIONS_CUP>();
    cup->create_first_stages(false);
    EXPECT_EQ(cup->get_stage_count(), 1);
    ASSERT_NE(table_of(*cup), nullptr);
    // The lambda keeps the teams in one named vector, because both iterators must come from the
    // same container; two separate calls would give iterators into two different ones.
    EXPECT_EQ(std::set<TEAM *>({b, c, d}), [&] {
        const std::vector<TEAM *> t = teams_of(*table_of(*cup));
        return std::set<TEAM *>(t.begin(), t.end());
    }());

    // One club left by missing records: not held, with a warning.
    record(hon_ids::league_cup, b, a);
    record(hon_ids::challenge_shield, b, a);
    // Drops the round-robin created above, so that the next creation starts without stages and
    // reads the new records.
    cup->reset_season();
    clear_captured_reports();
    cup->create_first_stages(false);
    EXPECT_EQ(cup->get_stage_list_count(), 0);
    // With one club the winner of all three cups there is nothing to play. The cup counts as
    // complete and, unlike the case of missing records below, gives no warning.
    EXPECT_TRUE(cup->is_complete(true, false, -1, true));
    EXPECT_EQ(count_captured_reports("no two clubs to play it this season"), 0);
    record(hon_ids::league_cup, nullptr, nullptr);
    record(hon_ids::challenge_shield, nullptr, nullptr);
    cup->reset_season();
    cup->create_first_stages(false);
    EXPECT_EQ(cup->get_stage_list_count(), 0);
    // Now just the FA Cup has a winner. One club again, but because records are missing, so this
    // time the warning appears.
    EXPECT_EQ(count_captured_reports("no two clubs to play it this season"), 1);
}

// Three play on 28, 29 and 30 April, a day barred moving to the next open day after the
// round before (April 2003: Monday 28 and Wednesday 30); two play a final on the Sunday
// nearest 29 April.
TEST_F(HongKongRules, ChampionsCupDays)
{
    const struct
    {
        // The year in which the season starts; the cup is played in April of the year after.
        uint16_t season;
        std::vector<int64_t> days;
    } seasons[] = {
        {2004, {value(28, 4, 2005), value(29, 4, 2005), value(30, 4, 2005)}},
        {2002, {value(29, 4, 2003), value(1, 5, 2003), value(2, 5, 2003)}},
    };
    for (const auto &s : seasons) {
        // The cup isn't in the database and has no entrants. Season, group and the number of teams
        // passed in are enough for its settings.
        HON_CHAMPIONS_CUP cup;
        cup.set_season_year_value(s.season);
        cup.set_rule_group(&*group);
        // The number of teams chooses the form: three give a league that meets once, while the
        // call with -1 further down gives a single final.
        int16_t three = 3;
        auto settings = settings_of<LEAGUE_SETTINGS>(cup, 0, three);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({settings->team_count, settings->meetings}), (std::vector<int>{3, 1}));
        std::vector<int64_t> days;
        for (const QV_SHORT_DATE &d : match_days_of(*settings))
            days.push_back(d.get_value());
        // In April 2005 none of the three days is barred. In 2003 Monday 28 moves to Tuesday 29.
        // The second round must come after that and can't use Wednesday 30, so it goes to 1 May,
        // which pushes the third to 2 May.
        EXPECT_EQ(days, s.days) << s.season;
    }
    HON_CHAMPIONS_CUP cup;
    cup.set_season_year_value(2002);
    cup.set_rule_group(&*group);
    int16_t any = -1;
    auto final_settings = settings_of<CUP_SETTINGS>(cup, 0, any);
    ASSERT_NE(final_settings, nullptr);
    EXPECT_EQ(any, 2);
    ASSERT_EQ(final_settings->get_rounds().get_count(), 1);
    const CUP_ROUND *final_round = final_settings->get_round(0);
    // 29 April 2003 is a Tuesday. The Sunday before is two days away and the one after five, so
    // the final is on the 27th.
    EXPECT_EQ(QV_SHORT_DATE(final_round->match_date).get_value(), value(27, 4, 2003));
    EXPECT_EQ(final_round->match_date.get_time_code(), 1500);
    // Both finalists enter in this round, as no earlier one exists to bring them in.
    EXPECT_EQ(std::vector<int>({final_round->team_count, final_round->new_entrants, final_round->fixture_kind,
                                final_round->venue_code}),
              (std::vector<int>{2, 2, 5, 2}));
}
