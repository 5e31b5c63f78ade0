#include "tools/headless/division_places.h"

#include "tools/headless/comp_lookups.h"

#include "competitions/actual_comp.h"
#include "competitions/average_points.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/group_stage.h"
#include "competitions/cup_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/continental_cup_seeding.h"
#include "competitions/eur_seeding.h"
#include "competitions/team_division_change.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "rules/afr_seeding.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>

namespace {

constexpr uint16_t from_start = 0;
constexpr uint16_t for_ever = 9999;
// A game made this many days before its season's start day is made in its pre-season.
constexpr int32_t pre_season_days = 60;
// How far past a roll the fixtures it may have cut short are looked for.
constexpr int16_t orphan_search_days = 60;
constexpr DIVISION_MOVE none{0, 0, 0, 0, 0, false, 0};

constexpr DIVISION_MOVE straight(int32_t to, int16_t count)
{
    return {to, count, 0, 0, 0, false, 0};
}

// `winners` of the clubs on the play-off places go, whatever the ties' results.
constexpr DIVISION_MOVE through_play_off(int32_t to, int16_t count, int16_t places, int16_t winners)
{
    return {to, count, places, winners, winners, false, 0};
}

// Up to `most` of the play-off clubs go: as many as the ties with the clubs of the
// division they would go to decide.
constexpr DIVISION_MOVE swapping(int32_t to, int16_t count, int16_t places, int16_t most)
{
    return {to, count, places, 0, most, true, 0};
}

// Up to `most` of the play-off clubs go, as the play-off against clubs of other divisions
// (or of a division not played) decides.
constexpr DIVISION_MOVE as_decided(int32_t to, int16_t count, int16_t places, int16_t most)
{
    return {to, count, places, 0, most, false, 0};
}

// Between `fewest` and `most` of the `places` go, as a play-off against clubs of the
// division they would go to decides.
constexpr DIVISION_MOVE between(int32_t to, int16_t places, int16_t fewest, int16_t most)
{
    return {to, 0, places, fewest, most, false, 0};
}

// Every club below the first `kept` goes down, and up to `most` of the `places` above them
// as a play-off decides.
constexpr DIVISION_MOVE beyond(int32_t to, int16_t kept, int16_t places, int16_t most)
{
    return {to, 0, places, 0, most, false, kept};
}

// The clubs the Low Countries' second and third divisions send into their play-offs
// include the winners of the period tables, who may stand anywhere below the champion.
constexpr int16_t anywhere_below = 127;

const DIVISION_PLACES places[] = {
    // England: the play-off of four below the direct places sends up one club.
    {"ENG", 11, from_start, for_ever, 20, none, straight(12, 3)},
    {"ENG", 12, from_start, for_ever, 24, through_play_off(11, 2, 4, 1), straight(13, 3)},
    {"ENG", 13, from_start, for_ever, 24, through_play_off(12, 2, 4, 1), straight(14, 4)},
    {"ENG", 14, from_start, for_ever, 24, through_play_off(13, 3, 4, 1), straight(109201, 2)},
    {"ENG", 109201, from_start, for_ever, 22, through_play_off(14, 1, 4, 1), straight(non_league_pool, 3)},
    // Scotland: the Premier League's last place after its split.
    {"SCO", 45, from_start, for_ever, 12, none, straight(46, 1)},
    {"SCO", 46, from_start, for_ever, 10, straight(45, 1), straight(47, 2)},
    {"SCO", 47, from_start, for_ever, 10, straight(46, 2), straight(48, 2)},
    {"SCO", 48, from_start, for_ever, 10, straight(47, 2), none},
    // Wales: the division below is not played.
    {"WAL", 130672, from_start, for_ever, 18, none, straight(130673, 2)},
    // Ireland: the premier division's ninth meets the first division's second to fourth,
    // in the summer season and in the calendar years after it alike.
    {"IRL", 129372, from_start, for_ever, 10, none, swapping(129373, 1, 1, 1)},
    {"IRL", 129373, from_start, for_ever, 12, swapping(129372, 1, 3, 1), none},
    // Northern Ireland: the first season grows both divisions, and only a play-off sends a
    // club down from the premier division; after it the first division's ninth plays a club
    // of the division below, which is not played.
    {"NIR", 130023, from_start, 2002, 12, none, swapping(130024, 0, 1, 1)},
    {"NIR", 130023, 2003, for_ever, 16, none, swapping(130024, 1, 1, 1)},
    {"NIR", 130024, from_start, 2002, 8, swapping(130023, 4, 1, 1), straight(130025, 0)},
    {"NIR", 130024, 2003, for_ever, 10, swapping(130023, 1, 1, 1), as_decided(130025, 1, 1, 1)},
    // France.
    {"FRA", 16, from_start, for_ever, 20, none, straight(17, 3)},
    {"FRA", 17, from_start, for_ever, 20, straight(16, 3), straight(18, 3)},
    {"FRA", 18, from_start, for_ever, 20, straight(17, 3), straight(145438, 4)},
    // Belgium: the second division's play-off league sends up its winner; its sixteenth
    // plays the third division's period winners (or the best of the third division when
    // that is not played) for a place in it. Each third-division group's fourteenth plays
    // fourth-division clubs to stay up.
    {"BEL", 1, from_start, for_ever, 18, none, straight(2, 2)},
    {"BEL", 2, from_start, for_ever, 18, through_play_off(1, 1, anywhere_below, 1), as_decided(8154824, 2, 1, 1)},
    // The third division's groups hold 15 to 17 clubs (31 or 32 together): a group relegates
    // every club below its fourteenth, and gains one while it holds fewer than 16.
    {"BEL", 3, from_start, for_ever, 15, as_decided(2, 1, anywhere_below, 1), beyond(146961, 14, 1, 1), 17},
    {"BEL", 4, from_start, for_ever, 15, as_decided(2, 1, anywhere_below, 1), beyond(146961, 14, 1, 1), 17},
    // The Netherlands: the first division's sixteenth and seventeenth each head a play-off
    // group of second-division clubs.
    {"NED", 29, from_start, for_ever, 18, none, swapping(30, 1, 2, 2)},
    {"NED", 30, from_start, for_ever, 18, swapping(29, 1, anywhere_below, 2), none},
    // Italy: each regional division sends up its champion and its play-off's winner, and
    // down its last and the two losers of its play-out.
    {"ITA", 32, from_start, for_ever, 18, none, straight(33, 4)},
    {"ITA", 33, from_start, for_ever, 20, straight(32, 4), straight(145429, 4)},
    {"ITA", 34, from_start, for_ever, 18, through_play_off(33, 1, 4, 1), through_play_off(145430, 1, 4, 2)},
    {"ITA", 35, from_start, for_ever, 18, through_play_off(33, 1, 4, 1), through_play_off(145430, 1, 4, 2)},
    {"ITA", 36, from_start, for_ever, 18, through_play_off(145429, 1, 4, 1),
     through_play_off(non_league_pool, 1, 4, 2)},
    {"ITA", 37, from_start, for_ever, 18, through_play_off(145429, 1, 4, 1),
     through_play_off(non_league_pool, 1, 4, 2)},
    {"ITA", 38, from_start, for_ever, 18, through_play_off(145429, 1, 4, 1),
     through_play_off(non_league_pool, 1, 4, 2)},
    // Germany: the regional divisions start at 17 and 19 and come to 18 each.
    {"GER", 22, from_start, for_ever, 18, none, straight(23, 3)},
    {"GER", 23, from_start, for_ever, 18, straight(22, 3), straight(146957, 4)},
    {"GER", 26, from_start, 2002, 17, straight(23, 2), straight(non_league_pool, 3)},
    {"GER", 26, 2003, for_ever, 18, straight(23, 2), straight(non_league_pool, 4)},
    {"GER", 27, from_start, 2002, 19, straight(23, 2), straight(non_league_pool, 5)},
    {"GER", 27, 2003, for_ever, 18, straight(23, 2), straight(non_league_pool, 4)},
    // Spain: each third-level group sends its first four into the promotion groups, whose
    // four winners go up, and its sixteenth into the play-off that sends one of four down.
    {"ESP", 67, from_start, for_ever, 20, none, straight(68, 3)},
    {"ESP", 68, from_start, for_ever, 22, straight(67, 3), straight(121091, 4)},
    {"ESP", 69, from_start, for_ever, 20, as_decided(68, 0, 4, 4), as_decided(115064, 4, 1, 1)},
    {"ESP", 70, from_start, for_ever, 20, as_decided(68, 0, 4, 4), as_decided(115064, 4, 1, 1)},
    {"ESP", 71, from_start, for_ever, 20, as_decided(68, 0, 4, 4), as_decided(115064, 4, 1, 1)},
    {"ESP", 72, from_start, for_ever, 20, as_decided(68, 0, 4, 4), as_decided(115064, 4, 1, 1)},
    // Portugal: the third-level divisions' clubs on the place above the relegated meet in a
    // league whose last two go down.
    {"POR", 60, from_start, for_ever, 18, none, straight(61, 3)},
    {"POR", 61, from_start, for_ever, 18, straight(60, 3), straight(126964, 3)},
    {"POR", 62, from_start, for_ever, 20, straight(61, 1), as_decided(65, 4, 1, 1)},
    {"POR", 63, from_start, for_ever, 19, straight(61, 1), as_decided(65, 4, 1, 1)},
    {"POR", 64, from_start, for_ever, 20, straight(61, 1), as_decided(65, 4, 1, 1)},
    // Austria: the second division's play-off is between two clubs of the regional level,
    // which is not played, and moves nobody; its eighth stays.
    {"AUT", 136543, from_start, for_ever, 10, none, straight(136544, 1)},
    {"AUT", 136544, from_start, for_ever, 10, straight(136543, 1), straight(136546, 2)},
    // Poland: the top division's two above the relegated play the second division's two
    // below its promoted (or, when it is not played, two of its best-known clubs); both
    // divisions shrink by two in 2003, the second taking two fewer from below to stay at 18.
    // Its relegation play-off is never played: those clubs stay.
    {"POL", 129558, from_start, 2002, 16, none, as_decided(129559, 3, 2, 2)},
    {"POL", 129558, 2003, for_ever, 14, none, as_decided(129559, 2, 2, 2)},
    {"POL", 129559, from_start, 2002, 18, through_play_off(129558, 1, 2, 1), straight(129560, 6)},
    {"POL", 129559, 2003, for_ever, 18, through_play_off(129558, 2, 2, 1), straight(129560, 4)},
    // Greece: the play-offs after the tables move nobody.
    {"GRE", 129650, from_start, for_ever, 16, none, straight(129651, 2)},
    {"GRE", 129651, from_start, for_ever, 16, straight(129650, 2), straight(129652, 2)},
    // Switzerland: in 2002 the qualifying leagues' tables decide. The top division's last
    // four and the second division's first four play a round whose top two play in the top
    // division next season, so two to four of the four go down and up to two come up; the
    // second division sends nobody down and takes two from the level below to grow to 16.
    // From 2003 one up and one down.
    {"SUI", 137889, from_start, 2002, 12, none, between(137890, 4, 2, 4)},
    {"SUI", 137889, 2003, for_ever, 10, none, straight(137890, 1)},
    {"SUI", 137890, from_start, 2002, 12, as_decided(137889, 0, 4, 2), straight(137891, 0)},
    {"SUI", 137890, 2003, for_ever, 16, straight(137889, 1), straight(137891, 1)},
    // Yugoslavia: the first division's 18 of 2002 relegate six, its 16 after relegate four,
    // into the second level's parent, which shares them out among its regions at the
    // season's end; each region sends its champion up and its last two down into the third
    // level, which is not played.
    {"YUG", 132321, from_start, 2002, 18, none, straight(132322, 6)},
    {"YUG", 132321, 2003, for_ever, 16, none, straight(132322, 4)},
    {"YUG", 5745011, from_start, for_ever, 12, straight(132321, 1), straight(147006, 2)},
    {"YUG", 5745014, from_start, for_ever, 12, straight(132321, 1), straight(147006, 2)},
    {"YUG", 5745017, from_start, for_ever, 12, straight(132321, 1), straight(147006, 2)},
    {"YUG", 5745020, from_start, for_ever, 12, straight(132321, 1), straight(147006, 2)},
    // South Africa: the top league's last two go down into the first division's parent,
    // each region's champion up and its last down to the level below, which is not played.
    // The United States: no club moves between its divisions.
    {"USA", 40, from_start, for_ever, 10, none, none},
    {"USA", 42, from_start, for_ever, 18, none, none},
    {"USA", 43, from_start, for_ever, 18, none, none},
    {"RSA", 131234, from_start, for_ever, 16, none, straight(131235, 2)},
    {"RSA", 136513, from_start, for_ever, 16, straight(131234, 1), straight(136519, 1)},
    {"RSA", 136514, from_start, for_ever, 14, straight(131234, 1), straight(136519, 1)},
    // The Czech Republic: the second league sends two down into the third level, which is
    // not played and sends nobody up, so it is refilled from below best-reputed first.
    {"CZE", 131287, from_start, for_ever, 16, none, straight(131288, 2)},
    {"CZE", 131288, from_start, for_ever, 16, straight(131287, 2), straight(145433, 2)},
    // Russia: the top division's two go down into the first division, which at the usual
    // depth is not played; when it is, five go down into the division below it.
    {"RUS", 130486, from_start, for_ever, 16, none, straight(130487, 2)},
    {"RUS", 130487, from_start, for_ever, 22, straight(130486, 2), straight(130494, 5)},
    // Croatia: the first division's last goes down into the second level's parent, and its
    // eleventh plays the loser of the two regional champions' tie, whose winner goes up: a
    // regional champion goes up or stays, each region's last goes into the third level,
    // which is not played.
    {"CRO", 129645, from_start, for_ever, 12, none, as_decided(129646, 1, 1, 1)},
    {"CRO", 129987, from_start, for_ever, 12, as_decided(129645, 0, 1, 1), straight(145436, 1)},
    {"CRO", 129988, from_start, for_ever, 12, as_decided(129645, 0, 1, 1), straight(145436, 1)},
    // Turkey: three up and three down between the two upper divisions; the second division's
    // last three go into the third level's parent, whose groups each send their champion up
    // and their last two into the division below when they are played.
    {"TUR", 130286, from_start, for_ever, 18, none, straight(463479, 3)},
    {"TUR", 463479, from_start, for_ever, 18, straight(130286, 3), straight(463481, 3)},
    {"TUR", 466327, from_start, for_ever, 18, straight(463479, 1), straight(130277, 2)},
    {"TUR", 466328, from_start, for_ever, 17, straight(463479, 1), straight(130277, 2)},
    {"TUR", 466329, from_start, for_ever, 17, straight(463479, 1), straight(130277, 2)},
    // Finland: the top division's thirteenth plays the first division's second; the first
    // division's last two go down into the second level's parent, which is not played, and
    // its eleventh and twelfth each play a club of that level.
    {"FIN", 129120, from_start, for_ever, 14, none, swapping(129131, 1, 1, 1)},
    {"FIN", 129131, from_start, for_ever, 14, swapping(129120, 1, 1, 1), as_decided(145450, 2, 2, 2)},
    // Sweden: the top division's twelfth plays the first division's third, whose top two go
    // up; the first division's last three go into the second level's parent. Each regional
    // division of the second level sends its second into a play-off among the regions for
    // the first division and its eleventh into one against the third level's qualifiers;
    // each third-level division sends its champion up, its second into that play-off, its
    // eleventh into one against clubs of the level below and its last two down into it.
    {"SWE", 50, from_start, for_ever, 14, none, swapping(52, 2, 1, 1)},
    {"SWE", 52, from_start, for_ever, 16, swapping(50, 2, 1, 1), straight(126966, 3)},
    {"SWE", 53, from_start, for_ever, 12, as_decided(52, 0, 1, 1), as_decided(145431, 2, 1, 1)},
    {"SWE", 54, from_start, for_ever, 12, as_decided(52, 0, 1, 1), as_decided(145431, 2, 1, 1)},
    {"SWE", 55, from_start, for_ever, 12, as_decided(52, 0, 1, 1), as_decided(145431, 2, 1, 1)},
    {"SWE", 56, from_start, for_ever, 12, as_decided(52, 0, 1, 1), as_decided(145431, 2, 1, 1)},
    {"SWE", 57, from_start, for_ever, 12, as_decided(52, 0, 1, 1), as_decided(145431, 2, 1, 1)},
    {"SWE", 58, from_start, for_ever, 12, as_decided(52, 0, 1, 1), as_decided(145431, 2, 1, 1)},
    {"SWE", 6400089, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400090, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400091, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400092, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400093, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400094, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400095, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400096, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400097, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400098, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400099, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    {"SWE", 6400100, from_start, for_ever, 12, as_decided(126966, 1, 1, 1), as_decided(114506, 2, 1, 1)},
    // Norway: the top division's twelfth plays the first division's third, whose top two go
    // up; the first division's last four go into the second level's parent. Each regional
    // division sends its champion up and its last three into the division below.
    {"NOR", 1300397, from_start, for_ever, 14, none, swapping(1300398, 2, 1, 1)},
    {"NOR", 1300398, from_start, for_ever, 16, swapping(1300397, 2, 1, 1), straight(145428, 4)},
    {"NOR", 1300603, from_start, for_ever, 14, straight(1300398, 1), straight(1301420, 3)},
    {"NOR", 1300604, from_start, for_ever, 14, straight(1300398, 1), straight(1301420, 3)},
    {"NOR", 1300605, from_start, for_ever, 14, straight(1300398, 1), straight(1301420, 3)},
    {"NOR", 1300606, from_start, for_ever, 14, straight(1300398, 1), straight(1301420, 3)},
    // Denmark: two up and down between each pair of divisions but three between the lower
    // two; the second division's last three go among the non-league clubs.
    {"DEN", 6, from_start, for_ever, 12, none, straight(7, 2)},
    {"DEN", 7, from_start, for_ever, 16, straight(6, 2), straight(8, 3)},
    {"DEN", 8, from_start, for_ever, 16, straight(7, 3), straight(non_league_pool, 3)},
    // Colombia: the year's table (stage 8) sends its last club down; the second division's
    // promotion round sends one club of the first phase's table (stage 1) up, whatever its place.
    {"COL", 5260948, from_start, for_ever, 18, none, straight(5260950, 1), 0, 8},
    {"COL", 5260950, from_start, for_ever, 27, between(5260948, 27, 1, 1), none, 0, 1},
    // Brazil: two down from the first division and two up from the second, whose last two go
    // into the third; the third's final league sends its two best straight into the first,
    // so while it is played the first grows by two a season and the second shrinks by two,
    // from 24 each in the world's season (2002 in a game of June 2002, 2003 in one of
    // January 2003).
    {"BRA", 102423, from_start, 2003, 24, none, straight(107191, 2), 26},
    {"BRA", 102423, 2004, 2004, 24, none, straight(107191, 2), 28},
    {"BRA", 102423, 2005, 2005, 24, none, straight(107191, 2), 30},
    {"BRA", 102423, 2006, for_ever, 24, none, straight(107191, 2), 32},
    {"BRA", 107191, from_start, 2003, 22, straight(102423, 2), straight(107192, 2), 24},
    {"BRA", 107191, 2004, 2004, 20, straight(102423, 2), straight(107192, 2), 24},
    {"BRA", 107191, 2005, 2005, 18, straight(102423, 2), straight(107192, 2), 24},
    {"BRA", 107191, 2006, for_ever, 16, straight(102423, 2), straight(107192, 2), 24},
    {"MEX", 135973, from_start, for_ever, 20, none, straight(135974, 1), 0, by_average},
    {"MEX", 135974, from_start, for_ever, 20, between(135973, 20, 1, 1), as_decided(135975, 1, 1, 1), 0, by_average},
    {"ARG", 102421, from_start, for_ever, 20, none, as_decided(102422, 2, 2, 2), 0, by_average},
    {"ARG", 102422, from_start, for_ever, 20, between(102421, 20, 2, 4), between(108573, 20, 2, 4), 0, by_average},
    // India: the league's last two go down into the second level, which is not played and
    // sends nobody up, so the league is refilled from it best-reputed first.
    {"IND", 5624525, from_start, for_ever, 12, none, straight(7640505, 2)},
    // China: two up and two down between the levels; the second level's last two go into
    // the third, which is not played, so it is refilled from there best-reputed first.
    {"CHN", 130931, from_start, for_ever, 15, none, straight(131126, 2)},
    {"CHN", 131126, from_start, for_ever, 14, straight(130931, 2), straight(130932, 2)},
    // Australia and Singapore: one league each, of thirteen and twelve, nobody up or down.
    {"AUS", 129985, from_start, for_ever, 13, none, none},
    {"SIN", 5395850, from_start, for_ever, 12, none, none},
    // Israel and Hong Kong: one league each, of twelve and eight, whose bottom two are only
    // marked: nobody up or down.
    {"ISR", 7860000, from_start, for_ever, 12, none, none},
    {"HKG", 5624449, from_start, for_ever, 8, none, none},
    // Japan: the J1's season table, beside its halves, sends two down; the J2 sends two up.
    {"JPN", 102428, from_start, for_ever, 16, none, straight(115424, 2), 0, 2},
    {"JPN", 115424, from_start, for_ever, 12, straight(102428, 2), none},
    // South Korea: nobody goes up or down; the league is played from 2003.
    {"KOR", 136407, 2003, for_ever, 12, none, none},
};

// A division played in groups whose count may change, with the clubs its groups hold
// together.
struct LEVEL_COUNT
{
    const char *code;
    int32_t id;
    int16_t fewest;
    int16_t most;
};

const LEVEL_COUNT level_counts[] = {{"BEL", 8154824, 31, 32}};

// Leagues played by the first teams whose second competition they are (Brazil's states),
// each with the clubs it holds while it is played.
struct LINKED_COUNT
{
    const char *code;
    int32_t id;
    int16_t clubs;
};

const LINKED_COUNT linked_counts[] = {
    {"BRA", 107186, 6},  {"BRA", 107185, 8},  {"BRA", 313192, 8},  {"BRA", 302207, 6},  {"BRA", 309678, 10},
    {"BRA", 313194, 10}, {"BRA", 313196, 10}, {"BRA", 313198, 10}, {"BRA", 302205, 16}, {"BRA", 309680, 12},
    {"BRA", 313200, 10}, {"BRA", 313204, 8},  {"BRA", 313202, 16}, {"BRA", 309682, 12}, {"BRA", 313220, 12},
    {"BRA", 313206, 8},  {"BRA", 309686, 12}, {"BRA", 309684, 10}, {"BRA", 313208, 8},  {"BRA", 313210, 10},
    {"BRA", 102424, 12}, {"BRA", 313212, 8},  {"BRA", 313214, 6},  {"BRA", 309688, 10}, {"BRA", 102426, 24},
    {"BRA", 313216, 10}, {"BRA", 313218, 8},
};

// The nation's first teams whose second competition is the league.
int32_t linked_first_teams(const NATION *nation, int32_t id)
{
    int32_t count = 0;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(table->get_record(i));
        count += team && team->get_kind() == TEAM_BASE::first_team && team->get_nation() == nation &&
                 id_of(team->get_extra_comp()) == id;
    }
    return count;
}

// Divisions that fill their vacancies with clubs a play-off or their own list chose, not
// the best-reputed of the division below.
const int32_t filled_from_own_list[] = {
    130024,
    2,
    8154824,
    // Poland's top division, from the second division's stand-ins when that is not played.
    129558,
    // Sweden's divisions above a level not played take its best-known clubs, a little
    // shuffled, as the play-offs listed them.
    50,
    126966,
    145431,
    // Finland's first division, from the second level's stand-ins.
    129131,
    // Mexico's second level and Argentina's second division take clubs of the level below
    // that their relegation play-offs listed, a little shuffled.
    135974,
    102422,
    // Argentina's first division over a second division not played: the winners of the
    // ladder it draws from that division come up, whoever is best known.
    102421,
};

// The stage whose table decides the division's places: its first unless its row says.
int8_t deciding_stage(int32_t id)
{
    for (const DIVISION_PLACES &row : places)
        if (row.id == id)
            return row.table_stage;
    return 0;
}

LEAGUE_STAGE *table_of(int32_t id)
{
    ACTUAL_COMP *comp = running(id);
    // A division ranked by average plays its first stage for all its clubs.
    const int8_t stage = std::max<int8_t>(deciding_stage(id), 0);
    return comp && comp->get_stage_list_count() > stage ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(stage))
                                                        : nullptr;
}

// The rows of the stage that decides the division's places: a league table's, or every
// group's of a division played in groups; found is false without such a stage.
std::vector<const LEAGUE_TEAM *> rows_of(int32_t id, bool &found)
{
    std::vector<const LEAGUE_TEAM *> rows;
    found = false;
    ACTUAL_COMP *comp = running(id);
    // A division ranked by its averages plays its league in its first stage.
    const int8_t stage = std::max<int8_t>(deciding_stage(id), 0);
    STAGE *decider = comp && comp->get_stage_list_count() > stage ? comp->get_stage(stage) : nullptr;
    if (const auto *table = dynamic_cast<LEAGUE_STAGE *>(decider)) {
        found = true;
        for (int32_t r = 0; r < table->get_team_count(); ++r)
            rows.push_back(table->get_row(r));
    } else if (auto *groups = dynamic_cast<GROUP_STAGE *>(decider)) {
        found = true;
        for (int32_t g = 0; g < groups->get_group_count(); ++g)
            if (const LEAGUE_STAGE *group = groups->get_group(g))
                for (int32_t r = 0; r < group->get_team_count(); ++r)
                    rows.push_back(group->get_row(r));
    }
    return rows;
}

int32_t division_or_parent(const COMP *comp)
{
    auto *actual = dynamic_cast<const ACTUAL_COMP *>(comp);
    return actual && actual->get_parent() ? actual->get_parent()->get_unique_id() : id_of(comp);
}

int32_t team_id(const TEAM_BASE *team)
{
    return team ? team->get_unique_id() : -1;
}

bool is_first_team(const TEAM *team)
{
    return team && team->get_kind() == TEAM_BASE::first_team;
}

// The first teams of a nation by the division they are in (none: -1).
std::map<TEAM *, int32_t> divisions_of_nation(const NATION *nation)
{
    std::map<TEAM *, int32_t> found;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (is_first_team(team) && team->get_nation() == nation)
            found[team] = division_of(team);
    }
    return found;
}

bool plays(const DIVISION_PLACES &row)
{
    const ACTUAL_COMP *comp = running(row.id);
    return comp && comp->is_active(true);
}

bool in_years(const DIVISION_PLACES &row, uint16_t season_year)
{
    return row.first_year <= season_year && season_year <= row.last_year;
}

std::vector<std::pair<TEAM *, int32_t>> final_table(int32_t id)
{
    std::vector<std::pair<TEAM *, int32_t>> teams;
    if (deciding_stage(id) == by_average) {
        // The ranking by average as the game sorts it (equal averages by unique id), on a
        // copy: the watch leaves the game's own order alone. Each club's "points" fall by
        // place.
        ACTUAL_COMP *comp = running(id);
        const AVERAGE_POINTS *averages = comp ? comp->get_average_points() : nullptr;
        if (!averages)
            return teams;
        std::vector<const AP_TEAM *> ranked;
        for (int32_t i = 0; i < averages->get_teams().get_count(); ++i)
            if (const AP_TEAM *entry = averages->get_teams().get(i); entry->team && entry->team->get_division() == comp)
                ranked.push_back(entry);
        std::stable_sort(ranked.begin(), ranked.end(), [](const AP_TEAM *a, const AP_TEAM *b) {
            if (a->average != b->average)
                return a->average > b->average;
            return a->team->get_unique_id() < b->team->get_unique_id();
        });
        for (size_t i = 0; i < ranked.size(); ++i)
            teams.emplace_back(ranked[i]->team, static_cast<int32_t>(ranked.size() - i));
        return teams;
    }
    bool found = false;
    for (const LEAGUE_TEAM *row : rows_of(id, found))
        teams.emplace_back(dynamic_cast<TEAM *>(row->team), row->overall.points);
    return teams;
}

bool goes(int32_t now, const DIVISION_MOVE &move)
{
    return (move.straight + move.play_off > 0 || move.kept > 0) && now == move.to;
}

// The places that go straight in a table of that many clubs.
int32_t straight_places(const DIVISION_MOVE &move, int32_t count)
{
    return move.kept > 0 ? std::max(count - move.kept, 0) : move.straight;
}

std::string text(int32_t number)
{
    return std::to_string(number);
}

bool holds_its_count(const DIVISION_PLACES &row, int32_t count)
{
    return count >= row.clubs && count <= std::max(row.clubs, row.most_clubs);
}

std::string count_text(const DIVISION_PLACES &row)
{
    return row.most_clubs > row.clubs ? text(row.clubs) + " to " + text(row.most_clubs) : text(row.clubs);
}

// Whether the league's settings settle a tie on points for a place by a play-off.
bool settles_ties_by_play_off(int32_t id)
{
    const LEAGUE_STAGE *table = table_of(id);
    const LEAGUE_SETTINGS *settings = table ? table->get_league_settings() : nullptr;
    return settings && settings->get_playoff_config();
}

// The clubs a table sent beyond its straight places, up and down.
struct EXTRAS
{
    int32_t up = 0;
    int32_t down = 0;
};

// The table as its places were decided. In a league whose ties on points a play-off
// settles, among clubs level on points those that went up come first and those that went
// down last; elsewhere the table's own order of goals and results stands.
std::vector<TEAM *> decided_order(const DIVISION_PLACES &row, const std::vector<std::pair<TEAM *, int32_t>> &rows,
                                  bool tie_play_offs)
{
    std::vector<std::pair<TEAM *, int32_t>> sorted = rows;
    const auto rank = [&](const TEAM *team) {
        const int32_t now = team ? division_of(team) : -1;
        return goes(now, row.up) ? 0 : goes(now, row.down) ? 2 : 1;
    };
    for (size_t first = 0; tie_play_offs && first < sorted.size();) {
        size_t last = first + 1;
        while (last < sorted.size() && sorted[last].second == sorted[first].second)
            ++last;
        std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(first),
                         sorted.begin() + static_cast<std::ptrdiff_t>(last),
                         [&](const auto &a, const auto &b) { return rank(a.first) < rank(b.first); });
        first = last;
    }
    std::vector<TEAM *> teams;
    for (const auto &[team, points] : sorted)
        teams.push_back(team);
    return teams;
}

// The clubs that the division's period tables (a group stage besides the one that decides
// its places) sent to the promotion play-off: the first of each period table, as many as
// its play-off places. A winner of the last period whom the season's table had already
// relegated when his period ended goes down: his play-off place passes to the next club
// of the table, and his own bottom place is his.
std::set<const TEAM *> period_play_off_clubs(int32_t id)
{
    std::set<const TEAM *> clubs;
    // A division ranked by average gives out its bottom places from that ranking alone; the
    // top of its short tournaments' groups go to their own knock-out rounds, not out of it.
    if (deciding_stage(id) == by_average)
        return clubs;
    const ACTUAL_COMP *comp = running(id);
    const int8_t decider = std::max<int8_t>(deciding_stage(id), 0);
    const LEAGUE_STAGE *decided = table_of(id);
    for (int32_t s = 0; comp && s < comp->get_stage_list_count(); ++s) {
        const auto *periods = s == decider ? nullptr : dynamic_cast<const GROUP_STAGE *>(comp->get_stage(s));
        for (int32_t g = 0; periods && g < periods->get_group_count(); ++g) {
            const LEAGUE_STAGE *period = periods->get_group(g);
            const LEAGUE_SETTINGS *settings = period ? period->get_league_settings() : nullptr;
            const int32_t places = settings ? std::min<int32_t>(settings->upper_playoff_places, period->get_team_count())
                                            : 0;
            for (int32_t r = 0; r < places; ++r) {
                const LEAGUE_TEAM *entry = period->get_row(r);
                const LEAGUE_TEAM *own = entry && decided ? decided->find_table_row(entry->team) : nullptr;
                if (entry && entry->team && !(own && own->fate == row_fates::relegated))
                    clubs.insert(dynamic_cast<const TEAM *>(entry->team));
            }
        }
    }
    return clubs;
}

// The places at the bottom of the table as the table gives them out: walking up from the
// last place, the straight places and then the play-off places, passing over a club that a
// period table has sent to the promotion play-off, whose place the next club up takes.
enum class bottom_place : uint8_t { none, straight, play_off };
std::vector<bottom_place> bottom_places(const std::vector<TEAM *> &table, int32_t straight, int32_t play_off,
                                        const std::set<const TEAM *> &passed_over)
{
    std::vector<bottom_place> places(table.size(), bottom_place::none);
    for (size_t p = table.size(); p-- > 0 && (straight > 0 || play_off > 0);) {
        if (passed_over.count(table[p]))
            continue;
        if (straight > 0) {
            places[p] = bottom_place::straight;
            --straight;
        } else {
            places[p] = bottom_place::play_off;
            --play_off;
        }
    }
    return places;
}

EXTRAS check_table(const DIVISION_PLACES &row, const std::vector<std::pair<TEAM *, int32_t>> &rows,
                   bool tie_play_offs, const std::set<const TEAM *> &period_play_offs,
                   std::vector<std::string> &failures)
{
    EXTRAS extras;
    const std::vector<TEAM *> table = decided_order(row, rows, tie_play_offs);
    const int32_t count = static_cast<int32_t>(table.size());
    const int32_t own = division_or_parent(running(row.id));
    const std::string division = text(row.id) + " (the season's table)";
    if (!holds_its_count(row, count))
        failures.push_back(division + " held " + text(count) + " clubs, not " + count_text(row));
    const int32_t up_straight = straight_places(row.up, count);
    const int32_t down_straight = straight_places(row.down, count);
    const std::vector<bottom_place> bottom = bottom_places(table, down_straight, row.down.play_off, period_play_offs);
    for (int32_t p = 0; p < count; ++p) {
        const TEAM *team = table[p];
        const int32_t now = team ? division_of(team) : -1;
        const bool up = goes(now, row.up);
        const bool down = goes(now, row.down);
        const auto where = [&] {
            return text(row.id) + " place " + text(p + 1) + " (team " + text(team_id(team)) + ") now in " + text(now);
        };
        if (p < up_straight) {
            if (!up)
                failures.push_back(where() + ", not promoted");
        } else if (bottom[static_cast<size_t>(p)] == bottom_place::straight) {
            if (!down)
                failures.push_back(where() + ", not relegated");
        } else if (up) {
            if (p >= up_straight + row.up.play_off)
                failures.push_back(where() + ", promoted from no promotion place");
            ++extras.up;
        } else if (down) {
            if (bottom[static_cast<size_t>(p)] == bottom_place::none)
                failures.push_back(where() + ", relegated from no relegation place");
            ++extras.down;
        } else if (now != own) {
            failures.push_back(where() + ", moved from a place that stays");
        }
    }
    const auto within = [&](int32_t moved, const DIVISION_MOVE &move, const char *what) {
        if (moved < move.fewest || moved > move.most)
            failures.push_back(text(row.id) + " " + what + " " + text(moved) + " by play-off, not " +
                               text(move.fewest) + (move.most != move.fewest ? " to " + text(move.most) : ""));
    };
    within(extras.up, row.up, "promoted");
    within(extras.down, row.down, "relegated");
    return extras;
}

// The clubs' sides the division holds: first teams, and the other sides some divisions
// take beside them.
int32_t sides_in(int32_t id)
{
    int32_t count = 0;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        count += team && !team->is_national() && id_of(team->get_division()) == id;
    }
    return count;
}

// The association's first active league: its season year moves on at the roll.
ACTUAL_COMP *top_league(RULE_GROUP *group)
{
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
        ACTUAL_COMP *comp = group->get_comps().get(i);
        if (comp && comp->is_active(true) && is_league(comp))
            return comp;
    }
    return nullptr;
}

// The stages not finished of the group's leagues not yet complete, ": id stage n (kind)"
// each, read without asking the stages.
std::string unfinished_stages(RULE_GROUP *group)
{
    std::string found;
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
        const ACTUAL_COMP *comp = group->get_comps().get(i);
        if (!comp || !comp->is_active(true) || !is_league(comp) || comp->is_complete_flag())
            continue;
        for (int32_t n = 0; n < comp->get_stage_list_count(); ++n) {
            const STAGE *stage = comp->get_stage(n);
            if (!stage || stage->is_virtual() || stage->is_finished())
                continue;
            const auto *cup = dynamic_cast<const CUP_STAGE *>(stage);
            found += (found.empty() ? ": " : ", ") + text(comp->get_unique_id()) + " stage " + text(n) +
                     (cup ? " (a cup of " + text(cup->get_entry_count()) + " entries)" : "");
        }
    }
    return found;
}

// The fixtures of the group's leagues left unplayed by a roll just made: each an unplayed
// fixture of the next weeks for a stage the league does not have now (the second leg of a
// play-off the roll cut short), "id stage n on DD/MM/YYYY". A league's new season has its
// first stage only, and its play-offs come months later.
std::vector<std::string> orphaned_fixtures(RULE_GROUP *group)
{
    std::vector<std::string> found;
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return found;
    std::vector<ACTUAL_COMP *> leagues;
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
        ACTUAL_COMP *comp = group->get_comps().get(i);
        if (!comp || !comp->is_active(true) || !is_league(comp))
            continue;
        // A divided level's fixtures are its regions'.
        auto *parent = comp->is_parent() ? dynamic_cast<PARENT_COMP *>(comp) : nullptr;
        if (!parent)
            leagues.push_back(comp);
        for (int32_t c = 0; parent && c < parent->get_children().get_count(); ++c)
            if (CHILD_COMP *child = parent->get_children().get(c); child && child->is_active(true))
                leagues.push_back(child);
    }
    // Within the calendar year: a look into the next would make the calendar swap in its
    // file, which the game does on its own schedule.
    const QV_DATE now = get_database()->get_current_date();
    QV_DATE until = now.add_days(orphan_search_days);
    if (until.get_year() != now.get_year())
        until.set_date_and_time(2345, 31, 11, now.get_year(), 0);
    for (ACTUAL_COMP *league : leagues) {
        FIXTURE_LIST *fixtures = manager->collect_fixtures(now, until, false, league, nullptr, true, -1, -1);
        // By stage: how many, and the first date.
        std::map<int32_t, std::pair<int32_t, std::string>> cut_short;
        for (int32_t i = 0; fixtures && i < fixtures->get_count(); ++i) {
            const FIXTURE *fixture = fixtures->get(i);
            if (!fixture || fixture->competition != league || fixture->stage_index < league->get_stage_list_count())
                continue;
            auto &[count, first] = cut_short[fixture->stage_index];
            if (count++ == 0)
                first = text(fixture->date.get_day_of_month()) + "/" + text(fixture->date.get_month() + 1) + "/" +
                        text(fixture->date.get_year());
        }
        delete fixtures;
        for (const auto &[stage, cut] : cut_short)
            found.push_back(text(league->get_unique_id()) + " stage " + text(stage) + ", " + text(cut.first) +
                            " from " + cut.second);
    }
    return found;
}

// The divisions of the association's group that the game does not play, below the level.
std::set<int32_t> unplayed_divisions_below(RULE_GROUP *group, int8_t level)
{
    std::set<int32_t> found;
    for (int32_t i = 0; group && i < group->get_comps().get_count(); ++i) {
        const ACTUAL_COMP *comp = group->get_comps().get(i);
        if (comp && comp->get_type_code() == comp_types::lower_league && !comp->is_active(true) &&
            comp->get_league_level() > level)
            found.insert(comp->get_unique_id());
    }
    return found;
}

} // namespace

int32_t division_of(const TEAM *team)
{
    auto *division = dynamic_cast<ACTUAL_COMP *>(team->get_division());
    if (division && division->get_parent())
        return division->get_parent()->get_unique_id();
    return id_of(team->get_division());
}

const DIVISION_PLACES *division_places(int32_t id, uint16_t season_year)
{
    for (const DIVISION_PLACES &row : places)
        if (row.id == id && in_years(row, season_year))
            return &row;
    return nullptr;
}

std::vector<const DIVISION_PLACES *> association_places(const std::string &code)
{
    std::vector<const DIVISION_PLACES *> rows;
    for (const DIVISION_PLACES &row : places)
        if (code == row.code)
            rows.push_back(&row);
    return rows;
}

bool ROLL_SNAPSHOT::tables_ready(const std::string &code, uint16_t season_year)
{
    for (const DIVISION_PLACES *row : association_places(code)) {
        if (!in_years(*row, season_year) || !plays(*row))
            continue;
        bool found = false;
        rows_of(row->id, found);
        if (!found)
            return false;
    }
    return true;
}

bool ROLL_SNAPSHOT::take_before(const std::string &code, RULE_GROUP *group)
{
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
        ACTUAL_COMP *comp = group->get_comps().get(i);
        if (comp && comp->is_active(true) && is_league(comp) && !is_over(comp))
            return false;
    }
    return take(code, group);
}

bool ROLL_SNAPSHOT::take(const std::string &code, RULE_GROUP *group)
{
    ROLL_SNAPSHOT before;
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
        ACTUAL_COMP *comp = group->get_comps().get(i);
        if (!comp || !comp->is_active(true) || !is_league(comp))
            continue;
        if (before.season_year == 0)
            before.season_year = comp->get_season_year();
        before.leagues.insert(comp->get_unique_id());
        ARRAY<TEAM_DIVISION_CHANGE *, int16_t> moves;
        comp->list_moves(moves);
        for (int32_t m = 0; m < moves.get_count(); ++m) {
            const TEAM_DIVISION_CHANGE *move = moves.get(m);
            if (move->team)
                before.moves.emplace_back(move->team, division_or_parent(move->to));
            delete move;
        }
    }
    if (before.season_year == 0)
        return false;
    for (const DIVISION_PLACES *row : association_places(code))
        if (in_years(*row, before.season_year) && plays(*row)) {
            before.tables[row->id] = final_table(row->id);
            before.period_play_offs[row->id] = period_play_off_clubs(row->id);
            if (settles_ties_by_play_off(row->id))
                before.tie_play_offs.insert(row->id);
        }
    before.divisions = divisions_of_nation(group->get_nation());
    *this = std::move(before);
    return true;
}

std::vector<std::string> ROLL_SNAPSHOT::check_after(const std::string &code, RULE_GROUP *group) const
{
    std::vector<std::string> failures;
    if (!taken()) {
        failures.push_back(code + " rolled before its leagues completed");
        return failures;
    }
    const uint16_t next = static_cast<uint16_t>(season_year + 1);
    // Every played division holds its count.
    std::set<int32_t> played;
    for (const DIVISION_PLACES *row : association_places(code)) {
        if (!in_years(*row, next) || !plays(*row))
            continue;
        played.insert(row->id);
        played.insert(division_or_parent(running(row->id)));
        bool found = false;
        const int32_t clubs = static_cast<int32_t>(rows_of(row->id, found).size());
        if (!found) {
            failures.push_back(text(row->id) + " has no table in " + text(next));
            continue;
        }
        if (!holds_its_count(*row, clubs))
            failures.push_back(text(row->id) + " plays " + text(clubs) + " clubs in " + text(next) + ", not " +
                               count_text(*row));
        const int32_t members = sides_in(row->id);
        if (!holds_its_count(*row, members))
            failures.push_back(text(row->id) + " holds " + text(members) + " clubs in " + text(next) + ", not " +
                               count_text(*row));
    }
    for (const LEVEL_COUNT &level : level_counts) {
        if (code != level.code || !played.count(level.id))
            continue;
        int32_t members = 0;
        for (const DIVISION_PLACES *row : association_places(code))
            if (in_years(*row, next) && plays(*row) && row->id != level.id &&
                division_or_parent(running(row->id)) == level.id)
                members += sides_in(row->id);
        if (members < level.fewest || members > level.most)
            failures.push_back(text(level.id) + " holds " + text(members) + " clubs in " + text(next) + ", not " +
                               text(level.fewest) + " to " + text(level.most));
    }

    // Exactly the clubs each table sent up and down have moved, play-off winners included,
    // and a play-off between two divisions sent as many one way as the other.
    std::map<int32_t, EXTRAS> extras;
    for (const auto &[id, table] : tables)
        extras[id] = check_table(*division_places(id, season_year), table, tie_play_offs.count(id) > 0,
                                 period_play_offs.at(id), failures);
    for (const auto &[id, moved] : extras) {
        const DIVISION_PLACES *row = division_places(id, season_year);
        if (row->up.swaps && extras.count(row->up.to) && moved.up != extras.at(row->up.to).down)
            failures.push_back(text(id) + " sent " + text(moved.up) + " up by play-off against " + text(row->up.to) +
                               ", which sent " + text(extras.at(row->up.to).down) + " down");
    }

    // The clubs the roll decided moved as decided; no other club of a played league moved.
    const std::map<TEAM *, int32_t> after = divisions_of_nation(group->get_nation());
    std::map<TEAM *, int32_t> decided;
    for (const auto &[team, joined] : moves)
        decided[team] = joined;
    // The clubs that filled vacancies, by the division they joined and where they came from.
    std::map<std::pair<int32_t, int32_t>, std::vector<TEAM *>> filled;
    for (const auto &[team, was] : divisions) {
        const auto now = after.find(team);
        if (now == after.end()) {
            failures.push_back("team " + text(team->get_unique_id()) + " of " + text(was) + " was lost");
            continue;
        }
        const auto move = decided.find(team);
        if (move != decided.end()) {
            if (now->second != move->second)
                failures.push_back("team " + text(team->get_unique_id()) + " of " + text(was) + " went to " +
                                   text(now->second) + ", not " + text(move->second) + " as decided");
            continue;
        }
        if (leagues.count(was)) {
            if (now->second != was)
                failures.push_back("team " + text(team->get_unique_id()) + " moved undecided from " + text(was) +
                                   " to " + text(now->second));
        } else if (played.count(now->second)) {
            filled[{now->second, was}].push_back(team);
        }
        if (was >= 0 && now->second < 0)
            failures.push_back("team " + text(team->get_unique_id()) + " of " + text(was) + " lost its division");
    }

    // A vacancy is filled from the division the league's clubs go down to when that one is
    // not played, best-reputed first, then from the pool, then from the clubs in no league.
    for (const auto &[where, teams] : filled) {
        const auto &[joined, was] = where;
        std::set<int32_t> sources{non_league_pool, -1};
        for (const DIVISION_PLACES *row : association_places(code))
            if (in_years(*row, season_year) && plays(*row) && division_or_parent(running(row->id)) == joined)
                sources.insert(row->down.to);
        // The levels below that are not played make up what the division below lacks.
        if (const ACTUAL_COMP *into = running(joined))
            for (const int32_t below : unplayed_divisions_below(group, into->get_league_level()))
                sources.insert(below);
        if (!sources.count(was))
            failures.push_back(text(static_cast<int32_t>(teams.size())) + " clubs came up into " + text(joined) +
                               " from " + text(was));
        // The best-reputed come first; nobody comes from further down while a club of the
        // division below is left.
        int16_t lowest = INT16_MAX;
        for (const TEAM *team : teams)
            lowest = std::min(lowest, team->get_reputation());
        const bool own_list = std::find(std::begin(filled_from_own_list), std::end(filled_from_own_list), joined) !=
                              std::end(filled_from_own_list);
        bool pool_passed = false;
        for (const auto &[team, before] : divisions) {
            if (before == joined || after.at(team) != before || team->get_nation() != teams.front()->get_nation())
                continue;
            if (before == was && !own_list && team->get_reputation() > lowest)
                failures.push_back("team " + text(team->get_unique_id()) + " of " + text(was) + " (reputation " +
                                   text(team->get_reputation()) + ") was passed over for " + text(joined) +
                                   " (lowest taken " + text(lowest) + ")");
            if (!pool_passed && was == non_league_pool && before != non_league_pool && before >= 0 &&
                sources.count(before)) {
                failures.push_back(text(joined) + " took clubs from the pool while " + text(before) + " held team " +
                                   text(team->get_unique_id()));
                pool_passed = true;
            }
        }
    }

    // Every played league of linked clubs holds its count of them.
    for (const LINKED_COUNT &linked : linked_counts) {
        const ACTUAL_COMP *league = running(linked.id);
        if (code != linked.code || !league || !league->is_active(true))
            continue;
        const int32_t members = linked_first_teams(group->get_nation(), linked.id);
        if (members != linked.clubs)
            failures.push_back(text(linked.id) + " links " + text(members) + " clubs in " + text(next) + ", not " +
                               text(linked.clubs));
    }

    // A divided level shares all its clubs out among its regions.
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i) {
        const ACTUAL_COMP *comp = group->get_comps().get(i);
        if (!comp || !comp->is_active(true) || !comp->is_parent())
            continue;
        int32_t left = 0;
        for (const auto &[team, division] : after)
            left += id_of(team->get_division()) == comp->get_unique_id() ? 1 : 0;
        if (left > 0)
            failures.push_back(text(left) + " clubs of " + text(comp->get_unique_id()) + " are in none of its regions in " +
                               text(next));
    }

    // No club is in two tables.
    std::set<const TEAM_BASE *> seen;
    for (const int32_t id : leagues) {
        bool found = false;
        for (const LEAGUE_TEAM *row : rows_of(id, found)) {
            const TEAM_BASE *team = row->team;
            if (!seen.insert(team).second)
                failures.push_back("team " + text(team_id(team)) + " in two tables in " + text(next));
        }
    }
    return failures;
}

void DIVISION_WATCH::watch(const std::vector<std::string> &reports)
{
    const DATABASE *database = get_database();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!database || !manager)
        return;
    watch_reports(reports);
    const QV_DATE now = database->get_current_date();
    const int64_t day = QV_SHORT_DATE(now).get_value();
    const bool new_day = day != last_day;
    last_day = day;
    const QV_DATE tomorrow = now.add_days(1);
    for (int32_t i = 0; i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        const NATION *nation = group ? group->get_nation() : nullptr;
        const RULE_GROUP_SETTINGS *group_settings = group ? group->get_settings() : nullptr;
        if (group && group->active && group->get_kind() == rule_group_kinds::europe && group_settings)
            watch_europe(group, roll_may_fall_on(group_settings, tomorrow.get_day_of_year()));
        if (!nation || group->get_kind() != rule_group_kinds::nation)
            continue;
        const std::string code = nation->three_letter_code.get_text();
        if (association_places(code).empty())
            continue;
        ASSOCIATION &association = associations[code];
        // A game loaded or made afresh has groups of its own: what was taken is gone.
        if (association.group != group) {
            const int32_t checked_before = association.checked;
            association = ASSOCIATION();
            association.group = group;
            association.checked = checked_before;
        }
        const RULE_GROUP_SETTINGS *settings = group->get_settings();
        // A roll that waits for its leagues beyond 60 days is a failure, once per wait:
        // the rolls it holds up are never checked.
        if (new_day) {
            association.pending = settings && settings->roll_pending ? association.pending + 1 : 0;
            if (association.pending == 61)
                failures.push_back(code + " " + text(association.season) +
                                   ": the roll has waited 60 days for its leagues" + unfinished_stages(group));
        }
        // A roll can fall at the start of a new day: on the season's first day, or on any
        // day while it waits for the leagues. One step of the clock may run from the
        // evening into the next day, so the whole day before is watched.
        const bool roll_may_fall = roll_may_fall_on(settings, tomorrow.get_day_of_year());
        watch_association(code, association, roll_may_fall, new_day);
        if (new_day && group->active) {
            watch_rolls_waited(code, association, QV_SHORT_DATE(now), settings ? settings->season_start_day : -1);
            watch_champion_place(code, association, QV_SHORT_DATE(now));
        }
    }
}

void DIVISION_WATCH::watch_champion_place(const std::string &code, ASSOCIATION &association,
                                          const QV_SHORT_DATE &today)
{
    // The places of a European season are given out on 15 June, or at the first noon of a
    // game made after it: from July every association has named its clubs, and none has
    // played a qualifying round yet. An association whose season is still being played
    // holds its places instead, and names its champion once its league's places are
    // settled: until then its last final table is the season's before, whose champion
    // plays in no European competition now. A place still held in September is a failure.
    // Africa's places are given out on 4 January (or on a game's first day after it) from
    // the tables last finished then: the champion is the one of that day, so the check
    // falls on the first day after the seeding has run. A champion crowned later in the
    // year plays in the next year's cups, not in those it finds under way.
    constexpr int32_t july = 6;
    constexpr int32_t september = 8;
    if (association.first_day < 0)
        association.first_day = today.get_value();
    if (today.get_value() == association.first_day || association.places_checked == today.get_year())
        return;
    const NATION *nation = association.group->get_nation();
    const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    const RULE_GROUP *continental_group = continent ? continent->rule_group : nullptr;
    const CONTINENTAL_CUP_SEEDING *seeding =
        continental_group && continental_group->active ? continental_group->get_continental_seeding() : nullptr;
    if (const auto *african = dynamic_cast<const AFR_SEEDING *>(seeding)) {
        if (african->get_next_seeding_date().get_year() <= today.get_year())
            return;
    } else if (today.get_month() != july && association.places_waited != today.get_year()) {
        return;
    }
    const ACTUAL_COMP *champions_cup = seeding && seeding->get_comp_count() > 0 ? seeding->get_comp(0) : nullptr;
    const ACTUAL_COMP *top = top_league(association.group);
    if (!champions_cup || !top)
        return;
    if (const auto *european = dynamic_cast<const EUR_SEEDING *>(seeding)) {
        const auto &held = european->get_pending_places();
        bool holding = false;
        for (int32_t i = 0; !holding && i < held.get_count(); ++i)
            holding = held.get(i) && held.get(i)->nation == nation && held.get(i)->comp == champions_cup;
        if (holding && today.get_month() < september) {
            association.places_waited = today.get_year();
            return;
        }
        if (holding) {
            association.places_checked = today.get_year();
            failures.push_back(code + " " + text(today.get_year()) +
                               ": the Champions Cup place held for its champion is still not filled");
            return;
        }
    }
    association.places_checked = today.get_year();
    // The champion of the last season finished heads the top league's last final table,
    // whether that season was played in this game or before it, and takes the champion's
    // place whatever else it has won. Another club of the nation holding the cup plays as
    // holder on one of its nation's places, which may have been the champion's.
    const COMP_HISTORY *history = champions_cup->get_history();
    const auto *holder = history ? dynamic_cast<const TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const auto *team = dynamic_cast<const TEAM *>(teams->get_record(i));
        if (!is_first_team(team) || team->get_nation() != nation || team->get_last_position() != 1 ||
            id_of(team->get_last_division()) != top->get_unique_id())
            continue;
        if (holder && holder != team && holder->get_nation() == nation) {
            // Then the holder is the nation's club in the cup, on a place of its nation's.
            ++places_checked;
            if (holder->get_continental_cup() != champions_cup && holder->get_continental_place() != champions_cup)
                failures.push_back(code + " " + text(today.get_year()) + ": the holder, team " +
                                   text(holder->get_unique_id()) + ", has no Champions Cup place");
            return;
        }
        ++places_checked;
        const COMP *held = team->get_continental_cup() ? team->get_continental_cup() : team->get_continental_place();
        if (team->get_continental_cup() != champions_cup && team->get_continental_place() != champions_cup)
            failures.push_back(code + " " + text(today.get_year()) + ": the champion, team " +
                               text(team->get_unique_id()) + ", has no Champions Cup place (it holds " +
                               (held ? text(held->get_unique_id()) : std::string("none")) + ")");
        return;
    }
}

void DIVISION_WATCH::watch_rolls_waited(const std::string &code, ASSOCIATION &association,
                                        const QV_SHORT_DATE &today, int16_t season_start_day)
{
    if (!association.last_roll_known) {
        // A game made in the pre-season plays its first season from its start day on.
        association.last_roll = today;
        QV_SHORT_DATE season_start(season_start_day, today.get_year());
        if (season_start.get_days_since(today) < 0)
            season_start = QV_SHORT_DATE(season_start_day, static_cast<uint16_t>(today.get_year() + 1));
        if (season_start_day >= 0 && season_start.get_days_since(today) <= pre_season_days)
            association.last_roll = season_start;
        // One whose first season starts later (later in the year, as Hong Kong's of
        // August in a game of June, or in a later year, a league held only from then)
        // plays nothing to roll before that season's start.
        const ACTUAL_COMP *top = top_league(association.group);
        if (season_start_day >= 0 && top) {
            const QV_SHORT_DATE first_season(season_start_day, top->get_season_year());
            if (first_season.get_days_since(association.last_roll) > 0)
                association.last_roll = first_season;
        }
        association.last_roll_known = true;
        return;
    }
    const int32_t waited = today.get_days_since(association.last_roll);
    if (waited > most_days_between_rolls && !association.wait_failed) {
        failures.push_back(code + " " + text(association.season) + ": no roll in " +
                           text(most_days_between_rolls) + " days since " + text(association.last_roll.get_day_of_month()) +
                           "/" + text(association.last_roll.get_month() + 1) + "/" +
                           text(association.last_roll.get_year()));
        association.wait_failed = true;
    }
}

void DIVISION_WATCH::watch_europe(RULE_GROUP *group, bool roll_may_fall)
{
    const CONTINENTAL_CUP_SEEDING *seeding = group->get_continental_seeding();
    const ACTUAL_COMP *first = seeding && seeding->get_comp_count() > 0 ? seeding->get_comp(0) : nullptr;
    if (!first)
        return;
    if (europe.group != group)
        europe = EUROPE{group, -1, {}, europe.checked};
    const int32_t season = first->get_season_year();
    // The season's competitions, as they stood at the last watch before the roll.
    if (europe.season >= 0 && europe.season != season) {
        for (const auto &[name, played] : europe.played)
            if (!played)
                failures.push_back("EUR " + text(europe.season) + ": " + name + " was not played");
        if (!europe.played.empty())
            ++europe.checked;
        europe.played.clear();
    }
    europe.season = season;
    if (roll_may_fall)
        take_europe(*seeding);
}

void DIVISION_WATCH::take_europe(const CONTINENTAL_CUP_SEEDING &seeding)
{
    europe.played.clear();
    for (int32_t i = 0; i < seeding.get_comp_count(); ++i)
        if (const ACTUAL_COMP *comp = seeding.get_comp(i))
            europe.played.emplace_back(text(comp->get_unique_id()), comp->get_stage_list_count() > 0);
}

void DIVISION_WATCH::watch_day_start()
{
    const DATABASE *database = get_database();
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    if (!database || !manager)
        return;
    const int32_t today = database->get_current_date().get_day_of_year();
    for (int32_t i = 0; i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        if (!roll_may_fall_on(settings, today))
            continue;
        // Only what the last pass watched: a group it has not seen is taken by the next.
        if (group->active && group->get_kind() == rule_group_kinds::europe && europe.group == group) {
            const CONTINENTAL_CUP_SEEDING *seeding = group->get_continental_seeding();
            const ACTUAL_COMP *first =
                seeding && seeding->get_comp_count() > 0 ? seeding->get_comp(0) : nullptr;
            if (first && first->get_season_year() == europe.season)
                take_europe(*seeding);
            continue;
        }
        const NATION *nation = group->get_nation();
        if (!nation || group->get_kind() != rule_group_kinds::nation)
            continue;
        const auto found = associations.find(nation->three_letter_code.get_text());
        if (found == associations.end() || found->second.group != group || found->second.due >= 0)
            continue;
        ASSOCIATION &association = found->second;
        const ACTUAL_COMP *top = top_league(group);
        if (top && top->get_season_year() == association.season)
            association.before.take(found->first, group);
    }
}

void DIVISION_WATCH::watch_reports(const std::vector<std::string> &reports)
{
    static const std::string not_played = "not played this season";
    if (reports_read > reports.size())
        reports_read = 0;
    // Only Europe's cups are filled by a seeding that must find every place's club; a cup
    // of another continent passes over a season it finds no clubs for, which it reports.
    std::vector<std::string> european_cups;
    if (const RULE_GROUP_MANAGER *manager = get_rule_group_manager())
        if (RULE_GROUP *europe = manager->find_by_kind(rule_group_kinds::europe))
            for (int32_t i = 0; i < europe->get_comps().get_count(); ++i)
                if (const ACTUAL_COMP *comp = europe->get_comps().get(i))
                    european_cups.push_back(std::string(comp->get_long_name().get_text()) + " - ");
    for (; reports_read < reports.size(); ++reports_read) {
        const std::string &report = reports[reports_read];
        if (report.find(not_played) == std::string::npos)
            continue;
        for (const std::string &cup : european_cups)
            if (report.find(cup) != std::string::npos) {
                failures.push_back("EUR: " + report);
                break;
            }
    }
}

void DIVISION_WATCH::watch_association(const std::string &code, ASSOCIATION &association, bool roll_may_fall,
                                       bool new_day)
{
    const ACTUAL_COMP *top = top_league(association.group);
    if (!top)
        return;
    const int32_t season = top->get_season_year();
    if (association.season >= 0 && association.season != season) {
        association.due = association.season;
        association.last_roll = QV_SHORT_DATE(get_database()->get_current_date());
        association.last_roll_known = true;
        association.wait_failed = false;
        // A season rolls once its last fixture has been played.
        for (const std::string &fixture : orphaned_fixtures(association.group))
            failures.push_back(code + " " + text(association.due) + ": rolled with a fixture unplayed: " + fixture);
    }
    association.season = season;
    if (association.due < 0) {
        // Taken afresh at every pass, and last at the first slot of the roll's day, so the
        // last play-off result before the roll is in. Only what the game keeps is read:
        // asking a competition whether it is complete would mark it so.
        if (roll_may_fall)
            association.before.take(code, association.group);
        else if (association.before.taken())
            association.before = ROLL_SNAPSHOT();
        return;
    }
    // The new season's tables may start some days after the roll.
    if (!ROLL_SNAPSHOT::tables_ready(code, static_cast<uint16_t>(association.due + 1)) &&
        (association.waited += new_day) <= 60)
        return;
    for (const std::string &failure : association.before.check_after(code, association.group))
        failures.push_back(code + " " + text(association.due) + ": " + failure);
    ++checked;
    ++association.checked;
    association.due = -1;
    association.waited = 0;
    association.before = ROLL_SNAPSHOT();
}

std::string DIVISION_WATCH::describe_checked() const
{
    std::string described;
    for (const auto &[code, association] : associations)
        described += (described.empty() ? "" : ", ") + code + " " + text(association.checked);
    if (europe.group)
        described += (described.empty() ? "" : ", ") + std::string("EUR ") + text(europe.checked);
    return described;
}
