/*
 * Moves a set of person search criteria into a dialog's controls and back, and keeps such sets in
 * filter files. The opening function copies the caller's criteria and the context into the dialog;
 * the init event, a reset and a loaded file fill the controls from that copy, and OK and save read
 * them back into it. Players and staff share the code for name, age, language, nationality and
 * base through a table of control ids, while the rest goes by the search kind. Filling and reading
 * must agree on item ids, item actions and the cell order of the attribute grid, since nothing
 * else ties a control to its criterion. Popups are built from the context's nation and club, so
 * the context has to be set before a fill.
 */
#include "game_panels/dialogs/search_filters_dialog.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/person_search.h"
#include "database/persons/playing_data.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_screens/global_screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/edit_box.h"
#include "widgets/edit_box_checks.h"
#include "widgets/event.h"
#include "widgets/file_select_dialog.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/table.h"

#include <string>
#include <vector>

namespace {

// Each key packs four characters into one number, the first in the highest byte: 0x74, 0x69, 0x74
// and 0x6C make 0x7469746C. A shorter name is filled up with blanks, as in 'id  '.
constexpr uint32_t title_key = 0x7469746Cu;        // 'titl'
constexpr uint32_t width_key = 0x77696474u;        // 'widt'
constexpr uint32_t height_key = 0x68656967u;       // 'heig'
constexpr uint32_t hidden_key = 0x6869646Eu;       // 'hidn'
constexpr uint32_t disabled_key = 0x64697361u;     // 'disa'
constexpr uint32_t collapsed_key = 0x636F6C61u;    // 'cola'
constexpr uint32_t auto_size_key = 0x6173697Au;    // 'asiz'
constexpr uint32_t id_key = 0x69642020u;           // 'id  '
constexpr uint32_t folder_key = 0x73666F6Cu;       // 'sfol'
constexpr uint32_t file_key = 0x7366696Cu;         // 'sfil'
constexpr uint32_t top_headings_key = 0x746F7068u; // 'toph'

// The item actions that tell what a nationality or based item stands for.
constexpr uint32_t special_nationality = 0x63686E73u; // 'chns'
// Nation and region items both carry a record's unique id, so the action is what tells read_common
// in which table to look the id up.
constexpr uint32_t nationality_nation = 0x63686E6Eu;  // 'chnn'
constexpr uint32_t nationality_region = 0x63686E72u;  // 'chnr'
constexpr uint32_t based_home = 0x63686268u;          // 'chbh'
constexpr uint32_t based_abroad = 0x63686261u;        // 'chba'
constexpr uint32_t based_nation = 0x6368626Eu;        // 'chbn'
constexpr uint32_t based_region = 0x63686272u;        // 'chbr'

// Ids for items with no record behind them, counted down from the top of the unsigned range: -1 is
// 0xFFFFFFFF. eu_item and free_item are the same number, which does no harm because they stand in
// different popups. no_choice differs from all of them, so filling can use it for "nothing
// stored".
constexpr uint32_t eu_item = static_cast<uint32_t>(-1);
constexpr uint32_t basque_item = static_cast<uint32_t>(-2);
constexpr uint32_t home_item = static_cast<uint32_t>(-3);
constexpr uint32_t abroad_item = static_cast<uint32_t>(-4);
constexpr uint32_t free_item = static_cast<uint32_t>(-1);
constexpr uint32_t no_choice = static_cast<uint32_t>(-100);
// One past the last value band: the bands run from 0 to 8.
constexpr uint32_t any_value_item = 9;

using IDS = SEARCH_FILTERS_DIALOG::CRITERION_IDS;

// The values are matched to the members of CRITERION_IDS by position. Two swapped ids would still
// compile and would send a value to the wrong control.
constexpr IDS player_ids = {
    0x63707478u, 0x65707478u,              // 'cptx', 'eptx'
    0x63706167u, 0x65616D69u, 0x65616D61u, // 'cpag', 'eami', 'eama'
    0x63706C61u, 0x70706C61u,              // 'cpla', 'ppla'
    0x63706E61u, 0x70706E61u,              // 'cpna', 'ppna'
    0x63706261u, 0x70706261u,              // 'cpba', 'ppba'
};
constexpr IDS staff_ids = {
    0x636E7478u, 0x656E7478u,              // 'cntx', 'entx'
    0x636E6167u, 0x656E6169u, 0x656E6161u, // 'cnag', 'enai', 'enaa'
    0x636E6C61u, 0x706E6C61u,              // 'cnla', 'pnla'
    0x636E6E61u, 0x706E6E61u,              // 'cnna', 'pnna'
    0x636E6261u, 0x706E6261u,              // 'cnba', 'pnba'
};

// The player set's own controls.
constexpr uint32_t contract_box = 0x6370636Fu;    // 'cpco'
constexpr uint32_t contract_popup = 0x7070636Fu;  // 'ppco'
constexpr uint32_t status_box = 0x63707374u;      // 'cpst'
constexpr uint32_t status_popup = 0x70707374u;    // 'ppst'
constexpr uint32_t value_box = 0x63707661u;       // 'cpva'
constexpr uint32_t value_minimum = 0x70766D69u;   // 'pvmi'
constexpr uint32_t value_maximum = 0x70766D61u;   // 'pvma'
constexpr uint32_t positions_box = 0x6370706Fu;   // 'cppo'
constexpr uint32_t sides_box = 0x63707369u;       // 'cpsi'
constexpr uint32_t injured_box = 0x6370696Eu;     // 'cpin'
constexpr uint32_t scouted_box = 0x6370736Fu;     // 'cpso'
constexpr uint32_t interest_box = 0x63706973u;    // 'cpis'
constexpr uint32_t suitability_box = 0x63706166u; // 'cpaf'
constexpr uint32_t job_box = 0x636E6A6Fu;         // 'cnjo'
constexpr uint32_t job_popup = 0x706E6A6Fu;       // 'pnjo'

// The position boxes with their options 46 to 52, and the side boxes with 26 to 28.
constexpr uint32_t position_boxes[] = {
    0x6370676Bu, 0x63707377u, 0x63706465u, 0x6370646Du, 0x63706D69u, 0x6370616Du, 0x6370666Fu,
}; // 'cpgk', 'cpsw', 'cpde', 'cpdm', 'cpmi', 'cpam', 'cpfo'
// Box and option are tied by index: box 0 is option 46, box 2 is option 48 and box 6 is option 52.
// Reordering the array would change which criterion a box stands for.
constexpr int32_t first_position_option = 46;
constexpr uint32_t side_boxes[] = {0x6370736Cu, 0x63707363u, 0x63707372u}; // 'cpsl', 'cpsc', 'cpsr'
constexpr int32_t first_side_option = 26;

// The options by number.
constexpr int32_t nationality_any_option = 1, eu_option = 3, basque_option = 4, nation_option = 5,
                  region_option = 6;
constexpr int32_t language_any_option = 8, language_option = 9;
constexpr int32_t based_any_option = 10, based_home_option = 11, based_abroad_option = 12,
                  based_nation_option = 13, based_region_option = 14;
constexpr int32_t value_any_option = 16, value_option = 17;
constexpr int32_t status_any_option = 18, listed_option = 19;
constexpr int32_t contract_any_option = 21, contract_default_option = 22;
constexpr int32_t sides_any_option = 25;
constexpr int32_t job_any_option = 29, job_option = 30;
constexpr int32_t injured_in_option = 31, injured_out_option = 32;
constexpr int32_t suitability_any_option = 33, suitability_option = 34;
constexpr int32_t attributes_any_option = 35, attributes_option = 36;
constexpr int32_t skills_any_option = 37, skills_option = 38;
constexpr int32_t name_any_option = 39, name_option = 40;
constexpr int32_t interest_off_option = 41, interest_on_option = 42;
constexpr int32_t scouted_off_option = 43, scouted_on_option = 44;
constexpr int32_t positions_any_option = 45;
constexpr int32_t ages_any_option = 53, ages_option = 54;

// The regions list is counted in a signed byte.
constexpr size_t most_regions = 127;
// The full width of an attribute range. A range of 1 to 20 narrows nothing, and the grid is read
// that way.
constexpr int32_t range_bottom = 1;
constexpr int32_t range_top = 20;

const FILE_TYPE filter_type(".sff");

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// Puts the client into slot 1 of the pattern, the "#1" in tags such as "<%nation#1>".
RAW_STRING client_text(const char *pattern, const STRING_CLIENT *client)
{
    RAW_STRING text(pattern);
    text.insert_client(1, client, -1);
    return text;
}

// The way back from a menu item's id to its record. The result is null when there is no database
// or table, when the id is not found or when the record is of another type, so a criterion set
// from it may hold no record.
template <class T> T *record_by_unique_id(int32_t table_id, uint32_t unique_id)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    return table ? dynamic_cast<T *>(table->find_by_id(static_cast<int32_t>(unique_id))) : nullptr;
}

// Whether the text is a whole number small enough for a signed byte.
bool small_number(const RAW_STRING &text, int32_t &out)
{
    const char *p = text.get_text();
    int32_t n = text.get_length();
    int32_t start = 0;
    // Only blanks at the two ends are passed over. A blank between digits or a sign fails the
    // digit check below, so "-1" is no number here.
    while (start < n && p[start] == ' ')
        ++start;
    while (n > start && p[n - 1] == ' ')
        --n;
    // At most three digits are taken, which keeps the sum below far from overflowing: "007" gives
    // 7 and "1000" is refused.
    if (n == start || n - start > 3)
        return false;
    int32_t value = 0;
    for (int32_t i = start; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        value = value * 10 + (p[i] - '0');
    }
    // The callers store the number in a byte that is read back as signed, where 128 would turn
    // into -128.
    if (value > 127)
        return false;
    // The result is written only on success, so the caller's variable keeps its value for a text
    // that is refused.
    out = value;
    return true;
}

// The first item of the id, looking into submenus in order, of the action and the text when
// they are given: a nation and a region may share a unique id in one popup.
MENU_ITEM *find_item(const MENU_ITEM_SOURCE &menu, uint32_t id, uint32_t action, const RAW_STRING *text,
                     int32_t depth)
{
    // The search goes depth first, so an item inside an early submenu wins over a later item of
    // the outer list. A submenu entry itself is no match even when its id fits, and an action of 0
    // accepts items of every action.
    for (int32_t i = 0; i < menu.count_items(); ++i) {
        MENU_ITEM *item = menu.get_item(i);
        if (!item)
            continue;
        if (item->get_id() == id && !item->is_submenu() &&
            (action == 0 || item->get_value(MENU_ITEM::action_key).get_unsigned_long() == action) &&
            (!text || item->get_text().equals(*text)))
            return item;
        // The depth limit ends the descent into nested menus; entries below the deepest list are
        // not found.
        if (item->is_submenu() && depth < MENU_ITEM_SOURCE::deepest_list)
            if (MENU_ITEM *inner =
                    find_item(*static_cast<MENU_ITEM_SOURCE *>(item), id, action, text, depth + 1))
                return inner;
    }
    return nullptr;
}

// The first item that can be chosen, looking into submenus in order.
MENU_ITEM *first_choosable(const MENU_ITEM_SOURCE &menu, int32_t depth)
{
    // Separators are passed over and a submenu counts only through what it holds. The result is
    // null for an empty menu or one with nothing but separators and empty submenus.
    for (int32_t i = 0; i < menu.count_items(); ++i) {
        MENU_ITEM *item = menu.get_item(i);
        if (!item || item->is_separator())
            continue;
        if (!item->is_submenu())
            return item;
        if (depth < MENU_ITEM_SOURCE::deepest_list)
            if (MENU_ITEM *inner = first_choosable(*static_cast<MENU_ITEM_SOURCE *>(item), depth + 1))
                return inner;
    }
    return nullptr;
}

} // namespace

// ---- The context.

void SEARCH_FILTER_CONTEXT::setup(HUMAN_NON_PLAYER *human, const PERSON_SEARCH &search)
{
    nation = PERSON_SEARCH_CRITERIA::reference_nation(human, nullptr);
    kind = search.get_kind();
    const TEAM_BASE *team = human ? human->get_club_team() : nullptr;
    // A cast of a null pointer gives null, so a missing human, a human without a team and a team
    // that is no TEAM all end with no club.
    const auto *side = dynamic_cast<const TEAM *>(team);
    club = side ? side->get_club() : nullptr;
}

// The order is nation, kind, club, and read() takes them in the same order; a change here needs
// the same change there.
bool SEARCH_FILTER_CONTEXT::write(DATA_STREAM &message) const
{
    return DATABASE::write_record_reference_16(nation, message) && message.write_char(kind) &&
           DATABASE::write_club_reference(club, message);
}

bool SEARCH_FILTER_CONTEXT::read(DATA_STREAM &message)
{
    // Everything is read into locals first, so a message that breaks off leaves the context as it
    // was.
    int16_t index = -1;
    uint8_t read_kind = 0;
    CLUB *read_club = nullptr;
    DATABASE *database = get_database();
    if (!database || !message.read_short(index) || !message.read_char(read_kind) ||
        !database->read_club_reference(read_club, message))
        return false;
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    // An index outside the table, a negative one for instance, means no nation and is not a
    // failure: the rest of the context is still taken over.
    nation = nations && index >= 0 && index < nations->get_count()
                 ? dynamic_cast<NATION *>(nations->get_record(index))
                 : nullptr;
    kind = read_kind;
    club = read_club;
    return true;
}

// ---- The dialog.

PERSISTENT *SEARCH_FILTERS_DIALOG::CLASS_INFO::create() const
{
    return new SEARCH_FILTERS_DIALOG;
}

const PERSISTANT_CLASS_INFO &SEARCH_FILTERS_DIALOG::get_static_class_info()
{
    // Made on the first call and not deleted, so the reference stays valid whenever it is asked
    // for, during start-up and shutdown as well.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

SEARCH_FILTERS_DIALOG::SEARCH_FILTERS_DIALOG()
    : DIALOG(2, true), file_name("default"), filter_folder(FOLDER::data_folder)
{
    criteria.reset();
}

SEARCH_FILTERS_DIALOG::~SEARCH_FILTERS_DIALOG() = default;

bool SEARCH_FILTERS_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, "person search filter", value))
        return true;
    return DIALOG::get_property(key, value);
}

// Has to come before the controls are filled: the nation decides the languages, the home item and
// the EU item, the club decides the Basque item, and a suitability of 0 disables that box.
void SEARCH_FILTERS_DIALOG::set_context(const SEARCH_FILTER_CONTEXT &context, int32_t suitability_value)
{
    context_nation = context.nation;
    search_kind = context.kind;
    context_club = context.club;
    suitability = suitability_value;
}

bool SEARCH_FILTERS_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == ACTION_EVENT::action_type) {
        // Action events passing through are marked with this dialog, so whoever handles one
        // further on can find the dialog and the criteria it holds.
        event.set_value(dialog_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
        return DIALOG::handle_event(type, event);
    }
    // Box changes end here: the answer of update_linked_control is returned and DIALOG does not
    // see the event.
    if (type == box_changed_type)
        return update_linked_control(event);
    if (type == init_type)
        fill_controls();
    return DIALOG::handle_event(type, event);
}

bool SEARCH_FILTERS_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    switch (action) {
    case ok_action:
        // The controls are read before DIALOG goes on with the action, so the criteria are up to
        // date by the time the action has any effect outside.
        read_controls();
        return DIALOG::handle_action(action, event);
    case reset_action:
        // Only the dialog's own copy is reset and shown again; the dialog stays open, and the
        // criteria the caller passed in are not touched.
        criteria.reset();
        fill_controls();
        return true;
    case save_action: {
        // Saving takes two steps. The controls are read now, and the chooser answers later with
        // save_chosen_action, which writes the criteria as they were read here without reading the
        // controls again.
        read_controls();
        file_name = FILE_NAME(translated("my filter<COMMENT default filter file name for saving>"));
        WIDGET *chooser = show_file_save_dialog(STRING(translated("Save Filter")), filter_folder, file_name,
                                                filter_type, save_chosen_action);
        if (chooser)
            chooser->set_property(dialog_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
        return true;
    }
    case load_action: {
        // Loading takes two steps as well: the criteria stay as they are until load_chosen_action
        // brings the chosen file.
        WIDGET *chooser = show_file_open_dialog(STRING(translated("Load Filter")), filter_folder, filter_type,
                                                load_chosen_action);
        if (chooser)
            chooser->set_property(dialog_key, TYPED_VALUE::construct_pointer(static_cast<WIDGET *>(this)));
        return true;
    }
    case save_chosen_action:
        return save_filter_file(event);
    case load_chosen_action:
        return load_filter_file(event);
    default:
        return DIALOG::handle_action(action, event);
    }
}

void SEARCH_FILTERS_DIALOG::fill_controls()
{
    if (search_kind == staff_search) {
        fill_staff_controls();
        fill_staff_attribute_grid();
    } else if (search_kind != draft_search) {
        fill_player_controls();
        fill_player_attribute_grid();
    }
}

void SEARCH_FILTERS_DIALOG::read_controls()
{
    if (search_kind == staff_search) {
        read_staff_controls();
        read_staff_attribute_grid();
    } else {
        read_player_controls();
        read_player_attribute_grid();
    }
}

// ---- Controls.

bool SEARCH_FILTERS_DIALOG::criteria_option(int32_t option) const
{
    // An option's number is its bit in the 64-bit mask. The one must be widened before the shift,
    // because options such as 46 lie beyond the bits of a plain int.
    return (criteria.criteria & (uint64_t(1) << option)) != 0;
}

void SEARCH_FILTERS_DIALOG::set_option(int32_t option)
{
    // Goes through set_criterion instead of setting the bit directly, because the options stand in
    // groups: reading relies on an "any" option clearing the other options of its group.
    criteria.set_criterion(uint64_t(1) << option, context_nation);
}

bool SEARCH_FILTERS_DIALOG::is_box_on(uint32_t id)
{
    TYPED_VALUE value;
    // A missing box counts as off, so reading a layout without it sets the "any" or off side of
    // that criterion.
    return get_child_property(id, CHECK_BOX::selected_key, value) && value.get_bool();
}

void SEARCH_FILTERS_DIALOG::set_linked_state(uint32_t box_id)
{
    // The linked property of a box holds the id of the control, or group of controls, that is
    // usable only while the box is ticked. A box without it has nothing to update.
    TYPED_VALUE linked;
    if (!get_child_property(box_id, linked_key, linked))
        return;
    const uint32_t linked_id = linked.get_unsigned_long();
    // Enabled first, so that a group disabled already passes the state on to children
    // that were enabled since.
    set_child_property(linked_id, disabled_key, TYPED_VALUE::construct_bool(false));
    if (!is_box_on(box_id))
        set_child_property(linked_id, disabled_key, TYPED_VALUE::construct_bool(true));
}

void SEARCH_FILTERS_DIALOG::set_box(uint32_t id, bool on, bool update_link)
{
    // The box is set before the link is updated, because set_linked_state reads the box to decide
    // between enabled and disabled.
    set_child_property(id, CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(on));
    if (update_link)
        set_linked_state(id);
}

POPUP_BUTTON *SEARCH_FILTERS_DIALOG::find_popup(uint32_t id)
{
    return dynamic_cast<POPUP_BUTTON *>(find_child(id));
}

void SEARCH_FILTERS_DIALOG::show_no_choice(uint32_t popup_id)
{
    // no_choice is the id of none of the fixed items, so a popup showing "Any" here is not
    // mistaken for one set to EU, Basque, home or abroad.
    if (POPUP_BUTTON *popup = find_popup(popup_id))
        popup->select_by_text(translated("Any<COMMENT search ANY text>"), no_choice, true);
}

void SEARCH_FILTERS_DIALOG::choose(uint32_t popup_id, uint32_t item_id, uint32_t action)
{
    POPUP_BUTTON *popup = find_popup(popup_id);
    if (!popup)
        return;
    // The item is looked up by id and action, so nation 12 is not confused with region 12. When
    // the menu has no such item, for example a stored Basque option in a context that does not
    // offer it, only the id is set on the popup.
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    if (MENU_ITEM *item = items ? find_item(*items.get(), item_id, action, nullptr, 0) : nullptr)
        popup->select_item(item, true);
    else
        popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(item_id));
}

// Turns a popup's selection back into the item, whose action and id the readers need. The result
// is null when the popup is missing, has no menu or shows a selection that is no item, as after
// show_no_choice.
MENU_ITEM *SEARCH_FILTERS_DIALOG::chosen_item(uint32_t popup_id)
{
    POPUP_BUTTON *popup = find_popup(popup_id);
    if (!popup)
        return nullptr;
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    if (!items)
        return nullptr;
    // The label tells apart two items of the same id.
    TYPED_VALUE label;
    popup->get_property(WIDGET::text_key, label);
    const RAW_STRING shown = label.get_string();
    // Id and label together pick the right one when a nation and a region both have, say, id 5.
    if (MENU_ITEM *item = find_item(*items.get(), popup->get_selection(), 0, &shown, 0))
        return item;
    // If the label fits no item the id alone decides, and the first match in menu order wins.
    return find_item(*items.get(), popup->get_selection(), 0, nullptr, 0);
}

bool SEARCH_FILTERS_DIALOG::read_number(uint32_t id, int32_t &out)
{
    TYPED_VALUE value;
    // False for a missing control as well as for a text that is no whole number from 0 to 127; out
    // then keeps its value.
    if (!get_child_property(id, WIDGET::text_key, value))
        return false;
    return small_number(value.get_string(), out);
}

bool SEARCH_FILTERS_DIALOG::update_linked_control(EVENT &event)
{
    if (!event.has_property(EVENT::target_key))
        return false;
    auto *box = dynamic_cast<WIDGET *>(event.get_handler(EVENT::target_key));
    if (!box)
        return false;
    TYPED_VALUE linked;
    // A box with nothing linked to it is finished here. The event still counts as handled.
    if (!box->get_property(linked_key, linked))
        return true;
    // The enabled state follows the box both ways, but a choice is made only for a box that has
    // just been ticked; one that was cleared stops at the check below.
    set_linked_state(box->get_id());
    TYPED_VALUE on;
    if (!box->get_property(CHECK_BOX::selected_key, on) || !on.get_bool())
        return true;
    POPUP_BUTTON *popup = find_popup(linked.get_unsigned_long());
    // Nothing is chosen when the linked control is no popup, such as an edit box or a group, or
    // when the popup already has a choice. A popup that shows "Any" has no chosen item, so it goes
    // on and gets its first real one.
    if (!popup || chosen_item(popup->get_id()))
        return true;
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    // A submenu is no choice of its own: its first item is taken.
    if (MENU_ITEM *first = items ? first_choosable(*items.get(), 0) : nullptr)
        popup->select_item(first, true);
    return true;
}

void SEARCH_FILTERS_DIALOG::fill_language_popup(POPUP_BUTTON &popup)
{
    popup.clear_items();
    // Without a nation there are no languages to offer.
    if (!context_nation)
        return;
    // The item id is the language's place with the nation, from 1 to 3, and not its place in the
    // menu. With no second language the menu holds ids 1 and 3. Id 0 stays free because a stored
    // choice of 0 counts as no language.
    const LANGUAGE *languages[] = {context_nation->get_first_language(),
                                   context_nation->get_second_language(),
                                   context_nation->get_third_language()};
    for (uint32_t i = 0; i < 3; ++i)
        if (languages[i])
            popup.add_item(client_text("<%language#1>", languages[i]), i + 1, 0);
}

namespace {

void add_leading_nations(MENU_ITEM_SOURCE *menu, uint32_t action)
{
    // A null menu is accepted, so the callers can pass the result of add_submenu straight in.
    if (menu)
        GLOBAL_SCREEN::fill_nation_menu(*menu, 1, action);
}

void add_regions(MENU_ITEM_SOURCE *menu, uint32_t action)
{
    DATABASE *database = get_database();
    if (!menu || !database)
        return;
    std::vector<REGION *> regions;
    database->collect_regions(regions);
    if (regions.size() > most_regions)
        regions.resize(most_regions);
    // The item id is the region's unique id, which record_by_unique_id turns back into the region
    // when the popup is read.
    for (REGION *region : regions)
        menu->add_item(client_text("<%region#1>", region), static_cast<uint32_t>(region->get_unique_id()),
                       action);
}

} // namespace

// Rebuilds the menu from nothing, so it has to run before an item is chosen in it. EU and Basque
// are offered only when the context's nation or club qualifies, while the submenus for nations and
// regions are added in every case.
void SEARCH_FILTERS_DIALOG::fill_nationality_popup(POPUP_BUTTON &popup)
{
    popup.clear_items();
    if (context_nation && context_nation->domestic_status == 2)
        popup.add_item(translated("EU National"), eu_item, special_nationality);
    if (context_club && context_club->is_basque_club())
        popup.add_item(translated("Basque"), basque_item, special_nationality);
    add_leading_nations(
        popup.add_submenu(
            translated("Nations<COMMENT: search filter dialog 'other' nationality list submenu>"),
            MENU_ITEM::no_id, 0),
        nationality_nation);
    add_regions(popup.add_submenu(translated("Regions<COMMENT: search filter dialog region list submenu>"),
                                  MENU_ITEM::no_id, 0),
                nationality_region);
}

void SEARCH_FILTERS_DIALOG::fill_based_popup(POPUP_BUTTON &popup)
{
    popup.clear_items();
    // Without a nation there is no home to be based in.
    if (context_nation)
        popup.add_item(client_text("<%nation#1>", context_nation), home_item, based_home);
    // Abroad is offered even without a nation; only the home item needs one.
    popup.add_item(translated("Abroad"), abroad_item, based_abroad);
    add_leading_nations(
        popup.add_submenu(translated("Nations<COMMENT search filters dialog other nations 'based' list>"),
                          MENU_ITEM::no_id, 0),
        based_nation);
    add_regions(
        popup.add_submenu(translated("Regions<COMMENT: search filter dialog region list 'based' submenu>"),
                          MENU_ITEM::no_id, 0),
        based_region);
}

void SEARCH_FILTERS_DIALOG::fill_value_popup(POPUP_BUTTON &popup, bool maximum)
{
    popup.clear_items();
    popup.add_item(translated("Free<COMMENT 'free' transfer value string>"), free_item, 0);
    // The item id is the band's number, 0 to 8, and the label is that band's figure. "Free" stands
    // below them with id -1, and "Any" above them with 9, in the maximum popup only.
    for (uint8_t band = 0; band < 9; ++band) {
        RAW_STRING text("<%cash#1-short-roundlarge>");
        text.insert_cash(1, CASH(PERSON_SEARCH_CRITERIA::get_value_band_figure(band)));
        popup.add_item(text, band, 0);
    }
    if (maximum)
        popup.add_item(translated("Any<COMMENT search ANY text>"), any_value_item, 0);
}

// Shows the criteria that players and staff have in common. Each group first rebuilds its popup if
// it has one, then sets the box, which also enables or disables the linked control, and last
// chooses the item or shows "Any".
void SEARCH_FILTERS_DIALOG::fill_common(const CRITERION_IDS &ids)
{
    // Name words.
    const bool named = criteria_option(name_option) && !criteria.text.is_empty();
    // The option alone is not enough: with an empty text the box is shown off.
    set_box(ids.name_box, named, true);
    set_child_property(ids.name_edit, WIDGET::text_key,
                       TYPED_VALUE::construct_string(named ? criteria.text : RAW_STRING()));

    // Ages: the boxes always show what is stored.
    const bool aged = criteria_option(ages_option) && (static_cast<int8_t>(criteria.age_min) >= 1 ||
                                                       static_cast<int8_t>(criteria.age_max) >= 1);
    // The ages are bytes read as signed, so 255 is -1. With both ages below 1 the box is off even
    // if the option is set.
    set_box(ids.age_box, aged, true);
    // An unset age of 255 is shown as "-1". When the text is read again it is refused as no
    // number, so the stored value survives.
    set_child_property(
        ids.age_minimum, WIDGET::text_key,
        TYPED_VALUE::construct_string(RAW_STRING(std::to_string(int8_t(criteria.age_min)).c_str())));
    set_child_property(
        ids.age_maximum, WIDGET::text_key,
        TYPED_VALUE::construct_string(RAW_STRING(std::to_string(int8_t(criteria.age_max)).c_str())));

    // Language.
    if (POPUP_BUTTON *popup = find_popup(ids.language_popup))
        fill_language_popup(*popup);
    // Reading stores 255, which is -1 as a signed byte, for a box that is off, and 0 when no item
    // was chosen. Both count as no language here.
    const bool speaks = criteria_option(language_option) && static_cast<int8_t>(criteria.language_choice) > 0;
    set_box(ids.language_box, speaks, true);
    if (speaks)
        choose(ids.language_popup, criteria.language_choice, 0);
    else
        show_no_choice(ids.language_popup);

    // Nationality: the first criterion that holds wins.
    if (POPUP_BUTTON *popup = find_popup(ids.nationality_popup))
        fill_nationality_popup(*popup);
    // The order is nation, region, EU, Basque. A nation or region option whose record is missing
    // does not count, and the search goes on to the next one.
    uint32_t nationality = no_choice;
    uint32_t nationality_action = special_nationality;
    if (criteria_option(nation_option) && criteria.nationality_nation) {
        nationality = static_cast<uint32_t>(criteria.nationality_nation->get_unique_id());
        nationality_action = nationality_nation;
    } else if (criteria_option(region_option) && criteria.nationality_region) {
        nationality = static_cast<uint32_t>(criteria.nationality_region->get_unique_id());
        nationality_action = nationality_region;
    } else if (criteria_option(eu_option)) {
        nationality = eu_item;
    } else if (criteria_option(basque_option)) {
        nationality = basque_item;
    }
    set_box(ids.nationality_box, nationality != no_choice, true);
    if (nationality != no_choice)
        choose(ids.nationality_popup, nationality, nationality_action);
    else
        show_no_choice(ids.nationality_popup);

    // Where based.
    if (POPUP_BUTTON *popup = find_popup(ids.based_popup))
        fill_based_popup(*popup);
    uint32_t based = no_choice;
    // Home and abroad leave the action at 0, which matches an item of every action; nation and
    // region set their own because their ids may be equal.
    uint32_t based_action = 0;
    if (criteria_option(based_nation_option) && criteria.workplace_nation) {
        based = static_cast<uint32_t>(criteria.workplace_nation->get_unique_id());
        based_action = based_nation;
    } else if (criteria_option(based_region_option) && criteria.workplace_region) {
        based = static_cast<uint32_t>(criteria.workplace_region->get_unique_id());
        based_action = based_region;
    } else if (criteria_option(based_home_option)) {
        based = home_item;
    } else if (criteria_option(based_abroad_option)) {
        based = abroad_item;
    }
    set_box(ids.based_box, based != no_choice, true);
    if (based != no_choice)
        choose(ids.based_popup, based, based_action);
    else
        show_no_choice(ids.based_popup);
}

void SEARCH_FILTERS_DIALOG::fill_player_controls()
{
    const CRITERION_IDS &ids = player_ids;
    fill_common(ids);

    // Contract and transfer status: the layout's items.
    const bool contract = !criteria_option(contract_any_option);
    // The box is on whenever the "any" option is not set, even if none of the three contract
    // options is. The choice then falls to option 22.
    set_box(contract_box, contract, true);
    if (contract)
        choose(contract_popup,
               criteria_option(23)   ? 23u
               : criteria_option(24) ? 24u
                                     : uint32_t(contract_default_option),
               0);
    else
        show_no_choice(contract_popup);
    const bool status = !criteria_option(status_any_option);
    set_box(status_box, status, true);
    // Only option 19 is tested; without it the item with id 20 is chosen. The layout's item ids
    // are the option numbers themselves.
    if (status)
        choose(status_popup, criteria_option(listed_option) ? uint32_t(listed_option) : 20u, 0);
    else
        show_no_choice(status_popup);

    // Value bands.
    if (POPUP_BUTTON *popup = find_popup(value_minimum))
        fill_value_popup(*popup, false);
    if (POPUP_BUTTON *popup = find_popup(value_maximum))
        fill_value_popup(*popup, true);
    const bool valued = !criteria_option(value_any_option);
    set_box(value_box, valued, true);
    if (valued) {
        // The signed step matters: a stored 255 becomes -1 and then 0xFFFFFFFF, the id of "Free".
        // Converted directly it would be 255, which is the id of no item.
        choose(value_minimum, static_cast<uint32_t>(static_cast<int8_t>(criteria.value_band_min)), 0);
        choose(value_maximum, static_cast<uint32_t>(static_cast<int8_t>(criteria.value_band_max)), 0);
    } else {
        show_no_choice(value_minimum);
        show_no_choice(value_maximum);
    }

    // Positions and sides: only the switch's linked control follows the fill.
    const bool positions = !criteria_option(positions_any_option);
    set_box(positions_box, positions, true);
    // A single position is ticked only while the whole group is on.
    for (int32_t i = 0; i < 7; ++i)
        set_box(position_boxes[i], positions && criteria_option(first_position_option + i), false);
    const bool sides = !criteria_option(sides_any_option);
    set_box(sides_box, sides, true);
    for (int32_t i = 0; i < 3; ++i)
        set_box(side_boxes[i], sides && criteria_option(first_side_option + i), false);

    set_box(injured_box, criteria_option(injured_out_option), false);
    set_box(scouted_box, criteria_option(scouted_on_option), false);
    set_box(interest_box, criteria_option(interest_on_option), false);
    set_box(suitability_box, suitability != 0 && criteria_option(suitability_option), false);
    // Without a suitability value there is nothing to compare with, so the box is shown off and
    // cannot be ticked.
    set_child_property(suitability_box, disabled_key, TYPED_VALUE::construct_bool(suitability == 0));
}

void SEARCH_FILTERS_DIALOG::fill_staff_controls()
{
    const CRITERION_IDS &ids = staff_ids;
    fill_common(ids);
    const bool job = criteria_option(job_option);
    set_box(job_box, job, true);
    // The job popup's item ids are the stored job kinds, so no translation is needed in either
    // direction.
    if (job)
        choose(job_popup, criteria.job_kind, 0);
    else
        show_no_choice(job_popup);
}

void SEARCH_FILTERS_DIALOG::fill_player_attribute_grid()
{
    fill_attribute_grid(false);
}

void SEARCH_FILTERS_DIALOG::fill_staff_attribute_grid()
{
    fill_attribute_grid(true);
}

namespace {

// The cell walk shared by filling and reading: an even attribute on the left, an odd one on
// the right, the row moving on before each odd one.
struct GRID_WALK
{
    // Players start in row 0: attribute 0 goes to row 0 on the left, 1 to row 1 on the right, 2 to
    // row 1 on the left. Staff start at -1, so attribute 0 lands in the heading row and 1 and 2
    // share row 0.
    explicit GRID_WALK(bool staff) : row(staff ? -1 : 0) {}
    void next(int32_t attribute)
    {
        // The row depends on the calls made before, so next() has to be called for each attribute
        // in order from 0, also for those that are then passed over. Column 0 or 2 holds the name,
        // and the range stands one column further on.
        column = attribute % 2 == 0 ? 0 : 2;
        if (attribute % 2 == 1)
            ++row;
    }
    int32_t column = 0;
    int32_t row;
};

WIDGET *add_range_box(GROUP_BOX &group, uint32_t id, int32_t value)
{
    PROPERTY_LIST properties;
    // The same two ids are used in every group of the grid, so a box can be found only through its
    // own group and not through the dialog.
    properties.set_value(id_key, TYPED_VALUE::construct_unsigned_long(id));
    properties.set_value(width_key, TYPED_VALUE::construct_short(25));
    properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING(std::to_string(value).c_str())));
    WIDGET *box = group.create_child(EDIT_BOX::class_code, &properties);
    if (!box)
        return nullptr;
    auto *number = new IS_NUMBER_ATTACHMENT;
    // Whole numbers from 0 to 20 and at most two characters are allowed, which fits what
    // small_number accepts on reading.
    number->allow_fraction = false;
    number->minimum = 0;
    number->maximum = range_top;
    box->attach(new MAX_LENGTH_ATTACHMENT(2), true);
    box->attach(number, true);
    return box;
}

} // namespace

void SEARCH_FILTERS_DIALOG::fill_attribute_grid(bool staff)
{
    auto *table = dynamic_cast<TABLE *>(find_child(staff ? staff_grid_id : player_grid_id));
    // A table that is not shown is left alone. The opening function hides the grid of the other
    // kind, so only the grid in use gets its cells.
    if (!table || !table->is_shown())
        return;
    // Cleared first, because a reset or a loaded file fills the grid again while the dialog is
    // open.
    table->clear(true);
    // The walk needs four columns, and the staff walk a heading row for its first
    // attribute; a table without them gets nothing.
    TYPED_VALUE headings;
    table->get_property(top_headings_key, headings);
    if (!table->get_current_layout() || table->get_current_layout()->count_columns() < 4 ||
        (staff && headings.get_long() < 1))
        return;
    const int32_t count =
        staff ? PERSON_SEARCH_CRITERIA::skill_count : PERSON_SEARCH_CRITERIA::attribute_count;
    // The arrays are used in place, with the index of the attribute in the walk; reading writes to
    // the same places.
    const uint8_t *minimums = staff ? criteria.skill_min : criteria.attribute_min;
    const uint8_t *maximums = staff ? criteria.skill_max : criteria.attribute_max;
    GRID_WALK walk(staff);
    for (int32_t i = 0; i < count; ++i) {
        walk.next(i);
        RAW_STRING name;
        if (staff)
            NON_PLAYING_DATA::staff_attribute_name(i, name, 2);
        else
            player_attribute_name(i, name, 2);
        PROPERTY_LIST caption;
        caption.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
        caption.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(name));
        // When a cell or one of its children cannot be made, the fill stops and the attributes
        // before it keep their cells.
        if (!table->create_cell(walk.column, walk.row, LABEL::class_code, caption))
            return;
        auto *group = dynamic_cast<GROUP_BOX *>(
            table->create_cell(walk.column + 1, walk.row, GROUP_BOX::class_code, PROPERTY_LIST()));
        if (!group)
            return;
        group->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::vertical), true, 1), true);
        group->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::left), 5, 0), true);
        // Read as signed, so an unset 255 is -1. Below, a minimum under 1 is shown as 1 and a
        // maximum under 1 as 20, so an unset pair appears as 1 to 20, which reading takes as no
        // restriction.
        const int32_t minimum = static_cast<int8_t>(minimums[i]);
        const int32_t maximum = static_cast<int8_t>(maximums[i]);
        if (!add_range_box(*group, range_minimum_id, minimum < range_bottom ? range_bottom : minimum))
            return;
        PROPERTY_LIST dash;
        dash.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(
                                     translated("-<COMMENT: range separator. F.ex: '0' - '1'>")));
        dash.set_value(auto_size_key, TYPED_VALUE::construct_long(3));
        if (!group->create_child(LABEL::class_code, &dash))
            return;
        if (!add_range_box(*group, range_maximum_id, maximum < range_bottom ? range_top : maximum))
            return;
    }
}

// The reverse of fill_common. A box that is off sets the "any" option of its group, and for name,
// language, nationality and base it also clears the stored value, so nothing of an earlier choice
// remains.
void SEARCH_FILTERS_DIALOG::read_common(const CRITERION_IDS &ids)
{
    if (is_box_on(ids.name_box)) {
        TYPED_VALUE words;
        get_child_property(ids.name_edit, WIDGET::text_key, words);
        // A ticked box with an empty text still sets the option; the next fill shows the box off
        // again.
        criteria.text = words.get_string();
        set_option(name_option);
    } else {
        criteria.text.clear();
        set_option(name_any_option);
    }

    if (is_box_on(ids.age_box)) {
        set_option(ages_option);
        // A text that is no number keeps the age stored.
        int32_t age = 0;
        if (read_number(ids.age_minimum, age))
            criteria.age_min = static_cast<uint8_t>(age);
        if (read_number(ids.age_maximum, age))
            criteria.age_max = static_cast<uint8_t>(age);
    } else {
        set_option(ages_any_option);
    }

    if (is_box_on(ids.language_box)) {
        const MENU_ITEM *item = chosen_item(ids.language_popup);
        // The ids are 1 to 3 and fit the byte. With no item chosen the choice becomes 0, which the
        // next fill shows as off.
        criteria.set_language_choice(item ? static_cast<uint8_t>(item->get_id()) : 0);
        set_option(language_option);
    } else {
        set_option(language_any_option);
        criteria.set_language_choice(static_cast<uint8_t>(-1));
    }

    // Three cases: the box off clears the group, an item chosen replaces the criterion, and a
    // ticked box without a chosen item changes nothing, so what was stored stays.
    if (!is_box_on(ids.nationality_box)) {
        set_option(nationality_any_option);
        criteria.set_nationality_nation(nullptr);
        criteria.set_nationality_region(nullptr);
    } else if (const MENU_ITEM *item = chosen_item(ids.nationality_popup)) {
        // The action decides how the id is read: as a nation's unique id, as a region's, or as one
        // of the fixed items.
        const uint32_t action = item->get_value(MENU_ITEM::action_key).get_unsigned_long();
        if (action == nationality_nation) {
            set_option(nation_option);
            criteria.set_nationality_nation(record_by_unique_id<NATION>(table_ids::nations, item->get_id()));
        } else if (action == nationality_region) {
            set_option(region_option);
            criteria.set_nationality_region(record_by_unique_id<REGION>(table_ids::regions, item->get_id()));
        } else if (action == special_nationality) {
            // Only two items carry this action, so whatever is not EU is Basque.
            set_option(item->get_id() == eu_item ? eu_option : basque_option);
        }
    }

    if (!is_box_on(ids.based_box)) {
        set_option(based_any_option);
        criteria.set_workplace_nation(nullptr);
        criteria.set_workplace_region(nullptr);
    } else if (const MENU_ITEM *item = chosen_item(ids.based_popup)) {
        // Home and abroad are known by their action alone; for nation and region the id is looked
        // up as well. As with nationality, a ticked box without a chosen item leaves the stored
        // criterion.
        switch (item->get_value(MENU_ITEM::action_key).get_unsigned_long()) {
        case based_home:
            set_option(based_home_option);
            break;
        case based_abroad:
            set_option(based_abroad_option);
            break;
        case based_nation:
            set_option(based_nation_option);
            criteria.set_workplace_nation(record_by_unique_id<NATION>(table_ids::nations, item->get_id()));
            break;
        case based_region:
            set_option(based_region_option);
            criteria.set_workplace_region(record_by_unique_id<REGION>(table_ids::regions, item->get_id()));
            break;
        default:
            break;
        }
    }
}

void SEARCH_FILTERS_DIALOG::read_player_controls()
{
    const CRITERION_IDS &ids = player_ids;
    read_common(ids);

    // The layout's item ids are the options' numbers.
    const auto item_option = [this](uint32_t popup, int32_t lowest, int32_t highest) {
        const MENU_ITEM *item = chosen_item(popup);
        // No item gives -1, which lies outside both ranges used below. The range check also keeps
        // an unexpected item id from becoming a bit number, where a shift past the mask's width
        // would be undefined.
        const int32_t option = item ? static_cast<int32_t>(item->get_id()) : -1;
        if (option >= lowest && option <= highest)
            set_option(option);
    };
    if (is_box_on(contract_box))
        item_option(contract_popup, 22, 24);
    else
        set_option(contract_any_option);
    if (is_box_on(status_box))
        item_option(status_popup, 19, 20);
    else
        set_option(status_any_option);

    if (is_box_on(value_box)) {
        const MENU_ITEM *lowest = chosen_item(value_minimum);
        const MENU_ITEM *highest = chosen_item(value_maximum);
        // Without an item the open ends are taken, "Free" for the minimum and "Any" for the
        // maximum. Cut to a byte, the id of "Free" becomes 255, which filling turns back into -1.
        criteria.set_value_bands(static_cast<uint8_t>(lowest ? lowest->get_id() : free_item),
                                 static_cast<uint8_t>(highest ? highest->get_id() : any_value_item));
        set_option(value_option);
    } else {
        set_option(value_any_option);
    }

    // Several positions or sides at once: the group is cleared first, so only the ticked
    // ones remain.
    set_option(positions_any_option);
    if (is_box_on(positions_box)) {
        // The ticked boxes are gathered and set in one call: boxes 0 and 2 give bits 46 and 48.
        uint64_t ticked = 0;
        for (int32_t i = 0; i < 7; ++i)
            if (is_box_on(position_boxes[i]))
                ticked |= uint64_t(1) << (first_position_option + i);
        // With the switch on but no box ticked, the "any" option set above stands, and the next
        // fill shows the switch off.
        if (ticked)
            criteria.set_criterion(ticked, context_nation);
    }
    // The sides work the same way as the positions, with bits 26 to 28.
    set_option(sides_any_option);
    if (is_box_on(sides_box)) {
        uint64_t ticked = 0;
        for (int32_t i = 0; i < 3; ++i)
            if (is_box_on(side_boxes[i]))
                ticked |= uint64_t(1) << (first_side_option + i);
        if (ticked)
            criteria.set_criterion(ticked, context_nation);
    }

    // These four boxes have no value beside them. Each sets one option of a pair, so an unticked
    // box is stored as a choice too and replaces an earlier tick.
    set_option(is_box_on(injured_box) ? injured_out_option : injured_in_option);
    set_option(is_box_on(scouted_box) ? scouted_on_option : scouted_off_option);
    set_option(is_box_on(interest_box) ? interest_on_option : interest_off_option);
    set_option(is_box_on(suitability_box) ? suitability_option : suitability_any_option);
}

void SEARCH_FILTERS_DIALOG::read_staff_controls()
{
    const CRITERION_IDS &ids = staff_ids;
    read_common(ids);
    if (is_box_on(job_box)) {
        const MENU_ITEM *item = chosen_item(job_popup);
        // With no item chosen the job kind becomes 0, while the option is still set.
        criteria.set_job_kind(item ? static_cast<uint8_t>(item->get_id()) : 0);
        set_option(job_option);
    } else {
        set_option(job_any_option);
    }
}

void SEARCH_FILTERS_DIALOG::read_player_attribute_grid()
{
    read_attribute_grid(false);
}

void SEARCH_FILTERS_DIALOG::read_staff_attribute_grid()
{
    read_attribute_grid(true);
}

void SEARCH_FILTERS_DIALOG::read_attribute_grid(bool staff)
{
    auto *table = dynamic_cast<TABLE *>(find_child(staff ? staff_grid_id : player_grid_id));
    if (!table)
        return;
    const int32_t ignored = staff ? skills_any_option : attributes_any_option;
    // Starts from "no restriction". The loop below switches to the other option as soon as one
    // range is found that narrows the search.
    set_option(ignored);
    const int32_t count =
        staff ? PERSON_SEARCH_CRITERIA::skill_count : PERSON_SEARCH_CRITERIA::attribute_count;
    uint8_t *minimums = staff ? criteria.skill_min : criteria.attribute_min;
    uint8_t *maximums = staff ? criteria.skill_max : criteria.attribute_max;
    // The same walk as in fill_attribute_grid, so each range is read from the cell it was written
    // to. A change to one loop needs the same change in the other.
    GRID_WALK walk(staff);
    for (int32_t i = 0; i < count; ++i) {
        walk.next(i);
        auto *group = dynamic_cast<GROUP_BOX *>(table->get_cell(walk.column + 1, walk.row));
        // An attribute without its cell keeps the stored range. The walk has already moved on, so
        // those after it still meet their own cells.
        if (!group)
            continue;
        int32_t value = 0;
        TYPED_VALUE text;
        // A text that is no number leaves the stored bound, as with the ages.
        if (group->get_child_property(range_minimum_id, WIDGET::text_key, text) &&
            small_number(text.get_string(), value))
            minimums[i] = static_cast<uint8_t>(value);
        if (group->get_child_property(range_maximum_id, WIDGET::text_key, text) &&
            small_number(text.get_string(), value))
            maximums[i] = static_cast<uint8_t>(value);
        const int32_t low = static_cast<int8_t>(minimums[i]);
        const int32_t high = static_cast<int8_t>(maximums[i]);
        // 1 to 20 lets everybody through and sets nothing, while 5 to 20 or 1 to 15 sets the
        // option. After the first such range the "any" option is gone, so the option is set only
        // once.
        if (criteria_option(ignored) && (low > range_bottom || high < range_top))
            set_option(staff ? skills_option : attributes_option);
    }
}

// ---- Filter files.

bool SEARCH_FILTERS_DIALOG::is_safe_choice(const FOLDER &folder, const FILE_NAME &name) const
{
    // A plain name inside the filter folder's tree: nothing the user types or chooses
    // writes or reads a file elsewhere.
    const std::string path = folder.get_path();
    const std::string home = FOLDER(FOLDER::data_folder).get_path();
    // A common beginning is not enough; a slash has to follow it or end it. With a data folder
    // "x/data", the path "x/data/sub" counts as inside and "x/database" does not. An empty home
    // path is refused first, because it would be the beginning of every path.
    const bool inside = !home.empty() && (path == home || (path.size() > home.size() &&
                                                           path.compare(0, home.size(), home) == 0 &&
                                                           (home.back() == '/' || path[home.size()] == '/')));
    const RAW_STRING text(name.get_text());
    // The name must also be one from which build_path makes a path with the filter type, as an
    // empty result counts as a refusal.
    return inside && !text.is_empty() && !folder.build_path(name, filter_type).is_empty();
}

namespace {

// The chosen folder and plain file name of a file dialog's answer.
bool chosen_file(const EVENT &event, FOLDER &folder, FILE_NAME &name)
{
    if (!event.has_property(folder_key) || !event.has_property(file_key))
        return false;
    const TYPED_VALUE &where = event.get_value(folder_key);
    const TYPED_VALUE &what = event.get_value(file_key);
    // Both values must have the expected types before they are used as a folder and a text.
    if (where.get_type() != TYPED_VALUE::type_folder || what.get_type() != TYPED_VALUE::type_string)
        return false;
    RAW_STRING text;
    text.assign_value(what);
    // find_char gives a position below the length when the character is there, so a name with
    // either kind of slash is refused, as are "." and "..". A name that is too long is refused
    // too, rather than cut to one the user did not choose.
    if (text.is_empty() || text.get_length() > FILE_NAME::max_length ||
        text.find_char(0, '/') < text.get_length() || text.find_char(0, '\\') < text.get_length() ||
        text.equals(RAW_STRING(".")) || text.equals(RAW_STRING("..")))
        return false;
    // The results are written only after every check has passed; on false the caller's folder and
    // name are unchanged.
    folder = where.get_folder();
    name = FILE_NAME(text);
    return true;
}

// The binary file header a filter file opens with, as the file stream writes it for
// ".sff" and version 1: the order byte, the four type characters as 16-bit values low byte
// first, the version the same way and the revision.
bool write_filter_header(DATA_STREAM &stream)
{
    // Twelve bytes: 0 for the order, then '.', 's', 'f' and 'f' each followed by a 0, then 1 and 0
    // for the version, and 0 for the revision. It is written by hand because the saving stream is
    // opened without a header.
    const uint8_t header[FILE_STREAM::header_size] = {0, '.', 0, 's', 0, 'f', 0, 'f', 0, 1, 0, 0};
    for (const uint8_t byte : header)
        if (!stream.write_char(byte))
            return false;
    return true;
}

} // namespace

bool SEARCH_FILTERS_DIALOG::save_filter_file(EVENT &event)
{
    FOLDER folder;
    FILE_NAME name;
    if (!chosen_file(event, folder, name))
        return false;
    if (!is_safe_choice(folder, name)) {
        report_error(true, "SEARCH_FILTERS_DIALOG::save_filter_file() - Filters are kept in the data folder.",
                     0);
        return false;
    }
    // Remembered before the file is opened, so the next chooser starts in this folder even if the
    // writing fails.
    filter_folder = folder;
    file_name = name;
    // Written whole beside the chosen file and then put in its place, so that a failed
    // write leaves the filter saved before as it was.
    FILE_STREAM file;
    if (!file.open_replacing_without_header(folder, name, filter_type, 0, FILE_STREAM::write_binary))
        return false;
    // The criteria are written only after a complete header, so a failure at either point counts
    // as a failed save.
    const bool written = write_filter_header(file) && criteria.write(file);
    // Closing is part of the save and its failure is reported as well. After a failed write
    // close() is not called here, and the answer is false.
    return written && file.close();
}

bool SEARCH_FILTERS_DIALOG::load_filter_file(EVENT &event)
{
    FOLDER folder;
    FILE_NAME name;
    if (!chosen_file(event, folder, name))
        return false;
    if (!is_safe_choice(folder, name)) {
        report_error(true, "SEARCH_FILTERS_DIALOG::load_filter_file() - Filters are kept in the data folder.",
                     0);
        return false;
    }
    filter_folder = folder;
    file_name = name;
    FILE_STREAM file;
    if (!file.open(folder, name, filter_type, FILE_STREAM::read_binary, 0, 0))
        return false;
    // The criteria are read straight after opening, with no step here for the header. They go into
    // the dialog's own set, and the controls are filled again only when the whole of it was read.
    const bool read = criteria.read(file);
    file.close();
    if (read)
        fill_controls();
    return read;
}

// ---- Opening.

SEARCH_FILTERS_DIALOG *open_search_filters_dialog(const PERSON_SEARCH_CRITERIA &criteria,
                                                  const SEARCH_FILTER_CONTEXT &context, int32_t suitability,
                                                  uint32_t ok_action)
{
    const PERSISTANT_CLASS_INFO &record = SEARCH_FILTERS_DIALOG::get_static_class_info();
    // create_widget below makes the dialog by its class code, so the class has to be registered by
    // then. It is registered here only if the list does not already hold this very record.
    if (CLASS_INFO_LIST::find(record.get_class_code(), record.get_category()) != &record)
        CLASS_INFO_LIST::register_class(const_cast<PERSISTANT_CLASS_INFO *>(&record));
    const char *title = "Filters for Player Search";
    switch (context.kind) {
    case 0:
        title = "Filters for Short List";
        break;
    case SEARCH_FILTERS_DIALOG::staff_search:
        title = "Filters for Staff Search";
        break;
    case SEARCH_FILTERS_DIALOG::draft_search:
        title = "Filters for Draft";
        break;
    case 3:
        title = "Filters for Scout Search";
        break;
    default:
        break;
    }
    const bool staff = context.kind == SEARCH_FILTERS_DIALOG::staff_search;
    PROPERTY_LIST properties;
    properties.set_value(title_key, TYPED_VALUE::construct_string(translated(title)));
    properties.set_value(width_key, TYPED_VALUE::construct_short(750));
    properties.set_value(height_key, TYPED_VALUE::construct_short(staff ? 400 : 600));
    WIDGET *made = create_widget(SEARCH_FILTERS_DIALOG::class_code, properties);
    auto *dialog = dynamic_cast<SEARCH_FILTERS_DIALOG *>(made);
    // A widget of another class is no use here and is deleted; deleting null does nothing, so a
    // failed creation takes the same way out.
    if (!dialog) {
        delete made;
        return nullptr;
    }
    const auto show = [dialog](uint32_t id, bool shown) {
        dialog->set_child_property(id, hidden_key, TYPED_VALUE::construct_bool(!shown));
    };
    const auto open = [dialog](uint32_t id) {
        dialog->set_child_property(id, collapsed_key, TYPED_VALUE::construct_bool(false));
    };
    // One layout holds the controls of both kinds, and the groups that do not belong to the search
    // are hidden. This also decides which attribute grid is filled, since a table that is not
    // shown is passed over.
    show(SEARCH_FILTERS_DIALOG::player_group_id, !staff);
    show(SEARCH_FILTERS_DIALOG::player_ranges_id, !staff);
    show(SEARCH_FILTERS_DIALOG::staff_group_id, staff);
    show(SEARCH_FILTERS_DIALOG::staff_ranges_id, staff);
    if (staff) {
        open(SEARCH_FILTERS_DIALOG::staff_group_id);
        open(SEARCH_FILTERS_DIALOG::staff_ranges_id);
    } else {
        open(SEARCH_FILTERS_DIALOG::player_group_id);
    }
    // The criteria and the context have to be in place before the dialog is shown. The dialog
    // works on a copy, so the caller's set stays unchanged until the caller takes the result over.
    dialog->get_criteria().copy_from(criteria);
    dialog->set_context(context, suitability);
    // This ok_action is the caller's number, given as the parameter, and not the constant of the
    // same name that handle_action switches on.
    dialog->set_button_action(DIALOG::ok_id, ok_action);
    // A dialog that cannot be shown is deleted here, so the caller gets either a shown dialog or
    // null and has nothing to clean up.
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

namespace {

// Enters the class when the program starts. It hands over the function and not the record, so the
// record is made when first asked for and does not depend on the order in which static objects are
// built.
const CLASS_INFO_ENTRY entered_search_filters_dialog(class_entry_kinds::widgets,
                                                     &SEARCH_FILTERS_DIALOG::get_static_class_info);

} // namespace
