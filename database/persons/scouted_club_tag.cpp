/*
 * Builds a scout's report on a club, puts it into words and saves it. setup checks the people
 * involved, takes the manager's style and formation, asks get_strength_level_seen_by for a level
 * and ends with scan_squad, which turns counts of players into bits of report_flags. The text
 * methods do not look at the squad again: they work from the stored people, level, formation and
 * bits through the phrase helpers. A record therefore has to be filled by setup, copy_values or
 * unpack before get_text is asked for a report.
 */
#include "database/persons/scouted_club_tag.h"

#include "competitions/team_comp_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <cstdlib>

namespace club_report_bits {
// The bits are saved as part of report_flags, so changing a value would change the meaning of
// stored reports. The first eight are styles, of which style_flag returns at most one; the others
// are set by scan_squad and can be combined.
constexpr uint32_t attacking = 0x1;
constexpr uint32_t attractive_attacking = 0x2;
constexpr uint32_t direct_attacking = 0x4;
constexpr uint32_t cautious_direct = 0x8;
constexpr uint32_t patient_defensive = 0x10;
constexpr uint32_t defensive = 0x20;
constexpr uint32_t direct = 0x40;
constexpr uint32_t patient = 0x80;
constexpr uint32_t hard_working = 0x100;
constexpr uint32_t below_expectation = 0x200;
constexpr uint32_t strong_goalkeeping = 0x400;
constexpr uint32_t defence_weak_in_air = 0x1000;
constexpr uint32_t slow_defence = 0x2000;
constexpr uint32_t organised_defence = 0x4000;
constexpr uint32_t creative_midfield = 0x8000;
constexpr uint32_t combative_midfield = 0x10000;
constexpr uint32_t dangerous_wingers = 0x20000;
constexpr uint32_t strong_midfield = 0x40000;
constexpr uint32_t attack_not_fast = 0x80000;
constexpr uint32_t strong_attack = 0x100000;
constexpr uint32_t pacey_attack = 0x200000;
constexpr uint32_t strikers_weak_in_air = 0x400000;
} // namespace club_report_bits

namespace {

namespace cb = club_report_bits;

// Compares without regard to the case of ASCII letters. Neither pointer may be null, which
// get_text makes sure of for the format.
bool format_is(const char *format, const char *name)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *format && *name; ++format, ++name)
        if (lower(*format) != lower(*name))
            return false;
    // Equal only if both strings ended together: "longer" against "long" stops at the letter e and
    // the terminator, and fails.
    return *format == *name;
}

// The style phrase: form 0 the first text, forms 1 and 2 the second.
RAW_STRING style_phrase(uint32_t flags, int32_t form)
{
    // The order of the table decides when several style bits are set, as the search below stops at
    // the first match. Flags with no style bit leave the phrase empty, a case get_long_text tests
    // for.
    static const struct
    {
        uint32_t flag;
        const char *forms[2];
    } styles[] = {
        {cb::attacking, {"attacking", "an attacking"}},
        {cb::attractive_attacking, {"attractive attacking", "an attractive attacking"}},
        {cb::direct_attacking, {"direct attacking", "a direct attacking"}},
        {cb::cautious_direct, {"cautious direct", "a cautious but direct"}},
        {cb::patient_defensive, {"patient defensive", "a patient and defensive"}},
        {cb::defensive, {"defensive", "a defensive"}},
        {cb::direct, {"direct", "a direct"}},
        {cb::patient, {"patient", "a patient"}},
    };
    RAW_STRING output;
    if (form < 0 || form > 2)
        return output;
    for (const auto &style : styles)
        if (flags & style.flag) {
            // The second text carries its own article, so the sentences that use it must not put
            // one in front.
            output.translate(style.forms[form == 0 ? 0 : 1], 0);
            break;
        }
    return output;
}

// The strength phrase: forms 0 and 1 the first text, form 2 the second.
RAW_STRING strength_phrase(int8_t level, int32_t form)
{
    // Indexed by the level, so the rows must stay in rising order and match the 0 to 6 that
    // get_strength_level_seen_by computes.
    static const char *const levels[][2] = {
        {"amateur", "an amateurish"},     {"mediocre", "a mediocre"}, {"reasonable", "a reasonable"},
        {"competent", "a competent"},     {"strong", "a strong"},     {"very strong", "a very strong"},
        {"world class", "a world class"},
    };
    RAW_STRING output;
    if (form < 0 || form > 2)
        return output;
    const int32_t column = form == 2 ? 1 : 0;
    // Checked before indexing because the level may also come from a stream or be the unknown
    // level. Whatever falls outside the table gets the wording below.
    if (level >= 0 && level <= 6)
        output.translate(levels[level][column], 0);
    else
        output.translate(column == 0 ? "laughable" : "a laughable", 0);
    return output;
}

// A phrase, followed by " <%string#1>" filled with a second phrase when that one applies.
RAW_STRING phrase_with_extra(const char *key, const char *extra, bool with_extra)
{
    // The two parts are translated separately and then joined, the pattern supplying the blank
    // between them: "their attack is strong" and "and quick" become "their attack is strong and
    // quick".
    RAW_STRING output;
    output.translate(key, 0);
    if (with_extra) {
        RAW_STRING tail;
        tail.translate(extra, 0);
        RAW_STRING joined(" <%string#1>");
        joined.insert_string(1, tail);
        output.append(joined);
    }
    return output;
}

// An organised defence hides the two weaknesses, even when scan_squad has set their bits too. Slow
// and weak in the air share one phrase, so flags 0x3000 give "their defence is slow and weak in
// the air".
RAW_STRING defence_phrase(uint32_t flags)
{
    RAW_STRING output;
    if (flags & cb::organised_defence)
        output.translate("they have a strong and organised defence", 0);
    else if (flags & cb::slow_defence)
        output = phrase_with_extra("their defence is slow", "and weak in the air",
                                   (flags & cb::defence_weak_in_air) != 0);
    else if (flags & cb::defence_weak_in_air)
        output.translate("their defence is weak in the air", 0);
    return output;
}

// Tells one thing at most, in the order of the tests: with both strong_midfield and
// creative_midfield set, only the strong midfield is mentioned.
RAW_STRING midfield_phrase(uint32_t flags)
{
    RAW_STRING output;
    if (flags & cb::strong_midfield)
        output.translate("they have a strong midfield", 0);
    else if (flags & cb::dangerous_wingers)
        output.translate("their wingers are a potent threat", 0);
    else if (flags & cb::creative_midfield)
        output.translate("their midfield is creative", 0);
    else if (flags & cb::combative_midfield)
        output.translate("they have a combative and hard-working midfield", 0);
    return output;
}

// The bits for a slow and a quick attack are never set together by scan_squad. Weakness in the air
// is told only when nothing else about the attack is.
RAW_STRING attack_phrase(uint32_t flags)
{
    RAW_STRING output;
    if (flags & cb::attack_not_fast)
        output = phrase_with_extra("their attack is not the fastest", "but strong",
                                   (flags & cb::strong_attack) != 0);
    else if (flags & cb::strong_attack)
        output = phrase_with_extra("their attack is strong", "and quick", (flags & cb::pacey_attack) != 0);
    else if (flags & cb::pacey_attack)
        output.translate("the pace of their attack is something we will have to watch out for", 0);
    else if (flags & cb::strikers_weak_in_air)
        output.translate("the strikers are not strong in the air", 0);
    return output;
}

// The style flag from how attacking (attribute 0) and how direct (attribute 3) the manager
// is; none when both lie in the middle.
uint32_t style_flag(int32_t attacking, int32_t direct)
{
    // Values from 6 to 14 are the middle ground and count as neither high nor low.
    const bool attacking_high = attacking >= 15, attacking_low = attacking <= 5;
    const bool direct_high = direct >= 15, direct_low = direct <= 5;
    // The four pairs come before the single traits, which would otherwise catch them first. Values
    // 16 and 4 give attractive_attacking, while 16 and 10 fall through to attacking.
    if (attacking_high && direct_high)
        return cb::direct_attacking;
    if (attacking_high && direct_low)
        return cb::attractive_attacking;
    if (attacking_low && direct_high)
        return cb::cautious_direct;
    if (attacking_low && direct_low)
        return cb::patient_defensive;
    if (attacking_high)
        return cb::attacking;
    if (attacking_low)
        return cb::defensive;
    if (direct_high)
        return cb::direct;
    if (direct_low)
        return cb::patient;
    return 0;
}

// The reputation of the team of kind 0, else of kind 2; false when there is neither.
bool side_reputation(const CLUB *club, int32_t &reputation)
{
    // A null club is allowed and ends in false, so callers can pass on the result of a failed
    // cast.
    const TEAM *team = club ? dynamic_cast<const TEAM *>(club->get_team_of_kind(0)) : nullptr;
    if (!team && club)
        team = dynamic_cast<const TEAM *>(club->get_team_of_kind(2));
    // The caller's variable is left untouched here, so the result must be checked before the
    // reputation is used.
    if (!team)
        return false;
    reputation = team->get_reputation();
    return true;
}

// A container that is no club counts as 0, a value that passes both the "at least 0" and the "at
// most 0" tests on standings.
int8_t standing_of(const TEAM_CONTAINER *container)
{
    const CLUB *club = dynamic_cast<const CLUB *>(container);
    return club ? club->expectation_standing : 0;
}

// A scout without a team yields null here, which get_strength_level_seen_by answers with the
// unknown level.
CLUB *club_of_team(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

void pack_list_or_fail(bool &ok, const STEP_ARRAY<PERSON *, int16_t, 2> &list, DATA_STREAM &s,
                       const DATABASE *database)
{
    // Lets pack call this for one list after another without checking in between: after a failure
    // the later calls write nothing. It also keeps a null database from being used, since pack
    // starts with ok false in that case.
    if (!ok)
        return;
    // The count goes first because unpack_list needs it to know how many references follow.
    ok = s.write_short(list.get_count());
    for (int32_t i = 0; ok && i < list.get_count(); ++i)
        ok = database->write_person_reference(list.get(i), s, 0);
}

bool unpack_list(STEP_ARRAY<PERSON *, int16_t, 2> &list, DATA_STREAM &s, DATABASE *database)
{
    int16_t count = 0;
    // A negative count can only come from bad data and is refused before anything is added.
    if (!s.read_short(count) || count < 0)
        return false;
    // References are read one at a time, so a count the stream cannot hold ends at the
    // first missing one.
    for (int16_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        if (!database->read_person_reference(person, s))
            return false;
        list.add(person);
    }
    return true;
}

} // namespace

// Codes start at 1, hence the shift by one: code 3 gives "4-4-2", the formation setup falls back
// on. Saved reports hold the code, so the order of the names must not change.
const char *get_formation_text(uint8_t code)
{
    static const char *const texts[] = {"5-3-2 Sweeper", "5-3-2",     "4-4-2", "4-3-3", "4-2-4",
                                        "3-5-2",         "4-1-2-1-2", "4-5-1", "3-4-3"};
    return code >= 1 && code <= 9 ? texts[code - 1] : "";
}

// Works in three steps: a level from the squad, or from reputation when there are no players; a
// shift for the standing of the scouting club; and a further shift when both first teams play in
// the same division. The same side can thus be rated differently by scouts of different clubs.
int8_t TEAM_CONTAINER::get_strength_level_seen_by(const TEAM_CONTAINER *scout_club) const
{
    if (!scout_club)
        return SCOUTED_CLUB_TAG::unknown_level;
    // Either cast may give null for a container that is no club. Its reputation then counts as
    // unknown below.
    const CLUB *own = dynamic_cast<const CLUB *>(this);
    const CLUB *scouting = dynamic_cast<const CLUB *>(scout_club);

    ARRAY<PERSON *, int32_t> players;
    fill_player_list(players);
    // Anyone in the list who is not a player counts with ability 0 and can pull the average down.
    const auto ability = [](PERSON *person) {
        const PLAYER *player = PERSON::as_player(person);
        return player ? player->get_current_ability() : int16_t(0);
    };
    int32_t level = 0;
    if (players.get_count() > 0) {
        ARRAY<int16_t, int32_t> abilities;
        for (int32_t i = 0; i < players.get_count(); ++i)
            abilities.add(ability(players.get(i)));
        // Sorted from best to worst, so that the first entries are the strongest players. The
        // range is built from the address of element 0, which is why the empty list is dealt with
        // separately.
        std::sort(abilities.get_element_address(0), abilities.get_element_address(0) + abilities.get_count(),
                  [](int16_t a, int16_t b) { return a > b; });
        // Sixteen players at most, so a large reserve does not water down the average. A smaller
        // squad is divided by its own size and not by sixteen.
        const int32_t taken = std::min<int32_t>(16, abilities.get_count());
        int32_t sum = 0;
        for (int32_t i = 0; i < taken; ++i)
            sum += abilities.get(i);
        // Whole-number division matters at the limits: a sum of 2175 over 16 players gives 135,
        // which is not above 135, so the level is 4 and not 5.
        const int32_t average = sum / taken;
        level = average > 155   ? 6
                : average > 135 ? 5
                : average > 110 ? 4
                : average > 85  ? 3
                : average > 60  ? 2
                : average > 40  ? 1
                                : 0;
    } else {
        int32_t reputation = 0;
        // With no players and no team to judge by, the club is taken for mediocre. Otherwise a
        // reputation of 5000, for example, gives level 4.
        if (!side_reputation(own, reputation))
            level = 1;
        else
            level = reputation > 7250   ? 6
                    : reputation > 5750 ? 5
                    : reputation > 4750 ? 4
                    : reputation > 3250 ? 3
                    : reputation > 2250 ? 2
                    : reputation > 1000 ? 1
                                        : 0;
    }

    // A big club's scout rates lesser sides lower; a small club's scout rates them higher.
    int32_t scout_reputation = 0, own_reputation = 0;
    const bool scout_known = side_reputation(scouting, scout_reputation);
    const bool own_known = side_reputation(own, own_reputation);
    // The two reductions add up. A level 4 side of reputation 4000 drops to 2 and then to 1, while
    // one of reputation 6000 only drops to 3. A side whose reputation is unknown is treated like
    // the smallest.
    if (scout_known && scout_reputation > 7250) {
        if (level > 2 && (!own_known || own_reputation < 4250))
            level -= 2;
        if (level > 0 && (!own_known || own_reputation < 7250))
            level -= 1;
    } else if (!scout_known || scout_reputation < 4250) {
        // A scouting club of unknown reputation counts as a small one. Levels 5 and 6 are not
        // raised, so this step never produces a world class side.
        if (level < 5)
            level += 1;
    }

    const TEAM *own_first = dynamic_cast<const TEAM *>(get_first_team());
    const TEAM *scout_first = dynamic_cast<const TEAM *>(scout_club->get_first_team());
    // The division must exist as well as match, or two teams without a division would pass as
    // rivals in the same one.
    if (own_first && scout_first && own_first->get_division() &&
        own_first->get_division() == scout_first->get_division()) {
        const int16_t d = static_cast<int16_t>(scout_club->get_reputation() - get_reputation());
        const int8_t scout_standing = standing_of(scout_club), own_standing = standing_of(this);
        if (d > 1250) {
            // With reputations of 6000 and 4000 the difference is 2000. If the scouting club's
            // standing is 1 and this club's is 0, a level of 3 becomes 2.
            if (level > 0 && scout_standing >= 0 && own_standing <= 0)
                level -= 1;
        } else if (d < 1250) {
            if (level < 5 && own_standing >= 0 && scout_standing <= 0)
                level += 1;
        }
    }
    // The guards above already keep each step within 0 to 6. The clamp holds that range for
    // strength_phrase, should a step be changed.
    return static_cast<int8_t>(std::clamp(level, 0, 6));
}

void SCOUTED_CLUB_TAG::copy_values(const SCOUTED_CLUB_TAG &other)
{
    // The lists are emptied before they are refilled, so copying a record onto itself would lose
    // its key players.
    if (&other == this)
        return;
    owner = other.owner;
    scout = other.scout;
    club = other.club;
    manager = other.manager;
    formation = other.formation;
    strength_level = other.strength_level;
    report_flags = other.report_flags;
    date = other.date;
    fixture_date = other.fixture_date;
    // The two arrays are matched by index and must name the lists in the same order. Only the
    // pointers are copied, so both records refer to the same people.
    STEP_ARRAY<PERSON *, int16_t, 2> *const lists[] = {&key_goalkeepers, &key_defenders, &key_midfielders,
                                                       &key_attackers};
    const STEP_ARRAY<PERSON *, int16_t, 2> *const sources[] = {&other.key_goalkeepers, &other.key_defenders,
                                                               &other.key_midfielders, &other.key_attackers};
    for (int32_t n = 0; n < 4; ++n) {
        lists[n]->clear(false, false);
        for (int32_t i = 0; i < sources[n]->get_count(); ++i)
            lists[n]->add(sources[n]->get(i));
    }
}

// Every check comes before the first assignment, so a refused call leaves the record as it was.
// Nothing is returned, and the caller learns of a refusal only through the reported error.
void SCOUTED_CLUB_TAG::setup(CLUB *new_club, PERSON *new_scout, PERSON *new_owner,
                             const QV_SHORT_DATE *report_date, const QV_SHORT_DATE *new_fixture_date)
{
    if (!new_owner) {
        report_error(true, "SCOUTED_CLUB_TAG::setup - No human non player provided.", 0);
        return;
    }
    if (!new_scout) {
        report_error(true, "SCOUTED_CLUB_TAG::setup - No socut.", 0);
        return;
    }
    if (!new_club) {
        report_error(true, "SCOUTED_CLUB_TAG::setup - No club.", 0);
        return;
    }
    if (!PERSON::as_actual_non_player(new_scout)) {
        report_error(true, "SCOUTED_CLUB_TAG::setup - Scout is not an actual non player.", 0);
        return;
    }
    // Must start from zero, because the style and scan_squad only add bits. A record set up a
    // second time would otherwise keep findings from the first.
    report_flags = 0;
    club = new_club;
    scout = new_scout;
    owner = new_owner;
    manager = club->get_manager();
    if (report_date) {
        date = *report_date;
    } else {
        // Without a given date the report bears the current date of the game, or a default date
        // when there is no database.
        const DATABASE *database = get_database();
        date = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    }
    fixture_date = new_fixture_date ? *new_fixture_date : QV_SHORT_DATE();
    // With the post vacant the first team's assistant is reported in the manager's place. He may
    // be missing too, and get_long_text then chooses sentences that name no manager.
    if (!manager) {
        const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
        manager = first ? first->get_assistant_manager() : nullptr;
    }
    if (const NON_PLAYER *staff = PERSON::as_non_player(manager)) {
        report_flags |= style_flag(staff->get_staff_attribute_0(), staff->get_playing_style());
        formation = staff->get_preferred_formation();
    } else {
        // Code 3 stands for "4-4-2" in get_formation_text. No style bit is set in this case.
        formation = 3;
    }
    strength_level = club->get_strength_level_seen_by(club_of_team(scout->get_club_team()));
    // Needs the club to be stored and the flags to be reset, and adds its findings to the style
    // bit already there.
    scan_squad();
}

void SCOUTED_CLUB_TAG::scan_squad()
{
    const int32_t r = club->get_reputation();
    const auto bar = [](int32_t value, int32_t low, int32_t high) { return std::clamp(value, low, high); };
    // The bars rise with the club's reputation, so players are measured against what a club of
    // that size should have. A reputation of 2000 gives 40 + 30 = 70 for goalkeepers, workers and
    // midfielders, and the floor still allows 25 + 26 = 51 for defenders and attackers.
    const int32_t goalkeeper_bar = bar(40 + r / 65, 40, 150);
    const int32_t work_bar = bar(40 + r / 65, 40, 140);
    const int32_t defender_bar = bar(25 + r / 75, 40, 135);
    const int32_t midfielder_bar = bar(40 + r / 65, 40, 145);
    const int32_t attacker_bar = bar(25 + r / 75, 40, 135);
    // The mark that single attributes have to exceed. It is 9 at a reputation of 2000 and reaches
    // its ceiling of 13 at 4000.
    const int32_t k = bar(5 + r / 500, 1, 13);

    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    // Only the record in the first team's own division counts. Without a team or a division there
    // is none.
    const TEAM_COMP_STATS *record =
        first && first->get_division() ? first->find_comp_stats(first->get_division()) : nullptr;
    // A record without games gives no points from goals.
    const bool record_counts = record && record->games > 0;
    // Divided as doubles because the limits lie between whole numbers: 37 goals in 20 games are
    // 1.85 and count as scoring, where whole-number division would give 1. Exactly one goal
    // conceded per game is not tight.
    const bool tight_defence = record_counts && double(record->goals_against) / record->games < 1.0;
    const bool scoring_attack = record_counts && double(record->goals_for) / record->games > 1.8;

    int32_t goalkeepers = 0, workers = 0, defenders_in_air = 0, quick_defenders = 0, defence_points = 0;
    int32_t combative = 0, strong = 0, creative = 0, wingers = 0;
    int32_t attack_points = 0, quick_attackers = 0, attackers_in_air = 0;
    ARRAY<PERSON *, int32_t> players;
    club->fill_player_list(players);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PERSON *person = players.get(i);
        const PLAYER *p = PERSON::as_player(person);
        // Injured and virtual players are left out of every count, so the findings can change with
        // the injury list.
        if (!p || p->is_injured() || person->is_virtual())
            continue;
        const int32_t ability = p->get_current_ability();
        if (p->get_goalkeeper_rating() >= 15) {
            if (ability > goalkeeper_bar && p->get_reflexes() > k && p->get_handling() > k)
                ++goalkeepers;
            // A goalkeeper ends here even if he misses the bar, so he is never counted as a worker
            // or an outfield player.
            continue;
        }
        // Counted for any outfield position, and against a fixed work rate instead of the mark k.
        if (ability > work_bar && p->get_work_rate() > 14)
            ++workers;
        if ((p->get_defender_rating() >= 15 || p->get_sweeper_rating() >= 15) && ability > defender_bar) {
            // A comparison adds 1 when true and 0 when false, here and in the counts below.
            defenders_in_air += p->get_jumping() > k;
            quick_defenders += p->get_pace() > k;
            // The team's record gives a point for each defender who passes the bar. With a tight
            // defence two good tacklers make 4 points, enough for the flag; without it three are
            // needed.
            defence_points += tight_defence;
            defence_points += p->get_tackling() > k;
        }
        // One player may raise several of these counts, and an attacking midfielder can go on to
        // count as an attacker in the next block as well.
        if ((p->get_midfielder_rating() >= 15 || p->get_attacking_midfielder_rating() >= 15 ||
             p->get_defensive_midfielder_rating() >= 15) &&
            ability > midfielder_bar) {
            combative += p->get_tackling() > k && p->get_work_rate() > k;
            strong += p->get_work_rate() > k && p->get_strength() > k;
            creative += p->get_vision() > k && p->get_passing() > k;
            // A high central rating rules a player out as a winger, however quick he is.
            wingers += p->get_central_rating() < 15 && p->get_pace() > k && p->get_crossing() > k;
        }
        if ((p->get_attacking_midfielder_rating() >= 15 || p->get_attacker_rating() >= 15) &&
            ability > attacker_bar) {
            // In a scoring team one attacker who is also strong and good in the air brings 2
            // points, which is enough for strong_attack by himself.
            attack_points += scoring_attack;
            attack_points += p->get_strength() > k && p->get_jumping() > k;
            quick_attackers += p->get_pace() > k;
            attackers_in_air += p->get_jumping() > k;
        }
    }

    if (club->expectation_standing < 5)
        report_flags |= cb::below_expectation;
    if (workers > 4)
        report_flags |= cb::hard_working;
    if (goalkeepers > 1)
        report_flags |= cb::strong_goalkeeping;
    if (defence_points > 2)
        report_flags |= cb::organised_defence;
    // Also true when no defender reached the bar at all, as the count is then zero. The same holds
    // for the other tests against zero.
    if (quick_defenders == 0)
        report_flags |= cb::slow_defence;
    if (defenders_in_air == 0)
        report_flags |= cb::defence_weak_in_air;
    if (strong > 2)
        report_flags |= cb::strong_midfield;
    if (wingers > 1)
        report_flags |= cb::dangerous_wingers;
    if (creative > 1)
        report_flags |= cb::creative_midfield;
    if (combative > 1)
        report_flags |= cb::combative_midfield;
    if (attack_points > 1)
        report_flags |= cb::strong_attack;
    // Exactly one quick attacker sets neither bit, so the text then says nothing about pace.
    if (quick_attackers == 0)
        report_flags |= cb::attack_not_fast;
    else if (quick_attackers > 1)
        report_flags |= cb::pacey_attack;
    if (attackers_in_air == 0)
        report_flags |= cb::strikers_weak_in_air;
}

void SCOUTED_CLUB_TAG::get_text(RAW_STRING &output, const char *format) const
{
    // Cleared before the format is looked at, so an unknown format leaves the output empty.
    output.clear();
    // A null or empty format means the long report. The null test has to come first, since
    // format_is reads through the pointer.
    if (!format || !*format || format_is(format, "long") || format_is(format, "report")) {
        get_long_text(output);
    } else if (format_is(format, "short") || format_is(format, "tag")) {
        get_short_text(output);
    } else if (format_is(format, "subject") || format_is(format, "title")) {
        output.translate("<%club#1-short> report", 0);
        output.insert_client(1, club);
    }
}

void SCOUTED_CLUB_TAG::get_short_text(RAW_STRING &output) const
{
    RAW_STRING hard_working;
    if (report_flags & cb::hard_working)
        hard_working.translate("a hard-working side", 0);
    // Two whole sentences instead of one with an optional part, so that each can be translated as
    // a unit. The shorter one has no string 2 but keeps the numbers 3 and 4, so the inserts below
    // serve both.
    if (!hard_working.is_empty())
        output.translate(
            "Scout <%person#1> reported on <%date#1-short> that <%club#1-short> have <%string#1> team "
            "that is <%string#2>, usually playing <%string#3> <%string#4>.",
            0);
    else
        output.translate(
            "Scout <%person#1> reported on <%date#1-short> that <%club#1-short> have <%string#1> team "
            "usually playing <%string#3> <%string#4>.",
            0);
    // Scout, date and club all go in as number 1, because the patterns number each kind of marker
    // separately.
    output.insert_client(1, scout);
    output.insert_client_ref(1, date);
    output.insert_client(1, club);
    output.insert_string(1, strength_phrase(strength_level, 2));
    if (!hard_working.is_empty())
        output.insert_string(2, hard_working);
    output.insert_string(3, style_phrase(report_flags, 1));
    output.insert_string(4, RAW_STRING(get_formation_text(formation)));
}

// Builds up to three paragraphs: an opening sentence chosen by what is known, the strength of the
// team, and an opinion on its attack or defence and its midfield.
void SCOUTED_CLUB_TAG::get_long_text(RAW_STRING &output) const
{
    RAW_STRING hard_working;
    if (report_flags & cb::hard_working)
        hard_working.translate("a hard-working side", 0);
    const RAW_STRING style = style_phrase(report_flags, 1);
    RAW_STRING formation_text;
    formation_text.translate(get_formation_text(formation), 0);
    const RAW_STRING strength = strength_phrase(strength_level, 1);

    // Set when the opening sentence already gives the strength, so that the second paragraph does
    // not repeat it.
    bool strength_told = false;
    // The fullest opening needs both the hard-working finding and a manager to name. Its four
    // variants cover style and formation each being present or not.
    if (!hard_working.is_empty() && manager) {
        if (!style.is_empty() && !formation_text.is_empty())
            output.translate(
                "<%person#1> reports that <%club#1-short> have <%string#1>, with manager <%person#2> "
                "preferring <%string#2> <%string#3> formation.<COMMENT - e.g. 'an attacking 4-4-2'>",
                0);
        else if (!style.is_empty())
            output.translate(
                "<%person#1> reports that <%club#1-short> have <%string#1>, with manager <%person#2> "
                "preferring <%string#2> formation.<COMMENT - e.g. 'an attacking'>",
                0);
        else if (!formation_text.is_empty())
            output.translate(
                "<%person#1> reports that <%club#1-short> have <%string#1>, with manager <%person#2> "
                "preferring {an}<%string#3> formation.<COMMENT - e.g. '4-4-2'>",
                0);
        else
            output.translate(
                "<%person#1> reports that <%person#2>{s} <%club#1-short> have <%string#1>.<COMMENT - "
                "string 1 is 'a hard-working side'>",
                0);
        // The four variants use the same marker numbers for the same things, so one set of inserts
        // serves whichever was chosen.
        output.insert_client(2, manager);
        output.insert_string(1, hard_working);
        output.insert_string(2, style);
        output.insert_string(3, formation_text);
    } else if (manager && !formation_text.is_empty()) {
        if (!style.is_empty()) {
            output.translate(
                "<%person#1> reports that <%club#1-short> manager <%person#2> prefers <%string#2> "
                "<%string#3> formation.",
                0);
            output.insert_string(2, style);
            output.insert_string(3, formation_text);
        } else {
            output.translate(
                "<%person#1> reports that <%club#1-short> manager <%person#2> plays a <%string#2> "
                "formation.",
                0);
            // The formation is string 2 in this sentence, not string 3 as in the one that also
            // names a style.
            output.insert_string(2, formation_text);
        }
        output.insert_client(2, manager);
    } else if (!strength.is_empty()) {
        output.translate(
            "<%person#1> has had a look at <%club#1-short> and he believes their team is <%string#1>.", 0);
        output.insert_string(1, strength);
        strength_told = true;
    } else {
        output.translate(
            "<%person#1> has had a look at <%club#1-short> but has nothing of value to tell you.", 0);
    }
    // Every opening sentence names the scout and the club, so they are filled in once after the
    // choice.
    output.insert_client(1, scout);
    output.insert_client(1, club);

    if (!strength_told && !strength.is_empty()) {
        RAW_STRING believes;
        believes.translate("He believes their team is <%string#1>.", 0);
        // Filled in before it is appended, because the opening sentence uses the number 1 for a
        // string of its own.
        believes.insert_string(1, strength);
        output.append_text("\n\n");
        output.append(believes);
    }

    const RAW_STRING attack = attack_phrase(report_flags);
    // Attack takes precedence and the defence is mentioned only when there is nothing to say about
    // the attack, so a report never covers both.
    const RAW_STRING first = attack.is_empty() ? defence_phrase(report_flags) : attack;
    const RAW_STRING midfield = midfield_phrase(report_flags);
    RAW_STRING opinion;
    if (!first.is_empty()) {
        opinion.translate("He thinks <%string#1>", 0);
        opinion.insert_string(1, first);
        // The midfield is joined to the same sentence, as in "He thinks their attack is strong and
        // they have a strong midfield". The full stop is added afterwards, since it must follow
        // whichever part comes last.
        if (!midfield.is_empty()) {
            RAW_STRING also;
            also.translate("and <%string#1>", 0);
            also.insert_string(1, midfield);
            opinion.append_text(" ");
            opinion.append(also);
        }
        opinion.append_text(".");
    } else if (!midfield.is_empty()) {
        opinion.translate("He thinks <%string#1>.", 0);
        opinion.insert_string(1, midfield);
    }
    // With no finding to tell, the paragraph is left out together with its blank line.
    if (!opinion.is_empty()) {
        output.append_text("\n\n");
        output.append(opinion);
    }
}

bool SCOUTED_CLUB_TAG::pack(DATA_STREAM &s) const
{
    const DATABASE *database = get_database();
    // The version goes first so that unpack can refuse a different layout before it reads anything
    // else. A change to the fields or their order needs a new number.
    bool ok = database && s.write_unsigned_short(stream_version);
    pack_list_or_fail(ok, key_goalkeepers, s, database);
    pack_list_or_fail(ok, key_defenders, s, database);
    pack_list_or_fail(ok, key_midfielders, s, database);
    pack_list_or_fail(ok, key_attackers, s, database);
    // Testing ok first keeps the database from being used when it is null or when a list has
    // failed.
    return ok && database->write_person_reference(owner, s, 0) &&
           database->write_person_reference(scout, s, 0) && DATABASE::write_club_reference(club, s) &&
           database->write_person_reference(manager, s, 0) && s.write_char(formation) &&
           s.write_char(static_cast<uint8_t>(strength_level)) && s.write_unsigned_long(report_flags) &&
           date.pack(s) && fixture_date.pack(s);
}

bool SCOUTED_CLUB_TAG::unpack(DATA_STREAM &s)
{
    DATABASE *database = get_database();
    uint16_t version = 0;
    if (!database || !s.read_short(version))
        return false;
    // A report of another version is refused with the record still unchanged. A failure further on
    // leaves the fields read so far in place.
    if (version != stream_version)
        return false;
    // Must follow the order of pack exactly: the four lists, the people and the club, then
    // formation, level, flags and the two dates.
    return unpack_list(key_goalkeepers, s, database) && unpack_list(key_defenders, s, database) &&
           unpack_list(key_midfielders, s, database) && unpack_list(key_attackers, s, database) &&
           database->read_person_reference(owner, s) && database->read_person_reference(scout, s) &&
           database->read_club_reference(club, s) && database->read_person_reference(manager, s) &&
           s.read_char(formation) && s.read_char(strength_level) && s.read_unsigned_long(report_flags) &&
           date.unpack(s) && fixture_date.unpack(s);
}
