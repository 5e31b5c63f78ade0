// The honours the competitions hand out: titles, promotions, relegations and cup runs,
// with their history lines and what they do for the club, its manager and its players.
#include "managers/awards/person_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "managers/awards/person_history.h"
#include "managers/awards/staff_records.h"
#include "managers/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "match/match_stats.h"

#include <algorithm>
#include <vector>

namespace {

namespace kinds = person_history_kinds;

// A gain is trunc(level x weight x this): 10/61.
constexpr double gain_factor = 0.1639344262295082;
// The range that clamp_reputation keeps; the upper end is also the cap of the side figures in
// raise_side_figure.
constexpr int32_t lowest_reputation = 1;
constexpr int32_t highest_reputation = 10000;
// A contract must have run longer than this for an honour to bring a new one.
constexpr int32_t settled_contract_days = 300;
constexpr int32_t attendance_ceiling = 150000;
constexpr int32_t attendance_margin = 500;
constexpr int32_t capacity_ceiling = 120000;
constexpr int32_t relegation_floor = 750;
constexpr int32_t lowest_happiness = -100;
constexpr int32_t highest_happiness = 100;
constexpr int32_t lowest_mood = 0;
constexpr int32_t highest_mood = 20;

// Without a database this is a default date, which then dates the history lines and measures
// contract ages.
QV_DATE now()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

// No competition counts as level 0, which makes each gain and each point award computed from it
// zero.
int32_t level_of(const COMP *comp)
{
    return comp ? comp->get_reputation_level() : 0;
}

// Truncated toward zero: level 10 with weight 400 gives 655 (from 655.7), with weight 200 it gives
// 327 (from 327.8).
int32_t gain(int32_t level, int32_t weight)
{
    return static_cast<int32_t>(level * weight * gain_factor);
}

// Clamps while the value is still 32-bit; narrowing first could wrap a large sum to a negative
// reputation.
int16_t clamp_reputation(int32_t value)
{
    return static_cast<int16_t>(std::clamp(value, lowest_reputation, highest_reputation));
}

// None for a null team, for a side that is not a full TEAM and for a team without a manager.
PERSON *manager_of(const TEAM_BASE *team)
{
    const TEAM *full = dynamic_cast<const TEAM *>(team);
    return full ? full->get_manager() : nullptr;
}

bool is_first_team(const TEAM_BASE *team)
{
    return team && team->get_kind() == TEAM_BASE::first_team;
}

bool is_non_player(PERSON *person)
{
    return PERSON::as_non_player(person) != nullptr;
}

// None unless the person is an actual non-player who has records; the callers then skip the points
// and still write the history line.
STAFF_RECORDS *records_of(PERSON *person)
{
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(person);
    return staff ? staff->get_staff_records() : nullptr;
}

// A national side's points go to its season as a national manager, any other side's to
// his club season.
void add_points(STAFF_RECORDS &records, const TEAM_BASE *team, int32_t points)
{
    records.year_points += points;
    records.month_points += points;
    if (team && team->is_national())
        records.national_season_points += points;
    else
        records.club_season_points += points;
}

// The part of a line that all honours share. Person, award and the second team stay none and the
// values stay 0 unless the caller fills them.
PERSON_HISTORY honour_line(int8_t kind, TEAM_BASE *team, COMP *comp)
{
    PERSON_HISTORY line;
    line.date = now();
    line.kind = kind;
    line.team_a = team;
    line.comp = comp;
    return line;
}

// A competition of a nation is national; the manager is foreign when he counts as a
// foreigner in the team's nation, the bloc rule on.
bool is_foreign_in_national(const PERSON &manager, const TEAM_BASE &team, const COMP *comp)
{
    return comp && comp->get_nation() && manager.is_foreign_to_nation(team.get_nation(), true);
}

// The manager's three reputations, each raised by the level's gains for the weight (the
// national and world weights halved where the competition is national).
void raise_manager_reputations(PERSON &person, const TEAM_BASE &team, int32_t level, const COMP *judged_on)
{
    NON_PLAYER *staff = PERSON::as_non_player(&person);
    if (!staff || !staff->get_staff_data())
        return;
    NON_PLAYER &manager = *staff;
    const bool national = judged_on && judged_on->get_nation();
    // The home weight is halved just for a foreign manager in a national competition, the world
    // weight for any national competition. At level 10 in a national league a native manager gains
    // 655, 655 and 327 (current, home, world), a foreign one 655, 327 and 327.
    const int32_t n = is_foreign_in_national(person, team, judged_on) ? 200 : 400;
    const int32_t w = national ? 200 : 400;
    manager.set_current_reputation(clamp_reputation(manager.get_current_reputation() + gain(level, 400)));
    manager.set_home_reputation(clamp_reputation(manager.get_home_reputation() + gain(level, n)));
    manager.set_world_reputation(clamp_reputation(manager.get_world_reputation() + gain(level, w)));
}

// The maximum attendance grows while it is short of the average by less than the margin.
void raise_attendance(CLUB &club, int32_t rise)
{
    // With an average of 20000 the maximum grows while it is under 20500: from 20400 a rise of 200
    // makes 20600, and it then waits until the average has followed.
    if (club.maximum_attendance < attendance_ceiling && club.maximum_attendance < club.average_attendance + attendance_margin)
        club.maximum_attendance += rise;
}

// A club's reputation short of the competition's standard moves halfway to it.
void lift_club_reputation(CLUB &club, int32_t level)
{
    const int32_t target = level * 500;
    const int32_t reputation = club.get_reputation();
    // At level 10 the target is 5000, so a club at 3000 goes to 1500 + 2500 = 4000. A club at or
    // above the target keeps its reputation, so a win in a small competition never lowers it.
    if (reputation < target)
        club.set_reputation(clamp_reputation(reputation / 2 + level * 250));
}

void change_happiness(CONTRACT &contract, int32_t change)
{
    // The sum is clamped as a 32-bit value before it is narrowed to the signed byte of the field.
    // As the range is -100 to 100, a change of 100 lifts anyone at 0 or above to the top.
    contract.happiness = static_cast<int8_t>(std::clamp(contract.happiness + change, lowest_happiness, highest_happiness));
}

void change_mood(PLAYER &player, int32_t change)
{
    // Held within 0 to 20, so a change of 20 always ends at the top whatever the form was.
    player.set_form(static_cast<uint8_t>(std::clamp(player.get_form() + change, lowest_mood, highest_mood)));
}

int32_t contract_age(const CONTRACT &contract)
{
    return now().get_approx_days_since(contract.get_start_date());
}

// The club wants him kept: its shortlist has an entry for him; a strict match names him
// as both of its people.
bool is_shortlisted(const CLUB *club, PERSON &person, bool strict)
{
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    const SHORTLIST_ENTRY *entry = shortlists && club ? shortlists->find_shortlist_entry(club, &person) : nullptr;
    return entry && (!strict || entry->holder == entry->target);
}

void offer_new_contract(CLUB *club, PERSON &person)
{
    person.make_contract_offer(club, nullptr, 1.0, 0, 0, 0);
}

// A key player always; a first-team, rotation or hot-prospect player when the club has
// him on its shortlist.
void offer_by_status(CLUB *club, PERSON &person, int8_t status, bool strict)
{
    // Status 1 needs no shortlist entry; 2, 3 and 5 need one, strict or not as the caller asks; 4
    // and any other status get no offer.
    if (status == 1 || ((status == 2 || status == 3 || status == 5) && is_shortlisted(club, person, strict)))
        offer_new_contract(club, person);
}

// A person with the side on whose player list he was found, which is the side most callers look
// his contract up with.
struct SQUAD_PLAYER
{
    PERSON *person;
    TEAM_BASE *team;
};

// Every real person on the player lists of the club's teams (of the team alone when it
// has no club and alone_without_club is set), the excluded manager left out.
std::vector<SQUAD_PLAYER> squad_players(TEAM_BASE *team, const PERSON *excluded, bool alone_without_club)
{
    // Duplicates are not merged: someone on the lists of two sides comes twice. A team without a
    // club gives an empty list unless alone_without_club is set, as promotion and relegation do
    // and the title and cup win do not.
    std::vector<SQUAD_PLAYER> list;
    std::vector<TEAM_BASE *> teams;
    if (CLUB *club = team->get_club()) {
        for (int32_t t = 0; t < club->get_team_count(); ++t)
            if (TEAM_BASE *side = club->get_team(t))
                teams.push_back(side);
    } else if (alone_without_club) {
        teams.push_back(team);
    }
    for (TEAM_BASE *side : teams) {
        TEAM *full = dynamic_cast<TEAM *>(side);
        // Sides that are not full teams have no player list to walk.
        if (!full)
            continue;
        auto &players = full->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p) {
            PERSON *person = players.get(p).get();
            if (person && !person->is_virtual() && person != excluded)
                list.push_back({person, side});
        }
    }
    return list;
}

// The team must not be null; without a club or a chairman nothing is written.
void add_line_for_chairman(const TEAM_BASE *team, const PERSON_HISTORY &line)
{
    CLUB *club = team->get_club();
    if (PERSON *chairman = club ? club->get_chairman() : nullptr)
        STAFF_RECORDS::add_staff_history(chairman, line);
}

// The cup placings differ in their weights, their club lift and their line.
struct CUP_PLACING
{
    // Reported when the team, fixture or match stats are missing; it names the public method that
    // was called, as the shared code could not tell.
    const char *warning;
    int8_t kind;
    int32_t weight;
    // 0: the winners' lift; else the cap on the first team's rise.
    int32_t club_rise_cap;
};

// The weight drives the manager's figures, 400, 300 and 200 from first to third. The cap of 0
// marks the winners, who take the halfway lift instead of a capped rise.
const CUP_PLACING cup_winners = {"PERSON_RECORD_MANAGER::process_cup_win() : invalid parameter", kinds::cup_winners, 400, 0};
const CUP_PLACING cup_runners_up = {"PERSON_RECORD_MANAGER::process_cup_runner_up() : invalid parameter",
                                    kinds::cup_runners_up, 300, 350};
const CUP_PLACING cup_third_place = {"PERSON_RECORD_MANAGER::process_cup_third_placed() : invalid parameter",
                                     kinds::cup_third_place, 200, 200};

// The side figure rises by the gain, then is at least the floor; never above 10,000.
int16_t raise_side_figure(int16_t figure, int32_t level, int32_t weight)
{
    // The floor is level x weight. At level 10 and weight 400 it is 4000: a figure of 3000 would
    // reach 3655 and is set to 4000, one of 5000 goes to 5655, and one of 9800 stops at 10000.
    const int32_t raised = std::max(figure + gain(level, weight), level * weight);
    return static_cast<int16_t>(std::min(raised, highest_reputation));
}

// The shared path of the three placings: club reputation, the manager's figures in the match
// stats, then the history lines of manager, chairman and those who played. Points, happiness and
// contract offers follow for winners alone.
void process_cup_placing(const CUP_PLACING &placing, TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats)
{
    if (!team || !fixture || !stats) {
        report_error(true, placing.warning, 0);
        return;
    }
    COMP *cup = fixture->competition;
    const int32_t level = level_of(cup);
    CLUB *club = team->get_club();
    if (club) {
        if (placing.club_rise_cap == 0) {
            lift_club_reputation(*club, level);
        } else if (is_first_team(team) && club->get_reputation() < level * 500) {
            const TEAM *full = dynamic_cast<const TEAM *>(team);
            const int32_t own = full ? full->get_reputation() : club->get_reputation();
            // The room is measured from the team's own reputation. For a runner up at level 10
            // with a club short of 5000, a team at 4000 has 1000 to go and brings the capped 350,
            // a team at 4800 brings the remaining 200.
            club->change_reputation(std::min(level * 500 - own, placing.club_rise_cap));
        }
    }

    PERSON *manager = manager_of(team);
    // Side 1 is the away team; a team that is not the fixture's away team is taken as side 0.
    MATCH_TEAM_STATS &side = stats->sides[fixture->away_team == team ? 1 : 0];
    if (manager) {
        const bool national = cup && cup->get_nation();
        const int32_t n = is_foreign_in_national(*manager, *team, cup) ? placing.weight / 2 : placing.weight;
        const int32_t w = national ? placing.weight / 2 : placing.weight;
        // Works on the figures in the match stats and not on the manager himself, unlike
        // raise_manager_reputations. The three take the full weight, the weight halved for a
        // foreigner in a national cup, and the weight halved for any national cup, in that order;
        // a halved weight also halves the floor.
        side.manager_reputations[0] = raise_side_figure(side.manager_reputations[0], level, placing.weight);
        side.manager_reputations[1] = raise_side_figure(side.manager_reputations[1], level, n);
        side.manager_reputations[2] = raise_side_figure(side.manager_reputations[2], level, w);
    }

    const PERSON_HISTORY line = honour_line(placing.kind, team, cup);
    if (manager) {
        STAFF_RECORDS::add_staff_history(manager, line);
        // Winners alone have the win counted and earn points; a runner up or third-placed manager
        // gets just his line.
        STAFF_RECORDS *records = placing.kind == kinds::cup_winners && is_non_player(manager) ? records_of(manager) : nullptr;
        if (records) {
            ++records->cup_wins;
            // Half the fourth power of the level: level 10 gives 10000 x 0.5 = 5000, level 20
            // gives 80000. The first factor is a double, so the whole product is computed in
            // floating point.
            add_points(*records, team, static_cast<int32_t>(static_cast<double>(level) * level * level * level * 0.5));
        }
    }
    add_line_for_chairman(team, line);
    for (int32_t i = 0; i < MATCH_TEAM_STATS::player_count; ++i) {
        const MATCH_PLAYER_STATS &taking_part = side.players[i];
        // A negative person index is an empty slot and must be skipped before the lookup; the slot
        // number goes along because took_part() asks for it.
        if (taking_part.person < 0 || !taking_part.took_part(i))
            continue;
        PERSON *player = find_person_at(taking_part.person);
        // A manager who also played already has his line from above and must not get a second.
        if (player && player != manager && !player->is_virtual())
            STAFF_RECORDS::add_staff_history(player, line);
    }

    if (placing.kind != kinds::cup_winners)
        return;
    // Covers the player lists of all the club's teams, whether or not the player took part. A
    // winning side without a club, and so any such national side, changes nobody here.
    for (const SQUAD_PLAYER &member : squad_players(team, manager, false)) {
        CONTRACT *contract = member.person->get_contract_with(member.team);
        if (!contract)
            continue;
        change_happiness(*contract, 100);
        const int8_t status = contract->get_squad_status();
        // Statuses 1, 2, 3 and 5 qualify, and each needs the strict shortlist entry, even status
        // 1, which offer_by_status would let through without one.
        if (status != 4 && status >= 1 && status <= 5 && contract_age(*contract) > settled_contract_days &&
            is_shortlisted(club, *member.person, true))
            offer_new_contract(club, *member.person);
    }
}

void add_cup_run_line(int8_t kind, TEAM_BASE *team, COMP *cup, STAGE_NAME *stage_name, STAGE_NAME *round_name,
                      PERSON *manager)
{
    PERSON_HISTORY line = honour_line(kind, team, cup);
    // Stored as indices with -1 for a missing name, because a line has no field for stage names;
    // get_text looks them up again when the line is shown.
    line.value0 = stage_name ? stage_name->get_index() : -1;
    line.value1 = round_name ? round_name->get_index() : -1;
    STAFF_RECORDS::add_staff_history(manager, line);
}

} // namespace

// Rewards a league title in order: club reputation, attendance and ground, the manager, the
// chairman's line, then the squad, split by how much each player played.
void PERSON_RECORD_MANAGER::process_league_win(TEAM_BASE *team, ACTUAL_COMP *league)
{
    if (!team || !league) {
        report_error(true, "PERSON_RECORD_MANAGER::process_league_win() : invalid parameter", 0);
        return;
    }
    if (!league->is_active(true)) {
        report_error(true, "PERSON_RECORD_MANAGER::process_league_win() : Competition not enabled", 0);
        return;
    }
    TEAM *full = dynamic_cast<TEAM *>(team);
    COMP_STATS *comp_stats = league->get_comp_stats();
    const TEAM_COMP_STATS *entry = comp_stats && full ? comp_stats->get_team_stats(full, false) : nullptr;
    // Leaves quietly, without a report, when the side is not a full team, the league is not its
    // division or it has no entry in the league's stats. The code below relies on all three.
    if (!full || full->get_division() != league || !entry)
        return;
    const int32_t level = level_of(league);
    CLUB *club = team->get_club();
    if (club && is_first_team(team))
        lift_club_reputation(*club, level);
    // Happens for whichever of the club's teams won, provided it has a stadium, while the
    // reputation lift above is for the first team. At level 10 the maximum attendance can rise by
    // 200 and the capacity by 750.
    if (club && full->get_stadium()) {
        raise_attendance(*club, level * 20);
        STADIUM *stadium = full->get_stadium();
        if (stadium->capacity < capacity_ceiling)
            stadium->capacity += level * 25 + 500;
    }
    // A player must have played more than a third of the team's league matches to count
    // as a title winner.
    const int32_t threshold = static_cast<int32_t>(entry->games * 0.33);

    const PERSON_HISTORY line = honour_line(kinds::league_champions, team, league);
    PERSON *manager = manager_of(team);
    if (manager) {
        raise_manager_reputations(*manager, *team, level, league);
        STAFF_RECORDS::add_staff_history(manager, line);
        if (STAFF_RECORDS *records = is_non_player(manager) ? records_of(manager) : nullptr) {
            ++records->league_titles;
            // Level 10 brings 50000 points. They go straight to the club season total, as a league
            // title is treated as club work without asking whether the side is national.
            records->year_points += level * 5000;
            records->month_points += level * 5000;
            records->club_season_points += level * 5000;
        }
    }
    add_line_for_chairman(team, line);

    for (const SQUAD_PLAYER &member : squad_players(team, manager, false)) {
        // Someone without stats in this league is passed over entirely: no line, no mood and no
        // happiness.
        const PERSON_COMP_STATS *played = comp_stats->get_person_stats(member.person, false);
        if (!played)
            continue;
        PLAYER *player = PERSON::as_player(member.person);
        CONTRACT *contract = member.person->get_contract_with(team);
        // Above the threshold a player gets the line, 20 mood and 100 happiness, and may be
        // offered a contract; at or below it he gets 10 and 50 and no line.
        if (played->appearances > threshold) {
            STAFF_RECORDS::add_staff_history(member.person, line);
            if (player)
                change_mood(*player, 20);
            if (!contract)
                continue;
            change_happiness(*contract, 100);
            // Not strict here: any shortlist entry the club has for him is enough for statuses 2,
            // 3 and 5.
            if (club && contract_age(*contract) > settled_contract_days)
                offer_by_status(club, *member.person, contract->get_squad_status(), false);
        } else {
            if (player)
                change_mood(*player, 10);
            if (contract)
                change_happiness(*contract, 50);
        }
    }
}

// The history lines name the league left, and the points and attendance follow its level; the
// manager's reputations follow the level of the league entered.
void PERSON_RECORD_MANAGER::process_promotion(TEAM_BASE *team, COMP *league_left, COMP *league_entered,
                                              int32_t percentage)
{
    if (!team || !league_left || !league_entered) {
        report_error(true, "PERSON_RECORD_MANAGER::process_promotion() : invalid parameter", 0);
        return;
    }
    CLUB *club = team->get_club();
    if (club && is_first_team(team))
        club->change_reputation(1000);
    if (club)
        raise_attendance(*club, level_of(league_left) * 10);

    const PERSON_HISTORY line = honour_line(kinds::promotion, team, league_left);
    PERSON *manager = manager_of(team);
    if (manager) {
        raise_manager_reputations(*manager, *team, level_of(league_entered), league_left);
        STAFF_RECORDS::add_staff_history(manager, line);
        if (STAFF_RECORDS *records = is_non_player(manager) ? records_of(manager) : nullptr) {
            // Level 10 at 50 percent gives 10 x 50 x 2500 / 100 = 12500. The product is taken in
            // 64 bits because it is formed before the division; the percentage scales the points
            // and nothing else.
            const int32_t points = static_cast<int32_t>(static_cast<int64_t>(level_of(league_left)) * percentage * 2500 / 100);
            records->year_points += points;
            records->club_season_points += points;
            records->month_points += points;
        }
    }
    add_line_for_chairman(team, line);

    // The last argument lets a team without a club still cheer up its own players; the contract
    // offers below need a club.
    for (const SQUAD_PLAYER &member : squad_players(team, manager, true)) {
        // The mood rises before the contract is looked at, so players without a contract or with a
        // recent one share in it too.
        if (PLAYER *player = PERSON::as_player(member.person))
            change_mood(*player, 15);
        CONTRACT *contract = member.person->get_contract_with(member.team);
        // Exactly 300 days is long enough here. A newer contract gets neither the happiness nor an
        // offer.
        if (!contract || contract_age(*contract) < settled_contract_days)
            continue;
        change_happiness(*contract, 75);
        if (club)
            offer_by_status(club, *member.person, contract->get_squad_status(), true);
    }
}

// The mirror of a promotion for reputations and mood, with no points taken from the manager and
// happiness left alone.
void PERSON_RECORD_MANAGER::process_relegation(TEAM_BASE *team, COMP *league_left)
{
    if (!team || !league_left) {
        report_error(true, "PERSON_RECORD_MANAGER::process_relegation() : invalid parameter", 0);
        return;
    }
    CLUB *club = team->get_club();
    if (club && is_first_team(team)) {
        club->change_reputation(-1000);
        // Whatever the fall leaves, a relegated first team's club ends at 750 or more.
        if (club->get_reputation() < relegation_floor)
            club->set_reputation(relegation_floor);
    }

    const int32_t level = level_of(league_left);
    const PERSON_HISTORY line = honour_line(kinds::relegation, team, league_left);
    PERSON *manager = manager_of(team);
    if (manager) {
        NON_PLAYER *staff = PERSON::as_non_player(manager);
        if (staff && staff->get_staff_data()) {
            // At level 10 the current reputation falls by 160, the home one by 160 or by 80 for a
            // foreigner in a national league, and the world one by 80 in any league. The clamp
            // keeps each at 1 or above.
            const int32_t national_fall = is_foreign_in_national(*manager, *team, league_left) ? level * 8 : level * 16;
            staff->set_current_reputation(clamp_reputation(staff->get_current_reputation() - level * 16));
            staff->set_home_reputation(clamp_reputation(staff->get_home_reputation() - national_fall));
            staff->set_world_reputation(clamp_reputation(staff->get_world_reputation() - level * 8));
        }
        STAFF_RECORDS::add_staff_history(manager, line);
    }
    add_line_for_chairman(team, line);

    for (const SQUAD_PLAYER &member : squad_players(team, manager, true)) {
        CONTRACT *contract = member.person->get_contract_with(member.team);
        // Unlike in a promotion, a player without a contract with his side is passed over before
        // the mood changes.
        if (!contract)
            continue;
        PERSON &person = *member.person;
        PLAYER *player = PERSON::as_player(&person);
        if (player)
            change_mood(*player, -15);
        const int8_t status = contract->get_squad_status();
        // The share of his reputations a player keeps: 0.9 for statuses 1 and 2, 0.95 for 3 to 5.
        // Any other status leaves the loop here with just the mood changed.
        double keep = 0.0;
        if (status == 1 || status == 2)
            keep = 0.9;
        else if (status >= 3 && status <= 5)
            keep = 0.95;
        else
            continue;
        if (player) {
            // The result is truncated: 5001 at 0.9 becomes 4500.
            player->set_current_reputation(static_cast<int16_t>(player->get_current_reputation() * keep));
            player->set_home_reputation(static_cast<int16_t>(player->get_home_reputation() * keep));
            player->set_world_reputation(static_cast<int16_t>(player->get_world_reputation() * keep));
        }
        // Statuses 1 and 2 are the ones left by this test, as lower ones were passed over above;
        // both need the strict shortlist entry.
        if (status <= 2 && contract_age(*contract) > settled_contract_days && is_shortlisted(club, person, true))
            offer_new_contract(club, person);
    }
}

void PERSON_RECORD_MANAGER::process_cup_win(TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats)
{
    process_cup_placing(cup_winners, team, fixture, stats);
}

void PERSON_RECORD_MANAGER::process_cup_runner_up(TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats)
{
    process_cup_placing(cup_runners_up, team, fixture, stats);
}

void PERSON_RECORD_MANAGER::process_cup_third_placed(TEAM_BASE *team, const FIXTURE *fixture, MATCH_STATS *stats)
{
    process_cup_placing(cup_third_place, team, fixture, stats);
}

void PERSON_RECORD_MANAGER::process_cup_team_through(TEAM_BASE *team, COMP *cup, STAGE_NAME *stage_name,
                                                     STAGE_NAME *round_name, int32_t percentage)
{
    if (!team) {
        report_error(true, "PERSON_RECORD_MANAGER::process_cup_team_through() : invalid parameter", 0);
        return;
    }
    PERSON *manager = manager_of(team);
    // A manager who is not a non-player gets neither line nor points for going through, whereas
    // process_cup_team_out writes its line for any manager.
    if (!manager || !is_non_player(manager))
        return;
    add_cup_run_line(kinds::cup_through, team, cup, stage_name, round_name, manager);
    if (STAFF_RECORDS *records = records_of(manager)) {
        const int32_t level = level_of(cup);
        // The percentage is multiplied in and not divided by 100: level 10 at 50 gives 10 x 10 x
        // 50 = 5000. Without a cup the level is 0, so the line is written and no points are added.
        add_points(*records, team, level * level * percentage);
    }
}

void PERSON_RECORD_MANAGER::process_cup_team_out(TEAM_BASE *team, COMP *cup, STAGE_NAME *stage_name,
                                                 STAGE_NAME *round_name)
{
    if (!team) {
        report_error(true, "PERSON_RECORD_MANAGER::process_cup_team_out() : invalid parameter", 0);
        return;
    }
    // Going out writes the manager's line and touches no points; neither the chairman nor the
    // players get a line for a cup run.
    if (PERSON *manager = manager_of(team))
        add_cup_run_line(kinds::cup_out, team, cup, stage_name, round_name, manager);
}
