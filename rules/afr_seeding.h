// The African club seeding: every 4 January the continent's first teams are ranked nation
// by nation and the champions league, the cup winners' cup and the CAF cup take their
// places nation by nation in a fixed order, each club with the entry key of the round it
// starts in; then the three cups are released to start their season.
#pragma once

#include "competitions/continental_cup_seeding.h"
#include "foundation/qv_date.h"

#include <cstdint>

class AFR_SEEDING : public CONTINENTAL_CUP_SEEDING
{
public:
    // The continent's unique id.
    static constexpr int32_t africa = 1;

    AFR_SEEDING();

    // The seeding falls on 00:00 of 4 January this year; the three cups are found.
    void setup_first_season() override;
    // Once the seeding's date and time have come: the seeding, and the date moves on to 4
    // January of the next year.
    void daily_step() override;
    int32_t get_comp_count() const override { return 3; }
    // 0 the champions league, 1 the cup winners' cup, 2 the CAF cup.
    ACTUAL_COMP *get_comp(int32_t index) const override;
    // The seeding's date, the three cups, then the working list.
    bool save(DATA_STREAM &stream) const override;
    bool load(DATA_STREAM &stream) override;

    void run_seeding();
    void seed_champions_league();
    void seed_cup_winners_cup();
    void seed_caf_cup();

    const QV_DATE &get_next_seeding_date() const { return next_seeding_date; }

private:
    // The holder first at key 0, then each nation of the list in turn takes the key whose
    // places remain; a national cup's winner, or its runner-up, comes first for each nation
    // where the cup winners' cup asks for it. The cup is released at the end.
    void seed(ACTUAL_COMP *comp, const int32_t *nations, int32_t nation_count, int32_t key_0_places,
              int32_t key_1_places, bool cup_winners);
    // The nation's cup winner, else its runner-up, when the nation is played and its rule
    // group's national cup has a current record; else its next team in the ranking.
    TEAM *find_cup_winner(NATION *nation) const;

    QV_DATE next_seeding_date;
    ACTUAL_COMP *champions_league = nullptr;
    ACTUAL_COMP *cup_winners_cup = nullptr;
    ACTUAL_COMP *caf_cup = nullptr;
};
