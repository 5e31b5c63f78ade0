// A division played in regional groups: one parent competition standing for the whole
// division and a child league per region. The parent answers for its children, hands
// league fates to the child holding the team and, at each season end, shares the clubs
// out among the children by where their grounds are.
#pragma once

#include "competitions/actual_comp.h"

#include <cstdint>
#include <vector>

class CHILD_COMP;

class PARENT_COMP : public ACTUAL_COMP
{
public:
    PARENT_COMP(int32_t unique_id, uint8_t type_code, int8_t league_level);
    // The children are competitions of their own; only the list goes.
    ~PARENT_COMP() override;

    bool is_parent() const override { return true; }
    void create_first_stages(bool start) override {}
    int8_t get_team_count_change() const override;
    void process_stages(bool daily) override;
    void end_stages() override;
    // Each running child's moves, then its own.
    int16_t list_moves(ARRAY<TEAM_DIVISION_CHANGE *, int16_t> &moves) override;
    // False as soon as a child is incomplete, unless the parent is marked complete and the
    // mark is accepted; then its own answer.
    bool is_complete(bool all_stages, bool follow_link, int8_t positions, bool accept_mark) override;
    // With through_children the first child that accepts takes the fate; false when none
    // does. Otherwise the parent's own league stage at the index.
    uint8_t set_team_fate(TEAM *team, uint8_t through_children, int8_t stage_index, uint8_t fate) override;
    void record_final_positions() override;
    bool get_start_date(QV_SHORT_DATE &out, int8_t stage_index) override;
    bool get_end_date(QV_SHORT_DATE &out, int8_t stage_index) override;
    // Its own file, then each child's; false when any of them fails.
    bool load(const FOLDER &folder) override;
    bool save(const FOLDER &folder) const override;
    int16_t count_unlisted_entrants(uint8_t &list_empty) const override;
    // The statistics of the child the team plays in; none for a team of no child.
    COMP_STATS *get_comp_stats_for(TEAM *team) const override;
    void set_start_day(int16_t day) override;
    // Each child's, into the parent's own list of other teams.
    void list_other_teams(TEAM *team, ARRAY<TEAM *, int16_t> *list) override;
    // The parent's own stages, then each child's season start.
    void start_season(bool new_game) override;
    void set_season_year(const QV_SHORT_DATE &date) override;
    void reset_season() override;

    // Each child's league tables are brought up to date, in list order.
    virtual void update_tables();
    // A child's season has just completed; the nations' divisions act on it.
    virtual void child_season_complete(CHILD_COMP *child) {}

    // Every child complete for the flag.
    bool are_children_complete(bool flag);
    // The teams of each child's first stage, when that is a league, in table order.
    void collect_child_teams(ARRAY<TEAM *, int16_t> &list);
    // The team plays in the parent or in a running child of it.
    bool is_own_team(const TEAM *team) const;
    // The teams that play in the parent or a running child of it.
    int32_t count_own_teams() const;
    // The places the season's end shares out: each running child's first stage's team
    // count and its change; 0 while no child has a first stage.
    int32_t count_places() const;
    // The season's end: the division's teams shared out anew over the children, each
    // child taking its first stage's team count and its change. Teams no child has room
    // for stay in the parent itself, with one warning naming it and their count, and are
    // shared out again at the next season's end: no club leaves the leagues for want of
    // a place.
    void reallocate_teams();
    // Each team's division becomes the child it is given; without capacities the teams
    // are shared evenly, the remainder to the later children, and without children the
    // parent's own are used. A team no child has room for goes to the left-over list when
    // one is given, its division untouched; otherwise it is left without a division, with
    // a warning.
    void allocate_teams(ARRAY<TEAM *, int16_t> &teams, const int16_t *capacities,
                        ARRAY<CHILD_COMP *, int8_t> *children, ARRAY<TEAM *, int16_t> *left_over = nullptr);

    ARRAY<CHILD_COMP *, int8_t> &get_children() { return children; }
    const ARRAY<CHILD_COMP *, int8_t> &get_children() const { return children; }
    // Takes the child into the list at the position and makes the parent its parent.
    void set_child(CHILD_COMP *child, int32_t position);

private:
    // Each child's share-out places, 0 for a child with no first stage.
    std::vector<int16_t> child_places() const;
    ARRAY<CHILD_COMP *, int8_t> children;
};

class CHILD_COMP : public ACTUAL_COMP
{
public:
    // A bound of this value is unset.
    static constexpr float unset_bound = 1000000.0f;
    // Never placed by score: the team's ground is not on the map.
    static constexpr uint8_t no_score = 255;

    CHILD_COMP(int32_t unique_id, uint8_t type_code);

    bool is_child() const override { return true; }
    ACTUAL_COMP *get_parent() const override { return parent; }
    // The four bounds, in field order.
    bool load_parent_link(DATA_STREAM &stream) override;
    bool save_parent_link(DATA_STREAM &stream) const override;

    PARENT_COMP *get_parent_comp() const { return parent; }
    void set_parent(PARENT_COMP *value) { parent = value; }
    // Which 0 and 1 take the first coordinate of the city of that id as the first
    // maximum and minimum, 2 and 3 its second as the second maximum and minimum. Nothing
    // for an unknown city or another which.
    void set_region_bound(int32_t city_id, int32_t which);
    // 0-100 for how well the team's ground lies inside the region; no_score without a
    // ground on the map.
    uint8_t get_region_score(const TEAM *team) const;

    float first_max = unset_bound;
    float first_min = unset_bound;
    float second_max = unset_bound;
    float second_min = unset_bound;

private:
    PARENT_COMP *parent = nullptr;
};
