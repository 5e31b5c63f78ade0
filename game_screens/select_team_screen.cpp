/*
 * Lets a new manager choose a team by narrowing from nation to division, with the lists supplied
 * by the game side. The screen sends its chosen nation and division; select_team_server_handler
 * checks the division and answers in one or more chunks, with CHUNK_CURSORS carrying the position
 * between them. Each chunk holds nations, divisions and teams, each list closed by a none
 * reference, and then the nation and division in force. read_chunk adds these to the screen's
 * lists, and a rebuild follows each reply. write_chunk and read_chunk must keep the same order, as
 * must the places that write and read the nation and division pair.
 */
#include "game_screens/select_team_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/record_buttons.h"
#include "kernel/process.h"
#include "platform/colour.h"
#include "screen_framework/screen_server.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

constexpr uint32_t fixed_label_key = 0x66697865u; // 'fixe'
constexpr uint32_t choose_key = 0x73656C65u;      // 'sele'
constexpr uint32_t mode_key = 0x6D6F6465u;        // 'mode'
constexpr uint32_t columns_key = 0x6C61796Fu;     // 'layo'
constexpr int32_t table_mode = 32;
// The same four entries stand twice, once for each of the two teams in a row, which is why the
// team buttons lie four columns apart.
constexpr const char *table_columns = "-5, 50, -2, 20, -5, 50, -2, 20";
// A team button every fourth column, two teams a row.
constexpr int32_t team_column_step = 4;
// The league types: the top league and the lower leagues.
constexpr uint8_t top_league_type = 0;
constexpr uint8_t lower_league_type = 1;
// Every chunk carries at least one item, so an answer needs no more chunks than items;
// this bounds the loop all the same.
constexpr int32_t most_chunks = 4096;

bool is_offered_nation(const RULE_GROUP *group)
{
    return group && group->get_nation() && group->active && group->is_foreground();
}

// A division needs a nation of its own, one of the two league types and to be active; other
// competitions in the rule group, such as those with another type code, are left out.
bool is_offered_division(const ACTUAL_COMP *comp)
{
    if (!comp || !comp->get_nation())
        return false;
    const uint8_t type = comp->get_type_code();
    return (type == top_league_type || type == lower_league_type) && comp->is_active(true);
}

// The rule group whose competitions are the nation's divisions; none when it has none of
// its own.
RULE_GROUP *divisions_group(const NATION *nation)
{
    RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    return group && group->get_nation() == nation ? group : nullptr;
}

// Where the chunk writer stands in the three lists between the chunks of one answer.
struct CHUNK_CURSORS
{
    // These are positions in the source lists and move past skipped entries too. The team position
    // counts within the current child competition.
    int32_t group = 0;
    int32_t division = 0;
    int32_t child = 0;
    int32_t team = 0;
    // These count only what was really written, over the whole answer, so the most_ limits hold
    // across chunks and not for each chunk.
    int32_t nations_written = 0;
    int32_t divisions_written = 0;
    int32_t teams_written = 0;
};

bool is_full(const MESSAGE &reply)
{
    // Asked before an item is written, so a chunk may run past chunk_bytes by the last item plus
    // the closing references. At exactly chunk_bytes one more item still goes in.
    return reply.get_length() > SELECT_TEAM_SCREEN::chunk_bytes;
}

bool write_none_team(MESSAGE &reply)
{
    return DATABASE::write_team_reference(nullptr, reply, 2, false);
}

// One chunk of the lists from the cursors on; false when a write fails. complete tells
// whether the lists ended in this chunk.
bool write_chunk(MESSAGE &reply, CHUNK_CURSORS &at, NATION *&nation, COMP *&division, bool &complete)
{
    const DATABASE *database = get_database();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!database)
        return false;
    // Assumed finished until a list meets a full message. A full message leaves its loop without
    // moving the cursor, so the next chunk begins with the very item that did not fit.
    complete = true;
    for (; manager && at.group < manager->get_group_count(); ++at.group) {
        if (is_full(reply)) {
            complete = false;
            break;
        }
        const RULE_GROUP *group = manager->get_group(at.group);
        // Once the limit is reached the loop still runs through the remaining groups without
        // writing, so the cursor gets to the end and the list counts as finished.
        if (!is_offered_nation(group) || at.nations_written >= SELECT_TEAM_SCREEN::most_nations)
            continue;
        if (!DATABASE::write_record_reference_16(group->get_nation(), reply))
            return false;
        ++at.nations_written;
        // With no nation asked for, the first one written is taken, and the divisions below are
        // already those of that nation.
        if (!nation)
            nation = group->get_nation();
    }
    // The closing reference goes into every chunk, even when the list is cut here or was finished
    // earlier, because read_chunk expects all three lists each time.
    if (!DATABASE::write_record_reference_16(nullptr, reply))
        return false;

    if (RULE_GROUP *group = divisions_group(nation)) {
        ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
        for (; at.division < comps.get_count(); ++at.division) {
            if (is_full(reply)) {
                complete = false;
                break;
            }
            ACTUAL_COMP *comp = comps.get(at.division);
            if (!is_offered_division(comp) || at.divisions_written >= SELECT_TEAM_SCREEN::most_divisions)
                continue;
            if (!database->write_comp_reference(comp, reply))
                return false;
            ++at.divisions_written;
            // Likewise the first division written stands in when none was asked for or the one
            // asked for was not offered.
            if (!division)
                division = comp;
        }
    }
    if (!database->write_comp_reference(nullptr, reply))
        return false;

    // Teams wait until the nations and divisions are both finished. By then the division is
    // settled, so every team sent belongs to the same one.
    if (auto *chosen = dynamic_cast<ACTUAL_COMP *>(division); chosen && complete) {
        auto *parent = chosen->is_parent() ? dynamic_cast<PARENT_COMP *>(chosen) : nullptr;
        // A parent competition gives the teams of each of its children in turn; any other counts
        // as a single part, itself. In that case the child cursor ends at 1 and later chunks have
        // no part left to visit.
        const int32_t parts = parent ? parent->get_children().get_count() : 1;
        for (; at.child < parts && complete; ++at.child) {
            const ACTUAL_COMP *part = parent ? parent->get_children().get(at.child) : chosen;
            const COMP_STATS *stats = part ? part->get_comp_stats() : nullptr;
            for (; stats && at.team < stats->get_count(); ++at.team) {
                if (is_full(reply)) {
                    complete = false;
                    break;
                }
                const TEAM_COMP_STATS *entry = stats->get_entry(at.team);
                if (!entry || !entry->team || at.teams_written >= SELECT_TEAM_SCREEN::most_teams)
                    continue;
                if (!DATABASE::write_team_reference(entry->team, reply, 2, false))
                    return false;
                ++at.teams_written;
            }
            // Leaving before the reset keeps both cursors: a chunk that fills at child 1, team 7
            // is followed by one that starts at child 1, team 7. Only a child that has been
            // finished sets the team position back to 0 for the next.
            if (!complete)
                break;
            at.team = 0;
        }
    }
    if (!write_none_team(reply))
        return false;
    // The nation and division in force close every chunk, so the screen learns of a choice made
    // here on its behalf.
    return DATABASE::write_record_reference_16(nation, reply) && database->write_comp_reference(division, reply);
}

// A wanted division the nation offers, else none.
COMP *offered_division(NATION *nation, COMP *wanted)
{
    // Without a nation there is no group to search, so a division sent alone is dropped and
    // write_chunk picks one later.
    RULE_GROUP *group = divisions_group(nation);
    if (!group || !wanted)
        return nullptr;
    ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
    for (int32_t i = 0; i < comps.get_count(); ++i)
        if (comps.get(i) == wanted && is_offered_division(comps.get(i)))
            return wanted;
    return nullptr;
}

} // namespace

void select_team_server_handler(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    if (!database || request.request_code != SELECT_TEAM_SCREEN::list_request)
        return;
    NATION *nation = nullptr;
    COMP *division = nullptr;
    if (!database->read_nation_reference(nation, message) || !database->read_comp_reference(division, message))
        return;
    division = offered_division(nation, division);
    CHUNK_CURSORS cursors;
    bool complete = false;
    // Three chunks would carry the flags 1, 0, 0: the 1 makes the screen clear its lists and the
    // zeros make it add to them. A failed write ends the answer, while chunks sent before it stay
    // sent.
    for (int32_t chunk = 0; !complete && chunk < most_chunks; ++chunk) {
        QVOS_MSG reply;
        NATION *chunk_nation = nation;
        COMP *chunk_division = division;
        if (!SCREEN_SERVER::start_reply(reply, SELECT_TEAM_SCREEN::list_reply, request) ||
            !reply.write_char(chunk == 0 ? 1 : 0) ||
            !write_chunk(reply, cursors, chunk_nation, chunk_division, complete))
            return;
        // The first nation and division written become the chosen ones for the rest.
        nation = chunk_nation;
        division = chunk_division;
        PROCESS *sender = request.server;
        if (sender)
            sender->send(reply, process_ids::screen_client_manager, request.connection);
    }
}

SELECT_TEAM_SCREEN::SELECT_TEAM_SCREEN(MESSAGE &arguments) : GLOBAL_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    NATION *nation = nullptr;
    COMP *division = nullptr;
    // Both references are read into locals first, so the screen takes the pair together or stays
    // without a choice.
    if (database && database->read_nation_reference(nation, arguments) &&
        database->read_comp_reference(division, arguments)) {
        chosen_nation = nation;
        chosen_division = division;
    }
}

void SELECT_TEAM_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    if (database && DATABASE::write_record_reference_16(chosen_nation, message))
        database->write_comp_reference(chosen_division, message);
}

bool SELECT_TEAM_SCREEN::ensure_data_requested()
{
    // This may be asked repeatedly while the answer is on its way; request_sent keeps it to one
    // request. Later choices go through request_refresh directly.
    if (!request_sent) {
        request_refresh();
        request_sent = true;
    }
    return data_received;
}

void SELECT_TEAM_SCREEN::request_refresh()
{
    // The lists on screen are left alone here; they are replaced when the first chunk of the
    // answer arrives.
    const DATABASE *database = get_database();
    QVOS_MSG message;
    if (database && begin_message(message, list_request) &&
        DATABASE::write_record_reference_16(chosen_nation, message) &&
        database->write_comp_reference(chosen_division, message))
        send_message(message, process_ids::screen_server);
}

void SELECT_TEAM_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == list_reply) {
        uint8_t first = 0;
        if (message.read_char(first))
            read_chunk(message, first != 0);
    }
    // Any reply counts as data received, and each one asks for a rebuild. The rebuild matters
    // because sorting a new chunk in can move entries, while the menu items hold positions in the
    // lists.
    data_received = true;
    request_rebuild(false);
}

void SELECT_TEAM_SCREEN::read_chunk(MESSAGE &message, bool first)
{
    DATABASE *database = get_database();
    if (first) {
        nations.clear();
        divisions.clear();
        teams.clear();
    }
    if (!database)
        return;
    // Once a read fails, the later loops and the final pair are skipped, since the message can no
    // longer be followed. Items read before the failure stay in the lists.
    bool readable = true;
    // Each list ends at its none reference; a list of more than the server ever sends
    // keeps its first items.
    while (readable) {
        NATION *nation = nullptr;
        readable = database->read_nation_reference(nation, message);
        if (!readable || !nation)
            break;
        if (static_cast<int32_t>(nations.size()) < most_nations)
            nations.push_back(nation);
    }
    // The whole list is sorted again after each chunk, as a later chunk may bring names that
    // belong earlier. Equal names keep the order they had. Divisions are not sorted and stay in
    // the order of the rule group.
    std::stable_sort(nations.begin(), nations.end(), [](const NATION *a, const NATION *b) {
        RAW_STRING first_name;
        RAW_STRING second_name;
        a->get_text(first_name, "");
        b->get_text(second_name, "");
        return first_name.compare(second_name) < 0;
    });
    while (readable) {
        COMP *division = nullptr;
        readable = database->read_comp_reference(division, message);
        if (!readable || !division)
            break;
        if (static_cast<int32_t>(divisions.size()) < most_divisions)
            divisions.push_back(division);
    }
    while (readable) {
        TEAM_BASE *team = nullptr;
        readable = database->read_team_reference(team, message);
        if (!readable || !team)
            break;
        if (static_cast<int32_t>(teams.size()) < most_teams)
            teams.push_back(team);
    }
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM_BASE *a, const TEAM_BASE *b) {
        return TEAM_BASE::compare_teams_by_container_name(a, b) < 0;
    });
    NATION *nation = nullptr;
    COMP *division = nullptr;
    if (readable && database->read_nation_reference(nation, message) &&
        database->read_comp_reference(division, message)) {
        chosen_nation = nation;
        chosen_division = division;
    }
}

bool SELECT_TEAM_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == choose_nation_action) {
        const int32_t index = event.get_value(MENU_ITEM::info_1_key).get_short();
        if (index >= 0 && index < static_cast<int32_t>(nations.size())) {
            // A division belongs to its nation, so changing the nation clears it and the game side
            // picks the first one offered. Choosing the same nation again keeps the division and
            // only fetches the lists anew.
            if (nations[index] != chosen_nation) {
                chosen_nation = nations[index];
                chosen_division = nullptr;
            }
            request_refresh();
        }
        // An index outside the list changes nothing, yet the action still counts as handled and
        // does not go on to the base screen.
        return true;
    }
    if (action == choose_division_action) {
        const int32_t index = event.get_value(MENU_ITEM::info_1_key).get_short();
        if (index >= 0 && index < static_cast<int32_t>(divisions.size())) {
            chosen_division = divisions[index];
            request_refresh();
        }
        return true;
    }
    return GLOBAL_SCREEN::handle_action(action, event);
}

void SELECT_TEAM_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text.translate("Add New Manager", 0);
    title.background = COLOUR(0xFF006030u);
    title.text_colour = COLOUR(0xFFFFFFFFu);
    title.outline = colour_from_name(RAW_STRING("text"));
    set_title(title);
    set_subtitle(RAW_STRING().translate("Select Team To Manage", 0));

    attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(0x44), 4, 4), true);
    auto *choices = new GROUP_BOX;
    choices->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(0x23), false, 4), true);
    choices->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(0x0C), false, 4), true);
    choices->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(1), false, 4), true);
    choices->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(1), 4, 4), true);
    choices->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(4), true, 4), true);
    add_child(choices, true, -1);

    const struct
    {
        const char *label;
        uint32_t action;
    } popups[] = {{"Nation", choose_nation_action}, {"Division", choose_division_action}};
    // Both popups are built by one loop; the action tells which list fills the menu and comes back
    // to handle_action when an item is chosen.
    for (const auto &choice : popups) {
        auto *popup = new POPUP_BUTTON;
        popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING().translate(choice.label, 0)));
        popup->set_property(fixed_label_key, TYPED_VALUE::construct_long(1));
        popup->set_property(choose_key, TYPED_VALUE::construct_long(0));
        const bool nation_list = choice.action == choose_nation_action;
        const int32_t count = static_cast<int32_t>(nation_list ? nations.size() : divisions.size());
        for (int32_t i = 0; i < count; ++i) {
            RAW_STRING text(nation_list ? "<%nation#1-short>" : "<%comp#1-short>");
            if (nation_list)
                text.insert_client(1, nations[i]);
            else
                text.insert_client(1, divisions[i]);
            MENU_ITEM *item = popup->add_item(text, static_cast<uint32_t>(i), choice.action);
            if (!item)
                continue;
            const bool chosen = nation_list ? nations[i] == chosen_nation : divisions[i] == chosen_division;
            item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(chosen));
            // The item carries its position in the list, and handle_action reads it back as a
            // short to find the nation or division.
            item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_short(static_cast<int16_t>(i)));
        }
        choices->add_child(popup, true, -1);
    }

    auto *table = new TABLE;
    table->set_property(mode_key, TYPED_VALUE::construct_long(table_mode));
    table->set_property(columns_key, TYPED_VALUE::construct_text(table_columns));
    table->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    add_child(table, true, -1);
    const PROPERTY_LIST none;
    for (int32_t k = 0; k < static_cast<int32_t>(teams.size()); ++k) {
        // Teams fill the table from left to right, two to a row: team 5 goes to column 4 * (5 % 2)
        // = 4 and row 5 / 2 = 2. If a cell does not come back as a team button, the remaining
        // teams are not placed.
        auto *button = dynamic_cast<TEAM_BUTTON *>(
            table->create_cell(team_column_step * (k % 2), k / 2, TEAM_BUTTON::class_code, none));
        if (!button)
            break;
        button->setup(teams[k]);
    }
}

namespace {

// Registers the function that builds the screen and the one that answers its list requests under
// the same id.
const SCREEN_REGISTRY::ENTERED entered_select_team_screen(
    SELECT_TEAM_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // Built only from its arguments: without any it asks for no nation.
        QVOS_MSG none;
        return new SELECT_TEAM_SCREEN(message ? *message : none);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { select_team_server_handler(message, request); });

} // namespace
