/*
 * Applies the requests of the friendly form and its date screen to an edit session that is found
 * by manager and team. A form request runs in a fixed order: read the team and check that it is
 * the manager's, find or create the session, load a proposal, read the fields, refresh the free
 * days, write the whole state, then close with a verdict on confirming or committing. The date
 * handler looks a session up but does not create one, so days and toggles do nothing until a form
 * request has made it. Fields carry no tags, so reader and writer depend on their exact order.
 */
#include "game_screens/friendly_server.h"

#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/client_records/client_team_fixtures.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "screen_framework/screen_server.h"

#include <algorithm>

namespace {

// No arrangement has more opponents than a tour of four dates.
constexpr int32_t most_slots = 4;

// Without a database this is a default-constructed date.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The mark for "no date" is day 0 of 1900, days of the year being counted from 0. It is tested
// before a date is used, as it would otherwise pass for a real day.
bool is_no_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900 && date.get_day_of_year() == 0;
}

// The request may name the process to answer through; otherwise the game process sends. With
// neither, the reply is dropped without an error.
void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : get_game();
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

// Compares addresses, so an entry matches only when it is the very same object.
template <class T> bool contains(const std::vector<T *> &list, const T *entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Reads the team's index, so the caller must have ruled out a null team. Null comes back when
// there is no session manager, no session, or one of another class.
FRIENDLY_EDIT_SESSION *find_session(HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    return sessions ? dynamic_cast<FRIENDLY_EDIT_SESSION *>(
                          sessions->find_edit_session(human, FRIENDLY_EDIT_SESSION::type, team->get_index(), -1))
                    : nullptr;
}

// A tour holds no more dates than a saved arrangement keeps: a fifth one is not taken.
void toggle_day(FRIENDLY_EDIT_SESSION &session, const QV_SHORT_DATE &date)
{
    // Dates are compared by the days between them, zero meaning the same day. A day already held
    // skips the limit below, so a full tour can still have one of its days toggled.
    const bool held = std::any_of(session.dates.begin(), session.dates.end(),
                                  [&](const QV_SHORT_DATE &each) { return each.get_days_since(date) == 0; });
    if (!held && session.kind == friendly_kinds::tour &&
        session.dates.size() >= static_cast<size_t>(FRIENDLY_EDIT_SESSION::most_tour_dates))
        return;
    session.toggle_date(date);
}

// Counts among the slots the kind needs, not the whole list. With 3 needed and opponents A, none,
// C, D the result is 2: D lies past the third slot.
int32_t filled_slots(const FRIENDLY_EDIT_SESSION &session)
{
    const int32_t slots = std::min(session.opponents_needed(), static_cast<int32_t>(session.opponents.size()));
    int32_t filled = 0;
    for (int32_t i = 0; i < slots; ++i)
        filled += session.opponents[static_cast<size_t>(i)] != nullptr;
    return filled;
}

// The opponents of the request, slot by slot: a slot past those the arrangement has is
// read and dropped, and a team the manager may not ask leaves its slot empty. False when
// the list cannot be read to its end.
bool read_opponents(MESSAGE &message, DATABASE &database, FRIENDLY_EDIT_SESSION &session)
{
    // Copied before the list is cleared, because a team that already stood in a slot is accepted
    // there again further down.
    const std::vector<TEAM_BASE *> before = session.opponents;
    session.opponents.clear();
    uint8_t count = 0;
    if (!message.read_char(count))
        return false;
    // A count of 6 with 3 slots needed keeps min(6, 3, 4) = 3. The max with 0 below stops a
    // negative need from turning into a huge size.
    const int32_t kept = std::min({static_cast<int32_t>(count), session.opponents_needed(), most_slots});
    session.opponents.resize(static_cast<size_t>(std::max(kept, 0)), nullptr);
    // Runs to the count sent, not to the slots kept, so that the message ends up behind the list
    // and the bytes after it are read from the right place.
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        if (!database.read_team_reference(team, message) || i >= kept || !team)
            continue;
        // A candidate, the side picked for the slot on the team screen, or one the
        // manager may pick there.
        const bool picked = static_cast<size_t>(i) < before.size() && before[static_cast<size_t>(i)] == team;
        // The earlier pick counts for its own slot alone: a team that stood in slot 0 does not get
        // into slot 1 by that test.
        if (contains(session.available_teams, team) || picked || session.can_choose_team(team))
            session.opponents[static_cast<size_t>(i)] = team;
    }
    return true;
}

// The fields after the kind. False when the request ends early: what was read stays.
bool read_arrangement(MESSAGE &message, DATABASE &database, FRIENDLY_EDIT_SESSION &session, uint8_t kind,
                      uint8_t &confirm, uint8_t &commit)
{
    // Set first because read_opponents asks the session how many slots it needs. A kind above
    // league leaves the session's kind as it was, and reading goes on.
    if (kind <= friendly_kinds::league)
        session.set_kind(kind);
    uint8_t venue = 0;
    uint16_t rules = 0;
    QV_SHORT_DATE date;
    RAW_STRING name;
    NATION *nation = nullptr;
    if (!message.read_char(venue))
        return false;
    session.venue = venue != 0 ? 1 : 0;
    if (!message.read_short(rules))
        return false;
    // An unlisted combination, such as 4, leaves the earlier rules in place.
    if (friendly_codes::is_known_rules(rules))
        session.match_rules = rules;
    if (!date.unpack(message) || !name.unpack(message))
        return false;
    // Other managers see the name: it is never a link, and no longer than a saved
    // arrangement may hold.
    name.strip_link_markup();
    // Cut after the links are stripped, so that removed markup does not use up the permitted
    // length.
    if (name.get_length() > PROPOSED_FRIENDLY_COMP::max_name_length)
        name.truncate(PROPOSED_FRIENDLY_COMP::max_name_length);
    session.name = name;
    if (!database.read_nation_reference(nation, message))
        return false;
    // No country is accepted and clears the choice; a country outside the session's tour list is
    // ignored. The candidates are rebuilt just when the country changes, and before the opponents
    // are read, since those are checked against them.
    if (nation != session.tour_nation && (!nation || contains(session.tour_nations, nation))) {
        session.tour_nation = nation;
        session.rebuild_available_teams();
    }
    if (!is_no_date(date)) {
        // Today gives 0 and is accepted, as is day 365; yesterday gives -1 and is ignored. The
        // date is a toggle rather than a value, so "no date" stands for no change.
        const int32_t ahead = date.get_days_since(today());
        if (ahead >= 0 && ahead <= friendly_codes::last_day_offset)
            toggle_day(session, date);
    }
    if (!read_opponents(message, database, session))
        return false;
    // The four closing bytes are read before the slot and the date flag are stored, so a request
    // that ends among them leaves both alone.
    uint8_t waiting = FRIENDLY_EDIT_SESSION::no_slot;
    uint8_t date_screen = 0;
    if (!message.read_char(waiting) || !message.read_char(date_screen) || !message.read_char(confirm) ||
        !message.read_char(commit))
        return false;
    // A slot must be one that the kind needs and lie below 4, or be the "none" mark; anything else
    // keeps the slot already waiting.
    if (waiting == FRIENDLY_EDIT_SESSION::no_slot ||
        (waiting < session.opponents_needed() && waiting < most_slots))
        session.choosing_slot = waiting;
    session.choosing = date_screen != 0 ? 1 : 0;
    return true;
}

// Writes the state without the verdict byte, which the caller appends. The lists go out as a count
// and then the entries, and the loop stops at the same capped number, so the two agree however
// long the list is. False means the reply is incomplete and must not be sent.
bool write_state(MESSAGE &reply, const FRIENDLY_EDIT_SESSION &session)
{
    if (!reply.write_char(session.kind) || !reply.write_char(session.venue) ||
        !reply.write_unsigned_short(session.match_rules))
        return false;
    for (const uint8_t free : session.free_days)
        if (!reply.write_char(free))
            return false;
    if (!session.name.pack(reply) || !DATABASE::write_record_reference_16(session.tour_nation, reply) ||
        !reply.write_char(static_cast<uint8_t>(std::clamp(session.opponents_needed(), 0, 255))) ||
        !reply.write_char(static_cast<uint8_t>(std::min<size_t>(session.dates.size(), 255))))
        return false;
    for (size_t i = 0; i < session.dates.size() && i < 255; ++i)
        if (!session.dates[i].pack(reply))
            return false;
    if (!reply.write_char(static_cast<uint8_t>(std::min<size_t>(session.opponents.size(), 255))))
        return false;
    for (size_t i = 0; i < session.opponents.size() && i < 255; ++i)
        if (!DATABASE::write_team_reference(session.opponents[i], reply, 0, false))
            return false;
    const uint16_t candidates = static_cast<uint16_t>(std::min<size_t>(session.available_teams.size(), UINT16_MAX));
    if (!reply.write_unsigned_short(candidates))
        return false;
    for (uint16_t i = 0; i < candidates; ++i)
        if (!DATABASE::write_team_reference(session.available_teams[i], reply, 0, false))
            return false;
    const uint16_t nations = static_cast<uint16_t>(std::min<size_t>(session.tour_nations.size(), UINT16_MAX));
    if (!reply.write_unsigned_short(nations))
        return false;
    for (uint16_t i = 0; i < nations; ++i)
        if (!DATABASE::write_record_reference_16(session.tour_nations[i], reply))
            return false;
    return true;
}

} // namespace

// Compares whole values, not single bits. Golden goal is 0x21 and so already holds the extra time
// bit; with penalties it is 0x23, while 0x20 alone is refused.
bool friendly_codes::is_known_rules(uint16_t rules)
{
    switch (rules) {
    case 0:
    case extra_time:
    case golden_goal:
    case penalties:
    case extra_time | penalties:
    case golden_goal | penalties:
        return true;
    default:
        return false;
    }
}

// The order decides which fault is reported: a cup with neither date nor name gives no_date.
uint8_t friendly_codes::find_confirm_fault(uint8_t kind, int32_t date_count, bool has_name, uint16_t rules,
                                           bool has_tour_country, int32_t filled, int32_t slots)
{
    const bool tournament = kind == friendly_kinds::cup || kind == friendly_kinds::league;
    if (date_count == 0)
        return faults::no_date;
    if (tournament && !has_name)
        return faults::no_name;
    // Rules of 1, extra time alone, have no penalties bit and fail here; 3 passes.
    if (kind == friendly_kinds::cup && !(rules & penalties))
        return faults::no_penalties;
    if (kind == friendly_kinds::tour && !has_tour_country)
        return faults::no_tour_country;
    // A match wants exactly one opponent, while the other kinds want their slots filled: a tour
    // with 2 of 3 filled is refused below.
    if (kind == friendly_kinds::match && filled != 1)
        return faults::no_opponent;
    if (kind != friendly_kinds::match && filled < slots)
        return faults::too_few_opponents;
    return faults::none;
}

void handle_friendly_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    using namespace friendly_codes;
    GAME *game = get_game();
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    DATABASE *database = get_database();
    if (!game || !sessions || !database)
        return;
    const int32_t code = request.request_code;
    if (code != state_request && code != discard_request)
        return;
    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE proposed;
    uint8_t kind = no_kind;
    // A discard carries the team alone; a state request also has the proposed date and the kind.
    if (!database->read_team_reference(team, message) ||
        (code != discard_request && (!proposed.unpack(message) || !message.read_char(kind))))
        return;
    HUMAN_NON_PLAYER *human = game->get_human_for_client(request);
    if (!human || !team)
        return;
    // A request may name any team; only the manager's own get an arrangement.
    if (EDIT_SESSION_MANAGER::get_team_refusal(human, team)) {
        report_error(true, "handle_friendly_request - The team is not the manager's.", 0);
        return;
    }
    FRIENDLY_EDIT_SESSION *session = find_session(human, team);
    if (code == discard_request) {
        // Without a session there is nothing to discard, and none is created for it. No answer is
        // sent in either case.
        if (session)
            sessions->discard_edit_session(human, session);
        return;
    }
    if (!session) {
        session = new FRIENDLY_EDIT_SESSION(human, team);
        // Once added, the session belongs to the manager of sessions; if it is refused it is still
        // owned here and has to be deleted.
        if (!sessions->add_edit_session(human, session)) {
            delete session;
            return;
        }
    }
    // Loaded before the form's fields, so that fields in the same request are applied on top of
    // the proposal.
    if (!is_no_date(proposed))
        session->load_proposal(proposed);
    uint8_t confirm = 0;
    uint8_t commit = 0;
    if (kind != no_kind) {
        const bool read = read_arrangement(message, *database, *session, kind, confirm, commit);
        // Refreshed even after a failed read, because the fields read up to that point have
        // already changed the session.
        session->update_free_days();
        if (!read)
            return;
    }

    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, state_reply, request) || !write_state(reply, *session))
        return;
    bool may_commit = false;
    if (!confirm && !commit) {
        if (!reply.write_char(nothing_asked))
            return;
    } else if (find_confirm_fault(session->kind, static_cast<int32_t>(session->dates.size()),
                                  session->name.get_length() > 0, session->match_rules,
                                  session->tour_nation != nullptr, filled_slots(*session),
                                  session->opponents_needed()) != faults::none) {
        // Only a form that skipped its own checks sends this.
        if (!reply.write_char(nothing_asked))
            return;
    } else if (!session->check_proposal()) {
        // A clash naming no team is at the team's own ground.
        TEAM_BASE *busy = session->clash_team ? session->clash_team : session->team;
        // This verdict has more behind it: the reference of the team that is busy.
        if (!reply.write_char(team_unavailable) || !DATABASE::write_team_reference(busy, reply, 0, false))
            return;
    } else {
        may_commit = commit != 0;
        if (!reply.write_char(confirm ? may_confirm : committed))
            return;
    }
    // Comes after the reply is fully written: a reply that failed has returned by now and commits
    // nothing, and the session is not touched again below.
    if (may_commit)
        sessions->commit_edit_session(session, false, false, false);
    send_reply(reply, request);
}

void handle_friendly_date_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    using namespace friendly_codes;
    GAME *game = get_game();
    DATABASE *database = get_database();
    if (!game || !database)
        return;
    HUMAN_NON_PLAYER *human = game->get_human_for_client(request);
    TEAM_BASE *team = nullptr;
    if (!database->read_team_reference(team, message) || !team)
        return;
    switch (request.request_code) {
    case fixtures_request: {
        QVOS_MSG reply;
        if (SCREEN_SERVER::start_reply(reply, fixtures_reply, request) && write_team_fixtures(reply, team, human, 0))
            send_reply(reply, request);
        return;
    }
    case days_request: {
        int32_t first = 0;
        int32_t last = 0;
        if (!message.read_long(first) || !message.read_long(last) || !human)
            return;
        FRIENDLY_EDIT_SESSION *session = find_session(human, team);
        if (!session)
            return;
        // Only the days a friendly may be arranged on: a range of two billion days
        // would be written byte by byte.
        first = std::max(first, 0);
        // A request for -5 to 1000 becomes 0 to 365, which is 366 state bytes. The clamped bounds
        // go back ahead of them, so the receiver can tell which days they stand for.
        last = std::min(last, last_day_offset);
        QVOS_MSG reply;
        if (!SCREEN_SERVER::start_reply(reply, days_reply, request) || !reply.write_long(first) ||
            !reply.write_long(last))
            return;
        // Taken once, so that the whole range is counted from the same day.
        const QV_SHORT_DATE now = today();
        for (int32_t i = first; i <= last; ++i)
            if (!reply.write_char(session->date_state(now.add_days(static_cast<int16_t>(i)))))
                return;
        send_reply(reply, request);
        return;
    }
    case toggle_request: {
        int32_t offset = -1;
        // The offset has the same bounds as the days above. A toggle gets no answer, so its effect
        // shows when the days or the form are next asked for.
        if (!message.read_long(offset) || !human || offset < 0 || offset > last_day_offset)
            return;
        if (FRIENDLY_EDIT_SESSION *session = find_session(human, team)) {
            toggle_day(*session, today().add_days(static_cast<int16_t>(offset)));
            session->update_free_days();
        }
        return;
    }
    default:
        return;
    }
}
