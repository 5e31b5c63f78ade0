// Every Sunday the board reviews its manager: the supporters' and the board's confidence
// follow the team's form, its league position against what each expected, the club's
// spending and its finances, and when the board trusts him less than a week ago it gives
// its verdict: nothing, a final warning, the sack, his resignation or a vote of
// confidence. The same verdict is asked for after a bad match.
#include "managers/manager_jobs/manager_details.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_places.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "foundation/random.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>
#include <cmath>

namespace {

// Each of these three is mixed with the club's index into a seed of its own. A review that ends in
// a verdict therefore draws from two separately seeded generators, and extra draws in one do not
// shift the other.
constexpr uint32_t review_draws = 3;
constexpr uint32_t verdict_draws = 4;
constexpr uint32_t vote_draws = 5;

// A confidence of exactly 4275 can still be judged, since only a higher one ends the verdict
// early. The position review uses the same figure as a resting level.
constexpr int32_t verdict_threshold = 4275;
constexpr int32_t recent_run_days = 14;
// Staff attribute 10 of the chairman is his tolerance; attribute 2 of a manager weighs
// against resigning.
constexpr int32_t tolerance_attribute = 10;
constexpr int32_t resolve_attribute = 2;

// Takes the wide sum so that the range is applied before narrowing to 16 bits; clamping afterwards
// could act on a wrapped value.
int16_t clamp_confidence(int32_t value)
{
    return static_cast<int16_t>(std::clamp(value, 0, 10000));
}

void add_confidence(CONFIDENCE_BLOCK &block, int32_t amount)
{
    block.confidence = clamp_confidence(block.confidence + amount);
}

// Adds to the overall figure and to one component, each within its range.
void add_to(CONFIDENCE_BLOCK &block, int16_t CONFIDENCE_BLOCK::*component, int32_t amount)
{
    // The component receives the whole amount even when the overall figure is already at its
    // limit. At 9900, a gain of 250 lifts confidence by 100 but the component by 250, so the
    // components need not add up to the confidence.
    add_confidence(block, amount);
    block.*component = static_cast<int16_t>(std::clamp(block.*component + amount, -10000, 10000));
}

int32_t scaled(int32_t value, double factor)
{
    // Truncates toward zero, so small losses fade in a chain of factors: -5 times 0.75 gives -3,
    // and that times 0.2 gives 0.
    return static_cast<int32_t>(value * factor);
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The competition this season's continental football is played in, or none.
const COMP *continental_comp(const CLUB *club)
{
    return club->get_continental_cup();
}

// x < 0 by the worse-than-expected gap g, when the club also plays continental football.
int32_t continental_relief(int32_t x, int32_t g, const double factors[4])
{
    // A gap of 10 places or more gets no relief. With the supporters' factors, g = -6 halves a
    // loss of 90 to 45.
    if (g > -3)
        return scaled(x, factors[0]);
    if (g > -5)
        return scaled(x, factors[1]);
    if (g > -8)
        return scaled(x, factors[2]);
    if (g > -10)
        return scaled(x, factors[3]);
    return x;
}

// The club's money this season measured against what the board allows: beyond it a loss
// of confidence is multiplied and both sides count the spending against the manager.
int32_t apply_spending(int32_t x, CONFIDENCE_BLOCK &block, int32_t figure, int32_t limit)
{
    // A limit of zero or less means none applies, and this also guards the division. With a figure
    // of 30 against 20, a loss of 40 becomes 60. The 75 goes into the confidence here at once,
    // apart from x, which the caller adds later.
    if (limit > 0 && figure > limit) {
        if (x < 0)
            x = scaled(x, std::min(static_cast<double>(figure) / limit, 3.0));
        add_to(block, &CONFIDENCE_BLOCK::transfers, -75);
        return x;
    }
    // Truncation swallows the bonus on small gains: 20 becomes 21, but 5 stays 5.
    if (x > 0)
        x = scaled(x, 1.05);
    add_to(block, &CONFIDENCE_BLOCK::transfers, 5);
    return x;
}

// Expects g at or below zero. The loss goes from 5 at g = -2 to 55 at -3, 65 at both -4 and -5,
// 165 at -9 and 195 at -10. review_board_position repeats these formulas, so a change here belongs
// there too.
int32_t band_delta(int32_t g)
{
    if (g > -3)
        return -5;
    if (g > -5)
        return 10 * g - 25;
    if (g > -10)
        return 25 * g + 60;
    return 30 * g + 105;
}

uint8_t position_kind(ACTUAL_COMP *league, int32_t position)
{
    int32_t code = 0;
    uint8_t kind = 0;
    // The clamp keeps the cast to 8 bits from wrapping. A kind left at 0 matches no case in the
    // callers' switches, so the ordinary bands apply.
    get_comp_place(league, static_cast<uint8_t>(std::clamp(position, 0, 254)), code, kind);
    return kind;
}

// A place from the table entry; an unknown one is taken as the last place.
int32_t place_of(const TEAM_COMP_STATS &entry, int32_t kind, int32_t teams)
{
    // Places count from 0, so in a league of 20 an unknown one becomes 19. With no teams known,
    // every place becomes 0.
    const int32_t place = entry.positions[kind];
    if (place == TEAM_COMP_STATS::no_position)
        return std::max(teams - 1, 0);
    return std::clamp(place, 0, std::max(teams - 1, 0));
}

int32_t draw(RANDOM &random, int32_t n)
{
    return random.get_number(n);
}

} // namespace

int32_t MANAGER_DETAILS::get_form_term(int32_t won, int32_t lost, int32_t unbeaten, int32_t winless)
{
    // The order settles which run counts if several are given: wins, losses, winless, then
    // unbeaten. A run of one match is worth nothing.
    int32_t c = 0;
    int32_t n = 0;
    if (won > 1) {
        c = 25;
        n = won;
    } else if (lost > 1) {
        c = -30;
        n = lost;
    } else if (winless > 1) {
        c = -5;
        n = winless;
    } else if (unbeaten > 1) {
        c = 5;
        n = unbeaten;
    } else {
        return 0;
    }
    // Short runs grow with the square: three wins give 25 * 9 = 225 and two defeats -30 * 4 =
    // -120. From four on the curve flattens, and anything past five counts as five: 25 * (5 + 9) =
    // 350.
    if (n < 4)
        return c * n * n;
    const int32_t m = std::min(n, 5);
    return static_cast<int32_t>(c * (0.2 * m * m + 9));
}

void MANAGER_DETAILS::get_current_run(int32_t &won, int32_t &lost, int32_t &unbeaten, int32_t &winless) const
{
    // At most one of the four comes back non-zero: the first run in the list below that is still
    // recent. Without a league place all stay 0, which get_form_term turns into no effect.
    won = lost = unbeaten = winless = 0;
    LEAGUE_PLACE place;
    if (!find_league_place(place))
        return;
    const QV_SHORT_DATE now = today();
    const struct
    {
        TEAM_RUN run;
        int32_t *out;
    } runs[] = {{place.entry->get_winning_run(), &won},
                {place.entry->get_losing_run(), &lost},
                {place.entry->get_unbeaten_run(), &unbeaten},
                {place.entry->get_winless_run(), &winless}};
    for (const auto &each : runs) {
        // The run's last match must lie fewer than 14 days back; at exactly 14 the run is ignored.
        if (each.run.length > 0 && now.get_days_since(each.run.end_date) < recent_run_days) {
            *each.out = each.run.length;
            return;
        }
    }
}

// Returns the verdict of decide_manager_future, or 0 if there is nothing to judge. The steps build
// on one another: both sides are first drawn together, then form, position, continental football
// and finances act on the result, so their order affects the outcome.
int32_t MANAGER_DETAILS::weekly_review()
{
    LEAGUE_PLACE place;
    if (!club || !find_league_place(place) || just_sacked)
        return 0;
    PERSON *manager = place.team->get_appointed_manager();
    // The finance record is needed only in step 9, but is tested here so that the review never
    // stops halfway with the confidence already changed.
    if (!PERSON::as_actual_non_player(manager) || !club->get_finance())
        return 0;
    // Must be read before step 2 changes the board's confidence, because the verdict at the end
    // depends on the fall from this value.
    const int32_t start = board.confidence;
    const int32_t level = place.league->get_reputation_level();
    const COMP_STATS *stats = place.league->get_comp_stats_for(place.team);
    const int32_t teams = stats ? stats->get_count() : 0;
    const int32_t reputation = club->get_reputation();
    const int32_t tenure = manager->get_days_at_club(false);
    const bool expensive = is_manager_expensive_to_sack(club, manager);
    const bool retiring = manager->get_flags() & person_flags::retirement_announced;
    const TEAM_COMP_STATS &entry = *place.entry;
    const int32_t current = place_of(entry, position_kinds::current, teams);
    // When best and worst possible place coincide, the position review is skipped and the form is
    // weighed by the chairman's tolerance and the manager's time at the club instead.
    const int32_t mark_a = place_of(entry, position_kinds::best_possible, teams);
    const int32_t mark_b = place_of(entry, position_kinds::worst_possible, teams);
    const NON_PLAYER *chairman = club->get_chairman();
    const int32_t tolerance = chairman ? std::clamp<int32_t>(chairman->get_attribute(tolerance_attribute), 1, 20) : 0;

    // 1 and 2: each side is drawn toward the other.
    const int32_t b = board.confidence;
    // The supporters are kept between half and twice the board's figure, and the board then moves
    // 15 % of the way toward them. With the board at 4000 and supporters at 1500, they rise to
    // 2000 and the board drops by 300 to 3700.
    if (supporters.confidence < b / 2)
        supporters.confidence = static_cast<int16_t>(b / 2);
    else if (supporters.confidence > std::min(2 * b, 10000))
        supporters.confidence = static_cast<int16_t>(std::min(2 * b, 10000));
    const int32_t d = supporters.confidence - board.confidence;
    // If the manager is expensive to sack, unhappier supporters do not pull the board down;
    // happier ones still lift it.
    if (d > 0 || !expensive)
        add_confidence(board, static_cast<int32_t>(0.15 * d));

    // 3. The team's form.
    int32_t won = 0;
    int32_t lost = 0;
    int32_t unbeaten = 0;
    int32_t winless = 0;
    get_current_run(won, lost, unbeaten, winless);
    // Kept as a double through all the factors below and cut to a whole number once, when it is
    // added.
    double v = get_form_term(won, lost, unbeaten, winless);
    // Bad form counts in full at level 10, a quarter at the lowest levels and double from level
    // 20.
    if (v < 0)
        v *= std::clamp(0.1 * level, 0.25, 2.0);
    int32_t penalty = 0;
    if (season_figure_limit > 0 && season_figure > season_figure_limit) {
        // Overspending magnifies good form as well as bad, up to 2.5 times; the penalty is added
        // separately below.
        v *= std::min(static_cast<double>(season_figure) / season_figure_limit, 2.5);
        penalty = -150;
    }
    if (level > 7) {
        // A club large for its league gains less and loses more. At level 11 with reputation 8000,
        // f is 6000 / 8000 = 0.75, so 300 becomes 225 and -300 becomes -400. The lower bound also
        // keeps the division away from zero.
        const double f = reputation > 0 ? std::clamp(500.0 * (level + 1) / reputation, 0.25, 1.25) : 1.25;
        v = v >= 0 ? v * f : v / f;
    }
    if (v < 0 && club->get_status() != 1)
        v *= 0.75;
    if (mark_a != mark_b) {
        // A lower number is a better place. Ahead of or level with expectation, bad form hardly
        // counts; behind it, good form counts for a quarter.
        const int32_t e = supporters.expected_position;
        if (current < e && v < 0)
            v *= 0.05;
        else if (current == e && v < 0)
            v *= 0.1;
        else if (current > e && v > 0)
            v *= 0.25;
    } else if (entry.games > 0 && v < 0) {
        // A tolerance of 11 leaves the loss unchanged, 5 makes it 1.6 times as large, and 16 to 19
        // halve it. The two ends, 1 and 20, stand outside the formula with 4 and 0.25.
        if (chairman)
            v *= tolerance == 1 ? 4 : tolerance == 20 ? 0.25 : std::clamp((21 - tolerance) * 0.1, 0.5, 2.0);
        // Newcomers are shielded from bad form, for up to a year at clubs below 7250 but only for
        // 90 days at bigger ones.
        if (reputation < 7250)
            v *= tenure < 60 ? 0.2 : tenure < 180 ? 0.5 : tenure < 365 ? 0.85 : 1;
        else
            v *= tenure < 30 ? 0.5 : tenure < 90 ? 0.65 : 1;
    }
    // Form reaches only the supporters here. The board feels it through the pull in step 2, at the
    // next review.
    add_to(supporters, &CONFIDENCE_BLOCK::results, static_cast<int32_t>(v));
    add_to(board, &CONFIDENCE_BLOCK::transfers, penalty);
    add_to(supporters, &CONFIDENCE_BLOCK::transfers, static_cast<int32_t>(1.25 * penalty));

    // 4. The pace at which a gap in the table counts: small leagues and clubs above their
    // league judge each place more harshly. A club is above its league by the reputation
    // its league's clubs hold on average, as its board's expectation measures it: the
    // league's own figure stands at 6500 for every top division, below nearly every club
    // in one, so that each place a top division's club fell short counted two to four
    // times over, and 40-44 % of the top divisions' clubs changed their manager a season.
    double pace = teams == 0 ? 1 : 22.0 / teams;
    const int32_t standing = get_league_standing(place, level);
    // With reputation 7500 against a standing of 7000 the factor is 1 + (500 + 2500) * 0.0002 =
    // 1.6. In a league of 22 teams the power below makes that about 2.02, so three places short
    // count as about six.
    if (level >= 10 && reputation > standing)
        pace *= 1 + ((reputation - standing) + (reputation - 5000)) * 0.0002;
    pace = std::pow(pace, 1.5);

    // 5 to 7. The league position, once the manager has had time to settle.
    if (mark_a != mark_b && tenure > 60) {
        // Both reviews share this generator, the supporters' first. How many numbers they use up
        // decides what the board's side draws, so swapping the calls changes the results.
        RANDOM random(MANAGER_MANAGER::make_seed(static_cast<uint32_t>(club->get_index()), review_draws));
        review_supporters_position(place, pace, tenure, random);
        review_board_position(place, pace, tenure, expensive, retiring, random);
    }

    // 8. A club in a major continental competition keeps faith.
    const COMP *continental = continental_comp(club);
    if (continental && continental->get_reputation_level() > 10) {
        // bad_position may have been set just above by the supporters' review. The floor comes
        // after the position so that it can undo that loss, and before the finances, which can
        // still take the board below it.
        const int32_t floor = board.expectation_kind < 0 && bad_position ? 4275 : 6500;
        board.confidence = static_cast<int16_t>(std::max<int32_t>(board.confidence, floor));
    }

    // 9. The finances against what the board last knew of them.
    const int32_t status = club->get_finance()->get_financial_state();
    const bool strict = club->get_club_flags() & 1;
    const bool big = reputation >= 3500;
    int32_t money = 0;
    // Only a state different from the last known one moves the confidence, and a climb from -2 to
    // -1 brings nothing. Small clubs gain more: rising from -1 to 0 gives 25 below reputation
    // 3500, and 5 from there on. finance_status is only read here, so the same difference counts
    // again until it is updated.
    switch (status) {
    case -2:
        money = finance_status == -2 ? 0 : strict ? -25 : -10;
        break;
    case -1:
        money = finance_status < 0 ? 0 : strict ? -10 : -5;
        break;
    case 0:
        money = finance_status < 0 ? (big ? 5 : 25) : 0;
        break;
    case 1:
        money = finance_status < 1 ? (big ? 10 : 30) : 0;
        break;
    case 2:
        money = finance_status < 2 ? (big ? 15 : 35) : 0;
        break;
    default:
        break;
    }
    add_to(board, &CONFIDENCE_BLOCK::finances, money);

    // However low the confidence, a week that leaves it level or higher brings no verdict.
    return board.confidence < start ? decide_manager_future() : 0;
}

// Picks a raw delta from the place, then scales it by level, spending, club status, continental
// football and tenure. Some branches also change the confidence directly, and those changes escape
// the scaling.
void MANAGER_DETAILS::review_supporters_position(const LEAGUE_PLACE &place, double pace, int32_t tenure,
                                                 RANDOM &random)
{
    const TEAM_COMP_STATS &entry = *place.entry;
    const COMP_STATS *stats = place.league->get_comp_stats_for(place.team);
    const int32_t teams = stats ? stats->get_count() : 0;
    const int32_t current = place_of(entry, position_kinds::current, teams);
    const int32_t mark_a = place_of(entry, position_kinds::best_possible, teams);
    const int32_t mark_b = place_of(entry, position_kinds::worst_possible, teams);
    const int32_t games = entry.games;
    const int32_t e = supporters.expected_position;
    const int32_t level = place.league->get_reputation_level();
    const int32_t reputation = club->get_reputation();
    int32_t delta = 0;
    int32_t g = 0;
    if (mark_b < current) {
        // The flag makes the large gain a single event. While it stays set, the supporters get
        // only 250 a week, and only below 4275.
        if (!overtook_expectation) {
            delta = 750;
            overtook_expectation = 1;
        } else if (supporters.confidence < 4275) {
            add_confidence(supporters, 250);
        }
    } else if (mark_a > current) {
        // The same pattern for the loss: 750 once, then 250 a week as long as they stand above
        // 6500. The flag also lowers the continental floor in weekly_review.
        if (!bad_position) {
            delta = -750;
            bad_position = 1;
        } else if (supporters.confidence > 6500) {
            add_confidence(supporters, -250);
        }
    } else if (games <= 4) {
        delta = current < e ? 5 : current == e ? 1 : -5;
    } else {
        // An extra loss on top of the one for the place, for a team six or more places short after
        // 20 games. The winless draw is made only if the losing run falls short of its own, so the
        // number of draws used varies.
        if (games > 20 && current - e < -5 &&
            (entry.get_losing_run().length > draw(random, 4) + 2 ||
             entry.get_winless_run().length > draw(random, 7) + 3))
            add_to(supporters, &CONFIDENCE_BLOCK::results, -250);
        if (e > current) {
            g = e - current;
            // Three places ahead give 30 and five give 115. Supporters below 6500 who see a lead
            // of more than four are lifted straight to 6500 instead, with no further gain.
            if (g <= 4) {
                delta = 10 * g;
            } else if (supporters.confidence < 6500) {
                supporters.confidence = 6500;
            } else {
                delta = 15 * g + 40;
            }
        } else if (e == current) {
            delta = 5;
        } else {
            // The scaled gap is limited early in the season: after 5 games g cannot fall below -6,
            // after 8 not below -12. With e = 4, current = 8 and a pace of 1.5, g is -6.
            g = std::max(static_cast<int32_t>(e * pace - current * pace), 2 * (2 - games));
            bool banded = true;
            // Some kinds of place soften the shortfall. Those that set delta themselves clear
            // banded, so that band_delta does not overwrite it.
            if ((supporters.expectation_kind & 7) && g < 0) {
                switch (position_kind(place.league, current)) {
                case 11:
                    g = e != 0 ? 0 : -1;
                    delta = -5;
                    banded = false;
                    break;
                case 10:
                    if (e == 0) {
                        // With first place expected, the gap counts as one worse but is held at
                        // -4. A g of -2 becomes -3 and costs 55, while -8 stops at -4 and costs
                        // 65.
                        g -= 1;
                        if (g < -4) {
                            g = -4;
                            delta = 10 * g - 25;
                            banded = false;
                        }
                    } else {
                        g = -1;
                        delta = -5;
                        banded = false;
                    }
                    break;
                case 3:
                    g = 0;
                    supporters.confidence = std::max<int16_t>(supporters.confidence, 6500);
                    delta = -5;
                    banded = false;
                    break;
                default:
                    break;
                }
            }
            if (banded)
                delta = band_delta(g);
        }
    }
    // The level multiplies gains as well as losses: three quarters up to level 7, double from
    // level 20.
    int32_t x = scaled(delta, std::clamp(0.1 * level, 0.75, 2.0));
    x = apply_spending(x, supporters, season_figure, season_figure_limit);
    if (x < 0 && club->get_status() != 1)
        x = scaled(x, 0.75);
    static const double continental_factors[4] = {0.15, 0.25, 0.5, 0.75};
    if (x < 0 && continental_comp(club))
        x = continental_relief(x, g, continental_factors);
    // The review needs more than 60 days in the job, so the strongest shield covers days 61 to 89.
    // From half a year on, only clubs below 6250 still soften the loss.
    if (x < 0)
        x = scaled(x, tenure < 90 ? 0.2 : tenure < 180 ? 0.5 : tenure < 365 && reputation < 6250 ? 0.85 : 1);
    add_to(supporters, &CONFIDENCE_BLOCK::results, x);
}

// Follows the supporters' review but is steadier: many branches move the confidence to a fixed
// level (3000, 3500, 4275, 6500 or 9500) and leave delta at 0 instead of applying the loss.
void MANAGER_DETAILS::review_board_position(const LEAGUE_PLACE &place, double pace, int32_t tenure, bool expensive,
                                            bool retiring, RANDOM &random)
{
    const TEAM_COMP_STATS &entry = *place.entry;
    const COMP_STATS *stats = place.league->get_comp_stats_for(place.team);
    const int32_t teams = stats ? stats->get_count() : 0;
    const int32_t current = place_of(entry, position_kinds::current, teams);
    const int32_t mark_a = place_of(entry, position_kinds::best_possible, teams);
    const int32_t mark_b = place_of(entry, position_kinds::worst_possible, teams);
    const int32_t games = entry.games;
    const int32_t e = board.expected_position;
    const int32_t level = place.league->get_reputation_level();
    const int32_t reputation = club->get_reputation();
    const NON_PLAYER *chairman = club->get_chairman();
    // Stays 0 without a chairman, so any use of p must first test for one, as those below do.
    const int32_t p = chairman ? std::clamp<int32_t>(chairman->get_attribute(tolerance_attribute), 1, 20) : 0;
    // The chairman's patience, or the board's when there is none.
    const auto patient = [&] { return (chairman ? draw(random, p) : draw(random, 10)) != 0; };
    // Writes through this reference change only the overall figure; the results component sees
    // nothing but the final x.
    int16_t &confidence = board.confidence;
    int32_t delta = 0;
    int32_t g = 0;
    if (mark_b < e) {
        // Even the worst place still possible beats the expected one, so the board ends at 4275 or
        // higher. In the mirrored case below it ends at 4275 or lower: 9000 falls straight there.
        confidence = std::max<int16_t>(clamp_confidence(confidence + 250), 4275);
    } else if (mark_a > e) {
        confidence = std::min<int16_t>(clamp_confidence(confidence - 250), 4275);
    } else if (games <= 4) {
        delta = 1;
    } else if (e > current) {
        g = e - current;
        if (g > 4) {
            if (confidence < 6500)
                confidence = 6500;
            else
                delta = 15 * g + 40;
        } else if (confidence < 4275) {
            confidence = 4275;
        } else {
            delta = 10 * g;
        }
    } else if (e == current) {
        delta = 5;
        if (confidence < 4275 && patient()) {
            confidence = 4275;
            delta = 0;
        }
    } else {
        g = std::max(static_cast<int32_t>(e * pace - current * pace), 2 * (2 - games));
        if ((board.expectation_kind & 7) && g < 0) {
            switch (position_kind(place.league, current)) {
            case 11:
                // Unlike the supporters' review, this switch only limits g and lets the bands
                // below set the loss. Kinds 11, 10 and 3 all end above -3 and so in the mildest
                // band.
                g = e != 0 ? 0 : -1;
                break;
            case 10:
                g = e == 0 ? std::max(g, -2) : -1;
                break;
            case 3:
                g = 0;
                confidence = std::max<int16_t>(confidence, 6500);
                break;
            default:
                break;
            }
        }
        if (g > -3) {
            delta = -5;
            // A very confident board comes down to 9500 once enough games are played. With p = 12
            // and g = -2 that is 6 - 4 + 10 = 12 games; a more tolerant chairman waits longer.
            if (confidence - 5 > 9500) {
                if (chairman && games >= p / 2 + 2 * g + 10) {
                    confidence = 9500;
                    delta = 0;
                }
            } else if (confidence < 4275 && chairman && draw(random, p) != 0) {
                confidence = 4275;
                delta = 0;
            }
        } else if (g > -5) {
            delta = 10 * g - 25;
            // High confidence is cut to 6500 once the chairman has seen enough: with p = 12 and g
            // = -4, after 6 - 4 + 12 = 14 games. Until then the ordinary loss applies.
            if (confidence > 6500) {
                if (chairman && games >= p / 2 + g + 12) {
                    confidence = 6500;
                    delta = 0;
                }
            } else if (confidence < 3500 && patient()) {
                confidence = 3500;
                delta = 0;
            }
        } else if (g > -10) {
            delta = 25 * g + 60;
            // The order matters: early in the season the board stops at 6500, later it drops to
            // 4275. At 8000 with g = -8 and p = 12, fewer than 22 games lead to 6500 and 22 or
            // more to 4275.
            if (confidence + delta > 6500 && chairman && games < p + 10) {
                confidence = 6500;
                delta = 0;
            } else if (confidence + delta > 4275 && chairman && games >= p / 2 + 15) {
                confidence = 4275;
                delta = 0;
            } else if (confidence + delta <= 4275 && confidence < 3000 && patient()) {
                confidence = 3000;
                delta = 0;
            }
        } else {
            delta = 30 * g + 105;
            // From ten places short there is no stop at 6500. The rescue to 3500 becomes likelier
            // with a more tolerant chairman.
            if (confidence + delta > 4275 && chairman && games >= p / 2 + 15) {
                confidence = 4275;
                delta = 0;
            } else if (confidence < 3500 &&
                       (chairman ? draw(random, p) > draw(random, 30) + 1 : draw(random, 5) == 0)) {
                confidence = 3500;
                delta = 0;
            }
        }
    }
    int32_t x = scaled(delta, std::clamp(0.1 * level, 0.65, 2.0));
    x = apply_spending(x, board, season_figure, season_figure_limit);
    if (x < 0 && club->get_status() != 1)
        x = scaled(x, 0.75);
    // The board shields a new manager more than the supporters do. At level 10, with club status
    // 1, spending within the limit and 100 days in the job, -65 becomes -16, and the last factor
    // below makes it -12.
    if (x < 0)
        x = scaled(x, tenure < 90 ? 0.1 : tenure < 180 ? 0.25 : tenure < 365 && reputation < 6250 ? 0.5 : 1);
    static const double continental_factors[4] = {0.2, 0.35, 0.65, 0.85};
    if (x < 0 && continental_comp(club))
        x = continental_relief(x, g, continental_factors);
    if (x < 0 && retiring)
        x = scaled(x, 0.5);
    // Every loss the board suffers is cut by a quarter at the end, after the discount for a
    // manager who is expensive to sack.
    if (x < 0) {
        if (expensive)
            x = scaled(x, 0.85);
        x = scaled(x, 0.75);
    }
    add_to(board, &CONFIDENCE_BLOCK::results, x);
}

// Returns 0 for nothing, 1 for a final warning, 2 for the sack, 3 for his resignation and 4 for a
// vote of confidence. Carrying it out is left to the caller; the only state changed here is the
// board's confidence, in the case of a big name.
int32_t MANAGER_DETAILS::decide_manager_future()
{
    // A caretaker is not judged: he holds no job to lose.
    const TEAM *first = club ? dynamic_cast<const TEAM *>(club->get_first_team()) : nullptr;
    PERSON *manager = first ? first->get_appointed_manager() : nullptr;
    if (!manager || just_sacked)
        return 0;
    // Stands before the confidence and tenure tests, so after a warning the next verdict is the
    // sack whatever they say.
    if (final_warning)
        return 2;
    if (board.confidence > verdict_threshold || manager->get_days_at_club(false) < 180)
        return 0;
    const bool expensive = is_manager_expensive_to_sack(club, manager);
    const int32_t f = expensive ? 15 : 10;
    TEAM *team = dynamic_cast<TEAM *>(club->get_first_team());
    if (!team)
        return 0;
    RANDOM random(MANAGER_MANAGER::make_seed(static_cast<uint32_t>(club->get_index()), verdict_draws));
    const bool continental = continental_comp(club) != nullptr;
    LEAGUE_PLACE place;
    const bool ahead = find_league_place(place) &&
                       place.entry->positions[position_kinds::current] <
                           place.entry->positions[position_kinds::predicted];
    const auto *staff = dynamic_cast<const NON_PLAYER *>(manager);
    const int32_t national = staff ? staff->get_home_reputation() : 0;
    const int32_t local = staff ? staff->get_current_reputation() : 0;
    const int32_t reputation = club->get_reputation();

    // A big name is not let go lightly.
    if (national > 6250 && national > static_cast<int32_t>(1.2 * reputation) &&
        (continental || draw(random, f) != 0)) {
        // The confidence is at or below the threshold here, so this can only raise it, undoing the
        // fall that led to the verdict.
        board.confidence = verdict_threshold;
        return 0;
    }
    // h is the weight of the case against him, and the circumstances below multiply it. Truncation
    // counts at the low end: 10 becomes 2 for a new manager, and 1 if the club also plays
    // continental football, which ends the matter at the h < 2 test.
    int32_t h = board.confidence <= 3000 ? 500 : board.confidence <= 3500 ? 200 : 10;
    if (new_manager)
        h = scaled(h, 0.25);
    if (continental)
        h = scaled(h, 0.5);
    const auto well_regarded = [&] {
        return local > 4250 || (national > 3250 && team->get_reputation() < national + 750);
    };
    // Being ahead of the predicted place quarters the case, and a well-regarded manager is then
    // kept whatever h is.
    if (ahead) {
        h = scaled(h, 0.25);
        if (well_regarded())
            return 0;
    }
    switch (get_expected_performance(0, 0)) {
    case 2:
        h = scaled(h, 0.5);
        if (board.confidence > 3000 && well_regarded())
            return 0;
        break;
    case 0:
        h = scaled(h, 1.5);
        break;
    default:
        break;
    }
    if (manager->get_flags() & person_flags::retirement_announced)
        h = scaled(h, 0.25);
    if (expensive)
        h = scaled(h, 0.5);
    h = static_cast<int16_t>(h);
    if (h < 2)
        return 0;
    // The weaker the case, the more often the draw beats h and the board backs him publicly
    // instead of acting.
    if (draw(random, f) > h)
        return 4;
    if (draw(random, f + 1) == 0)
        return 1;
    const int32_t personality = manager->get_attribute_4();
    // Only a computer manager resigns, and every condition must hold. A low attribute 2 makes it
    // likelier. The draws stop at the first failed test, so their order affects the later ones.
    if (!dynamic_cast<const HUMAN_NON_PLAYER *>(manager) && personality < 15 && draw(random, personality) == 0 &&
        draw(random, 4) == 0 && !expensive && staff && staff->get_attribute(resolve_attribute) < draw(random, 21))
        return 3;
    if (draw(random, f) >= 5)
        return 0;
    // A heavier case lets j run higher, which makes it likelier that the second draw falls below
    // it and he is sacked.
    const int32_t j = draw(random, h);
    return draw(random, 20) < j ? 2 : 0;
}

void MANAGER_MANAGER::give_final_warning(CLUB *club, PERSON *manager)
{
    MANAGER_DETAILS *record = get_details(club);
    if (!record || !manager || record->final_warning)
        return;
    // Set before the news is sent, so the warning holds even when there is no news service. It
    // also prevents a second warning and makes the next verdict the sack.
    record->final_warning = 1;
    FINAL_WARNING_NEWS item;
    item.setup(club, manager, 0, nullptr, nullptr);
    if (NEWS *news = get_news())
        news->send_news_to_club_and_interested_humans(item, club, 10);
}

void MANAGER_MANAGER::call_vote_of_confidence(CLUB *club, PERSON *manager)
{
    const MANAGER_DETAILS *record = get_details(club);
    if (!record || !manager)
        return;
    const int32_t supporters = record->supporters.confidence;
    const int32_t board = record->board.confidence;
    // Stance 1 needs supporters who are below the board and under 3500: 3000 against 4000 gives 1,
    // while 4000 against 3800 stays at 3. Stance 2 can come only from the draw on equal figures.
    // Neither confidence is changed.
    uint8_t stance = 3;
    if (supporters == board) {
        RANDOM random(make_seed(static_cast<uint32_t>(club->get_index()), vote_draws));
        stance = random.get_number(25) == 0 ? 2 : 3;
    } else if (supporters < board) {
        stance = supporters < 3500 ? 1 : 3;
    }
    MANAGER_VOTE_OF_CONFIDENCE_NEWS item;
    item.setup(club, manager, stance);
    if (NEWS *news = get_news())
        news->send_news_to_club_and_interested_humans(item, club, 10);
}
