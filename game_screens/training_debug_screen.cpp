/*
 * Shows a table of a team's people with their training values, seen through several views and
 * narrowed by position and by training schedule. The view and attribute group decide a list of
 * columns, which request_refresh sends as code and key pairs; the reply repeats the pairs and
 * read_data decodes each row by them. The rows are stored by code and key, and fill_table draws
 * them with the columns of the current view. A change of view, group or sub-option therefore needs
 * a new request, while the position filter only refills the table from the rows held. The current
 * sub-option is either the overview or an index into the schedules.
 */
#include "game_screens/training_debug_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "database/persons/training_info.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/dialogs/training_view_dialogs.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/table.h"

namespace {

// Packs four characters into one number, the first in the highest byte: "attr" becomes 0x61747472.
// The array type admits only literals of exactly four characters, and being constexpr it can serve
// in case labels. The uint8_t casts keep a negative char from spreading its sign over the other
// bytes.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

constexpr uint32_t table_id = code_of("trtb");
constexpr uint32_t columns_key = code_of("layo");
constexpr uint32_t top_heading_key = code_of("toph");

// Colours of an attribute cell in fill_table: red when the improvement is below zero, yellow at
// zero, green above.
constexpr uint32_t red = 0xFFE00000u;
constexpr uint32_t yellow = 0xFFFFF000u;
constexpr uint32_t green = 0xFF00C800u;

// A column: code, key, heading, hint and width (0 for none; -1 takes the room left).
struct DEBUG_COLUMN
{
    uint32_t code;
    // The attribute number for "attr" and the category number for "catr", which tells columns of
    // the same code apart; 0 for the others.
    uint32_t key;
    // Left empty for "attr" and "catr", whose headings fill_table looks up by key.
    const char *heading;
    const char *hint;
    int32_t width;
};

// columns_of takes the first three entries and entry 8 by position, so moving a row here changes
// the other views as well.
constexpr DEBUG_COLUMN general_columns[] = {
    {code_of("type"), 0, "Type", "", 90},     {code_of("info"), 0, "Inf<short for information>", "Information", 30},
    {code_of("name"), 0, "Name", "", -1},     {code_of("posi"), 0, "Position", "", 80},
    {code_of("age "), 0, "Age", "", 40},      {code_of("form"), 0, "Form", "", 50},
    {code_of("morl"), 0, "Morale", "", 90},   {code_of("cond"), 0, "Cond.", "Condition", 40},
    {code_of("valu"), 0, "Value", "", 90},
};

// The attributes appear in the table in the order listed. The first group also serves when the
// wanted code matches none.
struct GROUP
{
    uint32_t code;
    int32_t attributes[9];
};
constexpr GROUP attribute_groups[] = {
    {code_of("phys"), {35, 36, 37, 14, 41, 38, 39, 40, 22}}, {code_of("ment"), {23, 24, 25, 27, 28, 30, 6, 33, 34}},
    {code_of("goal"), {35, 36, 4, 41, 38, 18, 32, 6, 40}},   {code_of("defn"), {35, 14, 41, 17, 38, 32, 39, 40, 21}},
    {code_of("attk"), {26, 11, 12, 13, 29, 15, 31, 18, 20}},
};

// The columns of a view; an attribute group not known reads as the first.
std::vector<DEBUG_COLUMN> columns_of(uint32_t view, uint32_t group)
{
    // Any view other than these three shows the general columns, which already hold the position.
    if (view != TRAINING_DEBUG_SCREEN::values_view && view != TRAINING_DEBUG_SCREEN::improvements_view &&
        view != TRAINING_DEBUG_SCREEN::categories_view)
        return std::vector<DEBUG_COLUMN>(std::begin(general_columns), std::end(general_columns));
    std::vector<DEBUG_COLUMN> columns(std::begin(general_columns), std::begin(general_columns) + 3);
    if (view == TRAINING_DEBUG_SCREEN::categories_view) {
        // Eleven categories, 0 to 10. This makes the longest list, 3 + 11 + 1 = 15 pairs, and
        // most_columns has to allow that many or read_data turns the reply away.
        for (uint32_t category = 0; category <= 10; ++category)
            columns.push_back({code_of("catr"), category, "", "", 30});
    } else {
        const GROUP *chosen = &attribute_groups[0];
        for (const GROUP &each : attribute_groups)
            if (each.code == group)
                chosen = &each;
        for (const int32_t attribute : chosen->attributes)
            columns.push_back({code_of("attr"), uint32_t(attribute), "", "", 30});
        // Entry 8 is the value column, so it closes the attribute views: 3 + 9 + 1 columns are
        // visible.
        columns.push_back(general_columns[8]);
    }
    // Width 0 keeps the column out of the table, but it is still requested, because fill_table
    // needs each row's positions for the filter.
    columns.push_back({code_of("posi"), 0, "", "", 0});
    return columns;
}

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

// A match at position 0 alone would accept a mere beginning; together with equal lengths it means
// the whole name.
bool same_name(const RAW_STRING &a, const RAW_STRING &b)
{
    return a.get_length() == b.get_length() && a.find(b, 0, false) == 0;
}

// A menu's or a button's choice: its 'slct', else its id.
uint32_t choice_of(const EVENT &event)
{
    if (event.has_property(WIDGET::select_key))
        return event.get_value(WIDGET::select_key).get_unsigned_long();
    return event.has_property(WIDGET::id_key) ? event.get_value(WIDGET::id_key).get_unsigned_long() : 0;
}

} // namespace

TRAINING_DEBUG_SCREEN::TRAINING_DEBUG_SCREEN(TEAM_BASE *team) : XML_BASED_SCREEN(screen_id), team(team)
{
    set_current_sub_option(overview);
}

TRAINING_DEBUG_SCREEN::TRAINING_DEBUG_SCREEN(MESSAGE &history) : XML_BASED_SCREEN(screen_id)
{
    set_current_sub_option(overview);
    // Read into a local, so that a reference that does not read leaves the team member untouched.
    TEAM_BASE *saved = nullptr;
    if (DATABASE *database = get_database(); database && database->read_team_reference(saved, history))
        team = saved;
}

TRAINING_DEBUG_SCREEN::~TRAINING_DEBUG_SCREEN() = default;

void TRAINING_DEBUG_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("training debug");
}

// Writes just the team, which is what the history constructor reads back; view, group and filter
// are not kept.
void TRAINING_DEBUG_SCREEN::write_request(MESSAGE &message)
{
    DATABASE::write_team_reference(team, message, 0, false);
}

bool TRAINING_DEBUG_SCREEN::ensure_data_requested()
{
    // Marked before sending, so repeated calls while waiting send nothing more. The screen counts
    // as ready once read_data has accepted a first reply.
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return data_received;
}

// The message holds the sub-option, the team, then a code and key for each column and a closing 0.
// If any write fails, nothing is sent.
void TRAINING_DEBUG_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (!begin_message(message, data_request) || !message.write_unsigned_long(get_current_sub_option()) ||
        !DATABASE::write_team_reference(team, message, 0, false))
        return;
    // Hidden columns are included. The receiver learns here which values each row has to carry and
    // in what order.
    for (const DEBUG_COLUMN &column : columns_of(view, group))
        if (!message.write_unsigned_long(column.code) || !message.write_unsigned_long(column.key))
            return;
    // A column code is never 0, so a single 0 without a key can end the list.
    if (message.write_unsigned_long(0))
        send_message(message, process_ids::screen_server);
}

// The reply holds the column pairs, the activities, the schedules, the coaches and then rows up to
// its end. Nothing held is cleared until the pairs have been read whole, so a reply that fails
// there leaves the table as it was.
void TRAINING_DEBUG_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (code != data_reply || !database)
        return;
    // Rows are decoded by the pairs in the reply and not by the current view, which may have
    // changed since the request was sent.
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (int32_t i = 0;; ++i) {
        uint32_t column = 0;
        uint32_t key = 0;
        if (!message.read_unsigned_long(column))
            return;
        if (column == 0)
            break;
        // A reply naming more pairs than a request may is no reply of this screen's.
        if (i == most_columns || !message.read_unsigned_long(key))
            return;
        pairs.emplace_back(column, key);
    }
    rows.clear();
    activities.clear(true, false);
    schedules.clear(true, false);
    coaches.clear(true, false);
    // A list ends at its first record that does not read; the rows are still read after it.
    int32_t activity_count = 0;
    // A count out of range skips the records, just as an unreadable one does, and reading goes on
    // with the schedules.
    if (message.read_long(activity_count) && activity_count >= 0 && activity_count <= most_activities)
        for (int32_t i = 0; i < activity_count; ++i) {
            auto *activity = new TRAINING_ACTIVITY(0);
            // A record that does not read has not been inserted in the list yet, so it is deleted
            // here. The schedules below follow the same rule.
            if (!activity->unpack(message)) {
                delete activity;
                break;
            }
            activities.insert(activity, activities.get_count());
        }
    int16_t schedule_count = 0;
    if (message.read_short(schedule_count) && schedule_count >= 0 && schedule_count <= most_schedules)
        for (int32_t i = 0; i < schedule_count; ++i) {
            auto *schedule = new TRAINING_SCHEDULE(1);
            if (!schedule->unpack(message)) {
                delete schedule;
                break;
            }
            // A schedule fresh from the reply starts as unchanged, whatever the flag held after
            // unpacking.
            schedule->changed = 0;
            schedules.insert(schedule, schedules.get_count());
        }
    // The rows carry no count of their own: they run to the end of the message or to most_rows. If
    // the coaches do not unpack, the start of the rows is unknown and none are read.
    if (coaches.unpack(message))
        while (!message.at_end() && int32_t(rows.size()) < most_rows) {
            auto row = std::make_unique<TRAINING_DEBUG_ROW>();
            bool read = true;
            // The values carry no tags, so each branch must read exactly the bytes its column was
            // written with, or everything after it shifts. A code without a branch, such as
            // "info", takes no bytes.
            for (const auto &[column, key] : pairs) {
                if (column == code_of("attr")) {
                    uint8_t value = 0;
                    uint8_t improvement = 0;
                    read = message.read_char(value) && message.read_char(improvement);
                    // Keeps both bytes in one number, with the improvement signed. Value 12 with
                    // improvement byte 0xFE gives 12 + 256 * -2 = -500, which fill_table takes
                    // apart again.
                    row->attributes[key] = int32_t(value) + 256 * int32_t(int8_t(improvement));
                } else if (column == code_of("catr")) {
                    int32_t rating = 0;
                    read = message.read_long(rating);
                    row->categories[key] = rating;
                } else if (column == code_of("form")) {
                    // The flag is set only after a successful read, so fill_table can tell an
                    // empty form from one not received. The person below works alike.
                    read = row->form.unpack(message) && (row->has_form = true);
                } else if (column == code_of("name")) {
                    read = database->read_person_reference(row->person, message) && (row->has_person = true);
                } else if (column == code_of("age ") || column == code_of("cond") || column == code_of("morl") ||
                           column == code_of("posi") || column == code_of("type") || column == code_of("valu")) {
                    int32_t value = 0;
                    read = message.read_long(value);
                    row->numbers[column] = value;
                }
                if (!read)
                    break;
            }
            // A row that breaks off is dropped whole and ends the reading; the complete rows
            // before it stay.
            if (!read)
                break;
            rows.push_back(std::move(row));
        }
    // Does nothing while the layout has no table yet; build fills it then from the same rows.
    fill_table();
    // The first reply only marks the screen's data as there; later ones arrive on a screen already
    // waiting with old rows and have to redraw it.
    if (data_received)
        invalidate();
    data_received = true;
}

// Offers the overview first and then one entry per schedule. An entry's id is the schedule's
// index, which handle_action stores as the sub-option, so the order must match the list.
bool TRAINING_DEBUG_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    PROPERTY_LIST first;
    first.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(sub_panel_action));
    first.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(overview));
    add_sub_option_from_list(block, translated("Overview"), first, true);
    for (int32_t i = 0; i < schedules.get_count(); ++i) {
        PROPERTY_LIST entry;
        entry.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(sub_panel_action));
        entry.set_value(MENU_ITEM::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(i)));
        add_sub_option_from_list(block, schedules.get(i)->display_name, entry, true);
    }
    return true;
}

bool TRAINING_DEBUG_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // Filled in before the base class handles the event, as the widgets can be found once the
    // layout is built.
    if (type == built_type)
        build();
    return XML_BASED_SCREEN::handle_event(type, event);
}

void TRAINING_DEBUG_SCREEN::build()
{
    RAW_STRING title("<%team#1-long> training");
    title.insert_client(1, team, -1);
    set_plain_title(title);
    update_controls();
    fill_table();
}

// Brings the buttons in line with the view and sub-option, and has to follow each change of
// either. Each widget is optional: one the layout lacks is passed over.
void TRAINING_DEBUG_SCREEN::update_controls()
{
    const bool overview_shown = get_current_sub_option() == overview;
    const bool first_schedule = get_current_sub_option() == 0;
    if (WIDGET *selector = find_child(actions::group)) {
        // Only these two views have attribute columns; columns_of ignores the group in the others.
        if (view == values_view || view == improvements_view)
            selector->show();
        else
            selector->hide();
    }
    if (WIDGET *button = find_child(actions::coaches)) {
        if (overview_shown)
            button->show();
        else
            button->hide();
    }
    if (WIDGET *button = find_child(actions::edit)) {
        if (overview_shown)
            button->hide();
        else
            button->show();
        // The schedule at index 0 shows the edit button but does not let it be pressed.
        button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(first_schedule));
    }
    if (WIDGET *button = find_child(actions::schedule))
        button->set_property(WIDGET::disabled_key, TYPED_VALUE::construct_bool(overview_shown || first_schedule));
    request_layout();
    invalidate();
}

// Ids -4 to -2 stand for training groups with names of their own; other ids are looked up among
// the schedules. An id found in neither gives an empty name.
RAW_STRING TRAINING_DEBUG_SCREEN::schedule_name(int32_t id) const
{
    RAW_STRING name;
    if (id >= -4 && id <= -2 && training_group_name(id, name))
        return name;
    for (int32_t i = 0; i < schedules.get_count(); ++i)
        if (schedules.get(i)->id == id)
            return schedules.get(i)->display_name;
    return name;
}

// A position choice replaces bits 0 to 6 and keeps bit 7 and the high byte; a side choice replaces
// bit 0 and bits 7 to 11. From 0x0FFF, "midf" gives 0x0FB8, and "left" after it gives 0x01B8. The
// two "all" choices only add bits, and an unknown choice changes nothing.
uint16_t TRAINING_DEBUG_SCREEN::change_filter(uint16_t filter, uint32_t choice)
{
    const uint16_t high = filter & 0xFF00u;
    const uint16_t low = filter & 0x00FFu;
    switch (choice) {
    case code_of("goal"): return uint16_t(high | (low & 0x80u) | 0x01u);
    case code_of("defn"): return uint16_t(high | (low & 0x80u) | 0x200Eu);
    case code_of("midf"): return uint16_t(high | (low & 0x80u) | 0x38u);
    case code_of("attk"): return uint16_t(high | (low & 0x80u) | 0x60u);
    case code_of("allp"): return uint16_t(filter | 0x7Fu);
    case code_of("left"): return uint16_t((filter & 0xF07Eu) | 0x0180u);
    case code_of("cent"): return uint16_t((filter & 0xF07Eu) | 0x0700u);
    case code_of("righ"): return uint16_t((filter & 0xF07Eu) | 0x0C00u);
    case code_of("alls"): return uint16_t(filter | 0x0F81u);
    default: return filter;
    }
}

// Rebuilds headings and cells from the rows held, without asking for data. Columns of width 0 are
// skipped in the widths, the headings and the cells alike; skipping them in only some would put
// values under the wrong heading.
void TRAINING_DEBUG_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->clear(false);
    table->set_property(top_heading_key, TYPED_VALUE::construct_long(1));
    const std::vector<DEBUG_COLUMN> columns = columns_of(view, group);
    // One comma-separated text for the visible columns; the general view gives
    // "90,30,-1,80,40,50,90,40,90".
    RAW_STRING widths;
    for (const DEBUG_COLUMN &column : columns)
        if (column.width) {
            if (!widths.is_empty())
                widths.append_text(",");
            RAW_STRING digits;
            digits.assign_number(column.width);
            widths.append(digits);
        }
    table->set_property(columns_key, text_value(widths));
    int32_t at = 0;
    for (const DEBUG_COLUMN &column : columns) {
        if (!column.width)
            continue;
        RAW_STRING text;
        RAW_STRING hint;
        if (column.code == code_of("attr")) {
            player_attribute_name(int32_t(column.key), text, 1);
            player_attribute_name(int32_t(column.key), hint, 2);
        } else if (column.code == code_of("catr")) {
            training_category_name(int32_t(column.key), true, text);
            training_category_name(int32_t(column.key), false, hint);
        } else {
            text = translated(column.heading);
            if (column.hint[0])
                hint = translated(column.hint);
        }
        PROPERTY_LIST heading;
        heading.set_value(text_key, text_value(text));
        if (!hint.is_empty())
            heading.set_value(hint_key, text_value(hint));
        table->add_column_heading(at++, &heading);
    }
    const uint32_t chosen = get_current_sub_option();
    const POSITION_MASK shown_positions(filter);
    int32_t row = 0;
    for (const auto &held : rows) {
        // Gives 0 for a number the row does not hold, so cells that must stay empty in that case
        // check count first.
        const auto number = [&](const char (&code)[5]) {
            const auto found = held->numbers.find(code_of(code));
            return found == held->numbers.end() ? 0 : found->second;
        };
        const RAW_STRING name = schedule_name(number("type"));
        const POSITION_MASK positions(uint16_t(number("posi")));
        // The "posi" value is in every view's request, visible or not, so this test works in all
        // of them.
        if (!positions.matches(shown_positions))
            continue;
        // Under a schedule, a row is shown if the first schedule with the same display name as the
        // row's is the chosen one. A row whose name matches no schedule appears only in the
        // overview.
        if (chosen != overview) {
            int32_t index = -1;
            for (int32_t i = 0; i < schedules.get_count() && index < 0; ++i)
                if (same_name(schedules.get(i)->display_name, name))
                    index = i;
            if (index < 0 || uint32_t(index) != chosen)
                continue;
        }
        int32_t column_index = 0;
        for (const DEBUG_COLUMN &column : columns) {
            if (!column.width)
                continue;
            // Counted on before the value is looked at, so a missing value leaves its own cell
            // empty and the next ones stay under their headings.
            const int32_t cell = column_index++;
            PROPERTY_LIST properties;
            RAW_STRING text;
            uint32_t kind = STANDARD_COLUMN_LABEL::class_code;
            // The current columns may differ from those the rows were read with. Checking that the
            // value is held leaves such cells empty until the new reply comes.
            if (column.code == code_of("type") && held->numbers.count(column.code)) {
                kind = FIRST_COLUMN_LABEL::class_code;
                text = name;
            } else if (column.code == code_of("name") && held->has_person) {
                properties.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
                if (auto *button =
                        dynamic_cast<PERSON_BUTTON *>(table->create_cell(cell, row, PERSON_BUTTON::class_code, properties)))
                    button->setup(held->person);
                // The button shows the person by itself, so the text cell at the end of the loop
                // must not be created over it.
                continue;
            } else if (column.code == code_of("posi") && held->numbers.count(column.code)) {
                text.assign_text("<%position#1-short>");
                text.insert_client(1, &positions, -1);
            } else if ((column.code == code_of("age ")) && held->numbers.count(column.code)) {
                text.assign_number(number("age "));
            } else if (column.code == code_of("form") && held->has_form) {
                text = held->form;
            } else if (column.code == code_of("morl") && held->numbers.count(column.code)) {
                happiness_level_text(int8_t(number("morl")), text);
            } else if (column.code == code_of("cond") && held->numbers.count(column.code)) {
                // The last percent sign is plain text after the tag: 85 reads as "85%".
                text.assign_text("<%number#1>%");
                text.insert_number(1, number("cond"));
            } else if (column.code == code_of("valu") && held->numbers.count(column.code)) {
                kind = LAST_COLUMN_LABEL::class_code;
                text.assign_text("<%cash#1-roundlarge-short>");
                text.insert_cash(1, CASH(number("valu")));
            } else if (column.code == code_of("attr") && held->attributes.count(column.key)) {
                const int32_t both = held->attributes.at(column.key);
                // The low byte is the value, also for a negative total: -500 gives 12, and (-500 -
                // 12) / 256 gives -2. Taking the value off first makes the division exact.
                const int32_t value = both & 0xFF;
                const int32_t improvement = (both - value) / 256;
                text.assign_text("<%number#1>");
                text.insert_number(1, view == improvements_view ? improvement : value);
                // The colour follows the improvement in both views, so the values view also shows
                // which way an attribute is going.
                properties.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(
                                                     COLOUR(improvement < 0 ? red : improvement == 0 ? yellow : green)));
            } else if (column.code == code_of("catr") && held->categories.count(column.key)) {
                text.assign_text("<%number#1>");
                text.insert_number(1, held->categories.at(column.key));
            } else {
                continue;
            }
            properties.set_value(text_key, text_value(text));
            table->create_cell(cell, row, kind, properties);
        }
        // Counts only the rows shown, so rows filtered out leave no gaps in the table.
        ++row;
    }
}

bool TRAINING_DEBUG_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    const uint32_t choice = choice_of(event);
    // A choice of sub-option is finished here. The other actions also go on to the base class
    // after their own work.
    if (action == sub_panel_action) {
        set_current_sub_option(choice);
        update_controls();
        request_refresh();
        return true;
    }
    switch (action) {
    case actions::view:
        // Another view has other columns, so the rows must be fetched again; the group selector
        // may also have to appear or vanish.
        view = choice;
        update_controls();
        request_refresh();
        break;
    case actions::group:
        // No button depends on the group, so only the new attribute values are asked for.
        group = choice;
        request_refresh();
        break;
    case actions::filter:
        // The rows held already carry their positions, so the table is refilled at once without a
        // request.
        filter = change_filter(filter, choice);
        fill_table();
        invalidate();
        break;
    case actions::coaches:
        TRAINING_COACHES_DIALOG::open(&coaches, &schedules);
        break;
    case actions::edit:
        // Only a schedule of the list is edited; the button is hidden on the overview.
        if (get_current_sub_option() < uint32_t(schedules.get_count()))
            TRAINING_EDIT_DIALOG::open(*schedules.get(int32_t(get_current_sub_option())));
        break;
    default:
        break;
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

namespace {

// Registers the screen during static initialisation with two functions: one makes it, from its
// history or without a team, and the other passes messages for this screen id to server_receive
// together with the screen request.
const SCREEN_REGISTRY::ENTERED entered_training_debug_screen(
    TRAINING_DEBUG_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new TRAINING_DEBUG_SCREEN(*message)
                       : new TRAINING_DEBUG_SCREEN(static_cast<TEAM_BASE *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        TRAINING_DEBUG_SCREEN::server_receive(message, request);
    });

} // namespace
