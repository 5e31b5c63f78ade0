// The contract form's game side over the screen protocol: requests go through the screen
// factory as the screen server hands them on and the replies reach a stand-in for the
// window's client manager. The game is the tiny world made by the headless driver, with
// Ann Lee at a club's first team.
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game_screens/contract_offer_screen.h"
#include "game_screens/contract_offer_server.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "screen_framework/screen_settings.h"
#include "game_screens/simple_form_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Sends each request as bytes and checks two things: the replies that come back, and the edit
// sessions the game then holds for Ann. A test writes a key, and sometimes an offer, through
// ask(), then looks the talks up as open or committed. The world, the driver and the window are
// made once for the suite, so talks left by one test are still there for the next. The tests
// therefore work on different players of the side, numbers 0 to 5, and a new test should take a
// player of its own.
constexpr uint32_t screen_id = CONTRACT_OFFER_SCREEN::screen_id;

using REPLY = SCREEN_REPLY;


// What an opened reply carries.
struct OPENED
{
    // The three parts stand in the order in which open() reads them from the reply's body.
    CONTRACT_OFFER_CONTEXT block;
    CONTRACT_OFFER_STATE demands;
    CONTRACT_OFFER_STATE offer;
};

class ContractOfferServer : public testing::Test
{
protected:
    // Runs once before the first test. The team is picked by passing a_side as a function, so the
    // choice is made while the game is being set up. A failure is only noted in made, and SetUp
    // then reports it for each test.
    static void SetUpTestSuite()
    {
        // The && keeps the day from being continued when the game could not be made.
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(screen_id);
    }
    static void TearDownTestSuite()
    {
        // The window goes before the game is ended. After a failed setup the pointer is empty and
        // reset() does nothing.
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test touches a null side or
        // window.
        ASSERT_TRUE(made) << driver->get_failure();
        // The tests index players 0 to 5 without a check of their own, hence six at least.
        ASSERT_GE(side->get_players().get_count(), 6);
        set_console_server(false);
        window->replies.clear();
    }

    // Returns the first active competition in table order, or null when none is active. Records of
    // other classes fail the cast and are passed over.
    static ACTUAL_COMP *running_comp()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count(); ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                return comp;
        return nullptr;
    }
    // The first team with the most players among the clubs of the running competition.
    static TEAM *a_side()
    {
        // Without a running competition the loop below never starts and null is returned.
        ACTUAL_COMP *running = running_comp();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Only the first team of a club passes. The nation is compared only when the
            // competition has one.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is set before can_take_team is asked, and on every candidate that gets
            // this far, so teams that are not chosen keep it as well.
            team->set_division(running);
            // The strict comparison keeps the earlier of two equal teams: with squads of 20, 25
            // and 25 the second one is returned.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PLAYER *player(int32_t i) { return side->get_players().get(i).get(); }
    // Finds a first team of another club with at least one player, because the caller takes that
    // team's player 0 unchecked. Null when there is none.
    static TEAM *other_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_club() != side->get_club() && !team->is_national() &&
                team->get_kind() == TEAM_BASE::first_team && team->get_players().get_count() > 0)
                return team;
        return nullptr;
    }
    static EDIT_SESSION_MANAGER *sessions() { return get_edit_session_manager(); }
    // Talks are found by manager, session type, team index and person index together. A failed
    // search stays null through the cast, so null means there are no open talks.
    static CONTRACT_OFFER_EDIT_SESSION *open_talks(const TEAM_BASE *team, const PERSON *person)
    {
        return dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(sessions()->find_edit_session(
            ann(), CONTRACT_OFFER_EDIT_SESSION::type, team->get_index(), person->get_index()));
    }
    // Takes the same four keys as open_talks() but searches the committed sessions. Which of the
    // two finds the talks tells a test how far they have got.
    static CONTRACT_OFFER_EDIT_SESSION *committed_talks(const TEAM_BASE *team, const PERSON *person)
    {
        return dynamic_cast<CONTRACT_OFFER_EDIT_SESSION *>(sessions()->find_committed_edit_session(
            ann(), CONTRACT_OFFER_EDIT_SESSION::type, team->get_index(), person->get_index()));
    }

    // An offer number of -1 stands for talks without a transfer offer.
    static CONTRACT_OFFER_KEY key_of(TEAM_BASE *team, PERSON *person, int32_t offer_number = -1)
    {
        CONTRACT_OFFER_KEY key;
        key.person = person;
        key.team = team;
        key.transfer_offer_number = offer_number;
        return key;
    }
    // The request handed to the game's screen server, and the replies the window got.
    static std::vector<REPLY> ask(int32_t code, const CONTRACT_OFFER_KEY &key, const CONTRACT_OFFER_STATE *state = nullptr)
    {
        // The key is written first and the state, if there is one, right after it. Open and
        // discard requests are sent with the key alone.
        QVOS_MSG message;
        key.write(message, *get_database());
        if (state)
            state->write(message);
        // Cleared right before the request, so the returned list holds the answers to this request
        // only.
        window->replies.clear();
        // Writing left the position at the end; the reader has to start at the key's first byte.
        message.seek(0);
        SELECT_SCREEN_INFO record;
        record.connection = -1;
        record.client_key = 1;
        record.screen_serial = 7;
        record.screen_id = screen_id;
        record.request_code = code;
        create_screen(screen_id, screen_factory_modes::server, &message, &record);
        // One kernel step runs before the replies are copied out. If process 0 is not a KERNEL,
        // the step is left out.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window->replies;
    }
    // True only for a single opened reply whose body reads completely. On false the caller's
    // structure may be partly filled, so callers check the result before using it.
    static bool open(const CONTRACT_OFFER_KEY &key, OPENED &opened)
    {
        const std::vector<REPLY> replies = ask(SIMPLE_FORM_SCREEN::open_request, key);
        if (replies.size() != 1 || replies[0].code != SIMPLE_FORM_SCREEN::opened_reply)
            return false;
        QVOS_MSG reply;
        fill_message(reply, replies[0].body);
        // The && chain fixes the reading order, and at_end() turns down a body with bytes left
        // over.
        return opened.block.read(reply, *get_database()) && opened.demands.read(reply) && opened.offer.read(reply) &&
               reply.at_end();
    }
    // The offer with a length the talks allow.
    static void make_committable(const CONTRACT_OFFER_CONTEXT &block, CONTRACT_OFFER_STATE &offer)
    {
        // Lengths are bits and contract_lengths is the mask of allowed ones. With a mask of 0x0C
        // and a length of 0x01 the loop tries 1, 2 and 4 and stops, since 4 is in the mask. The
        // cast back to uint8_t makes the bit 0 after 0x80, which ends the loop even for an empty
        // mask.
        if (!(offer.length & block.contract_lengths))
            for (uint8_t bit = 1; bit && !(offer.length & block.contract_lengths); bit = uint8_t(bit << 1))
                offer.length = bit;
        // A negative wage is replaced by a plain amount; zero and above are left alone.
        if (offer.wage < 0)
            offer.wage = 100;
    }

    // Static because googletest makes a new fixture object for each test, while the world has to
    // last through the whole suite.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ContractOfferServer::world;
std::unique_ptr<HEADLESS_GAME> ContractOfferServer::driver;
std::unique_ptr<WINDOW_STAND_IN> ContractOfferServer::window;
bool ContractOfferServer::made = false;
TEAM *ContractOfferServer::side = nullptr;

// Two blocks are compared by the bytes they write, so a difference in any written field shows
// without naming the fields here.
BYTES block_bytes(const CONTRACT_OFFER_CONTEXT &block)
{
    QVOS_MSG message;
    block.write(message, *get_database());
    return body_of(message);
}

TEST_F(ContractOfferServer, ReopeningResumesTheTalksAsTheLastUpdateLeftThem)
{
    PLAYER *him = player(0);
    OPENED first;
    ASSERT_TRUE(open(key_of(side, him), first));
    CONTRACT_OFFER_EDIT_SESSION *talks = open_talks(side, him);
    ASSERT_NE(talks, nullptr);
    EXPECT_EQ(block_bytes(first.block), block_bytes(talks->get_context())) << "the block read back is the session's";
    EXPECT_TRUE(first.demands.compare(talks->get_submitted_state()));
    EXPECT_TRUE(first.offer.compare(first.demands)) << "new talks offer the demands";

    // An update with a wage past the board's limit is kept at the limit.
    const int32_t limit = contract_offer_wage_maximum(first.block, first.offer);
    CONTRACT_OFFER_STATE edited;
    edited.copy(first.offer);
    // The wage goes far past the limit and the bonus by just 1, so both a large and the smallest
    // excess are tried.
    edited.wage = limit + 5000;
    edited.bonuses[0] = limit + 1;
    const std::vector<REPLY> done = ask(SIMPLE_FORM_SCREEN::update_request, key_of(side, him), &edited);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].code, SIMPLE_FORM_SCREEN::done_reply);
    EXPECT_TRUE(done[0].body.empty());

    OPENED second;
    ASSERT_TRUE(open(key_of(side, him), second));
    // Compares pointers: the second open must give the very same session, not an equal one.
    EXPECT_EQ(open_talks(side, him), talks) << "the same talks are found again";
    EXPECT_EQ(second.offer.wage, limit);
    EXPECT_EQ(second.offer.bonuses[0], limit);
    EXPECT_TRUE(second.demands.compare(first.demands)) << "the demands stay as they opened";
    // Each match adds 1, so a second session made by the reopening would give 2.
    int32_t count = 0;
    for (int32_t i = 0; i < ann()->edit_sessions.get_count(); ++i)
        count += ann()->edit_sessions.get(i)->get_type() == CONTRACT_OFFER_EDIT_SESSION::type &&
                 ann()->edit_sessions.get(i)->matches(side->get_index(), him->get_index());
    EXPECT_EQ(count, 1);
}

TEST_F(ContractOfferServer, EachTeamOfTheManagerHasItsOwnTalks)
{
    // Ann runs a national side for the while as well.
    TEAM_BASE *national = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; !national && i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM_BASE *>(teams->get_record(i)); team && team->is_national())
            national = team;
    ASSERT_NE(national, nullptr);
    // Kept so that the end of the test can put it back; later tests use the same Ann.
    TEAM_BASE *before = ann()->get_national_team();
    ann()->set_national_team(national);
    PLAYER *him = player(1);
    OPENED a;
    OPENED b;
    // EXPECT rather than ASSERT from here on: a fatal failure would leave the test before the
    // national team is restored.
    EXPECT_TRUE(open(key_of(side, him), a));
    EXPECT_TRUE(open(key_of(national, him), b));
    EXPECT_NE(open_talks(side, him), nullptr);
    EXPECT_NE(open_talks(national, him), nullptr);
    EXPECT_NE(open_talks(side, him), open_talks(national, him));
    EXPECT_EQ(b.block.team, national);
    // The national talks are discarded while Ann still holds that team, so none remain for a side
    // she no longer runs.
    sessions()->discard_edit_session(ann(), open_talks(national, him));
    ann()->set_national_team(before);
}

TEST_F(ContractOfferServer, AnotherClubsTeamOrTransferGetsNoReplyAndNoTalks)
{
    TEAM *other = other_side();
    ASSERT_NE(other, nullptr);
    PLAYER *stranger = other->get_players().get(0).get();
    // A transfer offer of the other club for its own player's move.
    auto *theirs = new TRANSFER_OFFER;
    // The player belongs to Ann's side but the buyer is the other team, so the number is a real
    // one that is still not hers to use.
    theirs->set_person(player(2));
    theirs->set_buying_team(other);
    const int32_t their_number = get_transfer_manager()->add_transfer_offer(theirs, true);
    ASSERT_GE(their_number, 0);

    // Each row gives a key with one thing wrong: the team, the owner of the transfer offer, its
    // number, or the person.
    const struct
    {
        const char *what;
        CONTRACT_OFFER_KEY key;
    } cases[] = {
        {"their team", key_of(other, stranger)},
        {"their transfer offer", key_of(side, player(2), their_number)},
        {"no such transfer offer", key_of(side, player(2), 987654)},
        {"no person", key_of(side, nullptr)},
    };
    for (const auto &c : cases) {
        // Counted before the four requests, so a session left behind by any of them shows up in
        // the comparison after the loop.
        const int32_t before = ann()->edit_sessions.get_count();
        // No state is sent even with update and offer, as the key alone must be enough for the
        // request to be dropped. Dropped means no reply at all, not a done reply.
        for (const int32_t code : {SIMPLE_FORM_SCREEN::open_request, SIMPLE_FORM_SCREEN::update_request,
                                   SIMPLE_FORM_SCREEN::offer_request, SIMPLE_FORM_SCREEN::discard_request})
            EXPECT_TRUE(ask(code, c.key).empty()) << c.what << " " << code;
        EXPECT_EQ(ann()->edit_sessions.get_count(), before) << c.what;
    }
}

TEST_F(ContractOfferServer, AnOfferTheFormCouldNotSendIsNotCommitted)
{
    PLAYER *him = player(3);
    OPENED opened;
    ASSERT_TRUE(open(key_of(side, him), opened));
    const struct
    {
        const char *what;
        // Lambdas without captures convert to this plain pointer. The length row sets every one of
        // the low seven bits the block does not allow: a mask of 0x0C gives 0x73.
        void (*spoil)(const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &);
    } cases[] = {
        {"a length not offered",
         [](const CONTRACT_OFFER_CONTEXT &b, CONTRACT_OFFER_STATE &s) { s.length = uint8_t(~b.contract_lengths & 0x7F); }},
        {"a clause of type 6", [](const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) { s.clauses.add({6, 0}); }},
        {"a wage rise of 7 per cent",
         [](const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) { s.clauses.add({3, 7}); }},
        {"a job not listed", [](const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) { s.job = 0xFE; }},
        {"Not Needed", [](const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) { s.squad_status = 7; }},
        {"a move no one offered",
         [](const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) { s.start_option = 0xEE; }},
        {"a league contract", [](const CONTRACT_OFFER_CONTEXT &, CONTRACT_OFFER_STATE &s) { s.kind ^= 5; }},
    };
    for (const auto &c : cases) {
        CONTRACT_OFFER_STATE spoiled;
        spoiled.copy(opened.offer);
        // The offer is first made acceptable, so the spoiled field is the only ground left for
        // refusing it.
        make_committable(opened.block, spoiled);
        // The wage is a marker: finding 123 in the session afterwards would show that part of the
        // refused offer had been stored.
        spoiled.wage = 123;
        // When the player's own demands already have status 7, this row would spoil nothing, so it
        // is skipped.
        if (opened.demands.squad_status == 7 && std::string(c.what) == "Not Needed")
            continue;
        c.spoil(opened.block, spoiled);
        const std::vector<REPLY> done = ask(SIMPLE_FORM_SCREEN::offer_request, key_of(side, him), &spoiled);
        ASSERT_EQ(done.size(), 1u) << c.what;
        // A refused offer is answered with the same done reply, so only the session lookups below
        // can tell refusal from success.
        EXPECT_EQ(done[0].code, SIMPLE_FORM_SCREEN::done_reply) << c.what;
        CONTRACT_OFFER_EDIT_SESSION *talks = open_talks(side, him);
        ASSERT_NE(talks, nullptr) << c.what << ": the talks stay open";
        EXPECT_EQ(committed_talks(side, him), nullptr) << c.what;
        EXPECT_NE(talks->get_current_state().wage, 123) << c.what << ": nothing of it is kept";
    }
}

TEST_F(ContractOfferServer, OfferAndWithdrawalCommitTheirActions)
{
    // Two players are needed, because a commit takes the talks out of the open ones.
    PLAYER *offered = player(4);
    PLAYER *withdrawn = player(5);
    OPENED a;
    OPENED b;
    ASSERT_TRUE(open(key_of(side, offered), a));
    ASSERT_TRUE(open(key_of(side, withdrawn), b));

    // The terms he asked for, unchanged, are offered all the same.
    CONTRACT_OFFER_STATE offer;
    offer.copy(a.offer);
    make_committable(a.block, offer);
    ASSERT_EQ(ask(SIMPLE_FORM_SCREEN::offer_request, key_of(side, offered), &offer).size(), 1u);
    // Committing moves the talks: the open search no longer finds them and the committed one does.
    EXPECT_EQ(open_talks(side, offered), nullptr);
    CONTRACT_OFFER_EDIT_SESSION *committed = committed_talks(side, offered);
    ASSERT_NE(committed, nullptr);
    EXPECT_EQ(committed->get_action(), CONTRACT_OFFER_EDIT_SESSION::offer_action);
    EXPECT_EQ(committed->get_submitted_state().wage, offer.wage);
    EXPECT_EQ(committed->get_news_serial(), -1);
    // The key was made without a transfer offer, and the committed talks keep that -1.
    EXPECT_EQ(committed->get_transfer_offer_number(), -1);

    // A withdrawal carries no state.
    const std::vector<REPLY> done = ask(SIMPLE_FORM_SCREEN::discard_request, key_of(side, withdrawn));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].code, SIMPLE_FORM_SCREEN::done_reply);
    ASSERT_NE(committed_talks(side, withdrawn), nullptr);
    EXPECT_EQ(committed_talks(side, withdrawn)->get_action(), CONTRACT_OFFER_EDIT_SESSION::withdraw_action);
}

} // namespace
