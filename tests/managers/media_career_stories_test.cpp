// The press's career stories: what a completed transfer schedules, the signing, rumour,
// leave-request and agent-approach stories and the steps they lead to.
#include "media_story_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace story_test;

constexpr int32_t ambition = 2;
constexpr int32_t loyalty = 3;
constexpr int32_t professionalism = 5;

std::string club_id(const TEAM *team)
{
    return std::to_string(team->get_owner()->get_unique_id());
}

// A star of national reputation 6000 and local 7000, professional (15), joins a club of
// reputation 5000 whose squad has one established player of reputation 5000.
struct SIGNING_FIXTURE
{
    SIGNING_FIXTURE(uint16_t born)
    {
        team = world.add_club(5000);
        established = world.add_player(team);
        established->set_current_reputation(5000);
        star = world.add_player(team, born);
        star->set_current_reputation(6000);
        star->set_home_reputation(7000);
        STORY_WORLD::set_personal(star, professionalism, 15);
    }
    STORY_WORLD world;
    TEAM *team = nullptr;
    ACTUAL_PLAYER *established = nullptr;
    ACTUAL_PLAYER *star = nullptr;
};

TEST(MediaCareerStories, ATransferOfAGrownStarMayPushAnEstablishedPlayerAsideButNotAt18)
{
    // The headline draw fails (0), the displacing one passes (1); the candidate then draws
    // his standing.
    const uint32_t displacing = seed_drawing({{2, 0}, {3, 1}});
    const struct
    {
        uint16_t born;
        bool on_the_market;
        uint32_t seed;
        const char *entries;
    } cases[] = {
        {1984, false, displacing, "31/10"},
        // An 18-year-old schedules nothing, whatever his name.
        {1985, false, displacing, ""},
        // A player with a transfer offer recorded is no established one.
        {1984, true, displacing, ""},
        {1984, false, seed_drawing({{2, 1}}), "31/5"},
        // A veteran of 35 winds his career down at a smaller club.
        {1968, false, seed_drawing({{3, 1}}), "31/25"},
    };
    for (const auto &c : cases) {
        SIGNING_FIXTURE f(c.born);
        if (c.on_the_market)
            f.established->add_transfer_offer(3);
        STORY_WORLD::seed(c.seed);
        f.world.media.transfer_completed(f.star, f.team->get_owner(), nullptr);
        EXPECT_EQ(STORY_WORLD::entries(f.star), c.entries) << c.born << " " << c.on_the_market;
        if (std::string(c.entries) == "31/10") {
            EXPECT_EQ(f.star->get_relationship(0)->target_type, relationship_targets::person);
            EXPECT_EQ(f.star->get_relationship(0)->target, f.established);
        }
    }
}

TEST(MediaCareerStories, ASigningStoryNamesItsTeamMateAndOnlyItsEarlySteps)
{
    STORY_WORLD world;
    TEAM *team = world.add_club();
    TEAM *unmanaged = world.add_club(5000, false);
    ACTUAL_PLAYER *mate = world.add_player(team);
    ACTUAL_PLAYER *loner = world.add_player(unmanaged);
    const struct
    {
        uint8_t sub_kind;
        DATABASE_RECORD *target;
        uint8_t target_type;
        std::vector<std::string> sent;
        PERSON *team_mate;
    } cases[] = {
        {15, team, relationship_targets::team, {"400/32 interested 5"}, nullptr},
        {10, mate, relationship_targets::person, {"400/31 interested 5"}, mate},
        // The team-mate's club has no manager to comment.
        {10, loner, relationship_targets::person, {}, nullptr},
        {7, team, relationship_targets::team, {}, nullptr},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER *player = world.add_player(nullptr);
        world.news.sent.clear();
        const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::big_name_signing, c.sub_kind, c.target,
                                                   c.target_type);
        world.media.process_signing_marker(player, m, STORY_WORLD::place(player, m));
        EXPECT_EQ(world.news.summary(), c.sent) << int(c.sub_kind);
        // Only steps 5, 10 and 25 go on; this player is too unambitious and unprofessional
        // for any step but a computer club's chance to stop.
        EXPECT_EQ(STORY_WORLD::entries(player), "") << int(c.sub_kind);
        if (!world.news.sent.empty()) {
            EXPECT_EQ(world.news.sent[0].third_person, c.team_mate) << int(c.sub_kind);
        }
    }

    // A continuing step at a computer club that goes on: an ambitious veteran's last word.
    ACTUAL_PLAYER *veteran = world.add_player(nullptr, 1970);
    STORY_WORLD::set_personal(veteran, ambition, 15);
    STORY_WORLD::seed(seed_drawing({{3, 1}, {3, 2}}));
    const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::big_name_signing, 5, team);
    world.media.process_signing_marker(veteran, m, STORY_WORLD::place(veteran, m));
    EXPECT_EQ(STORY_WORLD::entries(veteran), "31/30");
}

TEST(MediaCareerStories, TheSecondStoriesGoToTheirClubsWhoeverRunsTheOther)
{
    STORY_WORLD world;
    TEAM *own = world.add_club();
    TEAM *interested = world.add_club();
    world.make_human(interested);
    ACTUAL_PLAYER *player = world.add_player(own);

    // The rumour that he stays is told to his own club's manager, though a human is
    // interested; the leave request's end first to his club's manager.
    const struct
    {
        uint8_t kind;
        uint8_t sub_kind;
        TEAM *target;
        std::vector<std::string> sent;
    } cases[] = {
        {story_marker_kinds::transfer_rumour, 25, interested, {"404/96 club " + club_id(own), "404/95 interested 6"}},
        {story_marker_kinds::transfer_rumour, 30, interested,
         {"404/98 club " + club_id(interested), "404/101 interested 6"}},
        {story_marker_kinds::wants_to_leave, 40, own, {"405/117 club " + club_id(own), "405/118 interested 6"}},
        {story_marker_kinds::wants_to_leave, 5, own, {"405/110 interested 6"}},
    };
    for (const auto &c : cases) {
        world.news.sent.clear();
        const STORY_MARKER m = STORY_WORLD::marker(c.kind, c.sub_kind, c.target);
        const int32_t index = STORY_WORLD::place(player, m);
        if (c.kind == story_marker_kinds::transfer_rumour)
            world.media.process_rumour_marker(player, m, index);
        else
            world.media.process_leave_request_marker(player, m, index);
        EXPECT_EQ(world.news.summary(), c.sent) << int(c.kind) << " " << int(c.sub_kind);
        STORY_WORLD::clear(player);
    }
}

TEST(MediaCareerStories, ARumourUnsettlesAPlayerWithoutGrievanceOrLoyalty)
{
    const struct
    {
        int8_t loyalty;
        bool grievance;
        const char *entries;
        uint32_t reasons;
    } cases[] = {
        {11, false, "34/15", 0x80},
        {12, false, "", 0},
        {11, true, "", 0x1},
    };
    for (const auto &c : cases) {
        STORY_WORLD world;
        TEAM *own = world.add_club();
        TEAM *interested = world.add_club();
        ACTUAL_PLAYER *player = world.add_player(own);
        STORY_WORLD::set_personal(player, loyalty, c.loyalty);
        CONTRACT *contract = player->get_contract(0);
        if (c.grievance)
            contract->add_unhappiness_reasons(0, 0x1);
        STORY_WORLD::seed(seed_drawing({{2, 1}}));
        const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::transfer_rumour, 5, interested);
        world.media.process_rumour_marker(player, m, STORY_WORLD::place(player, m));
        EXPECT_EQ(STORY_WORLD::entries(player), c.entries) << int(c.loyalty) << " " << c.grievance;
        EXPECT_EQ(contract->get_happiness_high(), c.reasons) << int(c.loyalty) << " " << c.grievance;
    }
}

TEST(MediaCareerStories, OneAgentApproachAMonthTheOthersWait)
{
    STORY_WORLD world;
    TEAM *approached = world.add_club();
    TEAM *own = world.add_club();
    ACTUAL_PLAYER *first = world.add_player(own);
    ACTUAL_PLAYER *second = world.add_player(own);
    const QV_DATE start = world.database.get_current_date();
    const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::agent_approach, 2, approached);
    world.media.process_agent_approach_marker(first, m, STORY_WORLD::place(first, m));
    world.media.process_agent_approach_marker(second, m, STORY_WORLD::place(second, m));
    EXPECT_EQ(world.news.summary(), std::vector<std::string>{"418/2 club " + club_id(approached)});
    EXPECT_EQ(STORY_WORLD::entries(first), "");
    EXPECT_EQ(STORY_WORLD::entries(second), "43/2");

    // The waiting marker is tried again on later days and runs once 31 days have passed.
    for (const int32_t days : {30, 31}) {
        world.database.set_current_date(start.add_days(static_cast<int16_t>(days)));
        world.media.process_agent_approach_marker(second, m, 0);
        EXPECT_EQ(STORY_WORLD::entries(second), days == 30 ? "43/2" : "") << days;
    }
    EXPECT_EQ(world.news.sent.size(), 2u);
}

TEST(MediaCareerStories, TheManagersAnswersStartTheNextStep)
{
    STORY_WORLD world;
    TEAM *team = world.add_club();
    const struct
    {
        uint32_t flags;
        const char *rumour;
        const char *leave;
    } cases[] = {
        {0x20, "34/25", "35/30"},
        {0x2 | 0x20, "34/25", "35/10"},
        {0x18, "", "35/20"},
        {0x1, "", ""},
    };
    for (const auto &c : cases) {
        ACTUAL_PLAYER *player = world.add_player(team);
        world.media.apply_rumour_response(team, player, c.flags);
        EXPECT_EQ(STORY_WORLD::entries(player), c.rumour) << c.flags;
        STORY_WORLD::clear(player);
        world.media.apply_leave_request_response(team, player, c.flags);
        EXPECT_EQ(STORY_WORLD::entries(player), c.leave) << c.flags;
    }
}

} // namespace
