// A human manager's search for persons: his shortlist, a player or staff search, a scout's
// assignment or the draft list. A search holds its criteria and the persons it found; a
// scout search also holds the scout, what he has been sent to watch, the dates and cost of
// the assignment and what he has seen of a club's matches and of the next opponents.
#pragma once

#include "database/persons/person_report.h"
#include "database/persons/person_search_criteria.h"
#include "database/persons/scouted_club_tag.h"
#include "foundation/del_array.h"
#include "foundation/finder.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <cstdint>

class CLUB;
class COMP;
class DATA_STREAM;
class HUMAN_NON_PLAYER;
class MATCH_STATS;
class NATION;
class PERSON;
class RANDOM;
class REGION;
class RESULT;
class SCOUTED_PERSON;
class SCOUTED_PERSON_TAG;

// The scouting process's list of player reports, which an assignment hands each report to.
using SCOUT_REPORT_LIST = DEL_STEP_ARRAY<SCOUTED_PERSON_TAG *, int32_t, 10>;

// Matches an entry for the same person as the target entry.
class SCOUTED_PERSON_FINDER : public FINDER<SCOUTED_PERSON *>
{
public:
    explicit SCOUTED_PERSON_FINDER(const SCOUTED_PERSON *target) : target(target) {}
    bool matches(SCOUTED_PERSON *const *element) const override;

private:
    const SCOUTED_PERSON *target;
};

class PERSON_SEARCH
{
public:
    // The kinds of search.
    static constexpr uint8_t shortlist = 0;
    static constexpr uint8_t player_search = 1;
    static constexpr uint8_t staff_search = 2;
    static constexpr uint8_t scout_search = 3;
    static constexpr uint8_t draft = 4;

    // The assignments assign_scout takes.
    static constexpr int32_t assign_nation = 0;
    static constexpr int32_t assign_region = 1;
    static constexpr int32_t assign_competition = 2;
    static constexpr int32_t assign_youth = 3;
    static constexpr int32_t assign_next_opponents = 4;
    static constexpr int32_t assign_club = 5;

    static constexpr uint16_t stream_version = 1;

    PERSON_SEARCH(uint8_t kind, HUMAN_NON_PLAYER *owner);
    ~PERSON_SEARCH();
    PERSON_SEARCH(const PERSON_SEARCH &) = delete;
    PERSON_SEARCH &operator=(const PERSON_SEARCH &) = delete;

    uint8_t get_kind() const { return kind; }

    // Every field of the other search but its results; with results a copy of each of its
    // entries replaces those held. The club's match reports are copied too, so two searches
    // never share them. Nothing for none.
    void copy_from(const PERSON_SEARCH *other, bool with_results);
    void copy_from_all(const PERSON_SEARCH *other) { copy_from(other, true); }
    // "Shortlist", "Player Search", "Staff Search", "Scout Search" or "Draft"; any other
    // kind leaves the text as it was.
    static void get_kind_text(uint8_t kind, RAW_STRING &output);

    // Appends an entry for the person (no check for one already there); nothing for none.
    void add_person(PERSON *person);
    // Removes and deletes the person's first entry, keeping the order of the rest.
    void remove_person(PERSON *person);
    SCOUTED_PERSON *find_entry(const PERSON *person) const;
    void clear_results();

    // False, changing nothing, while the scout held is a real staff member the scouting
    // process holds no knowledge for; otherwise the area assignments are cleared.
    bool set_scout(PERSON *new_scout);
    // False, with a warning, for a search that is no scout search or has no scout; false
    // when nothing is assigned; otherwise the assignment is written out.
    bool is_scout_assigned(CLUB *&out_club, NATION *&out_nation, REGION *&out_region, COMP *&out_competition,
                           uint8_t &out_youth, uint8_t &out_opponents) const;

    // The entries a screen shows the human: rebuilds a stale player or staff search first;
    // fills the list (emptied first) with the entries the criteria accept, sorted by the
    // comparison when one is given, and answers the count of entries with a report made.
    int32_t get_visible_results(HUMAN_NON_PLAYER *human, ARRAY<SCOUTED_PERSON *, int32_t> &output,
                                bool &has_new, int (*compare)(const void *a, const void *b));
    // Rebuilds a player or staff search from the whole person table.
    void collect_candidates(HUMAN_NON_PLAYER *human);
    // The scouted person finder, run on the assignment's first day.
    bool initialise_scout_search();
    // The finder's last step: the results by potential, best first, then thinned by draws
    // of the generator to 65-99 entries, never dropping the last.
    void thin_results(RANDOM &random);
    // How good a player must be to interest the club; -1 on failure. A level of 0 or more
    // is taken as it is; -1 computes it.
    static int32_t get_club_expected_score(CLUB *club, int32_t level, int32_t *out_level);

    // Sends the scout: type 0 nation, 1 region, 2 competition, 3 youth, 4 next opponents,
    // 5 club, with the table index of the nation, region, competition or club.
    bool assign_scout(int32_t type, int32_t index);
    // The daily step of a scout search; reports made go to the list.
    bool update(SCOUT_REPORT_LIST &reports);
    // Every played match passes here; a scout who judges a player of it marks its result.
    bool process_match(MATCH_STATS *stats);
    // The scout judges one player, in a match or on request (weight -1000, no match). A
    // player judged good enough for the club fills the output entry and updates or joins
    // the results; one below the bar changes nothing. A missing or wrong player, scout or
    // owner (a person removed since the request, a stale request) is warned about and
    // answers false, as does a player the scout cannot judge.
    bool scout_person(PERSON *player, SCOUTED_PERSON *out_entry, int32_t weight, RESULT *result,
                      const MATCH_STATS *stats);
    // Whether the assignment lets the scout watch players of that nation: a scout without
    // an assignment covers every nation, an assigned one his club's nation, the assigned
    // nation and the nations of the assigned region.
    bool covers_nation(const NATION *target) const;

    // Player and staff searches store no results: they are rebuilt when shown. Only
    // version 1 is read.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);

    HUMAN_NON_PLAYER *owner;
    // Tells the search from its owner's others.
    uint8_t search_id = 0;
    RAW_STRING name_text;
    RAW_STRING second_text;
    RAW_STRING third_text;
    uint32_t option_word = 0;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    REGION *region = nullptr;
    COMP *competition = nullptr;
    uint8_t youth_scouting = 0;
    uint8_t opponent_scouting = 0;
    // Set only while the scouting process makes the scout watch a requested player.
    uint8_t forced_scouting = 0;
    PERSON *scout = nullptr;
    uint8_t results_flag = 1;
    SCOUTED_CLUB club_scouting;
    SCOUTED_CLUB_TAG club_report;
    QV_SHORT_DATE available_date;
    QV_SHORT_DATE pause_until;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    QV_SHORT_DATE first_report_date;
    QV_SHORT_DATE spare_date;
    int32_t cost = 0;
    PERSON_SEARCH_CRITERIA criteria;
    // Kept for the list display.
    int32_t list_setting_1 = 129;
    int32_t list_setting_2 = 256;
    uint8_t list_setting_3 = 255;
    uint8_t list_setting_4 = 255;
    uint8_t list_setting_5 = 0;
    int32_t list_setting_6 = 1;
    uint8_t list_setting_7 = 1;
    DEL_STEP_ARRAY<SCOUTED_PERSON *, int32_t, 1000> results;

private:
    uint8_t kind;

    bool has_assignment() const;
    void clear_assignment();
};
