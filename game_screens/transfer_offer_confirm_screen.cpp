/*
 * Asks a manager to confirm, delay or refuse a transfer deal, and tells him when the offer no
 * longer stands. The screen starts with only the identities of the offer; ensure_data_requested
 * asks the server for the rest, and read_data stores the reply and requests a rebuild. The stored
 * outcome then decides which subtitle, text and buttons build_contents shows. A button press goes
 * through handle_action to send_request, and the server's answered reply closes the screen. The
 * entry at the end registers both the screen and its server-side receiver.
 */
#include "game_screens/transfer_offer_confirm_screen.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "platform/colour.h"
#include "widgets/boxes.h"
#include "widgets/layout_flags.h"
#include "widgets/stick_to_sides_attachment.h"
#include "widgets/text.h"

namespace {

// The process that send_request addresses its messages to.
constexpr uint8_t screen_server_process = 1;
constexpr uint32_t font_flags_key = 0x73706563u; // the font record's style flags
// Text and large; left and top.
constexpr uint32_t text_font = 0x104;
constexpr uint32_t text_alignment = 0x14;
// Applied twice, to the box within the screen and to the text within the box.
constexpr int16_t inset = 4;

// Values of deal_kind that get wording of their own; any other kind is worded as a plain transfer.
constexpr uint8_t loan_kind = 3;
constexpr uint8_t trial_kind = 4;
constexpr uint8_t first_option_kind = 5;

// The English phrase is itself the lookup key, so rewording a phrase in this file also changes
// which translation is looked for.
RAW_STRING translated(const char *key)
{
    RAW_STRING text;
    text.translate(key, 0);
    return text;
}

// The exchanged players named in turn: the phrases for one to five, and the same pattern
// beyond.
RAW_STRING list_phrase(const std::vector<PERSON *> &players)
{
    static const char *const phrases[] = {
        "<%person#1>",
        "<%person#1> and <%person#2>",
        "<%person#1>, <%person#2> and <%person#3>",
        "<%person#1>, <%person#2>, <%person#3> and <%person#4>",
        "<%person#1>, <%person#2>, <%person#3>, <%person#4> and <%person#5>",
    };
    const int32_t count = static_cast<int32_t>(players.size());
    RAW_STRING phrase;
    if (count <= 0)
        return phrase;
    // The first five lengths use whole phrases, which a translation can reorder. Longer lists are
    // put together from tokens and are not translated.
    if (count <= 5) {
        phrase = translated(phrases[count - 1]);
    } else {
        for (int32_t i = 1; i < count; ++i) {
            RAW_STRING token;
            // The doubled percent signs leave one in the result. With seven players, numbers 1 to
            // 5 are followed by a comma and 6 by "and"; the 7th is added after the loop.
            token.format(i + 1 < count ? "<%%person#%d>, " : "<%%person#%d> and ", static_cast<int>(i));
            phrase.append(token);
        }
        RAW_STRING last;
        last.format("<%%person#%d>", static_cast<int>(count));
        phrase.append(last);
    }
    // Tokens count from 1 and the vector from 0. A null player is skipped without shifting the
    // numbers of those after him.
    for (int32_t i = 0; i < count; ++i)
        if (players[size_t(i)])
            phrase.insert_client(static_cast<int16_t>(i + 1), players[size_t(i)], -1);
    return phrase;
}

} // namespace

TRANSFER_OFFER_CONFIRM_SCREEN::TRANSFER_OFFER_CONFIRM_SCREEN(TEAM_BASE *human_team, PERSON *person,
                                                             TEAM_BASE *selling_team, TEAM_BASE *buying_team,
                                                             int32_t offer_number, int32_t offer_serial,
                                                             int32_t news_serial)
    : GLOBAL_SCREEN(screen_id), human_team(human_team), person(person), selling_team(selling_team),
      buying_team(buying_team), offer_number(offer_number), offer_serial(offer_serial), news_serial(news_serial)
{
}

// Reads the fields in exactly the order write_request writes them; a change to one needs the same
// change to the other. The first failed read stops the chain, and the fields behind it keep their
// initial values.
TRANSFER_OFFER_CONFIRM_SCREEN::TRANSFER_OFFER_CONFIRM_SCREEN(MESSAGE &message) : GLOBAL_SCREEN(screen_id)
{
    DATABASE *database = get_database();
    if (!database || !database->read_team_reference(human_team, message) ||
        !database->read_person_reference(person, message) || !database->read_team_reference(selling_team, message) ||
        !database->read_team_reference(buying_team, message) || !message.read_long(offer_number) ||
        !message.read_long(offer_serial))
        return;
    message.read_long(news_serial);
}

// Closing the screen sends one more data request. It carries the answered flag, so the message
// differs between a screen closed after an answer and one closed without.
TRANSFER_OFFER_CONFIRM_SCREEN::~TRANSFER_OFFER_CONFIRM_SCREEN()
{
    request_refresh();
}

void TRANSFER_OFFER_CONFIRM_SCREEN::write_arguments(PROPERTY_LIST &arguments)
{
    // Only the player and the buying team go into the arguments, as database indexes, with -1
    // where there is none.
    arguments.set_value(person_key, TYPED_VALUE::construct_long(person ? person->get_index() : -1));
    arguments.set_value(team_key, TYPED_VALUE::construct_long(buying_team ? buying_team->get_index() : -1));
}

void TRANSFER_OFFER_CONFIRM_SCREEN::write_request(MESSAGE &message)
{
    const DATABASE *database = get_database();
    // Each part is written only if the one before it succeeded, so the serial of the news item,
    // which comes last, is never written after a gap.
    if (database && DATABASE::write_team_reference(human_team, message, 0, false) &&
        database->write_person_reference(person, message, 0) &&
        DATABASE::write_team_reference(selling_team, message, 0, false) &&
        DATABASE::write_team_reference(buying_team, message, 0, false) && message.write_long(offer_number) &&
        message.write_long(offer_serial))
        message.write_long(news_serial);
}

// Builds a request of any of the codes: the answered flag, team, player, offer number and two
// serials. An answer also carries the reason last received, so the message tells what the manager
// was shown when he answered. False means that a part could not be written, in which case nothing
// is sent, or that the send itself failed.
bool TRANSFER_OFFER_CONFIRM_SCREEN::send_request(int32_t code)
{
    const DATABASE *database = get_database();
    QVOS_MSG message;
    if (!database || !begin_message(message, code) || !message.write_char(answered ? 1 : 0) ||
        !DATABASE::write_team_reference(human_team, message, 0, false) ||
        !database->write_person_reference(person, message, 0) || !message.write_long(offer_number) ||
        !message.write_long(offer_serial) || !message.write_long(news_serial))
        return false;
    if (code != data_request) {
        if (!message.write_short(reason))
            return false;
        // The rule is added only for a squad rule, and read_data expects it under the same
        // condition. The direction goes out as one byte, so -1 becomes 0xFF.
        if (reason == squad_rule && (!message.write_char(rule.kind) ||
                                     !message.write_char(static_cast<uint8_t>(rule.direction)) ||
                                     !message.write_long(rule.limit)))
            return false;
    }
    return send_message(message, screen_server_process);
}

bool TRANSFER_OFFER_CONFIRM_SCREEN::ensure_data_requested()
{
    // The flag is set before the send, so repeated calls ask once even if the request fails. The
    // result stays false until read_data has accepted a reply.
    if (!requested) {
        requested = true;
        request_refresh();
    }
    return data_ready;
}

void TRANSFER_OFFER_CONFIRM_SCREEN::request_refresh()
{
    send_request(data_request);
}

bool TRANSFER_OFFER_CONFIRM_SCREEN::handle_action(uint32_t action, EVENT &event)
{
    if (action == yes_action || action == no_action || action == delay_action) {
        // An answered screen swallows further presses of these three without passing them to the
        // base class. A first press is sent and then passed on.
        if (answered)
            return false;
        // Sent before the flag is set, so the answer itself carries 0 as its answered flag, while
        // later requests, the destructor's included, carry 1.
        send_request(action == yes_action ? yes_request : action == no_action ? no_request : delay_request);
        // Set even when the send failed: a second answer is never sent.
        answered = true;
    }
    return GLOBAL_SCREEN::handle_action(action, event);
}

// Handles three sorts of reply: one that closes the screen, one that declares the offer invalid,
// and, for every other code, the details of the deal. A reply that can't be read or doesn't fit
// leaves the screen as it was.
void TRANSFER_OFFER_CONFIRM_SCREEN::read_data(int32_t code, MESSAGE &message)
{
    if (code == answered_reply) {
        go_back();
        return;
    }
    if (code == invalid_reply) {
        uint8_t shown = 0;
        // Only the two outcomes that mean an invalid offer are taken from this reply; the deal's
        // details are not part of it and stay unchanged.
        if (!message.read_char(shown) || (shown != changed && shown != withdrawn))
            return;
        outcome = shown;
        data_ready = true;
        request_rebuild(true);
        return;
    }
    DATABASE *database = get_database();
    if (!database)
        return;
    // Taken only whole, and only about this screen's team and player.
    uint8_t read_kind = 0;
    TEAM_BASE *about_team = nullptr;
    PERSON *about = nullptr;
    if (!message.read_char(read_kind) || !database->read_team_reference(about_team, message) ||
        !database->read_person_reference(about, message) || about_team != human_team || about != person)
        return;
    // Everything goes into locals first, so a message that breaks off halfway can't leave a new
    // fee beside an old list of players.
    int32_t read_fee = 0;
    int32_t read_value = 0;
    uint8_t count = 0;
    if (!message.read_long(read_fee) || !message.read_long(read_value) || !message.read_char(count) ||
        count > most_exchanged)
        return;
    std::vector<PERSON *> players;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *player = nullptr;
        if (!database->read_person_reference(player, message))
            return;
        players.push_back(player);
    }
    uint8_t read_outcome = 0;
    int16_t read_reason = 0;
    SQUAD_SELECTION_RULE read_rule;
    // The outcomes changed and withdrawn are refused here, because they arrive only with the
    // invalid reply.
    if (!message.read_char(read_outcome) || (read_outcome != ask && read_outcome != may_delay &&
                                             read_outcome != cancelled))
        return;
    // A plain question carries no reason. The zero set above is then stored, which clears a reason
    // left from an earlier reply.
    if (read_outcome != ask) {
        if (!message.read_short(read_reason))
            return;
        // Read into a signed byte, so that 0xFF comes back as -1.
        int8_t direction = 0;
        if (read_reason == squad_rule) {
            if (!message.read_char(read_rule.kind) || !message.read_char(direction) ||
                !message.read_long(read_rule.limit))
                return;
            read_rule.direction = direction;
        }
    }
    // Past this point nothing can fail, so the fields change together and the rebuild sees one
    // consistent deal.
    deal_kind = read_kind;
    fee = read_fee;
    total_value = read_value;
    exchanged = std::move(players);
    outcome = read_outcome;
    reason = read_reason;
    rule = read_rule;
    data_ready = true;
    request_rebuild(true);
}

// Picks the phrase by testing in order: a total above the fee, then no exchanged players, then a
// fee beside the players, and last a pure swap. The kind of deal is looked at only when there are
// no exchanges and no larger total.
RAW_STRING TRANSFER_OFFER_CONFIRM_SCREEN::question_text() const
{
    // Without a team of his own the manager gets the selling side's wording.
    const bool buying = human_team && human_team == buying_team;
    const bool exchanges = !exchanged.empty();
    // With a fee of 1,000,000 and a total of 1,500,000 the question speaks of a 1,500,000 deal.
    // When the two are equal the wording for a plain fee is used.
    const bool quotes_total = total_value > fee;
    const char *key = nullptr;
    if (quotes_total) {
        if (!exchanges)
            key = buying ? "Sign <%person#1> from <%team#1-short> in <%cash#1-roundlarge-long> deal?"
                         : "Sell <%person#1> to <%team#2-short> in <%cash#1-roundlarge-long> deal?";
        else
            key = buying ? "Sign <%person#1> from <%team#1-short> in <%cash#1-roundlarge-long> part exchange deal "
                           "with <%string#1 list of exchanged players>?"
                         : "Sell <%person#1> to <%team#2-short> in <%cash#1-roundlarge-long> part exchange deal "
                           "with <%string#1 list of exchanged players>?";
    } else if (!exchanges) {
        if (deal_kind == loan_kind)
            key = buying ? "Loan <%person#1> from <%team#1-short>?" : "Loan <%person#1> to <%team#2-short>?";
        else if (deal_kind == trial_kind)
            key = "Take <%person#1> on trial?";
        else if (deal_kind == first_option_kind)
            key = "Buy first option on <%person#1> for <%cash#1-roundlarge-long>?";
        else if (fee > 0)
            key = buying ? "Sign <%person#1> from <%team#1-short> for <%cash#1-roundlarge-long>?"
                         : "Sell <%person#1> to <%team#2-short> for <%cash#1-roundlarge-long>?";
        else if (!buying)
            key = "Sell <%person#1> to <%team#2-short>?";
        else
            key = selling_team ? "Sign <%person#1> from <%team#1-short>?" : "Sign <%person#1>?";
    } else if (fee != 0) {
        key = buying ? "Sign <%person#1> from <%team#1-short> for <%cash#1-roundlarge-long> plus "
                       "<%string#1 list of exchanged players>?"
                     : "Sell <%person#1> to <%team#2-short> for <%cash#1-roundlarge-long> plus "
                       "<%string#1 list of exchanged players>?";
    } else {
        key = buying ? "Sign <%person#1> from <%team#1-short> in a swap deal for "
                       "<%string#1 list of exchanged players>?"
                     : "Sell <%person#1> to <%team#2-short> in a swap deal for "
                       "<%string#1 list of exchanged players>?";
    }
    // The values are inserted whichever phrase was chosen, so the numbering must hold for all of
    // them: team 1 sells, team 2 buys, and the cash is the total or the fee, matching the phrase.
    RAW_STRING text = translated(key);
    text.insert_client(1, person, -1);
    text.insert_cash(1, CASH(quotes_total ? total_value : fee));
    text.insert_client(1, selling_team, -1);
    text.insert_client(2, buying_team, -1);
    // list_phrase has numbered and filled its own persons by now, so its first person, an
    // exchanged player, is not mixed up with the one being transferred.
    text.insert_string(1, list_phrase(exchanged));
    return text;
}

RAW_STRING TRANSFER_OFFER_CONFIRM_SCREEN::body_text() const
{
    RAW_STRING rule_text;
    // The rule's description is needed for these two outcomes only; the others have fixed text or
    // a question.
    if (outcome == may_delay || outcome == cancelled)
        rule.get_description(rule_text, nullptr, -1);
    switch (outcome) {
    case ask:
        return question_text();
    case changed:
        return translated("This offer has been changed.");
    case withdrawn:
        return translated("This offer has been withdrawn.");
    case may_delay: {
        RAW_STRING text;
        if (reason == cannot_afford) {
            text = translated("<%team#1-short> do not currently have enough funds to complete the transfer for "
                              "<%person#1>.");
            // Team 1 is the buying team in this phrase, unlike in question_text, where it is the
            // selling one.
            text.insert_client(1, buying_team, -1);
            text.insert_client(1, person, -1);
        } else {
            text = rule_text;
        }
        text.append_text("\n\n");
        text.append(translated("Delay the transfer for a week?"));
        return text;
    }
    // Reached by a cancelled transfer, whose whole text is the rule's description.
    default:
        return rule_text;
    }
}

// Builds the screen from the stored outcome alone, so it shows the right thing whenever read_data
// asks for a rebuild. The subtitle, the buttons here and the text from body_text must agree on
// each outcome; a new outcome has to be added to all three.
void TRANSFER_OFFER_CONFIRM_SCREEN::build_contents()
{
    SCREEN_TITLE title;
    title.text = RAW_STRING("<%team#1-short>");
    title.text.insert_client(1, human_team, -1);
    title.background = COLOUR(human_team ? human_team->get_background_colour(0) : 0u);
    title.text_colour = COLOUR(human_team ? human_team->get_foreground_colour(0) : 0u);
    title.outline = COLOUR(0u);
    set_title(title);

    auto *box = dynamic_cast<CONTAINER *>(create_child_by_code(PLAIN_BOX::class_code));
    if (!box)
        return;
    box->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, inset), true);

    const char *subtitle = nullptr;
    switch (outcome) {
    case ask:
        subtitle = deal_kind == loan_kind           ? "Confirm Loan Offer"
                   : deal_kind == trial_kind        ? "Confirm Trial Offer"
                   : deal_kind == first_option_kind ? "Confirm First Option Offer"
                                                    : "Confirm Transfer Offer";
        break;
    case changed:
    case withdrawn:
        subtitle = "Offer Invalid";
        break;
    case may_delay:
        subtitle = "Delay Transfer?";
        break;
    // Covers the cancelled outcome, in step with the default branch of body_text.
    default:
        subtitle = "Transfer Cancelled";
        break;
    }
    set_subtitle(translated(subtitle));
    // The label and the action behind it differ by outcome. "Yes" accepts the deal when the
    // question is asked, but sends a delay when a delay is offered. "Ok" sends no_action, so
    // acknowledging an invalid or cancelled offer still reaches the server as a refusal and the
    // screen can close on its reply.
    if (outcome == ask) {
        add_action(translated("Yes"), yes_action, RAW_STRING());
        add_action(translated("Delay"), delay_action, RAW_STRING());
        add_action(translated("No"), no_action, RAW_STRING());
    } else if (outcome == may_delay) {
        add_action(translated("Yes"), delay_action, RAW_STRING());
        add_action(translated("No"), no_action, RAW_STRING());
    } else {
        add_action(translated("Ok"), no_action, RAW_STRING());
    }

    WIDGET *text = box->create_child_by_code(TEXT::class_code);
    if (!text)
        return;
    text->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(body_text()));
    text->set_property(font_flags_key, TYPED_VALUE::construct_unsigned_long(text_font));
    text->set_property(WIDGET::alignment_key, TYPED_VALUE::construct_unsigned_long(text_alignment));
    text->attach(new STICK_TO_SIDES_ATTACHMENT(LAYOUT_FLAGS(LAYOUT_FLAGS::all), false, inset), true);
}

namespace {

// Constructed during static initialisation, so the screen is registered under its id without a
// call from elsewhere. The first function creates the screen, the second passes requests that
// arrive for it to server_receive.
const SCREEN_REGISTRY::ENTERED entered_transfer_offer_confirm_screen(
    TRANSFER_OFFER_CONFIRM_SCREEN::screen_id,
    [](MESSAGE *message) -> SCREEN * {
        // Without a message the screen has no teams or player, and an offer number of -1.
        return message ? new TRANSFER_OFFER_CONFIRM_SCREEN(*message)
                       : new TRANSFER_OFFER_CONFIRM_SCREEN(nullptr, nullptr, nullptr, nullptr, -1, 0, 0);
    },
    [](MESSAGE &message, SELECT_SCREEN_INFO &request) {
        TRANSFER_OFFER_CONFIRM_SCREEN::server_receive(message, request);
    });

} // namespace
