/*
 * Builds a small in-memory database of continents, nations and clubs, then checks two cup types
 * and the function that adds them to a rule group. The fixture links the objects together, and
 * record() gives a competition its previous winner before a cup is asked for its first stage. The
 * cups then draw on those histories, on reputations or last league positions, and on each club's
 * continental cup mark. entrants() reads the resulting field back in entry order, so tests can
 * check halves and home side as well as membership. Stage settings are also requested directly and
 * compared with literal round tables.
 */
#include "../foundation/file_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/eur_seeding.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/sam_comps.h"
#include "rules/wwclub_comps.h"
#include "rules/wwclub_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The nations of the pan-American cup with the places each gives, in the order taken.
const struct
{
    // SetUp puts ids under 1000 on continent 4 and the others on continent 6.
    int32_t nation;
    // The places add up to 32: the first six rows give 4+4+2+2+2+2 = 16 and the other nine give
    // 4+2+2+2+2+1+1+1+1 = 16, one half of the draw each.
    int32_t places;
} american_places[] = {{1651, 4}, {1649, 4}, {1652, 2}, {1655, 2}, {1657, 2}, {1650, 2}, {379, 4},
                       {1653, 2}, {1654, 2}, {1656, 2}, {390, 2},  {1658, 1}, {366, 1}, {376, 1},
                       {389, 1}};

// Europe, North and Central America and South America with the cups' nations, each with
// four first teams (reputations 5000 down to 2000), and a competition manager that keeps
// the histories of the cups the worldwide cups read.
class WorldwideCups : public FILE_FIXTURE
{
protected:
    // The order matters: continents come before nations, which point to them, and nations before
    // clubs, because add_team() looks its nation up in the map.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        for (const int32_t id : {3, 4, 6}) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        for (const auto &row : american_places) {
            auto *nation = new NATION;
            nation->set_unique_id(row.nation);
            nation->set_continent(continents[row.nation < 1000 ? 4 : 6]);
            database->get_table(table_ids::nations)->add_record(nation);
            nations[row.nation] = nation;
        }
        // Teams are added from best to worst reputation, so index 0 of a nation's list is its
        // best-known club and index 3 its least-known.
        for (const auto &row : american_places)
            for (const int16_t reputation : {5000, 4000, 3000, 2000})
                teams[row.nation].push_back(add_team(row.nation, reputation));
        // These are the stage name ids that the pan-American round table below expects. The names
        // share one text, so only the id tells them apart.
        for (const int32_t id : {6, 7, 17, 18, 20})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // These are the competitions whose past winners or entries the tests set. They start with
        // no history, and record() fills it in case by case.
        for (const int32_t id : {wwclub_comp_ids::panamericana, sam_comp_ids::champions_cup,
                                 european_comp_ids::champions_league}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            database->get_table(table_ids::competitions)->add_record(record);
            records[id] = record;
        }
        // The current date lies in 2003, the season the tests give their cups, while record()
        // files winners under 2002, the year before.
        QV_DATE now;
        now.set_date_and_time(1200, 25, 6, 2003, 0);
        database->set_current_date(now);
        // Drops whatever was reported during setup, so a test counts only its own reports.
        clear_captured_reports();
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the rule groups go while the database still
        // exists.
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // Makes a club with a single first team and registers both. The nation must already be in the
    // map, since looking up an unknown id would insert a null entry and give the club no nation.
    TEAM *add_team(int32_t nation_id, int16_t reputation)
    {
        auto *club = new CLUB;
        club->set_nation(nations[nation_id]);
        club->set_unique_id(next_id);
        club->set_finance(new CLUB_FINANCE_BASE(0));
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        // Club and team share one id, and the counter moves on only after both have used it.
        team->set_unique_id(next_id++);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    void record(int32_t comp_id, TEAM *winner)
    {
        // The old history is dropped first, so a winner from an earlier case can't linger. Passing
        // a null winner therefore leaves the competition without any holder.
        records[comp_id]->set_history(nullptr);
        if (winner)
            manager->add_comp_history(records[comp_id], 2002, winner, nullptr, nullptr, nullptr);
    }

    // The stage's entrants in entry order.
    static std::vector<TEAM *> entrants(ACTUAL_COMP &cup)
    {
        std::vector<TEAM *> list;
        // A cup that made no stage, or whose first stage is not a cup stage, leaves this null. The
        // loop then never runs and the result is an empty list.
        auto *stage = cup.get_stage_list_count() > 0 ? dynamic_cast<CUP_STAGE *>(cup.get_stage(0)) : nullptr;
        for (int32_t i = 0; stage && i < stage->get_entry_count(); ++i)
            list.push_back(stage->get_entry(i)->team);
        return list;
    }

    // Held as an optional so that it is built after the base fixture's setup and destroyed before
    // its teardown.
    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    // The maps hold plain pointers to objects that were handed to the database; the fixture does
    // not delete them itself.
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, NATION *> nations;
    std::map<int32_t, std::vector<TEAM *>> teams;
    std::map<int32_t, COMP *> records;
    int32_t next_id = 1;
};

// Nations are compared by address, which works because the fixture makes one object per nation id.
int32_t count_of(const std::vector<TEAM *> &list, const NATION *nation)
{
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [&](const TEAM *team) { return team->get_nation() == nation; }));
}

} // namespace

TEST_F(WorldwideCups, TheGroupMakesTheCupsOfItsActiveContinents)
{
    const struct
    {
        const char *label;
        bool europe, north, south;
        std::vector<int32_t> expected;
    } cases[] = {
        {"none active", false, false, false, {}},
        {"North and Central America", false, true, false, {wwclub_comp_ids::panamericana}},
        {"Europe", true, false, false, {wwclub_comp_ids::intercontinental_cup}},
        {"South America", false, false, true, {wwclub_comp_ids::panamericana, wwclub_comp_ids::intercontinental_cup}},
    };
    for (const auto &c : cases) {
        // One through the world's flag, the others as played in the game.
        continents[3]->flag = c.europe ? 1 : 0;
        // Each case sets all three continents, so nothing carries over from the case before.
        continents[4]->modelled = c.north ? 1 : 0;
        continents[6]->modelled = c.south ? 1 : 0;
        RULE_GROUP group;
        wwclub_setup_comps(&group, 0);
        std::vector<int32_t> made;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            made.push_back(group.get_comps().get(i)->get_unique_id());
            // The test deletes the competitions itself, so the list must be emptied before the
            // group goes out of scope, or it would be left with dangling pointers.
            delete group.get_comps().get(i);
        }
        group.get_comps().clear(false, true);
        // Comparing whole vectors checks the order too: with South America active the pan-American
        // cup must come first.
        EXPECT_EQ(made, c.expected) << c.label;
    }
}

TEST_F(WorldwideCups, ThePanAmericanCupFillsTwoHalvesOfSixteenShuffledApart)
{
    // The least-known club of a nation with two places. Reputation alone would pick indexes 0 and
    // 1, so finding this one shows that it came in as holder.
    TEAM *holder = teams[1653][3];
    TEAM *entered_elsewhere = teams[1657][3];
    const struct
    {
        const char *label;
        TEAM *holder;
        bool holder_taken;
        // Places left for nation 1650. A holder takes one of the 16 slots in the first half, so
        // this nation drops from 2 to 1: 1 + 4+4+2+2+2+1 = 16.
        int32_t bolivian;
    } cases[] = {
        {"with the holder", holder, true, 1},
        {"without a holder", nullptr, false, 2},
        {"a holder entered elsewhere", entered_elsewhere, false, 2},
    };
    for (const auto &c : cases) {
        record(wwclub_comp_ids::panamericana, c.holder);
        // The mark must be set before the stages are created, because that is when the cup passes
        // over clubs already entered elsewhere.
        entered_elsewhere->set_continental_cup(records[sam_comp_ids::champions_cup]);
        WWCLUB_PANAMERICANA cup;
        cup.set_season_year_value(2003);
        cup.create_first_stages(true);
        const std::vector<TEAM *> list = entrants(cup);
        // Stops the test here on a wrong size, since the split at 16 below would otherwise run
        // past the end of a shorter list.
        ASSERT_EQ(list.size(), 32u) << c.label;
        const std::vector<TEAM *> first(list.begin(), list.begin() + 16);
        const std::vector<TEAM *> second(list.begin() + 16, list.end());
        EXPECT_EQ(std::count(first.begin(), first.end(), c.holder) == 1, c.holder_taken) << c.label;
        EXPECT_EQ(std::count(list.begin(), list.end(), entered_elsewhere), 0) << c.label;
        // Every nation's clubs stay in their half, the holder's nation's too.
        for (const auto &row : american_places) {
            // The half does not follow the continent: 1653, 1654, 1656 and 1658 are on continent 6
            // too, yet belong in the second half. Only membership is counted, so the order within
            // a half is free.
            const bool south = row.nation == 1651 || row.nation == 1649 || row.nation == 1652 ||
                               row.nation == 1655 || row.nation == 1657 || row.nation == 1650;
            int32_t places = row.nation == 1650 ? c.bolivian : row.places;
            // The holder heads the first half; its nation's own places are taken without it.
            int32_t in_first = count_of(first, nations[row.nation]);
            // For example, holder nation 1653 has one club in the first half, which becomes 0
            // here, and still fills its 2 places in the second.
            if (c.holder_taken && c.holder->get_nation() == nations[row.nation])
                --in_first;
            EXPECT_EQ(in_first, south ? places : 0) << c.label << " " << row.nation;
            EXPECT_EQ(count_of(second, nations[row.nation]), south ? 0 : places) << c.label << " " << row.nation;
        }
        // Nobody is marked as entered in the cup.
        for (TEAM *team : list)
            EXPECT_NE(team->get_continental_cup(), &cup);
    }
    entered_elsewhere->set_continental_cup(nullptr);

    // A played Argentina sends its clubs of the best last league positions that play in no
    // continental cup, whatever their division; not played, its best-known.
    nations[1651]->set_modelled(true);
    // Lower is better and 0 is the top. The best-known club gets 9, the worst of these, so picking
    // by reputation would give a different list.
    const uint8_t finishes[] = {9, 2, 1, 5};
    for (size_t i = 0; i < 4; ++i)
        teams[1651][i]->set_last_position(finishes[i]);
    TEAM *better = add_team(1651, 1000);
    better->set_last_position(0);
    // Ties with the other added club on position 0, so only its continental cup mark can keep it
    // out.
    TEAM *busy = add_team(1651, 900);
    busy->set_last_position(0);
    busy->set_continental_cup(records[sam_comp_ids::champions_cup]);
    WWCLUB_PANAMERICANA cup;
    ARRAY<TEAM *, int16_t> list;
    EXPECT_EQ(cup.add_nation_teams(1651, 4, list), 4);
    std::vector<TEAM *> taken;
    for (int32_t i = 0; i < list.get_count(); ++i)
        taken.push_back(list.get(i));
    // Positions 0, 1, 2 and 5 in that order; the club in position 9 misses the four places.
    EXPECT_EQ(taken, (std::vector<TEAM *>{better, teams[1651][2], teams[1651][1], teams[1651][3]}));
    nations[1651]->set_modelled(false);
    // Emptied so that indexes 0 and 1 below read the picks of the second call. The teams
    // themselves stay in use.
    list.clear(false, false);
    cup.add_nation_teams(1651, 2, list);
    EXPECT_EQ(list.get(0), teams[1651][0]);
    EXPECT_EQ(list.get(1), teams[1651][1]);
    busy->set_continental_cup(nullptr);

    // Starts at a value no cup could have, so reading 32 afterwards shows that the call wrote it.
    int16_t count = -1;
    std::unique_ptr<STAGE_SETTINGS> made(cup.create_stage_settings(0, count));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(made.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 32);
    // Columns are stage name id, teams, ties, new entrants, winner's prize, loser's prize and
    // prize for both. Each round has half the teams of the one before, and new clubs enter only in
    // the first.
    const std::vector<std::vector<int>> rounds = {{6, 32, 16, 32, 0, 0, 100000},
                                                  {7, 16, 8, 0, 0, 0, 100000},
                                                  {17, 8, 4, 0, 0, 0, 200000},
                                                  {18, 4, 2, 0, 0, 0, 400000},
                                                  {20, 2, 1, 0, 1500000, 750000, 0}};
    ASSERT_EQ(settings->get_rounds().get_count(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        const CUP_ROUND *round = settings->get_rounds().get(i);
        EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                    round->new_entrants, round->winner_prize, round->loser_prize,
                                    round->both_prize}),
                  rounds[i]);
        // These three values are the same in every round, so the final is played over two legs as
        // well.
        EXPECT_EQ(std::vector<int>({round->legs, round->draw_flags, round->second_match_rules}),
                  (std::vector<int>{2, 4, 2}));
    }
    EXPECT_EQ(settings->get_fate_actions().get_count(), 0);
    ARRAY<CONTINENT *, int8_t> taken_from;
    EXPECT_EQ(cup.list_continents(taken_from), 2);
    EXPECT_EQ(taken_from.get(0), continents[4]);
    EXPECT_EQ(taken_from.get(1), continents[6]);
}

TEST_F(WorldwideCups, TheIntercontinentalMatchPlaysTheSouthAmericanHolderAtHomeToTheEuropean)
{
    TEAM *south = teams[1651][0];
    // This club's nation is on continent 4, not in Europe. That makes no difference here, because
    // the cup takes its clubs from the recorded winners.
    TEAM *europe = teams[379][0];
    const struct
    {
        const char *label;
        TEAM *south, *europe;
    } cases[] = {{"both holders", south, europe}, {"no European holder", south, nullptr}};
    for (const auto &c : cases) {
        record(sam_comp_ids::champions_cup, c.south);
        record(european_comp_ids::champions_league, c.europe);
        WWCLUB_INTERCONTINENTAL_CUP cup;
        // The name has to be set before the stages are created, since the expected report begins
        // with it.
        cup.set_long_name(RAW_STRING("Intercontinental Cup"));
        cup.set_season_year_value(2003);
        // Cleared for each case, because the exact count of one below must not include earlier
        // reports.
        clear_captured_reports();
        cup.create_first_stages(true);
        if (c.europe) {
            // The order is part of the check: the South American holder is entered first, which
            // makes it the home side.
            EXPECT_EQ(entrants(cup), (std::vector<TEAM *>{south, europe})) << c.label;
        } else {
            EXPECT_EQ(cup.get_stage_list_count(), 0) << c.label;
            // With one club missing the cup makes no stage and counts as finished at once, rather
            // than waiting for a match that can't be played.
            EXPECT_EQ(cup.is_complete_flag(), 1) << c.label;
            EXPECT_EQ(count_captured_reports("Intercontinental Cup - no two clubs to play it this season."), 1);
        }
    }
    WWCLUB_INTERCONTINENTAL_CUP cup;
    cup.set_season_year_value(2003);
    EXPECT_EQ(cup.get_type_code(), comp_types::super_cup);
    // Deliberately different from 2, so the team count checked below can't simply be the number
    // passed in.
    int16_t count = 16;
    std::unique_ptr<STAGE_SETTINGS> made(cup.create_stage_settings(0, count));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(made.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *round = settings->get_rounds().get(0);
    EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants, round->legs,
                                round->draw_flags, round->fixture_kind, round->substitution_rule,
                                round->first_match_rules, round->venue_code}),
              (std::vector<int>{2, 1, 2, 1, 0, 5, 1, 2, 2}));
    // One match at 14:00 on the Friday nearest 5 December of the season, drawn on 21
    // November.
    const QV_SHORT_DATE match(round->match_date);
    // Months count from 0, so 11 is December, and weekday 6 is a Friday. 5 December 2003 is itself
    // a Friday, so the nearest one needs no shift. The time code 1400 stands for 14:00.
    EXPECT_EQ(std::vector<int>({match.get_day_of_month(), match.get_month(), match.get_year(),
                                match.get_day_of_week(), round->match_date.get_time_code()}),
              (std::vector<int>{5, 11, 2003, 6, 1400}));
    // Month 10 is November by the same count from 0.
    EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_month(), 10);
}
