// Drafts: the order of the picks, passes, the end of a draft, the computer's choices and
// the guard that ends a pick the offer could not take, and the allocation and draft days.
#include "managers/transfers/transfer_manager.h"

#include "../../database/world_fixture.h"
#include "../../foundation/byte_stream.h"
#include "../../foundation/file_fixture.h"
#include "../enrolled_human.h"
#include "report_capture.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "database/persons/contract.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "database/persons/scouted_person.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// Sets the in_progress flag of a GAME directly. The two tests that build a GAME of their own, for
// the draft day and for the calendar, set it before they run a day.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

namespace {

// A player whose league rights a side holds, with his ratings at four positions.
class DRAFT_PLAYER : public ACTUAL_PLAYER
{
public:
    // The count and the look-up below have to agree: with rights null the count is 0 and index 0
    // gives null, and with a side set the count is 1 and index 0 gives that side.
    int32_t get_rights_team_count() const override { return rights ? 1 : 0; }
    TEAM_BASE *get_rights_team(int32_t index) const override { return index == 0 ? rights : nullptr; }
    NATION *get_nationality() const override { return nation; }
    // The four getters fix the order of the ratings array: 0 goalkeeper, 1 defender, 2 midfielder,
    // 3 attacker. The allocation test writes the array by these indices.
    uint8_t get_goalkeeper_rating() const override { return ratings[0]; }
    uint8_t get_defender_rating() const override { return ratings[1]; }
    uint8_t get_midfielder_rating() const override { return ratings[2]; }
    uint8_t get_attacker_rating() const override { return ratings[3]; }

    TEAM_BASE *rights = nullptr;
    NATION *nation = nullptr;
    // Ratings start at zero, so a player stands out at a position only after a test has written
    // that entry.
    uint8_t ratings[4] = {};
};

// Counts the news sent to humans instead of delivering it. The draft day test never hands this
// object to the market, so it has to be alive, as a local there, while the day is opened.
class COUNTED_NEWS : public NEWS
{
public:
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        ++sent;
        return true;
    }
    int32_t sent = 0;
};

// Turns the request to stop the game into a count, so a test can tell one stop from none without a
// running game loop.
class DRAFT_MARKET : public TRANSFER_MANAGER
{
public:
    void stop_game_for_draft() override { ++stops; }
    int32_t stops = 0;
};

// Three clubs of one league (competition 40) whose players' contracts a league body holds
// in its Superdraft side. The program folder is the test's own, so that the run folder the
// market saves into goes with the test rather than staying for the tests after it.
class Drafts : public FILE_FIXTURE
{
protected:
    Drafts()
    {
        using namespace table_ids;
        world_fixture::fill_world(database, false);
        nation = world_fixture::record_at<NATION>(database, nations, 0);
        league = world_fixture::record_at<COMP>(database, competitions, 0);
        league->set_nation(nation);
        body = new LEAGUE_BODY_CLUB;
        world_fixture::put(database, table_ids::clubs, body, 20000000);
        body->set_league_comp(league);
        body->set_nation(nation);
        // The link goes both ways: the body knows its league and the league knows its body. The
        // side added below is where the league's contracted players are held.
        league->set_league_body_club(body);
        side = new TEAM(4, body, 0);
        world_fixture::put(database, table_ids::teams, side, 9000);
        body->get_teams().add(side);
        for (int32_t i = 0; i < 3; ++i) {
            teams[i] = world_fixture::record_at<TEAM>(database, table_ids::teams, i);
            clubs[i] = teams[i]->get_club();
            // As a club read from a file: its league is its first team's division alone.
            clubs[i]->set_league_comp(nullptr);
            clubs[i]->set_nation(nation);
            teams[i]->set_division(league);
        }
        // A draft finds its competition through this id. An id that matches none, such as the 999
        // used in the end-of-draft test, gives a draft whose get_comp() is null.
        info.comp_id = league->get_unique_id();
        // first_value is the switch that allocation looks at, where 0 means do nothing. first_byte
        // is the number of rounds, so the drafts here have rounds 0 and 1.
        info.first_value = 1;
        info.first_byte = 2;
        info.second_byte = 0;
        QV_DATE today;
        // Months count from 0, so this is 10 January 2002 at 9:00.
        today.set_date_and_time(900, 10, 0, 2002, 0);
        database.set_current_date(today);
        market.run_setup();
    }

    // Makes a player of the league's nation and puts him in the database under the next free id
    // from 7000 up. With with_rights false no side holds his rights, which is how a test gets a
    // player the computer has to pass over in a draft.
    DRAFT_PLAYER *player(bool with_rights = true)
    {
        auto *person = new DRAFT_PLAYER;
        person->nation = nation;
        if (with_rights)
            person->rights = side;
        world_fixture::put(database, table_ids::persons, person, next_id++);
        return person;
    }

    // A candidate of the open draft with his rating.
    DRAFT_PLAYER *candidate(int32_t rating, bool with_rights = true)
    {
        // Needs a draft already open, because the current draft is used without a null check. The
        // rating belongs to the entry in that draft's candidate list and not to the person, so the
        // entry is looked up after he has been added.
        DRAFT_PLAYER *person = player(with_rights);
        PERSON_SEARCH &list = market.get_current_draft()->get_candidates();
        list.add_person(person);
        list.find_entry(person)->ability_estimate = rating;
        return person;
    }

    // The market's list gets the draft and the caller keeps a plain pointer to it, which no test
    // deletes. Tests that need picks give them to the clubs before calling this.
    CURRENT_TRANSFER_DRAFT *open_draft()
    {
        auto *draft = new CURRENT_TRANSFER_DRAFT(info);
        market.get_current_drafts().add(draft);
        return draft;
    }

    std::vector<CLUB *> order_of(const CURRENT_TRANSFER_DRAFT &draft)
    {
        // One entry for each turn, in order, so a club with picks in two rounds appears twice.
        std::vector<CLUB *> out;
        auto &picks = const_cast<CURRENT_TRANSFER_DRAFT &>(draft).get_pick_order();
        for (int32_t i = 0; i < picks.get_count(); ++i)
            out.push_back(picks.get(i)->club);
        return out;
    }

    // The club's picks of the league's Superdraft as (round, place).
    std::vector<std::pair<int32_t, int32_t>> picks_of(CLUB *club)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        // The club's own count covers picks of every draft kind, while the result keeps those of
        // this league with group 0. The two can therefore differ: a club with two Superdraft picks
        // and one of another kind counts 3 and gives two pairs here.
        for (int32_t n = 0; n < club->count_draft_picks(); ++n) {
            COMP *comp = nullptr;
            uint8_t group = 0, round = 0, position = 0;
            if (get_club_draft_pick(*club, n, comp, group, round, position) && comp == league && group == 0)
                out.emplace_back(round, position);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the market goes before the database whose
    // persons, teams and clubs its drafts and offers point to. Keep the database declared ahead of
    // it.
    DATABASE database;
    NATION *nation = nullptr;
    COMP *league = nullptr;
    LEAGUE_BODY_CLUB *body = nullptr;
    TEAM *side = nullptr;
    TEAM *teams[3] = {};
    CLUB *clubs[3] = {};
    TRANSFER_DRAFT_RULE info;
    DRAFT_MARKET market;
    int32_t next_id = 7000;
};

TEST_F(Drafts, PicksGoByRoundThenPlaceAndAPassLosesTheClubsLaterPicks)
{
    // The picks are added out of turn order on purpose. Round 0 has club 1 at place 1 and club 0
    // at place 2; round 1 has club 0 at place 0 and club 1 at place 1. Sorted by round and then
    // place, the turns are 1, 0, 0, 1.
    clubs[0]->add_draft_pick(0, 0, 2);
    clubs[0]->add_draft_pick(0, 1, 0);
    clubs[1]->add_draft_pick(0, 0, 1);
    clubs[1]->add_draft_pick(0, 1, 1);
    // A pick of another draft kind has no turn here.
    clubs[2]->add_draft_pick(1, 0, 0);
    CURRENT_TRANSFER_DRAFT *draft = open_draft();
    EXPECT_EQ(order_of(*draft), (std::vector<CLUB *>{clubs[1], clubs[0], clubs[0], clubs[1]}));
    EXPECT_EQ(draft->get_current_club(), clubs[1]);

    // Out of turn: nothing.
    draft->record_pick(clubs[0], nullptr);
    EXPECT_EQ(draft->next_pick, 0);

    PERSON *chosen = player();
    draft->record_pick(clubs[1], chosen);
    EXPECT_EQ(draft->get_pick(0)->picked, chosen);
    // A null person is a pass. Turn 1 is club 0's, and so is turn 2, so the pass uses up both and
    // next_pick goes from 1 to 3. Turn 3 is club 1's pick at round 1, place 1, which the round and
    // position below show.
    draft->record_pick(clubs[0], nullptr);
    // Club 0's round-1 pick went with its pass.
    EXPECT_EQ(draft->next_pick, 3);
    EXPECT_EQ(draft->round, 1);
    EXPECT_EQ(draft->position, 1);
    // The same pass through the market. Club 0 is no longer in turn, so this also shows that the
    // market's route keeps the rule about turns.
    market.record_draft_pass(clubs[0]);
    EXPECT_EQ(draft->next_pick, 3) << "a second pass changes nothing";

    // The last turn ends the draft. No club is in turn any more, and the round goes one past the
    // last, to 2 with place 0, instead of staying on the final pick.
    draft->record_pick(clubs[1], nullptr);
    EXPECT_EQ(draft->get_current_club(), nullptr);
    EXPECT_EQ(draft->round, 2);
    EXPECT_EQ(draft->position, 0);
}

TEST_F(Drafts, DraftInProgressReadsBackAsItWasSaved)
{
    clubs[0]->add_draft_pick(0, 0, 0);
    clubs[1]->add_draft_pick(0, 0, 1);
    CURRENT_TRANSFER_DRAFT *draft = open_draft();
    PERSON *chosen = candidate(70);
    draft->record_pick(clubs[0], chosen);
    BYTE_STREAM saved;
    ASSERT_TRUE(draft->write(saved));

    // Built from an empty rule, so the league, the two rounds and the turn checked below can come
    // from the stream alone.
    CURRENT_TRANSFER_DRAFT back{TRANSFER_DRAFT_RULE()};
    ASSERT_TRUE(back.read(saved));
    EXPECT_EQ(back.get_comp(), league);
    EXPECT_EQ(back.get_rounds(), 2);
    // One pick was recorded before the save, so the turn is club 1's and entry 0 comes back both
    // done and with its person.
    EXPECT_EQ(back.next_pick, 1);
    EXPECT_EQ(back.get_current_club(), clubs[1]);
    EXPECT_EQ(back.get_pick(0)->picked, chosen);
    EXPECT_EQ(back.get_pick(0)->done, 1);
    EXPECT_EQ(back.get_candidates().results.get_count(), 1);

    // A turn beyond the picks is a damaged record.
    BYTE_STREAM damaged(1, saved.bytes);
    // round, place, then the rules' 14 bytes of draft information: the turn is at byte 16.
    damaged.bytes[16] = 9;
    // The draft has two picks, so a turn of 9 points outside them. The read has to return false
    // and not accept a turn that would later index past the end.
    CURRENT_TRANSFER_DRAFT refused{TRANSFER_DRAFT_RULE()};
    EXPECT_FALSE(refused.read(damaged));
}

TEST_F(Drafts, EndOfDraftGivesEveryClubOneUnplacedPickPerRound)
{
    // Club 0 starts with an old pick of this draft, at place 4, and one of draft kind 1. The first
    // has to be replaced and the second left alone; the other two clubs start with nothing.
    clubs[0]->add_draft_pick(0, 0, 4);
    clubs[0]->add_draft_pick(1, 0, 3);
    CURRENT_TRANSFER_DRAFT *draft = open_draft();
    draft->end_draft();
    // Place 100 marks a pick whose place is not settled yet. With two rounds each club gets one
    // such pick for round 0 and one for round 1.
    const std::vector<std::pair<int32_t, int32_t>> fresh = {{0, 100}, {1, 100}};
    for (CLUB *club : clubs)
        EXPECT_EQ(picks_of(club), fresh);
    // Club 0 loses its old place 4 pick, gains the two new ones and keeps the kind 1 pick: 2 + 1 =
    // 3.
    EXPECT_EQ(clubs[0]->count_draft_picks(), 3) << "the other draft's pick stays";
    // The league's own body is a club too and has a side, but it takes no part in the draft and so
    // gets no picks.
    EXPECT_EQ(body->count_draft_picks(), 0);

    TRANSFER_DRAFT_RULE elsewhere = info;
    elsewhere.comp_id = 999;
    EXPECT_EQ(CURRENT_TRANSFER_DRAFT(elsewhere).get_comp(), nullptr);
}

TEST_F(Drafts, ComputerTakesTheBestCandidateWithLeagueRightsAndNoOpenOffer)
{
    clubs[0]->add_draft_pick(0, 0, 0);
    clubs[1]->add_draft_pick(0, 0, 1);
    clubs[2]->add_draft_pick(0, 0, 2);
    open_draft();
    // The two players who have to be skipped are rated above those who may be taken: 150 without
    // league rights and 120 with an open offer, against 90 and 80. Picking by rating alone would
    // fail at the first turn.
    DRAFT_PLAYER *best = candidate(90);
    DRAFT_PLAYER *no_rights = candidate(150, false);
    DRAFT_PLAYER *second = candidate(80);
    DRAFT_PLAYER *courted = candidate(120);
    // An ordinary offer from another club is enough to take a candidate out of the computer's
    // choice. A return value of 0 or more means the market accepted the offer.
    auto *approach = new TRANSFER_OFFER;
    approach->set_person(courted);
    approach->set_buying_team(teams[2]);
    ASSERT_GE(market.add_transfer_offer(approach, true), 0);

    // With the first argument false one turn is played and the call returns true, because the
    // draft goes on. With it true, as below, the turns run on until the draft ends or has to wait
    // for a human.
    EXPECT_TRUE(market.make_draft_picks(false, false));
    CURRENT_TRANSFER_DRAFT *draft = market.get_current_draft();
    EXPECT_EQ(draft->get_pick(0)->picked, best);
    // A pick is more than an entry in the draft: the market also registers a draft offer for the
    // person, which can be found by him.
    EXPECT_NE(market.find_draft_offer(best), nullptr);
    EXPECT_EQ(draft->next_pick, 1);

    EXPECT_FALSE(market.make_draft_picks(true, false));
    EXPECT_EQ(draft->get_pick(1)->picked, second);
    // Nobody is left for the third club: it passes, and the draft is over.
    EXPECT_EQ(draft->get_pick(2)->picked, nullptr);
    // A pass is a turn that is done with no person picked. Without the done mark it could not be
    // told from a turn still to come.
    EXPECT_EQ(draft->get_pick(2)->done, 1);
    EXPECT_TRUE(draft->is_finished());
    EXPECT_EQ(market.find_draft_offer(no_rights), nullptr);
}

TEST_F(Drafts, HumanInTurnWithADraftListStopsThePickingUnlessForEverybody)
{
    clubs[0]->add_draft_pick(0, 0, 0);
    clubs[1]->add_draft_pick(0, 0, 1);
    open_draft();
    candidate(50);
    candidate(40);
    HUMAN_NON_PLAYER human;
    // The human counts as a player at this machine, and the turn becomes his when he is made
    // manager of the club's team below.
    human.client_id = HUMAN_NON_PLAYER::local_client;
    human.set_club_team(teams[0]);
    // The human is a local of this test, while the team belongs to the fixture and outlives him.
    // The former manager is kept so that he can be put back before the human is destroyed.
    PERSON *manager = teams[0]->get_manager();
    teams[0]->set_manager(&human);
    CURRENT_TRANSFER_DRAFT *draft = market.get_current_draft();

    // Without a draft list the computer picks for him.
    EXPECT_TRUE(market.make_draft_picks(false, false));
    EXPECT_EQ(draft->next_pick, 1);
    // Takes the draft back to its first turn by hand. The turn counter, the done mark and the
    // person all have to go back together, or the entry would still look used.
    draft->next_pick = 0;
    draft->get_pick(0)->done = 0;
    draft->get_pick(0)->picked = nullptr;

    human.scout_searches.add(new PERSON_SEARCH(PERSON_SEARCH::draft, &human));
    // The call returns false here without the draft being over: it waits at the human's turn and
    // next_pick stays 0. A false result therefore has to be read together with is_finished().
    EXPECT_FALSE(market.make_draft_picks(true, false));
    EXPECT_EQ(draft->next_pick, 0);
    // With the second argument true the computer picks for humans as well, so the draft runs to
    // its end in spite of the draft list.
    EXPECT_FALSE(market.make_draft_picks(true, true));
    EXPECT_TRUE(draft->is_finished());
    teams[0]->set_manager(manager);
}

TEST_F(Drafts, APickTheOfferCannotTakeEndsAsAPass)
{
    // The club's pick names a round the draft is not at, so no offer can use it: the
    // registered offer records nothing, and the turn must still end.
    clubs[0]->add_draft_pick(0, 0, 0);
    clubs[1]->add_draft_pick(0, 0, 1);
    CURRENT_TRANSFER_DRAFT *draft = open_draft();
    // The picks are at places 0 and 1, so a draft standing at place 7 agrees with neither of them.
    draft->position = 7;
    candidate(60);
    // The candidate has league rights and no open offer, so the computer does choose him. If a
    // turn ended only through a recorded pick, this run would come back to the first club again
    // and again.
    EXPECT_FALSE(market.make_draft_picks(true, true));
    EXPECT_TRUE(draft->is_finished());
    EXPECT_EQ(draft->get_pick(0)->picked, nullptr);
    EXPECT_EQ(draft->get_pick(1)->picked, nullptr);
}

TEST_F(Drafts, AllocationRefillsTheLeagueSidesWithinItsLimits)
{
    DRAFT_PLAYER *kept = player();
    // This player is already on the side, with all his ratings at zero. He shows both that a
    // switched-off draft leaves the side alone and that a real allocation empties it first.
    body->add_person(kept, job_codes::player, side, nullptr, 2);
    info.first_value = 0;
    market.allocate_draft_players(info);
    ASSERT_EQ(side->get_players().get_count(), 1) << "switch 0 changes nothing";

    // Five goalkeepers rated 18, eight players rated 15 at each of the three other positions and
    // one midfielder rated 14 make 30 new players. That is more than the side may take, so its
    // final size comes from the limits and not from a shortage.
    std::vector<DRAFT_PLAYER *> goalkeepers;
    for (int32_t i = 0; i < 5; ++i) {
        goalkeepers.push_back(player(false));
        goalkeepers.back()->ratings[0] = 18;
    }
    // Positions 1 to 3 are the defender, midfielder and attacker entries of the ratings array.
    // Nobody here holds league rights, since allocation is not tied to them.
    for (int32_t position = 1; position < 4; ++position)
        for (int32_t i = 0; i < 8; ++i)
            player(false)->ratings[position] = 15;
    player(false)->ratings[2] = 14;
    info.first_value = 1;
    market.allocate_draft_players(info);
    auto &players = side->get_players();
    // The side ends with 17 players: two of the five goalkeepers, as counted below, and 15 others.
    // The high goalkeeper rating of 18 does not win them more places.
    EXPECT_EQ(players.get_count(), 17);
    int32_t keepers = 0;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PERSON *person = static_cast<PERSON *>(players.get(i).get());
        EXPECT_NE(person, kept) << "the side is emptied first";
        for (const DRAFT_PLAYER *goalkeeper : goalkeepers)
            keepers += person == goalkeeper ? 1 : 0;
    }
    EXPECT_EQ(keepers, 2);
}

TEST_F(Drafts, DraftDayListsThePlayersAndStopsForTheLeaguesHumansOnlyWithAChoice)
{
    GAME game;
    GAME_TEST_ACCESS::set_in_progress(game);
    COUNTED_NEWS news;
    HUMAN_NON_PLAYERS registry;
    HUMAN_NON_PLAYER *human = enrol_new_human(registry);
    human->client_id = HUMAN_NON_PLAYER::local_client;
    human->set_club_team(teams[0]);
    // Both the registry and its human end with this test, while the team stays with the fixture,
    // so the old manager is put back at the end.
    PERSON *manager = teams[0]->get_manager();
    teams[0]->set_manager(human);

    // One contracted player makes one candidate. The draft is opened all the same, but there is
    // nothing to choose between, so the human gets no news, no stop and no draft list.
    body->add_person(player(), job_codes::player, side, nullptr, 2);
    market.open_draft_day(info);
    ASSERT_NE(market.get_current_draft(), nullptr);
    EXPECT_EQ(market.get_current_draft()->get_candidates().results.get_count(), 1);
    EXPECT_EQ(news.sent, 0);
    EXPECT_EQ(market.stops, 0);
    EXPECT_EQ(human->scout_searches.get_count(), 0);
    // Removes the draft with a single candidate, so that the one opened next is the current draft.
    market.get_current_drafts().clear(true, true);

    // The first player is still on the side, so this makes two candidates. Now there is a choice:
    // one item of news, one stop and a draft list holding both players.
    body->add_person(player(), job_codes::player, side, nullptr, 2);
    market.open_draft_day(info);
    EXPECT_EQ(news.sent, 1);
    EXPECT_EQ(market.stops, 1);
    ASSERT_EQ(human->scout_searches.get_count(), 1);
    EXPECT_EQ(human->scout_searches.get(0)->get_kind(), PERSON_SEARCH::draft);
    EXPECT_EQ(human->scout_searches.get(0)->results.get_count(), 2);

    // Finishing the draft takes the human's list away again. A list left behind would make a later
    // draft wait for him, since having one is what stops the picking.
    market.finish_draft(market.get_current_draft());
    EXPECT_EQ(human->scout_searches.get_count(), 0);
    teams[0]->set_manager(manager);
}

TEST_F(Drafts, TodaysCalendarEntriesRunTheirDays)
{
    GAME game;
    GAME_TEST_ACCESS::set_in_progress(game);
    // The market hands out its default rules as const, and the test needs one draft in them. It
    // lands at index 0, which the last calendar entry below names.
    auto *rules = const_cast<TRANSFER_RULES *>(market.get_default_rules());
    rules->add_draft(info);
    body->add_person(player(), job_codes::player, side, nullptr, 2);
    const QV_SHORT_DATE today = database.get_current_date();
    // Only the last entry opens a draft. The first is for tomorrow, the second is of another kind,
    // and the third names draft 3 where the rules have just one.
    const struct
    {
        QV_SHORT_DATE date;
        uint8_t kind;
        uint8_t index;
    } days[] = {{today.add_days(1), deadline_day_kinds::draft_day, 0},
                {today, deadline_day_kinds::window_opens, 0},
                {today, deadline_day_kinds::draft_day, 3},
                {today, deadline_day_kinds::draft_day, 0}};
    for (const auto &d : days) {
        auto *day = new TRANSFER_DEADLINE_DAY;
        day->date = d.date;
        day->kind = d.kind;
        day->index = d.index;
        market.get_deadline_days().add(day);
    }
    market.process_draft_days();
    // One draft from four entries, and one report for index 3. The bad entry stands before the
    // good one, so this also shows that it does not stop the rest of the day.
    EXPECT_EQ(market.get_current_drafts().get_count(), 1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(Drafts, ADraftInProgressIsKeptInTheMarketsFileAndADamagedOneEmptiesTheMarket)
{
    clubs[0]->add_draft_pick(0, 0, 0);
    clubs[1]->add_draft_pick(0, 0, 1);
    CURRENT_TRANSFER_DRAFT *draft = open_draft();
    PERSON *chosen = candidate(70);
    draft->record_pick(clubs[0], chosen);
    // An offer by a third club goes into the same file, so that the failed load at the end has
    // something besides the draft to throw away.
    auto *approach = new TRANSFER_OFFER;
    approach->set_person(player());
    approach->set_buying_team(teams[2]);
    ASSERT_GE(market.add_transfer_offer(approach, true), 0);
    const FOLDER folder(FOLDER::temporary_folder);
    const std::string path = folder.build_path(FILE_NAME("transfer_man"), FILE_TYPE(".dat")).get_text();
    // Reads the whole file anew on each call. The stream is closed when the lambda returns, so the
    // file is free to be written again.
    const auto file_bytes = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    ASSERT_TRUE(market.save(folder));
    const std::vector<uint8_t> before = file_bytes();

    ASSERT_TRUE(market.load(folder));
    // The draft is fetched from the market again after the load; the pointer from before the save
    // is not used any more.
    ASSERT_EQ(market.get_current_drafts().get_count(), 1);
    const CURRENT_TRANSFER_DRAFT *back = market.get_current_draft();
    EXPECT_EQ(back->get_comp(), league);
    EXPECT_EQ(back->get_current_club(), clubs[1]);
    EXPECT_EQ(back->get_pick(0)->picked, chosen);
    // Saving what was loaded has to give the same bytes. This covers fields that the checks above
    // do not name: one lost or changed in the load would show up here.
    ASSERT_TRUE(market.save(folder));
    EXPECT_EQ(file_bytes(), before);

    // The last pick's club, twelve bytes before the permit and instalment counts, names no
    // club: nothing read before it stays.
    std::vector<uint8_t> damaged = before;
    // Counted from the end: 4 and 2 bytes of closing counts, then 12 more. In a file of 100 bytes
    // the club would begin at byte 82, and the loop overwrites bytes 82 to 85.
    const size_t club_at = damaged.size() - 4 - 2 - 12;
    for (size_t i = 0; i < 4; ++i)
        damaged[club_at + i] = 0x7F;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(damaged.data()),
                                                std::streamsize(damaged.size()));
    // The damage is in the last pick, so the offers and most of the draft have been read by the
    // time it is found. Both lists still have to end up empty, since a half-loaded market would be
    // kept otherwise.
    EXPECT_FALSE(market.load(folder));
    EXPECT_EQ(market.get_current_drafts().get_count(), 0);
    EXPECT_EQ(market.get_offers().get_count(), 0);
}

TEST_F(Drafts, APickPromisedInAnotherOpenLeagueSwapOfTheClubIsNotFree)
{
    CLUB_DRAFT_PICK pick;
    pick.draft_comp = league;
    pick.draft_kind = 0;
    pick.round = 1;
    pick.pick = 2;
    PERSON *swapped = player();
    PERSON *other = player();
    // The swap is an open offer of club 0's team for one person, and it promises round 1, place 2
    // of the league's draft.
    auto *swap = new LEAGUE_SWAP_OFFER;
    swap->set_person(swapped);
    swap->set_buying_team(teams[0]);
    // The offer gets a copy on the heap, so the local pick can still be used as the question and
    // as the base of the variants below.
    swap->draft_allocations.add(new CLUB_DRAFT_PICK(pick));
    ASSERT_GE(market.add_transfer_offer(swap, true), 0);
    EXPECT_EQ(swap->get_draft_allocation_count(), 1);

    // Each variant differs from the promised pick in a single field: the round, the place or the
    // draft kind. If the market left one of them out of its comparison, that one case would fail.
    CLUB_DRAFT_PICK later_round = pick;
    later_round.round = 2;
    CLUB_DRAFT_PICK other_place = pick;
    other_place.pick = 3;
    CLUB_DRAFT_PICK waiver = pick;
    waiver.draft_kind = 1;
    // The cases refer to the picks above by reference, so those locals have to outlive the table.
    const struct
    {
        const char *what;
        const CLUB_DRAFT_PICK &pick;
        CLUB *club;
        PERSON *person;
        bool free;
    } cases[] = {
        {"promised for another person", pick, clubs[0], other, false},
        {"the swap's own person", pick, clubs[0], swapped, true},
        {"another round", later_round, clubs[0], other, true},
        {"another place", other_place, clubs[0], other, true},
        {"another draft kind", waiver, clubs[0], other, true},
        {"another club", pick, clubs[1], other, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(market.is_draft_pick_free(c.pick, c.club, c.person), c.free) << c.what;

    // The same question that was answered with false in the first case. Only the state of the swap
    // has changed.
    swap->set_state(offer_states::withdrawn);
    EXPECT_TRUE(market.is_draft_pick_free(pick, clubs[0], other)) << "a closed swap promises nothing";
}

// A completed swap hands the picks it lists, and only those, from the buying club to the
// club the league had placed the person with.
TEST_F(Drafts, ALeagueSwapHandsItsListedPicksToTheClubThePersonWasPlacedWith)
{
    // Four picks that overlap on purpose: two share round 1, and two share round 2 and place 2 but
    // differ in kind. A move that compared only part of a pick would take the wrong one.
    ASSERT_TRUE(clubs[0]->add_draft_pick(draft_picks::superdraft, 1, 2));
    ASSERT_TRUE(clubs[0]->add_draft_pick(draft_picks::superdraft, 1, 3));
    ASSERT_TRUE(clubs[0]->add_draft_pick(draft_picks::waiver_draft, 2, 2));
    ASSERT_TRUE(clubs[0]->add_draft_pick(draft_picks::superdraft, 2, 2));
    DRAFT_PLAYER *swapped = player();
    // The contract is with the league's body, and the club it allocates him to is a separate
    // field. That club is where the picks have to go, so the check below makes sure it leads to
    // club 1's team.
    auto *contract = new LEAGUE_CONTRACT;
    contract->set_employer(body);
    contract->set_allocated_club(clubs[1]);
    swapped->add_contract(contract);
    ASSERT_EQ(swapped->get_league_allocated_team(), teams[1]);

    // The swap is never added to the market: handing over the picks works from the offer it is
    // given.
    LEAGUE_SWAP_OFFER swap;
    swap.set_person(swapped);
    swap.set_buying_team(teams[0]);
    // The third entry, round 3 and place 1, is a pick club 0 does not have.
    const struct { uint8_t kind; uint8_t round; int8_t pick; } listed[] = {
        {draft_picks::superdraft, 1, 2}, {draft_picks::waiver_draft, 2, 2}, {draft_picks::superdraft, 3, 1}};
    for (const auto &l : listed) {
        auto *pick = new CLUB_DRAFT_PICK;
        pick->draft_comp = league;
        pick->draft_kind = l.kind;
        pick->round = l.round;
        pick->pick = l.pick;
        swap.draft_allocations.add(pick);
    }
    ASSERT_TRUE(picks_of(clubs[1]).empty());
    ASSERT_EQ(clubs[1]->count_draft_picks(), 0);
    market.transfer_swap_allocations(&swap);
    // The first two move; the one the club never held moves nothing.
    EXPECT_EQ(picks_of(clubs[0]), (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 2}}));
    // Club 0 goes from 4 picks to 2. Club 1 also has 2, but picks_of shows only one of them, since
    // the waiver pick belongs to another draft kind.
    EXPECT_EQ(clubs[0]->count_draft_picks(), 2);
    EXPECT_EQ(picks_of(clubs[1]), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(clubs[1]->count_draft_picks(), 2);
    // Done again, nothing is left to hand over.
    market.transfer_swap_allocations(&swap);
    EXPECT_EQ(clubs[1]->count_draft_picks(), 2);
}

TEST_F(Drafts, ADraftListPutsLiveDraftOffersFirstByTheirClubsNames)
{
    // The names run against the order of the clubs, so sorting by index or by order of creation
    // would give the wrong result.
    clubs[0]->short_name = RAW_STRING("Zeta");
    clubs[1]->short_name = RAW_STRING("Alpha");
    // Registers a live draft offer and returns it, so that the caller can still close it.
    const auto draft_offer = [&](PERSON *person, TEAM *team) {
        auto *offer = new DRAFT_OFFER;
        offer->set_person(person);
        offer->set_buying_team(team);
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    };
    PERSON *to_zeta = player();
    PERSON *nobody = player();
    PERSON *to_alpha = player();
    PERSON *closed = player();
    draft_offer(to_zeta, teams[0]);
    draft_offer(to_alpha, teams[1]);
    draft_offer(closed, teams[1])->set_state(offer_states::withdrawn);
    // The two players with a live offer start behind or between those without, so leaving the list
    // as it was cannot pass.
    PERSON *list[] = {nobody, to_zeta, closed, to_alpha};
    std::stable_sort(std::begin(list), std::end(list),
                     [](PERSON *a, PERSON *b) { return compare_by_draft_club(&a, &b) < 0; });
    EXPECT_EQ(list[0], to_alpha);
    EXPECT_EQ(list[1], to_zeta);
    EXPECT_EQ(compare_by_draft_club(&list[2], &list[3]), 0) << "no live offer: equal";
}

} // namespace
