// Each league nation's awards, all of its top league: a player of the week and of the
// month, a manager of the month, a player and a young player of the season, a player of
// the season the managers vote for, a team of the season, the league's top scorer and a
// footballer of the calendar year. A new game reads each award's period and kind from the
// words of its name; the invented word before them is drawn from a generator of the
// awards' own, so that no other record of the world changes with them.
#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database_table.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_names.h"

#include <string>

namespace {

// Mixed into the seed of each nation's award names.
constexpr uint32_t awards_seed = 0x61776172u;
constexpr uint8_t no_voting = 1;
// The managers of the award's nation vote.
constexpr uint8_t nation_managers_vote = 3;

struct AWARD_ROW
{
    const char *words;
    int16_t prestige;
    uint8_t voting_scope;
    // An award of the nation alone runs through the calendar year.
    bool of_the_league;
};

constexpr AWARD_ROW award_rows[] = {
    {"Player of the Week", 40, no_voting, true},
    {"Player of the Month", 100, no_voting, true},
    {"Manager of the Month", 100, no_voting, true},
    {"Player of the Season", 400, no_voting, true},
    {"Young Player of the Season", 250, no_voting, true},
    {"Voted Player of the Season", 300, nation_managers_vote, true},
    {"Team of the Season", 200, no_voting, true},
    {"Golden Boot", 250, no_voting, true},
    {"Footballer Award", 300, no_voting, false},
};

} // namespace

bool WORLD_BUILD_STATE::build_awards()
{
    for (PLANNED_NATION &planned : nations) {
        if (!planned.record || !planned.association || planned.association->division_count == 0)
            continue;
        const auto top = comps.find(planned.association->divisions[0].comp_id);
        if (top == comps.end())
            continue;
        RANDOM random(nation_seed(options.seed ^ awards_seed, planned.id));
        const std::string word = world_names::make_name(planned.row.language, world_names::NAME_KIND::city, random);
        for (const AWARD_ROW &row : award_rows) {
            auto *award = new AWARD;
            const std::string name = word + " " + row.words;
            award->long_name = RAW_STRING(name.c_str());
            award->short_name = RAW_STRING(row.words);
            award->prestige = row.prestige;
            award->voting_scope = row.voting_scope;
            award->nation = planned.record;
            award->continent = nullptr;
            award->comp = row.of_the_league ? top->second : nullptr;
            if (!file(table_ids::awards, award, next_id(table_ids::awards)))
                return false;
        }
    }
    return true;
}
