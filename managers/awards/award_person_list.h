// The candidates of an award, scored match by match, and the criteria by which an award
// picks the best of them.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>
#include <memory>

class AWARD;
class AWARD_PERSON;
struct AWARD_PERSON_PLACES;
class FIXTURE;
class MATCH_PLAYER_STATS;
class MATCH_STATS;
class PERSON;

// A list handed out of candidates kept elsewhere; it owns none of them.
using AWARD_PERSON_POINTERS = ARRAY<AWARD_PERSON *, int16_t>;

// Which sum per match ranks the candidates, greatest first.
namespace award_sort_orders {
constexpr uint8_t none = 255;
// Rating total / matches, as a real number.
constexpr uint8_t average_rating = 0;
// The points / matches, in whole numbers.
constexpr uint8_t nation_points = 1;
constexpr uint8_t continent_points = 2;
constexpr uint8_t competition_points = 3;
} // namespace award_sort_orders

class AWARD_CRITERIA
{
public:
    // The age limit of an award counts only from 16 to 40; 255 is none.
    static constexpr uint8_t no_age_limit = 255;

    // The criteria of the award: its scope (competition, else nation, else continent),
    // the matches its period asks for, its age limit, its formation for a team award and
    // the sort order of its scope. A null award leaves them as they are.
    void setup(const AWARD *award);

    // -1 when the award's period asks for none.
    int32_t minimum_matches = -1;
    // Unique ids, -1 none.
    int32_t competition_id = -1;
    uint8_t maximum_age = no_age_limit;
    int32_t nation_id = -1;
    int32_t continent_id = -1;
    uint8_t formation = 0;
    uint8_t sort_order = award_sort_orders::none;
    uint8_t places_per_side = 3;
};

class AWARD_PERSON_LIST : public DATA_STREAM_CLIENT
{
public:
    AWARD_PERSON_LIST();
    ~AWARD_PERSON_LIST() override;
    AWARD_PERSON_LIST(const AWARD_PERSON_LIST &) = delete;
    AWARD_PERSON_LIST &operator=(const AWARD_PERSON_LIST &) = delete;

    // Every actual player of both sides (home first) who may stand for the award (any
    // award when none is given) is added with the match's result. Always true: a player
    // who cannot be added leaves the others to be added.
    bool add_match(const MATCH_STATS *stats, AWARD *award);
    // The player's record (a new one on his first match) takes the match: his rating,
    // one match, his rating points weighed by his side's standing and the competition's
    // value, and his goals, assists and cards. False without statistics, fixture or
    // person behind them, or when no new record can be made.
    bool add_match_player(const MATCH_PLAYER_STATS *player, const FIXTURE *fixture, AWARD *award);
    // The best candidates by the criteria, at most maximum of them (all when negative),
    // into output, which is emptied first; the list itself is left sorted. Players with
    // the award's minimum of matches come first; while places remain the minimum falls
    // one match at a time down to 1. Answers output's count; 0 with no award.
    int32_t collect_candidates(AWARD_PERSON_POINTERS &output, int32_t maximum, const AWARD *award,
                               const AWARD_CRITERIA &criteria);

    // The clear day (16-bit), the count (16-bit) and the records. Unpack appends what it
    // reads and answers false at the first record it cannot read.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    // Every record deleted; the clear day stays.
    void clear();
    int16_t get_count() const { return persons.get_count(); }
    AWARD_PERSON *get(int32_t index) const;
    // The person's record, or none.
    AWARD_PERSON *find(const PERSON *person) const;
    // Every record of the person goes: he has left the world.
    void remove_person(const PERSON *person);

    // The day of the year (0-based) on which the owner empties the list; -1 never.
    int16_t clear_day = -1;

private:
    // The person's record by the places, which the list keeps as it adds records.
    AWARD_PERSON *locate(const PERSON *person) const;

    DEL_STEP_ARRAY<AWARD_PERSON *, int16_t, 20> persons;
    // Each person's first record by its place in the list, for find: a match looks up
    // every player of both sides in lists that grow to most of a season's players, most of
    // whom are not yet in a list early in its period. Made at the first look-up after the
    // list is emptied, sorted or read, or after a record was handed out (by get, find or
    // collect_candidates), whose person the caller may have changed; a record's person is
    // set as it is added.
    mutable std::unique_ptr<AWARD_PERSON_PLACES> places;
    mutable bool handed_out = false;
};
