#include "managers/edit_sessions/add_manager_edit_session.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "foundation/error_reporter.h"
#include "game/game.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/tactics_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <new>

namespace {

// The birth year of a manager whose age is not believable for the job.
constexpr uint16_t stand_in_birth_year = 1967;
constexpr int32_t youngest_manager = 30;
constexpr int32_t oldest_manager = 45;
// What his appointment means to the humans who follow the team.
constexpr uint8_t appointment_importance = 10;
// "TIME FOR A CHANGE": a manager replaced by a newcomer.
constexpr uint8_t sacking_reason = 6;

void give_name(HUMAN_NON_PLAYER &manager, const RAW_STRING &text, bool first)
{
    PERSON_NAME *name = first ? manager.get_first_name(nullptr) : manager.get_second_name(nullptr);
    if (name) {
        name->set_text(text);
        return;
    }
    name = new PERSON_NAME;
    name->set_text(text);
    if (first)
        manager.set_first_name(name);
    else
        manager.set_second_name(name);
}

FULL_CONTRACT *make_contract()
{
    return new (std::nothrow) FULL_CONTRACT;
}

} // namespace

ADD_MANAGER_EDIT_SESSION::CONTRACT_MAKER ADD_MANAGER_EDIT_SESSION::contract_maker = make_contract;

void ADD_MANAGER_EDIT_SESSION::set_team(const TEAM_BASE *team)
{
    team_id = team ? team->get_unique_id() : no_team;
}

void ADD_MANAGER_EDIT_SESSION::set_favourite_club(const CLUB *club)
{
    favourite_club_id = club ? club->get_unique_id() : no_favourite_club;
}

TEAM_BASE *ADD_MANAGER_EDIT_SESSION::get_team() const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    return teams ? dynamic_cast<TEAM_BASE *>(teams->find_by_id(team_id)) : nullptr;
}

bool ADD_MANAGER_EDIT_SESSION::refuse(const char *text, const TEAM_BASE *team)
{
    refusal = RAW_STRING(text);
    if (team)
        refusal.insert_client(1, team);
    return false;
}

bool ADD_MANAGER_EDIT_SESSION::create_manager()
{
    refusal.clear();
    DATABASE *database = get_database();
    if (!manager || !database) {
        report_error(true, "ADD_MANAGER_EDIT_SESSION::create_manager() - There is no manager record.", 0);
        return refuse("There is no manager to add.", nullptr);
    }
    if (done)
        return refuse("This manager has already been added.", nullptr);

    // Every refusal comes before the first change.
    TEAM_BASE *team = get_team();
    if (!team)
        return refuse("No team has been chosen.\n\nPlease pick a team to manage.", nullptr);
    // The assigned manager, or the caretaker who stands in for none.
    const auto *side = dynamic_cast<const TEAM *>(team);
    const PERSON *running = side ? side->get_manager() : nullptr;
    if (running && running->is_human())
        return refuse("<%team#1-short> have already been chosen by another player.\n\n"
                      "Please pick another team to manage.",
                      team);
    if (!can_take_team(team))
        return refuse("<%team#1-short> cannot be managed.\n\nPlease pick another team to manage.", team);
    if (first_name.get_length() > longest_name || last_name.get_length() > longest_name)
        return refuse("The manager's names are too long.", nullptr);
    if (use_password && password.get_length() > longest_password)
        return refuse("The password is too long.", nullptr);
    if (use_password && !password.equals(password_check))
        return refuse("The two passwords are not the same.", nullptr);
    TEAM_CONTAINER *owner = team->get_owner();
    CLUB *club = team->get_club();
    FULL_CONTRACT *contract = nullptr;
    if (club && club->get_finance()) {
        contract = contract_maker();
        if (!contract) {
            report_error(true, "ADD_MANAGER_EDIT_SESSION::create_manager() - Could not allocate the contract.", 0);
            return refuse("The manager's contract could not be made.", nullptr);
        }
    }
    // Only a one-way hash is kept, and only once it could be made.
    if (!manager->set_password(use_password ? password : RAW_STRING())) {
        delete contract;
        report_error(true, "ADD_MANAGER_EDIT_SESSION::create_manager() - Could not keep the password.", 0);
        return refuse("The password could not be kept.", nullptr);
    }

    // He becomes a whole person of the world: names, staff and personal data.
    give_name(*manager, first_name, true);
    give_name(*manager, last_name, false);
    database->add_human_manager(manager, nullptr);

    const QV_SHORT_DATE today(database->get_current_date());
    if (owner) {
        // A club's manager he replaces is sacked as the board sacks any manager: his record,
        // the news and the movement trace show it. The board gives no reason of its own, so
        // none is drawn: it is time for a change.
        MANAGER_MANAGER *jobs = get_manager_manager();
        if (club && jobs && side && side->get_appointed_manager() && side->get_appointed_manager() != manager)
            jobs->sack_manager(club, 1, sacking_reason);
        // Otherwise (a national side) the man he replaces leaves under the post he holds
        // here. A caretaker keeps his: the new manager sends him back to it.
        if (PERSON *previous = side ? side->get_appointed_manager() : nullptr; previous && previous != manager)
            owner->remove_person(previous, previous->get_club() == owner ? previous->get_club_job()
                                                                       : previous->get_national_job(),
                                 nullptr, true);
        owner->add_person(manager, job_codes::manager, nullptr, &today, 255);
    }
    if (contract) {
        contract->setup_terms(manager, club, 0, -1, job_codes::manager);
        manager->add_contract(contract);
    }
    if (HUMAN_NON_PLAYERS *registry = get_human_registry())
        registry->add_human(manager);

    manager->set_nationality(nationality);
    const DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
    if (auto *favourite = clubs ? dynamic_cast<CLUB *>(clubs->find_by_id(favourite_club_id)) : nullptr)
        manager->raise_relation_kind3(favourite, 100);

    manager->set_date_of_birth(date_of_birth);
    const int32_t age = manager->get_age(nullptr);
    if (age < youngest_manager || age > oldest_manager)
        manager->set_date_of_birth(QV_SHORT_DATE(date_of_birth.get_day_of_month(), date_of_birth.get_month(),
                                                 stand_in_birth_year, 0));
    done = 1;
    manager->in_game = 1;

    GAME *game = get_game();
    if (game) {
        game->add_human_manager(manager);
        game->send_screen_message(game_server_codes::refresh, game_status_screen_id, nullptr, nullptr);
    }

    if (club) {
        if (MANAGER_MANAGER *jobs = get_manager_manager())
            jobs->on_manager_appointed(club, 0);
    } else if (NEWS *news = get_news()) {
        INTERNATIONAL_MANAGER_APPOINTED_NEWS item;
        item.setup(manager, team);
        news->send_news_to_team_and_interested_humans(item, team, appointment_importance);
    }

    if (FOG_OF_WAR *fog = get_fog_of_war())
        fog->add_manager_fog(manager);
    if (SCOUT_MANAGER *scouting = get_scout_manager())
        scouting->setup_human_searches(manager);
    if (TACTICS_MANAGER *tactics = get_tactics_manager(); tactics && !tactics->find_human_tactics_data(manager))
        tactics->add_human(manager);
    if (SHORTLIST_MAN *shortlists = get_shortlist_man(); shortlists && club)
        shortlists->update_club_requirements(club->get_index(), nullptr, squad_review_flags::outside_review,
                                             -1);
    return true;
}

bool ADD_MANAGER_EDIT_SESSION::can_take_team(const TEAM_BASE *team)
{
    if (!team || team->get_kind() != TEAM_BASE::first_team)
        return false;
    const TEAM_CONTAINER *owner = team->get_owner();
    if (!owner)
        return false;
    const PERSON *manager = owner->get_manager();
    if (manager && manager->is_human())
        return false;
    const NATION *nation = team->get_nation();
    if (!team->is_national()) {
        // A stored competition that no rule group runs answers inactive by itself.
        const auto *side = dynamic_cast<const TEAM *>(team);
        const COMP *division = side ? side->get_division() : nullptr;
        if (!division || !division->is_active(true))
            return false;
        // A group the world's divisions do not fit is never played: its clubs are as free
        // as those of a nation without rules.
        const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
        return !group || group->active != 0 || group->is_unplayable();
    }
    return nation && nation->get_kept_staff_count() >= NATION::staff_for_national_team;
}
