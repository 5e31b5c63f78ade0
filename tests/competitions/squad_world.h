// A world for the registration and squad-number tests: the scheduling world's clubs and
// rule group, players whom every position values at a worth of their own, and a running
// game on demand. The registry starts and ends empty.
#pragma once

#include "schedule_world.h"

#include "competitions/fixture_rules.h"
#include "competitions/squad_manager.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "game/game.h"

#include <memory>
#include <vector>

// Sets the state only whole games set.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
    static void clear_in_progress(GAME &game) { game.in_progress = 0; }
    static void set_unsaved_changes(GAME &game, uint8_t flag) { game.unsaved_changes = flag; }
};

class SQUAD_PLAYER : public ACTUAL_PLAYER
{
public:
    explicit SQUAD_PLAYER(int32_t worth) : worth(worth) {}

    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits, int64_t role_extra,
                              int32_t role_flags, uint16_t second_position, int32_t strict) const override
    {
        return worth;
    }
    int32_t get_fit_for_position(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                 const int32_t *choices, int32_t min_value) const override
    {
        return worth;
    }
    uint8_t get_goalkeeper_rating() const override { return keeper; }
    uint8_t get_defender_rating() const override { return defender; }
    uint8_t get_midfielder_rating() const override { return midfielder; }

    int32_t worth;
    uint8_t keeper = 1;
    uint8_t defender = 1;
    uint8_t midfielder = 1;
};

class SQUAD_FIXTURE : public SCHEDULE_FIXTURE
{
protected:
    void SetUp() override
    {
        SCHEDULE_FIXTURE::SetUp();
        FIXTURE_RULES::clear_registry();
        FIXTURE_RULES::set_registration_reference_year(2000);
    }

    void TearDown() override
    {
        game.reset();
        FIXTURE_RULES::clear_registry();
        SCHEDULE_FIXTURE::TearDown();
        // Entry points registered by a test go with it.
        DYNLIB::release_registrations();
    }

    void run_game()
    {
        game = std::make_unique<GAME>();
        GAME_TEST_ACCESS::set_in_progress(*game);
    }

    // A player under contract at the team's club and in its squad.
    SQUAD_PLAYER *sign(TEAM *team, int32_t worth, uint8_t keeper = 1)
    {
        auto *player = new SQUAD_PLAYER(worth);
        player->keeper = keeper;
        world->database.get_table(table_ids::persons)->add_record(player);
        auto *contract = new FULL_CONTRACT;
        contract->set_employer(team->get_owner());
        player->add_contract(contract);
        player->set_club_team(team);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        team->get_players().add(entry);
        return player;
    }

    // A keeper first, then outfield players, each worth less than the one before.
    std::vector<SQUAD_PLAYER *> sign_squad(TEAM *team, int count, int32_t best = 1000)
    {
        std::vector<SQUAD_PLAYER *> squad;
        for (int i = 0; i < count; ++i)
            squad.push_back(sign(team, best - i, i == 0 ? 20 : 1));
        return squad;
    }

    static uint8_t link_kind(const PLAYER *player, const CLUB *club, int8_t number)
    {
        RELATIONSHIP link;
        player->find_relationship(club, number, link);
        return link.target == club ? link.kind : 0;
    }

    template <class P> static int count_kind(const std::vector<P *> &players, const CLUB *club, int8_t number,
                                             uint8_t kind)
    {
        int n = 0;
        for (const P *player : players)
            n += link_kind(player, club, number) == kind ? 1 : 0;
        return n;
    }

    SQUAD_MANAGER &squads() { return *manager->get_squad_manager(); }

    std::unique_ptr<GAME> game;
};
