// Who the press quotes: media sources chosen by what they cover and the team's standing,
// the rival manager of similar standing, the order the sources are tried in and the
// phrases they are named by; and the fans' poll sentence at its edges.
#include "../news/news_text_fixture.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// A competition that can be constructed on its own. Creating stages does nothing, because these
// tests use it only as the division that teams share.
class LEAGUE : public ACTUAL_COMP
{
public:
    explicit LEAGUE(int32_t id) : ACTUAL_COMP(id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
};

// GoogleTest makes a new fixture for each test, so the world, the table of sources and the id
// counter start afresh and a test may change reputations or remove links freely.
class MediaSources : public testing::Test
{
protected:
    void SetUp() override
    {
        world = std::make_unique<NEWS_TEXT_WORLD>();
        // Standings are measured against this 6000. At 4000 the club is above half of it, so a
        // source covering the nation reports on the club unless a test changes either number.
        nation()->set_nation_reputation(6000);
        club_team()->set_reputation(4000);
        national = new NATIONAL_TEAM(TEAM_BASE::first_team, nation(), 1);
        national->set_national(true);
        national->set_reputation(100);
        world_fixture::put(world->database, table_ids::teams, national, 9000);
        // Starts with an empty table, so a source found in a test is one the test added itself.
        clear_sources();
    }

    NATION *nation() const { return world->nations[0]; }
    TEAM *club_team() const { return world->teams[0]; }

    void clear_sources() { world->database.get_table(table_ids::media_sources)->clear(); }
    MEDIA_SOURCE *add_source(uint8_t kind, uint8_t coverage, int32_t covered)
    {
        auto *source = new MEDIA_SOURCE;
        set_media_source_coverage(*source, kind, coverage, covered);
        // The id counter keeps rising even when covers() empties the table, so no id is used twice
        // within a test.
        world_fixture::put(world->database, table_ids::media_sources, source, next_source_id++);
        return source;
    }
    // Whether a lone source of kind 1 with that coverage is found for the team.
    bool covers(TEAM_BASE *team, uint8_t coverage, int32_t covered)
    {
        // Empties the whole table first, so sources a test added earlier are gone after this call.
        // With a lone source, the answer depends on its coverage and not on which of several is
        // picked.
        clear_sources();
        MEDIA_SOURCE *source = add_source(media_source_kinds::newspaper, coverage, covered);
        return media.choose_media_source(team, speaker_flags::newspaper) == source;
    }
    // The ASSERT macros need a function returning void. A failure here leaves only this helper and
    // not the calling test, which goes on without the link.
    void add_link(TEAM_CONTAINER *list, uint8_t kind, int8_t level, PERSON *person)
    {
        RELATIONSHIP link;
        link.kind = kind;
        link.level = level;
        link.target_type = relationship_targets::person;
        link.set_target(person);
        ASSERT_TRUE(list->add_link(link));
    }

    std::unique_ptr<NEWS_TEXT_WORLD> world;
    NATIONAL_TEAM *national = nullptr;
    MEDIA_MANAGER media;
    int32_t next_source_id = 50;
};

// Team and city sources go by the id. Nation and continent sources need the right id and also a
// reputation strictly above their share of the nation's: 3000 fails and 3001 passes. The widest
// coverage ignores the id, so 12345 passes at 5101. An unknown coverage such as 7 finds nothing,
// even at 9000.
TEST_F(MediaSources, CoverageFollowsWhatIsCoveredAndTheTeamsStanding)
{
    const int32_t team_id = club_team()->get_unique_id();
    const int32_t city_id = world->city->get_unique_id();
    const int32_t nation_id = nation()->get_unique_id();
    const int32_t continent_id = world->continent->get_unique_id();
    // Nation at 6000: half is 3000, 0.7 is 4200, 0.85 is 5100.
    const struct
    {
        int16_t reputation;
        uint8_t coverage;
        int32_t covered;
        bool passes;
    } cases[] = {
        {4000, media_coverage::team, team_id, true},
        {4000, media_coverage::team, team_id + 1, false},
        {4000, media_coverage::city, city_id, true},
        {4000, media_coverage::city, city_id + 1, false},
        {4000, media_coverage::none, 0, false},
        {3000, media_coverage::nation, nation_id, false},
        {3001, media_coverage::nation, nation_id, true},
        {9000, media_coverage::nation, nation_id + 1, false},
        {4200, media_coverage::continent, continent_id, false},
        {4201, media_coverage::continent, continent_id, true},
        {9000, media_coverage::continent, continent_id + 1, false},
        {5100, media_coverage::any, 0, false},
        {5101, media_coverage::any, 12345, true},
        {9000, 7, 0, false},
    };
    for (const auto &c : cases) {
        // The reputation has to be set before covers() runs, since the choice is made inside that
        // call.
        club_team()->set_reputation(c.reputation);
        EXPECT_EQ(covers(club_team(), c.coverage, c.covered), c.passes)
            << "coverage " << int(c.coverage) << " reputation " << c.reputation;
    }
}

TEST_F(MediaSources, ANationalSideIsNationalNewsWhateverItsStandingAndNothingElse)
{
    // At 1, a club would be far below the 3001 it needs for national coverage, so the national
    // side passes by its nation alone.
    national->set_reputation(1);
    EXPECT_TRUE(covers(national, media_coverage::nation, nation()->get_unique_id()));
    // With the reputation at 10000, standing cannot be what fails the next four checks; the kind
    // of coverage is.
    national->set_reputation(10000);
    EXPECT_FALSE(covers(national, media_coverage::team, national->get_unique_id()));
    EXPECT_FALSE(covers(national, media_coverage::city, world->city->get_unique_id()));
    EXPECT_FALSE(covers(national, media_coverage::continent, world->continent->get_unique_id()));
    EXPECT_FALSE(covers(national, media_coverage::any, 0));
}

TEST_F(MediaSources, WithoutACityOrAContinentThoseCoveragesFail)
{
    // 9000 is above every share of the nation's 6000, so the failures below come from the missing
    // city and the missing continent.
    club_team()->set_reputation(9000);
    // The club's city is reached through its stadium, so cutting that one link is enough, though
    // the source still names the right city.
    world->stadium->set_city(nullptr);
    EXPECT_FALSE(covers(club_team(), media_coverage::city, world->city->get_unique_id()));
    nation()->set_continent(nullptr);
    EXPECT_FALSE(covers(club_team(), media_coverage::continent, world->continent->get_unique_id()));
    EXPECT_EQ(media.choose_media_source(nullptr, speaker_flags::newspaper), nullptr);
}

TEST_F(MediaSources, EachKindFlagPicksItsKindAndTheAnyKindFlagFindsNobody)
{
    MEDIA_SOURCE *by_kind[8] = {};
    // All five sources cover the club's nation, so only the kind can tell them apart. Kinds 0 and
    // 2 have no flag in the cases below and must not be returned for another kind's flag.
    for (const uint8_t kind : {0, 1, 2, 6, 7})
        by_kind[kind] = add_source(kind, media_coverage::nation, nation()->get_unique_id());
    const struct
    {
        uint32_t filter;
        uint8_t kind;
    } cases[] = {
        {speaker_flags::magazine, 6}, {speaker_flags::newspaper, 1}, {speaker_flags::broadcaster, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(media.choose_media_source(club_team(), c.filter), by_kind[c.kind]) << c.filter;
    EXPECT_EQ(media.choose_media_source(club_team(), 0), nullptr);

    // The three results start out filled, so the null checks below show that choose_speaker()
    // clears them when it finds nobody, and a caller need not do so first.
    PERSON *person = world->persons[0];
    TEAM_BASE *team = club_team();
    MEDIA_SOURCE *source = by_kind[1];
    EXPECT_EQ(media.choose_speaker(speaker_flags::any_source, club_team(), person, team, source),
              speaker_kinds::nobody);
    EXPECT_EQ(person, nullptr);
    EXPECT_EQ(team, nullptr);
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(media.choose_speaker(speaker_flags::newspaper, club_team(), person, team, source),
              speaker_kinds::media_source);
    EXPECT_EQ(source, by_kind[1]);
    // Without flags, a team or its nation: nobody.
    EXPECT_EQ(media.choose_speaker(0, club_team(), person, team, source), speaker_kinds::nobody);
    // 0x1ff sets all nine low flags, so nothing is ruled out by the flags; the missing team, and
    // then the missing nation, is what ends the search.
    EXPECT_EQ(media.choose_speaker(0x1ff, nullptr, person, team, source), speaker_kinds::nobody);
    world->clubs[0]->set_nation(nullptr);
    EXPECT_EQ(media.choose_speaker(0x1ff, club_team(), person, team, source), speaker_kinds::nobody);
}

// The gap must be strictly below 1000. Against the club's 2000, a side at 3000 is exactly 1000
// away and does not count, while one at 1001 is 999 away and does, once it has a manager.
TEST_F(MediaSources, ARivalManagesAComputerSideOfTheLeagueWithin1000Reputation)
{
    LEAGUE league(77);
    for (int32_t i = 0; i < 3; ++i)
        world->teams[i]->set_division(&league);
    club_team()->set_reputation(2000);
    world->teams[1]->set_reputation(3000);
    world->teams[2]->set_reputation(1001);
    world->teams[2]->set_manager(nullptr);
    // Exactly 1000 apart, or without a manager: no rival.
    EXPECT_EQ(media.find_rival_manager(club_team()), nullptr);
    world->teams[2]->set_manager(world->persons[5]);
    EXPECT_EQ(media.find_rival_manager(club_team()), world->persons[5]);
    // Both other sides are now 999 away, yet the answer stays with the manager of teams[2].
    world->teams[1]->set_reputation(2999);
    EXPECT_EQ(media.find_rival_manager(club_team()), world->persons[5]);
    // The team itself is never its own rival, and a team without a league has none.
    world->teams[1]->set_division(nullptr);
    world->teams[2]->set_division(nullptr);
    // The club is now alone in its league. Its gap to itself is 0, so it would be found here if it
    // were not left out.
    EXPECT_EQ(media.find_rival_manager(club_team()), nullptr);
    club_team()->set_division(nullptr);
    EXPECT_EQ(media.find_rival_manager(club_team()), nullptr);
    EXPECT_EQ(media.find_rival_manager(nullptr), nullptr);
}

// The cases drop the lowest flags step by step. With 0x1ff the rival speaks; without bit 0 it is
// the former player, without bit 1 the pundit, and without bit 2 the newspaper. 0x30 gives the
// favoured manager and 0x20 alone the disliked one.
TEST_F(MediaSources, SpeakersAreTriedInOrderAndNamedByTheirPhrase)
{
    LEAGUE league(77);
    club_team()->set_division(&league);
    world->teams[2]->set_division(&league);
    world->teams[2]->set_manager(world->persons[5]);
    // Equal reputations make teams[2] a rival, and 5000 is above half the nation's 6000, so the
    // newspaper covers the club too.
    club_team()->set_reputation(5000);
    world->teams[2]->set_reputation(5000);
    CLUB *club = world->clubs[0];
    // This must be the club's first link, because the last part of the test lowers the level of
    // link 0. At level 100 the person is called a former player.
    add_link(club, 14, 100, world->persons[2]);
    // The pundit's link hangs on the nation, not on the club, so one pundit can serve any club of
    // that nation.
    add_link(nation(), 15, 0, world->persons[3]);
    MEDIA_SOURCE *paper =
        add_source(media_source_kinds::newspaper, media_coverage::nation, nation()->get_unique_id());
    // The favoured and disliked persons count only as managers working for a side.
    PERSON *favoured = world->persons[4];
    // teams[1] is not put into the league, so its manager can be quoted as favoured or disliked
    // but does not compete as the rival.
    favoured->set_club_team(world->teams[1]);
    favoured->set_club_job(job_codes::manager);
    // persons[0] is favoured at the same level but is not given a manager's job here, so the
    // choice has to pass over him and land on the next link.
    add_link(club, 1, 50, world->persons[0]);
    add_link(club, 1, 50, favoured);
    add_link(club, 2, 50, favoured);

    const struct
    {
        uint32_t flags;
        uint8_t kind;
        PERSON *person;
        TEAM_BASE *team;
        const char *phrase;
    } cases[] = {
        {0x1ff, 1, world->persons[5], world->teams[2], "Harrowby Athletic manager Rune Okafor"},
        {0x1fe, 2, world->persons[2], nullptr, "former player Corin Maddox"},
        {0x1fc, 4, world->persons[3], nullptr, "media pundit Ivo Staller"},
        {0x1f8, 5, nullptr, nullptr, "The Kelbury Courier"},
        {0x30, 6, favoured, world->teams[1], "Ostvale Rovers manager Piet Harlan"},
        {0x20, 7, favoured, world->teams[1], "Ostvale Rovers manager Piet Harlan"},
    };
    paper->display_name = "The Kelbury Courier";
    for (const auto &c : cases) {
        // Fresh nulls for each case, so a value left from the case before cannot satisfy the
        // checks.
        PERSON *person = nullptr;
        TEAM_BASE *team = nullptr;
        MEDIA_SOURCE *source = nullptr;
        const uint8_t kind = media.choose_speaker(c.flags, club_team(), person, team, source);
        EXPECT_EQ(kind, c.kind) << c.flags;
        EXPECT_EQ(person, c.person) << c.flags;
        EXPECT_EQ(team, c.team) << c.flags;
        EXPECT_EQ(source, kind == speaker_kinds::media_source ? paper : nullptr) << c.flags;
        RAW_STRING phrase;
        // The phrase is built from exactly what choose_speaker() handed back, so this also checks
        // that each kind fills the values its phrase needs.
        MEDIA_MANAGER::describe_speaker(kind, person, team, source, phrase);
        EXPECT_EQ(plain(phrase), c.phrase) << c.flags;
    }

    // A former figure below level 100 managed the club; the phrase keeps its placeholder
    // when no person is given.
    club->get_link(0)->level = 0;
    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    MEDIA_SOURCE *source = nullptr;
    // Only the link's level has changed since the second case above, and that turns kind 2 into
    // kind 3.
    EXPECT_EQ(media.choose_speaker(speaker_flags::former_figure, club_team(), person, team, source),
              speaker_kinds::former_manager);
    // Kinds that name a person keep the placeholder when none is given. Nobody (0) and values past
    // the last kind (8 and 255) fall back to the local newspaper instead of failing.
    const struct
    {
        uint8_t kind;
        const char *phrase;
    } bare[] = {{2, "former player <%person#1>"},
                {3, "former manager <%person#1>"},
                {0, "a local newspaper"},
                {8, "a local newspaper"},
                {255, "a local newspaper"}};
    for (const auto &c : bare) {
        RAW_STRING phrase;
        MEDIA_MANAGER::describe_speaker(c.kind, nullptr, nullptr, nullptr, phrase);
        EXPECT_EQ(plain(phrase), c.phrase) << int(c.kind);
    }
}

TEST(MediaDraws, ADrawBelowNothingIsNothing)
{
    // A fixed seed gives the same draws in each run. The loop checks the range 0 to 2 and says
    // nothing about how evenly the values fall.
    RANDOM random(RANDOM_SEED(1, 2));
    for (const int32_t n : {0, -1, -50})
        EXPECT_EQ(MEDIA_MANAGER::draw_below(random, n), 0) << n;
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t drawn = MEDIA_MANAGER::draw_below(random, 3);
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, 3);
    }
}

// The cases sit on both sides of each limit: 95 is still overwhelming and 94 is not, while 1
// percent already counts as not one fan, as do 0 and a negative share.
TEST(MediaPolls, TheEdgesOfThePollSentences)
{
    NEWS_TEXT_WORLD world;
    const std::string overwhelming =
        "An overwhelming 100 percent of fans back Maddox's bid for first team football.";
    const std::string not_one = "Remarkably not one single fan wanted Maddox in the first team.";
    const struct
    {
        int8_t percentage;
        std::string text;
    } cases[] = {
        {100, overwhelming},
        {95, "An overwhelming 95 percent of fans back Maddox's bid for first team football."},
        {94,
         "The vast majority of the fans disagree with the managers decision to leave Maddox out of the first "
         "team."},
        {1, not_one},
        {0, not_one},
        {-5, not_one},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        MEDIA_MANAGER::get_poll_text(c.percentage, world.persons[2], text, false);
        EXPECT_EQ(plain(text), c.text) << int(c.percentage);
    }
    // Without the player the placeholder stays.
    RAW_STRING text;
    // A missing player is no error: the sentence is still chosen by the percentage, and the name
    // is left to be filled in later or not at all.
    MEDIA_MANAGER::get_poll_text(0, nullptr, text, false);
    EXPECT_EQ(plain(text), "Remarkably not one single fan wanted <%person#1-surname> in the first team.");
}

} // namespace
