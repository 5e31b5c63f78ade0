/*
 * Answers the debug screen's requests on the game side: server_receive finds the asking manager
 * and his training session, then hands the message to the function for its request code. A data
 * request is read, checked against the manager's teams and answered with the shared lists followed
 * by the team's rows. Commit and discard act on the session and are answered with a bare reply. A
 * run ahead changes the game's training directly and sends nothing back.
 */
#include "game_screens/training_debug_screen.h"
#include "game_screens/training_replies.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "database/persons/training_info.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/training_edit_session.h"
#include "managers/training/training_manager.h"
#include "screen_framework/screen_server.h"

#include <new>
#include <utility>
#include <vector>

namespace {

// The array length counts the closing zero, so a literal of other than four characters does not
// compile. The first character lands in the top byte: "age " gives 0x61676520.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

using COLUMNS = TRAINING_COLUMNS;

// The session the screen keeps open on the manager: found again, else made and attached.
EDIT_SESSION *keep_session(EDIT_SESSION_MANAGER &sessions, HUMAN_NON_PLAYER &human)
{
    if (EDIT_SESSION *open = sessions.find_edit_session(&human, edit_session_types::training, -1, -1))
        return open;
    auto *session = new (std::nothrow) TRAINING_EDIT_SESSION(human.get_club());
    // Until add_edit_session accepts the session it belongs to this function, so a refused one is
    // deleted here. A failed allocation skips the call and null is returned.
    if (session && !sessions.add_edit_session(&human, session)) {
        delete session;
        return nullptr;
    }
    return session;
}

int32_t morale_of(const PLAYER &player, const TEAM_BASE &team)
{
    // A national side is answered with the player's base morale, before contracts are looked at;
    // for other teams a player without a contract with the team reads as 0.
    if (const auto *side = dynamic_cast<const TEAM *>(&team); side && side->is_national())
        return player.get_morale_base();
    const CONTRACT *contract = player.get_contract_with(&team);
    return contract ? contract->happiness : 0;
}

bool write_row(MESSAGE &reply, const COLUMNS &columns, TRAINING_MANAGER &training, PLAYER &player,
               const TEAM_BASE &team, const DATABASE &database)
{
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(&player);
    const PLAYING_DATA *data = player.get_playing_data();
    // Values go out untagged in the order of the columns, so the reader relies on the column list
    // at the head of the reply. A code matched by no branch writes nothing and still counts as
    // written.
    for (const auto &[code, key] : columns) {
        bool written = true;
        if (code == code_of("age "))
            written = reply.write_long(player.get_age(nullptr));
        else if (code == code_of("cond"))
            written = reply.write_long(player.get_fitness(true));
        else if (code == code_of("morl"))
            written = reply.write_long(morale_of(player, team));
        else if (code == code_of("posi"))
            written = reply.write_long(int16_t(data ? data->get_positions().get_flags() : 0));
        else if (code == code_of("type"))
            written = reply.write_unsigned_long(uint32_t(training.get_player_schedule(&player)));
        else if (code == code_of("valu"))
            written = reply.write_long(player.get_value());
        else if (code == code_of("catr")) {
            const bool known = actual && key < uint32_t(TRAINING_CATEGORIES::count);
            written = reply.write_long(known ? actual->get_training_info().accumulated.values[key] : 0);
        } else if (code == code_of("attr")) {
            // An index that names no attribute reads as nothing: no value, no improvement.
            const int32_t item = key < uint32_t(PLAYING_DATA::attribute_count) ? attribute_item(int32_t(key)) : -1;
            // The item is -1 for an index past the attributes, and both bytes are then 0. The
            // improvement travels as one signed byte: -3 goes out as 253.
            const int32_t improvement = item >= 0 && actual && data ? training.get_staff_improvement(actual, item) : 0;
            written = reply.write_char(uint8_t(data && item >= 0 ? data->get_item(item) : 0)) &&
                      reply.write_char(uint8_t(int8_t(improvement)));
        } else if (code == code_of("form")) {
            // A player without stats still sends the empty string, which keeps the columns after
            // it in step.
            RAW_STRING form;
            if (const PLAYER_STATS_INFO *stats = player.get_stats_info())
                stats->get_recent_ratings_text(form);
            written = form.pack(reply);
        } else if (code == code_of("name")) {
            written = database.write_person_reference(&player, reply, 0);
        }
        if (!written)
            return false;
    }
    return true;
}

void answer_data(MESSAGE &message, const SELECT_SCREEN_INFO &request, HUMAN_NON_PLAYER &human,
                 TRAINING_MANAGER &training, DATABASE &database)
{
    uint32_t sub_option = 0;
    TEAM_BASE *team = nullptr;
    COLUMNS columns;
    // The reads run left to right in the order of the message, and the first failure ends the
    // request without a reply. A null team is refused by training_may_act_for, so team can be used
    // below.
    if (!message.read_unsigned_long(sub_option) || !database.read_team_reference(team, message) ||
        !training_may_act_for(human, team) ||
        !read_training_columns(message, columns, TRAINING_DEBUG_SCREEN::most_columns))
        return;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, TRAINING_DEBUG_SCREEN::data_reply, request))
        return;
    if (!write_training_lists(reply, columns, training, human))
        return;
    // The rows are those of a team its owner still lists.
    TEAM_CONTAINER *owner = team->get_owner();
    bool listed = false;
    for (int32_t t = 0; owner && t < owner->get_team_count() && !listed; ++t)
        listed = owner->get_team(t) == team;
    if (auto *side = dynamic_cast<TEAM *>(team); side && listed) {
        auto &players = side->get_players();
        // No count precedes the rows. A failed write drops the whole reply, so a half-written row
        // is not sent.
        for (int32_t p = 0; p < players.get_count(); ++p)
            if (PLAYER *player = players.get(p).get())
                if (!write_row(reply, columns, training, *player, *team, database))
                    return;
    }
    send_training_reply(reply, request);
}

void answer_empty(const SELECT_SCREEN_INFO &request)
{
    QVOS_MSG reply;
    if (SCREEN_SERVER::start_reply(reply, TRAINING_DEBUG_SCREEN::data_reply, request))
        send_training_reply(reply, request);
}

// The whole game's training runs ahead: only the game's own window may ask, and for at most
// a year.
void run_ahead(MESSAGE &message, const SELECT_SCREEN_INFO &request, HUMAN_NON_PLAYER &human,
               TRAINING_MANAGER &training, DATABASE &database)
{
    TEAM_BASE *team = nullptr;
    int32_t days = 0;
    // The bound on days also keeps the int16_t cast below within range.
    if (request.connection != -1 || !database.read_team_reference(team, message) || !message.read_long(days) ||
        days < 1 || days > TRAINING_DEBUG_SCREEN::most_days_ahead || !training_may_act_for(human, team))
        return;
    const QV_DATE today = database.get_current_date();
    // k starts at 1, so a run of 7 covers tomorrow up to the same weekday next week. The
    // database's own date is only read.
    for (int32_t k = 1; k <= days; ++k)
        training.update_training_manager(today.add_days(int16_t(k)).get_day_of_year());
    if (TEAM_CONTAINER *owner = team->get_owner())
        for (int32_t t = owner->get_team_count() - 1; t >= 0; --t)
            training.update_team(owner->get_team(t));
}

} // namespace

bool TRAINING_DEBUG_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    DATABASE *database = get_database();
    TRAINING_MANAGER *training = get_training_manager();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    if (!database || !training || !human)
        return false;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // Runs before the request code is looked at, so a request that gets this far opens the session
    // if none is found. Null here means no session manager, or a session that could not be made.
    EDIT_SESSION *session = sessions ? keep_session(*sessions, *human) : nullptr;
    switch (request.request_code) {
    case data_request:
        answer_data(message, request, *human, *training, *database);
        return true;
    case commit_request:
        // session can be non-null only if sessions was, so one test covers both pointers.
        if (session)
            sessions->commit_edit_session(session, false, false, false);
        answer_empty(request);
        return true;
    case discard_request:
        if (session)
            sessions->discard_edit_session(human, session);
        answer_empty(request);
        return true;
    case run_ahead_request:
        run_ahead(message, request, *human, *training, *database);
        return true;
    default:
        return false;
    }
}
