/*
 * Keeps a money amount in a popup list and moves it by round figures. The popup's selection id is
 * the amount itself, so get_amount reads it back from there and no second copy is kept. Each
 * change made through set_value selects the new text and id and then recomputes whether a further
 * step down or up stays within the bounds; step relies on those two flags. Bounds, wage mode and
 * rounding should therefore be set before setup_amounts, which rebuilds the texts and the flags
 * from them.
 */
#include "game_panels/buttons/cash_selection_list.h"

#include "database/persons/contract.h"
#include "database/wage_text.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/typed_value.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"

#include <iterator>
#include <vector>

namespace {

// The long wage with the short period suffix.
constexpr uint8_t wage_flags = 0x02 | 0x08;
// A step cannot take more moves than there are round figures between two 32-bit amounts;
// this bounds the search for a new yearly figure whatever the currency's ladder does.
constexpr int32_t max_yearly_steps = 4096;

constexpr int32_t transfer_prices[] = {0,         100000,   250000,   500000,   1000000,
                                       2500000,   5000000,  10000000, 15000000, 20000000};
constexpr int32_t small_sums[] = {0, 250, 500, 1000, 2500, 5000, 10000, 20000, 40000};

const char *template_for(uint8_t rounding)
{
    switch (rounding) {
    case CASH::round_large:
        return "<%cash#1-long-roundlarge>";
    case CASH::round_small:
        return "<%cash#1-long-roundsmall>";
    case CASH::round_tiny:
        return "<%cash#1-long-roundtiny>";
    default:
        return "<%cash#1-long>";
    }
}

// The yearly figure as the player sees it, converted and rounded. Different weekly amounts can
// give the same result, which is what step tests for.
int64_t shown_yearly(int32_t weekly)
{
    return get_wage_in_display_period(weekly).get_converted_value(CASH::round_large);
}

void enable_part(WIDGET *widget, bool enabled)
{
    if (!widget)
        return;
    if (enabled)
        widget->enable();
    else
        widget->disable();
}

} // namespace

PERSISTENT *CASH_SELECTION_LIST::CLASS_INFO::create() const
{
    return new CASH_SELECTION_LIST;
}

const PERSISTANT_CLASS_INFO &CASH_SELECTION_LIST::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool CASH_SELECTION_LIST::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
    case maximum_key:
        // Storing a bound neither moves the amount nor refreshes the step buttons; the next
        // set_value, setup_amounts or update_step_buttons call takes it into account.
        maximum = value.get_long();
        return true;
    case minimum_key:
        minimum = value.get_long();
        return true;
    case wage_key:
        wage_mode = value.get_bool();
        return true;
    case rounding_key:
        rounding = static_cast<uint8_t>(value.get_long());
        return true;
    case extra_item_key:
        extra_item = value.get_bool();
        return true;
    case extra_text_key:
        extra_item_text.assign_value(value);
        return true;
    case amount_key:
    case WIDGET::value_key:
        // Quiet, because the amount comes from the screen's code and not from the player, so no
        // selection event is reported back.
        set_value(value.get_long(), true);
        return true;
    default:
        return SELECTION_LIST::set_property(key, value);
    }
}

bool CASH_SELECTION_LIST::wages_per_year() const
{
    return wage_mode && get_wage_display_period() == wage_period_year;
}

RAW_STRING CASH_SELECTION_LIST::amount_text(int32_t amount) const
{
    RAW_STRING text;
    // -1 doubles as the id of the extra item, since 0xFFFFFFFF cast to a signed 32-bit amount is
    // -1. Without the extra item, -1 is formatted like any other amount.
    if (amount == -1 && extra_item)
        return extra_item_text;
    if (wage_mode) {
        format_wage_text(amount, text, wage_flags);
        return text;
    }
    // The template fixed by setup_amounts wins over the current rounding, so a rounding changed
    // later alters the steps at once but the texts only after the next setup_amounts. Before the
    // first setup the template is empty and the current rounding decides.
    text = amount_template.is_empty() ? RAW_STRING(template_for(rounding)) : amount_template;
    text.insert_cash(1, CASH(amount));
    return text;
}

int32_t CASH_SELECTION_LIST::get_amount() const
{
    const POPUP_BUTTON *popup = get_popup();
    return popup ? static_cast<int32_t>(popup->get_selection()) : 0;
}

void CASH_SELECTION_LIST::setup_amounts(int8_t count)
{
    POPUP_BUTTON *popup = get_popup();
    if (!popup)
        return;
    popup->clear_items();
    const int32_t shown = get_amount();
    std::vector<int32_t> amounts;
    // The division drops the remainder, so the last amount can fall short of the maximum: from 0
    // to 1000 with a count of 4 the step is 333 and the list reads 0, 333, 666, 999. The test for
    // 2 or more also keeps the divisor from being zero.
    if (count >= 2) {
        // In 64 bits: the bounds may lie far apart on either side of zero.
        const int64_t step = (int64_t(maximum) - minimum) / (count - 1);
        for (int32_t i = 0; i < count; ++i)
            amounts.push_back(static_cast<int32_t>(minimum + step * i));
    } else if (count == 1) {
        amounts.push_back(minimum);
    } else if (count == -1) {
        amounts.assign(std::begin(transfer_prices), std::end(transfer_prices));
    } else if (count == -2) {
        amounts.assign(std::begin(small_sums), std::end(small_sums));
    }
    amount_template = wage_mode ? RAW_STRING() : RAW_STRING(template_for(rounding));
    set_value(shown, true);
    if (extra_item)
        add_item(extra_item_text, extra_item_id, 0);
    for (int32_t amount : amounts)
        add_item(amount_text(amount), static_cast<uint32_t>(amount), 0);
    update_step_buttons();
}

void CASH_SELECTION_LIST::set_value(int32_t amount, bool quiet)
{
    if (POPUP_BUTTON *popup = get_popup())
        popup->select_by_text(amount_text(amount), static_cast<uint32_t>(amount), quiet);
    update_step_buttons();
}

// Tries one step each way on copies and allows it only if the result stays within the bounds. A
// bound that is not itself a round figure is thus not reached by stepping: the button goes off at
// the last round figure before it.
void CASH_SELECTION_LIST::update_step_buttons()
{
    const int32_t amount = get_amount();
    CASH down(amount);
    down.step_down(rounding);
    step_down_allowed = down.get_amount() >= minimum;
    CASH up(amount);
    up.step_up(rounding);
    step_up_allowed = up.get_amount() <= maximum;
    enable_part(get_minus_button(), step_down_allowed);
    enable_part(get_plus_button(), step_up_allowed);
}

bool CASH_SELECTION_LIST::apply_step(EVENT &event)
{
    step(event);
    return true;
}

void CASH_SELECTION_LIST::step(EVENT &event)
{
    const int32_t direction = event.get_value(WIDGET::value_key).get_long();
    const int32_t current = get_amount();
    int32_t amount = current;
    const bool down = direction < 0;
    // The flags already answer for the first step, made from this same amount with this same
    // rounding, so its result is not checked against the bounds again. They must be current, which
    // set_value sees to after each change.
    if (direction != 0 && (down ? step_down_allowed : step_up_allowed)) {
        const bool per_year = wages_per_year();
        // The yearly figure before the move; the loop below steps on until the shown figure
        // differs from it. Outside yearly display it is unused and one step is enough.
        const int64_t noted = per_year ? shown_yearly(current) : 0;
        CASH moved(amount);
        down ? moved.step_down(rounding) : moved.step_up(rounding);
        amount = moved.get_amount();
        // A weekly step can leave the yearly figure as it was; stepping on finds the next
        // figure, but stops where a step no longer moves the amount or would leave the
        // bounds, so it always ends.
        for (int32_t n = 0; per_year && n < max_yearly_steps && shown_yearly(amount) == noted; ++n) {
            CASH next(amount);
            down ? next.step_down(rounding) : next.step_up(rounding);
            const int32_t stepped = next.get_amount();
            // Tested before the amount is taken over, so on a break the last amount within the
            // bounds stands, even if its yearly figure still reads the same.
            if (stepped == amount || (down ? stepped < minimum : stepped > maximum))
                break;
            amount = stepped;
        }
    }
    // Not quiet, since the player pressed a button. This also runs when no step was allowed, and
    // then selects the current amount again.
    set_value(amount, false);
}

namespace {

const CLASS_INFO_ENTRY entered_cash_selection_list(class_entry_kinds::widgets,
                                                   &CASH_SELECTION_LIST::get_static_class_info);

} // namespace
