/*
 * Turns an entry of a scouting list into a report that can be stored and shown as text.
 * SCOUTED_PERSON_TAG::setup copies what it needs from the entry, the scout and the player, then
 * records its judgements as bits in report_flags, form_flags and notes. The text methods work from
 * those bits and the copied values and judge nothing afresh, so setup or unpack has to come before
 * them. The first long text also fixes which opening sentence is used, which is why it changes the
 * tag. NON_PLAYER::scout_notices decides which of the player's traits the scout is able to see.
 */
#include "database/persons/scouted_person_tag.h"

#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "database/persons/scouted_person.h"
#include "foundation/error_reporter.h"
#include "foundation/number_clamp.h"
#include "foundation/raw_string.h"
#include "competitions/transfer_rules.h"
#include "managers/transfers/transfer_manager.h"

#include <algorithm>
#include <cstdlib>

namespace report_bits {
// These values are saved in the lower half of a 64-bit number by pack, so changing one would alter
// the meaning of reports already stored. All 32 bits are taken. The first five are verdicts on the
// present ability and the next five on the potential; setup sets at most one from each of these
// two groups.
constexpr uint32_t excellent = 0x1;
constexpr uint32_t good = 0x2;
constexpr uint32_t decent = 0x4;
constexpr uint32_t bad = 0x8;
constexpr uint32_t terrible = 0x10;
constexpr uint32_t hot_prospect = 0x20;
constexpr uint32_t promising = 0x40;
constexpr uint32_t decent_youngster = 0x80;
constexpr uint32_t hopeless = 0x100;
constexpr uint32_t useless = 0x200;
constexpr uint32_t permit_unlikely = 0x400;
constexpr uint32_t permit_likely = 0x800;
constexpr uint32_t passport = 0x1000;
constexpr uint32_t permit_by_wage = 0x2000;
constexpr uint32_t creative = 0x4000;
constexpr uint32_t combative = 0x8000;
constexpr uint32_t pacey = 0x10000;
constexpr uint32_t sluggish = 0x20000;
constexpr uint32_t poor_in_air = 0x40000;
constexpr uint32_t powerhouse = 0x80000;
// Set in place of the plain defender bit, not together with it, when decisions, positioning and
// tackling are all above 14.
constexpr uint32_t solid_defender = 0x100000;
constexpr uint32_t attacker = 0x200000;
constexpr uint32_t defender = 0x400000;
constexpr uint32_t midfielder = 0x800000;
constexpr uint32_t goalkeeper = 0x1000000;
constexpr uint32_t winger = 0x2000000;
constexpr uint32_t wingback = 0x4000000;
constexpr uint32_t strong = 0x8000000;
constexpr uint32_t young_modest = 0x10000000;
constexpr uint32_t veteran = 0x20000000;
constexpr uint32_t recent_signing = 0x40000000;
constexpr uint32_t injured = 0x80000000;
} // namespace report_bits

namespace {

namespace rb = report_bits;

// The first form is used by the short text and the second by the long one, where it has to fit
// after words such as "recommends him as".
struct PHRASE
{
    uint32_t flag;
    const char *forms[2];
};

// Several position bits can be set at once and the first matching row wins. Somebody who is strong
// both in defence and in midfield carries a defender bit and the wingback bit, and is called a
// defender because that row stands higher.
const PHRASE position_phrases[] = {
    {rb::attacker, {"attacker", "an attacker"}},
    {rb::defender, {"defender", "a defender"}},
    {rb::solid_defender, {"solid defender", "a solid defender"}},
    {rb::midfielder, {"midfielder", "a midfielder"}},
    {rb::goalkeeper, {"goalkeeper", "a goalkeeper"}},
    {rb::winger, {"winger", "a winger"}},
    {rb::wingback, {"wingback", "a wingback"}},
};

const PHRASE verdict_phrases[] = {
    {rb::excellent, {"excellent signing", "an excellent signing"}},
    {rb::good, {"good signing", "a good signing"}},
    {rb::decent, {"decent signing", "a decent signing"}},
    {rb::bad, {"bad signing", "struggling to hold a regular place in your squad"}},
    {rb::terrible, {"terrible buy", "offering you nothing at present"}},
};

const PHRASE potential_phrases[] = {
    {rb::hot_prospect, {"hot prospect", "a hot prospect for the future"}},
    {rb::promising, {"promising youngster", "a promising talent"}},
    {rb::decent_youngster, {"decent youngster", "a decent prospect"}},
    {rb::hopeless, {"hopeless youngster", "not going to make it"}},
    {rb::useless, {"useless talent", "talentless"}},
};

// Returns an empty text when no row matches, and the callers use that to choose another sentence.
// The form has to be 0 or 1, as it indexes the two texts directly.
RAW_STRING phrase(const PHRASE *table, size_t count, uint32_t flags, int32_t form)
{
    RAW_STRING output;
    for (size_t i = 0; i < count; ++i)
        if (flags & table[i].flag) {
            output.translate(table[i].forms[form], 0);
            break;
        }
    return output;
}

template <size_t N> RAW_STRING phrase(const PHRASE (&table)[N], uint32_t flags, int32_t form)
{
    return phrase(table, N, flags, form);
}

// Format names compare without regard to case (ASCII letters only).
bool format_is(const char *format, const char *name)
{
    // The loop ends where either text ends or differs, and the last comparison is true only if
    // both ended together, so "TAG" matches "tag" but "tags" does not. Neither pointer may be
    // null.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *format && *name; ++format, ++name)
        if (lower(*format) != lower(*name))
            return false;
    return *format == *name;
}

bool is_real_player(PERSON *person)
{
    return PERSON::as_actual_player(person) != nullptr;
}

// The opening sentence 0-2 from both unique ids, added in 64 bits so that large ids and the
// -1 of a network client's persons still give one; a missing person counts as 0.
int8_t opening_of(const PERSON *player, const PERSON *scout)
{
    // The remainder in C++ keeps the sign of the sum, hence the added 3: a sum of -1 gives -1,
    // then 2, while a sum of 7 gives 1. The same pair always gets the same opening.
    const int64_t sum = int64_t(player ? player->get_unique_id() : 0) + int64_t(scout ? scout->get_unique_id() : 0);
    return static_cast<int8_t>(((sum % 3) + 3) % 3);
}

// A template filled with one string, appended.
void append_filled(RAW_STRING &output, const char *key, const RAW_STRING &text, int16_t index = 1)
{
    // The template is filled on its own before it is joined to the output, so its tag numbers are
    // resolved apart from those used in the text already there.
    RAW_STRING piece;
    piece.translate(key, 0);
    piece.insert_string(index, text);
    output.append(piece);
}

} // namespace

// The longer the scout and the player have been at one club and the better known the
// player, the more of him the scout sees.
bool NON_PLAYER::scout_notices(const PERSON *player, int32_t value) const
{
    // Builds a bar d that the scout's own figure has to reach. Nothing here is random, so the same
    // scout, player and day give the same answer each time.
    if (!player)
        return false;
    const int32_t age = player->get_age(nullptr);
    // A higher value lowers the bar and youth raises it: for a value of 16 it is 19 at age 25, but
    // 79 - 16 - 36 = 27 at age 18.
    int32_t d = age > 21 ? 35 - value : 79 - value - 2 * age;
    double seen = player->get_reputation_seen_by(this, true);
    const TEAM_BASE *own_team = get_club_team();
    const TEAM_BASE *player_team = player->get_club_team();
    const CLUB *own_club = own_team ? own_team->get_club() : nullptr;
    const CLUB *player_club = player_team ? player_team->get_club() : nullptr;
    const int32_t player_days = player->get_days_at_club(false);
    // A scout who has long watched a player at his own club knows him better than his name.
    if (own_club == player_club && get_days_at_club(false) > 150 && player_days > 150)
        seen = std::max(1.5 * seen, 5.0 * player_days + 6500.0);
    // For a shared club and 400 days there, the second figure is 5 * 400 + 6500 = 8500, which
    // beats 1.5 times a reputation of 4000. The result is brought into integer range before the
    // whole-number arithmetic below.
    const int32_t g = clamp_to_int32(seen);
    // Up to 5000 the bar stays as it is. Beyond that it moves by one for each full 1000 away from
    // 10000: 6000 lowers it by 4 and 15000 raises it by 5.
    if (g > 5000)
        d += (g - 10000) / 1000;
    const int32_t k = get_skill_display_value(get_raw_man_management());
    // The remainder of the reputation gives each scout a fixed personal share. With a remainder of
    // 10 and a skill of 14 the left side is 4 * 6 = 24, enough for the bar of 19 in the example
    // above but not for the 27 of the younger player.
    return 4 * ((get_home_reputation() % 17) + std::abs(k) - 18) >= d;
}

// The chosen opening is copied too, so the copy reads word for word like the original. The
// persons, club and nation are shared by pointer.
void SCOUTED_PERSON_TAG::copy_values(const SCOUTED_PERSON_TAG &other)
{
    if (&other == this)
        return;
    owner = other.owner;
    player = other.player;
    club = other.club;
    nation = other.nation;
    sentence_variant = other.sentence_variant;
    age = other.age;
    club_reputation = other.club_reputation;
    scout = other.scout;
    report_flags = other.report_flags;
    form_flags = other.form_flags;
    notes = other.notes;
    date = other.date;
    fixture = other.fixture;
}

// Without an entry or a scout the tag keeps its former contents. The later exits come after the
// basic fields have been replaced, so they leave a tag with names and dates but no judgements.
void SCOUTED_PERSON_TAG::setup(const SCOUTED_PERSON *entry, PERSON *new_scout, PERSON *new_owner)
{
    if (!entry) {
        report_error(true, "SCOUTED_PERSON_TAG::setup - no scouted person provided.", 0);
        return;
    }
    if (!new_scout) {
        report_error(true, "SCOUTED_PERSON_TAG::setup - no scout provided.", 0);
        return;
    }
    // Age and club reputation are stored as they are now, so a report read much later still gives
    // the player's age at the time it was made.
    owner = new_owner;
    player = entry->person;
    nation = player ? player->get_nationality() : nullptr;
    scout = new_scout;
    TEAM_BASE *scout_team = scout->get_club_team();
    club = scout_team ? scout_team->get_club() : nullptr;
    date = entry->date_added;
    fixture = entry->fixture;
    // Everything further down only adds bits, so a tag that is set up again would keep its old
    // judgements without this reset.
    report_flags = form_flags = notes = 0;
    age = player ? player->get_age(nullptr) : 0;
    // A negative value means that no opening has been chosen yet; get_long_text chooses one when
    // it is first needed.
    sentence_variant = -1;
    club_reputation = club ? club->get_reputation() : 0;
    // A scout without a club is accepted silently. All flags are then zero, and the short text
    // falls back on saying that he did not rate the player.
    if (!club)
        return;
    if (!is_real_player(player)) {
        report_error(true, "SCOUTED_PERSON_TAG::setup - Person is not actual player.", 0);
        return;
    }
    if (!PERSON::as_actual_non_player(scout)) {
        report_error(true, "SCOUTED_PERSON_TAG::setup - Scout is not actual scout.", 0);
        return;
    }

    // The stars are the index into both tables. Two and three stars are both a decent signing,
    // while for the potential zero and one star are both useless and two stars are hopeless.
    static const uint32_t verdicts[] = {rb::terrible, rb::bad, rb::decent, rb::decent, rb::good, rb::excellent};
    static const uint32_t potentials[] = {rb::useless, rb::useless, rb::hopeless, rb::decent_youngster, rb::promising,
                                          rb::hot_prospect};
    // The rating is unsigned, so this one test keeps the index inside the table. A higher rating
    // simply sets no verdict.
    if (entry->ability_rating <= 5)
        report_flags |= verdicts[entry->ability_rating];
    if (entry->potential_rating <= 5)
        report_flags |= potentials[entry->potential_rating];

    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (transfers && transfers->needs_work_permit(player, scout_team)) {
        // A test that measures the contract offered makes the permit depend on the wage.
        WORK_PERMIT_APPLICATION terms;
        // The terms are looked at only after the call before them has succeeded, which relies on
        // the order of the &&.
        const bool by_wage = transfers->get_work_permit_decision_date(scout_team, terms, 3) && terms.measure == 1;
        // Passing either of the two tests is enough. The wage bit is only ever added to a likely
        // permit, never to an unlikely one.
        if (transfers->meets_work_permit_test(player, scout_team, 0) ||
            transfers->meets_work_permit_test(player, scout_team, 3)) {
            report_flags |= rb::permit_likely;
            if (by_wage)
                report_flags |= rb::permit_by_wage;
        } else {
            report_flags |= rb::permit_unlikely;
        }
    } else if (nation && club->get_nation() && player->is_foreign_to_nation(club->get_nation(), true)) {
        // Reached when no permit is needed, or when there is no transfer manager to ask, and the
        // player still counts as foreign in the club's nation.
        report_flags |= rb::passport;
    }

    // The player needs no null check from here on, since the test for an actual player above has
    // already returned otherwise.
    const PLAYER *as_player = PERSON::as_player(player);
    const PLAYER_STATS_INFO *stats = as_player->get_stats_info();
    // Five overall appearances or fewer say too little about form, so none of the form bits in
    // this block are set for them.
    if (stats && stats->get_stat(player_stat_ids::total_appearances, stat_categories::overall, 6.5) > 5) {
        // A player rated above 15 in attack gets exactly one of these two bits, depending on which
        // side of 0.25 his figure lies.
        if (as_player->get_attacker_rating() > 15)
            form_flags |= stats->get_stat(34, stat_categories::overall, 6.5) < 0.25 ? 0x4 : 0x2;
        const double recent = stats->get_recent_form();
        const PLAYER_STATS_MANAGER *manager = get_player_stats_manager();
        const double average = manager ? manager->get_average_rating(false) : 6.8;
        // The band around the average is wider below than above. With the default of 6.8, a recent
        // form of 7.1 sets 0x10, 6.4 sets 0x20 and 6.5 sets neither.
        if (average + 0.25 <= recent)
            form_flags |= 0x10;
        else if (recent < average - 0.35)
            form_flags |= 0x20;
    }
    // Has to come last, because it reads the scout, the player and the club reputation stored
    // above and adds to the flags already set.
    setup_player_descriptive_flags();
}

// Only adds bits and never clears any, so it relies on setup having reset the three fields first.
void SCOUTED_PERSON_TAG::setup_player_descriptive_flags()
{
    const NON_PLAYER *judge = PERSON::as_actual_non_player(scout) ? PERSON::as_non_player(scout) : nullptr;
    if (!judge) {
        report_error(true, "SCOUTED_PERSON_TAG::setup_player_descriptive_flags - scout is not an actual non-player.",
                     0);
        return;
    }
    if (!is_real_player(player)) {
        report_error(true, "SCOUTED_PERSON_TAG::setup_player_descriptive_flags - player is not an actual player.", 0);
        return;
    }
    const PLAYER *p = PERSON::as_player(player);
    // A rating of 15 is the common bar for being able to play in a role, and all the position
    // tests below use it.
    const auto can = [](uint8_t rating) { return rating >= 15; };

    if (can(p->get_defender_rating()))
        report_flags |= p->get_decisions() > 14 && p->get_positioning() > 14 && p->get_tackling() > 14
                            ? rb::solid_defender
                            : rb::defender;
    // An attacker who can also play centrally is always an attacker. Otherwise a midfield ability
    // makes him a winger, failing that a defensive one makes him a wingback, and with neither he
    // is an attacker after all.
    if (can(p->get_attacker_rating())) {
        if (can(p->get_central_rating()))
            report_flags |= rb::attacker;
        else if (can(p->get_attacking_midfielder_rating()) || can(p->get_midfielder_rating()))
            report_flags |= rb::winger;
        else if (can(p->get_defender_rating()) || can(p->get_defensive_midfielder_rating()))
            report_flags |= rb::wingback;
        else
            report_flags |= rb::attacker;
    }
    // Runs in addition to the blocks above, so bits add up. A player with 16 in defence, 16 in
    // midfield and 15 on the left ends up with a defender bit, wingback and winger, and the phrase
    // table picks the one to be named.
    if (can(p->get_attacking_midfielder_rating()) || can(p->get_defensive_midfielder_rating()) ||
        can(p->get_midfielder_rating())) {
        report_flags |= can(p->get_defender_rating()) ? rb::wingback : rb::midfielder;
        if (can(p->get_left_side_rating()) || can(p->get_right_side_rating()))
            report_flags |= rb::winger;
    }
    if (can(p->get_goalkeeper_rating()))
        report_flags |= rb::goalkeeper;

    // Exceptional jumping alone is not enough: 19 with heading of 14 sets neither bit, as the
    // second test asks for less than 6.
    if (p->get_jumping() > 18 && p->get_heading() > 14 && p->get_strength() > 15)
        report_flags |= rb::powerhouse;
    else if (p->get_jumping() < 6)
        report_flags |= rb::poor_in_air;
    if (p->get_work_rate() > 14 && p->get_aggression() > 10 && p->get_tackling() > 14)
        report_flags |= rb::combative;
    if (p->get_pace() > 18)
        report_flags |= rb::pacey;
    else if (p->get_pace() < 6)
        report_flags |= rb::sluggish;
    // Consistency goes into form_flags, not report_flags; values from 5 to 15 leave no trace
    // there.
    if (p->get_consistency() > 15)
        form_flags |= 0x1;
    else if (p->get_consistency() < 5)
        form_flags |= 0x8;
    if (p->get_vision() > 14)
        report_flags |= rb::creative;
    if (p->get_strength() > 14)
        report_flags |= rb::strong;
    const uint8_t player_age = player->get_age(nullptr);
    if (player_age < 22 && p->get_home_reputation() < 5750)
        report_flags |= rb::young_modest;
    if (player_age > 34)
        report_flags |= rb::veteran;
    if (player->get_days_at_club(false) < 65)
        report_flags |= rb::recent_signing;
    if (p->is_injured())
        report_flags |= rb::injured;

    // The scout misjudges by up to three either way, by a sign both indices settle.
    const int32_t c = std::clamp(10 - clamp_to_int32(0.5 * judge->get_judging_ability()), -3, 3);
    // An ability of 18 gives c = 1, while 10 would give 5 and is held to 3. An even sum of the two
    // indices keeps the sign and an odd one turns it round, so a given scout always errs the same
    // way about a given player.
    const int32_t e = (scout->get_index() + player->get_index()) % 2 == 0 ? c : -c;

    // The values are read once into a table so that one loop can apply the same two tests to each
    // of them.
    const struct {
        int32_t value;
        uint32_t note;
    } good_traits[] = {
        {p->get_leadership(), 0x1},     {p->get_consistency(), 0x800},  {player->get_attribute_3(), 0x2},
        {player->get_attribute_4(), 0x4}, {p->get_kind_attribute(), 0x8}, {p->get_work_rate(), 0x10},
        {player->get_attribute_5(), 0x20}, {player->get_attribute_7(), 0x40}, {p->get_bravery(), 0x80},
        {p->get_corners(), 0x100},      {p->get_free_kicks(), 0x400},   {p->get_penalties(), 0x200},
    };
    // With e = 3 a trait has to be 18 or more to be praised, with e = -3 a 12 will do. Even then
    // the scout has to notice it.
    for (const auto &trait : good_traits)
        if (trait.value > 14 + e && judge->scout_notices(player, trait.value))
            notes |= trait.note;

    // Weaknesses are looked for only in persons who carry this flag; for others the notes end with
    // the good traits.
    if (!(player->get_flags() & person_flags::set_at_new_game))
        return;
    // Feeds the "asked" column below: the trait in the first row, worded as "disloyal" in the long
    // text, is considered only when the scout's club has a reputation below 4750.
    const bool modest_club = club_reputation < 4750;
    const struct {
        int32_t value;
        uint32_t note;
        bool asked;
    } bad_traits[] = {
        {player->get_attribute_3(), 0x2000, modest_club}, {p->get_consistency(), 0x800000, true},
        {player->get_attribute_4(), 0x4000, true},        {p->get_kind_attribute(), 0x8000, true},
        {p->get_work_rate(), 0x10000, true},              {player->get_attribute_5(), 0x20000, true},
        {p->get_bravery(), 0x80000, true},                {player->get_attribute_7(), 0x40000, true},
    };
    // The same error works the other way here: e = 3 already finds fault with an 8, e = -3 only
    // with 2 or less. As both bars move together, no trait can be praised and criticised in one
    // report.
    for (const auto &trait : bad_traits)
        if (trait.asked && trait.value < 6 + e && judge->scout_notices(player, trait.value))
            notes |= trait.note;
}

// Not const, because the long text may store the opening it chooses. The output is cleared first,
// so an unknown format returns an empty text and not the caller's old one.
void SCOUTED_PERSON_TAG::get_text(RAW_STRING &output, const char *format)
{
    output.clear();
    if (!format || !*format || format_is(format, "long") || format_is(format, "report"))
        get_long_text(output);
    else if (format_is(format, "short") || format_is(format, "tag"))
        get_short_text(output);
    else if (format_is(format, "subject") || format_is(format, "title")) {
        output.translate("Scout watches <%person#1-surname>", 0);
        output.insert_client(1, player);
    }
}

void SCOUTED_PERSON_TAG::get_short_text(RAW_STRING &output) const
{
    const RAW_STRING position = phrase(position_phrases, report_flags, 0);
    const RAW_STRING verdict = phrase(verdict_phrases, report_flags, 0);
    const RAW_STRING potential = phrase(potential_phrases, report_flags, 0);
    // The potential takes precedence over the verdict. Setup normally sets a bit for each, so the
    // second sentence is used only for flags that hold a verdict without a potential.
    if (!potential.is_empty())
        output.translate("On <%date#1-short>, scout <%person#1> reported that <%string#1> <%person#2> is a player "
                         "with <%string#2>.",
                         0);
    else if (!verdict.is_empty())
        output.translate(
            "On <%date#1-short>, scout <%person#1> reported that <%string#1> <%person#2> would be <%string#2>.", 0);
    else
        output.translate("On <%date#1-short>, scout <%person#1> did not rate <%string#1> <%person#2>.", 0);
    // Tags are numbered separately for each kind, so date 1, person 1 and string 1 do not clash.
    // The last string is whichever judgement the chosen sentence speaks of.
    output.insert_client_ref(1, date);
    output.insert_client(1, scout);
    output.insert_client(2, player);
    output.insert_string(1, position);
    output.insert_string(2, potential.is_empty() ? verdict : potential);
}

void SCOUTED_PERSON_TAG::get_long_text(RAW_STRING &output)
{
    // Once chosen, the opening is kept and saved with the tag, so the report does not change its
    // wording between readings.
    if (sentence_variant < 0)
        sentence_variant = opening_of(player, scout);
    static const char *const openings[] = {
        "Scout <%person#1> recommends <%number#1> year old <%person#2> as <%string#1>",
        "Scout <%person#1> rates <%number#1> year old <%person#2> as <%string#1>",
        "Scout <%person#1> thinks <%number#1> year old <%person#2> would be <%string#1>",
    };
    // A stored value is not checked by unpack, so one above 2 is caught here and leaves out the
    // opening instead of reading past the table.
    if (sentence_variant <= 2)
        output.translate(openings[sentence_variant], 0);
    output.insert_client(1, scout);
    output.insert_client(2, player);
    output.insert_number(1, age);

    const RAW_STRING verdict = phrase(verdict_phrases, report_flags, 1);
    const RAW_STRING potential = phrase(potential_phrases, report_flags, 1);
    if (!verdict.is_empty()) {
        output.insert_string(1, verdict);
        // Only the two best potentials are worth adding to a verdict; a lesser one is left out of
        // the sentence. Without any verdict the potential, whatever it is, fills the opening
        // itself.
        if ((report_flags & (rb::hot_prospect | rb::promising)) && !potential.is_empty())
            append_filled(output, " and thinks that he could be <%string#1>", potential);
    } else {
        output.insert_string(1, potential);
    }

    RAW_STRING match;
    // Both sides are needed, as the sentence names them. The goals are seen from the first team's
    // side, so 2-1 reads as a victory over the opponent and 1-2 as a defeat.
    if (fixture.team && fixture.opponent) {
        RAW_STRING result;
        if (fixture.goals_for > fixture.goals_against)
            result.translate("victory over", 0);
        else if (fixture.goals_for < fixture.goals_against)
            result.translate("defeat against", 0);
        else
            result.translate("draw with", 0);
        RAW_STRING name;
        fixture.name.get_text(name, "short");
        // The two templates number their strings differently: with a competition name the result
        // is string 2, without one it moves up to string 1. The teams and goals have the same tags
        // in both and are therefore filled in afterwards.
        if (!name.is_empty()) {
            match.translate("<%team#1-short>{s} <%number#1>-<%number#2> <%string#1> <%string#2> <%team#2-short>", 0);
            match.insert_string(1, name);
            match.insert_string(2, result);
        } else {
            match.translate("<%team#1-short>{s} <%number#1>-<%number#2> <%string#1> <%team#2-short>", 0);
            match.insert_string(1, result);
        }
        match.insert_client(1, fixture.team);
        match.insert_client(2, fixture.opponent);
        match.insert_number(1, fixture.goals_for);
        match.insert_number(2, fixture.goals_against);
    }
    // Either branch ends the opening sentence, which has had no full stop up to this point.
    if (fixture.team && fixture.opponent && !match.is_empty()) {
        RAW_STRING watched;
        watched.translate("after watching him in <%string#3>.", 0);
        watched.insert_string(3, match);
        append_filled(output, ", <%string#1>", watched);
    } else {
        output.append_text(".");
    }

    // The cases are tried in turn, so at most one sentence about the permit is added. The passport
    // sentence also needs the nation, because it names the nationality.
    RAW_STRING permit;
    if (report_flags & rb::permit_unlikely)
        permit.translate("Unfortunately, he thinks the player would be unlikely to get a work permit", 0);
    else if (report_flags & rb::permit_likely)
        permit.translate("A work permit would most likely be given.", 0);
    else if ((report_flags & rb::passport) && nation) {
        permit.translate("A work permit is not required as the player holds a <%nation#1-nationality> passport.", 0);
        permit.insert_client(1, nation);
    } else if (report_flags & rb::permit_by_wage)
        permit.translate("A work permit would depend on the weekly wage", 0);
    if (!permit.is_empty()) {
        output.append_text("\n\n");
        output.append(permit);
    }

    // The good traits: the first phrase of each, then "later" ones once one is listed.
    const struct {
        // Some rows need a combination of notes, so the condition is worked out per row. With both
        // 0x100 and 0x400 the masked value is 0x500 and only the dead-ball row applies; with 0x100
        // alone only the corner row does.
        bool set;
        const char *first;
        const char *later;
    } good[] = {
        {(notes & 0x1) != 0, "a leader", "leader"},
        {(notes & 0x2) != 0, "a loyal player", "loyal"},
        {(notes & 0x4) != 0, "has an iron nerve", "handles pressure well"},
        {(notes & 0x8) != 0, "a determined player", "determined"},
        {(notes & 0x10) != 0, "a hard-working player", "hard-working"},
        {(notes & 0x20) != 0, "a professional player", "professional"},
        {(notes & 0x40) != 0, "a calm player", "calm"},
        {(notes & 0x80) != 0, "a brave player", "a brave player"},
        {(notes & 0x500) == 0x500, "a dead-ball specialist", "a dead-ball specialist"},
        {(notes & 0x500) == 0x100, "a corner specialist", "a corner specialist"},
        {(notes & 0x500) == 0x400, "a free-kick specialist", "a free-kick specialist"},
        {(notes & 0x204) == 0x204, "has an iron nerve when it comes to taking penalties", "takes an excellent penalty"},
        {(notes & 0x204) == 0x200, "a competant penalty taker", "a competant penalty taker"},
        {(notes & 0x820) == 0x820, "a reliable player", "a reliable player"},
        {(notes & 0x820) == 0x800, "a consistent player", "a consistent player"},
    };
    // The order of the table is the order of importance, since only the first two matches are
    // kept. Notes of 0x1, 0x10 and 0x500 give "a leader" and "hard-working", and the dead-ball
    // skill goes unmentioned.
    RAW_STRING good_phrases[2];
    int32_t good_count = 0;
    for (const auto &trait : good)
        if (trait.set && good_count < 2) {
            good_phrases[good_count].translate(good_count == 0 ? trait.first : trait.later, 0);
            ++good_count;
        }
    const struct {
        uint32_t note;
        const char *text;
    } bad[] = {
        {0x2000, "disloyal"},
        {0x4000, "weak<COMMENT - can't handle pressure>"},
        {0x8000, "wavering<COMMENT - wavering determination>"},
        {0x10000, "lazy"},
        {0x20000, "unprofessional"},
        {0x40000, "hot-tempered"},
    };
    // Also limited to two, but one wording serves both places because these are plain adjectives.
    RAW_STRING bad_phrases[2];
    int32_t bad_count = 0;
    for (const auto &trait : bad)
        if ((notes & trait.note) && bad_count < 2)
            bad_phrases[bad_count++].translate(trait.text, 0);

    // No phrases give an empty text, one gives "a leader." and two give "a leader and also
    // loyal.". The joiner refers to string 2, hence the index passed with the second phrase.
    const auto list_text = [](const RAW_STRING *phrases, int32_t count, const char *joiner) {
        RAW_STRING text;
        if (count == 0)
            return text;
        text = phrases[0];
        if (count == 1) {
            text.append_text(".");
            return text;
        }
        text.append_text(" ");
        append_filled(text, joiner, phrases[1], 2);
        return text;
    };
    const RAW_STRING good_text = list_text(good_phrases, good_count, "and also <%string#2>.");
    const RAW_STRING bad_text = list_text(bad_phrases, bad_count, "and <%string#2>.");
    // The scout is named once, by whichever sentence comes first. If both lists are empty, the
    // report ends with the permit or the opening sentence.
    if (!good_text.is_empty()) {
        RAW_STRING adds;
        adds.translate("<%person#1-surname> also adds that he is <%string#1>", 0);
        adds.insert_client(1, scout);
        adds.insert_string(1, good_text);
        append_filled(output, "\n\n<%string#1>", adds);
        if (!bad_text.is_empty()) {
            RAW_STRING warns;
            warns.translate("but warns you that he is also <%string#1>", 0);
            warns.insert_string(1, bad_text);
            append_filled(output, ", <%string#1>", warns);
        }
    } else if (!bad_text.is_empty()) {
        RAW_STRING warns;
        warns.translate("<%person#1-surname> warns you however that he is <%string#1>", 0);
        warns.insert_client(1, scout);
        warns.insert_string(1, bad_text);
        append_filled(output, "\n\n<%string#1>", warns);
    }
}

bool SCOUTED_PERSON_TAG::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    // The form bits go into the upper half: report flags 0x1 with form flags 0x10 become
    // 0x1000000001. The widening has to come before the shift, because shifting a 32-bit value by
    // 32 is undefined.
    const uint64_t flags = uint64_t(report_flags) | uint64_t(form_flags) << 32;
    // The order here has to match unpack. An opening not yet chosen, -1, is written as the byte
    // 255.
    return database && s.write_unsigned_short(stream_version) && database->write_person_reference(owner, s, 0) &&
           DATABASE::write_record_reference_16(nation, s) && database->write_person_reference(player, s, 0) &&
           DATABASE::write_club_reference(club, s) && database->write_person_reference(scout, s, 0) &&
           s.write_int64(static_cast<int64_t>(flags)) && s.write_unsigned_long(notes) && date.pack(s) &&
           fixture.pack(s) && s.write_char(age) && s.write_char(static_cast<uint8_t>(sentence_variant)) &&
           s.write_short(club_reputation);
}

bool SCOUTED_PERSON_TAG::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    uint16_t version = 0;
    int64_t flags = 0;
    // Older versions are accepted and newer ones refused. When a later read fails, the persons and
    // other fields read so far have already been replaced, so the tag should not be used after a
    // false result.
    if (!database || !s.read_short(version) || version > stream_version ||
        !database->read_person_reference(owner, s) || !database->read_nation_reference(nation, s) ||
        !database->read_person_reference(player, s) || !database->read_club_reference(club, s) ||
        !database->read_person_reference(scout, s) || !s.read_int64(flags) || !s.read_unsigned_long(notes) ||
        !date.unpack(s) || !fixture.unpack(s))
        return false;
    report_flags = static_cast<uint32_t>(static_cast<uint64_t>(flags));
    form_flags = static_cast<uint32_t>(static_cast<uint64_t>(flags) >> 32);
    // Streams before version 2 end at the fixture, so reading on would take bytes that belong to
    // the next object. Fixed values stand in: age 20, the first opening and a club reputation of
    // 5000.
    if (version < 2) {
        age = 20;
        sentence_variant = 0;
        club_reputation = 5000;
        return true;
    }
    return s.read_char(age) && s.read_char(sentence_variant) && s.read_short(club_reputation);
}
