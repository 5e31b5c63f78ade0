// The replies the tactics screen reads from the tactic server, as a peer's game sends them
// to a window. The input is a flags byte (bit 0: the screen was opened for a live match),
// then a run of replies, each a code byte, a 16-bit length (low byte first) and that many
// bytes of body (fewer at the input's end). The world is the match tests' seeded league
// match, whose sides and players the replies name.
//
// Beyond not crashing: every answer to a request marks the screen as left (but a commit the
// game refuses with its reason, which keeps it open), and confirming, undoing and
// committing after each reply stay within the copy's bounds, whatever it was read from.
#include "fuzz_support.h"

#include "../match/match_server_world.h"

#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "game_screens/tactic_screen.h"

#include <algorithm>

namespace {

constexpr int32_t most_replies = 16;

struct HARNESS
{
    SEEDED_MATCH_SERVER server;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static HARNESS harness;
    if (size == 0)
        return 0;
    TACTIC_SCREEN screen(harness.server.sides[0], (data[0] & 1) ? 55 : 0, -1);
    size_t at = 1;
    for (int32_t n = 0; n < most_replies && at + 3 <= size; ++n) {
        const int32_t code = data[at];
        const size_t length = std::min<size_t>(data[at + 1] | (size_t(data[at + 2]) << 8), size - at - 3);
        at += 3;
        QVOS_MSG message;
        if (length > 0)
            message.write_bytes(data + at, static_cast<int32_t>(length));
        message.seek(0);
        at += length;
        // A commit the game refuses carries its reason, and the screen stays for the
        // manager to put the tactic right.
        bool refused = false;
        if (code == TACTIC_SCREEN::replies::committed && length > 0) {
            QVOS_MSG copy;
            copy.write_bytes(data + at - length, static_cast<int32_t>(length));
            copy.seek(0);
            RAW_STRING reason;
            refused = reason.unpack(copy) && reason.get_length() > 0;
        }
        screen.read_data(code, message);
        if (code >= TACTIC_SCREEN::replies::applied && code <= TACTIC_SCREEN::replies::discarded)
            fuzz::check(screen.has_left() != refused,
                        "an answer to a request leaves the screen, but for a commit refused with its reason");
        screen.handle_confirm_action(false);
        screen.undo_change();
    }
    screen.commit_changes();
    return 0;
}
