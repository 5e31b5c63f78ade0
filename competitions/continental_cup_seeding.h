// The base of a continent's club seeding into its continental club competitions; a rule
// group's seeding entry point makes the continent's own kind, which names the competitions,
// the dates and the places of each nation.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class CONTINENT;
class DATABASE;
class DATA_STREAM;
class FIXTURE;
class NATION;
class RULE_GROUP;
class TEAM;

// One club in the seeding's working list: its first team and what ranks it.
struct TEAM_LAST_POSITION
{
    // The team reference (mode byte and index), the nation, two reputations and the position.
    static constexpr int32_t least_stream_bytes = 12;

    // All five fields from the team as it stands.
    void set(TEAM *from);
    bool pack(DATA_STREAM &stream) const;
    // False for a stream that ends early or names no team of the world.
    bool unpack(DATA_STREAM &stream, DATABASE &database);

    TEAM *team = nullptr;
    NATION *nation = nullptr;
    int16_t reputation = 0;
    // The reputation of the league of the team's previous season; -1 without one.
    int16_t previous_league_reputation = -1;
    // Its final place there; 127 without one.
    int8_t previous_position = 127;
};

class CONTINENTAL_CUP_SEEDING
{
public:
    // The continent of that unique id; none for -1 or an id the world does not hold.
    explicit CONTINENTAL_CUP_SEEDING(int32_t continent_id);
    virtual ~CONTINENTAL_CUP_SEEDING() = default;
    CONTINENTAL_CUP_SEEDING(const CONTINENTAL_CUP_SEEDING &) = delete;
    CONTINENTAL_CUP_SEEDING &operator=(const CONTINENTAL_CUP_SEEDING &) = delete;

    // Once, when the owning group starts in a new game after its competitions and rules.
    virtual void setup_first_season() {}
    // Once a day at noon.
    virtual void daily_step() {}
    // A competition of the continent has settled the places it gives: each national group
    // it concerns is seeded, or told it was skipped.
    virtual void competition_finished(ACTUAL_COMP *comp);
    // Every played match of a competition of the owning group.
    virtual void record_result(const FIXTURE &fixture) {}
    virtual int32_t get_comp_count() const = 0;
    // A competition for every index below the count.
    virtual ACTUAL_COMP *get_comp(int32_t index) const = 0;
    // The working list: a 16-bit count, then each record. A kind writes its own data first.
    virtual bool save(DATA_STREAM &stream) const;
    // The loaded list replaces the one held; false at the first record that cannot be read,
    // with the records read so far kept.
    virtual bool load(DATA_STREAM &stream);
    virtual bool skip_group(RULE_GROUP *group) { return false; }
    virtual void on_group_skipped(RULE_GROUP *group) {}
    // Enters the group's nation's clubs; false when nothing could be entered yet, so that a
    // later hand-over tries again.
    virtual bool seed_group(RULE_GROUP *group) { return true; }

    // Enters the team into the competition with the entry value and clears its
    // qualification; the counter goes up. False for no team or a team already entered.
    bool enter_team(TEAM *team, int16_t &counter, COMP *comp, int32_t entry, NATION *nation);
    // The nation's team next in line after skip eligible ones in the sorted list, or none.
    // With unentered_only, entered teams and reserved qualifications are not eligible; with
    // qualified_only, once the nation's group has played its first season, a team not
    // qualified for the competition is refused, and so is every team while the nation
    // still plays the season the places are for.
    TEAM *find_nation_team(NATION *nation, int8_t skip, bool unentered_only, COMP *comp,
                           bool qualified_only) const;
    // The group's top league still plays the season before the competition's: its table
    // is not final yet.
    static bool is_season_still_played(const RULE_GROUP &group, const COMP *comp);
    // Every one of the seeding's competitions of that season year has finished its season.
    bool are_comps_complete(uint16_t season_year) const;
    // The list's order, between two of its slots: nation, qualification, stage, previous
    // league, previous place, reputation. A record of reputation -1 matches every record of
    // its nation.
    static int compare_team_last_positions(const void *left, const void *right);
    // The same order without the match-all rule: a strict order, which the sort needs.
    static int order_team_last_positions(const void *left, const void *right);

    CONTINENT *get_continent() const { return continent; }
    const ARRAY<TEAM_LAST_POSITION *, int16_t> &get_last_positions() const { return last_positions; }

protected:
    // The first step of a pass: one record for the first team of every club of the
    // continent's nations, sorted.
    void fill_last_positions();
    // The last step: in the first season the listed teams' unused qualifications are
    // cleared; then the list is emptied.
    void empty_last_positions();

    DEL_STEP_ARRAY<TEAM_LAST_POSITION *, int16_t, 50> last_positions;

private:
    CONTINENT *continent = nullptr;
};
