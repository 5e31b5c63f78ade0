// The competition screen against its small world: the first byte picks the reader (bit
// 0: the game side's handler of a request, else the screen's reader of a reply) and, for
// the reader, the view the screen shows (bits 1-4) before the reply; the rest is the
// request or the reply after its header.
//
// Beyond not crashing: the handler answers only for a running competition, and the
// screen's lists stay within what their counts can say.
#include "comp_screen_world.h"
#include "fuzz_support.h"

#include "competitions/rule_group.h"
#include "database/database.h"
#include "foundation/message.h"
#include "game_screens/comp_screen.h"
#include "game_screens/comp_screen_server.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
    if (size < 1 || size > 16384)
        return 0;
    fuzz::COMP_SCREEN_WORLD world;
    world.build(database, group);

    QVOS_MSG body;
    body.write_bytes(data + 1, int32_t(size - 1));
    body.seek(0);
    if ((data[0] & 1) == 0) {
        COMP_SCREEN_SOURCE source;
        source.database = &database;
        source.today = QV_SHORT_DATE(100, 2002);
        QVOS_MSG reply;
        const bool answered = write_comp_screen_reply(body, reply, source);
        if (answered) {
            reply.seek(0);
            COMP *comp = nullptr;
            fuzz::check(database.read_comp_reference(comp, reply) && comp &&
                            (comp == world.shown || comp == world.unscheduled),
                        "only a running competition is answered for");
        } else {
            // Every request it does not answer is answered as not shown, naming what it
            // named or nothing.
            body.seek(0);
            QVOS_MSG refusal;
            fuzz::check(write_comp_not_shown_reply(body, refusal, database), "a request is always answered");
            refusal.seek(0);
            COMP *comp = nullptr;
            fuzz::check(database.read_comp_reference(comp, refusal), "the answer names a competition or none");
        }
        return 0;
    }
    auto screen = std::make_unique<COMP_SCREEN>(world.shown, nullptr, nullptr, nullptr);
    screen->set_current_sub_option((data[0] >> 1) & 0x0F);
    screen->read_reply(body);
    fuzz::check(screen->get_stages().size() <= 127, "no more stages than a signed byte counts");
    fuzz::check(screen->get_comp_groups().size() <= 255, "no more competitions than the count byte says");
    fuzz::check(screen->get_player_stats().size() <= 100, "a hundred players at most");
    fuzz::check(screen->get_history().size() <= 32767 && screen->get_qualified_teams().size() <= 32767 &&
                    screen->get_team_stats().size() <= 32767,
                "no list longer than a 16-bit count");
    fuzz::check(screen->get_average_points().size() <= 255, "no more teams than the count byte says");
    for (const CS_FIXTURE &tie : screen->get_round_ties())
        fuzz::check(tie.home.size() <= 10 && tie.away.size() <= 10, "ten teams a side at most");
    return 0;
}
