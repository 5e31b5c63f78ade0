/*
 * Lists a team's season of fixtures in a table, and can instead show a day-by-day range in which
 * free dates are offered for choosing. A season request goes to the rule-group process, and its
 * reply replaces the panel's own list, which then refills the table and season bar. The shown
 * pointer names the list the rows stand for, either the panel's own or one lent by a caller, and
 * row ids are indexes into it. Selections travel outward as a copy of a stored event carrying a
 * fixture pointer, so listeners are sent null before records are dropped.
 */
#include "game_panels/info_panels/fixtures_panel.h"

#include "competitions/comp.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/buttons/season_selection_list.h"
#include "game_panels/info_panels/panel_support.h"
#include "managers/client_records/client_team_fixtures.h"
#include "screen_framework/screen.h"
#include "widgets/basic_button.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/table.h"

namespace {

namespace flags_of = client_fixture_flags;

constexpr uint32_t row_count_key = 0x726F7763u;   // 'rowc'
constexpr uint32_t first_info_key = 0x696E6631u;  // 'inf1'
constexpr uint32_t object_key = 0x6F626A74u;      // 'objt'
constexpr uint32_t target_first_key = 0x65767466u; // 'evtf'

constexpr int32_t date_column = 0;
constexpr int32_t time_column = 1;
constexpr int32_t venue_column = 2;
constexpr int32_t opponent_column = 3;
constexpr int32_t name_column = 4;
constexpr int32_t result_column = 6;
constexpr int32_t days_in_year = 365;
// The competition kind of a friendly tournament, whose friendlies go together.
constexpr uint8_t tournament_kind = 4;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

RAW_STRING with_date(const char *format, const QV_SHORT_DATE &date)
{
    RAW_STRING out(format);
    out.insert_client(1, &date, -1);
    return out;
}

// The cell when it is of the kind, else a new one of the class in its place.
template <class T> T *cell_of_kind(TABLE &table, int32_t column, int32_t row, uint32_t class_code)
{
    // A dynamic_cast of a null cell gives null, so an empty place and a cell of another class both
    // lead to a new cell. The result can still be null, which the callers test.
    if (auto *cell = dynamic_cast<T *>(table.get_cell(column, row)))
        return cell;
    return dynamic_cast<T *>(table.create_cell(column, row, class_code, PROPERTY_LIST()));
}

// Unlike cell_of_kind, this keeps whatever cell is there, whatever its class.
WIDGET *label_cell(TABLE &table, int32_t column, int32_t row)
{
    if (WIDGET *cell = table.get_cell(column, row))
        return cell;
    return table.create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, PROPERTY_LIST());
}

void set_text(WIDGET *cell, const RAW_STRING &text)
{
    if (cell)
        cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

void set_hint(WIDGET *cell, const RAW_STRING &hint)
{
    if (cell)
        cell->set_property(WIDGET::hint_key, TYPED_VALUE::construct_string(hint));
}

// The click event, which the cell copies; the event made for it goes.
void set_click(WIDGET *cell, EVENT *click)
{
    if (cell && click)
        cell->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(click));
    // The event is deleted even when there is no cell, so a caller hands it over and must not use
    // it afterwards. With a null click nothing is set, and deleting null does nothing.
    delete click;
}

void fill_venue(TABLE &table, const CLIENT_FIXTURE &fixture, const TEAM_BASE *team, int32_t row)
{
    RAW_STRING letter;
    get_venue_letter(fixture.get_venue_code(team), letter);
    set_text(label_cell(table, venue_column, row), letter);
}

void fill_day(TABLE &table, const QV_SHORT_DATE &date, int32_t row, bool with_hint)
{
    WIDGET *cell = label_cell(table, date_column, row);
    set_text(cell, with_date("<%date#1-short_day>", date));
    if (with_hint)
        set_hint(cell, with_date("<%date#1-long>", date));
}

} // namespace

PERSISTENT *FIXTURES_PANEL::CLASS_INFO::create() const
{
    return new FIXTURES_PANEL;
}

const PERSISTANT_CLASS_INFO &FIXTURES_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

// Both pointers are set from the start, so the other methods use list and shown without a null
// test.
FIXTURES_PANEL::FIXTURES_PANEL() : list(std::make_unique<CLIENT_TEAM_FIXTURES>()), shown(list.get())
{
    list->first_season = 0;
}

// Defined here, where CLIENT_TEAM_FIXTURES is a complete type, which the unique_ptr needs to
// delete it.
FIXTURES_PANEL::~FIXTURES_PANEL() = default;

bool FIXTURES_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (key == selection_event_key) {
        if (!selection_event)
            return false;
        value = TYPED_VALUE::construct_property_list(*selection_event);
        return true;
    }
    return answer_layout_name(key, "fixtures", value) || CONTAINER::get_property(key, value);
}

bool FIXTURES_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == selection_event_key) {
        set_event_from_value(selection_event, value);
        return true;
    }
    // 'evtf' always replaces the stored event's target, while the plain target key only supplies
    // one that is missing. Either way the value also goes on to the base class.
    if (key == target_first_key && selection_event)
        selection_event->set_value(EVENT::target_key, value);
    else if (key == EVENT::target_key && selection_event && !selection_event->has_property(EVENT::target_key))
        selection_event->set_value(EVENT::target_key, value);
    return LAYOUT_PANEL::set_property(key, value);
}

void FIXTURES_PANEL::setup(TEAM_BASE *new_team, uint16_t season)
{
    // Repeating the current team and season sends no second request. The season is compared with
    // the list's own, which a reply replaces along with the list.
    if (new_team == team && season == list->season)
        return;
    team = new_team;
    list->season = season;
    // A null team is remembered but nothing is asked for, since the request has to name a team.
    if (team)
        request_season();
}

bool FIXTURES_PANEL::request_season()
{
    QVOS_MSG message;
    // The team reference goes in before the season, and a failure at any step leaves the message
    // unsent.
    if (!begin_screen_message(message, season_request, true) || !DATABASE::write_team_reference(team, message, 0, false) ||
        !message.write_unsigned_short(list->season))
        return false;
    return send_screen_message(message, rule_group_process);
}

bool FIXTURES_PANEL::handle_event(uint32_t type, EVENT &event)
{
    if (type == season_reply_type) {
        read_reply(event);
        return true;
    }
    if (type == init_type) {
        const bool handled = LAYOUT_PANEL::handle_event(type, event);
        // A reply can come before the panel is initialised; read_reply then stores the list
        // without touching the widgets, and its rows are filled here.
        if (list->fixtures.get_count() > 0)
            refill(nullptr);
        // Until the seasons are known there is no other season to choose.
        fill_season_bar();
        return handled;
    }
    return LAYOUT_PANEL::handle_event(type, event);
}

void FIXTURES_PANEL::read_reply(const EVENT &event)
{
    if (!event.has_property(SCREEN::message_key))
        return;
    MESSAGE *message = static_cast<MESSAGE *>(event.get_value(SCREEN::message_key).get_pointer());
    if (!message)
        return;
    // The new list is read apart: a reply whose head cannot be read leaves the rows and
    // their records as they are. Once it has been read the old records go, and nobody
    // keeps one: the selection is told it has none first.
    // A list cut part way shows the fixtures read before the cut.
    auto fresh = std::make_unique<CLIENT_TEAM_FIXTURES>();
    if (!fresh->unpack(*message) && fresh->fixtures.get_count() == 0)
        return;
    send_selection(nullptr);
    list = std::move(fresh);
    // The move has just destroyed the old list, so shown must be pointed at the new one before
    // anything reads through it.
    shown = list.get();
    if (is_initialised()) {
        refill(nullptr);
        fill_season_bar();
    }
}

// Goes back to the panel's own list, even after a date range was shown. The fixture in keep must
// belong to that list to be selected again; null selects the next fixture instead.
void FIXTURES_PANEL::refill(const CLIENT_FIXTURE *keep)
{
    shown = list.get();
    if (TABLE *grid = table.get(*this)) {
        grid->clear(true);
        for (int32_t i = 0; i < list->fixtures.get_count(); ++i)
            fill_row(*grid, *list->fixtures.get(i), i);
        // The selection comes after all rows are filled, because it goes by the ids that the
        // filling gives them.
        select_fixture(keep ? keep : list->next_fixture);
    }
    if (WIDGET *button = cancel_button.get(*this)) {
        if (list->own_team)
            button->show();
        else
            button->hide();
    }
    if (WIDGET *button = arrange_button.get(*this))
        button->hide();
}

void FIXTURES_PANEL::select_fixture(const CLIENT_FIXTURE *fixture)
{
    TABLE *grid = table.get(*this);
    if (!grid || !fixture)
        return;
    // The const_cast only matches the finder's type; the fixture is compared by address and not
    // changed. One that is not in the shown list gives a negative index and leaves the selection
    // alone.
    const int32_t index = shown->fixtures.find_index(EQUALITY_FINDER<CLIENT_FIXTURE *>(const_cast<CLIENT_FIXTURE *>(fixture)));
    // The value passed is the index in the shown list, which the fills store as the row's id. In a
    // date range that is not the row number.
    if (index >= 0)
        grid->select_rows(TYPED_VALUE::construct_unsigned_long(uint32_t(index)), false);
}

void FIXTURES_PANEL::fill_season_bar()
{
    CONTAINER *bar = season_bar.get(*this);
    // With a single season there is nothing to choose between, so the whole bar goes.
    if (list->first_season == list->current_season) {
        if (bar)
            bar->hide();
        return;
    }
    if (SEASON_SELECTION_LIST *chooser = seasons.get(*this)) {
        const bool national = team && team->get_kind() == 1;
        chooser->setup_seasons(list->season, list->first_season, list->current_season, list->split_season != 0,
                               national, translated("Season "));
    }
    if (bar)
        bar->show();
}

// Used when the panel shows its own list, where row number and list index are the same, so the row
// number serves as the id.
void FIXTURES_PANEL::fill_row(TABLE &grid, CLIENT_FIXTURE &fixture, int32_t row)
{
    if (fixture.flags & flags_of::planned_friendly)
        fill_named_row(grid, fixture, row);
    else
        fill_fixture_row(grid, fixture, row);
    grid.set_row_property(row, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(row)));
}

void FIXTURES_PANEL::fill_fixture_row(TABLE &grid, CLIENT_FIXTURE &fixture, int32_t row)
{
    fill_day(grid, fixture.date, row, true);
    set_text(label_cell(grid, time_column, row), with_date("<%date#1-time>", fixture.date));
    fill_venue(grid, fixture, team, row);
    // The opponent is seen from the panel's team, so team must be set before any row is filled.
    if (auto *opponent = cell_of_kind<TEAM_BUTTON>(grid, opponent_column, row, TEAM_BUTTON::class_code))
        opponent->setup(fixture.get_opponent(team), nullptr, fixture.name.get_comp());
    if (auto *name = cell_of_kind<FIXTURE_NAME_BUTTON>(grid, name_column, row, FIXTURE_NAME_BUTTON::class_code))
        name->setup(&fixture.name);

    WIDGET *result = label_cell(grid, result_column, row);
    EVENT *click = nullptr;
    const char *hint = nullptr;
    if (fixture.flags & flags_of::played) {
        // The panel's team has its goals first, wherever it played. A match that ended 1 to 3
        // reads "3 : 1" when the team was the away side and "1 : 3" when it was at home.
        const bool home = fixture.is_home(team);
        RAW_STRING score = translated("<%number#1> : <%number#2>");
        score.insert_number(1, home ? fixture.home_goals : fixture.away_goals);
        score.insert_number(2, home ? fixture.away_goals : fixture.home_goals);
        set_text(result, score);
        click = fixture.link_event();
        hint = "Select to view the match report";
    } else {
        set_text(result, (fixture.flags & flags_of::watched) ? translated("View") : RAW_STRING("-"));
        click = fixture.view_event();
        hint = (fixture.flags & flags_of::watched) ? "Select to cancel viewing the match" : "Select to view the match";
    }
    // The record may give no event; the cell then gets no hint, as there is nothing to click.
    if (click)
        set_hint(result, translated(hint));
    set_click(result, click);
}

// A planned friendly may have no opponent or name yet. A known opponent is written with a question
// mark, an unknown one as "Tba", and an empty name falls back to "Friendly". The result cell gets
// a plain dash and no click event.
void FIXTURES_PANEL::fill_named_row(TABLE &grid, CLIENT_FIXTURE &fixture, int32_t row)
{
    fill_day(grid, fixture.date, row, true);
    RAW_STRING time("<%number#1-time>");
    time.insert_number(1, fixture.date.get_time_code());
    set_text(label_cell(grid, time_column, row), time);
    fill_venue(grid, fixture, team, row);

    if (auto *opponent = cell_of_kind<TEAM_BUTTON>(grid, opponent_column, row, TEAM_BUTTON::class_code)) {
        if (TEAM_BASE *other = fixture.get_opponent(team)) {
            opponent->setup(other, "<%team#1-short>?", nullptr);
            RAW_STRING hint = translated("<%team#1-long>");
            hint.insert_client(1, other, -1);
            set_hint(opponent, hint);
        } else {
            const RAW_STRING format = translated("Tba<COMMENT - to be announced>");
            opponent->setup(nullptr, format.get_text(), nullptr);
            set_hint(opponent, translated("The opponent is to be announced"));
        }
    }
    if (auto *name = cell_of_kind<COMP_BUTTON>(grid, name_column, row, COMP_BUTTON::class_code)) {
        const bool unnamed = fixture.text.get_length() == 0;
        const RAW_STRING text = unnamed ? translated("Friendly") : fixture.text;
        name->setup(nullptr, text.get_text());
        set_hint(name, unnamed ? translated("Friendly Match") : fixture.text);
    }
    set_text(label_cell(grid, result_column, row), RAW_STRING("-"));
}

// The row number is also the day's index into the availability list. No row id is set, because no
// fixture stands behind the row.
void FIXTURES_PANEL::fill_date_row(TABLE &grid, const QV_SHORT_DATE &date, int32_t row,
                                   const std::vector<uint8_t> &availability)
{
    fill_day(grid, date, row, false);
    WIDGET *cell = label_cell(grid, opponent_column, row);
    if (cell) {
        cell->set_property(panel_support::alignment_key, TYPED_VALUE::construct_long(panel_support::align_left));
        // A row outside the availability list takes 255 instead of reading past the end. An empty
        // list therefore gives that value for each day.
        const uint8_t state = row >= 0 && size_t(row) < availability.size() ? availability[size_t(row)] : 255;
        if (state == day_available || state == day_chosen) {
            // A local event is enough because the cell takes a copy. It carries the row number,
            // which tells the receiver the day chosen.
            ACTION_EVENT choose(choose_date_action);
            choose.set_value(first_info_key, TYPED_VALUE::construct_long(row));
            cell->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&choose));
            cell->enable();
            if (state == day_chosen) {
                set_text(cell, translated("Date Selected"));
                cell->set_property(panel_support::colour_key,
                                   TYPED_VALUE::construct_colour(COLOUR(panel_support::yellow)));
            } else {
                set_text(cell, translated("Date Available"));
            }
        } else {
            set_text(cell, translated("Date Unavailable"));
            // Cells are reused between fills, so each branch sets the enabled state explicitly: a
            // day that was free before may not be now.
            cell->disable();
        }
    }
    set_text(label_cell(grid, result_column, row), RAW_STRING("-"));
}

// Prepares the table for fill_date_range, which neither empties it nor sets its row count. Seasons
// cannot be changed while dates are shown, so the bar is hidden.
void FIXTURES_PANEL::clear_for_dates()
{
    if (TABLE *grid = table.get(*this)) {
        grid->clear(true);
        grid->set_property(row_count_key, TYPED_VALUE::construct_long(days_in_year));
    }
    if (CONTAINER *bar = season_bar.get(*this))
        bar->hide();
}

// Each day from first_day to last_day, both included, takes the row of its own number. The
// fixtures must be in date order, because one index walks forward through them beside the days.
// The caller keeps the list, and it must outlive its use here, since shown goes on pointing at it
// until the next refill, reply or range.
void FIXTURES_PANEL::fill_date_range(TEAM_BASE *new_team, int32_t first_day, int32_t last_day,
                                     const CLIENT_TEAM_FIXTURES &fixtures, const std::vector<uint8_t> &availability)
{
    team = new_team;
    TABLE *grid = table.get(*this);
    if (!grid || last_day < first_day)
        return;
    shown = &fixtures;
    // The range is clamped after the empty test: -3 to 10 fills rows 0 to 10, while 10 to 5 has
    // already returned with the shown list unchanged.
    first_day = std::max(first_day, 0);
    last_day = std::min(last_day, days_in_year);
    const QV_SHORT_DATE base(0, fixtures.season);
    int32_t k = 0;
    for (int32_t day = first_day; day <= last_day; ++day) {
        const QV_SHORT_DATE date = base.add_days(int16_t(day));
        // A range that starts later in the year passes over the fixtures before it.
        while (k < fixtures.fixtures.get_count() && fixtures.fixtures.get(k) &&
               fixtures.fixtures.get(k)->date.is_before(date))
            ++k;
        CLIENT_FIXTURE *fixture = fixtures.fixtures.get_count() > k ? fixtures.fixtures.get(k) : nullptr;
        // Day and year are compared apart because the fixture's date also holds a kick-off time,
        // which the date built for the row lacks.
        if (fixture && fixture->date.get_day_of_year() == date.get_day_of_year() &&
            fixture->date.get_year() == date.get_year()) {
            if (fixture->flags & flags_of::planned_friendly)
                fill_named_row(*grid, *fixture, day);
            else
                fill_fixture_row(*grid, *fixture, day);
            // The id is the fixture's index, not the day. If the first fixture of the list falls
            // on day 12, row 12 gets id 0, and lookups by id find the right record.
            grid->set_row_property(day, WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(uint32_t(k)));
            ++k;
        } else {
            fill_date_row(*grid, date, day, availability);
        }
    }
}

CLIENT_FIXTURE *FIXTURES_PANEL::fixture_of_row(int32_t row) const
{
    // The cached child lookup needs a non-const panel, hence the cast in a const method.
    FIXTURES_PANEL &self = const_cast<FIXTURES_PANEL &>(*this);
    TABLE *grid = self.table.get(self);
    TYPED_VALUE id;
    // A row with no id, such as a free date, has no fixture and gives null.
    if (!grid || !grid->get_row_property(row, WIDGET::id_key, id) || id.get_type() == TYPED_VALUE::type_nothing)
        return nullptr;
    const uint32_t index = id.get_unsigned_long();
    if (index >= uint32_t(shown->fixtures.get_count()))
        return nullptr;
    return shown->fixtures.get(int32_t(index));
}

// Reads the table's own selection, so it reflects the present rows and must be called before they
// are cleared.
CLIENT_FIXTURE *FIXTURES_PANEL::selected_fixture() const
{
    FIXTURES_PANEL &self = const_cast<FIXTURES_PANEL &>(*this);
    TABLE *grid = self.table.get(self);
    if (!grid)
        return nullptr;
    TYPED_VALUE chosen;
    grid->get_selected_row(chosen);
    // The table describes the selected row as a property list; any other type is taken as no
    // selection.
    if (chosen.get_type() != TYPED_VALUE::type_property_list)
        return nullptr;
    const uint32_t index = chosen.get_property_list().get_value(WIDGET::id_key).get_unsigned_long();
    // The comparison is unsigned, so an id too large for the list, or one made from a negative
    // number, is refused before it is used as an index.
    if (index >= uint32_t(shown->fixtures.get_count()))
        return nullptr;
    return shown->fixtures.get(int32_t(index));
}

CLIENT_FIXTURE *FIXTURES_PANEL::named_fixture(const EVENT &event, uint32_t key) const
{
    if (!event.has_property(key))
        return nullptr;
    auto *named = static_cast<CLIENT_FIXTURE *>(event.get_value(key).get_pointer());
    // Only a record of the list shown: a pointer from elsewhere is never followed.
    if (!named || shown->fixtures.find_index(EQUALITY_FINDER<CLIENT_FIXTURE *>(named)) < 0)
        return nullptr;
    return named;
}

bool FIXTURES_PANEL::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case season_action:
        // An offset is tried first, then an id, then a plain value. The offset is signed: from
        // season 2005 an offset of -1 asks for 2004.
        if (event.has_property(offset_key))
            list->season = uint16_t(list->season + event.get_value(offset_key).get_short());
        else if (event.has_property(WIDGET::id_key))
            list->season = uint16_t(event.get_value(WIDGET::id_key).get_unsigned_long());
        else
            list->season = uint16_t(event.get_value(WIDGET::value_key).get_unsigned_long());
        // The list's season already holds the new choice here, as the request writes it from
        // there. The rows stay as they are until the reply is read.
        request_season();
        return true;
    case view_action:
        if (CLIENT_FIXTURE *fixture = named_fixture(event, object_key)) {
            fixture->flags ^= flags_of::watched;
            // The argument is worked out before refill clears the table, so the selected row is
            // selected again afterwards. A lent list is not refilled, since refill would put the
            // panel's own list in its place.
            if (shown == list.get())
                refill(selected_fixture());
        }
        // False is returned even when the mark was flipped, so this action is reported as not
        // handled here.
        return false;
    case confirm_action:
        if (CLIENT_FIXTURE *fixture = named_fixture(event, fixture_key))
            confirm_cancel_friendly(*fixture);
        return true;
    case cancel_action:
        // Cancelling removes the record from the panel's own list, so it is refused while another
        // list is shown.
        if (CLIENT_FIXTURE *fixture = named_fixture(event, fixture_key); fixture && shown == list.get())
            cancel_friendly(*fixture);
        return true;
    case selection_action: {
        CLIENT_FIXTURE *fixture = selected_fixture();
        update_selection_buttons(fixture);
        send_selection(fixture);
        return true;
    }
    case next_match_action:
        select_fixture(list->next_fixture);
        return true;
    default:
        return false;
    }
}

void FIXTURES_PANEL::send_selection(CLIENT_FIXTURE *fixture)
{
    if (!selection_event)
        return;
    // A copy is sent, so the stored event never holds a fixture pointer that might outlive its
    // record. A null fixture tells the receiver that nothing is selected.
    EVENT sent(selection_event->get_type(), *selection_event, selection_event->get_flags());
    sent.set_value(fixture_key, TYPED_VALUE::construct_pointer(fixture));
    route_event_to_target(sent);
}

void FIXTURES_PANEL::update_selection_buttons(const CLIENT_FIXTURE *fixture)
{
    if (WIDGET *button = cancel_button.get(*this)) {
        // A friendly can be cancelled only while the game has not reached its kick-off.
        const DATABASE *database = get_database();
        // Without a fixture or a database this is false and the button is disabled.
        const bool to_come =
            fixture && database && database->get_current_date().get_value() < fixture->date.get_value();
        if (fixture && (fixture->flags & flags_of::own_friendly) && to_come) {
            ACTION_EVENT ask(confirm_action);
            ask.set_value(fixture_key, TYPED_VALUE::construct_pointer(const_cast<CLIENT_FIXTURE *>(fixture)));
            button->set_property(WIDGET::click_event_key, TYPED_VALUE::construct_pointer(&ask));
            button->enable();
        } else {
            button->disable();
        }
    }
    if (WIDGET *button = next_match_button.get(*this)) {
        // There is nowhere to jump when the next match is already selected. With no selection the
        // button stays enabled.
        if (fixture && fixture == list->next_fixture)
            button->disable();
        else
            button->enable();
    }
}

void FIXTURES_PANEL::confirm_cancel_friendly(CLIENT_FIXTURE &fixture)
{
    const COMP *competition = fixture.name.get_comp();
    // The kind is only read when there is a competition; a friendly without one gets the shorter
    // question.
    RAW_STRING text = translated(competition && competition->get_kind() == tournament_kind
                                     ? "Cancel the friendly match against <%team#1-short> on <%date#1-long>, together "
                                       "with the rest of the tournament?"
                                     : "Cancel the friendly match against <%team#1-short> on <%date#1-long>?");
    text.insert_client(1, fixture.get_opponent(team), -1);
    text.insert_client(1, &fixture.date, -1);
    ACTION_EVENT yes(cancel_action);
    // The answer may come after a reply has replaced the list, so cancel_action looks the pointer
    // up again before using it.
    yes.set_value(fixture_key, TYPED_VALUE::construct_pointer(&fixture));
    if (WIDGET *dialog = show_yes_no_dialog_with_event(translated("Cancel Friendly"), text, yes))
        dialog->set_property(DIALOG::owner_key, TYPED_VALUE::construct_pointer(this));
}

void FIXTURES_PANEL::cancel_friendly(CLIENT_FIXTURE &fixture)
{
    QVOS_MSG message;
    // Built from day and year alone, so the kick-off time is not sent.
    const QV_SHORT_DATE day(fixture.date.get_day_of_year(), fixture.date.get_year());
    // The friendly leaves the list only once the game has been told.
    if (!begin_screen_message(message, cancel_request, false) || !DATABASE::write_team_reference(team, message, 0, false) ||
        !day.pack(message) || !send_screen_message(message, rule_group_process))
        return;
    // Read before the list changes, because the row ids stand for places in the list as it was
    // filled.
    const CLIENT_FIXTURE *selected = selected_fixture();
    // The cancelled fixture must not be handed to refill after its removal. With null, refill
    // selects the list's next fixture instead.
    if (selected == &fixture)
        selected = nullptr;
    send_selection(nullptr);
    // The fixture reference must not be used from here on, as its record has left the list. The
    // refill then gives the remaining rows new ids to match their new places.
    list->remove(&fixture);
    refill(selected);
}

namespace {

const CLASS_INFO_ENTRY entered_fixtures_panel(class_entry_kinds::widgets,
                                              &FIXTURES_PANEL::get_static_class_info);

} // namespace
