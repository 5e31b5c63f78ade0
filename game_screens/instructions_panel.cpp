/*
 * Shows one word of tactics bits as rows of check boxes with linked choices, and reads those
 * widgets back into the same word. Refreshing goes from the details through show_word to the
 * widgets; storing goes from the widgets through read_word back to the details. A user's edit is
 * not written at once: the handler pushes an undo step and sets the store key on the current
 * screen, and the panel stores when an update brings that key with its own id. The details and the
 * player's position come from screen updates, and without details the panel is read-only.
 */
#include "game_screens/instructions_panel.h"

#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "game_panels/frame/game_widget_frame.h"
#include "match/instruction_groups.h"
#include "match/player_tactics.h"
#include "match/tactic_texts.h"
#include "match/team_tactics.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

namespace {

constexpr uint32_t checked_key = 0x736C7464u; // 'sltd'
constexpr uint32_t title_key = 0x7469746Cu;   // 'titl'
constexpr uint32_t items_key = MENU_ITEM::items_key;
// The same key as checked_key, but set on the pages widget, where it takes the id of the page to
// show.
constexpr uint32_t page_key = 0x736C7464u;          // 'sltd'
constexpr uint32_t pages_id = 0x74646D62u;          // 'tdmb'
constexpr uint32_t instructions_page = 0x706C7462u; // 'pltb'
constexpr uint32_t zonal_row = 0x63747A6Du;         // 'ctzm'
constexpr uint32_t keeper_row = 0x63647374u;        // 'cdst'
constexpr uint16_t goalkeeper_flag = 0x0001;

// The panels' own ids, by which set_title picks the label and its wording.
constexpr uint32_t player_code = 0x706C6970u;    // 'plip'
constexpr uint32_t player_sp_code = 0x70737070u; // 'pspp'
constexpr uint32_t team_code = 0x74656970u;      // 'teip'
constexpr uint32_t team_sp_code = 0x74737070u;   // 'tspp'

// A player row that, unchecked, follows a group of the team's word.
struct TEAM_COUNTERPART
{
    // The row belongs to the player's groups while the two bits count in the team's word, so they
    // cannot be replaced by the first and last bit of the player's own group.
    uint32_t row;
    uint8_t first_bit;
    uint8_t last_bit;
};

// A player row not listed here has no team text to show and reads "Mixed" when unchecked.
constexpr TEAM_COUNTERPART team_counterparts[] = {
    {0x63707373u, 0, 3},   // 'cpss' passing
    {0x63707273u, 12, 14}, // 'cprs' closing down
    {0x6374616Bu, 9, 11},  // 'ctak' tackling
    {0x636D726Bu, 26, 27}, // 'cmrk' marking
    {0x636D656Eu, 21, 25}, // 'cmen' mentality
};

// A box that does not answer the key counts as unchecked.
bool is_checked(WIDGET *box)
{
    TYPED_VALUE value;
    return box->get_property(checked_key, value) && value.get_bool();
}

void set_bool(WIDGET *widget, uint32_t key, bool on)
{
    widget->set_property(key, TYPED_VALUE::construct_bool(on));
}

void enable_widget(WIDGET *widget, bool on)
{
    if (on)
        widget->enable();
    else
        widget->disable();
}

// Shifting a 64-bit value by 64 or more is undefined in C++, so such a number gives 0, which adds
// nothing to a word and matches nothing in one. Number 3 gives 8.
uint64_t bit(uint8_t number)
{
    return number < 64 ? uint64_t(1) << number : 0;
}

// The lower and upper bits of a yes/no group as checked and unchecked store them.
void yes_no_bits(const INSTRUCTION_GROUP &group, uint8_t &checked, uint8_t &unchecked)
{
    // The zonal row is stored the other way round from the rest. With a group on bits 4 and 5, a
    // checked zonal row would store 16 and any other checked row 32. Both read_word and show_word
    // take the bits from here, so the two directions cannot drift apart.
    if (group.row_id == zonal_row) {
        checked = group.first_bit;
        unchecked = group.last_bit;
    } else {
        checked = group.last_bit;
        unchecked = group.first_bit;
    }
}

} // namespace

INSTRUCTIONS_PANEL::INSTRUCTIONS_PANEL(uint8_t word, uint32_t rows_id, const char *layout_name)
    : word(word), rows_id(rows_id), layout_name(layout_name)
{
    // update_from_screen gets the details, the selected slot and the store requests from the
    // updates asked for here.
    register_for_updates();
}

bool INSTRUCTIONS_PANEL::is_read_only() const
{
    // A nonzero mark lets the details be looked at but not edited: the two edit handlers then take
    // their events and change nothing.
    return !details || details->mark != 0;
}

bool INSTRUCTIONS_PANEL::is_player_kind() const
{
    return word == instruction_words::player || word == instruction_words::player_set_piece;
}

CONTAINER *INSTRUCTIONS_PANEL::get_rows() const
{
    // The cast is there because find_child is not const. The result is null when the layout has no
    // such container; show_word then does nothing and read_word gives 0.
    return dynamic_cast<CONTAINER *>(const_cast<INSTRUCTIONS_PANEL *>(this)->find_child(rows_id));
}

// The end counts as part of the group both when show_word searches for a set bit and when
// read_word checks a choice, so a choice on the extra bit is kept and not turned into the default.
uint8_t INSTRUCTIONS_PANEL::get_scan_last(const INSTRUCTION_GROUP &group) const
{
    // The team's set-piece groups each leave an unused bit after them, searched too.
    return word == instruction_words::team_set_piece ? uint8_t(group.last_bit + 1) : group.last_bit;
}

bool INSTRUCTIONS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (answer_layout_name(key, layout_name, value))
        return true;
    // The answer is built from the widgets as they stand, so it can include edits that have not
    // been stored yet.
    if (key == instructions_key_value) {
        value = const_cast<INSTRUCTIONS_PANEL *>(this)->read_instructions();
        return true;
    }
    return CONTAINER::get_property(key, value);
}

bool INSTRUCTIONS_PANEL::set_property(uint32_t key, const TYPED_VALUE &value)
{
    if (key == instructions_key_value) {
        show_instructions(value);
        return true;
    }
    // Here the key is only a signal to show the word again from the details; the value passed is
    // not used.
    if (key == team_set_pieces_key && word == instruction_words::team_set_piece) {
        refresh_instructions();
        return true;
    }
    return CONTAINER::set_property(key, value);
}

bool INSTRUCTIONS_PANEL::handle_event(uint32_t type, EVENT &event)
{
    switch (type) {
    case store_event:
        store_instructions();
        return true;
    case refresh_event:
        refresh_instructions();
        return true;
    case check_event:
        return handle_instruction_check(event);
    case choice_action:
        return handle_instruction_action(event);
    // Hiding the panel stores its word and showing it reads the details again, so the widgets need
    // not be kept up to date while hidden. Both are posted as events and end in the store and
    // refresh cases above.
    case hidden_type: {
        EVENT store(store_event, 0);
        post_event(store);
        return true;
    }
    case shown_type: {
        EVENT refresh(refresh_event, 0);
        post_event(refresh);
        return true;
    }
    case update_type:
        update_from_screen(event);
        return true;
    default:
        return CONTAINER::handle_event(type, event);
    }
}

bool INSTRUCTIONS_PANEL::handle_action(uint32_t action, EVENT &event)
{
    // A layout's click and choice events arrive as actions of the row's widgets.
    if (action == check_event)
        return handle_instruction_check(event);
    if (action == choice_action)
        return handle_instruction_action(event);
    return false;
}

// The wider signed type lets -1 mean no link while every 32-bit id stays usable, even 0xFFFFFFFF.
int64_t INSTRUCTIONS_PANEL::get_link_id(WIDGET *widget) const
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(link_key, value))
        return -1;
    return value.get_unsigned_long();
}

WIDGET *INSTRUCTIONS_PANEL::find_linked_widget(WIDGET *widget)
{
    const int64_t id = get_link_id(widget);
    return id < 0 ? nullptr : find_child(uint32_t(id));
}

// Builds the word from nothing, group by group, rather than changing the stored one. A group whose
// row the layout lacks adds no bit.
uint64_t INSTRUCTIONS_PANEL::read_word()
{
    uint64_t value = 0;
    CONTAINER *rows = get_rows();
    if (!rows)
        return 0;
    int32_t count = 0;
    const INSTRUCTION_GROUP *groups = get_instruction_groups(word, count);
    for (int32_t i = 0; i < count; ++i) {
        const INSTRUCTION_GROUP &group = groups[i];
        WIDGET *box = rows->find_child(group.row_id);
        if (!box)
            continue;
        // A group without a default bit is a plain yes/no: one of its two bits is set in either
        // state, so "no" is stored as a bit of its own and not as an absence.
        if (group.default_bit == INSTRUCTION_GROUP::no_bit) {
            uint8_t checked_bit = 0;
            uint8_t unchecked_bit = 0;
            yes_no_bits(group, checked_bit, unchecked_bit);
            value |= bit(is_checked(box) ? checked_bit : unchecked_bit);
            continue;
        }
        // The default bit is how an unchecked row is stored; show_word tests that same bit to
        // untick the box again.
        if (!is_checked(box)) {
            value |= bit(group.default_bit);
            continue;
        }
        // A checked row without a linked choice has no bit to name. Its group stays empty, which
        // show_word still shows as checked because the default bit is missing.
        WIDGET *linked = find_linked_widget(box);
        if (!linked)
            continue;
        TYPED_VALUE chosen;
        // The selected value is itself a bit number: item 5 sets 32 in the word. With no selection
        // -1 is used, which lies below any first bit and so falls to the default.
        const int32_t number =
            linked->get_property(WIDGET::select_key, chosen) ? int32_t(chosen.get_unsigned_long()) : -1;
        // A choice outside the row's own bits (a layout's stray item) keeps the row on
        // the team's default rather than setting another group's bit.
        if (number < group.first_bit || number > get_scan_last(group))
            value |= bit(group.default_bit);
        else
            value |= bit(uint8_t(number));
    }
    return value;
}

TYPED_VALUE INSTRUCTIONS_PANEL::read_instructions()
{
    // The team's word leaves as one 32-bit long, the others as an int64 made of two halves, the
    // lower first: 0x100000002 goes out as 2 and 1. show_instructions must take the same forms
    // back.
    const uint64_t value = read_word();
    if (word == instruction_words::team)
        return TYPED_VALUE::construct_long(int32_t(uint32_t(value)));
    return TYPED_VALUE::construct_int64(uint32_t(value), uint32_t(value >> 32));
}

void INSTRUCTIONS_PANEL::get_unchecked_text(const INSTRUCTION_GROUP &group, RAW_STRING &text) const
{
    // The text is what an unchecked row falls back to. A player row with a counterpart tells what
    // the team is now instructed to do; set-piece and team rows name their own default choice.
    STRING found;
    if (word == instruction_words::player) {
        for (const TEAM_COUNTERPART &counterpart : team_counterparts) {
            if (counterpart.row != group.row_id)
                continue;
            // Without details the team's word counts as 0, and the text is looked up for an empty
            // word.
            uint32_t team_word = 0;
            if (details) {
                TEAM_TACTICS team;
                details->get_team_tactics(team);
                team_word = team.instructions;
            }
            get_instruction_text_in_range(found, counterpart.first_bit, counterpart.last_bit, team_word,
                                          false);
            text.translate("Team (<%string#1>)<COMMENT: player instruction text if using team instruction>",
                           0);
            text.insert_string(1, found);
            return;
        }
        text.translate("Mixed", 0);
        return;
    }
    if (word == instruction_words::player_set_piece) {
        // A word with nothing but the default bit makes the lookup describe that one choice. The
        // call takes two halves, so a default bit of 40 goes in as 0 and 256.
        const uint64_t value = bit(group.default_bit);
        get_player_set_piece_text(found, uint32_t(value), uint32_t(value >> 32), false);
        text = found;
        return;
    }
    if (word == instruction_words::team) {
        get_team_instruction_text(found, uint32_t(bit(group.default_bit)), false);
        text = found;
        return;
    }
    // Of the four kinds of panel, the team's set pieces end up here.
    text.translate("Mixed", 0);
}

void INSTRUCTIONS_PANEL::show_word(uint64_t value)
{
    // The reverse of read_word: it changes widgets only and leaves the details as they are, so it
    // can be called again at any time with the same word.
    CONTAINER *rows = get_rows();
    if (!rows)
        return;
    bool keeper = false;
    if (word == instruction_words::player && details && position != no_position) {
        PLAYER_TACTICS tactics;
        // Whether the selected player is in goal decides below if the keeper row can be used. For
        // the other kinds, or with no position, it stays false.
        keeper =
            details->get_player_tactics(position, tactics) && (tactics.position_flags & goalkeeper_flag) != 0;
    }
    int32_t count = 0;
    const INSTRUCTION_GROUP *groups = get_instruction_groups(word, count);
    for (int32_t i = 0; i < count; ++i) {
        const INSTRUCTION_GROUP &group = groups[i];
        WIDGET *box = rows->find_child(group.row_id);
        if (!box)
            continue;
        WIDGET *linked = find_linked_widget(box);
        if (group.default_bit == INSTRUCTION_GROUP::no_bit) {
            uint8_t checked_bit = 0;
            uint8_t unchecked_bit = 0;
            yes_no_bits(group, checked_bit, unchecked_bit);
            // Only the unchecked bit is tested, so a group with neither bit set shows as checked.
            const bool checked = (value & bit(unchecked_bit)) == 0;
            set_bool(box, checked_key, checked);
            // The widget linked to a yes/no row is hidden when the row is unchecked, where that of
            // a row with choices is disabled and stays in sight.
            if (linked)
                set_bool(linked, WIDGET::hidden_key, !checked);
            continue;
        }
        // Set on each pass in both directions, since the panel may have moved from a goalkeeper to
        // another player or back.
        if (group.row_id == keeper_row)
            enable_widget(box, keeper);
        const bool checked = (value & bit(group.default_bit)) == 0;
        set_bool(box, checked_key, checked);
        if (!linked)
            continue;
        // The lowest set bit wins and its number is the id of the item to select: in a group of
        // bits 4 to 6 a word of 0x60 selects 5. When no bit of the group is set, the earlier
        // selection stays. The limit of 64 ends the search at the word's own end.
        for (uint8_t number = group.first_bit; number <= get_scan_last(group) && number < 64; ++number)
            if (value & bit(number)) {
                linked->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(number));
                break;
            }
        // The box is asked again, so the choice follows the state the box really reports after the
        // change.
        enable_widget(linked, is_checked(box));
        // An unchecked row shows its fallback text on the disabled choice. It is worked out anew
        // each time because a player row's text depends on the team's present instructions.
        if (!checked) {
            RAW_STRING text;
            get_unchecked_text(group, text);
            linked->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        }
    }
}

void INSTRUCTIONS_PANEL::show_instructions(const TYPED_VALUE &value)
{
    // The team's long may be negative when bit 31 is set. Going through uint32_t keeps the sign
    // out of the upper half: -2147483648 becomes 0x80000000 and not 0xFFFFFFFF80000000.
    if (value.get_type() == TYPED_VALUE::type_unsigned)
        show_word(value.get_unsigned_long());
    else if (word == instruction_words::team)
        show_word(uint32_t(value.get_long()));
    else
        show_word(uint64_t(value.get_int64()));
}

void INSTRUCTIONS_PANEL::refresh_instructions()
{
    if (is_player_kind()) {
        // With nobody selected the panel is only disabled; the rows keep what they last showed.
        // The same happens below for a position that is not on the pitch.
        if (position == no_position || !details) {
            enable_widget(this, false);
            return;
        }
        PLAYER_TACTICS tactics;
        if (!details->is_player_on_pitch(position) || !details->get_player_tactics(position, tactics)) {
            enable_widget(this, false);
            return;
        }
        // The panel's state first: enabling a container enables its rows as well.
        enable_widget(this, !is_read_only());
        // Must follow the enabling above: show_word switches off again the keeper row and the
        // choices of unchecked rows, which enabling the whole panel has just switched on.
        show_word(word == instruction_words::player ? tactics.instructions : tactics.set_piece_instructions);
        return;
    }
    // The team kinds do not enable or disable themselves here; that is done when the details
    // arrive in update_from_screen.
    if (!details)
        return;
    TEAM_TACTICS team;
    details->get_team_tactics(team);
    show_word(word == instruction_words::team ? team.instructions : team.set_pieces);
}

void INSTRUCTIONS_PANEL::store_instructions()
{
    if (is_player_kind()) {
        // A position no longer on the pitch has nothing to store into, so the widgets' state is
        // dropped.
        if (position == no_position || !details || !details->is_player_on_pitch(position))
            return;
        PLAYER_TACTICS tactics;
        // The whole record is read, one word in it replaced and the record written back. Starting
        // from an empty record would wipe the player's other word and his position flags.
        if (!details->get_player_tactics(position, tactics))
            return;
        const uint64_t value = read_word();
        if (word == instruction_words::player)
            tactics.instructions = value;
        else
            tactics.set_piece_instructions = value;
        details->set_player_tactics(position, tactics);
        // Showing the stored word again brings the rows in line with it, such as the fallback text
        // of a row just unchecked.
        show_word(value);
        return;
    }
    if (!details)
        return;
    const uint64_t value = read_word();
    TEAM_TACTICS team;
    // Read first for the same reason as the player's record: the other team panel's word lives in
    // it and must survive this store.
    details->get_team_tactics(team);
    if (word == instruction_words::team)
        team.instructions = uint32_t(value);
    else
        team.set_pieces = value;
    details->set_team_tactics(team);
    show_word(value);
}

void INSTRUCTIONS_PANEL::set_title()
{
    // The id the layout gave the panel picks the title, not the word it edits. A panel with
    // another id leaves the titles alone.
    const uint32_t own = get_id();
    uint32_t title_id = 0;
    const char *with = nullptr;
    const char *without = nullptr;
    switch (own) {
    case player_code:
        title_id = 0x6C706C69u; // 'lpli'
        with = "Instructions for <%person#1-surname>";
        without = "Player Instructions";
        break;
    case player_sp_code:
        title_id = 0x6C707370u; // 'lpsp'
        with = "Set Piece Instructions for <%person#1-surname>";
        without = "Player Set Piece Instructions";
        break;
    case team_code:
        title_id = 0x6C746569u; // 'ltei'
        with = "<%team#1-short> Team Instructions";
        without = "Team Instructions";
        break;
    case team_sp_code:
        title_id = 0x6C747370u; // 'ltsp'
        with = "<%team#1-short> Set Piece Instructions";
        without = "Team Set Piece Instructions";
        break;
    default:
        return;
    }
    RAW_STRING title;
    if (own == player_code || own == player_sp_code) {
        // A title with a name needs both details and a position; otherwise the general wording is
        // used.
        PERSON *person =
            details && position != no_position ? details->get_selected_person(position) : nullptr;
        if (person) {
            title.translate(with, 0);
            title.insert_client_ref(1, *person);
            RAW_STRING where;
            // The position goes in brackets after the name and is built as a text of its own, then
            // appended, because its slot #1 would clash with the person's slot #1 in the title.
            details->get_tactic_position_text(position, where, "");
            RAW_STRING suffix(" (<%string#1>)");
            suffix.insert_string(1, where);
            title.append_text(suffix.get_text());
        } else {
            title.translate(without, 0);
        }
    } else {
        TEAM_BASE *team = details ? details->working.info.get_team() : nullptr;
        if (team) {
            title.translate(with, 0);
            title.insert_client_ref(1, *team);
        } else {
            title.translate(without, 0);
        }
    }
    SCREEN *screen = SCREEN::get_current_screen();
    CONTAINER *root = screen ? screen->get_window_root() : nullptr;
    if (!root)
        return;
    // The label lies outside this panel, so it is looked for from the window's root. The root's
    // last child is searched first, so a label there wins over one with the same id elsewhere; the
    // whole window is searched when it has none.
    CONTAINER *last = root->count_children() > 0
                          ? dynamic_cast<CONTAINER *>(root->get_child(root->count_children() - 1))
                          : nullptr;
    WIDGET *label = last ? last->find_child(title_id) : nullptr;
    if (!label)
        label = root->find_child(title_id);
    if (label)
        label->set_property(title_key, TYPED_VALUE::construct_string(title));
}

void INSTRUCTIONS_PANEL::update_from_screen(const EVENT &event)
{
    // One update can carry several keys, and they are taken in this order: new details are in
    // place before the selection, the refreshes and the store requests that work on them.
    const SCREEN_UPDATE update(event);
    TYPED_VALUE value;
    bool present = false;
    if (update.read_wanted(details_key, value, present)) {
        // A wanted value that is absent or not a pointer clears the details, which makes the panel
        // read-only instead of leaving it on an old pointer.
        details = present && value.get_type() == TYPED_VALUE::type_pointer
                      ? static_cast<TS_TACTICS_DETAILS *>(value.get_pointer())
                      : nullptr;
        // Set before the refresh, which for the player kinds may then disable the panel again for
        // lack of a player.
        enable_widget(this, !is_read_only());
        refresh_instructions();
    }
    if (update.read_wanted(selected_key, value, present)) {
        // The widgets still show the player selected so far, so they are stored before the
        // position changes. The other way round, one player's instructions would be written to the
        // next. A hidden panel has no need of it, having stored when it was hidden.
        if (is_shown())
            store_instructions();
        // An absent value gives -1. Anything outside 0 to slot_count - 1 becomes no_position, so
        // the later code has one value to test for.
        const int32_t slot = present ? value.get_char() : -1;
        position = slot >= 0 && slot < TS_TACTICS_DETAILS::slot_count ? uint8_t(slot) : uint8_t(no_position);
        // The title changes even while the panel is hidden; the rows can wait, since showing the
        // panel refreshes them.
        set_title();
        if (is_shown())
            refresh_instructions();
    }
    // The details are shown as they now are, replacing whatever the widgets held.
    if (update.wants(undone_key) && is_shown())
        refresh_instructions();
    if (update.wants(team_set_pieces_key) || update.wants(shown_key))
        refresh_instructions();
    // The key's value is a panel's id, so of the panels that receive the update only the one named
    // there stores.
    if (update.read(store_key, value) && value.get_unsigned_long() == get_id())
        store_instructions();
    // A visible panel turns the pages widget to the instructions page; a window without that
    // widget is left as it is.
    if (update.wants(instructions_key) && is_shown()) {
        SCREEN *screen = SCREEN::get_current_screen();
        CONTAINER *root = screen ? screen->get_window_root() : nullptr;
        if (WIDGET *pages = root ? root->find_child(pages_id) : nullptr)
            pages->set_property(page_key, TYPED_VALUE::construct_unsigned_long(instructions_page));
    }
}

void INSTRUCTIONS_PANEL::mark_for_storing()
{
    // The undo step comes before the store request so that it keeps the details as they were
    // before the edit. The pointer is not tested here: callers must first have passed
    // is_read_only, which is true without details.
    details->push_undo();
    SCREEN::set_current_screen_property(store_key, TYPED_VALUE::construct_unsigned_long(get_id()));
}

bool INSTRUCTIONS_PANEL::handle_instruction_check(EVENT &event)
{
    // The event counts as handled although nothing is done, so it goes no further.
    if (is_read_only())
        return true;
    auto *box = dynamic_cast<WIDGET *>(event.get_handler(EVENT::target_key));
    if (!box)
        return false;
    // The box has already switched when the event arrives, so this is the new state.
    const bool checked = is_checked(box);
    if (WIDGET *linked = find_linked_widget(box)) {
        enable_widget(linked, checked);
        TYPED_VALUE items;
        // A row just ticked starts at its choice's first item, whose id is a bit number. Otherwise
        // the selection could still be the default's bit from when the row was unticked, and
        // read_word would store the row as unticked.
        if (checked && linked->get_property(items_key, items) &&
            items.get_type() == TYPED_VALUE::type_pointer) {
            auto *source = static_cast<MENU_ITEM_SOURCE *>(items.get_pointer());
            if (source && source->count_items() > 0 && source->get_item(0))
                linked->set_property(WIDGET::select_key,
                                     TYPED_VALUE::construct_unsigned_long(source->get_item(0)->get_id()));
        }
    }
    // A row ticked at the choice its unticked state stood for (the team's "Normal"
    // mentality) leaves the word as it was: no change to undo, and nothing stored, since
    // storing would show the row unticked again before its choice could be made.
    uint64_t stored = 0;
    // Only ticking is compared with the stored word; unticking goes straight on to storing. When
    // there is no stored word to read, the edit is marked as well.
    if (checked && get_stored_word(stored) && read_word() == stored)
        return true;
    mark_for_storing();
    return true;
}

bool INSTRUCTIONS_PANEL::get_stored_word(uint64_t &value) const
{
    if (!details)
        return false;
    if (is_player_kind()) {
        PLAYER_TACTICS tactics;
        // The same conditions as in refresh_instructions and store_instructions. On false the
        // caller's value is left untouched.
        if (position == no_position || !details->is_player_on_pitch(position) ||
            !details->get_player_tactics(position, tactics))
            return false;
        value = word == instruction_words::player ? tactics.instructions : tactics.set_piece_instructions;
        return true;
    }
    TEAM_TACTICS team;
    details->get_team_tactics(team);
    // Widened through uint32_t so the upper half is 0. With bit 31 set a sign-extended value would
    // never equal the word read_word builds.
    value = word == instruction_words::team ? uint64_t(uint32_t(team.instructions)) : team.set_pieces;
    return true;
}

bool INSTRUCTIONS_PANEL::handle_instruction_action(EVENT &event)
{
    if (is_read_only())
        return true;
    // Unlike a tick, a choice is not compared with the stored word: choosing the item already
    // selected also adds an undo step and a store.
    mark_for_storing();
    return true;
}

// Gives one kind of panel its factory, its class info and its constructor. The class info is made
// on the first call and never deleted, so references to it stay valid until the program ends.
#define BW4_INSTRUCTIONS_PANEL_KIND(NAME, WORD, ROWS, FILE)                                                  \
    PERSISTENT *NAME::CLASS_INFO::create() const                                                             \
    {                                                                                                        \
        return new NAME;                                                                                     \
    }                                                                                                        \
    const PERSISTANT_CLASS_INFO &NAME::get_static_class_info()                                               \
    {                                                                                                        \
        static const CLASS_INFO *info = new CLASS_INFO;                                                      \
        return *info;                                                                                        \
    }                                                                                                        \
    NAME::NAME() : INSTRUCTIONS_PANEL(WORD, ROWS, FILE) {}

BW4_INSTRUCTIONS_PANEL_KIND(PLAYER_INSTRUCTIONS_PANEL, instruction_words::player, 0x70697462u,
                            "player_instructions")
BW4_INSTRUCTIONS_PANEL_KIND(PLAYER_SET_PIECE_INSTRUCTIONS_PANEL, instruction_words::player_set_piece,
                            0x70737462u, "player_sp_instructions")
BW4_INSTRUCTIONS_PANEL_KIND(TEAM_INSTRUCTIONS_PANEL, instruction_words::team, 0x74696E74u,
                            "team_instructions")
BW4_INSTRUCTIONS_PANEL_KIND(TEAM_SET_PIECE_INSTRUCTIONS_PANEL, instruction_words::team_set_piece, 0x74737074u,
                            "team_sp_instructions")

namespace {

// These entries are made while the program starts. They pass the function's address and not the
// class info itself, so no entry depends on the class info having been built before it.
const CLASS_INFO_ENTRY entered_player_instructions_panel(class_entry_kinds::widgets,
                                                         &PLAYER_INSTRUCTIONS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_player_set_piece_instructions_panel(class_entry_kinds::widgets,
                                                &PLAYER_SET_PIECE_INSTRUCTIONS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_team_instructions_panel(class_entry_kinds::widgets,
                                                       &TEAM_INSTRUCTIONS_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY
    entered_team_set_piece_instructions_panel(class_entry_kinds::widgets,
                                              &TEAM_SET_PIECE_INSTRUCTIONS_PANEL::get_static_class_info);

} // namespace
