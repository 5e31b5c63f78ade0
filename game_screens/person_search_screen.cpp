/*
 * Runs the client side of the player and staff search screen: it asks the server for a window of
 * rows, unpacks the reply into searches, rows and draft picks, and refills the widgets from them.
 * Events come in through handle_event and handle_action, which change the panel code and the
 * shared view record and send both in a request. Replies arrive in read_data, and a data reply
 * that is taken up ends in rebuild_lists. The filter is kept beside the view as criteria, a filter
 * context and the active_filter word, which tells whether it is on.
 */
#include "game_screens/person_search_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/person_search_server.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "widgets/column_heading.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

// Packs four characters into one number, the first in the top byte, so code_of("scl?") and
// code_of("scl!") differ just in the lowest byte. ask_assignment relies on that to turn a question
// into its answer. The parameter is an array of five chars, so a literal of another length does
// not compile.
constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// Stands for "no list panel"; current_panel turns it into a null pointer instead of looking it up.
constexpr uint32_t no_widget = 0xFFFFFFFFu;
// A sort key with this bit sorts by value or draft team.
constexpr uint32_t value_sort_bit = 0x100;
// Set to 0 on a results table when the screen is built, when the panel or the scout changes and
// when the filter is switched or redefined.
constexpr uint32_t ps_rebuild_columns_key = code_of("ptin");
// Read to remember how far a table is scrolled, and written by fill_draft_table to scroll the
// draft order to the pick now due.
constexpr uint32_t ps_top_row_key = code_of("topr");
constexpr uint32_t ps_layout_key = code_of("layo");
// The person index is a property of a table row, while the row index below is an entry in the
// property lists that get_selected_rows hands back.
constexpr uint32_t ps_person_index_key = code_of("idx ");
constexpr uint32_t ps_row_index_key = code_of("indx");
// Has the same code as ps_current_panel_key, so the value build_contents stores under that name is
// the property change_panel reads as the panel shown.
constexpr uint32_t ps_shown_key = code_of("pscp");
constexpr uint32_t ps_hidden_key = code_of("psci");
constexpr uint32_t ps_current_panel_key = code_of("pscp");
constexpr uint32_t ps_folder_key = code_of("sfol");
constexpr uint32_t ps_file_key = code_of("sfil");
constexpr uint32_t ps_chooser_key = code_of("dlog");

// The panels searched for a results table and its menus. The draft is not among them, so the
// helpers that start from current_panel() give null while the draft is shown.
constexpr uint32_t list_panels[] = {PERSON_SEARCH_SCREEN::panels::shortlist, PERSON_SEARCH_SCREEN::panels::players,
                                    PERSON_SEARCH_SCREEN::panels::staff, PERSON_SEARCH_SCREEN::panels::scouts};

// The column flags in the order the rows test them.
constexpr uint32_t general_flag = person_search_codes::columns_general;
constexpr uint32_t contract_flag = person_search_codes::columns_contract;
constexpr uint32_t stats_flag = person_search_codes::columns_stats;
constexpr uint32_t more_stats_flag = person_search_codes::columns_more_stats;
constexpr uint32_t attributes_flag = person_search_codes::columns_attributes;
constexpr uint32_t report_flag = person_search_codes::columns_scout_report;
constexpr uint32_t other_flag = person_search_codes::columns_other;
constexpr uint32_t filtered_flag = person_search_codes::columns_filtered;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// Checks a code from a message or a property before it becomes the screen's panel. Unlike
// list_panels it accepts the draft.
bool is_panel_code(uint32_t code)
{
    using panels = PERSON_SEARCH_SCREEN::panels;
    return code == panels::shortlist || code == panels::players || code == panels::staff || code == panels::scouts ||
           code == panels::draft;
}

// Gives the upper bound for a count in a reply: a list of clubs cannot have more entries than the
// club table. A missing table counts as 0, so a list with any entry is then refused.
int32_t table_size(const DATABASE &database, int32_t table)
{
    const DATABASE_TABLE *held = database.get_table(table);
    return held ? held->get_count() : 0;
}

// A signed count that must lie within 0 and the most the list may hold.
bool read_count(DATA_STREAM &stream, int32_t most, int32_t &count)
{
    if (!stream.read_long(count))
        return false;
    // Refused before a loop or a resize uses it. The result count goes into results.resize as a
    // size_t, where -1 would turn into an enormous size.
    if (count < 0 || count > most) {
        report_error(true, "PERSON_SEARCH_SCREEN::read_data() - A list's count is out of range.", 0);
        return false;
    }
    return true;
}

// The reading is passed in because each record type has its own read call. Null records are kept,
// so that the entries taken match the count in the stream; read_searches_reply erases them
// afterwards. After a failure out holds what was read up to then, not the previous list.
template <typename RECORD, typename READ>
bool read_list(DATA_STREAM &stream, int32_t most, std::vector<RECORD *> &out, READ read)
{
    out.clear();
    int32_t count = 0;
    if (!read_count(stream, most, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        RECORD *record = nullptr;
        if (!read(record))
            return false;
        out.push_back(record);
    }
    return true;
}

RAW_STRING short_text(const char *format, const STRING_CLIENT *record)
{
    RAW_STRING text(format);
    text.insert_client(1, record, -1);
    return text;
}

// Sorts by the text itself, built with the same format the assignment menu uses, so the order
// matches what the user reads there. The sort is stable: records with equal names stay in the
// order the server sent them.
template <typename RECORD>
void sort_by_name(std::vector<RECORD *> &list, const char *format)
{
    std::stable_sort(list.begin(), list.end(), [format](RECORD *a, RECORD *b) {
        return short_text(format, a).compare(short_text(format, b)) < 0;
    });
}

// A record an assignment item names: only one of those offered.
template <typename RECORD>
RECORD *offered_record(EVENT &event, const std::vector<RECORD *> &offered)
{
    const TYPED_VALUE &value = event.get_value(MENU_ITEM::info_1_key);
    if (value.get_type() != TYPED_VALUE::type_pointer)
        return nullptr;
    // The pointer from the event is compared and not followed, so an item left from an older menu
    // simply finds no match. Both sides are the DATABASE_RECORD base pointer that fill_scout_menus
    // stored; the derived pointer could differ from it if the base lies at another offset.
    for (RECORD *record : offered)
        if (record && static_cast<DATABASE_RECORD *>(record) == value.get_pointer())
            return record;
    return nullptr;
}

} // namespace

// Gathers the fields into the record the server shares, so one field order serves both directions.
// set_assignment is the reverse, and a field added to one has to be added to the other.
PSS_SCOUT_ASSIGNMENT PSS_PERSON_SEARCH::get_assignment() const
{
    PSS_SCOUT_ASSIGNMENT assignment;
    assignment.scout = scout;
    assignment.nation = nation;
    assignment.club = club;
    assignment.region = region;
    assignment.competition = comp;
    assignment.youth = youth;
    assignment.next_opposition = next_opposition;
    assignment.saved = saved;
    return assignment;
}

void PSS_PERSON_SEARCH::set_assignment(const PSS_SCOUT_ASSIGNMENT &assignment)
{
    scout = assignment.scout;
    nation = assignment.nation;
    club = assignment.club;
    region = assignment.region;
    comp = assignment.competition;
    youth = assignment.youth;
    next_opposition = assignment.next_opposition;
    saved = assignment.saved;
}

bool PSS_PERSON_SEARCH::write_assignment(const DATABASE &database, DATA_STREAM &stream) const
{
    return stream.write_char(kind) && get_assignment().write(stream, database);
}

// Starts behind the kind byte that write_assignment puts in front: read_searches_reply has already
// taken that byte to learn whether an assignment follows.
bool PSS_PERSON_SEARCH::read_assignment(DATABASE &database, DATA_STREAM &stream)
{
    PSS_SCOUT_ASSIGNMENT assignment;
    const bool read = assignment.read(stream, database);
    // Taken over even when the read failed. The fields before the cut are then the new ones, and
    // those behind it hold the defaults of a fresh record.
    set_assignment(assignment);
    return read;
}

// Reads what follows the person in a result row: the fixed head, a club for draft lists, then a
// single tail. The first flag that matches ends the method, so with the general and contract bits
// both set (0x41) just the general tail is read. The order of the tests is therefore part of the
// format.
bool PSS_SCOUTED_PERSON::read_after_person(DATABASE &database, DATA_STREAM &stream, uint32_t column_flags,
                                           uint8_t kind)
{
    if (!stream.read_long(value) || !stream.read_long(score) || !stream.read_char(status) || !stream.read_char(age))
        return false;
    if (kind == PSS_PERSON_SEARCH::draft && !database.read_club_reference(draft_club, stream))
        return false;
    // Both helpers fill their array from the start, so what counters[0] holds depends on the tail
    // that was read.
    const auto read_counters = [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!stream.read_short(counters[i]))
                return false;
        return true;
    };
    const auto read_figures = [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!stream.read_float(figures[i]))
                return false;
        return true;
    };
    if (column_flags & general_flag) {
        // Set before the fields arrive, but the caller drops the whole row when a read fails, so a
        // stored row has a complete tail.
        tail = general_flag;
        if (!database.read_team_reference(team, stream) || !database.read_nation_reference(nationality, stream) ||
            !database.read_comp_reference(comp, stream))
            return false;
        // The last field differs in width between staff rows and the others, so kind has to be the
        // one the reply gave for these very rows. A wrong kind would shift everything read after
        // it.
        return kind == PSS_PERSON_SEARCH::staff_search ? stream.read_char(job) : stream.read_short(positions);
    }
    if (column_flags & contract_flag) {
        tail = contract_flag;
        uint8_t read_kind = 0;
        if (!stream.read_char(read_kind))
            return false;
        // The byte is taken as signed, so 255 becomes -1. Kind 5 is followed by a competition,
        // stored in league; any other value is followed by a team, stored in employer.
        contract_kind = int8_t(read_kind);
        if (contract_kind == 5 ? !database.read_comp_reference(league, stream)
                               : !database.read_team_reference(employer, stream))
            return false;
        return stream.read_long(wage) && expiry.unpack(stream);
    }
    if (column_flags & stats_flag) {
        tail = stats_flag;
        // The two statistics tails share the arrays but fill them to different lengths: 4 counters
        // and 5 figures here, 9 counters and 1 figure in the next. Check tail before using an
        // entry.
        return read_counters(4) && read_figures(5);
    }
    if (column_flags & more_stats_flag) {
        tail = more_stats_flag;
        return read_counters(9) && read_figures(1);
    }
    if (column_flags & attributes_flag) {
        tail = attributes_flag;
        for (uint8_t &attribute : attributes)
            if (!stream.read_char(attribute))
                return false;
        return true;
    }
    if (column_flags & report_flag) {
        tail = report_flag;
        if (!stream.read_char(has_report))
            return false;
        // Any value but 1 ends the row here. That is a good read, not a failure, and the report
        // fields keep their defaults.
        if (has_report != 1)
            return true;
        return stream.read_short(report_entries) && stream.read_short(report_totals[0]) &&
               stream.read_short(report_totals[1]) && stream.read_short(report_totals[2]) &&
               stream.read_double(report_rating) && report_text.unpack(stream);
    }
    if (column_flags & other_flag) {
        tail = other_flag;
        if (!database.read_nation_reference(nationality, stream) || !stream.read_char(caps) ||
            !stream.read_char(international_goals))
            return false;
        for (uint8_t &rating : ratings)
            if (!stream.read_char(rating))
                return false;
        return stream.read_char(morale) && stream.read_char(condition);
    }
    // No tested flag being set is no error: the row ends after its head and tail keeps its
    // default. The filtered or the physical bit alone leads here.
    return true;
}

// Modes other than draft and scout leave the panel at its default. The record is used just in
// scout mode, as the scout whose search is wanted.
PERSON_SEARCH_SCREEN::PERSON_SEARCH_SCREEN(int32_t kind, PERSON *record) : XML_BASED_SCREEN(screen_id)
{
    register_for_updates();
    if (kind == draft_mode) {
        panel = panels::draft;
    } else if (kind == scout_mode) {
        panel = panels::scouts;
        view.scout = record;
    }
}

// Restores the screen from what write_request wrote. Each part is read into a local and taken over
// once it is whole, so arguments that end early leave the remaining members at their defaults.
PERSON_SEARCH_SCREEN::PERSON_SEARCH_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    register_for_updates();
    DATABASE *database = get_database();
    uint32_t read_panel = 0;
    if (!database || !arguments.read_unsigned_long(read_panel))
        return;
    // An unknown code is passed over while the reading goes on, because the code is already
    // consumed and the view record behind it is still in step.
    if (is_panel_code(read_panel) || read_panel == panels::none)
        panel = read_panel;
    PSS_VIEW_RECORD read_view;
    if (!read_view.read(arguments, *database))
        return;
    view = read_view;
    int64_t read_word = 0;
    if (!arguments.read_int64(read_word))
        return;
    // The filter word travels as a signed 64-bit number and the cast back keeps its bits. A word
    // equal to the defaults means the filter was off, and then nothing follows it.
    const uint64_t word = uint64_t(read_word);
    if (word == search_options::defaults)
        return;
    PERSON_SEARCH_CRITERIA read_criteria;
    SEARCH_FILTER_CONTEXT read_filter;
    if (!read_criteria.read(arguments) || !read_filter.read(arguments))
        return;
    active_filter = word;
    criteria = read_criteria;
    filter = read_filter;
    // With the criteria at hand, define_filter can open its dialog without asking the server
    // first.
    criteria_on_client = true;
}

PERSON_SEARCH_SCREEN::~PERSON_SEARCH_SCREEN() = default;

void PERSON_SEARCH_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("person search");
}

// The scroll position is fetched first because view.write sends it as stored_first_row. Criteria
// and filter context follow just for an active filter, which is what the reading constructor
// expects after looking at the filter word.
void PERSON_SEARCH_SCREEN::write_request(MESSAGE &message)
{
    keep_top_row();
    DATABASE *database = get_database();
    if (!database || !message.write_unsigned_long(panel) || !view.write(message, *database) ||
        !message.write_int64(int64_t(active_filter)))
        return;
    if (active_filter != search_options::defaults && criteria.write(message))
        filter.write(message);
}

// Without a results table, as while the draft is shown, the row stored last is kept.
void PERSON_SEARCH_SCREEN::keep_top_row()
{
    TYPED_VALUE top;
    if (TABLE *table = results_table(); table && table->get_property(ps_top_row_key, top))
        view.stored_first_row = top.get_long();
}

// Marks the tables of all list panels, not just the one shown, since the user can change to
// another without the screen being built again. For the draft the property is given no_widget, so
// it names no list.
void PERSON_SEARCH_SCREEN::build_contents()
{
    for (const uint32_t id : list_panels)
        if (CONTAINER *list = find_container(id))
            list->set_child_property(ids::results, ps_rebuild_columns_key, TYPED_VALUE::construct_long(0));
    set_current_screen_property(ps_current_panel_key, TYPED_VALUE::construct_unsigned_long(list_panel_code(panel)));
    // The screen's own name over its lists: without it the title of the screen before
    // stayed ("... News" over the shortlist).
    set_plain_title(translated("Player/Staff Search"));
}

// May be called repeatedly: the first call sends the request, later ones just report whether a
// reply has come. The flag is set before the sending, so a failed send is not repeated from here.
bool PERSON_SEARCH_SCREEN::ensure_data_requested()
{
    if (!data_requested) {
        data_requested = true;
        request_refresh();
    }
    return rows_received;
}

// The common body of the requests that consist of the panel code and the view record. The sort key
// is tested by its bit, so 0x102 asks for a new sort on a draft step and 0x002 does not. The
// recompute flag is set in the view itself and stays there until something overwrites it, as the
// record of a taken reply does.
bool PERSON_SEARCH_SCREEN::send_view_request(int32_t code)
{
    // A draft step changes values and draft teams: a list sorted by them is sorted again.
    if (code != requests::data && (view.sort_key & value_sort_bit))
        view.recompute = 1;
    DATABASE *database = get_database();
    QVOS_MSG message;
    return database && begin_message(message, code) && message.write_unsigned_long(panel) &&
           view.write(message, *database) && send_message(message, process_ids::screen_server);
}

void PERSON_SEARCH_SCREEN::request_refresh()
{
    send_view_request(requests::data);
}

// Takes the criteria as an argument, so switch_filter can send a copy that is switched off while
// the screen keeps the user's settings.
bool PERSON_SEARCH_SCREEN::send_criteria(const PERSON_SEARCH_CRITERIA &sent)
{
    DATABASE *database = get_database();
    QVOS_MSG message;
    return database && begin_message(message, requests::new_criteria) && message.write_unsigned_long(panel) &&
           view.write(message, *database) && sent.write(message) && send_message(message, process_ids::screen_server);
}

// The readers' results are not looked at: a reply with a known code counts as received even when
// it was cut short, and the view menu is refilled. An unknown code changes nothing.
void PERSON_SEARCH_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (!database)
        return;
    switch (code) {
    case replies::data:
        read_searches_reply(*database, message);
        break;
    case replies::criteria:
        read_criteria_reply(*database, message);
        break;
    case replies::list:
        write_list_file(*database, message);
        break;
    default:
        return;
    }
    fill_view_menu();
    rows_received = true;
}

// Takes the data reply in the order sent: panel, search and assistant, the records a scout can be
// sent to, the searches, the scout and kind of the list, its count, the settled view, the rows
// and, for a draft, the draft block. The parts in front of the view are stored as they come, even
// if the answer later proves stale.
bool PERSON_SEARCH_SCREEN::read_searches_reply(DATABASE &database, MESSAGE &message)
{
    uint32_t code = 0;
    if (!message.read_unsigned_long(code))
        return false;
    if (!is_panel_code(code)) {
        report_error(true, "PERSON_SEARCH_SCREEN::read_data() - The reply names no list.", 0);
        return false;
    }
    panel = code;
    // Whatever is read before a cut stays; the lists shown are rebuilt from it.
    struct REBUILD
    {
        // The destructor runs on each return below, so a reply taken up rebuilds the widgets
        // exactly once, however its reading ends. Returns before taken is set leave the widgets
        // alone.
        PERSON_SEARCH_SCREEN &screen;
        bool taken = false;
        ~REBUILD()
        {
            if (taken)
                screen.rebuild_lists();
        }
    } rebuild{*this};
    if (!message.read_char(current_search) || !database.read_person_reference(assistant, message))
        return false;
    if (!read_list(message, table_size(database, table_ids::nations), nations,
                   [&](NATION *&out) { return database.read_nation_reference(out, message); }) ||
        !read_list(message, table_size(database, table_ids::clubs), clubs,
                   [&](CLUB *&out) { return database.read_club_reference(out, message); }) ||
        !read_list(message, table_size(database, table_ids::competitions), comps,
                   [&](COMP *&out) { return database.read_comp_reference(out, message); }) ||
        !read_list(message, table_size(database, table_ids::regions), regions,
                   [&](REGION *&out) { return database.read_region_reference(out, message); }))
        return false;
    // Nulls go before the sorting, which formats a name for each entry, and before the menus,
    // which do the same. The competitions keep the order they were sent in.
    std::erase(nations, nullptr);
    std::erase(clubs, nullptr);
    std::erase(comps, nullptr);
    std::erase(regions, nullptr);
    sort_by_name(nations, "<%nation#1-short>");
    sort_by_name(clubs, "<%club#1-short>");
    sort_by_name(regions, "<%region#1-short>");
    uint8_t search_count = 0;
    if (!message.read_char(search_count))
        return false;
    // This destroys the old searches, so a pointer got from find_scout_search must not be kept
    // across a reply.
    searches.clear();
    for (int32_t i = 0; i < search_count; ++i) {
        auto search = std::make_unique<PSS_PERSON_SEARCH>();
        if (!message.read_char(search->kind))
            return false;
        // An assignment follows the kind byte just for scout searches; reading one for another
        // kind would put the rest of the reply out of step.
        if (search->kind == PSS_PERSON_SEARCH::scout_search && !search->read_assignment(database, message))
            return false;
        searches.push_back(std::move(search));
    }
    int32_t count = 0;
    if (!database.read_person_reference(current_scout, message) || !message.read_char(current_kind) ||
        !read_count(message, table_size(database, table_ids::persons), count))
        return false;
    result_count = count;
    PSS_VIEW_RECORD answered;
    if (!answered.read(message, database))
        return false;
    // An answer for another window than the one last asked for is stale.
    if (view.first_row != -1 && view.first_row != answered.first_row)
        return true;
    // From here the server's settled settings replace those asked for. Suppose the view asks for
    // row 80 after a quick scroll: an answer starting at 40 has been left above, the one starting
    // at 80 gets here. A first row of -1, set when a panel is left, lets any answer through.
    view = answered;
    rebuild.taken = true;
    // One slot for each result, whether read or not; slots outside the windows read so far are
    // null. resize keeps the rows that earlier replies brought, so scrolling adds to them.
    results.resize(size_t(result_count));
    if (view.column_flags & filtered_flag) {
        for (int32_t i = 0; i < 9; ++i)
            if (!message.read_char(filtered[i]))
                return false;
        // Nine places are read and the tenth slot is a fixed end mark, so a walk that stops at 255
        // ends even when all nine are in use.
        filtered[9] = 255;
    }
    const int32_t first = std::max(view.first_row, 0);
    // No row count is sent: a null person ends the rows. They are numbered from the window's first
    // row, so with first_row 40 the first person goes to results[40]; a negative first row counts
    // as 0.
    for (int32_t row = first;; ++row) {
        PERSON *person = nullptr;
        if (!database.read_person_reference(person, message))
            return false;
        if (!person)
            break;
        // Tested after the end mark, which may rightly come when row equals result_count. A
        // further person there would fall outside the vector.
        if (row >= result_count) {
            report_error(true, "PERSON_SEARCH_SCREEN::read_data() - The reply holds more rows than results.", 0);
            return false;
        }
        auto result = std::make_unique<PSS_SCOUTED_PERSON>();
        result->person = person;
        // A row cut short is not shown half read.
        if (!result->read_after_person(database, message, view.column_flags, current_kind))
            return false;
        results[size_t(row)] = std::move(result);
    }
    // The draft block stands behind the end mark of the rows and comes with draft lists only.
    if (current_kind == PSS_PERSON_SEARCH::draft)
        return read_draft_block(database, message);
    return true;
}

// Reads the state of the draft and then its picks in order, ended by a null club. The old picks
// are dropped first, so after a cut the list holds just what this reply brought.
bool PERSON_SEARCH_SCREEN::read_draft_block(DATABASE &database, MESSAGE &message)
{
    picks.clear();
    if (!message.read_char(draft_round) || !message.read_char(draft_state) || !message.read_char(draft_rounds) ||
        !message.read_char(draft_unchanged) || !database.read_person_reference(draft_manager, message))
        return false;
    for (int32_t i = 0;; ++i) {
        CLUB *club = nullptr;
        if (!database.read_club_reference(club, message))
            return false;
        if (!club)
            return true;
        // Tested after the end mark, so a draft of exactly most_draft_picks entries is still
        // accepted.
        if (i == most_draft_picks) {
            report_error(true, "PERSON_SEARCH_SCREEN::read_data() - The draft order is too long.", 0);
            return false;
        }
        auto pick = std::make_unique<PSS_DRAFT_CLUB_CHOICE>();
        pick->club = club;
        const bool whole = database.read_person_reference(pick->person, message) && message.read_char(pick->round) &&
                           message.read_char(pick->picked);
        // Stored before the check: unlike a result row, a pick cut short is kept with its club,
        // and the fields not reached hold their defaults.
        picks.push_back(std::move(pick));
        if (!whole)
            return false;
    }
}

// Builds the draft order anew from picks, a title for each round and a row for each pick, then
// scrolls to the pick now due, names the next club and sets the buttons. For any other kind of
// list it just hides the table.
void PERSON_SEARCH_SCREEN::fill_draft_table()
{
    CONTAINER *draft_panel = find_container(panels::draft);
    auto *table = draft_panel ? dynamic_cast<TABLE *>(draft_panel->find_child(ids::draft_table)) : nullptr;
    if (!table)
        return;
    // The draft panel shows its picks only, not the list rows its panel layout brings.
    for (const uint32_t id : {ids::heading, ids::menu_bar, ids::results})
        if (WIDGET *list_widget = draft_panel->find_child(id))
            list_widget->hide();
    if (current_kind != PSS_PERSON_SEARCH::draft) {
        table->hide();
        return;
    }
    table->show();
    table->remove_data_rows();
    // row counts the table rows, spacers and titles included, while number counts the picks of one
    // round and starts again at 1 after each title.
    int32_t row = 0;
    int32_t first_open = -1;
    int32_t number = 0;
    const PSS_DRAFT_CLUB_CHOICE *previous = nullptr;
    const auto add_label = [&](uint32_t class_code, const RAW_STRING &text) {
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        table->create_cell(0, row, class_code, properties);
    };
    for (const auto &pick : picks) {
        if (!previous || previous->round != pick->round) {
            // Rounds are stored from 0, so the first title has no spacer above it. The title shows
            // them from 1: round 1 of a draft with 5 rounds reads "Round 2 of 5".
            if (pick->round != 0) {
                add_label(STANDARD_COLUMN_LABEL::class_code, RAW_STRING(""));
                ++row;
            }
            // The title row has a layout with a single entry. The one with four entries is set
            // after it, because the pick rows put their cells in columns 0, 2 and 3.
            table->add_layout(RAW_STRING("-1"));
            RAW_STRING title;
            title.translate("Round <%number#1> of <%number#2>", 0);
            title.insert_number(1, int32_t(pick->round) + 1);
            title.insert_number(2, draft_rounds);
            add_label(STANDARD_COLUMN_LABEL::class_code, title);
            ++row;
            table->set_property(ps_layout_key, TYPED_VALUE::construct_string(RAW_STRING("40, 10, -1, -1")));
            number = 0;
        }
        previous = pick.get();
        RAW_STRING shown("<%number#1>");
        shown.insert_number(1, ++number);
        add_label(FIRST_COLUMN_LABEL::class_code, shown);
        PROPERTY_LIST properties;
        if (auto *button = dynamic_cast<CLUB_BUTTON *>(table->create_cell(2, row, CLUB_BUTTON::class_code, properties)))
            button->setup(pick->club);
        // A pick that is made but has no person is shown as passed. One still open leaves column 3
        // empty, and the first of these is remembered in first_open.
        if (pick->picked) {
            if (pick->person) {
                if (auto *button =
                        dynamic_cast<PERSON_BUTTON *>(table->create_cell(3, row, PERSON_BUTTON::class_code, properties)))
                    button->setup(pick->person);
            } else {
                PROPERTY_LIST passed;
                passed.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated("Passed")));
                table->create_cell(3, row, LABEL::class_code, passed);
            }
        } else if (first_open < 0) {
            first_open = row;
        }
        ++row;
    }
    // Leaves three rows visible above the first open pick: with first_open 12 the top row is 9,
    // with 2 it is 0. A finished draft has first_open -1 and so starts at the top.
    table->set_property(ps_top_row_key, TYPED_VALUE::construct_long(std::max(first_open - 3, 0)));
    table->request_layout();

    const bool finished = first_open < 0;
    auto *label = draft_panel->find_child(ids::draft_next_club);
    if (!label)
        return;
    RAW_STRING next;
    if (CLUB *club = next_draft_club()) {
        next.translate("Next club: <%club#1-short>", 0);
        next.insert_client(1, club, -1);
    } else {
        next.translate("Draft finished", 0);
    }
    label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(next));
    // The next and to-human buttons work while no manager is named in the draft and picks remain
    // open. The other two work when the manager named is this client's own human; that person is
    // held as an index, and a negative one matches nobody.
    const CLIENT_HUMAN *own = GLOBAL_SCREEN::get_client_human(true);
    const bool own_pick = own && draft_manager && own->person >= 0 && own->person == draft_manager->get_index();
    const struct
    {
        uint32_t id;
        bool enabled;
    } buttons[] = {{ids::draft_next_button, !draft_manager && !finished},
                   {ids::draft_to_human_button, !draft_manager && !finished},
                   {ids::draft_automatic_button, own_pick},
                   {ids::draft_own_pick_button, own_pick}};
    for (const auto &each : buttons) {
        WIDGET *button = draft_panel->find_child(each.id);
        if (!button)
            return;
        if (each.enabled)
            button->enable();
        else
            button->disable();
    }
}

// The picks are in draft order, so the first open one is next. Null, when none is open, becomes
// "Draft finished" in the label.
CLUB *PERSON_SEARCH_SCREEN::next_draft_club() const
{
    for (const auto &pick : picks)
        if (!pick->picked)
            return pick->club;
    return nullptr;
}

// Answers the request define_filter sends when the criteria are not yet here, which is why it ends
// by opening the dialog. Reading into locals means a cut reply keeps the present criteria and
// opens nothing.
bool PERSON_SEARCH_SCREEN::read_criteria_reply(DATABASE &database, MESSAGE &message)
{
    PERSON_SEARCH_CRITERIA read_criteria;
    SEARCH_FILTER_CONTEXT read_filter;
    if (!read_criteria.read(message) || !read_filter.read(message))
        return false;
    criteria = read_criteria;
    filter = read_filter;
    criteria_on_client = true;
    open_filters_dialog();
    return true;
}

// The dialog stays known through filters_dialog, and later events are compared with it, so an
// answer naming another dialog is ignored. The third argument tells whether there is an assistant.
void PERSON_SEARCH_SCREEN::open_filters_dialog()
{
    filters_dialog.set(open_search_filters_dialog(criteria, filter, assistant ? 1 : 0,
                                                  SEARCH_FILTERS_DIALOG::ok_action));
}

// Passes the code of a list panel through and turns any other, the draft's included, into
// no_widget.
uint32_t PERSON_SEARCH_SCREEN::list_panel_code(uint32_t code)
{
    return std::find(std::begin(list_panels), std::end(list_panels), code) != std::end(list_panels) ? code
                                                                                                    : no_widget;
}

CONTAINER *PERSON_SEARCH_SCREEN::current_panel()
{
    const uint32_t id = list_panel_code(panel);
    return id == no_widget ? nullptr : find_container(id);
}

// Null when there is no list panel, no such child or a child of another class, so callers test it.
// Passing a container reaches the table of a panel that is not the current one, as change_panel
// does for the list being left.
TABLE *PERSON_SEARCH_SCREEN::results_table(CONTAINER *from)
{
    CONTAINER *list = from ? from : current_panel();
    return list ? dynamic_cast<TABLE *>(list->find_child(ids::results)) : nullptr;
}

POPUP_BUTTON *PERSON_SEARCH_SCREEN::popup(uint32_t popup_id, CONTAINER *from)
{
    CONTAINER *list = from ? from : current_panel();
    return list ? dynamic_cast<POPUP_BUTTON *>(list->find_child(popup_id)) : nullptr;
}

bool PERSON_SEARCH_SCREEN::menu_source(uint32_t popup_id, MENU_ITEM_REF &out, CONTAINER *from)
{
    // Cleared first, so a source left in the caller's reference is not mistaken for a result when
    // the popup is not found.
    out = static_cast<MENU_ITEM_SOURCE *>(nullptr);
    if (POPUP_BUTTON *button = popup(popup_id, from))
        button->get_menu_source(out);
    return bool(out);
}

// Searches are matched by the scout's pointer. Null is turned away at once, because it would
// otherwise match a scout search that was read without a scout.
PSS_PERSON_SEARCH *PERSON_SEARCH_SCREEN::find_scout_search(const PERSON *scout)
{
    if (!scout)
        return nullptr;
    for (const auto &search : searches)
        if (search->kind == PSS_PERSON_SEARCH::scout_search && search->scout == scout)
            return search.get();
    return nullptr;
}

// The first place set wins, in the order tested, with the two flags last; assign leaves at most
// one of them set. The result is false when nothing is set, so a caller need not compare texts to
// learn that.
bool PERSON_SEARCH_SCREEN::assignment_text(const PSS_PERSON_SEARCH &search, RAW_STRING &text)
{
    const STRING_CLIENT *record = nullptr;
    const char *key = "is not assigned";
    bool assigned = true;
    if (search.nation) {
        key = "assigned to <%nation#1-short>";
        record = search.nation;
    } else if (search.club) {
        key = "is assigned to <%club#1-short>";
        record = search.club;
    } else if (search.region) {
        key = "is assigned to <%region#1-short>";
        record = search.region;
    } else if (search.comp) {
        key = "is assigned to <%comp#1-long>";
        record = search.comp;
    } else if (search.youth) {
        key = "is scouting for youth players";
    } else if (search.next_opposition) {
        key = "is scouting your next opposition";
    } else {
        assigned = false;
    }
    text.translate(key, 0);
    if (record)
        text.insert_client(1, record, -1);
    return assigned;
}

// The first three lists are offered in any case. The scout and draft entries depend on the
// searches the server named, so they are absent until a reply has come. Several scouts share one
// entry, which the scouts flag sees to.
bool PERSON_SEARCH_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    add_sub_option_item(block, translated("Shortlist"), panels::shortlist, true);
    add_sub_option_item(block, translated("Player Search"), panels::players, true);
    add_sub_option_item(block, translated("Staff Search"), panels::staff, true);
    bool scouts = false;
    for (const auto &search : searches) {
        if (search->kind == PSS_PERSON_SEARCH::scout_search && !scouts) {
            scouts = true;
            add_sub_option_item(block, translated("Scout Search"), panels::scouts, true);
        } else if (search->kind == PSS_PERSON_SEARCH::draft) {
            add_sub_option_item(block, translated("Draft"), panels::draft, true);
        }
    }
    return true;
}

// Row windows and heading clicks end here. A built event also goes on to the base class, as does
// an update event that change_panel does not take.
bool PERSON_SEARCH_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == TABLE::get_rows_type) {
        change_row_window(event.get_value(TABLE::from_row_key).get_long(), event.get_value(TABLE::to_row_key).get_long());
        return true;
    }
    if (type == COLUMN_HEADING::sort_type) {
        sort_by_heading(event);
        return true;
    }
    if (type == built_type) {
        build_contents();
        rebuild_lists();
        fill_view_menu();
    }
    if (type == update_type && change_panel(event))
        return true;
    return XML_BASED_SCREEN::handle_event(type, event);
}

// Asks for the rows the table needs plus some in reserve. Scrolling up, the reserve lies above:
// with a window starting at 90, a call for 60 to 80 asks for 40 to 80. Otherwise it lies below:
// 100 to 110 becomes 100 to 120. The new first_row also makes answers for the former window stale.
void PERSON_SEARCH_SCREEN::change_row_window(int32_t from, int32_t to)
{
    if (from < view.first_row && from > 20) {
        view.first_row = from - 20;
        view.last_row = to;
    } else {
        view.first_row = from;
        view.last_row = std::max(to, from + 20);
    }
    request_refresh();
}

// Deals with both halves of a change of panel. For the one hidden it stores the scroll position
// and sends the leave request; for the one shown it drops the rows and asks for new data. An event
// can carry both, and the leaving half runs first so that the request takes the stored row along.
bool PERSON_SEARCH_SCREEN::change_panel(EVENT &event)
{
    if (event.has_property(ps_hidden_key) && rows_shown) {
        TYPED_VALUE left;
        if (get_current_screen_property(ps_hidden_key, left)) {
            if (CONTAINER *list = find_container(list_panel_code(left.get_unsigned_long()))) {
                if (TABLE *table = results_table(list)) {
                    TYPED_VALUE top;
                    if (table->get_property(ps_top_row_key, top))
                        view.stored_first_row = top.get_long();
                    table->set_property(ps_rebuild_columns_key, TYPED_VALUE::construct_long(0));
                }
            }
        }
        if (!send_view_request(requests::leave_panel))
            return false;
        // With -1 the next answer is taken whatever row it starts at; the old window means nothing
        // for another list.
        view.first_row = -1;
        view.stored_first_row = -1;
    }
    if (!event.has_property(ps_shown_key))
        return false;
    TYPED_VALUE shown;
    if (!get_current_screen_property(ps_shown_key, shown))
        return false;
    const uint32_t code = shown.get_unsigned_long();
    // The rows belong to the list just left. If they stayed, the resize on the next reply would
    // keep them and mix them with the new list's rows.
    results.clear();
    if (CONTAINER *list = find_container(list_panel_code(code)))
        list->set_child_property(ids::results, ps_rebuild_columns_key, TYPED_VALUE::construct_long(0));
    // The draft has its own panel: choosing it shows the draft list.
    if (is_panel_code(code))
        panel = code;
    if (CONTAINER *list = current_panel())
        list->set_child_property(ids::delete_widget, WIDGET::disabled_key,
                                 TYPED_VALUE::construct_bool(code != panels::shortlist));
    // The criteria held here belong to the search just left, so the next define_filter has to ask
    // the server for the new one's.
    criteria_on_client = false;
    request_refresh();
    return true;
}

// Brings the widgets in line with what was last read, after a taken reply and when the screen is
// built. The panel is shown first, because the results table and popups are looked up in the
// current panel and fill_search_menu tests whether the table is shown.
void PERSON_SEARCH_SCREEN::rebuild_lists()
{
    // The panel the reply named is the one shown.
    if (CONTAINER *list = find_container(panel); list && !list->is_shown())
        list->show_exclusively();
    fill_results_table();
    fill_draft_table();
    fill_search_menu();
    refill_sub_options();
    const bool scout = current_kind == PSS_PERSON_SEARCH::scout_search;
    for (const uint32_t id : {ids::scouts_menu, ids::assign_menu})
        if (POPUP_BUTTON *button = popup(id)) {
            if (scout)
                button->show();
            else
                button->hide();
        }
    // The items need the scout, the searches and the record lists of the reply, so they are made
    // just while a scout search is shown.
    if (scout)
        fill_scout_menus();
    tick_filter_item();
    request_layout();
    invalidate();
}

void PERSON_SEARCH_SCREEN::refill_sub_options()
{
    // A screen built from its layout is not given the menus of a screen built in code, so
    // the lists' choices are made here, once built and again as the searches change (a
    // scout or the draft adds one): without them only the shortlist could be shown.
    if (is_panel_code(panel))
        set_current_sub_option(panel);
    // The rectangles are there for the call; nothing here reads them. The menus are published
    // before one is fetched back by its property, so the tick goes on the new menu and not on the
    // one it replaces.
    RECTANGLE contents;
    RECTANGLE bounds;
    build_menus(contents, bounds);
    publish_global_properties(get_client_human(true));
    // The list shown is the one ticked, whichever way it was chosen.
    TYPED_VALUE published;
    auto *menu = get_current_screen_property(sub_options_key, published)
                     ? static_cast<MENU_ITEM_SOURCE *>(published.get_pointer())
                     : nullptr;
    if (MENU_ITEM *item = menu ? menu->find_item_by_id(panel, false) : nullptr) {
        menu->tick_item(item);
        publish_property(sub_options_key, published);
    }
}

// Offers loading and saving, and for the shortlist also selecting and deleting. Loading stays
// visible for the other lists but is disabled there.
void PERSON_SEARCH_SCREEN::fill_search_menu()
{
    POPUP_BUTTON *button = popup(ids::search_menu);
    if (!button)
        return;
    const bool scout = current_kind == PSS_PERSON_SEARCH::scout_search;
    button->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated(scout ? "Scout:" : "Search:")));
    TABLE *table = results_table();
    // Without a visible table there are no rows to act on, so the button is disabled and its items
    // stay as they were. A scout search gets its items regardless.
    if (!scout && !(table && table->is_shown())) {
        button->set_property(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
        return;
    }
    button->clear_items();
    button->set_property(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(0));
    const bool shortlist = current_kind == PSS_PERSON_SEARCH::shortlist;
    if (MENU_ITEM *item = button->add_item(translated("Load List..."), actions::load, actions::load))
        item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(shortlist ? 0 : 1));
    button->add_item(translated("Save List..."), actions::save, actions::save);
    if (!shortlist)
        return;
    button->add_separator();
    button->add_item(translated("Select All"), actions::select_all, actions::select_all);
    button->add_item(translated("Select None"), actions::select_none, actions::select_none);
    button->add_separator();
    button->add_item(translated("Delete Selected"), actions::delete_selected, actions::delete_selected);
}

// Fills the menu of scouts and the menu of places to send the current one. Items carry their
// record as a pointer, and the handlers compare it with the records still held, so an item whose
// record a later reply dropped does nothing.
void PERSON_SEARCH_SCREEN::fill_scout_menus()
{
    if (POPUP_BUTTON *button = popup(ids::scouts_menu)) {
        button->clear_items();
        uint32_t id = 1;
        for (const auto &search : searches) {
            if (search->kind != PSS_PERSON_SEARCH::scout_search)
                continue;
            MENU_ITEM *item = button->add_item(short_text("<%person#1>", search->scout), id++, actions::choose_scout);
            if (!item)
                continue;
            item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_pointer(search->scout));
            if (search->scout == current_scout)
                item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
        }
    }
    POPUP_BUTTON *button = popup(ids::assign_menu);
    if (!button)
        return;
    button->clear_items();
    // Codes ending in "?" make ask_assignment put a question; a yes comes back as the same code
    // ending in "!" and goes to assign.
    button->add_item(translated("Next Opposition"), code_of("sop?"), code_of("sop?"));
    button->add_item(translated("Youth Players"), code_of("syo?"), code_of("syo?"));
    button->add_separator();
    // Makes one submenu for a kind of record. The item gets the base class pointer because
    // offered_record compares in that form. The submenu is returned so that the caller can hide
    // it.
    const auto add_records = [&](const char *title, uint32_t id, const auto &records, const char *format,
                                 uint32_t action) {
        MENU_ITEM_SOURCE *submenu = button->add_submenu(translated(title), id, 0);
        if (!submenu)
            return submenu;
        uint32_t item_id = 1;
        for (auto *record : records)
            if (MENU_ITEM *item = submenu->add_item(short_text(format, record), item_id++, action))
                item->set_value(MENU_ITEM::info_1_key,
                                TYPED_VALUE::construct_pointer(static_cast<DATABASE_RECORD *>(record)));
        return submenu;
    };
    add_records("Club", code_of("clbm"), clubs, "<%club#1-short>", code_of("scl?"));
    add_records("Nation", code_of("natm"), nations, "<%nation#1-short>", code_of("sna?"));
    add_records("Region", code_of("regm"), regions, "<%region#1-short>", code_of("sre?"));
    // Competitions are the one kind whose submenu is hidden when the server sent none.
    if (MENU_ITEM_SOURCE *submenu = add_records("Competition", code_of("cmpm"), comps, "<%comp#1-short>",
                                                code_of("sco?")))
        submenu->set_value(MENU_ITEM::hidden_key, TYPED_VALUE::construct_long(comps.empty() ? 1 : 0));
}

MENU_ITEM *PERSON_SEARCH_SCREEN::find_filter_item()
{
    MENU_ITEM_REF source;
    if (!menu_source(ids::filter_menu, source))
        return nullptr;
    return source->find_item_by_id(ids::filter_item, true);
}

// switch_filter reads this tick back to learn whether the filter is on, so the tick and
// active_filter have to be kept in step.
void PERSON_SEARCH_SCREEN::tick_filter_item()
{
    if (MENU_ITEM *item = find_filter_item())
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(active_filter != search_options::defaults));
}

// Actions dealt with here return true even when a check inside stops them, so the base class sees
// just the codes this switch does not know.
bool PERSON_SEARCH_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case actions::select_all:
        if (TABLE *table = results_table())
            table->select_all();
        return true;
    case actions::select_none:
        if (TABLE *table = results_table())
            table->clear_selection();
        return true;
    case actions::delete_selected:
        delete_selected();
        return true;
    case actions::choose_scout: {
        const TYPED_VALUE &value = event.get_value(MENU_ITEM::info_1_key);
        PERSON *scout = nullptr;
        // The scout is taken from the searches and not from the item, so a pointer that is no
        // longer among them chooses nobody.
        if (value.get_type() == TYPED_VALUE::type_pointer)
            for (const auto &search : searches)
                if (search->kind == PSS_PERSON_SEARCH::scout_search && search->scout == value.get_pointer())
                    scout = search->scout;
        if (scout)
            choose_scout(scout);
        return true;
    }
    case code_of("scl?"):
    case code_of("sna?"):
    case code_of("sre?"):
    case code_of("sco?"):
    case code_of("sop?"):
    case code_of("syo?"):
        ask_assignment(action, event);
        return true;
    case code_of("scl!"):
    case code_of("sna!"):
    case code_of("sre!"):
    case code_of("sco!"):
    case code_of("sop!"):
    case code_of("syo!"):
        assign(action, event);
        return true;
    case actions::define_filter:
        define_filter();
        return true;
    case actions::switch_filter:
        switch_filter();
        return true;
    // The popup names the chosen item in the event, so the two filter actions can come directly or
    // by this way.
    case actions::filter_popup: {
        const uint32_t choice = event.get_value(WIDGET::select_key).get_unsigned_long();
        if (choice == actions::define_filter)
            define_filter();
        else if (choice == actions::switch_filter)
            switch_filter();
        return true;
    }
    case SEARCH_FILTERS_DIALOG::ok_action:
        take_dialog_criteria(event);
        return true;
    case SEARCH_FILTERS_DIALOG::save_chosen_action:
    case SEARCH_FILTERS_DIALOG::load_chosen_action: {
        // Only the filters dialog this screen opened, named by the file dialog answering.
        auto *dialog = dynamic_cast<SEARCH_FILTERS_DIALOG *>(filters_dialog.get());
        // The chooser is the file dialog that sent the event. Its type and pointer are tested
        // before it is asked which filters dialog it belongs to; an incomplete event is swallowed.
        const TYPED_VALUE &chooser = event.get_value(ps_chooser_key);
        if (!dialog || !event.has_property(ps_folder_key) || !event.has_property(ps_file_key) ||
            chooser.get_type() != TYPED_VALUE::type_pointer || !chooser.get_pointer())
            return true;
        TYPED_VALUE named;
        if (!static_cast<WIDGET *>(chooser.get_pointer())->get_property(SEARCH_FILTERS_DIALOG::dialog_key, named) ||
            named.get_pointer() != static_cast<WIDGET *>(dialog))
            return true;
        if (action == SEARCH_FILTERS_DIALOG::save_chosen_action)
            dialog->save_filter_file(event);
        else
            dialog->load_filter_file(event);
        return true;
    }
    case actions::save:
        ask_for_list_file(true);
        return true;
    case actions::load:
        ask_for_list_file(false);
        return true;
    // Saving takes two steps: the server is asked for the list here, and write_list_file takes
    // over when the list reply arrives. The pending flag is set last, once the request has been
    // sent, so a failed step leaves no save waiting.
    case actions::save_chosen: {
        DATABASE *database = get_database();
        QVOS_MSG message;
        if (database && keep_chosen_file(event) && begin_message(message, requests::save_list) &&
            message.write_unsigned_long(panel) && view.write(message, *database) &&
            message.write_char(current_search) && send_message(message, process_ids::screen_server))
            list_save_pending = true;
        return true;
    }
    case actions::load_chosen:
        if (DATABASE *database = get_database(); database && keep_chosen_file(event))
            load_list_file(*database);
        return true;
    case actions::change_view:
        change_view(event.get_value(MENU_ITEM::info_1_key).get_unsigned_long());
        return true;
    case actions::draft_next:
        send_view_request(requests::next_pick);
        return true;
    case actions::draft_to_human:
        send_view_request(requests::picks_to_human);
        return true;
    case actions::draft_automatic:
        send_view_request(requests::automatic_pick);
        return true;
    case sub_option_action: {
        // Showing the panel tells the screen through the panel's own report.
        const uint32_t id = event.get_value(MENU_ITEM::id_key).get_unsigned_long();
        // The panel member is not set here; change_panel does that when the event for the newly
        // shown panel arrives.
        set_current_sub_option(id);
        if (CONTAINER *list = find_container(id))
            list->show_exclusively();
        return true;
    }
    default:
        return XML_BASED_SCREEN::handle_action(action, event);
    }
}

// The settings go back to the values by which the server keeps a search's own, so the new scout's
// list does not inherit the columns or sorting of the last one. With rows_received false,
// ensure_data_requested reports the data as outstanding until the reply comes.
void PERSON_SEARCH_SCREEN::choose_scout(PERSON *scout)
{
    rows_received = false;
    results.clear();
    view.column_flags = 0;
    view.sort_key = 0;
    view.recompute = 0;
    view.attribute_index = 255;
    view.statistic_index = 255;
    view.scout = scout;
    if (CONTAINER *list = current_panel())
        list->set_child_property(ids::results, ps_rebuild_columns_key, TYPED_VALUE::construct_long(0));
    request_refresh();
}

// Puts the question and attaches the answer to it as an event. Nothing about the assignment
// changes until that event reaches assign.
void PERSON_SEARCH_SCREEN::ask_assignment(uint32_t action, EVENT &event)
{
    const PSS_PERSON_SEARCH *search = find_scout_search(current_scout);
    // Results not yet stored would be lost by a new assignment. The longer texts have a place for
    // string 1, which is filled with the warning further down; the shorter ones have none.
    const bool warn = search && search->saved == 0;
    const char *format = nullptr;
    const STRING_CLIENT *target = nullptr;
    switch (action) {
    case code_of("scl?"):
        format = warn ? "Do you want <%person#1> to scout <%club#1-short>?\n\n<%string#1>"
                      : "Do you want <%person#1> to scout <%club#1-short>?";
        target = offered_record(event, clubs);
        break;
    case code_of("sco?"):
        format = warn ? "Do you want <%person#1> to scout <%comp#1-long>? <%string#1>"
                      : "Do you want <%person#1> to scout <%comp#1-long>?";
        target = offered_record(event, comps);
        break;
    case code_of("sna?"):
        format = warn ? "Do you want <%person#1> to scout <%nation#1-short>? <%string#1>"
                      : "Do you want <%person#1> to scout <%nation#1-short>?";
        target = offered_record(event, nations);
        break;
    case code_of("sre?"):
        format = warn ? "Do you want <%person#1> to scout <%region#1-short>? <%string#1>"
                      : "Do you want <%person#1> to scout <%region#1-short>?";
        target = offered_record(event, regions);
        break;
    case code_of("sop?"):
        format = warn ? "Do you want <%person#1> to scout your next opponents? <%string#1>"
                      : "Do you want <%person#1> to scout your next opponents?";
        break;
    // Of the codes handle_action passes here, "syo?" is the one left for this case.
    default:
        format = warn ? "Do you want <%person#1> to look for talented youngsters? <%string#1>"
                      : "Do you want <%person#1> to look for talented youngsters?";
        break;
    }
    const bool needs_target = action == code_of("scl?") || action == code_of("sco?") || action == code_of("sna?") ||
                              action == code_of("sre?");
    // A place that is not among those offered ends the matter without a question.
    if (needs_target && !target)
        return;
    RAW_STRING text;
    text.translate(format, 0);
    text.insert_client(1, current_scout, -1);
    if (target)
        text.insert_client(1, target, action == code_of("sco?") ? 0 : -1);
    if (warn)
        text.insert_string(1, translated("Warning: Current search is not saved and any returned results will be lost."));
    // Swaps the last character: the mask clears the lowest byte, so "scl?" becomes "scl!", the
    // code handle_action passes to assign.
    const uint32_t answer = (action & 0xFFFFFF00u) | uint32_t('!');
    EVENT yes(ACTION_EVENT::action_type, 0);
    yes.set_value(ACTION_EVENT::action_key, TYPED_VALUE::construct_unsigned_long(answer));
    // The record goes along in the event because assign looks it up again: a reply may have
    // changed the lists while the question was open.
    if (target)
        yes.set_value(MENU_ITEM::info_1_key, event.get_value(MENU_ITEM::info_1_key));
    show_yes_no_dialog_with_event(translated("Assign Scout"), text, yes);
}

// Works on a copy with every target cleared, so one place or flag at most is set afterwards. The
// copy replaces the search, and goes to the server, when its target was found; otherwise the old
// assignment stands.
void PERSON_SEARCH_SCREEN::assign(uint32_t action, EVENT &event)
{
    if (PSS_PERSON_SEARCH *search = find_scout_search(current_scout)) {
        PSS_PERSON_SEARCH changed = *search;
        changed.nation = nullptr;
        changed.club = nullptr;
        changed.region = nullptr;
        changed.comp = nullptr;
        changed.youth = 0;
        changed.next_opposition = 0;
        // The new assignment has no stored results yet, so a further change would bring the
        // warning.
        changed.saved = 0;
        bool set = true;
        switch (action) {
        // In these four cases the assignment and the test are one step: a record no longer offered
        // gives null, and set becomes false.
        case code_of("scl!"): set = (changed.club = offered_record(event, clubs)) != nullptr; break;
        case code_of("sco!"): set = (changed.comp = offered_record(event, comps)) != nullptr; break;
        case code_of("sna!"): set = (changed.nation = offered_record(event, nations)) != nullptr; break;
        case code_of("sre!"): set = (changed.region = offered_record(event, regions)) != nullptr; break;
        case code_of("syo!"): changed.youth = 1; break;
        default: changed.next_opposition = 1; break;
        }
        if (set) {
            *search = changed;
            send_assignment(*search);
        }
    }
    request_rebuild(true);
}

void PERSON_SEARCH_SCREEN::send_assignment(const PSS_PERSON_SEARCH &search)
{
    DATABASE *database = get_database();
    QVOS_MSG message;
    if (database && begin_message(message, requests::assign_scout) && message.write_unsigned_long(panel) &&
        view.write(message, *database) && search.write_assignment(*database, message))
        send_message(message, process_ids::screen_server);
}

// Takes the selected rows out of the table at once and tells the server who they were. Persons are
// named by index and not by row, since row numbers shift with each removal.
void PERSON_SEARCH_SCREEN::delete_selected()
{
    TABLE *table = results_table();
    if (!table)
        return;
    TYPED_LIST selection;
    table->get_selected_rows(selection);
    // Only data rows count: a heading row may be among the selected.
    std::vector<int32_t> chosen;
    for (int32_t i = 0; i < selection.get_count(); ++i)
        if (const TYPED_VALUE &entry = selection.value_at(i); entry.get_type() == TYPED_VALUE::type_property_list)
            if (const int32_t row = entry.get_property_list().get_value(ps_row_index_key).get_long(); row >= 0)
                chosen.push_back(row);
    if (chosen.empty())
        return;
    // With every data row selected the server is told to empty the list, and the rows are not
    // removed here. This also covers rows without a person index, which the loop below would skip.
    if (int32_t(chosen.size()) >= table->count_data_rows()) {
        send_removal({-1});
        return;
    }
    std::vector<int32_t> indices;
    std::vector<int32_t> rows;
    for (auto at = chosen.rbegin(); at != chosen.rend(); ++at) {
        const int32_t row = *at;
        TYPED_VALUE index;
        // A row without a person index is left out of both lists, so what is removed here is
        // exactly what the server is told.
        if (!table->get_row_property(row, ps_person_index_key, index) || index.get_type() == TYPED_VALUE::type_nothing)
            continue;
        indices.push_back(index.get_long());
        rows.push_back(row);
    }
    // The later rows first, so that each row number still names its row.
    std::sort(rows.begin(), rows.end(), std::greater<int32_t>());
    for (const int32_t row : rows)
        table->remove_row(row);
    if (!indices.empty())
        send_removal(indices);
}

void PERSON_SEARCH_SCREEN::send_removal(const std::vector<int32_t> &indices)
{
    // The whole list goes as the count 0 and the index -1.
    const bool everyone = indices.size() == 1 && indices[0] == -1;
    DATABASE *database = get_database();
    QVOS_MSG message;
    if (!database || !begin_message(message, requests::remove_from_shortlist) ||
        !message.write_unsigned_long(panel) || !view.write(message, *database) ||
        !message.write_long(everyone ? 0 : int32_t(indices.size())))
        return;
    // One failed write gives up the whole message, so the server does not get a count with too few
    // indices behind it.
    for (const int32_t index : indices)
        if (!message.write_long(index))
            return;
    send_message(message, process_ids::screen_server);
}

// Opens the dialog at once if the criteria are here; otherwise it asks for them, and
// read_criteria_reply opens the dialog.
void PERSON_SEARCH_SCREEN::define_filter()
{
    if (criteria_on_client)
        open_filters_dialog();
    else
        send_view_request(requests::criteria);
}

// Turns the filter on or off without losing its settings. The present state is read from the menu
// item's tick, which is not changed here but by tick_filter_item when the lists are rebuilt.
void PERSON_SEARCH_SCREEN::switch_filter()
{
    MENU_ITEM *item = find_filter_item();
    if (!item)
        return;
    if (item->get_value(MENU_ITEM::tick_key).get_long() == 0) {
        // Default criteria would filter nothing, so the user is told and neither the filter word
        // nor the server is touched.
        if (criteria.criteria == search_options::defaults) {
            show_ok_dialog(translated("Filter Not Set"),
                           translated("There are no settings specified in the current filter. No players will be "
                                      "filtered."),
                           0);
            return;
        }
        active_filter = criteria.criteria;
        if (!send_criteria(criteria))
            return;
    } else {
        active_filter = search_options::defaults;
        // Just the copy's word is reset. The member keeps the settings, so the next switch finds
        // them and sends them again.
        PERSON_SEARCH_CRITERIA off(criteria);
        off.criteria = search_options::defaults;
        if (!send_criteria(off))
            return;
    }
    if (TABLE *table = results_table()) {
        table->set_property(ps_rebuild_columns_key, TYPED_VALUE::construct_long(0));
        keep_top_row();
    }
}

// Takes the settings from the filters dialog this screen opened; the pointer in the event is
// compared and not followed. Confirming also decides whether the filter is on: settings other than
// the defaults switch it on, the defaults switch it off.
void PERSON_SEARCH_SCREEN::take_dialog_criteria(EVENT &event)
{
    const TYPED_VALUE &named = event.get_value(SEARCH_FILTERS_DIALOG::dialog_key);
    auto *dialog = dynamic_cast<SEARCH_FILTERS_DIALOG *>(filters_dialog.get());
    if (!dialog || named.get_type() != TYPED_VALUE::type_pointer || named.get_pointer() != static_cast<WIDGET *>(dialog))
        return;
    criteria = dialog->get_criteria();
    active_filter = criteria.criteria;
    MENU_ITEM *item = find_filter_item();
    if (!item)
        return;
    send_criteria(criteria);
    // The tick is set right away, without waiting for the reply to rebuild the lists, so that a
    // quick switch_filter finds the right state.
    item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(active_filter != search_options::defaults));
    if (TABLE *table = results_table())
        table->set_property(ps_rebuild_columns_key, TYPED_VALUE::construct_long(0));
}

namespace {

// A static object whose construction enters the screen in the registry under its id, with no call
// from elsewhere. It holds both ends: how the client makes the screen and how the server answers
// its requests.
const SCREEN_REGISTRY::ENTERED entered_person_search_screen(
    PERSON_SEARCH_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // With a message the screen is restored from the arguments write_request wrote; without
        // one it starts from a mode number and no record.
        return message ? new PERSON_SEARCH_SCREEN(*message) : new PERSON_SEARCH_SCREEN(0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_person_search_request(message, request); });

} // namespace
