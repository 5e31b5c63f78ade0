// The board and the release of players: whether it lets the club's manager release a
// player or end his contract, and how the board, the supporters and the manager himself
// take a veto or a release that goes ahead.
#include "managers/manager_jobs/manager_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "news/kinds/manager_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

// Goes into make_seed with the club's index. The review, verdict and vote draws in
// weekly_review.cpp use 3, 4 and 5, so this number must stay distinct to keep the seeds apart.
constexpr uint32_t resignation_draws = 6;
// The chairman's staff attribute that tells how much he cares for the squad.
constexpr int32_t squad_care_attribute = 7;

struct VETO_REACTION
{
    int16_t board;
    int16_t supporters;
};

// Takes the kinds that board_vetoes_release sets. Kind 6 has no case of its own and gets the
// default. Only 2, 3, 4, 5 and 7 cost the board more than 200, which react_to_vetoed_release
// requires before a manager can walk out.
VETO_REACTION reaction_to(uint8_t reason)
{
    switch (reason) {
    case 1:
        return {-50, 0};
    case 2:
    case 5:
        return {-250, -500};
    case 3:
        return {-500, -100};
    case 4:
        return {-250, -250};
    case 7:
        return {-750, -1000};
    default:
        return {-125, -250};
    }
}

// The board's figure for what a player of the club may be worth, swayed by its manager's
// standing and by how far it trusts him.
int64_t board_figure(const CLUB *club, int16_t confidence)
{
    const int32_t r = club->get_reputation();
    int64_t b = 250LL * r;
    const NON_PLAYER *manager = PERSON::as_non_player(club->get_manager());
    // A manager with a quarter of the club's reputation leaves the figure as it is, and one with
    // half or more earns the full 1.25. For a club at 6000 and a manager at 3000, 1,500,000
    // becomes 1,875,000. The zero test guards the division.
    if (manager && r != 0)
        b = static_cast<int64_t>(b * std::min(double(manager->get_current_reputation()) / r + 0.75, 1.25));
    double factor = 1;
    if (confidence < 3000)
        factor = 0.5;
    else if (confidence < 3500)
        factor = 0.9;
    else if (confidence < 4275)
        factor = 0.95;
    else if (confidence >= 6500 && confidence < 8500)
        factor = 1.1;
    else if (confidence >= 8500 && confidence < 9500)
        factor = 1.25;
    else if (confidence >= 9500 && confidence < 10000)
        factor = 1.5;
    return factor == 1 ? b : static_cast<int64_t>(b * factor);
}

// A contract ending on this date is let go without a veto, before any look at the player.
bool is_marker_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900 && date.get_day_of_year() == 0;
}

} // namespace

// The tests run in order and the first that matches sets the kind, so moving one changes how the
// veto is received. Anyone who is not an actual player passes without a veto.
bool MANAGER_MANAGER::board_vetoes_release(PERSON *person, CLUB *club, int32_t compensation, uint8_t &veto_kind) const
{
    veto_kind = 0;
    const TEAM_BASE *team = club ? club->get_first_team() : nullptr;
    const CONTRACT *contract = person && team ? person->get_contract_with(team) : nullptr;
    if (!club || (contract && is_marker_date(contract->get_end_date())))
        return false;
    PLAYER *player = PERSON::as_actual_player(person) ? PERSON::as_player(person) : nullptr;
    if (player) {
        const int64_t b = board_figure(club, get_board_confidence(club));
        const int64_t value = player->get_value();
        // Without a contract, standing and status count as 0, so the first two tests cannot match
        // and the later ones decide.
        const int32_t standing = contract ? contract->status_standing : 0;
        const int32_t ability = player->get_current_ability();
        const int32_t age = person->get_age(nullptr);
        const int32_t status = contract ? contract->get_squad_status() : 0;
        const NON_PLAYER *chairman = club->get_chairman();
        const int32_t care = chairman ? chairman->get_attribute(squad_care_attribute) : 0;
        // The bar for the chairman's care runs from 14 to 19 by the player's index: index 9 gives
        // 9 % 6 + 14 = 17, so care must be 18 or more.
        if (b < 2 * value && standing > 15 && player->get_home_reputation() < 4750 && ability > 60 && chairman &&
            person->get_index() % 6 + 14 < care && age < 24) {
            veto_kind = standing < 65 ? 6 : 2;
            return true;
        }
        // Must stay ahead of the plain value test below, which would also match and give a milder
        // kind.
        if (standing > 65 && b < 1500000 && (value > 4 * b || value > 15000000)) {
            veto_kind = 7;
            return true;
        }
        if (value > b) {
            veto_kind = age < 24 && b < 1000000 ? 6 : 4;
            return true;
        }
        // Attribute 3 lowers the bar: at 15, a standing above 20 is enough. If none of the inner
        // cases fits, the kind stays 0 and the compensation is still tested.
        if (standing > 35 - person->get_attribute_3() && status != 5 && status != 6) {
            if (ability > 145)
                veto_kind = 2;
            else if (chairman && care > 10 && chairman->get_relation_level_kind1(person) != 0)
                veto_kind = 3;
            else if (standing > 75)
                veto_kind = 5;
            if (veto_kind != 0)
                return true;
        }
        // The limit is a tenth of the board's starting figure: a club at 6000 accepts up to
        // 150,000.
        if (25LL * club->get_reputation() < compensation) {
            veto_kind = 1;
            return true;
        }
    }
    return false;
}

void MANAGER_MANAGER::react_to_vetoed_release(CLUB *club, uint8_t veto_kind)
{
    MANAGER_DETAILS *record = get_details(club);
    PERSON *manager = club ? club->get_manager() : nullptr;
    if (!record || !manager)
        return;
    const VETO_REACTION reaction = reaction_to(veto_kind);
    record->adjust_board(reaction.board, 4);
    record->adjust_supporters(reaction.supporters, 4);
    // A human answers for himself; a proud, well-known computer manager whose board would
    // see him go anyway may walk out over it.
    const NON_PLAYER *staff = PERSON::as_non_player(manager);
    // decide_manager_future comes last because it is more than a query: it can reset the board's
    // confidence for a manager of high reputation. The cheaper tests keep it from running
    // needlessly.
    const bool walks_out = !manager->is_human() && reaction.board < -200 && manager->get_attribute_4() > 10 &&
                           staff && staff->get_home_reputation() > 4250 && manager->get_attribute_5() < 10 &&
                           record->decide_manager_future() == 3;
    if (!walks_out)
        return;
    RANDOM random(make_seed(static_cast<uint32_t>(club->get_index()), resignation_draws));
    if (random.get_number(5) != 0) {
        manager_resigns(club, manager, true);
        return;
    }
    // On a draw of zero he stays in the job: manager_resigns is not called, and the board warms to
    // him instead.
    record->adjust_board(500, 1);
    if (NEWS *news = get_news()) {
        MANAGER_RESIGNS_NEWS item;
        item.setup(club, manager, 1, 0);
        news->send_news_to_club_and_interested_humans(item, club, NEWS::ordinary_importance);
    }
}

void MANAGER_MANAGER::react_to_release(PERSON *person, CLUB *club)
{
    MANAGER_DETAILS *record = get_details(club);
    const TEAM_BASE *team = club ? club->get_first_team() : nullptr;
    if (!record || !team || !club->get_manager() || !PERSON::as_actual_player(person))
        return;
    const CONTRACT *contract = person->get_contract_with(team);
    const int32_t standing = contract ? contract->status_standing : 0;
    // With no contract the standing is 0, so only the squad status from the person himself can
    // still make the release matter.
    const int32_t status = contract ? contract->get_squad_status() : person->get_squad_status_at(team);
    if (standing > 15 || status == 1 || status == 2) {
        record->adjust_board(-50, 1);
        record->adjust_supporters(-125, 1);
    }
}
