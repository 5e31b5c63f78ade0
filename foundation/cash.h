// Money: a whole number of pounds sterling (the base unit), shown in the currency the
// player chose. The current currency is one process-wide setting; conversions in
// another currency use it only for the moment and leave the current one as it was.
//
// Texts are written through "cash" placeholders; the format words choose the full
// digits ("long": 1,234,567) or the abbreviated form (otherwise: 1.23M) and a
// rounding ladder ("roundlarge", "roundsmall", "roundtiny"; none rounds nothing).
#pragma once

#include <cstdint>

#include "foundation/text_template.h"

class CASH : public STRING_CLIENT
{
public:
    // Rounding flags. Flags with neither large nor small (nor none) round to 1,000.
    enum : int32_t {
        round_large = 4,
        round_small = 8,
        round_tiny = 16,
        round_none = 32,
    };

    CASH() : amount(0) {}
    explicit CASH(int32_t amount) : amount(amount) {}
    CASH(const CASH &other) = default;
    CASH &operator=(const CASH &other) = default;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override;

    int32_t get_amount() const { return amount; }
    void set_amount(int32_t new_amount) { amount = new_amount; }

    // The amount in the current currency, cut toward zero and then, unless the flags
    // hold round_none, rounded half up to the ladder's unit.
    int64_t get_converted_value(int32_t flags) const;
    // The amount becomes the base value of what get_converted_value shows.
    void round_to_display(int32_t flags);
    // One step of the ladder up or down from the shown value (the money spinner).
    void step_up(int32_t flags);
    void step_down(int32_t flags);
    // The amount of a sum given in a currency (0-24, or 255 for the current one).
    void set_from_converted(int64_t value, uint8_t currency);
    // Preset sums 0-8 (100,000 to 20,000,000), made round in the current currency.
    void set_preset_amount(int32_t preset);
    // The rounding step for a local amount.
    static int64_t get_rounding_unit(int64_t local, int32_t flags);

    // An index outside 0-24 changes nothing and answers false.
    static bool set_currency(int32_t index);
    static uint8_t get_currency();
    static bool get_currency_name(RAW_STRING &output, int32_t index);
    // A sum in one currency turned into another through whole base units.
    static double convert_between_currencies(int64_t value, int32_t from, int32_t to);
    // No currency chosen: the state at start, all rates zero and all texts empty.
    static void reset_currency();

private:
    // Base units for a local amount; unchanged when no currency is chosen.
    int32_t to_base_units(double local) const;

    int32_t amount;
};
