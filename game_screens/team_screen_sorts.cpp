// The squad list's orders, one per column code: a three-way comparison of two rows, every
// tie broken by the names.
#include "game_screens/team_screen_rows.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/persons/person.h"

namespace {

namespace columns = squad_columns;

// A person written surname first, then the initial.
RAW_STRING name_key(const TS_SQUAD_PLAYER &row)
{
    // A row without a person keeps the empty text, so two such rows compare as equal.
    RAW_STRING text;
    if (row.person)
        row.person->get_text(text, "reversed_initial");
    return text;
}

int32_t by_names(const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b)
{
    return name_key(a).compare(name_key(b));
}

// Takes 64-bit values and compares rather than subtracts, so two 32-bit amounts far apart cannot
// overflow into the wrong sign. Flags work too: three_way(true, false) is 1.
int32_t three_way(int64_t a, int64_t b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// A rating of 0 (no match) counts as 27 quarters, a little under seven.
int32_t form_figure(const TS_SQUAD_PLAYER &row)
{
    // Ratings add up in quarters so that the figure for a missing match keeps its fraction until
    // the end: 7, 0 and 8 give 28 + 27 + 32 = 87, and 87 / 4 is 21. The division drops the
    // remainder, so rows less than a whole point apart can tie and go to the names.
    int32_t sum = 0;
    for (uint8_t rating : row.ratings)
        sum += rating == 0 ? 27 : 4 * int32_t(int8_t(rating));
    return sum / 4;
}

// -1 none; a value below -1 is the number (-value - 2).
int32_t number_key(int8_t stored)
{
    // A stored -9 gives 7 and -2 gives 0, while -1, 0 and positive numbers stay as they are. A
    // stored -9 and a stored 7 therefore tie.
    return stored < -1 ? -int32_t(stored) - 2 : stored;
}

RAW_STRING client_text(const STRING_CLIENT *client, const char *format)
{
    RAW_STRING text;
    if (client)
        client->get_text(text, format);
    return text;
}

RAW_STRING positions_text(const TS_SQUAD_PLAYER &row)
{
    RAW_STRING text;
    row.positions.get_text(text, "alpha");
    return text;
}

} // namespace

// A negative result puts a before b. Columns that show the largest first hand b's figure to
// three_way ahead of a's; the others hand over a's first. kind matters to the statistic column
// alone, where it picks the figure to read.
int32_t TS_SQUAD_PLAYER::compare(const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b, uint8_t code, uint8_t kind)
{
    int32_t order = 0;
    switch (code) {
    case columns::name:
        break;
    case columns::positions:
        order = positions_text(a).compare(positions_text(b));
        break;
    case columns::squad_number: {
        // With one number missing, the row without it gets the flag 1 and comes out larger; with
        // both missing, three_way(1, 1) is 0 and the names decide.
        const int32_t first = number_key(a.squad_number);
        const int32_t second = number_key(b.squad_number);
        // Players without a number go after every numbered one.
        if (first == -1 || second == -1)
            order = three_way(first == -1, second == -1);
        else
            order = three_way(first, second);
        break;
    }
    case columns::form:
        order = three_way(form_figure(b), form_figure(a));
        break;
    case columns::morale:
        // The byte is read as signed, so a stored 255 counts as -1 and sorts below 0.
        order = three_way(int8_t(b.morale), int8_t(a.morale));
        break;
    case columns::condition:
        order = three_way(int16_t(b.condition), int16_t(a.condition));
        break;
    case columns::club:
        order = client_text(a.team, "short").compare(client_text(b.team, "short"));
        break;
    case columns::nationality:
        order = client_text(a.nation, "3letter").compare(client_text(b.nation, "3letter"));
        break;
    case columns::age:
        order = three_way(b.age, a.age);
        break;
    case columns::caps:
        order = three_way(b.caps, a.caps);
        break;
    case columns::international_goals:
        order = three_way(b.international_goals, a.international_goals);
        break;
    case columns::wage:
        order = three_way(b.wage, a.wage);
        break;
    case columns::contract_expiry:
        order = a.contract_expiry.is_before(b.contract_expiry) ? -1
                : a.contract_expiry.is_after(b.contract_expiry) ? 1
                                                                : 0;
        break;
    case columns::contract_protected:
        order = three_way(a.contract_protected, b.contract_protected);
        break;
    case columns::value:
        order = three_way(b.value, a.value);
        break;
    case columns::score_player:
        order = three_way(a.score_player, b.score_player);
        break;
    case columns::statistic:
        order = three_way(int16_t(b.statistics.get_value(kind)), int16_t(a.statistics.get_value(kind)));
        break;
    case columns::offer_option:
        order = three_way(int8_t(a.offer_option), int8_t(b.offer_option));
        break;
    case columns::asking_price:
        order = three_way(b.asking_price, a.asking_price);
        break;
    default:
        // The other columns keep the order the list has.
        return 0;
    }
    // The names run in ascending order here, also under the columns that put the largest figure
    // first.
    return order != 0 ? order : by_names(a, b);
}
