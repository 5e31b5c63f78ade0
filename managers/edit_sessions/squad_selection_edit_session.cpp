/*
 * Builds a registration squad by putting marks on the players themselves while the session keeps
 * matching counters and rule totals. The constructor copies the limits and rules out of the news
 * item and calls recount, which derives the counters from the players' links; toggle_player then
 * changes link, list and counters together so they stay in step. get_player_flags, count_swaps and
 * first_unmet_rule answer from those counters. The changes list holds person indexes without their
 * direction, so apply reads each mark again from the player before settling it. The rule totals
 * are not saved with the rest; recount rebuilds them.
 */
#include "managers/edit_sessions/squad_selection_edit_session.h"

#include "competitions/comp_manager.h"
#include "competitions/squad_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "news/kinds/squad_selection_news.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr uint8_t index_only = 0;
// The news sub-status of a closed question.
constexpr uint8_t closed_window = 2;
// The changes' count is a signed byte.
constexpr int32_t most_changes = std::numeric_limits<int8_t>::max();

SQUAD_MANAGER *squad_manager()
{
    COMP_MANAGER *comps = get_comp_manager();
    return comps ? comps->get_squad_manager() : nullptr;
}

// Turns a person index into a player, or null when there is no database, the index is outside the
// table or the person is not an actual player. Indexes can come from a saved game, so the range is
// tested before the record is fetched.
PLAYER *player_at(int32_t person_index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || person_index < 0 || person_index >= persons->get_count())
        return nullptr;
    PERSON *person = dynamic_cast<PERSON *>(persons->get_record(person_index));
    return PERSON::as_actual_player(person) ? PERSON::as_player(person) : nullptr;
}

// The type id is compared first because the static_cast checks nothing itself; an item of another
// kind gives null.
SQUAD_SELECTION_NEWS *find_question(const HUMAN_NON_PLAYER *human, int32_t serial_id)
{
    NEWS_ITEM *item = human ? human->find_news_item(serial_id) : nullptr;
    return item && item->type_id() == SQUAD_SELECTION_NEWS::kind_id ? static_cast<SQUAD_SELECTION_NEWS *>(item)
                                                                    : nullptr;
}

} // namespace

SQUAD_SELECTION_EDIT_SESSION::SQUAD_SELECTION_EDIT_SESSION(TEAM_BASE *for_team, HUMAN_NON_PLAYER *human,
                                                           uint8_t slot_byte, int32_t serial_id)
    : team(for_team), competition_slot(slot_byte), news_serial_id(serial_id)
{
    owner = human;
    const SQUAD_SELECTION_NEWS *item = find_question(human, serial_id);
    // An invalid session keeps zero limits and empty rules, and toggle_player and auto_select then
    // do nothing to the players.
    if (!item || item->status() != NEWS_ITEM::needs_response ||
        EDIT_SESSION_MANAGER::get_team_refusal(human, team) || !get_club()) {
        invalid = 1;
        return;
    }
    squad_limit = item->maximum;
    replacement_limit = item->additional;
    rules.copy(item->rules);
    stage_code = item->rule_options;
    totals.resize(&rules);
    recount();
}

CLUB *SQUAD_SELECTION_EDIT_SESSION::get_club() const
{
    return team ? team->get_club() : nullptr;
}

// Visits the players of each side in the container that owns the team, skipping entries that are
// not a TEAM, empty places and virtual players. Without a club or container there are no visits.
template <class VISIT> void SQUAD_SELECTION_EDIT_SESSION::for_each_player(VISIT visit) const
{
    const CLUB *club = get_club();
    const TEAM_CONTAINER *owner_club = team ? team->get_owner() : nullptr;
    for (int32_t t = 0; club && owner_club && t < owner_club->get_team_count(); ++t) {
        auto *side = dynamic_cast<TEAM *>(owner_club->get_team(t));
        for (int32_t i = 0; side && i < side->get_players().get_count(); ++i) {
            PLAYER *player = side->get_players().get(i).get();
            if (player && !player->is_virtual())
                visit(player);
        }
    }
}

// Compares pointers over the whole club, so a null player is never found.
bool SQUAD_SELECTION_EDIT_SESSION::is_club_player(const PLAYER *player) const
{
    bool found = false;
    for_each_player([&](PLAYER *each) { found = found || each == player; });
    return found;
}

// The result says whether the player counts in the squad now; kind says which link he has. The two
// must be read together: a player marked for removal gives false with kind 27, while one with no
// numbered link to this club gives kind 0.
bool SQUAD_SELECTION_EDIT_SESSION::find_registration(const PLAYER *player, uint8_t &kind) const
{
    RELATIONSHIP link;
    const bool in_squad = player->find_relationship(get_club(), slot(), link);
    kind = link.target == get_club() && link.is_numbered_club_link() ? link.kind : 0;
    return in_squad;
}

bool SQUAD_SELECTION_EDIT_SESSION::get_values(const PLAYER *player, SQUAD_SELECTION_PLAYER_VALUES &values) const
{
    // A player without a contract with the team is valued with a wage of 0.
    const CONTRACT *contract = player->get_contract_with(team);
    return values.setup(player, team, &rules, contract ? contract->weekly_wage : 0);
}

// Once 127 entries are held, further calls leave the list as it is, which keeps its count within
// the signed byte.
void SQUAD_SELECTION_EDIT_SESSION::add_change(int32_t person_index)
{
    if (changes.get_count() < most_changes)
        changes.add(person_index);
}

void SQUAD_SELECTION_EDIT_SESSION::forget_change(int32_t person_index)
{
    for (int32_t i = 0; i < changes.get_count(); ++i)
        if (changes.get(i) == person_index) {
            changes.remove(i, false, true);
            return;
        }
}

// Rebuilds the list, counters and totals from the links alone, so it can be run at any time.
// registered_at_start covers both kept players and those marked for removal: 20 kept, 3 marked for
// removal and 2 marked for addition give 23 at the start and a squad_count of 22.
void SQUAD_SELECTION_EDIT_SESSION::recount()
{
    changes.clear(false, false);
    registered_at_start = 0;
    eligible = 0;
    squad_count = 0;
    removals = 0;
    totals.clear();
    totals.resize(&rules);
    // The counters are single bytes; stopping at 255 keeps them from wrapping round to 0.
    const auto bump = [](uint8_t &count) {
        if (count < 255)
            ++count;
    };
    for_each_player([&](PLAYER *player) {
        uint8_t kind = 0;
        if (find_registration(player, kind)) {
            if (kind == registered)
                bump(registered_at_start);
            else
                add_change(player->get_index());
            SQUAD_SELECTION_PLAYER_VALUES values;
            get_values(player, values);
            totals.swap_player(nullptr, &values);
            bump(squad_count);
            bump(eligible);
        } else if (kind == marked_for_removal) {
            add_change(player->get_index());
            bump(registered_at_start);
            bump(removals);
            bump(eligible);
        } else if (player->is_registered_for(get_club(), slot())) {
            // He is neither in the squad nor marked, so he adds to the eligible count and nothing
            // else.
            bump(eligible);
        }
    });
}

// Each call moves the player to the opposite state: 25 becomes 27 and back, while no link becomes
// 26 and back. The squad and replacement limits are not tested here; get_player_flags reports them
// through may_toggle.
void SQUAD_SELECTION_EDIT_SESSION::toggle_player(int32_t person_index)
{
    PLAYER *player = player_at(person_index);
    CLUB *club = get_club();
    // Only his own club's players are his to mark.
    if (!player || !club || invalid || !is_club_player(player))
        return;
    SQUAD_SELECTION_PLAYER_VALUES values;
    get_values(player, values);
    uint8_t kind = 0;
    if (find_registration(player, kind)) {
        if (kind == registered) {
            player->set_registration_link(club, slot(), marked_for_removal);
            add_change(person_index);
            if (removals < 255)
                ++removals;
        } else {
            // A player marked for addition had no place before, so his link is dropped outright
            // instead of being marked for removal.
            player->remove_registration_links(club, slot(), -1);
            forget_change(person_index);
        }
        totals.swap_player(&values, nullptr);
        if (squad_count > 0)
            --squad_count;
    } else {
        if (kind == marked_for_removal) {
            player->set_registration_link(club, slot(), registered);
            if (removals > 0)
                --removals;
            forget_change(person_index);
        } else {
            player->set_registration_link(club, slot(), marked_for_addition);
            add_change(person_index);
        }
        totals.swap_player(nullptr, &values);
        if (squad_count < 255)
            ++squad_count;
    }
}

// One toggle takes a mark back, whichever kind it is. The indexes are gathered first, and the
// links are changed only after the walk over the club has ended.
void SQUAD_SELECTION_EDIT_SESSION::undo_changes()
{
    std::vector<int32_t> marked_players;
    for_each_player([&](PLAYER *player) {
        uint8_t kind = 0;
        find_registration(player, kind);
        if (kind == marked_for_addition || kind == marked_for_removal)
            marked_players.push_back(player->get_index());
    });
    for (int32_t index : marked_players)
        toggle_player(index);
}

void SQUAD_SELECTION_EDIT_SESSION::auto_select()
{
    if (SQUAD_MANAGER *squads = squad_manager(); squads && !invalid)
        squads->register_squad(get_club(), squad_limit, static_cast<int8_t>(replacement_limit), slot(), 1, &rules);
    // The squad manager works on the players' registrations directly, so the session's counters
    // have to be derived again afterwards.
    recount();
}

uint8_t SQUAD_SELECTION_EDIT_SESSION::get_player_flags(const PLAYER *player) const
{
    if (!player)
        return 0;
    uint8_t kind = 0;
    uint8_t flags = 0;
    if (find_registration(player, kind))
        flags = kind == marked_for_addition ? 14 : 10;
    else
        flags = kind == marked_for_removal ? 13 : kind == barred ? 16 : 9;
    const bool unmarked = !(flags & marked);
    // This also holds for a player marked for removal, since restoring him needs a free place too.
    if ((flags & can_add) && squad_count >= squad_limit)
        flags &= uint8_t(~may_toggle);
    // A marked player is exempt because toggling him takes a change back. With a replacement limit
    // of 0 the test is true at once, so no registered player can be dropped.
    if (removals >= replacement_limit && (flags & can_remove) && unmarked)
        flags &= uint8_t(~may_toggle);
    // The sum is the number of additions so far: 23 at the start, 3 removals and a squad of 22
    // give 3 + 22 - 23 = 2. A limit of 0 switches this test off, leaving additions bound by the
    // squad limit alone.
    if (replacement_limit != 0 && removals + squad_count - registered_at_start >= replacement_limit &&
        (flags & can_add) && unmarked)
        flags &= uint8_t(~may_toggle);
    return flags;
}

// A swap pairs one removal with one addition, so the smaller number counts: 3 removals and 2
// additions make 2 swaps. The floor of 0 guards the cast to an unsigned byte.
uint8_t SQUAD_SELECTION_EDIT_SESSION::count_swaps() const
{
    const int32_t additions = squad_count + removals - registered_at_start;
    return static_cast<uint8_t>(std::max(0, std::min<int32_t>(removals, additions)));
}

uint8_t SQUAD_SELECTION_EDIT_SESSION::get_size_hint() const
{
    uint8_t position = 0;
    if (rules.find_rule(squad_rule_kinds::salary_cap, position))
        return 0;
    return std::min<uint8_t>(eligible, 15);
}

// Returns the index of the first rule that fails, or 255 when all hold. A minimum counts the free
// places as if they could still be filled with fitting players: with a limit of 8, a total of 6
// passes at 23 of 25 places (6 + 2) but fails at 24 (6 + 1). A rule of any other direction counts
// as unmet.
uint8_t SQUAD_SELECTION_EDIT_SESSION::first_unmet_rule() const
{
    const int32_t free_places = squad_limit - squad_count;
    for (int32_t i = 0; i < rules.get_count() && i < all_rules_met; ++i) {
        const SQUAD_SELECTION_RULE *rule = rules.get_rule(i);
        const int32_t total = totals.get_value(i);
        const bool met = (rule->direction == SQUAD_SELECTION_RULE::at_most && total <= rule->limit) ||
                         (rule->direction == SQUAD_SELECTION_RULE::at_least && total + free_places >= rule->limit);
        if (!met)
            return static_cast<uint8_t>(i);
    }
    return all_rules_met;
}

bool SQUAD_SELECTION_EDIT_SESSION::apply(bool for_real)
{
    // Closing the question comes before the for_real test, so it happens on both paths.
    if (NEWS_ITEM *item = find_question(owner, news_serial_id)) {
        item->set_flags(uint16_t(item->get_flags() | NEWS_ITEM::changed_flag));
        item->set_status(NEWS_ITEM::no_response);
        item->set_response_window(closed_window);
    }
    if (!for_real)
        return true;
    // A saved game's answer may name anything: only his own club's players are registered.
    CLUB *club = EDIT_SESSION_MANAGER::get_team_refusal(owner, team) ? nullptr : get_club();
    if (!club)
        return true;
    for (int32_t i = 0; i < changes.get_count(); ++i) {
        PLAYER *player = player_at(changes.get(i));
        if (!player || !is_club_player(player))
            continue;
        uint8_t kind = 0;
        find_registration(player, kind);
        // A mark for removal ends with the links gone; a listed player with any other kind ends as
        // registered.
        if (kind == marked_for_removal)
            player->remove_registration_links(club, slot(), -1);
        else
            player->set_registration_link(club, slot(), registered);
    }
    // Runs after the loop, when the listed marks have been turned into final links.
    if (SQUAD_MANAGER *squads = squad_manager())
        squads->complete_registration(club, stage_code, slot());
    return true;
}

int32_t SQUAD_SELECTION_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

// The order and width of the fields must match read exactly, as the stream is read back by
// position. The count goes ahead of the indexes so that read knows how many follow.
bool SQUAD_SELECTION_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    if (!DATABASE::write_team_reference(team, stream, index_only, false) || !stream.write_char(competition_slot) ||
        !stream.write_char(registered_at_start) || !stream.write_char(eligible) || !stream.write_char(squad_count) ||
        !stream.write_char(removals) || !stream.write_long(news_serial_id) || !stream.write_char(squad_limit) ||
        !stream.write_char(replacement_limit) || !stream.write_char(invalid) || !rules.save(stream) ||
        !stream.write_char(stage_code))
        return false;
    const int32_t count = std::min<int32_t>(changes.get_count(), most_changes);
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!stream.write_long(changes.get(i)))
            return false;
    return true;
}

// Fields are filled as they arrive, so a false result can leave the session partly loaded.
bool SQUAD_SELECTION_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t count = 0;
    if (!database || !database->read_team_reference(team, stream) || !stream.read_char(competition_slot) ||
        !stream.read_char(registered_at_start) || !stream.read_char(eligible) || !stream.read_char(squad_count) ||
        !stream.read_char(removals) || !stream.read_long(news_serial_id) || !stream.read_char(squad_limit) ||
        !stream.read_char(replacement_limit) || !stream.read_char(invalid) || !rules.load(stream) ||
        !stream.read_char(stage_code) || !stream.read_char(count))
        return false;
    // Emptied first so that the loaded indexes replace earlier entries instead of joining them.
    changes.clear(false, false);
    for (int32_t i = 0; i < count; ++i) {
        int32_t person_index = -1;
        if (!stream.read_long(person_index))
            return false;
        changes.add(person_index);
    }
    return true;
}
