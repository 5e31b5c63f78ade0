/*
 * Plays matches through the record manager in a small test world and checks what it leaves behind.
 * Each match is built by match(), changed where a case needs it and handed to process_match(),
 * which updates both sides' season records, all-time records and running state and queues news as
 * pairs of team index and record kind. The tests read that queue with queued(), where the order of
 * entries counts too, and empty it with issue_record_news(). Tests that loop over cases rebuild
 * the records first, so that no case inherits a record, run or queue entry from the one before.
 */
#include "managers/team_container_record_manager.h"

#include "record_world.h"

#include <functional>
#include <string>

namespace {

using namespace record_world;
using NEWS_LIST = std::vector<std::pair<int32_t, int32_t>>;

// The accessors follow the club's pointers anew on each call, so they still work after a case has
// rebuilt the records. They dereference without a null check, so the records must have been set up
// first. What they return can be written to, and the tests seed records and runs that way.
class MatchRecords : public RECORD_WORLD
{
public:
    TCR_RECORDS &season(int32_t club) const { return *club_at(club)->season_records; }
    TCR_RECORDS &all_time(int32_t club) const { return *club_at(club)->all_time_records; }
    TCR_RECORD_STATE &state(int32_t club) const { return *club_at(club)->record_state; }

    // A fixture as the side saw it, for a record set before the match.
    SHORT_FIXTURE seen(int32_t club, int8_t goals_for, int8_t goals_against) const
    {
        SHORT_FIXTURE fixture;
        // The competition is what makes the fixture count as set: these tests read a competition
        // index of -1 as no record.
        fixture.set_comp(league);
        fixture.team = first_team(club);
        fixture.goals_for = goals_for;
        fixture.goals_against = goals_against;
        return fixture;
    }
};

} // namespace

// Club 0 at home to club 1 in the league, each case on fresh records.
TEST_F(MatchRecords, APlayedMatchMovesTalliesResultRecordsAndRunsAndQueuesNewsOnlyWhenItIsBigEnough)
{
    const struct
    {
        const char *name;
        int8_t home_goals;
        int8_t away_goals;
        int32_t month;
        uint16_t year;
        // Runs after the records are rebuilt and before the match, to seed them. It may be empty.
        std::function<void(MatchRecords &)> before;
        // The exact queue expected after the match, in order; an empty list means that nothing may
        // be queued.
        NEWS_LIST news;
        std::function<void(MatchRecords &)> check;
    } cases[] = {
        {"a goalless home draw",
         0,
         0,
         3,
         2004,
         [](MatchRecords &t) { t.state(0).won_run.count = 3; },
         {},
         [](MatchRecords &t) {
             // Both sides count the match, but only the home side counts a home game and its
             // crowd. The average is the total over the home games: 20000 / 1.
             EXPECT_EQ(t.state(0).matches_counted, 1);
             EXPECT_EQ(t.state(0).home_games, 1);
             EXPECT_EQ(t.state(0).home_games_total, 1);
             EXPECT_EQ(t.state(0).attendance_total, 20000);
             EXPECT_EQ(t.season(0).average_attendance, 20000);
             // Season records carry no year and leave it at 0; the year is filled in the all-time
             // records.
             EXPECT_EQ(t.season(0).average_attendance_year, 0);
             EXPECT_EQ(t.state(1).home_games, 0);
             EXPECT_EQ(t.state(1).matches_counted, 1);
             // A draw is neither a win nor a defeat, and a match without goals doesn't become the
             // highest-scoring one even where no record stands yet.
             for (const SHORT_FIXTURE *fixture :
                  {&t.season(0).biggest_win, &t.season(0).biggest_defeat, &t.season(0).highest_scoring_game,
                   &t.all_time(0).biggest_win, &t.all_time(0).highest_scoring_game})
                 EXPECT_EQ(fixture->get_comp_index(), -1);
             // A draw lengthens the unbeaten and winless runs together and ends the other two: the
             // home side's seeded winning run goes from 3 to 0.
             for (const int32_t club : {0, 1}) {
                 EXPECT_EQ(t.state(club).unbeaten_run.count, 1) << club;
                 EXPECT_EQ(t.state(club).winless_run.count, 1) << club;
                 EXPECT_EQ(t.state(club).won_run.count, 0) << club;
                 EXPECT_EQ(t.state(club).lost_run.count, 0) << club;
             }
             // With no earlier crowd to beat, the first one is both the highest and the lowest.
             EXPECT_EQ(t.all_time(0).highest_attendance, 20000);
             EXPECT_EQ(t.all_time(0).lowest_attendance, 20000);
         }},
        // Fifty home games: the crowd records would be news, but neither all-time one falls.
        {"7-0 two years in",
         7,
         0,
         3,
         2004,
         [](MatchRecords &t) {
             t.state(0).home_games_total = 49;
             t.all_time(0).highest_attendance = 90000;
             t.all_time(0).lowest_attendance = 100;
         },
         {{0, 7}, {1, 9}},
         [](MatchRecords &t) {
             // One league win fills both the general and the league record, in both sets. Its
             // seven goals queue no entry of kind 10, which the eight goals of the 5-3 case do.
             for (const TCR_RECORDS *records : {&t.season(0), &t.all_time(0)}) {
                 EXPECT_EQ(records->biggest_win.goals_for, 7);
                 EXPECT_EQ(records->biggest_league_win.goals_for, 7);
                 EXPECT_EQ(records->biggest_league_win.get_comp_index(), t.league->get_index());
             }
             EXPECT_EQ(t.all_time(1).biggest_defeat.goals_against, 7);
             // Each set is compared on its own: the season had no crowd yet and takes 20000, while
             // the seeded all-time 90000 stands.
             EXPECT_EQ(t.season(0).highest_attendance, 20000);
             EXPECT_EQ(t.all_time(0).highest_attendance, 90000);
         }},
        {"7-0 in the first 400 days",
         7,
         0,
         1,
         2003,
         [](MatchRecords &t) { t.state(0).home_games_total = 49; },
         {},
         [](MatchRecords &t) {
             // The early date holds back only the news. The records themselves change just as they
             // do later on.
             EXPECT_EQ(t.all_time(0).biggest_win.goals_for, 7);
             EXPECT_EQ(t.all_time(0).biggest_league_win.goals_for, 7);
             EXPECT_EQ(t.all_time(0).highest_attendance, 20000);
             EXPECT_EQ(t.all_time(1).biggest_defeat.goals_against, 7);
         }},
        // Three goals against two: the away side's 0-3 is its highest-scoring game.
        {"0-3 after a 2-0",
         3,
         0,
         3,
         2004,
         [](MatchRecords &t) {
             t.season(1).highest_scoring_game = t.seen(1, 2, 0);
             t.all_time(1).highest_scoring_game = t.seen(1, 2, 0);
         },
         {},
         [](MatchRecords &t) {
             for (const TCR_RECORDS *records : {&t.season(1), &t.all_time(1)}) {
                 // The goals of both sides decide: 0 + 3 beats 2 + 0, although the side's own
                 // goals fell from 2 to 0.
                 EXPECT_EQ(records->highest_scoring_game.goals_for, 0);
                 EXPECT_EQ(records->highest_scoring_game.goals_against, 3);
                 EXPECT_EQ(records->highest_scoring_game.team, t.first_team(1));
             }
         }},
        // Eight goals: the highest-scoring game is news, and its league record is not news
        // of its own.
        {"5-3",
         5,
         3,
         3,
         2004,
         nullptr,
         {{0, 10}, {1, 10}},
         [](MatchRecords &t) {
             // Both sides keep the same match, each with its own goals first, so one reads 5-3 and
             // the other 3-5.
             EXPECT_EQ(t.all_time(0).highest_scoring_league_game.goals_for, 5);
             EXPECT_EQ(t.all_time(1).highest_scoring_league_game.goals_for, 3);
         }},
    };
    for (const auto &c : cases) {
        // The order matters: the seeding below writes into the records that setup_records() makes,
        // and the date must be set before the match because it decides what is news.
        manager.clear();
        manager.setup_records();
        set_today(10, c.month, c.year);
        // The 5-3 case has no seeding, and calling an empty std::function throws.
        if (c.before)
            c.before(*this);
        EXPECT_TRUE(
            manager.process_match(match(league, first_team(0), first_team(1), c.home_goals, c.away_goals)))
            << c.name;
        EXPECT_EQ(queued(), c.news) << c.name;
        c.check(*this);
        // The checks inside the lambdas don't print the case, so its name is added here. The loop
        // stops at the first failing case because HasFailure() stays true for the rest of the test
        // and would blame later cases too.
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "in the case " << c.name;
            return;
        }
    }
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

TEST_F(MatchRecords, ExcludedCompetitionsAndReservesUnderTwentyOnesAndFriendliesKeepNoRecords)
{
    // Comparing a whole snapshot also catches a change in a record that no single check names.
    const std::vector<uint8_t> before = all_records();
    int32_t unique_id = 3000000;
    std::vector<std::unique_ptr<RUNNING_COMP>> comps;
    // These seven are refused by id: they share the type national_cup, which is not among the
    // types refused below.
    for (const int32_t id : {114553, 108530, 114554, 115064, 20, 104551, 1301432})
        comps.push_back(std::make_unique<RUNNING_COMP>(id, comp_types::national_cup, -1));
    // Here the type decides, so each competition gets an id outside the list above.
    for (const uint8_t type :
         {comp_types::reserve_league, comp_types::under_21_and_friendly, comp_types::friendly_tournament})
        comps.push_back(std::make_unique<RUNNING_COMP>(unique_id++, type, 0));
    // A 9-0 would break records if it counted, so an unchanged snapshot shows that the match was
    // refused.
    for (const auto &comp : comps)
        EXPECT_FALSE(manager.process_match(match(comp.get(), first_team(0), first_team(1), 9, 0)))
            << comp->get_unique_id() << " " << int(comp->get_type_code());
    EXPECT_FALSE(manager.process_match(match(nullptr, first_team(0), first_team(1), 9, 0)));
    EXPECT_EQ(all_records(), before);
    EXPECT_TRUE(queued().empty());
    // A cup keeps them.
    EXPECT_TRUE(manager.process_match(match(cup, first_team(0), first_team(1), 9, 0)));
    // Shows that the snapshot does react to a match that counts; without this the equality above
    // would prove little.
    EXPECT_NE(all_records(), before);
}

// A run is news once, when it first takes the all-time record: the games that lengthen it
// after are not news again.
TEST_F(MatchRecords, AWinningRunReachingSixIsNewsOnceAndTheSeventhWinExtendsItSilently)
{
    const QV_SHORT_DATE old_start(30, 2003);
    // Both the old record and the current run stand at five, so the next win makes six and is the
    // first to pass the record.
    all_time(0).most_won_in_row = {5, old_start, QV_SHORT_DATE(60, 2003)};
    const QV_SHORT_DATE run_start(40, 2004);
    state(0).won_run = {5, run_start, QV_SHORT_DATE(65, 2004)};
    // The same win lengthens this run as well, yet the queue below holds the winning run's entry
    // alone.
    state(0).unbeaten_run = {5, run_start, QV_SHORT_DATE(65, 2004)};

    ASSERT_TRUE(manager.process_match(match(league, first_team(0), first_team(1), 2, 1)));
    EXPECT_EQ(queued(), (NEWS_LIST{{0, 12}}));
    EXPECT_EQ(all_time(0).most_won_in_row.count, 6);
    // The record takes the start of the current run, not that of the record it replaces.
    EXPECT_EQ(all_time(0).most_won_in_row.start_date.get_value(), run_start.get_value());
    EXPECT_EQ(season(0).most_won_in_row.count, 6);
    // Empties the queue, so that what is read after the next match comes from that match alone.
    manager.issue_record_news();
    EXPECT_TRUE(queued().empty());

    set_today(17, 3, 2004);
    // The sides are swapped, so 0-1 is an away win for club 0: runs go on across home and away
    // games.
    ASSERT_TRUE(manager.process_match(match(league, first_team(1), first_team(0), 0, 1)));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(all_time(0).most_won_in_row.count, 7);
    // The silent extension still moves the end date to the day of the latest win.
    EXPECT_EQ(all_time(0).most_won_in_row.end_date.get_value(),
              QV_SHORT_DATE(database.get_current_date()).get_value());
    // The loser's losing run is under six: a record, no news.
    EXPECT_EQ(all_time(1).most_lost_in_row.count, 2);
}

TEST_F(MatchRecords, TwoResultsOfOneClubOnOneDayBreakingOneRecordQueueOneEntry)
{
    ASSERT_TRUE(manager.process_match(match(cup, first_team(0), first_team(1), 6, 0)));
    ASSERT_TRUE(manager.process_match(match(cup, first_team(0), first_team(2), 8, 0)));
    // The 6-0 queues {0, 7} and {1, 9}. The 8-0 breaks club 0's biggest win again, but {0, 7} is
    // already waiting, so it adds only {0, 10}, {2, 9} and {2, 10}.
    EXPECT_EQ(queued(), (NEWS_LIST{{0, 7}, {1, 9}, {0, 10}, {2, 9}, {2, 10}}));
    EXPECT_EQ(all_time(0).biggest_win.goals_for, 8);
}

TEST_F(MatchRecords, ANationKeepsItsCapsResultsAndPlayerRecordsButNoLeagueRecords)
{
    const struct
    {
        // Each row gives a record kind and whether a club and a nation keep it when the last
        // argument is 1. Kind 32 is kept by neither then.
        uint8_t kind;
        bool club;
        bool nation;
    } kept[] = {{1, true, false},  {2, true, false},  {6, true, false},  {7, true, true},   {8, true, false},
                {9, true, true},   {10, true, true},  {11, true, false}, {16, true, true},  {17, true, false},
                {23, true, false}, {24, true, false}, {25, true, true},  {27, false, true}, {28, true, false},
                {31, true, false}, {32, false, false}};
    for (const auto &k : kept) {
        // The kind is cast for the message because a uint8_t would be streamed as a character.
        EXPECT_EQ(TEAM_CONTAINER_RECORD_MANAGER::is_record_kind_kept(k.kind, club_at(0), 1), k.club)
            << int(k.kind);
        EXPECT_EQ(TEAM_CONTAINER_RECORD_MANAGER::is_record_kind_kept(k.kind, nation_at(1), 1), k.nation)
            << int(k.kind);
    }
    // The fans' player only at the season change, and only for a club.
    EXPECT_TRUE(TEAM_CONTAINER_RECORD_MANAGER::is_record_kind_kept(32, club_at(0), 2));
    EXPECT_FALSE(TEAM_CONTAINER_RECORD_MANAGER::is_record_kind_kept(32, nation_at(1), 2));

    // The nation's side wins 8-0 in a league with a scorer who has league figures too.
    ACTUAL_PLAYER *scorer = add_player(QV_SHORT_DATE(100, 1980));
    scorer->set_international_caps(40);
    set_stat(scorer, player_stat_ids::goals, stat_categories::international, 9);
    // The league figures are there to be ignored: without them, the empty league records below
    // could simply mean there was nothing to record.
    set_stat(scorer, player_stat_ids::goals, stat_categories::league, 9);
    scorer->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_league_appearances] = 30;
    scorer->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_league_goals] = 12;
    MATCH_STATS stats = match(league, national, first_team(1), 8, 0);
    stats.sides[0].players[0].person = scorer->get_index();
    stats.sides[0].players[0].goals = 8;
    ASSERT_TRUE(manager.process_match(stats));
    const TCR_RECORDS &records = *nation_at(1)->all_time_records;
    EXPECT_EQ(records.most_caps, 40);
    EXPECT_EQ(records.most_capped_player, scorer->get_index());
    EXPECT_EQ(records.biggest_win.goals_for, 8);
    EXPECT_EQ(records.highest_scoring_game.goals_for, 8);
    // The total of 9 comes from the player's international statistics, while the 8 below is
    // counted from this match alone.
    EXPECT_EQ(records.top_goalscorer_goals, 9);
    EXPECT_EQ(records.most_goals_in_match, 8);
    // An empty record looks different by field: competition index -1 for a fixture, 255 for the
    // byte of goals, -1 for the wider league figures.
    EXPECT_EQ(records.biggest_league_win.get_comp_index(), -1);
    EXPECT_EQ(records.highest_scoring_league_game.get_comp_index(), -1);
    EXPECT_EQ(records.top_league_goalscorer_goals, 255);
    EXPECT_EQ(records.most_league_apps, -1);
    EXPECT_EQ(records.most_league_goals, -1);
    // The club side's league records are kept.
    EXPECT_EQ(all_time(1).biggest_defeat.goals_against, 8);
    // The club's highest-scoring league game is no news beside its highest-scoring game.
    EXPECT_EQ(queued(), (NEWS_LIST{{national->get_index(), 7},
                                   {national->get_index(), 10},
                                   {national->get_index(), 27},
                                   {national->get_index(), 18},
                                   {first_team(1)->get_index(), 9},
                                   {first_team(1)->get_index(), 10}}));
}

// The player records of club 0 at home: who counts, and which byte and word figures take a
// record.
TEST_F(MatchRecords, PlayerRecordsCountThePlayersWhoTookPartAndNeverAWrappedFigure)
{
    ACTUAL_PLAYER *scorer = add_player(QV_SHORT_DATE(100, 1984));
    ACTUAL_PLAYER *unused = add_player(QV_SHORT_DATE(100, 1970));
    ACTUAL_PLAYER *substitute = add_player(QV_SHORT_DATE(100, 1966));
    set_stat(scorer, player_stat_ids::goals, stat_categories::overall, 5);
    set_stat(scorer, player_stat_ids::goals, stat_categories::league, 4);
    set_stat(scorer, player_stat_ids::assists, stat_categories::overall, 3);
    set_stat(scorer, player_stat_ids::yellow_cards, stat_categories::overall, 2);
    set_stat(scorer, player_stat_ids::red_cards, stat_categories::overall, 1);
    set_stat(scorer, player_stat_ids::man_of_match, stat_categories::overall, 4);
    scorer->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_league_appearances] = 80;
    scorer->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_league_goals] = 31;
    // His 20 goals would beat the scorer's 5, so the records show whether an unused substitute was
    // left out.
    set_stat(unused, player_stat_ids::goals, stat_categories::overall, 20);
    set_stat(substitute, player_stat_ids::appearances, stat_categories::overall, 1);
    // The world's own player has no statistics at all.
    PERSON *without_stats = world_fixture::record_at<PERSON>(database, table_ids::persons, 0);

    MATCH_STATS stats = match(league, first_team(0), first_team(1), 2, 0);
    MATCH_TEAM_STATS &side = stats.sides[0];
    side.players[0].person = scorer->get_index();
    side.players[0].goals = 2;
    side.players[0].assists = 1;
    side.players[0].yellow_cards = 1;
    // He starts and scores, so he isn't passed over as someone who did not play; the missing
    // statistics have to be coped with.
    side.players[1].person = without_stats->get_index();
    side.players[1].goals = 1;
    // A named substitute who stayed on the bench, and one who came on.
    side.players[11].person = unused->get_index();
    // Three goals would beat the scorer's two as the most in a match, but with no minute brought
    // on he did not take part.
    side.players[11].goals = 3;
    side.players[12].person = substitute->get_index();
    side.players[12].minute_brought_on = 70;
    // An index past the table.
    side.players[13].person = 99999;
    // The minute makes this slot look like a player who came on, so the bad index itself has to be
    // handled.
    side.players[13].minute_brought_on = 80;
    stats.man_of_the_match = scorer->get_index();
    ASSERT_TRUE(manager.process_match(stats));

    for (const TCR_RECORDS *records : {&season(0), &all_time(0)}) {
        // Tells the two sets apart by address: the season's year stays 0, the all-time one is the
        // year of the match.
        const int16_t year = records == &season(0) ? 0 : 2004;
        // The player's statistics are taken as they stand: 5 goals, not 5 plus the 2 scored in
        // this match.
        EXPECT_EQ(records->top_goalscorer_goals, 5);
        EXPECT_EQ(records->top_goalscorer, scorer->get_index());
        EXPECT_EQ(records->top_goalscorer_year, year);
        EXPECT_EQ(records->top_league_goalscorer_goals, 4);
        EXPECT_EQ(records->most_goals_in_match, 2);
        EXPECT_EQ(records->most_assists, 3);
        EXPECT_EQ(records->most_man_of_match, 4);
        EXPECT_EQ(records->worst_discipline_yellow, 2);
        EXPECT_EQ(records->worst_discipline_red, 1);
        EXPECT_EQ(records->most_league_apps, 80);
        EXPECT_EQ(records->most_league_goals, 31);
        EXPECT_EQ(records->youngest_player, scorer->get_index());
        // The substitute's one spell from the bench is enough to make him the oldest.
        EXPECT_EQ(records->oldest_player, substitute->get_index());
        EXPECT_EQ(records->oldest_player_birth_date.get_year(), 1966);
    }
    // Seasons not yet counted: nothing is news, not even a 20-year-old's record.
    EXPECT_TRUE(queued().empty());

    // A season figure that reads as a negative byte, or a club figure that reads as none or
    // a negative word, takes no record.
    set_stat(scorer, player_stat_ids::goals, stat_categories::overall, 200);
    scorer->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_league_appearances] = -1;
    scorer->get_club_totals(true)->counters[PLAYER_CLUB_TOTALS::club_league_goals] = -7;
    ASSERT_TRUE(manager.process_match(stats));
    // 200 read as a signed byte is -56, so the 5 stands.
    EXPECT_EQ(season(0).top_goalscorer_goals, 5);
    EXPECT_EQ(season(0).most_league_apps, 80);
    EXPECT_EQ(season(0).most_league_goals, 31);
    EXPECT_EQ(get_captured_reports().size(), 0u);
}

// The top scorer's news: at least four goals, three counted seasons, and a new holder or
// year; the assists record is news in the early game too.
TEST_F(MatchRecords, PlayerRecordNewsWaitsForThreeSeasonsAndFourGoals)
{
    ACTUAL_PLAYER *scorer = add_player(QV_SHORT_DATE(100, 1980));
    ACTUAL_PLAYER *other = add_player(QV_SHORT_DATE(100, 1981));
    const struct
    {
        const char *name;
        int16_t seasons;
        int32_t season_goals;
        // Index of the all-time holder before the match, or -1 for none.
        int32_t holder;
        int16_t held_year;
        int32_t month;
        uint16_t year;
        NEWS_LIST news;
    } cases[] = {
        {"four goals, three seasons", 3, 4, other->get_index(), 2004, 3, 2004, {{0, 16}}},
        {"five goals, two seasons", 2, 5, -1, -1, 3, 2004, {}},
        {"three goals, three seasons", 3, 3, -1, -1, 3, 2004, {}},
        {"the holder's own record of an earlier season", 3, 6, scorer->get_index(), 2003, 3, 2004, {{0, 16}}},
        {"the holder raising his own record", 3, 6, scorer->get_index(), 2004, 3, 2004, {}},
        {"four goals in the early game", 3, 4, -1, -1, 1, 2003, {{0, 19}}},
    };
    for (const auto &c : cases) {
        manager.clear();
        manager.setup_records();
        set_today(10, c.month, c.year);
        // Seeded after setup_records(), like the records below, so that the rebuild can't undo it.
        state(0).seasons_counted = c.seasons;
        // He holds the season's record with three already.
        season(0).top_goalscorer = scorer->get_index();
        season(0).top_goalscorer_goals = 3;
        // 255 marks an empty record. Otherwise three goals stand, which four, five or six will
        // beat.
        all_time(0).top_goalscorer_goals = c.holder == -1 ? 255 : 3;
        all_time(0).top_goalscorer = c.holder;
        all_time(0).top_goalscorer_year = c.held_year;
        set_stat(scorer, player_stat_ids::goals, stat_categories::overall, c.season_goals);
        set_stat(scorer, player_stat_ids::assists, stat_categories::overall, 1);
        MATCH_STATS stats = match(cup, first_team(0), first_team(1), 2, 2);
        stats.sides[0].players[0].person = scorer->get_index();
        stats.sides[0].players[0].goals = 2;
        // Only the early-game case has an assist in the match, so only there can the assists
        // record be news.
        stats.sides[0].players[0].assists = c.year == 2003 ? 1 : 0;
        ASSERT_TRUE(manager.process_match(stats));
        // This local list hides the test world's own news object inside the loop.
        NEWS_LIST news;
        // Other kinds may be queued by the same match; only the two under test are compared.
        for (const auto &entry : queued())
            if (entry.second == 16 || entry.second == 19)
                news.push_back(entry);
        EXPECT_EQ(news, c.news) << c.name;
        // The season record follows the goals whether or not there is news: three equals the
        // standing record and leaves it, more replaces it.
        EXPECT_EQ(season(0).top_goalscorer_goals, c.season_goals > 3 ? c.season_goals : 3) << c.name;
    }
}

// Each queued entry goes to a human's team or a national side and the queue empties; an
// entry whose team the table no longer holds is dropped.
TEST_F(MatchRecords, QueuedNewsGoesToHumansTeamsAndNationalSidesAndTheQueueEmpties)
{
    news.human_teams.insert(first_team(1));
    all_time(1).biggest_win = seen(1, 6, 0);
    // Of the five entries two are sent: club 1 has a human and the national side needs none. Club
    // 0 has no human, and 5000 and -1 match no team.
    for (const auto &[team, kind] : NEWS_LIST{{first_team(0)->get_index(), 7},
                                              {first_team(1)->get_index(), 7},
                                              {national->get_index(), 27},
                                              {5000, 3},
                                              {-1, 3}})
        manager.queue_record_news(team, static_cast<uint8_t>(kind));
    manager.issue_record_news();
    // An ASSERT, since the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(news.sent.size(), 2u);
    EXPECT_EQ(news.sent[0], std::make_pair(int32_t(7), static_cast<TEAM_BASE *>(first_team(1))));
    EXPECT_EQ(news.sent[1], std::make_pair(int32_t(27), static_cast<TEAM_BASE *>(national)));
    EXPECT_TRUE(queued().empty());
    // Entries without a team are dropped quietly, with no error report.
    EXPECT_EQ(get_captured_reports().size(), 0u);
}
