/*
 * Carries a manager's answer to a player's complaint from the screen to the news item it belongs
 * to. The constructor collects what the screen needs from the morale manager and the player's
 * contract, and leaves the answer itself to be filled in later. apply does not call get_refusal,
 * so it repeats the contract and item checks in its own way. It stores the answer on the item in
 * both passes, but asks for the player's reaction only in the real one. write and read must keep
 * the same field order, because read takes the fields by position.
 */
#include "managers/edit_sessions/player_conflict_edit_session.h"

#include "database/clubs/team.h"
#include "database/persons/human_non_player.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_conflict_news.h"

PLAYER_CONFLICT_EDIT_SESSION::PLAYER_CONFLICT_EDIT_SESSION(TEAM_BASE *team, PERSON *player, uint32_t mask_1,
                                                           uint32_t mask_2, int32_t news_id, uint8_t kind,
                                                           uint16_t extra)
    : team(team), player(player), mask_1(mask_1), mask_2(mask_2),
      allowed_answers(static_cast<uint16_t>(MORALE_MANAGER::get_answer_options(kind, mask_1, mask_2))),
      news_id(news_id), kind(kind), extra(extra)
{
    // Without a player or a contract contract_flags stays 0, and without a morale manager reaction
    // stays 0; the session is made all the same.
    if (const CONTRACT *contract = player ? player->get_contract_with(team) : nullptr)
        contract_flags = contract->transfer_status;
    if (MORALE_MANAGER *morale = get_morale_manager())
        reaction = static_cast<uint16_t>(morale->choose_assistant_answer(team, player, kind));
}

const char *PLAYER_CONFLICT_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team,
                                                      const PERSON *player, int32_t news_id)
{
    if (!human)
        return "There is no manager to make the change.";
    const TEAM_BASE *own = human->get_club_team();
    const NEWS_ITEM *item = human->find_news_item(news_id);
    // Clubs are compared by owner, so the team may be any side of the manager's club. dynamic_cast
    // turns a null item into null, so an id that finds nothing is refused by the same test as an
    // item of the wrong type.
    if (!player || !team || !own || !own->get_owner() || team->get_owner() != own->get_owner() ||
        !player->get_contract_with(team) ||
        !(dynamic_cast<const MEDIA_PLAYER_MORALE_NEWS *>(item) ||
          dynamic_cast<const MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *>(item)))
        return "You can only answer a complaint of a player of your club in your own news.";
    return nullptr;
}

int32_t PLAYER_CONFLICT_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

int32_t PLAYER_CONFLICT_EDIT_SESSION::get_key2() const
{
    return player ? player->get_index() : -1;
}

bool PLAYER_CONFLICT_EDIT_SESSION::apply(bool for_real)
{
    if (!player || !player->is_player() || !player->get_contract_with(team) || !owner)
        return true;
    NEWS_ITEM *item = owner->find_news_item(news_id);
    if (!item)
        return true;
    // The item must be of the kind's own type: a serial id that finds an item of another
    // kind changes nothing.
    // What the item says besides the complaint: the other person it names.
    PERSON *item_person = nullptr;
    if (kind == grievance_answer) {
        auto *morale = dynamic_cast<MEDIA_PLAYER_MORALE_NEWS *>(item);
        if (!morale)
            return true;
        morale->store_answer(static_cast<uint8_t>(answer));
        item_person = morale->third_person;
    } else if (kind == reply_answer) {
        auto *conflict = dynamic_cast<MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *>(item);
        if (!conflict)
            return true;
        conflict->store_answer(answer);
        item_person = conflict->second_person;
    } else {
        return true;
    }
    // By now the answer is stored, whichever pass this is. The reaction must stay below this line,
    // or a trial pass would play it out too.
    if (!for_real || !team)
        return true;
    if (MORALE_MANAGER *morale = get_morale_manager())
        morale->raise_answer_reaction(player, answer, owner, item_person, mask_1, mask_2, kind, extra);
    return true;
}

namespace {
constexpr uint8_t index_only = 0;
} // namespace

bool PLAYER_CONFLICT_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // mask_2 is widened before the shift, since shifting a 32-bit value by 32 is undefined. With
    // mask_1 = 5 and mask_2 = 1 the result is 0x100000005.
    const uint64_t complaint = uint64_t(mask_2) << 32 | mask_1;
    return database && database->write_person_reference(player, stream, index_only) &&
           DATABASE::write_team_reference(team, stream, index_only, false) && stream.write_char(contract_flags) &&
           stream.write_unsigned_short(allowed_answers) && stream.write_unsigned_short(answer) &&
           stream.write_int64(static_cast<int64_t>(complaint)) && stream.write_unsigned_short(reaction) &&
           stream.write_long(news_id) && stream.write_char(kind) && stream.write_unsigned_short(extra);
}

bool PLAYER_CONFLICT_EDIT_SESSION::read(DATA_STREAM &stream)
{
    // Reading stops at the first field that fails, while the fields before it keep their new
    // values; after a false result the session is only partly filled.
    DATABASE *database = get_database();
    int64_t complaint = 0;
    if (!database || !database->read_person_reference(player, stream) || !database->read_team_reference(team, stream) ||
        !stream.read_char(contract_flags) || !stream.read_short(allowed_answers) || !stream.read_short(answer) ||
        !stream.read_int64(complaint) || !stream.read_short(reaction) || !stream.read_long(news_id) ||
        !stream.read_char(kind) || !stream.read_short(extra))
        return false;
    // Undoes the packing in write: 0x100000005 gives 5 from the low half and 1 from the high half.
    mask_1 = static_cast<uint32_t>(static_cast<uint64_t>(complaint));
    mask_2 = static_cast<uint32_t>(static_cast<uint64_t>(complaint) >> 32);
    return true;
}
