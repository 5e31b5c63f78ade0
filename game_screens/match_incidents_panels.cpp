/*
 * Builds and refreshes the panels that list a match's goals, cards, injuries and shoot-out kicks,
 * with the fixture's details beneath them. The outer panel builds its widgets once, on the
 * creation event, and gives each side a list for normal play and another for the shoot-out. Update
 * and shown events then lead to a refresh, which reads the current match statistics afresh. A list
 * filters the incidents down to its own side and mode and writes them into rows it keeps and
 * reuses. At full time the minutes of goals become links, whose action comes back to the list and
 * asks the match controller for a replay at that tick.
 */
#include "game_screens/match_incidents_panels.h"

#include "competitions/fixture.h"
#include "competitions/fixture_name.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/match_controller.h"
#include "managers/weather_manager.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/label.h"
#include "widgets/layout_flags.h"
#include "widgets/scrolling_box.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <algorithm>
#include <array>

namespace {

// Keys pack four ASCII letters with the first in the highest byte, so 'mode' is 0x6D, 0x6F, 0x64,
// 0x65.
constexpr uint32_t info_1_key = 0x696E6631u;      // 'inf1'
constexpr uint32_t layout_key = 0x6C61796Fu;      // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;        // 'mode'
constexpr uint32_t stretch_key = 0x74737472u;     // 'tstr'
constexpr uint32_t back_colour_key = 0x62636F6Cu; // 'bcol'
constexpr uint32_t style_key = 0x7374796Cu;       // 'styl'
constexpr uint32_t size_key = 0x73697A65u;        // 'size'
constexpr uint32_t heading_colour = 0xFFFFF000u;
constexpr uint32_t label_colour = 0xFFFFFFFFu;
constexpr uint32_t value_colour = 0xFFFFF000u;
constexpr uint32_t column_grey = 0xFF808080u;
// Incidents of a higher kind are left out of the lists by readable(). A new kind needs this
// raised, and a case in look_of() unless the bare name is enough.
constexpr uint8_t last_listed_kind = 8;
constexpr uint8_t own_goal_kind = 2;
constexpr uint8_t penalty_goal_kind = 3;
// A match's state flag of a crowd kept out.
constexpr uint32_t behind_closed_doors = 0x40;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// Null comes back when there is no database or persons table, or when the index is negative or not
// below the count. fill_row() copes with that by leaving the name empty.
const PERSON *find_person(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    return persons && index >= 0 && index < persons->get_count() ? persons->get_person(index) : nullptr;
}

// The incidents a list may read: at most the record's capacity, none for a negative count,
// and only those naming a side and one of its 23 players (a remote match's statistics are
// a peer's bytes).
int32_t readable_count(const MATCH_STATS &stats)
{
    return std::clamp<int32_t>(stats.incident_count, 0, MATCH_STATS::incident_capacity);
}

// refresh() must test this before it calls fill_row(), which uses the player as an index into a
// side's players without a further check.
bool readable(const MATCH_INCIDENT &incident)
{
    return incident.kind <= last_listed_kind && incident.side <= 1 && incident.player >= 0 &&
           incident.player < MATCH_TEAM_STATS::player_count;
}

// How a row's name is shown. The translate flag tells fill_row() whether the text holds words to
// be translated or is just the placeholder for the name.
struct KIND_LOOK
{
    const char *text;
    bool translate;
    uint32_t colour;
};

// Kinds 0, 1 and 3 reach the default and show the bare name, so a penalty goal looks like other
// goals here; its "pen" mark is added beside the minute in fill_row().
KIND_LOOK look_of(uint8_t kind)
{
    switch (kind) {
    case own_goal_kind:
        return {"<%string#1 player name> own goal", true, MATCH_INCIDENTS_PANEL::own_goal_colour};
    case 4:
        return {"<%string#1 player name> missed penalty", true, MATCH_INCIDENTS_PANEL::missed_colour};
    case 5:
        return {"<%string#1 player name> sent off", true, MATCH_INCIDENTS_PANEL::sent_off_colour};
    case 6:
        return {"<%string#1 player name> injured", true, MATCH_INCIDENTS_PANEL::injured_colour};
    case 7:
        return {"<%string#1 player name> scored", true, MATCH_INCIDENTS_PANEL::plain_colour};
    case 8:
        return {"<%string#1 player name> missed", true, MATCH_INCIDENTS_PANEL::missed_colour};
    default:
        return {"<%string#1 player name>", false, MATCH_INCIDENTS_PANEL::plain_colour};
    }
}

// An empty text sets no text property at all, so the value cells that refresh_details() fills
// later are created without one.
PROPERTY_LIST cell_properties(const RAW_STRING &text, uint32_t colour)
{
    PROPERTY_LIST cell;
    if (!text.is_empty())
        cell.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    cell.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(colour)));
    cell.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
    return cell;
}

} // namespace

// ---- A side's list

bool MATCH_INCIDENTS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // Creation and shown events also go on to the container, while a panels update is used up
    // here.
    if (type == new_type) {
        attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 2, 2), true);
        attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(44), false, 2), true);
    } else if (type == MATCH_CONTROLLER::panels_update_type) {
        refresh();
        return true;
    } else if (type == shown_type) {
        refresh();
    }
    return CONTAINER::handle_event(type, event);
}

bool MATCH_INCIDENTS_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    // This arrives among the creation properties that add_list_pair() passes, so the list knows
    // its mode before its first refresh. The value is narrowed to a byte and tested against zero.
    if (key == shoot_out_key) {
        shoot_out = static_cast<uint8_t>(value.get_long());
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool MATCH_INCIDENTS_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action != view_highlight_action)
        return false;
    // The tick was stored under this same key by fill_row() when it made the link. The action
    // counts as handled even when there is no controller to replay it.
    if (MATCH_CONTROLLER *controller = get_controller())
        controller->replay_at_tick(event.get_value(info_1_key).get_long());
    return true;
}

// Two passes over the incidents give the order of the rows: goals and own goals first, then
// everything else. Without statistics the rows stay as they were.
void MATCH_INCIDENTS_PANEL::refresh()
{
    const MATCH_STATS *stats = get_match_stats();
    if (!stats)
        return;
    const int32_t side = get_side();
    const bool kicks = shoot_out != 0;
    const int32_t count = readable_count(*stats);
    int32_t rows = 0;
    // Goals once per scorer; own goals by player index of their own, as those players are
    // the other side's.
    std::array<bool, MATCH_TEAM_STATS::player_count> scorers{};
    // Both arrays are indexed by player number within a team. Player 9 of the home side and player
    // 9 of the away side are different people, so one shared array would hide the second of them.
    std::array<bool, MATCH_TEAM_STATS::player_count> own_goals{};
    for (int32_t i = 0; i < count; ++i) {
        const MATCH_INCIDENT &incident = stats->incidents[i];
        if (!readable(incident) || incident.is_shoot_out_kick() != kicks)
            continue;
        const bool goal = incident.is_goal() && incident.side == side;
        // An own goal carries the side of the player who made it but is listed under the side that
        // gained from it. With incident.side 1 it appears in the home list, where side is 0, and
        // is passed over in the away list.
        const bool own_goal = incident.kind == own_goal_kind && incident.side != side;
        if (!goal && !own_goal)
            continue;
        bool &seen = goal ? scorers[size_t(incident.player)] : own_goals[size_t(incident.player)];
        // A scorer's first goal makes the row, and fill_row() gathers all his other minutes into
        // it, so his later goals need no row of their own.
        if (seen)
            continue;
        seen = true;
        fill_row(rows++, *stats, incident);
    }
    // These incidents get one row each, even when the same player has several. Goals and own goals
    // of either side are excluded, as the first pass has dealt with them.
    for (int32_t i = 0; i < count; ++i) {
        const MATCH_INCIDENT &incident = stats->incidents[i];
        if (!readable(incident) || incident.side != side || incident.is_goal() ||
            incident.kind == own_goal_kind || incident.is_shoot_out_kick() != kicks)
            continue;
        fill_row(rows++, *stats, incident);
    }
    // Rows are hidden and not deleted, so that take_row() can use them again. With five children
    // and three rows filled, children 3 and 4 are hidden.
    for (int32_t r = rows; r < count_children(); ++r)
        if (WIDGET *left_over = get_child(r))
            left_over->hide();
}

// A row's number is also its child index, which holds because refresh() asks for rows in rising
// order from 0. An existing child is reused and a new one is made only past the end. Null means
// the row can't be filled, and fill_row() then leaves it.
CONTAINER *MATCH_INCIDENTS_PANEL::take_row(int32_t row)
{
    if (row < count_children()) {
        auto *kept = dynamic_cast<CONTAINER *>(get_child(row));
        if (!kept)
            return nullptr;
        // An earlier refresh with fewer incidents may have hidden this row.
        kept->show();
        // fill_row() reads the name as child 0 and the minutes as child 1. A row whose creation
        // failed halfway remains a child of the panel, so its shape is checked each time it is
        // reused.
        if (kept->count_children() < 2 || !dynamic_cast<PERSON_BUTTON *>(kept->get_child(0)))
            return nullptr;
        return kept;
    }
    auto *made = dynamic_cast<CONTAINER *>(create_child(GROUP_BOX::class_code, nullptr));
    if (!made)
        return nullptr;
    made->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(66), 6, 0), true);
    made->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 0), true);
    made->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 0), true);
    PROPERTY_LIST sized;
    sized.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
    WIDGET *name = made->create_child(PERSON_BUTTON::class_code, &sized);
    if (name)
        name->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), false, 0), true);
    // The width is added after the name button has been created, so it applies to the minutes
    // alone; the automatic size set earlier serves both.
    sized.set_value(width_key, TYPED_VALUE::construct_long(80));
    WIDGET *minutes = made->create_child(TEXT::class_code, &sized);
    if (minutes)
        minutes->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), false, 0), true);
    request_layout();
    if (!name || !minutes)
        return nullptr;
    return made;
}

// Fills one row from an incident that has passed readable(). For goals the incident stands for all
// of that player's goals of the same sort, and the minutes are collected by going through the
// whole list again.
void MATCH_INCIDENTS_PANEL::fill_row(int32_t row, const MATCH_STATS &stats, const MATCH_INCIDENT &incident)
{
    CONTAINER *line = take_row(row);
    if (!line)
        return;
    auto *name = dynamic_cast<PERSON_BUTTON *>(line->get_child(0));
    WIDGET *minutes = line->get_child(1);
    if (!name || !minutes)
        return;

    const KIND_LOOK look = look_of(incident.kind);
    // The name must come from the team the player belongs to. An own goal in the home list has
    // get_side() 0, so the player is looked up in side 1.
    const int32_t player_side = incident.kind == own_goal_kind ? 1 - get_side() : get_side();
    const PERSON *person = find_person(stats.sides[player_side].players[incident.player].person);
    // The person's name goes into the kind's text as the button binds him.
    RAW_STRING format;
    if (look.translate)
        format.translate(look.text, 0);
    else
        format = RAW_STRING(look.text);
    // This swaps one placeholder for another. For a sending-off "<%string#1 player name> sent off"
    // becomes "<%person#1> sent off", and setup() receives that together with the person. An
    // unknown person leaves just the words.
    format.insert_string(1, person ? RAW_STRING("<%person#1>") : RAW_STRING());
    name->setup(person, format.get_text());
    // Set on every refresh, since a reused row may last have shown an incident of another kind.
    name->set_property(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(look.colour)));

    RAW_STRING shown;
    if (incident.is_shoot_out_kick()) {
        // No minutes for a kick.
    } else if (incident.is_goal() || incident.kind == own_goal_kind) {
        MATCH_CONTROLLER *controller = get_controller();
        // Minutes are links only when the play state is full time as the row is filled. Rows
        // filled earlier show plain numbers until the next refresh.
        const bool linked =
            controller && controller->get_play_state() == MATCH_CONTROLLER::play_state_full_time;
        const bool own = incident.kind == own_goal_kind;
        const int32_t count = readable_count(stats);
        bool first = true;
        for (int32_t i = 0; i < count; ++i) {
            const MATCH_INCIDENT &other = stats.incidents[i];
            // There is no need for readable() here: the side and player must equal those of an
            // incident already checked, and neither is used as an index in this loop.
            if (other.is_shoot_out_kick() || other.player != incident.player || other.side != incident.side)
                continue;
            // Own goals are gathered with own goals and goals with goals, so a player who did both
            // has separate rows in the two lists.
            if (own ? other.kind != own_goal_kind : !other.is_goal())
                continue;
            RAW_STRING part;
            // A player who scored in minute 12 and from a penalty in minute 67 gets "12, pen 67".
            if (other.kind == penalty_goal_kind)
                part.translate("pen <%number#1>", 0);
            else
                part = RAW_STRING("<%number#1>");
            if (linked) {
                // The click event carries the tick and not the minute, because handle_action()
                // hands the value straight to the controller's replay_at_tick().
                ACTION_EVENT replay(view_highlight_action);
                replay.set_value(info_1_key, TYPED_VALUE::construct_long(other.tick));
                PROPERTY_LIST link;
                link.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(replay));
                part.insert_number(1, other.minute, &link);
            } else {
                part.insert_number(1, other.minute);
            }
            // The separator goes before every part but the first, which leaves no trailing comma.
            if (!first)
                shown.append_text(", ");
            shown.append(part);
            first = false;
        }
    } else {
        // Missed penalties, dismissals and injuries have a row per incident, so a single minute is
        // enough and it is not made a link.
        shown.assign_number(incident.minute);
    }
    // The text is set even when it is empty, as for a shoot-out kick, so that a reused row does
    // not keep its old minutes.
    minutes->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(shown));
}

PERSISTENT *HOME_MATCH_INCIDENTS_PANEL::CLASS_INFO::create() const
{
    return new HOME_MATCH_INCIDENTS_PANEL;
}

// The object is made on the first call and is not deleted, so the reference stays valid until the
// program ends. The other classes here do the same.
const PERSISTANT_CLASS_INFO &HOME_MATCH_INCIDENTS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *AWAY_MATCH_INCIDENTS_PANEL::CLASS_INFO::create() const
{
    return new AWAY_MATCH_INCIDENTS_PANEL;
}

const PERSISTANT_CLASS_INFO &AWAY_MATCH_INCIDENTS_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// ---- The match details

PERSISTENT *BOTH_MATCH_INCIDENTS_PANELS::CLASS_INFO::create() const
{
    return new BOTH_MATCH_INCIDENTS_PANELS;
}

const PERSISTANT_CLASS_INFO &BOTH_MATCH_INCIDENTS_PANELS::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool BOTH_MATCH_INCIDENTS_PANELS::handle_event(uint32_t type, EVENT &event)
{
    // The result of build() is returned directly, so the base panel does not see the creation
    // event.
    if (type == new_type)
        return build();
    if (type == MATCH_CONTROLLER::panels_update_type) {
        refresh_details();
        return true;
    }
    if (type == shown_type) {
        refresh_details();
        // Each list gets a shown event of its own, which makes it refresh. The event then
        // continues to the base panel.
        for (uint32_t id : {home_list_id, away_list_id})
            if (WIDGET *list = find_child(id)) {
                EVENT shown(shown_type, 0);
                list->handle_event(shown_type, shown);
            }
    }
    return MATCH_PANEL::handle_event(type, event);
}

namespace {

// A row of the two sides' lists, the second of them the shoot-out's when asked.
bool add_list_pair(CONTAINER &content, bool kicks)
{
    auto *row = dynamic_cast<CONTAINER *>(content.create_child(GROUP_BOX::class_code, nullptr));
    if (!row)
        return false;
    row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), false, 0), true);
    row->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 0), true);
    row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 0), true);
    auto *line = new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(3), 8, 0);
    line->set_property(ARRANGE_LINE_ATTACHMENT::sizes_key, TYPED_VALUE::construct_text("-1, -1"));
    row->attach(line, true);
    PROPERTY_LIST properties;
    if (kicks)
        properties.set_value(MATCH_INCIDENTS_PANEL::shoot_out_key, TYPED_VALUE::construct_long(1));
    // One property list serves both sides: the id is set again before the away list is created,
    // while the shoot-out choice, if made, carries over to it.
    properties.set_value(WIDGET::id_key,
                         TYPED_VALUE::construct_unsigned_long(BOTH_MATCH_INCIDENTS_PANELS::home_list_id));
    if (!row->create_child(HOME_MATCH_INCIDENTS_PANEL::class_code, &properties))
        return false;
    properties.set_value(WIDGET::id_key,
                         TYPED_VALUE::construct_unsigned_long(BOTH_MATCH_INCIDENTS_PANELS::away_list_id));
    return row->create_child(AWAY_MATCH_INCIDENTS_PANEL::class_code, &properties) != nullptr;
}

// The line is created hidden and without text. refresh_details() takes its being hidden as the
// sign that it still has to be written, so it must not start out shown.
WIDGET *add_heading_line(CONTAINER &content, uint32_t id)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    properties.set_value(WIDGET::hidden_key, TYPED_VALUE::construct_long(1));
    properties.set_value(WIDGET::height_key, TYPED_VALUE::construct_long(24));
    properties.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
    properties.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(heading_colour)));
    properties.set_value(WIDGET::auto_size_key, TYPED_VALUE::construct_long(3));
    WIDGET *line = content.create_child(STANDARD_COLUMN_LABEL::class_code, &properties);
    if (line)
        line->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(1), false, 0), true);
    return line;
}

} // namespace

// Each stage goes ahead only if the container it needs was created. A failure leaves out what
// would have been inside it, the rest is still built, and the result is true either way.
bool BOTH_MATCH_INCIDENTS_PANELS::build()
{
    auto *outer = dynamic_cast<CONTAINER *>(create_child(GROUP_BOX::class_code, nullptr));
    if (outer) {
        // The attachment attached last runs first: the box takes its place before it
        // arranges its children.
        outer->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(72), 4, 4), true);
        outer->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 0), true);
        PROPERTY_LIST titled;
        titled.set_value(id_key, TYPED_VALUE::construct_unsigned_long(titled_box_id));
        titled.set_value(text_key, TYPED_VALUE::construct_string(translated("Match Incidents")));
        auto *box = dynamic_cast<CONTAINER *>(outer->create_child(TITLED_BOX::class_code, &titled));
        CONTAINER *scroller = nullptr;
        CONTAINER *content = nullptr;
        if (box) {
            box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
            scroller = dynamic_cast<CONTAINER *>(box->create_child(SCROLLING_BOX::class_code, nullptr));
        }
        if (scroller) {
            scroller->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
            content = dynamic_cast<CONTAINER *>(scroller->create_child(GROUP_BOX::class_code, nullptr));
        }
        if (content) {
            content->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 4, 4), true);
            content->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(44), false, 4), true);
            // The order of creation is the order down the box: lists of normal play, half-time
            // line, shoot-out heading, shoot-out lists. The chain stops at the first part that
            // fails.
            if (add_list_pair(*content, false) && add_heading_line(*content, half_time_id) &&
                add_heading_line(*content, shoot_out_id))
                add_list_pair(*content, true);
        }

        PROPERTY_LIST collapsable;
        collapsable.set_value(text_key, TYPED_VALUE::construct_string(translated("Fixture")));
        auto *fixture =
            dynamic_cast<CONTAINER *>(outer->create_child(COLLAPSABLE_BOX::class_code, &collapsable));
        TABLE *table = nullptr;
        if (fixture) {
            fixture->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
            // Its height is its own and its place the arrangement's.
            fixture->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
            PROPERTY_LIST details;
            details.set_value(id_key, TYPED_VALUE::construct_unsigned_long(details_id));
            table = dynamic_cast<TABLE *>(fixture->create_child(TABLE::class_code, &details));
        }
        if (table) {
            table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
            // Five columns are laid out, but cells go only into 0, 1, 3 and 4. Column 2 stays
            // empty and, with its grey background, divides the two halves.
            table->set_property(layout_key, TYPED_VALUE::construct_text("140, -1, 40, 140, -1"));
            table->set_property(stretch_key, TYPED_VALUE::construct_long(1));
            table->set_property(mode_key, TYPED_VALUE::construct_long(64));
            table->set_column_property(2, mode_key, TYPED_VALUE::construct_long(2));
            table->set_column_property(2, back_colour_key,
                                       TYPED_VALUE::construct_colour(COLOUR(column_grey)));
            // An entry with a label is a fixed caption and has id 0. An entry with a null label is
            // a value, and needs an id so that refresh_details() can find it.
            const struct
            {
                int32_t column;
                int32_t row;
                uint32_t class_code;
                uint32_t id;
                const char *label;
            } cells[] = {
                {0, 0, LABEL::class_code, 0, "Competition"},
                {1, 0, FIXTURE_NAME_BUTTON::class_code, fixture_id, nullptr},
                {3, 0, LABEL::class_code, 0, "Date"},
                {4, 0, STANDARD_COLUMN_LABEL::class_code, date_id, nullptr},
                {0, 1, LABEL::class_code, 0, "Referee"},
                {1, 1, PERSON_BUTTON::class_code, referee_id, nullptr},
                {3, 1, LABEL::class_code, 0, "Weather"},
                {4, 1, STANDARD_COLUMN_LABEL::class_code, weather_id, nullptr},
                {0, 2, LABEL::class_code, 0, "Venue"},
                {1, 2, STANDARD_COLUMN_LABEL::class_code, stadium_id, nullptr},
                {3, 2, LABEL::class_code, 0, "Attendance"},
                {4, 2, STANDARD_COLUMN_LABEL::class_code, attendance_id, nullptr},
            };
            for (const auto &cell : cells) {
                // The attendance starts as "-" and keeps it when no crowd is to be shown. The date
                // must start empty, because refresh_details() takes an empty date to mean that the
                // table is still unfilled.
                PROPERTY_LIST properties = cell_properties(
                    cell.label ? translated(cell.label) : RAW_STRING(cell.id == attendance_id ? "-" : ""),
                    cell.label ? label_colour : value_colour);
                if (cell.id)
                    properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(cell.id));
                table->create_cell(cell.column, cell.row, cell.class_code, properties);
            }
        }
    }

    // The commentary plate, hidden until the controller writes a line into it.
    PROPERTY_LIST plate_properties;
    plate_properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(plate_id));
    plate_properties.set_value(style_key, TYPED_VALUE::construct_long(4));
    plate_properties.set_value(height_key, TYPED_VALUE::construct_long(65));
    if (auto *plate = dynamic_cast<CONTAINER *>(create_child(PLAIN_BOX::class_code, &plate_properties))) {
        plate->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(15)), true);
        plate->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 8), true);
        plate->hide();
        PROPERTY_LIST line;
        line.set_value(id_key, TYPED_VALUE::construct_unsigned_long(commentary_id));
        line.set_value(size_key, TYPED_VALUE::construct_long(17));
        line.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(3));
        line.set_value(auto_size_key, TYPED_VALUE::construct_long(12));
        if (WIDGET *text = plate->create_child(TEXT::class_code, &line)) {
            text->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
            text->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(12)), true);
        }
    }
    return true;
}

// Called on every update, yet each part is written once: the table while its date is empty, the
// half-time line and the shoot-out heading while they are hidden.
void BOTH_MATCH_INCIDENTS_PANELS::refresh_details()
{
    const MATCH_STATS *stats = get_match_stats();
    if (!stats)
        return;
    const RESULT &result = stats->result;
    auto *table = dynamic_cast<TABLE *>(find_child(details_id));
    WIDGET *date = table ? table->find_child(date_id) : nullptr;
    TYPED_VALUE date_text;
    // A date widget can only have come from the table, so the table is known to be non-null inside
    // this block. Writing the date ends the filling: later calls skip the block, and the other
    // cells keep what they were given with it.
    if (date && date->get_property(text_key, date_text) && date_text.get_string().is_empty()) {
        const auto set_text = [table](uint32_t id, const RAW_STRING &text) {
            if (WIDGET *cell = table->find_child(id))
                cell->set_property(text_key, TYPED_VALUE::construct_string(text));
        };
        RAW_STRING text("<%date#1-long>");
        text.insert_client(1, &result.date);
        set_text(date_id, text);
        if (auto *name_button = dynamic_cast<FIXTURE_NAME_BUTTON *>(table->find_child(fixture_id))) {
            FIXTURE_NAME name;
            result.get_fixture_name(name, false);
            name_button->setup(&name, "<%fixture_name#1>");
        }
        RAW_STRING venue;
        // There are three cases: no venue, a venue with a city, and a venue alone. In the second
        // both placeholders have the number 1, one for the stadium and one for the city, hence the
        // two insertions at 1.
        if (!result.venue) {
            venue = translated("Unknown Stadium");
        } else if (const CITY *city = result.venue->get_city()) {
            venue.translate("<%stadium#1>, <%city#1>", 0);
            venue.insert_client(1, city);
            venue.insert_client(1, result.venue);
        } else {
            venue = RAW_STRING("<%stadium#1>");
            venue.insert_client(1, result.venue);
        }
        set_text(stadium_id, venue);
        if (auto *referee = dynamic_cast<PERSON_BUTTON *>(table->find_child(referee_id))) {
            if (result.referee)
                referee->setup(result.referee, "<%person#1>");
            else
                referee->setup(nullptr, translated("Unknown<COMMENT referee>").get_text());
        }
        MATCH_CONTROLLER *controller = get_controller();
        const MATCH *match = controller ? controller->get_match_object() : nullptr;
        // A crowd of zero leaves the "-" in place, and so does a match played behind closed doors.
        // With no controller or match to ask, the number alone decides.
        if (stats->attendance != 0 && (!match || !(match->state_flags & behind_closed_doors))) {
            RAW_STRING crowd;
            crowd.assign_number(stats->attendance);
            set_text(attendance_id, crowd);
        }
        RAW_STRING weather;
        if (const WEATHER_MANAGER *manager = get_weather_manager()) {
            WEATHER_CONDITIONS conditions;
            conditions.wind = stats->weather[0];
            conditions.precipitation = stats->weather[1];
            // The cast lets the stored value stand for temperatures below zero: 0xFE is read as
            // -2.
            conditions.temperature = static_cast<int8_t>(stats->weather[2]);
            conditions.snow_kind = stats->weather[3];
            manager->get_description(weather, conditions);
        }
        // Without a weather manager this sets an empty text.
        set_text(weather_id, weather);
    }

    const SIDE_RESULT &home = result.home;
    const SIDE_RESULT &away = result.away;
    WIDGET *half_time = find_child(half_time_id);
    // A negative half-time score means that there is nothing to show yet. Once the line is on show
    // its text is left alone.
    if (half_time && home.half_time_goals >= 0 && !half_time->is_shown()) {
        RAW_STRING line;
        // The long wording is for a match with neither extra time nor a shoot-out, such as "Score
        // at half time: 1-0". Otherwise the short form starts a longer line: "HT 1-0 / FT 1-1 ET
        // 2-2 Pens 4-3", where the parts after HT depend on which scores are present.
        if (home.extra_time_goals == -1 && home.shootout_goals == -1)
            line.translate("Score at half time: <%number#1>-<%number#2>", 0);
        else
            line.translate("HT <%number#1>-<%number#2>", 0);
        line.insert_number(1, home.half_time_goals);
        line.insert_number(2, away.half_time_goals);
        if (home.extra_time_goals >= 0) {
            RAW_STRING more;
            more.translate(" / FT <%number#1>-<%number#2> ET <%number#3>-<%number#4>", 0);
            more.insert_number(1, home.goals);
            more.insert_number(2, away.goals);
            more.insert_number(3, home.extra_time_goals);
            more.insert_number(4, away.extra_time_goals);
            line.append(more);
        }
        if (home.shootout_goals >= 0) {
            RAW_STRING more;
            // The same bit of the match rules picks the 35 yard wording here and in the heading
            // below, so the two must be changed together.
            more.translate((result.match_rules & 0x10) ? " 35yd <%number#1>-<%number#2>"
                                                       : " Pens <%number#1>-<%number#2>",
                           0);
            more.insert_number(1, home.shootout_goals);
            more.insert_number(2, away.shootout_goals);
            line.append(more);
        }
        half_time->set_property(text_key, TYPED_VALUE::construct_string(line));
        half_time->show();
    }
    WIDGET *heading = find_child(shoot_out_id);
    // The heading waits for a shoot-out score other than -1; a score of 0 is enough to bring it
    // up.
    if (heading && home.shootout_goals != -1 && !heading->is_shown()) {
        heading->set_property(text_key,
                              TYPED_VALUE::construct_string(translated(
                                  (result.match_rules & 0x10) ? "35 Yard Shootout" : "Penalty Shoot-out")));
        heading->show();
    }
}

namespace {

// These entries pass the address of each getter and not an object, so the class information can be
// made whenever the getter is first called. The class codes used with create_child() above belong
// to these classes.
const CLASS_INFO_ENTRY entered_home_match_incidents_panel(class_entry_kinds::widgets,
                                                          &HOME_MATCH_INCIDENTS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_away_match_incidents_panel(class_entry_kinds::widgets,
                                                          &AWAY_MATCH_INCIDENTS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_both_match_incidents_panels(class_entry_kinds::widgets,
                                        &BOTH_MATCH_INCIDENTS_PANELS::get_static_class_info);

} // namespace
