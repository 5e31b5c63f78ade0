/*
 * Collects the details of a friendly, tour, cup or league and keeps them in step with the game
 * side, which decides what may be chosen. A choice changes a few members and send_state writes the
 * form out; the reply goes through read_reply into the same members, and apply_state puts them
 * into the widgets. Venue, rules and name are only stored, and travel with the next message.
 * Confirming takes two exchanges: confirm_flag asks, a may_confirm reply opens a yes/no dialog,
 * and its commit_action sends commit_flag. A committed reply closes the form, after which
 * send_state stays silent.
 */
#include "game_screens/friendly_screen.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/column_labels.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/friendly_date_screen.h"
#include "game_screens/friendly_server.h"
#include "kernel/process.h"
#include "screen_framework/skin_manager.h"
#include "widgets/arrange_attachment.h"
#include "widgets/boxes.h"
#include "widgets/centre_in_parent_attachment.h"
#include "widgets/dialog.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/stick_to_sides_attachment.h"

#include <algorithm>

namespace {

constexpr uint32_t select_event_key = 0x73656C65u;     // 'sele'
// Under this key an opponent item's event brings back the opposition slot that set_menu_item_info
// stored on it.
constexpr uint32_t first_info_key = 0x696E6631u; // 'inf1'
constexpr int32_t left_middle = 4;
// Marks the "pick" items that lead to another screen. handle_action sees it as -1, which cannot
// clash with the real items, numbered by offsets or indexes from 0 up.
constexpr uint32_t pick_item = 0xFFFFFFFFu;

namespace kinds {
// These values are the type popup's item numbers and also the byte exchanged with the game side.
// read_reply refuses anything above league, so a further kind needs that bound and the list of
// names in build_contents changed too.
constexpr int8_t match = 0;
constexpr int8_t tour = 1;
constexpr int8_t cup = 2;
constexpr int8_t league = 3;
} // namespace kinds

RAW_STRING translated(const char *key)
{
    RAW_STRING out;
    out.translate(key, 0);
    return out;
}

const TEAM_CONTAINER *owner_of(const TEAM_BASE *team)
{
    return team ? team->get_owner() : nullptr;
}

RAW_STRING short_name(const STRING_CLIENT *record)
{
    RAW_STRING out;
    if (record)
        record->get_text(out, "short");
    return out;
}

// The default text belongs to team_unavailable; its placeholder is filled by report_confirm_error
// for that code alone, so a new fault code needs a case of its own here.
const char *fault_text(uint8_t fault)
{
    switch (fault) {
    case friendly_codes::faults::no_date:
        return "Please select a date first.";
    case friendly_codes::faults::no_name:
        return "Please enter a name for the competition.";
    case friendly_codes::faults::no_penalties:
        return "The match rules for this friendly must include penalties.";
    case friendly_codes::faults::no_tour_country:
        return "You have not selected a country for the tour.";
    case friendly_codes::faults::no_opponent:
        return "You have not picked an opposition team for the friendly match.";
    case friendly_codes::faults::too_few_opponents:
        return "You have not picked enough opposition teams.";
    default:
        return "<%team#1-short> are unavailable for a friendly.";
    }
}

// Day 0 of free_days. fill_date_popup numbers its items from this date and handle_action adds the
// number back to it, so both must use the same start.
QV_SHORT_DATE client_today()
{
    return QV_SHORT_DATE(get_client_game_state().game_date);
}

} // namespace

// The slot's digit goes into the third letter: slot 0 puts '1' (0x31) there, giving 0x66743161,
// 'ft1a', and slot 2 gives 'ft3a'.
uint32_t FRIENDLY_SCREEN::slot_row_id(int32_t slot)
{
    return 0x66740061u | (static_cast<uint32_t>('1' + slot) << 8); // 'ft1a'
}

// Differs from the row's id only in the last letter, so slot 2 has row 'ft3a' and popup 'ft3m'.
uint32_t FRIENDLY_SCREEN::slot_popup_id(int32_t slot)
{
    return 0x6674006Du | (static_cast<uint32_t>('1' + slot) << 8); // 'ft1m'
}

// The proposed date is not shown by the form itself; it goes out with the first message for the
// game side to consider.
FRIENDLY_SCREEN::FRIENDLY_SCREEN(TEAM_BASE *team, const QV_SHORT_DATE &proposed_date, int32_t news_id)
    : GLOBAL_SCREEN(screen_id), team(team), proposed_date(proposed_date), news_id(news_id)
{
}

// Reads what write_request writes, so the two must change together. The reference is read into a
// local first, which leaves team untouched when the read fails.
FRIENDLY_SCREEN::FRIENDLY_SCREEN(MESSAGE &arguments) : GLOBAL_SCREEN(screen_id)
{
    if (DATABASE *database = get_database()) {
        TEAM_BASE *read = nullptr;
        if (database->read_team_reference(read, arguments))
            team = read;
    }
}

void FRIENDLY_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(news_id));
    if (team)
        arguments.set_value(team_key, TYPED_VALUE::construct_long(team->get_index()));
}

void FRIENDLY_SCREEN::write_request(MESSAGE &message)
{
    DATABASE::write_team_reference(team, message, 0, false);
}

// Asks once however often it is called, and answers true only after read_data has taken in a
// complete reply.
bool FRIENDLY_SCREEN::ensure_data_requested()
{
    if (!requested) {
        requested = true;
        send_state();
    }
    return received;
}

// Writes the form in the fixed order the game side reads. While no kind is known the message ends
// after the kind byte, which makes it a plain request for the current state; otherwise the whole
// form follows.
void FRIENDLY_SCREEN::send_state()
{
    // go_back after a committed reply leaves the form, and leaving it sends the state again
    // through handle_event. This keeps a finished arrangement from being sent once more.
    if (closed)
        return;
    QVOS_MSG message;
    // The && chain stops at the first write that fails, and a message written only in part is not
    // sent.
    bool written = begin_message(message, friendly_codes::state_request) &&
                   DATABASE::write_team_reference(team, message, 0, false) && proposed_date.pack(message) &&
                   message.write_char(static_cast<uint8_t>(kind));
    if (written && kind != no_kind) {
        written = message.write_char(venue) && message.write_short(rules) && date.pack(message) &&
                  name.pack(message) && DATABASE::write_record_reference_16(tour_country, message) &&
                  message.write_char(static_cast<uint8_t>(std::min<size_t>(chosen.size(), 255)));
        // The loop has the same limit of 255 as the count byte above, so the count and the number
        // of references agree. Empty slots are written as well, since a team's position in the
        // list is its slot.
        for (size_t i = 0; written && i < chosen.size() && i < 255; ++i)
            written = DATABASE::write_team_reference(chosen[i], message, 0, false);
        written = written && message.write_char(waiting_slot) && message.write_char(date_screen_flag) &&
                  message.write_char(confirm_flag) && message.write_char(commit_flag);
    }
    // Both flags stand for a single click and are cleared even when nothing could be sent, so that
    // a later message, such as the one on leaving, does not confirm or commit by itself.
    // date_screen_flag and waiting_slot last longer: the next date or opponent action resets them.
    confirm_flag = 0;
    commit_flag = 0;
    if (written)
        send_message(message, process_ids::screen_server);
    // The proposal is offered once; later messages carry an empty date in its place.
    proposed_date = QV_SHORT_DATE();
}

// ---- the form

void FRIENDLY_SCREEN::build_row(CONTAINER &details, uint32_t row_id, const char *caption, uint32_t label_id,
                                uint32_t input_class, uint32_t input_id)
{
    // Makes one line of the form, a label and an edit box or popup, with ids by which the other
    // methods find them again. The row goes into the details box before it gets its own children.
    auto *row = new GROUP_BOX;
    row->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(row_id));
    const SKIN_MANAGER *skin = SKIN_MANAGER::get_instance();
    // The row is 8 taller than a control; with no skin the control counts as 22, making 30.
    row->set_property(WIDGET::height_key,
                      TYPED_VALUE::construct_long((skin ? skin->get_default_control_height() : 22) + 8));
    row->attach(new ARRANGE_HORIZONTAL_ATTACHMENT(LAYOUT_FLAGS(0x42), 4, 4), true);
    row->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(3), false, 4), true);
    details.add_child(row, true, -1);

    auto *label = new STANDARD_COLUMN_LABEL;
    // Without a caption the label is still added, only blank, as for the opposition rows after the
    // first.
    label->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(caption ? translated(caption) : RAW_STRING()));
    label->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_long(left_middle));
    if (label_id)
        label->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(label_id));
    label->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(12), false, 4), true);
    row->add_child(label, true, -1);

    WIDGET *input = input_class == EDIT_BOX::class_code ? static_cast<WIDGET *>(new EDIT_BOX)
                                                         : static_cast<WIDGET *>(new POPUP_BUTTON);
    input->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(input_id));
    input->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(250));
    input->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(12), false, 0), true);
    // Popup items carry their own actions, so the popup itself starts without one. The venue popup
    // is the exception: its items carry 0 and build_contents gives the popup venue_action.
    if (input_class != EDIT_BOX::class_code)
        input->set_property(select_event_key, TYPED_VALUE::construct_unsigned_long(0));
    row->add_child(input, true, -1);
}

// Builds the rows of all kinds once; update_visibility later shows those the current kind needs.
// The methods that fill the form look widgets up by id, so a row's id matters more than its place
// here.
void FRIENDLY_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = translated("<%team#1-long>");
    title.text.insert_client(1, team, -1);
    // The defaults are fetched first, so a form without a team still has a full set of colours.
    // With a team only text and background are replaced and the outline stays.
    COLOUR outline;
    get_default_title_colours(title.text_colour, title.background, outline);
    title.outline = outline;
    if (team) {
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.background = COLOUR(team->get_background_colour(0));
    }
    set_title(title);
    set_subtitle(translated("Arrange Friendly"));

    auto *details = new TITLED_BOX;
    details->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(translated("Details")));
    details->set_property(WIDGET::width_key, TYPED_VALUE::construct_long(500));
    details->set_property(WIDGET::height_key, TYPED_VALUE::construct_long(300));
    details->attach(new ARRANGE_VERTICAL_ATTACHMENT(LAYOUT_FLAGS(4), 0, 0), true);
    details->attach(new CENTRE_IN_PARENT_ATTACHMENT(LAYOUT_FLAGS(15)), true);
    add_child(details, true, -1);

    build_row(*details, type_row_id, "Type", 0, POPUP_BUTTON::class_code, type_popup_id);
    build_row(*details, date_row_id, "Date", date_label_id, POPUP_BUTTON::class_code, date_popup_id);
    build_row(*details, country_row_id, "Country", 0, POPUP_BUTTON::class_code, country_popup_id);
    build_row(*details, venue_row_id, "Venue", 0, POPUP_BUTTON::class_code, venue_popup_id);
    build_row(*details, name_row_id, "Name", 0, EDIT_BOX::class_code, name_box_id);
    build_row(*details, rules_row_id, "Match Rules", 0, POPUP_BUTTON::class_code, rules_popup_id);
    for (int32_t slot = 0; slot < slot_rows; ++slot)
        build_row(*details, slot_row_id(slot), slot == 0 ? "Opposition" : nullptr, slot == 0 ? opposition_label_id : 0,
                  POPUP_BUTTON::class_code, slot_popup_id(slot));

    if (POPUP_BUTTON *type = find_popup(type_popup_id)) {
        // The position in this list is the item's value and becomes kind, so the order must follow
        // the constants in kinds.
        const char *names[] = {"Friendly Match", "Tour", "Cup", "League"};
        for (uint32_t i = 0; i < 4; ++i)
            type->add_item(translated(names[i]), i, kind_action);
    }
    if (POPUP_BUTTON *venues = find_popup(venue_popup_id)) {
        // The item values are the venue byte itself: 1 for home, 0 for away.
        venues->add_item(translated("Home"), 1, 0);
        venues->add_item(translated("Away"), 0, 0);
        venues->set_property(select_event_key, TYPED_VALUE::construct_unsigned_long(venue_action));
    }
    if (POPUP_BUTTON *match_rules = find_popup(rules_popup_id)) {
        // Each value is a set of flags, sent unchanged as rules: penalties may stand alone or be
        // joined with extra time or golden goal, and 0 means ninety minutes only. apply_state
        // selects an item by this same value.
        const struct
        {
            const char *text;
            uint16_t value;
        } items[] = {{"90 Minutes Only", 0},
                     {"Extra Time", friendly_codes::extra_time},
                     {"Golden Goal", friendly_codes::golden_goal},
                     {"90 Mins + Penalties", friendly_codes::penalties},
                     {"Extra Time + Penalties", friendly_codes::extra_time | friendly_codes::penalties},
                     {"Golden Goal + Penalties", friendly_codes::golden_goal | friendly_codes::penalties}};
        for (const auto &item : items)
            match_rules->add_item(translated(item.text), item.value, rules_action);
    }
    if (WIDGET *box = find_child(name_box_id))
        box->set_property(EDIT_BOX::change_event_key, TYPED_VALUE::construct_unsigned_long(name_action));
    // Gives the popups their "Choose..." text and first item even when no reply has come yet.
    fill_opposition_popups(-1);
    // A reply may have been read before the widgets existed; its values are then put in now.
    if (kind != no_kind)
        apply_state();

    add_action(translated("Confirm"), confirm_action, translated("Click here to confirm the friendly"));
}

// Null when there is no such child or it is not a popup. Callers then skip their work, so
// apply_state can run while rows are missing.
POPUP_BUTTON *FRIENDLY_SCREEN::find_popup(uint32_t id)
{
    return dynamic_cast<POPUP_BUTTON *>(find_child(id));
}

void FRIENDLY_SCREEN::set_widget_text(uint32_t id, const RAW_STRING &text)
{
    if (WIDGET *widget = find_child(id))
        widget->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

// Brings the widgets in line with the members after a reply. Visibility comes first because it may
// shorten dates, which the date popup then shows.
void FRIENDLY_SCREEN::apply_state()
{
    update_visibility();
    if (POPUP_BUTTON *venues = find_popup(venue_popup_id))
        venues->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(venue));
    if (POPUP_BUTTON *match_rules = find_popup(rules_popup_id))
        match_rules->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(rules));
    fill_date_popup();
    set_widget_text(name_box_id, name);
    RAW_STRING country = translated("Choose...");
    if (tour_country) {
        country = RAW_STRING("<%nation#1-short>");
        country.insert_client(1, tour_country, -1);
    }
    set_widget_text(country_popup_id, country);
    fill_opposition_popups(-1);
    fill_country_popup();
}

void FRIENDLY_SCREEN::update_visibility()
{
    // Only a tour spans several dates. For the other kinds a list of, say, five dates is cut to
    // its first, so the popup shows one day and not a range.
    if (kind != kinds::tour && dates.size() > 1) {
        dates.resize(1);
        fill_date_popup();
    }
    if (POPUP_BUTTON *type = find_popup(type_popup_id))
        type->set_property(WIDGET::select_key, TYPED_VALUE::construct_unsigned_long(static_cast<uint32_t>(kind)));
    const auto show = [&](uint32_t id, bool shown) {
        if (WIDGET *widget = find_child(id))
            shown ? widget->show() : widget->hide();
    };
    const bool tournament = kind == kinds::cup || kind == kinds::league;
    show(venue_row_id, kind == kinds::match);
    show(name_row_id, tournament);
    show(country_row_id, kind == kinds::tour);
    set_widget_text(date_label_id, translated(kind == kinds::tour ? "Date(s)" : tournament ? "Start Date" : "Date"));
    // The opposition stays hidden until there is a date or the game side has given a number of
    // slots. With a date and 0 slots only the first row shows; with 3 slots rows 0, 1 and 2 do.
    const bool opposition = opposition_slots != 0 || !dates.empty();
    show(opposition_label_id, opposition);
    for (int32_t slot = 0; slot < slot_rows; ++slot)
        show(slot_row_id(slot), opposition && (slot == 0 || slot < opposition_slots));
    request_layout();
}

// Sets the popup's closed text from dates (none, a single day, or first to last) and rebuilds its
// items from free_days.
void FRIENDLY_SCREEN::fill_date_popup()
{
    POPUP_BUTTON *popup = find_popup(date_popup_id);
    if (!popup)
        return;
    popup->clear_items();
    RAW_STRING text;
    if (dates.empty()) {
        text = translated("Choose...");
    } else if (dates.size() == 1) {
        text = RAW_STRING("<%date#1-long>");
        text.insert_client_ref(1, dates.front());
    } else {
        text = RAW_STRING("<%date#1-short> - <%date#2-short>");
        text.insert_client_ref(1, dates.front());
        text.insert_client_ref(2, dates.back());
    }
    popup->add_item(translated(kind == kinds::tour ? "Pick Dates..." : "Pick Other..."), pick_item, date_action);
    // A tour's dates are picked on the date screen alone. The other kinds also list the free days
    // here, each item's value being its offset from today: with free_days[3] set, item 3 shows the
    // date three days ahead, and handle_action turns 3 back into that date.
    if (kind != kinds::tour) {
        popup->add_separator();
        const QV_SHORT_DATE today = client_today();
        for (int32_t i = 0; i < free_day_count; ++i) {
            if (!free_days[i])
                continue;
            RAW_STRING day("<%date#1-long>");
            day.insert_client_ref(1, today.add_days(static_cast<int16_t>(i)));
            popup->add_item(day, static_cast<uint32_t>(i), date_action);
        }
    }
    popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
}

void FRIENDLY_SCREEN::fill_country_popup()
{
    POPUP_BUTTON *popup = find_popup(country_popup_id);
    if (!popup)
        return;
    popup->clear_items();
    // A copy is sorted, leaving tour_nations in the order received.
    std::vector<NATION *> sorted = tour_nations;
    std::stable_sort(sorted.begin(), sorted.end(), [](const NATION *a, const NATION *b) {
        return short_name(a).compare(short_name(b)) < 0;
    });
    for (NATION *nation : sorted) {
        RAW_STRING text("<%nation#1-short>");
        text.insert_client(1, nation, -1);
        // The value is the nation's index in its database table, not its place in the sorted menu,
        // because handle_action looks the record up by it.
        popup->add_item(text, static_cast<uint32_t>(nation->get_index()), country_action);
    }
}

// Rebuilds the opponent menus, skipping the slot left_alone; -1 skips none. Candidates are sorted
// in place and the items' values are indexes into them, so the menus must be filled again whenever
// the list is replaced or reordered.
void FRIENDLY_SCREEN::fill_opposition_popups(int32_t left_alone)
{
    // The team's own club's sides come first, the others by their club's name.
    const TEAM_CONTAINER *own = owner_of(team);
    // Relies on the own club's sides standing at the head of the list: they keep their order and
    // sorting starts at the first other club. Own sides A1, A2 followed by clubs C, B become A1,
    // A2, B, C.
    const auto other_club = std::find_if(candidates.begin(), candidates.end(),
                                         [&](const TEAM_BASE *each) { return owner_of(each) != own; });
    const auto compare = [](const TEAM_BASE *a, const TEAM_BASE *b) {
        return TEAM_BASE::compare_teams_by_container_name(a, b) < 0;
    };
    // When there is no other club the whole list is sorted instead.
    std::stable_sort(other_club == candidates.end() ? candidates.begin() : other_club, candidates.end(), compare);
    // Counted after sorting, this is where the own club's section ends; 2 in the example of A1,
    // A2, B, C.
    const size_t own_count = static_cast<size_t>(std::find_if(candidates.begin(), candidates.end(),
                                                              [&](const TEAM_BASE *each) {
                                                                  return owner_of(each) != own;
                                                              }) -
                                                 candidates.begin());
    for (int32_t slot = 0; slot < slot_rows; ++slot) {
        if (slot == left_alone)
            continue;
        POPUP_BUTTON *popup = find_popup(slot_popup_id(slot));
        if (!popup)
            continue;
        // chosen may be shorter than the number of rows; a slot past its end is treated as empty.
        TEAM_BASE *held = static_cast<size_t>(slot) < chosen.size() ? chosen[static_cast<size_t>(slot)] : nullptr;
        RAW_STRING text = translated("Choose...");
        if (held) {
            text = RAW_STRING("<%team#1-short>");
            text.insert_client(1, held, -1);
        }
        popup->clear_items();
        set_menu_item_info(popup->add_item(translated("Choose Other..."), pick_item, opponent_action),
                           {opponent_action, slot, 0});
        // A team held by one slot is not offered in the others, but stays in the menu of the slot
        // that holds it.
        const auto taken_elsewhere = [&](const TEAM_BASE *candidate) {
            for (size_t m = 0; m < chosen.size(); ++m)
                if (static_cast<int32_t>(m) != slot && chosen[m] == candidate)
                    return true;
            return false;
        };
        // The separator waits for the first team really listed, so a section whose teams are all
        // taken leaves no stray line. Skipped teams do not renumber the rest: if candidate 1 is
        // taken, the items are 0, 2 and so on.
        const auto add_section = [&](size_t from, size_t to) {
            bool first = true;
            for (size_t i = from; i < to; ++i) {
                if (taken_elsewhere(candidates[i]))
                    continue;
                if (first)
                    popup->add_separator();
                first = false;
                RAW_STRING item("<%team#1-short>");
                item.insert_client(1, candidates[i], -1);
                set_menu_item_info(popup->add_item(item, static_cast<uint32_t>(i), opponent_action),
                                   {opponent_action, slot, 0});
            }
        };
        // A tour has one section only. With 5 candidates, 2 of them from the own club, other kinds
        // list 0 to 1 and then 2 to 4, while a tour lists 0 to 4 together.
        const size_t split = kind == kinds::tour ? 0 : own_count;
        add_section(0, split);
        add_section(split, candidates.size());
        popup->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    }
}

// ---- actions

bool FRIENDLY_SCREEN::drop_other_nations()
{
    // Runs from the back so that an erase does not shift entries still to be looked at. Erasing
    // closes the gap: teams in later slots move up by one. Empty slots are kept, and the result
    // tells the caller whether the menus need filling again.
    bool dropped = false;
    for (size_t i = chosen.size(); i-- > 0;)
        if (chosen[i] && chosen[i]->get_nation() != tour_country) {
            chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(i));
            dropped = true;
        }
    return dropped;
}

// Opens the club list that fits the arrangement: clubs of the tour country, nations for a national
// team, otherwise major clubs, starting from the team's nation.
void FRIENDLY_SCREEN::choose_other(int32_t slot)
{
    // Set before the screen changes, because the message sent on leaving the form tells the game
    // side which slot waits for a team. A slot outside the range becomes no_slot.
    waiting_slot = slot >= 0 && slot < no_slot ? static_cast<uint8_t>(slot) : no_slot;
    if (kind == kinds::tour && !tour_country) {
        show_ok_dialog(translated("Choose Team"), translated("Please choose a country to tour first."), 0);
        return;
    }
    const TEAM_CONTAINER *owner = owner_of(team);
    if (kind == kinds::tour)
        goto_screen(new CLUB_LIST_SCREEN(club_list_categories::world_clubs, tour_country, nullptr));
    else if (owner && owner->is_nation())
        goto_screen(new CLUB_LIST_SCREEN(club_list_categories::nations, nullptr, nullptr));
    else
        goto_screen(new CLUB_LIST_SCREEN(club_list_categories::major_clubs, team ? team->get_nation() : nullptr,
                                         nullptr));
}

bool FRIENDLY_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // Leaving the form passes what it holds to the game side, where the arrangement stays
    // open.
    if (type == closed_type)
        send_state();
    return GLOBAL_SCREEN::handle_event(type, event);
}

// Own actions return true even when their value is refused. Type, date, country and opponent go to
// the game side at once and the form is redrawn mainly from the reply.
bool FRIENDLY_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    const int32_t chosen_value = event.get_value(WIDGET::select_key).get_long();
    switch (action) {
    case kind_action: {
        // Choosing the kind already held is ignored, which saves a needless exchange.
        if (chosen_value < kinds::match || chosen_value > kinds::league || chosen_value == kind)
            return true;
        kind = static_cast<int8_t>(chosen_value);
        // Opponents on a tour must belong to the tour country, so others are dropped before the
        // state is sent.
        if (kind == kinds::tour && drop_other_nations())
            fill_opposition_popups(-1);
        send_state();
        return true;
    }
    case venue_action: {
        // The venue may arrive under the id or, failing that, as the selected value; anything but
        // 0 means home.
        const TYPED_VALUE &id = event.get_value(WIDGET::id_key);
        venue = (id.get_type() != TYPED_VALUE::type_nothing ? id.get_long() : chosen_value) != 0 ? 1 : 0;
        return true;
    }
    case rules_action:
        rules = static_cast<uint16_t>(chosen_value);
        return true;
    case name_action:
        get_child_value(name_box_id, name);
        return true;
    case date_action:
        // The flag is raised only on leaving for the date screen; picking a listed day lowers it
        // again.
        date_screen_flag = 0;
        if (chosen_value < 0) {
            goto_screen(new FRIENDLY_DATE_SCREEN(team));
            date_screen_flag = 1;
        } else if (chosen_value < free_day_count) {
            // This is a request, not the result: dates, which the form shows, changes only when
            // the reply comes, and read_reply then empties date.
            date = client_today().add_days(static_cast<int16_t>(chosen_value));
        } else {
            return true;
        }
        send_state();
        return true;
    case country_action: {
        const DATABASE *database = get_database();
        const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
        // The value must be a valid index of the nations table before a record is fetched with it.
        if (chosen_value < 0 || !nations || chosen_value >= nations->get_count())
            return true;
        tour_country = dynamic_cast<NATION *>(nations->get_record(chosen_value));
        if (kind == kinds::tour)
            drop_other_nations();
        send_state();
        return true;
    }
    case opponent_action: {
        // A team picked straight from the menu leaves no slot waiting; choose_other sets it again
        // when another screen is needed.
        waiting_slot = no_slot;
        const int32_t slot = event.get_value(first_info_key).get_long();
        if (chosen_value == -1) {
            choose_other(slot);
            return true;
        }
        if (slot < 0 || slot >= opposition_slots || slot >= slot_rows || chosen_value < 0 ||
            static_cast<size_t>(chosen_value) >= candidates.size())
            return true;
        // Slots before the picked one are filled with null: picking slot 2 in an empty list gives
        // null, null, team.
        if (chosen.size() <= static_cast<size_t>(slot))
            chosen.resize(static_cast<size_t>(slot) + 1, nullptr);
        chosen[static_cast<size_t>(slot)] = candidates[static_cast<size_t>(chosen_value)];
        send_state();
        return true;
    }
    case confirm_action:
        confirm();
        return true;
    case commit_action:
        commit_flag = 1;
        send_state();
        return true;
    default:
        return GLOBAL_SCREEN::handle_action(action, event);
    }
}

// Checks the form locally first, so a missing date, name or opponent is reported without an
// exchange. Only a form that passes is sent with confirm_flag, and the game side still has its
// say.
void FRIENDLY_SCREEN::confirm()
{
    // Counts only within the slots in use: with 4 slots and chosen holding team, null, team, 3
    // entries are looked at and filled is 2, to be compared with the 4 wanted.
    const int32_t slots = std::min(static_cast<int32_t>(opposition_slots), static_cast<int32_t>(chosen.size()));
    int32_t filled = 0;
    for (int32_t i = 0; i < slots; ++i)
        filled += chosen[static_cast<size_t>(i)] != nullptr;
    const uint8_t fault = friendly_codes::find_confirm_fault(
        static_cast<uint8_t>(kind), static_cast<int32_t>(dates.size()), name.get_length() > 0, rules,
        tour_country != nullptr, filled, opposition_slots);
    if (fault != friendly_codes::faults::none) {
        report_confirm_error(fault, nullptr);
        return;
    }
    confirm_flag = 1;
    send_state();
}

// busy matters only for team_unavailable, the one text naming a team; confirm passes null.
void FRIENDLY_SCREEN::report_confirm_error(uint8_t fault, const TEAM_BASE *busy)
{
    RAW_STRING text = translated(fault_text(fault));
    if (fault == friendly_codes::team_unavailable)
        text.insert_client(1, busy, -1);
    show_ok_dialog(translated("Cannot confirm friendly"), text, 0);
}

// ---- the reply

bool FRIENDLY_SCREEN::read_reply(MESSAGE &message)
{
    // Everything is read into locals and moved to the members only at the end, so a reply that
    // breaks off or has an unknown kind leaves the form as it was. The outcome byte is left in the
    // message for read_data.
    DATABASE *database = get_database();
    if (!database)
        return false;
    uint8_t new_kind = 0;
    uint8_t new_venue = 0;
    uint16_t new_rules = 0;
    uint8_t new_free[free_day_count] = {};
    RAW_STRING new_name;
    NATION *new_country = nullptr;
    uint8_t slots = 0;
    uint8_t count = 0;
    if (!message.read_char(new_kind) || !message.read_char(new_venue) || !message.read_short(new_rules))
        return false;
    for (uint8_t &day : new_free)
        if (!message.read_char(day))
            return false;
    if (!new_name.unpack(message) || !database->read_nation_reference(new_country, message) ||
        !message.read_char(slots) || !message.read_char(count))
        return false;
    std::vector<QV_SHORT_DATE> new_dates(count);
    for (QV_SHORT_DATE &each : new_dates)
        if (!each.unpack(message))
            return false;
    if (!message.read_char(count))
        return false;
    std::vector<TEAM_BASE *> new_chosen;
    for (uint8_t i = 0; i < count; ++i) {
        TEAM_BASE *each = nullptr;
        // A reference that cannot be read counts as an empty slot and keeps its place, so later
        // teams stay in theirs. Only when the message is also at its end is the reply given up as
        // cut short.
        const bool read = database->read_team_reference(each, message);
        if (!read && message.at_end())
            return false;
        new_chosen.push_back(read ? each : nullptr);
    }
    uint16_t long_count = 0;
    if (!message.read_short(long_count))
        return false;
    std::vector<TEAM_BASE *> new_candidates;
    for (uint16_t i = 0; i < long_count; ++i) {
        TEAM_BASE *each = nullptr;
        if (!database->read_team_reference(each, message))
            return false;
        // Null entries are left out, unlike in chosen: position means nothing here and the menus
        // use each candidate without a check.
        if (each)
            new_candidates.push_back(each);
    }
    if (!message.read_short(long_count))
        return false;
    std::vector<NATION *> new_nations;
    for (uint16_t i = 0; i < long_count; ++i) {
        NATION *each = nullptr;
        if (!database->read_nation_reference(each, message))
            return false;
        if (each)
            new_nations.push_back(each);
    }
    // A kind the form does not know is no reply of this form's.
    if (new_kind > static_cast<uint8_t>(kinds::league))
        return false;
    kind = static_cast<int8_t>(new_kind);
    venue = new_venue != 0 ? 1 : 0;
    rules = new_rules;
    std::copy(std::begin(new_free), std::end(new_free), std::begin(free_days));
    name = new_name;
    tour_country = new_country;
    // No more slots are used than the form has rows for; chosen is cut to the same limit below.
    opposition_slots = std::min<uint8_t>(slots, slot_rows);
    dates = std::move(new_dates);
    if (new_chosen.size() > static_cast<size_t>(slot_rows))
        new_chosen.resize(slot_rows);
    chosen = std::move(new_chosen);
    candidates = std::move(new_candidates);
    tour_nations = std::move(new_nations);
    // The picked date has been answered and dates now holds the result, so the next message does
    // not ask for it again.
    date = QV_SHORT_DATE();
    return true;
}

// A reply that cannot be read changes nothing, not even received. Otherwise the form is refreshed
// before the outcome is handled, so a dialog opens over current values.
void FRIENDLY_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code != friendly_codes::state_reply)
        return;
    if (!read_reply(message))
        return;
    apply_state();
    uint8_t outcome = friendly_codes::nothing_asked;
    // The outcome may be missing; the reply is then just a new state.
    if (message.read_char(outcome)) {
        switch (outcome) {
        case friendly_codes::team_unavailable: {
            TEAM_BASE *busy = nullptr;
            if (DATABASE *database = get_database(); database && database->read_team_reference(busy, message))
                report_confirm_error(friendly_codes::team_unavailable, busy);
            break;
        }
        case friendly_codes::may_confirm:
            // Agreeing here brings commit_action, the second step of confirming; until then
            // nothing has been committed.
            show_yes_no_dialog(translated("Confirm Friendly"),
                               translated("Are you sure you want to create this friendly?"), commit_action, 0);
            break;
        case friendly_codes::committed:
            // Must come before go_back, since leaving the form calls send_state, which checks it.
            closed = true;
            go_back();
            break;
        default:
            break;
        }
    }
    received = true;
    invalidate();
}

namespace {

// Ties both ends to the screen's id: the first function makes the form, the second passes its
// requests to the game side's handler. Without a message the form has no team, so build_contents
// and choose_other test for null.
const SCREEN_REGISTRY::ENTERED entered_friendly_screen(
    FRIENDLY_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new FRIENDLY_SCREEN(*message) : new FRIENDLY_SCREEN(nullptr, QV_SHORT_DATE(), -1);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { handle_friendly_request(message, request); });

} // namespace
