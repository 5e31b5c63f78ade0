/*
 * Builds a small England in memory and checks how its cups choose and order their entrants, plan
 * their rounds, pass on their winners and store their state. The main fixture creates the
 * database, the competition manager and plain competition records; a test then adds clubs, makes a
 * cup for a season and calls create_first_stages, whose result is read back through entrants.
 * Round plans are read separately through settings_of and compared by expect_rounds, so they can
 * be checked without any clubs. Clubs and past winners have to be in place before the first stages
 * are created. A second fixture, with a temporary folder, covers saving and loading the League
 * Cup.
 */
#include "../foundation/file_fixture.h"

#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/eng_cups.h"
#include "rules/eng_leagues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// The month is given as 1 to 12 and passed on counted from 0, so day(26, 10, 2002) hands over
// month 9.
QV_SHORT_DATE day(int32_t day_of_month, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month - 1, year, 0);
    return date;
}

// England's leagues, cups and pool as world records, a competition manager for the
// round-date templates and the cups' stage names.
class EnglishCups : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both are built anew for each test. The database has to exist before the continent,
        // nation and competition records can be added to its tables.
        database.emplace();
        rule_groups.emplace();
        rule_groups->set_comp_manager(new COMP_MANAGER);
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        england = new NATION;
        england->set_unique_id(eng_ids::nation);
        england->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(england);
        // These are plain records that clubs and histories refer to. The cup objects under test
        // are made separately by make.
        for (const int32_t id : {eng_ids::premier_league, eng_ids::first_division, eng_ids::second_division,
                                 eng_ids::third_division, eng_ids::conference, eng_ids::fa_trophy, eng_ids::fa_cup,
                                 association_recipes::non_league_pool_id})
            add_comp(id);
        // The names share one text, so the tests tell them apart by id. Ids 112 and 115 are those
        // of the two sections of the Vans Trophy.
        for (const int32_t id : {6, 7, 8, 9, 10, 11, 17, 18, 20, 28, 112, 115, 144})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        QV_DATE now;
        // The date lies before the first cup match the tests expect, on 20 August 2002. The Vans
        // Trophy test moves it forward when it needs a later day.
        now.assign_short_date(day(1, 7, 2002));
        database->set_current_date(now);
    }

    void TearDown() override
    {
        // The competitions go first, while the records and the manager they were built on still
        // exist. The database goes last.
        for (ACTUAL_COMP *comp : made)
            delete comp;
        rule_groups.reset();
        database.reset();
    }

    COMP *add_comp(int32_t id)
    {
        auto *record = new COMP;
        record->set_unique_id(id);
        record->set_nation(england);
        database->get_table(table_ids::competitions)->add_record(record);
        return record;
    }

    COMP *comp(int32_t id) const
    {
        return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id));
    }

    // Sets only the season: stages and round dates wait until a test asks for them. The fixture
    // keeps the pointer and deletes it in TearDown, so a test must not delete it itself.
    template <class T> T *make(uint16_t season)
    {
        auto *made_comp = new T;
        made_comp->set_season_year_value(season);
        made.push_back(made_comp);
        return made_comp;
    }

    // A club and its first team in the league (none: outside every league).
    TEAM *add_club(int32_t league_id, int32_t club_id = -1)
    {
        auto *club = new CLUB;
        club->set_nation(england);
        database->get_table(table_ids::clubs)->add_record(club);
        // Without a given id, club and team share one number, since the counter moves on only when
        // the team takes it: the first call gives club 1000 and team 1000, the next 1001 for both.
        // With a given id only the team uses the counter.
        club->set_unique_id(club_id == -1 ? next_id : club_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(next_id++);
        // A league id of -1 leaves the division null, which division_of reports as -1 again.
        team->set_division(league_id == -1 ? nullptr : comp(league_id));
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // The result keeps the order of creation, so tests can pick out clubs by position, such as the
    // first two of the Premier League.
    std::vector<TEAM *> add_clubs(int32_t league_id, int32_t count)
    {
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i)
            teams.push_back(add_club(league_id));
        return teams;
    }

    // Gives the competition a last winner and runner-up. A second call for the same record points
    // it at a new history and leaves the earlier one in the table. Either team may be null, which
    // the Charity Shield test uses for a missing runner-up.
    void set_record(COMP *record, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = record;
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        record->set_history(history);
    }

    // The teams of the competition's first stage, in entry order.
    static std::vector<TEAM *> entrants(ACTUAL_COMP &cup)
    {
        std::vector<TEAM *> teams;
        auto *stage = dynamic_cast<CUP_STAGE *>(cup.get_stage(0));
        // A missing stage, or one that is not a cup stage, ends the loop at once and gives an
        // empty list, so the callers' size checks fail instead of a null stage being read.
        for (int32_t i = 0; stage && i < stage->get_entry_count(); ++i)
            teams.push_back(stage->get_entry(i)->team);
        return teams;
    }

    // A null team and a team without a division both give -1, so the result can be compared with
    // any league id without a check beforehand.
    static int32_t division_of(const TEAM *team)
    {
        return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
    }

    // Held as optionals so that SetUp and TearDown decide when each is built and destroyed, and in
    // which order.
    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    CONTINENT *europe = nullptr;
    NATION *england = nullptr;
    std::vector<ACTUAL_COMP *> made;
    // Starts above the club ids 615 and 620 that one test sets by hand, so automatic ids do not
    // collide with them.
    int32_t next_id = 1000;
};

// The caller owns the returned settings. The result is null when the cup has no such stage, which
// the tests use to prove where the stages end. The count is a copy, so a value written to it is
// not seen by the caller.
std::unique_ptr<CUP_SETTINGS> settings_of(ACTUAL_COMP &cup, int8_t stage, int16_t count = -1)
{
    return std::unique_ptr<CUP_SETTINGS>(dynamic_cast<CUP_SETTINGS *>(cup.create_stage_settings(stage, count)));
}

// Puts year and day into one number that leaves out the time: day 200 of 2002 becomes 2002200. A
// year has at most 366 days, so two dates never share a key. Kick-off times are checked separately
// through the time code.
int32_t day_key(const QV_SHORT_DATE &date)
{
    return date.get_year() * 1000 + date.get_day_of_year();
}

// One expected round. A stage name of -1 stands for a round without a name.
struct ROUND_SHAPE
{
    int32_t stage_name;
    int16_t teams, ties, new_entrants;
    int32_t prize;
};

void expect_rounds(const CUP_SETTINGS &settings, const std::vector<ROUND_SHAPE> &shapes)
{
    // A failed size check leaves only this helper, not the test that called it, but it keeps the
    // loop from reading rounds that do not exist.
    ASSERT_EQ(settings.get_rounds().get_count(), static_cast<int32_t>(shapes.size()));
    for (size_t i = 0; i < shapes.size(); ++i) {
        const CUP_ROUND *round = settings.get_round(static_cast<int32_t>(i));
        const int32_t name = round->stage_name ? round->stage_name->get_unique_id() : -1;
        EXPECT_EQ(name, shapes[i].stage_name) << i;
        EXPECT_EQ(round->team_count, shapes[i].teams) << i;
        EXPECT_EQ(round->tie_count, shapes[i].ties) << i;
        EXPECT_EQ(round->new_entrants, shapes[i].new_entrants) << i;
        EXPECT_EQ(round->winner_prize, shapes[i].prize) << i;
    }
}

} // namespace

TEST_F(EnglishCups, TheFaCupTakesSixtyNonLeagueClubsThenTheLeaguesFromTheBottom)
{
    const std::vector<TEAM *> conference = add_clubs(eng_ids::conference, 22);
    add_clubs(association_recipes::non_league_pool_id, 50);
    // The Trophy's winner plays nowhere now; its runner-up has gone up to the Third Division.
    TEAM *trophy_winner = add_club(-1);
    // Counts towards the Third Division, so 23 more clubs bring that division to its 24.
    TEAM *promoted = add_club(eng_ids::third_division);
    add_clubs(eng_ids::third_division, 23);
    add_clubs(eng_ids::second_division, 24);
    add_clubs(eng_ids::first_division, 24);
    add_clubs(eng_ids::premier_league, 20);
    set_record(comp(eng_ids::fa_trophy), trophy_winner, promoted);

    for (const uint16_t season : {2002, 2003}) {
        ENG_FA_CUP *cup = make<ENG_FA_CUP>(season);
        cup->create_first_stages(true);
        const std::vector<TEAM *> teams = entrants(*cup);
        // 60 places for the non-league clubs and 24 + 24 + 24 + 20 for the four leagues make 152.
        // The set below has the same size only if no club was entered twice.
        ASSERT_EQ(teams.size(), 152u) << season;
        EXPECT_EQ(std::set<TEAM *>(teams.begin(), teams.end()).size(), 152u) << season;
        // One planned stage, whose entrants the cup's statistics hold: they keep its winner.
        EXPECT_EQ(cup->get_stage_count(), 1) << season;
        cup->predict_positions();
        ASSERT_NE(cup->get_comp_stats(), nullptr) << season;
        EXPECT_EQ(cup->get_comp_stats()->get_count(), 152) << season;
        // Without a running Trophy after the first season the pool makes up the 60.
        const bool with_winner = season == 2002;
        EXPECT_EQ(std::count(teams.begin(), teams.begin() + 60, trophy_winner), with_winner ? 1 : 0) << season;
        // Searched over the whole list: the promoted runner-up must enter with its new division
        // and not a second time as a Trophy finalist.
        EXPECT_EQ(std::count(teams.begin(), teams.end(), promoted), 1) << season;
        const auto pool = std::count_if(teams.begin(), teams.begin() + 60, [](const TEAM *team) {
            return division_of(team) == association_recipes::non_league_pool_id;
        });
        // The 22 Conference clubs and the Trophy winner leave 60 - 22 - 1 = 37 places for the
        // pool. In 2003 the winner drops out and the pool supplies 38.
        EXPECT_EQ(pool, with_winner ? 37 : 38) << season;
        for (TEAM *club : conference)
            EXPECT_EQ(std::count(teams.begin(), teams.begin() + 60, club), 1) << season;
        // The pool comes first, then the Conference and the finalists mixed.
        for (int32_t i = 0; i < 60; ++i)
            EXPECT_EQ(division_of(teams[i]) == association_recipes::non_league_pool_id, i < pool) << i;
        const int32_t leagues[] = {eng_ids::third_division, eng_ids::second_division, eng_ids::first_division,
                                   eng_ids::premier_league};
        const int32_t sizes[] = {24, 24, 24, 20};
        // The league clubs begin right after the 60 non-league places, and the index runs on
        // through the four divisions without starting again.
        size_t at = 60;
        for (int32_t league = 0; league < 4; ++league)
            for (int32_t i = 0; i < sizes[league]; ++i, ++at)
                EXPECT_EQ(division_of(teams[at]), leagues[league]) << season << " " << at;
    }
}

TEST_F(EnglishCups, TheFaCupRoundsReplayDrawsUntilTheSemiFinalsAndPayPerTieWon)
{
    ENG_FA_CUP *cup = make<ENG_FA_CUP>(2002);
    cup->add_round_dates();
    auto settings = settings_of(*cup, 0);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 152);
    EXPECT_EQ(settings_of(*cup, 1), nullptr);
    // Each round is filled by the winners of the one before and its new entrants: 28 + 52 = 80,
    // then 40 with nobody new, then 20 + 44 = 64. The entrants add up to 56 + 52 + 44 = 152, and
    // from 64 on the field halves down to the final.
    expect_rounds(*settings, {{144, 56, 28, 56, 20000},
                              {6, 80, 40, 52, 20000},
                              {7, 40, 20, 0, 30000},
                              {8, 64, 32, 44, 50000},
                              {9, 32, 16, 0, 75000},
                              {10, 16, 8, 0, 150000},
                              {11, 8, 4, 0, 400000},
                              {18, 4, 2, 0, 1000000},
                              {20, 2, 1, 0, 2000000}});
    for (int32_t i = 0; i < settings->get_rounds().get_count(); ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        // Indexes 7 and 8 are the semi-finals and the final, where replays stop. The fixture kind
        // already changes one round earlier, at index 6, so it has its own condition.
        const bool late = i >= 7;
        EXPECT_EQ(round->replays, late ? 0 : 1) << i;
        EXPECT_EQ(round->first_match_rules, late ? 3 : 0) << i;
        EXPECT_EQ(round->days_between_legs, 7) << i;
        EXPECT_EQ(round->second_leg_kick_off, 1930) << i;
        EXPECT_EQ(round->fixture_kind, i >= 6 ? 5 : 3) << i;
        EXPECT_EQ(round->legs, 1) << i;
    }
    const CUP_ROUND *first = settings->get_round(0);
    EXPECT_EQ(day_key(first->match_date), day_key(day(26, 10, 2002)));
    EXPECT_EQ(first->match_date.get_day_of_week(), 7);
    const CUP_ROUND *semi = settings->get_round(7);
    const CUP_ROUND *final_round = settings->get_round(8);
    EXPECT_EQ(semi->venue_code, 3);
    EXPECT_EQ(final_round->venue_code, 2);
    EXPECT_EQ(day_key(final_round->match_date), day_key(day(17, 5, 2003)));
    // The finalists are known only after the semi-finals, so the final is drawn on the day those
    // are played.
    EXPECT_EQ(day_key(final_round->draw_date), day_key(semi->match_date));
}

TEST_F(EnglishCups, TheLeagueCupMovesContinentalClubsToTheEndAndEntersAtMostTwelveLate)
{
    std::vector<COMP *> continental;
    // The reputations are 5, 10 and 15, far enough apart to show which competition's clubs were
    // placed first.
    for (int32_t i = 0; i < 3; ++i) {
        continental.push_back(add_comp(5000 + i));
        continental.back()->set_reputation_level(static_cast<int16_t>(5 * (i + 1)));
    }
    add_clubs(eng_ids::third_division, 24);
    add_clubs(eng_ids::second_division, 24);
    const std::vector<TEAM *> first = add_clubs(eng_ids::first_division, 24);
    const std::vector<TEAM *> premier = add_clubs(eng_ids::premier_league, 20);
    // Fourteen clubs abroad, in competitions of three reputations.
    std::vector<TEAM *> abroad(premier.begin(), premier.begin() + 12);
    abroad.insert(abroad.end(), first.begin(), first.begin() + 2);
    // The clubs are dealt out in turn, which gives 5, 5 and 4 clubs to the three competitions and
    // mixes them in the list. The expected order therefore cannot come from the order of creation.
    for (size_t i = 0; i < abroad.size(); ++i)
        abroad[i]->set_continental_cup(continental[i % 3]);

    ENG_LEAGUE_CUP *cup = make<ENG_LEAGUE_CUP>(2003);
    cup->create_first_stages(true);
    // Fourteen clubs play abroad, but the count of late entrants stops at its cap of 12.
    EXPECT_EQ(cup->get_late_entrants(), 12);
    const std::vector<TEAM *> teams = entrants(*cup);
    ASSERT_EQ(teams.size(), 92u);
    int32_t last_reputation = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const COMP *abroad_in = teams[i]->get_continental_cup();
        // The 14 clubs abroad fill the end of the list, even the two beyond the cap: 92 - 14 = 78
        // is the first of their places.
        EXPECT_EQ(abroad_in != nullptr, i >= 78) << i;
        if (abroad_in) {
            // The lowest competition's clubs first.
            EXPECT_GE(abroad_in->get_reputation_level(), last_reputation) << i;
            last_reputation = abroad_in->get_reputation_level();
        }
    }
    // At home the Third and Second Division come before the rest.
    for (size_t i = 0; i < 48; ++i)
        EXPECT_TRUE(division_of(teams[i]) == eng_ids::third_division ||
                    division_of(teams[i]) == eng_ids::second_division)
            << i;

    // Twelve late entrants leave no new club for the second round.
    auto settings = settings_of(*cup, 0);
    ASSERT_NE(settings, nullptr);
    // With 12 clubs held back, the other 80 start in the first round. They shrink to 40 and then
    // 20, and 20 winners plus the 12 late entrants make the 32 of the third round.
    EXPECT_EQ(settings->get_round(1)->new_entrants, 0);
    EXPECT_EQ(settings->get_round(2)->new_entrants, 12);
}

TEST_F(EnglishCups, TheLeagueCupHasAPreliminaryTieOnlyIn2002)
{
    // The ids 615 and 620 mark the two clubs of the preliminary tie. One is created first in its
    // division and the other last, and 620 is expected ahead of 615, so neither place can follow
    // from the order of creation.
    add_club(eng_ids::third_division, 615);
    add_clubs(eng_ids::third_division, 23);
    add_clubs(eng_ids::second_division, 23);
    add_club(eng_ids::second_division, 620);
    add_clubs(eng_ids::first_division, 24);
    const std::vector<TEAM *> premier = add_clubs(eng_ids::premier_league, 20);
    COMP *abroad = add_comp(5000);
    premier[0]->set_continental_cup(abroad);
    premier[1]->set_continental_cup(abroad);

    ENG_LEAGUE_CUP *early = make<ENG_LEAGUE_CUP>(2002);
    early->add_round_dates();
    early->create_first_stages(true);
    const std::vector<TEAM *> teams = entrants(*early);
    ASSERT_EQ(teams.size(), 92u);
    EXPECT_EQ(teams[0]->get_club()->get_unique_id(), 620);
    EXPECT_EQ(teams[1]->get_club()->get_unique_id(), 615);
    auto settings = settings_of(*early, 0);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 92);
    // The preliminary winner joins 69 clubs to make 70, 35 winners and 13 newcomers make 48, and
    // 24 winners and 8 more make 32. The entrants sum to 2 + 69 + 13 + 8 = 92.
    expect_rounds(*settings, {{28, 2, 1, 2, 10000},
                              {6, 70, 35, 69, 20000},
                              {7, 48, 24, 13, 20000},
                              {8, 32, 16, 8, 30000},
                              {9, 16, 8, 0, 75000},
                              {17, 8, 4, 0, 200000},
                              {18, 4, 2, 0, 500000},
                              {20, 2, 1, 0, 1000000}});
    const CUP_ROUND *preliminary = settings->get_round(0);
    EXPECT_EQ(preliminary->draw_flags, 4);
    EXPECT_EQ(settings->get_round(1)->draw_flags, 0);
    EXPECT_EQ(day_key(preliminary->match_date), day_key(day(20, 8, 2002)));
    EXPECT_EQ(preliminary->match_date.get_time_code(), 1930);
    const CUP_ROUND *semi = settings->get_round(6);
    EXPECT_EQ(semi->legs, 2);
    EXPECT_EQ(semi->second_match_rules, 15);
    const CUP_ROUND *final_round = settings->get_round(7);
    EXPECT_EQ(final_round->legs, 1);
    EXPECT_EQ(final_round->first_match_rules, 3);
    EXPECT_EQ(final_round->venue_code, 2);
    // The semi-finals have two legs, so the final is drawn a week after the first of them and not
    // on the match day itself.
    EXPECT_EQ(day_key(final_round->draw_date), day_key(semi->match_date.add_days(7)));

    ENG_LEAGUE_CUP *later = make<ENG_LEAGUE_CUP>(2003);
    later->create_first_stages(true);
    EXPECT_EQ(later->get_late_entrants(), 2);
    // The assignment releases the 2002 settings, so the round pointers taken from them above are
    // not used from here on.
    settings = settings_of(*later, 0);
    ASSERT_NE(settings, nullptr);
    // Two clubs abroad enter in the third round. The others have to leave 30 winners for them: 60
    // clubs give 30, 30 newcomers bring it back to 60, and those give 30 again, which with the 2
    // makes 32.
    expect_rounds(*settings, {{6, 60, 30, 60, 20000},
                              {7, 60, 30, 30, 20000},
                              {8, 32, 16, 2, 30000},
                              {9, 16, 8, 0, 75000},
                              {17, 8, 4, 0, 200000},
                              {18, 4, 2, 0, 500000},
                              {20, 2, 1, 0, 1000000}});
}

TEST_F(EnglishCups, TheLateEntrantsTravelAsOneByteAndACountBeyondTheCapIsRefused)
{
    const std::vector<TEAM *> premier = add_clubs(eng_ids::premier_league, 20);
    COMP *abroad = add_comp(5000);
    for (int32_t i = 0; i < 5; ++i)
        premier[i]->set_continental_cup(abroad);
    ENG_LEAGUE_CUP *cup = make<ENG_LEAGUE_CUP>(2003);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_late_entrants(), 5);

    MESSAGE stream(0);
    ASSERT_TRUE(cup->save_parent_link(stream));
    // Written straight after the saved value, so the stream holds 5 and then 13, one more than the
    // cap. The later loads read on from there without another seek.
    ASSERT_TRUE(stream.write_char(13));
    stream.seek(0);
    ENG_LEAGUE_CUP *loaded = make<ENG_LEAGUE_CUP>(2003);
    // This load must take exactly what the save wrote. If it took more or less, the next one would
    // not meet the 13.
    ASSERT_TRUE(loaded->load_parent_link(stream));
    EXPECT_EQ(loaded->get_late_entrants(), 5);
    // Emptied here so that the count below covers only the refused load.
    clear_captured_reports();
    EXPECT_FALSE(loaded->load_parent_link(stream));
    // A refused value must not replace the one loaded before.
    EXPECT_EQ(loaded->get_late_entrants(), 5);
    EXPECT_EQ(count_captured_reports("13 late entrants"), 1);
    // Both values have been read by now, so this load fails because the stream has ended.
    EXPECT_FALSE(loaded->load_parent_link(stream));
}

// The League Cup's competition file in a temporary save folder.
class LeagueCupFile : public FILE_FIXTURE
{
protected:
    // The base fixture goes first because the temporary root comes from it. The save folder is
    // created here so that the cup has somewhere to write.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        fs::create_directories(root / "save");
    }

    void TearDown() override
    {
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // The name is built from the competition's id and has to match the one used by save, since the
    // test changes this file directly.
    fs::path file() const { return root / "save" / ("comp_" + std::to_string(eng_ids::league_cup) + ".dat"); }

    std::optional<DATABASE> database;
};

TEST_F(LeagueCupFile, TheLateEntrantsTravelAtTheEndOfTheCompetitionFile)
{
    // These cups live on the stack and are not registered anywhere. Loading a stream of one byte
    // is a short way to give the cup 7 late entrants without creating clubs or stages.
    ENG_LEAGUE_CUP cup;
    MESSAGE count(0);
    ASSERT_TRUE(count.write_char(7));
    count.seek(0);
    ASSERT_TRUE(cup.load_parent_link(count));
    ASSERT_TRUE(cup.save(folder_at(root / "save")));

    ENG_LEAGUE_CUP loaded;
    ASSERT_TRUE(loaded.load(folder_at(root / "save")));
    EXPECT_EQ(loaded.get_late_entrants(), 7);

    // A damaged count is refused and the load fails.
    BYTES bytes = read_bytes(file());
    ASSERT_FALSE(bytes.empty());
    // Checked before the byte is replaced: it proves that the count is the last thing in the file,
    // so the change below touches nothing else.
    ASSERT_EQ(bytes.back(), 7);
    bytes.back() = 200;
    write_bytes(file(), bytes);
    clear_captured_reports();
    // A fresh object, so the 0 expected below shows that the refused count was not taken over. The
    // report must name 200, which means the byte is read as unsigned and not as -56.
    ENG_LEAGUE_CUP damaged;
    EXPECT_FALSE(damaged.load(folder_at(root / "save")));
    EXPECT_EQ(damaged.get_late_entrants(), 0);
    EXPECT_EQ(count_captured_reports("200 late entrants"), 1);
}

TEST_F(EnglishCups, TheCharityShieldPairsTheCupHolderWithTheChampionOrTheRunnerUp)
{
    TEAM *holder = add_club(eng_ids::premier_league);
    TEAM *champion = add_club(eng_ids::premier_league);
    TEAM *runner_up = add_club(eng_ids::premier_league);
    const struct
    {
        TEAM *league_winner;
        TEAM *expected;
    } cases[] = {{champion, champion}, {holder, runner_up}};
    for (const auto &c : cases) {
        // The beaten cup finalist is the champion in both cases. In the second case a shield that
        // took the cup's finalist instead of the league's runner-up would therefore be noticed.
        set_record(comp(eng_ids::fa_cup), holder, champion);
        set_record(comp(eng_ids::premier_league), c.league_winner, runner_up);
        ENG_CHARITY *shield = make<ENG_CHARITY>(2003);
        shield->create_first_stages(true);
        EXPECT_EQ(entrants(*shield), (std::vector<TEAM *>{holder, c.expected}));
    }

    ENG_CHARITY *shield = make<ENG_CHARITY>(2003);
    auto settings = settings_of(*shield, 0);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 2);
    // The single round has no stage name, which the helper reports as -1.
    expect_rounds(*settings, {{-1, 2, 1, 2, 0}});
    const CUP_ROUND *round = settings->get_round(0);
    EXPECT_EQ(round->first_match_rules, 2);
    EXPECT_EQ(round->replays, 0);
    EXPECT_EQ(round->venue_code, 2);
    EXPECT_EQ(round->fixture_kind, 5);
    EXPECT_EQ(day_key(round->match_date), day_key(day(10, 8, 2003)));
    EXPECT_EQ(round->match_date.get_time_code(), 1400);
    EXPECT_EQ(settings_of(*shield, 1), nullptr);

    // Without a runner-up for a champion holding the cup the shield is not played.
    set_record(comp(eng_ids::premier_league), holder, nullptr);
    clear_captured_reports();
    shield->create_first_stages(true);
    EXPECT_EQ(shield->get_stage_list_count(), 0);
    // With no stage to play, the competition has to count as complete straight away.
    EXPECT_EQ(shield->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports("no two clubs"), 1);
}

TEST_F(EnglishCups, TheVansTrophySplitsItsSixtyFourClubsNorthAndSouthByTheirGrounds)
{
    int32_t next_city = 1;
    // Gives a team a ground in a city of its own. The ground's id is taken after the counter has
    // moved, so city 1 goes with ground 2. The overlap with the next city does no harm, as the two
    // kinds of record are in separate tables.
    auto give_ground = [&](TEAM *team, float coordinate) {
        auto *city = new CITY;
        city->set_unique_id(next_city++);
        city->location_x = coordinate;
        database->get_table(table_ids::cities)->add_record(city);
        auto *ground = new STADIUM;
        ground->set_unique_id(next_city);
        ground->set_city(city);
        database->get_table(table_ids::stadiums)->add_record(ground);
        team->set_stadium(ground);
    };
    std::vector<TEAM *> league = add_clubs(eng_ids::second_division, 24);
    const std::vector<TEAM *> third = add_clubs(eng_ids::third_division, 24);
    league.insert(league.end(), third.begin(), third.end());
    // Spreads the clubs out of creation order: 0, 37, 74, then 111 % 101 = 10. Since 101 is prime,
    // the 48 clubs get 48 different coordinates.
    for (size_t i = 0; i < league.size(); ++i)
        give_ground(league[i], static_cast<float>((i * 37) % 101));
    // The 48 league clubs leave 16 of the 64 places, fewer than the 22 clubs added here. The two
    // without a ground are expected among those chosen.
    const std::vector<TEAM *> conference = add_clubs(eng_ids::conference, 22);
    // Two Conference clubs without a ground sort last.
    for (size_t i = 2; i < conference.size(); ++i)
        give_ground(conference[i], static_cast<float>(i));

    ENG_VANS_TROPHY *trophy = make<ENG_VANS_TROPHY>(2002);
    trophy->create_first_stages(true);
    ASSERT_EQ(trophy->get_stage_list_count(), 2);
    std::vector<TEAM *> north;
    std::vector<TEAM *> south;
    auto *first = dynamic_cast<CUP_STAGE *>(trophy->get_stage(0));
    auto *second = dynamic_cast<CUP_STAGE *>(trophy->get_stage(1));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->get_entry_count(), 32);
    ASSERT_EQ(second->get_entry_count(), 32);
    // A team without a ground counts as -1, below every coordinate given out here, which matches
    // its place at the end of the south.
    auto coordinate = [](const TEAM *team) {
        const STADIUM *ground = team->get_stadium();
        return ground ? ground->get_city()->location_x : -1.0f;
    };
    // The start values lie outside the coordinates in use, so the first club of each section
    // replaces them.
    float lowest_north = 1000;
    float highest_south = -1000;
    std::set<TEAM *> all;
    for (int32_t i = 0; i < 32; ++i) {
        lowest_north = std::min(lowest_north, coordinate(first->get_entry(i)->team));
        highest_south = std::max(highest_south, coordinate(second->get_entry(i)->team));
        all.insert(first->get_entry(i)->team);
        all.insert(second->get_entry(i)->team);
    }
    // Equality is allowed because a Conference club may share its coordinate with a league club,
    // and the border may run between the two.
    EXPECT_GE(lowest_north, highest_south);
    EXPECT_EQ(all.size(), 64u);
    for (TEAM *team : league)
        EXPECT_EQ(all.count(team), 1u);
    EXPECT_EQ(second->get_entry(30)->team->get_stadium(), nullptr);
    EXPECT_EQ(second->get_entry(31)->team->get_stadium(), nullptr);
    ASSERT_NE(trophy->get_comp_stats(), nullptr);
    EXPECT_EQ(trophy->get_comp_stats()->get_count(), 64);

    // Each section's final is settled: the north's away side and the south's home side win.
    const struct
    {
        CUP_STAGE *section;
        int16_t home, away;
        uint8_t winning_side;
    } finals[] = {{first, 2, 5, 1}, {second, 7, 3, 0}};
    for (const auto &f : finals) {
        // A section of 32 clubs plays 16, 8, 4, 2 and 1 ties, so its final is tie 0 of round 4.
        CUP_TIE *tie = f.section->get_tie(4, 0);
        ASSERT_NE(tie, nullptr);
        tie->sides[0].team = f.home;
        tie->sides[1].team = f.away;
        tie->winning_side = f.winning_side;
    }

    // The final comes once both sections have finished, and only once.
    trophy->on_stage_finished(first);
    EXPECT_EQ(trophy->get_stage_list_count(), 2);
    first->set_finished(1);
    trophy->on_stage_finished(first);
    EXPECT_EQ(trophy->get_stage_list_count(), 2);
    second->set_finished(1);
    // The sections end after the final's template draw date, so it is drawn at once.
    QV_DATE march;
    march.assign_short_date(day(3, 3, 2003));
    database->set_current_date(march);
    trophy->on_stage_finished(second);
    EXPECT_EQ(trophy->get_stage_list_count(), 3);
    auto *final_stage = dynamic_cast<CUP_STAGE *>(trophy->get_stage(2));
    ASSERT_NE(final_stage, nullptr);
    ASSERT_EQ(final_stage->get_entry_count(), 2);
    EXPECT_EQ(final_stage->get_round(0)->state & cup_round_states::draw_pending, 0);
    // The north's winner first.
    EXPECT_EQ(final_stage->get_entry(0)->team, first->get_entry(5)->team);
    EXPECT_EQ(final_stage->get_entry(1)->team, second->get_entry(7)->team);
    // Both sections are still marked as finished, so a repeated call meets the same conditions as
    // the one that created the final. It must leave that stage in place and add no other.
    trophy->on_stage_finished(first);
    EXPECT_EQ(trophy->get_stage_list_count(), 3);
    EXPECT_EQ(trophy->get_stage(2), final_stage);
}

TEST_F(EnglishCups, TheVansTrophySectionsSendTheirWinnersToAGoldenGoalFinal)
{
    ENG_VANS_TROPHY *trophy = make<ENG_VANS_TROPHY>(2002);
    // The two sections differ only in their stage name, so one set of expectations serves both.
    // Asking for settings needs no clubs and no created stages.
    for (int8_t section = 0; section < 2; ++section) {
        auto settings = settings_of(*trophy, section);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->team_count, 32);
        ASSERT_NE(settings->get_stage_name(), nullptr);
        EXPECT_EQ(settings->get_stage_name()->get_unique_id(), section == 0 ? 112 : 115);
        expect_rounds(*settings,
                      {{6, 32, 16, 32, -1}, {7, 16, 8, 0, -1}, {17, 8, 4, 0, -1}, {18, 4, 2, 0, -1}, {20, 2, 1, 0, -1}});
        const CUP_ROUND *last = settings->get_round(4);
        EXPECT_EQ(last->legs, 2);
        EXPECT_EQ(last->second_match_rules, 46);
        EXPECT_EQ(last->second_leg_kick_off, 1500);
        EXPECT_EQ(settings->get_round(0)->first_match_rules, 2);
        // The second round is drawn the day after the first is played, so its draw date follows
        // from the first round's match date.
        EXPECT_EQ(day_key(settings->get_round(1)->draw_date), day_key(settings->get_round(0)->match_date.add_days(1)));
        ASSERT_EQ(settings->get_fate_actions().get_count(), 1);
        EXPECT_EQ(settings->get_round(4)->get_place_codes(cup_sides::loser).current, 6);
        EXPECT_EQ(settings->get_round(4)->get_place_codes(cup_sides::winner).current, 0);
        EXPECT_EQ(settings->get_round(0)->get_place_codes(cup_sides::loser).current, 10);
    }
    auto final_settings = settings_of(*trophy, 2);
    ASSERT_NE(final_settings, nullptr);
    EXPECT_EQ(final_settings->team_count, 2);
    expect_rounds(*final_settings, {{20, 2, 1, 2, -1}});
    // 34 is 32 + 2, and both bits must be set. Other bits of the rules are left open here.
    EXPECT_EQ(final_settings->get_round(0)->first_match_rules & 34, 34);
    EXPECT_EQ(final_settings->get_round(0)->venue_code, 2);
    EXPECT_EQ(settings_of(*trophy, 3), nullptr);

    const struct
    {
        int16_t count;
        int32_t id;
        uint8_t code;
    } places[] = {{1, 20, 0}, {1, 20, 1}, {2, 18, 1}, {4, 17, 1}, {8, 7, 1}, {16, 6, 1}, {32, -1, 9}};
    int16_t count = 0;
    for (uint8_t i = 0; i < 7; ++i) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(trophy->get_position_description(i, &description, &count));
        EXPECT_EQ(description.count, places[i].count) << int(i);
        EXPECT_EQ(description.id, places[i].id) << int(i);
        EXPECT_EQ(description.code, places[i].code) << int(i);
    }
    EXPECT_EQ(count, 7);
    // Valid positions run from 0 to 6, so 7 is the first that must be refused.
    STAGE_POSITION_DESCRIPTION beyond;
    EXPECT_FALSE(trophy->get_position_description(7, &beyond, &count));
}

TEST_F(EnglishCups, TheFaTrophyTakesTheFeedersInOrderThenTheConferenceAndFillsAShortFeeder)
{
    const struct
    {
        int32_t id;
        int32_t share;
    } feeders[] = {{5103714, 5}, {5111903, 5}, {5111902, 5}, {5111904, 5},
                   {5103715, 5}, {5111905, 5}, {5103716, 6}, {5111906, 6}};
    // The table is searched in id order.
    for (const int32_t id : {5103714, 5103715, 5103716, 5111902, 5111903, 5111904, 5111905, 5111906})
        add_comp(id);
    for (const auto &feeder : feeders) {
        // One feeder has only three clubs.
        add_clubs(feeder.id, feeder.id == 5111905 ? 3 : feeder.share + 2);
    }
    add_clubs(eng_ids::conference, 22);
    const std::vector<TEAM *> pool = add_clubs(association_recipes::non_league_pool_id, 4);

    ENG_FA_TROPHY *trophy = make<ENG_FA_TROPHY>(2003);
    // The make helper sets only the season, so the nation is given here before the entrants are
    // gathered.
    trophy->set_nation(england);
    clear_captured_reports();
    trophy->create_first_stages(true);
    const std::vector<TEAM *> teams = entrants(*trophy);
    ASSERT_EQ(teams.size(), 64u);
    EXPECT_EQ(std::set<TEAM *>(teams.begin(), teams.end()).size(), 64u);
    // The index runs on through the three loops, so each group must begin exactly where the one
    // before ended.
    size_t at = 0;
    for (const auto &feeder : feeders) {
        const int32_t taken = feeder.id == 5111905 ? 3 : feeder.share;
        for (int32_t i = 0; i < taken; ++i, ++at)
            EXPECT_EQ(division_of(teams[at]), feeder.id) << at;
    }
    for (int32_t i = 0; i < 22; ++i, ++at)
        EXPECT_EQ(division_of(teams[at]), eng_ids::conference) << at;
    // The short feeder leaves two places open, and two of the four pool clubs fill them at the
    // very end, not at the feeder's own place in the order.
    for (; at < 64; ++at)
        EXPECT_EQ(division_of(teams[at]), association_recipes::non_league_pool_id) << at;
    // The report gives the number found before the pool is used: 64 - 2 = 62.
    EXPECT_EQ(count_captured_reports("only 62 entrants found"), 1);

    auto settings = settings_of(*trophy, 0);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->team_count, 64);
    // The 64 clubs enter together in the first round, so the field simply halves down to the two
    // finalists.
    expect_rounds(*settings, {{8, 64, 32, 64, -1},
                              {9, 32, 16, 0, -1},
                              {10, 16, 8, 0, -1},
                              {11, 8, 4, 0, -1},
                              {18, 4, 2, 0, -1},
                              {20, 2, 1, 0, -1}});
    const CUP_ROUND *semi = settings->get_round(4);
    EXPECT_EQ(semi->legs, 2);
    EXPECT_EQ(semi->replays, 0);
    EXPECT_EQ(semi->second_match_rules, 15);
    const CUP_ROUND *final_round = settings->get_round(5);
    EXPECT_EQ(final_round->legs, 1);
    EXPECT_EQ(final_round->venue_code, 2);
    EXPECT_EQ(final_round->fixture_kind, 5);
    // As in the League Cup, the semi-finals have two legs and the final is drawn a week after the
    // first.
    EXPECT_EQ(day_key(final_round->draw_date), day_key(semi->match_date.add_days(7)));
}
