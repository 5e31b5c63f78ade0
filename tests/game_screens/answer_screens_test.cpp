// The screens that answer news, over a game the headless driver made of the tiny world
// with Ann Lee at a club's first team: the media response screen, the talks screen and the
// player conflict screen. Their game sides are asked through the screen factory as the
// screen server hands requests on, for stories filed in Ann's inbox; the screens
// themselves are shown in an offscreen window whose requests reach the game.
#include "club_side.h"
#include "game_screen_window.h"
#include "message_bytes.h"
#include "image_pixels.h"
#include "png_writer.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/global_screen.h"
#include "game_screens/help_screen.h"
#include "game_screens/hold_talks_screen.h"
#include "game_screens/manager_speculation_response_screen.h"
#include "game_screens/media_response_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/player_conflict_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/client_records/client_human.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/player_conflict_edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/kinds/media_news.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_conflict_news.h"
#include "news/kinds/speculation_news.h"
#include "report_capture.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/button.h"
#include "widgets/check_box.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The number passed as client_key decides on whose behalf a request is made: requests from window
// 1 are served as Ann's, while the tests expect the same request from window 99 to get no reply at
// all.
constexpr uint32_t own_window = 1;
constexpr uint32_t stranger_window = 99;
// The value status() returns once a story has been answered; is_marked_answered and the later
// status checks compare against it.
constexpr uint8_t answered = 1;
// A grievance a public answer suits, and one the talks answer (a bigger club).
constexpr uint32_t answerable = 0x40000000u;
constexpr uint32_t bigger_club = 0x01u;

// A screen as a window holds it, its requests kept (code and body after the header)
// instead of sent.
template <class KIND> class KEPT : public KIND
{
public:
    using KIND::KIND;
    // Writes four 32-bit values: 1, 7, the screen id and the request code. The code therefore
    // starts at byte 12, and send_message below depends on that place; a header value added or
    // removed here must move the offset there as well.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(KIND::screen_id) && message.write_long(code);
    }
    // Takes the message apart instead of handing it on: the code is read at byte 12 and the
    // remaining bytes become the body, in the shape fill_message turns back into a readable
    // message. It returns true, so to the screen the request looks sent.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        message.seek(12);
        SCREEN_REPLY sent;
        message.read_long(sent.code);
        // read_char fails at the end of the message and that ends the loop; a zero byte is part of
        // the body and does not stop it.
        for (uint8_t byte = 0; message.read_char(byte);)
            sent.body.push_back(byte);
        requests.push_back(sent);
        return true;
    }
    // Grows by one for each send_message call and is not cleared, so its size shows whether a
    // repeated Confirm or Finish sent anything more.
    std::vector<SCREEN_REPLY> requests;
};

// The radio buttons of a table's column, top to bottom: text and whether set.
struct SHOWN
{
    std::string text;
    bool set;
    bool operator==(const SHOWN &other) const { return text == other.text && set == other.set; }
};

// Walks down one column until the first cell that is no radio button, a missing cell included, and
// reads ten rows at most. A null table gives an empty list, so callers can pass the result of a
// failed cast or search straight in. The key that holds the set state differs by screen: the media
// tests ask for CHECK_BOX::value_key, the talks, conflict and speculation tests for
// CHECK_BOX::selected_key.
std::vector<SHOWN> buttons_of(const TABLE *table, int32_t column, uint32_t set_key)
{
    std::vector<SHOWN> shown;
    for (int32_t row = 0; table && row < 10; ++row) {
        const WIDGET *cell = table->get_cell(column, row);
        if (!dynamic_cast<const RADIO_BUTTON *>(cell))
            break;
        TYPED_VALUE text;
        TYPED_VALUE set;
        cell->get_property(WIDGET::text_key, text);
        cell->get_property(set_key, set);
        // The link markup is stripped from the copy, so the expected texts in the tests can be
        // written as plain words. Line ends stay, which is why the talks and speculation answers
        // are compared with a closing newline.
        RAW_STRING words = text.get_string();
        words.strip_link_markup();
        shown.push_back({text_of(words), set.get_long() != 0});
    }
    return shown;
}

// Looks at direct children alone, in child order, and does not go down into nested containers.
// Without a table it returns null, which buttons_of reads as no answers.
TABLE *first_table(CONTAINER &screen)
{
    for (int32_t i = 0; i < screen.count_children(); ++i)
        if (auto *table = dynamic_cast<TABLE *>(screen.get_child(i)))
            return table;
    return nullptr;
}

// One game serves all tests of a suite, so what a test does to players, contracts, sessions and
// Ann's inbox is still there for the next. The tests cope by filing a story of their own, by
// counting markers before and after, and by setting the contract fields they rely on.
class AnswerScreens : public testing::Test
{
protected:
    // Runs once before the suite's first test. The day is played only when the game was made,
    // because && stops at the first failure. The outcome is kept in made rather than asserted
    // here, and SetUp then fails each test with the driver's own message. SpeculationScreen
    // inherits this function, so that suite builds the statics again for itself.
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
    }
    static void TearDownTestSuite()
    {
        end_tiny_managed_game(world, driver);
    }
    // The tests index the squad from player(0) to player(3), hence the demand for four players.
    // The widget classes are registered before a test builds any screen.
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        ASSERT_GE(side->get_players().get_count(), 4);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // Ann is found through the side rather than by name: she is whoever manages the team that
    // a_side picked.
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PLAYER *player(int32_t i) { return side->get_players().get(i).get(); }
    // The first team with the most players among the clubs a manager may take.
    static TEAM *a_side()
    {
        // Tries the teams against the active competitions. A team must be no national side, must
        // be its club's first team and, where the competition has a nation, must share it; a
        // competition without a nation accepts teams of any. The strict > keeps the earlier of two
        // equal squads, so the choice is the same on every run over the same tables. Null means
        // that no team could be taken.
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *best = nullptr;
        for (int32_t c = 0; c < comps->get_count(); ++c) {
            auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(c));
            if (!comp || !comp->is_active(true))
                continue;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                    (comp->get_nation() && team->get_nation() != comp->get_nation()))
                    continue;
                // The division is set before can_take_team is asked, so that the question is put
                // for a team playing in this competition. The change stays on the team record,
                // also for teams that are not chosen in the end.
                team->set_division(comp);
                if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) &&
                    (!best || team->get_players().get_count() > best->get_players().get_count()))
                    best = team;
            }
        }
        return best;
    }
    static EDIT_SESSION_MANAGER &sessions() { return *get_edit_session_manager(); }

    static std::vector<SCREEN_REPLY> send(uint32_t screen, int32_t code, QVOS_MSG &message,
                                          uint32_t from_window = own_window)
    {
        // A window test's own screen client goes with it: a stand-in for each request.
        WINDOW_STAND_IN window(screen);
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = screen;
        key.request_code = code;
        create_screen(screen, screen_factory_modes::server, &message, &key);
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window.replies;
    }
    // Drops the bodies, so that comparing with a one-element vector checks two things at once:
    // that exactly one reply came and that it has the right code.
    static std::vector<int32_t> codes(const std::vector<SCREEN_REPLY> &replies)
    {
        std::vector<int32_t> out;
        for (const SCREEN_REPLY &reply : replies)
            out.push_back(reply.code);
        return out;
    }

    // A media request as the screen writes it.
    static std::vector<SCREEN_REPLY> ask_media(int32_t code, uint8_t confirmed, TEAM_BASE *team, PERSON *about,
                                               uint32_t answer, int32_t news_id, uint16_t type,
                                               uint32_t from_window = own_window)
    {
        // The order of the fields is the contract with the screen: flag, first team, second team,
        // player, second person, answer, news id, type. The first team and the second person are
        // sent as null, and the team argument goes into the second place, where the screen puts
        // the side of the story's club. The confirm test further down reads the same order back
        // from a real screen.
        QVOS_MSG body;
        body.write_char(confirmed);
        DATABASE::write_team_reference(nullptr, body, 0, false);
        DATABASE::write_team_reference(team, body, 0, false);
        get_database()->write_person_reference(about, body, 0);
        get_database()->write_person_reference(nullptr, body, 0);
        body.write_unsigned_long(answer);
        body.write_long(news_id);
        body.write_unsigned_short(type);
        return send(MEDIA_RESPONSE_SCREEN::screen_id, code, body, from_window);
    }
    // Here the person comes before the team, and the grievance is 64 bits wide; the cast to a
    // signed value keeps its bits. A news id of 0 asks for talks that no story started.
    static std::vector<SCREEN_REPLY> ask_talks(int32_t code, PERSON *about, TEAM_BASE *team, uint32_t chosen,
                                               uint64_t grievance, int32_t news_id,
                                               uint32_t from_window = own_window)
    {
        QVOS_MSG body;
        body.write_char(0);
        get_database()->write_person_reference(about, body, 0);
        DATABASE::write_team_reference(team, body, 0, false);
        body.write_unsigned_long(chosen);
        body.write_int64(static_cast<int64_t>(grievance));
        body.write_long(news_id);
        return send(HOLD_TALKS_SCREEN::screen_id, code, body, from_window);
    }
    // Close to the talks request, but the chosen answer has 16 bits instead of 32 and two fields
    // follow the news id: the kind and its value. Writing the answer with the wrong width would
    // shift all the fields after it.
    static std::vector<SCREEN_REPLY> ask_conflict(int32_t code, PERSON *about, TEAM_BASE *team, uint16_t chosen,
                                                  uint64_t grievance, int32_t news_id, uint8_t kind, uint16_t value)
    {
        QVOS_MSG body;
        body.write_char(0);
        get_database()->write_person_reference(about, body, 0);
        DATABASE::write_team_reference(team, body, 0, false);
        body.write_unsigned_short(chosen);
        body.write_int64(static_cast<int64_t>(grievance));
        body.write_long(news_id);
        body.write_char(kind);
        body.write_unsigned_short(value);
        return send(PLAYER_CONFLICT_SCREEN::screen_id, code, body);
    }

    // Into Ann's inbox under a news id of its own (the game's run far below).
    template <class KIND> static KIND *file(std::unique_ptr<KIND> item)
    {
        // The serial is raised before use, so the first story gets 90001 and no two stories of a
        // run share an id, across both suites too.
        item->set_serial_id(++serial);
        // The raw pointer is taken before release() hands the item to Ann's inbox. The caller gets
        // a borrowed pointer, good only while the story stays in that inbox, and must not delete
        // it.
        KIND *filed = item.get();
        EXPECT_TRUE(ann()->add_news_item(item.release(), true));
        return filed;
    }
    // The answers argument is a mask with one bit for each answer the story allows: 0x3E offers
    // the five from 0x2 to 0x20, 0x6 just 0x2 and 0x4. No status is set here; the tests expect
    // needs_response straight after setup, where the other builders set response_optional.
    static MEDIA_PLAYER_REQUESTS_LEAVE_NEWS *leave_story(PERSON *about, uint32_t answers)
    {
        auto story = std::make_unique<MEDIA_PLAYER_REQUESTS_LEAVE_NEWS>();
        story->setup(side->get_club(), ann(), about, 110, answers, true);
        return file(std::move(story));
    }
    // mask_1 is the grievance the story carries. When talks are opened from this story the game
    // side copies it into the session, so a test that passes bigger_club expects to find that
    // value in unhappiness_reasons, whatever the request says.
    static MEDIA_PLAYER_MORALE_NEWS *morale_story(PERSON *about, uint32_t mask_1, bool talks)
    {
        auto story = std::make_unique<MEDIA_PLAYER_MORALE_NEWS>();
        story->setup(side->get_club(), ann(), about, nullptr, nullptr, nullptr, nullptr, 1, 24, mask_1, 0, nullptr);
        story->talks_possible = talks ? 1 : 0;
        story->answers_possible = 1;
        story->set_status(NEWS_ITEM::response_optional);
        return file(std::move(story));
    }
    // Opens the conflict screen, not the talks, so its id also serves as the wrong kind of story
    // in the talks test. The answerable mask passed to setup comes back as mask_1 of the conflict
    // session.
    static MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *outburst_story(PERSON *about)
    {
        auto story = std::make_unique<MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS>();
        story->setup(about, side->get_club(), ann(), nullptr, 9, answerable, 0, 1, 0);
        story->set_status(NEWS_ITEM::response_optional);
        return file(std::move(story));
    }
    // Counts the relationship entries that match both kind and level. The level tells the leave
    // answers apart: in these tests 0x4 leaves 15, 0x8 leaves 20, 0x10 leaves 25 and 0x20 leaves
    // 30. Entries outlive a test, so a test that reuses a player compares with a count taken
    // beforehand.
    static int32_t markers(const PERSON *person, uint8_t kind, uint8_t level)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < person->get_relationship_count(); ++i)
            if (const RELATIONSHIP *entry = person->get_relationship(i); entry->kind == kind && entry->level == level)
                ++count;
        return count;
    }
    // All three must hold: the answered status, a response window of 2 and the changed flag. The
    // inbox test checks the first two by themselves, because there the flag has been dealt with by
    // the time it looks.
    static bool is_marked_answered(const NEWS_ITEM &item)
    {
        return item.status() == answered && item.get_response_window() == 2 &&
               (item.get_flags() & NEWS_ITEM::changed_flag) != 0;
    }

    // Static because gtest makes a new fixture object for each test, while the world, the driver
    // and the team have to last for the whole suite.
    static int32_t serial;
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

// Counts on through both suites and is not reset when the second one builds its game.
int32_t AnswerScreens::serial = 90000;
std::unique_ptr<TINY_WORLD> AnswerScreens::world;
std::unique_ptr<HEADLESS_GAME> AnswerScreens::driver;
bool AnswerScreens::made = false;
TEAM *AnswerScreens::side = nullptr;

using MEDIA = MEDIA_RESPONSE_SCREEN;
using TALKS = HOLD_TALKS_SCREEN;
using CONFLICT = PLAYER_CONFLICT_SCREEN;
using SPECULATION = MANAGER_SPECULATION_RESPONSE_SCREEN;

} // namespace

TEST_F(AnswerScreens, TheMediaScreenOffersTheStorysAnswersInOrderAndSetsOnlyTheOnePicked)
{
    // The type picks the list of answers and the mask picks from that list. 0x1 | 0x80 | 0x400 has
    // three bits and gives three rows; 0x3E has five and gives five. Types 400 and 403 show
    // nothing even with all sixteen bits set, so a full mask alone does not bring up answers. No
    // row may be set, since nothing has been chosen yet.
    const struct
    {
        uint16_t type;
        uint32_t mask;
        std::vector<std::string> shown;
    } cases[] = {
        {402, 0x1 | 0x80 | 0x400,
         {"Do Nothing", "Player Is Part Of My Squad Rotation Policy", "Player Should Wait For His Chance"}},
        {404, 0xA0, {"Do Nothing", "Report Club To The FA"}},
        {405, 0x3E,
         {"Accept Willingly", "Accept Reluctantly", "Accept But Warn Player", "Reject Sympathetically",
          "Reject Arrogantly"}},
        {400, 0xFFFF, {}},
        {403, 0xFFFF, {}},
    };
    for (const auto &c : cases) {
        KEPT<MEDIA> screen(c.type, 40, side, player(0), c.mask);
        screen.build_contents();
        std::vector<SHOWN> expected;
        for (const std::string &text : c.shown)
            expected.push_back({text, false});
        EXPECT_EQ(buttons_of(first_table(screen), 1, CHECK_BOX::value_key), expected) << c.type;
    }

    // Picking "Do Nothing" of a rumour sets it alone; confirming sends it once.
    KEPT<MEDIA> rumour(404, 41, side, player(0), 0xA0);
    // The screen was given one team, and it must appear as the second team with the first left
    // null. The request body checked below shows the same placing.
    EXPECT_EQ(rumour.get_player(), player(0));
    EXPECT_EQ(rumour.get_second_team(), side) << "the story's club's first team";
    EXPECT_EQ(rumour.get_first_team(), nullptr);
    ACTION_EVENT pick(MEDIA::change_action);
    // The answer travels in the event as its bit, under the id key. With the mask 0xA0 the bit
    // 0x80 is "Do Nothing" and 0x20 the report to the FA, so the rows do not follow the order of
    // the bits.
    pick.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x80));
    EXPECT_FALSE(rumour.handle_action(MEDIA::change_action, pick)) << "left to the host";
    // The contents are built after the pick because here no window host does it; the new table
    // then shows the choice.
    rumour.build_contents();
    EXPECT_EQ(buttons_of(first_table(rumour), 1, CHECK_BOX::value_key),
              (std::vector<SHOWN>{{"Do Nothing", true}, {"Report Club To The FA", false}}));
    ACTION_EVENT confirm(MEDIA::confirm_action);
    // Both confirmations count as handled, yet the check below finds a single request. The second
    // one is swallowed by the screen itself, before anything is sent.
    EXPECT_TRUE(rumour.handle_action(MEDIA::confirm_action, confirm));
    EXPECT_TRUE(rumour.handle_action(MEDIA::confirm_action, confirm));
    ASSERT_EQ(codes(rumour.requests), std::vector<int32_t>{MEDIA::confirm_request});
    // The body: confirmed 0 (set only once sent), two team and two person references,
    // the answer, the news id and the type.
    QVOS_MSG body;
    fill_message(body, rumour.requests[0].body);
    // The variables start with values that differ from the expected ones: 9 for a flag of 0, a
    // team where null must come, null where the side must come. A read that succeeded without
    // storing its result would therefore show up in the checks.
    uint8_t confirmed = 9;
    TEAM_BASE *first = side;
    TEAM_BASE *second = nullptr;
    PERSON *about = nullptr;
    PERSON *other = ann();
    uint32_t answer = 0;
    int32_t news_id = 0;
    uint16_t type = 0;
    ASSERT_TRUE(body.read_char(confirmed) && get_database()->read_team_reference(first, body) &&
                get_database()->read_team_reference(second, body) && get_database()->read_person_reference(about, body) &&
                get_database()->read_person_reference(other, body) && body.read_unsigned_long(answer) &&
                body.read_long(news_id) && body.read_short(type));
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, side);
    EXPECT_EQ(about, player(0));
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(answer, 0x80u);
    EXPECT_EQ(news_id, 41);
    EXPECT_EQ(type, 404);
    EXPECT_TRUE(rumour.is_confirmed());

    // The history brings the same story back.
    QVOS_MSG record;
    // The record is written from a screen that has already been confirmed with 0x80. The copy
    // built from it keeps the story's teams, player, mask, id and type, but comes back unconfirmed
    // and with no answer chosen. The cast selects the constructor that reads a message.
    rumour.write_request(record);
    record.seek(0);
    KEPT<MEDIA> again(static_cast<MESSAGE &>(record));
    EXPECT_EQ(again.get_second_team(), side);
    EXPECT_EQ(again.get_player(), player(0));
    EXPECT_EQ(again.get_story_flags(), 0xA0u);
    EXPECT_EQ(again.get_news_serial_id(), 41);
    EXPECT_EQ(again.get_news_type_id(), 404);
    EXPECT_FALSE(again.is_confirmed());
    EXPECT_EQ(again.get_chosen_answer(), 0u);
}

TEST_F(AnswerScreens, ALeaveAnswerIsHeldWhileTheScreenIsOpenThenCarriedOutOnceAndTheStoryMarked)
{
    // Follows one answer through its life: a state request leaves 0x4 in an edit session, a
    // confirm request replaces it with 0x20 and carries it out, and requests after that find the
    // story answered. The marker count is taken before the first request, so the final before + 1
    // covers the whole sequence.
    PLAYER *asking = player(0);
    const MEDIA_PLAYER_REQUESTS_LEAVE_NEWS *story = leave_story(asking, 0x3E);
    const int32_t id = story->get_serial_id();
    const int32_t before = markers(asking, 35, 30);

    // Left without confirming: the session keeps the last choice.
    EXPECT_EQ(codes(ask_media(MEDIA::state_request, 0, side, asking, 0x4, id, 405)),
              std::vector<int32_t>{MEDIA::held_reply});
    // A session is found by manager, kind, team index and player index together. The pointer must
    // not be used after the confirmation below, which ends the session.
    auto *held = dynamic_cast<MEDIA_RESPONSE_EDIT_SESSION *>(sessions().find_edit_session(
        ann(), edit_session_types::media_response, side->get_index(), asking->get_index()));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->response, 0x4u);
    // Holding a choice must not touch the story: it still needs a response, and no marker has been
    // left.
    EXPECT_EQ(story->status(), NEWS_ITEM::needs_response);

    // The confirm request brings its own answer, and that one counts: level 30 belongs to 0x20,
    // while the held 0x4 would have left level 15.
    EXPECT_EQ(codes(ask_media(MEDIA::confirm_request, 0, side, asking, 0x20, id, 405)),
              std::vector<int32_t>{MEDIA::applied_reply});
    EXPECT_EQ(markers(asking, 35, 30), before + 1) << "Reject Arrogantly reached the media";
    EXPECT_EQ(sessions().find_edit_session(ann(), edit_session_types::media_response, side->get_index(),
                                           asking->get_index()),
              nullptr);
    EXPECT_TRUE(is_marked_answered(*story));

    // The screen's last request, and a second confirmation, change nothing more.
    EXPECT_TRUE(ask_media(MEDIA::state_request, 1, side, asking, 0x20, id, 405).empty());
    EXPECT_TRUE(ask_media(MEDIA::confirm_request, 0, side, asking, 0x20, id, 405).empty());
    EXPECT_EQ(markers(asking, 35, 30), before + 1);
}

TEST_F(AnswerScreens, OnlyAStoryOfHisOwnAndAnAnswerItOffersAreServed)
{
    PLAYER *asking = player(1);
    PLAYER *other = player(2);
    // The story allows 0x2 and 0x4. That makes 0x20 an answer outside the mask, while 0x6 consists
    // of two allowed bits and is refused for being two. The morale story's id does exist in Ann's
    // inbox, so that row tests the kind of the story and not whether it can be found. An id 1000
    // further on lies well beyond the stories filed so far.
    const MEDIA_PLAYER_REQUESTS_LEAVE_NEWS *story = leave_story(asking, 0x6);
    const int32_t id = story->get_serial_id();
    const int32_t talks_id = morale_story(asking, bigger_club, true)->get_serial_id();
    const struct
    {
        const char *what;
        uint32_t from_window;
        uint32_t answer;
        int32_t news_id;
    } refused[] = {
        {"another window's manager", stranger_window, 0x2, id},
        {"no such story", own_window, 0x2, id + 1000},
        {"a story of another kind", own_window, 0x2, talks_id},
        {"an answer the story does not allow", own_window, 0x20, id},
        {"two answers at once", own_window, 0x6, id},
    };
    for (const auto &c : refused) {
        EXPECT_TRUE(ask_media(MEDIA::confirm_request, 0, side, asking, c.answer, c.news_id, 405, c.from_window).empty())
            << c.what;
        // The status is checked after each row, so a refusal that stayed silent but still answered
        // the story would be noticed.
        EXPECT_EQ(story->status(), NEWS_ITEM::needs_response) << c.what;
    }
    // The request's team, player and type are the client's copy: the story's are answered.
    const int32_t before = markers(asking, 35, 15);
    // The request names no team, the wrong player and type 402 for a leave story; just the id and
    // the answer 0x4 are right. The marker must land on the story's player, and the other player
    // must have none.
    EXPECT_EQ(codes(ask_media(MEDIA::confirm_request, 0, nullptr, other, 0x4, id, 402)),
              std::vector<int32_t>{MEDIA::applied_reply});
    EXPECT_EQ(markers(asking, 35, 15), before + 1);
    EXPECT_EQ(markers(other, 35, 15), 0);
    EXPECT_TRUE(is_marked_answered(*story));
}

TEST_F(AnswerScreens, TheMediaScreenIsShownWhenTheGameHoldsTheAnswerAndGoesBackOnceApplied)
{
    PLAYER *asking = player(3);
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS *story = leave_story(asking, 0x3E);
    // From here on a real window talks to the game, so the requests are not made by hand. A plain
    // screen is opened first, which gives the answer screen something to go back to. settle() lets
    // the requests, replies and redrawing finish before the next check.
    GAME_SCREEN_WINDOW shown(true, 1024, 768);
    ASSERT_NE(shown.server, nullptr);
    auto *before = new GLOBAL_SCREEN(0);
    shown.first->goto_screen(before);
    shown.settle();
    auto *screen = dynamic_cast<MEDIA *>(story->screen_to_open());
    ASSERT_NE(screen, nullptr);
    before->goto_screen(screen);
    shown.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    // The contents are meaningful only after the game's held reply has arrived, so the pick below
    // waits for this.
    ASSERT_TRUE(screen->is_data_received());
    ACTION_EVENT pick(MEDIA::change_action);
    pick.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x8));
    screen->handle_action(MEDIA::change_action, pick);
    shown.settle();
    // Mask 0x3E lists 0x2, 0x4 and 0x8 in rows 0, 1 and 2, so the pick of 0x8 must show in row 2.
    // at() throws when there are too few rows, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(buttons_of(first_table(*screen), 1, CHECK_BOX::value_key).at(2), (SHOWN{"Accept But Warn Player", true}));
    // BW4_KEEP_PNG names a directory in which a copy of the picture outlives the run. The copy in
    // the temporary directory is written regardless, so the drawing is exercised without the
    // variable too.
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/media_response.png", *shown.offscreen.window);
    EXPECT_TRUE(write_png(shown.offscreen.temp.path / "media_response.png", *shown.offscreen.window));

    ACTION_EVENT confirm(MEDIA::confirm_action);
    screen->handle_action(MEDIA::confirm_action, confirm);
    shown.settle();
    EXPECT_TRUE(is_marked_answered(*story));
    EXPECT_EQ(markers(asking, 35, 20), 1);
    // When another screen is current the first half already decides, and the old pointer is not
    // followed. The second half covers the case where the same screen is still current but has no
    // state.
    EXPECT_TRUE(SCREEN::get_current_screen() != screen || !screen->get_state()) << "and back";
}

TEST_F(AnswerScreens, TalksTakeTheStorysGrievanceOrNoneAndAreCommittedOnce)
{
    PLAYER *talker = player(0);
    CONTRACT *contract = talker->get_contract_with(side);
    ASSERT_NE(contract, nullptr);
    // Gives the contract a grievance for the talks to be about. The test then expects the session
    // to have at least one open answer in talk_subject.
    contract->happiness_reasons = bigger_club;
    contract->happiness = 0;
    MEDIA_PLAYER_MORALE_NEWS *story = morale_story(talker, bigger_club, true);
    const int32_t id = story->get_serial_id();
    // Nothing for another window's manager, nor for a story that does not open the talks.
    EXPECT_TRUE(ask_talks(TALKS::state_request, talker, side, 0, 0, id, stranger_window).empty());
    EXPECT_TRUE(ask_talks(TALKS::state_request, talker, side, 0, 0, outburst_story(talker)->get_serial_id()).empty());

    // The request's grievance is the client's copy: the story's is taken.
    const std::vector<SCREEN_REPLY> state = ask_talks(TALKS::state_request, player(2), side, 0, 0xFFull << 32, id);
    ASSERT_EQ(codes(state), std::vector<int32_t>{TALKS::state_reply});
    auto *session = dynamic_cast<HOLD_TALKS_EDIT_SESSION *>(sessions().find_edit_session(
        ann(), edit_session_types::hold_talks, side->get_index(), talker->get_index()));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->unhappiness_reasons, uint64_t(bigger_club));
    EXPECT_NE(session->talk_subject, 0u);
    // The reply's body as the screen reads it.
    KEPT<TALKS> client(side, talker, bigger_club, 0, id);
    QVOS_MSG reply;
    fill_message(reply, state[0].body);
    client.read_data(TALKS::state_reply, reply);
    EXPECT_TRUE(client.is_data_received());
    EXPECT_EQ(client.get_open_choices(), session->talk_subject);
    EXPECT_EQ(client.get_advice_code(), session->outcome_flags);

    // An answer not open commits the lowest open one; the second Finish gets no reply.
    EXPECT_EQ(codes(ask_talks(TALKS::finish_request, talker, side, 0x80, bigger_club, id)),
              std::vector<int32_t>{TALKS::committed_reply});
    EXPECT_TRUE(ask_talks(TALKS::finish_request, talker, side, 0x1, bigger_club, id).empty());
    EXPECT_TRUE(is_marked_answered(*story));
    EXPECT_EQ(story->answer, 1) << "the lowest open answer, he stays";
    // The screen's closing request after its answer gets nothing and tells nobody; a
    // Finish on the answered story is still refused aloud.
    clear_captured_reports();
    EXPECT_TRUE(ask_talks(TALKS::state_request, talker, side, 0, bigger_club, id).empty()) << "answered";
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_EQ(sessions().find_edit_session(ann(), edit_session_types::hold_talks, side->get_index(),
                                           talker->get_index()),
              nullptr);
    EXPECT_TRUE(ask_talks(TALKS::finish_request, talker, side, 0x1, bigger_club, id).empty());
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_NE(get_captured_reports()[0].body.find("no story of his waits"), std::string::npos);

    // From the player's actions: news id 0, no grievance, no story marked.
    PLAYER *asked = player(1);
    // With id 0 there is no story to take a grievance from, and the 0xFFFF in the request is not
    // believed: the session holds 0. Finish with no answer chosen still commits, but no story is
    // involved.
    const std::vector<SCREEN_REPLY> own = ask_talks(TALKS::state_request, asked, side, 0, 0xFFFFull, 0);
    ASSERT_EQ(codes(own), std::vector<int32_t>{TALKS::state_reply});
    auto *plain = dynamic_cast<HOLD_TALKS_EDIT_SESSION *>(sessions().find_edit_session(
        ann(), edit_session_types::hold_talks, side->get_index(), asked->get_index()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->unhappiness_reasons, 0u);
    EXPECT_EQ(plain->news_serial, 0);
    EXPECT_EQ(codes(ask_talks(TALKS::finish_request, asked, side, 0, 0, 0)),
              std::vector<int32_t>{TALKS::committed_reply});
    // A player of another club is not his to talk to.
    TEAM *elsewhere = nullptr;
    // Looks for any team of another club with at least one player, since get(0) below needs one.
    // The request is consistent in itself, naming the player with his own team, so it is refused
    // because the team is not Ann's.
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count() && !elsewhere; ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            team && team->get_club() && team->get_club() != side->get_club() && team->get_players().get_count() > 0)
            elsewhere = team;
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_TRUE(ask_talks(TALKS::state_request, elsewhere->get_players().get(0).get(),
                          elsewhere, 0, 0, 0)
                    .empty());
}

TEST_F(AnswerScreens, AConflictWithoutAnswerOneCommitsItsLowestAnswerWhenNoneWasPicked)
{
    PLAYER *angry = player(0);
    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *story = outburst_story(angry);
    const int32_t id = story->get_serial_id();
    // The kind and its value are the story's (3, 128 for hitting back), not the request's.
    const std::vector<SCREEN_REPLY> state = ask_conflict(CONFLICT::state_request, angry, side, 1, 0, id, 1, 0);
    ASSERT_EQ(codes(state), std::vector<int32_t>{CONFLICT::state_reply});
    auto *session = dynamic_cast<PLAYER_CONFLICT_EDIT_SESSION *>(sessions().find_edit_session(
        ann(), edit_session_types::player_conflict, side->get_index(), angry->get_index()));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->kind, 3);
    EXPECT_EQ(session->extra, 128);
    EXPECT_EQ(session->mask_1, answerable);
    // 0x70 is 0x10, 0x20 and 0x40. The answer 1 that the request carries is not in it, which sets
    // up the Finish below.
    EXPECT_EQ(session->allowed_answers, 0x70) << "an outburst's answers, without 1";

    // Answer 1 is not allowed, so the lowest allowed bit, 0x10, is committed. The second Finish
    // names 0x20, an answer that was allowed, and still changes nothing: answer_bits stays 0x10.
    EXPECT_EQ(codes(ask_conflict(CONFLICT::finish_request, angry, side, 1, 0, id, 1, 0)),
              std::vector<int32_t>{CONFLICT::committed_reply});
    EXPECT_TRUE(ask_conflict(CONFLICT::finish_request, angry, side, 0x20, 0, id, 3, 128).empty());
    EXPECT_TRUE(is_marked_answered(*story));
    EXPECT_EQ(story->answer_bits, 0x10);
    // The screen's closing request after its answer gets nothing and tells nobody.
    clear_captured_reports();
    EXPECT_TRUE(ask_conflict(CONFLICT::state_request, angry, side, 1, 0, id, 3, 128).empty());
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(AnswerScreens, TheTalksAndConflictScreensShowAtMostFiveAnswersFromTheirLayouts)
{
    PLAYER *talker = player(2);
    CONTRACT *contract = talker->get_contract_with(side);
    ASSERT_NE(contract, nullptr);
    // Set again rather than relied upon, because contracts are shared by the tests of the suite
    // and this player may have been used before.
    contract->happiness_reasons = bigger_club;
    contract->happiness = 0;
    MEDIA_PLAYER_MORALE_NEWS *story = morale_story(talker, bigger_club, true);
    GAME_SCREEN_WINDOW shown(true, 1024, 768);
    ASSERT_NE(shown.server, nullptr);
    auto *before = new GLOBAL_SCREEN(0);
    shown.first->goto_screen(before);
    shown.settle();
    auto *talks = dynamic_cast<TALKS *>(story->screen_to_open());
    ASSERT_NE(talks, nullptr);
    before->goto_screen(talks);
    shown.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), talks);
    ASSERT_TRUE(talks->is_data_received());
    // The answers table is found by its id here, not as the first table, and its buttons stand in
    // column 0 where the media screen has them in column 1.
    const auto *answers = dynamic_cast<TABLE *>(talks->find_child(TALKS::answers_id));
    ASSERT_NE(answers, nullptr);
    const std::vector<SHOWN> offered = buttons_of(answers, 0, CHECK_BOX::selected_key);
    ASSERT_FALSE(offered.empty());
    EXPECT_TRUE(offered[0].set) << "the first is set when none is chosen";
    // The text ends in a newline that belongs to the button's own text.
    EXPECT_EQ(offered[0].text, "Tell him he's staying at the club\n");
    TYPED_VALUE concern;
    talks->find_child(TALKS::concern_id)->get_property(WIDGET::text_key, concern);
    EXPECT_FALSE(text_of(concern.get_string()).empty());
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/hold_talks.png", *shown.offscreen.window);
    EXPECT_TRUE(write_png(shown.offscreen.temp.path / "hold_talks.png", *shown.offscreen.window));
    // The answers sit on the box's own face: no darkened cell behind the text's free end.
    const RECTANGLE row = answers->get_cell(0, 0)->get_rectangle();
    // Compares two pixels in one column, 4 in from the row's right edge: one at half the row's
    // height, one 3 above its top. Equal colours mean the cell draws no background of its own
    // there. The points depend on the layout, so a change in row spacing or in the box's frame can
    // upset this check.
    EXPECT_EQ(pixel_at(*shown.offscreen.window, int16_t(row.left + row.width - 4), int16_t(row.top + row.height / 2)),
              pixel_at(*shown.offscreen.window, int16_t(row.left + row.width - 4), int16_t(row.top - 3)));

    // A reply with seven open answers shows five; one with 0x5 two, the first set.
    const struct
    {
        uint32_t open;
        size_t count;
    } cases[] = {{0xFD, 5}, {0x5, 2}};
    // Replies are made by hand here to get masks the story would not give. 0xFD has seven bits,
    // all of the low byte except 0x2, and is cut to five rows; 0x5 has two and shows both. The
    // chosen answer is sent as 0, and the screen must then take the first one offered, 0x1. The
    // order of the writes has to match what read_data reads.
    for (const auto &c : cases) {
        QVOS_MSG reply;
        get_database()->write_person_reference(talker, reply, 0);
        DATABASE::write_team_reference(side, reply, 0, false);
        reply.write_char(0);
        reply.write_unsigned_long(c.open);
        reply.write_unsigned_long(0);
        reply.write_int64(bigger_club);
        get_database()->write_person_reference(nullptr, reply, 0);
        reply.write_unsigned_long(0);
        reply.write_long(story->get_serial_id());
        reply.seek(0);
        talks->read_data(TALKS::state_reply, reply);
        shown.settle();
        // The table is looked up again after each reply, so the check does not depend on the
        // earlier pointer still being the one on the screen.
        const std::vector<SHOWN> now = buttons_of(dynamic_cast<TABLE *>(talks->find_child(TALKS::answers_id)), 0,
                                                  CHECK_BOX::selected_key);
        ASSERT_EQ(now.size(), c.count) << c.open;
        EXPECT_TRUE(now[0].set) << c.open;
        EXPECT_EQ(talks->get_chosen_answer(), 0x1u) << c.open;
    }
    TYPED_VALUE advice;
    talks->find_child(TALKS::advice_id)->get_property(WIDGET::text_key, advice);
    EXPECT_EQ(text_of(advice.get_string()), "You currently don't have an assistant manager to advise you.");

    // The conflict screen of an outburst: answer 1 is not offered, so none is set.
    MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS *outburst = outburst_story(talker);
    auto *conflict = dynamic_cast<CONFLICT *>(outburst->screen_to_open());
    ASSERT_NE(conflict, nullptr);
    // The talks are left without Finish; the conflict screen is opened from them for the same
    // player but from another story.
    talks->goto_screen(conflict);
    shown.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), conflict);
    ASSERT_TRUE(conflict->is_data_received());
    const std::vector<SHOWN> public_answers =
        buttons_of(dynamic_cast<TABLE *>(conflict->find_child(CONFLICT::answers_id)), 0, CHECK_BOX::selected_key);
    // Three rows for the three bits of 0x70. The chosen answer stays at 1, which matches none of
    // them, so no button is set. That is the difference from the talks, where the first is set by
    // itself.
    ASSERT_EQ(public_answers.size(), 3u);
    for (const SHOWN &answer : public_answers)
        EXPECT_FALSE(answer.set) << answer.text;
    EXPECT_EQ(conflict->get_chosen_answer(), 1);
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/player_conflict.png", *shown.offscreen.window);
    EXPECT_TRUE(write_png(shown.offscreen.temp.path / "player_conflict.png", *shown.offscreen.window));

    // Finish commits and the screen goes back; a reply for another player is passed over.
    QVOS_MSG stranger;
    // This message holds a person and nothing else. The screen has to stop once it sees that the
    // person is not its own, as there are no further fields to read.
    get_database()->write_person_reference(player(0), stranger, 0);
    stranger.seek(0);
    conflict->read_data(CONFLICT::state_reply, stranger);
    EXPECT_EQ(conflict->get_player(), talker);
    ACTION_EVENT finish(CONFLICT::finish_action);
    // Nothing was picked, so the screen sends its 1 and the game side settles on 0x10, the same
    // path as in the test with hand-made requests.
    conflict->handle_action(CONFLICT::finish_action, finish);
    shown.settle();
    EXPECT_TRUE(SCREEN::get_current_screen() != conflict || !conflict->get_state()) << "and back";
    EXPECT_TRUE(is_marked_answered(*outburst));
    EXPECT_EQ(outburst->answer_bits, 0x10);
}

// From the inbox: the story's "Respond" opens its screen; an answer and "Confirm" bring the
// inbox back with the story answered.
TEST_F(AnswerScreens, AStorysRespondButtonOpensItsScreenAndConfirmingReturnsToTheInboxAnswered)
{
    HUMAN_NON_PLAYER *human = ann();
    // Stories filed by earlier tests would compete for the selection, so the inbox is emptied from
    // the front until none is left. Pointers to earlier stories are of no use after this. The
    // unread count is made right again before the new story arrives.
    while (human->get_news_count() > 0)
        human->remove_news_item(0);
    human->recount_unread();
    PLAYER *asking = player(3);
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS *story = leave_story(asking, 0x3E);
    // Dated today, in line with the client's game date set below.
    story->set_date(get_database()->get_current_date());
    // The inbox reads the client's own record and date from global state. Both are kept here and
    // put back at the end, because own is a local object and must not be pointed at after the
    // test.
    CLIENT_HUMAN own;
    own.person = human->get_index();
    own.club_team = side;
    own.unread = human->unread_count;
    CLIENT_GAME_STATE &state = get_client_game_state();
    CLIENT_HUMAN *kept_human = state.own_human;
    const QV_DATE kept_date = state.game_date;
    state.own_human = &own;
    state.game_date = get_database()->get_current_date();
    {
        // The window lives inside this block so that it is gone before own_human is put back; its
        // screens work with the temporary record until then. The last argument turns the history
        // on, which the way back from the answer screen needs.
        GAME_SCREEN_WINDOW shown(true, 1024, 768, true);
        ASSERT_NE(shown.server, nullptr);
        auto *inbox = new NEWS_SCREEN();
        shown.first->goto_screen(inbox);
        shown.settle(8);
        ASSERT_EQ(SCREEN::get_current_screen(), inbox);
        ASSERT_NE(inbox->get_selected_item(), nullptr);
        // Being the sole item, the new story is selected without a click, and the inbox offers
        // exactly one response button for it.
        EXPECT_EQ(inbox->get_selected_item()->get_serial_id(), story->get_serial_id());
        auto *answers = dynamic_cast<CONTAINER *>(inbox->find_child(NEWS_SCREEN::responses_id));
        ASSERT_NE(answers, nullptr);
        ASSERT_EQ(answers->count_children(), 1);
        TYPED_VALUE label;
        answers->get_child(0)->get_property(WIDGET::text_key, label);
        EXPECT_EQ(text_of(label.get_string()), "Respond");
        const RECTANGLE place = answers->get_child(0)->get_rectangle();
        // A real click in the middle of the button, so the test also covers the way from the mouse
        // to the screen being opened.
        shown.offscreen.click_at(place.left + place.width / 2, place.top + place.height / 2);
        shown.settle(8);
        auto *screen = dynamic_cast<MEDIA *>(SCREEN::get_current_screen());
        ASSERT_NE(screen, nullptr) << "the story's screen";
        ASSERT_TRUE(screen->is_data_received());
        EXPECT_EQ(screen->get_news_serial_id(), story->get_serial_id());

        // "Reject Sympathetically", the fourth answer, picked by a click on its button.
        const TABLE *table = first_table(*screen);
        ASSERT_NE(table, nullptr);
        // Column 1, row 3. The mask 0x3E puts 0x2, 0x4, 0x8 and 0x10 in rows 0 to 3, so this click
        // must lead to the chosen answer 0x10.
        const WIDGET *reject = table->get_cell(1, 3);
        ASSERT_NE(reject, nullptr);
        const RECTANGLE button = reject->get_rectangle();
        // Aims 8 in from the left edge rather than at the middle of the cell.
        shown.offscreen.click_at(button.left + 8, button.top + button.height / 2);
        shown.settle(4);
        EXPECT_EQ(screen->get_chosen_answer(), 0x10u);
        ACTION_EVENT confirm(MEDIA::confirm_action);
        screen->handle_action(MEDIA::confirm_action, confirm);
        shown.settle(10);
        // Answered; the inbox listed since has taken the change to the window.
        EXPECT_EQ(story->status(), answered);
        EXPECT_EQ(story->get_response_window(), 2);
        // Level 25 is the mark left by 0x10. One entry shows that the answer was carried out once.
        EXPECT_EQ(markers(asking, 35, 25), 1);
        // Looked up afresh and not compared with inbox: going back builds a new inbox screen from
        // the history, and the first one is no longer used.
        auto *back = dynamic_cast<NEWS_SCREEN *>(SCREEN::get_current_screen());
        ASSERT_NE(back, nullptr) << "back in the inbox";
        shown.settle(8);
        ASSERT_NE(back->get_selected_item(), nullptr);
        TYPED_VALUE status;
        back->find_child(NEWS_SCREEN::status_id)->get_property(WIDGET::text_key, status);
        EXPECT_EQ(text_of(status.get_string()), "Status: Read & Responded");
        if (const char *keep = std::getenv("BW4_KEEP_PNG"))
            write_png(std::string(keep) + "/inbox_after_answer.png", *shown.offscreen.window);
    }
    // Comes after the block, when no screen is left that could still use own.
    state.own_human = kept_human;
    state.game_date = kept_date;
}

// ---- the speculation response screen

namespace {

// A first team of another club than the side's.
TEAM *other_club_team(const TEAM *side)
{
    // Takes the first match in table order and insists on the club's first team, so a reserve side
    // is passed over. Null if there is no other club, which the callers assert against.
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            team && team->get_club() && team->get_club() != side->get_club() &&
            team->get_club()->get_first_team() == team)
            return team;
    return nullptr;
}

} // namespace

class SpeculationScreen : public AnswerScreens
{
protected:
    // Speculation about one of his players that another club wants (his team the
    // player's), or about a player of the other club his club wants.
    static MEDIA_TRANSFER_SPECULATION_NEWS *speculation_story(PERSON *about, TEAM *other, bool other_buys)
    {
        // The interested team is the first passed to setup, the player's team the second.
        // second_team says which of the two is Ann's: when the other club buys, the player is hers
        // and it is 1; when her club is the buyer it is 0.
        auto story = std::make_unique<MEDIA_TRANSFER_SPECULATION_NEWS>();
        TEAM *interested = other_buys ? other : side;
        TEAM *players = other_buys ? side : other;
        story->setup(interested, nullptr, nullptr, players, nullptr, nullptr, about, nullptr, 3, nullptr, nullptr, 0,
                     nullptr, nullptr);
        story->second_team = other_buys ? 1 : 0;
        story->set_status(NEWS_ITEM::response_optional);
        return file(std::move(story));
    }
    // Writes flag, player, Ann's team, chosen answer, other team, news id and direction, in this
    // order. The last three repeat what the news item knows; they are parameters so that a test
    // can send wrong ones.
    static std::vector<SCREEN_REPLY> ask(int32_t code, uint8_t answered_flag, PERSON *about, TEAM_BASE *team,
                                         uint32_t chosen, TEAM_BASE *other, int32_t news_id, uint8_t direction,
                                         uint32_t from_window = own_window)
    {
        QVOS_MSG body;
        body.write_char(answered_flag);
        get_database()->write_person_reference(about, body, 0);
        DATABASE::write_team_reference(team, body, 0, false);
        body.write_unsigned_long(chosen);
        DATABASE::write_team_reference(other, body, 0, false);
        body.write_long(news_id);
        body.write_char(direction);
        return send(SPECULATION::screen_id, code, body, from_window);
    }
    // Null when there is no such session. The key uses the side's index and not the other club's,
    // whichever of them wants to buy.
    static MANAGER_SPECULATION_RESPONSE_EDIT_SESSION *session_for(PERSON *about)
    {
        return dynamic_cast<MANAGER_SPECULATION_RESPONSE_EDIT_SESSION *>(sessions().find_edit_session(
            ann(), edit_session_types::manager_speculation_response, side->get_index(), about->get_index()));
    }
    // A data reply as the game side writes it.
    static void fill_reply(QVOS_MSG &reply, PERSON *about, uint32_t choices, uint32_t chosen, TEAM_BASE *other,
                           int32_t news_id)
    {
        // Both choices and the chosen answer are masks with one bit per answer. The message is
        // rewound at the end, ready for read_data, so it must not be written to afterwards.
        get_database()->write_person_reference(about, reply, 0);
        DATABASE::write_team_reference(side, reply, 0, false);
        reply.write_long(17);
        reply.write_unsigned_long(choices);
        reply.write_unsigned_long(chosen);
        get_database()->write_person_reference(nullptr, reply, 0);
        DATABASE::write_team_reference(other, reply, 0, false);
        reply.write_long(news_id);
        reply.write_char(SPECULATION::other_club_buys);
        reply.seek(0);
    }
};

TEST_F(SpeculationScreen, TheItemSaysWhoAndWhichWayAndOnlyAnOfferedAnswerIsKept)
{
    TEAM *other = other_club_team(side);
    ASSERT_NE(other, nullptr);
    PLAYER *wanted = player(1);
    MEDIA_TRANSFER_SPECULATION_NEWS *story = speculation_story(wanted, other, true);
    const int32_t id = story->get_serial_id();
    // This screen is never handed to a window, so the test owns it and deletes it through the
    // unique_ptr. The window tests pass theirs to goto_screen instead.
    const std::unique_ptr<SCREEN> opened(story->screen_to_open());
    const auto *from_item = dynamic_cast<const SPECULATION *>(opened.get());
    ASSERT_NE(from_item, nullptr);
    EXPECT_EQ(from_item->get_team(), side);
    EXPECT_EQ(from_item->get_other_team(), other);
    EXPECT_EQ(from_item->get_direction(), SPECULATION::other_club_buys);
    {
        // The opposite direction, from an item that is not filed: asking it for its screen needs
        // neither an inbox nor an id. The side is now the interested team, yet the screen must
        // still give it as get_team().
        MEDIA_TRANSFER_SPECULATION_NEWS buying;
        buying.setup(side, nullptr, nullptr, other, nullptr, nullptr, wanted, nullptr, 3, nullptr, nullptr, 0,
                     nullptr, nullptr);
        const std::unique_ptr<SCREEN> own(buying.screen_to_open());
        const auto *own_screen = dynamic_cast<const SPECULATION *>(own.get());
        ASSERT_NE(own_screen, nullptr);
        EXPECT_EQ(own_screen->get_team(), side);
        EXPECT_EQ(own_screen->get_other_team(), other);
        EXPECT_EQ(own_screen->get_direction(), SPECULATION::own_club_buys);
    }

    // Nobody else's window, no club but his and no item but his own get a session.
    EXPECT_TRUE(ask(SPECULATION::state_request, 0, wanted, side, 0, other, id, 1, stranger_window).empty());
    EXPECT_TRUE(ask(SPECULATION::state_request, 0, wanted, other, 0, side, id, 1).empty());
    EXPECT_TRUE(ask(SPECULATION::state_request, 0, wanted, side, 0, other, id + 5000, 1).empty());
    EXPECT_EQ(session_for(wanted), nullptr);

    // The other team and the direction are the item's, whatever the request says.
    const std::vector<SCREEN_REPLY> state = ask(SPECULATION::state_request, 0, wanted, side, 0, nullptr, id, 2);
    ASSERT_EQ(codes(state), std::vector<int32_t>{SPECULATION::state_reply});
    MANAGER_SPECULATION_RESPONSE_EDIT_SESSION *session = session_for(wanted);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->buyer, other);
    EXPECT_EQ(session->mode, MANAGER_SPECULATION_RESPONSE_EDIT_SESSION::buyer_named);
    EXPECT_EQ(session->news_id, id);

    // Of all nine answers five are offered: the sixth, two at once or one unknown is
    // refused and the held answer stays.
    session->allowed_answers = 0x1FF;
    session->answer = 0x2;
    for (const uint32_t refused : {0x20u, 0x100u, 0x3u, 0x200u})
        EXPECT_TRUE(ask(SPECULATION::state_request, 0, wanted, side, refused, other, id, 1).empty()) << refused;
    EXPECT_EQ(session->answer, 0x2u);
    // 0x10 is the fifth and last answer offered, the upper edge of what is accepted.
    const std::vector<SCREEN_REPLY> held = ask(SPECULATION::state_request, 0, wanted, side, 0x10, other, id, 1);
    ASSERT_EQ(codes(held), std::vector<int32_t>{SPECULATION::state_reply});
    EXPECT_EQ(session->answer, 0x10u);

    // The reply as the screen reads it; one about another player is passed over.
    KEPT<SPECULATION> client(wanted, side, other, id, SPECULATION::other_club_buys);
    QVOS_MSG stranger;
    // The reply is complete and well formed but about player(0), while the screen is about
    // player(1). Its choices and answer must not be taken, and the screen goes on waiting for
    // data.
    fill_reply(stranger, player(0), 0x7, 0x1, other, id);
    client.read_data(SPECULATION::state_reply, stranger);
    EXPECT_FALSE(client.is_data_received());
    QVOS_MSG reply;
    fill_message(reply, held[0].body);
    client.read_data(SPECULATION::state_reply, reply);
    ASSERT_TRUE(client.is_data_received());
    // The screen keeps the whole mask of nine as it came; the limit to five applies when answers
    // are shown or accepted.
    EXPECT_EQ(client.get_choices(), 0x1FFu);
    EXPECT_EQ(client.get_chosen_answer(), 0x10u);
    EXPECT_EQ(client.get_advice(), session->story_code);

    // Finish sends once; the answer goes to the item, and nothing more is answered.
    ACTION_EVENT finish(SPECULATION::finish_action);
    // The client's request stays in its list and does not reach the game. The commit below is a
    // separate request with 0x4, which is why the item ends with 0x4 and not with the client's
    // 0x10.
    EXPECT_TRUE(client.handle_action(SPECULATION::finish_action, finish));
    EXPECT_TRUE(client.handle_action(SPECULATION::finish_action, finish));
    ASSERT_EQ(client.requests.size(), 1u) << "a second Finish sends nothing";
    EXPECT_EQ(client.requests[0].code, SPECULATION::finish_request);
    EXPECT_EQ(codes(ask(SPECULATION::finish_request, 0, wanted, side, 0x4, other, id, 1)),
              std::vector<int32_t>{SPECULATION::committed_reply});
    EXPECT_EQ(story->answer_bits, 0x4u);
    EXPECT_EQ(story->status(), answered);
    // The closing request with the flag at 1 and a repeated Finish both find the item answered and
    // get no reply.
    EXPECT_TRUE(ask(SPECULATION::state_request, 1, wanted, side, 0x4, other, id, 1).empty());
    EXPECT_TRUE(ask(SPECULATION::finish_request, 0, wanted, side, 0x4, other, id, 1).empty());
}

TEST_F(SpeculationScreen, ItOffersTheFiveLowestAnswersAndStartsOverFromTheItemButNotFromTheHistory)
{
    TEAM *other = other_club_team(side);
    ASSERT_NE(other, nullptr);
    PLAYER *wanted = player(2);
    // Ann's club is the interested one here, so the buying answers are expected and not those for
    // keeping a player of her own.
    MEDIA_TRANSFER_SPECULATION_NEWS *story = speculation_story(wanted, other, false);
    // With the history, so that going back builds the screen before again.
    GAME_SCREEN_WINDOW shown(true, 1024, 768, true);
    ASSERT_NE(shown.server, nullptr);
    auto *before = new HELP_SCREEN();
    shown.first->goto_screen(before);
    shown.settle();
    auto *screen = dynamic_cast<SPECULATION *>(story->screen_to_open());
    ASSERT_NE(screen, nullptr);
    before->goto_screen(screen);
    shown.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    ASSERT_TRUE(screen->is_data_received());
    // His club wants the other's player: the buying answers, the first set.
    const std::vector<SHOWN> buying = {{"You have no interest in player\n", true},
                                       {"The transfer rumour has no foundation\n", false},
                                       {"You would like to buy the player\n", false}};
    // The first row is the answer 0x40, chosen without a pick, as the check on get_chosen_answer
    // shows.
    EXPECT_EQ(buttons_of(dynamic_cast<TABLE *>(screen->find_child(SPECULATION::answers_id)), 0,
                         CHECK_BOX::selected_key),
              buying);
    EXPECT_EQ(screen->get_chosen_answer(), 0x40u);
    TYPED_VALUE advice;
    screen->find_child(SPECULATION::advice_id)->get_property(WIDGET::text_key, advice);
    EXPECT_FALSE(text_of(advice.get_string()).empty());
    if (const char *keep = std::getenv("BW4_KEEP_PNG"))
        write_png(std::string(keep) + "/transfer_speculation.png", *shown.offscreen.window);
    EXPECT_TRUE(write_png(shown.offscreen.temp.path / "transfer_speculation.png", *shown.offscreen.window));

    // Nine answers offered show the five lowest, the one chosen set.
    QVOS_MSG all;
    // 0x1FF offers 0x1 to 0x100, and the first five rows are 0x1, 0x2, 0x4, 0x8 and 0x10. The
    // chosen 0x4 is therefore row 2, the one the loop below expects to be set.
    fill_reply(all, wanted, 0x1FF, 0x4, other, story->get_serial_id());
    screen->read_data(SPECULATION::state_reply, all);
    shown.settle();
    const std::vector<SHOWN> five =
        buttons_of(dynamic_cast<TABLE *>(screen->find_child(SPECULATION::answers_id)), 0, CHECK_BOX::selected_key);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0].text, "Issue hands off warning\n");
    EXPECT_EQ(five[4].text, "You might have to sell him due to the club's financial situation\n");
    for (size_t i = 0; i < five.size(); ++i)
        EXPECT_EQ(five[i].set, i == 2) << i;

    // A pick, then Cancel: the history's copy keeps the pick, the item starts over.
    ACTION_EVENT pick(SPECULATION::choose_action);
    // This screen reads the picked answer from BUTTON::info_1_key, not from the id key that the
    // media screen uses.
    pick.set_value(BUTTON::info_1_key, TYPED_VALUE::construct_unsigned_long(0x8));
    screen->handle_action(SPECULATION::choose_action, pick);
    EXPECT_EQ(screen->get_chosen_answer(), 0x8u);
    QVOS_MSG history;
    // The record is taken before Cancel, while the screen still exists. The copy has the pick and
    // the choices but not the state of having received data, so ensure_data_requested sends a
    // request, and that request carries 0x8.
    screen->write_request(history);
    history.seek(0);
    KEPT<SPECULATION> again(history);
    EXPECT_EQ(again.get_chosen_answer(), 0x8u);
    EXPECT_EQ(again.get_choices(), 0x1FFu);
    EXPECT_FALSE(again.is_data_received());
    again.ensure_data_requested();
    ASSERT_EQ(again.requests.size(), 1u);
    QVOS_MSG sent;
    fill_message(sent, again.requests[0].body);
    uint8_t flag = 0;
    PERSON *about = nullptr;
    TEAM_BASE *team = nullptr;
    uint32_t chosen = 0;
    // Reads just the first four fields, as far as the chosen answer; the rest of the request is
    // not looked at here.
    ASSERT_TRUE(sent.read_char(flag) && get_database()->read_person_reference(about, sent) &&
                get_database()->read_team_reference(team, sent) && sent.read_unsigned_long(chosen));
    EXPECT_EQ(chosen, 0x8u) << "the history sends the pick it was left with";
    ACTION_EVENT cancel(SPECULATION::cancel_action);
    screen->handle_action(SPECULATION::cancel_action, cancel);
    shown.settle();
    // Checked by type and not against before, because the history builds the help screen anew.
    ASSERT_NE(dynamic_cast<HELP_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "back";

    // A screen opened from the item knows nothing of the cancelled pick: 0x8 is gone and the first
    // answer, 0x40, is chosen again. A pick survives only through the history's record.
    auto *anew = dynamic_cast<SPECULATION *>(story->screen_to_open());
    ASSERT_NE(anew, nullptr);
    SCREEN::get_current_screen()->goto_screen(anew);
    shown.settle();
    ASSERT_EQ(SCREEN::get_current_screen(), anew);
    ASSERT_TRUE(anew->is_data_received());
    EXPECT_EQ(anew->get_chosen_answer(), 0x40u) << "the first again";

    // Finish answers the item with the answer shown, and the screen goes back.
    ACTION_EVENT finish(SPECULATION::finish_action);
    // Nothing is picked this time, so Finish sends the 0x40 that the screen chose by itself, and
    // that value has to arrive in the item's answer_bits.
    anew->handle_action(SPECULATION::finish_action, finish);
    shown.settle();
    EXPECT_NE(dynamic_cast<HELP_SCREEN *>(SCREEN::get_current_screen()), nullptr) << "back";
    EXPECT_EQ(story->answer_bits, 0x40u);
    EXPECT_EQ(story->status(), answered);
}
