/*
 * Answers the person screen's request by gathering all it shows of one person and packing it into
 * a reply message. server_receive finds the manager behind the client and calls
 * write_person_screen_reply, which checks the request, writes the common blocks in a fixed order,
 * then the transfer block and the part for the asked page. The order and width of the writes are
 * the format that PERSON_SCREEN_DATA, PS_CONTRACT and PS_TRANSFER_INFO read back, so neither may
 * change on one side alone. Lists go out either with a count that is clamped to its field or with
 * a closing null reference. Missing values are filled with 0 or 255 so that the fields after them
 * stay in place.
 */
#include "game_screens/person_screen_server.h"

#include "competitions/player_stats_history.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/injury.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_language_table.h"
#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "database/persons/scouted_person_tag.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen.h"
#include "kernel/process.h"
#include "managers/awards/person_history.h"
#include "managers/awards/staff_records.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/recent_items_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/morale/player_happiness_info.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/training/training_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "news/player_description.h"
#include "screen_framework/screen_server.h"

#include <algorithm>
#include <memory>

namespace {

namespace codes = person_screen_codes;
namespace bits = person_fitness_bits;

// Marks a value as absent. A reader that takes the byte as signed sees -1, as with the contract
// kind and the restriction; the squad number stays unsigned and keeps 255.
constexpr uint8_t no_byte = 0xFF;
// An offer in this state is agreed and waits for its transfer date.
constexpr uint8_t agreed_offer_state = 19;
// The largest counts that fit an unsigned byte and a signed short. Lists are cut to them before
// the count is written, so the count matches the entries that follow.
constexpr int32_t byte_count_limit = 255;
constexpr int32_t short_count_limit = 32767;

bool write_team(const TEAM_BASE *team, MESSAGE &reply)
{
    return DATABASE::write_team_reference(team, reply, 0, false);
}

bool write_date(const QV_SHORT_DATE &date, MESSAGE &reply)
{
    return date.pack(reply);
}

QV_SHORT_DATE today()
{
    // Without a database the default date stands in.
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// His details are still being entered on the add-manager screen.
bool is_being_added(HUMAN_NON_PLAYER *human)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    auto *session = sessions ? dynamic_cast<ADD_MANAGER_EDIT_SESSION *>(sessions->find_edit_session(
                                   human, edit_session_types::add_manager, -1, -1))
                             : nullptr;
    // A session that is already done no longer counts, so the manager can be shown once his entry
    // is finished.
    return session && !session->is_done();
}

// Tells whether the request gets no reply because of who the person is: nobody, someone retired, a
// director or chairman without the set_at_new_game flag, or a manager still being entered. The
// null test comes first because every later test uses the person.
bool is_dropped(PERSON *person)
{
    if (!person || person->is_retired() || PERSON::as_retired_person(person))
        return true;
    const uint8_t job = person->get_club_job();
    if (!job_is_player(job) && (job_is_director(job) || job_is_chairman(job)) &&
        !(person->get_flags() & person_flags::set_at_new_game))
        return true;
    if (HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(person))
        if (is_being_added(human))
            return true;
    return false;
}

// The job the reply names: the club-side job when he has a contract team, else the
// national-side job when he has a national side.
uint8_t reply_job(const PERSON &person, const TEAM_BASE *national, const TEAM_BASE *contract_team)
{
    if (contract_team)
        return person.get_club_job();
    if (national)
        return person.get_national_job();
    return person.get_club_job();
}

// Tells whether the history page has something to show, trying the cheap tests before those that
// build lists. A player with a club team counts at once, even with empty lists. Each list is
// handed to a unique_ptr and freed again on leaving its block.
bool has_history(PERSON *person)
{
    if (person->is_virtual())
        return false;
    if (person->is_player() && person->get_club_team())
        return true;
    if (person->is_player()) {
        std::unique_ptr<DEL_ARRAY<DATA_STREAM_CLIENT *, int32_t>> injuries(person->get_injury_history());
        if (injuries && injuries->get_count() > 0)
            return true;
    }
    if (const ACTUAL_PERSON *actual = PERSON::as_actual_person(person)) {
        std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> career(actual->get_history_list());
        if (career && career->get_count() > 0)
            return true;
    }
    if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager()) {
        std::unique_ptr<PLAYER_STATS_HISTORY_LIST> seasons(stats->get_stats_history_list(person, false));
        if (seasons && seasons->get_count() > 0)
            return true;
    }
    return false;
}

// One person for the linked list with his team kind, or -1 for staff and scouts; the same pair
// that PS_LINKED_PERSON holds on the screen's side.
struct LINKED_ENTRY
{
    PERSON *person;
    int8_t kind;
};

// Walks all teams of the club side's owner, so someone in one team is linked with the players and
// staff of its other teams as well. The person himself is not left out. Without a club team or an
// owner the list stays empty.
void collect_linked(const PERSON &person, std::vector<LINKED_ENTRY> &out)
{
    const TEAM_BASE *side = person.get_club_team();
    TEAM_CONTAINER *container = side ? side->get_owner() : nullptr;
    if (!container)
        return;
    for (int32_t t = 0; t < container->get_team_count(); ++t) {
        auto *team = dynamic_cast<TEAM *>(container->get_team(t));
        // An owner's team that is not a TEAM has no player and staff lists to walk here.
        if (!team)
            continue;
        auto &players = team->get_players();
        for (int32_t i = 0; i < players.get_count(); ++i)
            if (PLAYER *player = players.get(i).get(); player && !player->is_virtual())
                out.push_back({player, int8_t(team->get_kind())});
        for (auto *list : {&team->get_coaching_staff(), &team->get_physio_staff()})
            for (int32_t i = 0; i < list->get_count(); ++i)
                if (NON_PLAYER *staff = list->get(i).get())
                    out.push_back({staff, -1});
    }
    // Scouts belong to the club and not to one of its teams, so they are added once, after the
    // team loop, and only when the owner is a CLUB.
    if (auto *club = dynamic_cast<CLUB *>(container)) {
        auto &scouts = club->get_scouts();
        for (int32_t i = 0; i < scouts.get_count(); ++i)
            if (NON_PLAYER *scout = scouts.get(i).get())
                out.push_back({scout, -1});
    }
}

bool write_linked(MESSAGE &reply, const PERSON &person, const DATABASE &database)
{
    std::vector<LINKED_ENTRY> entries;
    collect_linked(person, entries);
    // The count is a short written first: the list stops at what it can say.
    const int32_t count = std::min<int32_t>(int32_t(entries.size()), short_count_limit);
    if (!reply.write_short(int16_t(count)))
        return false;
    // The kind goes as an unsigned byte: -1 is sent as 255 and becomes -1 again in the signed
    // team_kind. The entries go out in the order collected; sorting is left to the receiving side.
    for (int32_t i = 0; i < count; ++i)
        if (!database.write_person_reference(entries[size_t(i)].person, reply, 0) ||
            !reply.write_char(uint8_t(entries[size_t(i)].kind)))
            return false;
    return true;
}

// Positions, one statistics record for each category, and the squad number. It is written for
// players only, and the reader is told by its is_player argument whether to expect it.
bool write_player_block(MESSAGE &reply, PERSON &person)
{
    auto *player = PERSON::as_player(&person);
    const PLAYING_DATA *playing = player ? player->get_playing_data() : nullptr;
    const uint16_t positions = playing ? playing->get_positions().get_flags() : 0;
    if (!reply.write_unsigned_short(positions))
        return false;
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(&person);
    const PLAYER_STATS_INFO *info = actual ? actual->get_stats_info() : nullptr;
    // Each category starts with a presence byte, and the record follows only after a 1. A player
    // without statistics therefore sends a 0 for each category and nothing more.
    for (int32_t category = 0; category < codes::stats_categories; ++category) {
        const PLAYER_STATS *stats = info ? info->get_category_stats(category) : nullptr;
        if (!reply.write_char(stats ? 1 : 0) || (stats && !stats->pack(reply)))
            return false;
    }
    const TEAM_BASE *team = person.get_club_team();
    // The number is asked for the club team; without one 255 goes, which is also the default of
    // squad_number on the receiving side.
    return reply.write_char(team && player ? player->get_squad_number_for(team, false) : no_byte);
}

// Sends the contract with the club team, or with the national team when there is no club team. The
// fields follow the order of PS_CONTRACT::read, from the kind to the age.
bool write_contract_block(MESSAGE &reply, PERSON &person)
{
    const TEAM_BASE *side = person.get_club_team() ? person.get_club_team() : person.get_national_team();
    const CONTRACT *contract = side ? person.get_contract_with(side) : nullptr;
    // A single 255 is the whole block when there is no contract: the reader takes it as the kind
    // -1 and stops there.
    if (!contract)
        return reply.write_char(no_byte);
    const uint8_t kind = contract->get_kind();
    // Only a full contract can carry the full-time flag; a loan or trial sends 0 whatever the
    // contract says.
    const uint8_t full_time = kind == contract_kinds::full && contract->is_full_time() ? 1 : 0;
    // A squad status is sent only for a player with a club team. Staff, and players whose contract
    // is with a national team, get -1.
    const int8_t status = person.is_player() && person.get_club_team() ? contract->get_squad_status() : -1;
    if (!reply.write_char(kind) || !reply.write_char(full_time) || !reply.write_long(contract->weekly_wage) ||
        !write_date(contract->get_start_date(), reply) || !write_date(contract->get_end_date(), reply) ||
        !reply.write_char(contract->is_protected(&person) ? 1 : 0) || !reply.write_char(uint8_t(status)) ||
        !reply.write_long(contract->get_appearance_bonus()) || !reply.write_long(contract->get_goal_bonus()) ||
        !reply.write_long(contract->get_assist_bonus()) || !reply.write_long(contract->get_clean_sheet_bonus()))
        return false;
    const int32_t clauses = std::min<int32_t>(contract->get_clause_count(), byte_count_limit);
    if (!reply.write_char(uint8_t(clauses)))
        return false;
    for (int32_t i = 0; i < clauses; ++i) {
        const CONTRACT_CLAUSE *clause = contract->get_clause(i);
        // A missing clause still fills its byte and long with 0, because the count before the loop
        // has already announced it.
        if (!reply.write_char(clause ? clause->kind : 0) || !reply.write_long(clause ? clause->value : 0))
            return false;
    }
    return reply.write_char(person.get_age(nullptr));
}

// Copies what person_fitness_status needs out of the player, so that the rules themselves work on
// plain numbers and touch no game object. The injury status is optional: without one
// has_injury_status is not set here and the two status fields are not filled in.
PERSON_FITNESS_FACTS fitness_facts(const ACTUAL_PLAYER &player)
{
    PERSON_FITNESS_FACTS facts;
    facts.condition = player.get_fitness(false);
    facts.fitness = player.get_match_fitness(false);
    facts.fatigue = player.get_fatigue();
    facts.natural_fitness = player.get_natural_fitness();
    // Players carry no player-type record of their own: the byte counts 0.
    facts.type_byte = 0;
    // Attribute 0 decides the keeper bit, which is set from 15 upwards.
    facts.attribute_0 = player.get_data_value(0);
    const TEAM_BASE *team = player.get_club_team();
    const TEAM_CONTAINER *container = team ? team->get_owner() : nullptr;
    facts.before_season_start = container && container->is_before_season_start();
    if (const INJURY_STATUS *status = player.find_injury_status()) {
        facts.has_injury_status = true;
        facts.status_byte = status->get_load_level();
        facts.status_short = status->days_since_match;
    }
    return facts;
}

// The injuries, then the condition and the fitness status word. The block is self-contained, as it
// is sent twice for the profile and staff pages.
bool write_injury_block(MESSAGE &reply, PERSON &person)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(&person);
    // Anyone who is not a full player gets an empty list, a condition of -1 and no status bits, so
    // the block still has its count and its two closing shorts.
    if (!player)
        return reply.write_char(0) && reply.write_short(-1) && reply.write_short(0);
    const QV_SHORT_DATE date = today();
    const int32_t count = std::min<int32_t>(player->get_injury_count(), byte_count_limit);
    if (!reply.write_char(uint8_t(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const PLAYER_INJURY *injury = player->get_injury(i);
        if (!injury) {
            // A gap in the list still fills its entry, so the count holds.
            if (!DATABASE::write_record_reference_16(nullptr, reply) || !write_date(QV_SHORT_DATE(), reply) ||
                !SHORT_FIXTURE().pack(reply) || !reply.write_short(0) || !reply.write_char(0))
                return false;
            continue;
        }
        // The days are cut to what the short can hold: 40000 would go out as 32767 and not wrap to
        // a negative number.
        const int32_t days = std::min<int32_t>(injury->get_days_left(&date), short_count_limit);
        if (!DATABASE::write_record_reference_16(injury->get_injury(), reply) ||
            !write_date(injury->injury_date, reply) || !injury->match.pack(reply) ||
            !reply.write_short(int16_t(days)) || !reply.write_char(injury->cause))
            return false;
    }
    return reply.write_short(player->get_fitness(true)) &&
           reply.write_unsigned_short(person_fitness_status(fitness_facts(*player)));
}

// Gaps are taken out before the count is written, so the byte gives the bans that really follow.
// The injury list does it the other way and fills its gaps. Anyone but a full player sends a count
// of 0.
bool write_bans(MESSAGE &reply, PERSON &person)
{
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(&person);
    const int32_t count = player ? std::min<int32_t>(player->get_ban_count(), byte_count_limit) : 0;
    std::vector<const PLAYER_BAN *> bans;
    for (int32_t i = 0; i < count; ++i)
        if (const PLAYER_BAN *ban = player->get_ban(i))
            bans.push_back(ban);
    if (!reply.write_char(uint8_t(bans.size())))
        return false;
    for (const PLAYER_BAN *ban : bans)
        if (!ban->pack(reply))
            return false;
    return true;
}

// Attributes, feet, form, morale, then staff skills and preferences. Both the player part and the
// staff part are written for everyone, with fillers for the part that does not apply, so the block
// has the same length for a player and a coach.
bool write_profile_block(MESSAGE &reply, PERSON &person, HUMAN_NON_PLAYER *viewer)
{
    PLAYER *player = PERSON::as_player(&person);
    const FOG_OF_WAR *fog = get_fog_of_war();
    for (int32_t i = 0; i < codes::attribute_count; ++i) {
        uint8_t value = no_byte;
        // A value the fog of war hides goes as 255, which the signed attribute reads as -1. With
        // no viewer or no fog of war, nothing is hidden from a player's values.
        if (player && (!viewer || !fog || fog->can_see_player_attribute(viewer, &person, int8_t(i))))
            value = player->get_attribute(i);
        if (!reply.write_char(value))
            return false;
    }
    if (!reply.write_char(player ? player->get_left_foot() : 0) ||
        !reply.write_char(player ? player->get_right_foot() : 0))
        return false;
    const PLAYER_STATS_INFO *info = player ? player->get_stats_info() : nullptr;
    for (int32_t i = 0; i < codes::form_count; ++i)
        if (!reply.write_char(info ? uint8_t(info->ratings[i]) : 0))
            return false;
    // Morale is the happiness kept in the contract with the contract first team; without such a
    // contract it goes as 0.
    const TEAM_BASE *first = person.get_contract_first_team();
    const CONTRACT *contract = first ? person.get_contract_with(first) : nullptr;
    if (!reply.write_char(contract ? uint8_t(contract->happiness) : 0))
        return false;
    NON_PLAYER *staff = PERSON::as_non_player(&person);
    for (int32_t i = 0; i < codes::staff_attribute_count; ++i)
        if (!reply.write_char(staff ? uint8_t(staff->get_staff_skill(i)) : no_byte))
            return false;
    // The preferred formation, then the playing style, mentality, pressing, coaching
    // and marking preferences.
    const int32_t preferences[] = {3, 17, 10, 2, 7};
    // The formation comes from its own getter and the five preferences from the attributes.
    // Together they are the six bytes of staff_styles, in this order.
    if (!reply.write_char(staff ? staff->get_preferred_formation() : no_byte))
        return false;
    for (int32_t preference : preferences)
        if (!reply.write_char(staff ? uint8_t(staff->get_attribute(preference)) : no_byte))
            return false;
    return true;
}

// Writes the happiness reasons, concerns, morale and description flags, then the staff records
// behind a presence byte. Without a contract with the contract first team the reasons, concerns
// and morale are all 0.
bool write_information_page(MESSAGE &reply, PERSON &person, HUMAN_NON_PLAYER *viewer)
{
    const TEAM_BASE *first = person.get_contract_first_team();
    const CONTRACT *contract = first ? person.get_contract_with(first) : nullptr;
    uint64_t reasons = 0;
    uint64_t concerns = 0;
    uint8_t morale = 0;
    if (contract) {
        reasons = contract->happiness_reasons;
        morale = uint8_t(contract->happiness);
        uint32_t low = 0;
        uint32_t high = 0;
        if (MORALE_MANAGER *manager = get_morale_manager())
            manager->predict_concerns(&person, low, high);
        // The high half is widened before the shift, since shifting a 32-bit value by 32 is
        // undefined. With high 1 and low 2 the word is 0x100000002.
        concerns = (uint64_t(high) << 32) | low;
    }
    // Only a player is described; for others the flags of an untouched description are sent.
    PLAYER_DESCRIPTION description;
    if (person.is_player())
        description.describe_player(&person, viewer);
    // The relationship flags and the happiness detail are not kept by this game: both
    // go as 0.
    if (!reply.write_int64(int64_t(reasons)) || !reply.write_short(0) || !reply.write_int64(int64_t(concerns)) ||
        !reply.write_char(morale) || !reply.write_char(0) || !reply.write_int64(int64_t(description.get_flags())))
        return false;
    ACTUAL_NON_PLAYER *staff = PERSON::as_actual_non_player(&person);
    const STAFF_RECORDS *records = staff ? staff->find_staff_records() : nullptr;
    if (!reply.write_char(records ? 1 : 0))
        return false;
    return !records || records->pack(reply);
}

// Tells whether the season of this entry spans two years, by the rule group of the team's owner.
// An entry without a team, owner or rule group gives 0.
uint8_t two_year_season(const PLAYER_STATS_HISTORY &entry)
{
    const TEAM_CONTAINER *owner = entry.team ? entry.team->get_owner() : nullptr;
    const RULE_GROUP *group = owner ? owner->get_rule_group() : nullptr;
    return group && group->is_season_across_years() ? 1 : 0;
}

// Writes three lists one after another: seasons, healed injuries and career lines. The season
// count is a long, the other two are shorts. Each list object lives until the function returns,
// which the pointers gathered from it rely on.
bool write_history_page(MESSAGE &reply, PERSON &person)
{
    PLAYER_STATS_MANAGER *stats = get_player_stats_manager();
    std::unique_ptr<PLAYER_STATS_HISTORY_LIST> seasons(stats ? stats->get_stats_history_list(&person, true) : nullptr);
    const int32_t season_count = seasons ? seasons->get_count() : 0;
    if (!reply.write_long(season_count))
        return false;
    for (int32_t i = 0; i < season_count; ++i) {
        PLAYER_STATS_HISTORY *entry = seasons->get(i);
        PLAYER_STATS_HISTORY blank;
        // A gap among the seasons is sent as a blank entry, since the count already includes it.
        if (!entry)
            entry = &blank;
        if (!reply.write_char(two_year_season(*entry)) || !entry->pack(reply))
            return false;
    }
    std::unique_ptr<DEL_ARRAY<DATA_STREAM_CLIENT *, int32_t>> injuries(
        PERSON::as_actual_player(&person) ? person.get_injury_history() : nullptr);
    // Gaps are dropped here before counting, and the limit applies to the records kept, not to
    // those looked at. The career lines below are gathered in the same way.
    std::vector<DATA_STREAM_CLIENT *> healed;
    for (int32_t i = 0; injuries && i < injuries->get_count() && int32_t(healed.size()) < short_count_limit; ++i)
        if (DATA_STREAM_CLIENT *record = injuries->get(i))
            healed.push_back(record);
    if (!reply.write_short(int16_t(healed.size())))
        return false;
    for (DATA_STREAM_CLIENT *record : healed)
        if (!record->pack(reply))
            return false;
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(&person);
    std::unique_ptr<DEL_ARRAY<PERSON_HISTORY *, int32_t>> career(actual ? actual->get_history_list() : nullptr);
    std::vector<PERSON_HISTORY *> lines;
    for (int32_t i = 0; career && i < career->get_count() && int32_t(lines.size()) < short_count_limit; ++i)
        if (PERSON_HISTORY *line = career->get(i))
            lines.push_back(line);
    if (!reply.write_short(int16_t(lines.size())))
        return false;
    for (PERSON_HISTORY *line : lines)
        if (!line->pack(reply))
            return false;
    return true;
}

// Languages the person speaks, in the two lists the transfer block carries.
void collect_languages(PERSON &person, std::vector<const LANGUAGE *> &fluent, std::vector<const LANGUAGE *> &basic)
{
    // The first language of his nationality goes first among the fluent ones, with no level asked
    // for. It comes before the database test, so it is listed even when there is no link table to
    // read.
    const NATION *nation = person.get_nationality();
    const LANGUAGE *own = nation ? nation->get_first_language() : nullptr;
    if (own)
        fluent.push_back(own);
    DATABASE *database = get_database();
    if (!database)
        return;
    const PERSON_LANGUAGE_TABLE &links = database->get_person_language_links();
    for (int32_t i = 0; i < links.get_count(); ++i) {
        const PERSON_LANGUAGE_LINK *link = links.get(i);
        // The table holds links of other persons too, so each link is matched to this one. His own
        // first language is skipped, as it would otherwise be listed twice.
        if (!link || link->person != &person || !link->language || link->language == own)
            continue;
        // A level of 6 or more counts as fluent; 5 goes into the basic list.
        auto &list = person.get_language_level(link->language, false) > 5 ? fluent : basic;
        if (int32_t(list.size()) <= codes::language_limit)
            list.push_back(link->language);
    }
}

// A count byte and then one reference for each language, as read_language_list expects. There is
// no closing null here, unlike the nations.
bool write_language_list(MESSAGE &reply, const std::vector<const LANGUAGE *> &list)
{
    if (!reply.write_char(uint8_t(list.size())))
        return false;
    for (const LANGUAGE *language : list)
        if (!DATABASE::write_record_reference_16(language, reply))
            return false;
    return true;
}

} // namespace

// Builds the status word from the facts alone, with no game state read or changed. The groups of
// tests are independent, so several bits can be set together, but the fitness group and the
// condition group each give at most one bit.
uint16_t person_fitness_status(const PERSON_FITNESS_FACTS &f)
{
    uint16_t word = 0;
    if (f.fatigue > 1000)
        word |= bits::jaded;
    // From 9000 upwards fitness gives no bit. At 8000 with a condition of 7000, a fatigue of 100
    // gives fitness_short and -1 gives fitness_low. With a condition of 6000, a fatigue of 400
    // gives unfit, but 600 gives fitness_short. Below 7000 only the condition decides.
    if (f.fitness <= 8999) {
        if (f.fitness >= 7000) {
            if (f.condition > 6499 || f.fatigue >= 500)
                word |= f.fatigue < 0 ? bits::fitness_low : bits::fitness_short;
            else
                word |= bits::unfit;
        } else {
            word |= f.condition > 6499 ? bits::fitness_low : bits::unfit;
        }
    }
    // Condition is judged on its own: at 7000 a fatigue of 500 gives tired and 501 gives
    // very_tired. Below 6500 it is very_tired whatever the fatigue.
    if (f.condition <= 8999) {
        if (f.condition >= 6500)
            word |= f.fatigue <= 500 ? bits::tired : bits::very_tired;
        else
            word |= bits::very_tired;
    }
    // Values from 7 to 14 set neither bit; the type byte below uses the same range.
    if (f.natural_fitness < 7)
        word |= bits::slow_recovery;
    if (f.natural_fitness > 14)
        word |= bits::quick_recovery;
    if (f.type_byte < 7)
        word |= bits::weak_type;
    if (f.type_byte > 14)
        word |= bits::strong_type;
    if (f.before_season_start)
        word |= bits::pre_season;
    // Each part is cut to a whole percentage before they are added. A condition of 10000 with a
    // fitness of 9999 gives 100 + 99, so the bit stays off.
    if (f.condition * 100 / 10000 + f.fitness * 100 / 10000 == 200)
        word |= bits::fully_fit;
    if (f.attribute_0 >= 15)
        word |= bits::keeper;
    // The division is a whole-number one: a load of 50 allows fewer than 2 days since the match,
    // while loads from 31 to 49 allow fewer than 1.
    if (f.has_injury_status && f.status_byte > 30 && f.status_short < f.status_byte / 25)
        word |= bits::strained;
    return word;
}

// Checks the request, then writes the whole reply after its header. False means the reply must not
// be sent, since it may be half written. Besides writing, it adds the person to the manager's
// recent items and has a player's training updated.
bool write_person_screen_reply(MESSAGE &request, MESSAGE &reply, HUMAN_NON_PLAYER *own,
                               const SELECT_SCREEN_INFO *context)
{
    DATABASE *database = get_database();
    if (!database)
        return false;
    PERSON *person = nullptr;
    uint32_t page = 0;
    PERSON *viewer = nullptr;
    // The request holds the person, the page, the viewer and, for the option page, one more byte.
    // They must be read in that order. The person is tested only after both reads have succeeded.
    if (!database->read_person_reference(person, request) || !request.read_unsigned_long(page) || is_dropped(person))
        return false;
    // The viewer decides whose fog of war and recent items the reply uses, so it must be
    // the window's own manager; the actions block is written for him.
    if (!database->read_person_reference(viewer, request) || !own || viewer != own)
        return false;
    uint8_t option = 0;
    // The option byte is looked for on its own page only, and one that cannot be read counts as 0
    // without refusing the request.
    if (page == codes::option_page && !request.read_char(option))
        option = 0;

    // This comes after all the request checks, so a refused request leaves no trace in the recent
    // items.
    if (RECENT_ITEMS_MANAGER *recent = get_recent_items_manager())
        recent->add_item(own, person, context);
    // The update runs before any block is written, so the reply is built from the player as it
    // leaves him.
    if (person->is_player() && !person->is_virtual())
        if (TRAINING_MANAGER *training = get_training_manager())
            training->update_player(person, 0);

    PLAYER_HAPPINESS_INFO happiness;
    happiness.fill(person, own);
    TEAM_BASE *national = person->get_national_team();
    TEAM_BASE *contract_team = person->get_contract_first_team();
    // The chain of tests stops at the first write that fails. From the happiness record to the
    // non-player flag this is the part read_common takes; the actions data and the page number
    // come before it.
    if (!write_person_actions_data(reply, person, own) || !reply.write_unsigned_long(page) ||
        !happiness.write(reply) || !write_team(national, reply) || !write_team(contract_team, reply) ||
        !reply.write_char(reply_job(*person, national, contract_team)) ||
        !write_date(person->get_date_of_birth(), reply) || !reply.write_char(person->get_age(nullptr)) ||
        !DATABASE::write_record_reference_16(person->get_nationality(), reply) ||
        !reply.write_char(person->get_international_caps()) || !reply.write_char(person->get_international_goals()) ||
        !reply.write_char(has_history(person) ? 1 : 0) || !write_linked(reply, *person, *database) ||
        !reply.write_char(person->is_non_player() ? 1 : 0))
        return false;
    if (person->is_player() && !write_player_block(reply, *person))
        return false;
    // The last byte is the playing restriction: 0 for a full player and -1 for anyone else.
    if (!write_contract_block(reply, *person) || !write_injury_block(reply, *person) || !write_bans(reply, *person) ||
        !reply.write_char(PERSON::as_actual_player(person) ? 0 : no_byte))
        return false;
    // The transfer block sits between the restriction and the page's part, the place where
    // read_rest looks for it.
    PERSON_SCREEN::send_transfer(reply, person, own);
    switch (page) {
    case codes::profile_page:
    case codes::staff_page:
        // The injury block goes out a second time here, after the one in the common part, so both
        // pages end with it.
        return write_profile_block(reply, *person, own) && write_injury_block(reply, *person);
    case codes::information_page:
        return write_information_page(reply, *person, own);
    case codes::option_page:
        // The option is sent back as it was asked for, or as 0 when it could not be read.
        return reply.write_char(option);
    case codes::history_page:
        return write_history_page(reply, *person);
    // A page with no part of its own is still a whole reply, made of the common blocks alone.
    default:
        return true;
    }
}

// Writes the transfer block in the order PS_TRANSFER_INFO::read takes it. Clubs, offers and
// nations end with a null reference; languages and scouting reports start with a count byte. What
// the viewer may see decides the offers, the agreed move, the reports and the pending flag. A null
// person writes nothing at all.
void PERSON_SCREEN::send_transfer(MESSAGE &reply, PERSON *person, HUMAN_NON_PLAYER *viewer)
{
    if (!person)
        return;
    ACTUAL_PLAYER *full = PERSON::as_actual_player(person);
    const TEAM_BASE *club_side = person->get_club_team();
    const TEAM_CONTAINER *own_club = club_side ? club_side->get_owner() : nullptr;

    // 1. The clubs that have him on their shortlists.
    if (full)
        if (SHORTLIST_MAN *shortlists = get_shortlist_man()) {
            ARRAY<CLUB *, int32_t> clubs;
            shortlists->get_shortlisting_clubs(person, clubs, true);
            for (int32_t i = 0; i < clubs.get_count(); ++i) {
                CLUB *club = clubs.get(i);
                // A null club must be skipped because the reader would take it as the end of the
                // list. His own club is left out as well.
                if (!club || club == own_club)
                    continue;
                const SHORTLIST_ENTRY *entry = shortlists->find_shortlist_entry(club, person);
                DATABASE::write_club_reference(club, reply);
                reply.write_char(entry ? entry->job : 0);
            }
        }
    // This closes the list for everyone, including staff, for whom no club is looked up.
    DATABASE::write_club_reference(nullptr, reply);

    // 2. and 3. The offers the viewer may see, and the agreed move among them.
    const TRANSFER_OFFER *agreed = nullptr;
    if (TRANSFER_MANAGER *transfers = get_transfer_manager()) {
        ARRAY<TRANSFER_OFFER *, int32_t> offers;
        transfers->count_open_offers(person, &offers);
        for (int32_t i = 0; i < offers.get_count(); ++i) {
            const TRANSFER_OFFER *offer = offers.get(i);
            if (!offer || !offer->is_visible_to(viewer))
                continue;
            // An offer can concern him without being for him: then he is the part exchange, and
            // the flag after the fee goes as 1. In that case the team shown is the contract first
            // team of the person the offer is for.
            const bool own_offer = offer->get_person() == person;
            PERSON *offered = offer->get_person();
            const TEAM_BASE *team = own_offer ? offer->get_buying_team()
                                              : (offered ? offered->get_contract_first_team() : nullptr);
            write_team(team, reply);
            reply.write_long(offer->get_fee());
            reply.write_char(own_offer ? 0 : 1);
            write_date(QV_SHORT_DATE(offer->get_due_date()), reply);
            reply.write_char(offer->get_kind() == offer_kinds::loan ? 1 : 0);
            // The loop goes on after a match, so with two agreed offers the later one is kept.
            if (offer->get_state() == agreed_offer_state)
                agreed = offer;
        }
    }
    write_team(nullptr, reply);
    // The agreed move follows its flag only when there is one, and it has the fields of an offer
    // without the loan flag.
    reply.write_char(agreed ? 1 : 0);
    if (agreed) {
        write_team(agreed->get_buying_team(), reply);
        reply.write_long(agreed->get_fee());
        reply.write_char(agreed->get_person() == person ? 0 : 1);
        write_date(QV_SHORT_DATE(agreed->get_due_date()), reply);
    }

    // 4. Availability, from his contract with his contract first team.
    const TEAM_BASE *first = person->get_contract_first_team();
    const CONTRACT *contract = first ? person->get_contract_with(first) : nullptr;
    reply.write_char(contract ? contract->transfer_status : 0);

    // 5. and 6. Languages and the nations he is linked with.
    std::vector<const LANGUAGE *> fluent;
    std::vector<const LANGUAGE *> basic;
    collect_languages(*person, fluent, basic);
    write_language_list(reply, fluent);
    write_language_list(reply, basic);
    std::vector<const NATION *> nations;
    // Only relationships whose target is a nation count, and a nation linked twice is listed once.
    // The list is cut at 255 nations, though it ends with a null reference and has no count.
    for (int32_t i = 0; i < person->get_relationship_count() && nations.size() < size_t(byte_count_limit); ++i)
        if (const RELATIONSHIP *link = person->get_relationship(i))
            if (const auto *nation = dynamic_cast<const NATION *>(link->target))
                if (std::find(nations.begin(), nations.end(), nation) == nations.end())
                    nations.push_back(nation);
    for (const NATION *nation : nations)
        DATABASE::write_record_reference_16(nation, reply);
    DATABASE::write_record_reference_16(nullptr, reply);

    // 7. and 8. Value and asking price.
    reply.write_long(full ? (club_side ? full->get_value() : 0) : -1);
    // The price follows the rule of the value before it: the player's own figure with a club team,
    // 0 for a full player without one, and -1 for anyone else.
    reply.write_long(full ? (club_side ? full->get_asking_price() : 0) : -1);

    // 9. The viewer's own scouting reports on him.
    ARRAY<SCOUTED_PERSON_TAG *, int32_t> reports;
    // Without a viewer or a scout manager the array stays empty and a count of 0 is sent.
    if (const SCOUT_MANAGER *scouts = get_scout_manager(); scouts && viewer)
        scouts->get_person_reports(person, viewer, reports);
    const int32_t report_count = std::min<int32_t>(reports.get_count(), byte_count_limit);
    reply.write_char(uint8_t(report_count));
    for (int32_t i = 0; i < report_count; ++i) {
        // A gap among the reports is packed as a blank tag, so that the count still holds and the
        // two bytes after the reports are found.
        SCOUTED_PERSON_TAG blank;
        const SCOUTED_PERSON_TAG *tag = reports.get(i);
        (tag ? tag : &blank)->pack(reply);
    }

    // 10. and 11. The offer policy and a free transfer the viewer has committed.
    reply.write_char(contract ? contract->automatic_answer : 0);
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // The session is looked up by viewer and by the person's index, so a free transfer committed
    // by another manager does not show here.
    const bool pending = viewer && sessions &&
                         sessions->find_committed_edit_session(viewer, edit_session_types::free_transfer,
                                                               person->get_index(), -1);
    reply.write_char(pending ? 1 : 0);
}

// Entry point for messages to this screen. A request with another code is ignored, and one that
// cannot be answered gets no reply at all, since the send comes only after the whole reply is
// written.
void PERSON_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (request.request_code != codes::request)
        return;
    GAME *game = get_game();
    // The manager is found from the client that asked, not from the message. Without a game or a
    // manager it stays null, and write_person_screen_reply then refuses the request.
    HUMAN_NON_PLAYER *own = game ? game->get_human_for_client(request) : nullptr;
    QVOS_MSG reply;
    // The header has to be in the reply before the data, so start_reply runs first and the data is
    // written only if it succeeds.
    if (!SCREEN_SERVER::start_reply(reply, codes::reply, request) || !write_person_screen_reply(message, reply, own, &request))
        return;
    // The process named in the request sends the reply, with the game as the fallback; when both
    // are null nothing is sent.
    PROCESS *server = request.server ? request.server : game;
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}
