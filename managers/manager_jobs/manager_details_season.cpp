// A club's season as its board and supporters see it: what they expect at the start, the
// monthly word to a human manager, the review at the season's end and the board report
// those rest on.
#include "managers/manager_jobs/manager_details.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_places.h"
#include "competitions/comp_stats.h"
#include "competitions/parent_comp.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "managers/manager_jobs/board_report.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

bool is_league_active(const CLUB *club)
{
    const COMP *league = club ? club->get_division() : nullptr;
    return league && league->is_active(true);
}

HUMAN_NON_PLAYER *human_manager(const CLUB *club)
{
    return club ? dynamic_cast<HUMAN_NON_PLAYER *>(club->get_manager()) : nullptr;
}

// The step is taken in fractions and the result cut: 9000 comes to 8312, not 8313.
int16_t move_quarter_toward(int16_t confidence, int32_t target)
{
    return static_cast<int16_t>(confidence + 0.25 * (target - confidence));
}

void fade_components(CONFIDENCE_BLOCK &block)
{
    for (int16_t *component : {&block.transfers, &block.results, &block.component_2, &block.component_3,
                               &block.finances})
        *component = static_cast<int16_t>(*component * 0.75);
}

// Neither the board nor the supporters expect the club to finish more than a place above
// the bookmakers' place (itself a place higher for a club above its league): each of the
// rules below moves the expectation up for a big, rich club with a settled manager, and
// together they set a quarter of every top division's boards to win the league.
constexpr int32_t most_places_above_prediction = 1;

} // namespace

// What the board measures its club against: the reputation the league's clubs hold on
// average, or, before its table has its clubs, 500 for each point of the league's own
// figure. The figure ranks the leagues for the continental places and stands at 6500 for
// every top division, below nearly every club in one: measured against it, a top
// division's clubs were two or three places better than their bookmakers' place, a
// quarter of them set to win the league, and most boards sacked within the season.
int32_t MANAGER_DETAILS::get_league_standing(const LEAGUE_PLACE &place, int32_t league_figure)
{
    const COMP_STATS *stats = place.league ? place.league->get_comp_stats_for(place.team) : nullptr;
    int64_t total = 0;
    int32_t clubs = 0;
    for (int32_t i = 0; stats && i < stats->get_count(); ++i)
        if (const TEAM_COMP_STATS *entry = stats->get_entry(i); entry && entry->team) {
            total += entry->team->get_reputation();
            ++clubs;
        }
    return clubs > 0 ? static_cast<int32_t>(total / clubs) : 500 * league_figure;
}

bool MANAGER_DETAILS::find_table_place(const COMP *league, LEAGUE_PLACE &place) const
{
    place = LEAGUE_PLACE();
    TEAM *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    auto *table = dynamic_cast<ACTUAL_COMP *>(const_cast<COMP *>(league));
    if (!team || !table || !table->is_active(true))
        return false;
    place.team = team;
    // A league split into regions keeps its tables in its child leagues; the team is
    // looked for in each, since the season's end may have moved it to another region.
    if (auto *parent = dynamic_cast<PARENT_COMP *>(table)) {
        for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
            CHILD_COMP *child = parent->get_children().get(i);
            COMP_STATS *stats = child ? child->get_comp_stats() : nullptr;
            if (TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(team, false) : nullptr) {
                place.league = child;
                place.entry = entry;
                return true;
            }
        }
        return false;
    }
    COMP_STATS *stats = table->get_comp_stats_for(team);
    place.entry = stats ? stats->get_team_stats(team, false) : nullptr;
    place.league = table;
    return place.entry != nullptr;
}

bool MANAGER_DETAILS::find_league_place(LEAGUE_PLACE &place) const
{
    return find_table_place(club ? club->get_division() : nullptr, place);
}

bool MANAGER_DETAILS::set_season_expectations()
{
    LEAGUE_PLACE place;
    find_league_place(place);
    return set_season_expectations(place);
}

bool MANAGER_DETAILS::set_season_expectations(const LEAGUE_PLACE &place)
{
    board.expectation_kind = board.reserved = board.expected_position = 0;
    supporters.expectation_kind = supporters.reserved = supporters.expected_position = 0;
    predicted_position = 0;
    ACTUAL_COMP *league = place.league;
    const TEAM_COMP_STATS *entry = place.entry;
    if (!league || !entry)
        return false;
    const int32_t n = get_comp_place_count(league);
    if (n <= 0)
        return false;

    const int32_t h = static_cast<int8_t>(entry->positions[position_kinds::predicted]);
    const int32_t a = static_cast<int8_t>(entry->positions[position_kinds::best_possible]);
    int32_t b = static_cast<int8_t>(entry->positions[position_kinds::worst_possible]);
    b = b < 0 ? n - 1 : std::min(b, n - 1);
    const int32_t standing = get_league_standing(place, league->get_reputation_level());
    const int32_t reputation = club->get_reputation();

    // 1. The bookmakers' place, moved halfway toward the worst reachable once the table
    // says enough; a club well above its league is expected to beat it.
    int32_t predicted = h;
    if (entry->games >= 9)
        predicted = std::min(std::max((b + h) / 2, a), b);
    if (reputation >= 4251 && standing < reputation)
        predicted -= 1;
    predicted = std::max(predicted, 0);
    predicted_position = static_cast<int8_t>(predicted);

    const NON_PLAYER *chairman = club->get_chairman();
    const NON_PLAYER *manager = dynamic_cast<const NON_PLAYER *>(club->get_manager());
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    const bool full_finance = finance && finance->is_full_finance();
    const int8_t status = finance ? finance->get_financial_state() : 0;

    // 2. The board.
    int32_t t = predicted;
    if (chairman) {
        const int32_t p = chairman->get_attribute(10);
        if (p == 1)
            t -= 2;
        else if (p < 6)
            t -= 1;
        else if (p >= 15)
            t += 1;
        if (manager) {
            int32_t j = manager->get_days_at_club(false) - p * p + 400;
            if (reputation >= 8251)
                j += 125;
            else if (reputation >= 7251)
                j += 75;
            else if (reputation >= 6251)
                j += 50;
            else if (reputation >= 5251)
                j += 25;
            const int32_t d = manager->get_home_reputation() - reputation;
            if (d < -1500)
                j += 100;
            else if (d < -500)
                j += 50;
            else if (d > 1500)
                j -= 50;
            if (j < 120)
                t += 2;
            else if (j < 365)
                t += 1;
            else if (j >= 1461)
                t -= 1;
        }
        const int32_t personality = chairman->get_attribute_1();
        if (personality == 20)
            t -= t < 4 ? 1 : 2;
        else if (personality < 6)
            t += 1;
        else if (personality >= 16 && t >= 6)
            t -= 1;
        if (full_finance) {
            if (status == 2) {
                const bool modest = chairman->get_attribute(2) < 11;
                if (modest)
                    t -= t < 6 ? 1 : 2;
                else if (t >= 6)
                    t -= 1;
            } else {
                t += 1;
            }
        }
    } else if (status == 2) {
        t -= t < 6 ? 1 : 2;
    } else {
        t += 1;
    }
    const int32_t e = reputation - standing;
    if (e < -1500)
        t += 2;
    else if (e < -750)
        t += 1;
    else if (e > 1000)
        t -= 3;
    else if (e > 250)
        t -= 2;
    else if (e > -250)
        t -= 1;
    t = std::max(t, predicted - most_places_above_prediction);
    t = std::clamp(t, 0, std::max(b - 1, 0));
    int32_t code = -1;
    uint8_t kind = 0;
    get_comp_place(league, static_cast<uint8_t>(t), code, kind);
    board.expected_position = static_cast<int8_t>(t);
    board.expectation_kind = static_cast<int8_t>(kind);

    // 3. The supporters.
    int32_t s = predicted;
    if (manager) {
        const int32_t days = manager->get_days_at_club(false);
        if (days >= 1461)
            s -= 3;
        else if (days >= 1096)
            s -= 2;
        else if (days >= 366)
            s -= 1;
    }
    const int32_t support = club->average_attendance;
    if (support >= 52501)
        s -= s < 6 ? 2 : 3;
    else if (support >= 40001)
        s -= s < 6 ? 1 : 2;
    if (status == 2)
        s -= s < 6 ? 1 : 2;
    else if (league->get_reputation_level() >= 11 && s < b / 2)
        s += 1;
    s = std::max(s, predicted - most_places_above_prediction);
    s = std::clamp(s, 0, std::max(b - 1, 0));
    get_comp_place(league, static_cast<uint8_t>(s), code, kind);
    supporters.expected_position = static_cast<int8_t>(s);
    supporters.expectation_kind = static_cast<int8_t>(kind);

    // 4. A new season starts clean.
    overtook_expectation = bad_position = final_warning = just_sacked = new_manager = 0;
    season_figure = 0;
    return true;
}

bool MANAGER_DETAILS::fill_board_report(BOARD_REPORT &report, bool refresh_budget)
{
    LEAGUE_PLACE place;
    return find_league_place(place) && fill_board_report(report, refresh_budget, place);
}

bool MANAGER_DETAILS::fill_board_report(BOARD_REPORT &report, bool refresh_budget, const LEAGUE_PLACE &place)
{
    TEAM *team = place.team;
    ACTUAL_COMP *league = place.league;
    TEAM_COMP_STATS *entry = place.entry;
    if (!team || !league || !entry)
        return false;
    const int32_t figure = league->get_reputation_level();
    const float weight =
        figure == 0 ? 0.95f : std::clamp(club->get_reputation() / (figure * 500.0f), 0.75f, 1.25f);
    report.expected_performance =
        static_cast<uint8_t>(get_expected_performance(TEAM_COMP_STATS::get_category_value(entry, 3), weight));
    report.club = club;
    report.team = nullptr;
    report.manager = club->get_manager();
    report.league = league;

    CLUB_FINANCE_BASE *finance = club->get_finance();
    if (!finance)
        return false;
    report.finance_status = finance->get_financial_state();
    if (refresh_budget) {
        int32_t flags = 0;
        int32_t share = 0;
        finance->set_season_transfer_budget(flags, share);
    }
    report.transfer_budget = finance->get_season_transfer_budget();
    const int8_t wages = finance->get_wage_bill_level();
    report.wage_bill_high = wages >= 1 ? 1 : 0;
    report.wage_bill_normal = wages >= 1 ? 0 : 1;

    report.games_played = static_cast<uint8_t>(std::max<int8_t>(entry->games, 0));
    report.board_confidence = board.confidence;
    const int32_t places = get_comp_place_count(league);
    const auto position = [entry](int32_t kind) { return static_cast<int8_t>(entry->positions[kind]); };
    report.set_best_and_current_places(position(position_kinds::best_possible), position(position_kinds::current));
    report.set_worst_place(position(position_kinds::worst_possible), places);
    report.set_place(board.expected_position, report.board_expected_position, report.predicted_place_code,
                     report.predicted_place_kind);
    report.supporters_confidence = supporters.confidence;
    report.supporters_expected_position = supporters.expected_position;
    report.supporters_expectation_kind = static_cast<uint8_t>(supporters.expectation_kind);
    report.board_expectation_kind = static_cast<uint8_t>(board.expectation_kind);
    report.previous_departure = previous_departure;
    report.tenure_class = static_cast<uint8_t>(get_tenure_class());
    report.comparative_reputation = static_cast<uint8_t>(get_comparative_manager_reputation());
    report.club_reputation = club->get_reputation();
    report.european_wording = BOARD_REPORT::uses_european_wording(club);
    collect_transfer_notes(team, report);
    return true;
}

// The transfer history the notes are judged from is kept by the transfer manager; the
// notes are collected once it lists a nation's moves of the last year.
void MANAGER_DETAILS::collect_transfer_notes(TEAM *team, BOARD_REPORT &report) const
{
    report.good_note_count = report.bad_note_count = 0;
}

void MANAGER_DETAILS::send_monthly_report()
{
    HUMAN_NON_PLAYER *human = human_manager(club);
    NEWS *news = get_news();
    if (!human || !news || !is_league_active(club))
        return;
    BOARD_REPORT report;
    if (!fill_board_report(report, false))
        return;
    MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS item;
    item.setup(report);
    news->send_news_to_human(item, human, 10);
}

bool MANAGER_DETAILS::end_of_season_review(const COMP *finished, BOARD_REPORT *review)
{
    if (!club || club->is_league_body())
        return false;
    board.confidence = move_quarter_toward(board.confidence, 6250);
    supporters.confidence = move_quarter_toward(supporters.confidence, 6250);
    fade_components(board);
    fade_components(supporters);
    overtook_expectation = bad_position = final_warning = just_sacked = new_manager = 0;
    season_figure /= 2;
    const double r = club->get_reputation();
    season_figure_limit = static_cast<int32_t>(r * r * 0.25);
    if (!finished || !finished->is_active(true))
        return false;
    LEAGUE_PLACE place;
    find_table_place(finished, place);
    BOARD_REPORT report;
    if (!fill_board_report(report, false, place) || !human_manager(club) || !get_news())
        return false;
    if (review)
        *review = report;
    return true;
}

bool MANAGER_DETAILS::start_of_season(const COMP *started)
{
    // Judged where the club plays now: a promoted club is measured against its new
    // league's table, not the one it won.
    LEAGUE_PLACE place;
    return find_table_place(started, place) && set_season_expectations(place);
}

void MANAGER_DETAILS::send_season_review(const BOARD_REPORT &review) const
{
    HUMAN_NON_PLAYER *human = human_manager(club);
    NEWS *news = get_news();
    if (!human || !news)
        return;
    END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS item;
    item.setup(review, static_cast<uint8_t>(board.expectation_kind));
    news->send_news_to_human(item, human, 10);
}
