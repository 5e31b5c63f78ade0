/*
 * Shows a player's grievance with the assistant's advice, lets the manager pick an answer, and
 * settles that answer on the game side. The screen half sends its choice through send_body;
 * server_receive checks it against the manager's news item and keeps it in an edit session found
 * by team and player index. A state request is answered with the session's contents, which
 * read_data takes over and build_contents shows. A finish request commits the session, and its
 * reply closes the screen. Field order ties the methods in pairs: write_request with the message
 * constructor, send_body with server_receive, and the state reply with read_data.
 */
#include "game_screens/player_conflict_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_screens/talks_screen_support.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/player_conflict_edit_session.h"
#include "managers/morale/morale_manager.h"
#include "news/news_item.h"
#include "screen_framework/screen_server.h"
#include "widgets/button.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <memory>
#include <new>

namespace {

constexpr uint8_t screen_server_process = 1;
constexpr const char *handler = "PLAYER_CONFLICT_SCREEN::server_receive";

void set_text(WIDGET *widget, const RAW_STRING &text)
{
    if (widget)
        widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

} // namespace

// The mode and follow-up are narrowed to the widths the messages carry, 8 and 16 bits: a follow-up
// of 70000 would be kept as 4464. No answers are open yet, so build_contents offers none until a
// state reply has brought them.
PLAYER_CONFLICT_SCREEN::PLAYER_CONFLICT_SCREEN(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                                               int32_t news_serial_id, int32_t mode, uint32_t follow_up)
    : TALKS_ANSWER_SCREEN(screen_id, team, player, mask_1, mask_2, news_serial_id), kind(static_cast<uint8_t>(mode)),
      value(static_cast<uint16_t>(follow_up))
{
}

PLAYER_CONFLICT_SCREEN::PLAYER_CONFLICT_SCREEN(MESSAGE &message) : TALKS_ANSWER_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    int64_t flags = 0;
    // Reads in the order write_request writes. If this part breaks off, the fields already read
    // stay and the others keep their defaults; the grievance is set only once its 64 bits have
    // been read.
    if (!database || !database->read_person_reference(player, message) || !database->read_team_reference(team, message) ||
        !message.read_char(player_status) || !message.read_short(open_choices) || !message.read_short(chosen_answer) ||
        !message.read_int64(flags))
        return;
    grievance = static_cast<uint64_t>(flags);
    // The remaining fields are read one after another, and the first that fails ends the reading,
    // because nothing after it could be placed correctly.
    if (database->read_person_reference(assistant, message) && message.read_short(advice_code) &&
        message.read_long(news_id) && message.read_char(kind))
        message.read_short(value);
}

PLAYER_CONFLICT_SCREEN::~PLAYER_CONFLICT_SCREEN()
{
    // Inside a destructor the virtual call runs this class's own send_body. The body starts with
    // the confirmed byte, and server_receive drops a state request in which that byte is not zero.
    send_body(state_request);
}

void PLAYER_CONFLICT_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("player conflict");
}

void PLAYER_CONFLICT_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    // Each write depends on the one before, so a failure leaves a shortened message and never one
    // with a gap in the middle. A new field has to be added at the same place in the message
    // constructor.
    if (database && database->write_person_reference(player, message, 0) &&
        DATABASE::write_team_reference(team, message, 0, false) && message.write_char(player_status) &&
        message.write_unsigned_short(open_choices) && message.write_unsigned_short(chosen_answer) &&
        message.write_int64(static_cast<int64_t>(grievance)) &&
        database->write_person_reference(assistant, message, 0) && message.write_unsigned_short(advice_code) &&
        message.write_long(news_id) && message.write_char(kind))
        message.write_unsigned_short(value);
}

bool PLAYER_CONFLICT_SCREEN::send_body(int32_t code)
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // The order here is the one server_receive reads. The player, team, grievance, kind and value
    // are sent along, but the game side takes them from the news item; the choice and the news id
    // are what it acts on.
    return database && begin_message(message, code) && message.write_char(confirmed) &&
           database->write_person_reference(player, message, 0) &&
           DATABASE::write_team_reference(team, message, 0, false) && message.write_unsigned_short(chosen_answer) &&
           message.write_int64(static_cast<int64_t>(grievance)) && message.write_long(news_id) &&
           message.write_char(kind) && message.write_unsigned_short(value) &&
           send_message(message, screen_server_process);
}

void PLAYER_CONFLICT_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == committed_reply) {
        go_back();
        return;
    }
    DATABASE *database = get_database();
    PERSON *about = nullptr;
    // The player comes first so that a reply about someone else is dropped before any field of
    // this screen changes.
    if (!database || !database->read_person_reference(about, message) || about != player)
        return;
    // Taken only whole.
    TEAM_BASE *read_team = nullptr;
    uint8_t status = 0;
    uint16_t open = 0;
    uint16_t chosen = 0;
    int64_t flags = 0;
    PERSON *read_assistant = nullptr;
    uint16_t advice = 0;
    int32_t read_news_id = 0;
    uint8_t read_kind = 0;
    uint16_t read_value = 0;
    if (!database->read_team_reference(read_team, message) || !message.read_char(status) ||
        !message.read_short(open) || !message.read_short(chosen) || !message.read_int64(flags) ||
        !database->read_person_reference(read_assistant, message) || !message.read_short(advice) ||
        !message.read_long(read_news_id) || !message.read_char(read_kind) || !message.read_short(read_value))
        return;
    team = read_team;
    player_status = status;
    open_choices = open;
    chosen_answer = chosen;
    grievance = static_cast<uint64_t>(flags);
    assistant = read_assistant;
    advice_code = advice;
    news_id = read_news_id;
    kind = read_kind;
    value = read_value;
    data_received = true;
    request_rebuild(true);
}

void PLAYER_CONFLICT_SCREEN::build_contents()
{
    const uint32_t low = get_mask_1();
    const uint32_t high = get_mask_2();
    if (WIDGET *concern = find_child(concern_id)) {
        RAW_STRING text;
        // Only the sale kind hands its kind and value to the complaint text. For any other kind,
        // such as 1, both arguments are 0 and the text rests on the masks and the player.
        const bool about_sale = kind == sale_kind;
        MORALE_MANAGER::get_complaint_text(low, high, text, player, about_sale ? sale_kind : 0,
                                           about_sale ? value : 0);
        set_text(concern, text);
    }
    if (WIDGET *advice = find_child(advice_id)) {
        RAW_STRING text;
        MORALE_MANAGER::get_assistant_advice(advice_code, text, assistant, low, high);
        set_text(advice, text);
    }
    auto *answers = dynamic_cast<TABLE *>(find_child(answers_id));
    if (!answers)
        return;
    // Each answer is taken out of what is left.
    uint16_t left = open_choices;
    // The callback works on a copy of the open choices, so building the buttons leaves
    // open_choices as the reply set it and a rebuild starts from the full set again. A 0 from the
    // callback stands for no further answer. The choice returned is stored back, so that send_body
    // sends the one the table settled on.
    chosen_answer = static_cast<uint16_t>(fill_answer_buttons(*answers, chosen_answer, [&](RAW_STRING &text) {
        return left == 0 ? 0u
                         : static_cast<uint16_t>(MORALE_MANAGER::get_answer_text(left, text, low, high, player));
    }));
}

// ---- the game side

bool PLAYER_CONFLICT_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    uint8_t was_confirmed = 0;
    if (!database || !message.read_char(was_confirmed))
        return false;
    if (was_confirmed != 0 && request.request_code == state_request)
        return false;
    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint16_t chosen = 0;
    int64_t flags = 0;
    int32_t news_id = 0;
    uint8_t asked_kind = 0;
    uint16_t asked_value = 0;
    if (!database->read_person_reference(player, message) || !database->read_team_reference(team, message) ||
        !message.read_short(chosen) || !message.read_int64(flags) || !message.read_long(news_id) ||
        !message.read_char(asked_kind) || !message.read_short(asked_value))
        return false;
    GAME *game = get_game();
    // Who is answering is worked out from the request's connection details, not from anything in
    // the message body.
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!human || !sessions || !team || !player)
        return false;

    // What the answer is about is the story's.
    NEWS_ITEM *item = human->find_news_item(news_id);
    // The screen the item would open is built here only to read its team, player, masks, kind and
    // value. It is owned by this function, and story merely points into it, so opened has to live
    // until the last use of story.
    const std::unique_ptr<SCREEN> opened(item ? item->screen_to_open() : nullptr);
    const auto *story = dynamic_cast<const PLAYER_CONFLICT_SCREEN *>(opened.get());
    // The screen asks once more as it closes after its answer: that is no refusal.
    if (story && talks_screens::is_answered(*item) && request.request_code == state_request)
        return false;
    if (!story || talks_screens::is_answered(*item)) {
        talks_screens::refuse(handler, "no story of his waits for that answer");
        return false;
    }
    // From here on the team and player are the story's, replacing those read from the message, so
    // the refusal check and the session keys rest on the news item.
    team = story->team;
    player = story->player;
    if (const char *refusal = PLAYER_CONFLICT_EDIT_SESSION::get_refusal(human, team, player, news_id)) {
        talks_screens::refuse(handler, refusal);
        return false;
    }

    const int32_t key1 = team->get_index();
    const int32_t key2 = player->get_index();
    // One open session is kept for each manager, team and player, so repeated state requests find
    // the same one instead of starting again.
    auto *session = dynamic_cast<PLAYER_CONFLICT_EDIT_SESSION *>(
        sessions->find_edit_session(human, edit_session_types::player_conflict, key1, key2));
    if (!session) {
        // Committed already: nothing more until it has been applied.
        if (sessions->find_committed_edit_session(human, edit_session_types::player_conflict, key1, key2))
            return false;
        session = new (std::nothrow) PLAYER_CONFLICT_EDIT_SESSION(
            team, player, story->get_mask_1(), story->get_mask_2(), news_id, story->kind, story->value);
        // A session the manager does not accept still belongs to this function and is deleted
        // here; deleting null after a failed allocation does nothing.
        if (!session || !sessions->add_edit_session(human, session)) {
            delete session;
            return false;
        }
    }
    // The choice is noted on state requests too, so the reply hands back the answer the screen
    // last sent. It is fitted to the allowed answers only on finish.
    session->answer = chosen;

    QVOS_MSG reply;
    if (request.request_code == finish_request) {
        session->answer = static_cast<uint16_t>(talks_screens::committed_choice(chosen, session->allowed_answers));
        sessions->commit_edit_session(session, false, false, false);
        return SCREEN_SERVER::start_reply(reply, committed_reply, request) && talks_screens::send_reply(reply, request);
    }
    PERSON *assistant = talks_screens::first_assistant_manager(team);
    // The widening to 64 bits must come before the shift, since shifting a 32-bit value by 32 is
    // undefined. With mask_1 5 and mask_2 2 the result is 0x0000000200000005.
    const uint64_t grievance = uint64_t(session->mask_2) << 32 | session->mask_1;
    return SCREEN_SERVER::start_reply(reply, state_reply, request) &&
           database->write_person_reference(session->player, reply, 0) &&
           DATABASE::write_team_reference(session->team, reply, 0, false) &&
           reply.write_char(session->contract_flags) && reply.write_unsigned_short(session->allowed_answers) &&
           reply.write_unsigned_short(session->answer) && reply.write_int64(static_cast<int64_t>(grievance)) &&
           database->write_person_reference(assistant, reply, 0) && reply.write_unsigned_short(session->reaction) &&
           reply.write_long(session->news_id) && reply.write_char(session->kind) &&
           reply.write_unsigned_short(session->extra) && talks_screens::send_reply(reply, request);
}

namespace {

// Registers both halves under the screen id: one function builds the screen, the other answers its
// requests. Without a message the screen has no team or player and is of kind 1.
const SCREEN_REGISTRY::ENTERED entered_player_conflict_screen(
    PLAYER_CONFLICT_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new PLAYER_CONFLICT_SCREEN(*message)
                       : new PLAYER_CONFLICT_SCREEN(nullptr, nullptr, 0, 0, 0, 1, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        PLAYER_CONFLICT_SCREEN::server_receive(message, request);
    });

} // namespace
