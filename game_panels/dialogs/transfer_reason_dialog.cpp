/*
 * Asks the manager to confirm a decision on a transfer offer and, when he accepts or rejects one,
 * lets him give a reason and standing instructions. The dialog works directly on the caller's
 * form: open stores its address, build_contents creates the radio buttons from it on the init
 * event, and handle_action writes each click back into it. After a click refresh_choices sets the
 * buttons again from the form, so the form and not the buttons holds the truth. Both the form and
 * the offer must outlive the dialog.
 */
#include "game_panels/dialogs/transfer_reason_dialog.h"

#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_panels/buttons/column_labels.h"
#include "game_panels/frame/game_widget_frame.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_state.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <iterator>

namespace {

// Carries a reason's code, both in the click event and on the button itself.
constexpr uint32_t info_key = 0x696E6631u;        // 'inf1'
constexpr uint32_t height_key = 0x68656967u;      // 'heig'
constexpr uint32_t width_key = 0x77696474u;       // 'widt'
constexpr int32_t align_left = 4;

// The values of the form's action. All six have a question, but only accepting and rejecting add
// reasons and instructions.
constexpr uint8_t accept_decision = 1;
constexpr uint8_t reject_decision = 2;
constexpr uint8_t negotiate_decision = 3;
constexpr uint8_t cancel_decision = 4;
constexpr uint8_t submit_decision = 5;
constexpr uint8_t offer_out_decision = 6;
// Kinds 1 to 3 can carry instructions. The enquiry kind lies outside that range and changes the
// wording of the title and question instead.
constexpr uint8_t loan_kind = 3;
constexpr uint8_t enquiry_kind = 7;

// The instruction flags, in the form's order.
enum : int32_t { accept_all, reject_all, accept_higher, reject_lower, accept_higher_reject_lower, reject_lower_accept_higher };

// When a reason cannot be given: never, or without the offer's warning bit, or without money.
enum class WHEN_CLOSED { never, no_money, warning };

// The warning mask counts only when closed is WHEN_CLOSED::warning; the other entries leave it 0.
struct REASON
{
    uint16_t code;
    WHEN_CLOSED closed;
    uint8_t warning;
};
// Code 0 comes first in both lists and is never closed, so there is a reason that can be given
// whatever the offer.
constexpr REASON accept_reasons[] = {
    {0, WHEN_CLOSED::never, 0},     {84, WHEN_CLOSED::never, 0},   {81, WHEN_CLOSED::no_money, 0},
    {82, WHEN_CLOSED::warning, 0x01}, {83, WHEN_CLOSED::never, 0},
};
// The last three open only when the offer carries their bit: warnings of 0x0C allow 2048 and 4096
// and disable 8192.
constexpr REASON reject_reasons[] = {
    {0, WHEN_CLOSED::never, 0},        {512, WHEN_CLOSED::never, 0},       {1024, WHEN_CLOSED::never, 0},
    {2048, WHEN_CLOSED::warning, 0x04}, {4096, WHEN_CLOSED::warning, 0x08}, {8192, WHEN_CLOSED::warning, 0x10},
};

// One instruction button: its text, the action its click sends, and the index in the form's
// policies that it switches on.
struct OPTION
{
    const char *text;
    uint32_t action;
    int32_t flag; // -1: no instructions
};
constexpr OPTION reject_options[] = {
    {"No instructions", 0x72656A6Eu, -1},                                         // 'rejn'
    {"Reject all offers", 0x72656A61u, reject_all},                               // 'reja'
    {"Reject all offers of a lower or equivalent value", 0x72616C6Fu, reject_lower}, // 'ralo'
    {"Reject all offers of a lower or equivalent value but accept higher offers", 0x72616C61u,
     reject_lower_accept_higher}, // 'rala'
};
constexpr OPTION accept_options[] = {
    {"No instructions", 0x61636E6Eu, -1},                                          // 'accn'
    {"Accept all offers", 0x61636361u, accept_all},                                // 'acca'
    {"Accept all offers of a higher or equivalent value", 0x6161686Fu, accept_higher}, // 'aaho'
    {"Accept all offers of a higher or equivalent value but reject lower offers", 0x61616872u,
     accept_higher_reject_lower}, // 'aahr'
};
// The policies of each side, in the same order as the options after "No instructions".
// refresh_choices finds a row's policy by its place here, so a group and its option table must be
// reordered together.
constexpr int32_t reject_group[] = {reject_all, reject_lower, reject_lower_accept_higher};
constexpr int32_t accept_group[] = {accept_all, accept_higher, accept_higher_reject_lower};

RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// Puts the heading in column 0 of row 1 between two layouts. The buttons that follow go into
// column 1 from row 2 on, and refresh_choices counts on those rows.
WIDGET *add_heading(TABLE &table, const char *text)
{
    table.add_layout(RAW_STRING("-1"));
    PROPERTY_LIST heading;
    heading.set_value(WIDGET::text_key, TYPED_VALUE::construct_string(translated(text)));
    heading.set_value(WIDGET::alignment_key, TYPED_VALUE::construct_long(align_left));
    WIDGET *made = table.create_cell(0, 1, STANDARD_COLUMN_LABEL::class_code, heading);
    table.add_layout(RAW_STRING("20, -1"));
    return made;
}

// Gives the click action as a plain property list, which is what the button's click event property
// is built from.
PROPERTY_LIST click_event(uint32_t action)
{
    ACTION_EVENT click(action);
    return click;
}

} // namespace

PERSISTENT *TRANSFER_REASON_DIALOG::CLASS_INFO::create() const
{
    return new TRANSFER_REASON_DIALOG;
}

const PERSISTANT_CLASS_INFO &TRANSFER_REASON_DIALOG::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

TRANSFER_REASON_DIALOG *TRANSFER_REASON_DIALOG::open(TRANSFER_OFFER_STATE &form, const TRANSFER_OFFER_CONTEXT &offer,
                                                     uint8_t mode, uint32_t confirm_action)
{
    // The order of the tests decides which title wins. Negotiating comes before everything else,
    // so a negotiation never gets the loan or enquiry title, and sending on loan comes before the
    // enquiry kind.
    const char *title_key_text;
    if (form.action == negotiate_decision)
        title_key_text = offer.from_enquiry ? "Respond to enquiry" : "Negotiate offer";
    else if (mode == loan_out_mode)
        title_key_text = "Send <%person#1-surname> on loan";
    else if (form.kind == enquiry_kind)
        title_key_text = "Enquire about <%person#1-surname>";
    else if (offer.from_enquiry)
        title_key_text = "Enquiry for <%person#1-surname>";
    else
        title_key_text = "Offer for <%person#1-surname>";
    RAW_STRING title = translated(title_key_text);
    // Fills the <%person#1-surname> mark, so it must follow the translation, which supplies the
    // text holding that mark.
    title.insert_client(1, offer.person);
    PROPERTY_LIST properties;
    properties.set_value(title_key, TYPED_VALUE::construct_string(title));
    WIDGET *made = create_widget(class_code, properties);
    auto *dialog = dynamic_cast<TRANSFER_REASON_DIALOG *>(made);
    if (!dialog) {
        delete made;
        return nullptr;
    }
    // Addresses of the caller's objects, not copies: a choice reaches the form at the click,
    // before the dialog is confirmed.
    dialog->form = &form;
    dialog->offer = &offer;
    dialog->mode = mode;
    // The form is touched only once the dialog exists, so a failed creation leaves it as it was.
    // Reason 0 is the first entry of both lists, and build_contents marks the button whose code
    // equals it.
    form.reason = 0;
    for (int32_t i = accept_all; i <= reject_lower; ++i)
        form.policies[i] = 0;
    // Confirming sends the caller's own action; by then the form already holds the choices.
    dialog->set_button_action(yes_id, confirm_action);
    dialog->set_property(height_key, TYPED_VALUE::construct_short(450));
    dialog->set_property(width_key, TYPED_VALUE::construct_short(550));
    if (!dialog->show()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool TRANSFER_REASON_DIALOG::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, layout_name, value) || DIALOG::get_property(key, value);
}

bool TRANSFER_REASON_DIALOG::handle_event(uint32_t type, EVENT &event)
{
    if (type == init_type)
        build_contents();
    return DIALOG::handle_event(type, event);
}

// The wording depends on the action first, then on whether the offer came from an enquiry, on the
// form's kind or on the mode. An unknown action gives an empty question.
RAW_STRING TRANSFER_REASON_DIALOG::question() const
{
    const bool enquiry = offer->from_enquiry != 0;
    const char *key = "";
    switch (form->action) {
    case accept_decision:
        key = "Accept offer for <%person#1>?";
        break;
    case reject_decision:
        key = enquiry ? "Ignore enquiry for <%person#1>?" : "Reject offer for <%person#1>?";
        break;
    case negotiate_decision:
        key = enquiry ? "Respond to the enquiry for <%person#1>?" : "Negotiate offer for <%person#1>?";
        break;
    case cancel_decision:
        key = "Cancel offer for <%person#1>?";
        break;
    case submit_decision:
        key = form->kind == enquiry_kind ? "Submit enquiry about <%person#1>?" : "Submit offer for <%person#1>?";
        break;
    case offer_out_decision:
        key = mode == loan_out_mode ? "Send <%person#1> on loan to <%club#1>?" : "Offer <%person#1> to club(s)?";
        break;
    default:
        return RAW_STRING();
    }
    RAW_STRING text = translated(key);
    text.insert_client(1, offer->person);
    // Persons and clubs are numbered apart, so both can be number 1. Only the first club is named,
    // even when the form lists several.
    if (form->clubs.get_count() > 0)
        text.insert_client(1, form->clubs.get(0));
    return text;
}

// Works in stages and stops at the first one that does not apply or whose control is missing from
// the layout: the question, then the reasons, then the instructions. A form that gets no
// instructions therefore still has its question and reasons.
void TRANSFER_REASON_DIALOG::build_contents()
{
    if (!form || !offer)
        return;
    WIDGET *asked = find_child(question_id);
    if (!asked)
        return;
    asked->set_property(text_key, TYPED_VALUE::construct_string(question()));
    const uint8_t decision = form->action;
    if (decision != accept_decision && decision != reject_decision)
        return;
    auto *reasons = dynamic_cast<TABLE *>(find_child(reasons_id));
    if (!reasons)
        return;
    add_heading(*reasons, "Reason:");
    const bool accepting = decision == accept_decision;
    const REASON *list = accepting ? accept_reasons : reject_reasons;
    const int32_t count = accepting ? int32_t(std::size(accept_reasons)) : int32_t(std::size(reject_reasons));
    // No money reason without money the player would see: a fee that rounds away to nothing.
    const bool no_money = form->fee < 1 || CASH(form->fee).get_converted_value(CASH::round_large) < 1;
    // Reason i goes to row 2 + i, below the heading. A closed reason is still shown, but disabled.
    for (int32_t i = 0; i < count; ++i) {
        const REASON &reason = list[i];
        RAW_STRING text;
        get_refusal_reason_text(reason.code, text);
        ACTION_EVENT click(set_reason_action);
        // The code is stored twice: in the click event, where handle_action reads it, and below on
        // the button, where refresh_choices reads it to tell which reason the button stands for.
        click.set_value(info_key, TYPED_VALUE::construct_long(reason.code));
        PROPERTY_LIST button;
        button.set_value(text_key, TYPED_VALUE::construct_string(text));
        button.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(reason.code == form->reason ? 1 : 0));
        button.set_value(info_key, TYPED_VALUE::construct_long(reason.code));
        button.set_value(WIDGET::click_event_key, TYPED_VALUE::construct_property_list(click));
        // The two conditions work in opposite ways: the money reason closes when no_money is true,
        // a warning reason closes when its bit is missing.
        const bool closed = (reason.closed == WHEN_CLOSED::no_money && no_money) ||
                            (reason.closed == WHEN_CLOSED::warning && !(offer->warnings & reason.warning));
        if (closed)
            button.set_value(disabled_key, TYPED_VALUE::construct_bool(true));
        reasons->create_cell(1, 2 + i, RADIO_BUTTON::class_code, button);
    }
    if (form->kind < 1 || form->kind > loan_kind)
        return;
    auto *options = dynamic_cast<TABLE *>(find_child(options_id));
    if (!options)
        return;
    add_heading(*options, accepting ? "Accept Options:" : "Reject Options:");
    const OPTION *choices = accepting ? accept_options : reject_options;
    // A loan takes only the first two instructions.
    const int32_t shown = form->kind == loan_kind ? 2 : 4;
    for (int32_t i = 0; i < shown; ++i) {
        PROPERTY_LIST button;
        button.set_value(text_key, TYPED_VALUE::construct_string(translated(choices[i].text)));
        button.set_value(WIDGET::click_event_key,
                         TYPED_VALUE::construct_property_list(click_event(choices[i].action)));
        if (i == 0)
            button.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(1));
        options->create_cell(1, 2 + i, RADIO_BUTTON::class_code, button);
    }
}

// Sets the buttons from the form, which is what switches the previous choice off after a click.
// Reason buttons are matched by the code they carry, instruction buttons by their row.
void TRANSFER_REASON_DIALOG::refresh_choices()
{
    if (!form)
        return;
    if (auto *reasons = dynamic_cast<TABLE *>(find_child(reasons_id))) {
        for (int32_t row = 0; row < reasons->count_data_rows(); ++row) {
            // Cells that are not radio buttons have no code to compare and are passed over.
            auto *button = dynamic_cast<RADIO_BUTTON *>(reasons->get_cell(1, row));
            if (!button)
                continue;
            TYPED_VALUE code;
            button->get_property(info_key, code);
            button->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_long(code.get_long() == form->reason ? 1 : 0));
        }
    }
    const uint8_t decision = form->action;
    if (decision != accept_decision && decision != reject_decision)
        return;
    auto *options = dynamic_cast<TABLE *>(find_child(options_id));
    if (!options)
        return;
    const int32_t *group = decision == accept_decision ? accept_group : reject_group;
    // "No instructions" has no policy of its own; it is on when all three policies of this side
    // are off.
    const bool none = !form->policies[group[0]] && !form->policies[group[1]] && !form->policies[group[2]];
    // Row 2 is "No instructions" and rows 3 to 5 are the group's entries 0 to 2. When accepting
    // with accept_higher set, row 4 reads entry 1 and is on, and the rest are off. A loan has
    // buttons only in rows 2 and 3, and the cast skips a row without one.
    for (int32_t row = 2; row <= 5; ++row) {
        WIDGET *button = options->get_cell(1, row);
        if (!dynamic_cast<RADIO_BUTTON *>(button))
            continue;
        const bool on = row == 2 ? none : form->policies[group[row - 3]] != 0;
        button->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_long(on ? 1 : 0));
    }
}

// Takes the reason clicks and the eight instruction actions; anything else, the confirm action
// included, goes to the base dialog.
bool TRANSFER_REASON_DIALOG::handle_action(uint32_t action, EVENT &event)
{
    if (!form)
        return DIALOG::handle_action(action, event);
    if (action == set_reason_action) {
        // The largest code in the lists is 8192, so 16 bits hold them all.
        form->reason = event.get_value(info_key).get_unsigned_short();
        refresh_choices();
        return true;
    }
    // Both option tables are searched whatever the decision is. Their action codes are all
    // different, so the first match is the only one.
    for (int32_t side = 0; side < 2; ++side) {
        const OPTION *choices = side == 0 ? reject_options : accept_options;
        const int32_t *group = side == 0 ? reject_group : accept_group;
        for (int32_t i = 0; i < 4; ++i) {
            if (choices[i].action != action)
                continue;
            // The side's three policies are cleared before one is set, so at most one of them is
            // on. Action 'aaho' clears accept_all, accept_higher and accept_higher_reject_lower,
            // then sets accept_higher. "No instructions" has flag -1 and stops after the clearing.
            for (int32_t k = 0; k < 3; ++k)
                form->policies[group[k]] = 0;
            if (choices[i].flag >= 0)
                form->policies[choices[i].flag] = 1;
            refresh_choices();
            return true;
        }
    }
    return DIALOG::handle_action(action, event);
}

namespace {

// Enters the dialog's class among the widgets; open asks create_widget for it by class code.
const CLASS_INFO_ENTRY entered_transfer_reason_dialog(class_entry_kinds::widgets,
                                                      &TRANSFER_REASON_DIALOG::get_static_class_info);

} // namespace
