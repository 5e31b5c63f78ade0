// The world's contracts made ready for a new game: dates the world leaves open or in the
// past, the terms the database implies and the players' values.
#include "managers/contracts/contract_manager.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "managers/contracts/contract_support.h"
#include "managers/transfers/transfer_manager.h"

namespace {

// Contracts of the world that end within this many days of the start run on.
constexpr int16_t cut_off_days = 90;
// The draws of one person: his joining date, then four for each contract.
constexpr uint32_t joining_draw = 1;
constexpr uint32_t first_contract_draw = 8;

// The month contracts end in the employer's nation; June without one.
int32_t contract_end_month(const CONTRACT *contract)
{
    const auto *club = dynamic_cast<const CLUB *>(contract->get_employer());
    const TEAM_CONTAINER *nation = club ? club->get_nation() : nullptr;
    return nation ? nation->get_rules_season_month() : 5;
}

QV_SHORT_DATE birthday_in(const PERSON *person, int32_t year)
{
    const QV_SHORT_DATE birth = person->get_date_of_birth();
    QV_SHORT_DATE date;
    date.set_date(birth.get_day_of_month(), birth.get_month(), uint16_t(year), 0);
    return date;
}

// The youth side of the employing club, when its age limit is above the player's age.
const TEAM *youth_team_for(const CONTRACT *contract, int32_t age)
{
    const auto *club = dynamic_cast<const CLUB *>(contract->get_employer());
    const TEAM *youth = club ? club->get_youth_team() : nullptr;
    return youth && youth->get_age_limit() > age ? youth : nullptr;
}

} // namespace

void CONTRACT_MANAGER::setup_new_game()
{
    // A closed game's decisions name the persons of another world.
    decisions.clear(true, true);
    next_decision = 0;
    const DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    const QV_SHORT_DATE today = contract_support::today();
    const QV_DATE &start = database->get_game_start_date();
    const QV_SHORT_DATE cut_off =
        QV_SHORT_DATE(start.get_day_of_year(), start.get_year()).add_days(cut_off_days);
    const QV_SHORT_DATE no_end(1, 1900);
    const int32_t count = persons->get_count();
    for (int32_t i = 0; i < count; ++i) {
        auto *person = dynamic_cast<ACTUAL_PERSON *>(persons->get_record(i));
        if (!person)
            continue;
        const QV_SHORT_DATE joined = person->get_club_team_date();
        if (joined.get_year() == 1900 && joined.get_day_of_year() == 0)
            person->set_club_team_date(
                today.subtract_days(int16_t(300 + contract_support::draw(600, person, joining_draw))));
        ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        if (person->get_contract_count() == 0 && player) {
            player->set_stored_value(0);
            player->set_value(0);
        }
        const int32_t age = person->get_age(&today);
        for (int32_t c = person->get_contract_count() - 1; c >= 0; --c) {
            CONTRACT *contract = person->get_contract(c);
            if (!contract)
                continue;
            const uint32_t draw = first_contract_draw + 4 * uint32_t(c);
            const int32_t month = contract_end_month(contract);
            if (player && age <= 16) {
                const TEAM *youth = youth_team_for(contract, age);
                if (person->get_age(&cut_off) < 17 || !youth)
                    contract->end_date = no_end;
                else
                    contract->end_date = birthday_in(person, today.get_year() + youth->get_age_limit() - age);
            } else if (contract->get_end_date().is_before(cut_off)) {
                const TEAM *youth = player ? youth_team_for(contract, age) : nullptr;
                if (youth) {
                    contract->end_date = birthday_in(person, today.get_year() + youth->get_age_limit() - age);
                } else {
                    const int32_t day = contract_support::draw(28, person, draw) + 1;
                    const int32_t years = contract_support::draw(5, person, draw + 1) + 1;
                    contract->end_date.set_date(day, month, uint16_t(today.get_year() + years), 0);
                }
            }
            const QV_SHORT_DATE started = contract->get_start_date();
            if (started.get_year() != 1900 && started.get_year() < 1980) {
                const int32_t day = contract_support::draw(28, person, draw + 2) + 1;
                const int32_t years = contract_support::draw(5, person, draw + 3) + 1;
                contract->start_date.set_date(day, month, uint16_t(today.get_year() - years), 0);
            }
            contract->setup_for_person(person);
            if (!player)
                continue;
            TEAM_BASE *team = player->get_club_team();
            auto *club = dynamic_cast<CLUB *>(team ? team->get_owner() : nullptr);
            if (!club)
                continue;
            player->set_value(player->get_transfer_value(club, true, player->get_value()));
            const int32_t limit = club->get_fee_limit_for_player(player, nullptr);
            const int32_t stored = player->get_stored_value();
            const int32_t current = stored != 0 ? stored : limit;
            // A stored value far from what the club would let him go for is replaced.
            const bool near = 0.8 * limit <= current && current <= 2.0 * limit;
            player->set_stored_value(near ? current : limit);
        }
    }
    if (TRANSFER_MANAGER *market = get_transfer_manager())
        market->add_release_clauses();
}
