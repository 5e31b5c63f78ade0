/*
 * Builds a form of two edit boxes, keeps what is typed in the subject and body fields, and on
 * "Send" packs both with the recipient into a request for the screen server. The boxes' change
 * events come back to handle_action, so sending and saving read the fields and not the widgets. At
 * the other end server_receive reads the request, checks it again and files a news item. The
 * history and the request have separate packed layouts, and each writer must keep the same order
 * as its reader.
 */
#include "game_screens/send_news_screen.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "news/kinds/friendly_news.h"
#include "news/news.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_checks.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// A text of the history's record; what cannot be read is empty, what is too long is cut.
void read_text(RAW_STRING &text, MESSAGE &arguments, int32_t max_length)
{
    if (!text.unpack(arguments))
        text.assign_text("");
    else if (text.get_length() > max_length)
        text.truncate(max_length);
}

} // namespace

SEND_NEWS_SCREEN::SEND_NEWS_SCREEN(PERSON *recipient) : GLOBAL_SCREEN(screen_id), recipient(recipient) {}

// Delegating first leaves both texts empty and the recipient none before anything is read. The
// reads then follow the order of write_request: subject, body, person reference. A change to one
// order must be made in the other too.
SEND_NEWS_SCREEN::SEND_NEWS_SCREEN(MESSAGE &arguments) : SEND_NEWS_SCREEN(static_cast<PERSON *>(nullptr))
{
    read_text(subject, arguments, max_subject_length);
    read_text(body, arguments, max_body_length);
    // A failed read sets the pointer back to null, so nothing the read may have left in it is
    // used.
    if (DATABASE *database = get_database(); !database || !database->read_person_reference(recipient, arguments))
        recipient = nullptr;
}

void SEND_NEWS_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (subject.pack(message) && body.pack(message) && database)
        database->write_person_reference(recipient, message, 0);
}

void SEND_NEWS_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = translated("Send Message");
    uint32_t foreground = 0;
    uint32_t background = 0;
    uint32_t trim = 0;
    const CLIENT_HUMAN *own = get_client_human(true);
    // The title takes the manager's own colours, with the foreground serving for both text and
    // outline. Without a client human, or when he has no colours to give, it is black on white.
    if (own && own->get_colours(foreground, background, trim)) {
        title.text_colour = COLOUR(foreground);
        title.background = COLOUR(background);
        title.outline = COLOUR(foreground);
    } else {
        title.text_colour = COLOUR(0xFF000000u);
        title.background = COLOUR(0xFFFFFFFFu);
        title.outline = COLOUR(0xFF000000u);
    }
    set_title(title);
    RAW_STRING subtitle = translated("Send Message To <%person#1>");
    subtitle.insert_client(1, recipient, -1);
    set_subtitle(subtitle);
    add_action(translated("Send"), send_action, RAW_STRING());

    // If the group box cannot be made, the title, subtitle and "Send" action are already in place
    // and only the edit boxes are absent.
    auto *box = dynamic_cast<CONTAINER *>(create_child_by_code(GROUP_BOX::class_code));
    if (!box)
        return;
    box->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(box_width));
    box->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(15)), true);
    // Both vertical sides and fill: the box is as tall as the two boxes it stacks.
    box->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(44), false, 4), true);
    box->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 4, 4), true);
    // The fields go in as starting texts, so a form restored from the history shows the words it
    // was saved with.
    build_text_box(*box, "Subject", subject_id, subject, max_subject_length, subject_action, false);
    build_text_box(*box, "Message", body_id, body, max_body_length, body_action, true);
}

void SEND_NEWS_SCREEN::build_text_box(CONTAINER &parent, const char *title, uint32_t id, const RAW_STRING &text,
                                      int32_t max_length, uint32_t action, bool multi_line)
{
    auto *titled = dynamic_cast<CONTAINER *>(parent.create_child_by_code(TITLED_BOX::class_code));
    if (!titled)
        return;
    titled->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(translated(title)));
    titled->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    titled->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    WIDGET *edit = titled->create_child_by_code(EDIT_BOX::class_code);
    if (!edit)
        return;
    edit->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    if (multi_line) {
        edit->set_property(EDIT_BOX::multi_line_key, TYPED_VALUE::construct_long(1));
        edit->set_property(WIDGET::height_key, TYPED_VALUE::construct_long(body_height));
    }
    edit->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    edit->attach(new MAX_LENGTH_ATTACHMENT(max_length), true);
    edit->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(7), false, 4), true);
    // The change action is set last: the starting text goes in while the box has no action to
    // report. From then on a change reaches handle_action under this code.
    edit->set_property(EDIT_BOX::change_event_key, TYPED_VALUE::construct_unsigned_long(action));
}

void SEND_NEWS_SCREEN::enable_send()
{
    // One empty text is enough to disable the button: subject "Hi" with an empty body gives true,
    // and the first letter typed in the body gives false.
    set_action_property(send_action, WIDGET::disabled_key, TYPED_VALUE::construct_bool(subject.is_empty() || body.is_empty()),
                        false);
}

bool SEND_NEWS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case subject_action:
        subject.assign_value(event.get_value(WIDGET::text_key));
        enable_send();
        return true;
    case body_action:
        body.assign_value(event.get_value(WIDGET::text_key));
        enable_send();
        return true;
    case send_action: {
        // The texts are tested here as well, because enable_send runs only after a change event
        // and a form may be sent before either box has changed.
        if (subject.is_empty() || body.is_empty())
            return false;
        QVOS_MSG message;
        const DATABASE *database = get_database();
        // The order is recipient, subject, body, as server_receive reads it, and not the order of
        // write_request. The chain sends the message only when each part was written, so a
        // half-packed request never leaves.
        if (database && begin_message(message, send_request) && database->write_person_reference(recipient, message, 0) &&
            subject.pack(message) && body.pack(message))
            send_message(message, process_ids::screen_server);
        go_back();
        return true;
    }
    default:
        return GLOBAL_SCREEN::handle_action(action, event);
    }
}

bool SEND_NEWS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (request.request_code != send_request)
        return false;
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    RAW_STRING subject;
    RAW_STRING body;
    // The reads stop at the first part that fails, and nothing has been filed by then.
    if (!database || !database->read_person_reference(person, message) || !subject.unpack(message) ||
        !body.unpack(message))
        return false;
    // The screen lets no one type more; a longer text comes from no screen of ours.
    if (subject.get_length() > max_subject_length || body.get_length() > max_body_length)
        return false;
    // The cast gives null both for a missing person and for one who is not a human manager, so the
    // single test below covers both.
    auto *recipient = dynamic_cast<HUMAN_NON_PLAYER *>(person);
    const GAME *game = get_game();
    // The sender is the window's own human, never a person the request names.
    HUMAN_NON_PLAYER *sender = game ? game->get_human_for_client(request) : nullptr;
    NEWS *news = get_news();
    if (!recipient || !sender || !news)
        return false;
    HUMAN_MESSAGE_NEWS item;
    item.setup(sender, subject, body);
    return news->send_news_to_human(item, recipient, message_importance);
}

namespace {

// This static object enters the screen under its id with two functions, one that makes the screen
// and one that serves its requests. Without saved arguments the screen is made with no recipient.
const SCREEN_REGISTRY::ENTERED entered_send_news_screen(
    SEND_NEWS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new SEND_NEWS_SCREEN(*message)
                       : new SEND_NEWS_SCREEN(static_cast<PERSON *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        // The result is dropped here, so a refused request and a filed one look the same to the
        // caller.
        SEND_NEWS_SCREEN::server_receive(message, request);
    });

} // namespace
