// The match viewer's readers of the match server's replies: a controller on a network
// screen is fed replies 14 to 24 as records (see match_viewer_world.h), over the world the
// seeds were played in, so a seeded join reply builds the viewer's own match.
//
// Beyond not crashing: the play state is one of the eight, a network viewer never holds a
// match it did not build, and the kept incident never keeps entries it was not sent.
#include "fuzz_support.h"

#include "match_viewer_world.h"

#include "game_screens/match_controller.h"
#include "screen_framework/screen.h"

#include <cstdlib>
#include <vector>

namespace {

// Requests begin as the screen's would, and go nowhere.
class VIEWER_SCREEN : public SCREEN
{
public:
    VIEWER_SCREEN() : SCREEN(MATCH_SERVER::match_screen_id) {}
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(match_viewer::client_key) && message.write_unsigned_long(1) &&
               message.write_unsigned_long(MATCH_SERVER::match_screen_id) && message.write_long(code);
    }
    bool send_message(MESSAGE &, uint8_t) override
    {
        ++sent;
        return true;
    }
    int32_t sent = 0;
};

class NETWORK_CONTROLLER : public MATCH_CONTROLLER
{
protected:
    bool is_local_connection() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    // The world the seeds' match was packed in; gone before the statics its matches made.
    static SEEDED_MATCH_SERVER &world = *[] {
        static SEEDED_MATCH_SERVER *made = nullptr;
        made = new SEEDED_MATCH_SERVER;
        std::atexit([] { delete made; });
        return made;
    }();
    (void)world;

    VIEWER_SCREEN screen;
    screen.make_current();
    NETWORK_CONTROLLER controller;
    controller.attach(&screen, static_cast<int32_t>(world.fixture.get_date_key()), world.fixture.get_team_index(), 1,
                      nullptr);

    fuzz::BYTES_STREAM input(data, size);
    // Every record takes at least its five bytes: the input bounds the walk.
    while (!input.at_end()) {
        uint8_t kind = 0, bytes[4] = {};
        if (!input.read_char(kind) || !input.read_bytes(bytes, 4))
            break;
        uint32_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = (length << 8) | bytes[i];
        const uint32_t left = static_cast<uint32_t>(size) - static_cast<uint32_t>(input.tell());
        if (length > left)
            length = left;
        std::vector<uint8_t> body(length);
        int32_t got = 0;
        if (length > 0 && !input.read(body.data(), static_cast<int32_t>(length), got))
            break;
        QVOS_MSG message;
        if (got > 0)
            message.write_bytes(body.data(), got);
        message.seek(0);
        const int32_t code = match_viewer::first_reply + kind % match_viewer::reply_kinds;
        controller.receive_server_message(code, message);
        controller.idle_step();

        fuzz::check(controller.get_play_state() >= 0 && controller.get_play_state() <= 7, "a known play state");
        fuzz::check(!controller.get_match_object() || controller.owns_match(),
                    "a network viewer holds only the match it built");
        fuzz::check(controller.get_current_incident().events.get_count() <= MATCH_KEY_INCIDENT::entry_limit,
                    "the kept incident holds at most a record's entries");
    }
    controller.detach();
    SCREEN::make_no_screen_current();
    return 0;
}
