// The rules every morale check shares: when a reason may not be raised (the rule-out
// conditions), whether a player can be made unhappy at all (the openness gate), the
// happiness step, raising and resolving a reason and the "morale.out" trace.
#include "managers/morale/morale_manager.h"

#include "competitions/rule_group.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/exact_cast.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"

#include <algorithm>

// Gates and records changes to a player's unhappiness reasons, held as 64 bits split into a low
// and a high mask. The rule-out check walks two sets of condition bits and stops at the first that
// holds, while the openness check mixes fixed trait limits with random draws. KEPT_OPENNESS fills
// the manager's character and openness stores for one player and points this thread's
// kept_character at the former; its destructor undoes both. Raising and resolving change the
// contract first and then write the trace line, which is skipped unless the game has morale
// tracing on.
[[gnu::tls_model("initial-exec")]] constinit thread_local const KEPT_CHARACTER *kept_character = nullptr;

namespace {

// Set when the program starts: the run's first trace line starts the file afresh.
bool trace_first_open = true;

// The squad fit below which a club would not sign him.
constexpr int32_t unsuitable_squad_fit = 2000;

// With no database the result is a default date, so callers get a value to compare in every case.
QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// 2 (rich) down to -2; a club without finances is neither.
int32_t financial_state(const CLUB *club)
{
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    return finance ? finance->get_financial_state() : 0;
}

bool speaks(const PERSON *person, const LANGUAGE *language)
{
    // A missing language counts as not spoken, so a nation's second language may be null. Level 1
    // is enough.
    return language && person->get_language_level(language, false) >= 1;
}

// How many matches in a row his nerves stand.
int32_t appearance_limit(const PERSON *person)
{
    // Worked cases: pressure 5 with temperament 11 gives 1, pressure 5 with temperament 10 gives
    // 2, pressure 15 with temperament 5 gives 4, and pressure 15 with temperament 6 gives 3.
    if (pressure(person) < 6)
        return temperament(person) > 10 ? 1 : 2;
    return pressure(person) >= 15 && temperament(person) <= 5 ? 4 : 3;
}

// True means the condition holds and so rules the reason out. The switch compares the whole value,
// so bit must be a single bit; two bits together would match no case.
bool is_in_low_set(uint32_t set, ACTUAL_PLAYER *player, const CONTRACT *contract, TEAM_BASE *side, uint32_t bit)
{
    if (!(set & bit))
        return false;
    // Looked up only by the conditions that read them: a check walks every bit of its set.
    const auto club = [side] { return side ? side->get_club() : nullptr; };
    const auto nation = [side] { return side ? side->get_nation() : nullptr; };
    const auto age = [player] { return int32_t(player->get_age(nullptr)); };
    const auto national_reputation = [player] { return int32_t(player->get_current_reputation()); };
    switch (bit) {
    case 0x00000001:
        return player->has_agreed_move();
    case 0x00000002:
        return contract->get_kind() == contract_kinds::loan;
    case 0x00000004:
        return national_reputation() < 4250;
    case 0x00000010:
        return (player->get_flags() & person_flags::retirement_announced) != 0;
    case 0x00000020:
        return job_has_staff_role(player->get_club_job());
    case 0x00000040:
        return player->is_injured();
    case 0x00000080:
        // Only lightweight players keep a record of a long injury.
        return false;
    case 0x00000100:
        return national_reputation() < 1500;
    case 0x00000200:
        // The first 160 days of a contract rule the reason out: day 159 after the start still
        // does, day 160 no longer does.
        return get_today().get_value() < contract->get_start_date().add_days(160).get_value();
    case 0x00000400:
        return age() < 21;
    case 0x00000800:
        return age() > 30;
    case 0x00001000:
        // Either flag is enough, whether the club listed him or he asked for it.
        return (contract->transfer_status & (transfer_status_flags::listed | transfer_status_flags::listed_by_request)) != 0;
    case 0x00002000:
        return contract->get_squad_status() == 7;
    case 0x00004000:
        // A run of 0 to 3 missed matches rules the reason out; from the fourth miss on it may
        // stand.
        return consecutive_misses(contract) < 4;
    case 0x00008000:
        return consecutive_appearances(contract) > 4;
    case 0x00010000:
        // A lower bar than the condition above: 3 or 4 matches in a row rule out here but not
        // there.
        return consecutive_appearances(contract) > 2;
    case 0x00020000: {
        const CLUB *own = club();
        const RULE_GROUP *group = own ? own->get_rule_group() : nullptr;
        // Holds only before the season has started under the club's rule group. Without a club or
        // a rule group nothing is ruled out.
        return group && !group->has_season_started_before(get_today());
    }
    case 0x00040000:
        return age() > 24;
    case 0x00080000: {
        CLUB *own = club();
        return own && player->get_squad_fit(own, true, contract->get_squad_status()) < unsuitable_squad_fit;
    }
    case 0x00100000: {
        NATION *own = nation();
        // When the side has a nation, this and the next condition are exact opposites: this one
        // holds for a player at home there by first or second nationality, the next for one who is
        // foreign by both. A set with both bits would then rule out everybody.
        return !player->is_foreign_to_nation(own, true) || player->get_second_nationality() == own;
    }
    case 0x00200000: {
        NATION *own = nation();
        const NATION *second = player->get_second_nationality();
        return player->is_foreign_to_nation(own, true) && (!second || second != own);
    }
    case 0x00400000: {
        const NATION *own = nation();
        return own && (speaks(player, own->get_first_language()) || speaks(player, own->get_second_language()));
    }
    case 0x00800000: {
        CLUB *own = club();
        return own && player->get_relation_level_kind3(own) > 0;
    }
    case 0x01000000:
        return age() < 26;
    case 0x02000000: {
        const int8_t status = contract->get_squad_status();
        // Both parts are needed: a squad status outside 1 to 3 and no current run of appearances.
        // A status 2 player without a match is not caught here.
        return (status < 1 || status > 3) && consecutive_appearances(contract) == 0;
    }
    case 0x04000000:
        return contract->get_kind() == contract_kinds::league;
    case 0x08000000: {
        CLUB *own = club();
        return own && player->get_relation_level_kind4(own) > 0;
    }
    case 0x10000000:
        return age() < 19;
    case 0x20000000:
        return age() < 24;
    case 0x40000000: {
        const auto *team = exact_or_dynamic_cast<const TEAM>(side);
        const PERSON *manager = team ? team->get_manager() : nullptr;
        return manager && player->get_relation_level_kind2(manager) > 0;
    }
    case 0x80000000:
        return player->is_awol();
    default:
        // 0x8 names no condition.
        return false;
    }
}

// Works as is_in_low_set does, for the other set: the same bit value names a different condition
// here, so the two sets must not be swapped.
bool is_in_high_set(uint32_t set, ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t bit)
{
    if (!(set & bit))
        return false;
    const auto club = [side] { return side ? side->get_club() : nullptr; };
    switch (bit) {
    case 0x001:
        return player->get_age(nullptr) > 34;
    case 0x002:
        return consecutive_appearances(contract) == 0;
    case 0x004:
        return consecutive_appearances(contract) >= 1;
    case 0x010: {
        const CLUB *own = club();
        // The three finance conditions split the scale: this one takes -2, 0x100 takes -1 and
        // 0x040 takes 0 and up. A club without finance data reads as 0 and therefore meets 0x040.
        return own && financial_state(own) == -2;
    }
    case 0x020:
        return consecutive_appearances(contract) > appearance_limit(player);
    case 0x040: {
        const CLUB *own = club();
        return own && financial_state(own) >= 0;
    }
    case 0x080:
        // The tolerance is a ceiling: a balance equal to it does not rule the reason out, one
        // point more does.
        return playing_time_balance(contract) > MORALE_MANAGER::get_playing_time_tolerance(player, contract);
    case 0x100: {
        const CLUB *own = club();
        return own && financial_state(own) == -1;
    }
    default:
        // 0x8 and the bits above 0x100 name no condition.
        return false;
    }
}

} // namespace

bool MORALE_MANAGER::is_reason_ruled_out(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                         uint32_t low_set, uint32_t high_set) const
{
    // False means "not ruled out", so a caller can't take it as proof that a player and a contract
    // were there.
    if (!player || !contract)
        return false;
    // The bits of either set from the lowest up, the low set's condition before the high
    // set's at each: a bit of neither set rules nothing out and is passed over.
    for (uint32_t left = low_set | high_set; left != 0; left &= left - 1) {
        // Isolates the lowest set bit: for left = 1100 in binary it gives 0100, and the loop step
        // then leaves 1000. Unsigned arithmetic keeps this well defined for the top bit as well.
        const uint32_t bit = left & (~left + 1);
        if (is_in_low_set(low_set, player, contract, side, bit) ||
            is_in_high_set(high_set, player, contract, side, bit))
            return true;
    }
    return false;
}

int32_t MORALE_MANAGER::get_playing_time_tolerance(ACTUAL_PLAYER *player, CONTRACT *contract)
{
    // Indexed by squad status 1 to 7; the check below keeps other values from reading outside the
    // table and gives them 0.
    static const int32_t by_status[] = {0, 40, 25, 15, -50, -75, -100, -100};
    const int8_t status = contract->get_squad_status();
    int32_t tolerance = status >= 1 && status <= 7 ? by_status[status] : 0;
    const int32_t age = player->get_age(nullptr);
    if (age > 23)
        tolerance += 2 * ambition(player);
    else if (age > 19)
        tolerance += ambition(player);
    tolerance -= loyalty(player) + professionalism(player);
    // Status 3, age 25, ambition 12, loyalty 10 and professionalism 8 give 15 + 24 - 18 = 21.
    // Status 1 at the same age with ambition 20 and both other traits at 1 gives 78, cut to 75.
    return std::clamp(tolerance, -100, 75);
}

void MORALE_MANAGER::read_openness_facts(ACTUAL_PLAYER *player, OPENNESS_FACTS &facts) const
{
    facts.player = player;
    facts.club = player->get_club();
    // -1 marks the club's reputation as not read yet; is_open_to_unhappiness fetches it when the
    // fringe player test first needs it.
    facts.club_reputation = -1;
    facts.loyal = loyalty(player);
    facts.professional = professionalism(player);
    facts.temper = temperament(player);
    facts.ambitious = ambition(player);
    facts.pressure = pressure(player);
    facts.age = player->get_age(nullptr);
    facts.reputation = player->get_current_reputation();
}

// The player must not be null. The traits are copied once, so a change to them during the keeper's
// life does not reach the stores. A manager has one set of stores, which a second keeper on it
// would overwrite.
MORALE_MANAGER::KEPT_OPENNESS::KEPT_OPENNESS(MORALE_MANAGER &manager, ACTUAL_PLAYER *player)
    : manager(manager), before(kept_character)
{
    KEPT_CHARACTER &character = manager.character;
    const PERSON *person = player;
    character.person = person;
    character.values[1] = person->get_attribute_1();
    character.values[2] = person->get_attribute_2();
    character.values[3] = person->get_attribute_3();
    character.values[4] = person->get_attribute_4();
    character.values[5] = person->get_attribute_5();
    character.values[6] = person->get_attribute_6();
    character.values[7] = person->get_attribute_7();
    // The previous pointer was saved in before, so keepers must end in the reverse order of their
    // start for the right one to come back.
    kept_character = &character;
    manager.read_openness_facts(player, manager.openness);
}

MORALE_MANAGER::KEPT_OPENNESS::~KEPT_OPENNESS()
{
    // With no player in the store, the next is_open_to_unhappiness finds no match and reads the
    // facts afresh.
    manager.openness.player = nullptr;
    manager.character.person = nullptr;
    kept_character = before;
}

// True means he can be made unhappy. The tests run from fixed refusals through chance to a final
// draw, and each return skips the draws after it, so moving a test changes both the odds and the
// sequence of random numbers.
bool MORALE_MANAGER::is_open_to_unhappiness(ACTUAL_PLAYER *player, CONTRACT *contract)
{
    if (!player || !contract)
        return false;
    OPENNESS_FACTS read;
    OPENNESS_FACTS *facts = &openness;
    // The club is compared as well as the player, so a move made while the facts are kept leads to
    // a fresh read instead of the old club's standing.
    if (openness.player != player || openness.club != player->get_club()) {
        // His character is asked only of a player at a club.
        if (!player->get_club())
            return false;
        read_openness_facts(player, read);
        facts = &read;
    }
    if (!facts->club)
        return false;
    const int32_t loyal = facts->loyal;
    const int32_t professional = facts->professional;
    const int32_t temper = facts->temper;
    if (loyal > 15 && professional > 15 && temper > 15)
        return false;

    // Two strong traits together make him hard to upset; each pair has its own chance.
    RANDOM fresh;
    // The draw is made only for a strong pair, and anything but 0 ends the check. A pair that
    // draws 0 still has to get through the tests below.
    if (loyal > 15 && professional > 15 && fresh.get_number(500) != 0)
        return false;
    if (loyal > 15 && temper > 15 && fresh.get_number(500) != 0)
        return false;
    if (professional > 15 && temper > 15 && fresh.get_number(500) != 0)
        return false;

    // All three numbers are drawn before any is compared, so this step takes the same count from
    // draws() whichever trait decides. A professionalism of 2 against a draw of 4 opens him at
    // once.
    const int32_t a = draws().get_number(6);
    const int32_t b = draws().get_number(6);
    const int32_t c = draws().get_number(6);
    if (professional < a || temper < b || loyal < c)
        return true;

    // A young player on the fringe of a club above his standing waits his turn.
    const int8_t status = contract->get_squad_status();
    if (facts->age < 23 && (status < 1 || status > 3)) {
        const int32_t x = draws().get_number(5);
        const int32_t y = draws().get_number(5);
        const int32_t z = draws().get_number(5);
        if (x < temper && y < loyal && z < professional) {
            if (facts->club_reputation < 0)
                facts->club_reputation = facts->club->get_reputation();
            // A club reputation of 6000 sets the bar at 4200: a player at 4000 is not open, one at
            // 4300 goes on to the tests below. Kept facts hold on to the reputation for later
            // calls, while a fresh read loses it on return.
            if (0.7 * facts->club_reputation > facts->reputation)
                return false;
        }
    }
    if (loyal == 1 && facts->ambitious > 9)
        return true;
    // Professionalism and loyalty adding up to 9 or less skip the last draws and leave him open.
    if (professional + loyal > 9) {
        const int32_t d1 = fresh.get_number(loyal + 5);
        const int32_t d2 = fresh.get_number(professional + 5);
        const int32_t d3 = fresh.get_number(temper + 5);
        const int32_t d4 = fresh.get_number(facts->pressure + 5);
        // A single 0 among the four leaves him open. A higher trait widens its range and makes 0
        // rarer: loyalty 15 draws from 20 numbers, loyalty 1 from 6.
        if (d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0)
            return false;
    }
    return true;
}

void MORALE_MANAGER::step_happiness(CONTRACT *contract, int32_t step)
{
    // The sum is limited before the cast, so it fits int8_t: 95 with a step of 10 ends at 100, not
    // 105.
    if (contract)
        contract->happiness = static_cast<int8_t>(std::clamp(contract->happiness + step, -100, 100));
}

// Only the reason is added; happiness itself is left alone, unlike in resolve_reason. A missing
// media manager skips the story but not the reason.
void MORALE_MANAGER::raise_reason(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t low,
                                  uint32_t high, uint8_t story_code)
{
    if (!player || !contract)
        return;
    if (MEDIA_MANAGER *media = get_media_manager())
        media->add_person_relationship(player, side, morale_fact_kinds::raised, story_code, 0);
    contract->add_unhappiness_reasons(low, high);
    write_morale_trace(player, side, low, high, true);
}

void MORALE_MANAGER::resolve_reason(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side, uint32_t low,
                                    uint32_t high, uint8_t story_code, int32_t step, bool record_fact)
{
    if (!player || !contract)
        return;
    // The flag governs only the media fact; the reason is cleared, the step taken and the trace
    // written either way.
    if (record_fact)
        if (MEDIA_MANAGER *media = get_media_manager())
            media->add_person_relationship(player, side, morale_fact_kinds::resolved, story_code, 0);
    contract->clear_unhappiness_reasons(low, high);
    step_happiness(contract, step);
    write_morale_trace(player, side, low, high, false);
}

void MORALE_MANAGER::write_morale_trace(PERSON *player, TEAM_BASE *side, uint32_t low, uint32_t high, bool added)
{
    const GAME *game = get_game();
    if (!game || !game->get_morale_to_file())
        return;
    FILE_STREAM file;
    const int32_t mode = trace_first_open ? FILE_STREAM::write_text : FILE_STREAM::append_text;
    if (!file.open_without_header(FOLDER(FOLDER::program_folder), FILE_NAME("morale"), FILE_TYPE(".out"), 0, mode))
        return;
    // Cleared only after the file has opened, so a failed first try leaves the next call to start
    // the file afresh.
    trace_first_open = false;

    // Without a side the club's name is left empty.
    RAW_STRING line(added ? "Day:(<%number#1>)*ADD* Club: " : "Day:(<%number#1>)*REMOVE* Club: ");
    if (side)
        line.append_text("<%team#1-short>");
    line.append_text(" - Player: <%person#1> ** ");
    // Number, team and person slots are each counted from 1, which is why all three inserts use
    // the same index.
    line.insert_number(1, get_today().get_day_of_year());
    line.insert_client(1, side);
    line.insert_client(1, player);
    // The text of the last reason of the masks in the order of the texts; the list ends
    // with the harmony reason's second text when that reason is among them.
    TEXT_LIST texts;
    const int32_t listed = list_happiness_reasons(low, high, texts);
    // Three texts give index 2, or 1 when the harmony reason is among them. No texts give -1, and
    // the line then ends after the player's name and the stars.
    const int32_t last = texts.get_count() - ((low & 0x20000000u) && listed > 0 ? 2 : 1);
    if (last >= 0)
        line.append(texts.get(last));
    file.print_format("%s\n", line.get_text());
    file.close();
}
