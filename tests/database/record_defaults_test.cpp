// What the records the database builds hold before a load, and the small members that go
// with the table loaders.
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person_records.h"
#include "foundation/raw_string.h"
#include "message_bytes.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::string text_for(const STRING_CLIENT &client, const char *format)
{
    RAW_STRING text;
    client.get_text(text, format);
    return text_of(text);
}

} // namespace

TEST(RecordDefaults, AnAwardStartsWithNothing)
{
    const AWARD built;
    EXPECT_EQ(text_of(built.long_name), "");
    EXPECT_EQ(text_of(built.short_name), "");
    EXPECT_EQ(built.colours[0].get_value() | built.colours[1].get_value() | built.colours[2].get_value(), 0u);
    EXPECT_EQ(built.get_date().get_day_of_year(), 0);
    EXPECT_EQ(built.get_date().get_year(), 1900);
    EXPECT_EQ(built.continent, nullptr);
    EXPECT_EQ(built.nation, nullptr);
    EXPECT_EQ(built.comp, nullptr);
    EXPECT_EQ(built.kind | built.voting_scope | built.period, 0);
}

TEST(RecordDefaults, ABuiltInStageNameIsItsLongAndShortName)
{
    const STAGE_NAME stage("First Phase Overall", 10000005);
    EXPECT_EQ(stage.get_unique_id(), 10000005);
    EXPECT_EQ(text_of(stage.long_name), "First Phase Overall");
    EXPECT_EQ(text_of(stage.short_name), "First Phase Overall");
    EXPECT_EQ(text_of(stage.plural_name), "");
}

TEST(RecordDefaults, EachRecordWithATextFormNamesItsType)
{
    const CITY city;
    const AWARD award;
    const SPONSOR sponsor;
    const LANGUAGE language;
    MEDIA_SOURCE media;
    media.display_name = "The Lantern";
    const struct
    {
        const STRING_CLIENT &client;
        const char *type;
    } cases[] = {
        {city, "city"},         {award, "award"},        {sponsor, "sponsor"},
        {language, "language"}, {media, "media_source"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(c.client.get_type_name(), c.type);
    EXPECT_EQ(text_for(media, ""), "The Lantern");
    EXPECT_EQ(text_of(city.name) + text_of(city.local_name) + text_of(sponsor.name) +
                  text_of(sponsor.business),
              "");
}

TEST(RecordDefaults, RecordsFreeWhatTheyOwn)
{
    // Run under the leak checker: each owned element goes with its record.
    auto team = std::make_unique<TEAM>();
    EXPECT_EQ(team->get_players().get_count(), 0);
    EXPECT_EQ(team->get_physio_staff().get_count(), 0);
    EXPECT_EQ(team->get_coaching_staff().get_count(), 0);
    EXPECT_EQ(team->get_second_players().get_count(), 0);
    EXPECT_EQ(team->get_comp_stats_links().get_count(), 0);
    EXPECT_EQ(team->get_fixture_blocks().get_count(), 0);
    team->get_fixture_blocks().add(new TEAM_FIXTURE_BLOCK);
    team->get_comp_stats_links().add(TEAM_COMP_STATS_LINK());
    team.reset();

    auto type = std::make_unique<PLAYER_TYPE>();
    type->names.add(new RAW_STRING("Target man"));
    type.reset();
    auto media = std::make_unique<MEDIA_SOURCE>();
    media->id_list.add(7);
    media.reset();
}

TEST(PlayingHistories, ACopyTakesEveryStoredField)
{
    PLAYING_HISTORY original;
    original.set_unique_id(31);
    original.set_index(4);
    original.person_index = 12;
    original.year = 1997;
    TEAM_BASE team;
    original.team = &team;
    original.on_loan = 1;
    original.appearances = 33;
    original.goals = 9;

    PLAYING_HISTORY copy;
    EXPECT_EQ(copy.copy_from(original), &copy);
    EXPECT_EQ(copy.get_unique_id(), 31);
    EXPECT_EQ(copy.get_index(), 4);
    EXPECT_EQ(copy.person_index, 12);
    EXPECT_EQ(copy.year, 1997);
    EXPECT_EQ(copy.team, &team);
    EXPECT_EQ(copy.on_loan, 1);
    EXPECT_EQ(copy.appearances, 33);
    EXPECT_EQ(copy.goals, 9);

    // A list keeps the line itself or a copy of its own, in order.
    PLAYING_HISTORY_LIST list;
    EXPECT_EQ(list.append(&original, false), &original);
    PLAYING_HISTORY *kept = list.append(&original, true);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept, &original);
    EXPECT_EQ(kept->goals, 9);
    EXPECT_EQ(list.get_count(), 2);
    EXPECT_EQ(list.get(0), &original);
    EXPECT_EQ(list.get(1), kept);
    EXPECT_EQ(list.get(2), nullptr);
    EXPECT_EQ(list.append(nullptr, true), nullptr);
    EXPECT_EQ(list.get_count(), 2);
}
