// A friendly before it is a fixture: the organising side, the sides it invites, the
// dates and each invited side's answer. Once every invited side has accepted, the
// friendly manager checks the dates again and makes the proposal real.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"

#include <cstdint>
#include <memory>
#include <vector>

class CONTINENT;
class DATA_STREAM;
class HUMAN_NON_PLAYER;
class NATION;
class RULE_GROUP;
class STADIUM;
class TEAM;
class TEAM_BASE;
struct AVAILABLE_FRIENDLY_TEAM;

namespace friendly_kinds {
constexpr uint8_t match = 0;
constexpr uint8_t tour = 1;
constexpr uint8_t cup = 2;
constexpr uint8_t league = 3;
} // namespace friendly_kinds

// One entry of the list of friendlies a side has arranged but not yet as fixtures.
struct PENDING_FRIENDLY
{
    QV_DATE date;
    // A tournament's name; empty otherwise.
    RAW_STRING name;
    // None for a tournament day.
    TEAM *opponent = nullptr;
    // 1 the side plays at home, 2 away.
    uint8_t venue = 0;
};

using PENDING_FRIENDLY_LIST = std::vector<PENDING_FRIENDLY>;

uint8_t get_tournament_days(uint8_t kind);
uint8_t get_tournament_team_count(uint8_t kind);

class PROPOSED_FRIENDLY
{
public:
    PROPOSED_FRIENDLY() = default;
    PROPOSED_FRIENDLY(const PROPOSED_FRIENDLY &) = delete;
    PROPOSED_FRIENDLY &operator=(const PROPOSED_FRIENDLY &) = delete;
    virtual ~PROPOSED_FRIENDLY() = default;

    virtual void set_dates(const std::vector<QV_SHORT_DATE> &dates) = 0;
    virtual void set_organiser_hosts(uint8_t value) {}
    virtual void set_name(const RAW_STRING &text) {}
    virtual void set_tour_nation(NATION *nation) {}
    // Takes over the answers an earlier version of the proposal had collected.
    virtual void copy_answers(const PROPOSED_FRIENDLY &earlier) {}
    virtual uint8_t get_kind() const = 0;
    virtual QV_SHORT_DATE get_first_date() const = 0;
    virtual QV_SHORT_DATE get_last_date() const = 0;
    // The side's entries between the two dates.
    virtual void add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to,
                                     PENDING_FRIENDLY_LIST &list) const = 0;
    // The fixtures (or the tournament) the accepted proposal stands for.
    virtual void make_real() {}
    // Its own fields, then the shared ones.
    virtual bool unpack(DATA_STREAM &stream);
    virtual bool pack(DATA_STREAM &stream) const;
    // Whether the organiser's ground is the one to test: a match it hosts or a tournament.
    virtual bool organiser_hosts_matches() const { return false; }
    virtual NATION *get_tour_nation() const { return nullptr; }

    bool all_accepted() const;
    // False when the side is not invited.
    bool has_accepted(const TEAM_BASE *team) const;
    // The sides replace the invited ones, each not yet answered.
    void set_invited_teams(const std::vector<TEAM *> &teams);
    int32_t get_invited_count() const { return static_cast<int32_t>(invited_teams.size()); }
    // None, with the out-of-bounds warning, outside the list.
    TEAM *get_invited(int32_t index) const;
    uint8_t get_answer(int32_t index) const;
    void set_answer(int32_t index, uint8_t value);
    const std::vector<TEAM *> &get_invited_teams() const { return invited_teams; }
    // The side at the place, the list grown to it; its answer is kept.
    void set_invited(int32_t index, TEAM *team);

    TEAM *organiser = nullptr;
    uint16_t match_rules = 0;

protected:
    bool pack_base(DATA_STREAM &stream) const;
    bool unpack_base(DATA_STREAM &stream);
    bool is_involved(const TEAM *team) const;

    std::vector<TEAM *> invited_teams;
    std::vector<uint8_t> answers;
};

class PROPOSED_FRIENDLY_MATCH : public PROPOSED_FRIENDLY
{
public:
    void set_dates(const std::vector<QV_SHORT_DATE> &dates) override;
    void set_organiser_hosts(uint8_t value) override { organiser_hosts = value; }
    uint8_t get_kind() const override { return friendly_kinds::match; }
    QV_SHORT_DATE get_first_date() const override { return date; }
    QV_SHORT_DATE get_last_date() const override { return date; }
    void add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to,
                             PENDING_FRIENDLY_LIST &list) const override;
    void make_real() override;
    bool unpack(DATA_STREAM &stream) override;
    bool pack(DATA_STREAM &stream) const override;
    bool organiser_hosts_matches() const override { return organiser_hosts == 1; }

    // The side becomes the only one invited.
    void set_opponent(TEAM *team);

    uint8_t organiser_hosts = 1;
    QV_SHORT_DATE date;
};

class PROPOSED_FRIENDLY_TOUR : public PROPOSED_FRIENDLY
{
public:
    void set_dates(const std::vector<QV_SHORT_DATE> &new_dates) override { dates = new_dates; }
    void set_tour_nation(NATION *nation) override { tour_nation = nation; }
    void copy_answers(const PROPOSED_FRIENDLY &earlier) override;
    uint8_t get_kind() const override { return friendly_kinds::tour; }
    // No date for a tour without dates.
    QV_SHORT_DATE get_first_date() const override;
    QV_SHORT_DATE get_last_date() const override;
    void add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to,
                             PENDING_FRIENDLY_LIST &list) const override;
    void make_real() override;
    bool unpack(DATA_STREAM &stream) override;
    bool pack(DATA_STREAM &stream) const override;
    NATION *get_tour_nation() const override { return tour_nation; }

    // The record's tour nation and side, match rules 0 and n places not yet answered.
    void setup_from_available(const AVAILABLE_FRIENDLY_TEAM &record, int32_t n);
    // Date i belongs to invited side i, who hosts that match.
    std::vector<QV_SHORT_DATE> dates;
    NATION *tour_nation = nullptr;
};

class PROPOSED_FRIENDLY_COMP : public PROPOSED_FRIENDLY
{
public:
    // A name a manager typed is kept as plain text, cut to this length.
    static constexpr int32_t max_name_length = 64;

    explicit PROPOSED_FRIENDLY_COMP(uint8_t kind) : kind(kind) {}

    void set_dates(const std::vector<QV_SHORT_DATE> &dates) override;
    void set_name(const RAW_STRING &text) override;
    void copy_answers(const PROPOSED_FRIENDLY &earlier) override;
    uint8_t get_kind() const override { return kind; }
    QV_SHORT_DATE get_first_date() const override { return start_date; }
    QV_SHORT_DATE get_last_date() const override;
    void add_pending_entries(const TEAM *team, const QV_SHORT_DATE &from, const QV_SHORT_DATE &to,
                             PENDING_FRIENDLY_LIST &list) const override;
    // The stored kind must be the one the proposal was made for.
    bool unpack(DATA_STREAM &stream) override;
    bool pack(DATA_STREAM &stream) const override;
    bool organiser_hosts_matches() const override { return true; }
    // The tournament of the kind, set up from the proposal and handed to the manager.
    void make_real() override;

    const RAW_STRING &get_name() const { return name; }
    // Four national sides: the international group. Clubs of one nation: its group. Clubs
    // of one continent's nations: its club group. Otherwise the worldwide club group.
    RULE_GROUP *choose_rule_group() const;
    // The organiser's nation when every invited side shares it; else none.
    NATION *get_common_nation() const;
    // The organiser's nation's continent when every invited side with a nation lies on it.
    CONTINENT *get_common_continent() const;
    // The organiser and three invited sides, none of them missing.
    bool has_full_field() const;

    uint8_t kind;
    RAW_STRING name;
    QV_SHORT_DATE start_date;
};

// None for a kind above 3.
std::unique_ptr<PROPOSED_FRIENDLY> create_proposed_friendly(uint8_t kind);

// The sides' dates, day by day from the first to the last. The team that is busy comes
// back in busy (none when the ground is taken).
bool check_friendly_dates(const QV_SHORT_DATE &first, const QV_SHORT_DATE &last, TEAM *organiser,
                          const std::vector<TEAM *> &invited, TEAM *&busy, uint8_t kind, bool host,
                          const HUMAN_NON_PLAYER *human);
bool check_proposal_dates(const PROPOSED_FRIENDLY &proposal, TEAM *&busy);
// No open friendly edit of the human's covers the day, and the calendar has room.
bool is_team_free_for_friendly(TEAM *team, const QV_DATE &date, const HUMAN_NON_PLAYER *human);
// A test fixture of the friendly competition at home to the side (or at the ground
// alone) on the day: true when the calendar has a clash for it.
bool is_friendly_day_clash(TEAM *home, STADIUM *venue, const QV_SHORT_DATE &day);
