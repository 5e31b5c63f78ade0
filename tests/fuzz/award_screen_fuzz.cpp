// The award screen against a small world: the first byte picks the reader (its low three
// bits): the game side's handler of a data request or of a change of award, the screen's
// reply of the scope, of the award data (read on by its panel when it names a kind) or of
// the award, or one of the three panels' readers of award data; the rest is the message.
//
// Beyond not crashing: the screen's lists hold only what the reply gave, and a panel
// never holds more rows than its data can give.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/message.h"
#include "game_panels/info_panels/award_panels.h"
#include "game_screens/award_screen.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    QVOS_MSG body;
    body.write_bytes(data + 1, int32_t(size - 1));
    body.seek(0);
    switch (data[0] & 7) {
    case 0:
    case 1: {
        QVOS_MSG first;
        QVOS_MSG second;
        AWARD_SCREEN::write_replies(body, (data[0] & 1) ? AWARD_SCREEN::change_award_request
                                                        : AWARD_SCREEN::data_request,
                                    first, second);
        return 0;
    }
    case 2:
    case 3:
    case 4: {
        AWARD_SCREEN screen(9, nullptr, nullptr, nullptr);
        const int32_t code = (data[0] & 7) == 2   ? AWARD_SCREEN::scope_reply
                             : (data[0] & 7) == 3 ? AWARD_SCREEN::award_data_reply
                                                  : AWARD_SCREEN::award_reply;
        screen.read_data(code, body);
        fuzz::check(screen.get_continents().get_count() <= 255, "no more continents than a byte can name");
        fuzz::check(screen.get_linked_comps().get_count() * 2 + screen.get_awards().get_count() * 2 <=
                        int32_t(size),
                    "each listed record was read from the reply");
        if (code == AWARD_SCREEN::award_data_reply)
            screen.handle_initialise_event();
        return 0;
    }
    case 5: {
        AWARD_YEAR_PANEL panel;
        panel.read_msg(&body);
        panel.fill_tables();
        fuzz::check(panel.count_rows() <= 3 + 10000, "three places and a winner a year");
        return 0;
    }
    case 6: {
        AWARD_MONTH_PANEL panel;
        panel.read_msg(&body);
        panel.fill_tables();
        fuzz::check(panel.count_rows() * 51 <= int32_t(size), "each winner was read whole");
        return 0;
    }
    default: {
        AWARD_TEAM_PANEL panel;
        panel.read_msg(&body);
        panel.fill_tables();
        fuzz::check(panel.count_rows() == 0 || panel.count_rows() == AWARD_TEAM_PANEL::squad_size,
                    "a team of the season is read whole or not at all");
        return 0;
    }
    }
}
