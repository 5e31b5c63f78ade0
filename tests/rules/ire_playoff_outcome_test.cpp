// Ireland's promotion and relegation play-off played through the calendar to the season
// end: whatever the Premier Division's club does, the leagues keep 10 and 12 clubs and
// only the clubs the play-off decided change division.
#include "../foundation/file_fixture.h"
#include "report_capture.h"

#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "rules/association_recipes.h"
#include "rules/ire_leagues.h"
#include "rules/ire_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

// The two leagues of 10 and 12 in Ireland's rule group, with a calendar.
class IrelandPlayOffOutcomes : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        top.clear();
        lower.clear();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        ireland = new NATION;
        ireland->set_unique_id(770);
        ireland->three_letter_code = RAW_STRING("IRL");
        ireland->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(ireland);
        DYNLIB::register_table(irl_rule_table);
        auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        international->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(international);
        group = new RULE_GROUP(rule_group_kinds::nation, ireland, europe);
        ASSERT_TRUE(group->bind_entry_points());
        group->set_fixture_group(find_or_add_fixture_group(rule_group_kinds::nation, ireland, nullptr));
        rule_groups->add_group(group);

        premier = add_league(new IRE_PREM);
        first = add_league(new IRE_FIRST);
        for (const int32_t id : {ire_ids::regional_league_a, ire_ids::regional_league_c, ire_ids::regional_league_b,
                                 ire_ids::regional_league_d, association_recipes::non_league_pool_id}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(ireland);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        for (const int32_t id : {6, 7, 17, 18, 20, 21, 28, 73, 76, 77, 78, 79, 80, 81, 82, 83, 112, 115})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        for (int32_t i = 0; i < 10; ++i)
            top.push_back(add_club(3000 + i, premier));
        for (int32_t i = 0; i < 12; ++i)
            lower.push_back(add_club(4000 + i, first));
        set_today(day(9, 6, 2002));
        manager->lay_out(2002);
        clear_captured_reports();
    }

    void TearDown() override
    {
        rule_groups.reset();
        DYNLIB::release_registrations();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    template <class T> T *add_league(T *league)
    {
        league->set_season_year_value(2002);
        league->set_nation(ireland);
        league->set_rule_group(group);
        database->get_table(table_ids::competitions)->add_record(league);
        group->get_comps().add(league);
        return league;
    }

    TEAM *add_club(int32_t club_id, COMP *division)
    {
        auto *club = new CLUB;
        club->set_nation(ireland);
        club->set_unique_id(club_id);
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(club_id);
        team->set_division(division);
        team->set_reputation(100);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.assign_short_date(date);
        database->set_current_date(now);
    }

    // Ends the league's table in the order given, the last team top.
    static void finish(ACTUAL_COMP *league, const std::vector<TEAM *> &teams)
    {
        auto *table = dynamic_cast<LEAGUE_STAGE *>(league->get_stage(0));
        ASSERT_NE(table, nullptr);
        for (int32_t i = 0; i < static_cast<int32_t>(teams.size()); ++i) {
            LEAGUE_TEAM *row = table->find_table_row(teams[i]);
            ASSERT_NE(row, nullptr);
            row->overall.played = 40;
            row->overall.results = 40;
            row->overall.won = static_cast<int16_t>(2 * i);
            row->overall.points = static_cast<int16_t>(6 * i);
        }
        table->get_state(true);
        table->get_state(false);
        league->on_stage_finished(table);
    }

    // Runs the play-off's days up to the day given: its draws and releases.
    void run_to(CUP_STAGE *playoff, const QV_SHORT_DATE &last)
    {
        for (QV_SHORT_DATE d = day(27, 1, 2003); d.get_value() <= last.get_value(); d = d.add_days(1)) {
            set_today(d);
            playoff->daily_step();
        }
    }

    // Plays every stored match of the two clubs in the play-off, the winner winning each.
    int32_t play_tie(CUP_STAGE *playoff, TEAM *winner, TEAM *loser)
    {
        int32_t played = 0;
        while (FIXTURE *fixture =
                   manager->find_fixture(day(1, 1, 2003), day(28, 2, 2003), winner, loser, premier, true)) {
            RESULT result;
            result.init_from_fixture(*fixture);
            const bool winner_home = result.home_team == winner;
            result.home.goals = winner_home ? 2 : 0;
            result.away.goals = winner_home ? 0 : 2;
            result.home.outcome = winner_home ? outcomes::won : outcomes::lost;
            result.away.outcome = winner_home ? outcomes::lost : outcomes::won;
            manager->store_result(result);
            uint8_t a = 0;
            uint8_t b = 0;
            playoff->process_match(result, a, b);
            if (++played > 3)
                break;
        }
        return played;
    }

    int32_t count_in(const COMP *division) const
    {
        int32_t count = 0;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            count += static_cast<const TEAM *>(teams->get_record(i))->get_division() == division ? 1 : 0;
        return count;
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    CONTINENT *europe = nullptr;
    NATION *ireland = nullptr;
    RULE_GROUP *group = nullptr;
    IRE_PREM *premier = nullptr;
    IRE_FIRST *first = nullptr;
    // In table order from the bottom: top[1] is the Premier Division's second-last,
    // lower[10] the First Division's second.
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
};

} // namespace

TEST_F(IrelandPlayOffOutcomes, EveryOutcomeLeavesTenAndTwelveWithTheDecidedClubsMoved)
{
    struct OUTCOME
    {
        const char *name;
        bool premier_wins_semi_final;
        bool premier_wins_final;
    };
    const OUTCOME cases[] = {
        {"out in the semi-final", false, false},
        {"out in the final", true, false},
        {"winning", true, true},
    };
    for (const OUTCOME &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        premier->create_first_stages(true);
        first->create_first_stages(true);
        finish(premier, top);
        finish(first, lower);
        ASSERT_EQ(premier->get_stage_list_count(), 2);
        auto *playoff = dynamic_cast<CUP_STAGE *>(premier->get_stage(1));
        ASSERT_NE(playoff, nullptr);

        TEAM *const second = lower[10];
        TEAM *const third = lower[9];
        TEAM *const fourth = lower[8];
        TEAM *const premier_club = top[1];
        run_to(playoff, day(29, 1, 2003));
        EXPECT_EQ(play_tie(playoff, second, third), 2);
        TEAM *const semi_winner = c.premier_wins_semi_final ? premier_club : fourth;
        TEAM *const semi_loser = c.premier_wins_semi_final ? fourth : premier_club;
        EXPECT_EQ(play_tie(playoff, semi_winner, semi_loser), 2);
        run_to(playoff, day(9, 2, 2003));
        TEAM *const final_winner = c.premier_wins_final ? premier_club : second;
        TEAM *const final_loser = c.premier_wins_final ? second : semi_winner;
        EXPECT_EQ(play_tie(playoff, final_winner, final_loser), 1);

        manager->apply_division_changes(group);
        EXPECT_EQ(count_in(premier), 10);
        EXPECT_EQ(count_in(first), 12);
        // The champion always goes up and the bottom club down; the Premier Division's
        // club goes down unless it wins, in which case the First Division sends no second.
        std::vector<TEAM *> up = {lower[11]};
        std::vector<TEAM *> down = {top[0]};
        if (!c.premier_wins_final) {
            up.push_back(second);
            down.push_back(premier_club);
        }
        for (TEAM *team : up)
            EXPECT_EQ(team->get_division(), premier) << team->get_unique_id();
        for (TEAM *team : down)
            EXPECT_EQ(team->get_division(), first) << team->get_unique_id();
        for (TEAM *team : top)
            if (std::find(down.begin(), down.end(), team) == down.end())
                EXPECT_EQ(team->get_division(), premier) << team->get_unique_id();
    }
}
