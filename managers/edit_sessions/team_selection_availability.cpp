// The team selection's services for the screens: the assistant's picking of the empty
// places, and the availability report for a selection or a whole squad.

#include "managers/edit_sessions/team_selection_edit_session.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/injury.h"
#include "database/persons/player.h"
#include "database/persons/player_injury.h"
#include "database/persons/player_selection.h"
#include "managers/tactics/squad_availability_report.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics.h"

#include <algorithm>

namespace {

constexpr int32_t starting_places = 11;
// The sheet has 23 slots, so this is 22: 0 to 10 are the eleven and 11 to 22 the places behind it.
constexpr int32_t last_slot = TACTICS_INFO::selection_count - 1;
// 11 + 12 = 23, so without a fixture the bench reaches exactly to the end of the sheet.
constexpr uint8_t bench_without_fixture = 12;
// A player is new to the club this long after joining it.
constexpr int32_t debut_days = 60;
// A rating from which a player counts in a position.
constexpr uint8_t position_rating = 15;

namespace position_masks {
// Single bits in the same format as the tactic's position flags, because auto_select joins both
// kinds of mask into one list for the picker.
constexpr uint16_t goalkeeper = 1;
constexpr uint16_t defender = 4;
constexpr uint16_t midfielder = 16;
constexpr uint16_t forward = 64;
} // namespace position_masks

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Without a fixture or a competition the type is 0, which is neither code, so the answer is false.
bool is_friendly_comp(const FIXTURE *fixture)
{
    const uint8_t type = fixture && fixture->competition ? fixture->competition->get_type_code() : 0;
    return type == 9 || type == 13;
}

// Looks at the injury at index 0 and gives null when a link of the chain is missing, so callers
// test the result. The player himself must not be null.
INJURY *injury_of(PLAYER *player)
{
    ACTUAL_PLAYER *actual = player->get_actual_player();
    const PLAYER_INJURY *injury = actual ? actual->get_injury(0) : nullptr;
    return injury ? injury->get_injury() : nullptr;
}

// True for a first team's player with no club appearances yet who joined less than 60 days ago:
// day 59 still counts, day 60 does not. The days run up to the current game date, not the
// fixture's. Friendlies name no debutants.
bool is_new_at_club(PLAYER *player, const TEAM_BASE *team, const FIXTURE *fixture)
{
    if (!team || team->get_kind() != TEAM_BASE::first_team || !team->get_club() || is_friendly_comp(fixture))
        return false;
    const ACTUAL_PLAYER *actual = player->get_actual_player();
    if (actual && actual->get_club_total(PLAYER_CLUB_TOTALS::club_appearances) != 0)
        return false;
    return today().get_approx_days_since(player->get_club_team_date()) < debut_days;
}

// Scans the whole list before adding. A man who takes several kinds of set piece would otherwise
// be listed once for each.
void add_once(SQUAD_AVAILABILITY_REPORT::PERSON_LIST &list, PERSON *person)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == person)
            return;
    list.add(person);
}

// The bench's balance of positions, each player counted once by his first rated group.
struct BENCH_COUNTS
{
    int32_t goalkeepers = 0;
    int32_t defenders = 0;
    int32_t midfielders = 0;
    int32_t forwards = 0;

    void count(const PLAYER &player)
    {
        // The order of the tests decides for versatile men: one rated 15 in both defence and
        // midfield counts as a defender. A man who reaches 15 in none of the tested positions
        // falls through to the forwards.
        if (player.get_goalkeeper_rating() >= position_rating)
            ++goalkeepers;
        else if (player.get_sweeper_rating() >= position_rating || player.get_defender_rating() >= position_rating)
            ++defenders;
        else if (player.get_defensive_midfielder_rating() >= position_rating ||
                 player.get_midfielder_rating() >= position_rating ||
                 player.get_attacking_midfielder_rating() >= position_rating)
            ++midfielders;
        else
            ++forwards;
    }

    // A goalkeeper first; then whichever of midfield and attack lags behind the defence.
    uint16_t take_next()
    {
        // Each branch raises its own count before returning, so the next call sees that place as
        // filled. From an empty bench, seven calls give goalkeeper, defender, midfielder, forward,
        // defender, midfielder, forward.
        if (goalkeepers == 0) {
            ++goalkeepers;
            return position_masks::goalkeeper;
        }
        if (midfielders < defenders || forwards < defenders) {
            // On a tie the midfielder goes first. With two defenders and nobody else outfield, the
            // calls give midfielder, forward, midfielder, forward, and then a defender again.
            if (forwards < midfielders) {
                ++forwards;
                return position_masks::forward;
            }
            ++midfielders;
            return position_masks::midfielder;
        }
        ++defenders;
        return position_masks::defender;
    }
};

} // namespace

void classify_player_availability(PLAYER *player, TEAM_BASE *team, const FIXTURE *fixture,
                                  SQUAD_AVAILABILITY_REPORT &report, bool full, const ARRAY<FIXTURE *, int32_t> *extra)
{
    if (!player || player->is_virtual())
        return;
    // The player is judged on the day of the match when there is one, since a ban or injury may
    // have ended by then.
    const QV_SHORT_DATE date = fixture ? QV_SHORT_DATE(fixture->date) : today();
    uint8_t reason = 0;
    // The call also fills in reason, which picks the report list further down when he cannot play.
    if (player->get_availability(team, date, fixture, reason, extra)) {
        // Without full the report is only about men who cannot play, so an available one leaves no
        // trace.
        if (!full)
            return;
        INJURY *injury = injury_of(player);
        // He can play but still carries an injury. Player and injury are added together so that
        // the same index in both lists speaks of the same man.
        if (player->get_injury_state() == 1 && injury) {
            report.doubtful.add(player);
            report.doubtful_injuries.add(injury);
        } else if (!extra && is_new_at_club(player, team, fixture)) {
            // Reached only without extra fixtures and when he is not doubtful, so a doubtful
            // newcomer is not listed twice.
            report.debutants.add(player);
        }
        return;
    }
    SQUAD_AVAILABILITY_REPORT::PERSON_LIST *list = report.get_reason_list(reason);
    // A reason that has no list in the report drops the player without a trace.
    if (!list)
        return;
    // Without full an injured man skips this block and is added below like the others, with no
    // injury beside him.
    if (full && reason == unavailable_reasons::injured) {
        // The team news names the injury: without one he is not listed.
        if (INJURY *injury = injury_of(player)) {
            list->add(player);
            report.injured_injuries.add(injury);
        }
        return;
    }
    list->add(player);
    if (full && reason == unavailable_reasons::international_duty) {
        // Falls back to his nationality when he has no national team, so that duty_nations gains
        // one entry for each man added here and stays in step with the list.
        const TEAM_BASE *side = player->get_national_team();
        report.duty_nations.add(side ? side->get_nation() : player->get_nationality());
    }
}

void fill_team_availability_report(TEAM_BASE *team, const FIXTURE *fixture, SQUAD_AVAILABILITY_REPORT &report,
                                   const ARRAY<FIXTURE *, int32_t> *extra)
{
    // Cleared before the team is checked, so a team that is not a TEAM leaves an empty report
    // rather than the previous one.
    report.reset();
    auto *side = dynamic_cast<TEAM *>(team);
    if (!side)
        return;
    auto &players = side->get_players();
    // Empty entries need no test here, because classify_player_availability returns at once on
    // null.
    if (side->is_human_managed(false))
        for (int32_t i = 0; i < players.get_count(); ++i)
            classify_player_availability(players.get(i).get(), team, fixture, report, true, extra);
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    // The second pass looks for men on the sheet who come from elsewhere. It covers all 23 slots,
    // and without a tactics manager it does not run at all.
    for (int32_t slot = 0; tactics && slot <= last_slot; ++slot) {
        PLAYER *player = tactics->get_selected_player(team, slot, TACTICS_MANAGER::current_set);
        if (!player || player->get_club_team() == team)
            continue;
        // A man found in the squad list is passed over: for a human-run team the first loop has
        // already sorted him, and a second call would add him again.
        bool listed = false;
        for (int32_t i = 0; !listed && i < players.get_count(); ++i)
            listed = players.get(i).get() == player;
        if (!listed)
            classify_player_availability(player, team, fixture, report, true, extra);
    }
}

void TEAM_SELECTION_EDIT_SESSION::fill_availability_report(const FIXTURE *fixture,
                                                           SQUAD_AVAILABILITY_REPORT &report) const
{
    // The bench comes from the fixture's own substitution rule, while the counts below split the
    // slots by the session's match_squad_size.
    const uint8_t bench = fixture ? get_substitutes_on_bench(int8_t(fixture->substitution_rule)) : bench_without_fixture;
    const FIXTURE_RULES *fixture_rules = fixture ? fixture->get_fixture_rules() : nullptr;
    const SQUAD_SELECTION_RULES *rules = fixture_rules ? fixture_rules->get_rule_list() : nullptr;

    // The reset has to precede the fields set below, or it would wipe them.
    report.reset();
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    report.captain_slot = tactics ? tactics->get_captain_slot(team, set_position) : -1;
    report.bench_size = bench;
    report.missing_numbers = count_missing_squad_numbers();
    // The report then keeps a captain slot of -1, the bench size and no missing numbers.
    if (!tactics)
        return;

    SQUAD_SELECTION_PLAYER_VALUES totals;
    if (rules)
        totals.resize(rules);
    for (int32_t slot = 0; slot <= last_slot; ++slot) {
        PLAYER *player = tactics->get_selected_player(team, slot, set_position);
        if (!player)
            continue;
        // With a match squad of 18, slots 0 to 10 count for the eleven, 11 to 17 for the bench and
        // 18 to 22 as beyond the squad. While no match is known the size is 0, and whatever stands
        // from slot 11 on counts as beyond.
        if (slot < starting_places)
            ++report.first_eleven_count;
        else if (slot < match_squad_size)
            ++report.bench_count;
        else
            ++report.beyond_squad_count;
        // Men past the fixture's bench are counted above but not judged: with a bench of 7, slots
        // from 18 on add nothing to the unavailable lists or the rule totals.
        if (slot >= bench + starting_places)
            continue;
        classify_player_availability(player, team, fixture, report, false, nullptr);
        if (rules) {
            const CONTRACT *contract = player->get_contract_with(team);
            SQUAD_SELECTION_PLAYER_VALUES values;
            // A man without a contract with this team goes into the totals with a wage of 0.
            values.setup(player, team, rules, contract ? contract->weekly_wage : 0);
            // add_all takes an array of pointers, so this one pointer serves as an array of length
            // 1.
            const SQUAD_SELECTION_PLAYER_VALUES *one = &values;
            totals.add_all(&one, 1);
        }
    }
    if (rules) {
        report.rule_totals.copy(totals);
        report.set_rules(rules);
    }

    for (int8_t kind = 0; kind < set_piece_kinds::count; ++kind) {
        const int16_t count = tactics->get_set_piece_taker_count(team, kind, set_position);
        for (int16_t n = 0; n < count; ++n) {
            PLAYER *taker = tactics->get_set_piece_taker(team, kind, n, set_position);
            if (!taker)
                continue;
            const int8_t slot = tactics->find_player_slot(team, taker, set_position);
            // A taker with no slot and one placed from slot 11 on are treated alike: neither
            // starts the match.
            if (slot < 0 || slot >= starting_places)
                add_once(report.takers_not_in_eleven, taker);
        }
    }
}

uint8_t TEAM_SELECTION_EDIT_SESSION::count_missing_squad_numbers() const
{
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    if (!tactics || !TEAM::uses_squad_numbers(team))
        return 0;
    uint8_t missing = 0;
    // The squad size is a byte and could name more slots than the sheet has. While no match is
    // known it is 0, so the loop does not run and the answer is 0.
    const int32_t end = std::min<int32_t>(match_squad_size, TACTICS_INFO::selection_count);
    for (int32_t slot = 0; slot < end; ++slot) {
        const PLAYER *player = tactics->get_selected_player(team, slot, set_position);
        // The number is read as a signed byte, and anything below 0 means he has none. Generated
        // players are not counted.
        if (player && !player->is_virtual() && int8_t(player->get_squad_number_for(team, false)) < 0)
            ++missing;
    }
    return missing;
}

void TEAM_SELECTION_EDIT_SESSION::collect_selection_needs(const FIXTURE *fixture, PLAYER_FILTER filter,
                                                          std::vector<PLAYER *> &candidates,
                                                          std::vector<uint16_t> &starting,
                                                          std::vector<uint16_t> &bench) const
{
    // auto_select may call this twice with the same vectors, so old entries must go first. The
    // early return below then also leaves all three empty.
    candidates.clear();
    starting.clear();
    bench.clear();
    const TACTICS_MANAGER *tactics = get_tactics_manager();
    const TACTICS_INFO *set = tactics ? tactics->get_tactics_info(team, set_position) : nullptr;
    const TACTICS *tactic = tactics ? tactics->get_team_tactics(team, set_position) : nullptr;
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!set || !tactic || !owner)
        return;
    const int32_t bench_size =
        fixture ? get_substitutes_on_bench(int8_t(fixture->substitution_rule)) : bench_without_fixture;
    // Capped at the sheet: a bench of 7 gives an end of 18, and one of 12 gives 23.
    const int32_t end = std::min(starting_places + bench_size, TACTICS_INFO::selection_count);

    for (int32_t t = 0; t < owner->get_team_count(); ++t) {
        // An entry that is not a TEAM becomes null here, and the loop condition then skips it.
        auto *side = dynamic_cast<TEAM *>(owner->get_team(t));
        for (int32_t i = 0; side && i < side->get_players().get_count(); ++i) {
            PLAYER *player = side->get_players().get(i).get();
            if (!player || (filter && !filter(player)))
                continue;
            uint8_t reason = 0;
            // Availability is asked for the selected team, not for the side whose list he is on,
            // because he would play for this one. Without a fixture nobody is ruled out.
            if (fixture && !player->get_availability(team, QV_SHORT_DATE(fixture->date), fixture, reason, nullptr))
                continue;
            candidates.push_back(player);
        }
    }

    // The men already on the bench are counted before a place is asked for, so that take_next
    // balances the bench as a whole and not just its empty places.
    BENCH_COUNTS counts;
    for (int32_t slot = starting_places; slot < end; ++slot)
        if (const PLAYER *player = tactics->get_selected_player(team, slot, set_position))
            counts.count(*player);
    for (int32_t slot = 0; slot < end; ++slot) {
        if (set->get_selected_player(slot) != -1) {
            const PLAYER *held = tactics->get_selected_player(team, slot, set_position);
            // A man who holds a place must not be offered for another. Slots from end on are not
            // visited, so a man standing there stays a candidate and can be moved up.
            std::erase(candidates, held);
            continue;
        }
        // An empty starting place asks for what the tactic wants in that slot. A bench place has
        // no position of its own, so the balance of the bench decides.
        if (slot < starting_places)
            starting.push_back(tactic->get_position_flags(slot));
        else
            bench.push_back(counts.take_next());
    }
}

int32_t TEAM_SELECTION_EDIT_SESSION::leave_out_unavailable(const FIXTURE *fixture)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    if (!tactics || !fixture || !team)
        return 0;
    // Slots past the fixture's bench are left alone, since the men there are not in the match
    // squad.
    const int32_t end =
        std::min(starting_places + get_substitutes_on_bench(int8_t(fixture->substitution_rule)),
                 TACTICS_INFO::selection_count);
    const QV_SHORT_DATE day(fixture->date);
    int32_t taken = 0;
    for (int32_t slot = 0; slot < end; ++slot) {
        const PLAYER *player = tactics->get_selected_player(team, slot, set_position);
        uint8_t reason = 0;
        // A man counts as taken out only when clear_slot reports success, so the answer can be
        // lower than the number of unavailable men.
        if (player && !player->get_availability(team, day, fixture, reason, nullptr) &&
            tactics->clear_slot(team, slot, set_position))
            ++taken;
    }
    // The stored set has changed, so the working copy must follow. The snapshot stays, and revert
    // can still bring the men back.
    if (taken > 0)
        refresh(false);
    return taken;
}

void TEAM_SELECTION_EDIT_SESSION::auto_select(const FIXTURE *fixture, PLAYER_FILTER filter)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    auto *side = dynamic_cast<TEAM *>(team);
    if (!tactics || !side)
        return;
    const TEAM_BASE *other = nullptr;
    // The opponent is whichever side is not this team. Without one its reputation counts as 0
    // below.
    if (fixture)
        other = fixture->home_team == team ? fixture->away_team : fixture->home_team;
    const auto *opponent = dynamic_cast<const TEAM *>(other);

    const uint8_t type = fixture ? fixture->fixture_kind : 0;
    const int32_t difference = int32_t(side->get_reputation()) - (opponent ? opponent->get_reputation() : 0);
    uint32_t criteria = team->is_national() ? 0x209C : 0x4208A;
    if (type == 1 && team->get_kind() != TEAM_BASE::first_team) {
        criteria |= 0x20100;
        // Neither starting value holds the 0x80000 bit, so the exclusive or sets it here.
        criteria ^= 0x80000;
    } else if ((type == 1 || type == 8) && difference > -1000) {
        criteria |= 0x100;
    } else {
        if (difference > 4500)
            criteria |= 0x100;
        if (!team->is_national())
            criteria |= 0x10000;
    }
    if (type == 1) {
        criteria |= 1u << 27;
        // This flips the bit: it is cleared where the last branch set it for a club side and set
        // in the other cases. Moving this step above the branches would change the result.
        criteria ^= 0x10000;
    }

    std::vector<PLAYER *> candidates;
    std::vector<uint16_t> masks;
    std::vector<uint16_t> bench;
    collect_selection_needs(fixture, filter, candidates, masks, bench);
    // The eleven comes before the bench: while a starting place would stay empty for want
    // of a free man, a man on the bench, the last first, gives up his place to be picked
    // again with the others.
    const int32_t shortfall = int32_t(masks.size()) - int32_t(candidates.size());
    // With three empty starting places and one candidate the shortfall is 2, so up to two men
    // leave the bench, searched from its last slot down.
    if (shortfall > 0) {
        const int32_t bench_size =
            fixture ? get_substitutes_on_bench(int8_t(fixture->substitution_rule)) : bench_without_fixture;
        const int32_t end = std::min(starting_places + bench_size, TACTICS_INFO::selection_count);
        int32_t freed = 0;
        for (int32_t slot = end - 1; slot >= starting_places && freed < shortfall; --slot)
            if (tactics->get_selected_player(team, slot, set_position) &&
                tactics->clear_slot(team, slot, set_position))
                ++freed;
        // The needs are gathered afresh, because the freed men are candidates again if they pass
        // the filter and the availability test, and the freed slots are now empty bench places.
        if (freed > 0)
            collect_selection_needs(fixture, filter, candidates, masks, bench);
    }
    const int32_t empty_starting = int32_t(masks.size());
    // The bench gets only what the eleven leaves over. With 5 candidates, 2 empty starting places
    // and 7 on the bench, min(7, 3) gives 3; with fewer candidates than starting places the
    // maximum keeps it at 0.
    const int32_t bench_places =
        std::max<int32_t>(0, std::min<int32_t>(int32_t(bench.size()), int32_t(candidates.size()) - empty_starting));
    // Starting masks come first and bench masks after them, matching the two counts handed to the
    // picker.
    masks.insert(masks.end(), bench.begin(), bench.begin() + bench_places);
    // Each starting place is valued for its side as well as its line: a left back's place
    // asks for a man who plays on the left. The bench places name no side.
    std::vector<uint16_t> sides(masks.size(), 0);
    for (int32_t need = 0; need < empty_starting; ++need)
        sides[size_t(need)] = uint16_t(masks[size_t(need)] & position_bits::sides);
    // Entries start as null, so a place that gets no choice is recognised below and stays empty.
    std::vector<PLAYER *> chosen(masks.size(), nullptr);
    if (!masks.empty() && !candidates.empty()) {
        const FIXTURE_RULES *fixture_rules = fixture ? fixture->get_fixture_rules() : nullptr;
        // The picker takes the number of candidates in 16 bits, so it is capped before the cast; a
        // plain cast of 65536 would give 0.
        select_best_players_for_positions(
            candidates.data(), uint16_t(std::min<size_t>(candidates.size(), UINT16_MAX)), masks.data(),
            uint8_t(empty_starting), uint8_t(bench_places), chosen.data(), criteria, side, nullptr,
            dynamic_cast<NON_PLAYER *>(side->get_manager()), 0, sides.data(), nullptr,
            fixture_rules ? fixture_rules->get_rule_list() : nullptr, 0);
    }

    // The needs were gathered from the empty slots upwards, so the n-th choice goes into
    // the n-th empty slot.
    const TACTICS_INFO *set = tactics->get_tactics_info(team, set_position);
    const int32_t placements = std::min<int32_t>(int32_t(chosen.size()), int32_t(candidates.size()));
    int32_t placed = 0;
    for (int32_t slot = 0; set && slot <= last_slot && placed < placements; ++slot) {
        if (set->get_selected_player(slot) != -1)
            continue;
        if (PLAYER *player = chosen[size_t(placed)])
            tactics->place_player(team, player, slot, set_position);
        // Counts the empty slot as dealt with even when its choice is null. Otherwise the later
        // choices would slide into the wrong slots.
        ++placed;
    }
    // The snapshot is not touched, so revert can undo the assistant's picks.
    refresh(false);
}
