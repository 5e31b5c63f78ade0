#include "managers/transfers/transfer_offer_kinds.h"

#include "database/clubs/team.h"
#include "database/clubs/transfer_info.h"

namespace {

EXCHANGED_PERSON *exchange_at(const ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, int32_t index)
{
    return const_cast<EXCHANGED_PERSON *>(exchanges.get_element_address(index));
}

bool is_exchanged(const ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, const PERSON *someone)
{
    for (int32_t i = 0; i < exchanges.get_count(); ++i)
        if (exchanges.get_element_address(i)->person == someone)
            return true;
    return false;
}

void append_exchange(ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, PERSON *exchanged)
{
    EXCHANGED_PERSON entry;
    entry.person = exchanged;
    exchanges.add(entry);
}

bool remove_exchange_at(ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, int32_t index)
{
    if (index < 0 || index >= exchanges.get_count())
        return false;
    exchanges.remove(index, false, true);
    return true;
}

bool set_exchange_status(ARRAY<EXCHANGED_PERSON, int8_t> &exchanges, const PERSON *someone, uint8_t status)
{
    for (int32_t i = 0; someone && i < exchanges.get_count(); ++i)
        if (EXCHANGED_PERSON *entry = exchanges.get_element_address(i); entry->person == someone) {
            entry->contract_status = status;
            return true;
        }
    return false;
}

} // namespace

void LEAGUE_SWAP_OFFER::add_exchange(PERSON *exchanged)
{
    append_exchange(exchanges, exchanged);
}

EXCHANGED_PERSON *LEAGUE_SWAP_OFFER::get_exchange(int32_t index) const
{
    return exchange_at(exchanges, index);
}

bool LEAGUE_SWAP_OFFER::involves_person(const PERSON *someone) const
{
    return someone == person || (someone && is_exchanged(exchanges, someone));
}

bool LEAGUE_SWAP_OFFER::remove_exchange(int32_t index)
{
    return remove_exchange_at(exchanges, index);
}

bool LEAGUE_SWAP_OFFER::set_contract_status(const PERSON *someone, uint8_t status)
{
    return TRANSFER_OFFER::set_contract_status(someone, status) || set_exchange_status(exchanges, someone, status);
}

PLAYER_FIRST_OPTION_INFO *FIRST_OPTION_OFFER::build_first_option_info() const
{
    if (!person)
        return nullptr;
    CLUB *club = buying_team ? buying_team->get_club() : nullptr;
    return new PLAYER_FIRST_OPTION_INFO(person, club, option_price, option_years);
}
