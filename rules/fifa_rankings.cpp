#include "rules/fifa_rankings.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/side_manager_file.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "game/game.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t june = 5;
constexpr int32_t wednesday = 4;
constexpr int32_t update_day_of_month = 15;
constexpr int32_t goals_counted = 5;

// Base points (home, away) by the relation of the bands and the result, before the goals.
enum RELATION
{
    home_much_stronger,
    away_much_stronger,
    home_stronger,
    away_stronger,
    equal_bands
};
enum OUTCOME
{
    home_win,
    draw,
    away_win
};
constexpr int32_t base_points[5][3][2] = {
    {{10, 10}, {0, 20}, {-10, 30}}, {{30, -10}, {20, 0}, {10, 10}}, {{19, 1}, {9, 11}, {-1, 21}},
    {{21, -1}, {11, 9}, {1, 19}},   {{20, 0}, {10, 10}, {0, 20}},
};

RELATION relation_of(int32_t home_band, int32_t away_band)
{
    if (home_band + 1 < away_band)
        return home_much_stronger;
    if (away_band + 1 < home_band)
        return away_much_stronger;
    if (home_band < away_band)
        return home_stronger;
    if (away_band < home_band)
        return away_stronger;
    return equal_bands;
}

NATION *nation_of(const TEAM_BASE *side)
{
    return side ? side->get_nation() : nullptr;
}

// A side's goals after extra time when it was played; a part not played counts none.
int32_t goals_of(const RESULT &result, int32_t side)
{
    return std::max<int32_t>(static_cast<int8_t>(result.get_goals(side, true, false)), 0);
}

// Points are worked out in tenths, so that 1.2 a goal and the weights, which are all
// multiples of an eighth, give exact figures before the truncation.
uint8_t weighted_points(int32_t tenths, float weight)
{
    // A damaged world's weight that is no number or not above 0 gives nothing: a negative
    // one would turn a loser's negative total into points.
    if (!(weight > 0.0f))
        return 0;
    const double points = tenths * static_cast<double>(weight) / 10.0;
    // Not above 0 also takes in an endless weight times a total of 0.
    if (!(points > 0))
        return 0;
    if (points >= FIFA_RANKINGS::most_match_points)
        return FIFA_RANKINGS::most_match_points;
    return static_cast<uint8_t>(points);
}

} // namespace

int32_t FIFA_RANKINGS::get_strength_band(const NATION *nation)
{
    if (!nation)
        return 3;
    const int32_t position = nation->ranking_position;
    if (position <= 20)
        return 0;
    if (position <= 60)
        return 1;
    if (position <= 100)
        return 2;
    return 3;
}

float FIFA_RANKINGS::get_match_weight(const FIXTURE &fixture) const
{
    const NATION *home = nation_of(fixture.home_team);
    const NATION *away = nation_of(fixture.away_team);
    float weight = 1.0f;
    if (home && away && home->get_continent() && home->get_continent() == away->get_continent())
        weight = home->get_continent()->weight;
    const ACTUAL_COMP *comp = fixture.competition;
    if (!comp)
        return weight;
    if (comp->get_unique_id() == world_cup_finals_id)
        return weight * 2.0f;
    if (const ACTUAL_COMP *linked = comp->get_linked_comp();
        linked && linked->get_unique_id() == world_cup_finals_id)
        return weight * 1.5f;
    switch (comp->get_type_code()) {
    case comp_types::continental_finals:
        return weight * 1.75f;
    case comp_types::continental_qualifying:
    case comp_types::world_finals:
        return weight * 1.5f;
    default:
        return weight;
    }
}

void FIFA_RANKINGS::process_match(const RESULT &result)
{
    NATION *home = nation_of(result.home_team);
    NATION *away = nation_of(result.away_team);
    const int32_t home_goals = goals_of(result, 0);
    const int32_t away_goals = goals_of(result, 1);
    const OUTCOME outcome = home_goals > away_goals ? home_win : home_goals < away_goals ? away_win : draw;
    const auto &base = base_points[relation_of(get_strength_band(home), get_strength_band(away))][outcome];
    // The result counts every goal; the points only the first five of each side, 1.2 each.
    int32_t home_tenths = base[0] * 10 + std::min(home_goals, goals_counted) * 12;
    int32_t away_tenths = base[1] * 10 + std::min(away_goals, goals_counted) * 12;
    const CITY *city = result.venue ? result.venue->get_city() : nullptr;
    if (home && city && city->get_nation() == home)
        away_tenths += 30;
    const float weight = get_match_weight(result);
    const QV_SHORT_DATE day(result.date);
    // A side without a nation has nobody to record its points for.
    if (home)
        home->add_ranking_result(weighted_points(home_tenths, weight), day);
    if (away)
        away->add_ranking_result(weighted_points(away_tenths, weight), day);
}

int16_t FIFA_RANKINGS::compute_rating(NATION &nation, int32_t month, int32_t year)
{
    int32_t count = 0;
    const int32_t total = nation.get_ranking_result_points(count, month, year);
    if (count == 0)
        return -1;
    auto &history = nation.get_ranking_history();
    history.add(static_cast<int16_t>(std::clamp<int32_t>(total, 0, most_rating)));
    // Worked out wider than the values: a large total would overflow 16 bits on the way.
    int32_t rating = 0;
    for (int32_t i = 0; i < history.get_count(); ++i)
        rating += history.get(i) * (i + 1) / 8;
    return static_cast<int16_t>(std::clamp<int32_t>(rating, 0, most_rating));
}

bool FIFA_RANKINGS::ranks_above(int16_t points, const NATION &nation, int16_t other_points,
                                const NATION &other)
{
    if (points != other_points)
        return points > other_points;
    return nation.short_name.compare(other.short_name) < 0;
}

void FIFA_RANKINGS::update_rankings()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    if (!nations)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    struct RANKED
    {
        NATION *nation;
        int16_t points;
    };
    std::vector<RANKED> ranked;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (!nation || !nation->get_continent())
            continue;
        const int16_t rating = compute_rating(*nation, today.get_month(), today.get_year());
        if (rating >= 0)
            nation->ranking_points = rating;
        ranked.push_back({nation, nation->ranking_points});
    }
    // The ranking screen's order, kept stable so that equal names keep the table's order
    // and the positions read as the screen lists them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RANKED &a, const RANKED &b) {
        return ranks_above(a.points, *a.nation, b.points, *b.nation);
    });
    int16_t position = 0;
    for (const RANKED &row : ranked)
        row.nation->ranking_position = ++position;
}

void FIFA_RANKINGS::setup_rankings()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *nations = database ? database->get_table(table_ids::nations) : nullptr;
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (!nation)
            continue;
        auto &history = nation->get_ranking_history();
        history.clear(false, false);
        for (int32_t month = 0; month < 8; ++month)
            history.add(static_cast<int16_t>(nation->ranking_points / 4));
    }
    update_rankings();
}

bool FIFA_RANKINGS::is_update_day(int32_t day_of_year, int32_t month, int32_t year)
{
    const QV_SHORT_DATE day(update_day_of_month, month, static_cast<uint16_t>(year), wednesday);
    return day.get_day_of_year() == day_of_year && day.get_year() == year;
}

void FIFA_RANKINGS::daily_check()
{
    const DATABASE *database = get_database();
    const GAME *game = get_game();
    if (!database || !game || !game->is_game_in_progress())
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    if (today.get_month() != june &&
        is_update_day(today.get_day_of_year(), today.get_month(), today.get_year()))
        update_rankings();
}

bool FIFA_RANKINGS::save(const FOLDER &folder) const
{
    return save_header_file(folder, "fifa_rankings", ".dat", file_version,
                            "FIFA_RANKINGS::save() - cannot open save file");
}

bool FIFA_RANKINGS::load(const FOLDER &folder)
{
    return load_header_file(folder, "fifa_rankings", ".dat", 0,
                            "FIFA_RANKINGS::load() - cannot open save file");
}
