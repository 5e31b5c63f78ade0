/*
 * Holds one club's offer for a person, from its terms and worth to its state and its saved form.
 * An offer is filled by setup or from agreed contract talks, then valued, compared with the fee
 * that the transfer manager finds binding, and moved from state to state. Shortlists hear from
 * here when a move fails or an exchanged person drops out, so changing those fields directly would
 * leave them unaware. In a save each offer follows a byte for its kind, which decides the class to
 * build before the rest can be read.
 */
#include "managers/transfers/transfer_offer.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "managers/contracts/contract_offer_context.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/number_clamp.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <algorithm>
#include <memory>

namespace {

// A money term counts when both it and the number it is paid for are positive.
int64_t add_on(int32_t amount, int32_t count)
{
    // Counted once, not once per game or goal: 50,000 due after 20 games adds 50,000. With a count
    // of 0 it adds nothing.
    return amount > 0 && count > 0 ? amount : 0;
}

const CLUB *club_of(const TEAM_CONTAINER *container)
{
    return dynamic_cast<const CLUB *>(container);
}

} // namespace

// A negative fee asks for one to be worked out; 0 is a real fee and is kept. The person, team and
// fee are stored even when the result is false. False covers two cases: nobody to bid for or a
// transfer tier of 0, which leaves the mark alone, and an unsuitable subject, which sets it.
bool TRANSFER_OFFER::setup(PERSON *new_person, TEAM_BASE *team, int32_t new_fee)
{
    person = new_person;
    buying_team = team;
    if (new_fee < 0) {
        // A league whose body holds the players' contracts takes no fees for them.
        const TEAM *buyer = dynamic_cast<const TEAM *>(team);
        const COMP *league = buyer ? buyer->get_division() : nullptr;
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        // Zero stands for staff and for players bought into a league that holds the contracts;
        // only other players get a valuation.
        new_fee = 0;
        if (player && !(league && (league->get_transfer_flags() & comp_flags::league_contracts))) {
            // His value as his club sees it, without a release clause's cap.
            const TEAM_CONTAINER *own = person->get_club();
            // The lower of the two valuations is taken, so neither alone can push the opening fee
            // up.
            new_fee = std::min(player->get_transfer_value(own, false, -1),
                               player->get_transfer_fee_value(club_of(own), nullptr, nullptr, 1, 1));
        }
    }
    fee = new_fee;
    if (!person || person->get_transfer_tier() == 0)
        return false;
    // Only a player aggrieved over his pay (he wants an improved contract, or his
    // team-mates' pay) is a suitable subject; for anyone else the offer is marked.
    const CONTRACT *contract = PERSON::as_actual_player(person) ? person->get_main_contract() : nullptr;
    // Either bit is enough. Staff never pass, because their contract is not even fetched above.
    if (contract && (contract->get_happiness_low() & (0x00000002u | 0x04000000u)))
        return true;
    unsuitable = 1;
    return false;
}

// An index without an entry returns false and changes nothing.
bool TRANSFER_OFFER::remove_exchange(int32_t index)
{
    ARRAY<EXCHANGED_PERSON, int8_t> *exchanges = get_exchanges();
    const EXCHANGED_PERSON *entry = exchanges ? exchanges->get_element_address(index) : nullptr;
    if (!entry)
        return false;
    TRANSFER_MANAGER *manager = get_transfer_manager();
    // The address is compared as well as the id, because copy_values carries the id over: a
    // working copy has the same id as the registered offer, and removing an exchange from the copy
    // must not unlink the person from the real one.
    if (manager && offer_id >= 0 && manager->get_transfer_offer(offer_id) == this) {
        manager->unlink_offer_from_persons(this, entry->person);
        if (SHORTLIST_MAN *shortlists = get_shortlist_man())
            shortlists->process_exchange_ended(*this, entry->person, nullptr, false);
    }
    // Comes last, since the entry used above points into this array and is no longer valid after
    // the removal.
    exchanges->remove(index, false, true);
    return true;
}

// The order of the fields is the save format and has to match read exactly. The version goes first
// so that read knows which of the later fields to expect, and the chain stops at the first failed
// write.
bool TRANSFER_OFFER::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    return stream.write_char(current_version) && database->write_person_reference(person, stream, 0) &&
           DATABASE::write_team_reference(buying_team, stream, 0, false) && stream.write_long(fee) &&
           stream.write_char(job) && stream.write_long(offer_id) && stream.write_long(serial) &&
           stream.write_char(state) && stream.write_long(counter_slot) && stream.write_char(contract_status) &&
           stream.write_char(is_free_transfer) && stream.write_char(terms) && stream.write_char(transfer_date_type) &&
           stream.write_char(approach) && stream.write_char(rounds) && stream.write_char(urgent) &&
           due_date.pack(stream) && stream.write_char(resubmission) && transfer_date.pack(stream) &&
           stream.write_char(unsuitable) && stream.write_long(fit_rating) && stream.write_char(deal_loan_taken);
}

// Fields are stored as they arrive, so a failed read leaves the offer half filled;
// read_transfer_offer_entry throws such an offer away.
bool TRANSFER_OFFER::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t stored_version = 0;
    if (!database || !stream.read_char(stored_version) || !database->read_person_reference(person, stream) ||
        !database->read_team_reference(buying_team, stream) || !stream.read_long(fee) || !stream.read_char(job) ||
        !stream.read_long(offer_id) || !stream.read_long(serial) || !stream.read_char(state) ||
        !stream.read_long(counter_slot) || !stream.read_char(contract_status) || !stream.read_char(is_free_transfer) ||
        !stream.read_char(terms) || !stream.read_char(transfer_date_type) || !stream.read_char(approach) ||
        !stream.read_char(rounds) || !stream.read_char(urgent) || !due_date.unpack(stream) ||
        !stream.read_char(resubmission) || !transfer_date.unpack(stream) || !stream.read_char(unsuitable))
        return false;
    // Saves older than this field do not contain it. Reading it regardless would take bytes
    // belonging to whatever follows, so it is set to 0 and the stream is left where it is. The
    // next field works the same way with its own version.
    fit_rating = 0;
    if (stored_version >= fit_rating_version && !stream.read_long(fit_rating))
        return false;
    deal_loan_taken = 0;
    if (stored_version >= deal_loan_version && !stream.read_char(deal_loan_taken))
        return false;
    version = stored_version;
    return true;
}

TRANSFER_OFFER *TRANSFER_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    person = other.person;
    buying_team = other.buying_team;
    fee = other.fee;
    job = other.job;
    offer_id = other.offer_id;
    serial = other.serial;
    state = other.state;
    counter_slot = other.counter_slot;
    contract_status = other.contract_status;
    is_free_transfer = other.is_free_transfer;
    terms = other.terms;
    transfer_date_type = other.transfer_date_type;
    approach = other.approach;
    urgent = other.urgent;
    resubmission = other.resubmission;
    return this;
}

// The plain fee, with no add-ons reported; the flag is optional and may be null.
int32_t TRANSFER_OFFER::get_fee_for_news(bool *has_add_ons) const
{
    if (has_add_ons)
        *has_add_ons = false;
    return fee;
}

// Values the offer as if every condition were met. A fee of 1,000,000, 10,000 a game for 30 paid
// league games and 200,000 for promotion come to 1,500,000. The sum is kept in 64 bits and brought
// back into range at the end, since several large terms can pass 32 bits.
int32_t TRANSFER_OFFER::get_total_value() const
{
    int64_t total = fee;
    total += add_on(get_league_games_fee(), get_league_games_count());
    total += add_on(get_international_games_fee(), get_international_games_count());
    // The one term that is multiplied by its count; one factor is widened first so the product
    // cannot overflow 32 bits.
    if (get_fee_per_league_game() > 0 && get_paid_league_games() > 0)
        total += int64_t(get_fee_per_league_game()) * get_paid_league_games();
    total += add_on(get_league_goals_fee(), get_league_goals_count());
    // The instalment amount is added once, however many months it is spread over.
    total += add_on(get_instalment_amount(), get_instalment_months());
    if (get_promotion_fee() >= 1)
        total += get_promotion_fee();
    return clamp_to_int32(double(total));
}

int32_t TRANSFER_OFFER::get_total_value(uint8_t &has_clauses) const
{
    // Instalments are left out, as they wait on no event; the terms listed depend on games, goals
    // or promotion.
    const bool conditional = get_league_games_fee() > 0 || get_international_games_fee() > 0 ||
                             get_fee_per_league_game() > 0 || get_league_goals_fee() > 0 || get_promotion_fee() > 0;
    has_clauses = conditional ? 1 : 0;
    return get_total_value();
}

// The person being bid for is looked up at the buying team, anyone else, such as an exchanged
// player, at the holding club. Without a contract there the wage is 0.
int32_t TRANSFER_OFFER::get_wage_at(const PERSON *someone) const
{
    if (!someone)
        return 0;
    const TEAM_BASE *team = someone == person ? buying_team : get_holding_club();
    const CONTRACT *contract = someone->get_contract_with(team);
    return contract ? contract->weekly_wage : 0;
}

// Only the person being bid for has a status in the offer; for others nothing is changed and the
// answer is false.
bool TRANSFER_OFFER::set_contract_status(const PERSON *someone, uint8_t status)
{
    if (!someone || someone != person)
        return false;
    contract_status = status;
    return true;
}

TEAM_BASE *TRANSFER_OFFER::get_holding_club() const
{
    return get_holding_team_for(person, buying_team, get_kind());
}

// Needs no offer object, so the holder can be found from the person, buyer and kind alone.
TEAM_BASE *TRANSFER_OFFER::get_holding_team_for(const PERSON *someone, const TEAM_BASE *buyer, uint8_t kind)
{
    if (!someone)
        return nullptr;
    // A league body that holds his contract lends him out, and places him with a club of
    // its own league; to a club outside it he goes from the club that employs him.
    if (const COMP *league = someone->get_league_body_comp()) {
        const TEAM *buying = dynamic_cast<const TEAM *>(buyer);
        // A loan always comes from the allocated team, whoever borrows. A permanent move does so
        // only when the buyer plays in the same league; a buyer from another division deals with
        // the contract club.
        if (kind == offer_kinds::loan || (buying && buying->get_division() == league))
            return someone->get_league_allocated_team();
    }
    return someone->get_contract_first_team();
}

bool TRANSFER_OFFER::is_visible_to(const HUMAN_NON_PLAYER *human) const
{
    if (approach == direct_approach)
        return true;
    // Has to come before the comparison below, where a side without a human manager could
    // otherwise match a null human.
    if (!human)
        return false;
    for (const TEAM_BASE *side : {static_cast<const TEAM_BASE *>(buying_team), static_cast<const TEAM_BASE *>(get_holding_club())}) {
        const TEAM *team = dynamic_cast<const TEAM *>(side);
        if (team && PERSON::as_human_non_player(team->get_manager()) == human)
            return true;
    }
    return false;
}

// False when no fee binds, so a true answer means that there is a release fee and this offer
// reaches it.
bool TRANSFER_OFFER::meets_release_fee() const
{
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    uint8_t source = 255;
    int32_t amount = -1;
    if (!manager || !manager->get_minimum_fee(person, buying_team, source, amount))
        return false;
    return matches_release_fee(amount);
}

bool TRANSFER_OFFER::matches_release_fee(int32_t release_fee) const
{
    // Only cash now, for a move now, meets a release fee.
    if (transfer_date_type == transfer_date_types::buyer_season_end ||
        transfer_date_type == transfer_date_types::holder_season_end)
        return false;
    // Any exchange rules the offer out, even if the cash alone would cover the fee.
    if (get_extra_flag_a() != 0 || get_extra_flag_b() != 0 || get_exchange_count() != 0)
        return false;
    if (get_extra_amount() >= 1 || get_instalment_months() >= 1)
        return false;
    // Compared as the player sees them, rounded in his currency.
    return CASH(fee).get_converted_value(CASH::round_large) >= CASH(release_fee).get_converted_value(CASH::round_large);
}

// Wider than the failures in set_state: completed and closed_unused also end an offer, but the
// shortlists are not told of them as failures.
bool TRANSFER_OFFER::is_closed_state(uint8_t code)
{
    using namespace offer_states;
    return code == rejected || code == withdrawn || code == closed_unused || code == collapsed || code == cancelled ||
           code == completed;
}

void TRANSFER_OFFER::set_state(uint8_t new_state)
{
    using namespace offer_states;
    const auto failing = [](uint8_t code) { return code == rejected || code == withdrawn || code == collapsed; };
    // A move that fails is told to the shortlists once: not again when an offer already
    // turned down, withdrawn, collapsed or completed fails a second way. A cancellation is
    // always told.
    const bool tell = (failing(new_state) && !failing(state) && state != completed) || new_state == cancelled;
    // The shortlists are called while the offer still has its old state. Going from an open state
    // to rejected tells them, from rejected to collapsed does not, and from rejected to cancelled
    // does.
    if (tell)
        if (SHORTLIST_MAN *shortlists = get_shortlist_man())
            shortlists->process_failed_transfer(this);
    state = new_state;
}

// The caller owns the new offer. An unknown kind, or none, gives null, which the reader takes as a
// failed load.
TRANSFER_OFFER *create_transfer_offer(uint8_t kind)
{
    switch (kind) {
    case offer_kinds::approach:
        return new TRANSFER_OFFER;
    case offer_kinds::full_transfer:
        return new FULL_TRANSFER_OFFER;
    case offer_kinds::loan:
        return new LOAN_OFFER;
    case offer_kinds::trial:
        return new TRIAL_OFFER;
    case offer_kinds::first_option:
        return new FIRST_OPTION_OFFER;
    case offer_kinds::coown:
        return new COOWN_OFFER;
    case offer_kinds::enquiry:
        return new ENQUIRY_OFFER;
    case offer_kinds::draft:
        return new DRAFT_OFFER;
    case offer_kinds::league_swap:
        return new LEAGUE_SWAP_OFFER;
    default:
        return nullptr;
    }
}

// An absent offer is written as a lone kind byte, so the reader can keep an empty entry in its
// place.
bool write_transfer_offer_entry(const TRANSFER_OFFER *offer, DATA_STREAM &stream)
{
    if (!offer)
        return stream.write_char(offer_kinds::none);
    return stream.write_char(offer->get_kind()) && offer->write(stream);
}

// True with a null offer means an empty entry; false means that the stream could not be read.
bool read_transfer_offer_entry(TRANSFER_OFFER *&out, DATA_STREAM &stream)
{
    out = nullptr;
    uint8_t kind = offer_kinds::none;
    if (!stream.read_char(kind))
        return false;
    if (kind == offer_kinds::none)
        return true;
    // Held by a smart pointer until the read succeeds, so a failure frees it and the caller still
    // sees null.
    std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(kind));
    if (!offer || !offer->read(stream))
        return false;
    out = offer.release();
    return true;
}

void TRANSFER_OFFER::setup_from_contract(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &state)
{
    person = context.person;
    buying_team = context.team;
    // Option 1 waits for the present contract to end and costs the free-transfer compensation; any
    // other option moves him at once for the signing compensation.
    if (state.start_option == 1) {
        transfer_date_type = transfer_date_types::contract_end;
        fee = context.free_transfer_compensation;
    } else {
        transfer_date_type = transfer_date_types::immediate;
        fee = context.signing_compensation;
    }
    job = state.job;
    is_free_transfer = state.start_option;
    // With a direct approach is_visible_to answers true for everyone, so an agreed signing is not
    // hidden from other managers.
    approach = direct_approach;
}
