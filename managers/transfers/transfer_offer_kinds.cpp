/*
 * Gives several kinds of transfer offer their stream form, the copying of their own terms and what
 * grows out of them: a contract offer, an option record, lists of exchanged persons and draft
 * picks. Each write, read and copy_values leaves the common fields to TRANSFER_OFFER and adds the
 * kind's own, and a read must take the fields in exactly the order the write put them.
 * build_carried_contract_offer picks a builder by the kind code, and the builder turns the terms
 * into a contract starting today. Dates, stored references and rules come from the global database
 * and transfer manager, whose absence each user checks for.
 */
#include "managers/transfers/transfer_offer_kinds.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/number_clamp.h"
#include "foundation/stream_array.h"
#include "managers/transfers/transfer_manager.h"

#include <memory>
#include <new>

namespace {

// A month of a loan, in days; the product is truncated.
constexpr double days_per_month = 30.44;
constexpr int32_t days_per_week = 7;
// The most entries a list counted in one signed byte holds.
constexpr int32_t most_list_entries = 127;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Answers null for a missing team, so the builders can pass a buying team on without testing it
// first.
CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// A new contract offer holding the contract, or none (and nothing left behind) when either
// could not be made.
template <class C> CONTRACT_OFFER *new_contract_offer(C *&contract)
{
    // The offer sits in a unique_ptr until its contract exists, so a failed contract allocation
    // frees it on the way out. After release the caller owns the offer. The contract also comes
    // back through the reference, for the caller to fill in after init has been given it.
    std::unique_ptr<CONTRACT_OFFER> offer(new (std::nothrow) CONTRACT_OFFER);
    contract = offer ? new (std::nothrow) C : nullptr;
    if (!contract)
        return nullptr;
    offer->init(contract);
    return offer.release();
}

// The contract's employer is the club, as a club.
void employ_at(CONTRACT &contract, CLUB *club)
{
    contract.set_employer(club);
    if (club)
        contract.employer_kind = 0;
}

// Casts the const away because get_exchange is a const method that hands out an entry the caller
// may change.
EXCHANGED_PERSON *exchange_at(const ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, int32_t index)
{
    return const_cast<EXCHANGED_PERSON *>(exchanges.get_element_address(index));
}

// Compares pointers, so a null person would match an entry whose person is null; callers rule out
// null first.
bool is_exchanged(const ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, const PERSON *someone)
{
    for (int32_t i = 0; i < exchanges.get_count(); ++i)
        if (exchanges.get_element_address(i)->person == someone)
            return true;
    return false;
}

// Adds the person with no credited value and no answer yet. Nothing here looks for a duplicate.
void append_exchange(ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, PERSON *exchanged)
{
    EXCHANGED_PERSON entry;
    entry.person = exchanged;
    // A full list refuses the add, so the stored count byte always tells the truth.
    exchanges.add(entry);
}

bool set_exchange_status(ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, const PERSON *someone, uint8_t status)
{
    // The test of someone stands in the loop condition, so a null person runs no pass and gets
    // false instead of matching an entry without a person.
    for (int32_t i = 0; someone && i < exchanges.get_count(); ++i)
        if (EXCHANGED_PERSON *entry = exchanges.get_element_address(i); entry->person == someone) {
            entry->contract_status = status;
            return true;
        }
    return false;
}

} // namespace

// The length is a code with one bit per month, the lowest bit for one month: 1 gives 1, 32 (bit 5)
// gives 6 and 2048 gives 12. Zero, several bits together or a higher bit give 0, which
// get_end_date takes to mean that the length is not counted in months.
uint8_t loan_length_to_months(uint16_t loan_length)
{
    for (uint8_t months = 1; months <= 12; ++months)
        if (loan_length == (1u << (months - 1)))
            return months;
    return 0;
}

// The caller owns the result. Null means either that the kind has no builder here or that the
// builder could not make the offer, so it cannot be read as a failure by itself. The casts give
// null if an object's class does not match the kind it reports.
CONTRACT_OFFER *build_carried_contract_offer(const TRANSFER_OFFER &offer)
{
    switch (offer.get_kind()) {
    case offer_kinds::loan:
        if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(&offer))
            return loan->build_contract_offer();
        return nullptr;
    case offer_kinds::trial:
        if (const auto *trial = dynamic_cast<const TRIAL_OFFER *>(&offer))
            return trial->build_contract_offer();
        return nullptr;
    case offer_kinds::draft:
        if (const auto *draft = dynamic_cast<const DRAFT_OFFER *>(&offer))
            return draft->build_contract_offer();
        return nullptr;
    default:
        return nullptr;
    }
}

// ---- the loan

bool LOAN_OFFER::write(DATA_STREAM &stream) const
{
    return TRANSFER_OFFER::write(stream) && stream.write_short(int16_t(loan_length)) &&
           stream.write_long(future_fee) && stream.write_char(loan_flags) && stream.write_char(wage_share);
}

bool LOAN_OFFER::read(DATA_STREAM &stream)
{
    // The length is stored as a signed short, so it is read into one and cast back, which keeps
    // the same 16 bits.
    int16_t length = 0;
    if (!TRANSFER_OFFER::read(stream) || !stream.read_short(length) || !stream.read_long(future_fee) ||
        !stream.read_char(loan_flags))
        return false;
    loan_length = uint16_t(length);
    // An older record ends after the flags.
    wage_share = 0;
    // The version tested is the one the common read has just taken from the stream, so this test
    // has to come after it. For an older record the read succeeds with a wage share of 0.
    return version < wage_share_version || stream.read_char(wage_share);
}

TRANSFER_OFFER *LOAN_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    // An offer of another kind passes on its common terms and leaves the loan terms here as they
    // were; the other kinds' copies follow the same pattern.
    if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(&other)) {
        loan_length = loan->loan_length;
        future_fee = loan->future_fee;
        loan_flags = loan->loan_flags;
        wage_share = loan->wage_share;
    }
    return this;
}

QV_SHORT_DATE LOAN_OFFER::get_end_date() const
{
    const QV_SHORT_DATE now = today();
    // Month codes are tried first. Six months are 6 * 30.44 = 182.64, cut to 182 days; twelve come
    // to 365.
    if (const uint8_t months = loan_length_to_months(loan_length))
        return now.add_days(int16_t(months * days_per_month));
    if (loan_length == loan_lengths::season) {
        const TRANSFER_MANAGER *manager = get_transfer_manager();
        if (const TRANSFER_RULES *rules = manager ? manager->get_rules_for_team(buying_team) : nullptr)
            return QV_SHORT_DATE(rules->get_next_close_season_date(buying_team, false, nullptr, true));
    }
    // Reached for a length that is neither months nor a season, and for a season loan when the
    // manager or the team's rules are missing: the loan then ends today.
    return now;
}

CONTRACT_OFFER *LOAN_OFFER::build_contract_offer() const
{
    LOAN_CONTRACT *contract = nullptr;
    CONTRACT_OFFER *offer = new_contract_offer(contract);
    if (!offer)
        return nullptr;
    employ_at(*contract, club_of(buying_team));
    contract->start_date = today();
    contract->end_date = get_end_date();
    contract->agreed_fee = future_fee;
    contract->loan_setting = loan_flags;
    contract->loan_length_code = loan_length;
    // What the borrowing club pays for the loan is his weekly wage under it.
    contract->weekly_wage = fee;
    offer->set_state(contract_offer_states::open);
    // The number ties the contract offer back to this transfer offer. It is -1 until the offer has
    // been given an id.
    offer->set_transfer_offer_number(offer_id);
    return offer;
}

// ---- the trial

bool TRIAL_OFFER::write(DATA_STREAM &stream) const
{
    return TRANSFER_OFFER::write(stream) && stream.write_char(trial_weeks);
}

bool TRIAL_OFFER::read(DATA_STREAM &stream)
{
    return TRANSFER_OFFER::read(stream) && stream.read_char(trial_weeks);
}

TRANSFER_OFFER *TRIAL_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    if (const auto *trial = dynamic_cast<const TRIAL_OFFER *>(&other))
        trial_weeks = trial->trial_weeks;
    return this;
}

QV_SHORT_DATE TRIAL_OFFER::get_end_date() const
{
    // Counted from the day of the call, not from a stored start: 3 weeks give 21 days, and the
    // answer moves on as the game date does.
    return today().add_days(int16_t(days_per_week * trial_weeks));
}

CONTRACT_OFFER *TRIAL_OFFER::build_contract_offer() const
{
    TRIAL_CONTRACT *contract = nullptr;
    CONTRACT_OFFER *offer = new_contract_offer(contract);
    if (!offer)
        return nullptr;
    employ_at(*contract, club_of(buying_team));
    contract->start_date = today();
    contract->end_date = get_end_date();
    offer->set_state(contract_offer_states::open);
    offer->set_transfer_offer_number(offer_id);
    return offer;
}

// ---- the first option

bool FIRST_OPTION_OFFER::write(DATA_STREAM &stream) const
{
    return TRANSFER_OFFER::write(stream) && stream.write_long(option_price) && stream.write_char(option_years);
}

bool FIRST_OPTION_OFFER::read(DATA_STREAM &stream)
{
    return TRANSFER_OFFER::read(stream) && stream.read_long(option_price) && stream.read_char(option_years);
}

TRANSFER_OFFER *FIRST_OPTION_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    if (const auto *option = dynamic_cast<const FIRST_OPTION_OFFER *>(&other)) {
        option_price = option->option_price;
        option_years = option->option_years;
    }
    return this;
}

int32_t FIRST_OPTION_OFFER::get_value_of_offer_to_selling_team(bool strip)
{
    // The option price plus twice the fee: a price of 1,000,000 with a fee of 200,000 is worth
    // 1,400,000. The sum is made in 64 bits because doubling a large fee can pass the int32 range;
    // the clamp brings it back. strip makes no difference here.
    return clamp_to_int32(double(int64_t(option_price) + 2 * int64_t(fee)));
}

// The caller owns the new record. Null means that the offer has no person or that the allocation
// failed.
PLAYER_FIRST_OPTION_INFO *FIRST_OPTION_OFFER::build_first_option_info() const
{
    if (!person)
        return nullptr;
    return new (std::nothrow) PLAYER_FIRST_OPTION_INFO(person, club_of(buying_team), option_price, option_years);
}

// ---- the co-ownership

bool COOWN_OFFER::write(DATA_STREAM &stream) const
{
    return TRANSFER_OFFER::write(stream) && stream.write_char(club_choice) && stream.write_long(buyout_fee) &&
           stream.write_char(coown_years);
}

bool COOWN_OFFER::read(DATA_STREAM &stream)
{
    return TRANSFER_OFFER::read(stream) && stream.read_char(club_choice) && stream.read_long(buyout_fee) &&
           stream.read_char(coown_years);
}

TRANSFER_OFFER *COOWN_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    if (const auto *coown = dynamic_cast<const COOWN_OFFER *>(&other)) {
        club_choice = coown->club_choice;
        buyout_fee = coown->buyout_fee;
        coown_years = coown->coown_years;
    }
    return this;
}

// ---- the enquiry

bool ENQUIRY_OFFER::write(DATA_STREAM &stream) const
{
    return TRANSFER_OFFER::write(stream) && stream.write_char(offered_to_clubs);
}

bool ENQUIRY_OFFER::read(DATA_STREAM &stream)
{
    return TRANSFER_OFFER::read(stream) && stream.read_char(offered_to_clubs);
}

TRANSFER_OFFER *ENQUIRY_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    if (const auto *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(&other))
        offered_to_clubs = enquiry->offered_to_clubs;
    return this;
}

// ---- the draft pick

bool DRAFT_OFFER::write(DATA_STREAM &stream) const
{
    // Unlike the other kinds, a draft stores its own fields before the common part. The
    // competition goes out as a reference that the database writes, so without a database the
    // write fails before anything reaches the stream.
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(draft_comp, stream) && stream.write_char(draft_group) &&
           TRANSFER_OFFER::write(stream);
}

bool DRAFT_OFFER::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Follows the write's order, with the common part last. The stored version is therefore not
    // yet known when the competition and group are read, and their form cannot depend on it.
    return database && database->read_comp_reference(draft_comp, stream) && stream.read_char(draft_group) &&
           TRANSFER_OFFER::read(stream);
}

CONTRACT_OFFER *DRAFT_OFFER::build_contract_offer() const
{
    // The league's body club is asked of the competition below, so a draft offer without one
    // yields no contract.
    if (!draft_comp)
        return nullptr;
    LEAGUE_CONTRACT *contract = nullptr;
    CONTRACT_OFFER *offer = new_contract_offer(contract);
    if (!offer)
        return nullptr;
    contract->league_spare = 0;
    // The terms he expects of the drafting club, held for it by the league's body.
    contract->setup_for_allocation(PERSON::as_actual_player(person), draft_comp->get_league_body_club(),
                                   club_of(buying_team));
    // A pick binds the person: the contract is agreed as it is made.
    offer->set_state(contract_offer_states::accepted);
    offer->set_transfer_offer_number(offer_id);
    return offer;
}

// ---- the league swap

void LEAGUE_SWAP_OFFER::add_exchange(PERSON *exchanged)
{
    // Makes no check of its own; can_add_exchange is where the rules and duplicates are tested.
    append_exchange(exchanges, exchanged);
}

bool LEAGUE_SWAP_OFFER::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !TRANSFER_OFFER::write(stream) || !stream.write_char(get_exchange_count()))
        return false;
    // Each entry is stored as status, value, person, which is not the order of the struct's
    // fields; the read takes them the same way.
    for (int32_t i = 0; i < exchanges.get_count(); ++i) {
        const EXCHANGED_PERSON *entry = exchanges.get_element_address(i);
        if (!stream.write_char(entry->contract_status) || !stream.write_long(entry->value) ||
            !database->write_person_reference(entry->person, stream, 0))
            return false;
    }
    // The stream wrapper serves unpacking as well and takes a changeable array, hence the cast in
    // this const method.
    auto &allocations = const_cast<DEL_ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> &>(draft_allocations);
    return STREAM_DEL_ARRAY<DRAFT_ALLOCATION_INFO, int8_t>(allocations).pack(stream);
}

bool LEAGUE_SWAP_OFFER::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !TRANSFER_OFFER::read(stream) || !stream.read_char(count))
        return false;
    // No list of a swap holds more than its count byte tells as a signed number; a larger
    // count comes from a damaged file.
    if (count > most_list_entries)
        return false;
    // Emptied first so that reading into an offer already in use replaces its persons. A failure
    // further on leaves the entries read so far in place.
    exchanges.clear(false, false);
    for (int32_t i = 0; i < count; ++i) {
        EXCHANGED_PERSON entry;
        if (!stream.read_char(entry.contract_status) || !stream.read_long(entry.value) ||
            !database->read_person_reference(entry.person, stream) || exchanges.add(entry) < 0)
            return false;
    }
    draft_allocations.clear(true, false);
    return STREAM_DEL_ARRAY<DRAFT_ALLOCATION_INFO, int8_t>(draft_allocations).unpack(stream);
}

TRANSFER_OFFER *LEAGUE_SWAP_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    // The list getters used here are not const, hence the cast; the lists are only read. Going
    // through the base class lets any kind that has such lists supply them. A kind answering null
    // leaves this offer's list untouched.
    auto &from = const_cast<TRANSFER_OFFER &>(other);
    // The address test matters when an offer is copied onto itself: clearing would empty the very
    // list about to be read. Whole entries are copied, the persons' answers included.
    if (const ARRAY<EXCHANGED_PERSON, int8_t> *list = from.get_exchanges(); list && list != &exchanges) {
        exchanges.clear(false, false);
        for (int32_t i = 0; i < list->get_count(); ++i)
            exchanges.add(*list->get_element_address(i));
    }
    if (const ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> *picks = from.get_draft_allocations();
        picks && picks != &draft_allocations) {
        draft_allocations.clear(true, false);
        for (int32_t i = 0; i < picks->get_count(); ++i) {
            const DRAFT_ALLOCATION_INFO *pick = picks->get(i);
            // Each pick is duplicated because the list owns its picks, and two offers must not
            // share one. Null picks and failed allocations are skipped, so the copy can be
            // shorter. A pick the list refuses is deleted at once, as nothing else would free it.
            auto *copy = pick ? new (std::nothrow) DRAFT_ALLOCATION_INFO(*pick) : nullptr;
            if (copy && draft_allocations.add(copy) < 0)
                delete copy;
        }
    }
    return this;
}

EXCHANGED_PERSON *LEAGUE_SWAP_OFFER::get_exchange(int32_t index) const
{
    return exchange_at(exchanges, index);
}

bool LEAGUE_SWAP_OFFER::can_add_exchange(const PERSON *exchanged) const
{
    if (!exchanged)
        return false;
    // The exchanged person is judged against the first team that the offer's own person is
    // contracted to, so an offer without a person, or whose person has no such team, accepts
    // nobody.
    const TEAM_BASE *holder = person ? person->get_contract_first_team() : nullptr;
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    if (!holder || !manager || !manager->can_offer_player_in_exchange(buying_team, exchanged, holder))
        return false;
    return !is_exchanged(exchanges, exchanged);
}

bool LEAGUE_SWAP_OFFER::involves_person(const PERSON *someone) const
{
    return someone == person || (someone && is_exchanged(exchanges, someone));
}

int32_t LEAGUE_SWAP_OFFER::get_wage_at(const PERSON *someone) const
{
    // Takes the wage from the person's main contract, whichever club that is with; the buying team
    // and holding club play no part for a swap.
    const CONTRACT *contract = someone ? someone->get_main_contract() : nullptr;
    return contract ? contract->weekly_wage : 0;
}

bool LEAGUE_SWAP_OFFER::set_contract_status(const PERSON *someone, uint8_t status)
{
    // The offer's own person is tried first, and the exchange list is searched only if the common
    // part does not take the answer. False means that neither concerns him.
    return TRANSFER_OFFER::set_contract_status(someone, status) || set_exchange_status(exchanges, someone, status);
}
