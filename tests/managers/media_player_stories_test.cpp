// The press's stories of a player's morale and form and the fans' polls, each started by a
// marker on the person.
#include "media_story_world.h"

#include "foundation/file_fixture.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stage.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/shortlists/shortlist_man.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace story_test;

// These choose which personal attribute `set_personal` writes. In the form cases `c.ambition` and
// `c.loyalty` are the values written there, not these positions.
constexpr int32_t ambition = 2;
constexpr int32_t loyalty = 3;
constexpr int32_t professionalism = 5;

// The test never hands this object to the media; declaring it is enough for the calls to arrive,
// so it must exist before the first marker is processed and live until the last.
class RECORDING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    void start_speculation(PERSON *player, TEAM_BASE *team) override { calls.push_back("start"); }
    void continue_speculation(PERSON *player, TEAM_BASE *team, CLUB *club, uint8_t answer_code) override
    {
        // The answer code is kept in the text because it is part of what the media decides; a
        // plain "continue" would hide a wrong one.
        calls.push_back("continue " + std::to_string(answer_code));
    }
    std::vector<std::string> calls;
};

class RECORDING_MORALE : public MORALE_MANAGER
{
public:
    void team_mate_story(PERSON *player, TEAM_BASE *team, uint32_t reaction_flags, uint32_t mask_1,
                         uint32_t mask_2) override
    {
        // Only the latest reaction is kept, so the flags and masks mean something only together
        // with a call count of 1.
        flags = reaction_flags;
        masks = {mask_1, mask_2};
        ++calls;
    }
    uint32_t flags = 0;
    std::pair<uint32_t, uint32_t> masks;
    int32_t calls = 0;
};

TEST(MediaMoraleStories, AComplaintNeedsItsGroupsRecordsAndTheMasksOfTheClubThatEmploysHim)
{
    STORY_WORLD world;
    TEAM *team = world.add_club();
    TEAM *unmanaged = world.add_club(5000, false);
    ACTUAL_PLAYER *other = world.add_player(team);
    const struct
    {
        uint8_t reason;
        DATABASE_RECORD *target;
        uint8_t target_type;
        // Without a contract he still belongs to the club's team. The story is told to the same
        // three readers, but its mask stays 0, since the club does not employ him.
        bool contract;
        int32_t items;
        uint32_t mask_2;
    } cases[] = {
        // Reason 30 is the second mask's bit 0x1000.
        {30, team, relationship_targets::team, true, 3, 0x1000},
        {30, team, relationship_targets::team, false, 3, 0},
        {30, unmanaged, relationship_targets::team, true, 0, 0},
        {90, team, relationship_targets::team, true, 0, 0},
        // A story about a team-mate needs a person for a target.
        {75, team, relationship_targets::team, true, 0, 0},
        {75, other, relationship_targets::person, true, 3, 0},
    };
    for (const auto &c : cases) {
        // The case with an unmanaged target needs a player of that very club; otherwise the
        // missing manager would not be the reason for the silence.
        TEAM *employer = c.target == unmanaged ? unmanaged : team;
        ACTUAL_PLAYER *player = world.add_player(c.contract ? employer : nullptr);
        if (!c.contract)
            player->set_club_team(team);
        world.news.sent.clear();
        const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::complaint, c.reason, c.target, c.target_type);
        // `place` puts the marker on the player and gives its position, which the media needs to
        // take it off again. The empty entries that follow hold for the rejected cases too: a
        // marker that makes no story is still used up.
        world.media.process_complaint_marker(player, m, STORY_WORLD::place(player, m));
        const std::string label = std::to_string(c.reason) + " " + std::to_string(c.contract);
        EXPECT_EQ(STORY_WORLD::entries(player), "") << label;
        // To the club's human, the shortlisters and the interested.
        ASSERT_EQ(static_cast<int32_t>(world.news.sent.size()), c.items) << label;
        // A rejected complaint sent nothing, so there is no first item to look at.
        if (c.items == 0)
            continue;
        EXPECT_EQ(world.news.sent[0].type, MEDIA_PLAYER_MORALE_NEWS::kind) << label;
        EXPECT_EQ(world.news.sent[0].story, c.reason) << label;
        EXPECT_EQ(world.news.sent[0].concerned, 1) << label;
        EXPECT_EQ(world.news.sent[0].mask_1, 0u) << label;
        EXPECT_EQ(world.news.sent[0].mask_2, c.mask_2) << label;
        // Only reason 75 names a third person, and he is the marker's target; reason 30 has the
        // team as its target and leaves this null.
        EXPECT_EQ(world.news.sent[0].third_person, c.reason == 75 ? other : nullptr) << label;
    }

    // Its end names the manager only for reasons 41 to 49, so needs none for reason 30.
    ACTUAL_PLAYER *player = world.add_player(unmanaged);
    world.news.sent.clear();
    const STORY_MARKER over = STORY_WORLD::marker(story_marker_kinds::complaint_over, 30, unmanaged);
    // The club has no manager, yet all three items go out, because reason 30 does not have to name
    // one.
    world.media.process_complaint_over_marker(player, over, STORY_WORLD::place(player, over));
    ASSERT_EQ(world.news.sent.size(), 3u);
    EXPECT_EQ(world.news.sent[0].type, MEDIA_REMOVE_PLAYER_MORALE_NEWS::kind);
    const STORY_MARKER over_45 = STORY_WORLD::marker(story_marker_kinds::complaint_over, 45, unmanaged);
    world.media.process_complaint_over_marker(player, over_45, STORY_WORLD::place(player, over_45));
    // The news was not cleared in between, so a count still at 3 means that reason 45 added
    // nothing. Its marker is gone all the same.
    EXPECT_EQ(world.news.sent.size(), 3u);
    EXPECT_EQ(STORY_WORLD::entries(player), "");
}

TEST(MediaMoraleStories, InterestAndTeamMatesGoToTheirManagers)
{
    STORY_WORLD world;
    RECORDING_SHORTLISTS shortlists;
    RECORDING_MORALE morale;
    TEAM *own = world.add_club();
    TEAM *other = world.add_club();
    ACTUAL_PLAYER *player = world.add_player(own);

    // His own club's interest is no news; another's is one story or the other.
    const STORY_MARKER at_home = STORY_WORLD::marker(story_marker_kinds::club_interest, 1, own);
    world.media.process_speculation_marker(player, at_home, STORY_WORLD::place(player, at_home));
    EXPECT_TRUE(shortlists.calls.empty());
    // Each pair is a draw's bound and the result wanted from it, in the order of the draws. A 0
    // out of 3 starts a speculation, a 2 continues one with answer code 0.
    STORY_WORLD::seed(seed_drawing({{3, 0}}));
    const STORY_MARKER away = STORY_WORLD::marker(story_marker_kinds::club_interest, 1, other);
    world.media.process_speculation_marker(player, away, STORY_WORLD::place(player, away));
    // The first story has used up its draw, so the second needs a seed of its own.
    STORY_WORLD::seed(seed_drawing({{3, 2}}));
    world.media.process_speculation_marker(player, away, STORY_WORLD::place(player, away));
    EXPECT_EQ(shortlists.calls, (std::vector<std::string>{"start", "continue 0"}));

    // Reaction 2 to reason 30.
    const STORY_MARKER mates =
        STORY_WORLD::marker(story_marker_kinds::morale_reaction, 2, own, relationship_targets::team, 30);
    world.media.process_team_mate_marker(player, mates, STORY_WORLD::place(player, mates));
    EXPECT_EQ(morale.calls, 1);
    // Reaction 2 arrives as the flag 0x100, while the reason goes separately into the masks: 30 is
    // bit 0x1000 of the second, the same bit as in the complaint story.
    EXPECT_EQ(morale.flags, 0x100u);
    EXPECT_EQ(morale.masks, std::make_pair(0u, 0x1000u));
    EXPECT_EQ(STORY_WORLD::entries(player), "");
}

// A form marker's story and the follow-up it leaves, for a player of the ambition and
// loyalty given and professionalism 15.
struct FORM_CASE
{
    const char *label;
    uint8_t sub_kind;
    bool human;
    int8_t ambition;
    int8_t loyalty;
    // A seed made by `seed_drawing` fixes the draws the case depends on; a plain 1 marks a case
    // whose outcome needs no particular draw.
    uint32_t seed;
    // The follow-up as kind and sub-kind, such as "30/60", or an empty text when the chain ends.
    const char *entries;
};

TEST(MediaFormStories, EachStepLeavesAtMostTheNextOne)
{
    // In "55 settled" the manager's draw of 1 out of 3 lets the chain go on, 5 out of 10 is too
    // much for an ambition of 1, and the two zeros then bring 61. At a human team the draw out of
    // 3 is not made at all, so that seed starts with the draw out of 10.
    const FORM_CASE cases[] = {
        // Only a computer team's manager steps; 53 has no step of the player's own.
        {"53 human", 53, true, 10, 10, 1, ""},
        {"55 stopped", 55, false, 10, 10, seed_drawing({{3, 0}}), ""},
        {"55 ambitious", 55, false, 10, 10, seed_drawing({{3, 1}, {10, 0}}), "30/60"},
        {"55 at a human team", 55, true, 10, 10, seed_drawing({{10, 0}}), "30/60"},
        {"55 settled", 55, false, 1, 10, seed_drawing({{3, 1}, {10, 5}, {5, 0}, {6, 0}}), "30/61"},
        // Neither ambitious nor settled: the professional step.
        {"55 professional", 55, false, 1, 3, seed_drawing({{3, 1}, {10, 9}}), "30/54"},
        {"52 ends", 52, false, 10, 10, 1, ""},
    };
    for (const auto &c : cases) {
        // A new world for each case keeps earlier news and markers out of the comparisons, which
        // cover the whole list.
        STORY_WORLD world;
        TEAM *team = world.add_club();
        if (c.human)
            world.make_human(team);
        ACTUAL_PLAYER *player = world.add_player(team);
        STORY_WORLD::set_personal(player, professionalism, 15);
        STORY_WORLD::set_personal(player, ambition, c.ambition);
        STORY_WORLD::set_personal(player, loyalty, c.loyalty);
        // The seed is set after the club and player are made, so the first draw from it belongs to
        // the marker.
        STORY_WORLD::seed(c.seed);
        const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::player_form, c.sub_kind, team);
        world.media.process_form_marker(player, m, STORY_WORLD::place(player, m));
        // The story itself is told in every case, also where no follow-up is left; the draws
        // decide only what comes next.
        EXPECT_EQ(world.news.summary(), std::vector<std::string>{"402/" + std::to_string(c.sub_kind) + " interested 6"})
            << c.label;
        EXPECT_EQ(STORY_WORLD::entries(player), c.entries) << c.label;
    }

    // Not about a team: removed, no story.
    STORY_WORLD world;
    ACTUAL_PLAYER *player = world.add_player(world.add_club());
    const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::player_form, 55, player, relationship_targets::person);
    world.media.process_form_marker(player, m, STORY_WORLD::place(player, m));
    EXPECT_TRUE(world.news.sent.empty());
    EXPECT_EQ(STORY_WORLD::entries(player), "");
}

// The calendar keeps its years in the run's temporary folder: each test gives it its own.
class MediaFormOpponent : public FILE_FIXTURE
{
};

TEST_F(MediaFormOpponent, AStoryThatNamesTheOtherSideTakesItFromTheTeamsLastMatch)
{
    STORY_WORLD world;
    RULE_GROUP_MANAGER rule_groups;
    // A new calendar starts a new group table: the club group comes after it.
    auto *calendar = new COMP_MANAGER;
    // The calendar is handed over as a bare pointer and not freed here. It has to be in place
    // before the club group is added, and laid out for 2003 before a fixture of that year goes in.
    rule_groups.set_comp_manager(calendar);
    auto *worldwide = new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr);
    worldwide->set_fixture_group(find_or_add_fixture_group(1, nullptr, nullptr));
    rule_groups.add_group(worldwide);
    world.league->set_rule_group(worldwide);
    calendar->lay_out(2003);
    TEAM *team = world.add_club();
    TEAM *opponent = world.add_club();
    ACTUAL_PLAYER *player = world.add_player(team);
    // Each call starts from empty news and a fresh marker, so one story cannot show another's
    // opponent. Null comes back when the item names no other side and also when nothing was sent.
    const auto tell = [&](uint8_t story) {
        world.news.sent.clear();
        const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::player_form, story, team);
        world.media.process_form_marker(player, m, STORY_WORLD::place(player, m));
        return world.news.sent.empty() ? nullptr : world.news.sent[0].opponent;
    };
    // Before the team has played, the story names no other side.
    EXPECT_EQ(tell(3), nullptr);

    // A 2-0 home win ten days ago.
    RESULT result;
    result.competition = world.league;
    result.home_team = team;
    result.away_team = opponent;
    result.date.assign_short_date(QV_SHORT_DATE(49, 2003));
    result.home.goals = 2;
    result.away.goals = 0;
    // The calendar receives a clone, so the local result stays the test's own. If the insertion
    // failed, the next check would say nothing about the story, hence the assertion.
    ASSERT_TRUE(calendar->insert_fixture(result.clone()));
    EXPECT_EQ(tell(3), opponent);
    // A story that names no other side is told without it.
    EXPECT_EQ(tell(4), nullptr);
}

TEST(MediaFormStories, AnExpensivePlayerIsAFirstTeamPlayerOnMoreThan7500AWeek)
{
    const struct
    {
        int8_t status;
        int32_t wage;
        const char *entries;
    } cases[] = {{2, 7501, "30/72"}, {4, 7501, ""}, {2, 7500, ""}};
    // Each later row changes one thing from the first: squad status 4 instead of 2, or a wage of
    // exactly 7500, which is not enough.
    for (const auto &c : cases) {
        STORY_WORLD world;
        TEAM *team = world.add_club();
        ACTUAL_PLAYER *player = world.add_player(team);
        player->get_contract(0)->set_squad_status(c.status);
        player->get_contract(0)->weekly_wage = c.wage;
        // The same draws serve all three rows, so chance cannot explain why two of them leave
        // nothing.
        STORY_WORLD::seed(seed_drawing({{10, 0}, {25, 5}}));
        const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::player_form, 63, team);
        world.media.process_form_marker(player, m, STORY_WORLD::place(player, m));
        EXPECT_EQ(STORY_WORLD::entries(player), c.entries) << int(c.status) << " " << c.wage;
    }
}

TEST(MediaFormStories, TheFirstAnswerInItsOrderPicksTheNextStory)
{
    STORY_WORLD world;
    TEAM *team = world.add_club();
    // The order is not simply from the lowest bit up. 0x40 goes before 0x80 and 0x80 before 0x100,
    // but 0x400 is asked before 0x200, so the two together give 59 and not 58. A flag outside the
    // list, such as 0x1, leaves no marker.
    const struct
    {
        uint32_t flags;
        const char *entries;
    } cases[] = {{0x40 | 0x80, "30/55"}, {0x80 | 0x100, "30/56"}, {0x100, "30/57"}, {0x200 | 0x400, "30/59"},
                 {0x200, "30/58"}, {0x1, ""}};
    for (const auto &c : cases) {
        // A new player for each case, since markers stay on the person and the comparison covers
        // all of his.
        ACTUAL_PLAYER *player = world.add_player(team);
        world.media.apply_form_response(team, player, c.flags);
        EXPECT_EQ(STORY_WORLD::entries(player), c.entries) << c.flags;
    }
}

// A stage that only is there: the league is under way.
class PLAIN_STAGE : public STAGE
{
public:
    // The overrides exist so that the class can be created; none of them does any work, and the
    // state and type are plainly 0.
    PLAIN_STAGE() : STAGE(0, nullptr) {}
    void process_match(FIXTURE &, uint8_t &, uint8_t &) override {}
    uint8_t get_state(bool) override { return 0; }
    STAGE_NAME *get_stage_name() const override { return nullptr; }
    STAGE_SETTINGS *get_settings() const override { return nullptr; }
    uint8_t get_stage_type() const override { return 0; }
    void setup() override {}
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override {}
};

// The league under way with statistics for the club's first team, the player statistics
// and the manager-jobs records.
struct POLL_FIXTURE
{
    POLL_FIXTURE()
    {
        rule_groups.set_comp_manager(new COMP_MANAGER);
        // The league gets its stage before its statistics are set up, and the club must exist
        // before it is entered in them.
        world.league->add_stage(new PLAIN_STAGE, false);
        team = world.add_club(6000);
        stats = world.league->setup_comp_stats();
        stats->add_team_stats(team);
        // This comes last, once the club is there; the backing test then fetches that club's
        // details and sets the board's confidence.
        jobs.create_details();
    }
    ACTUAL_PLAYER *add_player(int16_t reputation, int32_t appearances, int32_t rating)
    {
        ACTUAL_PLAYER *player = world.add_player(team);
        player->set_home_reputation(reputation);
        // The entry holds a sum, not an average: 20 games at 8 are stored as 160, which divides
        // back to 8. The largest case, 35 games at 8, is 280 and fits the narrow fields.
        PERSON_COMP_STATS *entry = stats->get_person_stats(player, true);
        entry->appearances = static_cast<uint8_t>(appearances);
        entry->rating_sum = static_cast<int16_t>(appearances * rating);
        return player;
    }
    static void make_keeper(ACTUAL_PLAYER *player)
    {
        // Rivals are found by position, so both the player and his rival must be made keepers
        // before they compete.
        player->get_playing_data()->set_item(playing_items::goalkeeper, PLAYING_DATA::natural_rating);
    }

    // The world is declared first and so destroyed last, after the managers that work on it. The
    // team and the statistics below are only pointers to things made in the constructor.
    STORY_WORLD world;
    RULE_GROUP_MANAGER rule_groups;
    MANAGER_MANAGER jobs;
    TEAM *team = nullptr;
    COMP_STATS *stats = nullptr;
};

TEST(MediaPolls, TheManagersBackingIsTheBoardsConfidence)
{
    POLL_FIXTURE f;
    f.jobs.get_details(f.team->get_club())->board.confidence = 6000;
    // The club stands at the reputation it aims at.
    ASSERT_EQ(f.team->get_club()->get_reputation_aim(), f.team->get_club()->get_reputation());
    PERSON *manager = f.team->get_manager();
    // Only the split of the other 40 is left to chance. With 4 to 9 undecided, between 31 and 36
    // are against, and the three always make 100.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        STORY_WORLD::seed(seed);
        int8_t yes = 0;
        int8_t no = 0;
        int8_t undecided = 0;
        f.world.media.get_manager_poll(manager, yes, no, undecided);
        EXPECT_EQ(yes, 60) << seed;
        EXPECT_GE(undecided, 4) << seed;
        EXPECT_LE(undecided, 9) << seed;
        EXPECT_EQ(yes + no + undecided, 100) << seed;
    }
}

TEST(MediaPolls, APlayerWithoutRivalHasTheFansBehindHimAndAppearancesCountUpTo20)
{
    POLL_FIXTURE f;
    ACTUAL_PLAYER *player = f.add_player(1000, 0, 0);
    // The full backing expected below is for a player who matters this much to his club, so this
    // fails first if his standing ever changes.
    ASSERT_GE(player->get_club_importance(false), 150);
    // No team-mate plays where he does: the rival's figure is 1, none is stronger.
    int32_t rival = 0;
    // Both start at values other than the expected 1 and 0, so the search must really have written
    // them.
    int32_t stronger = -1;
    f.world.media.find_position_rivals(player, f.team, 1000, rival, stronger);
    EXPECT_EQ(rival, 1);
    EXPECT_EQ(stronger, 0);
    int8_t yes = 0;
    int8_t no = 0;
    int8_t undecided = 0;
    f.world.media.get_player_poll(player, yes, no, undecided);
    EXPECT_EQ(yes, 100);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(undecided, 0);

    // A keeper's one rival keeper, rated 8 against the league's 6.8.
    POLL_FIXTURE::make_keeper(player);
    // One figure below the limit of 20 games, one on it and one above.
    const int32_t games[] = {10, 20, 35};
    std::vector<int32_t> figures;
    for (const int32_t n : games) {
        ACTUAL_PLAYER *keeper = f.add_player(2000, n, 8);
        POLL_FIXTURE::make_keeper(keeper);
        f.world.media.find_position_rivals(player, f.team, 1000, rival, stronger);
        const int32_t standing = keeper->get_club_importance(false);
        figures.push_back(rival);
        // The standing is divided by 200 in whole numbers before the multiplication, and the
        // fraction is cut at the end. If that division gives 1, 10 games add 1.2 times 10, or 12,
        // while 20 and 35 games both add 24.
        EXPECT_EQ(rival, standing + static_cast<int32_t>((8.0 - 6.8) * std::min(n, 20) * (standing / 200))) << n;
        // The keeper was added last, so he is the last in the list. Without his removal the next
        // pass would have two rivals, and the figure would no longer be his alone.
        f.team->get_players().remove(f.team->get_players().get_count() - 1, false, true);
    }
    EXPECT_LT(figures[0], figures[1]);
    EXPECT_EQ(figures[1], figures[2]);
}

TEST(MediaPolls, AForcedRequestIgnoresTheSquadStatusAndAPollOfAnUnknownKindIsDropped)
{
    STORY_WORLD world;
    TEAM *team = world.add_club();
    ACTUAL_PLAYER *player = world.add_player(team);
    player->get_contract(0)->set_squad_status(4);
    // Several seeds are tried, so the refusal is due to squad status 4 and not to an unlucky draw;
    // none of them may leave a marker.
    for (uint32_t seed = 1; seed < 10; ++seed) {
        STORY_WORLD::seed(seed);
        EXPECT_FALSE(world.media.request_player_poll(team, player, false)) << seed;
    }
    EXPECT_EQ(STORY_WORLD::entries(player), "");
    EXPECT_TRUE(world.media.request_player_poll(team, player, true));
    // A granted request does not tell the story at once: it leaves a poll marker of kind 5 on the
    // player, to be processed later.
    EXPECT_EQ(STORY_WORLD::entries(player), "38/5");

    // The request's marker must go first, or the check for empty entries after the unknown poll
    // would find it.
    STORY_WORLD::clear(player);
    const STORY_MARKER m = STORY_WORLD::marker(story_marker_kinds::fans_poll, 2, team);
    world.media.process_poll_marker(player, m, STORY_WORLD::place(player, m));
    EXPECT_TRUE(world.news.sent.empty());
    EXPECT_EQ(STORY_WORLD::entries(player), "");

    // A player poll goes to his club's manager as his own, then plainly to everyone.
    const STORY_MARKER poll = STORY_WORLD::marker(story_marker_kinds::fans_poll, 5, team);
    world.media.process_poll_marker(player, poll, STORY_WORLD::place(player, poll));
    const std::string club = std::to_string(team->get_owner()->get_unique_id());
    EXPECT_EQ(world.news.summary(),
              (std::vector<std::string>{"407/124 team " + club, "407/124 team and interested 5 " + club}));
    ASSERT_EQ(world.news.sent.size(), 2u);
    // Both items carry the same poll, so the order and this mark are what tell the manager's own
    // copy from the general one.
    EXPECT_EQ(world.news.sent[0].concerned, 1);
    EXPECT_EQ(world.news.sent[1].concerned, 0);
}

} // namespace
