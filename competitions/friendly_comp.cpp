#include "competitions/friendly_comp.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/friendly_manager.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/team.h"
#include "news/kinds/friendly_news.h"

FRIENDLY_COMP::FRIENDLY_COMP() : ACTUAL_COMP(unique_id, comp_types::under_21_and_friendly, 1)
{
    set_kind(comp_kinds::friendly);
}

void FRIENDLY_COMP::on_friendly_clash(FIXTURE *cancelled, FIXTURE *displacing, TEAM **teams)
{
    if (!cancelled)
        return;
    TEAM *organiser = teams ? teams[0] : nullptr;
    TEAM *other = teams ? teams[1] : nullptr;
    NATION *tour_nation = teams && teams[2] ? teams[2]->get_nation() : nullptr;
    TEAM_BASE *first = organiser ? organiser : cancelled->home_team;
    TEAM_BASE *second = organiser ? other : cancelled->away_team;
    const uint8_t kind = tour_nation ? friendly_kinds::tour : friendly_kinds::match;

    // The organiser of a tour is also the away side of its matches: each side hears once.
    TEAM_BASE *recipients[3] = {organiser, cancelled->home_team, cancelled->away_team};
    FRIENDLY_MANAGER *manager = get_friendly_manager();
    for (int32_t i = 0; manager && i < 3; ++i) {
        TEAM_BASE *team = recipients[i];
        bool told = !team;
        for (int32_t j = 0; !told && j < i; ++j)
            told = recipients[j] == team;
        if (told)
            continue;
        auto news = std::make_unique<FRIENDLY_CANCELLATION_NEWS>();
        news->setup(kind, displacing, tour_nation, first, second, nullptr);
        manager->send_news(std::move(news), team);
    }

    // The stored fixture may go with the block's fixtures: its block id is read first.
    const int16_t block_id = cancelled->block_id;
    if (block_id < 0)
        return;
    // A match between national sides holds their days either side with a block of its
    // own; called off, it holds them no more. Left behind, the block would still hold back
    // the sides' later fixtures on those days, and a loaded game, which finds no fixture
    // to tell it the block was a friendly's, would hold them back harder than the game
    // that saved it.
    for (TEAM_BASE *side : {cancelled->home_team, cancelled->away_team}) {
        auto *team = dynamic_cast<TEAM *>(side);
        const TEAM_FIXTURE_BLOCK *own = team ? team->find_fixture_block(block_id) : nullptr;
        if (own && own->kind == fixture_block_kinds::international)
            team->remove_fixture_block(block_id);
    }
    COMP_MANAGER *calendar = get_comp_manager();
    if (!organiser || !calendar)
        return;
    if (const TEAM_FIXTURE_BLOCK *block = organiser->find_fixture_block(block_id)) {
        calendar->remove_block_fixtures(block);
        organiser->remove_fixture_block(block_id);
    }
}
