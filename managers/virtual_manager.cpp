#include "managers/virtual_manager.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/job.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"

#include <algorithm>
#include <new>

namespace {

// The kind flags that choose a generated player's age band.
constexpr uint8_t young_band_flag = 0x20;
constexpr uint8_t veteran_band_flag = 0x40;
// Generated players of one period of this many years are built alike.
constexpr int32_t period_years = 3;

uint32_t mix(uint32_t hash, uint32_t value)
{
    hash ^= value + 0x9E3779B9u + (hash << 6) + (hash >> 2);
    return hash;
}

int32_t generation_year(const VIRTUAL_PLAYER &player)
{
    if (player.get_generation_period() != 0)
        return player.get_generation_period();
    const DATABASE *database = get_database();
    const int32_t year = database ? database->get_current_date().get_year() : 1900;
    return year - year % period_years;
}

// The same generated player always seeds the same draws: his identity, kind flags, side
// and period are all the builder reads of him.
RANDOM_SEED seed_of(const VIRTUAL_PLAYER &player)
{
    const TEAM_BASE *side = player.get_side();
    uint32_t hash = mix(0, static_cast<uint32_t>(player.get_unique_id()));
    hash = mix(hash, player.get_kind_flags());
    hash = mix(hash, static_cast<uint32_t>(side ? side->get_index() : -1));
    hash = mix(hash, static_cast<uint32_t>(generation_year(player)));
    return RANDOM_SEED(static_cast<uint32_t>(player.get_unique_id()), hash);
}

int32_t side_reputation(const TEAM_BASE *side)
{
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_reputation() : 2000;
}

} // namespace

VIRTUAL_MANAGER::VIRTUAL_MANAGER() : PROCESS(process_ids::virtual_manager) {}

VIRTUAL_MANAGER::~VIRTUAL_MANAGER()
{
    clear();
}

void VIRTUAL_MANAGER::clear()
{
    for (POOL_ENTRY &entry : pool) {
        delete entry.player;
        delete entry.playing_data;
        delete entry.person_data;
        entry = POOL_ENTRY();
    }
    next_entry = 0;
}

ACTUAL_PLAYER *VIRTUAL_MANAGER::get_full_player(const VIRTUAL_PLAYER &player)
{
    const int16_t slot = player.get_full_player_slot();
    if (slot >= 0 && slot < pool_size && pool[slot].player &&
        pool[slot].player->get_unique_id() == player.get_unique_id())
        return pool[slot].player;

    POOL_ENTRY &entry = pool[next_entry];
    if (!entry.player && !make_entry(entry))
        return nullptr;
    build_full_player(entry, player);
    player.set_full_player_slot(next_entry);
    next_entry = static_cast<int16_t>((next_entry + 1) % pool_size);
    return entry.player;
}

bool VIRTUAL_MANAGER::make_entry(POOL_ENTRY &entry)
{
    entry.player = new (std::nothrow) ACTUAL_PLAYER;
    entry.playing_data = new (std::nothrow) PLAYING_DATA;
    entry.person_data = new (std::nothrow) PERSON_DATA;
    if (entry.player && entry.playing_data && entry.person_data)
        return true;
    delete entry.player;
    delete entry.playing_data;
    delete entry.person_data;
    entry = POOL_ENTRY();
    return false;
}

void VIRTUAL_MANAGER::build_full_player(POOL_ENTRY &entry, const VIRTUAL_PLAYER &player)
{
    RANDOM random(seed_of(player));
    ACTUAL_PLAYER &full = *entry.player;
    full.clear();
    full.set_unique_id(player.get_unique_id());
    full.set_index(player.get_index());

    TEAM_BASE *side = player.get_side();
    NATION *nation = side ? side->get_nation() : nullptr;
    full.set_nationality(nation);
    DATABASE *database = get_database();
    if (database) {
        full.set_first_name(database->pick_random_name(nation, table_ids::first_names, false, &random));
        full.set_second_name(database->pick_random_name(nation, table_ids::second_names, false, &random));
    }

    const uint8_t flags = player.get_kind_flags();
    const int32_t age = (flags & young_band_flag)     ? 17 + random.get_number(4)
                        : (flags & veteran_band_flag) ? 31 + random.get_number(4)
                                                      : 21 + random.get_number(10);
    const int32_t day = random.get_number(365);
    full.set_date_of_birth(QV_SHORT_DATE(static_cast<int16_t>(day), static_cast<uint16_t>(generation_year(player) - age)));
    if (side) {
        full.set_club_team(side);
        full.set_club_job(job_codes::player);
    }

    for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
        entry.person_data->set_attribute(a, static_cast<int8_t>(1 + random.get_number(20)));
    full.set_person_data(entry.person_data);

    // Better known sides field better players; the young have room to grow.
    const int32_t reputation = side_reputation(side);
    const int32_t ability = std::clamp(reputation / 60 + random.get_number(30) - 10, 1, 200);
    const int32_t growth = (flags & young_band_flag) ? random.get_number(40) : random.get_number(10);
    full.set_current_ability(static_cast<int16_t>(ability));
    full.set_potential_ability(static_cast<int16_t>(std::min(ability + growth, 200)));
    full.set_current_reputation(static_cast<int16_t>(reputation / 2 + random.get_number(1000)));
    full.set_home_reputation(static_cast<int16_t>(reputation / 2 + random.get_number(1000)));
    full.set_world_reputation(static_cast<int16_t>(reputation / 4 + random.get_number(500)));

    PLAYING_DATA &data = *entry.playing_data;
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        data.set_item(item, 1);
    data.set_item(random.get_number(8), PLAYING_DATA::natural_rating);
    data.set_item(playing_items::right_side + random.get_number(3), PLAYING_DATA::natural_rating);
    for (int32_t item = 12; item < PLAYING_DATA::item_count; ++item)
        data.set_item(item, static_cast<int8_t>(std::clamp(ability / 10 + random.get_number(11) - 4, 1, 20)));
    data.set_central_defender(false);
    full.set_playing_data(&data);
}

VIRTUAL_MANAGER *get_virtual_manager()
{
    return dynamic_cast<VIRTUAL_MANAGER *>(PROCESS_TABLE::find_process(process_ids::virtual_manager));
}
