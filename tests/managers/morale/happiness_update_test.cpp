// The happiness update: the weight of the reasons held, the rises of a content player, the
// playing time he expects, his transfer request on his day, and his worry about the
// club's harmony.
#include "managers/morale/morale_manager.h"

#include "database/persons/human_non_player.h"
#include "database/persons/player_injury.h"
#include "managers/human_non_players.h"
#include "morale_world.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace morale_test;

constexpr int32_t ambitious = 2;
constexpr int32_t loyal = 3;
constexpr int32_t pressured = 4;
constexpr int32_t professional = 5;

// Keeps who was sent the transfer requests and how they stood.
class RECORDING_NEWS : public NEWS
{
public:
    struct SENT
    {
        bool to_team;
        uint8_t status;
        uint8_t window;
        bool changed;
    };
    bool send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team) override { return note(item, true); }
    bool send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance) override
    {
        EXPECT_EQ(importance, 10);
        return note(item, false);
    }
    std::vector<SENT> sent;

private:
    bool note(NEWS_ITEM &item, bool to_team)
    {
        EXPECT_NE(dynamic_cast<PLAYER_ASKS_TO_BE_TRANSFER_LISTED *>(&item), nullptr);
        sent.push_back({to_team, item.status(), item.get_response_window(),
                        (item.get_flags() & NEWS_ITEM::changed_flag) != 0});
        return true;
    }
};

// A player of 25, every personal value 10, national reputation 5000, First Team with a
// balance of 0. The update runs as the morale manager's own.
struct UPDATE_FIXTURE
{
    UPDATE_FIXTURE()
    {
        team = world.add_club(5000, world.league);
        club = static_cast<CLUB *>(team->get_owner());
        player = world.add_player(team);
        player->set_current_reputation(5000);
        contract = player->get_contract(0);
        contract->happiness = 0;
        // A side of no club, where only the reasons and the playing time count.
        loose = new TEAM;
        world.add(table_ids::teams, loose, world.next_id++);
    }
    void set(int32_t number, int32_t value) { world.data.front()->set_attribute(number, static_cast<int8_t>(value)); }
    void injure() { ASSERT_TRUE(player->add_injury(new PLAYER_INJURY)); }
    void update(TEAM_BASE *side) { world.morale.MORALE_MANAGER::update_happiness(player, contract, side); }
    // On his fourteenth day.
    void make_his_day(int32_t offset = 0)
    {
        const int32_t day = QV_SHORT_DATE(world.database.get_current_date()).get_day_of_year();
        player->set_unique_id(14 * 1000 - day + offset);
    }
    // Deeply unhappy, disloyal and ambitious, with a reason.
    void make_desperate()
    {
        set(loyal, 1);
        set(ambitious, 15);
        set(professional, 5);
        contract->happiness = -80;
        contract->happiness_reasons = 0x1;
        contract->set_squad_status(3);
    }

    MORALE_WORLD world;
    TEAM *team = nullptr;
    CLUB *club = nullptr;
    TEAM *loose = nullptr;
    ACTUAL_PLAYER *player = nullptr;
    CONTRACT *contract = nullptr;
};

TEST(HappinessUpdate, ReasonsWeighByTheirOwnRuleAndHappiness)
{
    const struct { int8_t happiness; uint32_t low; uint32_t high; int32_t drop; } cases[] = {
        // At 0 the light worries count for nothing.
        {0, 0x2 | 0x4 | 0x4000 | 0x8000 | 0x20000000, 0, 0},
        {1, 0x2 | 0x4 | 0x4000 | 0x8000 | 0x20000000, 0, 5},
        // At -30 neither do these.
        {-30, 0x10 | 0x1000 | 0x400000 | 0x800000, 0, 0},
        {-24, 0x10 | 0x1000 | 0x400000 | 0x800000, 0, 10},
        {50, 0x1 | 0x8, 0x1000, 25},
        // High 17 and 18 weigh nothing here.
        {50, 0, 0x60000, 0},
    };
    for (const auto &c : cases) {
        UPDATE_FIXTURE f;
        f.injure();
        // Ambition 10, professionalism 10: x = 20, so any total up to 5 stands and more
        // becomes 20.
        f.contract->happiness = c.happiness;
        f.contract->happiness_reasons = uint64_t(c.high) << 32 | c.low;
        f.update(f.loose);
        const int32_t drop = c.drop > 5 ? 20 : c.drop;
        EXPECT_EQ(f.contract->happiness, c.happiness - drop) << int(c.happiness) << " " << std::hex << c.low;
    }

    // Ambition 20, professionalism 10, a total of 6: x = 30 and 25 - x = -5, so 30.
    UPDATE_FIXTURE f;
    f.injure();
    f.set(ambitious, 20);
    f.contract->happiness = 50;
    f.contract->happiness_reasons = 0x1 | 0x40;
    f.update(f.loose);
    EXPECT_EQ(f.contract->happiness, 20);
}

TEST(HappinessUpdate, AContentLoyalPlayerOfAClubAboveExpectationGains)
{
    for (const int32_t loyalty_value : {14, 15}) {
        UPDATE_FIXTURE f;
        f.injure();
        f.set(loyal, loyalty_value);
        f.club->expectation_standing = 3;
        // The status he merits now, so that his role is no grievance.
        f.contract->set_squad_status(static_cast<int8_t>(f.player->get_squad_status(f.club)));
        f.update(f.team);
        EXPECT_EQ(f.contract->happiness, loyalty_value == 15 ? 5 : 0) << loyalty_value;
    }
}

TEST(HappinessUpdate, PlayingTimeCountsOnlyWhileHeIsFit)
{
    // First Team, ambition 10, 25 years old: he expects a balance of 35.
    const struct { int8_t balance; bool injured; int32_t change; } cases[] = {
        {0, false, -3}, {0, true, 0}, {35, false, 0}, {36, false, 3}, {36, true, 0},
    };
    for (const auto &c : cases) {
        UPDATE_FIXTURE f;
        f.contract->set_squad_status(2);
        f.contract->status_standing = c.balance;
        if (c.injured)
            f.injure();
        f.update(f.loose);
        EXPECT_EQ(f.contract->happiness, c.change) << int(c.balance) << " " << c.injured;
    }
}

TEST(HappinessUpdate, AComputerClubListsAFringePlayerWhoAsksOnHisDay)
{
    const struct { int32_t offset; int8_t status; int8_t balance; uint8_t transfer_status; bool refused; } cases[] = {
        // Rotation, little played, little known: listed, no grievance.
        {0, 3, 25, 12, false},
        // Not his day.
        {1, 3, 25, 0, false},
        // Wanted by his club: refused, and he minds.
        {0, 3, 26, 0, true},
        {0, 1, 0, 0, true},
    };
    for (const auto &c : cases) {
        UPDATE_FIXTURE f;
        f.injure();
        f.make_desperate();
        f.make_his_day(c.offset);
        f.contract->set_squad_status(c.status);
        f.contract->status_standing = c.balance;
        f.update(f.team);
        EXPECT_EQ(f.contract->transfer_status, c.transfer_status) << c.offset << " " << int(c.status);
        EXPECT_EQ((f.contract->get_happiness_low() & 0x10000) != 0, c.refused) << c.offset << " " << int(c.status);
    }
}

TEST(HappinessUpdate, AHumanManagerIsAskedAndInterestedManagersAreTold)
{
    UPDATE_FIXTURE f;
    HUMAN_NON_PLAYERS humans;
    HUMAN_NON_PLAYER *human = enrol_new_human(humans);
    ASSERT_NE(human, nullptr);
    human->set_club_team(f.team);
    human->client_id = 0;
    f.team->set_manager(human);
    f.injure();
    f.make_desperate();
    f.make_his_day();
    {
        // Without a news process the request is neither built nor lost: he still minds.
        f.update(f.team);
        EXPECT_EQ(f.contract->transfer_status, 0);
        EXPECT_NE(f.contract->get_happiness_low() & 0x10000, 0u);
    }
    f.contract->happiness_reasons = 0x1;
    f.contract->happiness = -80;
    RECORDING_NEWS news;
    f.update(f.team);
    ASSERT_EQ(news.sent.size(), 2u);
    EXPECT_TRUE(news.sent[0].to_team);
    EXPECT_EQ(news.sent[0].status, NEWS_ITEM::needs_response);
    EXPECT_FALSE(news.sent[1].to_team);
    EXPECT_EQ(news.sent[1].status, NEWS_ITEM::no_response);
    EXPECT_EQ(news.sent[1].window, 2);
    EXPECT_TRUE(news.sent[1].changed);
    EXPECT_EQ(f.contract->transfer_status, 0);
    EXPECT_NE(f.contract->get_happiness_low() & 0x10000, 0u);
}

TEST(Harmony, TheUnrestAPlayerStandsFollowsHisPressure)
{
    const struct { int32_t pressure; int32_t tolerance; } cases[] = {
        {20, 10}, {19, 5}, {16, 5}, {15, 3}, {11, 3}, {10, 1}, {6, 1}, {5, 0}, {1, 0},
    };
    for (const auto &c : cases) {
        UPDATE_FIXTURE f;
        f.set(pressured, c.pressure);
        f.set(ambitious, 11);
        f.set(professional, 14 - c.tolerance);
        f.club->runtime_byte = static_cast<uint8_t>(c.tolerance + 7);
        EXPECT_FALSE(f.world.morale.MORALE_MANAGER::check_harmony(f.player, f.contract, f.club, true)) << c.pressure;
        f.club->runtime_byte = static_cast<uint8_t>(c.tolerance + 8);
        EXPECT_TRUE(f.world.morale.MORALE_MANAGER::check_harmony(f.player, f.contract, f.club, true)) << c.pressure;
        EXPECT_EQ(f.contract->happiness_reasons, 0u);
    }
}

TEST(Harmony, TheWorryGoesWhenTheClubCalmsDown)
{
    UPDATE_FIXTURE f;
    f.contract->happiness_reasons = 0x20000000;
    // Unrest at or beyond his tolerance + 7 keeps it.
    f.club->runtime_byte = 8;
    f.world.morale.MORALE_MANAGER::check_harmony(f.player, f.contract, f.club, false);
    EXPECT_EQ(f.contract->happiness_reasons, 0x20000000u);
    f.club->runtime_byte = 2;
    f.world.morale.MORALE_MANAGER::check_harmony(f.player, f.contract, f.club, false);
    EXPECT_EQ(f.contract->happiness_reasons, 0u);
}

} // namespace
