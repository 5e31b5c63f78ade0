// The world's geography and football associations as data: the six continents, every
// nation the competitions assume with its continent, first language and registry code,
// and for each association its leagues and pools at the team counts its rules state.
#pragma once

#include <cstdint>

namespace world_nations {

// A nation whose id is 0 takes the next free id of the nation counter.
struct NATION_ROW
{
    int32_t id;
    const char *name;
    // The association's registry code, which binds its rule group.
    const char *code;
    const char *nationality;
    uint8_t continent;
    uint8_t language;
};

// One league or pool of an association. The maximum is as the rules state it: -2 exactly
// the minimum, -1 no maximum.
struct DIVISION_ROW
{
    int32_t comp_id;
    int16_t minimum;
    int16_t maximum;
};

// An association, found by its registry code among the nation rows. A pool is the shared
// non-league pool competition taken with the association's nation.
struct ASSOCIATION_ROW
{
    const char *code;
    const DIVISION_ROW *divisions;
    int32_t division_count;
    // The least number of clubs of the non-league pool; 0 when it names none.
    int16_t pool_minimum;
};

struct CONTINENT_ROW
{
    int32_t id;
    const char *name;
    const char *code;
    const char *continentality;
};

struct LANGUAGE_ROW
{
    int32_t id;
    const char *name;
};

const CONTINENT_ROW *get_continents(int32_t &count);
const NATION_ROW *get_nations(int32_t &count);
const ASSOCIATION_ROW *get_associations(int32_t &count);
const LANGUAGE_ROW *get_languages(int32_t &count);

// The association of that registry code, or none.
const ASSOCIATION_ROW *find_association(const char *code);

// An association the table does not describe plays two divisions of this many clubs.
constexpr int16_t default_division_teams = 16;
constexpr int32_t default_division_count = 2;

} // namespace world_nations
