/*
 * Shows and edits a team's training: who follows which schedule, what a week holds, which coaches
 * run it, and the options around matches and breaks. request_refresh asks the game for the data,
 * read_data fills rows, schedules, activities and coaches, and build fills the controls from them.
 * Drops and actions change these local lists and mark the changes, and send_save carries them to
 * the game. The week on view is edited in a separate copy, edited, which must be stored back at
 * position before another schedule is chosen or the lists are saved.
 */
#include "game_screens/training_screen.h"

#include "game/screen_registry.h"
#include "game_screens/training_debug_screen.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person_parts.h"
#include "database/persons/person.h"
#include "database/persons/position_mask.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/draggable_button.h"
#include "game_panels/buttons/game_buttons.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/dialogs/date_dialog.h"
#include "game_panels/dialogs/edit_box_dialog.h"
#include "game_panels/dialogs/training_choice_dialogs.h"
#include "game_panels/filters/squad_filter.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/drag_record.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/icon_button.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>
#include <climits>

namespace {

// Packs four characters into a 32-bit code with the first in the top byte, so "view" is
// 0x76696577. The array length of 5 includes the closing zero and rejects literals of other
// lengths at compile time.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

namespace ids {
constexpr uint32_t view_menu = code_of("view");
constexpr uint32_t overview_title = code_of("otlt");
constexpr uint32_t players = code_of("trtb");
constexpr uint32_t comments_box = code_of("cctb");
constexpr uint32_t comment = code_of("coco");
constexpr uint32_t options_box = code_of("totb");
constexpr uint32_t filter_button = code_of("filt");
constexpr uint32_t filter_panel = code_of("filp");
constexpr uint32_t schedule_panel = code_of("schp");
constexpr uint32_t groups = code_of("sslt");
constexpr uint32_t schedules = code_of("cslt");
constexpr uint32_t active = code_of("csch");
constexpr uint32_t schedule_title = code_of("stlt");
constexpr uint32_t schedule_menu = code_of("schm");
constexpr uint32_t delete_button = code_of("dele");
constexpr uint32_t week = code_of("sctb");
constexpr uint32_t library = code_of("altb");
constexpr uint32_t activity_title = code_of("adti");
constexpr uint32_t activity_text = code_of("actd");
constexpr uint32_t coaches = code_of("coal");
constexpr uint32_t staff = code_of("phyl");
constexpr uint32_t rest = code_of("rest");
constexpr uint32_t pre_season = code_of("pres");
// Widget ids and drag roles of the cells.
constexpr uint32_t player_name = code_of("ptyp");
// handle_drop tells what was dragged and what it landed on by these cell ids, so a cell created
// with another id stops taking part in drag and drop.
constexpr uint32_t player_schedule = code_of("ttyp");
constexpr uint32_t schedule_button = code_of("styp");
constexpr uint32_t activity_button = code_of("atyp");
constexpr uint32_t coach_button = code_of("ctyp");
constexpr uint32_t coach_box = code_of("acty");
} // namespace ids

namespace keys {
constexpr uint32_t schedule = code_of("scht");
// An index into rows, not a person's id; it holds good until read_data rebuilds rows.
constexpr uint32_t player = code_of("plyi");
// Counts from 1 for Monday to 7 for Sunday, while slot counts from 0 to 2.
constexpr uint32_t day = code_of(" day");
constexpr uint32_t slot = code_of("acti");
constexpr uint32_t activity = code_of("acty");
// An index into coaches, or -1 on widgets of a coach box that stand for no coach.
constexpr uint32_t coach = code_of("coai");
// The number of a child inside its coach box, separators included; -1 on the box itself.
// fill_coach_box turns it back into a place among the coaches.
constexpr uint32_t place = code_of("posi");
constexpr uint32_t click = code_of("clke");
constexpr uint32_t event_target = code_of("evtg");
constexpr uint32_t alignment = WIDGET::alignment_key;
constexpr uint32_t drag_look = code_of("dflt");
constexpr uint32_t drag_mode = code_of("stat");
constexpr uint32_t colour = WIDGET::colour_key;
constexpr uint32_t columns = code_of("layo");
constexpr uint32_t sort_state = code_of("scst");
constexpr uint32_t sorted = code_of("srtd");
constexpr uint32_t picture = code_of("aprn");
constexpr uint32_t steps = code_of("maxv");
constexpr uint32_t value = WIDGET::value_key;
constexpr uint32_t selected = WIDGET::select_key;
constexpr uint32_t entry = code_of("edit");
constexpr uint32_t date = code_of("date");
constexpr uint32_t today = code_of("tdyd");
constexpr uint32_t owner = code_of("datg");
constexpr uint32_t filter = code_of("filt");
constexpr uint32_t auto_size = code_of("asiz");
constexpr uint32_t mode = code_of("mode");
constexpr uint32_t top_heading = code_of("toph");
} // namespace keys

constexpr uint32_t light_blue = 0xFF60C0FFu;
constexpr uint32_t white = 0xFFFFFFFFu;
// The order is shared with defaults: groups[g] has its schedule in defaults[g], here and in the
// messages read and sent. A player's key may hold one of these codes in place of a schedule id,
// and he then follows the group's default.
constexpr int32_t groups[] = {TRAINING_SCHEDULE::first_team_group, TRAINING_SCHEDULE::reserve_team_group,
                              TRAINING_SCHEDULE::goalkeepers_group};
// Two entries may share a code and differ in kind: "ovrl" is asked for once as a rating and once
// as an improvement.
constexpr uint32_t rate_kind = code_of("rate");
constexpr uint32_t improvement_kind = code_of("impr");
// Tells select_schedule that edited belongs to no schedule in the list, so nothing is stored back.
// Set it when position would otherwise point at a wrong or changed entry.
constexpr int16_t no_position = -1;

// The player table's column entries: code, kind, heading, hint, width ("" none).
struct COLUMN_ENTRY
{
    uint32_t code;
    uint32_t kind;
    const char *heading;
    const char *hint;
    // Table layout text for the column; entries with an empty width are requested and read but get
    // no column.
    const char *width;
};
// The order counts twice. Pairs are requested in it, and the entries with a width become table
// columns 0 to 5, numbers the cell-filling methods use directly: 0 name, 1 schedule, 2 position, 3
// position training, 4 rating, 5 improvement. A new shown entry ahead of these would shift the
// headings but not the cells.
constexpr COLUMN_ENTRY column_entries[] = {
    {code_of("name"), 0, "Name", "Player Name", "-3"},
    {code_of("type"), 0, "Schedules", "Schedule type", "150"},
    {code_of("posi"), 0, "Position", "Current Position(s)", "100"},
    {code_of("tpos"), 0, "Pos.<Position training>", "Position training", "40"},
    {code_of("ovrl"), rate_kind, "Rating", "Current rating", "-2"},
    {code_of("ovrl"), improvement_kind, "Imp.<Improvement>", "Improvement over the last 7 days", "70"},
    {code_of("desc"), 0, "Comments", "", ""},
    {code_of("ment"), rate_kind, "", "", ""},
    {code_of("phys"), rate_kind, "", "", ""},
    {code_of("goal"), rate_kind, "", "", ""},
    {code_of("defn"), rate_kind, "", "", ""},
    {code_of("attk"), rate_kind, "", "", ""},
    {code_of("ment"), improvement_kind, "", "", ""},
    {code_of("phys"), improvement_kind, "", "", ""},
    {code_of("goal"), improvement_kind, "", "", ""},
    {code_of("defn"), improvement_kind, "", "", ""},
    {code_of("attk"), improvement_kind, "", "", ""},
};

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

TYPED_VALUE text_value(const RAW_STRING &text)
{
    return TYPED_VALUE::construct_string(text);
}

TYPED_VALUE long_value(int32_t value)
{
    return TYPED_VALUE::construct_long(value);
}

// An 'actn' event to the screen carrying one value, kept by value in the properties.
void set_click(PROPERTY_LIST &properties, uint32_t action, uint32_t key, int32_t value)
{
    PROPERTY_LIST click;
    click.set_value(EVENT::type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    click.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(action));
    click.set_value(keys::event_target, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    click.set_value(key, long_value(value));
    properties.set_value(keys::click, TYPED_VALUE::construct_property_list(click));
}

// The chosen value of a menu's or a button's action.
int32_t chosen(const EVENT &event)
{
    // A selected value wins over the id. With neither the result is -1, which names no list
    // position, and select_schedule then falls back to the general schedule.
    if (event.has_property(keys::selected))
        return event.get_value(keys::selected).get_long();
    return event.has_property(WIDGET::id_key) ? event.get_value(WIDGET::id_key).get_long() : -1;
}

bool earlier(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    // The year decides before the day number, so 30 December comes before 2 January of the next
    // year. Equal dates give false.
    return a.get_year() != b.get_year() ? a.get_year() < b.get_year() : a.get_day_of_year() < b.get_day_of_year();
}

template <class T> T *find_as(CONTAINER &root, uint32_t id)
{
    // Gives null both for a missing widget and for one of another class, so callers need a single
    // test and a layout may leave a control out.
    return dynamic_cast<T *>(root.find_child(id));
}

} // namespace

TRAINING_SCREEN::TRAINING_SCREEN(TEAM_BASE *team) : XML_BASED_SCREEN(screen_id), team(team)
{
    set_current_sub_option(overview_view);
}

TRAINING_SCREEN::TRAINING_SCREEN(MESSAGE &history) : XML_BASED_SCREEN(screen_id)
{
    set_current_sub_option(overview_view);
    DATABASE *database = get_database();
    TEAM_BASE *saved = nullptr;
    if (!database || !database->read_team_reference(saved, history))
        return;
    team = saved;
    uint32_t view = 0;
    uint32_t shown = 0;
    uint32_t shown_panel = 0;
    int16_t saved_position = 1;
    if (!history.read_unsigned_long(view) || !history.read_short(saved_position) ||
        !history.read_unsigned_long(shown) || !history.read_unsigned_long(shown_panel))
        return;
    // Just the three views of this screen are restored; another code leaves the overview.
    if (view == overview_view || view == schedules_view || view == coaches_view)
        set_current_sub_option(view);
    // Taken unchecked because no schedules are loaded yet; build replaces a position outside the
    // list with 1.
    position = saved_position;
    if (category_index(shown) >= 0)
        category = shown;
    if (shown_panel == comments_panel || shown_panel == options_panel || shown_panel == 0)
        panel = shown_panel;
    // get_squad_filter builds its rules from team, so the team must be set before this, and the
    // rules exist before their saved state is unpacked into them.
    get_squad_filter()->unpack(history);
}

TRAINING_SCREEN::~TRAINING_SCREEN() = default;

void TRAINING_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("training");
}

void TRAINING_SCREEN::write_request(MESSAGE &message)
{
    // The fields and their order are those the history constructor reads. The chain stops at the
    // first failed write, so the filter is packed only behind a complete head.
    if (DATABASE::write_team_reference(team, message, 0, false) && message.write_unsigned_long(get_view()) &&
        message.write_short(position) && message.write_unsigned_long(category) &&
        message.write_unsigned_long(panel))
        get_squad_filter()->pack(message);
}

SQUAD_FILTER *TRAINING_SCREEN::get_squad_filter()
{
    // Built on first use and kept, so later calls hand out the same pointer as the one build
    // passes on.
    if (squad_filter)
        return squad_filter.get();
    squad_filter = std::make_unique<SQUAD_FILTER>();
    // A team without a club, or no team, gets the position rule alone.
    if (const CLUB *club = team ? team->get_club() : nullptr) {
        SQUAD_FILTER_ITEM offered;
        // The rule offers the kinds of team the club has, while shown starts with this team's kind
        // and with all twelve position bits set (4095).
        for (int32_t i = 0; i < club->get_team_count(); ++i)
            if (const TEAM_BASE *side = club->get_team(i))
                offered.add_team_type(side->get_kind());
        SQUAD_FILTER_ITEM shown;
        shown.add_team_type(team->get_kind());
        shown.positions = POSITION_MASK(4095);
        squad_filter->add_rule(new SQUAD_FILTER_RULE(offered, shown, false, false));
    }
    squad_filter->add_rule(new POSITION_FILTER_RULE);
    return squad_filter.get();
}

bool TRAINING_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    const struct
    {
        const char *text;
        uint32_t id;
    } items[] = {{"Overview", overview_view},
                 {"Schedules", schedules_view},
                 {"Coach assignments", coaches_view},
                 // The team's training player by player, on a screen of its own.
                 {"Training Debug", debug_view}};
    // The items share sub_panel_action and differ by id; handle_action opens another screen for
    // debug_view and switches the view for the rest.
    for (const auto &item : items) {
        PROPERTY_LIST entry;
        entry.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(sub_panel_action));
        entry.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(item.id));
        entry.set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(item.id == get_view()));
        add_sub_option_from_list(block, translated(item.text), entry, true);
    }
    return true;
}

bool TRAINING_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
        // Marked before sending, so repeated calls while waiting send no second request. The
        // result turns true once read_data has taken a reply.
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

void TRAINING_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (!begin_message(message, data_request) || !message.write_unsigned_long(get_view()) ||
        !DATABASE::write_team_reference(team, message, 0, false))
        return;
    // Pairs follow in table order, closed by a single 0, which is why 0 cannot serve as a column
    // code. A failed write leaves the message unsent.
    for (const COLUMN_ENTRY &entry : column_entries)
        if (!message.write_unsigned_long(entry.code) || !message.write_unsigned_long(entry.kind))
            return;
    if (message.write_unsigned_long(0))
        send_message(message, process_ids::screen_server);
}

int32_t TRAINING_SCREEN::category_index(uint32_t code) const
{
    // Serves as the test for a category code too: callers take -1 to mean the code is something
    // else.
    for (int32_t i = 0; i < TRAINING_ROW::category_count; ++i)
        if (categories[i] == code)
            return i;
    return -1;
}

void TRAINING_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (code != data_reply || !database)
        return;
    // The old rows go before anything else is read. A reply that fails before its rows leaves the
    // lists as far as they were read, and data_received is not set by it.
    rows.clear();
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (int32_t i = 0;; ++i) {
        uint32_t column = 0;
        uint32_t kind = 0;
        if (!message.read_unsigned_long(column))
            return;
        if (column == 0)
            break;
        // A reply naming more pairs than a request may is no reply of this screen's.
        if (i == most_columns || !message.read_unsigned_long(kind))
            return;
        pairs.emplace_back(column, kind);
    }
    activities.clear(true, false);
    schedules.clear(true, false);
    coaches.clear(true, false);
    // A record that does not read ends its list, and nothing after it can be trusted.
    int32_t activity_count = 0;
    if (!message.read_long(activity_count) || activity_count < 0 || activity_count > most_activities)
        return;
    for (int32_t i = 0; i < activity_count; ++i) {
        auto *activity = new TRAINING_ACTIVITY(0);
        // The record joins the list only after it has been read whole; until then it is owned here
        // and must be deleted on failure.
        if (!activity->unpack(message)) {
            delete activity;
            return;
        }
        // Front insertion undoes the last-first order of write_training_lists, so positions here
        // match those of the game's list.
        activities.insert(activity, 0);
    }
    int16_t schedule_count = 0;
    if (!message.read_short(schedule_count) || schedule_count < 0 || schedule_count > most_schedules)
        return;
    for (int32_t i = 0; i < schedule_count; ++i) {
        auto *schedule = new TRAINING_SCHEDULE(1);
        if (!schedule->unpack(message)) {
            delete schedule;
            return;
        }
        // Cleared after unpacking so that has_changes counts edits made on this screen and not a
        // flag that came with the record.
        schedule->changed = 0;
        schedules.insert(schedule, 0);
    }
    if (!coaches.unpack(message) || !options.unpack(message))
        return;
    // One value for each entry of groups, in that order; send_save writes them back the same way.
    for (int32_t &key : defaults) {
        uint32_t value = 0;
        if (!message.read_unsigned_long(value))
            return;
        key = int32_t(value);
    }
    if (!message.read_char(facilities))
        return;
    // Rows carry no count: they run to the end of the message, with most_rows as the upper bound.
    while (!message.at_end() && int32_t(rows.size()) < most_rows) {
        auto row = std::make_unique<TRAINING_ROW>();
        bool read = true;
        for (const auto &[column, kind] : pairs) {
            // The category test comes first, and kind then picks the field. A category code of
            // another kind reads nothing from the message.
            if (const int32_t index = category_index(column); index >= 0) {
                // The assignment after && sets the has_ flag only when the read worked, so a cell
                // is drawn only for a value that arrived.
                if (kind == rate_kind)
                    read = message.read_long(row->rating[index]) && (row->has_rating[index] = true);
                else if (kind == improvement_kind)
                    read = message.read_long(row->improvement[index]) && (row->has_improvement[index] = true);
            } else if (column == code_of("desc")) {
                read = row->comment.unpack(message) && (row->has_comment = true);
            } else if (column == code_of("name")) {
                read = database->read_person_reference(row->person, message) && (row->has_person = true);
            } else if (column == code_of("posi")) {
                read = message.read_long(row->positions) && (row->has_positions = true);
            } else if (column == code_of("type")) {
                int32_t key = 0;
                read = message.read_long(key) && (row->has_key = true);
                row->key = uint32_t(key);
            } else if (column == code_of("tpos")) {
                // Read as a signed short and cast to uint16_t, which keeps the bit pattern: -1
                // becomes 65535.
                int16_t flags = 0;
                read = message.read_short(flags) && (row->has_training = true);
                row->training = uint16_t(flags);
            }
            if (!read)
                break;
        }
        // A row cut short is dropped, while the rows before it stay and the reply still counts as
        // received.
        if (!read)
            break;
        rows.push_back(std::move(row));
    }
    // On the first reply the flag is still false and drawing is left to build; later replies find
    // the controls in place and refill the player table.
    if (data_received) {
        fill_player_table();
        invalidate();
    }
    data_received = true;
}

int32_t TRAINING_SCREEN::get_group_default(int32_t group) const
{
    for (int32_t g = 0; g < 3; ++g)
        if (groups[g] == group)
            return defaults[g];
    return 0;
}

bool TRAINING_SCREEN::is_hidden(const TRAINING_SCHEDULE &schedule)
{
    // At least three characters beginning with lower-case a and i: "ai1" is hidden, "ai" and "AI1"
    // are not. Hidden schedules get no menu item and no button, yet keep their place in the list.
    return schedule.display_name.get_length() > 2 && schedule.display_name.get_char(0) == 'a' &&
           schedule.display_name.get_char(1) == 'i';
}

const char *TRAINING_SCREEN::get_facilities_text(int32_t rating)
{
    switch (rating) {
    case 1: return "Top facilities plus youth academy";
    case 2: return "Good facilities";
    case 3: return "Adequate facilities";
    case 4: return "Training facilities in need of some investment";
    case 5: return "Training facilities in need of major investment";
    default: return "Awful facilities";
    }
}

int32_t TRAINING_SCREEN::find_position(int32_t key) const
{
    // Ids stay with a schedule while positions shift when one is deleted, so rows, defaults and
    // coaches store ids and the position is looked up here. The result is -1 when the id is not in
    // the list.
    for (int32_t i = 0; i < schedules.get_count(); ++i)
        if (schedules.get(i)->id == key)
            return i;
    return -1;
}

RAW_STRING TRAINING_SCREEN::key_name(int32_t key) const
{
    RAW_STRING name;
    if (key == groups[0] || key == groups[1] || key == groups[2]) {
        training_group_name(key, name);
        return name;
    }
    const int32_t at = find_position(key);
    if (at < 0) {
        report_error(true, "schedule id is not valid", 0);
        return name;
    }
    return schedules.get(at)->display_name;
}

bool TRAINING_SCREEN::has_changes() const
{
    // edited is tested by itself because its changes are not in schedules until they are stored
    // back. schedule_deleted is needed as well: a removed schedule leaves nothing in the list to
    // show it.
    if (edited.changed || options_changed || defaults_changed || schedule_deleted || coaches.has_changes())
        return true;
    for (int32_t i = 0; i < schedules.get_count(); ++i)
        if (schedules.get(i)->changed)
            return true;
    for (const auto &row : rows)
        if (row->changed)
            return true;
    return false;
}

int32_t TRAINING_SCREEN::get_new_key() const
{
    // Gives one more than the highest id in use, and at least 3: ids 0, 3, 4 and 7 give 8. With
    // the ids near INT32_MAX taken, the search below starts again from 3.
    int32_t key = 3;
    for (int32_t i = 0; i < schedules.get_count(); ++i)
        if (const int32_t held = schedules.get(i)->id; held >= key && held < INT32_MAX)
            key = held + 1;
    // Bounded by the list: one of count + 1 keys is always free.
    while (find_position(key) >= 0)
        key = key < INT32_MAX ? key + 1 : 3;
    return key;
}

RAW_STRING TRAINING_SCREEN::get_default_name() const
{
    const auto taken = [&](const RAW_STRING &name) {
        for (int32_t i = 0; i < schedules.get_count(); ++i)
            if (schedules.get(i)->display_name.equals(name))
                return true;
        return false;
    };
    RAW_STRING name("New");
    // Tries New, New 1, New 2 and so on; with "New" and "New 1" taken the result is "New 2". One
    // more number than there are schedules is tried, so a free name turns up.
    for (int32_t n = 1; taken(name) && n <= schedules.get_count() + 1; ++n) {
        name.assign_text("New <%number#1>");
        name.insert_number(1, n);
    }
    return name;
}

void TRAINING_SCREEN::select_schedule(int32_t chosen_position)
{
    // Choosing the current schedule does nothing, so a caller that needs a reload sets position to
    // no_position first, as build does.
    if (chosen_position == position)
        return;
    // The week being edited goes back into the list before edited is overwritten; without this the
    // edits would be lost on switching.
    if (position >= 0 && position < schedules.get_count())
        schedules.get(position)->copy_from(edited);
    // A choice outside the list falls back to the general schedule, and if that is not there
    // either, no schedule is current.
    if (chosen_position < 0 || chosen_position >= schedules.get_count())
        chosen_position = find_position(TRAINING_SCHEDULE::general_schedule);
    if (chosen_position < 0) {
        position = no_position;
        return;
    }
    // edited is a copy, so changes to the week leave the list's own entry alone until the next
    // store.
    edited.copy_from(*schedules.get(chosen_position));
    position = int16_t(chosen_position);
    if (WIDGET *title = find_child(ids::schedule_title)) {
        RAW_STRING text = translated("Schedule");
        text.append_text(": ");
        text.append(edited.display_name);
        title->set_property(title_key, text_value(text));
    }
    fill_week_table();
}

bool TRAINING_SCREEN::add_schedule(const RAW_STRING &name)
{
    // A name already in the list is refused, and the notice carries new_schedule, the action that
    // opens the name box again.
    for (int32_t i = 0; i < schedules.get_count(); ++i)
        if (schedules.get(i)->display_name.equals(name)) {
            RAW_STRING text = translated("The schedule '<%string#1>' already exists, please use a different name "
                                         "for your schedule.");
            text.insert_string(1, name);
            show_ok_dialog(translated("Schedule already exists"), text, actions::new_schedule);
            return false;
        }
    bool made = false;
    if (!name.is_empty()) {
        // Must come before position is cleared below: select_schedule stores nothing back for
        // no_position, and edits to the schedule on view would be dropped.
        if (position >= 0 && position < schedules.get_count())
            schedules.get(position)->copy_from(edited);
        TRAINING_SCHEDULE fresh(1);
        fresh.display_name = name;
        // Marks the new schedule for has_changes, so leaving asks about it even if its week is not
        // touched.
        fresh.changed = 1;
        fresh.id = get_new_key();
        auto *copy = new TRAINING_SCHEDULE(1);
        copy->copy_from(fresh);
        schedules.add(copy);
        position = no_position;
        made = true;
    }
    select_schedule(schedules.get_count() - 1);
    fill_activity_table();
    update_delete_button();
    fill_schedule_menu(true);
    fill_button_table(ids::schedules, false, true);
    invalidate();
    return made;
}

void TRAINING_SCREEN::delete_schedule()
{
    // The built-in schedules are never deleted, whatever the button shows.
    if (position < 3 || position >= schedules.get_count())
        return;
    // Read before the removal; references in rows, defaults and coach lists are cleared by this id
    // while the schedule is still in the list.
    const int32_t key = schedules.get(position)->id;
    for (auto &row : rows)
        if (row->has_key && int32_t(row->key) == key) {
            row->key = TRAINING_SCHEDULE::none_schedule;
            // The mark makes send_save include the player, whose assignment changed without him
            // being touched.
            row->changed = true;
        }
    for (int32_t g = 0; g < 3; ++g)
        if (defaults[g] == key) {
            defaults[g] = TRAINING_SCHEDULE::none_schedule;
            defaults_changed = true;
        }
    for (int32_t c = 0; c < coaches.get_count(); ++c) {
        COACH_SCHEDULE_LIST &list = coaches.get(c)->schedules;
        // Runs from the end so that a removal does not shift entries still to be looked at.
        for (int32_t k = list.get_count() - 1; k >= 0; --k)
            if (list.get(k) == key)
                list.remove(k, false, true);
    }
    fill_overview();
    const int32_t removed = position;
    schedules.remove(removed, true, true);
    // edited still holds the deleted schedule. With the old position kept, select_schedule would
    // either return at once or copy it over the schedule that moved into the gap.
    position = no_position;
    // The schedule that moved into the gap is shown, or the last one when the end was deleted: of
    // five, deleting position 3 shows 3 again, and deleting 4 shows 3. Hidden ones are stepped
    // over towards the front, stopping at 0.
    int32_t shown = removed < schedules.get_count() ? removed : schedules.get_count() - 1;
    while (shown > 0 && is_hidden(*schedules.get(shown)))
        --shown;
    schedule_deleted = true;
    select_schedule(shown);
    fill_activity_table();
    fill_schedule_menu(true);
    fill_button_table(ids::schedules, false, true);
    fill_player_table();
    fill_button_table(ids::groups, true, false);
    fill_overview();
    fill_coach_tables();
    update_delete_button();
    invalidate();
}

void TRAINING_SCREEN::send_save(bool store_edited)
{
    // With store_edited false, edits made to the schedule on view since it was chosen are left out
    // of the message.
    if (store_edited && position >= 0 && position < schedules.get_count())
        schedules.get(position)->copy_from(edited);
    QVOS_MSG message;
    if (!begin_message(message, save_request) || !message.write_short(schedules.get_count()))
        return;
    for (int32_t i = schedules.get_count() - 1; i >= 0; --i)
        if (!schedules.get(i)->pack(message))
            return;
    if (!coaches.pack(message) || !options.pack(message) || !DATABASE::write_team_reference(team, message, 0, false))
        return;
    for (const int32_t key : defaults)
        if (!message.write_unsigned_long(uint32_t(key)))
            return;
    // The count goes ahead of the rows, so the changed rows are counted in a pass of their own.
    // Both passes test the same flag and must keep doing so.
    int16_t changed = 0;
    for (const auto &row : rows)
        changed = int16_t(changed + (row->changed ? 1 : 0));
    if (!message.write_short(changed))
        return;
    const DATABASE *database = get_database();
    for (const auto &row : rows)
        if (row->changed && (!database || !database->write_person_reference(row->person, message, 0) ||
                             !message.write_unsigned_long(row->key) || !message.write_short(int16_t(row->training))))
            return;
    send_message(message, process_ids::screen_server);
}

bool TRAINING_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // Built, drop and closed events go on to the base class after the work here; a filter update,
    // and a back step taken over by handle_back_step, stop here.
    if (type == built_type) {
        build();
    } else if (type == FILTER_PANEL::updated_type) {
        fill_player_table();
        invalidate();
        return true;
    } else if (type == DRAG_RECORD::drop_type) {
        if (handle_drop(event))
            update_cancel_item();
    } else if (type == goto_type) {
        if (handle_back_step(event))
            return true;
    } else if (type == closed_type) {
        // The property holds a bare pointer to the filter this screen owns, so it is cleared on
        // closing, before the filter goes with the screen.
        set_current_screen_property(keys::filter, TYPED_VALUE::construct_pointer(nullptr));
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool TRAINING_SCREEN::handle_back_step(EVENT &event)
{
    // -3 is the step leave sends. leaving_confirmed lets that step pass; without it the question
    // would come up again for the answer just given.
    if (leaving_confirmed || event.get_value(history_index_key).get_long() != -3)
        return false;
    ask_to_leave();
    return true;
}

void TRAINING_SCREEN::ask_to_leave()
{
    if (has_changes()) {
        // A yes arrives as actions::leave, which leaves without asking again.
        show_yes_no_dialog(translated("Cancel Changes?"), translated("Do you want to discard all your changes?"),
                           actions::leave, 0);
        return;
    }
    leave();
}

void TRAINING_SCREEN::leave()
{
    // Set before the step, because handle_back_step looks at it when the step comes back as an
    // event.
    leaving_confirmed = true;
    goto_history_screen(-3);
}

bool TRAINING_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == sub_panel_action) {
        const bool answered = XML_BASED_SCREEN::handle_action(action, event);
        const uint32_t id = event.get_value(WIDGET::id_key).get_unsigned_long();
        if (id == debug_view) {
            // The lists go to the game as they stand, then the debug screen shows the team.
            send_save(false);
            goto_screen(new TRAINING_DEBUG_SCREEN(team));
            return answered;
        }
        if (id == overview_view) {
            tick_view_menu();
            if (panel == comments_panel)
                show_comment(-1);
        }
        if (MENU_ITEM_SOURCE *menu = get_sub_option_menu())
            for (int32_t i = 0; i < menu->count_items(); ++i)
                if (MENU_ITEM *item = menu->get_item(i))
                    item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(item->get_id() == get_view()));
        return answered;
    }
    if (action == actions::filter) {
        switch_filter_panel();
        return true;
    }
    switch (action) {
    case actions::new_schedule:
        // The dialog opens with the first free default name, and its entry comes back as
        // add_schedule with the text under keys::entry.
        if (auto *dialog = EDIT_BOX_DIALOG::open(translated("Schedule name"),
                                                 translated("Type the name for the new schedule"),
                                                 actions::add_schedule, 0, false)) {
            dialog->set_property(keys::owner, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
            dialog->set_property(keys::entry, text_value(get_default_name()));
        }
        break;
    case actions::add_schedule:
        add_schedule(event.get_value(keys::entry).get_string());
        break;
    case actions::ask_delete:
        show_yes_no_dialog(translated("Delete schedule"), translated("Are you sure you want to delete this schedule?"),
                           actions::delete_schedule, 0);
        break;
    case actions::delete_schedule:
        delete_schedule();
        break;
    case actions::select_schedule:
        // The menu can also carry an export item whose selected value is the action code and not a
        // list position. It sends edited, so edits not yet stored are part of the export.
        if (event.get_value(keys::selected).get_unsigned_long() == actions::export_schedule) {
            QVOS_MSG message;
            if (begin_message(message, export_request) && edited.pack(message))
                send_message(message, process_ids::screen_server);
        } else {
            select_schedule(chosen(event));
            fill_activity_table();
            update_delete_button();
            fill_schedule_menu(false);
            invalidate();
        }
        break;
    case actions::schedule_button: {
        const int32_t key = chosen(event);
        // A group button opens the choice of the group's default schedule; a schedule button goes
        // to that schedule in the schedules view. An id no longer in the list does nothing.
        if (key == groups[0] || key == groups[1] || key == groups[2]) {
            TRAINING_SCHEDULE_DIALOG::open(key, find_position(get_group_default(key)), &schedules);
        } else if (const int32_t at = find_position(key); at >= 0) {
            // The view is changed by hand here, without sub_panel_action, so the container and the
            // menu ticks must be brought into line as well.
            set_current_sub_option(schedules_view);
            if (CONTAINER *view = find_container(schedules_view))
                view->show_exclusively();
            if (MENU_ITEM_SOURCE *menu = get_sub_option_menu())
                for (int32_t i = 0; i < menu->count_items(); ++i)
                    if (MENU_ITEM *item = menu->get_item(i))
                        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(item->get_id() == schedules_view));
            select_schedule(at);
            fill_activity_table();
            update_delete_button();
            fill_schedule_menu(false);
            invalidate();
        }
        break;
    }
    case actions::group_default: {
        const TYPED_VALUE &from = event.get_value(DIALOG::dialog_key);
        // The event carries a bare pointer. Its type is checked first, then the cast to WIDGET
        // lets dynamic_cast test the class, so an event from another kind of dialog gives null and
        // changes nothing.
        auto *dialog = from.get_type() == TYPED_VALUE::type_pointer
                           ? dynamic_cast<TRAINING_SCHEDULE_DIALOG *>(static_cast<WIDGET *>(from.get_pointer()))
                           : nullptr;
        const int32_t at = dialog ? dialog->get_schedule() : -1;
        if (dialog && at >= 0 && at < schedules.get_count())
            for (int32_t g = 0; g < 3; ++g)
                if (groups[g] == dialog->get_group()) {
                    // The dialog answers with a position in the list; the id is stored because
                    // positions shift.
                    defaults[g] = schedules.get(at)->id;
                    defaults_changed = true;
                    fill_player_table();
                    fill_button_table(ids::groups, true, false);
                    fill_overview();
                    invalidate();
                }
        break;
    }
    case actions::ask_position: {
        const int32_t index = event.get_value(keys::player).get_long();
        // The row index is hung on the dialog, and set_position reads it back from there to know
        // which player was meant.
        if (index >= 0 && index < int32_t(rows.size()))
            if (auto *dialog = TRAINING_POSITION_DIALOG::open(POSITION_MASK(rows[std::size_t(index)]->training)))
                dialog->set_property(keys::player, long_value(index));
        break;
    }
    case actions::set_position: {
        const TYPED_VALUE &from = event.get_value(DIALOG::dialog_key);
        auto *dialog = from.get_type() == TYPED_VALUE::type_pointer
                           ? dynamic_cast<TRAINING_POSITION_DIALOG *>(static_cast<WIDGET *>(from.get_pointer()))
                           : nullptr;
        TYPED_VALUE held;
        if (dialog && dialog->get_property(keys::player, held)) {
            const int32_t index = held.get_long();
            // An unchanged answer leaves the row unmarked, so it neither enables cancel nor joins
            // the save.
            if (index >= 0 && index < int32_t(rows.size()) && dialog->get_position() != rows[std::size_t(index)]->training) {
                rows[std::size_t(index)]->training = uint16_t(dialog->get_position() & position_training_bits);
                rows[std::size_t(index)]->changed = true;
                // Table rows are found by their id, the index into rows, since the filter makes
                // row numbers differ. A player filtered out has no row and is skipped.
                if (auto *table = find_as<TABLE>(*this, ids::players))
                    if (const int32_t row = table->find_row_index(uint32_t(index)); row >= 0)
                        fill_position_cell(*table, row, index);
            }
        }
        invalidate();
        break;
    }
    case actions::day_before_match:
    case actions::day_after_match:
    case actions::rest_period:
    case actions::pre_season:
        set_switch(action, event.get_value(keys::value).get_long() != 0);
        break;
    case actions::rest_start:
    case actions::rest_end:
    case actions::pre_season_start:
    case actions::pre_season_end:
        open_date_dialog(action);
        break;
    case actions::date_chosen: {
        QV_SHORT_DATE date;
        date.set_from_value(event.get_value(keys::date).get_unsigned_long());
        set_date(date);
        break;
    }
    case actions::show_activity: {
        const int32_t index = event.get_value(keys::activity).get_long();
        if (index < 0 || index >= activities.get_count())
            break;
        const TRAINING_ACTIVITY *activity = activities.get(index);
        if (WIDGET *title = find_child(ids::activity_title)) {
            TYPED_VALUE held;
            RAW_STRING text;
            if (title->get_property(text_key, held))
                text.assign_value(held);
            // Cuts the previous activity off the title before adding the new one: "Activity:
            // Sprints" is cut to "Activity" and becomes "Activity: Shooting". Without the cut the
            // names would pile up.
            if (const int32_t colon = text.find_char(0, ':'); colon > 0)
                text.truncate(colon);
            text.append_text(": ");
            text.append(activity->display_name);
            title->set_property(text_key, text_value(text));
        }
        if (WIDGET *text = find_child(ids::activity_text))
            text->set_property(text_key, text_value(activity->description));
        invalidate();
        break;
    }
    case actions::show_comment:
        show_comment(event.get_value(keys::player).get_long());
        break;
    case actions::view: {
        // One menu serves panels and categories. A panel code toggles its panel; a category code
        // changes what the player table shows.
        const uint32_t code = uint32_t(chosen(event));
        if (code == comments_panel || code == options_panel) {
            show_panel(code, false);
        } else if (category_index(code) >= 0) {
            category = code;
            // The ticks come before the table, because fill_player_table takes its title from the
            // ticked item.
            tick_view_menu();
            fill_player_table();
        }
        invalidate();
        break;
    }
    case actions::cancel:
        ask_to_leave();
        return true;
    case actions::leave:
        leave();
        return true;
    case actions::confirm:
        // true stores the open week first, so the save holds the edits on view; leaving then needs
        // no question.
        send_save(true);
        leave();
        return true;
    default:
        break;
    }
    update_cancel_item();
    return XML_BASED_SCREEN::handle_action(action, event);
}

void TRAINING_SCREEN::build()
{
    SCREEN_TITLE title;
    title.text.assign_text("<%team#1-long> training");
    title.text.insert_client(1, team, -1);
    // Without a team, as when the registry opens the screen with no message, the default colours
    // are used.
    if (team) {
        title.background = COLOUR(team->get_background_colour(0));
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.outline = COLOUR(team->get_trim_colour(0));
    } else {
        get_default_title_colours(title.text_colour, title.background, title.outline);
    }
    set_title(title);
    if (position < 0 || position >= schedules.get_count())
        position = 1;
    // The layout has just been built, so the widgets remembered by switch_filter_panel must be
    // looked up afresh.
    panels_looked_up = false;
    if (CONTAINER *view = find_container(get_view()))
        view->show_exclusively();
    fill_schedule_menu(true);
    update_delete_button();
    tick_view_menu();
    // Forced, since the item may already be ticked and an unforced call would then hide the panel.
    show_panel(panel, true);
    fill_player_table();
    fill_button_table(ids::groups, true, false);
    fill_button_table(ids::schedules, false, true);
    const int16_t current = position;
    // With position cleared, select_schedule neither returns early for the same position nor
    // stores an edited that was not loaded from this list.
    position = no_position;
    select_schedule(current);
    fill_activity_table();
    fill_overview();
    fill_coach_tables();
    show_options();
    set_subtitle(translated(get_facilities_text(facilities)));
    set_current_screen_property(keys::filter, TYPED_VALUE::construct_pointer(get_squad_filter()));
    update_cancel_item();
}

void TRAINING_SCREEN::update_cancel_item()
{
    set_action_property(actions::cancel, MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(!has_changes()), false);
}

void TRAINING_SCREEN::update_delete_button()
{
    // Positions 0 to 2 are built in and cannot be deleted; delete_schedule applies the same limit
    // itself.
    if (WIDGET *button = find_child(ids::delete_button))
        button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(position >= 0 && position <= 2));
}

void TRAINING_SCREEN::tick_view_menu()
{
    auto *menu = find_as<POPUP_BUTTON>(*this, ids::view_menu);
    MENU_ITEM_REF items;
    if (menu)
        menu->get_menu_source(items);
    // Panel items sit in the same menu and have ticks of their own, set by show_panel, so only
    // items with a category code are touched.
    for (int32_t i = 0; items && i < items->count_items(); ++i)
        if (MENU_ITEM *item = items->get_item(i); item && category_index(item->get_id()) >= 0)
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(item->get_id() == category));
}

void TRAINING_SCREEN::show_panel(uint32_t code, bool forced)
{
    auto *menu = find_as<POPUP_BUTTON>(*this, ids::view_menu);
    MENU_ITEM_REF items;
    if (menu)
        menu->get_menu_source(items);
    MENU_ITEM *comments_item = items ? items->find_item_by_id(comments_panel, false) : nullptr;
    MENU_ITEM *options_item = items ? items->find_item_by_id(options_panel, false) : nullptr;
    MENU_ITEM *item = code == comments_panel ? comments_item : code == options_panel ? options_item : nullptr;
    const bool ticked = item && item->get_value(MENU_ITEM::tick_key).get_bool();
    // Unforced, a ticked panel is closed by choosing it again; forced, it is shown whatever the
    // tick. With comments open, choosing options shows options and hides comments. Code 0 hides
    // both.
    const bool shown = code != 0 && (forced || !ticked);
    WIDGET *comments = find_child(ids::comments_box);
    WIDGET *options_box = find_child(ids::options_box);
    if (comments_item)
        comments_item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(shown && code == comments_panel));
    if (options_item)
        options_item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(shown && code == options_panel));
    if (comments) {
        if (shown && code == comments_panel)
            comments->show();
        else
            comments->hide();
    }
    if (options_box) {
        if (shown && code == options_panel)
            options_box->show();
        else
            options_box->hide();
    }
    panel = shown ? code : 0;
    if (panel == comments_panel)
        show_comment(-1);
}

void TRAINING_SCREEN::show_comment(int32_t index)
{
    // An index past the rows is ignored; -1 goes on and clears the box back to its plain heading.
    if (index >= int32_t(rows.size()))
        return;
    // show_panel calls show_comment(-1) in turn, but with -1 this branch is not taken, so the
    // recursion ends there. The text for the chosen player is set afterwards and stays.
    if (index >= 0 && panel != comments_panel)
        show_panel(comments_panel, true);
    RAW_STRING heading("Coaching comments :");
    RAW_STRING comment;
    if (index >= 0) {
        heading.assign_text("Coaching comments : <%person#1>");
        heading.insert_client(1, rows[std::size_t(index)]->person, -1);
        comment = rows[std::size_t(index)]->comment;
    }
    if (WIDGET *box = find_child(ids::comments_box))
        box->set_property(text_key, text_value(heading));
    if (WIDGET *text = find_child(ids::comment))
        text->set_property(text_key, text_value(comment));
    invalidate();
}

void TRAINING_SCREEN::switch_filter_panel()
{
    if (!panels_looked_up) {
        panels_looked_up = true;
        filter_panel = find_child(ids::filter_panel);
        schedule_panel = find_child(ids::schedule_panel);
        filter_button = find_child(ids::filter_button);
    }
    if (!filter_panel || !schedule_panel)
        return;
    const bool to_filter = !filter_panel->is_shown();
    if (to_filter) {
        filter_panel->show();
        schedule_panel->hide();
    } else {
        filter_panel->hide();
        schedule_panel->show();
    }
    // The button names the panel the next click brings: "Schedules" while the filter is up,
    // "Filter" while the schedules are.
    if (filter_button)
        filter_button->set_property(text_key, text_value(translated(to_filter ? "Schedules" : "Filter")));
    request_layout();
    invalidate();
}

bool TRAINING_SCREEN::schedule_button_properties(int32_t key, PROPERTY_LIST &properties) const
{
    const bool group = key == groups[0] || key == groups[1] || key == groups[2];
    // A group key is resolved to its default schedule, a schedule key to itself. If that schedule
    // is not in the list or is hidden there is no button, and false is returned with properties
    // untouched.
    const int32_t at = find_position(group ? get_group_default(key) : key);
    if (at < 0 || is_hidden(*schedules.get(at)))
        return false;
    // The key kept is the group's own code, not the default's id. A drop therefore puts the player
    // in the group, and he follows whatever default it is given later.
    properties.set_value(keys::schedule, long_value(key));
    set_click(properties, actions::schedule_button, keys::selected, key);
    if (group) {
        RAW_STRING name;
        training_group_name(key, name);
        properties.set_value(text_key, text_value(name));
        RAW_STRING hint = translated("' <%string#1> '  training");
        hint.insert_string(1, schedules.get(at)->display_name);
        properties.set_value(hint_key, text_value(hint));
        properties.set_value(keys::drag_look, long_value(0));
    } else {
        properties.set_value(text_key, text_value(schedules.get(at)->display_name));
        properties.set_value(keys::drag_look, long_value(1));
    }
    return true;
}

void TRAINING_SCREEN::fill_player_table()
{
    if (WIDGET *title = find_child(ids::overview_title)) {
        RAW_STRING text = translated("Overview");
        text.append_text(": ");
        auto *menu = find_as<POPUP_BUTTON>(*this, ids::view_menu);
        MENU_ITEM_REF items;
        if (menu)
            menu->get_menu_source(items);
        for (int32_t i = 0; items && i < items->count_items(); ++i)
            if (MENU_ITEM *item = items->get_item(i);
                item && category_index(item->get_id()) >= 0 && item->get_value(MENU_ITEM::tick_key).get_bool()) {
                RAW_STRING rating = translated("<%string#1> rating");
                RAW_STRING name;
                name.assign_value(item->get_value(MENU_ITEM::text_key));
                rating.insert_string(1, name);
                text.append(rating);
                break;
            }
        title->set_property(title_key, text_value(text));
    }
    auto *table = find_as<TABLE>(*this, ids::players);
    if (table) {
        table->clear(false);
        table->set_property(keys::top_heading, long_value(1));
        table->set_property(keys::sort_state, long_value(1));
        RAW_STRING widths;
        // Builds the layout string from the shown entries: "-3,150,100,40,-2,70".
        for (const COLUMN_ENTRY &entry : column_entries)
            if (entry.width[0]) {
                if (!widths.is_empty())
                    widths.append_text(",");
                widths.append_text(entry.width);
            }
        table->set_property(keys::columns, text_value(widths));
        int32_t column = 0;
        for (const COLUMN_ENTRY &entry : column_entries) {
            if (!entry.width[0])
                continue;
            PROPERTY_LIST heading;
            heading.set_value(text_key, text_value(translated(entry.heading)));
            if (entry.hint[0])
                heading.set_value(hint_key, text_value(translated(entry.hint)));
            table->add_column_heading(column++, &heading);
        }
        // Columns 4 and 5 are headed by the "ovrl" entries but show the category chosen; an
        // unknown category falls back to the first.
        const int32_t shown = category_index(category) >= 0 ? category_index(category) : 0;
        SQUAD_FILTER *filter = get_squad_filter();
        // row counts players shown and i players held: if the filter drops players 0 and 2, player
        // 3 lands in row 1 with index 3.
        int32_t row = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TRAINING_ROW &held = *rows[i];
            const SQUAD_FILTER_ITEM item(held.person, team, 0, 0);
            if (!filter->matches(item, FILTER_CONTEXT()))
                continue;
            const int32_t index = int32_t(i);
            if (held.has_person) {
                PROPERTY_LIST properties;
                properties.set_value(keys::alignment, long_value(4));
                properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::player_name));
                properties.set_value(keys::player, long_value(index));
                if (auto *button = dynamic_cast<PERSON_BUTTON *>(
                        table->create_cell(0, row, PERSON_BUTTON::class_code, properties)))
                    button->setup(held.person, "<%person#1-reversed_initial>");
            }
            // The id links a table row back to rows, whatever its row number; find_row_index
            // relies on it when one cell is redrawn.
            table->set_row_property(row, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(index)));
            if (held.has_key)
                fill_schedule_cell(*table, row, index);
            if (held.has_positions) {
                const POSITION_MASK mask(uint16_t(held.positions));
                RAW_STRING text("<%position#1-short>");
                text.insert_client(1, &mask, -1);
                RAW_STRING hint("<%position#1-long>");
                hint.insert_client(1, &mask, -1);
                PROPERTY_LIST properties;
                properties.set_value(text_key, text_value(text));
                properties.set_value(hint_key, text_value(hint));
                // The column shows text but sorts by a code worked out from the position flags.
                table->create_cell_with_sort_key(2, row, STANDARD_COLUMN_LABEL::class_code, properties,
                                                 position_sort_code(mask.get_flags()));
            }
            if (held.has_training)
                fill_position_cell(*table, row, index);
            const RAW_STRING comment_hint = translated("Select to get the coaches comments on how training is going");
            if (held.has_rating[shown]) {
                PROPERTY_LIST properties;
                properties.set_value(keys::picture, text_value(RAW_STRING("training_cone")));
                properties.set_value(keys::value, long_value(held.rating[shown]));
                RAW_STRING digits;
                digits.assign_number(held.rating[shown]);
                properties.set_value(text_key, text_value(digits));
                properties.set_value(keys::steps, long_value(5));
                properties.set_value(hint_key, text_value(comment_hint));
                set_click(properties, actions::show_comment, keys::player, index);
                table->create_cell(4, row, STEPPED_PROGRESSBAR::class_code, properties);
            }
            if (held.has_improvement[shown]) {
                const int32_t change = held.improvement[shown];
                // Only the sign of the change is shown; 1 and 50 look the same.
                const char *name = change == 0 ? "training_same" : change < 0 ? "training_down" : "training_up";
                const char *word = change == 0 ? "Same" : change < 0 ? "Down" : "Up";
                PROPERTY_LIST properties;
                properties.set_value(ICON_BUTTON::file_key, text_value(RAW_STRING(name)));
                properties.set_value(text_key, text_value(RAW_STRING(word)));
                properties.set_value(hint_key, text_value(comment_hint));
                set_click(properties, actions::show_comment, keys::player, index);
                table->create_cell(5, row, ICON_BUTTON::class_code, properties);
            }
            ++row;
        }
    }
    // The comment on view may belong to a player no longer listed, so the box is emptied on a
    // refill.
    if (panel == comments_panel)
        show_comment(-1);
}

void TRAINING_SCREEN::fill_schedule_cell(TABLE &table, int32_t row, int32_t index)
{
    PROPERTY_LIST properties;
    // A missing or hidden schedule blanks the cell: null is placed so that a button from an
    // earlier fill does not stay.
    if (!schedule_button_properties(int32_t(rows[std::size_t(index)]->key), properties)) {
        table.place_cell(1, row, nullptr);
        return;
    }
    properties.set_value(keys::drag_mode, long_value(2));
    // This id lets a schedule be dropped on the cell, and handle_drop then reads the player index
    // set below.
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::player_schedule));
    properties.set_value(keys::player, long_value(index));
    table.create_cell(1, row, DRAGGABLE_BUTTON::class_code, properties);
}

void TRAINING_SCREEN::fill_position_cell(TABLE &table, int32_t row, int32_t index)
{
    const bool training = rows[std::size_t(index)]->training != 0;
    const RAW_STRING picture(training ? "training_pos" : "training_no_pos");
    PROPERTY_LIST properties;
    properties.set_value(ICON_BUTTON::file_key, text_value(picture));
    properties.set_value(text_key, text_value(picture));
    properties.set_value(hint_key, text_value(translated(training ? "Select to change or cancel new position training"
                                                                  : "Select to train for a new position")));
    set_click(properties, actions::ask_position, keys::player, index);
    table.create_cell(3, row, ICON_BUTTON::class_code, properties);
}

void TRAINING_SCREEN::fill_button_table(uint32_t id, bool with_groups, bool with_schedules)
{
    auto *table = find_as<TABLE>(*this, id);
    if (!table)
        return;
    table->clear(false);
    table->set_property(keys::columns, text_value(RAW_STRING("-1")));
    int32_t row = 0;
    const auto add = [&](int32_t key) {
        PROPERTY_LIST properties;
        // A key without a button uses no row, so the table has no gaps.
        if (!schedule_button_properties(key, properties))
            return;
        properties.set_value(keys::drag_mode, long_value(1));
        // The week's slots carry the same id; handle_drop tells them apart by property, since
        // these have a schedule key and the slots a day and a slot.
        properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::schedule_button));
        table->create_cell(0, row++, DRAGGABLE_BUTTON::class_code, properties);
    };
    if (with_groups)
        for (const int32_t group : groups)
            add(group);
    if (with_schedules)
        for (int32_t i = 0; i < schedules.get_count(); ++i)
            add(schedules.get(i)->id);
}

void TRAINING_SCREEN::fill_week_table()
{
    auto *table = find_as<TABLE>(*this, ids::week);
    if (!table)
        return;
    table->clear(false);
    table->set_property(keys::top_heading, long_value(1));
    table->set_property(keys::columns, text_value(RAW_STRING("90, -1, -1, -1")));
    const char *const headings[] = {"Day", "Early morning", "Late morning", "Afternoon"};
    for (int32_t column = 0; column < 4; ++column) {
        table->add_column_heading_text(column, translated(headings[column]), RAW_STRING());
        table->set_column_property(column, keys::sorted, long_value(1));
    }
    // Day 1 gives weekday number 2, day 6 gives 7 and day 7 wraps to 1. Table rows count from 0,
    // so a day sits in row day - 1.
    for (int32_t day = 1; day <= 7; ++day) {
        RAW_STRING name;
        // The week runs from Monday; the weekday names from Sunday.
        QV_SHORT_DATE::get_day_name(name, day % 7 + 1, false);
        PROPERTY_LIST properties;
        properties.set_value(text_key, text_value(name));
        properties.set_value(keys::colour, TYPED_VALUE::construct_colour(COLOUR(white)));
        table->create_cell(0, day - 1, FIRST_COLUMN_LABEL::class_code, properties);
        table->set_row_property(day - 1, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(day - 1)));
        for (int32_t slot = 0; slot < 3; ++slot)
            fill_slot_cell(*table, day, slot);
    }
}

void TRAINING_SCREEN::fill_slot_cell(TABLE &table, int32_t day, int32_t slot)
{
    // An empty slot gives a cell with no text, and handle_drop refuses drops on it.
    const TRAINING_ACTIVITY *activity = edited.get_activity(day, slot);
    RAW_STRING type = activity ? activity->type : RAW_STRING();
    type.make_lower(-1);
    PROPERTY_LIST properties;
    properties.set_value(keys::colour,
                         TYPED_VALUE::construct_colour(COLOUR(type.equals(RAW_STRING("none")) ? light_blue : white)));
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::schedule_button));
    // handle_drop reads day and slot from the cell, as a target for an activity and as either end
    // of a swap.
    properties.set_value(keys::day, long_value(day));
    properties.set_value(keys::slot, long_value(slot));
    properties.set_value(text_key, text_value(activity ? activity->display_name : RAW_STRING()));
    if (WIDGET *cell = table.create_cell(slot + 1, day - 1, STANDARD_COLUMN_LABEL::class_code, properties))
        cell->set_draggable(true);
}

void TRAINING_SCREEN::fill_activity_table()
{
    auto *table = find_as<TABLE>(*this, ids::library);
    if (!table)
        return;
    table->clear(false);
    table->set_property(keys::columns, text_value(RAW_STRING("-1, -1, -1, -1, -1")));
    for (int32_t i = 0; i < activities.get_count(); ++i) {
        const TRAINING_ACTIVITY *activity = activities.get(i);
        RAW_STRING type = activity->type;
        type.make_lower(-1);
        const int32_t look = type.equals(RAW_STRING("outfield"))     ? 0
                             : type.equals(RAW_STRING("goalkeeper")) ? 1
                             : type.equals(RAW_STRING("none"))       ? 3
                                                                     : 2;
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::disabled_key, long_value(0));
        properties.set_value(keys::drag_mode, long_value(1));
        properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::activity_button));
        properties.set_value(keys::activity, long_value(i));
        properties.set_value(text_key, text_value(activity->display_name));
        properties.set_value(keys::drag_look, long_value(look));
        properties.set_value(hint_key, text_value(type));
        set_click(properties, actions::show_activity, keys::activity, i);
        // Five to a row, filled across: activity 7 goes to column 2 of row 1.
        table->create_cell(i % 5, i / 5, DRAGGABLE_BUTTON::class_code, properties);
    }
}

void TRAINING_SCREEN::fill_overview()
{
    CONTAINER *active = find_container(ids::active);
    if (!active)
        return;
    active->clear_children(true);
    // The rows take the box's width; the box arranges them down its length.
    const int32_t width = std::max<int32_t>(active->get_rectangle().width - 16, 100);
    auto *headings = dynamic_cast<TABLE *>(active->create_child(TABLE::class_code, nullptr));
    if (headings) {
        headings->set_property(WIDGET::width_key, long_value(width));
        headings->set_property(WIDGET::height_key, long_value(20));
        headings->set_property(keys::columns, text_value(RAW_STRING("150, 30, -1")));
        headings->set_property(keys::mode, long_value(0));
        headings->set_property(keys::top_heading, long_value(1));
        headings->set_property(keys::auto_size, long_value(12));
        const char *const texts[3][2] = {
            {"Active schedules", "Training schedules that are currently active"},
            {"No.", "Number of players assigned to active training schedules"},
            {"Assigned coaches", "Coaches assigned to active training schedules"}};
        for (int32_t column = 0; column < 3; ++column) {
            headings->add_column_heading_text(column, translated(texts[column][0]), translated(texts[column][1]));
            headings->set_column_property(column, keys::sorted, long_value(1));
        }
    }
    // The groups come first, then the schedules in list order, so a schedule may appear both as a
    // group's default and under its own id.
    std::vector<int32_t> keys_shown(std::begin(groups), std::end(groups));
    for (int32_t i = 0; i < schedules.get_count(); ++i)
        keys_shown.push_back(schedules.get(i)->id);
    for (const int32_t key : keys_shown) {
        // Counts by the key a player holds: one who follows a group counts for the group, not for
        // its default schedule. Players hidden by the filter count too.
        int32_t players = 0;
        for (const auto &row : rows)
            players += row->has_key && int32_t(row->key) == key ? 1 : 0;
        // A schedule nobody follows gets no line, even if coaches are assigned to it.
        if (players == 0)
            continue;
        auto *line = dynamic_cast<CONTAINER *>(active->create_child(GROUP_BOX::class_code, nullptr));
        if (!line)
            continue;
        line->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(key)));
        line->set_property(WIDGET::width_key, long_value(width));
        line->set_property(WIDGET::height_key, long_value(24));
        // The line uses the same widths as the heading table above, so its parts fall under the
        // three headings; change both together.
        auto *across = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(0), 4, 0);
        across->set_property(keys::columns, text_value(RAW_STRING("150, 30, -1")));
        line->attach(across, true);
        PROPERTY_LIST button;
        if (schedule_button_properties(key, button)) {
            button.set_value(keys::drag_mode, long_value(3));
            button.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::schedule_button));
            line->create_child(DRAGGABLE_BUTTON::class_code, &button);
        }
        RAW_STRING count("<%number#1>");
        count.insert_number(1, players);
        PROPERTY_LIST number;
        number.set_value(text_key, text_value(count));
        number.set_value(keys::alignment, long_value(3));
        number.set_value(keys::auto_size, long_value(12));
        line->create_child(LABEL::class_code, &number);
        if (auto *box = dynamic_cast<CONTAINER *>(line->create_child(GROUP_BOX::class_code, nullptr))) {
            // The row's arrangement gives the box its width only.
            box->set_property(WIDGET::height_key, long_value(22));
            box->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(0), 0, 0), true);
            fill_coach_box(*box, key, -1, -1);
        }
    }
    active->request_layout();
}

void TRAINING_SCREEN::fill_coach_box(CONTAINER &box, int32_t key, int32_t dropped_coach, int32_t place)
{
    // The coaches shown keep their places; one dropped on a place takes it.
    std::vector<int32_t> order;
    // First pass: the order on view is read back from the children before they are cleared.
    // Separators carry coach -1 and are passed over, and a dropped coach is left out because he
    // gets a new place below.
    for (int32_t i = 0; i < box.count_children(); ++i) {
        TYPED_VALUE coach;
        if (WIDGET *child = box.get_child(i); child && child->get_property(keys::coach, coach) && coach.get_long() >= 0 &&
                                              coach.get_long() != dropped_coach)
            order.push_back(coach.get_long());
    }
    // Second pass: the coaches' own lists decide who belongs. One who no longer runs the schedule
    // is taken out, one not yet shown goes to the end.
    for (int32_t c = 0; c < coaches.get_count(); ++c) {
        const COACH_SCHEDULE_LIST &list = coaches.get(c)->schedules;
        bool runs = false;
        for (int32_t k = 0; k < list.get_count() && !runs; ++k)
            runs = list.get(k) == key;
        if (!runs)
            std::erase(order, c);
        else if (c != dropped_coach && std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    }
    if (dropped_coach >= 0) {
        // A place counts every child, the separators too: one in two is a coach.
        const std::size_t at = place < 0 ? order.size() : std::min(order.size(), std::size_t((place + 1) / 2));
        order.insert(order.begin() + std::ptrdiff_t(at), dropped_coach);
    }
    // Set on the box itself, so a drop on its empty part still finds the schedule; coach -1 on a
    // group box is how box_of knows the box from its children.
    box.set_property(keys::schedule, long_value(key));
    box.set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::coach_box));
    box.set_property(keys::coach, long_value(-1));
    box.set_property(keys::place, long_value(-1));
    box.clear_children(true);
    int32_t child = 0;
    const auto common = [&](PROPERTY_LIST &properties, int32_t coach) {
        properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::coach_box));
        properties.set_value(keys::coach, long_value(coach));
        properties.set_value(keys::schedule, long_value(key));
        // The counter moves on for separators too, which the halving of a dropped place depends
        // on.
        properties.set_value(keys::place, long_value(child++));
        properties.set_value(keys::auto_size, long_value(15));
        properties.set_value(WIDGET::height_key, long_value(20));
    };
    if (order.empty()) {
        PROPERTY_LIST none;
        // The notice gets the coach box id like the other children, so a coach can be dropped on
        // it.
        common(none, -1);
        none.set_value(text_key, text_value(translated("No coaches assigned to this schedule.")));
        none.set_value(WIDGET::width_key, long_value(300));
        none.set_value(keys::colour, TYPED_VALUE::construct_colour(COLOUR(light_blue)));
        box.create_child(LABEL::class_code, &none);
        return;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            PROPERTY_LIST separator;
            common(separator, -1);
            separator.set_value(text_key, text_value(RAW_STRING(",   ")));
            separator.set_value(WIDGET::width_key, long_value(16));
            box.create_child(LABEL::class_code, &separator);
        }
        PROPERTY_LIST properties;
        common(properties, order[i]);
        properties.set_value(WIDGET::width_key, long_value(130));
        if (auto *button = dynamic_cast<PERSON_BUTTON *>(box.create_child(PERSON_BUTTON::class_code, &properties))) {
            button->setup(coaches.get(order[i])->staff);
            button->set_draggable(true);
        }
    }
}

void TRAINING_SCREEN::fill_coach_tables()
{
    for (const uint32_t id : {ids::coaches, ids::staff}) {
        auto *table = find_as<TABLE>(*this, id);
        if (!table)
            continue;
        table->clear(false);
        table->set_property(keys::columns, text_value(RAW_STRING("-1")));
        int32_t row = 0;
        for (int32_t c = 0; c < coaches.get_count(); ++c) {
            const TRAINING_COACH *coach = coaches.get(c);
            // The two tables split one list: entries with non_coach set go to staff, the others to
            // coaches.
            if ((coach->non_coach != 0) != (id == ids::staff))
                continue;
            PROPERTY_LIST properties;
            properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(ids::coach_button));
            properties.set_value(keys::coach, long_value(c));
            properties.set_value(keys::alignment, long_value(3));
            if (auto *button =
                    dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, row, PERSON_BUTTON::class_code, properties))) {
                button->setup(coach->staff);
                button->set_draggable(true);
            }
            // The id is the index into coaches, and must be set before renew_coach_hint, which
            // finds the row by it.
            table->set_row_property(row, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(c)));
            renew_coach_hint(c);
            ++row;
        }
    }
}

void TRAINING_SCREEN::renew_coach_hint(int32_t coach)
{
    if (coach < 0 || coach >= coaches.get_count())
        return;
    const COACH_SCHEDULE_LIST &list = coaches.get(coach)->schedules;
    RAW_STRING hint;
    // Joins the names of the schedules he runs: two give "First, Second", none gives the
    // unassigned text.
    for (int32_t k = 0; k < list.get_count(); ++k) {
        if (k > 0)
            hint.append_text(", ");
        hint.append(key_name(list.get(k)));
    }
    if (list.get_count() == 0)
        hint = translated("Unassigned");
    // The coach sits in one of the two tables, so the search ends at the first row found.
    for (const uint32_t id : {ids::coaches, ids::staff})
        if (auto *table = find_as<TABLE>(*this, id))
            if (const int32_t row = table->find_row_index(uint32_t(coach)); row >= 0)
                if (WIDGET *button = table->get_cell(0, row)) {
                    button->set_property(hint_key, text_value(hint));
                    return;
                }
}

void TRAINING_SCREEN::show_options()
{
    // Pairs each check box, named by its action, with its option; option_byte is the pre-season
    // switch.
    const struct
    {
        uint32_t id;
        uint8_t value;
    } switches[] = {{actions::day_before_match, options.day_before_match},
                    {actions::day_after_match, options.day_after_match},
                    {actions::rest_period, options.break_flag},
                    {actions::pre_season, options.option_byte}};
    for (const auto &each : switches)
        if (WIDGET *box = find_child(each.id))
            box->set_property(CHECK_BOX::value_key, long_value(each.value ? 1 : 0));
    if (WIDGET *rest = find_child(ids::rest))
        options.break_flag ? rest->show() : rest->hide();
    if (WIDGET *pre = find_child(ids::pre_season))
        options.option_byte ? pre->show() : pre->hide();
    show_dates();
}

void TRAINING_SCREEN::show_dates()
{
    const struct
    {
        uint32_t id;
        const QV_SHORT_DATE &date;
        bool on;
    } buttons[] = {{actions::rest_start, options.break_start, options.break_flag != 0},
                   {actions::rest_end, options.break_end, options.break_flag != 0},
                   {actions::pre_season_start, options.pre_season, options.option_byte != 0},
                   {actions::pre_season_end, options.season_start, options.option_byte != 0}};
    // Dates of a period that is off keep their old button text; set_switch calls this again when
    // the period is turned on.
    for (const auto &each : buttons)
        if (WIDGET *button = find_child(each.id); button && each.on) {
            RAW_STRING text("<%date#1-long>");
            text.insert_client(1, &each.date, -1);
            button->set_property(text_key, text_value(text));
        }
}

void TRAINING_SCREEN::set_switch(uint32_t action, bool on)
{
    const uint8_t value = on ? 1 : 0;
    if (action == actions::day_before_match || action == actions::day_after_match) {
        (action == actions::day_before_match ? options.day_before_match : options.day_after_match) = value;
        options_changed = true;
        return;
    }
    WIDGET *box = find_child(action);
    WIDGET *period = find_child(action == actions::rest_period ? ids::rest : ids::pre_season);
    // A period switch is not stored unless both the check box and its period are on the layout.
    if (!box || !period)
        return;
    (action == actions::rest_period ? options.break_flag : options.option_byte) = value;
    options_changed = true;
    on ? period->show() : period->hide();
    show_dates();
    request_layout();
    invalidate();
}

void TRAINING_SCREEN::open_date_dialog(uint32_t action)
{
    const QV_SHORT_DATE today(get_client_game_state().game_date);
    // Start dates are given today as reference, end dates their own start.
    const struct
    {
        uint32_t action;
        const char *title;
        const QV_SHORT_DATE &shown;
        QV_SHORT_DATE reference;
    } dates[] = {
        {actions::rest_start, "Set rest period start date", options.break_start, today},
        {actions::rest_end, "Set rest period end date", options.break_end, options.break_start},
        {actions::pre_season_start, "Set pre-season start date", options.pre_season, today},
        {actions::pre_season_end, "Set pre-season end date", options.season_start, options.pre_season},
    };
    for (const auto &each : dates)
        if (each.action == action) {
            PROPERTY_LIST extra;
            extra.set_value(title_key, text_value(translated(each.title)));
            // Remembered only when the dialog opened; the answer brings a date but not which of
            // the four it is.
            if (DATE_DIALOG::open(each.shown, each.reference, &extra))
                date_target = action;
            return;
        }
}

void TRAINING_SCREEN::set_date(const QV_SHORT_DATE &date)
{
    switch (date_target) {
    case actions::rest_start:
        options.break_start = date;
        // A start moved past the end pulls the end along: a rest from 1 to 10 July with its start
        // set to 15 July becomes 15 to 15 July. An end on or after the new start is kept.
        if (earlier(options.break_end, date))
            options.break_end = date;
        break;
    case actions::rest_end: options.break_end = date; break;
    case actions::pre_season_start:
        options.pre_season = date;
        if (earlier(options.season_start, date))
            options.season_start = date;
        break;
    case actions::pre_season_end: options.season_start = date; break;
    default: return;
    }
    // Cleared after use, so a second date without a newly opened dialog is ignored.
    date_target = 0;
    options_changed = true;
    show_dates();
    request_layout();
    invalidate();
}

void TRAINING_SCREEN::fill_schedule_menu(bool rebuild)
{
    auto *menu = find_as<POPUP_BUTTON>(*this, ids::schedule_menu);
    if (!menu)
        return;
    // Without rebuild just the tick and the selected value move; rebuilding is needed when
    // schedules were added or removed.
    if (rebuild) {
        menu->clear_items();
        // An item's id and value are the position in the full list, so hidden schedules leave
        // gaps: with position 1 hidden the items are 0, 2, 3. The tick below compares id with
        // position and not the item's own number.
        for (int32_t i = 0; i < schedules.get_count(); ++i)
            if (!is_hidden(*schedules.get(i)))
                if (MENU_ITEM *item = menu->add_item(schedules.get(i)->display_name, uint32_t(i),
                                                     actions::select_schedule))
                    item->set_value(keys::selected, long_value(i));
    }
    MENU_ITEM_REF items;
    menu->get_menu_source(items);
    for (int32_t i = 0; items && i < items->count_items(); ++i)
        if (MENU_ITEM *item = items->get_item(i))
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(int32_t(item->get_id()) == position));
    menu->set_property(POPUP_BUTTON::selected_key, long_value(position));
}

bool TRAINING_SCREEN::handle_drop(EVENT &event)
{
    const TYPED_VALUE &held = event.get_value(DRAG_RECORD::record_key);
    auto *record = held.get_type() == TYPED_VALUE::type_pointer ? static_cast<DRAG_RECORD *>(held.get_pointer())
                                                                 : nullptr;
    WIDGET *source = record ? record->get_source() : nullptr;
    WIDGET *target = record ? record->get_target() : nullptr;
    if (!source || !target)
        return false;
    // False means the widget does not carry the key, which is how the branches below recognise
    // what kind of cell they were given.
    const auto value_of = [](WIDGET *widget, uint32_t key, int32_t &out) {
        TYPED_VALUE value;
        if (!widget->get_property(key, value))
            return false;
        out = value.get_long();
        return true;
    };
    const uint32_t from = source->get_id();
    const uint32_t to = target->get_id();
    int32_t key = 0, index = 0, day = 0, slot = 0, activity = 0, coach = 0, place = 0;
    auto *table = find_as<TABLE>(*this, ids::players);

    if (from == ids::schedule_button && (to == ids::player_schedule || to == ids::player_name) &&
        value_of(source, keys::schedule, key) && value_of(target, keys::player, index)) {
        if (index < 0 || index >= int32_t(rows.size()))
            return false;
        rows[std::size_t(index)]->key = uint32_t(key);
        // A player who came without a schedule now has one; fill_player_table and fill_overview
        // look at this flag.
        rows[std::size_t(index)]->has_key = true;
        rows[std::size_t(index)]->changed = true;
        if (table)
            if (const int32_t row = table->find_row_index(uint32_t(index)); row >= 0)
                fill_schedule_cell(*table, row, index);
        fill_overview();
        invalidate();
        return true;
    }
    auto *week = find_as<TABLE>(*this, ids::week);
    if (from == ids::activity_button && to == ids::schedule_button && value_of(source, keys::activity, activity) &&
        value_of(target, keys::day, day) && value_of(target, keys::slot, slot)) {
        if (activity < 0 || activity >= activities.get_count() || !edited.get_activity(day, slot))
            return false;
        // A copy goes into the week; the list of activities keeps its own object and the same
        // activity can fill several slots.
        auto *copy = new TRAINING_ACTIVITY(0);
        copy->copy_from(*activities.get(activity));
        edited.set_activity(day, slot, copy);
        if (week)
            fill_slot_cell(*week, day, slot);
        invalidate();
        return true;
    }
    int32_t other_day = 0, other_slot = 0;
    // Both ends must have a day and a slot, so schedule buttons, which share the id, do not match.
    if (from == ids::schedule_button && to == ids::schedule_button && value_of(source, keys::day, day) &&
        value_of(source, keys::slot, slot) && value_of(target, keys::day, other_day) &&
        value_of(target, keys::slot, other_slot)) {
        const TRAINING_ACTIVITY *first = edited.get_activity(day, slot);
        const TRAINING_ACTIVITY *second = edited.get_activity(other_day, other_slot);
        if (!first || !second)
            return false;
        // Both copies are made before either slot is set, because setting a slot may destroy the
        // activity that first or second points to.
        auto *first_copy = new TRAINING_ACTIVITY(0);
        first_copy->copy_from(*first);
        auto *second_copy = new TRAINING_ACTIVITY(0);
        second_copy->copy_from(*second);
        edited.set_activity(day, slot, second_copy);
        edited.set_activity(other_day, other_slot, first_copy);
        if (week) {
            fill_slot_cell(*week, day, slot);
            fill_slot_cell(*week, other_day, other_slot);
        }
        invalidate();
        return true;
    }
    // A coach's box of a schedule, whichever of its children the drop found.
    const auto box_of = [&](WIDGET *widget) -> CONTAINER * {
        if (widget->get_id() != ids::coach_box)
            return nullptr;
        // A separator has coach -1 as well; the GROUP_BOX test keeps it apart from the box.
        // value_of writes the shared variable coach here, so a caller that still needs the dragged
        // coach keeps him in a variable of his own, as dragged does.
        if (auto *box = dynamic_cast<CONTAINER *>(widget); box && value_of(widget, keys::coach, coach) && coach == -1 &&
                                                           dynamic_cast<GROUP_BOX *>(widget))
            return box;
        return dynamic_cast<CONTAINER *>(widget->get_parent_container());
    };
    // False when the coach is out of range or does not run the schedule, and nothing is changed
    // then.
    const auto remove_from = [&](int32_t from_coach, int32_t from_key) {
        if (from_coach < 0 || from_coach >= coaches.get_count())
            return false;
        COACH_SCHEDULE_LIST &list = coaches.get(from_coach)->schedules;
        for (int32_t k = 0; k < list.get_count(); ++k)
            if (list.get(k) == from_key) {
                list.remove(k, false, true);
                return true;
            }
        return false;
    };
    const auto add_to = [&](int32_t to_coach) {
        CONTAINER *box = box_of(target);
        int32_t box_key = 0;
        if (!box || !value_of(box, keys::schedule, box_key) || to_coach < 0 || to_coach >= coaches.get_count())
            return false;
        COACH_SCHEDULE_LIST &list = coaches.get(to_coach)->schedules;
        // A schedule stands at most once in a coach's list, so a drop on a box he is already in is
        // refused.
        for (int32_t k = 0; k < list.get_count(); ++k)
            if (list.get(k) == box_key)
                return false;
        // Added to his list before the box is filled, because fill_coach_box decides by the lists
        // who belongs in it.
        list.add(box_key);
        // A drop on the box itself has no place among the children and appends.
        if (!value_of(target, keys::place, place) || target == box)
            place = -1;
        fill_coach_box(*box, box_key, to_coach, place);
        renew_coach_hint(to_coach);
        return true;
    };
    if (from == ids::coach_button && to == ids::coach_box && value_of(source, keys::coach, coach)) {
        const bool added = add_to(coach);
        if (added)
            invalidate();
        return added;
    }
    int32_t name_key = 0;
    if (from == ids::coach_box && value_of(source, keys::coach, coach) && coach >= 0 &&
        value_of(source, keys::schedule, name_key)) {
        const int32_t dragged = coach;
        CONTAINER *own_box = dynamic_cast<CONTAINER *>(source->get_parent_container());
        // Taken out first: add_to refuses a schedule he already runs, so a move within the same
        // box would fail the other way round.
        if (!remove_from(dragged, name_key))
            return false;
        // A drop anywhere but on a coach box just takes him off the schedule.
        const bool onto_box = to == ids::coach_box && box_of(target);
        if (onto_box)
            add_to(dragged);
        if (own_box && (!onto_box || box_of(target) != own_box))
            fill_coach_box(*own_box, name_key, -1, -1);
        renew_coach_hint(dragged);
        invalidate();
        return true;
    }
    return false;
}

namespace {

// A static object, so the screen registers itself during start-up without being called from
// anywhere. The first function makes the screen, from a history message or without a team; the
// second hands a request to the game side.
const SCREEN_REGISTRY::ENTERED entered_training_screen(
    TRAINING_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new TRAINING_SCREEN(*message)
                       : new TRAINING_SCREEN(static_cast<TEAM_BASE *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { TRAINING_SCREEN::server_receive(message, request); });

} // namespace
