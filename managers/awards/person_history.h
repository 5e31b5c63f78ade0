// One line of a person's career history: a cup won, a promotion, a transfer, an award, a
// first cap, a change of job. The lines are kept in the history file pair
// "person_record_manager", one chain per person, and each person holds only his chain
// slot; a line never changes once written.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/qv_date.h"

#include <cstdint>

class AWARD;
class COMP;
class PERSON;
class RAW_STRING;
class TEAM_BASE;

// The kinds of line, by the byte each record stores.
namespace person_history_kinds {
constexpr int8_t cup_winners = 0;
constexpr int8_t cup_runners_up = 1;
constexpr int8_t cup_third_place = 2;
constexpr int8_t cup_through = 3;
constexpr int8_t cup_out = 4;
constexpr int8_t league_champions = 5;
constexpr int8_t first_cap = 6;
constexpr int8_t promotion = 8;
constexpr int8_t relegation = 9;
constexpr int8_t team_award = 30;
constexpr int8_t month_award = 31;
constexpr int8_t year_award = 32;
constexpr int8_t signed_someone = 60;
constexpr int8_t let_someone_go = 61;
constexpr int8_t changed_club = 62;
constexpr int8_t released = 63;
constexpr int8_t released_someone = 64;
constexpr int8_t took_on_loan = 65;
constexpr int8_t went_on_loan = 66;
constexpr int8_t manager_move = 90;
constexpr int8_t chairman_view_of_move = 91;
// A record made and not yet given a kind.
constexpr int8_t none = -1;
} // namespace person_history_kinds

class PERSON_HISTORY : public DATA_STREAM_CLIENT
{
public:
    // 37 bytes, the same for every record: the date (slot, day, year), the kind, both
    // teams (mode byte 0, 32-bit index), the person (32-bit index, kind byte 0), the
    // competition and the award (16-bit indices) and the three values; -1 is none. In a
    // message the references take their message forms.
    bool pack(DATA_STREAM &stream) const override;
    // From a file a reference whose index names nothing in its table reads as none: the
    // files travel with saved games, and a line is still worth showing without it.
    bool unpack(DATA_STREAM &stream) override;

    // Index 0, 1 or 2; any other changes nothing.
    void set_value(int32_t index, int32_t value);
    void copy(const PERSON_HISTORY &other) { *this = other; }

    // The bytes one record takes in the history file, measured once.
    static int32_t get_size();

    // The line in words for the person screens. A kind without a text leaves the text as
    // it was given; a reference that is none fills its place with nothing.
    void get_text(RAW_STRING &text) const;

    QV_DATE date;
    int8_t kind = person_history_kinds::none;
    TEAM_BASE *team_a = nullptr;
    TEAM_BASE *team_b = nullptr;
    PERSON *person = nullptr;
    COMP *comp = nullptr;
    AWARD *award = nullptr;
    int32_t value0 = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};
