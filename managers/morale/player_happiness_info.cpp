#include "managers/morale/player_happiness_info.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "managers/morale/morale_values.h"

namespace {

bool write_persons(DATA_STREAM &stream, const std::vector<PERSON *> &persons)
{
    const DATABASE *database = get_database();
    const size_t count = persons.size() > 255 ? 255 : persons.size();
    if (!database || !stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!database->write_person_reference(persons[i], stream, 0))
            return false;
    return true;
}

bool read_persons(DATA_STREAM &stream, std::vector<PERSON *> &persons)
{
    persons.clear();
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !stream.read_char(count))
        return false;
    for (uint8_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        if (!database->read_person_reference(person, stream))
            return false;
        persons.push_back(person);
    }
    return true;
}

} // namespace

void PLAYER_HAPPINESS_INFO::fill(PERSON *person, const PERSON *viewer)
{
    if (!person)
        return;
    nationality = person->get_nationality();
    professional = professionalism(person) >= 15;
    unprofessional = professionalism(person) <= 5;
    ambitious = ambition(person) >= 15;
    unambitious = ambition(person) <= 5;
    loyal = loyalty(person) >= 15;
    disloyal = loyalty(person) <= 5;
    restless = professionalism(person) < 10 && temperament(person) < 6 && pressure(person) > 5;
    hot_headed = temperament(person) <= 5;
    low_pressure = pressure(person) < 6;
    determined = determination(person) >= 15;
    calm = temperament(person) >= 15;
    retiring = person->get_flags() & 1;
    const int32_t age = person->get_age(nullptr);
    const PLAYER *player = PERSON::as_player(person);
    is_player = PERSON::as_actual_player(person) != nullptr;
    if (player) {
        const bool keeper = player->get_goalkeeper_rating() >= 15;
        old = age > (keeper ? 35 : 33);
        young = age < (keeper ? 25 : 23);
    } else {
        old = age > 60;
        young = age <= 34;
    }
    if (is_player)
        national_reputation = player->get_home_reputation();
    TEAM *team = dynamic_cast<TEAM *>(person->get_club_team());
    if (!team)
        return;
    club = team->get_club();
    team_reputation = team->get_reputation();
    const int32_t days = person->get_days_at_club(true);
    new_arrival = days < loyalty(person) - pressure(person) + 90;
    settled = !new_arrival && days > 180;
    long_serving = !new_arrival && days > 600;
    above_his_club = is_player && national_reputation > team_reputation;
    if (const CONTRACT *contract = person->get_contract_with(team)) {
        happiness = contract->happiness;
        reasons_low = contract->get_happiness_low();
        reasons_high = contract->get_happiness_high();
        listed = (contract->transfer_status & 1) != 0;
        status_bit_8 = (contract->transfer_status & 8) != 0;
        status_bit_2 = (contract->transfer_status & 2) != 0;
        appearances = static_cast<uint8_t>(consecutive_appearances(contract));
    }
    PERSON *manager = team->get_manager();
    no_manager = manager == nullptr;
    if (manager) {
        const int32_t manager_reputation = manager->get_reputation_seen_by(nullptr, false);
        manager_above_club = manager_reputation > team_reputation + 750;
        manager_below_club = manager_reputation < team_reputation - 1250;
        manager_settled = manager->get_days_at_club(true) > 90;
    }
    viewer_is_his_manager = viewer && viewer == manager;
    viewer_at_his_club = viewer && viewer->get_club() == person->get_club();
}

bool PLAYER_HAPPINESS_INFO::write(DATA_STREAM &stream) const
{
    const uint8_t first[] = {new_arrival, long_serving, settled,      above_his_club, low_pressure, ambitious,
                             restless,    unambitious,  professional, unprofessional, hot_headed,   loyal,
                             disloyal,    is_player,    old,          young};
    for (uint8_t value : first)
        if (!stream.write_char(value))
            return false;
    if (!stream.write_short(happiness) || !stream.write_char(status) || !stream.write_char(listed) ||
        !stream.write_char(status_bit_8) || !stream.write_char(status_bit_2) ||
        !stream.write_short(national_reputation) || !stream.write_char(leaving) ||
        !stream.write_char(retiring) || !stream.write_char(contract_ending) ||
        !stream.write_short(team_reputation) || !stream.write_char(manager_under_pressure) ||
        !stream.write_char(manager_above_club) || !stream.write_char(appearances) ||
        !stream.write_char(season_under_way) || !DATABASE::write_club_reference(club, stream) ||
        !stream.write_char(manager_weak_at_tactics) || !stream.write_char(manager_weak_at_selection) ||
        !stream.write_char(underpaid) || !stream.write_char(current_position) ||
        !stream.write_char(predicted_position) || !stream.write_char(losing_run) ||
        !stream.write_char(long_injury) || !stream.write_char(form_figure) ||
        !DATABASE::write_record_reference_16(nationality, stream) || !stream.write_char(determined) ||
        !stream.write_char(calm))
        return false;
    if (!write_persons(stream, disliked_team_mates) || !write_persons(stream, stars_sold) ||
        !write_persons(stream, youngsters_sold) || !write_persons(stream, rivals_signed))
        return false;
    return stream.write_char(viewer_is_his_manager) &&
           stream.write_int64(static_cast<int64_t>(uint64_t(reasons_high) << 32 | reasons_low)) &&
           stream.write_char(manager_settled) && stream.write_char(manager_below_club) &&
           stream.write_float(average_rating) && stream.write_double(discipline_rate) &&
           stream.write_char(matches_played) && stream.write_char(league_appearances) &&
           stream.write_char(viewer_at_his_club) && stream.write_char(club_appearances) &&
           stream.write_char(under_achievement) && stream.write_char(considering_offer) &&
           stream.write_char(first_contract_due) && stream.write_char(no_manager);
}

bool PLAYER_HAPPINESS_INFO::read(DATA_STREAM &stream)
{
    uint8_t *const first[] = {&new_arrival,  &long_serving,   &settled,    &above_his_club,
                              &low_pressure, &ambitious,      &restless,   &unambitious,
                              &professional, &unprofessional, &hot_headed, &loyal,
                              &disloyal,     &is_player,      &old,        &young};
    for (uint8_t *value : first)
        if (!stream.read_char(*value))
            return false;
    DATABASE *database = get_database();
    if (!database)
        return false;
    if (!stream.read_short(happiness) || !stream.read_char(status) || !stream.read_char(listed) ||
        !stream.read_char(status_bit_8) || !stream.read_char(status_bit_2) ||
        !stream.read_short(national_reputation) || !stream.read_char(leaving) ||
        !stream.read_char(retiring) || !stream.read_char(contract_ending) ||
        !stream.read_short(team_reputation) || !stream.read_char(manager_under_pressure) ||
        !stream.read_char(manager_above_club) || !stream.read_char(appearances) ||
        !stream.read_char(season_under_way) || !database->read_club_reference(club, stream) ||
        !stream.read_char(manager_weak_at_tactics) || !stream.read_char(manager_weak_at_selection) ||
        !stream.read_char(underpaid) || !stream.read_char(current_position) ||
        !stream.read_char(predicted_position) || !stream.read_char(losing_run) ||
        !stream.read_char(long_injury) || !stream.read_char(form_figure) ||
        !database->read_nation_reference(nationality, stream) || !stream.read_char(determined) ||
        !stream.read_char(calm))
        return false;
    if (!read_persons(stream, disliked_team_mates) || !read_persons(stream, stars_sold) ||
        !read_persons(stream, youngsters_sold) || !read_persons(stream, rivals_signed))
        return false;
    int64_t reasons = 0;
    if (!stream.read_char(viewer_is_his_manager) || !stream.read_int64(reasons))
        return false;
    reasons_low = static_cast<uint32_t>(uint64_t(reasons));
    reasons_high = static_cast<uint32_t>(uint64_t(reasons) >> 32);
    return stream.read_char(manager_settled) && stream.read_char(manager_below_club) &&
           stream.read_float(average_rating) && stream.read_double(discipline_rate) &&
           stream.read_char(matches_played) && stream.read_char(league_appearances) &&
           stream.read_char(viewer_at_his_club) && stream.read_char(club_appearances) &&
           stream.read_char(under_achievement) && stream.read_char(considering_offer) &&
           stream.read_char(first_contract_due) && stream.read_char(no_manager);
}
