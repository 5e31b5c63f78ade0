/*
 * Applies a manager's squad decisions: moving a player between the sides of his club, changing a
 * national squad or call-up list, and giving out squad numbers. The first two keep their choice in
 * the session and change the club or nation in apply. Numbers work differently: set_number and
 * auto_number change the players at once, in a tentative form, and apply has the squad manager
 * confirm them while cancel_tentative takes them back. The numbers table is only a view of what
 * the players hold, so it is rebuilt rather than written to the stream. None of the three apply
 * methods looks at for_real, so their effects must bear being run twice.
 */
#include "managers/edit_sessions/squad_edit_sessions.h"

#include "competitions/comp_manager.h"
#include "competitions/squad_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/training/training_manager.h"
#include "news/kinds/squad_selection_news.h"
#include "news/news_item.h"

#include <algorithm>

namespace {

constexpr uint8_t index_only = 0;
constexpr int8_t no_number = -1;

int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

PERSON *person_at(int32_t index)
{
    // The index is checked against both ends of the table first, so -1, the mark for nobody, gives
    // null and not a bad lookup.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    return dynamic_cast<PERSON *>(persons->get_record(index));
}

SQUAD_MANAGER *squad_manager()
{
    // Null when there is no competition manager; the callers then leave the numbers as they are.
    const COMP_MANAGER *competitions = get_comp_manager();
    return competitions ? competitions->get_squad_manager() : nullptr;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// The decoded number of a raw squad-number byte: a tentative n is stored as -(n + 2).
int32_t decoded(int8_t raw)
{
    // Raw -9 is a tentative 7, since 9 - 2 = 7, and raw 7 is a confirmed 7. -1 means no number and
    // comes back unchanged, which is why tentative values start at -2.
    return raw < no_number ? -raw - 2 : raw;
}

// The nation whose sides the human runs; none without a national team.
const TEAM_CONTAINER *managed_nation(const HUMAN_NON_PLAYER *human)
{
    const TEAM_BASE *national = human ? human->get_national_team() : nullptr;
    return national ? national->get_owner() : nullptr;
}

} // namespace

// ---- SET_PLAYER_SQUAD_EDIT_SESSION

SET_PLAYER_SQUAD_EDIT_SESSION::SET_PLAYER_SQUAD_EDIT_SESSION(HUMAN_NON_PLAYER *human, PERSON *player, TEAM_BASE *team)
    : team(team), player(player)
{
    // owner belongs to the base class, so it cannot be set in the initializer list.
    owner = human;
}

const char *SET_PLAYER_SQUAD_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const PERSON *player,
                                                       const TEAM_BASE *team)
{
    // Both the target team and the player's present team must have the same owner as the manager's
    // team. A null human, team or player falls into one of the three refusals.
    const TEAM_BASE *own = human ? human->get_club_team() : nullptr;
    const TEAM_CONTAINER *club = own ? own->get_owner() : nullptr;
    if (!club)
        return "You do not manage a club.";
    if (!team || team->get_owner() != club)
        return "You can only move players between the sides of your own club.";
    const TEAM_BASE *current = player ? player->get_club_team() : nullptr;
    if (!PERSON::as_player(const_cast<PERSON *>(player)) || !current || current->get_owner() != club)
        return "You can only move players of your own club.";
    return nullptr;
}

bool SET_PLAYER_SQUAD_EDIT_SESSION::apply(bool for_real)
{
    // Asked again because the job or the player's club may have changed since the screen was open.
    // When nothing is refused, team, its owner and the player are known to exist, and the lines
    // below rely on that.
    if (get_refusal(owner, player, team))
        return true;
    TEAM_CONTAINER *club = team->get_owner();
    // A player already on that side keeps his selections and training schedule. This also makes a
    // second pass do nothing once the first has moved him.
    if (club->find_team_of_person(player) == team)
        return true;
    PLAYER *moving = PERSON::as_player(player);
    // Selections and training are settled before the move. Either manager may be missing, and the
    // move still takes place.
    if (TACTICS_MANAGER *tactics = get_tactics_manager())
        tactics->remove_player_from_club_selections(club, moving, TACTICS_MANAGER::current_set);
    if (auto *training =
            dynamic_cast<TRAINING_MANAGER *>(PROCESS_TABLE::find_process(process_ids::training_manager)))
        training->assign_player_training_schedule(moving, team);
    club->move_player_to_side(player, team->get_kind());
    return true;
}

int32_t SET_PLAYER_SQUAD_EDIT_SESSION::get_key1() const
{
    return index_of(team);
}

int32_t SET_PLAYER_SQUAD_EDIT_SESSION::get_key2() const
{
    return index_of(player);
}

bool SET_PLAYER_SQUAD_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && DATABASE::write_team_reference(team, stream, index_only, false) &&
           database->write_person_reference(player, stream, index_only);
}

bool SET_PLAYER_SQUAD_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_team_reference(team, stream) && database->read_person_reference(player, stream);
}

// ---- NATION_CALLUP_EDIT_SESSION

NATION_CALLUP_EDIT_SESSION::NATION_CALLUP_EDIT_SESSION(HUMAN_NON_PLAYER *human, PERSON *player, uint8_t action,
                                                       int32_t team_kind)
    : player(player), action(action)
{
    owner = human;
    // The kind is looked up in the nation the human runs, so a human without a national team
    // leaves the session with no team from here.
    if (const TEAM_CONTAINER *nation = managed_nation(human))
        team = nation->get_team_of_kind(team_kind);
}

// Sets status, which apply goes by, and returns whether the action may go on. The two can differ:
// removing a player who has no national side returns false but leaves status at may_proceed, and
// apply then finds nothing to remove.
bool NATION_CALLUP_EDIT_SESSION::check()
{
    status = may_proceed;
    const PLAYER *called = PERSON::as_player(player);
    if (!called) {
        status = not_allowed;
        return false;
    }
    const NATIONAL_TEAM *side = nullptr;
    bool adding = false;
    if (action == add_to_squad) {
        // He is in this squad already, so there is no change for the side to allow and its rules
        // are not asked.
        if (team && called->get_national_team() == team)
            return true;
        if (!called->can_join_national_squad(team)) {
            status = not_allowed;
            return false;
        }
        side = dynamic_cast<const NATIONAL_TEAM *>(team);
        adding = true;
    } else if (action == remove_from_squad) {
        side = dynamic_cast<const NATIONAL_TEAM *>(called->get_national_team());
        if (!side)
            return false;
    } else {
        // The remaining actions leave the squad itself alone, so they need no leave from the side.
        return true;
    }
    // adding tells the side which way the squad would change. A team that is not a national team
    // leaves side null and also ends as not_now.
    if (!side || !side->can_change_squad(adding)) {
        status = not_now;
        return false;
    }
    return true;
}

// Picks the next choice to offer for the player: the first side after his present one that may
// take him, or his removal when no other side can. The search starts from the side he is in, not
// from the one the session names.
void NATION_CALLUP_EDIT_SESSION::next_team()
{
    action = add_to_squad;
    const PLAYER *called = PERSON::as_player(player);
    const TEAM_CONTAINER *nation = team ? team->get_owner() : managed_nation(owner);
    if (!called || !nation)
        return;
    const TEAM_BASE *current = called->get_national_team();
    const int32_t count = nation->get_team_count();
    int32_t position = -1;
    for (int32_t i = 0; current && i < count; ++i)
        if (nation->get_team(i) == current)
            position = i;
    // Each side is looked at once at most.
    for (int32_t step = 0; step < count; ++step) {
        // With sides 0, 1 and 2 and the player in side 1, the order is 2, 0, 1. His own side comes
        // last, and reaching it turns the action into a removal. A player in no side starts at -1,
        // so 0, 1 and 2 are tried in turn.
        ++position;
        if (position >= count) {
            if (!current)
                break;
            position = 0;
        }
        TEAM_BASE *side = nation->get_team(position);
        team = side;
        if (side == current) {
            action = remove_from_squad;
            break;
        }
        check();
        if (status == may_proceed)
            break;
    }
    // Needed after the loop because the switch to removal leaves it before status is worked out
    // for the new action.
    check();
}

bool NATION_CALLUP_EDIT_SESSION::apply(bool for_real)
{
    PLAYER *called = PERSON::as_player(player);
    if (!called)
        return false;
    // status is taken as it was last set or read; check is not run again here.
    TEAM_CONTAINER *nation = team ? team->get_owner() : nullptr;
    // Only for the nation the owner manages; a session read back could name any side.
    if (status != may_proceed || !nation || nation != managed_nation(owner))
        return true;
    auto *own_nation = dynamic_cast<NATION *>(nation);
    // The call-up list is handled before the squad. Adding to the squad puts the player on the
    // list as well, but removing him from the squad leaves his place on the list alone.
    if (own_nation && own_nation->is_on_callup_list(player)) {
        if (action == remove_from_shortlist)
            own_nation->remove_from_callup_list(player);
    } else if (own_nation && (action == add_to_squad || action == add_to_shortlist)) {
        own_nation->add_to_callup_list(player);
    }
    if (action == add_to_squad) {
        TEAM_BASE *current = called->get_national_team();
        // He leaves his old side, through that side's own owner, before he joins the new one. When
        // he is in the team already both steps are skipped, so a second pass does not add him
        // twice.
        if (current != team) {
            if (current && current->get_owner())
                current->get_owner()->remove_person(player, job_codes::player, current, true);
            const QV_SHORT_DATE date = today();
            nation->add_person(player, job_codes::player, team, &date, 255);
        }
    } else if (action == remove_from_squad && called->get_national_team() == team) {
        nation->remove_person(player, job_codes::player, team, true);
    }
    return true;
}

int32_t NATION_CALLUP_EDIT_SESSION::get_key1() const
{
    return index_of(player);
}

bool NATION_CALLUP_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // status travels with the action, and apply trusts it, so a session read back acts on the
    // result of the check made before it was written.
    return database && database->write_person_reference(player, stream, index_only) && stream.write_char(action) &&
           DATABASE::write_team_reference(team, stream, index_only, false) && stream.write_char(status);
}

bool NATION_CALLUP_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_person_reference(player, stream) && stream.read_char(action) &&
           database->read_team_reference(team, stream) && stream.read_char(status);
}

// ---- SQUAD_NUMBERS_EDIT_SESSION

SQUAD_NUMBERS_EDIT_SESSION::SQUAD_NUMBERS_EDIT_SESSION(TEAM_BASE *team, HUMAN_NON_PLAYER *human, int32_t news_id,
                                                       uint8_t from_selection)
    : team(team), news_id(news_id), from_selection(from_selection)
{
    owner = human;
    // Filled for every session; only a session opened from the team selection goes on to look for
    // a match squad size.
    fill_numbers();
    if (from_selection != 1)
        return;
    // The open session is wanted before the committed one.
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    const int32_t key = index_of(team);
    EDIT_SESSION *found =
        sessions ? sessions->find_edit_session(human, edit_session_types::team_selection, key, -1) : nullptr;
    if (!found && sessions)
        found = sessions->find_committed_edit_session(human, edit_session_types::team_selection, key, -1);
    // The selection's mode is how many of it are to be numbered: its match squad.
    if (const auto *selection = dynamic_cast<const TEAM_SELECTION_EDIT_SESSION *>(found))
        if (selection->get_match_squad_size() > 0)
            selection_mode = selection->get_match_squad_size();
}

void SQUAD_NUMBERS_EDIT_SESSION::clear_numbers()
{
    // The table runs from shirt number to player index, and -1 marks a free number.
    std::fill(std::begin(numbers), std::end(numbers), -1);
}

void SQUAD_NUMBERS_EDIT_SESSION::fill_numbers()
{
    clear_numbers();
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    for (int32_t t = 0; club && t < club->get_team_count(); ++t) {
        // Goes through every side of the club, because they share one set of numbers for team. If
        // two players hold the same number the one visited last stays in the table: within a side
        // that is the one nearer the front of the list.
        auto *side = dynamic_cast<TEAM *>(club->get_team(t));
        for (int32_t i = side ? side->get_players().get_count() - 1 : -1; i >= 0; --i) {
            const PLAYER *player = side->get_players().get(i).get();
            if (!player || player->is_virtual())
                continue;
            // Tentative and confirmed numbers are decoded alike, so both count as taken.
            const int32_t number = decoded(int8_t(player->get_squad_number_for(team, true)));
            // A number the table has no entry for is left out of it.
            if (number >= 0 && number < number_count)
                numbers[number] = player->get_index();
        }
    }
}

int32_t SQUAD_NUMBERS_EDIT_SESSION::get_holder(int32_t number) const
{
    // -1 means either a free number or one outside the table; callers cannot tell which.
    return number >= 0 && number < number_count ? numbers[number] : -1;
}

PLAYER *SQUAD_NUMBERS_EDIT_SESSION::find_club_player(int32_t player_index) const
{
    // The table keeps indexes, so the player is looked up each time. Any side of the club will do,
    // but a virtual player or one who has left the club gives null.
    PLAYER *player = PERSON::as_player(person_at(player_index));
    const TEAM_BASE *side = player ? player->get_club_team() : nullptr;
    if (!side || !team || side->get_owner() != team->get_owner() || player->is_virtual())
        return nullptr;
    return player;
}

bool SQUAD_NUMBERS_EDIT_SESSION::set_number(int32_t player_index, int32_t number)
{
    // The table has entries 0-99 only, and 0 is no shirt.
    if (number == 0 || number >= number_count)
        return false;
    PLAYER *player = find_club_player(player_index);
    if (!player)
        return false;
    // had_number is true for confirmed and tentative numbers alike, since both differ from -1.
    const int8_t raw = int8_t(player->get_squad_number_for(team, true));
    const bool had_number = raw != no_number;
    const int32_t old_number = decoded(raw);
    // A negative number means the choice is left to this method. A player with a number is given
    // his own again, which the steps below turn into losing it. One without gets the lowest free
    // number from 1 up, and if none is free nothing changes and the result is still true.
    if (number < 0) {
        if (had_number) {
            number = old_number;
        } else {
            number = -1;
            for (int32_t n = 1; n < number_count && number < 0; ++n)
                if (numbers[n] == -1)
                    number = n;
            if (number < 0)
                return true;
        }
    }
    // The old number is given up before the holder of the new one is dealt with, so that he can
    // take it. The entry is cleared only if it names this player, because someone else may share
    // the number.
    if (had_number) {
        player->set_squad_number_for(team, no_number);
        if (get_holder(old_number) == player->get_index())
            numbers[old_number] = -1;
    }
    // Asking for the number he already has works as a switch: it was taken from him just above and
    // is not given back.
    if (had_number && number == old_number)
        return true;
    // If A has 7 and asks for 10, held by B, then 7 is already free and the inner call moves B
    // from 10 to 7 before A takes 10. If A had no number, B is called with -1 and, having a
    // number, simply loses it.
    const int32_t holder = numbers[number];
    // The holder takes the old number, or none when there was none; his own call finds
    // the entry he leaves already freed of him.
    if (holder != -1 && holder != player->get_index())
        set_number(holder, had_number && old_number > 0 && old_number < number_count ? old_number : -1);
    // Stored as tentative: 10 becomes -12, and even 99 becomes -101, which still fits the signed
    // byte.
    player->set_squad_number_for(team, int8_t(-(number + 2)));
    numbers[number] = player->get_index();
    return true;
}

void SQUAD_NUMBERS_EDIT_SESSION::cancel_tentative()
{
    for (int32_t n = number_count - 1; n >= 0; --n) {
        PLAYER *player = numbers[n] == -1 ? nullptr : PERSON::as_player(person_at(numbers[n]));
        // Raw values of -1 and above are no number or a confirmed one and are kept; a tentative 7,
        // stored as -9, is cleared from the player and the table.
        if (!player || int8_t(player->get_squad_number_for(team, true)) >= no_number)
            continue;
        player->set_squad_number_for(team, no_number);
        numbers[n] = -1;
    }
}

void SQUAD_NUMBERS_EDIT_SESSION::auto_number()
{
    if (SQUAD_MANAGER *squads = squad_manager())
        squads->assign_squad_numbers(team, 1, 1, int8_t(selection_mode));
    // The squad manager works on the players and not on this table, so it has to be read again
    // afterwards.
    fill_numbers();
}

bool SQUAD_NUMBERS_EDIT_SESSION::apply(bool for_real)
{
    if (news_id != -1 && owner)
        if (NEWS_ITEM *item = owner->find_news_item(news_id))
            if (item->type_id() == SQUAD_NUMBERS_NEWS::kind_id) {
                // The new flag is added to those already set. The type test comes first because
                // the serial id might find an item of another kind, whose flags and status must
                // not change.
                item->set_flags(uint16_t(item->get_flags() | NEWS_ITEM::changed_flag));
                item->set_status(NEWS_ITEM::no_response);
            }
    if (SQUAD_MANAGER *squads = squad_manager())
        squads->confirm_squad_numbers(team);
    return true;
}

int32_t SQUAD_NUMBERS_EDIT_SESSION::get_key1() const
{
    return index_of(team);
}

bool SQUAD_NUMBERS_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    // The numbers themselves are left out: they are held by the players, and read builds the table
    // from them again.
    return DATABASE::write_team_reference(team, stream, index_only, false) && stream.write_long(news_id) &&
           stream.write_char(selection_mode);
}

bool SQUAD_NUMBERS_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !database->read_team_reference(team, stream) || !stream.read_long(news_id) ||
        !stream.read_char(selection_mode))
        return false;
    // Must follow the reading of team, since the table is made from the sides of that team's club.
    fill_numbers();
    return true;
}
