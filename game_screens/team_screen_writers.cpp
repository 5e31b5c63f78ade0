/*
 * Packs squad rows, linked teams, squad numbers, tactics and transfer moves into a DATA_STREAM,
 * field by field, in the order the reading side must follow. A squad row has a fixed head and then
 * the requested columns, and its status value comes from the same function whether it is sent in
 * the head or as a column. Linked teams are first collected into a list and then written, while
 * the other blocks are written as they are worked out. Blocks are delimited by a leading count, a
 * fixed number of entries or an end mark, so a missing manager still has to produce a well-formed
 * block. A false result can leave a partly written record in the stream.
 */
#include "game_screens/team_screen_writers.h"

#include "competitions/actual_comp.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "foundation/data_stream.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/squad_selection_edit_session.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/note.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "match/tactics_info.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

namespace columns = squad_columns;

// "Score Player" weighs a player as a team would in his own positions.
constexpr uint32_t score_player_criteria = 496;
// Sent in place of a score when the person is not an ACTUAL_PLAYER, because get_value_to_club is
// then not asked.
constexpr int32_t not_a_full_player = -500000;
// Counts the shown team as well. That team is left out of its own list, so a running league gives
// at most 30 - 1 = 29 others.
constexpr int32_t league_table_entries = 30;
// Limit on the other teams when the league is not running. Nothing is subtracted here, because it
// already counts only the others.
constexpr int32_t league_teams_without_table = 25;
// A player's statistics: his first team's record, else that of the other competitions.
constexpr int32_t first_team_category = 5;
constexpr int32_t other_category = 0;

// The order matters: the count for entry k is sent as the k-th short of the notes column, so
// reordering this table changes what the reader sees.
constexpr uint32_t note_kinds[TS_SQUAD_PLAYER::note_kind_count] = {
    0x64697370u, // 'disp'
    0x696E6A72u, // 'injr'
    0x63747274u, // 'ctrt'
    0x7472616Eu, // 'tran'
    0x6D746368u, // 'mtch'
};

// For a club side this is the contract with that very side; for a national side, or with no side
// shown, it is the main contract. The result may be null, and each column that uses it has its own
// value for that case.
const CONTRACT *row_contract(const PLAYER &player, const TEAM_BASE *shown)
{
    if (shown && !shown->is_national())
        return player.get_contract_with(shown);
    return player.get_main_contract();
}

// Finds which side of the shown team's owner the player belongs to. The club team is tried before
// the national team, so a national owner is matched by the second. With no match the -1 goes out
// as byte 255 after the caller's cast.
int8_t owner_team_kind(const PLAYER &player, const TEAM_BASE *shown)
{
    const TEAM_CONTAINER *owner = shown ? shown->get_owner() : nullptr;
    for (const TEAM_BASE *side : {player.get_club_team(), player.get_national_team()})
        if (owner && side && side->get_owner() == owner)
            return int8_t(side->get_kind());
    return -1;
}

bool write_attributes(DATA_STREAM &stream, const PLAYER &player, const SQUAD_ROW_CONTEXT &context)
{
    // Fog of war hides what the manager does not fully know of the player.
    bool known = true;
    // Knowledge is limited only when the fog, a human manager and that manager's own fog all
    // exist. If one is missing, known stays true and the real attributes are sent.
    if (FOG_OF_WAR *fog = get_fog_of_war(); fog && context.human)
        if (MANAGER_FOG *manager_fog = fog->get_manager_fog(context.human))
            known = manager_fog->get_knowledge_level(&player) >= MANAGER_FOG::fully_known;
    // The block has attribute_count bytes either way. Hidden attributes are sent as 255 instead of
    // being left out, so the columns after them stay in step.
    for (int32_t i = 0; i < TS_SQUAD_PLAYER::attribute_count; ++i)
        if (!stream.write_char(known ? player.get_attribute(i) : uint8_t(0xFF)))
            return false;
    return true;
}

bool write_statistics(DATA_STREAM &stream, const PLAYER &player)
{
    const PLAYER_STATS_INFO *info = player.get_stats_info();
    const TEAM_BASE *current = player.get_club_team();
    // A player without a club team is treated like a first team player, so the other category is
    // used only for those in a club's lower sides.
    const int32_t category =
        !current || current->get_kind() == TEAM_BASE::first_team ? first_team_category : other_category;
    const PLAYER_STATS *stats = info ? info->get_category_stats(category) : nullptr;
    // The leading byte says whether a packed record follows: a lone 0 when there are no
    // statistics, otherwise 1 and then the record.
    if (!stats)
        return stream.write_char(0);
    return stream.write_char(1) && stats->pack(stream);
}

bool write_note_counts(DATA_STREAM &stream, const PLAYER &player, const SQUAD_ROW_CONTEXT &context)
{
    // Starts at zero so that a player without notes, or a row with no human manager, still sends a
    // full set of counts.
    int16_t counts[TS_SQUAD_PLAYER::note_kind_count] = {};
    PERSON_NOTES *notes = nullptr;
    if (NOTES_MANAGER *manager = get_notes_manager(); manager && context.human)
        manager->get_person_notes(context.human, &player, notes);
    // Notes of a category outside the table are not counted. A count stops at INT16_MAX rather
    // than wrapping to a negative number.
    for (int32_t n = 0; notes && n < notes->get_count(); ++n)
        if (const NOTE *note = notes->get(n))
            for (int32_t k = 0; k < TS_SQUAD_PLAYER::note_kind_count; ++k)
                if (note->category == note_kinds[k] && counts[k] < INT16_MAX)
                    ++counts[k];
    return stream.write_short_array(counts, TS_SQUAD_PLAYER::note_kind_count);
}

bool write_field(DATA_STREAM &stream, uint8_t code, PLAYER &player, const POSITION_MASK &positions,
                 const SQUAD_ROW_CONTEXT &context)
{
    // Looked up once for all the contract columns. Null is a normal result here, for instance when
    // a club side has no contract with the player.
    const CONTRACT *contract = row_contract(player, context.shown);
    switch (code) {
    // The name itself is not sent here: the person reference at the head of the row identifies the
    // player, so both columns carry only the position flags.
    case columns::name:
    case columns::positions:
        return stream.write_unsigned_short(positions.get_flags());
    case columns::squad_number:
        return stream.write_char(context.shown ? player.get_squad_number_for(context.shown, true)
                                               : uint8_t(255));
    // Sends rating_count bytes in every case, each 255 when the player has no statistics record.
    case columns::form: {
        const PLAYER_STATS_INFO *info = player.get_stats_info();
        uint8_t ratings[TS_SQUAD_PLAYER::rating_count];
        for (int32_t i = 0; i < TS_SQUAD_PLAYER::rating_count; ++i)
            ratings[i] = info ? uint8_t(info->ratings[i]) : uint8_t(255);
        return stream.write_bytes(ratings, TS_SQUAD_PLAYER::rating_count);
    }
    // No contract gives 0 here, whereas squad status gives 255 and wage gives -1, so the reader
    // cannot use one test for a missing contract.
    case columns::morale:
        return stream.write_char(contract ? uint8_t(contract->happiness) : 0);
    case columns::condition:
        return stream.write_short(player.get_fitness(true));
    case columns::club:
        return DATABASE::write_team_reference(player.get_club_team(), stream, 1, false);
    case columns::nationality:
        return DATABASE::write_record_reference_16(player.get_nationality(), stream);
    case columns::age:
        return stream.write_char(player.get_age(nullptr));
    case columns::caps:
        return stream.write_char(player.get_international_caps());
    case columns::international_goals:
        return stream.write_char(player.get_international_goals());
    case columns::wage:
        return stream.write_long(contract ? contract->weekly_wage : -1);
    case columns::contract_expiry:
        return (contract ? contract->get_end_date() : QV_SHORT_DATE()).pack(stream);
    case columns::contract_protected:
        return stream.write_char(contract && contract->is_protected(&player) ? 1 : 0);
    case columns::value:
        return stream.write_long(player.get_value());
    case columns::score_player: {
        const bool full = PERSON::as_actual_player(&player) != nullptr;
        const int32_t score = full
                                  ? player.get_value_to_club(positions.get_flags(), score_player_criteria,
                                                             context.shown, nullptr, nullptr, -1, uint16_t(0))
                                  : not_a_full_player;
        return stream.write_long(score);
    }
    case columns::squad_status:
        return stream.write_char(contract ? uint8_t(contract->get_squad_status()) : uint8_t(255));
    case columns::attribute:
        return write_attributes(stream, player, context);
    case columns::status_value:
        return stream.write_int64(int64_t(squad_status_value(&player, context)));
    case columns::statistic:
        return write_statistics(stream, player);
    case columns::notes:
        return write_note_counts(stream, player, context);
    case columns::offer_option:
        return stream.write_char(contract ? contract->automatic_answer : 0);
    case columns::asking_price: {
        const ACTUAL_PLAYER *actual = PERSON::as_actual_player(&player);
        return stream.write_long(actual ? actual->get_asking_price() : -1);
    }
    // A code without a case of its own adds no bytes and is not an error, so the row carries on
    // with the next field.
    default:
        return true;
    }
}

} // namespace

// A division that is missing or is not an ACTUAL_COMP falls through to the club's league. A null
// team passes through both casts and gives null.
ACTUAL_COMP *league_of(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    if (auto *division = side ? dynamic_cast<ACTUAL_COMP *>(side->get_division()) : nullptr)
        return division;
    const CLUB *club = team ? team->get_club() : nullptr;
    return club ? dynamic_cast<ACTUAL_COMP *>(club->get_league_comp()) : nullptr;
}

namespace {

// The advisory an unavailability reason gives: bits of the low word, or the opposition
// code in the high word.
uint64_t unavailability_advisory(uint8_t reason)
{
    switch (reason) {
    case 1:
        return 0x1000u;
    case 2:
        return 0x2000u;
    case 3:
        return 0x4000u;
    case 4:
        return 0x80u;
    case 5:
        return 0x8000u;
    case 6:
        return 0x10000u;
    case 7:
        return 0x20000u;
    case 9:
        return 0x80000000u;
    // The one advisory above the low 32 bits. The shift is done on a 64-bit value because shifting
    // a 32-bit one by 32 is undefined.
    case 10:
        return uint64_t{1} << 32;
    // Reason 8 and other unlisted reasons give 0, so first_advisory does not stop at them but goes
    // on to its later checks.
    default:
        return 0;
    }
}

const CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// The first advisory that applies, in the order a manager most needs to know.
uint64_t first_advisory(const PLAYER &player, const SQUAD_ROW_CONTEXT &context, const QV_SHORT_DATE &day)
{
    // The first matching test returns, so the order of the blocks is the priority and moving one
    // changes what is shown. For example, an unhappy player who is also listed gives 0x100, not
    // 0x200. The shown side may be null or national, and the club-only tests are then skipped.
    const TEAM_BASE *shown = context.shown;
    const bool club_side = shown && !shown->is_national();
    uint8_t reason = 0;
    if (shown && !player.get_availability(shown, day, context.next_fixture, reason, nullptr))
        if (const uint64_t advisory = unavailability_advisory(reason))
            return advisory;
    // The player's own club in the list does not count as an approach; one other club is enough.
    if (club_side)
        if (const auto *actual = dynamic_cast<const ACTUAL_PERSON *>(&player)) {
            const CLUB *own = club_of(player.get_club_team());
            const auto &approaches = actual->get_approaching_clubs();
            for (int32_t i = 0; i < approaches.get_count(); ++i)
                if (approaches.get(i) != own)
                    return 0x2000000u;
        }
    // Left null for a national side, which skips the happiness and transfer status tests below.
    const CONTRACT *contract = club_side ? row_contract(player, shown) : nullptr;
    if (contract) {
        if (contract->happiness_reasons != 0)
            return 0x100u;
        // Tested before the plain listing, so a player with both flags gives 0x400 rather than
        // 0x200.
        if (contract->transfer_status & transfer_status_flags::listed_by_request)
            return 0x400u;
        if (contract->transfer_status & transfer_status_flags::listed)
            return 0x200u;
        if (contract->transfer_status & transfer_status_flags::available_for_loan)
            return 0x800u;
    }
    // A generated man, put in a side short of players, holds no contract to run out.
    if (club_side && !player.is_virtual() && (!contract || contract->days_until_end(&day) <= 0))
        return 0x8000000u;
    if (player.get_flags() & person_flags::retirement_announced)
        return 0x10000000u;
    // These tests need the registration session's rules and are skipped without one. At most one
    // branch runs: a foreign rule hides the non-EU rule, and rule 1 is looked up only when neither
    // is present, even if the player fails the test in the branch taken.
    if (club_side && context.registration) {
        const SQUAD_SELECTION_RULES &rules = context.registration->rules;
        TEAM_BASE *team = context.shown;
        if (rules.has_foreign_rule()) {
            if (player.is_eligible_under_rule(4, team, 0))
                return 0x10u;
        } else if (rules.has_non_eu_rule()) {
            if (player.is_eligible_under_rule(7, team, 0))
                return 0x20u;
        } else {
            uint8_t at = 255;
            if (rules.find_rule(1, at) && player.is_eligible_under_rule(1, team, 0))
                return 0x40u;
        }
    }
    if (player.get_injury_state() == 1)
        return 0x40000u;
    // The fitness advisories are considered only when the average is below 75. The order inside
    // matters: with tiredness 1200, condition 60 and match fitness 80 the first test gives
    // 0x80000, while condition 80 against the same match fitness falls to the second and gives
    // 0x100000. With tiredness 0, condition 60 and match fitness 80 gives 0x80000, and condition
    // 80 and match fitness 60 gives 0x200000.
    if (player.get_average_fitness(true) < 75) {
        const int16_t condition = player.get_fitness(true);
        const int16_t match_fitness = player.get_match_fitness(true);
        const int16_t tiredness = player.get_fatigue();
        if (tiredness > 0 && condition < match_fitness)
            return 0x80000u;
        if (tiredness > 1000)
            return 0x100000u;
        if (tiredness >= 500)
            return 0x80000u;
        return match_fitness >= condition ? 0x80000u : 0x200000u;
    }
    return 0;
}

} // namespace

// Combines one advisory with the low flags 0x1, 0x2 and 0x8. No advisory uses those three bits, so
// they can be added without changing it. A null player gives 0.
uint64_t squad_status_value(const PLAYER *player, const SQUAD_ROW_CONTEXT &context)
{
    if (!player)
        return 0;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE day = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    uint64_t value = first_advisory(*player, context, day);
    const TEAM_BASE *shown = context.shown;
    // A national side gets the advisory alone, because the duty and loan flags are worked out from
    // the shown team's club.
    if (!shown || shown->is_national())
        return value;
    // Sent only when no advisory applies, so an injured player away with his country shows the
    // injury and not the duty.
    if (value == 0 && player->is_on_international_duty(day))
        value |= 0x8u;
    // Where he plays and where he is contracted, seen from the shown team's club.
    const CLUB *own = shown->get_club();
    const CLUB *playing_for = club_of(player->get_club_team());
    const TEAM_BASE *contracted = player->get_contract_first_team();
    // Without a contracted team the playing club stands in for it. The two then agree, and neither
    // loan flag can be set.
    const CLUB *contracted_club = contracted ? contracted->get_club() : playing_for;
    // A player on loan here from another club gives 0x1; one contracted here but playing for
    // another club gives 0x2. So a listed player out on loan, with no earlier advisory, ends as
    // 0x200 | 0x2 = 0x202. The two cases exclude each other.
    if (own && playing_for == own && contracted_club != own && player->is_on_loan())
        value |= 0x1u;
    else if (own && contracted_club == own && playing_for && playing_for != own)
        value |= 0x2u;
    return value;
}

bool write_squad_row(DATA_STREAM &stream, PLAYER *player, const SQUAD_ROW_CONTEXT &context,
                     const TS_SQUAD_FIELD *fields, int32_t field_count)
{
    // Checked before the first write, so a skipped player leaves no half row in the stream. The
    // caller sees the same true as for a written row.
    const PLAYING_DATA *playing = player ? player->get_playing_data() : nullptr;
    if (!playing)
        return true;
    DATABASE *database = get_database();
    if (!database || !database->write_person_reference(player, stream, 0))
        return false;
    if (!stream.write_int64(int64_t(squad_status_value(player, context))) ||
        !stream.write_long(player->get_value()) ||
        !stream.write_char(uint8_t(owner_team_kind(*player, context.shown))) ||
        !stream.write_char(player->get_age(nullptr)))
        return false;
    // In mode 1 this byte is present even without a session, as 0, so the head's layout depends on
    // the mode alone.
    if (context.mode == 1 &&
        !stream.write_char(context.registration ? context.registration->get_player_flags(player) : 0))
        return false;
    const POSITION_MASK positions = playing->get_positions();
    bool attributes_written = false;
    bool statistics_written = false;
    for (int32_t i = 0; i < field_count; ++i) {
        const uint8_t code = fields[i].type;
        // Relies on asking_price being the highest column code. Fields after a larger code are not
        // written, even if they are valid ones.
        if (code > columns::asking_price)
            break;
        // For other codes this refers to statistics_written, but it is read and set only inside
        // the test below, so they leave it unchanged.
        bool &once = code == columns::attribute ? attributes_written : statistics_written;
        // The fields attribute, name, attribute send the attribute block once, then the name
        // column. Other columns are written as often as they are asked for.
        if (code == columns::attribute || code == columns::statistic) {
            if (once)
                continue;
            once = true;
        }
        if (!write_field(stream, code, *player, positions, context))
            return false;
    }
    return true;
}

// Gathers the teams by kind: 0 for other sides of the same owner, 2 for first teams of linked
// clubs, 3 for teams of the same league and 4 for national teams. The order of the blocks is also
// the priority, since teams that come after the list is full are dropped.
void collect_linked_teams(TEAM_BASE *shown, TS_LINKED_TEAMS &teams)
{
    TEAM_CONTAINER *owner = shown ? shown->get_owner() : nullptr;
    if (!owner)
        return;
    // Ignores null teams and the excess over the limit, so callers can pass a getter's result
    // unchecked.
    auto add = [&teams](TEAM_BASE *team, uint8_t kind) {
        if (team && teams.get_count() < team_screen_rows::max_linked_teams)
            teams.add(TS_LINKED_TEAM{team, kind});
    };
    // A league body's own sides are not listed as siblings, but the later blocks still run for it.
    if (!owner->is_league_body())
        for (int32_t i = 0; i < owner->get_team_count(); ++i)
            if (TEAM_BASE *side = owner->get_team(i); side != shown)
                add(side, 0);
    if (const CLUB *club = shown->get_club())
        for (int8_t i = 0; i < club->get_club_link_count(); ++i)
            if (const CLUB_LINK *link = club->get_club_link(i); link && link->club)
                add(link->club->get_first_team(), 2);
    // The owner's first team, not the shown side, decides between the club and the national
    // branch. A reserve side therefore gets the same league list as its first team.
    TEAM_BASE *first = owner->get_first_team();
    NATION *nation = first ? first->get_nation() : nullptr;
    DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::teams) : nullptr;
    if (first && !first->is_national() && nation) {
        auto *league = league_of(first);
        if (league && table) {
            // Also decides how the candidates are ordered and limited: by position and up to 29
            // when running, in database order and up to 25 otherwise.
            const bool running = league->is_active(true);
            std::vector<std::pair<uint8_t, TEAM_BASE *>> others;
            for (int32_t i = 0; i < table->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(table->get_record(i));
                // Keeps only first teams of clubs in this league and of the same nation. A league
                // that spans nations therefore lists just the first team's compatriots.
                if (!team || team == first || !team->get_club() || league_of(team) != league ||
                    team->get_kind() != TEAM_BASE::first_team || team->get_nation() != nation)
                    continue;
                others.emplace_back(running ? league->get_team_position(team) : uint8_t(0), team);
            }
            // A running league lists its table's first entries in table order.
            if (running)
                std::stable_sort(others.begin(), others.end(),
                                 [](const auto &a, const auto &b) { return a.first < b.first; });
            const size_t most = size_t(running ? league_table_entries - 1 : league_teams_without_table);
            for (size_t i = 0; i < others.size() && i < most; ++i)
                add(others[i].second, 3);
        }
        // The nation's first team comes after the league teams. Returning here keeps clubs out of
        // the continent list below.
        add(nation->get_first_team(), 4);
        return;
    }
    // A non-null table also proves that the database exists, which the next lookup depends on.
    if (!first || !first->is_national() || !nation || !table)
        return;
    const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
    // The continent must be set as well as equal; otherwise two nations without one would count as
    // neighbours.
    for (int32_t i = 0; nations && i < nations->get_count(); ++i)
        if (auto *other = dynamic_cast<NATION *>(nations->get_record(i));
            other && other != nation && other->get_continent() &&
            other->get_continent() == nation->get_continent())
            add(other->get_first_team(), 4);
}

// The count goes first and tells the reader how many pairs of team and kind follow. The list holds
// no null teams, because collect_linked_teams leaves them out.
bool write_linked_teams(DATA_STREAM &stream, const TS_LINKED_TEAMS &teams)
{
    if (!stream.write_char(uint8_t(teams.get_count())))
        return false;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (!DATABASE::write_team_reference(teams.get(i).team, stream, 0, false) ||
            !stream.write_char(teams.get(i).kind))
            return false;
    return true;
}

// One byte tells a held slot, a free slot and the end apart. With 100 slots, held ones are 0 to
// 99, free ones run from -2 for slot 0 (byte 254) to -101 for slot 99 (byte 155), and 255 is the
// end.
bool write_squad_number_slots(DATA_STREAM &stream, const int32_t *holders, int32_t slot_count)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // More slots would make the held and free byte ranges meet, so the count is capped before the
    // loop.
    slot_count = std::min(slot_count, team_screen_rows::number_slot_count);
    for (int32_t slot = slot_count - 1; slot >= 0; --slot) {
        // A slot also counts as free when the persons table is absent or has nobody at that index.
        // A holder found here implies a database, so the reference below can be written.
        PERSON *holder = holders[slot] < 0 || !persons ? nullptr : persons->get_person(holders[slot]);
        if (!holder) {
            if (!stream.write_char(uint8_t(-(slot + 2))))
                return false;
            continue;
        }
        if (!stream.write_char(uint8_t(slot)) || !database->write_person_reference(holder, stream, 0))
            return false;
    }
    return stream.write_char(uint8_t(-1));
}

// A missing session still sends the end mark, which the reader takes as a table without slots.
bool write_squad_numbers(DATA_STREAM &stream, const SQUAD_NUMBERS_EDIT_SESSION *session)
{
    if (!session)
        return stream.write_char(uint8_t(-1));
    return write_squad_number_slots(stream, session->numbers, SQUAD_NUMBERS_EDIT_SESSION::number_count);
}

// Sends place_count strings even without a tactics manager, since the block has no count or end
// mark. Each place starts with a new string, so a name cannot carry over from the place before.
bool write_position_names(DATA_STREAM &stream, const TEAM_BASE *team)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    for (int32_t place = 0; place < team_screen_rows::place_count; ++place) {
        STRING name;
        if (tactics)
            tactics->get_position_string(team, place, name, TACTICS_MANAGER::current_set);
        if (!name.pack(stream))
            return false;
    }
    return true;
}

bool write_selected_players(DATA_STREAM &stream, const TEAM_BASE *team)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    const HUMAN_TACTICS_DATA *data = tactics ? tactics->find_team_tactics_data(team) : nullptr;
    DATABASE *database = get_database();
    // The database is tested first, so its absence fails before a byte is written. A team without
    // tactics data sends index 0.
    if (!database || !stream.write_short(data ? data->get_current_index(team) : int16_t(0)))
        return false;
    for (int32_t place = 0; place < team_screen_rows::place_count; ++place) {
        // Null for an empty place is still handed to the reference writer, so position in the
        // stream is what identifies the place.
        const PLAYER *player =
            tactics ? tactics->get_selected_player(team, place, TACTICS_MANAGER::current_set) : nullptr;
        if (!database->write_person_reference(player, stream, 0))
            return false;
    }
    return true;
}

bool write_saved_tactics(DATA_STREAM &stream, const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    const HUMAN_TACTICS_DATA *data = tactics && human ? tactics->find_human_tactics_data(human) : nullptr;
    // What is sent is the set's own index, not a running number. If sets 0 and 2 belong to the
    // team, the stream holds 0, name, 2, name, -1.
    for (int16_t i = 0; data && team && i < data->get_count(); ++i) {
        const TACTICS_INFO *info = data->get_tactics_info(i);
        // Teams are matched by unique id and not by pointer, so a set counts even if it refers to
        // the team through another object.
        if (!info || !info->get_team() || info->get_team()->get_unique_id() != team->get_unique_id())
            continue;
        if (!stream.write_short(i) || !info->name.pack(stream))
            return false;
    }
    // Real indices start at 0, so -1 cannot be mistaken for one. It is sent even when there is no
    // human, team or data.
    return stream.write_short(-1);
}

namespace {

// The kind a move under way is shown as: loan, trial, enquiry, draft, else a transfer.
uint8_t display_kind(uint8_t offer_kind)
{
    switch (offer_kind) {
    case offer_kinds::loan:
        return 3;
    case offer_kinds::trial:
        return 7;
    case offer_kinds::enquiry:
        return 12;
    case offer_kinds::draft:
        return 8;
    default:
        return 1;
    }
}

// The side that holds the player: his contract's team, else the team he plays for.
TEAM_BASE *holding_side(const PERSON *person)
{
    // For a player on loan this is the club that holds his contract, not the one he plays for.
    if (!person)
        return nullptr;
    TEAM_BASE *holder = person->get_contract_first_team();
    return holder ? holder : person->get_club_team();
}

// False for a null human, so a side without a human manager cannot match by comparing null with
// null.
bool is_managed_by(const TEAM_BASE *team, const HUMAN_NON_PLAYER *human)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side && human && PERSON::as_human_non_player(side->get_manager()) == human;
}

} // namespace

// Works in two passes over one list: the human's bids are written first and strike out the market
// offers they replace, then the offers left are written. Swapping the passes would show the same
// move twice.
bool write_transfer_offers(DATA_STREAM &stream, TEAM_BASE *shown, HUMAN_NON_PLAYER *human)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    ARRAY<TRANSFER_OFFER *, int32_t> offers;
    const TRANSFER_MANAGER *market = get_transfer_manager();
    if (market && shown)
        market->list_offers_involving_team(shown, &offers);

    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // The list returned by the session manager is owned here and is freed on every return path.
    std::unique_ptr<EDIT_SESSION_LIST> bids(
        sessions && human ? sessions->get_committed_edit_sessions(human, TRANSFER_OFFER_EDIT_SESSION::type) : nullptr);
    for (int32_t i = 0; bids && i < bids->get_count(); ++i) {
        const auto *bid = dynamic_cast<const TRANSFER_OFFER_EDIT_SESSION *>(bids->get(i));
        if (!bid)
            continue;
        const TRANSFER_OFFER_CONTEXT &context = bid->get_context();
        PERSON *player = context.person;
        // The holding team recorded by the session takes precedence; the player's contract or club
        // is used only when it has none.
        TEAM_BASE *seller = bid->get_holding_team() ? bid->get_holding_team() : holding_side(player);
        // A bid concerns the shown team when that team is buying, holds the player's contract or
        // has him playing for it.
        const bool concerns_shown =
            shown && (context.team == shown || (player && (player->get_contract_first_team() == shown ||
                                                           player->get_club_team() == shown)));
        // Where a bid names a buying team, it counts only while this human manages that side.
        if (!concerns_shown || (context.team && !is_managed_by(context.team, human)))
            continue;
        // His bid stands for the market's offer of the same buyer for the same player.
        for (int32_t n = offers.get_count() - 1; n >= 0; --n) {
            const TRANSFER_OFFER *offer = offers.get(n);
            if (offer && offer->get_buying_team() == context.team && offer->get_person() == player)
                offers.remove(n, false, true);
        }
        const TRANSFER_OFFER_STATE &state = bid->get_submitted_state();
        // Comes after the removal above on purpose: a rejected or withdrawn bid writes nothing but
        // still hides the market's offer.
        if (state.action == TRANSFER_OFFER_STATE::reject_action || state.action == TRANSFER_OFFER_STATE::cancel_action)
            continue;
        // Uses the same field order as the market's offers below: buyer, seller, player, fee,
        // status, kind. The status is 1 for a counter-offer and 0 otherwise.
        if (!DATABASE::write_team_reference(context.team, stream, 0, false) ||
            !DATABASE::write_team_reference(seller, stream, 0, false) ||
            !database->write_person_reference(player, stream, 0) || !stream.write_long(state.fee) ||
            !stream.write_char(state.action == TRANSFER_OFFER_STATE::counter_action ? 1 : 0) ||
            !stream.write_char(display_kind(state.kind)))
            return false;
    }

    for (int32_t i = 0; market && i < offers.get_count(); ++i) {
        const TRANSFER_OFFER *offer = offers.get(i);
        // An offer without a buyer has to be skipped, because a null team in first place would
        // read as the end of the list.
        if (!offer || !offer->get_buying_team() || !offer->is_visible_to(human))
            continue;
        // A draft is sent with status 0 whatever its state.
        const uint8_t status = offer->get_kind() == offer_kinds::draft ? 0 : offer->get_state();
        if (!DATABASE::write_team_reference(offer->get_buying_team(), stream, 0, false) ||
            !DATABASE::write_team_reference(holding_side(offer->get_person()), stream, 0, false) ||
            !database->write_person_reference(offer->get_person(), stream, 0) || !stream.write_long(offer->get_fee()) ||
            !stream.write_char(status) || !stream.write_char(display_kind(offer->get_kind())))
            return false;
        // The date follows only this status, so the reader must look at the status byte to know
        // whether one is there.
        if (status == offer_states::agreed_for_date && !market->get_future_transfer_date(offer).pack(stream))
            return false;
    }
    return DATABASE::write_team_reference(nullptr, stream, 0, false);
}
