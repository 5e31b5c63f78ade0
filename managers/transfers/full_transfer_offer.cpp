/*
 * Keeps the terms and the exchange list of a transfer bid through clearing, saving, loading and
 * copying, and answers questions about them. write and read run the base class's part first and
 * then the same fields in the same order and width, so a change to one needs the matching change
 * to the other. can_add_exchange rests on involves_person to turn away someone already in the
 * deal, while add_exchange makes no such test, so a caller has to ask before adding. Money totals
 * are summed in 64 bits before they are narrowed.
 */
#include "managers/transfers/full_transfer_offer.h"

#include "competitions/transfer_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/number_clamp.h"
#include "managers/transfers/transfer_manager.h"

namespace {

// A term worth adding up: positive, and paid for a positive number of games or goals.
int64_t counted(int32_t amount, int32_t count)
{
    // The count is a gate and not a multiplier: 500000 for 30 games counts as 500000, and a count
    // of 0 drops the term.
    return amount > 0 && count > 0 ? amount : 0;
}

} // namespace

void FULL_TRANSFER_OFFER::clear_terms()
{
    // A new term has to be cleared here and carried by write, read and copy_values as well; left
    // out here, a reused offer would keep its old amount after setup.
    league_games_fee = 0;
    league_games_count = 0;
    international_games_fee = 0;
    international_games_count = 0;
    fee_per_league_game = 0;
    paid_league_games = 0;
    league_goals_fee = 0;
    league_goals_count = 0;
    instalment_months = 0;
    instalment_amount = 0;
    next_sale_percentage = 0;
    extra_amount = 0;
    extra_flag_a = 0;
    extra_flag_b = 0;
    promotion_fee = 0;
}

bool FULL_TRANSFER_OFFER::setup(PERSON *new_person, TEAM_BASE *team, int32_t new_fee)
{
    TRANSFER_OFFER::setup(new_person, team, new_fee);
    clear_terms();
    return false;
}

void FULL_TRANSFER_OFFER::add_exchange(PERSON *exchanged)
{
    EXCHANGED_PERSON entry;
    entry.person = exchanged;
    // A full list refuses the add, so the stored one-byte count always tells the truth.
    exchanges.add(entry);
}

bool FULL_TRANSFER_OFFER::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !TRANSFER_OFFER::write(stream))
        return false;
    // The signed counts travel as raw bytes, which read turns back: -1 goes out as 255 and returns
    // as -1. The number of exchanged people comes last, directly before the entries it counts.
    if (!stream.write_long(league_games_fee) || !stream.write_char(uint8_t(league_games_count)) ||
        !stream.write_long(international_games_fee) || !stream.write_char(uint8_t(international_games_count)) ||
        !stream.write_long(fee_per_league_game) || !stream.write_char(uint8_t(paid_league_games)) ||
        !stream.write_long(league_goals_fee) || !stream.write_char(uint8_t(league_goals_count)) ||
        !stream.write_long(instalment_amount) || !stream.write_char(uint8_t(instalment_months)) ||
        !stream.write_char(uint8_t(next_sale_percentage)) || !stream.write_long(extra_amount) ||
        !stream.write_char(extra_flag_a) || !stream.write_char(extra_flag_b) || !stream.write_long(promotion_fee) ||
        !stream.write_char(get_exchange_count()))
        return false;
    for (int32_t i = 0; i < exchanges.get_count(); ++i) {
        const EXCHANGED_PERSON *entry = exchanges.get_element_address(i);
        if (!stream.write_char(entry->contract_status) || !stream.write_long(entry->value) ||
            !database->write_person_reference(entry->person, stream, 0))
            return false;
    }
    return true;
}

bool FULL_TRANSFER_OFFER::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !TRANSFER_OFFER::read(stream))
        return false;
    uint8_t bytes[6] = {};
    uint8_t count = 0;
    if (!stream.read_long(league_games_fee) || !stream.read_char(bytes[0]) ||
        !stream.read_long(international_games_fee) || !stream.read_char(bytes[1]) ||
        !stream.read_long(fee_per_league_game) || !stream.read_char(bytes[2]) || !stream.read_long(league_goals_fee) ||
        !stream.read_char(bytes[3]) || !stream.read_long(instalment_amount) || !stream.read_char(bytes[4]) ||
        !stream.read_char(bytes[5]) || !stream.read_long(extra_amount) || !stream.read_char(extra_flag_a) ||
        !stream.read_char(extra_flag_b) || !stream.read_long(promotion_fee) || !stream.read_char(count))
        return false;
    // The counts are taken over once the whole block has arrived. The amounts were read straight
    // into the offer, so a failed read leaves it holding a mixture of old and new terms.
    league_games_count = int8_t(bytes[0]);
    international_games_count = int8_t(bytes[1]);
    paid_league_games = int8_t(bytes[2]);
    league_goals_count = int8_t(bytes[3]);
    instalment_months = int8_t(bytes[4]);
    next_sale_percentage = int8_t(bytes[5]);
    // The old entries go before new ones arrive; otherwise loading into a used offer would join
    // two lists.
    exchanges.clear(false, false);
    for (int32_t i = 0; i < count; ++i) {
        EXCHANGED_PERSON entry;
        if (!stream.read_char(entry.contract_status) || !stream.read_long(entry.value) ||
            !database->read_person_reference(entry.person, stream))
            return false;
        // A count beyond what the list can hold was never written by this game.
        if (exchanges.add(entry) < 0)
            return false;
    }
    return true;
}

TRANSFER_OFFER *FULL_TRANSFER_OFFER::copy_values(const TRANSFER_OFFER &other)
{
    TRANSFER_OFFER::copy_values(other);
    // The getter is not const, hence the cast; the other list is just read. The test against this
    // offer's own list matters when an offer is copied onto itself, as the clear would empty the
    // source before the loop.
    if (auto *list = const_cast<TRANSFER_OFFER &>(other).get_exchanges(); list && list != &exchanges) {
        exchanges.clear(false, false);
        for (int32_t i = 0; i < list->get_count(); ++i)
            exchanges.add(*list->get_element_address(i));
    }
    league_games_fee = other.get_league_games_fee();
    league_games_count = other.get_league_games_count();
    international_games_fee = other.get_international_games_fee();
    international_games_count = other.get_international_games_count();
    fee_per_league_game = other.get_fee_per_league_game();
    paid_league_games = other.get_paid_league_games();
    league_goals_fee = other.get_league_goals_fee();
    league_goals_count = other.get_league_goals_count();
    instalment_months = other.get_instalment_months();
    instalment_amount = other.get_instalment_amount();
    next_sale_percentage = other.get_next_sale_percentage();
    extra_amount = other.get_extra_amount();
    extra_flag_a = other.get_extra_flag_a();
    extra_flag_b = other.get_extra_flag_b();
    promotion_fee = other.get_promotion_fee();
    return this;
}

int32_t FULL_TRANSFER_OFFER::get_fee_for_news(bool *has_add_ons) const
{
    // The caller may pass null when it does not need the flag. Instalments do not set it, as the
    // returned sum already contains them.
    if (has_add_ons)
        *has_add_ons = league_games_fee > 0 || international_games_fee > 0 || fee_per_league_game > 0 ||
                       league_goals_fee > 0 || promotion_fee > 0 || next_sale_percentage > 0 || extra_flag_b != 0;
    return clamp_to_int32(double(int64_t(fee) + instalment_amount));
}

EXCHANGED_PERSON *FULL_TRANSFER_OFFER::get_exchange(int32_t index) const
{
    return const_cast<EXCHANGED_PERSON *>(exchanges.get_element_address(index));
}

bool FULL_TRANSFER_OFFER::can_add_exchange(const PERSON *exchanged) const
{
    if (!exchanged || !person || involves_person(exchanged))
        return false;
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    const DATABASE *database = get_database();
    const TEAM_CONTAINER *holder = person->get_club();
    if (!manager || !database || !holder || !buying_team)
        return false;
    // Without rules for the team the date test is skipped, and the market check below still
    // applies.
    if (const TRANSFER_RULES *rules = manager->get_rules_for_team(buying_team)) {
        const QV_SHORT_DATE today(database->get_current_date());
        // Both are counted in days from today: with b at 5, an a of 15 passes and 16 is refused.
        const int32_t a = rules->get_next_transfer_date(buying_team, exchanged, nullptr, nullptr).get_days_since(today);
        const int32_t b = rules->get_next_transfer_date(buying_team, person, nullptr, nullptr).get_days_since(today);
        // He must be free to join the other club about when the offer's player can come.
        if (b + 10 < a)
            return false;
    }
    return manager->can_offer_player_in_exchange(buying_team, exchanged, holder->get_first_team());
}

bool FULL_TRANSFER_OFFER::involves_person(const PERSON *someone) const
{
    // Null has to leave first: an offer whose own person is still unset would otherwise match it.
    if (!someone)
        return false;
    if (someone == person)
        return true;
    for (int32_t i = 0; i < exchanges.get_count(); ++i)
        if (exchanges.get_element_address(i)->person == someone)
            return true;
    return false;
}

int32_t FULL_TRANSFER_OFFER::get_add_on_total() const
{
    int64_t total = league_games_count > 0 && league_games_fee > 0 ? league_games_fee : 0;
    total += counted(international_games_fee, international_games_count);
    // This fee is the one multiplied by its count; the others are lump sums. 10000 a game for 20
    // games adds 200000, and a negative number of games adds nothing.
    total += int64_t(counted(fee_per_league_game, 1)) * (paid_league_games > 0 ? paid_league_games : 0);
    total += counted(league_goals_fee, league_goals_count);
    return clamp_to_int32(double(total));
}

bool FULL_TRANSFER_OFFER::set_contract_status(const PERSON *someone, uint8_t status)
{
    if (TRANSFER_OFFER::set_contract_status(someone, status))
        return true;
    // The list is searched when the base class has not taken the status. The null test sits in the
    // loop condition, so a null person skips the search and ends in false.
    for (int32_t i = 0; someone && i < exchanges.get_count(); ++i)
        if (EXCHANGED_PERSON *entry = exchanges.get_element_address(i); entry->person == someone) {
            entry->contract_status = status;
            return true;
        }
    return false;
}
