/*
 * Shows a team's fixture list as a table of days on which a friendly can be arranged, and lets the
 * user pick days. The fixtures are asked for first; after that, each time the table wants rows,
 * past days are marked here and the later ones are requested from the game, whose reply is stored
 * in day_flags and drawn. Table rows count from the start of the fixtures' year, while messages
 * count days from today, and get_today_row converts between the two. Choosing a day sends a toggle
 * and asks for that day again.
 */
#include "game_screens/friendly_date_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/info_panels/fixtures_panel.h"
#include "game_screens/friendly_server.h"
#include "kernel/process.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

constexpr uint32_t first_info_key = 0x696E6631u; // 'inf1'
// The panel's table has a row for each day of a year.
constexpr int32_t table_rows = 365;
// The state given to days already past, which the screen sets itself without asking the game.
constexpr uint8_t day_unavailable = 1;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

} // namespace

// ---- FRIENDLY_FLAG_LIST

bool FRIENDLY_FLAG_LIST::set(int32_t day, uint8_t state)
{
    // A day outside the range is refused and the list stays as it was, which also limits its
    // growth.
    if (day < 0 || day >= most_days)
        return false;
    if (day >= get_count()) {
        // Room grows in steps, so that setting days one after another does not allocate each time.
        // With 10 days held, setting day 14 makes the size 15 and leaves days 10 to 13 at 0.
        while (capacity <= day)
            capacity += step;
        days.reserve(static_cast<size_t>(capacity));
        days.resize(static_cast<size_t>(day) + 1, 0);
    }
    days[static_cast<size_t>(day)] = state;
    return true;
}

// Days beyond the list read as 0, the same as days inside it that were never set.
uint8_t FRIENDLY_FLAG_LIST::get(int32_t day) const
{
    return day >= 0 && day < get_count() ? days[static_cast<size_t>(day)] : 0;
}

// ---- FRIENDLY_DATE_SCREEN

FRIENDLY_DATE_SCREEN::FRIENDLY_DATE_SCREEN(TEAM_BASE *team)
    : XML_BASED_SCREEN(screen_id), team(team), fixtures(std::make_unique<CLIENT_TEAM_FIXTURES>())
{
}

// Starts with no team and takes one only if the reference can be read, so a bad message still
// gives a usable object.
FRIENDLY_DATE_SCREEN::FRIENDLY_DATE_SCREEN(MESSAGE &arguments) : FRIENDLY_DATE_SCREEN(nullptr)
{
    if (DATABASE *database = get_database()) {
        TEAM_BASE *read = nullptr;
        if (database->read_team_reference(read, arguments))
            team = read;
    }
}

void FRIENDLY_DATE_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("friendly date");
}

void FRIENDLY_DATE_SCREEN::write_request(MESSAGE &message)
{
    DATABASE::write_team_reference(team, message, 0, false);
}

bool FRIENDLY_DATE_SCREEN::ensure_data_requested()
{
    if (data_state == nothing_asked) {
        QVOS_MSG message;
        // When the request cannot be written the state stays at nothing_asked, and the next call
        // tries again.
        if (!begin_message(message, friendly_codes::fixtures_request) ||
            !DATABASE::write_team_reference(team, message, 0, false))
            return false;
        send_message(message, process_ids::screen_server);
        data_state = fixtures_asked;
    }
    // True only after read_data has unpacked the fixtures; until then further calls send nothing.
    return data_state == fixtures_received;
}

// The flag is separate from the pointer so that a panel that was not found is not searched for on
// every call.
FIXTURES_PANEL *FRIENDLY_DATE_SCREEN::get_panel()
{
    if (!panel_looked_up) {
        panel_looked_up = true;
        panel = dynamic_cast<FIXTURES_PANEL *>(find_child(panel_id));
    }
    return panel;
}

// The row of today, and so the distance between rows and offsets: if today is row 40, offset 5 is
// row 45. Without a season in the fixtures, today's own year is used.
int32_t FRIENDLY_DATE_SCREEN::get_today_row() const
{
    const QV_SHORT_DATE today(get_client_game_state().game_date);
    const uint16_t year = fixtures->season != 0 ? fixtures->season : today.get_year();
    return today.get_days_since(QV_SHORT_DATE(0, year));
}

// Both ends are offsets from today, not rows, and both are included.
void FRIENDLY_DATE_SCREEN::send_days(int32_t first, int32_t last)
{
    QVOS_MSG message;
    if (begin_message(message, friendly_codes::days_request) &&
        DATABASE::write_team_reference(team, message, 0, false) && message.write_long(first) &&
        message.write_long(last))
        send_message(message, process_ids::screen_server);
}

// Cuts the range to rows 0 to 364. An empty range draws nothing, so callers may pass one whose end
// lies before its start.
void FRIENDLY_DATE_SCREEN::fill_rows(int32_t first_row, int32_t last_row)
{
    first_row = std::max(first_row, 0);
    last_row = std::min(last_row, table_rows - 1);
    if (FIXTURES_PANEL *shown = get_panel(); shown && first_row <= last_row)
        shown->fill_date_range(team, first_row, last_row, *fixtures, day_flags.get_days());
}

bool FRIENDLY_DATE_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // A new tree: the panel is looked up again in it.
        panel = nullptr;
        panel_looked_up = false;
        SCREEN_TITLE title;
        title.text = translated("<%team#1-short> Fixture List");
        title.text.insert_client(1, team, -1);
        COLOUR outline;
        get_default_title_colours(title.text_colour, title.background, outline);
        title.outline = outline;
        // The team's own colours replace the default title colours, while the outline stays the
        // default one.
        if (team) {
            title.text_colour = COLOUR(team->get_foreground_colour(0));
            title.background = COLOUR(team->get_background_colour(0));
        }
        set_title(title);
        if (FIXTURES_PANEL *shown = get_panel()) {
            shown->clear_for_dates();
            // The panel's buttons act on a fixture of the list, which this view has none of.
            for (const uint32_t id : {FIXTURES_PANEL::arrange_id, FIXTURES_PANEL::cancel_id,
                                      FIXTURES_PANEL::next_match_id})
                if (WIDGET *button = shown->find_child(id))
                    button->hide();
        }
    } else if (type == TABLE::get_rows_type) {
        FIXTURES_PANEL *shown = get_panel();
        const auto *target = dynamic_cast<const WIDGET *>(event.get_handler(EVENT::target_key));
        // Rows wanted by another table, or before there is a panel, end here as handled.
        if (!shown || !target || target->get_id() != FIXTURES_PANEL::table_id)
            return true;
        const int32_t from = event.get_value(TABLE::from_row_key).get_long();
        const int32_t to = std::min(event.get_value(TABLE::to_row_key).get_long(), table_rows - 1);
        // The days before today are past: no friendly can be played on them.
        const int32_t today = get_today_row();
        // If today is row 100 and rows 90 to 110 are wanted, 90 to 99 are marked and drawn at once
        // and offsets 0 to 10 are asked for; those rows are drawn when the reply comes.
        for (int32_t row = std::max(from, 0); row <= to && row < today; ++row)
            day_flags.set(row, day_unavailable);
        fill_rows(from, std::min(to, today - 1));
        if (to >= today)
            send_days(std::max(from, today) - today, to - today);
        return true;
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool FRIENDLY_DATE_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action != FIXTURES_PANEL::choose_date_action)
        return XML_BASED_SCREEN::handle_action(action, event);
    // The day goes in or out of the arrangement on the game side; its row is asked again.
    const int32_t offset = event.get_value(first_info_key).get_long() - get_today_row();
    // Past days and days beyond the last offset cannot be chosen; the action ends without a
    // message.
    if (offset < 0 || offset > friendly_codes::last_day_offset)
        return true;
    QVOS_MSG message;
    if (begin_message(message, friendly_codes::toggle_request) &&
        DATABASE::write_team_reference(team, message, 0, false) && message.write_long(offset))
        send_message(message, process_ids::screen_server);
    // Must follow the toggle: asked for earlier, the day would come back in its old state.
    send_days(offset, offset);
    return true;
}

void FRIENDLY_DATE_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == friendly_codes::fixtures_reply) {
        // Fixtures that cannot be unpacked leave the state as it was, so the screen goes on
        // waiting.
        if (fixtures->unpack(message))
            data_state = fixtures_received;
        return;
    }
    if (code != friendly_codes::days_reply)
        return;
    int32_t first = 0;
    int32_t last = 0;
    if (!message.read_long(first) || !message.read_long(last))
        return;
    // Only the coming year's days are kept, whatever range a reply names.
    const int32_t today = get_today_row();
    // The last day read, when one of the coming year's was: a first day of the reply's
    // choosing may be the lowest number, with none below it.
    bool read_any = false;
    int32_t read_last = 0;
    // The upper limit holds even if the reply names a huge last day, and a reply with fewer bytes
    // than its range ends the loop at the first failed read.
    for (int32_t offset = first; offset <= last && offset <= friendly_codes::last_day_offset; ++offset) {
        uint8_t state = 0;
        if (!message.read_char(state))
            break;
        // The byte of a past day is read and then dropped, to keep the later ones in step. A reply
        // for -2 to 3 discards two bytes and stores offsets 0 to 3.
        if (offset < 0)
            continue;
        read_any = true;
        read_last = offset;
        day_flags.set(offset + today, state);
    }
    // Draws only as far as was really read, so a reply that breaks off still shows the days it
    // brought.
    if (read_any)
        fill_rows(std::max(first, 0) + today, read_last + today);
}

namespace {

// Registered during static initialisation. Opened without a message the screen has no team, and
// its title keeps the default colours.
const SCREEN_REGISTRY::ENTERED entered_friendly_date_screen(
    FRIENDLY_DATE_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new FRIENDLY_DATE_SCREEN(*message)
                       : new FRIENDLY_DATE_SCREEN(static_cast<TEAM_BASE *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_friendly_date_request(message, request); });

} // namespace
