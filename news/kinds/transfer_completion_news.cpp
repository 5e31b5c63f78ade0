/*
 * Carries a transfer offer through three news items: the request that a manager confirm the deal,
 * the report of the completed move, and the report of a move agreed for a later date. Each setup
 * copies what the texts need out of the offer, so build_text works from stored fields alone. The
 * confirmation item also acts: it finds the live offer again by number and serial, and passes the
 * manager's answer to the transfer market. In each item body_row or build_text picks a row first
 * and the placeholders are filled afterwards. Saved fields are read back in the order they were
 * written.
 */
#include "news/kinds/transfer_completion_news.h"

#include "competitions/comp.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_texts.h"
#include "news/news_screens.h"
#include "news/player_description.h"

using namespace transfer_texts;
using namespace transfer_news;

namespace {

// The variant given for persons, teams and competitions in these texts; dates, descriptions and
// positions are inserted with -1.
constexpr int8_t link_variant = 0;

// True while at least one side's confirmation is still open. Both paths that act on the market ask
// this first, so an offer that has left these states is not confirmed or cancelled again.
bool awaits_confirmation(uint8_t state)
{
    return state == offer_states::awaiting_confirmation || state == offer_states::confirmed_by_holder ||
           state == offer_states::confirmed_by_buyer;
}

} // namespace

// ---- the managers confirm the deal

bool TRANSFER_OFFER_CONFIRMATION_NEWS::setup(TRANSFER_OFFER *offer)
{
    if (!offer) {
        report_error(true, "TRANSFER_OFFER_CONFIRMATION_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    offering_team = offer->get_buying_team();
    holding_team = holding_team_of(player);
    // Setup always makes the offering side's copy. The other methods also work for a copy whose
    // confirming_team is the holding team.
    confirming_team = offering_team;
    fee = offer->get_fee();
    offer_number = offer->get_offer_id();
    // The number finds the offer again and the serial tells whether it is still the same version.
    // Both are needed, since an offer can be renewed under its number.
    offer_stamp = offer->get_serial();
    offer_kind = offer->get_kind();
    reason = 0;
    // A null rule sets the three rule fields to zero.
    store_rule(nullptr);
    exchange_count = offer->get_exchange_count();
    value = offer->get_total_value(has_clauses);
    contract_approach = offer->is_contract_approach() ? 1 : 0;
    set_item_status(*this, needs_response);
    return true;
}

bool TRANSFER_OFFER_CONFIRMATION_NEWS::has_holding_copy() const
{
    // The holding side gets no copy when the player is approached over his contract, when only a
    // first option is bought, or when his team belongs to a league body. A missing holding team,
    // or one without an owner, does not by itself rule the copy out.
    if (contract_approach || offer_kind == offer_kinds::first_option)
        return false;
    const TEAM_CONTAINER *owner = holding_team ? holding_team->get_owner() : nullptr;
    return !(owner && owner->is_league_body());
}

void TRANSFER_OFFER_CONFIRMATION_NEWS::store_rule(const SQUAD_SELECTION_RULE *rule)
{
    // The rule is kept as three plain fields so that it can be saved with the item and rebuilt
    // when its description is needed.
    rule_kind = rule ? rule->kind : 0;
    rule_direction = rule ? rule->direction : 0;
    rule_limit = rule ? rule->limit : 0;
}

DATABASE_RECORD *TRANSFER_OFFER_CONFIRMATION_NEWS::related_record() const
{
    return confirming_team;
}

void TRANSFER_OFFER_CONFIRMATION_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("Confirm", 0);
}

SCREEN *TRANSFER_OFFER_CONFIRMATION_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().transfer_offer_confirm, confirming_team, player, holding_team,
                            offering_team, offer_number, offer_stamp, get_serial_id());
}

// Writes the payload that process_edit_session reads back: the reason, and for squad_rule also
// kind, direction and limit. Any other reason ends after the first field, so both methods must
// change together.
bool TRANSFER_OFFER_CONFIRMATION_NEWS::write_answer(MESSAGE &payload, int16_t answer_reason,
                                                    const SQUAD_SELECTION_RULE *rule)
{
    if (!payload.write_short(answer_reason))
        return false;
    if (answer_reason != squad_rule)
        return true;
    // A null rule is written as a default one, so a squad_rule payload has the same fields in
    // every case.
    const SQUAD_SELECTION_RULE none;
    const SQUAD_SELECTION_RULE &given = rule ? *rule : none;
    // The signed direction passes as an unsigned byte and is read back as a signed one: -1 travels
    // as 255 and returns as -1.
    return payload.write_char(given.kind) && payload.write_char(static_cast<uint8_t>(given.direction)) &&
           payload.write_long(given.limit);
}

void TRANSFER_OFFER_CONFIRMATION_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    // The payload is read from its start on each pass; what it lacks stays as none.
    int16_t answer_reason = 0;
    SQUAD_SELECTION_RULE rule;
    MESSAGE &payload = session.payload;
    // An empty payload is a valid answer without a reason, which leaves answer_reason at 0.
    if (payload.get_length() > 0) {
        payload.seek(0);
        if (payload.read_short(answer_reason) && answer_reason == squad_rule) {
            int8_t direction = 0;
            // If one of the three reads fails the whole rule goes back to its default, so a kind
            // without its limit is never passed on.
            if (!payload.read_char(rule.kind) || !payload.read_char(direction) || !payload.read_long(rule.limit))
                rule = SQUAD_SELECTION_RULE();
            else
                rule.direction = direction;
        }
    }
    respond(session.response, answer_reason, answer_reason == squad_rule ? &rule : nullptr, for_real);
}

void TRANSFER_OFFER_CONFIRMATION_NEWS::respond(uint8_t response, int16_t answer_reason,
                                               const SQUAD_SELECTION_RULE *rule, bool for_real)
{
    // Status, reason and rule are set on every pass, but the market is touched only when for_real
    // is true. A trial pass therefore changes this item and leaves the offer alone.
    set_item_status(*this, response);
    reason = answer_reason;
    store_rule(answer_reason == squad_rule ? rule : nullptr);
    if (!for_real)
        return;
    // A late or replayed answer finds the offer moved on or renewed and changes nothing.
    TRANSFER_OFFER *offer = find_offer(offer_number);
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!offer || !market || offer->get_serial() != offer_stamp || !awaits_confirmation(offer->get_state()))
        return;
    // Rebuilt from the fields stored above, so cancel_offer gets a valid pointer even when the
    // reason was not squad_rule; the rule is then all zero.
    SQUAD_SELECTION_RULE stored;
    stored.kind = rule_kind;
    stored.direction = rule_direction;
    stored.limit = rule_limit;
    // Confirming, cancelling and delaying name the confirming team, because two sides may answer
    // the same offer. Withdrawing and rejecting act on the offer as a whole. Any other response
    // changes only the item.
    switch (response) {
    case withdrawn:
        market->send_offer_rejected_news(offer, 0, true);
        break;
    case rejected:
        market->reject_offer(offer, 0);
        break;
    case confirmed:
        market->confirm_offer(offer, confirming_team);
        break;
    case not_confirmed:
        market->cancel_offer(offer, confirming_team, reason, &stored);
        break;
    case delay_asked:
        market->delay_offer(offer, confirming_team, reason);
        break;
    default:
        break;
    }
}

// Brings an item's status into line with the offer as it stands now. The checks run from the offer
// to the manager to the club's finances, and a later one may overwrite the status set by an
// earlier one.
void TRANSFER_OFFER_CONFIRMATION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    TRANSFER_OFFER *offer = find_offer(offer_number);
    // Nothing below makes sense for an offer that is gone or has a new serial, so this case
    // returns at once.
    if (!offer || offer->get_serial() != offer_stamp) {
        set_item_status(*this, offer_changed);
        return;
    }
    const uint8_t state = offer->get_state();
    // Once one side has confirmed, only the other side's copy still waits. In confirmed_by_holder
    // the offering team's copy waits, while the holding team's copy is set to no_response.
    const bool waits = state == offer_states::awaiting_confirmation ||
                       (state == offer_states::confirmed_by_holder && confirming_team == offering_team) ||
                       (state == offer_states::confirmed_by_buyer && confirming_team == holding_team);
    if (!waits)
        set_item_status(*this, no_response);
    if (!manages_club_of(human, confirming_team))
        set_item_status(*this, no_response);
    if (is_run_by_receivers(confirming_team)) {
        // Receivers decide in the manager's place. mark_handled settles the offer first, and its
        // result is then renamed to show who decided; not_confirmed and no_response keep their
        // names.
        mark_handled(human);
        if (status() == withdrawn)
            set_item_status(*this, withdrawn_by_receivers);
        else if (status() == confirmed)
            set_item_status(*this, confirmed_by_receivers);
        else if (status() == rejected)
            set_item_status(*this, rejected_by_receivers);
    }
}

// Settles the offer without the manager: it is cancelled if something blocks the deal and
// confirmed if not. The result is true on every path, so the outcome has to be read from the
// status.
bool TRANSFER_OFFER_CONFIRMATION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    // Set before the checks, so that an offer which no longer waits leaves the item at
    // no_response.
    set_item_status(*this, no_response);
    TRANSFER_OFFER *offer = find_offer(offer_number);
    TRANSFER_MANAGER *market = get_transfer_manager();
    if (!offer || !market || offer->get_serial() != offer_stamp || !awaits_confirmation(offer->get_state()))
        return true;
    int16_t blocked_reason = 0;
    SQUAD_SELECTION_RULE rule;
    // The check fills in the reason and the rule, which go both to the market and into this item,
    // so that the text can later explain the refusal.
    if (market->check_deal_blocked(offer, confirming_team, blocked_reason, rule)) {
        market->cancel_offer(offer, confirming_team, blocked_reason, &rule);
        reason = blocked_reason;
        store_rule(&rule);
        set_item_status(*this, not_confirmed);
    } else {
        market->confirm_offer(offer, confirming_team);
        set_item_status(*this, confirmed);
    }
    return true;
}

void TRANSFER_OFFER_CONFIRMATION_NEWS::fill_text(RAW_STRING &text) const
{
    if (holding_team)
        text.insert_client(1, holding_team, link_variant);
    if (offering_team)
        text.insert_client(2, offering_team, link_variant);
    if (confirming_team)
        text.insert_client(3, confirming_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
    // The total value is shown only when it exceeds the fee and no clauses are involved. With a
    // fee of 1000000 and a value of 1500000 the text shows 1500000, but with has_clauses set it
    // shows 1000000.
    text.insert_cash(1, CASH(value > fee && !has_clauses ? value : fee));
    // One exchanged player takes the row for a single player and three take the counted row with
    // 3. With none, no row is chosen.
    RAW_STRING count;
    if (exchange_count == 1)
        translate_row(count, confirm_one_player);
    else if (exchange_count > 1)
        translate_row(count, confirm_players_count);
    // The count's own number is filled before it goes into the main text, where it is string 1.
    count.insert_number(1, exchange_count);
    text.insert_string(1, count);
}

// Picks the body by offer kind first, then by how the price is made up. The rows must suit the
// amount that fill_text inserts, so both depend on the same comparison of value and fee.
int32_t TRANSFER_OFFER_CONFIRMATION_NEWS::body_row() const
{
    const bool exchanges = exchange_count > 0;
    switch (offer_kind) {
    case offer_kinds::loan:
        return confirm_loan;
    case offer_kinds::trial:
        return holding_team ? confirm_trial_from_team : confirm_trial;
    case offer_kinds::first_option:
        return confirm_option;
    default:
        break;
    }
    // The deal is worth more than its fee. With a fee of 500000, a value of 800000, no exchanges
    // and no clauses, the row is confirm_value.
    if (value > fee && !contract_approach) {
        if (!exchanges)
            return has_clauses ? confirm_initial_value : confirm_value;
        return has_clauses ? confirm_initial_value_players : confirm_value_players;
    }
    if (!exchanges) {
        if (fee > 0 && !contract_approach)
            return confirm_fee;
        // Reached without exchanges when there is no fee or the move is a contract approach. The
        // holding team decides whether the row can name a club he leaves.
        return holding_team ? confirm_set : confirm_contract;
    }
    if (fee > 0)
        return has_clauses ? confirm_initial_fee_players : confirm_fee_players;
    return confirm_exchange;
}

bool TRANSFER_OFFER_CONFIRMATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, offer_kind == offer_kinds::loan           ? confirm_loan_headline
                              : offer_kind == offer_kinds::trial        ? confirm_trial_headline
                              : offer_kind == offer_kinds::first_option ? confirm_option_headline
                                                                        : confirm_headline);
        // The headline names the offering team first.
        if (offering_team)
            output.insert_client(1, offering_team, link_variant);
        if (player)
            output.insert_client(1, player, link_variant);
        return true;
    }
    if (part != 1)
        return false;
    translate_row(output, body_row());
    // The stored status decides which outcome follows the body. A status not tested here, such as
    // needs_response, adds nothing.
    const uint8_t shown = status();
    if (shown == confirmed || shown == confirmed_by_receivers) {
        append_row(output, confirm_confirmed);
    } else if (shown == withdrawn || shown == rejected || shown == rejected_by_receivers ||
               shown == withdrawn_by_receivers) {
        append_row(output, confirm_cancelled);
    } else if (shown == delay_asked) {
        append_row(output, confirm_delay_asked);
    } else if (shown == not_confirmed) {
        append_row(output, confirm_not_confirmed);
        RAW_STRING why;
        if (reason == squad_rule) {
            SQUAD_SELECTION_RULE rule;
            rule.kind = rule_kind;
            rule.direction = rule_direction;
            rule.limit = rule_limit;
            rule.get_description(why, confirming_team, -1);
        } else if (reason == cannot_afford) {
            translate_row(why, confirm_no_funds);
            // Filled before the sentence is joined to the rest: here team 1 is the confirming
            // team, while in the whole text fill_text makes team 1 the holding team.
            if (confirming_team)
                why.insert_client(1, confirming_team, link_variant);
        }
        output.append(why);
    }
    // The receivers' note comes on top of the outcome, so confirmed_by_receivers gives the body,
    // the confirmation and then the note.
    if (shown == confirmed_by_receivers || shown == rejected_by_receivers || shown == withdrawn_by_receivers)
        append_row(output, receivers_note);
    fill_text(output);
    return true;
}

bool TRANSFER_OFFER_CONFIRMATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // This order is the saved format. A new field belongs at the end, with a version test in the
    // read, as was done for has_clauses.
    return write_person(stream, player) && write_team(stream, offering_team) && write_team(stream, holding_team) &&
           write_team(stream, confirming_team) && stream.write_long(fee) && stream.write_long(offer_number) &&
           stream.write_long(offer_stamp) && stream.write_char(offer_kind) && stream.write_short(reason) &&
           stream.write_char(rule_kind) && stream.write_char(uint8_t(rule_direction)) &&
           stream.write_long(rule_limit) && stream.write_char(exchange_count) && stream.write_long(value) &&
           stream.write_char(contract_approach) && stream.write_char(has_clauses);
}

bool TRANSFER_OFFER_CONFIRMATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams older than has_clauses_version lack this last byte. The test below then succeeds
    // without reading, and the field keeps this 0.
    has_clauses = 0;
    return read_person(stream, player) && read_team(stream, offering_team) && read_team(stream, holding_team) &&
           read_team(stream, confirming_team) && stream.read_long(fee) && stream.read_long(offer_number) &&
           stream.read_long(offer_stamp) && stream.read_char(offer_kind) && stream.read_short(reason) &&
           stream.read_char(rule_kind) && stream.read_char(rule_direction) && stream.read_long(rule_limit) &&
           stream.read_char(exchange_count) && stream.read_long(value) && stream.read_char(contract_approach) &&
           (news_stream_version < has_clauses_version || stream.read_char(has_clauses));
}

// ---- the completed move

bool TRANSFER_COMPLETED_NEWS::setup(TRANSFER_OFFER *offer)
{
    if (!offer) {
        report_error(true, "TRANSFER_COMPLETED_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    buying_team = offer->get_buying_team();
    selling_team = holding_team_of(player);
    fee = offer->get_fee();
    offer_kind = offer->get_kind();
    term = 0;
    extra = 0;
    draft_comp = nullptr;
    // The two fields term and extra change meaning with the class of offer: a loan's length or a
    // trial's weeks in term, an option's price or a draft's group in extra. For other offers both
    // stay 0, so they may be read only together with offer_kind.
    if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(offer))
        term = loan->loan_length;
    else if (const auto *trial = dynamic_cast<const TRIAL_OFFER *>(offer))
        term = trial->trial_weeks;
    else if (const auto *option = dynamic_cast<const FIRST_OPTION_OFFER *>(offer))
        extra = option->option_price;
    else if (const auto *draft = dynamic_cast<const DRAFT_OFFER *>(offer)) {
        extra = draft->draft_group;
        draft_comp = draft->draft_comp;
    }
    copy_exchanges(*offer, exchange_count, exchanged);
    description = 0;
    positions = 0;
    // Description and positions are stored as flags now, so the report keeps describing the player
    // as he was at the move. Someone who is not a PLAYER leaves both at 0.
    if (const auto *as_player = dynamic_cast<const PLAYER *>(player)) {
        PLAYER_DESCRIPTION described;
        described.describe_player(player, nullptr);
        description = described.get_flags();
        if (const PLAYING_DATA *playing = as_player->get_playing_data())
            positions = playing->get_positions().get_flags();
    }
    job_offered = offer->get_job();
    contract_approach = offer->is_contract_approach() ? 1 : 0;
    add_on = offer->get_add_on_total();
    draft_allocations = offer->get_draft_allocation_count();
    contract_stage = 0;
    // The time left on the contract matters only for an approach to a team that holds him, and
    // only when he is over 17. In other cases the stage stays 0.
    if (offer_kind == offer_kinds::approach && selling_team && player && player->get_age(nullptr) > 17) {
        const CONTRACT *contract = player->get_contract_with(selling_team);
        const DATABASE *database = get_database();
        if (contract && database) {
            const QV_SHORT_DATE today(database->get_current_date());
            const int32_t days = contract->days_until_end(&today);
            // With 364 days left the stage is last_year, with 365 to 499 just_over_a_year, and
            // from 500 it is 0.
            contract_stage = days < 365 ? last_year : days < 500 ? just_over_a_year : 0;
        }
    }
    return true;
}

uint8_t TRANSFER_COMPLETED_NEWS::transfer_recipients() const
{
    return offer_kind == offer_kinds::draft ? 1 : 15;
}

// The kinds excluded here are exactly those body_row settles in its switch. A new kind with its
// own sentence must be added in both places, or build_text will fill in the wrong placeholders.
bool TRANSFER_COMPLETED_NEWS::is_signing() const
{
    return offer_kind != offer_kinds::loan && offer_kind != offer_kinds::trial &&
           offer_kind != offer_kinds::first_option && offer_kind != offer_kinds::draft &&
           offer_kind != offer_kinds::league_swap;
}

void TRANSFER_COMPLETED_NEWS::fill_text(RAW_STRING &text) const
{
    if (buying_team)
        text.insert_client(1, buying_team, link_variant);
    if (selling_team)
        text.insert_client(2, selling_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
}

int32_t TRANSFER_COMPLETED_NEWS::body_row() const
{
    // The serial id picks one of three wordings, so an item reads the same each time it is built.
    // The remainder of a negative id is negative, hence the change of sign: -7 gives -1 and so
    // wording 1. Each row passed to by_n must be followed in the table by its two variants.
    const int32_t n = get_serial_id() % 3;
    const auto by_n = [n](int32_t row_0) { return row_0 + (n < 0 ? -n : n); };
    const bool exchanges = exchange_count > 0;
    switch (offer_kind) {
    case offer_kinds::loan:
        // The season value is a marker and is tested before the length is converted to months.
        if (term == season_loan)
            return completed_loan_season;
        return loan_length_to_months(uint16_t(term)) == 1 ? completed_loan_month : completed_loan_months;
    case offer_kinds::draft:
        // For a draft, extra holds the group: 0 is the superdraft and 1 the waiver draft. Any
        // other group returns -1, for which build_text supplies a fixed sentence.
        return extra == 0 ? completed_superdraft : extra == 1 ? completed_waiver_draft : -1;
    case offer_kinds::league_swap:
        // Rows differ by whether players go the other way and by none, one or several allocations.
        // Two allocations with exchanged players give completed_swap_list_allocations.
        if (exchanges)
            return draft_allocations > 1    ? completed_swap_list_allocations
                   : draft_allocations == 1 ? completed_swap_list_allocation
                                            : completed_swap_list;
        return draft_allocations > 1    ? completed_swap_allocations
               : draft_allocations == 1 ? completed_swap_allocation
                                        : completed_swap_free;
    case offer_kinds::trial:
        if (term == 1)
            return selling_team ? completed_trial_week_from_team : completed_trial_week;
        return selling_team ? completed_trial_weeks_from_team : completed_trial_weeks;
    case offer_kinds::first_option:
        return completed_option;
    default:
        break;
    }
    const bool staff = job_has_staff_role(job_offered);
    // A staff job reached through a contract approach is an appointment, whatever the fee or
    // exchanges.
    if (staff && contract_approach)
        return selling_team ? completed_appointed_from_team : completed_appointed;
    // A contract approach without a fee for a non-staff job goes straight to the free rows, even
    // if exchanges are stored.
    const bool free_move = !staff && contract_approach && fee == 0;
    if (!free_move && exchanges)
        return fee > 0 ? by_n(completed_fee_list_0) : by_n(completed_list_0);
    // The contract stage refines only a plain fee. A fee of 2000000 with 200 days left gives a
    // last-year row; with players exchanged as well, the list row above has already been taken.
    if (!free_move && fee > 0) {
        if (contract_stage == last_year)
            return by_n(completed_last_year_0);
        if (contract_stage == just_over_a_year)
            return by_n(completed_over_a_year_0);
        return by_n(completed_fee_0);
    }
    return selling_team ? by_n(completed_free_from_team_0) : by_n(completed_free_0);
}

bool TRANSFER_COMPLETED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // A league swap has no headline of its own and shares the one for ordinary moves.
        translate_row(output, offer_kind == offer_kinds::loan           ? completed_loan_headline
                              : offer_kind == offer_kinds::trial        ? completed_trial_headline
                              : offer_kind == offer_kinds::first_option ? completed_option_headline
                              : offer_kind == offer_kinds::draft        ? completed_draft_headline
                                                                        : completed_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    const int32_t row = body_row();
    if (row < 0) {
        // A plain draft's sentence is no text for translators.
        output = RAW_STRING("<%team#1-short> have selected <%person#1> from the <%comp#1-short> draft.");
    } else {
        translate_row(output, row);
    }
    // The list is string 2 in both swaps and signings, because a signing uses string 1 for the
    // job.
    RAW_STRING list;
    player_list_text(exchange_count, exchanged, list);
    switch (offer_kind) {
    case offer_kinds::loan:
        output.insert_number(1, loan_length_to_months(uint16_t(term)));
        break;
    case offer_kinds::draft:
        if (draft_comp)
            output.insert_client(1, draft_comp, link_variant);
        break;
    case offer_kinds::league_swap:
        output.insert_string(2, list);
        output.insert_number(2, draft_allocations);
        break;
    case offer_kinds::trial:
        output.insert_number(1, term);
        break;
    case offer_kinds::first_option:
        // The price paid for the option itself, which the fee does not show.
        output.insert_cash(1, CASH(extra));
        break;
    default:
        break;
    }
    // Only ordinary signings have job, fee, description and positions to show. Their cash 1 is the
    // fee, while for a first option it is the option's price.
    if (is_signing()) {
        RAW_STRING job;
        job_title_text(job, job_offered, false);
        output.insert_string(1, job);
        output.insert_cash(1, CASH(fee));
        output.insert_string(2, list);
        const PLAYER_DESCRIPTION described(description);
        // Both helpers are rebuilt from the stored flags, so the text does not depend on what the
        // player is like today.
        output.insert_client_ref(1, described, -1);
        const POSITION_MASK shown_positions(positions);
        output.insert_client_ref(1, shown_positions, -1);
        // Added in 64 bits, because two large amounts can overflow 32. A fee of 2000000000 with
        // 500000000 added makes 2500000000, which is above INT32_MAX, so the extra sentence is
        // left out.
        const int64_t total = int64_t(fee) + add_on;
        // The range test must stand before the conversion back to 32 bits. The comparison of
        // rounded amounts drops the sentence when fee and total would look the same to the reader.
        if (add_on != 0 && total >= INT32_MIN && total <= INT32_MAX &&
            CASH(int32_t(total)).get_converted_value(CASH::round_large) !=
                CASH(fee).get_converted_value(CASH::round_large)) {
            append_row(output, fee != 0 ? completed_add_on : completed_add_on_no_fee);
            // This is the fee and add-ons together, not the add-ons alone. It is inserted after
            // the append, because the row just added holds its placeholder.
            output.insert_cash(2, CASH(int32_t(total)));
        }
    }
    fill_text(output);
    return true;
}

bool TRANSFER_COMPLETED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, buying_team) && write_team(stream, selling_team) &&
           stream.write_long(fee) && stream.write_char(offer_kind) && stream.write_short(term) &&
           stream.write_long(extra) && write_comp(stream, draft_comp) &&
           write_exchanges(stream, exchange_count, exchanged) && stream.write_int64(int64_t(description)) &&
           stream.write_unsigned_short(positions) && stream.write_char(job_offered) &&
           stream.write_char(contract_approach) && stream.write_long(add_on) && stream.write_char(draft_allocations) &&
           stream.write_char(contract_stage);
}

bool TRANSFER_COMPLETED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Older streams lack the last two fields, so both start at 0 and each is read only from its
    // own version on.
    draft_allocations = 0;
    contract_stage = 0;
    int64_t flags = 0;
    const bool read = read_person(stream, player) && read_team(stream, buying_team) &&
                      read_team(stream, selling_team) && stream.read_long(fee) && stream.read_char(offer_kind) &&
                      stream.read_short(term) && stream.read_long(extra) && read_comp(stream, draft_comp) &&
                      read_exchanges(stream, exchange_count, exchanged) && stream.read_int64(flags) &&
                      stream.read_short(positions) && stream.read_char(job_offered) &&
                      stream.read_char(contract_approach) && stream.read_long(add_on) &&
                      (news_stream_version < allocations_version || stream.read_char(draft_allocations)) &&
                      (news_stream_version < contract_stage_version || stream.read_char(contract_stage));
    // The flags were saved as a signed 64-bit number, and this conversion restores the same bits.
    // If the read stopped before them, flags is still 0.
    description = uint64_t(flags);
    return read;
}

// ---- a move agreed for a later date

bool FUTURE_TRANSFER_NEWS::setup(TRANSFER_OFFER *offer, const QV_SHORT_DATE &date)
{
    if (!offer) {
        report_error(true, "FUTURE_TRANSFER_NEWS::setup - NULL offer. News not set up.", 0);
        return false;
    }
    player = offer->get_person();
    buying_team = offer->get_buying_team();
    // The selling side is taken from the player's contract here, where the other two items ask
    // holding_team_of.
    selling_team = player ? player->get_contract_first_team() : nullptr;
    fee = offer->get_fee();
    contract_approach = offer->is_contract_approach() ? 1 : 0;
    value = offer->get_total_value(has_clauses);
    timing = offer->get_transfer_date_type();
    // The date comes from the caller; the offer supplies only the type of date.
    transfer_date = date;
    copy_exchanges(*offer, exchange_count, exchanged);
    return true;
}

void FUTURE_TRANSFER_NEWS::fill_text(RAW_STRING &text) const
{
    if (player)
        text.insert_client(1, player, link_variant);
    if (buying_team)
        text.insert_client(1, buying_team, link_variant);
    if (selling_team)
        text.insert_client(2, selling_team, link_variant);
    // The amount shown is the total value even in the fee rows, which are chosen only when the
    // value does not exceed the fee.
    text.insert_cash(1, CASH(value));
    text.insert_client_ref(1, transfer_date, -1);
    RAW_STRING list;
    player_list_text(exchange_count, exchanged, list);
    // The list is string 1 here, but string 2 in the completed report, so rows cannot be shared
    // between the two.
    text.insert_string(1, list);
}

bool FUTURE_TRANSFER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, future_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    const bool exchanges = exchange_count > 0;
    int32_t row = 0;
    // A value above the fee is tested first and wins over the other cases. A fee of 1000000 and a
    // value of 1250000 with exchanges gives future_worth_list; equal amounts without exchanges or
    // clauses give future_fee. With neither fee nor exchanges, the selling team decides the row.
    if (value > fee)
        row = exchanges ? future_worth_list : future_worth;
    else if (!exchanges && fee > 0)
        row = has_clauses ? future_fee_future_fees : future_fee;
    else if (!exchanges)
        row = selling_team ? future_from_team : future_plain;
    else if (fee > 0)
        row = has_clauses ? future_basic_list : future_fee_list;
    else
        row = future_swap_list;
    translate_row(output, row);
    // The date sentence follows whichever row was chosen, and fill_text then inserts the date into
    // it.
    append_row(output, future_date);
    fill_text(output);
    return true;
}

bool FUTURE_TRANSFER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, buying_team) && write_team(stream, selling_team) &&
           stream.write_long(fee) && stream.write_char(contract_approach) && stream.write_long(value) &&
           stream.write_char(timing) && transfer_date.pack(stream) &&
           write_exchanges(stream, exchange_count, exchanged) && stream.write_char(has_clauses);
}

bool FUTURE_TRANSFER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Set before reading, since a stream older than has_clauses_version ends without this byte.
    has_clauses = 0;
    return read_person(stream, player) && read_team(stream, buying_team) && read_team(stream, selling_team) &&
           stream.read_long(fee) && stream.read_char(contract_approach) && stream.read_long(value) &&
           stream.read_char(timing) && transfer_date.unpack(stream) &&
           read_exchanges(stream, exchange_count, exchanged) &&
           (news_stream_version < has_clauses_version || stream.read_char(has_clauses));
}

bool TRANSFER_OFFER_CONFIRMATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Either side of the deal counts, whichever of them this copy asks to confirm.
    return names_team(asked, {offering_team, holding_team, confirming_team});
}

bool TRANSFER_COMPLETED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {buying_team, selling_team});
}

bool FUTURE_TRANSFER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {buying_team, selling_team});
}
