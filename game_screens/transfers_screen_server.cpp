// The game side of the transfer history: each passing nation's moves of the period from
// the transfer manager, one nation after another, and the window of them the table asked.
#include "game_screens/transfers_screen.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "foundation/filterable.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game_panels/filters/nation_filter.h"
#include "game_screens/job_screen.h"
#include "kernel/process.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "screen_framework/screen_server.h"

#include <algorithm>

namespace {

// The manager's job filter for a view: 1 plain players only, 2 everyone else.
uint8_t job_filter_of(uint8_t view)
{
    return view == 1 ? 2 : view == 2 ? 1 : 0;
}

} // namespace

bool TRANSFERS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    GAME *game = get_game();
    if (!database || !game || request.request_code != data_request || !game->get_human_for_client(request))
        return false;
    NATION_FILTER filter;
    uint8_t first_month = 0;
    uint16_t first_year = 0;
    uint8_t last_month = 0;
    uint16_t last_year = 0;
    int32_t start = 0;
    int32_t end = 0;
    uint8_t sort_code = 0;
    uint8_t view_code = 0;
    if (!filter.unpack(message) || !message.read_char(first_month) || !message.read_short(first_year) ||
        !message.read_char(last_month) || !message.read_short(last_year) || !message.read_long(start) ||
        !message.read_long(end) || !message.read_char(sort_code) || !message.read_char(view_code))
        return false;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, data_reply, request))
        return false;
    // History is kept from the game's start.
    const QV_DATE &started = database->get_game_start_date();
    if (!QV_SHORT_DATE(started.get_day_of_year(), started.get_year()).pack(reply))
        return false;

    // A period or order the screen cannot ask for lists nothing.
    std::vector<PAST_TRANSFER> moves;
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (market && first_month < 12 && last_month < 12 && sort_code <= 5 && view_code <= 2) {
        const FILTER_CONTEXT context;
        std::vector<const NATION *> nations;
        for (const NATION *nation : game_nations())
            if (std::find(nations.begin(), nations.end(), nation) == nations.end() &&
                filter.matches(NATION_FILTER_ITEM(nation), context))
                nations.push_back(nation);
        for (const NATION *nation : nations) {
            PAST_TRANSFER_QUESTION question;
            question.key = static_cast<int16_t>(request.client_key);
            question.nation = const_cast<NATION *>(nation);
            question.first_month = first_month;
            question.first_year = first_year;
            question.last_month = last_month;
            question.last_year = last_year;
            question.sort_kind = sort_code;
            question.job_filter = job_filter_of(view_code);
            // The manager keeps one answer per window, replaced by the next question: the
            // records are copied before it.
            const PAST_TRANSFER_LIST *list = market->get_transfer_history(question);
            for (int32_t i = 0; list && i < list->get_count() && int32_t(moves.size()) < most_total; ++i)
                if (const PAST_TRANSFER *record = list->get(i))
                    moves.push_back(*record);
        }
    }
    const auto count = static_cast<int32_t>(moves.size());
    if (!reply.write_long(start) || !reply.write_long(end) || !reply.write_long(count))
        return false;
    if (start >= 0 && end >= start) {
        // At most most_records_sent at a time: the table asks for the rest as it reaches it.
        const int32_t last_sent = std::min({end, count - 1, start + most_records_sent - 1});
        for (int32_t i = start; i <= last_sent; ++i)
            if (!moves[static_cast<size_t>(i)].write(reply))
                return false;
    }
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}
