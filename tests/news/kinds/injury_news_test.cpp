// The injury family: every kind streamed through the registry, and the wordings that turn
// on the days out, the reader's club, the injury type's id and area, and the days left.
#include "../../database/world_fixture.h"
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/persons/injury.h"
#include "database/persons/player_injury.h"
#include "database/persons/position_mask.h"
#include "news/kinds/injury_news.h"
#include "news/kinds/injury_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Holds one world for the whole suite, with a set of injury types added to it and the current date
// fixed. Tests pick a type by its unique id through injury(), since the wordings turn on the id,
// while the stream stores the type's index in the table.
class InjuryNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        // The fixture's own injury (index 0) stays nameless; these follow it.
        const struct
        {
            int32_t id;
            const char *name;
            int8_t area;
        } rows[] = {{1, "Cold", 0},          {9, "Sprained Ankle", 1}, {17, "Cracked Ribs", 6},
                    {82, "Holiday", 12},     {83, "", 12},             {80, "Surgery", 12},
                    {77, "Hernia", 0},       {84, "Rest", 12}};
        // The order of the rows fixes the table indices: id 1 lands at index 1 and id 9 at index
        // 2. The stream test further down relies on those two being neighbours, so new rows belong
        // at the end.
        for (const auto &row : rows) {
            INJURY *injury = new INJURY;
            injury->name = row.name;
            injury->type = row.area;
            world_fixture::put(world->database, table_ids::injuries, injury, row.id);
            by_id[row.id] = injury;
        }
        // The fixture's own nameless injury is reached under id 6, so that tests can ask for it
        // like the added ones.
        by_id[6] = world_fixture::record_at<INJURY>(world->database, table_ids::injuries, 0);
        QV_DATE today;
        today.set_date_and_time(0, 1, 6, 2002, 0);
        // Light training counts the days left from the database's current date, so it has to be
        // fixed for the expected texts to hold.
        world->database.set_current_date(today);
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    // at() throws on an id that was never added, where operator[] would quietly insert a null
    // injury and the test would go on to check the wrong wording.
    static INJURY *injury(int32_t id) { return by_id.at(id); }
    static PERSON *player() { return world->persons[0]; }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    // The item written at the current stream version and read back as the version gives.
    template <class KIND> static std::unique_ptr<KIND> reread(const KIND &item, uint16_t version)
    {
        // The write comes before the version is changed below, so these bytes are in the current
        // layout.
        BYTE_STREAM out;
        EXPECT_TRUE(item.write(out));
        std::vector<uint8_t> bytes = out.bytes;
        if (version < injury_news::position_version) {
            // An old stream has no position: the two bytes before the note part go.
            BYTE_STREAM without_note;
            // The attachment is written alone just to learn its length, since the position can
            // only be found by counting back from the end.
            EXPECT_TRUE(item.attachment.write(without_note));
            // With n attachment bytes, the range from end - n - 2 up to end - n is cut. This holds
            // only while the position is the last field before the attachment and two bytes long;
            // a field added between them would need a different cut.
            bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(without_note.bytes.size()) - 2,
                        bytes.end() - static_cast<std::ptrdiff_t>(without_note.bytes.size()));
        }
        auto copy = std::make_unique<KIND>();
        // The version is a global that reading consults, so it is saved here and put back before
        // returning; otherwise later tests would read current streams as old ones.
        const uint16_t saved = news_stream_version;
        news_stream_version = version;
        BYTE_STREAM in(1, bytes);
        EXPECT_TRUE(copy->read(in));
        // A reader that still looked for the position in an old stream would run two bytes past
        // its end, and one that skipped it in a current stream would leave two over.
        EXPECT_TRUE(in.at_end());
        news_stream_version = saved;
        return copy;
    }

    static NEWS_TEXT_WORLD *world;
    // The injury types by unique id; the table keeps them in the order they were added.
    static std::map<int32_t, INJURY *> by_id;
};

NEWS_TEXT_WORLD *InjuryNews::world = nullptr;
std::map<int32_t, INJURY *> InjuryNews::by_id;

} // namespace

TEST_F(InjuryNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    INJURY_INJURED_NEWS injured;
    injured.setup(player(), world->clubs[0], injury(9), 20, 0);
    injured.position.set_flags(position_flags::defender);
    PLAYER_INJURY held;
    held.set_injury(injury(17));
    held.injury_date = QV_SHORT_DATE(140, 2002);
    // Day 140 plus 30 days out gives day 170, which is 19 days after the current date, day 151.
    held.days_out = 30;
    INJURY_LIGHT_TRAINING_NEWS light;
    light.setup(player(), held);
    INJURY_FULL_TRAINING_NEWS full;
    full.setup(player(), injury(80), 2, 1);
    MEDIA_INJURY_NEWS media;
    media.setup(player(), world->clubs[0], injury(9), 0, 2);
    MEDIA_INJURY_CRISIS_NEWS crisis;
    crisis.setup(player(), world->clubs[0], injury(9), 6, 14);
    for (const NEWS_ITEM *item : {static_cast<const NEWS_ITEM *>(&injured), static_cast<const NEWS_ITEM *>(&light),
                                  static_cast<const NEWS_ITEM *>(&full), static_cast<const NEWS_ITEM *>(&media),
                                  static_cast<const NEWS_ITEM *>(&crisis)})
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_messages);
    // Without a player no kind has a text.
    const INJURY_FULL_TRAINING_NEWS nobody;
    RAW_STRING output;
    // Called directly because the text() helper expects build_text to succeed, and here it must
    // return false.
    EXPECT_FALSE(nobody.build_text(nullptr, output, 0));
}

TEST_F(InjuryNews, TheInjuryIsWordedByTheDaysOutAndTheReadersClub)
{
    // The rows sit on both sides of each limit: 60 days still gives the plain headline, 61 to 180
    // the blow, and 181 the shocker.
    const struct
    {
        int16_t days;
        const char *headline;
    } headlines[] = {{60, "Venner injured"},
                     {61, "Venner injury blow"},
                     {180, "Venner injury blow"},
                     {181, "Venner in injury shocker"}};
    for (const auto &c : headlines) {
        INJURY_INJURED_NEWS item;
        item.setup(player(), world->clubs[0], injury(9), c.days, 1);
        EXPECT_EQ(text(item, 0), c.headline) << c.days;
    }

    INJURY_INJURED_NEWS own;
    own.setup(player(), world->clubs[0], injury(9), 10, 1);
    own.position.set_flags(position_flags::defender);
    // Ten days is more than one week and is worded as 2, so a part week is not rounded down. Six
    // days, further down, stays in days.
    EXPECT_EQ(text(own, 1), "Tomas Venner will be out for about 2 weeks with Sprained Ankle.");
    INJURY_INJURED_NEWS other;
    // The last argument is the own-club flag. At 0 the reader is from elsewhere, so the sentence
    // opens with the club and the player's position.
    other.setup(player(), world->clubs[0], injury(9), 10, 0);
    other.position.set_flags(position_flags::defender);
    RAW_STRING noun;
    // The noun is built from the mask, so the test checks where it is placed without fixing its
    // wording.
    POSITION_MASK(position_flags::defender).get_text(noun, "lowercase");
    EXPECT_EQ(text(other, 1),
              "Kelbury " + std::string(noun.get_text()) + " Tomas Venner will be out for about 2 weeks with Sprained Ankle.");
    // With no club the own-club form is used whatever the flag.
    INJURY_INJURED_NEWS clubless;
    clubless.setup(player(), nullptr, injury(9), 3, 0);
    EXPECT_EQ(text(clubless, 1), "Tomas Venner will be out for about 3 days with Sprained Ankle.");

    // An injury without a name, and an index that names no injury type.
    INJURY_INJURED_NEWS unfit;
    // Neither this type nor the next has a name, yet they end differently: id 83 is declared
    // unfit, while the fixture's own type gives just "an injury". One day is also worded as "a
    // day", without a number.
    unfit.setup(player(), nullptr, injury(83), 1, 1);
    EXPECT_EQ(text(unfit, 1), "Tomas Venner will be out for about a day after being declared unfit.");
    INJURY_INJURED_NEWS nameless;
    nameless.setup(player(), nullptr, injury(6), 6, 1);
    EXPECT_EQ(text(nameless, 1), "Tomas Venner will be out for about 6 days with an injury.");

    // An index from a stream that names no injury type reads as none: the plain forms.
    INJURY_INJURED_NEWS named;
    // The two items differ in nothing but the injury type, so the first byte that differs between
    // their streams belongs to the type's index.
    named.setup(player(), nullptr, injury(9), 6, 1);
    INJURY_INJURED_NEWS other_kind;
    other_kind.setup(player(), nullptr, injury(1), 6, 1);
    BYTE_STREAM first;
    BYTE_STREAM second;
    ASSERT_TRUE(named.write(first));
    ASSERT_TRUE(other_kind.write(second));
    // Equal lengths are needed by the loop below, which checks its position against the first
    // stream only.
    ASSERT_EQ(first.bytes.size(), second.bytes.size());
    size_t at = 0;
    while (at < first.bytes.size() && first.bytes[at] == second.bytes[at])
        ++at;
    // Stops the test if no difference was found, since the next step would then write past the
    // end.
    ASSERT_LT(at + 1, first.bytes.size());
    // The indices 1 and 2 differ in their low byte: 127 is past the table's end.
    first.bytes[at] = 0x7F;
    BYTE_STREAM in(1, first.bytes);
    INJURY_INJURED_NEWS unknown;
    // The read must succeed despite the bad index: only the injury becomes null, and the rest of
    // the item, such as the 6 days out, is kept.
    ASSERT_TRUE(unknown.read(in));
    EXPECT_EQ(unknown.injury, nullptr);
    EXPECT_EQ(text(unknown, 1), "Tomas Venner will be out for about 6 days with an injury.");
}

TEST_F(InjuryNews, APositionIsReadFromVersion23On)
{
    INJURY_INJURED_NEWS item;
    item.setup(player(), world->clubs[0], injury(9), 10, 0);
    // A position other than 0 is needed, or the old stream's missing position could not be told
    // from one that was read.
    item.position.set_flags(position_flags::defender);
    EXPECT_EQ(reread(item, 23)->position.get_flags(), position_flags::defender);
    const auto old = reread(item, 22);
    EXPECT_EQ(old->position.get_flags(), 0);
    // The days and the club still come out right, which shows that the older layout differs in the
    // position alone.
    EXPECT_EQ(old->days_out, 10);
    EXPECT_EQ(old->club, world->clubs[0]);
}

TEST_F(InjuryNews, LightTrainingTellsTheReturnByTheDaysLeftExceptAfterAHoliday)
{
    // Today is 1 June 2002 (day 151 of the year counted from 0).
    const QV_SHORT_DATE today(QV_SHORT_DATE(world->database.get_current_date()));
    // Ids 9 and 82 both have 10 days left, but only id 9 gets an estimate: the holiday wording
    // replaces the whole body. The -3 row stands for a return date already passed, where no number
    // of days can be given.
    const struct
    {
        int32_t id;
        int16_t days_left;
        const char *body;
    } cases[] = {
        {9, 10,
         "Tomas Venner has resumed light training following his foot injury.\n\nHe is expected to be back in full "
         "training in about 2 weeks."},
        {17, 6,
         "Tomas Venner has resumed light training following his cracked ribs.\n\nHe is expected to be back in full "
         "training in about 6 days."},
        {1, 1,
         "Tomas Venner has resumed light training following his cold.\n\nHe is expected to be back in full training "
         "in about a day."},
        {77, -3,
         "Tomas Venner has resumed light training after being bitten by his pet dog.\n\nHe is expected to be back in "
         "full training fairly soon."},
        {84, 1,
         "Tomas Venner has resumed light training after deciding his injury wasn't bad enough to warrant a trip to "
         "the doctor's.\n\nHe is expected to be back in full training in about a day."},
        {82, 10, "Tomas Venner has returned from holiday and will resume training immediately."},
    };
    for (const auto &c : cases) {
        PLAYER_INJURY held;
        held.set_injury(injury(c.id));
        held.injury_date = today.add_days(-20);
        // The days left are the injury date plus the days out, less today. Starting 20 days back,
        // 30 days out leaves 10, and 17 leaves -3.
        held.days_out = static_cast<int16_t>(20 + c.days_left);
        INJURY_LIGHT_TRAINING_NEWS item;
        item.setup(player(), held);
        // The headline is the same for every row, the holiday included; only the body depends on
        // the type and the days.
        EXPECT_EQ(text(item, 0), "Venner resumes light training") << c.id;
        EXPECT_EQ(text(item, 1), c.body) << c.id;
    }
}

TEST_F(InjuryNews, FullTrainingAndTheMediaReportsByIdOutcomeAndOpinion)
{
    // Ids 82 and 80 come twice with different outcomes, since for them the outcome changes the
    // text. For the holiday, outcome 3 changes the headline too; for surgery, outcomes 2 and 1
    // choose between a content player and a doubtful physiotherapist.
    const struct
    {
        int32_t id;
        uint8_t outcome;
        uint8_t opinion;
        const char *headline;
        const char *body;
    } cases[] = {
        {82, 3, 0, "Venner fails to return", "Tomas Venner has failed to return from his leave of absence."},
        {82, 1, 0, "Venner resumes full training",
         "Tomas Venner has returned from his holiday and will meet up for training immediately.."},
        {80, 2, 1, "Venner resumes full training",
         "Tomas Venner has completed his physiotherapy and is now back in full training.\n\nThe player said he has "
         "never felt better and thanked you for persuading him to undergo the operation."},
        {80, 1, 1, "Venner resumes full training",
         "Tomas Venner has completed his physiotherapy.\n\nHis physiotherapist indicated that he feels the player "
         "may still have problems with this injury."},
        {83, 0, 0, "Venner resumes full training", "Tomas Venner has resumed full training."},
        {9, 0, 0, "Venner resumes full training", "Tomas Venner has begun full training following his foot injury."},
    };
    for (const auto &c : cases) {
        INJURY_FULL_TRAINING_NEWS item;
        item.setup(player(), injury(c.id), c.outcome, c.opinion);
        // The outcome is printed along with the id because an id can occur in two rows. The int()
        // is needed since a uint8_t would be streamed as a character.
        EXPECT_EQ(text(item, 0), c.headline) << c.id << " " << int(c.outcome);
        EXPECT_EQ(text(item, 1), c.body) << c.id << " " << int(c.outcome);
    }

    MEDIA_INJURY_NEWS media;
    media.setup(player(), world->clubs[0], injury(9), 0, 3);
    EXPECT_EQ(text(media, 0), "Venner considers quitting");
    EXPECT_EQ(text(media, 1), "Kelbury player Tomas Venner is on the verge of retirement following his recent "
                              "Sprained Ankle.");
    // Fields are changed on the same item from here on: the text is built from their current
    // values at each call, so no new setup is needed.
    media.own_club = 1;
    EXPECT_EQ(text(media, 1), "Tomas Venner is on the verge of retirement following his recent Sprained Ankle.");
    media.level = 4;
    // A level without a wording gives an empty body, but build_text still reports success, as the
    // helper expects.
    EXPECT_EQ(text(media, 1), "");

    MEDIA_INJURY_CRISIS_NEWS crisis;
    // The 6 is the length of the injury list quoted in the body; the 14 appears in neither text.
    crisis.setup(player(), world->clubs[0], injury(9), 6, 14);
    EXPECT_EQ(text(crisis, 0), "Venner injury sparks Kelbury crisis");
    EXPECT_EQ(text(crisis, 1), "Kelbury are in a state of crisis following Tomas Venner's recent Sprained Ankle.\n\n"
                               "Venner gets added to the club's injury list which is now 6 strong.");
}
