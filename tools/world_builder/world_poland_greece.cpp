// What Poland's and Greece's rules expect of the world beyond their divisions: the records
// of their cups, the stage names they play, last season's places of every club of the
// divisions and the level below them, last season's champion and cup winner, and for the
// Greek cup's final the city that divides the nation and a ground on either side of it.
#include "database/clubs/reference_records.h"
#include "database/database_table.h"
#include "tools/world_builder/world_build_state.h"

namespace {

constexpr int32_t poland = 787;
constexpr int32_t greece = 772;
constexpr int32_t polish_top_division = 129558;
constexpr int32_t polish_cup = 129562;
constexpr int32_t greek_top_division = 129650;
constexpr int32_t greek_cup = 129649;
constexpr int32_t greek_dividing_city = 129631;

const NAMED_COMP polish_comps[] = {{polish_cup, "Cup", 6000}};
const NAMED_COMP greek_comps[] = {{greek_cup, "Cup", 6500}};

const NAMED_STAGE stage_names[] = {
    {6, "First Round"},  {7, "Second Round"}, {8, "Third Round"}, {17, "Quarter-Finals"},
    {18, "Semi-Finals"}, {20, "Final"},       {21, "Play-Offs"},
};

// The Greek cup's final grounds: the first where the first coordinate is at least the
// dividing city's, the second below it.
const struct
{
    int32_t id;
    const char *name;
    const char *city;
    float x_offset;
    int32_t capacity;
} final_grounds[] = {{1300553, "Stadio Voreio", "Voriada", 7.5f, 33000},
                     {1300550, "Stadio Notio", "Notiada", 2.5f, 30000}};

} // namespace

bool WORLD_BUILD_STATE::build_poland_and_greece(PLANNED_NATION &planned)
{
    if (options.preset != WORLD_BUILDER::PRESET::world || (planned.id != poland && planned.id != greece) ||
        !planned.association || planned.clubs.empty())
        return true;
    const bool polish = planned.id == poland;
    if (!file_stage_names(stage_names, std::size(stage_names)) ||
        !file_named_comps(planned.record, polish ? polish_comps : greek_comps, 1))
        return false;

    if (!polish) {
        // The dividing city in the middle of the nation's patch of the map, where the clubs'
        // cities lie on either side of it, and a ground on each side.
        const float origin_x = static_cast<float>((planned.id % 37) * 20.0);
        const float origin_y = static_cast<float>((planned.id / 37 % 37) * 20.0);
        if (!file_named_city(planned, greek_dividing_city, "Mesanthi", origin_x + 5.0f, origin_y + 5.0f))
            return false;
        for (const auto &ground : final_grounds) {
            // A club's ground that took the id first is given another.
            if (!file_named_city(planned, next_id(table_ids::cities), ground.city, origin_x + ground.x_offset,
                                 origin_y + 5.0f) ||
                !free_id(table_ids::stadiums, ground.id))
                return false;
            auto *city = dynamic_cast<CITY *>(pending[table_ids::cities].back());
            if (!file_ground(ground.id, ground.name, ground.capacity, city))
                return false;
        }
    }

    // Last season every club finished its league by reputation, the best-known first. The
    // champion was the best-known club of the top division, and the next won the cup.
    return record_places_by_reputation(planned, polish ? polish_top_division : greek_top_division,
                                       polish ? polish_cup : greek_cup);
}
