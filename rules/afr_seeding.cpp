/*
 * Waits for next_seeding_date and, once the game's date reaches it, enters clubs in three cups and
 * releases them to start. run_seeding fills the ranking first, seeds the cups one after another
 * and empties the ranking again, since seed() looks clubs up in it. The cups share one routine and
 * differ in their nation list, their places at each key and whether national cup winners are
 * wanted. The date and the cup pointers are saved, so a loaded game goes on waiting for the same
 * day.
 */
#include "rules/afr_seeding.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/find_nation.h"
#include "foundation/data_stream.h"
#include "rules/afr_comps.h"

#include <iterator>

namespace {

constexpr int32_t seeding_day = 4;
constexpr int32_t january = 0;

// The nations in the order each competition seeds them, by world-database id.
const int32_t champions_league_nations[] = {6,  55, 24, 19, 38, 9,  16, 54, 34,     11, 49, 51, 28, 21,
                                            31, 5,  41, 53, 45, 917510, 46, 52, 29, 42, 22, 25, 33, 39,
                                            48, 14, 50, 13, 17, 8,  18, 26, 20, 35, 10, 129511};
const int32_t cup_winners_cup_nations[] = {6,  55, 24, 19, 38, 9,  16, 54, 34, 11, 49, 51, 28,
                                           21, 31, 5,  41, 53, 45, 917510, 46, 52, 29, 42, 22, 25,
                                           33, 39, 48, 14, 50, 13, 17, 8,  18, 37, 20};
const int32_t caf_cup_nations[] = {6,  55, 24, 19, 38, 9,  16, 54, 34, 11, 49, 51, 28, 21, 31, 5,
                                   41, 53, 45, 917510, 46, 52, 29, 42, 22, 25, 33, 39, 48, 14, 50};

QV_DATE seeding_date_of(uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(0, seeding_day, january, year, 0);
    return date;
}

// Null when the competition found is not an ACTUAL_COMP; seed() passes over a null cup.
ACTUAL_COMP *find_cup(const DATABASE &database, int32_t id)
{
    return dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(database, id));
}

} // namespace

AFR_SEEDING::AFR_SEEDING() : CONTINENTAL_CUP_SEEDING(africa)
{
    // A placeholder until setup_first_season() or load() puts the real date in.
    next_seeding_date.set_date_and_time(0, 1, january, 1900, 0);
}

void AFR_SEEDING::setup_first_season()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    next_seeding_date = seeding_date_of(database->get_current_date().get_year());
    champions_league = find_cup(*database, afr_comp_ids::champions_league);
    cup_winners_cup = find_cup(*database, afr_comp_ids::cup_winners_cup);
    caf_cup = find_cup(*database, afr_comp_ids::caf_cup);
}

void AFR_SEEDING::daily_step()
{
    const DATABASE *database = get_database();
    if (!database || database->get_current_date().get_value() < next_seeding_date.get_value())
        return;
    run_seeding();
    // The year counts on from the seeding just done, not from today: a seeding due on 4 January
    // 2001 makes the next one due on 4 January 2002, even if it ran some days late.
    next_seeding_date = seeding_date_of(static_cast<uint16_t>(next_seeding_date.get_year() + 1));
}

ACTUAL_COMP *AFR_SEEDING::get_comp(int32_t index) const
{
    switch (index) {
    case 0:
        return champions_league;
    case 1:
        return cup_winners_cup;
    case 2:
        return caf_cup;
    default:
        return nullptr;
    }
}

void AFR_SEEDING::run_seeding()
{
    fill_last_positions();
    seed_champions_league();
    seed_cup_winners_cup();
    seed_caf_cup();
    empty_last_positions();
}

void AFR_SEEDING::seed_champions_league()
{
    // With a holder entered, 22 places are left at key 0, so the first 22 nations take them and
    // the other 18 take key 1: 41 entries when each nation supplies a club. Without a holder the
    // split is 23 and 17.
    seed(champions_league, champions_league_nations, static_cast<int32_t>(std::size(champions_league_nations)),
         23, 18, false);
}

void AFR_SEEDING::seed_cup_winners_cup()
{
    // The 27 and 10 places equal the 37 nations listed, so a holder's entry pushes the last nation
    // out.
    seed(cup_winners_cup, cup_winners_cup_nations, static_cast<int32_t>(std::size(cup_winners_cup_nations)), 27,
         10, true);
}

void AFR_SEEDING::seed_caf_cup()
{
    // The single key 0 place is the holder's; without one it goes to the first nation of the list,
    // and the last nation then gets in at key 1.
    seed(caf_cup, caf_cup_nations, static_cast<int32_t>(std::size(caf_cup_nations)), 1, 30, false);
}

void AFR_SEEDING::seed(ACTUAL_COMP *comp, const int32_t *nations, int32_t nation_count, int32_t key_0_places,
                       int32_t key_1_places, bool cup_winners)
{
    if (!comp)
        return;
    // A cup that already holds the clubs of a season it has not finished (released by a
    // game made after the seeding's day, whose season falls in the next year) keeps them:
    // clubs entered now would never be drawn, and would be refused by next year's seeding.
    if (comp->get_stage_list_count() > 0 && !comp->is_complete_flag())
        return;
    int16_t counter = 0;
    const COMP_HISTORY *history = comp->get_history();
    TEAM *holder = history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
    if (enter_team(holder, counter, comp, 0, holder ? holder->get_nation() : nullptr))
        --key_0_places;
    // Key 0 is used up before key 1 begins, so a nation's rank in the list decides the round its
    // club starts in. The loop ends early when both counts reach zero.
    for (int32_t i = 0; i < nation_count; ++i) {
        int32_t key = 0;
        if (key_0_places > 0)
            key = 0;
        else if (key_1_places > 0)
            key = 1;
        else
            break;
        NATION *nation = find_nation_by_id(nations[i]);
        TEAM *team = cup_winners ? find_cup_winner(nation) : find_nation_team(nation, 0, true, comp, false);
        enter_team(team, counter, comp, key, nation);
        // A nation without a club to enter uses its place up all the same.
        --(key == 0 ? key_0_places : key_1_places);
    }
    // Reached even if no club was entered; the early returns above leave the start day as it was.
    comp->set_start_day(ACTUAL_COMP::start_at_once);
}

TEAM *AFR_SEEDING::find_cup_winner(NATION *nation) const
{
    if (!nation)
        return nullptr;
    const RULE_GROUP *group = nation->is_modelled() ? nation->get_rule_group() : nullptr;
    const ACTUAL_COMP *cup = group ? group->find_comp_by_type(comp_types::national_cup) : nullptr;
    const COMP_HISTORY *history = cup ? cup->get_history() : nullptr;
    if (history)
        for (const int32_t place : {COMP_HISTORY::winner, COMP_HISTORY::runner_up}) {
            // A club that already has a continental cup is passed over, so a cup winner with one
            // gives way to the runner-up, and if both have one the nation's ranked team is taken.
            auto *team = dynamic_cast<TEAM *>(history->teams[place]);
            if (team && !team->get_continental_cup())
                return team;
        }
    return find_nation_team(nation, 0, true, nullptr, false);
}

bool AFR_SEEDING::save(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !next_seeding_date.pack(stream))
        return false;
    // load() reads in this same order; a change to one needs the same change to the other.
    for (const ACTUAL_COMP *comp : {champions_league, cup_winners_cup, caf_cup})
        if (!database->write_comp_reference(comp, stream))
            return false;
    return CONTINENTAL_CUP_SEEDING::save(stream);
}

bool AFR_SEEDING::load(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !next_seeding_date.unpack(stream))
        return false;
    // The loop goes over the members' addresses so that it can assign them. A failed read returns
    // at once, leaving the cups after it unchanged.
    for (ACTUAL_COMP **comp : {&champions_league, &cup_winners_cup, &caf_cup}) {
        COMP *read = nullptr;
        if (!database->read_comp_reference(read, stream))
            return false;
        *comp = dynamic_cast<ACTUAL_COMP *>(read);
    }
    return CONTINENTAL_CUP_SEEDING::load(stream);
}
