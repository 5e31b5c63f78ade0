/*
 * Carries a transfer offer between its stored object and the form the user edits, and saves,
 * reloads, compares and copies both halves of that form. The state holds the values the user can
 * change; the context holds what surrounds them: team, person, identifiers, permitted kinds,
 * rules, dates and money limits. Control enters through fill_from_offer, which loads the offer's
 * terms, settles the kind, asks the transfer manager for the rules and then works out warnings and
 * money. After editing, build_offer turns the state back into a new offer of the chosen kind. Each
 * write has a matching read whose field order must stay identical.
 */
#include "managers/transfers/transfer_offer_state.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfer_offer_info.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <algorithm>
#include <new>

namespace {

// A file stream names records by their table index.
constexpr uint8_t index_only = 0;
// The policy flags are tested in this order.
constexpr uint8_t policy_order[TRANSFER_OFFER_STATE::policy_count] = {1, 2, 5, 3, 4, 6};
// The stream's order of the policy flags.
constexpr uint8_t policy_stream_order[TRANSFER_OFFER_STATE::policy_count] = {3, 1, 4, 2, 6, 5};
// The first-option fee is a tenth of the asking price, never below this.
constexpr int32_t least_first_option_fee = 10000;
// The offer-to-clubs form's board maximum for a club without finances.
constexpr int32_t offer_to_clubs_board_maximum = 50000000;

DATABASE *database_or_none()
{
    return get_database();
}

// Writes a count byte and then each pick. The count has one byte, so the list must not pass 255
// entries, and the reader accepts no more than max_draft_picks. A null entry fails the whole
// write, since the count already sent would no longer match the records that follow.
bool write_pick_list(DATA_STREAM &s, const DEL_ARRAY<CLUB_DRAFT_PICK *, int32_t> &picks)
{
    if (!s.write_char(uint8_t(picks.get_count())))
        return false;
    for (int32_t i = 0; i < picks.get_count(); ++i)
        if (!picks.get(i) || !picks.get(i)->write(s))
            return false;
    return true;
}

// Appends to the list without clearing it, so callers empty it first. A count above the limit is
// refused before a single pick is read. On a later failure the picks already added stay in the
// list, which owns them.
bool read_pick_list(DATA_STREAM &s, DEL_ARRAY<CLUB_DRAFT_PICK *, int32_t> &picks)
{
    uint8_t count = 0;
    if (!s.read_char(count) || count > TRANSFER_OFFER_STATE::max_draft_picks)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *pick = new (std::nothrow) CLUB_DRAFT_PICK;
        if (!pick)
            return false;
        // Until add succeeds the new pick belongs to this function, so a failed read or a refused
        // add has to delete it here.
        if (!pick->read(s) || picks.add(pick) < 0) {
            delete pick;
            return false;
        }
    }
    return true;
}

// Same layout as the pick list, a count byte and then the entries, but a club goes out as a
// reference to its database record and not as its contents.
bool write_club_list(DATA_STREAM &s, const ARRAY<CLUB *, int32_t> &clubs)
{
    if (!s.write_char(uint8_t(clubs.get_count())))
        return false;
    for (int32_t i = 0; i < clubs.get_count(); ++i)
        if (!DATABASE::write_club_reference(clubs.get(i), s))
            return false;
    return true;
}

// The database has to exist before the count is consumed, because each reference is resolved
// through it. The list receives pointers to clubs it does not own, so a failure halfway needs no
// cleanup.
bool read_club_list(DATA_STREAM &s, ARRAY<CLUB *, int32_t> &clubs)
{
    DATABASE *database = database_or_none();
    uint8_t count = 0;
    if (!database || !s.read_char(count) || count > TRANSFER_OFFER_STATE::max_listed)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CLUB *club = nullptr;
        if (!database->read_club_reference(club, s) || clubs.add(club) < 0)
            return false;
    }
    return true;
}

// Deep copy: both lists own their picks, so sharing a pointer would have two owners delete it.
// Null entries are skipped, and a pick that cannot be allocated or added is dropped without a
// report, so the copy can come out shorter than the source.
void copy_picks(const DEL_ARRAY<CLUB_DRAFT_PICK *, int32_t> &from, DEL_ARRAY<CLUB_DRAFT_PICK *, int32_t> &to)
{
    // The target is emptied before the source is read; passing the same list for both would lose
    // its contents. The callers guard against this by returning early on self-copy.
    to.clear(true, false);
    for (int32_t i = 0; i < from.get_count(); ++i)
        if (const CLUB_DRAFT_PICK *pick = from.get(i))
            if (auto *copy = new (std::nothrow) CLUB_DRAFT_PICK(*pick); copy && to.add(copy) < 0)
                delete copy;
}

// Shallow copy for lists of plain values or of pointers owned elsewhere. It clears the target
// first, so source and target must be different lists.
template <class T> void copy_list(const ARRAY<T, int32_t> &from, ARRAY<T, int32_t> &to)
{
    to.clear(false, false);
    for (int32_t i = 0; i < from.get_count(); ++i)
        to.add(from.get(i));
}

// Compares by content, because each form holds its own copies of the picks and their addresses
// differ even when they stand for the same pick.
bool same_pick(const CLUB_DRAFT_PICK &a, const CLUB_DRAFT_PICK &b)
{
    return a.draft_comp == b.draft_comp && a.draft_kind == b.draft_kind && a.round == b.round && a.pick == b.pick;
}

// The amount as the form shows it, back in base units; without a currency chosen it
// stays as it is.
int32_t shown_amount(int32_t amount)
{
    // Works on a local CASH, so the stored amount is untouched and only the comparison sees the
    // rounded figure.
    CASH cash(amount);
    cash.round_to_display(CASH::round_large);
    return cash.get_amount();
}

CLUB *club_of_team(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// Gives none both for a missing club and for a first team that is not a TEAM, so callers need a
// single null check.
const TEAM *first_team_of(const TEAM_CONTAINER *club)
{
    return club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
}

const COMP *league_of(const TEAM_BASE *team)
{
    const CLUB *club = club_of_team(team);
    return club ? club->get_division() : nullptr;
}

// Without a database this gives a default-constructed date, not the real current day.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

// ---- the form

bool TRANSFER_OFFER_STATE::write(DATA_STREAM &s) const
{
    // The tests run left to right and stop at the first failure, so a false result leaves a partly
    // written record behind. The database is fetched first because the persons further down are
    // written as references through it.
    const DATABASE *database = database_or_none();
    if (!database || !s.write_char(kind) || !s.write_char(action) || !s.write_unsigned_short(reason))
        return false;
    // Policies are numbered from 1 while the array starts at 0, hence the minus one. Policy 3 goes
    // out first, from policies[2]; read walks the same table, so changing the table changes the
    // stored layout.
    for (const uint8_t policy : policy_stream_order)
        if (!s.write_char(policies[policy - 1]))
            return false;
    if (!s.write_char(date_option) || !s.write_char(term_a) || !s.write_char(term_b) || !s.write_long(loan_amount) ||
        !s.write_unsigned_short(loan_length) || !s.write_long(loan_value) || !s.write_char(loan_byte) ||
        !s.write_char(loan_wage_percentage) || !s.write_long(coown_fee) || !s.write_char(coown_option) ||
        !s.write_long(coown_value) || !s.write_char(coown_byte) || !s.write_long(first_option_fee) ||
        !s.write_long(first_option_set_fee) || !s.write_char(first_option_byte))
        return false;
    for (int32_t i = 0; i < clause_count; ++i)
        if (!s.write_long(clause_amounts[i]) || !s.write_char(clause_counts[i]))
            return false;
    if (!s.write_char(trial_option) || !s.write_long(fee) || !s.write_char(next_sale_percentage) ||
        !s.write_long(transfer_extra) || !s.write_long(promotion_fee) || !s.write_char(offer_byte_1) ||
        !s.write_char(offer_byte_2) || !s.write_char(offer_byte_3) || !s.write_long(instalment_amount) ||
        !s.write_char(instalment_months) || !s.write_char(uint8_t(exchanged_persons.get_count())))
        return false;
    // Each entry is person, value and flag, in that order. The person goes out as a table index,
    // so it resolves only against a database with the same person table.
    for (int32_t i = 0; i < exchanged_persons.get_count(); ++i) {
        const OFFERED_PERSON entry = exchanged_persons.get(i);
        if (!database->write_person_reference(entry.person, s, index_only) || !s.write_long(entry.value) ||
            !s.write_char(entry.flag))
            return false;
    }
    // The two lists come last and each brings its own count byte; picks must precede clubs, as
    // read expects.
    return write_pick_list(s, draft_picks) && write_club_list(s, clubs);
}

// Fills the fields in place in the order write sends them. On failure the fields read so far keep
// their new values and the rest their old ones, so a caller must not use the state after a false
// result.
bool TRANSFER_OFFER_STATE::read(DATA_STREAM &s)
{
    // The list readers append, so entries left from an earlier state would otherwise mix with the
    // loaded ones.
    clear_lists();
    DATABASE *database = database_or_none();
    if (!database || !s.read_char(kind) || !s.read_char(action) || !s.read_short(reason))
        return false;
    for (const uint8_t policy : policy_stream_order)
        if (!s.read_char(policies[policy - 1]))
            return false;
    if (!s.read_char(date_option) || !s.read_char(term_a) || !s.read_char(term_b) || !s.read_long(loan_amount) ||
        !s.read_short(loan_length) || !s.read_long(loan_value) || !s.read_char(loan_byte) ||
        !s.read_char(loan_wage_percentage) || !s.read_long(coown_fee) || !s.read_char(coown_option) ||
        !s.read_long(coown_value) || !s.read_char(coown_byte) || !s.read_long(first_option_fee) ||
        !s.read_long(first_option_set_fee) || !s.read_char(first_option_byte))
        return false;
    for (int32_t i = 0; i < clause_count; ++i)
        if (!s.read_long(clause_amounts[i]) || !s.read_char(clause_counts[i]))
            return false;
    // Holds the number of exchanged persons. It is checked against max_listed in the same
    // condition that reads it, before the loop below trusts it.
    uint8_t count = 0;
    if (!s.read_char(trial_option) || !s.read_long(fee) || !s.read_char(next_sale_percentage) ||
        !s.read_long(transfer_extra) || !s.read_long(promotion_fee) || !s.read_char(offer_byte_1) ||
        !s.read_char(offer_byte_2) || !s.read_char(offer_byte_3) || !s.read_long(instalment_amount) ||
        !s.read_char(instalment_months) || !s.read_char(count) || count > max_listed)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        OFFERED_PERSON entry;
        if (!database->read_person_reference(entry.person, s) || !s.read_long(entry.value) ||
            !s.read_char(entry.flag) || exchanged_persons.add(entry) < 0)
            return false;
    }
    return read_pick_list(s, draft_picks) && read_club_list(s, clubs);
}

// Tells whether two forms hold the same offer. A state of another type is unequal. The single
// values are compared directly, the exchanged persons and draft picks by membership, so their
// order does not matter. The list of clubs takes no part in the comparison.
bool TRANSFER_OFFER_STATE::compare(const SIMPLE_FORM_STATE &other) const
{
    const auto *o = dynamic_cast<const TRANSFER_OFFER_STATE *>(&other);
    if (!o || kind != o->kind || offer_byte_3 != o->offer_byte_3 || offer_byte_2 != o->offer_byte_2 ||
        fee != o->fee || offer_byte_1 != o->offer_byte_1 || reason != o->reason || action != o->action ||
        !std::equal(std::begin(policies), std::end(policies), std::begin(o->policies)) ||
        next_sale_percentage != o->next_sale_percentage || transfer_extra != o->transfer_extra ||
        promotion_fee != o->promotion_fee || date_option != o->date_option || term_a != o->term_a ||
        term_b != o->term_b || trial_option != o->trial_option || loan_amount != o->loan_amount ||
        loan_length != o->loan_length || loan_value != o->loan_value || loan_byte != o->loan_byte ||
        loan_wage_percentage != o->loan_wage_percentage || coown_option != o->coown_option ||
        coown_fee != o->coown_fee || coown_value != o->coown_value || coown_byte != o->coown_byte ||
        first_option_fee != o->first_option_fee || first_option_set_fee != o->first_option_set_fee ||
        first_option_byte != o->first_option_byte ||
        !std::equal(std::begin(clause_amounts), std::end(clause_amounts), std::begin(o->clause_amounts)) ||
        !std::equal(std::begin(clause_counts), std::end(clause_counts), std::begin(o->clause_counts)) ||
        instalment_months != o->instalment_months || instalment_amount != o->instalment_amount)
        return false;
    // Equal counts are checked first because the loops below look only from this state towards the
    // other; without this, a shorter list contained in a longer one would pass as equal.
    if (exchanged_persons.get_count() != o->exchanged_persons.get_count() ||
        draft_picks.get_count() != o->draft_picks.get_count())
        return false;
    // A person is matched by pointer alone; the value credited for him and his flag are not looked
    // at.
    for (int32_t i = 0; i < exchanged_persons.get_count(); ++i)
        if (!o->has_exchanged_person(exchanged_persons.get(i).person))
            return false;
    // A null pick here is never found, so it makes the states unequal.
    for (int32_t i = 0; i < draft_picks.get_count(); ++i) {
        const CLUB_DRAFT_PICK *pick = draft_picks.get(i);
        bool found = false;
        for (int32_t j = 0; pick && !found && j < o->draft_picks.get_count(); ++j)
            found = o->draft_picks.get(j) && same_pick(*pick, *o->draft_picks.get(j));
        if (!found)
            return false;
    }
    return true;
}

// Takes over the values and lists of another offer form; a state of another type is ignored
// without a report, leaving this one unchanged.
void TRANSFER_OFFER_STATE::copy(const SIMPLE_FORM_STATE &other)
{
    const auto *o = dynamic_cast<const TRANSFER_OFFER_STATE *>(&other);
    // Self-copy has to stop here, since the list copies below empty their target before reading
    // the source.
    if (!o || o == this)
        return;
    kind = o->kind;
    offer_byte_3 = o->offer_byte_3;
    offer_byte_2 = o->offer_byte_2;
    fee = o->fee;
    offer_byte_1 = o->offer_byte_1;
    reason = o->reason;
    action = o->action;
    std::copy(std::begin(o->policies), std::end(o->policies), std::begin(policies));
    next_sale_percentage = o->next_sale_percentage;
    transfer_extra = o->transfer_extra;
    promotion_fee = o->promotion_fee;
    date_option = o->date_option;
    term_a = o->term_a;
    term_b = o->term_b;
    trial_option = o->trial_option;
    loan_amount = o->loan_amount;
    loan_length = o->loan_length;
    loan_value = o->loan_value;
    loan_byte = o->loan_byte;
    loan_wage_percentage = o->loan_wage_percentage;
    coown_option = o->coown_option;
    coown_fee = o->coown_fee;
    coown_value = o->coown_value;
    coown_byte = o->coown_byte;
    first_option_fee = o->first_option_fee;
    first_option_set_fee = o->first_option_set_fee;
    first_option_byte = o->first_option_byte;
    std::copy(std::begin(o->clause_amounts), std::end(o->clause_amounts), std::begin(clause_amounts));
    std::copy(std::begin(o->clause_counts), std::end(o->clause_counts), std::begin(clause_counts));
    instalment_months = o->instalment_months;
    instalment_amount = o->instalment_amount;
    // Clubs and persons are copied as pointers and values, but the picks are duplicated because
    // each state owns its own.
    copy_list(o->clubs, clubs);
    copy_list(o->exchanged_persons, exchanged_persons);
    copy_picks(o->draft_picks, draft_picks);
}

// The picks are owned and are cleared with true as the first argument; clubs and exchanged persons
// only point at database records and are cleared with false.
void TRANSFER_OFFER_STATE::clear_lists()
{
    clubs.clear(false, false);
    exchanged_persons.clear(false, false);
    draft_picks.clear(true, false);
}

// Refuses a null club, a club already listed and an addition beyond max_listed. The last limit
// also keeps the list within what read_club_list accepts. True means the club was really added.
bool TRANSFER_OFFER_STATE::add_club(CLUB *club)
{
    if (!club || clubs.get_count() >= max_listed)
        return false;
    for (int32_t i = 0; i < clubs.get_count(); ++i)
        if (clubs.get(i) == club)
            return false;
    return clubs.add(club) >= 0;
}

// Identity is the pointer, so a person counts as present whatever value or flag his entry has.
// Compare and the check for adding someone to an exchange both rely on this.
bool TRANSFER_OFFER_STATE::has_exchanged_person(const PERSON *person) const
{
    for (int32_t i = 0; i < exchanged_persons.get_count(); ++i)
        if (exchanged_persons.get(i).person == person)
            return true;
    return false;
}

// Whether the fee alone, paid plainly, reaches the amount. The months are stored unsigned, so the
// cast is what makes the switched-off form visible: 12 months switched off are stored as 244, read
// as -12, and do not block the comparison, while 12 does.
bool TRANSFER_OFFER_STATE::meets_fee(int32_t amount) const
{
    // A deferred date, terms, an extra, instalments or players in exchange make it more
    // than a fee to compare. Instalments switched off keep their months negated.
    if (date_option == transfer_date_types::buyer_season_end || date_option == transfer_date_types::holder_season_end ||
        term_a != 0 || term_b != 0 || transfer_extra >= 1 || static_cast<int8_t>(instalment_months) > 0 ||
        exchanged_persons.get_count() != 0)
        return false;
    // Both sides are rounded the same way, so a fee that looks equal to the demanded amount on the
    // form counts as meeting it even if the base units differ slightly.
    return shown_amount(fee) >= shown_amount(amount);
}

// Returns the number of the first set policy in the order of policy_order, or 0 when none is set.
// With policies 3 and 5 both set the answer is 5, since 5 is tested before 3.
uint8_t TRANSFER_OFFER_STATE::get_policy() const
{
    for (const uint8_t policy : policy_order)
        if (policies[policy - 1])
            return policy;
    return 0;
}

// ---- the context

uint16_t TRANSFER_OFFER_CONTEXT::normalise_choice(uint16_t choice, uint16_t mask)
{
    // A choice that shares a bit with the mask is kept exactly as it is. With choice 4 and mask 12
    // the result is 4.
    if (choice & mask)
        return choice;
    if (mask == 0)
        return 0;
    // Picks the lowest permitted bit: for choice 4 and mask 24 (bits 8 and 16) the result is 8. An
    // empty mask has been dealt with above and gives 0, meaning that no option is open.
    return static_cast<uint16_t>(mask & -mask);
}

// A price of 0 stands for a person who is not an actual player as well as for a player who is not
// transfer listed; callers cannot tell these apart.
int32_t TRANSFER_OFFER_CONTEXT::get_asking_price(const PERSON *person)
{
    // The cast drops const only because the conversion takes a non-const person; the player is
    // just read here.
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    return player && player->is_transfer_listed() ? player->get_asking_price() : 0;
}

// Stores the context so that read can restore it field by field. Team, person, competition and
// rule owner are written as references, not contents, and the first failing write ends the record.
bool TRANSFER_OFFER_CONTEXT::write(DATA_STREAM &s) const
{
    const DATABASE *database = database_or_none();
    if (!database || !DATABASE::write_team_reference(team, s, index_only, false) ||
        !database->write_person_reference(person, s, index_only) || !s.write_long(offer_number) ||
        !s.write_long(offer_id) || !s.write_long(linked_offer_number) || !s.write_char(from_enquiry) ||
        !s.write_char(warnings) || !database->write_comp_reference(rule_comp, s) ||
        !DATABASE::write_team_container_reference(rule_owner, s) || !s.write_long(rule_value))
        return false;
    for (const uint8_t allowed : allowed_kinds)
        if (!s.write_char(allowed))
            return false;
    if (!s.write_unsigned_short(loan_lengths) || !squad_rule_values.save(s) || !s.write_long(player_wage) ||
        !s.write_long(wage_limit) || !s.write_char(rule_byte) || !s.write_char(date_options) ||
        !s.write_char(rule_bytes[0]) || !s.write_char(rule_bytes[1]) || !s.write_char(rule_bytes[2]) ||
        !s.write_long(set_fee) || !s.write_char(more_rule_bytes[0]) || !s.write_char(more_rule_bytes[1]) ||
        !s.write_char(last_rule_byte))
        return false;
    for (const QV_SHORT_DATE &date : dates)
        if (!date.pack(s))
            return false;
    // Both term lists share one layout: a count byte, then kind, code and value for each term. The
    // rules' terms come first and the current values second, and read must walk them in the same
    // order.
    for (const ARRAY<OFFER_RULE_TERM, int32_t> *terms : {&rule_terms, &current_terms}) {
        if (!s.write_char(uint8_t(terms->get_count())))
            return false;
        for (int32_t i = 0; i < terms->get_count(); ++i) {
            const OFFER_RULE_TERM term = terms->get(i);
            if (!s.write_char(term.kind) || !s.write_char(term.code) || !s.write_long(term.value))
                return false;
        }
    }
    // The && chain fixes the stream order as well as the result: the pick and club lists stand
    // before the money figures and the two player flags.
    return write_pick_list(s, draft_picks) && write_club_list(s, clubs) && s.write_long(board_maximum) &&
           s.write_long(holding_club_figure) && s.write_long(remaining_budget) && s.write_char(player_flag_a) &&
           s.write_char(player_flag_b);
}

// Mirrors write. The lists are emptied first because they are refilled by appending; the other
// fields are overwritten as they arrive, so after a failure the context is a mixture of old and
// new values and should be discarded.
bool TRANSFER_OFFER_CONTEXT::read(DATA_STREAM &s)
{
    rule_terms.clear(false, false);
    current_terms.clear(false, false);
    draft_picks.clear(true, false);
    clubs.clear(false, false);
    DATABASE *database = database_or_none();
    if (!database || !database->read_team_reference(team, s) || !database->read_person_reference(person, s) ||
        !s.read_long(offer_number) || !s.read_long(offer_id) || !s.read_long(linked_offer_number) ||
        !s.read_char(from_enquiry) || !s.read_char(warnings) || !database->read_comp_reference(rule_comp, s) ||
        !database->read_team_container_reference(rule_owner, s) || !s.read_long(rule_value))
        return false;
    for (uint8_t &allowed : allowed_kinds)
        if (!s.read_char(allowed))
            return false;
    if (!s.read_short(loan_lengths) || !squad_rule_values.load(s) || !s.read_long(player_wage) ||
        !s.read_long(wage_limit) || !s.read_char(rule_byte) || !s.read_char(date_options) ||
        !s.read_char(rule_bytes[0]) || !s.read_char(rule_bytes[1]) || !s.read_char(rule_bytes[2]) ||
        !s.read_long(set_fee) || !s.read_char(more_rule_bytes[0]) || !s.read_char(more_rule_bytes[1]) ||
        !s.read_char(last_rule_byte))
        return false;
    for (QV_SHORT_DATE &date : dates)
        if (!date.unpack(s))
            return false;
    for (ARRAY<OFFER_RULE_TERM, int32_t> *terms : {&rule_terms, &current_terms}) {
        uint8_t count = 0;
        if (!s.read_char(count))
            return false;
        // The terms have no limit besides the count byte, so up to 255 are accepted; a failed add
        // ends the read, because the list would no longer match its count.
        for (int32_t i = 0; i < count; ++i) {
            OFFER_RULE_TERM term;
            if (!s.read_char(term.kind) || !s.read_char(term.code) || !s.read_long(term.value) ||
                terms->add(term) < 0)
                return false;
        }
    }
    return read_pick_list(s, draft_picks) && read_club_list(s, clubs) && s.read_long(board_maximum) &&
           s.read_long(holding_club_figure) && s.read_long(remaining_budget) && s.read_char(player_flag_a) &&
           s.read_char(player_flag_b);
}

// Copies all parts of the context. Team, person, competition and clubs remain shared pointers,
// while the draft picks are duplicated since each context owns its own.
void TRANSFER_OFFER_CONTEXT::copy(const TRANSFER_OFFER_CONTEXT &o)
{
    // Needed for the same reason as in the state: copying onto itself would clear the lists before
    // they are read.
    if (&o == this)
        return;
    team = o.team;
    person = o.person;
    offer_number = o.offer_number;
    offer_id = o.offer_id;
    linked_offer_number = o.linked_offer_number;
    from_enquiry = o.from_enquiry;
    warnings = o.warnings;
    rule_comp = o.rule_comp;
    rule_owner = o.rule_owner;
    rule_value = o.rule_value;
    std::copy(std::begin(o.allowed_kinds), std::end(o.allowed_kinds), std::begin(allowed_kinds));
    loan_lengths = o.loan_lengths;
    squad_rule_values.copy(o.squad_rule_values);
    player_wage = o.player_wage;
    wage_limit = o.wage_limit;
    rule_byte = o.rule_byte;
    date_options = o.date_options;
    std::copy(std::begin(o.rule_bytes), std::end(o.rule_bytes), std::begin(rule_bytes));
    set_fee = o.set_fee;
    std::copy(std::begin(o.more_rule_bytes), std::end(o.more_rule_bytes), std::begin(more_rule_bytes));
    last_rule_byte = o.last_rule_byte;
    std::copy(std::begin(o.dates), std::end(o.dates), std::begin(dates));
    copy_list(o.rule_terms, rule_terms);
    copy_list(o.current_terms, current_terms);
    copy_picks(o.draft_picks, draft_picks);
    copy_list(o.clubs, clubs);
    board_maximum = o.board_maximum;
    holding_club_figure = o.holding_club_figure;
    remaining_budget = o.remaining_budget;
    player_flag_a = o.player_flag_a;
    player_flag_b = o.player_flag_b;
}

// Maps a form kind to its slot in allowed_kinds. The slots have their own numbering, so a kind
// must not be used as an index directly.
bool TRANSFER_OFFER_CONTEXT::is_kind_allowed(uint8_t form_kind) const
{
    switch (form_kind) {
    case offer_kinds::loan:
        return allowed_kinds[allow_loan] != 0;
    case offer_kinds::trial:
        return allowed_kinds[allow_trial] != 0;
    case offer_kinds::first_option:
        return allowed_kinds[allow_first_option] != 0;
    case offer_kinds::coown:
        return allowed_kinds[allow_coown] != 0;
    case offer_kinds::enquiry:
        return allowed_kinds[allow_enquiry] != 0;
    case offer_kinds::draft:
        return false;
    // Kinds without a case of their own follow the permission for a transfer. This is what lets
    // fill_from_offer pass 0 for a draft pick and get the transfer answer.
    default:
        return allowed_kinds[allow_transfer] != 0;
    }
}

// Keeps the wanted kind when it is permitted, otherwise takes the first permitted one in the order
// transfer, loan, trial, enquiry, first option, co-ownership.
uint8_t TRANSFER_OFFER_CONTEXT::choose_allowed_kind(uint8_t form_kind) const
{
    if (is_kind_allowed(form_kind))
        return form_kind;
    for (const uint8_t candidate : {TRANSFER_OFFER_STATE::transfer_kind, offer_kinds::loan, offer_kinds::trial,
                                    offer_kinds::enquiry, offer_kinds::first_option, offer_kinds::coown})
        if (is_kind_allowed(candidate))
            return candidate;
    // With nothing permitted the form still gets a kind to show, so the result alone does not
    // prove that the kind is allowed; ask is_kind_allowed for that.
    return TRANSFER_OFFER_STATE::transfer_kind;
}

// Loads form and context from an existing offer. The order matters: the person and team come
// first, then the offer's own terms, then the permitted kind, then the rules, and last the values
// that depend on those rules. Terms the offer's kind does not have get starting values, so the
// user can switch kinds on the form.
void TRANSFER_OFFER_CONTEXT::fill_from_offer(TRANSFER_OFFER_STATE &state, const TRANSFER_OFFER &offer, uint8_t mode)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TEAM_BASE *holding = offer.get_holding_club();
    PERSON *subject = offer.get_person();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(subject);
    int32_t asking_price = 0;
    // For a person who is not an actual player the price stays 0 and the two player flags keep
    // whatever they held before.
    if (player) {
        asking_price = get_asking_price(player);
        player_flag_a = static_cast<const PLAYER *>(player)->get_attribute(0) >= 15 ? 1 : 0;
        player_flag_b = player->get_attribute_1() >= 20 ? 1 : 0;
    }
    state.kind = offer.get_kind();
    team = offer.get_buying_team();
    person = subject;
    // The names cross over: offer_number holds the offer's id and offer_id its serial. build_offer
    // puts them back the same way, so both places have to change together.
    offer_number = offer.get_offer_id();
    offer_id = offer.get_serial();
    linked_offer_number = offer.get_counter_slot();
    // Without a person only the kind and the identifying fields have been set; terms, rules,
    // warnings and money are left as they were.
    if (!subject)
        return;

    from_enquiry = 0;
    // An enquiry opens on the form as a transfer, and from_enquiry remembers where it came from.
    // Filling the form also has an effect outside it: the person goes on the shortlist of the
    // buying team's club.
    if (const auto *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(&offer)) {
        state.kind = TRANSFER_OFFER_STATE::transfer_kind;
        from_enquiry = 1;
        if (SHORTLIST_MAN *shortlists = get_shortlist_man(); shortlists && club_of_team(team))
            shortlists->add_shortlisted_person(subject, club_of_team(team));
        // When his own club is offering him around, the fee it named is used. Otherwise the form
        // starts from the asking price, which is 0 for a player who is not listed.
        state.fee = enquiry->offered_to_clubs ? offer.get_fee() : asking_price;
    } else {
        if (state.kind == offer_kinds::full_transfer)
            state.kind = TRANSFER_OFFER_STATE::transfer_kind;
        state.fee = offer.get_fee();
    }
    state.date_option = offer.get_transfer_date_type();
    // Offers of other kinds start with a trial of one week, the same default as a new trial offer.
    const auto *trial = dynamic_cast<const TRIAL_OFFER *>(&offer);
    state.trial_option = trial ? trial->trial_weeks : 1;

    if (const auto *loan = dynamic_cast<const LOAN_OFFER *>(&offer)) {
        state.loan_amount = offer.get_fee();
        state.loan_length = loan->loan_length;
        state.loan_value = loan->future_fee;
        state.loan_byte = loan->loan_flags;
        state.loan_wage_percentage = loan->wage_share;
    } else {
        // The same starting values as a fresh loan offer: length code 4, which is the bit for a
        // three-month loan, no later fee (-1), flags 3 and no wage share. The length may still
        // change once the permitted lengths are known.
        state.loan_length = 4;
        state.loan_amount = 0;
        state.loan_value = -1;
        state.loan_byte = 3;
        state.loan_wage_percentage = 0;
    }
    if (const auto *coown = dynamic_cast<const COOWN_OFFER *>(&offer)) {
        state.coown_fee = offer.get_fee();
        state.coown_option = coown->club_choice;
        state.coown_value = coown->buyout_fee;
        state.coown_byte = coown->coown_years;
    } else {
        // Starting values for a switch to co-ownership: half the asking price, rounded down, no
        // buyout fee, the buying team as choice and one year. An asking price of 500001 gives
        // 250000.
        state.coown_value = -1;
        state.coown_fee = asking_price / 2;
        state.coown_option = 1;
        state.coown_byte = 1;
    }
    if (const auto *option = dynamic_cast<const FIRST_OPTION_OFFER *>(&offer)) {
        state.first_option_fee = offer.get_fee();
        state.first_option_set_fee = option->option_price;
        state.first_option_byte = option->option_years;
    } else {
        // An asking price of 250000 gives a fee of 25000; one of 60000 would give 6000 and is
        // raised to 10000. An unlisted player also gets 10000, with an option price of 0.
        state.first_option_fee = std::max(asking_price / 10, least_first_option_fee);
        state.first_option_set_fee = asking_price;
        state.first_option_byte = 2;
    }

    state.term_a = offer.get_extra_flag_a();
    state.term_b = offer.get_extra_flag_b();
    state.next_sale_percentage = uint8_t(offer.get_next_sale_percentage());
    state.transfer_extra = offer.get_extra_amount();
    state.promotion_fee = offer.get_promotion_fee();
    // The four clause slots are fixed by position: fee after league games, fee after
    // internationals, fee per league game, fee after league goals. build_offer reads the same
    // positions, so a reordering here must be repeated there.
    state.clause_amounts[0] = offer.get_league_games_fee();
    state.clause_counts[0] = uint8_t(offer.get_league_games_count());
    state.clause_amounts[1] = offer.get_international_games_fee();
    state.clause_counts[1] = uint8_t(offer.get_international_games_count());
    state.clause_amounts[2] = offer.get_fee_per_league_game();
    state.clause_counts[2] = uint8_t(offer.get_paid_league_games());
    state.clause_amounts[3] = offer.get_league_goals_fee();
    state.clause_counts[3] = uint8_t(offer.get_league_goals_count());
    state.instalment_amount = offer.get_instalment_amount();
    // The signed months are kept in an unsigned byte; a negative number survives the round trip
    // because build_offer casts it back to int8_t.
    state.instalment_months = uint8_t(offer.get_instalment_months());
    state.offer_byte_1 = offer.get_approach();
    state.offer_byte_2 = offer.get_urgent();
    state.offer_byte_3 = offer.get_resubmission();

    state.exchanged_persons.clear(false, false);
    state.draft_picks.clear(true, false);
    // The form's old entries are already gone at this point, so a kind that fills neither list
    // leaves both empty.
    if (offer.get_kind() == offer_kinds::full_transfer) {
        // Stops at max_listed so that the state can be saved and read again; later exchanges are
        // not shown. Empty slots and entries without a person are skipped.
        for (int32_t i = 0; i < offer.get_exchange_count() && i < TRANSFER_OFFER_STATE::max_listed; ++i)
            if (const EXCHANGED_PERSON *exchange = offer.get_exchange(i); exchange && exchange->person) {
                // The flag tells whether the market still lets him go in the exchange.
                const bool allowed = transfers && transfers->can_offer_player_in_exchange(
                                                      team, exchange->person, holding);
                state.exchanged_persons.add({exchange->person, exchange->value, uint8_t(allowed ? 1 : 0)});
            }
    } else if (const ARRAY<CLUB_DRAFT_PICK *, int8_t> *picks = offer.get_draft_allocations()) {
        // The offer keeps its own picks, so the form gets copies. A copy that the list refuses is
        // deleted at once, as nobody else owns it.
        for (int32_t i = 0; i < picks->get_count(); ++i)
            if (const CLUB_DRAFT_PICK *pick = picks->get(i))
                if (auto *copy = new (std::nothrow) CLUB_DRAFT_PICK(*pick); copy && state.draft_picks.add(copy) < 0)
                    delete copy;
    }

    // The permissions depend on team, person and mode, and must be in place before
    // choose_allowed_kind consults them.
    TRANSFER_OFFER_EDIT_SESSION::get_allowed_offer_kinds(team, subject, mode, allowed_kinds);
    // A draft pick is never made from the form.
    state.kind = state.kind == offer_kinds::draft ? choose_allowed_kind(0) : choose_allowed_kind(state.kind);
    // A draft pick passed as 0 comes back as 0 when transfers are permitted; it is turned into the
    // form's transfer kind here, since build_offer has no case for a plain 0.
    if (state.kind == 0)
        state.kind = TRANSFER_OFFER_STATE::transfer_kind;

    // The kind is settled by now, as the state is handed to the rules. Only after this call do
    // loan_lengths and date_options hold the masks that the next two lines test against.
    fill_rules(state, mode);
    state.loan_length = normalise_choice(state.loan_length, loan_lengths);
    state.date_option = uint8_t(normalise_choice(state.date_option, date_options));
    // Offering a player to clubs starts from his asking price and replaces the fee taken from the
    // offer above, even when that price is 0.
    if (mode == offer_to_clubs_mode && player)
        state.fee = asking_price;
    warnings = compute_warnings();
    // Runs last because the loan amount depends on the final kind and on the wage share loaded
    // earlier.
    fill_money(state, holding, mode);
}

// Asks the transfer manager for the rules that apply and copies the answer out of a local info
// object. Without a manager it returns at once and the earlier rule values stay in place.
void TRANSFER_OFFER_CONTEXT::fill_rules(TRANSFER_OFFER_STATE &state, uint8_t mode)
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!transfers)
        return;
    TRANSFER_OFFER_INFO info;
    info.buying_team = team;
    info.person = person;
    // Loaning out and offering to clubs pick their clubs on the form.
    transfers->setup_offer_form(state, info, mode == negotiate_mode);
    // Setup has to come before this call, and both before the reads below, because they work on
    // the same info object and its fields are copied out only once.
    transfers->apply_rules_to_offer_form(info);
    loan_lengths = info.loan_lengths;
    // When the move could happen, as the rules tell it, in the date options' own bits.
    date_options = uint8_t(info.date_when | info.date_flags);
    rule_byte = info.loan_class;
    rule_bytes[0] = info.date_reason;
    rule_bytes[1] = info.period_code;
    rule_bytes[2] = info.close_season_month;
    set_fee = info.minimum_fee;
    more_rule_bytes[0] = info.minimum_fee_source;
    // Only players and draft picks change hands between two clubs of one league body.
    more_rule_bytes[1] = transfers->is_same_league_body(person, team) ? 1 : 0;
    // The first date is the player's last move, which the rules do not know; the next
    // possible one is the fourth.
    dates[3] = info.transfer_date;
    dates[1] = info.close_season_transfer_date;
    dates[2] = info.selling_close_season_date;
    // The rules are stored as plain kind, direction and limit, so the terms outlive the info
    // object and can be written to a stream. Positions without a rule are skipped.
    rule_terms.clear(false, false);
    for (int32_t i = 0; i < info.restrictions.get_count(); ++i)
        if (const SQUAD_SELECTION_RULE *rule = info.restrictions.get_rule(i))
            rule_terms.add({rule->kind, uint8_t(rule->direction), rule->limit});
    // Here the kind is simply the position of the value in the list and the code is 0; the third
    // current value, for example, is stored with kind 2.
    current_terms.clear(false, false);
    for (int32_t i = 0; i < info.current_values.get_count(); ++i)
        current_terms.add({uint8_t(i), 0, info.current_values.get(i)});
    // The info object disappears when this method returns, so the context needs picks of its own.
    // A copy that cannot be added is deleted.
    draft_picks.clear(true, false);
    for (int32_t i = 0; i < info.draft_allocations.get_count(); ++i)
        if (auto *copy = new (std::nothrow) CLUB_DRAFT_PICK(info.draft_allocations.get(i));
            copy && draft_picks.add(copy) < 0)
            delete copy;
    clubs.clear(false, false);
    for (int32_t i = 0; i < info.linked_clubs.get_count(); ++i)
        clubs.add(info.linked_clubs.get(i));
}

// Works out the money limits of both clubs and the loan's amount. Team or club may be missing on
// either side, and the figures then fall back to the fixed values below.
void TRANSFER_OFFER_CONTEXT::fill_money(TRANSFER_OFFER_STATE &state, const TEAM_BASE *holding, uint8_t mode)
{
    const CLUB *club = club_of_team(team);
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    // Without a main contract the wage is 0, which also keeps the wage limit from rising above 0.
    player_wage = contract ? contract->weekly_wage : 0;
    if (finance) {
        board_maximum = finance->value_player(club, person, false);
        remaining_budget = finance->get_season_transfer_budget();
        // The limit never exceeds what he earns now: a guideline of 8000 against a wage of 5000
        // gives 5000, and a guideline of 3000 gives 3000.
        wage_limit = std::min(finance->get_wage_guideline(person, job_codes::player, 0), player_wage);
    } else {
        wage_limit = 0;
        board_maximum = mode == offer_to_clubs_mode ? offer_to_clubs_board_maximum : 0;
        if (mode != offer_to_clubs_mode)
            remaining_budget = 0;
    }
    const CLUB *holding_club = club_of_team(holding);
    const CLUB_FINANCE_BASE *holding_finance = holding_club ? holding_club->get_finance() : nullptr;
    // The holding club values the same person through its own finances and with the last argument
    // true, where the buying side passes false; the two figures are therefore not interchangeable.
    holding_club_figure = holding_finance ? holding_finance->value_player(holding_club, person, true) : 0;
    // A loan with a wage share starts from that percentage of his wage, with the fraction cut off:
    // 50 percent of 3001 is 1500.5 and becomes 1500. A wage limit of 0 skips this step.
    if (state.kind == offer_kinds::loan && state.loan_wage_percentage > 0 && wage_limit > 0)
        state.loan_amount = int32_t(state.loan_wage_percentage * 0.01 * player_wage);
    const TEAM *first = first_team_of(club);
    if (first && first->get_city())
        state.loan_amount = std::min(player_wage, wage_limit);
}

// Builds a set of independent bits from the person, the team and today's date. Missing data simply
// leaves the bits that need it unset, so 0 can also mean that nothing could be compared.
uint8_t TRANSFER_OFFER_CONTEXT::compute_warnings() const
{
    uint8_t bits = 0;
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    const QV_SHORT_DATE now = today();
    QV_DATE year_ahead;
    year_ahead.assign_short_date(now);
    year_ahead = year_ahead.add_days(365);
    // Both ends are exclusive: a contract that ends today or exactly 365 days from now gives no
    // warning, while one ending in 364 days does.
    if (contract && contract->get_end_date().is_after(now) && contract->get_end_date().is_before(year_ahead))
        bits |= contract_ending_warning;
    const TEAM *theirs = first_team_of(person ? person->get_contract_club() : nullptr);
    const auto *ours = dynamic_cast<const TEAM *>(team);
    // Reputation, rivalry and league are compared only when both sides are real teams; a person
    // without a contract club skips all three.
    if (theirs && ours) {
        // The bit is set unless their reputation is at least 500 above ours: with ours at 6000,
        // theirs at 6499 sets it and 6500 does not.
        if (theirs->get_reputation() < ours->get_reputation() + 500)
            bits |= reputation_warning;
        if (theirs->get_rivalry_level(ours) > 0)
            bits |= rivals_warning;
        const COMP *their_league = league_of(theirs);
        const COMP *our_league = league_of(ours);
        // The first test keeps two teams without a league from counting as being in the same one.
        if (their_league && their_league == our_league)
            bits |= same_league_warning;
    }
    // Set up to and including the age of 21.
    if (person && person->get_age(nullptr) < 22)
        bits |= young_player_warning;
    return bits;
}

// Rejects a null person and someone already in the exchange, then leaves the decision to the
// market rules. It changes nothing; adding the entry is up to the caller.
bool TRANSFER_OFFER_CONTEXT::can_add_exchange_person(const TRANSFER_OFFER_STATE &state, PERSON *candidate) const
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!transfers || !candidate || state.has_exchanged_person(candidate))
        return false;
    // The receiving side is the team that holds the offer's person, looked up as for a transfer,
    // since he is the one the candidate would be exchanged for.
    const TEAM_BASE *receiving = TRANSFER_OFFER::get_holding_team_for(person, team, TRANSFER_OFFER_STATE::transfer_kind);
    return transfers->can_offer_player_in_exchange(team, candidate, receiving);
}

// A negative set fee means that there is none, whereas 0 is a real fee. Only the transfer kind can
// meet it, as the other kinds keep their amounts in fields that meets_fee does not read.
bool TRANSFER_OFFER_CONTEXT::meets_set_fee(const TRANSFER_OFFER_STATE &state) const
{
    return set_fee >= 0 && state.kind == TRANSFER_OFFER_STATE::transfer_kind && state.meets_fee(set_fee);
}

// Creates a new offer that belongs to the caller. The switch fills the terms of the chosen kind
// and the lines after it the part common to all kinds. The result is null for an unknown kind or
// when memory runs out, so callers must check it.
TRANSFER_OFFER *TRANSFER_OFFER_CONTEXT::build_offer(const TRANSFER_OFFER_STATE &state) const
{
    TRANSFER_OFFER *built = nullptr;
    switch (state.kind) {
    case TRANSFER_OFFER_STATE::transfer_kind: {
        auto *full = new (std::nothrow) FULL_TRANSFER_OFFER;
        if (!full)
            return nullptr;
        full->set_transfer_date_type(state.date_option);
        full->extra_flag_a = state.term_a;
        full->extra_flag_b = state.term_b;
        full->set_fee(state.fee);
        full->next_sale_percentage = int8_t(state.next_sale_percentage);
        full->extra_amount = state.transfer_extra;
        full->promotion_fee = state.promotion_fee;
        full->league_games_fee = state.clause_amounts[0];
        full->league_games_count = int8_t(state.clause_counts[0]);
        full->international_games_fee = state.clause_amounts[1];
        full->international_games_count = int8_t(state.clause_counts[1]);
        full->fee_per_league_game = state.clause_amounts[2];
        full->paid_league_games = int8_t(state.clause_counts[2]);
        full->league_goals_fee = state.clause_amounts[3];
        full->league_goals_count = int8_t(state.clause_counts[3]);
        full->instalment_amount = state.instalment_amount;
        // The cast restores the sign of switched-off instalments: 244 on the form becomes -12
        // again.
        full->instalment_months = int8_t(state.instalment_months);
        // The last value starts at 0 and is not taken from the form's flag, which tells something
        // different: whether the market lets the person go.
        for (int32_t i = 0; i < state.exchanged_persons.get_count(); ++i)
            full->exchanges.add({state.exchanged_persons.get(i).person, state.exchanged_persons.get(i).value, 0});
        built = full;
        break;
    }
    case offer_kinds::loan: {
        auto *loan = new (std::nothrow) LOAN_OFFER;
        if (!loan)
            return nullptr;
        // A loan's fee comes from loan_amount and not from the form's transfer fee; first option
        // and co-ownership likewise have their own amounts, so switching kinds on the form does
        // not mix them.
        loan->set_fee(state.loan_amount);
        loan->loan_length = state.loan_length;
        loan->future_fee = state.loan_value;
        loan->loan_flags = state.loan_byte;
        loan->wage_share = state.loan_wage_percentage;
        built = loan;
        break;
    }
    case offer_kinds::trial: {
        auto *trial = new (std::nothrow) TRIAL_OFFER;
        if (!trial)
            return nullptr;
        trial->trial_weeks = state.trial_option;
        built = trial;
        break;
    }
    case offer_kinds::first_option: {
        auto *option = new (std::nothrow) FIRST_OPTION_OFFER;
        if (!option)
            return nullptr;
        option->set_fee(state.first_option_fee);
        option->option_price = state.first_option_set_fee;
        option->option_years = state.first_option_byte;
        built = option;
        break;
    }
    case offer_kinds::coown: {
        auto *coown = new (std::nothrow) COOWN_OFFER;
        if (!coown)
            return nullptr;
        coown->set_fee(state.coown_fee);
        coown->club_choice = state.coown_option;
        coown->buyout_fee = state.coown_value;
        coown->coown_years = state.coown_byte;
        built = coown;
        break;
    }
    case offer_kinds::enquiry: {
        auto *enquiry = new (std::nothrow) ENQUIRY_OFFER;
        if (!enquiry)
            return nullptr;
        // An enquiry built here comes from the buying side, so it is never marked as the player's
        // own club offering him.
        enquiry->offered_to_clubs = 0;
        built = enquiry;
        break;
    }
    case offer_kinds::draft: {
        auto *draft = new (std::nothrow) DRAFT_OFFER;
        if (!draft)
            return nullptr;
        // The competition is set only when the pick is applied, so it starts as none.
        draft->draft_comp = nullptr;
        draft->draft_group = 0;
        built = draft;
        break;
    }
    case offer_kinds::league_swap: {
        auto *swap = new (std::nothrow) LEAGUE_SWAP_OFFER;
        if (!swap)
            return nullptr;
        for (int32_t i = 0; i < state.exchanged_persons.get_count(); ++i)
            swap->exchanges.add({state.exchanged_persons.get(i).person, state.exchanged_persons.get(i).value, 0});
        // The new offer owns its allocations and the form keeps its own, hence the copies. The
        // offer's list counts in a signed byte, and a pick it refuses is deleted here.
        for (int32_t i = 0; i < state.draft_picks.get_count(); ++i)
            if (const CLUB_DRAFT_PICK *pick = state.draft_picks.get(i))
                if (auto *copy = new (std::nothrow) CLUB_DRAFT_PICK(*pick);
                    copy && swap->draft_allocations.add(copy) < 0)
                    delete copy;
        built = swap;
        break;
    }
    // Also reached by a kind of 0 or by offer_kinds::full_transfer where that differs from
    // transfer_kind; the form has to use its own transfer kind, which fill_from_offer sees to.
    default:
        return nullptr;
    }
    // From here on built is never null, because each case either sets it or returns.
    built->set_buying_team(team);
    built->set_person(person);
    built->set_job(job_codes::player);
    // Gives the new offer the identity of the one the form was filled from, with the same crossed
    // names as in fill_from_offer.
    built->set_offer_id(offer_number);
    built->set_serial(offer_id);
    built->set_counter_slot(linked_offer_number);
    built->set_approach(state.offer_byte_1);
    built->set_urgent(state.offer_byte_2);
    built->set_resubmission(state.offer_byte_3);
    return built;
}
