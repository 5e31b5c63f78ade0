/*
 * Shows what the board and supporters think of a manager and passes on the requests he makes of
 * his board. A window writes club, team, sub-option and flag to the game side, which fills a
 * BOARD_REPORT and sends it back with the club, the team and a newly worked out flag. read_data
 * keeps these and asks for a rebuild, and the event for a built tree fills the menus, the title
 * and the texts. Message fields are told apart by position alone, so a writer and its reader must
 * keep the same order.
 */
#include "game_screens/manager_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/persons/human_non_player.h"
#include "foundation/array.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "managers/manager_jobs/board_requests.h"
#include "managers/manager_jobs/manager_manager.h"
#include "screen_framework/screen_server.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint8_t screen_server_process = 1;
constexpr int32_t expectation_style = 3;
// The slots of texts and looked_up, and the words fill_texts composes, follow this order, so a
// change here needs the same change there.
constexpr uint32_t text_ids[MANAGER_SCREEN::text_count] = {
    MANAGER_SCREEN::board_opinion_id, MANAGER_SCREEN::board_expectation_id, MANAGER_SCREEN::fans_opinion_id,
    MANAGER_SCREEN::fans_expectation_id};

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

} // namespace

// A team decides before the club is looked at. A TEAM whose division has the unique id 40 gives 1;
// one in another division or in none, or a team that is no TEAM, gives 0. With no team, a club
// gives 1 and no club gives 0.
uint8_t MANAGER_SCREEN::restricted_for(const CLUB *club, const TEAM_BASE *team)
{
    if (team) {
        const auto *side = dynamic_cast<const TEAM *>(team);
        const COMP *league = side ? side->get_division() : nullptr;
        return league && league->get_unique_id() == restricted_league ? 1 : 0;
    }
    return club ? 1 : 0;
}

// ---- the game side

bool MANAGER_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    MANAGER_MANAGER *jobs = get_manager_manager();
    if (!database || !jobs)
        return false;
    if (request.request_code == board_request) {
        // Only for the club the asking manager runs, whatever club his window shows.
        GAME *game = get_game();
        HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
        TEAM_BASE *own = human ? human->get_club_team() : nullptr;
        CLUB *club = club_of(own);
        uint8_t kind = 0;
        // The kind comes from the window, so its range is checked before is_request_available sees
        // it. The flag is worked out from the manager's own team, not taken from the message.
        if (!club || !message.read_char(kind) || kind >= BOARD_REQUESTS::kind_count ||
            !MANAGER_MANAGER::is_request_available(kind, restricted_for(club, own) != 0))
            return false;
        jobs->get_board_requests().make_request(club, kind);
        return true;
    }
    // Any other request code is answered as a data request.
    CLUB *club = nullptr;
    TEAM_BASE *team = nullptr;
    int32_t sub_option = 0;
    uint8_t flag = 0;
    // The order in which write_arguments_to wrote them. The sub-option and the flag are read but
    // not used, as the reply works the flag out again from the club and the team.
    if (!database->read_club_reference(club, message) || !database->read_team_reference(team, message) ||
        !message.read_long(sub_option) || !message.read_char(flag))
        return false;
    BOARD_REPORT filled;
    if (club)
        jobs->fill_confidence_report(club, filled);
    else
        filled.fill_from_team(dynamic_cast<TEAM *>(team));
    // Report, club, team and flag go out in the order read_data takes them. A failed write ends
    // the call before anything is sent.
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, data_reply, request) || !filled.write(reply) ||
        !DATABASE::write_club_reference(club, reply) || !DATABASE::write_team_reference(team, reply, 0, false) ||
        !reply.write_char(restricted_for(club, team)))
        return false;
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

// ---- the window side

MANAGER_SCREEN::MANAGER_SCREEN(CLUB *for_club, TEAM_BASE *for_team)
    : XML_BASED_SCREEN(screen_id), club(for_club), team(for_team)
{
}

// Each member is set as soon as it is read, so a message that ends early keeps the fields before
// the break and leaves the rest at their defaults. The sub-option is read just to reach the flag
// behind it.
MANAGER_SCREEN::MANAGER_SCREEN(MESSAGE &message) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    CLUB *read_club = nullptr;
    TEAM_BASE *read_team = nullptr;
    int32_t ignored = 0;
    if (!database || !database->read_club_reference(read_club, message))
        return;
    club = read_club;
    if (!database->read_team_reference(read_team, message))
        return;
    team = read_team;
    if (message.read_long(ignored))
        message.read_char(restricted);
}

void MANAGER_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("confidence"));
}

// Serves both the data request and the history: server_receive and the message constructor read
// these four fields in this order.
bool MANAGER_SCREEN::write_arguments_to(MESSAGE &message) const
{
    return DATABASE::write_club_reference(club, message) && DATABASE::write_team_reference(team, message, 0, false) &&
           message.write_long(selected_sub_option) && message.write_char(restricted);
}

void MANAGER_SCREEN::write_request(MESSAGE &message)
{
    write_arguments_to(message);
}

// The first call sends the request and returns false. Later calls send nothing and return false
// until read_data has set data_received.
bool MANAGER_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
        request_refresh();
        data_requested = true;
        return false;
    }
    return data_received;
}

// Leaves both data flags alone, so it can be called again at any time; the report held stays until
// the next reply is read.
void MANAGER_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, data_request) && write_arguments_to(message))
        send_message(message, screen_server_process);
}

void MANAGER_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // A reply cut short keeps what could be read; the screen shows it all the same.
    DATABASE *database = get_database();
    CLUB *read_club = nullptr;
    TEAM_BASE *read_team = nullptr;
    if (database && report.read(message, database_versions::current) &&
        database->read_club_reference(read_club, message)) {
        club = read_club;
        if (database->read_team_reference(read_team, message)) {
            team = read_team;
            message.read_char(restricted);
        }
    }
    data_received = true;
    request_rebuild(true);
}

// A widget the layout lacks is remembered as null and not searched for again until handle_event
// clears the slots for a new tree.
WIDGET *MANAGER_SCREEN::text_widget(int32_t slot)
{
    if (!looked_up[slot]) {
        looked_up[slot] = true;
        texts[slot] = find_child(text_ids[slot]);
    }
    return texts[slot];
}

// The item's id is the request kind itself, which handle_action reads back through WIDGET::id_key.
// Without an actions menu the submenu pointer stays null and the loop does not run.
void MANAGER_SCREEN::fill_request_menu()
{
    MENU_ITEM_SOURCE *actions = get_actions_menu();
    MENU_ITEM_SOURCE *requests = actions ? actions->add_submenu(translated("Make Board Request"), requests_menu_id) : nullptr;
    for (int32_t kind = 0; requests && kind < BOARD_REQUESTS::kind_count; ++kind) {
        if (!MANAGER_MANAGER::is_request_available(kind, restricted != 0))
            continue;
        RAW_STRING name;
        board_request_name(kind, name);
        requests->add_item(translated(name.get_text()), uint32_t(kind), request_action);
    }
}

void MANAGER_SCREEN::fill_texts()
{
    RAW_STRING words[text_count];
    // A report without a club is worded as one on a national side.
    if (report.club)
        report.get_board_text(words[0]);
    else
        report.get_national_board_text(words[0]);
    report.get_league_verdict_text(words[1], expectation_style);
    report.get_supporters_text(words[2]);
    report.get_supporters_expectation_text(words[3], expectation_style);
    for (int32_t i = 0; i < text_count; ++i)
        if (WIDGET *widget = text_widget(i))
            widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(words[i]));
}

// The league is found through the club's first team, not through the team shown, so a screen
// without a club adds no items here.
void MANAGER_SCREEN::fill_league_teams()
{
    MENU_ITEM_SOURCE *menu = get_sub_options_menu();
    const TEAM_BASE *first = club ? club->get_first_team() : nullptr;
    const auto *side = dynamic_cast<const TEAM *>(first);
    auto *league = side ? dynamic_cast<ACTUAL_COMP *>(side->get_division()) : nullptr;
    if (!menu || !league || !league->is_active(true))
        return;
    STAGE *stage = league->get_stage(0);
    if (!stage || !stage->is_league())
        return;
    STEP_ARRAY<TEAM *, int16_t, 16> teams;
    const int16_t count = stage->get_teams(teams);
    // The loop is bounded by the returned count and by the array's own. The index becomes the
    // item's id, so a missing team leaves a gap in the ids.
    for (int32_t i = 0; i < count && i < teams.get_count(); ++i) {
        TEAM *member = teams.get(i);
        if (!member)
            continue;
        RAW_STRING text("<%team#1-short>");
        text.insert_client(1, member);
        MENU_ITEM *item = menu->add_item(text, uint32_t(i), league_team_action);
        if (!item)
            continue;
        // Stored as a TEAM_BASE pointer because handle_action casts the untyped pointer back to
        // exactly that type.
        item->set_value(team_key, TYPED_VALUE::construct_pointer(static_cast<TEAM_BASE *>(member)));
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(club && member->get_club() == club));
    }
}

bool MANAGER_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // A new tree: its text widgets are looked up again.
        for (int32_t i = 0; i < text_count; ++i) {
            looked_up[i] = false;
            texts[i] = nullptr;
        }
        fill_request_menu();
        // Named as the menu names it: the title bar would keep the screen shown before.
        set_plain_title(translated(team && team->is_national() ? "National Confidence" : "Club Confidence"));
        // The request menu and the title are set without a client human; the texts and the
        // league's teams need one.
        if (get_client_human(true)) {
            fill_texts();
            fill_league_teams();
        }
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool MANAGER_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == league_team_action) {
        const TYPED_VALUE &value = event.get_value(team_key);
        const auto *chosen = value.get_type() == TYPED_VALUE::type_pointer
                                 ? static_cast<const TEAM_BASE *>(value.get_pointer())
                                 : nullptr;
        club = club_of(chosen);
        // The new screen has a club but no team, so restricted_for gives 1 for it on the game side
        // and the reply restricts its request menu.
        goto_screen(new MANAGER_SCREEN(club, nullptr));
        return true;
    }
    if (action == request_action) {
        // The manager's own club replaces the one shown, as he may be looking at another club of
        // the league. The shown club is kept when he has none.
        const CLIENT_HUMAN *own = get_client_human(true);
        if (CLUB *own_club = own ? club_of(own->club_team) : nullptr)
            club = own_club;
        if (!club || !event.has_property(WIDGET::id_key))
            return false;
        // The range is checked on the full value, before it is narrowed to 8 bits for the message:
        // 256 would otherwise turn into 0, a different request.
        const uint32_t kind = event.get_value(WIDGET::id_key).get_unsigned_long();
        if (kind >= BOARD_REQUESTS::kind_count)
            return false;
        // The game side makes it for the club its manager runs; the board answers in the
        // news.
        QVOS_MSG message;
        if (begin_message(message, board_request) && message.write_char(uint8_t(kind)))
            send_message(message, screen_server_process);
        return true;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

namespace {

// Without a message the screen opens with neither club nor team. The result of server_receive is
// dropped, so a refused request brings no answer to the window.
const SCREEN_REGISTRY::ENTERED entered_manager_screen(
    MANAGER_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new MANAGER_SCREEN(*message) : new MANAGER_SCREEN(nullptr, nullptr);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { MANAGER_SCREEN::server_receive(message, request); });

} // namespace
