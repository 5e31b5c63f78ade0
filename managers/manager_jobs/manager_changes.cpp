// A change of manager at a club: the sacking with its reason, the resignation, and the
// bookkeeping when a new manager takes over. The departure is written into the club's
// job record, the other managers that keep per-manager state are told, the news goes out
// and the movement trace gets its line. Hiring a successor is the staff market's.
#include "managers/manager_jobs/manager_manager.h"

#include "competitions/comp.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/awards/person_record_manager.h"
#include "managers/discipline/fine_manager.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/manager_jobs/board_report.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "managers/training/training_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>
#include <climits>

namespace {

constexpr uint32_t sacking_draws = 2;
constexpr int32_t most_players = 200;
// The player's own grievance against his manager (second mask).
constexpr uint32_t lost_confidence_reason = 0x20000;
// Grievances held against the old manager, which a new one wipes.
constexpr uint32_t grievances_low = 0x8 | 0x200 | 0x400 | 0x2000 | 0x8000000 | 0x10000000;
constexpr uint32_t grievances_high = 0x8 | 0x20000;
constexpr int16_t starting_confidence = 7250;

const char *const sacking_texts[] = {
    "<%person#1> SACKED <%club#1> (NO REASON)",
    "<%person#1> SACKED <%club#1> (MANAGER DISLOYAL)",
    "<%person#1> SACKED <%club#1> (BAD RESULTS)",
    "<%person#1> SACKED <%club#1> (POOR FINANCES)",
    "<%person#1> SACKED <%club#1> (SUPPORTER PRESSURE)",
    "<%person#1> SACKED <%club#1> (BAD TRANSFERS)",
    "<%person#1> SACKED <%club#1> (TIME FOR A CHANGE)",
    "<%person#1> SACKED <%club#1> (BAD POSITION)",
    "<%person#1> SACKED <%club#1> (POOR STAFF MANAGEMENT)",
    "<%person#1> SACKED <%club#1> (LOSS OF PLAYERS CONFIDENCE)",
    "<%person#1> SACKED <%club#1> (BAD POSITION EXPENSIVE)",
    "<%person#1> SACKED <%club#1> (RELEGATION LOOMING)",
    "<%person#1> SACKED <%club#1> (ULTIMATUM BIG MANAGER)",
    "<%person#1> SACKED <%club#1> (ULTIMATUM NEW MANAGER)",
    "<%person#1> SACKED <%club#1> (ULTIMATUM PUBLICLY)",
    "<%person#1> SACKED <%club#1> (ULTIMATUM)",
    "<%person#1> SACKED <%club#1> (DERBY LOSS)",
    "<%person#1> SACKED <%club#1> (NEW BOARD)",
};

TEAM *first_team_of(const CLUB *club)
{
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

bool is_human_run(const CLUB *club)
{
    const TEAM *team = first_team_of(club);
    PERSON *manager = nullptr;
    return team && team->is_human_managed(true, manager);
}

// The club's season has begun: its nation keeps no start date, or that date has passed.
bool is_season_under_way(const CLUB *club)
{
    return club->has_first_team_season_started();
}

void trace_movement(MANAGER_MANAGER &jobs, const char *format, PERSON *manager, CLUB *club)
{
    RAW_STRING text(format);
    text.insert_client(1, manager);
    text.insert_client(1, club);
    jobs.log_movement(text);
}

// The career and club records and the training manager learn that the manager left (or
// joined) the first team. The club's history tells a sacking, with its reason, from a
// resignation: its honours list names the one and the other.
void tell_record_managers(PERSON *manager, TEAM *team, bool joining, int32_t history_flag)
{
    if (!manager || !team)
        return;
    const uint8_t flag = joining ? 1 : 0;
    if (PERSON_RECORD_MANAGER *careers = get_person_record_manager())
        careers->process_manager_movement(manager, team, flag);
    if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
        records->add_manager_departure(manager, team, static_cast<uint8_t>(history_flag));
    if (TRAINING_MANAGER *training = get_training_manager())
        training->manager_changed(manager, team, joining);
}

// The club looks for its next manager, the man who has just left it not among them for
// the season: he may be hired elsewhere.
void update_requirements(const CLUB *club, PERSON *departed)
{
    if (SHORTLIST_MAN *shortlists = get_shortlist_man()) {
        shortlists->record_manager_parting(departed, club);
        shortlists->update_club_requirements(club->get_index(), departed, squad_review_flags::outside_review,
                                             -1);
    }
}

// News of a manager leaving goes to the club, the humans who follow it and the humans
// looking for a job.
void send_departure_news(NEWS_ITEM &item, CLUB *club)
{
    NEWS *news = get_news();
    if (!news)
        return;
    news->send_news_to_club_and_interested_humans(item, club, 10);
    news->send_news_to_unemployed_humans(item);
}

} // namespace

RANDOM_SEED MANAGER_MANAGER::make_seed(uint32_t key, uint32_t purpose)
{
    const GAME *current = get_game();
    const DATABASE *database = get_database();
    const uint32_t today = database ? QV_SHORT_DATE(database->get_current_date()).get_value() : 0;
    return mix_random_seed(current ? current->get_random_seed() : 0, today,
                           (purpose << 20) ^ key ^ static_cast<uint32_t>(process_ids::manager_manager) << 28);
}

const char *MANAGER_MANAGER::get_sacking_trace_text(uint8_t reason)
{
    return reason < std::size(sacking_texts) ? sacking_texts[reason] : sacking_texts[0];
}

void MANAGER_MANAGER::choose_sacking_reason(CLUB *club, uint8_t &reason)
{
    reason = 0;
    const MANAGER_DETAILS *record = get_details(club);
    TEAM *team = first_team_of(club);
    if (!record || !team)
        return;
    RANDOM random(make_seed(static_cast<uint32_t>(club->get_index()), sacking_draws));

    PERSON *players[most_players];
    const int32_t count = club->collect_players(most_players, players);
    int32_t unhappy = 0;
    int32_t lost_faith = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CONTRACT *contract = players[i]->get_contract_with(team);
        if (!contract)
            continue;
        if (contract->get_happiness_low() != 0 || contract->get_happiness_high() != 0)
            ++unhappy;
        if (contract->get_happiness_high() & lost_confidence_reason)
            ++lost_faith;
    }
    if (lost_faith > 2) {
        reason = 9;
        return;
    }
    if (is_season_under_way(club)) {
        const COMP *league = club->get_division();
        if (league && league->is_active(true)) {
            LEAGUE_PLACE place;
            if (!record->find_league_place(place))
                return;
            // Results the board holds against him are its reason: left to a draw of one
            // in three, and to a run without a win on the day, most such sackings fell to
            // the players' grievances below, and poor staff management was the reason
            // boards gave most, results one in ten.
            if (record->board.results < -750) {
                reason = 2;
                return;
            }
        }
        if (record->bad_position) {
            reason = 7;
            return;
        }
    }
    if (record->board.finances < -350)
        reason = 3;
    else if (record->board.transfers < -750)
        reason = 5;
    else if (unhappy > 5 && random.get_number(4) != 0)
        reason = 8;
    else if (record->supporters.results < -750 && random.get_number(3) == 0)
        reason = 4;
    else if (const PERSON *manager = team->get_appointed_manager();
             manager && manager->get_days_at_club(false) > random.get_number(2000) + 1000)
        reason = 6;
}

// A club left without a manager is run by a caretaker from the same day: its assistant
// manager, failing him its coach best rated for the manager's job by its chairman (the
// world's default chairman for a club without one). A player-coach is a coach, and a
// caretaker who plays goes on playing. Ties go to the lower unique id, as the staff lists'
// order is not kept by a saved game. He keeps his contract; the next manager to join sends
// him back to his post.
// A club that has lost its assistant and its coaches (to contracts run out together, or to
// caretakers made manager, at a club whose terms nobody takes) would be left with nobody
// in charge: its physiotherapist or scout best rated for the job steps up to the coaching
// staff and stands in, and stays a coach when the next manager comes, the post he left to
// be filled as any other.
void MANAGER_MANAGER::appoint_caretaker(CLUB *club)
{
    TEAM *team = club ? first_team_of(club) : nullptr;
    if (!team || team->get_manager())
        return;
    NON_PLAYER *judge = club->get_chairman();
    if (!judge)
        if (const DATABASE *database = get_database())
            judge = database->get_default_staff_member();
    PERSON *assistant = nullptr;
    PERSON *coach = nullptr;
    int32_t best = INT32_MIN;
    const auto earlier = [](const PERSON *a, const PERSON *b) { return !b || a->get_unique_id() < b->get_unique_id(); };
    const auto &staff = team->get_coaching_staff();
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        PERSON *member = staff.get(i).get();
        if (!member || member->get_club_team() != team)
            continue;
        const uint8_t role = member->get_club_job() & ~job_codes::player;
        if (role == job_codes::assistant_manager && earlier(member, assistant))
            assistant = member;
        const NON_PLAYER *as_staff = PERSON::as_non_player(member);
        if (role != job_codes::coach || !as_staff)
            continue;
        const int32_t rating = as_staff->get_job_rating(team, judge, job_codes::manager);
        if (rating > best || (rating == best && earlier(member, coach))) {
            best = rating;
            coach = member;
        }
    }
    const auto stand_in = [](PERSON *person, uint8_t caretaker) {
        person->set_club_job(static_cast<uint8_t>(caretaker | (person->get_club_job() & job_codes::player)));
    };
    if (assistant) {
        stand_in(assistant, job_codes::caretaker_assistant);
        return;
    }
    if (coach) {
        stand_in(coach, job_codes::caretaker_coach);
        return;
    }
    PERSON *other = nullptr;
    uint8_t other_job = 0;
    best = INT32_MIN;
    const auto weigh = [&](ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list, uint8_t job) {
        for (int32_t i = 0; i < list.get_count(); ++i) {
            NON_PLAYER *member = list.get(i).get();
            if (!member || member->get_club_team() != team || (member->get_club_job() & ~job_codes::player) != job)
                continue;
            const int32_t rating = member->get_job_rating(team, judge, job_codes::manager);
            if (rating > best || (rating == best && earlier(member, other))) {
                best = rating;
                other = member;
                other_job = member->get_club_job();
            }
        }
    };
    weigh(team->get_physio_staff(), job_codes::physiotherapist);
    weigh(club->get_scouts(), job_codes::scout);
    if (!other || !club->remove_person(other, other_job, team, false))
        return;
    const uint8_t coach_job = static_cast<uint8_t>(job_codes::coach | (other_job & job_codes::player));
    if (!club->add_person(other, coach_job, team, nullptr, 255)) {
        club->add_person(other, other_job, team, nullptr, 255);
        return;
    }
    if (CONTRACT *contract = other->get_contract_with(team))
        contract->set_job(coach_job);
    stand_in(other, job_codes::caretaker_coach);
}

void MANAGER_MANAGER::sack_manager(CLUB *club, uint8_t news_flag, uint8_t reason)
{
    TEAM *team = first_team_of(club);
    // A caretaker holds no job to lose.
    PERSON *manager = team ? team->get_appointed_manager() : nullptr;
    MANAGER_DETAILS *record = get_details(club);
    if (!manager || !get_shortlist_man())
        return;
    const bool human = is_human_run(club);
    if (reason == 0)
        choose_sacking_reason(club, reason);
    if (record) {
        record->on_manager_sacked(manager, news_flag, reason);
        appoint_caretaker(club);
        if (human && transfer_manager)
            transfer_manager->cancel_team_offers(club);
        update_requirements(club, manager);
        // The reason as the trace line gives it.
        const uint8_t traced = reason < std::size(sacking_texts) ? reason : 0;
        tell_record_managers(manager, team, false, TEAM_CONTAINER_HISTORY::sacking_detail(traced));
        if (auto *person = dynamic_cast<HUMAN_NON_PLAYER *>(manager)) {
            // What he committed for the club is no longer his to do.
            if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
                sessions->drop_human_sessions(person, true);
            if (GAME *current = get_game())
                current->tell_human_job_lost(person);
            if (TACTICS_MANAGER *tactics = get_tactics_manager())
                tactics->clear_human_selections(person);
            if (SCOUT_MANAGER *scouting = get_scout_manager())
                scouting->drop_human_assignments(person);
        }
    }
    trace_movement(*this, get_sacking_trace_text(reason), manager, club);
}

void MANAGER_MANAGER::manager_resigns(CLUB *club, PERSON *manager, bool flag)
{
    MANAGER_DETAILS *record = get_details(club);
    if (!club || !manager || !get_shortlist_man())
        return;
    const bool human = is_human_run(club);
    if (record) {
        record->on_manager_resigned(manager, flag);
        appoint_caretaker(club);
    }
    if (human && transfer_manager)
        transfer_manager->cancel_team_offers(club);
    if (auto *person = dynamic_cast<HUMAN_NON_PLAYER *>(manager))
        if (EDIT_SESSION_MANAGER *sessions = get_edit_session_manager())
            sessions->drop_human_sessions(person, true);
    update_requirements(club, manager);
    tell_record_managers(manager, first_team_of(club), false, 0);
    trace_movement(*this, "<%person#1> RESIGNED <%club#1>", manager, club);
}

void MANAGER_MANAGER::on_manager_appointed(CLUB *club, int16_t code)
{
    MANAGER_DETAILS *record = get_details(club);
    if (!record)
        return;
    record->new_manager = 1;
    TEAM *team = first_team_of(club);
    PERSON *manager = team ? team->get_appointed_manager() : nullptr;
    record->on_manager_appointed(manager, code);
    tell_record_managers(manager, team, true, TEAM_CONTAINER_HISTORY::hired_detail);
    // A human who ran another club keeps his record: it gains the sets of his new teams.
    if (auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(manager))
        if (TACTICS_MANAGER *tactics = get_tactics_manager()) {
            if (HUMAN_TACTICS_DATA *sets = tactics->find_human_tactics_data(human))
                sets->refresh_teams();
            else
                tactics->add_human(human);
        }
    // A new manager wipes the grievances held against the old one.
    PERSON *players[most_players];
    const int32_t count = team ? club->collect_players(most_players, players) : 0;
    for (int32_t i = 0; i < count; ++i) {
        CONTRACT *contract =
            PERSON::as_actual_player(players[i]) ? players[i]->get_contract_with(team) : nullptr;
        if (contract)
            contract->clear_unhappiness_reasons(grievances_low, grievances_high);
    }
}

void MANAGER_MANAGER::act_on_verdict(CLUB *club, int32_t verdict)
{
    const TEAM *team = first_team_of(club);
    PERSON *manager = team ? team->get_appointed_manager() : nullptr;
    switch (verdict) {
    case 1:
        give_final_warning(club, manager);
        break;
    case 2:
        sack_manager(club, 1, 0);
        break;
    case 3:
        manager_resigns(club, manager, false);
        break;
    case 4:
        call_vote_of_confidence(club, manager);
        break;
    default:
        break;
    }
}

void MANAGER_DETAILS::record_departure(PERSON *manager)
{
    previous_manager = manager->get_index();
    switch (get_tenure_class()) {
    case 1:
    case 2:
        previous_departure = 1;
        break;
    case 4:
        previous_departure = 2;
        break;
    default:
        previous_departure = 0;
        break;
    }
    club->remove_person(manager, job_codes::manager, nullptr, true);
}

void MANAGER_DETAILS::on_manager_sacked(PERSON *manager, uint8_t news_flag, uint8_t reason)
{
    if (!club)
        return;
    if (auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(manager))
        if (NEWS *news = get_news())
            news->close_news_about(human, club->get_first_team());
    if (manager) {
        record_departure(manager);
        MANAGER_SACKING_NEWS item;
        item.setup(club, manager, MANAGER_SACKING_NEWS::sacked, reason, news_flag ? 3 : 2);
        send_departure_news(item, club);
    }
    board.reset();
    supporters.reset();
    just_sacked = 1;
    new_manager = 0;
    final_warning = 0;
}

void MANAGER_DETAILS::on_manager_resigned(PERSON *manager, bool flag)
{
    if (!club)
        return;
    if (manager) {
        record_departure(manager);
        MANAGER_RESIGNS_NEWS item;
        item.setup(club, manager, flag ? 1 : 0, 1);
        send_departure_news(item, club);
    } else {
        previous_manager = -1;
        previous_departure = 0;
    }
    board.reset();
    supporters.reset();
}

void MANAGER_DETAILS::on_manager_appointed(PERSON *manager, int16_t code)
{
    const COMP *league = club ? club->get_division() : nullptr;
    if (!league || !league->is_active(true))
        return;
    // The board's tally of the old manager's fines does not follow the new one.
    if (FINE_MANAGER *fines = get_fine_manager())
        fines->reset_club_fine_count(club);
    set_season_expectations();
    just_sacked = 0;
    final_warning = 0;
    new_manager = 1;
    board.confidence = supporters.confidence = starting_confidence;
    NEWS *news = get_news();
    if (manager && news) {
        BOARD_REPORT report;
        if (fill_board_report(report, true)) {
            const uint8_t job = manager->get_club_job();
            MANAGER_APPOINTED_NEWS item;
            item.setup(report, code, job, job);
            news->send_news_to_club_and_interested_humans(item, club, 10);
            news->send_news_to_unemployed_humans(item);
        }
    }
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    finance_status = finance ? finance->get_financial_state() : 0;
}
