/*
 * Checks how the game object takes its preferences and language from stored text settings, and how
 * its setters write them back. Language files go into the program folder before start(), as the
 * list has to hold them afterwards. A setting written after start() reaches the getters only
 * through another setup(). The setters change the object and the stored text together, so their
 * tests read both sides.
 */
#include "game/game.h"

#include "database/database_record.h"
#include "foundation/language_text.h"
#include "game_fixture.h"
#include "managers/tactics/tactic_server_game.h"

#include <gtest/gtest.h>

using game_fixture::date_at;

namespace {

class GamePreferences : public game_fixture::GAME_TEST
{
};

class GameLanguages : public game_fixture::GAME_TEST
{
protected:
    // With the default content every file turns "Hello" into "Hallo", so a translated text shows
    // that a file is loaded but not which one; the index and the grammar tell that.
    void add_language_file(const char *file_name, const char *content = "KEY: Hello\nSTR-1: Hallo\n")
    {
        write_file(program_folder / "data" / "languages" / file_name, content);
    }
    // The index has to lie inside the list, as the entry is used unchecked; settle the count
    // first.
    std::string language_name(int32_t index) const
    {
        return game.get_language_files().get(index)->name.get_text();
    }
};

} // namespace

TEST_F(GamePreferences, SetUpTakesTheRangesOfTheTable)
{
    // Nothing stored: currency 0 and wages per week, whatever was in force.
    set_wage_display_period(wage_period_year);
    CASH::set_currency(5);
    start();
    EXPECT_EQ(game.get_currency(), 0);
    EXPECT_EQ(game.get_wages(), 1);

    // Currencies run from 0 to 24 and wages from 1 to 3; anything else becomes 0 and 1. A bad
    // currency does not keep the one before it: "abc" follows 7 and gives 0. "0x7" is read as
    // hexadecimal.
    const struct
    {
        const char *currency;
        const char *wages;
        uint8_t expected_currency;
        uint8_t expected_wages;
    } cases[] = {
        {"25", "0", 0, 1}, {"-1", "4", 0, 1}, {"24", "1", 24, 1}, {"0x7", "3", 7, 3}, {"abc", "2", 0, 2},
    };
    for (const auto &c : cases) {
        write_setting("Currency", c.currency);
        write_setting("Wages", c.wages);
        game.setup();
        EXPECT_EQ(game.get_currency(), c.expected_currency) << c.currency;
        EXPECT_EQ(game.get_wages(), c.expected_wages) << c.wages;
    }
}

TEST_F(GamePreferences, SetUpReadsOnlyItsOwnValues)
{
    start();
    EXPECT_STREQ(game.get_server_name().get_text(), "BW4 Server");
    write_setting("Server Name", "Friday League");
    write_setting("Start Server", "Yes");
    write_setting("Temperature Scale", "7");
    write_setting("Enable Background Picture Changes", "ok");
    write_setting("Database Size", "2");
    // Values set-up does not read keep their defaults in every run.
    write_setting("Auto Save", "4");
    write_setting("Enable Friendlies", "0");
    game.setup();
    EXPECT_STREQ(game.get_server_name().get_text(), "Friday League");
    EXPECT_EQ(game.get_start_server(), 1);
    // Read back unchecked; only the setter keeps it in range.
    EXPECT_EQ(game.get_temperature_scale(), 7);
    EXPECT_EQ(game.get_enable_background_picture_changes(), 1);
    EXPECT_EQ(game.get_database_size(), 2);
    EXPECT_EQ(game.get_auto_save(), 2);
    EXPECT_EQ(game.get_enable_friendlies(), 1);
}

TEST_F(GamePreferences, SettersStoreAndWriteDecimalText)
{
    start();
    // A scale of 3 is too high and falls back to 0, not to the nearest valid value, 2; the stored
    // text follows the corrected value.
    game.set_temperature_scale(3);
    EXPECT_EQ(game.get_temperature_scale(), 0);
    EXPECT_EQ(read_setting("Temperature Scale"), "0");
    game.set_temperature_scale(2);
    EXPECT_EQ(read_setting("Temperature Scale"), "2");

    game.set_continue_game_timeout(200);
    game.set_enable_match_engine(0);
    game.set_play_sounds(0);
    game.set_database_size(1);
    game.set_server_name(RAW_STRING("Host \xE9"));
    game.set_currency(12);
    // The two setters treat a bad value differently: 25 is refused and leaves 12 in force, while
    // wages of 9 are replaced by 1.
    game.set_currency(25);
    game.set_wages(9);
    EXPECT_EQ(read_setting("Continue Game Timeout"), "200");
    EXPECT_EQ(read_setting("Enable match engine"), "0");
    EXPECT_EQ(read_setting("Play Sounds"), "0");
    EXPECT_EQ(play_sounds_flag, 0);
    EXPECT_EQ(read_setting("Database Size"), "1");
    EXPECT_EQ(database.get_database_size(), 1);
    EXPECT_EQ(read_setting("Server Name"), "Host \xE9");
    // A currency the money type does not have changes nothing.
    EXPECT_EQ(game.get_currency(), 12);
    EXPECT_EQ(read_setting("Currency"), "12");
    EXPECT_EQ(game.get_wages(), 1);
    EXPECT_EQ(read_setting("Wages"), "1");
}

TEST_F(GamePreferences, AutoSaveMovesTheNextAutosaveDateAtOnce)
{
    start(date_at(1, 6, 2003, 30));
    const QV_SHORT_DATE today = date_at(1, 6, 2003, 0);
    const struct
    {
        uint8_t auto_save;
        int16_t days;
    } cases[] = {{1, 7}, {2, 30}, {3, 92}, {4, 365}};
    for (const auto &c : cases) {
        // Each call counts from today, not from the date the call before it set: after 1 gives
        // today plus 7, 2 gives today plus 30 and not 37.
        game.set_auto_save(c.auto_save);
        EXPECT_EQ(game.get_next_autosave_date().get_value(), today.add_days(c.days).get_value())
            << +c.auto_save;
        EXPECT_EQ(read_setting("Auto Save"), std::to_string(c.auto_save));
    }
    // 0 resets the date to that of a default-constructed QV_SHORT_DATE, not to today.
    game.set_auto_save(0);
    EXPECT_EQ(game.get_next_autosave_date().get_value(), QV_SHORT_DATE().get_value());
}

TEST_F(GamePreferences, SetUpDrawsTheTacticServersStartNumberAndMakesTheSavedGamesFolder)
{
    TACTIC_SERVER_GAME tactic_server;
    // -1 lies outside the range, so a number from 0 to 1233 afterwards has to come from set-up.
    // The object is made before start() because set-up must find it without being handed it.
    tactic_server.set_start_number(-1);
    start();
    EXPECT_GE(tactic_server.get_start_number(), 0);
    EXPECT_LT(tactic_server.get_start_number(), 1234);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "program" / "saved games"));
    EXPECT_STREQ(game.get_saved_game_folder().last_component().get_text(), "saved games");
    EXPECT_STREQ(game.get_saved_game_name().get_text(), "autosave");
}

TEST_F(GamePreferences, StartChoiceAndMemoryInfoAreKept)
{
    start();
    DATABASE_RECORD nation;
    nation.set_unique_id(4711);
    const QV_SHORT_DATE start_date = date_at(3, 7, 2004, 0);
    game.set_start_choice(3, start_date, &nation);
    EXPECT_EQ(game.get_start_choice(), 3);
    EXPECT_EQ(game.get_start_date().get_value(), start_date.get_value());
    EXPECT_EQ(game.get_start_nation_id(), 4711);
    // Without a nation the id becomes -1, so the 4711 of the earlier call does not linger.
    game.set_start_choice(255, start_date, nullptr);
    EXPECT_EQ(game.get_start_nation_id(), -1);

    game.set_memory_info(512, 2048);
    uint32_t physical = 0;
    uint32_t virtual_memory = 0;
    game.get_memory_info(physical, virtual_memory);
    EXPECT_EQ(physical, 512u);
    EXPECT_EQ(virtual_memory, 2048u);
}

TEST_F(GameLanguages, FindsTheLastExactNameElseEnglishElseZero)
{
    // Both files carry the name "English"; the type's capitals do not count.
    add_language_file("Deutsch.ltf");
    add_language_file("English.LTF");
    add_language_file("English.ltf");
    add_language_file("english.ltf");
    start();
    // Three names differ only in capitals, so a count of 4 needs a file system that tells them
    // apart. Index 0 is Deutsch, 1 and 2 are English and 3 is english, hence 2 for the exact
    // search and 3 for the fallback.
    ASSERT_EQ(game.get_language_files().get_count(), 4);
    EXPECT_EQ(language_name(0), "Deutsch");
    EXPECT_EQ(game.find_language(RAW_STRING("Deutsch")), 0);
    EXPECT_EQ(game.find_language(RAW_STRING("English")), 2);
    // A name that differs only in capitals is not found; the last "English" in any
    // capitals is taken instead.
    EXPECT_EQ(game.find_language(RAW_STRING("DEUTSCH")), 3);
    EXPECT_EQ(game.find_language(RAW_STRING("Klingon")), 3);
}

TEST_F(GameLanguages, WithoutFilesTheBuiltInTextsStay)
{
    start();
    write_setting("Language", "German");
    game.setup();
    EXPECT_EQ(game.get_language_files().get_count(), 0);
    // 0 comes back although the list is empty, so the result does not prove that there is an
    // entry; the current language stays -1, which means the built-in texts.
    EXPECT_EQ(game.find_language(RAW_STRING("German")), 0);
    EXPECT_EQ(game.get_current_language(), -1);
    EXPECT_EQ(get_language_grammar_type(), grammar_english);
    EXPECT_TRUE(get_language_file_name().is_empty());
}

TEST_F(GameLanguages, SetUpSelectsTheStoredLanguageAndItsGrammar)
{
    add_language_file("English.ltf");
    add_language_file("german.ltf");
    start();
    write_setting("Language", "german");
    game.setup();
    EXPECT_EQ(game.get_current_language(), 1);
    EXPECT_EQ(get_language_grammar_type(), grammar_german);
    EXPECT_EQ(read_setting("Language"), "german");
    EXPECT_STREQ(RAW_STRING().translate("Hello", 0).get_text(), "Hallo");

    // An index outside the list goes back to the built-in texts.
    game.set_language(5);
    EXPECT_EQ(game.get_current_language(), -1);
    EXPECT_EQ(get_language_grammar_type(), grammar_english);
    EXPECT_STREQ(RAW_STRING().translate("Hello", 0).get_text(), "Hello");
}
