// The squads' reactions to a transfer and the daily end of rumours of a replacement.
#include "managers/morale/morale_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/rule_group_manager.h"
#include "match/match_stats.h"
#include "morale_world.h"
#include "recording_news.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace morale_test;

constexpr uint32_t rival_signing = 0x00000001;
constexpr uint32_t replacement_rumours = 0x00000002;
constexpr uint32_t sale_of_star = 0x00000020;

// A morale manager whose team-mates are always upset by a star's sale after it.
class SALE_MORALE : public RECORDING_MORALE
{
public:
    bool react_to_sale_of_star_player(ACTUAL_PLAYER *p, CONTRACT *c, TEAM_BASE *s, PERSON *o, int32_t type) override
    {
        RECORDING_MORALE::react_to_sale_of_star_player(p, c, s, o, type);
        return type == 1;
    }
};

// R, 25 and of national reputation 8000, moves from the old club to the new one; each
// club's first team (reputation 5000) has one team-mate of reputation 5000.
struct TRANSFER_FIXTURE
{
    TRANSFER_FIXTURE()
    {
        new_team = world.add_club(5000, world.league);
        old_team = world.add_club(5000, world.league);
        r = world.add_player(old_team, contract_kinds::full, 50, 1978);
        r->set_current_reputation(8000);
        w = add_mate(new_team);
        z = add_mate(old_team);
    }
    ACTUAL_PLAYER *add_mate(TEAM *team)
    {
        ACTUAL_PLAYER *mate = world.add_player(team, contract_kinds::full, 50, 1978);
        mate->set_current_reputation(5000);
        return mate;
    }
    static CONTRACT *contract(ACTUAL_PLAYER *p) { return p->get_contract(0); }
    TEAM_CONTAINER *new_club() const { return new_team->get_owner(); }
    TEAM_CONTAINER *old_club() const { return old_team->get_owner(); }
    // The types the sale of a star was asked of, in order.
    std::string sale_calls(const RECORDING_MORALE &morale) const
    {
        std::string types;
        for (const CALL &call : morale.calls)
            if (call.name == "sale_of_star_player" || call.name == "sale_of_youngster")
                types += call.detail + " ";
        return types;
    }

    MORALE_WORLD world;
    RECORDING_NEWS news;
    TEAM *new_team = nullptr;
    TEAM *old_team = nullptr;
    ACTUAL_PLAYER *r = nullptr;
    ACTUAL_PLAYER *w = nullptr;
    ACTUAL_PLAYER *z = nullptr;
};

TEST(SquadReactions, OnlyTheTransferOfAGrownPlayerOfSomeStandingMovesTheSquads)
{
    const struct
    {
        int16_t reputation;
        uint16_t born;
        bool moves;
    } cases[] = {{4249, 1978, false}, {8000, 1985, false}, {8000, 1978, true}};
    for (const auto &c : cases) {
        TRANSFER_FIXTURE f;
        f.r->set_current_reputation(c.reputation);
        QV_SHORT_DATE birth;
        birth.set_date(1, 2, c.born, 0);
        f.r->set_date_of_birth(birth);
        // The new club's player still mourns a star's sale; the old club's fears a rival.
        TRANSFER_FIXTURE::contract(f.w)->add_unhappiness_reasons(0, sale_of_star);
        TRANSFER_FIXTURE::contract(f.z)->add_unhappiness_reasons(0, rival_signing);
        const uint64_t w_before = TRANSFER_FIXTURE::contract(f.w)->happiness_reasons;
        const int8_t z_happiness = TRANSFER_FIXTURE::contract(f.z)->happiness;
        f.world.morale.react_to_transfer(f.r, f.new_club(), f.old_club(), true);
        const std::string label = std::to_string(c.reputation) + " born " + std::to_string(c.born);
        EXPECT_EQ(!f.world.morale.calls.empty(), c.moves) << label;
        EXPECT_EQ(TRANSFER_FIXTURE::contract(f.w)->happiness_reasons, w_before) << label;
        EXPECT_EQ(TRANSFER_FIXTURE::contract(f.z)->get_happiness_high() & rival_signing, c.moves ? 0u : rival_signing)
            << label;
        EXPECT_EQ(TRANSFER_FIXTURE::contract(f.z)->happiness != z_happiness, c.moves) << label;
        EXPECT_EQ(!f.news.sent.empty(), c.moves) << label;
    }
}

TEST(SquadReactions, OnlyAClubThatSoldHimCanMournHim)
{
    TRANSFER_FIXTURE sold;
    // The team-mate plays where he played; a professional rival would take his going
    // calmly now and then, one of professionalism 5 never does.
    for (size_t i = 0; i < sold.world.data.size(); ++i)
        if (sold.z->get_person_data() == sold.world.data[i].get())
            sold.world.data[i]->set_attribute(5, 5);
    sold.world.morale.react_to_transfer(sold.r, sold.new_club(), sold.old_club(), true);
    // The old club's team-mate is asked after the sale and again as the star of 24 to 30.
    EXPECT_EQ(sold.sale_calls(sold.world.morale), "1 2 ");

    TRANSFER_FIXTURE free;
    free.world.morale.react_to_transfer(free.r, free.new_club(), nullptr, true);
    EXPECT_EQ(free.sale_calls(free.world.morale), "");
    for (const SENT &s : free.news.sent)
        EXPECT_NE(s.type, MEDIA_PLAYER_MORALE_NEWS::kind);
}

TEST(SquadReactions, FearsOfTheOldClubEndOnlyWhenNoSaleUpsetTheSquad)
{
    // Not sold: the team-mate's fear of a rival is over, and one item says so.
    TRANSFER_FIXTURE calm;
    TRANSFER_FIXTURE::contract(calm.z)->add_unhappiness_reasons(0, rival_signing);
    calm.world.morale.react_to_transfer(calm.r, calm.new_club(), calm.old_club(), false);
    EXPECT_EQ(TRANSFER_FIXTURE::contract(calm.z)->get_happiness_high() & rival_signing, 0u);
    ASSERT_EQ(calm.news.sent.size(), 1u);
    EXPECT_EQ(calm.news.sent[0].type, MEDIA_REMOVE_PLAYER_MORALE_NEWS::kind);
    EXPECT_EQ(calm.news.sent[0].story, 85);
    EXPECT_EQ(calm.news.sent[0].player, calm.z);
    EXPECT_EQ(calm.news.sent[0].other, calm.r);
    EXPECT_EQ(calm.news.sent[0].further, 0);

    // Sold, and the sale upsets him first: the fear stays.
    TRANSFER_FIXTURE upset;
    SALE_MORALE morale;
    TRANSFER_FIXTURE::contract(upset.z)->add_unhappiness_reasons(0, rival_signing);
    morale.react_to_transfer(upset.r, upset.new_club(), upset.old_club(), true);
    EXPECT_EQ(TRANSFER_FIXTURE::contract(upset.z)->get_happiness_high() & rival_signing, rival_signing);
    ASSERT_EQ(upset.news.sent.size(), 1u);
    EXPECT_EQ(upset.news.sent[0].type, MEDIA_PLAYER_MORALE_NEWS::kind);
    EXPECT_EQ(upset.news.sent[0].story, 86);
}

TEST(SquadReactions, OneItemNamesTheBestKnownAndListsTheOthers)
{
    TRANSFER_FIXTURE f;
    ACTUAL_PLAYER *star = f.add_mate(f.old_team);
    star->set_current_reputation(7000);
    ACTUAL_PLAYER *third = f.add_mate(f.old_team);
    for (ACTUAL_PLAYER *p : {f.z, star, third})
        TRANSFER_FIXTURE::contract(p)->add_unhappiness_reasons(0, rival_signing);
    f.world.morale.react_to_transfer(f.r, f.new_club(), f.old_club(), false);
    ASSERT_EQ(f.news.sent.size(), 1u);
    EXPECT_EQ(f.news.sent[0].player, star);
    EXPECT_EQ(f.news.sent[0].further, 2);
    EXPECT_EQ(f.news.sent[0].importance, 10);
}

TEST(SquadReactions, RumoursOfAReplacementFadeOnlyForAPlayerKeptOutOfTheSide)
{
    for (const int8_t balance : {60, 61}) {
        TRANSFER_FIXTURE f;
        CONTRACT *c = TRANSFER_FIXTURE::contract(f.w);
        c->add_unhappiness_reasons(0, replacement_rumours);
        c->status_standing = balance;
        bool cleared = false;
        for (int32_t i = 0; i < 20000 && !cleared; ++i)
            cleared = f.world.morale.MORALE_MANAGER::react_to_replacement_rumours(f.w, c, f.new_team, nullptr, -1);
        EXPECT_EQ(cleared, balance > 60) << int(balance);
        EXPECT_EQ((c->get_happiness_high() & replacement_rumours) == 0, balance > 60) << int(balance);
    }
}

TEST(SquadReactions, APlayedMatchStingsOrSettlesThePlayersWhoTookPart)
{
    constexpr uint32_t listening = 0x00000008;
    constexpr uint32_t stung = 0x00040000;
    const struct
    {
        const char *name;
        uint8_t first_status;
        int8_t professionalism;
        uint32_t before;
        uint32_t after;
        uint8_t mood_byte;
        uint8_t mood;
    } cases[] = {
        // A careless player of the side's core, stung by how the match went: first the
        // sting, then the wish to be heard.
        {"stung", 0x01, 1, 0, stung, 0, 10},
        {"stung again", 0x02, 1, stung, stung | listening, 0, 10},
        // A professional shrugs it off.
        {"professional", 0x01, 6, 0, 0, 0, 10},
        // A quiet match ends the wish to be heard; his mood follows the match's record.
        {"quiet", 0x00, 10, listening, 0, 14, 14},
    };
    for (const auto &c : cases) {
        MORALE_WORLD world;
        RULE_GROUP_MANAGER rule_groups;
        rule_groups.set_comp_manager(new COMP_MANAGER);
        TEAM *home = world.add_club(5000, world.league);
        TEAM *away = world.add_club(5000, world.league);
        ACTUAL_PLAYER *player = world.add_player(home);
        world.playing.back()->set_item(playing_items::goalkeeper, PLAYING_DATA::natural_rating);
        world.data.back()->set_attribute(5, c.professionalism);
        player->set_current_reputation(5000);
        player->set_form(10);
        CONTRACT *contract = player->get_contract(0);
        contract->add_unhappiness_reasons(0, c.before);

        MATCH_STATS stats;
        stats.result.home_team = home;
        stats.result.away_team = away;
        for (MATCH_TEAM_STATS &side : stats.sides)
            for (MATCH_PLAYER_STATS &entry : side.players)
                entry.person = 99999;
        stats.sides[0].players[0].person = world.database.get_table(table_ids::persons)->get_count() - 1;
        stats.sides[0].players[0].spare_bytes[0] = c.first_status;
        stats.sides[0].players[0].spare_byte = c.mood_byte;
        world.morale.process_match_result(stats);
        EXPECT_EQ(contract->get_happiness_high() & (stung | listening), c.after) << c.name;
        EXPECT_EQ(player->get_form(), c.mood) << c.name;
    }
}

TEST(SquadReactions, InterestInAPlayerWorriesTheCalmRivalsOfTheInterestedClub)
{
    // The interested club (the new one here) has three rivals of R besides the one of the
    // fixture: one easily worried, one with a grievance already, one unworried.
    const struct
    {
        int16_t reputation;
        int32_t asked;
    } cases[] = {{8000, 1}, {4249, 0}};
    for (const auto &c : cases) {
        TRANSFER_FIXTURE f;
        f.r->set_current_reputation(c.reputation);
        ACTUAL_PLAYER *worried = f.add_mate(f.new_team);
        ACTUAL_PLAYER *aggrieved = f.add_mate(f.new_team);
        f.add_mate(f.new_team);
        for (size_t i = 0; i < f.world.data.size(); ++i)
            if (f.world.data[i].get() == worried->get_person_data() ||
                f.world.data[i].get() == aggrieved->get_person_data())
                for (const int32_t number : {2, 4})
                    f.world.data[i]->set_attribute(number, 1);
        TRANSFER_FIXTURE::contract(aggrieved)->add_unhappiness_reasons(0x1, 0);
        f.world.morale.react_to_interest(f.r, f.new_club(), f.old_club());
        int32_t asked = 0;
        for (const CALL &call : f.world.morale.calls) {
            EXPECT_EQ(call.contract, TRANSFER_FIXTURE::contract(worried)) << c.reputation;
            asked += call.name == "replacement_rumours" && call.detail == "1";
        }
        EXPECT_EQ(asked, c.asked) << c.reputation;
    }
}

} // namespace
