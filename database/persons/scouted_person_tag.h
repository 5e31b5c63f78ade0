// A scout's report on a player: who scouted whom for which human manager, what the scout
// concluded (as flag words) and the match he watched the player in; with its short, long
// and headline texts.
#pragma once

#include "competitions/fixture_reference.h"
#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class NATION;
class PERSON;
class RAW_STRING;
class SCOUTED_PERSON;

class SCOUTED_PERSON_TAG : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint16_t stream_version = 2;

    SCOUTED_PERSON_TAG() = default;

    void copy_values(const SCOUTED_PERSON_TAG &other);
    // Fills the report from the entry; warns and sets nothing without an entry or a scout.
    void setup(const SCOUTED_PERSON *entry, PERSON *new_scout, PERSON *new_owner);
    // The position, style and personality flags; setup runs it last.
    void setup_player_descriptive_flags();

    // "long", "report" or none: the long report; "short" or "tag": the short one; "subject"
    // or "title": the headline. Any other format leaves the text empty. The long report
    // settles its opening sentence on first use.
    void get_text(RAW_STRING &output, const char *format);
    PERSON *get_owner() const { return owner; }

    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    PERSON *owner = nullptr;
    PERSON *player = nullptr;
    CLUB *club = nullptr;
    NATION *nation = nullptr;
    int8_t sentence_variant = -1;
    uint8_t age = 0;
    int16_t club_reputation = 0;
    PERSON *scout = nullptr;
    uint32_t report_flags = 0;
    uint32_t form_flags = 0;
    uint32_t notes = 0;
    QV_SHORT_DATE date;
    SHORT_FIXTURE fixture;

private:
    void get_long_text(RAW_STRING &output);
    void get_short_text(RAW_STRING &output) const;
};
