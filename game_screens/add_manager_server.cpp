// The game side of the add-manager screen: the pending manager's edit session follows the
// form, the teams that may be taken go out as the team list, and a confirmation adds him.
#include "game_screens/add_manager_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/find_nation.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "kernel/process.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "platform/keyboard_language.h"
#include "screen_framework/screen_server.h"

namespace {

// The two type codes is_listed_comp lets through; a competition of another type never enters the
// top level of the team list.
constexpr uint8_t top_league_type = 0;
constexpr uint8_t lower_league_type = 1;
// Stands where the next team id would come and has no availability byte after it, so a reader must
// test the id before reading on.
constexpr int32_t end_of_clubs = -1;

// True means the reply was handed to a server process, not that the client has it. A request that
// names no server goes out through the game.
bool send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

// Decides what the top level of the team list holds. write_team_list does not apply it to the
// divisions of a parent competition.
bool is_listed_comp(const ACTUAL_COMP *comp)
{
    if (!comp || !comp->get_nation())
        return false;
    const uint8_t type = comp->get_type_code();
    return (type == top_league_type || type == lower_league_type) && comp->is_active(true);
}

// The competition's first teams in its table's order, each with whether no human runs it.
bool write_club_list(const ACTUAL_COMP *comp, MESSAGE &reply)
{
    // Without a competition or its table the loop is skipped and the end mark alone is written,
    // which reads as an empty list. Teams 40 and 52, the second run by a human, go out as 40, 1,
    // 52, 0, -1.
    const COMP_STATS *stats = comp ? comp->get_comp_stats() : nullptr;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        const TEAM *team = entry ? entry->team : nullptr;
        if (!team || team->get_kind() != TEAM_BASE::first_team)
            continue;
        if (!reply.write_long(team->get_unique_id()) || !reply.write_char(team->is_human_managed(true) ? 0 : 1))
            return false;
    }
    return reply.write_long(end_of_clubs);
}

// A name from a client is shown on every client's screens: it keeps the session's bound,
// and neither link markup nor control bytes, so it can never become a link or a break.
void clean_name(RAW_STRING &name)
{
    name.strip_link_markup();
    // Runs from the end because a removal moves the later bytes down; going forwards, the byte
    // after a removed one would be skipped. Bytes from 0x80 up stay.
    for (int32_t i = name.get_length() - 1; i >= 0; --i)
        if (const uint8_t c = name.get_char(i); c < 0x20 || c == 0x7F)
            name.remove_char(i);
    // Cut last, so that markup and control bytes do not use up the length allowed to the name
    // itself.
    if (name.get_length() > ADD_MANAGER_EDIT_SESSION::longest_name)
        name.truncate(ADD_MANAGER_EDIT_SESSION::longest_name);
}

// A day beyond its year is no date.
QV_SHORT_DATE checked_date(int16_t day, uint16_t year)
{
    // Months count from 0 here, so this is 31 December, and its day number follows the length of
    // that year.
    const QV_SHORT_DATE last(31, 11, year, 0);
    if (day < 0 || day > last.get_day_of_year())
        return QV_SHORT_DATE();
    return QV_SHORT_DATE(day, year);
}

// Finds the pending manager's edit session or makes it on his first request; later requests get
// the same one, which is how his details last between them. None when there is no session manager
// or it refuses the new session.
ADD_MANAGER_EDIT_SESSION *find_session(HUMAN_NON_PLAYER *human)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!sessions)
        return nullptr;
    if (auto *session = dynamic_cast<ADD_MANAGER_EDIT_SESSION *>(
            sessions->find_edit_session(human, edit_session_types::add_manager, -1, -1)))
        return session;
    auto *session = new ADD_MANAGER_EDIT_SESSION(human);
    if (!sessions->add_edit_session(human, session))
        return nullptr;
    return session;
}

// Another human runs the team.
bool is_taken_by_human(const TEAM_BASE *team)
{
    // A side that is not a TEAM or has no manager counts as free, and so does one whose manager is
    // not human.
    const auto *side = dynamic_cast<const TEAM *>(team);
    const PERSON *running = side ? side->get_manager() : nullptr;
    return running && running->is_human();
}

} // namespace

// Compares the whole name with the table's: "German" gives 771, while a name that is not listed,
// such as "Polish", falls through to 765.
int32_t keyboard_language_nation_id(const RAW_STRING &language)
{
    static const struct
    {
        const char *name;
        int32_t nation_id;
    } nations[] = {{"English (US)", 390}, {"Spanish", 796},   {"French", 769},    {"German", 771},
                   {"Italian", 776},      {"Danish", 764},    {"Dutch", 784},     {"Norwegian", 786},
                   {"Portuguese", 788},   {"Swedish", 797},   {"Japanese", 116},  {"Korean", 135}};
    for (const auto &each : nations)
        if (language.equals(RAW_STRING(each.name)))
            return each.nation_id;
    return 765;
}

// Asks the machine the game side runs on, not the client's; write_details_reply sends the result
// as the nation to offer.
NATION *get_keyboard_language_nation()
{
    RAW_STRING language;
    keyboard_language_name(language);
    return find_nation_by_id(keyboard_language_nation_id(language));
}

void ADD_MANAGER_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    // A human already in the game gets no answer, and no session is made for him.
    if (!human || human->in_game)
        return;
    ADD_MANAGER_EDIT_SESSION *session = find_session(human);
    if (!session)
        return;
    switch (request.request_code) {
    case cancel_request:
        // The pending manager leaves, and his details with him: a record handed out again
        // starts with an empty form.
        if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
            sessions->discard_edit_session(human, session);
        // Comes after the discard, which still needs the human to find his session. The session
        // must not be used from here on.
        game->resign_current_human(request);
        return;
    case refresh_request: {
        // Has to be read though its value goes unused, because the details flag stands behind it
        // in the message.
        uint8_t list_current = 0;
        if (!message.read_char(list_current))
            return;
        // The whole list goes every time, whatever the client holds.
        write_team_list(request);
        // With flag 0 the session stays as it was and the reply returns what the game side already
        // holds. With details, the reply shows what the reading made of them, such as a cleaned
        // name or a dropped team.
        uint8_t has_details = 0;
        if (message.read_char(has_details) && has_details != 0)
            read_details_request(message, *session);
        write_details_reply(request, *session);
        return;
    }
    case confirm_request:
        server_confirm(message, *session, request);
        return;
    default:
        return;
    }
}

bool ADD_MANAGER_SCREEN::read_details_request(MESSAGE &message, ADD_MANAGER_EDIT_SESSION &session)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    // Read into a local first, so the session takes a name only once it was read whole and
    // cleaned.
    for (RAW_STRING *name : {&session.first_name, &session.last_name}) {
        RAW_STRING read;
        if (!read.unpack(message))
            return false;
        clean_name(read);
        *name = read;
    }
    // This order must stay that of write_details on the form's side. It differs from
    // write_details_reply, which puts nationality and date before the passwords.
    if (!session.password.unpack(message) || !session.password_check.unpack(message) ||
        !message.read_char(session.use_password) || !message.read_long(session.team_id) ||
        !database->read_nation_reference(session.nationality, message))
        return false;
    int16_t day = 0;
    uint16_t year = 0;
    if (!message.read_short(day) || !message.read_short(year))
        return false;
    session.date_of_birth = checked_date(day, year);
    if (!message.read_long(session.favourite_club_id))
        return false;

    // A team whose division is gone or stopped cannot be taken; an id no team has stays,
    // and the creation refuses it.
    if (session.team_id > 0)
        if (const auto *team = dynamic_cast<const TEAM *>(database->find_team_by_unique_id(session.team_id))) {
            const COMP *division = team->get_division();
            if (!division || !division->is_active(true))
                session.team_id = NEW_MANAGER_DATA::no_team;
        }
    // The pending human bears the typed names from each complete block on, not only once he is
    // confirmed.
    if (session.manager)
        session.manager->set_names(session.first_name, session.last_name);
    return true;
}

void ADD_MANAGER_SCREEN::server_confirm(MESSAGE &message, ADD_MANAGER_EDIT_SESSION &session,
                                        const SELECT_SCREEN_INFO &request)
{
    if (!read_details_request(message, session))
        return;
    // Fetched before the creation, since the discard below needs the human after create_manager
    // has run.
    HUMAN_NON_PLAYER *human = session.manager;
    if (session.create_manager()) {
        QVOS_MSG added;
        if (SCREEN_SERVER::start_reply(added, added_reply, request))
            send_reply(added, request);
        if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
            sessions->discard_edit_session(human, &session);
        return;
    }
    // Taken meanwhile by another human: the form explains that. Any other refusal of the
    // team (none chosen, a side no one may take) sends him back to choosing one.
    const DATABASE *database = get_database();
    const TEAM_BASE *team = database ? database->find_team_by_unique_id(session.team_id) : nullptr;
    const bool taken = team && is_taken_by_human(team);
    // A team run by a human keeps its id, so the form can still show it; a missing or forbidden
    // one becomes -1. A team he could take also keeps its id, as the refusal had another cause.
    if (!taken && (!team || !ADD_MANAGER_EDIT_SESSION::can_take_team(team)))
        session.team_id = NEW_MANAGER_DATA::no_team;
    // Sent on each refusal, because a details reply is what enables Confirm on the form again.
    write_details_reply(request, session);
    if (!taken)
        return;
    QVOS_MSG reply;
    if (SCREEN_SERVER::start_reply(reply, team_taken_reply, request))
        send_reply(reply, request);
}

// Writes nested runs closed by empty references. A competition is its reference and a flag: after
// 0 comes its club list, after 1 its divisions, each a reference and a club list, up to an empty
// reference. One more empty reference ends the whole. A failed write returns before the send, so
// no half list goes out.
bool ADD_MANAGER_SCREEN::write_team_list(const SELECT_SCREEN_INFO &request)
{
    const DATABASE *database = get_database();
    QVOS_MSG reply;
    if (!database || !SCREEN_SERVER::start_reply(reply, team_list_reply, request))
        return false;
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    for (int32_t g = 0; groups && g < groups->get_group_count(); ++g) {
        RULE_GROUP *group = groups->get_group(g);
        if (!group || !group->get_nation())
            continue;
        ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
        for (int32_t c = 0; c < comps.get_count(); ++c) {
            const ACTUAL_COMP *comp = comps.get(c);
            if (!is_listed_comp(comp))
                continue;
            const auto *parent = comp->is_parent() ? dynamic_cast<const PARENT_COMP *>(comp) : nullptr;
            if (!database->write_comp_reference(comp, reply) || !reply.write_char(parent ? 1 : 0))
                return false;
            if (!parent) {
                if (!write_club_list(comp, reply))
                    return false;
                continue;
            }
            for (int32_t k = 0; k < parent->get_children().get_count(); ++k) {
                const ACTUAL_COMP *child = parent->get_children().get(k);
                // An empty child must be skipped, since its reference would read as the end of the
                // divisions.
                if (!child)
                    continue;
                if (!database->write_comp_reference(child, reply) || !write_club_list(child, reply))
                    return false;
            }
            if (!database->write_comp_reference(nullptr, reply))
                return false;
        }
    }
    return database->write_comp_reference(nullptr, reply) && send_reply(reply, request);
}

bool ADD_MANAGER_SCREEN::write_details_reply(const SELECT_SCREEN_INFO &request,
                                             const ADD_MANAGER_EDIT_SESSION &session)
{
    const DATABASE *database = get_database();
    QVOS_MSG reply;
    if (!database || !SCREEN_SERVER::start_reply(reply, details_reply, request))
        return false;
    // None when no team has the id. The id is sent beside the reference, so it reaches the form
    // even then.
    const TEAM_BASE *team = database->find_team_by_unique_id(session.team_id);
    const bool written =
        session.first_name.pack(reply) && session.last_name.pack(reply) &&
        DATABASE::write_record_reference_16(session.nationality, reply) && session.date_of_birth.pack(reply) &&
        session.password.pack(reply) && session.password_check.pack(reply) && reply.write_char(session.use_password) &&
        DATABASE::write_team_reference(team, reply, 0, false) && reply.write_long(session.team_id) &&
        reply.write_long(session.favourite_club_id) &&
        DATABASE::write_record_reference_16(get_keyboard_language_nation(), reply);
    return written && send_reply(reply, request);
}
