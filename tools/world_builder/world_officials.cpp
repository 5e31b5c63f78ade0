// Each nation's match officials beyond the few its persons step makes: an association's
// enough for the blocks its leagues take of its pool (half of each league's clubs plus
// ten), every other nation a handful. The tiny world leaves the United States short on
// purpose, so that a new game makes the officials they lack. They follow the nation's
// other persons and draw from a generator of their own, so that no other record of the
// nation changes with them.
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/official.h"
#include "database/persons/person_data.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_manifest.h"

namespace {

// Mixed into the seed so that the officials draw apart from the nations' own generators.
constexpr uint32_t officials_seed = 0x6F666669u;
constexpr int32_t tiny_test_league_officials = 20;
constexpr int32_t spare_officials = 5;
// What the persons step already made: two in the tiny world, else four and two more per
// size step, for an association only.
int32_t officials_made_with_persons(const PLANNED_NATION &planned, bool tiny, int32_t size)
{
    if (!planned.association)
        return 0;
    return tiny ? 2 : 4 + 2 * size;
}

} // namespace

int32_t WORLD_BUILD_STATE::count_officials_needed(const PLANNED_NATION &planned) const
{
    const bool tiny = options.preset == WORLD_BUILDER::PRESET::tiny;
    if (!planned.association)
        return tiny ? 0 : 3 + options.size;
    if (tiny) {
        // The United States keep the two their persons step made, fewer than any pool
        // may hold.
        if (planned.row.id == world_ids::united_states)
            return 0;
        // The test association's rules make one league of every club of the tiny world.
        if (planned.association->division_count == 0)
            return tiny_test_league_officials;
    }
    int32_t needed = 0;
    for (int32_t d = 0; d < planned.association->division_count; ++d) {
        const world_nations::DIVISION_ROW &row = planned.association->divisions[d];
        // As many clubs as the clubs step puts in the league.
        const int32_t clubs = row.maximum == -1 ? scaled(row.minimum) : row.maximum > 0 ? row.maximum : row.minimum;
        needed += clubs / 2 + 10;
    }
    // A few to spare, so that a busy day of cups and leagues still finds its officials.
    return needed + spare_officials + options.size;
}

bool WORLD_BUILD_STATE::build_officials(PLANNED_NATION &planned)
{
    if (!planned.record || !planned.row.continent)
        return true;
    const bool tiny = options.preset == WORLD_BUILDER::PRESET::tiny;
    const int32_t count = count_officials_needed(planned) - officials_made_with_persons(planned, tiny, options.size);
    RANDOM random(nation_seed(options.seed ^ officials_seed, planned.id));
    for (int32_t i = 0; i < count; ++i) {
        OFFICIAL *official = new OFFICIAL;
        const int32_t id = next_id(table_ids::persons);
        official->set_nationality(planned.record);
        const auto [first, second] = planned.draw_full_name();
        official->set_first_name(first);
        official->set_second_name(second);
        QV_SHORT_DATE birth;
        birth.set_date(1 + random.get_number(28), random.get_number(12),
                       static_cast<uint16_t>(today.get_year() - 30 - random.get_number(20)), 0);
        official->set_date_of_birth(birth);
        // The figures are drawn again at every new game; the file's only seed them. The
        // third stays above the standing a smaller world keeps.
        official->set_official_figure_1(static_cast<int16_t>(1 + random.get_number(200)));
        official->set_official_figure_2(static_cast<int16_t>(1 + random.get_number(200)));
        official->set_official_figure_3(
            static_cast<int16_t>(OFFICIAL::kept_standing + random.get_number(3000 - OFFICIAL::kept_standing)));
        for (int32_t a = 0; a < OFFICIAL::attribute_count; ++a)
            official->set_official_attribute(a, static_cast<uint8_t>(1 + random.get_number(20)));
        if (!file(table_ids::persons, official, id))
            return false;
        PERSON_DATA *data = new PERSON_DATA;
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            data->set_attribute(a, static_cast<int8_t>(1 + random.get_number(20)));
        if (!file(table_ids::person_data, data, id))
            return false;
        official->set_person_data(data);
    }
    return true;
}
