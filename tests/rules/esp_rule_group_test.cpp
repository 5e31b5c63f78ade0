/*
 * Checks Spain's rule group: its settings and discipline sets, its limits on non-EU players, the
 * format and dates of its leagues, and how the third level passes clubs on. The fixture builds a
 * database with the leagues and one city. A test then makes a league for a season and reads the
 * settings it creates, or fills the regional groups' tables by hand and lets the parent
 * competition act on them. The points and fate codes on the table rows are what the parent works
 * from when it builds the promotion groups and the play-off and when it chooses the clubs held for
 * the cup.
 */
#include "calendar_dates.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/esp_leagues.h"
#include "rules/esp_rule_group.h"
#include "stage_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Spain with its leagues, the amateur level and the city its regional groups are
// bounded by.
class SpainRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        spain = new NATION;
        spain->set_unique_id(esp_ids::nation);
        spain->three_letter_code = RAW_STRING("ESP");
        spain->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(spain);
        // In id order, as the table is searched.
        for (const int32_t id :
             {esp_ids::first_division, esp_ids::second_division, esp_ids::group_1, esp_ids::group_2,
              esp_ids::group_3, esp_ids::group_4, esp_ids::amateur_level, esp_ids::third_level}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(spain);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        // The regional groups take their bounds from this city, so the bounds test expects the
        // same two numbers, 40 and -3.5.
        auto *city = new CITY;
        city->set_unique_id(esp_ids::region_city);
        city->location_x = 40.0f;
        city->location_y = -3.5f;
        database->get_table(table_ids::cities)->add_record(city);
        QV_DATE now;
        now.assign_short_date(day(1, 7, 2002));
        database->set_current_date(now);
    }

    // Dropping the registrations keeps a rule table registered by one test from reaching the next.
    // The competitions go before the database whose records they use.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        database.reset();
    }

    // A club with a side of the kind (0 the first team) in the league.
    TEAM *add_team(int32_t id, int32_t league_id, int32_t kind = TEAM_BASE::first_team)
    {
        auto *club = new CLUB;
        club->set_nation(spain);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(id);
        auto *team = new TEAM(kind, club, 1);
        // The team's id is its club's plus 100000, so club 1000 has team 101000. Tests subtract
        // that amount to work out the place a team was given.
        team->set_unique_id(id + 100000);
        team->set_division(
            dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(league_id)));
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // A parent's children are listed beside it in made, so that TearDown frees them too; this
    // catches the children that exist right after construction. The season is set here on the
    // parent alone, so tests set it on the children they use.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        // Going through ACTUAL_COMP makes this a run-time check that compiles for every T used
        // here. A competition that is not a parent gives null and adds nothing more.
        if (auto *parent = dynamic_cast<PARENT_COMP *>(static_cast<ACTUAL_COMP *>(comp)))
            for (int32_t i = 0; i < parent->get_children().get_count(); ++i)
                made.push_back(parent->get_children().get(i));
        return comp;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *spain = nullptr;
    std::vector<ACTUAL_COMP *> made;
};

// Sorting means the callers need not know the order in which the dates are stored: the front is
// the first round and the back the last. Repeated dates are kept, so two rounds on one day would
// show up in a comparison.
std::vector<uint32_t> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(QV_SHORT_DATE(settings.get_match_dates().get(i)->date).get_value());
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST_F(SpainRules, BindingGivesSpainsSettingsWithoutFixtureRuleSets)
{
    // Registration has to come before the binding, which looks up the entry points of Spain's
    // rules in the registered table.
    DYNLIB::register_table(esp_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, spain, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 190);
    EXPECT_EQ(settings->lead_in_days, 35);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    // The third entry is the competition that holds the regional groups, not one of the groups 69
    // to 72.
    const int32_t leagues[] = {67, 68, 121091};
    for (int32_t level = 0; level < 3; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(1), 1700);
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(7), 2000);
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(4), 2000);
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    EXPECT_EQ(settings->get_reserve_leagues().flags, 32);
    ASSERT_EQ(settings->get_reserve_leagues().definitions.get_count(), 1);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    // Of the values checked here only the scheme differs between the two sets. The rest must stay
    // the same in both.
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr);
        EXPECT_EQ(discipline->get_scheme(), set == 0 ? 3 : 6);
        ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
        EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
        EXPECT_EQ(discipline->get_second_pair_second(), 3);
    }
}

TEST_F(SpainRules, NonEuLimitsAreHigherInTheFirstSeasonAndNoneBelowTheNationalDivisions)
{
    const COMP *first = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(67));
    const COMP *second = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(68));
    const COMP *group = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(69));
    const struct
    {
        uint16_t season;
        uint8_t first, second;
    } cases[] = {{2002, 4, 3}, {2003, 3, 2}, {2007, 3, 2}};
    // Each season gets a fresh rules object, so no limit is left over from the case before. The
    // 2007 case shows that the limits drop once after 2002 and do not go on falling year by year.
    for (const auto &c : cases) {
        ESP_TRANSFER_RULES rules;
        rules.setup_rules(c.season);
        ASSERT_NE(rules.find_non_eu_limit(first), nullptr);
        EXPECT_EQ(rules.find_non_eu_limit(first)->limit, c.first) << c.season;
        EXPECT_EQ(rules.find_non_eu_limit(second)->limit, c.second) << c.season;
        // A limit of 0 is not the same as having no entry: the lookup must still find one for a
        // regional group, and that entry then allows no such players.
        ASSERT_NE(rules.find_non_eu_limit(group), nullptr);
        EXPECT_EQ(rules.find_non_eu_limit(group)->limit, 0) << c.season;
    }
}

TEST_F(SpainRules, TheThirdLevelsGroupsAreBoundedByTheOneCity)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    ASSERT_EQ(parent->get_children().get_count(), 4);
    // Marks a side on which a group is open. The first pair of bounds is compared with the city's
    // location_x and the second with its location_y.
    constexpr float unset = CHILD_COMP::unset_bound;
    const struct
    {
        int32_t id;
        float first_max, first_min, second_max, second_min;
    } groups[] = {{69, unset, 40.0f, -3.5f, unset},
                  {70, unset, 40.0f, unset, -3.5f},
                  {71, 40.0f, unset, unset, -3.5f},
                  {72, 40.0f, unset, unset, unset}};
    // Group 69, for example, takes 40 and above on the first axis and -3.5 and below on the
    // second. Group 72 has no second bound at all, so its range takes in that of 71 as well.
    for (int32_t i = 0; i < 4; ++i) {
        const CHILD_COMP *group = parent->get_children().get(i);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->get_unique_id(), groups[i].id);
        // The floats can be compared exactly because 40 and -3.5 have exact binary forms and the
        // bounds are the city's values unchanged.
        EXPECT_EQ(group->first_max, groups[i].first_max) << groups[i].id;
        EXPECT_EQ(group->first_min, groups[i].first_min) << groups[i].id;
        EXPECT_EQ(group->second_max, groups[i].second_max) << groups[i].id;
        EXPECT_EQ(group->second_min, groups[i].second_min) << groups[i].id;
    }
}

TEST_F(SpainRules, TheNationalDivisionsLastRoundMovesWithTheSeasonsParity)
{
    // In season 2002 the second division ends a week after the first, on 29 June against 22 June.
    // In 2003 both end on 23 May.
    const struct
    {
        int32_t id;
        uint16_t season;
        QV_SHORT_DATE first, last;
        uint8_t down;
    } cases[] = {
        {67, 2002, day(1, 9, 2002), day(22, 6, 2003), 3},
        {68, 2002, day(1, 9, 2002), day(29, 6, 2003), 4},
        {67, 2003, day(31, 8, 2003), day(23, 5, 2004), 3},
        {68, 2003, day(31, 8, 2003), day(23, 5, 2004), 4},
    };
    for (const auto &c : cases) {
        // The casts give both branches of the conditional one common type, which pointers to two
        // different league classes lack.
        ACTUAL_COMP *league = c.id == 67 ? static_cast<ACTUAL_COMP *>(make<ESP_FIRST>(c.season))
                                         : static_cast<ACTUAL_COMP *>(make<ESP_SECOND>(c.season));
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, c.id == 67 ? 20 : 22);
        EXPECT_EQ(settings->relegation_places, c.down);
        // Each pair meets twice, so a league needs 2 * (count - 1) dates: 38 for 20 teams and 42
        // for 22.
        const std::vector<uint32_t> dates = sorted_dates(*settings);
        ASSERT_EQ(dates.size(), static_cast<size_t>(2 * (count - 1))) << c.id << " " << c.season;
        EXPECT_EQ(dates.front(), c.first.get_value()) << c.id << " " << c.season;
        EXPECT_EQ(dates.back(), c.last.get_value()) << c.id << " " << c.season;
        count = -1;
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league, 1, count), nullptr);
    }
}

TEST_F(SpainRules, AGroupSendsItsTopFourAndItsSixteenthOnAndRelegatesFour)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    CHILD_COMP *group = parent->get_children().get(0);
    // The group is a competition with a season of its own, which its dates are worked out from,
    // and make has set only the parent's.
    group->set_season_year_value(2002);
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*group, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 20);
    // Of the 20 places, 1 to 4 lead to the promotion groups and 17 to 20 go down. The single lower
    // play-off place is therefore the sixteenth, just above the relegated four, and nobody goes up
    // directly.
    EXPECT_EQ(settings->promotion_places, 0);
    EXPECT_EQ(settings->upper_playoff_places, 4);
    EXPECT_EQ(settings->lower_playoff_places, 1);
    EXPECT_EQ(settings->relegation_places, 4);
    // Each entry packs two numbers: 2117 is fate 2 leading to the stage named 117, and 3111 is
    // fate 3 leading to 111. Actions of other types are skipped here but count towards the total
    // of 4.
    std::vector<int32_t> next_stages;
    for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
        if (const auto *next =
                dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(i)))
            next_stages.push_back(next->fate_code * 1000 + next->next_stage.stage_name_id);
    EXPECT_EQ(next_stages, (std::vector<int32_t>{2117, 3111}));
    EXPECT_EQ(settings->get_fate_actions().get_count(), 4);
    const std::vector<uint32_t> dates = sorted_dates(*settings);
    ASSERT_EQ(dates.size(), 38u);
    // The regional season may not run past 25 May 2003, the day the promotion groups and the
    // play-off begin.
    EXPECT_LE(dates.back(), day(25, 5, 2003).get_value());

    STAGE_POSITION_DESCRIPTION description;
    // Positions count from 0. All four lead to the promotion groups, but first place has a
    // description code of its own and the id -1, while the other three name stage 117.
    for (uint8_t position = 0; position < 4; ++position) {
        ASSERT_TRUE(group->get_position_description(position, &description, nullptr));
        EXPECT_EQ(description.code, position == 0 ? 3 : 1);
        EXPECT_EQ(description.id, position == 0 ? -1 : 117);
        EXPECT_EQ(description.count, 1);
    }
}

TEST_F(SpainRules, PromotionGroupsPlaySixDistinctSundaysAndSendTheirWinnersUp)
{
    const struct
    {
        uint16_t season;
        std::vector<QV_SHORT_DATE> dates;
    } cases[] = {
        {2002,
         {day(25, 5, 2003), day(1, 6, 2003), day(8, 6, 2003), day(15, 6, 2003), day(22, 6, 2003),
          day(29, 6, 2003)}},
        // 24 and 29 June both snap to 27 June; the later moves on a week.
        {2003,
         {day(30, 5, 2004), day(6, 6, 2004), day(13, 6, 2004), day(20, 6, 2004), day(27, 6, 2004),
          day(4, 7, 2004)}},
    };
    for (const auto &c : cases) {
        ESP_SECOND_B *parent = make<ESP_SECOND_B>(c.season);
        int16_t count = -1;
        auto groups = settings_of<GROUP_SETTINGS>(*parent, 0, count);
        ASSERT_NE(groups, nullptr);
        // Four teams from each of the four regional groups make 16, split again into four groups
        // of 4. Two meetings with each of three opponents give the six dates.
        EXPECT_EQ(count, 16);
        EXPECT_EQ(groups->group_count, 4);
        EXPECT_EQ(groups->draw_kind, draw_kinds::pots);
        ASSERT_EQ(groups->get_group_settings_count(), 4);
        std::vector<uint32_t> expected;
        for (const QV_SHORT_DATE &date : c.dates)
            expected.push_back(date.get_value());
        for (int32_t g = 0; g < 4; ++g) {
            const LEAGUE_SETTINGS *group = groups->get_group_settings(g);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->team_count, 4);
            EXPECT_EQ(group->meetings, 2);
            EXPECT_EQ(group->promotion_places, 1);
            EXPECT_EQ(group->relegation_places, 0);
            // All four groups share the same six days, so one expected list serves them all.
            EXPECT_EQ(sorted_dates(*group), expected) << c.season << " group " << g;
            // Packed as fate times 10 plus new fate, so 11 sets fate 1 for rows with fate 1, and
            // 66 does the same for 6. Fate 1 is the one the held entrants test gives to its
            // promoted team.
            std::vector<int32_t> fates;
            for (int32_t i = 0; i < group->get_fate_actions().get_count(); ++i)
                if (const auto *set = dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(
                        group->get_fate_actions().get(i)))
                    fates.push_back(set->fate_code * 10 + set->new_fate);
            EXPECT_EQ(fates, (std::vector<int32_t>{11, 66}));
        }
        count = -1;
        // The parent has two stages of its own, the groups as 0 and the play-off as 1, so index 2
        // must give null.
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*parent, 2, count), nullptr);
    }
}

TEST_F(SpainRules, RelegationPlayOffSendsOnlyTheSecondRoundsLoserDown)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    int16_t count = -1;
    auto cup = settings_of<CUP_SETTINGS>(*parent, 1, count);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(cup->get_rounds().get_count(), 2);
    // Four teams make two ties, and the two losers meet in the second round. The 14 days between
    // the first legs leave room for the return matches of the first round.
    const struct
    {
        int16_t teams, new_entrants;
        QV_SHORT_DATE first_leg;
    } rounds[] = {{4, 4, day(25, 5, 2003)}, {2, 0, day(8, 6, 2003)}};
    for (int32_t i = 0; i < 2; ++i) {
        const CUP_ROUND *round = cup->get_round(i);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->team_count, rounds[i].teams);
        EXPECT_EQ(round->new_entrants, rounds[i].new_entrants);
        EXPECT_EQ(round->legs, 2);
        EXPECT_EQ(round->second_match_rules, 15);
        // The losers play on, the winners are done.
        EXPECT_EQ(round->next_round_winner, CUP_ROUND::none);
        // Losers of round 0 go to round 1. For round 1 the value is 2, past the last round, so its
        // loser leaves the play-off as the one club that goes down.
        EXPECT_EQ(round->next_round_loser, i + 1);
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_value(), rounds[i].first_leg.get_value()) << i;
    }
}

TEST_F(SpainRules, HeldCupEntrantsKeepTheFirstRoundsInFrontAndFillEachRangeOnce)
{
    // These teams are in no database table. The unique_ptrs own them and are declared before held,
    // so they outlive the list that points at them.
    std::vector<std::unique_ptr<TEAM>> teams;
    for (int32_t i = 0; i < 30; ++i)
        teams.push_back(std::make_unique<TEAM>());
    ARRAY<TEAM *, int16_t> held;
    // Counts the entries marked 1, which stand at the end of held. It is passed back in on each
    // call, so it must start at 0 and always go with the same list.
    int16_t marked = 0;
    // Five marked 1 first, as the promotion groups' end enters them; a sixth finds its
    // range full.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_TRUE(esp_held_entrants::enter(held, teams[i].get(), 1, marked));
    EXPECT_FALSE(esp_held_entrants::enter(held, teams[5].get(), 1, marked));
    // This team is already held with mark 1, so it is refused for the other range too, although
    // that range is still empty.
    EXPECT_FALSE(esp_held_entrants::enter(held, teams[0].get(), 0, marked));
    // Teams 6 to 22 fill the 17 first-round places, which is why team 23 is refused next.
    for (int32_t i = 6; i < 23; ++i)
        EXPECT_TRUE(esp_held_entrants::enter(held, teams[i].get(), 0, marked));
    EXPECT_FALSE(esp_held_entrants::enter(held, teams[23].get(), 0, marked));
    EXPECT_FALSE(esp_held_entrants::enter(held, nullptr, 0, marked));
    ASSERT_EQ(held.get_count(), esp_held_entrants::places);
    EXPECT_EQ(marked, 5);
    // Entries marked 0 went in ahead of the five already there: held[0] is teams[6] and held[16]
    // is teams[22]. The marked five were pushed back to 17 to 21 with their own order unchanged.
    for (int32_t i = 0; i < 17; ++i)
        EXPECT_EQ(held.get(i), teams[i + 6].get()) << i;
    for (int32_t i = 17; i < 22; ++i)
        EXPECT_EQ(held.get(i), teams[i - 17].get()) << i;
}

TEST_F(SpainRules, HeldCupEntrantsAreThePromotedAndTheBestFirstTeamsNeverASecondSide)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    // Six teams a group, points falling with the id; group 71's best is a second side and
    // a low-placed team of group 72 was promoted.
    std::vector<TEAM *> by_points;
    TEAM *second_side = nullptr;
    TEAM *promoted = nullptr;
    // 24 teams less the one second side leave 23 candidates for 22 places, so exactly one first
    // team has to miss out.
    for (int32_t g = 0; g < 4; ++g) {
        CHILD_COMP *group = parent->get_children().get(g);
        group->set_season_year_value(2002);
        ARRAY<TEAM *, int16_t> teams;
        for (int32_t t = 0; t < 6; ++t) {
            const bool reserve = g == 2 && t == 0;
            TEAM *team =
                add_team(1000 + g * 10 + t, group->get_unique_id(), reserve ? 1 : TEAM_BASE::first_team);
            teams.add(team);
        }
        auto *table = new LEAGUE_STAGE(0, teams, nullptr);
        ASSERT_TRUE(group->add_stage(table, true));
        for (int32_t r = 0; r < 6; ++r) {
            // The rows need not follow the order in which the teams were added, so the place is
            // read back from the id: 101032 gives 1032 % 10 = 2.
            LEAGUE_TEAM *row = table->get_row(r);
            ASSERT_NE(row, nullptr);
            // Points 60 - t*4 - g by the team's place t in its group: every row distinct.
            const int32_t t = (row->team->get_unique_id() - 100000) % 10;
            row->overall.points = static_cast<int16_t>(60 - t * 4 - g);
            if (g == 2 && t == 0)
                second_side = row->team;
            // This team has 60 - 20 - 3 = 37 points, the fewest of all. On points alone it would
            // be the one left out, so its place in the list can come only from its fate.
            if (g == 3 && t == 5) {
                row->fate = 1;
                promoted = row->team;
            }
        }
    }
    ASSERT_NE(second_side, nullptr);
    ASSERT_NE(promoted, nullptr);
    ARRAY<TEAM *, int16_t> held;
    // Called directly, without marking any group finished or complete: the choice rests on the
    // tables' points and fates as they stand.
    parent->choose_held_entrants(held);
    ASSERT_EQ(held.get_count(), esp_held_entrants::places);
    for (int32_t i = 0; i < held.get_count(); ++i) {
        EXPECT_NE(held.get(i), second_side) << i;
        EXPECT_EQ(held.get(i)->get_kind(), TEAM_BASE::first_team) << i;
    }
    // The promoted team first among the five marked 1, then the four best by points:
    // 60 (69), 59 (70), 57 (72), 56 (69), the second side's 58 passed over.
    EXPECT_EQ(held.get(17), promoted);
    const int32_t marked_ids[] = {1000, 1010, 1030, 1001};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(held.get(18 + i)->get_unique_id(), marked_ids[i] + 100000) << i;
    // The next best open the first-round places.
    EXPECT_EQ(held.get(0)->get_unique_id(), 1011 + 100000);
    // Points are compared across the groups: 1011 has 60 - 4 - 1 = 55 and 1021 has 54.
    EXPECT_EQ(held.get(1)->get_unique_id(), 1021 + 100000);
}

TEST_F(SpainRules, ThePromotionGroupsAndPlayOffAreMadeOnceWhenTheLastGroupIsComplete)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    for (int32_t g = 0; g < 4; ++g) {
        CHILD_COMP *group = parent->get_children().get(g);
        group->set_season_year_value(2002);
        ARRAY<TEAM *, int16_t> teams;
        for (int32_t t = 0; t < 20; ++t)
            teams.add(add_team(2000 + g * 100 + t, group->get_unique_id()));
        auto *table = new LEAGUE_STAGE(0, teams, nullptr);
        ASSERT_TRUE(group->add_stage(table, true));
        // The top four bound for the promotion groups, the sixteenth for the play-off.
        for (int32_t r = 0; r < table->get_team_count(); ++r) {
            LEAGUE_TEAM *row = table->get_row(r);
            // Ids step by 100 for each group, so team 102315 is t = 15 in the last group. It gets
            // 85 points and, being sixteenth, fate 3.
            const int32_t t = (row->team->get_unique_id() - 100000) % 100;
            row->overall.points = static_cast<int16_t>(100 - t);
            row->fate = static_cast<int8_t>(t < 4 ? 2 : t == 15 ? 3 : 0);
        }
        // The last group stays open so that the first call below finds the season still
        // unfinished.
        if (g < 3) {
            table->set_finished(1);
            group->set_complete(1);
        }
    }
    // Three groups of four are complete, so the parent must not build anything yet, even though
    // the group it is told about has finished.
    parent->child_season_complete(parent->get_children().get(0));
    EXPECT_EQ(parent->get_stage_list_count(), 0);

    // The table and the group are both marked before the parent is told, as was done for the other
    // three.
    parent->get_children().get(3)->get_stage(0)->set_finished(1);
    parent->get_children().get(3)->set_complete(1);
    parent->child_season_complete(parent->get_children().get(3));
    ASSERT_EQ(parent->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(parent->get_stage(0));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->get_team_count(), 16);
    // Each regional group's four under its own pot.
    int32_t pots[5] = {};
    for (int32_t i = 0; i < 16; ++i) {
        const GROUP_TEAM *entry = groups->get_team_entry(i);
        ASSERT_NE(entry, nullptr);
        // Pots count from 1, which leaves index 0 of the counters unused. These two asserts also
        // keep the increment below inside the array.
        ASSERT_GE(entry->pot, 1);
        ASSERT_LE(entry->pot, 4);
        ++pots[entry->pot];
    }
    EXPECT_EQ(std::vector<int32_t>(pots + 1, pots + 5), (std::vector<int32_t>{4, 4, 4, 4}));
    auto *playoff = dynamic_cast<CUP_STAGE *>(parent->get_stage(1));
    ASSERT_NE(playoff, nullptr);
    ARRAY<TEAM *, int16_t> sixteenths;
    playoff->get_teams(sixteenths);
    EXPECT_EQ(sixteenths.get_count(), 4);
    // Each regional group now lists three stages, its own table and two more that came with the
    // promotion groups and the play-off.
    for (int32_t g = 0; g < 4; ++g)
        EXPECT_EQ(parent->get_children().get(g)->get_stage_list_count(), 3) << g;

    // Telling the parent again about the same group must not build the stages a second time: the
    // parent stays at 2 and the groups at 3.
    parent->child_season_complete(parent->get_children().get(3));
    EXPECT_EQ(parent->get_stage_list_count(), 2);
    EXPECT_EQ(parent->get_children().get(0)->get_stage_list_count(), 3);
}
