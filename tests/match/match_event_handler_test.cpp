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
#include "tools/world_builder/world_match_events.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char *prefix = "Error in match events configuration file on line ";

// A database folder found from the program's folder, a world database whose current
// language the test chooses, and the configuration the test writes.
class EVENTS_FIXTURE : public testing::Test
{
protected:
    EVENTS_FIXTURE()
    {
        const fs::path program = folder.path / "a" / "b" / "bin";
        fs::create_directories(program);
        fs::create_directories(data_path());
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        for (const int32_t id : {8, 10}) {
            auto *language = new LANGUAGE;
            language->set_unique_id(id);
            database.get_table(table_ids::languages)->add_record(language);
            languages.push_back(language);
        }
        set_language(8);
        MATCH_EVENT_HANDLER::reset_event_table();
    }
    ~EVENTS_FIXTURE() override
    {
        MATCH_EVENT_HANDLER::reset_event_table();
        FOLDER::remove_run_folder();
    }

    fs::path data_path() const { return folder.path / "database" / "data"; }

    void set_language(int32_t id)
    {
        for (LANGUAGE *language : languages)
            if (language->get_unique_id() == id)
                database.set_current_language(language);
    }

    void write(const std::string &text)
    {
        fs::create_directories(data_path() / "match events");
        std::ofstream(data_path() / "match events" / "events.cfg", std::ios::binary) << text;
    }

    // Loads the text afresh; the captured warnings are the load's.
    bool load(const std::string &text)
    {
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

    static const EVENT_TYPE &type(int32_t id) { return *MATCH_EVENT_HANDLER::get_event_type(id); }

    static std::string game_text(int32_t id, int16_t index)
    {
        return type(id).texts.get(index)->game_text.get_text();
    }

    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
    DATABASE database;
    std::vector<LANGUAGE *> languages;
};

using MatchEventsFile = EVENTS_FIXTURE;

std::string notes(int32_t count)
{
    std::string text;
    for (int32_t i = 0; i < count; ++i)
        text += i % 2 ? "\n" : "# a note\n";
    return text;
}

TEST_F(MatchEventsFile, CommentsAndBlankLinesLoadQuietlyAndLeaveEveryTypeWithoutText)
{
    ASSERT_TRUE(load("# nothing but notes\n\n#=5,1\r\n\r\n"));
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), 8);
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

TEST_F(MatchEventsFile, RaritiesBecomeWeightsFromTheRarestAndTheLastEventIsCompleted)
{
    ASSERT_TRUE(load("=5,0\n>2\nG ALL_LANGUAGES: b\n"
                     "=7,1,2,3,4,5,6,7,264\n>1,1500,,SUBJECT_TEAM\nG ALL_LANGUAGES: one\n"
                     ">2,2000,12,WHOLE_CROWD\nG ALL_LANGUAGES: two\n>4,0x10,3,CROWD\nG ALL_LANGUAGES: four\n"));
    EXPECT_TRUE(warnings().empty());
    const EVENT_TYPE &last = type(8007);
    ASSERT_EQ(last.texts.get_count(), 3);
    const int16_t weights[] = {40, 20, 10};
    const int16_t times[] = {1500, 2000, 16};
    const int32_t sounds[] = {-1, 12, 3};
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
    EXPECT_EQ(last.silent, 2);
    EXPECT_EQ(last.flash, 4);
    EXPECT_EQ(last.lead_in, 5);
    EXPECT_EQ(last.b7, 8);
    EXPECT_EQ(type(8005).texts.get(0)->weight, 10);
    EXPECT_EQ(type(8005).total_weight, 10);

    // Rarities below 1 count as 1, and a weight is cut to what 16 bits hold.
    ASSERT_TRUE(load("=5,0\n>0\nG ALL_LANGUAGES: x\n>-3\nG ALL_LANGUAGES: y\n"
                     "=6,0\n>1\nG ALL_LANGUAGES: x\n>4000\nG ALL_LANGUAGES: y\n"));
    EXPECT_EQ(type(8005).texts.get(0)->weight, 10);
    EXPECT_EQ(type(8005).texts.get(1)->weight, 10);
    EXPECT_EQ(type(8006).texts.get(0)->weight, 32767);
    EXPECT_EQ(type(8006).texts.get(1)->weight, 10);
    EXPECT_EQ(type(8006).total_weight, 32777);
}

TEST_F(MatchEventsFile, AnEmptyTextIsReusedAndDroppedAtTheEndButAReportOnlyTextIsDrawn)
{
    ASSERT_TRUE(load("=5,0\n>1\n>2\nG ALL_LANGUAGES: kept\n>3\n"
                     "=6,0\n>1\nG ALL_LANGUAGES: game\n>2\nR ALL_LANGUAGES: report only\n"));
    ASSERT_EQ(type(8005).texts.get_count(), 1);
    EXPECT_EQ(game_text(8005, 0), "kept");
    // The rarest marker counts even though its empty text went.
    EXPECT_EQ(type(8005).texts.get(0)->weight, 15);
    ASSERT_EQ(type(8006).texts.get_count(), 2);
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
    EXPECT_EQ(std::string(type(8005).texts.get(0)->report_text.get_text()), "rapport, ");
    EXPECT_EQ(game_text(8006, 0), "commun");
    EXPECT_EQ(warnings(), (std::vector<std::string>{line_error(5, "Game or report text already loaded for text marker"),
                                                    line_error(11, "Game or report text already loaded for text marker")}));
}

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
    MATCH_EVENT_HANDLER::reset_event_table();
    EXPECT_FALSE(MATCH_EVENT_HANDLER::load_events());
    EXPECT_EQ(MATCH_EVENT_HANDLER::get_loaded_language(), -1);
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
    ASSERT_TRUE(load(std::string(text, static_cast<size_t>(length))));
    EXPECT_TRUE(warnings().empty()) << (warnings().empty() ? "" : warnings()[0]);
    int32_t told = 0;
    for (int32_t id = 8000; id <= 8714; ++id) {
        const EVENT_TYPE &event = type(id);
        for (int16_t i = 0; i < event.texts.get_count(); ++i) {
            const EVENT_TEXT *one = event.texts.get(i);
            EXPECT_GT(one->game_text.get_length(), 0) << id;
            EXPECT_GT(one->report_text.get_length(), 0) << id;
            EXPECT_EQ(one->sound_row, -1) << id;
        }
        told += event.texts.get_count() > 0 ? 1 : 0;
    }
    EXPECT_EQ(told, 715);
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
        answer = next;
        answer_id = id;
    }

protected:
    MERGE_ANSWER merge_with_last(MATCH_EVENT &, const MATCH_EVENT &, int32_t &other_id) override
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
        match.seed = RANDOM_SEED(11, 12);
        handler.setup(&match);
        clear_captured_reports();
    }

    // An event of another person each time, so none repeats the last.
    void raise_many(int32_t count, int32_t id = 8001)
    {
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

    bool loaded;
    std::unique_ptr<MATCH> made;
    std::unique_ptr<SCRIPTED_HANDLER> scripted;
    MATCH &match;
    SCRIPTED_HANDLER &handler;
};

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
    EXPECT_EQ(handler.get_log()[10].event_id, 8596);
    handler.read_cursor = -1;
    EXPECT_TRUE(handler.raise_event(8597, 2, 0, 255, 1, 79, 0));
    EXPECT_EQ(handler.get_log()[11].event_id, 8597);
}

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
    EXPECT_EQ(handler.get_log()[4].number, 51);
    EXPECT_EQ(handler.get_log()[4].person, 8);
    EXPECT_EQ(handler.get_log()[4].report_form, 0);
    EXPECT_EQ(match.raised_events[0][31], 0);

    handler.answer_once(SCRIPTED_HANDLER::MERGE_ANSWER::drop);
    EXPECT_FALSE(handler.raise_event(8032, 8, 0, 255, 1, 0, 0));
    // A renamed entry is flagged under its new id, but whether it jumps the queue is the
    // given id's.
    handler.read_cursor = 2;
    handler.answer_once(SCRIPTED_HANDLER::MERGE_ANSWER::rename, 8597);
    EXPECT_TRUE(handler.raise_event(8033, 8, 0, 255, 1, 0, 0));
    EXPECT_EQ(ids(), (std::vector<int32_t>{8001, 8001, 8001, 8001, 8020, 8597}));
    EXPECT_EQ(match.raised_events[0][597], 1);
    EXPECT_EQ(match.raised_events[0][33], 0);
}

TEST_F(MatchEventLog, TextsAreDrawnByWeightFromTheHandlersOwnGenerator)
{
    std::vector<int32_t> seen(70, -1);
    for (int32_t i = 0; i < 400; ++i) {
        RANDOM copy = handler.random;
        const int32_t draw = copy.get_number(70);
        ASSERT_TRUE(handler.raise_event(8005, static_cast<uint8_t>(i % 2), 0, 255, 1, 0, 0));
        seen[draw] = handler.get_log()[handler.get_count() - 1].text_index;
    }
    for (int32_t draw = 0; draw < 70; ++draw) {
        if (seen[draw] < 0)
            continue;
        EXPECT_EQ(seen[draw], draw < 40 ? 0 : draw < 60 ? 1 : 2) << draw;
    }
    // The bounds of each band were drawn.
    for (const int32_t draw : {0, 39, 40, 59, 60, 69})
        EXPECT_GE(seen[draw], 0) << draw;

    // A match seeded alike tells the same events with the same texts.
    SCRIPTED_HANDLER other;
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
    const struct
    {
        int32_t id;
    } outside[] = {{7999}, {8715}, {-8000}};
    for (const auto &c : outside)
        EXPECT_FALSE(handler.raise_event(c.id, 1, 0, 255, 1, 0, 0)) << c.id;
    EXPECT_EQ(handler.get_count(), 0);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 3);

    raise_many(MATCH_EVENT_HANDLER::log_size);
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
    EXPECT_EQ(count_captured_reports("MATCH_EVENT_HANDLER::raise_event() - The event log is full"), 2);
}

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
