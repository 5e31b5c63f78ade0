// The add-manager screen's three choices from the world: the team to manage and the
// favourite club, from the team list the game side sends, and the nationality.
#include "game_screens/add_manager_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <algorithm>

namespace {

// More teams than any competition holds; a list that goes on is read no further.
constexpr int32_t most_clubs = 4096;
// Caps the competitions at the top level and, separately, the children of each.
constexpr int32_t most_comps = 4096;

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

// A missing record gives a text with nothing put in it, so callers need not test for null before
// sorting or naming a menu.
RAW_STRING short_name(const STRING_CLIENT *record)
{
    RAW_STRING name;
    if (record)
        record->get_text(name, "short");
    return name;
}

// The popup sits inside a table, so it takes two lookups; a child that is missing or of another
// class gives null at either step.
POPUP_BUTTON *find_popup(CONTAINER &screen, uint32_t table_id, uint32_t popup_id)
{
    auto *table = dynamic_cast<TABLE *>(screen.find_child(table_id));
    return table ? dynamic_cast<POPUP_BUTTON *>(table->find_child(popup_id)) : nullptr;
}

// The team popup names teams by their own ids; the favourite popup names their clubs.
uint32_t item_id(const ADD_MANAGER_CLUB &entry, uint32_t action)
{
    // Both pointers may be used untested, because read_club_list stores an entry only when it has
    // found the team and its club.
    const DATABASE_RECORD *record = action == ADD_MANAGER_SCREEN::favourite_action
                                        ? static_cast<const DATABASE_RECORD *>(entry.club)
                                        : static_cast<const DATABASE_RECORD *>(entry.team);
    return static_cast<uint32_t>(record->get_unique_id());
}

} // namespace

// One list for the whole program, which outlives any single screen. The entries are held by
// pointer, so a reference to one stays good while the list grows, as read_team_list relies on.
std::vector<std::unique_ptr<ADD_MANAGER_COMP>> &get_add_manager_team_list()
{
    static std::vector<std::unique_ptr<ADD_MANAGER_COMP>> list;
    return list;
}

QV_SHORT_DATE &get_add_manager_team_list_date()
{
    static QV_SHORT_DATE date(0, 1900);
    return date;
}

// Looks through this competition's own clubs before going down into its children, and returns the
// first match. The pointer belongs to the list and is good only until the list is cleared.
const ADD_MANAGER_CLUB *ADD_MANAGER_COMP::find_club(int32_t team_id) const
{
    for (const ADD_MANAGER_CLUB &entry : clubs)
        if (entry.team && entry.team->get_unique_id() == team_id)
            return &entry;
    for (const auto &child : children)
        if (const ADD_MANAGER_CLUB *found = child->find_club(team_id))
            return found;
    return nullptr;
}

// Reads pairs of a team id and an availability byte until the id -1, which has no byte after it:
// 12, 1, 15, 0, -1 gives team 12 available and team 15 not. The result is true only if that end
// mark was reached; a message that breaks off, or 4096 pairs without the mark, gives false.
bool ADD_MANAGER_SCREEN::read_club_list(ADD_MANAGER_COMP &entry, MESSAGE &message)
{
    const DATABASE *database = get_database();
    bool whole = false;
    for (int32_t n = 0; n < most_clubs; ++n) {
        int32_t id = 0;
        if (!message.read_long(id))
            break;
        if (id == -1) {
            whole = true;
            break;
        }
        uint8_t available = 0;
        // Read before the team is looked up, so that a team this world lacks still uses up its
        // whole pair and the next id is read from the right place.
        if (!message.read_char(available))
            break;
        // The ids are the teams' own: each is shown by its club, and one this world lacks
        // is left out.
        TEAM_BASE *team = database ? database->find_team_by_unique_id(id) : nullptr;
        CLUB *club = team ? team->get_club() : nullptr;
        if (club)
            entry.clubs.push_back({team, club, available});
    }
    // Sorted by the names the menus show; clubs with equal names keep the order in which they were
    // sent.
    std::stable_sort(entry.clubs.begin(), entry.clubs.end(), [](const ADD_MANAGER_CLUB &a, const ADD_MANAGER_CLUB &b) {
        return short_name(a.club).compare(short_name(b.club)) < 0;
    });
    return whole;
}

// The message holds competitions one after another, ended by a null reference. Each has a byte
// that says whether its clubs follow directly or are split among child competitions, themselves
// ended by a null reference. If reading fails, the function returns before the popup is refilled.
void ADD_MANAGER_SCREEN::read_team_list(MESSAGE &message)
{
    DATABASE *database = get_database();
    get_add_manager_team_list_date() = QV_SHORT_DATE(get_client_game_state().game_date);
    COMP *comp = nullptr;
    if (!database || !database->read_comp_reference(comp, message))
        return;
    auto &list = get_add_manager_team_list();
    // A null reference at the very start brings no new list: the one held is kept, and the popup
    // is filled again from it.
    if (comp) {
        list.clear();
        for (int32_t n = 0; comp && n < most_comps; ++n) {
            list.push_back(std::make_unique<ADD_MANAGER_COMP>());
            ADD_MANAGER_COMP &entry = *list.back();
            entry.competition = comp;
            uint8_t has_children = 0;
            if (!message.read_char(has_children))
                return;
            if (has_children == 0) {
                if (!read_club_list(entry, message))
                    return;
            } else {
                COMP *child = nullptr;
                if (!database->read_comp_reference(child, message))
                    return;
                for (int32_t k = 0; child && k < most_comps; ++k) {
                    entry.children.push_back(std::make_unique<ADD_MANAGER_COMP>());
                    entry.children.back()->competition = child;
                    // The clubs must be read before the next child's reference, as they lie
                    // between the two in the message; that read also moves the loop on.
                    if (!read_club_list(*entry.children.back(), message) ||
                        !database->read_comp_reference(child, message))
                        return;
                }
            }
            if (!database->read_comp_reference(comp, message))
                return;
        }
    }
    fill_team_popup();
}

void ADD_MANAGER_SCREEN::add_club_items(const ADD_MANAGER_COMP &entry, MENU_ITEM_SOURCE &menu, uint32_t action)
{
    for (const ADD_MANAGER_CLUB &club : entry.clubs) {
        MENU_ITEM *item = menu.add_item(short_name(club.club), item_id(club, action), action);
        // An unavailable club stays in the menu but cannot be chosen.
        if (item && !club.available)
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(true));
    }
}

// Builds nation, competition and, where there are children, child competition menus, with the
// clubs at the bottom. The action passed in travels down to each club's item, where it also
// decides whether the id is the team's or the club's.
void ADD_MANAGER_SCREEN::add_club_menus(POPUP_BUTTON &popup, uint32_t action)
{
    const auto &list = get_add_manager_team_list();
    const auto &groups = get_client_game_state().rule_groups;
    for (int32_t g = 0; g < groups.get_count(); ++g) {
        const RULE_GROUP_ENTRY *group = groups.get(g);
        if (!group || !group->nation)
            continue;
        MENU_ITEM_SOURCE *nation_menu = popup.add_submenu(short_name(group->nation), 0, 0);
        if (!nation_menu)
            return;
        // Only the nation's first unbroken run of competitions is its own.
        bool in_run = false;
        for (const auto &entry : list) {
            // With competitions of nations A, A, B, A, the menu for A takes the first two and
            // stops at B; the last is not listed.
            const bool matches = entry->competition && entry->competition->get_nation() == group->nation;
            if (!matches) {
                if (in_run)
                    break;
                continue;
            }
            in_run = true;
            MENU_ITEM_SOURCE *comp_menu = nation_menu->add_submenu(short_name(entry->competition), MENU_ITEM::no_id);
            if (!comp_menu)
                return;
            if (entry->children.empty()) {
                add_club_items(*entry, *comp_menu, action);
                continue;
            }
            for (const auto &child : entry->children) {
                MENU_ITEM_SOURCE *child_menu = comp_menu->add_submenu(short_name(child->competition), MENU_ITEM::no_id);
                if (!child_menu)
                    return;
                add_club_items(*child, *child_menu, action);
            }
        }
    }
}

void ADD_MANAGER_SCREEN::fill_team_popup()
{
    POPUP_BUTTON *popup = find_popup(*this, team_table_id, team_popup_id);
    if (!popup)
        return;
    popup->clear_items();
    popup->add_item(translated("Choose Other..."), 0, team_action);
    popup->add_separator();
    MENU_ITEM_SOURCE *recent = nullptr;
    const auto &list = get_add_manager_team_list();
    // Walked from the back, so the id added last comes first in the menu.
    for (auto id = data.recent_teams.rbegin(); id != data.recent_teams.rend(); ++id) {
        const ADD_MANAGER_CLUB *found = nullptr;
        // Ends with the first competition that holds the team, or with null when none does; such a
        // team is passed over.
        for (const auto &entry : list)
            if ((found = entry->find_club(*id)) != nullptr)
                break;
        if (!found)
            continue;
        // The submenu is made at the first team found, so there is no "Recent" entry when none of
        // the teams is in the list.
        if (!recent && !(recent = popup->add_submenu(translated("Recent"), 0, 0)))
            break;
        MENU_ITEM *item = recent->add_item(short_name(found->club), item_id(*found, team_action), team_action);
        if (item && !found->available)
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(true));
    }
    add_club_menus(*popup, team_action);
}

void ADD_MANAGER_SCREEN::fill_favourite_club_popup()
{
    POPUP_BUTTON *popup = find_popup(*this, details_table_id, favourite_popup_id);
    if (!popup)
        return;
    popup->clear_items();
    // "None" needs an id of its own, as 0 is already taken by the item for choosing from the list.
    popup->add_item(translated("None"), static_cast<uint32_t>(NEW_MANAGER_DATA::no_favourite_club), favourite_action);
    popup->add_item(translated("Choose From List..."), 0, favourite_action);
    popup->add_separator();
    add_club_menus(*popup, favourite_action);
}

void ADD_MANAGER_SCREEN::fill_nationality_popup()
{
    POPUP_BUTTON *popup = find_popup(*this, details_table_id, nationality_id);
    if (!popup)
        return;
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    // The nations are added only while the popup is empty, so a later call merely sets the
    // selection again and adds no duplicates.
    if (items && items->count_items() == 0 && nations) {
        for (int32_t i = 0; i < nations->get_count(); ++i) {
            const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
            // Nations without a continent are not offered.
            if (!nation || !nation->get_continent())
                continue;
            RAW_STRING text;
            nation->get_text(text, "nationality");
            popup->add_item(text, static_cast<uint32_t>(nation->get_unique_id()), 0);
        }
        // Table order means nothing to the reader, so the items are sorted once all are in.
        items->sort_items();
    }
    // Done after the items exist, so that the manager's nation can be found among them; 0 is
    // passed while he has none.
    popup->set_property(WIDGET::select_key, TYPED_VALUE::construct_long(data.nation ? data.nation->get_unique_id() : 0));
}
