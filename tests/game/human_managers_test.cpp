#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "client_state_reader.h"
#include "game/shared_screen_state.h"
#include "game_fixture.h"
#include "managers/human_non_players.h"
#include "managers/people/scout_manager.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "match/match_server.h"
#include "match/matchday_manager.h"
#include "match/tactics_info.h"
#include "message_bytes.h"
#include "news/kinds/regeneration_news.h"
#include "news/news.h"
#include "screen_framework/screen_server.h"
#include "waiting_news.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using game_fixture::date_at;
using game_fixture::REPLY;
using game_fixture::window_key;

namespace {

// The match day as far as the game tells it who is back and who is away.
class RECORDING_MATCHDAY : public MATCHDAY_MANAGER
{
public:
    // The letter tells which call came: 'b' for back, 'a' for away and 'f' for a recheck of
    // followed matches. One list keeps them in order, so its size also shows that nothing else was
    // told.
    void attach_human(HUMAN_NON_PLAYER *human) override { told.push_back({'b', human}); }
    void detach_human(HUMAN_NON_PLAYER *human) override { told.push_back({'a', human}); }
    void recheck_followed_matches(HUMAN_NON_PLAYER *human) override { told.push_back({'f', human}); }
    bool is_batch_open() const override { return batch_open; }
    // The null test matters because held is null by default: without it a null human would count
    // as held.
    bool holds_human(const HUMAN_NON_PLAYER *human) const override { return human && human == held; }

    std::vector<std::pair<char, HUMAN_NON_PLAYER *>> told;
    bool batch_open = false;
    const HUMAN_NON_PLAYER *held = nullptr;
};

// Only the answer about a watched session can be changed by a test. No live match is ever created,
// so the serving flag alone decides whether one seems to be running.
class SERVING_MATCH_SERVER : public MATCH_SERVER
{
public:
    bool has_watched_session() const override { return serving; }
    MATCH *create_live_match(const FIXTURE_ID &) override { return nullptr; }
    bool write_probe_reply(MESSAGE &) override { return true; }

    bool serving = false;
};

// The left side is taken by value and extended, so request bodies can be chained from pieces
// without changing the pieces themselves.
BYTES operator+(BYTES a, const BYTES &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lowest byte first. The cast to unsigned keeps the shifts well defined for negative numbers: -1
// becomes FF FF FF FF, and 5000, which is 0x1388, becomes 88 13 00 00.
BYTES long_bytes(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The two-byte form in the same order; -1 becomes FF FF, which the holiday request uses as its
// negative option.
BYTES short_bytes(int16_t value)
{
    const auto v = static_cast<uint16_t>(value);
    return {uint8_t(v), uint8_t(v >> 8)};
}

// A person reference by table index.
BYTES person_bytes(const DATABASE_RECORD *person)
{
    // Five bytes in all: the index as a long, then a zero byte. No person is written as index -1,
    // so a null still makes a body of full length.
    return long_bytes(person ? person->get_index() : -1) + BYTES{0};
}

SHOWN_STATE shown_state(const REPLY &reply)
{
    return read_client_state(reply.body);
}

class HumanManagers : public game_fixture::GAME_TEST
{
protected:
    // Enrols him in the registry and puts him in play on the given client. An empty password
    // stands for having none. Tests that need an absent human pass absent_client and leave him out
    // of any window.
    HUMAN_NON_PLAYER *add_human(int16_t client, const char *password = "")
    {
        HUMAN_NON_PLAYER *human = enrol_new_human(registry);
        human->client_id = client;
        human->in_game = 1;
        human->set_password(RAW_STRING(password));
        return human;
    }

    // The local window 1 with its humans, the current one first, none of them ready yet.
    CLIENT_WINDOW *local_window(std::initializer_list<HUMAN_NON_PLAYER *> humans)
    {
        CLIENT_WINDOW *window = add_window(-1, 1);
        for (HUMAN_NON_PLAYER *human : humans)
            window->add_human(human);
        // The order of the list matters: the first human becomes the current one, and requests
        // that name nobody, such as going on holiday or retiring, act on him.
        window->current_human = window->get_human(0);
        return window;
    }

    // A request as a window sends it: the head, the code, then the body.
    void request(int16_t connection, uint32_t window, int32_t code, const BYTES &body = {})
    {
        QVOS_MSG message;
        message.write_unsigned_long(window);
        message.write_unsigned_long(1);
        message.write_unsigned_long(game_status_screen_id);
        message.write_long(code);
        // A request without a body ends after its code. The message is handled inside the receive
        // call, so a test can check the effects as soon as this returns.
        if (!body.empty())
            message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
        screen_server.receive_message(message, process_ids::screen_client_manager, connection);
    }

    // Gives the first match in sending order, or null. Window 0 stands for any window. The pointer
    // leads into the list passed in, so that list must be kept in a variable for as long as the
    // reply is read.
    static const REPLY *find_reply(const std::vector<REPLY> &list, int32_t code, uint32_t window = 0)
    {
        for (const REPLY &reply : list)
            if (reply.code == code && (window == 0 || reply.window == window))
                return &reply;
        return nullptr;
    }

    void SetUp() override
    {
        GAME_TEST::SetUp();
        // The base set-up comes first; the factory then lets the server build the screens that the
        // requests are addressed to.
        screen_server.set_screen_factory(create_screen);
    }

    void TearDown() override
    {
        // Several tests switch tracking on, so it is switched off here whatever the outcome, and
        // the next test starts without it.
        set_client_tracking(false);
        GAME_TEST::TearDown();
    }

    // These live as long as the fixture: they are built before SetUp and destroyed after TearDown
    // in reverse order, the screen server first.
    HUMAN_NON_PLAYERS registry;
    NEWS news;
    WAITING_NEWS::MAKER_SCOPE news_kinds;
    RECORDING_MATCHDAY matchday;
    SERVING_MATCH_SERVER match_server;
    SCREEN_SERVER screen_server;
};

} // namespace

TEST_F(HumanManagers, ContinueStateSaysWhatHoldsTheHuman)
{
    start();
    HUMAN_NON_PLAYER *human = add_human(-1);
    // The rows overlap on purpose to show which reason wins. The held row also has a served match,
    // a pause and news, yet gives 1; the paused row has news too, yet gives 12. The fourth row has
    // a served match but no pause, so the news shows and gives 2. Being away cancels the served
    // match and leaves 0.
    const struct
    {
        const char *name;
        uint8_t in_game;
        uint8_t away;
        bool held;
        bool serving;
        bool paused;
        uint8_t news_answer;
        uint8_t news_pending;
        uint8_t state;
    } cases[] = {
        {"out of the game", 0, 0, false, false, false, 1, 1, 3},
        {"held by the match day", 1, 0, true, true, true, 1, 0, 1},
        {"watching a match while paused", 1, 0, false, true, true, 1, 1, 12},
        {"news needing an answer", 1, 0, false, true, false, 1, 0, 2},
        {"news pending", 1, 0, false, false, false, 0, 1, 2},
        {"on holiday, the served match is none of his", 1, 1, false, true, true, 0, 0, 0},
        {"nothing", 1, 0, false, false, false, 0, 0, 0},
    };
    for (const auto &c : cases) {
        human->in_game = c.in_game;
        human->away = c.away;
        // News left from the row before would hold him in the next one, so both his own list and
        // the common store are emptied first.
        while (human->get_news_count() > 0)
            human->remove_news_item(0);
        news.clear();
        if (c.news_answer) {
            WAITING_NEWS question(NEWS_ITEM::needs_response, 1);
            news.send_news_to_human(question, human, NEWS::ordinary_importance);
        }
        human->news_pending = c.news_pending;
        // The state must be cleared for each row, since a state already set is kept: the 3 of the
        // first row would otherwise survive into the second. The argument starts at 7 so that a
        // reset to 0 can be seen.
        human->continue_state = 0;
        human->continue_argument = 7;
        matchday.held = c.held ? human : nullptr;
        match_server.serving = c.serving;
        if (c.paused)
            game.pause();
        else
            game.run_to_date(nullptr);
        game.update_continue_state(human, false);
        EXPECT_EQ(human->continue_state, c.state) << c.name;
        // Only states 0, 2 and 12 are checked for a cleared argument; for 1 and 3 the test makes
        // no claim.
        if (c.state == 2 || c.state == 12 || c.state == 0) {
            EXPECT_EQ(human->continue_argument, 0) << c.name;
        }
        // Showing the news state uses up the pending flag: the fifth row starts with it at 1 and
        // must end at 0.
        if (c.state == 2) {
            EXPECT_EQ(human->news_pending, 0) << c.name;
        }
    }

    // A state already set is left for his window to see.
    human->continue_state = 9;
    // Pending news alone would give state 2, as in the table, so a 9 that stays shows that the
    // update stepped aside.
    human->news_pending = 1;
    game.update_continue_state(human, false);
    EXPECT_EQ(human->continue_state, 9);

    // With nothing holding him he can be made ready.
    human->away = 0;
    human->news_pending = 0;
    human->continue_state = 0;
    game.run_to_date(nullptr);
    local_window({human});
    // He is the only human, so his being ready is enough to set the game running.
    game.set_manager_ready(window_key(-1, 1), 1, nullptr, 0, 0, 0, nullptr);
    EXPECT_TRUE(human->continue_ready);
    EXPECT_TRUE(game.is_running());
}

TEST_F(HumanManagers, AHumanWithHisResumeByteIsMadeReadyWhenHisWindowChooses)
{
    start();
    HUMAN_NON_PLAYER *waiting = add_human(-1);
    HUMAN_NON_PLAYER *resuming = add_human(-1);
    CLIENT_WINDOW *window = local_window({waiting, resuming});
    // One human is ready already and the other has only his resume byte. Choosing turns that byte
    // into readiness, which makes the whole window ready, and with no other window to wait for the
    // game runs.
    waiting->continue_ready = 1;
    resuming->resume = 1;
    game.choose_current_human(window);
    EXPECT_TRUE(resuming->continue_ready);
    EXPECT_EQ(window->ready, 1);
    EXPECT_TRUE(game.is_running());
}

TEST_F(HumanManagers, AttachingAsksThePasswordOfAHumanWhoHasOne)
{
    start();
    // The known byte and the given password are separate. For a human without a password, known
    // picks argument 3 or 2 of state 8. With a password, giving none is refused with code 9 even
    // when known is 1, and a wrong one with code 10. "PW" against "pw" fails, so case counts; an
    // empty password that was given is a wrong one, code 10 and not 9.
    const struct
    {
        const char *stored;
        const char *given;
        uint8_t known;
        bool attached;
        int32_t code;
        uint8_t state;
        int32_t argument;
    } cases[] = {
        {"pw", "pw", 0, true, 0, 0, 0},      {"", nullptr, 0, true, 0, 8, 3},
        {"", nullptr, 1, true, 0, 8, 2},     {"pw", nullptr, 1, false, 9, 0, 0},
        {"pw", "wrong", 1, false, 10, 0, 0}, {"pw", "PW", 0, false, 10, 0, 0},
        {"pw", "", 0, false, 10, 0, 0},
    };
    add_window(-1, 1);
    set_client_tracking(true);
    for (const auto &c : cases) {
        const std::string name = std::string(c.stored) + "/" + (c.given ? c.given : "none");
        // Each row gets a new absent human, so a refused one from an earlier row has no part in
        // the next.
        HUMAN_NON_PLAYER *human = add_human(HUMAN_NON_PLAYER::absent_client, c.stored);
        const int16_t active = game.get_active_humans();
        matchday.told.clear();
        take_replies();
        // The body is the person, the known byte, a byte telling whether a password was given,
        // then the text. That third part is what keeps an empty password apart from none.
        request(-1, 1, game_request_codes::attach_human,
                person_bytes(human) + BYTES{c.known, uint8_t(c.given ? 1 : 0)} +
                    text_bytes(c.given ? c.given : ""));
        const std::vector<REPLY> sent = take_replies();
        CLIENT_WINDOW *window = game.find_window(window_key(-1, 1));
        if (!c.attached) {
            EXPECT_EQ(human->client_id, HUMAN_NON_PLAYER::absent_client) << name;
            EXPECT_FALSE(window->has_human(human)) << name;
            EXPECT_EQ(game.get_active_humans(), active) << name;
            // A refusal is one reply holding nothing but the code as a long: code 9 is the bytes
            // 09 00 00 00. The human, the window, the active count and the match day stay as they
            // were.
            ASSERT_EQ(sent.size(), 1u) << name;
            EXPECT_EQ(sent[0].code, game_server_codes::continue_state) << name;
            EXPECT_EQ(sent[0].body, long_bytes(c.code)) << name;
            EXPECT_TRUE(matchday.told.empty()) << name;
            continue;
        }
        EXPECT_EQ(human->client_id, -1) << name;
        EXPECT_EQ(window->current_human, human) << name;
        // Counted against the number taken just before the request, as the absent human was
        // enrolled without being active.
        EXPECT_EQ(game.get_active_humans(), active + 1) << name;
        const REPLY *state = find_reply(sent, game_server_codes::client_state);
        ASSERT_NE(state, nullptr) << name;
        EXPECT_EQ(shown_state(*state).state, c.state) << name;
        EXPECT_EQ(shown_state(*state).argument, c.argument) << name;
        EXPECT_NE(find_reply(sent, game_server_codes::refresh), nullptr) << name;
        EXPECT_NE(find_reply(sent, game_server_codes::game_state), nullptr) << name;
        ASSERT_EQ(matchday.told.size(), 1u) << name;
        EXPECT_EQ(matchday.told[0], std::make_pair('b', human)) << name;
        // Out of the window again for the next case.
        request(-1, 1, game_request_codes::detach_human, {0});
    }
}

TEST_F(HumanManagers, AHumanOfAnotherClientIsNeitherAttachedNorShownNorBroughtBack)
{
    start();
    HUMAN_NON_PLAYER *own = add_human(-1);
    HUMAN_NON_PLAYER *theirs = add_human(3);
    CLIENT_WINDOW *window = local_window({own});
    // The local window made every other client's human absent.
    theirs->client_id = 3;
    // He is put on holiday so that the back_from_holiday request has something to undo; otherwise
    // its being ignored would not show.
    theirs->away = 1;
    CLIENT_WINDOW *other = add_window(3, 1);
    other->add_human(theirs);
    other->current_human = theirs;
    set_client_tracking(true);
    take_replies();
    // Three ways of reaching a human by index, all from the local window. Each must stop at his
    // client id 3, with no reply and no word to the match day.
    request(-1, 1, game_request_codes::attach_human, person_bytes(theirs) + BYTES{1, 0} + text_bytes(""));
    request(-1, 1, game_request_codes::select_human, person_bytes(theirs));
    request(-1, 1, game_request_codes::back_from_holiday, person_bytes(theirs) + BYTES{0} + text_bytes(""));
    EXPECT_TRUE(take_replies().empty());
    EXPECT_EQ(theirs->client_id, 3);
    EXPECT_TRUE(theirs->away);
    EXPECT_EQ(window->current_human, own);
    EXPECT_FALSE(window->has_human(theirs));
    EXPECT_TRUE(matchday.told.empty());
}

TEST_F(HumanManagers, RequestsOfUnknownWindowsOrNamingNoHumanCallNothing)
{
    start();
    HUMAN_NON_PLAYER *absent = add_human(HUMAN_NON_PLAYER::absent_client);
    // A person in the table who is not a human manager: his index is found, but the record is of
    // the wrong kind. The other two bad references fail earlier, 5000 by lying beyond the table
    // and -1 by naming nobody.
    ACTUAL_NON_PLAYER *official = new ACTUAL_NON_PLAYER;
    ASSERT_TRUE(database.add_person(official));
    add_window(-1, 1);
    take_replies();
    const BYTES tail = BYTES{0, 0} + text_bytes("");
    // Without tracking a window the game never saw is not registered by its request.
    request(-1, 9, game_request_codes::attach_human, person_bytes(absent) + tail);
    request(-1, 9, game_request_codes::add_manager);
    // From here on the requests come from window 1, which the game knows, so what stops them is
    // the person they name.
    set_client_tracking(true);
    request(-1, 1, game_request_codes::attach_human, person_bytes(official) + tail);
    request(-1, 1, game_request_codes::attach_human, long_bytes(5000) + BYTES{0} + tail);
    request(-1, 1, game_request_codes::attach_human, person_bytes(nullptr) + tail);
    EXPECT_TRUE(take_replies().empty());
    EXPECT_EQ(absent->client_id, HUMAN_NON_PLAYER::absent_client);
    // The one enrolled human is the absent one; the official went into the database without
    // passing through the registry.
    EXPECT_EQ(registry.get_count(), 1);
}

TEST_F(HumanManagers, EachRequestReadsItsWholeBodyAndACutOneCallsNothing)
{
    start();
    HUMAN_NON_PLAYER *human = add_human(-1);
    HUMAN_NON_PLAYER *absent = add_human(HUMAN_NON_PLAYER::absent_client);
    TEAM_BASE *team = new TEAM_BASE(0, nullptr, 0);
    team->set_unique_id(70);
    database.get_table(table_ids::teams)->set_record(team, 0, true);
    local_window({human});
    set_client_tracking(true);
    QV_SHORT_DATE back;
    back.set_date(20, 6, 2003, 0);
    // A date travels as two shorts, the day of the year and then the year, and not as the packed
    // value the game stores.
    const BYTES date_bytes = short_bytes(back.get_day_of_year()) + short_bytes(int16_t(back.get_year()));
    // The fixture is named by eight bytes: the current date value with its low byte cleared, then
    // a zero long.
    const BYTES today = long_bytes(int32_t(now().get_value() & ~0xFFu)) + long_bytes(0);

    // The rows build on each other and must keep their order. Coming back needs the holiday of the
    // row before, or its check would hold from the start; detaching removes the human whom the
    // attach row has just made current.
    const struct
    {
        int32_t code;
        BYTES body;
        std::function<bool(const std::vector<REPLY> &)> done;
    } cases[] = {
        {game_request_codes::follow_fixture, today,
         [&](const std::vector<REPLY> &) {
             return human->get_followed_count() == 1 && matchday.told.size() == 1 &&
                    matchday.told[0].first == 'f';
         }},
        {game_request_codes::select_human, person_bytes(human),
         [&](const std::vector<REPLY> &sent) {
             return find_reply(sent, game_server_codes::client_state) != nullptr;
         }},
        {game_request_codes::go_on_holiday, short_bytes(3) + date_bytes,
         [&](const std::vector<REPLY> &) {
             return human->away == 1 && human->away_options == 3 &&
                    human->away_until.get_value() == back.get_value();
         }},
        {game_request_codes::back_from_holiday, person_bytes(human) + BYTES{0} + text_bytes(""),
         [&](const std::vector<REPLY> &) { return human->away == 0; }},
        {game_request_codes::attach_human, person_bytes(absent) + BYTES{1, 0} + text_bytes("x"),
         [&](const std::vector<REPLY> &) { return absent->client_id == -1; }},
        {game_request_codes::detach_human,
         {1},
         [&](const std::vector<REPLY> &) {
             return absent->client_id == HUMAN_NON_PLAYER::absent_client && absent->away;
         }},
    };
    for (const auto &c : cases) {
        take_replies();
        matchday.told.clear();
        // One byte short is enough for the whole request to be dropped. For detach_human, whose
        // body is a single byte, the cut leaves no body at all. The check must fail after the cut
        // and pass after the full body, so it cannot be true beforehand.
        request(-1, 1, c.code, BYTES(c.body.begin(), c.body.end() - 1));
        const std::vector<REPLY> after_cut = take_replies();
        EXPECT_TRUE(after_cut.empty()) << c.code;
        EXPECT_FALSE(c.done(after_cut)) << c.code;
        request(-1, 1, c.code, c.body);
        EXPECT_TRUE(c.done(take_replies())) << c.code;
    }
}

TEST_F(HumanManagers, GoingOnHolidayKeepsHisOptionsAndTellsTheMatchDayOnce)
{
    start();
    HUMAN_NON_PLAYER *human = add_human(-1);
    local_window({human});
    set_client_tracking(true);
    const int16_t active = game.get_active_humans();
    QV_SHORT_DATE back;
    back.set_date(1, 8, 2003, 0);
    // Options first, then the return date as day and year, six bytes in all.
    const BYTES body = short_bytes(HUMAN_NON_PLAYER::keep_selection_option) +
                       short_bytes(back.get_day_of_year()) + short_bytes(int16_t(back.get_year()));
    take_replies();
    request(-1, 1, game_request_codes::go_on_holiday, body);
    EXPECT_TRUE(human->away);
    // A manager on holiday counts as ready, so he does not hold up the clock, and he also leaves
    // the count of active humans.
    EXPECT_TRUE(human->continue_ready);
    EXPECT_EQ(human->away_options, HUMAN_NON_PLAYER::keep_selection_option);
    EXPECT_EQ(human->away_until.get_value(), back.get_value());
    EXPECT_EQ(game.get_active_humans(), active - 1);
    ASSERT_EQ(matchday.told.size(), 1u);
    EXPECT_EQ(matchday.told[0], std::make_pair('a', human));
    std::vector<REPLY> sent = take_replies();
    const REPLY *state = find_reply(sent, game_server_codes::client_state);
    ASSERT_NE(state, nullptr);
    // The new game state closes the batch of replies, after the client state.
    EXPECT_EQ(sent.back().code, game_server_codes::game_state);

    // Already on holiday, and no password: nothing at all.
    request(-1, 1, game_request_codes::go_on_holiday, short_bytes(0) + short_bytes(0) + short_bytes(2004));
    // This second request carries options 0 and another date, so the unchanged options show that
    // it was dropped as a whole and did not overwrite the first. The match day is not told twice
    // either.
    EXPECT_TRUE(take_replies().empty());
    EXPECT_EQ(matchday.told.size(), 1u);
    EXPECT_EQ(human->away_options, HUMAN_NON_PLAYER::keep_selection_option);
    EXPECT_EQ(game.get_active_humans(), active - 1);

    // A negative option leaves what he kept.
    human->away = 0;
    // The -1 covers the date as well: day 0 of 2004 is sent, yet 1 August 2003 stays stored.
    request(-1, 1, game_request_codes::go_on_holiday, short_bytes(-1) + short_bytes(0) + short_bytes(2004));
    EXPECT_TRUE(human->away);
    EXPECT_EQ(human->away_options, HUMAN_NON_PLAYER::keep_selection_option);
    EXPECT_EQ(human->away_until.get_value(), back.get_value());
}

TEST_F(HumanManagers, ComingBackFromHolidayStopsTheRunningClockOneSlotLater)
{
    start(date_at(1, 6, 2003, 1));
    GAME_TEST_ACCESS::set_in_progress(game);
    HUMAN_NON_PLAYER *playing = add_human(-1);
    HUMAN_NON_PLAYER *away = add_human(-1);
    away->away = 1;
    // On holiday he is ready already, so the readiness of the one who plays is enough to start the
    // clock.
    away->continue_ready = 1;
    local_window({playing, away});
    game.set_manager_ready(window_key(-1, 1), 1, playing, 0, 0, 0, nullptr);
    ASSERT_TRUE(game.is_running());
    // A run to a date, which a stop does not end, with matches waiting for the humans.
    const QV_DATE far = date_at(20, 6, 2003, 0);
    // The order matters: the clock must already run to a later date, with a batch of matches open,
    // when the human comes back. This is the case where a plain stop would not be enough.
    game.run_to_date(&far);
    matchday.batch_open = true;
    const int16_t active = game.get_active_humans();

    game.set_manager_holiday(window_key(-1, 1), 0, away, 0, nullptr, 1, nullptr);
    EXPECT_FALSE(away->away);
    EXPECT_EQ(game.get_active_humans(), active + 1);
    ASSERT_EQ(matchday.told.size(), 1u);
    EXPECT_EQ(matchday.told[0], std::make_pair('b', away));
    // The return itself does not stop the clock. It is still running here and goes on for one more
    // slot.
    ASSERT_TRUE(game.is_running());

    acknowledge_all();
    // Waits for the clock to move once: it goes from slot 1 to slot 2 of 1 June and then stands.
    // The run to 20 June is dropped as well, so the game does not take it up again.
    ASSERT_NE(ticks_until_clock_moves(), 0);
    EXPECT_EQ(now().get_value(), date_at(1, 6, 2003, 2).get_value());
    EXPECT_FALSE(game.is_running());
    EXPECT_FALSE(game.is_running_to_date());
}

TEST_F(HumanManagers, DetachingToHolidayLeavesHimAbsentAndChoosesAnother)
{
    start();
    HUMAN_NON_PLAYER *leaving = add_human(-1);
    HUMAN_NON_PLAYER *staying = add_human(-1);
    CLIENT_WINDOW *window = local_window({leaving, staying});
    set_client_tracking(true);
    take_replies();
    // The single byte chooses how he leaves: 1 sends him on holiday as he goes, while 0, used in
    // the password test, only takes him out of the window.
    request(-1, 1, game_request_codes::detach_human, {1});
    EXPECT_TRUE(leaving->away);
    EXPECT_EQ(leaving->client_id, HUMAN_NON_PLAYER::absent_client);
    EXPECT_FALSE(window->has_human(leaving));
    EXPECT_EQ(window->current_human, staying);
    // One client state is sent for the whole change, although a human left and another was chosen.
    EXPECT_EQ(count_code(take_replies(), game_server_codes::client_state), 1);

    // An absent human comes back only by attaching.
    request(-1, 1, game_request_codes::back_from_holiday, person_bytes(leaving) + BYTES{0} + text_bytes(""));
    // The request is ignored because his client is absent_client, so no window owns him. Attaching
    // gives him a client again and ends the holiday in the same step.
    EXPECT_TRUE(leaving->away);
    request(-1, 1, game_request_codes::attach_human, person_bytes(leaving) + BYTES{1, 0} + text_bytes(""));
    EXPECT_FALSE(leaving->away);
    EXPECT_EQ(leaving->client_id, -1);
    EXPECT_EQ(window->current_human, leaving);
}

TEST_F(HumanManagers, ResigningTakesTheHumanOutOfTheGame)
{
    start();
    HUMAN_NON_PLAYER *resigning = add_human(-1);
    HUMAN_NON_PLAYER *staying = add_human(-1);
    CLIENT_WINDOW *window = local_window({resigning, staying});
    set_client_tracking(true);
    take_replies();
    // The request has no body, so it is the window's current human who resigns.
    request(-1, 1, game_request_codes::retire);
    ASSERT_EQ(registry.get_count(), 1);
    EXPECT_EQ(registry.get_human(0), staying);
    EXPECT_FALSE(window->has_human(resigning));
    EXPECT_EQ(window->current_human, staying);
    EXPECT_EQ(game.get_active_humans(), 1);
    const std::vector<REPLY> sent = take_replies();
    // More than one client state may be sent while he is taken out; the last is what the window is
    // left showing, so that one is examined.
    const REPLY *last_state = nullptr;
    for (const REPLY &reply : sent)
        if (reply.code == game_server_codes::client_state)
            last_state = &reply;
    ASSERT_NE(last_state, nullptr);
    // The one human left, shown.
    const SHOWN_STATE shown = shown_state(*last_state);
    EXPECT_TRUE(shown.read);
    EXPECT_EQ(shown.own, staying);
    EXPECT_EQ(shown.managers, 1);
    EXPECT_EQ(sent.back().code, game_server_codes::game_state);
}

// Those who stay hear that he left; he is not told of his own going.
TEST_F(HumanManagers, ALeavingManagerIsAnnouncedToThoseWhoStay)
{
    NEWS news;
    start();
    HUMAN_NON_PLAYER *resigning = add_human(-1);
    HUMAN_NON_PLAYER *staying = add_human(-1);
    local_window({resigning, staying});
    request(-1, 1, game_request_codes::retire);
    ASSERT_EQ(staying->get_news_count(), 1);
    // The cast checks the kind of the news item, and gives null for any other kind.
    const auto *farewell = dynamic_cast<const REGENERATION_RETIRED_NEWS *>(staying->get_news_item(0));
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->person, resigning);
    // He never had a team, so the news names none and counts no days of service.
    EXPECT_EQ(farewell->team, nullptr);
    EXPECT_EQ(farewell->management, 1);
    EXPECT_EQ(farewell->service_days, 0);
    EXPECT_EQ(resigning->get_news_count(), 0);
}

// His recently viewed people and teams go with him; those of the one who stays remain.
TEST_F(HumanManagers, ALeavingManagerTakesHisRecentItemsWithHim)
{
    RECENT_ITEMS_MANAGER recent;
    start();
    HUMAN_NON_PLAYER *resigning = add_human(-1);
    HUMAN_NON_PLAYER *staying = add_human(-1);
    local_window({resigning, staying});
    // Each human has viewed the other. What survives is the entry owned by the one who stays,
    // although it shows the one who left: entries go by owner, not by the person in them.
    recent.add_item(resigning, staying, nullptr);
    recent.add_item(staying, resigning, nullptr);
    ASSERT_EQ(recent.get_count(), 2);
    request(-1, 1, game_request_codes::retire);
    ASSERT_EQ(recent.get_count(), 1);
    EXPECT_EQ(recent.find_or_add(staying)->items[recent_item_types::person].get_count(), 1);
}

// His scouts' assignments and reports go with him; those of the one who stays remain.
TEST_F(HumanManagers, ALeavingManagerTakesHisScoutingWithHim)
{
    SCOUT_MANAGER scouting;
    start();
    HUMAN_NON_PLAYER *resigning = add_human(-1);
    HUMAN_NON_PLAYER *staying = add_human(-1);
    local_window({resigning, staying});
    // Both humans get the same two things, kept in different places: the search belongs to the
    // human, while the report lies in the manager's common list and is tied to him only by its
    // owner. Leaving has to deal with both.
    for (HUMAN_NON_PLAYER *human : {resigning, staying}) {
        auto *search = new PERSON_SEARCH(PERSON_SEARCH::scout_search, human);
        search->search_id = PERSON_SEARCH::scout_search;
        human->scout_searches.add(search);
        auto *report = new SCOUTED_PERSON_TAG;
        report->owner = human;
        scouting.player_reports.add(report);
    }
    request(-1, 1, game_request_codes::retire);
    EXPECT_EQ(resigning->scout_searches.get_count(), 0);
    EXPECT_EQ(staying->scout_searches.get_count(), 1);
    ASSERT_EQ(scouting.player_reports.get_count(), 1);
    EXPECT_EQ(scouting.player_reports.get(0)->owner, staying);
}

TEST_F(HumanManagers, ANewManagerReusesAnAbsentRecordNoLongerInPlayFirst)
{
    start();
    HUMAN_NON_PLAYER *playing = add_human(HUMAN_NON_PLAYER::absent_client);
    HUMAN_NON_PLAYER *gone = add_human(HUMAN_NON_PLAYER::absent_client);
    // Both humans are absent, but only this one is out of play, which is what makes his record
    // free for a new manager.
    gone->in_game = 0;
    // He never confirmed his details: leaving frees his record.
    gone->registered = 0;
    // Leftovers put there on purpose, so the checks below can tell a cleared record from one
    // merely handed on.
    gone->scout_searches.add(new PERSON_SEARCH(PERSON_SEARCH::shortlist, gone));
    gone->scouting_set_up = 1;
    registry.remove_human(gone);
    CLIENT_WINDOW *window = add_window(-1, 1);
    set_client_tracking(true);
    const int32_t persons = database.get_table(table_ids::persons)->get_count();
    take_replies();
    request(-1, 1, game_request_codes::add_manager);
    // The same number of persons means that no new record was made; the checks that follow show
    // which one was taken.
    EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), persons);
    EXPECT_EQ(gone->client_id, -1);
    EXPECT_EQ(window->current_human, gone);
    // Nothing of the last manager's shortlist comes with the record.
    EXPECT_EQ(gone->scout_searches.get_count(), 0);
    EXPECT_EQ(gone->scouting_set_up, 0);
    EXPECT_EQ(playing->client_id, HUMAN_NON_PLAYER::absent_client);
    // Not yet in play: his window is told so.
    int out_of_game = 0;
    // State 3 is the one given to a human out of the game. It is counted, not just looked for, as
    // it must be sent once.
    for (const REPLY &reply : take_replies())
        if (reply.code == game_server_codes::client_state && shown_state(reply).state == 3)
            ++out_of_game;
    EXPECT_EQ(out_of_game, 1);

    request(-1, 1, game_request_codes::add_manager);
    // The one absent record left is still in play and must not be taken, so this time the table
    // grows by one.
    EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), persons + 1);
    EXPECT_EQ(window->get_human_count(), 2);
    // Neither is enrolled before he takes a job.
    EXPECT_EQ(registry.get_count(), 1);
}

TEST_F(HumanManagers, TakingAJobTellsEachOfHisWindowsAndTheRequestersScreen)
{
    start();
    HUMAN_NON_PLAYER *human = add_human(-1);
    TEAM_BASE *team = new TEAM_BASE(0, nullptr, 0);
    team->set_unique_id(70);
    database.get_table(table_ids::teams)->set_record(team, 0, true);
    local_window({human});
    // Window 2 shows the same human on screen 14, and window 3 is at the game status screen with
    // no human. The three differ so that the two lists below can come out differently.
    CLIENT_WINDOW *second = add_window(-1, 2, 14);
    second->add_human(human);
    second->current_human = human;
    add_window(-1, 3, game_status_screen_id);
    set_client_tracking(true);
    take_replies();
    // Called on the game itself, with the key of window 1 as the one who asks.
    game.take_job(window_key(-1, 1), team);
    const std::vector<REPLY> sent = take_replies();
    std::vector<std::pair<int16_t, uint32_t>> states;
    std::vector<std::pair<int16_t, uint32_t>> refreshed;
    for (const REPLY &reply : sent) {
        if (reply.code == game_server_codes::client_state) {
            EXPECT_EQ(reply.body[0], 1);
            states.push_back({reply.connection, reply.window});
        }
        if (reply.code == game_server_codes::refresh)
            refreshed.push_back({reply.connection, reply.window});
    }
    // The order counts too. All three windows get a client state, but window 2, on another screen,
    // gets no refresh.
    EXPECT_EQ(states, (std::vector<std::pair<int16_t, uint32_t>>{{-1, 1}, {-1, 2}, {-1, 3}}));
    EXPECT_EQ(refreshed, (std::vector<std::pair<int16_t, uint32_t>>{{-1, 1}, {-1, 3}}));
    // The first of his windows was shown the news state.
    const REPLY *first = find_reply(sent, game_server_codes::client_state, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shown_state(*first).state, 2);

    // No request takes a job: a team named by a window is only ever one to resign from.
    request(-1, 1, game_request_codes::resign_from_team, long_bytes(0) + long_bytes(70) + BYTES{0, 0xFF, 0});
    EXPECT_TRUE(take_replies().empty());
}

TEST_F(HumanManagers, AHolidayEndsOnlyAtTheFirstTickOfItsEndDateWhenSetToEnd)
{
    start(date_at(1, 6, 2003, 0));
    GAME_TEST_ACCESS::set_in_progress(game);
    HUMAN_NON_PLAYER *dated = add_human(-1);
    HUMAN_NON_PLAYER *open_ended = add_human(-1);
    local_window({dated, open_ended});
    // Both have the same end date, so only the option bit set on the first can explain why he
    // alone comes back.
    for (HUMAN_NON_PLAYER *human : {dated, open_ended}) {
        human->away = 1;
        human->away_until = date_at(3, 6, 2003, 0);
    }
    dated->away_options = 0x200;
    // Each failing row misses one condition: the date is a day early or a day late, the time code
    // is 300 and not 0, or the event is not a clock tick. The day after stands before the row that
    // succeeds, so an end date already passed is shown not to count. The success must be last,
    // since nothing sends him away again.
    const struct
    {
        const char *when;
        QV_DATE date;
        int32_t kind;
        int16_t time_code;
        bool back;
    } cases[] = {
        {"the day before", date_at(2, 6, 2003, 0), process_events::clock_tick, 0, false},
        {"a later tick of the day", date_at(3, 6, 2003, 12), process_events::clock_tick, 300, false},
        {"another event", date_at(3, 6, 2003, 0), process_events::game_time_started, 0, false},
        {"the day after", date_at(4, 6, 2003, 0), process_events::clock_tick, 0, false},
        {"the day's first tick", date_at(3, 6, 2003, 0), process_events::clock_tick, 0, true},
    };
    for (const auto &c : cases) {
        database.set_current_date(c.date);
        QVOS_MSG message;
        message.write_short(c.time_code);
        // As the kernel hands it to each process.
        message.seek(0);
        // The registry gets the event directly, without a running clock. The date comes from the
        // database, and the message holds just the time code.
        registry.receive_process_event(c.kind, &message);
        EXPECT_EQ(dated->is_away(), !c.back) << c.when;
        EXPECT_TRUE(open_ended->is_away()) << c.when;
    }
}

// The tactics manager hears of him: going away keeping his selection stores his club
// team's current set as his line-up, a new job empties his sets, and leaving the game
// takes his record away.
TEST_F(HumanManagers, TheTacticsManagerFollowsHolidaysJobsAndLeaving)
{
    start();
    TACTICS_MANAGER tactics;
    HUMAN_NON_PLAYER *human = add_human(-1);
    auto *club = new CLUB;
    database.get_table(table_ids::clubs)->add_record(club);
    auto *team = new TEAM(TEAM_BASE::first_team, club, 0);
    team->set_unique_id(70);
    club->get_teams().add(team);
    database.get_table(table_ids::teams)->add_record(team);
    // Team and human are linked from both sides: the team knows its manager and the human his club
    // team. Both are set by hand because no job was taken through the game.
    team->set_manager(human);
    human->set_club_team(team);
    auto *player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->add_record(player);
    tactics.add_human(human);
    TACTICS_INFO *set = tactics.get_tactics_info(team, -1);
    ASSERT_NE(set, nullptr);
    // One player in slot 0 is enough to follow the set: he should turn up in the kept selection,
    // and later be gone.
    set->set_selected_player(0, player->get_index());
    local_window({human});

    request(-1, 1, game_request_codes::go_on_holiday,
            short_bytes(HUMAN_NON_PLAYER::keep_selection_option) + short_bytes(0) + short_bytes(2004));
    ASSERT_TRUE(human->away);
    // The kept line-up has the player's index together with the position flags of that slot in the
    // tactic, so both halves are compared with the set they came from.
    EXPECT_EQ(human->kept_selection[0].person, player->get_index());
    EXPECT_EQ(human->kept_selection[0].value, int16_t(set->tactic.get_position_flags(0)));

    human->away = 0;
    game.take_job(window_key(-1, 1), team);
    // An empty slot reads -1. The set is the one fetched before the holiday, so it was emptied in
    // place.
    EXPECT_EQ(set->get_selected_player(0), -1);

    // Makes sure his tactics record is still there after the new job, so that the null below comes
    // from his leaving.
    ASSERT_NE(tactics.find_human_tactics_data(human), nullptr);
    request(-1, 1, game_request_codes::retire);
    EXPECT_EQ(tactics.find_human_tactics_data(human), nullptr);
}
