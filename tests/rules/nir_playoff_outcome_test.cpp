// Northern Ireland's two play-offs of the later seasons played through the calendar to the
// season end: whichever club wins each, the leagues keep 16 and 10 clubs and only the
// clubs the tables and play-offs decided change division.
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
#include "rules/nir_leagues.h"
#include "rules/nir_rule_group.h"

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

bool holds(const std::vector<TEAM *> &teams, const TEAM *team)
{
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// The 2003 leagues of 16 and 10 over the unplayed division, with a calendar.
class NorthernIrelandPlayOffOutcomes : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        top.clear();
        lower.clear();
        below.clear();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        nation = new NATION;
        nation->set_unique_id(nir_ids::nation);
        nation->three_letter_code = RAW_STRING("NIR");
        nation->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(nation);
        DYNLIB::register_table(nir_rule_table);
        auto *international = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        international->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(international);
        group = new RULE_GROUP(rule_group_kinds::nation, nation, europe);
        ASSERT_TRUE(group->bind_entry_points());
        group->set_fixture_group(find_or_add_fixture_group(rule_group_kinds::nation, nation, nullptr));
        rule_groups->add_group(group);

        premier = add_league(new NIR_PREM);
        first = add_league(new NIR_FIRST);
        pool = new COMP;
        pool->set_unique_id(nir_ids::unplayed_division);
        pool->set_nation(nation);
        database->get_table(table_ids::competitions)->add_record(pool);
        for (const int32_t id : {17, 18, 20, 21, 108, 109})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        for (int32_t i = 0; i < 16; ++i)
            top.push_back(add_club(3000 + i, premier));
        for (int32_t i = 0; i < 10; ++i)
            lower.push_back(add_club(4000 + i, first));
        for (int32_t i = 0; i < 12; ++i)
            below.push_back(add_club(5000 + i, pool));
        set_today(day(21, 6, 2003));
        manager->lay_out(2003);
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
        league->set_season_year_value(2003);
        league->set_nation(nation);
        league->set_rule_group(group);
        database->get_table(table_ids::competitions)->add_record(league);
        group->get_comps().add(league);
        return league;
    }

    TEAM *add_club(int32_t club_id, COMP *division)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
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

    // Draws and releases the play-offs over the days of May 2004.
    void run_may(std::initializer_list<CUP_STAGE *> playoffs)
    {
        for (QV_SHORT_DATE d = day(20, 4, 2004); d.get_value() <= day(31, 5, 2004).get_value(); d = d.add_days(1)) {
            set_today(d);
            for (CUP_STAGE *playoff : playoffs)
                playoff->daily_step();
        }
    }

    // Plays every stored match of the two clubs in the play-off, the winner winning each.
    int32_t play_tie(CUP_STAGE *playoff, ACTUAL_COMP *comp, TEAM *winner, TEAM *loser)
    {
        int32_t played = 0;
        while (FIXTURE *fixture = manager->find_fixture(day(1, 4, 2004), day(30, 6, 2004), winner, loser, comp, true)) {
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
    NATION *nation = nullptr;
    RULE_GROUP *group = nullptr;
    NIR_PREM *premier = nullptr;
    NIR_FIRST *first = nullptr;
    COMP *pool = nullptr;
    // In table order from the bottom.
    std::vector<TEAM *> top;
    std::vector<TEAM *> lower;
    std::vector<TEAM *> below;
};

} // namespace

TEST_F(NorthernIrelandPlayOffOutcomes, EveryOutcomeKeepsSixteenAndTen)
{
    for (const bool premier_club_wins : {false, true})
        for (const bool first_club_wins : {false, true}) {
            SCOPED_TRACE(testing::Message() << "premier club wins " << premier_club_wins << ", first division club wins "
                                            << first_club_wins);
            TearDown();
            SetUp();
            premier->create_first_stages(true);
            first->create_first_stages(true);
            finish(premier, top);
            finish(first, lower);
            ASSERT_EQ(premier->get_stage_list_count(), 2);
            ASSERT_GE(first->get_stage_list_count(), 2);
            auto *upper_playoff = dynamic_cast<CUP_STAGE *>(premier->get_stage(1));
            CUP_STAGE *lower_playoff = nullptr;
            for (int32_t i = 0; i < first->get_stage_list_count(); ++i)
                if (auto *stage = dynamic_cast<CUP_STAGE *>(first->get_stage(i)); stage && !stage->is_virtual())
                    lower_playoff = stage;
            ASSERT_TRUE(upper_playoff && lower_playoff);
            // The unplayed division's straight riser and challenger.
            ARRAY<TEAM *, int16_t> &risers = first->get_extra_team_list();
            ASSERT_EQ(risers.get_count(), 1);
            TEAM *const riser = risers.get(0);
            ARRAY<TEAM *, int16_t> drawn;
            lower_playoff->get_teams(drawn);
            ASSERT_EQ(drawn.get_count(), 2);
            TEAM *const challenger = holds(below, drawn.get(0)) ? drawn.get(0) : drawn.get(1);
            ASSERT_TRUE(holds(below, challenger));
            ASSERT_NE(challenger, riser);

            TEAM *const premier_club = top[1];
            TEAM *const first_second = lower[8];
            TEAM *const first_club = lower[1];
            run_may({upper_playoff, lower_playoff});
            EXPECT_EQ(play_tie(upper_playoff, premier, premier_club_wins ? premier_club : first_second,
                               premier_club_wins ? first_second : premier_club),
                      2);
            EXPECT_EQ(play_tie(lower_playoff, first, first_club_wins ? first_club : challenger,
                               first_club_wins ? challenger : first_club),
                      2);

            // The leagues hear of their finished play-offs as after any day's results.
            premier->process_stages(false);
            first->process_stages(false);
            manager->apply_division_changes(group);
            EXPECT_EQ(count_in(premier), 16);
            EXPECT_EQ(count_in(first), 10);
            std::vector<TEAM *> to_premier = {lower[9]};
            std::vector<TEAM *> to_first = {top[0], riser};
            std::vector<TEAM *> to_pool = {lower[0]};
            if (!premier_club_wins) {
                to_premier.push_back(first_second);
                to_first.push_back(premier_club);
            }
            if (!first_club_wins) {
                to_first.push_back(challenger);
                to_pool.push_back(first_club);
            }
            for (TEAM *team : to_premier)
                EXPECT_EQ(team->get_division(), premier) << team->get_unique_id();
            for (TEAM *team : to_first)
                EXPECT_EQ(team->get_division(), first) << team->get_unique_id();
            for (TEAM *team : to_pool)
                EXPECT_EQ(team->get_division(), pool) << team->get_unique_id();
        }
}
