/*
 * Lets a manager answer a news story of transfer speculation about a player, by choosing one of
 * the answers open to him. The window sends its choice with the player, the team and the news
 * item; the game side checks them against that item and keeps the choice in an edit session. A
 * state request is answered with the session's contents, which read_data takes over before a
 * rebuild. A finish request commits the session, and its reply closes the window. The confirmed
 * flag keeps a state request sent after finishing from being handled.
 */
#include "game_screens/manager_speculation_response_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_screens/talks_screen_support.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/media_manager.h"
#include "news/news_item.h"
#include "screen_framework/screen_server.h"
#include "widgets/table.h"

#include <memory>
#include <new>

namespace {

constexpr uint8_t screen_server_process = 1;
// Names the source in the refusals server_receive reports.
constexpr const char *handler = "MANAGER_SPECULATION_RESPONSE_SCREEN::server_receive";

// The answers shown of those open: the lowest, at most five of them.
uint32_t shown_answers(uint32_t choices)
{
    // Walks the open answers through next_answer_text, the function build_contents also hands to
    // the buttons, so both sides take them in the same order. A bit of 0 means none is left.
    uint32_t shown = 0;
    uint32_t left = choices;
    for (int32_t row = 0; row < TALKS_ANSWER_SCREEN::most_answers; ++row) {
        RAW_STRING text;
        const uint32_t bit = MEDIA_MANAGER::next_answer_text(left, text);
        if (bit == 0)
            break;
        shown |= bit;
    }
    return shown;
}

// None, or exactly one of the answers shown.
bool is_offered(uint32_t answer, uint32_t choices)
{
    // Clearing the lowest set bit leaves 0 when just one was set: 4 & 3 is 0, so 4 goes on to the
    // check against the shown answers, while 6 & 5 is 4, so 6 is refused as two answers at once.
    return answer == 0 || ((answer & (answer - 1)) == 0 && (answer & shown_answers(choices)) != 0);
}

} // namespace

MANAGER_SPECULATION_RESPONSE_SCREEN::MANAGER_SPECULATION_RESPONSE_SCREEN(PERSON *player, TEAM_BASE *team,
                                                                         TEAM_BASE *other_team,
                                                                         int32_t news_serial_id,
                                                                         uint8_t direction)
    : TALKS_ANSWER_SCREEN(screen_id, team, player, 0, 0, news_serial_id), other_team(other_team),
      direction(direction)
{
}

// Reads the fields in the order write_request wrote them and stops at the first that fails,
// keeping those already read. The assistant comes second here but after the chosen answer in a
// state reply, so the two layouts cannot share a reader.
MANAGER_SPECULATION_RESPONSE_SCREEN::MANAGER_SPECULATION_RESPONSE_SCREEN(MESSAGE &message)
    : TALKS_ANSWER_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    if (!database || !database->read_person_reference(player, message) ||
        !database->read_person_reference(assistant, message) ||
        !database->read_team_reference(team, message) || !message.read_long(advice) ||
        !message.read_unsigned_long(choices) || !message.read_unsigned_long(chosen) ||
        !database->read_team_reference(other_team, message) || !message.read_long(news_id))
        return;
    message.read_char(direction);
}

// Closing the window passes on the answer chosen so far, so the session holds it when the screen
// is opened again. After a finish the message carries confirmed as 1 and the game side drops it.
MANAGER_SPECULATION_RESPONSE_SCREEN::~MANAGER_SPECULATION_RESPONSE_SCREEN()
{
    send_body(state_request);
}

void MANAGER_SPECULATION_RESPONSE_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("transfer speculation");
}

// A failed write ends the chain, so no later field can land in the place of an earlier one.
void MANAGER_SPECULATION_RESPONSE_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (database && database->write_person_reference(player, message, 0) &&
        database->write_person_reference(assistant, message, 0) &&
        DATABASE::write_team_reference(team, message, 0, false) && message.write_long(advice) &&
        message.write_unsigned_long(choices) && message.write_unsigned_long(chosen) &&
        DATABASE::write_team_reference(other_team, message, 0, false) && message.write_long(news_id))
        message.write_char(direction);
}

void MANAGER_SPECULATION_RESPONSE_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    // An index of -1 stands for no player.
    arguments.set_value(person_key, TYPED_VALUE::construct_long(player ? player->get_index() : -1));
}

// The confirmed flag goes first so that server_receive can drop a late state request before
// reading anything else. The message is sent only when the whole body was written.
bool MANAGER_SPECULATION_RESPONSE_SCREEN::send_body(int32_t code)
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    return database && begin_message(message, code) && message.write_char(confirmed) &&
           database->write_person_reference(player, message, 0) &&
           DATABASE::write_team_reference(team, message, 0, false) && message.write_unsigned_long(chosen) &&
           DATABASE::write_team_reference(other_team, message, 0, false) && message.write_long(news_id) &&
           message.write_char(direction) && send_message(message, screen_server_process);
}

bool MANAGER_SPECULATION_RESPONSE_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action != finish_action)
        return TALKS_ANSWER_SCREEN::handle_action(action, event);
    // Sent once: the flag is never cleared.
    if (confirmed == 0) {
        // The finish request goes out while the flag is still 0. Setting it afterwards marks the
        // state request the destructor sends later, which would otherwise look for a session again
        // after the commit.
        send_body(finish_request);
        confirmed = 1;
    }
    return true;
}

void MANAGER_SPECULATION_RESPONSE_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // This reply has no body to read; any other code is taken as a state reply.
    if (code == committed_reply) {
        go_back();
        return;
    }
    DATABASE *database = get_database();
    PERSON *about = nullptr;
    // The player leads the reply so that one about somebody else can be ignored before any member
    // changes.
    if (!database || !database->read_person_reference(about, message) || about != player)
        return;
    // Taken only whole.
    TEAM_BASE *read_team = nullptr;
    // Everything is read into locals first, so a reply cut short leaves the old team, choices and
    // answer standing together.
    int32_t read_advice = 0;
    uint32_t read_choices = 0;
    uint32_t read_chosen = 0;
    PERSON *read_assistant = nullptr;
    TEAM_BASE *read_other = nullptr;
    int32_t read_news_id = 0;
    uint8_t read_direction = 0;
    if (!database->read_team_reference(read_team, message) || !message.read_long(read_advice) ||
        !message.read_unsigned_long(read_choices) || !message.read_unsigned_long(read_chosen) ||
        !database->read_person_reference(read_assistant, message) ||
        !database->read_team_reference(read_other, message) || !message.read_long(read_news_id) ||
        !message.read_char(read_direction))
        return;
    team = read_team;
    advice = read_advice;
    choices = read_choices;
    chosen = read_chosen;
    assistant = read_assistant;
    other_team = read_other;
    news_id = read_news_id;
    direction = read_direction;
    data_received = true;
    request_rebuild(true);
}

void MANAGER_SPECULATION_RESPONSE_SCREEN::build_contents()
{
    if (WIDGET *advice_text = find_child(advice_id)) {
        RAW_STRING text;
        MEDIA_MANAGER::get_speculation_advice(static_cast<uint8_t>(advice), text, assistant);
        advice_text->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    }
    auto *answers = dynamic_cast<TABLE *>(find_child(answers_id));
    if (!answers)
        return;
    // A copy is used up while the buttons are filled, so that choices keeps the full set for
    // write_request and for the next rebuild. The lambda holds it by reference, which lets each
    // call go on from where the last one stopped.
    uint32_t left = choices;
    chosen = fill_answer_buttons(*answers, chosen,
                                 [&left](RAW_STRING &text) { return MEDIA_MANAGER::next_answer_text(left, text); });
}

// ---- the game side

bool MANAGER_SPECULATION_RESPONSE_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    uint8_t was_answered = 0;
    if (!database || !message.read_char(was_answered))
        return false;
    // A state request from a window that has already finished is dropped here; a finish request
    // passes whatever the flag says.
    if (was_answered != 0 && request.request_code == state_request)
        return false;
    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint32_t answer = 0;
    TEAM_BASE *asked_other = nullptr;
    int32_t news_id = 0;
    uint8_t asked_direction = 0;
    // The order of send_body. The other team and the direction are read to complete the message,
    // but a new session takes both from the news item.
    if (!database->read_person_reference(player, message) || !database->read_team_reference(team, message) ||
        !message.read_unsigned_long(answer) || !database->read_team_reference(asked_other, message) ||
        !message.read_long(news_id) || !message.read_char(asked_direction))
        return false;
    GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!human || !sessions || !team || !player)
        return false;
    if (const char *refusal = MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_refusal(human, team, news_id)) {
        talks_screens::refuse(handler, refusal);
        return false;
    }

    // Whom and what the answer is about is the item's.
    NEWS_ITEM *item = human->find_news_item(news_id);
    // Building the screen the item would open is how its team, player, other team and direction
    // are learned. The pointer owns that screen until the function returns, and story points into
    // it, so story must not be kept any longer.
    const std::unique_ptr<SCREEN> opened(item ? item->screen_to_open() : nullptr);
    const auto *story = dynamic_cast<const MANAGER_SPECULATION_RESPONSE_SCREEN *>(opened.get());
    if (!story || !story->team || !story->player || talks_screens::is_answered(*item)) {
        talks_screens::refuse(handler, "no speculation of his waits for that answer");
        return false;
    }
    // From here on the item's team and player replace those the window sent, so the session keys
    // and the assistant come from the item.
    team = story->team;
    player = story->player;

    const int32_t key1 = team->get_index();
    const int32_t key2 = player->get_index();
    // A session is found by manager, type, team index and player index, so repeated requests for
    // the same story reach the same one and its stored answer.
    auto *session = dynamic_cast<MANAGER_SPECULATION_RESPONSE_EDIT_SESSION *>(
        sessions->find_edit_session(human, edit_session_types::manager_speculation_response, key1, key2));
    if (!session) {
        // Sent already: nothing more until it has been applied.
        if (sessions->find_committed_edit_session(human, edit_session_types::manager_speculation_response,
                                                  key1, key2))
            return false;
        // Until add_edit_session succeeds the new session belongs to this function, which deletes
        // it on failure. A failed allocation takes the same path, as deleting null does nothing.
        session = new (std::nothrow) MANAGER_SPECULATION_RESPONSE_EDIT_SESSION(
            team, player, story->other_team, news_id, story->direction);
        if (!session || !sessions->add_edit_session(human, session)) {
            delete session;
            return false;
        }
    }
    // Checked against the session's own answers, not against choices the window might hold. An
    // answer of 0 passes, so a window can ask for the state before anything is chosen.
    if (!is_offered(answer, session->allowed_answers)) {
        talks_screens::refuse(handler, "the speculation does not offer that answer");
        return false;
    }
    // Stored for state and finish requests alike, and before the commit, so that the commit sees
    // the latest choice.
    session->answer = answer;

    QVOS_MSG reply;
    if (request.request_code == finish_request) {
        // The session is not used again on this path once it has been committed; the reply carries
        // no fields of it.
        sessions->commit_edit_session(session, false, false, false);
        return SCREEN_SERVER::start_reply(reply, committed_reply, request) &&
               talks_screens::send_reply(reply, request);
    }
    PERSON *assistant = talks_screens::first_assistant_manager(team);
    // Written in the order read_data reads: the story code arrives there as advice, the buyer as
    // the other team and the mode as the direction. The assistant is looked up for each reply and
    // is not part of the session.
    return SCREEN_SERVER::start_reply(reply, state_reply, request) &&
           database->write_person_reference(session->player, reply, 0) &&
           DATABASE::write_team_reference(session->team, reply, 0, false) &&
           reply.write_long(session->story_code) && reply.write_unsigned_long(session->allowed_answers) &&
           reply.write_unsigned_long(session->answer) &&
           database->write_person_reference(assistant, reply, 0) &&
           DATABASE::write_team_reference(session->buyer, reply, 0, false) &&
           reply.write_long(session->news_id) && reply.write_char(session->mode) &&
           talks_screens::send_reply(reply, request);
}

namespace {

// With no message the screen starts without player or teams, with news id 0 and own_club_buys as
// its direction.
const SCREEN_REGISTRY::ENTERED entered_manager_speculation_response_screen(
    MANAGER_SPECULATION_RESPONSE_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message
                   ? new MANAGER_SPECULATION_RESPONSE_SCREEN(*message)
                   : new MANAGER_SPECULATION_RESPONSE_SCREEN(
                         nullptr, nullptr, nullptr, 0, MANAGER_SPECULATION_RESPONSE_SCREEN::own_club_buys);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        MANAGER_SPECULATION_RESPONSE_SCREEN::server_receive(message, request);
    });

} // namespace
