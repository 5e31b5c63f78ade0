// The promises a human manager made to his players, recalled and judged on the nation's
// dates, and the promise of a contract for good form running down match by match.
#include "managers/morale/morale_manager.h"

#include "database/persons/human_non_player.h"
#include "database/persons/relationship.h"
#include "managers/human_non_players.h"
#include "managers/media_manager.h"
#include "morale_world.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace morale_test;

// A human manager of a league club of the nation, with one player there.
class MoralePromises : public testing::Test
{
protected:
    void SetUp() override
    {
        team = world.add_club(5000, world.league);
        human = enrol_new_human(humans);
        ASSERT_NE(human, nullptr);
        human->set_club_team(team);
        team->set_manager(human);
        player = world.add_player(team);
        world.data.back()->set_attribute(7, 12);
        contract = player->get_contract(0);
        contract->happiness = 50;
    }

    void promise(ACTUAL_PLAYER *to, uint8_t kind, int8_t strength = 0)
    {
        RELATIONSHIP entry;
        entry.kind = kind;
        entry.target_type = relationship_targets::team;
        entry.level = strength;
        entry.set_target(team);
        ASSERT_TRUE(to->add_relationship(entry));
    }

    // The player's entries as kind/strength, in order.
    static std::string entries(const ACTUAL_PLAYER *of)
    {
        std::string text;
        for (int32_t i = 0; i < of->get_relationship_count(); ++i) {
            const RELATIONSHIP *entry = of->get_relationship(i);
            text += (text.empty() ? "" : " ") + std::to_string(entry->kind) + "/" + std::to_string(entry->level);
        }
        return text;
    }

    MORALE_WORLD world;
    HUMAN_NON_PLAYERS humans;
    std::optional<MEDIA_MANAGER> media{std::in_place};
    TEAM *team = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
};

TEST_F(MoralePromises, TheRemindersTellTheMediaAndKeepThePromises)
{
    for (const uint8_t kind : {60, 61, 62, 63})
        promise(player, kind);
    world.morale.remind_first_team_promises(world.nation);
    // The first fact of his also leaves the press's memory (85) beside it.
    EXPECT_EQ(entries(player), "60/0 61/0 62/0 63/0 39/39 85/30");
    world.morale.remind_season_promises(world.nation);
    EXPECT_EQ(entries(player), "60/0 61/0 62/0 63/0 39/39 85/30 39/37 39/38");
    EXPECT_EQ(contract->happiness, 50);
    EXPECT_EQ(contract->get_happiness_low(), 0u);
}

TEST_F(MoralePromises, TwoPromisesSideBySideAreBothBrokenInOneWalk)
{
    promise(player, promise_kinds::sale);
    promise(player, promise_kinds::season_contract);
    promise(player, promise_kinds::form_contract, 20);
    promise(player, promise_kinds::first_team);
    world.morale.judge_season_promises(world.nation);
    // The form promise is judged match by match; the others are broken and gone.
    EXPECT_EQ(entries(player), "61/20 39/46 85/30 2/60 39/48 39/47");
    // Unhappy with his manager: each broken promise costs 30.
    EXPECT_EQ(contract->get_happiness_low(), 0x8u);
    EXPECT_EQ(contract->happiness, -40);
    // Temperament 12 makes him dislike his manager at 60.
    EXPECT_EQ(player->get_relation_level_kind2(human), 60);
}

TEST_F(MoralePromises, TheFirstTeamPromiseIsJudgedAtTheSeasonsEndAlone)
{
    promise(player, promise_kinds::first_team);
    promise(player, promise_kinds::sale);
    player->raise_relation_kind2(human, 100);
    world.morale.judge_first_team_promises(world.nation);
    EXPECT_EQ(entries(player), "60/0 2/100 39/47 85/30");
    // A stronger dislike stays.
    EXPECT_EQ(player->get_relation_level_kind2(human), 100);
}

TEST_F(MoralePromises, AHumanOfAnotherNationOrWithoutTheMediaIsLeftAlone)
{
    promise(player, promise_kinds::first_team);
    world.morale.judge_first_team_promises(world.foreign_nation());
    world.morale.judge_first_team_promises(nullptr);
    EXPECT_EQ(entries(player), "63/0");
    media.reset();
    world.morale.judge_first_team_promises(world.nation);
    world.morale.remind_first_team_promises(world.nation);
    EXPECT_EQ(entries(player), "63/0");
    EXPECT_EQ(contract->get_happiness_low(), 0u);
}

TEST_F(MoralePromises, AFormPromiseOfThirtyRunsOutOnTheThirtiethCallAndIsReportedOnce)
{
    promise(player, promise_kinds::form_contract, 30);
    promise(player, promise_kinds::first_team);
    for (int32_t call = 1; call < 30; ++call)
        ASSERT_EQ(world.morale.count_down_form_promise(player), 0) << call;
    EXPECT_EQ(entries(player), "61/1 63/0");
    EXPECT_EQ(world.morale.count_down_form_promise(player), promise_kinds::form_contract);
    EXPECT_EQ(entries(player), "63/0");
    EXPECT_EQ(world.morale.count_down_form_promise(player), 0);

    // One already at nothing runs out at once; a player without one has none to run.
    promise(player, promise_kinds::form_contract, 0);
    EXPECT_EQ(world.morale.count_down_form_promise(player), promise_kinds::form_contract);
    EXPECT_EQ(world.morale.count_down_form_promise(nullptr), 0);
}

} // namespace
