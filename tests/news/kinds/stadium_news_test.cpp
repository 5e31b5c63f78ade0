// The stadium kinds: streamed through the registry, and the ground works' paragraphs by
// the works' length, size and where the club plays meanwhile.
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "news/kinds/stadium_news.h"
#include "news/kinds/stadium_texts.h"
#include "news/news_kinds.h"

#include <gtest/gtest.h>

#include <string>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

class StadiumNews : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = new NEWS_TEXT_WORLD;
        // The decay text depends on this number: with 4000 seats the closure is told as a
        // reduction, with 0 it says that no seats remain.
        world->stadium->second_capacity = 4000;
    }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static CLUB *club() { return world->clubs[0]; }
    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *StadiumNews::world = nullptr;

} // namespace

TEST_F(StadiumNews, EveryKindStreamsThroughTheRegistryAndFillsItsTexts)
{
    STADIUM_DECAY_NEWS decay;
    decay.setup(club(), world->stadium, 450, 1);
    // This item gets no setup at all, so the kind must stream and fill its texts from its default
    // state.
    UNDERSOIL_HEATING_FAILURE_NEWS heating;
    STADIUM_EXPANSION_CANCELLED_NEWS cancelled;
    cancelled.setup(ground_works::more_standing, 0);
    STADIUM_EXPANSION_STARTED_NEWS started;
    started.setup(club(), ground_works::more_seats, 2000, 5, nullptr, 1);
    // The ground is assigned after setup, so setup cannot overwrite it.
    started.stadium = world->stadium;
    STADIUM_EXPANSION_COMPLETED_NEWS completed;
    completed.setup(club(), ground_works::more_seats, 2000);
    completed.stadium = world->stadium;
    const NEWS_ITEM *items[] = {&decay, &heating, &cancelled, &started, &completed};
    for (const NEWS_ITEM *item : items)
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_messages);
    EXPECT_EQ(text(decay, 1), "The Health and Safety Inspectorate has closed part of the west stand, reducing the "
                              "seating capacity by 450.");
    // A seated closure at a ground with no seats left names the north stand and no number.
    world->stadium->second_capacity = 0;
    // The same item now gives another text without a new setup, so the seats are read from the
    // stadium when the text is built and not kept in the item.
    EXPECT_EQ(text(decay, 1), "The Health and Safety Inspectorate has closed the north stand. There are no longer "
                              "any seats remaining in the stadium.");
    // The world is shared with the other test, so the seats are put back.
    world->stadium->second_capacity = 4000;
}

TEST_F(StadiumNews, WorksAreToldByLengthSizeAndWhereTheClubPlaysMeanwhile)
{
    const std::string seats = "The board have announced plans to enlarge the stadium by ";
    // The cases cover the branches of the body. Of the sizes, 9 names the west stand, 12 the
    // north, 10 the south and 0 the north again, so changing a size here may change the stand that
    // must be expected.
    const struct
    {
        uint8_t work;
        // The training works have size 0, and their body has no sentence about seats: it starts
        // with the length and speaks of a ground improvement, not an expansion.
        int32_t size;
        // Three wordings hang on this: 0 is "only a short time", 1 is "around a month", and from 2
        // on the number itself is told.
        int32_t months;
        // When true, a ground is passed to setup, and the ground-share paragraph takes the place
        // of the one about the closed stand.
        bool temporary;
        const std::string body;
    } cases[] = {
        {ground_works::more_seats, 9, 2, false,
         seats + "9 seats.\n\nIt is expected that this expansion will take around 2 months to complete.\n\nThe "
                 "ground's capacity will be temporarily reduced as part of the west stand will be closed during "
                 "this renovation."},
        {ground_works::more_seats, 12, 1, false,
         seats + "12 seats.\n\nIt is expected that this expansion will take around a month to complete\n\nThe "
                 "ground's capacity will be temporarily reduced as part of the north stand will be closed during "
                 "this renovation."},
        {ground_works::more_seats, 10, 0, false,
         seats + "10 seats.\n\nIt is expected that this expansion will take only a short time to complete.\n\nThe "
                 "ground's capacity will be temporarily reduced as part of the south stand will be closed during "
                 "this renovation."},
        {ground_works::more_seats, 10, 3, true,
         seats + "10 seats.\n\nIt is expected that this expansion will take around 3 months to complete.\n\nWhile "
                 "this development work is undertaken the club will ground-share with Ostvale at Harrow Lane."},
        {ground_works::training_facilities, 0, 4, false,
         "It is expected that this ground improvement will take around 4 months to complete.\n\nThe ground's "
         "capacity will be temporarily reduced as part of the north stand will be closed during this renovation."},
    };
    // The ground-share sentence names the owner of the temporary ground, here Ostvale at Harrow
    // Lane, so the owner must be set before the texts are built.
    world->stadium->set_owner(world->clubs[1]);
    for (const auto &c : cases) {
        // A new item for each case keeps the values of one from leaking into the next.
        STADIUM_EXPANSION_STARTED_NEWS item;
        item.setup(club(), c.work, c.size, c.months, c.temporary ? world->stadium : nullptr, 1);
        EXPECT_EQ(text(item, 1), c.body) << int(c.work) << " " << c.size << " " << c.months;
    }
    // The owner is cleared again, since the stadium belongs to the shared world.
    world->stadium->set_owner(nullptr);
}
