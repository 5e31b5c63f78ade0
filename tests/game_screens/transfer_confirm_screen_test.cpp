// The confirmation of an agreed deal, over a game the headless driver made of the tiny world
// with Ann Lee at a club's first team: the question the screen asks of each shape of deal,
// the game side's answers to her window for offers the market holds and items filed in her
// inbox, and the screen shown in an offscreen window from the item.
#include "club_side.h"
#include "game_screen_window.h"
#include "message_bytes.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/help_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/transfer_offer_confirm_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/transfer_completion_news.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using CONFIRM = TRANSFER_OFFER_CONFIRM_SCREEN;
using ITEM = TRANSFER_OFFER_CONFIRMATION_NEWS;

constexpr uint32_t own_window = 1;
constexpr uint32_t stranger_window = 99;

// The screen as a window holds it, its requests kept (code and body after the header).
class KEPT : public CONFIRM
{
public:
    using CONFIRM::CONFIRM;
    // Writes a header of four 4-byte values with the request code last, so the code starts at byte
    // 12 and the body at byte 16. The 7 is the same screen serial that send() puts in its key. The
    // chain stops at the first failed write and returns false.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Nothing leaves the test: the request is unpacked and kept, and true tells the screen it was
    // sent. Replies therefore have to be handed to read_data() by the test itself.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        // Three 4-byte fields come before the code, 3 * 4 = 12.
        message.seek(12);
        SCREEN_REPLY sent;
        message.read_long(sent.code);
        // Reads until the message is used up, so a request without a body leaves an empty vector.
        for (uint8_t byte = 0; message.read_char(byte);)
            sent.body.push_back(byte);
        requests.push_back(sent);
        return true;
    }
    // Kept in the order sent, so a test can take the second request as requests[1].
    std::vector<SCREEN_REPLY> requests;
};

// Takes its text by value, so the stripping of link markup does not touch the caller's copy and
// the tests compare the wording alone.
std::string plain(RAW_STRING text)
{
    text.strip_link_markup();
    return text_of(text);
}

// A null client gives an empty string. The format chooses the form of the name: the deal sentences
// are compared with the "short" form for clubs and the default form for people.
std::string name_of(const STRING_CLIENT *client, const char *format = "")
{
    RAW_STRING text;
    if (client)
        client->get_text(text, format);
    return text_of(text);
}

// Expected amounts go through the game's own cash formatting, so the tests check which amount a
// sentence carries without fixing how that amount is spelt.
std::string money(int32_t amount)
{
    RAW_STRING text("<%cash#1-roundlarge-long>");
    text.insert_cash(1, CASH(amount));
    return text_of(text);
}

// Each of the placeholders in the template replaced by its text.
std::string filled(std::string text, const std::vector<std::pair<std::string, std::string>> &values)
{
    // The search goes on after the text just put in, so a value that contains its own token cannot
    // loop for ever. The pairs are applied in order, so a later token would also be replaced
    // inside an earlier value. A token the template lacks changes nothing.
    for (const auto &[token, value] : values)
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    return text;
}

// Comparing the whole list of codes makes a surplus, missing or misordered message fail the test,
// not just a wrong one.
std::vector<int32_t> codes(const std::vector<SCREEN_REPLY> &replies)
{
    std::vector<int32_t> out;
    for (const SCREEN_REPLY &reply : replies)
        out.push_back(reply.code);
    return out;
}

// One managed game is made for the suite and shared by its tests, so offers, inbox items and
// queued answers outlive the test that made them. Tests therefore withdraw their offers and drop
// their answers, lest these take effect when the game next runs a day.
class ConfirmScreen : public testing::Test
{
protected:
    // Runs once. The day is played only if the game was made, and made records whether both steps
    // worked, since the failure is reported later, in SetUp.
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, biggest_side) && driver->continue_days(1);
    }
    // The player list and the other club are bare pointers into the world, so they are let go
    // before the world is ended.
    static void TearDownTestSuite()
    {
        their_players.clear();
        other = nullptr;
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests may use side and
        // the players without checking them again.
        ASSERT_TRUE(made) << driver->get_failure();
        // own_player() does not check its index. The highest fixed index used by a test is 6, and
        // the sale in the answers test takes players from index 0 up.
        ASSERT_GE(side->get_players().get_count(), 8);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // Gathered by the first test to run and reused by the rest, because agreed_offer() keeps
        // its place in this list from test to test.
        if (their_players.empty()) {
            const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
            for (int32_t i = 0; i < persons->get_count(); ++i)
                if (PLAYER *found = PERSON::as_player(persons->get_person(i)); found && found->get_club_team()) {
                    auto *team = dynamic_cast<TEAM *>(found->get_club_team());
                    // Keeps players whose team is the first team of a club with another owner than
                    // Ann's side. Reserves, teams without a club and her own players are passed
                    // over.
                    if (!team || team->get_owner() == side->get_owner() || !team->get_club() ||
                        team->get_club()->get_first_team() != team)
                        continue;
                    // Set along with the first player kept, so their_players[0] belongs to this
                    // team. Later entries may play for other clubs.
                    if (!other)
                        other = team;
                    their_players.push_back(found);
                }
        }
        // The tests together ask agreed_offer() for 12 purchases: two in the market test, six in
        // the answers test, two in the delay test and one in each of the last two. Another
        // purchase in any test needs this number raised.
        ASSERT_GE(their_players.size(), 12u);
        their_player = their_players[0];
    }

    // The first team with the most players among the clubs a manager may take.
    static TEAM *biggest_side()
    {
        // Without a running competition the loop does not start and the result is null.
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Leaves out national teams, teams that are not their club's first team and, when the
            // competition has a nation, teams of other nations.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // Done before can_take_team() is asked about the team. Every team that gets this far
            // stays in the running division, not just the one chosen.
            team->set_division(running);
            // The comparison is strict, so of two squads of equal size the one met first is kept.
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                (!best || team->get_players().get_count() > best->get_players().get_count()))
                best = team;
        }
        return best;
    }
    // Looked up through side on each call, so it can be used only once the suite's game has been
    // made.
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PLAYER *own_player(int32_t i) { return side->get_players().get(i).get(); }

    // An agreed deal of the kind, registered quietly and waiting for both clubs: Ann's side
    // buys one of their players, or sells one of its own, a player no earlier deal named
    // (a club's new offer for a player takes its earlier one's place).
    static TRANSFER_OFFER *agreed_offer(uint8_t kind, int32_t fee, bool ann_buys)
    {
        // These counters live as long as the program, not the test, so each call moves on to a new
        // player whichever test makes it. After two purchases the next one concerns
        // their_players[2].
        static size_t bought = 0;
        static int32_t sold = 0;
        // With no unused player left it gives up before creating an offer. Callers must check for
        // null.
        if (ann_buys ? bought >= their_players.size() : sold >= side->get_players().get_count())
            return nullptr;
        TRANSFER_OFFER *offer = create_transfer_offer(kind);
        // The second argument of setup() below is the buying team: Ann's side when she buys, the
        // other club when she sells.
        PERSON *about = ann_buys ? static_cast<PERSON *>(their_players[bought++]) : own_player(sold++);
        offer->setup(about, ann_buys ? side : other, fee);
        offer->set_fee(fee);
        offer->set_transfer_date_type(transfer_date_types::immediate);
        // A negative result means the market did not take the offer, so it is still ours to
        // delete. Once it is registered, the tests use the pointer but do not free it.
        if (get_transfer_manager()->add_transfer_offer(offer, true) < 0) {
            delete offer;
            return nullptr;
        }
        offer->set_state(offer_states::awaiting_confirmation);
        return offer;
    }
    // The confirmation item for Ann's side, in her inbox under a serial id of its own.
    static ITEM *item_for(TRANSFER_OFFER *offer)
    {
        // Held by a unique_ptr until the inbox is given it through release(). The bare pointer
        // taken before that is what the tests go on using.
        auto item = std::make_unique<ITEM>();
        EXPECT_TRUE(item->setup(offer));
        // Names the club whose answer is wanted. ask() writes this team into a request unless told
        // otherwise, and it decides whether a refusal counts as the buyer's or the seller's.
        item->confirming_team = side;
        // Raised before use, so the first item gets 80001 and no two items filed here share a
        // number. answers_to() tells the items apart by it.
        item->set_serial_id(++serial);
        ITEM *filed = item.get();
        EXPECT_TRUE(ann()->add_news_item(item.release(), true));
        return filed;
    }

    static std::vector<SCREEN_REPLY> send(int32_t code, QVOS_MSG &message, uint32_t from_window = own_window)
    {
        // Must exist before the screen is created and until the replies are copied out, because it
        // is what collects them.
        WINDOW_STAND_IN window(CONFIRM::screen_id);
        // ask() leaves the position after its last write, and the screen has to read from the
        // start.
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = CONFIRM::screen_id;
        key.request_code = code;
        create_screen(CONFIRM::screen_id, screen_factory_modes::server, &message, &key);
        // Nothing is run if process 0 is not a kernel; the replies are read after the step.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window.replies;
    }
    // A request as the screen writes it, about the item's offer, team and player unless
    // told otherwise.
    struct ASKED
    {
        // ASKED() with nothing changed is a plain data request from Ann's own window about the
        // item itself. Each setter alters one thing, so a refusal can be put down to that one
        // difference.
        int32_t code = CONFIRM::data_request;
        uint8_t answered = 0;
        int16_t reason = 0;
        // Goes into the body only when the reason is squad_rule.
        SQUAD_SELECTION_RULE rule;
        // Null stands for the item's own confirming team.
        TEAM_BASE *team = nullptr;
        // Added to the item's offer stamp, so 1 asks about an offer with the next serial while the
        // rest of the request stays right.
        int32_t serial_delta = 0;
        uint32_t window = own_window;

        // The setters return the object itself, so calls can be chained on a temporary, as in
        // ASKED().as(code).with_reason(reason), which lasts until the call to ask() has ended.
        ASKED &as(int32_t request) { code = request; return *this; }
        ASKED &saying_answered() { answered = 1; return *this; }
        ASKED &with_reason(int16_t given) { reason = given; return *this; }
        ASKED &for_team(TEAM_BASE *asked) { team = asked; return *this; }
        ASKED &serial_off_by(int32_t delta) { serial_delta = delta; return *this; }
        ASKED &from(uint32_t asking) { window = asking; return *this; }
    };
    static std::vector<SCREEN_REPLY> ask(const ITEM &item, const ASKED &asked)
    {
        // The order of the fields is the format: answered flag, team, player, offer number, offer
        // stamp, news serial. The test that reads back a real delay request expects the same
        // order.
        QVOS_MSG body;
        body.write_char(asked.answered);
        DATABASE::write_team_reference(asked.team ? asked.team : item.confirming_team, body, 0, false);
        get_database()->write_person_reference(item.player, body, 0);
        body.write_long(item.offer_number);
        body.write_long(item.offer_stamp + asked.serial_delta);
        body.write_long(item.get_serial_id());
        // A data request ends here. An answer adds its 2-byte reason, and a squad rule after that
        // adds kind, direction and limit.
        if (asked.code != CONFIRM::data_request) {
            body.write_short(asked.reason);
            if (asked.reason == CONFIRM::squad_rule) {
                body.write_char(asked.rule.kind);
                body.write_char(uint8_t(asked.rule.direction));
                body.write_long(asked.rule.limit);
            }
        }
        return send(asked.code, body, asked.window);
    }
    // His answers committed for the item, newest last.
    static std::vector<NEWS_EDIT_SESSION *> answers_to(const ITEM &item)
    {
        std::vector<NEWS_EDIT_SESSION *> found;
        // The list is freed on return but the sessions found in it are still used by the callers,
        // which relies on the edit session manager keeping them. They must not be used after
        // drop_answers().
        std::unique_ptr<EDIT_SESSION_LIST> list(
            get_edit_session_manager()->get_committed_edit_sessions(ann(), edit_session_types::news));
        // An answer belongs to the item when its news_id equals the item's serial id; sessions of
        // other items in the shared queue are skipped.
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            if (auto *session = dynamic_cast<NEWS_EDIT_SESSION *>(list->get(i)); session && session->news_id ==
                                                                                             item.get_serial_id())
                found.push_back(session);
        return found;
    }
    static int16_t payload_reason(NEWS_EDIT_SESSION &session)
    {
        // Starts at -1, which no case expects, because 0 is a real result here and means no
        // reason.
        int16_t reason = -1;
        // Rewound first, so the payload can be read more than once.
        session.payload.seek(0);
        session.payload.read_short(reason);
        return reason;
    }
    // His answers are taken off the queue unapplied: each test's deal is its own.
    static void drop_answers(const ITEM &item)
    {
        // answers_to() returns a vector of its own, so discarding sessions does not disturb the
        // loop.
        for (NEWS_EDIT_SESSION *session : answers_to(item))
            get_edit_session_manager()->discard_edit_session(ann(), session);
    }

    // A data reply as the game side writes it, for the screen's team and person.
    static void data_reply(QVOS_MSG &reply, const CONFIRM &screen, uint8_t kind, int32_t fee, int32_t value,
                           const std::vector<PERSON *> &players, uint8_t outcome, int16_t reason = 0,
                           uint32_t count_claimed = 0xFFFFFFFFu)
    {
        // The team and person come from the screen given, so a reply for another deal is made by
        // passing another screen.
        reply.write_char(kind);
        DATABASE::write_team_reference(screen.get_human_team(), reply, 0, false);
        get_database()->write_person_reference(screen.get_person(), reply, 0);
        reply.write_long(fee);
        reply.write_long(value);
        // The largest 32-bit value stands for the true count. Any other value is written as it is,
        // so a reply can claim 200 players and carry one.
        reply.write_char(uint8_t(count_claimed == 0xFFFFFFFFu ? players.size() : count_claimed));
        for (PERSON *player : players)
            get_database()->write_person_reference(player, reply, 0);
        reply.write_char(outcome);
        // A reply that puts the question ends with the outcome byte; the other outcomes are
        // followed by a reason, and squad_rule by the rule itself.
        if (outcome != CONFIRM::ask) {
            reply.write_short(reason);
            if (reason == CONFIRM::squad_rule) {
                reply.write_char(squad_rule_kinds::first_option_taken);
                // The direction travels as a single byte, so -1 is written as 255.
                reply.write_char(uint8_t(-1));
                reply.write_long(0);
            }
        }
        // Rewound, so the caller can pass the reply straight to read_data().
        reply.seek(0);
    }

    static int32_t serial;
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    static TEAM *other;
    static PLAYER *their_player;
    // Players of other clubs' first teams, in database order; agreed_offer() uses them up from the
    // front.
    static std::vector<PLAYER *> their_players;
};

// The unfiled item in the market test takes a serial 5000 above a filed one, far beyond the few
// items these tests create.
int32_t ConfirmScreen::serial = 80000;
std::unique_ptr<TINY_WORLD> ConfirmScreen::world;
std::unique_ptr<HEADLESS_GAME> ConfirmScreen::driver;
bool ConfirmScreen::made = false;
TEAM *ConfirmScreen::side = nullptr;
TEAM *ConfirmScreen::other = nullptr;
PLAYER *ConfirmScreen::their_player = nullptr;
std::vector<PLAYER *> ConfirmScreen::their_players;

} // namespace

// Replies are written by hand, so the wording is tested without the market having to hold such
// deals. A free player has no selling club, which drops the "from" part, and the players given in
// exchange are listed with commas and a final "and".
TEST_F(ConfirmScreen, TheQuestionFollowsTheShapeOfTheDeal)
{
    std::vector<PERSON *> six;
    for (int32_t i = 1; i <= 6; ++i)
        six.push_back(own_player(i));
    // The first two of the six, so {1} and {2} mean the same players in both lists.
    const std::vector<PERSON *> two(six.begin(), six.begin() + 2);
    const struct
    {
        const char *name;
        // Whether the person at the screen is the buyer. Ann's side is the buying team in each
        // case, so for a sale the screen is opened for the other club instead.
        bool buying;
        bool from_club;
        uint8_t kind;
        int32_t fee;
        // Set beside the fee to choose the wording: 500000 against 500000 reads "for" the fee,
        // while 800000 against 500000 reads "in" a deal of 800000. With both at 0 no money is
        // named.
        int32_t value;
        std::vector<PERSON *> players;
        // {P} is the player, {S} the selling and {B} the buying club. A small number is a place in
        // players counted from 1, and a large one is an amount.
        std::string expected;
    } cases[] = {
        {"a free player", true, false, 2, 0, 0, {}, "Sign {P}?"},
        {"a free transfer from a club", true, true, 2, 0, 0, {}, "Sign {P} from {S}?"},
        {"a fee", true, true, 2, 500000, 500000, {}, "Sign {P} from {S} for {500000}?"},
        {"a total above the fee", true, true, 2, 500000, 800000, {}, "Sign {P} from {S} in {800000} deal?"},
        {"a sale above the fee", false, true, 2, 500000, 800000, {}, "Sell {P} to {B} in {800000} deal?"},
        {"part exchange above the fee", true, true, 2, 500000, 800000, two,
         "Sign {P} from {S} in {800000} part exchange deal with {1} and {2}?"},
        {"a fee plus players", false, true, 2, 300000, 300000, two, "Sell {P} to {B} for {300000} plus {1} and {2}?"},
        {"a swap", true, true, 2, 0, 0, two, "Sign {P} from {S} in a swap deal for {1} and {2}?"},
        {"six in a swap, every one named", true, true, 2, 0, 0, six,
         "Sign {P} from {S} in a swap deal for {1}, {2}, {3}, {4}, {5} and {6}?"},
        {"a loan in", true, true, 3, 0, 0, {}, "Loan {P} from {S}?"},
        {"a loan out", false, true, 3, 0, 0, {}, "Loan {P} to {B}?"},
        {"a trial", false, true, 4, 0, 0, {}, "Take {P} on trial?"},
        {"a first option", true, true, 5, 250000, 250000, {}, "Buy first option on {P} for {250000}?"},
    };
    for (const auto &c : cases) {
        TEAM *human = c.buying ? side : other;
        // The 4, 40 and 900 are the offer's number, its serial and the news item's serial id. No
        // market offer is needed behind them.
        KEPT screen(human, their_player, c.from_club ? other : nullptr, side, 4, 40, 900);
        QVOS_MSG reply;
        data_reply(reply, screen, c.kind, c.fee, c.value, c.players, CONFIRM::ask);
        screen.read_data(CONFIRM::data_reply, reply);
        ASSERT_TRUE(screen.is_data_ready()) << c.name;
        // The amount tokens are built from the case's own figures, so a fee of 500000 fills
        // {500000}. When fee and value are equal the second pair finds nothing left to replace.
        // Amounts cannot clash with the player tokens {1} to {6}.
        std::vector<std::pair<std::string, std::string>> values = {
            {"{P}", name_of(their_player)},
            {"{S}", name_of(other, "short")},
            {"{B}", name_of(side, "short")},
            {"{" + std::to_string(c.fee) + "}", money(c.fee)},
            {"{" + std::to_string(c.value) + "}", money(c.value)}};
        for (size_t i = 0; i < c.players.size(); ++i)
            values.push_back({"{" + std::to_string(i + 1) + "}", name_of(c.players[i])});
        EXPECT_EQ(plain(screen.body_text()), filled(c.expected, values)) << c.name;
    }
}

// The same screen is a question, a notice or an offer to delay, depending on the reply. The labels
// alone do not tell the answers apart: Yes on the delay question carries delay_action, not
// yes_action, and Ok carries no_action.
TEST_F(ConfirmScreen, EachOutcomeHasItsSubtitleTextAndAnswers)
{
    const struct
    {
        int32_t code;
        uint8_t outcome;
        int16_t reason;
        const char *subtitle;
        // Left empty for the plain question, whose wording the test of the deal shapes covers.
        std::string text;
        std::vector<std::pair<std::string, uint32_t>> actions;
    } cases[] = {
        {CONFIRM::data_reply, CONFIRM::ask, 0, "Confirm Loan Offer", "",
         {{"Yes", CONFIRM::yes_action}, {"Delay", CONFIRM::delay_action}, {"No", CONFIRM::no_action}}},
        {CONFIRM::invalid_reply, CONFIRM::changed, 0, "Offer Invalid", "This offer has been changed.",
         {{"Ok", CONFIRM::no_action}}},
        {CONFIRM::invalid_reply, CONFIRM::withdrawn, 0, "Offer Invalid", "This offer has been withdrawn.",
         {{"Ok", CONFIRM::no_action}}},
        {CONFIRM::data_reply, CONFIRM::may_delay, CONFIRM::cannot_afford, "Delay Transfer?",
         "{B} do not currently have enough funds to complete the transfer for {P}.\n\nDelay the transfer for a "
         "week?",
         {{"Yes", CONFIRM::delay_action}, {"No", CONFIRM::no_action}}},
        {CONFIRM::data_reply, CONFIRM::cancelled, CONFIRM::squad_rule, "Transfer Cancelled",
         "The player already has a first option taken out on him.", {{"Ok", CONFIRM::no_action}}},
    };
    for (const auto &c : cases) {
        KEPT screen(side, their_player, other, side, 4, 40, 900);
        QVOS_MSG reply;
        // The body of an invalid reply is just the outcome byte, with no deal in it.
        if (c.code == CONFIRM::invalid_reply) {
            reply.write_char(c.outcome);
            reply.seek(0);
        } else {
            // Kind 3 is a loan, which is why the first case expects the subtitle to speak of a
            // loan offer.
            data_reply(reply, screen, 3, 0, 0, {}, c.outcome, c.reason);
        }
        screen.read_data(c.code, reply);
        ASSERT_TRUE(screen.is_data_ready()) << c.subtitle;
        // The subtitle is read below as a property of the current screen, so this screen has to be
        // current before its contents are built.
        screen.make_current();
        screen.build_contents();
        TYPED_VALUE subtitle;
        ASSERT_TRUE(SCREEN::get_current_screen_property(GLOBAL_SCREEN::subtitle_key, subtitle));
        EXPECT_EQ(plain(subtitle.get_string()), c.subtitle);
        if (!c.text.empty()) {
            EXPECT_EQ(plain(screen.body_text()),
                      filled(c.text, {{"{P}", name_of(their_player)}, {"{B}", name_of(side, "short")}}))
                << c.subtitle;
        }
        MENU_ITEM_SOURCE *menu = screen.get_actions_menu();
        ASSERT_NE(menu, nullptr);
        std::vector<std::pair<std::string, uint32_t>> shown;
        for (int32_t i = 0; i < menu->count_items(); ++i) {
            const MENU_ITEM *item = menu->get_item(i);
            shown.push_back({plain(item->get_text()), item->get_id()});
        }
        EXPECT_EQ(shown, c.actions) << c.subtitle;
        // The screen is destroyed at the end of this pass of the loop and must not remain the
        // current one.
        SCREEN::make_no_screen_current();
    }
}

TEST_F(ConfirmScreen, TheScreenAnswersOnceAndTakesOnlyWholeRepliesAboutItsOwnDeal)
{
    KEPT screen(side, their_player, other, side, 4, 40, 900);
    // False means the data is not there yet. The second call returns the same but must not send a
    // second request.
    EXPECT_FALSE(screen.ensure_data_requested());
    EXPECT_FALSE(screen.ensure_data_requested());
    ASSERT_EQ(codes(screen.requests), std::vector<int32_t>{CONFIRM::data_request}) << "asked once";

    // About another player, cut short, or claiming more than 127 exchanged players: nothing.
    KEPT stranger(side, own_player(0), other, side, 4, 40, 900);
    QVOS_MSG foreign;
    // Same team, other player: the person alone makes this reply foreign to the screen.
    data_reply(foreign, stranger, 2, 100, 100, {}, CONFIRM::ask);
    screen.read_data(CONFIRM::data_reply, foreign);
    QVOS_MSG crowded;
    // The count byte says 200 while one player follows.
    data_reply(crowded, screen, 2, 100, 100, {own_player(1)}, CONFIRM::ask, 0, 200);
    screen.read_data(CONFIRM::data_reply, crowded);
    QVOS_MSG whole;
    data_reply(whole, screen, 2, 100, 100, {own_player(1)}, CONFIRM::may_delay, CONFIRM::squad_rule);
    QVOS_MSG cut;
    const BYTES all = body_of(whole);
    // The reply ends in a 4-byte limit, so losing 3 bytes leaves one byte of it. Everything before
    // the limit is intact, which shows that the screen does not accept a reply it has read only in
    // part.
    fill_message(cut, BYTES(all.begin(), all.end() - 3));
    screen.read_data(CONFIRM::data_reply, cut);
    EXPECT_FALSE(screen.is_data_ready());
    // The refused replies must leave nothing behind that keeps the screen from taking a good one.
    screen.read_data(CONFIRM::data_reply, whole);
    ASSERT_TRUE(screen.is_data_ready());
    EXPECT_EQ(screen.get_outcome(), CONFIRM::may_delay);
    EXPECT_EQ(screen.get_exchanged(), std::vector<PERSON *>{own_player(1)});
    EXPECT_EQ(screen.get_rule().kind, squad_rule_kinds::first_option_taken);

    // Yes on the delay question sends the delay with the reason and rule held, once.
    ACTION_EVENT press(CONFIRM::delay_action);
    screen.handle_action(CONFIRM::delay_action, press);
    // After one answer, both the other answer and the same one again are turned down; the list of
    // requests below shows that nothing more was sent.
    EXPECT_FALSE(screen.handle_action(CONFIRM::no_action, press));
    EXPECT_FALSE(screen.handle_action(CONFIRM::delay_action, press));
    ASSERT_EQ(codes(screen.requests), (std::vector<int32_t>{CONFIRM::data_request, CONFIRM::delay_request}));
    QVOS_MSG sent;
    // The data request is requests[0], so the delay is the second entry.
    fill_message(sent, screen.requests[1].body);
    // Starts at a value other than the expected 0, so a flag that was not read would show.
    uint8_t flag = 9;
    TEAM_BASE *team = nullptr;
    PERSON *about = nullptr;
    int32_t number = 0, stamp = 0, news = 0;
    int16_t reason = 0;
    uint8_t kind = 0;
    // Reads in the order the request was written and stops at the first field that fails. The
    // fields have no marks of their own, so one wrong width would spoil those after it.
    ASSERT_TRUE(sent.read_char(flag) && get_database()->read_team_reference(team, sent) &&
                get_database()->read_person_reference(about, sent) && sent.read_long(number) &&
                sent.read_long(stamp) && sent.read_long(news) && sent.read_short(reason) && sent.read_char(kind));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(team, side);
    EXPECT_EQ(about, their_player);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(stamp, 40);
    EXPECT_EQ(news, 900);
    EXPECT_EQ(reason, CONFIRM::squad_rule);
    EXPECT_EQ(kind, squad_rule_kinds::first_option_taken);

    // The history's copy names the same deal; destroyed, a screen asks once more, saying it
    // has answered.
    QVOS_MSG history;
    // A screen built from this message takes up the deal's identity but none of the data: its fee
    // is -1, the value before a reply, and it has to ask again.
    screen.write_request(history);
    history.seek(0);
    {
        KEPT again(history);
        EXPECT_EQ(again.get_human_team(), side);
        EXPECT_EQ(again.get_selling_team(), other);
        EXPECT_EQ(again.get_buying_team(), side);
        EXPECT_EQ(again.get_offer_serial(), 40);
        EXPECT_EQ(again.get_news_serial_id(), 900);
        EXPECT_EQ(again.get_fee(), -1);
        EXPECT_FALSE(again.is_data_ready());
    }
    // The player and team are stored as database indices, not as pointers.
    PROPERTY_LIST arguments;
    screen.write_arguments(arguments);
    EXPECT_EQ(arguments.get_value(CONFIRM::person_key).get_long(), their_player->get_index());
    EXPECT_EQ(arguments.get_value(GLOBAL_SCREEN::team_key).get_long(), side->get_index());
}

TEST_F(ConfirmScreen, OnlyHisOwnItemIsServedAndTheMarketSaysWhatCanHappen)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 0, true);
    ASSERT_NE(offer, nullptr);
    ITEM *item = item_for(offer);

    // Another window, another club's side, another serial and an item not his: no reply.
    EXPECT_TRUE(ask(*item, ASKED().from(stranger_window)).empty());
    // The other club's side did not receive the item, so it may not ask about it even from the
    // right window.
    EXPECT_TRUE(ask(*item, ASKED().for_team(other)).empty());
    // The stamp in the request is one above the item's, so the two no longer speak of the same
    // offer.
    EXPECT_TRUE(ask(*item, ASKED().serial_off_by(1)).empty());
    {
        // Matches the filed item in offer and team, but was not put in Ann's inbox and has a
        // serial no item there bears.
        ITEM forged;
        forged.setup(offer);
        forged.confirming_team = side;
        forged.set_serial_id(item->get_serial_id() + 5000);
        EXPECT_TRUE(ask(forged, {}).empty());
    }

    // The deal as the market holds it; it may go ahead.
    const std::vector<SCREEN_REPLY> data = ask(*item, {});
    ASSERT_EQ(codes(data), std::vector<int32_t>{CONFIRM::data_reply});
    // Built from the item's own numbers, because a screen takes only replies about its own team
    // and player.
    KEPT screen(side, item->player, other, side, item->offer_number, item->offer_stamp, item->get_serial_id());
    QVOS_MSG reply;
    fill_message(reply, data[0].body);
    screen.read_data(CONFIRM::data_reply, reply);
    ASSERT_TRUE(screen.is_data_ready());
    EXPECT_EQ(screen.get_outcome(), CONFIRM::ask);
    EXPECT_EQ(screen.get_deal_kind(), offer_kinds::full_transfer);
    EXPECT_EQ(screen.get_fee(), 0);

    // A fee beyond the buying club's funds: it must wait, for want of money.
    offer->set_fee(2000000000);
    // The offer in the market was changed, not the item, so the same request now gets another
    // outcome. The reply is worked out from the market when the question is asked. The fee of
    // 2000000000 still fits a signed 32-bit number.
    const std::vector<SCREEN_REPLY> broke = ask(*item, {});
    ASSERT_EQ(codes(broke), std::vector<int32_t>{CONFIRM::data_reply});
    QVOS_MSG poor;
    fill_message(poor, broke[0].body);
    // A screen that already holds data takes a later reply and replaces its outcome.
    screen.read_data(CONFIRM::data_reply, poor);
    EXPECT_EQ(screen.get_outcome(), CONFIRM::may_delay);
    EXPECT_EQ(screen.get_reason(), CONFIRM::cannot_afford);
    // Back to an affordable fee, so that the later checks on this offer are not about money.
    offer->set_fee(0);

    // A first option on a player who already has one: the deal is off.
    TRANSFER_OFFER *option = agreed_offer(offer_kinds::first_option, 100000, true);
    ASSERT_NE(option, nullptr);
    PERSON *optioned = option->get_person();
    // The option is recorded with the club that holds the player's contract, which need not be the
    // club in other.
    CLUB *holder = dynamic_cast<CLUB *>(optioned->get_contract_club());
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->add_transfer_info(new PLAYER_FIRST_OPTION_INFO(optioned, side->get_club(), 1000, 1)));
    ITEM *option_item = item_for(option);
    const std::vector<SCREEN_REPLY> off = ask(*option_item, {});
    ASSERT_EQ(codes(off), std::vector<int32_t>{CONFIRM::data_reply});
    // The reply names the human team and the player but not the seller, so other will do here even
    // if the player belongs to another club.
    KEPT cancelled(side, optioned, other, side, option_item->offer_number, option_item->offer_stamp,
                   option_item->get_serial_id());
    QVOS_MSG gone;
    fill_message(gone, off[0].body);
    cancelled.read_data(CONFIRM::data_reply, gone);
    EXPECT_EQ(cancelled.get_outcome(), CONFIRM::cancelled);
    EXPECT_EQ(cancelled.get_rule().kind, squad_rule_kinds::first_option_taken);
    EXPECT_EQ(plain(cancelled.body_text()), "The player already has a first option taken out on him.");
    // Taken away again because the player and his club are shared with the tests that follow.
    holder->remove_transfer_info(holder->find_first_option(optioned, nullptr));

    // Another offer in the item's place, then the item's offer given up: invalid.
    offer->set_serial(offer->get_serial() + 1);
    // The offer's serial has moved past the stamp the item kept, so the item's deal is no longer
    // the one in that place.
    const std::vector<SCREEN_REPLY> changed = ask(*item, {});
    ASSERT_EQ(codes(changed), std::vector<int32_t>{CONFIRM::invalid_reply});
    EXPECT_EQ(changed[0].body, BYTES{CONFIRM::changed});
    // Put back first, as otherwise the next request would again be answered with changed and the
    // withdrawal would not be seen.
    offer->set_serial(offer->get_serial() - 1);
    offer->set_state(offer_states::withdrawn);
    const std::vector<SCREEN_REPLY> withdrawn = ask(*item, {});
    ASSERT_EQ(codes(withdrawn), std::vector<int32_t>{CONFIRM::invalid_reply});
    EXPECT_EQ(withdrawn[0].body, BYTES{CONFIRM::withdrawn});
    EXPECT_TRUE(answers_to(*item).empty()) << "asking answers nothing";
    // Neither offer may be left waiting in the market, which later tests share.
    option->set_state(offer_states::withdrawn);
}

// The window names a reason, but the one kept is the market's. The same no becomes withdrawn for a
// buyer, rejected for a seller and not_confirmed when the market itself says the deal must wait.
TEST_F(ConfirmScreen, EachAnswerGivesTheItemItsResponseWithTheMarketsOwnReason)
{
    const struct
    {
        const char *name;
        bool ann_buys;
        // 2000000000 is more than the buying side can pay, which makes the market give
        // cannot_afford as its reason.
        int32_t fee;
        int32_t code;
        int16_t reason;
        uint8_t response;
        // Expected in the session's payload. In the last case the window sends squad_rule, but the
        // market has no objection to a fee of 0, so the answer is withdrawn with reason 0.
        int16_t kept_reason;
    } cases[] = {
        {"yes", true, 0, CONFIRM::yes_request, 0, ITEM::confirmed, 0},
        {"delay", true, 0, CONFIRM::delay_request, 0, ITEM::delay_asked, 0},
        {"no, buying", true, 0, CONFIRM::no_request, 0, ITEM::withdrawn, 0},
        {"no, selling", false, 0, CONFIRM::no_request, 0, ITEM::rejected, 0},
        {"no on the delay question", true, 2000000000, CONFIRM::no_request, CONFIRM::cannot_afford,
         ITEM::not_confirmed, CONFIRM::cannot_afford},
        {"yes on the delay question", true, 2000000000, CONFIRM::delay_request, CONFIRM::cannot_afford,
         ITEM::delay_asked, CONFIRM::cannot_afford},
        // A reason the market does not give is the window's alone: a plain no.
        {"a reason of the window's own", true, 0, CONFIRM::no_request, CONFIRM::squad_rule, ITEM::withdrawn, 0},
    };
    for (const auto &c : cases) {
        TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, c.fee, c.ann_buys);
        ASSERT_NE(offer, nullptr) << c.name;
        ITEM *item = item_for(offer);
        ASKED asked;
        asked.code = c.code;
        asked.reason = c.reason;
        // ask() writes the rule only with the reason squad_rule, so it is sent in the last case
        // alone.
        asked.rule.kind = squad_rule_kinds::squad_size;
        asked.rule.limit = 3;
        EXPECT_EQ(codes(ask(*item, asked)), std::vector<int32_t>{CONFIRM::answered_reply}) << c.name;
        std::vector<NEWS_EDIT_SESSION *> answers = answers_to(*item);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0]->response, c.response) << c.name;
        EXPECT_EQ(payload_reason(*answers[0]), c.kept_reason) << c.name;
        // The item shows the answer as soon as it is committed, before the session has been
        // applied to the deal.
        EXPECT_EQ(item->status(), c.response) << c.name << ": the commit's provisional pass";

        // Answered: a second answer and the screen's last data request get nothing.
        EXPECT_TRUE(ask(*item, asked).empty()) << c.name;
        // Even a plain data request goes unanswered once the item has its response.
        EXPECT_TRUE(ask(*item, ASKED().saying_answered()).empty()) << c.name;
        EXPECT_EQ(answers_to(*item).size(), 1u) << c.name;
        // Takes the answer off the queue and withdraws the offer below, so neither acts on a
        // player when a later test runs the game.
        drop_answers(*item);
        offer->set_state(offer_states::withdrawn);
    }
}

// The committed session is applied by hand, which shows what a delay does to the offer without
// playing a day of the whole game.
TEST_F(ConfirmScreen, ADelayMovesTheDealAWeekAndOkOnAnInvalidOfferDeclinesForTheItemsSide)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 0, true);
    ASSERT_NE(offer, nullptr);
    ITEM *item = item_for(offer);
    ASSERT_EQ(codes(ask(*item, ASKED().as(CONFIRM::delay_request))), std::vector<int32_t>{CONFIRM::answered_reply});
    std::vector<NEWS_EDIT_SESSION *> answers = answers_to(*item);
    ASSERT_EQ(answers.size(), 1u);
    // Worked out before the answer is applied. Both sides are turned into short dates, so whole
    // days are compared.
    const QV_SHORT_DATE week(get_database()->get_current_date().add_days(7));
    EXPECT_TRUE(answers[0]->apply(true)) << "as game time starts";
    // Ann's side is buying here, so the delay is put down to the buyer.
    EXPECT_EQ(offer->get_state(), offer_states::delayed_by_buyer);
    EXPECT_EQ(QV_SHORT_DATE(offer->get_due_date()).get_value(), week.get_value());
    // Already applied by hand, the session must not wait in the queue for the game's next day.
    drop_answers(*item);

    // The offer gone from the item's place: Ok declines as the item's buying side, after
    // the notice.
    TRANSFER_OFFER *vanishing = agreed_offer(offer_kinds::full_transfer, 0, true);
    ASSERT_NE(vanishing, nullptr);
    ITEM *stale = item_for(vanishing);
    // The item keeps the old stamp, so its offer can no longer be found under the serial it names.
    vanishing->set_serial(vanishing->get_serial() + 1);
    // Two replies to one request, in this order: the notice that the offer is invalid, then the
    // word that the answer was taken. The refusal still goes through, so the item does not stay
    // open.
    EXPECT_EQ(codes(ask(*stale, ASKED().as(CONFIRM::no_request).with_reason(CONFIRM::cannot_afford))),
              (std::vector<int32_t>{CONFIRM::invalid_reply, CONFIRM::answered_reply}));
    answers = answers_to(*stale);
    ASSERT_EQ(answers.size(), 1u);
    // With no offer to consult, the item itself shows that Ann's side was buying, which makes the
    // refusal a withdrawal.
    EXPECT_EQ(answers[0]->response, ITEM::withdrawn);
    EXPECT_EQ(payload_reason(*answers[0]), 0) << "no offer, no reason";
    drop_answers(*stale);
    vanishing->set_state(offer_states::withdrawn);
    offer->set_state(offer_states::withdrawn);
}

TEST_F(ConfirmScreen, TheItemOpensTheScreenAndYesGoesBack)
{
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::loan, 0, true);
    ASSERT_NE(offer, nullptr);
    ITEM *item = item_for(offer);
    GAME_SCREEN_WINDOW shown(true, 1024, 768, true);
    ASSERT_NE(shown.server, nullptr);
    // Opened first so that there is a screen to go back to after the answer.
    auto *before = new HELP_SCREEN();
    shown.first->goto_screen(before);
    shown.settle();
    auto *screen = dynamic_cast<CONFIRM *>(item->screen_to_open());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->get_human_team(), side);
    EXPECT_EQ(screen->get_buying_team(), side);
    // Compared with the item's own holding team, because the player bought may come from a club
    // other than the one in other.
    EXPECT_EQ(screen->get_selling_team(), item->holding_team);
    EXPECT_NE(item->holding_team, nullptr);
    EXPECT_EQ(screen->get_offer_serial(), offer->get_serial());
    before->goto_screen(screen);
    // Lets the data request and its reply pass between window and game, so the data is ready
    // without the test feeding it in.
    shown.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    ASSERT_TRUE(screen->is_data_ready());
    EXPECT_EQ(plain(screen->body_text()),
              filled("Loan {P} from {S}?",
                     {{"{P}", name_of(item->player)}, {"{S}", name_of(item->holding_team, "short")}}));
    // Set the variable to a folder to keep a copy of the picture. The check below writes to the
    // temporary folder either way.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/transfer_confirm.png", *shown.offscreen.window);
    EXPECT_TRUE(write_png(shown.offscreen.temp.path / "transfer_confirm.png", *shown.offscreen.window));

    ACTION_EVENT yes(CONFIRM::yes_action);
    screen->handle_action(CONFIRM::yes_action, yes);
    shown.settle();
    // Looks at the type of the screen alone and does not rely on the first help screen object
    // still being there.
    EXPECT_NE(dynamic_cast<HELP_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "back";
    EXPECT_EQ(item->status(), ITEM::confirmed);
    drop_answers(*item);
    offer->set_state(offer_states::withdrawn);
}

// The whole path: the item is picked in the inbox, its answer button opens the confirmation, Yes
// commits the answer and the next day's step carries out the transfer.
TEST_F(ConfirmScreen, FromTheInboxYesCompletesTheDealWithTheDaysStep)
{
    HUMAN_NON_PLAYER *human = ann();
    // Emptied so that the item filed below is the one the inbox selects. The unread count is then
    // taken afresh, as the news was removed directly.
    while (human->get_news_count() > 0)
        human->remove_news_item(0);
    human->recount_unread();
    TRANSFER_OFFER *offer = agreed_offer(offer_kinds::full_transfer, 0, true);
    ASSERT_NE(offer, nullptr);
    // Kept now, because the player's club is checked after the deal has gone through.
    PERSON *signing = offer->get_person();
    // The selling club has confirmed already: his word completes it.
    offer->set_state(offer_states::confirmed_by_holder);
    ITEM *item = item_for(offer);
    item->set_date(get_database()->get_current_date());
    // The client's record of its own human, filled from the game's manager after the item was
    // filed so that the unread count includes it.
    CLIENT_HUMAN own;
    own.person = human->get_index();
    own.club_team = side;
    own.unread = human->unread_count;
    CLIENT_GAME_STATE &state = get_client_game_state();
    CLIENT_HUMAN *kept_human = state.own_human;
    const QV_DATE kept_date = state.game_date;
    // The shared client state now points at a local variable, so the old pointer must be put back
    // before this function ends. The window is closed first, at the end of the inner block.
    state.own_human = &own;
    state.game_date = get_database()->get_current_date();
    {
        GAME_SCREEN_WINDOW shown(true, 1024, 768, true);
        ASSERT_NE(shown.server, nullptr);
        auto *inbox = new NEWS_SCREEN();
        shown.first->goto_screen(inbox);
        shown.settle(8);
        ASSERT_EQ(SCREEN::get_current_screen(), inbox);
        ASSERT_NE(inbox->get_selected_item(), nullptr);
        EXPECT_EQ(inbox->get_selected_item()->get_serial_id(), item->get_serial_id());
        auto *answers = dynamic_cast<CONTAINER *>(inbox->find_child(NEWS_SCREEN::responses_id));
        ASSERT_NE(answers, nullptr);
        // Exactly one button is expected, so child 0 is the one that opens the confirmation.
        ASSERT_EQ(answers->count_children(), 1);
        const RECTANGLE place = answers->get_child(0)->get_rectangle();
        // Clicks the middle of the button: one that starts at 20 and is 100 wide is hit at 20 + 50
        // = 70.
        shown.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        shown.settle(8);
        auto *screen = dynamic_cast<CONFIRM *>(SCREEN::get_current_screen());
        ASSERT_NE(screen, nullptr) << "the item's screen";
        ASSERT_TRUE(screen->is_data_ready());
        EXPECT_EQ(screen->get_outcome(), CONFIRM::ask);
        ACTION_EVENT yes(CONFIRM::yes_action);
        screen->handle_action(CONFIRM::yes_action, yes);
        shown.settle(10);
        EXPECT_NE(dynamic_cast<NEWS_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "back in the inbox";
        EXPECT_EQ(item->status(), ITEM::confirmed);
    }
    state.own_human = kept_human;
    state.game_date = kept_date;
    // Yes has queued the answer and marked the item, and here the answer is left in the queue on
    // purpose for the day's step.
    ASSERT_EQ(answers_to(*item).size(), 1u);
    // Runs the real game for a day, which applies the queued answer. As the selling club has
    // already confirmed, no other answer is needed for the player to move.
    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    EXPECT_EQ(signing->get_club_team(), side) << "the move is made as game time runs";
}
