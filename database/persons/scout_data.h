// What a scout knows of the football world: one SCOUT_DATA per nation or region he knows,
// three ratings from 1 to 200 that shorten his searches and reports there and grow each
// time a search there ends; SCOUT_ATTRIBUTES holds all of one scout's records.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class NATION;
class PERSON;
class RANDOM;
class RANDOM_SEED;
class REGION;

class SCOUT_DATA : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint8_t lowest_rating = 1;
    static constexpr uint8_t highest_rating = 200;

    explicit SCOUT_DATA(PERSON *scout) : scout(scout) {}

    // Fills the record for a nation or a region from the scout's age, judgement and
    // reputations and three draws of the scouting generator. False, with a warning, without
    // a scout, without an area, with both areas or for a scout who is no real staff member.
    bool create_data(NATION *nation, REGION *region, uint8_t base_standing, uint8_t base_search,
                     uint8_t base_report, float factor_standing, float factor_search, float factor_report,
                     uint8_t min_standing, uint8_t max_standing, uint8_t min_search, uint8_t max_search,
                     uint8_t min_report, uint8_t max_report);
    // After a search over the area that found so many players in so many days. False, with
    // nothing changed, when either is negative.
    bool grow_knowledge(int32_t players_found, int32_t days);

    // The scout as a person reference, the region and the nation as 16-bit indices, then
    // the three ratings.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *scout = nullptr;
    REGION *region = nullptr;
    NATION *nation = nullptr;
    uint8_t search_rating = 0;
    uint8_t standing_rating = 0;
    uint8_t report_rating = 0;
};

class SCOUT_ATTRIBUTES : public DATA_STREAM_CLIENT
{
public:
    explicit SCOUT_ATTRIBUTES(PERSON *scout) : scout(scout) {}

    // The set owns the record from now on; a null record is ignored.
    void add_data(SCOUT_DATA *record);
    // The first record of the nation (region); none for a null argument.
    SCOUT_DATA *find_nation_data(const NATION *nation) const;
    SCOUT_DATA *find_region_data(const REGION *region) const;

    // The scout, the date, a 16-bit count and the records. unpack empties the list first;
    // a record that fails to read is dropped, the ones before it stay.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *scout = nullptr;
    DEL_STEP_ARRAY<SCOUT_DATA *, int16_t, 5> data_list;
    int32_t spare = 0;
    QV_SHORT_DATE date;
};

// The generator scouts' knowledge is drawn from. Each call seeds it afresh from the
// game's seeded source (the clock's outside a game); once a caller has set a seed, the
// draws go on from that seed instead.
RANDOM &get_scouting_random();
void set_scouting_random_seed(const RANDOM_SEED &seed);
// Drops the generator, so that the next game made or loaded starts a fresh one from its own
// seed instead of going on with the last game's.
void reset_scouting_random();
