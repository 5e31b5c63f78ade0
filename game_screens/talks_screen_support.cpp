/*
 * Picks a team's adviser, settles which answer a confirmation commits, and sends or refuses the
 * result, as free functions that keep no state between calls.
 */
#include "game_screens/talks_screen_support.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "news/news_item.h"

namespace talks_screens {

PERSON *first_assistant_manager(const TEAM_BASE *team)
{
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return nullptr;
    ARRAY<PERSON *, int32_t> assistants;
    club->collect_assistant_managers(&assistants);
    return assistants.get_count() > 0 ? assistants.get(0) : nullptr;
}

uint32_t committed_choice(uint32_t chosen, uint32_t open)
{
    // A chosen value passes if it has exactly one bit set and that bit is open. With chosen 6, 6 &
    // 5 is 4, so more than one bit is set and it fails.
    if (chosen != 0 && (chosen & (chosen - 1)) == 0 && (chosen & open) != 0)
        return chosen;
    // Two's complement leaves the lowest set bit: open 12 gives 4, and open 0 gives 0.
    return open & (~open + 1);
}

bool is_answered(const NEWS_ITEM &item)
{
    const uint8_t status = item.status();
    return status != NEWS_ITEM::no_response && status != NEWS_ITEM::needs_response &&
           status != NEWS_ITEM::response_optional;
}

void refuse(const char *handler, const char *why)
{
    RAW_STRING text(handler);
    text.append_text(" - ");
    text.append_text(why);
    report_error_string(true, text, 0);
}

bool send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

} // namespace talks_screens
