// The bookmakers' odds: the season's title prices of a league's teams, the match prices
// of a fixture and the season predictions sent with the prices.
#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_odds_news.h"
#include "news/news.h"

#include <algorithm>
#include <cmath>

namespace {

bool is_league_type(uint8_t type)
{
    return type == comp_types::top_league || type == comp_types::lower_league;
}

const STAGE_SETTINGS *first_stage_settings(const ACTUAL_COMP *comp)
{
    const STAGE *stage = comp ? comp->get_stage(0) : nullptr;
    return stage ? stage->get_settings() : nullptr;
}

// Falls back in steps: the manager, then the assistant, then half the team's own reputation. The
// casts give null for an empty post and for a person who is not a NON_PLAYER, so both cases move
// on. A team of reputation 6000 with neither post filled counts as 3000.
int32_t manager_reputation(const TEAM &team)
{
    if (const NON_PLAYER *manager = dynamic_cast<const NON_PLAYER *>(team.get_manager()))
        return manager->get_current_reputation();
    if (const NON_PLAYER *assistant = dynamic_cast<const NON_PLAYER *>(team.get_assistant_manager()))
        return assistant->get_current_reputation();
    return team.get_reputation() / 2;
}

// The places a team coming from another level is reckoned to be worth, 200 points each.
int32_t move_bonus(int32_t n, const ACTUAL_COMP &comp, const COMP &last)
{
    const int32_t half = n / 2;
    if (last.get_league_level() > comp.get_league_level()) {
        // Up from below: the stronger this league is than the old one, the lower the place;
        // a competition's reputation level counts one place a step.
        const int32_t d = comp.get_reputation_level() - last.get_reputation_level();
        // With 20 teams, a reputation level of 8 here and 5 in the old league, d is 3 and the
        // bonus is (10 - 3) * 200 = 1400.
        const int32_t places = half - d;
        return (places < 1 ? 2 : places) * 200;
    }
    const int32_t d = last.get_reputation_level() - comp.get_reputation_level();
    // Down from above, a stronger old league is worth more places, up to a cap. With 20 teams a
    // difference of 4 gives 14 * 200 = 2800, while 15 is held at 20 places or 4000.
    return std::min(half + d, 2 * half) * 200;
}

struct PRICE
{
    // The bound is not part of its own step: odds equal to it fall to the next row.
    float below;
    const char *text;
    // Handed back to the caller beside the text. The codes leave gaps, 12 being followed by 14 and
    // 14 by 18, so a code is not a row number.
    uint8_t code;
};

// The rows must stay in rising order of their bound, because the search takes the first one above
// the odds: 0.62 passes 0.6 and stops at 0.64, giving 5-4 and code 8.
const PRICE season_prices[] = {
    {0.25f, "1-5", 1},      {0.3f, "1-4", 2},      {0.35f, "1-3", 3},     {0.4f, "1-2", 4},
    {0.48f, "4-6", 5},      {0.53f, "4-5", 6},     {0.6f, "Evens", 7},    {0.64f, "5-4", 8},
    {0.7f, "6-4", 9},       {0.73f, "7-4", 10},    {0.75f, "2-1", 11},    {0.76f, "5-2", 12},
    {0.77f, "3-1", 14},     {0.775f, "5-1", 18},   {0.78f, "6-1", 19},    {0.79f, "8-1", 20},
    {0.8f, "10-1", 21},     {0.81f, "12-1", 22},   {0.82f, "14-1", 23},   {0.84f, "16-1", 24},
    {0.86f, "20-1", 25},    {0.88f, "25-1", 26},   {0.92f, "33-1", 27},   {1.0f, "40-1", 28},
    {1.05f, "50-1", 29},    {1.1f, "80-1", 30},    {1.15f, "100-1", 31},  {1.2f, "150-1", 33},
    {1.25f, "200-1", 34},   {1.28f, "300-1", 35},  {1.32f, "500-1", 37},  {1.4f, "1000-1", 38},
    {1.8f, "2000-1", 39},
};

struct MATCH_PRICES
{
    float below;
    const char *first;
    const char *draw;
    const char *second;
};

// The bounds must rise here too. The second side is the favourite below 1.0 and the first side
// from 1.0 upwards, so a ratio of exactly 1.0 passes the 1.0 row and gives 6-4(Fav), 2-1 and 13-8.
const MATCH_PRICES match_prices[] = {
    {0.2f, "50-1", "11-2", "1-33(Fav)"},        {0.25f, "30-1", "11-2", "1-20(Fav)"},
    {0.3f, "20-1", "11-2", "1-14(Fav)"},        {0.35f, "15-1", "11-2", "1-10(Fav)"},
    {0.4f, "12-1", "5-1", "1-8(Fav)"},          {0.45f, "10-1", "4-1", "1-6(Fav)"},
    {0.5f, "9-1", "4-1", "1-4(Fav)"},           {0.55f, "7-1", "3-1", "1-3(Fav)"},
    {0.59f, "13-2", "11-4", "2-5(Fav)"},        {0.64f, "9-2", "13-5", "1-2(Fav)"},
    {0.7f, "4-1", "5-2", "4-7(Fav)"},           {0.76f, "7-2", "9-4", "4-6(Fav)"},
    {0.82f, "3-1", "2-1", "4-5(Fav)"},          {0.88f, "9-4", "9-4", "Evens(Fav)"},
    {0.94f, "7-4", "11-5", "5-4(Fav)"},         {1.0f, "13-8", "2-1", "6-4(Fav)"},
    {1.1f, "6-4(Fav)", "2-1", "13-8"},          {1.21f, "5-4(Fav)", "11-5", "7-4"},
    {1.32f, "Evens(Fav)", "9-4", "9-4"},        {1.43f, "4-5(Fav)", "2-1", "3-1"},
    {1.54f, "4-6(Fav)", "9-4", "7-2"},          {1.65f, "4-7(Fav)", "5-2", "4-1"},
    {1.76f, "1-2(Fav)", "13-5", "9-2"},         {1.85f, "2-5(Fav)", "11-4", "13-2"},
    {1.92f, "1-3(Fav)", "3-1", "7-1"},          {2.0f, "1-4(Fav)", "4-1", "9-1"},
    {2.5f, "1-6(Fav)", "5-1", "10-1"},          {3.0f, "1-8(Fav)", "5-1", "12-1"},
    {3.5f, "1-10(Fav)", "5-1", "15-1"},         {4.0f, "1-14(Fav)", "11-2", "20-1"},
    {5.0f, "1-20(Fav)", "11-2", "30-1"},
};

struct PREDICTION
{
    uint16_t flags;
    const char *text;
};

using namespace prediction_flags;

// The first row whose flags are all set gives the text.
const PREDICTION predictions[] = {
    {promoted | promotion_places | first_third,
     "The bookmakers believe that you have enough quality to go straight up, however you'll have to adapt quickly "
     "to the better class of opposition that you'll encounter in this division."},
    {promoted | promotion_places | second_third,
     "The bookmakers think that you have an outside chance of promotion but it all depends on how your team can cope "
     "against the top teams in this division."},
    {promoted | promotion_places,
     "The bookmakers think that promotion for your team is unlikely and that you should be far more concerned about "
     "the possibility of getting relegated."},
    {promoted | first_third,
     "The bookmakers think that although it is hard for a promoted team to win the title in their first season up, "
     "you have enough quality to trouble the best sides in the division."},
    {promoted | second_third,
     "The bookmakers don't think you really have a chance of winning the title but a mid-table finish is definitely "
     "on the cards."},
    {promoted,
     "The bookmakers think that your team lacks the quality to mount any sort of title challenge in your first "
     "season up and that you would do well to stay in the division."},
    {relegated | first_third,
     "The bookmakers think that you'll put the disappointment of relegation behind you and make a serious bid for "
     "promotion this season."},
    {relegated | second_third,
     "The bookmakers think that following your relegation you have an outside chance of bouncing back up but a more "
     "realistic target would be a mid-table finish."},
    {relegated | relegation_places,
     "The bookmakers think that slipping down another division is a distinct possibility and that you should "
     "concentrate on survival."},
    {relegated,
     "The bookmakers think that you should brace yourself for another season battling with the teams at the bottom "
     "of the table."},
    {first_quarter | promotion_places,
     "The bookmakers think that you are one of a number of teams in with a serious chance of promotion. They feel "
     "that as long as you perform to your capabilities there is no reason why you shouldn't be in a promotion spot "
     "come the end of the season."},
    {first_quarter,
     "The bookmakers believe that you definitely have the quality to mount a serious title challenge and that no "
     "matter what happens you will be there or thereabouts come the end of the season."},
    {second_quarter | promotion_places,
     "The bookmakers don't believe you are far behind the top teams in this division in terms of quality and there "
     "is a feeling that if you can perform well against them you might be able to achieve promotion. "},
    {second_quarter,
     "The bookmakers feel that with a good run of results you have an outside chance of mounting a title challenge "
     "but would not place you amongst the hot favourites."},
    {third_quarter | promotion_places,
     "The bookmakers reckon promotion is unlikely this season without changes to your first team squad. A mid-table "
     "finish is considered a more realistic target."},
    {third_quarter,
     "The bookmakers don't believe you have any real chance of winning the title and that a high mid-table finish is "
     "the best you can hope for."},
    {relegation_places,
     "The bookmakers think that relegation is a real possibility and that you should be gearing up for a long hard "
     "season."},
};

const char *const no_prediction =
    "The bookmakers don't believe that you have enough quality to make an impact on this division and that you "
    "should be looking to avoid the embarrassment of finishing bottom.";

} // namespace

// Lowest odds come first, so a team's index in the sorted list serves as its rank, with 0 for the
// favourite. Both pointers must be to _odds_structure records.
int compare_odds(const void *a, const void *b)
{
    // Whole hundredths make a true order; the stable sort keeps closer values as listed.
    const int32_t x = static_cast<int32_t>(static_cast<const _odds_structure *>(a)->odds * 100.0f);
    const int32_t y = static_cast<int32_t>(static_cast<const _odds_structure *>(b)->odds * 100.0f);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Works in passes over the entries: reckon strengths, total them to an average, price a team as
// average over strength, then sort and send the news to human-managed teams. False can come after
// the strengths have been stored, so it does not mean that nothing changed.
bool COMP_STATS::compute_odds()
{
    const int32_t n = entries.get_count();
    if (n == 0 || n > max_odds_entries)
        return false;
    // Strengths are reckoned here only for a nation's top or lower league; in another competition
    // the entries are priced from the strength they already hold.
    const bool national_league = comp && comp->get_nation() && is_league_type(comp->get_type_code());
    for (int32_t i = 0; i < n; ++i) {
        TEAM_COMP_STATS *entry = entries.get(i);
        TEAM *team = entry->team;
        // An entry with a best possible position set is left out, and the two loops below repeat
        // the test so that it counts neither in the average nor in the prices.
        if (!team || entry->positions[position_kinds::best_possible] != 0)
            continue;
        const int32_t s = team->get_reputation() + static_cast<int32_t>(manager_reputation(*team) * 0.2);
        const COMP *last = team->get_last_division();
        if (!national_league || !last)
            continue;
        // For a team that stayed at this level a place is worth 200 points: of 20 teams last
        // season's third gets 17 * 200 = 3400 and the twentieth gets 0.
        const int32_t bonus = last->get_league_level() == comp->get_league_level()
                                  ? (n - team->get_last_position()) * 200
                                  : move_bonus(n, *comp, *last);
        // The clamp comes before the narrowing to sixteen bits. Without it a sum above 32767 would
        // wrap to a negative strength, and the pricing loop would pass the team over.
        entry->strength = static_cast<int16_t>(std::clamp<int32_t>(s + bonus, -32768, 32767));
    }

    int64_t sum = 0;
    int32_t contenders = 0;
    int32_t highest = 0;
    int32_t lowest = 10000;
    for (int32_t i = 0; i < n; ++i) {
        const TEAM_COMP_STATS *entry = entries.get(i);
        if (entry->team) {
            highest = std::max<int32_t>(highest, entry->team->get_reputation());
            lowest = std::min<int32_t>(lowest, entry->team->get_reputation());
        }
        if (entry->positions[position_kinds::best_possible] != 0)
            continue;
        sum += entry->strength;
        ++contenders;
    }
    if (contenders == 0)
        return false;
    const STAGE_SETTINGS *settings = first_stage_settings(comp);
    const int32_t promotion = settings ? settings->get_promotion_places() : 0;
    // Places after the first enlarge the divisor and so shorten the prices: a sum of 160000 over
    // 20 teams averages 8000 with one place, but 160000 / 22 = 7272 with three.
    const int32_t average = static_cast<int32_t>(sum / (contenders + std::max(0, promotion - 1)));

    // The damping draws long prices in, less in a strong league or one of wide spread.
    const int32_t r = comp ? comp->get_reputation_level() : 0;
    const int32_t t = std::max(0, highest - lowest) / 1000;
    // Whole thousands of spread count: 4500 gives t = 4, and with a reputation level of 6 the
    // damping is 10 * 0.03 = 0.3. Once t + r reaches 20 it is zero or less and the step that uses
    // it is skipped.
    const float damping = static_cast<float>(20 - t - r) * 0.03f;

    ODDS_LIST list;
    for (int32_t i = 0; i < n; ++i) {
        const TEAM_COMP_STATS *entry = entries.get(i);
        // A strength of 0 or less has no price: the division would fail.
        if (!entry->team || entry->positions[position_kinds::best_possible] != 0 || entry->strength <= 0)
            continue;
        float odds = static_cast<float>(average) / static_cast<float>(entry->strength);
        // Small fields shorten the odds and large ones lengthen them: 10 teams take off 0.5, 30
        // teams add 0.04. The result may drop below zero, for which get_season_odds_text gives a
        // dash.
        if (n < 15)
            odds -= static_cast<float>(15 - n) * 0.1f;
        else if (n > 26)
            odds += static_cast<float>(n - 26) * 0.01f;
        // Only the part above 0.7 shrinks, so favourites keep their price: with a damping of 0.3,
        // odds of 1.2 lose 0.5 * 0.3 and become 1.05.
        const float d = odds - 0.7f;
        if (d > 0.0f && damping > 0.0f)
            odds -= d * damping;
        if (list.get_count() < 127)
            list.add({entry->team, odds});
    }
    if (list.get_count() >= 2)
        list.sort(compare_odds);
    NEWS *news = get_news();
    if (!news)
        return false;
    for (int32_t rank = 0; rank < list.get_count(); ++rank) {
        const _odds_structure entry = list.get(rank);
        if (!entry.team->is_human_managed(true))
            continue;
        COMP_ODDS_NEWS item;
        item.setup(comp, list, entry.team, rank, entry.odds);
        news->send_news_to_team(item, entry.team);
    }
    return true;
}

// Joins three kinds of fact: whether the team moved level, whether the competition has promotion
// or relegation places, and one band for the rank, which counts from 0. The result is what
// get_prediction_text matches against its rows.
uint16_t COMP_STATS::get_prediction_flags(TEAM *team, int32_t rank, int32_t count) const
{
    if (!team)
        return 0;
    uint16_t flags = 0;
    const COMP *division = team->get_division();
    const COMP *last = team->get_last_division();
    // Both divisions must exist and be active; otherwise a team that moved is treated like one
    // that stayed and is ranked by quarters.
    if (division && last && division->is_active(true) && last->is_active(true)) {
        if (division->get_league_level() < last->get_league_level())
            flags |= promoted;
        else if (division->get_league_level() > last->get_league_level())
            flags |= relegated;
    }
    if (const STAGE_SETTINGS *settings = first_stage_settings(comp)) {
        if (settings->get_promotion_places() > 0)
            flags |= promotion_places;
        if (settings->get_relegation_places() > 0)
            flags |= relegation_places;
    }
    if (flags & (promoted | relegated)) {
        // The remainder falls to the last third: of 20 teams ranks 0 to 5 are first, 6 to 11
        // second and 12 to 19 last.
        const int32_t third = count / 3;
        flags |= rank < third ? first_third : (rank < third * 2 ? second_third : last_third);
    } else {
        // Of 22 teams the first three quarters hold 5 and the last takes 7, ranks 15 to 21.
        const int32_t q = count / 4;
        flags |= rank < q ? first_quarter : (rank < 2 * q ? second_quarter : (rank < 3 * q ? third_quarter : last_quarter));
    }
    return flags;
}

uint8_t get_season_odds_text(float odds, RAW_STRING &output)
{
    if (odds <= 0.0f) {
        output.translate("-", 0);
        return 100;
    }
    for (const PRICE &price : season_prices) {
        if (odds < price.below) {
            output.translate(price.text, 0);
            return price.code;
        }
    }
    output.translate("5000-1", 0);
    return 40;
}

void get_match_odds_texts(float ratio, RAW_STRING &first, RAW_STRING &draw, RAW_STRING &second)
{
    if (ratio <= 0.0f) {
        first.translate("-", 0);
        draw.translate("-", 0);
        second.translate("-", 0);
        return;
    }
    // Stays null from a ratio of 5.0 upwards, and the fixed texts below then extend the scale.
    const MATCH_PRICES *row = nullptr;
    for (const MATCH_PRICES &prices : match_prices) {
        if (ratio < prices.below) {
            row = &prices;
            break;
        }
    }
    first.translate(row ? row->first : "1-33(Fav)", 0);
    draw.translate(row ? row->draw : "6-1", 0);
    second.translate(row ? row->second : "50-1", 0);
}

// A row must stand before those asking for a subset of its flags. A promoted team in the first
// third with promotion places also fits the row for promoted alone, and gets its own text because
// the fuller row is listed earlier.
void get_prediction_text(uint16_t flags, RAW_STRING &output)
{
    for (const PREDICTION &row : predictions) {
        if ((flags & row.flags) == row.flags) {
            output.translate(row.text, 0);
            return;
        }
    }
    output.translate(no_prediction, 0);
}
