// The person search screen's alternative panels tell the current screen which of them is
// shown, by their own ids.
#include "game_panels/person_search_panel.h"

#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two panels are made under different ids on one current screen, then shown and hidden in turn.
// After each step the screen's shown and hidden values are read back to see which panel's id was
// written last. The two values are independent, so hiding a panel does not clear the one recorded
// as shown.
constexpr uint32_t first_id = 0x70616E31u;  // 'pan1'
constexpr uint32_t second_id = 0x70616E32u; // 'pan2'

// Builds the panel through the class registry, so the widget classes must be registered first. The
// result is null if the registry makes no widget or one of another type.
std::unique_ptr<PERSON_SEARCH_PANEL> panel(uint32_t id)
{
    PROPERTY_LIST properties;
    properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
    auto *made =
        dynamic_cast<PERSON_SEARCH_PANEL *>(create_widget(PERSON_SEARCH_PANEL::class_code, properties));
    if (made)
        made->send_init();
    return std::unique_ptr<PERSON_SEARCH_PANEL>(made);
}

// The screen's value for the key, or 0 when it has none.
uint32_t screen_value(SCREEN &screen, uint32_t key)
{
    TYPED_VALUE value;
    return screen.get_property(key, value) ? value.get_unsigned_long() : 0;
}

} // namespace

TEST(PersonSearchPanel, TellsTheScreenWhichPanelIsShownAndWhichWasHidden)
{
    register_toolkit_classes();
    register_widget_classes();
    SCREEN screen(36);
    screen.make_current();
    auto first = panel(first_id);
    auto second = panel(second_id);
    ASSERT_TRUE(first && second);
    TYPED_VALUE layout;
    ASSERT_TRUE(first->get_property(0x66696C65u, layout)); // 'file'
    EXPECT_EQ(std::string(layout.get_string().get_text()), "person search panel");

    // Hidden first, so that the following call really changes the panel from hidden to shown.
    first->hide();
    first->show();
    EXPECT_EQ(screen_value(screen, PERSON_SEARCH_PANEL::shown_key), first_id);
    first->hide();
    EXPECT_EQ(screen_value(screen, PERSON_SEARCH_PANEL::hidden_key), first_id);
    EXPECT_EQ(screen_value(screen, PERSON_SEARCH_PANEL::shown_key), first_id) << "hiding keeps the shown one";

    second->hide();
    EXPECT_EQ(screen_value(screen, PERSON_SEARCH_PANEL::hidden_key), second_id);
    first->show();
    second->show();
    EXPECT_EQ(screen_value(screen, PERSON_SEARCH_PANEL::shown_key), second_id) << "the later one shown";
    // The screen is a local object, so it must stop being the current one before it goes out of
    // scope.
    SCREEN::make_no_screen_current();
}
