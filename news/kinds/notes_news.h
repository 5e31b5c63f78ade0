// The diary reminder a human manager's secretary raises from one of his notes on a person:
// its button opens his notes on that person.
#pragma once

#include "managers/note.h"
#include "news/news_item.h"

#include <cstdint>

class PERSON;

class NOTES_NEWS_ITEM : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1200;
    // The triggers of a note about a person's contract: 'aeoc' and 'aecp'.
    static constexpr uint32_t contract_end_trigger = 0x61656F63u;
    static constexpr uint32_t contract_trigger = 0x61656370u;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    // "Review notes", shown while the reminder stands.
    void button_text(RAW_STRING &output) const override;
    SCREEN *screen_to_open() override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    bool read_kind_data(DATA_STREAM &stream) override;

    // The person and a copy of the note; the reminder then allows an answer for two days,
    // so its button shows.
    void setup(PERSON *new_person, const NOTE &new_note);

    PERSON *person = nullptr;
    NOTE note;
};
