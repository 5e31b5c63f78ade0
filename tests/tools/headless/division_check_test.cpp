// The division check fed rolls that went wrong, one way each: it must name what went
// wrong, so that a fault in a league's fates or in the moves cannot pass it.
#include "tools/headless/division_places.h"

#include "calendar_dates.h"

#include "competitions/actual_comp.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/team_division_change.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "rules/afr_seeding.h"

#include <gtest/gtest.h>

#include <map>
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// A division (or a regional group of one) whose moves at the season's end the test sets.
template <class BASE> class MOVING : public BASE
{
public:
    using BASE::BASE;
    void create_first_stages(bool start) override {}
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &list) override
    {
        for (const auto &[team, to] : moves) {
            auto *change = new TEAM_DIVISION_CHANGE;
            change->team = team;
            change->from = this;
            change->to = to;
            change->promoted = to->get_league_level() < this->get_league_level();
            list.add(change);
        }
        return static_cast<int16_t>(moves.size());
    }

    std::vector<std::pair<TEAM *, COMP *>> moves;
};

using DIVISION = MOVING<ACTUAL_COMP>;
using GROUP = MOVING<CHILD_COMP>;

// An association of the division tables, its leagues in their 2003 season. A league's
// table holds its clubs in order, three points apart unless a test makes two level, and
// each club's reputation falls with its place.
struct ASSOCIATION
{
    explicit ASSOCIATION(const char *code) : nation(new NATION)
    {
        nation->three_letter_code = RAW_STRING(code);
        nation->set_unique_id(1);
        database.get_table(table_ids::nations)->add_record(nation);
    }
    // Competitions are filed in the order of their unique ids, which their look-ups need.
    template <class T> T *file(T *comp, int8_t level)
    {
        comp->set_nation(nation);
        if constexpr (std::is_base_of_v<ACTUAL_COMP, T>) {
            comp->set_league_level(level);
            comp->set_season_year_value(2003);
        } else {
            comp->set_level(static_cast<uint8_t>(level));
        }
        database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }
    COMP *record(int32_t id, int8_t level)
    {
        auto *comp = new COMP;
        comp->set_unique_id(id);
        return file(comp, level);
    }

    // A played league of that many clubs; listed, the association runs it itself, not
    // through a parent.
    template <class T> T *play(T *division, int32_t clubs, bool tie_play_offs = false, bool listed = true)
    {
        if (listed)
            group.get_comps().add(division);
        ARRAY<TEAM *, int16_t> teams;
        for (int32_t i = 0; i < clubs; ++i)
            teams.add(club(division, static_cast<int16_t>(5000 - 10 * i)));
        auto *table = new LEAGUE_STAGE(0, teams, nullptr);
        EXPECT_TRUE(division->add_stage(table, true));
        auto *settings = new LEAGUE_SETTINGS;
        settings->fixtures_at_setup = 0;
        settings->team_count = static_cast<int8_t>(clubs);
        if (tie_play_offs)
            settings->set_playoff_config(new PLAYOFF_CONFIG);
        table->set_table_settings(settings);
        for (int32_t r = 0; r < clubs; ++r)
            table->get_row(r)->overall.points = static_cast<int16_t>(3 * (clubs - r));
        return division;
    }
    DIVISION *league(int32_t id, uint8_t type, int8_t level, int32_t clubs, bool tie_play_offs = false)
    {
        return play(file(new DIVISION(id, type, level), level), clubs, tie_play_offs);
    }

    TEAM *club(COMP *division, int16_t reputation)
    {
        auto *owner = new CLUB;
        owner->set_nation(nation);
        database.get_table(table_ids::clubs)->add_record(owner);
        auto *team = new TEAM(TEAM_BASE::first_team, owner, 1);
        team->set_unique_id(next_team_id++);
        team->set_reputation(reputation);
        team->set_division(division);
        database.get_table(table_ids::teams)->add_record(team);
        owner->get_teams().add(team);
        return team;
    }

    // The club on a place (from 1) of the division's table.
    static TEAM *at(const ACTUAL_COMP *division, int32_t place)
    {
        auto *table = dynamic_cast<LEAGUE_STAGE *>(division->get_stage(0));
        return dynamic_cast<TEAM *>(table->get_row(place - 1)->team);
    }
    // The club on the place takes as many points as the one above it.
    static void level_with_the_one_above(const ACTUAL_COMP *division, int32_t place)
    {
        auto *table = dynamic_cast<LEAGUE_STAGE *>(division->get_stage(0));
        table->get_row(place - 1)->overall.points = table->get_row(place - 2)->overall.points;
    }

    // Takes the season's tables and moves, lets the roll move the clubs, and answers the
    // failed checks.
    std::vector<std::string> check(const std::vector<std::pair<TEAM *, COMP *>> &rolled)
    {
        ROLL_SNAPSHOT before;
        EXPECT_TRUE(before.take(nation->three_letter_code.get_text(), &group));
        for (const auto &[team, division] : rolled)
            team->set_division(division);
        return before.check_after(nation->three_letter_code.get_text(), &group);
    }

    DATABASE database;
    NATION *nation;
    RULE_GROUP group{rule_group_kinds::nation, nation, nullptr};
    int32_t next_team_id = 1000;
};

std::string id(const TEAM *team)
{
    return std::to_string(team->get_unique_id());
}

// The failures in an order of their own: the check walks its clubs in no fixed order.
std::vector<std::string> sorted(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Ireland: the premier division (10 clubs) sends its last down and its ninth into a
// play-off against the first division's second to fourth; the first division (12) sends
// its champion up.
struct IRELAND : ASSOCIATION
{
    IRELAND(bool tie_play_offs = false) : ASSOCIATION("IRL")
    {
        premier = league(129372, comp_types::top_league, 0, 10);
        first = league(129373, comp_types::lower_league, 1, 12, tie_play_offs);
    }
    // The moves and the roll of a season whose play-off the premier division's ninth won.
    std::vector<std::pair<TEAM *, COMP *>> as_the_tables_say()
    {
        premier->moves = {{at(premier, 10), first}};
        first->moves = {{at(first, 1), premier}};
        return {{at(premier, 10), first}, {at(first, 1), premier}};
    }

    DIVISION *premier;
    DIVISION *first;
};

} // namespace

TEST(DivisionCheck, EachWayARollCanGoWrongIsNamed)
{
    {
        IRELAND ireland;
        EXPECT_EQ(ireland.check(ireland.as_the_tables_say()), std::vector<std::string>{});
    }
    {
        // The first division's second, level on points with its champion but behind it,
        // goes up instead: no play-off settles their tie.
        IRELAND ireland;
        TEAM *champion = ireland.at(ireland.first, 1);
        TEAM *second = ireland.at(ireland.first, 2);
        ireland.level_with_the_one_above(ireland.first, 2);
        ireland.premier->moves = {{ireland.at(ireland.premier, 10), ireland.first}};
        ireland.first->moves = {{second, ireland.premier}};
        const std::vector<std::string> expected = {
            "129373 place 1 (team " + id(champion) + ") now in 129373, not promoted",
            "129373 sent 1 up by play-off against 129372, which sent 0 down"};
        EXPECT_EQ(ireland.check({{ireland.at(ireland.premier, 10), ireland.first}, {second, ireland.premier}}),
                  expected);
    }
    {
        // Where a play-off settles such a tie, the club that went up won it.
        IRELAND ireland(true);
        TEAM *second = ireland.at(ireland.first, 2);
        ireland.level_with_the_one_above(ireland.first, 2);
        ireland.premier->moves = {{ireland.at(ireland.premier, 10), ireland.first}};
        ireland.first->moves = {{second, ireland.premier}};
        EXPECT_EQ(ireland.check({{ireland.at(ireland.premier, 10), ireland.first}, {second, ireland.premier}}),
                  std::vector<std::string>{});
    }
    {
        // The play-off's clubs changed places, but the moves never said so.
        IRELAND ireland;
        std::vector<std::pair<TEAM *, COMP *>> rolled = ireland.as_the_tables_say();
        TEAM *ninth = ireland.at(ireland.premier, 9);
        TEAM *third = ireland.at(ireland.first, 3);
        rolled.emplace_back(ninth, ireland.first);
        rolled.emplace_back(third, ireland.premier);
        const std::vector<std::string> expected = {
            "team " + id(ninth) + " moved undecided from 129372 to 129373",
            "team " + id(third) + " moved undecided from 129373 to 129372"};
        EXPECT_EQ(sorted(ireland.check(rolled)), sorted(expected));
    }
    {
        // The first division's third won its play-off, yet the premier division's ninth
        // stayed up.
        IRELAND ireland;
        std::vector<std::pair<TEAM *, COMP *>> rolled = ireland.as_the_tables_say();
        TEAM *third = ireland.at(ireland.first, 3);
        ireland.first->moves.emplace_back(third, ireland.premier);
        rolled.emplace_back(third, ireland.premier);
        const std::vector<std::string> expected = {
            "129372 holds 11 clubs in 2004, not 10", "129373 holds 11 clubs in 2004, not 12",
            "129373 sent 1 up by play-off against 129372, which sent 0 down"};
        EXPECT_EQ(ireland.check(rolled), expected);
    }
    {
        // Wales: the National League's last two go down into a division the game does not
        // play, whose best-reputed two take their places. The second best was passed over.
        ASSOCIATION wales("WAL");
        DIVISION *national = wales.league(130672, comp_types::top_league, 0, 18);
        DIVISION *below = wales.file(new DIVISION(130673, comp_types::lower_league, 1), 1);
        below->set_start_day(ACTUAL_COMP::switched_off);
        wales.group.get_comps().add(below);
        TEAM *best = wales.club(below, 900);
        TEAM *passed_over = wales.club(below, 800);
        TEAM *third = wales.club(below, 700);
        wales.club(below, 600);
        national->moves = {{wales.at(national, 17), below}, {wales.at(national, 18), below}};
        const std::vector<std::pair<TEAM *, COMP *>> relegated = {{wales.at(national, 17), below},
                                                                  {wales.at(national, 18), below}};
        std::vector<std::pair<TEAM *, COMP *>> rolled = relegated;
        rolled.emplace_back(best, national);
        rolled.emplace_back(third, national);
        const std::vector<std::string> expected = {"team " + id(passed_over) +
                                                   " of 130673 (reputation 800) was passed over for 130672 "
                                                   "(lowest taken 700)"};
        EXPECT_EQ(wales.check(rolled), expected);
    }
}

TEST(DivisionCheck, BelgiumsThirdDivisionGroupsHoldFifteenToSeventeenClubs)
{
    // Each group relegates every club below its fourteenth and sends its champion up; the
    // fourth division, not played, fills the groups again.
    const struct
    {
        int32_t clubs[2];
        int32_t refilled[2];
        std::vector<std::string> failures;
    } cases[] = {
        {{16, 15}, {16, 15}, {}},
        {{15, 17}, {17, 15}, {}},
        {{16, 16}, {15, 15}, {"8154824 holds 30 clubs in 2004, not 31 to 32"}},
        {{16, 15}, {18, 14},
         {"3 holds 18 clubs in 2004, not 15 to 17", "4 holds 14 clubs in 2004, not 15 to 17"}},
    };
    for (const auto &c : cases) {
        ASSOCIATION belgium("BEL");
        COMP *second = belgium.record(2, 1);
        GROUP *groups[2] = {belgium.file(new GROUP(3, comp_types::lower_league), 2),
                            belgium.file(new GROUP(4, comp_types::lower_league), 2)};
        COMP *fourth = belgium.record(146961, 3);
        auto *third = belgium.file(new PARENT_COMP(8154824, comp_types::lower_league, 2), 2);
        belgium.group.get_comps().add(third);
        std::vector<std::pair<TEAM *, COMP *>> rolled;
        for (int32_t g = 0; g < 2; ++g) {
            GROUP *group = groups[g];
            third->set_child(group, g);
            belgium.play(group, c.clubs[g], false, false);
            group->moves = {{ASSOCIATION::at(group, 1), second}};
            for (int32_t place = 15; place <= c.clubs[g]; ++place)
                group->moves.emplace_back(ASSOCIATION::at(group, place), fourth);
            rolled.insert(rolled.end(), group->moves.begin(), group->moves.end());
            const int32_t left = c.clubs[g] - static_cast<int32_t>(group->moves.size());
            for (int32_t n = left; n < c.refilled[g]; ++n)
                rolled.emplace_back(belgium.club(fourth, static_cast<int16_t>(900 - n)), group);
        }
        EXPECT_EQ(belgium.check(rolled), c.failures) << c.clubs[0] << " and " << c.clubs[1];
    }
}

namespace {

// A division's period tables: each holds the clubs given in order, its first on the
// promotion play-off place.
class PERIODS : public GROUP_STAGE
{
public:
    explicit PERIODS(const std::vector<std::vector<TEAM *>> &tables) : GROUP_STAGE(1, ARRAY<TEAM *, int16_t>(), nullptr)
    {
        for (const std::vector<TEAM *> &clubs : tables) {
            ARRAY<TEAM *, int16_t> teams;
            for (TEAM *team : clubs)
                teams.add(team);
            auto table = std::make_unique<LEAGUE_STAGE>(0, teams, nullptr);
            auto *settings = new LEAGUE_SETTINGS;
            settings->fixtures_at_setup = 0;
            settings->upper_playoff_places = 1;
            table->set_table_settings(settings);
            periods.push_back(std::move(table));
        }
    }
    int32_t get_group_count() const override { return static_cast<int32_t>(periods.size()); }
    LEAGUE_STAGE *get_group(int32_t index) const override { return periods.at(static_cast<size_t>(index)).get(); }

private:
    std::vector<std::unique_ptr<LEAGUE_STAGE>> periods;
};

} // namespace

TEST(DivisionCheck, ABelgianGroupPassesOverAPeriodWinnerWhenItGivesOutItsBottomPlaces)
{
    // A third-division group of 16 relegates its fifteenth and sixteenth and sends its
    // fourteenth into the relegation play-off, walking up from the bottom; a club a period
    // table has sent to the promotion play-off is passed over, and the next club up takes
    // his place. Without such a winner down there, the thirteenth going down is a fault. A
    // winner of the last period whom the table had relegated before goes down from his own
    // place, the fourteenth losing the relegation play-off beside him.
    const struct
    {
        int32_t period_winner;
        bool winner_relegated;
        std::vector<int32_t> relegated;
        int32_t relegated_from_no_place;
    } cases[] = {
        {0, false, {15, 16}, 0},          {0, false, {13, 15, 16}, 13}, {14, false, {13, 15, 16}, 0},
        {16, false, {13, 14, 15}, 0},     {15, true, {14, 15, 16}, 0},  {15, true, {13, 15, 16}, 13},
        {15, false, {14, 15, 16}, 15},
    };
    for (const auto &c : cases) {
        ASSOCIATION belgium("BEL");
        COMP *second = belgium.record(2, 1);
        GROUP *groups[2] = {belgium.file(new GROUP(3, comp_types::lower_league), 2),
                            belgium.file(new GROUP(4, comp_types::lower_league), 2)};
        COMP *fourth = belgium.record(146961, 3);
        auto *third = belgium.file(new PARENT_COMP(8154824, comp_types::lower_league, 2), 2);
        belgium.group.get_comps().add(third);
        std::vector<std::pair<TEAM *, COMP *>> rolled;
        for (int32_t g = 0; g < 2; ++g) {
            GROUP *group = groups[g];
            third->set_child(group, g);
            belgium.play(group, 16, false, false);
            group->moves = {{ASSOCIATION::at(group, 1), second}};
            for (const int32_t place : g == 0 ? c.relegated : std::vector<int32_t>{15, 16})
                group->moves.emplace_back(ASSOCIATION::at(group, place), fourth);
            rolled.insert(rolled.end(), group->moves.begin(), group->moves.end());
            for (size_t n = 0; n < group->moves.size(); ++n)
                rolled.emplace_back(belgium.club(fourth, static_cast<int16_t>(900 - n)), group);
        }
        // The other period table's winner stands near the top.
        std::vector<std::vector<TEAM *>> periods = {{ASSOCIATION::at(groups[0], 3)}};
        if (c.period_winner > 0)
            periods.push_back({ASSOCIATION::at(groups[0], c.period_winner)});
        if (c.winner_relegated) {
            auto *table = dynamic_cast<LEAGUE_STAGE *>(groups[0]->get_stage(0));
            ASSERT_NE(table, nullptr);
            table->get_row(c.period_winner - 1)->fate = row_fates::relegated;
        }
        ASSERT_TRUE(groups[0]->add_stage(new PERIODS(periods), true));
        const std::vector<std::string> expected =
            c.relegated_from_no_place
                ? std::vector<std::string>{"3 place " + std::to_string(c.relegated_from_no_place) + " (team " +
                                           id(ASSOCIATION::at(groups[0], c.relegated_from_no_place)) +
                                           ") now in 146961, relegated from no relegation place"}
                : std::vector<std::string>{};
        EXPECT_EQ(belgium.check(rolled), expected)
            << c.period_winner << (c.winner_relegated ? " relegated, " : ", ") << c.relegated.size();
    }
}

TEST(DivisionCheck, AClubLeftInADividedLevelOutsideItsRegionsIsNamed)
{
    {
        // Yugoslavia: a club relegated into the second level found no place in its regions.
        ASSOCIATION yugoslavia("YUG");
        DIVISION *top = yugoslavia.league(132321, comp_types::top_league, 0, 16);
        auto *second = yugoslavia.file(new PARENT_COMP(132322, comp_types::lower_league, 1), 1);
        yugoslavia.group.get_comps().add(second);
        GROUP *regions[4];
        const int32_t ids[] = {5745011, 5745014, 5745017, 5745020};
        for (int32_t r = 0; r < 4; ++r) {
            regions[r] = yugoslavia.file(new GROUP(ids[r], comp_types::lower_league), 1);
            second->set_child(regions[r], r);
            yugoslavia.play(regions[r], 12, false, false);
        }
        COMP *third = yugoslavia.record(147006, 2);
        std::vector<std::pair<TEAM *, COMP *>> rolled;
        for (int32_t place = 13; place <= 16; ++place)
            top->moves.emplace_back(ASSOCIATION::at(top, place), second);
        for (GROUP *region : regions) {
            region->moves = {{ASSOCIATION::at(region, 1), top},
                             {ASSOCIATION::at(region, 11), third},
                             {ASSOCIATION::at(region, 12), third}};
            rolled.insert(rolled.end(), region->moves.begin(), region->moves.end());
        }
        // The regions take in the four relegated and eight clubs from below; a ninth
        // brought up from below finds no region and stays in the level itself.
        for (int32_t place = 13; place <= 16; ++place)
            rolled.emplace_back(ASSOCIATION::at(top, place), regions[place - 13]);
        for (int32_t n = 0; n < 9; ++n)
            rolled.emplace_back(yugoslavia.club(third, static_cast<int16_t>(900 - n)),
                                n < 8 ? static_cast<COMP *>(regions[n % 4]) : second);
        EXPECT_EQ(yugoslavia.check(rolled), std::vector<std::string>{"1 clubs of 132322 are in none of its regions in 2004"});
    }
}

TEST(DivisionCheck, AFirstDivisionOverAnEmptyDivisionIsFilledFromTheRegionsNotPlayedBeforeThePool)
{
    // Russia: the first division's last five go into a division of the world nobody plays
    // in; the second level is not played and holds its clubs in regions.
    for (const bool from_pool : {false, true}) {
        ASSOCIATION russia("RUS");
        DIVISION *top = russia.league(130486, comp_types::top_league, 0, 16);
        DIVISION *first = russia.league(130487, comp_types::lower_league, 1, 22);
        COMP *empty = russia.record(130494, 2);
        auto *second = russia.file(new PARENT_COMP(145435, comp_types::lower_league, 2), 2);
        second->set_start_day(ACTUAL_COMP::switched_off);
        russia.group.get_comps().add(second);
        auto *region = russia.file(new GROUP(130489, comp_types::lower_league), 2);
        region->set_start_day(ACTUAL_COMP::switched_off);
        second->set_child(region, 0);
        COMP *pool = russia.record(non_league_pool, -1);
        std::vector<TEAM *> regional;
        for (int32_t n = 0; n < 6; ++n)
            regional.push_back(russia.club(region, static_cast<int16_t>(800 - n)));
        TEAM *pooled = russia.club(pool, 700);
        top->moves = {{ASSOCIATION::at(top, 15), first}, {ASSOCIATION::at(top, 16), first}};
        first->moves = {{ASSOCIATION::at(first, 1), top}, {ASSOCIATION::at(first, 2), top}};
        std::vector<std::pair<TEAM *, COMP *>> rolled(top->moves.begin(), top->moves.end());
        rolled.insert(rolled.end(), first->moves.begin(), first->moves.end());
        for (int32_t place = 18; place <= 22; ++place) {
            first->moves.emplace_back(ASSOCIATION::at(first, place), empty);
            rolled.emplace_back(ASSOCIATION::at(first, place), empty);
        }
        for (int32_t n = 0; n < 5; ++n)
            rolled.emplace_back(from_pool && n == 4 ? pooled : regional[n], first);
        const std::vector<std::string> failures = russia.check(rolled);
        if (!from_pool) {
            EXPECT_EQ(failures, std::vector<std::string>{});
        } else {
            // Named by the first club of the regions it finds, whichever that is.
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].rfind("130487 took clubs from the pool while 145435 held team ", 0), 0u) << failures[0];
        }
    }
}

// A league of the clubs whose second competition it is (a Brazilian state's) holds its
// count of them, once the roll is over, while it is played.
TEST(DivisionCheck, AStatesLeagueHoldsItsCountOfLinkedClubs)
{
    const struct
    {
        int32_t linked;
        bool played;
        std::vector<std::string> failures;
    } cases[] = {
        {6, true, {}},
        {5, true, {"107186 links 5 clubs in 2004, not 6"}},
        {7, true, {"107186 links 7 clubs in 2004, not 6"}},
        // A state not played this game is not counted.
        {5, false, {}},
    };
    for (const auto &c : cases) {
        ASSOCIATION brazil("BRA");
        // Filed in the order of their ids.
        DIVISION *state = brazil.file(new DIVISION(107186, comp_types::regional_leagues, 0), 0);
        brazil.league(900001, comp_types::top_league, 0, 4);
        if (!c.played)
            state->set_start_day(ACTUAL_COMP::switched_off);
        brazil.group.get_comps().add(state);
        for (int32_t i = 0; i < c.linked; ++i)
            brazil.club(nullptr, 100)->set_extra_comp(state);
        EXPECT_EQ(brazil.check({}), c.failures) << c.linked << " " << c.played;
    }
}

// The watch over a run: an association goes at most 400 days without a roll, from the
// first day watched or from its last roll; the 401st day fails it, once, by its last
// roll's day.
TEST(DivisionWatch, FailsAnAssociationThatGoesBeyond400DaysWithoutARoll)
{
    const struct
    {
        // The day (from the first watched, 1 July 2003) the top league rolls on, none: -1.
        int32_t roll;
        int32_t last_quiet_day;
        std::string failure;
    } cases[] = {
        {-1, 400, "IRL 2003: no roll in 400 days since 1/7/2003"},
        {200, 600, "IRL 2004: no roll in 400 days since 17/1/2004"},
    };
    for (const auto &c : cases) {
        ASSOCIATION ireland("IRL");
        DIVISION *premier = ireland.league(129372, comp_types::top_league, 0, 10);
        // The manager owns the group it watches; the league stays the fixture's.
        RULE_GROUP_MANAGER manager;
        auto *group = new RULE_GROUP(rule_group_kinds::nation, ireland.nation, nullptr);
        group->active = 1;
        group->get_comps().add(premier);
        manager.add_group(group);
        QV_DATE first;
        first.set_date_and_time(0, 1, 6, 2003, 0);
        DIVISION_WATCH watch;
        std::vector<std::string> gaps;
        int32_t last_quiet = -1;
        for (int32_t day = 0; day <= c.last_quiet_day + 30; ++day) {
            ireland.database.set_current_date(first.add_days(static_cast<int16_t>(day)));
            if (day == c.roll)
                premier->set_season_year_value(2004);
            watch.watch({});
            gaps.clear();
            for (const std::string &failure : watch.get_failures())
                if (failure.find("no roll in") != std::string::npos)
                    gaps.push_back(failure);
            if (gaps.empty())
                last_quiet = day;
        }
        EXPECT_EQ(last_quiet, c.last_quiet_day) << c.roll;
        EXPECT_EQ(gaps, std::vector<std::string>{c.failure}) << c.roll;
        group->get_comps().clear(false, false);
    }
}

// An association whose first season begins in a year after the game's start (the United
// States', held from 2003, in a game of June 2002) counts its 400 days from that season's
// start, not from the game's.
TEST(DivisionWatch, CountsFromTheStartOfAFirstSeasonThatBeginsLater)
{
    // The United States' league is held from 2003; Hong Kong's first season starts in the
    // August after a game of May.
    const struct
    {
        const char *code;
        uint16_t season;
    } cases[] = {{"USA", 2003}, {"HKG", 2002}};
    for (const auto &entry : cases) {
        ASSOCIATION association(entry.code);
        DIVISION *top = association.league(40, comp_types::top_league, 0, 10);
        top->set_season_year_value(entry.season);
        RULE_GROUP_MANAGER manager;
        manager.register_entry_points();
        auto *group = new RULE_GROUP(rule_group_kinds::nation, association.nation, nullptr);
        manager.add_group(group);
        ASSERT_TRUE(group->bind_entry_points()) << entry.code;
        ASSERT_NE(group->get_settings(), nullptr) << entry.code;
        group->active = 1;
        group->get_comps().add(top);
        QV_DATE first;
        first.set_date_and_time(0, 1, 5, 2002, 0);
        const QV_SHORT_DATE season_start(group->get_settings()->season_start_day, entry.season);
        const int32_t last_quiet_day = season_start.get_days_since(QV_SHORT_DATE(first)) + 400;
        ASSERT_GT(last_quiet_day, 400) << entry.code;
        DIVISION_WATCH watch;
        int32_t last_quiet = -1;
        for (int32_t day = 0; day <= last_quiet_day + 5; ++day) {
            association.database.set_current_date(first.add_days(static_cast<int16_t>(day)));
            watch.watch({});
            if (watch.get_failures().empty())
                last_quiet = day;
        }
        EXPECT_EQ(last_quiet, last_quiet_day) << entry.code;
        ASSERT_EQ(watch.get_failures().size(), 1u) << entry.code;
        const std::string expected = std::string(entry.code) + " " + std::to_string(entry.season) +
                                     ": no roll in 400 days since ";
        EXPECT_NE(watch.get_failures()[0].find(expected), std::string::npos) << watch.get_failures()[0];
        group->get_comps().clear(false, false);
        DYNLIB::release_registrations();
    }
}

// A play-off decided by a match the evening before the roll: one step of the clock plays
// it and rolls the season, so the last pass saw it undecided. The watch takes the tables
// again at the first slot of the roll's day, before the rule groups play it; without that
// the club the play-off sent up would have moved undecided.
TEST(DivisionWatch, TakesTheTablesAgainAtTheStartOfTheRollsDay)
{
    const struct
    {
        bool day_start_watched;
        bool fails;
    } cases[] = {{true, false}, {false, true}};
    for (const auto &c : cases) {
        IRELAND ireland;
        RULE_GROUP_MANAGER manager;
        manager.register_entry_points();
        auto *group = new RULE_GROUP(rule_group_kinds::nation, ireland.nation, nullptr);
        manager.add_group(group);
        ASSERT_TRUE(group->bind_entry_points());
        ASSERT_NE(group->get_settings(), nullptr);
        group->active = 1;
        group->get_comps().add(ireland.premier);
        group->get_comps().add(ireland.first);
        const QV_SHORT_DATE roll_day(group->get_settings()->season_start_day, 2004);
        const QV_DATE evening = at(roll_day.subtract_days(1), 1800);

        DIVISION_WATCH watch;
        ireland.database.set_current_date(evening.add_days(-3));
        watch.watch({});
        // The last pass before the roll: the premier division's last is down, the play-off
        // still to be played.
        ireland.premier->moves = {{ireland.at(ireland.premier, 10), ireland.first}};
        ireland.database.set_current_date(evening);
        watch.watch({});
        // The play-off is won by the first division's champion, and the day begins.
        TEAM *promoted = ireland.at(ireland.first, 1);
        ireland.first->moves = {{promoted, ireland.premier}};
        ireland.database.set_current_date(at(roll_day, 0));
        if (c.day_start_watched)
            watch.watch_day_start();
        // The roll.
        for (const auto &[team, division] : ireland.as_the_tables_say())
            team->set_division(division);
        ireland.premier->set_season_year_value(2004);
        ireland.first->set_season_year_value(2004);
        watch.watch({});

        EXPECT_EQ(watch.get_checked(), 1) << c.day_start_watched;
        const std::string undecided =
            "IRL 2003: team " + id(promoted) + " moved undecided from 129373 to 129372";
        const std::vector<std::string> &failures = watch.get_failures();
        if (c.fails)
            EXPECT_NE(std::find(failures.begin(), failures.end(), undecided), failures.end())
                << failures.size();
        else
            EXPECT_EQ(failures, std::vector<std::string>{});
        group->get_comps().clear(false, false);
        ireland.group.get_comps().clear(false, false);
        DYNLIB::release_registrations();
    }
}

// A season passed over fails the watch only for a European cup, which the seeding must
// fill: another continent's cup passes over a season it finds no clubs for.
TEST(DivisionWatch, FailsASeasonPassedOverByAEuropeanCupOnly)
{
    ASSOCIATION ireland("IRL");
    DIVISION *european = ireland.file(new DIVISION(1301394, comp_types::other_cup, -1), -1);
    DIVISION *american = ireland.file(new DIVISION(102415, comp_types::other_cup, -1), -1);
    european->set_long_name(RAW_STRING("Champions League"));
    american->set_long_name(RAW_STRING("Liberators Cup"));
    RULE_GROUP_MANAGER manager;
    for (const auto &[kind, comp] : {std::pair<uint8_t, DIVISION *>{rule_group_kinds::europe, european},
                                     {rule_group_kinds::south_america, american}}) {
        auto *group = new RULE_GROUP(kind, nullptr, nullptr);
        group->active = 1;
        group->get_comps().add(comp);
        manager.add_group(group);
    }
    DIVISION_WATCH watch;
    watch.watch({"Liberators Cup - no clubs for its group stage; not played this season.",
                 "Champions League - 70 entries instead of 71; not played this season.",
                 "Champions League - no two clubs to play it this season."});
    EXPECT_EQ(watch.get_failures(),
              std::vector<std::string>{"EUR: Champions League - 70 entries instead of 71; not played this season."});
    for (int32_t i = 0; i < manager.get_group_count(); ++i)
        manager.get_group(i)->get_comps().clear(false, false);
}

// Africa's places are given out on 4 January from the tables last finished then: the watch
// looks for that day's champion in the champions league on the day after. A champion
// crowned in May plays in the next year's cups, not in those under way in July.
TEST(DivisionWatch, LooksForAnAfricanChampionAfterTheJanuarySeeding)
{
    for (const bool placed_in_2004 : {true, false}) {
        ASSOCIATION rsa("RSA");
        auto *africa = new CONTINENT;
        africa->set_unique_id(1);
        africa->three_letter = RAW_STRING("AFR");
        rsa.database.get_table(table_ids::continents)->add_record(africa);
        rsa.nation->set_continent(africa);
        DIVISION *champions_league = rsa.file(new DIVISION(127299, comp_types::other_cup, -1), -1);
        DIVISION *top = rsa.league(131234, comp_types::top_league, 0, 4);
        DIVISION *caf_cup = rsa.file(new DIVISION(131244, comp_types::other_cup, -1), -1);
        RULE_GROUP_MANAGER manager;
        manager.register_entry_points();
        auto *group = new RULE_GROUP(rule_group_kinds::nation, rsa.nation, nullptr);
        auto *continental = new RULE_GROUP(rule_group_kinds::africa, nullptr, africa);
        manager.add_group(group);
        manager.add_group(continental);
        ASSERT_TRUE(group->bind_entry_points());
        ASSERT_TRUE(continental->bind_entry_points());
        group->active = 1;
        continental->active = 1;
        group->get_comps().add(top);
        africa->rule_group = continental;
        auto *seeding = dynamic_cast<AFR_SEEDING *>(continental->get_continental_seeding());
        ASSERT_NE(seeding, nullptr);

        // Last season's champion was seeded into the champions league, its third into the
        // CAF cup; the third wins the league in May.
        TEAM *first = ASSOCIATION::at(top, 1);
        TEAM *third = ASSOCIATION::at(top, 3);
        for (int32_t place = 1; place <= 4; ++place) {
            ASSOCIATION::at(top, place)->set_last_division(top);
            ASSOCIATION::at(top, place)->set_last_position(static_cast<uint8_t>(place));
        }
        first->set_continental_cup(champions_league);
        third->set_continental_cup(caf_cup);
        QV_DATE day;
        day.set_date_and_time(0, 1, 0, 2003, 0);
        rsa.database.set_current_date(day);
        seeding->setup_first_season();
        DIVISION_WATCH watch;
        for (int32_t d = 0; d <= 372; ++d) {
            const QV_DATE today = day.add_days(static_cast<int16_t>(d));
            rsa.database.set_current_date(today);
            if (QV_SHORT_DATE(today).get_month() == 4 && QV_SHORT_DATE(today).get_day_of_month() == 31) {
                first->set_last_position(3);
                third->set_last_position(1);
            }
            // The seeding of 2004 enters the new champion, or (a fault) leaves it out.
            if (today.get_year() == 2004 && placed_in_2004)
                third->set_continental_cup(champions_league);
            seeding->daily_step();
            watch.watch({});
        }
        std::vector<std::string> places;
        for (const std::string &failure : watch.get_failures())
            if (failure.find("Champions Cup") != std::string::npos)
                places.push_back(failure);
        const std::vector<std::string> expected =
            placed_in_2004 ? std::vector<std::string>{}
                           : std::vector<std::string>{"RSA 2004: the champion, team " + id(third) +
                                                      ", has no Champions Cup place (it holds 131244)"};
        EXPECT_EQ(places, expected) << placed_in_2004;
        EXPECT_EQ(watch.get_places_checked(), 2) << placed_in_2004;
        africa->rule_group = nullptr;
        group->get_comps().clear(false, false);
        rsa.group.get_comps().clear(false, false);
        DYNLIB::release_registrations();
    }
}
