// A computer club's turn on the clock: its slots count down, and a slot whose time has come
// bids for or borrows its target, approaches a member of staff, or sends the club back to
// its needs; a target whose move is near may set the press talking, and a caretaker good
// enough for the club is given the manager's job.

#include "managers/shortlists/shortlist_man.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/relationship.h"
#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "game/game.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_values.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

// A fact of the man's interest the club's search does not establish.
constexpr uint8_t fact_not_established = 255;

// The market's answer when a move cannot happen.
constexpr uint8_t cannot_happen = 255;
constexpr uint8_t appointment_importance = 10;
// A move fewer days away than this is near enough for the press.
constexpr int32_t near_move_days = 25;
// A club above this reputation never thinks itself outbid by its rivals' slots.
constexpr int32_t outbid_reputation = 8000;
// More clubs than this after a player, and more than outbid_fits of them suiting him
// better, and a smaller club gives him up.
constexpr int32_t crowded_interest = 4;
constexpr int32_t outbid_fits = 3;

// The person's relationship kinds the pursuit reads.
namespace relationship_kinds {
constexpr uint8_t likes_person = 1;
constexpr uint8_t favoured_club = 3;
// A story has been written about him: no second one.
constexpr uint8_t story_written = 87;
} // namespace relationship_kinds

bool is_player_slot(const SHORTLIST_ENTRY &entry)
{
    return entry.job == job_codes::player;
}

bool has_open_offer(const SHORTLIST_ENTRY &entry)
{
    return entry.offer_id >= 0;
}

const RELATIONSHIP_LIST *relationships_of(const PERSON *person)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    return actual ? actual->get_relationships() : nullptr;
}

int8_t relationship_level(const PERSON *person, uint8_t kind, const DATABASE_RECORD *target)
{
    const RELATIONSHIP_LIST *list = relationships_of(person);
    return list && target ? list->get_level(kind, target) : 0;
}

bool has_relationship_of_kind(const PERSON *person, uint8_t kind)
{
    const RELATIONSHIP_LIST *list = relationships_of(person);
    return list && list->find_kind(kind);
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Days until the earliest date the rules let the person join the team.
int32_t days_to_move(const TRANSFER_RULES &rules, const TEAM &team, const PERSON *person)
{
    return QV_SHORT_DATE(rules.get_next_transfer_date(&team, person, nullptr, nullptr))
        .get_days_since(today());
}

const TRANSFER_RULES *windowed_rules(const TEAM &team)
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(&team) : nullptr;
    return rules && rules->has_general_window() ? rules : nullptr;
}

bool has_open_offer_for(const TRANSFER_MANAGER &transfers, const PERSON *person, const TEAM_BASE *team)
{
    const TRANSFER_OFFER *offer = transfers.find_offer(person, team);
    return offer && !offer->is_closed();
}

} // namespace

bool SHORTLIST_MAN::is_caretaker_good_enough(const CLUB *club, int32_t level)
{
    const int32_t reputation = club ? club->get_reputation() : 0;
    static constexpr struct
    {
        int32_t reputation;
        int32_t beaten;
    } bands[] = {
        {8000, 6},
        {6000, 5},
        {4000, 4},
        {2000, 3},
    };
    for (const auto &band : bands)
        if (reputation >= band.reputation)
            return level > band.beaten;
    return level > 2;
}

int32_t SHORTLIST_MAN::count_live_slots(const CLUB &club) const
{
    const CLUB_SHORTLIST *shortlist = get_club_shortlist(club.get_index());
    return shortlist ? std::min<int32_t>(shortlist->count, static_cast<int32_t>(shortlist->entries.size()))
                     : 0;
}

SHORTLIST_ENTRY *SHORTLIST_MAN::find_slot(const CLUB &club, int32_t position)
{
    CLUB_SHORTLIST *shortlist = get_club_shortlist(club.get_index());
    if (!shortlist || position < 0 || position >= count_live_slots(club))
        return nullptr;
    return &shortlist->entries[static_cast<size_t>(position)];
}

int32_t SHORTLIST_MAN::find_slot_position(const CLUB &club, const SHORTLIST_ENTRY &entry)
{
    const int32_t count = count_live_slots(club);
    for (int32_t position = 0; position < count; ++position)
        if (find_slot(club, position) == &entry)
            return position;
    return -1;
}

SHORTLIST_ENTRY *SHORTLIST_MAN::find_slot_after_step(const CLUB &club, int32_t position,
                                                     SHORTLIST_ENTRY &entry)
{
    return position < 0 ? &entry : find_slot(club, position);
}

void SHORTLIST_MAN::process_club(CLUB *club)
{
    TEAM *first = club && club->get_team_count() > 0 ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    if (!first || first->is_human_managed(true))
        return;
    // A club brought up into a league since the game was made is given its list.
    if (open_club_shortlist(*club, *first, squad_review_flags::outside_review))
        return;
    if (needs_requirement_update(club)) {
        update_club_requirements(club->get_index(), nullptr, squad_review_flags::outside_review, -1);
        set_requirement_update(club, false);
        return;
    }
    // At most one story per club and visit.
    bool story_told = false;
    for (int32_t position = 0; position < count_live_slots(*club); ++position)
        visit_slot(*club, *first, position, story_told);
}

void SHORTLIST_MAN::visit_slot(CLUB &club, TEAM &first, int32_t position, bool &story_told)
{
    SHORTLIST_ENTRY *entry = find_slot(club, position);
    if (!entry)
        return;
    // A club whose manager has gone looks for the next one as soon as the wait of an empty
    // manager's post allows, however he went: one released at his contract's end, hired
    // away or retired leaves no review behind, and the slot kept the wait it drew while he
    // was in post, up to 34 visits (months), the caretaker standing in all the while.
    if (entry->job == job_codes::manager && !first.get_appointed_manager() && entry->countdown > empty_manager_wait)
        entry->countdown = empty_manager_wait;
    entry->countdown = static_cast<int16_t>(entry->countdown - 1);
    // A slot its holder covers only waits for its next look.
    if (entry->holder == entry->target) {
        if (entry->countdown < 0)
            reschedule_entry(*entry, club, no_days, no_days);
        return;
    }
    // An open offer is followed by the market; the slot waits until it ends.
    if (has_open_offer(*entry))
        return;
    if (entry->countdown == 4 && is_player_slot(*entry) && entry->target >= 0) {
        if (!story_told)
            story_told = tell_speculation(club, first, *entry);
        return;
    }
    if (entry->countdown >= 0)
        return;

    if (!is_player_slot(*entry)) {
        reschedule_entry(*entry, club, no_days, no_days);
        const COMP *division = first.get_division();
        const bool vacant = entry->holder < 0 && division && division->is_active(true);
        const bool manager_wanted = entry->job == job_codes::manager && !first.get_appointed_manager();
        if (vacant || manager_wanted)
            pursue_staff_target(*entry, &club);
        return;
    }
    if (entry->target < 0) {
        entry->countdown = static_cast<int16_t>(random.get_number(10));
        return;
    }
    // A team without rules, or a target the world no longer holds, waits for no window.
    PERSON *target = person_at(entry->target);
    const TRANSFER_RULES *rules = target ? windowed_rules(first) : nullptr;
    if (!rules) {
        reschedule_entry(*entry, club, no_days, no_days);
        pursue_player_target(*entry, &club);
        return;
    }
    const int32_t days = days_to_move(*rules, first, target);
    if (days > 1) {
        reschedule_entry(*entry, club, days, no_days);
        return;
    }
    const int32_t days_to_close =
        QV_SHORT_DATE(rules->get_open_window_end(&first, target)).get_days_since(today());
    pursue_player_target(*entry, &club);
    if (SHORTLIST_ENTRY *after = find_slot(club, position))
        reschedule_entry(*after, club, no_days, days_to_close);
}

bool SHORTLIST_MAN::tell_speculation(CLUB &club, TEAM &first, const SHORTLIST_ENTRY &slot)
{
    const GAME *game = get_game();
    PERSON *person = person_at(slot.target);
    if (!game || !game->is_game_in_progress() || !person || slot.target == slot.holder ||
        slot.target == slot.lost_target || slot.countdown <= 3 ||
        has_relationship_of_kind(person, relationship_kinds::story_written))
        return false;
    if (const TRANSFER_RULES *rules = windowed_rules(first);
        rules && days_to_move(*rules, first, person) >= near_move_days)
        return false;

    if (random.get_number(10) != 0)
        return false;
    TEAM_BASE *his_team = person->get_club_team();
    CLUB *his_club = his_team ? his_team->get_club() : nullptr;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const CONTRACT *contract = player && his_team ? player->get_contract_with(his_team) : nullptr;
    const TEAM *his_side = dynamic_cast<const TEAM *>(his_team);
    if (!his_club || his_club == &club || !contract || first.is_human_managed(true) ||
        person->get_days_at_club(false) < loyalty(person) * 5 + 120 ||
        (his_side && his_side->get_rivalry_level(&first) != 0))
        return false;
    const int32_t national = player->get_current_reputation();
    if (national < 3250)
        return false;

    // Most such moves are no news: only a rare chance, a big name, a big fee or something
    // about either club makes a story of it.
    const auto drawn = [this](int32_t n) { return random.get_number(n) != 0; };
    const QV_SHORT_DATE now = today();
    bool quiet = drawn(200) && (player->get_value() <= 8000000 || drawn(25)) &&
                 (national <= 8500 || drawn(5)) && (national <= 7000 || drawn(25));
    if (quiet && national > 4250)
        quiet =
            (!his_club->is_human_managed(true) || drawn(5)) && (!first.get_continental_cup() || drawn(10)) &&
            (!first.is_preseason_in_higher_division() || drawn(10)) && (!short_of_money(club) || drawn(25)) &&
            (player->get_potential_ability() <= 150 || drawn(25)) && (national <= 4250 || drawn(25)) &&
            (contract->days_until_end(&now) > 249 || drawn(25));
    if (quiet || random.get_number(4) != 0)
        return false;
    create_speculation_story(person, &first, slot.job, false);
    return true;
}

void SHORTLIST_MAN::drop_target(SHORTLIST_ENTRY &entry, PERSON *target, CLUB *club)
{
    entry.target = -1;
    if (target)
        remove_shortlisted_staff(target, club);
}

bool SHORTLIST_MAN::is_outbid_by_better_fits(const SHORTLIST_ENTRY &entry, PERSON *target, CLUB &club,
                                             TEAM &first) const
{
    // A player who wants this club, or whom it or its manager favours, is not given up.
    const PERSON *manager = club.get_manager();
    if (get_best_interested_team_excluding(target, nullptr, false) == &first ||
        relationship_level(target, relationship_kinds::favoured_club, &club) > 0 ||
        club.get_favoured_person_level(target) > 0 ||
        (manager && (relationship_level(target, relationship_kinds::likes_person, manager) > 0 ||
                     relationship_level(manager, relationship_kinds::likes_person, target) > 0)))
        return false;
    const PLAYER *player = PERSON::as_player(target);
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(target);
    if (!player || !actual)
        return false;
    const int32_t here =
        player->get_squad_fit(&club, entry.loan_state == 0, static_cast<int8_t>(entry.squad_status));
    int32_t better = 0;
    const auto &suitors = actual->get_approaching_clubs();
    for (int32_t i = 0; i < suitors.get_count(); ++i) {
        CLUB *other = suitors.get(i);
        const SHORTLIST_ENTRY *theirs =
            other && other != &club ? find_shortlist_entry(other, target) : nullptr;
        if (theirs && player->get_squad_fit(other, theirs->loan_state == 0,
                                            static_cast<int8_t>(theirs->squad_status)) > here)
            ++better;
    }
    return better > outbid_fits;
}

void SHORTLIST_MAN::pursue_player_target(SHORTLIST_ENTRY &entry, CLUB *club)
{
    TEAM *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!first || !transfers || !club->get_judge(false) || first->is_human_managed(true) ||
        !is_player_slot(entry) || has_open_offer(entry))
        return;
    const int32_t club_index = club->get_index();
    if (entry.target < 0) {
        update_club_requirements(club_index, nullptr, squad_review_flags::outside_review, -1);
        return;
    }
    PERSON *target = person_at(entry.target);
    if (!target || target->is_virtual())
        return;
    if (const ACTUAL_PERSON *actual = PERSON::as_actual_person(target)) {
        const ACTUAL_PLAYER *player = PERSON::as_actual_player(target);
        // Settled elsewhere, too new at his club or not to be had: the club looks again
        // without him.
        if (target->has_agreed_move() || target->get_days_at_club(false) < loyalty(target) * 10 + 150 ||
            (player && player->is_unavailable_for_transfer())) {
            drop_target(entry, target, club);
            update_club_requirements(club_index, target, squad_review_flags::outside_review, -1);
            return;
        }
        if (club->get_reputation() < outbid_reputation &&
            actual->get_approaching_club_count() > crowded_interest &&
            is_outbid_by_better_fits(entry, target, *club, *first)) {
            drop_target(entry, target, club);
            set_requirement_update(club, true);
            return;
        }
    }
    // His own club's player is no one to bid for; a target found without a fee limit is
    // only watched.
    if (target->get_club() == club || entry.search_mode == 2 ||
        has_open_offer_for(*transfers, target, first) || transfers->is_move_blocked(target, first, nullptr))
        return;
    const int32_t position = find_slot_position(*club, entry);
    if (entry.loan_state != 0) {
        const int32_t number =
            assess_loan(target, first) != cannot_happen ? make_loan_offer(target, first, entry) : -1;
        if (number < 0) {
            update_club_requirements(club_index, target, squad_review_flags::outside_review, -1);
            return;
        }
        if (SHORTLIST_ENTRY *slot = find_slot_after_step(*club, position, entry))
            slot->offer_id = number;
        return;
    }
    if (assess_signing(target, first, entry) == cannot_happen) {
        update_club_requirements(club_index, target, squad_review_flags::outside_review, -1);
        return;
    }
    const int32_t number = make_transfer_offer(target, first, entry);
    if (SHORTLIST_ENTRY *slot = find_slot_after_step(*club, position, entry))
        slot->offer_id = number;
}

void SHORTLIST_MAN::pursue_staff_target(SHORTLIST_ENTRY &entry, CLUB *club)
{
    TEAM *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!first || !transfers || is_player_slot(entry) || has_open_offer(entry))
        return;
    NON_PLAYER *judge = club->get_judge(false);
    if (!judge)
        if (const DATABASE *database = get_database())
            judge = database->get_default_staff_member();
    const int32_t club_index = club->get_index();
    rate_staff_slot(first, entry, shortlist_sizes::full);
    if (entry.target < 0) {
        // A search that finds nobody still weighs the caretaker, as one that finds a man
        // does: a club no candidate will come to would otherwise keep him standing in for
        // good, however well he does.
        if (entry.job == job_codes::manager && keep_caretaker_if_good_enough(*club, *first))
            return;
        const bool manager_slot = entry.job == job_codes::manager;
        manager_search_club = -1;
        update_club_requirements(club_index, nullptr, squad_review_flags::outside_review, -1);
        if (manager_slot)
            keep_caretaker_if_nobody_would_come(*club, *first);
        return;
    }
    PERSON *target = person_at(entry.target);
    // Someone only just settled at his club is not approached.
    if (!target || target->is_virtual() || !PERSON::as_actual_person(target) || !may_be_approached(*target)) {
        drop_target(entry, target, club);
        update_club_requirements(club_index, target, squad_review_flags::outside_review, -1);
        return;
    }
    if (target->get_club() == club)
        return;

    // The club's own staff are no candidates beside the target: no approach reaches a man
    // it employs already, so a slot that chose one of them went on choosing him and never
    // asked anyone. Its caretaker takes the post when he is good enough for the club.
    PERSON *chosen = target;
    if (entry.job == job_codes::manager) {
        const NON_PLAYER *wanted = PERSON::as_non_player(target);
        int32_t rating = wanted ? wanted->get_job_rating(first, judge, job_codes::manager) : 0;
        if (NON_PLAYER *available = find_available_manager(rating, judge, first))
            chosen = available;
        if (keep_caretaker_if_good_enough(*club, *first))
            return;
        // The search passed over a man asked often enough this season or who said no to
        // the club, but other clubs may have asked him in the days since it found him.
        if (chosen == target &&
            (count_manager_approaches(target) >= most_manager_approaches || has_refused_club(target, club))) {
            drop_target(entry, target, club);
            update_club_requirements(club_index, target, squad_review_flags::outside_review, -1);
            return;
        }
    }
    if (has_open_offer_for(*transfers, chosen, first) || transfers->is_move_blocked(chosen, first, nullptr))
        return;
    // The slot goes after the man it approaches instead: its interest moves to him, and the
    // approach's end finds the slot by him. Without an approach it stays after the man it
    // had, who keeps the club among his shortlisting clubs.
    const ACTUAL_PERSON *approached = PERSON::as_actual_person(chosen);
    const bool interested_before = approached && approached->has_approaching_club(club);
    if (chosen != target) {
        entry.target = chosen->get_index();
        add_shortlisted_person(chosen, club);
    }
    const uint8_t job = entry.job;
    const int32_t position = find_slot_position(*club, entry);
    const int32_t number = make_transfer_offer(chosen, first, entry);
    if (number >= 0 && job == job_codes::manager)
        record_manager_approach(chosen, club);
    SHORTLIST_ENTRY *slot = find_slot_after_step(*club, position, entry);
    if (slot)
        slot->offer_id = number;
    if (chosen != target) {
        if (number < 0 && slot && slot->target == chosen->get_index()) {
            slot->target = target->get_index();
            if (!interested_before)
                remove_shortlisted_staff(chosen, club);
        } else {
            remove_shortlisted_staff(target, club);
        }
    }
    if (number >= 0 && job_is_manager(job) && random.get_number(4) == 0)
        create_speculation_story(chosen, first, job, false);
}

bool SHORTLIST_MAN::keep_caretaker_if_good_enough(CLUB &club, TEAM &first)
{
    PERSON *acting = first.get_manager();
    if (!acting || !job_is_caretaker_manager(acting->get_club_job()) || !get_manager_manager() ||
        !is_caretaker_good_enough(&club, rate_caretaker(club)))
        return false;
    appoint_caretaker(club, first, *acting);
    return true;
}

// A club that can pay no man what he would take (its guideline for the post below the
// least any candidate asks, its books in debt) would otherwise wait under its caretaker
// for good, searching every other day: the board gives him the post instead, as a club
// nobody will come to does. A search that found nobody for now only (men too new at their
// clubs, or sought by another) waits for the next.
bool SHORTLIST_MAN::keep_caretaker_if_nobody_would_come(CLUB &club, TEAM &first)
{
    PERSON *acting = first.get_manager();
    if (!acting || first.get_appointed_manager() || !job_is_caretaker_manager(acting->get_club_job()) ||
        manager_search_club != club.get_index() || !manager_terms_refused)
        return false;
    appoint_caretaker(club, first, *acting);
    return true;
}

// The staff market is the transfer market's: in a game without transfers nobody joins a
// club from outside, so a club whose manager had gone stayed under its caretaker for
// good, and within three seasons most clubs of every league had no manager. The board
// gives the man standing in the post instead.
bool SHORTLIST_MAN::appoint_caretaker_without_market(CLUB &club)
{
    TEAM *first = transfers_enabled ? nullptr : dynamic_cast<TEAM *>(club.get_first_team());
    PERSON *acting = first ? first->get_manager() : nullptr;
    const COMP *division = first ? first->get_division() : nullptr;
    if (!acting || first->get_appointed_manager() || !job_is_caretaker_manager(acting->get_club_job()) ||
        !division || !division->is_active(true))
        return false;
    appoint_caretaker(club, *first, *acting);
    return true;
}

std::vector<ACTUAL_NON_PLAYER *> SHORTLIST_MAN::list_staff_out_of_work()
{
    std::vector<ACTUAL_NON_PLAYER *> men;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        ACTUAL_NON_PLAYER *man = person && !person->is_virtual() ? PERSON::as_actual_non_player(person) : nullptr;
        if (!man || man->get_club() || man->is_player() || PERSON::as_human_non_player(person))
            continue;
        const uint8_t job = man->get_club_job();
        if (job_is_assistant_manager(job) || job_is_coach(job) || job_is_physio(job) || job == job_codes::scout)
            men.push_back(man);
    }
    return men;
}

bool SHORTLIST_MAN::hire_staff_without_market(CLUB &club, std::vector<ACTUAL_NON_PLAYER *> &out_of_work)
{
    TEAM *first = transfers_enabled ? nullptr : dynamic_cast<TEAM *>(club.get_first_team());
    const COMP *division = first ? first->get_division() : nullptr;
    if (!first || !division || !division->is_active(true) || club.is_human_managed(false))
        return false;
    bool assistant = false;
    bool coach = false;
    auto &staff = first->get_coaching_staff();
    for (int32_t s = 0; s < staff.get_count(); ++s)
        if (const PERSON *member = staff.get(s).get()) {
            assistant = assistant || job_is_assistant_manager(member->get_club_job());
            coach = coach || job_is_coach(member->get_club_job());
        }
    const struct
    {
        uint8_t job;
        bool filled;
    } posts[] = {{job_codes::assistant_manager, assistant},
                 {job_codes::coach, coach},
                 {job_codes::physiotherapist, first->get_physio_staff().get_count() > 0},
                 {job_codes::scout, club.get_scouts().get_count() > 0}};
    // An assistant's post and a coach's go to a man of either job, as the club's search
    // weighs both for each; a physiotherapist's and a scout's to a man of that job.
    const auto holds = [](uint8_t job, uint8_t post) {
        switch (post) {
        case job_codes::assistant_manager:
        case job_codes::coach:
            return job_is_assistant_manager(job) || job_is_coach(job);
        case job_codes::physiotherapist:
            return job_is_physio(job);
        default:
            return job == job_codes::scout;
        }
    };
    NON_PLAYER *judge = club.get_judge(false);
    const NATION *nation = club.get_nation();
    const int32_t reputation = club.get_reputation();
    const QV_SHORT_DATE now = today();
    bool hired = false;
    for (const auto &post : posts) {
        if (post.filled)
            continue;
        // The tests of the club's search for the post, and the best of those who pass.
        size_t chosen = out_of_work.size();
        int32_t best = -250000;
        for (size_t i = 0; i < out_of_work.size(); ++i) {
            ACTUAL_NON_PLAYER *man = out_of_work[i];
            if (!man || !holds(man->get_club_job(), post.job))
                continue;
            if ((man->get_current_reputation() < 4250 && man->is_foreign_to_nation(nation, true)) ||
                man->get_home_reputation() > 1.4 * reputation || !club.knows_person(man) ||
                man->get_interest_in_club(&club, post.job, fact_not_established, fact_not_established) < 0)
                continue;
            const int32_t rating = man->get_job_rating(first, judge, post.job);
            if (rating > best) {
                best = rating;
                chosen = i;
            }
        }
        if (chosen == out_of_work.size())
            continue;
        ACTUAL_NON_PLAYER *man = out_of_work[chosen];
        auto *contract = new FULL_CONTRACT;
        contract->setup_terms(man, &club, 0, 0, post.job);
        contract->set_employer(&club);
        contract->set_job(post.job);
        if (const CLUB_FINANCE_BASE *finance = club.get_finance())
            contract->weekly_wage = finance->get_wage_guideline(man, post.job, contract->get_squad_status());
        if (!club.add_person(man, post.job, first, &now, 255)) {
            delete contract;
            continue;
        }
        man->add_contract(contract);
        out_of_work[chosen] = nullptr;
        hired = true;
    }
    return hired;
}

int32_t SHORTLIST_MAN::rate_caretaker(const CLUB &club) const
{
    const MANAGER_MANAGER *managers = get_manager_manager();
    return managers ? managers->get_caretaker_rating(&club) : 0;
}

void SHORTLIST_MAN::appoint_caretaker(CLUB &club, TEAM &first, PERSON &caretaker)
{
    // He leaves the post he stood in from and takes the manager's; a caretaker who played
    // stays in the squad as its player-manager. His days at the club count from today, as
    // a manager's who joins from elsewhere do: the board reads them as his time in the
    // post, so that one kept at his years as assistant was judged on his first Sunday as a
    // manager long settled, past the weeks of grace and the half-year before a verdict,
    // and the clubs that sacked most made manager one caretaker after another until they
    // had nobody left to stand in.
    const uint8_t job = static_cast<uint8_t>(job_codes::manager | (caretaker.get_club_job() & job_codes::player));
    club.remove_person(&caretaker, caretaker.get_club_job(), &first, false);
    club.add_person(&caretaker, job_codes::manager, &first, nullptr, 255);
    caretaker.set_club_job(job);
    caretaker.set_club_team_date(today());
    if (CONTRACT *contract = caretaker.get_contract_with(&first))
        contract->set_job(job);
    if (MANAGER_MANAGER *managers = get_manager_manager())
        managers->on_manager_appointed(&club, 0);
    update_club_requirements(club.get_index(), nullptr, squad_review_flags::outside_review, -1);
    if (NEWS *news = get_news()) {
        CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS item;
        item.setup(&club, &caretaker);
        news->send_news_to_team_and_interested_humans(item, &first, appointment_importance);
    }
}

uint8_t SHORTLIST_MAN::assess_signing(PERSON *person, TEAM_BASE *team, const SHORTLIST_ENTRY &entry)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    uint8_t route = 0;
    return transfers ? transfers->computer_assess_signing(person, team, &entry, route) : cannot_happen;
}

uint8_t SHORTLIST_MAN::assess_loan(PERSON *person, TEAM_BASE *team)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    return transfers ? transfers->computer_assess_loan(person, team) : cannot_happen;
}

int32_t SHORTLIST_MAN::make_transfer_offer(PERSON *person, TEAM_BASE *team, SHORTLIST_ENTRY &entry)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    return transfers ? transfers->computer_setup_transfer_offer(person, team, &entry) : -1;
}

int32_t SHORTLIST_MAN::make_loan_offer(PERSON *person, TEAM_BASE *team, SHORTLIST_ENTRY &entry)
{
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    return transfers ? transfers->computer_setup_loan_offer(person, team, &entry) : -1;
}

bool SHORTLIST_MAN::is_this_season(const STAFF_APPROACH &approach)
{
    return today().get_days_since(approach.date) < approach_memory_days;
}

void SHORTLIST_MAN::record_manager_approach(const PERSON *person, const CLUB *club)
{
    if (!person || !club || person->get_index() < 0 || club->get_index() < 0)
        return;
    std::erase_if(manager_approaches, [](const STAFF_APPROACH &old) { return !is_this_season(old); });
    manager_approaches.push_back({person->get_index(), club->get_index(), STAFF_APPROACH::asked, today()});
}

// The club's board does not take back within the season the man it has just sacked (or
// who walked out on it): he stood highest among the men out of work for its post, so
// every search after his departure chose him again, and clubs re-appointed the manager
// they had sacked days before. Other clubs may hire him.
void SHORTLIST_MAN::record_manager_parting(const PERSON *person, const CLUB *club)
{
    if (!person || !club || person->get_index() < 0 || club->get_index() < 0)
        return;
    std::erase_if(manager_approaches, [](const STAFF_APPROACH &old) { return !is_this_season(old); });
    manager_approaches.push_back({person->get_index(), club->get_index(), STAFF_APPROACH::parted, today()});
}

void SHORTLIST_MAN::record_manager_refusal(const PERSON *person, const CLUB *club)
{
    if (!person || !club)
        return;
    // The latest approach of the club to him is the one that failed.
    for (auto approach = manager_approaches.rbegin(); approach != manager_approaches.rend(); ++approach)
        if (approach->person == person->get_index() && approach->club == club->get_index() &&
            approach->refused != STAFF_APPROACH::parted) {
            approach->refused = STAFF_APPROACH::said_no;
            return;
        }
}

int32_t SHORTLIST_MAN::count_manager_approaches(const PERSON *person) const
{
    const int32_t index = person ? person->get_index() : -1;
    return static_cast<int32_t>(std::count_if(manager_approaches.begin(), manager_approaches.end(),
                                              [index](const STAFF_APPROACH &approach) {
                                                  return approach.person == index &&
                                                         approach.refused != STAFF_APPROACH::parted &&
                                                         is_this_season(approach);
                                              }));
}

bool SHORTLIST_MAN::has_refused_club(const PERSON *person, const CLUB *club) const
{
    const int32_t index = person ? person->get_index() : -1;
    const int32_t club_index = club ? club->get_index() : -1;
    return std::any_of(manager_approaches.begin(), manager_approaches.end(), [&](const STAFF_APPROACH &approach) {
        return approach.person == index && approach.club == club_index && approach.refused && is_this_season(approach);
    });
}

bool SHORTLIST_MAN::is_sought_as_manager_elsewhere(const PERSON *person, const CLUB *club) const
{
    const auto *actual = dynamic_cast<const ACTUAL_PERSON *>(person);
    if (!actual)
        return false;
    const int32_t index = person->get_index();
    const auto &clubs = actual->get_approaching_clubs();
    for (int32_t i = 0; i < clubs.get_count(); ++i) {
        const CLUB *other = clubs.get(i);
        if (!other || other == club)
            continue;
        const CLUB_SHORTLIST *list = get_club_shortlist(other->get_index());
        for (size_t e = 0; list && e < list->entries.size(); ++e) {
            const SHORTLIST_ENTRY &entry = list->entries[e];
            if (entry.job == job_codes::manager && entry.target == index && entry.holder != index)
                return true;
        }
    }
    return false;
}
