/*
 * Creates the transfer records a club holds, moves them to and from a data stream, and works out
 * what some of them pay. A record starts from create by its kind, load fills its fields, and
 * resolve then hands its stored player and club to the database to be resolved. Each save writes
 * the fields in the order the matching load reads them, so the two must change together. The kinds
 * about a player share one person reference, which get_person can read before and after it is
 * resolved.
 */
#include "database/clubs/transfer_info.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"

#include <algorithm>

// The record comes from plain new and no pointer to it is kept here, so it belongs to the caller.
// A new kind needs a case here as well as its constant, or its records cannot be loaded.
TRANSFER_INFO *TRANSFER_INFO::create(uint8_t kind)
{
    switch (kind) {
    case transfer_info_kinds::loans_in_season:
        return new MAX_PLAYERS_ON_LOAN_IN_SEASON_INFO;
    case transfer_info_kinds::discovery_players_in_season:
        return new NUMBER_OF_DISCOVERY_PLAYERS_IN_SEASON_INFO;
    case transfer_info_kinds::monthly_instalment:
        return new MONTHLY_INSTALLMENT_INFO;
    case transfer_info_kinds::squad_selection_totals:
        return new CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO;
    case transfer_info_kinds::first_option:
        return new PLAYER_FIRST_OPTION_INFO;
    case transfer_info_kinds::next_sale_percentage:
        return new NEXT_SALE_PERCENTAGE_INFO;
    case transfer_info_kinds::appearance_money:
        return new APPEARANCE_MONEY_INFO;
    case transfer_info_kinds::buy_back:
        return new PLAYER_BUY_BACK_INFO;
    default:
        return nullptr;
    }
}

PERSON *TRANSFER_INFO::get_person() const
{
    const STORED_REFERENCE<PERSON> *reference = get_person_reference();
    if (!reference)
        return nullptr;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // Gives null for a missing table, an index out of range or a record that is not a PERSON, so
    // both uses below need no checks of their own.
    const auto at = [persons](int32_t index) {
        return persons && index >= 0 && index < persons->get_count()
                   ? dynamic_cast<PERSON *>(persons->get_record(index))
                   : nullptr;
    };
    // Until the reference is resolved it holds only an index, so the player is looked up in the
    // table on each call.
    if (!reference->is_resolved())
        return at(reference->get_stored_index());
    // A person who has left the person table is no longer the record's player.
    PERSON *person = reference->get();
    if (!person || person->get_index() < 0)
        return nullptr;
    // A player who leaves the world gives way at his index to his successor (a retired
    // person, or a staff record), and the old record, its id taken, lives on outside the
    // table. A saved game names the player by that index, so a loaded game's record is the
    // successor's: the running game's must be too, or the shares, options and clauses of a
    // retired player would be settled by a game until it is saved and loaded, and
    // differently after.
    PERSON *holder = at(person->get_index());
    // A different holder at the index is not enough: unless the old record's id is -1, the person
    // referred to is still the answer.
    return holder && holder != person && person->get_unique_id() == -1 ? holder : person;
}

int32_t TRANSFER_INFO::get_person_index() const
{
    const STORED_REFERENCE<PERSON> *reference = get_person_reference();
    return reference ? index_to_write(*reference) : -1;
}

// A reference to no club at all answers false, so an empty reference does not count as a removed
// club.
bool is_removed_club(const STORED_REFERENCE<CLUB> &club)
{
    return club.get() && club.get()->get_index() < 0;
}

// Only the count is stored. The kind is not read here, since create has already fixed it by
// choosing the class.
bool SEASON_COUNT_INFO::load(DATA_STREAM &stream, int16_t version)
{
    return stream.read_char(season_count);
}

bool SEASON_COUNT_INFO::save(DATA_STREAM &stream) const
{
    return stream.write_char(season_count);
}

bool MONTHLY_INSTALLMENT_INFO::load(DATA_STREAM &stream, int16_t version)
{
    return stream.read_long(instalment_value) && stream.read_char(instalment_setting);
}

bool MONTHLY_INSTALLMENT_INFO::save(DATA_STREAM &stream) const
{
    return stream.write_long(instalment_value) && stream.write_char(instalment_setting);
}

CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO::~CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO()
{
    delete total_values;
}

// Setting the pointer already held must do nothing; otherwise the totals would be deleted and then
// kept as a dangling pointer.
void CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO::set_total_values(SQUAD_SELECTION_PLAYER_VALUES *values)
{
    if (values == total_values)
        return;
    delete total_values;
    total_values = values;
}

bool CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO::load(DATA_STREAM &stream, int16_t version)
{
    uint8_t present = 0;
    if (!stream.read_char(present))
        return false;
    // Frees earlier totals first, so that a record loaded again does not leak them and a presence
    // byte other than 1 leaves it with none.
    set_total_values(nullptr);
    if (present == 1) {
        total_values = new SQUAD_SELECTION_PLAYER_VALUES;
        // When this fails the half-read totals stay with the record, and its destructor frees
        // them.
        if (!total_values->load(stream))
            return false;
    }
    // A layout before 88 has no date in the stream, so version 87 succeeds without reading and
    // leaves values_date as it was.
    return version < values_date_version || values_date.unpack(stream);
}

bool CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(total_values ? 1 : 0) || (total_values && !total_values->save(stream)))
        return false;
    // The date is written unconditionally, so what is saved here can only be read back as layout
    // 88 or later.
    return values_date.pack(stream);
}

// Null is stored as index -1, which the range test in get_person turns into no player.
void PLAYER_TRANSFER_INFO::set_player(PERSON *player)
{
    if (player)
        person.set(player);
    else
        person.set_stored_index(-1);
}

bool PLAYER_TRANSFER_INFO::load_person(DATA_STREAM &stream)
{
    return read_reference(person, stream);
}

bool PLAYER_TRANSFER_INFO::save_person(DATA_STREAM &stream) const
{
    return write_reference(person, stream);
}

// The answer is true whatever the two resolvers find, so a player or club that cannot be resolved
// does not show here as a failure.
bool PLAYER_TRANSFER_INFO::resolve_person_and(DATABASE &database, STORED_REFERENCE<CLUB> &club)
{
    // Each resolver acts only in the phases whose file holds its table.
    database.resolve_person(person);
    database.resolve_club(club);
    return true;
}

PLAYER_FIRST_OPTION_INFO::PLAYER_FIRST_OPTION_INFO(PERSON *player, CLUB *club, int32_t fee, int32_t years)
    : option_fee(fee)
{
    set_player(player);
    option_club.set(club);
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    // The limit of 89 keeps the days within the int16_t cast below: 89 years make 32485 days,
    // while 90 would make 32850, beyond 32767. Negative years count as 0, so the option then ends
    // today.
    const int32_t days = std::clamp(years, 0, 89) * 365;
    expiry_date = today.add_days(static_cast<int16_t>(days));
}

bool PLAYER_FIRST_OPTION_INFO::load(DATA_STREAM &stream, int16_t version)
{
    return load_person(stream) && stream.read_long(option_fee) && read_reference(option_club, stream) &&
           expiry_date.unpack(stream);
}

bool PLAYER_FIRST_OPTION_INFO::resolve(DATABASE &database)
{
    return resolve_person_and(database, option_club);
}

bool PLAYER_FIRST_OPTION_INFO::save(DATA_STREAM &stream) const
{
    return save_person(stream) && stream.write_long(option_fee) && write_reference(option_club, stream) &&
           expiry_date.pack(stream);
}

// The year is compared first, because day numbers restart: an expiry on day 360 has passed by day
// 5 of the next year. In the same year the comparison is strict, so an option ending on day 200
// still holds on day 200 and has expired on day 201.
bool PLAYER_FIRST_OPTION_INFO::has_expired(const QV_SHORT_DATE &today) const
{
    return expiry_date.get_year() < today.get_year() ||
           (expiry_date.get_year() == today.get_year() && expiry_date.get_day_of_year() < today.get_day_of_year());
}

NEXT_SALE_PERCENTAGE_INFO::NEXT_SALE_PERCENTAGE_INFO(PERSON *player, CLUB *club, uint8_t percentage)
    : sale_percentage(percentage), pending_payments(made_from_transfer)
{
    set_player(player);
    former_club.set(club);
}

bool NEXT_SALE_PERCENTAGE_INFO::load(DATA_STREAM &stream, int16_t version)
{
    return load_person(stream) && read_reference(former_club, stream) && stream.read_char(sale_percentage) &&
           stream.read_char(pending_payments);
}

bool NEXT_SALE_PERCENTAGE_INFO::resolve(DATABASE &database)
{
    return resolve_person_and(database, former_club);
}

bool NEXT_SALE_PERCENTAGE_INFO::save(DATA_STREAM &stream) const
{
    return save_person(stream) && write_reference(former_club, stream) && stream.write_char(sale_percentage) &&
           stream.write_char(pending_payments);
}

// The bits do not follow the order of the kinds: kind 2 has 0x20 and kind 3 has 0x10, so a shift
// by the kind would give the wrong bit.
uint8_t NEXT_SALE_PERCENTAGE_INFO::clause_payment(uint8_t clause_kind)
{
    switch (clause_kind) {
    case APPEARANCE_MONEY_INFO::after_league_games:
        return 0x04;
    case APPEARANCE_MONEY_INFO::after_international_games:
        return 0x08;
    case APPEARANCE_MONEY_INFO::per_league_game:
        return 0x20;
    case APPEARANCE_MONEY_INFO::after_league_goals:
        return 0x10;
    default:
        return 0;
    }
}

// With only clause kind 0 carried and instalments present, the result is 0x01 + 0x08 + 0x20 + 0x10
// = 0x39. Taken from a fresh record's 0x2F, that leaves 0x06 pending: the carried clause and the
// instalments.
uint8_t NEXT_SALE_PERCENTAGE_INFO::transfer_fee_payments(uint8_t carried_clauses, bool has_instalments)
{
    uint8_t payments = transfer_fee_payment;
    for (uint8_t kind = 0; kind < 4; ++kind)
        if (!(carried_clauses & (1 << kind)))
            payments |= clause_payment(kind);
    if (!has_instalments)
        payments |= instalment_payments;
    return payments;
}

int32_t NEXT_SALE_PERCENTAGE_INFO::receive_payment(const CLUB *holder, int32_t payment, uint8_t payments)
{
    // Must come before the pending bits are cleared, so that a payment to the former club itself
    // leaves the record untouched.
    if (former_club.get() == holder)
        return 0;
    pending_payments &= static_cast<uint8_t>(~payments);
    // Taken in 64 bits: half of a fee of fifty million does not fit in 32 before the division.
    const int64_t share = int64_t(sale_percentage) * payment / 100;
    // The division drops fractions, so 15 percent of 333 gives 49. The clamp matters because the
    // percentage is a byte and may exceed 100, which can take the share past 32 bits.
    return static_cast<int32_t>(std::clamp<int64_t>(share, INT32_MIN, INT32_MAX));
}

// The count starts at 0, so a target of 0 makes the clause paid out from the start and count_match
// never pays.
APPEARANCE_MONEY_INFO::APPEARANCE_MONEY_INFO(PERSON *player, CLUB *club, uint8_t kind, uint8_t target,
                                             int32_t amount)
    : clause_amount(amount), target_count(target), clause_kind(kind)
{
    set_player(player);
    payee_club.set(club);
}

bool APPEARANCE_MONEY_INFO::load(DATA_STREAM &stream, int16_t version)
{
    return load_person(stream) && read_reference(payee_club, stream) && stream.read_long(clause_amount) &&
           stream.read_char(target_count) && stream.read_char(count_so_far) && stream.read_char(clause_kind);
}

bool APPEARANCE_MONEY_INFO::resolve(DATABASE &database)
{
    return resolve_person_and(database, payee_club);
}

bool APPEARANCE_MONEY_INFO::save(DATA_STREAM &stream) const
{
    return save_person(stream) && write_reference(payee_club, stream) && stream.write_long(clause_amount) &&
           stream.write_char(target_count) && stream.write_char(count_so_far) && stream.write_char(clause_kind);
}

bool APPEARANCE_MONEY_INFO::is_appearance_money_for(int32_t person_index) const
{
    return person_index == get_person_index();
}

// A per-game clause with target 3 and amount 1000 pays 1000 for each of three league games, then
// nothing. A goals clause with target 5 that stands at 4 pays once when two more goals take it to
// 6, and the first test stops later payments.
int32_t APPEARANCE_MONEY_INFO::count_match(bool league_game, bool international_game, int32_t league_goals)
{
    if (is_paid_out())
        return 0;
    int32_t added = 0;
    switch (clause_kind) {
    case after_league_games:
    case per_league_game:
        added = league_game ? 1 : 0;
        break;
    case after_international_games:
        added = international_game ? 1 : 0;
        break;
    case after_league_goals:
        added = league_game ? std::max(league_goals, 0) : 0;
        break;
    default:
        return 0;
    }
    // Without this return a per-game clause would also pay for a match that does not count towards
    // it.
    if (added == 0)
        return 0;
    // Capped because the count is one byte: 254 plus 3 would wrap to 1 and reopen a clause already
    // paid out.
    count_so_far = static_cast<uint8_t>(std::min<int32_t>(count_so_far + added, UINT8_MAX));
    // Paid for every game of the clause, or once as the count reaches the target.
    return clause_kind == per_league_game || is_paid_out() ? clause_amount : 0;
}

PLAYER_BUY_BACK_INFO::PLAYER_BUY_BACK_INFO(PERSON *player, CLUB *club, int32_t fee) : buy_back_fee(fee)
{
    set_player(player);
    buying_club.set(club);
}

bool PLAYER_BUY_BACK_INFO::load(DATA_STREAM &stream, int16_t version)
{
    return load_person(stream) && stream.read_long(buy_back_fee) && read_reference(buying_club, stream);
}

bool PLAYER_BUY_BACK_INFO::resolve(DATABASE &database)
{
    return resolve_person_and(database, buying_club);
}

bool PLAYER_BUY_BACK_INFO::save(DATA_STREAM &stream) const
{
    return save_person(stream) && stream.write_long(buy_back_fee) && write_reference(buying_club, stream);
}
