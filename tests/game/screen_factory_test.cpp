#include "game/screen_factory.h"

#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_screens/setup_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "screen_framework/screen_settings.h"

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
