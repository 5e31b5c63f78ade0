/*
 * Takes the typed texts through a search and into a table of results. A search first copies its
 * own edit boxes into the stored texts and then looks for records that match them. Nations are
 * listed at once, while the club and people searches send their matches to the game side, and
 * read_data takes in the reply later. New results ask for a rebuild, and build_contents draws the
 * boxes and rows from the stored texts and result lists alone. Whatever must outlive a rebuild
 * therefore has to be in those members, not in a widget.
 */
#include "game_screens/db_search_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_club.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/action_button.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/db_search_server.h"
#include "kernel/process.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_checks.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

namespace {

constexpr uint32_t columns_key = 0x6C61796Fu;       // 'layo'
constexpr uint32_t mode_key = 0x6D6F6465u;          // 'mode'
constexpr uint32_t table_strings_key = 0x74737472u; // 'tstr'
constexpr uint32_t auto_rows_key = 0x61737277u;     // 'asrw'
constexpr uint32_t top_headings_key = 0x746F7068u;  // 'toph'
constexpr uint32_t event_target_key = 0x65767467u;  // 'evtg'
constexpr int32_t striped_rows = 0x1000;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

void stick(WIDGET &widget, uint32_t sides)
{
    widget.attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(sides), false, 4), true);
}

int32_t table_count(const DATABASE &database, int32_t table_id)
{
    // A missing table counts as zero records, so a loop over it does not run.
    const DATABASE_TABLE *table = database.get_table(table_id);
    return table ? table->get_count() : 0;
}

// A text of the state message, held to what a search box takes.
bool read_text(MESSAGE &message, RAW_STRING &text)
{
    RAW_STRING read;
    // A failed read leaves the caller's text as it was; the constructor stops its loop on the
    // false.
    if (!read.unpack(message))
        return false;
    // The same cut and the same removal of accents as in read_edit_boxes, so a text restored from
    // the message has the form of a typed one.
    if (read.get_length() > db_search::longest_text)
        read.truncate(db_search::longest_text);
    text = read.get_unaccented();
    return true;
}

// The unique ids of the clubs with a nation whose names match, in table order.
std::vector<int32_t> matching_club_ids(const DATABASE &database, const RAW_STRING &text)
{
    std::vector<int32_t> ids;
    const int32_t count = table_count(database, table_ids::clubs);
    // The loop runs over network indexes, but the list takes unique ids, since it goes out in a
    // message. A club without a nation is left out even when its name matches.
    for (int32_t i = 0; i < count; ++i)
        if (const CLUB *club = database.get_club_by_network_index(i);
            club && club->get_nation() && club->matches_search_text(text))
            ids.push_back(club->get_unique_id());
    return ids;
}

std::vector<NATION *> matching_nations(const DATABASE &database, const RAW_STRING &text)
{
    std::vector<NATION *> nations;
    const DATABASE_TABLE *table = database.get_table(table_ids::nations);
    // The cast gives null for an absent record or one of another type, and such entries are passed
    // over. The table is tested in the loop condition, so a missing one gives an empty list.
    for (int32_t i = 0; table && i < table->get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(table->get_record(i)); nation && nation->matches_search_text(text))
            nations.push_back(nation);
    return nations;
}

std::vector<COMP *> matching_comps(const DATABASE &database, const RAW_STRING &text)
{
    std::vector<COMP *> comps;
    const DATABASE_TABLE *table = database.get_table(table_ids::competitions);
    for (int32_t i = 0; table && i < table->get_count(); ++i)
        if (auto *comp = dynamic_cast<COMP *>(table->get_record(i)); comp && comp->matches_search_text(text))
            comps.push_back(comp);
    return comps;
}

// A list with its count; -1 and nothing more for a text not given.
bool write_ids(MESSAGE &message, bool given, const std::vector<int32_t> &ids)
{
    // A count of 0 and not_given are different answers: 0 says that a text was typed and matched
    // nothing, not_given that the box was empty. Clubs 12 and 40 go out as 2, 12, 40.
    if (!given)
        return message.write_long(db_search::not_given);
    if (!message.write_long(static_cast<int32_t>(ids.size())))
        return false;
    for (const int32_t id : ids)
        if (!message.write_long(id))
            return false;
    return true;
}

// The same form as write_ids, with a record reference in place of each id.
bool write_nations(MESSAGE &message, bool given, const std::vector<NATION *> &nations)
{
    if (!given)
        return message.write_long(db_search::not_given);
    if (!message.write_long(static_cast<int32_t>(nations.size())))
        return false;
    for (const NATION *nation : nations)
        if (!DATABASE::write_record_reference_16(nation, message))
            return false;
    return true;
}

// Takes the database as well, because a competition's reference is written by a call on the
// object, where the nation's is a static one.
bool write_comps(MESSAGE &message, const DATABASE &database, bool given, const std::vector<COMP *> &comps)
{
    if (!given)
        return message.write_long(db_search::not_given);
    if (!message.write_long(static_cast<int32_t>(comps.size())))
        return false;
    for (const COMP *comp : comps)
        if (!database.write_comp_reference(comp, message))
            return false;
    return true;
}

// Empty parts keep their separators, so each text holds its place: a club search with only the
// division "serie" gives "::serie", and one with only the name "serie" gives "serie::".
RAW_STRING join_key(std::initializer_list<const RAW_STRING *> parts)
{
    RAW_STRING key;
    bool first = true;
    for (const RAW_STRING *part : parts) {
        if (!first)
            key.append(":");
        key.append(part->get_text());
        first = false;
    }
    return key;
}

// The box's text, the box's return and the Search button's click each carry the search
// action to the screen.
void set_search_event(WIDGET &widget, uint32_t key, uint32_t action)
{
    ACTION_EVENT event(action);
    event.set_value(event_target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    widget.set_property(key, TYPED_VALUE::construct_pointer(&event));
}

// Null when the cell was not made or is not a BUTTON, so callers test the result before they call
// setup on it.
template <class BUTTON> BUTTON *add_button(TABLE &table, int32_t column, int32_t row)
{
    const PROPERTY_LIST none;
    return dynamic_cast<BUTTON *>(table.create_cell(column, row, BUTTON::class_code, none));
}

void add_label(TABLE &table, int32_t column, int32_t row, const RAW_STRING &text)
{
    const PROPERTY_LIST none;
    if (WIDGET *label = table.create_cell(column, row, STANDARD_COLUMN_LABEL::class_code, none))
        label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

} // namespace

DB_SEARCH_SCREEN::DB_SEARCH_SCREEN() : GLOBAL_SCREEN(screen_id)
{
    set_current_sub_option(people_kind);
}

DB_SEARCH_SCREEN::DB_SEARCH_SCREEN(MESSAGE &message) : GLOBAL_SCREEN(screen_id)
{
    uint32_t kind = people_kind;
    // A kind that cannot be read, or one outside 1 to 3, becomes people: both 0 and 4 end as 3.
    if (!message.read_unsigned_long(kind) || kind < clubs_kind || kind > people_kind)
        kind = people_kind;
    set_current_sub_option(kind);
    // The texts come in the order of TEXT. The first failure ends the loop, because a later read
    // would no longer start at its own text; those not reached stay empty.
    for (RAW_STRING &text : texts)
        if (!read_text(message, text))
            break;
}

void DB_SEARCH_SCREEN::write_request(MESSAGE &message)
{
    // The kind and then the nine texts, in the order in which the MESSAGE constructor reads them.
    // A change to TEXT changes this layout too, and the captions and edit_box_ids have to follow
    // it.
    if (!message.write_unsigned_long(get_kind()))
        return;
    for (const RAW_STRING &text : texts)
        if (!text.pack(message))
            return;
}

bool DB_SEARCH_SCREEN::ensure_data_requested()
{
    // All three run whatever the current kind is, so each result list belongs to its own texts.
    // Where no details table exists yet, the searches find no boxes to read and work on the texts
    // from the state message. The true returned does not mean that the results are in: clubs and
    // people may still be waiting for a reply.
    search_clubs();
    search_nations();
    search_people();
    return true;
}

bool DB_SEARCH_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    // People come first although their number is 3. The numbers given here are what get_kind
    // returns and build_contents branches on.
    add_sub_option_item(block, translated("People"), people_kind, true);
    add_sub_option_item(block, translated("Clubs"), clubs_kind, true);
    add_sub_option_item(block, translated("Nations"), nations_kind, true);
    return true;
}

void DB_SEARCH_SCREEN::request_refresh()
{
    request_rebuild(true);
}

bool DB_SEARCH_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // The search runs before the base class sees the action. The base class is called in every
    // case, and a search action counts as handled even if the base class does not take it.
    if (action == club_search_action)
        search_clubs();
    else if (action == nation_search_action)
        search_nations();
    else if (action == people_search_action)
        search_people();
    const bool global = GLOBAL_SCREEN::handle_action(action, event);
    return global || action == club_search_action || action == nation_search_action ||
           action == people_search_action;
}

WIDGET *DB_SEARCH_SCREEN::find_edit_box(TEXT text)
{
    // The boxes are cells of the details table, which holds its cells apart from its
    // children.
    auto *details = dynamic_cast<TABLE *>(find_child(details_table_id));
    return details ? details->find_child(edit_box_ids[text]) : nullptr;
}

void DB_SEARCH_SCREEN::read_edit_boxes(TEXT first, TEXT last)
{
    for (int32_t i = first; i <= last; ++i) {
        WIDGET *box = find_edit_box(static_cast<TEXT>(i));
        TYPED_VALUE value;
        // Only the boxes of the kind on show exist, so the texts of the other kinds are kept. A
        // box that the user has emptied does exist and stores an empty text, which is how a
        // condition is taken away again.
        if (!box || !box->get_property(WIDGET::text_key, value))
            continue;
        RAW_STRING text;
        text.assign_value(value);
        if (text.get_length() > db_search::longest_text)
            text.truncate(db_search::longest_text);
        texts[i] = text.get_unaccented();
    }
}

bool DB_SEARCH_SCREEN::is_no_club_text(const RAW_STRING &text)
{
    static const char no_club[] = "no club";
    // The array's size includes the terminating zero, hence the minus one: the text must have
    // exactly 7 characters. "No Club" passes, while "no clubs" fails here on its 8. The equal
    // length also keeps the loop below inside the typed text.
    if (text.get_length() != static_cast<int32_t>(sizeof no_club - 1))
        return false;
    const char *typed = text.get_text();
    for (int32_t i = 0; no_club[i]; ++i) {
        // Only A to Z are folded to lower case, which is enough for the letters compared with.
        const char c = typed[i] >= 'A' && typed[i] <= 'Z' ? static_cast<char>(typed[i] - 'A' + 'a') : typed[i];
        if (c != no_club[i])
            return false;
    }
    return true;
}

void DB_SEARCH_SCREEN::search_clubs()
{
    read_edit_boxes(club_name, club_division);
    // Emptied before any early return, so a search that asks for nothing leaves no rows of the one
    // before.
    club_results.clear();
    const DATABASE *database = get_database();
    const RAW_STRING &name = texts[club_name];
    const RAW_STRING &nation = texts[club_nation];
    const RAW_STRING &division = texts[club_division];
    if (!database || (name.is_empty() && nation.is_empty() && division.is_empty())) {
        request_rebuild(true);
        return;
    }
    // An empty text is not matched at all. Its list stays empty, and the emptiness test is
    // repeated in the write calls below to mark it as not given.
    const std::vector<int32_t> ids = name.is_empty() ? std::vector<int32_t>() : matching_club_ids(*database, name);
    const std::vector<NATION *> nations = nation.is_empty() ? std::vector<NATION *>() : matching_nations(*database, nation);
    const std::vector<COMP *> comps = division.is_empty() ? std::vector<COMP *>() : matching_comps(*database, division);
    // Texts that matched nothing, or only empty ones: there is nothing to ask for.
    if (ids.empty() && nations.empty() && comps.empty()) {
        request_rebuild(true);
        return;
    }
    // One list with a match is enough to get here: a name that fits two clubs with a nation text
    // that fits none is still sent, the nations with a count of 0. The receiver has to read the
    // parts in this order: key, club ids, nations, competitions. The first write that fails ends
    // the chain and nothing is sent. No rebuild is asked for here, as read_club_reply does that
    // when the answer comes.
    QVOS_MSG message;
    if (begin_message(message, db_search::club_request) && join_key({&name, &nation, &division}).pack(message) &&
        write_ids(message, !name.is_empty(), ids) && write_nations(message, !nation.is_empty(), nations) &&
        write_comps(message, *database, !division.is_empty(), comps))
        send_message(message, process_ids::screen_server);
}

void DB_SEARCH_SCREEN::search_nations()
{
    nation_results.clear();
    read_edit_boxes(nation_name, nation_continent);
    const DATABASE *database = get_database();
    const RAW_STRING &name = texts[nation_name];
    const RAW_STRING &continent = texts[nation_continent];
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::nations) : nullptr;
    // Nothing is sent for this search: the list is filled here and the rebuild shows it. With both
    // texts empty the list stays empty instead of taking every nation.
    if (table && !(name.is_empty() && continent.is_empty())) {
        for (int32_t i = 0; i < table->get_count(); ++i) {
            auto *nation = dynamic_cast<NATION *>(table->get_record(i));
            // A nation without a continent is never listed, so fill_nation_rows has a continent to
            // insert in each row.
            const CONTINENT *home = nation ? nation->get_continent() : nullptr;
            // An empty text lets every nation through and a given one must match, and both
            // conditions must hold. With only a continent typed, each nation of a matching
            // continent is listed.
            if (home && (name.is_empty() || nation->matches_search_text(name)) &&
                (continent.is_empty() || home->matches_search_text(continent)))
                nation_results.push_back(nation);
        }
    }
    request_rebuild(true);
}

void DB_SEARCH_SCREEN::search_people()
{
    people_results.clear();
    read_edit_boxes(person_name, person_division);
    const DATABASE *database = get_database();
    const RAW_STRING &name = texts[person_name];
    const RAW_STRING &club = texts[person_club];
    const RAW_STRING &nation = texts[person_nation];
    const RAW_STRING &division = texts[person_division];
    if (!database || (name.is_empty() && club.is_empty() && nation.is_empty() && division.is_empty())) {
        request_rebuild(true);
        return;
    }
    std::vector<int32_t> clubs;
    // The special text is tested before any club names, so "no club" is never looked up as a name.
    // It is sent as a list of one entry, the no_club mark.
    if (is_no_club_text(club))
        clubs.push_back(db_search::no_club);
    else if (!club.is_empty())
        clubs = matching_club_ids(*database, club);
    // Sent whatever the lists hold: a list that matched nothing empties the result.
    QVOS_MSG message;
    // The name goes as text after the key, since people are matched on the game side. The three
    // lists follow in the form of the club request. The club text is not empty for "no club", so
    // its list counts as given and goes out as 1 and then the mark.
    if (begin_message(message, db_search::people_request) &&
        join_key({&name, &club, &nation, &division}).pack(message) && name.pack(message) &&
        write_ids(message, !club.is_empty(), clubs) &&
        write_nations(message, !nation.is_empty(),
                      nation.is_empty() ? std::vector<NATION *>() : matching_nations(*database, nation)) &&
        write_comps(message, *database, !division.is_empty(),
                    division.is_empty() ? std::vector<COMP *>() : matching_comps(*database, division)))
        send_message(message, process_ids::screen_server);
}

void DB_SEARCH_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    // Any other code is ignored and asks for no rebuild.
    if (code == db_search::club_reply)
        read_club_reply(message);
    else if (code == db_search::people_reply)
        read_people_reply(message);
}

void DB_SEARCH_SCREEN::read_club_reply(MESSAGE &message)
{
    DATABASE *database = get_database();
    int32_t count = 0;
    if (database && message.read_long(count)) {
        // Every read takes bytes of the reply, so a count it cannot hold ends at its end.
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            COMP *division = nullptr;
            // An entry is a club id and then a division reference. A failed read empties the whole
            // list, because the place of the next entry is no longer known.
            if (!message.read_long(id) || !database->read_comp_reference(division, message)) {
                club_results.clear();
                break;
            }
            // Both parts of the entry have been read by now, so a club unknown here drops only its
            // own row: of three entries with the second unknown, two are listed. The title counts
            // the rows kept, not the count sent.
            if (CLUB *club = find_club_by_id(*database, id))
                club_results.push_back({club, division});
        }
    }
    request_rebuild(true);
}

void DB_SEARCH_SCREEN::read_people_reply(MESSAGE &message)
{
    DATABASE *database = get_database();
    int32_t count = 0;
    people_results.clear();
    // A count below 0 or above most_people_sent refuses the whole reply and leaves the list empty.
    // The rebuild is asked for all the same.
    if (database && message.read_long(count) && count >= 0 && count <= db_search::most_people_sent) {
        for (int32_t i = 0; i < count; ++i) {
            PERSON_SEARCH_RESULT entry;
            uint8_t has_club = 0;
            uint8_t has_division = 0;
            int32_t id = 0;
            // The parts come in a fixed order: person, club flag, club id if the flag is 1,
            // nation, division flag, division if that flag is 1. Each is read only while those
            // before it succeeded, so one failure carries through to the single test below. A
            // person who resolves to null fails as well.
            bool read = database->read_person_reference(entry.person, message) && entry.person &&
                        message.read_char(has_club);
            if (read && has_club == 1) {
                read = message.read_long(id);
                entry.club = read ? find_club_by_id(*database, id) : nullptr;
                // Stricter than the club reply: a club id that finds no club here empties the
                // whole list.
                read = read && entry.club;
            }
            read = read && database->read_nation_reference(entry.nation, message) && message.read_char(has_division);
            if (read && has_division == 1)
                read = database->read_comp_reference(entry.division, message);
            if (!read) {
                people_results.clear();
                break;
            }
            // Reached only by an entry read in full, so fill_people_rows has a person in each row.
            people_results.push_back(entry);
        }
    }
    request_rebuild(true);
}

void DB_SEARCH_SCREEN::build_details(CONTAINER &box, TEXT first, TEXT last, uint32_t action, const char *layout)
{
    // Indexed by TEXT, so the order must be that of the enum: the first three are for clubs, the
    // next two for nations and the last four for people.
    static const char *const captions[text_count] = {"Name:", "Nation:", "Division:", "Name:",    "Continent:",
                                                     "Name:", "Club:",   "Nation:",   "Division:"};
    auto *table = new TABLE;
    // find_edit_box looks for the table by this id, so without it no typed text would reach a
    // search.
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(details_table_id));
    table->set_property(columns_key, TYPED_VALUE::construct_text(layout));
    table->set_property(mode_key, TYPED_VALUE::construct_long(0));
    table->set_property(table_strings_key, TYPED_VALUE::construct_bool(true));
    table->set_property(auto_rows_key, TYPED_VALUE::construct_bool(true));
    stick(*table, 15);
    box.add_child(table, true, -1);
    const PROPERTY_LIST none;
    int32_t column = 0;
    // Labels and boxes alternate in row 0. For clubs, three texts fill columns 0 to 5, column 6 is
    // the empty one and the button stands in 7, which makes the eight entries of that layout
    // string. A text added to a kind needs two more entries there.
    for (int32_t i = first; i <= last; ++i) {
        add_label(*table, column++, 0, translated(captions[i]));
        // The column moves on even when the box is not created, so the cells after it keep their
        // places.
        WIDGET *edit = table->create_cell(column++, 0, EDIT_BOX::class_code, none);
        if (!edit)
            continue;
        edit->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(edit_box_ids[i]));
        // Puts the stored text back, since the box is new after each rebuild. It appears as it was
        // stored, without accents.
        edit->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(texts[i]));
        set_search_event(*edit, EDIT_BOX::return_event_key, action);
        edit->attach(new MAX_LENGTH_ATTACHMENT(db_search::longest_text), true);
    }
    // One column stays empty before the button.
    if (WIDGET *search = table->create_cell(column + 1, 0, ACTION_BUTTON::class_code, none)) {
        search->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated("Search")));
        set_search_event(*search, WIDGET::click_event_key, action);
    }
}

void DB_SEARCH_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = translated("Quick Search");
    get_default_title_colours(title.text_colour, title.background, title.outline);
    set_title(title);

    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(68), 4, 4), true);
    auto *details = new TITLED_BOX;
    details->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(translated("Search Details")));
    stick(*details, 3);
    details->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), false);
    add_child(details, true, -1);

    // The values set first are those for people. The other two kinds replace title, layout,
    // headings and count together, and each result layout has one entry for each heading: four for
    // people, three for clubs and for nations.
    const uint32_t kind = get_kind();
    const char *count_title = "People (<%number#1> found)";
    const char *result_layout = "-1, -1, -1, -1";
    std::vector<const char *> headings = {"Name", "Club", "Nation", "Division"};
    int32_t found = static_cast<int32_t>(people_results.size());
    if (kind == clubs_kind) {
        build_details(*details, club_name, club_division, club_search_action, "-1, -2, -1, -2, -1, -2, 10, 100");
        count_title = "Clubs (<%number#1> found)";
        result_layout = "-1, -1, -1";
        headings = {"Name", "Nation", "Division"};
        found = static_cast<int32_t>(club_results.size());
    } else if (kind == nations_kind) {
        build_details(*details, nation_name, nation_continent, nation_search_action, "-1, -3, -1, -3, 10, 100");
        count_title = "Nations (<%number#1> found)";
        result_layout = "-2, -2, -1";
        headings = {"Name", "Continent", "Federation"};
        found = static_cast<int32_t>(nation_results.size());
    } else {
        build_details(*details, person_name, person_division, people_search_action,
                      "-10, -20, -10, -20, -10, -20, -10, -20, 10, 100");
    }

    auto *results = new TITLED_BOX;
    RAW_STRING counted = translated(count_title);
    // Fills the number in the translated title; with seven clubs the English one reads "Clubs (7
    // found)".
    counted.insert_number(1, found);
    results->set_property(TITLED_BOX::title_key, TYPED_VALUE::construct_string(counted));
    stick(*results, 3);
    add_child(results, true, -1);
    auto *table = new TABLE;
    table->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(results_table_id));
    table->set_property(mode_key, TYPED_VALUE::construct_long(striped_rows));
    table->set_property(top_headings_key, TYPED_VALUE::construct_long(1));
    table->set_property(columns_key, TYPED_VALUE::construct_text(result_layout));
    stick(*table, 15);
    results->add_child(table, true, -1);
    for (int32_t i = 0; i < static_cast<int32_t>(headings.size()); ++i)
        table->add_column_heading_text(i, translated(headings[static_cast<std::size_t>(i)]), RAW_STRING());
    if (kind == clubs_kind)
        fill_club_rows(*table);
    else if (kind == nations_kind)
        fill_nation_rows(*table);
    else
        fill_people_rows(*table);
}

void DB_SEARCH_SCREEN::fill_club_rows(TABLE &table) const
{
    int32_t row = 0;
    for (const CLUB_SEARCH_RESULT &result : club_results) {
        if (auto *club = add_button<CLUB_BUTTON>(table, 0, row))
            club->setup(result.club);
        // The nation comes from the club's own record, while the division is the one that the
        // reply named.
        if (auto *nation = add_button<NATION_BUTTON>(table, 1, row))
            nation->setup(result.club->get_nation());
        // The division may be null; the button then gets an empty text, as the pattern would have
        // no competition to name.
        if (auto *division = add_button<COMP_BUTTON>(table, 2, row))
            division->setup(result.division, result.division ? "<%comp#1-short>" : "");
        ++row;
    }
}

void DB_SEARCH_SCREEN::fill_nation_rows(TABLE &table) const
{
    int32_t row = 0;
    for (NATION *nation : nation_results) {
        if (auto *button = add_button<NATION_BUTTON>(table, 0, row))
            button->setup(nation);
        // Both cells are plain labels made from the one continent record: the first pattern gives
        // its name, the second its federation's short form.
        RAW_STRING continent("<%continent#1>");
        continent.insert_client(1, nation->get_continent());
        add_label(table, 1, row, continent);
        RAW_STRING federation("<%continent#1-federation_short>");
        federation.insert_client(1, nation->get_continent());
        add_label(table, 2, row, federation);
        ++row;
    }
}

void DB_SEARCH_SCREEN::fill_people_rows(TABLE &table) const
{
    int32_t row = 0;
    for (const PERSON_SEARCH_RESULT &result : people_results) {
        if (auto *person = add_button<PERSON_BUTTON>(table, 0, row))
            person->setup(result.person);
        // The nation shown is his club's; a man without a club has neither cell.
        if (result.club) {
            if (auto *club = add_button<CLUB_BUTTON>(table, 1, row))
                club->setup(result.club);
            if (auto *nation = add_button<NATION_BUTTON>(table, 2, row))
                nation->setup(result.club->get_nation());
        }
        // The column numbers are fixed, so the division stays in column 3 even when columns 1 and
        // 2 are left empty for a man without a club.
        if (auto *division = add_button<COMP_BUTTON>(table, 3, row))
            division->setup(result.division, result.division ? "<%comp#1-short>" : "");
        ++row;
    }
}

namespace {

// Built during static initialisation, which enters the screen in the registry under its id. The
// first function makes the screen, from the state message when there is one. The second hands a
// request for this screen to handle_db_search_request, so both are entered under the same number.
const SCREEN_REGISTRY::ENTERED entered_db_search_screen(
    DB_SEARCH_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new DB_SEARCH_SCREEN(*message) : new DB_SEARCH_SCREEN();
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_db_search_request(message, request); });

} // namespace
