// The world's regions: the four that split North and Central America's World Cup zone
// into its Caribbean list and the rest, and the United Kingdom and Ireland, whose nations
// send no side to the Olympic tournament. Each nation named here carries its region.
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"

#include <cstring>
#include <iterator>
#include <map>

namespace {

// The regions' ids, whose English names the game knows by them.
constexpr int32_t caribbean = 3;
constexpr int32_t central_america = 4;
constexpr int32_t north_america = 9;
constexpr int32_t south_america = 12;
constexpr int32_t uk_and_ireland = 14;

// By the nations' registry codes.
const struct
{
    const char *code;
    int32_t region;
} members[] = {
    {"JAM", caribbean}, {"TRI", caribbean}, {"GLP", caribbean}, {"MTQ", caribbean}, {"SMN", caribbean},
    {"SMA", caribbean}, {"BOE", caribbean}, {"AIA", caribbean}, {"ATG", caribbean}, {"ARU", caribbean},
    {"BAH", caribbean}, {"BRB", caribbean}, {"BER", caribbean}, {"VGB", caribbean}, {"CAY", caribbean},
    {"CUB", caribbean}, {"DMA", caribbean}, {"DOM", caribbean}, {"GRN", caribbean}, {"HAI", caribbean},
    {"MSR", caribbean}, {"ANT", caribbean}, {"PUR", caribbean}, {"SKN", caribbean}, {"LCA", caribbean},
    {"VIN", caribbean}, {"TCA", caribbean}, {"VIR", caribbean},
    // The Guianas play in the Caribbean's list though they lie in South America.
    {"GUY", south_america}, {"SUR", south_america}, {"GUF", south_america},
    {"BLZ", central_america}, {"CRC", central_america}, {"SLV", central_america}, {"GUA", central_america},
    {"HON", central_america}, {"NCA", central_america}, {"PAN", central_america},
    {"CAN", north_america}, {"MEX", north_america}, {"USA", north_america},
    {"ENG", uk_and_ireland}, {"SCO", uk_and_ireland}, {"WAL", uk_and_ireland}, {"NIR", uk_and_ireland},
    {"IRL", uk_and_ireland},
};

} // namespace

bool WORLD_BUILD_STATE::build_regions()
{
    if (options.preset != WORLD_BUILDER::PRESET::world)
        return true;
    std::map<int32_t, REGION *> regions;
    for (const int32_t id : {caribbean, central_america, north_america, south_america, uk_and_ireland}) {
        auto *region = new REGION;
        if (!file(table_ids::regions, region, id))
            return false;
        regions[id] = region;
    }
    for (PLANNED_NATION &planned : nations)
        for (const auto &member : members)
            if (planned.record && std::strcmp(planned.row.code, member.code) == 0)
                planned.record->set_region(regions[member.region]);
    return true;
}
