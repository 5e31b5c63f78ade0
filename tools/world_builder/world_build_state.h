// What the builder's steps share while one world is built: the planned nations with
// their own generators, the records made so far by id, and the id counters.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "tools/world_builder/world_builder.h"
#include "tools/world_builder/world_nations.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <utility>
#include <vector>

class ACTUAL_PLAYER;
class CITY;
class CLUB;
class COMP;
class CONTINENT;
class DATABASE_RECORD;
class LANGUAGE;
class NATION;
class NATIONAL_TEAM;
class PERSON_NAME;
class PLAYER;
class STADIUM;
class TEAM;
class TEAM_BASE;

struct PLANNED_NATION
{
    world_nations::NATION_ROW row;
    int32_t id = 0;
    // None for a nation without an association.
    const world_nations::ASSOCIATION_ROW *association = nullptr;
    NATION *record = nullptr;
    NATIONAL_TEAM *national_team = nullptr;
    // Every draw for the nation comes from here, seeded by the seed and the nation's id,
    // so that adding a nation changes no other nation.
    std::unique_ptr<RANDOM> random;
    std::vector<CLUB *> clubs;
    std::vector<PLAYER *> players;
    std::vector<PERSON_NAME *> names[3];
    std::vector<std::string> city_names;
    // The first and second names, by their places in names[0] and names[1], that a person
    // of the nation already bears.
    std::set<std::pair<size_t, size_t>> full_names;

    // The persons' names are drawn from a generator of their own, so that a change to the
    // names moves no other draw.
    std::unique_ptr<RANDOM> name_random;

    // A first and a second name of the nation, the heavier names the likelier, drawn again
    // a few times while a person of the nation already bears the two: few share both. None
    // of a kind the nation has no names of.
    std::pair<PERSON_NAME *, PERSON_NAME *> draw_full_name();
    // Now and then a name a player is known by alone; none most of the time.
    PERSON_NAME *draw_common_name();
};

// A stage, round or group name that competitions' rules refer to by id.
struct NAMED_STAGE
{
    int32_t id;
    const char *name;
};

// A competition that a nation's rules look for by id, with the name and reputation it
// bears (1-10,000; the record keeps it as a level, one per 500).
struct NAMED_COMP
{
    int32_t id;
    const char *name;
    int16_t reputation;
};

class WORLD_BUILD_STATE
{
public:
    WORLD_BUILD_STATE(DATABASE &database, const WORLD_BUILDER::OPTIONS &options)
        : database(database), options(options)
    {
    }
    // Deletes the records a failed build never handed to their tables.
    ~WORLD_BUILD_STATE();
    WORLD_BUILD_STATE(const WORLD_BUILD_STATE &) = delete;
    WORLD_BUILD_STATE &operator=(const WORLD_BUILD_STATE &) = delete;

    bool build();

    DATABASE &database;
    const WORLD_BUILDER::OPTIONS &options;
    // In ascending id order.
    std::vector<PLANNED_NATION> nations;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, LANGUAGE *> languages;
    std::map<int32_t, COMP *> comps;
    // The first day of the world's first season: ages and contracts count from it.
    QV_SHORT_DATE today;
    // Where a league side stands: its division's level (0 the top) and the reputation of
    // the best-known side that division may have.
    struct LEAGUE_STANDING
    {
        int32_t level = 0;
        int32_t best_reputation = 0;
    };
    // Each league side's standing, as its club was planned; a side outside the leagues
    // has none.
    std::map<const TEAM *, LEAGUE_STANDING> league_standings;

    // The next id of the table's counter that no fixed id and no record filed so far
    // holds.
    int32_t next_id(int32_t table_id);
    // Gives the record its id and keeps it for its table, which takes every record at
    // once when the build ends; false, with a report and the record deleted, for an id
    // the table already holds.
    bool file(int32_t table_id, DATABASE_RECORD *record, int32_t unique_id);
    // The count the size gives a league or pool of at least that many clubs.
    int32_t scaled(int32_t minimum) const;

    // The steps, each for one nation once the reference records are in.
    bool build_names(PLANNED_NATION &nation);
    bool build_clubs(PLANNED_NATION &nation);
    bool build_persons(PLANNED_NATION &nation);
    // A loan, a confidence and a club debt the nation's new game begins with.
    bool build_starting_tables(PLANNED_NATION &nation);
    // The officials the nation's pool needs beyond those its persons step made.
    bool build_officials(PLANNED_NATION &nation);
    // How many officials the nation is meant to have in all.
    int32_t count_officials_needed(const PLANNED_NATION &nation) const;
    bool build_england(PLANNED_NATION &nation);
    // England's leagues below the Conference, filed; each is listed once per club it needs.
    bool plan_england_feeders(const PLANNED_NATION &nation, std::vector<COMP *> &places);
    bool build_france_and_germany(PLANNED_NATION &nation);
    // Germany's rules give its clubs no youth side at a new game, as they run no youth
    // league; its league clubs keep an under-19 side in the world instead, which the
    // youth intakes join. Filed after every other side, so no other side's id moves.
    bool build_german_youth_sides();
    bool build_northern_ireland(PLANNED_NATION &nation);
    // Once, after every nation's clubs.
    bool build_europe();
    // The clubs of a nation without an association in the full world whose continent's
    // club cups take its clubs (every European and African nation, the nations the cups of
    // the Americas and Oceania name, the Asian champions league's), before its persons;
    // nothing for any other nation.
    bool build_clubs_without_association(PLANNED_NATION &nation);
    // Once every nation's clubs stand and Mexico's have their ids: the club cups of the
    // Americas, their stage names and holder, and Mexico's champions of five seasons.
    bool build_americas();
    // Once every nation's clubs stand and the Americas' cups have their holder: the African
    // cups on their continent with last season's winners, and the worldwide cups.
    bool build_africa_and_worldwide();
    // Once every nation's clubs stand: the Asian champions league and the Oceanian champions
    // cup with their continents, holders and stage names, and Australia's champions of the
    // season before last.
    bool build_asia_oceania();
    // The World Cup finals' competition and the names of its stages.
    bool build_national_tournaments();
    // The continental championships' qualifying competitions, on their continents, and the
    // names of their stages.
    bool build_inter_qualifiers();
    // The continental championships' and world tournaments' competitions and holders,
    // grounds for the hosts without clubs and every nation's under-23 side; after every
    // other side is filed, as it files sides of its own.
    bool build_inter_finals();
    // The World Cup zones' competitions on their continents and the names of their stages.
    bool build_wc_zones();
    // Once the nations stand: the regions and the nations each holds.
    bool build_regions();
    // Once every nation's clubs stand: the Welsh clubs of England's leagues take the team
    // table's places that Wales's rules name.
    bool build_scotland_and_wales();
    bool build_ireland(PLANNED_NATION &nation);
    bool build_italy(PLANNED_NATION &nation);
    bool build_belgium_and_netherlands(PLANNED_NATION &nation);
    bool build_iberia(PLANNED_NATION &nation);
    bool build_austria(PLANNED_NATION &nation);
    bool build_poland_and_greece(PLANNED_NATION &nation);
    bool build_switzerland(PLANNED_NATION &nation);
    bool build_yugoslavia(PLANNED_NATION &nation);
    bool build_czech_republic(PLANNED_NATION &nation);
    bool build_russia(PLANNED_NATION &nation);
    bool build_croatia(PLANNED_NATION &nation);
    bool build_turkey(PLANNED_NATION &nation);
    bool build_sweden_and_finland(PLANNED_NATION &nation);
    bool build_norway_and_denmark(PLANNED_NATION &nation);
    bool build_south_africa(PLANNED_NATION &nation);
    bool build_brazil(PLANNED_NATION &nation);
    bool build_india_china(PLANNED_NATION &nation);
    // After every other side is filed, as it files sides of its own.
    bool build_colombia(PLANNED_NATION &nation);
    // Once every nation stands, before the steps that find teams by rank or id.
    bool build_mexico_argentina(PLANNED_NATION &nation);
    // After Mexico's and Argentina's, as it gives a few teams the ids the rules name.
    bool build_australia_singapore(PLANNED_NATION &nation);
    // Last of the sides, as it files a club and sides of its own.
    bool build_united_states(PLANNED_NATION &nation);
    bool build_japan_korea(PLANNED_NATION &nation);
    // After the other steps' records of last season, as it takes Israel's pool clubs out
    // of the pool.
    bool build_israel_hong_kong(PLANNED_NATION &nation);
    // Players without a club, each tied to a league club of the nation by its origin id,
    // whom the club's youth intakes are made from; after the nation's other persons, with
    // generators of their own, so that no other draw changes with them.
    bool build_free_players(PLANNED_NATION &nation);
    // Staff of the nation without a club, of its league clubs' levels, whom clubs can hire;
    // after the free players, with a generator of their own.
    bool build_free_staff(PLANNED_NATION &nation);
    // The staff of the nation's clubs outside the leagues besides their managers, as
    // little known as their clubs, under contract; the nation's last persons, with a
    // generator of their own, so that no other draw changes with them.
    bool build_outside_staff(PLANNED_NATION &nation);
    // A coach of staff beside the player-coach of each of the nation's smallest league
    // clubs, and two coaches of staff at the least at every club below 2,500, in the
    // leagues or outside them (as little known as the club outside); once every nation's
    // persons stand, with a generator of its own, so that no other record changes with them.
    bool build_second_coaches(PLANNED_NATION &nation);
    // The days each club's manager and staff have been in their posts; once every club's
    // staff stand, with a generator of each club's own, so that no other record changes.
    void build_staff_tenures();
    // Full books for every league club of the nation: its balance, wage benchmark and
    // share of sales; once its squad has signed.
    bool build_club_books(PLANNED_NATION &nation);
    // The player came from the club, whose id he carries once the clubs' ids are final.
    void note_origin(ACTUAL_PLAYER &player, const CLUB *club) { origins.emplace_back(&player, club); }
    // A city of the nation at that id and place; another record holding the id is given
    // a new one.
    bool file_named_city(PLANNED_NATION &nation, int32_t id, const char *name, float x, float y);
    // Last season's champion and runner-up of the league as its first two clubs, the
    // second the cup's winner; a history already there stays.
    bool record_last_winners(PLANNED_NATION &nation, int32_t league_id, int32_t cup_id);
    // The competition's history of the season before the first: its winner and runner-up
    // (none: none recorded).
    bool record_last_season(COMP *comp, TEAM_BASE *winner, TEAM_BASE *runner_up);
    // The history of a competition held less often than every season: its last edition
    // before the first season, held in that year.
    bool record_last_edition(COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *runner_up);
    // A season of the competition before last season, kept in its history; the new game
    // keeps the latest season as the competition's own.
    bool record_earlier_season(COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *runner_up);
    // Files each name whose id no stage name holds yet; false when one cannot be filed.
    bool file_stage_names(const NAMED_STAGE *names, size_t count);
    // The competition at the row's id, made for the nation (none: no nation) when no
    // record holds the id yet, then given the row's names and reputation; none when it
    // cannot be filed.
    COMP *file_named_comp(NATION *nation, const NAMED_COMP &row);
    // Each row's competition, alike; false when one cannot be filed.
    bool file_named_comps(NATION *nation, const NAMED_COMP *rows, size_t count);
    // The record takes the id in its table, its old id free again; no other record may
    // hold the id.
    void move_id(int32_t table_id, DATABASE_RECORD *record, int32_t id);
    // The clubs in turn take the ids no club holds yet, as long as there are clubs.
    void give_club_ids(const std::vector<CLUB *> &clubs, const int32_t *ids, size_t count);
    // The division's first teams, the best-known first, take the ids in turn, a team
    // holding one of them another; false when one cannot be freed.
    bool give_team_ids(const PLANNED_NATION &nation, int32_t division_id, const int32_t *ids, size_t count);
    // Last season every first team of a played league finished where its league lists it.
    void record_last_places(const PLANNED_NATION &nation);
    // Last season every first team of a played league finished it by reputation, the
    // best-known first; the top division's best-known club was champion ahead of the next,
    // who won the cup. A history already there stays.
    bool record_places_by_reputation(const PLANNED_NATION &nation, int32_t top_division, int32_t cup_id);
    // The city of the nation's first club's ground, where the grounds of its finals stand;
    // none when that club has no ground.
    CITY *first_club_city(const PLANNED_NATION &nation) const;
    // A ground of that capacity, half of it for a second use, in the city; none when it
    // cannot be filed.
    STADIUM *file_ground(int32_t id, const char *name, int32_t capacity, CITY *city);

private:
    // Gives the record of the table holding the id a new one; false when a fixed id's
    // holder keeps it.
    bool free_id(int32_t table_id, int32_t id);
    bool plan_nations();
    bool build_reference_records();
    bool build_competitions(PLANNED_NATION &nation);
    // A few invented climate records, and every city given one: the cities of a nation
    // share their nation's.
    bool build_climates();
    // The injury catalogue, with the ids the injury news words by.
    bool build_injuries();
    // Once every nation's clubs and persons stand: each nation's press and the people it
    // quotes about its clubs.
    bool build_media();
    // Once the competitions stand: the awards of each league nation.
    bool build_awards();
    bool finish();
    // Once the tables stand: every competition's invented names.
    void name_competitions();

    // Every player made with the club he came from; some clubs take other ids once every
    // nation stands, so the ids are written last.
    std::vector<std::pair<ACTUAL_PLAYER *, const CLUB *>> origins;
    std::map<int32_t, int32_t> counters;
    std::map<int32_t, std::set<int32_t>> used_ids;
    // A table grown one record at a time copies itself at every step: each table's
    // records wait here and enter it in one go.
    std::map<int32_t, std::vector<DATABASE_RECORD *>> pending;
};

// The seed of a nation's generator: the world's seed and the nation's id mixed into the
// 32 bits the generator starts from.
RANDOM_SEED nation_seed(uint32_t seed, int32_t nation_id);
