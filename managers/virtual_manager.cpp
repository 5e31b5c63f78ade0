#include "managers/virtual_manager.h"

#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/exact_cast.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "kernel/kept_process.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"

#include <climits>
#include <new>
#include <typeinfo>

namespace {

// A generated filler among the players a squad count or a position weighs, or null: a
// player of the world, nearly every one asked, is told by his exact kind without the
// full cast across the persons' shared base.
const VIRTUAL_PLAYER *as_filler(const PLAYER *player)
{
    if (!player || typeid(*player) == typeid(ACTUAL_PLAYER))
        return nullptr;
    return dynamic_cast<const VIRTUAL_PLAYER *>(player);
}

// The unique id an emptied cache entry carries: no record of the world has it.
constexpr int32_t no_person = INT32_MIN;

// Lightweight persons of one three-year period come out alike: 2001-2003 share the
// reference year 2001, 2004-2006 the year 2004.
constexpr int32_t reference_period = 3;

// The lines and sides of a position code.
constexpr int32_t goalkeeper_line = 1;
constexpr int32_t defence_line = 2;
constexpr int32_t midfield_line = 3;
constexpr int32_t left_side = 1;
constexpr int32_t right_side = 3;

// A template is taken only where the player can play: a rating of at least this.
constexpr int8_t template_rating = 15;
constexpr int32_t template_draws = 1000;
// How many draws ahead a template's records are asked for, and where the second line of
// memory of a record begins (its ratings lie past its first).
constexpr int32_t template_lead = 8;
constexpr int32_t template_line = 64;

// Basque clubs field Basques: their generated players hold the Basque nationality too.
constexpr int32_t basque_club_nation_id = 796;
constexpr int32_t basque_nation_id = 114502;
constexpr uint8_t second_nationality_kind = 9;
constexpr int8_t second_nationality_level = 15;

// The position code of each group, and how many players a side wants in it.
constexpr uint8_t group_codes[VIRTUAL_MANAGER::group_count] = {4, 9, 11, 10, 13, 15, 14, 16};
constexpr uint8_t quota_table[VIRTUAL_MANAGER::quota_rows][VIRTUAL_MANAGER::group_count] = {
    {2, 2, 2, 4, 2, 2, 4, 4},
    {3, 2, 2, 6, 2, 2, 4, 4},
    {2, 1, 1, 2, 1, 1, 2, 2},
};
constexpr int32_t club_row = 0;
constexpr int32_t national_row = 1;
constexpr int32_t small_squad_row = 2;

// A side with this many usable players begins no further group; a human-managed or
// detached club already stops above the smaller count.
constexpr int32_t full_squad = 22;
constexpr int32_t small_squad = 15;
// A first team holding more players than this sends its generated players home.
constexpr int32_t enough_players = 16;
// A national side whose nation's pool holds more than this needs no generated players.
constexpr int32_t enough_pool_players = 40;
// Real players younger than this do not count for a first team.
constexpr int32_t youngest_first_team_age = 16;

int32_t current_game_year()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date().get_year() : 1900;
}

bool is_running(const COMP *division)
{
    return division && division->is_active(true);
}

// The ability a side's generated players have, from its reputation R (0 to 10,000): a
// club's curve rises from -100 to 180, a nation's from -150 to 110 at 5000 and falls back
// to 90 above it. The fractions are worked out exactly in whole numbers and truncated.
int32_t ability_for_reputation(int32_t reputation, bool national)
{
    if (national)
        return reputation <= 5000 ? (52 * reputation - 150000) / 1000 : reputation / 100 + 40;
    return reputation <= 5000 ? reputation / 25 - 100 : 16 * reputation / 1000 + 20;
}

int32_t reputation_of(const TEAM_BASE *team)
{
    // Read on every question about a generated player: the exact types of a side are told
    // at once, and only another answers the full cast.
    const TEAM *side = nullptr;
    if (team && (typeid(*team) == typeid(TEAM) || typeid(*team) == typeid(NATIONAL_TEAM)))
        side = static_cast<const TEAM *>(team);
    else
        side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// The age bits the generated players placed in the team get.
uint8_t age_bits_for(const TEAM &team)
{
    const int32_t kind = team.get_kind();
    if (!team.is_national() && kind == TEAM_BASE::first_team && is_running(team.get_division()))
        return VIRTUAL_PLAYER::born_19_before;
    if (kind == 10 || (!team.is_national() && (kind == 1 || kind == 9)))
        return VIRTUAL_PLAYER::born_19_before;
    if (kind == 11 || kind == 12)
        return VIRTUAL_PLAYER::born_16_before;
    return 0;
}

bool is_detached(const TEAM_BASE &team)
{
    const TEAM_CONTAINER *owner = team.get_owner();
    return owner && owner->is_club() && owner->is_outside_own_association();
}

bool plays_today(const TEAM &team, const FIXTURE *fixture)
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    const QV_DATE &now = database->get_current_date();
    if (fixture)
        return fixture->date.get_value() == now.get_value();
    COMP_MANAGER *calendar = get_comp_manager();
    const QV_SHORT_DATE today(now);
    return calendar && calendar->find_fixture(today, today, &team, nullptr, nullptr, true);
}

// A new generated player of the team, entered in the person table and put on the team by
// its club or nation; none when either refuses him.
VIRTUAL_PLAYER *make_filler(DATABASE &database, TEAM &team, uint8_t position_code)
{
    TEAM_CONTAINER *owner = team.get_owner();
    if (!owner)
        return nullptr;
    auto *filler = new (std::nothrow) VIRTUAL_PLAYER;
    if (!filler)
        return nullptr;
    filler->set_unique_id(database.get_next_unique_id());
    database.set_next_unique_id(database.get_next_unique_id() + 1);
    filler->set_position_code(position_code);
    filler->set_team(&team);
    if (!database.add_person(filler)) {
        delete filler;
        return nullptr;
    }
    // He joins the side outright: a generated player holds no links to tie him to it.
    if (!owner->add_person(filler, job_codes::player, &team, nullptr, 255))
        return nullptr;
    return filler;
}

} // namespace

VIRTUAL_MANAGER::VIRTUAL_MANAGER() : PROCESS(process_ids::virtual_manager)
{
    for (int32_t row = 0; row < quota_rows; ++row)
        for (int32_t group = 0; group < group_count; ++group)
            squad_quota[row][group] = quota_table[row][group];
    // Every slot exists from the start, empty until its first use.
    cache.set(nullptr, cache_size - 1, false);
}

VIRTUAL_MANAGER::~VIRTUAL_MANAGER()
{
    // The players go before the data records they point at.
    cache.clear(true, true);
    playing_data_store.clear(true, true);
    person_data_store.clear(true, true);
}

void VIRTUAL_MANAGER::clear()
{
    // The objects stay: a person of the closed game may still point at one, and must find
    // there an id that is not his rather than freed memory. What they name of the closed
    // world goes, and the next game's persons take the slots from the first again.
    for (int32_t slot = 0; slot < cache.get_count(); ++slot) {
        ACTUAL_PLAYER *entry = cache.get(slot);
        if (!entry)
            continue;
        entry->set_unique_id(no_person);
        entry->set_first_name(nullptr);
        entry->set_second_name(nullptr);
        entry->set_common_name(nullptr);
        entry->set_nationality(nullptr);
        entry->set_club_team(nullptr);
        entry->set_national_team(nullptr);
        for (int32_t i = entry->get_relationship_count() - 1; i >= 0; --i)
            entry->remove_relationship(i);
    }
    picks.clear();
    derivations.clear();
    cache_cursor = 0;
}

ACTUAL_PLAYER *VIRTUAL_MANAGER::get_cache_entry(int32_t slot) const
{
    return slot >= 0 && slot < cache.get_count() ? cache.get(slot) : nullptr;
}

uint8_t VIRTUAL_MANAGER::get_squad_quota(int32_t row, int32_t group) const
{
    return row >= 0 && row < quota_rows && group >= 0 && group < group_count ? squad_quota[row][group] : 0;
}

namespace {

// The ratings a template must reach for the person's position: his line's, and his
// side's but for a goalkeeper (-1).
struct TEMPLATE_RATINGS
{
    int32_t line = 0;
    int32_t side = -1;
};

TEMPLATE_RATINGS template_ratings_of(const VIRTUAL_PLAYER &person)
{
    const int32_t line = person.get_position_line();
    const int32_t side = person.get_position_side();
    TEMPLATE_RATINGS ratings;
    ratings.line = line == goalkeeper_line ? playing_items::goalkeeper
                   : line == defence_line  ? playing_items::defender
                   : line == midfield_line ? playing_items::midfielder
                                           : playing_items::attacker;
    ratings.side = line == goalkeeper_line ? -1
                   : side == left_side     ? playing_items::left_side
                   : side == right_side    ? playing_items::right_side
                                           : playing_items::central;
    return ratings;
}

bool fits_template(const PLAYING_DATA *data, const TEMPLATE_RATINGS &ratings)
{
    return data && data->get_item(ratings.line) >= template_rating &&
           (ratings.side < 0 || data->get_item(ratings.side) >= template_rating);
}

// What a full player made for the person now would be derived from.
VIRTUAL_PLAYER::FILL_KEY fill_key_of(const VIRTUAL_PLAYER &person)
{
    VIRTUAL_PLAYER::FILL_KEY key;
    key.team = person.get_team();
    key.position_code = person.get_position_code();
    key.year = person.get_reference_year();
    if (key.year == 0)
        key.year = current_game_year() / reference_period * reference_period;
    key.reputation = reputation_of(key.team);
    return key;
}

} // namespace

ACTUAL_PLAYER *VIRTUAL_MANAGER::get_player(const VIRTUAL_PLAYER &person)
{
    // The unique id, never the slot, tells whether the entry is still his, and the fill key
    // whether it still stands for him: a team's reputation moves with its results, and
    // a stale entry would play on with the ability of an older day.
    const VIRTUAL_PLAYER::FILL_KEY key = fill_key_of(person);
    ACTUAL_PLAYER *held = person.get_cached_full_player();
    if (held && held->get_unique_id() == person.get_unique_id() && person.get_fill_key() == key) {
        if (steady_period != 0) {
            const auto found = picks.find(held);
            if (found != picks.end() && found->second.steady_period == steady_period)
                return held;
            if (holds_template(*held, person)) {
                picks[held].steady_period = steady_period;
                return held;
            }
        } else if (holds_template(*held, person)) {
            return held;
        }
    }

    // A cursor outside the cache counts as an empty slot; it starts again from the first
    // slot rather than reach outside the array.
    if (cache_cursor < 0 || cache_cursor >= cache_size) {
        report_array_out_of_bounds();
        cache_cursor = 0;
    }
    const int16_t slot = cache_cursor;
    ACTUAL_PLAYER *entry = cache.get(slot);
    if (!entry) {
        entry = new (std::nothrow) ACTUAL_PLAYER;
        if (!entry)
            return nullptr;
        prepare_cache_entry(*entry);
        cache.set(entry, slot, true);
    }
    person.set_cached_full_player(entry);
    person.set_fill_key(key);
    cache_cursor = static_cast<int16_t>(slot + 1 == cache_size ? 0 : slot + 1);
    fill_full_player(*entry, person);
    picks[entry].steady_period = steady_period;
    return entry;
}

VIRTUAL_MANAGER::STEADY_DATA::STEADY_DATA() : manager(get_virtual_manager())
{
    if (!manager)
        return;
    if (manager->steady_depth++ == 0) {
        manager->last_steady_period = manager->last_steady_period == UINT32_MAX ? 1 : manager->last_steady_period + 1;
        manager->steady_period = manager->last_steady_period;
    }
}

VIRTUAL_MANAGER::STEADY_DATA::~STEADY_DATA()
{
    if (manager && --manager->steady_depth == 0)
        manager->steady_period = 0;
}

void VIRTUAL_MANAGER::prepare_cache_entry(ACTUAL_PLAYER &player)
{
    // Each entry has data records of its own, kept here and never entered in the tables.
    if (auto *data = new (std::nothrow) PLAYING_DATA) {
        if (playing_data_store.add(data) >= 0)
            player.set_playing_data(data);
        else
            delete data;
    }
    if (auto *data = new (std::nothrow) PERSON_DATA) {
        if (person_data_store.add(data) >= 0)
            player.set_person_data(data);
        else
            delete data;
    }
    player.set_international_caps(0);
    player.set_international_goals(0);
    player.set_value(0);
    player.set_attribute_2(10);
    player.set_attribute_3(10);
    player.set_attribute_4(10);
    player.set_attribute_5(10);
    player.set_attribute_6(10);
    player.set_attribute_7(10);
    player.set_kind_attribute(10);
    player.set_current_reputation(-1);
    player.set_home_reputation(-1);
    player.set_world_reputation(-1);
}

void VIRTUAL_MANAGER::fill_full_player(ACTUAL_PLAYER &player, const VIRTUAL_PLAYER &person)
{
    TEAM_BASE *team = person.get_team();
    const uint8_t code = person.get_position_code();
    const int32_t year = fill_key_of(person).year;
    DATABASE *database = get_database();

    // The draws depend on the second number alone, which holds no year: the person keeps
    // his day of birth and names from one period to the next.
    const uint32_t unique_id = static_cast<uint32_t>(person.get_unique_id());
    const uint32_t index = static_cast<uint32_t>(person.get_index());
    NATION *team_nation = team ? team->get_nation() : nullptr;
    DERIVATION_KEY key;
    key.year = year;
    key.index = person.get_index();
    key.position_code = code;
    key.team_nation = team_nation;
    if (database) {
        const DATABASE_TABLE *first_names = database->get_name_table(table_ids::first_names);
        const DATABASE_TABLE *second_names = database->get_name_table(table_ids::second_names);
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        key.first_names = first_names ? first_names->get_count() : -1;
        key.second_names = second_names ? second_names->get_count() : -1;
        key.nations = nations ? nations->get_count() : -1;
    }
    DERIVATION &derived = derivations[person.get_unique_id()];
    const PLAYING_DATA *kept_source = nullptr;
    const bool kept = derived.drawn && derived.key == key && pick_stands(derived.pick, person, kept_source) &&
                      kept_source == derived.pick.source;

    player.set_unique_id(person.get_unique_id());

    const auto *side = dynamic_cast<const TEAM *>(team);
    const STADIUM *stadium = side ? side->get_stadium() : nullptr;
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    NATION *nationality = city ? city->get_nation() : nullptr;
    player.set_nationality(nationality ? nationality : team_nation);

    const bool national = team && team->is_national();
    player.set_club_team(national ? nullptr : team);
    player.set_club_job(national || !team ? 0 : job_codes::player);
    player.set_national_team(national ? team : nullptr);
    player.set_national_job(national ? job_codes::player : 0);

    if (!kept) {
        derived = DERIVATION();
        derived.drawn = true;
        derived.key = key;
        RANDOM random(RANDOM_SEED(unique_id * static_cast<uint32_t>(year), index * unique_id));
        if (database) {
            derived.first_name = database->pick_random_name(team_nation, table_ids::first_names, true, &random);
            derived.second_name = database->pick_random_name(team_nation, table_ids::second_names, true, &random);
        }
        int32_t birth_year = year - 17;
        if (code & VIRTUAL_PLAYER::born_19_before) {
            birth_year = year - 19;
        } else if (code & VIRTUAL_PLAYER::born_16_before) {
            birth_year = year - 16;
        } else {
            birth_year -= random.get_number(14);
        }
        const int32_t day = random.get_number(365);
        derived.date_of_birth = QV_SHORT_DATE(static_cast<int16_t>(day), static_cast<uint16_t>(birth_year));
        derived.attribute_1 = static_cast<uint8_t>(random.get_number(10) + 1);
        const DATABASE_TABLE *table = database ? database->get_table(table_ids::playing_data) : nullptr;
        derived.pick.count = table ? table->get_count() : 0;
        auto draws = std::make_shared<std::vector<int32_t>>();
        derived.pick.source = pick_playing_data_template(person, random, draws.get());
        derived.pick.draws = std::move(draws);
        // The generator goes with the fill: the second draw is made whether or not the
        // fill takes it.
        derived.ability_draws[0] = random.get_number(41);
        derived.ability_draws[1] = random.get_number(41);
    }

    if (database) {
        player.set_first_name(derived.first_name);
        player.set_second_name(derived.second_name);
    }
    player.set_common_name(nullptr);
    player.set_date_of_birth(derived.date_of_birth);

    for (int32_t i = player.get_relationship_count() - 1; i >= 0; --i)
        player.remove_relationship(i);
    const CLUB *club = team ? team->get_club() : nullptr;
    const NATION *club_nation = club ? club->get_nation() : nullptr;
    if (club_nation && club_nation->get_unique_id() == basque_club_nation_id && club->is_basque_club()) {
        const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
        if (DATABASE_RECORD *basque = nations ? nations->find_by_id(basque_nation_id) : nullptr) {
            RELATIONSHIP link;
            link.kind = second_nationality_kind;
            link.target_type = relationship_targets::nation;
            link.level = second_nationality_level;
            link.set_target(basque);
            player.add_relationship(link);
        }
    }

    player.set_attribute_1(derived.attribute_1);

    // A world without playing data leaves the entry's neutral data as it is.
    PLAYING_DATA *own = player.get_playing_data();
    TEMPLATE_PICK &pick = picks[&player];
    pick = derived.pick;
    const PLAYING_DATA *source = static_cast<const PLAYING_DATA *>(derived.pick.source);
    if (source && own) {
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            own->set_item(item, source->get_item(item));
        own->set_central_defender(source->is_central_defender());
    }

    int32_t ability = ability_for_reputation(reputation_of(team), national);
    if (code & VIRTUAL_PLAYER::born_19_before) {
        ability -= 30 + derived.ability_draws[0];
        if (team && team->get_kind() != TEAM_BASE::first_team)
            ability -= 30 + derived.ability_draws[1];
    }
    player.set_current_ability(static_cast<int16_t>(ability));
    player.set_potential_ability(static_cast<int16_t>(ability));
}

bool VIRTUAL_MANAGER::pick_stands(const TEMPLATE_PICK &pick, const VIRTUAL_PLAYER &person,
                                  const PLAYING_DATA *&taken) const
{
    taken = nullptr;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::playing_data) : nullptr;
    const int32_t count = table ? table->get_count() : 0;
    // The draws follow from the table's size: another size draws other records.
    if (count != pick.count)
        return false;
    if (count <= 0)
        return true;
    // The records drawn before the one taken must still not fit, and the one taken must
    // still fit, or else be the last of every draw.
    const TEMPLATE_RATINGS ratings = template_ratings_of(person);
    // Each record drawn sits anywhere in the table: all are asked for before the first is
    // looked at.
    static const std::vector<int32_t> none;
    const std::vector<int32_t> &draws = pick.draws ? *pick.draws : none;
    for (const int32_t number : draws)
        if (const DATABASE_RECORD *record = table->get_record(number)) {
            __builtin_prefetch(record);
            __builtin_prefetch(reinterpret_cast<const char *>(record) + template_line);
        }
    bool fits = false;
    for (size_t i = 0; i < draws.size() && !fits; ++i) {
        taken = exact_or_dynamic_cast<PLAYING_DATA>(table->get_record(draws[i]));
        fits = fits_template(taken, ratings);
        if (fits && i + 1 != draws.size())
            return false;
    }
    return fits || draws.size() >= static_cast<size_t>(template_draws);
}

bool VIRTUAL_MANAGER::holds_template(const ACTUAL_PLAYER &entry, const VIRTUAL_PLAYER &person) const
{
    const auto found = picks.find(&entry);
    if (found == picks.end())
        return false;
    const TEMPLATE_PICK &pick = found->second;
    const PLAYING_DATA *taken = nullptr;
    if (!pick_stands(pick, person, taken) || taken != pick.source)
        return false;
    const PLAYING_DATA *own = entry.get_playing_data();
    if (!taken || !own)
        return true;
    return own->has_items_of(*taken) && own->is_central_defender() == taken->is_central_defender();
}

PLAYING_DATA *VIRTUAL_MANAGER::pick_playing_data_template(const VIRTUAL_PLAYER &person, RANDOM &random,
                                                          std::vector<int32_t> *draws) const
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::playing_data) : nullptr;
    const int32_t count = table ? table->get_count() : 0;
    if (count <= 0)
        return nullptr;
    const TEMPLATE_RATINGS ratings = template_ratings_of(person);
    // Each draw reads a record anywhere in the table, and the draws wait on memory one after
    // another: a copy of the generator draws the same numbers some way ahead, so that the
    // records they name are asked for while the earlier ones are checked. The copy's draws
    // are its own; the generator given draws exactly what it drew before.
    RANDOM ahead = random;
    const auto ask_for = [&] {
        if (const DATABASE_RECORD *record = table->get_record(ahead.get_number(count))) {
            __builtin_prefetch(record);
            __builtin_prefetch(reinterpret_cast<const char *>(record) + template_line);
        }
    };
    for (int32_t draw = 0; draw < template_lead && draw < template_draws; ++draw)
        ask_for();
    PLAYING_DATA *drawn = nullptr;
    for (int32_t draw = 0; draw < template_draws; ++draw) {
        if (draw + template_lead < template_draws)
            ask_for();
        // Up to a thousand draws for one player: the table's own type is told at once.
        const int32_t number = random.get_number(count);
        if (draws)
            draws->push_back(number);
        drawn = exact_or_dynamic_cast<PLAYING_DATA>(table->get_record(number));
        if (fits_template(drawn, ratings))
            return drawn;
    }
    return drawn;
}

int32_t VIRTUAL_MANAGER::get_position_group(const PLAYER &player)
{
    if (const VIRTUAL_PLAYER *filler = as_filler(&player)) {
        const int32_t line = filler->get_position_line();
        const int32_t side = filler->get_position_side();
        if (line == goalkeeper_line)
            return 0;
        if ((line == defence_line || line == midfield_line) && side != 0) {
            const int32_t first = line == defence_line ? 1 : 4;
            return side == left_side ? first : side == right_side ? first + 1 : first + 2;
        }
        return 7;
    }
    const auto rated = [](uint8_t rating) { return rating >= template_rating; };
    if (rated(player.get_goalkeeper_rating()))
        return 0;
    const auto by_side = [&](int32_t first) {
        if (rated(player.get_left_side_rating()))
            return first;
        if (rated(player.get_right_side_rating()))
            return first + 1;
        if (rated(player.get_central_rating()))
            return first + 2;
        return -1;
    };
    if (rated(player.get_sweeper_rating()) || rated(player.get_defender_rating())) {
        if (const int32_t group = by_side(1); group >= 0)
            return group;
    }
    if (rated(player.get_defensive_midfielder_rating()) || rated(player.get_midfielder_rating()) ||
        rated(player.get_attacking_midfielder_rating())) {
        if (const int32_t group = by_side(4); group >= 0)
            return group;
    }
    return 7;
}

void VIRTUAL_MANAGER::count_squad_by_group(TEAM &team, int32_t (&counts)[group_count], int32_t &usable,
                                           int32_t &real, ARRAY<VIRTUAL_PLAYER *, int16_t> &generated,
                                           const FIXTURE *fixture) const
{
    for (int32_t &count : counts)
        count = 0;
    usable = 0;
    real = 0;
    const bool first_team = team.get_kind() == TEAM_BASE::first_team;
    const ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = team.get_players();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER *player = players.get(i).get();
        if (!player)
            continue;
        if (as_filler(player)) {
            generated.add(static_cast<VIRTUAL_PLAYER *>(player));
            continue;
        }
        ++real;
        uint8_t reason = 0;
        if (fixture && fixture->competition &&
            !player->get_availability(&team, fixture->date, fixture, reason, nullptr))
            continue;
        if (first_team && player->get_age(nullptr) < youngest_first_team_age)
            continue;
        ++counts[get_position_group(*player)];
        ++usable;
    }
}

bool VIRTUAL_MANAGER::are_fillers_unavailable(TEAM &team, bool plays_today) const
{
    if (!team.is_national()) {
        const NATION *nation = team.get_nation();
        if (!nation || !nation->is_modelled() || !is_running(team.get_division()))
            return false;
    }
    if (plays_today || team.get_kind() != TEAM_BASE::first_team)
        return false;
    if (is_detached(team) || team.is_human_managed(false))
        return true;
    return team.get_players().get_count() > enough_players;
}

void VIRTUAL_MANAGER::pick_squad(TEAM_BASE *team_base, const FIXTURE *fixture)
{
    auto *team = dynamic_cast<TEAM *>(team_base);
    DATABASE *database = get_database();
    if (!team || !database)
        return;
    const bool today = plays_today(*team, fixture);

    if (team->is_national()) {
        NATION *nation = team->get_nation();
        const int32_t pool = team->get_kind() == TEAM_BASE::first_team ? 0 : 1;
        if (!nation || nation->count_pool_entries(pool) > enough_pool_players)
            return;
        // The world says which national sides may field generated players at all.
        const auto *national = dynamic_cast<const NATIONAL_TEAM *>(team);
        if (!national || national->spare_byte == 0)
            return;
    }

    int32_t counts[group_count];
    int32_t usable = 0;
    int32_t real = 0;
    STEP_ARRAY<VIRTUAL_PLAYER *, int16_t, 8> generated;
    count_squad_by_group(*team, counts, usable, real, generated, fixture);
    const bool stand_down = are_fillers_unavailable(*team, today);

    const bool small = !team->is_national() && (team->is_human_managed(false) || is_detached(*team));
    const int32_t row = team->is_national() ? national_row : small ? small_squad_row : club_row;
    const uint8_t age_bits = age_bits_for(*team);

    bool room = true;
    for (int32_t group = 0; room && group < group_count; ++group) {
        // A group once begun is completed, even past a full squad.
        if (group > 0 && (usable >= full_squad || (row == small_squad_row && usable > small_squad)))
            break;
        const uint8_t code = group_codes[group];
        while (counts[group] < squad_quota[row][group]) {
            VIRTUAL_PLAYER *filler = nullptr;
            for (int32_t i = 0; i < generated.get_count(); ++i) {
                VIRTUAL_PLAYER *candidate = generated.get(i);
                if (candidate && (candidate->get_position_code() & VIRTUAL_PLAYER::position_bits) == code) {
                    filler = candidate;
                    generated.remove(i, false, true);
                    break;
                }
            }
            if (filler)
                filler->set_position_code(static_cast<uint8_t>(code | age_bits));
            else
                filler = make_filler(*database, *team, static_cast<uint8_t>(code | age_bits));
            // A side that can take no more players keeps what it has; those it does not
            // need still stand down below.
            if (!filler) {
                room = false;
                break;
            }
            const uint8_t placed = filler->get_position_code();
            filler->set_position_code(stand_down ? placed | VIRTUAL_PLAYER::unavailable
                                                 : placed & ~VIRTUAL_PLAYER::unavailable);
            ++counts[group];
            ++usable;
        }
    }

    // The generated players left over are kept for another day, out of the side.
    for (int32_t i = 0; i < generated.get_count(); ++i)
        if (VIRTUAL_PLAYER *spare = generated.get(i))
            spare->set_position_code(spare->get_position_code() | VIRTUAL_PLAYER::unavailable);

    const TEAM_CONTAINER *owner = team->get_owner();
    const HUMAN_NON_PLAYER *human = owner ? PERSON::as_human_non_player(owner->get_manager()) : nullptr;
    if (HUMAN_TACTICS_DATA *selections = find_human_tactics_data(human))
        selections->drop_marked_virtual_players();
}

ACTUAL_PLAYER *get_full_player(const VIRTUAL_PLAYER &person)
{
    // The process is looked up on every call rather than kept: a manager that goes (a
    // driver that builds its processes again) must never be reached through a stale
    // pointer.
    VIRTUAL_MANAGER *manager = get_virtual_manager();
    return manager ? manager->get_player(person) : nullptr;
}

VIRTUAL_MANAGER *get_virtual_manager()
{
    // Every attribute of a generated player comes through here, hundreds of times for each
    // squad a match picks: kept while the process table stands as it was.
    return find_kept_process<VIRTUAL_MANAGER, process_ids::virtual_manager>();
}
