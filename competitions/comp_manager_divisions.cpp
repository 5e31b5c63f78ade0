// The moves between divisions at the end of a nation's season. The league stages only
// record who goes up and who goes down; the competition manager moves the teams across
// all the leagues of the rule group at once, and fills a league whose lower division is
// not played in the game from that division, the pool of unattached clubs or the nation's
// clubs outside the leagues.
#include "competitions/comp_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/find_comp.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/team_division_change.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "managers/manager_jobs/manager_manager.h"

#include <algorithm>
#include <vector>

namespace {

bool takes_part_in_moves(const ACTUAL_COMP *comp)
{
    const uint8_t type = comp->get_type_code();
    return comp->is_active(true) &&
           (type == comp_types::top_league || type == comp_types::lower_league || type == comp_types::regional_leagues);
}

COMP *parent_of(const COMP *comp)
{
    const auto *running = dynamic_cast<const ACTUAL_COMP *>(comp);
    return running ? running->get_parent() : nullptr;
}

bool is_active_comp(const COMP *comp)
{
    return comp && comp->is_active(true);
}

// The league a team plays in as the league counts it: competitions of the regional kind
// use the team's second league field.
COMP *league_of(const TEAM *team, const ACTUAL_COMP &league)
{
    return league.get_type_code() == comp_types::regional_leagues ? team->get_extra_comp() : team->get_division();
}

// A move between leagues of the regional kind changes the team's second league field:
// a reserve side going up there keeps the division its club's senior side plays in.
void move_to_league(TEAM *team, COMP *to, const ACTUAL_COMP &upper)
{
    if (upper.get_type_code() == comp_types::regional_leagues)
        team->set_extra_comp(to);
    else
        team->set_division(to);
}

void sack_human_manager(TEAM *team)
{
    CLUB *club = team ? team->get_club() : nullptr;
    PERSON *manager = nullptr;
    MANAGER_MANAGER *jobs = get_manager_manager();
    if (!jobs || !club || team->get_kind() != TEAM::first_team || club->get_first_team() != team ||
        !team->is_human_managed(true, manager))
        return;
    jobs->sack_manager(club, 1, 0);
}

bool is_clubs_first_team(const TEAM *team)
{
    const CLUB *club = team->get_club();
    return club && club->get_first_team() == team;
}

// The teams of the world whose league, as the filled league counts it, is the source or a
// child of it; without a source, those in no league. Best-reputed first.
void collect_candidates(ARRAY<TEAM *, int16_t> &candidates, const ACTUAL_COMP &league, const COMP *source)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::teams) : nullptr;
    std::vector<TEAM *> found;
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (!team || team->get_nation() != league.get_nation())
            continue;
        const COMP *current = league_of(team, league);
        if (source ? current == source || (current && parent_of(current) == source) : !current)
            found.push_back(team);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    for (TEAM *team : found)
        candidates.add(team);
}

// The filling from one source; answers how many teams are still missing. The league's
// own list stands in for the source when it is long enough, unless it was asked already.
int32_t fill_from(int32_t n, ACTUAL_COMP &league, COMP *source, bool own_list = true)
{
    ARRAY<TEAM *, int16_t> candidates;
    const ARRAY<TEAM *, int16_t> &extra = league.get_extra_team_list();
    if (own_list && extra.get_count() >= n) {
        for (int32_t i = extra.get_count() - 1; i >= 0; --i)
            candidates.add(extra.get(i));
    } else {
        collect_candidates(candidates, league, source);
    }
    // A league may put particular teams first.
    league.check_team_list(candidates);
    const bool regional = league.get_type_code() == comp_types::regional_leagues;
    for (int32_t i = 0; i < candidates.get_count() && n > 0; ++i) {
        TEAM *team = candidates.get(i);
        // A reserve or youth side never goes up, and a team the league holds already is
        // not counted again when the pool is asked after the division.
        if (!team || !is_clubs_first_team(team) || league_of(team, league) == &league)
            continue;
        if (regional) {
            team->set_extra_comp(&league);
        } else {
            team->set_division(&league);
            team->set_last_division(source);
        }
        // A club brought up keeps full books; one outside the leagues may have kept none.
        // New books are set up for the club in its new league as a league club's are when
        // the game is made: unset, they would leave it amateur, offering every player and
        // member of staff a wage of 0, with no wage or transfer budget.
        CLUB *club = team->get_club();
        const CLUB_FINANCE_BASE *finance = club->get_finance();
        if (!finance || !finance->is_full_finance()) {
            club->ensure_full_finances(false);
            if (CLUB_FINANCE_BASE *books = club->get_finance())
                books->attach_to_club(club);
        }
        --n;
    }
    return n;
}

// The divisions of the league's group below it that the game does not play, nearest
// first: the regions a level not played holds its clubs in.
std::vector<ACTUAL_COMP *> unplayed_divisions_below(const ACTUAL_COMP &league, const COMP *source)
{
    std::vector<ACTUAL_COMP *> found;
    RULE_GROUP *group = league.get_rule_group();
    for (int32_t i = 0; group && i < group->get_comps().get_count(); ++i) {
        ACTUAL_COMP *comp = group->get_comps().get(i);
        if (comp && comp != source && comp->get_type_code() == comp_types::lower_league && !comp->is_active(true) &&
            comp->get_league_level() > league.get_league_level())
            found.push_back(comp);
    }
    std::stable_sort(found.begin(), found.end(), [](const ACTUAL_COMP *a, const ACTUAL_COMP *b) {
        return a->get_league_level() < b->get_league_level();
    });
    return found;
}

} // namespace

void COMP_MANAGER::fill_league(int32_t n, ACTUAL_COMP *league, COMP *source)
{
    // A league that shrinks by more than it loses takes nobody in.
    if (!league || n <= 0)
        return;
    n = fill_from(n, *league, source);
    if (n <= 0 || (source && source->get_unique_id() == DIVISION_MIN_COUNTS::outside_leagues_comp_id))
        return;
    // A division the moves name below the league may hold nobody (one the group does not
    // make): the clubs of the levels below that are not played come before the pool, as
    // the regions share them out when those levels are played.
    for (ACTUAL_COMP *below : unplayed_divisions_below(*league, source)) {
        n = fill_from(n, *league, below, false);
        if (n <= 0)
            return;
    }
    if (COMP *pool = find_comp_by_id(DIVISION_MIN_COUNTS::outside_leagues_comp_id)) {
        fill_league(n, league, pool);
        return;
    }
    fill_from(n, *league, nullptr);
}

void COMP_MANAGER::apply_division_changes(RULE_GROUP *group)
{
    if (!group)
        return;
    DEL_ARRAY<TEAM_DIVISION_CHANGE *, int16_t> moves;
    ARRAY<ACTUAL_COMP *, int8_t> &comps = group->get_comps();
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (comp && takes_part_in_moves(comp))
            comp->list_moves(moves);
    }
    // A team listed twice for the same league keeps its first record.
    for (int32_t i = 0; i + 1 < moves.get_count(); ++i) {
        const TEAM_DIVISION_CHANGE *first = moves.get(i);
        for (int32_t j = moves.get_count() - 1; j > i; --j) {
            const TEAM_DIVISION_CHANGE *other = moves.get(j);
            if (other->team == first->team && other->to == first->to)
                moves.remove(j, true, true);
        }
    }

    std::vector<bool> used(static_cast<size_t>(moves.get_count()), false);
    for (int32_t next = 0; next < moves.get_count(); ++next) {
        if (used[next])
            continue;
        const TEAM_DIVISION_CHANGE *start = moves.get(next);
        // The record that fixes the two leagues is always taken, even when the walk below
        // would pass it over (a promotion into a child that is not played).
        used[next] = true;
        COMP *upper = start->promoted ? start->to : start->from;
        COMP *lower = start->promoted ? start->from : start->to;
        if (COMP *parent = parent_of(upper))
            upper = parent;
        if (COMP *parent = parent_of(lower); parent && (start->promoted || is_active_comp(lower)))
            lower = parent;
        auto *league = dynamic_cast<ACTUAL_COMP *>(upper);
        if (!league) {
            report_error(true, "COMP_MANAGER::apply_division_changes() - A move has no upper league.", 0);
            continue;
        }

        ARRAY<TEAM *, int16_t> leaving;
        ARRAY<TEAM *, int16_t> entering;
        for (int32_t j = next; j < moves.get_count(); ++j) {
            const TEAM_DIVISION_CHANGE *move = moves.get(j);
            bool taken = j == next;
            if (!taken && !used[j]) {
                taken = move->promoted ? move->to == upper || (is_active_comp(move->to) && parent_of(move->to) == upper)
                                       : move->from == upper || (move->from && parent_of(move->from) == upper);
            }
            if (!taken)
                continue;
            used[j] = true;
            // A relegation place that no team took moves nobody and is not counted.
            if (move->team)
                (move->promoted ? entering : leaving).add(move->team);
        }

        // A human manager whose first team goes down into a division that is not played
        // loses his job: the game has no football for him there.
        if (!is_active_comp(lower) && league->get_type_code() != comp_types::regional_leagues)
            for (int32_t i = 0; i < leaving.get_count(); ++i)
                sack_human_manager(leaving.get(i));
        if (entering.get_count() == 0 && !is_active_comp(lower)) {
            int32_t wanted = league->get_team_count_change() + leaving.get_count();
            // A divided level takes in what its regions' places lack once its relegated
            // clubs have gone: the level above may have sent down more clubs than it took
            // up (a top division shrinking), and a club the share-out has no room for
            // would be left in no league.
            if (const auto *divided = league->is_parent() ? dynamic_cast<const PARENT_COMP *>(league) : nullptr)
                if (const int32_t places = divided->count_places(); places > 0)
                    wanted = places - (divided->count_own_teams() - leaving.get_count());
            fill_league(wanted, league, lower);
        } else {
            league->get_team_count_change();
            for (int32_t i = 0; i < entering.get_count(); ++i)
                move_to_league(entering.get(i), upper, *league);
        }
        for (int32_t i = 0; i < leaving.get_count(); ++i)
            move_to_league(leaving.get(i), lower, *league);
    }
}
