// The information screens' requests to the game and the game's replies to them, as bytes
// from a peer. The first input byte chooses what is read: 0 the hall of fame's reply (a
// count, then that many entries: three texts, a date, two 32-bit numbers) read by its
// screen; 1 a hall of fame request, the rest its 32-bit request code, answered from a list
// of the built-in entries. The screens have no window or layout.
//
// Beyond not crashing: the hall of fame never holds more than its limit, a screen shown
// holds every entry its reply counted, and only the list request is answered.
#include "fuzz_support.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/hall_of_fame_screen.h"
#include "managers/awards/hall_of_fame_manager.h"

namespace {

void hall_of_fame_reply(QVOS_MSG &message)
{
    int32_t counted = 0;
    const bool counts = message.read_long(counted);
    message.seek(0);
    HALL_OF_FAME_SCREEN screen;
    screen.read_data(HALL_OF_FAME_SCREEN::list_reply, message);
    const int32_t held = screen.get_entries().get_count();
    fuzz::check(held <= HALL_OF_FAME_MANAGER::max_entries, "no more entries than the list's limit");
    const bool in_limit = counts && counted >= 0 && counted <= HALL_OF_FAME_MANAGER::max_entries;
    fuzz::check(!screen.has_received() || held == (in_limit ? counted : 0), "a shown list holds what it counted");
}

void hall_of_fame_request(QVOS_MSG &message)
{
    static HALL_OF_FAME_MANAGER *hall = [] {
        auto *made = new HALL_OF_FAME_MANAGER;
        made->setup_default_entries();
        return made;
    }();
    SELECT_SCREEN_INFO request;
    request.screen_id = HALL_OF_FAME_SCREEN::screen_id;
    if (!message.read_long(request.request_code))
        request.request_code = HALL_OF_FAME_SCREEN::list_request;
    const bool answered = HALL_OF_FAME_SCREEN::server_receive(message, request);
    fuzz::check(!answered || request.request_code == HALL_OF_FAME_SCREEN::list_request,
                "only the list request is answered");
    fuzz::check(hall->get_count() == 256, "a request changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size == 0)
        return 0;
    QVOS_MSG message;
    if (size > 1)
        message.write_bytes(data + 1, static_cast<int32_t>(size - 1));
    message.seek(0);
    switch (data[0] % 2) {
    case 0:
        hall_of_fame_reply(message);
        break;
    default:
        hall_of_fame_request(message);
        break;
    }
    return 0;
}
