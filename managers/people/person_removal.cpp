// A player leaving the world: his record gives way to a retired person (or to a staff
// record for a player who carries on on a club's staff), and every manager that keeps
// something about players lets go of him.
#include "managers/people/regeneration_manager.h"

#include "competitions/discipline.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/light_persons.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "foundation/message.h"
#include "managers/awards/person_record_manager.h"
#include "managers/discipline/awol_manager.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/people/injury_manager.h"
#include "managers/people/regeneration_records.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/training/training_manager.h"
#include "managers/transfers/transfer_manager.h"

namespace {

RAW_STRING name_text(const PERSON_NAME *name)
{
    return name ? name->get_text() : RAW_STRING();
}

template <class RECORD, int32_t STEP>
void remove_all(DEL_STEP_ARRAY<RECORD *, int16_t, STEP> &list, int32_t person)
{
    for (int32_t i = list.get_count() - 1; i >= 0; --i)
        if (list.get(i)->person == person)
            list.remove(i, true, true);
}

// A player who is also on a club's staff goes on there as a staff member: his playing
// posts end (all his posts when his job holds no staff role), and the staff record that
// takes his index takes his place in the club's staff lists too, so that none of them
// keeps the old record.
PERSON *make_staff_successor(ACTUAL_PERSON &old)
{
    if (job_has_staff_role(old.get_club_job())) {
        old.leave_playing_posts();
        // A club that keeps him on its staff takes him out of its squad only: the playing
        // contracts end here.
        for (int32_t i = old.get_contract_count() - 1; i >= 0; --i) {
            CONTRACT *contract = old.get_contract(i);
            if (contract && (contract->get_contract_kind() == contract_kinds::league ||
                             (job_is_player(contract->get_job_code()) &&
                              !job_has_staff_role(contract->get_job_code()))))
                old.remove_contract(contract);
        }
    } else {
        old.leave_all_posts();
    }
    TEAM_BASE *side = old.get_club_team();
    TEAM_CONTAINER *club = side ? side->get_owner() : nullptr;
    const uint8_t job = old.get_club_job();
    const QV_SHORT_DATE joined = old.get_club_team_date();
    if (club)
        club->remove_person(&old, job, side, false);
    auto *staff = new ACTUAL_NON_PLAYER;
    staff->copy_from(old);
    if (club && !club->add_person(staff, job, side, &joined, 255))
        staff->leave_all_posts();
    return staff;
}

} // namespace

void REGENERATION_MANAGER::drop_person_entries(int32_t index)
{
    if (index < 0)
        return;
    remove_all(retirements, index);
    remove_all(second_retirements, index);
    remove_all(reconsiderations, index);
    remove_all(second_reconsiderations, index);
}

bool REGENERATION_MANAGER::remove_person(PERSON *person)
{
    if (!person)
        return false;
    // What he was, read before anything changes.
    const uint8_t job = person->get_club_job();
    TEAM_BASE *team = person->get_club_team();
    const int32_t index = person->get_index();
    DATABASE *database = get_database();

    // Every process hears of him while he is still at his index.
    if (database) {
        QVOS_MSG message;
        if (database->write_person_reference(person, message, 0))
            broadcast_event(process_events::person_removed, &message);
    }

    ACTUAL_PERSON *real = PERSON::as_actual_person(person);
    if (!person->is_player() || !real)
        return false;

    PERSON *successor = nullptr;
    if (person->is_non_player() && team) {
        successor = make_staff_successor(*real);
    } else {
        real->leave_all_posts();
        auto *retired = new RETIRED_PERSON(person->get_unique_id(), name_text(person->get_first_name(nullptr)),
                                           name_text(person->get_second_name(nullptr)));
        retired->set_last_club_job(job);
        successor = retired;
    }
    if (database && index >= 0) {
        successor->set_unique_id(person->get_unique_id());
        database->replace_person(successor, index);
    } else {
        delete successor;
    }
    // His retirement plan and answer were his, not his successor's at the same index.
    drop_person_entries(index);

    if (TRANSFER_MANAGER *transfers = get_transfer_manager()) {
        real->withdraw_pending_contract_offers();
        while (real->get_transfer_offer_count() > 0)
            real->remove_transfer_offer(real->get_transfer_offer_list()->get(0));
        transfers->remove_work_permit(person);
    }
    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
        shortlists->process_player_retirement(person);

    // The managers that keep players are told only of a real player, those that keep
    // persons of anyone.
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (player) {
        if (INJURY_MANAGER *injuries = get_injury_manager())
            injuries->process_retirement(player);
        if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager())
            stats->process_retirement(player);
    }
    if (PERSON_RECORD_MANAGER *records = get_person_record_manager())
        records->process_retirement(person);
    if (player) {
        if (DISCIPLINE *discipline = get_discipline())
            discipline->process_retirement(player);
        if (TACTICS_MANAGER *tactics = get_tactics_manager())
            tactics->process_retirement(player, team);
        if (AWOL_MANAGER *absences = get_awol_manager())
            absences->process_retirement(player);
        if (SCOUT_MANAGER *scouts = get_scout_manager())
            scouts->remove_person_from_searches(player);
    }
    if (TRAINING_MANAGER *training = get_training_manager())
        training->proces_player_retirement(person);
    if (FOG_OF_WAR *fog = get_fog_of_war())
        fog->process_retirement(person);

    if (database)
        database->get_person_language_links().remove_links_of(person);
    CLUB *club = team ? team->get_club() : nullptr;
    if (CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr)
        finance->update_wage_total();
    return true;
}
