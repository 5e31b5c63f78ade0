// The news of an award decided: a player or manager of the month or of the year, or the
// players chosen for a team of the season. The award manager sends one item first to the
// human manager of the winners' own side and then, marked as not his club's, to every
// other human who follows the first winner.
#pragma once

#include "foundation/del_array.h"
#include "managers/awards/award_person.h"
#include "news/news_item.h"

#include <cstdint>

class AWARD;

class AWARD_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 1400;
    // The winners an item keeps: the first three places, or the first three chosen players.
    static constexpr int32_t most_winners = 3;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool concerns_team(const TEAM_BASE *team) const override;
    // No text at all without an award.
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override;
    bool write_kind_data(DATA_STREAM &stream) const override;
    // A stored count above three is refused: no item ever keeps more.
    bool read_kind_data(DATA_STREAM &stream) override;

    // Copies the first three winners of the list, in order, and keeps the award and the
    // flag. Without an award it warns and changes nothing.
    void setup(const ARRAY<AWARD_PERSON *, int16_t> &new_winners, AWARD *new_award, uint8_t new_own_club);

    const DEL_ARRAY<AWARD_PERSON *, int16_t> &get_winners() const { return winners; }

    AWARD *award = nullptr;
    // 1 while the item goes to the winners' own club, 0 for every other recipient.
    uint8_t own_club = 1;

private:
    void build_team_award_body(RAW_STRING &output) const;
    void build_placings_body(RAW_STRING &output) const;

    DEL_ARRAY<AWARD_PERSON *, int16_t> winners;
};
