/*
 * Lists one side's players in a table and keeps their state and figures current, in a short or a
 * full form chosen by is_full(). The new event lays out columns and headings but no player rows;
 * refresh() walks the match record, and fill_row() creates each row the first time it is needed. A
 * player's number and name are written only at that moment, so old rows must be removed before
 * another match's players are shown. A further panel places a home and an away short form side by
 * side in one scrolling box.
 */
#include "game_screens/match_team_stats_panels.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/match_controller.h"
#include "match/match_stat_labels.h"
#include "match/match_stats.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/layout_flags.h"
#include "widgets/picture.h"
#include "widgets/scrolling_box.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

// Several of these keys are also defined privately in match_stats_panel.cpp with the same values.
// A changed key has to be changed in both places.
constexpr uint32_t style_key = 0x73706563u;        // the font record's style flags
constexpr uint32_t layout_key = 0x6C61796Fu;       // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;         // 'mode'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t row_height_key = 0x726F7768u;   // 'rowh'
constexpr uint32_t stretch_key = 0x74737472u;      // 'tstr'
constexpr uint32_t sorted_key = 0x73727464u;       // 'srtd'
constexpr uint32_t box_style_key = 0x62737479u;    // 'bsty'
constexpr uint32_t box_colour_key = 0x62636F6Cu;   // 'bcol'
constexpr uint32_t box_opacity_key = 0x6274726Eu;  // 'btrn'
constexpr uint32_t blue = 0xFF002060u;
// Rows 0 to 10 are the starting players; rows from 11 on are substitutes. Both off_the_pitch() and
// fill_row() rely on that order in the record's player array.
constexpr int32_t starters = 11;
// A player with this value gets an empty number cell.
constexpr uint8_t no_squad_number = 255;

// Maps a column position to a statistic, so the short form shows statistic 18 and then 19. Its
// length also sets the number of statistic columns.
constexpr int32_t short_form[] = {MATCH_TEAM_STATS_PANEL::rating_stat, MATCH_TEAM_STATS_PANEL::goals_stat};

// Returns null when there is no database, no persons table or the index is out of range, so a
// negative index is a harmless way to say nobody.
const PERSON *find_person(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return persons && index >= 0 && index < persons->get_count() ? persons->get_person(index) : nullptr;
}

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// Decides whether the name is greyed. A minute of 0 means the event hasn't happened. A starter in
// row 3 taken off in minute 70 is off; a substitute in row 12 is off until his minute_brought_on
// is set, and off again once he is taken off.
bool off_the_pitch(const MATCH_PLAYER_STATS &player, int32_t row)
{
    if (row < starters)
        return player.minute_injured != 0 || player.minute_taken_off != 0 || player.minute_sent_off != 0;
    return player.minute_brought_on == 0 || player.minute_taken_off != 0;
}

} // namespace

// ---- One side

bool MATCH_TEAM_STATS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type)
        return build_contents();
    if (type == MATCH_CONTROLLER::panels_update_type)
        return refresh();
    if (type == MATCH_CONTROLLER::panels_reset_type) {
        // The rows keep their players' names for their life: another match's players need
        // rows of their own.
        if (table)
            table->remove_data_rows();
        return true;
    }
    // A panel that comes into view is brought up to date first, and then the base class handles
    // the event as well.
    if (type == shown_type)
        refresh();
    return MATCH_PANEL::handle_event(type, event);
}

// own_box has to be set before the new event arrives, because build_contents() reads it once to
// choose the widget tree.
bool MATCH_TEAM_STATS_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == own_box_key) {
        own_box = value.get_bool();
        return true;
    }
    return MATCH_PANEL::set_property(key, value);
}

int32_t MATCH_TEAM_STATS_PANEL::count_stat_columns() const
{
    return is_full() ? MATCH_PLAYER_STATS::stat_count : int32_t(std::size(short_form));
}

int32_t MATCH_TEAM_STATS_PANEL::get_stat_at(int32_t position) const
{
    // In the full form the position is itself the statistic's number. In the short form it indexes
    // the array unchecked, so it must be below count_stat_columns().
    return is_full() ? position : short_form[position];
}

bool MATCH_TEAM_STATS_PANEL::build_contents()
{
    const int32_t stats_shown = count_stat_columns();
    // One width for each column: four fixed ones, then 26 for each statistic. The short form ends
    // up as "30, 15, -1, 40, 26, 26". The four must agree with first_stat_column.
    RAW_STRING layout("30, 15, -1, 40");
    for (int32_t i = 0; i < stats_shown; ++i)
        layout.append_text(", 26");
    // The table's parent is this panel itself, or the titled box when the panel has one of its
    // own.
    CONTAINER *holder = this;
    if (own_box) {
        PROPERTY_LIST box_properties;
        // refresh() looks the box up by this id to set its title, which is why no title is given
        // here.
        box_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(box_id));
        holder = dynamic_cast<CONTAINER *>(create_child(TITLED_BOX::class_code, &box_properties));
        if (!holder)
            return true;
        holder->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    } else {
        attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    }
    PROPERTY_LIST table_properties;
    table_properties.set_value(layout_key, TYPED_VALUE::construct_string(layout));
    table_properties.set_value(mode_key, TYPED_VALUE::construct_long(own_box ? 0x40 : 0x1040));
    table_properties.set_value(top_headings_key, TYPED_VALUE::construct_long(1));
    table_properties.set_value(row_height_key, TYPED_VALUE::construct_long(20));
    if (!own_box)
        table_properties.set_value(stretch_key, TYPED_VALUE::construct_long(1));
    table = dynamic_cast<TABLE *>(holder->create_child(TABLE::class_code, &table_properties));
    // On failure table stays null, and the methods that fill rows check for that.
    if (!table)
        return true;
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    table->set_column_cell_property(0, WIDGET::alignment_key, TYPED_VALUE::construct_long(3));
    table->set_column_property(0, box_style_key, TYPED_VALUE::construct_long(16));
    table->set_column_property(0, box_colour_key, TYPED_VALUE::construct_colour(COLOUR(blue)));
    table->set_column_property(0, box_opacity_key, TYPED_VALUE::construct_double(0.3));

    // Adds one heading and marks its column with the sorted property. An alignment of 0 means the
    // alignment property isn't set at all. It uses table unchecked, so it may only be called after
    // the test above.
    const auto heading = [this](int32_t column, const RAW_STRING &text, const RAW_STRING &hint,
                                int32_t alignment) {
        PROPERTY_LIST properties;
        properties.set_value(text_key, TYPED_VALUE::construct_string(text));
        properties.set_value(hint_key, TYPED_VALUE::construct_string(hint));
        properties.set_value(style_key, TYPED_VALUE::construct_long(0x202));
        if (alignment)
            properties.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(alignment));
        table->add_column_heading(column, &properties);
        table->set_column_property(column, sorted_key, TYPED_VALUE::construct_long(1));
    };
    heading(0, translated("No."), translated("Squad Number"), 0);
    heading(1, translated("C.<COMMENT - cards>"), translated("Cards"), 0);
    heading(2, translated("Name"), RAW_STRING(), 6);
    heading(3, translated("Inf."), translated("Info"), 3);
    // Position i lands in table column 4 + i, the same sum that create_row() and fill_row() use,
    // so headings and figures stay lined up.
    for (int32_t i = 0; i < stats_shown; ++i) {
        STRING text;
        STRING hint;
        get_match_stat_short_label(get_stat_at(i), text);
        get_match_stat_long_label(get_stat_at(i), hint);
        heading(first_stat_column + i, text, hint, 3);
    }
    return true;
}

// The cell in column 0 stands for the whole row: if it exists the row does too, and a second call
// does nothing. Column 1 is left out because fill_row() adds a card picture only for a player who
// has been shown a card.
void MATCH_TEAM_STATS_PANEL::create_row(int32_t row)
{
    if (!table || table->get_cell(0, row))
        return;
    PROPERTY_LIST cell;
    cell.set_value(style_key, TYPED_VALUE::construct_long(0x204));
    table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, cell);
    table->create_cell(2, row, PERSON_BUTTON::class_code, cell);
    table->create_cell(3, row, STANDARD_COLUMN_LABEL::class_code, cell);
    for (int32_t i = 0; i < count_stat_columns(); ++i)
        table->create_cell(first_stat_column + i, row, STANDARD_COLUMN_LABEL::class_code, cell);
}

// Brings one row up to date and creates it if needed. The number and the person go in only when
// the row is new; grey state, event text, card and figures are worked out again on each call.
void MATCH_TEAM_STATS_PANEL::fill_row(const MATCH_PLAYER_STATS &player, int32_t row, int32_t man_of_the_match)
{
    if (!table)
        return;
    // Must be read before create_row(), which fills column 0. Tested afterwards, every row would
    // look old and no number or name would ever be set.
    const bool is_new = table->get_cell(0, row) == nullptr;
    if (is_new)
        create_row(row);
    // Null if the cell is missing or is another kind of widget, so each later use of name is
    // guarded.
    auto *name = dynamic_cast<PERSON_BUTTON *>(table->get_cell(2, row));
    if (name)
        name->set_property(grey_key, TYPED_VALUE::construct_bool(off_the_pitch(player, row)));

    // Listed by priority, since the loop below stops at the first minute that isn't 0. A
    // substitute who came on in minute 60 and was sent off in minute 75 shows "off 75", not "on
    // 60".
    const struct
    {
        uint8_t minute;
        const char *text;
        const char *hint;
    } happenings[] = {
        {player.minute_injured, "inj <%number#1 - minute>", "Injured in the <%number#1-nth> minute"},
        {player.minute_sent_off, "off <%number#1 - minute>", "Sent off in the <%number#1-nth> minute"},
        {player.minute_taken_off, "sub <%number#1 - minute>",
         "Taken off for a substitute in the <%number#1-nth> minute"},
        {player.minute_brought_on, "on <%number#1 - minute>",
         "Entered match as a substitute in the <%number#1-nth> minute"},
    };
    RAW_STRING info;
    RAW_STRING hint;
    for (const auto &happening : happenings)
        if (happening.minute != 0) {
            info.translate(happening.text, 0);
            info.insert_number(1, happening.minute);
            hint.translate(happening.hint, 0);
            hint.insert_number(1, happening.minute);
            break;
        }
    // Written even when nothing has happened to the player, in which case both strings are still
    // as constructed.
    if (WIDGET *cell = table->get_cell(3, row)) {
        cell->set_property(text_key, TYPED_VALUE::construct_string(info));
        cell->set_property(hint_key, TYPED_VALUE::construct_string(hint));
    }

    if (is_new) {
        if (WIDGET *number = table->get_cell(0, row); number && player.squad_number != no_squad_number)
            number->set_property(CONTAINER::value_key, TYPED_VALUE::construct_long(player.squad_number));
        // An unknown person index still sets the button up, with no person and a blank name.
        if (name) {
            if (const PERSON *person = find_person(player.person))
                name->setup(person);
            else
                name->setup(nullptr, "");
        }
    }
    // Both values are person indices, so this compares the player's identity and not his row.
    if (name && player.person == man_of_the_match)
        name->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(man_of_the_match_colour)));

    // A red card takes precedence, so a player with one yellow and one red shows the red icon.
    if (player.yellow_cards != 0 || player.red_cards != 0) {
        WIDGET *card = table->get_cell(1, row);
        // The picture is made at the first card and reused after that. A player booked and later
        // sent off keeps the same cell, and only its file changes.
        if (!dynamic_cast<PICTURE *>(card))
            card = table->create_cell(1, row, PICTURE::class_code, PROPERTY_LIST());
        if (card) {
            card->set_property(
                PICTURE::file_key,
                TYPED_VALUE::construct_text(player.red_cards != 0 ? "icons/red card" : "icons/yellow card"));
            card->set_property(auto_size_key, TYPED_VALUE::construct_long(15));
        }
    }

    // A substitute who hasn't come on has no figures to show, so his statistic cells stay as
    // created. The return comes after the card step, so a card shown to him on the bench still
    // appears.
    if (row >= starters && player.minute_brought_on == 0)
        return;
    for (int32_t i = 0; i < count_stat_columns(); ++i) {
        WIDGET *cell = table->get_cell(first_stat_column + i, row);
        if (!cell)
            continue;
        const int32_t stat = get_stat_at(i);
        const int16_t value = player.get_stat(stat);
        RAW_STRING text;
        // No goals leaves the cell blank so that scorers stand out; every other statistic shows
        // its 0.
        if (stat != goals_stat || value != 0)
            text.assign_number(value);
        cell->set_property(CONTAINER::value_key, TYPED_VALUE::construct_string(text));
        if (stat == goals_stat)
            cell->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(goals_colour)));
    }
}

// Returns true even when there is nothing to draw, so handle_event() reports the update as handled
// either way.
bool MATCH_TEAM_STATS_PANEL::refresh()
{
    const MATCH_STATS *stats = get_match_stats();
    if (!stats || !table)
        return true;
    // The number of rows follows the competition's substitution rule: with 5 on the bench it is 11
    // + 5 = 16. The cap at player_count bounds the index into side.players below.
    const int32_t rows = std::min<int32_t>(
        starters + get_substitutes_on_bench(static_cast<int8_t>(stats->result.substitution_rule)),
        MATCH_TEAM_STATS::player_count);
    const MATCH_TEAM_STATS &side = stats->sides[get_side()];
    for (int32_t r = 0; r < rows; ++r)
        fill_row(side.players[r], r, stats->man_of_the_match);
    // The title is rebuilt only when update_period() returns true, while the player rows above are
    // filled on each refresh.
    if (update_period()) {
        const TEAM_BASE *team = get_side() == 0 ? stats->result.home_team : stats->result.away_team;
        RAW_STRING title = translated("<%team#1-short> Stats");
        title.insert_client(1, team);
        // With no team the title's slot is filled with a blank string instead.
        if (!team)
            title.insert_string(1, RAW_STRING());
        // A panel without its own box has no title to set; the shared box around it keeps the
        // title that build() gave it.
        if (WIDGET *box = find_child(box_id); box && own_box)
            box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title));
    }
    return true;
}

// The four concrete panels differ only in class code, side and form. Everything they do is in
// MATCH_TEAM_STATS_PANEL, which asks get_side() and is_full().
PERSISTENT *HOME_MATCH_TEAM_STATS_PANEL::CLASS_INFO::create() const
{
    return new HOME_MATCH_TEAM_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &HOME_MATCH_TEAM_STATS_PANEL::get_static_class_info()
{
    // As in the other getters here, the object is made on the first call and never deleted, so
    // references to it can be kept.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *AWAY_MATCH_TEAM_STATS_PANEL::CLASS_INFO::create() const
{
    return new AWAY_MATCH_TEAM_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &AWAY_MATCH_TEAM_STATS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *HOME_FULL_MATCH_TEAM_STATS_PANEL::CLASS_INFO::create() const
{
    return new HOME_FULL_MATCH_TEAM_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &HOME_FULL_MATCH_TEAM_STATS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *AWAY_FULL_MATCH_TEAM_STATS_PANEL::CLASS_INFO::create() const
{
    return new AWAY_FULL_MATCH_TEAM_STATS_PANEL;
}

const PERSISTANT_CLASS_INFO &AWAY_FULL_MATCH_TEAM_STATS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// ---- Both sides' ratings

PERSISTENT *BOTH_MATCH_TEAM_STATS_PANELS::CLASS_INFO::create() const
{
    return new BOTH_MATCH_TEAM_STATS_PANELS;
}

const PERSISTANT_CLASS_INFO &BOTH_MATCH_TEAM_STATS_PANELS::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Passes only the shown event on to the two inner panels, and does so before its own handling. The
// final call names CONTAINER, so MATCH_PANEL's handler is bypassed for this panel.
bool BOTH_MATCH_TEAM_STATS_PANELS::handle_event(uint32_t type, EVENT &event)
{
    if (type == new_type) {
        build();
        return true;
    }
    if (type == shown_type)
        for (MATCH_TEAM_STATS_PANEL *panel : {home, away})
            if (panel) {
                // Each panel gets a fresh event, so nothing one does to it can reach the other
                // panel or the event passed on below.
                EVENT shown(shown_type, 0);
                panel->handle_event(shown_type, shown);
            }
    return CONTAINER::handle_event(type, event);
}

// Nests a titled box, a scrolling box and a group box, then puts both panels in the group. A step
// that fails ends the build and leaves the remaining panel pointers null, which handle_event()
// allows for.
void BOTH_MATCH_TEAM_STATS_PANELS::build()
{
    PROPERTY_LIST box_properties;
    box_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(MATCH_TEAM_STATS_PANEL::box_id));
    box_properties.set_value(text_key, TYPED_VALUE::construct_string(translated("Player Ratings")));
    auto *box = dynamic_cast<CONTAINER *>(create_child(TITLED_BOX::class_code, &box_properties));
    if (!box)
        return;
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    PROPERTY_LIST scroll_properties;
    scroll_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(MATCH_TEAM_STATS_PANEL::box_id));
    auto *scroller =
        dynamic_cast<CONTAINER *>(box->create_child(SCROLLING_BOX::class_code, &scroll_properties));
    if (!scroller)
        return;
    scroller->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    auto *group = dynamic_cast<CONTAINER *>(scroller->create_child(GROUP_BOX::class_code, nullptr));
    if (!group)
        return;
    group->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    auto *line = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(1), 0, 0);
    // One entry for each of the two panels; the equal values treat them alike.
    line->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("-1, -1"));
    group->attach(line, true);
    group->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 0), true);
    group->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(12), true, 0), false);
    // Handed over at creation because the choice must be known before the panel builds its
    // contents. With the default of true each side would add a titled box of its own inside the
    // shared one.
    PROPERTY_LIST no_box(MATCH_TEAM_STATS_PANEL::own_box_key, TYPED_VALUE::construct_bool(false));
    home = dynamic_cast<MATCH_TEAM_STATS_PANEL *>(
        group->create_child(HOME_MATCH_TEAM_STATS_PANEL::class_code, &no_box));
    // The away panel isn't attempted without the home panel, so away is set only when home is.
    if (!home)
        return;
    away = dynamic_cast<MATCH_TEAM_STATS_PANEL *>(
        group->create_child(AWAY_MATCH_TEAM_STATS_PANEL::class_code, &no_box));
}

namespace {

// One entry for each class that can be created, five in all; the base panel has none because
// get_side() leaves it abstract. A new concrete panel needs its own entry here.
const CLASS_INFO_ENTRY
    entered_home_match_team_stats_panel(class_entry_kinds::widgets,
                                        &HOME_MATCH_TEAM_STATS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_away_match_team_stats_panel(class_entry_kinds::widgets,
                                        &AWAY_MATCH_TEAM_STATS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_home_full_match_team_stats_panel(class_entry_kinds::widgets,
                                             &HOME_FULL_MATCH_TEAM_STATS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_away_full_match_team_stats_panel(class_entry_kinds::widgets,
                                             &AWAY_FULL_MATCH_TEAM_STATS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_both_match_team_stats_panels(class_entry_kinds::widgets,
                                         &BOTH_MATCH_TEAM_STATS_PANELS::get_static_class_info);

} // namespace
