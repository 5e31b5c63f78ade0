// The reports a human manager asks his staff for on a player: a coach's (1102) and a
// physio's (1101). Each holds the report and the note on the player; the report gives the
// texts.
#pragma once

#include "managers/people/coach.h"
#include "managers/people/physio_report_data.h"
#include "news/news_item_bases.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

class COACH_REPORT_NEWS_ITEM : public COACH_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1102;
    // The code of the note on the player: 'tran'.
    static constexpr uint32_t report_note = 0x7472616Eu;
    // The version of the news stream from which a coach report carries the player's
    // positions.
    static constexpr uint16_t positions_version = 26;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool concerns(PERSON *person) override { return true; }
    bool concerns_team(const TEAM_BASE *team) const override;
    // The report first, the note part last.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *coach, PERSON *player);

    COACH report;
};

class PHYSIO_REPORT_NEWS_ITEM : public PHYSIO_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1101;
    static constexpr uint32_t report_note = COACH_REPORT_NEWS_ITEM::report_note;

    uint16_t type_id() const override { return kind; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool concerns(PERSON *person) override { return true; }
    bool concerns_team(const TEAM_BASE *team) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // Without a player no note is attached.
    void setup(PERSON *physio, PERSON *player);

    PHYSIO_REPORT_DATA report;
};

// The coach, or every coach of the manager's club when none is named, reports on the
// player to the manager's club. A named coach must be on that club's coaching staff. The
// number of reports sent.
int32_t send_coach_reports(HUMAN_NON_PLAYER *human, PERSON *player, PERSON *coach);
