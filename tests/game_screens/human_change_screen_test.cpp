// The passing screen that changes the manager a window plays: what it sends the game for
// each change, that it does so once, and that the window's history forgets it. Its
// windowed test runs over a game the headless driver made of the tiny world.
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "club_side.h"

#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "game/widget_classes.h"
#include "game_screens/human_change_screen.h"
#include "game_screens/job_screen.h"
#include "managers/client_records/client_human.h"
#include "managers/human_non_players.h"
#include "database/persons/human_non_player.h"
#include "screen_framework/screen_history.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using change = HUMAN_CHANGE_SCREEN;

// Key under which the chosen person's index travels in the action event.
constexpr uint32_t person_key = 0x70657273u; // 'pers'

// One message as the screen handed it over. The bytes are copied at the moment of sending, so they
// can still be checked once the message itself is gone.
struct SENT
{
    int32_t code = 0;
    std::vector<uint8_t> bytes;
};

// Copies the whole message from its first byte, wherever writing left the position, and leaves the
// position behind the last byte read. A read that fails adds nothing, so the result can be shorter
// than the length.
std::vector<uint8_t> bytes_of(MESSAGE &message)
{
    std::vector<uint8_t> bytes;
    const int32_t length = message.get_length();
    message.seek(0);
    for (int32_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        if (message.read_char(byte))
            bytes.push_back(byte);
    }
    return bytes;
}

// The message ends with the person's reference.
bool ends_with_person(const std::vector<uint8_t> &sent, int32_t index)
{
    // The expected bytes come from the database's own writer rather than being spelled out here,
    // so the check follows the reference format. An index without a PERSON record gives false, as
    // the cast then yields null.
    QVOS_MSG expected;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    const auto *person = dynamic_cast<const PERSON *>(persons->get_record(index));
    if (!person || !get_database()->write_person_reference(person, expected, 0))
        return false;
    const std::vector<uint8_t> tail = bytes_of(expected);
    // The size test has to come first: it keeps the start of the comparison from falling before
    // the sent bytes. With 9 bytes sent and a 5-byte reference, bytes 4 to 8 are compared.
    return sent.size() >= tail.size() && std::equal(tail.begin(), tail.end(), sent.end() - static_cast<std::ptrdiff_t>(tail.size()));
}

// Keeps what it sends; passes it on to the game when told to.
class WATCHED_SCREEN : public HUMAN_CHANGE_SCREEN
{
public:
    WATCHED_SCREEN(uint32_t code, const EVENT &event, bool pass_on)
        : HUMAN_CHANGE_SCREEN(code, event), pass_on(pass_on)
    {
    }
    // Remembers the code for the send_message that follows, since that call is not given it.
    // Without pass_on the base is skipped and true returned, so the screen carries on as if the
    // message had begun.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        pending = code;
        return !pass_on || HUMAN_CHANGE_SCREEN::begin_message(message, code);
    }
    // Records before passing on, so what is kept is the message as the screen wrote it, whatever
    // the base then answers.
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        SENT made;
        made.code = pending;
        made.bytes = bytes_of(message);
        sent.push_back(made);
        return !pass_on || HUMAN_CHANGE_SCREEN::send_message(message, target);
    }

    // Mutable because begin_message is const and still has to leave the code here.
    mutable int32_t pending = 0;
    std::vector<SENT> sent;
    bool pass_on;
};

EVENT choice_of(int32_t person)
{
    ACTION_EVENT chosen(change::change_manager_code);
    chosen.set_value(person_key, TYPED_VALUE::construct_long(person));
    return chosen;
}

class HumanChangeScreen : public testing::Test
{
protected:
    // One world serves the whole suite. A failed start is kept in made, and SetUp reports it for
    // each test with the driver's reason.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        const HUMAN_NON_PLAYERS *registry = get_human_registry();
        ASSERT_TRUE(registry && registry->get_count() > 0);
        ann = registry->get_human(0)->get_index();
        // The window's list of the game's humans: Ann Lee and a second manager.
        CLIENT_GAME_STATE &state = get_client_game_state();
        // The client state outlives the test, so the list and the own human found here are put
        // back in TearDown.
        kept_humans = state.humans;
        kept_own = state.own_human;
        state.humans = new CLIENT_HUMAN_ARRAY;
        // Entry 0 is ann, entry 1 the other. The index ann - 1 has to belong to a real person too,
        // since the table test looks up that record to check the reference sent.
        for (const int32_t person : {ann, ann - 1}) {
            auto *human = new CLIENT_HUMAN;
            human->person = person;
            state.humans->add(human);
        }
        state.own_human = state.humans->get(0);
    }
    void TearDown() override
    {
        CLIENT_GAME_STATE &state = get_client_game_state();
        delete state.humans;
        state.humans = kept_humans;
        state.own_human = kept_own;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    int32_t ann = -1;
    CLIENT_HUMAN_ARRAY *kept_humans = nullptr;
    CLIENT_HUMAN *kept_own = nullptr;
};

std::unique_ptr<TINY_WORLD> HumanChangeScreen::world;
std::unique_ptr<HEADLESS_GAME> HumanChangeScreen::driver;
bool HumanChangeScreen::made = false;
TEAM *HumanChangeScreen::side = nullptr;

} // namespace

// Each case builds its screen twice: the first build sends its message, or none, and clears the
// code, so the second must add nothing.
TEST_F(HumanChangeScreen, EachChangeSendsItsCodeOnceAndOnlyForAKnownManager)
{
    CLIENT_GAME_STATE &state = get_client_game_state();
    struct CASE
    {
        uint32_t code;
        int32_t person;
        int32_t sent_code;       // 0: nothing sent
        // Checked only from 0 up; -2 means there is no person to look for.
        int32_t sent_person;
        int16_t own_afterwards;  // the list's index, -1 none
        const char *what;
    };
    const CASE cases[] = {
        {change::add_manager_code, -1, change::add_manager_request, -2, 0, "a new manager"},
        {change::change_manager_code, ann - 1, change::change_manager_request, ann - 1, 1, "another manager"},
        {change::change_manager_code, ann, change::change_manager_request, ann, 0, "the manager played already"},
        {change::change_manager_code, ann + 7, 0, -2, -1, "a manager the window does not know"},
        {change::no_code, ann, 0, -2, 0, "nothing to do"},
    };
    for (const CASE &test : cases) {
        // Reset for each case because the screen moves it: the unknown manager leaves it null,
        // which would otherwise carry over into the last case.
        state.own_human = state.humans->get(0);
        WATCHED_SCREEN screen(test.code, choice_of(test.person), false);
        screen.build_contents();
        // Fatal on a wrong count, because sent[0] is read next.
        ASSERT_EQ(screen.sent.size(), test.sent_code ? 1u : 0u) << test.what;
        if (test.sent_code) {
            EXPECT_EQ(screen.sent[0].code, test.sent_code) << test.what;
            if (test.sent_person >= 0) {
                EXPECT_TRUE(ends_with_person(screen.sent[0].bytes, test.sent_person)) << test.what;
            }
        }
        EXPECT_EQ(state.own_human, test.own_afterwards < 0 ? nullptr : state.humans->get(test.own_afterwards))
            << test.what;
        // A second build has nothing left to do.
        EXPECT_EQ(screen.get_code(), change::no_code) << test.what;
        screen.build_contents();
        EXPECT_EQ(screen.sent.size(), test.sent_code ? 1u : 0u) << test.what;
    }
    // One made from the history does nothing.
    MESSAGE stored(16);
    // Nothing was written to the message, so the rebuilt screen has no code to find there.
    HUMAN_CHANGE_SCREEN rebuilt(stored);
    EXPECT_EQ(rebuilt.get_code(), change::no_code);
    EXPECT_EQ(rebuilt.get_screen_id(), change::screen_id);
}

TEST_F(HumanChangeScreen, GoingBackPassesOverTheScreen)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768, true);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    CLIENT_GAME_STATE &state = get_client_game_state();
    auto *before = new JOB_SCREEN;
    game_window.first->goto_screen(before);
    game_window.settle(4);
    ASSERT_EQ(SCREEN::get_current_screen(), before);

    ASSERT_NE(before->get_state(), nullptr);
    // Taken while the job screen is current; after the action only the history is used, no longer
    // the screen's pointer.
    const SCREEN_HISTORY *history = before->get_state()->get_owner();
    ASSERT_NE(history, nullptr);
    // The global action opens the screen with the chosen manager, who becomes the
    // window's own at once.
    state.own_human = state.humans->get(1);
    // Starting from entry 1 makes the change to ann, entry 0, visible. Had she been the own human
    // already, the check below would pass without any change.
    EVENT chosen = choice_of(ann);
    EXPECT_TRUE(before->handle_action(change::change_manager_code, chosen));
    game_window.settle(4);
    EXPECT_EQ(state.own_human, state.humans->get(0));
    SCREEN *now = SCREEN::get_current_screen();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->get_screen_id(), change::screen_id);

    // Whatever the window shows next, its history has forgotten the change: the screen
    // before it is the newest entry, the one going back comes to.
    ASSERT_GT(history->get_count(), 0);
    for (int32_t i = 0; i < history->get_count(); ++i)
        EXPECT_NE(history->get(i)->get_screen_id(), change::screen_id) << i;
    // The newest entry has the highest index.
    EXPECT_EQ(history->get(history->get_count() - 1)->get_screen_id(), JOB_SCREEN::screen_id);
}
