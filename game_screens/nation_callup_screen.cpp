/*
 * Asks a national manager to confirm adding a player to, or removing him from, the squad or
 * shortlist of one of his nation's sides. The window sends player, kind and side kind through
 * send_state; server_receive finds or makes an edit session for the change, checks it, and answers
 * with the side and a refusal code. read_data stores both, and build_contents picks the wording
 * from them. Confirming commits the session, and the committed reply takes the screen back. Writer
 * and reader must agree on the order of the message fields.
 */
#include "game_screens/nation_callup_screen.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "screen_framework/screen_server.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/text.h"

#include <new>

namespace {

constexpr uint8_t screen_server_process = 1;
constexpr int32_t body_height = 50;

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// Without a side its tokens read as nothing.
void blank_team_tokens(RAW_STRING &text)
{
    // The marker stops before the end of the token so that forms such as "<%team#1-short>" match
    // too.
    const RAW_STRING marker("<%team#1");
    // Each pass takes at least the marker away.
    for (int32_t at = text.find(marker, 0, true); at >= 0; at = text.find(marker, at, true)) {
        const int32_t close = text.find_char(at, '>');
        // A token with no closing bracket cannot be cut out alone, so the text ends where the
        // token starts. Otherwise the search resumes at the same position, where the rest of the
        // text has moved up.
        if (close >= text.get_length()) {
            text.truncate(at);
            return;
        }
        text.erase_range(at, close);
    }
}

void fill_side(RAW_STRING &text, const TEAM_BASE *side, int8_t variant)
{
    // The side can be null: a state request that got no session is answered without one, and the
    // texts must still read without raw tokens.
    if (side)
        text.insert_client(1, side, variant);
    else
        blank_team_tokens(text);
}

struct CHANGE_TEXTS
{
    uint8_t kind;
    bool refused;
    const char *subtitle;
    const char *body;
};

// A row is chosen by kind and refusal together, and each pair appears once. Kind 2 with a refusal
// code of 3 gives "Could Not Remove Player From Squad"; for the wording the code matters only as
// zero or not.
constexpr CHANGE_TEXTS change_texts[] = {
    {1, false, "Add Player To <%team#1-short> Squad", "Add <%person#1> to <%team#1-short> squad?"},
    {1, true, "Could Not Add Player To Squad",
     "<%person#1> can not be added to the <%team#1-short> squad at the current time."},
    {2, false, "Remove Player From <%team#1-short> Squad", "Remove <%person#1> from <%team#1-short> squad?"},
    {2, true, "Could Not Remove Player From Squad",
     "<%person#1> cannot be removed from the <%team#1-short> squad at the current time."},
    {3, false, "Add Player To <%team#1-short> Shortlist", "Add <%person#1> to <%team#1-short> shortlist?"},
    {3, true, "Could Not Add Player To Shortlist", "Add <%person#1> to <%team#1-short> shortlist?"},
    {4, false, "Remove Player From <%team#1-short> Shortlist", "Remove <%person#1> from <%team#1-short> shortlist?"},
    {4, true, "Remove Player From <%team#1-short> Shortlist", "Remove <%person#1> from <%team#1-short> shortlist?"},
};

// The nation's side the human runs as its manager; none when he runs none.
TEAM_BASE *managed_side(const HUMAN_NON_PLAYER *human)
{
    TEAM_BASE *national = human ? human->get_national_team() : nullptr;
    // server_receive calls through the owner without testing it, so a side without one must not be
    // returned.
    return national && national->get_owner() && job_is_manager(human->get_national_job()) ? national : nullptr;
}

} // namespace

bool NATION_CALLUP_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    uint8_t was_confirmed = 0;
    if (!database || !message.read_char(was_confirmed))
        return false;
    // After a confirmation a refresh is neither checked nor answered.
    if (was_confirmed != 0 && request.request_code == state_request)
        return false;
    // The order is that of send_state: player, kind, then the side kind as one byte. A request
    // without a player is dropped with no reply.
    PERSON *person = nullptr;
    uint8_t asked_kind = 0;
    uint8_t asked_team_kind = 0;
    if (!database->read_person_reference(person, message) || !message.read_char(asked_kind) ||
        !message.read_char(asked_team_kind) || !person)
        return false;
    GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    if (!human)
        return false;

    // A change only for a side of the nation he runs, of a kind there is: anything else
    // is refused, with no session to commit.
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    const TEAM_BASE *own = managed_side(human);
    // Stays null when the change is not his to make; a state request then gets not_allowed and no
    // side, and a confirmation commits nothing.
    NATION_CALLUP_EDIT_SESSION *session = nullptr;
    if (own && sessions && asked_kind >= add_to_squad && asked_kind <= remove_from_shortlist) {
        // The key is manager, player and kind, without the side, so a session found here can be
        // for a different side and has to be compared.
        session = dynamic_cast<NATION_CALLUP_EDIT_SESSION *>(sessions->find_edit_session(
            human, edit_session_types::nation_callup, person->get_index(), asked_kind));
        // A session left open for another of his sides gives way to one for the side asked.
        const TEAM_BASE *asked = own->get_owner()->get_team_of_kind(asked_team_kind);
        if (session && session->team != asked) {
            sessions->discard_edit_session(human, session);
            session = nullptr;
        }
        if (!session) {
            session = new (std::nothrow) NATION_CALLUP_EDIT_SESSION(human, person, asked_kind, asked_team_kind);
            // If the session cannot be added it still belongs here and is deleted; a state request
            // is then answered as not allowed.
            if (session && !sessions->add_edit_session(human, session)) {
                delete session;
                session = nullptr;
            }
        }
        // Found and new sessions alike are checked on each request, confirmations included, before
        // the status is read or the change committed.
        if (session)
            session->check();
    }

    QVOS_MSG reply;
    if (request.request_code == confirm_request) {
        // A refused change is committed all the same and changes nothing.
        if (session)
            sessions->commit_edit_session(session, false, false, false);
        // The confirmation is answered even when there was no session, so the window goes back
        // either way. No body follows the code.
        if (!SCREEN_SERVER::start_reply(reply, committed_reply, request))
            return false;
    } else {
        TEAM_BASE *shown = session ? session->team : nullptr;
        const uint8_t code = session ? session->status : not_allowed;
        // read_data takes these in the same order: the side, then the code. The reply is complete
        // before the send below, so a failed write sends nothing.
        if (!SCREEN_SERVER::start_reply(reply, state_reply, request) ||
            !DATABASE::write_team_reference(shown, reply, 0, false) || !reply.write_char(code))
            return false;
    }
    PROCESS *server = request.server ? request.server : game;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

// ---- the window side

NATION_CALLUP_SCREEN::NATION_CALLUP_SCREEN(PERSON *player, uint8_t kind, int16_t team_kind)
    : GLOBAL_SCREEN(screen_id), player(player), kind(kind), team_kind(team_kind)
{
}

NATION_CALLUP_SCREEN::NATION_CALLUP_SCREEN(MESSAGE &message) : GLOBAL_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    PERSON *read_player = nullptr;
    if (!database || !database->read_person_reference(read_player, message))
        return;
    player = read_player;
    if (message.read_char(kind))
        message.read_short(team_kind);
}

void NATION_CALLUP_SCREEN::write_request(MESSAGE &message)
{
    DATABASE *database = get_database();
    // Here the side kind is written as a short, as the message constructor reads it, while
    // send_state writes one byte for server_receive. The two forms are not interchangeable.
    if (database && database->write_person_reference(player, message, 0) && message.write_char(kind))
        message.write_short(team_kind);
}

bool NATION_CALLUP_SCREEN::send_state(int32_t code)
{
    DATABASE *database = get_database();
    // With one byte for the side kind, 2 arrives as 2 but -1 would arrive as 255.
    QVOS_MSG message;
    // The team kind goes as its low byte.
    return database && begin_message(message, code) && message.write_char(confirmed ? 1 : 0) &&
           database->write_person_reference(player, message, 0) && message.write_char(kind) &&
           message.write_char(uint8_t(team_kind & 0xFF)) && send_message(message, screen_server_process);
}

bool NATION_CALLUP_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

void NATION_CALLUP_SCREEN::request_refresh()
{
    send_state(state_request);
}

bool NATION_CALLUP_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action != confirm_action)
        return GLOBAL_SCREEN::handle_action(action, event);
    // Sent once: the flag stays set, so a second press sends nothing.
    if (!confirmed) {
        // The flag is raised only once the send succeeds: a failed one can be tried again, and
        // refreshes after a good one carry 1, which server_receive ignores.
        if (send_state(confirm_request))
            confirmed = true;
    }
    return true;
}

void NATION_CALLUP_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // The committed reply has no body, so this test comes before the reads.
    if (code == committed_reply) {
        go_back();
        return;
    }
    DATABASE *database = get_database();
    // Read into locals first, so a message that breaks off leaves side, refusal and data_received
    // as they were.
    TEAM_BASE *read_side = nullptr;
    uint8_t read_refusal = 0;
    if (!database || !database->read_team_reference(read_side, message) || !message.read_char(read_refusal))
        return;
    side = read_side;
    refusal = read_refusal;
    data_received = true;
    request_rebuild(true);
}

void NATION_CALLUP_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    get_default_title_colours(title.text_colour, title.background, title.outline);
    if (side) {
        title.background = COLOUR(side->get_background_colour(0));
        title.text_colour = COLOUR(side->get_foreground_colour(0));
        title.outline = COLOUR(0);
        title.text = RAW_STRING("<%team#1-short>");
        title.text.insert_client(1, side, -1);
    }
    set_title(title);

    // Only a change that can be made is offered, and only for a side.
    if (refusal == 0 && side)
        add_action(translated("Confirm"), confirm_action, RAW_STRING());

    // Cleared first: a kind with no row, such as the 0 of a screen made without a message, then
    // shows empty texts rather than those of an earlier build.
    subtitle_text = RAW_STRING();
    body_text = RAW_STRING();
    for (const CHANGE_TEXTS &texts : change_texts) {
        if (texts.kind != kind || texts.refused != (refusal != 0))
            continue;
        // The tokens sit in the translated text, so translation comes before the names are put in.
        subtitle_text = translated(texts.subtitle);
        fill_side(subtitle_text, side, 0);
        body_text = translated(texts.body);
        body_text.insert_client(1, player, 0);
        fill_side(body_text, side, 0);
    }
    set_subtitle(subtitle_text);

    auto *box = dynamic_cast<CONTAINER *>(create_child_by_code(PLAIN_BOX::class_code));
    if (!box)
        return;
    box->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 4, 4), true);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 4), true);
    WIDGET *text = box->create_child_by_code(TEXT::class_code);
    if (!text)
        return;
    text->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    text->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(body_text));
    text->set_property(WIDGET::height_key, TYPED_VALUE::construct_long(body_height));
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_nation_callup_screen(
    NATION_CALLUP_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new NATION_CALLUP_SCREEN(*message) : new NATION_CALLUP_SCREEN(nullptr, 0, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        // The result is dropped here: the registry is not told whether a reply went.
        NATION_CALLUP_SCREEN::server_receive(message, request);
    });

} // namespace
