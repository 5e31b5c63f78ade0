// The free players of each nation: players without a club, each of whom came from one of
// the nation's league clubs and left it well over a month before the world's first
// season. A club's youth intake is made from those who came from it.
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/person_name.h"
#include "foundation/random.h"
#include "managers/people/regeneration_manager.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_squads.h"

namespace {

// Enough for a club's intake in most seasons without making the world much larger: the
// youth team's places left below 20 come to a few a season once it has filled.
constexpr int32_t free_players_per_club = 6;
// Mixed into the world's seed for the free players' own generators.
constexpr uint32_t free_player_seed_mix = 0xF4EE5Du;
constexpr uint32_t free_attribute_seed_mix = 0xF4EEA7u;

} // namespace

bool WORLD_BUILD_STATE::build_free_players(PLANNED_NATION &planned)
{
    RANDOM random(nation_seed(options.seed ^ free_player_seed_mix, planned.id));
    RANDOM attribute_random(nation_seed(options.seed ^ free_attribute_seed_mix, planned.id));
    for (CLUB *club : planned.clubs) {
        const TEAM *team = dynamic_cast<const TEAM *>(club->get_first_team());
        // Clubs outside the leagues play no division and take no intake.
        if (!team || club->get_status() == 3)
            continue;
        for (int32_t i = 0; i < free_players_per_club; ++i) {
            auto *player = new ACTUAL_PLAYER;
            const int32_t id = next_id(table_ids::persons);
            player->set_nationality(planned.record);
            const auto [first, second] = planned.draw_full_name();
            player->set_first_name(first);
            player->set_second_name(second);
            QV_SHORT_DATE born;
            born.set_date(1 + random.get_number(28), random.get_number(12),
                          static_cast<uint16_t>(today.get_year() - 19 - random.get_number(14)), 0);
            player->set_date_of_birth(born);
            // He left his club between a month and a half and a year before the start.
            player->set_club_team_date(today.subtract_days(static_cast<int16_t>(45 + random.get_number(320))));
            note_origin(*player, club);
            if (!file(table_ids::persons, player, id))
                return false;
            auto *data = new PERSON_DATA;
            for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
                data->set_attribute(a, static_cast<int8_t>(1 + random.get_number(20)));
            if (!file(table_ids::person_data, data, id))
                return false;
            player->set_person_data(data);
            if (!world_squads::give_playing_profile(*this, *player, *team, i, free_players_per_club, -1, random,
                                                    attribute_random))
                return false;
        }
    }
    return true;
}
