// The club screen's client side: its title, the tab panels it builds as its own children,
// the linked teams and the action buttons, the sub-options, and the actions and events
// that are not the squad tab's.
#include "game_screens/team_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "game_panels/filters/squad_filter.h"
#include "game_panels/info_panels/finances_panel.h"
#include "game_panels/info_panels/fixture_info_panel.h"
#include "game_panels/info_panels/fixtures_panel.h"
#include "game_panels/info_panels/key_staff_panel.h"
#include "game_panels/info_panels/squad_panel.h"
#include "game_panels/info_panels/transfers_panel.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/training_screen.h"
#include "game_screens/team_records_screen.h"
#include "game_screens/transfer_offer_screen.h"
#include "screen_framework/screen.h"
#include "widgets/arrange_attachment.h"
#include "widgets/fit_children_attachment.h"
#include "widgets/boxes.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/filter_panel.h"
#include "widgets/layout_flags.h"
#include "widgets/menu_item.h"
#include "widgets/scrolling_box.h"
#include "widgets/stick_to_sides_attachment.h"

namespace {

// The codes below are four ASCII letters packed high byte first: 0x73, 0x66, 0x69 and 0x78 give
// the tag written beside this one.
constexpr uint32_t fixture_chosen_event = 0x73666978u; // 'sfix'
constexpr uint32_t direct_target = 0x64726374u;         // 'drct'
constexpr uint32_t selected_key = 0x73656C65u;           // 'sele'
constexpr uint32_t filter_key = 0x66696C74u;             // 'filt'
constexpr uint32_t comp_key = 0x636F6D70u;               // 'comp'
constexpr uint32_t team_link_key = 0x7465616Du;          // 'team'
constexpr uint32_t date_key = 0x64617465u;               // 'date'
constexpr uint32_t person_key = 0x70657273u;             // 'pers'
// Linked teams of this kind go into a submenu of their own. The value is compared with the kind
// byte that comes with each linked team, so the two have to stay the same.
constexpr uint8_t affiliated_kind = 2;

// Looks the key up and hands the text back with its numbered placeholders still open. The caller
// fills them afterwards with insert_client or insert_number.
RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// A tab's panel fills the screen below its bars.
void fill_screen(WIDGET &panel, uint32_t id)
{
    // The id is the tab's view code. fill_current_tab gives the same code to find_child, so a
    // panel with another id would not be found when its tab is picked.
    panel.set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    panel.attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, 4), true);
}

} // namespace

// Without a team the title keeps the default colours and an empty text; without a league or a
// nation the subtitle is empty. Both texts are also kept in title_text and subtitle_text.
void TEAM_SCREEN::show_title()
{
    SCREEN_TITLE title;
    // The defaults go in first because the team's colours replace them only when there is a team.
    get_default_title_colours(title.text_colour, title.background, title.outline);
    if (team) {
        title.background = COLOUR(team->get_background_colour(0));
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.outline = COLOUR(team->get_trim_colour(0));
        title.text = RAW_STRING("<%team#1>");
        title.text.insert_client(1, team);
    }
    title_text = title.text;
    set_title(title);

    RAW_STRING subtitle;
    // A league comes before the nation, so the nation is named only for a team without a league.
    // league_position counts from 0 and -1 means no position: 2 is written as 3rd, while -1 leaves
    // just the competition's name.
    if (COMP *comp = league_name.get_comp()) {
        if (league_position != -1) {
            subtitle = translated("<%number#1-nth> in <%fixture_name#1-long>");
            subtitle.insert_number(1, league_position + 1);
            // The number and the fixture name both go in under index 1; the kind of placeholder
            // tells them apart.
            subtitle.insert_client(1, &league_name);
        } else {
            subtitle = RAW_STRING("<%comp#1-long>");
            subtitle.insert_client(1, comp);
        }
    } else if (nation) {
        subtitle = RAW_STRING("<%nation#1-long>");
        subtitle.insert_client(1, nation);
    }
    subtitle_text = subtitle;
    set_subtitle(subtitle);
}

// Adds a button for each table entry whose bit is set in status. Entries may share a bit:
// registration alone brings three buttons. The codes come back through handle_action, where
// ask_take_control, for one, opens a question before anything is sent.
void TEAM_SCREEN::add_action_buttons()
{
    struct BUTTON_ENTRY
    {
        // Used as a mask on status, so a new flag has to fit in eight bits to be listed here.
        uint8_t flag;
        const char *label;
        uint32_t code;
        const char *hint;
    };
    // The buttons are added in table order. Labels and hints are keys for translated, not finished
    // texts.
    static const BUTTON_ENTRY buttons[] = {
        {status_flags::take_control, "Take Control", actions::ask_take_control, "Take control of this team"},
        {status_flags::favourite_club, "Pick As Favourite Club", actions::favourite_club,
         "Choose this team as your favouite club"},
        {status_flags::friendly_opponent, "Pick For Friendly", actions::ask_friendly, nullptr},
        {status_flags::friendly_dates, "Confirm Date(s)", actions::friendly_dates, nullptr},
        {status_flags::offer_to_club, "Add Club To Proposal", actions::ask_add_club, "Send proposal to this club"},
        {status_flags::job_open, "Apply For Job", actions::ask_apply, "Apply to be manager of this team"},
        {status_flags::registration, "Confirm Selection", actions::ask_registration,
         "Confirm the list of selected players"},
        {status_flags::registration, "Auto", actions::auto_registration, "Automatically pick list of players"},
        {status_flags::registration, "Clear", actions::clear_registration, "Clear any changes made"},
        {status_flags::squad_numbers, "Submit Numbers", actions::ask_numbers, "Confirm the squad number list"},
        {status_flags::squad_numbers, "Auto", actions::auto_numbers,
         "Automatically deal out squad numbers to players"},
        {status_flags::squad_numbers, "Clear", actions::clear_numbers, "Clear any changes made"},
    };
    for (const BUTTON_ENTRY &button : buttons) {
        if (!(status & button.flag))
            continue;
        // A national side is nobody's favourite club.
        if (button.flag == status_flags::favourite_club && team && team->is_national())
            continue;
        // An entry without a hint passes an empty string, so that translated is not called with a
        // null key.
        add_action(translated(button.label), button.code, button.hint ? translated(button.hint) : RAW_STRING());
    }
}

// Needs linked_teams already grouped by kind, because a separator goes in wherever the kind
// differs from the entry before. Kinds 0, 0, 1, 2, 2 give separators before entries 0, 2 and 3,
// and the last two entries go into the submenu. An unsorted list would scatter separators through
// the menu.
void TEAM_SCREEN::build_linked_teams_menu()
{
    MENU_ITEM_SOURCE *menu = get_sub_options_menu();
    if (!menu)
        return;
    MENU_ITEM_SOURCE *affiliated = nullptr;
    for (int32_t i = 0; i < linked_teams.get_count(); ++i) {
        const TS_LINKED_TEAM &entry = linked_teams.get(i);
        if (i == 0 || entry.kind != linked_teams.get(i - 1).kind)
            menu->add_separator();
        MENU_ITEM_SOURCE *into = menu;
        if (entry.kind == affiliated_kind) {
            // Made at the first affiliated team, so a club without one gets no empty submenu, and
            // later ones share it. If it cannot be made, the team goes into the main menu instead.
            if (!affiliated)
                affiliated = menu->add_submenu(translated("Affiliated Teams"), MENU_ITEM::no_id);
            if (affiliated)
                into = affiliated;
        }
        RAW_STRING text("<%team#1-short>");
        text.insert_client(1, entry.team);
        MENU_ITEM *item = into->add_item(text, uint32_t(i), actions::linked_team);
        if (!item)
            continue;
        // The pointer comes back with the linked_team action, and handle_action looks for it in
        // linked_teams before it opens a screen.
        item->set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_pointer(entry.team));
        item->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_bool(entry.team == team));
    }
}

// Makes the panels of the tabs up front and leaves it to fill_current_tab to show one of them. A
// creation can give null, and that tab then simply has no panel.
void TEAM_SCREEN::build_contents()
{
    show_title();
    add_action_buttons();
    build_linked_teams_menu();

    build_squad_tab();
    if (WIDGET *staff = create_child_by_code(KEY_STAFF_PANEL::class_code)) {
        fill_screen(*staff, staff_view);
        // The staff panel gets its team here and its data later, through set_info in
        // fill_current_tab.
        if (auto *panel = dynamic_cast<KEY_STAFF_PANEL *>(staff))
            panel->attach(team);
    }
    if (WIDGET *transfers = create_child_by_code(TRANSFERS_PANEL::class_code))
        fill_screen(*transfers, transfers_view);
    // The shortlist page is a SQUAD_PANEL known by its id. It is made for every team, though
    // get_sub_options offers the tab only for a national side with own_team set.
    if (WIDGET *national = create_child_by_code(SQUAD_PANEL::class_code))
        fill_screen(*national, shortlist_view);

    if (WIDGET *box = create_child_by_code(GROUP_BOX::class_code)) {
        // The one attached last lays out first: the box takes its place, its children
        // its width, and then the list takes the height the fixture's details leave.
        box->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(0x48), 4, 4), true);
        box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), true, 0), true);
        // Has to follow the two attachments above: fill_screen attaches one more, and that one
        // must be the last so that it lays out first.
        fill_screen(*box, fixtures_view);
        auto *container = dynamic_cast<CONTAINER *>(box);
        // Both panels are made inside the box, which has to be a CONTAINER for that. Either may be
        // missing, so the steps below test each pointer before they use it.
        auto *fixtures = container ? dynamic_cast<FIXTURES_PANEL *>(
                                         container->create_child_by_code(FIXTURES_PANEL::class_code))
                                   : nullptr;
        auto *info = container ? dynamic_cast<FIXTURE_INFO_PANEL *>(
                                     container->create_child_by_code(FIXTURE_INFO_PANEL::class_code))
                               : nullptr;
        // The game answers a panel by its id: each gets one of its own before it asks.
        if (info)
            info->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(FIXTURE_INFO_PANEL::class_code));
        if (fixtures) {
            fixtures->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(FIXTURES_PANEL::class_code));
            fixtures->setup(team, 0);
        }
        if (info) {
            info->set_team_of_interest(team);
            // Until a fixture is chosen it shows that none is: its empty sections would
            // take the height the fixture list needs.
            info->fill();
            // Made by code, the panel takes the size its layout's sections give it.
            info->attach(new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all | LAYOUT_FLAGS::extend), false, 0),
                         true);
        }
        if (fixtures && info) {
            // A fixture chosen in the list goes straight to the info panel.
            EVENT chosen(fixture_chosen_event, 0);
            // The list keeps this event under selected_key, with the info panel as its handler.
            // That is why both panels have to exist before it is built.
            chosen.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(direct_target));
            chosen.set_handler(EVENT::direct_key, info);
            fixtures->set_property(selected_key, TYPED_VALUE::construct_property_list(chosen));
        }
    }
    // The finances page's boxes stand one under another and scroll: side by side they are
    // wider than the page at the smaller window sizes.
    if (auto *scroller = dynamic_cast<SCROLLING_BOX *>(create_child_by_code(SCROLLING_BOX::class_code))) {
        // The scroller carries the finances_view id, not the panel inside it, so fill_current_tab
        // has to look into the scroller to reach the panel.
        fill_screen(*scroller, finances_view);
        if (WIDGET *finances = scroller->create_child_by_code(FINANCES_PANEL::class_code)) {
            // By the rule that the last attached lays out first, the panel takes its width, stacks
            // its boxes and only then fits its height to them. In another order the height would
            // be worked out before the boxes have their places.
            finances->attach(
                new FIT_CHILDREN_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::fill | LAYOUT_FLAGS::vertical), false, 4), true);
            finances->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::top), 6, 0), true);
            finances->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::horizontal), true, 0), true);
        }
    }

    built = true;
    // Comes after the panels are made, because it finds them by id.
    fill_current_tab();
    // Toggled twice over: a rebuild keeps the filter as it was.
    filter_shown = filter_shown ? 0 : 1;
    // A filter_shown of 1 has just been set to 0, so this call brings it back to 1; a 0 goes
    // through 1 and back in the same way.
    toggle_filter();
}

// Gives the shown panel its content: finances and staff take tab_data here, while squad, transfers
// and shortlist have fill methods of their own. A tab without a panel leaves the others as they
// were, since their parent is reached through the panel to be shown.
void TEAM_SCREEN::fill_current_tab()
{
    const uint32_t tab = get_tab();
    WIDGET *shown = find_child(tab);
    // Everything else under the same parent is hidden, so a widget that should stay on every tab
    // cannot be a sibling of these panels.
    if (CONTAINER *parent = shown ? shown->get_parent_container() : nullptr)
        for (int32_t i = 0; i < parent->count_children(); ++i)
            if (WIDGET *sibling = parent->get_child(i); sibling && sibling != shown)
                sibling->hide();
    if (shown)
        shown->show();
    if (tab == finances_view) {
        // The box takes its content into its viewport when it is first laid out.
        auto *scroller = dynamic_cast<SCROLLING_BOX *>(shown);
        // Until that layout get_content gives null and the finances panel is still the scroller's
        // first child, so both places are tried.
        WIDGET *content = scroller ? scroller->get_content() : nullptr;
        if (scroller && !content && scroller->count_children() > 0)
            content = scroller->get_child(0);
        // The cast turns null into null, so a missing scroller or panel ends here without a fill.
        if (auto *panel = dynamic_cast<FINANCES_PANEL *>(content))
            panel->fill(team, own_team != 0, tab_data.get());
    } else if (tab == staff_view) {
        if (auto *panel = dynamic_cast<KEY_STAFF_PANEL *>(shown))
            panel->set_info(tab_data.get());
    } else if (tab == squad_view) {
        fill_squad_tab();
    } else if (tab == transfers_view) {
        fill_transfers_tab();
    } else if (tab == shortlist_view) {
        fill_shortlist_tab();
    }
    // The fixtures panel reads the team's fixtures itself.
    invalidate();
}

// In any mode but 0 the screen adds no sub-options and returns false. The entries are of two
// sorts: add_sub_option_item names a view within this screen, add_sub_option_from_list carries an
// action code.
bool TEAM_SCREEN::get_sub_options(SUB_OPTION_BLOCK &block)
{
    if (mode != 0)
        return false;
    const bool national = team && team->is_national();
    add_sub_option_item(block, translated("Squad"), squad_view, true);
    add_sub_option_item(block, translated("Staff"), staff_view, true);
    add_sub_option_item(block, translated("Finances/Information"), finances_view, true);
    add_sub_option_item(block, translated("Fixtures"), fixtures_view, true);
    // A club gets Transfers. A national side gets Shortlist in its place if own_team is set, and
    // neither if it is not.
    if (!national)
        add_sub_option_item(block, translated("Transfers"), transfers_view, true);
    else if (own_team)
        add_sub_option_item(block, translated("Shortlist"), shortlist_view, true);
    PROPERTY_LIST entry;
    entry.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(actions::tactics));
    // Tactics and Training are added for every team; the own_team test goes in as the last
    // argument instead of leaving the item out.
    add_sub_option_from_list(block, translated("Tactics"), entry, own_team != 0);
    entry.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(actions::training));
    add_sub_option_from_list(block, translated("Training"), entry, own_team != 0 && !national);
    // Links get lists of their own: date or team keys put into entry would still be there when it
    // is used again for History.
    PROPERTY_LIST last;
    last.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(link_action));
    last.set_value(date_key, TYPED_VALUE::construct_unsigned_long(last_match.get_date_key()));
    last.set_value(team_link_key, TYPED_VALUE::construct_long(last_match.get_team_index()));
    add_sub_option_from_list(block, translated("Last Match"), last, last_match.get_team() != nullptr);
    if (COMP *comp = league_name.get_comp()) {
        PROPERTY_LIST league;
        league.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(link_action));
        league.set_value(comp_key, TYPED_VALUE::construct_long(comp->get_index()));
        RAW_STRING text("<%comp#1-short>");
        text.insert_client(1, comp);
        add_sub_option_from_list(block, text, league, true);
    }
    entry.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(actions::history));
    add_sub_option_from_list(block, translated("History"), entry, true);
    return true;
}

// The first half of a two-step action. An ask_ action calls this, the dialog's yes event carries
// yes_action, and handle_action does the work when that one arrives. Nothing is sent to the game
// from here.
void TEAM_SCREEN::confirm(const char *question, uint32_t yes_action, const STRING_CLIENT *first)
{
    RAW_STRING text = translated(question);
    // The extra client and the team share index 1, so they must be of different kinds, such as the
    // person and the team in the question of ask_add_club.
    if (first)
        text.insert_client(1, first);
    text.insert_client(1, team);
    EVENT yes(ACTION_EVENT::action_type, 0);
    yes.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(yes_action));
    show_yes_no_dialog_with_event(translated("Please Confirm"), text, yes);
}

// Tries the actions that do not depend on the tab, then the current tab's handler, then
// GLOBAL_SCREEN. True means the action is used up, so a case that returns in the switch keeps its
// code from the tabs.
bool TEAM_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // A pending selection change belongs to the request that carried it.
    set_selection_change(-100, -100, 255);
    switch (action) {
    case actions::ask_take_control:
        confirm("Take control of <%team#1-short>?", actions::take_control, nullptr);
        return true;
    case actions::take_control:
        // Sent before the refresh is asked for, so that the refreshed data can show the change.
        send_request(request_codes::take_control);
        request_refresh();
        return true;
    case actions::favourite_club:
        send_request(request_codes::choose_favourite_club);
        request_refresh();
        return true;
    case actions::ask_friendly:
        confirm("Invite <%team#1-short> for friendly?", actions::pick_friendly, nullptr);
        return true;
    case actions::pick_friendly:
        send_request(request_codes::choose_friendly_opponent);
        return true;
    case actions::friendly_dates:
        send_request(request_codes::return_to_friendly);
        return true;
    case actions::ask_add_club:
        confirm("Offer <%person#1-surname> to <%team#1-short>?", actions::add_club, offered_player);
        return true;
    case actions::add_club:
        // The request goes out before the screen changes, and the offer screen is given the same
        // offered_player.
        send_request(request_codes::add_club_to_offer);
        goto_screen(new TRANSFER_OFFER_SCREEN(nullptr, offered_player, 2));
        return true;
    case actions::ask_apply:
        confirm("Apply to be manager of <%team#1-short>?", actions::apply, nullptr);
        return true;
    case actions::apply:
        send_request(request_codes::apply_for_job);
        request_refresh();
        return true;
    case actions::history:
        // Without a team nothing opens, but the action still counts as handled and is not passed
        // on. Tactics and training do the same.
        if (team)
            goto_screen(new TEAM_RECORDS_SCREEN(team));
        return true;
    case actions::tactics:
        if (team)
            goto_screen(new TACTIC_SCREEN(team, 0, -1));
        return true;
    case actions::training:
        if (team)
            goto_screen(new TRAINING_SCREEN(team));
        return true;
    case actions::linked_team: {
        // The type is tested before the pointer is taken; a value of another type becomes null and
        // opens nothing.
        const TYPED_VALUE &value = event.get_value(MENU_ITEM::info_1_key);
        auto *linked = value.get_type() == TYPED_VALUE::type_pointer ? static_cast<TEAM_BASE *>(value.get_pointer())
                                                                      : nullptr;
        // Only a team of the list is opened: the menu's value is a pointer.
        for (int32_t i = 0; linked && i < linked_teams.get_count(); ++i)
            if (linked_teams.get(i).team == linked) {
                // Until an entry matches, the pointer is only compared and not followed, so one
                // that is no longer in the list opens nothing.
                goto_screen(new TEAM_SCREEN(linked, this, nullptr, 0, screen_id, nullptr, 255));
                break;
            }
        return true;
    }
    // These go to the squad handler whatever tab is shown, because the buttons come from status
    // and not from the tab. The handler's answer is final here: even false does not go on to
    // GLOBAL_SCREEN.
    case actions::ask_registration:
    case actions::confirm_registration:
    case actions::ask_numbers:
    case actions::confirm_numbers:
    case actions::confirm_selection:
        return handle_squad_action(action, event);
    default:
        break;
    }
    // A tab's handler sees an action only while its tab is current, so two tabs may use the same
    // code. One that returns false lets the action go on to GLOBAL_SCREEN.
    const uint32_t tab = get_tab();
    if (tab == staff_view)
        if (auto *panel = dynamic_cast<KEY_STAFF_PANEL *>(find_child(staff_view)); panel && panel->handle_action(action, event))
            return true;
    if (tab == squad_view && handle_squad_action(action, event))
        return true;
    if (tab == transfers_view && handle_transfers_action(action, event))
        return true;
    if (tab == shortlist_view && handle_shortlist_action(action, event))
        return true;
    return GLOBAL_SCREEN::handle_action(action, event);
}

bool TEAM_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case built_type: {
        if (team)
            update_club_pictures(team, uint32_t(team->get_unique_id()));
        if (availability_wanted)
            show_selection_check();
        // The filter is published as a screen property while the screen is open. closed_type sets
        // it to null again, so that no pointer to this screen's filter stays behind.
        set_current_screen_property(filter_key, TYPED_VALUE::construct_pointer(get_squad_filter()));
        GLOBAL_SCREEN::handle_event(type, event);
        return true;
    }
    case closed_type:
        set_current_screen_property(filter_key, TYPED_VALUE::construct_null());
        return GLOBAL_SCREEN::handle_event(type, event);
    // The filter is not applied here; a change asks for fresh data instead.
    case FILTER_PANEL::updated_type:
        request_refresh();
        return true;
    // Copies the player menu into the menu that the event brings. Without a person, a source menu
    // or a menu to fill, the base class gets the event.
    case 0x636E7478u: { // 'cntx'
        PERSON *person = event_person(event, true);
        MENU_ITEM_SOURCE *menu = player_menu.get();
        const TYPED_VALUE &items = event.get_value(MENU_ITEM::items_key);
        auto *into = items.get_type() == TYPED_VALUE::type_pointer ? static_cast<MENU_ITEM_SOURCE *>(items.get_pointer())
                                                                    : nullptr;
        if (!person || !menu || !into)
            return GLOBAL_SCREEN::handle_event(type, event);
        menu->set_value(person_key, TYPED_VALUE::construct_long(person->get_index()));
        for (int32_t i = 0; i < menu->count_items(); ++i)
            if (MENU_ITEM *source = menu->get_item(i))
                if (MENU_ITEM *item = into->add_item_from_properties(*source)) {
                    // Set after the copy, so it replaces the action that came from the source
                    // item. The copied items then share one action, and person_key tells which
                    // player was meant.
                    item->set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(player_menu_action));
                    item->set_value(person_key, TYPED_VALUE::construct_long(person->get_index()));
                }
        return true;
    }
    default:
        return GLOBAL_SCREEN::handle_event(type, event);
    }
}
