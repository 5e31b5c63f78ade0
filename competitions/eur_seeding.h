// The European club seeding: the nations ranked by their five-year coefficients, their
// places per entry stage of the Champions League, the UEFA Cup and the Intertoto Cup,
// the yearly allocation of those places to clubs on 15 June, the places held back for
// nations whose season is not over, and the coefficient points earned in European matches.
#pragma once

#include "competitions/continental_cup_seeding.h"
#include "foundation/qv_date.h"

#include <cstdint>

class TEAM_BASE;

namespace european_comp_ids {
constexpr int32_t champions_league = 1301394;
constexpr int32_t uefa_cup = 1301396;
constexpr int32_t intertoto_cup = 1301398;
} // namespace european_comp_ids

// One European nation: its places per entry stage, its coefficient and this season's points.
struct EURO_NATION
{
    // The nation reference and every field after it.
    static constexpr int32_t stream_bytes = 22;

    // The sum of its places in that competition; 0 for a competition other than the three.
    uint8_t get_place_count(const COMP *comp) const;
    bool pack(DATA_STREAM &stream) const;
    // False for a stream that ends early or names no nation of the world.
    bool unpack(DATA_STREAM &stream, DATABASE &database);

    NATION *nation = nullptr;
    uint8_t champions_league_places[4] = {};
    uint8_t uefa_cup_places[2] = {};
    uint8_t intertoto_cup_places[3] = {};
    // The sum of the nation's five yearly values.
    float coefficient = 0.0f;
    // Twice the points its clubs earned in European matches since the last update.
    int16_t season_points = 0;
    // Clubs placed by this year's allocation.
    uint8_t clubs_entered = 0;
    // The places in the Champions League, the UEFA Cup and the Intertoto Cup that the
    // latest allocation gave the nation, as it ended. The places it holds back are filled
    // by these counts: the new ranking of 30 June must not change how many clubs fill them.
    uint8_t allocated_places[3] = {};
    // Places held back for the nation less those filled.
    uint8_t pending_count = 0;
};

// A place held back for a nation whose season is not over yet.
struct FUTURE_EURO_TEAM
{
    // The competition reference, the stage and the nation reference.
    static constexpr int32_t stream_bytes = 5;
    static constexpr uint8_t used_stage = 255;

    bool pack(DATA_STREAM &stream) const;
    // False for a stream that ends early or names no competition or nation of the world.
    bool unpack(DATA_STREAM &stream, DATABASE &database);

    ACTUAL_COMP *comp = nullptr;
    uint8_t stage = 0;
    NATION *nation = nullptr;
};

class EUR_SEEDING : public CONTINENTAL_CUP_SEEDING
{
public:
    // The continent's unique id.
    static constexpr int32_t europe = 3;

    EUR_SEEDING();

    // The dates of this year, the three competitions, a nation entry for every European
    // nation, their coefficients and places.
    void setup_first_season() override;
    // The allocation on or after its date, then the coefficient update on or after its.
    void daily_step() override;
    // The coefficient points of a played European match.
    void record_result(const FIXTURE &fixture) override;
    int32_t get_comp_count() const override { return 3; }
    // 0 the Champions League, 1 the UEFA Cup, 2 the Intertoto Cup.
    ACTUAL_COMP *get_comp(int32_t index) const override;
    // The dates, the nations, the held places, the competitions, then the working list.
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;
    // A nation whose season starts before the allocation day or after day 210.
    bool skip_group(RULE_GROUP *group) override;
    // Hands the nation's places to its league and cups once they are settled, and gives the
    // clubs they choose the places held back for them.
    bool seed_group(RULE_GROUP *group) override;

    // With a team: it plays in the competition at the stage; false when it already plays
    // in one. Without: a place is held back for the nation entry's nation, which must be
    // played in this game. The counter goes up on success.
    bool set_continental_cup(TEAM *team, ACTUAL_COMP *comp, uint8_t stage, int16_t &counter, EURO_NATION *entry);
    // The Intertoto Cup's held places of that stage or above go to the clubs their
    // nations' top leagues choose.
    void enter_pending_intertoto_teams(uint8_t lowest_stage);
    // Without the first-time flag each nation's yearly values move on a year and the
    // newest takes its season points; then every coefficient is summed and the list sorted.
    void update_coefficients(bool first_time);
    // Every nation's places from its rank.
    void assign_places();
    // The 15 June allocation.
    void allocate_places();

    EURO_NATION *find_nation_entry(const NATION *nation) const;
    const ARRAY<EURO_NATION *, int16_t> &get_nations() const { return nations; }
    const ARRAY<FUTURE_EURO_TEAM *, int16_t> &get_pending_places() const { return pending_places; }
    const QV_SHORT_DATE &get_allocation_date() const { return allocation_date; }
    const QV_SHORT_DATE &get_coefficient_date() const { return coefficient_date; }

private:
    void allocate_champions_league();
    // The holder whose place is kept, or none.
    TEAM *allocate_uefa_cup();
    void allocate_intertoto_cup();
    // The title holder of the competition's last season enters at stage 0; false without one.
    bool allocate_holder(ACTUAL_COMP *comp, int16_t &counter, const NATION *&holder_nation);
    // Each nation in coefficient order fills its places stage by stage against the
    // capacities.
    void allocate_stages(ACTUAL_COMP *comp, int32_t *capacity, int32_t stage_count, const NATION *holder_nation,
                         int16_t &counter);
    void add_season_points(const TEAM_BASE *team, int32_t points);

    QV_SHORT_DATE allocation_date;
    QV_SHORT_DATE coefficient_date;
    DEL_STEP_ARRAY<EURO_NATION *, int16_t, 16> nations;
    DEL_STEP_ARRAY<FUTURE_EURO_TEAM *, int16_t, 16> pending_places;
    ACTUAL_COMP *champions_league = nullptr;
    ACTUAL_COMP *uefa_cup = nullptr;
    ACTUAL_COMP *intertoto_cup = nullptr;
};
