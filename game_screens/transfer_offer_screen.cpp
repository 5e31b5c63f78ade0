/*
 * Shows one transfer offer as a form, lets the manager edit it and sends his decision. The key
 * names the deal; the facts (info) and the other party's terms arrive with the form's data, while
 * edits go into current and original is kept for comparison. A widget's event reaches
 * handle_action, which changes current, redraws the boxes that depend on it and relabels the
 * decision buttons. decide then opens a dialog that carries the command. Widget lookups are
 * cached, so the cache must be cleared whenever the widget tree is rebuilt.
 */
#include "game_screens/transfer_offer_screen.h"

#include "database/clubs/club_draft_pick.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/dialogs/transfer_reason_dialog.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/transfer_offer_helper.h"
#include "game_screens/transfer_offer_texts.h"
#include "managers/client_records/client_human.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "platform/colour.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/check_box.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"
#include "widgets/widget.h"

#include <new>
#include <vector>

namespace {

// Packs four letters into one number, first letter highest: "text" gives 0x74657874. The array
// size of 5 counts the terminator, so a literal of any other length does not compile. The uint8_t
// casts keep a char with its top bit set from spreading sign bits over the other letters.
constexpr uint32_t code(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 |
           uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3]));
}

constexpr int8_t plain = -1;
// Set to 1 for a box with nothing switched on or listed and to 0 otherwise, so a box with content
// is shown open.
constexpr uint32_t collapsed_key = code("cola");
// Carries an entry's place in current.exchanged_persons inside an event, so the handler knows
// which player an amount or a removal is about.
constexpr uint32_t index_key = code("indx");
constexpr uint32_t suggested_key = code("ceqv");
constexpr uint32_t event_type_key = code("evid");
constexpr uint32_t text_class = code("text");
constexpr uint32_t red_note = 0xFFE00000u;
constexpr int32_t fifty_million = 50000000;
constexpr int32_t forty_million = 40000000;
constexpr int32_t least_clause_fee = 10000;
constexpr int8_t default_amounts = -1;
constexpr int32_t reason_dialog_width = 550;
constexpr int32_t reason_dialog_height = 450;
constexpr uint32_t club_pick_mode = 3;
// The offer kinds the form tells apart, and the immediate transfer date.
constexpr uint8_t transfer_kind = 1;
// The kinds from loan to coown_kind, 3 to 6, must stay next to each other: show_offer_panel tests
// them as a range to decide whether the length row is shown.
constexpr uint8_t loan_kind = 3;
constexpr uint8_t trial_kind = 4;
constexpr uint8_t first_option_kind = 5;
constexpr uint8_t coown_kind = 6;
constexpr uint8_t enquiry_kind = 7;
// Shares the fee and date rows with transfer_kind, but hides the kind row and gets neither the
// clauses nor the add-on fees.
constexpr uint8_t plain_transfer_kind = 9;
constexpr uint8_t immediate_date = 1;

RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// An action for the screen, as a control's selection event or a dialog's button.
PROPERTY_LIST screen_action(uint32_t action)
{
    PROPERTY_LIST event;
    event.set_value(event_type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    event.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(action));
    event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    return event;
}

} // namespace

// Starts from a club, a player and a mode, with no offer or news item named; those parts of the
// key keep their defaults.
TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(TEAM_BASE *team, PERSON *player, uint8_t mode)
    : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = team;
    key.person = player;
    key.mode = mode;
    // Without a club he offers his own player: the session sets up the offer of the mode.
    key.opened_by_number = team ? 0 : 1;
}

// Takes both the offer's number and its stamp, since the number alone could later stand for
// another offer. Setting opened_by_number makes is_seller answer true until the window knows its
// manager.
TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(const TRANSFER_OFFER_NEWS &item) : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = item.offering_team;
    key.person = item.player;
    key.news_serial = item.get_serial_id();
    key.opened_by_number = 1;
    key.offer_number = item.offer_number;
    key.offer_id = item.offer_stamp;
}

// Fills the key like the constructor above but leaves opened_by_number at its default, which
// matters to is_seller while the manager is unknown.
TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(const TRANSFER_NEGOTIATION_NEWS &item)
    : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = item.offering_team;
    key.person = item.player;
    key.news_serial = item.get_serial_id();
    key.offer_number = item.offer_number;
    key.offer_id = item.offer_stamp;
}

// Reads into a spare key first, so a message cut short leaves the default key and not a
// half-filled one.
TRANSFER_OFFER_SCREEN::TRANSFER_OFFER_SCREEN(MESSAGE &message) : SIMPLE_FORM_SCREEN(screen_id)
{
    TRANSFER_OFFER_SERVER_CONTEXT read;
    if (read.read(message))
        key = read;
}

void TRANSFER_OFFER_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("transfer offer"));
}

bool TRANSFER_OFFER_SCREEN::write_form_key(MESSAGE &message)
{
    return key.write(message);
}

// The order must match TRANSFER_OFFER_HELPER::write_extras, which writes the context and then the
// answer state. If info cannot be read, terms is left untouched.
bool TRANSFER_OFFER_SCREEN::read_extras(MESSAGE &message)
{
    return info.read(message) && terms.read(message);
}

// An index of -1 stands for no player or no club.
void TRANSFER_OFFER_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(person_argument,
                        TYPED_VALUE::construct_long(key.person ? key.person->get_index() : -1));
    arguments.set_value(team_argument, TYPED_VALUE::construct_long(key.team ? key.team->get_index() : -1));
}

// The helper lives for this one request; what has to last between requests is in the edit session
// it finds or makes.
bool TRANSFER_OFFER_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    TRANSFER_OFFER_HELPER helper;
    return SIMPLE_FORM_SERVER_HELPER::server_receive(message, request, helper);
}

// Decides which side of the deal this window is on. A key without a club is the manager offering
// his own player; otherwise he is the seller unless he runs a side of the bidding club.
bool TRANSFER_OFFER_SCREEN::is_seller() const
{
    if (!key.team)
        return true;
    const CLIENT_HUMAN *own = get_client_human(false);
    // Before the window knows its manager, a key naming a club and no offer is his bid.
    if (!own)
        return key.opened_by_number != 0;
    // Owners are compared, not teams, so a bid in the name of another side of the same club still
    // counts as his own. Both his club team and his national team are tried, and either may be
    // null.
    for (const TEAM_BASE *side : {own->club_team, own->national_team})
        if (side && side->get_owner() == key.team->get_owner())
            return false;
    return true;
}

// Bit 0 switches the form to a deal of players and draft picks: the offer panel, clauses, fees and
// loan-first row give way, while the exchange and draft boxes are shown.
bool TRANSFER_OFFER_SCREEN::is_exchange_only() const
{
    return (info.more_rule_bytes[1] & 1) != 0;
}

// The buyer may edit at any time. The seller may not once the original offer meets the set fee, or
// while offer_byte_3, the mark of a final offer, is set in either the original or the current
// form.
bool TRANSFER_OFFER_SCREEN::is_editable() const
{
    return !is_seller() ||
           (!info.meets_set_fee(original) && original.offer_byte_3 == 0 && current.offer_byte_3 == 0);
}

// Null when no single club stands on the other side. Several rows and boxes depend on this, and
// the list of clubs is shown in their place.
TEAM_BASE *TRANSFER_OFFER_SCREEN::other_club() const
{
    return info.team;
}

// Looks in the cache before searching the tree. A miss is cached too, so a widget added after a
// failed lookup stays unfound until the built event resets the count. With the cache full, lookups
// still work but search the tree each time.
WIDGET *TRANSFER_OFFER_SCREEN::find_widget(uint32_t id)
{
    for (int32_t i = 0; i < looked_up_count; ++i)
        if (widget_ids[i] == id)
            return widgets[i];
    WIDGET *found = find_child(id);
    if (looked_up_count < widget_count) {
        widget_ids[looked_up_count] = id;
        widgets[looked_up_count] = found;
        ++looked_up_count;
    }
    return found;
}

// An id that the layout lacks is passed over, here and in the setters below, so callers need not
// test for it.
void TRANSFER_OFFER_SCREEN::set_shown(uint32_t id, bool shown)
{
    if (WIDGET *widget = find_widget(id))
        shown ? widget->show() : widget->hide();
}

void TRANSFER_OFFER_SCREEN::set_enabled(uint32_t id, bool enabled)
{
    if (WIDGET *widget = find_widget(id))
        enabled ? widget->enable() : widget->disable();
}

void TRANSFER_OFFER_SCREEN::set_value(uint32_t id, uint32_t property, const TYPED_VALUE &value)
{
    if (WIDGET *widget = find_widget(id))
        widget->set_property(property, value);
}

// The choice is a menu item's id, not its position: the date End Of Season for the holder's nation
// is 32, wherever it stands in the menu.
void TRANSFER_OFFER_SCREEN::set_choice(uint32_t id, int32_t choice)
{
    set_value(id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(uint32_t(choice)));
}

void TRANSFER_OFFER_SCREEN::set_ticked(uint32_t id, bool ticked)
{
    set_value(id, CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(ticked));
}

void TRANSFER_OFFER_SCREEN::set_amount(uint32_t id, int32_t amount)
{
    if (auto *list = dynamic_cast<CASH_SELECTION_LIST *>(find_widget(id)))
        list->set_value(amount, true);
}

// Both bounds are set before the list is told to build its amounts. A missing widget, or one that
// is not a money list, is left alone.
void TRANSFER_OFFER_SCREEN::setup_cash_list(uint32_t id, int32_t minimum, int32_t maximum, int8_t steps)
{
    auto *list = dynamic_cast<CASH_SELECTION_LIST *>(find_widget(id));
    if (!list)
        return;
    list->set_property(CASH_SELECTION_LIST::minimum_key, TYPED_VALUE::construct_long(minimum));
    list->set_property(CASH_SELECTION_LIST::maximum_key, TYPED_VALUE::construct_long(maximum));
    list->setup_amounts(steps);
}

// True for a seller who has been given a take-it-or-leave-it offer; the buttons that add exchanged
// players and draft picks are disabled for him.
bool TRANSFER_OFFER_SCREEN::faces_final_offer() const
{
    return is_seller() && current.offer_byte_3 != 0;
}

// ---- titles

void TRANSFER_OFFER_SCREEN::show_titles()
{
    // The player sent with the data is preferred; until it arrives the key's own player is used.
    PERSON *person = info.person ? info.person : key.person;
    SCREEN_TITLE title;
    COLOUR outline;
    get_default_title_colours(title.text_colour, title.background, outline);
    title.outline = outline;
    const TEAM_BASE *coloured = nullptr;
    // The seller sees the title of whoever holds the player, the buyer that of the bidding team.
    // The holder is rule_owner when there is one, otherwise the club of the player's contract.
    if (is_seller() || !key.team) {
        const TEAM_CONTAINER *holder =
            info.rule_owner ? info.rule_owner : (person ? person->get_contract_club() : nullptr);
        // The holder can be a nation as well as a club, and the text needs a placeholder of the
        // matching type.
        title.text =
            translated(dynamic_cast<const NATION *>(holder) ? "<%nation#1-short>" : "<%club#1-short>");
        title.text.insert_client(1, holder, plain);
        coloured = holder ? holder->get_first_team() : nullptr;
    } else {
        title.text = translated("<%team#1-short>");
        title.text.insert_client(1, key.team, plain);
        coloured = key.team;
    }
    // Without a side to take colours from, the defaults fetched above stay in place.
    if (coloured) {
        title.text_colour = COLOUR(coloured->get_foreground_colour(0));
        title.background = COLOUR(coloured->get_background_colour(0));
    }
    set_title(title);

    const char *subtitle = nullptr;
    const bool has_club = info.rule_owner || (person && person->get_contract_club());
    // The order of the tests matters: loan-out mode is tested before the key's club, and an
    // enquiry before a plain offer, since an enquiry has a club too. For the buyer, a player with
    // no holder is offered a trial.
    if (is_seller()) {
        if (key.mode == TRANSFER_OFFER_CONTEXT::loan_out_mode)
            subtitle = "Loan Out <%person#1-surname>";
        else if (key.team && info.from_enquiry)
            subtitle = "Respond to <%team#1-short> enquiry of <%person#1-surname>";
        else if (key.team)
            subtitle = "Negotiate <%team#1-short> offer for <%person#1-surname>";
        else
            subtitle = "Offer <%person#1-surname>";
    } else {
        subtitle = has_club ? "Submit offer for <%person#1-surname>" : "Offer Trial To <%person#1-surname>";
    }
    RAW_STRING text = translated(subtitle);
    // The player and the team are numbered separately in the text, so both are inserted as number
    // 1.
    text.insert_client(1, person, plain);
    text.insert_client(1, key.team, plain);
    set_subtitle(text);
}

// ---- preparing the widgets

void TRANSFER_OFFER_SCREEN::prepare_widgets()
{
    prepare_offer_panel();
    for (const uint32_t id : {transfer_offer_ids::buy_back_amount})
        setup_cash_list(id, 0, fifty_million, default_amounts);
    prepare_fees();
    prepare_clubs();
    prepare_draft_box();
    update_remove_buttons();
}

void TRANSFER_OFFER_SCREEN::prepare_offer_panel()
{
    // Item ids up to 9 are taken as offer kinds. Kind 8 is disabled whatever the rules say, and
    // the others follow is_kind_allowed; items with higher ids are left as they are.
    if (auto *kinds = dynamic_cast<POPUP_BUTTON *>(find_widget(transfer_offer_ids::kind_choice))) {
        MENU_ITEM_REF source;
        kinds->get_menu_source(source);
        for (int32_t i = 0; source && i < source->count_items(); ++i) {
            MENU_ITEM *item = source->get_item(i);
            const uint32_t kind = item ? item->get_id() : 0;
            if (item && kind <= 9)
                item->set_value(
                    MENU_ITEM::disabled_key,
                    TYPED_VALUE::construct_bool(kind == 8 || !info.is_kind_allowed(uint8_t(kind))));
        }
    }
    prepare_date_choices();
    setup_cash_list(transfer_offer_ids::fee_amount, 0, fifty_million, default_amounts);
    // The top of the range is never below its bottom. With board_maximum at 2,000,000 and
    // holding_club_figure at 3,000,000 the list runs from 3,000,000 to 3,000,000, not backwards.
    const int32_t top =
        info.board_maximum > info.holding_club_figure ? info.board_maximum : info.holding_club_figure;
    setup_cash_list(transfer_offer_ids::future_amount, info.holding_club_figure, top, 7);
    setup_cash_list(transfer_offer_ids::wage_amount, 0, info.wage_limit, 7);
}

// Rebuilds the date menu from the bits of date_options. Each item's id is its own bit, and that id
// is what current.date_option stores. With options 37 (1, 4 and 32) and clubs in different nations
// the menu holds Immediate and both season ends; within one nation the one for 32 is left out.
void TRANSFER_OFFER_SCREEN::prepare_date_choices()
{
    auto *dates = dynamic_cast<POPUP_BUTTON *>(find_widget(transfer_offer_ids::date_choice));
    if (!dates)
        return;
    dates->clear_items();
    const TEAM_CONTAINER *holder = info.rule_owner;
    const TEAM_BASE *holder_side = holder ? holder->get_first_team() : nullptr;
    const NATION *holder_nation = holder_side ? holder_side->get_nation() : nullptr;
    const NATION *other_nation = other_club() ? other_club()->get_nation() : nullptr;
    // Nations are compared only when both a holder and another club exist. When they differ, two
    // season ends can be meant, so the labels name the nation.
    const bool apart = holder && other_club() && holder_nation != other_nation;
    if (info.date_options & 1)
        dates->add_item(translated("Immediate"), 1, 0);
    if (info.date_options & 2)
        dates->add_item(translated("Next Available"), 2, 0);
    if ((info.date_options & 32) && apart) {
        RAW_STRING text = translated("End Of Season (<%nation#1-3letter>)");
        text.insert_client(1, holder_nation, plain);
        dates->add_item(text, 32, 0);
    }
    if (info.date_options & 4) {
        RAW_STRING text = translated(apart ? "End Of Season (<%nation#1-3letter>)" : "End Of Season");
        text.insert_client(1, other_nation, plain);
        dates->add_item(text, 4, 0);
    }
}

void TRANSFER_OFFER_SCREEN::prepare_fees()
{
    for (const uint32_t id : {transfer_offer_ids::instalment_amount, transfer_offer_ids::league_games_amount,
                              transfer_offer_ids::per_game_amount, transfer_offer_ids::international_amount,
                              transfer_offer_ids::goals_amount, transfer_offer_ids::promotion_amount})
        setup_cash_list(id, 0, forty_million, default_amounts);
}

// Runs when the widgets are prepared and again from show_offer_panel, because the content of the
// club popup and the event it sends depend on the current kind.
void TRANSFER_OFFER_SCREEN::prepare_clubs()
{
    if (auto *add = dynamic_cast<POPUP_BUTTON *>(find_widget(transfer_offer_ids::add_club))) {
        add->clear_items();
        // The two entries carry their own actions, and the popup's own selection event is given
        // action 0.
        add->add_item(translated("All Interested Clubs"), transfer_offer_actions::interested_clubs,
                      transfer_offer_actions::interested_clubs);
        add->add_item(translated("Other Club"), transfer_offer_actions::other_club,
                      transfer_offer_actions::other_club);
        add->set_property(POPUP_BUTTON::select_event_key,
                          TYPED_VALUE::construct_property_list(screen_action(0)));
    }
    if (auto *clubs = dynamic_cast<POPUP_BUTTON *>(find_widget(transfer_offer_ids::club_choice))) {
        clubs->clear_items();
        // One popup serves two uses: in a coown_kind deal it chooses a side, otherwise it picks
        // the club to loan to.
        const uint32_t chosen_action = current.kind == coown_kind ? transfer_offer_actions::coown_side
                                                                  : transfer_offer_actions::pick_club;
        clubs->set_property(POPUP_BUTTON::select_event_key,
                            TYPED_VALUE::construct_property_list(screen_action(chosen_action)));
        // The id is the club's place in info.clubs, which the pick_club action uses to find it
        // again.
        if (key.mode == TRANSFER_OFFER_CONTEXT::loan_out_mode) {
            for (int32_t i = 0; i < info.clubs.get_count(); ++i) {
                RAW_STRING text = translated("<%club#1-short>");
                text.insert_client(1, info.clubs.get(i), plain);
                clubs->add_item(text, uint32_t(i), 0);
            }
        } else if (current.kind == coown_kind) {
            // Side 0 is the holder and side 1 the other club; the id chosen is stored in
            // current.coown_option.
            RAW_STRING holder = translated("<%club#1#short>");
            holder.insert_client(1, info.rule_owner, plain);
            clubs->add_item(holder, 0, 0);
            RAW_STRING other = translated("<%team#1#short>");
            other.insert_client(1, other_club(), plain);
            clubs->add_item(other, 1, 0);
        }
    }
}

// The item id is the pick's place in info.draft_picks, so skipping a null entry does not shift the
// ids after it. A pick is disabled when its number is negative or the offer holds it already, so
// the menu has to be rebuilt after each add or remove.
void TRANSFER_OFFER_SCREEN::prepare_draft_box()
{
    auto *picks = dynamic_cast<POPUP_BUTTON *>(find_widget(transfer_offer_ids::add_pick));
    if (!picks)
        return;
    picks->clear_items();
    for (int32_t i = 0; i < info.draft_picks.get_count(); ++i) {
        const CLUB_DRAFT_PICK *pick = info.draft_picks.get(i);
        if (!pick)
            continue;
        RAW_STRING text;
        pick->describe(text, 0, nullptr);
        MENU_ITEM *item = picks->add_item(text, uint32_t(i), transfer_offer_actions::add_pick);
        if (item)
            item->set_value(MENU_ITEM::disabled_key,
                            TYPED_VALUE::construct_bool(pick->pick < 0 || holds_pick(*pick)));
    }
}

// Tells whether the offer already holds this pick, by competition, kind, round and number. It
// guards both the menu and the add_pick action against duplicates.
bool TRANSFER_OFFER_SCREEN::holds_pick(const CLUB_DRAFT_PICK &pick) const
{
    // A negative number n stands for -n - 1, so -1 maps to 0 and -6 to 5. A pick held as -6
    // therefore matches one listed as 5.
    const auto mapped = [](int32_t value) { return value < 0 ? -value - 1 : value; };
    for (int32_t i = 0; i < current.draft_picks.get_count(); ++i) {
        const CLUB_DRAFT_PICK *held = current.draft_picks.get(i);
        if (held && held->draft_comp == pick.draft_comp && held->draft_kind == pick.draft_kind &&
            held->round == pick.round && mapped(held->pick) == mapped(pick.pick))
            return true;
    }
    return false;
}

// ---- showing the values

TRANSFER_OFFER_TEXTS TRANSFER_OFFER_SCREEN::texts() const
{
    // Built afresh for each use, because the seller and editable flags depend on state that can
    // change between redraws.
    TRANSFER_OFFER_TEXTS made{current, original, terms, info, key};
    made.seller = is_seller();
    made.editable = is_editable();
    return made;
}

// Redraws each box from current. Actions whose effect spreads over several boxes, such as a new
// kind or a removal, call this; narrower ones redraw just their own part.
void TRANSFER_OFFER_SCREEN::show_values()
{
    set_value(transfer_offer_ids::summary, WIDGET::text_key,
              TYPED_VALUE::construct_string(offer_summary_text(texts())));
    show_offer_panel();
    show_exchange();
    show_clauses();
    show_fees();
    show_loan_options();
    show_notes();
    show_clubs();
    show_draft_picks();
}

void TRANSFER_OFFER_SCREEN::show_offer_panel()
{
    const bool exchange_only = is_exchange_only();
    set_shown(transfer_offer_ids::offer_panel, !exchange_only);
    // Nothing inside a hidden panel is refreshed, so its rows keep their earlier values.
    if (exchange_only)
        return;
    const uint8_t kind = current.kind;
    const bool editable = is_editable();
    const bool seller = is_seller();
    const bool transfer = kind == transfer_kind || kind == plain_transfer_kind;

    set_shown(transfer_offer_ids::kind_row, kind != plain_transfer_kind);
    set_choice(transfer_offer_ids::kind_choice, kind);
    // A seller with a bidder named in the key has to answer in the kind that was offered.
    set_enabled(transfer_offer_ids::kind_choice, !(seller && key.team));

    set_shown(transfer_offer_ids::final_row, kind != enquiry_kind && kind != trial_kind && other_club());
    // The tick is the reverse of the stored byte: ticked means 0, still open to talks, and
    // clearing it stores 1 for a final offer. The seller sees it but cannot change it.
    set_ticked(transfer_offer_ids::final_toggle, current.offer_byte_3 == 0);
    set_enabled(transfer_offer_ids::final_toggle, !seller);

    set_shown(transfer_offer_ids::public_row,
              seller && kind != plain_transfer_kind && key.mode != TRANSFER_OFFER_CONTEXT::loan_out_mode);
    // The byte is 1 when ticked; clearing the box stores 2, not 0.
    set_ticked(transfer_offer_ids::public_toggle, current.offer_byte_1 == 1);

    set_shown(transfer_offer_ids::fee_row, transfer || kind == first_option_kind);
    set_value(transfer_offer_ids::fee_label, WIDGET::text_key,
              TYPED_VALUE::construct_string(translated("Fee")));
    // The first option keeps its fee in a field of its own, so changing the kind does not
    // overwrite the transfer fee.
    set_amount(transfer_offer_ids::fee_amount,
               kind == first_option_kind ? current.first_option_fee : current.fee);
    // The larger of the two figures is suggested: with rule_value at 3,000,000 and board_maximum
    // at 2,000,000 it is 3,000,000. Kinds other than the two transfers pass -1.
    const int32_t suggested = info.rule_value > info.board_maximum ? info.rule_value : info.board_maximum;
    set_value(transfer_offer_ids::fee_amount, suggested_key,
              TYPED_VALUE::construct_long(transfer ? suggested : -1));
    set_enabled(transfer_offer_ids::fee_amount, editable);

    set_shown(transfer_offer_ids::date_row, transfer && other_club());
    set_choice(transfer_offer_ids::date_choice, current.date_option);
    set_enabled(transfer_offer_ids::date_choice, editable);

    set_shown(transfer_offer_ids::loan_first_row,
              kind == transfer_kind && key.mode == TRANSFER_OFFER_CONTEXT::negotiate_mode);
    RAW_STRING loan_first = translated("Loan To <%club#1-short> Until Transfer Date");
    loan_first.insert_client(1, info.rule_owner, plain);
    set_value(transfer_offer_ids::loan_first_label, WIDGET::text_key,
              TYPED_VALUE::construct_string(loan_first));
    set_ticked(transfer_offer_ids::loan_first_toggle, current.term_a != 0);
    // With an immediate transfer there is no time to fill with a loan, so the box is disabled; the
    // date action clears term_a for the same reason.
    set_enabled(transfer_offer_ids::loan_first_toggle, editable && current.date_option != immediate_date);

    // One row holds three lists, of which one is shown at a time: trial length, loan length, or
    // the years shared by first_option_kind and coown_kind.
    set_shown(transfer_offer_ids::length_row, kind >= loan_kind && kind <= coown_kind);
    set_shown(transfer_offer_ids::trial_length, kind == trial_kind);
    set_choice(transfer_offer_ids::trial_length, current.trial_option);
    set_enabled(transfer_offer_ids::trial_length, editable);
    set_shown(transfer_offer_ids::years_length, kind == first_option_kind || kind == coown_kind);
    set_choice(transfer_offer_ids::years_length,
               kind == first_option_kind ? current.first_option_byte : current.coown_byte);
    set_enabled(transfer_offer_ids::years_length, editable);
    set_shown(transfer_offer_ids::loan_length, kind == loan_kind);
    set_choice(transfer_offer_ids::loan_length, current.loan_length);
    set_enabled(transfer_offer_ids::loan_length, editable);
    // An item stays enabled when its id shares a bit with info.loan_lengths. With loan_lengths at
    // 5, the ids 1 and 4 can be chosen and 2 cannot.
    if (auto *lengths = dynamic_cast<POPUP_BUTTON *>(find_widget(transfer_offer_ids::loan_length))) {
        MENU_ITEM_REF source;
        lengths->get_menu_source(source);
        for (int32_t i = 0; source && i < source->count_items(); ++i)
            if (MENU_ITEM *item = source->get_item(i))
                item->set_value(MENU_ITEM::disabled_key,
                                TYPED_VALUE::construct_bool((item->get_id() & info.loan_lengths) == 0));
    }

    const bool future = kind == loan_kind || kind == first_option_kind || kind == coown_kind;
    set_shown(transfer_offer_ids::future_row, future);
    // The row is shared by three kinds, so its label and upper limit are set again on each redraw:
    // 50,000,000 for coown_kind and board_maximum for the others.
    if (future) {
        set_value(
            transfer_offer_ids::future_amount, WIDGET::text_key,
            TYPED_VALUE::construct_string(translated(kind == coown_kind ? "Buyout Fee" : "Future Fee")));
        set_value(transfer_offer_ids::future_amount, CASH_SELECTION_LIST::maximum_key,
                  TYPED_VALUE::construct_long(kind == coown_kind ? fifty_million : info.board_maximum));
        set_amount(transfer_offer_ids::future_amount, kind == loan_kind ? current.loan_value
                                                      : kind == first_option_kind
                                                          ? current.first_option_set_fee
                                                          : current.coown_value);
        set_enabled(transfer_offer_ids::future_amount, editable);
    }
    set_shown(transfer_offer_ids::wage_row, kind == loan_kind);
    set_amount(transfer_offer_ids::wage_amount, current.loan_amount);
    set_enabled(transfer_offer_ids::wage_amount, editable);

    const bool club_row =
        (kind == loan_kind && key.mode == TRANSFER_OFFER_CONTEXT::loan_out_mode) || kind == coown_kind;
    set_shown(transfer_offer_ids::club_row, club_row);
    if (club_row) {
        // The kind may have changed since the popup was last filled, and a choice can be set only
        // among the items of the present kind.
        prepare_clubs();
        if (kind == coown_kind) {
            set_choice(transfer_offer_ids::club_choice, current.coown_option);
            set_enabled(transfer_offer_ids::club_choice, editable);
        } else {
            // Turns the club held by the offer back into its place in info.clubs, which is the
            // item id. With no club held, or one not in the list, the popup is cleared so that it
            // shows no stale choice.
            int32_t first = -1;
            for (int32_t i = 0; current.clubs.get_count() > 0 && i < info.clubs.get_count(); ++i)
                if (info.clubs.get(i) == current.clubs.get(0))
                    first = i;
            if (first >= 0)
                set_choice(transfer_offer_ids::club_choice, first);
            else
                set_value(transfer_offer_ids::club_choice, POPUP_BUTTON::selected_key,
                          TYPED_VALUE::construct_unsigned_long(POPUP_BUTTON::no_selection));
        }
    }
}

void TRANSFER_OFFER_SCREEN::show_loan_options()
{
    set_shown(transfer_offer_ids::loan_options, current.kind == loan_kind);
    if (current.kind != loan_kind)
        return;
    const bool editable = is_editable();
    // Each box owns one bit of loan_byte: 1 for playing against the holder, 2 for picw and 4 for
    // cbrw. A value of 5 ticks the first and the last. The same bits are used in handle_action.
    set_ticked(transfer_offer_ids::loan_option_picw, (current.loan_byte & 2) != 0);
    RAW_STRING against = translated("Player can play in matches against <%club#1-short>");
    against.insert_client(1, info.rule_owner, plain);
    set_value(transfer_offer_ids::loan_option_patw, WIDGET::text_key, TYPED_VALUE::construct_string(against));
    set_ticked(transfer_offer_ids::loan_option_patw, (current.loan_byte & 1) != 0);
    set_ticked(transfer_offer_ids::loan_option_cbrw, (current.loan_byte & 4) != 0);
    for (const uint32_t id : {transfer_offer_ids::loan_option_picw, transfer_offer_ids::loan_option_patw,
                              transfer_offer_ids::loan_option_cbrw})
        set_enabled(id, editable);
}

void TRANSFER_OFFER_SCREEN::show_clauses()
{
    const bool shown = current.kind == transfer_kind && other_club() && !is_exchange_only();
    set_shown(transfer_offer_ids::clauses, shown);
    if (!shown)
        return;
    const bool editable = is_editable();
    // The byte is read as signed, because a clause that is switched off keeps its figure negated.
    // A stored 246 reads as -10: the box is unticked and the list shows 10 but is disabled.
    const int8_t percentage = static_cast<int8_t>(current.next_sale_percentage);
    // The box opens when at least one of the two clauses is on; a figure kept from a clause
    // switched off does not count.
    set_value(transfer_offer_ids::clauses, collapsed_key,
              TYPED_VALUE::construct_long(percentage > 0 || current.transfer_extra > 0 ? 0 : 1));
    set_ticked(transfer_offer_ids::next_sale_toggle, percentage > 0);
    set_enabled(transfer_offer_ids::next_sale_toggle, editable);
    set_choice(transfer_offer_ids::next_sale_choice, percentage < 0 ? -percentage : percentage);
    set_enabled(transfer_offer_ids::next_sale_choice, editable && percentage > 0);
    set_ticked(transfer_offer_ids::buy_back_toggle, current.transfer_extra > 0);
    set_enabled(transfer_offer_ids::buy_back_toggle, editable);
    // The amount follows the same sign rule, so -500,000 is shown as 500,000 with its list
    // disabled.
    set_amount(transfer_offer_ids::buy_back_amount,
               current.transfer_extra < 0 ? -current.transfer_extra : current.transfer_extra);
    set_enabled(transfer_offer_ids::buy_back_amount, editable && current.transfer_extra > 0);
}

void TRANSFER_OFFER_SCREEN::show_fees()
{
    const bool shown = current.kind == transfer_kind && other_club() && !is_exchange_only();
    set_shown(transfer_offer_ids::fees, shown);
    if (!shown)
        return;
    const bool editable = is_editable();
    // Ties each row's three widgets to its count and amount. The places in clause_counts and
    // clause_amounts are 0 league games, 1 international, 2 per game and 3 goals, and must agree
    // with clause_of, or an edit would land in another row.
    const struct
    {
        uint32_t label, count, amount;
        uint8_t months;
        int32_t value;
        bool hidden;
    } rows[] = {
        {transfer_offer_ids::instalment_toggle, transfer_offer_ids::instalment_count,
         transfer_offer_ids::instalment_amount, current.instalment_months, current.instalment_amount, false},
        {transfer_offer_ids::league_games_toggle, transfer_offer_ids::league_games_count,
         transfer_offer_ids::league_games_amount, current.clause_counts[0], current.clause_amounts[0], false},
        {transfer_offer_ids::per_game_toggle, transfer_offer_ids::per_game_count,
         transfer_offer_ids::per_game_amount, current.clause_counts[2], current.clause_amounts[2], false},
        {transfer_offer_ids::international_toggle, transfer_offer_ids::international_count,
         transfer_offer_ids::international_amount, current.clause_counts[1], current.clause_amounts[1],
         info.player_flag_b != 0},
        {transfer_offer_ids::goals_toggle, transfer_offer_ids::goals_count, transfer_offer_ids::goals_amount,
         current.clause_counts[3], current.clause_amounts[3], info.player_flag_a != 0},
    };
    bool any = current.promotion_fee > 0;
    for (const auto &row : rows) {
        const int8_t count = static_cast<int8_t>(row.months);
        // Counted before the hidden test, so a clause set in a hidden row also opens the box.
        any = any || count > 0;
        // The international and goals rows are hidden when their player flag is set. The rest of
        // the loop is skipped for them, so their values are not refreshed.
        if (row.hidden) {
            for (const uint32_t id : {row.label, row.count, row.amount})
                set_value(id, WIDGET::hidden_key, TYPED_VALUE::construct_bool(true));
            continue;
        }
        set_ticked(row.label, count > 0);
        set_enabled(row.label, editable);
        // A negative count is a clause switched off; its size is still shown, ready to come back
        // when the box is ticked again.
        set_choice(row.count, count < 0 ? -count : count);
        set_enabled(row.count, editable && count > 0);
        set_amount(row.amount, row.value);
        set_enabled(row.amount, editable && count > 0);
    }
    set_ticked(transfer_offer_ids::promotion_toggle, current.promotion_fee > 0);
    // The promotion clause needs the right to edit and also a nonzero rule_bytes[2]. It has no
    // count: the sign of the fee itself tells whether it is on.
    set_enabled(transfer_offer_ids::promotion_toggle, editable && info.rule_bytes[2] != 0);
    set_amount(transfer_offer_ids::promotion_amount,
               current.promotion_fee < 0 ? -current.promotion_fee : current.promotion_fee);
    set_enabled(transfer_offer_ids::promotion_amount, editable && current.promotion_fee > 0);
    set_value(transfer_offer_ids::fees, collapsed_key, TYPED_VALUE::construct_long(any ? 0 : 1));
}

void TRANSFER_OFFER_SCREEN::show_exchange()
{
    // Exchange-only deals show this box whatever the kind; otherwise it needs transfer_kind and a
    // club on the other side to take players from.
    const bool shown = is_exchange_only() || (current.kind == transfer_kind && other_club());
    set_shown(transfer_offer_ids::exchange, shown);
    if (!shown)
        return;
    set_value(transfer_offer_ids::exchange, collapsed_key,
              TYPED_VALUE::construct_long(current.exchanged_persons.get_count() == 0 ? 1 : 0));
    set_enabled(transfer_offer_ids::add_exchange, !faces_final_offer());
    auto *table = dynamic_cast<TABLE *>(find_widget(transfer_offer_ids::exchange_table));
    if (!table)
        return;
    // Rows are rebuilt in the order of current.exchanged_persons. selected_row turns a table row
    // into a place in that list, so the two orders must agree.
    table->remove_data_rows();
    for (int32_t i = 0; i < current.exchanged_persons.get_count(); ++i) {
        const OFFERED_PERSON entry = current.exchanged_persons.get(i);
        const int32_t row = table->count_rows();
        if (auto *button =
                dynamic_cast<PERSON_BUTTON *>(table->create_cell(0, row, PERSON_BUTTON::class_code, {})))
            button->setup(entry.person);
        // In a plain_transfer_kind deal the row holds just the player, with no value to set.
        if (current.kind == plain_transfer_kind)
            continue;
        auto *list = dynamic_cast<CASH_SELECTION_LIST *>(
            table->create_cell(1, row, CASH_SELECTION_LIST::class_code, {}));
        if (!list)
            continue;
        list->set_property(CASH_SELECTION_LIST::minimum_key, TYPED_VALUE::construct_long(1000));
        list->set_property(CASH_SELECTION_LIST::maximum_key, TYPED_VALUE::construct_long(forty_million));
        list->set_property(CASH_SELECTION_LIST::rounding_key, TYPED_VALUE::construct_long(4));
        list->setup_amounts(default_amounts);
        list->set_value(entry.value, true);
        // Each list gets its own event carrying the entry's index. The indexes are right only
        // until an entry is removed, and the removal redraws the table with new ones.
        PROPERTY_LIST chosen = screen_action(transfer_offer_actions::exchange_value);
        chosen.set_value(index_key, TYPED_VALUE::construct_long(i));
        list->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_property_list(chosen));
    }
    // The rows that could be selected have been replaced, so the remove button is judged again.
    update_remove_buttons();
}

// Discards the old note widgets and builds new ones from the current form, so it can be called
// after any edit without notes piling up.
void TRANSFER_OFFER_SCREEN::show_notes()
{
    auto *box = dynamic_cast<CONTAINER *>(find_widget(transfer_offer_ids::notes));
    if (!box)
        return;
    box->clear_children(true);
    const std::vector<TRANSFER_OFFER_NOTE> notes = offer_notes(texts());
    const RECTANGLE area = box->get_rectangle();
    for (const TRANSFER_OFFER_NOTE &note : notes) {
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(note.text));
        if (note.red)
            properties.set_value(WIDGET::colour_key, TYPED_VALUE::construct_colour(COLOUR(red_note)));
        WIDGET *text = create_widget(text_class, properties);
        if (!text)
            continue;
        // The note first gets the box's width with a provisional height of 14. It is then added
        // and asked for its preferred height, which depends on how the text wraps at that width,
        // and set to that height.
        text->set_rectangle(RECTANGLE(area.left, area.top, area.width, 14));
        box->add_child(text, true, -1);
        text->set_rectangle(RECTANGLE(area.left, area.top, area.width, text->get_preferred_height()));
    }
    // An empty box is hidden so that it takes no room, and a layout is requested because the
    // height of the notes may have changed.
    notes.empty() ? box->hide() : box->show();
    box->request_layout();
}

// Shown when the proposal goes out to a list of clubs and no single club is on the other side.
// Loan-out mode uses the popup in the offer panel instead.
void TRANSFER_OFFER_SCREEN::show_clubs()
{
    const bool shown = !other_club() && key.mode != TRANSFER_OFFER_CONTEXT::loan_out_mode;
    set_shown(transfer_offer_ids::clubs, shown);
    if (!shown)
        return;
    set_value(transfer_offer_ids::clubs, collapsed_key,
              TYPED_VALUE::construct_long(current.clubs.get_count() == 0 ? 1 : 0));
    auto *table = dynamic_cast<TABLE *>(find_widget(transfer_offer_ids::club_table));
    if (!table)
        return;
    table->remove_data_rows();
    // One row is added for each club in list order, which is what remove_club relies on when it
    // turns the selected row into an index.
    for (int32_t i = 0; i < current.clubs.get_count(); ++i)
        if (auto *button = dynamic_cast<CLUB_BUTTON *>(
                table->create_cell(0, table->count_rows(), CLUB_BUTTON::class_code, {})))
            button->setup(current.clubs.get(i));
    update_remove_buttons();
}

// The counterpart of the exchange box for draft picks, shown in exchange-only deals alone. A
// seller facing a final offer can look at the picks but not add any.
void TRANSFER_OFFER_SCREEN::show_draft_picks()
{
    const bool shown = is_exchange_only();
    set_shown(transfer_offer_ids::draft, shown);
    if (!shown)
        return;
    set_value(transfer_offer_ids::draft, collapsed_key,
              TYPED_VALUE::construct_long(current.draft_picks.get_count() == 0 ? 1 : 0));
    set_enabled(transfer_offer_ids::add_pick, !faces_final_offer());
    auto *table = dynamic_cast<TABLE *>(find_widget(transfer_offer_ids::draft_table));
    if (!table)
        return;
    table->remove_data_rows();
    for (int32_t i = 0; i < current.draft_picks.get_count(); ++i) {
        const CLUB_DRAFT_PICK *pick = current.draft_picks.get(i);
        if (!pick)
            continue;
        RAW_STRING text;
        pick->describe(text, 0, nullptr);
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(text));
        properties.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(4));
        table->create_cell(1, table->count_rows(), STANDARD_COLUMN_LABEL::class_code, properties);
    }
    update_remove_buttons();
}

// A remove button is enabled only while its table exists and has a selected row. This runs after a
// table is rebuilt and after a row is clicked, the two moments when the selection can change.
void TRANSFER_OFFER_SCREEN::update_remove_buttons()
{
    const struct
    {
        uint32_t table, button;
    } pairs[] = {{transfer_offer_ids::club_table, transfer_offer_ids::remove_club},
                 {transfer_offer_ids::draft_table, transfer_offer_ids::remove_pick},
                 {transfer_offer_ids::exchange_table, transfer_offer_ids::remove_exchange}};
    for (const auto &pair : pairs) {
        const auto *table = dynamic_cast<TABLE *>(find_widget(pair.table));
        set_enabled(pair.button, table && table->count_selected_rows() > 0);
    }
}

// Gives the selected row's place among the data rows, or -1 with no table or no selection. Callers
// must still compare it with the length of their list.
int32_t TRANSFER_OFFER_SCREEN::selected_row(uint32_t table_id)
{
    const auto *table = dynamic_cast<TABLE *>(find_widget(table_id));
    if (!table || table->count_selected_rows() == 0)
        return -1;
    TYPED_VALUE selected;
    table->get_selected_row(selected);
    // The table may report the row as a plain number or as a property list holding it under the id
    // key.
    const int32_t row = selected.get_type() == TYPED_VALUE::type_property_list
                            ? int32_t(selected.get_property_list().get_value(WIDGET::id_key).get_long())
                            : int32_t(selected.get_long());
    // Takes off the rows that are not data. With 6 rows of which 5 are data, selected row 3 gives
    // 3 - (6 - 5) = 2, the third entry.
    return row - (table->count_rows() - table->count_data_rows());
}

// ---- the decision

void TRANSFER_OFFER_SCREEN::update_buttons()
{
    SIMPLE_FORM_SCREEN::update_buttons();
    // The comparison is with the other party's terms, not with what the form opened with. Editing
    // back to exactly those terms therefore turns a new proposal into an acceptance again.
    const bool differs = !current.compare(terms);
    const bool enquiry = info.from_enquiry != 0;
    const bool is_new = info.offer_number == -1;
    const char *offer_label = nullptr;
    int32_t offer_code = 0;
    const char *discard_label = nullptr;
    // The sign of a code tells decide which command to use. A positive code goes out as a decision
    // on the offer, as with Reject Proposal; a negative one drops the draft, as with Cancel
    // Proposal, which has no bidder to answer.
    int32_t discard_code = 0;
    if (is_seller()) {
        // The tests run from the special to the general: no bidder yet, then an enquiry, then
        // changed terms. Accepting is what remains when the form equals the other party's terms.
        if (!key.team)
            offer_label = "Make Proposal", offer_code = TRANSFER_OFFER_STATE::offer_to_clubs_action;
        else if (enquiry)
            offer_label = "Respond To Enquiry", offer_code = TRANSFER_OFFER_STATE::counter_action;
        else if (differs)
            offer_label = "Make New Proposal", offer_code = TRANSFER_OFFER_STATE::counter_action;
        else
            offer_label = "Accept Proposal", offer_code = TRANSFER_OFFER_STATE::accept_action;
        if (enquiry)
            discard_label = "Ignore Enquiry", discard_code = TRANSFER_OFFER_STATE::reject_action;
        else if (key.team)
            discard_label = "Reject Proposal", discard_code = TRANSFER_OFFER_STATE::reject_action;
        else
            discard_label = "Cancel Proposal", discard_code = -TRANSFER_OFFER_STATE::reject_action;
    } else {
        if (is_new)
            offer_label = enquiry || current.kind == enquiry_kind ? "Make Enquiry" : "Make Offer";
        else
            offer_label = enquiry || differs ? "Make New Offer" : "Accept Demands";
        // For the buyer the label alone varies: Accept Demands sends the same make_action as Make
        // Offer, with terms that now match.
        offer_code = TRANSFER_OFFER_STATE::make_action;
        // An enquiry being cancelled is discarded by way of the negative code, while cancelling an
        // offer is sent as a decision.
        if (enquiry || (is_new && current.kind == enquiry_kind))
            discard_label = "Cancel Enquiry", discard_code = -TRANSFER_OFFER_STATE::cancel_action;
        else
            discard_label = "Cancel Offer", discard_code = TRANSFER_OFFER_STATE::cancel_action;
    }
    set_action_property(offer_action, WIDGET::text_key,
                        TYPED_VALUE::construct_string(translated(offer_label)), false);
    set_action_property(offer_action, decision_key, TYPED_VALUE::construct_long(offer_code), false);
    // Labels and codes are set together on each call, so the text the manager sees cannot drift
    // from the decision that decide reads.
    set_action_property(discard_action, WIDGET::text_key,
                        TYPED_VALUE::construct_string(translated(discard_label)), false);
    set_action_property(discard_action, decision_key, TYPED_VALUE::construct_long(discard_code), false);
}

// Splits the button's code into its size, stored in current.action, and its sign, which picks the
// command. Nothing is sent from here: the dialog opened at the end is given the command.
void TRANSFER_OFFER_SCREEN::decide(EVENT &event)
{
    int32_t decision = int32_t(event.get_value(decision_key).get_long());
    current.action = uint8_t(decision < 0 ? -decision : decision);
    if (!is_seller() && current.kind == loan_kind) {
        // What the buying club can afford, as the money is shown.
        const int64_t offered = CASH(current.loan_amount).get_converted_value(CASH::round_small);
        const int64_t limit = CASH(info.wage_limit).get_converted_value(CASH::round_small);
        // Both sums are converted and rounded first, so an offer that looks equal to the limit on
        // screen is accepted even if the raw figures differ slightly.
        if (offered > limit) {
            RAW_STRING text = translated("<%team#1-short> cannot afford the proposed wage for this player.");
            text.insert_client(1, other_club(), plain);
            show_ok_dialog(translated("Cannot make offer"), text, 0);
            return;
        }
    }
    const uint32_t command = decision < 0 ? discard_action : offer_action;
    const char *title = nullptr;
    // Countering has titles of its own. For other decisions loan-out mode is tested first, then
    // the form's kind, then whether the deal began as an enquiry.
    if (current.action != TRANSFER_OFFER_STATE::counter_action) {
        if (key.mode == TRANSFER_OFFER_CONTEXT::loan_out_mode)
            title = "Send <%person#1-surname> on loan";
        else if (current.kind == enquiry_kind)
            title = "Enquire about <%person#1-surname>";
        else if (info.from_enquiry)
            title = "Enquiry for <%person#1-surname>";
        else
            title = "Offer for <%person#1-surname>";
    } else {
        title = info.from_enquiry ? "Respond to enquiry" : "Negotiate offer";
    }
    TRANSFER_REASON_DIALOG *dialog = TRANSFER_REASON_DIALOG::open(current, info, key.mode, command);
    // If no dialog opens, the decision goes no further than current.action.
    if (!dialog)
        return;
    RAW_STRING text = translated(title);
    text.insert_client(1, info.person ? info.person : key.person, plain);
    dialog->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(text));
    RECTANGLE place = dialog->get_rectangle();
    // Centres the dialog in the space it was given. In 800 by 600 at 0, 0 it moves to left 125 and
    // top 75. The offsets use the old width and height, so they must be worked out before those
    // are overwritten.
    place.left += (place.width - reason_dialog_width) / 2;
    place.top += (place.height - reason_dialog_height) / 2;
    place.width = reason_dialog_width;
    place.height = reason_dialog_height;
    dialog->set_rectangle(place);
}

// ---- the widgets' actions

namespace {

// An optional amount switched off keeps its value negated; the first time on takes the
// default.
int32_t toggled(int32_t value, int32_t first)
{
    // An amount of 500,000 becomes -500,000 when switched off and 500,000 when switched on again;
    // 0 means it has never been set, so the default is taken.
    return value == 0 ? first : -value;
}

// A money clause first switched on takes the fee, never less than 10,000.
int32_t clause_default(int32_t fee)
{
    return fee >= least_clause_fee ? fee : least_clause_fee;
}

// The same switch for counts kept in a byte: 12 turns to -12, stored as 244, and back to 12.
// Counts must stay at 127 or below, since a larger byte reads as switched off.
uint8_t toggled_count(uint8_t count, int8_t first)
{
    const int8_t value = static_cast<int8_t>(count);
    return static_cast<uint8_t>(value == 0 ? first : static_cast<int8_t>(-value));
}

// The add-on fee an action of the fees box is about: after league games, after
// international games, per league game, after league goals.
int32_t clause_of(uint32_t action)
{
    namespace a = transfer_offer_actions;
    // The result indexes clause_counts and clause_amounts. League games fall under the default,
    // and so would an unrelated action, so callers should pass clause actions alone.
    switch (action) {
    case a::international_count:
    case a::international_fee:
    case a::toggle_international:
        return 1;
    case a::per_game_count:
    case a::per_game_fee:
    case a::toggle_per_game:
        return 2;
    case a::goals_count:
    case a::goals_fee:
    case a::toggle_goals:
        return 3;
    default:
        return 0;
    }
}

// Takes the new state from the event when it is there and otherwise asks the widget the event
// names. The type is checked before the cast because a target may also be a number, as in
// screen_action. With neither source the answer is false.
bool target_ticked(EVENT &event)
{
    if (event.has_property(WIDGET::value_key))
        return event.get_value(WIDGET::value_key).get_bool();
    const TYPED_VALUE target = event.get_value(EVENT::target_key);
    auto *widget = target.get_type() == TYPED_VALUE::type_pointer
                       ? static_cast<WIDGET *>(target.get_pointer())
                       : nullptr;
    TYPED_VALUE ticked;
    return widget && widget->get_property(WIDGET::value_key, ticked) && ticked.get_bool();
}

} // namespace

bool TRANSFER_OFFER_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    if (type == built_type) {
        // A new tree: every widget is looked up again in it.
        looked_up_count = 0;
        // The tree can be built more than once, so this must tolerate being called again.
        build_actions_menu();
        // The money lists take their selection event once their parts exist.
        namespace i = transfer_offer_ids;
        namespace a = transfer_offer_actions;
        const struct
        {
            uint32_t id, action;
        } lists[] = {{i::fee_amount, a::set_amount},
                     {i::future_amount, a::future_fee},
                     {i::wage_amount, a::loan_wage},
                     {i::buy_back_amount, a::buy_back_fee},
                     {i::instalment_amount, a::instalment_amount},
                     {i::league_games_amount, a::league_games_fee},
                     {i::per_game_amount, a::per_game_fee},
                     {i::international_amount, a::international_fee},
                     {i::goals_amount, a::goals_fee},
                     {i::promotion_amount, a::promotion_fee}};
        // Each list sends its own action to the screen, which is how handle_action knows which
        // amount was changed.
        for (const auto &list : lists)
            set_value(list.id, POPUP_BUTTON::select_event_key,
                      TYPED_VALUE::construct_property_list(screen_action(list.action)));
    }
    // The base also sees the built event, but only after the stale lookups are dropped and the
    // lists have their events.
    return SIMPLE_FORM_SCREEN::handle_event(type, event);
}

// Adds the entries once; finding offer_action shows that they are there already. The texts are
// starting values, replaced by update_buttons along with the decision code. Offer and discard both
// send the decide action and differ in that code.
void TRANSFER_OFFER_SCREEN::build_actions_menu()
{
    MENU_ITEM_SOURCE *menu = get_actions_menu();
    if (!menu || menu->find_item_by_id(offer_action, false))
        return;
    menu->add_item(translated("Make Offer"), offer_action, transfer_offer_actions::decide);
    menu->add_item(translated("Revert"), revert_action, revert_action);
    menu->add_item(translated("Cancel Offer"), discard_action, transfer_offer_actions::decide);
}

// Each case writes the choice into current and then refreshes what depends on it: the notes, a
// box, or the decision buttons. It returns true for the actions listed, even if an index turned
// out to be useless, and passes the rest to the base.
bool TRANSFER_OFFER_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // A popup's or list's choice, or a check box's new state.
    const int32_t chosen = event.has_property(POPUP_BUTTON::selected_key)
                               ? int32_t(event.get_value(POPUP_BUTTON::selected_key).get_long())
                               : int32_t(event.get_value(WIDGET::value_key).get_long());
    switch (action) {
    case transfer_offer_actions::kind:
        // The kind decides which rows and boxes are visible, so everything is redrawn and a new
        // layout is requested.
        current.kind = uint8_t(chosen);
        show_values();
        update_buttons();
        request_layout();
        return true;
    case transfer_offer_actions::final_offer:
        // The box is ticked for an offer still open to talks, so the stored final mark is its
        // reverse.
        current.offer_byte_3 = chosen != 1 ? 1 : 0;
        update_buttons();
        return true;
    case transfer_offer_actions::truc:
        current.offer_byte_2 = uint8_t(chosen);
        update_buttons();
        return true;
    case transfer_offer_actions::public_choice:
        current.offer_byte_1 = chosen == 1 ? 1 : 2;
        update_buttons();
        return true;
    case transfer_offer_actions::set_amount: {
        // The event's value comes before a selected id here, the reverse of how chosen was worked
        // out above.
        const int32_t amount =
            event.has_property(WIDGET::value_key) ? int32_t(event.get_value(WIDGET::value_key).get_long()) : chosen;
        if (current.kind == loan_kind)
            current.loan_amount = amount;
        else if (current.kind == first_option_kind)
            current.first_option_fee = amount;
        else
            current.fee = amount;
        update_buttons();
        show_notes();
        show_offer_panel();
        return true;
    }
    case transfer_offer_actions::loan_wage:
        current.loan_amount = chosen;
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::future_fee:
        if (current.kind == loan_kind)
            current.loan_value = chosen;
        else if (current.kind == first_option_kind)
            current.first_option_set_fee = chosen;
        else if (current.kind == coown_kind)
            current.coown_fee = chosen;
        update_buttons();
        return true;
    case transfer_offer_actions::call_back_fee:
        current.coown_value = chosen;
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::buy_back_fee:
        current.transfer_extra = chosen;
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::toggle_buy_back:
        // The first time on takes the transfer fee, or 10,000 when the fee is smaller; after that
        // the sign flips and the amount is kept. The clauses are redrawn because the list is
        // enabled or disabled by that sign.
        current.transfer_extra = toggled(current.transfer_extra, clause_default(current.fee));
        show_clauses();
        show_notes();
        return true;
    case transfer_offer_actions::next_sale:
        current.next_sale_percentage = uint8_t(chosen);
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::toggle_next_sale:
        // A first tick starts at 10 percent; later ones bring back the figure chosen before.
        current.next_sale_percentage = toggled_count(current.next_sale_percentage, 10);
        show_clauses();
        show_notes();
        return true;
    case transfer_offer_actions::date:
        current.date_option = uint8_t(chosen);
        // A loan until the transfer date makes no sense when the transfer is immediate, so the
        // mark is dropped here and the panel redrawn to disable its box.
        if (current.date_option == immediate_date)
            current.term_a = 0;
        show_offer_panel();
        update_buttons();
        return true;
    case transfer_offer_actions::loan_first:
        current.term_a = uint8_t(chosen);
        update_buttons();
        show_notes();
        return true;
    case transfer_offer_actions::length:
        // One action serves the lists of the length row, so the kind tells which field is meant.
        // The loan length needs 16 bits, while the others fit in a byte.
        if (current.kind == loan_kind)
            current.loan_length = uint16_t(chosen);
        else if (current.kind == trial_kind)
            current.trial_option = uint8_t(chosen);
        else if (current.kind == first_option_kind)
            current.first_option_byte = uint8_t(chosen);
        else if (current.kind == coown_kind)
            current.coown_byte = uint8_t(chosen);
        update_buttons();
        return true;
    case transfer_offer_actions::coown_length:
        current.coown_byte = uint8_t(chosen);
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::coown_side:
        current.coown_option = uint8_t(chosen);
        update_buttons();
        return true;
    case transfer_offer_actions::loan_option_against:
    case transfer_offer_actions::loan_option_picw:
    case transfer_offer_actions::loan_option_cbrw: {
        // One bit is changed and the other two are kept. With loan_byte at 5, clearing the box for
        // playing against the holder leaves 4.
        const uint8_t bit = action == transfer_offer_actions::loan_option_against ? 1
                            : action == transfer_offer_actions::loan_option_picw  ? 2
                                                                                  : 4;
        current.loan_byte =
            uint8_t(target_ticked(event) ? current.loan_byte | bit : current.loan_byte & ~bit);
        update_buttons();
        return true;
    }
    case transfer_offer_actions::afmc:
        current.term_b = target_ticked(event) ? 1 : 0;
        update_buttons();
        return true;
    case transfer_offer_actions::instalment_months:
    case transfer_offer_actions::league_games_count:
    case transfer_offer_actions::international_count:
    case transfer_offer_actions::per_game_count:
    case transfer_offer_actions::goals_count: {
        // The count is the id of the menu item picked, read from the event directly and not from
        // chosen.
        const uint8_t count = uint8_t(event.get_value(WIDGET::id_key).get_long());
        if (action == transfer_offer_actions::instalment_months)
            current.instalment_months = count;
        else
            current.clause_counts[clause_of(action)] = count;
        if (action != transfer_offer_actions::per_game_count)
            show_notes();
        if (action != transfer_offer_actions::goals_count)
            update_buttons();
        return true;
    }
    case transfer_offer_actions::instalment_amount:
        current.instalment_amount = chosen;
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::league_games_fee:
    case transfer_offer_actions::international_fee:
    case transfer_offer_actions::per_game_fee:
    case transfer_offer_actions::goals_fee:
        current.clause_amounts[clause_of(action)] = chosen;
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::promotion_fee:
        current.promotion_fee = chosen;
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::toggle_instalments:
        // A first tick starts at 12 months; after that the sign flips and the months are kept.
        current.instalment_months = toggled_count(current.instalment_months, 12);
        show_fees();
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::toggle_league_games:
    case transfer_offer_actions::toggle_international:
    case transfer_offer_actions::toggle_per_game:
    case transfer_offer_actions::toggle_goals: {
        // A reference into the array, so the new count is stored in place. The first time on it
        // starts at 10.
        uint8_t &count = current.clause_counts[clause_of(action)];
        count = toggled_count(count, 10);
        show_fees();
        show_notes();
        if (action != transfer_offer_actions::toggle_goals)
            update_buttons();
        return true;
    }
    case transfer_offer_actions::toggle_promotion:
        // Here the fee itself carries the switch. It starts from the transfer fee, with a minimum
        // of 10,000, and changes sign on later clicks.
        current.promotion_fee = toggled(current.promotion_fee, clause_default(current.fee));
        show_fees();
        show_notes();
        update_buttons();
        return true;
    case transfer_offer_actions::exchange_value: {
        const int32_t index = int32_t(event.get_value(index_key).get_long());
        // The index was put into the event when the table was drawn, so it is checked against the
        // list as it is now. The entry is a copy and must be set back for the new value to last.
        if (index >= 0 && index < current.exchanged_persons.get_count()) {
            OFFERED_PERSON entry = current.exchanged_persons.get(index);
            entry.value = chosen;
            current.exchanged_persons.set(entry, index, false);
        }
        update_buttons();
        return true;
    }
    case transfer_offer_actions::ask_remove_exchange: {
        const int32_t row = selected_row(transfer_offer_ids::exchange_table);
        // With no row selected, or one beyond the list, there is nothing to ask about and the
        // action simply ends.
        if (row < 0 || row >= current.exchanged_persons.get_count())
            return true;
        RAW_STRING text = translated("Remove <%person#1> from this transfer offer?");
        text.insert_client(1, current.exchanged_persons.get(row).person, plain);
        // The row travels in the event of the Yes button, so the player removed is the one named
        // in the question, even if the selection changes meanwhile.
        PROPERTY_LIST yes = screen_action(transfer_offer_actions::remove_exchange);
        yes.set_value(index_key, TYPED_VALUE::construct_long(row));
        show_yes_no_dialog_with_event(translated("Remove Player"), text, yes);
        return true;
    }
    case transfer_offer_actions::remove_exchange: {
        const int32_t index = int32_t(event.get_value(index_key).get_long());
        // Checked again, since the list may have grown shorter between the question and the
        // answer.
        if (index >= 0 && index < current.exchanged_persons.get_count())
            current.exchanged_persons.remove(index, false, true);
        show_values();
        update_buttons();
        return true;
    }
    case transfer_offer_actions::add_pick: {
        const int32_t index = int32_t(event.get_value(WIDGET::id_key).get_long());
        const CLUB_DRAFT_PICK *pick =
            index >= 0 && index < info.draft_picks.get_count() ? info.draft_picks.get(index) : nullptr;
        // The limit and the duplicate test are repeated here and do not rest on the menu having
        // disabled the item. The offer gets a copy of its own, not a pointer into info, and the
        // copy is deleted if the list does not take it.
        if (pick && current.draft_picks.get_count() < TRANSFER_OFFER_STATE::max_draft_picks &&
            !holds_pick(*pick))
            if (auto *copy = new (std::nothrow) CLUB_DRAFT_PICK(*pick);
                copy && current.draft_picks.add(copy) < 0)
                delete copy;
        show_draft_picks();
        // Rebuilding the menu disables the pick just added, which the offer now holds.
        prepare_draft_box();
        update_buttons();
        return true;
    }
    case transfer_offer_actions::remove_pick: {
        const int32_t row = selected_row(transfer_offer_ids::draft_table);
        if (row >= 0 && row < current.draft_picks.get_count())
            current.draft_picks.remove(row, true, true);
        show_draft_picks();
        // Rebuilding the menu lets the removed pick be chosen again.
        prepare_draft_box();
        update_buttons();
        return true;
    }
    case transfer_offer_actions::pick_club: {
        CLUB *club = chosen >= 0 && chosen < info.clubs.get_count() ? info.clubs.get(chosen) : nullptr;
        // Emptied before the new club goes in, so the loan-out offer names one club at most.
        current.clubs.clear(false, false);
        current.add_club(club);
        update_buttons();
        return true;
    }
    case transfer_offer_actions::remove_club: {
        // The row among the data rows is also the place in current.clubs; -1 for no selection
        // fails the test below and nothing is removed.
        const int32_t row = selected_row(transfer_offer_ids::club_table);
        if (row >= 0 && row < current.clubs.get_count())
            current.clubs.remove(row, false, true);
        show_values();
        update_buttons();
        return true;
    }
    case transfer_offer_actions::interested_clubs:
        // Nothing changes here: the game side adds the clubs to its own draft.
        send_custom(TRANSFER_OFFER_HELPER::interested_clubs_request);
        return true;
    case transfer_offer_actions::other_club:
        // The draft is marked as waiting for a club before the list screen opens.
        send_custom(TRANSFER_OFFER_HELPER::pick_club_request);
        goto_screen(new (std::nothrow) CLUB_LIST_SCREEN(club_pick_mode, nullptr, nullptr));
        return true;
    case transfer_offer_actions::exchange_player:
        // The edits go to the draft before the mark and before the screen changes, so the form
        // held by the game side is up to date while the manager picks a player.
        send_update();
        send_custom(TRANSFER_OFFER_HELPER::pick_exchange_request);
        // The player is picked on the other club's team screen, so without such a club no screen
        // opens.
        if (other_club())
            goto_screen(new (std::nothrow) TEAM_SCREEN(other_club(), nullptr, nullptr, 0,
                                                       TEAM_SCREEN::screen_id, nullptr, 255));
        return true;
    // Clicking a row changes nothing in the offer, just which remove buttons can be used.
    case transfer_offer_actions::club_row:
    case transfer_offer_actions::draft_row:
    case transfer_offer_actions::exchange_row:
        update_remove_buttons();
        return true;
    case transfer_offer_actions::decide:
        decide(event);
        return true;
    default:
        return SIMPLE_FORM_SCREEN::handle_action(action, event);
    }
}

// Sends one of the form's own codes. If the message cannot be begun, nothing goes out and the
// caller is not told.
void TRANSFER_OFFER_SCREEN::send_custom(int32_t code)
{
    QVOS_MSG message;
    if (begin_form_message(code, message))
        send_form_message(message);
}

namespace {

// Registers the screen under its id when the program starts, through this object's constructor.
// With a message the screen is rebuilt from the key in it; without one it opens with no club, no
// player and mode 0. The second function passes incoming requests to server_receive.
const SCREEN_REGISTRY::ENTERED entered_transfer_offer_screen(
    TRANSFER_OFFER_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new TRANSFER_OFFER_SCREEN(*message) : new TRANSFER_OFFER_SCREEN(nullptr, nullptr, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        TRANSFER_OFFER_SCREEN::server_receive(message, request);
    });

} // namespace
