// The award decisions and the award process's days: which period a team award covers,
// when a week's or month's award falls due and where its winner goes, the manager of the
// month, the thinning of a team award's candidates, the yearly award's history, and the
// process's lists and saved file.
#include "managers/awards/award_manager.h"

#include "../../database/record_fixture.h"
#include "award_world.h"

#include "competitions/comp_stats.h"
#include "database/award_classification.h"
#include "database/database_file_format.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/file_stream.h"
#include "game/game.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_shortlist.h"
#include "managers/awards/year_award_history.h"
#include "match/tactics.h"
#include "news/kinds/award_news.h"
#include "news/news.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

namespace {

// Keeps each award item it is handed with the flag it carried.
class AWARD_NEWS_LOG : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override { return keep(item); }
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override { return keep(item); }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        return keep(item);
    }

    std::vector<uint8_t> flags;

private:
    bool keep(NEWS_ITEM &item)
    {
        if (const auto *award = dynamic_cast<const AWARD_NEWS *>(&item))
            flags.push_back(award->own_club);
        return true;
    }
};

QV_SHORT_DATE date_of(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, 0);
    return date;
}

class AwardDecisions : public AWARD_WORLD
{
protected:
    void SetUp() override
    {
        AWARD_WORLD::SetUp();
        GAME_TEST_ACCESS::set_in_progress(game);
    }

    void TearDown() override
    {
        awards.clear_game();
        AWARD_WORLD::TearDown();
    }

    // A player who played that many matches of the given rating in the list.
    int32_t add_candidate(AWARD_PERSON_LIST &list, int32_t matches, uint8_t rating, AWARD *for_award)
    {
        const int32_t index = add_player();
        const MATCH_PLAYER_STATS line = line_of(index, rating);
        for (int32_t i = 0; i < matches; ++i)
            list.add_match_player(&line, &fixture, for_award);
        return index;
    }

    // A player of team 0 at home in the one position on every side, every other rating
    // and attribute at that standard, with a match of that rating in the list.
    int32_t add_squad_player(AWARD_PERSON_LIST &list, int32_t position_item, int8_t standard, uint8_t rating)
    {
        const int32_t index = add_candidate(list, 1, rating, award);
        auto *personal = new PERSON_DATA;
        auto *playing = new PLAYING_DATA;
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            personal->set_attribute(a, standard);
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing->set_item(item, standard);
        for (int32_t item = playing_items::goalkeeper; item <= playing_items::attacker; ++item)
            playing->set_item(item, 1);
        for (const int32_t item : {position_item, playing_items::right_side, playing_items::left_side,
                                   playing_items::central})
            playing->set_item(item, PLAYING_DATA::natural_rating);
        database.get_table(table_ids::person_data)->add_record(personal);
        database.get_table(table_ids::playing_data)->add_record(playing);
        ACTUAL_PLAYER *made = PERSON::as_actual_player(person(index));
        made->set_person_data(personal);
        made->set_playing_data(playing);
        made->set_current_ability(static_cast<int16_t>(standard * 8));
        return index;
    }

    MONTH_AWARD_DATA *add_month_award(uint8_t period, uint8_t kind = 6)
    {
        award->kind = kind;
        award->period = period;
        AWARD_DATA *data = awards.setup_award_data(award);
        awards.get_award_data_list().add(data);
        return dynamic_cast<MONTH_AWARD_DATA *>(data);
    }

    static std::string read_file(const FOLDER &folder)
    {
        std::string bytes;
        if (FILE *file = std::fopen(folder.build_path(FILE_NAME("award_man"), FILE_TYPE(".dat")).get_text(), "rb")) {
            char buffer[4096];
            size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                bytes.append(buffer, read);
            std::fclose(file);
        }
        return bytes;
    }

    static void write_file(const FOLDER &folder, const std::string &bytes)
    {
        if (FILE *file = std::fopen(folder.build_path(FILE_NAME("award_man"), FILE_TYPE(".dat")).get_text(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }

    GAME game;
    AWARD_MANAGER awards;
    AWARD_NEWS_LOG news;
};

TEST_F(AwardDecisions, ATeamAwardCoversThePeriodBeforeItsDecision)
{
    const struct
    {
        uint8_t period;
        QV_SHORT_DATE decided;
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
    } cases[] = {
        // Monday 8 September 2003: Monday 1 to Sunday 7 September.
        {1, date_of(8, 8, 2003), date_of(1, 8, 2003), date_of(7, 8, 2003)},
        {2, date_of(1, 2, 2004), date_of(1, 1, 2004), date_of(29, 1, 2004)},
        {2, date_of(1, 0, 2004), date_of(1, 11, 2003), date_of(31, 11, 2003)},
        {5, date_of(2, 0, 2004), date_of(1, 0, 2003), date_of(31, 11, 2003)},
    };
    TEAM_AWARD_DATA data;
    data.award = award;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.decided.get_day_of_year());
        award->period = c.period;
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        ASSERT_TRUE(data.find_period(c.decided, start, end));
        EXPECT_EQ(start.get_value(), c.start.get_value());
        EXPECT_EQ(end.get_value(), c.end.get_value());
    }
    // A season's award of no running competition and no nation has no period.
    award->period = 3;
    award->comp = nullptr;
    award->nation = nullptr;
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
    EXPECT_FALSE(data.find_period(date_of(1, 0, 2004), start, end));
}

TEST_F(AwardDecisions, AWeeksAwardFallsDueOnAMondayThreeDaysIntoItsWindow)
{
    MONTH_AWARD_DATA *data = add_month_award(1);
    ASSERT_NE(data, nullptr);
    const QV_SHORT_DATE monday = date_of(8, 8, 2003);
    const struct
    {
        const char *what;
        QV_SHORT_DATE window_start;
        bool decided;
    } cases[] = {
        {"window begun last Saturday", date_of(6, 8, 2003), false},
        {"window begun the Thursday before", date_of(4, 8, 2003), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        data->places[8].clear();
        data->candidates.clear();
        data->window_start = c.window_start;
        const int32_t winner = add_candidate(data->candidates, 1, 7, award);
        awards.process_day(monday);
        EXPECT_EQ(data->places[8].person == person(winner), c.decided);
        EXPECT_EQ(data->candidates.get_count(), c.decided ? 0 : 1);
    }
    // Not on the Tuesday.
    data->window_start = date_of(1, 7, 2003);
    add_candidate(data->candidates, 1, 7, award);
    awards.process_day(date_of(9, 8, 2003));
    EXPECT_EQ(data->candidates.get_count(), 1);
}

// A roll sets the window to the coming season, which has not begun: the last week or month
// of the season just ended is still decided. A window begun days ago is not.
TEST_F(AwardDecisions, ThePeriodBeforeARollIsDecidedUnderTheComingSeasonsWindow)
{
    const struct
    {
        const char *what;
        uint8_t period;
        QV_SHORT_DATE today;
        QV_SHORT_DATE window_start;
        bool decided;
    } cases[] = {
        {"week, window from the Saturday after", 1, date_of(8, 8, 2003), date_of(13, 8, 2003), true},
        {"month, window from late August", 2, date_of(1, 6, 2003), date_of(23, 7, 2003), true},
        {"month, window from 6 days before", 2, date_of(1, 6, 2003), date_of(25, 5, 2003), false},
        {"month, window from 11 days before", 2, date_of(1, 6, 2003), date_of(20, 5, 2003), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        awards.get_award_data_list().clear(true, false);
        MONTH_AWARD_DATA *data = add_month_award(c.period);
        ASSERT_NE(data, nullptr);
        data->window_start = c.window_start;
        const int32_t winner = add_candidate(data->candidates, 1, 7, award);
        awards.process_day(c.today);
        EXPECT_EQ(data->places[c.today.get_month()].person == person(winner), c.decided);
    }
}

TEST_F(AwardDecisions, AMonthsWinnerGoesToTheDecisionsMonthAndIsToldAndRecorded)
{
    // A player award of no competition, ranked by average rating.
    award->comp = nullptr;
    MONTH_AWARD_DATA *data = add_month_award(2, 4);
    ASSERT_NE(data, nullptr);
    data->window_start = date_of(1, 7, 2003);
    const QV_SHORT_DATE first_february = date_of(1, 1, 2004);
    set_date(first_february.get_day_of_year(), 2004);

    // No candidate: nothing is decided and the places stay.
    data->places[1].person = person(player);
    awards.process_day(first_february);
    EXPECT_EQ(data->places[1].person, person(player));
    EXPECT_TRUE(news.flags.empty());

    add_candidate(data->candidates, 3, 5, award);
    const int32_t best = add_candidate(data->candidates, 3, 9, award);
    awards.process_day(first_february);
    EXPECT_EQ(data->places[1].person, person(best));
    EXPECT_EQ(data->candidates.get_count(), 0);
    EXPECT_EQ(news.flags, (std::vector<uint8_t>{1, 0}));
    const std::vector<PERSON_HISTORY> lines = history_of(best);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, person_history_kinds::month_award);

    AWARD_PERSON_POINTERS places;
    EXPECT_EQ(awards.get_month_award_list(award, places), 1);
    EXPECT_EQ(awards.get_month_award_list(nullptr, places), -1);
}

TEST_F(AwardDecisions, TheManagerOfTheMonthHasTheMostLeaguePointsFirstTeamFirst)
{
    // The league's teams are read from its statistics: its own team list stays empty.
    COMP_STATS *stats = comp.setup_comp_stats();
    std::vector<ACTUAL_NON_PLAYER *> managers;
    for (const int32_t index : {1, 3, 4}) {
        ACTUAL_NON_PLAYER *manager = staff(index);
        ASSERT_NE(manager, nullptr);
        TEAM *side = team(static_cast<int32_t>(managers.size()));
        manager->set_club_team(side);
        manager->set_club_job(job_codes::manager);
        manager->set_club_team_date(QV_SHORT_DATE(100, 2003));
        side->set_manager(manager);
        stats->add_team_stats(side);
        managers.push_back(manager);
    }
    // The first team's manager has fewer points; the second and third share the most.
    const int32_t points[] = {5, 12, 12};
    for (size_t i = 0; i < managers.size(); ++i)
        managers[i]->get_staff_records()->month_league_points = points[i];
    EXPECT_EQ(find_best_manager(&comp), managers[1]);

    // Settled for less than 14 days, he does not count.
    managers[1]->set_club_team_date(QV_SHORT_DATE(195, 2003));
    EXPECT_EQ(find_best_manager(&comp), managers[2]);
    for (ACTUAL_NON_PLAYER *manager : managers)
        manager->get_staff_records()->month_league_points = 0;
    EXPECT_EQ(find_best_manager(&comp), nullptr);
    EXPECT_EQ(find_best_manager(nullptr), nullptr);
    stats->clear();
}

// The league's level reaches the running league from the world's record as a file holds
// it, in this version's form or as an older file's 1-10,000 figure; a month of its
// matches then has a manager of the month.
TEST_F(AwardDecisions, ALeagueReadFromAFileHasAManagerOfTheMonth)
{
    DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    COMP *record = world_fixture::record_at<COMP>(database, table_ids::competitions, 0);
    ASSERT_NE(record, nullptr);
    COMP_STATS *stats = comp.setup_comp_stats();
    ACTUAL_NON_PLAYER *const bosses[2] = {staff(1), staff(3)};
    for (int32_t side = 0; side < 2; ++side) {
        ASSERT_NE(bosses[side], nullptr);
        bosses[side]->set_club_team(team(side));
        bosses[side]->set_club_job(job_codes::manager);
        bosses[side]->set_club_team_date(QV_SHORT_DATE(100, 2003));
        team(side)->set_manager(bosses[side]);
        team(side)->set_reputation(5000);
        stats->add_team_stats(team(side));
    }
    const int16_t kept_version = database.get_version();
    // The two forms are laid out alike; only what the figure means differs.
    const struct
    {
        int16_t version;
        int16_t stored;
    } files[] = {{database_versions::current, 12}, {106, 6000}};
    for (const auto &file : files) {
        SCOPED_TRACE(file.version);
        record->set_reputation_level(file.stored);
        BYTE_STREAM stream(1, record_fixture::saved_bytes(*record));
        database.set_version(file.version);
        auto *read = new COMP;
        const int32_t slot = comps->get_count();
        ASSERT_TRUE(record_fixture::load_after_code(*read, stream, database, table_ids::competitions, slot));
        database.set_version(kept_version);
        // As the running league takes the place of the world's record.
        comp.copy_from(*read);
        comps->set_record(nullptr, slot, true);
        comps->compact();
        comp.set_nation(world_fixture::record_at<NATION>(database, table_ids::nations, 0));
        EXPECT_EQ(comp.get_reputation_level(), 12);

        for (ACTUAL_NON_PLAYER *boss : bosses)
            boss->delete_staff_records();
        MATCH_STATS match;
        match.result.competition = &comp;
        match.result.home_team = team(0);
        match.result.away_team = team(1);
        match.result.fixture_kind = 2;
        match.result.home.goals = 2;
        match.result.away.goals = 0;
        manager.process_match(&match);
        EXPECT_GT(bosses[0]->get_staff_records()->month_league_points, 0);
        EXPECT_EQ(find_best_manager(&comp), bosses[0]);
    }
    stats->clear();
}

TEST_F(AwardDecisions, ALongTeamListIsThinnedFromItsEnd)
{
    std::vector<AWARD_PERSON> records(72);
    const uint16_t flags[11] = {};
    const auto list_of = [&](size_t count) {
        AWARD_PERSON_POINTERS list;
        for (size_t i = 0; i < count; ++i)
            list.add(&records[i]);
        return list;
    };
    for (AWARD_PERSON &record : records)
        record.team = team(0);

    // Seventy are never thinned, even without teams.
    records[69].team = nullptr;
    AWARD_PERSON_POINTERS seventy = list_of(70);
    TEAM_AWARD_DATA::prune_candidates(seventy, flags);
    EXPECT_EQ(seventy.get_count(), 70);

    // Of 71 whose last has no team, exactly he goes: the one before him stays.
    records[69].team = nullptr;
    records[70].team = nullptr;
    AWARD_PERSON_POINTERS seventy_one = list_of(71);
    TEAM_AWARD_DATA::prune_candidates(seventy_one, flags);
    ASSERT_EQ(seventy_one.get_count(), 70);
    EXPECT_EQ(seventy_one.get(69), &records[69]);
}

// The team of a month or a season: the eleven go to the formation's places in slot order,
// each at home in his slot's position, a weaker second keeper stays out, what an earlier
// decision left is emptied, and only the season's team is told.
TEST_F(AwardDecisions, ATeamOfThePeriodIsTheFormationsElevenAndOnlyASeasonsIsTold)
{
    award->kind = award_kinds::team;
    award->formation = 0;
    award->comp = nullptr;
    award->nation = world_fixture::record_at<NATION>(database, table_ids::nations, 0);
    using namespace playing_items;
    const int32_t lineup[] = {goalkeeper, defender, defender, defender, defender, midfielder,
                              midfielder, midfielder, midfielder, attacker, attacker};
    const struct
    {
        uint8_t period;
        QV_SHORT_DATE decided;
        std::vector<uint8_t> told;
    } cases[] = {
        {2, date_of(1, 1, 2004), {}},
        {3, QV_SHORT_DATE(180, 2004), {1, 0}},
    };
    const TACTICS formation(default_award_formation);
    for (const auto &c : cases) {
        SCOPED_TRACE(int32_t(c.period));
        award->period = c.period;
        TEAM_AWARD_DATA data;
        data.award = award;
        data.places[15].person = person(player);
        std::vector<int32_t> squad;
        for (const int32_t item : lineup)
            squad.push_back(add_squad_player(data.candidates, item, 14, 8));
        const int32_t second_keeper = add_squad_player(data.candidates, goalkeeper, 3, 4);
        news.flags.clear();

        data.decide(c.decided, 0);
        std::set<const PERSON *> placed;
        for (int32_t p = 0; p < 11; ++p) {
            const PERSON *chosen = data.places[p].person;
            ASSERT_NE(chosen, nullptr) << p;
            const uint16_t natural = PERSON::as_actual_player(const_cast<PERSON *>(chosen))
                                         ->get_playing_data()
                                         ->get_natural_positions()
                                         .get_flags();
            EXPECT_TRUE(natural & formation.get_position_flags(p) & position_flags::positions) << p;
            placed.insert(chosen);
        }
        EXPECT_EQ(placed.size(), 11u);
        EXPECT_EQ(placed.count(person(second_keeper)), 0u);
        for (int32_t p = 11; p < TEAM_AWARD_DATA::place_count; ++p)
            EXPECT_EQ(data.places[p].person, nullptr) << p;
        EXPECT_EQ(data.candidates.get_count(), 0);
        EXPECT_EQ(news.flags, c.told);
        for (const int32_t index : squad) {
            const std::vector<PERSON_HISTORY> lines = history_of(index);
            ASSERT_EQ(lines.size(), 1u) << index;
            EXPECT_EQ(lines[0].kind, person_history_kinds::team_award);
            EXPECT_EQ(lines[0].award, award);
            EXPECT_EQ(lines[0].value0, 2004);
        }
        EXPECT_TRUE(history_of(second_keeper).empty());
    }
}

// The computer managers' votes: each manager of a team the computer runs votes once for a
// shortlisted candidate; a coach and a human do not. The shortlist's entries carry no
// matches to rank by, so the list handed on keeps the season's order whatever the votes,
// and a second collection counts the votes afresh. The decision on day 180 names the
// first and empties the shortlist.
TEST_F(AwardDecisions, EachComputerManagerVotesOnceAndTheSeasonsOrderStands)
{
    awards.setup_award_date();
    award->comp = nullptr;
    award->kind = award_kinds::player;
    award->period = 3;
    award->voting_scope = 8;
    auto *data = dynamic_cast<YEAR_AWARD_DATA *>(awards.setup_award_data(award));
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->shortlist, nullptr);
    awards.get_award_data_list().add(data);

    const struct
    {
        PERSON *person;
        int32_t team;
        uint8_t job;
    } staffing[] = {
        {staff(1), 0, job_codes::manager},
        {staff(3), 1, job_codes::manager},
        {staff(4), 2, job_codes::coach},
        {new HUMAN_NON_PLAYER, 3, job_codes::manager},
    };
    world_fixture::put(database, table_ids::persons, staffing[3].person, next_id++);
    for (const auto &s : staffing) {
        ASSERT_NE(s.person, nullptr);
        s.person->set_club_team(team(s.team));
        s.person->set_club_job(s.job);
        team(s.team)->set_manager(s.person);
    }
    const std::set<const PERSON *> voters = {staffing[0].person, staffing[1].person};

    std::vector<int32_t> ranked;
    for (const uint8_t rating : {9, 8, 7, 6})
        ranked.push_back(add_candidate(awards.get_season_list(), 10, rating, nullptr));
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AWARD_PERSON_POINTERS list;
        ASSERT_EQ(data->collect(list), 4);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(list.get(i)->person, person(ranked[static_cast<size_t>(i)])) << i;
        const AWARD_SHORTLIST &shortlist = *data->shortlist;
        ASSERT_EQ(shortlist.votes.get_count(), 2);
        std::set<const PERSON *> voted;
        for (int32_t v = 0; v < shortlist.votes.get_count(); ++v) {
            const AWARD_VOTE *vote = shortlist.votes.get(v);
            voted.insert(vote->voter);
            EXPECT_EQ(vote->award, award);
            bool listed = false;
            for (int32_t i = 0; i < shortlist.candidates.get_count(); ++i)
                listed = listed || shortlist.candidates.get(i)->person == vote->voted;
            EXPECT_TRUE(listed) << v;
        }
        EXPECT_EQ(voted, voters);
        int32_t counted = 0;
        for (int32_t i = 0; i < shortlist.candidates.get_count(); ++i)
            counted += shortlist.candidates.get(i)->votes;
        EXPECT_EQ(counted, 2);
    }

    awards.process_day(QV_SHORT_DATE(180, 2004));
    std::unique_ptr<HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>> years(awards.get_year_award_history_list(award));
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->get_count(), 1);
    EXPECT_EQ(years->get(0)->entries[0].person, person(ranked[0]));
    EXPECT_EQ(data->shortlist->candidates.get_count(), 0);
    EXPECT_EQ(data->shortlist->votes.get_count(), 0);
    EXPECT_EQ(data->shortlist->places, 0);
    EXPECT_EQ(data->shortlist->award, nullptr);
}

TEST_F(AwardDecisions, AYearlyAwardWritesItsFirstThreeToItsHistory)
{
    awards.setup_award_date();
    // Of no competition, ranked by average rating.
    award->comp = nullptr;
    award->kind = 6;
    award->period = 3;
    award->voting_scope = 1;
    auto *data = dynamic_cast<YEAR_AWARD_DATA *>(awards.setup_award_data(award));
    ASSERT_NE(data, nullptr);
    awards.get_award_data_list().add(data);
    std::vector<int32_t> placed;
    for (const uint8_t rating : {9, 8, 7, 6})
        placed.push_back(add_candidate(awards.get_season_list(), 10, rating, nullptr));

    awards.process_day(QV_SHORT_DATE(180, 2004));
    EXPECT_EQ(awards.get_season_list().get_count(), 0);
    std::unique_ptr<HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>> years(awards.get_year_award_history_list(award));
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->get_count(), 1);
    const YEAR_AWARD_HISTORY *year = years->get(0);
    EXPECT_EQ(year->year, 2004);
    for (int32_t p = 0; p < 3; ++p) {
        EXPECT_EQ(year->entries[p].person, person(placed[static_cast<size_t>(p)]));
        const std::vector<PERSON_HISTORY> lines = history_of(placed[static_cast<size_t>(p)]);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].value2, p + 1);
    }
    EXPECT_TRUE(history_of(placed[3]).empty());

    clear_captured_reports();
    EXPECT_EQ(awards.get_year_award_history_list(nullptr), nullptr);
    EXPECT_EQ(count_captured_reports("AWARD_MANAGER::get_year_award_history_list - Null award."), 1);
}

// A competition's awards are decided when its season ends, on the clubs as they played it
// and from the list that holds the whole season: a league of the calendar year is read from
// the calendar-year list, and a nation that rolls on 7 July, after the season list was
// emptied, has nothing left to decide. A player of a club that is to come up does not win
// with his matches of the division below; a player of a club that is to go down does.
TEST_F(AwardDecisions, ACompetitionsAwardIsDecidedOnItsSeasonsEndAsItWasPlayed)
{
    awards.setup_award_date();
    COMP *league = award->comp;
    COMP *below = world_fixture::record_at<COMP>(database, table_ids::competitions, 1);
    NATION *nation = world_fixture::record_at<NATION>(database, table_ids::nations, 0);
    // Sides of the highest standing make a match of the league worth 2 points to a player
    // rated 8 or more, 1 to one rated 4 to 7.
    for (const int32_t t : {0, 1, 3})
        team(t)->set_reputation(10000);
    const struct
    {
        const char *what;
        uint8_t period;
        uint8_t kind;
        QV_SHORT_DATE season_start;
        QV_SHORT_DATE season_end;
        bool calendar_year;
        // The day the list holding the season is emptied, and the nation's roll.
        QV_SHORT_DATE emptied;
        QV_SHORT_DATE roll;
    } cases[] = {
        {"top scorer, August to May", 4, award_kinds::goalscorer, date_of(3, 7, 2002), date_of(18, 4, 2003), false,
         QV_SHORT_DATE(AWARD_MANAGER::season_clear_day, 2003), date_of(7, 6, 2003)},
        {"player of the season, August to May", 3, award_kinds::player, date_of(3, 7, 2002), date_of(18, 4, 2003),
         false, QV_SHORT_DATE(AWARD_MANAGER::season_clear_day, 2003), date_of(7, 6, 2003)},
        {"top scorer, March to November", 4, award_kinds::goalscorer, date_of(8, 2, 2003), date_of(9, 10, 2003), true,
         QV_SHORT_DATE(AWARD_MANAGER::calendar_year_clear_day, 2004), date_of(1, 2, 2004)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        awards.get_award_data_list().clear(true, false);
        awards.get_season_list().clear();
        awards.get_calendar_year_list().clear();
        team(1)->set_division(league);
        team(3)->set_division(below);
        award->period = c.period;
        award->kind = c.kind;
        AWARD_DATA *data = awards.setup_award_data(award);
        ASSERT_NE(data, nullptr);
        data->window_start = c.season_start;
        awards.get_award_data_list().add(data);

        AWARD_PERSON_LIST &season = c.calendar_year ? awards.get_calendar_year_list() : awards.get_season_list();
        AWARD_PERSON_LIST &other = c.calendar_year ? awards.get_season_list() : awards.get_calendar_year_list();
        const auto listed = [&](AWARD_PERSON_LIST &list, int32_t side, uint8_t rating, uint8_t goals) {
            const int32_t index = add_player();
            person(index)->set_club_team(team(side));
            MATCH_PLAYER_STATS line = line_of(index, rating);
            line.goals = goals;
            for (int32_t i = 0; i < 12; ++i)
                list.add_match_player(&line, &fixture, nullptr);
            return index;
        };
        const int32_t going_down = listed(season, 1, 6, 1);
        const int32_t staying = listed(season, 0, 3, 0);
        listed(season, 3, 9, 2);
        // Only part of the season is in the other list, and its best player leads it.
        listed(other, 0, 9, 2);

        set_date(c.season_end.get_day_of_year(), c.season_end.get_year());
        awards.process_competition_end(below);
        awards.process_competition_end(league);
        std::unique_ptr<HISTORY_ENTRY_LIST<YEAR_AWARD_HISTORY>> years(awards.get_year_award_history_list(award));
        ASSERT_NE(years, nullptr);
        ASSERT_EQ(years->get_count(), 1);
        const YEAR_AWARD_HISTORY &year = *years->get(0);
        EXPECT_EQ(year.year, c.season_end.get_year());
        EXPECT_EQ(year.entries[0].person, person(going_down));
        EXPECT_EQ(year.entries[0].value, c.kind == award_kinds::goalscorer ? 12 : 0);
        EXPECT_EQ(year.entries[1].person, person(staying));
        EXPECT_EQ(year.entries[2].person, nullptr);

        // The list's day, then the roll: the clubs change divisions and the award runs in
        // the coming season, with no second decision.
        set_date(c.emptied.get_day_of_year(), c.emptied.get_year());
        awards.process_day(c.emptied);
        EXPECT_EQ(season.get_count(), 0);
        team(1)->set_division(below);
        team(3)->set_division(league);
        set_date(c.roll.get_day_of_year(), c.roll.get_year());
        awards.process_new_season(nation);
        years.reset(awards.get_year_award_history_list(award));
        ASSERT_NE(years, nullptr);
        EXPECT_EQ(years->get_count(), 1);
    }
}

// The list a competition's season is read from: the one emptied last on or before the
// season began, else the one emptied first.
TEST_F(AwardDecisions, ASeasonIsReadFromTheListThatHasTakenItWhole)
{
    awards.setup_award_date();
    const struct
    {
        const char *what;
        QV_SHORT_DATE since;
        QV_SHORT_DATE today;
        bool calendar_year;
    } cases[] = {
        {"August to May", date_of(3, 7, 2002), date_of(18, 4, 2003), false},
        {"March to November", date_of(8, 2, 2003), date_of(9, 10, 2003), true},
        {"February to May, both emptied before", date_of(8, 1, 2003), date_of(18, 4, 2003), true},
        {"from the season list's own day", QV_SHORT_DATE(180, 2002), date_of(18, 4, 2003), false},
        {"June to May, both emptied since", date_of(10, 5, 2002), date_of(18, 4, 2003), false},
        {"April to January, both emptied since", date_of(1, 3, 2003), date_of(10, 0, 2004), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AWARD_PERSON_LIST &expected = c.calendar_year ? awards.get_calendar_year_list() : awards.get_season_list();
        EXPECT_EQ(&awards.get_list_since(c.since, c.today), &expected);
    }
}

TEST_F(AwardDecisions, TheListsEmptyOnTheirDaysAfterTheDecisions)
{
    awards.setup_award_date();
    const struct
    {
        int16_t day;
        bool season_emptied;
        bool year_emptied;
    } cases[] = {{0, false, false}, {1, false, true}, {179, false, false}, {180, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        awards.get_season_list().clear();
        awards.get_calendar_year_list().clear();
        add_candidate(awards.get_season_list(), 1, 5, nullptr);
        add_candidate(awards.get_calendar_year_list(), 1, 5, nullptr);
        awards.process_day(QV_SHORT_DATE(c.day, 2004));
        EXPECT_EQ(awards.get_season_list().get_count(), c.season_emptied ? 0 : 1);
        EXPECT_EQ(awards.get_calendar_year_list().get_count(), c.year_emptied ? 0 : 1);
    }
}

TEST_F(AwardDecisions, TheSavedFileGivesBackEveryKindAndBothLists)
{
    const FOLDER folder(FOLDER::temporary_folder);
    MONTH_AWARD_DATA *month = add_month_award(2);
    ASSERT_NE(month, nullptr);
    add_candidate(month->candidates, 2, 6, award);
    month->places[4].person = person(player);
    auto *plain = new YEAR_AWARD_DATA;
    plain->award = award;
    auto *voted = new YEAR_AWARD_DATA;
    voted->award = award;
    voted->shortlist = new AWARD_SHORTLIST(YEAR_AWARD_DATA::shortlist_places, award);
    auto *candidate = new AWARD_PERSON;
    candidate->person = person(player);
    candidate->votes = 2;
    voted->shortlist->candidates.add(candidate);
    auto *side = new TEAM_AWARD_DATA;
    side->award = award;
    side->places[3].person = person(player);
    add_candidate(side->candidates, 1, 8, award);
    for (AWARD_DATA *data : std::initializer_list<AWARD_DATA *>{plain, voted, side})
        awards.get_award_data_list().add(data);
    add_candidate(awards.get_season_list(), 4, 7, nullptr);
    awards.get_season_list().clear_day = AWARD_MANAGER::season_clear_day;
    ASSERT_TRUE(awards.save(folder));
    const std::string saved = read_file(folder);

    awards.clear_game();
    ASSERT_TRUE(awards.load(folder));
    ASSERT_EQ(awards.get_award_data_list().get_count(), 4);
    const auto *month_read = dynamic_cast<MONTH_AWARD_DATA *>(awards.get_award_data_list().get(0));
    const auto *plain_read = dynamic_cast<YEAR_AWARD_DATA *>(awards.get_award_data_list().get(1));
    const auto *voted_read = dynamic_cast<YEAR_AWARD_DATA *>(awards.get_award_data_list().get(2));
    const auto *side_read = dynamic_cast<TEAM_AWARD_DATA *>(awards.get_award_data_list().get(3));
    ASSERT_TRUE(month_read && plain_read && voted_read && side_read);
    EXPECT_EQ(month_read->places[4].person, person(player));
    EXPECT_EQ(month_read->candidates.get_count(), 1);
    EXPECT_EQ(plain_read->shortlist, nullptr);
    ASSERT_NE(voted_read->shortlist, nullptr);
    EXPECT_EQ(voted_read->shortlist->candidates.get(0)->votes, 2);
    EXPECT_EQ(side_read->places[3].person, person(player));
    EXPECT_EQ(side_read->candidates.get_count(), 1);
    EXPECT_EQ(awards.get_season_list().get_count(), 1);
    EXPECT_EQ(awards.get_season_list().clear_day, AWARD_MANAGER::season_clear_day);
    EXPECT_NE(awards.get_year_history(), nullptr);
    ASSERT_TRUE(awards.save(folder));
    EXPECT_EQ(read_file(folder), saved);

    // An entry of no known kind ends the load: what follows it cannot be found.
    std::string unknown = saved;
    unknown[FILE_STREAM::header_size + 2] = 7;
    write_file(folder, unknown);
    EXPECT_FALSE(awards.load(folder));
    EXPECT_EQ(awards.get_award_data_list().get_count(), 0);

    // Another version is not read.
    {
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("award_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 2, 0));
        file.write_bytes(reinterpret_cast<const uint8_t *>(saved.data()) + FILE_STREAM::header_size,
                         static_cast<int32_t>(saved.size() - FILE_STREAM::header_size));
        file.close();
    }
    clear_captured_reports();
    EXPECT_FALSE(awards.load(folder));
    EXPECT_EQ(count_captured_reports("AWARD_MANAGER::load() - Could not load data from file."), 1);

    // A file that cannot be written fails the save: the game saved without it would not load.
    const std::string path = folder.build_path(FILE_NAME("award_man"), FILE_TYPE(".dat")).get_text();
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    EXPECT_FALSE(awards.save(folder));
    EXPECT_EQ(count_captured_reports("AWARD_MANAGEr::save() - Could not save data to file."), 1);
    std::filesystem::remove(path);
}

} // namespace
