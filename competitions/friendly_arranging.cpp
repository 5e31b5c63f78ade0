// The friendlies the computer arranges: tours abroad and pre-season friendlies of club
// sides, and friendlies of national sides on the international friendly dates.
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/friendly_comp.h"
#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/random.h"
#include "game/game.h"

#include <algorithm>

namespace {

// A club side in this continental competition plays no friendlies.
constexpr int32_t barred_continental_comp_id = 1301398;
// This nation meets only nations of its own continent.
constexpr int32_t home_continent_only_nation_id = 775;
// The others list and the shuffled pool are cut to this many records each in one collection, so a
// collection adds at most 120 from the two. Clubs whose league is already running skip the cut.
constexpr int32_t pool_limit = 60;
constexpr size_t byte_list_limit = 255;

// The runs that draw.
constexpr uint32_t collection_run = 1;
// Tours and club friendlies both seed with subject 0, so on one day only the run number keeps
// their draws apart.
constexpr uint32_t tours_run = 2;
constexpr uint32_t club_friendlies_run = 3;
constexpr uint32_t internationals_run = 4;

// Without a database this is a default-constructed date, so callers get a value in either case.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Every run draws from a generator of its own, seeded from the game, the day, the run
// and what it works on, so a loaded game arranges what the saved one would have.
RANDOM_SEED run_seed(uint32_t run, const QV_SHORT_DATE &day, uint32_t subject)
{
    const GAME *game = get_game();
    const uint32_t game_seed = game ? game->get_random_seed() : 0;
    uint32_t mixed = game_seed % RANDOM_SEED::modulus;
    // Multiplying the year by 367 leaves room for each day number, so two days of different years
    // do not give the same sum. With game seed 5, year 2000, day 10, the tours run and subject 0,
    // the steps are 734165, 5139157 and 66809041, before the last modulo. Changing a factor
    // changes what a loaded game draws.
    mixed = mixed * 31 + day.get_year() * 367u + static_cast<uint32_t>(day.get_day_of_year());
    mixed = mixed * 7 + run;
    mixed = mixed * 13 + subject;
    return RANDOM_SEED(game_seed % RANDOM_SEED::modulus, mixed % RANDOM_SEED::modulus);
}

// The nation's tier (1 to 3), the world file's nation flag byte.
uint8_t nation_tier(const NATION *nation)
{
    return nation ? nation->nation_flag_byte : 0;
}

// A division that is missing or is not an ACTUAL_COMP counts as not running, because the cast then
// gives null.
bool league_running(const TEAM *team)
{
    const auto *league = team ? dynamic_cast<const ACTUAL_COMP *>(team->get_division()) : nullptr;
    return league && league->is_active(true);
}

bool in_barred_continental_comp(const TEAM *team)
{
    const COMP *cup = team ? team->get_continental_cup() : nullptr;
    return cup && cup->get_unique_id() == barred_continental_comp_id;
}

// Weighs a side by the reputation of its owner, so a club's lesser sides count as strong as the
// club. Without an owner the side's own value is used, and a null team gives 0.
int32_t first_team_reputation(const TEAM *team)
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    return owner ? owner->get_reputation() : (team ? team->get_reputation() : 0);
}

// A side may be arranged for from 30 days before its window opens: a window from 1 July counts
// from 1 June. The end of the window is not tested here.
bool is_eligible_from(const AVAILABLE_FRIENDLY_TEAM &record, const QV_SHORT_DATE &now)
{
    return now.get_days_since(record.available_from.subtract_days(30)) >= 0;
}

void add_busy_date(AVAILABLE_FRIENDLY_TEAM &record, const QV_SHORT_DATE &date)
{
    if (record.busy_dates.size() < byte_list_limit)
        record.busy_dates.push_back(date);
}

void add_opponent(AVAILABLE_FRIENDLY_TEAM &record, TEAM *team)
{
    if (record.opponents.size() < byte_list_limit)
        record.opponents.push_back(team);
}

// Both teams must be non-null. A missing ground or city counts as 1000, which choose_opponent
// accepts only when the two reputations add up to at least 40000.
int32_t city_distance(const TEAM *a, const TEAM *b)
{
    const STADIUM *first = a->get_stadium();
    const STADIUM *second = b->get_stadium();
    const CITY *first_city = first ? first->get_city() : nullptr;
    const CITY *second_city = second ? second->get_city() : nullptr;
    if (!first_city || !second_city)
        return 1000;
    return first_city->get_distance(*second_city);
}

} // namespace

// Looks at the remembered busy dates first and asks the calendar only when they leave the day
// open. The side's own ground goes into that check only when the side hosts. The call can change
// the record even though it reads like a query.
bool AVAILABLE_FRIENDLY_TEAM::is_free_on(const QV_SHORT_DATE &date, bool hosts)
{
    for (const QV_SHORT_DATE &busy : busy_dates) {
        // A busy date blocks itself and two days either side: one on the 10th bars the 8th to the
        // 12th.
        const int32_t apart = date.get_days_since(busy);
        if (apart > -3 && apart < 3)
            return false;
    }
    if (!is_friendly_day_clash(team, hosts && team ? team->get_stadium() : nullptr, date))
        return true;
    // The clash is remembered, so later tries near this day fail without another calendar check,
    // and the two days around it are barred as well.
    add_busy_date(*this, date);
    return false;
}

// Takes out one matching entry at most. A date that is listed twice stays busy through its second
// entry, which suits a caller undoing a single booking.
void AVAILABLE_FRIENDLY_TEAM::remove_busy_date(const QV_SHORT_DATE &date)
{
    const auto found = std::find_if(busy_dates.begin(), busy_dates.end(),
                                    [&](const QV_SHORT_DATE &busy) { return busy.get_days_since(date) == 0; });
    if (found != busy_dates.end())
        busy_dates.erase(found);
}

// Draws up to five days from the stretch that both windows share and books the first that suits
// both sides. Only on success are date, the busy lists and the two counters written, so after a
// false result the caller's date is unchanged.
bool book_friendly_date(AVAILABLE_FRIENDLY_TEAM &a, AVAILABLE_FRIENDLY_TEAM &b, QV_SHORT_DATE &date, bool a_hosts,
                        RANDOM &random)
{
    const QV_SHORT_DATE start =
        a.available_from.get_days_since(b.available_from) >= 0 ? a.available_from : b.available_from;
    const QV_SHORT_DATE end =
        a.available_until.get_days_since(b.available_until) <= 0 ? a.available_until : b.available_until;
    const int32_t days = end.get_days_since(start);
    if (days + 1 < 0)
        return false;
    const QV_SHORT_DATE now = today();
    for (int32_t attempt = 0; attempt < 5; ++attempt) {
        // The draw runs from 0 to days, so both the first and the last shared day can come up.
        // Windows of 1 to 20 July and 5 to 30 July share the 5th to the 20th, giving days 15 and
        // 16 possible results.
        const QV_SHORT_DATE candidate = start.add_days(static_cast<int16_t>(random.get_number(days + 1)));
        // A day that has come can hold no new fixture.
        if (candidate.get_days_since(now) <= 0)
            continue;
        // Exactly one side hosts, so the flag is turned round for the second. If the first side is
        // not free, the second is not asked and remembers nothing.
        if (a.is_free_on(candidate, a_hosts) && b.is_free_on(candidate, !a_hosts)) {
            date = candidate;
            add_busy_date(a, candidate);
            add_busy_date(b, candidate);
            ++a.friendlies_arranged;
            ++b.friendlies_arranged;
            return true;
        }
    }
    return false;
}

// Sorts a nation's sides into three groups. With an active rule group, clubs whose league is
// running go straight into the list and the rest into others. With an inactive one, sides above
// 2000 reputation go into the pool and the weaker into others. Nothing happens unless the rule
// group belongs to this very nation.
void FRIENDLY_MANAGER::collect_available_teams(NATION *nation)
{
    RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    const DATABASE *database = get_database();
    if (!group || group->get_nation() != nation || !settings || !database)
        return;
    const QV_SHORT_DATE now = today();
    // A season start that has passed is followed by the next one.
    QV_SHORT_DATE start = group->get_season_start();
    // 364 days are 52 whole weeks, so the start keeps its weekday. The limit of 100 turns ends the
    // loop even for a start that lies very far back.
    for (int32_t turns = 0; start.get_days_since(now) < 0 && turns < 100; ++turns)
        start = start.add_days(364);
    // The window opens at most 28 days before the season and closes 5 days before it. A start on
    // 10 August with a long lead-in gives 13 July to 5 August.
    const int32_t pre_season = settings->lead_in_days < 28 ? settings->lead_in_days : 28;
    const QV_SHORT_DATE from = start.subtract_days(static_cast<int16_t>(pre_season));
    const QV_SHORT_DATE until = start.subtract_days(5);

    std::vector<std::unique_ptr<AVAILABLE_FRIENDLY_TEAM>> others;
    std::vector<std::unique_ptr<AVAILABLE_FRIENDLY_TEAM>> pool;
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->is_national() || team->get_nation() != nation)
            continue;
        // Sides of kind 0 are collected whatever their reputation. Other sides need kind 1 or 10
        // and an owner's reputation of at least 6001.
        if (team->get_kind() != 0 &&
            (first_team_reputation(team) < 6001 || (team->get_kind() != 1 && team->get_kind() != 10)))
            continue;
        // Each collection day collects for the coming window, and a side once.
        const bool listed = std::any_of(available_teams.begin(), available_teams.end(),
                                        [&](const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &record) {
                                            return record->team == team &&
                                                   record->available_until.get_days_since(until) == 0;
                                        });
        if (listed)
            continue;
        auto record = std::make_unique<AVAILABLE_FRIENDLY_TEAM>();
        record->team = team;
        record->available_from = from;
        record->available_until = until;
        if (group->active) {
            if (league_running(team)) {
                available_teams.push_back(std::move(record));
                // Set only when a club with a running league is added; sides from the other two
                // groups do not raise it.
                clubs_to_arrange = 1;
            } else {
                others.push_back(std::move(record));
            }
        } else if (team->get_reputation() > 2000) {
            pool.push_back(std::move(record));
        } else {
            others.push_back(std::move(record));
        }
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &a,
                        const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &b) { return compare_available_teams(*a, *b); });
    // The nation's id is the subject, so nations collected on the same day do not share one
    // sequence of draws.
    RANDOM random(run_seed(collection_run, now, static_cast<uint32_t>(nation->get_unique_id())));
    const int32_t count = static_cast<int32_t>(pool.size());
    for (int32_t k = 0; k < count; ++k) {
        const int32_t first = random.get_number(count - 1);
        const int32_t second = random.get_number(count - 1);
        if (first != second)
            std::swap(pool[static_cast<size_t>(first)], pool[static_cast<size_t>(second)]);
    }
    // The cut comes after the swaps, so the draw has a say in which pool sides get in, whereas for
    // the others the order of compare_available_teams decides.
    for (size_t i = 0; i < pool.size() && i < static_cast<size_t>(pool_limit); ++i)
        available_teams.push_back(std::move(pool[i]));
    for (size_t i = 0; i < others.size() && i < static_cast<size_t>(pool_limit); ++i)
        available_teams.push_back(std::move(others[i]));
    // The order matters later: arrange_tours turns neighbouring records of one nation into index
    // ranges.
    sort_available_teams();
}

// Draws records at random until one passes the tests or the tries run out. With a run it looks for
// a tour host inside that nation's index range; without one it looks for a club friendly in the
// whole list. Success enters each side in the other's opponents, but dates and counters are left
// to the caller. The returned pointer is still owned by available_teams.
AVAILABLE_FRIENDLY_TEAM *FRIENDLY_MANAGER::choose_opponent(AVAILABLE_FRIENDLY_TEAM &record, const QV_SHORT_DATE *date,
                                                           int32_t match_index, RANDOM &random, const TOUR_NATION *run)
{
    if (!record.team || available_teams.empty())
        return nullptr;
    const int32_t arranged = record.friendlies_arranged;
    // The search shrinks as a side fills up: 100 tries with nothing arranged, 82 after three
    // friendlies, 28 after six, and never fewer than 20.
    const int32_t tries = run ? 30 : std::max(20, 100 - 2 * arranged * arranged);
    const int32_t lowest = run ? std::max(run->first, 0) : 0;
    const int32_t highest =
        run ? std::min(run->last, static_cast<int32_t>(available_teams.size()) - 1)
            : static_cast<int32_t>(available_teams.size()) - 1;
    if (highest < lowest)
        return nullptr;
    // These bounds apply to tour hosts only, and the opposition gets harder as the tour goes on.
    // For a visitor of 7800 the first host lies between 500 and 3000, the second between 2600 and
    // 6000, and later ones between 3900 and 10800.
    const int32_t own = record.team->get_reputation();
    int32_t minimum = 500;
    int32_t maximum = 3000;
    if (match_index == 1) {
        minimum = std::max(own / 3, 1000);
        maximum = own * 10 / 13;
    } else if (match_index >= 2) {
        minimum = std::max(own / 2, 1000);
        maximum = own + 3000;
    }
    const QV_SHORT_DATE now = today();
    for (int32_t attempt = 0; attempt < tries; ++attempt) {
        AVAILABLE_FRIENDLY_TEAM *candidate =
            available_teams[static_cast<size_t>(lowest + random.get_number(highest - lowest + 1))].get();
        TEAM *side = candidate->team;
        if (candidate == &record || !side || !is_eligible_from(*candidate, now) || in_barred_continental_comp(side))
            continue;
        // Tours fix the day first, so the host must be free on it at home. Club friendlies pass no
        // date and look for a day afterwards in book_friendly_date.
        if (date && !candidate->is_free_on(*date, true))
            continue;
        const int32_t other = side->get_reputation();
        if (run) {
            if (other < minimum || other > maximum)
                continue;
        } else {
            // A side of another kind than 0 may not draw an opponent more than 1000 above it, and
            // a side of kind 0 refuses one of another kind more than 1000 below. The two tests
            // keep the same gap whichever side organises.
            if (record.team->get_kind() != 0) {
                if (other - own > 1000)
                    continue;
            } else if (side->get_kind() != 0 && own - other > 1000) {
                continue;
            }
            // Stronger sides travel further: two sides of 4000 may be 200 apart, two of 8000 may
            // be 400.
            if (city_distance(record.team, side) > (own + other) / 40)
                continue;
            const NATION *own_nation = record.team->get_nation();
            const NATION *other_nation = side->get_nation();
            const REGION *own_region = own_nation ? own_nation->get_region() : nullptr;
            const REGION *other_region = other_nation ? other_nation->get_region() : nullptr;
            // Sides from different regions meet only if both have at least 6000.
            if (own_region != other_region && (own < 6000 || other < 6000))
                continue;
        }
        if (record.team->get_division() == side->get_division())
            continue;
        if (std::find(record.opponents.begin(), record.opponents.end(), side) != record.opponents.end())
            continue;
        // Sides already holding seven friendlies, or given a tour nation, are not drawn as
        // opponents.
        if (candidate->friendlies_arranged > 6 || candidate->tour_nation)
            continue;
        add_opponent(record, side);
        add_opponent(*candidate, record.team);
        return candidate;
    }
    return nullptr;
}

// Returns a pointer into runs, so that vector must outlive the result and stay unchanged. Null
// means no tour on this try: the club is below 6000, there are no runs, or twenty draws found
// nothing suitable.
const TOUR_NATION *FRIENDLY_MANAGER::choose_tour_nation(const TEAM *team, const std::vector<TOUR_NATION> &runs,
                                                        RANDOM &random) const
{
    const int32_t reputation = team ? team->get_reputation() : 0;
    if (reputation < 6000 || runs.empty())
        return nullptr;
    const NATION *own = team->get_nation();
    const bool running = league_running(team);
    for (int32_t attempt = 0; attempt < 20; ++attempt) {
        const TOUR_NATION &run = runs[static_cast<size_t>(random.get_number(static_cast<int32_t>(runs.size())))];
        const NATION *nation = run.nation;
        // A club whose own league is not running can only be sent to a modelled nation.
        if (!running && (!nation || !nation->is_modelled()))
            continue;
        // Drawing the club's own nation ends the search at once instead of costing one draw, so
        // some tries give no tour.
        if (nation == own)
            return nullptr;
        if (!nation || !own)
            continue;
        // A shared region is enough, whatever the tier. Beyond it, a club of 6500 may visit tiers
        // 1 and 2 of its continent and a club of 7500 tier 1 but not tier 2; from 8500 the
        // continent no longer matters.
        if (nation->get_region() && nation->get_region() == own->get_region())
            return &run;
        const uint8_t tier = nation_tier(nation);
        if (tier == 3 || (tier == 2 && reputation > 7000))
            continue;
        if ((nation->get_continent() && nation->get_continent() == own->get_continent()) || reputation >= 8500)
            return &run;
    }
    return nullptr;
}

// Picks the first day 0 to 19 days into the window, then finds a host for each match in turn. It
// is all or nothing: one match without a host fails the whole tour, and the bookings made so far
// are taken back.
bool FRIENDLY_MANAGER::fill_tour(PROPOSED_FRIENDLY_TOUR &tour, AVAILABLE_FRIENDLY_TEAM &record, RANDOM &random,
                                 const TOUR_NATION &run, int32_t n)
{
    const QV_SHORT_DATE now = today();
    QV_SHORT_DATE date = record.available_from.add_days(static_cast<int16_t>(random.get_number(20)));
    std::vector<AVAILABLE_FRIENDLY_TEAM *> hosts;
    const int32_t matches = std::min(n, 10);
    for (int32_t i = 0; i < matches; ++i) {
        tour.dates.push_back(date);
        // A day that has come can hold no new fixture: the tour cannot be made.
        AVAILABLE_FRIENDLY_TEAM *host =
            date.get_days_since(now) > 0 ? choose_opponent(record, &date, i, random, &run) : nullptr;
        // The failed match has already put its date in tour.dates but has no host, so the undo
        // counts hosts and not dates. Each finished match lost one day and one count on both
        // sides.
        if (!host) {
            for (size_t j = 0; j < hosts.size(); ++j) {
                --record.friendlies_arranged;
                --hosts[j]->friendlies_arranged;
                record.remove_busy_date(tour.dates[j]);
                hosts[j]->remove_busy_date(tour.dates[j]);
            }
            return false;
        }
        hosts.push_back(host);
        tour.set_invited(i, host->team);
        add_busy_date(record, date);
        add_busy_date(*host, date);
        ++record.friendlies_arranged;
        ++host->friendlies_arranged;
        // Two or three days lie between matches, so four matches take six to nine days from first
        // to last.
        date = date.add_days(static_cast<int16_t>(2 + random.get_number(2)));
    }
    return true;
}

// First builds one index range per stretch of records of the same nation, then tries to send each
// suitable club abroad. The ranges are positions in available_teams, so reordering or shortening
// that list between the two steps would point them at the wrong sides.
void FRIENDLY_MANAGER::arrange_tours()
{
    const QV_SHORT_DATE now = today();
    std::vector<TOUR_NATION> runs;
    for (size_t i = 0; i < available_teams.size(); ++i) {
        const AVAILABLE_FRIENDLY_TEAM &record = *available_teams[i];
        if (!record.team || record.available_until.get_days_since(now) < 0)
            continue;
        NATION *nation = record.team->get_nation();
        // A skipped record does not split a stretch: if records 4 and 6 share a nation and 5 has
        // no team, the range is 4 to 6, and choose_opponent passes over 5 when it draws it.
        if (runs.empty() || runs.back().nation != nation)
            runs.push_back({nation, static_cast<int32_t>(i), static_cast<int32_t>(i)});
        else
            runs.back().last = static_cast<int32_t>(i);
    }
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    const int32_t played = groups ? groups->count_nation_groups(false) : 0;
    RANDOM random(run_seed(tours_run, now, 0));
    for (size_t i = 0; i < available_teams.size(); ++i) {
        AVAILABLE_FRIENDLY_TEAM &record = *available_teams[i];
        TEAM *team = record.team;
        if (!team || record.tour_nation || team->is_human_managed(true) || !is_eligible_from(record, now) ||
            record.friendlies_arranged > 6 || in_barred_continental_comp(team))
            continue;
        const int32_t reputation = team->get_reputation();
        // The more groups are counted, the fewer clubs qualify by reputation alone. With 3, ids
        // leaving a remainder of 3 to 7 pass, five in eight; with 8 or more none do, and only a
        // running league qualifies a club.
        if (!((reputation > 7500 && team->get_unique_id() % 8 >= played) || league_running(team)))
            continue;
        // Stronger clubs try more often: 9000 gives six tries, anything below 3000 gives one.
        const int32_t tries = std::max(1, reputation / 1500);
        for (int32_t t = 0; t < tries; ++t) {
            const TOUR_NATION *run = choose_tour_nation(team, runs, random);
            record.tour_nation = run ? run->nation : nullptr;
            if (!run)
                continue;
            const int32_t n = 3 + random.get_number(2);
            auto tour = std::make_unique<PROPOSED_FRIENDLY_TOUR>();
            tour->setup_from_available(record, n);
            if (fill_tour(*tour, record, random, *run, n)) {
                // Ownership is given up before the call, so nothing here deletes a submitted tour.
                // One that could not be filled is deleted at the end of its try.
                PROPOSED_FRIENDLY *slot = tour.release();
                submit_proposal(slot, true, false, true, false, nullptr);
                break;
            }
        }
    }
}

// Makes single matches in two passes. The first gives a side two to four friendlies, the second
// tops it up to six, so sides early in the list do not use up the opponents before later ones have
// had a turn. Tour matches and games as someone's opponent count towards the target.
void FRIENDLY_MANAGER::arrange_club_friendlies()
{
    const QV_SHORT_DATE now = today();
    RANDOM random(run_seed(club_friendlies_run, now, 0));
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < available_teams.size(); ++i) {
            AVAILABLE_FRIENDLY_TEAM &record = *available_teams[i];
            TEAM *team = record.team;
            // A side of kind 0 without a running league organises nothing here, but can still be
            // drawn as an opponent.
            if (!team || team->is_human_managed(true) || !is_eligible_from(record, now) ||
                in_barred_continental_comp(team) || record.friendlies_arranged > 6 ||
                (team->get_kind() == 0 && !league_running(team)))
                continue;
            const int32_t target = pass == 0 ? 2 + random.get_number(3) : 6;
            for (int32_t attempt = 0; attempt < 30 && record.friendlies_arranged < target; ++attempt) {
                AVAILABLE_FRIENDLY_TEAM *opponent =
                    choose_opponent(record, nullptr, record.friendlies_arranged, random, nullptr);
                if (!opponent)
                    continue;
                // The organiser hosts unless it is clearly the stronger side. At 6000 it hosts an
                // opponent of 5500, which counts as 6050, but travels to one of 5400, which counts
                // as 5940.
                const bool organiser_hosts =
                    first_team_reputation(opponent->team) * 1.1 > static_cast<double>(first_team_reputation(team));
                QV_SHORT_DATE date;
                // If no day fits, the pair stay in each other's opponents, so the next attempts
                // turn to other sides.
                if (!book_friendly_date(record, *opponent, date, organiser_hosts, random))
                    continue;
                auto match = std::make_unique<PROPOSED_FRIENDLY_MATCH>();
                match->organiser = team;
                match->set_organiser_hosts(organiser_hosts ? 1 : 0);
                match->set_opponent(opponent->team);
                match->set_dates({date});
                PROPOSED_FRIENDLY *slot = match.release();
                submit_proposal(slot, true, false, true, false, nullptr);
            }
            // Clearing the team retires the record. The loops here and choose_opponent skip null
            // teams, so a side finished in this pass is no longer drawn by those after it.
            if (pass == 1)
                record.team = nullptr;
        }
    }
}

// Walks the international dates of the next 300 days and has matches arranged for each. The end of
// one scan is kept as the start of the next.
void FRIENDLY_MANAGER::scan_international_dates()
{
    const QV_SHORT_DATE now = today();
    const QV_SHORT_DATE horizon = now.add_days(300);
    QV_SHORT_DATE start = internationals_scanned_until.get_days_since(now) < 0 ? now : internationals_scanned_until;
    if (const GAME *game = get_game()) {
        const QV_SHORT_DATE &game_start = game->get_start_date();
        if (start.add_days(5).get_days_since(game_start) < 0)
            start = game_start.add_days(5);
    }
    COMP_MANAGER *calendar = get_comp_manager();
    if (calendar && friendly_comp) {
        // Every season year whose dates may fall from the scan's start to its horizon: the
        // horizon reaches into next year, and a date of next year's season left out now would
        // lie before the start of every later scan and never be played.
        for (const uint8_t round_id : international_dates) {
            // On 15 November 2000 the horizon is 11 September 2001, so the season years 1999, 2000
            // and 2001 are tried and the day itself is then checked against the scan's limits.
            for (uint16_t year = static_cast<uint16_t>(now.get_year() - 1); year <= horizon.get_year(); ++year) {
                friendly_comp->set_season_year_value(year);
                QV_DATE date;
                uint8_t venue = 0;
                if (!calendar->get_major_fixture_date(friendly_comp, round_id, -1, date, venue))
                    continue;
                const QV_SHORT_DATE day(date);
                if (day.get_days_since(start) >= 0 && day.get_days_since(horizon) <= 0)
                    arrange_internationals(day);
            }
        }
        // The loop changes the competition's season year for its lookups, so it must be put back
        // to the current year before anything else reads it.
        friendly_comp->set_season_year_value(now.get_year());
    }
    internationals_scanned_until = horizon;
}

void FRIENDLY_MANAGER::arrange_internationals(const QV_SHORT_DATE &date)
{
    const DATABASE *database = get_database();
    COMP_MANAGER *calendar = get_comp_manager();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    if (!nations || !calendar)
        return;
    // The match date goes into the seed instead of today, so the dates handled in one scan draw
    // differently.
    RANDOM random(run_seed(internationals_run, date, 0));
    // An earlier fixture from four days before the date to the date itself bars a side.
    QV_DATE from;
    from.assign_short_date(date.subtract_days(4));
    QV_DATE to;
    to.assign_short_date(date);
    std::vector<TEAM *> candidates;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (!nation || !nation->get_continent())
            continue;
        // About one in three tier 3 nations gets through. The number is drawn for that tier only,
        // so a change to this test shifts the later draws too.
        if (nation_tier(nation) == 3 && random.get_number(3) != 0)
            continue;
        TEAM *side = nation->get_team_count() > 0 ? dynamic_cast<TEAM *>(nation->get_team(0)) : nullptr;
        if (side) {
            std::unique_ptr<FIXTURE_LIST> busy(calendar->collect_fixtures(from, to, false, nullptr, side, false, -1, -1));
            if (busy)
                continue;
        }
        // A nation without a usable first team is entered as null and takes part in the swaps; the
        // pairing loop skips it.
        candidates.push_back(side);
    }
    const int32_t count = static_cast<int32_t>(candidates.size());
    for (int32_t k = 0; k < count; ++k) {
        const int32_t first = random.get_number(count - 1);
        const int32_t second = random.get_number(count - 1);
        if (first != second)
            std::swap(candidates[static_cast<size_t>(first)], candidates[static_cast<size_t>(second)]);
    }
    // Each side takes the first later candidate it may meet, and a side that finds none has no
    // match on this date.
    std::vector<bool> paired(candidates.size(), false);
    for (size_t a = 0; a < candidates.size(); ++a) {
        if (paired[a] || !candidates[a])
            continue;
        for (size_t b = a + 1; b < candidates.size(); ++b) {
            if (paired[b] || !candidates[b] || !nations_may_meet(candidates[a], candidates[b]))
                continue;
            paired[a] = true;
            paired[b] = true;
            add_friendly_fixture(date, candidates[a], candidates[b], 0, -1);
            break;
        }
    }
}

// The order of the two sides matters. A first nation below 5000 must be of tier 1, while a second
// one may also pass by sharing the continent. A tier 2 nation of 4000 is therefore refused as
// first against a neighbour of 6000, but accepted as second.
bool FRIENDLY_MANAGER::nations_may_meet(const TEAM *a, const TEAM *b) const
{
    if (!a || !b || a->get_rivalry_level(b) != 0)
        return false;
    const NATION *first = a->get_nation();
    const NATION *second = b->get_nation();
    if (!first || !second)
        return false;
    const bool same_continent = first->get_continent() == second->get_continent();
    if (first->get_nation_reputation() < 5000 && nation_tier(first) != 1)
        return false;
    if (second->get_nation_reputation() < 5000 && nation_tier(second) != 1 && !same_continent)
        return false;
    RECENT_NATION_GAME key;
    key.home_nation_id = first->get_unique_id();
    key.away_nation_id = second->get_unique_id();
    const auto before = [](const RECENT_NATION_GAME &x, const RECENT_NATION_GAME &y) {
        return x.home_nation_id != y.home_nation_id ? x.home_nation_id < y.home_nation_id
                                                    : x.away_nation_id < y.away_nation_id;
    };
    // The binary search needs recent_internationals sorted by home id and then away id, the order
    // used by before.
    if (std::binary_search(recent_internationals.begin(), recent_internationals.end(), key, before))
        return false;
    return !(first->get_unique_id() == home_continent_only_nation_id && !same_continent);
}
