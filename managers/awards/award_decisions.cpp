// The decisions of the awards: a winner of the week or month, a team of the period and the
// first three of a season, a competition or a calendar year. A decision stores its winners,
// tells the human managers, writes the winners' history lines and raises their standing.
#include "managers/awards/award_data.h"

#include "competitions/comp_stats.h"

#include "competitions/actual_comp.h"
#include "database/award_classification.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "database/persons/player_selection.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/random.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/award_shortlist.h"
#include "managers/awards/person_record_manager.h"
#include "managers/awards/staff_records.h"
#include "managers/awards/year_award_history.h"
#include "match/tactics.h"
#include "news/kinds/award_news.h"
#include "news/news.h"

#include <algorithm>
#include <new>
#include <set>
#include <vector>

namespace {

constexpr uint8_t week_period = 1;
constexpr uint8_t month_period = 2;
constexpr uint8_t season_period = 3;
constexpr uint8_t competition_period = 4;
constexpr uint8_t calendar_year_period = 5;
// A competition of this type names no teams of its own to find a manager among.
constexpr uint8_t unmanaged_comp_type = 100;
// A manager of exactly 14 days already passes, since the test refuses only smaller numbers.
constexpr int32_t manager_settling_days = 14;
constexpr uint8_t interested_importance = 5;
constexpr int32_t formation_slots = 11;
// The team award gathers at most this many candidates, and the pruning then thins them towards 70
// before the choice is made.
constexpr int32_t team_candidates = 250;
constexpr int32_t unpruned_candidates = 70;
// A position or team counting this many candidates or fewer keeps the candidate.
constexpr int32_t thin_count = 3;
constexpr int32_t year_candidates = 10;
// Weekdays are numbered from 1 with Monday as 2, so 1 is Sunday and 6 is Friday.
constexpr int32_t first_weekday = 1;
constexpr int32_t monday = 2;
constexpr int32_t friday = 6;

// Months count from 0 here: date_of(31, 11, 2024) is 31 December 2024.
QV_SHORT_DATE date_of(int32_t day_of_month, int32_t month, int32_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day_of_month, month, static_cast<uint16_t>(year), 0);
    return date;
}

// The winners' own human manager first, then every other human who follows the first.
void tell_humans(AWARD_NEWS &item, PERSON *first, TEAM_BASE *own_team, TEAM_CONTAINER *own_club)
{
    // Without a news system or a winner nobody is told. With neither a team nor a club given, only
    // the interested humans hear of it.
    NEWS *news = get_news();
    if (!news || !first)
        return;
    // One item serves both sendings, so the mark must be set before the first and taken back
    // before the second; otherwise the other humans would get the item marked as being about their
    // own club.
    item.own_club = 1;
    if (own_team)
        news->send_news_to_team(item, own_team);
    else if (own_club)
        news->send_news_to_club(item, own_club);
    item.own_club = 0;
    news->send_news_to_interested_humans(item, first, interested_importance);
}

bool is_actual_player_with_data(const PERSON *person, uint16_t &natural)
{
    // The cast helper takes a person that may be changed, hence the const_cast; nothing is written
    // to him here.
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    if (!data)
        return false;
    // Written only on success. Callers set the flags to 0 beforehand, so a person without playing
    // data matches no position.
    natural = data->get_natural_positions().get_flags();
    return true;
}

// The year a yearly award's record names: the calendar year just ended, else the year the
// season or competition ended in.
int16_t year_of_award(const AWARD &award, const QV_SHORT_DATE &date)
{
    // A calendar-year award is decided early in the following year: a decision on 2 January 2025
    // is recorded under 2024, while a season decided in 2025 is recorded under 2025.
    const int32_t year = date.get_year();
    return static_cast<int16_t>(award.period == calendar_year_period ? year - 1 : year);
}

// Stable, greatest first by the award's sort order; records without matches all count 0.
void order_shortlist(DEL_STEP_ARRAY<AWARD_PERSON *, int16_t, 5> &candidates, uint8_t sort_order)
{
    // Whole-number division: 17 points in 5 matches count 3, the same as 15 in 5, so close
    // candidates tie and keep the order they came in. The average rating below is compared with
    // its fraction.
    const auto per_match = [](int32_t sum, int32_t matches) { return matches > 0 ? sum / matches : 0; };
    const auto key = [&](const AWARD_PERSON *record) -> double {
        switch (sort_order) {
        case award_sort_orders::average_rating:
            return record->matches > 0 ? static_cast<double>(record->rating_total) / record->matches : 0.0;
        case award_sort_orders::nation_points:
            return per_match(record->nation_points, record->matches);
        case award_sort_orders::continent_points:
            return per_match(record->continent_points, record->matches);
        case award_sort_orders::competition_points:
            return per_match(record->competition_points, record->matches);
        default:
            // An unknown sort order gives each candidate the same key, and the stable sort then
            // leaves the list as it was.
            return 0.0;
        }
    };
    // The pointers are sorted in a copy and written back afterwards over the same places, so the
    // records themselves do not move and pointers to them stay valid.
    std::vector<AWARD_PERSON *> ordered;
    for (int32_t i = 0; i < candidates.get_count(); ++i)
        ordered.push_back(candidates.get(i));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const AWARD_PERSON *a, const AWARD_PERSON *b) { return key(a) > key(b); });
    for (size_t i = 0; i < ordered.size(); ++i)
        candidates.set(ordered[i], static_cast<int32_t>(i), false);
}

// The computer managers' votes: every team of the world not run by a human, whose manager
// is no human, votes once for a candidate drawn at random.
void cast_computer_votes(AWARD_SHORTLIST &shortlist, AWARD &award)
{
    const int32_t count = shortlist.candidates.get_count();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    // The draw below needs at least one candidate, as its result is used as an index into the
    // list.
    if (count == 0 || !teams)
        return;
    // Seeded with those whose votes are already in the list and extended with each new voter, so
    // that nobody votes twice, not even a manager found at two teams.
    std::set<const PERSON *> voters;
    for (int32_t v = 0; v < shortlist.votes.get_count(); ++v)
        voters.insert(shortlist.votes.get(v)->voter);
    RANDOM random;
    for (int32_t t = 0; t < teams->get_count(); ++t) {
        const TEAM *team = dynamic_cast<const TEAM *>(teams->get_record(t));
        PERSON *manager = team ? team->get_manager() : nullptr;
        if (!manager || team->is_human_managed(false) || manager->is_human() || voters.count(manager) ||
            !award.can_person_vote(manager))
            continue;
        AWARD_PERSON *chosen = shortlist.candidates.get(random.get_number(count));
        auto *vote = new (std::nothrow) AWARD_VOTE;
        if (!vote || !chosen)
            continue;
        vote->voter = manager;
        vote->award = &award;
        vote->voted = chosen->person;
        // The list refused the vote: it is deleted here and neither the voter nor the candidate's
        // count is touched, which keeps the counts in step with the votes stored.
        if (shortlist.votes.add(vote) < 0) {
            delete vote;
            continue;
        }
        voters.insert(manager);
        chosen->votes = static_cast<int16_t>(chosen->votes + 1);
    }
}

} // namespace

PERSON *find_best_manager(COMP *competition)
{
    // The cast also turns away a null competition and one of a kind that is not an actual
    // competition, so callers may pass an award's competition unchecked.
    auto *comp = dynamic_cast<ACTUAL_COMP *>(competition);
    if (!comp || !comp->is_active(true) || comp->get_type_code() == unmanaged_comp_type)
        return nullptr;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    // The competition's teams are those its statistics list, in their order: a league
    // keeps no team list of its own once its stages are made.
    const COMP_STATS *stats = comp->get_comp_stats();
    if (!stats)
        return nullptr;
    PERSON *best = nullptr;
    int32_t best_points = 0;
    for (int32_t i = 0; i < stats->get_count(); ++i) {
        const TEAM_COMP_STATS *entry = stats->get_entry(i);
        TEAM *team = entry ? entry->team : nullptr;
        PERSON *manager = team ? team->get_manager() : nullptr;
        // The team naming him as manager is not enough: his own contract must name the same team
        // and a manager's job, so that his points of the month belong to this team.
        ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(manager);
        if (!staff || staff->get_club_team() != team || !job_is_manager(staff->get_club_job()) ||
            today.get_approx_days_since(staff->get_club_team_date()) < manager_settling_days)
            continue;
        const STAFF_RECORDS *records = staff->get_staff_records();
        // Strictly more is asked for, starting from 0: with 9, 12 and 12 points the second manager
        // wins, and a month in which nobody has points yields none.
        if (records && records->month_league_points > best_points) {
            best = manager;
            best_points = records->month_league_points;
        }
    }
    return best;
}

// ---- weekly and monthly awards

void MONTH_AWARD_DATA::decide(const QV_SHORT_DATE &date, uint8_t)
{
    if (!award)
        return;
    AWARD_CRITERIA criteria;
    criteria.setup(award);
    AWARD_PERSON_POINTERS collected;
    AWARD_PERSON winner;
    // The manager of the month comes from the league points in the staff records and not from the
    // match ratings in the candidate list, so collected stays empty on this path.
    if (award->kind == award_kinds::manager && award->period == month_period) {
        if (PERSON *best = find_best_manager(award->comp))
            winner.set_person(best);
    } else if (award->kind == award_kinds::player && award->period == month_period && !award->comp) {
        // A player of the month without a competition is not decided here: the places and the
        // gathered candidates stay as they are.
        return;
    } else {
        if (candidates.collect_candidates(collected, 1, award, criteria) == 0)
            return;
        // A copy, because the record belongs to the candidate list, which is emptied at the end.
        winner = *collected.get(0);
    }
    const int32_t month = date.get_month();
    // The index is the month of the decision, from 0: a decision on 1 February goes to places[1],
    // though the matches behind it were played in January. A weekly award decides several times in
    // a month, and the later winner replaces the earlier. When no manager qualifies, an empty
    // record is stored.
    places[month] = winner;

    if (winner.person) {
        // The manager of the month is no candidate: the item names him alone.
        AWARD_PERSON_POINTERS told;
        if (collected.get_count() == 0)
            told.add(&winner);
        AWARD_NEWS item;
        // Built while the collected records still exist; clearing the candidates first would leave
        // the item reading deleted ones.
        item.setup(collected.get_count() > 0 ? collected : told, award, 1);
        tell_humans(item, winner.person, winner.team, nullptr);
        if (AWARD_MANAGER *manager = get_award_manager())
            manager->apply_winner_reputation(winner.person, award);
        if (PERSON_RECORD_MANAGER *records = get_person_record_manager())
            records->process_month_award(winner.person, winner.team, award, month, date.get_year());
    }
    // The next week or month starts from nothing, so that no match counts towards two decisions.
    candidates.clear();
}

// ---- team awards

bool TEAM_AWARD_DATA::find_period(const QV_SHORT_DATE &date, QV_SHORT_DATE &start, QV_SHORT_DATE &end) const
{
    const int32_t year = date.get_year();
    // Without an award the period counts as 0, which falls to the default and answers false.
    switch (award ? award->period : 0) {
    case week_period:
        // Going back to Friday first chooses the week: from Monday to Thursday that is last week's
        // Friday, from Friday to Sunday this week's. For Monday the 13th it gives Friday the 10th,
        // then Monday the 6th, and the end becomes Sunday the 12th.
        start = date;
        start.move_to_weekday_on_or_before(friday);
        start.move_to_weekday_on_or_before(monday);
        end = start;
        end.move_to_weekday_on_or_after(first_weekday);
        return true;
    case month_period: {
        // The month before the date, with January going back to December of the year before. A
        // decision on 1 March 2024 covers 1 to 29 February 2024, the last day being taken from the
        // length of that month in that year.
        const int32_t month = date.get_month() == 0 ? 11 : date.get_month() - 1;
        const int32_t month_year = date.get_month() == 0 ? year - 1 : year;
        start = date_of(1, month, month_year);
        end = date_of(QV_SHORT_DATE::get_days_in_month(month, static_cast<uint16_t>(month_year)), month, month_year);
        return true;
    }
    case calendar_year_period:
        // The whole of the previous year, matching a decision taken in the first days of the new
        // one.
        start = date_of(1, 0, year - 1);
        end = date_of(31, 11, year - 1);
        return true;
    case season_period:
        // An active competition goes before the nation. If its dates cannot be had the answer is
        // false, without trying the nation; an inactive competition does fall through to the
        // nation.
        if (award->comp && award->comp->is_active(true)) {
            auto *comp = dynamic_cast<ACTUAL_COMP *>(award->comp);
            return comp && comp->get_start_date(start, -1) && comp->get_end_date(end, -1);
        }
        if (award->nation) {
            award->nation->get_season_start_date(start);
            award->nation->get_season_end_date(end);
            return true;
        }
        return false;
    case competition_period: {
        auto *comp = award->comp && award->comp->is_active(true) ? dynamic_cast<ACTUAL_COMP *>(award->comp) : nullptr;
        return comp && comp->get_start_date(start, -1) && comp->get_end_date(end, -1);
    }
    default:
        return false;
    }
}

void TEAM_AWARD_DATA::prune_candidates(AWARD_PERSON_POINTERS &list, const uint16_t *position_flags)
{
    if (list.get_count() <= unpruned_candidates)
        return;
    // teams and team_counts run in parallel: the count at an index belongs to the team at the same
    // index.
    std::vector<const TEAM_BASE *> teams;
    std::vector<int32_t> team_counts;
    int32_t position_counts[formation_slots] = {};
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const AWARD_PERSON *candidate = list.get(i);
        if (candidate->team) {
            auto found = std::find(teams.begin(), teams.end(), candidate->team);
            if (found == teams.end()) {
                teams.push_back(candidate->team);
                team_counts.push_back(0);
                found = teams.end() - 1;
            }
            if (candidate->person)
                ++team_counts[static_cast<size_t>(found - teams.begin())];
        }
        // A player is counted once for each slot of the formation he can fill, so one who fits two
        // slots adds to both counts.
        uint16_t natural = 0;
        if (is_actual_player_with_data(candidate->person, natural))
            for (int32_t p = 0; p < formation_slots; ++p)
                if (natural & position_flags[p])
                    ++position_counts[p];
    }

    // Walking from the end drops the weakest first, and a removal shifts only entries already
    // visited. The walk stops at 70, but more may remain when the rules keep them.
    for (int32_t i = list.get_count() - 1; i >= 0 && list.get_count() > unpruned_candidates; --i) {
        const AWARD_PERSON *candidate = list.get(i);
        if (!candidate->team) {
            list.remove(i, false, true);
            continue;
        }
        bool kept = false;
        uint16_t natural = 0;
        if (is_actual_player_with_data(candidate->person, natural))
            for (int32_t p = 0; p < formation_slots && !kept; ++p) {
                if (!(natural & position_flags[p]))
                    continue;
                // With five candidates for a position, the first one met from the end brings the
                // count to 4, the next to 3, and the one after that is kept.
                if (position_counts[p] <= thin_count)
                    kept = true;
                else
                    --position_counts[p];
            }
        if (kept)
            continue;
        const auto found = std::find(teams.begin(), teams.end(), candidate->team);
        if (found == teams.end())
            continue;
        int32_t &team_count = team_counts[static_cast<size_t>(found - teams.begin())];
        // Reached by players whose positions are all well covered and by persons without playing
        // data, for whom the team alone decides.
        if (team_count <= thin_count)
            continue;
        --team_count;
        list.remove(i, false, true);
    }
}

void TEAM_AWARD_DATA::decide(const QV_SHORT_DATE &date, uint8_t)
{
    if (!award)
        return;
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
    // Left before anything is changed: without a period the last team and the candidates stay.
    if (!find_period(date, start, end))
        return;
    period_start = start;
    period_end = end;
    // Emptied before the candidates are looked at, so a period without a team shows no places of
    // the period before.
    for (AWARD_PERSON &place : places)
        place.clear();
    AWARD_CRITERIA criteria;
    criteria.setup(award);

    AWARD_PERSON_POINTERS collected;
    if (candidates.collect_candidates(collected, team_candidates, award, criteria) == 0) {
        // Nobody met the award's criteria. What was gathered is dropped all the same, so that it
        // does not count in the next period.
        candidates.clear();
        return;
    }
    // An award that names no formation of its own is played out in the default one.
    TACTICS tactics(award->formation > 0 ? award->formation : default_award_formation);
    uint16_t flags[formation_slots];
    for (int32_t p = 0; p < formation_slots; ++p)
        flags[p] = tactics.get_position_flags(p);
    // The pruning uses the same position flags as the choice below, so a position with few
    // candidates does not lose them before the choice is made.
    prune_candidates(collected, flags);

    // Two parallel lists: the choice works on players and hands players back, and the index of a
    // player in the first finds his award record in the second.
    std::vector<PLAYER *> offered;
    std::vector<AWARD_PERSON *> offered_records;
    for (int32_t i = 0; i < collected.get_count(); ++i) {
        AWARD_PERSON *candidate = collected.get(i);
        if (PLAYER *player = dynamic_cast<PLAYER *>(candidate->person)) {
            offered.push_back(player);
            offered_records.push_back(candidate);
        }
    }
    PLAYER *chosen[formation_slots] = {};
    // The count is passed as 16 bits, hence the cap; with at most 250 collected it is not reached.
    if (!offered.empty())
        select_best_players_for_positions(offered.data(), static_cast<uint16_t>(std::min<size_t>(offered.size(), 65535)),
                                          flags, formation_slots, 0, chosen, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                          nullptr, nullptr, 0);
    if (std::all_of(std::begin(chosen), std::end(chosen), [](const PLAYER *p) { return p == nullptr; }))
        return;

    PERSON_RECORD_MANAGER *records = get_person_record_manager();
    // Only the first 11 of the 23 places are filled; the rest stay empty from the clearing above.
    for (int32_t p = 0; p < formation_slots; ++p) {
        if (!chosen[p])
            continue;
        const auto found = std::find(offered.begin(), offered.end(), chosen[p]);
        if (found == offered.end())
            continue;
        // A copy, so that the place outlives the clearing of the candidates. Its index is the slot
        // in the formation, and a slot nobody could fill leaves a gap.
        places[p] = *offered_records[static_cast<size_t>(found - offered.begin())];
        if (records)
            records->process_team_award(places[p].person, places[p].team, award, date.get_year(), 0);
    }
    // The news is built from the records the list still owns, before they go.
    if (award->period == season_period || award->period == calendar_year_period) {
        AWARD_NEWS item;
        item.setup(collected, award, 1);
        // The list cannot be empty here: no candidates at all returned earlier, and the pruning
        // stops at 70. The first is the head of the collected list, who need not be among the
        // eleven chosen.
        const AWARD_PERSON *first = collected.get(0);
        TEAM_CONTAINER *club = first->team ? first->team->get_club() : nullptr;
        tell_humans(item, first->person, nullptr, club);
    }
    candidates.clear();
    // Works from the copies in the places, since the collected pointers lead to records that were
    // just cleared.
    if (AWARD_MANAGER *manager = get_award_manager())
        for (AWARD_PERSON &place : places)
            if (place.person)
                manager->apply_winner_reputation(place.person, award);
}

// ---- yearly awards

int16_t YEAR_AWARD_DATA::collect(AWARD_PERSON_POINTERS &list)
{
    list.clear(false, false);
    AWARD_MANAGER *manager = get_award_manager();
    if (!award || !manager)
        return 0;
    // A competition's season need not lie within the season list's year: a league of the
    // calendar year is held whole by the calendar-year list.
    AWARD_PERSON_LIST *source = nullptr;
    if (is_decided_at_competition_end(*award)) {
        const DATABASE *database = get_database();
        const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
        // The list is chosen by the start of the award's window, so setup_window must have fixed
        // it before.
        source = &manager->get_list_since(window_start, today);
    } else if (award->period == season_period) {
        source = &manager->get_season_list();
    } else if (award->period == competition_period) {
        // A competition's own award was caught by the first test, so what arrives here has no
        // competition to collect for.
        return 0;
    } else if (award->period == calendar_year_period) {
        source = &manager->get_calendar_year_list();
    } else {
        return -1;
    }
    AWARD_CRITERIA criteria;
    criteria.setup(award);
    AWARD_PERSON_POINTERS collected;
    source->collect_candidates(collected, year_candidates, award, criteria);
    if (!shortlist) {
        // These pointers lead into the award manager's own list and hold only until that list is
        // emptied or changed.
        for (int32_t i = 0; i < collected.get_count(); ++i)
            list.add(collected.get(i));
        return list.get_count();
    }

    // A voted award's shortlist is built anew on each call, with new random votes, so two calls
    // may differ. The pointers handed out belong to the shortlist and end with its next clearing.
    shortlist->clear();
    shortlist->places = shortlist_places;
    shortlist->award = award;
    for (int32_t i = 0; i < collected.get_count() && shortlist->candidates.get_count() < shortlist->places; ++i) {
        auto *candidate = new (std::nothrow) AWARD_PERSON;
        if (!candidate)
            break;
        // Only the person is taken over: the shortlist owns records of its own, apart from those
        // in the manager's list.
        candidate->set_person(collected.get(i)->person);
        if (shortlist->candidates.add(candidate) < 0)
            delete candidate;
    }
    cast_computer_votes(*shortlist, *award);
    order_shortlist(shortlist->candidates, criteria.sort_order);
    for (int32_t i = 0; i < shortlist->candidates.get_count() && i < year_candidates; ++i)
        list.add(shortlist->candidates.get(i));
    return list.get_count();
}

void YEAR_AWARD_DATA::decide(const QV_SHORT_DATE &date, uint8_t)
{
    if (!award)
        return;
    AWARD_PERSON_POINTERS list;
    // The first record is looked at only when there is one, as the count is tested before it; a
    // negative answer for an unknown period ends here too.
    if (collect(list) <= 0 || !list.get(0)->person) {
        if (shortlist)
            shortlist->clear();
        return;
    }
    const AWARD_PERSON *winner = list.get(0);
    AWARD_NEWS item;
    item.setup(list, award, 1);
    tell_humans(item, winner->person, winner->team, nullptr);

    // Three places are recorded and the line is added to the chain at history_slot, which is
    // passed by reference so that appending can change it.
    YEAR_AWARD_HISTORY history;
    history.set_places(list, award);
    history.year = year_of_award(*award, date);
    AWARD_MANAGER *manager = get_award_manager();
    if (manager)
        manager->append_year_history(&history, history_slot);
    // The place told to the person records counts from 1, so the winner is 1 and the last of the
    // three is 3.
    if (PERSON_RECORD_MANAGER *records = get_person_record_manager())
        for (int32_t p = 0; p < YEAR_AWARD_HISTORY::places; ++p)
            records->process_year_award(history.entries[p].person, history.entries[p].team, award, history.year, 0,
                                        p + 1);
    if (manager)
        manager->apply_winner_reputation(winner->person, award);
    // Only now, because the list and the winner point into the shortlist of a voted award.
    if (shortlist)
        shortlist->clear();
}
