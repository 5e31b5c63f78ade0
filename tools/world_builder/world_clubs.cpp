// Each association's clubs: a city, a ground and a first team for every place of its
// leagues and its pool, at the counts its rules state (pools and open leagues grown by
// the size), and the nation's own national side.
#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_contracts.h"
#include "tools/world_builder/world_manifest.h"
#include "tools/world_builder/world_names.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A city name the nation has not used yet and no real place bears.
std::string unused_city_name(PLANNED_NATION &planned, std::set<std::string> &taken)
{
    RANDOM &random = *planned.random;
    std::string name;
    for (int32_t attempt = 0; attempt < 50; ++attempt) {
        name = world_names::make_name(planned.row.language, world_names::NAME_KIND::city, random);
        if (!taken.count(name) && !world_names::is_reserved_name(name))
            break;
    }
    // A nation with more clubs than its syllables give places numbers the rest.
    while (taken.count(name) || world_names::is_reserved_name(name))
        name += " " + std::to_string(taken.size());
    taken.insert(name);
    return name;
}

// The clubs of the United States' leagues keep the ids the game's rules know them by.
int32_t fixed_club_id(int32_t comp_id, int32_t position)
{
    int32_t count = 0;
    const int32_t *ids = world_manifest::get_united_states_clubs(comp_id, count);
    return position < count ? ids[position] : 0;
}

// South Korea's league first teams are filed under the ids its all-star sides pick their
// players by, the two sides' in turn, so that each picks from clubs of every standing.
int32_t fixed_first_team_id(int32_t comp_id, int32_t position)
{
    constexpr int32_t korean_league = 136407;
    int32_t count = 0;
    const int32_t *ids = world_manifest::get_korean_all_star_teams(count);
    const int32_t per_side = count / 2;
    if (comp_id != korean_league || position < 0 || position >= count)
        return 0;
    return ids[(position % 2) * per_side + position / 2];
}

// The reputation of the best-known side the level's division may have: the top division's
// 9,250, the second's 3,000 below it, each further one's 1,250 below the one above.
int32_t best_reputation(int32_t level)
{
    return level == 0 ? 9250 : 6250 - 1250 * (level - 1);
}

// How far below its best a division's sides spread.
int32_t reputation_spread(int32_t level)
{
    return level == 0 ? 3000 : 2000;
}

// A ground by its level: at the two professional levels from 2,000 up to 62,000 seats at
// the top and up to 32,000 at the second in a great league, the nation's money share of
// the seats above 2,000 in a smaller one, whose crowds are small; below, where the clubs
// are semi-professional, a few thousand, fewer at each level down. A ground's upkeep is
// paid for every seat every week, and its crowd fills about half of it: a small club's
// ground of 10,000 seats costs it more than its gates bring in.
int32_t ground_capacity(int32_t level, WORLD_BUILDER::PRESET preset, double money_share, RANDOM &random)
{
    constexpr int32_t first_semi_professional_level = 2;
    if (preset != WORLD_BUILDER::PRESET::world)
        return 2000 + random.get_number(60000 / (level + 1));
    if (level < first_semi_professional_level)
        return 2000 + random.get_number(static_cast<int32_t>(60000 / (level + 1) * money_share));
    return 1500 + random.get_number(60000 / ((level + 1) * (level + 1)));
}

// Crowds in line with the ground: the better known the side, the fuller it is.
void set_attendances(CLUB &club, const TEAM &team)
{
    club.average_attendance =
        static_cast<int32_t>(club.maximum_attendance * (0.45 + team.get_reputation() / 20000.0));
    club.minimum_attendance = club.average_attendance * 3 / 5;
}

// A division's sides in the order of their drawn reputations, spaced evenly down its
// spread, each keeping its draw's share of its own step. Drawn on their own, the
// reputations may bunch, and a division most of whose sides are of one strength plays a
// season whose table follows no order; football's divisions run from their giants down to
// their strugglers.
void space_reputations(std::vector<TEAM *> &division, int32_t best, int32_t spread)
{
    std::stable_sort(division.begin(), division.end(),
                     [](const TEAM *a, const TEAM *b) { return a->get_reputation() > b->get_reputation(); });
    const int32_t count = static_cast<int32_t>(division.size());
    for (int32_t k = 0; k < count; ++k) {
        TEAM *team = division[static_cast<size_t>(k)];
        const int32_t below = best - team->get_reputation();
        team->set_reputation(static_cast<int16_t>(best - (k * spread + below) / count));
        if (auto *club = dynamic_cast<CLUB *>(team->get_owner()))
            set_attendances(*club, *team);
    }
}

} // namespace

bool WORLD_BUILD_STATE::build_clubs(PLANNED_NATION &planned)
{
    RANDOM &random = *planned.random;
    NATIONAL_TEAM *national = new NATIONAL_TEAM(TEAM_BASE::first_team, planned.record, 1);
    national->set_national(true);
    national->set_name(planned.row.name);
    national->set_reputation(planned.record->get_nation_reputation());
    const int32_t national_id =
        world_manifest::is_national_side_id(planned.id) ? planned.id : next_id(table_ids::teams);
    if (!file(table_ids::teams, national, national_id))
        return false;
    planned.record->get_teams().add(national);
    planned.national_team = national;
    if (!planned.association)
        return build_clubs_without_association(planned);

    struct PLACE
    {
        COMP *league;
        int32_t level;
        int32_t fixed_id;
        int32_t fixed_team_id = 0;
    };
    std::vector<PLACE> places;
    const world_nations::ASSOCIATION_ROW &association = *planned.association;
    for (int32_t d = 0; d < association.division_count; ++d) {
        const world_nations::DIVISION_ROW &row = association.divisions[d];
        const int32_t count = row.maximum == -1 ? scaled(row.minimum) : row.maximum > 0 ? row.maximum : row.minimum;
        for (int32_t i = 0; i < count; ++i)
            places.push_back({comps[row.comp_id], d, fixed_club_id(row.comp_id, i),
                              options.preset == WORLD_BUILDER::PRESET::world ? fixed_first_team_id(row.comp_id, i) : 0});
    }
    const int32_t pool_count = scaled(association.pool_minimum);
    for (int32_t i = 0; i < pool_count; ++i) {
        // The United States' pool keeps the one linked club outside its leagues; its first
        // teams are given no division, which the load supplies.
        const bool united_states = planned.id == world_ids::united_states;
        const int32_t fixed = united_states && options.preset == WORLD_BUILDER::PRESET::world && i == 0 ? 2297 : 0;
        places.push_back({united_states ? nullptr : comps[world_ids::non_league_pool], association.division_count, fixed});
    }
    // England's leagues below the Conference are outside its association's leagues.
    std::vector<COMP *> feeders;
    if (!plan_england_feeders(planned, feeders))
        return false;
    for (COMP *league : feeders)
        places.push_back({league, association.division_count, 0});
    // The tiny world's pool of the United States holds two of the linked clubs.
    if (planned.id == world_ids::united_states && options.preset == WORLD_BUILDER::PRESET::tiny) {
        places[places.size() - 2].fixed_id = 2307;
        places[places.size() - 1].fixed_id = 2279;
    }
    planned.record->set_club_count(static_cast<int16_t>(places.size()));

    // A nation's cities lie on its own patch of the map, ten units across, so away
    // supporters' travel thins crowds by how far they come; a nation of many clubs is
    // counted as spread wider still.
    const double origin_x = (planned.id % 37) * 20.0;
    const double origin_y = (planned.id / 37 % 37) * 20.0;
    const size_t club_count = places.size();
    planned.record->set_distance_byte(static_cast<int8_t>(club_count >= 60 ? 2 : club_count >= 30 ? 1 : 0));

    std::set<std::string> taken;
    // The sides of each division whose reputations are drawn below its best, by level.
    std::map<COMP *, std::pair<int32_t, std::vector<TEAM *>>> spaced;
    for (size_t i = 0; i < places.size(); ++i) {
        const PLACE &place = places[i];
        int32_t club_id = place.fixed_id;
        if (club_id == 0 && i == 0 && planned.id == world_ids::england)
            club_id = world_ids::club_keeping_ground_owner;
        if (club_id == 0)
            club_id = next_id(table_ids::clubs);
        const std::string city_name = unused_city_name(planned, taken);

        CITY *city = new CITY;
        city->name = city_name.c_str();
        city->set_nation(planned.record);
        // Within the nation's patch of the map; a coordinate of 0 would mean no place at all.
        city->location_x = static_cast<float>(origin_x + (1 + random.get_number(999)) * 0.01);
        city->location_y = static_cast<float>(origin_y + (1 + random.get_number(999)) * 0.01);
        if (!file(table_ids::cities, city, next_id(table_ids::cities)))
            return false;

        CLUB *club = new CLUB;
        club->set_nation(planned.record);
        club->set_league_comp(place.league);
        // Professional at the two upper levels, semi-professional below, amateur outside
        // the leagues.
        const bool in_league = place.level < association.division_count;
        club->set_status(static_cast<uint8_t>(!in_league ? 3 : place.level < 2 ? 1 : 2));
        if (!file(table_ids::clubs, club, club_id))
            return false;

        STADIUM *stadium = new STADIUM;
        const std::string person = world_names::make_name(planned.row.language, world_names::NAME_KIND::second_name, random);
        stadium->name = world_names::make_stadium_name(planned.row.language, city_name, person, random).c_str();
        stadium->set_city(city);
        const int32_t level = place.level;
        stadium->capacity = ground_capacity(
            level, options.preset, world_contracts::nation_money_share(planned.record->get_standing()), random);
        stadium->second_capacity = stadium->capacity / 2;
        if (!file(table_ids::stadiums, stadium, next_id(table_ids::stadiums)))
            return false;

        TEAM *team = new TEAM(TEAM_BASE::first_team, club, 1);
        // The club is known by its invented name, and for short by its city's.
        const std::string club_name = world_names::make_club_name(planned.row.language, city_name, random);
        club->long_name = club_name.c_str();
        club->short_name = city_name.c_str();
        team->set_name(club_name.c_str());
        team->set_division(place.league);
        team->set_stadium(stadium);
        // The top division's sides are the best known, the pool's the least. A division's
        // sides spread over 2,000 points below its best (the top division's over 3,000), so
        // its best are clear favourites against its worst. The divisions do not overlap:
        // the season turn raises a promoted club's reputation by 1,000 and lowers a
        // relegated one's as much, and its squad stays what it was, so a promoted club
        // must start among its new division's least known, as its squad is among the
        // weakest there.
        const int32_t best = best_reputation(level);
        team->set_reputation(static_cast<int16_t>(
            best > 1250 ? std::max(best - random.get_number(reputation_spread(level)), 200)
                        : 200 + random.get_number(800)));
        const int32_t team_id = place.fixed_team_id != 0 ? place.fixed_team_id : next_id(table_ids::teams);
        if (!file(table_ids::teams, team, team_id))
            return false;
        club->get_teams().add(team);
        // A division whose best-known side may stand at 1,250 or less draws its sides'
        // reputations up to 1,000.
        if (in_league)
            league_standings[team] = {level, best > 1250 ? best : 1000};
        if (in_league && place.league && best > 1250) {
            spaced[place.league].first = level;
            spaced[place.league].second.push_back(team);
        }
        club->maximum_attendance = stadium->capacity;
        set_attendances(*club, *team);
        // Every fourth club of a league and the one before it are rivals.
        if (i % 4 == 1 && place.league && places[i - 1].league == place.league) {
            CLUB *neighbour = planned.clubs.back();
            RELATIONSHIP rivalry;
            rivalry.kind = 5;
            rivalry.level = static_cast<int8_t>(3 + place.level % 3);
            rivalry.target_type = relationship_targets::club;
            rivalry.set_target(neighbour);
            club->add_link(rivalry);
            rivalry.set_target(club);
            neighbour->add_link(rivalry);
        }
        planned.clubs.push_back(club);
    }
    // England's national side plays at the national ground the load's stadium change names.
    if (planned.id == world_ids::england) {
        STADIUM *ground = file_ground(world_ids::stadium_of_stadium_change, "National Stadium", 90000,
                                      first_club_city(planned));
        if (!ground)
            return false;
        national->set_stadium(ground);
    }
    // The tiny world's sides of four keep their draws: the tests' seasons on it are built
    // around them.
    if (options.preset == WORLD_BUILDER::PRESET::world)
        for (auto &[league, division] : spaced)
            space_reputations(division.second, best_reputation(division.first),
                              reputation_spread(division.first));
    return true;
}

namespace {

// Mixed into the world's seed for the generator of the clubs' books.
constexpr uint32_t books_seed_mix = 0xB00C5u;
// The sponsors' deals draw from a generator of their own, so that the books draw as before.
constexpr uint32_t sponsorship_seed_mix = 0x5B0D5u;

// The middle weekly wage of the side's players, what a regular of the side earns.
int32_t median_wage(TEAM &team)
{
    std::vector<int32_t> wages;
    auto &squad = team.get_players();
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        const ACTUAL_PERSON *person = PERSON::as_actual_person(squad.get(i).get());
        const CONTRACT *contract = person && person->get_contract_count() > 0 ? person->get_contract(0) : nullptr;
        if (contract)
            wages.push_back(contract->weekly_wage);
    }
    if (wages.empty())
        return 0;
    std::nth_element(wages.begin(), wages.begin() + static_cast<std::ptrdiff_t>(wages.size() / 2), wages.end());
    return wages[wages.size() / 2];
}

// The weekly wages of the side's players together.
int64_t wage_bill(TEAM &team)
{
    int64_t bill = 0;
    auto &squad = team.get_players();
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        const ACTUAL_PERSON *person = PERSON::as_actual_person(squad.get(i).get());
        if (person && person->get_contract_count() > 0)
            bill += person->get_contract(0)->weekly_wage;
    }
    return bill;
}

} // namespace

bool WORLD_BUILD_STATE::build_club_books(PLANNED_NATION &planned)
{
    RANDOM random(nation_seed(options.seed ^ books_seed_mix, planned.id));
    RANDOM sponsors(nation_seed(options.seed ^ sponsorship_seed_mix, planned.id));
    for (CLUB *club : planned.clubs) {
        TEAM *team = dynamic_cast<TEAM *>(club->get_first_team());
        if (!team || club->get_status() == 3)
            continue;
        // Money in the bank grows with the square of the reputation, a quarter either way:
        // in a great league about 12 million at 9,000, 1.8 million at 3,500, 150,000 at
        // 1,000; a nation of a lower standing's clubs hold its money share of that, so that
        // a small nation's champion is far poorer than a great league's.
        const double reputation = team->get_reputation();
        const double share = world_contracts::nation_money_share(planned.record->get_standing());
        double balance = reputation * reputation * 0.15 * (0.75 + random.get_number(51) / 100.0) * share;
        // A semi-professional club's gates, sponsor and prize money do not pay its wages and
        // its ground, least of all once its players renew at the wages its nation's clubs
        // pay: its owners' money does, eight seasons of its starting wages. A new game
        // trusts no club with more than one and a half times the square of its reputation
        // and sets one that has more up from scratch, a small one in debt.
        constexpr uint8_t semi_professional = 2;
        constexpr int32_t funded_seasons = 8;
        if (club->get_status() == semi_professional)
            balance = std::max(balance, std::min(double(wage_bill(*team)) * 52 * funded_seasons,
                                                 reputation * reputation * 1.5 - 1));
        auto *books = new CLUB_FINANCE(club, std::max(static_cast<int32_t>(balance), 1000));
        books->wage_benchmark = median_wage(*team);
        // The better known the club, the more of what it sells it may spend again.
        books->revenue_share = std::clamp(50 + team->get_reputation() / 200, 50, 100);
        club->set_finance(books);
        // Its shirt sponsor's deal, as the game makes a new one: the better known the club,
        // its league and its nation, the more it pays a season.
        auto *deal = new SPONSORSHIP_DEAL;
        club->setup_sponsorship(*deal, &today, sponsors);
        delete club->sponsorship;
        club->sponsorship = deal;
    }
    return true;
}
