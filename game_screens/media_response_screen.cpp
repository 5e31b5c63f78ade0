/*
 * Lets a manager pick one answer to a media story and has the game carry it out. Both requests
 * share the body written by send_body, and server_receive reads it in the same order, so the two
 * must change together. Picking an answer only stores and redraws it; it travels with the next
 * request sent. The game side looks the story up in the manager's inbox, holds the answer in an
 * edit session and replies; on confirming it also applies the answer and drops the session.
 * read_data turns the applied reply into going back.
 */
#include "game_screens/media_response_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/news_item.h"
#include "screen_framework/screen_server.h"
#include "widgets/arrange_attachment.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <memory>
#include <new>

namespace {

constexpr uint8_t screen_server_process = 1;
constexpr uint32_t font_flags_key = 0x73706563u; // the font's style flags
constexpr uint32_t auto_rows_key = 0x61737277u;  // 'asrw'
constexpr int32_t auto_size = 3;
constexpr uint32_t question_font = 0x104;
constexpr uint32_t yellow = 0xFFFFF000u;
// What the story item keeps once answered: status 1, response window 2.
constexpr uint8_t answered_status = 1;
constexpr uint8_t answered_window = 2;

// A bit has a meaning only together with its story type: 0x80 is "Player Should Wait For His
// Chance" for 402 but "Do Nothing" for 404, and 0x20 differs between 404 and 405. The order of the
// rows within a type is the order of the radio buttons.
constexpr MEDIA_RESPONSE_SCREEN::ANSWER answers[] = {
    {402, 0x1, "Do Nothing"},
    {402, 0x400, "Player Is Part Of My Squad Rotation Policy"},
    {402, 0x80, "Player Should Wait For His Chance"},
    {402, 0x100, "Player Is Not In My Plans"},
    {402, 0x200, "Player Has Recently Joined"},
    {402, 0x40, "Player Needs To Show Maturity"},
    {404, 0x80, "Do Nothing"},
    {404, 0x20, "Report Club To The FA"},
    {405, 0x2, "Accept Willingly"},
    {405, 0x4, "Accept Reluctantly"},
    {405, 0x8, "Accept But Warn Player"},
    {405, 0x10, "Reject Sympathetically"},
    {405, 0x20, "Reject Arrogantly"},
};

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// 0, or one of the answers the story offers.
bool is_offered(uint16_t type, uint32_t allowed, uint32_t answer)
{
    // The screen starts with no answer chosen and sends 0 on opening, so 0 has to pass whatever
    // the mask holds.
    if (answer == 0)
        return true;
    // The answer is compared whole, not masked: with type 404 and mask 0xA0 both 0x80 and 0x20
    // pass, but 0xA0 itself is refused, so two answers cannot be sent as one.
    for (const MEDIA_RESPONSE_SCREEN::ANSWER &offered : MEDIA_RESPONSE_SCREEN::offered_answers(type, allowed))
        if (offered.bit == answer)
            return true;
    return false;
}

void refuse(const char *why)
{
    RAW_STRING text("MEDIA_RESPONSE_SCREEN::server_receive - ");
    text.append_text(why);
    report_error_string(true, text, 0);
}

} // namespace

std::vector<MEDIA_RESPONSE_SCREEN::ANSWER> MEDIA_RESPONSE_SCREEN::offered_answers(uint16_t story_type,
                                                                                 uint32_t allowed)
{
    std::vector<ANSWER> offered;
    // For type 405 and mask 0x22 this keeps "Accept Willingly" (0x2) and "Reject Arrogantly"
    // (0x20), in that order; mask bits with no row for the type are ignored.
    for (const ANSWER &answer : answers)
        if (answer.story_type == story_type && (allowed & answer.bit) != 0)
            offered.push_back(answer);
    return offered;
}

MEDIA_RESPONSE_SCREEN::MEDIA_RESPONSE_SCREEN(uint16_t news_type_id, int32_t news_serial_id, TEAM_BASE *team,
                                             PERSON *player, uint32_t story_flags, PERSON *other_person)
    : GLOBAL_SCREEN(screen_id), news_id(news_serial_id), story_type(news_type_id)
{
    // For other story types team, player and mask stay empty, and server_receive stops on the
    // missing player.
    if (!answers_story(news_type_id))
        return;
    this->player = player;
    if (news_type_id == player_form)
        first_team = team;
    else
        second_team = team;
    if (news_type_id == big_name_purchase)
        this->other_person = other_person;
    allowed_answers = story_flags;
}

MEDIA_RESPONSE_SCREEN::MEDIA_RESPONSE_SCREEN(MESSAGE &message) : GLOBAL_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    // Reads in the order write_request writes and stops at the first failure, so the fields after
    // it keep their defaults.
    if (!database || !database->read_team_reference(first_team, message) ||
        !database->read_team_reference(second_team, message) || !database->read_person_reference(player, message) ||
        !database->read_person_reference(other_person, message) || !message.read_unsigned_long(allowed_answers) ||
        !message.read_long(news_id))
        return;
    message.read_short(story_type);
}

MEDIA_RESPONSE_SCREEN::~MEDIA_RESPONSE_SCREEN()
{
    send_body(state_request);
}

void MEDIA_RESPONSE_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    // The mask of allowed answers is stored, not the chosen answer: a screen rebuilt from this
    // starts with nothing picked.
    if (database && DATABASE::write_team_reference(first_team, message, 0, false) &&
        DATABASE::write_team_reference(second_team, message, 0, false) &&
        database->write_person_reference(player, message, 0) &&
        database->write_person_reference(other_person, message, 0) && message.write_unsigned_long(allowed_answers) &&
        message.write_long(news_id))
        message.write_unsigned_short(story_type);
}

void MEDIA_RESPONSE_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(news_id_key, TYPED_VALUE::construct_long(news_id));
}

bool MEDIA_RESPONSE_SCREEN::send_body(int32_t code)
{
    // The confirmed byte goes first because server_receive decides on it before reading the rest.
    // The chain stops at the first step that fails; then nothing is sent and the result is false.
    const DATABASE *database = get_database();
    QVOS_MSG message;
    return database && begin_message(message, code) && message.write_char(confirmed ? 1 : 0) &&
           DATABASE::write_team_reference(first_team, message, 0, false) &&
           DATABASE::write_team_reference(second_team, message, 0, false) &&
           database->write_person_reference(player, message, 0) &&
           database->write_person_reference(other_person, message, 0) && message.write_unsigned_long(chosen_answer) &&
           message.write_long(news_id) && message.write_unsigned_short(story_type) &&
           send_message(message, screen_server_process);
}

bool MEDIA_RESPONSE_SCREEN::ensure_data_requested()
{
    // The flag is set before the request goes, so repeated calls while the reply is awaited send
    // nothing more; the result stays false until read_data sets data_received.
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

void MEDIA_RESPONSE_SCREEN::request_refresh()
{
    send_body(state_request);
}

bool MEDIA_RESPONSE_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == change_action) {
        // The id is the answer's bit, put there by build_contents. The rebuild is what moves the
        // mark to the button picked.
        chosen_answer = event.get_value(WIDGET::id_key).get_unsigned_long();
        request_rebuild(true);
        return false;
    }
    // The confirmation itself carries the confirmed byte as 0, because the flag is set only after
    // the send succeeds; the state request sent on destruction then carries 1 and is ignored. If
    // the send fails the flag stays clear and another press tries again.
    if (action == confirm_action) {
        // Sent once: the flag is never cleared.
        if (!confirmed && send_body(confirm_request))
            confirmed = true;
        return true;
    }
    return GLOBAL_SCREEN::handle_action(action, event);
}

void MEDIA_RESPONSE_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == applied_reply) {
        go_back();
        return;
    }
    // The held reply has no body to read; its arrival alone marks the data as received.
    data_received = true;
    request_rebuild(true);
}

void MEDIA_RESPONSE_SCREEN::build_contents()
{
    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(0x44), 4, 4), true);
    attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(1), true, 4), true);

    SCREEN_TITLE title;
    title.background = COLOUR(0xFF006030u);
    title.text_colour = COLOUR(0xFFFFFFFFu);
    title.outline = COLOUR(0);
    title.text = translated("Respond to Media Story");
    set_title(title);
    add_action(translated("Confirm"), confirm_action, translated("Confirm Response"));

    if (WIDGET *question = create_child_by_code(LABEL::class_code)) {
        question->set_property(WIDGET::text_key,
                               TYPED_VALUE::construct_string(
                                   translated("Choose how you want to respond to this news item:")));
        question->set_property(font_flags_key, TYPED_VALUE::construct_unsigned_long(question_font));
        question->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(yellow)));
        question->set_property(WIDGET::auto_size_key, TYPED_VALUE::construct_long(auto_size));
    }
    auto *table = dynamic_cast<TABLE *>(create_child_by_code(TABLE::class_code));
    if (!table)
        return;
    table->add_layout(RAW_STRING("64, -1"));
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    table->set_property(auto_rows_key, TYPED_VALUE::construct_bool(true));
    const PROPERTY_LIST none;
    int32_t row = 0;
    for (const ANSWER &answer : offered_answers(story_type, allowed_answers)) {
        WIDGET *button = table->create_cell(1, row++, RADIO_BUTTON::class_code, none);
        if (!button)
            continue;
        button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated(answer.text)));
        button->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_bool(answer.bit == chosen_answer));
        // The buttons all send the same action and are told apart by the bit under id_key, which
        // handle_action takes as the chosen answer.
        ACTION_EVENT click(change_action);
        click.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
        click.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(answer.bit));
        button->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
        button->set_property(WIDGET::auto_size_key, TYPED_VALUE::construct_long(auto_size));
    }
}

// ---- the game side

bool MEDIA_RESPONSE_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    uint8_t was_confirmed = 0;
    if (!database || !message.read_char(was_confirmed))
        return false;
    // The screen's last request after its answer was applied.
    if (was_confirmed != 0 && request.request_code == state_request)
        return false;
    // What the request says of the story is only the client's copy; a read that fails
    // leaves the rest none.
    TEAM_BASE *asked_first = nullptr;
    TEAM_BASE *asked_second = nullptr;
    PERSON *asked_player = nullptr;
    PERSON *asked_other = nullptr;
    uint32_t answer = 0;
    int32_t asked_news_id = 0;
    uint16_t asked_type = 0;
    if (database->read_team_reference(asked_first, message) && database->read_team_reference(asked_second, message) &&
        database->read_person_reference(asked_player, message) &&
        database->read_person_reference(asked_other, message) && message.read_unsigned_long(answer) &&
        message.read_long(asked_news_id))
        message.read_short(asked_type);
    GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (!human || !sessions)
        return false;

    // Only a story of his own inbox that opens this screen and still waits for his answer;
    // what is answered, and about whom, is the story's.
    NEWS_ITEM *item = human->find_news_item(asked_news_id);
    if (!item || (item->status() != NEWS_ITEM::needs_response && item->status() != NEWS_ITEM::response_optional)) {
        refuse("no media story of his waits for that answer");
        return false;
    }
    // The item's own screen serves as the record of the story: type, team, player and mask are
    // read from it, not from the message. The pointer owns that screen and story points into it,
    // so it has to live to the end of the function.
    const std::unique_ptr<SCREEN> opened(item->screen_to_open());
    // Null when the item opens a different screen or none; team and player are then null too, and
    // the request ends below without a reply.
    const auto *story = dynamic_cast<const MEDIA_RESPONSE_SCREEN *>(opened.get());
    TEAM_BASE *team = story ? story->get_team() : nullptr;
    PERSON *player = story ? story->get_player() : nullptr;
    if (!player || !team)
        return false;
    if (!is_offered(story->story_type, story->allowed_answers, answer)) {
        refuse("the story does not offer that answer");
        return false;
    }

    // Sessions are looked up by manager, team and player, so a second request about the same
    // player finds the earlier session rather than adding another.
    auto *session = dynamic_cast<MEDIA_RESPONSE_EDIT_SESSION *>(sessions->find_edit_session(
        human, edit_session_types::media_response, team->get_index(), player->get_index()));
    if (!session) {
        session = new (std::nothrow)
            MEDIA_RESPONSE_EDIT_SESSION(team, player, story->other_person, answer, story->news_id);
        // Once added, the session is left to the session manager; if it is declined it still
        // belongs here and is deleted. Deleting null does nothing when the allocation failed.
        if (!session || !sessions->add_edit_session(human, session)) {
            delete session;
            return false;
        }
    }
    // A session found above may hold an earlier pick or another story about the same player, so
    // both fields are overwritten every time.
    session->response = answer;
    session->value = story->news_id;

    // Any code but the confirmation only holds the answer: the session stays open and the item is
    // untouched.
    const bool apply = request.request_code == confirm_request;
    if (apply) {
        session->respond(story->story_type);
        item->set_status(answered_status);
        item->set_response_window(answered_window);
        item->mark_changed();
    }
    QVOS_MSG reply;
    // By now a confirmed answer has been applied, so failing to start the reply does not undo it.
    const bool replied = SCREEN_SERVER::start_reply(reply, apply ? applied_reply : held_reply, request);
    if (replied) {
        PROCESS *server = request.server ? request.server : game;
        server->send(reply, process_ids::screen_client_manager, request.connection);
    }
    // The answer is carried out: the session is not kept.
    if (apply)
        sessions->discard_edit_session(human, session);
    return replied;
}

namespace {

const SCREEN_REGISTRY::ENTERED entered_media_response_screen(
    MEDIA_RESPONSE_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // Without a message a blank screen is made; type 0 is not one it answers, so only the type
        // and serial are set.
        return message ? new MEDIA_RESPONSE_SCREEN(*message)
                       : new MEDIA_RESPONSE_SCREEN(0, 0, nullptr, nullptr, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        MEDIA_RESPONSE_SCREEN::server_receive(message, request);
    });

} // namespace
