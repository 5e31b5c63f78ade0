// The match day's three client requests (day's competitions, competition to show,
// competition fixtures), as peers send them. The input is a run of requests, each a
// selector byte, a length byte and that many bytes of body (fewer at the input's end).
// The selector's low two bits pick the code (modulo 3), bit 4 sends it from a window the
// game never saw, whose client has no human manager. Every input starts from the same
// small game: the local window with one human.
//
// The game's competition table holds one running competition (index 0) and the match day
// one played result of it, so that a request for that competition's fixtures is answered.
//
// Beyond not crashing: a request never opens a batch or plays a fixture.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "match/matchday_manager.h"
#include "tests/managers/enrolled_human.h"


namespace {

constexpr int32_t most_requests = 32;
constexpr uint32_t game_status_screen = game_status_screen_id;

// A running competition that is never built: requests only name it.
class PAPER_COMP : public ACTUAL_COMP
{
public:
    PAPER_COMP() : ACTUAL_COMP(40, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

// The match day with a day's result handed on, as the stand-in's results are.
class PLAYED_MATCHDAY : public MATCHDAY_MANAGER
{
public:
    void hold_result(RESULT *result) { add_result(result); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    {
        auto *comp = new PAPER_COMP;
        comp->set_unique_id(40);
        database.get_table(table_ids::competitions)->add_record(comp);
        HUMAN_NON_PLAYERS registry;
        PLAYED_MATCHDAY matchday;
        auto *result = new RESULT;
        result->competition = comp;
        result->home_carried = 1;
        result->away_carried = 0;
        matchday.hold_result(result);
        GAME game;
        fuzz::attach_local_human(game, registry, game_status_screen);

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            const bool unknown = (selector & 0x10) != 0;
            QVOS_MSG message;
            message.write_unsigned_long(unknown ? 9 : 1);
            message.write_unsigned_long(1);
            message.write_unsigned_long(game_status_screen);
            message.write_long((selector & 0x03) % 3);
            next.append_to(message);
            matchday.receive_message(message, process_ids::screen_client_manager, -1);
            fuzz::check(!matchday.is_batch_open() && matchday.get_results().get_count() == 1,
                        "a request plays nothing");
        }
    }
    database.clear_tables();
    return 0;
}
