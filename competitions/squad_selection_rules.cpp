/*
 * Holds an ordered list of squad rules, turns a rule into a sentence for the user, and tests
 * players and squads against the list. A values object carries one number for each rule, matched
 * purely by position, so it is meaningful only beside the rule list it was sized from. A player's
 * values come from setup, are summed into squad totals by add_all and adjusted by swap_player, and
 * the totals are then judged by meets_rules. The two comparison methods at the end weigh one
 * player's values against the squad average or another player's values. Rules and values each load
 * and save themselves as a byte count followed by fixed-size entries.
 */
#include "competitions/squad_selection_rules.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database_record.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "foundation/number_clamp.h"
#include "foundation/raw_string.h"

namespace {

// The four texts of a counted rule: with the team or without, a limit of one or more.
struct COUNTED_TEXTS
{
    const char *team_one;
    const char *team_many;
    const char *squad_one;
    const char *squad_many;
};

const COUNTED_TEXTS senior_international_texts = {
    "<%team#1-short> are restricted to 1 Senior International.",
    "<%team#1-short> are restricted to <%number#1> Senior Internationals.",
    "The squad must have no more than 1 Senior International.",
    "The squad must have no more than <%number#1> Senior Internationals."};
// Shared by kinds 2, 3 and 4, so the wording can't tell those three apart.
const COUNTED_TEXTS foreign_match_texts = {
    "<%team#1-short> are restricted to 1 foreign player in their match squad.",
    "<%team#1-short> are restricted to <%number#1> foreign players in their match squad.",
    "The match squad must have no more than 1 foreign player.",
    "The match squad must have no more than <%number#1> foreign players."};
const COUNTED_TEXTS non_eu_match_texts = {
    "<%team#1-short> are restricted to 1 non-EU player in their match squad.",
    "<%team#1-short> are restricted to <%number#1> non-EU players in their match squad.",
    "The match squad must have no more than 1 non-EU player.",
    "The match squad must have no more than <%number#1> non-EU players."};
const COUNTED_TEXTS over_23_texts = {
    "<%team#1-short> are restricted to 1 player over 23 years old in their squad.",
    "<%team#1-short> are restricted to <%number#1> players over 23 years old in their squad.",
    "The squad must have no more than 1 player over 23 years old.",
    "The squad must have no more than <%number#1> players over 23 years old."};
// The age is a second number marker, so one set of texts serves the under-21, under-22 and
// under-23 kinds; get_description fills it in.
const COUNTED_TEXTS under_age_texts = {
    "<%team#1-short> must have at least 1 under-<%number#2 - age> player in their match squad.",
    "<%team#1-short> must have at least <%number#1> under-<%number#2 - age> players in their match squad.",
    "The match squad must have at least 1 under-<%number#2 - age> player.",
    "The match squad must have at least <%number#1> under-<%number#2 - age> players."};
const COUNTED_TEXTS over_21_texts = {
    "<%team#1-short> cannot have more than 1 over-21 player in their match squad.",
    "<%team#1-short> cannot have more than <%number#1> over-21 players in their match squad.",
    "The match squad cannot have more than 1 over-21 player.",
    "The match squad cannot have more than <%number#1> over-21 players."};
const COUNTED_TEXTS non_eu_squad_texts = {
    "<%team#1-short> are restricted to 1 non-EU player in their squad.",
    "<%team#1-short> are restricted to <%number#1> non-EU players in their squad.",
    "The squad must have no more than 1 non-EU player.",
    "The squad must have no more than <%number#1> non-EU players."};
const COUNTED_TEXTS home_grown_24_texts = {
    "<%team#1-short> must have at least 1 <%nation#1-nationality> under-24 player in their match squad.",
    "<%team#1-short> must have at least <%number#1> <%nation#1-nationality> under-24 players in their match "
    "squad.",
    "The match squad must have at least 1 <%nation#1-nationality> under-24 player.",
    "The match squad must have at least <%number#1> <%nation#1-nationality> under-24 players."};
const COUNTED_TEXTS home_grown_21_texts = {
    "<%team#1-short> must have at least 1 <%nation#1-nationality> under-21 player in their match squad.",
    "<%team#1-short> must have at least <%number#1> <%nation#1-nationality> under-21 players in their match "
    "squad.",
    "The match squad must have at least 1 <%nation#1-nationality> under-21 player.",
    "The match squad must have at least <%number#1> <%nation#1-nationality> under-21 players."};
const COUNTED_TEXTS foreign_squad_texts = {
    "<%team#1-short> are restricted to 1 foreign player in their squad.",
    "<%team#1-short> are restricted to <%number#1> foreign players in their squad.",
    "The squad must have no more than 1 foreign player.",
    "The squad must have no more than <%number#1> foreign players."};
const COUNTED_TEXTS over_19_texts = {
    "<%team#1-short> cannot have more than 1 over-19 player in their match squad.",
    "<%team#1-short> cannot have more than <%number#1> over-19 players in their match squad.",
    "The match squad cannot have more than 1 over-19 player.",
    "The match squad cannot have more than <%number#1> over-19 players."};

// Kinds 9 to 14 have a text with the team and one without.
const char *const team_texts[][2] = {
    {"<%team#1-short> are restricted to a squad size of <%number#1> players.",
     "The squad must have no more than <%number#1> players."},
    {"<%team#1-short> are restricted to <%number#1> discovery players in their squad.",
     "The squad must have no more than <%number#1> discovery players."},
    {"<%team#1-short> cannot sign more than <%number#1> discovery players in one season.",
     "There is a limit of <%number#1> discovery player transfers per season."},
    {"<%team#1-short> cannot loan than <%number#1> players in one season.",
     "There is a limit of <%number#1> loan transfers per season."},
    {"<%team#1-short> are restricted to <%number#1> loan players in their squad.",
     "The squad must have no more than <%number#1> loan players."},
    {"<%team#1-short> are not allowed to loan players from other teams in the same division.",
     "Players cannot be loaned from teams in the same division."},
};

// Null means that the kind has no singular and plural texts, and get_description then turns to
// team_texts. The returned pointers are to constants of this file and stay valid throughout the
// run.
const COUNTED_TEXTS *counted_texts(uint8_t kind)
{
    using namespace squad_rule_kinds;
    switch (kind) {
    case senior_internationals:
        return &senior_international_texts;
    case 2:
    case 3:
    case 4:
        return &foreign_match_texts;
    case 5:
    case 6:
    case 7:
        return &non_eu_match_texts;
    case over_23:
        return &over_23_texts;
    case under_21:
    case under_22:
    case under_23:
        return &under_age_texts;
    case over_21:
        return &over_21_texts;
    case non_eu_in_squad:
        return &non_eu_squad_texts;
    case home_grown_under_24:
        return &home_grown_24_texts;
    case home_grown_under_21:
        return &home_grown_21_texts;
    case foreign_in_squad:
        return &foreign_squad_texts;
    case over_19:
        return &over_19_texts;
    default:
        return nullptr;
    }
}

// The cap and the current total are held for a year and shown for a week, hence the division by
// 52: a limit of 5,200,000 is formatted from 100,000. The current total is shown only when no team
// is given, and -1 stands for no total to show.
void describe_salary_cap(RAW_STRING &output, const TEAM_BASE *team, int32_t limit, int32_t current)
{
    // The wage texts round to the nearest sensible amount.
    constexpr uint8_t wage_rounding = 50;
    RAW_STRING cap;
    format_wage_text(limit / 52, cap, wage_rounding);
    if (team) {
        // The text has to be in the output before the inserts, since they fill the markers that it
        // brings.
        output.translate(
            "<%team#1-short>{s} total salary of its squad must be less than <%string#1 - the wage "
            "string>.",
            0);
        output.insert_client(1, team);
    } else if (current == -1) {
        output.translate("The total salary of the squad must be less than <%string#1 - the wage string>.", 0);
    } else {
        output.translate("The total salary of the squad must be less than <%string#1 - the wage string>. "
                         "(Currently <%string#2 - wage string>)",
                         0);
        RAW_STRING now;
        format_wage_text(current / 52, now, wage_rounding);
        output.insert_string(2, now);
    }
    output.insert_string(1, cap);
}

} // namespace

// Returns false, with the output untouched, only for a kind beyond the last. A negative current
// leaves out the bracketed count for the kinds that can show one. The salary cap and the first
// option are dealt with first because their texts fit neither table.
bool SQUAD_SELECTION_RULE::get_description(RAW_STRING &output, const TEAM_BASE *team, int32_t current) const
{
    using namespace squad_rule_kinds;
    if (kind > last)
        return false;
    if (kind == salary_cap) {
        describe_salary_cap(output, team, limit, current);
        return true;
    }
    if (kind == first_option_taken) {
        output.translate("The player already has a first option taken out on him.", 0);
        return true;
    }
    if (const COUNTED_TEXTS *texts = counted_texts(kind)) {
        // Only a limit of exactly 1 takes the singular text; 0 reads as a plural.
        const bool one = limit == 1;
        output.translate(team ? (one ? texts->team_one : texts->team_many)
                              : (one ? texts->squad_one : texts->squad_many),
                         0);
        if (kind == under_21 || kind == under_22 || kind == under_23)
            output.insert_number(2, kind == under_21 ? 21 : kind == under_22 ? 22 : 23);
        // The nation goes in at index 1, as the team does below; the two markers differ by type,
        // nation#1 and team#1. The nationality is that of the team's nation, so it needs a team
        // that has one.
        if ((kind == home_grown_under_24 || kind == home_grown_under_21) && team && team->get_nation())
            output.insert_client(1, team->get_nation());
    } else {
        // The table's rows follow the order of the kinds from squad_size on, so a kind is its own
        // row number once squad_size is taken off. A new kind without counted texts needs its row
        // at the matching place.
        output.translate(team_texts[kind - squad_size][team ? 0 : 1], 0);
    }
    if (team)
        output.insert_client(1, team);
    // The same-division rule is a plain ban: its text has no number marker, so it gets neither a
    // limit nor a current count.
    if (kind != same_division_loans)
        output.insert_number(1, limit);
    if (kind != same_division_loans && current >= 0) {
        RAW_STRING suffix;
        suffix.translate(" (Currently <%number#1>)", 0);
        suffix.insert_number(1, current);
        output.append(suffix);
    }
    return true;
}

// Returns the stored rule, so the caller can go on to change it, or null when the array could not
// take it. Kinds are not compared with those already present.
SQUAD_SELECTION_RULE *SQUAD_SELECTION_RULES::add_rule(uint8_t kind, int32_t limit, int8_t direction)
{
    SQUAD_SELECTION_RULE rule;
    rule.kind = kind;
    rule.direction = direction;
    rule.limit = limit;
    const int8_t at = rules.add(rule);
    return at < 0 ? nullptr : rules.get_element_address(at);
}

// With two rules of the same kind the first one wins. The position is also the index of the rule's
// number in a values object; 255 means not found and can't clash with a real position, as
// add_rule's signed 8-bit index ends at 127.
const SQUAD_SELECTION_RULE *SQUAD_SELECTION_RULES::find_rule(uint8_t kind, uint8_t &position) const
{
    for (int32_t i = 0; i < rules.get_count(); ++i) {
        if (rules.get_element_address(i)->kind == kind) {
            position = static_cast<uint8_t>(i);
            return rules.get_element_address(i);
        }
    }
    position = 255;
    return nullptr;
}

// True for a rule whose kind is in the span first to last, both included, or equals the one extra
// kind. A caller with no extra kind repeats one from the span.
bool SQUAD_SELECTION_RULES::has_kind(uint8_t first, uint8_t last, uint8_t other) const
{
    for (int32_t i = 0; i < rules.get_count(); ++i) {
        const uint8_t kind = rules.get_element_address(i)->kind;
        if ((kind >= first && kind <= last) || kind == other)
            return true;
    }
    return false;
}

// Looks for the match squad kinds 2 to 4 only; a foreign_in_squad rule does not count here,
// whereas has_non_eu_rule does include its squad-wide kind.
bool SQUAD_SELECTION_RULES::has_foreign_rule() const
{
    return has_kind(2, 4, 2);
}

bool SQUAD_SELECTION_RULES::has_non_eu_rule() const
{
    return has_kind(5, 7, squad_rule_kinds::non_eu_in_squad);
}

// The span is the single kind over_21, with over_19 as the extra; over_23 is not looked for.
bool SQUAD_SELECTION_RULES::has_over_age_rule() const
{
    return has_kind(squad_rule_kinds::over_21, squad_rule_kinds::over_21, squad_rule_kinds::over_19);
}

void SQUAD_SELECTION_RULES::copy(const SQUAD_SELECTION_RULES &other)
{
    // Without this test, copying a list onto itself would clear the source before it was read.
    if (&other == this)
        return;
    options = other.options;
    rules.clear(false, false);
    for (int32_t i = 0; i < other.get_count(); ++i)
        rules.add(*other.get_rule(i));
}

// The layout is a count byte, six bytes for each rule (kind, direction, four-byte limit) and one
// options byte, so three rules need 3 * 6 + 1 = 19 bytes after the count. That length is asked for
// before any rule is read. The old rules are gone even when loading fails. Any change here must be
// matched in save.
bool SQUAD_SELECTION_RULES::load(DATA_STREAM &stream)
{
    rules.clear(false, false);
    uint8_t count = 0;
    if (!stream.read_char(count) || count > INT8_MAX || !stream_holds(stream, int64_t(count) * 6 + 1))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        int8_t direction = 0;
        int32_t limit = 0;
        if (!stream.read_char(kind) || !stream.read_char(direction) || !stream.read_long(limit) ||
            !add_rule(kind, limit, direction))
            return false;
    }
    return stream.read_char(options);
}

bool SQUAD_SELECTION_RULES::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(uint8_t(rules.get_count())))
        return false;
    for (int32_t i = 0; i < rules.get_count(); ++i) {
        const SQUAD_SELECTION_RULE *rule = rules.get_element_address(i);
        if (!stream.write_char(rule->kind) || !stream.write_char(uint8_t(rule->direction)) ||
            !stream.write_long(rule->limit))
            return false;
    }
    return stream.write_char(options);
}

bool SQUAD_SELECTION_PLAYER_VALUES::add_value(int32_t value)
{
    return values.add(value) >= 0;
}

// Makes one zero for each rule, the starting point for totals. Null rules give an empty object and
// count as success; a failed add empties the object rather than leaving it shorter than the rule
// list.
bool SQUAD_SELECTION_PLAYER_VALUES::resize(const SQUAD_SELECTION_RULES *rules)
{
    clear();
    for (int32_t i = 0; rules && i < rules->get_count(); ++i) {
        if (!add_value(0)) {
            clear();
            return false;
        }
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::copy(const SQUAD_SELECTION_PLAYER_VALUES &other)
{
    if (&other == this)
        return true;
    clear();
    for (int32_t i = 0; i < other.get_count(); ++i) {
        if (!add_value(other.values.get(i))) {
            clear();
            return false;
        }
    }
    return true;
}

// Unlike the rules, the values have no trailing byte: a count and then four bytes for each. The
// count is not compared with any rule list here. A read that fails part way leaves the values
// added so far.
bool SQUAD_SELECTION_PLAYER_VALUES::load(DATA_STREAM &stream)
{
    clear();
    uint8_t count = 0;
    if (!stream.read_char(count) || count > INT8_MAX || !stream_holds(stream, int64_t(count) * 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t value = 0;
        if (!stream.read_long(value) || !add_value(value))
            return false;
    }
    return true;
}

bool SQUAD_SELECTION_PLAYER_VALUES::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(uint8_t(values.get_count())))
        return false;
    for (int32_t i = 0; i < values.get_count(); ++i) {
        if (!stream.write_long(values.get(i)))
            return false;
    }
    return true;
}

// Each number is what the player's eligibility check returns for the rule at the same position. A
// null player leaves zeros, so he adds nothing to a total. Null rules are never dereferenced,
// because resize then leaves no values to loop over.
bool SQUAD_SELECTION_PLAYER_VALUES::setup(const PLAYER *player, const TEAM_BASE *team,
                                          const SQUAD_SELECTION_RULES *rules, int32_t wage)
{
    if (!resize(rules))
        return false;
    for (int32_t i = 0; player && i < values.get_count(); ++i)
        values.set(player->is_eligible_under_rule(rules->get_rule(i)->kind, team, wage), i, false);
    return true;
}

// A sign of 1 adds a player to the totals and -1 takes him out again. Totals shorter than the
// other object are extended with zeros first, so an empty object can start a sum. The sum is made
// in 64 bits and cut to 32, so adding and then removing the same values restores the total even
// after a wrap.
bool SQUAD_SELECTION_PLAYER_VALUES::add_scaled(const SQUAD_SELECTION_PLAYER_VALUES &other, int32_t sign)
{
    for (int32_t i = 0; i < other.get_count(); ++i) {
        if (i >= values.get_count() && !add_value(0))
            return false;
        // Totals wrap as 32-bit sums do rather than overflow.
        const int64_t sum = int64_t(values.get(i)) + int64_t(sign) * other.values.get(i);
        values.set(int32_t(uint32_t(uint64_t(sum))), i, false);
    }
    return true;
}

// Null entries in the list are skipped, as is a null list. The values are added to what the totals
// already hold, so a fresh count has to start from zeros.
bool SQUAD_SELECTION_PLAYER_VALUES::add_all(const SQUAD_SELECTION_PLAYER_VALUES *const *list, int32_t count)
{
    for (int32_t i = 0; list && i < count; ++i) {
        if (list[i] && !add_scaled(*list[i], 1))
            return false;
    }
    return true;
}

// Either player may be null, which makes this a plain addition or removal. If adding the incoming
// player fails, the outgoing one is not taken off.
bool SQUAD_SELECTION_PLAYER_VALUES::swap_player(const SQUAD_SELECTION_PLAYER_VALUES *outgoing,
                                                const SQUAD_SELECTION_PLAYER_VALUES *incoming)
{
    return (!incoming || add_scaled(*incoming, 1)) && (!outgoing || add_scaled(*outgoing, -1));
}

// Every rule must hold. The tolerance eases only the minimum rules: with a limit of 4, a total of
// 3 passes at tolerance 1 and fails at 0, while a maximum of 4 refuses 5 at any tolerance. A rule
// with neither direction fails the squad.
bool SQUAD_SELECTION_PLAYER_VALUES::meets_rules(const SQUAD_SELECTION_RULES &rules, int32_t tolerance) const
{
    // Values not sized for these rules can't be matched by position, so they pass without being
    // judged; this includes an empty object set against a non-empty list.
    if (values.get_count() != rules.get_count())
        return true;
    for (int32_t i = 0; i < rules.get_count(); ++i) {
        const SQUAD_SELECTION_RULE *rule = rules.get_rule(i);
        const int64_t total = values.get(i);
        if (rule->direction == SQUAD_SELECTION_RULE::at_most) {
            if (total > rule->limit)
                return false;
        } else if (rule->direction == SQUAD_SELECTION_RULE::at_least) {
            if (total + tolerance < rule->limit)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// Scales the score s by how a player's value a for rule r compares with the average of these
// totals over n players. Under a maximum, a high value lowers the score: with a total of 300 over
// 10 players the average is 30, so a = 60 and s = 100 give 50, and a = 15 gives 200. Under a
// minimum the ratio is turned round, so a value below the average lowers it.
int32_t SQUAD_SELECTION_PLAYER_VALUES::get_replacement_cost(int32_t a, int32_t s, int32_t r,
                                                            const SQUAD_SELECTION_RULES &rules, int32_t n) const
{
    // With no players there is no average to divide by, so the score comes back unscaled.
    if (n == 0)
        return s;
    const SQUAD_SELECTION_RULE *rule = rules.get_rule(r);
    const float average = float(get_value(r)) / float(n);
    // Salary-cap totals run to tens of millions, so the score can pass the 32-bit range;
    // it is held at the range's ends.
    if (rule && rule->direction == SQUAD_SELECTION_RULE::at_most)
        return a == 0 ? never_dropped : clamp_to_int32(double(average / float(a) * float(s)));
    // An average of zero would be the divisor here, as a zero value would be under a maximum; both
    // cases return never_dropped instead.
    if (rule && rule->direction == SQUAD_SELECTION_RULE::at_least)
        return average == 0 ? never_dropped : clamp_to_int32(double(float(a) / average * float(s)));
    return never_dropped;
}

// Compares two players over the first n rules, this one against the holder. He may be no worse on
// any of them and must differ on the last, rule n - 1, which given the direction tests means
// strictly better there. With n = 2 and two maximum rules, values 1 and 0 beat 1 and 1, but 0 and
// 1 do not, because the second rule is level.
bool SQUAD_SELECTION_PLAYER_VALUES::is_better_replacement(const SQUAD_SELECTION_PLAYER_VALUES &holder,
                                                          const SQUAD_SELECTION_RULES &rules, int32_t n) const
{
    if (n > values.get_count())
        return false;
    for (int32_t i = 0; i < n && i < rules.get_count(); ++i) {
        const int8_t direction = rules.get_rule(i)->direction;
        const int32_t mine = get_value(i);
        const int32_t theirs = holder.get_value(i);
        if (direction == SQUAD_SELECTION_RULE::at_most && mine > theirs)
            return false;
        if (direction == SQUAD_SELECTION_RULE::at_least && mine < theirs)
            return false;
        if (i == n - 1 && mine == theirs)
            return false;
    }
    return true;
}
