#include "game/screen_factory.h"

#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/screen_registry.h"
#include "game/widget_classes.h"
#include "game_screens/setup_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "news/news_filter.h"
#include "screen_framework/screen_settings.h"

#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

TEST(ScreenFactory, KnowsTheScreenIdsOfTheTable)
{
    for (uint32_t id : {2u, 3u, 4u, 6u, 46u, 63u})
        EXPECT_EQ(create_screen(id, 0, nullptr, nullptr), 1) << id;
    for (uint32_t id : {0u, 1u, 5u, 7u, 15u, 21u, 28u, 30u, 32u, 33u, 41u, 45u, 52u, 64u, 1000u})
        EXPECT_EQ(create_screen(id, 0, nullptr, nullptr), 0) << id;
    // Other modes answer 0 for a known id.
    QVOS_MSG message;
    for (int32_t mode : {1, 3, -1})
        EXPECT_EQ(create_screen(2, mode, &message, nullptr), 0) << mode;
}

TEST(ScreenFactory, BuildsTheOpeningScreenInClientMode)
{
    QVOS_MSG message;
    for (MESSAGE *from : {static_cast<MESSAGE *>(&message), static_cast<MESSAGE *>(nullptr)}) {
        auto *screen = reinterpret_cast<SCREEN *>(create_screen(2, screen_factory_modes::client, from, nullptr));
        ASSERT_NE(dynamic_cast<SETUP_SCREEN *>(screen), nullptr);
        EXPECT_EQ(screen->get_screen_id(), 2u);
        TYPED_VALUE file;
        ASSERT_TRUE(screen->get_property(SCREEN::file_key, file));
        EXPECT_STREQ(file.get_string().get_text(), "setup");
        delete screen;
    }
    // Every known screen has its class now, the last of them too; an id that names no
    // screen builds nothing.
    auto *coefficients = reinterpret_cast<SCREEN *>(create_screen(63, screen_factory_modes::client, &message, nullptr));
    EXPECT_NE(dynamic_cast<UEFA_COEFF_SCREEN *>(coefficients), nullptr);
    delete coefficients;
    EXPECT_EQ(create_screen(52, screen_factory_modes::client, &message, nullptr), 0);
}

TEST(ScreenRegistry, HoldsEachScreenOnceWithItsOwnHandler)
{
    // The screens the game opens, and those whose requests only the shared handling answers.
    const std::vector<uint32_t> screens = {2,  3,  4,  6,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 22,
                                           23, 24, 25, 26, 27, 29, 31, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44,
                                           46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    const std::set<uint32_t> without_handler = {2, 3, 4, 13, 17, 23, 53, 56, 61};
    EXPECT_EQ(SCREEN_REGISTRY::screen_ids(), screens);
    EXPECT_TRUE(SCREEN_REGISTRY::clashes().empty());
    for (uint32_t id : screens) {
        const SCREEN_REGISTRY::ENTRY *entry = SCREEN_REGISTRY::find(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_NE(entry->make_client, nullptr) << id;
        EXPECT_EQ(entry->serve == nullptr, without_handler.count(id) == 1) << id;
    }
    EXPECT_EQ(SCREEN_REGISTRY::find(52), nullptr);
}

TEST(ScreenRegistry, BuildsEachScreenUnderItsOwnId)
{
    // An entry that builds another screen's class would open the wrong window.
    QVOS_MSG empty;
    for (uint32_t id : SCREEN_REGISTRY::screen_ids()) {
        auto *screen = reinterpret_cast<SCREEN *>(create_screen(id, screen_factory_modes::client, nullptr, nullptr));
        ASSERT_NE(screen, nullptr) << id;
        EXPECT_EQ(screen->get_screen_id(), id);
        delete screen;
    }
}

TEST(WidgetClasses, EachEnteredClassIsFoundByItsCodes)
{
    // Two records with the same codes would leave the later class unreachable from a layout.
    register_widget_classes();
    std::set<std::pair<uint32_t, uint32_t>> codes;
    const std::vector<CLASS_INFO_ENTRY::ACCESSOR> records = CLASS_INFO_ENTRY::accessors(class_entry_kinds::widgets);
    EXPECT_GE(records.size(), 130u);
    for (CLASS_INFO_ENTRY::ACCESSOR record : records) {
        const PERSISTANT_CLASS_INFO &info = record();
        EXPECT_TRUE(codes.insert({info.get_class_code(), info.get_category()}).second)
            << info.get_class_code_text().get_text() << " " << info.get_name_symbol().get_name().get_text();
        EXPECT_EQ(CLASS_INFO_LIST::find(info.get_class_code(), info.get_category()), &info)
            << info.get_class_code_text().get_text();
    }
    // The news filter's record is the first of the filters', which share their codes.
    register_filter_classes();
    const PERSISTANT_CLASS_INFO &news_filter = NEWS_FILTER::get_static_class_info();
    EXPECT_EQ(CLASS_INFO_LIST::find(news_filter.get_class_code(), news_filter.get_category()), &news_filter);
}
