/*
 * Runs the form on which a person's contract terms are chosen. The proposal lives in offer, the
 * figures and options that limit it in block, and key says which team and person the talks
 * concern. When a widget tree is built the widget cache is emptied first, since nearly every other
 * method reaches its controls through find_widget. prepare_widgets fills the controls with choices
 * and show_values puts the current terms into them. A choice made in a control returns as an
 * action to handle_action, which stores it in offer before refreshing whatever depends on it. The
 * refresh methods also write to offer and demands, lowering amounts above the limits.
 */
#include "game_screens/contract_offer_screen.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/game.h"
#include "game/screen_registry.h"
#include "game_panels/buttons/cash_selection_list.h"
#include "game_screens/contract_offer_server.h"
#include "game_screens/contract_offer_texts.h"
#include "platform/colour.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/container.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/table.h"
#include "widgets/text.h"

namespace {

// The position of an id here is also its slot in looked_up and widgets. find_widget answers null
// for an id that is not in this list, even if the layout has such a widget, so a new control needs
// an entry here and a larger widget_count.
constexpr uint32_t widget_ids[CONTRACT_OFFER_SCREEN::widget_count] = {
    CONTRACT_OFFER_SCREEN::requirement_id, CONTRACT_OFFER_SCREEN::advice_id,
    CONTRACT_OFFER_SCREEN::status_id,      CONTRACT_OFFER_SCREEN::job_id,
    CONTRACT_OFFER_SCREEN::wage_id,        CONTRACT_OFFER_SCREEN::terms_panel_id,
    CONTRACT_OFFER_SCREEN::terms_id,       CONTRACT_OFFER_SCREEN::move_panel_id,
    CONTRACT_OFFER_SCREEN::move_id,        CONTRACT_OFFER_SCREEN::length_panel_id,
    CONTRACT_OFFER_SCREEN::length_id,      CONTRACT_OFFER_SCREEN::fee_panel_id,
    CONTRACT_OFFER_SCREEN::fee_id,         CONTRACT_OFFER_SCREEN::bonus_box_id,
    CONTRACT_OFFER_SCREEN::appearance_id,  CONTRACT_OFFER_SCREEN::goal_panel_id,
    CONTRACT_OFFER_SCREEN::goal_id,        CONTRACT_OFFER_SCREEN::assist_panel_id,
    CONTRACT_OFFER_SCREEN::assist_id,      CONTRACT_OFFER_SCREEN::clean_panel_id,
    CONTRACT_OFFER_SCREEN::clean_id,       CONTRACT_OFFER_SCREEN::clause_box_id,
    CONTRACT_OFFER_SCREEN::add_clause_id,  CONTRACT_OFFER_SCREEN::clause_table_id,
    CONTRACT_OFFER_SCREEN::remove_clause_id,
};

constexpr uint32_t collapsed_key = 0x636F6C61u; // 'cola'
constexpr uint32_t index_key = 0x696E6478u;     // 'indx'
constexpr uint32_t info_key = 0x696E6631u;      // 'inf1'
constexpr uint32_t event_type_key = 0x65766964u; // 'evid'
constexpr uint32_t label_class = 0x6C61626Cu;   // 'labl'
constexpr uint32_t text_class = 0x74657874u;    // 'text'
constexpr uint32_t font_key = 0x666E7473u;      // 'fnts'
// An offer of this kind has its terms and signing fee panels hidden and takes a different
// subtitle.
constexpr uint8_t league_contract = 5;
// Replaces a squad status at or above status_count, in prepare_widgets and again in refresh_terms.
constexpr uint8_t default_status = 2;
// Inclusive: the add menu loops from 0 up to and including this kind, and add_clause_action
// ignores a higher one.
constexpr uint8_t last_clause_kind = 5;
// The ceiling for a cash clause's list. It is fixed, unlike the wage, fee and bonus ceilings,
// which come from the talks.
constexpr int32_t clause_cash_maximum = 100000000;
constexpr int8_t wage_steps = 16;
constexpr int8_t bonus_steps = 9;
constexpr int8_t clause_amounts = -1;
// The choices for a percentage clause. The first also serves as the starting value of a new one,
// so it has to stay one of the items on offer.
constexpr int32_t percentages[] = {5, 10, 15, 20, 25};

// Placeholders such as <%person#1> are still in the returned text; the caller fills them
// afterwards with insert_client or insert_number.
RAW_STRING translated(const char *text)
{
    RAW_STRING out;
    out.translate(text, 0);
    return out;
}

// An action for the screen, as a control's selection event or a click.
PROPERTY_LIST screen_action(uint32_t action)
{
    PROPERTY_LIST event;
    event.set_value(event_type_key, TYPED_VALUE::construct_unsigned_long(ACTION_EVENT::action_type));
    event.set_value(WIDGET::action_key, TYPED_VALUE::construct_unsigned_long(action));
    // The event is addressed to the screen, not to the control that sends it, so the choice
    // arrives in handle_action.
    event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(WIDGET::screen_target));
    return event;
}

// The list controls take their selection event once their parts exist, that is after
// the layout has been built: each list of the form and the action it sends.
struct LIST_ACTION
{
    uint32_t id;
    uint32_t action;
};
// Only lists that exist once in the layout belong here. The lists in the clause table are created
// row by row, and refresh_clause_table gives each its own event carrying the row.
constexpr LIST_ACTION list_actions[] = {
    {CONTRACT_OFFER_SCREEN::wage_id, CONTRACT_OFFER_SCREEN::wage_action},
    {CONTRACT_OFFER_SCREEN::fee_id, CONTRACT_OFFER_SCREEN::fee_action},
    {CONTRACT_OFFER_SCREEN::length_id, CONTRACT_OFFER_SCREEN::length_action},
    {CONTRACT_OFFER_SCREEN::appearance_id, CONTRACT_OFFER_SCREEN::appearance_action},
    {CONTRACT_OFFER_SCREEN::goal_id, CONTRACT_OFFER_SCREEN::goal_action},
    {CONTRACT_OFFER_SCREEN::assist_id, CONTRACT_OFFER_SCREEN::assist_action},
    {CONTRACT_OFFER_SCREEN::clean_id, CONTRACT_OFFER_SCREEN::clean_action},
};

// Caps an amount from above only: 12000 with a maximum of 10000 becomes 10000, while 8000 stays
// 8000. There is no lower bound, so a negative amount passes through unchanged.
int32_t lowered(int32_t amount, int32_t maximum)
{
    return amount > maximum ? maximum : amount;
}

RAW_STRING clause_title(uint8_t kind)
{
    RAW_STRING name;
    clause_name(kind, name);
    return translated(name.get_text());
}

// The value a clause starts with when it is added: the asking price for a minimum fee release, 0
// for the two releases tied to relegation and promotion, and 5 for the remaining kinds.
int32_t default_clause_value(const CONTRACT_OFFER_CONTEXT &block, uint8_t kind)
{
    switch (kind) {
    case clause_kinds::minimum_fee_release:
        return block.asking_price;
    case clause_kinds::relegation_release:
    case clause_kinds::non_promotion_release:
        return 0;
    default:
        return percentages[0];
    }
}

} // namespace

// A mode other than 0 is stored as 1. Both pointers may be null, as the registry passes them when
// it has no message; the key then names nobody.
CONTRACT_OFFER_SCREEN::CONTRACT_OFFER_SCREEN(TEAM_BASE *team, PERSON *person, int32_t mode)
    : SIMPLE_FORM_SCREEN(screen_id)
{
    key.team = team;
    key.person = person;
    key.renegotiation = mode ? 1 : 0;
}

CONTRACT_OFFER_SCREEN::CONTRACT_OFFER_SCREEN(const CONTRACT_OFFER_KEY &talks) : SIMPLE_FORM_SCREEN(screen_id)
{
    key = talks;
}

// The key is read into a local first and copied only when the whole read succeeds, so a failed
// read or a missing database leaves the screen's key at its defaults and not half filled.
CONTRACT_OFFER_SCREEN::CONTRACT_OFFER_SCREEN(MESSAGE &message) : SIMPLE_FORM_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    CONTRACT_OFFER_KEY read;
    if (database && read.read(message, *database))
        key = read;
}

void CONTRACT_OFFER_SCREEN::get_layout_name(TYPED_VALUE &value) const
{
    value = TYPED_VALUE::construct_string(RAW_STRING("contract offer"));
}

// Without a database nothing is written and the result is false, because the key needs it to write
// its references.
bool CONTRACT_OFFER_SCREEN::write_form_key(MESSAGE &message)
{
    const DATABASE *database = get_database();
    return database && key.write(message, *database);
}

// Fills block, which the limits, option lists and advice are worked out from. False means that
// there is no database or that the block could not be read.
bool CONTRACT_OFFER_SCREEN::read_extras(MESSAGE &message)
{
    DATABASE *database = get_database();
    return database && block.read(message, *database);
}

// A missing person or team is written as index -1.
void CONTRACT_OFFER_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    arguments.set_value(person_argument, TYPED_VALUE::construct_long(key.person ? key.person->get_index() : -1));
    arguments.set_value(team_argument, TYPED_VALUE::construct_long(key.team ? key.team->get_index() : -1));
}

// Looks a widget up in the tree once and remembers the result, a null one included. A widget added
// to the tree after a failed lookup is therefore not found until handle_event clears the cache for
// the next built event.
WIDGET *CONTRACT_OFFER_SCREEN::find_widget(uint32_t id)
{
    for (int32_t i = 0; i < widget_count; ++i)
        if (widget_ids[i] == id) {
            if (!looked_up[i]) {
                looked_up[i] = true;
                widgets[i] = find_child(id);
            }
            return widgets[i];
        }
    return nullptr;
}

// The limit is worked out from offer as well as block, so it is asked for afresh at each use and
// not kept: a change to the offer may move it.
int32_t CONTRACT_OFFER_SCREEN::get_wage_maximum() const
{
    return contract_offer_wage_maximum(block, offer);
}

// Prefers the person in block and falls back on the one in the key, so a title or question can
// name him even while block holds none. The result is null when neither has one.
PERSON *CONTRACT_OFFER_SCREEN::shown_person() const
{
    return block.person ? block.person : key.person;
}

// Depends on the job in the offer and not on the person's present one, so picking another job can
// turn the bonus and clause boxes on or off.
bool CONTRACT_OFFER_SCREEN::is_playing() const
{
    return job_is_player(offer.job);
}

// Tests the lowest bit of positions alone: 1 and 3 both count as a goalkeeper, 6 does not. The
// answer decides between the clean bonus and the goal and assist bonuses.
bool CONTRACT_OFFER_SCREEN::is_goalkeeper() const
{
    return (block.positions & 1) != 0;
}

// A widget the layout does not have is passed over silently, here and in set_value, so callers
// need not check for it first.
void CONTRACT_OFFER_SCREEN::set_hidden(uint32_t id, bool hidden)
{
    if (WIDGET *widget = find_widget(id))
        widget->set_property(WIDGET::hidden_key, TYPED_VALUE::construct_bool(hidden));
}

void CONTRACT_OFFER_SCREEN::set_value(uint32_t id, uint32_t property, const TYPED_VALUE &value)
{
    if (WIDGET *widget = find_widget(id))
        widget->set_property(property, value);
}

// Sets the ceiling and then has the list build its amounts. The selected amount is not touched
// here; refresh_terms and refresh_bonus_values set it through amount_key.
void CONTRACT_OFFER_SCREEN::setup_cash_list(uint32_t id, int32_t maximum, int8_t steps)
{
    auto *list = dynamic_cast<CASH_SELECTION_LIST *>(find_widget(id));
    if (!list)
        return;
    list->set_property(CASH_SELECTION_LIST::maximum_key, TYPED_VALUE::construct_long(maximum));
    list->setup_amounts(steps);
}

// The items are cleared first, so building the menu again does not double them. Offering and
// withdrawing go through an ask action, which handle_action answers with a yes/no dialog that
// carries the real action; Revert asks nothing.
void CONTRACT_OFFER_SCREEN::build_actions_menu()
{
    MENU_ITEM_SOURCE *menu = get_actions_menu();
    if (!menu)
        return;
    menu->clear_items();
    menu->add_item(translated("Offer Contract"), offer_action, ask_offer_action);
    menu->add_item(translated("Revert"), revert_action, revert_action);
    menu->add_item(translated("Withdraw Offer"), discard_action, ask_withdraw_action);
}

bool CONTRACT_OFFER_SCREEN::handle_event(uint32_t type, EVENT &event)
{
    // The cache has to be cleared before anything below runs, because set_value goes through
    // find_widget and would otherwise reach widgets of the previous tree.
    if (type == built_type) {
        // A new tree: every widget is looked up again in it.
        for (int32_t i = 0; i < widget_count; ++i) {
            looked_up[i] = false;
            widgets[i] = nullptr;
        }
        if (PERSON *person = shown_person())
            update_person_pictures(person, uint32_t(person->get_unique_id()));
        build_actions_menu();
        for (const LIST_ACTION &list : list_actions)
            set_value(list.id, POPUP_BUTTON::select_event_key,
                      TYPED_VALUE::construct_property_list(screen_action(list.action)));
    }
    // The base class gets each event too, the built event included, after this screen's own work
    // on it.
    return SIMPLE_FORM_SCREEN::handle_event(type, event);
}

void CONTRACT_OFFER_SCREEN::show_titles()
{
    PERSON *person = shown_person();
    TEAM_BASE *team = block.team ? block.team : key.team;
    SCREEN_TITLE title;
    title.text = translated(block.current_team ? "<%person#1> (<%team#1-short>)" : "<%person#1>");
    title.text.insert_client(1, person, -1);
    title.text.insert_client(1, block.current_team, 0);
    COLOUR outline;
    // Of these defaults only the outline is kept. The text and background colours are replaced in
    // both branches below, by the team's colours or by white on black.
    get_default_title_colours(title.text_colour, title.background, outline);
    title.outline = outline;
    if (team) {
        title.text_colour = COLOUR(team->get_foreground_colour(0));
        title.background = COLOUR(team->get_background_colour(0));
    } else {
        title.text_colour = COLOUR(0xFFFFFFFFu);
        title.background = COLOUR(0xFF000000u);
    }
    set_title(title);
    const char *subtitle = "Contract Negotiation";
    // For this kind the subtitle depends on whether the person is already at the offering team.
    // With no current team he counts as a player to be signed.
    if (offer.kind == league_contract)
        subtitle = block.current_team && block.current_team == block.team ? "Offer New Contract" : "Sign Discovery Player";
    set_subtitle(translated(subtitle));
}

void CONTRACT_OFFER_SCREEN::refresh_requirement()
{
    WIDGET *requirement = find_widget(requirement_id);
    if (!requirement)
        return;
    const GAME *game = get_game();
    // With no game running, negotiation system 1 is assumed.
    const uint8_t system = game ? game->get_contract_negotiation_system() : 1;
    requirement->set_property(WIDGET::text_key,
                              TYPED_VALUE::construct_string(contract_requirement_text(block, offer, system)));
}

// Throws the old lines away and creates one text widget per advice line, so it can be called again
// after each change to the offer.
void CONTRACT_OFFER_SCREEN::refresh_advice()
{
    auto *panel = dynamic_cast<CONTAINER *>(find_widget(advice_id));
    if (!panel)
        return;
    panel->clear_children(true);
    std::vector<RAW_STRING> lines;
    contract_advice_lines(block, offer, lines);
    const RECTANGLE area = panel->get_rectangle();
    // The lines read in the requirement text's font, which the layout gives.
    TYPED_VALUE font;
    WIDGET *requirement = find_widget(requirement_id);
    // If the requirement widget is missing or has no font, the lines are created without a font
    // property.
    const bool has_font = requirement && requirement->get_property(font_key, font);
    for (const RAW_STRING &line : lines) {
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(line));
        if (has_font)
            properties.set_value(font_key, font);
        WIDGET *text = create_widget(text_class, properties);
        if (!text)
            continue;
        // Each line as tall as its wrapped text at the panel's width.
        text->set_rectangle(RECTANGLE(area.left, area.top, area.width, 14));
        panel->add_child(text, true, -1);
        // The height of 14 given above is only provisional. The preferred height is asked for once
        // the line has the panel's width, as wrapping depends on it. Each line starts at the
        // panel's top left corner, and the layout request after the loop leaves their arrangement
        // to the panel.
        text->set_rectangle(RECTANGLE(area.left, area.top, area.width, text->get_preferred_height()));
    }
    panel->request_layout();
}

// Fills the controls with their choices; the lists are emptied before they are filled, so it can
// run repeatedly. It depends on block and offer being in place, since ages, jobs, lengths and
// limits are read from them.
void CONTRACT_OFFER_SCREEN::prepare_widgets()
{
    if (offer.squad_status >= CONTRACT_OFFER_CONTEXT::status_count)
        offer.squad_status = default_status;
    if (auto *status = dynamic_cast<POPUP_BUTTON *>(find_widget(status_id))) {
        status->clear_items();
        for (int8_t s = 1; s <= 6; ++s) {
            // A status not allowed at the person's age is left out of the list altogether and not
            // shown as disabled.
            if (!status_allowed_for_age(block.age, s))
                continue;
            RAW_STRING name;
            squad_status_text(s, name, false);
            status->add_item(name, uint32_t(s), 0);
        }
        status->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.squad_status));
        // The squad status can be changed only for a playing job; otherwise the button stays
        // visible but disabled.
        if (is_playing())
            status->enable();
        else
            status->disable();
    }
    if (auto *job = dynamic_cast<POPUP_BUTTON *>(find_widget(job_id))) {
        job->clear_items();
        for (int32_t i = 0; i < block.job_options.get_count(); ++i) {
            RAW_STRING title;
            job_title_text(title, block.job_options.get(i), false);
            job->add_item(title, block.job_options.get(i), 0);
        }
        job->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.job));
    }
    const int32_t maximum = get_wage_maximum();
    offer.wage = lowered(offer.wage, maximum);
    setup_cash_list(wage_id, maximum, wage_steps);
    if (auto *move = dynamic_cast<POPUP_BUTTON *>(find_widget(move_id))) {
        move->clear_items();
        // A compensation of -1 marks a way of moving that is not available. An amount of 0 still
        // offers it.
        if (block.signing_compensation != -1)
            move->add_item(translated("Immediate"), block.signing_start, 0);
        if (block.free_transfer_compensation != -1)
            move->add_item(translated("End Of Contract"), block.free_transfer_start, 0);
        move->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.start_option));
    }
    // The length list is a selection list: its items go to its pop-up.
    if (auto *length = dynamic_cast<SELECTION_LIST *>(find_widget(length_id)))
        if (POPUP_BUTTON *popup = length->get_popup()) {
            popup->clear_items();
            // contract_lengths is a set of bits, one per length, and the bit itself becomes the
            // item's id and later offer.length. A value of 5 offers the lengths coded 1 and 4. The
            // loop tests the bits 1 to 64 and ends when the shift reaches 128.
            for (uint8_t bit = 1; bit != 0 && bit <= 64; bit = uint8_t(bit << 1)) {
                if (!(block.contract_lengths & bit))
                    continue;
                // The item shows the month and year in which the contract would end, worked out
                // from the offer date and the length rule, and not a number of years.
                const QV_SHORT_DATE end = end_date_for_length_code(block.offer_date, block.length_rule, bit);
                RAW_STRING text = translated("<%date#1-short_month_and_year>");
                text.insert_client(1, &end, -1);
                length->add_item(text, bit, 0);
            }
            popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.length));
            length->update_buttons();
        }
    setup_cash_list(fee_id, block.maximum_signing_fee, wage_steps);
    refresh_advice();
    if (is_playing()) {
        refresh_bonus_choices();
        refresh_clause_choices();
    } else {
        set_hidden(bonus_box_id, true);
        set_hidden(clause_box_id, true);
    }
}

// Sets up the bonus lists for the kind of player and then shows the box. refresh_terms can hide
// this box but never shows it, so a change to a playing job has to come through here.
void CONTRACT_OFFER_SCREEN::refresh_bonus_choices()
{
    const int32_t maximum = get_wage_maximum();
    setup_cash_list(appearance_id, maximum, bonus_steps);
    const bool keeper = is_goalkeeper();
    set_hidden(goal_panel_id, keeper);
    set_hidden(assist_panel_id, keeper);
    set_hidden(clean_panel_id, !keeper);
    if (keeper) {
        setup_cash_list(clean_id, maximum, bonus_steps);
    } else {
        setup_cash_list(goal_id, maximum, bonus_steps);
        setup_cash_list(assist_id, maximum, bonus_steps);
    }
    set_value(bonus_box_id, collapsed_key, TYPED_VALUE::construct_long(0));
    set_hidden(bonus_box_id, false);
}

void CONTRACT_OFFER_SCREEN::refresh_clause_choices()
{
    if (auto *add = dynamic_cast<POPUP_BUTTON *>(find_widget(add_clause_id))) {
        add->clear_items();
        for (uint8_t kind = 0; kind <= last_clause_kind; ++kind) {
            // A release tied to missing promotion is offered only with league_flag set, and one
            // tied to relegation only with league_active set.
            if ((kind == clause_kinds::non_promotion_release && !block.league_flag) ||
                (kind == clause_kinds::relegation_release && !block.league_active))
                continue;
            add->add_item(clause_title(kind), kind, 0);
        }
    }
    set_value(clause_box_id, collapsed_key, TYPED_VALUE::construct_long(0));
    set_hidden(clause_box_id, false);
}

void CONTRACT_OFFER_SCREEN::show_values()
{
    refresh_requirement();
    refresh_terms();
}

// Puts the offer into the controls without rebuilding the job, status, move or length choices, so
// it is cheap enough to follow a single change. The wage list is set up again because its maximum
// may have moved with the offer.
void CONTRACT_OFFER_SCREEN::refresh_terms()
{
    if (offer.squad_status >= CONTRACT_OFFER_CONTEXT::status_count)
        offer.squad_status = default_status;
    if (WIDGET *status = find_widget(status_id)) {
        status->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.squad_status));
        if (is_playing())
            status->enable();
        else
            status->disable();
    }
    set_value(job_id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.job));
    const int32_t maximum = get_wage_maximum();
    // Terms the club cannot pay stand at its limit in the form, his demands among them, so
    // that the terms the form opened with read as unchanged and Revert returns to them.
    offer.wage = lowered(offer.wage, maximum);
    demands.wage = lowered(demands.wage, maximum);
    setup_cash_list(wage_id, maximum, wage_steps);
    set_value(wage_id, CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(offer.wage));

    // Below 17 the terms panel is hidden, and further down the length as well: at 16 both go, at
    // 17 both can show. The league kind hides the terms but not the length.
    const bool no_terms = block.age < 17 || offer.kind == league_contract;
    set_hidden(terms_panel_id, no_terms);
    if (!no_terms)
        set_value(terms_id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_long(offer.contract_flag));

    // A start option of 0 means there is no choice of moving date to show.
    set_hidden(move_panel_id, offer.start_option == 0);
    if (offer.start_option != 0)
        set_value(move_id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.start_option));

    if (block.age >= 17) {
        set_value(length_id, POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(offer.length));
    } else if (find_widget(length_panel_id)) {
        set_hidden(length_panel_id, true);
    } else {
        set_hidden(length_id, true);
    }

    set_hidden(fee_panel_id, offer.kind == league_contract);
    // The fee and the demand are lowered only while the fee is part of the offer; for the league
    // kind both keep their values.
    if (offer.kind != league_contract) {
        offer.signing_fee = lowered(offer.signing_fee, block.maximum_signing_fee);
        demands.signing_fee = lowered(demands.signing_fee, block.maximum_signing_fee);
        set_value(fee_id, CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(offer.signing_fee));
    }

    if (is_playing()) {
        refresh_bonus_values();
        refresh_clause_table();
    } else {
        set_hidden(bonus_box_id, true);
        set_hidden(clause_box_id, true);
    }
}

// Slots of bonuses: 0 appearance, 1 goal, 2 assist, 3 clean. Offer and demands are lowered
// together, for the same reason as the wage. Only the slots shown for this kind of player are
// touched, so a goalkeeper's slots 1 and 2 keep what they held.
void CONTRACT_OFFER_SCREEN::refresh_bonus_values()
{
    const int32_t maximum = get_wage_maximum();
    demands.bonuses[0] = lowered(demands.bonuses[0], maximum);
    int32_t *const appearance = &offer.bonuses[0];
    *appearance = lowered(*appearance, maximum);
    set_value(appearance_id, CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(*appearance));
    if (is_goalkeeper()) {
        offer.bonuses[3] = lowered(offer.bonuses[3], maximum);
        demands.bonuses[3] = lowered(demands.bonuses[3], maximum);
        set_value(clean_id, CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(offer.bonuses[3]));
    } else {
        offer.bonuses[1] = lowered(offer.bonuses[1], maximum);
        offer.bonuses[2] = lowered(offer.bonuses[2], maximum);
        demands.bonuses[1] = lowered(demands.bonuses[1], maximum);
        demands.bonuses[2] = lowered(demands.bonuses[2], maximum);
        set_value(goal_id, CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(offer.bonuses[1]));
        set_value(assist_id, CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(offer.bonuses[2]));
    }
}

void CONTRACT_OFFER_SCREEN::refresh_clause_table()
{
    auto *table = dynamic_cast<TABLE *>(find_widget(clause_table_id));
    if (table) {
        // The rows are rebuilt from offer.clauses in order, so a row's number is the index of its
        // clause. The value events and remove_selected_clause rely on this.
        table->remove_data_rows();
        for (int32_t row = 0; row < offer.clauses.get_count(); ++row) {
            const CONTRACT_CLAUSE clause = offer.clauses.get(row);
            PROPERTY_LIST name;
            name.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(clause_title(clause.kind)));
            if (!table->create_cell(0, row, label_class, name))
                break;
            PROPERTY_LIST changed = screen_action(clause_value_action);
            // The row travels in the event, which is how clause_value_action knows which clause to
            // change.
            changed.set_value(info_key, TYPED_VALUE::construct_long(row));
            // Kinds from yearly_wage_rise upwards hold a percentage and the lower ones a cash
            // amount. The test relies on the numeric order of the kinds, so a new kind has to be
            // placed on the right side of it.
            if (clause.kind >= clause_kinds::yearly_wage_rise) {
                auto *popup = dynamic_cast<POPUP_BUTTON *>(table->create_cell(1, row, POPUP_BUTTON::class_code, {}));
                if (!popup)
                    break;
                for (const int32_t percentage : percentages) {
                    RAW_STRING text = translated("<%number#1> %");
                    text.insert_number(1, percentage);
                    popup->add_item(text, uint32_t(percentage), 0);
                }
                popup->set_property(POPUP_BUTTON::selected_key, TYPED_VALUE::construct_unsigned_long(uint32_t(clause.value)));
                popup->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_property_list(changed));
                popup->set_property(info_key, TYPED_VALUE::construct_long(row));
            } else {
                auto *list = dynamic_cast<CASH_SELECTION_LIST *>(
                    table->create_cell(1, row, CASH_SELECTION_LIST::class_code, {}));
                if (!list)
                    break;
                list->set_property(CASH_SELECTION_LIST::maximum_key, TYPED_VALUE::construct_long(clause_cash_maximum));
                list->set_property(CASH_SELECTION_LIST::rounding_key, TYPED_VALUE::construct_long(CASH::round_large));
                list->set_property(info_key, TYPED_VALUE::construct_long(row));
                list->setup_amounts(clause_amounts);
                list->set_property(CASH_SELECTION_LIST::amount_key, TYPED_VALUE::construct_long(clause.value));
                list->set_property(POPUP_BUTTON::select_event_key, TYPED_VALUE::construct_property_list(changed));
            }
        }
    }
    if (auto *add = dynamic_cast<POPUP_BUTTON *>(find_widget(add_clause_id))) {
        MENU_ITEM_REF items;
        add->get_menu_source(items);
        // The ids of the menu items are clause kinds, so a kind already in the offer is disabled
        // and cannot be picked twice. Going over every item also enables a kind again once its
        // clause has been removed.
        for (int32_t i = 0; items && i < items->count_items(); ++i) {
            MENU_ITEM *item = items->get_item(i);
            bool held = false;
            for (int32_t c = 0; c < offer.clauses.get_count(); ++c)
                held = held || offer.clauses.get(c).kind == item->get_id();
            item->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_bool(held));
        }
    }
    update_remove_button();
}

// The button works only while a row is selected. It is updated after a rebuild of the table as
// well as on a row click, because a rebuild replaces the rows.
void CONTRACT_OFFER_SCREEN::update_remove_button()
{
    WIDGET *remove = find_widget(remove_clause_id);
    if (!remove)
        return;
    const auto *table = dynamic_cast<TABLE *>(find_widget(clause_table_id));
    if (table && table->count_selected_rows() > 0)
        remove->enable();
    else
        remove->disable();
}

void CONTRACT_OFFER_SCREEN::remove_selected_clause()
{
    const auto *table = dynamic_cast<TABLE *>(find_widget(clause_table_id));
    if (!table)
        return;
    TYPED_VALUE selected;
    table->get_selected_row(selected);
    // With no row selected there is no property list to read an index from, and nothing is
    // removed.
    if (selected.get_type() != TYPED_VALUE::type_property_list)
        return;
    const int32_t index = selected.get_property_list().get_value(index_key).get_long();
    if (index < 0 || index >= offer.clauses.get_count())
        return;
    // Where a release clause is compulsory, the minimum fee release stays in the offer and a
    // dialog gives the reason.
    if (offer.clauses.get(index).kind == clause_kinds::minimum_fee_release && block.release_clause_required) {
        RAW_STRING text = translated("<%nation#1-nationality> rules dictate that you must have a release clause as part of every playing contract.");
        text.insert_client(1, block.team ? block.team->get_nation() : nullptr, -1);
        show_ok_dialog(translated("Release Clause"), text, 0);
        return;
    }
    offer.clauses.remove(index, false, true);
    // The later clauses have moved: after clause 1 of three goes, the former clause 2 is clause 1.
    // Rebuilding the table gives its row and its value event the new index.
    refresh_clause_table();
    update_buttons();
}

bool CONTRACT_OFFER_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    // A list or pop-up reports its choice under selected_key, while the link actions and the terms
    // control carry theirs under value_key.
    const auto chosen = [&event] { return int32_t(event.get_value(POPUP_BUTTON::selected_key).get_long()); };
    const auto linked = [&event] { return int32_t(event.get_value(WIDGET::value_key).get_long()); };
    switch (action) {
    case job_action:
        offer.job = uint8_t(chosen());
        // For a playing job the boxes must be filled and shown before refresh_terms, which sets
        // their values. For another job refresh_terms hides them.
        if (is_playing()) {
            refresh_bonus_choices();
            refresh_clause_choices();
        }
        refresh_terms();
        update_buttons();
        return true;
    case status_action:
        offer.squad_status = uint8_t(chosen());
        refresh_terms();
        update_buttons();
        // The advice and the requirement text are both worked out from the offer, so they are
        // written again after the status has changed.
        refresh_advice();
        refresh_requirement();
        return true;
    case terms_action:
        offer.contract_flag = event.get_value(WIDGET::value_key).get_bool() ? 1 : 0;
        refresh_terms();
        update_buttons();
        return true;
    case wage_action:
        offer.wage = chosen();
        update_buttons();
        return true;
    case wage_link_action:
        // The amount did not come from the wage list, so refresh_terms is needed to show it there,
        // lowering it if it exceeds the maximum. The plain wage action needs no such step, as the
        // list already shows the choice.
        offer.wage = linked();
        update_buttons();
        refresh_terms();
        return true;
    case fee_action:
        offer.signing_fee = chosen();
        update_buttons();
        return true;
    case fee_link_action:
        offer.signing_fee = linked();
        update_buttons();
        refresh_terms();
        return true;
    case length_action:
        offer.length = uint8_t(chosen());
        update_buttons();
        return true;
    case move_action:
        offer.start_option = uint8_t(chosen());
        update_buttons();
        return true;
    case appearance_action:
    case goal_action:
    case assist_action:
    case clean_action: {
        // Maps the action to its bonus slot: the goal action gives 1, and the clean action, the
        // only one left after the three tests, gives 3.
        const int32_t slot = action == appearance_action ? 0 : action == goal_action ? 1 : action == assist_action ? 2 : 3;
        offer.bonuses[slot] = chosen();
        update_buttons();
        refresh_bonus_values();
        return true;
    }
    case add_clause_action: {
        const uint32_t kind = event.get_value(MENU_ITEM::id_key).get_unsigned_long();
        // An unknown kind or a full list changes nothing, yet the action still counts as handled.
        if (kind > last_clause_kind || offer.clauses.get_count() >= CONTRACT_OFFER_STATE::max_clauses)
            return true;
        offer.clauses.add({uint8_t(kind), default_clause_value(block, uint8_t(kind))});
        refresh_clause_table();
        update_buttons();
        return true;
    }
    case clause_value_action: {
        const int32_t index = int32_t(event.get_value(info_key).get_long());
        if (index < 0 || index >= offer.clauses.get_count())
            return false;
        // The clause is changed as a copy, so it has to be written back with set or the new value
        // would be lost.
        CONTRACT_CLAUSE clause = offer.clauses.get(index);
        clause.value = chosen();
        offer.clauses.set(clause, index, false);
        return true;
    }
    case remove_clause_action:
        remove_selected_clause();
        return true;
    case clause_row_action:
        update_remove_button();
        return true;
    case ask_offer_action: {
        RAW_STRING text = translated("Offer contract to <%person#1>?");
        text.insert_client(1, shown_person(), -1);
        // A yes sends offer_action. That code, like revert_action and discard_action, has no case
        // in this switch and so goes on to the base class.
        show_yes_no_dialog(translated("Offer Contract?"), text, offer_action, 0);
        return true;
    }
    case ask_withdraw_action: {
        const bool talks = key.renegotiation != 0;
        RAW_STRING text = translated(talks ? "Are you sure you wish to cancel contract negotiations with <%person#1>?"
                                           : "Are you sure you wish to cancel the offer for <%person#1>?");
        text.insert_client(1, shown_person(), -1);
        show_yes_no_dialog(translated(talks ? "Withdraw Offer?" : "Cancel Transfer?"), text, discard_action, 0);
        return true;
    }
    default:
        return SIMPLE_FORM_SCREEN::handle_action(action, event);
    }
}

namespace {

// Nothing refers to this object by name; constructing it enters the screen under its id. The first
// function makes the screen, with an empty key when there is no message, and the second passes a
// request to the server side.
const SCREEN_REGISTRY::ENTERED entered_contract_offer_screen(
    CONTRACT_OFFER_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        return message ? new CONTRACT_OFFER_SCREEN(*message) : new CONTRACT_OFFER_SCREEN(nullptr, nullptr, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) { contract_offer_server(message, request); });

} // namespace
