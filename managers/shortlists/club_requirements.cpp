// A computer club's requirements: the slots of its squad and staff laid out from a
// template, its own players fitted into them, every player given a squad and transfer
// status, the transfer budget shared among the slots that need filling and the searches
// for the slots whose holders fall short.

#include "managers/shortlists/shortlist_man.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person_parts.h"
#include "database/persons/player_injury.h"
#include "database/persons/player_selection.h"
#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game/deferred_command.h"
#include "game/game.h"
#include "managers/market_counters.h"
#include "managers/morale/morale_values.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Position flags of the template's slots.
constexpr uint16_t GK = 0x1, SW = 0x2, D = 0x4, DM = 0x8, M = 0x10, ST = 0x40;
// A slot's mask joins the line of the pitch, in the low bits, with the side, in the bits from 0x80
// up: DL is D (0x4) with 0x80, and ML is M (0x10) with the same 0x80. The three central defenders
// also carry 0x2000, which position_class tests for.
constexpr uint16_t DL = 0x84, DR = 0x804, DCL = 0x2104, DC = 0x2204, DCR = 0x2404;
constexpr uint16_t DML = 0x88, DMC = 0x208, DMR = 0x808;
constexpr uint16_t ML = 0x90, MCL = 0x110, MC = 0x210, MCR = 0x410, MR = 0x810;
// The attacking midfield line is 0x20, which has no constant of its own; position_class counts it
// as midfield through the mask 0x38.
constexpr uint16_t AML = 0xA0, AMC = 0x220, STL = 0x140, STC = 0x240, STR = 0x440;

// Players a review considers at most.
constexpr int32_t most_candidates = 200;
// The progress of the new game's shortlisting is sent every so many clubs.
constexpr int32_t progress_every = 50;

// The outfield slots of one formation. The first-choice goalkeeper is not in it:
// fill_requirement_template puts GK ahead, so that the keeper and first take entries 0 to 10,
// second takes 11 to 20 and reserves 21 to 24.
struct FORMATION_SLOTS
{
    uint8_t formation;
    uint16_t first[10];
    uint16_t second[10];
    uint16_t reserves[4];
};

// Searched by formation number. A number without a row, such as 3, falls back to other_formation.
// The order inside a row ties each mask to an entry index, but within one group of ten the index
// makes no difference to the squad status given.
constexpr FORMATION_SLOTS formation_slots[] = {
    {1, {DMR, DML, DCR, SW, DCL, MCR, AMC, MCL, STR, STL}, {DMR, DML, DCR, SW, DCL, MCR, AMC, MCL, STR, STL},
     {GK, D, M, ST}},
    {2, {DMR, DML, DCR, DC, DCL, MCR, AMC, MCL, STR, STL}, {DMR, DML, DCR, DC, DCL, MCR, AMC, MCL, STR, STL},
     {GK, D, M, ST}},
    {4, {DR, DL, DCR, DCL, MC, ML, MR, STL, STR, STC}, {DR, DL, DCR, DCL, MC, ML, MR, STL, STR, STC},
     {GK, D, M, ST}},
    {5, {DR, DL, DCR, DCL, 0x820, AML, MCR, MCL, STR, STL}, {DR, DL, DCR, DCL, 0x820, AML, MCR, MCL, STR, STL},
     {GK, D, M, ST}},
    {6, {MR, ML, DCR, DC, DCL, MCR, DMC, MCL, STR, STL}, {MR, ML, D, DC, D, MCR, DM, MCL, STR, STL},
     {GK, D, M, ST}},
    {7, {DR, DL, DCR, DCL, DMC, AMC, MCR, MCL, STL, STR}, {DR, DL, DCR, DCL, DMC, AMC, MCR, MCL, STL, STR},
     {GK, D, M, ST}},
    {8, {DR, DL, DCR, DCL, MR, ML, MCR, MCL, MC, STC}, {DR, DL, DCR, DCL, MR, ML, MCR, MCL, MC, STC},
     {GK, D, M, ST}},
    {9, {DC, DCR, DCL, MR, ML, MCR, MCL, MC, STL, STR}, {DC, DCR, DCL, MR, ML, MCR, MCL, MC, STL, STR},
     {GK, GK, D, M}},
};

// Four defenders, four midfielders and two strikers. Its formation number is not compared with
// anything; the record is used when the search through formation_slots finds no match.
constexpr FORMATION_SLOTS other_formation = {
    0, {DR, DL, DCR, DCL, MR, ML, MCR, MCL, STR, STL}, {DR, DL, DCR, DCL, MR, ML, MCR, MCL, STR, STL},
    {GK, D, M, ST}};

// The 11 and 21 slot lists ignore the manager's formation. Unlike FORMATION_SLOTS::first, this
// array holds its own goalkeeper, so nothing may be added ahead of it.
constexpr uint16_t eleven[11] = {GK, DR, DL, DCR, DCL, MR, ML, MCR, MCL, STR, STL};
// Follows eleven in a 21 slot list, so its keeper lands on entry 11 and its last three masks on
// entries 18 to 20, which review_club_squad treats as prospects.
constexpr uint16_t second_ten[10] = {GK, D, D, M, M, ST, ST, D, M, ST};
constexpr uint16_t four[4] = {GK, DC, MC, STC};

// The staff slots that follow the players of a full list, by job.
constexpr uint8_t staff_jobs[] = {
    job_codes::manager, job_codes::assistant_manager, job_codes::coach,          job_codes::coach,
    job_codes::coach,   job_codes::coach,             job_codes::coach,          job_codes::physiotherapist,
    job_codes::physiotherapist, job_codes::scout,     job_codes::scout,          job_codes::scout,
    job_codes::scout,   job_codes::scout,
};

DATABASE_TABLE *clubs_table()
{
    DATABASE *database = get_database();
    return database ? database->get_table(table_ids::clubs) : nullptr;
}

// Checks the range, so the club number -1 of an unused list gives nullptr instead of a read
// outside the table.
CLUB *club_at(int32_t index)
{
    const DATABASE_TABLE *clubs = clubs_table();
    return clubs && index >= 0 && index < clubs->get_count() ? dynamic_cast<CLUB *>(clubs->get_record(index))
                                                             : nullptr;
}

bool is_active(const COMP *comp)
{
    return comp && comp->is_active(true);
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_player_slot(const SHORTLIST_ENTRY &entry)
{
    return entry.job == job_codes::player;
}

// Offer number 0 is a real offer; a negative number means there is none.
bool has_open_offer(const SHORTLIST_ENTRY &entry)
{
    return entry.offer_id >= 0;
}

// 0 goalkeeper, 1 defender, 2 midfielder, 3 any other position.
int32_t position_class(uint16_t flags)
{
    // The tests run from the back of the pitch forward, so a mask that covers several lines is
    // classed by the rearmost one: D with M counts as a defender.
    if (flags & GK)
        return 0;
    if (flags & (D | SW | 0x2000))
        return 1;
    if (flags & 0x38)
        return 2;
    return 3;
}

// The slot's share of the transfer budget, relative to the other open slots. A status 2 striker at
// need level 2 weighs 20, while a status 4 defender at need level 1 weighs 2.
int32_t budget_weight(const SHORTLIST_ENTRY &entry)
{
    static constexpr int32_t level_two[4][4] = {{10, 15, 19, 20}, {5, 7, 9, 10}, {3, 4, 5, 5}, {1, 2, 3, 3}};
    static constexpr int32_t level_one[4][4] = {{5, 7, 9, 10}, {2, 3, 4, 5}, {2, 2, 2, 2}, {1, 1, 1, 1}};
    // This also keeps the row inside the tables, which have rows for statuses 2 to 5 alone.
    if (entry.squad_status < 2 || entry.squad_status > 5)
        return 0;
    const int32_t row = entry.squad_status - 2;
    const int32_t column = position_class(entry.position_flags);
    switch (SHORTLIST_MAN::get_need_level(entry)) {
    case 2:
        return level_two[row][column];
    case 1:
        return level_one[row][column];
    // A slot that is just about adequate still draws a little money if it belongs to status 2.
    case 0:
        return entry.squad_status == 2 ? 1 : 0;
    // Levels 3 and 4 mean the holder is well above what the slot asks, so no money goes there.
    default:
        return 0;
    }
}

// Staff slot fee bands by club reputation: manager, assistant, coach, physio and scout.
struct STAFF_BAND
{
    int32_t from;
    int32_t manager, assistant, coach, other;
};

// Must stay sorted from the highest reputation down, because staff_band_for takes the first band
// reached. The last row's very low bound catches the small clubs.
constexpr STAFF_BAND staff_bands[] = {
    {8000, 1000000, 400000, 200000, 100000}, {6000, 600000, 200000, 100000, 50000},
    {4000, 400000, 100000, 50000, 30000},    {2000, 100000, 50000, 30000, 20000},
    {-32768, 35000, 15000, 5000, 5000},
};

// At reputation 6500 the 6000 band applies: 600000 for a manager, 200000 for an assistant, 100000
// for a coach and 50000 for a physio or scout.
int32_t staff_band_for(int32_t reputation, uint8_t job)
{
    for (const STAFF_BAND &band : staff_bands)
        if (reputation >= band.from) {
            if (job == job_codes::manager)
                return band.manager;
            if (job == job_codes::assistant_manager)
                return band.assistant;
            return job == job_codes::coach ? band.coach : band.other;
        }
    return 0;
}

// Looks at the first injury record alone. Zero stands for a fit player, a null player and a
// missing record alike.
int32_t injury_days_left(const ACTUAL_PLAYER *player)
{
    if (!player || !player->is_injured() || player->get_injury_count() <= 0)
        return 0;
    const PLAYER_INJURY *injury = player->get_injury(0);
    const QV_SHORT_DATE now = today();
    return injury ? injury->get_days_left(&now) : 0;
}

// Goes through the club's teams in order and returns the first contract held with one of them. A
// null club gives nullptr, but the player must not be null.
CONTRACT *club_contract_of(const PERSON *player, const CLUB *club)
{
    for (int32_t t = 0; club && t < club->get_team_count(); ++t)
        if (CONTRACT *contract = player->get_contract_with(club->get_team(t)))
            return contract;
    return nullptr;
}

// The transfer status the review writes, keeping a listing the player asked for.
void set_listing(CONTRACT *contract, uint8_t status)
{
    if (!contract)
        return;
    const uint8_t own_request = contract->transfer_status & transfer_status_flags::listed_by_request;
    contract->set_transfer_status(static_cast<uint8_t>(status | own_request));
}

// Three of the four marks are enough. Professionalism 4, sportsmanship 3 and temperament 4 make a
// troublemaker even when the remaining attribute is a harmless 10.
bool is_troublemaker(const PERSON *player)
{
    const int32_t marks = (player->get_attribute_7() > 15 ? 1 : 0) + (professionalism(player) < 5 ? 1 : 0) +
                          (sportsmanship(player) < 5 ? 1 : 0) + (temperament(player) <= 4 ? 1 : 0);
    return marks >= 3;
}

// The ten position and side ratings: goalkeeper to attacker, right, left, central.
int32_t count_strong_positions(const PLAYER *player)
{
    static constexpr int32_t items[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11};
    int32_t strong = 0;
    for (const int32_t item : items)
        if (player->get_data_value(item) >= 16)
            ++strong;
    return strong;
}

// Sets an age and length of stay test before a test of promise. A missing judge counts as 0 for
// both of his ratings, which makes each test harder to pass.
bool is_promising_youngster(const ACTUAL_PLAYER *player, const NON_PLAYER *judge, const TEAM *team)
{
    const int32_t age = player->get_age(nullptr);
    if (age >= 24)
        return false;
    const int32_t youth_rating = judge ? judge->get_working_with_youngsters() : 0;
    // A better youth coach is given more patience. With a rating of 10 the player is given up once
    // he has been there more than 550 days and is over 20 (10 / 4 is 2, plus 18).
    if (player->get_days_at_club(false) > 55 * youth_rating && age > youth_rating / 4 + 18)
        return false;
    // Promise is measured against the side's reputation with a grey zone between. Potential 120
    // and judging 12 make 132, giving bounds of 5940 and 6600: reputation 5900 passes at once,
    // 6700 fails, and 6000 is decided by whether he is strong in at least three positions or
    // sides.
    const int32_t sum = player->get_potential_ability() + (judge ? judge->get_judging_potential() : 0);
    const int32_t reputation = team ? team->get_reputation() : 0;
    if (sum * 45 >= reputation)
        return true;
    if (sum * 50 < reputation)
        return false;
    return count_strong_positions(player) > 2;
}

// Where the statistics keep his totals for the club, a servant has played 200 times
// for it.
bool is_club_servant(ACTUAL_PLAYER *player)
{
    // So he needs loyalty of 10 or more, an age of 30 or more and at least 1460 days at the club,
    // which is four years of 365 days.
    if (loyalty(player) <= 9 || player->get_age(nullptr) <= 29 || player->get_days_at_club(false) <= 1459)
        return false;
    // Where no totals are kept, loyalty, age and length of stay decide by themselves.
    return !player->get_club_totals(false) || player->get_club_total(PLAYER_CLUB_TOTALS::club_appearances) >= 200;
}

// A player's rating for a slot of no particular position under the criteria.
int32_t rate_player(PLAYER *player, uint32_t criteria, TEAM *team, NON_PLAYER *judge)
{
    return player->get_value_to_club(0, criteria, team, judge, nullptr, -2000000000, 0, 0, 0, 0, 0);
}

} // namespace

// Creates a list for each row of the clubs table, then takes all clubs through
// review_club_at_start twice. The shared verdicts are opened between the passes, because a review
// that assigns squads closes them again.
void SHORTLIST_MAN::build_club_requirements()
{
    club_count = table_size_of_clubs();
    // Lists are found by club index, so clubs that get no slots must still have an element here.
    club_shortlists.assign(static_cast<size_t>(club_count), CLUB_SHORTLIST());
    GAME *game = get_game();
    if (game)
        game->send_progress_text(progress_kinds::creating_shortlists, RAW_STRING(), 0, 100);

    for (int32_t i = 0; i < club_count; ++i) {
        CLUB_SHORTLIST &shortlist = club_shortlists[static_cast<size_t>(i)];
        // A placeholder that matches no row of formation_slots; a review that rebuilds the
        // template replaces it with the judge's preferred formation.
        shortlist.formation = 3;
        const CLUB *club = club_at(i);
        const TEAM *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
        shortlist.size_class = first ? choose_size_class(*club, *first) : shortlist_sizes::none;
        if (shortlist.size_class == shortlist_sizes::none) {
            // A count of 0 marks the list as unused, and later reviews of the club return early on
            // it.
            shortlist.club = -1;
            shortlist.count = 0;
            continue;
        }
        shortlist.club = i;
        // The size class doubles as the number of slots, except for the smallest class, which
        // stands for four.
        shortlist.count = shortlist.size_class == shortlist_sizes::smallest ? 4 : shortlist.size_class;
        shortlist.entries.assign(shortlist.count, SHORTLIST_ENTRY());
        // set_countdowns takes a negative countdown as one that is not running.
        for (SHORTLIST_ENTRY &entry : shortlist.entries)
            entry.countdown = -1;
    }

    rate_ahead = true;
    for (int32_t pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            open_shared_verdicts();
        for (int32_t i = 0; i < club_count; ++i) {
            const CLUB *club = club_at(i);
            review_club_at_start(i, club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr, pass);
            if (game && ((i + 1) % progress_every == 0 || i + 1 == club_count)) {
                // Both passes share one scale. With 400 clubs, the 200th club gives 199 * 100 /
                // 800 = 24 in the first pass and 599 * 100 / 800 = 74 in the second. As i starts
                // from zero, the last message says 99.
                const int32_t percent = (i + pass * club_count) * 100 / (2 * club_count);
                RAW_STRING text;
                text.format("%d percent of shortlisting", percent);
                game->send_progress_text(progress_kinds::creating_shortlists, text, percent, 100);
            }
        }
    }
    rate_ahead = false;
    ahead_facts = {};
    close_shared_verdicts();
}

// Takes down nationality, team, reputation and age once for each record of the position pools,
// under the same index as the pool. The snapshot holds good while nobody changes team, which is
// why review_club_squad closes it before steps that may move players.
void SHORTLIST_MAN::open_shared_verdicts()
{
    shared_verdicts.of_record.assign(position_pools.size(), 0);
    shared_verdicts.homes.assign(position_pools.size(), SHARED_VERDICTS::HOME());
    shared_verdicts.abroad_for_nation.clear();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (size_t i = 0; persons && i < position_pools.size(); ++i) {
        const int32_t slot = position_pools[i].person;
        PLAYER *player =
            slot >= 0 && slot < persons->get_count() ? PERSON::as_player(persons->get_person(slot)) : nullptr;
        // The record keeps its default HOME, so that indexes go on matching the pools.
        if (!player)
            continue;
        SHARED_VERDICTS::HOME &home = shared_verdicts.homes[i];
        home.nation = player->get_nationality();
        home.team = player->get_club_team();
        home.team_nation = home.team ? home.team->get_nation() : nullptr;
        home.home_reputation = player->get_home_reputation();
        home.age = player->get_age(nullptr);
        home.actual = PERSON::as_actual_player(player) != nullptr;
        home.known = true;
    }
    shared_verdicts.open = true;
}

// May be called when nothing is open, and review_club_squad relies on that. The array of_record is
// left as it is, since open_shared_verdicts fills it with zeros before the next use.
void SHORTLIST_MAN::close_shared_verdicts()
{
    shared_verdicts.open = false;
    shared_verdicts.homes = {};
    shared_verdicts.abroad_for_nation = {};
}

// Gives one byte for each pool record, 1 marking a foreign player who also plays outside the
// club's nation. Returns nullptr when no snapshot is open or the pools have changed size since it
// was taken, so callers need another way. The pointer must not be kept past close_shared_verdicts.
const uint8_t *SHORTLIST_MAN::get_abroad_records(const NATION *club_nation)
{
    if (!shared_verdicts.open || !club_nation || shared_verdicts.homes.size() != position_pools.size())
        return nullptr;
    // The first request for a nation creates an empty array here; the size mismatch below then has
    // it filled, and later requests reuse it.
    std::vector<uint8_t> &abroad = shared_verdicts.abroad_for_nation[club_nation];
    if (abroad.size() != shared_verdicts.homes.size()) {
        abroad.assign(shared_verdicts.homes.size(), 0);
        for (size_t i = 0; i < abroad.size(); ++i) {
            const SHARED_VERDICTS::HOME &home = shared_verdicts.homes[i];
            // For a club of nation A, a player of nation B at a team in B gets 1, while the same
            // player at a team in A gets 0.
            abroad[i] = home.known && home.nation && home.nation != club_nation && home.team &&
                                home.team_nation != club_nation
                            ? 1
                            : 0;
        }
    }
    return abroad.data();
}

// Tries the rules from the largest list down and returns at the first that fits. Clubs in an
// active division get the full list; for the others the number of real players, the division and
// the reputation decide.
uint8_t SHORTLIST_MAN::choose_size_class(const CLUB &club, const TEAM &first)
{
    const COMP *division = first.get_division();
    const int32_t reputation = club.get_reputation();
    const NATION *nation = club.get_nation();
    if (is_active(division) && nation)
        return shortlist_sizes::full;
    const int32_t players = first.count_real_players();
    if (division && players > 16) {
        // With 26 players and a division level of 10, x is 0.5 + 0.5 = 1, so a club needs a
        // reputation above 8000 for the full list and gets 21 slots at 7000.
        const double x = 0.05 * (players - 16) + 0.05 * division->get_reputation_level();
        return reputation * x > 8000 ? shortlist_sizes::full : 21;
    }
    if (nation && first.get_nation() && division && players > 10) {
        // Reached with 11 to 16 players. With 14 players and a division level of 16, x is 0.2 +
        // 0.8 = 1: reputation 6500 gives 21 slots and 5500 gives 11.
        const double x = 0.05 * (players - 10) + 0.05 * division->get_reputation_level();
        return reputation * x > 6000 ? 21 : 11;
    }
    // Clubs that get in here have ten real players or fewer, since the rules above have taken the
    // larger squads.
    if (nation && first.get_nation() && division) {
        if (!is_active(division) && first.get_reputation() > 6000)
            return shortlist_sizes::smallest;
        const RULE_GROUP *group = nation->get_rule_group();
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        // Admits clubs playing exactly one league level below the depth the nation's rules give.
        if (settings && division->get_league_level() == settings->depth + 1)
            return 11;
    }
    return shortlist_sizes::none;
}

// Runs one pass for one club. When the review fails, as it does for a club without a first team or
// a judge, the list is wiped so that the next pass and later updates pass the club by.
void SHORTLIST_MAN::review_club_at_start(int32_t club_index, TEAM *first_team, int32_t pass)
{
    CLUB_SHORTLIST *shortlist = get_club_shortlist(club_index);
    if (!shortlist || shortlist->size_class == shortlist_sizes::none || shortlist->count == 0)
        return;
    const uint8_t flags = pass == 0 ? 0xA3 : 0x43;
    if (review_club_squad(*shortlist, first_team, flags, nullptr))
        return;
    shortlist->club = -1;
    shortlist->size_class = shortlist_sizes::none;
    shortlist->entries.clear();
    shortlist->count = 0;
}

// Gives a club in an active division a list while the game runs, or replaces a list of players
// only. False means that nothing was opened: the club already has a full list, lacks a nation or
// judge, or still has an offer open on a slot.
bool SHORTLIST_MAN::open_club_shortlist(CLUB &club, TEAM &first, uint8_t flags)
{
    CLUB_SHORTLIST *shortlist = get_club_shortlist(club.get_index());
    // A list of players only, kept from outside the leagues, holds no staff posts.
    const bool players_only = shortlist && shortlist->count != 0 && shortlist->size_class != shortlist_sizes::full &&
                              shortlist->size_class != shortlist_sizes::none;
    // Without a judge the review would fail and the club keep none, as at the start.
    if (!shortlist || (shortlist->count != 0 && !players_only) || !is_active(first.get_division()) ||
        !club.get_nation() || !club.get_judge(false))
        return false;
    if (players_only) {
        // It is laid out anew once no slot waits on an offer, its targets let go first.
        for (const SHORTLIST_ENTRY &entry : shortlist->entries)
            if (has_open_offer(entry))
                return false;
        // Has to come before the entries are assigned anew: the targets to withdraw from are known
        // from the old entries alone.
        reset_club_targets(*shortlist, -1);
    }
    // The tests above have made sure of an active division and a nation, so this comes out as the
    // full class.
    shortlist->size_class = choose_size_class(club, first);
    shortlist->club = club.get_index();
    shortlist->formation = 3;
    shortlist->count = shortlist->size_class == shortlist_sizes::smallest ? 4 : shortlist->size_class;
    shortlist->entries.assign(shortlist->count, SHORTLIST_ENTRY());
    for (SHORTLIST_ENTRY &entry : shortlist->entries)
        entry.countdown = -1;
    // The entries are blank at this point. Without the rebuild flag they would get no job,
    // position or squad status, and the review would have nothing to fill.
    if (review_club_squad(*shortlist, &first,
                          static_cast<uint8_t>(flags | squad_review_flags::update | squad_review_flags::rebuild_template),
                          nullptr))
        return true;
    shortlist->club = -1;
    shortlist->size_class = shortlist_sizes::none;
    shortlist->entries.clear();
    shortlist->count = 0;
    return false;
}

// Reviews an existing list again. The offer key names an offer whose slot is to be released
// although the offer is open, and the excluded person is kept out of the squad and the searches.
void SHORTLIST_MAN::update_club_requirements(int32_t club_index, PERSON *excluded, uint8_t flags, int32_t offer_key)
{
    if (club_index < 0 || club_index > club_count || !transfers_enabled)
        return;
    if (!clubs_table()) {
        report_error(true, "SHORTLIST_MAN::update_club_requirements() - Unable to get club table pointer", 0);
        return;
    }
    CLUB_SHORTLIST *shortlist = get_club_shortlist(club_index);
    const CLUB *club = club_at(club_index);
    TEAM *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    if (!shortlist || shortlist->count == 0 || !first)
        return;
    // assign_squad overwrites targets without withdrawing the club's interest, so skipping this
    // step would leave the club among the shortlisting clubs of players it no longer pursues.
    reset_club_targets(*shortlist, offer_key);
    review_club_squad(*shortlist, first, static_cast<uint8_t>(flags | squad_review_flags::update), excluded);
}

void SHORTLIST_MAN::reset_club_targets(CLUB_SHORTLIST &shortlist, int32_t offer_key)
{
    CLUB *club = club_at(shortlist.club);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (SHORTLIST_ENTRY &entry : shortlist.entries) {
        // A slot waiting on an offer keeps its target, unless that offer is the one named. With a
        // key of -1, all slots with open offers are kept.
        if (entry.offer_id >= 0 && entry.offer_id != offer_key)
            continue;
        PERSON *target = persons && entry.target >= 0 && entry.target < persons->get_count()
                             ? dynamic_cast<PERSON *>(persons->get_record(entry.target))
                             : nullptr;
        // A target who is also the holder is the club's own man, in whom there is no interest to
        // withdraw.
        if (target && entry.target != entry.holder && club)
            remove_shortlisted_staff(target, club);
        // Remembers a target who is now at some other club. One without a club, or one who has
        // joined this club, is not noted as lost.
        if (target && entry.target != entry.lost_target && target->get_club() && target->get_club() != club)
            entry.lost_target = entry.target;
        entry.target = -1;
        entry.holder = -1;
        entry.loan_state = 0;
        entry.bid_percent = 0;
    }
}

// Builds masks and jobs side by side and copies them by index. Budgets, countdowns and the
// players' squad statuses are not set here; review_club_squad does that right after the call.
void SHORTLIST_MAN::fill_requirement_template(CLUB_SHORTLIST &shortlist)
{
    std::vector<uint16_t> flags;
    std::vector<uint8_t> jobs;
    const auto add = [&](const uint16_t *list, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            flags.push_back(list[i]);
            jobs.push_back(job_codes::player);
        }
    };
    switch (shortlist.count) {
    case 4:
        add(four, 4);
        break;
    case 11:
        add(eleven, 11);
        break;
    case 21:
        add(eleven, 11);
        add(second_ten, 10);
        break;
    default: {
        const FORMATION_SLOTS *slots = &other_formation;
        for (const FORMATION_SLOTS &known : formation_slots)
            if (known.formation == shortlist.formation)
                slots = &known;
        // The keeper must come first: review_club_squad takes entry 0 as the first-choice
        // goalkeeper and entries below 11 as the first team.
        add(&GK, 1);
        add(slots->first, 10);
        add(slots->second, 10);
        add(slots->reserves, 4);
        for (const uint8_t job : staff_jobs) {
            flags.push_back(0);
            jobs.push_back(job);
        }
        break;
    }
    }
    // Copies no more than both sides hold, so a list shorter than the template loses the
    // template's tail.
    const size_t n = std::min(flags.size(), shortlist.entries.size());
    for (size_t i = 0; i < n; ++i) {
        shortlist.entries[i].job = jobs[i];
        shortlist.entries[i].position_flags = flags[i];
        if (jobs[i] != job_codes::player)
            shortlist.entries[i].squad_status = 1;
    }
}

// Compares cover, the holder's rating less the slot's demand, with the demand itself. At a demand
// of 8000, cover above 4000 is level 4, above 2000 level 3, below -4000 level 2 (for status 2) and
// below -800 level 1; the rest is 0. The numbers are not a scale: 2 is the greatest need, then 1,
// while 3 and 4 mean surplus.
uint8_t SHORTLIST_MAN::get_need_level(const SHORTLIST_ENTRY &entry)
{
    const int32_t c = entry.cover;
    const int32_t w = entry.wage_level;
    // The caps matter for high demands: at 20000, level 4 starts above 5000 and not above 10000.
    if (c > std::min(w / 2, 5000))
        return 4;
    if (c > std::min(w / 4, 2500))
        return 3;
    // Must be tested before level 1, whose wider condition would otherwise take these slots too.
    if (entry.squad_status == 2 && c < -w / 2)
        return 2;
    if (c < -w / 10)
        return 1;
    return 0;
}

// Works in two steps: it sets aside the likely cost of slots that already have an offer or target,
// then splits the rest among the open ones by budget_weight. Starting at a later slot lets the
// review share out again without touching the slots it has dealt with.
int32_t SHORTLIST_MAN::share_transfer_budget(CLUB_SHORTLIST &shortlist, int32_t budget, int32_t first)
{
    CLUB *club = club_at(shortlist.club);
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    int64_t remaining = std::max(budget, 0);
    std::vector<size_t> open;
    int64_t total_weight = 0;
    for (size_t i = static_cast<size_t>(std::max(first, 0)); i < shortlist.entries.size(); ++i) {
        SHORTLIST_ENTRY &entry = shortlist.entries[i];
        if (!is_player_slot(entry))
            continue;
        if (has_open_offer(entry) || entry.target >= 0) {
            int64_t cost = 0;
            if (has_open_offer(entry)) {
                const TRANSFER_OFFER *offer = transfers ? transfers->get_transfer_offer(entry.offer_id) : nullptr;
                // An offer that can no longer be found costs nothing.
                cost = offer ? offer->get_fee() : 0;
            } else if (entry.target != entry.holder && entry.loan_state == 0) {
                PLAYER *target = persons && entry.target < persons->get_count()
                                     ? dynamic_cast<PLAYER *>(persons->get_record(entry.target))
                                     : nullptr;
                // Reached for a target to be bought; a loan or the club's own holder sets nothing
                // aside. The estimate is capped by the slot's limit, as the slot may not spend
                // more.
                const int64_t estimate = target && club ? club->judge_wanted_player_worth(target, &entry) : 0;
                cost = std::min<int64_t>(estimate, entry.max_fee);
            }
            remaining = std::max<int64_t>(remaining - std::max<int64_t>(cost, 0), 0);
            continue;
        }
        open.push_back(i);
        total_weight += budget_weight(entry);
    }
    // Keeps the division below from dividing by zero when all open slots weigh 0.
    total_weight = std::max<int64_t>(total_weight, 1);
    int64_t given = 0;
    for (const size_t i : open) {
        SHORTLIST_ENTRY &entry = shortlist.entries[i];
        // A budget of hundreds of millions times a weight of 20 is past 32 bits.
        entry.max_fee = static_cast<int32_t>(remaining * budget_weight(entry) / total_weight);
        // With 1000000 left and weights of 20, 10 and 10, the limits are 500000, 250000 and
        // 250000. Fractions are dropped, so the sum cannot exceed what was left.
        given += entry.max_fee;
    }
    return static_cast<int32_t>(given);
}

// Sets fee limits for staff posts, starting from a hundredth of the budget. The limit carries over
// from slot to slot and can only fall, so a later post gets no more than an earlier one.
void SHORTLIST_MAN::share_staff_budget(CLUB_SHORTLIST &shortlist, int32_t budget)
{
    const CLUB *club = club_at(shortlist.club);
    const int32_t reputation = club ? club->get_reputation() : TEAM_CONTAINER::default_reputation;
    int32_t limit = std::max(budget / 100, 0);
    for (SHORTLIST_ENTRY &entry : shortlist.entries) {
        if (is_player_slot(entry))
            continue;
        // With a budget of 50000000 at reputation 6500, the manager's limit is 500000, below his
        // band of 600000; the assistant then gets 200000, coaches 100000, and physios and scouts
        // 50000.
        limit = std::min(limit, staff_band_for(reputation, entry.job));
        // A filled post gets no money, though it still lowers the running limit.
        entry.max_fee = entry.holder < 0 ? limit : 0;
    }
}

// Takes the first band reached, so the bands must stay in falling order: reputation 4500 gives 3
// coaches, 1 physio and 3 scouts. Below 2000 the defaults of STAFF_QUOTAS stand.
STAFF_QUOTAS SHORTLIST_MAN::get_staff_quotas(int32_t team_reputation)
{
    STAFF_QUOTAS quotas;
    static constexpr struct { int32_t from, coaches, physios, scouts; } bands[] = {
        {8000, 5, 2, 5}, {6000, 4, 2, 4}, {4000, 3, 1, 3}, {2000, 2, 1, 2},
    };
    for (const auto &band : bands)
        if (team_reputation >= band.from) {
            quotas.coaches = band.coaches;
            quotas.physios = band.physios;
            quotas.scouts = band.scouts;
            return quotas;
        }
    return quotas;
}

// Tries the preferred side, the youth team, the reserves, the B team and then the first team. An
// age limit is checked for the first two alone, and a player whose age equals the limit is too
// old. At a human's club nobody is moved.
void SHORTLIST_MAN::place_player_in_team(PERSON *player, CLUB *club, TEAM *preferred)
{
    if (!player || !club || club->is_human_managed(false))
        return;
    const int32_t age = player->get_age(nullptr);
    const auto under_limit = [age](const TEAM *team) { return team && age < team->get_age_limit(); };
    TEAM *destination = nullptr;
    if (preferred && preferred->get_club() == club && under_limit(preferred))
        destination = preferred;
    else if (TEAM *youth = club->get_youth_team(); under_limit(youth))
        destination = youth;
    else if (TEAM *reserves = club->get_reserve_team())
        destination = reserves;
    else if (TEAM *other = club->get_b_team())
        destination = other;
    else
        destination = dynamic_cast<TEAM *>(club->get_first_team());
    if (destination)
        club->move_player_to_side(player, destination->get_kind());
}

// Starts the working record of one review. Raising the serial makes the marks of earlier reviews
// stale at once, which spares clearing every array for each review.
void SHORTLIST_MAN::open_review_walks(const TEAM *team)
{
    REVIEW_WALKS &walks = review_walks;
    // The arrays are indexed like the position pools, so once the pools change size the old
    // contents belong to the wrong records.
    if (walks.verdicts.size() != position_pools.size()) {
        walks.verdicts.assign(position_pools.size(), 0);
        walks.waits.assign(position_pools.size(), 0);
        walks.loan_verdicts.assign(position_pools.size(), 0);
        walks.ratings.assign(position_pools.size(), REVIEW_WALKS::KEPT_RATING());
        std::fill(std::begin(walks.done), std::end(walks.done), 0);
        std::fill(std::begin(walks.loan_done), std::end(walks.loan_done), 0);
    }
    // A serial is never reused while a pool may still be marked done by it.
    if (++walks.serial == 0) {
        std::fill(std::begin(walks.done), std::end(walks.done), 0);
        std::fill(std::begin(walks.loan_done), std::end(walks.loan_done), 0);
        std::fill(walks.ratings.begin(), walks.ratings.end(), REVIEW_WALKS::KEPT_RATING());
        // Zero cannot serve as a serial: it is what the cleared marks hold and what a closed
        // record shows in its open field.
        walks.serial = 1;
    }
    walks.open = walks.serial;
    walks.team = team;
}

void SHORTLIST_MAN::close_review_walks()
{
    // Whichever review closes, none stays open: an outer review goes on without its
    // record once an inner one may have changed what it holds.
    review_walks.open = 0;
    review_walks.team = nullptr;
}

// Works in stages: rebuild the template, assign the club's own people, share the budget and search
// for players, raise money if it ran short, then see to countdowns and staff. The flags can skip
// the first stages or stop after the assignment. False means there is no team, club or judge, and
// nothing in the list has been changed.
bool SHORTLIST_MAN::review_club_squad(CLUB_SHORTLIST &shortlist, TEAM *team, uint8_t flags, PERSON *excluded)
{
    open_review_walks(team);
    // Its destructor closes the record on each way out, the early returns included.
    struct WALKS_OPEN
    {
        SHORTLIST_MAN &manager;
        ~WALKS_OPEN() { manager.close_review_walks(); }
    } walks_open{*this};
    CLUB *club = team ? team->get_club() : nullptr;
    NON_PLAYER *judge = club ? club->get_judge(false) : nullptr;
    if (!club || !judge)
        return false;
    ++market_counters.reviews;
    // When both flags are set, no_fit_minimum takes precedence.
    const int32_t minimum_fit = (flags & squad_review_flags::no_fit_minimum)    ? 0
                                : (flags & squad_review_flags::low_fit_minimum) ? 2000
                                                                          : 5000;
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    int32_t budget = finance ? finance->get_available_funds() : 0;
    const bool human = team->is_human_managed(false);

    if (flags & squad_review_flags::rebuild_template) {
        shortlist.formation = judge->get_preferred_formation();
        fill_requirement_template(shortlist);
        // The first entry that counts as a prospect. In a full list of a modest club, entries 0 to
        // 10 get status 2, 11 to 20 get 4, and from 21 on 5. Keepers are tested before the band,
        // so a reserve keeper there gets 4.
        const int32_t band = shortlist.count == shortlist_sizes::full ? 21 : 18;
        const bool ambitious = human || team->get_reputation() > 6000;
        for (int32_t i = 0; i < shortlist.count; ++i) {
            SHORTLIST_ENTRY &entry = shortlist.entries[static_cast<size_t>(i)];
            entry.search_mode = 0;
            entry.countdown = 0;
            entry.max_fee = 0;
            if (!is_player_slot(entry))
                continue;
            if (i == 0)
                entry.squad_status = 2;
            else if (entry.position_flags & GK)
                entry.squad_status = 4;
            else if (i >= band)
                entry.squad_status = 5;
            else if (i < 11)
                entry.squad_status = 2;
            else
                entry.squad_status = ambitious ? 3 : 4;
            // The demand depends on the squad status, so the status has to be set first.
            entry.wage_level = team->get_wage_demand(entry.squad_status, nullptr);
        }
    }

    if (!(flags & squad_review_flags::skip_assignment)) {
        // assign_squad may move players between sides, which would make the teams noted in the
        // shared snapshot wrong.
        close_shared_verdicts();
        assign_squad(shortlist, *club, *team, judge, excluded);
        match_staff(shortlist, *club, *team, judge);
        // Ends here with holders and contract statuses updated, and no budget, search or countdown
        // touched.
        if (flags & squad_review_flags::assignment_only)
            return true;
    }

    share_transfer_budget(shortlist, budget, 0);
    bool money_short = false;
    const COMP *main_comp = club->get_main_comp();
    const bool main_comp_counts = main_comp && (main_comp->get_reputation_level() > 9 || is_active(main_comp));
    const bool club_short = short_of_money(*club);
    for (int32_t i = 0; i < shortlist.count; ++i) {
        SHORTLIST_ENTRY &entry = shortlist.entries[static_cast<size_t>(i)];
        if (has_open_offer(entry))
            continue;
        // Has to be refreshed before get_need_level, which measures cover against it.
        entry.wage_level = team->get_wage_demand(entry.squad_status, nullptr);
        if (!is_player_slot(entry))
            continue;
        const uint8_t need = get_need_level(entry);
        const bool wanted = need == 1 || need == 2;
        const bool squad_slot = entry.squad_status >= 2 && entry.squad_status <= 4;
        // A needed slot without money tries a loan first and then a signing within its empty
        // limit. If both find nobody, the club counts as short of money, which can lead to a sale
        // below.
        if (entry.target < 0 && entry.max_fee < 1 && wanted && squad_slot) {
            uint8_t loan_kind = 0;
            get_playing_staff_for_position_loan(team, loan_kind, entry, excluded, nullptr);
            if (entry.target < 0)
                get_playing_staff_for_position(team, entry, excluded, minimum_fit, false, nullptr);
            if (entry.target < 0)
                money_short = true;
        } else if (entry.target < 0 && entry.max_fee >= 1) {
            int32_t score = 0;
            get_playing_staff_for_position(team, entry, excluded, minimum_fit, false, &score);
            if (entry.target >= 0) {
                if (main_comp_counts && club_short && wanted && squad_slot) {
                    // A club short of money also looks for a loan and keeps the better of the two.
                    // The search works on a copy so that the signing already found is not lost,
                    // and it leaves that player out so the two results differ.
                    SHORTLIST_ENTRY copy = entry;
                    copy.target = -1;
                    const PERSON *found = person_at(entry.target);
                    uint8_t loan_kind = 0;
                    int32_t loan_score = 0;
                    get_playing_staff_for_position_loan(team, loan_kind, copy, found, &loan_score);
                    if (copy.target >= 0 && loan_score > score) {
                        // Withdraw before overwriting: after the assignment the index of the
                        // beaten target is gone.
                        remove_interest_in(entry.target, club);
                        entry = copy;
                    } else if (copy.target >= 0) {
                        remove_interest_in(copy.target, club);
                    }
                }
            } else if (main_comp_counts && (club_short || wanted) && squad_slot) {
                uint8_t loan_kind = 0;
                get_playing_staff_for_position_loan(team, loan_kind, entry, excluded, nullptr);
                if (entry.target < 0)
                    money_short = true;
            }
        }
        // The fee limit of such a slot is taken off the budget and the later slots share the rest.
        // With 900000 and a limit of 300000, the slots after this one divide 600000; earlier slots
        // keep their limits.
        if (entry.target >= 0 && entry.search_mode == 4) {
            budget = std::max(budget - entry.max_fee, 0);
            share_transfer_budget(shortlist, budget, i + 1);
        }
    }

    const int32_t reputation = club->get_reputation();
    const int8_t status = static_cast<int8_t>(club->get_status());
    // At reputation 5500 a club searches freely with status 0 but not with status 1, which needs
    // more than 7000.
    const bool searches_freely =
        reputation > 7000 || (reputation > 6000 && status < 0) || (reputation > 5000 && status <= 0);
    for (SHORTLIST_ENTRY &entry : shortlist.entries)
        if (searches_freely && is_player_slot(entry) && !has_open_offer(entry) && entry.target < 0) {
            entry.search_mode = 2;
            // The second look accepts far weaker fits: at reputation 8000 the minimum drops to
            // -8000, where the first look asked for as much as 5000.
            get_playing_staff_for_position(team, entry, excluded, -reputation, true, nullptr);
        }

    const GAME *game = get_game();
    // A sale is out of the question while the new game is being set up, and a human decides on
    // sales himself.
    if (money_short && game && game->is_game_in_progress() && !human) {
        // The sale may change a player's team, so the snapshot must not outlive it.
        close_shared_verdicts();
        try_to_sell_top_player_to_raise_funds(team);
    }

    // Comes after the player searches, so staff get their limits from what those left, and before
    // search_for_staff, which hands each limit on.
    share_staff_budget(shortlist, budget);
    set_countdowns(shortlist, *club, *team);
    search_for_staff(shortlist, *club, *team, excluded);
    return true;
}

int32_t SHORTLIST_MAN::table_size_of_clubs()
{
    const DATABASE_TABLE *clubs = clubs_table();
    return clubs ? clubs->get_count() : 0;
}

// The -1 of an empty holder or target gives nullptr, so callers can pass those fields without
// checking them first.
PERSON *SHORTLIST_MAN::person_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

void SHORTLIST_MAN::remove_interest_in(int32_t person_index, CLUB *club)
{
    if (PERSON *person = person_at(person_index))
        remove_shortlisted_staff(person, club);
}

// A balance of zero or less counts as short whatever the club's size. A club without finances is
// not short.
bool SHORTLIST_MAN::short_of_money(const CLUB &club)
{
    const CLUB_FINANCE_BASE *finance = club.get_finance();
    if (!finance)
        return false;
    const int32_t balance = finance->get_balance();
    if (balance <= 0 || finance->get_financial_state() == -2)
        return true;
    const double reputation = club.get_reputation();
    // The floor grows with the square of reputation. At 6000 it is 900000, and a main competition
    // of level 9 halves it to 450000.
    double floor = 0.025 * reputation * reputation;
    if (const COMP *main_comp = club.get_main_comp())
        floor *= main_comp->get_reputation_level() / 18.0;
    return balance < floor;
}

// Fits the club's own players into the slots in three rounds, taking each chosen man out of the
// candidates so that he cannot hold two slots. Those left at the end go to settle_leftover, except
// at a human's club.
void SHORTLIST_MAN::assign_squad(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team, NON_PLAYER *judge,
                                 const PERSON *excluded)
{
    // Slots by the part of the squad they stand for.
    std::vector<size_t> first_team, backups, prospects;
    for (size_t i = 0; i < shortlist.entries.size(); ++i) {
        SHORTLIST_ENTRY &entry = shortlist.entries[i];
        // A slot with an open offer keeps its target, but its holder is worked out afresh like the
        // others.
        if (!has_open_offer(entry))
            entry.target = -1;
        entry.holder = -1;
        if (!is_player_slot(entry))
            continue;
        if (entry.squad_status == 2 || entry.squad_status == 3)
            first_team.push_back(i);
        else if (entry.squad_status == 4)
            backups.push_back(i);
        else if (entry.squad_status == 5)
            prospects.push_back(i);
    }

    const QV_SHORT_DATE now = today();
    std::vector<PLAYER *> candidates;
    for (int32_t t = 0; t < club.get_team_count() && static_cast<int32_t>(candidates.size()) < most_candidates; ++t) {
        TEAM *side = dynamic_cast<TEAM *>(club.get_team(t));
        if (!side)
            continue;
        auto &players = side->get_players();
        for (int32_t j = 0; j < players.get_count() && static_cast<int32_t>(candidates.size()) < most_candidates;
             ++j) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(players.get(j).get());
            if (!player || !player->get_nationality() || player == excluded)
                continue;
            // A player listed on more than one side must be entered once, or he could be chosen
            // for two slots in the same round.
            if (std::find(candidates.begin(), candidates.end(), player) != candidates.end())
                continue;
            if (const CONTRACT *contract = club_contract_of(player, &club);
                contract && contract->days_until_end(&now) <= 100) {
                // Leaves out a man who is about to go: 100 days or fewer to run and unhappy, or
                // listed at his own wish. At loyalty 10 the happiness limit is -70. Whoever is
                // passed over gets neither a slot nor a visit to settle_leftover, so his contract
                // stays as it is.
                if (contract->happiness_reasons != 0 || contract->happiness < -2 * loyalty(player) - 50 ||
                    contract->transfer_status == transfer_status_flags::listed_by_request)
                    continue;
            }
            if (player->is_injured() && injury_days_left(player) > 180)
                continue;
            candidates.push_back(player);
        }
    }

    const bool human = team.is_human_managed(false);
    const COMP *division = team.get_division();
    const bool active_division = is_active(division);
    const auto fill = [&](const std::vector<size_t> &slots, uint32_t criteria, uint8_t starting, bool young_only,
                          int32_t part) {
        if (slots.empty())
            return;
        std::vector<PLAYER *> pool;
        for (PLAYER *player : candidates)
            if (!young_only || player->get_age(nullptr) <= 21)
                pool.push_back(player);
        std::vector<uint16_t> masks;
        for (const size_t i : slots)
            masks.push_back(shortlist.entries[i].position_flags);
        // Starts out as nullptr so that an empty pool leaves all the slots without a holder. The
        // loop below reads just the first half.
        std::vector<PLAYER *> chosen(slots.size() * 2, nullptr);
        // With 21 slots and 11 asked for, 11 are starters and 10 are substitutes. The other rounds
        // pass 255, which makes all their slots starters.
        const uint8_t starters = static_cast<uint8_t>(std::min<size_t>(starting, slots.size()));
        if (!pool.empty())
            select_best_players_for_positions(pool.data(), static_cast<uint16_t>(pool.size()), masks.data(),
                                              starters, static_cast<uint8_t>(slots.size() - starters),
                                              chosen.data(), criteria, &team, nullptr, judge, 0, nullptr,
                                              nullptr, nullptr, 0);
        for (size_t k = 0; k < slots.size(); ++k) {
            SHORTLIST_ENTRY &entry = shortlist.entries[slots[k]];
            PLAYER *player = chosen[k];
            if (player)
                candidates.erase(std::remove(candidates.begin(), candidates.end(), player), candidates.end());
            settle_slot(entry, player, criteria, part, club, team, judge, human, active_division);
        }
    };
    // The order decides who gets the best men: the first team chooses from everyone, backups from
    // the rest, and prospects from those still left aged 21 or under.
    fill(first_team, 0x5882, 11, false, 0);
    fill(backups, 0x5982, 255, false, 1);
    fill(prospects, 0x5902, 255, true, 2);

    if (human)
        return;
    for (PLAYER *player : candidates)
        settle_leftover(player, club, team, judge, active_division);
}

// Records who holds a slot and how well he covers it, then writes his squad and transfer status at
// a computer club. The part is 0 for the first team, 1 for backups and 2 for prospects.
void SHORTLIST_MAN::settle_slot(SHORTLIST_ENTRY &entry, PLAYER *player, uint32_t criteria, int32_t part, CLUB &club,
                                TEAM &team, NON_PLAYER *judge, bool human, bool active_division)
{
    const int32_t demand = team.get_wage_demand(entry.squad_status, nullptr);
    entry.wage_level = demand;
    entry.holder = player ? player->get_index() : -1;
    if (player)
        place_player_in_team(player, &club, &team);
    // No club bids for its own man, so a number on a slot that goes after one of them is
    // no offer of this slot's (a number placed by slot position after the slots moved
    // round). Kept, it would keep the man as the slot's target after he had left, a
    // target who no longer counts the club among his shortlisting clubs.
    if (has_open_offer(entry) && entry.target >= 0)
        if (const PERSON *wanted = person_at(entry.target); wanted && wanted->get_club() == &club)
            entry.offer_id = -1;
    // Cover and target stay as they were while the offer runs, and the holder's contract is not
    // touched.
    if (has_open_offer(entry))
        return;
    const int32_t rating =
        player ? player->get_value_to_club(entry.position_flags, criteria, &team, judge, nullptr, -2000000000, 0, 0,
                                           0, 0, 0)
               : 0;
    entry.cover = rating - demand;
    // A holder who meets the demand becomes his own slot's target, which marks the slot as
    // settled. At a demand of 6000, a rating of 6200 does so, while 5500 gives cover of -500 and
    // leaves the target at -1 for the searches.
    entry.target = player && entry.cover >= 0 ? entry.holder : -1;
    CONTRACT *contract = player ? club_contract_of(player, &club) : nullptr;
    if (!player || human || !contract)
        return;

    const uint8_t need = get_need_level(entry);
    int8_t status = static_cast<int8_t>(entry.squad_status);
    if (part == 0) {
        // Surplus raises the status a step and a clear shortfall lowers it to 3. At a demand of
        // 8000, a status 2 holder becomes 1 with cover above 4000, stays 2 above -1000 and becomes
        // 3 at or below that.
        if (need == 4 && entry.squad_status == 2)
            status = 1;
        else if (need == 4 && entry.squad_status == 3)
            status = 2;
        else
            status = entry.cover > -demand / 8 ? static_cast<int8_t>(entry.squad_status) : 3;
    } else if (part == 1) {
        status = 4;
    } else {
        // A prospect has to rate above the demand for status 5, not just equal it, to be given
        // that status.
        status = team.get_wage_demand(5, nullptr) < rating ? 5 : 6;
    }
    contract->set_squad_status(status);
    if (!(contract->transfer_status & transfer_status_flags::listed_by_request))
        contract->set_transfer_status(transfer_status_flags::not_listed);
    if (part == 0 && need == 2 && entry.squad_status == 3 && player->get_age(nullptr) > 23 &&
        player->get_days_at_club(false) > 180)
        set_listing(contract, transfer_status_flags::not_listed | transfer_status_flags::listed);
    // A prospect of 18 or more who lacks matches is offered for loan, provided the division is
    // active.
    if (part == 2 && player->get_age(nullptr) > 17 && active_division &&
        (player->get_fatigue() < -500 || playing_time_balance(contract) < 0))
        set_listing(contract, transfer_status_flags::not_listed | transfer_status_flags::available_for_loan);
    if (ACTUAL_PLAYER *actual = PERSON::as_actual_player(player))
        actual->set_asking_price(club.get_fee_limit_for_player(player, nullptr));
}

// Decides the future of a player who got no slot. The first case that fits wins, so the order
// counts: a promising troublemaker is listed for sale and not developed. Status 7 without a
// listing is the starting point the cases change.
void SHORTLIST_MAN::settle_leftover(PLAYER *player, CLUB &club, TEAM &team, NON_PLAYER *judge, bool active_division)
{
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    CONTRACT *contract = club_contract_of(player, &club);
    if (!actual || !contract)
        return;
    // These are combinations, not alternatives: the not_listed bit stays set beside the listing
    // bits.
    constexpr uint8_t listed = transfer_status_flags::not_listed | transfer_status_flags::listed;
    constexpr uint8_t loan_listed = transfer_status_flags::not_listed | transfer_status_flags::available_for_loan;
    constexpr uint8_t both = listed | loan_listed;
    const int32_t age = player->get_age(nullptr);
    const bool loanable = age > 17 && active_division;
    TEAM *youth = club.get_youth_team();
    TEAM *reserves = club.get_reserve_team();
    const bool youth_age = youth && age < youth->get_age_limit();
    // Does nothing when the side does not exist or a human runs the club, so the cases below need
    // not check.
    const auto move_to = [&](TEAM *side) {
        if (side && !club.is_human_managed(false))
            club.move_player_to_side(player, side->get_kind());
    };
    // Kept as functions so that a rating is worked out just in the cases that ask for it.
    const auto backup_rating = [&] { return rate_player(player, 0x5982, &team, judge); };
    const auto prospect_rating = [&] { return rate_player(player, 0x5902, &team, judge); };
    int8_t status = 7;
    uint8_t listing = transfer_status_flags::not_listed;

    if (is_troublemaker(player)) {
        listing = listed;
        move_to(reserves);
    } else if (is_promising_youngster(actual, judge, &team)) {
        move_to(youth_age ? youth : reserves);
        if (player->get_current_ability() < 135 && player->get_value() < 4250000)
            status = prospect_rating() < team.get_wage_demand(5, nullptr) ? 6 : 5;
        else
            status = 6;
        if (loanable)
            listing = loan_listed;
    } else if (is_club_servant(actual)) {
        if (backup_rating() < team.get_wage_demand(4, nullptr)) {
            if (age >= 22) {
                listing = listed;
            } else {
                status = 6;
                if (loanable)
                    listing = loan_listed;
            }
        } else {
            status = 4;
        }
        // A servant stays with the first team even when he has been listed.
        move_to(dynamic_cast<TEAM *>(club.get_first_team()));
    } else if (active_division && youth_age) {
        if (prospect_rating() < team.get_wage_demand(6, nullptr)) {
            listing = listed;
        } else {
            status = 6;
            listing = loan_listed;
        }
        move_to(youth);
    } else if (const int32_t playing_time = playing_time_balance(contract); playing_time > 0) {
        // Takes a balance above 0. At age 30, a balance of 20 gives status 7 and a listing; 50
        // gives a listing too, but status 4 if he rates as a backup; 80 gives status 4 without a
        // listing if he does, otherwise 7 and a listing. Over 34, even a high balance leads to a
        // listing.
        if (age > 34 || playing_time < 66) {
            status = playing_time < 36 || backup_rating() < team.get_wage_demand(4, nullptr) ? 7 : 4;
            listing = listed;
        } else if (backup_rating() >= team.get_wage_demand(4, nullptr)) {
            status = 4;
        } else {
            listing = listed;
        }
        move_to(reserves);
    } else if (age < 23) {
        // True here just for clubs outside an active division, since the youth case above has
        // taken the rest.
        if (youth_age) {
            status = 6;
            move_to(youth);
        } else {
            move_to(reserves);
            if (active_division)
                listing = both;
        }
    } else {
        // A player of 23 or more without playing time is put up for sale and stays in the side he
        // is in.
        listing = listed;
    }
    contract->set_squad_status(status);
    set_listing(contract, listing);
    actual->set_asking_price(club.get_fee_limit_for_player(player, nullptr));
}

// Gathers the club's staff, ranks them for each job and hands the slots of that job to the best in
// turn. Nobody is taken out of the pool between jobs, so one man can hold the manager slot as well
// as the slot of his own job.
void SHORTLIST_MAN::match_staff(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team, NON_PLAYER *judge)
{
    // Everyone on the club's staff, once.
    std::vector<NON_PLAYER *> staff;
    // The lists gathered below may overlap, and a man entered twice would take two slots of the
    // same job.
    const auto add = [&staff](PERSON *person) {
        NON_PLAYER *member = PERSON::as_non_player(person);
        if (member && std::find(staff.begin(), staff.end(), member) == staff.end())
            staff.push_back(member);
    };
    ARRAY<PERSON *, int32_t> list;
    club.collect_managers(list);
    club.collect_assistant_managers(&list);
    club.collect_staff(list);
    for (int32_t t = 0; t < club.get_team_count(); ++t)
        if (TEAM *side = dynamic_cast<TEAM *>(club.get_team(t))) {
            auto &physios = side->get_physio_staff();
            for (int32_t j = 0; j < physios.get_count(); ++j)
                list.add(physios.get(j).get());
        }
    auto &scouts = club.get_scouts();
    for (int32_t j = 0; j < scouts.get_count(); ++j)
        list.add(scouts.get(j).get());
    for (int32_t i = 0; i < list.get_count(); ++i)
        add(list.get(i));

    const auto holds_job = [](const NON_PLAYER *member, uint8_t job) {
        const uint8_t held = member->get_club_job();
        switch (job) {
        // Anyone on the staff may be ranked as manager, so the holder of that slot need not be the
        // appointed manager. Code that must know whether the post is filled has to ask the team.
        case job_codes::manager:
            return true;
        case job_codes::assistant_manager:
            return job_is_assistant_manager(held);
        case job_codes::coach:
            return job_is_coach(held);
        case job_codes::physiotherapist:
            return job_is_physio(held);
        default:
            return job_is_scout(held);
        }
    };
    static constexpr uint8_t jobs[] = {job_codes::manager, job_codes::assistant_manager, job_codes::coach,
                                       job_codes::physiotherapist, job_codes::scout};
    for (const uint8_t job : jobs) {
        std::vector<std::pair<int32_t, NON_PLAYER *>> rated;
        for (NON_PLAYER *member : staff)
            if (holds_job(member, job))
                rated.emplace_back(member->get_job_rating(&team, judge, job), member);
        // Best rating first, with ties broken by unique id, since std::sort promises no order
        // among equals and the result would otherwise not be settled.
        std::sort(rated.begin(), rated.end(), [](const auto &a, const auto &b) {
            if (a.first != b.first)
                return a.first > b.first;
            return a.second->get_unique_id() < b.second->get_unique_id();
        });
        // Slots beyond the number of suitable people keep the -1 that assign_squad gave them.
        size_t next = 0;
        for (SHORTLIST_ENTRY &entry : shortlist.entries)
            if (entry.job == job && next < rated.size())
                entry.holder = rated[next++].second->get_index();
    }
}

// Sets how many club visits pass before each slot is looked at again. Slots with an open offer
// keep their countdown.
void SHORTLIST_MAN::set_countdowns(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team)
{
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(&team) : nullptr;
    const DATABASE *database = get_database();
    const QV_DATE now = database ? database->get_current_date() : QV_DATE();
    for (SHORTLIST_ENTRY &entry : shortlist.entries) {
        if (has_open_offer(entry))
            continue;
        if (entry.holder < 0) {
            const auto drawn = static_cast<int16_t>(1 + random.get_number(10));
            // An empty staff post already counting down to its next look keeps the sooner
            // day: a club reviewed every few days (each man who leaves it, each search that
            // finds nobody asks for a review) drew its look afresh each time, further off
            // than the days to the next review, and never approached the man it had chosen
            // while its post stayed empty for good.
            const bool running = !is_player_slot(entry) && entry.countdown >= 0 && entry.countdown < drawn;
            entry.countdown = running ? entry.countdown : drawn;
        }
        // A club whose manager has gone looks for the next one at once, not when the post's
        // last look said: the holder the review names there is only its staff member best
        // rated for the job.
        if (entry.job == job_codes::manager && !team.get_appointed_manager() && entry.countdown > 1)
            entry.countdown = 1;
        if (!is_player_slot(entry))
            continue;
        if (entry.target < 0) {
            // The holder falls short and no replacement has been found, so the slot is due again
            // soon.
            entry.countdown = static_cast<int16_t>(random.get_number(10));
            continue;
        }
        // Without window rules there are no dates to plan by, and the wait follows the slot's need
        // alone.
        if (!rules || !rules->has_general_window()) {
            reschedule_entry(entry, club, no_days, no_days);
            continue;
        }
        const PERSON *target = person_at(entry.target);
        const int32_t d = days_between(now, rules->get_next_transfer_date(&team, target, nullptr, nullptr));
        // More than a day to go means the target cannot move yet, so the slot waits for that date.
        // Otherwise the window is open and its end sets the pace.
        if (d > 1)
            reschedule_entry(entry, club, d, no_days);
        else
            reschedule_entry(entry, club, no_days, days_between(now, rules->get_open_window_end(&team, target)));
    }
}

int32_t SHORTLIST_MAN::days_between(const QV_DATE &from, const QV_DATE &to)
{
    return QV_SHORT_DATE(to).get_days_since(QV_SHORT_DATE(from));
}

// Picks the wait from the first case that applies: the date the target can move, the approaching
// end of the window, or else the need of the slot. Either day count may be no_days, which switches
// its case off.
void SHORTLIST_MAN::reschedule_entry(SHORTLIST_ENTRY &entry, const CLUB &club, int32_t days_to_move,
                                     int32_t days_to_close)
{
    // A slot settled with its own holder has nobody to sign, so transfer dates do not matter to
    // it.
    const bool chasing = entry.holder != entry.target;
    if (days_to_move != no_days && chasing) {
        entry.countdown = visits_within(days_to_move + random.get_number(6));
        return;
    }
    // The pace quickens towards the end: 40 days left start from 5 visits, 25 from 3 and 15 from
    // 1, each with a random addition. With 50 or more days left, the need decides.
    if (days_to_close != no_days && days_to_close < 50 && chasing) {
        if (days_to_close > 30)
            entry.countdown = static_cast<int16_t>(random.get_number(5) + 5);
        else if (days_to_close <= 20)
            entry.countdown = static_cast<int16_t>(random.get_number(2) + 1);
        else
            entry.countdown = static_cast<int16_t>(random.get_number(4) + 3);
        return;
    }
    // The chairman's patience would stretch or shorten the wait; no patience is kept,
    // so every club waits the middle length.
    const int32_t c = 10;
    int32_t b = 10;
    // The need sets the wait once the countdown has run out; for one still running, b keeps its
    // middle value.
    if (entry.countdown <= 0) {
        // A caretaker stands in for no manager: the post is still to be filled.
        const auto *first = dynamic_cast<const TEAM *>(club.get_first_team());
        if (entry.job == job_codes::manager && (!first || !first->get_appointed_manager())) {
            entry.countdown = empty_manager_wait;
            return;
        }
        // The more pressing the need, the shorter the wait: level 2 starts from 2 days and level 4
        // from 120, before c and the random parts are added.
        switch (get_need_level(entry)) {
        case 0:
            b = 50 + random.get_number(10);
            break;
        case 1:
            b = 10 + random.get_number(5);
            break;
        case 2:
            b = 2 + random.get_number(5);
            break;
        case 3:
            b = 80 + random.get_number(25);
            break;
        default:
            b = 120 + random.get_number(60);
            break;
        }
    }
    entry.countdown = visits_within(b + c > 1 ? b + random.get_number(15) + c : 2 + random.get_number(5));
}

// The division rounds down. At least one visit remains even for 0 or negative days, and the upper
// bound keeps the result within int16_t.
int16_t SHORTLIST_MAN::visits_within(int32_t days)
{
    // A slot counts down on its club's visits, and a club is visited at most every
    // slowest_pace days: so many visits come no later than the day meant, where counting
    // the days as visits put a slot whose target may move in six weeks off for seven
    // months, past the window it waited for, and a covered slot's look off by years.
    // Visits come sooner inside the windows; a slot looked at early is rescheduled then.
    return static_cast<int16_t>(std::clamp(days / slowest_pace, 1, 32767));
}

// Looks for people for vacant staff posts, up to the number the side's reputation allows. Outside
// an active division, a reputation above 8000 is needed for any search.
void SHORTLIST_MAN::search_for_staff(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team, const PERSON *excluded)
{
    if (!is_active(team.get_division()) && team.get_reputation() <= 8000)
        return;
    const STAFF_QUOTAS quotas = get_staff_quotas(team.get_reputation());
    STAFF_QUOTAS used{0, 0, 0, 0, 0};
    // Returns a reference, so the same function both raises the count in used and reads the limit
    // in limits.
    const auto count_of = [](STAFF_QUOTAS &q, uint8_t job) -> int32_t & {
        switch (job) {
        case job_codes::manager:
            return q.managers;
        case job_codes::assistant_manager:
            return q.assistants;
        case job_codes::coach:
            return q.coaches;
        case job_codes::physiotherapist:
            return q.physios;
        default:
            return q.scouts;
        }
    };
    STAFF_QUOTAS limits = quotas;
    const PERSON *manager = team.get_appointed_manager();
    for (SHORTLIST_ENTRY &entry : shortlist.entries) {
        if (is_player_slot(entry) || has_open_offer(entry))
            continue;
        int32_t &count = count_of(used, entry.job);
        // Filled posts use up the quota too, as the count goes up before the holder is looked at.
        // At reputation 4500 the limit is 3 coaches, so the template's fourth and fifth coach
        // slots are not searched for.
        if (++count > count_of(limits, entry.job))
            continue;
        // match_staff may have put another staff member in this slot, so a holder does not prove
        // there is a manager.
        const bool manager_wanted = entry.job == job_codes::manager && !manager;
        if (entry.holder < 0 || manager_wanted)
            find_staff_for_role(&team, entry.job, entry.max_fee, entry.target, excluded);
    }
}

// Gives players without a usable squad status one drawn from their ability, then sets transfer
// status, value and asking price. Only contracts with the first team are handled.
void SHORTLIST_MAN::assign_initial_squad_statuses(CLUB *club)
{
    TEAM *first = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
    if (!first)
        return;
    const int32_t reputation = club->get_reputation();
    std::vector<PLAYER *> players;
    for (int32_t t = 0; t < club->get_team_count(); ++t)
        if (TEAM *side = dynamic_cast<TEAM *>(club->get_team(t))) {
            auto &list = side->get_players();
            for (int32_t j = 0; j < list.get_count() && static_cast<int32_t>(players.size()) < most_candidates; ++j)
                if (PLAYER *player = list.get(j).get())
                    players.push_back(player);
        }
    for (PLAYER *player : players) {
        CONTRACT *contract = player->get_contract_with(first);
        if (!contract)
            continue;
        int8_t status = contract->get_squad_status();
        // A player who has turned against the club keeps the status he has.
        const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
        const bool dislikes_club = actual && actual->get_relation_level_kind4(club) != 0;
        if ((status < 1 || status > 6) && !dislikes_club) {
            const int32_t ability = player->get_current_ability();
            // At reputation 6500 the bounds are 130 and 100: ability 131 gives status 3 and 120
            // gives 4. Below that, a player under 23 with potential above 65 gets 6, and a 7 is
            // otherwise turned into 0.
            if (ability > reputation / 50)
                status = 3;
            else if (ability > reputation / 65)
                status = 4;
            else if (player->get_age(nullptr) < 23 && player->get_potential_ability() > reputation / 100)
                status = 6;
            else if (status == 7)
                status = 0;
            contract->set_squad_status(status);
        }
        // A borrowed player is not this club's to sell, so his listing is cleared and his value
        // and price are left alone.
        if (contract->get_kind() == contract_kinds::loan) {
            contract->set_transfer_status(0);
        } else {
            contract->set_transfer_status(transfer_status_flags::not_listed);
            if (ACTUAL_PLAYER *actual = PERSON::as_actual_player(player)) {
                actual->set_value(actual->get_transfer_value(club, false, -1));
                actual->set_asking_price(actual->get_transfer_fee_value(club, nullptr, nullptr, 1, 1));
            }
        }
        // Status 6 and no status at all leave the player in his present side; statuses 1 to 5
        // belong with the first team.
        if (status >= 1 && status <= 5 && player->get_club_team() != first)
            club->move_player_to_side(player, TEAM_BASE::first_team);
    }
}

// Predicts the status a person would have at the team without changing anything. The club's own
// list answers first; then its own players are judged by cases much like those of settle_leftover,
// and others by reputation.
uint8_t SHORTLIST_MAN::get_expected_squad_status(const TEAM_BASE *team, PERSON *person) const
{
    CLUB *club = team ? team->get_club() : nullptr;
    if (club && person) {
        if (const CLUB_SHORTLIST *shortlist = get_club_shortlist(club->get_index())) {
            const int32_t index = person->get_index();
            const size_t count = std::min<size_t>(shortlist->count, shortlist->entries.size());
            for (size_t i = 0; i < count; ++i) {
                const SHORTLIST_ENTRY &entry = shortlist->entries[i];
                if (entry.holder == index)
                    return entry.target == index ? entry.squad_status : 4;
            }
        }
    }
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player)
        return 4;
    if (!club)
        return 7;
    const int32_t age = player->get_age(nullptr);
    const TEAM_BASE *own_team = player->get_club_team();
    if (own_team && own_team->get_club() == club) {
        const NON_PLAYER *judge = club->get_judge(false);
        if (!judge)
            return 4;
        if (is_troublemaker(player))
            return 7;
        const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
        if (is_promising_youngster(player, judge, first))
            return player->get_current_ability() <= 125 && player->get_home_reputation() <= 3750 ? 5 : 4;
        if (is_club_servant(player))
            return 4;
        const TEAM *youth = club->get_youth_team();
        if (youth && age < youth->get_age_limit())
            return 6;
        const CONTRACT *contract = club_contract_of(player, club);
        const int32_t playing_time = contract ? playing_time_balance(contract) : 0;
        // Without a positive balance he is not needed from the age of 23 on, and counts as a
        // youngster below it.
        if (playing_time < 1)
            return age > 22 ? 7 : 6;
        // At 30, a balance of 20 gives 4, 50 gives 3 and 80 gives 2. At 35, a balance of 80 gives
        // just 3.
        if (age > 34 || playing_time < 66)
            return playing_time < 36 ? 4 : 3;
        return 2;
    }
    // Someone else's player, judged by how well he is known against the club.
    const int32_t national = player->get_current_reputation();
    const int32_t local = player->get_home_reputation();
    const int32_t reputation = club->get_reputation();
    // At a club of reputation 6000, a player known at 6500 gets status 1 at 27 and 2 at 22; at 33
    // with ability 90 he gets 2. The fixed floor keeps a little-known player from counting as a
    // star at a tiny club.
    if (national >= 3751 && (local > 7250 || national > reputation)) {
        if (age > 31 && player->get_current_ability() < 100)
            return 2;
        return age < 24 ? 2 : 1;
    }
    // At the same club, 5800 passes this test, as it is above 5750, and gives 2 at 27 but 3 at 22
    // or 33.
    if (national > 3250 && national > reputation - 250)
        return age > 31 || age < 24 ? 3 : 2;
    // Here 5300 passes, being above 5250, and gives 3 at 27, 5 at 22 and 4 at 33.
    if (national > 2750 && national > reputation - 750) {
        if (age > 31)
            return 4;
        return age < 24 ? 5 : 3;
    }
    return age < 24 ? 6 : 4;
}
