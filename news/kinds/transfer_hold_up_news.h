// What holds a deal up or frames the market: the wait for a work permit (208) and the
// opening of a transfer window or its deadline (211). Both are reports that ask nothing.
#pragma once

#include "foundation/qv_date.h"
#include "news/news_item_bases.h"

#include <cstdint>

class CLUB;
class NATION;

class AWAITING_WORK_PERMIT_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 208;

    uint16_t type_id() const override { return kind; }
    bool concerns_team(const TEAM_BASE *team) const override;
    uint8_t transfer_recipients() const override { return 7; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void setup(PERSON *new_player, CLUB *new_club, const QV_SHORT_DATE &new_decision_date);
    void fill_text(RAW_STRING &text) const;

    PERSON *player = nullptr;
    // The club he is to join.
    CLUB *club = nullptr;
    QV_SHORT_DATE decision_date;
};

// The caller sets the fields: the window's nation and kind byte, and which of the four
// moments the item reports.
class TRANSFER_DEADLINE_NEWS : public TRANSFER_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 211;

    uint16_t type_id() const override { return kind; }
    uint8_t transfer_recipients() const override { return 0; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    void fill_text(RAW_STRING &text) const;

    NATION *nation = nullptr;
    uint8_t window_kind = 0;
    // 7 for a deadline a week away, else 0.
    uint8_t days_ahead = 0;
    // 1 when the deadline was yesterday.
    uint8_t passed = 0;
    // 1 for a deadline, 0 for the opening of a window.
    uint8_t deadline = 0;
};
