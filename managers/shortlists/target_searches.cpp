// The searches of the position pools for a slot's target: a player to buy, a player to
// borrow, or a member of staff. The cheap tests of a candidate (team, role, nation,
// availability, move date, injury, eligibility, scouting) come before any valuation: a
// pool holds thousands of persons and a valuation is the costly part of a search.

#include "managers/shortlists/shortlist_man.h"

#include "competitions/comp.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/person_parts.h"
#include "database/persons/playing_data.h"
#include "database/persons/player_injury.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "foundation/qv_date.h"
#include "foundation/work_threads.h"
#include "managers/contracts/contract_manager.h"
#include "managers/human_non_players.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/market_counters.h"
#include "managers/morale/morale_values.h"
#include "managers/shortlists/shortlist_checks.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/valuation/player_rating.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace shortlist_checks;

namespace {

// The facts about a staff candidate's present club that the manager-movement manager would
// give are not worked out: both are passed as not established.
constexpr uint8_t fact_not_established = 255;
// The longest a move may be away for a search to consider it.
constexpr int32_t longest_wait = 90;

DATABASE_TABLE *persons_table()
{
    DATABASE *database = get_database();
    return database ? database->get_table(table_ids::persons) : nullptr;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Whether a man would turn down the club's approach for the post, weighed as he
// weighs it when he decides: the terms the approach offers him (what he would ask, at most
// what the club's guideline pays), rated against what he asks of an offer still to be
// talked over at the approach's fee, and the rating with his interest in the club.
bool would_refuse_post(ACTUAL_NON_PLAYER *person, TEAM *team, uint8_t job, int32_t interest)
{
    constexpr uint8_t offered_terms = 2;
    constexpr uint8_t approach_circumstance = 3;
    CLUB *club = team->get_club();
    int32_t fee = -1;
    if (const TRANSFER_MANAGER *market = get_transfer_manager()) {
        uint8_t route = 0;
        QV_SHORT_DATE date;
        if (!market->get_approach_terms(person, team, route, fee, date))
            fee = -1;
    }
    FULL_CONTRACT offered;
    offered.set_job(job);
    offered.set_employer(club);
    offered.setup_terms(person, club, offered_terms, fee, job);
    FULL_CONTRACT wanted;
    wanted.setup_terms(person, club, approach_circumstance, fee, job);
    uint32_t complaints = 0;
    int32_t detail = 0;
    const int32_t value = wanted.value_offer(person, &offered, complaints, detail);
    if (!CONTRACT_MANAGER::is_acceptable_rating(value, wanted.weekly_wage))
        return true;
    const double score = double(offered.weekly_wage) * (double(interest) + 2000) * 0.0001 + value;
    return std::trunc(score) <= 0;
}

CONTRACT *club_contract_of(const PERSON *person)
{
    const TEAM_BASE *team = person->get_club_team();
    return team ? person->get_contract_with(team) : nullptr;
}

bool is_held_or_targeted(const CLUB_SHORTLIST *shortlist, int32_t person, bool holders_too)
{
    if (!shortlist)
        return false;
    for (const SHORTLIST_ENTRY &entry : shortlist->entries)
        if (entry.target == person || (holders_too && entry.holder == person))
            return true;
    return false;
}

// His club holds a first option on him for the team's club.
bool is_protected_from(const PERSON *player, const TEAM_BASE *team)
{
    auto *club = dynamic_cast<CLUB *>(player->get_contract_club());
    return club && club->find_first_option(player, team);
}

// A pool's persons lie anywhere in memory, and a walk over thousands of them would wait on
// each in turn. Each step asks for the persons table's slot of the candidate slot_lead
// steps on, so that his record's place is at hand when the whole of the candidate
// record_lead steps on is asked for (his class's own members before his record as well as
// the record's), and for what his record points at that the tests read (a player's
// injuries, the first contract, his attributes, playing data and statistics, which the
// settling test and the rating read) of the one parts_lead steps on, who is on his way by
// then; last, the record of his season as a whole, which his form is read from, of the
// one stats_lead steps on, whose statistics were asked for four steps before. Only reads,
// and none for a candidate the review's record has ruled out (skipped, when given).
constexpr int32_t slot_lead = 32;
constexpr int32_t record_lead = 16;
constexpr int32_t parts_lead = 8;
constexpr int32_t stats_lead = 4;

// A walk rates ahead on the work threads from a pool of this many (fewer would not pay for
// the threads' waking), in pieces of this many candidates.
constexpr int32_t least_pool_rated_ahead = 256;
constexpr int32_t pool_piece_rated_ahead = 512;

// Every line of an object of the given size.
void ask_for_object(const void *object, size_t bytes)
{
    const auto *first = static_cast<const char *>(object);
    for (size_t offset = 0; offset < bytes; offset += 64)
        __builtin_prefetch(first + offset);
    __builtin_prefetch(first + bytes - 1);
}

// The size of the walk's candidates' class and where in it the record lies.
struct CANDIDATE_SHAPE
{
    int32_t bytes = 0;
    int32_t record_offset = 0;
};

CANDIDATE_SHAPE player_shape()
{
    return {static_cast<int32_t>(sizeof(ACTUAL_PLAYER)), ACTUAL_PLAYER::get_record_offset()};
}

CANDIDATE_SHAPE staff_shape()
{
    return {static_cast<int32_t>(sizeof(ACTUAL_NON_PLAYER)), ACTUAL_NON_PLAYER::get_record_offset()};
}

template <typename SKIPPED>
void ask_ahead_skipping(const DATABASE_TABLE &persons, const POSITION_POOL_RECORD *records, int32_t size,
                        int32_t at, const SKIPPED &skipped, const CANDIDATE_SHAPE &shape)
{
    const auto slot_at = [&](int32_t step) {
        return step < size && !skipped(step) ? records[step].person : -1;
    };
    if (const int32_t slot = slot_at(at + slot_lead); slot >= 0)
        persons.ask_for_record(slot, 0);
    if (const int32_t slot = slot_at(at + record_lead); slot >= 0)
        persons.ask_for_record(slot, shape.bytes, shape.record_offset);
    if (const int32_t slot = slot_at(at + stats_lead); slot >= 0)
        if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(persons.get_person(slot)))
            if (const PLAYER_STATS_INFO *stats = player->statistics_entry)
                if (const PLAYER_STATS *overall = stats->get_category_stats(stat_categories::overall))
                    ask_for_object(overall, sizeof(PLAYER_STATS));
    const int32_t slot = slot_at(at + parts_lead);
    PERSON *candidate = slot >= 0 ? persons.get_person(slot) : nullptr;
    const ACTUAL_PERSON *person = PERSON::as_actual_person(candidate);
    if (!person)
        return;
    if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(candidate)) {
        if (const EXTRA_PLAYING_DATA *extra = player->get_extra_playing_data())
            __builtin_prefetch(extra);
        if (const PLAYING_DATA *data = player->get_playing_data())
            ask_for_object(data, sizeof(PLAYING_DATA));
        if (const PLAYER_STATS_INFO *stats = player->statistics_entry)
            ask_for_object(stats, sizeof(PLAYER_STATS_INFO));
    }
    if (const PERSON_DATA *data = person->get_person_data())
        ask_for_object(data, sizeof(PERSON_DATA));
    if (person->get_contract_count() > 0)
        __builtin_prefetch(person->get_contract(0));
}

void ask_ahead(const DATABASE_TABLE &persons, const POSITION_POOL_RECORD *records, int32_t size, int32_t at,
               const uint8_t *skipped, const CANDIDATE_SHAPE &shape)
{
    ask_ahead_skipping(
        persons, records, size, at, [&](int32_t step) { return skipped && skipped[step] == 1; }, shape);
}

int32_t rate(PLAYER *player, uint16_t position, uint32_t criteria, TEAM *team, NON_PLAYER *judge, int32_t minimum)
{
    return player->get_value_to_club(position, criteria, team, judge, nullptr, minimum, 0, 0, 0, 0, 0);
}

int32_t rate(PLAYER *player, uint16_t position, uint32_t criteria, TEAM *team, int32_t minimum)
{
    return rate(player, position, criteria, team, PERSON::as_non_player(team->get_manager()), minimum);
}

} // namespace

int32_t SHORTLIST_MAN::get_fee_ceiling(const PLAYER *player, uint8_t, uint16_t position_flags)
{
    if (!player)
        return 25000000;
    static constexpr struct { uint16_t flags; int32_t older, old_base, from, prime_base, young_base; } bands[] = {
        {0x1, 34, 1500000, 25, 5000000, 2000000},
        {0x4 | 0x2000 | 0x2, 34, 1500000, 22, 10000000, 2500000},
        {0x38, 33, 2000000, 21, 12500000, 3500000},
        {0x40 | 0x1000, 32, 2500000, 20, 15000000, 5000000},
    };
    const int32_t age = player->get_age(nullptr);
    // Every band and every factor below gives at least this.
    int64_t ceiling = least_fee_ceiling;
    for (const auto &band : bands)
        if (position_flags & band.flags) {
            ceiling = age > band.older ? band.old_base : age >= band.from ? band.prime_base : band.young_base;
            break;
        }
    if (age < 24 && player->get_potential_ability() > 120)
        ceiling = static_cast<int64_t>(ceiling * 1.75);
    const int32_t local = player->get_home_reputation();
    if (local > 7250)
        ceiling *= 2;
    else if (local > 5000)
        ceiling = static_cast<int64_t>(ceiling * 1.5);
    else if (local > 3750)
        ceiling = static_cast<int64_t>(ceiling * 1.25);
    const TEAM_CONTAINER *club = player->get_club();
    if (club && age < 34) {
        if (club->get_reputation() > 7250)
            ceiling = static_cast<int64_t>(ceiling * 1.5);
        else if (club->get_reputation() > 4750)
            ceiling = static_cast<int64_t>(ceiling * 1.25);
    }
    return static_cast<int32_t>(std::min<int64_t>(ceiling, INT32_MAX));
}

void SHORTLIST_MAN::get_playing_staff_for_position(TEAM *team, SHORTLIST_ENTRY &entry, const PERSON *excluded,
                                                   int32_t minimum_fit, bool no_fee_limit, int32_t *score)
{
    const DATABASE_TABLE *persons = persons_table();
    if (!persons) {
        report_error(true, "SHORTLIST_MAN::get_playing_staff_for_position() - Unable to retrieve 'person table' from database", 0);
        return;
    }
    CLUB *club = team ? team->get_club() : nullptr;
    const int32_t pool = position_pool_of(entry.position_flags);
    const POSITION_POOL_RECORD *records = get_pool(pool);
    if (!club || !records)
        return;

    // What stays the same over the whole walk.
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    const int32_t state = finance ? finance->get_financial_state() : 99;
    const CLUB_SHORTLIST *shortlist = get_club_shortlist(club->get_index());
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(team) : nullptr;
    const NATION *club_nation = club->get_nation();
    const NATION *team_nation = team->get_nation();
    const int32_t club_reputation = club->get_reputation();
    const COMP *main_comp = club->get_main_comp();
    const uint32_t criteria = criteria_for_status(entry.squad_status, club_reputation);
    const uint8_t need = get_need_level(entry);
    const bool star_route_open =
        (entry.squad_status == 1 || entry.squad_status == 2) && ((state == 2) || (state == 1 && entry.target < 0));
    const int32_t fee_ceiling_slot_status = entry.squad_status;
    const int32_t own_demand_for_star = team->get_wage_demand(1, nullptr);
    const bool human_team = team->is_human_managed(true);

    int32_t best = entry.wage_level;
    int32_t second = entry.wage_level;
    PLAYER *winner = nullptr;
    int32_t winner_price = 0;
    bool winner_star = false;
    PLAYER *first_option = nullptr;
    PLAYER *enquiry = nullptr;
    const int32_t size = get_pool_size(pool);
    // Every walk goes to the pool's end.
    market_counters.pool_candidates += static_cast<uint64_t>(std::max(size, 0));
    const CANDIDATE_SHAPE shape = player_shape();
    // The review's record of this pool, when the walk belongs to the open review.
    REVIEW_WALKS &walks = review_walks;
    const uint32_t serial = walks.open;
    const bool recorded = serial != 0 && walks.team == team && walks.verdicts.size() == position_pools.size();
    uint8_t *verdicts = recorded ? walks.verdicts.data() + pool_starts[pool] : nullptr;
    int32_t *waits = recorded ? walks.waits.data() + pool_starts[pool] : nullptr;
    REVIEW_WALKS::KEPT_RATING *ratings =
        recorded && walks.ratings.size() == position_pools.size() ? walks.ratings.data() + pool_starts[pool]
                                                                  : nullptr;
    const bool reading = recorded && walks.done[pool] == serial;
    // What the new game's second pass found of the tests no club changes, when it is open.
    uint8_t *shared = shared_verdicts.of_record.size() == position_pools.size()
                          ? shared_verdicts.of_record.data() + pool_starts[pool]
                          : nullptr;
    // A small club's walk passes over the foreigners at clubs abroad without reading them
    // (step 2 below) while the pass shares its verdicts.
    const uint8_t *abroad_records =
        shared && team->get_reputation() < 5000 ? get_abroad_records(club_nation) : nullptr;
    const uint8_t *abroad = abroad_records ? abroad_records + pool_starts[pool] : nullptr;
    // A prospect's slot (step 7) passes over the older men in the same way, once what the
    // review records of each is known without his record: what a club's own tests find is
    // read from the table unless only his record can tell (a foreigner of low repute at a
    // club abroad). Such a man's wait (step 5) is left for a later walk to work out.
    const SHARED_VERDICTS::HOME *homes_of_pool =
        shared && shared_verdicts.open && entry.squad_status == 5 && !shared_verdicts.homes.empty() &&
                shared_verdicts.homes.size() == position_pools.size()
            ? shared_verdicts.homes.data() + pool_starts[pool]
            : nullptr;
    const bool small_club = team->get_reputation() < 5000;
    // 1 when the club's own tests rule him out, 0 when they keep him, -1 when only his
    // record can tell.
    const auto own_tests_from_table = [&](const SHARED_VERDICTS::HOME &home) {
        if (!home.known)
            return -1;
        if (home.team == team)
            return 1;
        if (small_club && home.nation && club_nation && home.nation != club_nation && home.team &&
            home.team_nation != club_nation)
            return 1;
        if (home.actual && home.home_reputation < 3250 && home.team && home.team_nation != team_nation)
            return -1;
        return 0;
    };
    // Whether the walk passes over him without his record, and the review's verdict then.
    const auto passed_over_as_older = [&](int32_t k, bool sharing, bool read, int32_t &own) {
        own = -1;
        if (!homes_of_pool || !sharing || !homes_of_pool[k].known || homes_of_pool[k].age <= 23)
            return false;
        if (read)
            return true;
        if (shared[k] != 2)
            return false;
        own = own_tests_from_table(homes_of_pool[k]);
        return own >= 0;
    };
    // The tests that hold for the whole review (steps 1 to 4 and 6), each only a reading:
    // those no club changes, then this club's own.
    const auto ruled_out_anywhere = [&](const PLAYER *p) {
        if (!p)
            return true;
        // 1. Not a member of staff.
        if (job_has_staff_role(p->get_club_job()))
            return true;
        // 3. A real player.
        const ACTUAL_PLAYER *actual = PERSON::as_actual_player(const_cast<PLAYER *>(p));
        if (!actual)
            return true;
        // 4. Free to move (a player without a team is not, nor one lent out to the end of
        // the season), and settled at his club long enough.
        if (actual->is_unavailable_for_transfer() != 0 || p->has_agreed_move() ||
            p->get_days_at_club(false) < 10 * (loyalty(p) + 15))
            return true;
        // 6. Fit again soon.
        return injury_days_left(actual) > 20;
    };
    const auto ruled_out_here = [&](const PLAYER *p) {
        if (!p)
            return true;
        // 1. Not one of this side.
        TEAM_BASE *p_team = p->get_club_team();
        if (p_team == team)
            return true;
        // 2. Small clubs shop at home.
        const NATION *p_nation = p->get_nationality();
        if (team->get_reputation() < 5000 && p_nation && club_nation && p_nation != club_nation && p_team &&
            p_team->get_nation() != club_nation)
            return true;
        // 3. A foreigner playing abroad must be known there.
        return PERSON::as_actual_player(const_cast<PLAYER *>(p)) && p->get_home_reputation() < 3250 && p_team &&
               p_team->get_nation() != team_nation && p->is_foreign_to_nation(club_nation, true);
    };
    NON_PLAYER *const walk_judge = PERSON::as_non_player(team->get_manager());
    const uint16_t request_position = entry.position_flags;
    // 7. Young enough for a prospect's slot, and known to the club.
    const auto screened_out = [&](const PLAYER *p) {
        return p == excluded || (entry.squad_status == 5 && p->get_age(nullptr) > 23) || !club->can_scout_player(p) ||
               !club->knows_person(p);
    };
    using FACTS = AHEAD_FACTS;
    const FACTS *facts = nullptr;
    if (rate_ahead && !rating_ahead && size >= least_pool_rated_ahead && WORK_THREADS::get_thread_count() > 1) {
        // The tests as the walk will find the review's record as it starts; where the
        // record changes meanwhile the walk works out what it needs itself. Whom it may
        // rate is a guess (the price screen and whether another slot wants him are left to
        // the walk): a wrong one costs a rating and nothing else.
        const bool sharing = shared && shared_verdicts.open;
        const bool live_reading = recorded && reading && walks.open == serial;
        const uint8_t *turned_away = sharing && !reading ? abroad : nullptr;
        // Those the recorded verdicts turn away are not read, as in the walk.
        const auto recorded_out = [&](int32_t step) {
            if (live_reading)
                return verdicts[step] == 1 || (homes_of_pool && sharing && homes_of_pool[step].known &&
                                               homes_of_pool[step].age > 23);
            return sharing && (shared[step] == 1 || (turned_away && turned_away[step] == 1));
        };
        const auto find_facts = [&](int32_t k, FACTS &f) {
            if (recorded_out(k))
                return;
            if (int32_t own = -1; passed_over_as_older(k, sharing, live_reading, own))
                return;
            // Only a real player's record is read here: a lightweight person's getters
            // make his full form as they are first asked, which is the walk's to do.
            PERSON *person =
                records[k].person < persons->get_count() ? persons->get_person(records[k].person) : nullptr;
            const PLAYER *p = PERSON::as_actual_player(person) ? PERSON::as_player(person) : nullptr;
            if (!p)
                return;
            if (!live_reading) {
                const uint8_t known_anywhere = sharing ? shared[k] : 0;
                if (known_anywhere == 0) {
                    f.anywhere = ruled_out_anywhere(p) ? 1 : 0;
                    f.known |= FACTS::anywhere_known;
                }
                if (known_anywhere == 0 ? f.anywhere != 0 : known_anywhere == 1)
                    return;
                f.here = ruled_out_here(p) ? 1 : 0;
                f.known |= FACTS::here_known;
                if (f.here)
                    return;
            }
            // The wait is the walk's to work out: a transfer window keeps the dates it last
            // found, which threads side by side would overwrite. Only a recorded one is read.
            if (entry.search_mode != 2 && live_reading && verdicts[k] == 3 && waits[k] > longest_wait)
                return;
            f.screened_out = screened_out(p) ? 1 : 0;
            f.known |= FACTS::screen_known;
            if (f.screened_out || is_held_or_targeted(shortlist, p->get_index(), true))
                return;
            const REVIEW_WALKS::KEPT_RATING *kept = ratings && walks.open == serial ? &ratings[k] : nullptr;
            if (kept && kept->serial == serial && kept->position == request_position && kept->criteria == criteria &&
                kept->judge == walk_judge)
                return;
            f.rating = rate(const_cast<PLAYER *>(p), request_position, criteria, team, walk_judge, -2000000000);
            f.known |= FACTS::rating_known;
        };
        if (ahead_facts.size() < static_cast<size_t>(size))
            ahead_facts.resize(static_cast<size_t>(size));
        FACTS *found = ahead_facts.data();
        rating_ahead = true;
        WORK_THREADS::run(size, pool_piece_rated_ahead, [&](int32_t begin, int32_t end) {
            const UNCOUNTED_RATINGS counted_when_taken;
            for (int32_t k = begin; k < end; ++k) {
                ask_ahead_skipping(*persons, records, size, k, recorded_out, shape);
                FACTS f;
                find_facts(k, f);
                found[k] = f;
            }
        });
        facts = found;
    }
    // Whether what was found ahead turns him away before the price screen.
    const auto found_out = [&](int32_t step) {
        const FACTS &f = facts[step];
        return ((f.known & FACTS::here_known) && f.here) || ((f.known & FACTS::anywhere_known) && f.anywhere) ||
               ((f.known & FACTS::screen_known) && f.screened_out);
    };
    // Held to the walk's end: a walk inside it would write the same places.
    const bool holds_ahead = facts != nullptr;
    for (int32_t k = 0; k < size; ++k) {
        const bool sharing = shared && shared_verdicts.open;
        const uint8_t *turned_away = sharing && !reading ? abroad : nullptr;
        const auto skipped_ahead = [&](int32_t step) {
            if (facts && found_out(step))
                return true;
            if (reading)
                return verdicts[step] == 1 || (homes_of_pool && sharing && homes_of_pool[step].known &&
                                               homes_of_pool[step].age > 23);
            if (!sharing)
                return false;
            int32_t own = -1;
            return shared[step] == 1 || (turned_away && turned_away[step] == 1) ||
                   passed_over_as_older(step, sharing, false, own);
        };
        ask_ahead_skipping(*persons, records, size, k, skipped_ahead, shape);
        const bool live = recorded && walks.open == serial;
        if (live && reading && verdicts[k] == 1)
            continue;
        if (!(live && reading) && sharing && (shared[k] == 1 || (turned_away && turned_away[k] == 1))) {
            if (live)
                verdicts[k] = 1;
            continue;
        }
        if (int32_t own = -1; passed_over_as_older(k, sharing, live && reading, own)) {
            if (live && !reading)
                verdicts[k] = own == 1 ? 1 : 2;
            continue;
        }
        // His record is read only where what was found ahead does not answer.
        const FACTS *f = facts ? &facts[k] : nullptr;
        PLAYER *p = nullptr;
        bool p_read = false;
        const auto player = [&]() {
            if (!p_read) {
                p = PERSON::as_player(records[k].person < persons->get_count()
                                          ? persons->get_person(records[k].person)
                                          : nullptr);
                p_read = true;
            }
            return p;
        };
        const auto anywhere = [&]() {
            return f && (f->known & FACTS::anywhere_known) ? f->anywhere != 0 : ruled_out_anywhere(player());
        };
        const auto here = [&]() { return f && (f->known & FACTS::here_known) ? f->here != 0 : ruled_out_here(player()); };
        if (!(live && reading)) {
            bool out = false;
            if (sharing) {
                if (shared[k] == 0)
                    shared[k] = anywhere() ? 1 : 2;
                out = shared[k] == 1 || here();
            } else {
                out = here() || anywhere();
            }
            if (live)
                verdicts[k] = out ? 1 : 2;
            if (out)
                continue;
        }
        p = player();
        // 5. The move not too far away.
        int32_t t = 0;
        if (entry.search_mode != 2) {
            if (live && verdicts[k] == 3) {
                t = waits[k];
            } else {
                t = days_to_move(rules, team, p);
                if (live) {
                    waits[k] = t;
                    verdicts[k] = 3;
                }
            }
            if (t > longest_wait)
                continue;
        }
        if (f && (f->known & FACTS::screen_known) ? f->screened_out != 0 : screened_out(p))
            continue;
        TEAM_CONTAINER *p_club = p->get_club();
        const int32_t v = p_club && p->value_marker ? p->get_value() : 0;

        // 8. The price screen.
        bool star = false;
        bool free_route = false;
        if (p_club != club && !no_fee_limit) {
            if (star_route_open &&
                (state != 2 || need == 2 || p->get_home_reputation() > club_reputation / 2 + 5000)) {
                const bool big = p->get_current_ability() > club_reputation ||
                                 (main_comp && main_comp->get_reputation_level() * (club_reputation / 20) > 7000) ||
                                 p->get_home_reputation() > 7000;
                star = big && is_judged_star(*club, p);
            }
            if (!star && (0.7 * v > entry.max_fee ||
                          (0.7 * v > least_fee_ceiling &&
                           get_fee_ceiling(p, static_cast<uint8_t>(fee_ceiling_slot_status), entry.position_flags) <
                               0.7 * v))) {
                // Beyond the slot's means: only an approach as his contract runs out can
                // bring him.
                uint8_t route = 0;
                QV_SHORT_DATE end_date;
                int32_t compensation = 0;
                if (!transfers || !transfers->can_approach_for_free_transfer(p, team, route, end_date, compensation) ||
                    compensation > entry.max_fee)
                    continue;
                free_route = true;
            }
        }
        // 9. Not already wanted for another slot.
        if (is_held_or_targeted(shortlist, p->get_index(), true))
            continue;
        // 10. A first option on a promising player (never skips him).
        if (state == 2 && !first_option && v > 2000000 && !no_fee_limit && v / 2 < entry.max_fee && main_comp &&
            club_reputation / 2 + 250 * main_comp->get_reputation_level() >
                p->get_current_reputation() / 2 + p->get_home_reputation() / 2 &&
            p->get_age(nullptr) < 28 && !is_protected_from(p, team) && !(transfers && transfers->find_offer(p, team)) &&
            random.get_number(3) == 0) {
            if (rate(p, 0, 0x5982, team, entry.wage_level) >
                std::min<int64_t>(static_cast<int64_t>(1.5 * entry.wage_level), int64_t(entry.wage_level) + 5000))
                first_option = p;
        }
        // 12. Worth more than the slot's wage level, less the wait. Asked before whether he
        // would come (11): both only read, and the rating turns away nearly every candidate
        // that reaches them while his squad fit is the dearer to work out.
        NON_PLAYER *judge = PERSON::as_non_player(team->get_manager());
        REVIEW_WALKS::KEPT_RATING *kept = ratings && walks.open == serial ? &ratings[k] : nullptr;
        int32_t w = 0;
        if (kept && kept->serial == serial && kept->position == entry.position_flags && kept->criteria == criteria &&
            kept->judge == judge) {
            w = kept->value;
        } else {
            if (f && (f->known & FACTS::rating_known) && judge == walk_judge &&
                entry.position_flags == request_position) {
                w = f->rating;
                ++market_counters.ratings;
            } else {
                w = rate(p, entry.position_flags, criteria, team, judge, -2000000000);
            }
            if (kept)
                *kept = {serial, entry.position_flags, criteria, judge, w};
        }
        if (w <= entry.wage_level)
            continue;
        // 11. He would come.
        if (p_club != club && p->get_squad_fit(club, true, static_cast<int8_t>(entry.squad_status)) < minimum_fit)
            continue;
        if (t != 0)
            w -= static_cast<int32_t>(static_cast<int64_t>(t / 5) * w / 100);
        // 13. Nothing bars the move.
        if (transfers && transfers->is_move_blocked(p, team, nullptr))
            continue;
        // 14. The price the club puts on him, after noting a human's player his club would
        // sell, whom the club may ask about when no one better is found.
        int32_t price = 0;
        if (!free_route && !no_fee_limit) {
            const TEAM *p_first = p_club ? exact_or_dynamic_cast<const TEAM>(p_club->get_first_team()) : nullptr;
            if (!enquiry && p_first && p_first->is_human_managed(false) && !human_team &&
                !(transfers && transfers->find_offer(p, team))) {
                const CONTRACT *contract = club_contract_of(p);
                if (contract && (contract->transfer_status & transfer_status_flags::not_listed) &&
                    random.get_number(30) == 0)
                    enquiry = p;
            }
            price = club->judge_wanted_player_worth(p, &entry);
            const double most = price / 0.7;
            if (v > most || p->get_transfer_fee_value(dynamic_cast<const CLUB *>(p_club), club, nullptr, 1, 1) > most)
                continue;
        }
        // 15. Among the best so far, and he can be signed.
        if (w <= second)
            continue;
        if (no_fee_limit) {
            const CONTRACT *contract = club_contract_of(p);
            const bool affordable =
                !contract || team->is_national() ||
                (finance ? finance->get_wage_guideline(p, entry.job, entry.squad_status) : 0) >=
                    0.85 * contract->weekly_wage;
            if (!affordable)
                continue;
        } else if (transfers) {
            uint8_t route = 0;
            if (transfers->computer_assess_signing(p, team, &entry, route) == 255)
                continue;
        }
        if (w > best) {
            second = best;
            best = w;
            winner = p;
            winner_price = price;
            winner_star = star && w >= own_demand_for_star;
        } else {
            second = w;
        }
    }

    if (holds_ahead)
        rating_ahead = false;
    if (recorded && walks.open == serial)
        walks.done[pool] = serial;

    if (!winner) {
        // Nobody to sign now: the market may still take an option on the promising player
        // or ask about the human's. An offer may change what the shared tests found.
        if (transfers && (first_option || enquiry))
            close_shared_verdicts();
        if (transfers && first_option)
            transfers->computer_setup_first_option_offer(first_option, team, &entry);
        else if (transfers && enquiry)
            transfers->computer_setup_enquiry(enquiry, team, &entry);
        return;
    }
    ACTUAL_PLAYER *chosen = PERSON::as_actual_player(winner);
    if (!chosen || winner->get_club_team() == team) {
        entry.target = -1;
        return;
    }
    entry.target = winner->get_index();
    entry.loan_state = 0;
    if (winner_star) {
        entry.search_mode = 1;
        entry.max_fee = winner_price;
    } else {
        entry.max_fee = std::min(entry.max_fee, winner_price);
        entry.search_mode = no_fee_limit ? 2 : 4;
    }
    add_shortlisted_person(winner, club);
    if (score)
        *score = best;
}

void SHORTLIST_MAN::get_playing_staff_for_position_loan(TEAM *team, uint8_t &loan_kind, SHORTLIST_ENTRY &entry,
                                                        const PERSON *excluded, int32_t *score)
{
    loan_kind = 0;
    const DATABASE_TABLE *persons = persons_table();
    if (!persons) {
        report_error(true, "SHORTLIST_MAN::get_playing_staff_for_position_loan() - Unable to retrieve 'person table' from database", 0);
        return;
    }
    CLUB *club = team ? team->get_club() : nullptr;
    const int32_t pool = position_pool_of(entry.position_flags);
    const POSITION_POOL_RECORD *records = get_pool(pool);
    if (!club || !records)
        return;
    const COMP *division = team->get_division();
    uint8_t k = 0;
    if (division && (is_active(division) || team->get_reputation() > 6000) && division->get_league_level() == 0)
        k = 1;
    else if (division && is_active(division) && division->get_league_level() > 0)
        k = 2;
    if (k == 0)
        return;
    loan_kind = k;

    const CLUB_SHORTLIST *shortlist = get_club_shortlist(club->get_index());
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(team) : nullptr;
    const NATION *club_nation = club->get_nation();
    const uint32_t criteria = criteria_for_status(entry.squad_status, club->get_reputation());
    const int32_t level_value = division->get_reputation_level();

    int32_t best = entry.wage_level;
    int32_t second = entry.wage_level;
    PLAYER *winner = nullptr;
    const int32_t size = get_pool_size(pool);
    // Every walk goes to the pool's end.
    market_counters.pool_candidates += static_cast<uint64_t>(std::max(size, 0));
    const CANDIDATE_SHAPE shape = player_shape();
    // The review's record of this pool, when the walk belongs to the open review.
    REVIEW_WALKS &walks = review_walks;
    const uint32_t serial = walks.open;
    const bool recorded =
        serial != 0 && walks.team == team && walks.loan_verdicts.size() == position_pools.size();
    uint8_t *verdicts = recorded ? walks.loan_verdicts.data() + pool_starts[pool] : nullptr;
    const bool reading = recorded && walks.loan_done[pool] == serial;
    for (int32_t i = 0; i < size; ++i) {
        ask_ahead(*persons, records, size, i, reading ? verdicts : nullptr, shape);
        const bool live = recorded && walks.open == serial;
        if (live && reading && verdicts[i] == 1)
            continue;
        // 1. A real player with a club that has a first team, under contract to it.
        PERSON *person = records[i].person >= 0 && records[i].person < persons->get_count()
                             ? persons->get_person(records[i].person)
                             : nullptr;
        ACTUAL_PLAYER *p = person && person->is_player() ? PERSON::as_actual_player(person) : nullptr;
        const CLUB *p_club = p ? exact_or_dynamic_cast<const CLUB>(p->get_club()) : nullptr;
        const TEAM *p_first = p_club ? exact_or_dynamic_cast<const TEAM>(p_club->get_first_team()) : nullptr;
        CONTRACT *contract = p_first ? club_contract_of(p) : nullptr;
        if (!(live && reading)) {
            // The tests that hold for the whole review (steps 1, 2 but the loan listing, 3
            // and 5). Each only reads, so the cheapest go first: the wait for the move, the
            // dearest, is worked out only for those the rest leave in.
            const auto ruled_out = [&]() {
                if (!contract)
                    return true;
                // 2. Not staff, not out on loan already, free to go.
                if (job_has_staff_role(p->get_club_job()) || contract->get_kind() == contract_kinds::loan ||
                    p->has_agreed_move())
                    return true;
                // 5. Top sides borrow from the top divisions abroad, others from higher
                // divisions at home.
                const NATION *p_club_nation = p_club->get_nation();
                const COMP *p_division = p_first->get_division();
                if (!p_club_nation || !club_nation || !is_active(p_division))
                    return true;
                const bool foreign = club_nation->is_foreign_nation(p_club_nation);
                if (k == 1 && (!foreign || p_division->get_league_level() != 0))
                    return true;
                if (k == 2 && (foreign || p_division->get_reputation_level() <= level_value))
                    return true;
                // 3. Fit soon, the move soon.
                return injury_days_left(p) > 10 || days_to_move(rules, team, p) > longest_wait;
            };
            const bool out = ruled_out();
            if (live)
                verdicts[i] = out ? 1 : 2;
            if (out)
                continue;
        }
        // 2. His club willing to lend him.
        if (contract->transfer_status & transfer_status_flags::not_for_loan)
            continue;
        // 4. His club can spare him.
        const int8_t status = contract->get_squad_status();
        const bool spare = (contract->transfer_status & (transfer_status_flags::listed |
                                                         transfer_status_flags::available_for_loan)) ||
                           consecutive_misses(contract) > 15 || (status >= 5 && status <= 7) ||
                           playing_time_balance(contract) < 0 || (contract->get_happiness_low() & 0x10) ||
                           ((contract->get_happiness_low() & 0x20020) && p->get_nationality() == club_nation);
        if (!spare)
            continue;
        // 6. Known to the club, to be had on loan, and worth half his wages to it.
        if (p == excluded || !club->can_scout_player(p))
            continue;
        if (transfers && transfers->computer_assess_loan(p, team) == 255)
            continue;
        if (!club->knows_person(p) ||
            (transfers && !transfers->computer_rate_loan(team, p->get_club_team(), p, &entry, 50)))
            continue;
        // 7. Not already wanted for another slot.
        if (is_held_or_targeted(shortlist, p->get_index(), false))
            continue;
        // 8. He would come.
        if (p_club != club && p->get_squad_fit(club, false, static_cast<int8_t>(entry.squad_status)) < -2000)
            continue;
        const int32_t r = rate(p, entry.position_flags, criteria, team, -2000000000);
        if (r > best) {
            second = best;
            best = r;
            winner = p;
        } else if (r > second) {
            second = r;
        }
    }

    if (recorded && walks.open == serial)
        walks.loan_done[pool] = serial;

    if (!winner)
        return;
    if (!PERSON::as_actual_player(winner) || winner->get_club_team() == team) {
        entry.target = -1;
        return;
    }
    entry.target = winner->get_index();
    entry.max_fee = 0;
    entry.search_mode = 3;
    entry.loan_state = k;
    add_shortlisted_person(winner, club);
    if (score)
        *score = best;
}

bool SHORTLIST_MAN::may_be_approached(const PERSON &person)
{
    return !person.get_club_team() || person.get_days_at_club(false) >= min_days_before_approach;
}

void SHORTLIST_MAN::find_staff_for_role(TEAM *team, uint8_t job, int32_t max_fee, int32_t &target,
                                        const PERSON *excluded)
{
    target = -1;
    CLUB *club = team ? team->get_club() : nullptr;
    const DATABASE_TABLE *persons = persons_table();
    const POSITION_POOL_RECORD *records = get_pool(shortlist_pools::staff);
    if (!club || !persons || !records)
        return;
    // A manager is chosen by the chairman; the world's default chairman stands in for a club
    // without one, or every candidate would rate alike and the pool's order would choose.
    NON_PLAYER *judge = job == job_codes::manager ? club->get_chairman() : club->get_judge(false);
    if (!judge && job == job_codes::manager)
        if (const DATABASE *database = get_database())
            judge = database->get_default_staff_member();
    const NATION *nation = club->get_nation();
    const int32_t club_reputation = club->get_reputation();
    const CLUB_SHORTLIST *shortlist = get_club_shortlist(club->get_index());
    const bool physio_slot = job == job_codes::physiotherapist;
    const QV_SHORT_DATE now = today();

    int32_t best = -250000;
    ACTUAL_NON_PLAYER *winner = nullptr;
    const int32_t size = get_pool_size(shortlist_pools::staff);
    market_counters.pool_candidates += static_cast<uint64_t>(std::max(size, 0));
    const CANDIDATE_SHAPE shape = staff_shape();
    // Men passed over for the club's terms, and men passed over for now only (too new at
    // their club, wanted for another slot or by another club): a manager's post nobody
    // would take on its terms stays so, one another club holds may open again.
    int32_t refusing_terms = 0;
    int32_t passed_for_now = 0;
    for (int32_t i = 0; i < size; ++i) {
        ask_ahead(*persons, records, size, i, nullptr, shape);
        PERSON *person = records[i].person >= 0 && records[i].person < persons->get_count()
                             ? persons->get_person(records[i].person)
                             : nullptr;
        ACTUAL_NON_PLAYER *p = PERSON::as_actual_non_player(person);
        if (!p || p == excluded)
            continue;
        if (job_is_physio(p->get_club_job()) != physio_slot)
            continue;
        if (p->get_current_reputation() < 4250 && p->is_foreign_to_nation(nation, true))
            continue;
        if (p->get_home_reputation() > 1.4 * club_reputation || !club->knows_person(p))
            continue;
        const CONTRACT *contract = club_contract_of(p);
        if (contract) {
            const int64_t remaining = static_cast<int64_t>(contract->weekly_wage) * contract->days_until_end(&now) / 7;
            if ((job != job_codes::manager && remaining < 100000) || remaining < max_fee)
                continue;
        }
        // A manager's post is not offered to a man who said no to the club this season, nor
        // to one asked often enough already.
        if (job == job_codes::manager &&
            (count_manager_approaches(p) >= most_manager_approaches || has_refused_club(p, club)))
            continue;
        const int32_t interest =
            p->get_interest_in_club(club, job, fact_not_established, fact_not_established);
        if (interest < 0)
            continue;
        // The approach gives up a man fewer than 150 days at his club, and the search after
        // it would only choose the next such man, or him again: the slot would never reach
        // anyone it may approach. A man out of work has no club to settle at and may be
        // approached from his first day without a post.
        if (!may_be_approached(*p) || is_held_or_targeted(shortlist, p->get_index(), true)) {
            ++passed_for_now;
            continue;
        }
        // A man another club is already after for its manager's post can take one post only:
        // every club that chose him as well would lose its days on an offer he turns down for
        // the other, and clubs that sack on the same Sunday would all choose the same man.
        if (job == job_codes::manager && is_sought_as_manager_elsewhere(p, club)) {
            ++passed_for_now;
            continue;
        }
        // Nor is any post offered to a man, in a post or out of work, who would weigh the
        // club's terms against his demand and his interest in the club and refuse them: the
        // approach would be lost (a manager's would count against him for every other
        // club), and the next search would choose him again, so that the post stayed empty
        // while men who would take it were out of work.
        if (would_refuse_post(p, team, job, interest)) {
            ++refusing_terms;
            continue;
        }
        int32_t rating = p->get_job_rating(team, judge, job);
        if (p->get_club_team() == team)
            rating = static_cast<int32_t>(rating * 1.1);
        if (rating > best) {
            best = rating;
            winner = p;
        }
    }
    if (job == job_codes::manager) {
        manager_search_club = club->get_index();
        manager_terms_refused = !winner && refusing_terms > 0 && passed_for_now == 0;
    }
    if (!winner || winner->get_club_team() == team)
        return;
    target = winner->get_index();
    add_shortlisted_person(winner, club);
}

NON_PLAYER *SHORTLIST_MAN::find_available_manager(int32_t &best_rating, NON_PLAYER *judge, TEAM *team)
{
    CLUB *club = team ? team->get_club() : nullptr;
    const HUMAN_NON_PLAYERS *humans = get_human_registry();
    if (!club || !humans)
        return nullptr;
    const MANAGER_MANAGER *managers = get_manager_manager();
    const PERSON *held_back = managers ? managers->get_excluded_manager(club) : nullptr;
    const NATION *nation = club->get_nation();
    const int32_t club_reputation = club->get_reputation();
    NON_PLAYER *chosen = nullptr;
    for (int32_t i = 0; i < humans->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = humans->get_human(i);
        NON_PLAYER *p = PERSON::as_non_player(human);
        if (!p || p == held_back)
            continue;
        // A human is held to the season's limits as anyone else the club would ask: one out
        // of work who turned the club down, or was asked often enough, would otherwise be
        // chosen over the man the club's search found at every look, and the post would
        // never be offered to anyone who might take it.
        if (count_manager_approaches(p) >= most_manager_approaches || has_refused_club(p, club))
            continue;
        if (p->is_foreign_to_nation(nation, true) && p->get_current_reputation() <= 4249)
            continue;
        if (p->get_home_reputation() > 1.4 * club_reputation || !club->knows_person(p))
            continue;
        if (p->get_interest_in_club(club, job_codes::manager, fact_not_established, fact_not_established) < 0)
            continue;
        const int32_t rating = static_cast<int32_t>(1.1 * p->get_job_rating(team, judge, job_codes::manager));
        if (rating > best_rating) {
            best_rating = rating;
            chosen = p;
        }
    }
    return chosen;
}

int32_t SHORTLIST_MAN::rate_staff_slot(TEAM *team, SHORTLIST_ENTRY &entry, uint8_t size_class)
{
    CLUB *club = team ? team->get_club() : nullptr;
    NON_PLAYER *judge = club ? club->get_judge(false) : nullptr;
    if (!judge)
        return -10000;
    const DATABASE_TABLE *persons = persons_table();
    const auto staff_at = [persons](int32_t index) -> NON_PLAYER * {
        if (!persons || index < 0 || index >= persons->get_count())
            return nullptr;
        return PERSON::as_non_player(persons->get_person(index));
    };
    int32_t holder_rating = 0;
    if (NON_PLAYER *holder = staff_at(entry.holder))
        holder_rating = holder->get_job_rating(team, judge, entry.job);
    else if (size_class != shortlist_sizes::full && size_class != 11)
        holder_rating = team->get_wage_demand(entry.squad_status, nullptr);
    if (entry.target >= 0 && entry.target != entry.holder) {
        NON_PLAYER *target = staff_at(entry.target);
        if (!target) {
            entry.target = -1;
            entry.cover = 10000;
            return entry.cover;
        }
        entry.cover = holder_rating - target->get_job_rating(team, judge, entry.job);
        return entry.cover;
    }
    entry.cover = holder_rating;
    return entry.cover;
}
