// A friendly tournament of four sides at the organiser's ground, made from an accepted
// proposal: a two-day cup or a three-day mini-league. It runs as a competition of its own
// (type 13, no prize money) and is called off as a whole when one of its matches is.
#pragma once

#include "competitions/actual_comp.h"
#include "foundation/qv_date.h"

#include <cstdint>

class PROPOSED_FRIENDLY_COMP;
class STADIUM;

class FRIENDLY_ACTUAL_COMP : public ACTUAL_COMP
{
public:
    explicit FRIENDLY_ACTUAL_COMP(int32_t unique_id);

    // The match rules, the first day, the organiser's ground and the four sides (the
    // organiser first), then the name, rule group, nation and continent of the record.
    virtual void setup_from_proposal(const PROPOSED_FRIENDLY_COMP &proposal);
    // 2 the cup, 3 the league.
    virtual uint8_t get_friendly_kind() const = 0;

    STADIUM *get_host_stadium() const override { return venue; }
    bool is_non_competitive() const override;
    // Any one match called off calls off the whole tournament.
    void on_friendly_clash(FIXTURE *cancelled, FIXTURE *displacing, TEAM **teams) override;
    // Match rules, start date, venue and the cancelled flag, after the framework's part.
    bool load_parent_link(DATA_STREAM &stream) override;
    bool save_parent_link(DATA_STREAM &stream) const override;
    // A cancelled tournament plays nothing more: no stage step, no result, no new season.
    void process_stages(bool daily) override;
    uint8_t process_result(RESULT &result) override;
    void start_season(bool new_game) override;

    uint8_t is_cancelled() const { return cancelled; }
    uint16_t get_match_rules() const { return match_rules; }
    const QV_SHORT_DATE &get_tournament_start() const { return start_date; }
    const ARRAY<TEAM *, int16_t> &get_entrants() const { return entrants; }

protected:
    // One stage of the entrants as stage 0; the entrants list is emptied.
    void add_first_stage(STAGE *stage);
    // The first day at the kick-off slot code (37 is 15:00, 55 is 19:30), days later.
    QV_DATE get_match_date(int16_t days, uint8_t slot) const;

    uint8_t cancelled = 0;
    uint16_t match_rules = 0;
    QV_SHORT_DATE start_date;
    STADIUM *venue = nullptr;
    STEP_ARRAY<TEAM *, int16_t, 4> entrants;

private:
    void copy_proposal_identity(const PROPOSED_FRIENDLY_COMP &proposal);
    void clear_if_cancelled();
    // Every fixture of the tournament leaves the calendar and every side its block.
    void remove_fixtures_and_blocks(const ARRAY<TEAM *, int16_t> &sides);
};
