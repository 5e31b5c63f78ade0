/*
 * Shows the managers' jobs in a competition as a table of manager, club, division and job status,
 * narrowed by a nation filter. request_refresh sends the competition and the packed filter to the
 * game, and read_data replaces the job list with the reply. The first reply only fills the list,
 * and the table is drawn when the layout is built; later replies redraw it at once. The filter
 * object is created on first use and shared by the requests, the title, the saved state and the
 * filter panel's screen property.
 */
#include "game_screens/job_screen.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/filterable.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/filters/nation_filter.h"
#include "kernel/process.h"
#include "widgets/boxes.h"
#include "widgets/column_heading.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t sorted_key = 0x73727464u; // 'srtd'

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

} // namespace

// Returns an untranslated key, which fill_table passes through translated. Several codes share a
// text: 4, 5 and 6 all give "Safe", while 1, 2 and anything outside 0 to 7 fall to "Very
// Insecure".
const char *job_status_text(int32_t status)
{
    switch (status) {
    case 0:
        return "Available";
    case 3:
        return "Insecure";
    case 4:
    case 5:
    case 6:
        return "Safe";
    case 7:
        return "Secure";
    default:
        return "Very Insecure";
    }
}

JOB_SCREEN::JOB_SCREEN() : XML_BASED_SCREEN(screen_id) {}

JOB_SCREEN::JOB_SCREEN(MESSAGE &message) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    // Reads in the order write_request writes: competition, history value, filter. If either of
    // the first two fails, the stored filter is not read and get_filter later supplies the default
    // one.
    if (!database || !database->read_comp_reference(comp, message) || !message.read_short(history_value))
        return;
    // The default rule, then the stored one over it.
    get_filter()->unpack(message);
}

JOB_SCREEN::~JOB_SCREEN() = default;

void JOB_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("job_info");
}

// Creates the filter with one default rule on the first call and returns the same object
// afterwards, so the result is not null. The screen keeps ownership; callers get a plain pointer
// that is valid as long as the screen lives.
NATION_FILTER *JOB_SCREEN::get_filter()
{
    if (!filter) {
        filter = std::make_unique<NATION_FILTER>();
        filter->add_rule(new NATION_FILTER_RULE(false, false));
    }
    return filter.get();
}

void JOB_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (database && database->write_comp_reference(comp, message) && message.write_short(history_value))
        get_filter()->pack(message);
}

bool JOB_SCREEN::ensure_data_requested()
{
    // The flag keeps repeated calls from sending the request again. The result stays false until
    // read_data has accepted a first list.
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return received;
}

void JOB_SCREEN::request_refresh()
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    // Unlike the saved state, the request leaves out the history value: it carries the competition
    // and then the filter. A failed step in the chain means nothing is sent.
    if (database && begin_message(message, list_request) && database->write_comp_reference(comp, message) &&
        get_filter()->pack(message))
        send_message(message, process_ids::screen_server);
}

void JOB_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (code != list_reply || !database)
        return;
    jobs.clear();
    // A club has one job, so a reply lists no more jobs than the world has clubs.
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    const int32_t most = clubs ? clubs->get_count() : 0;
    // The list is read without a count, so it ends at the first record that can't be read in full,
    // and that partial record is not added. The club count is a second bound; without a club table
    // it is 0 and the list stays empty.
    while (static_cast<int32_t>(jobs.size()) < most) {
        JOB_INFORMATION job;
        if (!database->read_comp_reference(job.comp, message) || !database->read_nation_reference(job.nation, message) ||
            !database->read_club_reference(job.club, message) ||
            !database->read_person_reference(job.manager, message) || !message.read_char(job.status))
            break;
        jobs.push_back(job);
    }
    // On the first reply this flag is still false and drawing is left to the built event. A later
    // reply, such as one after a filter change, finds it true and refreshes the title and table
    // here. Setting the flag before this test would make the first reply draw too.
    if (received) {
        update_title();
        fill_table();
        invalidate();
    }
    received = true;
}

void JOB_SCREEN::update_title()
{
    WIDGET *title = find_child(title_id);
    if (!title)
        return;
    NATION_FILTER *nations_filter = get_filter();
    std::vector<int32_t> indices;
    GLOBAL_SCREEN::get_nation_list(indices, 2);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    const FILTER_CONTEXT context;
    int32_t count = 0;
    int32_t passing = 0;
    const NATION *passed = nullptr;
    for (const int32_t index : indices) {
        const auto *nation = nations ? dynamic_cast<const NATION *>(nations->get_record(index)) : nullptr;
        if (!nation)
            continue;
        ++count;
        // The filter is tried on each nation locally, so the title follows the current filter and
        // not the jobs received. Indices without a nation record are left out of both counts.
        if (nations_filter->matches(NATION_FILTER_ITEM(nation), context)) {
            ++passing;
            passed = nation;
        }
    }
    RAW_STRING text;
    // A single match is tested first and shows that nation's name, even if it is the only one
    // listed. Otherwise 40 of 40 gives "All", 3 of 40 "Selected nations" and 0 of 40 "No nations
    // selected". With no nations at all, 0 equals 0 and the title is "All".
    if (passing == 1) {
        text = RAW_STRING("<%nation#1>");
        text.insert_client(1, passed);
    } else {
        text = translated(passing == count ? "All" : passing > 0 ? "Selected nations" : "No nations selected");
    }
    title->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(text));
}

void JOB_SCREEN::fill_table()
{
    auto *table = dynamic_cast<TABLE *>(find_child(table_id));
    if (!table)
        return;
    table->clear(true);
    table->add_column_heading_text(0, translated("Current Manager"), translated("Current manager of the club"));
    table->add_column_heading_text(1, translated("Club"), translated("Club"));
    table->add_column_heading_text(2, translated("Division"), translated("Division club currently belongs to"));
    table->add_column_heading_text(3, translated("Job Status"), translated("Current manager's job status at the club"));
    for (int32_t column = 0; column < 3; ++column)
        table->set_column_property(column, sorted_key, TYPED_VALUE::construct_long(1));
    table->set_column_property(3, COLUMN_HEADING::sort_order_key, TYPED_VALUE::construct_long(0));
    table->set_column_property(3, COLUMN_HEADING::ascending_key, TYPED_VALUE::construct_long(1));
    const PROPERTY_LIST none;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const JOB_INFORMATION &job = jobs[i];
        const auto row = static_cast<int32_t>(i);
        if (auto *person =
                dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, row, PERSON_BUTTON::class_code, none))) {
            // A job without a manager still gets its row, with a dash for the name and a hint that
            // the position is available.
            if (job.manager) {
                person->setup(job.manager, "<%person#1-reversed>");
            } else {
                person->setup(nullptr, "-");
                person->set_property(WIDGET::hint_key,
                                     TYPED_VALUE::construct_string(translated("Management position is available")));
            }
        }
        if (auto *club = dynamic_cast<CLUB_BUTTON *>(table->create_cell(1, row, CLUB_BUTTON::class_code, none)))
            club->setup(job.club, job.club ? "<%club#1-short>" : "-");
        if (auto *division = dynamic_cast<COMP_BUTTON *>(table->create_cell(2, row, COMP_BUTTON::class_code, none)))
            division->setup(job.comp, job.comp ? "<%comp#1-long>" : "-");
        // The text follows the status the game sent: this machine need not hold the
        // managers' records that the status comes from.
        PROPERTY_LIST status(WIDGET::text_key, TYPED_VALUE::construct_string(translated(job_status_text(job.status))));
        // The number is stored beside the text because the text alone loses detail: statuses 4 and
        // 6 both read "Safe" but keep different sort values.
        status.set_value(COLUMN_HEADING::sort_order_key, TYPED_VALUE::construct_long(job.status));
        table->create_cell(3, row, STANDARD_COLUMN_LABEL::class_code, status);
    }
}

bool JOB_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // A filter change only sends a new request. The old rows stay until read_data receives the
    // reply.
    if (type == FILTER_PANEL::updated_type) {
        request_refresh();
        return true;
    }
    // The layout is built, 'init' has gone round it: the list goes in.
    if (type == built_type) {
        update_title();
        fill_table();
        // The property holds a pointer to the screen's own filter, not a copy, so a change made
        // through it is seen by the next request_refresh and update_title.
        set_current_screen_property(filter_key, TYPED_VALUE::construct_pointer(get_filter()));
    }
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool JOB_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == filter_action) {
        WIDGET *panel = find_child(filter_panel_id);
        WIDGET *button = find_child(filter_button_id);
        if (panel && button) {
            // The state is taken before the toggle, so the label names what the next press will
            // do: a panel that was shown is now hidden and the button reads "Filter". If the panel
            // or the button is missing, neither changes. The action goes on to the base class in
            // every case.
            const bool shown = panel->is_shown();
            if (shown)
                panel->hide();
            else
                panel->show();
            button->set_property(WIDGET::text_key,
                                 TYPED_VALUE::construct_string(translated(shown ? "Filter" : "Hide Filter")));
        }
    }
    return XML_BASED_SCREEN::handle_action(action, event);
}

namespace {

// With a stored message the screen restores its competition and filter; with none it starts from
// the default constructor.
const SCREEN_REGISTRY::ENTERED entered_job_screen(
    JOB_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * { return message ? new JOB_SCREEN(*message) : new JOB_SCREEN(); },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { JOB_SCREEN::server_receive(message, request); });

} // namespace
