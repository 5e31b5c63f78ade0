// The transfer offer form's readers. First byte's bit 7 set: the rest is a reply of code
// 1, 2 or 5 (bits 0-1) read by a form of screen 19, as a window reads it. Clear: the input
// is a run of requests of screen 19 as a peer's window sends them, each a selector byte
// (the code in the low four bits: 0 to 11, 12 to 15 go as 11), a length byte and that many
// bytes of body (fewer at the input's end), answered by the game side of a small game whose
// local window has one human running the first of two clubs, each with a player.
//
// Beyond not crashing: no draft holds more than 100 clubs or exchange players, and a form
// is ready only after an opening reply read whole.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "transfer_offer_fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/simple_form_screen.h"
#include "game_screens/transfer_offer_screen.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/human_non_players.h"

#include <algorithm>

namespace {

constexpr int32_t most_requests = 32;
constexpr int32_t reply_codes[4] = {1, 2, 5, 1};

void check_draft(const TRANSFER_OFFER_STATE &state)
{
    fuzz::check(state.clubs.get_count() <= TRANSFER_OFFER_STATE::max_listed, "at most 100 clubs are listed");
    fuzz::check(state.exchanged_persons.get_count() <= TRANSFER_OFFER_STATE::max_listed,
                "at most 100 players are offered in exchange");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    const fuzz::TRANSFER_OFFER_WORLD world = fuzz::build_transfer_offer_world(database);
    TEAM *own = world.own;
    if (size > 0 && (data[0] & 0x80)) {
        QVOS_MSG reply;
        if (size > 1)
            reply.write_bytes(data + 1, int32_t(std::min<size_t>(size - 1, 65536)));
        reply.seek(0);
        TRANSFER_OFFER_SCREEN form(nullptr, nullptr, 0);
        const int32_t code = reply_codes[data[0] & 3];
        form.read_data(code, reply);
        const uint8_t state = form.get_form_state();
        fuzz::check(state == SIMPLE_FORM_SCREEN::form_new ||
                        (code == SIMPLE_FORM_SCREEN::opened_reply && state == SIMPLE_FORM_SCREEN::form_ready),
                    "only an opening reply read whole makes the form ready");
        check_draft(form.get_offer());
        database.clear_tables();
        return 0;
    }
    {
        HUMAN_NON_PLAYERS registry;
        EDIT_SESSION_MANAGER sessions;
        GAME game;
        HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, TRANSFER_OFFER_SCREEN::screen_id);
        human->set_club_team(own);
        own->set_manager(human);
        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = 1;
            request.screen_serial = 1;
            request.screen_id = TRANSFER_OFFER_SCREEN::screen_id;
            request.request_code = std::min(next.selector & 0x0F, 11);
            create_screen(request.screen_id, 1, &message, &request);
            for (int32_t i = 0; i < human->edit_sessions.get_count(); ++i)
                if (const auto *draft =
                        dynamic_cast<const TRANSFER_OFFER_EDIT_SESSION *>(human->edit_sessions.get(i)))
                    check_draft(draft->get_current_state());
        }
        own->set_manager(nullptr);
        human->set_club_team(nullptr);
    }
    database.clear_tables();
    return 0;
}
