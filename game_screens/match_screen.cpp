/*
 * Connects the screen framework to one match controller: events, idle updates and server replies
 * come in here and are mostly passed on to it. The first ensure_data_requested attaches the
 * controller, and the requested flag marks that point: before it the fixture comes from the
 * screen's own members, afterwards from the controller, which may have moved on to another one.
 * The constructor that takes a message and write_request are a pair that must read and write the
 * same fields in the same order. Saving works from the controller's snapshot and leaves the match
 * being watched untouched.
 */
#include "game_screens/match_screen.h"

#include "game/screen_registry.h"
#include "game_screens/match_controls_panel.h"

#include "competitions/actual_comp.h"
#include "database/database.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "match/match.h"
#include "match/match_server.h"
#include "match/match_stats.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/multi_box.h"

namespace {

constexpr uint32_t continue_action = 0x434F4E54u; // 'CONT'
constexpr uint32_t info_1_key = 0x696E6631u;      // 'inf1'
constexpr uint32_t info_2_key = 0x696E6632u;      // 'inf2'

void show_save_failure(const char *text)
{
    RAW_STRING title, body;
    title.translate("Save Match", 0);
    body.translate(text, 0);
    show_ok_dialog(title, body, 0);
}

} // namespace

MATCH_SCREEN::MATCH_SCREEN(int32_t first, int32_t second, uint8_t control, uint8_t check_first)
    : XML_BASED_SCREEN(screen_id), fixture_first(first), fixture_second(second), control_flag(control),
      check_first(check_first)
{
}

// Starts from a screen without a fixture and replaces the four basic fields only when all of them
// could be read, so a message cut short does not leave half a fixture.
MATCH_SCREEN::MATCH_SCREEN(MESSAGE &arguments) : MATCH_SCREEN(-1, -1, 0, 0)
{
    uint32_t date_key = 0;
    int32_t team_index = -1;
    uint8_t control = 0, check = 0;
    if (!arguments.read_unsigned_long(date_key) || !arguments.read_long(team_index) || !arguments.read_char(control) ||
        !arguments.read_char(check))
        return;
    // The date key travels unsigned but is held signed. The -1 for no fixture goes out as
    // 0xFFFFFFFF and becomes -1 again here.
    fixture_first = static_cast<int32_t>(date_key);
    fixture_second = team_index;
    control_flag = control;
    check_first = check;
    DATABASE *database = get_database();
    COMP *comp = nullptr;
    if (database && database->read_comp_reference(comp, arguments))
        competition = comp;
    uint32_t panel = 0;
    // Without a panel at the end of the message, selected_panel stays 0 and the screen opens on
    // the layout's own choice.
    if (arguments.read_unsigned_long(panel))
        selected_panel = panel;
}

MATCH_SCREEN::~MATCH_SCREEN()
{
    // The controller was given this screen in attach, so it is detached while the screen is still
    // whole; as a member it is destroyed only after this body has run.
    controller.detach();
}

void MATCH_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("match");
}

bool MATCH_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == opened_type && selected_panel != 0)
        set_child_property(panels_id, MULTI_BOX::selected_key, TYPED_VALUE::construct_unsigned_long(selected_panel));
    if (type == built_type)
        show_competition_pictures();
    // The base class handles the event first, so the controller sets up the panels after the first
    // layout has been dealt with. Later layouts skip this, which keeps them from repeating the
    // set-up.
    const bool handled = XML_BASED_SCREEN::handle_event(type, event);
    if (type == layout_type && first_layout) {
        first_layout = false;
        controller.set_up_panels();
    }
    return handled;
}

void MATCH_SCREEN::show_competition_pictures()
{
    const MATCH_STATS *stats = controller.get_match_stats();
    if (!stats)
        return;
    const ACTUAL_COMP *comp = stats->result.competition;
    RAW_STRING name;
    if (comp)
        comp->get_text(name, "");
    // Without a competition the name stays empty and the id is no_id, and both pictures are still
    // updated with these.
    const uint32_t id = comp ? static_cast<uint32_t>(comp->get_unique_id()) : MENU_ITEM::no_id;
    update_picture_properties(name, id, SCREEN::background_key, "backgrounds/", "competitions/");
    update_picture_properties(name, id, portrait_key, "portraits/", "competitions/");
}

bool MATCH_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == continue_action) {
        TYPED_VALUE mode;
        // Continue plays or pauses the match in modes 1 and 2 only. In any other mode, or when the
        // property is missing, the base class gives the button its usual effect.
        if (get_property(MATCH_CONTROLLER::continue_mode_key, mode) &&
            (mode.get_long() == 1 || mode.get_long() == 2)) {
            controller.toggle_play();
            return true;
        }
        return XML_BASED_SCREEN::handle_action(action, event);
    }
    // The match options of the Actions menu, as the bars show them, are sent to the
    // screen: the controls panel takes them as it takes its own buttons'.
    if (action == MATCH_CONTROLS_PANEL::away_tactics_id || action == MATCH_CONTROLS_PANEL::home_tactics_id ||
        action == MATCH_CONTROLS_PANEL::exit_replay_action || action == MATCH_CONTROLS_PANEL::save_action)
        if (auto *controls = dynamic_cast<MATCH_CONTROLS_PANEL *>(find_child(MATCH_CONTROLS_PANEL::class_code)))
            if (controls->handle_action(action, event))
                return true;
    if (action == save_file_action) {
        const RAW_STRING name = event.get_value(file_key).get_string();
        save_match(event.get_value(folder_key).get_folder(), FILE_NAME(name));
        return true;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

bool MATCH_SCREEN::save_match(const FOLDER &folder, const FILE_NAME &name)
{
    // The match is read before the file is opened: a snapshot that cannot be read leaves
    // a chosen file as it was.
    MATCH match;
    MESSAGE &snapshot = controller.get_snapshot();
    // An earlier reader may have left the position anywhere in the snapshot, so reading starts
    // again from the beginning.
    snapshot.seek(0);
    // The order of the tests matters: an empty snapshot is not unpacked, and is_usable is asked of
    // a match that was read in full.
    if (snapshot.get_length() == 0 || !match.unpack(snapshot) || !match.is_usable()) {
        show_save_failure("There is no match to save");
        return false;
    }
    FILE_STREAM file;
    if (!file.open(folder, name, FILE_TYPE(".pkm"), FILE_STREAM::write_binary, MATCH::file_version, 0)) {
        show_save_failure("Could not open the file");
        return false;
    }
    const bool written = match.pack(file);
    // Closed before the result is looked at, so the file is not held open behind the failure
    // dialog.
    file.close();
    if (!written)
        show_save_failure("Could not open the file");
    return written;
}

void MATCH_SCREEN::idle_update()
{
    controller.idle_step();
}

void MATCH_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(info_1_key, TYPED_VALUE::construct_long(requested ? controller.get_fixture_first()
                                                                          : fixture_first));
    arguments.set_value(info_2_key, TYPED_VALUE::construct_long(requested ? controller.get_fixture_second()
                                                                          : fixture_second));
}

// Writes the date key, team index, two flags, competition and panel in the order in which the
// constructor reads them back; a change to one needs the same change to the other.
void MATCH_SCREEN::write_request(MESSAGE &message)
{
    const int32_t first = requested ? controller.get_fixture_first() : fixture_first;
    const int32_t second = requested ? controller.get_fixture_second() : fixture_second;
    message.write_unsigned_long(static_cast<uint32_t>(first));
    message.write_long(second);
    message.write_char(control_flag);
    message.write_char(check_first);
    DATABASE::write_comp_reference(competition, message, false);
    TYPED_VALUE panel;
    // Stays 0 when there is no panels box or it has no selection, which the reading side takes as
    // no panel chosen.
    uint32_t shown = 0;
    if (WIDGET *panels = find_child(panels_id); panels && panels->get_property(MULTI_BOX::selected_key, panel))
        shown = panel.get_unsigned_long();
    message.write_unsigned_long(shown);
}

// May be called again and again until it returns true; the attaching and the availability question
// happen on the first call alone.
bool MATCH_SCREEN::ensure_data_requested()
{
    if (!requested) {
        // Set before attach, so that a call made from within it would not attach a second time.
        requested = true;
        controller.attach(this, fixture_first, fixture_second, control_flag, competition);
        if (check_first) {
            QVOS_MSG message;
            // The question is sent only if the whole message could be written, as a failed step
            // ends the chain.
            if (begin_message(message, request_availability) &&
                message.write_unsigned_long(static_cast<uint32_t>(fixture_first)) && message.write_long(fixture_second))
                send_message(message, 1);
        }
    }
    // When the server was asked first, its answer alone decides, even if a match or statistics are
    // already there.
    if (check_first)
        return available;
    // A played match's replay comes with its statistics alone: the whole match follows
    // only when the report asks for it.
    return available || controller.get_match_object() != nullptr || controller.get_match_stats() != nullptr;
}

void MATCH_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == reply_availability) {
        uint8_t answer = 0;
        // An answer that cannot be read leaves available as it was. The reply ends here in either
        // case and does not reach the controller.
        if (message.read_char(answer))
            available = answer != 0;
        return;
    }
    controller.receive_server_message(code, message);
}

namespace {

// Registers two functions under the screen's number at program start. One creates the screen, from
// its written arguments or with no fixture when there is no message; the other passes a request to
// the match server and does nothing when none is running.
const SCREEN_REGISTRY::ENTERED entered_match_screen(
    MATCH_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new MATCH_SCREEN(*message) : new MATCH_SCREEN(-1, -1, 0, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        if (MATCH_SERVER *match_server = get_match_server())
            match_server->handle_request(message, request);
    });

} // namespace
