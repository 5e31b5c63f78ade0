// The game side of a person's actions: the action flags a manager gets for a person, the
// requests that act only when those flags offer them, and the staff reports (a coach
// report request from a window, the physio's report), made only by the staff of the
// requesting manager's own club and only to that club.
#include "game_screens/person_actions.h"

#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/injury.h"
#include "database/persons/player_injury.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/world_fixture.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game_fixture.h"
#include "game/screen_factory.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/release_edit_sessions.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/human_non_players.h"
#include "managers/people/injury_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/staff_report_news.h"
#include "news/news.h"
#include "tests/managers/enrolled_human.h"

#include "report_capture.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <limits>
#include <set>
#include <vector>

using game_fixture::date_at;
namespace flag = person_action_flags;
namespace codes = person_action_requests;

namespace {

// The window in the fixture is opened on this same screen, and the requests are sent to it, so the
// window key and the screen that handles the request agree.
constexpr uint32_t person_screen = 12;

// A market that allows exactly the offer kinds the test names.
class CHOSEN_OFFERS_MARKET : public TRANSFER_MANAGER
{
public:
    // Team and person are ignored, so the offer flags in a test depend on the chosen kinds and on
    // the other rules, not on how the market would judge a bid.
    bool can_make_offer(const TEAM_BASE *, const PERSON *, uint8_t type) const override
    {
        return allowed.count(type) != 0;
    }
    // Empty at the start: a test that does not fill it runs with a market that allows no offer.
    std::set<uint8_t> allowed;
};

// Sets up two clubs that mirror each other, with a manager, a player, a coach and a physio each,
// and a second coach at the first club. The own manager has window 1 and the rival has none, so a
// refusal can be checked from both sides: nothing happens for the own manager and nothing reaches
// the rival. The managers and queues are members, so each test starts with empty inboxes and
// sessions.
class PersonActions : public game_fixture::GAME_TEST
{
protected:
    // The order matters: the world must be filled before team() can find a record, and the humans,
    // players and staff all hang on those teams.
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        own = add_human(0);
        rival = add_human(1);
        // Marks the manager as the one played on this machine; the window below is then tied to
        // him both as a member and as its current human.
        own->client_id = HUMAN_NON_PLAYER::local_client;
        CLIENT_WINDOW *window = add_window(-1, 1, person_screen);
        window->add_human(own);
        window->current_human = own;
        player = add_person(person_kinds::actual_player, 0, job_codes::player);
        rival_player = add_person(person_kinds::actual_player, 1, job_codes::player);
        // Both players get a contract with the defaults, a wage of 100 and 700 days to run, so
        // they differ in their club and not in their terms.
        sign(player, team(0));
        sign(rival_player, team(1));
        // The order of adding counts: a request to the whole staff is expected to bring reports
        // from coaches[0] and then coaches[1].
        coaches[0] = add_staff(0, job_codes::coach);
        coaches[1] = add_staff(0, job_codes::coach);
        physio = add_staff(0, job_codes::physiotherapist);
        rival_coach = add_staff(1, job_codes::coach);
        rival_physio = add_staff(1, job_codes::physiotherapist);
    }

    TEAM *team(int32_t i) const { return world_fixture::record_at<TEAM>(database, table_ids::teams, i); }

    // The link is made in both directions, the team naming its manager and the manager his club
    // team, since either side may be asked which club he runs.
    HUMAN_NON_PLAYER *add_human(int32_t team_index)
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        human->in_game = 1;
        team(team_index)->set_manager(human);
        human->set_club_team(team(team_index));
        return human;
    }

    // The running number keeps the ids apart: the first person gets 7000, the next 7001. Sides
    // draw on the same counter, so the ids of persons can have gaps.
    PERSON *add_person(int8_t kind, int32_t team_index, uint8_t job)
    {
        PERSON *person = create_person(kind);
        world_fixture::put(database, table_ids::persons, person, 7000 + next_id++);
        // A negative index: a person of no club.
        person->set_club_team(team_index < 0 ? nullptr : team(team_index));
        person->set_club_job(job);
        return person;
    }

    // The job alone does not make a person part of the staff here; he is also entered in the
    // team's staff list. A physiotherapist goes to the physio list, and whatever other job is
    // passed goes to the coaching list.
    PERSON *add_staff(int32_t team_index, uint8_t job)
    {
        PERSON *person = add_person(person_kinds::actual_non_player, team_index, job);
        // The list holds references to the non-player part of the person, so the kind passed above
        // has to be one that as_non_player accepts.
        STORED_REFERENCE<NON_PLAYER> entry;
        entry.set(PERSON::as_non_player(person));
        if (job == job_codes::physiotherapist)
            team(team_index)->get_physio_staff().add(entry);
        else
            team(team_index)->get_coaching_staff().add(entry);
        return person;
    }

    // A side of the kind for the club of the fixture's team.
    TEAM *add_side(int32_t team_index, int32_t kind)
    {
        TEAM_CONTAINER *club = team(team_index)->get_owner();
        auto *side = new TEAM(kind, club, 0);
        world_fixture::put(database, table_ids::teams, side, 9000 + next_id++);
        // The side needs both entries: the table makes it a record of the database, and the club's
        // own list makes it one of the club's sides.
        club->get_teams().add(side);
        return side;
    }

    // A contract with the club of the team, ending in the days given from today.
    static FULL_CONTRACT *sign(PERSON *person, TEAM_BASE *side, int32_t wage = 100, int16_t days = 700)
    {
        // The employer is the club that owns the side, not the side itself, so a contract signed
        // through one side counts for the whole club.
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(side->get_owner());
        contract->weekly_wage = wage;
        // The end is counted from the current date of the game, so negative days give a contract
        // that has already run out.
        contract->end_date = QV_SHORT_DATE(get_database()->get_current_date()).add_days(days);
        // The person must be an ACTUAL_PERSON, as those made with the two actual kinds are,
        // because the result of the cast is used at once.
        dynamic_cast<ACTUAL_PERSON *>(person)->add_contract(contract);
        return contract;
    }

    // A request from the window (or from one the game never saw); the body after the
    // person written by the caller.
    void request(int32_t code, const PERSON *on, const std::vector<const PERSON *> &persons = {},
                 std::vector<int32_t> longs = {}, uint32_t window = 1, const TEAM_CONTAINER *club = nullptr)
    {
        // The parts go out in a fixed order whatever order the arguments have: the person, the
        // club if there is one, the numbers, then the further persons. A squad move is thus
        // person, club and side kind.
        QVOS_MSG message;
        database.write_person_reference(on, message, 0);
        if (club)
            DATABASE::write_team_container_reference(club, message);
        for (int32_t value : longs)
            message.write_long(value);
        for (const PERSON *person : persons)
            database.write_person_reference(person, message, 0);
        // Writing leaves the position at the end of the body; the handler reads from the position
        // it finds, so the message is wound back first.
        message.seek(0);
        SELECT_SCREEN_INFO key = game_fixture::window_key(-1, window, person_screen);
        key.request_code = code;
        create_screen(person_screen, 1, &message, &key);
    }

    // The codes of the replies the window got.
    std::vector<int32_t> reply_codes()
    {
        // Reading the codes also empties the queue, so the next call reports only what was sent
        // after this one. The order of sending is kept, and the tests compare it.
        std::vector<int32_t> codes_seen;
        for (const auto &reply : take_replies())
            codes_seen.push_back(reply.code);
        return codes_seen;
    }

    // The coach report request from the window (or from one the game never saw).
    void request_coach_report(const PERSON *on, const PERSON *again, const PERSON *coach, uint32_t window = 1)
    {
        // The player is named twice and the coach last. A null coach is still written as a
        // reference, so the body keeps its three parts and the handler can tell no coach from a
        // cut message.
        QVOS_MSG message;
        database.write_person_reference(on, message, 0);
        database.write_person_reference(again, message, 0);
        database.write_person_reference(coach, message, 0);
        message.seek(0);
        SELECT_SCREEN_INFO request = game_fixture::window_key(-1, window, person_screen);
        request.request_code = PERSON_ACTIONS::coach_report_request;
        create_screen(person_screen, 1, &message, &request);
    }

    // The coaches of the reports in the human's inbox, oldest first.
    static std::vector<PERSON *> reporters(const HUMAN_NON_PLAYER *human)
    {
        // Other news in the inbox is passed over, so the result lists coach reports alone. A coach
        // who reported twice appears twice.
        std::vector<PERSON *> coaches;
        for (int32_t i = 0; i < human->get_news_count(); ++i)
            if (const auto *item = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(human->get_news_item(i)))
                coaches.push_back(item->report.coach);
        return coaches;
    }

    HUMAN_NON_PLAYERS registry;
    NEWS news;
    CHOSEN_OFFERS_MARKET market;
    EDIT_SESSION_MANAGER sessions;
    RECENT_ITEMS_MANAGER recent;
    INJURY_MANAGER injuries;
    HUMAN_NON_PLAYER *own = nullptr;
    HUMAN_NON_PLAYER *rival = nullptr;
    PERSON *player = nullptr;
    PERSON *rival_player = nullptr;
    PERSON *coaches[2] = {};
    PERSON *physio = nullptr;
    PERSON *rival_coach = nullptr;
    PERSON *rival_physio = nullptr;
    // Shared by persons and sides and raised with each record put in the tables, so no id is used
    // twice within a test.
    int32_t next_id = 0;
};

} // namespace

// The inbox is not emptied between the requests, so the expected list grows: first coaches[1]
// alone, then both coaches behind him. The request on the rival's player adds nothing to these
// three.
TEST_F(PersonActions, ACoachReportComesFromTheNamedCoachOrFromEveryCoachOfTheClub)
{
    request_coach_report(player, player, coaches[1]);
    EXPECT_EQ(reporters(own), (std::vector<PERSON *>{coaches[1]}));
    // The report must also be about the right player, which the list of coaches can't show.
    const auto *item = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(own->get_news_item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->report.player, player);

    // Naming no coach asks them all; a rival's player is no one to report on.
    request_coach_report(player, player, nullptr);
    request_coach_report(rival_player, rival_player, nullptr);
    EXPECT_EQ(reporters(own), (std::vector<PERSON *>{coaches[1], coaches[0], coaches[1]}));
    EXPECT_EQ(rival->get_news_count(), 0);
}

// Each request breaks one condition and leaves the others as in the request that succeeds, so an
// empty inbox at the end means that every condition was checked.
TEST_F(PersonActions, NoCoachReportIsSentForAnotherClubsCoachOrWithoutAPlayer)
{
    request_coach_report(player, player, rival_coach);
    // The physio is on the own club's staff, which shows that belonging to the club is not enough
    // to write a coach report.
    request_coach_report(player, player, physio);
    request_coach_report(nullptr, nullptr, coaches[0]);
    // A coach of the own club stands where the player should be, so the club is right and the kind
    // of person is wrong.
    request_coach_report(coaches[0], coaches[0], coaches[1]);
    // The two references to the player disagree. Either the first or the second alone would pass
    // for the person meant, so both have to be compared.
    request_coach_report(player, rival_player, coaches[0]);
    // From a window the game never saw.
    request_coach_report(player, player, coaches[0], 9);
    EXPECT_EQ(own->get_news_count(), 0);
    EXPECT_EQ(rival->get_news_count(), 0);
    // A cut request sends nothing either.
    QVOS_MSG message;
    database.write_person_reference(player, message, 0);
    message.seek(0);
    SELECT_SCREEN_INFO request = game_fixture::window_key(-1, 1, person_screen);
    request.request_code = PERSON_ACTIONS::coach_report_request;
    // The handler is called directly here to see its result: it returns true, taking the request
    // as its own, even though the body ends after the first person.
    EXPECT_TRUE(handle_person_action_request(game, message, request));
    EXPECT_EQ(own->get_news_count(), 0);
}

TEST_F(PersonActions, APhysioReportComesOnlyFromThePhysioOfTheManagersClubOnItsPlayer)
{
    // The single accepted row stands last, so a refused row that did send something would show up
    // in the count of news below.
    const struct
    {
        PERSON *physio;
        PERSON *player;
        bool sent;
    } cases[] = {
        {rival_physio, player, false},   // another club's physio
        {coaches[0], player, false},     // on the staff, but no physio
        {physio, rival_player, false},   // another club's player
        {physio, coaches[0], false},     // no player
        {physio, nullptr, false},
        {physio, player, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PERSON_ACTIONS::request_physio_report(own, c.physio->get_index(), c.player), c.sent);
    // The physio is passed as a table index, so both ends are tried: -1 and the count itself,
    // which is one past the last record.
    for (int32_t index : {-1, database.get_table(table_ids::persons)->get_count()})
        EXPECT_FALSE(PERSON_ACTIONS::request_physio_report(own, index, player)) << index;
    EXPECT_FALSE(PERSON_ACTIONS::request_physio_report(nullptr, physio->get_index(), player));
    // The news item comes from the one accepted row; the rows refused before it and the calls with
    // a bad index or no manager left nothing behind.
    ASSERT_EQ(own->get_news_count(), 1);
    EXPECT_EQ(rival->get_news_count(), 0);
    const auto *item = dynamic_cast<const PHYSIO_REPORT_NEWS_ITEM *>(own->get_news_item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->report.physio, physio);
    EXPECT_EQ(item->report.player, player);
    // The attachment must point to the player and not to the physio who wrote the report.
    EXPECT_EQ(item->attachment.person, player);
}

// Each row sets the kinds of offer the market allows and then checks two masks, the bits that must
// be set and those that must be clear. Bits in neither mask are left open, so a row speaks only
// about the rule it names.
TEST_F(PersonActions, TheFlagsOfferWhatTheManagerMayDoToThePerson)
{
    // Both clubs run two sides; the manager's club team is of reputation 100.
    add_side(0, 1);
    add_side(1, 1);
    // The reputations are chosen around the limit of 0.6 for managers: 60 of 100 is exactly at it
    // and gives no approach, while 59 of 100 lies below it and does.
    team(0)->set_reputation(100);
    PERSON *free_agent = add_person(person_kinds::actual_player, -1, job_codes::player);
    PERSON *equal_manager = add_person(person_kinds::actual_non_player, 2, job_codes::manager);
    team(2)->set_reputation(60);
    PERSON *smaller_manager = add_person(person_kinds::actual_non_player, 3, job_codes::manager);
    team(3)->set_reputation(59);
    // A side of another kind than the reserves added above. The player on it must get none of the
    // offer flags even with the market allowing every kind the test knows.
    TEAM *draft_side = add_side(2, 4);
    // Created without a club first, because add_person finds its team by an index in the table
    // while this side is held by pointer.
    PERSON *drafted = add_person(person_kinds::actual_player, -1, job_codes::player);
    drafted->set_club_team(draft_side);
    const std::set<uint8_t> every_kind = {1, 3, 4, 5, 6, 7};
    const uint32_t offer_bits = flag::club_offer | flag::national_offer | flag::new_contract | flag::withdraw_bid |
                                flag::change_bid | flag::exchange | flag::approach | flag::trial_only;
    const struct
    {
        const char *what;
        PERSON *person;
        std::set<uint8_t> kinds;
        uint32_t set;
        uint32_t clear;
    } cases[] = {
        {"his own player", player, {},
         flag::squad_moves | flag::new_contract | flag::contract_club | flag::release | flag::staff_reports, 0},
        {"a trial is all", rival_player, {4}, flag::trial_only | flag::add_to_shortlist, flag::club_offer},
        {"a loan or a trial", rival_player, {3, 4}, flag::club_offer, flag::trial_only | flag::squad_moves},
        {"a free agent", free_agent, {3, 4}, flag::approach, flag::club_offer},
        {"a manager at 0.6 of his reputation", equal_manager, every_kind, 0, flag::approach | flag::club_offer},
        {"a manager below it", smaller_manager, every_kind, flag::approach, flag::club_offer},
        {"a draft side's player", drafted, every_kind, 0, offer_bits},
    };
    for (const auto &c : cases) {
        market.allowed = c.kinds;
        const uint32_t flags = get_person_action_flags(c.person, own);
        // Comparing with the whole mask demands all its bits; a plain test for non-zero would pass
        // with one of them. An empty mask passes whatever the flags are.
        EXPECT_EQ(flags & c.set, c.set) << c.what << std::hex << " " << flags;
        EXPECT_EQ(flags & c.clear, 0u) << c.what << std::hex << " " << flags;
    }
}

// Both managers have seen the same three persons, so the difference between 2 and 3 comes from the
// window: the own manager's list loses one entry and the rival, who has no window, keeps all
// three. The flags are asked for a player who is not among the three, so he is not the entry that
// is lost.
TEST_F(PersonActions, TheCompareListLeavesOutThePersonOnTheScreen)
{
    PERSON *seen[] = {rival_player, coaches[0], physio};
    for (PERSON *person : seen) {
        recent.add_item(own, person, nullptr);
        recent.add_item(rival, person, nullptr);
    }
    HUMAN_NON_PLAYER *newcomer = add_human(2);
    // The manager's window shows the person screen; the rival has no window at all.
    const struct
    {
        HUMAN_NON_PLAYER *human;
        int16_t count;
    } cases[] = {{own, 2}, {rival, 3}, {newcomer, 0}};
    for (const auto &c : cases) {
        QVOS_MSG message;
        ASSERT_TRUE(write_person_action_flags(player, message, c.human));
        message.seek(0);
        uint32_t low = 0;
        uint32_t high = 0;
        uint8_t reason = 0;
        // Starts at a value no list can have, so a count that was not read can't be taken for the
        // newcomer's 0.
        int16_t count = -1;
        // The reads follow the layout of the message: two halves of the flags, one byte, then the
        // length of the compare list.
        ASSERT_TRUE(message.read_unsigned_long(low) && message.read_unsigned_long(high) &&
                    message.read_char(reason) && message.read_short(count));
        // The flag is set even when the list is empty, as for the newcomer, so a reader has to
        // expect a count of 0 after it.
        EXPECT_NE(low & flag::compare, 0u);
        EXPECT_EQ(count, c.count);
    }
}

// The wage is weekly, so 700 with 14 days left gives 700 / 7 * 14 = 1400, and 7 with 2999 days
// gives 2999. The largest wage over 2999 days would not fit in 32 bits and is held at the maximum.
// From 3000 days on the sum is 0, and so it is for a contract that ended yesterday.
TEST_F(PersonActions, ReleaseCompensationIsTheWageOfTheDaysLeftHeldAtTheLargestAmount)
{
    const struct
    {
        int32_t wage;
        int16_t days;
        int32_t compensation;
    } cases[] = {
        {700, 14, 1400},
        {7, 2999, 2999},
        {std::numeric_limits<int32_t>::max(), 2999, std::numeric_limits<int32_t>::max()},
        {700, 3000, 0},
        {700, -1, 0},
    };
    for (const auto &c : cases) {
        PERSON *person = add_person(person_kinds::actual_player, 0, job_codes::player);
        sign(person, team(0), c.wage, c.days);
        EXPECT_EQ(get_release_compensation(person), c.compensation) << c.wage << " " << c.days;
    }
    // A person without a contract gives 0 as well, so callers need not check for one first.
    EXPECT_EQ(get_release_compensation(add_person(person_kinds::actual_player, 0, job_codes::player)), 0);
}

// Sends five requests that must be refused and then looks at each thing they could have changed:
// the team, the injury, both inboxes and both lists of sessions. A refusal is still answered, so
// the window does not wait for a reply that won't come.
TEST_F(PersonActions, RequestsOnAnotherClubsPlayerChangeNothingAndAreAnswered)
{
    TEAM *reserve = add_side(0, 1);
    TEAM *rival_reserve = add_side(1, 1);
    // The record in the table is changed before it is given to the player, so that he has an
    // injury of a known length that can recur when the rehabilitation is asked for.
    INJURY *treatable = world_fixture::record_at<INJURY>(database, table_ids::injuries, 0);
    treatable->can_recur = 1;
    treatable->base_days = 10;
    auto *injury = new PLAYER_INJURY;
    injury->set_injury(treatable);
    ASSERT_TRUE(PERSON::as_actual_player(rival_player)->add_injury(injury));
    // Clears what the preparation may have sent, since the codes are compared below as a complete
    // list.
    take_replies();

    request(codes::squad_move, rival_player, {}, {rival_reserve->get_kind()}, 1, rival_reserve->get_owner());
    request(codes::rehabilitation, rival_player, {own});
    request(codes::press_statement, rival_player, {own}, {1});
    request(codes::coach_report, rival_player, {rival_player, nullptr});
    // This one is about his own player, who is on a normal side of the club, and must be refused
    // as a pick all the same.
    request(codes::draft_pick, player);
    // The squad move refreshes the manager's windows whatever came of it.
    std::vector<int32_t> answered(5, codes::done_reply);
    answered.insert(answered.begin(), -997);
    EXPECT_EQ(reply_codes(), answered);
    EXPECT_EQ(rival_player->get_club_team(), team(1));
    EXPECT_EQ(PERSON::as_actual_player(rival_player)->get_injury_count(), 1);
    EXPECT_EQ(own->get_news_count(), 0);
    EXPECT_EQ(rival->get_news_count(), 0);
    // Both lists are added up so that a session left open counts as a change just like one already
    // committed.
    EXPECT_EQ(own->edit_sessions.get_count() + own->committed_sessions.get_count(), 0);

    // His own player's move is queued; a window without a manager gets no answer at all.
    request(codes::squad_move, player, {}, {reserve->get_kind()}, 1, reserve->get_owner());
    // The same request that was refused for the rival's player now leaves one committed session,
    // which shows that the refusal came from the person and not from a malformed body.
    ASSERT_EQ(own->committed_sessions.get_count(), 1);
    EXPECT_EQ(own->committed_sessions.get(0)->get_type(), edit_session_types::set_player_squad);
    take_replies();
    request(codes::squad_move, player, {}, {0}, 9, team(0)->get_owner());
    request(codes::data, player, {}, {}, 9);
    // Not even the done reply is sent for window 9, unlike the refused requests above, which came
    // from a window with a manager.
    EXPECT_EQ(reply_codes(), std::vector<int32_t>{});
    EXPECT_EQ(own->committed_sessions.get_count(), 1);
}

// The order of the replies is part of what is checked: the data must arrive before the done reply
// that closes the request.
TEST_F(PersonActions, TheDataComesBeforeTheAnswerAndASecondReleaseQueuesNothing)
{
    take_replies();
    request(codes::data, player);
    EXPECT_EQ(reply_codes(), (std::vector<int32_t>{codes::data_reply, codes::done_reply}));

    // Released from the person screen: the screen is told; asked again while the first
    // waits, nothing more is queued. The same for ending a loan.
    request(codes::release, player);
    request(codes::release, player);
    // The second release gets the same two replies as the first, so the window can't tell them
    // apart; the difference shows only in the sessions, where one is waiting and not two.
    EXPECT_EQ(reply_codes(), (std::vector<int32_t>{codes::release_reply, codes::done_reply, codes::release_reply,
                                                   codes::done_reply}));
    ASSERT_EQ(own->committed_sessions.get_count(), 1);
    EXPECT_EQ(own->committed_sessions.get(0)->get_type(), FREE_TRANSFER_EDIT_SESSION::type);
    // Another club's player is not his to release.
    request(codes::release, rival_player);
    EXPECT_EQ(own->committed_sessions.get_count(), 1);
}

// ---- the menu, from the action data as the game sends it

namespace {

// Packs four letters into a number with the first letter highest, so "srtl" becomes 0x7372746C.
// The array of 5 counts the closing zero, so a literal of any other length does not compile. The
// cast to uint8_t keeps a char above 127 from spreading its sign into the higher bytes.
constexpr uint32_t code_of_text(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// The action data of a reply after its person, field by field.
struct ACTION_DATA
{
    // The defaults describe a real player with nothing pending and no items offered, so a test
    // sets just the fields it is about.
    uint32_t flags = 0;
    uint8_t reason = 0;
    std::vector<const PERSON *> compare;
    uint16_t callups = 0;
    int32_t compensation = 0;
    uint8_t is_player = 1;
    uint8_t is_virtual = 0;
    uint8_t pending = 0;
    int32_t injury = -1;
    int32_t shortest = 0;
    int32_t longest = 0;
    std::vector<const PERSON *> coaches;
    std::vector<const PERSON *> physios;
};

// The texts of the items of a menu, submenus as "title: item, item".
std::vector<std::string> texts_of(const MENU_ITEM_SOURCE &source)
{
    // Walks the menu in its order and calls itself for a submenu. Each inner item is followed by a
    // comma, the last one too, so the number of commas in a flat submenu is the number of its
    // items.
    std::vector<std::string> texts;
    for (int32_t i = 0; i < source.count_items(); ++i) {
        const MENU_ITEM *item = source.get_item(i);
        // Separators carry no text to compare, and an empty place in the menu is passed over in
        // the same way.
        if (!item || item->get_id() == MENU_ITEM::separator_id)
            continue;
        std::string text = item->get_value(MENU_ITEM::text_key).get_string().to_c_string();
        if (const auto *menu = dynamic_cast<const MENU_ITEM_SOURCE *>(item)) {
            text += ":";
            for (const std::string &inner : texts_of(*menu))
                text += " " + inner + ",";
        }
        texts.push_back(text);
    }
    return texts;
}

// Compares the beginning of the text only, so "Get Coach Report" finds the item whatever submenu
// entries follow it.
bool has_text(const std::vector<std::string> &texts, const std::string &wanted)
{
    for (const std::string &text : texts)
        if (text.rfind(wanted, 0) == 0)
            return true;
    return false;
}

} // namespace

// Adds the client's side to the fixture: a reply is written field by field, read by PERSON_ACTIONS
// and turned into the texts of a menu. Since the reply is made by hand, a test can combine flags
// and lists that the game would not send for these persons.
class PersonActionMenu : public PersonActions
{
protected:
    // The base SetUp must run first, as the record takes its index and team from the manager and
    // the world made there.
    void SetUp() override
    {
        PersonActions::SetUp();
        own_record.person = own->get_index();
        own_record.club_team = team(0);
    }

    // The reply's body as the game writes it, then read by a menu for the player.
    void reply_of(QVOS_MSG &message, const PERSON *about, const ACTION_DATA &data)
    {
        // The fields have no names or tags in the message, so the order and width of each write
        // must match what receive_data reads; one field too many or too few shifts the rest. The
        // person comes first because the reader compares him with its target.
        database.write_person_reference(about, message, 0);
        DATABASE::write_team_reference(team(0), message, 0, false);
        message.write_char(job_codes::player);
        DATABASE::write_record_reference_16(nullptr, message);
        message.write_long(int32_t(data.flags));
        // The upper half of the flags, written apart from the lower one and left at 0 here.
        message.write_long(0);
        message.write_char(data.reason);
        // The list is present only together with its flag. Written without it, its length would be
        // read as the next field.
        if (data.flags & flag::compare) {
            message.write_short(int16_t(data.compare.size()));
            for (const PERSON *person : data.compare) {
                database.write_person_reference(person, message, 0);
                message.write_char(person->is_player() ? 1 : 0);
            }
        }
        message.write_short(int16_t(data.callups));
        message.write_long(0);
        message.write_long(data.compensation);
        message.write_char(data.is_player);
        if (data.is_player) {
            message.write_char(data.is_virtual);
            message.write_char(data.pending);
            message.write_long(data.injury);
            message.write_long(data.shortest);
            message.write_long(data.longest);
            // These two lists have no length in front; a null reference ends each of them. An
            // empty list is therefore still written, as that one reference.
            for (const auto *list : {&data.coaches, &data.physios}) {
                for (const PERSON *person : *list)
                    database.write_person_reference(person, message, 0);
                database.write_person_reference(nullptr, message, 0);
            }
        }
        message.seek(0);
    }

    // The source is held by a reference while it is read and given up afterwards, so the texts are
    // copied out before the release. A menu that was not built gives an empty list, which the
    // tests use as the sign for no menu.
    std::vector<std::string> menu_of(PERSON_ACTIONS &actions)
    {
        auto *source = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        source->add_reference();
        const bool built = actions.build_menu(*source);
        std::vector<std::string> texts = built ? texts_of(*source) : std::vector<std::string>{};
        source->release();
        return texts;
    }

    // A menu for the player with the data, for the client's manager or for none.
    std::vector<std::string> menu_for(const ACTION_DATA &data, bool with_record = true)
    {
        // A new object for each call, so nothing received for an earlier menu can show in this
        // one.
        PERSON_ACTIONS actions;
        actions.set_target(player, with_record ? &own_record : nullptr, nullptr);
        QVOS_MSG message;
        reply_of(message, player, data);
        EXPECT_TRUE(actions.receive_data(message));
        return menu_of(actions);
    }

    // Stands for the client's record of its own manager. The menus are given its address, so it
    // lives in the fixture and outlasts them.
    CLIENT_HUMAN own_record;
};

// The same data is read twice, with and without the manager's record, so each missing item is
// missing because of the record and not because of the flags.
TEST_F(PersonActionMenu, WithoutAManagerRecordOnlyTheItemsThatNeedNoClubRemain)
{
    ACTION_DATA data;
    data.flags = flag::club_offer | flag::new_contract | flag::end_loan | flag::contract_club | flag::release |
                 flag::add_to_shortlist | flag::staff_reports | flag::compare;
    // The list holds the rival's player, the player the menu is for and a coach. Two of them have
    // to drop out, which leaves one name to compare with.
    data.compare = {rival_player, player, coaches[0]};
    data.coaches = {coaches[0], coaches[1]};
    const std::vector<std::string> with = menu_for(data, true);
    const std::vector<std::string> without = menu_for(data, false);
    for (const char *text : {"Make An Offer", "Offer New Contract", "Recall From Loan", "Release On A Free",
                             "Set Transfer Status"}) {
        EXPECT_TRUE(has_text(with, text)) << text;
        EXPECT_FALSE(has_text(without, text)) << text;
    }
    for (const char *text : {"Add To Shortlist", "Issue A Warning", "Get Coach Report"})
        EXPECT_TRUE(has_text(without, text)) << text;
    // Only the other player is there to compare with.
    EXPECT_TRUE(has_text(without, "Compare With: "));
    // Exactly one compare item may exist, and a single comma in its text means a single name in
    // its submenu.
    EXPECT_EQ(std::count_if(without.begin(), without.end(),
                            [](const std::string &text) { return text.rfind("Compare With: ", 0) == 0 &&
                                                                 std::count(text.begin(), text.end(), ',') == 1; }),
              1);
}

// The menu is shown to have items first, so the empty ones after it are due to the field that was
// changed. The pending mark is taken back before the virtual one is set, so each is tested alone.
TEST_F(PersonActionMenu, APendingReleaseOrAVirtualPersonGetsNoMenu)
{
    ACTION_DATA data;
    data.flags = flag::add_to_shortlist;
    EXPECT_FALSE(menu_for(data).empty());
    data.pending = 1;
    EXPECT_TRUE(menu_for(data).empty());
    data.pending = 0;
    data.is_virtual = 1;
    EXPECT_TRUE(menu_for(data).empty());
}

// Steps through two coaches, one and none: with two there is an entry for all of them, with one
// just his own, and with none the whole item disappears although the flag is still set.
TEST_F(PersonActionMenu, TheCoachReportsOfferAllOnlyForTwoOtherCoaches)
{
    ACTION_DATA data;
    data.flags = flag::staff_reports;
    data.coaches = {coaches[0]};
    const std::vector<std::string> one = menu_for(data);
    ASSERT_TRUE(has_text(one, "Get Coach Report: "));
    for (const std::string &text : one)
        EXPECT_EQ(text.find("All"), std::string::npos) << text;
    data.coaches = {coaches[0], coaches[1]};
    const std::vector<std::string> two = menu_for(data);
    EXPECT_TRUE(std::any_of(two.begin(), two.end(), [](const std::string &text) {
        return text.rfind("Get Coach Report: ", 0) == 0 && text.find(" All,") != std::string::npos;
    }));
    data.coaches = {};
    EXPECT_FALSE(has_text(menu_for(data), "Get Coach Report"));
}

// One object is kept through the whole test, because what matters is what it remembers: nothing
// after the foreign reply, the flags after the right one, the turned item after the action, and
// the same again after the cut reply.
TEST_F(PersonActionMenu, ShortlistingTurnsTheItemAtOnceAndAReplyForAnotherPersonIsIgnored)
{
    ACTION_DATA data;
    data.flags = flag::add_to_shortlist;
    PERSON_ACTIONS actions;
    actions.set_target(player, &own_record, nullptr);
    QVOS_MSG other;
    reply_of(other, rival_player, data);
    EXPECT_FALSE(actions.receive_data(other));
    EXPECT_TRUE(menu_of(actions).empty());
    QVOS_MSG message;
    reply_of(message, player, data);
    ASSERT_TRUE(actions.receive_data(message));
    EXPECT_TRUE(has_text(menu_of(actions), "Add To Shortlist"));
    EVENT event(ACTION_EVENT::action_type, 0);
    // No reply is read between this action and the next menu, so the change from adding to
    // removing has to be made by the object itself.
    EXPECT_TRUE(actions.handle_action(code_of_text("srtl"), event));
    const std::vector<std::string> after = menu_of(actions);
    EXPECT_TRUE(has_text(after, "Remove From Shortlist"));
    EXPECT_FALSE(has_text(after, "Add To Shortlist"));
    // A cut reply leaves what was received.
    QVOS_MSG cut;
    // The right person followed by four bytes and nothing more, so the message passes the check of
    // the person and fails later. The old data must still stand then, which means it may not be
    // overwritten while reading.
    database.write_person_reference(player, cut, 0);
    cut.write_long(7);
    cut.seek(0);
    EXPECT_FALSE(actions.receive_data(cut));
    EXPECT_TRUE(has_text(menu_of(actions), "Remove From Shortlist"));
}

// When both ends come to the same number one figure is given, otherwise a range: 30 and 40 days
// both read as 2 months, while 35 and 70 give 2 and 3. A stay of 0 to 6 days reads as 1 week and
// not as none.
TEST_F(PersonActionMenu, RehabilitationReadsInWeeksOrMonths)
{
    const struct
    {
        int32_t shortest;
        int32_t longest;
        const char *text;
    } cases[] = {
        {10, 20, "for about 2 weeks."},
        {35, 70, "anywhere between 2 months and 3 months."},
        {0, 6, "for about 1 week."},
        {30, 40, "for about 2 months."},
    };
    for (const auto &c : cases) {
        const std::string text = PERSON_ACTIONS::rehabilitation_text(c.shortest, c.longest).to_c_string();
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
}

// The other menu tests write the reply by hand; this one reads what the game writes itself, so a
// change of the layout on one side alone fails here.
TEST_F(PersonActionMenu, TheGameSidesDataReadsWhole)
{
    // The game's own writing of the data for his player, read by the menu.
    add_side(0, 1);
    // A recently seen person gives the compare list something to draw on, so the check is not
    // limited to a list with no candidates.
    recent.add_item(own, rival_player, nullptr);
    QVOS_MSG message;
    ASSERT_TRUE(write_person_actions_data(message, player, own));
    message.seek(0);
    PERSON_ACTIONS actions;
    actions.set_target(player, &own_record, nullptr);
    ASSERT_TRUE(actions.receive_data(message));
    // The flags are worked out a second time on the game side and must equal those that went
    // through the message.
    EXPECT_EQ(uint32_t(actions.get_flags()), get_person_action_flags(player, own));
    const std::vector<std::string> menu = menu_of(actions);
    EXPECT_TRUE(has_text(menu, "Senior Squad"));
    EXPECT_TRUE(has_text(menu, "Reserve Squad"));
    EXPECT_TRUE(has_text(menu, "Set Transfer Status"));
    EXPECT_TRUE(has_text(menu, "Get Coach Report"));
}

// No reply is received here, so the actions must work from the target and the record alone. An
// action counts as handled even when it can do no more than warn.
TEST_F(PersonActionMenu, DisciplineAndPhysioReportsWithoutTheGameWarnAndDoNothing)
{
    // The fixture runs no fine manager, and a client without its own manager record holds
    // no game to act in.
    PERSON_ACTIONS actions;
    actions.set_target(player, &own_record, nullptr);
    EVENT fine(ACTION_EVENT::action_type, 0);
    fine.set_value(code_of_text("mode"), TYPED_VALUE::construct_unsigned_char(2));
    fine.set_value(code_of_text("type"), TYPED_VALUE::construct_unsigned_char(1));
    // Clears warnings captured earlier, so the counts of 1 below belong to the two actions of this
    // test.
    clear_captured_reports();
    EXPECT_TRUE(actions.handle_action(code_of_text("acpf"), fine));
    EXPECT_EQ(count_captured_reports("No game to discipline"), 1);

    PERSON_ACTIONS remote;
    remote.set_target(player, nullptr, nullptr);
    EVENT report(ACTION_EVENT::action_type, 0);
    // The physio is named by his index among the persons, the same value that
    // request_physio_report takes.
    report.set_value(code_of_text("type"), TYPED_VALUE::construct_long(physio->get_index()));
    EXPECT_TRUE(remote.handle_action(PERSON_ACTIONS::physio_report_action, report));
    EXPECT_EQ(count_captured_reports("No game to ask the physio"), 1);
    EXPECT_EQ(own->get_news_count(), 0);
    // With the manager's own record the physio of his club reports.
    EXPECT_TRUE(actions.handle_action(PERSON_ACTIONS::physio_report_action, report));
    // The same event that did nothing without a record now brings one report, so the record is
    // what made the difference.
    EXPECT_EQ(own->get_news_count(), 1);
}
