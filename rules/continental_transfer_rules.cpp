/*
 * Sets the template year first, then adds one close season whose two ends are dated in it.
 */
#include "rules/continental_transfer_rules.h"

#include "competitions/transfer_rules.h"

namespace {

constexpr int8_t sunday = 1;
constexpr int8_t wednesday = 4;
// Months count from 0, so August is 7.
constexpr uint8_t august = 7;
constexpr uint8_t october = 9;

} // namespace

void set_continental_close_season(TRANSFER_RULES &rules)
{
    TRANSFER_RULES::set_transfer_template_year(2000);
    rules.add_close_season(sunday, 1, august, 2000, wednesday, 18, october, 2000);
}
