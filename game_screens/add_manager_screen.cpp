/*
 * Runs the form on which a new manager is entered, from the first request for data to the
 * confirmation. The record "data" stands between the widgets and the game side: read_form copies
 * typed values into it, write_details sends it, read_details replaces it from a reply and the fill
 * methods show it again. Team, favourite club and date of birth go into the record when they are
 * chosen, the typed fields when the form is read, so read_form has to run before the record is
 * checked or sent. The flags requested, received and confirming track where the exchange with the
 * screen server stands.
 */
#include "game_screens/add_manager_screen.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/find_club.h"
#include "database/find_nation.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/dialogs/date_dialog.h"
#include "game_screens/club_list_screen.h"
#include "kernel/process.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/check_box.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_checks.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t select_event_key = 0x73656C65u;      // 'sele'
constexpr uint32_t table_strings_key = 0x74737472u; // 'tstr'
constexpr uint32_t auto_rows_key = 0x61737277u;   // 'asrw'
constexpr uint32_t columns_key = 0x6C61796Fu;     // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;        // 'mode'
constexpr uint32_t event_target_key = 0x65767467u; // 'evtg'
constexpr int32_t left_middle = 6;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// A null widget is ignored, so a cell that could not be created can be passed straight on.
void set_text(WIDGET *widget, const RAW_STRING &text)
{
    if (widget)
        widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

void set_id(WIDGET *widget, uint32_t id)
{
    if (widget)
        widget->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
}

// Gives the three boxes the same two-column layout: captions in column 0, inputs in column 1,
// which is 250 wide. The caller still has to attach the table to its box.
TABLE *make_form_table(uint32_t id)
{
    auto *table = new TABLE;
    set_id(table, id);
    table->set_property(table_strings_key, TYPED_VALUE::construct_bool(true));
    table->set_property(auto_rows_key, TYPED_VALUE::construct_bool(true));
    table->set_property(columns_key, TYPED_VALUE::construct_text("-1, 250"));
    table->set_property(mode_key, TYPED_VALUE::construct_long(0));
    table->set_property(auto_rows_key, TYPED_VALUE::construct_bool(true));
    return table;
}

TITLED_BOX *make_box(const char *title)
{
    auto *box = new TITLED_BOX;
    set_text(box, translated(title));
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    box->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), false);
    return box;
}

// The caption of a row, none for a row without one.
bool add_caption(TABLE &table, int32_t row, const char *caption, uint32_t id)
{
    // No caption counts as success, so such a row does not stop a chain of calls that ends at the
    // first failure.
    if (!caption)
        return true;
    const PROPERTY_LIST none;
    WIDGET *label = table.create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, none);
    if (!label)
        return false;
    label->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(left_middle));
    set_text(label, translated(caption));
    // An id of 0 means the caption needs none. The two password captions have one, because they
    // are greyed together with their boxes.
    if (id)
        set_id(label, id);
    return true;
}

// Returns null when the cell cannot be created, which the building methods take as the sign to
// stop.
WIDGET *add_input(TABLE &table, int32_t row, uint32_t class_code, uint32_t id)
{
    const PROPERTY_LIST none;
    WIDGET *input = table.create_cell(1, row, class_code, none);
    set_id(input, id);
    return input;
}

// Gives null both when the id is not found and when the widget is no table, so callers have one
// check to make.
TABLE *find_table(CONTAINER &screen, uint32_t id)
{
    return dynamic_cast<TABLE *>(screen.find_child(id));
}

// Day 0 of 1900 stands for "no date", which means that this one day cannot be entered as a date of
// birth.
bool is_no_date(const QV_SHORT_DATE &date)
{
    return date.get_day_of_year() == 0 && date.get_year() == 1900;
}

// A box that hides what is typed and takes at most a password's length.
void add_password_box(TABLE &table, int32_t row, uint32_t id, bool attachment_first)
{
    WIDGET *box = add_input(table, row, EDIT_BOX::class_code, id);
    if (!box)
        return;
    // Both paths end with hidden text and the length limit. The flag decides no more than which of
    // the two is applied first.
    if (!attachment_first)
        box->set_property(EDIT_BOX::hidden_text_key, TYPED_VALUE::construct_bool(true));
    box->attach(new MAX_LENGTH_ATTACHMENT(ADD_MANAGER_SCREEN::longest_password), true);
    if (attachment_first)
        box->set_property(EDIT_BOX::hidden_text_key, TYPED_VALUE::construct_bool(true));
}

} // namespace

// Keeps the list in order of use, newest last and without repeats. With 4, 7, 9 in it, adding 7
// gives 4, 9, 7: the old entry goes before the new one is appended, so a repeated team does not
// push another out.
void NEW_MANAGER_DATA::add_recent_team(int32_t id)
{
    // The iterator is taken from erase when an entry goes and stepped on otherwise, because erase
    // invalidates the old one.
    for (auto at = recent_teams.begin(); at != recent_teams.end();)
        at = *at == id ? recent_teams.erase(at) : at + 1;
    recent_teams.push_back(id);
    // Entries leave from the front, where the team used longest ago stands.
    while (static_cast<int32_t>(recent_teams.size()) > most_recent_teams)
        recent_teams.erase(recent_teams.begin());
}

bool NEW_MANAGER_DATA::has_date_of_birth() const
{
    return !is_no_date(date_of_birth);
}

ADD_MANAGER_SCREEN::ADD_MANAGER_SCREEN() : GLOBAL_SCREEN(screen_id) {}

// Takes the person from the message that write_request fills. When the reference cannot be read,
// person stays as it was initialised.
ADD_MANAGER_SCREEN::ADD_MANAGER_SCREEN(MESSAGE &arguments) : GLOBAL_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    PERSON *carried = nullptr;
    if (database && database->read_person_reference(carried, arguments))
        person = carried;
}

// The counterpart of the constructor that takes a message: what is written here is what that one
// reads, so the two have to change together.
void ADD_MANAGER_SCREEN::write_request(MESSAGE &message)
{
    if (const DATABASE *database = get_database())
        database->write_person_reference(person, message, 0);
}

// Sends the first request once, however often it is called, and tells whether a reply has arrived.
// The flag is set before sending, so a second call before the reply asks for nothing more. No
// details go along, as there are none yet.
bool ADD_MANAGER_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        send_refresh(false);
    }
    return received;
}

// Asks the game side for fresh data. The first flag tells it whether the team list held here bears
// today's game date, the second whether the details follow. If the message cannot be begun or a
// flag cannot be written, nothing is sent.
void ADD_MANAGER_SCREEN::send_refresh(bool with_details)
{
    const QV_SHORT_DATE today(get_client_game_state().game_date);
    QVOS_MSG message;
    if (!begin_message(message, refresh_request) ||
        !message.write_char(get_add_manager_team_list_date().get_value() == today.get_value() ? 1 : 0) ||
        !message.write_char(with_details ? 1 : 0))
        return;
    // The details come directly behind the flag that announces them; the order of these writes is
    // part of the message format.
    if (with_details)
        write_details(message);
    send_message(message, process_ids::screen_server);
}

void ADD_MANAGER_SCREEN::request_refresh()
{
    // Before the first reply the form has not been filled from the record, so it is not read and
    // the request goes without details. Later the typed text is picked up first, because the reply
    // overwrites the record and redraws the fields.
    if (received)
        read_form();
    send_refresh(received);
    // The preferences are read while the list is empty. Once there are profiles, the list in
    // memory is the one that counts.
    if (profiles.empty())
        load_profiles();
}

// Stacks the three boxes in one centred group of fixed size. The team popup is filled last, since
// it does not exist until build_team_box has run.
void ADD_MANAGER_SCREEN::build_contents()
{
    set_plain_title(translated("Add New Manager"));
    set_subtitle(translated("Enter The New Manager's Details"));

    auto *group = new GROUP_BOX;
    group->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(500));
    group->set_property(WIDGET::height_key, TYPED_VALUE::construct_long(455));
    group->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 4, 4), true);
    group->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(15)), true);
    add_child(group, true, -1);
    build_profile_box(*group);
    build_details_box(*group);
    build_team_box(*group);
    fill_team_popup();

    add_action(translated("Confirm"), confirm_action, translated("Click here to confirm the new manager"));
    add_action(translated("Cancel"), cancel_action, translated("Click here to cancel"));
}

void ADD_MANAGER_SCREEN::build_profile_box(CONTAINER &group)
{
    auto *box = new TITLED_BOX;
    // This box has an id, unlike the two from make_box, so that fill_profile_popup can hide it as
    // a whole when there is no profile to offer.
    set_id(box, profile_box_id);
    set_text(box, translated("Profile"));
    box->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), false);
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    group.add_child(box, true, -1);
    TABLE *table = make_form_table(profile_table_id);
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), false, 4), true);
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    box->add_child(table, true, -1);
    if (!add_caption(*table, 0, "Choose Previous Profile", 0))
        return;
    WIDGET *popup = add_input(*table, 0, POPUP_BUTTON::class_code, profile_popup_id);
    if (!popup)
        return;
    popup->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(250));
    popup->set_property(select_event_key, TYPED_VALUE::construct_long(0));
    set_text(popup, RAW_STRING("  "));
}

// Builds the rows from top to bottom and stops at the first cell that cannot be created, leaving
// the rows above it in place. The row numbers are fixed, so a new row means renumbering those
// below it.
void ADD_MANAGER_SCREEN::build_details_box(CONTAINER &group)
{
    TITLED_BOX *box = make_box("Details");
    group.add_child(box, true, -1);
    TABLE *table = make_form_table(details_table_id);
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), false, 4), true);
    box->add_child(table, true, -1);

    if (!add_caption(*table, 0, "First Name", 0) || !add_input(*table, 0, EDIT_BOX::class_code, first_name_id) ||
        !add_caption(*table, 1, "Last Name", 0) || !add_input(*table, 1, EDIT_BOX::class_code, last_name_id) ||
        !add_caption(*table, 2, "Nationality", 0) ||
        !add_input(*table, 2, POPUP_BUTTON::class_code, nationality_id) || !add_caption(*table, 3, "Date Of Birth", 0))
        return;
    WIDGET *birth = add_input(*table, 3, ACTION_BUTTON::class_code, birth_date_id);
    if (!birth)
        return;
    ACTION_EVENT choose(birth_date_action);
    // The click is aimed at the screen rather than the button, and handle_action answers it there
    // by opening the date dialog.
    choose.set_value(event_target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    birth->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&choose));
    birth->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(left_middle));
    if (!add_caption(*table, 4, "Favourite Club", 0))
        return;
    WIDGET *favourite = add_input(*table, 4, POPUP_BUTTON::class_code, favourite_popup_id);
    if (!favourite)
        return;
    favourite->set_property(select_event_key, TYPED_VALUE::construct_long(0));
    // Row 5 has no caption cell, as the check box carries its own text.
    WIDGET *use = add_input(*table, 5, CHECK_BOX::class_code, use_password_id);
    if (!use)
        return;
    set_text(use, translated("Use Password?"));
    ACTION_EVENT toggle(use_password_action);
    toggle.set_value(event_target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    use->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&toggle));
    // This caption and the next get ids so that fill_details and toggle_password can grey them
    // along with the boxes.
    if (!add_caption(*table, 6, "Password", password_label_id))
        return;
    add_password_box(*table, 6, password_id, true);
    if (!add_caption(*table, 7, "Verify<COMMENT - retype you password>", verify_label_id))
        return;
    add_password_box(*table, 7, verify_id, false);
}

void ADD_MANAGER_SCREEN::build_team_box(CONTAINER &group)
{
    TITLED_BOX *box = make_box("Team");
    group.add_child(box, true, -1);
    TABLE *table = make_form_table(team_table_id);
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), false, 4), true);
    box->add_child(table, true, -1);
    if (!add_caption(*table, 0, "Choose Team To Manage", 0))
        return;
    WIDGET *popup = add_input(*table, 0, POPUP_BUTTON::class_code, team_popup_id);
    if (!popup)
        return;
    popup->set_property(select_event_key, TYPED_VALUE::construct_long(0));
    set_text(popup, RAW_STRING("  "));
}

// Fills the widgets from the record when the screen is set up, and sends the form back when it
// closes so that the entries are not lost. If no reply has come by then, closing sends nothing.
// The base class gets every event afterwards, including these two.
bool ADD_MANAGER_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type) {
        fill_details();
        fill_date_of_birth();
        fill_team_popup();
        fill_nationality_popup();
        fill_favourite_club_popup();
        fill_profile_popup();
    } else if (type == closed_type && received) {
        read_form();
        send_refresh(true);
    }
    return GLOBAL_SCREEN::handle_event(type, event);
}

bool ADD_MANAGER_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case confirm_action:
        confirm();
        return true;
    case cancel_action:
        cancel();
        return true;
    case birth_date_action:
        choose_date_of_birth();
        return true;
    // The date goes straight into the record because read_form does not read the birth date
    // button. The braces give the local date a scope of its own within the switch.
    case date_chosen_action: {
        QV_SHORT_DATE chosen;
        chosen.set_from_value(event.get_value(DATE_DIALOG::date_key).get_unsigned_long());
        data.date_of_birth = chosen;
        fill_date_of_birth();
        return true;
    }
    case use_password_action:
        toggle_password(event);
        return true;
    case profile_action:
        choose_profile(event);
        return true;
    case team_action:
        choose_team(event);
        return true;
    case favourite_action:
        choose_favourite_club(event);
        return true;
    default:
        return GLOBAL_SCREEN::handle_action(action, event);
    }
}

// Copies the typed fields, the password flag and the nationality into the record. Team, favourite
// club and date of birth are left out, as their own actions have already stored them. Without a
// details table the record stays as it is.
void ADD_MANAGER_SCREEN::read_form()
{
    // The form's widgets are cells of its details table.
    TABLE *details = find_table(*this, details_table_id);
    if (!details)
        return;
    details->get_child_value(first_name_id, data.first_name);
    details->get_child_value(last_name_id, data.last_name);
    details->get_child_value(password_id, data.password);
    details->get_child_value(verify_id, data.verification);
    data.use_password = details->get_child_bool(use_password_id, false) ? 1 : 0;
    // An id of 0 means no nationality is selected, matching the 0 that fill_details selects when
    // the record has no nation.
    data.nation = find_nation_by_id(details->get_child_long(nationality_id, 0));
}

// Returns the first fault as an untranslated text, or null when there is none, so with several
// faults the user sees one at a time in the order of these checks.
const char *ADD_MANAGER_SCREEN::find_fault(const NEW_MANAGER_DATA &data)
{
    // One of the two names is enough: "Ann" with an empty last name passes.
    if (data.first_name.get_length() == 0 && data.last_name.get_length() == 0)
        return "You have not entered a valid first or last name.";
    // Without the password flag the password boxes are not looked at.
    if (data.use_password && data.password.get_length() == 0)
        return "You have enabled a password but have not entered one.";
    // Comes after the check for an empty password, so two empty boxes are reported as a missing
    // password and not accepted as a match.
    if (data.use_password && !data.verification.equals(data.password))
        return "The verified password is incorrect.";
    if (data.team_id == NEW_MANAGER_DATA::no_team)
        return "You have not picked a team to manage.";
    if (!data.has_date_of_birth())
        return "You have not chosen a valid date of birth.";
    return nullptr;
}

bool ADD_MANAGER_SCREEN::validate()
{
    const char *fault = find_fault(data);
    if (!fault)
        return true;
    show_ok_dialog(translated("Invalid Details"), translated(fault), 0);
    return false;
}

// Sends the form for confirmation if it passes the checks. It has to be read first, since validate
// looks at the record and not at the widgets.
void ADD_MANAGER_SCREEN::confirm()
{
    read_form();
    if (!validate())
        return;
    // The button is greyed while the answer is awaited, so a second click cannot send the same
    // manager twice. read_data enables it again when the game side refuses.
    set_action_property(confirm_action, WIDGET::disabled_key, TYPED_VALUE::construct_bool(true), false);
    QVOS_MSG message;
    if (!begin_message(message, confirm_request))
        return;
    write_details(message);
    // Set before sending, so that a details reply is recognised as a refusal of this request and
    // not as the answer to a refresh.
    confirming = true;
    send_message(message, process_ids::screen_server);
}

// Tells the game side and does nothing else; this method neither closes the screen nor clears the
// record.
void ADD_MANAGER_SCREEN::cancel()
{
    QVOS_MSG message;
    if (begin_message(message, cancel_request))
        send_message(message, process_ids::screen_server);
}

// Writes the details for both a refresh and a confirmation, stopping at the first field that
// fails. The order is not that of read_details, which has the nation and date before the
// passwords, so neither can serve as a pattern for the other.
bool ADD_MANAGER_SCREEN::write_details(MESSAGE &message) const
{
    // The club's own id is preferred. The stored one covers a club that has not been looked up, as
    // after choose_profile, and the value for no favourite club.
    const int32_t favourite = data.favourite_club ? data.favourite_club->get_unique_id() : data.favourite_club_id;
    return data.first_name.pack(message) && data.last_name.pack(message) && data.password.pack(message) &&
           data.verification.pack(message) && message.write_char(data.use_password ? 1 : 0) &&
           message.write_long(data.team_id) && DATABASE::write_record_reference_16(data.nation, message) &&
           data.date_of_birth.pack(message) && message.write_long(favourite);
}

// Takes the game side's version of the details into the record and redraws the form. The fields
// must be read in exactly this order. The redraw at the end is reached when everything up to the
// favourite club's id could be read.
void ADD_MANAGER_SCREEN::read_details(MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database)
        return;
    // Field by field: what cannot be resolved here is none, and a short reply keeps the
    // fields it did not reach.
    int16_t day = 0;
    uint16_t year = 0;
    if (!data.first_name.unpack(message) || !data.last_name.unpack(message) ||
        !database->read_nation_reference(data.nation, message) || !message.read_short(day) ||
        !message.read_short(year))
        return;
    // The day is checked against the length of its own year before a date is made of it. A day
    // below 0 or past the last one gives the default date.
    const QV_SHORT_DATE last(31, 11, year, 0);
    data.date_of_birth = day >= 0 && day <= last.get_day_of_year() ? QV_SHORT_DATE(day, year) : QV_SHORT_DATE();
    if (!data.password.unpack(message) || !data.verification.unpack(message) ||
        !message.read_char(data.use_password) || !database->read_team_reference(data.team, message) ||
        !message.read_long(data.team_id) || !message.read_long(data.favourite_club_id))
        return;
    data.favourite_club = find_club_by_id(data.favourite_club_id);
    // The offered nation comes last and is allowed to be missing, in which case the earlier
    // default stays. It goes to a local first, so a failed read cannot disturb default_nation.
    NATION *offered = nullptr;
    if (database->read_nation_reference(offered, message))
        default_nation = offered;
    // Fills in a nationality when the reply named none, and leaves a nation that was read
    // untouched.
    if (!data.nation)
        data.nation = default_nation;
    fill_details();
    fill_date_of_birth();
}

// Sorts the replies by code. Whichever code arrives, received is set at the end, and from then on
// ensure_data_requested reports the data as there and refreshes carry the details.
void ADD_MANAGER_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    switch (code) {
    case team_list_reply:
        read_team_list(message);
        break;
    case details_reply:
        read_details(message);
        // The game side answers a confirmation it refused with the details it keeps.
        if (confirming) {
            // Cleared at once, so that the next details reply, which may answer a plain refresh,
            // leaves the button alone.
            confirming = false;
            set_action_property(confirm_action, WIDGET::disabled_key, TYPED_VALUE::construct_bool(false), false);
        }
        break;
    case team_taken_reply: {
        RAW_STRING text = translated("<%team#1-short> have already been chosen by another player.\n\n"
                                     "Please pick another team to manage.");
        text.insert_client(1, data.team);
        show_ok_dialog(translated("Add Manager"), text, 0);
        // The form stays open with its entries, so the button must work again for another team to
        // be confirmed.
        set_action_property(confirm_action, WIDGET::disabled_key, TYPED_VALUE::construct_bool(false), false);
        break;
    }
    case added_reply:
        confirming = false;
        // The profile is saved here and not in confirm, so a manager the game side refused does
        // not get into the preferences.
        save_profile();
        break;
    default:
        break;
    }
    received = true;
}

// Shows the record in the details and team tables. Whatever was typed since the last read_form is
// overwritten, so that has to run first when the entries matter.
void ADD_MANAGER_SCREEN::fill_details()
{
    TABLE *details = find_table(*this, details_table_id);
    if (details) {
        if (data.favourite_club) {
            RAW_STRING name;
            // The favourite has three cases: a known club shows its short name, the id for no
            // favourite selects that item, and an id whose club cannot be found leaves the popup
            // blank.
            data.favourite_club->get_text(name, "short");
            details->set_child_property(favourite_popup_id, WIDGET::text_key, TYPED_VALUE::construct_string(name));
        } else if (data.favourite_club_id == NEW_MANAGER_DATA::no_favourite_club) {
            details->set_child_property(favourite_popup_id, WIDGET::select_key,
                                        TYPED_VALUE::construct_long(NEW_MANAGER_DATA::no_favourite_club));
        } else {
            details->set_child_property(favourite_popup_id, WIDGET::text_key, TYPED_VALUE::construct_text(""));
        }
        details->set_child_value(first_name_id, TYPED_VALUE::construct_string(data.first_name));
        details->set_child_value(last_name_id, TYPED_VALUE::construct_string(data.last_name));
        details->set_child_value(password_id, TYPED_VALUE::construct_string(data.password));
        details->set_child_value(verify_id, TYPED_VALUE::construct_string(data.verification));
        details->set_child_property(use_password_id, CHECK_BOX::selected_key,
                                    TYPED_VALUE::construct_bool(data.use_password != 0));
        details->set_child_property(nationality_id, WIDGET::select_key,
                                    TYPED_VALUE::construct_long(data.nation ? data.nation->get_unique_id() : 0));
        // Boxes and captions follow the flag together: with use_password at 0 all four are greyed,
        // otherwise all four are enabled.
        for (const uint32_t id : {password_id, verify_id, password_label_id, verify_label_id})
            details->set_child_property(id, WIDGET::disabled_key, TYPED_VALUE::construct_bool(data.use_password == 0));
    }
    if (TABLE *team = find_table(*this, team_table_id)) {
        // The name stays empty when there is no team or the team has no club, and the popup is
        // then blanked instead of keeping an earlier name.
        RAW_STRING name;
        if (const CLUB *club = data.team ? data.team->get_club() : nullptr)
            club->get_text(name, "short");
        team->set_child_property(team_popup_id, WIDGET::text_key, TYPED_VALUE::construct_string(name));
    }
}

// Shows the date of birth on its button, or an invitation to choose while there is none. It
// changes that one widget, so it can be called after a choice without touching typed text.
void ADD_MANAGER_SCREEN::fill_date_of_birth()
{
    RAW_STRING text;
    if (data.has_date_of_birth()) {
        text = RAW_STRING("<%date#1-short>");
        text.insert_client(1, &data.date_of_birth);
    } else {
        text = translated("Choose...");
    }
    if (TABLE *details = find_table(*this, details_table_id))
        details->set_child_value(birth_date_id, TYPED_VALUE::construct_string(text));
}

// Opens the date dialog on the current date's day, but in first_birth_year: day 40 of a later year
// opens at day 40 of that first year. The two year limits go along as extra properties, and the
// chosen date comes back through date_chosen_action.
void ADD_MANAGER_SCREEN::choose_date_of_birth()
{
    // A dialog that is cancelled leaves the chosen date as it was.
    const QV_SHORT_DATE start(data.date_of_birth.get_day_of_year(), first_birth_year);
    PROPERTY_LIST extra;
    extra.set_value(DIALOG::title_key, TYPED_VALUE::construct_string(translated("Choose Date Of Birth")));
    extra.set_value(DATE_DIALOG::earlier_key, TYPED_VALUE::construct_bool(true));
    extra.set_value(DATE_DIALOG::first_year_key, TYPED_VALUE::construct_unsigned_short(first_birth_year));
    extra.set_value(DATE_DIALOG::last_year_key, TYPED_VALUE::construct_unsigned_short(last_birth_year));
    DATE_DIALOG::open(start, QV_SHORT_DATE(get_client_game_state().game_date), &extra);
}

void ADD_MANAGER_SCREEN::toggle_password(EVENT &)
{
    TABLE *details = find_table(*this, details_table_id);
    if (!details)
        return;
    // The state is taken from the check box, because the record's flag does not change until
    // read_form runs. What is in the boxes is kept, so switching off and on again loses nothing.
    const bool on = details->get_child_bool(use_password_id, false);
    for (const uint32_t id : {password_id, verify_id, password_label_id, verify_label_id})
        details->set_child_property(id, WIDGET::disabled_key, TYPED_VALUE::construct_bool(!on));
}

// An item's id is the team's unique id, with 0 reserved for the entry that opens the club list. In
// that case the record is not changed here.
void ADD_MANAGER_SCREEN::choose_team(EVENT &event)
{
    const int32_t id = event.get_value(WIDGET::id_key).get_long();
    if (id != 0) {
        data.team_id = id;
        DATABASE *database = get_database();
        // The id is kept even when the team cannot be found; the pointer is then null and the
        // popup is blanked.
        data.team = database ? database->find_team_by_unique_id(id) : nullptr;
        // Only the team's own popup shows the choice: what has been typed stays as it is.
        RAW_STRING name;
        if (const CLUB *club = data.team ? data.team->get_club() : nullptr)
            club->get_text(name, "short");
        if (TABLE *team = find_table(*this, team_table_id))
            team->set_child_property(team_popup_id, WIDGET::text_key, TYPED_VALUE::construct_string(name));
        return;
    }
    // "Choose Other...": the clubs a new manager may take, where he opens one and picks it.
    goto_screen(new CLUB_LIST_SCREEN(club_list_categories::playable_clubs, default_nation, nullptr));
}

// Works like choose_team, with 0 opening the list of clubs. No widget is refreshed after a choice.
void ADD_MANAGER_SCREEN::choose_favourite_club(EVENT &event)
{
    const int32_t id = event.get_value(WIDGET::id_key).get_long();
    if (id == 0) {
        // "Choose From List...": every club of the world to pick the favourite from.
        goto_screen(new CLUB_LIST_SCREEN(club_list_categories::world_clubs, default_nation, nullptr));
        return;
    }
    data.favourite_club_id = id;
    // The value for no favourite is not a club's id, so it is not looked up. The null pointer
    // makes write_details send that value as it stands.
    data.favourite_club = id == NEW_MANAGER_DATA::no_favourite_club ? nullptr : find_club_by_id(id);
}

namespace {

// Constructing this object at start-up enters the screen under its id, together with the function
// that creates it and the one that receives its messages on the game side. A message selects the
// constructor that reads a person from it; without one the plain constructor is used.
const SCREEN_REGISTRY::ENTERED entered_add_manager_screen(
    ADD_MANAGER_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new ADD_MANAGER_SCREEN(*message) : new ADD_MANAGER_SCREEN();
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        ADD_MANAGER_SCREEN::server_receive(message, request);
    });

} // namespace
