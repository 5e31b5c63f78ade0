// After every played match the boards and supporters of both clubs react: one signed
// figure for the match moves both confidences, a bad enough one brings the board's
// verdict at once, and a very bad one can bring the supporters out in protest.
#include "managers/manager_jobs/match_reaction.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/record_lookup.h"
#include "kernel/work_meter.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "match/match_stats.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace match_reaction {

namespace {

// A starter who lasts a match of 125 minutes is therefore weighed with 90 minutes, not 120.
int32_t counted(int32_t minutes)
{
    return minutes < -1 || minutes > 120 ? 90 : minutes;
}

// A player who left early left when he was taken off, else at his injury or sending-off.
int32_t get_end_minute(const MATCH_PLAYER_STATS &player)
{
    if (player.minute_taken_off > 0)
        return player.minute_taken_off;
    // With at most one of the two set, the larger picks the one that happened. With neither, the
    // result is not positive, which get_minutes reads as having stayed on to the end.
    const int32_t injured = player.minute_injured;
    const int32_t sent_off = player.minute_sent_off;
    if (injured > 0 && sent_off > 0)
        return std::min(injured, sent_off);
    return std::max(injured, sent_off);
}

} // namespace

int32_t get_minutes(const MATCH_PLAYER_STATS &player, int32_t slot, int32_t match_length, bool has_minutes)
{
    // For a match of 90 minutes, a starter sent off at 60 counts 60, a substitute brought on at 60
    // counts 30, and one brought on at 60 and taken off again at 80 counts 20.
    const int32_t end = get_end_minute(player);
    const int32_t left = end > 0 ? end : match_length;
    if (slot < 11)
        return counted(has_minutes ? left : 90);
    // An unused substitute must weigh nothing; without this exit he would be credited with the
    // whole match.
    if (player.minute_brought_on == 0)
        return 0;
    return counted(left - player.minute_brought_on);
}

int32_t get_lost_minutes(const MATCH_PLAYER_STATS &player, int32_t match_length)
{
    // Only a substitution counts here. A player who left through injury or a sending-off, with no
    // minute taken off recorded, loses nothing.
    return player.minute_taken_off > 0 ? match_length - player.minute_taken_off : 0;
}

// The mean rating is shifted by the team figures and raised by substitutions. With every rating at
// 7, all three figures at 10 and three starters taken off at 60 of 90, the lost minutes add 90 /
// 150, giving 7.6.
double get_performance(MATCH_TEAM_STATS &side, int32_t match_length, bool has_minutes, int32_t a, int32_t b,
                       int32_t opponent_a)
{
    int64_t weighted = 0;
    int64_t minutes = 0;
    int64_t lost = 0;
    for (int32_t slot = 0; slot < MATCH_TEAM_STATS::player_count; ++slot) {
        MATCH_PLAYER_STATS &player = side.players[slot];
        if (player.person == -1)
            continue;
        if (player.rating > 10)
            player.rating = 7;
        const int32_t m = get_minutes(player, slot, match_length, has_minutes);
        weighted += static_cast<int64_t>(m) * player.rating;
        minutes += m;
        lost += get_lost_minutes(player, match_length);
    }
    // Guards the division for an empty side. The default leads to a performance term of 0 at the
    // usual weight of 0.5: (7.025 x 67 - 470) x 0.5 is about 0.34, cut to 0.
    if (minutes <= 0)
        return default_performance;
    return static_cast<double>(weighted) / static_cast<double>(minutes) + (a - 10) / 30.0 + (b - 10) / 30.0 +
           (a - opponent_a) / 50.0 + static_cast<double>(lost) / 150.0;
}

// The term changes sign at a performance of about 6.915, and a full rating point is worth 67 times
// the weight. At weight 0.5 a performance of 7.6 gives 22.
int32_t get_performance_term(double performance, double weight)
{
    return static_cast<int32_t>(((performance + 0.1) * 67 - 470) * weight);
}

// Positive against a stronger opponent. Reputations of 6000 for the team and 5000 for its players
// against an own 4500 give (5500 - 4500) / 40 = 25; the division drops any remainder.
int32_t get_strength(int32_t opponent_reputation, int32_t player_reputation, int32_t own_reputation)
{
    return ((opponent_reputation + player_reputation) / 2 - own_reputation) / 40;
}

// Holding the term within -100..100 keeps a goal's value in add_score_term between 10 and 30, so a
// win by goals always adds and a loss always subtracts.
int32_t add_strength_term(int32_t &figure, int32_t strength)
{
    if (strength < -100) {
        figure -= 100;
        return -100;
    }
    strength = std::min(strength, 100);
    figure += strength;
    return strength;
}

// Goals against a strong side are worth more, and defeats by it cost less. With strength 25,
// winning by two adds (2 + 20) x 2 = 44, while losing by two takes off (20 - 2) x 2 = 36.
int32_t add_score_term(int32_t figure, int32_t strength, int32_t goals_for, int32_t goals_against, bool active,
                       bool type_7, bool home, uint16_t &flags)
{
    const int32_t margin = goals_for - goals_against;
    if (margin > 0) {
        flags |= reaction_flags::win;
        return figure + (strength / 10 + 20) * margin;
    }
    if (margin < 0) {
        flags |= reaction_flags::loss;
        // The multipliers below act on the whole figure so far, not just the goals. From 0 with
        // strength 0, a defeat by six gives -120, doubled to -240. In an active competition a
        // defeat by 13 gives -260, times five is -1300, held at -1250.
        figure += (20 - strength / 10) * margin;
        // A rout is a disgrace whatever came before it, but one bounded figure says so.
        if (active && -margin > 10)
            return std::max(figure * 5, -heavy_defeat_bound);
        return -margin > 5 ? figure * 2 : figure;
    }
    flags |= reaction_flags::draw;
    // A 2-2 draw in such a fixture costs the home side 10 and brings the away side 20. Any other
    // draw leaves the figure as it was.
    if (type_7)
        figure += home ? -5 * goals_against : 10 * goals_for;
    return figure;
}

// The cuts stack. A figure of -90 after a win becomes -30, and -15 if the manager is also
// retiring.
int32_t damp_against_result(int32_t figure, uint16_t flags, bool retiring)
{
    if ((flags & reaction_flags::win) && figure < 0)
        figure /= 3;
    else if ((flags & reaction_flags::loss) && figure > 0)
        figure /= 3;
    if ((flags & reaction_flags::decider_won) && figure < 0)
        figure /= 2;
    else if ((flags & reaction_flags::decider_lost) && figure > 0)
        figure /= 2;
    if (retiring && figure < 0)
        figure /= 2;
    return figure;
}

// The first match decides, so the order of the tests matters. A margin of six goals settles it
// whatever the figure. Otherwise a milder flag catches what a stricter one lets through: -130 is
// critical at confidence 4000, serious at 5000 and poor at 7000.
uint16_t get_verdict_flags(int32_t figure, int32_t goals_for, int32_t goals_against, int32_t board_confidence)
{
    if (goals_against - goals_for >= 6)
        return board_confidence >= low_confidence ? reaction_flags::serious : reaction_flags::critical;
    if (goals_for - goals_against >= 6)
        return reaction_flags::superb;
    if (figure < -120 && board_confidence < low_confidence)
        return reaction_flags::critical;
    if (figure < -75 && board_confidence < high_confidence)
        return reaction_flags::serious;
    if (figure < -30)
        return reaction_flags::poor;
    if (figure > 120 && board_confidence > high_confidence)
        return reaction_flags::superb;
    if (figure > 75)
        return reaction_flags::very_good;
    if (figure > 30)
        return reaction_flags::good;
    return 0;
}

// A figure of 450 becomes 300 and -1250 becomes -500. Since the caller first limits the figure to
// 16 bits, the result stays within about 8380 either way, so the supporters' larger share also
// fits 16 bits.
int32_t dampen(int32_t figure)
{
    if (figure > 250)
        return static_cast<int32_t>((figure - 250) * 0.25 + 250);
    if (figure < -250)
        return static_cast<int32_t>((figure + 250) * 0.25 - 250);
    return figure;
}

} // namespace match_reaction

namespace {

using namespace match_reaction;

constexpr uint32_t protest_draws = 1;
constexpr int32_t national_kind = 10;
// The supporters' protest is about the manager's handling of the club.
constexpr uint8_t handling_protest = 1;

bool is_friendly_type(uint8_t type)
{
    return type == 9 || type == 13;
}

bool is_retiring(const PERSON *manager)
{
    return manager && (manager->get_flags() & person_flags::retirement_announced);
}

// process_match_result asks this of the home side only. An away side of another kind still reacts,
// but get_importance gives it just 0.1.
bool is_main_side(const TEAM_BASE *team)
{
    return team && (team->get_kind() == 0 || team->get_kind() == 2);
}

// How much the result matters, and the weight of the performance in a league.
double get_importance(const RESULT &fixture, const TEAM *team, double &weight)
{
    // Set before the early returns, so every path but a league leaves the caller with 0.5.
    weight = 0.5;
    const ACTUAL_COMP *comp = fixture.competition;
    if (!comp)
        return 0.01;
    const uint8_t type = comp->get_type_code();
    if (is_friendly_type(type))
        return 0.05;
    if (!is_main_side(team))
        return 0.1;
    const int32_t level = comp->get_reputation_level();
    // League matches all have the same importance; the competition's level acts through the
    // performance weight instead, 0.87 at level 10.
    if (type == comp_types::top_league || type == comp_types::lower_league) {
        weight = 0.06 * level + 0.27;
        return 1;
    }
    // Importance falls with the gap between the competition's standing and the side's own
    // reputation. Level 10 stands for 5000, so a side of 6500 gets 1 - 1500 / 15000 = 0.9. The
    // factors below multiply on top of this.
    double importance = 1 - std::abs(500 * level - team->get_reputation()) / 15000.0;
    if (fixture.fixture_kind == 7)
        importance *= 1.25;
    switch (fixture.round_number - comp->get_stage_count()) {
    case 2:
        importance *= 1.25;
        break;
    case 1:
        importance *= 1.5;
        break;
    case 0:
        importance *= 2;
        break;
    default:
        break;
    }
    return importance;
}

// Playing at home is expected to be won; away the board asks less.
int32_t get_venue_term(const RESULT &fixture, const TEAM *team, const TEAM *opponent)
{
    const STADIUM *own = team->get_stadium();
    const STADIUM *other = opponent->get_stadium();
    // A fixture without a venue of its own is taken to be played at the home team's stadium.
    const STADIUM *home_ground = fixture.home_team == team ? own : other;
    const STADIUM *venue = fixture.venue ? fixture.venue : home_ground;
    if (!venue)
        return 0;
    // For a national side the country counts, not just the stadium: any ground in its own nation
    // is home.
    if (team->is_national()) {
        if (venue == own || venue->get_nation() == team->get_nation())
            return -20;
        if (venue == other || (other && venue->get_nation() == other->get_nation()))
            return 20;
        return 0;
    }
    // Home is tested first, so two clubs sharing one stadium both get the home figure there.
    if (venue == own)
        return -20;
    if (venue == other)
        return team->get_nation() == opponent->get_nation() ? 20 : 30;
    return 0;
}

// A player's reputation as the own club sees it.
int32_t get_seen_reputation(const PLAYER &player, const PERSON &person, const TEAM *team, const TEAM *opponent)
{
    // The order decides which reputation applies. Within one nation the home reputation is enough;
    // across borders, a countryman of the own side is known by his world reputation before the
    // test for foreigners is reached.
    const NATION *nation = team->get_nation();
    if (nation == opponent->get_nation())
        return player.get_home_reputation();
    if (person.get_nationality() == nation)
        return player.get_world_reputation();
    if (person.is_foreign_to_nation(nation, false))
        return player.get_current_reputation();
    return player.get_world_reputation();
}

int32_t get_player_reputation(const MATCH_TEAM_STATS &side, int32_t match_length, bool has_minutes,
                              const TEAM *team, const TEAM *opponent)
{
    int64_t weighted = 0;
    int64_t minutes = 0;
    for (int32_t slot = 0; slot < MATCH_TEAM_STATS::player_count; ++slot) {
        const MATCH_PLAYER_STATS &record = side.players[slot];
        if (record.person < 0)
            continue;
        PERSON *person = find_person_at(record.person);
        const PLAYER *player = PERSON::as_actual_player(person) ? PERSON::as_player(person) : nullptr;
        if (!player)
            continue;
        const int32_t m = get_minutes(record, slot, match_length, has_minutes);
        weighted += static_cast<int64_t>(m) * get_seen_reputation(*player, *person, team, opponent);
        minutes += m;
    }
    // With no usable player the team's reputation stands in for theirs, so get_strength then
    // compares the two teams alone.
    return minutes > 0 ? static_cast<int32_t>(weighted / minutes) : opponent->get_reputation();
}

uint16_t get_locality(const TEAM *team, const TEAM *opponent)
{
    const STADIUM *own = team->get_stadium();
    const STADIUM *other = opponent->get_stadium();
    const CITY *own_city = own ? own->get_city() : nullptr;
    const CITY *other_city = other ? other->get_city() : nullptr;
    const bool rivals = team->get_rivalry_level(opponent) != 0;
    // Sharing a city is not enough for a derby: without rivalry the match is merely local.
    if (own_city && own_city == other_city)
        return rivals ? reaction_flags::derby : reaction_flags::local;
    if (!rivals)
        return 0;
    uint16_t flags = reaction_flags::local;
    if (own_city && other_city) {
        // Rivals from different cities are local at least and a derby only when close. A distance
        // of 0.4 in city coordinates scales to 22 and qualifies; 0.5 scales to 27.5 and does not.
        // Both flags may then be set, which is why react_to_match tests the derby first.
        const double dx = own_city->location_x - other_city->location_x;
        const double dy = own_city->location_y - other_city->location_y;
        if (std::sqrt(dx * dx + dy * dy) * 55 <= 25)
            flags |= reaction_flags::derby;
    }
    return flags;
}

int32_t goals_of(const RESULT &fixture, int32_t side)
{
    // A count of 255 is treated as no goals, so it never enters the margin.
    const uint8_t goals = fixture.get_goals(side, true, false);
    return goals == 255 ? 0 : goals;
}

} // namespace

void MANAGER_MANAGER::process_match_result(const MATCH_STATS &stats)
{
    const RESULT &fixture = stats.result;
    auto *home = dynamic_cast<TEAM *>(fixture.home_team);
    auto *away = dynamic_cast<TEAM *>(fixture.away_team);
    if (!fixture.competition || !home || !away || !is_main_side(home))
        return;
    const WORK_METER::SCOPE measured(meter);
    // The ratings are put right on a copy: the match day's record is handed on as it is.
    MATCH_STATS own(stats);
    // A side without a manager does not react at all, so its club's confidences stay where they
    // were.
    if (home->get_manager())
        react_to_match(home, own, true);
    if (away->get_manager())
        react_to_match(away, own, false);
}

int16_t MANAGER_MANAGER::react_to_match(TEAM *team, MATCH_STATS &stats, bool home)
{
    const RESULT &fixture = stats.result;
    auto *opponent = dynamic_cast<TEAM *>(home ? fixture.away_team : fixture.home_team);
    CLUB *club = team ? team->get_club() : nullptr;
    MANAGER_DETAILS *record = get_details(club);
    if (!team || !opponent || !record)
        return 0;
    const int32_t own_side = home ? 0 : 1;
    const int32_t goals_for = goals_of(fixture, own_side);
    const int32_t goals_against = goals_of(fixture, 1 - own_side);
    const int32_t length = stats.final_minute > 0 ? stats.final_minute : 90;
    const bool has_minutes = stats.full_match != 0;
    const ACTUAL_COMP *comp = fixture.competition;

    double weight = 0.5;
    double importance = get_importance(fixture, team, weight);
    int32_t figure = get_venue_term(fixture, team, opponent);

    // The match engine keeps no separate team figures: each side counts as average (10).
    const double performance = get_performance(stats.sides[own_side], length, has_minutes, 10, 10, 10);
    figure += get_performance_term(performance, weight);

    // These are the opponent's players, seen from this side, hence the other index into the sides.
    const int32_t players = get_player_reputation(stats.sides[1 - own_side], length, has_minutes, team, opponent);
    const int32_t strength =
        add_strength_term(figure, get_strength(opponent->get_reputation(), players, team->get_reputation()));

    uint16_t flags = 0;
    const bool active = comp && comp->is_active(true);
    // Must follow the venue, performance and strength terms, because a heavy defeat multiplies
    // everything gathered so far. The decider and derby amounts come later and escape that
    // multiplier.
    figure = add_score_term(figure, strength, goals_for, goals_against, active, fixture.fixture_kind == 7, home,
                            flags);
    TEAM_BASE *winner = nullptr;
    TEAM_BASE *loser = nullptr;
    uint8_t outcome = 0;
    fixture.get_winner(winner, loser, outcome);
    if (outcome == 7 && winner == team) {
        figure += 20;
        flags |= reaction_flags::decider_won;
    } else if (outcome == 7 && loser == team) {
        figure -= 20;
        flags |= reaction_flags::decider_lost;
    }

    flags |= get_locality(team, opponent);
    // Both come from the goals, not from a decider: a match level on goals gets no derby or local
    // amount, whoever went through.
    const bool won = flags & reaction_flags::win;
    const bool lost = flags & reaction_flags::loss;
    // The amount is added before the importance is applied. In a league derby won with a figure of
    // 40, the result is (40 + 12) x 2.25 = 117.
    if (flags & reaction_flags::derby) {
        importance *= 2.25;
        figure += won ? 12 : lost ? -12 : 0;
    } else if (flags & reaction_flags::local) {
        importance *= 1.5;
        figure += won ? 5 : lost ? -5 : 0;
    }
    // Tested before is_national(), so a side of this kind has its importance halved and never
    // doubled.
    if (team->get_kind() == national_kind)
        importance *= 0.5;
    else if (team->is_national())
        importance *= 2;
    if (fixture.fixture_kind == 7)
        importance *= 1.5;
    int32_t e = std::clamp<int32_t>(static_cast<int32_t>(importance * figure), INT16_MIN, INT16_MAX);

    PERSON *manager = team->get_manager();
    e = damp_against_result(e, flags, is_retiring(manager));

    // The flags are judged on the figure before dampen and on the board's confidence before this
    // match moves it. Friendlies get none, so they never reach the media below.
    if (!comp || !is_friendly_type(comp->get_type_code()))
        flags |= get_verdict_flags(e, goals_for, goals_against, record->board.confidence);
    // Flag and result must agree: a win that still earned a critical flag is not reported.
    const bool good_news = (flags & (reaction_flags::superb | reaction_flags::very_good)) && won;
    const bool bad_news = (flags & (reaction_flags::critical | reaction_flags::serious)) && lost;
    if (good_news || bad_news) {
        MEDIA_MANAGER *media = get_media_manager();
        auto *league = dynamic_cast<ACTUAL_COMP *>(club->get_division());
        COMP_STATS *league_stats = league ? league->get_comp_stats_for(team) : nullptr;
        if (media && league_stats)
            media->report_board_reaction(team, league_stats, flags, home ? 0 : 1, &stats);
    }

    const auto figure_16 = static_cast<int16_t>(dampen(e));
    // Both confidences move before the verdict is asked for, so the decision is taken on a record
    // that already includes this match. Supporters react 15 percent more strongly: -80 for the
    // board is -92 for them.
    record->adjust_board(figure_16, 1);
    record->adjust_supporters(static_cast<int16_t>(figure_16 * 1.15), 1);

    if (figure_16 < -25)
        act_on_verdict(club, record->decide_manager_future());
    else if (record->final_warning && !lost)
        record->lift_final_warning();

    // Read again because the verdict may just have cost the manager his job; a protest needs one
    // still in office.
    manager = team->get_manager();
    if (manager && figure_16 < -75 && record->supporters.confidence < 3000) {
        RANDOM random(make_seed(static_cast<uint32_t>(club->get_index()), protest_draws));
        NEWS *news = get_news();
        if (random.get_number(4) == 0 && news) {
            SUPPORTER_PROTEST_NEWS item;
            item.setup(club, manager, handling_protest, nullptr);
            news->send_news_to_club_and_interested_humans(item, club, 10);
        }
    }
    return figure_16;
}
