// The press of each nation: its newspapers, magazines and broadcasters, each covering a
// club, a city, the nation, the continent or anything at all, and the people the press
// quotes about a club: its former players and managers, the nation's pundit, and the
// managers a club favours or dislikes. Drawn from a generator of their own for each
// nation, so that no other record of the world changes with them.
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_names.h"

#include <algorithm>
#include <string>

namespace {

// Mixed into the seed of each nation's press generator.
constexpr uint32_t media_seed = 0x6D656469u;

// The club links the press reads.
constexpr uint8_t favoured_person_link = 1;
constexpr uint8_t disliked_person_link = 2;
constexpr uint8_t former_figure_link = 14;
constexpr uint8_t pundit_link = 15;
constexpr int8_t former_player_level = 100;
constexpr int8_t former_manager_level = 0;

// How the outlets of each kind are called around their invented word.
std::string outlet_name(uint8_t kind, const std::string &word, int32_t style)
{
    switch (kind) {
    case media_source_kinds::newspaper: {
        static const char *const papers[] = {"Herald", "Courier", "Gazette", "Chronicle"};
        return "The " + word + " " + papers[style % 4];
    }
    case media_source_kinds::magazine: {
        static const char *const magazines[] = {"Football Weekly", "Matchday", "Goal Monthly"};
        return word + " " + magazines[style % 3];
    }
    default: {
        static const char *const stations[] = {"Radio ", "TV ", "Sport FM "};
        return stations[style % 3] + word;
    }
    }
}

PERSON *manager_of(const CLUB *club)
{
    const auto *team = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
    return team ? team->get_manager() : nullptr;
}

void add_person_link(TEAM_CONTAINER *list, uint8_t kind, int8_t level, PERSON *person)
{
    RELATIONSHIP link;
    link.kind = kind;
    link.level = level;
    link.target_type = relationship_targets::person;
    link.set_target(person);
    list->add_link(link);
}

} // namespace

bool WORLD_BUILD_STATE::build_media()
{
    const bool tiny = options.preset == WORLD_BUILDER::PRESET::tiny;
    for (PLANNED_NATION &planned : nations) {
        RANDOM random(nation_seed(options.seed ^ media_seed, planned.id));
        const int32_t language = planned.row.language;
        const auto add_source = [&](uint8_t kind, uint8_t coverage, int32_t covered_id,
                                    const std::string &word) {
            auto *source = new MEDIA_SOURCE;
            const std::string name = outlet_name(kind, word, random.get_number(12));
            source->name = name.c_str();
            source->display_name = name.c_str();
            set_media_source_coverage(*source, kind, coverage, covered_id);
            // The newspaper of a club's finance articles is found by the nation it lists.
            source->id_list.add(planned.id);
            return file(table_ids::media_sources, source, next_id(table_ids::media_sources));
        };
        const auto word = [&]() {
            return world_names::make_name(language, world_names::NAME_KIND::city, random);
        };

        // The nation's own press, one of each kind, a continental broadcaster and an
        // outlet that reports on anyone famous enough.
        for (const uint8_t kind :
             {media_source_kinds::newspaper, media_source_kinds::magazine, media_source_kinds::broadcaster})
            if (!add_source(kind, media_coverage::nation, planned.id, word()))
                return false;
        const CONTINENT *continent = planned.record->get_continent();
        if (continent && !add_source(media_source_kinds::broadcaster, media_coverage::continent,
                                     continent->get_unique_id(), word()))
            return false;
        if (!add_source(media_source_kinds::magazine, media_coverage::any, 0, word()))
            return false;

        // A local paper for the best-known clubs and a city paper where they play.
        const size_t local_count = std::min<size_t>(planned.clubs.size(), tiny ? 1 : 3);
        for (size_t i = 0; i < local_count; ++i) {
            const CLUB *club = planned.clubs[i];
            const TEAM_BASE *team = club->get_first_team();
            const STADIUM *stadium = club->get_stadium();
            const CITY *city = stadium ? stadium->get_city() : nullptr;
            if (team && !add_source(media_source_kinds::newspaper, media_coverage::team,
                                    team->get_unique_id(), club->short_name.get_text()))
                return false;
            if (city && !add_source(media_source_kinds::magazine, media_coverage::city, city->get_unique_id(),
                                    city->name.get_text()))
                return false;
        }

        // The pundit: one of the nation's players, who speaks for its football.
        const size_t player_count = planned.players.size();
        if (player_count > 0)
            add_person_link(
                planned.record, pundit_link, 0,
                planned.players[static_cast<size_t>(random.get_number(static_cast<int32_t>(player_count)))]);

        // Each club's former figures: a former player of the nation's, and every third
        // club a former manager, the manager of the club before it. Every fifth club
        // favours the next club's manager and every seventh dislikes the one before.
        const size_t club_count = planned.clubs.size();
        for (size_t i = 0; i < club_count; ++i) {
            CLUB *club = planned.clubs[i];
            if (player_count > 0) {
                PLAYER *former =
                    planned
                        .players[static_cast<size_t>(random.get_number(static_cast<int32_t>(player_count)))];
                if (former->get_club() != club)
                    add_person_link(club, former_figure_link, former_player_level, former);
            }
            if (club_count < 2)
                continue;
            CLUB *previous = planned.clubs[(i + club_count - 1) % club_count];
            CLUB *next = planned.clubs[(i + 1) % club_count];
            if (i % 3 == 0)
                if (PERSON *manager = manager_of(previous))
                    add_person_link(club, former_figure_link, former_manager_level, manager);
            if (i % 5 == 0)
                if (PERSON *manager = manager_of(next))
                    add_person_link(club, favoured_person_link,
                                    static_cast<int8_t>(40 + random.get_number(60)), manager);
            if (i % 7 == 3)
                if (PERSON *manager = manager_of(previous))
                    add_person_link(club, disliked_person_link,
                                    static_cast<int8_t>(40 + random.get_number(60)), manager);
        }
    }
    return true;
}
