// The server messages every game screen reads (-997 to -982), as a peer may send them to a
// game screen over the small client-records world. The input is a run of messages, each a
// selector byte (its low four bits the code, -997 + the bits), a length byte and that many
// bytes of body (fewer at the input's end).
//
// Beyond not crashing or hanging: the humans list, the competition data and the alert menu
// stay within their bounds, and the own manager is one of the humans list's records.
#include "client_records_world.h"
#include "fuzz_support.h"

#include "foundation/message.h"
#include "game_screens/global_screen.h"
#include "managers/client_records/client_human.h"

namespace {

constexpr int32_t most_messages = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size > 16384)
        return 0;
    fuzz::build_client_records_world(database);
    reset_client_state();
    GLOBAL_SCREEN screen(9);
    screen.make_current();
    size_t at = 0;
    for (int32_t i = 0; i < most_messages && at + 2 <= size; ++i) {
        const int32_t code = -997 + (data[at] & 0x0F);
        size_t length = data[at + 1];
        at += 2;
        if (length > size - at)
            length = size - at;
        QVOS_MSG body;
        if (length > 0)
            body.write_bytes(data + at, static_cast<int32_t>(length));
        body.seek(0);
        at += length;
        screen.receive_server_message(code, body);

        const CLIENT_GAME_STATE &state = get_client_game_state();
        fuzz::check(!state.humans || state.humans->get_count() <= 1024, "the humans list stays within its bound");
        fuzz::check(state.rule_groups.get_count() <= 256, "the competition data stays within its bound");
        bool own_listed = state.own_human == nullptr;
        for (int16_t k = 0; state.humans && k < state.humans->get_count(); ++k)
            own_listed = own_listed || state.humans->get(k) == state.own_human;
        fuzz::check(own_listed, "the own manager is a record of the humans list");
        if (CLIENT_HUMAN *own = state.own_human) {
            MENU_ITEM_SOURCE *recent = own->get_recent_menu();
            for (int32_t k = 0; recent && k < recent->count_items(); ++k)
                if (const auto *entry = dynamic_cast<const MENU_ITEM_SOURCE *>(recent->get_item(k)))
                    fuzz::check(entry->count_items() <= 0x7FFF, "a recent list holds no more than its count");
            if (recent)
                recent->release();
        }
        if (const MENU_ITEM_SOURCE *alerts = GLOBAL_SCREEN::get_alert_menu())
            fuzz::check(alerts->count_items() <= 100, "the alert menu keeps at most 100 alerts");
    }
    SCREEN::make_no_screen_current();
    reset_client_state();
    return 0;
}
