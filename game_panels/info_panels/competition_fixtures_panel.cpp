/*
 * Asks the match-day process for one competition's fixtures, keeps the records that come back and
 * lays them out as table rows. setup stores the competition, mode and time slot and sends the
 * request; the reply arrives through handle_event, and read_fixtures unpacks and sorts it before
 * build_table draws it. build_table works from the held list alone, so a click on the view cell
 * can flip a flag and redraw without a new request. Cell clicks carry pointers into that list, so
 * the table has to be cleared or rebuilt whenever the list is replaced.
 */
#include "game_panels/info_panels/competition_fixtures_panel.h"

#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/panel_support.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <memory>

namespace {

namespace flags_of = client_fixture_flags;

constexpr uint32_t size_key = 0x73697A65u;        // 'size'
constexpr uint32_t object_key = 0x6F626A74u;      // 'objt'
constexpr uint32_t view_action = 0x56574658u;     // 'VWFX'
constexpr int32_t column_count = 11;
constexpr int32_t name_style = 0x104;
constexpr uint32_t grey = 0xFF808080u;
// A side's result code when it went out of the tie.
constexpr uint8_t knocked_out = 10;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// One stage name out of the three is enough; with all three zero, build_table puts no heading
// above the fixture.
bool has_name(const CLIENT_FIXTURE &fixture)
{
    return fixture.name.stage_names[0] || fixture.name.stage_names[1] || fixture.name.stage_names[2];
}

// The first listed team stands for the whole side. An empty side gives null, which both callers
// test before use.
const CLIENT_FIXTURE_TEAM *first_entry(const CLIENT_FIXTURE::TEAM_ARRAY &side)
{
    return side.get_count() > 0 ? side.get(0) : nullptr;
}

// A label cell at the column, when the layout has it.
WIDGET *label(TABLE &grid, int32_t column, int32_t row, const RAW_STRING &text, const EVENT *click)
{
    // Callers pass find_column_index's answer in unchecked, so a negative index ends here and
    // gives null in place of a cell.
    if (column < 0)
        return nullptr;
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    if (click)
        properties.set_value(WIDGET::click_event_key,
                             TYPED_VALUE::construct_pointer(const_cast<EVENT *>(click)));
    return grid.create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, properties);
}

} // namespace

PERSISTENT *COMPETITION_FIXTURES_PANEL::CLASS_INFO::create() const
{
    return new COMPETITION_FIXTURES_PANEL;
}

const PERSISTANT_CLASS_INFO &COMPETITION_FIXTURES_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so the reference stays good for the rest of the
    // run.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool COMPETITION_FIXTURES_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "competition fixtures", value) || CONTAINER::get_property(key, value);
}

void COMPETITION_FIXTURES_PANEL::setup(COMP *new_competition, uint8_t new_mode)
{
    competition = new_competition;
    mode = new_mode;
    // Only chosen_badges_mode leaves the choice open: build_table then settles on nation or
    // competition badges when the first fixtures are in. Modes 0 to 2 are kept as given.
    mode_chosen = mode != chosen_badges_mode;
    const DATABASE *database = get_database();
    // Without a database the slot is 0, for which set_title picks the morning's title.
    time_slot = database ? database->get_current_date().get_slot() : 0;
    if (WIDGET *row = buttons.get(*this))
        row->hide();
    // Comes last because the request writes the competition, and the table built from the reply
    // reads the mode and slot.
    request_fixtures();
}

bool COMPETITION_FIXTURES_PANEL::request_fixtures()
{
    DATABASE *database = get_database();
    QVOS_MSG message;
    // The message has to be begun before the competition is written into it. The tests stop at the
    // first failure, so a message written only in part is not sent.
    if (!database || !begin_screen_message(message, fixtures_request, true) ||
        !database->write_comp_reference(competition, message))
        return false;
    return send_screen_message(message, matchday_process);
}

bool COMPETITION_FIXTURES_PANEL::handle_event(uint32_t type, EVENT &event)
{
    // A reply of this type ends here, even one that carries no message; the other types go on to
    // LAYOUT_PANEL.
    if (type == fixtures_reply_type) {
        if (auto *message = static_cast<MESSAGE *>(event.get_value(SCREEN::message_key).get_pointer()))
            read_fixtures(*message);
        return true;
    }
    return LAYOUT_PANEL::handle_event(type, event);
}

bool COMPETITION_FIXTURES_PANEL::handle_action(uint32_t action, EVENT &event)
{
    if (action != view_action || !event.has_property(object_key))
        return false;
    auto *named = static_cast<CLIENT_FIXTURE *>(event.get_value(object_key).get_pointer());
    // Only a record of the list held is followed.
    if (named && fixtures.find_index(EQUALITY_FINDER<CLIENT_FIXTURE *>(named)) >= 0) {
        // Flips the one bit and leaves the others, so a second click undoes the first. Nothing is
        // sent, so the mark lives in this record only and goes when the next list replaces it.
        named->flags ^= flags_of::watched;
        build_table();
    }
    return false;
}

void COMPETITION_FIXTURES_PANEL::read_fixtures(MESSAGE &message)
{
    int16_t count = 0;
    // No count, or none: the table and its records stay as they are.
    if (!message.read_short(count) || count <= 0 || count > max_fixtures)
        return;
    // The old table's clicks still carry the old records at this point, so both ways on from here
    // clear the table or rebuild it.
    fixtures.clear(true, false);
    for (int32_t i = 0; i < count; ++i) {
        // The unique_ptr frees a record that fails to unpack, and release hands a whole one to the
        // array. With a count of 5 and a failure at the third, two are kept.
        auto fixture = std::make_unique<CLIENT_FIXTURE>();
        if (!fixture->unpack(message, nullptr))
            break;
        fixtures.add(fixture.release());
    }
    // Reached when the very first record fails to unpack, by which time the old list is already
    // gone.
    if (fixtures.get_count() == 0) {
        // The rows' clicks carried the records that went: the table goes with them.
        if (TABLE *grid = table.get(*this))
            grid->clear(true);
        return;
    }
    // build_table compares each fixture only with the one before it, so fixtures with the same
    // name share a heading only when the sort has put them side by side.
    if (fixtures.get_count() >= 2)
        fixtures.sort(CLIENT_FIXTURE::SORT_BY_ORDER::compare);
    build_table();
}

// Redraws everything from the held list, after a reply and after each view click. With no fixtures
// or no table it leaves the title and the mode alone too.
void COMPETITION_FIXTURES_PANEL::build_table()
{
    TABLE *grid = table.get(*this);
    if (fixtures.get_count() == 0 || !grid)
        return;
    grid->clear(true);
    // The first fixture in sorted order speaks for the whole list: if it has been played the title
    // says results, whatever the later ones are.
    set_title((fixtures.get(0)->flags & flags_of::played) != 0);
    // Runs once for each setup that left the mode open; later rebuilds keep the kind of badge
    // picked here.
    if (!mode_chosen) {
        // Badges of the nations when the sides come from more than one, else of the
        // competitions the sides play in.
        const NATION *first_nation = nullptr;
        // Sides from nations A, A and B set this at the third side, which also ends the outer
        // loop. A throughout, or no teams at all, leaves it false and gives competition badges. A
        // null nation is passed over until a first nation is found, but counts as a different one
        // after that.
        bool several = false;
        for (int32_t i = 0; i < fixtures.get_count() && !several; ++i)
            for (const CLIENT_FIXTURE::TEAM_ARRAY *side : {&fixtures.get(i)->home, &fixtures.get(i)->away})
                if (const CLIENT_FIXTURE_TEAM *entry = first_entry(*side); entry && entry->team) {
                    const NATION *nation = entry->team->get_nation();
                    if (!first_nation)
                        first_nation = nation;
                    else if (nation != first_nation)
                        several = true;
                }
        mode = several ? nation_badges_mode : comp_badges_mode;
        mode_chosen = true;
    }
    const int32_t middle = grid->find_column_index(middle_id);
    int32_t row = 0;
    const CLIENT_FIXTURE *previous = nullptr;
    for (int32_t i = 0; i < fixtures.get_count(); ++i) {
        CLIENT_FIXTURE &fixture = *fixtures.get(i);
        if (has_name(fixture) && (!previous || !previous->equal(fixture))) {
            PROPERTY_LIST heading;
            heading.set_value(panel_support::span_key, TYPED_VALUE::construct_long(column_count));
            heading.set_value(panel_support::style_key, TYPED_VALUE::construct_long(name_style));
            heading.set_value(panel_support::alignment_key, TYPED_VALUE::construct_long(1));
            heading.set_value(panel_support::colour_key, TYPED_VALUE::construct_colour(COLOUR(panel_support::yellow)));
            // The cast gives null both for a cell that was not made and for one of another class,
            // so one test covers both.
            if (auto *name = dynamic_cast<FIXTURE_NAME_BUTTON *>(
                    grid->create_cell(0, row + 1, FIXTURE_NAME_BUTTON::class_code, heading)))
                name->setup(&fixture.name, "<%fixture_name#1-long-nocomp>");
            // The heading stands at row + 1, with an empty row above it. The first heading takes
            // row 1 and its matches start at 2; after three matches row is 5, so the next heading
            // takes 6 and its matches start at 7.
            row += 2;
        }
        // Set for unnamed fixtures as well, so a named one that follows is compared with its
        // direct neighbour and not with the last heading.
        previous = &fixture;
        const bool played = (fixture.flags & flags_of::played) != 0;
        // The colon, the goals and the result letters of a played match share this one event; the
        // middle cell of an unplayed match gets a view event instead.
        std::unique_ptr<EVENT> link(fixture.link_event());
        if (middle >= 0) {
            if (played) {
                label(*grid, middle, row, RAW_STRING(":"), link.get());
            } else {
                std::unique_ptr<EVENT> view(fixture.view_event());
                const bool watched = (fixture.flags & flags_of::watched) != 0;
                WIDGET *cell = label(*grid, middle, row, translated(watched ? "view" : "v<versus>"), view.get());
                TYPED_VALUE size;
                // The size is taken down by 2 from what the cell answers, not set to a fixed
                // figure. A cell that does not answer the key keeps its size.
                if (cell && watched && cell->get_property(size_key, size))
                    cell->set_property(size_key, TYPED_VALUE::construct_long(size.get_long() - 2));
            }
        }
        fill_side(*grid, row, fixture, true, link.get());
        fill_side(*grid, row, fixture, false, link.get());
        ++row;
    }
}

// Serves both sides of a row, with the home flag choosing the columns and the record's fields.
// Each column is looked up on its own, so a layout may leave out some of them and still get the
// rest.
void COMPETITION_FIXTURES_PANEL::fill_side(TABLE &grid, int32_t row, const CLIENT_FIXTURE &fixture, bool home,
                                           const EVENT *link)
{
    const CLIENT_FIXTURE_TEAM *entry = first_entry(home ? fixture.home : fixture.away);
    TEAM_BASE *team = entry ? entry->team : nullptr;
    const int32_t info_column = grid.find_column_index(home ? home_info_id : away_info_id);
    if (info_column >= 0) {
        if (mode == positions_mode) {
            // Positions count from 0. Read as a signed byte, 255 becomes -1, and the cell is then
            // left out.
            const auto position = int8_t(home ? fixture.get_home_position() : fixture.get_away_position());
            if (position >= 0) {
                RAW_STRING place = translated("<%number#1-nth>");
                // Position 0 reads as 1st. The bare position goes along as the sort key, so 10th
                // sorts after 2nd, which an ordering by text would reverse.
                place.insert_number(1, position + 1);
                PROPERTY_LIST properties;
                properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(place));
                grid.create_cell_with_sort_key(info_column, row, STANDARD_COLUMN_LABEL::class_code, properties, position);
            }
        } else if (NATION *nation = team ? team->get_nation() : nullptr; mode == nation_badges_mode && nation) {
            PROPERTY_LIST properties(nation_display_key, TYPED_VALUE::construct_long(2));
            if (auto *badge =
                    dynamic_cast<NATION_BUTTON *>(grid.create_cell(info_column, row, NATION_BUTTON::class_code, properties)))
                badge->setup(nation, "<%nation#1-3letter>");
        } else if (mode == comp_badges_mode && entry && entry->competition) {
            // A side with no competition (a friendly's) has no badge: a button bound to
            // nothing would show its format's marker.
            PROPERTY_LIST properties(comp_display_key, TYPED_VALUE::construct_long(2));
            if (auto *badge =
                    dynamic_cast<COMP_BUTTON *>(grid.create_cell(info_column, row, COMP_BUTTON::class_code, properties)))
                badge->setup(entry->competition, "<%comp#1-3letter>");
        }
    }
    const bool aggregates = (fixture.flags & flags_of::aggregate) != 0;
    const uint8_t result = home ? fixture.home_result_kind : fixture.away_result_kind;
    const int32_t team_column = grid.find_column_index(home ? home_team_id : away_team_id);
    if (team_column >= 0)
        if (auto *button = dynamic_cast<TEAM_BUTTON *>(
                grid.create_cell(team_column, row, TEAM_BUTTON::class_code, PROPERTY_LIST()))) {
            button->setup(team, "<%team#1-short-notype>", competition);
            // Result code 10 greys the name only in a tie with an aggregate; without that flag the
            // name keeps its colour.
            if (aggregates && result == knocked_out)
                button->set_property(panel_support::colour_key, TYPED_VALUE::construct_colour(COLOUR(grey)));
        }
    // Does not wait for the match to be played, so a leg still to come can already show the
    // aggregate.
    if (aggregates) {
        RAW_STRING text = translated("(<%number#1 - agg score>)");
        text.insert_number(1, home ? fixture.home_aggregate : fixture.away_aggregate);
        label(grid, grid.find_column_index(home ? home_aggregate_id : away_aggregate_id), row, text, nullptr);
    }
    // Goals and letter stay out until the match is played, so a fixture still to come shows no
    // score.
    if (fixture.flags & flags_of::played) {
        RAW_STRING goals;
        goals.assign_number(home ? fixture.home_goals : fixture.away_goals);
        label(grid, grid.find_column_index(home ? home_goals_id : away_goals_id), row, goals, link);
        RAW_STRING letter;
        get_outcome_letter(result, letter);
        label(grid, grid.find_column_index(home ? home_result_id : away_result_id), row, letter, link);
    }
}

void COMPETITION_FIXTURES_PANEL::set_title(bool results)
{
    CONTAINER *holder = title.get(*this);
    if (!holder)
        return;
    const int32_t slot = time_slot;
    // Slots are quarter hours, with slot 1 at 06:00, turned into a number that reads as hours and
    // minutes. Slot 24 gives 100 * (5 + 6) + 15 * 3 = 1145, still morning; slot 25 gives 1200, the
    // first of the afternoon, and slot 49 gives 1800, the first of the evening. Slot 0 is handled
    // apart because the sum would make it 585, which is no time of day.
    const int32_t time = slot == 0 ? 0 : 100 * ((slot - 1) / 4 + 6) + 15 * ((slot - 1) % 4);
    const char *format = time < 1200   ? "Morning <%string#1 - fixtures or results>"
                         : time < 1800 ? "Afternoon <%string#1 - fixtures or results>"
                                       : "Evening <%string#1 - fixtures or results>";
    RAW_STRING text = translated(format);
    text.insert_string(1, translated(results ? "Results" : "Fixtures"));
    holder->set_property(panel_support::title_key, TYPED_VALUE::construct_string(text));
}

namespace {

// Hands over the getter and not its result, so the class info is made only when something first
// calls it.
const CLASS_INFO_ENTRY entered_competition_fixtures_panel(class_entry_kinds::widgets,
                                                          &COMPETITION_FIXTURES_PANEL::get_static_class_info);

} // namespace
