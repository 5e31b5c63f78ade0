// The competitions menu and the nations and clubs menu built from the server's
// competition data, and the alert ticker: short headlines with a priority and an expiry
// that scroll in the chrome as one text.
#include "game_screens/global_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/typed_value.h"
#include "managers/client_records/client_human.h"
#include "news/news_item.h"

#include <algorithm>
#include <vector>

namespace {

// Keys for the values that menu items carry. A competition is stored by its database index, while
// nations and continents are stored as pointers, so code that reads an item back must ask for the
// matching type of value.
constexpr uint32_t comp_key = 0x636F6D70u;       // 'comp'
constexpr uint32_t kind_key = 0x72677274u;       // 'rgrt'
constexpr uint32_t nation_key = 0x6E61746Eu;     // 'natn'
constexpr uint32_t continent_key = 0x636F6E74u;  // 'cont'
constexpr uint32_t mode_key = 0x6D6F6465u;       // 'mode'
constexpr uint32_t priority_key = 0x7072696Fu;   // 'prio'
constexpr uint32_t expiry_key = 0x64757261u;     // 'dura'
constexpr uint32_t rankings_action = 0x4646524Bu; // 'FFRK'
constexpr uint32_t coefficients_action = 0x55454641u; // 'UEFA'
constexpr uint32_t awards_action = 0x43554E54u;  // 'CUNT'

// Bounds the turns taken by the ticker, and a turn in which a level has nothing left counts too.
// Level 0 has the first turn and levels 1 to 3 share the other 99, so one of these levels can show
// at most 33 alerts.
constexpr int32_t ticker_passes = 100;
// The alert menu keeps this many alerts at most, the oldest going first: a peer's news
// cannot grow it without end, and the ticker's passes show no more.
constexpr int32_t max_alerts = 100;
constexpr const char *ticker_separator = "   +++   ";

// Returns a bare pointer to an empty menu. The callers here put it straight into one of the game
// state's menu holders.
MENU_ITEM_SOURCE *make_menu()
{
    return new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
}

// The text holds a numbered placeholder, and insert_client ties the competition to number 1. The
// competition can be null, because a group's child list may hold null entries.
RAW_STRING comp_text(const COMP *comp)
{
    RAW_STRING text("<%comp#1-short>");
    text.insert_client(1, comp, -1);
    return text;
}

// Chooses the title by kind first and by nation only afterwards. A group of kind 5 is therefore
// titled by its continent even if one of its competitions also set a nation.
RAW_STRING group_name(const RULE_GROUP_ENTRY &entry)
{
    RAW_STRING name;
    switch (entry.kind) {
    case 0: name.translate("World Cup", 0); return name;
    case 1: name.translate("International", 0); return name;
    case 2: name.translate("Worldwide Club", 0); return name;
    default: break;
    }
    // Kinds 3 to 8 take their name from the entry's continent, which read_competition_data fills
    // from the competitions of the group.
    if (entry.kind >= 3 && entry.kind <= 8) {
        name = RAW_STRING("<%continent#1>");
        name.insert_client(1, entry.continent, -1);
        return name;
    }
    // The name is filled in the same step that sets the nation, so testing the nation is enough to
    // know that the name is there.
    if (entry.nation)
        return entry.name;
    // Whatever is neither a known kind nor tied to a nation falls through to this title.
    name.translate("Friendly", 0);
    return name;
}

// Adds one item per continent record, with the continent's pointer as its value. Without a
// database or a continents table the menu is left as it was passed in.
void fill_continent_menu(MENU_ITEM_SOURCE &menu)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *continents = database ? database->get_table(table_ids::continents) : nullptr;
    if (!continents)
        return;
    for (int32_t i = 0; i < continents->get_count(); ++i) {
        auto *continent = dynamic_cast<CONTINENT *>(continents->get_record(i));
        if (!continent)
            continue;
        RAW_STRING text("<%continent#1>");
        text.insert_client(1, continent, -1);
        if (MENU_ITEM *item = menu.add_item(text, MENU_ITEM::no_id))
            item->set_value(continent_key, TYPED_VALUE::construct_pointer(continent));
    }
    // The items were added in table order, so they are put in menu order only once all of them are
    // present.
    menu.sort_items();
}

// Serves both as the number of nations kept and as the least number needed: with 13 nations
// get_nation_list gives an empty list, with 14 it gives all of them.
constexpr int32_t leading_nation_count = 14;

// Finds the menu that holds the alerts: the manager's own one if there is a manager, otherwise one
// kept in the game state and made on first use. The pointer is borrowed in both cases, so callers
// must not release it.
MENU_ITEM_SOURCE *alert_menu_for(CLIENT_HUMAN *own)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (own) {
        MENU_ITEM_SOURCE *menu = own->get_menu();
        // The record keeps its own hold; the caller uses the menu while the record lives.
        if (menu)
            menu->release();
        return menu;
    }
    if (!state.no_manager_alert_menu)
        state.no_manager_alert_menu = make_menu();
    return state.no_manager_alert_menu.get();
}

// Appends an alert with the two values that the ticker reads back. The position in the menu stands
// for age, with the oldest at 0, and both the trimming here and the newest-first reading in
// rebuild_alert_ticker depend on that.
void add_alert_item(MENU_ITEM_SOURCE &menu, const RAW_STRING &text, int32_t priority, uint32_t expiry)
{
    // Room is made before the new item goes in: a menu of 100 loses its first item, and the new
    // one becomes the hundredth.
    while (menu.count_items() >= max_alerts)
        menu.remove_item_at(0);
    if (MENU_ITEM *item = menu.add_item(text, MENU_ITEM::no_id)) {
        item->set_value(priority_key, TYPED_VALUE::construct_long(priority));
        item->set_value(expiry_key, TYPED_VALUE::construct_unsigned_long(expiry));
    }
}

} // namespace

// Refills both menus from the rule groups held in the game state, so read_competition_data must
// have stored the groups first. Menus that already exist are emptied and used again, which keeps
// pointers published earlier pointing at the same objects.
void GLOBAL_SCREEN::rebuild_competition_menus()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (state.competitions_menu)
        state.competitions_menu->clear_items();
    else
        state.competitions_menu = make_menu();
    MENU_ITEM_SOURCE &menu = *state.competitions_menu.get();
    bool rankings_offered = false;
    for (int32_t i = 0; i < state.rule_groups.get_count(); ++i) {
        const RULE_GROUP_ENTRY *entry = state.rule_groups.get(i);
        if (!entry)
            continue;
        MENU_ITEM_SOURCE *group = menu.add_submenu(group_name(*entry), MENU_ITEM::no_id);
        if (!group)
            continue;
        for (const COMP_MENU_ENTRY &comp : entry->comps) {
            // A competition with children becomes a submenu that lists only those children. The
            // parent gets no competition value of its own; a null child is still listed, with
            // index -1.
            if (!comp.children.empty()) {
                MENU_ITEM_SOURCE *parent = group->add_submenu(comp_text(comp.comp), MENU_ITEM::no_id);
                for (const COMP *child : comp.children)
                    if (MENU_ITEM *item = parent ? parent->add_item(comp_text(child), MENU_ITEM::no_id) : nullptr)
                        item->set_value(comp_key, TYPED_VALUE::construct_long(child ? child->get_index() : -1));
                continue;
            }
            if (MENU_ITEM *item = group->add_item(comp_text(comp.comp), MENU_ITEM::no_id))
                item->set_value(comp_key, TYPED_VALUE::construct_long(comp.comp ? comp.comp->get_index() : -1));
        }
        RAW_STRING label;
        // Kinds 0 and 1 both end with the rankings, and kind 5 with the coefficients. The flag
        // records that the rankings were placed somewhere, which decides whether the whole menu
        // needs them at its end.
        if (entry->kind == 0 || entry->kind == 1) {
            group->add_separator();
            label.translate("FIFA Rankings", 0);
            group->add_item(label, MENU_ITEM::no_id, rankings_action);
            rankings_offered = true;
        } else if (entry->kind == 5) {
            group->add_separator();
            label.translate("UEFA Coefficients", 0);
            group->add_item(label, MENU_ITEM::no_id, coefficients_action);
        }
        group->add_separator();
        label.translate("Awards", 0);
        // The awards action is the same for each group, so the item also carries the group's kind,
        // nation and continent to tell them apart. Nation or continent may be null here.
        if (MENU_ITEM *awards = group->add_item(label, MENU_ITEM::no_id, awards_action)) {
            awards->set_value(kind_key, TYPED_VALUE::construct_unsigned_char(static_cast<uint8_t>(entry->kind)));
            awards->set_value(nation_key, TYPED_VALUE::construct_pointer(entry->nation));
            awards->set_value(continent_key, TYPED_VALUE::construct_pointer(entry->continent));
        }
    }
    // A world whose international groups are not played still ranks its national sides:
    // the rankings close the menu then, so that they can always be looked at.
    if (!rankings_offered && menu.count_items() > 0) {
        RAW_STRING label;
        label.translate("FIFA Rankings", 0);
        menu.add_separator();
        menu.add_item(label, MENU_ITEM::no_id, rankings_action);
    }
    publish_property(competitions_key, TYPED_VALUE::construct_pointer(state.competitions_menu.get()));

    if (state.nations_menu)
        state.nations_menu->clear_items();
    else
        state.nations_menu = make_menu();
    // The position in this array is the mode number stored on each submenu, so changing the order
    // changes what a mode means to its readers.
    const char *names[] = {"Nations", "Under-21s", "Major Clubs", "League", "Non-League",
                           "Other<COMMENT - other clubs>"};
    for (int32_t mode = 0; mode < 6; ++mode) {
        RAW_STRING label;
        label.translate(names[mode], 0);
        MENU_ITEM_SOURCE *sub = state.nations_menu->add_submenu(label, MENU_ITEM::no_id);
        if (!sub)
            continue;
        sub->set_value(mode_key, TYPED_VALUE::construct_long(mode));
        // League and Non-League, modes 3 and 4, list the nations that have a rule group of their
        // own. The other four modes list continents.
        if (mode == 3 || mode == 4)
            fill_nation_menu(*sub, 2, 0);
        else
            fill_continent_menu(*sub);
    }
    publish_property(nations_key, TYPED_VALUE::construct_pointer(state.nations_menu.get()));
}

// Gives nation indices for a menu. Type 2 gives the nations of the rule groups in group order,
// type 1 the leading nations in name order, and other types an empty list. The list is cleared
// first, so old contents do not survive an early return.
void GLOBAL_SCREEN::get_nation_list(std::vector<int32_t> &list, int32_t type)
{
    list.clear();
    if (type == 2) {
        const CLIENT_GAME_STATE &state = get_client_game_state();
        // Nothing removes repeats here: two groups that belong to the same nation put its index in
        // the list twice.
        for (int32_t i = 0; i < state.rule_groups.get_count(); ++i)
            if (const RULE_GROUP_ENTRY *entry = state.rule_groups.get(i); entry && entry->nation)
                list.push_back(entry->nation->get_index());
        return;
    }
    DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database && type == 1 ? database->get_table(table_ids::nations) : nullptr;
    if (!nations)
        return;
    std::vector<NATION *> ranked;
    for (int32_t i = 0; i < nations->get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i)))
            ranked.push_back(nation);
    if (ranked.size() <= size_t(leading_nation_count - 1))
        return;
    // The first sort, highest standing first, decides who is in, and the second only arranges
    // those kept by name. The cut must stay between them. Because the sort is stable, nations
    // level on standing at the fourteenth place are let in by table order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const NATION *a, const NATION *b) { return a->get_standing() > b->get_standing(); });
    ranked.resize(leading_nation_count);
    std::stable_sort(ranked.begin(), ranked.end(), [](const NATION *a, const NATION *b) {
        RAW_STRING first;
        RAW_STRING second;
        a->get_text(first, "");
        b->get_text(second, "");
        return first.compare(second) < 0;
    });
    for (const NATION *nation : ranked)
        list.push_back(nation->get_index());
}

// Turns the index list back into nation records and adds one item for each. Unlike the continent
// items, these use the nation's unique id as item id and can carry an action; the mode submenus
// pass 0 for it.
void GLOBAL_SCREEN::fill_nation_menu(MENU_ITEM_SOURCE &menu, int32_t type, uint32_t action)
{
    std::vector<int32_t> indices;
    get_nation_list(indices, type);
    DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    for (const int32_t index : indices) {
        auto *nation = nations ? dynamic_cast<NATION *>(nations->get_record(index)) : nullptr;
        if (!nation)
            continue;
        RAW_STRING text("<%nation#1-short>");
        text.insert_client(1, nation, -1);
        if (MENU_ITEM *item = menu.add_item(text, static_cast<uint32_t>(nation->get_unique_id()), action))
            item->set_value(nation_key, TYPED_VALUE::construct_pointer(nation));
    }
}

MENU_ITEM_SOURCE *GLOBAL_SCREEN::get_alert_menu()
{
    return alert_menu_for(get_client_human(true));
}

// Turns a news item into an alert for the own manager. Without such a manager nothing is added and
// the ticker is not rebuilt.
void GLOBAL_SCREEN::add_news_alert(const NEWS_ITEM &item)
{
    CLIENT_HUMAN *own = get_client_human(true);
    if (!own)
        return;
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The text is built for a viewer, who stays null if the manager's record names no person.
    const PERSON *viewer = persons && own->person >= 0 ? persons->get_person(own->person) : nullptr;
    RAW_STRING headline;
    item.build_text(viewer, headline, 0);
    const uint8_t status = item.status();
    const bool pressing = status == NEWS_ITEM::needs_response || status == NEWS_ITEM::response_optional;
    // News that needs a response gets priority 1, an optional response 2, the rest 3. The first
    // two stay a day longer: posted on day 10 they expire on day 12, other news on day 11, and the
    // ticker drops an alert once the game date is past its expiry.
    const int32_t priority = status == NEWS_ITEM::needs_response ? 1 : status == NEWS_ITEM::response_optional ? 2 : 3;
    const QV_DATE expiry = get_client_game_state().game_date.add_days(pressing ? 2 : 1);
    if (MENU_ITEM_SOURCE *menu = alert_menu_for(own))
        add_alert_item(*menu, headline, priority, expiry.get_value());
    rebuild_alert_ticker();
}

// Posts a plain text, also before there is a manager, since get_alert_menu then gives the shared
// menu. A default date as expiry marks an alert meant for a single showing, which
// rebuild_alert_ticker handles.
void GLOBAL_SCREEN::add_alert(const RAW_STRING &text, int32_t priority, const QV_DATE &expiry)
{
    if (MENU_ITEM_SOURCE *menu = get_alert_menu())
        add_alert_item(*menu, text, priority, expiry.get_value());
    rebuild_alert_ticker();
}

// Drops expired alerts, then joins the others into one text and publishes it. The call changes the
// menu as well as reading it, so calling it twice is not the same as calling it once: undated
// alerts are marked by the first call and can go at the second.
void GLOBAL_SCREEN::rebuild_alert_ticker()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    if (MENU_ITEM_SOURCE *menu = get_alert_menu()) {
        const uint32_t today = state.game_date.get_value();
        const uint32_t undated = QV_DATE().get_value();
        QV_DATE second_day;
        second_day.set_from_value(undated);
        // The mark is one day after the default date. It differs from the default, so the next
        // rebuild sees an ordinary expiry that lies before the current game date and removes the
        // alert.
        const uint32_t shown_once = second_day.add_days(1).get_value();
        // Runs from the end because removing an item moves the later ones down; the indices still
        // to be visited stay right.
        for (int32_t i = menu->count_items() - 1; i >= 0; --i) {
            MENU_ITEM *item = menu->get_item(i);
            const uint32_t expiry = item ? item->get_value(expiry_key).get_unsigned_long() : 0;
            if (expiry == undated) {
                item->set_value(expiry_key, TYPED_VALUE::construct_unsigned_long(shown_once));
            } else if (expiry < today) {
                menu->remove_item_at(i);
                state.alert_text = RAW_STRING();
            }
        }
        const int32_t remaining = menu->count_items();
        // The ticker reads the menu of whoever is shown: the opening screen's welcome,
        // posted before any manager, is not his, and stays no longer once his menu is read.
        if (remaining == 0)
            state.alert_text = RAW_STRING();
        if (remaining > 0) {
            state.alert_text = RAW_STRING();
            // Each priority level gives its items newest first, one a pass, the levels
            // taking turns 1, 2, 3.
            int32_t given[4] = {0, 0, 0, 0};
            int32_t taken = 0;
            int32_t level = 0;
            // Traced with A of priority 1, B of priority 3 and C of priority 1, oldest first: pass
            // 0 is for level 0 and finds nothing, pass 1 takes C, pass 2 finds nothing for level
            // 2, pass 3 takes B and pass 4 takes A. The text reads C, B, A, and the loop ends
            // because all three are taken.
            for (int32_t pass = 0; pass < ticker_passes && taken < remaining; ++pass) {
                int32_t seen = 0;
                for (int32_t i = remaining - 1; i >= 0; --i) {
                    MENU_ITEM *item = menu->get_item(i);
                    const int32_t priority = item ? item->get_value(priority_key).get_long() : 0;
                    if (priority != level)
                        continue;
                    // Skips the items that this level gave in earlier passes, counted from the
                    // newest, so that the next older one is reached.
                    if (seen++ < given[level])
                        continue;
                    ++given[level];
                    ++taken;
                    RAW_STRING text = item->get_text();
                    text.strip_link_markup();
                    if (!state.alert_text.is_empty())
                        state.alert_text.append(RAW_STRING(ticker_separator));
                    state.alert_text.append(text);
                    break;
                }
                // Level 0 comes up only in the first pass, as the turn goes from 3 back to 1.
                level = level == 3 ? 1 : level + 1;
            }
        }
    }
    // The text is kept in the game state in either case; only the publishing waits until the
    // screen is initialised.
    if (is_initialised())
        publish_property(alert_key, TYPED_VALUE::construct_string(state.alert_text));
}

// Empties the menu as well as the text. With the text alone cleared, the next rebuild would bring
// the same alerts back.
void GLOBAL_SCREEN::clear_alerts()
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    state.alert_text = RAW_STRING();
    if (MENU_ITEM_SOURCE *menu = get_alert_menu())
        menu->clear_items();
    if (is_initialised())
        publish_property(alert_key, TYPED_VALUE::construct_string(state.alert_text));
}
