// Telling the kits apart at set-up: the away side dressed against the home side (or the
// home side against the away side when no away kit will do), a second colour pair for
// each side from a small palette, and the officials' colours against all four; and the
// fallback trim a side is given when its own does not stand out.
#include "match/match.h"
#include "match/match_team.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"

#include <cstdlib>

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t grey = 0xFF808080u;
constexpr uint32_t yellow = 0xFFFFF000u;
constexpr uint32_t orange = 0xFFFF7000u;
constexpr uint32_t sky_blue = 0xFF60C0FFu;
constexpr uint32_t green = 0xFF008030u;
constexpr uint32_t claret = 0xFF800040u;
constexpr uint32_t clarets[] = {0xFF800040u, 0xFF600060u, 0xFF800020u, 0xFF901000u};
constexpr uint32_t second_pair_palette[5] = {grey, yellow, orange, sky_blue, green};
constexpr uint32_t officials_palette[4] = {black, green, claret, yellow};

// Two colours are told apart when their channels differ by more than this in all.
constexpr int32_t apart_limit = 155;

int32_t colour_distance(COLOUR a, COLOUR b)
{
    return std::abs(a.get_red() - b.get_red()) + std::abs(a.get_green() - b.get_green()) +
           std::abs(a.get_blue() - b.get_blue());
}

bool are_apart(COLOUR a, COLOUR b)
{
    return colour_distance(a, b) > apart_limit;
}

bool is_claret(COLOUR colour)
{
    for (const uint32_t value : clarets)
        if (colour.get_value() == value)
            return true;
    return false;
}

bool is_black(COLOUR colour)
{
    return colour.get_value() == black;
}

// Pairs of shirts that look alike on the pitch however far apart their channels are.
bool look_alike_one_way(COLOUR a, COLOUR b)
{
    return (is_blue_colour(a) && (is_claret(b) || is_black(b))) || (is_claret(a) && is_black(b)) ||
           (is_red_colour(a) && is_claret(b));
}

bool look_alike(COLOUR a, COLOUR b)
{
    return look_alike_one_way(a, b) || look_alike_one_way(b, a);
}

struct KIT_CHOICE
{
    COLOUR main;
    COLOUR second;
    COLOUR trim;
};

} // namespace

COLOUR MATCH_TEAM::get_fallback_trim_colour()
{
    // The record's first-kit foreground; a side without a record takes the look-up's
    // default foreground.
    return COLOUR(team ? team->get_foreground_colour(0) : TEAM_CONTAINER::get_default_colour(0));
}

void MATCH::resolve_kits()
{
    MATCH_TEAM *home = teams[0];
    MATCH_TEAM *away = teams[1];
    if (!home || !away)
        return;
    if (resolve_kit_clash(1, away->kit_foreground, away->kit_background, away->kit_trim, home->team, away->team) == 0)
        resolve_kit_clash(0, home->kit_foreground, home->kit_background, home->kit_trim, home->team, away->team);
    COLOUR scratch(0);
    resolve_kit_clash(2, home->second_colours[0], home->second_colours[1], scratch, home->team, away->team);
    resolve_kit_clash(3, away->second_colours[0], away->second_colours[1], scratch, home->team, away->team);
    resolve_kit_clash(4, official_colours[0], official_colours[1], scratch, home->team, away->team);
}

uint8_t MATCH::resolve_kit_clash(int32_t mode, COLOUR &second, COLOUR &main, COLOUR &trim,
                                 const TEAM_BASE *home_record, const TEAM_BASE *away_record)
{
    MATCH_TEAM *home = teams[0];
    MATCH_TEAM *away = teams[1];
    if (!home || !away)
        return 1;

    if (mode == 2 || mode == 3) {
        const MATCH_TEAM &side = mode == 2 ? *home : *away;
        // A side without a record has id -1: the palette is entered from a non-negative
        // place all the same.
        const int32_t start = ((side.team_id % 5) + 5) % 5;
        for (int32_t k = 0; k < 5; ++k) {
            const COLOUR candidate(second_pair_palette[(start + k) % 5]);
            if (!are_apart(candidate, home->kit_background) || !are_apart(candidate, away->kit_background))
                continue;
            main = candidate;
            const uint32_t value = candidate.get_value();
            second = COLOUR(value == yellow || value == orange || value == sky_blue ? black : white);
            return 1;
        }
        return 1;
    }

    if (mode == 4) {
        for (int32_t k = 0; k < 4; ++k) {
            const COLOUR candidate(officials_palette[k]);
            if (are_apart(candidate, home->kit_background) && are_apart(candidate, away->kit_background) &&
                are_apart(candidate, home->second_colours[1]) && are_apart(candidate, away->second_colours[1])) {
                main = candidate;
                second = COLOUR(k == 3 ? black : white);
                return 1;
            }
        }
        return 1;
    }

    if (mode != 0 && mode != 1)
        return 1;

    MATCH_TEAM &dressed = mode == 1 ? *away : *home;
    MATCH_TEAM &other = mode == 1 ? *home : *away;
    const TEAM_BASE *record = mode == 1 ? away_record : home_record;
    const int32_t n = record ? record->get_kit_count() : 0;
    if (n < 1)
        return 1;

    const KIT_CHOICE current{main, second, trim};
    const int32_t last = 2 * n - 1;
    for (int32_t i = 0; i <= last; ++i) {
        KIT_CHOICE kit = current;
        if (i >= 1 && i < n) {
            kit = {COLOUR(record->get_background_colour(i)), COLOUR(record->get_foreground_colour(i)),
                   COLOUR(record->get_trim_colour(i))};
        } else if (i >= n) {
            // A kit turned round: its foreground worn as the shirt.
            kit = {COLOUR(record->get_foreground_colour(i - n)), COLOUR(record->get_background_colour(i - n)),
                   COLOUR(record->get_trim_colour(i - n))};
        }
        const COLOUR other_main = other.kit_background;
        if (!are_apart(kit.main, other_main) || look_alike(kit.main, other_main)) {
            if (i == last)
                return 0;
            continue;
        }

        second = kit.second;
        main = kit.main;
        if (kit.main == kit.second) {
            // A kit of one colour: mode 0 wears the other side's kit turned round; mode 1
            // goes back to a first kit and leaves the home side to be dressed.
            if (mode == 0) {
                second = other.kit_background;
                main = other.kit_foreground;
                trim = other.kit_background;
            } else if (i != 0) {
                second = COLOUR(record->get_foreground_colour(0));
                main = COLOUR(record->get_background_colour(0));
            } else {
                second = COLOUR(black);
                main = COLOUR(white);
            }
            return 0;
        }

        if (are_apart(kit.trim, other.kit_background) || are_apart(kit.main, other.kit_trim))
            trim = dressed.get_fallback_trim_colour();
        else
            trim = kit.main;
        if (!are_apart(trim, other.kit_background) || !are_apart(trim, other.kit_trim))
            trim = main;

        if (!are_apart(trim, other.kit_trim)) {
            const int32_t red_green = std::abs(kit.second.get_red() - other.kit_foreground.get_red()) +
                                      std::abs(kit.second.get_green() - other.kit_foreground.get_green());
            if (red_green <= apart_limit && colour_distance(kit.main, other.kit_background) < 300) {
                if (i == last)
                    return 1;
                continue;
            }
        }

        if (!are_apart(kit.main, other.kit_trim))
            other.kit_trim = i < n ? other.kit_background : other.kit_foreground;
        return 1;
    }
    return 1;
}
