// A player's daily happiness with his contract: the reasons he holds and his situation move
// it, and a deeply unhappy, disloyal and ambitious player asks to be transfer listed. Also
// his worry about the harmony of his club.
#include "managers/morale/morale_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/exact_cast.h"
#include "managers/morale/morale_values.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"

#include <climits>

namespace {

// The weight of one held reason, and the happiness above which it counts.
struct REASON_WEIGHT
{
    // Points the reason adds to a total that update_happiness negates before stepping, so a larger
    // weight means a larger loss.
    int32_t weight;
    // The comparison is strict: with a limit of 0 the reason counts at happiness 1 but not at 0.
    int32_t counts_above;
};

// Every happiness above INT_MIN passes the strict comparison, so these reasons count at any level.
constexpr int32_t always = INT_MIN;

// Entry n belongs to bit n of the low mask, so the order is fixed. Bit 16, the refused listing,
// weighs 0: it moves no happiness itself but blocks a further request. Bit 29, club harmony, is
// {1, 0}.
const REASON_WEIGHT low_weights[32] = {
    {5, always}, {1, 0},      {1, 0},      {5, always}, {3, -25},    {3, always}, {1, always}, {5, always},
    {1, always}, {3, always}, {1, always}, {5, always}, {3, -25},    {5, always}, {1, 0},      {1, 0},
    {0, always}, {5, always}, {3, always}, {5, always}, {1, -50},    {5, always}, {1, -25},    {3, -25},
    {3, -75},    {1, always}, {5, always}, {5, always}, {1, always}, {1, 0},      {1, 25},     {1, always},
};

// Indexed by bit of the high mask. Only 20 entries are written; the rest are zero-initialised, so
// bits 20 to 31 add nothing.
const REASON_WEIGHT high_weights[32] = {
    {3, always}, {3, always}, {3, always}, {3, always}, {1, always},  {5, always}, {1, always}, {3, always},
    {3, always}, {5, always}, {5, always}, {10, always}, {15, always}, {5, always}, {10, always}, {3, always},
    {5, always}, {0, always}, {0, always}, {3, always},
};

// Sums the weights of the set bits whose limit the happiness exceeds. Low mask 0x3 gives 5 + 1 = 6
// at happiness 10, but only 5 at happiness 0, where bit 1 no longer counts.
int32_t add_weights(const REASON_WEIGHT (&weights)[32], uint32_t mask, int32_t happiness)
{
    int32_t total = 0;
    for (int32_t bit = 0; bit < 32; ++bit)
        if ((mask >> bit & 1) && happiness > weights[bit].counts_above)
            total += weights[bit].weight;
    return total;
}

// The share of the matches a player expects by his squad status and ambition; a status
// that expects nothing never falls short.
int32_t expected_balance(int8_t status, int32_t ambition_value)
{
    switch (status) {
    case 1:
        return ambition_value == 20 ? 60 : ambition_value >= 15 ? 55 : ambition_value >= 6 ? 50 : 45;
    case 2:
        return ambition_value == 20 ? 50 : ambition_value >= 15 ? 45 : ambition_value >= 6 ? 35 : 30;
    case 3:
        return ambition_value == 20 ? 25 : 15;
    case 4:
        return -35;
    case 5:
    case 6:
        return -75;
    default:
        return 10000;
    }
}

// "Refused transfer listing", raised by a request.
constexpr uint32_t refused_listing_bit = 0x00010000;
// "Worried by lack of club harmony".
constexpr uint32_t harmony_bit = 0x20000000;
// The transfer status a computer club gives a player who asks to leave.
constexpr uint8_t listed_on_request = transfer_status_flags::listed_by_request | transfer_status_flags::not_listed;
constexpr int32_t request_cycle_days = 14;
constexpr uint8_t interested_importance = 10;
constexpr uint8_t closed_window = 2;

// How much club unrest the player stands, by how he copes with pressure.
int32_t harmony_tolerance(int32_t pressure_value)
{
    // check_harmony uses the result twice, to raise the unrest needed above 7 and to lower the
    // professionalism limit of 15.
    if (pressure_value >= 20)
        return 10;
    if (pressure_value >= 16)
        return 5;
    if (pressure_value >= 11)
        return 3;
    return pressure_value >= 6 ? 1 : 0;
}

} // namespace

void MORALE_MANAGER::update_happiness(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team)
{
    if (!player || !contract || !team)
        return;
    // Taken once, before any step. The conditions below and the transfer request all judge this
    // starting value, so one step in this call cannot switch a later one on or off.
    const int32_t h = contract->happiness;
    CLUB *club = team->get_club();
    const uint32_t low = contract->get_happiness_low();
    const uint32_t high = contract->get_happiness_high();
    const bool has_reasons = low != 0 || high != 0;
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    const int32_t balance = playing_time_balance(contract);
    const int32_t age = player->get_age(nullptr);

    if (has_reasons) {
        int32_t weight = add_weights(low_weights, low, h) + add_weights(high_weights, high, h);
        // Held reasons can still add up to 0, as a refused listing alone does. Then nothing is
        // stepped here, and the gains of the other branch stay closed too.
        if (weight != 0) {
            // An ambitious player short of professionalism takes it harder.
            const int32_t x = ambition(player) - professional / 16 + 10;
            // Past the limit the weight is replaced by x, not added to. Ambition 5 and
            // professionalism 10 give x = 15 and a limit of 10: weight 8 stays 8, weight 12
            // becomes 15. With ambition 15, x is 25 and the limit 0, so any positive weight
            // becomes 25.
            if (weight > 25 - x)
                weight = x;
            step_happiness(contract, -weight);
        }
    } else {
        const auto *side = exact_or_dynamic_cast<const TEAM>(team);
        const int32_t unsettled = side ? side->get_unhappy_player_count() : 0;
        if (!player->is_transfer_listed() && professional > 14 && unsettled == 0)
            step_happiness(contract, 5);
        if (club) {
            // process_club_window sets this to expected minus current league position, so above 2
            // means at least three places better than expected.
            const int32_t beyond = club->expectation_standing;
            if (loyal > 14 && beyond > 2)
                step_happiness(contract, 5);
            if (50 - pressure(player) < balance && beyond > 2)
                step_happiness(contract, loyal > 14 ? 5 : 3);
        }
        if (player->get_current_reputation() < 4750 && professional > 5 && h < professional + loyal - 25 && age < 23)
            step_happiness(contract, loyal > 14 || age < 21 ? 5 : 3);
        if (h < 50 && club && player->get_relation_level_kind3(club) > 0)
            step_happiness(contract, loyal == 20 ? 5 : loyal > 14 ? 3 : 1);
    }

    // Applies with or without held reasons. Loyalty above 14 loses ground only from a happiness
    // above 75, while loyalty below 7 loses 3 or 5 at any level.
    if (club && player->get_relation_level_kind4(club) > 0) {
        if (loyal > 14) {
            if (h > 75)
                step_happiness(contract, -1);
        } else if (loyal >= 7) {
            if (h > 75)
                step_happiness(contract, -3);
            else if (h > -25)
                step_happiness(contract, -1);
        } else {
            step_happiness(contract, h > 25 ? -5 : -3);
        }
    }

    // Playing time counts against what he expects only while he is fit to play.
    const int8_t status = contract->get_squad_status();
    if (!player->is_injured()) {
        // Status 1 with ambition 16 expects 55; at age 20 with pressure 4 that falls by 10 and 10
        // to 35. A balance equal to the expectation steps nothing.
        int32_t expected = expected_balance(status, ambition(player));
        if (age < 18)
            expected -= 25;
        else if (age < 24 || age > 34)
            expected -= 10;
        if (pressure(player) == 1)
            expected -= 25;
        else if (pressure(player) < 6)
            expected -= 10;
        if (balance < expected) {
            if (status == 1 || status == 2)
                step_happiness(contract, -3);
            else if (status == 5 || status == 6) {
                // Players of status 5 or 6 lose happiness only down to a floor set by character:
                // loyalty 10 and professionalism 10 give 5, so nothing is taken at 5 or below.
                if (2 * loyal + professional - 25 < h)
                    step_happiness(contract, -1);
            } else
                step_happiness(contract, -1);
        } else if (balance > expected) {
            const bool no_role = status <= 0 || status == 7;
            step_happiness(contract, no_role ? 1 : 3);
        }
    }

    // A role bigger than he now merits.
    if (club && status > 0 && status != 7) {
        // A lower status number is the bigger role. Status 1 against a merited 3 costs 5 at
        // temperament 1, 3 at 2 to 9, and 1 from 10 up.
        const int32_t merited = player->get_squad_status(club);
        if (merited != 5 && merited != 6 && status < merited)
            step_happiness(contract, temperament(player) == 1 ? -5 : temperament(player) < 10 ? -3 : -1);
    }

    if (has_reasons)
        consider_transfer_request(player, contract, team, h);
}

// A chain of early exits, each of which ends the matter for today. The draws come from a seeded
// sequence, so moving a check across a draw changes the numbers that later code receives.
void MORALE_MANAGER::consider_transfer_request(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *team,
                                               int32_t h)
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    // Each player thinks of it one day in fourteen, his own day.
    const int64_t day = static_cast<int64_t>(player->get_unique_id()) +
                        QV_SHORT_DATE(database->get_current_date()).get_day_of_year();
    // Identifier 20 on day 8 of the year gives 28, a multiple of 14, so that is his day.
    if (day % request_cycle_days != 0 || h >= -50)
        return;
    const int32_t loyal = loyalty(player);
    const int32_t professional = professionalism(player);
    // Loyalty 5 and pressure 10 give 5 * 23 + 20 = 135, so he must have been at the club for more
    // than 135 days.
    if (player->get_days_at_club(true) <= 5 * (loyal + 18) + 2 * pressure(player))
        return;
    if (professional >= draws().get_number(6) + 10)
        return;
    if (loyal >= draws().get_number(6) + 10)
        return;
    if (contract->transfer_status & (transfer_status_flags::listed | transfer_status_flags::listed_by_request))
        return;
    // A player who already holds the refusal does not ask again until that reason is cleared.
    if (h >= -70 || loyal >= 6 || ambition(player) <= 10 || (contract->get_happiness_low() & refused_listing_bit))
        return;

    auto *side = exact_or_dynamic_cast<TEAM>(team);
    if (side && side->is_human_managed(false)) {
        // The item is built only when there is a news process to carry it.
        if (NEWS *news = get_news()) {
            PLAYER_ASKS_TO_BE_TRANSFER_LISTED item;
            item.setup(player, team, 1);
            news->send_news_to_team(item, team);
            item.mark_changed();
            // Set between the two sends, so that the item goes to the interested humans as
            // unanswered and with its window closed.
            item.set_status(NEWS_ITEM::no_response);
            item.set_response_window(closed_window);
            news->send_news_to_interested_humans(item, player, interested_importance);
        }
    } else {
        const int8_t status = contract->get_squad_status();
        // A computer club lists a player it does not want and returns, so no refusal is recorded.
        // A wanted one falls through to the refusal below, as does a request put to a human
        // manager.
        const bool wanted = status == 1 || status == 2 || (status == 3 && playing_time_balance(contract) > 25) ||
                            player->get_home_reputation() > 5750;
        if (!wanted) {
            contract->set_transfer_status(listed_on_request);
            return;
        }
    }
    if (loyal < draws().get_number(6) + 10 || ambition(player) == 20)
        contract->add_unhappiness_reasons(refused_listing_bit, 0);
}

// Clears or raises the harmony reason, returning true only when it raises it or, under test_only,
// when it could be raised. A test changes nothing and returns before any draw.
bool MORALE_MANAGER::check_harmony(ACTUAL_PLAYER *player, CONTRACT *contract, CLUB *club, bool test_only)
{
    if (!player || !contract)
        return false;
    const int32_t tolerance = harmony_tolerance(pressure(player));
    const int32_t unrest = club ? club->runtime_byte : 0;
    if (contract->get_happiness_low() & harmony_bit) {
        if (test_only)
            return false;
        // With no club or unrest of 2 or less, the reason is cleared at once. At tolerance 3,
        // unrest of 10 or more keeps it, and 3 to 9 leaves it to two draws.
        if (club && unrest > 2) {
            if (unrest >= tolerance + 7)
                return false;
            const int32_t stirred = draws().get_number(unrest + 1);
            if (stirred >= draws().get_number(pressure(player)))
                return false;
        }
        contract->clear_unhappiness_reasons(harmony_bit, 0);
        return false;
    }
    // Pressure 12 gives tolerance 3, so unrest must be at least 11, ambition at least 11 and
    // professionalism at most 11.
    if (!club || unrest <= tolerance + 7 || ambition(player) <= 10 || professionalism(player) >= 15 - tolerance)
        return false;
    if (test_only)
        return true;
    if (draws().get_number(pressure(player) + tolerance + 1) != 0)
        return false;
    contract->add_unhappiness_reasons(harmony_bit, 0);
    write_morale_trace(player, club->get_first_team(), harmony_bit, 0, true);
    return true;
}
