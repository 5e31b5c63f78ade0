// The builder's outline: the nations planned from the preset, the reference records
// (continents, languages, nations, competitions), then each nation's names, clubs and
// persons in ascending nation id order, each association's starting loan, confidence and
// club debt, and last every table sorted once. The league body of the league that employs
// its players is no part of a world: the load builds it.
#include "tools/world_builder/world_builder.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/people/regeneration_manager.h"
#include "tools/world_builder/world_build_state.h"
#include "tools/world_builder/world_european_pasts.h"
#include "tools/world_builder/world_manifest.h"
#include "tools/world_builder/world_names.h"
#include "tools/world_builder/world_rankings.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The EU status of a member nation of the union.
constexpr uint8_t eu_member_status = 2;

// The union's members of the world's era, all in Europe.
bool is_eu_member(const world_nations::NATION_ROW &row)
{
    static const char *const members[] = {"AUT", "BEL", "DEN", "ENG", "ESP", "FIN", "FRA", "GER", "GRE", "IRL",
                                          "ITA", "LUX", "NED", "NIR", "POR", "SCO", "SWE", "WAL"};
    if (row.continent != 3 || !row.code)
        return false;
    for (const char *member : members) {
        if (std::strcmp(member, row.code) == 0)
            return true;
    }
    return false;
}

// The nations' football standing in the world's era, as the middle of their reputation; a
// nation drawn at random would let a minor association outrank the game's great sides, lead
// its clubs to the great leagues' money and win the World Cup on reputation.
struct NATION_STANDING
{
    const char *code;
    int16_t reputation;
};

constexpr NATION_STANDING standings[] = {
    {"BRA", 9300}, {"FRA", 9200}, {"ARG", 9100}, {"ITA", 9000}, {"GER", 8900}, {"ESP", 8800},
    {"ENG", 8700}, {"NED", 8600}, {"POR", 8300}, {"CRO", 7900}, {"CZE", 7900}, {"TUR", 7800},
    {"SWE", 7700}, {"DEN", 7700}, {"BEL", 7600}, {"URU", 7600}, {"MEX", 7500}, {"KOR", 7400},
    {"RUS", 7400}, {"YUG", 7400}, {"ROU", 7400}, {"IRL", 7300}, {"USA", 7300}, {"CMR", 7300},
    {"NGA", 7300}, {"SEN", 7200}, {"JPN", 7200}, {"POL", 7100}, {"COL", 7100}, {"PAR", 7100},
    {"SCO", 6900}, {"NOR", 6900}, {"SUI", 6800}, {"GRE", 6700}, {"AUT", 6700}, {"UKR", 6700},
    {"BUL", 6600}, {"CHI", 6600}, {"ECU", 6500}, {"ISR", 6400}, {"RSA", 6400}, {"TUN", 6400},
    {"MAR", 6400}, {"EGY", 6300}, {"KSA", 6200}, {"IRN", 6200}, {"CRC", 6200}, {"SVK", 6100},
    {"SVN", 6100}, {"FIN", 6000}, {"HUN", 6000}, {"CIV", 6000}, {"GHA", 5900}, {"AUS", 5900},
    {"NIR", 5600}, {"WAL", 5700}, {"CHN", 5500}, {"PER", 5600}, {"VEN", 5000}, {"BOL", 5200},
    {"JAM", 5200}, {"HON", 5100}, {"ALG", 5300}, {"ZAM", 5000}, {"MLI", 5000}, {"BIH", 5300},
    {"GEO", 5000}, {"LVA", 4900}, {"BLR", 5000}, {"CAN", 5000}, {"IRQ", 5000}, {"UZB", 4900},
    {"QAT", 4800}, {"UAE", 4800}, {"ANG", 4800}, {"TRI", 4800}, {"NZL", 4700}, {"IND", 3600},
    {"SIN", 3800}, {"HKG", 3400},
};

// The middle of a nation's reputation by its standing; 0 for a nation the list leaves to chance.
int16_t standing_reputation(const world_nations::NATION_ROW &row)
{
    if (!row.code)
        return 0;
    for (const NATION_STANDING &standing : standings) {
        if (std::strcmp(standing.code, row.code) == 0)
            return standing.reputation;
    }
    return 0;
}

// How rich a nation's clubs are, 1 the richest to 3 the poorest, by the nation's standing
// (its reputation over 500): the nations of a standing of 11 or more, every association
// of western Europe among them, hold football's money.
uint8_t club_wealth_level(int32_t standing)
{
    return standing >= 11 ? 1 : standing >= 8 ? 2 : 3;
}

// How well a nation's clubs pay, 0 the best to 3 the worst, by its standing.
uint8_t wage_level(int32_t standing)
{
    return standing >= 16 ? 0 : standing >= 11 ? 1 : standing >= 8 ? 2 : 3;
}

constexpr int32_t english = 8;

using world_nations::ASSOCIATION_ROW;
using world_nations::DIVISION_ROW;
using world_nations::NATION_ROW;

// Where each table's counter starts: above the fixed ids that lie low, below those that
// lie high, so that the counters seldom have to step over one.
int32_t first_counted_id(int32_t table_id)
{
    switch (table_id) {
    case table_ids::nations:
        return 2000;
    case table_ids::clubs:
        return 20000;
    case table_ids::teams:
        return 1000;
    case table_ids::competitions:
        return 2000000;
    default:
        return 1;
    }
}

// The tiny world: the United States with its top league and a pool, England with its top
// division, and the test rule group's nation with a pool.
const DIVISION_ROW tiny_united_states[] = {{world_ids::united_states_league, 4, -2}};
const DIVISION_ROW tiny_england[] = {{world_ids::english_top_division, 4, -2}};
const ASSOCIATION_ROW tiny_associations[] = {
    {"USA", tiny_united_states, 1, 2},
    {"ENG", tiny_england, 1, 0},
    {world_ids::test_nation_code, nullptr, 0, 2},
};
const NATION_ROW tiny_nations[] = {
    {world_ids::united_states, "United States", "USA", "American", 4, 8},
    {world_ids::england, "England", "ENG", "English", 3, 8},
    {0, "Testland", world_ids::test_nation_code, "Testish", 3, 8},
};

const ASSOCIATION_ROW *find_tiny_association(const char *code)
{
    for (const ASSOCIATION_ROW &row : tiny_associations)
        if (std::strcmp(row.code, code) == 0)
            return &row;
    return nullptr;
}

// Descriptive names of a nation's leagues by their place in its table.
std::string division_name(int32_t position)
{
    static const char *const ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth",
                                           "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"};
    if (position < 10)
        return std::string(ordinals[position]) + " Division";
    return "Regional Division " + std::to_string(position - 9);
}

// Mixed into the seed so that the names draw apart from the nations' own generators.
constexpr uint32_t comp_names_seed = 0x636F6D70u;

// The reputations of the played leagues: a league's reputation ranks its clubs' last
// finishes for the European places, so each division stands above every level below it,
// and a played region ranks with the level it divides. A division left without one is
// known as little as the least of any level, and its champion would rank with the top
// division's. England, Scotland, Wales and the two Irelands file theirs with their own
// competitions.
const struct
{
    int32_t comp_id;
    int16_t reputation;
} league_reputations[] = {
    // France, Belgium and the Netherlands.
    {16, 6500}, {17, 5000}, {18, 4000}, {1, 6500}, {2, 5000}, {3, 4000}, {4, 4000}, {29, 6500}, {30, 5000},
    // Italy (its third level's groups with the levels they divide), Germany, Spain, Portugal.
    {32, 6500}, {33, 5000}, {34, 4000}, {35, 4000}, {36, 3000}, {37, 3000}, {38, 3000},
    {22, 6500}, {23, 5000}, {26, 4000}, {27, 4000},
    {67, 6500}, {68, 5000}, {69, 4000}, {70, 4000}, {71, 4000}, {72, 4000},
    {60, 6500}, {61, 5000}, {62, 4000}, {63, 4000}, {64, 4000},
    // Austria, Poland, Greece, Switzerland, the Czech Republic.
    {136543, 6500}, {136544, 5000}, {129558, 6500}, {129559, 5000}, {129650, 6500}, {129651, 5000},
    {137889, 6500}, {137890, 5000}, {131287, 6500}, {131288, 5000},
    // Yugoslavia and its second level's regions.
    {132321, 6500}, {5745011, 4500}, {5745014, 4500}, {5745017, 4500}, {5745020, 4500},
    // Russia; Croatia and its second level's regions.
    {130486, 6500}, {130487, 5000}, {129645, 6500}, {129987, 4000}, {129988, 4000},
    // Turkey and its third level's groups.
    {130286, 6500}, {463479, 5000}, {466327, 3000}, {466328, 3000}, {466329, 3000},
    // Sweden and its second and third levels' regions.
    {50, 6500}, {52, 5000}, {53, 4000}, {54, 4000}, {55, 4000}, {56, 4000}, {57, 4000}, {58, 4000},
    {6400089, 3000}, {6400090, 3000}, {6400091, 3000}, {6400092, 3000}, {6400093, 3000}, {6400094, 3000},
    {6400095, 3000}, {6400096, 3000}, {6400097, 3000}, {6400098, 3000}, {6400099, 3000}, {6400100, 3000},
    // Finland; Norway and its second level's regions; Denmark.
    {129120, 6500}, {129131, 5000}, {1300397, 6500}, {1300398, 5000}, {1300603, 3000}, {1300604, 3000},
    {1300605, 3000}, {1300606, 3000}, {6, 6500}, {7, 5000}, {8, 4000},
};

// A division's reputation from the table, or none.
int16_t league_reputation(int32_t comp_id)
{
    for (const auto &row : league_reputations)
        if (row.comp_id == comp_id)
            return row.reputation;
    return 0;
}

// The initials of the name's words, upper case, three at most.
std::string initials(const std::string &name)
{
    std::string letters;
    bool word_start = true;
    for (const char c : name) {
        if (c == ' ') {
            word_start = true;
            continue;
        }
        if (word_start && letters.size() < 3)
            letters += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        word_start = false;
    }
    return letters;
}

} // namespace

RANDOM_SEED nation_seed(uint32_t seed, int32_t nation_id)
{
    // A multiplicative mix, so that neighbouring seeds and ids start far apart.
    uint32_t mixed = seed * 0x9E3779B1u ^ (static_cast<uint32_t>(nation_id) + 0x7F4A7C15u) * 0x85EBCA77u;
    mixed ^= mixed >> 15;
    mixed *= 0xC2B2AE3Du;
    mixed ^= mixed >> 13;
    return RANDOM_SEED(seed % RANDOM_SEED::modulus, mixed);
}

int32_t WORLD_BUILD_STATE::next_id(int32_t table_id)
{
    auto counter = counters.find(table_id);
    if (counter == counters.end())
        counter = counters.emplace(table_id, first_counted_id(table_id)).first;
    const std::set<int32_t> &used = used_ids[table_id];
    while (world_manifest::is_fixed(table_id, counter->second) || used.count(counter->second))
        ++counter->second;
    return counter->second++;
}

bool WORLD_BUILD_STATE::file(int32_t table_id, DATABASE_RECORD *record, int32_t unique_id)
{
    record->set_unique_id(unique_id);
    if (!database.get_table(table_id) || !used_ids[table_id].insert(unique_id).second) {
        report_error(true, "WORLD_BUILDER::build() - A record could not be filed.", 0);
        delete record;
        return false;
    }
    pending[table_id].push_back(record);
    return true;
}

WORLD_BUILD_STATE::~WORLD_BUILD_STATE()
{
    for (auto &[table_id, records] : pending)
        for (DATABASE_RECORD *record : records)
            delete record;
}

int32_t WORLD_BUILD_STATE::scaled(int32_t minimum) const
{
    return minimum + minimum * options.size / 4;
}

bool WORLD_BUILD_STATE::plan_nations()
{
    int32_t count = 0;
    const NATION_ROW *rows = world_nations::get_nations(count);
    if (options.preset == WORLD_BUILDER::PRESET::tiny) {
        rows = tiny_nations;
        count = static_cast<int32_t>(sizeof tiny_nations / sizeof tiny_nations[0]);
    }
    // Fixed ids first, so that the counter steps over all of them.
    nations.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        PLANNED_NATION &nation = nations[i];
        nation.row = rows[i];
        nation.association = options.preset == WORLD_BUILDER::PRESET::tiny ? find_tiny_association(rows[i].code)
                                                                             : world_nations::find_association(rows[i].code);
    }
    for (PLANNED_NATION &nation : nations)
        nation.id = nation.row.id > 0 ? nation.row.id : next_id(table_ids::nations);
    std::stable_sort(nations.begin(), nations.end(),
                     [](const PLANNED_NATION &a, const PLANNED_NATION &b) { return a.id < b.id; });
    for (PLANNED_NATION &nation : nations)
        nation.random = std::make_unique<RANDOM>(nation_seed(options.seed, nation.id));
    return true;
}

bool WORLD_BUILD_STATE::build_reference_records()
{
    int32_t count = 0;
    const world_nations::CONTINENT_ROW *continent_rows = world_nations::get_continents(count);
    for (int32_t i = 0; i < count; ++i) {
        CONTINENT *continent = new CONTINENT;
        continent->name = continent_rows[i].name;
        continent->three_letter = continent_rows[i].code;
        continent->continentality = continent_rows[i].continentality;
        continent->federation = (std::string(continent_rows[i].name) + " Federation").c_str();
        continent->federation_short = continent_rows[i].code;
        continent->weight = world_rankings::continent_weight(continent_rows[i].id);
        if (!file(table_ids::continents, continent, continent_rows[i].id))
            return false;
        continents[continent_rows[i].id] = continent;
    }
    const world_nations::LANGUAGE_ROW *language_rows = world_nations::get_languages(count);
    for (int32_t i = 0; i < count; ++i) {
        LANGUAGE *language = new LANGUAGE;
        language->name = language_rows[i].name;
        if (!file(table_ids::languages, language, language_rows[i].id))
            return false;
        languages[language_rows[i].id] = language;
    }
    // The world is read in English until the player chooses otherwise.
    database.set_current_language(languages[english]);
    // The kinds of player; their names come with the language file.
    for (uint8_t value = 1; value <= 6; ++value) {
        PLAYER_TYPE *type = new PLAYER_TYPE;
        type->type_value = value;
        if (!file(table_ids::player_types, type, value))
            return false;
    }
    for (PLANNED_NATION &planned : nations) {
        NATION *nation = new NATION;
        RANDOM &random = *planned.random;
        nation->long_name = planned.row.name;
        nation->short_name = planned.row.name;
        nation->nationality = planned.row.nationality;
        nation->three_letter_code = planned.row.code;
        nation->set_continent(continents.count(planned.row.continent) ? continents[planned.row.continent] : nullptr);
        // The union's members count as EU players wherever they play.
        if (is_eu_member(planned.row))
            nation->domestic_status = eu_member_status;
        if (languages.count(planned.row.language))
            nation->set_first_language(languages[planned.row.language]);
        // A nation of the standings list lies within 250 of its place there; the others are drawn,
        // associations above the nations without one.
        const int16_t middle = standing_reputation(planned.row);
        const int16_t reputation = static_cast<int16_t>(
            middle ? middle - 250 + random.get_number(500)
                   : (planned.association ? 4500 + random.get_number(1500) : 500 + random.get_number(4000)));
        nation->set_nation_reputation(reputation);
        nation->set_standing(static_cast<int8_t>(reputation / 500));
        nation->club_wealth_level = club_wealth_level(nation->get_standing());
        nation->set_wage_level(wage_level(nation->get_standing()));
        if (!file(table_ids::nations, nation, planned.id))
            return false;
        planned.record = nation;
    }
    std::vector<NATION *> rated;
    for (const PLANNED_NATION &planned : nations)
        rated.push_back(planned.record);
    world_rankings::rate_nations(rated, today.get_year());
    // The stand-in ground, with no city and no owner.
    STADIUM *unknown = new STADIUM;
    unknown->name = "Unknown Stadium";
    if (!file(table_ids::stadiums, unknown, world_ids::unknown_stadium))
        return false;
    // The names of a cup tie's further matches, which every cup refers to by id.
    const struct
    {
        int32_t id;
        const char *name;
    } leg_names[] = {
        {world_ids::replay_stage_name, "Replay"},
        {world_ids::second_replay_stage_name, "Second Replay"},
        {world_ids::first_leg_stage_name, "First Leg"},
        {world_ids::second_leg_stage_name, "Second Leg"},
        {world_ids::playoff_stage_name, "Play-off"},
    };
    for (const auto &leg : leg_names)
        if (!file(table_ids::stage_names, new STAGE_NAME(RAW_STRING(leg.name), leg.id), leg.id))
            return false;
    int32_t group_count = 0;
    const world_manifest::GROUP_NAME *groups = world_manifest::get_group_names(group_count);
    for (int32_t i = 0; i < group_count; ++i)
        if (!file(table_ids::stage_names, new STAGE_NAME(RAW_STRING(groups[i].name), groups[i].id), groups[i].id))
            return false;
    COMP *pool = new COMP;
    pool->init();
    pool->set_long_name("Non-League");
    pool->set_short_name("Non-League");
    if (!file(table_ids::competitions, pool, world_ids::non_league_pool))
        return false;
    comps[world_ids::non_league_pool] = pool;
    // The competition every single friendly and tour match of a game belongs to.
    COMP *friendlies = new COMP;
    friendlies->init();
    friendlies->set_long_name("Friendlies");
    friendlies->set_short_name("Friendlies");
    friendlies->set_kind(comp_kinds::friendly);
    if (!file(table_ids::competitions, friendlies, world_ids::friendly_comp))
        return false;
    comps[world_ids::friendly_comp] = friendlies;
    // The record the game's running under-21 competition takes its values from.
    COMP *under_21 = new COMP;
    under_21->init();
    under_21->set_long_name("Under-21 Internationals");
    under_21->set_short_name("Under-21");
    if (!file(table_ids::competitions, under_21, world_ids::under_21_comp))
        return false;
    comps[world_ids::under_21_comp] = under_21;
    for (PLANNED_NATION &planned : nations)
        if (!build_competitions(planned))
            return false;
    return true;
}

bool WORLD_BUILD_STATE::build_competitions(PLANNED_NATION &planned)
{
    if (!planned.association)
        return true;
    for (int32_t d = 0; d < planned.association->division_count; ++d) {
        const DIVISION_ROW &row = planned.association->divisions[d];
        COMP *comp = new COMP;
        comp->init();
        const std::string name = division_name(d);
        comp->set_long_name(name.c_str());
        comp->set_short_name(name.c_str());
        comp->set_nation(planned.record);
        // The United States' top league employs its players itself.
        if (row.comp_id == world_ids::united_states_league)
            comp->set_transfer_flags(comp_flags::league_contracts);
        if (const int16_t reputation = league_reputation(row.comp_id))
            comp->set_reputation_level(static_cast<int16_t>(reputation / 500));
        if (!file(table_ids::competitions, comp, row.comp_id))
            return false;
        comps[row.comp_id] = comp;
    }
    return true;
}

bool WORLD_BUILD_STATE::build_climates()
{
    // Per period (from 24 February, 25 May, 18 August, 27 October) the thresholds that a
    // city's values 0-99 are read against: five of wind, five of rain and seven of
    // temperature. Between them the climates reach every wind, rain and temperature band.
    struct CLIMATE_ROW
    {
        const char *name;
        uint8_t wind[5];
        uint8_t rain[5];
        uint8_t temperature[4][7];
    };
    static const CLIMATE_ROW rows[] = {
        {"Maritime",
         {35, 60, 80, 93, 99},
         {25, 50, 68, 85, 97},
         {{8, 20, 60, 90, 99, 100, 100}, {2, 4, 30, 80, 96, 99, 100}, {4, 8, 40, 85, 98, 100, 100},
          {15, 30, 70, 95, 100, 100, 100}}},
        {"Continental",
         {45, 70, 85, 95, 99},
         {40, 60, 75, 88, 96},
         {{35, 50, 80, 95, 100, 100, 100}, {3, 6, 20, 60, 85, 97, 100}, {10, 20, 50, 85, 97, 100, 100},
          {55, 70, 90, 98, 100, 100, 100}}},
        {"Mediterranean",
         {50, 75, 88, 96, 99},
         {55, 72, 84, 93, 98},
         {{2, 4, 40, 80, 95, 99, 100}, {1, 2, 6, 30, 65, 90, 97}, {1, 2, 15, 55, 85, 97, 100},
          {3, 6, 55, 90, 99, 100, 100}}},
        {"Northern",
         {30, 55, 75, 90, 97},
         {35, 55, 72, 87, 95},
         {{60, 75, 92, 99, 100, 100, 100}, {10, 20, 55, 90, 99, 100, 100}, {25, 40, 75, 96, 100, 100, 100},
          {75, 88, 97, 100, 100, 100, 100}}},
    };
    const int16_t start_days[WEATHER::period_count] = {54, 144, 229, 299};
    std::vector<WEATHER *> climates;
    for (const CLIMATE_ROW &row : rows) {
        WEATHER *climate = new WEATHER;
        climate->name = row.name;
        for (int32_t p = 0; p < WEATHER::period_count; ++p) {
            WEATHER_PERIOD &period = climate->periods[p];
            period.start_day = start_days[p];
            std::copy(std::begin(row.wind), std::end(row.wind), period.wind_bands);
            std::copy(std::begin(row.rain), std::end(row.rain), period.precipitation_bands);
            std::copy(std::begin(row.temperature[p]), std::end(row.temperature[p]), period.temperature_bands);
        }
        if (!file(table_ids::weather, climate, next_id(table_ids::weather)))
            return false;
        climates.push_back(climate);
    }
    for (DATABASE_RECORD *record : pending[table_ids::cities]) {
        auto *city = dynamic_cast<CITY *>(record);
        const NATION *nation = city ? city->get_nation() : nullptr;
        if (!city)
            continue;
        const uint32_t key = nation ? static_cast<uint32_t>(nation->get_unique_id()) : 0;
        city->set_weather(climates[key % climates.size()]);
    }
    return true;
}

bool WORLD_BUILD_STATE::finish()
{
    for (const auto &[player, club] : origins)
        set_origin_club_id(*player, club ? club->get_unique_id() : -1);
    // Each table sorted once, by unique id, then filled at its final size.
    for (auto &[table_id, records] : pending) {
        std::stable_sort(records.begin(), records.end(), [](const DATABASE_RECORD *a, const DATABASE_RECORD *b) {
            return a->get_unique_id() < b->get_unique_id();
        });
        DATABASE_TABLE *table = database.get_table(table_id);
        const int32_t first = table->get_count();
        const int32_t count = static_cast<int32_t>(records.size());
        if (count > 0)
            table->set_record(nullptr, first + count - 1, true);
        for (int32_t i = 0; i < count; ++i)
            table->set_record(records[static_cast<size_t>(i)], first + i, true);
        records.clear();
    }
    // Each nation's names lie together in their tables; the nation is told where.
    const int32_t name_tables[] = {table_ids::first_names, table_ids::second_names, table_ids::common_names};
    for (int32_t kind = 0; kind < 3; ++kind)
        for (PLANNED_NATION &planned : nations)
            if (!planned.names[kind].empty())
                planned.record->set_names(name_tables[kind], planned.names[kind].front()->get_index(),
                                          static_cast<int32_t>(planned.names[kind].size()));
    // Every person speaks his nation's first language as his own.
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    PERSON_LANGUAGE_TABLE &links = database.get_person_language_links();
    links.reserve(links.get_count() + persons->get_count(), false);
    for (int32_t i = 0; i < persons->get_count(); ++i) {
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(i));
        const NATION *nation = person ? person->get_nationality() : nullptr;
        if (!nation || !nation->get_first_language())
            continue;
        PERSON_LANGUAGE_LINK *link = new PERSON_LANGUAGE_LINK;
        link->person = person;
        link->language = nation->get_first_language();
        link->level = static_cast<int8_t>(ACTUAL_PERSON::native_level);
        links.add(link);
    }
    // A career line names its player by his place in the person table.
    const DATABASE_TABLE *histories = database.get_table(table_ids::playing_histories);
    for (int32_t i = 0; i < histories->get_count(); ++i)
        if (PLAYING_HISTORY *line = dynamic_cast<PLAYING_HISTORY *>(histories->get_record(i)))
            line->person_index = line->person ? line->person->get_index() : -1;
    return true;
}

bool WORLD_BUILD_STATE::build()
{
    database.set_version(database_versions::current);
    database.set_host_flag(1);
    today.set_date(1, 6, 2002, 0);
    QV_DATE start;
    start.set_date_and_time(0, 1, 6, 2002, 0);
    database.set_current_date(start);
    database.set_game_start_date(start);
    if (!plan_nations() || !build_reference_records() || !build_regions())
        return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_names(nation) || !build_clubs(nation) || !build_persons(nation) || !build_officials(nation) ||
            !build_free_players(nation) || !build_free_staff(nation) || !build_club_books(nation) ||
            !build_outside_staff(nation))
            return false;
    // Drawn once every nation stands, so that no nation's other records change with them.
    for (PLANNED_NATION &nation : nations)
        if (!build_starting_tables(nation))
            return false;
    // Before any step that places teams by their rank in the team table or names them by
    // id: it gives teams ids of their own.
    for (PLANNED_NATION &nation : nations)
        if (!build_mexico_argentina(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_australia_singapore(nation))
            return false;
    // South Africa's first teams take the lowest ids, and two of them ids of their own.
    for (PLANNED_NATION &nation : nations)
        if (!build_south_africa(nation))
            return false;
    if (!build_scotland_and_wales())
        return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_england(nation) || !build_france_and_germany(nation) || !build_belgium_and_netherlands(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_northern_ireland(nation) || !build_ireland(nation) || !build_italy(nation) ||
            !build_iberia(nation) || !build_austria(nation) || !build_poland_and_greece(nation) ||
            !build_switzerland(nation) || !build_yugoslavia(nation) || !build_czech_republic(nation) ||
            !build_russia(nation) || !build_croatia(nation) || !build_turkey(nation) ||
            !build_sweden_and_finland(nation) || !build_norway_and_denmark(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_brazil(nation))
            return false;
    if (!build_europe() || !build_climates() || !build_injuries())
        return false;
    if (!build_media())
        return false;
    if (!build_awards())
        return false;
    if (!build_german_youth_sides())
        return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_colombia(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_india_china(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_united_states(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_japan_korea(nation))
            return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_israel_hong_kong(nation))
            return false;
    if (!build_americas() || !build_africa_and_worldwide())
        return false;
    if (!build_asia_oceania() || !build_national_tournaments() || !build_wc_zones())
        return false;
    if (!build_inter_qualifiers() || !build_inter_finals())
        return false;
    for (PLANNED_NATION &nation : nations)
        if (!build_second_coaches(nation))
            return false;
    build_staff_tenures();
    if (!finish())
        return false;
    name_competitions();
    return world_european_pasts::fill(database, options.seed);
}

void WORLD_BUILD_STATE::name_competitions()
{
    // Each competition's name so far says what it is; it gets an invented word of its
    // nation's language before that, drawn from its own id so that no other record
    // changes with it. The special competitions that no news or table names keep theirs.
    const DATABASE_TABLE *table = database.get_table(table_ids::competitions);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        COMP *comp = dynamic_cast<COMP *>(table->get_record(i));
        if (!comp || comp->is_non_competitive() || comp->get_long_name().is_empty())
            continue;
        const NATION *nation = comp->get_nation();
        const LANGUAGE *language = nation ? nation->get_first_language() : nullptr;
        RANDOM random(nation_seed(options.seed ^ comp_names_seed, comp->get_unique_id()));
        const std::string kind = comp->get_long_name().get_text();
        const std::string name =
            world_names::make_comp_name(language ? language->get_unique_id() : english, kind, random);
        comp->set_long_name(name.c_str());
        comp->set_short_name(kind.c_str());
        comp->set_three_letter_name(initials(name).c_str());
    }
}

bool WORLD_BUILDER::build(DATABASE &database) const
{
    WORLD_BUILD_STATE state(database, options);
    return state.build();
}
