/*
 * Shows a team's history as a set of pages and keeps the entry picked on each, with the client and
 * game halves in one class. The client half sends the team, the page and its entry; server_receive
 * answers with the page's data, preceded by a competitions list when that page asks, and read_data
 * hands the data to the panel the reply names. The entries live both in the screen and in the
 * panels, so handle_event pushes them out after a build and handle_action reads them back. A page
 * change is ignored until a build has made the screen ready.
 */
#include "game_screens/team_records_screen.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_panels/info_panels/team_records_panel.h"
#include "kernel/process.h"
#include "managers/tcr_records.h"
#include "managers/team_container_record_manager.h"
#include "platform/colour.h"
#include "screen_framework/screen_server.h"
#include "widgets/event.h"
#include "widgets/multi_box.h"
#include "widgets/popup_button.h"

namespace {

// One line of a record popup: kind is both the item's id and the number get_record_name turns into
// text, and club_only leaves it out for a national side.
struct RECORD_ENTRY
{
    uint8_t kind;
    bool club_only;
};

// The record kinds each record category offers, in the popup's order; 0 ends a list.
struct CATEGORY_ENTRIES
{
    uint32_t category;
    RECORD_ENTRY kinds[12];
};

// Lists shorter than twelve are filled up with zeros by the language, and the first zero ends
// them. A national side's attendances popup gets 3, 4 and 5, because 6 is marked club_only. Kinds
// 27 and 32 are not listed, since fill_entry_popup adds one of them itself.
constexpr CATEGORY_ENTRIES record_categories[] = {
    {TEAM_RECORDS_SCREEN::positions_category, {{1, false}, {2, false}}},
    {TEAM_RECORDS_SCREEN::attendances_category, {{3, false}, {4, false}, {5, false}, {6, true}}},
    {TEAM_RECORDS_SCREEN::results_category, {{7, false}, {8, true}, {9, false}, {10, false}, {11, true}}},
    {TEAM_RECORDS_SCREEN::sequences_category, {{12, false}, {13, false}, {14, false}, {15, false}}},
    {TEAM_RECORDS_SCREEN::players_category,
     {{16, false}, {17, true}, {18, false}, {19, false}, {20, false}, {21, false}, {22, false}, {23, true}, {24, true},
      {25, false}, {26, false}}},
    {TEAM_RECORDS_SCREEN::transfers_category, {{28, false}, {29, false}, {30, false}, {31, false}}},
};

constexpr uint8_t most_capped_kind = 27;
constexpr uint8_t fans_player_kind = 32;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// The categories a national side has no page for.
constexpr uint32_t club_only_categories[] = {TEAM_RECORDS_SCREEN::positions_category,
                                             TEAM_RECORDS_SCREEN::transfers_category};

// Every page, with its chosen entry.
constexpr uint32_t all_categories[] = {
    TEAM_RECORDS_SCREEN::competitions_category, TEAM_RECORDS_SCREEN::records_category,
    TEAM_RECORDS_SCREEN::positions_category,    TEAM_RECORDS_SCREEN::attendances_category,
    TEAM_RECORDS_SCREEN::results_category,      TEAM_RECORDS_SCREEN::sequences_category,
    TEAM_RECORDS_SCREEN::players_category,      TEAM_RECORDS_SCREEN::transfers_category};

constexpr uint8_t screen_server_process = 1;

bool send_to_window(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    PROCESS *server = request.server ? request.server : get_game();
    if (!server)
        return false;
    server->send(reply, process_ids::screen_client_manager, request.connection);
    return true;
}

bool nation_season_across_years(const TEAM_BASE &team)
{
    const NATION *nation = team.get_nation();
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    return group && group->is_season_across_years();
}

} // namespace

TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN(TEAM_BASE *team) : XML_BASED_SCREEN(screen_id), team(team) {}

// Reads in the order write_request writes, so the two must change together. The category and the
// competitions entry are stored once both have been read; a record that ends between them changes
// neither.
TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN(MESSAGE &arguments) : XML_BASED_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    TEAM_BASE *saved_team = nullptr;
    if (!database || !database->read_team_reference(saved_team, arguments))
        return;
    team = saved_team;
    uint32_t saved_category = 0;
    int32_t saved_entry = 0;
    if (!arguments.read_unsigned_long(saved_category) || !arguments.read_long(saved_entry))
        return;
    category = saved_category;
    competitions_entry = saved_entry;
    // Entries are stored one by one: if the fourth byte is absent, the first three are restored
    // and the other four keep their defaults.
    for (uint8_t &entry : entries) {
        uint8_t saved = 0;
        if (!arguments.read_char(saved))
            return;
        entry = saved;
    }
}

void TEAM_RECORDS_SCREEN::write_request(MESSAGE &message)
{
    if (!DATABASE::write_team_reference(team, message, 0, false) || !message.write_unsigned_long(category) ||
        !message.write_long(competitions_entry))
        return;
    for (const uint8_t entry : entries)
        if (!message.write_char(entry))
            return;
}

// The flag, not the pointer, tells that the search was done, so a search that found nothing is not
// repeated either. handle_event clears the flag after a rebuild, since the old pointer belongs to
// the former tree.
CONTAINER *TEAM_RECORDS_SCREEN::find_panels()
{
    if (!panels_looked_up) {
        panels_looked_up = true;
        panels = find_container(panels_id);
    }
    return panels;
}

bool TEAM_RECORDS_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type != built_type)
        return XML_BASED_SCREEN::handle_event(type, event);
    SCREEN_TITLE title;
    title.text = translated("<%team#1-short> History");
    title.text.insert_client(1, team);
    if (team) {
        title.background = COLOUR(team->get_background_colour(0));
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.outline = COLOUR(team->get_trim_colour(0));
    } else {
        get_default_title_colours(title.text_colour, title.background, title.outline);
    }
    set_title(title);
    // A rebuild made a new tree: the pages are looked up in it.
    panels_looked_up = false;
    if (CONTAINER *pages = find_panels()) {
        pages->set_property(MULTI_BOX::selected_key, TYPED_VALUE::construct_unsigned_long(category));
        // Set after the page is selected, so a set_category call made during that selection on the
        // first build returns at once and sends no extra request.
        ready = true;
        if (is_national())
            for (const uint32_t left_out : club_only_categories)
                pages->set_property(MULTI_BOX::hide_page_key, TYPED_VALUE::construct_unsigned_long(left_out));
        // The panels must hold the saved entries before a popup choice arrives, because
        // handle_action copies the panels' values back over the screen's own.
        for (const uint32_t page : all_categories)
            pages->set_child_property(page, TEAM_RECORDS_PANEL::view_key, TYPED_VALUE::construct_long(get_entry(page)));
    }
    request_refresh();
    return XML_BASED_SCREEN::handle_event(type, event);
}

bool TEAM_RECORDS_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action != competition_view_action && action != period_view_action && action != record_view_action)
        return XML_BASED_SCREEN::handle_action(action, event);
    CONTAINER *pages = find_panels();
    if (!pages)
        return true;
    pages->set_child_property(category, TEAM_RECORDS_PANEL::view_key,
                              TYPED_VALUE::construct_long(event.get_value(id_key).get_long()));
    // The choice just set is picked up here with the other pages' values. A page that gives no
    // value keeps the entry the screen already had. The competitions value stays a 32-bit number
    // since it can be -1 or -2; the others are narrowed to a byte.
    for (const uint32_t page : all_categories) {
        TYPED_VALUE chosen;
        if (!pages->get_child_property(page, TEAM_RECORDS_PANEL::view_key, chosen))
            continue;
        if (page == competitions_category)
            competitions_entry = chosen.get_long();
        else if (const int32_t slot = entry_slot(page); slot >= 0)
            entries[slot] = uint8_t(chosen.get_long());
    }
    request_refresh();
    return true;
}

// A failed write abandons the message, so the game does not get a partial request. The field order
// has to match what server_receive reads.
void TEAM_RECORDS_SCREEN::request_refresh()
{
    QVOS_MSG message;
    if (!begin_message(message, data_request) || !DATABASE::write_team_reference(team, message, 0, false) ||
        !message.write_unsigned_long(category) || !message.write_long(get_entry(category)))
        return;
    // server_receive reads this extra byte for the competitions page alone, so it must not be
    // written for other pages.
    if (category == competitions_category && !message.write_char(competitions_known))
        return;
    send_message(message, screen_server_process);
}

void TEAM_RECORDS_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    DATABASE *database = get_database();
    if (code == competitions_reply) {
        competitions.clear(false, false);
        int8_t count = 0;
        if (!database || !message.read_char(count))
            return;
        for (int8_t i = 0; i < count; ++i) {
            COMP *comp = nullptr;
            if (!database->read_comp_reference(comp, message))
                return;
            if (comp)
                competitions.add(comp);
        }
        return;
    }
    if (code != data_reply)
        return;
    uint8_t across = 0;
    uint32_t page = 0;
    if (!message.read_char(across) || !message.read_unsigned_long(page))
        return;
    CONTAINER *pages = find_panels();
    // The panel comes from the page named in the reply, not from the current category, so a reply
    // that arrives after the user has moved on still fills its own page.
    auto *panel = pages ? dynamic_cast<TEAM_RECORDS_PANEL *>(pages->find_child(page)) : nullptr;
    if (!panel)
        return;
    // Stored before the panel reads, because the panel is given this screen and can ask it for the
    // value.
    season_across_years = across != 0;
    panel->read_data(message, *this);
}

bool TEAM_RECORDS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (request.request_code != data_request)
        return false;
    DATABASE *database = get_database();
    TEAM_BASE *asked = nullptr;
    uint32_t page = 0;
    int32_t entry = 0;
    if (!database || !database->read_team_reference(asked, message) || !asked || !message.read_unsigned_long(page) ||
        !message.read_long(entry))
        return false;
    if (page == competitions_category) {
        uint8_t known = 0;
        if (!message.read_char(known))
            return false;
        // Zero means the client lacks the list. Without a manager or an owner the list is sent
        // with a count of 0, which empties the client's copy.
        if (known == 0) {
            HISTORY_COMP_LIST comps;
            TEAM_CONTAINER_RECORD_MANAGER *manager = get_team_container_record_manager();
            if (manager && asked->get_owner()) {
                manager->get_league_history_comps(asked->get_owner(), comps);
                manager->get_cup_history_comps(asked->get_owner(), comps);
            }
            // Capped at 127 so the count fits the signed byte: 130 competitions give 127, and the
            // last three are left out.
            const int8_t count = int8_t(comps.get_count() < max_competitions ? comps.get_count() : max_competitions);
            QVOS_MSG list;
            if (!SCREEN_SERVER::start_reply(list, competitions_reply, request) || !list.write_char(uint8_t(count)))
                return false;
            for (int8_t i = 0; i < count; ++i)
                if (!database->write_comp_reference(comps.get(i), list))
                    return false;
            send_to_window(list, request);
        }
    }
    QVOS_MSG reply;
    // read_data takes the season flag and the page first and leaves the rest to the panel, so
    // write_data must follow these two.
    if (!SCREEN_SERVER::start_reply(reply, data_reply, request) ||
        !reply.write_char(nation_season_across_years(*asked) ? 1 : 0) || !reply.write_unsigned_long(page))
        return false;
    // A competition that is gone still gets its entry back, so the page shows its title.
    TEAM_RECORDS_PANEL::write_data(asked, page, entry, reply);
    return send_to_window(reply, request);
}

void TEAM_RECORDS_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_text("team records");
}

int32_t TEAM_RECORDS_SCREEN::entry_slot(uint32_t code)
{
    // Searches the seven codes in the order shared with entries: 'atts' is at index 2, and
    // entries[2] starts as 3, the first kind in that page's popup.
    for (int32_t i = 0; i < 7; ++i)
        if (entry_categories[i] == code)
            return i;
    return -1;
}

bool TEAM_RECORDS_SCREEN::is_national() const
{
    return team && team->is_national();
}

int32_t TEAM_RECORDS_SCREEN::get_entry(uint32_t code) const
{
    // Kept apart from entries, whose unsigned bytes could not hold the negative values for honours
    // and domestic leagues.
    if (code == competitions_category)
        return competitions_entry;
    const int32_t slot = entry_slot(code);
    return slot < 0 ? 0 : entries[slot];
}

void TEAM_RECORDS_SCREEN::set_category(uint32_t code)
{
    if (!ready)
        return;
    category = code;
    request_refresh();
}

bool TEAM_RECORDS_SCREEN::fill_entry_popup(uint32_t code, POPUP_BUTTON &popup) const
{
    if (code == competitions_category) {
        popup.add_item(translated("Honours"), uint32_t(honours_entry), competition_view_action);
        if (!is_national())
            popup.add_item(translated("Domestic Leagues"), uint32_t(domestic_leagues_entry), competition_view_action);
        for (int8_t i = 0; i < competitions.get_count(); ++i) {
            const COMP *comp = competitions.get(i);
            if (!comp)
                continue;
            RAW_STRING name("<%comp#1-short>");
            name.insert_client(1, comp);
            popup.add_item(name, uint32_t(comp->get_index()), competition_view_action);
        }
        return true;
    }
    if (code == records_category) {
        popup.add_item(translated("Modern Day"), 0, period_view_action);
        popup.add_item(translated("This Season"), 1, period_view_action);
        return true;
    }
    for (const CATEGORY_ENTRIES &entries_of : record_categories) {
        if (entries_of.category != code)
            continue;
        for (const RECORD_ENTRY &entry : entries_of.kinds) {
            if (entry.kind == 0)
                break;
            if (entry.club_only && is_national())
                continue;
            RAW_STRING name;
            TCR_RECORDS::get_record_name(entry.kind, name);
            popup.add_item(name, entry.kind, record_view_action);
        }
        if (code == players_category) {
            // club_only can drop a kind for national sides but cannot reserve one for them, so the
            // last item is chosen here: 27 for a national side, 32 for a club side or when there
            // is no team.
            const uint8_t last = is_national() ? most_capped_kind : fans_player_kind;
            RAW_STRING name;
            TCR_RECORDS::get_record_name(last, name);
            popup.add_item(name, last, record_view_action);
        }
        return true;
    }
    return false;
}

namespace {

// Registers both halves under the screen's id: the first function builds the client screen, from
// saved arguments when there are some, and the second answers requests on the game side, where a
// false result is dropped.
const SCREEN_REGISTRY::ENTERED entered_team_records_screen(
    TEAM_RECORDS_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new TEAM_RECORDS_SCREEN(*message)
                       : new TEAM_RECORDS_SCREEN(static_cast<TEAM_BASE *>(nullptr));
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        TEAM_RECORDS_SCREEN::server_receive(message, request);
    });

} // namespace
