/*
 * Turns a manager's job application and his answer to a player's request for talks into changes of
 * game state. Each session has a static get_refusal that gives the screen a text or null, an apply
 * that makes its own checks again before it changes anything, and a write and read pair that must
 * keep the same field order. An application ends as a link on the team's club. Talks run from the
 * inbox item, which is marked first, to the morale manager, which is called only on the real
 * apply.
 */
#include "managers/edit_sessions/job_talks_edit_sessions.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/morale_news.h"

namespace {

constexpr uint8_t index_only = 0;
// What an item keeps once answered: status 1, response window 2.
constexpr uint8_t answered_status = 1;
constexpr uint8_t answered_window = 2;

// The club's link that keeps a manager's application for its job.
constexpr uint8_t job_application_link = 50;
constexpr int8_t application_level = 100;


// The manager of the team's post, or the caretaker a first team has without one.
PERSON *manager_of(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_manager() : nullptr;
}

bool is_human(const PERSON *person)
{
    return person && person->is_human();
}

} // namespace

APPLY_FOR_JOB_EDIT_SESSION::APPLY_FOR_JOB_EDIT_SESSION(HUMAN_NON_PLAYER *manager, TEAM_BASE *team) : team(team)
{
    owner = manager;
}

const char *APPLY_FOR_JOB_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    if (!human)
        return "There is no manager to make the change.";
    if (!team || !team->get_owner())
        return "There is no such team.";
    const PERSON *manager = manager_of(team);
    // Tested before the check for a human manager, so that his own team gets its own text and not
    // the one about another human.
    if (manager == human)
        return "You already manage that team.";
    if (is_human(manager))
        return "Another human manager runs that team.";
    return nullptr;
}

// Does not rely on get_refusal having been asked: a team that a human runs by now is turned down
// here too. A team with no manager passes, because is_human takes null as no human.
bool APPLY_FOR_JOB_EDIT_SESSION::apply(bool)
{
    if (!team || is_human(manager_of(team)))
        return false;
    TEAM_CONTAINER *club = team->get_owner();
    if (!owner || !club)
        return false;
    // The link is complete, target included, before the club gets it. The club's own answer to
    // add_link is the result, so an application it does not take counts as failed.
    RELATIONSHIP link;
    link.kind = job_application_link;
    link.target_type = relationship_targets::person;
    link.level = application_level;
    link.extra = 0;
    link.set_target(owner);
    return club->add_link(link);
}

// Only the team goes into the stream here. The applicant is the session's owner, and neither this
// nor read touches him.
bool APPLY_FOR_JOB_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    return DATABASE::write_team_reference(team, stream, index_only, false);
}

bool APPLY_FOR_JOB_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && database->read_team_reference(team, stream);
}

// The high word is widened before the shift, since shifting a 32-bit value by 32 is undefined.
// High 1 and low 2 give 0x100000002. The owner is not set here, and apply does nothing without
// one.
HOLD_TALKS_EDIT_SESSION::HOLD_TALKS_EDIT_SESSION(TEAM_BASE *team, PERSON *player, uint32_t reasons_low,
                                                 uint32_t reasons_high, int32_t news_serial)
    : player(player), team(team), unhappiness_reasons(uint64_t(reasons_high) << 32 | reasons_low),
      news_serial(news_serial)
{
    // Without a contract between the player and this team the status keeps its default of 0.
    if (const CONTRACT *contract = player ? player->get_contract_with(team) : nullptr)
        transfer_status = contract->transfer_status;
    talk_subject = MORALE_MANAGER::get_talks_answers(player, team);
    if (MORALE_MANAGER *morale = get_morale_manager())
        outcome_flags = morale->choose_talks_advice(reasons_low, reasons_high, team, player);
}

const char *HOLD_TALKS_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team,
                                                 const PERSON *player, int32_t news_serial)
{
    if (!human)
        return "There is no manager to make the change.";
    const TEAM_BASE *own = human->get_club_team();
    // Owners are compared, not teams, so a player of any side of the club will do. The test that
    // his own team has an owner comes first: without it two teams with no club would match as null
    // against null.
    if (!player || !team || !own || !own->get_owner() || team->get_owner() != own->get_owner() ||
        !player->get_contract_with(team))
        return "You can only hold talks with a player of your club.";
    // News id 0: talks he asked for himself, about no story.
    if (news_serial == 0)
        return nullptr;
    // A serial that finds nothing gives null, both casts then fail, and the refusal is the same as
    // for an item of another kind.
    const NEWS_ITEM *item = human->find_news_item(news_serial);
    if (!dynamic_cast<const MEDIA_PLAYER_MORALE_NEWS *>(item) && !dynamic_cast<const MEDIA_REMOVE_PLAYER_MORALE_NEWS *>(item))
        return "There is no request for talks to answer.";
    return nullptr;
}

// The answers are tried from the lowest bit up and the first hit wins: 0x04 gives 2, 0x0C also
// gives 2, and 0x80 gives 7. Bit 0x02 is not in the table, so 0x02 alone gives 0.
uint8_t HOLD_TALKS_EDIT_SESSION::response_index_from_bit(uint32_t choice)
{
    static const uint32_t answers[] = {0x01, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    for (uint8_t i = 0; i < 7; ++i)
        if (choice & answers[i])
            return static_cast<uint8_t>(i + 1);
    return 0;
}

// The team's index, with -1 for no team; get_key2 does the same for the player.
int32_t HOLD_TALKS_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

int32_t HOLD_TALKS_EDIT_SESSION::get_key2() const
{
    return player ? player->get_index() : -1;
}

bool HOLD_TALKS_EDIT_SESSION::apply(bool for_real)
{
    // The contract is looked up again at each apply, not kept from the constructor, so a player
    // who has left the team since then gets no talks and his item stays unmarked.
    CONTRACT *contract = player ? player->get_contract_with(team) : nullptr;
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (!contract || !actual || !owner)
        return true;
    // Only the player morale item that asked for the talks takes the answer; one that
    // has left the inbox, or another kind under the serial id, leaves the talks unheld.
    // Talks about no story (news id 0) mark nothing.
    if (news_serial != 0) {
        NEWS_ITEM *item = owner->find_news_item(news_serial);
        if (auto *morale = dynamic_cast<MEDIA_PLAYER_MORALE_NEWS *>(item)) {
            morale->store_answer(response_index_from_bit(choice));
        } else if (auto *removed = dynamic_cast<MEDIA_REMOVE_PLAYER_MORALE_NEWS *>(item)) {
            // This kind of item keeps no answer number: it gets only the fixed status and window,
            // whatever the choice was.
            removed->set_status(answered_status);
            removed->set_response_window(answered_window);
            removed->mark_changed();
        } else {
            return true;
        }
    }
    // Everything above runs on both passes; the talks themselves must not, or their effect on
    // morale would come twice.
    if (!for_real || !team)
        return true;
    if (MORALE_MANAGER *morale = get_morale_manager())
        morale->apply_talks_answer(actual, contract, team, choice);
    return true;
}

// The && chain runs from left to right and stops at the first failure, so it fixes the stream
// order: player, team, status, subject, choice, reasons, advice, serial. A field added here must
// be added at the same place in read.
bool HOLD_TALKS_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(player, stream, index_only) &&
           DATABASE::write_team_reference(team, stream, index_only, false) && stream.write_char(transfer_status) &&
           stream.write_unsigned_long(talk_subject) && stream.write_unsigned_long(choice) &&
           stream.write_int64(static_cast<int64_t>(unhappiness_reasons)) && stream.write_unsigned_long(outcome_flags) &&
           stream.write_long(news_serial);
}

bool HOLD_TALKS_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // The stream holds the reasons as a signed 64-bit value, so they pass through this local and
    // are cast back with the same bits. They are stored only when every read has worked, while the
    // other fields may already have changed on a failure.
    int64_t reasons = 0;
    if (!database || !database->read_person_reference(player, stream) || !database->read_team_reference(team, stream) ||
        !stream.read_char(transfer_status) || !stream.read_unsigned_long(talk_subject) ||
        !stream.read_unsigned_long(choice) || !stream.read_int64(reasons) || !stream.read_unsigned_long(outcome_flags) ||
        !stream.read_long(news_serial))
        return false;
    unhappiness_reasons = static_cast<uint64_t>(reasons);
    return true;
}
