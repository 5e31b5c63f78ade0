/*
 * Runs the morale passes from the game clock. Each tick reseeds the draws, fixes the day's chunk
 * sizes and derives from them a window of persons and one of clubs, so that the tables are covered
 * piece by piece over the day. The player pass raises and clears reasons on contracts and then
 * lets update_happiness weigh them; the club pass measures the club against its board's
 * expectation, which that weighing reads, and looks again at first-team players where there is
 * cause. At time code 0 two further passes go over every club. The windows, the chunks and the
 * random sequence are shared state, so the order of the passes matters.
 */
#include "managers/morale/morale_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "game/game.h"
#include "kernel/work_meter.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_values.h"

#include <algorithm>

namespace {

// A team of a nation whose leagues are not played keeps its players' contentment only
// while it is this well known.
constexpr int16_t unplayed_nation_reputation = 6750;
// Below this a club is too little known for its board's expectations to unsettle anyone.
constexpr int16_t club_pass_reputation = 1000;
// A squad this much short of its size is made up with ordinary leaders.
constexpr int32_t full_squad = 16;
constexpr int32_t stand_in_leadership = 10;
// Fewer league matches than this say nothing of how the club is doing.
constexpr int32_t matches_to_judge = 8;
// The club's unrest unsettles its players above this.
constexpr uint8_t unrest_limit = 7;

// Two contract reasons the per-slot pass looks after: the manager listening to the player
// (high 3) and the reaction to a match (high 18, which has no text).
constexpr uint32_t manager_listening_bit = 0x00000008;
constexpr uint32_t match_reaction_bit = 0x00040000;
// The low reason of the club's finances.
constexpr uint32_t club_finances_bit = 0x00800000;

// The club pass's reasons to look at a club's players.
namespace club_flags {
// Set before the league position is looked at. Since the standing is measured only while no flag
// is set, this flag also holds back a new measure.
constexpr uint8_t in_trouble = 1;
constexpr uint8_t underachieving = 2;
constexpr uint8_t not_underachieving = 4;
constexpr uint8_t unrest = 8;
} // namespace club_flags

// Gives null without a database; callers treat that as an empty table.
DATABASE_TABLE *find_table(int32_t id)
{
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

int32_t table_size(int32_t id)
{
    const DATABASE_TABLE *table = find_table(id);
    return table ? table->get_count() : 0;
}

// Asks for memory in steps of 64 bytes. These are only hints, so they affect speed and never a
// result.
void prefetch_lines(const void *address, int32_t lines)
{
    if (!address)
        return;
    const char *bytes = static_cast<const char *>(address);
    for (int32_t line = 0; line < lines; ++line)
        __builtin_prefetch(bytes + 64 * line);
}

// A held reason keeps the player in the player pass even when his side is outside play, so that
// the checks can still deal with it.
bool has_reason(const CONTRACT *contract)
{
    return contract->happiness_reasons != 0;
}

} // namespace

// A side that is not a TEAM, or has no active division, counts as outside play whatever its
// reputation; the reputation matters only for a nation that is not modelled.
bool MORALE_MANAGER::is_outside_play(TEAM_BASE *side)
{
    auto *team = exact_or_dynamic_cast<TEAM>(side);
    const COMP *division = team ? team->get_division() : nullptr;
    if (!division || !division->is_active(true))
        return true;
    const NATION *nation = side->get_nation();
    return nation && !nation->is_modelled() && team->get_reputation() < unplayed_nation_reputation;
}

MORALE_MANAGER::MORALE_MANAGER() : PROCESS(process_ids::morale_manager) {}

// Null when no such process is registered, because a dynamic_cast of null gives null.
MORALE_MANAGER *get_morale_manager()
{
    return dynamic_cast<MORALE_MANAGER *>(PROCESS_TABLE::find_process(process_ids::morale_manager));
}

// Equal bounds make empty windows, so the window passes do nothing until a tick sets them.
void MORALE_MANAGER::setup()
{
    person_window_start = person_window_end = 0;
    club_window_start = club_window_end = 0;
}

void MORALE_MANAGER::clear()
{
    chunks = MORALE_DAY_CHUNKS();
}

// The order of the three values is the stored format and must match read.
bool MORALE_DAY_CHUNKS::write(DATA_STREAM &stream) const
{
    return stream.write_long(day) && stream.write_long(person_chunk) && stream.write_long(club_chunk);
}

// Reads into a local object first, so a short stream or a negative chunk leaves the current values
// untouched. A day of -1 is accepted.
bool MORALE_DAY_CHUNKS::read(DATA_STREAM &stream)
{
    MORALE_DAY_CHUNKS read;
    if (!stream.read_long(read.day) || !stream.read_long(read.person_chunk) || !stream.read_long(read.club_chunk))
        return false;
    if (read.day < -1 || read.person_chunk < 0 || read.club_chunk < 0)
        return false;
    *this = read;
    return true;
}

// Rounds up so that the day's slots together cover the whole table. If a day had 8 slots, 100
// records would give chunks of 13, and 8 * 13 = 104 reaches the end, where 12 would leave four
// records out.
int32_t MORALE_MANAGER::get_chunk(int32_t table_size)
{
    return table_size <= 0 ? 0 : (table_size + slots_per_day - 1) / slots_per_day;
}

// Gives the half-open range from start to end, cut to the table. With chunk 13, 8 slots and 100
// records, slot 7 covers 91 to 99. The product is taken in 64 bits so that it cannot overflow
// before it is cut, and a slot past the table's end gets an empty window.
void MORALE_MANAGER::get_window(int32_t chunk, int32_t slot, int32_t table_size, int32_t &start, int32_t &end)
{
    const int64_t first = static_cast<int64_t>(chunk) * std::clamp(slot, 0, slots_per_day - 1);
    const int64_t limit = std::max(table_size, 0);
    start = static_cast<int32_t>(std::min(first, limit));
    end = static_cast<int32_t>(std::min(first + chunk, limit));
}

void MORALE_MANAGER::measure_day(const QV_DATE &now)
{
    const auto day = static_cast<int32_t>(QV_SHORT_DATE(now.get_day_of_year(), now.get_year()).get_value());
    // Slot 0 measures afresh each time. A later slot does so only when the stored day is another
    // one, so chunks read back for the same day stay in force.
    if (now.get_slot() != 0 && day == chunks.day)
        return;
    // Persons may join the world later in the day; the day's windows keep the chunk they
    // began with, so that none of the first ones is passed over.
    chunks.day = day;
    chunks.person_chunk = get_chunk(table_size(table_ids::persons));
    chunks.club_chunk = get_chunk(table_size(table_ids::clubs));
}

namespace {

// The clock's day and slot, as the generator's fresh pairs are kept by.
int64_t now_value(const DATABASE *database)
{
    return static_cast<int64_t>(database->get_current_date().get_value());
}

} // namespace

// Drives one slot of the day. Only a clock tick with a readable time code, during a game in
// progress, gets past the early returns, so other events change neither the seed nor the windows.
void MORALE_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    GAME *game = get_game();
    if (!game) {
        report_error(false, "MORALE_MANAGER::create() - Unable to get pointer to game process", 0);
        return;
    }
    if (!game->is_game_in_progress() || kind != process_events::clock_tick || !message)
        return;
    int16_t time_code = 0;
    if (!message->read_short(time_code))
        return;
    const DATABASE *database = get_database();
    if (!database)
        return;
    if (meter)
        meter->begin_work();
    // The slot's draws come from the game's seed, so a game loaded at this slot draws the
    // same numbers as the one that was saved.
    random.set_seed(RANDOM().get_seed());
    // Remembering the moment keeps reseeded_draws from starting the sequence again within this
    // slot.
    seeded_at = now_value(database);
    const QV_DATE now = database->get_current_date();
    measure_day(now);
    const int32_t slot = now.get_slot();
    // The chunk is the day's, but the table size is read now, so the last window ends where the
    // table currently ends.
    get_window(chunks.person_chunk, slot, table_size(table_ids::persons), person_window_start, person_window_end);
    get_window(chunks.club_chunk, slot, table_size(table_ids::clubs), club_window_start, club_window_end);
    // The clock stands still while the slot's passes run: their draws need not ask it.
    in_slot_work = true;
    // These two passes go over the whole club table rather than a window, which is why they are
    // not run on every tick.
    if (time_code == 0) {
        count_unsettled_players();
        drift_squad_moods();
    }
    // Must run before the person window is moved on, since both passes read the same two members.
    process_player_window();
    // The form pass walks the window the player pass moves on to.
    get_window(chunks.person_chunk, (slot + 1) % slots_per_day, table_size(table_ids::persons), person_window_start,
               person_window_end);
    // Has its own window, so the change to the person window above does not touch it.
    process_club_window();
    process_form_window();
    // No return lies between setting this flag and clearing it; an early exit added in between
    // would leave it set after the slot.
    in_slot_work = false;
    if (meter)
        meter->end_work();
}

// Starts the sequence again only when the clock has moved since the last seeding or nothing has
// been seeded yet. Repeated calls at one moment therefore carry on the same sequence instead of
// repeating its first number. Without a database the moment counts as 0.
RANDOM &MORALE_MANAGER::reseeded_draws()
{
    const DATABASE *database = get_database();
    const int64_t now = database ? now_value(database) : 0;
    if (seeded_at < 0 || now != seeded_at) {
        random.set_seed(RANDOM().get_seed());
        seeded_at = now;
    }
    return random;
}

void MORALE_MANAGER::count_unsettled_players()
{
    const DATABASE_TABLE *clubs = find_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        auto *club = exact_or_dynamic_cast<CLUB>(clubs->get_record(i));
        const COMP *league = club ? club->get_division() : nullptr;
        // Clubs without an active league are passed over, so their first team's count is not
        // renewed here.
        if (!league || !league->is_active(true) || club->get_team_count() == 0)
            continue;
        // Among the club's first fifty players, those short of professionalism with a
        // reason to be unhappy with the first team.
        if (auto *first = exact_or_dynamic_cast<TEAM>(club->get_team(0)))
            first->count_unhappy_players();
    }
}

namespace {

// A player the drift looks at on the side: a real or youth player, not on loan or trial,
// with a contract there.
PLAYER *drifting_player(const STORED_REFERENCE<PLAYER> &entry, const TEAM *team, CONTRACT *&contract)
{
    // The contract is an output that is meaningful only when a player is returned: on the early
    // return it is left as it was, and on the last one it may be null.
    PLAYER *player = entry.get();
    if (!player || player->is_virtual() || player->is_on_loan() || player->is_on_trial())
        return nullptr;
    contract = player->get_contract_with(team);
    return contract ? player : nullptr;
}

} // namespace

// Gathers the two sums of a leadership-weighted average of happiness over all the club's teams. A
// leader of 20 at happiness 50 adds 20 and 1000, a leader of 5 at -40 adds 5 and -200.
void MORALE_MANAGER::add_up_squad_leadership(CLUB *club, int32_t &leadership_total, int32_t &weighted_total)
{
    leadership_total = 0;
    weighted_total = 0;
    int32_t counted = 0;
    for (int32_t t = 0; club && t < club->get_team_count(); ++t) {
        auto *team = exact_or_dynamic_cast<TEAM>(club->get_team(t));
        // The side's players are asked for together before the first is read.
        for (int32_t p = 0; team && p < team->get_players().get_count(); ++p)
            prefetch_lines(team->get_players().get(p).get(), 1);
        for (int32_t p = 0; team && p < team->get_players().get_count(); ++p) {
            CONTRACT *contract = nullptr;
            PLAYER *player = drifting_player(team->get_players().get(p), team, contract);
            if (!player)
                continue;
            const int32_t leadership = player->get_leadership();
            leadership_total += leadership;
            weighted_total += leadership * contract->happiness;
            ++counted;
        }
    }
    if (counted < full_squad)
        leadership_total += stand_in_leadership * (full_squad - counted);
}

// Nudges each player's form by at most one step, toward the mood of the squad's leaders and his
// own. The club's sums are taken before its first player is changed. They rest on happiness and
// leadership while only form is written, so the order of the players does not alter them.
void MORALE_MANAGER::drift_squad_moods()
{
    const DATABASE_TABLE *clubs = find_table(table_ids::clubs);
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        // Drawn before the record is examined, so each slot of the table uses up a number even
        // when it holds no club.
        if (draws().get_number(7) != 0)
            continue;
        auto *club = exact_or_dynamic_cast<CLUB>(clubs->get_record(i));
        if (!club)
            continue;
        int32_t leadership_total = 0;
        int32_t weighted_total = 0;
        add_up_squad_leadership(club, leadership_total, weighted_total);
        for (int32_t t = 0; t < club->get_team_count(); ++t) {
            auto *team = exact_or_dynamic_cast<TEAM>(club->get_team(t));
            for (int32_t p = 0; team && p < team->get_players().get_count(); ++p) {
                CONTRACT *contract = nullptr;
                PLAYER *player = drifting_player(team->get_players().get(p), team, contract);
                if (!player)
                    continue;
                // How the leaders feel, weighted once more toward the player himself,
                // and how he feels.
                // A squad of players without playing data has no leadership at all.
                const int32_t leaders = leadership_total + player->get_leadership();
                // Leadership 200, weighted sum 6000 and a player of leadership 10 give 12000 / 210
                // = 57. The test for a positive divisor guards the division.
                const int32_t t_value = leaders > 0 ? 2 * weighted_total / leaders : 0;
                // Integer division drops the remainder, so a happiness from -11 to 11 contributes
                // 0.
                const int32_t h_value = contract->happiness / 12;
                // Drawn in a statement of its own because C++ does not fix which operand of a sum
                // is evaluated first. Joined into one expression, the two draws could swap places
                // and the same seed could give another result.
                const int32_t own = draws().get_number(h_value);
                const int32_t drift = own + draws().get_number(t_value);
                int32_t mood = player->get_form();
                if (drift < 0) {
                    // Drawn ahead of the comparison to fix the order here too. The comparison is
                    // strict, so equal draws leave the form alone.
                    const int32_t a = draws().get_number(-5);
                    if (draws().get_number(drift) < a)
                        --mood;
                } else if (drift > 0) {
                    const int32_t a = draws().get_number(5);
                    if (draws().get_number(drift) > a)
                        ++mood;
                }
                // The clamp must come before the cast: a mood of -1 would otherwise become 255.
                player->set_form(static_cast<uint8_t>(std::clamp(mood, 0, 20)));
            }
        }
    }
}

// Takes each real player of the window through the checks on his contract and finishes with
// update_happiness. The checks look at the contract with his contract first team, which may differ
// from the team he is at now; in that case the second half repeats a few of them on the contract
// he has there.
void MORALE_MANAGER::process_player_window()
{
    const DATABASE_TABLE *persons = find_table(table_ids::persons);
    // The window is cut again to the current count, and a missing table gives 0, so the loop never
    // reads past the end.
    const int32_t end = std::min(person_window_end, persons ? persons->get_count() : 0);
    for (int32_t i = person_window_start; i < end; ++i) {
        prefetch_person_ahead(persons, i, end);
        ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_person(i));
        if (!player || player->is_virtual() || !player->get_club_team())
            continue;
        TEAM_BASE *first_team = player->get_contract_first_team();
        CONTRACT *contract = first_team ? player->get_contract_with(first_team) : nullptr;
        if (!contract)
            continue;
        if (!has_reason(contract) && is_outside_play(first_team))
            continue;
        TEAM_BASE *team = first_team;
        if (contract->get_kind() == contract_kinds::league) {
            // The checks then concern the allocated team, while first_team keeps its value for the
            // comparison with his present side further down.
            team = static_cast<LEAGUE_CONTRACT *>(contract)->get_allocated_team();
            if (!team)
                continue;
        }

        // A named object lives to the end of this player's turn and so spans all his checks; an
        // unnamed temporary would be gone at the end of this statement.
        const KEPT_OPENNESS kept(*this, player);
        // The manager's promise to listen, or the sting of the last match, fades.
        const uint32_t high = contract->get_happiness_high();
        if (high & (manager_listening_bit | match_reaction_bit)) {
            const int32_t c = (high & manager_listening_bit) ? player->get_aggression() : professionalism(player);
            // The draw stands on the left, so it uses up a number even when the happiness alone
            // would decide.
            if (draws().get_number(c + 5) == 0 || contract->happiness > 65)
                contract->clear_unhappiness_reasons(0, manager_listening_bit);
        }

        int32_t unused = 0;
        check_bigger_club(player, contract, team, 1.0, false);
        check_improved_contract(player, contract, team, unused, false);
        check_first_team_place(player, contract, team, 1.0, false);
        check_first_team_football(player, contract, team, 1.2, false);
        check_settling_in_area(player, contract, team, false);
        check_settling_in_country(player, contract, team, false);
        check_new_challenge(player, contract, team, 1.5, false);
        check_homesick(player, contract, team, false);
        check_manager(player, contract, team);
        check_club_finances(player, contract, team, false, false);
        // Without a club the check is not made, so a harmony reason already held stays. The final
        // false lets the check change the contract rather than just test it.
        if (CLUB *club = team->get_club())
            check_harmony(player, contract, club, false);
        check_personal_reasons(player, contract, team);
        react_to_sale_of_youngster(player, contract, team, nullptr, 0);
        react_to_sale_of_star_player(player, contract, team, nullptr, 0);
        check_manager_listening(player, contract, team, false);
        check_bid_rejected(player, contract, team, nullptr, false);
        check_dislikes_team_mate(player, contract, team);
        check_dislikes_assistant_manager(player, contract, team);
        check_dislikes_manager(player, contract, team);
        check_transfer_speculation(player, contract, team, false, false);
        react_to_replacement_rumours(player, contract, team, nullptr, -1);

        // The weighing comes last because it reads the reasons the checks above have just left on
        // the contract.
        if (first_team == player->get_club_team()) {
            update_happiness(player, contract, team);
            continue;
        }
        // Away from his club, on loan for instance: the side he plays for has its say too.
        TEAM_BASE *current = player->get_club_team();
        // From here on only this second contract has its happiness moved. If there is none, the
        // turn ends without an update to either.
        CONTRACT *current_contract = player->get_contract_with(current);
        if (!current_contract)
            continue;
        check_first_team_place(player, current_contract, current, 1.0, false);
        check_first_team_football(player, current_contract, current, 1.2, false);
        check_personal_reasons(player, current_contract, current);
        check_homesick(player, current_contract, current, false);
        check_manager(player, current_contract, current);
        update_happiness(player, current_contract, current);
    }
}

// Works in two stages: the record itself is asked for far ahead, and once it is near enough its
// pointers are followed to ask for what they lead to. Reading those pointers before the record has
// arrived would cause the very wait this avoids. Both stages stop at the window's end.
void MORALE_MANAGER::prefetch_person_ahead(const DATABASE_TABLE *persons, int32_t index, int32_t end)
{
    if (index + far_ahead < end)
        persons->ask_for_record(index + far_ahead, static_cast<int32_t>(sizeof(ACTUAL_PLAYER)),
                                ACTUAL_PLAYER::get_record_offset());
    if (index + near_ahead < end)
        if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_person(index + near_ahead))) {
            for (int32_t c = 0; c < player->get_contract_count() && c < 2; ++c)
                prefetch_lines(player->get_contract(c), 2);
            prefetch_lines(player->get_person_data(), 1);
            // What his checks read next: his relationships, playing data and statistics.
            prefetch_lines(player->get_relationships(), 1);
            prefetch_lines(player->get_playing_data(), 1);
            prefetch_lines(player->statistics_entry, 1);
        }
}

// The same two stages over a squad's references. Adding 63 before dividing by 64 rounds up to
// whole lines, so 130 bytes would ask for 3.
void MORALE_MANAGER::prefetch_squad_ahead(const ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad, int32_t index)
{
    const int32_t count = squad.get_count();
    // A player's own object begins where his player part does.
    if (index + far_ahead < count)
        prefetch_lines(squad.get(index + far_ahead).get(), (static_cast<int32_t>(sizeof(ACTUAL_PLAYER)) + 63) / 64);
    if (index + near_ahead < count)
        if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(squad.get(index + near_ahead).get())) {
            for (int32_t c = 0; c < player->get_contract_count() && c < 2; ++c)
                prefetch_lines(player->get_contract(c), 2);
            prefetch_lines(player->get_person_data(), 1);
        }
}

// First settles which flags apply to a club, then goes through the first team once and runs the
// checks those flags call for. The standing stored on the way is also what update_happiness reads
// for contented players.
void MORALE_MANAGER::process_club_window()
{
    const DATABASE_TABLE *clubs = find_table(table_ids::clubs);
    const int32_t end = std::min(club_window_end, clubs ? clubs->get_count() : 0);
    const MANAGER_MANAGER *jobs = get_manager_manager();
    for (int32_t i = club_window_start; i < end; ++i) {
        auto *club = exact_or_dynamic_cast<CLUB>(clubs->get_record(i));
        if (!club || club->get_reputation() <= club_pass_reputation || club->get_team_count() == 0)
            continue;
        auto *first_team = exact_or_dynamic_cast<TEAM>(club->get_team(0));
        if (!first_team)
            continue;
        // Without manager details the league part is skipped, so only the club's finances can give
        // a reason to look at its players.
        const MANAGER_DETAILS *record = jobs ? jobs->get_details(club) : nullptr;

        uint8_t flags = 0;
        const CLUB_FINANCE_BASE *finance = club->get_finance();
        if (finance && finance->get_receivership() == 1)
            flags |= club_flags::in_trouble;
        if (record) {
            auto *league = dynamic_cast<ACTUAL_COMP *>(club->get_division());
            // This leaves the club altogether, so even one already flagged as in trouble is passed
            // over when it has details but no active league.
            if (!league || !league->is_active(true))
                continue;
            COMP_STATS *stats = league->get_comp_stats();
            const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(first_team, false) : nullptr;
            if (!entry)
                continue;
            // Early in the season the standing is neutral. Setting the flag here also keeps the
            // measure below from replacing that 0 with a position that means little yet.
            if (entry->games < matches_to_judge) {
                club->expectation_standing = 0;
                flags |= club_flags::not_underachieving;
            }
            // A club in trouble keeps the measure it had.
            if (flags == 0) {
                // Expected 5th and lying 12th gives -7, which is underachieving; lying 8th gives
                // -3, which sets neither flag; lying 3rd gives 2, which counts as not
                // underachieving.
                club->expectation_standing =
                    static_cast<int8_t>(record->board.expected_position - entry->positions[position_kinds::current]);
                if (club->expectation_standing < -4)
                    flags |= club_flags::underachieving;
                else if (club->expectation_standing >= 0)
                    flags |= club_flags::not_underachieving;
            }
            // The club's unrest.
            if (club->runtime_byte > unrest_limit)
                flags |= club_flags::unrest;
        }
        // Most of the work lies in the squad loop, so a club with nothing to look at leaves before
        // it.
        if (flags == 0)
            continue;

        const int32_t measure = club->expectation_standing;
        ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &squad = first_team->get_players();
        for (int32_t p = 0; p < squad.get_count(); ++p) {
            prefetch_squad_ahead(squad, p);
            ACTUAL_PLAYER *player = PERSON::as_actual_player(squad.get(p).get());
            CONTRACT *contract = player ? player->get_contract_with(first_team) : nullptr;
            if (!contract)
                continue;
            const KEPT_OPENNESS kept(*this, player);
            // The limit of 7 fits check_harmony: even at tolerance 0 that method raises the reason
            // only for unrest above 7, so a lower unrest could not raise anything here.
            if (flags & club_flags::unrest)
                check_harmony(player, contract, club, false);
            // The clearing branch is reached only when some other flag brought the club this far,
            // since a club without flags has already been left.
            if (flags & club_flags::in_trouble)
                check_club_finances(player, contract, first_team, true, false);
            else
                contract->clear_unhappiness_reasons(club_finances_bit, match_reaction_bit);
            if (flags & club_flags::underachieving) {
                check_underachieving(player, contract, first_team, measure, true, false);
                check_underachieving_follow_up(player, contract, first_team, measure, true);
            } else if (flags & club_flags::not_underachieving) {
                // The same two calls as above with the flag turned to false, so players hear of
                // the recovery as well as of the decline.
                check_underachieving(player, contract, first_team, measure, false, false);
                check_underachieving_follow_up(player, contract, first_team, measure, false);
            }
        }
    }
}
