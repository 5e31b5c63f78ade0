// A competition's statistics: one entry per team, linked to its team.
#pragma once

#include "competitions/team_comp_stats.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"

#include <cstdint>

class ACTUAL_COMP;
class MATCH_STATS;
class TEAM;

class COMP_STATS : public DATA_STREAM_CLIENT
{
public:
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
    // Unlinks the teams, last first, and deletes every entry.
    void clear();
    // Ascending by the position of that kind read as signed, so no position comes first.
    void sort_by_position(int32_t kind);
    // The position of that kind; a kind outside the four is refused.
    void set_team_position(TEAM_COMP_STATS *entry, int32_t kind, uint8_t value);
    // By worst possible place: 0 first, 1 second, 2 third. False when two share 0 or 1,
    // or unless both first and second are found; two sharing 2 leave the third empty.
    bool get_top_three(TEAM *&first, TEAM *&second, TEAM *&third) const;
    // Books a played match.
    uint8_t process_result(MATCH_STATS &match, uint8_t first_points, uint8_t second_points);

    // The entries: a 16-bit count, then per entry the team reference, strength, the four
    // positions and games. A read starts from no entries and links the teams it reads.
    bool pack(DATA_STREAM &stream) const override { return write(stream); }
    bool unpack(DATA_STREAM &stream) override { return read(stream); }
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    ACTUAL_COMP *get_comp() const { return comp; }
    int16_t get_count() const { return entries.get_count(); }
    TEAM_COMP_STATS *get_entry(int32_t index) const { return entries.get(index); }

private:
    void link(TEAM_COMP_STATS *entry, TEAM *team);

    ACTUAL_COMP *comp;
    DEL_STEP_ARRAY<TEAM_COMP_STATS *, int16_t, 5> entries;
};
