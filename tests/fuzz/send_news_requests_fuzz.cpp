// The message screen's send request, as a peer's window sends it. The input is a run of
// requests, each a selector byte, a length byte and that many bytes of body (fewer at the
// input's end): the selector's bit 0 sends another code than the send one, bit 4 sends it
// from a window the game never saw; with bit 5 the body goes to the screen instead, as its
// history record. Every input starts from the same small game: the local window with one
// human, a second human to write to and a world of one person.
//
// Beyond not crashing: each request files at most one message, only for the send request
// of the known window, always from the window's own human and never with a subject or a
// body longer than the form takes; a screen rebuilt from its record holds no more either.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/send_news_screen.h"
#include "managers/human_non_players.h"
#include "news/kinds/friendly_news.h"
#include "news/news.h"
#include "tests/managers/enrolled_human.h"

#include <string>


namespace {

constexpr int32_t most_requests = 32;

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), size_t(text.get_length()));
}

void read_as_screen(QVOS_MSG &message)
{
    SEND_NEWS_SCREEN restored(static_cast<MESSAGE &>(message));
    fuzz::check(restored.get_subject().get_length() <= SEND_NEWS_SCREEN::max_subject_length &&
                    restored.get_body().get_length() <= SEND_NEWS_SCREEN::max_body_length,
                "a rebuilt form holds no more than its boxes take");
    QVOS_MSG written;
    restored.write_request(written);
    written.seek(0);
    SEND_NEWS_SCREEN again(static_cast<MESSAGE &>(written));
    fuzz::check(text_of(again.get_subject()) == text_of(restored.get_subject()) &&
                    text_of(again.get_body()) == text_of(restored.get_body()) &&
                    again.get_recipient() == restored.get_recipient(),
                "a rebuilt form's record reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    database.get_table(table_ids::persons)->add_record(create_person(person_kinds::actual_player));
    {
        HUMAN_NON_PLAYERS registry;
        NEWS news;
        GAME game;
        HUMAN_NON_PLAYER *writer = fuzz::attach_local_human(game, registry, SEND_NEWS_SCREEN::screen_id);
        HUMAN_NON_PLAYER *reader = enrol_new_human(registry);
        reader->in_game = 1;

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            QVOS_MSG message;
            next.append_to(message);
            if (selector & 0x20) {
                read_as_screen(message);
                continue;
            }
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = (selector & 0x10) ? 9 : 1;
            request.screen_serial = 1;
            request.screen_id = SEND_NEWS_SCREEN::screen_id;
            request.request_code = (selector & 0x01) ? 2 : SEND_NEWS_SCREEN::send_request;
            const int32_t before = reader->get_news_count() + writer->get_news_count();
            create_screen(SEND_NEWS_SCREEN::screen_id, 1, &message, &request);
            const int32_t after = reader->get_news_count() + writer->get_news_count();
            fuzz::check(after <= before + 1, "a request files one message at most");
            if (after > before) {
                fuzz::check(selector == (selector & ~0x11), "only the send request of a known window sends");
                for (HUMAN_NON_PLAYER *human : {reader, writer}) {
                    const int32_t count = human->get_news_count();
                    const auto *item =
                        count > 0 ? dynamic_cast<const HUMAN_MESSAGE_NEWS *>(human->get_news_item(count - 1)) : nullptr;
                    fuzz::check(count == 0 || (item && item->sender == writer),
                                "a message comes from the window's own human");
                    fuzz::check(!item || (item->subject.get_length() <= SEND_NEWS_SCREEN::max_subject_length &&
                                          item->body.get_length() <= SEND_NEWS_SCREEN::max_body_length),
                                "a message is no longer than the form takes");
                }
            }
        }
    }
    database.clear_tables();
    return 0;
}
