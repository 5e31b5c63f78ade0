/*
 * Keeps the officials in pools by nation and by continent and picks a free one for a fixture.
 * build_pools lists them, measures what each nation's leagues need, may create the shortfall,
 * sorts by rating and then fills the continental pools; each step uses the one before. The clock
 * tick with time code 0 frees everybody and once a year gives old officials new identities.
 * assign_official routes a fixture by competition type to a continental, national or league
 * choice. The pools share the same entries, so a busy mark set through one is seen in the others.
 */
#include "managers/people/official_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/official.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "game/game.h"

#include <memory>
#include <new>

namespace {

// An official older than this is always renewed; one older than the second with one
// chance in renewal_odds.
constexpr uint8_t always_renewed_over = 45;
// Ages 41 to 45 take the draw; from 46 on there is none.
constexpr uint8_t maybe_renewed_over = 40;
constexpr int32_t renewal_odds = 3;
// 2 January, counting 1 January as day 0.
constexpr int16_t renewal_day = 1;
// A new identity is between 40 and 15 years old by year of birth; the month is drawn from
// eleven and the day from 27, so nobody is born in December or after the 27th.
constexpr int32_t birth_years_back = 40;
constexpr int32_t birth_year_span = 26;
constexpr int32_t birth_months = 11;
constexpr int32_t birth_days = 27;
// A league's block is half its teams plus this many.
constexpr int16_t share_base = 10;
// A league's block: half its team entries as they stand, plus the base.
int16_t league_share(const ACTUAL_COMP &league)
{
    const COMP_STATS *stats = league.get_comp_stats();
    // The division drops a remainder: 20 or 21 entries both give a block of 20. A league without
    // stats still gets 10.
    return static_cast<int16_t>((stats ? stats->get_count() : 0) / 2 + share_base);
}
// A club match at home in a nation with this many officials or fewer goes to the
// continent's pool.
constexpr int16_t few_officials = 3;

// Best rated first; equal ratings by the later place in the person table first.
int compare_officials(const void *a, const void *b)
{
    // Neither the slot nor its official is checked: an entry may enter a sorted list only with its
    // official set, as add_active_official's callers see to.
    const OFFICIAL *x = (*static_cast<ACTIVE_OFFICIAL *const *>(a))->official;
    const OFFICIAL *y = (*static_cast<ACTIVE_OFFICIAL *const *>(b))->official;
    if (x->get_rating() != y->get_rating())
        return x->get_rating() > y->get_rating() ? -1 : 1;
    // The tie-break keeps the order independent of how the list was filled, which matters because
    // league blocks and the continental cut go by position.
    if (x->get_index() != y->get_index())
        return x->get_index() > y->get_index() ? -1 : 1;
    return 0;
}

// Most reputed first; equal reputations by the later place in the competition table first.
int compare_leagues(const void *a, const void *b)
{
    // The leagues are stored by value, so the argument is the record's own address, not that of a
    // pointer as in compare_officials.
    const ACTUAL_COMP *x = static_cast<const LEAGUE_OFFICIAL_DATA *>(a)->league;
    const ACTUAL_COMP *y = static_cast<const LEAGUE_OFFICIAL_DATA *>(b)->league;
    if (x->get_reputation_level() != y->get_reputation_level())
        return x->get_reputation_level() > y->get_reputation_level() ? -1 : 1;
    if (x->get_index() != y->get_index())
        return x->get_index() > y->get_index() ? -1 : 1;
    return 0;
}

CONTINENT *continent_of(const NATION *nation)
{
    return nation ? nation->get_continent() : nullptr;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

} // namespace

// The generator starts from a fixed pair, not the clock: every build and every new day
// seeds it from the game.
OFFICIAL_MANAGER::OFFICIAL_MANAGER() : PROCESS(process_ids::official_manager), random(RANDOM_SEED()) {}

OFFICIAL_MANAGER::~OFFICIAL_MANAGER()
{
    clear();
}

void OFFICIAL_MANAGER::clear()
{
    // The pools point into the owned lists: they go first.
    for (auto &pool : continental_pools)
        pool.clear(false, true);
    // The nations' own lists point at the entries as well, so they go before active_officials,
    // which owns them.
    nation_data.clear(true, true);
    active_officials.clear(true, true);
}

// Without a game the generator simply keeps its state.
void OFFICIAL_MANAGER::seed_random()
{
    if (GAME *game = get_game())
        random.set_seed(game->take_process_seed(today().get_value(), process_ids::official_manager));
}

void OFFICIAL_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick || !message)
        return;
    int16_t time_code = -1;
    // A failed read and every time code but 0 end here, so the work below belongs to one tick of
    // the day.
    if (!message->read_short(time_code) || time_code != 0)
        return;
    // Before the renewal, which draws from the generator.
    seed_random();
    release_officials();
    if (today().get_day_of_year() == renewal_day)
        renew_old_officials();
}

void OFFICIAL_MANAGER::release_officials()
{
    // The flag spares the walk on a day when nobody was used. Code that marks an entry busy must
    // set it too, or the entry stays busy past this point.
    if (!busy_flag)
        return;
    for (int32_t i = 0; i < active_officials.get_count(); ++i) {
        ACTIVE_OFFICIAL *entry = active_officials.get(i);
        if (entry && entry->official)
            entry->busy = 0;
    }
    busy_flag = 0;
}

bool OFFICIAL_MANAGER::load(const FOLDER &)
{
    // Nothing is read from the folder: the pools are derived again from the database tables. With
    // false no officials are created, so loading adds nobody to the person table.
    build_pools(false);
    return true;
}

NATION_OFFICIAL_DATA *OFFICIAL_MANAGER::get_nation_data(const NATION *nation) const
{
    // nation_data is indexed by the nation's place in its table, as build_pools stores it. The
    // pointer comparison below turns a slot that belongs to another nation into null.
    if (!nation || nation->get_index() < 0 || nation->get_index() >= nation_data.get_count())
        return nullptr;
    NATION_OFFICIAL_DATA *data = nation_data.get(nation->get_index());
    return data && data->nation == nation ? data : nullptr;
}

const STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> *OFFICIAL_MANAGER::get_continental_pool(int32_t continent_id) const
{
    // Continent ids count from 1 and the array from 0: id 1 is pool 0.
    return continent_id >= 1 && continent_id <= continent_count ? &continental_pools[continent_id - 1] : nullptr;
}

ACTIVE_OFFICIAL *OFFICIAL_MANAGER::add_active_official(OFFICIAL *official)
{
    auto *entry = new (std::nothrow) ACTIVE_OFFICIAL;
    if (!entry)
        return nullptr;
    entry->official = official;
    // From here active_officials owns the entry; the nation and continent lists only borrow the
    // pointer.
    active_officials.add(entry);
    return entry;
}

void OFFICIAL_MANAGER::setup_officials()
{
    // Unlike load, this path may create officials and add them to the person table.
    build_pools(true);
}

void OFFICIAL_MANAGER::build_pools(bool top_up)
{
    // A game loaded over another replaces its world: nothing of the old pools may stay.
    clear();
    // Seeded before anything is built, because creating officials draws names, birth dates and
    // data.
    seed_random();
    DATABASE *database = get_database();
    if (!database)
        return;

    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        NATION_OFFICIAL_DATA *data = nullptr;
        if (nation) {
            data = new (std::nothrow) NATION_OFFICIAL_DATA;
            if (!data)
                return;
            data->nation = nation;
        }
        // Null is stored for a record that is no nation, so that later nations keep the position
        // get_nation_data looks them up by.
        nation_data.set(data, i, false);
    }

    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    for (int32_t i = 0; persons && i < persons->get_count(); ++i) {
        PERSON *person = persons->get_person(i);
        if (!person || !person->is_official())
            continue;
        OFFICIAL *official = PERSON::as_official(person);
        NATION_OFFICIAL_DATA *data = get_nation_data(official ? official->get_nationality() : nullptr);
        // An official enters the pools only if he is active and his nation has both a data record
        // and a continent. Later steps count on this: update_nation_officials expects a data
        // record for each entry.
        if (!official || !data || !continent_of(data->nation) || official->is_inactive())
            continue;
        if (!add_active_official(official))
            return;
        // Counts the existing officials, from which create_missing_officials works out the
        // shortfall.
        ++data->official_count;
    }

    // The leagues come first because they set required_officials, and the nation lists are filled
    // before the top-up, which then adds its new entries to them itself.
    setup_league_official_data();
    update_nation_officials();
    if (top_up)
        create_missing_officials();

    // Sorting has to wait for the top-up, so that new officials take their place by rating, and
    // has to precede the continental pools, which take the entries from the front.
    active_officials.sort(compare_officials);
    for (int32_t i = 0; i < nation_data.get_count(); ++i)
        if (NATION_OFFICIAL_DATA *data = nation_data.get(i))
            data->officials.sort(compare_officials);

    setup_continental_officials();
    // The build has drawn from the generator, so the next assignment must seed again even if the
    // clock has not moved.
    moment_seeded = false;
    // The entries were just made anew, so the referees already used today have to be marked again.
    mark_busy_from_results();
}

void OFFICIAL_MANAGER::mark_busy_from_results()
{
    const DATABASE *database = get_database();
    COMP_MANAGER *calendar = get_comp_manager();
    if (!database || !calendar || active_officials.get_count() == 0)
        return;
    const QV_DATE now = database->get_current_date();
    QV_DATE day_start = now;
    // The window runs from the start of the current day to now. Earlier days do not matter, since
    // their marks are released at the tick with time code 0.
    day_start.set_date_and_time(0, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
    // The list belongs to this method and may be null, which the loop checks. The name hides the
    // function today() from here on.
    std::unique_ptr<FIXTURE_LIST> today(calendar->collect_fixtures(day_start, now, true, nullptr, nullptr, false, -1, -1));
    for (int32_t f = 0; today && f < today->get_count(); ++f) {
        const FIXTURE *fixture = today->get(f);
        const OFFICIAL *referee = fixture ? PERSON::as_official(fixture->referee) : nullptr;
        for (int32_t i = 0; referee && i < active_officials.get_count(); ++i) {
            ACTIVE_OFFICIAL *entry = active_officials.get(i);
            if (entry->official == referee) {
                // Mark and flag are set together, as in assign_official, so that release_officials
                // finds something to free.
                entry->busy = 1;
                busy_flag = 1;
                break;
            }
        }
    }
}

void OFFICIAL_MANAGER::seed_for_moment()
{
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    if (!game || !database)
        return;
    const uint32_t moment = database->get_current_date().get_value();
    // Seeds once for each clock value. Fixtures assigned at the same moment continue one sequence;
    // seeding for each of them would start every search from the same draw.
    if (moment_seeded && moment == seeded_moment)
        return;
    // The seed depends on the game's seed and the moment alone, not on earlier draws, so a loaded
    // game and an unbroken one start the moment alike.
    random.set_seed(mix_random_seed(game->get_random_seed(), moment, process_ids::official_manager));
    seeded_moment = moment;
    moment_seeded = true;
}

void OFFICIAL_MANAGER::setup_league_official_data()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    for (int32_t i = 0; comps && i < comps->get_count(); ++i) {
        auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
        // The base rule: a friendly tournament's own flag does not make a league special.
        if (!comp || !comp->is_active(true) || comp->COMP::is_non_competitive())
            continue;
        if (comp->get_type_code() != comp_types::top_league && comp->get_type_code() != comp_types::lower_league)
            continue;
        NATION_OFFICIAL_DATA *data = get_nation_data(comp->get_nation());
        if (!data)
            continue;
        LEAGUE_OFFICIAL_DATA league;
        league.share = league_share(*comp);
        league.league = comp;
        // Leagues with 20 and 24 entries have shares of 20 and 22, so their nation needs 42
        // officials.
        data->required_officials = static_cast<int16_t>(data->required_officials + league.share);
        data->leagues.add(league);
    }
    for (int32_t i = 0; i < nation_data.get_count(); ++i) {
        NATION_OFFICIAL_DATA *data = nation_data.get(i);
        if (data && data->leagues.get_count() > 1)
            data->leagues.sort(compare_leagues);
    }
}

void OFFICIAL_MANAGER::update_nation_officials()
{
    for (int32_t i = 0; i < nation_data.get_count(); ++i)
        if (NATION_OFFICIAL_DATA *data = nation_data.get(i))
            data->officials.clear(false, false);
    for (int32_t i = 0; i < active_officials.get_count(); ++i) {
        ACTIVE_OFFICIAL *entry = active_officials.get(i);
        NATION_OFFICIAL_DATA *data =
            entry && entry->official ? get_nation_data(entry->official->get_nationality()) : nullptr;
        // build_pools admits nobody whose nation lacks a record, so this means the lists are out
        // of step; the walk stops at the first such entry.
        if (!data) {
            report_error(false, "OFFICIAL_MANAGER::update_nation_officials() - Official has no nation set", 0);
            return;
        }
        data->officials.add(entry);
    }
}

void OFFICIAL_MANAGER::create_missing_officials()
{
    for (int32_t i = 0; i < nation_data.get_count(); ++i) {
        NATION_OFFICIAL_DATA *data = nation_data.get(i);
        if (!data || !continent_of(data->nation))
            continue;
        // However large its shortfall, a nation with fewer than three gets three; a later
        // build of the same kind finds the rest missing and makes them.
        int32_t wanted = data->official_count < data->required_officials
                             ? data->required_officials - data->official_count
                             : 0;
        // This replaces the shortfall instead of raising it: with 42 needed, a nation with 5
        // officials gets 37 more, but one with 2 gets three.
        if (data->official_count < least_officials)
            wanted = least_officials;
        for (int32_t n = 0; n < wanted; ++n) {
            OFFICIAL *official = create_official(data->nation);
            // A failed creation costs one official, not the rest of the nation's top-up.
            if (!official)
                continue;
            ACTIVE_OFFICIAL *entry = add_active_official(official);
            if (!entry)
                continue;
            // update_nation_officials has already run, so the new entry must be added to its
            // nation here.
            data->officials.add(entry);
            ++data->official_count;
        }
    }
}

// Serves new and existing officials alike. Only names and birth date change, so a renewed official
// keeps his record, unique id and nationality. The order of the draws is part of the result:
// moving one changes every identity after it.
void OFFICIAL_MANAGER::draw_identity(OFFICIAL &official, NATION *nation)
{
    DATABASE *database = get_database();
    if (database) {
        official.set_first_name(database->pick_random_name(nation, table_ids::first_names, true, &random));
        official.set_second_name(database->pick_random_name(nation, table_ids::second_names, true, &random));
    }
    // In 2020 the base is 1980, and a draw of 0 to 25 gives a birth year from 1980 to 2005.
    const int32_t year = (int32_t(today().get_year()) - birth_years_back) + random.get_number(birth_year_span);
    const int32_t month = random.get_number(birth_months);
    // Days 1 to 27 exist in every month, so no date needs correcting.
    const int32_t day = 1 + random.get_number(birth_days);
    QV_SHORT_DATE birth;
    birth.set_date(day, month, static_cast<uint16_t>(year), 0);
    official.set_date_of_birth(birth);
}

OFFICIAL *OFFICIAL_MANAGER::create_official(NATION *nation)
{
    DATABASE *database = get_database();
    if (!nation || !database)
        return nullptr;
    auto *official = new (std::nothrow) OFFICIAL;
    if (!official)
        return nullptr;
    // The id is taken and the counter moved on before the record is added; if the table refuses
    // it, that id stays unused.
    official->set_unique_id(database->get_next_unique_id());
    database->set_next_unique_id(database->get_next_unique_id() + 1);
    official->set_nationality(nation);
    draw_identity(*official, nation);
    official->randomise_data(today(), random);
    official->set_home_city(nullptr);
    // Until the table accepts the official he belongs to this method, which has to delete him on
    // failure.
    if (!database->add_person(official)) {
        delete official;
        return nullptr;
    }
    return official;
}

void OFFICIAL_MANAGER::setup_continental_officials()
{
    // The list is already sorted by rating, so a pool that stops at continental_pool_size holds
    // the best of its continent.
    for (int32_t i = 0; i < active_officials.get_count(); ++i) {
        ACTIVE_OFFICIAL *entry = active_officials.get(i);
        const CONTINENT *continent =
            entry && entry->official ? continent_of(entry->official->get_nationality()) : nullptr;
        if (!continent)
            continue;
        const int32_t id = continent->get_unique_id();
        // The id serves as the pool's number, so a continent outside 1 to continent_count has no
        // pool.
        if (id < 1 || id > continent_count)
            continue;
        STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> &pool = continental_pools[id - 1];
        if (pool.get_count() < continental_pool_size)
            pool.add(entry);
    }
}

void OFFICIAL_MANAGER::renew_old_officials()
{
    for (int32_t i = 0; i < active_officials.get_count(); ++i) {
        ACTIVE_OFFICIAL *entry = active_officials.get(i);
        if (!entry || !entry->official)
            continue;
        OFFICIAL &official = *entry->official;
        const uint8_t age = official.get_age(nullptr);
        // The draw only for the ages that take it.
        const bool renewed = age > always_renewed_over ||
                             (age > maybe_renewed_over && random.get_number(renewal_odds) == 0);
        // The nationality is kept, so he stays in the right nation and continental pools and
        // nothing has to be rebuilt. His new age is at most 40, below both limits.
        if (renewed)
            draw_identity(official, official.get_nationality());
    }
}

CONTINENT *OFFICIAL_MANAGER::find_third_continent(NATION *home, NATION *away)
{
    const CONTINENT *first = continent_of(home);
    const CONTINENT *second = continent_of(away);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *continents = database ? database->get_table(table_ids::continents) : nullptr;
    // Both nations need a continent; otherwise there is nothing to be neutral between.
    if (!first || !second || !continents)
        return nullptr;
    for (int32_t i = 0; i < continents->get_count(); ++i) {
        auto *continent = dynamic_cast<CONTINENT *>(continents->get_record(i));
        // The first match in table order wins, without a draw: the same two continents give the
        // same third one. Two nations of one continent work as well.
        if (continent && continent != first && continent != second)
            return continent;
    }
    return nullptr;
}

ACTIVE_OFFICIAL *OFFICIAL_MANAGER::choose_for_continents(ACTUAL_COMP &competition, NATION *home, NATION *away,
                                                         bool fall_back_to_third)
{
    ARRAY<CONTINENT *, int8_t> spanned;
    // Only the number of continents matters, not which they are. Two or more call for a neutral
    // one; otherwise the competition's own continent is used, and a third one stands in for it
    // only if the caller allows.
    const int32_t count = competition.list_continents(spanned);
    CONTINENT *continent = nullptr;
    if (count >= 2)
        continent = find_third_continent(home, away);
    else if (competition.get_continent())
        continent = competition.get_continent();
    else if (fall_back_to_third)
        continent = find_third_continent(home, away);
    return continent ? choose_continental_official(continent, home, away) : nullptr;
}

OFFICIAL *OFFICIAL_MANAGER::assign_official(FIXTURE *fixture)
{
    // Each call counts as asked. A fixture refused here or of a kind given nobody also counts as
    // unserved, while one that reached a pool with nobody suitable counts as neither unserved nor
    // assigned.
    ++asked_count;
    seed_for_moment();
    ACTUAL_COMP *competition = fixture ? fixture->competition : nullptr;
    if (!competition || !competition->is_active(true) || !fixture->home_team || !fixture->away_team) {
        ++unserved_count;
        return nullptr;
    }
    const TEAM_BASE &home_team = *fixture->home_team;
    const TEAM_BASE &away_team = *fixture->away_team;
    NATION *home = home_team.get_nation();
    NATION *away = away_team.get_nation();

    ACTIVE_OFFICIAL *chosen = nullptr;
    // Whether the fixture reached a pool: one that did not is of a kind given nobody.
    bool routed = true;
    switch (competition->get_type_code()) {
    case comp_types::under_21_and_friendly:
    case comp_types::friendly_tournament:
        if (home_team.is_national() || away_team.is_national()) {
            CONTINENT *continent = home ? continent_of(home) : away ? continent_of(away) : nullptr;
            routed = continent != nullptr;
            chosen = continent ? choose_continental_official(continent, home, away) : nullptr;
        } else if (home) {
            const NATION_OFFICIAL_DATA *data = get_nation_data(home);
            const int16_t count = data ? data->official_count : 0;
            // A nation with 3 officials uses the continent's pool, one with 4 its own. If the
            // continent has nobody suitable there is no second try at home.
            if (count <= few_officials && continent_of(home))
                chosen = choose_continental_official(continent_of(home), home, away);
            else
                chosen = choose_nation_official(home);
        } else {
            routed = false;
        }
        break;
    case comp_types::world_finals:
    case comp_types::world_qualifying:
    case comp_types::continental_finals:
    case comp_types::continental_qualifying:
        // Without a continent of its own such a competition has nobody: no third continent.
        chosen = choose_for_continents(*competition, home, away, false);
        break;
    default:
        if (competition->get_nation()) {
            switch (competition->get_type_code()) {
            case comp_types::top_league:
            case comp_types::lower_league:
                // Only these two types have blocks in the nation's list, as
                // setup_league_official_data admits no others.
                chosen = choose_league_official(competition);
                break;
            case comp_types::national_cup:
            case comp_types::league_cup:
            case comp_types::other_cup:
            case comp_types::super_cup:
            case comp_types::regional_leagues:
                // Drawn from the home side's nation, not the competition's, and from its whole
                // list without regard to league blocks.
                chosen = choose_nation_official(home);
                break;
            case comp_types::unused_tournament:
                chosen = choose_for_continents(*competition, home, away, true);
                break;
            default:
                routed = false;
                break;
            }
        } else {
            switch (competition->get_type_code()) {
            case comp_types::national_cup:
            case comp_types::other_cup:
            case comp_types::super_cup:
            case comp_types::unused_tournament:
                chosen = choose_for_continents(*competition, home, away, true);
                break;
            default:
                routed = false;
                break;
            }
        }
        break;
    }
    if (!chosen) {
        if (!routed)
            ++unserved_count;
        return nullptr;
    }
    // The mark keeps him from a second match until release_officials runs. The fixture itself is
    // not changed; the caller receives the official.
    busy_flag = 1;
    chosen->busy = 1;
    ++assigned_count;
    return chosen->official;
}

ACTIVE_OFFICIAL *OFFICIAL_MANAGER::choose_continental_official(CONTINENT *continent, NATION *nation_a,
                                                               NATION *nation_b)
{
    // Both nations must be known, as the choice has to be neutral between them.
    if (!continent || !nation_a || !nation_b)
        return nullptr;
    const STEP_ARRAY<ACTIVE_OFFICIAL *, int32_t, 1> *pool = get_continental_pool(continent->get_unique_id());
    if (!pool)
        return nullptr;
    const int32_t size = pool->get_count();
    const int32_t start = random.get_number(size);
    for (int32_t n = 0; n < size; ++n) {
        // The search starts at a random place and wraps: with 5 entries and a start of 3 it looks
        // at 3, 4, 0, 1, 2. Null therefore means that nobody in the pool qualifies. An empty pool
        // never enters the loop, so there is no division by zero.
        ACTIVE_OFFICIAL *entry = pool->get((start + n) % size);
        const NATION *nation = entry && entry->official ? entry->official->get_nationality() : nullptr;
        if (nation && !entry->busy && nation != nation_a && nation != nation_b)
            return entry;
    }
    return nullptr;
}

ACTIVE_OFFICIAL *OFFICIAL_MANAGER::choose_nation_official(NATION *nation)
{
    if (!nation)
        return nullptr;
    const NATION_OFFICIAL_DATA *data = get_nation_data(nation);
    const int32_t size = data ? data->officials.get_count() : 0;
    // One draw, then the same wrapping search as for a continent; rating plays no part, and null
    // means everyone is busy.
    const int32_t start = random.get_number(size);
    for (int32_t n = 0; n < size; ++n) {
        ACTIVE_OFFICIAL *entry = data->officials.get((start + n) % size);
        if (entry && entry->official && !entry->busy)
            return entry;
    }
    return nullptr;
}

ACTIVE_OFFICIAL *OFFICIAL_MANAGER::choose_league_official(ACTUAL_COMP *competition)
{
    NATION_OFFICIAL_DATA *data = competition ? get_nation_data(competition->get_nation()) : nullptr;
    if (!data)
        return nullptr;
    int32_t first = 0;
    int32_t share = -1;
    for (int32_t i = 0; i < data->leagues.get_count(); ++i) {
        // A league's team entries can grow during its season (a side gets its entry with
        // its first result there), and a loaded game builds its pools from the entries of
        // the day it was saved: each block is measured as it stands now, so that a loaded
        // game chooses as the unbroken one does.
        LEAGUE_OFFICIAL_DATA *stored = data->leagues.get_element_address(i);
        // The new share is stored, but required_officials keeps the total from the build.
        if (stored->league)
            stored->share = league_share(*stored->league);
        const LEAGUE_OFFICIAL_DATA league = *stored;
        if (league.league == competition) {
            share = league.share;
            break;
        }
        // Skips the blocks of more reputed leagues: after one with a share of 20, the next
        // league's block starts at position 20.
        first += league.share;
    }
    // Still -1 if the competition is not among its nation's leagues; a league that was found has
    // at least the base of 10.
    if (share < 0)
        return nullptr;
    const int32_t end = first + share;
    const int32_t pool_size = data->officials.get_count();
    const auto free_at = [&](int32_t position) -> ACTIVE_OFFICIAL * {
        // A nation can have fewer officials than its leagues need, so a block may run past the end
        // of the list. Such positions count as not free.
        ACTIVE_OFFICIAL *entry = position < pool_size ? data->officials.get(position) : nullptr;
        return entry && !entry->busy ? entry : nullptr;
    };
    const int32_t k = first + random.get_number(share);
    for (int32_t n = 0; n < share; ++n)
        if (ACTIVE_OFFICIAL *entry = free_at(first + (k - first + n) % share))
            return entry;
    // A league never reaches up into the blocks of more reputed leagues: only below.
    for (int32_t position = end; position < pool_size; ++position)
        if (ACTIVE_OFFICIAL *entry = free_at(position))
            return entry;
    return nullptr;
}

OFFICIAL_MANAGER *get_official_manager()
{
    // Null if no such process is found or it has another type, so callers must check.
    return dynamic_cast<OFFICIAL_MANAGER *>(PROCESS_TABLE::find_process(process_ids::official_manager));
}
