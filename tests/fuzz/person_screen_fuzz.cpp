// The person screen against its small world: the first byte picks the reader (bit 0: the
// game side's handler of a data request, else the screen's reader of a reply) and, for
// the reader, the page (bits 1-3) and whether the person plays (bit 4); the rest is the
// request or the reply after its code, from the person-actions part on.
//
// Beyond not crashing: the handler answers only the window's own manager, and its answer
// reads back whole; the reader's lists stay within what their counts can say.
#include "fuzz_support.h"
#include "person_screen_world.h"

#include "database/database.h"
#include "foundation/message.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen_data.h"
#include "game_screens/person_screen_server.h"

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
            const bool answered = write_person_screen_reply(body, reply, world.human);
            if (answered) {
                body.seek(0);
                PERSON *person = nullptr;
                PERSON *viewer = nullptr;
                uint32_t page = 0;
                fuzz::check(database.read_person_reference(person, body) && body.read_unsigned_long(page) &&
                                database.read_person_reference(viewer, body) && viewer == world.human,
                            "only the window's own manager is answered");
                reply.seek(0);
                PERSON_ACTIONS actions;
                actions.set_target(person, nullptr, nullptr);
                uint32_t replied_page = 0;
                PERSON_SCREEN_DATA read;
                fuzz::check(actions.receive_data(reply) && reply.read_unsigned_long(replied_page) &&
                                replied_page == page && read.read_common(reply, database) &&
                                read.read_rest(reply, database, actions.is_a_player(), page) && reply.at_end(),
                            "the answer reads back whole");
            }
        } else {
            PERSON_ACTIONS actions;
            actions.set_target(world.persons[0], nullptr, nullptr);
            PERSON_SCREEN_DATA read;
            const uint32_t page = (data[0] >> 1) & 7;
            const bool whole = read.read_common(body, database) &&
                               read.read_rest(body, database, (data[0] & 0x10) != 0, page);
            (void)whole;
            fuzz::check(read.linked.size() <= 32767, "no more linked persons than a short counts");
            fuzz::check(read.injuries.size() <= 255, "no more injuries than a byte counts");
            fuzz::check(read.stats_history.size() <= size, "no season without its bytes");
            fuzz::check(read.transfer.scout_reports.size() == read.transfer.report_store.size(),
                        "every report shown is one read");
        }
    }
    database.clear_tables();
    return 0;
}
