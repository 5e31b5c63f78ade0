// A scout's report on the club his human manager's side meets next: who reported on which
// club for whom and when, the opposing manager's style and formation, how strong the team
// looks and what stands out in each line, with its long, short and headline texts.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class PERSON;
class RAW_STRING;

class SCOUTED_CLUB_TAG : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint16_t stream_version = 1;
    // The level of a report whose scout has no club.
    static constexpr int8_t unknown_level = -1;

    SCOUTED_CLUB_TAG() = default;
    SCOUTED_CLUB_TAG(const SCOUTED_CLUB_TAG &) = delete;
    SCOUTED_CLUB_TAG &operator=(const SCOUTED_CLUB_TAG &) = delete;

    void copy_values(const SCOUTED_CLUB_TAG &other);
    // Fills the report. No report date means today, no fixture date 1 January 1900. Warns
    // and sets nothing without an owner, a scout or a club, or for a scout who is no real
    // staff member.
    void setup(CLUB *new_club, PERSON *new_scout, PERSON *new_owner, const QV_SHORT_DATE *report_date,
               const QV_SHORT_DATE *new_fixture_date);

    // "long", "report" or none: the long report; "short" or "tag": the short one; "subject"
    // or "title": the headline; any case. Any other format leaves the text empty.
    void get_text(RAW_STRING &output, const char *format) const;

    // The version, the four key-player lists, the persons and club, then the verdicts and
    // dates. Only version 1 is read.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *owner = nullptr;
    PERSON *scout = nullptr;
    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    uint8_t formation = 0;
    int8_t strength_level = unknown_level;
    uint32_t report_flags = 0;
    QV_SHORT_DATE date;
    QV_SHORT_DATE fixture_date;
    STEP_ARRAY<PERSON *, int16_t, 2> key_goalkeepers;
    STEP_ARRAY<PERSON *, int16_t, 2> key_defenders;
    STEP_ARRAY<PERSON *, int16_t, 2> key_midfielders;
    STEP_ARRAY<PERSON *, int16_t, 2> key_attackers;

private:
    void scan_squad();
    void get_long_text(RAW_STRING &output) const;
    void get_short_text(RAW_STRING &output) const;
};

// The text of a preferred-formation code; empty for a code that names none.
const char *get_formation_text(uint8_t code);
