#include "database/persons/person_parts.h"

#include "database/database.h"
#include "database/persons/person_data.h"

namespace {

// The game's date, or none while there is no world.
bool get_game_date(QV_SHORT_DATE &date)
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    date = database->get_current_date();
    return true;
}

} // namespace

bool PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                  bool host)
{
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !whole || PERSON::save(stream, false, host);
}

int32_t PLAYER::get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                  const int32_t *choices, int32_t min_value, int64_t role_bits,
                                  int64_t role_extra, int32_t role_flags, uint16_t second_position,
                                  int32_t strict) const
{
    return 0;
}

bool NON_PLAYER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                      bool host)
{
    return !whole || PERSON::load(stream, false, database, table_id, index, host);
}

bool NON_PLAYER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !whole || PERSON::save(stream, false, host);
}

bool ACTUAL_PERSON::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                         bool host)
{
    return !host || date_of_birth.unpack(stream);
}

bool ACTUAL_PERSON::save(DATA_STREAM &stream, bool whole, bool host) const
{
    return !host || date_of_birth.pack(stream);
}

void ACTUAL_PERSON::replace_contract(CONTRACT *new_contract, CONTRACT *old_contract)
{
    for (int32_t i = 0; i < contracts.get_count(); ++i)
        if (contracts.get(i) == old_contract) {
            contracts.set(new_contract, i, true);
            return;
        }
}

uint8_t ACTUAL_PERSON::get_age(const QV_SHORT_DATE *date) const
{
    QV_SHORT_DATE on;
    if (date)
        on = *date;
    else if (!get_game_date(on))
        return 0;
    int32_t years = int32_t(on.get_year()) - date_of_birth.get_year();
    // Comparing days of the year would move a birthday by a day across leap years.
    const int32_t month = on.get_month();
    const int32_t birth_month = date_of_birth.get_month();
    if (month < birth_month ||
        (month == birth_month && on.get_day_of_month() < date_of_birth.get_day_of_month()))
        --years;
    if (years < 0)
        return 0;
    return years > 255 ? 255 : static_cast<uint8_t>(years);
}

int16_t ACTUAL_PERSON::get_days_at_club(bool approximate) const
{
    QV_SHORT_DATE today;
    if (!get_game_date(today))
        return 0;
    const int32_t days =
        approximate ? today.get_approx_days_since(club_team_date) : today.get_days_since(club_team_date);
    // A null joining date lies a century back; such a person has simply been there long.
    if (days > INT16_MAX)
        return INT16_MAX;
    if (days < INT16_MIN)
        return INT16_MIN;
    return static_cast<int16_t>(days);
}

uint8_t ACTUAL_PERSON::get_squad_status_at(const TEAM_BASE *team) const
{
    const CONTRACT *contract = team ? get_contract_with(team) : nullptr;
    return contract ? contract->get_squad_status() : no_squad_status;
}

int32_t ACTUAL_PERSON::get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team,
                                         NON_PLAYER *judge, const int32_t *choices, int32_t min_value,
                                         uint16_t second_position) const
{
    const PLAYER *player = dynamic_cast<const PLAYER *>(this);
    if (!player)
        return 0;
    return player->get_value_to_club(position, criteria, team, judge, choices, min_value, 0, 0, 0,
                                     second_position, 0);
}

uint8_t ACTUAL_PERSON::get_attribute(int32_t number) const
{
    return person_data ? static_cast<uint8_t>(person_data->get_attribute(number)) : 0;
}

void ACTUAL_PERSON::set_attribute(int32_t number, uint8_t value)
{
    if (person_data)
        person_data->set_attribute(number, static_cast<int8_t>(value));
}
