// The money side of a contract: whether a player wants a better one (with its optional
// "wages.out" trace), the bonuses and playing time of every match, a default contract and
// the jobs a person may take.
#include "managers/contracts/contract_manager.h"

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/exact_cast.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/contracts/contract_support.h"
#include "match/match_stats.h"

#include <algorithm>

namespace {

// The unique id of the nation whose clubs' wage checks are traced.
constexpr int32_t traced_nation_id = 765;
// Each line kind starts the file afresh the first time it is written in a run.
bool wage_line_first = true;
bool grievance_line_first = true;

// The played mark of a player's status flags, set for the players who took part.
constexpr uint8_t played_mark = 0x02;
constexpr int32_t reserve_team_kind = 1;
constexpr int32_t full_match_minutes = 90;

// Returns without writing unless the game has the trace switched on and the club belongs to the
// traced nation, so callers need not check either.
void write_wage_trace(bool &first, const char *text, CLUB *club, PERSON *player, int32_t current,
                      int32_t desired, int32_t age, int32_t percent)
{
    const GAME *game = get_game();
    const NATION *nation = club ? club->get_nation() : nullptr;
    if (!game || !game->get_wages_to_file() || !nation || nation->get_unique_id() != traced_nation_id)
        return;
    FILE_STREAM file;
    const int32_t mode = first ? FILE_STREAM::write_text : FILE_STREAM::append_text;
    if (!file.open_without_header(FOLDER(FOLDER::program_folder), FILE_NAME("wages"), FILE_TYPE(".out"), 0, mode))
        return;
    first = false;
    RAW_STRING line(text);
    line.insert_client(1, club);
    line.insert_client(1, player);
    line.insert_number(1, current);
    line.insert_number(2, desired);
    line.insert_number(3, age);
    line.insert_number(4, percent);
    file.print_format("%s\n", line.get_text());
    file.close();
}

} // namespace

// The allowance shrinks as pay rises: a wage of 2000 may be tripled to 6000, while 50000 gives
// 61120 + 1.25 x 10000 = 73620, under one and a half times. A wage of 0 gives a limit of 0.
int32_t CONTRACT_MANAGER::get_grievance_limit(int32_t current)
{
    if (current < 3200)
        return 3 * current;
    if (current < 12500)
        return 9600 + int32_t(1.6 * (current - 3200));
    if (current < 40000)
        return 22620 + int32_t(1.4 * (current - 12500));
    return 61120 + int32_t(1.25 * (current - 40000));
}

namespace {

// Any one of the masked bits in either word is enough. The wage rule in wants_improved_contract()
// then answers content, however far the desired wage lies above the limit.
bool has_club_grievance(const CONTRACT *contract)
{
    return (contract->get_happiness_low() & 0x080222A0u) != 0 || (contract->get_happiness_high() & 0xF900u) != 0;
}

// A starter leaves when taken off, else when injured, else when sent off; 0 to the end.
int32_t starter_minutes(const MATCH_PLAYER_STATS &entry)
{
    // A minute of 0 means that it did not happen. Taken off at 60 gives 60 minutes, and an injury
    // at 95 is cut to 90.
    const int32_t left = entry.minute_taken_off     ? entry.minute_taken_off
                         : entry.minute_injured     ? entry.minute_injured
                                                    : entry.minute_sent_off;
    return left > 0 ? std::min(left, full_match_minutes) : full_match_minutes;
}

} // namespace

// Builds a mood, turns it into an effective age and works out the wage he would ask today. The
// rules at the end run in order and the first that fits decides. A missing game, club or main
// contract answers content with percent 0.
uint8_t CONTRACT_MANAGER::wants_improved_contract(PERSON *player, int16_t &percent)
{
    percent = 0;
    const TEAM_BASE *team = player ? player->get_club_team() : nullptr;
    CLUB *club = team ? team->get_club() : nullptr;
    auto *person = dynamic_cast<ACTUAL_PERSON *>(player);
    CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    if (!get_game() || !club || !contract)
        return wage_check_answers::content;

    const QV_SHORT_DATE today = contract_support::today();
    const int32_t days_left = contract->days_until_end(&today);
    const int32_t days_in = contract->days_since_start(&today);
    const int32_t age = player->get_age(nullptr);
    const int32_t p2 = player->get_attribute_2();
    const int32_t p3 = player->get_attribute_3();
    const int32_t p4 = player->get_attribute_4();
    const auto *as_player = dynamic_cast<const PLAYER *>(player);
    const int32_t local = as_player ? as_player->get_home_reputation() : 0;
    const int32_t national = as_player ? as_player->get_current_reputation() : 0;

    // Counted in years and added to his age below; the steps can bring it from -13 to 11.
    int32_t mood = 0;
    // p2 shifts the reputation thresholds: 10 gives 500, so a home reputation above 6250 is worth
    // 5 and one above 3750 is worth 2. The ends leave the straight line: 1 gives 0 and 20 gives
    // 1250.
    const int32_t w = p2 == 1 ? 0 : p2 == 20 ? 1250 : p2 * 50;
    if (local > w + 5750)
        mood = 5;
    else if (local > w + 3250)
        mood = 2;
    else if (national - w < 3250)
        mood = -1;

    // process_match() moves this standing, so playing time feeds into the wish for new terms. A
    // standing of 0 takes 3 off, 25 to 50 adds 1.
    const int32_t satisfaction = contract->status_standing;
    mood += satisfaction < -25 ? -5 : satisfaction < 25 ? -3 : satisfaction > 50 ? 3 : 1;

    if (p3 == 1)
        mood -= 2;
    else if (p3 < 6)
        mood -= 1;
    else if (p3 == 20 && age > 21)
        mood += age <= 23 ? 1 : 3;
    else if (p3 > 15 && age > 23)
        mood += 1;

    // With p2 and p4 both 10, g is 30: a new contract takes 5 off the mood before day 45, 3 before
    // day 105 and 1 before day 210.
    const int32_t g = p2 + 2 * p4;
    if (days_in < g + 15)
        mood -= 5;
    else if (days_in < g + 75)
        mood -= 3;
    else if (days_in < g + 180)
        mood -= 1;
    // A mood above 6 fixes the age at 28, inside the band of 21 to 34, so the rule on time left
    // below cannot end the check for him.
    const int32_t effective_age = mood > 6 ? 28 : age + mood;

    FULL_CONTRACT wanted;
    wanted.setup_terms(player, club, 1, 0, 0);
    const int32_t desired = wanted.weekly_wage;
    // The percentage is worked out in 64 bits and clamped to the 16 bits of percent: 1500 wanted
    // against 1000 paid gives 150.
    const int32_t current = contract->weekly_wage;
    // A contract paying nothing gives no percentage; the rules below still judge it.
    if (current != 0)
        percent = int16_t(std::clamp<int64_t>(int64_t(desired) * 100 / current, INT16_MIN, INT16_MAX));

    write_wage_trace(wage_line_first,
                     "Club: <%club#1-short> - Player: <%person#1-short> (age: <%number#3>) ** Current Wage: "
                     "\xA3<%number#1> / Desired Wage: \xA3<%number#2> / Wage(%) <%number#4>",
                     club, player, current, desired, age, percent);

    // These flags are judged before the wages are compared, so a player may want new terms even
    // when he is paid more than he would ask.
    const uint32_t low = contract->get_happiness_low();
    const uint32_t high = contract->get_happiness_high();
    if ((high & 0x200u) && p4 > 6)
        return wage_check_answers::wants_improved_contract;
    if ((high & 0x400u) || (low & 0x2u))
        return wage_check_answers::wants_improved_contract;

    // With p3 at 10, more than 265 days left ends the check for an effective age below 21 or above
    // 34; a higher p3 lowers that number of days.
    if (days_left > 365 - 10 * p3 && (effective_age < 21 || effective_age > 34))
        return wage_check_answers::content;

    // With p2 at 10 and over a year left he lets 130 days pass first. After that, on a wage of
    // 2000, his desired wage must be above 6000. On a wage of 0 any positive desired wage is
    // enough.
    if (desired >= current) {
        if (days_left > 365 && days_in < (p2 + 3) * 10)
            return wage_check_answers::content;
        if (has_club_grievance(contract))
            return wage_check_answers::content;
        if (desired <= get_grievance_limit(current))
            return wage_check_answers::content;
        write_wage_trace(grievance_line_first,
                         "*YES* Club: <%club#1-short> - Player: <%person#1-short> (age: <%number#3>) ** Current "
                         "Wage: \xA3<%number#1> / Desired Wage: \xA3<%number#2>",
                         club, player, current, desired, age, percent);
        return wage_check_answers::wants_improved_contract;
    }
    // He would ask for less than he earns, so he wants new terms only near the end: after more
    // than a year served and, with p3 at 10, with fewer than 75 days left.
    if (days_in <= 365 || days_left >= 125 - 5 * p3)
        return wage_check_answers::content;
    return wage_check_answers::wants_improved_contract;
}

// Each club side takes three passes: clear the played marks, pay and credit those who took part,
// then go through the squad by those marks.
void CONTRACT_MANAGER::process_match(const MATCH_STATS &stats)
{
    const ACTUAL_COMP *comp = stats.result.competition;
    if (comp && (comp->get_type_code() == comp_types::under_21_and_friendly ||
                 comp->get_type_code() == comp_types::friendly_tournament))
        return;
    const DATABASE *database = get_database();
    DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    TEAM_BASE *sides[2] = {stats.result.home_team, stats.result.away_team};
    for (int32_t s = 0; s < 2; ++s) {
        auto *team = exact_or_dynamic_cast<TEAM>(sides[s]);
        CLUB *club = team && !team->is_national() ? team->get_club() : nullptr;
        if (!club)
            continue;
        const MATCH_TEAM_STATS &side = stats.sides[s];
        const uint8_t clean_sheets = side.goals_against == 0 ? 1 : 0;
        // A mark left from an earlier match would make an absent player count as having played.
        auto &players = team->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p)
            if (PLAYER *player = players.get(p).get())
                player->set_status_flags(uint8_t(player->get_status_flags() & ~played_mark));

        for (int32_t k = 0; k < MATCH_TEAM_STATS::player_count; ++k) {
            const MATCH_PLAYER_STATS &entry = side.players[k];
            if (entry.person < 0 || entry.person >= persons->get_count())
                continue;
            auto *player = dynamic_cast<ACTUAL_PLAYER *>(persons->get_record(entry.person));
            if (!player || !player->get_playing_data() || player->is_virtual())
                continue;
            CONTRACT *contract = player->get_contract_with(team);
            if (!contract || !entry.took_part(k))
                continue;
            player->set_status_flags(uint8_t(player->get_status_flags() | played_mark));
            pay_match_bonuses(player, contract, club->get_finance(), entry, clean_sheets);
            // A substitute brought on at 60 has 30 minutes and gains 3; a full match gains 10. One
            // brought on after minute 90 would come out negative, so the minutes are held at 0.
            const int32_t minutes = k < 11 ? starter_minutes(entry) : full_match_minutes - entry.minute_brought_on;
            const int32_t gain = std::max(minutes, 0) * 10 / full_match_minutes;
            if (team->get_kind() == reserve_team_kind) {
                // Reserve football keeps him sharp: his match fitness rises by the gain in
                // percent of a full match fitness.
                player->set_match_fitness(std::min<int32_t>(
                    player->get_match_fitness(false) + gain * ACTUAL_PLAYER::full_fitness / 100,
                    ACTUAL_PLAYER::full_fitness));
            } else {
                // From 50 or below a match lifts the standing no further than 50: 45 and a gain of
                // 10 stop there. A standing already above 50 takes the full gain, up to the byte's
                // 127.
                const int32_t before = contract->status_standing;
                int32_t after = before + gain;
                if (before <= 50)
                    after = std::min(after, 50);
                contract->status_standing = bounded_byte(after);
            }
        }

        for (int32_t p = 0; p < players.get_count(); ++p) {
            auto *player = dynamic_cast<ACTUAL_PLAYER *>(players.get(p).get());
            CONTRACT *contract = player && player->get_playing_data() ? player->get_contract_with(team) : nullptr;
            if (!contract)
                continue;
            // spare_a counts matches played in a row and spare_b matches missed in a row, each
            // stopping at 127.
            if (player->get_status_flags() & played_mark) {
                contract->spare_a = uint8_t(std::min<int32_t>(contract->spare_a + 1, byte_ceiling));
                contract->spare_b = 0;
                continue;
            }
            // A missed match costs 3 up to the age of 23 or with attribute 2 at 15 or more, else
            // 4.
            const int32_t drop = player->get_age(nullptr) <= 23 || player->get_attribute_2() >= 15 ? 3 : 4;
            contract->status_standing = bounded_byte(contract->status_standing - drop);
            // An injured or unfit player has lost standing above like the others, but both of his
            // runs stay as they were.
            if (!player->is_injured() && player->get_fitness(false) >= 90) {
                contract->spare_a = 0;
                contract->spare_b = uint8_t(std::min<int32_t>(contract->spare_b + 1, byte_ceiling));
            }
        }
    }
}

void CONTRACT_MANAGER::pay_match_bonuses(PERSON *player, const CONTRACT *contract, CLUB_FINANCE_BASE *finance,
                                         const MATCH_PLAYER_STATS &entry, uint8_t clean_sheets)
{
    if (!player || !contract || !finance)
        return;
    // The products are taken in 64 bits and clamped before payment, so a large bonus cannot wrap.
    // Two goals at 500 pay 1000; the appearance bonus is paid once, whatever the minutes.
    const int64_t amounts[4] = {
        contract->get_appearance_bonus(),
        int64_t(contract->get_goal_bonus()) * entry.goals,
        int64_t(contract->get_assist_bonus()) * entry.assists,
        int64_t(contract->get_clean_sheet_bonus()) * clean_sheets,
    };
    for (const int64_t amount : amounts)
        if (amount != 0)
            finance->pay_bonuses(int32_t(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
}

// The current contract supplies the employer alone; the wage and the dates stay as a new
// FULL_CONTRACT has them.
FULL_CONTRACT *CONTRACT_MANAGER::create_default_contract(PERSON *person)
{
    auto *actual = dynamic_cast<ACTUAL_PERSON *>(person);
    const CONTRACT *current = actual ? actual->get_main_contract() : nullptr;
    if (!current)
        return nullptr;
    auto *contract = new FULL_CONTRACT;
    contract->set_job(0);
    contract->happiness = 0;
    contract->set_employer(current->get_employer());
    contract->set_signing_on_fee(0);
    contract->full_time = 1;
    return contract;
}

bool CONTRACT_MANAGER::can_take_job(const PERSON *person, uint8_t job) const
{
    if (!person)
        return false;
    // Physio work is closed in both directions: whoever holds such a job at club or nation can
    // take no other kind, and nobody else can take one.
    const bool holds_physio = job_is_physio(person->get_club_job()) || job_is_physio(person->get_national_job());
    const bool physio = job_is_physio(job);
    if (physio != holds_physio)
        return false;
    // The two tests are separate, so a job that counts as both playing and staff work needs a
    // person who is both.
    if (job_is_player(job) && !person->is_player())
        return false;
    if (job_has_staff_role(job) && !person->is_non_player())
        return false;
    return true;
}
