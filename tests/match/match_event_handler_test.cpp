// The match events configuration and the event log of a watched match.
#include "match_events_file.h"
#include "report_capture.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "match/event_type.h"
#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/matchday_manager.h"
#include "match/match_team.h"
#include "match/match_stats.h"
#include "match/match_stadium.h"
#include "match/match_player.h"
#include "match/match_manager.h"
#include "database/persons/person_name.h"
#include "database/persons/actual_persons.h"
#include "database/clubs/team_container.h"
#include "database/clubs/team.h"
#include "tools/world_builder/world_match_events.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every line error starts with this, so line_error() can build the whole body that a report is
// compared with.
constexpr const char *prefix = "Error in match events configuration file on line ";

// A database folder found from the program's folder, a world database whose current
// language the test chooses, and the configuration the test writes.
class EVENTS_FIXTURE : public testing::Test
{
protected:
    // The program variable has to be set before anything looks for the events file. The table is
    // reset last, so that texts read by an earlier test are not taken for those of language 8.
    EVENTS_FIXTURE()
    {
        const fs::path program = folder.path / "a" / "b" / "bin";
        fs::create_directories(program);
        fs::create_directories(data_path());
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        // Two languages are enough to test a change; 10 is the one that reads the lines marked
        // FRENCH. The fixture keeps plain pointers to both for set_language() and does not delete
        // them itself.
        for (const int32_t id : {8, 10}) {
            auto *language = new LANGUAGE;
            language->set_unique_id(id);
            database.get_table(table_ids::languages)->add_record(language);
            languages.push_back(language);
        }
        set_language(8);
        MATCH_EVENT_HANDLER::reset_event_table();
    }
    // The event table is static and outlives the fixture, so it is emptied here, while the
    // database and the folder still exist: members are destroyed only after this body has run.
    ~EVENTS_FIXTURE() override
    {
        MATCH_EVENT_HANDLER::reset_event_table();
        FOLDER::remove_run_folder();
    }

    fs::path data_path() const { return folder.path / "database" / "data"; }

    // An id that neither language has leaves the current language as it was.
    void set_language(int32_t id)
    {
        for (LANGUAGE *language : languages)
            if (language->get_unique_id() == id)
                database.set_current_language(language);
    }

    void write(const std::string &text)
    {
        fs::create_directories(data_path() / "match events");
        // Binary mode keeps the line ends as the test spells them, so "\r\n" and "\n" both reach
        // the reader unchanged.
        std::ofstream(data_path() / "match events" / "events.cfg", std::ios::binary) << text;
    }

    // Loads the text afresh; the captured warnings are the load's.
    bool load(const std::string &text)
    {
        // The table is shared by all handlers, so without the reset the texts of the case before
        // could still be in it.
        write(text);
        MATCH_EVENT_HANDLER::reset_event_table();
        clear_captured_reports();
        return MATCH_EVENT_HANDLER::load_events();
    }

    static std::vector<std::string> warnings()
    {
        std::vector<std::string> bodies;
        for (const CAPTURED_REPORT &report : get_captured_reports())
            bodies.push_back(report.body);
        return bodies;
    }

    static std::string line_error(int32_t line, const char *reason)
    {
        return prefix + std::to_string(line) + ", " + reason;
    }

    // Needs a loaded table: get_event_type() answers null after a reset, and this dereferences the
    // result.
    static const EVENT_TYPE &type(int32_t id) { return *MATCH_EVENT_HANDLER::get_event_type(id); }

    // The caller makes sure that the type has a text at this index; an event without texts has
    // none even at 0.
    static std::string game_text(int32_t id, int16_t index)
    {
        return type(id).texts.get(index)->game_text.get_text();
    }

    // Declared first so that it is destroyed last, after the program variable that holds a path
    // inside it.
    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
    DATABASE database;
    std::vector<LANGUAGE *> languages;
};

using MatchEventsFile = EVENTS_FIXTURE;

// Makes count lines, a note for each even index and a blank line for each odd one: 811 gives 406
// notes and 405 blanks, and both kinds count towards the line number.
std::string notes(int32_t count)
{
    std::string text;
    for (int32_t i = 0; i < count; ++i)
        text += i % 2 ? "\n" : "# a note\n";
    return text;
}

TEST_F(MatchEventsFile, TheWorldsCloseDropsTheEventsReadFromItsFolder)
{
    // Kept past the world, the table would be taken for another language by the next match
    // made, which would look for the gone world's file and end the program.
    ASSERT_TRUE(load("=5,0\n"));
    ASSERT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 8);
    // A temporary manager is enough for this, because the table hangs on no particular manager or
    // handler.
    MATCHDAY_MANAGER().clear();
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), -1);
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_event_type(8000), nullptr);
}

TEST_F(MatchEventsFile, CommentsAndBlankLinesLoadQuietlyAndLeaveEveryTypeWithoutText)
{
    // The third line would be an event marker but for its "#", and the last two lines carry a
    // carriage return. None of them may be taken for a line with an unknown first character.
    ASSERT_TRUE(load("# nothing but notes\n\n#=5,1\r\n\r\n"));
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 8);
    // A load makes all 715 types, 8000 to 8714, whether or not the file names them, so a null here
    // would mean that the table itself is missing.
    for (int32_t id = 8000; id <= 8714; ++id) {
        ASSERT_NE(MATCH_EVENT_HANDLER::get_event_type(id), nullptr) << id;
        EXPECT_EQ(type(id).texts.get_count(), 0) << id;
    }
}

TEST_F(MatchEventsFile, EachMalformedLineIsReportedByItsNumberCountingComments)
{
    const struct
    {
        const char *name;
        std::string text;
        // Must match in number and order. One error can bring others: "=5" opens no event, so its
        // text marker and its text line are reported as well. Event 715 is one past the table and
        // does the same, while event 5 after it loads without a report. The weight case works out
        // at 4000 * 10 / 1 = 40000, more than the 32767 that fits.
        std::vector<std::string> expected;
    } cases[] = {
        {"text marker first, after 811 notes", notes(811) + ">1,2000\n",
         {line_error(812, "Text marker found before event marker")}},
        {"event marker without a comma", "=5\n>1,2000\nG ALL_LANGUAGES: x\n",
         {line_error(1, "Event marker line has no event id"), line_error(2, "Text marker found before event marker"),
          line_error(3, "Game or report text found before event marker")}},
        {"text line before any text marker", "=5,0\nR ALL_LANGUAGES: x\n>1\nG ALL_LANGUAGES: y\n",
         {line_error(2, "Game or report text found before text marker")}},
        {"blank and tab open no line", "=5,0\n>1\nG ALL_LANGUAGES: y\n x\n\tx\n",
         {line_error(4, "Unknown character at start of line"), line_error(5, "Unknown character at start of line")}},
        {"an event with no text, then one with only a report", "=5,0\n=6,0\n>1\nR ALL_LANGUAGES: told\n",
         {line_error(2, "No text was found for event"), line_error(4, "Game text is missing for event")}},
        {"a line without a language marker ends the event", "=5,0\n>1\nG ALL_LANGUAGES x\n>1\n",
         {line_error(3, "Game or report text had no language marker"),
          line_error(4, "Text marker found before event marker")}},
        {"markers outside the set, once for each <", "=5,0\n>1\nG ALL_LANGUAGES: <%a> and <x> <p1> <TC> <Rf> <\n",
         {line_error(3, "Unknown text marker found in string"), line_error(3, "Unknown text marker found in string"),
          line_error(3, "Unknown text marker found in string")}},
        {"an event number the table lacks", "=715,0\n>1\nG ALL_LANGUAGES: x\n=5,0\n>1\nG ALL_LANGUAGES: y\n",
         {"array access out of bounds", line_error(2, "Text marker found before event marker"),
          line_error(3, "Game or report text found before event marker")}},
        {"a rarity below 1", "=5,0\n>0\nG ALL_LANGUAGES: x\n>-3\nG ALL_LANGUAGES: y\n",
         {line_error(2, "Text marker rarity is below 1"), line_error(4, "Text marker rarity is below 1")}},
        {"a weight past 16 bits", "=5,0\n>1\nG ALL_LANGUAGES: x\n>4000\nG ALL_LANGUAGES: y\n",
         {line_error(5, "Event text weight is above 32767")}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(load(c.text)) << c.name;
        EXPECT_EQ(warnings(), c.expected) << c.name;
    }
}

// A text's weight is ten times the event's highest rarity divided by its own: rarities 1, 2 and 4
// give 40 / 1, 40 / 2 and 40 / 4, so 40, 20 and 10, with a total of 70. The weights are known only
// once the event's last marker has been read. No later marker closes event 7, so its weights show
// that the end of the file completes an event too.
TEST_F(MatchEventsFile, RaritiesBecomeWeightsFromTheRarestAndTheLastEventIsCompleted)
{
    ASSERT_TRUE(load("=5,0\n>2\nG ALL_LANGUAGES: b\n"
                     "=7,1,2,3,4,5,6,7,264\n>1,1500,,SUBJECT_TEAM\nG ALL_LANGUAGES: one\n"
                     ">2,2000,12,WHOLE_CROWD\nG ALL_LANGUAGES: two\n>4,0x10,3,CROWD\nG ALL_LANGUAGES: four\n"));
    EXPECT_TRUE(warnings().empty());
    const EVENT_TYPE &last = type(8007);
    ASSERT_EQ(last.texts.get_count(), 3);
    const int16_t weights[] = {40, 20, 10};
    // Times may be written in hexadecimal: 0x10 is 16.
    const int16_t times[] = {1500, 2000, 16};
    // A sound field left empty gives -1, which means no sound row.
    const int32_t sounds[] = {-1, 12, 3};
    // SUBJECT_TEAM gives 0, CROWD 1 and WHOLE_CROWD 2.
    const uint8_t scopes[] = {0, 2, 1};
    for (int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(last.texts.get(i)->weight, weights[i]) << i;
        EXPECT_EQ(last.texts.get(i)->display_time, times[i]) << i;
        EXPECT_EQ(last.texts.get(i)->sound_row, sounds[i]) << i;
        EXPECT_EQ(last.texts.get(i)->crowd_scope, scopes[i]) << i;
    }
    EXPECT_EQ(last.total_weight, 70);
    // The bytes keep the low 8 bits of what the marker line gives.
    EXPECT_EQ(last.b0, 1);
    // silent, flash and lead_in are the second, fourth and fifth values after the event number,
    // and the table of MatchCommentary relies on that order. The final value, 264, is left with
    // 264 - 256 = 8.
    EXPECT_EQ(last.silent, 2);
    EXPECT_EQ(last.flash, 4);
    EXPECT_EQ(last.lead_in, 5);
    EXPECT_EQ(last.b7, 8);
    // A lone text weighs 10 whatever its rarity, here 2 * 10 / 2.
    EXPECT_EQ(type(8005).texts.get(0)->weight, 10);
    EXPECT_EQ(type(8005).total_weight, 10);

    // Rarities below 1 count as 1, and a weight is cut to what 16 bits hold.
    ASSERT_TRUE(load("=5,0\n>0\nG ALL_LANGUAGES: x\n>-3\nG ALL_LANGUAGES: y\n"
                     "=6,0\n>1\nG ALL_LANGUAGES: x\n>4000\nG ALL_LANGUAGES: y\n"));
    EXPECT_EQ(type(8005).texts.get(0)->weight, 10);
    EXPECT_EQ(type(8005).texts.get(1)->weight, 10);
    // 4000 * 10 / 1 is 40000 and is cut to 32767, while the rarest text keeps 10. The total,
    // 32777, is above what 16 signed bits hold, so it has to be kept in a wider type than a
    // weight.
    EXPECT_EQ(type(8006).texts.get(0)->weight, 32767);
    EXPECT_EQ(type(8006).texts.get(1)->weight, 10);
    EXPECT_EQ(type(8006).total_weight, 32777);
}

TEST_F(MatchEventsFile, AnEmptyTextIsReusedAndDroppedAtTheEndButAReportOnlyTextIsDrawn)
{
    // The text opened by ">1" is still empty at ">2" and is reused; the one opened by ">3" is
    // empty when the event ends and goes. Neither gives a warning. The 3 still counts as the
    // highest rarity, so the text kept under rarity 2 weighs 3 * 10 / 2 = 15.
    ASSERT_TRUE(load("=5,0\n>1\n>2\nG ALL_LANGUAGES: kept\n>3\n"
                     "=6,0\n>1\nG ALL_LANGUAGES: game\n>2\nR ALL_LANGUAGES: report only\n"));
    ASSERT_EQ(type(8005).texts.get_count(), 1);
    EXPECT_EQ(game_text(8005, 0), "kept");
    // The rarest marker counts even though its empty text went.
    EXPECT_EQ(type(8005).texts.get(0)->weight, 15);
    ASSERT_EQ(type(8006).texts.get_count(), 2);
    // The report without a game text is warned about, yet it keeps its place and its weight: 20 +
    // 10.
    EXPECT_EQ(type(8006).total_weight, 30);
    EXPECT_EQ(warnings(), std::vector<std::string>{line_error(10, "Game text is missing for event")});
}

TEST_F(MatchEventsFile, TheLanguagesSectionAndAllLanguagesApplyAndNamesCompareWithCase)
{
    set_language(10);
    ASSERT_TRUE(load("=5,0\n>1\nG ENGLISH: english\nG FRENCH: francais\nG ALL_LANGUAGES: tous\nR french: petit\n"
                     "R ALL_LANGUAGES:   rapport, \n"
                     "=6,0\n>1\nG ALL_LANGUAGES: commun\nG ENGLISH: english\n"));
    EXPECT_EQ(game_text(8005, 0), "francais");
    // The blanks before the text go, but the one after the comma stays.
    EXPECT_EQ(std::string(type(8005).texts.get(0)->report_text.get_text()), "rapport, ");
    EXPECT_EQ(game_text(8006, 0), "commun");
    EXPECT_EQ(warnings(), (std::vector<std::string>{line_error(5, "Game or report text already loaded for text marker"),
                                                    line_error(11, "Game or report text already loaded for text marker")}));
}

// The file is changed under a loaded table to tell the two cases apart. Making a handler while
// language 8 is still current keeps "first"; only after the change to 10 does the constructor read
// the file. The old texts are then thrown away and not merged with the new, so event 5 ends with
// none.
TEST_F(MatchEventsFile, TheSameLanguageIsNotReadAgainAndAnotherReplacesTheTexts)
{
    ASSERT_TRUE(load("=5,0\n>1\nG ALL_LANGUAGES: first\n"));
    write("=6,0\n>1\nG ALL_LANGUAGES: second\n");
    {
        MATCH_EVENT_HANDLER again;
    }
    EXPECT_EQ(game_text(8005, 0), "first");
    EXPECT_EQ(type(8006).texts.get_count(), 0);
    set_language(10);
    {
        MATCH_EVENT_HANDLER changed;
    }
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 10);
    EXPECT_EQ(type(8005).texts.get_count(), 0);
    EXPECT_EQ(game_text(8006, 0), "second");
}

TEST_F(MatchEventsFile, AMissingFileFailsTheLoadAndLeavesTheTableToBeTriedAgain)
{
    // The fixture makes the data folder but not the configuration, and this test has not written
    // one yet.
    MATCH_EVENT_HANDLER::reset_event_table();
    EXPECT_FALSE(MATCH_EVENT_HANDLER::load_events());
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), -1);
    // Making a handler ends the program with code 255 when the file cannot be read, so a test has
    // to write the file before it creates one. The death test runs the constructor in a child
    // process, which leaves this process's table as it was for the load below.
    EXPECT_EXIT(MATCH_EVENT_HANDLER handler, testing::ExitedWithCode(255), "");
    write("=5,0\n>1\nG ALL_LANGUAGES: found\n");
    EXPECT_TRUE(MATCH_EVENT_HANDLER::load_events());
    EXPECT_EQ(game_text(8005, 0), "found");
}

TEST_F(MatchEventsFile, TheAuthoredFileLoadsQuietlyWithBothFormsOfEveryText)
{
    int32_t length = 0;
    const char *text = get_match_events_text(length);
    ASSERT_GT(length, 0);
    // The string is built from the length that came with the text, so it does not depend on a
    // terminating zero.
    ASSERT_TRUE(load(std::string(text, static_cast<size_t>(length))));
    EXPECT_TRUE(warnings().empty()) << (warnings().empty() ? "" : warnings()[0]);
    int32_t told = 0;
    // The effects of the game's match sounds, rows 21 to 25, are each named somewhere.
    std::set<int32_t> rows;
    for (int32_t id = 8000; id <= 8714; ++id) {
        const EVENT_TYPE &event = type(id);
        for (int16_t i = 0; i < event.texts.get_count(); ++i) {
            const EVENT_TEXT *one = event.texts.get(i);
            EXPECT_GT(one->game_text.get_length(), 0) << id;
            EXPECT_GT(one->report_text.get_length(), 0) << id;
            EXPECT_TRUE(one->sound_row == -1 || (one->sound_row >= 21 && one->sound_row <= 25)) << id;
            if (one->sound_row != -1)
                rows.insert(one->sound_row);
        }
        // Counts the events with at least one text, so 715 means that no id from 8000 to 8714 is
        // left without one.
        told += event.texts.get_count() > 0 ? 1 : 0;
    }
    EXPECT_EQ(told, 715);
    EXPECT_EQ(rows, (std::set<int32_t>{21, 22, 23, 24, 25}));
}

// ---- The log ----

// A handler whose merge answer the test gives.
class SCRIPTED_HANDLER : public MATCH_EVENT_HANDLER
{
public:
    using MATCH_EVENT_HANDLER::MERGE_ANSWER;

    // The next merge answers this, the ones after it none.
    void answer_once(MERGE_ANSWER next, int32_t id = 0)
    {
        // The id matters for rename and replace, which need the event id to use; drop leaves it at
        // 0.
        answer = next;
        answer_id = id;
    }

protected:
    // Takes the place of the real merge rules and looks at neither event. The answer goes back to
    // none once given, so it acts on a single merge, and a replacement raised because of it is not
    // replaced in turn.
    MERGE_ANSWER combine_with_last(MATCH_EVENT &, MATCH_EVENT &, int32_t &other_id) override
    {
        other_id = answer_id;
        const MERGE_ANSWER given = answer;
        answer = MERGE_ANSWER::none;
        return given;
    }

private:
    MERGE_ANSWER answer = MERGE_ANSWER::none;
    int32_t answer_id = 0;
};

// Raises events into a scripted handler's log, for a match in timed play at tick 1000. Event 8005
// alone has texts, three of them with weights 40, 20 and 10 for the drawing test; the other types
// have none and are logged all the same.
class MatchEventLog : public EVENTS_FIXTURE
{
protected:
    // Every handler loads the table when it is made: the file comes first.
    MatchEventLog()
        : loaded(load("=5,0\n>1\nG ALL_LANGUAGES: a\n>2\nG ALL_LANGUAGES: b\n>4\nG ALL_LANGUAGES: c\n")),
          made(std::make_unique<MATCH>()), scripted(std::make_unique<SCRIPTED_HANDLER>()), match(*made),
          handler(*scripted)
    {
        EXPECT_TRUE(loaded);
        match.state_flags = match_states::timed_play;
        match.now = 1000;
        match.clock = 640;
        match.break_end_tick = 5000;
        // The seed has to be in place before setup(), which starts the handler's generator from
        // it.
        match.seed = RANDOM_SEED(11, 12);
        handler.setup(&match);
        clear_captured_reports();
    }

    // An event of another person each time, so none repeats the last.
    void raise_many(int32_t count, int32_t id = 8001)
    {
        // The person runs through 0 to 10, so that neighbours differ. The number is the index of
        // the raise, which lets a test see where an entry has moved to.
        for (int32_t i = 0; i < count; ++i)
            ASSERT_TRUE(handler.raise_event(id, static_cast<uint8_t>(i % 11), 0, 255, 1, i, 0)) << i;
    }

    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> list;
        for (int32_t i = 0; i < handler.get_count(); ++i)
            list.push_back(handler.get_log()[i].event_id);
        return list;
    }

    // Members are initialised in this order, so it must stay. The file is loaded first, because
    // making a handler without it ends the program; then match and handler can bind to the objects
    // that the two pointers hold. On destruction the handler goes before the match it was set up
    // with.
    bool loaded;
    std::unique_ptr<MATCH> made;
    std::unique_ptr<SCRIPTED_HANDLER> scripted;
    MATCH &match;
    SCRIPTED_HANDLER &handler;
};

// A new event is compared with the last entry by id, person and side: the second raise is dropped
// although its other person and number differ, while another person, side or id gets through. The
// flags are kept for each side under the id less 8000, so 8010 sets [0][10] and [1][10], and 8011,
// raised by side 1 alone, leaves [0][11] at 0.
TEST_F(MatchEventLog, ARepeatOfTheLastEventForTheSamePersonAndSideIsDropped)
{
    EXPECT_TRUE(handler.raise_event(8010, 3, 0, 255, 1, 0, 0));
    EXPECT_FALSE(handler.raise_event(8010, 3, 0, 4, 1, 9, 0));
    EXPECT_TRUE(handler.raise_event(8010, 4, 0, 255, 1, 0, 0));
    EXPECT_TRUE(handler.raise_event(8010, 4, 1, 255, 0, 0, 0));
    EXPECT_TRUE(handler.raise_event(8011, 4, 1, 255, 0, 0, 0));
    EXPECT_EQ(ids(), (std::vector<int32_t>{8010, 8010, 8010, 8011}));
    EXPECT_EQ(match.raised_events[0][10], 1);
    EXPECT_EQ(match.raised_events[1][10], 1);
    EXPECT_EQ(match.raised_events[0][11], 0);
    const MATCH_EVENT &first = handler.get_log()[0];
    EXPECT_EQ(first.tick, 1000);
    EXPECT_EQ(first.clock, 640);
    EXPECT_EQ(handler.get_last_raised_tick(10), 1000);
}

// A held event is stamped with break_end_tick, 5000, instead of now, 1000. Events 8193 and 8433 to
// 8435 are stamped with the present tick; 8436, just past that run, waits like 8057. A 255 in the
// raise stands for no person or no side.
TEST_F(MatchEventLog, InABreakEventsWaitForTheKickOffButTheBreaksOwnAreToldAtOnce)
{
    match.state_flags = match_states::timed_play | match_states::break_time;
    const struct
    {
        int32_t id;
        int32_t tick;
    } cases[] = {{8057, 5000}, {8193, 1000}, {8433, 1000}, {8434, 1000}, {8435, 1000}, {8436, 5000}};
    for (const auto &c : cases) {
        ASSERT_TRUE(handler.raise_event(c.id, 255, 255, 255, 255, 0, 0)) << c.id;
        EXPECT_EQ(handler.get_log()[handler.get_count() - 1].tick, c.tick) << c.id;
    }
    // A break outside timed play (the shoot-out) holds nothing back.
    match.state_flags = match_states::break_time;
    ASSERT_TRUE(handler.raise_event(8057, 1, 0, 255, 1, 0, 0));
    EXPECT_EQ(handler.get_log()[handler.get_count() - 1].tick, 1000);
    // Events of no side flag neither side.
    EXPECT_EQ(match.raised_events[0][193] + match.raised_events[1][193], 0);
}

// With read_cursor at 5 the urgent event 8597 takes index 6, and the old entries 6 to 8 move to 7
// to 9, so their numbers are then one below their indexes. The moved entries change to report form
// 1, while the urgent one is stored with form 0 although it was raised with 1.
TEST_F(MatchEventLog, AnUrgentEventGoesRightAfterTheReadCursorAndTheEntriesAfterItAreReported)
{
    raise_many(9);
    handler.read_cursor = 5;
    ASSERT_TRUE(handler.raise_event(8597, 9, 1, 255, 0, 77, 1));
    ASSERT_EQ(handler.get_count(), 10);
    const MATCH_EVENT *log = handler.get_log();
    EXPECT_EQ(log[6].event_id, 8597);
    EXPECT_EQ(log[6].number, 77);
    EXPECT_EQ(log[6].report_form, 0);
    for (int32_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(log[i].number, i);
        EXPECT_EQ(log[i].report_form, 0);
    }
    for (int32_t i = 7; i <= 9; ++i) {
        EXPECT_EQ(log[i].number, i - 1);
        EXPECT_EQ(log[i].report_form, 1);
    }
    // Not urgent, or nothing read yet: appended.
    EXPECT_TRUE(handler.raise_event(8596, 9, 1, 255, 0, 78, 0));
    // Index 10 is the end of the log: the cursor still stands at 5, but 8596 is not an urgent id.
    EXPECT_EQ(handler.get_log()[10].event_id, 8596);
    handler.read_cursor = -1;
    EXPECT_TRUE(handler.raise_event(8597, 2, 0, 255, 1, 79, 0));
    EXPECT_EQ(handler.get_log()[11].event_id, 8597);
}

// In a log of four the entry before the last has index 2, so a cursor at 2 blocks the replacement,
// and 8030 is logged as it was raised, with its own report form. With five entries that index is
// 3, and a cursor at 1 lets the last entry be taken out.
TEST_F(MatchEventLog, TheMergeAnswersDropRenameAndReplaceOnlyWhileTheEntryBeforeTheLastIsUnread)
{
    raise_many(4);
    // The commentary has read the entry before the last: the replacement is not made.
    handler.read_cursor = 2;
    handler.answer_once(SCRIPTED_HANDLER::MERGE_ANSWER::replace, 8020);
    EXPECT_TRUE(handler.raise_event(8030, 9, 0, 255, 1, 50, 1));
    EXPECT_EQ(ids(), (std::vector<int32_t>{8001, 8001, 8001, 8001, 8030}));
    EXPECT_EQ(handler.get_log()[4].report_form, 1);

    // Unread: the last entry goes and the replacement is raised with report form 0.
    handler.read_cursor = 1;
    handler.answer_once(SCRIPTED_HANDLER::MERGE_ANSWER::replace, 8020);
    EXPECT_TRUE(handler.raise_event(8031, 8, 0, 255, 1, 51, 1));
    EXPECT_EQ(ids(), (std::vector<int32_t>{8001, 8001, 8001, 8001, 8020}));
    // The replacement carries the new event's number and person under the answered id. The id that
    // was given, 8031, is not flagged.
    EXPECT_EQ(handler.get_log()[4].number, 51);
    EXPECT_EQ(handler.get_log()[4].person, 8);
    EXPECT_EQ(handler.get_log()[4].report_form, 0);
    EXPECT_EQ(match.raised_events[0][31], 0);

    // A dropped event answers false, as a repeat does, and leaves the log as it was.
    handler.answer_once(SCRIPTED_HANDLER::MERGE_ANSWER::drop);
    EXPECT_FALSE(handler.raise_event(8032, 8, 0, 255, 1, 0, 0));
    // A renamed entry is flagged under its new id, but whether it jumps the queue is the
    // given id's.
    handler.read_cursor = 2;
    handler.answer_once(SCRIPTED_HANDLER::MERGE_ANSWER::rename, 8597);
    EXPECT_TRUE(handler.raise_event(8033, 8, 0, 255, 1, 0, 0));
    // Had the new id decided the place, 8597 would stand at index 3, right after the cursor at 2;
    // instead it is last.
    EXPECT_EQ(ids(), (std::vector<int32_t>{8001, 8001, 8001, 8001, 8020, 8597}));
    EXPECT_EQ(match.raised_events[0][597], 1);
    EXPECT_EQ(match.raised_events[0][33], 0);
}

// A copy of the generator is asked first, to learn the number that raise_event() is about to draw,
// so each draw can be paired with the text it chose. The weights 40, 20 and 10 split 0 to 69 into
// 0-39, 40-59 and 60-69. If a raise took another number before picking its text, the pairing would
// no longer hold.
TEST_F(MatchEventLog, TextsAreDrawnByWeightFromTheHandlersOwnGenerator)
{
    std::vector<int32_t> seen(70, -1);
    for (int32_t i = 0; i < 400; ++i) {
        RANDOM copy = handler.random;
        const int32_t draw = copy.get_number(70);
        // Two persons in turn keep the same event from being dropped as a repeat.
        ASSERT_TRUE(handler.raise_event(8005, static_cast<uint8_t>(i % 2), 0, 255, 1, 0, 0));
        seen[draw] = handler.get_log()[handler.get_count() - 1].text_index;
    }
    for (int32_t draw = 0; draw < 70; ++draw) {
        // A draw that did not come up is still -1 and is skipped; the check further down makes
        // sure that the edges of each band were among those seen.
        if (seen[draw] < 0)
            continue;
        EXPECT_EQ(seen[draw], draw < 40 ? 0 : draw < 60 ? 1 : 2) << draw;
    }
    // The bounds of each band were drawn.
    for (const int32_t draw : {0, 39, 40, 59, 60, 69})
        EXPECT_GE(seen[draw], 0) << draw;

    // A match seeded alike tells the same events with the same texts.
    SCRIPTED_HANDLER other;
    // setup() starts a handler's generator again from the match's seed and empties its log, so
    // entry i of one handler can be compared with entry i of the other.
    other.setup(&match);
    handler.setup(&match);
    for (int32_t i = 0; i < 50; ++i) {
        ASSERT_TRUE(handler.raise_event(8005, static_cast<uint8_t>(i % 2), 0, 255, 1, 0, 0));
        ASSERT_TRUE(other.raise_event(8005, static_cast<uint8_t>(i % 2), 0, 255, 1, 0, 0));
        EXPECT_EQ(handler.get_log()[i].text_index, other.get_log()[i].text_index) << i;
    }
}

TEST_F(MatchEventLog, AFullLogDropsWithOneWarningAMatchAndIdsOutsideTheTableAreNotLogged)
{
    // The ids just below and just above the table and a negative one are each refused with a
    // report, and they take no place in the log.
    const struct
    {
        int32_t id;
    } outside[] = {{7999}, {8715}, {-8000}};
    for (const auto &c : outside)
        EXPECT_FALSE(handler.raise_event(c.id, 1, 0, 255, 1, 0, 0)) << c.id;
    EXPECT_EQ(handler.get_count(), 0);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 3);

    raise_many(MATCH_EVENT_HANDLER::log_size);
    // Two kinds of raise meet the full log: a plain one and an urgent one that would go to index
    // 4. Both answer false, the entry at index 4 stays where it is, and the two drops together
    // give one warning.
    EXPECT_FALSE(handler.raise_event(8002, 1, 0, 255, 1, 0, 0));
    handler.read_cursor = 3;
    EXPECT_FALSE(handler.raise_event(8597, 1, 0, 255, 1, 0, 0));
    EXPECT_EQ(handler.get_count(), MATCH_EVENT_HANDLER::log_size);
    EXPECT_EQ(handler.get_log()[4].event_id, 8001);
    EXPECT_EQ(count_captured_reports("MATCH_EVENT_HANDLER::raise_event() - The event log is full"), 1);
    EXPECT_EQ(match.raised_events[0][2], 0);

    // The next match warns again.
    handler.setup(&match);
    raise_many(MATCH_EVENT_HANDLER::log_size);
    EXPECT_FALSE(handler.raise_event(8002, 1, 0, 255, 1, 0, 0));
    // The reports are not cleared in between, so 2 is one warning from each match.
    EXPECT_EQ(count_captured_reports("MATCH_EVENT_HANDLER::raise_event() - The event log is full"), 2);
}

// The first 8010 has four entries after it and is out of reach. The second, at index 5 of nine,
// has three after it, which makes it the fourth from the end, so it is changed. Its text index
// then has to fit the three texts of 8005.
TEST_F(MatchEventLog, AReplacedRecentEventTakesTheNewIdOnlyAmongTheLastFour)
{
    ASSERT_TRUE(handler.raise_event(8010, 1, 0, 255, 1, 0, 0));
    raise_many(4, 8011);
    handler.replace_recent_event(8010, 8005);
    EXPECT_EQ(handler.get_log()[0].event_id, 8010);
    ASSERT_TRUE(handler.raise_event(8010, 1, 0, 255, 1, 0, 0));
    raise_many(3, 8011);
    handler.replace_recent_event(8010, 8005);
    EXPECT_EQ(handler.get_log()[5].event_id, 8005);
    EXPECT_LT(handler.get_log()[5].text_index, 3);
    // Only the newest of them.
    ASSERT_TRUE(handler.raise_event(8011, 9, 0, 255, 1, 0, 0));
    ASSERT_TRUE(handler.raise_event(8011, 8, 0, 255, 1, 0, 0));
    handler.replace_recent_event(8011, 8012);
    EXPECT_EQ(ids(), (std::vector<int32_t>{8010, 8011, 8011, 8011, 8011, 8005, 8011, 8011, 8011, 8011, 8012}));
}

} // namespace

// ---- Commentary ----

// A match with two named sides and their players, the handler's real merge rules and
// commentary, over a table of the event types the cases use. Side 0's colours are white
// on blue, side 1's white on green.
class MatchCommentary : public EVENTS_FIXTURE
{
protected:
    // Builds the configuration text. Of the five values after an event number, the second makes a
    // type silent, the fourth is its flash and the fifth its lead-in.
    static std::string table()
    {
        std::string text;
        // Writes each text in both forms, with "report " in front of the second so that a test can
        // tell which one was used. The default marker gives rarity 1, a display time of 900 and
        // sound row 7; equal rarities make the texts of a type equally likely.
        const auto type = [&](int32_t id, const char *bytes, std::initializer_list<const char *> texts,
                              const char *marker = ">1,900,7") {
            text += "=" + std::to_string(id - 8000) + "," + bytes + "\n";
            for (const char *one : texts)
                text += std::string(marker) + "\nG ALL_LANGUAGES: " + one + "\nR ALL_LANGUAGES: report " + one + "\n";
        };
        type(8001, "0,1,0,0,0", {"hushed"});
        // A "|" parts the lines of one text.
        type(8002, "0,0,0,1,0", {"<t> go forward|<p1> runs on"});
        type(8004, "0,0,0,0,0", {"<p1>|<y><p2> booked"});
        type(8006, "0,0,0,0,0", {"<t> against <t2>"});
        type(8008, "0,0,0,0,0", {"<TC> on top|<t> below"});
        type(8009, "0,0,0,0,0", {"in <c>"});
        type(8010, "0,0,0,0,0", {"a|b|c|d|e|f|g|h|i|j|k|l"});
        type(8012, "0,0,0,0,0", {"one|two|three"});
        type(8013, "0,0,0,0,0", {"<q>odd <t> <o>turned"});
        type(8005, "0,0,0,0,0", {"a chance"});
        // The tests that use these look at their ids, not at their wording, so one plain text each
        // is enough.
        for (const int32_t id : {8000, 8016, 8021, 8047, 8048, 8054, 8062, 8066, 8068, 8100, 8567, 8682})
            type(id, "0,0,0,0,0", {"x"});
        // 8603 and 8604 have several texts, so that an entry renamed to them can be checked for an
        // index within the new type's count.
        type(8603, "0,0,0,0,0", {"p", "q", "r"});
        type(8604, "0,0,0,0,0", {"s", "t"});
        type(8024, "0,0,0,0,3", {"x"});
        type(8140, "0,0,0,0,2", {"x"});
        return text;
    }

    // loaded is declared ahead of handler, so the table is there when the handler is made; without
    // the file that would end the program.
    MatchCommentary() : loaded(load(table())), made(std::make_unique<MATCH>()), match(*made)
    {
        EXPECT_TRUE(loaded) << (warnings().empty() ? "" : warnings()[0]);
        match.stadium = new MATCH_STADIUM;
        match.state_flags = match_states::timed_play;
        match.now = 1000;
        match.seed = RANDOM_SEED(21, 22);
        const char *names[2] = {"Rovers", "Albion"};
        const COLOUR backgrounds[2] = {COLOUR(0xFF0000C0u), COLOUR(0xFF00A000u)};
        for (int32_t side = 0; side < 2; ++side) {
            clubs[side].short_name = RAW_STRING(names[side]);
            teams[side] = std::make_unique<TEAM>(TEAM_BASE::first_team, &clubs[side], 0);
            match.teams[side] = new MATCH_TEAM;
            match.teams[side]->match = &match;
            match.teams[side]->team = teams[side].get();
            match.teams[side]->manager = new MATCH_MANAGER;
            match.stats->sides[side].colour_1 = COLOUR(0xFFFFFFFFu);
            match.stats->sides[side].colour_2 = backgrounds[side];
        }
        first_name.set_text(RAW_STRING("Jo"));
        const char *surnames[4] = {"Quill", "Marsh", "Quill", "Penrose"};
        // Persons 0 and 1 play for side 0, persons 2 and 3 for side 1, each in slot i % 2. Quill
        // is thus in slot 0 of both sides, and shares_surname is set by hand for these two.
        for (int32_t i = 0; i < 4; ++i) {
            surname[i].set_text(RAW_STRING(surnames[i]));
            persons[i].set_first_name(&first_name);
            persons[i].set_second_name(&surname[i]);
            auto *player = new MATCH_PLAYER;
            player->set_person(&match, &persons[i]);
            // The std::string makes this compare letters; two plain char pointers would compare
            // addresses.
            player->shares_surname = surnames[i] == std::string("Quill") ? 1 : 0;
            match.teams[i / 2]->players[i % 2] = player;
        }
        handler.setup(&match);
    }

    // The entry's lines, as the match session asks for them.
    std::vector<std::string> lines_of(int32_t id, uint8_t side = 0, uint8_t person = 0, uint8_t other_side = 1,
                                      uint8_t other_person = 1, uint8_t flags = MATCH_EVENT_HANDLER::game_text_flag,
                                      int32_t capacity = 5)
    {
        MATCH_EVENT entry;
        entry.event_id = static_cast<int16_t>(id);
        entry.side = side;
        entry.person = person;
        entry.other_side = other_side;
        entry.other_person = other_person;
        text_colours.assign(12, COLOUR(0));
        backgrounds.assign(12, COLOUR(0));
        // flash and line_count start at odd values, so that a test can see whether the call wrote
        // them. line_count has to be written even when nothing is told, since the loop below would
        // otherwise run to 99 over twelve lines. For the same reason capacity may be 12 at most.
        flash = 9;
        RAW_STRING made_lines[12];
        uint8_t line_count = 99;
        told = handler.get_event_text(entry, made_lines, capacity, line_count, flags, text_colours.data(),
                                      backgrounds.data(), match.stats, flash);
        std::vector<std::string> list;
        for (int32_t i = 0; i < line_count; ++i)
            list.push_back(made_lines[i].get_text());
        return list;
    }

    // The log's ids after raising each event of the list at its tick.
    struct RAISE
    {
        int32_t id;
        uint8_t person;
        uint8_t side;
        int32_t tick;
    };
    std::vector<int32_t> log_after(std::initializer_list<RAISE> raises)
    {
        // Each list starts on an empty log. now is set before each raise, because the entry takes
        // its tick from it and some merge rules depend on how far apart the ticks are.
        handler.setup(&match);
        for (const RAISE &one : raises) {
            match.now = one.tick;
            handler.raise_event(one.id, one.person, one.side, 255, 1 - one.side, 0, 0);
        }
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < handler.get_count(); ++i)
            ids.push_back(handler.get_log()[i].event_id);
        return ids;
    }

    bool loaded;
    std::unique_ptr<MATCH> made;
    MATCH &match;
    MATCH_EVENT_HANDLER handler;
    CLUB clubs[2];
    std::unique_ptr<TEAM> teams[2];
    PERSON_NAME first_name;
    PERSON_NAME surname[4];
    ACTUAL_PLAYER persons[4];
    std::vector<COLOUR> text_colours;
    std::vector<COLOUR> backgrounds;
    uint8_t flash = 0;
    bool told = false;
};

// lines_of() defaults to person 0 of side 0 against person 1 of side 1, that is Jo Quill of Rovers
// against Penrose of Albion, so a call that gives only the id has both sides and both persons to
// name.
TEST_F(MatchCommentary, AnEventsTextBecomesLinesNamingItsSidesAndPersonsInItsSidesColours)
{
    // Silent: nothing, and the flash output as it was.
    EXPECT_TRUE(lines_of(8001).empty());
    EXPECT_FALSE(told);
    EXPECT_EQ(flash, 9);

    // An away side's event: the team, then the person, both lines in the away colours.
    EXPECT_EQ(lines_of(8002, 1, 1), (std::vector<std::string>{"Albion go forward", "Penrose runs on"}));
    EXPECT_TRUE(told);
    // The flash is the fourth value of 8002 in the table, and it replaces the 9 set before the
    // call.
    EXPECT_EQ(flash, 1);
    for (int32_t line = 0; line < 2; ++line)
        EXPECT_EQ(backgrounds[line].get_value(), 0xFF00A000u) << line;

    // A namesake gets his full name, the other his surname; "<y>" colours only its line.
    EXPECT_EQ(lines_of(8004, 0, 0, 1, 1), (std::vector<std::string>{"Jo Quill", "Penrose booked"}));
    EXPECT_EQ(backgrounds[0].get_value(), 0xFF0000C0u);
    // Black on yellow, where the line would otherwise have the white on blue of side 0.
    EXPECT_EQ(text_colours[1].get_value(), 0xFF000000u);
    EXPECT_EQ(backgrounds[1].get_value(), 0xFFFFF000u);

    // Both sides named; capitals for one line only; a competition the match lacks stays
    // unfilled; the walk goes on past a "<" of no marker (the translation then drops it as
    // a note); "<o>" takes the other side's colours.
    EXPECT_EQ(lines_of(8006), (std::vector<std::string>{"Rovers against Albion"}));
    EXPECT_EQ(lines_of(8008), (std::vector<std::string>{"ROVERS ON TOP", "Rovers below"}));
    EXPECT_EQ(lines_of(8009), (std::vector<std::string>{"in <%comp#1-short>"}));
    EXPECT_EQ(lines_of(8013), (std::vector<std::string>{"odd Rovers turned"}));
    // The event is side 0's and "<o>" comes late in its only line, yet the background of that
    // whole line turns to side 1's green.
    EXPECT_EQ(backgrounds[0].get_value(), 0xFF00A000u);

    // The report text when asked for; a text of twelve lines fills ten places and no more.
    EXPECT_EQ(lines_of(8006, 0, 0, 1, 1, MATCH_EVENT_HANDLER::report_text_flag),
              (std::vector<std::string>{"report Rovers against Albion"}));
    EXPECT_EQ(lines_of(8010, 0, 0, 1, 1, MATCH_EVENT_HANDLER::game_text_flag, 10).size(), 10u);
    EXPECT_EQ(lines_of(8010, 0, 0, 1, 1, MATCH_EVENT_HANDLER::game_text_flag, 10).back(), "j");
    // A type without a text of the asked form tells nothing.
    EXPECT_TRUE(lines_of(8003).empty());
    // table() does not name 8003, so the type exists but has no texts.
    EXPECT_FALSE(told);
}

// Each case starts with an event that the pair under test leaves alone, then raises the pair. The
// new event may be dropped, as 8066 is after 8068; the last entry may be renamed and the new one
// kept, as when 8062 becomes 8604 ahead of 8100; or both may stay as they are.
TEST_F(MatchCommentary, ANewEventMergesWithTheLastByTheRulesTable)
{
    struct CASE
    {
        const char *what;
        // A raise is written as id, person, side and tick. {8016, 2, 0, 1000} and {8000, 2, 0,
        // 1002} are one player's events two ticks apart, and the second goes; at tick 1009 it
        // stays.
        std::initializer_list<RAISE> raises;
        std::vector<int32_t> expected;
    };
    const CASE cases[] = {
        {"8066 after 8068 goes", {{8000, 1, 0, 900}, {8068, 2, 0, 1000}, {8066, 3, 1, 1100}}, {8000, 8068}},
        {"8100 after 8062 makes it 8604", {{8000, 1, 1, 900}, {8062, 2, 0, 1000}, {8100, 3, 1, 1100}},
         {8000, 8604, 8100}},
        {"8100 after 8000 makes it 8603", {{8016, 1, 1, 900}, {8000, 2, 0, 1000}, {8100, 3, 1, 1100}},
         {8016, 8603, 8100}},
        {"two rank-10 events of one player", {{8000, 1, 1, 900}, {8010, 2, 0, 1000}, {8021, 2, 0, 1003}},
         {8000, 8010, 8021}},
        {"a lower rank of one player two ticks on goes", {{8000, 1, 1, 900}, {8016, 2, 0, 1000}, {8000, 2, 0, 1002}},
         {8000, 8016}},
        {"nine ticks on it stays", {{8000, 1, 1, 900}, {8016, 2, 0, 1000}, {8000, 2, 0, 1009}}, {8000, 8016, 8000}},
        {"8054 of the same side after 8048", {{8000, 1, 1, 900}, {8048, 2, 0, 1000}, {8054, 3, 0, 1100}},
         {8000, 8048, 8054}},
    };
    for (const CASE &c : cases) {
        EXPECT_EQ(log_after(c.raises), c.expected) << c.what;
        // A renamed entry now belongs to a type with two or three texts, and an index past them
        // would find no text to tell.
        if (c.expected.size() > 1 && (c.expected[1] == 8603 || c.expected[1] == 8604)) {
            const MATCH_EVENT &renamed = handler.get_log()[1];
            EXPECT_LT(renamed.text_index, MATCH_EVENT_HANDLER::get_event_type(renamed.event_id)->texts.get_count());
        }
    }

    // 8682 of the other side near a goal after 8047: the two become 8567, the new event's
    // player its second person; at the centre both stay.
    match.ball_y = 150;
    EXPECT_EQ(log_after({{8000, 1, 1, 900}, {8047, 0, 0, 1000}, {8682, 1, 1, 1100}}),
              (std::vector<int32_t>{8000, 8567}));
    // The joined entry keeps 8047's player, 0 of side 0, in first place and takes 8682's, 1 of
    // side 1, as the other.
    const MATCH_EVENT &joined = handler.get_log()[1];
    EXPECT_EQ(joined.person, 0);
    EXPECT_EQ(joined.side, 0);
    EXPECT_EQ(joined.other_person, 1);
    EXPECT_EQ(joined.other_side, 1);
    // The raises are the same as above, so the ball's place alone changes the outcome.
    match.ball_y = 550;
    EXPECT_EQ(log_after({{8000, 1, 1, 900}, {8047, 0, 0, 1000}, {8682, 1, 1, 1100}}),
              (std::vector<int32_t>{8000, 8047, 8682}));
    EXPECT_TRUE(MATCH_EVENT_HANDLER::is_ranked_event(8603));
    EXPECT_FALSE(MATCH_EVENT_HANDLER::is_ranked_event(8604));
}

TEST_F(MatchCommentary, TheReaderHandsOutEachDueLineOnceAndPassesWhatIsNotWorthShowing)
{
    RAW_STRING text;
    COLOUR colour;
    COLOUR background;
    uint8_t flashing = 0;
    int32_t display = 0;
    int32_t sound = 0;
    // Only the tick limit and the level vary; each call leaves its line, display time and sound in
    // the locals above, where the checks read them.
    const auto next = [&](int32_t limit, uint8_t level = 0) {
        return handler.get_next_commentary(text, limit, colour, background, match.stats, flashing, display, sound,
                                           level);
    };
    EXPECT_FALSE(next(5000)) << "an empty log";
    match.now = 1000;
    ASSERT_TRUE(handler.raise_event(8012, 0, 0, 255, 1, 0, 0));
    // Three lines in three calls, each with its text's time and sound.
    for (const char *line : {"one", "two", "three"}) {
        // One call gives one line, so the handler has to remember its place within an entry's text
        // as well as in the log.
        ASSERT_TRUE(next(5000)) << line;
        EXPECT_STREQ(text.get_text(), line);
        EXPECT_EQ(display, 900);
        EXPECT_EQ(sound, 7);
    }
    EXPECT_FALSE(next(5000)) << "the last line is out";
    // An entry not yet due waits and is not skipped.
    match.now = 2000;
    ASSERT_TRUE(handler.raise_event(8006, 0, 0, 255, 1, 0, 0));
    // The entry's tick is 2000: a limit of 1999 is too early and 2000 itself is enough, so the
    // limit is inclusive.
    EXPECT_FALSE(next(1999));
    ASSERT_TRUE(next(2000));
    EXPECT_STREQ(text.get_text(), "Rovers against Albion");
    // A silent entry passes; level 4 passes a level-3 entry for good, level 0 shows the
    // next.
    match.now = 3000;
    ASSERT_TRUE(handler.raise_event(8001, 0, 0, 255, 1, 0, 0));
    ASSERT_TRUE(handler.raise_event(8005, 1, 1, 255, 0, 0, 0));
    // One call at level 4 goes past both entries, the silent 8001 and then 8005, and finds nothing
    // left. The reading position does not go back when the level falls, so the next call at level
    // 0 has to wait for an entry raised later.
    EXPECT_FALSE(next(5000, 4));
    EXPECT_FALSE(next(5000, 0)) << "passed for good";
    ASSERT_TRUE(handler.raise_event(8009, 0, 0, 255, 1, 0, 0));
    ASSERT_TRUE(next(5000, 0));
    EXPECT_STREQ(text.get_text(), "in <%comp#1-short>");
}

// classify_incident() returns the level and hands out the lead-in and the instant flag through
// pointers, either of which may be null when the caller does not need it. ends_incident() then
// tells whether a following event closes the incident.
TEST_F(MatchCommentary, IncidentsAreRatedOnACopyOfTheGeneratorAndCountedAndSomeEventsCloseThem)
{
    MATCH_EVENT entry;
    uint8_t lead_in = 99;
    uint8_t instant = 99;
    // 8024: 3 when fresh, 4 and instant with the reference 6,000 ticks back.
    match.now = 10000;
    entry.event_id = 8024;
    EXPECT_EQ(handler.classify_incident(entry, &lead_in, &instant, MATCH_EVENT_HANDLER::no_reference_tick), 3);
    EXPECT_EQ(instant, 1);
    // The table gives 8024 a lead-in of 3, but as an instant incident it gets 0; 8140 below is not
    // instant and gets its own 2.
    EXPECT_EQ(lead_in, 0);
    EXPECT_EQ(handler.classify_incident(entry, nullptr, &instant, 4000), 4);
    // A level-5 event counts an incident each time it is rated; a level-0 one none.
    entry.event_id = 8140;
    // Taken after 8024 has been rated, so the counts below come from 8140 and 8000 alone.
    const int32_t before = handler.incident_counter;
    EXPECT_EQ(handler.classify_incident(entry, &lead_in, &instant, MATCH_EVENT_HANDLER::no_reference_tick), 5);
    EXPECT_EQ(lead_in, 2);
    EXPECT_EQ(instant, 0);
    EXPECT_EQ(handler.classify_incident(entry, nullptr, nullptr, MATCH_EVENT_HANDLER::no_reference_tick), 5);
    EXPECT_EQ(handler.incident_counter, before + 2);
    entry.event_id = 8000;
    EXPECT_EQ(handler.classify_incident(entry, nullptr, nullptr, MATCH_EVENT_HANDLER::no_reference_tick), 0);
    EXPECT_EQ(handler.incident_counter, before + 2);
    // The player rule draws on a copy: the handler's own sequence does not move.
    entry.event_id = 8047;
    entry.person = 0;
    // If the rating drew from handler.random itself, the next numbers of the two would differ, and
    // the texts drawn later would depend on how often events had been rated.
    RANDOM copy = handler.random;
    handler.classify_incident(entry, nullptr, nullptr, MATCH_EVENT_HANDLER::no_reference_tick);
    EXPECT_EQ(handler.random.get_number(1000), copy.get_number(1000));

    MATCH_EVENT next;
    entry.event_id = 8047;
    // Both events decide the answer. 8047 is closed by 8054 but not by 8053, and 8133 is closed by
    // 8054 as well, while 8000, which was rated 0 above, is not.
    next.event_id = 8053;
    EXPECT_FALSE(ends_incident(entry, next));
    next.event_id = 8054;
    EXPECT_TRUE(ends_incident(entry, next));
    entry.event_id = 8133;
    EXPECT_TRUE(ends_incident(entry, next));
    entry.event_id = 8000;
    EXPECT_FALSE(ends_incident(entry, next));
}
