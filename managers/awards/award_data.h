// The running state of one award of the world in this game: the award, its kind, the
// chain of its year history and the window of dates in which it runs. Each kind of award
// keeps what its decisions need after these fields: a monthly kind (also for weekly
// awards) a winner per month, a team kind the team of the period, a yearly kind the
// voters' shortlist and a goal kind the best goals.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "managers/awards/award_person.h"
#include "managers/awards/award_person_list.h"

#include <cstdint>

class AWARD;
class AWARD_SHORTLIST;
class COMP;
class FIXTURE;
class MATCH_STATS;
class PERSON;
class TEAM_CONTAINER;

// The kind byte of an award's data in the award save file. These are not the award types
// of the world's AWARD records (database/award_classification.h), where a team award is 1.
namespace award_data_kinds {
constexpr uint8_t month = 0;
constexpr uint8_t year = 1;
constexpr uint8_t team = 2;
constexpr uint8_t goal = 3;
constexpr uint8_t none = 255;
} // namespace award_data_kinds

class AWARD_DATA : public DATA_STREAM_CLIENT
{
public:
    AWARD_DATA() = default;
    AWARD_DATA(const AWARD_DATA &) = delete;
    AWARD_DATA &operator=(const AWARD_DATA &) = delete;

    // 15 bytes: the award (16-bit index), the kind, the history slot and the two window
    // dates. Reading answers false at the first field it cannot read, and for a kind byte
    // that names no kind; each kind's own reading also refuses a kind byte of another kind,
    // which the award file would write as that kind's entry and could not read again.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // Award none, kind none.
    virtual void clear();
    // A played match of the award's scope, with its result.
    virtual bool add_match(const MATCH_STATS *stats, const FIXTURE *fixture) { return true; }
    virtual void decide(const QV_SHORT_DATE &date, uint8_t flag) {}
    // A nation's rule group starts a new season: an award of that nation, or of a
    // competition of that nation, runs in the new season's window.
    virtual void season_started(const TEAM_CONTAINER *nation);
    // The award's candidates or winners as the kind keeps them, into the list, which is
    // emptied first; answers their number.
    virtual int16_t collect(AWARD_PERSON_POINTERS &list);

    // The window in which the award runs, as of today: its active competition's season
    // (its parent's when it runs inside one; left as it was when a date cannot be had),
    // else its nation's season, else the calendar year for a calendar-year award, else
    // the year from today.
    void setup_window();

    // The bytes the base fields take, measured once.
    static int32_t get_size();

    AWARD *award = nullptr;
    uint8_t kind = award_data_kinds::none;
    // The award's chain in "award_year_hist", -1 none.
    int32_t history_slot = -1;
    QV_SHORT_DATE window_start;
    QV_SHORT_DATE window_end;
};

// A weekly or monthly award: a winner kept for each month of the year.
class MONTH_AWARD_DATA : public AWARD_DATA
{
public:
    static constexpr int32_t months = 12;
    // The candidates a collection hands on.
    static constexpr int32_t collected = 3;

    MONTH_AWARD_DATA() { kind = award_data_kinds::month; }

    // After the base: the candidate list, then the twelve places, January first.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    void clear() override;
    bool add_match(const MATCH_STATS *stats, const FIXTURE *fixture) override;
    int16_t collect(AWARD_PERSON_POINTERS &list) override;
    // The winner since the last decision goes into the place of the date's month and is
    // told, recorded and raised; the candidates then start again. Without a winner
    // nothing changes.
    void decide(const QV_SHORT_DATE &date, uint8_t flag) override;

    AWARD_PERSON places[months];
    AWARD_PERSON_LIST candidates;
};

// A season's, a competition's or a calendar year's award; its winners go to the year
// history. Only a voted award keeps a shortlist.
class YEAR_AWARD_DATA : public AWARD_DATA
{
public:
    static constexpr int16_t shortlist_places = 10;

    YEAR_AWARD_DATA() { kind = award_data_kinds::year; }
    ~YEAR_AWARD_DATA() override;

    // After the base: 1 and the shortlist, or 0 alone. A byte other than 0 or 1 fails the
    // read.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // The shortlist, if any, is emptied and deleted.
    void clear() override;
    // The best of one of the award manager's lists, at most ten, into the list: for the
    // award of a competition's season (or of the competition) the list that holds that
    // season since its window began, else the season list for a season's award and the
    // calendar-year list for a calendar year's. A voted award's list is its shortlist
    // after the computer managers' votes. 0 for a competition's award of no competition,
    // -1 for another period.
    int16_t collect(AWARD_PERSON_POINTERS &list) override;
    // The first three collected go to the award's year history, the first is the winner.
    void decide(const QV_SHORT_DATE &date, uint8_t flag) override;

    // Owned; none for an award without voting.
    AWARD_SHORTLIST *shortlist = nullptr;
};

// A team of the period, chosen for the award's formation.
class TEAM_AWARD_DATA : public AWARD_DATA
{
public:
    static constexpr int32_t place_count = 23;

    TEAM_AWARD_DATA() { kind = award_data_kinds::team; }

    // After the base: the period's start and end, the 23 places, then the candidate list.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    // The places are emptied; the candidates stay.
    void clear() override;
    bool add_match(const MATCH_STATS *stats, const FIXTURE *fixture) override;
    // The places that hold a person, in order.
    int16_t collect(AWARD_PERSON_POINTERS &list) override;
    // The team of the period that ends before the date: the eleven best candidates for the
    // positions of the award's formation.
    void decide(const QV_SHORT_DATE &date, uint8_t flag) override;
    // The period a decision on the date covers; false when it cannot be fixed.
    bool find_period(const QV_SHORT_DATE &date, QV_SHORT_DATE &start, QV_SHORT_DATE &end) const;
    // Thins a long list of candidates (best first) from its end, while more than 70 remain:
    // a candidate without a team goes; one is kept while a position of his, or else his
    // team, still counts three candidates or fewer.
    static void prune_candidates(AWARD_PERSON_POINTERS &list, const uint16_t *position_flags);

    // A record of "award_team_hist": the base fields, the period's start and end dates and
    // the places; 0 while a part cannot be measured.
    static int32_t get_size();

    QV_SHORT_DATE period_start;
    QV_SHORT_DATE period_end;
    AWARD_PERSON places[place_count];
    AWARD_PERSON_LIST candidates;
};

// Whether the award is one of a competition's season, decided when that season ends: an
// award of a competition for its season or for the competition itself.
bool is_decided_at_competition_end(const AWARD &award);

// The manager of the month in the competition: among its teams' managers of at least 14
// days, the first with the most league points this month (above 0). None for a missing,
// inactive or type-100 competition.
PERSON *find_best_manager(COMP *competition);

// One goal of a goal award's list.
class GOAL_RATING
{
public:
    FIXTURE_ID fixture;
    // The goal incident's value and rating.
    int32_t minute_value = 0;
    PERSON *scorer = nullptr;
    int32_t rating = 0;
    // The incident's place in the match's incidents; 255 none.
    uint8_t incident_number = 255;
};

// The best goals: a list kept in memory only, the best first.
class GOAL_AWARD_DATA : public AWARD_DATA
{
public:
    static constexpr int32_t kept_goals = 10;

    GOAL_AWARD_DATA() { kind = award_data_kinds::goal; }

    void clear() override;
    // Every goal of the match at least as good as the last kept before the match joins
    // the list, which is then ordered by rating and cut to the best ten.
    bool add_match(const MATCH_STATS *stats, const FIXTURE *fixture) override;

    DEL_STEP_ARRAY<GOAL_RATING *, int16_t, 5> goals;
};
