/*
 * Reports the end of a transfer offer in three kinds of news: rejected or withdrawn, cancelled,
 * and stopped by the transfer window. Each setup takes a snapshot of the offer and refuses a null
 * one, so the text can be built later without the offer. For the first two kinds, row methods turn
 * the saved state, kind and reason into one text row, and build_text translates it before
 * fill_text puts in the names, since the tags must be there to be filled. Part 0 is the headline
 * and part 1 the body. The write and read methods must keep the same field order.
 */
#include "news/kinds/transfer_rejection_news.h"

#include "competitions/comp.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_texts.h"
#include "news/news_people.h"

using namespace transfer_texts;
using namespace transfer_news;

namespace {

constexpr int8_t link_variant = 0;
// Stands for a combination without wording; translate_or_clear turns it into an empty text.
constexpr int32_t no_row = -1;

// Folds full transfers into approaches, so the row methods need a case for approach only. A test
// for full_transfer on a stored kind would not match.
uint8_t stored_kind(const TRANSFER_OFFER &offer)
{
    return offer.get_kind() == offer_kinds::full_transfer ? offer_kinds::approach : offer.get_kind();
}

// output := the row translated, or nothing for no row.
void translate_or_clear(RAW_STRING &output, int32_t row)
{
    if (row == no_row)
        output.clear();
    else
        translate_row(output, row);
}

} // namespace

// ---- rejected or withdrawn

bool TRANSFER_OFFER_REJECTED_NEWS::setup(TRANSFER_OFFER *offer, int16_t reason_code, bool direct_copy)
{
    if (!offer) {
        report_error(true, "TRANSFER_OFFER_REJECTED_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    holding_team = holding_team_of(player);
    holding_league = news_team_division(holding_team);
    offer_state = offer->get_state();
    offer_kind = stored_kind(*offer);
    uint8_t count = 0;
    // The exchanged persons are fetched only because copy_exchanges hands them over with the
    // count. The item keeps just the fact that there were some, which selects the exchange
    // wordings.
    PERSON *persons[3] = {};
    copy_exchanges(*offer, count, persons);
    has_exchange = count > 0 ? 1 : 0;
    reason = reason_code;
    value = offer->get_total_value();
    direct = direct_copy ? 1 : 0;
    // Null for every offer that is not an enquiry, and both enquiry fields then become 0.
    const auto *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(offer);
    enquiry_answered = enquiry ? enquiry->offered_to_clubs : 0;
    league_body = player ? player->get_league_body_comp() : nullptr;
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    // Interest is recorded as it stands at setup. Later changes to the shortlists do not alter the
    // wording of this item.
    still_interested =
        enquiry && shortlists && shortlists->is_team_interested_in_person(player, offering_team) ? 1 : 0;
    return true;
}

uint8_t TRANSFER_OFFER_REJECTED_NEWS::transfer_recipients() const
{
    // A withdrawn enquiry goes to 2 even when it is not a direct copy. For any other withdrawn
    // offer, and for a rejected one, a copy that is not direct goes to 4.
    if (offer_state != offer_states::withdrawn)
        return direct ? 1 : 4;
    return direct || offer_kind == offer_kinds::enquiry ? 2 : 4;
}

void TRANSFER_OFFER_REJECTED_NEWS::get_reasons_text(RAW_STRING &output) const
{
    // Builds the phrase that fill_text inserts as string 1. Reason 0 passes the test below but
    // sets none of the bits, so the result is empty for it too.
    output.clear();
    // Codes 6 and 10, and any other with bit 1 or bit 3, are not reasons of the club's own.
    if (reason & 10)
        return;
    const auto has = [this](int32_t bits) { return (reason & bits) != 0; };
    int32_t rows[2] = {};
    int32_t count = 0;
    // Keeps the first two wanted rows and drops the rest, so the order of the calls below is the
    // order of importance. Reason 0x2900 has recent, rival and future set; recent and rival are
    // kept.
    const auto add = [&](bool wanted, int32_t row) {
        if (wanted && count < 2)
            rows[count++] = row;
    };
    // Some reasons silence weaker ones that would say much the same: indispensable hides valuable,
    // rival hides league, and either of the first two hides future. So 0x700 gives indispensable
    // and recent, not valuable.
    add(has(0x200), rejected_reason_indispensable);
    add(has(0x400) && !has(0x200), rejected_reason_valuable);
    add(has(0x100), rejected_reason_recent);
    add(has(0x800), rejected_reason_rival);
    add(has(0x1000) && !has(0x800), rejected_reason_league);
    add(has(0x2000) && !has(0x200) && !has(0x400), rejected_reason_future);
    RAW_STRING phrases[2];
    // Each phrase is filled on its own because its competition 1 is the holding team's league,
    // while competition 1 in the body is the league body. Filled together, the two would be mixed
    // up.
    for (int32_t i = 0; i < count; ++i) {
        translate_row(phrases[i], rows[i]);
        // The league is named plain, before the phrase joins the body.
        if (holding_league)
            phrases[i].insert_client(1, holding_league, -1);
    }
    if (count == 1) {
        output = phrases[0];
    } else if (count == 2) {
        // The joining row has two string places, taken in the order the reasons were added.
        translate_row(output, rejected_reasons_two);
        output.insert_string(1, phrases[0]);
        output.insert_string(2, phrases[1]);
    }
}

void TRANSFER_OFFER_REJECTED_NEWS::fill_text(RAW_STRING &text) const
{
    if (holding_team)
        text.insert_client(1, holding_team, link_variant);
    if (league_body)
        text.insert_client(1, league_body, link_variant);
    if (offering_team)
        text.insert_client(2, offering_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
    text.insert_cash(1, CASH(value));
    // Worked out and inserted for the headline and for every body, whether or not the chosen row
    // has a place for it.
    RAW_STRING reasons;
    get_reasons_text(reasons);
    text.insert_string(1, reasons);
}

int32_t TRANSFER_OFFER_REJECTED_NEWS::rejection_row() const
{
    const bool the = direct != 0;
    const bool league = league_body != nullptr;
    const bool priced = value > 0;
    // Four wordings of one sentence: league body or holding team, "the" or "a".
    const auto pick = [&](int32_t league_the, int32_t league_a, int32_t team_the, int32_t team_a) {
        // The league body takes precedence over the holding team when the player has one; the
        // direct flag then chooses between the two forms.
        if (league)
            return the ? league_the : league_a;
        return the ? team_the : team_a;
    };
    // Deals with exchanged players are settled here first and have no wording for a league body or
    // for the kind of offer. The default case is for the coded reasons, whose phrase
    // get_reasons_text supplies.
    if (has_exchange) {
        switch (reason) {
        case 0:
            return priced ? (the ? rejected_px_value_the : rejected_px_value_a)
                          : (the ? rejected_px_the : rejected_px_a);
        case delay_refused:
            return rejected_px_delay;
        case dismissed:
            return priced ? (the ? rejected_px_dismissed_value_the : rejected_px_dismissed_value_a)
                          : (the ? rejected_px_dismissed_the : rejected_px_dismissed_a);
        default:
            return priced ? (the ? rejected_px_reasons_value_the : rejected_px_reasons_value_a)
                          : (the ? rejected_px_reasons_the : rejected_px_reasons_a);
        }
    }
    switch (reason) {
    case 0:
        // The order matters. A loan reads as a loan even with a fee, so a direct loan offer worth
        // 500000 with no league body gives rejected_loan_the. A first option needs a value to be
        // named as one, and an enquiry gets its own wording only without a value.
        if (offer_kind == offer_kinds::loan)
            return pick(rejected_league_loan_the, rejected_league_loan_a, rejected_loan_the, rejected_loan_a);
        if (priced && offer_kind == offer_kinds::first_option)
            return pick(rejected_league_option_the, rejected_league_option_a, rejected_option_the,
                        rejected_option_a);
        if (priced)
            return pick(rejected_league_value_the, rejected_league_value_a, rejected_value_the,
                        rejected_value_a);
        if (offer_kind == offer_kinds::enquiry)
            return pick(rejected_league_enquiry_direct, rejected_league_enquiry, rejected_enquiry_direct,
                        rejected_enquiry);
        return pick(rejected_league_the, rejected_league_a, rejected_the, rejected_an);
    case delay_refused:
        if (league)
            return rejected_league_delay;
        // With neither a league body nor a holding team to name, the sentence speaks of the person
        // instead.
        return holding_team ? rejected_delay : rejected_person_delay;
    case dismissed:
        if (priced)
            return pick(rejected_league_dismissed_value_the, rejected_league_dismissed_value_a,
                        rejected_dismissed_value_the, rejected_dismissed_value_a);
        return pick(rejected_league_dismissed_the, rejected_league_dismissed_an, rejected_dismissed_the,
                    rejected_dismissed_an);
    default:
        if (priced)
            return pick(rejected_league_reasons_value_the, rejected_league_reasons_value_a,
                        rejected_reasons_value_the, rejected_reasons_value_a);
        return pick(rejected_league_reasons_the, rejected_league_reasons_an, rejected_reasons_the,
                    rejected_reasons_an);
    }
}

int32_t TRANSFER_OFFER_REJECTED_NEWS::withdrawal_row() const
{
    // Losing interest reads the same whatever kind of deal it was.
    if (reason == not_following_up)
        return withdrawn_no_follow_up;
    // For an exchange only three reasons have a sentence; any other leaves the body empty, though
    // the headline is still shown.
    if (has_exchange) {
        switch (reason) {
        case 0:
            return withdrawn_px;
        case cannot_afford:
            return withdrawn_px_afford;
        case delay_refused:
            return withdrawn_px_delay;
        default:
            return no_row;
        }
    }
    if (offer_kind == offer_kinds::enquiry) {
        // An enquiry's reason has no effect from here on. What counts is whether it was answered
        // and, if so, whether the offering team still had the player on its shortlists at setup.
        if (!enquiry_answered)
            return withdrawn_enquiry;
        return still_interested ? withdrawn_enquiry_interested : withdrawn_enquiry_not_interested;
    }
    switch (reason) {
    case 0:
        return holding_team ? withdrawn_from_team : withdrawn;
    case no_terms:
        return withdrawn_terms;
    case cannot_afford:
        return withdrawn_afford;
    case delay_refused:
        return withdrawn_delay;
    default:
        return no_row;
    }
}

int32_t TRANSFER_OFFER_REJECTED_NEWS::body_row() const
{
    // Any state other than rejected or withdrawn has no body, and headline_row has no headline for
    // it either.
    if (offer_state == offer_states::rejected)
        return rejection_row();
    if (offer_state == offer_states::withdrawn)
        return withdrawal_row();
    return no_row;
}

int32_t TRANSFER_OFFER_REJECTED_NEWS::headline_row() const
{
    if (offer_state == offer_states::rejected) {
        // A refused delay ends a deal already under way, so it is tested before the kind of offer
        // and reads as a cancellation for loans and enquiries alike.
        if (reason == delay_refused)
            return rejected_cancelled_headline;
        switch (offer_kind) {
        case offer_kinds::loan:
            return rejected_loan_headline;
        case offer_kinds::enquiry:
            return rejected_staying_headline;
        case offer_kinds::first_option:
            return rejected_proposal_headline;
        default:
            return rejected_headline;
        }
    }
    if (offer_state != offer_states::withdrawn)
        return no_row;
    // Tested before the reason, so an enquiry withdrawn for any reason takes one of these two
    // headlines.
    if (offer_kind == offer_kinds::enquiry)
        return enquiry_answered ? withdrawn_say_no_headline : withdrawn_offer_headline;
    if (reason == 0)
        return offer_kind == offer_kinds::loan ? withdrawn_loan_headline : withdrawn_bid_headline;
    // Only the bit with value 2 is tested: reason 3 has it and gives up, reason 4 lacks it and
    // cancels.
    return (reason & 2) ? withdrawn_give_up_headline : withdrawn_cancel_headline;
}

bool TRANSFER_OFFER_REJECTED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    // An empty text still counts as built. The method returns false only for parts other than 0
    // and 1, and leaves the output untouched then.
    translate_or_clear(output, part == 0 ? headline_row() : body_row());
    fill_text(output);
    return true;
}

bool TRANSFER_OFFER_REJECTED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, offering_team) &&
           write_team(stream, holding_team) && write_comp(stream, holding_league) &&
           stream.write_char(offer_state) && stream.write_char(offer_kind) && stream.write_char(has_exchange) &&
           stream.write_short(reason) && stream.write_long(value) && stream.write_char(direct) &&
           stream.write_char(enquiry_answered) && write_comp(stream, league_body) &&
           stream.write_char(still_interested);
}

bool TRANSFER_OFFER_REJECTED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams older than still_interested_version do not hold this field, so it gets its value
    // here and the last step below skips the read. It has to stay last in the order, or the fields
    // after it would be read from the wrong place in old streams.
    still_interested = 0;
    return read_person(stream, player) && read_team(stream, offering_team) &&
           read_team(stream, holding_team) && read_comp(stream, holding_league) &&
           stream.read_char(offer_state) && stream.read_char(offer_kind) && stream.read_char(has_exchange) &&
           stream.read_short(reason) && stream.read_long(value) && stream.read_char(direct) &&
           stream.read_char(enquiry_answered) && read_comp(stream, league_body) &&
           (news_stream_version < still_interested_version || stream.read_char(still_interested));
}

// ---- cancelled

bool TRANSFER_OFFER_CANCELLED_NEWS::setup(TRANSFER_OFFER *offer, TEAM_BASE *cancelled_by, int16_t cancel_reason,
                                          const SQUAD_SELECTION_RULE *rule)
{
    if (!offer) {
        report_error(true, "TRANSFER_OFFER_CANCELLED_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    holding_team = holding_team_of(player);
    cancelling_team = cancelled_by;
    offer_kind = stored_kind(*offer);
    reason = cancel_reason;
    // The limits are copied out of the rule instead of keeping a pointer, so the item can be
    // written to a stream and does not depend on the rule's lifetime. They stay 0 for other
    // reasons and when no rule was given.
    rule_kind = 0;
    rule_direction = 0;
    rule_limit = 0;
    if (reason == squad_rule && rule) {
        rule_kind = rule->kind;
        rule_direction = rule->direction;
        rule_limit = rule->limit;
    }
    return true;
}

uint8_t TRANSFER_OFFER_CANCELLED_NEWS::transfer_recipients() const
{
    // The offering team is compared first, so it decides if both comparisons would match. A
    // canceller that is neither side gives 7, which holds the bits of both 5 and 6.
    if (cancelling_team == offering_team)
        return 6;
    return cancelling_team == holding_team ? 5 : 7;
}

void TRANSFER_OFFER_CANCELLED_NEWS::fill_text(RAW_STRING &text) const
{
    if (holding_team)
        text.insert_client(1, holding_team, link_variant);
    if (offering_team)
        text.insert_client(2, offering_team, link_variant);
    if (cancelling_team)
        text.insert_client(3, cancelling_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
}

int32_t TRANSFER_OFFER_CANCELLED_NEWS::body_row() const
{
    const bool from_team = holding_team != nullptr;
    const bool by_offering_team = cancelling_team == offering_team;
    // Most reasons have two wordings, one naming the team the player would leave and one for a
    // player without a team.
    switch (reason) {
    case released:
        return from_team ? cancelled_released_from_team : cancelled_released;
    case cannot_afford:
        return from_team ? cancelled_afford_from_team : cancelled;
    // Here the kind of offer matters as well: lasting moves share one pair of rows, loans and
    // trials another. A full transfer arrives as an approach, because stored_kind changed it at
    // setup. Other kinds get an empty body.
    case manager_changed:
        switch (offer_kind) {
        case offer_kinds::approach:
        case offer_kinds::draft:
        case offer_kinds::league_swap:
            return from_team ? cancelled_manager_from_team : cancelled_manager;
        case offer_kinds::loan:
        case offer_kinds::trial:
            return from_team ? cancelled_loan_manager_from_team : cancelled_loan_manager;
        default:
            return no_row;
        }
    case no_work_permit:
        return from_team ? cancelled_permit_from_team : cancelled_permit;
    // When the offering team did not cancel, one sentence serves whether or not there is a holding
    // team. Only its own cancellation is worded by where the player comes from; squad_too_small
    // works the same way.
    case unrealistic:
        if (!by_offering_team)
            return cancelled_unrealistic_to_team;
        return from_team ? cancelled_unrealistic_from_team : cancelled_unrealistic;
    case squad_too_small:
        if (!by_offering_team)
            return cancelled_squad_to_team;
        return from_team ? cancelled_squad_from_team : cancelled_squad;
    case failed_medical:
        return from_team ? cancelled_medical_from_team : cancelled_medical;
    case squad_rule:
        // Tested before the kind, so a first option on a player without a team gets the general
        // rule sentence.
        if (!from_team)
            return cancelled_rule;
        return offer_kind == offer_kinds::first_option ? cancelled_rule_option : cancelled_rule_from_team;
    default:
        // A reason with no case of its own still gets a plain sentence, unlike an unknown reason
        // for a withdrawal, which leaves the body empty.
        return from_team ? cancelled_from_team : cancelled;
    }
}

bool TRANSFER_OFFER_CANCELLED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, cancelled_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    translate_or_clear(output, body_row());
    fill_text(output);
    // A real rule always has a direction; all three fields 0 means none was given.
    if (reason == squad_rule && rule_direction != 0) {
        // Rebuilds a temporary rule from the three saved fields just to have it described. The
        // description is added after fill_text, so it has to arrive complete; it is given the
        // cancelling team for that, and is left out if get_description fails.
        SQUAD_SELECTION_RULE rule;
        rule.kind = rule_kind;
        rule.direction = rule_direction;
        rule.limit = rule_limit;
        RAW_STRING description;
        if (rule.get_description(description, cancelling_team, -1))
            output.append(description);
    }
    return true;
}

bool TRANSFER_OFFER_CANCELLED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, offering_team) &&
           write_team(stream, holding_team) && write_team(stream, cancelling_team) &&
           stream.write_char(offer_kind) && stream.write_short(reason) && stream.write_char(rule_kind) &&
           stream.write_char(static_cast<uint8_t>(rule_direction)) && stream.write_long(rule_limit);
}

bool TRANSFER_OFFER_CANCELLED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_team(stream, offering_team) &&
           read_team(stream, holding_team) && read_team(stream, cancelling_team) &&
           stream.read_char(offer_kind) && stream.read_short(reason) && stream.read_char(rule_kind) &&
           stream.read_char(rule_direction) && stream.read_long(rule_limit);
}

// ---- stopped by the transfer window

bool TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::setup(TRANSFER_OFFER *offer)
{
    if (!offer) {
        report_error(true, "TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    // This is the team of the player's contract, where the other two kinds use holding_team_of.
    // Null is allowed and selects the wording without a team.
    player_team = player ? player->get_contract_first_team() : nullptr;
    return true;
}

void TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::fill_text(RAW_STRING &text) const
{
    if (player_team)
        text.insert_client(1, player_team, link_variant);
    if (offering_team)
        text.insert_client(2, offering_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
}

bool TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                         int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    // The headline is the same with or without a team; only the body depends on player_team.
    translate_row(output, part == 0 ? blocked_headline : player_team ? blocked_from_team : blocked);
    fill_text(output);
    return true;
}

bool TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, offering_team) && write_team(stream, player_team);
}

bool TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_team(stream, offering_team) && read_team(stream, player_team);
}

bool TRANSFER_OFFER_REJECTED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {offering_team, holding_team});
}

bool TRANSFER_OFFER_CANCELLED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The canceller is listed separately because it can be a third team, neither buying nor
    // holding the player, and the news concerns it too.
    return names_team(asked, {offering_team, holding_team, cancelling_team});
}

bool TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {offering_team, player_team});
}
