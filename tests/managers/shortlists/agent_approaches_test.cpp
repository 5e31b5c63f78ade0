// After failed contract talks a wanted player's agent offers him to the human clubs that
// would have him and need a player of his position.
#include "managers/shortlists/shortlist_man.h"

#include "database/clubs/club_finance.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "managers/human_non_players.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"
#include "shortlist_world.h"

#include <memory>
#include <vector>

using namespace shortlist_test;

namespace {

// A goalkeeper of 26 in the market's second tier, with a national reputation of 4000: the
// human clubs (7000) are a step up for him from his own (5000).
class AGENT_PLAYER : public TEST_PLAYER
{
public:
    uint8_t get_player_band() const override { return band; }
    uint8_t get_attribute_2() const override { return loyalty; }
    uint8_t band = 2;
    uint8_t loyalty = 15;
};

struct APPROACH
{
    const TEAM_CONTAINER *club;
    const PERSON *player;
    const CLUB *players_club;
    uint16_t story;
};

class RECORDING_NEWS : public NEWS
{
public:
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override
    {
        if (auto *approach = dynamic_cast<MEDIA_AGENT_APPROACH_NEWS *>(&item))
            sent.push_back({club, approach->player, approach->players_club, approach->story});
        return true;
    }
    std::vector<APPROACH> sent;
};

// Finances that offer a wage of 1 for anything: every demand is too far above it.
class MEAN_FINANCE : public CLUB_FINANCE_BASE
{
public:
    int32_t get_wage_guideline(const PERSON *, uint8_t, int32_t) const override { return 1; }
};

class AgentApproaches : public SHORTLIST_WORLD
{
protected:
    void SetUp() override
    {
        SHORTLIST_WORLD::SetUp();
        own = add_club(5000);
        for (CLUB *&club : human_clubs)
            club = add_club(7000);
        player = new AGENT_PLAYER;
        player->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(player);
        CONTRACT *contract = create_contract(contract_kinds::full);
        contract->set_employer(own);
        contract->set_squad_status(2);
        player->add_contract(contract);
        player->set_club_team(first_team(own));
        player->set_club_job(job_codes::player);
        player->set_date_of_birth(QV_SHORT_DATE(1, 0, 1978, 0));
        player->set_current_reputation(4000);
        playing = std::make_unique<PLAYING_DATA>();
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing->set_item(item, 10);
        playing->set_item(playing_items::goalkeeper, 20);
        player->set_playing_data(playing.get());
        shortlists.setup(true);
        for (CLUB *club : human_clubs)
            hire_human(club);
    }

    void hire_human(CLUB *club)
    {
        auto *human = new HUMAN_NON_PLAYER;
        human->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(human);
        human->set_club_team(first_team(club));
        registry.add_human(human);
    }

    // A slot that needs a player (need level 1) of the positions, held by someone.
    static void need(SHORTLIST_ENTRY &entry, uint16_t positions)
    {
        entry.holder = 5;
        entry.target = -1;
        entry.wage_level = 1000;
        entry.cover = -200;
        entry.position_flags = positions;
    }

    CLUB *own = nullptr;
    CLUB *human_clubs[2] = {};
    AGENT_PLAYER *player = nullptr;
    std::unique_ptr<PLAYING_DATA> playing;
    HUMAN_NON_PLAYERS registry;
    RECORDING_NEWS news;
};

} // namespace

TEST_F(AgentApproaches, EachHumanClubHearsOnceOfTheFirstSlotThatNeedsHim)
{
    // The first club: a slot held by its target, one for an attacker, then two for a
    // goalkeeper. The second: one goalkeeper's slot that is well covered.
    CLUB_SHORTLIST &first = give_slots(human_clubs[0], 4);
    need(first.entries[0], position_flags::goalkeeper);
    first.entries[0].target = first.entries[0].holder;
    need(first.entries[1], position_flags::attacker | position_flags::centre);
    need(first.entries[2], position_flags::goalkeeper);
    need(first.entries[3], position_flags::goalkeeper);
    CLUB_SHORTLIST &second = give_slots(human_clubs[1], 1);
    need(second.entries[0], position_flags::goalkeeper);
    second.entries[0].cover = 0;

    shortlists.send_agent_approaches(player);
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].club, human_clubs[0]);
    EXPECT_EQ(news.sent[0].player, player);
    EXPECT_EQ(news.sent[0].players_club, own);
    EXPECT_EQ(news.sent[0].story, 3);

    // A second human at the first club: still one item for it.
    news.sent.clear();
    second.entries[0].cover = -200;
    hire_human(human_clubs[0]);
    shortlists.send_agent_approaches(player);
    ASSERT_EQ(news.sent.size(), 2u);
    EXPECT_EQ(news.sent[0].club, human_clubs[0]);
    EXPECT_EQ(news.sent[1].club, human_clubs[1]);
}

TEST_F(AgentApproaches, NoAgentForAPlayerOutOfReachOrNotInDemand)
{
    need(give_slots(human_clubs[0], 1).entries[0], position_flags::goalkeeper);
    need(give_slots(human_clubs[1], 1).entries[0], position_flags::goalkeeper);
    // A club of 8001 looks past a player of 26 known at 4000 (half its reputation); one of
    // 8000 does not.
    first_team(human_clubs[1])->set_reputation(8001);
    shortlists.send_agent_approaches(player);
    ASSERT_EQ(news.sent.size(), 1u);
    EXPECT_EQ(news.sent[0].club, human_clubs[0]);
    news.sent.clear();
    first_team(human_clubs[1])->set_reputation(8000);
    shortlists.send_agent_approaches(player);
    EXPECT_EQ(news.sent.size(), 2u);

    news.sent.clear();
    player->band = 1;
    shortlists.send_agent_approaches(player);
    shortlists.send_agent_approaches(nullptr);
    EXPECT_TRUE(news.sent.empty());
}

TEST_F(AgentApproaches, FailedTalksSendTheAgentOnlyForAnUnsettledPlayerWhenAnnounced)
{
    need(give_slots(human_clubs[0], 1).entries[0], position_flags::goalkeeper);
    own->set_finance(new MEAN_FINANCE);
    CONTRACT *contract = player->get_main_contract();
    const struct
    {
        const char *what;
        uint8_t loyalty;
        int8_t happiness;
        uint8_t announce;
        size_t sent;
    } cases[] = {
        {"settled", 15, 0, 1, 0},  {"unhappy", 15, -26, 1, 1}, {"unhappy, not announced", 15, -26, 0, 0},
        {"at -25", 15, -25, 1, 0}, {"disloyal", 9, 0, 1, 1},
    };
    for (const auto &c : cases) {
        news.sent.clear();
        player->loyalty = c.loyalty;
        contract->happiness = c.happiness;
        EXPECT_FALSE(player->make_contract_offer(own, nullptr, 1.0, 0, c.announce, 0)) << c.what;
        EXPECT_EQ(news.sent.size(), c.sent) << c.what;
        EXPECT_EQ(player->get_contract_offer_count(), 0) << c.what;
    }

    // Without a club contract only his loyalty can unsettle him.
    player->remove_contract(contract);
    player->loyalty = 10;
    news.sent.clear();
    EXPECT_FALSE(player->make_contract_offer(own, nullptr, 1.0, 0, 1, 0));
    EXPECT_TRUE(news.sent.empty());
}
