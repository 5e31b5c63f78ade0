/*
 * Shows how the running game stands: its last save, version, date, time played and leagues, with a
 * table row for each manager received. The data is asked for once; read_data stores the answer and
 * requests a rebuild, and the built event fills the layout from the stored fields. Times are in
 * the game side's seconds, carried forward by the local clock since the answer came. A choice
 * given at construction opens a manager dialog on the first build and is then cleared. The end of
 * the code registers the screen's factory and its request handler.
 */
#include "game_screens/game_status_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game/shared_screen_state.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "platform/timers.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/label.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"
#include "widgets/text.h"

namespace {

constexpr uint32_t font_key = 0x73706563u;        // the text's font
constexpr uint32_t person_key = 0x70657273u;      // 'pers'
constexpr uint32_t add_manager_allowed_key = 0x6761646Du; // 'gadm'
constexpr uint32_t add_manager_action = 0x4144444Du;      // 'ADDM'
constexpr uint32_t attach_absent_action = 0x41444F43u;    // 'ADOC'
// The manager's own name and the states, dark enough to read on the rows and on the state
// buttons' faces (5.2, 5.7 and 5.0 to 1 on the faces), where yellow stood at 1.1 to 1 and
// the brighter red and green below 3.5.
constexpr uint32_t own_colour = 0xFF5C5400u;
constexpr uint32_t playing_red = 0xFFA00000u;
constexpr uint32_t waiting_green = 0xFF006428u;
constexpr uint32_t seconds_a_day = 86400;
constexpr int32_t caption_width = 200;
constexpr uint32_t seconds_an_hour = 3600;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// Exactly 1 takes the first text and any other count the second, so zero reads as "0 Days". The
// number goes into the text's placeholder 1.
RAW_STRING counted(const char *one, const char *many, uint32_t count)
{
    RAW_STRING text = translated(count == 1 ? one : many);
    text.insert_number(1, static_cast<int32_t>(count));
    return text;
}

// One line of the addictedness table. The lookup stops at the first row whose day is reached, so
// rows must run from the highest day down; a low day placed early would hide those after it.
struct RATING
{
    // Inclusive: the row for 7 applies from the moment seven whole days have been played.
    uint32_t from_day;
    // Above this many remaining hours the second text, else the first.
    int32_t hours;
    const char *text;
    // Null where a row has a single text; the hours are then not looked at.
    const char *late_text;
};

// By the whole days played, the first whose day it reaches.
constexpr RATING ratings[] = {
    {101, -1, "Football's Different Here..", nullptr},
    {51, -1, "Nothing to see here, move along..", nullptr},
    {46, -1, "It's not that addictive, try going out for a change.", nullptr},
    {41, -1, "I'm just playing this to pass the time...yeah right!", nullptr},
    {36, -1, "Aarrghh, natural light! Keep the curtains closed!!", nullptr},
    {31, -1, "This is getting serious. You do know that, right?", nullptr},
    {26, -1, "Admit it, you can't let go!", nullptr},
    {21, -1, "You just put the game on holiday to see these texts, didn't you?", nullptr},
    {19, -1, "Is there anything to stop you from playing?", nullptr},
    {17, -1, "You want fries with that?", nullptr},
    {15, -1, "I think I'm getting good at this..", nullptr},
    {13, -1, "Stop bothering me! Can't you see I'm playing!", nullptr},
    {11, -1, "I can give this game up whenever I want really, I just don't want to yet..", nullptr},
    {10, -1, "Just...one....more.....match....got....to...play...one...more...match...", nullptr},
    {9, -1, "I am not a real football manager, I am not a real football manager..", nullptr},
    {8, -1, "Fresh air is an important part of a healthy lifestyle.", nullptr},
    {7, 12, "Your relationship is due to expire soon.", "Your relationship has expired."},
    {6, -1, "Remember, eating gives you strength to keep on playing.", nullptr},
    {5, -1, "Remember to call work and ask for more sick leave.", nullptr},
    {4, -1, "Remember to feed the fish.", nullptr},
    {3, -1, "All BW4 and no work.. yippee!", nullptr},
    {2, 12, "Time to change your underwear.", "Have you seen sunlight recently?"},
    {1, 12, "Mildly addicted.", "Just one more match, I promise.."},
};

// Adds a caption and its value as one row. The hint is optional and null leaves it out, whereas
// the caption is translated without a check and must be given. The caller passes the value ready
// for display.
void add_information_row(CONTAINER &rows, const char *caption, const RAW_STRING &value, const char *hint)
{
    auto *row = new GROUP_BOX;
    // The row and its value have their widths from the start: a value laid out narrower
    // would wrap, and the rows would be arranged by that height.
    row->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(rows.get_width()));
    row->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(0x41), 4, 4), true);
    row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), true, 4), true);
    // The row spans the container, so the value has the width beside its caption.
    row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    auto *label = new LABEL;
    label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated(caption)));
    label->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(caption_width));
    auto *text = new TEXT;
    text->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(value));
    if (hint)
        text->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(translated(hint)));
    // The value gets what the caption and 16 more leave over, but at least 100. A container 600
    // wide gives 600 - 200 - 16 = 384; one 300 wide would give 84 and so gets 100.
    const int32_t value_width = rows.get_width() - caption_width - 16;
    text->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(value_width > 100 ? value_width : 100));
    text->set_property(WIDGET::auto_size_key, TYPED_VALUE::construct_long(12));
    text->set_property(font_key, TYPED_VALUE::construct_long(4));
    // The label goes in before the text, and the row joins the container last, when its widths and
    // children are already in place.
    row->add_child(label, false, -1);
    row->add_child(text, false, -1);
    rows.add_child(row, true, -1);
}

RAW_STRING long_date(const QV_SHORT_DATE &date)
{
    RAW_STRING text("<%date#1-long>");
    text.insert_client(1, &date);
    return text;
}

// The caller owns the returned event. The const is cast away because the property holds a plain
// pointer.
EVENT *person_action(uint32_t action, const PERSON *person)
{
    auto *event = new ACTION_EVENT(action);
    event->set_value(person_key, TYPED_VALUE::construct_pointer(const_cast<PERSON *>(person)));
    return event;
}

} // namespace

// Day 0 of 1900 is the "never saved" mark that was_saved tests for. Constructing the screen also
// marks the game as open on this client, so it is more than a display step.
GAME_STATUS_SCREEN::GAME_STATUS_SCREEN(uint8_t choice, int32_t value)
    : XML_BASED_SCREEN(screen_id), last_save_date(0, 1900), choice(choice), value(value)
{
    get_client_game_state().game_open = true;
    set_client_tracking(true);
    register_for_updates();
}

GAME_STATUS_SCREEN::GAME_STATUS_SCREEN(MESSAGE &arguments) : GAME_STATUS_SCREEN(0, 0)
{
    // Arguments that cannot be read leave the menu's 0 and 0.
    uint8_t saved_choice = 0;
    int32_t saved_value = 0;
    // Both values are read before either is stored: a message that ends after the choice must not
    // open a dialog with a value that was never sent.
    if (arguments.read_char(saved_choice) && arguments.read_long(saved_value)) {
        choice = saved_choice;
        value = saved_value;
    }
}

void GAME_STATUS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("game status");
}

// Same order as the constructor above reads. Once the dialog has been shown both are 0, so a
// screen made again from these arguments does not open it a second time.
void GAME_STATUS_SCREEN::write_request(MESSAGE &message)
{
    if (message.write_char(choice))
        message.write_long(value);
}

// The flag is set before asking and not cleared here, so repeated calls send one request. True
// does not mean the answer has come; that is what the received flag tells.
bool GAME_STATUS_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return true;
}

void GAME_STATUS_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, status_request))
        send_message(message, process_ids::screen_server);
}

// Reads managers, leagues and then the save and time block, in that order. The two lists are
// replaced rather than added to, so a refresh does not double the rows.
void GAME_STATUS_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (code != status_reply || !database)
        return;
    managers.clear();
    // The lists carry no count: a null manager ends the first and a null league the second. The
    // row limit bounds the loop if no such end comes.
    for (int32_t n = 0; n < most_rows; ++n) {
        GS_MANAGER_INFO row;
        if (!database->read_person_reference(row.person, message) || !row.person)
            break;
        if (!database->read_team_reference(row.club_team, message) ||
            !database->read_team_reference(row.national_team, message) || !message.read_char(row.state))
            break;
        managers.push_back(row);
    }
    leagues.clear();
    for (int32_t n = 0; n < most_rows; ++n) {
        GS_LEAGUE_INFO league;
        uint8_t top = 0;
        if (!database->read_comp_reference(league.league, message) || !league.league || !message.read_char(top))
            break;
        league.top_only = top != 0;
        leagues.push_back(league);
    }
    // Read into locals and taken over together, so a message cut short leaves the earlier times
    // intact rather than mixed with new ones.
    uint32_t stamp = 0;
    uint32_t total = 0;
    QV_SHORT_DATE saved;
    FILE_NAME name;
    uint32_t sending = 0;
    if (message.read_unsigned_long(stamp) && message.read_unsigned_long(total) && saved.unpack(message) &&
        name.unpack(message) && message.read_unsigned_long(sending)) {
        time_stamp = stamp;
        total_game_time = total;
        last_save_date = saved;
        last_save_name = name;
        sent_at = sending;
        // Belongs with sent_at: get_game_side_seconds measures from this moment, so the two must
        // be set together.
        received_at_ms = get_time_ms();
    }
    // Must be set before the rebuild, as the information rows are not built without it.
    received = true;
    request_rebuild(false);
}

// Sent at 5000 and received at local 20000 ms, a call at 80500 ms gives 5000 + 60500 / 1000 =
// 5060. Part seconds are dropped, and the time the message spent on its way is not counted.
uint32_t GAME_STATUS_SCREEN::get_game_side_seconds() const
{
    return sent_at + (get_time_ms() - received_at_ms) / 1000;
}

bool GAME_STATUS_SCREEN::was_saved() const
{
    return last_save_date.get_day_of_year() != 0 || last_save_date.get_year() != 1900;
}

RAW_STRING GAME_STATUS_SCREEN::get_save_age_text(uint32_t now) const
{
    const uint32_t e = (now - time_stamp) % seconds_a_day;
    const uint32_t hours = e / seconds_an_hour;
    if (hours >= 2)
        return counted(" ( Over <%number#1> Hours Ago )", " ( Over <%number#1> Hours Ago )", hours);
    if (hours == 1)
        return translated(" ( Over An Hour Ago )");
    // Counts whole minutes and wants more than 30: 1860 seconds is 31 and gets the text, while
    // 1800 is exactly 30 and gets none.
    if ((e % seconds_an_hour) / 60 > 30)
        return translated(" ( Over 30 Minutes Ago )");
    return RAW_STRING();
}

// The total runs up to time_stamp, so the seconds since then are added. 93784 seconds gives 1 day,
// then 7384 left for 2 hours, then 184 left for 3 minutes: "1 Day, 2 Hours, 3 Minutes".
RAW_STRING GAME_STATUS_SCREEN::get_game_time_text(uint32_t now) const
{
    const uint32_t t = total_game_time + (now - time_stamp);
    RAW_STRING text = counted("<%number#1> Day, ", "<%number#1> Days, ", t / seconds_a_day);
    text.append(counted("<%number#1> Hour, ", "<%number#1> Hours, ", (t % seconds_a_day) / seconds_an_hour));
    text.append(counted("<%number#1> Minute", "<%number#1> Minutes", (t % seconds_an_hour) / 60));
    return text;
}

// Picks by whole days first, then by the hours into the current day. 7 days and 12 hours still
// gives the first text of row 7, and 13 hours the second; 23 days falls to row 21. Below one day
// no row fits and the result is empty.
RAW_STRING GAME_STATUS_SCREEN::get_rating_text(uint32_t now) const
{
    const uint32_t t = total_game_time + (now - time_stamp);
    const uint32_t days = t / seconds_a_day;
    const int32_t hours = static_cast<int32_t>((t % seconds_a_day) / seconds_an_hour);
    for (const RATING &rating : ratings)
        if (days >= rating.from_day)
            return translated(rating.late_text && hours > rating.hours ? rating.late_text : rating.text);
    return RAW_STRING();
}

RAW_STRING GAME_STATUS_SCREEN::get_leagues_text() const
{
    RAW_STRING text;
    for (size_t i = 0; i < leagues.size(); ++i) {
        const GS_LEAGUE_INFO &league = leagues[i];
        // The comma is part of the translated text, so the first entry has its own variant without
        // it. "Only" or "And Above" follows the flag sent with the league.
        const char *key = league.top_only ? (i ? ", <%nation#1-short> (<%comp#2-short> Only)"
                                               : "<%nation#1-short> (<%comp#2-short> Only)")
                                          : (i ? ", <%nation#1-short> (<%comp#2-short> And Above)"
                                               : "<%nation#1-short> (<%comp#2-short> And Above)");
        RAW_STRING entry = translated(key);
        // The league is not null here, because read_data stops at a null one before storing it.
        entry.insert_client(1, league.league->get_nation());
        entry.insert_client(2, league.league);
        text.append(entry);
    }
    return text;
}

// The order of the tests is the order of importance: a manager both absent and on holiday shows as
// "Not Connected". With none of the three bits set he is "Waiting".
RAW_STRING GAME_STATUS_SCREEN::get_state_text(uint8_t state)
{
    if (state & GS_MANAGER_INFO::not_connected)
        return translated("Not Connected");
    if (state & GS_MANAGER_INFO::on_holiday)
        return translated("On Holiday");
    if (state & GS_MANAGER_INFO::not_ready)
        return translated("Playing");
    return translated("Waiting");
}

// Filling waits for the built event because the rows and the table are looked up in the finished
// layout. The base class is handed the event afterwards, whatever its type.
bool GAME_STATUS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // The bar names this screen, not the one shown before it.
        set_plain_title(translated("Game Status"));
        set_subtitle(RAW_STRING());
        build_information_rows();
        build_manager_rows();
        // Cleared after use, or each later rebuild, such as the one after a refresh, would open
        // the dialog again.
        if (choice != 0) {
            show_manager_dialog(choice, value);
            choice = 0;
            value = 0;
        }
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

void GAME_STATUS_SCREEN::build_information_rows()
{
    CONTAINER *rows = find_container(information_id);
    if (!rows || !received)
        return;
    // Taken once, so that the age of the save and the game time are worked out for the same
    // moment.
    const uint32_t now = get_game_side_seconds();
    const bool saved = was_saved();
    const RAW_STRING name(last_save_name.get_text());
    add_information_row(*rows, "Last Saved As", saved ? name : translated("Not Saved"), "Name of the last save");
    RAW_STRING when = translated("Not Saved");
    if (saved) {
        when = long_date(last_save_date);
        when.append(get_save_age_text(now));
    }
    add_information_row(*rows, "Last Saved", when, "Game date when last saved.");
    TYPED_VALUE version;
    RAW_STRING version_text;
    // If the property is missing the row still appears, with an empty version.
    if (get_current_screen_property(version_key, version))
        version_text.assign_value(version);
    add_information_row(*rows, "Version", version_text, "Game version number");
    // The date comes from the client's own game state, not from the answer stored by read_data.
    add_information_row(*rows, "Date", long_date(QV_SHORT_DATE(get_client_game_state().game_date)), nullptr);
    add_information_row(*rows, "Game Time", get_game_time_text(now), "Total time spent on this particular game.");
    add_information_row(*rows, "Selected Leagues", get_leagues_text(), "League selected ( Lowest level selected )");
    // Empty during the first day of play, and the row is then left out altogether.
    if (const RAW_STRING rating = get_rating_text(now); rating.get_length() > 0)
        add_information_row(*rows, "Addictedness Rating", rating, nullptr);
}

// Column 0 holds the person, 1 his teams and 2 his state. A cell that cannot be made stops the
// rows there, but the add manager button is still set at the end.
void GAME_STATUS_SCREEN::build_manager_rows()
{
    auto *table = dynamic_cast<TABLE *>(find_child(managers_id));
    if (!table)
        return;
    const PROPERTY_LIST none;
    for (size_t r = 0; r < managers.size(); ++r) {
        const GS_MANAGER_INFO &row = managers[r];
        const auto at = static_cast<int32_t>(r);
        auto *button = dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, at, PERSON_BUTTON::class_code, none));
        if (!button)
            break;
        button->setup(row.person);
        if (row.state & GS_MANAGER_INFO::own)
            button->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(own_colour)));
        WIDGET *teams = table->create_cell(1, at, TEXT::class_code, none);
        if (!teams)
            break;
        // Club stays number 1 and national team number 2 in each variant, so both can be inserted
        // below without a case for the missing one. With neither team the text is empty.
        const char *format = row.club_team && row.national_team ? "<%team#1-short>/<%team#2-short>"
                             : row.club_team                    ? "<%team#1-short>"
                             : row.national_team                ? "<%team#2-short>"
                                                                : "";
        RAW_STRING team_text(format);
        team_text.insert_client(1, row.club_team);
        team_text.insert_client(2, row.national_team);
        teams->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(team_text));
        // In the information rows' type.
        teams->set_property(font_key, TYPED_VALUE::construct_long(4));
        WIDGET *state = table->create_cell(2, at, STANDARD_COLUMN_LABEL::class_code, none);
        if (!state)
            break;
        state->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(get_state_text(row.state)));
        // Colour is kept for connected managers who are not on holiday: red while playing, green
        // while waiting. The other states keep the label's default.
        if (!(row.state & (GS_MANAGER_INFO::not_connected | GS_MANAGER_INFO::on_holiday)))
            state->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(
                                                (row.state & GS_MANAGER_INFO::not_ready) ? playing_red : waiting_green)));
        EVENT *click = nullptr;
        // Not connected comes first and applies to any manager's row; returning from holiday is
        // offered just on the user's own. In other cases the state cell gets no click event.
        if (row.state & GS_MANAGER_INFO::not_connected)
            click = person_action(attach_absent_action, row.person);
        else if ((row.state & GS_MANAGER_INFO::own) && (row.state & GS_MANAGER_INFO::on_holiday))
            click = person_action(return_from_holiday_action, row.person);
        if (click) {
            state->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(click));
            delete click;
        }
    }
    TYPED_VALUE allowed;
    // The property says "allowed" and the button wants "disabled", hence the negation. Where the
    // property is missing the button is left as it is.
    if (get_current_screen_property(add_manager_allowed_key, allowed))
        set_action_property(add_manager_action, WIDGET::disabled_key, TYPED_VALUE::construct_bool(!allowed.get_bool()),
                            false);
}

namespace {

// Registers by being constructed during static initialisation. Without a message the screen opens
// with choice 0, so no dialog appears; the second function passes requests for this screen to the
// game side's handler.
const SCREEN_REGISTRY::ENTERED entered_game_status_screen(
    GAME_STATUS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new GAME_STATUS_SCREEN(*message) : new GAME_STATUS_SCREEN(0, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_game_status_request(message, request); });

} // namespace
