// A physio's report on a player, asked for by the manager; the manager can keep it in his
// notes on the player.
#pragma once

#include "managers/people/physio_report.h"
#include "news/news_item_bases.h"

#include <cstdint>

class PERSON;

class PHYSIO_REPORT_NEWS_ITEM : public PHYSIO_NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1101;
    // The code of the note on the player: 'tran'.
    static constexpr uint32_t report_note = 0x7472616Eu;

    uint16_t type_id() const override { return kind; }
    bool concerns(PERSON *) override { return true; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // The report, then the note part.
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The physio's report on the player and the note on the player; no note without one.
    void setup(PERSON *physio, PERSON *player);

    PHYSIO_REPORT report;
};
