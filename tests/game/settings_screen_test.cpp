// The preferences screen over a game process of its own: what confirming writes, what a
// layout without some widgets keeps, the lists, the skin details, the saved arguments and
// the return after a skin change.
#include "game_screens/settings_screen.h"

#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game_fixture.h"
#include "text_helpers.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the preferences screen against a started game, without a real layout. A screen takes its
// values from the game when it is built, or from saved arguments, and confirm() writes them back.
// Tests therefore set the game's values before they build the screen, and add by hand just the
// widgets they need, with the ids the screen looks them up by.
class SettingsScreen : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start();
    }

    // The id is set before the widget joins its parent, so that it can be found by id from the
    // moment it is there.
    template <class W> W *add(CONTAINER &parent, uint32_t id)
    {
        auto *widget = new W;
        widget->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        parent.add_child(widget, false, -1);
        return widget;
    }

    static std::string text_of_widget(CONTAINER &parent, uint32_t id)
    {
        TYPED_VALUE value;
        RAW_STRING text;
        // "(none)" marks a missing widget or text property, which a comparison could otherwise
        // mistake for a text that is merely empty.
        if (!parent.get_child_property(id, WIDGET::text_key, value))
            return "(none)";
        text.assign_value(value);
        return text_of(text);
    }

    static void post(SETTINGS_SCREEN &screen, uint32_t type)
    {
        // The event goes straight to the screen's handler, so its effects can be checked on the
        // next line.
        EVENT event(type, 0);
        screen.handle_event(type, event);
    }
};

} // namespace

TEST_F(SettingsScreen, ConfirmingUnchangedWritesEveryPreferenceAndLeavesTheSkinAlone)
{
    game.set_currency(5);
    game.set_continue_game_timeout(30);
    game.set_start_server(1);
    // This screen has no widgets, so confirm() has nothing to collect from the user and writes the
    // values taken from the game on construction.
    SETTINGS_SCREEN screen;
    EXPECT_TRUE(screen.confirm());
    EXPECT_FALSE(screen.is_skin_changed());
    // The countdown is static and so shared by all the screens in the process, not kept by this
    // one.
    EXPECT_EQ(SETTINGS_SCREEN::get_return_countdown(), 0) << "no countdown: it goes back at once";
    // Preferences are compared as text. Currency, time-out and start server show the numbers set
    // above; the other rows are what an otherwise untouched game holds.
    const struct
    {
        const char *key;
        std::string value;
    } written[] = {
        {"Currency", "5"},          {"Wages", "1"},          {"Auto Save", "2"},
        {"Continue Game Timeout", "30"}, {"Start Server", "1"}, {"Enable transfers", "1"},
        {"Enable extended stats", "0"}, {"Enable match engine", "1"}, {"Enable match screen", "1"},
        {"Enable regeneration", "1"}, {"Enable Friendlies", "1"}, {"Delay edit session processing", "0"},
        {"Use Real Players", "1"},  {"News to File", "0"},   {"Morale to File", "0"},
        {"Wages to File", "0"},     {"Game Cycle Debug", "0"}, {"Contract Negotiation System", "1"},
        {"Simulate Player Stats", "1"}, {"Temperature Scale", "0"}, {"Enable Background Picture Changes", "0"},
        {"Update Shortlists Every", "1"},
    };
    for (const auto &entry : written)
        EXPECT_EQ(read_setting(entry.key), entry.value) << entry.key;
    // The language setter writes only a language the game has files for.
    for (const char *key : {"Server Name", "Database Size", "Play Sounds"})
        EXPECT_NE(read_setting(key), "(absent)") << key;
}

TEST_F(SettingsScreen, AContainerMissingAWidgetKeepsThatPreference)
{
    game.set_currency(5);
    game.set_wages(2);
    game.set_continue_game_timeout(30);
    SETTINGS_SCREEN screen;
    // A layout whose values hold only the currency and the temperature scale.
    auto *values = add<GROUP_BOX>(screen, SETTINGS_SCREEN::values_id);
    auto *currency = add<POPUP_BUTTON>(*values, SETTINGS_SCREEN::currency_id);
    auto *scale = add<POPUP_BUTTON>(*values, SETTINGS_SCREEN::scale_id);
    // The built event makes the screen fill the menus and show its values in the widgets it finds,
    // so the widgets have to be added before it is posted.
    post(screen, SCREEN::built_type);
    MENU_ITEM_REF currencies;
    currency->get_menu_source(currencies);
    MENU_ITEM_REF scales;
    scale->get_menu_source(scales);
    ASSERT_TRUE(currencies && scales);
    EXPECT_EQ(currencies->count_items(), 25);
    EXPECT_EQ(scales->count_items(), 3);
    EXPECT_EQ(text_of(scales->get_item(1)->get_text()), "Fahrenheit");
    // The -1 is the fallback for a widget without a value, so a 5 proves that the currency was
    // really put there.
    EXPECT_EQ(values->get_child_long(SETTINGS_SCREEN::currency_id, -1), 5) << "shown";

    // Setting the widgets' values takes the place of the user's picks; confirm() collects them
    // from there.
    values->set_child_value(SETTINGS_SCREEN::currency_id, TYPED_VALUE::construct_unsigned_long(7));
    values->set_child_value(SETTINGS_SCREEN::scale_id, TYPED_VALUE::construct_unsigned_long(2));
    EXPECT_TRUE(screen.confirm());
    EXPECT_EQ(game.get_currency(), 7);
    EXPECT_EQ(game.get_temperature_scale(), 2);
    // Wages were set to 2, not the 1 an untouched game holds, so falling back to the default in
    // place of keeping the value would show.
    EXPECT_EQ(game.get_wages(), 2) << "no wage widget";
    EXPECT_EQ(game.get_continue_game_timeout(), 30) << "no time-out widget";
}

TEST_F(SettingsScreen, SkinDetailsFillTheirGaps)
{
    // Two skins with different gaps: "bare" has no description file, while "plain" has one named
    // after its folder, with an empty author and version and no description entry. They are listed
    // in name order, so bare is 0 and plain is 1.
    write_file(program_folder / "data" / "skins" / "bare" / "notes.txt");
    write_file(program_folder / "data" / "skins" / "plain" / "plain.xml",
               "<?xml version=\"1.0\"?>\n<properties>\n  <string id=\"name\" value=\"Plain\"/>\n"
               "  <string id=\"auth\" value=\"\"/>\n  <string id=\"vers\" value=\"\"/>\n</properties>\n");
    SETTINGS_SCREEN screen;
    auto *display = add<GROUP_BOX>(screen, SETTINGS_SCREEN::display_id);
    // The details are shown in these three texts inside the display box, so each must exist under
    // its id before a skin is picked.
    for (uint32_t id : {SETTINGS_SCREEN::author_id, SETTINGS_SCREEN::version_id, SETTINGS_SCREEN::description_id})
        add<TEXT>(*display, id);
    const struct
    {
        int32_t index;
        const char *author;
        const char *version;
        const char *description;
    } skins[] = {
        // No description file: the version the skins' listing gives one.
        {0, "Unknown", "1.00", "None given"},
        {1, "Unknown", "0.0", "None given"},
    };
    // The two version fallbacks differ: a skin without a file shows "1.00", one whose file leaves
    // the version empty shows "0.0". Author and description fall back alike in both cases.
    for (const auto &c : skins) {
        ACTION_EVENT details(SETTINGS_SCREEN::skin_action);
        details.set_value(0x736C6374u, TYPED_VALUE::construct_long(c.index)); // 'slct'
        EXPECT_TRUE(screen.show_skin_details(details));
        EXPECT_EQ(text_of_widget(*display, SETTINGS_SCREEN::author_id), c.author) << c.index;
        EXPECT_EQ(text_of_widget(*display, SETTINGS_SCREEN::version_id), c.version) << c.index;
        EXPECT_EQ(text_of_widget(*display, SETTINGS_SCREEN::description_id), c.description) << c.index;
    }
    ACTION_EVENT unnamed(SETTINGS_SCREEN::skin_action);
    // An event that names no skin index is refused, not taken as index 0.
    EXPECT_FALSE(screen.show_skin_details(unnamed));
}

TEST_F(SettingsScreen, SavedArgumentsRestoreEveryValueButTheStartServerFlag)
{
    // Wages, auto save, scale, friendlies and shortlists all differ from what an untouched game
    // holds (1, 2, 0, 1 and 1), so a value lost on the way cannot pass for a restored one.
    game.set_currency(9);
    game.set_wages(3);
    game.set_auto_save(4);
    game.set_continue_game_timeout(60);
    game.set_play_sounds(0);
    game.set_temperature_scale(2);
    game.set_enable_friendlies(0);
    game.set_update_shortlists_every(5);
    game.set_server_name(RAW_STRING("Stadium"));
    SETTINGS_SCREEN first;
    QVOS_MSG arguments;
    first.write_request(arguments);
    // The name is packed separately to measure it, which keeps the expected total free of how a
    // string is stored. The 24 bytes are the one-byte preferences compared below; the start-server
    // flag is not among them.
    QVOS_MSG name;
    RAW_STRING("Stadium").pack(name);
    EXPECT_EQ(arguments.get_length(), name.get_length() + 2 + 24) << "the name, the language and 24 bytes";

    // The game moves on; the rebuilt screen holds what was saved, and the game's own
    // start-server flag.
    game.set_currency(1);
    // Currency is now 1 and sounds are 1 in the game, against the saved 9 and 0. The second screen
    // can get the saved numbers only from the message.
    game.set_play_sounds(1);
    game.set_start_server(1);
    arguments.seek(0);
    SETTINGS_SCREEN again(arguments);
    const SETTINGS_SCREEN::PREFERENCES &a = first.get_preferences();
    const SETTINGS_SCREEN::PREFERENCES &b = again.get_preferences();
    EXPECT_EQ(text_of(b.server_name), "Stadium");
    EXPECT_EQ(b.language, a.language);
    // Both arrays name the fields in the same order, so the byte number in a failure points to the
    // same preference in each. Their elements are one byte wide, which makes sizeof the number of
    // entries.
    const uint8_t saved[] = {a.currency, a.wage_period, a.transfers, a.extended_stats, a.match_engine,
                             a.match_screen, a.regeneration, a.friendlies, a.delayed_edit_sessions, a.auto_save,
                             a.continue_timeout, a.database_size, a.real_players, a.play_sounds, a.news_to_file,
                             a.morale_to_file, a.wages_to_file, a.game_cycle_debug, a.contract_negotiation,
                             a.simulate_player_stats, a.temperature_scale, a.background_pictures,
                             a.update_shortlists, a.full_screen};
    const uint8_t restored[] = {b.currency, b.wage_period, b.transfers, b.extended_stats, b.match_engine,
                                b.match_screen, b.regeneration, b.friendlies, b.delayed_edit_sessions, b.auto_save,
                                b.continue_timeout, b.database_size, b.real_players, b.play_sounds, b.news_to_file,
                                b.morale_to_file, b.wages_to_file, b.game_cycle_debug, b.contract_negotiation,
                                b.simulate_player_stats, b.temperature_scale, b.background_pictures,
                                b.update_shortlists, b.full_screen};
    for (size_t i = 0; i < sizeof saved; ++i)
        EXPECT_EQ(restored[i], saved[i]) << "byte " << i;
    EXPECT_EQ(b.currency, 9);
    EXPECT_EQ(b.play_sounds, 0);
    EXPECT_EQ(b.start_server, 1);
    // Confirming the rebuilt screen pushes the saved values over the game's newer ones: the
    // currency goes from 1 back to 9, while the start-server flag keeps the game's own 1.
    EXPECT_TRUE(again.confirm());
    EXPECT_EQ(game.get_start_server(), 1);
    EXPECT_EQ(game.get_currency(), 9);
}

TEST_F(SettingsScreen, AfterASkinChangeItGoesBackOnTheSeventhIdlePass)
{
    // Idle events alone drive the count here. Passes one to six raise it by one each, and the
    // seventh sets it back to 0, the value that also means no countdown is running. As the count
    // is static, ending at 0 also leaves nothing behind for a later screen.
    SETTINGS_SCREEN screen;
    for (int32_t pass = 1; pass <= 6; ++pass) {
        post(screen, WIDGET::idle_type);
        EXPECT_EQ(SETTINGS_SCREEN::get_return_countdown(), pass);
    }
    post(screen, WIDGET::idle_type);
    EXPECT_EQ(SETTINGS_SCREEN::get_return_countdown(), 0);
}
