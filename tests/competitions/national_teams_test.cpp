// The national squads: the nations' pools, when squads are named for internationals and
// tournaments, what the computer picks with, the clubs' fixtures moved for call-ups, the
// under-21 friendly, caps after an international, a human's confirmed squad and the
// manager's file.
#include "friendly_world.h"
#include "news_answer.h"

#include "competitions/national_teams.h"
#include "competitions/under_21_comp.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "match/match_stats.h"
#include "news/kinds/national_team_squad_selection_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A player who remembers the options the team selection valued him with.
class WATCHED_PLAYER : public ACTUAL_PLAYER
{
public:
    // Returning the world reputation whatever the position or judge makes a selection among
    // watched players depend on a figure the test sets itself.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits, int64_t role_extra,
                              int32_t role_flags, uint16_t second_position, int32_t strict) const override
    {
        last_criteria = criteria;
        return get_world_reputation();
    }

    // Mutable because the override that writes it is const. A test sets it to 0 before each
    // selection, so a value left from an earlier one cannot pass for a new one.
    mutable uint32_t last_criteria = 0;
};

// Stands in for the news system: it notes the kind of each item sent to a team and reports
// success, without delivering anything. Tests count the entries to tell whether a human was asked.
class SENT_NEWS : public NEWS
{
public:
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override
    {
        kinds.push_back(item.type_id());
        return true;
    }
    std::vector<uint16_t> kinds;
};

// The rating items of a goalkeeper, a defender and a midfielder; an attacker has none.
constexpr int32_t class_items[] = {0, 2, 4, -1};

// Two nations, each with a senior and an under-21 side, and one league club that employs the
// players made here. Tests fill the pools themselves, as SetUp creates no players.
class NationalSquads : public FRIENDLY_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base goes first, because manager, home and league, all used below, come from it.
        FRIENDLY_FIXTURE::SetUp();
        teams = manager->get_national_teams();
        news.emplace();
        tst = add_nation(801, "TST", 6000);
        senior = add_national(tst, NATIONAL_TEAMS::senior_kind);
        under_21 = add_national(tst, NATIONAL_TEAMS::under_21_kind);
        other = add_nation(802, "OTH", 6000);
        other_senior = add_national(other, NATIONAL_TEAMS::senior_kind);
        other_under_21 = add_national(other, NATIONAL_TEAMS::under_21_kind);
        auto *under_21_comp = new UNDER_21_COMP;
        // Filed under its own unique id, which is how the tests find it again through
        // find_comp_by_id.
        add(table_ids::competitions, under_21_comp, UNDER_21_COMP::unique_id);
        club = add_club(home, 5000, league);
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the news object was made after the base set up, so it goes
        // before the base is torn down.
        news.reset();
        FRIENDLY_FIXTURE::TearDown();
    }

    // Links the side both ways, as the nation's team and with the nation as its owner, and files
    // it in the team table. Each side gets the next free team id.
    NATIONAL_TEAM *add_national(NATION *nation, int32_t kind)
    {
        auto *side = new NATIONAL_TEAM(kind, nation, 0);
        side->set_national(true);
        side->set_owner(nation);
        side->set_reputation(5000);
        nation->get_teams().add(side);
        add(table_ids::teams, side, next_team_id++);
        return side;
    }

    // The position class, 0 to 3, indexes class_items and decides which rating the player gets.
    // Passing a player lets a test file a subclass such as WATCHED_PLAYER; with none, a plain
    // ACTUAL_PLAYER is made.
    ACTUAL_PLAYER *add_player(NATION *nation, int16_t reputation, int32_t position_class, uint16_t born = 1975,
                              ACTUAL_PLAYER *player = nullptr)
    {
        if (!player)
            player = new ACTUAL_PLAYER;
        player->set_nationality(nation);
        player->set_world_reputation(reputation);
        player->set_date_of_birth(QV_SHORT_DATE(100, born));
        player->set_club_job(job_codes::player);
        player->set_club_team(club);
        auto *data = new PLAYING_DATA;
        // An attacker is recognised by having none of the three ratings, so for class 3 the new
        // data is left as it is.
        if (class_items[position_class] >= 0)
            data->set_item(class_items[position_class], 20);
        add(table_ids::playing_data, data, next_data_id++);
        player->set_playing_data(data);
        add(table_ids::persons, player, next_person_id++);
        return player;
    }

    // Five keepers and fifteen of each other class, reputations falling from the top.
    void fill_pools(NATION *nation, int16_t top = 9000)
    {
        // Every class starts again from the top figure. With the default 9000 the fifth keeper has
        // 8960 and the fifteenth defender 8860.
        for (int32_t position_class = 0; position_class < 4; ++position_class)
            for (int32_t i = 0; i < NATIONAL_TEAMS::get_pool_size(position_class); ++i)
                add_player(nation, static_cast<int16_t>(top - i * 10), position_class, 1975, new WATCHED_PLAYER);
    }

    // Without a competition the match is a friendly, and without sides it is senior against
    // other_senior. The caller takes the raw pointer and either wraps it in a unique_ptr or hands
    // it to file().
    FIXTURE *international(int16_t days_ahead, ACTUAL_COMP *comp = nullptr, TEAM_BASE *home_side = nullptr,
                           TEAM_BASE *away_side = nullptr)
    {
        auto *fixture = new FIXTURE;
        fixture->competition = comp;
        fixture->home_team = home_side ? home_side : senior;
        fixture->away_team = away_side ? away_side : other_senior;
        fixture->date.assign_short_date(today().add_days(days_ahead));
        return fixture;
    }

    // For fixtures the manager should find by itself. A failed assertion here leaves this helper
    // but not the calling test.
    void file(FIXTURE *fixture) { ASSERT_TRUE(manager->insert_fixture(fixture)); }

    // A human runs the nation's senior side.
    void make_human_nation(NATIONAL_TEAM *side)
    {
        // Human and side are linked in both directions, and the humans list keeps the object alive
        // after this helper returns, since the side holds just a plain pointer.
        auto human = std::make_unique<HUMAN_NON_PLAYER>();
        human->set_national_team(side);
        human->client_id = HUMAN_NON_PLAYER::local_client;
        side->set_manager(human.get());
        humans.push_back(std::move(human));
    }

    NATIONAL_TEAMS *teams = nullptr;
    std::optional<SENT_NEWS> news;
    NATION *tst = nullptr;
    NATION *other = nullptr;
    NATIONAL_TEAM *senior = nullptr;
    NATIONAL_TEAM *under_21 = nullptr;
    NATIONAL_TEAM *other_senior = nullptr;
    NATIONAL_TEAM *other_under_21 = nullptr;
    TEAM *club = nullptr;
    int32_t next_person_id = 5000;
    int32_t next_data_id = 5000;
};

// The cases sit on both sides of the bound: 3850 passes and 3849 fails. Born in 1981 the bound is
// 2849.8, so 2850 passes, while the same 2850 fails for 1980, which is not after 1980. With the
// open flag even a reputation of 1 is enough.
TEST_F(NationalSquads, PoolThresholdFollowsReputationAgeAndTheOpenFlag)
{
    // 6000 x 0.3333 + 1850 = 3849.8; 1000 less for a player born after 1980.
    const struct
    {
        int16_t reputation;
        uint16_t born;
        bool open;
        bool good;
    } cases[] = {
        {3850, 1975, false, true}, {3849, 1975, false, false}, {2850, 1981, false, true},
        {2849, 1981, false, false}, {2850, 1980, false, false}, {1, 1975, true, true},
    };
    // One player serves all cases; each case sets the flag, the reputation and the birth date
    // anew, so nothing carries over.
    ACTUAL_PLAYER player;
    for (const auto &c : cases) {
        tst->set_lets_anyone_into_pools(c.open);
        player.set_world_reputation(c.reputation);
        player.set_date_of_birth(QV_SHORT_DATE(100, c.born));
        EXPECT_EQ(NATIONAL_TEAMS::is_good_enough_for_pool(player, *tst), c.good) << c.reputation << " " << c.born;
    }
}

// A pool is kept with the highest reputation first, and its figure is the reputation a newcomer
// has to beat.
TEST_F(NationalSquads, AFullPoolTakesOnlyBetterPlayersAndDropsItsLowest)
{
    std::vector<ACTUAL_PLAYER *> defenders;
    for (int32_t i = 0; i < 15; ++i)
        defenders.push_back(add_player(tst, static_cast<int16_t>(5000 + i * 10), 1));
    teams->build_nation_pools();
    auto &pool = tst->get_squad_pool(0, 1);
    ASSERT_EQ(pool.get_count(), 15);
    // The defenders were made in rising order, 5000 to 5140, so the last one made leads the pool.
    EXPECT_EQ(pool.get(0).get(), defenders[14]);
    // A full pool shows the reputation of its lowest player. The midfield pool has free places and
    // still shows the open figure.
    EXPECT_EQ(tst->get_squad_pool_figure(0, 1), 5000);
    EXPECT_EQ(tst->get_squad_pool_figure(0, 2), NATIONAL_TEAMS::open_pool_figure);

    // Equal to the lowest is not enough: the player already there keeps his place.
    ACTUAL_PLAYER *equal = add_player(tst, 5000, 1);
    NATIONAL_TEAMS::add_to_pool(*tst, 0, 1, equal);
    EXPECT_EQ(pool.get(14).get(), defenders[0]);
    // Nine defenders, 5140 down to 5060, stay ahead of 5055, so he lands at index 9. The 5000
    // player drops out and the lowest is now 5010.
    ACTUAL_PLAYER *better = add_player(tst, 5055, 1);
    NATIONAL_TEAMS::add_to_pool(*tst, 0, 1, better);
    ASSERT_EQ(pool.get_count(), 15);
    EXPECT_EQ(pool.get(9).get(), better);
    EXPECT_EQ(pool.get(14).get(), defenders[1]);
    EXPECT_EQ(tst->get_squad_pool_figure(0, 1), 5010);
}

TEST_F(NationalSquads, UnderTwentyOnePoolsLeaveOutTheOldAndTheCapped)
{
    // Born in 1981: 21 in mid-2002; born in 1980: 22.
    ACTUAL_PLAYER *young = add_player(tst, 5000, 2, 1981);
    ACTUAL_PLAYER *old = add_player(tst, 5000, 2, 1980);
    ACTUAL_PLAYER *capped = add_player(tst, 5000, 2, 1981);
    // Five caps shut a player out of the under-21 pool although his age fits; four do not.
    capped->set_international_caps(5);
    ACTUAL_PLAYER *few_caps = add_player(tst, 5000, 2, 1981);
    few_caps->set_international_caps(4);
    ACTUAL_PLAYER *keeper = add_player(tst, 5000, 0, 1981);
    teams->build_nation_pools();
    // The senior pool takes all four midfielders, whatever their age or caps. The limits apply to
    // pool set 1 alone.
    EXPECT_EQ(tst->get_squad_pool(0, 2).get_count(), 4);
    auto &pool = tst->get_squad_pool(1, 2);
    ASSERT_EQ(pool.get_count(), 2);
    // Both have a reputation of 5000, and equals stay in the order in which they were added.
    EXPECT_EQ(pool.get(0).get(), young);
    EXPECT_EQ(pool.get(1).get(), few_caps);
    EXPECT_EQ(tst->get_squad_pool(1, 0).get(0).get(), keeper);
    (void)old;
}

TEST_F(NationalSquads, SquadPlacesHaveTheirPositionCodes)
{
    const uint16_t of_26[] = {1,   1,   1,   514, 514, 516, 516,  516, 132, 2052, 136, 2056, 520,
                              528, 528, 528, 544, 144, 2064, 160, 2080, 576, 576, 576,  576, 576};
    // The shorter list is the longer one without one 514, two 528s and one 576, which takes 26
    // places down to 22.
    const uint16_t of_22[] = {1,   1,   1,   514, 516, 516,  516, 132,  2052, 136, 2056,
                              520, 528, 544, 144, 2064, 160, 2080, 576, 576, 576, 576};
    int32_t count = -1;
    const uint16_t *codes = NATIONAL_TEAMS::get_squad_positions(26, count);
    // Asserted before the comparison, which runs over the length of the expected array and would
    // read past a shorter list.
    ASSERT_EQ(count, 26);
    EXPECT_TRUE(std::equal(std::begin(of_26), std::end(of_26), codes));
    codes = NATIONAL_TEAMS::get_squad_positions(22, count);
    ASSERT_EQ(count, 22);
    EXPECT_TRUE(std::equal(std::begin(of_22), std::end(of_22), codes));
    // A size that has no list gives null and also sets the count to 0, so the 22 from the call
    // before does not linger.
    EXPECT_EQ(NATIONAL_TEAMS::get_squad_positions(23, count), nullptr);
    EXPECT_EQ(count, 0);
}

// Without a fixture or tournament the options are 2068 for the senior side and 1050900 for the
// under-21s. Either one takes 2048 away, and a friendly adds 256: the senior side gets 2068 + 256
// - 2048 = 276 for a friendly and 20 for a qualifier.
TEST_F(NationalSquads, TheSelectionOptionsFollowTheSideAndWhatTheSquadIsFor)
{
    TEST_COMP qualifier(300, comp_types::world_qualifying);
    TEST_COMP finals(301, comp_types::world_finals);
    auto *watched = new WATCHED_PLAYER;
    add_player(tst, 9999, 3, 1975, watched);
    // Born in 1982, he is young enough for the under-21 pool, which the player born in 1975 is
    // not. So each side's options are read from a player its own pool holds.
    auto *young = new WATCHED_PLAYER;
    add_player(tst, 9999, 3, 1982, young);
    // Has to follow the creation of the players, since the selection draws on the pools built
    // here.
    teams->build_nation_pools();
    std::unique_ptr<FIXTURE> friendly(international(5));
    std::unique_ptr<FIXTURE> competitive(international(5, &qualifier));
    const struct
    {
        NATIONAL_TEAM *side;
        const FIXTURE *fixture;
        ACTUAL_COMP *tournament;
        uint32_t options;
    } cases[] = {
        {senior, nullptr, nullptr, 2068},
        {under_21, nullptr, nullptr, 1050900},
        {senior, friendly.get(), nullptr, 2068 + 256 - 2048},
        {senior, competitive.get(), nullptr, 2068 - 2048},
        {under_21, nullptr, &finals, 1050900 - 2048},
    };
    for (const auto &c : cases) {
        WATCHED_PLAYER *player = c.side == senior ? watched : young;
        player->last_criteria = 0;
        teams->select_squad(c.side, c.fixture, c.tournament, false);
        EXPECT_EQ(player->last_criteria, c.options) << c.side->get_kind() << " " << c.options;
    }
    // A competitive fixture makes its competition the side's and sets the squad limit.
    EXPECT_EQ(senior->get_extra_comp(), &qualifier);
    // A fixture at the finals holds the squad to 22 and has it refilled below 18.
    std::unique_ptr<FIXTURE> at_finals(international(5, &finals));
    teams->select_squad(senior, at_finals.get(), nullptr, false);
    EXPECT_EQ(senior->squad_size, 22);
    EXPECT_EQ(senior->refill_below, 18);
}

TEST_F(NationalSquads, FullInternationalsAreNamedNineAndSevenDaysAhead)
{
    file(international(8));
    teams->select_for_coming_fixtures();
    // A squad date in 1900 is the unset default, so it shows that no squad was named yet.
    EXPECT_EQ(senior->squad_date.get_year(), 1900) << "eight days ahead waits";

    // Turning today back one day puts the filed match nine days ahead without touching the
    // fixture.
    set_today(today().subtract_days(1));
    teams->select_for_coming_fixtures();
    EXPECT_EQ(senior->squad_date.get_day_of_year(), today().get_day_of_year());
    EXPECT_EQ(senior->squad_locked, 1);
    // An under-21 match is left for the eighth day.
    file(international(9, nullptr, under_21, other_under_21));
    teams->select_for_coming_fixtures();
    EXPECT_EQ(under_21->squad_date.get_year(), 1900);

    // At seven days the squad is looked at for good; a named squad stands.
    set_today(today().add_days(2));
    // Clears the senior date, so that the check below proves the seven-day pass set it again and
    // does not see the value from two days earlier.
    senior->squad_date = QV_SHORT_DATE();
    teams->select_for_coming_fixtures();
    EXPECT_EQ(senior->squad_date.get_day_of_year(), today().get_day_of_year());
    EXPECT_EQ(under_21->squad_date.get_day_of_year(), today().get_day_of_year());
}

// A squad last locked up to 14 days ago is kept, and one locked 15 days ago is named afresh. The
// lock then runs to the match day for a kept squad and to the day after for a new one.
TEST_F(NationalSquads, ARecentSquadStandsAndAnOldOneIsNamedAgain)
{
    fill_pools(tst);
    teams->build_nation_pools();
    std::unique_ptr<FIXTURE> next(international(7));
    const QV_SHORT_DATE match_day(next->date);
    const struct
    {
        int16_t squad_days_back;
        bool kept;
    } cases[] = {{9, true}, {14, true}, {15, false}};
    for (const auto &c : cases) {
        // Each case starts with an empty squad, so a count of 0 means that nobody was picked and
        // 26 means a full new selection.
        senior->release_squad();
        senior->refill_below = 22;
        senior->locked_until = today().subtract_days(c.squad_days_back);
        teams->select_for_fixture(*next, true);
        EXPECT_EQ(senior->get_players().get_count(), c.kept ? 0 : 26) << c.squad_days_back;
        EXPECT_EQ(senior->locked_until.get_days_since(match_day), c.kept ? 0 : 1) << c.squad_days_back;
        EXPECT_EQ(senior->squad_date.get_days_since(today()), 0);
    }
    // Three rounds for the same match leave a single call-up date, because a date already recorded
    // is not added again.
    ASSERT_EQ(teams->get_callup_dates().get_count(), 1);
    EXPECT_EQ(teams->get_callup_dates().get(0).get_days_since(match_day), 0);
}

TEST_F(NationalSquads, ATournamentsHumanSideIsFilledTwoDaysOnOnlyWhenShort)
{
    fill_pools(tst);
    teams->build_nation_pools();
    TEST_COMP finals(301, comp_types::world_finals);
    // The tournament pass reaches the side through the team list of the competition.
    finals.get_team_list().add(senior);
    make_human_nation(senior);
    // Checked first because a side run by the computer would be picked at once and no news sent.
    ASSERT_TRUE(senior->is_human_managed(false));
    // The entry is kept 14 days before the date given, so today plus 14 makes the selection due
    // today.
    teams->add_finals_selection_date(&finals, today().add_days(14));

    teams->select_for_tournaments();
    ASSERT_EQ(news->kinds.size(), 1u);
    EXPECT_EQ(news->kinds[0], NATIONAL_TEAM_SQUAD_SELECTION_NEWS::kind);
    // The human is asked and nobody is picked for him. The squad is locked for 90 days, and the
    // entry stays in the list for the later check.
    EXPECT_EQ(senior->get_players().get_count(), 0);
    EXPECT_EQ(senior->locked_until.get_days_since(today()), 90);
    ASSERT_EQ(teams->get_selection_dates().get_count(), 1);

    // Removes the entry left from above; otherwise the counts in the loop would include it.
    teams->get_selection_dates().clear(false, true);
    // On either side of the limit: 22 players are enough and stay untouched, while 21 are filled
    // up to 26.
    for (const int32_t held : {22, 21}) {
        senior->release_squad();
        for (int32_t i = 0; i < held; ++i) {
            STORED_REFERENCE<PLAYER> entry;
            // Takes the fifteen defenders first, then midfielders: i = 14 is the last of pool 1
            // and i = 15 the first of pool 2.
            entry.set(PERSON::as_player(tst->get_squad_pool(0, 1 + i / 15).get(i % 15).get()));
            senior->get_players().add(entry);
        }
        // Two days after the selection date the entry is forced and goes.
        teams->add_finals_selection_date(&finals, today().add_days(12));
        teams->select_for_tournaments();
        EXPECT_EQ(senior->get_players().get_count(), held == 22 ? 22 : 26) << held;
        EXPECT_EQ(teams->get_selection_dates().get_count(), 0);
    }
    // The forced pass sends no further news, so the one request from the first pass is still the
    // only one.
    EXPECT_EQ(news->kinds.size(), 1u);
}

// Two entries have selection dates already past, 5 - 14 = -9 days from today, and one lies 20 - 14
// = 6 days ahead. The past ones lead to a squad and are dropped; the other waits.
TEST_F(NationalSquads, ATournamentDatedTooLateIsNamedOnceAndForgotten)
{
    fill_pools(tst);
    teams->build_nation_pools();
    TEST_COMP finals(301, comp_types::continental_finals);
    finals.get_team_list().add(senior);
    teams->add_finals_selection_date(&finals, today().add_days(5));
    teams->add_finals_selection_date(&finals, today().add_days(20));
    teams->add_finals_selection_date(&finals, today().add_days(5));
    ASSERT_EQ(teams->get_selection_dates().get_count(), 3);
    // The entry for day 20 was added second but stands last, as the list is in date order.
    EXPECT_EQ(teams->get_selection_dates().get(2).date.get_days_since(today()), 6);

    teams->select_for_tournaments();
    EXPECT_EQ(senior->get_players().get_count(), 26);
    ASSERT_EQ(teams->get_selection_dates().get_count(), 1);
    EXPECT_EQ(senior->squad_locked, 1);
}

// Two players away leave the club's match where it is; three have it moved.
TEST_F(NationalSquads, ClubsWithThreePlayersAwayHaveTheirFixturesMoved)
{
    TEAM *rival = add_club(home, 5000, league);
    for (const int32_t away : {2, 3}) {
        SCOPED_TRACE(away);
        auto *fixture = new FIXTURE;
        fixture->competition = league;
        fixture->home_team = club;
        fixture->away_team = rival;
        fixture->date.assign_short_date(today().add_days(20));
        // Copied before filing, because the fixture's own date may change when the match is moved.
        const QV_SHORT_DATE planned(fixture->date);
        file(fixture);
        auto *owner = dynamic_cast<CLUB *>(club->get_owner());
        // Drops the duty counts of the round before, which would otherwise add to this one's.
        owner->get_int_duty_counts().clear(false, true);
        owner->add_int_duty_count(planned.add_days(2), static_cast<uint8_t>(away));
        // The call-up is two days after the club match, close enough for the two to clash.
        ASSERT_TRUE(teams->record_callup_date(planned.add_days(2)));
        teams->reschedule_clubs_for_callups();
        // The pass uses up the dates it has handled, whether or not a match was moved.
        EXPECT_EQ(teams->get_callup_dates().get_count(), 0);
        // Searches the planned day alone, so a match that was moved is not found and gives null.
        const FIXTURE *kept = manager->find_fixture(planned, planned, club, rival, league, false);
        EXPECT_EQ(kept != nullptr, away == 2);
        // The next round files the same pairing on the same day, so the match that stayed has to
        // go first.
        if (kept)
            manager->remove_fixture(*kept);
    }
}

TEST_F(NationalSquads, TheCallUpDatesHoldAHundredAndTwentySevenDaysOnce)
{
    for (int16_t i = 0; i < 127; ++i)
        ASSERT_TRUE(teams->record_callup_date(today().add_days(i)));
    // Today is already recorded, so this succeeds even though the list is full.
    EXPECT_TRUE(teams->record_callup_date(today()));
    clear_captured_reports();
    // A new date finds no room: it is refused with a report and the list keeps its 127 entries.
    EXPECT_FALSE(teams->record_callup_date(today().add_days(200)));
    EXPECT_EQ(count_captured_reports("NATIONAL_TEAMS::record_callup_date() - too many call-up dates"), 1);
    EXPECT_EQ(teams->get_callup_dates().get_count(), 127);
}

TEST_F(NationalSquads, AnUnderTwentyOneFriendlyComesTheDayBefore)
{
    TEST_COMP finals(301, comp_types::world_finals);
    auto *u21_comp = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(UNDER_21_COMP::unique_id));
    // The internationals here are 20 days ahead, so the under-21 friendly belongs on day 19.
    const QV_SHORT_DATE eve = today().add_days(19);
    const auto friendly = [&] {
        return manager->find_fixture(eve, eve, under_21, other_under_21, u21_comp, false);
    };
    // A match at the finals brings no under-21 friendly with it.
    std::unique_ptr<FIXTURE> at_finals(international(20, &finals));
    teams->add_under21_fixture(*at_finals);
    EXPECT_EQ(friendly(), nullptr);

    std::unique_ptr<FIXTURE> full(international(20));
    teams->add_under21_fixture(*full);
    const FIXTURE *added = friendly();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->fixture_kind, 1);
    EXPECT_EQ(added->substitution_rule, 9);
    EXPECT_EQ(added->home_team, under_21);
    EXPECT_GT(added->date.get_slot(), 0);

    // A nation without an under-21 side has none.
    const QV_DATE eve_date = added->date;
    // Counts all fixtures of that day, whoever plays, so a friendly added with the wrong sides
    // would be noticed too. A null result counts as none.
    const auto count_on_eve = [&] {
        std::unique_ptr<FIXTURE_LIST> on_eve(
            manager->collect_fixtures(eve_date, eve_date, false, nullptr, nullptr, false, -1, -1));
        return on_eve ? on_eve->get_count() : 0;
    };
    const int32_t before = count_on_eve();
    EXPECT_GE(before, 1);
    // This nation is given a senior side and nothing else.
    NATION *lone = add_nation(803, "LON");
    NATIONAL_TEAM *lone_senior = add_national(lone, NATIONAL_TEAMS::senior_kind);
    std::unique_ptr<FIXTURE> one_sided(international(20, nullptr, senior, lone_senior));
    teams->add_under21_fixture(*one_sided);
    EXPECT_EQ(count_on_eve(), before);
}

// One competitive match covers three cases: a first cap for a native, a change of nationality for
// a player of the other nation, and counters already at or near their limit.
TEST_F(NationalSquads, AnInternationalCountsCapsAndTiesPlayersToTheNation)
{
    TEST_COMP qualifier(300, comp_types::world_qualifying);
    ACTUAL_PLAYER *native = add_player(tst, 5000, 2);
    ACTUAL_PLAYER *adopted = add_player(other, 5000, 2);
    ACTUAL_PLAYER *veteran = add_player(tst, 5000, 2);
    // Caps are already at 255 and stay there. Goals go from 254 by 2 and stop at 255, where a byte
    // would wrap round to 0.
    veteran->set_international_caps(255);
    veteran->set_international_goals(254);
    RESULT result;
    result.competition = &qualifier;
    result.home_team = senior;
    result.away_team = other_senior;
    result.date.assign_short_date(today());
    MATCH_STATS stats;
    const ACTUAL_PLAYER *lineup[] = {native, adopted, veteran};
    for (int32_t i = 0; i < 3; ++i) {
        // The statistics name a player by his index and not by pointer, so he must be filed in the
        // table before this.
        stats.sides[0].players[i].person = lineup[i]->get_index();
        stats.sides[0].players[i].goals = 2;
    }
    teams->process_match(result, stats);
    EXPECT_EQ(adopted->get_nationality(), tst);
    EXPECT_EQ(native->get_international_caps(), 1);
    EXPECT_EQ(native->get_international_goals(), 2);
    EXPECT_EQ(veteran->get_international_caps(), 255);
    EXPECT_EQ(veteran->get_international_goals(), 255);
    // Both nations' figures are raised, although the line-up of the away side was left empty.
    EXPECT_EQ(tst->pool_figure, 1);
    EXPECT_EQ(other->pool_figure, 1);

    // A friendly of the under-21s counts no caps and ties no one.
    ACTUAL_PLAYER *visitor = add_player(other, 5000, 2, 1982);
    RESULT friendly;
    friendly.competition = teams->get_friendly_comp();
    friendly.home_team = under_21;
    friendly.away_team = other_under_21;
    friendly.date.assign_short_date(today());
    MATCH_STATS u21_stats;
    u21_stats.sides[0].players[0].person = visitor->get_index();
    friendly.competition = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(UNDER_21_COMP::unique_id));
    ASSERT_NE(friendly.competition, nullptr);
    teams->process_match(friendly, u21_stats);
    // He played for the first nation's under-21s and still belongs to the other one.
    EXPECT_EQ(visitor->get_nationality(), other);
    EXPECT_EQ(visitor->get_international_caps(), 0);
}

// The same result is processed twice. The squad is unlocked each time, but the players and their
// links go only when the squad is marked as changed.
TEST_F(NationalSquads, ASquadIsReleasedAfterItsLastFixtureOnlyWhenChanged)
{
    ACTUAL_PLAYER *player = add_player(tst, 5000, 2);
    RELATIONSHIP link;
    link.kind = 11;
    link.set_target(senior);
    ASSERT_TRUE(player->add_relationship(link));
    ASSERT_TRUE(tst->add_person(player, job_codes::player, senior, nullptr, 255));
    RESULT result;
    result.home_team = senior;
    result.away_team = other_senior;
    result.date.assign_short_date(today());
    MATCH_STATS stats;
    // The unchanged round has to come first: it leaves the player and his link in place for the
    // second round to remove.
    for (const uint8_t changed : {0, 1}) {
        // Ends the lock on the day of the match, which makes this the last fixture the squad was
        // held for.
        senior->locked_until = today();
        senior->squad_locked = 1;
        senior->spare_byte = changed;
        teams->process_match(result, stats);
        EXPECT_EQ(senior->squad_locked, 0);
        EXPECT_EQ(senior->spare_byte, 0);
        EXPECT_EQ(senior->get_players().get_count(), changed ? 0 : 1);
        EXPECT_EQ(player->count_linked_records(), changed ? 0 : 1);
    }
}

TEST_F(NationalSquads, ALinkOfTheSecondKindKeepsAPlayerOut)
{
    ACTUAL_PLAYER *player = add_player(tst, 5000, 2);
    EXPECT_TRUE(player->can_join_national_squad(senior));
    RELATIONSHIP link;
    link.kind = 12;
    // The link points to the other nation's side, yet it bars him from this one as well.
    link.set_target(other_senior);
    ASSERT_TRUE(player->add_relationship(link));
    EXPECT_FALSE(player->can_join_national_squad(senior));
}

TEST_F(NationalSquads, AConfirmedSquadIsNamedAndItsDateRecordedOnce)
{
    std::unique_ptr<FIXTURE> next(international(8));
    ACTUAL_PLAYER *player = add_player(tst, 5000, 2);
    ASSERT_TRUE(tst->add_person(player, job_codes::player, senior, nullptr, 255));
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS item;
    // Without a side there is nothing to ask about, and setup refuses.
    EXPECT_FALSE(item.setup(nullptr, next.get(), nullptr));
    ASSERT_TRUE(item.setup(senior, next.get(), nullptr));
    item.confirm();
    // Confirming again must not add a second call-up date.
    item.confirm();
    EXPECT_EQ(senior->squad_locked, 1);
    EXPECT_EQ(senior->spare_byte, 1);
    ASSERT_EQ(teams->get_callup_dates().get_count(), 1);
    auto *owner = dynamic_cast<CLUB *>(club->get_owner());
    // The single entry applies to the date. The club's duty count within three days of the match
    // reads 2 after the two confirmations.
    EXPECT_EQ(owner->count_int_duty_near(QV_SHORT_DATE(next->date), 3), 2);
}

// Matches on days 3, 10, 12 and 20 give two opponents, in the order they are met. On day 10 the
// senior side plays away, so opponents are picked from either side of a fixture.
TEST_F(NationalSquads, TheSquadRequestListsTheSidesMetInTheNextFortnightOnce)
{
    NATION *third = add_nation(803, "THR", 6000);
    NATIONAL_TEAM *third_senior = add_national(third, NATIONAL_TEAMS::senior_kind);
    NATION *fourth = add_nation(804, "FOU", 6000);
    NATIONAL_TEAM *fourth_senior = add_national(fourth, NATIONAL_TEAMS::senior_kind);
    FIXTURE *next = international(3);
    file(next);
    // The same opponent again within the fortnight, a second one, and a third beyond it.
    file(international(10, nullptr, other_senior, senior));
    file(international(12, nullptr, senior, third_senior));
    file(international(20, nullptr, senior, fourth_senior));
    senior->squad_size = 26;
    // The item takes its minimum number of players from here, not from the squad size.
    senior->refill_below = 22;
    // Hides the fixture's own manager for the rest of this test; helpers such as file() still use
    // the member.
    HUMAN_NON_PLAYER manager;
    NATIONAL_TEAM_SQUAD_SELECTION_NEWS &item =
        *file_in_inbox(manager, std::make_unique<NATIONAL_TEAM_SQUAD_SELECTION_NEWS>());
    ASSERT_TRUE(item.setup(senior, next, nullptr));
    ASSERT_EQ(item.opponents.get_count(), 2);
    EXPECT_EQ(item.opponents.get(0), other_senior);
    EXPECT_EQ(item.opponents.get(1), third_senior);
    EXPECT_EQ(item.minimum_players, 22);

    // A confirmation applied for real names the squad with the national-teams manager.
    for (int32_t i = 0; i < 22; ++i) {
        // Fills the squad to the required minimum of 22 before it is confirmed.
        STORED_REFERENCE<PLAYER> entry;
        entry.set(PERSON::as_player(add_player(tst, 5000, 2)));
        senior->get_players().add(entry);
    }
    answer_in_inbox(manager, item, NATIONAL_TEAM_SQUAD_SELECTION_NEWS::confirm_response);
    EXPECT_EQ(item.status(), NATIONAL_TEAM_SQUAD_SELECTION_NEWS::confirm_response);
    EXPECT_EQ(senior->squad_locked, 1);
    EXPECT_EQ(senior->spare_byte, 1);
}

TEST_F(NationalSquads, TheFileRoundTripsAndADamagedOneFails)
{
    auto *finals = new TEST_COMP(301, comp_types::world_finals);
    // Filed in the table, unlike the local competitions of other tests, so that the loaded entry
    // can lead back to the same object.
    add(table_ids::competitions, finals, 301);
    teams->get_national_fixtures().add({7, senior, other_senior});
    teams->add_finals_selection_date(finals, QV_SHORT_DATE(200, 2002));
    teams->record_callup_date(QV_SHORT_DATE(190, 2002));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(teams->save(folder));

    NATIONAL_TEAMS loaded;
    ASSERT_TRUE(loaded.load(folder));
    ASSERT_EQ(loaded.get_national_fixtures().get_count(), 1);
    EXPECT_EQ(loaded.get_national_fixtures().get(0).value, 7);
    EXPECT_EQ(loaded.get_national_fixtures().get(0).home, senior);
    EXPECT_EQ(loaded.get_national_fixtures().get(0).away, other_senior);
    ASSERT_EQ(loaded.get_selection_dates().get_count(), 1);
    EXPECT_EQ(loaded.get_selection_dates().get(0).comp, finals);
    // Day 200 less the 14 days of notice. The call-up date below is kept as given, day 190.
    EXPECT_EQ(loaded.get_selection_dates().get(0).date.get_day_of_year(), 186);
    ASSERT_EQ(loaded.get_callup_dates().get_count(), 1);
    EXPECT_EQ(loaded.get_callup_dates().get(0).get_day_of_year(), 190);
    EXPECT_NE(loaded.get_friendly_comp(), nullptr);

    FILE_STREAM in;
    ASSERT_TRUE(in.open(folder, FILE_NAME("national_teams"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0));
    const int32_t length = in.get_length();
    std::vector<uint8_t> body(length);
    int32_t got = 0;
    ASSERT_TRUE(in.read(body.data(), length, got));
    in.close();
    // Writes a body back under the same file name. A failed assertion inside leaves the lambda and
    // not the test.
    const auto rewrite = [&](const std::vector<uint8_t> &bytes) {
        FILE_STREAM out;
        ASSERT_TRUE(out.open(folder, FILE_NAME("national_teams"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
        if (!bytes.empty()) {
            ASSERT_TRUE(out.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size())));
        }
        ASSERT_TRUE(out.close());
    };
    // One byte short is enough to make the load fail.
    std::vector<uint8_t> cut(body.begin(), body.end() - 1);
    rewrite(cut);
    EXPECT_FALSE(loaded.load(folder));
    std::vector<uint8_t> huge = body;
    // Read as a little-endian number, these three bytes alone make 8355711, far more entries than
    // the file could hold.
    huge[0] = huge[1] = huge[2] = 0x7F;
    rewrite(huge);
    EXPECT_FALSE(loaded.load(folder));
    std::vector<uint8_t> negative = body;
    // Four bytes of 0xFF are -1 as a signed 32-bit number. The copy is taken from the good body,
    // so this is its one fault.
    negative[0] = negative[1] = negative[2] = negative[3] = 0xFF;
    rewrite(negative);
    EXPECT_FALSE(loaded.load(folder));
    // What a failed load read is not kept.
    EXPECT_EQ(loaded.get_national_fixtures().get_count(), 1);
}

TEST_F(NationalSquads, ARankingFileThatCannotBeOpenedIsReportedAndTheGameGoesOn)
{
    teams->record_callup_date(QV_SHORT_DATE(190, 2002));
    const FOLDER folder(FOLDER::temporary_folder);
    const std::filesystem::path rankings = std::filesystem::path(folder.get_path()) / "fifa_rankings.dat";
    // A folder in the file's place cannot be written as the file.
    std::filesystem::create_directories(rankings);
    // The save still counts as a success: the rankings failure is reported and the rest is
    // written.
    EXPECT_TRUE(teams->save(folder));
    EXPECT_EQ(count_captured_reports("FIFA_RANKINGS::save() - cannot open save file"), 1);

    // With the folder gone there is no rankings file at all, which the load reports in the same
    // way before going on.
    std::filesystem::remove(rankings);
    NATIONAL_TEAMS loaded;
    EXPECT_TRUE(loaded.load(folder));
    EXPECT_EQ(count_captured_reports("FIFA_RANKINGS::load() - cannot open save file"), 1);
    // The squad data itself came through whole, shown by the call-up date recorded before the
    // save.
    ASSERT_EQ(loaded.get_callup_dates().get_count(), 1);
    EXPECT_EQ(loaded.get_callup_dates().get(0).get_day_of_year(), 190);
    EXPECT_NE(loaded.get_friendly_comp(), nullptr);
}

} // namespace
