/*
 * Shows past transfers for a month or a whole year, holding one window of a longer list that the
 * screen server sorts and filters. The month, year, sort, view and nation filter form the query;
 * request_refresh sends them with the wanted row range, and read_data replaces the held records
 * with the reply. ensure_data_requested sends the first request, and the built event then fills
 * the lists, title, columns and rows. After that, choices in the lists, column headings, the
 * filter panel and scrolling change the query or the window and ask again, and each later reply
 * redraws the rows and title.
 */
#include "game_screens/transfers_screen.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "foundation/filterable.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/filters/nation_filter.h"
#include "kernel/process.h"
#include "managers/transfers/past_transfer.h"
#include "widgets/column_heading.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

// Packs four characters into one number, first character highest, so "rowc" gives 0x726F7763. The
// array reference of size 5 makes the compiler reject a literal that is not exactly four
// characters long.
constexpr uint32_t code_of(const char (&text)[5])
{
    // The cast to uint8_t comes first because a negative char would otherwise extend its sign over
    // the higher bytes.
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

constexpr uint32_t row_count_key = code_of("rowc");
constexpr uint32_t mode_key = code_of("mode");
constexpr uint32_t top_row_key = code_of("topr");
constexpr uint32_t set_up_key = code_of("ttin");
constexpr uint32_t column_key = code_of("col ");
constexpr uint32_t title_key = code_of("titl");
constexpr int32_t manual_rows = 0x800;
// These two ids lie just outside the months 0 to 11, so the month list can carry the year steps
// beside the months. The -1 passes through an unsigned id and comes back as -1 when handle_action
// reads it as a long.
constexpr int32_t previous_year_id = -1;
constexpr int32_t next_year_id = 12;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// The sort code a column heading selects; -1 for none.
int32_t sort_of_column(int32_t column)
{
    // Indexed by the column order of build_columns, so the two must change together. Each
    // neighbouring pair is swapped: column 0 (Date) gives code 1 and column 1 (Player) gives code
    // 0.
    static constexpr int32_t sorts[] = {1, 0, 3, 2, 5, 4};
    return column >= 0 && column < 6 ? sorts[column] : -1;
}

// The flag lives on the table as a property, and a table that has never had it set counts as not
// set up. Setting it to 0 makes the next show_rows drop the old rows first.
bool table_is_set_up(TABLE &table)
{
    TYPED_VALUE value;
    return table.get_property(set_up_key, value) && value.get_long() != 0;
}

} // namespace

// Opens on the current game month. Without a database, the month and year stay as the class
// initialises them.
TRANSFERS_SCREEN::TRANSFERS_SCREEN() : XML_BASED_SCREEN(screen_id)
{
    if (const DATABASE *database = get_database()) {
        month = static_cast<uint8_t>(database->get_current_date().get_month());
        year = database->get_current_date().get_year();
    }
}

// Reads the fields in exactly the order write_request writes them. The first read that fails ends
// the work, leaving the later fields and the filter as they were initialised.
TRANSFERS_SCREEN::TRANSFERS_SCREEN(MESSAGE &message) : XML_BASED_SCREEN(screen_id)
{
    if (!message.read_char(month) || !message.read_short(year) || !message.read_char(sort) ||
        !message.read_char(view))
        return;
    get_filter()->unpack(message);
}

// Defaulted here, where PAST_TRANSFER and NATION_FILTER are complete types, as the owning pointers
// need in order to delete them.
TRANSFERS_SCREEN::~TRANSFERS_SCREEN() = default;

void TRANSFERS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("transfer_info");
}

// Creates the filter on first use and returns the same object from then on. The screen owns it,
// and the built event publishes this pointer as a screen property, so replacing the object later
// would leave that property dangling.
NATION_FILTER *TRANSFERS_SCREEN::get_filter()
{
    if (!filter) {
        filter = std::make_unique<NATION_FILTER>();
        filter->add_rule(new NATION_FILTER_RULE(false, false));
    }
    return filter.get();
}

// Null has two meanings: the position is outside the list, or the list has that row but its record
// is not in the held window.
const PAST_TRANSFER *TRANSFERS_SCREEN::get_record(int32_t position) const
{
    if (position < 0 || position >= static_cast<int32_t>(records.size()))
        return nullptr;
    return records[static_cast<size_t>(position)].get();
}

// Counts the filled slots, not the length of the list: a list of 200 with rows 0 to 30 loaded
// gives 31.
int32_t TRANSFERS_SCREEN::count_held() const
{
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(), [](const auto &r) { return r != nullptr; }));
}

void TRANSFERS_SCREEN::write_request(MESSAGE &message)
{
    if (message.write_char(month) && message.write_short(year) && message.write_char(sort) && message.write_char(view))
        get_filter()->pack(message);
}

// The flag is set before sending, so repeated calls send only one first request. The result stays
// false until read_data has accepted a reply.
bool TRANSFERS_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return received;
}

// Months count from 0, so a whole year goes out as 0 to 11 and a single month as the same month
// twice. The order of the writes is the message format, and nothing is sent if one of them fails.
void TRANSFERS_SCREEN::request_refresh()
{
    const uint8_t first_month = month == whole_year ? 0 : month;
    const uint8_t last_month = month == whole_year ? 11 : month;
    QVOS_MSG message;
    if (begin_message(message, data_request) && get_filter()->pack(message) && message.write_char(first_month) &&
        message.write_short(year) && message.write_char(last_month) && message.write_short(year) &&
        message.write_long(window_start) && message.write_long(window_end) && message.write_char(sort) &&
        message.write_char(view))
        send_message(message, process_ids::screen_server);
}

void TRANSFERS_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code != data_reply)
        return;
    QV_SHORT_DATE start;
    int32_t from = 0;
    int32_t to = 0;
    int32_t count = 0;
    // The header is read into locals first, so a message that ends early leaves the present list
    // untouched.
    if (!start.unpack(message) || !message.read_long(from) || !message.read_long(to) || !message.read_long(count))
        return;
    history_start = start;
    // A reply replaces the list and is not merged into it; rows from an earlier window are dropped
    // even when the new one overlaps them.
    records.clear();
    first = from;
    last = to;
    // A count outside 0 to most_total becomes 0, which also bounds the resize below. The count
    // then differs from total, so no records are read either.
    total = count >= 0 && count <= most_total ? count : 0;
    // One slot for each row of the full list keeps a record's index equal to its table row; slots
    // outside the window stay null.
    records.resize(static_cast<size_t>(total));
    int32_t read = 0;
    if (count == total && from >= 0 && to >= from) {
        // Never more than the game side sends in one reply, nor past the list.
        const int32_t end = std::min({to, total - 1, from + most_records_sent - 1});
        for (int32_t position = from; position <= end; ++position) {
            auto record = std::make_unique<PAST_TRANSFER>();
            if (!record->read(message))
                break;
            records[static_cast<size_t>(position)] = std::move(record);
            ++read;
        }
    }
    // A window cut short (the game side sends at most most_records_sent) ends at the last
    // record that came, so the table asks again for the rest.
    const int32_t expected = from >= 0 && to >= from ? std::min(to, total - 1) - from + 1 : 0;
    // With a window of 0 to 30 in a list of 100, 31 records are expected. If 20 come, last and
    // window_end become 19, so a later request for row 20 is no longer taken as covered. If none
    // come, window_end falls to one before window_start, an empty window.
    if (read < expected) {
        last = first + read - 1;
        window_end = std::max(window_start - 1, last);
    }
    // The first reply draws nothing here, because received is still false; the built event fills
    // the widgets. The flag must therefore be set after this test.
    if (received) {
        show_rows();
        show_title();
        invalidate();
    }
    received = true;
}

// The limits come from history_start, so a reply must have been read before this runs.
void TRANSFERS_SCREEN::build_month_list()
{
    auto *list = dynamic_cast<LEFT_RIGHT_LIST *>(find_child(month_list_id));
    POPUP_BUTTON *popup = list ? list->get_popup() : nullptr;
    const DATABASE *database = get_database();
    if (!popup || !database)
        return;
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(month_action));
    const uint16_t this_year = database->get_current_date().get_year();
    const int32_t this_month = database->get_current_date().get_month();
    const bool start_year = year == history_start.get_year();
    const int32_t start_month = history_start.get_month();
    // The year in which the history starts offers no step back, and the current year offers no
    // step forward.
    if (!start_year)
        list->add_item(translated("Previous Year"), static_cast<uint32_t>(previous_year_id), month_action);
    for (int32_t m = 0; m < 12; ++m) {
        // Skips months still to come in the current year and months before the history begins.
        // With a start in March (month 2), that year's list begins at March.
        if ((year == this_year && m > this_month) || (start_year && m < start_month))
            continue;
        RAW_STRING name;
        QV_SHORT_DATE::get_month_name(name, m, false);
        list->add_item(name, static_cast<uint32_t>(m), month_action);
    }
    if (year != this_year)
        list->add_item(translated("Next Year"), static_cast<uint32_t>(next_year_id), month_action);
    popup->select_by_id(month, true, false);
}

void TRANSFERS_SCREEN::build_view_list()
{
    auto *popup = dynamic_cast<POPUP_BUTTON *>(find_child(view_list_id));
    if (!popup)
        return;
    popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_unsigned_long(view_action));
    // The order matches the view numbers 0, 1 and 2, and handle_action turns the same codes back
    // into those numbers.
    static constexpr uint32_t ids[] = {code_of("all "), code_of("play"), code_of("stff")};
    static constexpr const char *texts[] = {"All Transfers", "Players Only", "Staff Only"};
    for (int32_t i = 0; i < 3; ++i)
        popup->add_item(translated(texts[i]), ids[i], view_action);
    // A view number above 2, which a message could have supplied, selects the first entry.
    popup->select_by_id(ids[view < 3 ? view : 0], true, false);
}

// The wording depends on how many listed nations pass the filter: none, one, all or some. One is
// tested before all, so a list holding a single nation still names its nationality.
void TRANSFERS_SCREEN::show_title()
{
    WIDGET *title = find_child(title_id);
    const DATABASE *database = get_database();
    if (!title || !database)
        return;
    std::vector<int32_t> indices;
    GLOBAL_SCREEN::get_nation_list(indices, 2);
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    const FILTER_CONTEXT context;
    int32_t count = 0;
    int32_t passing = 0;
    const NATION *passed = nullptr;
    for (const int32_t index : indices) {
        const auto *nation = nations ? dynamic_cast<const NATION *>(nations->get_record(index)) : nullptr;
        if (!nation)
            continue;
        // Only entries that resolve to a nation are counted, so that passing can equal count when
        // the filter excludes nobody.
        ++count;
        if (get_filter()->matches(NATION_FILTER_ITEM(nation), context)) {
            // Keeps the first match; it is used only when it turns out to be the only one.
            if (passing++ == 0)
                passed = nation;
        }
    }
    const bool whole = month == whole_year;
    const char *format = nullptr;
    if (passing == 0)
        format = "No nations selected";
    else if (passing == 1)
        format = whole ? "<%number#1> <%nation#1-nationality> transfers in <%number#2>"
                       : "<%number#1> <%nation#1-nationality> transfers in <%date#2-month_and_year>";
    else if (passing == count)
        format = whole ? "<%number#1> transfers in <%number#2>" : "<%number#1> transfers in <%date#2-month_and_year>";
    else
        format = whole ? "<%number#1> transfers in <%number#2> in the selected nations"
                       : "<%number#1> transfers in <%date#2-month_and_year> in the selected nations";
    RAW_STRING text = translated(format);
    // For a whole year the month field holds the marker and not a month, so month 0 stands in; the
    // date is then not inserted.
    const QV_SHORT_DATE first_day(1, whole ? 0 : month, year, 0);
    // The text for no nations has no places to fill. Otherwise number 1 is the total for the whole
    // query, not the number of rows loaded.
    if (passing > 0) {
        text.insert_number(1, total);
        if (passing == 1)
            text.insert_client(1, passed);
        if (whole)
            text.insert_number(2, year);
        else
            text.insert_client_ref(2, first_day);
    }
    title->set_property(title_key, TYPED_VALUE::construct_string(text));
}

void TRANSFERS_SCREEN::build_columns()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->add_column_heading_text(0, translated("Date"), translated("Date transfer occured"));
    table->add_column_heading_text(1, translated("Player"), translated("Target of the transfer"));
    table->add_column_heading_text(2, translated("From<COMMENT from team>"), translated("Where the person was from"));
    table->add_column_heading_text(3, translated("To<COMMENT to team>"), translated("Where the person has gone"));
    table->add_column_heading_text(4, translated("Position/Job"), translated("Position/Job offered the person"));
    table->add_column_heading_text(5, translated("Fee"), translated("Transfer fee involved"));
}

// Gives the table the full row count but creates cells only for the held window; the table asks
// for other rows through its get-rows event.
void TRANSFERS_SCREEN::show_rows()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    TYPED_VALUE value;
    int32_t top = table->get_property(top_row_key, value) ? value.get_long() : 0;
    // Old rows are removed only after a new query or sort has cleared the flag. A reply to
    // scrolling leaves the existing rows in place and adds its own.
    if (!table_is_set_up(*table)) {
        table->remove_data_rows();
        table->set_property(set_up_key, TYPED_VALUE::construct_long(1));
    }
    // When the list has shrunk above the old position, this moves to the last page: top 90, total
    // 50 and 20 rows shown give 30. A list shorter than the page gives a negative number, which is
    // raised to 0 below.
    if (top >= total)
        top = total - table->get_shown_row_count();
    table->set_property(row_count_key, TYPED_VALUE::construct_long(total));
    table->set_property(mode_key, TYPED_VALUE::construct_long(manual_rows));
    table->set_property(top_row_key, TYPED_VALUE::construct_long(std::max(top, 0)));

    const PROPERTY_LIST none;
    const auto text_cell = [&](int32_t column, int32_t row, uint32_t kind, const RAW_STRING &text,
                               const RAW_STRING *hint) {
        PROPERTY_LIST cell(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        if (hint)
            cell.set_value(WIDGET::hint_key, TYPED_VALUE::construct_string(*hint));
        table->create_cell(column, row, kind, cell);
    };
    // Bounded by the list as well as by last, because the reply's end row may lie past the final
    // record.
    const int32_t end = std::min(last, static_cast<int32_t>(records.size()) - 1);
    for (int32_t row = std::max(first, 0); row <= end; ++row) {
        const PAST_TRANSFER *record = get_record(row);
        if (!record)
            continue;
        RAW_STRING date("<%date#1-short>");
        date.insert_client_ref(1, record->get_date());
        RAW_STRING long_date("<%date#1-long>");
        long_date.insert_client_ref(1, record->get_date());
        text_cell(0, row, FIRST_COLUMN_LABEL::class_code, date, &long_date);
        if (auto *person = dynamic_cast<PERSON_BUTTON *>(table->create_cell(1, row, PERSON_BUTTON::class_code, none)))
            // A person the world no longer holds (the history keeps his index) is a dash.
            person->setup(record->get_person(), record->get_person() ? "<%person#1-reversed>" : "-");
        // A missing team on either side is a valid record: no former team means a free signing, no
        // new team a release.
        if (record->get_from_team()) {
            if (auto *team = dynamic_cast<TEAM_BUTTON *>(table->create_cell(2, row, TEAM_BUTTON::class_code, none)))
                team->setup(record->get_from_team());
        } else {
            const RAW_STRING hint = translated("Signed from a free transfer");
            text_cell(2, row, STANDARD_COLUMN_LABEL::class_code, translated("Free Transfer"), &hint);
        }
        if (record->get_to_team()) {
            if (auto *team = dynamic_cast<TEAM_BUTTON *>(table->create_cell(3, row, TEAM_BUTTON::class_code, none)))
                team->setup(record->get_to_team());
        } else {
            const RAW_STRING hint = translated("Released on a free transfer");
            text_cell(3, row, STANDARD_COLUMN_LABEL::class_code, translated("Released"), &hint);
        }
        RAW_STRING job;
        job_title_text(job, record->get_job(), false);
        text_cell(4, row, STANDARD_COLUMN_LABEL::class_code, job, nullptr);
        RAW_STRING fee;
        record->get_type_label(fee);
        text_cell(5, row, LAST_COLUMN_LABEL::class_code, fee, nullptr);
    }
}

// Starts again from the top, since row positions mean nothing once the period or view changes. The
// window must be set before the request, which sends it. Until the reply comes, last at -1 keeps
// show_rows from creating any cells.
void TRANSFERS_SCREEN::new_query(int32_t end)
{
    records.clear();
    first = 0;
    last = -1;
    window_start = 0;
    window_end = end;
    if (auto *table = dynamic_cast<TABLE *>(find_child(table_id)))
        table->set_property(set_up_key, TYPED_VALUE::construct_long(0));
    request_refresh();
}

bool TRANSFERS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == TABLE::get_rows_type) {
        const int32_t from = event.get_value(TABLE::from_row_key).get_long();
        const int32_t to = event.get_value(TABLE::to_row_key).get_long();
        // Rows inside the window are already held or on their way, so the request is not repeated
        // while a reply is awaited.
        if (from >= window_start && to <= window_end)
            return true;
        window_start = from;
        // Asks for at least 31 rows, so small scroll steps do not each send a message: rows 31 to
        // 50 become a window of 31 to 61.
        window_end = std::max(to, from + 30);
        request_refresh();
        return true;
    }
    // Sorting happens on the game side, so the records are dropped and the same window is
    // requested in the new order. A column without a sort code keeps the present sort but still
    // refreshes.
    if (type == COLUMN_HEADING::sort_type) {
        if (const int32_t chosen = sort_of_column(event.get_value(column_key).get_long()); chosen >= 0)
            sort = static_cast<uint8_t>(chosen);
        if (auto *table = dynamic_cast<TABLE *>(find_child(table_id)))
            table->set_property(set_up_key, TYPED_VALUE::construct_long(0));
        records.clear();
        request_refresh();
        return true;
    }
    // The request packs the filter as it now stands; the window and the rows on show stay until
    // the reply replaces them.
    if (type == FILTER_PANEL::updated_type) {
        request_refresh();
        return true;
    }
    // Unlike the branches above, this one goes on to the base class, which also receives the
    // event.
    if (type == built_type) {
        build_month_list();
        build_view_list();
        show_title();
        build_columns();
        show_rows();
        set_current_screen_property(filter_key, TYPED_VALUE::construct_pointer(get_filter()));
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool TRANSFERS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case filter_action: {
        WIDGET *panel = find_child(filter_panel_id);
        WIDGET *button = find_child(filter_button_id);
        if (panel && button) {
            // Read before the panel is toggled, so the button's text names what the next press
            // will do: hiding the panel leaves it reading "Filter".
            const bool shown = panel->is_shown();
            if (shown)
                panel->hide();
            else
                panel->show();
            button->set_property(WIDGET::text_key,
                                 TYPED_VALUE::construct_string(translated(shown ? "Filter" : "Hide Filter")));
        }
        return XML_BASED_SCREEN::handle_action(action, event);
    }
    case month_action: {
        const int32_t id = event.get_value(WIDGET::id_key).get_long();
        // A step back from any month of 2020 lands on December 2019, and a step forward on January
        // 2021. Any other id outside 0 to 11 leaves the month alone but still sends the query.
        if (id == previous_year_id) {
            --year;
            month = 11;
        } else if (id == next_year_id) {
            ++year;
            month = 0;
        } else if (id >= 0 && id < 12) {
            month = static_cast<uint8_t>(id);
        }
        new_query(30);
        return true;
    }
    case view_action: {
        const uint32_t id = event.get_value(WIDGET::id_key).get_unsigned_long();
        // An id that is neither players nor staff means all transfers.
        view = id == code_of("play") ? 1 : id == code_of("stff") ? 2 : 0;
        new_query(30);
        return true;
    }
    // Changes only the year; a chosen month, or the whole-year setting, stays in force.
    case year_action:
        year = static_cast<uint16_t>(event.get_value(WIDGET::id_key).get_long());
        new_query(30);
        return true;
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}

namespace {

// Nothing refers to this object by name; it exists to be constructed at program start with the
// screen's id and its two handlers. The first builds the screen, from a message that carries a
// query or, without one, on the current month; the second passes requests to server_receive, which
// needs no screen object.
const SCREEN_REGISTRY::ENTERED entered_transfers_screen(
    TRANSFERS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new TRANSFERS_SCREEN(*message) : new TRANSFERS_SCREEN();
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        TRANSFERS_SCREEN::server_receive(message, request);
    });

} // namespace
