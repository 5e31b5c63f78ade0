/*
 * Carries the coefficient table from the game's European seeding to a table widget.
 * ensure_data_requested sends a request without arguments, uefa_coeff_server_handler answers it
 * with one reply, and read_data turns that reply into the rows held in coefficients and asks for a
 * rebuild. build_contents then makes the widgets anew and has fill_table write the held rows into
 * them. The handler's writes and read_data's reads must keep the same order and widths, because
 * the reply carries no field names. The object at the end registers both sides under the screen's
 * number.
 */
#include "game_screens/uefa_coeff_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/eur_seeding.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/process.h"
#include "screen_framework/screen_server.h"
#include "widgets/boxes.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <cmath>

namespace {

constexpr uint32_t columns_key = 0x6C61796Fu;      // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;         // 'mode'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'
constexpr uint32_t sort_order_key = 0x7372746Fu;   // 'srto'
constexpr uint32_t style_key = 0x73706563u;        // the font record's style flags
constexpr int32_t striped_rows = 0x1000;
constexpr int32_t nation_cell_style = 0x104;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// Gives null without a database or a competitions table, and also when the record found is not a
// COMP.
const COMP *find_comp(int32_t unique_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    return comps ? dynamic_cast<const COMP *>(find_record_by_unique_id(*comps, unique_id)) : nullptr;
}

// The 1 given to insert_client matches the #1 in the text, so the competition's short name stands
// before "Places".
RAW_STRING places_hint(int32_t comp_id)
{
    RAW_STRING hint;
    hint.translate("<%comp#1-short> Places", 0);
    hint.insert_client(1, find_comp(comp_id), -1);
    return hint;
}

// Walks from the continents table to Europe, its rule group, the group's settings and their
// continental seeding. A missing link gives null, as does a seeding of another type, and the
// handler then sends no reply.
const EUR_SEEDING *find_european_seeding()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *continents = database ? database->get_table(table_ids::continents) : nullptr;
    if (!continents)
        return nullptr;
    const CONTINENT *europe =
        dynamic_cast<const CONTINENT *>(find_record_by_unique_id(*continents, EUR_SEEDING::europe));
    const RULE_GROUP *group = europe ? europe->rule_group : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? dynamic_cast<const EUR_SEEDING *>(settings->get_continental_seeding()) : nullptr;
}

} // namespace

bool UEFA_COEFF_SCREEN::ensure_data_requested()
{
    if (!requested) {
        // Set before sending, so that repeated calls while the reply is on its way do not ask
        // again.
        requested = true;
        request_refresh();
    }
    return received;
}

// Leaves received and the held rows alone, so a refresh of a shown screen keeps the old table
// until the new reply is read.
void UEFA_COEFF_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, coefficients_request))
        send_message(message, process_ids::screen_server);
}

void UEFA_COEFF_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // Replies with other codes leave the held rows untouched.
    if (code != coefficients_reply)
        return;
    DATABASE *database = get_database();
    int16_t year = 0;
    int16_t count = 0;
    // A reply cut short shows nothing rather than the rows of the one before it.
    coefficients.clear(true, false);
    // Without the year and count the screen does not become ready through this reply: received is
    // not set and no rebuild is asked. A cut inside the rows only ends the loop below, and the
    // rows read so far are shown. A negative count reads no rows.
    if (!database || !message.read_short(year) || !message.read_short(count))
        return;
    season_year = year;
    // Each row takes at least seven bytes: a count beyond what came stops at the end.
    for (int32_t i = 0; i < count && !message.at_end(); ++i) {
        auto *row = new UCS_COEFFICIENT;
        if (!database->read_nation_reference(row->nation, message) || !message.read_float(row->coefficient) ||
            !message.read_char(row->champions_league_places) || !message.read_char(row->uefa_cup_places) ||
            !message.read_char(row->intertoto_cup_places)) {
            // The row is not in the array yet, so nothing else would release a half-read one.
            delete row;
            break;
        }
        coefficients.add(row);
    }
    received = true;
    request_rebuild(true);
}

void UEFA_COEFF_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = translated("UEFA Coefficients");
    get_default_title_colours(title.text_colour, title.background, title.outline);
    // Replaces the outline just fetched with the default colours, so it has to come after that
    // call.
    title.outline = COLOUR(0);
    set_title(title);

    auto *box = new TITLED_BOX;
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    RAW_STRING season;
    season.translate("<%number#1 - year 1>/<%number#2 - year 2>", 0);
    season.insert_number(1, season_year);
    // The reply carries only the first year: a season_year of 2007 gives 2007 and 2008.
    season.insert_number(2, season_year + 1);
    box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(season));
    add_child(box, true, -1);
    auto *table = new TABLE;
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(table_id));
    // Six entries for columns 0 to 5; they have to stay in step with the headings below and the
    // cells fill_table creates.
    table->set_property(columns_key, TYPED_VALUE::construct_text("80, -1, 80, 80, 80, 80"));
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table->set_property(mode_key, TYPED_VALUE::construct_long(striped_rows));
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    box->add_child(table, true, -1);
    table->add_column_heading_text(0, translated("Pos"), translated("Position"));
    table->add_column_heading_text(1, translated("Nation"), RAW_STRING());
    table->add_column_heading_text(2, translated("ECC"), places_hint(european_comp_ids::champions_league));
    table->add_column_heading_text(3, translated("UC"), places_hint(european_comp_ids::uefa_cup));
    table->add_column_heading_text(4, translated("INTER<COMMENT - Intertoto Cup abbreviation>"),
                                   places_hint(european_comp_ids::intertoto_cup));
    table->add_column_heading_text(5, translated("Coef."), translated("Coefficient"));
    // Comes last because fill_table looks the table up by its id among the screen's widgets, so
    // the id must be set and the table must already hang in the box.
    fill_table();
}

// Can be called again on a built table, since it removes the old data rows first. Before the table
// exists it does nothing.
void UEFA_COEFF_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->remove_data_rows();
    table->set_column_cell_property(1, style_key, TYPED_VALUE::construct_long(nation_cell_style));
    const PROPERTY_LIST none;
    // Serves the three place columns; a cell that could not be created is skipped.
    const auto number_cell = [&](int32_t column, int32_t row, int32_t value) {
        if (WIDGET *cell = table->create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, none)) {
            RAW_STRING text;
            text.assign_number(value);
            cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        }
    };
    // Rows stand in the order the reply gave them, and the rank is only the position: row 0
    // becomes 1st and row 9 becomes 10th. Nations with equal coefficients still get different
    // ranks.
    for (int32_t row = 0; row < coefficients.get_count(); ++row) {
        const UCS_COEFFICIENT &entry = *coefficients.get(row);
        if (WIDGET *rank = table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, none)) {
            RAW_STRING text("<%number#1-nth>");
            text.insert_number(1, row + 1);
            rank->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
            // Gives the cell a plain number to order by, because as text "10th" would come before
            // "2nd".
            rank->set_property(sort_order_key, TYPED_VALUE::construct_long(row));
        }
        if (auto *nation =
                dynamic_cast<NATION_BUTTON *>(table->create_cell(1, row, NATION_BUTTON::class_code, none)))
            nation->setup(entry.nation);
        number_cell(2, row, entry.champions_league_places);
        number_cell(3, row, entry.uefa_cup_places);
        number_cell(4, row, entry.intertoto_cup_places);
        if (WIDGET *cell = table->create_cell(5, row, STANDARD_COLUMN_LABEL::class_code, none)) {
            // A coefficient that is no number shows as none earned.
            const double coefficient = std::isfinite(entry.coefficient) ? entry.coefficient : 0.0;
            RAW_STRING text("<%fraction#1-4.2>");
            text.insert_fraction(1, coefficient);
            cell->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
            // The order value comes from the unrounded coefficient, so 45.375 gives 4537.5
            // although the text shows two decimals.
            cell->set_property(sort_order_key, TYPED_VALUE::construct_double(coefficient * 100.0));
        }
    }
}

// Writes the year, the row count and then, for each nation, its reference, coefficient and three
// place counts. A write that fails abandons the whole reply, so no partial table is sent from
// here.
void uefa_coeff_server_handler(MESSAGE &, const SELECT_SCREEN_INFO &request)
{
    const EUR_SEEDING *seeding = find_european_seeding();
    if (!seeding)
        return;
    const auto &nations = seeding->get_nations();
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, UEFA_COEFF_SCREEN::coefficients_reply, request) ||
        !reply.write_short(static_cast<int16_t>(seeding->get_allocation_date().get_year())) ||
        !reply.write_short(nations.get_count()))
        return;
    // The index order fixes the meaning of the three bytes in a row: read_data stores them as
    // Champions League, UEFA Cup and Intertoto Cup places.
    const ACTUAL_COMP *comps[3] = {seeding->get_comp(0), seeding->get_comp(1), seeding->get_comp(2)};
    for (int32_t i = 0; i < nations.get_count(); ++i) {
        const EURO_NATION &entry = *nations.get(i);
        if (!DATABASE::write_record_reference_16(entry.nation, reply) ||
            !reply.write_float(entry.coefficient))
            return;
        for (const ACTUAL_COMP *comp : comps)
            if (!reply.write_char(entry.get_place_count(comp)))
                return;
    }
    // A request that names no server process falls back on the screen server; if that is not found
    // either, the reply is dropped.
    PROCESS *server =
        request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

namespace {

// Constructed during static initialisation, which enters the screen without a call from elsewhere.
// The first function makes the screen with or without a message, the second answers its requests.
const SCREEN_REGISTRY::ENTERED entered_uefa_coeff_screen(
    UEFA_COEFF_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new UEFA_COEFF_SCREEN(*message) : new UEFA_COEFF_SCREEN();
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { uefa_coeff_server_handler(message, request); });

} // namespace
