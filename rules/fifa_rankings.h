// The world ranking of the national sides. After every full international both nations
// get ranking points from the result, their strength, the goals, the venue and the match's
// weight; on the Wednesday nearest the 15th of every month but June each nation's recent
// points become its rating and the nations are renumbered. The ranking lives in the nation
// records and travels with them; the file "fifa_rankings" of a saved game holds only its
// header.
#pragma once

#include <cstdint>

class FIXTURE;
class FOLDER;
class NATION;
class RESULT;

class FIFA_RANKINGS
{
public:
    static constexpr int16_t file_version = 1;
    // The World Cup finals, which weigh double.
    static constexpr int32_t world_cup_finals_id = 1301385;
    // Ranking points are kept in a byte: a larger total is kept as this.
    static constexpr int32_t most_match_points = 127;
    static constexpr int32_t most_rating = 32767;

    // At a new game: eight months of a quarter of each nation's rating, then the ranking.
    void setup_rankings();
    // The monthly update, on its day in a game under way.
    void daily_check();
    // A full international's points for both nations.
    void process_match(const RESULT &result);
    // Every nation of a continent rated and numbered 1, 2, 3 ... best first.
    void update_rankings();
    // The ranking's order: more points first, equal points by the nations' short names.
    static bool ranks_above(int16_t points, const NATION &nation, int16_t other_points,
                            const NATION &other);
    // The rating of the nation's last eight months with its recent total of the month as the
    // newest; -1, changing nothing, when it has no points of the last twelve months.
    int16_t compute_rating(NATION &nation, int32_t month, int32_t year);
    float get_match_weight(const FIXTURE &fixture) const;
    // 0 the strongest (the top 20 and the unranked) to 3 (beyond 100 and no nation).
    static int32_t get_strength_band(const NATION *nation);
    // The monthly update's day in the month (0-11) of the year: the Wednesday nearest the 15th.
    static bool is_update_day(int32_t day_of_year, int32_t month, int32_t year);

    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);
};
