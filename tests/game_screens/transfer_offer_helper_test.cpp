// The transfer offer form's game side over the screen protocol: requests go through the
// screen factory as the screen server hands them on and the replies reach a stand-in for
// the window's client manager. The game is the tiny world made by the headless driver, with
// Ann Lee at a club's first team.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/simple_form_screen.h"
#include "game_screens/transfer_offer_helper.h"
#include "game_screens/transfer_offer_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr uint32_t screen_id = TRANSFER_OFFER_SCREEN::screen_id;
using REPLY = SCREEN_REPLY;

// What an opening reply carries.
struct OPENED
{
    // The four parts are declared in the order the reply carries them, and read_opened reads them
    // in that order. Original is what the draft opened with and stays put, while current follows
    // the edits.
    TRANSFER_OFFER_CONTEXT info;
    TRANSFER_OFFER_STATE terms;
    TRANSFER_OFFER_STATE original;
    TRANSFER_OFFER_STATE current;
};

class TransferOfferHelper : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(screen_id);
    }
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running. This check comes first because
        // the next ones already need the side and the world.
        ASSERT_TRUE(made) << driver->get_failure();
        // The tests use players 0, 1 and 2 of the side, and player() does no range check of its
        // own.
        ASSERT_GE(side->get_players().get_count(), 3);
        ASSERT_NE(other_side(), nullptr);
        set_console_server(false);
        window->replies.clear();
    }

    // The first team with the most players among the clubs of the running competition.
    static TEAM *a_side()
    {
        // Without a running competition the loop does not run and the result is null.
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Only a club's own first team passes. The nation is compared only when the
            // competition has one, so a competition without a nation takes teams from anywhere.
            if (!team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // Each team that passes the filter is put in the running competition before
            // can_take_team is asked about it, and it stays there even when another team is
            // chosen.
            team->set_division(running);
            // The comparison is strict, so the earlier team wins a tie: with squads of 20, 22 and
            // 22 the second team is kept.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PLAYER *player(int32_t i) { return side->get_players().get(i).get(); }
    // Takes the first match in table order, so repeated calls give the same team while the table
    // and squads stay as they are. More than one player is required because the tests use
    // their_player(0) and their_player(1).
    static TEAM *other_side()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_club() != side->get_club() && !team->is_national() &&
                team->get_kind() == TEAM_BASE::first_team && team->get_players().get_count() > 1)
                return team;
        return nullptr;
    }
    static PLAYER *their_player(int32_t i) { return other_side()->get_players().get(i).get(); }
    // Looks up Ann's open draft by the pair of keys a session is filed under: the bidding team's
    // index, or -1 when there is no team, and the person's index. Null means no such draft, as the
    // cast passes a null through. The person must not be null.
    static TRANSFER_OFFER_EDIT_SESSION *draft(int32_t club_key, const PERSON *person)
    {
        return dynamic_cast<TRANSFER_OFFER_EDIT_SESSION *>(get_edit_session_manager()->find_edit_session(
            ann(), TRANSFER_OFFER_EDIT_SESSION::type, club_key, person->get_index()));
    }
    // Counts only transfer offer drafts among Ann's edit sessions; sessions of another type add 0.
    // Tests compare the count with one taken at their start, so drafts already there do no harm.
    static int32_t drafts()
    {
        int32_t count = 0;
        for (int32_t i = 0; i < ann()->edit_sessions.get_count(); ++i)
            count += dynamic_cast<TRANSFER_OFFER_EDIT_SESSION *>(ann()->edit_sessions.get(i)) ? 1 : 0;
        return count;
    }
    static TRANSFER_OFFER_SERVER_CONTEXT key_of(TEAM_BASE *team, PERSON *person, uint8_t mode = 0)
    {
        TRANSFER_OFFER_SERVER_CONTEXT key;
        key.team = team;
        key.person = person;
        key.mode = mode;
        // A key with a team gets 0 and one without gets 1. A test that needs another pairing sets
        // the field afterwards.
        key.opened_by_number = team ? 0 : 1;
        return key;
    }
    // The request handed to the game's screen server, and the replies the window got.
    static std::vector<REPLY> ask(int32_t code, const TRANSFER_OFFER_SERVER_CONTEXT &key,
                                  const TRANSFER_OFFER_STATE *state = nullptr, uint32_t client = 1)
    {
        QVOS_MSG message;
        key.write(message);
        if (state)
            state->write(message);
        return ask_with(code, message, client);
    }
    // Takes a message already written, so a test can also send one that is cut short.
    static std::vector<REPLY> ask_with(int32_t code, QVOS_MSG &message, uint32_t client = 1)
    {
        // Replies of earlier requests are dropped, so an empty result means that this very request
        // was not answered.
        window->replies.clear();
        // Writing left the position at the end; the reader has to start from the first byte.
        message.seek(0);
        SELECT_SCREEN_INFO record;
        record.connection = -1;
        record.client_key = client;
        record.screen_serial = 7;
        record.screen_id = screen_id;
        record.request_code = code;
        create_screen(screen_id, screen_factory_modes::server, &message, &record);
        // One kernel step is run after the screen is created and before the replies are collected.
        // The message and the record are locals, so they last only until this function returns.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        // The list is returned as a copy, so a caller's replies survive the clearing done by the
        // next request.
        return window->replies;
    }
    // The chain stops at the first part that fails, which can leave opened partly filled. Bytes
    // left over after the fourth part also count as a failure, so a reply that has grown is
    // noticed.
    static bool read_opened(const REPLY &reply, OPENED &opened)
    {
        QVOS_MSG body;
        fill_message(body, reply.body);
        return reply.code == SIMPLE_FORM_SCREEN::opened_reply && opened.info.read(body) &&
               opened.terms.read(body) && opened.original.read(body) && opened.current.read(body) &&
               body.at_end();
    }
    // An opening counts only if it brings exactly one reply and that reply reads in full.
    static bool open(const TRANSFER_OFFER_SERVER_CONTEXT &key, OPENED &opened)
    {
        const std::vector<REPLY> replies = ask(SIMPLE_FORM_SCREEN::open_request, key);
        return replies.size() == 1 && read_opened(replies[0], opened);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TransferOfferHelper::world;
std::unique_ptr<HEADLESS_GAME> TransferOfferHelper::driver;
std::unique_ptr<WINDOW_STAND_IN> TransferOfferHelper::window;
bool TransferOfferHelper::made = false;
TEAM *TransferOfferHelper::side = nullptr;

TEST_F(TransferOfferHelper, OneDraftPerKeyResumesAsTheLastUpdateLeftIt)
{
    PLAYER *wanted = their_player(0);
    const int32_t before = drafts();
    OPENED first;
    ASSERT_TRUE(open(key_of(side, wanted), first));
    EXPECT_EQ(first.info.person, wanted);
    EXPECT_EQ(first.info.rule_owner, wanted->get_contract_club()) << "the player's club completes the facts";
    TRANSFER_OFFER_EDIT_SESSION *session = draft(side->get_index(), wanted);
    ASSERT_NE(session, nullptr);

    TRANSFER_OFFER_STATE edited;
    edited.copy(first.current);
    // The fee is moved relative to the opening one, so it differs whatever the draft started with:
    // an opening fee of 0 becomes 12345.
    edited.fee = first.current.fee + 12345;
    const std::vector<REPLY> done = ask(SIMPLE_FORM_SCREEN::update_request, key_of(side, wanted), &edited);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].code, SIMPLE_FORM_SCREEN::done_reply);

    // A state cut short changes nothing.
    QVOS_MSG cut;
    key_of(side, wanted).write(cut);
    // The key is whole but only one byte of the state follows. The request is still answered, and
    // the fee checked after the next open must be the one from the full update.
    cut.write_char(1);
    ASSERT_EQ(ask_with(SIMPLE_FORM_SCREEN::update_request, cut).size(), 1u);

    OPENED again;
    ASSERT_TRUE(open(key_of(side, wanted), again));
    EXPECT_EQ(draft(side->get_index(), wanted), session) << "the second open finds the same draft";
    // Two opens with the same key add one draft, not two.
    EXPECT_EQ(drafts(), before + 1);
    EXPECT_EQ(again.current.fee, edited.fee);
    EXPECT_TRUE(again.original.compare(first.original)) << "the original stays as it opened";

    // His own player offered to clubs is keyed without a club.
    PLAYER *own = player(0);
    OPENED offered;
    ASSERT_TRUE(open(key_of(nullptr, own, TRANSFER_OFFER_CONTEXT::offer_to_clubs_mode), offered));
    // With no team in the key the draft is filed under -1, apart from the one for the side's bid.
    EXPECT_NE(draft(-1, own), nullptr);

    ASSERT_EQ(ask(SIMPLE_FORM_SCREEN::discard_request, key_of(side, wanted)).size(), 1u);
    ASSERT_EQ(ask(SIMPLE_FORM_SCREEN::discard_request, key_of(nullptr, own, 2)).size(), 1u);
    EXPECT_EQ(draft(side->get_index(), wanted), nullptr);
    // The count went up by one for the bid and one for the offer to clubs, and the two discards
    // bring it back.
    EXPECT_EQ(drafts(), before);
}

TEST_F(TransferOfferHelper, AKeyHeMayNotActForGetsNoReplyAndNoDraft)
{
    const int32_t before = drafts();
    // This names another club as bidder for one of Ann's own players, which she could only be
    // answering through a news item. The serial set next is meant to match none in her inbox.
    TRANSFER_OFFER_SERVER_CONTEXT answer = key_of(other_side(), player(1));
    answer.news_serial = 424242;
    // key_of gave 0 here because the key has a team.
    answer.opened_by_number = 1;
    const struct
    {
        const char *what;
        TRANSFER_OFFER_SERVER_CONTEXT key;
        uint32_t client;
    } cases[] = {
        {"a bid in the name of a club he does not run", key_of(other_side(), player(1)), 1},
        {"an answer without his inbox's item", answer, 1},
        {"another club's player offered to clubs", key_of(nullptr, their_player(1), 2), 1},
        {"no player", key_of(side, nullptr), 1},
        {"a window with no manager", key_of(side, their_player(1)), 99},
    };
    // Each of the five keys is tried with each of the five codes, 25 requests in all. The draft
    // count is checked after every one, so a draft left behind is reported with the case that made
    // it.
    for (const auto &c : cases)
        for (const int32_t code : {0, 3, 4, 5, 11}) {
            EXPECT_TRUE(ask(code, c.key, nullptr, c.client).empty()) << c.what << " " << code;
            EXPECT_EQ(drafts(), before) << c.what << " " << code;
        }
    // A cut key is no key.
    QVOS_MSG cut;
    // Only the person's index is written, so the read of the key runs out before its other fields.
    cut.write_long(player(1)->get_index());
    EXPECT_TRUE(ask_with(SIMPLE_FORM_SCREEN::open_request, cut).empty());
}

TEST_F(TransferOfferHelper, TheFormsOwnRequestsMarkTheDraftOrAddTheInterestedClubs)
{
    PLAYER *own = player(2);
    const TRANSFER_OFFER_SERVER_CONTEXT key =
        key_of(nullptr, own, TRANSFER_OFFER_CONTEXT::offer_to_clubs_mode);
    OPENED opened;
    ASSERT_TRUE(open(key, opened));
    TRANSFER_OFFER_EDIT_SESSION *session = draft(-1, own);
    ASSERT_NE(session, nullptr);

    const struct
    {
        int32_t code;
        int32_t mark;
    } marks[] = {
        {TRANSFER_OFFER_HELPER::pick_exchange_request, TRANSFER_OFFER_EDIT_SESSION::exchange_pick_key},
        {TRANSFER_OFFER_HELPER::pick_club_request, TRANSFER_OFFER_EDIT_SESSION::club_pick_key}};
    for (const auto &m : marks) {
        // The mark must be absent beforehand, or the check after the request would prove nothing.
        // On the second pass this also shows that the first request did not set the other mark.
        EXPECT_FALSE(session->matches(m.mark, -1));
        const std::vector<REPLY> replies = ask(m.code, key);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].code, SIMPLE_FORM_SCREEN::done_reply) << m.code;
        EXPECT_TRUE(session->matches(m.mark, -1)) << m.code;
    }
    EXPECT_EQ(ask(7, key)[0].code, SIMPLE_FORM_SCREEN::done_reply) << "a code the form does not know";

    // The picks made on the other screens join the draft the form opens again with.
    session->add_pending_exchange_person(their_player(0));
    session->add_club(other_side()->get_club());
    OPENED again;
    ASSERT_TRUE(open(key, again));
    EXPECT_TRUE(again.current.has_exchanged_person(their_player(0)));
    ASSERT_EQ(again.current.clubs.get_count(), 1);
    EXPECT_EQ(again.current.clubs.get(0), other_side()->get_club());
    EXPECT_FALSE(session->matches(TRANSFER_OFFER_EDIT_SESSION::exchange_pick_key, -1))
        << "each pick clears its mark";
    // The lists are emptied so that the counts below start from zero clubs.
    session->get_current_state().clear_lists();

    // The interested clubs join the draft's clubs, never beyond 100.
    ACTUAL_PERSON *actual = PERSON::as_actual_person(own);
    ASSERT_NE(actual, nullptr);
    // The clubs the game's own day made approach him stand aside while the form is asked.
    ACTUAL_PERSON::CLUB_LIST earlier;
    // The clubs are copied to a list first, so removing them from the player does not disturb the
    // loop. The same list puts them back at the end.
    actual->list_approaching_clubs(earlier);
    for (int32_t i = 0; i < earlier.get_count(); ++i)
        actual->remove_approaching_club(earlier.get(i));
    CLUB *interested = other_side()->get_club();
    actual->add_approaching_club(interested);
    std::vector<REPLY> replies = ask(TRANSFER_OFFER_HELPER::interested_clubs_request, key);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].code, SIMPLE_FORM_SCREEN::current_reply);
    TRANSFER_OFFER_STATE current;
    QVOS_MSG body;
    fill_message(body, replies[0].body);
    ASSERT_TRUE(current.read(body));
    // One club is right only because the draft's list was cleared and this is the sole club
    // approaching him.
    EXPECT_EQ(current.clubs.get_count(), 1);

    // A reference to the draft's live state, not a copy: clubs added here are what the next
    // request finds. It is not used after the discard at the end.
    TRANSFER_OFFER_STATE &held = session->get_current_state();
    const DATABASE_TABLE *clubs = get_database()->get_table(table_ids::clubs);
    // The world has fewer clubs than the bound: the list is filled up with the ones there.
    for (int32_t i = 0; held.clubs.get_count() < TRANSFER_OFFER_STATE::max_listed; ++i)
        held.clubs.add(held.clubs.get(i % held.clubs.get_count()));
    CLUB *newcomer = nullptr;
    // The newcomer must differ from the club filling the list, so that it is a club the draft does
    // not hold yet.
    for (int32_t i = 0; !newcomer && i < clubs->get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(clubs->get_record(i)); club && club != interested)
            newcomer = club;
    ASSERT_NE(newcomer, nullptr);
    actual->add_approaching_club(newcomer);
    replies = ask(TRANSFER_OFFER_HELPER::interested_clubs_request, key);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, SIMPLE_FORM_SCREEN::current_reply) << "a full list still answers";
    // The newcomer finds no room: the length stays at the bound and the first entry is still the
    // old club.
    EXPECT_EQ(held.clubs.get_count(), TRANSFER_OFFER_STATE::max_listed);
    EXPECT_EQ(held.clubs.get(0), interested);
    // The player is shared with the other tests, so both added clubs are taken off before the
    // earlier ones return.
    actual->remove_approaching_club(newcomer);
    actual->remove_approaching_club(interested);
    for (int32_t i = 0; i < earlier.get_count(); ++i)
        actual->add_approaching_club(earlier.get(i));
    ask(SIMPLE_FORM_SCREEN::discard_request, key);
}

TEST_F(TransferOfferHelper, ARefusedSubmitKeepsTheDraftOpenAndTellsHisWindows)
{
    PLAYER *wanted = their_player(1);
    const TRANSFER_OFFER_SERVER_CONTEXT key = key_of(side, wanted);
    OPENED opened;
    ASSERT_TRUE(open(key, opened));
    TRANSFER_OFFER_STATE refused;
    refused.copy(opened.current);
    // A negative fee makes the offer one the game refuses, while the rest of the state is as it
    // opened.
    refused.fee = -5;
    refused.action = TRANSFER_OFFER_STATE::make_action;
    // His window shows another screen: the alert goes there.
    const CLIENT_WINDOW *his = get_game()->get_client_window(ann());
    ASSERT_NE(his, nullptr);
    window->screen = his->get_screen_id();
    const std::vector<REPLY> replies = ask(SIMPLE_FORM_SCREEN::offer_request, key, &refused);
    window->screen = screen_id;
    bool alerted = false;
    // The alert may come at any place among the replies; their number and order are left open.
    for (const REPLY &reply : replies)
        alerted = alerted || reply.code == game_server_codes::alert;
    EXPECT_TRUE(alerted) << "the refusal reaches his window";
    TRANSFER_OFFER_EDIT_SESSION *session = draft(side->get_index(), wanted);
    ASSERT_NE(session, nullptr) << "the draft stays open";
    EXPECT_EQ(session->get_current_state().fee, -5) << "with the edits sent";
    // Refusal also means that nothing was committed under this key, which is looked up apart from
    // the open draft.
    EXPECT_EQ(get_edit_session_manager()->find_committed_edit_session(
                  ann(), TRANSFER_OFFER_EDIT_SESSION::type, side->get_index(), wanted->get_index()),
              nullptr);
    ask(SIMPLE_FORM_SCREEN::discard_request, key);
}

} // namespace
