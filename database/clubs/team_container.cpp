/*
 * Loads, links, saves and runs the record that owns a set of sides: a club, a league's own body or
 * a nation. Loading goes from the most derived class down to the container and leaves table
 * indices where references belong. The resolve methods then turn those indices into pointers, over
 * more than one pass when the world and the persons come from different files, and saving writes
 * the same fields back in the same order. The rest works on the resolved state: squads and staff
 * posts that must agree with what each person records of his side and job, one mixed list of
 * relationship links told apart by kind, the money and sponsorship of a club, and season dates
 * taken from a rule group or from fixed defaults.
 */
#include "database/clubs/team_container.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/clubs/transfer_info.h"
#include "database/database_table.h"
#include "database/stored_reference_stream.h"
#include "database/link_properties.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "foundation/data_stream.h"
#include "foundation/debug_trace.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "foundation/random.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace {

// LEAGUE_BODY_CLUB::save writes this as its type code where a plain club writes 0, so a different
// value changes how a saved body is marked.
constexpr int8_t league_body_club_code = 12;
constexpr uint32_t club_key = 0x636C7562u; // 'club'

} // namespace

// Reads the part that clubs and nations share. Without host the sides and links stay empty and
// nothing is left for resolve to do; with it the sides arrive as table indices, because the team
// table may not be filled yet. The base record is read last, and the order must stay that of save.
// A false return leaves the container partly filled.
bool TEAM_CONTAINER::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                          int32_t index, bool host)
{
    const int16_t version = database.get_layout_version();
    uint8_t kit_count = 0;
    // The kit count is checked against list_limit before any kit is read, so a damaged count fails
    // here and not after a long run of bad reads.
    if (!stream.read_char(nation_flag) || !stream.read_char(long_name_grammar) ||
        !stream.read_char(short_name_grammar) || !long_name.unpack(stream) || !short_name.unpack(stream) ||
        !stream.read_char(kit_count) || kit_count > list_limit)
        return false;
    kits.clear(false, true);
    for (int32_t i = 0; i < kit_count; ++i) {
        DB_COLOUR_PAIR kit;
        if (!kit.read(stream, version) || kits.add(kit) < 0)
            return false;
    }
    // A record can be loaded over older contents, so the lists are emptied first. teams_resolved
    // starts true because an empty list has nothing to link; it turns false just below once
    // indices have been read.
    teams.clear(false, true);
    stored_teams.clear(false, true);
    relationships.clear(false, true);
    teams_resolved = true;
    if (host) {
        uint8_t team_count = 0;
        // Each index takes four bytes, so a count of 3 needs 12 bytes left in the stream. The test
        // comes before the loop so that a false count adds nothing to the list.
        if (!stream.read_char(team_count) || team_count > list_limit || !stream_holds(stream, int64_t(team_count) * 4))
            return false;
        for (int32_t i = 0; i < team_count; ++i) {
            int32_t team_index = -1;
            if (!stream.read_long(team_index) || stored_teams.add(team_index) < 0)
                return false;
        }
        teams_resolved = false;
        if (!relationships.read_list(stream))
            return false;
    }
    return DATABASE_RECORD::load(stream, false, database, table_id, index, host);
}

namespace {

// Whether the pass under way links references to the tables the world file fills, or to
// the persons the people file fills; a saved game fills both.
bool pass_links_world(DATABASE &database)
{
    // An index of -1 names no record, so the probe learns nothing about a team. What counts is the
    // returned bool, which tells whether this pass links teams at all.
    STORED_REFERENCE<TEAM_BASE> probe;
    probe.set_stored_index(-1);
    return database.resolve_team(probe);
}

bool pass_links_persons(DATABASE &database)
{
    // Works as the team probe does: the reference names nobody, and the answer says whether this
    // pass links persons.
    STORED_REFERENCE<PERSON> probe;
    probe.set_stored_index(-1);
    return database.resolve_person(probe);
}

} // namespace

// May run once for each file that is loaded. Sides and links to anything but a person are joined
// in the pass that links the world, links to persons in the pass that links persons. What has been
// joined already is left alone, so a second run does not add the sides twice.
bool TEAM_CONTAINER::resolve(bool whole, DATABASE &database, bool host)
{
    if (!host)
        return true;
    const bool world = pass_links_world(database);
    const bool persons = pass_links_persons(database);
    if (world && !teams_resolved) {
        // A side that names nothing would meet every walk over the sides as a null.
        for (int32_t i = 0; i < stored_teams.get_count(); ++i) {
            STORED_REFERENCE<TEAM_BASE> field;
            field.set_stored_index(stored_teams.get(i));
            database.resolve_team(field);
            if (TEAM_BASE *team = field.get())
                teams.add(team);
        }
        // The indices have done their work. With teams_resolved set, save takes the sides from the
        // pointers and later passes skip this block.
        stored_teams.clear(false, true);
        teams_resolved = true;
    }
    // Persons come with the people file, after the world: a link to one waits for that
    // pass rather than being dropped for a person not yet there.
    for (int32_t i = relationships.get_count() - 1; i >= 0; --i) {
        RELATIONSHIP *link = relationships.get_element_address(i);
        const bool to_person = link->target_type == relationship_targets::person;
        // A link with a target is finished, and one whose tables are not linked in this pass has
        // to wait. Without the second test, a link to a person would be tried and removed during
        // the world pass.
        if (link->target || !(to_person ? persons : world))
            continue;
        if (!link->resolve(database))
            relationships.remove(i, false, true);
    }
    return true;
}

// Writes the fields in the order load reads them, in the current layout whatever version the
// record came from. Counts go out as one byte, which is why the lists must keep within list_limit.
bool TEAM_CONTAINER::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!stream.write_char(nation_flag) || !stream.write_char(long_name_grammar) ||
        !stream.write_char(short_name_grammar) || !long_name.pack(stream) || !short_name.pack(stream) ||
        !stream.write_char(static_cast<uint8_t>(kits.get_count())))
        return false;
    for (int32_t i = 0; i < kits.get_count(); ++i)
        if (!kits.get_element_address(i)->write(stream))
            return false;
    if (host) {
        // A container saved before its sides were linked writes the stored indices back unchanged,
        // so nothing is lost by saving between the passes.
        const int32_t team_count = teams_resolved ? teams.get_count() : stored_teams.get_count();
        if (!stream.write_char(static_cast<uint8_t>(team_count)))
            return false;
        for (int32_t i = 0; i < team_count; ++i) {
            const TEAM_BASE *team = teams_resolved ? teams.get(i) : nullptr;
            // A null side, or one without a place in the team table, is written as -1 and not left
            // out, because the count has already gone into the stream. Resolving drops such an
            // entry after the next load.
            const int32_t team_index =
                teams_resolved ? (team && team->get_index() >= 0 ? team->get_index() : -1) : stored_teams.get(i);
            if (!stream.write_long(team_index))
                return false;
        }
        if (!relationships.write_list(stream))
            return false;
    }
    return DATABASE_RECORD::save(stream, false, host);
}

// Holds for three clubs picked by their unique ids. A nation is turned away first, so a nation
// that shares one of these ids does not match.
bool TEAM_CONTAINER::is_outside_own_association() const
{
    if (!is_club())
        return false;
    const int32_t id = get_unique_id();
    return id == 109132 || id == 109133 || id == 4400013;
}

// Drops links to persons whose table index is negative, which is how a removed record is told
// here. The walk runs from the end because a removal moves the later entries down.
void TEAM_CONTAINER::drop_removed_persons()
{
    for (int32_t i = relationships.get_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = relationships.get_element_address(i);
        if (link->target_type == relationship_targets::person && link->target && link->target->get_index() < 0)
            relationships.remove(i, false, true);
    }
}

// Does for links to clubs and teams what drop_removed_persons does for persons. Links of other
// target types are left alone.
void TEAM_CONTAINER::drop_removed_clubs_and_teams()
{
    for (int32_t i = relationships.get_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = relationships.get_element_address(i);
        const bool club_or_team =
            link->target_type == relationship_targets::club || link->target_type == relationship_targets::team;
        if (club_or_team && link->target && link->target->get_index() < 0)
            relationships.remove(i, false, true);
    }
}

// Chooses the name by words found in the format: "long" first, then a nickname for a club that has
// one, else the short name. The returned grammar code belongs to the name chosen, so the two must
// change together. A null format counts as empty and gives the short name.
uint8_t TEAM_CONTAINER::get_text(RAW_STRING &output, const char *format) const
{
    if (!format)
        format = "";
    if (std::strstr(format, "long")) {
        output = long_name;
        return long_name_grammar;
    }
    const CLUB *club = is_club() ? exact_or_dynamic_cast<const CLUB>(this) : nullptr;
    const bool without_the = std::strstr(format, "nickname_no_the_english_only") != nullptr;
    // The longer key contains the word "nickname" too, so it is looked for separately to learn
    // whether the article must go. A club with an empty nickname falls through to its short name.
    if (club && club->nickname.get_length() > 0 && (without_the || std::strstr(format, "nickname"))) {
        output = club->nickname;
        // Only a leading "The " with its space is cut: "The Reds" becomes "Reds", while "Theatre"
        // stays whole. The grammar code is the same with or without the article.
        if (without_the && std::strncmp(output.get_text(), "The ", 4) == 0)
            output = RAW_STRING(output.get_text() + 4);
        return club->nickname_grammar;
    }
    output = short_name;
    return short_name_grammar;
}

// A negative position is reported as an error, while one past the end quietly gives null, so
// asking a container without sides for get_team(0) is allowed. The position is that in the list
// and not the team kind; get_first_team searches by kind.
TEAM_BASE *TEAM_CONTAINER::get_team(int32_t i) const
{
    if (i < 0) {
        report_array_out_of_bounds();
        return nullptr;
    }
    return i < teams.get_count() ? teams.get(i) : nullptr;
}

TEAM_BASE *TEAM_CONTAINER::get_team_of_kind(int32_t kind) const
{
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM_BASE *team = teams.get(i);
        if (team && team->get_kind() == kind)
            return team;
    }
    return nullptr;
}

// Writes the value to the sides of kind 0 and kind 2, the same two that get_reputation reads, so
// both give one answer. Missing sides are passed over, and the value is stored without a range
// check, unlike in change_reputation.
void TEAM_CONTAINER::set_reputation(int16_t value)
{
    for (const int32_t kind : {0, 2})
        if (TEAM *team = exact_or_dynamic_cast<TEAM>(get_team_of_kind(kind)))
            team->set_reputation(value);
}

// Moves the reputation of each of the two sides from its own present value, so a difference
// between them can remain. The result is kept from 1 to 10000: 9900 with a change of 200 gives
// 10000, and 50 with a change of -80 gives 1.
void TEAM_CONTAINER::change_reputation(int32_t change)
{
    for (const int32_t kind : {0, 2}) {
        TEAM *team = exact_or_dynamic_cast<TEAM>(get_team_of_kind(kind));
        if (!team)
            continue;
        // The sum is taken in 64 bits so that an extreme change cannot overflow, and it is limited
        // before the cast to 16 bits.
        const int64_t sum = int64_t(team->get_reputation()) + change;
        team->set_reputation(static_cast<int16_t>(sum <= 0 ? 1 : sum > 10000 ? 10000 : sum));
    }
}

namespace {

const TEAM *first_side_of(const TEAM_CONTAINER &container)
{
    return exact_or_dynamic_cast<const TEAM>(container.get_first_team());
}

} // namespace

// The club's spokesperson is the one whose standing the person judges. A nation has none here, so
// it answers with default_reputation, as does a club without a spokesperson or a call without a
// person.
int16_t TEAM_CONTAINER::get_reputation_seen_by(const PERSON *person, bool as_player) const
{
    const PERSON *spokesperson = is_club() ? static_cast<const CLUB *>(this)->get_spokesperson(true) : nullptr;
    if (!spokesperson || !person)
        return default_reputation;
    return person->get_reputation_seen_by(spokesperson, as_player);
}

// Asks the first judge found: the manager, then the first team's assistant manager, then for a
// club its chairman. The answer therefore depends on who holds these posts and can change when
// they do.
int32_t TEAM_CONTAINER::judge_player_ability(const PERSON *player, int32_t kind, int32_t reference) const
{
    const TEAM *first = first_side_of(*this);
    const PERSON *judge = get_manager();
    if (!judge && first)
        judge = first->get_assistant_manager();
    if (!judge && is_club())
        judge = static_cast<const CLUB *>(this)->get_chairman();
    if (judge)
        return judge->judge_player_ability(player, kind, reference);
    // With nobody to judge, the figure comes straight from the stored abilities. A reference of
    // 6000 and an ability of 120 give 60 + 60 = 120; kind 1 takes the potential ability, every
    // other kind the current one. A person who is no player counts as ability 0.
    const PLAYER *judged = PERSON::as_player(const_cast<PERSON *>(player));
    const int32_t ability = !judged ? 0 : kind == 1 ? judged->get_potential_ability() : judged->get_current_ability();
    return reference / 100 + ability / 2;
}

// Two clubs compare when they share a division and their reputations lie less than 1000 apart: a
// gap of 999 passes, one of 1000 does not. Nations, a null other and clubs without a division
// never match, so two clubs that both lack a division are not taken as equals.
bool TEAM_CONTAINER::is_comparable_club(const TEAM_CONTAINER *other) const
{
    const CLUB *first = is_club() ? exact_or_dynamic_cast<const CLUB>(this) : nullptr;
    const CLUB *second = other && other->is_club() ? exact_or_dynamic_cast<const CLUB>(other) : nullptr;
    if (!first || !second)
        return false;
    const COMP *division = first->get_division();
    if (!division || division != second->get_division())
        return false;
    const int32_t gap = int32_t(get_reputation()) - other->get_reputation();
    return gap > -1000 && gap < 1000;
}

// Only the side at position 0 is asked. A container without sides, or whose first entry is not a
// TEAM, counts as not managed by a human.
bool TEAM_CONTAINER::is_human_managed(bool accept_any) const
{
    const TEAM *first = exact_or_dynamic_cast<const TEAM>(get_team(0));
    return first && first->is_human_managed(accept_any);
}

// The city comes from the first listed side's ground; null when there is no such side or no
// ground.
CITY *TEAM_CONTAINER::get_city() const
{
    const TEAM *first = exact_or_dynamic_cast<const TEAM>(get_team(0));
    const STADIUM *stadium = first ? first->get_stadium() : nullptr;
    return stadium ? stadium->get_city() : nullptr;
}

// Adds the coaching staff of every side to the end of the list, without clearing it and without
// looking for duplicates. The return value is the number of sides, not of persons added.
int32_t TEAM_CONTAINER::collect_staff(ARRAY<PERSON *, int32_t> &list) const
{
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM *team = exact_or_dynamic_cast<TEAM>(teams.get(i));
        if (!team)
            continue;
        auto &staff = team->get_coaching_staff();
        for (int32_t j = 0; j < staff.get_count(); ++j)
            if (PERSON *person = staff.get(j).get())
                list.add(person);
    }
    return teams.get_count();
}

// As with collect_staff, the list is added to and the number of sides comes back. A null list is
// allowed and gets that number alone.
int32_t TEAM_CONTAINER::collect_assistant_managers(ARRAY<PERSON *, int32_t> *list) const
{
    for (int32_t i = 0; list && i < teams.get_count(); ++i) {
        const TEAM *team = exact_or_dynamic_cast<const TEAM>(teams.get(i));
        if (PERSON *assistant = team ? team->get_assistant_manager() : nullptr)
            list->add(assistant);
    }
    return teams.get_count();
}

// With all set, the length of each squad list is summed, empty entries included; otherwise each
// side counts its real players itself.
int32_t TEAM_CONTAINER::count_players(bool all) const
{
    int32_t total = 0;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM *team = exact_or_dynamic_cast<TEAM>(teams.get(i));
        if (team)
            total += all ? team->get_players().get_count() : team->count_real_players();
    }
    return total;
}

// Fills at most n places, in the order of the sides and then of their squad lists, so a small n
// can leave the later sides out. Empty entries take no place. The caller's array must hold n
// pointers; a null array gives 0.
int32_t TEAM_CONTAINER::collect_players(int32_t n, PERSON **array) const
{
    int32_t taken = 0;
    for (int32_t i = 0; array && i < teams.get_count() && taken < n; ++i) {
        TEAM *team = exact_or_dynamic_cast<TEAM>(teams.get(i));
        if (!team)
            continue;
        auto &players = team->get_players();
        for (int32_t j = 0; j < players.get_count() && taken < n; ++j)
            if (PERSON *player = players.get(j).get())
                array[taken++] = player;
    }
    return taken;
}

// Unlike the collect methods this one clears the list first, so the returned count is that of the
// players found now. Sides that are not a TEAM, and empty squad entries, are skipped.
int32_t TEAM_CONTAINER::fill_player_list(ARRAY<PERSON *, int32_t> &list) const
{
    list.clear(false, false);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM *team = exact_or_dynamic_cast<TEAM>(teams.get(i));
        if (!team)
            continue;
        auto &players = team->get_players();
        for (int32_t j = 0; j < players.get_count(); ++j)
            if (PERSON *player = players.get(j).get())
                list.add(player);
    }
    return list.get_count();
}

namespace {

// Compares pointers and gives the first match. The player must not be null, since a null would
// match an empty entry of the squad; the callers make sure of it.
int32_t find_in_squad(TEAM &team, const PERSON *player)
{
    auto &players = team.get_players();
    for (int32_t i = 0; i < players.get_count(); ++i)
        if (players.get(i).get() == player)
            return i;
    return -1;
}

} // namespace

// Finds which of this container's sides a person belongs to. His own record is asked first and
// trusted if that side has this owner; only otherwise are the squads searched. The result is thus
// no proof that the side's squad lists him.
TEAM_BASE *TEAM_CONTAINER::find_team_of_person(const PERSON *player) const
{
    if (!player)
        return nullptr;
    // A person can have a club side and a national side at once, so the kind of container decides
    // which of the two counts.
    TEAM_BASE *own = is_club() ? player->get_club_team() : player->get_national_team();
    if (own && own->get_owner() == this)
        return own;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM *team = exact_or_dynamic_cast<TEAM>(teams.get(i));
        if (team && find_in_squad(*team, player) >= 0)
            return team;
    }
    return nullptr;
}

// Moves a player between two sides of the same owner, both in the squad lists and in his own
// record. Nothing happens when either side is missing, when both are the same or when the old
// squad does not list him.
void TEAM_CONTAINER::move_player_to_side(PERSON *player, int32_t kind)
{
    TEAM *old_side = exact_or_dynamic_cast<TEAM>(find_team_of_person(player));
    TEAM *new_side = exact_or_dynamic_cast<TEAM>(get_team_of_kind(kind));
    if (!old_side || !new_side || old_side == new_side)
        return;
    const int32_t at = find_in_squad(*old_side, player);
    if (at < 0)
        return;
    // The entry is copied and added to the new squad before the old one gives it up, so a failed
    // add leaves him where he was and he is never without a squad.
    STORED_REFERENCE<PLAYER> entry = old_side->get_players().get(at);
    if (new_side->get_players().add(entry) < 0)
        return;
    old_side->get_players().remove(at, false, true);
    // His record is changed only if it still names the old side. A player found through the squad
    // search may belong to another side by his own record, and that must not be overwritten.
    if (is_club()) {
        if (player->get_club_team() == old_side)
            player->set_club_team(new_side);
    } else if (player->get_national_team() == old_side) {
        player->set_national_team(new_side);
    }
}

int8_t TEAM_CONTAINER::get_favoured_person_level(const PERSON *person) const
{
    return relationships.get_level(1, person);
}

int8_t TEAM_CONTAINER::get_disliked_person_level(const PERSON *person) const
{
    return relationships.get_level(2, person);
}

// The level of the first link of kind 5 or 6 to the given container; later ones are not looked at.
// Without such a link, or for null, the answer is 0.
int8_t TEAM_CONTAINER::get_rival_level(const TEAM_CONTAINER *club) const
{
    for (int32_t i = 0; club && i < relationships.get_count(); ++i) {
        const RELATIONSHIP *link = relationships.get_element_address(i);
        if ((link->kind == 5 || link->kind == 6) && link->target == club)
            return link->level;
    }
    return 0;
}

bool TEAM_CONTAINER::is_job_candidate(const PERSON *person) const
{
    for (int32_t i = relationships.get_count() - 1; person && i >= 0; --i) {
        const RELATIONSHIP *link = relationships.get_element_address(i);
        if (link->kind == 50 && link->target == person)
            return true;
    }
    return false;
}

// best goes in as the score to beat and comes out raised to that of the person chosen. If nobody
// beats it, the result is null and best is unchanged, so one running figure can serve several
// searches.
NON_PLAYER *TEAM_CONTAINER::find_best_job_candidate(int32_t &best, NON_PLAYER *appointer) const
{
    NON_PLAYER *chosen = nullptr;
    TEAM_BASE *first = get_team(0);
    for (int32_t i = relationships.get_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = relationships.get_element_address(i);
        if (link->kind != 50)
            continue;
        NON_PLAYER *candidate = PERSON::as_non_player(dynamic_cast<PERSON *>(link->target));
        if (!candidate)
            continue;
        // The rating is raised by a fifth and cut to a whole number before it is compared: 52
        // becomes 62.4 and counts as 62. Since a score must be strictly higher, the later link in
        // the list wins a tie.
        const int32_t score =
            static_cast<int32_t>(candidate->get_job_rating(first, appointer, job_codes::manager) * 1.2);
        if (score > best) {
            best = score;
            chosen = candidate;
        }
    }
    return chosen;
}

RELATIONSHIP *TEAM_CONTAINER::get_link(int32_t i)
{
    return relationships.get_element_address(i);
}

int8_t TEAM_CONTAINER::get_link_count() const
{
    return relationships.get_count();
}

bool TEAM_CONTAINER::add_link(const RELATIONSHIP &link)
{
    return relationships.add(link) >= 0;
}

void TEAM_CONTAINER::remove_link(int32_t i)
{
    if (i >= 0 && i < relationships.get_count())
        relationships.remove(i, false, true);
}

// Gives three squad sizes for a reputation, the upper bound of each band excluded: 2499 gives 25,
// 18 and 30, while 2500 gives 26, 22 and 32.
void TEAM_CONTAINER::get_squad_size_guide(int32_t reputation, int32_t &first, int32_t &second, int32_t &third)
{
    if (reputation < 2500) {
        first = 25, second = 18, third = 30;
    } else if (reputation < 5250) {
        first = 26, second = 22, third = 32;
    } else if (reputation < 7250) {
        first = 28, second = 22, third = 35;
    } else {
        first = 30, second = 22, third = 40;
    }
}

// Makes a new side, files it into the team table and lists it here. Apart from a league body, a
// container stops at three sides; list_limit holds for all. The new side gets type NATIONAL_TEAM
// when the owner is not a club.
bool TEAM_CONTAINER::add_team(DATABASE &database, int32_t kind)
{
    if (!(is_club() && is_league_body()) && teams.get_count() >= 3)
        return false;
    if (teams.get_count() >= list_limit)
        return false;
    STADIUM *ground = nullptr;
    const TEAM *first = exact_or_dynamic_cast<const TEAM>(get_team(0));
    const TEAM *second = exact_or_dynamic_cast<const TEAM>(teams.get_count() > 1 ? get_team(1) : nullptr);
    // Where the second side plays away from the first team's ground, the new side shares that
    // other ground. TEAM::get_stadium falls back on the first team's ground, so a second side
    // without one of its own does not pass this test.
    if (first && second && second->get_stadium() != first->get_stadium()) {
        ground = second->get_stadium();
    } else {
        for (int32_t i = 0; i < relationships.get_count(); ++i) {
            const RELATIONSHIP *link = relationships.get_element_address(i);
            if (link->kind != 23)
                continue;
            // The first link of kind 23 offers a ground for one new side and is used up by it. It
            // leaves the list even when its target is not a stadium, in which case the side starts
            // without a ground.
            ground = dynamic_cast<STADIUM *>(link->target);
            relationships.remove(i, false, true);
            break;
        }
    }
    TEAM *side = is_club() ? new TEAM : new NATIONAL_TEAM;
    side->setup_new_side(database, this, kind, 1, ground);
    // The side is listed only after the table has taken it. If the table refuses, the side still
    // belongs to this method and must be deleted here.
    if (!database.get_table(table_ids::teams)->add_record(side)) {
        delete side;
        return false;
    }
    teams.add(side);
    return true;
}

// Sort order with the highest first-team reputation in front: 8000 against 6000 gives -2000, so a
// comes first. A container that is null or has no first team goes to the end, and two of those are
// equal.
int TEAM_CONTAINER::compare_containers_by_first_team_reputation(const TEAM_CONTAINER *a, const TEAM_CONTAINER *b)
{
    const TEAM *first = a ? exact_or_dynamic_cast<const TEAM>(a->get_first_team()) : nullptr;
    const TEAM *second = b ? exact_or_dynamic_cast<const TEAM>(b->get_first_team()) : nullptr;
    if (!first || !second)
        return (first ? 0 : 1) - (second ? 0 : 1);
    return int32_t(second->get_reputation()) - first->get_reputation();
}

// Column 0, 1 or 2 picks the colour within kit n; the column is used as an index unchecked when
// the kit exists, so callers must keep to that range. A kit the container lacks shows the default
// colours.
uint32_t TEAM_CONTAINER::get_colour(int32_t n, int32_t column) const
{
    const DB_COLOUR_PAIR *kit = kits.get_element_address(n);
    return kit ? kit->colours[column] : get_default_colour(column);
}

uint32_t TEAM_CONTAINER::get_default_colour(int32_t column)
{
    // White on black with grey trim.
    static constexpr uint32_t defaults[3] = {0xFFFFFFFFu, 0xFF000000u, 0xFF808080u};
    return column >= 0 && column < 3 ? defaults[column] : defaults[0];
}

uint32_t TEAM_CONTAINER::get_first_colour(int32_t n) const
{
    return get_colour(n, 0);
}

uint32_t TEAM_CONTAINER::get_second_colour(int32_t n) const
{
    return get_colour(n, 1);
}

uint32_t TEAM_CONTAINER::get_third_colour(int32_t n) const
{
    return get_colour(n, 2);
}

// Searches by team kind, so it finds the first team wherever it stands in the list. get_team(0)
// takes the list's first entry whatever its kind.
TEAM_BASE *TEAM_CONTAINER::get_first_team() const
{
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM_BASE *team = teams.get(i);
        if (team && team->get_kind() == TEAM_BASE::first_team)
            return team;
    }
    return nullptr;
}

PERSON *TEAM_CONTAINER::get_manager() const
{
    const TEAM *team = exact_or_dynamic_cast<const TEAM>(get_first_team());
    return team ? team->get_manager() : nullptr;
}

// The first team's reputation counts as soon as one is met. Failing that, the first side of kind 2
// speaks for the container, and without either the answer is 1500. The walk cannot stop at a side
// of kind 2, since a first team may still follow it.
int16_t TEAM_CONTAINER::get_reputation() const
{
    const TEAM *second = nullptr;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM *team = exact_or_dynamic_cast<const TEAM>(teams.get(i));
        if (!team)
            continue;
        if (team->get_kind() == TEAM_BASE::first_team)
            return team->get_reputation();
        if (team->get_kind() == 2 && !second)
            second = team;
    }
    return second ? second->get_reputation() : 1500;
}

// The pointers are set to null after deletion, so a second call does no harm. The sides are not
// deleted here.
void TEAM_CONTAINER::destroy()
{
    delete all_time_records;
    all_time_records = nullptr;
    delete season_records;
    season_records = nullptr;
    delete record_state;
    record_state = nullptr;
}

CLUB::~CLUB()
{
    destroy();
    delete sponsorship;
    delete finance;
}

// The club takes ownership of the object and deletes the one it had. Handing in the object already
// held changes nothing; without that test it would be deleted and then kept.
void CLUB::set_finance(CLUB_FINANCE_BASE *value)
{
    if (value == finance)
        return;
    delete finance;
    finance = value;
}

// Leaves the club with finances of the full kind. The salary cap matters only to a club that has
// no finances yet: it gets the salary-capped kind and is done. Any other club gets a full object
// in place of a basic one.
void CLUB::ensure_full_finances(bool salary_capped)
{
    if (!finance) {
        if (salary_capped) {
            finance = new MLS_FINANCE_BASE;
            return;
        }
        finance = new CLUB_FINANCE_BASE;
    }
    // The new object is built from the old one's money before set_finance deletes the old one, so
    // the balance carries over.
    if (!finance->is_full_finance())
        set_finance(new CLUB_FINANCE(this, finance->get_money()));
}

namespace {

// A rating counts from 1 to 20; anything else, such as 0 or 25, becomes 10.
uint8_t youth_rating(uint8_t stored)
{
    return stored >= 1 && stored <= 20 ? stored : 10;
}

// Reads a one-byte count and then one index for each member. The entries stay unresolved until
// CLUB::resolve has the persons. The list is cleared only once the count has proved possible.
bool read_staff_indices(ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list, DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count) || count > TEAM_CONTAINER::list_limit || !stream_holds(stream, int64_t(count) * 4))
        return false;
    list.clear(false, true);
    for (int32_t i = 0; i < count; ++i) {
        STORED_REFERENCE<NON_PLAYER> entry;
        if (!read_reference(entry, stream) || list.add(entry) < 0)
            return false;
    }
    return true;
}

bool write_staff_indices(const ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list, DATA_STREAM &stream)
{
    if (!stream.write_char(static_cast<uint8_t>(list.get_count())))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!write_reference(*list.get_element_address(i), stream))
            return false;
    return true;
}

// A 16-bit count of 32-bit entries; a negative count, or one the stream cannot hold, fails.
bool read_count_16(int16_t &count, DATA_STREAM &stream)
{
    return stream.read_short(count) && count >= 0 && stream_holds(stream, int64_t(count) * 4);
}

} // namespace

// Reads the club's own fields, then the host part, then the container's. Names and ratings that an
// older layout lacks get their defaults before the version is tested, so that a reused record
// keeps nothing of its earlier contents.
bool CLUB::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    const int16_t version = database.get_layout_version();
    if (!read_reference(nation, stream))
        return false;
    nickname = "";
    extra_name = "";
    youth_rating_a = 10;
    youth_rating_b = 10;
    if (version >= names_version) {
        // The ratings go through locals so that youth_rating can replace a value out of range
        // before it reaches the club.
        uint8_t rating_a = 0;
        uint8_t rating_b = 0;
        if (!stream.read_char(nickname_grammar) || !nickname.unpack(stream) || !stream.read_char(extra_name_grammar) ||
            !extra_name.unpack(stream) || !stream.read_char(rating_a) || !stream.read_char(rating_b))
            return false;
        youth_rating_a = youth_rating(rating_a);
        youth_rating_b = youth_rating(rating_b);
    }
    // Reset here because neither a load without host nor a layout before linked_player_version
    // reads this reference.
    linked_player.set_stored_index(-1);
    if (host && !load_host_part(stream, database, version))
        return false;
    if (!TEAM_CONTAINER::load(stream, false, database, table_id, index, host))
        return false;
    // The club goes into the table last, after every part has been read, so a club cut short in
    // the stream is not filed.
    return file_into_table(database, table_ids::clubs, index);
}

// The fields follow one another without markers, so every read must match save_host_part in width
// and order. Version tests choose between reading a field and giving it a default.
bool CLUB::load_host_part(DATA_STREAM &stream, DATABASE &database, int16_t version)
{
    int16_t standing = 0;
    if (!stream.read_char(status) || !stream.read_long(average_attendance) ||
        !stream.read_long(minimum_attendance) || !stream.read_long(maximum_attendance) ||
        !stream.read_char(training_facilities) || !stream.read_char(club_flags) ||
        !read_reference(chairman, stream) || !stream.read_short(standing) ||
        !read_staff_indices(directors, stream) || !read_staff_indices(scouts, stream))
        return false;
    // The word after the chairman keeps the club's standing against its board's
    // expectation: the morale checks read it between the club passes that measure it, so a
    // loaded game must judge the club as the unbroken one did. Older files hold 0 there, a
    // new club's standing.
    expectation_standing = static_cast<int8_t>(std::clamp<int16_t>(standing, INT8_MIN, INT8_MAX));
    // A stored status of 0 is taken as 2, so no loaded club keeps 0.
    if (status == 0)
        status = 2;
    if (minimum_attendance < 1500)
        minimum_attendance = 1500;
    // A missing maximum is taken as a quarter above the average: an average of 12000 gives 15000.
    // The floor of 10000 then applies to stored and derived figures alike, so an average of 6000
    // gives 7500 and ends at 10000.
    if (maximum_attendance < 1) {
        // Taken in 64 bits: a quarter more than a large average would not fit.
        const int64_t raised = int64_t(average_attendance) * 5 / 4;
        maximum_attendance = static_cast<int32_t>(raised > INT32_MAX ? INT32_MAX : raised);
    }
    if (maximum_attendance < 10000)
        maximum_attendance = 10000;
    // The byte is present in older layouts too and has to be read to keep the place in the stream,
    // but its value counts only from club_flags_version on.
    if (version < club_flags_version)
        club_flags = 0;

    uint8_t finance_kind = no_finances;
    if (!stream.read_char(finance_kind))
        return false;
    // The salary-capped kind is made for play and never read from a file.
    CLUB_FINANCE_BASE *read_finance = finance_kind == basic_finances ? new CLUB_FINANCE_BASE
                                      : finance_kind == full_finances ? new CLUB_FINANCE
                                                                      : nullptr;
    // Until set_finance takes it, the new object belongs to this method and must be deleted on
    // failure. A kind that is neither basic nor full makes no object, and set_finance then leaves
    // the club without finances.
    if (read_finance && !read_finance->load(stream, database, this)) {
        delete read_finance;
        return false;
    }
    set_finance(read_finance);
    int32_t deal_present = 0;
    if (!stream.read_long(deal_present))
        return false;
    // The old deal goes even when the file holds none. The new one is attached before its fields
    // are read, so if a read fails the club still owns it and its destructor frees it.
    delete sponsorship;
    sponsorship = nullptr;
    if (deal_present) {
        sponsorship = new SPONSORSHIP_DEAL;
        if (!read_reference(sponsorship->sponsor, stream) || !stream.read_long(sponsorship->amount) ||
            !sponsorship->end_date.unpack(stream) || !stream.read_char(sponsorship->length))
            return false;
    }
    int16_t count = 0;
    if (!read_count_16(count, stream))
        return false;
    offer_ids.clear(false, true);
    for (int32_t i = 0; i < count; ++i) {
        int32_t offer = 0;
        if (!stream.read_long(offer) || offer_ids.add(offer) < 0)
            return false;
    }
    // Older layouts keep this count in one byte, newer ones in two. Taking the wrong width would
    // shift everything that follows in the stream.
    if (version >= transfer_info_count_version) {
        if (!stream.read_short(count) || count < 0)
            return false;
    } else {
        uint8_t short_count = 0;
        if (!stream.read_char(short_count))
            return false;
        count = short_count;
    }
    transfer_infos.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        if (!stream.read_char(kind))
            return false;
        // A kind that does not exist cannot be passed over: its length is unknown.
        TRANSFER_INFO *info = TRANSFER_INFO::create(kind);
        if (!info)
            return false;
        // The entry belongs to the club only once add_transfer_info has accepted it; until then a
        // failure has to delete it here.
        if (!info->load(stream, version) || !add_transfer_info(info)) {
            delete info;
            return false;
        }
    }
    uint8_t link_count = 0;
    // A link takes six bytes: a four-byte club index and two single values. Ten links therefore
    // need 60 bytes left in the stream.
    if (!stream.read_char(link_count) || link_count > list_limit || !stream_holds(stream, int64_t(link_count) * 6))
        return false;
    club_links.clear(true, true);
    for (int32_t i = 0; i < link_count; ++i) {
        auto *link = new CLUB_LINK;
        // The second value stands before the first in the stream, as save_host_part writes them.
        // The index is kept as it is until resolve finds the club.
        if (!stream.read_long(link->club_index) || !stream.read_char(link->values[1]) ||
            !stream.read_char(link->values[0]) || club_links.add(link) < 0) {
            delete link;
            return false;
        }
    }
    for (int32_t &code : training_codes) {
        int16_t old_code = 0;
        // Older layouts hold 16-bit codes. They are read into a local of that width and then
        // widened, while newer ones go straight into the 32-bit field.
        if (version >= training_code_version ? !stream.read_long(code) : !stream.read_short(old_code))
            return false;
        if (version < training_code_version)
            code = old_code;
    }
    approached_persons.clear(false, true);
    if (version >= approached_version) {
        if (!read_count_16(count, stream))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            STORED_REFERENCE<PERSON> entry;
            if (!read_reference(entry, stream) || approached_persons.add(entry) < 0)
                return false;
        }
    }
    int_duty_counts.clear(false, true);
    if (version >= duty_count_version) {
        uint8_t duty_count = 0;
        if (!stream.read_char(duty_count) || duty_count > list_limit)
            return false;
        for (int32_t i = 0; i < duty_count; ++i) {
            INT_DUTY_PLAYER_COUNT entry;
            if (!entry.date.unpack(stream) || !stream.read_char(entry.count) || int_duty_counts.add(entry) < 0)
                return false;
        }
    }
    // Each field added by a later layout gets its default first and is read only when the version
    // has it. The last line does the same for the linked player, whose reference CLUB::load has
    // already set to -1.
    finance_state = 0;
    if (version >= finance_state_version && !stream.read_char(finance_state))
        return false;
    return version < linked_player_version || read_reference(linked_player, stream);
}

// Turns stored indices into pointers and may run in several passes. Nation and league are linked
// even without host; the other references belong to the host part. The container's sides and links
// follow at the end.
bool CLUB::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_nation(nation);
    database.resolve_comp(league_comp);
    if (host) {
        database.resolve_non_player(chairman);
        database.resolve_player(linked_player);
        for (auto *list : {&directors, &scouts}) {
            for (int32_t i = list->get_count() - 1; i >= 0; --i) {
                STORED_REFERENCE<NON_PLAYER> *entry = list->get_element_address(i);
                // A resolve call that returns false means this pass does not link persons, so the
                // entry is kept for a later one. An entry is dropped only if the pass did link
                // persons and the index named nobody.
                if (entry->is_resolved() || !database.resolve_non_player(*entry))
                    continue;
                if (!entry->get())
                    list->remove(i, false, true);
            }
        }
        if (finance)
            finance->resolve_links();
        if (sponsorship)
            database.resolve_sponsor(sponsorship->sponsor);
        for (int32_t i = transfer_infos.get_count() - 1; i >= 0; --i)
            if (TRANSFER_INFO *info = transfer_infos.get(i))
                info->resolve(database);
        for (int32_t i = 0; i < club_links.get_count(); ++i) {
            CLUB_LINK *link = club_links.get(i);
            // Links already joined, and those with a negative index, are passed over. A link whose
            // club is not found stays in the list with a null club, so users of club_links must
            // test for null.
            if (!link || link->club || link->club_index < 0)
                continue;
            STORED_REFERENCE<CLUB> field;
            field.set_stored_index(link->club_index);
            if (database.resolve_club(field))
                link->club = field.get();
        }
        // As the nation's pools: the indices become persons once the persons are in, so
        // that they outlive the people file's compaction; one that names nobody goes.
        for (int32_t i = approached_persons.get_count() - 1; i >= 0; --i) {
            STORED_REFERENCE<PERSON> *entry = approached_persons.get_element_address(i);
            if (entry->is_resolved())
                continue;
            // If the pass cannot link this entry to a person it cannot link the others either, so
            // the loop ends and all of them wait.
            if (!database.resolve_person(*entry))
                break;
            if (!entry->get())
                approached_persons.remove(i, false, true);
        }
    }
    return TEAM_CONTAINER::resolve(false, database, host);
}

// Always writes the current layout, names and ratings included, with no version test. load must
// therefore take these fields in the same order whenever the version says they are there.
bool CLUB::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0) || !write_reference(nation, stream) ||
        !stream.write_char(nickname_grammar) || !nickname.pack(stream) || !stream.write_char(extra_name_grammar) ||
        !extra_name.pack(stream) || !stream.write_char(youth_rating_a) || !stream.write_char(youth_rating_b))
        return false;
    if (host && !save_host_part(stream))
        return false;
    return TEAM_CONTAINER::save(stream, false, host);
}

// The counterpart of load_host_part, field by field. A new field needs a line in both, and in the
// loader a version test with a default for older files.
bool CLUB::save_host_part(DATA_STREAM &stream) const
{
    if (!stream.write_char(status) || !stream.write_long(average_attendance) ||
        !stream.write_long(minimum_attendance) || !stream.write_long(maximum_attendance) ||
        !stream.write_char(training_facilities) || !stream.write_char(club_flags) ||
        !write_reference(chairman, stream) || !stream.write_short(expectation_standing) ||
        !write_staff_indices(directors, stream) || !write_staff_indices(scouts, stream))
        return false;
    // The salary-capped object has no kind of its own in the file: it is written as full or basic
    // by what is_full_finance answers.
    const uint8_t finance_kind = !finance ? no_finances : finance->is_full_finance() ? full_finances : basic_finances;
    if (!stream.write_char(finance_kind) || (finance && !finance->save(stream)) ||
        !stream.write_long(sponsorship ? 1 : 0))
        return false;
    if (sponsorship && (!write_reference(sponsorship->sponsor, stream) || !stream.write_long(sponsorship->amount) ||
                        !sponsorship->end_date.pack(stream) || !stream.write_char(sponsorship->length)))
        return false;
    if (!stream.write_short(offer_ids.get_count()))
        return false;
    for (int32_t i = 0; i < offer_ids.get_count(); ++i)
        if (!stream.write_long(offer_ids.get(i)))
            return false;
    if (!stream.write_short(transfer_infos.get_count()))
        return false;
    for (int32_t i = 0; i < transfer_infos.get_count(); ++i) {
        const TRANSFER_INFO *info = transfer_infos.get(i);
        if (!stream.write_char(info->get_kind()) || !info->save(stream))
            return false;
    }
    if (!stream.write_char(static_cast<uint8_t>(club_links.get_count())))
        return false;
    for (int32_t i = 0; i < club_links.get_count(); ++i) {
        const CLUB_LINK *link = club_links.get(i);
        // A joined link writes the club's present table index, since the one read from the file
        // may no longer be right. An unjoined link writes its stored index back.
        const int32_t club_index = link->club ? link->club->get_index() : link->club_index;
        if (!stream.write_long(club_index) || !stream.write_char(link->values[1]) ||
            !stream.write_char(link->values[0]))
            return false;
    }
    for (const int32_t code : training_codes)
        if (!stream.write_long(code))
            return false;
    if (!stream.write_short(approached_persons.get_count()))
        return false;
    for (int32_t i = 0; i < approached_persons.get_count(); ++i)
        if (!write_reference(*approached_persons.get_element_address(i), stream))
            return false;
    if (!stream.write_char(static_cast<uint8_t>(int_duty_counts.get_count())))
        return false;
    for (int32_t i = 0; i < int_duty_counts.get_count(); ++i) {
        const INT_DUTY_PLAYER_COUNT *entry = int_duty_counts.get_element_address(i);
        if (!entry->date.pack(stream) || !stream.write_char(entry->count))
            return false;
    }
    return stream.write_char(finance_state) && write_reference(linked_player, stream);
}

// The division of the side at position 0; null for a club without sides or a side without a
// league.
COMP *CLUB::get_division() const
{
    const TEAM *first = exact_or_dynamic_cast<const TEAM>(get_team(0));
    return first ? first->get_division() : nullptr;
}

// A club without a nation gives false and sets no link properties.
bool CLUB::get_link_properties(PROPERTY_LIST &properties, int8_t variant) const
{
    if (!get_nation())
        return false;
    set_record_link_properties(properties, club_key, get_index());
    return true;
}

// Reads the body's own fields ahead of the club part. The league stays in a local and its index is
// handed over only after CLUB::load has succeeded.
bool LEAGUE_BODY_CLUB::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id,
                            int32_t index, bool host)
{
    STORED_REFERENCE<COMP> league;
    if (!read_reference(league, stream) || !stream.read_long(money_amount) || !stream.read_char(body_flag))
        return false;
    // The club part reads its own fields and the container's and files the body; a body
    // cut short there is no body at all.
    if (!CLUB::load(stream, false, database, table_id, index, host))
        return false;
    set_league_stored_index(league.get_stored_index());
    return true;
}

bool LEAGUE_BODY_CLUB::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, league_body_club_code) || !stream.write_long(get_league_index()) ||
        !stream.write_long(money_amount) || !stream.write_char(body_flag))
        return false;
    return !whole || CLUB::save(stream, false, host);
}

// Gives the league reference as a number for the file, so that save can write it as a plain 32-bit
// index.
int32_t CLUB::get_league_index() const
{
    return index_to_write(league_comp);
}

// A league body has no sporting record to go by, so its league's reputation level stands in, times
// 500: level 12 gives 6000. The product is limited to 16 bits, so level 70 would give 32767 and
// not wrap round to a negative figure.
int16_t LEAGUE_BODY_CLUB::get_first_team_reputation() const
{
    const COMP *league = get_league_comp();
    return league ? static_cast<int16_t>(std::clamp(league->get_reputation_level() * 500, INT16_MIN + 0, INT16_MAX + 0))
                  : 0;
}

// The body goes by its league's name, grammar code included. Without a league the text is emptied,
// so nothing the caller had in output is left behind.
uint8_t LEAGUE_BODY_CLUB::get_text(RAW_STRING &output, const char *format) const
{
    if (const COMP *league = get_league_comp())
        return league->get_text(output, format);
    output = "";
    return 0;
}





namespace {

// These roles share one list, the coaching staff of the side. add_person and remove_person both
// ask here, so a role added in this place is filed and taken out alike.
bool is_coaching_role(uint8_t role)
{
    return role == job_codes::coach || role == job_codes::caretaker_coach ||
           role == job_codes::assistant_manager || role == job_codes::caretaker_assistant;
}

// Fills the numbered tags in the text, such as <%person#2>, with the records given. Club, second
// person and team may be null and are then not inserted, so the text must not use their tags.
void trace_club_refusal(const char *text, const CLUB *club, const PERSON *first, const PERSON *second,
                        const TEAM_BASE *team)
{
    RAW_STRING line(text);
    line.insert_client(1, club);
    if (club && club->get_nation())
        line.insert_client(1, club->get_nation());
    line.insert_client(1, first);
    if (second)
        line.insert_client(2, second);
    if (team)
        line.insert_client(1, team);
    debug_trace(line);
}

// Matches by unique id and not by pointer, and gives the first match. Empty entries are skipped;
// the person must not be null.
int32_t find_by_unique_id(ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list, const PERSON *person)
{
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const NON_PLAYER *member = list.get(i).get();
        if (member && member->get_unique_id() == person->get_unique_id())
            return i;
    }
    return -1;
}

void remove_first_by_unique_id(ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list, const PERSON *person)
{
    const int32_t at = find_by_unique_id(list, person);
    if (at >= 0)
        list.remove(at, false, true);
}

// The last squad entry that is the person, or -1.
int32_t find_last_in_squad(TEAM &side, const PERSON *person)
{
    // Runs from the end and compares unique ids, whereas find_in_squad runs from the front and
    // compares pointers.
    auto &players = side.get_players();
    for (int32_t i = players.get_count() - 1; i >= 0; --i) {
        const PLAYER *player = players.get(i).get();
        if (player && player->get_unique_id() == person->get_unique_id())
            return i;
    }
    return -1;
}

// Stores what as_non_player gives, so the caller must have made sure that the person is a
// non-player.
bool add_staff(ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list, PERSON *person)
{
    STORED_REFERENCE<NON_PLAYER> entry;
    entry.set(PERSON::as_non_player(person));
    return list.add(entry) >= 0;
}

bool has_room(const ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &list)
{
    return list.get_count() < TEAM_CONTAINER::list_limit;
}

// The post a caretaker stood in from, his playing role kept: 26 gives 20, 28 gives 2 and 29
// gives 3.
uint8_t caretaker_post(uint8_t job)
{
    // The role is worked out first and the player bit of the old job put back after it. For 29
    // that is 2 | 1 = 3, for 28 it is 2 | 0 = 2.
    const uint8_t post = job_is_assistant_manager(job) ? job_codes::assistant_manager : job_codes::coach;
    return static_cast<uint8_t>(post | (job & job_codes::player));
}

// What is left of his job byte when one role is taken from it; unchanged for a removal
// the rules do not name.
uint8_t job_without(uint8_t held, uint8_t removed)
{
    // Taking the player role from 3 leaves 2, taking the coach's role from it leaves 1. Taking the
    // manager's role from 17 leaves 1, but a caretaker on 29 goes back to 3.
    switch (removed) {
    case job_codes::player:
        return held & ~job_codes::player;
    case job_codes::coach:
        return held == 3 ? 1 : held;
    case job_codes::manager:
        if (job_is_caretaker_manager(held))
            return caretaker_post(held);
        return held == 17 ? 1 : held;
    case job_codes::assistant_manager:
        return held == 21 ? 1 : held;
    default:
        return held;
    }
}

} // namespace

// Gives a person a job at the club, in the club's lists and in his own record. A
// relationship_level of 255 means that he joins: his side, date and job are set. Any other level
// keeps his own side and job and ties him to this one by a relationship link. All refusals come
// first; after them nothing may fail.
bool CLUB::add_person(PERSON *person, uint8_t job, TEAM_BASE *side, const QV_SHORT_DATE *date,
                      uint8_t relationship_level)
{
    if (!person)
        return false;
    // A side of another owner is not an error: the person goes to the side at position 0 instead,
    // as he does when no side is given.
    if (!side || side->get_owner() != this)
        side = get_team(0);
    TEAM *team = exact_or_dynamic_cast<TEAM>(side);
    const bool joining = relationship_level == 255;
    // A staff role needs a non-player record. Without one the role is dropped with a trace and the
    // person is treated as a player, so the tests below work on the changed job.
    if (job_has_staff_role(job) && !person->is_non_player()) {
        trace_club_refusal("CLUB::add_person() - invalid non player (<%person#1>)", nullptr, person, nullptr,
                           nullptr);
        job = job_codes::player;
    }
    // The job byte carries the player bit beside the staff role, so 3 is a coach who also plays.
    // The two halves are checked and filed separately.
    const uint8_t role = job & ~job_codes::player;
    const bool plays = job_is_player(job);

    // Every refusal comes before anything changes: a refused person keeps his side and
    // job rather than pointing at a side that does not list him.
    if (role == job_codes::chairman && chairman.get()) {
        trace_club_refusal("CLUB::add_person() - <%club#1-short> (<%nation#1-short>) already has chairman "
                           "(<%person#1> && <%person#2>)",
                           this, chairman.get(), person, nullptr);
        return false;
    }
    // Only an appointed manager blocks the post. A caretaker does not, and he is sent back to his
    // old post further down.
    if (job_is_manager(job) && (!team || team->get_appointed_manager())) {
        if (team)
            trace_club_refusal("CLUB::add_person() - <%club#1-short> (<%nation#1-short>) already has manager "
                               "(<%person#1> && <%person#2>)",
                               this, team->get_appointed_manager(), person, nullptr);
        return false;
    }
    if ((is_coaching_role(role) || role == job_codes::physiotherapist) && !team)
        return false;
    if (plays) {
        if (!person->is_player()) {
            trace_club_refusal("CLUB::add_person() - invalid player (<%person#1>)", nullptr, person, nullptr,
                               nullptr);
            return false;
        }
        if (!team)
            return false;
        // The same player twice in one squad would be counted twice and would survive a single
        // removal, so a second entry is refused.
        if (find_in_squad(*team, person) >= 0) {
            trace_club_refusal("CLUB::add_person() - player already in squad(<%person#1> - <%team#1>)", nullptr,
                               person, nullptr, team);
            return false;
        }
        if (team->get_players().get_count() >= INT16_MAX)
            return false;
    }
    // The adds further down do not look at their results, so room in every list concerned has to
    // be settled here, while a refusal still changes nothing.
    if ((job_is_director(job) && !has_room(directors)) || (role == job_codes::scout && !has_room(scouts)) ||
        (is_coaching_role(role) && !has_room(team->get_coaching_staff())) ||
        (role == job_codes::physiotherapist && !has_room(team->get_physio_staff())))
        return false;
    ACTUAL_PERSON *real = PERSON::as_actual_person(person);
    // A person tied only by a link needs a record that can hold relationships. Kind 11 marks a
    // pure player and kind 12 any other job; remove_person looks for the same two kinds. This add
    // is the last step that can refuse, so it comes before the club's own lists change.
    if (!joining) {
        if (!real)
            return false;
        RELATIONSHIP link;
        link.kind = job == job_codes::player ? 11 : 12;
        link.target_type = relationship_targets::team;
        link.level = static_cast<int8_t>(relationship_level);
        link.set_target(side);
        if (!side || !real->add_relationship(link))
            return false;
    }

    if (joining) {
        const DATABASE *database = get_database();
        const TEAM_BASE *old_side = person->get_club_team();
        // Done in a running game when he moves between sides of different nations, and before
        // set_club_team replaces the old side.
        if (database && database->holds_game() && old_side && side &&
            old_side->get_nation() != side->get_nation())
            person->update_club_language_level();
        person->set_club_team(side);
        if (date && real)
            person->set_club_team_date(*date);
    }
    if (role == job_codes::chairman)
        chairman.set(PERSON::as_non_player(person));
    if (job_is_director(job))
        add_staff(directors, person);
    if (job_is_manager(job)) {
        // A caretaker goes back to the post he stood in from.
        PERSON *acting = get_manager();
        // The acting manager has to be fetched before the new one is set, because get_manager
        // would afterwards return the new man and the caretaker would keep his caretaker job.
        if (acting && job_is_caretaker_manager(acting->get_club_job()))
            acting->set_club_job(caretaker_post(acting->get_club_job()));
        team->set_manager(person);
    }
    if (is_coaching_role(role))
        add_staff(team->get_coaching_staff(), person);
    if (role == job_codes::scout)
        add_staff(scouts, person);
    if (role == job_codes::physiotherapist)
        add_staff(team->get_physio_staff(), person);
    // By now his place in the squad is certain: he is a player, the side exists, he is not listed
    // yet and the list has room.
    if (plays) {
        STORED_REFERENCE<PLAYER> entry;
        entry.set(PERSON::as_player(person));
        team->get_players().add(entry);
    }
    // Written only for someone who joins, because a person tied by a link keeps the job he holds
    // at his own side.
    if (joining)
        person->set_club_job(job);
    // Once a game runs, a real player who joins is valued as his new club values him.
    const DATABASE *running = get_database();
    ACTUAL_PLAYER *joining_player = PERSON::as_actual_player(person);
    if (plays && joining && joining_player && running && running->holds_game())
        joining_player->set_value(-1);

    // The counts are single bytes; a club never holds that many.
    uint8_t *count = role == job_codes::coach             ? &coach_count
                     : role == job_codes::scout           ? &scout_count
                     : role == job_codes::physiotherapist ? &physio_count
                                                          : nullptr;
    // The count stops at 255; one more would turn the byte back to 0.
    if (count && *count < UINT8_MAX)
        ++*count;
    return true;
}

// Takes a job from a person in three stages: the club's lists, the link of someone who belongs to
// another side, then his own side and job. With full_removal his contract, transfer entries and
// other ties to the club go as well. A false return does not mean that nothing changed, as the
// lists are dealt with before the link is looked for.
bool CLUB::remove_person(PERSON *person, uint8_t job, TEAM_BASE *side, bool full_removal)
{
    if (!person)
        return false;
    // Without a side given, his own side counts if this club owns it; otherwise the squads are
    // searched. Staff whose record names another club are not found that way, so for them the
    // caller must name the side.
    if (!side) {
        TEAM_BASE *own = person->get_club_team();
        side = own && own->get_owner() == this ? own : find_team_of_person(person);
    }
    TEAM *team = exact_or_dynamic_cast<TEAM>(side);
    if (!team)
        return false;
    const uint8_t role = job & ~job_codes::player;
    if (role == job_codes::chairman && chairman.get() == person)
        chairman.set(nullptr);
    if (job_is_director(job))
        remove_first_by_unique_id(directors, person);
    if (job_is_manager(job)) {
        // Only a post he holds is cleared, never another man's.
        TEAM *first = exact_or_dynamic_cast<TEAM>(get_team(0));
        // The post at the given side is tried first and then that of the side at position 0, so a
        // manager named with another of the club's sides still loses his post.
        if (team->get_appointed_manager() == person)
            team->set_manager(nullptr);
        else if (first && first->get_appointed_manager() == person)
            first->set_manager(nullptr);
    }
    if (is_coaching_role(role))
        remove_first_by_unique_id(team->get_coaching_staff(), person);
    if (role == job_codes::scout)
        remove_first_by_unique_id(scouts, person);
    if (role == job_codes::physiotherapist)
        remove_first_by_unique_id(team->get_physio_staff(), person);
    if (job_is_player(job)) {
        // One entry goes, the last that matches. The full removal below looks once more for any
        // that is left.
        const int32_t at = find_last_in_squad(*team, person);
        if (at >= 0)
            team->get_players().remove(at, false, true);
    }

    // His own record names another side, so he was tied here by a link alone. Removing that link
    // undoes what add_person did for him, and his own side and job stay as they are. Without such
    // a link the answer is false.
    if (person->get_club_team() != side) {
        ACTUAL_PERSON *real = PERSON::as_actual_person(person);
        if (!real)
            return false;
        for (int32_t i = real->get_relationship_count() - 1; i >= 0; --i) {
            const RELATIONSHIP *link = real->get_relationship(i);
            if (link && (link->kind == 11 || link->kind == 12) && link->target == side) {
                real->remove_relationship(i);
                return true;
            }
        }
        return false;
    }
    const uint8_t held = person->get_club_job();
    // The job taken away is not the whole of what he holds. A player-coach on 3 who stops playing
    // stays with the club on 2. If either byte is 0 there is nothing to split and he leaves the
    // side.
    if (job != held) {
        if (held == 0 || job == 0)
            person->set_club_team(nullptr);
        else
            person->set_club_job(job_without(held, job));
        return true;
    }
    // His whole job is gone, but without full_removal his contract and the other ties stay in
    // force and only his side is cleared.
    if (!full_removal) {
        person->set_club_team(nullptr);
        return true;
    }
    // The date on his record is set to today when there is a world to ask; without one it keeps
    // its old value.
    if (const DATABASE *database = get_database())
        person->set_club_team_date(database->get_current_date());
    if (linked_player.get() && linked_player.get() == PERSON::as_player(person))
        linked_player.set(nullptr);
    // The contract is looked up through the side at position 0, whichever side he played for, and
    // is removed while he still belongs to the club.
    if (CONTRACT *contract = person->get_contract_with(get_team(0)))
        person->remove_contract(contract);
    if (ACTUAL_PERSON *real = PERSON::as_actual_person(person))
        real->remove_club_surroundings();
    remove_transfer_infos_for(person);
    // No entry should be left by now, since the job taken equals the job held. One that turns up
    // means the job byte did not say he was a player; it is removed all the same and reported, so
    // that the squad does not keep a man who has gone.
    const int32_t left = find_last_in_squad(*team, person);
    if (left >= 0) {
        team->get_players().remove(left, false, true);
        report_error(true,
                     "CLUB::remove_person - Double check for person in team found person. This happens if "
                     "contract job is not set properly.",
                     0);
    }
    person->set_club_team(nullptr);
    return true;
}

// Clears the chairman, the linked player and the staff entries whose records have left their
// tables, then lets the container do the same for its links. Empty entries in the two staff lists
// go too.
void CLUB::drop_removed_persons()
{
    if (chairman.get() && chairman.get()->get_index() < 0)
        chairman.set(nullptr);
    if (linked_player.get() && linked_player.get()->get_index() < 0)
        linked_player.set(nullptr);
    for (auto *list : {&directors, &scouts})
        for (int32_t i = list->get_count() - 1; i >= 0; --i) {
            const NON_PLAYER *member = list->get(i).get();
            if (!member || member->get_index() < 0)
                list->remove(i, false, true);
        }
    TEAM_CONTAINER::drop_removed_persons();
}

// Clears the club's own links and transfer entries first, then the container's relationships. An
// override that left out the base call would keep links to removed records.
void CLUB::drop_removed_clubs_and_teams()
{
    drop_removed_references();
    TEAM_CONTAINER::drop_removed_clubs_and_teams();
}

// Reads the translated names of one club. The whole entry goes into a scratch club first, so a
// stream that breaks off leaves the real club with its old names.
bool CLUB::read_language_entry(DATABASE &database, DATA_STREAM &stream, int16_t language_version)
{
    int32_t unique_id = 0;
    CLUB read;
    if (!stream.read_long(unique_id) || !read.long_name.unpack(stream) || !stream.read_char(read.long_name_grammar) ||
        !read.short_name.unpack(stream) || !stream.read_char(read.short_name_grammar) ||
        !read.alt_name.unpack(stream))
        return false;
    const bool has_nickname = language_version >= names_version;
    if (has_nickname && (!stream.read_char(read.nickname_grammar) || !read.nickname.unpack(stream) ||
                         !stream.read_char(read.extra_name_grammar) || !read.extra_name.unpack(stream)))
        return false;
    const DATABASE_TABLE *table = database.get_table(table_ids::clubs);
    // An id that no club has is not a failure. Its entry has been read to the end, so the stream
    // stands at the next one and the answer is true.
    CLUB *club = table ? exact_or_dynamic_cast<CLUB>(table->find_by_id(unique_id)) : nullptr;
    if (!club)
        return true;
    club->long_name = read.long_name;
    club->long_name_grammar = read.long_name_grammar;
    club->short_name = read.short_name;
    club->short_name_grammar = read.short_name_grammar;
    club->alt_name = read.alt_name;
    // Older language files hold no nicknames. The club then keeps those it has and does not get
    // the scratch record's empty ones.
    if (has_nickname) {
        club->nickname = read.nickname;
        club->nickname_grammar = read.nickname_grammar;
        club->extra_name = read.extra_name;
        club->extra_name_grammar = read.extra_name_grammar;
    }
    return true;
}

// Must keep the order of read_language_entry: the long and short names stand before their grammar
// codes, the nickname and the extra name after theirs.
bool CLUB::write_language_entry(DATA_STREAM &stream, int16_t language_version) const
{
    if (!stream.write_long(get_unique_id()) || !long_name.pack(stream) || !stream.write_char(long_name_grammar) ||
        !short_name.pack(stream) || !stream.write_char(short_name_grammar) || !alt_name.pack(stream))
        return false;
    return language_version < names_version ||
           (stream.write_char(nickname_grammar) && nickname.pack(stream) && stream.write_char(extra_name_grammar) &&
            extra_name.pack(stream));
}

// Answers 0 without a first side, whereas get_reputation goes on to another side and then to 1500.
int16_t CLUB::get_first_team_reputation() const
{
    const TEAM *first = exact_or_dynamic_cast<const TEAM>(get_team(0));
    return first ? first->get_reputation() : 0;
}

// Turns a value into a yearly figure along straight lines that grow steeper by band. 600 gives the
// floor of 12500, 2000 gives 112500, 5000 gives 1212500 and 12500 gives 13462500. The tests run
// from the top down, so the order of the bands matters.
int32_t CLUB::get_sponsorship_amount(int32_t value)
{
    if (value > 7250)
        return 2000 * value - 11537500;
    if (value > 5750)
        return 1000 * value - 4287500;
    if (value > 4250)
        return 500 * value - 1287500;
    if (value > 3000)
        return 250 * value - 537500;
    if (value > 1500)
        return 100 * value - 87500;
    // Just above 500 the line would pay less than 500 itself does.
    return value > 500 ? std::max(50 * value - 22500, 12500) : 12500;
}

// Works out the amount, length and end date of a deal from the club's reputation, its division's
// level and its nation. The sponsor is left empty for the caller to fill in. Without a start date
// the end date is not touched.
void CLUB::setup_sponsorship(SPONSORSHIP_DEAL &deal, const QV_SHORT_DATE *start, RANDOM &random) const
{
    const int64_t reputation = get_reputation();
    int32_t standard = 3;
    if (const NATION *own = get_nation()) {
        // The nation's wealth level scales its standard: level 1 keeps it, level 2 takes three
        // quarters and any other half. A standard of 10 becomes 7 or 5. It is never let below 1,
        // since it divides the reputation further down.
        standard = own->football_standard;
        if (own->club_wealth_level == 2)
            standard = static_cast<int32_t>(0.75 * standard);
        else if (own->club_wealth_level != 1)
            standard = static_cast<int32_t>(0.5 * standard);
        standard = std::max(standard, 1);
    }
    const COMP *division = get_division();
    const int32_t level = division ? std::max<int32_t>(division->get_reputation_level(), 1) : 5;
    int64_t x = standard;
    // The division is a whole-number one and the result is capped at 20. With reputation 6000,
    // standard 10 and level 10 it would be 6000, so x becomes 20. A reputation no higher than the
    // standard leaves x at the standard.
    if (reputation > standard)
        x = std::min<int64_t>(level * (reputation / standard), 20);
    // Carrying on with those figures: 6000 * 10 * 20 * 0.0025 = 3000. A draw of 0 makes it 4000
    // and an amount of 462500, a draw of 1 makes it 3500, and any other draw 2500.
    int64_t value = static_cast<int64_t>(double(reputation) * level * double(x) * 0.0025);
    const int32_t draw = random.get_number(4);
    value += draw == 0 ? 1000 : draw == 1 ? 500 : -500;
    value = std::clamp<int64_t>(value, 500, 12500);
    deal.amount = get_sponsorship_amount(static_cast<int32_t>(value));
    if (deal.amount != 0) {
        deal.length = static_cast<uint8_t>(random.get_number(4) + 2);
        if (deal.amount > 15000000 && deal.length == 2)
            deal.length = 3;
        // A deal above 5000000 runs one step longer than drawn. This comes before the end date is
        // set, because the date is drawn from the final length.
        if (deal.amount > 5000000)
            ++deal.length;
    }
    if (start) {
        const uint16_t year = static_cast<uint16_t>(start->get_year() + random.get_number(deal.length) + 1);
        // The last day of a leap year has no match in a common one.
        const int16_t last_day = QV_SHORT_DATE::is_leap_year(year) ? 365 : 364;
        // Days of the year count from 0 here, so 31 December is 365 in a leap year and 364 in a
        // common one. A deal begun on day 365 that ends in a common year ends on day 364.
        deal.end_date = QV_SHORT_DATE(std::min(start->get_day_of_year(), last_day), year);
    }
    deal.sponsor.set(nullptr);
}

// Throws the old deal away and draws a new one, so any pointer to the old deal must be dropped
// beforehand. Without a world the random numbers start from a default seed and the deal gets no
// end date.
void CLUB::renew_sponsorship()
{
    delete sponsorship;
    sponsorship = new SPONSORSHIP_DEAL;
    DATABASE *database = get_database();
    RANDOM random(database ? database->get_random_seed() : RANDOM_SEED());
    if (database)
        setup_sponsorship(*sponsorship, &database->get_current_date(), random);
    else
        setup_sponsorship(*sponsorship, nullptr, random);
}

// Draft picks are the links of kinds 13 and 21. get_draft_pick numbers them by the same test, so a
// kind added to one method must be added to the other.
int32_t CLUB::count_draft_picks() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < get_link_count(); ++i) {
        const RELATIONSHIP *link = const_cast<CLUB *>(this)->get_link(i);
        if (link->kind == 13 || link->kind == 21)
            ++count;
    }
    return count;
}

// n counts from 0 among the draft picks alone, while position is the place in the whole list of
// links, which is what remove_link needs. If links 2 and 5 are picks, n = 1 gives position 5. When
// there is no such pick the result is null and position is 255.
RELATIONSHIP *CLUB::get_draft_pick(int32_t n, uint8_t &position)
{
    for (int32_t i = 0, found = 0; i < get_link_count(); ++i) {
        RELATIONSHIP *link = get_link(i);
        if (link->kind != 13 && link->kind != 21)
            continue;
        if (found++ == n) {
            position = static_cast<uint8_t>(i);
            return link;
        }
    }
    position = 255;
    return nullptr;
}

void CLUB::remove_draft_pick(int32_t n)
{
    uint8_t position = 255;
    if (get_draft_pick(n, position))
        remove_link(position);
}

// Such a link has no target and carries its number in the level. Nothing stops the same number
// from being added twice.
bool CLUB::add_numbered_link(int8_t number)
{
    RELATIONSHIP link;
    link.kind = 29;
    link.level = number;
    return add_link(link);
}

// Takes away one link, the last with this number, and leaves an earlier duplicate in place. An
// unknown number changes nothing.
void CLUB::remove_numbered_link(int8_t number)
{
    for (int32_t i = get_link_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = get_link(i);
        if (link->kind == 29 && link->level == number) {
            remove_link(i);
            return;
        }
    }
}

// Removes the links to clubs that have left the table and the transfer entries that name one.
// Links not yet joined to a club are kept, since a null club only means that resolving has not
// found it.
void CLUB::drop_removed_references()
{
    for (int8_t i = club_links.get_count() - 1; i >= 0; --i) {
        const CLUB_LINK *link = club_links.get(i);
        if (link && link->club && link->club->get_index() < 0)
            club_links.remove(i, true, true);
    }
    for (int32_t i = transfer_infos.get_count() - 1; i >= 0; --i) {
        const TRANSFER_INFO *info = transfer_infos.get(i);
        if (!info || info->refers_to_removed_club())
            transfer_infos.remove(i, true, true);
    }
}

// Looks at four competitions of the first team, the last division among them, for one that belongs
// to a continent. The present division is not asked.
bool CLUB::plays_continental_comp() const
{
    const TEAM *team = exact_or_dynamic_cast<const TEAM>(get_first_team());
    if (!team)
        return false;
    const COMP *further[] = {team->get_last_division(), team->get_extra_comp(), team->get_continental_cup(),
                             team->get_continental_place()};
    for (const COMP *comp : further)
        if (comp && comp->get_continent())
            return true;
    return false;
}






namespace {

// Today's date; 1 January 1900 while there is no world.
QV_SHORT_DATE get_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The years decide first and the day of the year only within one year. The same day is not
// earlier.
bool is_earlier(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() != b.get_year() ? a.get_year() < b.get_year() : a.get_day_of_year() < b.get_day_of_year();
}

// A group whose bind left it without settings is inert: it answers as no group.
const RULE_GROUP *find_season_group(const TEAM_CONTAINER &container)
{
    const RULE_GROUP *group = container.get_container_rule_group();
    return group && group->get_settings() ? group : nullptr;
}

} // namespace

RULE_GROUP *TEAM_CONTAINER::get_container_rule_group() const
{
    // By the record's class: the nation byte comes from the file. Asked for every generated
    // player a squad pick weighs, so a plain club is told by its exact type at once.
    if (typeid(*this) == typeid(CLUB))
        return static_cast<const CLUB *>(this)->get_rule_group();
    // Reached by nations and by clubs of a derived class such as the league body, which the exact
    // type test above lets through.
    if (const NATION *nation = dynamic_cast<const NATION *>(this))
        return nation->get_rule_group();
    const CLUB *club = exact_or_dynamic_cast<const CLUB>(this);
    return club ? club->get_rule_group() : nullptr;
}

namespace {

// Gives null when the group, its settings or its transfer rules are missing, so callers need one
// test and can fall back on a default.
TRANSFER_RULES *container_transfer_rules(const TEAM_CONTAINER &container)
{
    const RULE_GROUP *group = container.get_container_rule_group();
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? settings->get_transfer_rules() : nullptr;
}

} // namespace

// Answers 5 when the container has no transfer rules.
uint8_t TEAM_CONTAINER::get_rules_season_month() const
{
    TRANSFER_RULES *rules = container_transfer_rules(*this);
    return rules ? rules->get_close_season_month() : 5;
}

uint8_t TEAM_CONTAINER::get_rules_flag() const
{
    const TRANSFER_RULES *rules = container_transfer_rules(*this);
    return rules ? rules->get_default_flag() : 1;
}

// The rule group's own date where there is one; otherwise 1 June of the current year.
void TEAM_CONTAINER::get_season_start_date(QV_SHORT_DATE &output) const
{
    if (const RULE_GROUP *group = find_season_group(*this)) {
        output = group->get_season_start();
        return;
    }
    output.set_date(1, 6, get_today().get_year(), 0);
}

// The rule group's date, or 21 May of the year after the current one, which pairs with the default
// start of 1 June in this year.
void TEAM_CONTAINER::get_season_end_date(QV_SHORT_DATE &output) const
{
    if (const RULE_GROUP *group = find_season_group(*this)) {
        output = group->get_season_end();
        return;
    }
    output.set_date(21, 5, static_cast<uint16_t>(get_today().get_year() + 1), 0);
}

int16_t TEAM_CONTAINER::get_season_start_day() const
{
    if (const RULE_GROUP *group = find_season_group(*this))
        return group->get_settings()->season_start_day;
    QV_SHORT_DATE date;
    date.set_date(21, 5, get_today().get_year(), 0);
    return date.get_day_of_year();
}

// On the day of the start itself the answer is already false.
bool TEAM_CONTAINER::is_before_season_start() const
{
    QV_SHORT_DATE start;
    get_season_start_date(start);
    return is_earlier(get_today(), start);
}

// With the flag set, a season that has not begun yet gives 0. Otherwise the days run from today to
// the end: without a rule group, 1 July 2020 to 21 May 2021 is 324 days.
int32_t TEAM_CONTAINER::get_days_to_season_end(bool flag) const
{
    const QV_SHORT_DATE today = get_today();
    if (flag) {
        QV_SHORT_DATE start;
        get_season_start_date(start);
        if (is_earlier(today, start))
            return 0;
    }
    QV_SHORT_DATE end;
    get_season_end_date(end);
    return end.get_days_since(today);
}

bool TEAM_CONTAINER::has_first_team_season_started() const
{
    return has_team_season_started(get_first_team());
}

// The manager of the rule groups decides when there is one, and its answer stands even if it is
// null. The nation's group is asked only when no manager exists.
RULE_GROUP *CLUB::get_rule_group() const
{
    if (const RULE_GROUP_MANAGER *manager = get_rule_group_manager())
        return manager->get_rule_group(this);
    // Without the manager the club still follows its nation's group.
    const NATION *own_nation = get_nation();
    return own_nation ? own_nation->get_rule_group() : nullptr;
}

// A nation without a rule group, or with a group that has no settings, counts as having 0 levels.
int8_t NATION::get_league_level_count() const
{
    const RULE_GROUP *group = get_rule_group();
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    return settings ? settings->get_league_level_count() : 0;
}

// Goes by the group of the team's nation and not by the club's own group. Without a team, a nation
// or a usable group the season counts as started, so callers are not held up waiting for a start
// that no rules define.
bool has_team_season_started(const TEAM_BASE *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    if (!group || !group->get_settings())
        return true;
    return group->has_season_started_before(get_today());
}

// Adds up the called-up players noted for days close to the date. The window is one day on either
// side when tries is 3 and two days for any other value, both ends included.
int32_t CLUB::count_callups_around(const QV_SHORT_DATE &date, int32_t tries) const
{
    const int32_t window = tries == 3 ? 1 : 2;
    int32_t total = 0;
    for (int32_t i = 0; i < int_duty_counts.get_count(); ++i) {
        const INT_DUTY_PLAYER_COUNT *entry = int_duty_counts.get_element_address(i);
        const int32_t apart = entry->date.get_days_since(date);
        // With entries of 3 players two days before and 2 players one day after, the usual window
        // gives 5, while tries of 3 leaves out the first and gives 2.
        if (apart >= -window && apart <= window)
            total += entry->count;
    }
    return total;
}
