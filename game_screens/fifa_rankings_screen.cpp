/*
 * Shows the national sides' ranking on the client and supplies its figures on the game side. The
 * screen asks once, handle_fifa_rankings_request walks the nation table and writes a flag for each
 * slot, with rank and points where ranked, and read_data walks the same table to put the nations
 * back to the figures. No nation ids are sent, so both walks must take the slots in the same order
 * and number. The rows are then sorted, put in the table, and a rebuild is requested.
 */
#include "game_screens/fifa_rankings_screen.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/process.h"
#include "rules/fifa_rankings.h"
#include "screen_framework/screen_server.h"
#include "widgets/boxes.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>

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

} // namespace

// Follows both nation pointers without a test, so a row must have its nation before it is sorted;
// read_data admits no others.
bool compare_fifa_rankings(const FRS_NATION_FIFA_RANKING &a, const FRS_NATION_FIFA_RANKING &b)
{
    return FIFA_RANKINGS::ranks_above(a.points, *a.nation, b.points, *b.nation);
}

// The flag is set before the request goes out, so repeated calls while waiting send nothing more.
// The result stays false until read_data has taken in a whole reply.
bool FIFA_RANKINGS_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return received;
}

// The request code says everything, so the message has no body.
void FIFA_RANKINGS_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (begin_message(message, rankings_request))
        send_message(message, process_ids::screen_server);
}

// Each slot is one byte, followed by rank and points when that byte is 0. The old rows go first,
// so a refresh replaces them and does not add to them.
void FIFA_RANKINGS_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    rankings.clear();
    if (!nations)
        return;
    rankings.reserve(static_cast<std::size_t>(nations->get_count()));
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        uint8_t unranked = 0;
        if (!message.read_char(unranked))
            return;
        if (unranked)
            continue;
        FRS_NATION_FIFA_RANKING row;
        // Both numbers are read before the nation is looked at. Skipping them for a slot without a
        // nation would leave every later slot reading the wrong bytes.
        if (!message.read_short(row.rank) || !message.read_short(row.points))
            return;
        row.nation = dynamic_cast<NATION *>(nations->get_record(i));
        // The two sides walk the same table; a slot that holds no nation here shows nothing.
        if (row.nation)
            rankings.push_back(row);
    }
    // Sorted by points and name, not by the rank that was sent. Rows the comparison holds equal
    // stay in nation-table order.
    std::stable_sort(rankings.begin(), rankings.end(), compare_fifa_rankings);
    fill_table();
    // Reached only when every slot was read; a reply that ends early returns above without setting
    // this.
    received = true;
    request_rebuild(true);
}

// Makes the widgets afresh and fills them from the rankings held, so a rebuild shows the rows
// without asking the game again.
void FIFA_RANKINGS_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = translated("FIFA Rankings");
    get_default_title_colours(title.text_colour, title.background, title.outline);
    set_title(title);

    auto *box = new TITLED_BOX;
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    box->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(title.text));
    add_child(box, true, -1);
    auto *table = new TABLE;
    // fill_table finds the table by this id.
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(table_id));
    table->set_property(columns_key, TYPED_VALUE::construct_text("80, -1, 80"));
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table->set_property(mode_key, TYPED_VALUE::construct_long(striped_rows));
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(15), false, 4), true);
    box->add_child(table, true, -1);
    // The headings' order fixes the column numbers that fill_table uses: 0 rank, 1 nation, 2
    // points.
    int32_t column = 0;
    for (const char *heading : {"Rank", "Nation", "Points"})
        table->add_column_heading_text(column++, translated(heading), RAW_STRING());
    // Comes last because the table can be found only once it hangs in the screen. Before the reply
    // arrives this leaves it without rows.
    fill_table();
}

void FIFA_RANKINGS_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    // A reply may come when no table is built; the rows then wait in rankings for build_contents.
    if (!table)
        return;
    // Rows are numbered from 0 again below, so the old ones have to go first.
    table->remove_data_rows();
    table->set_column_cell_property(1, style_key, TYPED_VALUE::construct_long(nation_cell_style));
    const PROPERTY_LIST none;
    int32_t row = 0;
    for (const FRS_NATION_FIFA_RANKING &ranking : rankings) {
        if (WIDGET *rank = table->create_cell(0, row, STANDARD_COLUMN_LABEL::class_code, none)) {
            RAW_STRING text("<%number#1-nth>");
            text.insert_number(1, ranking.rank);
            rank->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
            // The number is stored beside the text because text sorts differently from numbers: as
            // text, 10 comes before 2.
            rank->set_property(sort_order_key, TYPED_VALUE::construct_short(ranking.rank));
        }
        if (auto *nation = dynamic_cast<NATION_BUTTON *>(table->create_cell(1, row, NATION_BUTTON::class_code, none)))
            nation->setup(ranking.nation);
        if (WIDGET *points = table->create_cell(2, row, STANDARD_COLUMN_LABEL::class_code, none)) {
            RAW_STRING text;
            text.assign_number(ranking.points);
            points->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        }
        ++row;
    }
}

// For three slots of which the second is unranked, the reply holds 0, rank, points, 1, 0, rank,
// points.
void handle_fifa_rankings_request(MESSAGE &, const SELECT_SCREEN_INFO &request)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    if (!nations)
        return;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, FIFA_RANKINGS_SCREEN::rankings_reply, request))
        return;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        // A slot without a nation is sent as unranked, so both sides keep to one walk.
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        // A nation without a continent counts as unranked too, and gets the same single byte as an
        // empty slot.
        if (!nation || !nation->get_continent()) {
            if (!reply.write_char(1))
                return;
            continue;
        }
        // A failed write abandons the whole reply, since a short one would break off the client's
        // walk.
        if (!reply.write_char(0) || !reply.write_short(nation->ranking_position) ||
            !reply.write_short(nation->ranking_points))
            return;
    }
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

namespace {

// Enters the screen in the registry during static initialisation, with the function that makes it
// and the one that answers its requests. The opening message is not read, as the screen takes no
// arguments.
const SCREEN_REGISTRY::ENTERED entered_fifa_rankings_screen(
    FIFA_RANKINGS_SCREEN::screen_id, [](MESSAGE *message) -> SCREEN * { return new FIFA_RANKINGS_SCREEN(); },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_fifa_rankings_request(message, request); });

} // namespace
