// The screens of a manager's news: their game-side requests as a peer's window sends them,
// and the replies their windows read. The first byte's top two bits pick the reader:
//   00 the inbox's requests: the rest is a run of requests, each a selector byte (bits 0-2
//      the request code, bit 4 a window the game never saw), a length byte and that many
//      bytes of body (fewer at the input's end);
//   01 an inbox reply: the first byte's bit 0 picks the filter reply over the news reply,
//      the rest is the reply's body;
//   10 the answer screens' requests: a run as for the inbox, the selector's bits 0-1 the
//      screen (0 and 3 the media response screen, 1 the talks, 2 the player conflict
//      screen), bit 2 the confirmation (code 3) over the state request (code 1), bit 4 a
//      window the game never saw;
//   11 an answer screen's reply: bits 0-1 the screen as above, bit 2 the screen made
//      again from the rest as its history record instead.
// Every request run starts from the same small game: the local window with its human and
// another human, each with three items of the test kind in his inbox; the window's human
// runs a club's first team and has a leave request about no player besides. Persons go by
// 32-bit index and kind byte: 0 the window's human, 1 the other; teams by mode byte and
// 32-bit index: 0 the window's human's.
//
// Beyond not crashing: the other human's inbox and filters never change, a window the game
// never saw changes nobody's, and a reply leaves the client's list in ascending news id
// and a displayed count no greater than a reply may carry. An answer screen's request
// gives the other human no session and answers no story; no reply confirms an answer, and
// a screen made again waits for its data.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"
#include "news_file_world.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/global_screen.h"
#include "game_screens/hold_talks_screen.h"
#include "game_screens/media_response_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/player_conflict_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "news/kinds/media_news.h"
#include "news/news_item.h"
#include "tests/managers/enrolled_human.h"

#include <string>

namespace {

constexpr int32_t most_requests = 32;

// The inbox as serial id, flags and status of each item, then the filters in force.
std::string inbox_of(const HUMAN_NON_PLAYER &human)
{
    std::string all;
    for (int32_t i = 0; i < human.get_news_count(); ++i) {
        const NEWS_ITEM *item = human.get_news_item(i);
        all += std::to_string(item->get_serial_id()) + "/" + std::to_string(item->get_flags()) + "/" +
               std::to_string(item->status()) + ";";
    }
    return all + "|" + std::to_string(human.news_filters.get_count()) + "@" +
           std::to_string(human.news_filter_in_force) + "#" + std::to_string(human.unread_count);
}

void fill_inbox(HUMAN_NON_PLAYER &human)
{
    for (int32_t i = 0; i < 3; ++i) {
        auto *item = new fuzz::NEWS_FILE_KIND;
        item->set_serial_id(10 + i);
        item->set_status(i == 2 ? NEWS_ITEM::needs_response : NEWS_ITEM::no_response);
        human.add_news_item(item, true);
    }
}

void run_requests(const uint8_t *data, size_t size)
{
    HUMAN_NON_PLAYERS registry;
    GAME game;
    HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, NEWS_SCREEN::screen_id);
    HUMAN_NON_PLAYER *other = enrol_new_human(registry);
    fill_inbox(*human);
    fill_inbox(*other);
    const std::string others = inbox_of(*other);
    fuzz::REQUEST_READER requests(data, size, most_requests);
    for (fuzz::REQUEST next; requests.next(next);) {
        QVOS_MSG message;
        next.append_to(message);
        SELECT_SCREEN_INFO request;
        request.connection = -1;
        request.client_key = (next.selector & 0x10) ? 9 : 1;
        request.screen_serial = 1;
        request.screen_id = NEWS_SCREEN::screen_id;
        request.request_code = next.selector & 0x07;
        const std::string own_before = inbox_of(*human);
        create_screen(request.screen_id, 1, &message, &request);
        fuzz::check(inbox_of(*other) == others, "another manager's news never changes");
        if (next.selector & 0x10)
            fuzz::check(inbox_of(*human) == own_before, "an unknown window changes nothing");
    }
}

void read_reply(uint8_t selector, QVOS_MSG &body)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    CLIENT_HUMAN *kept = state.own_human;
    {
        CLIENT_HUMAN own;
        for (int32_t i = 0; i < 3; ++i) {
            auto *item = new fuzz::NEWS_FILE_KIND;
            item->set_serial_id(10 + 5 * i);
            own.add_news(item);
        }
        state.own_human = &own;
        NEWS_SCREEN screen;
        screen.read_data((selector & 1) ? NEWS_SCREEN::filters_reply : NEWS_SCREEN::news_reply, body);
        for (int32_t i = 0; i < own.get_news_count(); ++i)
            fuzz::check(i == 0 || own.get_news(i - 1)->get_serial_id() < own.get_news(i)->get_serial_id(),
                        "the list stays in ascending news id");
        fuzz::check(screen.get_displayed_count() <= NEWS_SCREEN::max_reply_entries, "a reply lists at most 50");
        fuzz::check(screen.get_filter_count() <= NEWS_SCREEN::max_filters, "the filters are bounded");
        state.own_human = nullptr;
    }
    state.own_human = kept;
}

constexpr uint32_t answer_screens[4] = {MEDIA_RESPONSE_SCREEN::screen_id, HOLD_TALKS_SCREEN::screen_id,
                                        PLAYER_CONFLICT_SCREEN::screen_id, MEDIA_RESPONSE_SCREEN::screen_id};

void run_answer_requests(DATABASE &database, const uint8_t *data, size_t size)
{
    auto *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    auto *own = new TEAM(TEAM_BASE::first_team, club, 1);
    own->set_unique_id(100);
    database.get_table(table_ids::teams)->add_record(own);
    club->get_teams().add(own);
    HUMAN_NON_PLAYERS registry;
    EDIT_SESSION_MANAGER sessions;
    GAME game;
    HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, MEDIA_RESPONSE_SCREEN::screen_id);
    HUMAN_NON_PLAYER *other = enrol_new_human(registry);
    human->set_club_team(own);
    fill_inbox(*human);
    fill_inbox(*other);
    auto *leave = new MEDIA_PLAYER_REQUESTS_LEAVE_NEWS;
    leave->setup(club, human, nullptr, 110, 0x3E, true);
    leave->set_serial_id(13);
    human->add_news_item(leave, true);
    const std::string others = inbox_of(*other);
    fuzz::REQUEST_READER requests(data, size, most_requests);
    for (fuzz::REQUEST next; requests.next(next);) {
        QVOS_MSG message;
        next.append_to(message);
        SELECT_SCREEN_INFO request;
        request.connection = -1;
        request.client_key = (next.selector & 0x10) ? 9 : 1;
        request.screen_serial = 1;
        request.screen_id = answer_screens[next.selector & 3];
        request.request_code = (next.selector & 4) ? 3 : 1;
        const std::string own_before = inbox_of(*human);
        const int32_t own_sessions = human->edit_sessions.get_count();
        create_screen(request.screen_id, 1, &message, &request);
        fuzz::check(inbox_of(*other) == others && other->edit_sessions.get_count() == 0,
                    "another manager's news and sessions never change");
        fuzz::check(inbox_of(*human) == own_before, "no story of the inbox is answerable here");
        if (next.selector & 0x10)
            fuzz::check(human->edit_sessions.get_count() == own_sessions, "an unknown window changes nothing");
    }
    human->set_club_team(nullptr);
}

void read_answer_reply(uint8_t selector, QVOS_MSG &body)
{
    const uint32_t screen = answer_screens[selector & 3];
    if (selector & 4) {
        bool waits = true;
        if (screen == MEDIA_RESPONSE_SCREEN::screen_id) {
            MEDIA_RESPONSE_SCREEN again(body);
            waits = !again.is_data_received() && !again.is_confirmed() && again.get_chosen_answer() == 0;
        } else if (screen == HOLD_TALKS_SCREEN::screen_id) {
            HOLD_TALKS_SCREEN again(body);
            waits = !again.is_data_received();
        } else {
            PLAYER_CONFLICT_SCREEN again(body);
            waits = !again.is_data_received();
        }
        fuzz::check(waits, "a screen made again waits for its data");
        return;
    }
    if (screen == MEDIA_RESPONSE_SCREEN::screen_id) {
        MEDIA_RESPONSE_SCREEN shown(405, 13, nullptr, nullptr, 0x3E);
        shown.read_data(MEDIA_RESPONSE_SCREEN::held_reply, body);
        shown.build_contents();
        fuzz::check(!shown.is_confirmed(), "a reply confirms nothing");
    } else if (screen == HOLD_TALKS_SCREEN::screen_id) {
        HOLD_TALKS_SCREEN shown(nullptr, nullptr, 0, 0, 0);
        shown.read_data(HOLD_TALKS_SCREEN::state_reply, body);
        shown.build_contents();
        fuzz::check(shown.get_player() == nullptr, "a reply never changes whom the talks are with");
    } else {
        PLAYER_CONFLICT_SCREEN shown(nullptr, nullptr, 0, 0, 0, 1, 0);
        shown.read_data(PLAYER_CONFLICT_SCREEN::state_reply, body);
        shown.build_contents();
        fuzz::check(shown.get_player() == nullptr, "a reply never changes whom the answer is to");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    set_test_news_kind_maker(fuzz::NEWS_FILE_KIND::make);
    switch (data[0] >> 6) {
    case 0:
        run_requests(data + 1, size - 1);
        break;
    case 1: {
        QVOS_MSG body;
        body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        read_reply(data[0], body);
        break;
    }
    case 2:
        run_answer_requests(database, data + 1, size - 1);
        break;
    default: {
        QVOS_MSG body;
        body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        read_answer_reply(data[0], body);
        break;
    }
    }
    set_test_news_kind_maker(nullptr);
    database.clear_tables();
    return 0;
}
