// Player development on the players of a generated world: the figures of a pass by age,
// position and club, and the redistribution that closes a day's run.
#include "managers/training/player_development.h"
#include "managers/training/training_manager.h"

#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "foundation/qv_date.h"
#include "kernel/process.h"
#include "tiny_world.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t natural_fitness = 63;
constexpr int32_t vision = 22;
constexpr int32_t reflexes = 33;

class DevelopmentWorldSeason : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 7;
        options.size = 0;
        world = std::make_unique<GENERATED_WORLD>(options);
        driver = std::make_unique<HEADLESS_GAME>(world->program.string());
        // England's group in play, so that its persons are kept whole.
        made = driver->load_world();
        auto *england = made ? dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(
                                   world_ids::england))
                             : nullptr;
        if (england)
            england->set_playable(true);
        made = england && driver->create_from_world({{"ENG", true, 0}}, nullptr);
    }
    static void TearDownTestSuite()
    {
        driver.reset();
        world.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        manager = dynamic_cast<TRAINING_MANAGER *>(PROCESS_TABLE::find_process(process_ids::training_manager));
        ASSERT_NE(manager, nullptr);
    }

    void TearDown() override
    {
        for (ACTUAL_PLAYER *player : given)
            player->set_playing_data(nullptr);
        given.clear();
        data.clear();
    }

    // The n-th player of a club, with playing data of his own for the test.
    ACTUAL_PLAYER &club_player(size_t n)
    {
        std::vector<ACTUAL_PLAYER *> found;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; persons && i < persons->get_count() && found.size() <= n; ++i) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (player && player->get_person_data() && dynamic_cast<CLUB *>(player->get_club()))
                found.push_back(player);
        }
        EXPECT_GT(found.size(), n);
        ACTUAL_PLAYER &player = *found.at(n);
        data.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            data.back()->set_item(item, 10);
        player.set_playing_data(data.back().get());
        given.push_back(&player);
        return player;
    }

    // Born on the first of January, so that he is that age all year.
    static void set_age(ACTUAL_PLAYER &player, int32_t age)
    {
        const QV_SHORT_DATE today(get_database()->get_current_date());
        player.set_date_of_birth(QV_SHORT_DATE(0, uint16_t(today.get_year() - age)));
    }

    static void set_ratings(ACTUAL_PLAYER &player, int8_t goalkeeper, int8_t attacker)
    {
        PLAYING_DATA *data = player.get_playing_data();
        for (int32_t item = 0; item < 12; ++item)
            data->set_item(item, 5);
        data->set_item(playing_items::goalkeeper, goalkeeper);
        data->set_item(playing_items::attacker, attacker);
    }

    static std::unique_ptr<GENERATED_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    TRAINING_MANAGER *manager = nullptr;
    std::vector<std::unique_ptr<PLAYING_DATA>> data;
    std::vector<ACTUAL_PLAYER *> given;
};

std::unique_ptr<GENERATED_WORLD> DevelopmentWorldSeason::world;
std::unique_ptr<HEADLESS_GAME> DevelopmentWorldSeason::driver;
bool DevelopmentWorldSeason::made = false;

TEST(DevelopmentRating, FollowsTheGamesAndFallsBackOnTheLeagueAverage)
{
    const struct { double g0, r0, g5, r5, rating; } cases[] = {
        {0, 0, 0, 0, 6.55},     // no games: the league average less 0.25
        {10, 7, 10, 8, 7.5},    // 20 games: his own average
        {30, 7, 0, 0, 7.0},
        {5, 7, 5, 7, 6.9},      // 10 games: half his, half the league's
        {0, 0, 4, 9.3, 7.3},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(development_rating(6.8, c.g0, c.r0, c.g5, c.r5), c.rating, 1e-9)
            << c.g0 << " " << c.g5 << " " << c.r5;
}

// One world for every case: building it takes most of the time.
TEST_F(DevelopmentWorldSeason, PassesByAgePositionAndClubAndTheDailyRun)
{
    {
        SCOPED_TRACE("Only a player other than 25 changes personal attribute 1.");
        ACTUAL_PLAYER &player = club_player(0);
        for (const int32_t age : {24, 25, 26}) {
            set_age(player, age);
            int32_t changes = 0;
            for (int32_t pass = 0; pass < 400; ++pass) {
                player.set_attribute_2(10);
                manager->develop_player(&player, false);
                changes += player.get_attribute_2() != 10;
            }
            if (age == 25)
                EXPECT_EQ(changes, 0);
            else
                EXPECT_GT(changes, 0) << age;
        }
    }
    {
        SCOPED_TRACE("Reputations fade by age, peak and decline ages.");
        ACTUAL_PLAYER &player = club_player(1);
        // Professionalism and natural fitness 1 put the decline age at the peak age.
        const struct { int32_t age; int8_t goalkeeper; int16_t national, world, local; } cases[] = {
            {32, 20, 4000, 4000, 4000}, // a goalkeeper peaks at 33: still growing
            {32, 5, 3707, 3707, 3429},  // an outfield player declines from 29: three years
            {34, 20, 3900, 3900, 3800}, // a goalkeeper a year past his peak
            {34, 5, 3700, 3700, 3300},  // more than three years past
            {44, 5, 3500, 3500, 3000},  // 42 to 45
            {46, 20, 1, 1, 1},          // over 45 every reputation goes
            {46, 5, 1, 1, 1},
        };
        for (const auto &c : cases) {
            set_age(player, c.age);
            set_ratings(player, c.goalkeeper, 5);
            player.set_attribute_5(1);
            player.get_playing_data()->set_item(natural_fitness, 1);
            player.set_current_reputation(4000);
            player.set_world_reputation(4000);
            player.set_home_reputation(4000);
            manager->develop_player(&player, false);
            EXPECT_EQ(player.get_current_reputation(), c.national) << c.age << " " << int(c.goalkeeper);
            EXPECT_EQ(player.get_world_reputation(), c.world) << c.age << " " << int(c.goalkeeper);
            EXPECT_EQ(player.get_home_reputation(), c.local) << c.age << " " << int(c.goalkeeper);
        }
    }
    {
        SCOPED_TRACE("A player without a club never gains; one with a club does.");
        ACTUAL_PLAYER &released = club_player(2);
        ACTUAL_PLAYER &kept = club_player(3);
        TEAM_CONTAINER *club = released.get_club();
        ASSERT_NE(club, nullptr);
        ASSERT_TRUE(club->remove_person(&released, job_codes::player, nullptr, true));
        ASSERT_EQ(released.get_club(), nullptr);
        const struct { ACTUAL_PLAYER *player; bool gains; } cases[] = {{&released, false}, {&kept, true}};
        for (const auto &c : cases) {
            ACTUAL_PLAYER &player = *c.player;
            // Young, with room to grow: the table's best changes, which a club's coaching
            // keeps and the lack of one cuts to nothing. Below 11 professionalism, age gives
            // nothing on top: at 9 the pass's own drift of a point or two keeps him below it.
            set_age(player, 18);
            set_ratings(player, 5, 5);
            player.set_potential_ability(200);
            int32_t gains = 0;
            for (int32_t pass = 0; pass < 200; ++pass) {
                player.set_current_ability(100);
                player.set_attribute_5(9);
                manager->develop_player(&player, false);
                gains += player.get_current_ability() > 100;
            }
            EXPECT_EQ(gains > 0, c.gains) << gains;
        }
    }
    {
        SCOPED_TRACE("A player out for more than 30 days loses ability whatever his figures.");
        ACTUAL_PLAYER &player = club_player(3);
        set_age(player, 18);
        auto *injury = new PLAYER_INJURY;
        injury->injury_date = QV_SHORT_DATE(get_database()->get_current_date());
        injury->days_out = 60;
        ASSERT_TRUE(player.add_injury(injury));
        int32_t gains = 0;
        int32_t losses = 0;
        for (int32_t pass = 0; pass < 50; ++pass) {
            player.set_current_ability(100);
            player.set_attribute_5(10);
            manager->develop_player(&player, false);
            gains += player.get_current_ability() > 100;
            losses += player.get_current_ability() < 100;
        }
        ASSERT_TRUE(player.remove_injury(0));
        EXPECT_EQ(gains, 0);
        EXPECT_GT(losses, 0);
    }
    {
        SCOPED_TRACE("A declining 33-year-old's vision and reflexes move by a few points a season.");
        ACTUAL_PLAYER &player = club_player(4);
        set_age(player, 33);
        set_ratings(player, 5, 5);
        PLAYING_DATA *items = player.get_playing_data();
        int32_t moved = 0;
        // Stored relative values: well below the ability (shown about 8) and a little above
        // it (shown about 14).
        for (const int8_t start : {int8_t(-40), int8_t(10)})
            for (int32_t season = 0; season < 20; ++season) {
                items->set_item(vision, start);
                items->set_item(reflexes, start);
                player.set_current_ability(100);
                const int32_t vision_before = player.get_data_value(vision);
                const int32_t reflexes_before = player.get_data_value(reflexes);
                for (int32_t pass = 0; pass < 5; ++pass) {
                    // Natural fitness 1 puts his decline at 30: three years into it.
                    player.set_current_ability(100);
                    player.set_attribute_5(10);
                    items->set_item(natural_fitness, 1);
                    manager->develop_player(&player, false);
                }
                player.set_current_ability(100);
                const int32_t vision_change = player.get_data_value(vision) - vision_before;
                const int32_t reflexes_change = player.get_data_value(reflexes) - reflexes_before;
                EXPECT_LE(std::abs(vision_change), 5) << int(start) << " season " << season;
                EXPECT_LE(std::abs(reflexes_change), 5) << int(start) << " season " << season;
                moved += vision_change != 0 || reflexes_change != 0;
            }
        // Experience still shows: the drift is slowed, not stopped.
        EXPECT_GT(moved, 0);
    }
    {
        SCOPED_TRACE("No development runs in 2002.");
        std::vector<ACTUAL_PLAYER *> squad;
        std::vector<int16_t> before;
        for (size_t n = 0; n < 20; ++n) {
            squad.push_back(&club_player(n));
            before.push_back(squad.back()->get_current_ability());
        }
        const uint32_t weeks = manager->get_week_counter();
        manager->update_training_manager(0);
        EXPECT_EQ(manager->get_week_counter(), weeks + 1);
        EXPECT_EQ(manager->get_ranking_count(), 0);
        for (size_t n = 0; n < before.size(); ++n)
            EXPECT_EQ(squad[n]->get_current_ability(), before[n]);
    }
    {
        SCOPED_TRACE("The redistribution keeps the spread and the potential.");
        ASSERT_TRUE(manager->build_ability_ranking());
        const int32_t count = manager->get_ranking_count();
        ASSERT_GT(count, 10);
        std::vector<int16_t> spread;
        for (int32_t i = 0; i < count; ++i)
            spread.push_back(manager->get_ranked_ability(i));
        for (int32_t i = 1; i < count; ++i)
            ASSERT_GE(spread[i - 1], spread[i]);

        // Day 0's players: small changes are taken back, a big one is kept, and a player above
        // his potential comes down to it.
        std::vector<ACTUAL_PLAYER *> developed;
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(dynamic_cast<PERSON *>(persons->get_record(i)));
            if (player && player->get_nationality() && manager->is_development_day(0, player))
                developed.push_back(player);
        }
        ASSERT_GE(developed.size(), 3u);
        std::vector<int16_t> raised;
        for (ACTUAL_PLAYER *player : developed) {
            player->set_current_ability(int16_t(player->get_current_ability() + 3));
            raised.push_back(player->get_current_ability());
        }
        ACTUAL_PLAYER *leaper = developed[0];
        const int16_t leap = int16_t(leaper->get_current_ability() + 40);
        leaper->set_current_ability(leap);
        leaper->set_potential_ability(10000);
        ACTUAL_PLAYER *capped = developed[1];
        capped->set_potential_ability(int16_t(capped->get_current_ability() - 50));

        // Fewer than five passes draw no swap.
        ASSERT_TRUE(manager->redistribute_abilities(0, 4));
        EXPECT_EQ(leaper->get_current_ability(), leap);
        for (size_t i = 2; i < developed.size(); ++i) {
            const ACTUAL_PLAYER *player = developed[i];
            EXPECT_LE(player->get_current_ability(), player->get_potential_ability());
            // His rank's ability before the day, unless that lay more than 10 from his own,
            // or his potential where that lies below it.
            bool in_spread = player->get_current_ability() == raised[i] ||
                             player->get_current_ability() == player->get_potential_ability();
            for (const int16_t ability : spread)
                in_spread = in_spread || ability == player->get_current_ability();
            EXPECT_TRUE(in_spread) << player->get_current_ability() << " of potential "
                                   << player->get_potential_ability() << ", raised to " << raised[i];
        }
        EXPECT_EQ(capped->get_current_ability(), capped->get_potential_ability());
    }
}

} // namespace
