// The match day's three client requests about the day's competitions and fixtures.
// Requests come from peers: one that cannot be read, or that comes from a client without
// a human manager, gets no reply.

#include "match/matchday_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "managers/client_records/client_fixture.h"
#include "managers/human_non_players.h"
#include "screen_framework/screen_server.h"

namespace {

namespace matchday_requests {
constexpr int32_t day_comps = 0;
constexpr int32_t comp_to_show = 1;
constexpr int32_t comp_fixtures = 2;
} // namespace matchday_requests

namespace matchday_replies {
// Each reply code is its request code plus 3, so request 1 is answered with 4.
constexpr int32_t day_comps = 3;
constexpr int32_t comp_to_show = 4;
constexpr int32_t comp_fixtures = 5;
} // namespace matchday_replies

// Gives null without a database, when the reference cannot be read, or when the competition read
// is not an ACTUAL_COMP, so the caller needs a single test before it dereferences the result.
ACTUAL_COMP *read_running_comp(MESSAGE &request)
{
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    if (!database || !database->read_comp_reference(comp, request))
        return nullptr;
    return dynamic_cast<ACTUAL_COMP *>(comp);
}

// Competitions of record kind 2 (or 3) are shown together with every competition of that
// kind of their nation.
bool is_shown_with(const ACTUAL_COMP &asked, const ACTUAL_COMP *comp)
{
    if (!comp)
        return false;
    if (comp == &asked)
        return true;
    // Kinds 2 and 3 do not mix: asking for a kind 2 competition brings in the other kind 2 ones of
    // its nation but none of kind 3. For any other kind only the competition itself matches.
    const uint8_t kind = asked.get_kind();
    return (kind == 2 || kind == 3) && comp->get_kind() == kind && comp->get_nation() == asked.get_nation();
}

} // namespace

void MATCHDAY_MANAGER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    SELECT_SCREEN_INFO info;
    if (!read_request_header(message, source, connection, info))
        return;
    const GAME *game = get_game();
    // The handlers for requests 1 and 2 look this manager up again and use him without a test, so
    // they must be reached only through this check.
    if (!game || !game->get_human_for_client(info))
        return;
    switch (info.request_code) {
    case matchday_requests::day_comps:
        send_day_comps(info);
        break;
    case matchday_requests::comp_to_show:
        send_comp_to_show(message, info);
        break;
    case matchday_requests::comp_fixtures:
        send_comp_fixtures(message, info);
        break;
    default:
        break;
    }
}

// The reply leaves through the process named in the request's info when there is one, otherwise
// through the match day itself, and goes back on the connection the request came from.
void MATCHDAY_MANAGER::send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &info)
{
    PROCESS *sender = info.server ? info.server : this;
    sender->send(reply, process_ids::screen_client_manager, info.connection);
}

void MATCHDAY_MANAGER::send_day_comps(const SELECT_SCREEN_INFO &info)
{
    const DATABASE *database = get_database();
    QVOS_MSG reply;
    // The count goes out ahead of the entries, so a write that fails in the loop below drops the
    // whole reply instead of sending fewer entries than announced.
    if (!database || !SCREEN_SERVER::start_reply(reply, matchday_replies::day_comps, info) ||
        !reply.write_short(day_comps.get_count()))
        return;
    for (int32_t i = 0; i < day_comps.get_count(); ++i) {
        const ACTUAL_COMP *comp = day_comps.get(i);
        const RULE_GROUP *group = comp->get_rule_group();
        // 255 marks a competition without a rule group.
        if (!database->write_comp_reference(comp, reply) || !reply.write_char(group ? group->get_kind() : 255))
            return;
    }
    send_reply(reply, info);
}

void MATCHDAY_MANAGER::send_comp_to_show(MESSAGE &request, const SELECT_SCREEN_INFO &info)
{
    DATABASE *database = get_database();
    COMP *asked = nullptr;
    if (!database || !database->read_comp_reference(asked, request))
        return;
    const HUMAN_NON_PLAYER *human = get_game()->get_human_for_client(info);
    // The asked competition gives way to the first entry of this manager not yet seen. Nothing is
    // marked here: the flag is set when he asks for that competition's fixtures, so until then a
    // repeated request gets the same answer.
    COMP *shown = asked;
    for (int32_t i = 0; i < interests.get_count(); ++i) {
        const HUMAN_IMPORTANT_COMP *entry = interests.get(i);
        if (entry->manager_id == human->get_unique_id() && !entry->seen) {
            shown = entry->comp;
            break;
        }
    }
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, matchday_replies::comp_to_show, info) ||
        !database->write_comp_reference(shown, reply))
        return;
    // Only an ACTUAL_COMP has a scores category; for any other competition the reply ends after
    // the reference.
    if (const auto *running = dynamic_cast<const ACTUAL_COMP *>(shown))
        if (!reply.write_char(running->get_scores_category()))
            return;
    send_reply(reply, info);
}

int32_t MATCHDAY_MANAGER::get_comp_fixtures_form() const
{
    // The two values differ only in the bit worth 2, which is set once the results are processed.
    return results_processed ? 16747 : 16745;
}

// The matches are appended and the count returned is that of the whole array, so it must come in
// empty. The pointers still belong to the results or the batch and are good only while those lists
// keep their entries.
int32_t MATCHDAY_MANAGER::select_comp_fixtures(const ACTUAL_COMP &comp, ARRAY<const FIXTURE *, int16_t> &selected) const
{
    // Once processed, the results are used even if a batch is still open; with neither source the
    // count is 0.
    if (results_processed) {
        for (int32_t i = 0; i < results.get_count(); ++i)
            if (is_shown_with(comp, results.get(i)->competition))
                selected.add(results.get(i));
    } else if (day_fixtures) {
        for (int32_t i = 0; i < day_fixtures->get_count(); ++i)
            if (is_shown_with(comp, day_fixtures->get(i)->competition))
                selected.add(day_fixtures->get(i));
    }
    return selected.get_count();
}

// Only entries of this very competition are marked, not those of others shown together with it.
// Processing the results clears the flags again, so each competition then has to be asked for once
// more.
void MATCHDAY_MANAGER::mark_comp_seen(const ACTUAL_COMP &comp, int16_t client_id)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; i < interests.get_count(); ++i) {
        HUMAN_IMPORTANT_COMP *entry = interests.get(i);
        if (entry->comp != &comp)
            continue;
        // The client is compared as well as the manager: with two managers on one client, a
        // request from either marks the entries of both.
        for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
            const HUMAN_NON_PLAYER *human = registry->get_human(h);
            if (human && human->get_unique_id() == entry->manager_id && human->client_id == client_id)
                entry->seen = 1;
        }
    }
}

void MATCHDAY_MANAGER::send_comp_fixtures(MESSAGE &request, const SELECT_SCREEN_INFO &info)
{
    // The competition fixtures panel asks: its id comes first, and the answer is its own.
    uint32_t widget = 0;
    if (!request.read_unsigned_long(widget))
        return;
    const ACTUAL_COMP *comp = read_running_comp(request);
    if (!comp)
        return;
    HUMAN_NON_PLAYER *human = get_game()->get_human_for_client(info);
    // Marking comes before the test for fixtures, so the request counts as seen even when there is
    // nothing to send.
    mark_comp_seen(*comp, human->client_id);
    if (!results_processed && !day_fixtures)
        return;
    ARRAY<const FIXTURE *, int16_t> selected;
    const int32_t count = select_comp_fixtures(*comp, selected);
    QVOS_MSG reply;
    // Unlike the other two replies, this one goes out as a child event: the panel's id follows the
    // header and the reply code 5 comes after it in the body.
    if (!SCREEN_SERVER::start_reply(reply, SCREEN_SERVER::code_child_event, info) || !reply.write_unsigned_long(widget) ||
        !reply.write_long(matchday_replies::comp_fixtures) || !reply.write_short(static_cast<int16_t>(count)))
        return;
    const auto flags = static_cast<uint32_t>(get_comp_fixtures_form());
    for (int32_t i = 0; i < count; ++i)
        if (!write_client_fixture(reply, human, *selected.get(i), flags, nullptr))
            return;
    send_reply(reply, info);
}
