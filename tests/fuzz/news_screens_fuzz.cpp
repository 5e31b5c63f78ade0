// The screens of a manager's news: their game-side requests as a peer's window sends them,
// and the replies their windows read. The first byte's top two bits pick the reader:
//   00 the inbox's requests: the rest is a run of requests, each a selector byte (bits 0-2
//      the request code, bit 4 a window the game never saw), a length byte and that many
//      bytes of body (fewer at the input's end);
//   01 an inbox reply: the first byte's bit 0 picks the filter reply over the news reply,
//      the rest is the reply's body;
//   10 and 11 are kept for the answer screens.
// Every request run starts from the same small game: the local window with its human and
// another human, each with three items of the test kind in his inbox. Persons go by
// 32-bit index and kind byte: 0 the window's human, 1 the other.
//
// Beyond not crashing: the other human's inbox and filters never change, a window the game
// never saw changes nobody's, and a reply leaves the client's list in ascending news id
// and a displayed count no greater than a reply may carry.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"
#include "news_file_world.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/global_screen.h"
#include "game_screens/news_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/human_non_players.h"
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
    default:
        break;
    }
    set_test_news_kind_maker(nullptr);
    database.clear_tables();
    return 0;
}
