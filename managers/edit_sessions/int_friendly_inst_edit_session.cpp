/*
 * Carries out a club manager's instructions for players called up by national sides, and answers
 * the call-up notice. get_refusal is a check that changes nothing; apply_instructions does not
 * call it, but passes over players who do not fit one by one. players and instructions are
 * parallel lists paired by index, so they have to be changed together. Depending on the
 * instruction a player gets a link, leaves the squad or is given a grievance.
 */
#include "managers/edit_sessions/int_friendly_inst_edit_session.h"

#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/national_squad_news.h"

#include <algorithm>

namespace {

// The links the instructions leave on the player.
constexpr uint8_t limited_link = 80;
constexpr uint8_t withdrawn_link = 81;
constexpr uint8_t released_grievance = 82;
constexpr int8_t instruction_strength = 50;
// The release's grievance is this plus how much a hot temper makes of it.
constexpr int32_t released_base = 10;
constexpr int32_t calmest_temperament = 20;

const TEAM_CONTAINER *club_of(const HUMAN_NON_PLAYER *human)
{
    const TEAM_BASE *club_team = human ? human->get_club_team() : nullptr;
    // The result is the team's owner, so it can be compared directly with a player's get_club. No
    // human or no club team gives null.
    return club_team ? club_team->get_owner() : nullptr;
}

void add_link(PERSON *player, uint8_t kind, uint8_t target_type, DATABASE_RECORD *target)
{
    // Someone who is not an ACTUAL_PERSON gets no link, and the caller is not told.
    ACTUAL_PERSON *person = PERSON::as_actual_person(player);
    if (!person)
        return;
    RELATIONSHIP link;
    link.kind = kind;
    link.target_type = target_type;
    link.level = instruction_strength;
    link.set_target(target);
    person->add_relationship(link);
}

void mark_instructed(TEAM_BASE *side)
{
    // No side, or one that is not a TEAM, is passed over by the cast.
    if (auto *team = dynamic_cast<TEAM *>(side))
        team->set_instructed(true);
}

} // namespace

INT_FRIENDLY_INST_ES::INT_FRIENDLY_INST_ES(const std::vector<PERSON *> &players,
                                           const std::vector<uint8_t> &instructions, int32_t news_id)
    : news_id(news_id)
{
    // Three players with two instructions keep two pairs; 300 of each keep the first 255. Below,
    // this-> is needed because the parameters hide the members of the same name.
    const size_t count = std::min({players.size(), instructions.size(), static_cast<size_t>(most_players)});
    this->players.assign(players.begin(), players.begin() + static_cast<std::ptrdiff_t>(count));
    this->instructions.assign(instructions.begin(), instructions.begin() + static_cast<std::ptrdiff_t>(count));
}

const char *INT_FRIENDLY_INST_ES::get_refusal(const HUMAN_NON_PLAYER *human, const std::vector<PERSON *> &players,
                                              int32_t news_id)
{
    if (!human)
        return "There is no manager to give the instructions.";
    const TEAM_CONTAINER *club = club_of(human);
    if (!club)
        return "You have no club whose players you could instruct.";
    // An empty list passes this loop, so the notice alone then decides.
    for (const PERSON *player : players)
        if (!player || player->get_club() != club)
            return "You can only give instructions for players of your club.";
    // A missing item and a news item of another kind both cast to null and get the same refusal.
    if (!dynamic_cast<const PLAYER_IN_NATIONAL_SQUAD_NEWS *>(human->find_news_item(news_id)))
        return "There is no call-up notice of yours to answer.";
    return nullptr;
}

int32_t INT_FRIENDLY_INST_ES::get_key1() const
{
    if (players.empty()) {
        report_error(true, "array access out of bounds", 0);
        return -1;
    }
    // A null first player gives -1 too, but without the report.
    return players.front() ? players.front()->get_unique_id() : -1;
}

void INT_FRIENDLY_INST_ES::apply_instructions()
{
    const TEAM_CONTAINER *club = club_of(owner);
    TEAM_BASE *first_team = club ? club->get_first_team() : nullptr;
    MORALE_MANAGER *morale = get_morale_manager();
    MEDIA_MANAGER *media = get_media_manager();
    STEP_ARRAY<PERSON *, int32_t, 4> limited;
    STEP_ARRAY<PERSON *, int32_t, 4> withdrawn;
    // Both lengths are tested because the lists are public and may have changed since the
    // constructor evened them out.
    for (size_t i = 0; i < players.size() && i < instructions.size(); ++i) {
        PERSON *player = players[i];
        // Only his own players take his instructions.
        if (!player || !club || player->get_club() != club)
            continue;
        TEAM_BASE *side = player->get_national_team();
        CONTRACT *contract = player->get_contract_with(first_team);
        switch (instructions[i]) {
        case no_instruction:
            break;
        case half_game:
            // Without a national side nothing is done, and the player is not listed in the answer
            // to the notice either.
            if (!side)
                break;
            mark_instructed(side);
            add_link(player, limited_link, relationship_targets::nation, side->get_nation());
            limited.add(player);
            break;
        case withdraw: {
            NATION *nation = side ? side->get_nation() : nullptr;
            // A withdrawal needs both a contract with the first team and a nation; lacking either,
            // the player stays in the squad and out of the answer.
            if (!contract || !nation)
                break;
            mark_instructed(side);
            nation->withdraw_player(player, side);
            if (morale)
                morale->react_to_withdrawal(PERSON::as_actual_player(player), contract, first_team, 1);
            // This link names no target, while the one for a limited player points to the nation.
            add_link(player, withdrawn_link, 0, nullptr);
            withdrawn.add(player);
            break;
        }
        default:
            if (contract && media) {
                // The lower the temperament, the stronger the grievance: 5 gives 10 + 15 = 25,
                // while 20 or more gives just 10, as a negative difference counts as 0.
                const int32_t temper = calmest_temperament - player->get_temperament();
                media->raise_grievance(player, released_grievance, released_base + std::max(temper, 0), contract);
            }
            break;
        }
    }
    // The notice is looked up only now, so the instructions above take effect even if it is gone.
    // Without a club every player was skipped, yet a notice found here is still answered, with
    // empty lists.
    auto *notice = owner ? dynamic_cast<PLAYER_IN_NATIONAL_SQUAD_NEWS *>(owner->find_news_item(news_id)) : nullptr;
    if (!notice)
        return;
    notice->record_instructions(limited, withdrawn);
    owner->mark_news_item_read(notice);
}
