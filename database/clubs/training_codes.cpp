// The club's training codes: the schedules its players follow by default.
#include "database/clubs/team_container.h"
#include "database/persons/person_parts.h"

namespace {

// The four-character codes of the two schedules a manager may set for himself.
constexpr int32_t hard_work_schedule = 0x61696877;      // 'aihw'
constexpr int32_t technical_schedule = 0x61697463;      // 'aitc'
constexpr int32_t first_selector = -2;

} // namespace

int32_t CLUB::get_training_code(int32_t selector) const
{
    const int32_t index = first_selector - selector;
    return index >= 0 && index < 3 ? training_codes[index] : 0;
}

bool CLUB::set_training_code(int32_t selector, int32_t value)
{
    const int32_t index = first_selector - selector;
    if (index < 0 || index >= 3)
        return false;
    training_codes[index] = value;
    return true;
}

void CLUB::set_default_training_codes(bool reset)
{
    int32_t code = 1;
    const NON_PLAYER *manager = reset ? nullptr : PERSON::as_non_player(get_manager());
    if (manager) {
        const int8_t discipline = manager->get_discipline();
        const int8_t coaching = manager->get_coaching_outfield();
        if (discipline >= 18 && coaching <= 12)
            code = hard_work_schedule;
        else if (discipline <= 12 && coaching >= 18)
            code = technical_schedule;
    }
    training_codes[0] = code;
    training_codes[1] = code;
    training_codes[2] = 2;
}
