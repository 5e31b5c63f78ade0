// A human manager's dealings with friendlies: the working copy of a friendly match, tour
// or friendly tournament he is arranging for one of his teams, and the cancellation of a
// friendly fixture of his team on a date.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/edit_session.h"

#include <cstdint>
#include <memory>
#include <vector>

class NATION;
class PROPOSED_FRIENDLY;
class TEAM;
class TEAM_BASE;

class FRIENDLY_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 15;
    static constexpr uint8_t no_slot = 255;
    // The days from today the screen offers.
    static constexpr int32_t free_day_count = 28;
    // The date states.
    static constexpr uint8_t date_free = 0;
    static constexpr uint8_t date_not_allowed = 1;
    static constexpr uint8_t date_chosen = 2;
    // A tour has at most this many dates within this many days.
    static constexpr int32_t most_tour_dates = 4;
    static constexpr int32_t longest_tour_days = 14;
    // The opposition offered from the computer's clubs stops here.
    static constexpr int32_t most_available_teams = 20;

    // An empty session, as a saved game's queue reads it back.
    FRIENDLY_EDIT_SESSION() = default;
    // For the team, the human its owner: the free days, the opposition and the countries
    // to tour are worked out at once.
    FRIENDLY_EDIT_SESSION(HUMAN_NON_PLAYER *human, TEAM_BASE *team);
    ~FRIENDLY_EDIT_SESSION() override;

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override;
    int32_t get_key2() const override { return -1; }
    // One session per team: any team (-1) or this one; the second key is not asked.
    bool matches(int32_t key1, int32_t key2) const override { return key1 == -1 || key1 == get_key1(); }
    // The proposal goes to the friendly manager's register; for real the invitations go
    // out. Always true.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    // Stops at the first piece that fails; a name or a list longer than any proposal
    // holds fails it.
    bool read(DATA_STREAM &stream) override;

    // The opposition is rebuilt when the change is to or from a tour.
    void set_kind(uint8_t new_kind);
    // Takes over the team's registered proposal on the date; nothing without one.
    void load_proposal(const QV_SHORT_DATE &date);
    void update_free_days();
    void rebuild_available_teams();
    void rebuild_tour_nations();
    // 1 for a match, one per date on a tour, 3 for a tournament.
    int32_t opponents_needed() const;
    uint8_t date_state(const QV_SHORT_DATE &date) const;
    void toggle_date(const QV_SHORT_DATE &date);
    bool can_choose_team(const TEAM_BASE *candidate) const;
    // Fills the slot being chosen; nothing while none is, or for a slot past the fourth.
    void choose_team(TEAM_BASE *candidate);
    void cancel_choose();
    // Sets clash_team to the first busy team found (none when every side is free). False
    // when the proposal's dates are not free, a clash at a ground naming no team included;
    // a friendly of the team its owner has confirmed and not yet seen registered holds its
    // days.
    bool check_proposal();
    bool covers_date(const QV_SHORT_DATE &date) const;
    bool is_new_proposal() const;

    TEAM_BASE *team = nullptr;
    uint8_t kind = 0;
    uint8_t venue = 1;
    uint16_t match_rules = 0;
    RAW_STRING name;
    // One entry per opponent slot; an entry stays none until its slot is filled.
    std::vector<TEAM_BASE *> opponents;
    // Ascending.
    std::vector<QV_SHORT_DATE> dates;
    // Day 0 of 1900 for a new proposal.
    QV_SHORT_DATE edited_date{0, 1900};
    NATION *tour_nation = nullptr;
    uint8_t choosing_slot = no_slot;
    uint8_t choosing = 0;
    TEAM_BASE *clash_team = nullptr;
    std::vector<TEAM_BASE *> available_teams;
    std::vector<NATION *> tour_nations;
    uint8_t free_days[free_day_count] = {};

private:
    // The proposal the session stands for; none for a kind outside 0-3 or without a team.
    std::unique_ptr<PROPOSED_FRIENDLY> build_proposal() const;
    std::vector<TEAM *> get_chosen_opponents() const;
    uint8_t get_span() const;
};

class CANCEL_FRIENDLY_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint16_t type = 20;

    CANCEL_FRIENDLY_EDIT_SESSION() = default;
    CANCEL_FRIENDLY_EDIT_SESSION(TEAM_BASE *team, const QV_SHORT_DATE &date) : team(team), date(date) {}

    // Made with the human as owner and committed at once; false only when it cannot be
    // made.
    static bool create_and_commit(HUMAN_NON_PLAYER *human, TEAM_BASE *team, const QV_SHORT_DATE &date);

    uint16_t get_type() const override { return type; }
    int32_t get_key1() const override;
    int32_t get_key2() const override { return static_cast<int32_t>(date.get_value()); }
    // The team's friendly on the date goes, whichever pass runs. Always true.
    bool apply(bool for_real) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE date;
};
