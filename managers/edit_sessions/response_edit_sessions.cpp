/*
 * Holds three kinds of answer to news and sends each to whoever acts on it. A media response is
 * passed straight to the media manager by respond and has no effect through apply. A news answer
 * finds its item in the owner's inbox and hands itself over, so the item decides what the answer
 * means. A speculation answer is stored on its item, and in the real pass with a buyer it also
 * goes to the media manager. The last two are looked up by serial id when applied, and so must
 * check that the item found is of the right type.
 */
#include "managers/edit_sessions/response_edit_sessions.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "managers/media_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "news/kinds/speculation_news.h"
#include "news/news_item.h"

namespace {

constexpr uint8_t index_only = 0;

int32_t index_of(const DATABASE_RECORD *record)
{
    // -1 stands for no record, so the session keys can be asked for even when a team or player is
    // missing.
    return record ? record->get_index() : -1;
}

} // namespace

MEDIA_RESPONSE_EDIT_SESSION::MEDIA_RESPONSE_EDIT_SESSION(TEAM_BASE *team, PERSON *player, PERSON *second_person,
                                                         uint32_t response, int32_t value)
    : team(team), player(player), second_person(second_person), value(value), response(response)
{
}

int32_t MEDIA_RESPONSE_EDIT_SESSION::get_key1() const
{
    return index_of(team);
}

int32_t MEDIA_RESPONSE_EDIT_SESSION::get_key2() const
{
    return index_of(player);
}

void MEDIA_RESPONSE_EDIT_SESSION::respond(uint16_t news_type)
{
    MEDIA_MANAGER *media = get_media_manager();
    if (!media)
        return;
    // The response value is passed on as it is; the news type alone picks which of the media
    // manager's methods receives it.
    if (news_type == form_story)
        media->apply_form_response(team, player, response);
    else if (news_type == transfer_rumour)
        media->apply_rumour_response(team, player, response);
    else if (news_type == leave_request)
        media->apply_leave_request_response(team, player, response);
}

NEWS_EDIT_SESSION::NEWS_EDIT_SESSION() : payload(0) {}

NEWS_EDIT_SESSION::NEWS_EDIT_SESSION(int32_t news_id, uint16_t news_type, uint8_t response)
    : news_id(news_id), news_type(news_type), response(response), payload(0)
{
}

bool NEWS_EDIT_SESSION::apply(bool for_real)
{
    NEWS_ITEM *item = owner ? owner->find_news_item(news_id) : nullptr;
    // The serial id may name another item by now; only the item the answer was for
    // takes it.
    if (!item || item->type_id() != news_type)
        return false;
    // The item gets the whole session, with response and payload, and also for_real, so it is up
    // to the item to tell a trial pass from the real one.
    item->process_edit_session(*this, for_real);
    return true;
}

bool NEWS_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    // The payload goes last and packs itself, after the three fields of fixed type; read unpacks
    // in the same order and stops at the first failure.
    return stream.write_long(news_id) && stream.write_unsigned_short(news_type) && stream.write_char(response) &&
           payload.pack(stream);
}

bool NEWS_EDIT_SESSION::read(DATA_STREAM &stream)
{
    return stream.read_long(news_id) && stream.read_short(news_type) && stream.read_char(response) &&
           payload.unpack(stream);
}

MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::MANAGER_SPECULATION_RESPONSE_EDIT_SESSION(TEAM_BASE *team, PERSON *player,
                                                                                     TEAM_BASE *buyer,
                                                                                     int32_t news_id, uint8_t mode)
    : player(player), team(team), buyer(buyer),
      allowed_answers(MEDIA_MANAGER::get_speculation_answers(player, team, mode)), news_id(news_id), mode(mode)
{
    // With a named buyer the code comes from the shortlists, or is 0 when there are none. In any
    // other mode it is one of the three value codes, which need no buyer.
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    if (mode == buyer_named)
        story_code = shortlists ? shortlists->speculation_step(player, buyer, 1, 0) : 0;
    else
        story_code = get_club_value_code(team, player);
}

const char *MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human,
                                                                   const TEAM_BASE *team, int32_t news_id)
{
    if (!human)
        return "There is no manager to make the change.";
    const TEAM_BASE *own = human->get_club_team();
    // Owners are compared, so speculation about any side of the manager's club counts as his own.
    // A missing item and one of another type both end as null in the cast and are refused.
    if (!team || !own || !own->get_owner() || team->get_owner() != own->get_owner() ||
        !dynamic_cast<const MEDIA_TRANSFER_SPECULATION_NEWS *>(human->find_news_item(news_id)))
        return "You can only answer speculation about your own club in your own news.";
    return nullptr;
}

int32_t MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_club_value_code(TEAM_BASE *team, PERSON *player)
{
    // Without a player record or a club there is nothing to compare, so the middle code is given.
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    if (!actual || !club)
        return 73;
    const double value = actual->get_value();
    const double reference = actual->get_transfer_value(club, true, -1);
    // With a reference of 1,000,000 a value of 1,250,000 gives 74, 1,000,000 gives 73 and 750,000
    // gives 72. With a reference of 0 any positive value gives 74.
    if (value > 1.2 * reference)
        return 74;
    if (value < 0.8 * reference)
        return 72;
    return 73;
}

int32_t MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_key1() const
{
    return index_of(team);
}

int32_t MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::get_key2() const
{
    return index_of(player);
}

bool MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::apply(bool for_real)
{
    if (!PERSON::as_player(player) || !owner)
        return true;
    auto *item = dynamic_cast<MEDIA_TRANSFER_SPECULATION_NEWS *>(owner->find_news_item(news_id));
    if (!item)
        return true;
    // Stored in both passes, and with or without a buyer; only the step after it depends on those.
    item->store_answer(answer);
    // The buyer must be set in every mode, but he is passed on only when the story named him;
    // otherwise the player's own team takes that place.
    if (for_real && buyer)
        MEDIA_MANAGER::apply_speculation_answer(player, mode == buyer_named ? buyer : team, answer);
    return true;
}

bool MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The buyer stands after the answer and not beside the team. read repeats this order exactly,
    // and a change to one must be made in the other.
    return database && database->write_person_reference(player, stream, index_only) &&
           DATABASE::write_team_reference(team, stream, index_only, false) && stream.write_long(story_code) &&
           stream.write_unsigned_long(allowed_answers) && stream.write_unsigned_long(answer) &&
           DATABASE::write_team_reference(buyer, stream, index_only, false) && stream.write_long(news_id) &&
           stream.write_char(mode);
}

bool MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_person_reference(player, stream) && database->read_team_reference(team, stream) &&
           stream.read_long(story_code) && stream.read_unsigned_long(allowed_answers) &&
           stream.read_unsigned_long(answer) && database->read_team_reference(buyer, stream) &&
           stream.read_long(news_id) && stream.read_char(mode);
}
