// A contract's happiness: the reasons a person is unhappy, their weights, the rules by
// which they are added and cleared, and their texts.
#include "database/persons/contract.h"

#include "foundation/array.h"
#include "foundation/raw_string.h"

namespace {

// When a set reason makes a person unhappy.
enum class UNHAPPY_WHEN : uint8_t
{
    // A reason marked never still costs its weight when added and still shows in the texts; it
    // just cannot make is_unhappy true by itself.
    never,
    always,
    below_0,
    below_minus_30,
};

// A reason is known by its position in the table below, which is also its bit number in the 64-bit
// happiness_reasons.
struct REASON
{
    const char *text;
    uint8_t weight;
    UNHAPPY_WHEN when;
};

constexpr int32_t reason_count = 52;

// Positions are fixed: masks such as those in wants_to_leave name reasons by bit, so inserting or
// reordering a row would change what held bits mean. Rows 49 and 50 have no text and are left out
// of priority, which keeps their null text from reaching translate.
const REASON reasons[reason_count] = {
    {"Wants to move to a bigger club", 15, UNHAPPY_WHEN::always},
    {"Wants improved contract", 15, UNHAPPY_WHEN::below_0},
    {"Expects to play in first team", 30, UNHAPPY_WHEN::below_0},
    {"Unhappy with his manager", 30, UNHAPPY_WHEN::below_0},
    {"Wants first team football", 25, UNHAPPY_WHEN::below_0},
    {"Problems settling in country", 20, UNHAPPY_WHEN::below_0},
    {"Personal reasons", 10, UNHAPPY_WHEN::below_0},
    {"Unhappy transfer bid rejected", 20, UNHAPPY_WHEN::always},
    {"Wants a new challenge", 15, UNHAPPY_WHEN::always},
    {"Treated unfairly", 20, UNHAPPY_WHEN::below_0},
    {"Treated teammate unfairly", 10, UNHAPPY_WHEN::never},
    {"Dislikes team mate", 25, UNHAPPY_WHEN::below_minus_30},
    {"Dislikes assistant manager", 20, UNHAPPY_WHEN::below_minus_30},
    {"Dislikes manager", 40, UNHAPPY_WHEN::always},
    {"Unhappy with role", 15, UNHAPPY_WHEN::never},
    {"Unhappy with training", 15, UNHAPPY_WHEN::never},
    {"Refused transfer listing", 25, UNHAPPY_WHEN::always},
    {"Homesick", 15, UNHAPPY_WHEN::below_0},
    {"Media pressure", 20, UNHAPPY_WHEN::never},
    {"No manager support", 20, UNHAPPY_WHEN::below_minus_30},
    {"Jaded", 15, UNHAPPY_WHEN::never},
    {"Teammates remarks", 10, UNHAPPY_WHEN::never},
    {"Unhappy at being subbed", 10, UNHAPPY_WHEN::never},
    {"Unhappy about club finances", 15, UNHAPPY_WHEN::below_minus_30},
    {"Value too high", 15, UNHAPPY_WHEN::below_0},
    {"Victimised by ref", 10, UNHAPPY_WHEN::never},
    {"Wants to match teammates pay", 15, UNHAPPY_WHEN::never},
    {"Manager obstructing move", 20, UNHAPPY_WHEN::always},
    {"Worried by lack of discipline", 10, UNHAPPY_WHEN::never},
    {"Worried by lack of club harmony", 15, UNHAPPY_WHEN::below_0},
    {"Thinks club is underachieving", 20, UNHAPPY_WHEN::below_0},
    {"Irritated by player", 10, UNHAPPY_WHEN::never},
    {"Club signed rival player", 20, UNHAPPY_WHEN::below_0},
    {"Rumours of being replaced", 20, UNHAPPY_WHEN::never},
    {"Too many rival players", 20, UNHAPPY_WHEN::below_0},
    {"Manager listening to player", 10, UNHAPPY_WHEN::never},
    {"No competition for places", 15, UNHAPPY_WHEN::never},
    {"Unhappy at sale of star player", 20, UNHAPPY_WHEN::below_minus_30},
    {"Unhappy at sale of youngster", 10, UNHAPPY_WHEN::never},
    {"Unsettled by transfer speculation", 15, UNHAPPY_WHEN::never},
    {"Finding it difficult to settle in the area", 20, UNHAPPY_WHEN::below_0},
    {"Unhappy at the club's refusal to offer him an improved contract", 25, UNHAPPY_WHEN::always},
    {"Unhappy at the club's refusal to offer him an improved contract immediately", 25, UNHAPPY_WHEN::below_0},
    {"Unhappy at the club's refusal to let him move to a bigger club", 25, UNHAPPY_WHEN::always},
    {"Unhappy at the club's refusal to let him move to a bigger club immediately", 25, UNHAPPY_WHEN::below_0},
    {"Unhappy at the club's refusal to let him move to another club", 25, UNHAPPY_WHEN::always},
    {"Unhappy at the club's refusal to let him move to another club immediately", 25, UNHAPPY_WHEN::below_0},
    {"Unhappy at the club's refusal to offer him first team football", 25, UNHAPPY_WHEN::always},
    {"Unhappy at the club's refusal to offer him first team football immediately", 25, UNHAPPY_WHEN::below_0},
    {nullptr, 0, UNHAPPY_WHEN::below_0},
    {nullptr, 0, UNHAPPY_WHEN::never},
    {"Unhappy at being withdrawn from international squad", 20, UNHAPPY_WHEN::never},
};

// The order texts are listed, counted and the main reason chosen in: 51 comes before 40.
constexpr int32_t priority_count = 50;
// Bits 49 and 50 are missing, hence 50 entries for 52 reasons. A bit not listed here is never
// counted, listed or chosen as the main reason, though is_unhappy still looks at it.
const uint8_t priority[priority_count] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                          34, 35, 36, 37, 38, 39, 51, 40, 41, 42, 43, 44, 45, 46, 47, 48};

constexpr int32_t harmony_reason = 29;

uint64_t both_words(uint32_t low, uint32_t high)
{
    // The high word is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return uint64_t(high) << 32 | low;
}

bool has_bit(uint64_t reasons, int32_t bit)
{
    return (reasons >> bit & 1) != 0;
}

// The first set reason in the priority order, -1 when none.
int32_t first_reason(uint64_t reasons)
{
    for (const uint8_t bit : priority)
        if (has_bit(reasons, bit))
            return bit;
    return -1;
}

// Valid for reasons 32 to 63 only, since a lower number would give a negative shift. Reason 36
// gives 1 << 4, or 0x10, in the high word.
constexpr uint32_t high_bit(int32_t reason)
{
    return uint32_t(1) << (reason - 32);
}

} // namespace

// This is more than a query: on some true answers it has already cleared superseded reasons from
// the contract, so call it only when the reasons are about to be added. Only the high word
// decides, and the first matching rule wins when several bits are passed together.
bool CONTRACT::can_add_unhappiness_reasons(uint32_t low, uint32_t high)
{
    const uint32_t held = get_happiness_high();
    const auto holds = [held](int32_t reason) { return (held & high_bit(reason)) != 0; };
    const auto adds = [high](int32_t reason) { return (high & high_bit(reason)) != 0; };
    // The mask is inverted as a 64-bit value so that the whole low word survives.
    const auto clear_held = [this](uint32_t mask) { happiness_reasons &= ~(uint64_t(mask) << 32); };

    // Newer news of the squad takes the place of older rumours, and a sale only upsets a
    // player who is not already worried about his place.
    if (adds(37) || adds(38))
        return !holds(34) && !holds(33) && !holds(32);
    // Reason 36 is always accepted and removes 32, 33 and 34. While it stays held, those three are
    // refused by the rules below.
    if (adds(36)) {
        clear_held(high_bit(32) | high_bit(33) | high_bit(34));
        return true;
    }
    // Reasons 34 and 32 shut each other out, whichever came first, and either one replaces the
    // rumour in 33.
    if (adds(34)) {
        if (holds(36) || holds(32))
            return false;
        clear_held(high_bit(33));
        return true;
    }
    if (adds(32)) {
        if (holds(36) || holds(34))
            return false;
        clear_held(high_bit(33));
        return true;
    }
    if (adds(33))
        return !holds(36);
    return true;
}

// The weight is that of one reason, the first in priority order, not a sum: bits 0 and 3 together
// give 15, the weight of reason 0, although reason 3 weighs 30.
uint8_t CONTRACT::get_happiness_reason_weight(uint32_t low, uint32_t high)
{
    const uint64_t added = both_words(low, high);
    // An empty mask must be caught before first_reason, whose -1 would turn it into 0. Its 111 is
    // above every weight in the table, where the highest is 40.
    if (added == 0)
        return 111;
    const int32_t reason = first_reason(added);
    // A mask holding only bits outside the priority order, such as 49, weighs 0.
    return reason < 0 ? 0 : reasons[reason].weight;
}

void CONTRACT::add_unhappiness_reasons(uint32_t low, uint32_t high)
{
    if (!can_add_unhappiness_reasons(low, high))
        return;
    // The sum is done in 32 bits so that it cannot wrap before the clamp: -90 less 40 is -130,
    // which is stored as -100. A reason that is already held lowers happiness again.
    int32_t lowered = happiness - get_happiness_reason_weight(low, high);
    if (lowered < -100)
        lowered = -100;
    if (lowered > 100)
        lowered = 100;
    happiness = int8_t(lowered);
    // The bits are set after the check above, which may just have cleared the reasons these
    // replace.
    happiness_reasons |= both_words(low, high);
}

// Only the bits go; the happiness lost when the reasons were added is not given back.
void CONTRACT::clear_unhappiness_reasons(uint32_t low, uint32_t high)
{
    happiness_reasons &= ~both_words(low, high);
}

// Reason 29 counts once here, while list_happiness_reasons writes two texts for it, so the two
// results can differ by one.
uint8_t CONTRACT::count_happiness_reasons(uint32_t low, uint32_t high)
{
    const uint64_t held = both_words(low, high);
    uint8_t count = 0;
    for (const uint8_t bit : priority)
        if (has_bit(held, bit))
            ++count;
    return count;
}

// The result is a mask with one bit, not a reason number, so reason 0 (mask 1) stays distinct from
// no reason (0).
uint64_t CONTRACT::get_main_happiness_reason(uint32_t low, uint32_t high)
{
    const int32_t reason = first_reason(both_words(low, high));
    return reason < 0 ? 0 : uint64_t(1) << reason;
}

// One qualifying reason is enough. Reason 11 alone does not count at happiness -20 or -30 but does
// at -31, while reason 0 counts at any happiness.
bool CONTRACT::is_unhappy() const
{
    for (int32_t bit = 0; bit < reason_count; ++bit) {
        if (!has_bit(happiness_reasons, bit))
            continue;
        switch (reasons[bit].when) {
        case UNHAPPY_WHEN::always:
            return true;
        case UNHAPPY_WHEN::below_0:
            if (happiness < 0)
                return true;
            // This leaves the switch, not the loop, so the remaining reasons are still tried.
            break;
        case UNHAPPY_WHEN::below_minus_30:
            if (happiness < -30)
                return true;
            break;
        case UNHAPPY_WHEN::never:
            break;
        }
    }
    return false;
}

// The masks cover reasons 5, 7, 9, 13, 17 and 27 in the low word and 40 and 43 to 47 in the high
// word. The happiness value plays no part, so a person can want to leave without being unhappy by
// is_unhappy.
bool CONTRACT::wants_to_leave() const
{
    return (get_happiness_low() & 0x080222A0u) != 0 || (get_happiness_high() & 0x0000F900u) != 0;
}

uint8_t list_happiness_reasons(uint32_t low, uint32_t high, TEXT_LIST &output)
{
    const uint64_t held = both_words(low, high);
    // The contented text is added, yet 0 is returned: the result counts reason texts, not the
    // growth of the output.
    if (held == 0) {
        RAW_STRING text;
        output.add(text.translate("Happy to stay at club", 0));
        return 0;
    }
    uint8_t appended = 0;
    for (const uint8_t bit : priority) {
        if (!has_bit(held, bit))
            continue;
        RAW_STRING text;
        output.add(text.translate(reasons[bit].text, 0));
        ++appended;
    }
    // Lack of harmony gets a second text, placed after all the others whatever its priority.
    if (has_bit(held, harmony_reason)) {
        RAW_STRING text;
        output.add(text.translate("Unhappy at the lack of harmony at the club", 0));
        ++appended;
    }
    return appended;
}

void happiness_level_text(int8_t happiness, RAW_STRING &output)
{
    // The bounds are exclusive and tested from the top: 75 is still V Good, 0 is Poor and -35 is V
    // Poor.
    const char *text = happiness > 75   ? "Superb<COMMENT - happiness level>"
                       : happiness > 45 ? "V Good<COMMENT - happiness level>"
                       : happiness > 25 ? "Good<COMMENT - happiness level>"
                       : happiness > 0  ? "Okay<COMMENT - happiness level>"
                       : happiness > -35 ? "Poor<COMMENT - happiness level>"
                                         : "V Poor<COMMENT - happiness level>";
    output.translate(text, 0);
}

void morale_level_text(int32_t morale, RAW_STRING &output)
{
    // These bounds are exclusive too: morale 18 gives Very Good and 4 gives Very Poor.
    const char *text = morale > 18   ? "Superb<COMMENT - player morale>"
                       : morale > 15 ? "Very Good<COMMENT - player morale>"
                       : morale > 12 ? "Good<COMMENT - player morale>"
                       : morale > 8  ? "Okay<COMMENT - player morale>"
                       : morale > 4  ? "Poor<COMMENT - player morale>"
                                     : "Very Poor<COMMENT - player morale>";
    output.translate(text, 0);
}
