/*
 * Names the squads of national sides and keeps them up to date around matches, drawing players
 * from pools built for each nation. Each day's step first moves club fixtures for the call-up
 * dates recorded earlier, then names squads for internationals seven to nine days ahead, and last
 * those for tournaments whose selection day has come. Selections feed back into the list of
 * call-up dates, which the next day's step works off and clears. A settled match updates caps,
 * goals and the ranking, then unlocks squads by date. The pools must be built before a selection,
 * since no other source of players is searched.
 */
#include "competitions/national_teams.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/friendly_manager.h"
#include "competitions/match_stats_manager.h"
#include "competitions/stadium_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/player_selection.h"
#include "database/persons/relationship.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "game/game.h"
#include "kernel/work_meter.h"
#include "managers/media_manager.h"
#include "match/match_stats.h"
#include "news/kinds/national_team_squad_selection_news.h"
#include "news/news.h"
#include "rules/fifa_rankings.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <typeinfo>
#include <vector>

// A national side's squad state lives in its stored fields: squad_date is the day of the
// last selection, locked_until the day the named squad stands until, refill_below the
// minimum below which a squad is filled again, squad_locked whether the squad is named and
// spare_byte whether the manager changed the call-ups.

namespace {

// The person links that tie a player to a national squad: as a player, and as one the
// selection must pass over.
constexpr uint8_t squad_player_link = 11;
constexpr uint8_t squad_barred_link = 12;

// The most bytes of one entry of each list of the file, so that a count can be held
// against what the file still has.
constexpr int32_t national_fixture_bytes = 2 + 5 + 5;
constexpr int32_t selection_date_bytes = 2 + 4;
constexpr int32_t callup_date_bytes = 4;

// One mask for each place in the squad, passed in this order to select_best_players_for_positions.
// The number of entries must equal the count that get_squad_positions reports, because chosen and
// scores are sized from that count.
constexpr uint16_t squad_of_26[] = {1,   1,   1,    514, 514,  516, 516,  516, 132, 2052, 136, 2056, 520,
                                    528, 528, 528,  544, 144,  2064, 160, 2080, 576, 576,  576, 576,  576};
constexpr uint16_t squad_of_22[] = {1,   1,   1,   514, 516,  516, 516,  132, 2052, 136, 2056,
                                    520, 528, 544, 144, 2064, 160, 2080, 576, 576,  576, 576};

// Without a database this gives a default date, so callers can ask for the day without testing
// first.
QV_SHORT_DATE current_day()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_day_of_year() == b.get_day_of_year() && a.get_year() == b.get_year();
}

// One national side is enough, and a side not yet set counts as not national, so fixtures with an
// empty place are still handled.
bool is_international_fixture(const FIXTURE &fixture)
{
    return (fixture.home_team && fixture.home_team->is_national()) ||
           (fixture.away_team && fixture.away_team->is_national());
}

// A fixture with no competition gives false here. Callers that want it treated as a friendly test
// for null themselves, as pick_squad does.
bool is_friendly_comp(const ACTUAL_COMP *comp)
{
    return comp && (comp->get_type_code() == comp_types::under_21_and_friendly ||
                    comp->get_type_code() == comp_types::friendly_tournament);
}

// An empty reference, or a person who is not a player, ranks as 0, so sorting a pool never follows
// a null pointer. The const_cast is there because as_player is handed a non-const pointer; nothing
// is changed through it.
int16_t selection_reputation(const PERSON *person)
{
    const PLAYER *player = PERSON::as_player(const_cast<PERSON *>(person));
    return player ? player->get_selection_reputation() : 0;
}

// Orders pools from best to worst: 7000 against 6000 gives -1, so the 7000 comes first. The search
// in add_to_pool relies on this direction.
int compare_by_selection_reputation(const void *a, const void *b)
{
    const int16_t first = selection_reputation(static_cast<const STORED_REFERENCE<PERSON> *>(a)->get());
    const int16_t second = selection_reputation(static_cast<const STORED_REFERENCE<PERSON> *>(b)->get());
    return first > second ? -1 : (first < second ? 1 : 0);
}

// A national side in the team table, else none. The class has no subclass, so its type
// alone tells: far cheaper than a cast through the hierarchy, which every settled match
// would pay for every side in the table. The table's two kinds are known by the address
// of their type first; any other type is compared in full.
NATIONAL_TEAM *as_national_team(DATABASE_RECORD *record)
{
    // This test has to precede typeid, which throws std::bad_typeid when given a dereferenced null
    // pointer to a polymorphic class.
    if (!record)
        return nullptr;
    const std::type_info &type = typeid(*record);
    if (&type == &typeid(TEAM))
        return nullptr;
    // Only the exact type passes. If a class were ever derived from NATIONAL_TEAM, its objects
    // would give null here while the dynamic_casts elsewhere still accepted them, so this test
    // would have to change with it.
    return &type == &typeid(NATIONAL_TEAM) || type == typeid(NATIONAL_TEAM) ? static_cast<NATIONAL_TEAM *>(record)
                                                                           : nullptr;
}

// Calls f on each record in table order. A missing database or table means no calls at all, and
// the count is read again on each turn, so records added by f at the end are visited too.
template <class F> void for_each_record(int32_t table_id, F f)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_id) : nullptr;
    for (int32_t i = 0; table && i < table->get_count(); ++i)
        f(table->get_record(i));
}

// The club job must be a player's, and the national job must be either none or a player's. Someone
// who plays for a club but holds another kind of national post is kept out of the pools.
bool is_in_squad_pool_job(const PERSON &person)
{
    if (!job_is_player(person.get_club_job()))
        return false;
    const uint8_t second = person.get_national_job();
    return second == 0 || job_is_player(second);
}

} // namespace

// The ranking belongs to this object for its whole life: it is created here and freed by the
// destructor, so the other methods use the pointer without testing it.
NATIONAL_TEAMS::NATIONAL_TEAMS() : rankings(new FIFA_RANKINGS) {}

NATIONAL_TEAMS::~NATIONAL_TEAMS()
{
    delete rankings;
}

// Leaves null when the id finds nothing or finds a competition of another type. The pointer is not
// written to the save, so load looks it up again, and add_under21_fixture retries while it is
// null.
void NATIONAL_TEAMS::find_friendly_comp()
{
    friendly_comp = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(friendly_comp_id));
}

// The pools come first because select_squad picks from them; in the other order the first squads
// would be chosen from whatever the pools held before.
void NATIONAL_TEAMS::setup()
{
    build_nation_pools();
    for_each_record(table_ids::nations, [this](DATABASE_RECORD *record) {
        auto *nation = dynamic_cast<NATION *>(record);
        if (!nation)
            return;
        auto &sides = nation->get_teams();
        for (int32_t i = 0; i < sides.get_count(); ++i) {
            auto *side = dynamic_cast<NATIONAL_TEAM *>(sides.get(i));
            if (!side)
                continue;
            // Clears the state of each side, including kinds that get no squad below. For those
            // refill_below stays 0, which select_for_fixture reads as never having been through a
            // selection.
            side->squad_date = QV_SHORT_DATE();
            side->locked_until = QV_SHORT_DATE();
            side->squad_size = 0;
            side->refill_below = 0;
            // With neither fixture nor tournament this is an open selection: players are not
            // checked for availability on a match day, and no call-ups are reported to clubs.
            if (side->get_kind() == senior_kind || side->get_kind() == under_21_kind)
                select_squad(side, nullptr, nullptr, false);
        }
    });
    find_friendly_comp();
    rankings->setup_rankings();
}

// Class 0 is the goalkeepers, who have a capacity of their own; classes 1 to 3 share the outfield
// one.
int32_t NATIONAL_TEAMS::get_pool_size(int32_t position_class)
{
    return position_class == 0 ? goalkeeper_pool_size : outfield_pool_size;
}

// The first test that passes decides, so order matters: a player rated 16 as defender and 18 as
// midfielder lands in class 1, not 2. Whoever reaches 15 in none of the tested roles falls into
// class 3, so each player has exactly one pool per age class.
int32_t NATIONAL_TEAMS::get_position_class(const PLAYER &player)
{
    constexpr uint8_t can_play = 15;
    if (player.get_goalkeeper_rating() >= can_play)
        return 0;
    if (player.get_sweeper_rating() >= can_play || player.get_defender_rating() >= can_play)
        return 1;
    if (player.get_midfielder_rating() >= can_play)
        return 2;
    return 3;
}

bool NATIONAL_TEAMS::is_good_enough_for_pool(const PLAYER &player, const NATION &nation)
{
    if (nation.lets_anyone_into_pools())
        return true;
    // A nation of reputation 6000 asks for 6000 * 0.3333 + 1850 = 3849.8, and 2849.8 from the
    // young. The final comparison is strict.
    double threshold = nation.get_nation_reputation() * 0.3333 + 1850;
    // Only the years are compared, not the exact birthday: in 2010 the lower bar applies to
    // everyone born in 1989 or later.
    const int32_t year = current_day().get_year();
    // The young are judged on their promise.
    if (player.get_date_of_birth().get_year() > year - 22)
        threshold -= 1000;
    return player.get_selection_reputation() > threshold;
}

// Works in two phases. While the pool has room, players are appended unsorted and the stored
// figure follows the lowest reputation among them. Once full, the pool is kept in descending order
// and a newcomer must beat that figure to replace the last entry.
void NATIONAL_TEAMS::add_to_pool(NATION &nation, int32_t age_class, int32_t position_class, PERSON *person)
{
    const PLAYER *player = PERSON::as_player(person);
    if (!player)
        return;
    ARRAY<STORED_REFERENCE<PERSON>, uint8_t> &pool = nation.get_squad_pool(age_class, position_class);
    const int32_t size = get_pool_size(position_class);
    const int16_t reputation = player->get_selection_reputation();
    const int16_t lowest = nation.get_squad_pool_figure(age_class, position_class);
    STORED_REFERENCE<PERSON> entry;
    entry.set(person);
    if (pool.get_count() < size) {
        const int32_t before = pool.get_count();
        pool.add(entry);
        // An unchanged count means the add failed; leaving here keeps the figure from describing a
        // player who is not in the pool.
        if (pool.get_count() == before)
            return;
        if (reputation < lowest)
            nation.set_squad_pool_figure(age_class, position_class, reputation);
        // One sort at the moment the pool fills is enough, since later entries are inserted in
        // their place. The binary search below would give wrong positions on an unsorted pool.
        if (pool.get_count() == size)
            pool.sort(compare_by_selection_reputation);
        return;
    }
    // A tie with the weakest entry does not displace him, so among equals at the bottom the one
    // who came first stays.
    if (reputation <= lowest)
        return;
    // The last entry is the weakest because the pool is sorted by now. Removing him before the
    // insertion keeps the pool from growing past its size.
    pool.remove(pool.get_count() - 1, false, true);
    // The pool is in descending order: he goes after every entry at least as good.
    int32_t low = 0;
    int32_t high = pool.get_count();
    while (low < high) {
        const int32_t middle = (low + high) / 2;
        if (selection_reputation(pool.get(middle).get()) >= reputation)
            low = middle + 1;
        else
            high = middle;
    }
    // With 90, 80, 80, 70 and a newcomer of 80, the 70 is removed and the search over three
    // entries goes through positions 1 and 2 to end at 3. The pool becomes 90, 80, 80, 80.
    pool.insert(entry, low);
    // The figure is read back from the last entry, because the new weakest may be the newcomer or
    // someone who was already there. In the example above it rises from 70 to 80.
    nation.set_squad_pool_figure(age_class, position_class,
                                 selection_reputation(pool.get(pool.get_count() - 1).get()));
}

// Empties the pools of all nations first and then goes through the persons once, placing each
// eligible player with his own nation. Clearing in the same pass as filling would not work, since
// players of one nation are scattered over the persons table.
void NATIONAL_TEAMS::build_nation_pools()
{
    for_each_record(table_ids::nations, [](DATABASE_RECORD *record) {
        auto *nation = dynamic_cast<NATION *>(record);
        for (int32_t group = 0; nation && group < NATION::pool_group_count; ++group)
            for (int32_t list = 0; list < NATION::pools_per_group; ++list) {
                nation->get_squad_pool(group, list).clear(false, true);
                // The figure must be reset with the pool. add_to_pool only lowers it while a pool
                // is filling, so a value left from an earlier build could stay below the
                // reputation of everyone now in it.
                nation->set_squad_pool_figure(group, list, open_pool_figure);
            }
    });
    for_each_record(table_ids::persons, [](DATABASE_RECORD *record) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(record));
        if (!player || !is_in_squad_pool_job(*player))
            return;
        NATION *nation = player->get_nationality();
        // The nation's first team stands for the whole nation in the eligibility test, so a nation
        // without one gets no pool players.
        TEAM_BASE *first = nation ? nation->get_first_team() : nullptr;
        if (!first || !player->can_join_national_squad(first))
            return;
        // A player of 21 or younger with at most four caps enters the pools of both age classes, 0
        // and 1. Everyone else enters class 0 only, and pick_squad reads class 1 for the under-21
        // side.
        const bool young = player->get_age(nullptr) <= 21 && player->get_international_caps() <= 4;
        for (int32_t age_class = 0; age_class < (young ? 2 : 1); ++age_class)
            if (is_good_enough_for_pool(*player, *nation))
                add_to_pool(*nation, age_class, get_position_class(*player), player);
    });
}

// The rescheduling comes before the selections, so it works on dates recorded since the previous
// step; dates added by today's selections wait until the next one.
void NATIONAL_TEAMS::daily_step()
{
    const WORK_METER::SCOPE measured(meter);
    reschedule_clubs_for_callups();
    select_for_coming_fixtures();
    select_for_tournaments();
    rankings->daily_check();
    // True on days such as 70, 140 and 210 of the year, which makes this a rare clean-up of counts
    // that would otherwise pile up in the clubs.
    if (current_day().get_day_of_year() % 70 == 0)
        for_each_record(table_ids::clubs, [](DATABASE_RECORD *record) {
            if (auto *club = dynamic_cast<CLUB *>(record))
                club->drop_past_int_duty_counts();
        });
}

void NATIONAL_TEAMS::reschedule_clubs_for_callups()
{
    COMP_MANAGER *manager = get_comp_manager();
    for (int32_t d = 0; manager && d < callup_dates.get_count(); ++d) {
        const QV_SHORT_DATE date = callup_dates.get(d);
        for_each_record(table_ids::clubs, [&](DATABASE_RECORD *record) {
            auto *club = dynamic_cast<CLUB *>(record);
            // The counts come from notify_clubs_of_callups. A club losing two players keeps its
            // fixtures; from three upwards they are moved.
            if (club && club->count_int_duty_near(date, 0) > 2)
                manager->move_fixtures_for_callups(club, date);
        });
    }
    // Clearing the list means each date is worked off once. It is also emptied when there is no
    // competition manager, so dates do not pile up towards callup_date_limit.
    callup_dates.clear(false, true);
}

void NATIONAL_TEAMS::select_for_coming_fixtures()
{
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return;
    const QV_SHORT_DATE today = current_day();
    for (int32_t pass = 0; pass < 3; ++pass) {
        QV_DATE day;
        // The passes look nine, eight and seven days ahead, in that order.
        day.assign_short_date(today.add_days(static_cast<int16_t>(9 - pass)));
        // The unique_ptr takes over the returned list and frees it at the end of each pass; a null
        // result is allowed for below.
        std::unique_ptr<FIXTURE_LIST> fixtures(
            manager->collect_fixtures(day, day, false, nullptr, nullptr, true, -1, -1));
        for (int32_t i = 0; fixtures && i < fixtures->get_count(); ++i) {
            const FIXTURE *fixture = fixtures->get(i);
            const bool national = (fixture->home_team && fixture->home_team->is_national()) ||
                                  (fixture->away_team && fixture->away_team->is_national());
            if (!national)
                continue;
            // Full internationals are named nine days ahead, the others eight; everyone is
            // looked at once more, for good, at seven.
            const bool full = fixture->is_full_international();
            // On pass 0 the comparison accepts full internationals, on pass 1 it becomes false ==
            // full and accepts the others, and pass 2 takes both. The second argument is true on
            // pass 2 alone and reaches select_squad as forced, which no longer waits for a human
            // manager.
            if (pass == 2 || (pass == 0) == full)
                select_for_fixture(*fixture, pass == 2);
        }
        // The last look names the squads for good: the clubs' humans hear who was called up.
        if (pass == 2 && fixtures)
            report_call_ups(*fixtures);
    }
}

// Groups the internationals by competition, using null as the key for friendlies and for fixtures
// without a competition. For the order cup, friendly, cup it sends two notices: one with both cup
// fixtures, then one with the friendly.
void NATIONAL_TEAMS::report_call_ups(const ARRAY<FIXTURE *, int16_t> &fixtures)
{
    MEDIA_MANAGER *media = get_media_manager();
    if (!media)
        return;
    // One notice per competition, a friendly counting as none.
    std::vector<const ACTUAL_COMP *> done;
    for (int32_t i = 0; i < fixtures.get_count(); ++i) {
        const FIXTURE *first = fixtures.get(i);
        if (!first || !is_international_fixture(*first))
            continue;
        ACTUAL_COMP *comp = is_friendly_comp(first->competition) ? nullptr : first->competition;
        if (std::find(done.begin(), done.end(), comp) != done.end())
            continue;
        done.push_back(comp);
        ARRAY<const FIXTURE *, int32_t> group;
        // Starting at i is enough: an earlier fixture with the same key would have put that key
        // into done already.
        for (int32_t k = i; k < fixtures.get_count(); ++k) {
            const FIXTURE *fixture = fixtures.get(k);
            if (!fixture || !is_international_fixture(*fixture))
                continue;
            ACTUAL_COMP *own = is_friendly_comp(fixture->competition) ? nullptr : fixture->competition;
            if (own == comp)
                group.add(fixture);
        }
        media->report_call_ups(group, comp);
    }
}

void NATIONAL_TEAMS::select_for_tournaments()
{
    const QV_SHORT_DATE today = current_day();
    // Runs from the end because entries are removed on the way; going forwards, a removal would
    // shift the next entry into the place just visited and it would be skipped.
    for (int32_t i = selection_dates.get_count() - 1; i >= 0; --i) {
        const INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE entry = selection_dates.get(i);
        // An entry is acted on at 0 days, unforced, and again from 2 days on, forced. Day 1 is
        // left out, which gives human managers time to answer the news of day 0.
        const int32_t days = today.get_days_since(entry.date);
        // A tournament dated too late may store a day already gone: it is named, forced,
        // at the first noon two days on, like every other, and then forgotten.
        if (days != 0 && days < 2)
            continue;
        const bool forced = days >= 2;
        ACTUAL_COMP *comp = entry.comp;
        // An inactive or missing competition names no squads, but its entry is still dropped below
        // once two days have passed.
        if (comp && comp->is_active(true)) {
            ARRAY<TEAM *, int16_t> &entrants = comp->get_team_list();
            for (int32_t t = 0; t < entrants.get_count(); ++t)
                if (auto *side = dynamic_cast<NATIONAL_TEAM *>(entrants.get(t)))
                    select_squad(side, nullptr, comp, forced);
        }
        if (forced)
            selection_dates.remove(i, false, true);
    }
}

void NATIONAL_TEAMS::select_for_fixture(const FIXTURE &fixture, bool final)
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    // Fixtures more than ten days away are ignored, whichever caller asks.
    const QV_DATE limit = database->get_current_date().add_days(10);
    if (fixture.date.get_value() > limit.get_value())
        return;
    const QV_SHORT_DATE today = current_day();
    const QV_SHORT_DATE match_day(fixture.date);
    for (TEAM_BASE *team : {fixture.home_team, fixture.away_team}) {
        auto *side = dynamic_cast<NATIONAL_TEAM *>(team);
        if (!side)
            continue;
        // A side that has been through a selection keeps its squad while its lock date is in the
        // future or at most 14 days past. If the lock was the 10th and today is the 11th, a match
        // on the 20th reuses the squad and moves the lock to the 20th.
        if (side->refill_below != 0 && today.get_days_since(side->locked_until) <= 14) {
            side->squad_date = today;
            // The lock only ever moves later here; an earlier match leaves the longer one in
            // place.
            if (match_day.get_days_since(side->locked_until) > 0)
                side->locked_until = match_day;
            record_fixture_callups(*side, fixture);
            continue;
        }
        select_squad(side, &fixture, nullptr, final);
    }
}

// Only sizes 26 and 22 have a layout. For any other size the result is null with a count of 0, and
// pick_squad then returns with the present squad untouched.
const uint16_t *NATIONAL_TEAMS::get_squad_positions(int32_t squad_size, int32_t &count)
{
    if (squad_size == 26) {
        count = 26;
        return squad_of_26;
    }
    if (squad_size == 22) {
        count = 22;
        return squad_of_22;
    }
    count = 0;
    return nullptr;
}

// Sets the dates and sizes of the selection first, then takes one of three ways: ask a human
// manager by news, keep a squad that is large enough, or pick a new one. The dates and sizes are
// updated in all three cases.
void NATIONAL_TEAMS::select_squad(NATIONAL_TEAM *side, const FIXTURE *fixture, ACTUAL_COMP *tournament, bool forced)
{
    if (!side)
        return;
    // Friendlies are not remembered as the side's extra competition. The pointer set here is the
    // one forget_comp clears.
    if (fixture && fixture->competition && !is_friendly_comp(fixture->competition))
        side->set_extra_comp(fixture->competition);
    const QV_SHORT_DATE today = current_day();
    side->squad_date = today;
    if (fixture && QV_SHORT_DATE(fixture->date).get_days_since(side->locked_until) >= 0) {
        side->locked_until = QV_SHORT_DATE(fixture->date).add_days(1);
    } else if (tournament) {
        // The squad stands until the side's fixture block in the tournament ends, or for 90 days
        // when the side has no such block.
        const TEAM_FIXTURE_BLOCK *block = side->find_fixture_block(tournament->get_fixture_block_id());
        side->locked_until = block ? block->end_date : today.add_days(90);
    } else {
        side->locked_until = today.subtract_days(1);
    }
    side->squad_size = fixture && fixture->competition ? fixture->competition->get_squad_limit()
                                                       : NATIONAL_TEAM::default_squad_size;
    // Four players may be missing before a forced selection starts again: a size of 26 gives 22,
    // and 22 gives 18.
    side->refill_below = static_cast<uint8_t>(side->squad_size - 4);

    // A human manager is only sent the news and the squad stays unlocked. Locking it and recording
    // the call-ups is left to squad_confirmed, or to a later forced selection.
    if (side->is_human_managed(false) && !forced) {
        side->squad_locked = 0;
        NATIONAL_TEAM_SQUAD_SELECTION_NEWS item;
        NEWS *news = get_news();
        if (item.setup(side, fixture, tournament) && news)
            news->send_news_to_team(item, side);
        return;
    }
    // At size 26 a squad of 22 is left alone by a forced selection, while one of 21 is picked
    // afresh. This keeps a human manager's own choice as long as it has enough players.
    if (forced && side->get_players().get_count() >= side->refill_below)
        return;
    pick_squad(*side, fixture, tournament);
    if (tournament || fixture)
        side->squad_locked = 1;
    if (fixture)
        record_fixture_callups(*side, *fixture);
}

// Gathers candidates from the four position pools, lets select_best_players_for_positions fill the
// places, and only then exchanges the squad. Returning early for a missing owner or layout
// therefore leaves the old squad standing.
void NATIONAL_TEAMS::pick_squad(NATIONAL_TEAM &side, const FIXTURE *fixture, ACTUAL_COMP *tournament)
{
    auto *nation = dynamic_cast<NATION *>(side.get_owner());
    int32_t places = 0;
    const uint16_t *positions = get_squad_positions(side.squad_size, places);
    if (!nation || !positions)
        return;
    const bool under_21 = side.get_kind() == under_21_kind;
    const QV_SHORT_DATE today = current_day();
    std::vector<PLAYER *> candidates;
    for (int32_t position_class = 0; position_class < NATION::pools_per_group; ++position_class) {
        ARRAY<STORED_REFERENCE<PERSON>, uint8_t> &pool = nation->get_squad_pool(under_21 ? 1 : 0, position_class);
        // The limit covers all pools together, and they are read in class order, so once it is
        // reached the later classes are cut short.
        for (int32_t i = 0; i < pool.get_count() && int32_t(candidates.size()) < candidate_limit; ++i) {
            PLAYER *player = PERSON::as_player(pool.get(i).get());
            if (!player)
                continue;
            // A player named for the nation's other side stays with it while it stands.
            const auto *other = dynamic_cast<const NATIONAL_TEAM *>(player->get_national_team());
            if (other && other != &side && other->get_owner() == nation && other->get_kind() != side.get_kind() &&
                (other->squad_locked || other->locked_until.get_days_since(today) > 0))
                continue;
            uint8_t reason = 0;
            // Availability is asked for the day of the match, not for today. Without a fixture
            // there is no such day and the check is skipped; reason is filled only because the
            // call wants it.
            if (fixture && !player->get_availability(&side, QV_SHORT_DATE(fixture->date), fixture, reason, nullptr))
                continue;
            if (!player->can_join_national_squad(&side))
                continue;
            candidates.push_back(player);
        }
    }
    uint32_t options = under_21 ? under_21_options : senior_options;
    const bool friendly_alone = fixture && !tournament && (!fixture->competition || is_friendly_comp(fixture->competition));
    if (friendly_alone)
        options |= friendly_option;
    // A selection for a real match or tournament drops the open-squad option; only the open
    // selection made by setup keeps it.
    if (fixture || tournament)
        options &= ~open_squad_option;
    // Places start as null, so one that cannot be filled is simply passed over in the loop that
    // adds the players.
    std::vector<PLAYER *> chosen(places, nullptr);
    std::vector<int32_t> scores(places, 0);
    if (!candidates.empty())
        select_best_players_for_positions(candidates.data(), static_cast<uint16_t>(candidates.size()), positions,
                                          static_cast<uint8_t>(places), 0, chosen.data(), options, &side, nullptr,
                                          nullptr, 0, nullptr, scores.data(), nullptr, 0);
    // The old squad goes only after the choice is made. When there were no candidates, every
    // chosen place is null and the side ends up empty.
    side.release_squad();
    for (PLAYER *player : chosen) {
        if (!player)
            continue;
        // A chosen player may still belong to another national side whose hold has lapsed. He is
        // taken out of it first, so that he is not listed in two squads.
        TEAM_BASE *current = player->get_national_team();
        if (current && current->get_owner())
            current->get_owner()->remove_person(player, job_codes::player, current, true);
        nation->add_person(player, job_codes::player, &side, &today, 255);
    }
}

// The two records work together: the counts say how many players each club loses on the day, and
// the date makes the next daily step look at those counts.
void NATIONAL_TEAMS::record_fixture_callups(NATIONAL_TEAM &side, const FIXTURE &fixture)
{
    notify_clubs_of_callups(side, fixture);
    record_callup_date(QV_SHORT_DATE(fixture.date));
}

// Tallies the squad by club first, so that each club receives one count for the date. Virtual
// players and players without a club are left out.
void NATIONAL_TEAMS::notify_clubs_of_callups(NATIONAL_TEAM &side, const FIXTURE &fixture)
{
    std::vector<std::pair<CLUB *, int32_t>> clubs;
    auto &squad = side.get_players();
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        const PLAYER *player = squad.get(i).get();
        auto *club = player && !player->is_virtual() ? dynamic_cast<CLUB *>(player->get_club()) : nullptr;
        if (!club)
            continue;
        bool counted = false;
        for (auto &entry : clubs)
            if (entry.first == club) {
                ++entry.second;
                counted = true;
            }
        if (!counted)
            clubs.emplace_back(club, 1);
    }
    const QV_SHORT_DATE date(fixture.date);
    // The count is passed as a single byte, so it is capped at 255 instead of wrapping round.
    for (const auto &entry : clubs)
        entry.first->add_int_duty_count(date, static_cast<uint8_t>(std::min(entry.second, 255)));
}

// Returns true when the date is in the list afterwards, whether it was added now or already there.
// Several matches on one day therefore take up one entry.
bool NATIONAL_TEAMS::record_callup_date(const QV_SHORT_DATE &date)
{
    for (int32_t i = 0; i < callup_dates.get_count(); ++i)
        if (same_day(callup_dates.get(i), date))
            return true;
    // The count is saved as a signed byte and read_body refuses a negative one, so
    // callup_date_limit must not go above 127.
    if (callup_dates.get_count() >= callup_date_limit) {
        report_error(true, "NATIONAL_TEAMS::record_callup_date() - too many call-up dates", 0);
        return false;
    }
    return callup_dates.add(date) >= 0;
}

void NATIONAL_TEAMS::add_finals_selection_date(ACTUAL_COMP *tournament, const QV_SHORT_DATE &start)
{
    INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE entry;
    entry.comp = tournament;
    entry.date = start.subtract_days(finals_selection_lead);
    int32_t at = selection_dates.get_count();
    // Walks back past later dates to keep the list in ascending order; an equal date goes behind
    // those already there. Inserting the 5th into 1st, 5th, 9th gives index 2.
    while (at > 0 && selection_dates.get(at - 1).date.get_days_since(entry.date) > 0)
        --at;
    // The count is saved as a 16-bit number, so the list stops at INT16_MAX.
    if (selection_dates.get_count() >= INT16_MAX) {
        report_error(true, "array access out of bounds", 0);
        return;
    }
    selection_dates.insert(entry, at);
}

// Adds a match between the under-21 sides of the same two nations, played the day before the given
// international. World finals matches get none, and nothing is added if either nation lacks such a
// side.
void NATIONAL_TEAMS::add_under21_fixture(const FIXTURE &international)
{
    if (international.competition && international.competition->get_type_code() == comp_types::world_finals)
        return;
    const NATION *home_nation = international.home_team ? international.home_team->get_nation() : nullptr;
    const NATION *away_nation = international.away_team ? international.away_team->get_nation() : nullptr;
    TEAM_BASE *home = home_nation ? home_nation->get_team_of_kind(under_21_kind) : nullptr;
    TEAM_BASE *away = away_nation ? away_nation->get_team_of_kind(under_21_kind) : nullptr;
    COMP_MANAGER *manager = get_comp_manager();
    if (!friendly_comp)
        find_friendly_comp();
    if (!home || !away || !manager || !friendly_comp)
        return;
    auto *fixture = new FIXTURE;
    fixture->competition = friendly_comp;
    fixture->fixture_kind = 1;
    fixture->home_team = home;
    fixture->away_team = away;
    fixture->substitution_rule = 9;
    const QV_SHORT_DATE day = QV_SHORT_DATE(international.date).subtract_days(1);
    fixture->date.assign_short_date(day);
    // The date has to be assigned before this loop, which moves it on one slot at a time: a slot
    // of 2 means two steps from the day's starting slot.
    for (uint8_t slot = get_friendly_kick_off_slot(home, day); slot > 0; --slot)
        fixture->date.next_time_slot();
    manager->get_stadium_manager()->choose_fixture_venue(fixture, venue_codes::neutral_ground_alt);
    manager->add_fixture(fixture, 5);
}

// Completes for a human manager what select_squad leaves open after sending the news: the lock and
// the call-up records.
void NATIONAL_TEAMS::squad_confirmed(NATIONAL_TEAM *side, ACTUAL_COMP *tournament, const FIXTURE *fixture)
{
    if (!side)
        return;
    if (MEDIA_MANAGER *media = get_media_manager())
        media->check_biased_selection(side, tournament, fixture);
    if (tournament || fixture)
        side->squad_locked = 1;
    if (fixture)
        record_fixture_callups(*side, *fixture);
}

// The removal goes through the side's owner, as in pick_squad. A null player, or one without a
// national side, is quietly ignored.
void NATIONAL_TEAMS::drop_from_national_squad(PERSON *player)
{
    TEAM_BASE *side = player ? player->get_national_team() : nullptr;
    if (side && side->get_owner())
        side->get_owner()->remove_person(player, job_codes::player, side, true);
}

// Sides hold a plain pointer to their extra competition, so it must be cleared before the
// competition goes away, or later reads would follow a dead pointer.
void NATIONAL_TEAMS::forget_comp(const COMP *comp)
{
    if (!comp)
        return;
    for_each_record(table_ids::teams, [comp](DATABASE_RECORD *record) {
        auto *side = dynamic_cast<NATIONAL_TEAM *>(record);
        if (side && side->get_extra_comp() == comp)
            side->set_extra_comp(nullptr);
    });
}

// Takes away the players' squad links and then empties the squad. The links must go first, because
// the loop finds the players through the squad list. pick_squad uses the side's own release_squad
// instead, which bypasses this loop.
void NATIONAL_TEAMS::release_squad(NATIONAL_TEAM &side)
{
    auto &squad = side.get_players();
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        ACTUAL_PERSON *person = PERSON::as_actual_person(squad.get(i).get());
        const RELATIONSHIP_LIST *links = person ? person->get_relationships() : nullptr;
        for (int32_t k = 0; links && k < links->get_count(); ++k) {
            const uint8_t kind = links->get_element_address(k)->kind;
            if (kind == squad_player_link || kind == squad_barred_link) {
                person->remove_relationship(k);
                // Removing a link shifts the list being walked, so the search stops here; one link
                // is removed per player.
                break;
            }
        }
    }
    side.release_squad();
}

// A result without readable statistics is passed over completely, so it changes neither the
// ranking nor any lock.
void NATIONAL_TEAMS::process_match(RESULT &result)
{
    const WORK_METER::SCOPE measured(meter);
    if (const auto stats = read_result_match_stats(result))
        process_match(result, *stats);
}

void NATIONAL_TEAMS::process_match(const RESULT &result, const MATCH_STATS &stats)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    const bool full = result.is_full_international();
    TEAM_BASE *const sides[2] = {result.home_team, result.away_team};
    for (int32_t s = 0; s < 2; ++s) {
        auto *side = dynamic_cast<NATIONAL_TEAM *>(sides[s]);
        auto *nation = side ? dynamic_cast<NATION *>(side->get_owner()) : nullptr;
        if (!nation)
            continue;
        // Counts the nation's full internationals. The number is stamped on each player who took
        // part, which ties his last appearance to a particular match of the nation.
        if (full)
            ++nation->pool_figure;
        const bool competitive = result.is_competitive_for_team(side);
        for (int32_t p = 0; p < 11; ++p) {
            const MATCH_PLAYER_STATS &record = stats.sides[s].players[p];
            // The statistics hold an index into the persons table rather than a pointer, so it is
            // checked against the table before use.
            if (!record.took_part(p) || !persons || record.person < 0 || record.person >= persons->get_count())
                continue;
            ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(record.person)));
            if (!player)
                continue;
            // A competitive appearance ties the player to the nation he played for. This comes
            // before the test for a full international, so other competitive national matches bind
            // him too.
            if (competitive && player->get_nationality() != nation)
                player->set_nationality(nation);
            if (!full)
                continue;
            // Caps and goals are single bytes: they stop at 255 rather than start again,
            // which would make a veteran a first-timer.
            player->set_international_caps(
                static_cast<uint8_t>(std::min(int32_t(player->get_international_caps()) + 1, 255)));
            player->set_international_goals(
                static_cast<uint8_t>(std::min(int32_t(player->get_international_goals()) + record.goals, 255)));
            player->mark_international_appearance(static_cast<uint16_t>(nation->pool_figure));
        }
    }
    if (full)
        rankings->process_match(result);
    const QV_SHORT_DATE match_day(result.date);
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // The list of national sides is kept between matches and rebuilt only when the team table is
    // another one or its change stamp has moved. Whatever adds or removes teams has to move that
    // stamp, or the pointers kept here go stale.
    if (teams != sides_table || (teams && teams->get_change_stamp() != sides_stamp)) {
        national_sides.clear(false, true);
        for (int32_t i = 0; teams && i < teams->get_count(); ++i)
            if (NATIONAL_TEAM *side = as_national_team(teams->get_record(i)))
                national_sides.add(side);
        sides_table = teams;
        sides_stamp = teams ? teams->get_change_stamp() : 0;
    }
    // Looks at all national sides, not just the two that played: each one whose lock ends on the
    // day of this match is unlocked.
    for (int32_t i = 0; i < national_sides.get_count(); ++i) {
        NATIONAL_TEAM *side = national_sides.get(i);
        if (!same_day(side->locked_until, match_day))
            continue;
        side->squad_locked = 0;
        // A squad whose call-ups the manager changed is released as well as unlocked; the mark is
        // cleared so that this happens once.
        if (side->spare_byte) {
            side->spare_byte = 0;
            release_squad(*side);
        }
    }
}

// Writes three lists, each behind its count: 32 bits for the fixtures, 16 for the selection dates
// and 8 for the call-up dates. read_body must follow the same order and widths.
bool NATIONAL_TEAMS::write_body(DATA_STREAM &stream) const
{
    if (!stream.write_long(national_fixtures.get_count()))
        return false;
    for (int32_t i = 0; i < national_fixtures.get_count(); ++i) {
        const NATIONAL_FIXTURE *entry = national_fixtures.get_element_address(i);
        if (!stream.write_unsigned_short(entry->value) || !DATABASE::write_team_reference(entry->home, stream, 0, false) ||
            !DATABASE::write_team_reference(entry->away, stream, 0, false))
            return false;
    }
    if (!stream.write_short(selection_dates.get_count()))
        return false;
    for (int32_t i = 0; i < selection_dates.get_count(); ++i) {
        const INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE *entry = selection_dates.get_element_address(i);
        if (!DATABASE::write_comp_reference(entry->comp, stream, true) || !entry->date.pack(stream))
            return false;
    }
    if (!stream.write_char(static_cast<uint8_t>(callup_dates.get_count())))
        return false;
    for (int32_t i = 0; i < callup_dates.get_count(); ++i)
        if (!callup_dates.get_element_address(i)->pack(stream))
            return false;
    return true;
}

// Reads into local lists and copies them over only when everything has been read, so a damaged
// file leaves the present lists as they were.
bool NATIONAL_TEAMS::read_body(DATA_STREAM &stream, int32_t length)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    // Bytes from the present position to the end; length must be measured from the same origin as
    // tell.
    const auto left = [&] { return length - stream.tell(); };
    STEP_ARRAY<NATIONAL_FIXTURE, int32_t, 50> fixtures;
    STEP_ARRAY<INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE, int16_t, 5> dates;
    STEP_ARRAY<QV_SHORT_DATE, int8_t, 8> callups;

    int32_t fixture_count = 0;
    // Dividing the remaining bytes avoids the overflow that multiplying a huge count could cause.
    // A count of 100 fixtures needs 100 * 12 = 1200 bytes still to come.
    if (!stream.read_long(fixture_count) || fixture_count < 0 ||
        fixture_count > left() / national_fixture_bytes)
        return false;
    for (int32_t i = 0; i < fixture_count; ++i) {
        NATIONAL_FIXTURE entry;
        if (!stream.read_short(entry.value) || !database->read_team_reference(entry.home, stream) ||
            !database->read_team_reference(entry.away, stream) || fixtures.add(entry) < 0)
            return false;
    }
    int16_t date_count = 0;
    if (!stream.read_short(date_count) || date_count < 0 || date_count > left() / selection_date_bytes)
        return false;
    for (int32_t i = 0; i < date_count; ++i) {
        INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE entry;
        COMP *comp = nullptr;
        if (!database->read_comp_reference(comp, stream) || !entry.date.unpack(stream))
            return false;
        // A competition of another type becomes null here; select_for_tournaments allows for that
        // and later drops the entry.
        entry.comp = dynamic_cast<ACTUAL_COMP *>(comp);
        if (dates.add(entry) < 0)
            return false;
    }
    int8_t callup_count = 0;
    if (!stream.read_char(callup_count) || callup_count < 0 || callup_count > left() / callup_date_bytes)
        return false;
    for (int32_t i = 0; i < callup_count; ++i) {
        QV_SHORT_DATE date;
        if (!date.unpack(stream) || callups.add(date) < 0)
            return false;
    }
    national_fixtures = fixtures;
    selection_dates = dates;
    callup_dates = callups;
    return true;
}

bool NATIONAL_TEAMS::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("national_teams"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, "NATIONAL_TEAMS::save() - cannot open save file", 0);
        return false;
    }
    // The result is kept so that the file is closed even after a failed write. A failed close also
    // fails the save, since buffered data may not have reached the disk.
    const bool written = write_body(file);
    if (!file.close() || !written)
        return false;
    // The ranking's file holds nothing the game needs: one that cannot be written is
    // reported and the save goes on.
    rankings->save(folder);
    return true;
}

bool NATIONAL_TEAMS::load(const FOLDER &folder)
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("national_teams"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "NATIONAL_TEAMS::load() - cannot open save file", 0);
        return false;
    }
    // The file is closed before the result is looked at, so a failed read does not leave it open.
    // In that case neither the ranking nor the friendly competition is touched.
    const bool read = read_body(file, file.get_length());
    file.close();
    if (!read)
        return false;
    // The ranking lives in the nations: a missing file is reported and the load goes on.
    rankings->load(folder);
    // Only the id of the friendly competition outlasts a save, so the pointer is looked up afresh
    // among the loaded competitions.
    find_friendly_comp();
    return true;
}
