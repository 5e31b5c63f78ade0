// What screens, news and the managers ask a running competition: its stages by name, a
// team's place, the places around one, the phase of its season, its scope and the verdict
// on a national side's tournament; the hand-over of continental places; and its schedule.
#include "competitions/actual_comp.h"

#include "competitions/comp_stats.h"
#include "competitions/league_stage.h"
#include "database/clubs/reference_records.h"

namespace {

// The continent whose leagues settle their European places by play-offs.
constexpr int32_t europe_id = 3;

// The codes the statistics give the places they hand over.
constexpr uint8_t league_place_code = 253;
constexpr uint8_t national_cup_place_code = 254;
constexpr uint8_t league_cup_place_code = 252;
constexpr uint8_t league_place_mode = 4;

} // namespace

bool ACTUAL_COMP::claim_continental_places(ACTUAL_COMP *target, int32_t &places, ARRAY<TEAM *, int16_t> *chosen)
{
    switch (type_code) {
    case comp_types::top_league: {
        if (complete || places < 0 || is_complete(true, false, 12, true)) {
            const bool answer =
                stats ? stats->award_continental_places(target, places, league_place_code, chosen, league_place_mode)
                      : false;
            places = 0;
            return answer;
        }
        places = 0;
        return true;
    }
    case comp_types::national_cup:
    case comp_types::league_cup: {
        if (cup_place_mode == 1)
            return true;
        if (!complete) {
            --places;
            return true;
        }
        int32_t one_place = 1;
        const uint8_t code = type_code == comp_types::national_cup ? national_cup_place_code : league_cup_place_code;
        const bool answer = stats ? stats->award_continental_places(target, one_place, code, chosen, cup_place_mode)
                                  : false;
        if (one_place == 0)
            --places;
        return answer;
    }
    default:
        return true;
    }
}

bool ACTUAL_COMP::arrange_european_playoffs(int32_t upper, int32_t lower, int32_t third, int32_t ready)
{
    const CONTINENT *continent = get_continent();
    if (!continent || continent->get_unique_id() != europe_id || stages.get_count() == 0 || !get_nation() ||
        (type_code != comp_types::top_league && type_code != comp_types::lower_league) || is_parent())
        return true;
    auto *league = dynamic_cast<LEAGUE_STAGE *>(get_league_stage(0));
    return league ? league->arrange_playoffs(upper, lower, third, ready) : true;
}
