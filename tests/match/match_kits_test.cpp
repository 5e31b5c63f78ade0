#include "match_world.h"
#include "../foundation/byte_stream.h"

#include "database/clubs/db_colour_pair.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t navy = 0xFF002060u;
constexpr uint32_t claret = 0xFF800040u;
constexpr uint32_t red = 0xFFE00000u;
constexpr uint32_t green = 0xFF008030u;
constexpr uint32_t yellow = 0xFFFFF000u;
constexpr uint32_t orange = 0xFFFF7000u;
constexpr uint32_t sky_blue = 0xFF60C0FFu;
constexpr uint32_t grey = 0xFF808080u;

// A kit as background, foreground and trim.
struct KIT
{
    uint32_t background;
    uint32_t foreground;
    uint32_t trim;
};

class MatchKits : public testing::Test
{
protected:
    void SetUp() override
    {
        grounds[0] = world.add_ground(world.cities[0], 1);
        grounds[1] = world.add_ground(world.cities[1], 2);
        sides[0] = world.add_club_side(world.nations[0], grounds[0], 0);
        sides[1] = world.add_club_side(world.nations[1], grounds[1], 0);
    }

    void dress(int32_t side, const std::vector<KIT> &kits)
    {
        auto &list = sides[side]->get_owner()->get_kits();
        list.clear(false, true);
        for (const KIT &kit : kits) {
            DB_COLOUR_PAIR pair;
            pair.colours[0] = kit.foreground;
            pair.colours[1] = kit.background;
            pair.colours[2] = kit.trim;
            list.add(pair);
        }
    }

    void set_up()
    {
        match.setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]), RANDOM_SEED(1, 2),
                                 false, false);
        ASSERT_TRUE(match.is_usable());
    }

    static KIT worn(const MATCH_TEAM &side)
    {
        return {side.kit_background.get_value(), side.kit_foreground.get_value(), side.kit_trim.get_value()};
    }

    // Mode 1 once more on the away side as it stands.
    uint8_t dress_away()
    {
        MATCH_TEAM &away = *match.teams[1];
        return match.resolve_kit_clash(1, away.kit_foreground, away.kit_background, away.kit_trim, sides[0], sides[1]);
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
    MATCH match;
};

bool operator==(const KIT &a, const KIT &b)
{
    return a.background == b.background && a.foreground == b.foreground && a.trim == b.trim;
}

std::ostream &operator<<(std::ostream &out, const KIT &kit)
{
    return out << std::hex << kit.background << "/" << kit.foreground << "/" << kit.trim << std::dec;
}

TEST_F(MatchKits, AwaySideIsDressedInItsFirstKitThatStandsApart)
{
    // Navy against claret is 192 apart yet looks alike: the away side's next kit is taken,
    // with a trim that stands out from the home side's white.
    dress(0, {{claret, white, white}});
    dress(1, {{navy, white, white}, {yellow, black, black}});
    set_up();
    EXPECT_EQ(worn(*match.teams[0]), (KIT{claret, white, white}));
    EXPECT_EQ(worn(*match.teams[1]), (KIT{yellow, black, yellow}));
    // Kick-off preparation hands the resolved kit to the statistics; the same set-up
    // again resolves the same.
    match.prepare_kick_off(0, false);
    const MATCH_TEAM_STATS &away_stats = match.stats->sides[1];
    EXPECT_EQ(away_stats.colour_1.get_value(), yellow);
    EXPECT_EQ(away_stats.colour_2.get_value(), black);
    EXPECT_EQ(away_stats.colour_3.get_value(), yellow);
    MATCH replay;
    replay.setup_from_fixture(MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]), RANDOM_SEED(1, 2),
                              false, false);
    EXPECT_EQ(worn(*replay.teams[1]), (KIT{yellow, black, yellow}));
    EXPECT_EQ(replay.official_colours[1], match.official_colours[1]);

    const struct
    {
        std::vector<KIT> away_kits;
        uint8_t answer;
        KIT after;
    } cases[] = {
        // The kit worn already stands apart: it is kept, the trim from the fallback.
        {{{green, white, white}}, 1, {green, white, green}},
        // Black looks like claret: the first kit turned round is worn.
        {{{black, white, black}}, 1, {white, black, white}},
        // No kit and no kit turned round will do.
        {{{navy, 0xFF800020u, navy}}, 0, {navy, 0xFF800020u, navy}},
        // A kit of one colour: white with black, and the home side is to be dressed.
        {{{green, green, green}}, 0, {white, black, green}},
    };
    for (const auto &c : cases) {
        dress(1, c.away_kits);
        set_up();
        MATCH_TEAM &away = *match.teams[1];
        const KIT first = c.away_kits.front();
        away.kit_background = COLOUR(first.background);
        away.kit_foreground = COLOUR(first.foreground);
        away.kit_trim = COLOUR(first.trim);
        // The set-up may have dressed the home side: it wears its first kit again.
        MATCH_TEAM &home = *match.teams[0];
        home.kit_background = COLOUR(claret);
        home.kit_foreground = home.kit_trim = COLOUR(white);
        const KIT home_before = worn(home);
        EXPECT_EQ(dress_away(), c.answer) << worn(away);
        EXPECT_EQ(worn(away), c.after);
        EXPECT_EQ(worn(*match.teams[0]), home_before);
    }
}

TEST_F(MatchKits, AHomeSideIsDressedOnlyWhenTheAwaySideCannotBe)
{
    // The away side's kit is all green: it goes to white, and the home side's red then
    // gets a trim that stands apart from the white.
    dress(0, {{red, white, white}});
    dress(1, {{green, green, green}});
    set_up();
    EXPECT_EQ(worn(*match.teams[1]), (KIT{white, black, green}));
    EXPECT_EQ(worn(*match.teams[0]), (KIT{red, white, red}));

    // An away record without kits answers 1 and leaves both sides alone.
    dress(0, {{navy, white, white}});
    dress(1, {});
    set_up();
    const KIT home_before = worn(*match.teams[0]);
    const KIT away_before = worn(*match.teams[1]);
    EXPECT_EQ(dress_away(), 1);
    EXPECT_EQ(worn(*match.teams[0]), home_before);
    EXPECT_EQ(worn(*match.teams[1]), away_before);
    EXPECT_EQ(match.resolve_kit_clash(1, match.teams[1]->kit_foreground, match.teams[1]->kit_background,
                                      match.teams[1]->kit_trim, sides[0], nullptr),
              1);
    COLOUR a(1), b(2), c(3);
    EXPECT_EQ(match.resolve_kit_clash(7, a, b, c, sides[0], sides[1]), 1);
    EXPECT_EQ(std::vector<uint32_t>({a.get_value(), b.get_value(), c.get_value()}), std::vector<uint32_t>({1, 2, 3}));
}

TEST_F(MatchKits, SecondPairsComeFromThePaletteByTeamId)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    MATCH_TEAM &away = *match.teams[1];
    const struct
    {
        int32_t team_id;
        uint32_t home_main;
        uint32_t away_main;
        uint32_t main_after;
        uint32_t second_after;
    } cases[] = {
        // Team 12 starts at orange, then sky blue, then green.
        {12, black, black, orange, black},
        {12, orange, black, sky_blue, black},
        {12, orange, sky_blue, green, white},
        {0, black, white, grey, white},
        {13, black, white, sky_blue, black},
        // A side without a record enters the palette as team id 4 would.
        {-1, white, white, green, white},
    };
    for (const auto &c : cases) {
        home.team_id = c.team_id;
        home.kit_background = COLOUR(c.home_main);
        away.kit_background = COLOUR(c.away_main);
        home.second_colours[0] = home.second_colours[1] = COLOUR(0);
        COLOUR scratch(0);
        EXPECT_EQ(match.resolve_kit_clash(2, home.second_colours[0], home.second_colours[1], scratch, sides[0],
                                          sides[1]),
                  1);
        EXPECT_EQ(home.second_colours[1].get_value(), c.main_after) << c.team_id << " " << std::hex << c.home_main;
        EXPECT_EQ(home.second_colours[0].get_value(), c.second_after) << c.team_id << " " << std::hex << c.home_main;
    }
}

TEST_F(MatchKits, OfficialsWearThePaletteColourApartFromAllFourMains)
{
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    MATCH_TEAM &away = *match.teams[1];
    const struct
    {
        uint32_t home_main;
        uint32_t away_main;
        uint32_t home_pair;
        uint32_t away_pair;
        uint32_t main_after;
        uint32_t second_after;
    } cases[] = {
        {black, black, grey, yellow, green, white},
        {black, black, green, yellow, claret, white},
        {black, claret, green, grey, yellow, black},
        {white, white, white, white, black, white},
        // Nothing fits: the colours stay.
        {black, yellow, green, claret, 0xFF010203u, 0xFF040506u},
    };
    for (const auto &c : cases) {
        home.kit_background = COLOUR(c.home_main);
        away.kit_background = COLOUR(c.away_main);
        home.second_colours[1] = COLOUR(c.home_pair);
        away.second_colours[1] = COLOUR(c.away_pair);
        match.official_colours[0] = COLOUR(0xFF040506u);
        match.official_colours[1] = COLOUR(0xFF010203u);
        COLOUR scratch(0);
        EXPECT_EQ(match.resolve_kit_clash(4, match.official_colours[0], match.official_colours[1], scratch, sides[0],
                                          sides[1]),
                  1);
        EXPECT_EQ(match.official_colours[1].get_value(), c.main_after) << std::hex << c.home_pair;
        EXPECT_EQ(match.official_colours[0].get_value(), c.second_after) << std::hex << c.home_pair;
    }

    // At set-up both sides stay in black, as neither has a kit apart, and neither second
    // pair is green: the officials wear green with white.
    dress(0, {{black, 0xFF101010u, black}});
    dress(1, {{black, 0xFF202020u, black}});
    set_up();
    ASSERT_EQ(match.teams[0]->kit_background.get_value(), black);
    ASSERT_EQ(match.teams[1]->kit_background.get_value(), black);
    ASSERT_NE(match.teams[0]->second_colours[1].get_value(), green);
    ASSERT_NE(match.teams[1]->second_colours[1].get_value(), green);
    EXPECT_EQ(match.official_colours[1].get_value(), green);
    EXPECT_EQ(match.official_colours[0].get_value(), white);
}

TEST_F(MatchKits, TheFallbackTrimIsTheRecordsFirstKitForeground)
{
    dress(0, {{navy, black, navy}, {yellow, sky_blue, yellow}});
    set_up();
    MATCH_TEAM &home = *match.teams[0];
    // The side's own foreground turned white for readability; the fallback is the record's.
    ASSERT_EQ(home.kit_foreground.get_value(), white);
    EXPECT_EQ(home.get_fallback_trim_colour().get_value(), black);
    EXPECT_EQ(home.kit_background.get_value(), navy);
    home.team = nullptr;
    EXPECT_EQ(home.get_fallback_trim_colour().get_value(), white);
}

TEST_F(MatchKits, AMatchReadFromItsSnapshotWearsTheKitsSetUpResolved)
{
    // At home sky blue, off the stream's five-bit steps, with red on it that turns white
    // to be read; the away side is dressed in its second kit.
    dress(0, {{sky_blue, red, white}});
    dress(1, {{sky_blue, white, white}, {yellow, black, black}});
    set_up();
    BYTE_STREAM stream;
    ASSERT_TRUE(match.pack(stream));
    MATCH read;
    ASSERT_TRUE(read.unpack(stream));

    const auto as_kept = [](const COLOUR &colour) {
        BYTE_STREAM bytes;
        colour.write(bytes);
        return bytes.bytes;
    };
    for (int32_t side = 0; side < 2; ++side) {
        const MATCH_TEAM &set = *match.teams[side];
        const MATCH_TEAM &kept = *read.teams[side];
        EXPECT_EQ(as_kept(kept.kit_background), as_kept(set.kit_background)) << side;
        EXPECT_EQ(as_kept(kept.kit_foreground), as_kept(set.kit_foreground)) << side;
        EXPECT_EQ(as_kept(kept.kit_trim), as_kept(set.kit_trim)) << side;
        EXPECT_EQ(as_kept(kept.second_colours[0]), as_kept(set.second_colours[0])) << side;
        EXPECT_EQ(as_kept(kept.second_colours[1]), as_kept(set.second_colours[1])) << side;
    }
    EXPECT_EQ(as_kept(read.official_colours[0]), as_kept(match.official_colours[0]));
    EXPECT_EQ(as_kept(read.official_colours[1]), as_kept(match.official_colours[1]));
    ASSERT_EQ(match.teams[0]->kit_foreground.get_value(), white);
    EXPECT_EQ(read.teams[0]->kit_background.get_value(), 0xFF60C0F8u);
    EXPECT_EQ(read.teams[1]->kit_background.get_value(), 0xFFF8F000u);

    // The statistics of both show the same colours: the home side in its first kit.
    match.prepare_kick_off(0, false);
    read.prepare_kick_off(0, false);
    for (int32_t side = 0; side < 2; ++side) {
        BYTE_STREAM set_stats;
        BYTE_STREAM read_stats;
        ASSERT_TRUE(match.stats->sides[side].pack(set_stats) && read.stats->sides[side].pack(read_stats));
        EXPECT_EQ(read_stats.bytes, set_stats.bytes) << side;
    }
    EXPECT_EQ(as_kept(read.stats->sides[0].colour_2), as_kept(COLOUR(red)));
}

} // namespace
