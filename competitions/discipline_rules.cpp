/*
 * Stores the options of one rule set and maps its booking kind to the kind of count record kept
 * for a player. The setters overwrite their fields, except that ban lengths are appended, so a
 * repeated call lengthens the list of steps.
 */
#include "competitions/discipline_rules.h"

#include "database/persons/booking_count.h"

void DISCIPLINE_RULES::set_booking_rule(uint8_t kind, uint8_t threshold_scheme,
                                        std::initializer_list<int32_t> lengths)
{
    booking_kind = kind;
    scheme = threshold_scheme;
    for (int32_t length : lengths) {
        // The terminator must not reach the cast, where -1 would become 255. The list {1, 2, -1,
        // 3} stores two steps, 1 and 2.
        if (length == -1)
            break;
        ban_lengths.add(static_cast<uint8_t>(length));
    }
}

void DISCIPLINE_RULES::set_dismissal_options(uint8_t first_option, uint8_t option)
{
    first_dismissal_option = first_option;
    dismissal_option = option;
}

void DISCIPLINE_RULES::set_second_ban_period(uint8_t first_value, uint8_t second_value)
{
    second_pair[0] = first_value;
    second_pair[1] = second_value;
}

void DISCIPLINE_RULES::set_booking_ban_period(uint8_t period_kind, uint8_t ban_scope_kind)
{
    ban_period_kind = period_kind;
    scope_kind = ban_scope_kind;
}

uint8_t DISCIPLINE_RULES::get_booking_count_kind() const
{
    switch (booking_kind) {
    case 1:
    case 4:
    case 6:
        return booking_count_kinds::points;
    case 2:
        return booking_count_kinds::last_ten_games;
    case 3:
        return booking_count_kinds::last_five_games;
    case 5:
        return booking_count_kinds::last_three_seasons;
    default:
        return booking_count_kinds::plain;
    }
}
