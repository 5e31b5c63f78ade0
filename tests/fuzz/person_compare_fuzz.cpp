// The person comparison against the person screen's small world: the first byte picks the
// reader (bit 0: the game side's handler of a data request, else the screen's reader of a
// reply); the rest is the request or the reply after its code.
//
// Beyond not crashing: the handler answers only the window's own manager, and its answer
// reads back whole; the reader keeps no more recent persons than its list may hold.
#include "fuzz_support.h"
#include "person_screen_world.h"

#include "database/database.h"
#include "foundation/message.h"
#include "game_screens/person_compare_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    {
        fuzz::PERSON_SCREEN_WORLD world;
        world.build(database);
        QVOS_MSG body;
        if (size > 1)
            body.write_bytes(data + 1, int32_t(size - 1));
        body.seek(0);
        if ((data[0] & 1) == 0) {
            QVOS_MSG reply;
            if (PERSON_COMPARE_SCREEN::write_compare_reply(body, reply, world.human)) {
                body.seek(0);
                PERSON *viewer = nullptr;
                fuzz::check(database.read_person_reference(viewer, body) && viewer == world.human,
                            "only the window's own manager is answered");
                reply.seek(0);
                PERSON_COMPARE_SCREEN screen(nullptr, nullptr);
                fuzz::check(screen.read_reply(reply) && reply.at_end(), "the answer reads back whole");
            }
        } else {
            PERSON_COMPARE_SCREEN screen(world.persons[0], world.persons[1]);
            screen.read_reply(body);
            fuzz::check(int32_t(screen.get_candidates().size()) <= PERSON_COMPARE_SCREEN::most_candidates,
                        "no more recent persons than the list holds");
        }
    }
    database.clear_tables();
    return 0;
}
