// Small values that point at a fixture without holding it: FIXTURE_ID names one by its
// date and home team (a team plays at most once a day), SHORT_FIXTURE is a played match
// as one team saw it, SCORELINE a two-number score with its printed forms.
#pragma once

#include "competitions/fixture_name.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"
#include "foundation/text_template.h"

#include <cstdint>

class COMP;
class RAW_STRING;
class TEAM_BASE;

class FIXTURE_ID : public DATA_STREAM_CLIENT
{
public:
    FIXTURE_ID() = default;
    FIXTURE_ID(uint32_t date_key, int32_t team_index) : date_key(date_key), team_index(team_index) {}
    FIXTURE_ID(const FIXTURE_ID &other) = default;
    FIXTURE_ID &operator=(const FIXTURE_ID &other) = default;

    // A QV_DATE keeps its kick-off slot in the key's low byte; a short date leaves 0.
    void set(const TEAM_BASE *team, const QV_SHORT_DATE &date);
    // None for a negative index or one outside the team table.
    TEAM_BASE *get_team() const;
    QV_SHORT_DATE get_date() const;
    uint32_t get_date_key() const { return date_key; }
    int32_t get_team_index() const { return team_index; }

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

private:
    uint32_t date_key = 0xFFFFFFFFu;
    int32_t team_index = -1;
};

class SHORT_FIXTURE : public DATA_STREAM_CLIENT
{
public:
    SHORT_FIXTURE() = default;
    SHORT_FIXTURE(const SHORT_FIXTURE &other) = default;
    SHORT_FIXTURE &operator=(const SHORT_FIXTURE &other) = default;

    // The larger number first; true when the team won.
    bool get_score_text(RAW_STRING &output) const;
    // 3 win, 2 score draw, 1 goalless draw, -3 defeat.
    int8_t get_result_value() const;
    bool is_bigger_win_than(const SHORT_FIXTURE *other) const;
    bool is_heavier_defeat_than(const SHORT_FIXTURE *other) const;
    bool has_more_goals_than(const SHORT_FIXTURE *other) const;

    void set_comp(const COMP *comp);
    COMP *get_comp() const;

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;
    bool pack_fixed(DATA_STREAM &stream) const;
    bool unpack_fixed(DATA_STREAM &stream);
    bool pack_raw(DATA_STREAM &stream) const;
    bool unpack_raw(DATA_STREAM &stream);
    // -1 when the record stands for no fixture.
    int32_t get_comp_index() const { return comp_index; }
    // After a raw read: the team and stage-name indexes become references.
    void resolve();

    QV_SHORT_DATE date;
    FIXTURE_NAME name;
    uint8_t venue_code = 0;
    TEAM_BASE *team = nullptr;
    TEAM_BASE *opponent = nullptr;
    int8_t goals_for = 0;
    int8_t goals_against = 0;
    int32_t stats_key = -1;

private:
    bool pack_common(DATA_STREAM &stream, int32_t form) const;
    bool unpack_common(DATA_STREAM &stream, int32_t form);

    int32_t comp_index = -1;
    int32_t raw_team = -1;
    int32_t raw_opponent = -1;
};

class SCORELINE : public STRING_CLIENT, public DATA_STREAM_CLIENT
{
public:
    SCORELINE() = default;
    SCORELINE(int8_t first, int8_t second, TEAM_BASE *team, const QV_SHORT_DATE &date)
        : first(first), second(second), team(team), date(date)
    {
    }

    // "home_away", "away_home", "winner_loser" (higher first) or "loser_winner"; any
    // other format leaves the text as it was.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "scoreline"; }

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    int8_t first = -1;
    int8_t second = -1;
    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE date;
};

// "H", "A" or "N" for a home, away or neutral ground.
void get_venue_letter(uint8_t venue_code, RAW_STRING &output);
