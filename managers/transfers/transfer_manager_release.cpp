// A club lets a person go: whether it may now, the board's say on a free transfer, the
// person's feelings about it, and the release itself.
#include "managers/transfers/transfer_manager.h"

#include "competitions/player_stats_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "managers/awards/person_record_manager.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/training/training_manager.h"
#include "news/kinds/contract_end_news.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <limits>

namespace {

// Contracts this far from their end, or further, owe nothing on release.
constexpr int32_t unpaid_days_limit = 3000;
// A release is news for every human interested in the person at this importance.
constexpr uint8_t release_importance = 6;
// A person older than this minds being kept or let go by his manager.
constexpr uint8_t minding_age = 22;
constexpr uint8_t minding_attribute = 5;
// The relationship levels the feelings reach.
constexpr uint8_t resentment = 25;
constexpr uint8_t bitterness = 50;
constexpr int16_t all_sets = -1;

TEAM *first_team_of(const CLUB *club)
{
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

PERSON *manager_of(const CLUB *club)
{
    const TEAM *first = first_team_of(club);
    return first ? first->get_manager() : nullptr;
}

HUMAN_NON_PLAYER *active_human_of(const CLUB *club)
{
    const TEAM *first = first_team_of(club);
    PERSON *manager = nullptr;
    if (!first || !first->is_human_managed(false, manager))
        return nullptr;
    return PERSON::as_human_non_player(manager);
}

bool is_player_on_loan(PERSON *person)
{
    const PLAYER *player = PERSON::as_player(person);
    return player && player->is_on_loan();
}

} // namespace

int32_t get_remaining_wages(const PERSON *person)
{
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    if (!contract)
        return 0;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    const int32_t days = contract->days_until_end(&today);
    if (days < 0 || days >= unpaid_days_limit)
        return 0;
    // A top wage for 2,999 days runs past 32 bits.
    const int64_t wages = int64_t(contract->weekly_wage) * days / 7;
    if (wages > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (wages < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wages);
}

bool TRANSFER_MANAGER::can_release(PERSON *person, HUMAN_NON_PLAYER *human, bool ignore_age) const
{
    if (!person)
        return false;
    // His release already waits in the human's queue.
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (human && sessions &&
        sessions->find_committed_edit_session(human, edit_session_types::free_transfer, person->get_index(), -1))
        return false;
    if (is_player_on_loan(person))
        return false;
    if (count_open_offers(person, nullptr) > 0)
        return false;
    return ignore_age || person->get_age(nullptr) > 23;
}

void TRANSFER_MANAGER::release_on_free_transfer(PERSON *person)
{
    CLUB *club = person ? dynamic_cast<CLUB *>(person->get_contract_club()) : nullptr;
    if (!club || is_player_on_loan(person) || count_open_offers(person, nullptr) > 0)
        return;
    const int32_t compensation = get_remaining_wages(person);
    PERSON *manager = manager_of(club);
    MANAGER_MANAGER *managers = get_manager_manager();
    NEWS *news = get_news();
    if (manager && managers) {
        uint8_t veto_kind = 0;
        if (managers->board_vetoes_release(person, club, compensation, veto_kind)) {
            BOARD_VETO_FREE_TRANSFER_NEWS vetoed;
            vetoed.setup(person, club, veto_kind);
            if (news)
                news->send_news_to_club(vetoed, club);
            managers->react_to_vetoed_release(club, veto_kind);
            // He hears that his manager wanted him gone.
            if (person->get_age(nullptr) > minding_age && person->get_attribute_4() > minding_attribute)
                person->raise_relation_kind2(manager, resentment);
            return;
        }
        managers->react_to_release(person, club);
    }

    if (PERSON::as_actual_player(person) && !person->is_player_flag_a()) {
        const uint8_t pride = person->get_attribute_3();
        const int32_t calm = pride > 0 ? draw_random(pride) : 0;
        if (calm < draw_random(10)) {
            person->raise_relation_kind4(club, bitterness);
            if (manager)
                person->raise_relation_kind2(manager, bitterness);
        } else if (person->get_age(nullptr) > minding_age && manager) {
            person->raise_relation_kind2(manager, resentment);
        }
    }

    FREE_TRANSFER_NEWS released;
    released.setup(person, club, compensation);
    if (news)
        news->send_news_to_interested_humans(released, person, release_importance);
    if (PERSON_RECORD_MANAGER *records = get_person_record_manager())
        records->process_release(person);
    if (job_is_scout(person->get_club_job()))
        if (HUMAN_NON_PLAYER *human = active_human_of(club))
            if (SCOUT_MANAGER *scouts = get_scout_manager())
                scouts->process_scout_leaving(human, person);
    complete_release(person, club, compensation);
}

void TRANSFER_MANAGER::complete_release(PERSON *person, CLUB *club, int32_t compensation)
{
    if (!person || !club || is_player_on_loan(person))
        return;
    TEAM_BASE *first = club->get_first_team();
    record_past_transfer(person, nullptr, first, nullptr);
    if (PERSON::as_actual_player(person))
        if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager())
            stats->archive_player_stats(person, club, 0, false, false, false);
    if (CLUB_FINANCE_BASE *finance = club->get_finance())
        finance->pay_wages(compensation);
    const uint8_t job = person->get_club_job();
    if (PLAYER *player = PERSON::as_player(person))
        if (TACTICS_MANAGER *tactics = get_tactics_manager())
            tactics->remove_player_from_club_selections(club, player, all_sets);

    TEAM_BASE *side = person->get_club_team();
    if (side && side->get_owner() == club) {
        club->remove_person(person, job, side, true);
    } else if (CONTRACT *contract = first ? person->get_contract_with(first) : nullptr) {
        // He holds the club's contract without a place in its sides.
        person->remove_contract(contract);
        club->remove_transfer_infos_for(person);
    }
    // A squad may still list him when his job said otherwise.
    for (int32_t i = 0; i < club->get_team_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(club->get_team(i));
        auto *players = team ? &team->get_players() : nullptr;
        for (int32_t j = players ? players->get_count() - 1 : -1; j >= 0; --j)
            if (static_cast<PERSON *>(players->get(j).get()) == person)
                players->remove(j, false, true);
    }

    // A manager, or a caretaker, let go leaves the post to a caretaker from today.
    if (job_is_manager(job) || job_is_caretaker_manager(job))
        MANAGER_MANAGER::appoint_caretaker(club);
    // A human's club passes into the game's hands, as when he is sacked or leaves: the
    // shortlist he ran names men who never counted the club among their suitors, so it is
    // reviewed now rather than at the club's next turn.
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    if (shortlists && job_is_manager(job) && person->is_human())
        shortlists->update_club_requirements(club->get_index(), nullptr, squad_review_flags::outside_review, -1);
    // Any other member of staff let go, his contract run out, leaves the club to look at its
    // posts again at its next turn, as when a man is hired away: its slot still named him as
    // the post's holder, and the post stayed empty, taken for filled, until something else
    // made the club review.
    else if (shortlists && (job_is_manager(job) || job_is_caretaker_manager(job) || job_is_assistant_manager(job) ||
                            job_is_coach(job) || job_is_physio(job) || job_is_scout(job)))
        shortlists->set_requirement_update(club, true);
    if (job_is_physio(job) || job_is_coach(job) || job_is_assistant_manager(job))
        if (HUMAN_NON_PLAYER *human = active_human_of(club))
            if (TRAINING_MANAGER *training = get_training_manager())
                training->remove_coach(human, person);
    if (ACTUAL_PLAYER *player = PERSON::as_actual_player(person))
        player->set_value(0);
}
