// A competition's statistics: one entry per team, linked to its team, one per player who
// has appeared, its records and its running totals; and the bookmakers' prices worked
// out from the team entries.
#pragma once

#include "competitions/comp_stats_records.h"
#include "competitions/team_comp_stats.h"
#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class ACTUAL_COMP;
class MATCH_STATS;
class PERSON;
class RAW_STRING;
class TEAM;

// A team and its price for the title.
struct _odds_structure
{
    TEAM *team = nullptr;
    float odds = 0.0f;
};

using ODDS_LIST = ARRAY<_odds_structure, int8_t>;

// The sort keys that are no category.
namespace stats_sort_keys {
constexpr uint8_t unsorted = 254;
constexpr uint8_t by_id = 255;
} // namespace stats_sort_keys

// The bits of a season prediction.
namespace prediction_flags {
constexpr uint16_t promoted = 1;
constexpr uint16_t relegated = 2;
constexpr uint16_t promotion_places = 4;
constexpr uint16_t relegation_places = 8;
constexpr uint16_t first_third = 16;
constexpr uint16_t second_third = 32;
constexpr uint16_t last_third = 64;
constexpr uint16_t first_quarter = 128;
constexpr uint16_t second_quarter = 256;
constexpr uint16_t third_quarter = 512;
constexpr uint16_t last_quarter = 1024;
} // namespace prediction_flags

class COMP_STATS : public DATA_STREAM_CLIENT
{
public:
    // The most team entries the odds are worked out for.
    static constexpr int32_t max_odds_entries = 30;

    explicit COMP_STATS(ACTUAL_COMP *comp) : comp(comp) {}
    COMP_STATS(const COMP_STATS &) = delete;
    COMP_STATS &operator=(const COMP_STATS &) = delete;
    // The teams drop their links first, so none points at a deleted entry.
    ~COMP_STATS() override;

    // Appends an entry, for the team (with its reputation, and linked to it) or a
    // placeholder for none; none when the list is full.
    TEAM_COMP_STATS *add_team_stats(TEAM *team);
    // The team's entry through its links; with create, a placeholder given to it or a new
    // entry when it has none.
    TEAM_COMP_STATS *get_team_stats(TEAM *team, bool create);
    // Unlinks the teams, last first, and deletes every team and player entry. Records,
    // totals and flags stay.
    void clear();
    // Found by person id; with create a missing entry is made.
    PERSON_COMP_STATS *get_person_stats(const PERSON *person, bool create);
    float get_person_value(const PERSON *person, int32_t category);
    // The value of a player statistics category (1-18); 0 for none or another number.
    float get_person_category_value(const PERSON_COMP_STATS *entry, int32_t category) const;
    // The team entries by a team category, the player entries by a player category.
    void sort_team_stats(uint8_t category);
    void sort_person_stats(uint8_t category);
    // Ascending by the position of that kind read as signed, so no position comes first.
    void sort_by_position(int32_t kind);
    // The position of that kind; a kind outside the four is refused.
    void set_team_position(TEAM_COMP_STATS *entry, int32_t kind, uint8_t value);
    // By worst possible place: 0 first, 1 second, 2 third. False when two share 0 or 1,
    // or unless both first and second are found; two sharing 2 leave the third empty.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) const;
    // Books a played match with the points the stage gave each side.
    void process_result(MATCH_STATS &match, uint8_t first_points, uint8_t second_points);
    // Gives the places of the continental competition at the entry stage by final
    // position; a negative count passes over the first 8 teams. False when a team was
    // moved away from a place whose entry stage was none.
    bool award_continental_places(ACTUAL_COMP *target, int32_t &places, uint8_t stage, ARRAY<TEAM *, int16_t> *list,
                                  uint8_t mode);

    // The bookmakers' title prices of the teams that can still finish first, sent to
    // their human managers. False with no entry or more than 30, none able to finish
    // first, or no news process.
    bool compute_odds();
    // How the season looks for the team at that rank of an odds list of that length.
    uint16_t get_prediction_flags(TEAM *team, int32_t rank, int32_t count) const;

    bool pack(DATA_STREAM &stream) const override { return write(stream); }
    bool unpack(DATA_STREAM &stream) override { return read(stream); }
    bool write(DATA_STREAM &stream) const;
    // Starts from no entries; a partly read stream keeps what was read.
    bool read(DATA_STREAM &stream);

    ACTUAL_COMP *get_comp() const { return comp; }
    int16_t get_count() const { return entries.get_count(); }
    TEAM_COMP_STATS *get_entry(int32_t index) const { return entries.get(index); }
    int32_t get_person_count() const { return persons.get_count(); }
    PERSON_COMP_STATS *get_person_entry(int32_t index) const { return persons.get(index); }
    uint8_t get_team_sort_key() const { return team_sort_key; }
    uint8_t get_person_sort_key() const { return person_sort_key; }
    // The games of the team of that unique id here; 0 without an entry.
    int32_t get_team_games(int32_t team_id) const;

    uint8_t spare_flag = 0;
    uint8_t new_record_flags[record_kinds::count] = {};
    uint8_t record_news_due = 0;
    COMP_RECORDS all_time;
    COMP_RECORDS working;
    COMP_TOTALS totals;

private:
    void link(TEAM_COMP_STATS *entry, TEAM *team);
    void process_side(MATCH_STATS &match, int32_t side, uint8_t points, bool counts);

    ACTUAL_COMP *comp;
    DEL_STEP_ARRAY<PERSON_COMP_STATS *, int32_t, 50> persons;
    DEL_STEP_ARRAY<TEAM_COMP_STATS *, int16_t, 5> entries;
    uint8_t team_sort_key = stats_sort_keys::unsorted;
    uint8_t person_sort_key = stats_sort_keys::unsorted;
};

// The translated names of categories 1-17; other numbers leave the text and answer false.
bool get_team_category_name(int32_t category, RAW_STRING &output);
bool get_person_category_name(int32_t category, RAW_STRING &output);

// Orders for sorting entry pointers.
int compare_team_strength(const void *a, const void *b);
// By the odds in whole hundredths, shortest price first; closer values keep their order.
int compare_odds(const void *a, const void *b);

// The season price of an odds value and its band code (100 with "-" for none).
uint8_t get_season_odds_text(float odds, RAW_STRING &output);
// The home win, draw and away win prices for a ratio of the two sides' strengths.
void get_match_odds_texts(float ratio, RAW_STRING &first, RAW_STRING &draw, RAW_STRING &second);
// The bookmakers' view of a season for a set of prediction flags.
void get_prediction_text(uint16_t flags, RAW_STRING &output);
