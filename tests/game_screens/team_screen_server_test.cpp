// The club screen's game side over the screen protocol: requests go through the screen
// factory as the screen server hands them on, the replies reach a stand-in for the
// window's client manager, and the club screen reads them as a window would. The game is
// the tiny world made by the headless driver, with Ann Lee at a club's first team.
#include "message_bytes.h"
#include "plain_player.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "database/persons/player_ban.h"
#include "database/persons/player_injury.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_panels/filters/squad_filter.h"
#include "game_screens/team_screen.h"
#include "game_screens/team_screen_writers.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/tactics/human_tactics_data.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_manager.h"
#include "match/tactics_info.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <vector>

namespace {

// A nation's senior side whose squad may change today: a side called up for a match near
// at hand keeps its squad locked until the match.
inline bool is_open_senior_side(const TEAM *team)
{
    // A cast from null or from a club side gives null, so neither gets past the first test. The
    // kind test leaves out the nation's younger sides, and the squad question comes last, put to
    // senior national sides alone.
    const auto *side = dynamic_cast<const NATIONAL_TEAM *>(team);
    return side && side->get_kind() == TEAM_BASE::first_team && side->can_change_squad(true);
}

namespace columns = squad_columns;
using codes = TEAM_SCREEN::request_codes;

// These are the client keys that ask() puts into a request. The first counts as Ann's window, the
// second as a window with no manager behind it, so a test changes who asks by changing this number
// alone.
constexpr uint32_t human_window = 1;
constexpr uint32_t stranger_window = 99;

using REPLY = SCREEN_REPLY;


// What every club data reply starts with.
struct COMMON_REPLY
{
    // The fields stand in the order read_common fills them. The linked teams are reduced to their
    // count. The position and fixture name sent for a running match are read but not kept. A field
    // that was never reached keeps its starting value.
    TEAM_BASE *team = nullptr;
    uint32_t view = 0;
    uint8_t mode = 0;
    uint8_t linked_wanted = 0;
    uint8_t running = 0;
    int32_t linked_count = 0;
    uint8_t own = 0;
    FIXTURE_ID last_match;
    uint8_t flags = 0;
    PERSON *offered = nullptr;
};

// Reads the part in the order it was packed and stops at the first read that fails. On success the
// message stands just behind the common part, so the caller can check that nothing follows, as the
// fixtures test does, or go on with the tab's own data, as the season test does.
bool read_common(QVOS_MSG &message, COMMON_REPLY &common)
{
    DATABASE &database = *get_database();
    if (!database.read_team_reference(common.team, message) || !message.read_unsigned_long(common.view) ||
        !message.read_char(common.mode) || !message.read_char(common.linked_wanted) ||
        !message.read_char(common.running))
        return false;
    // The position and the fixture name are in the reply only when this byte is not zero. They
    // must be read under the same condition even though nobody looks at them, or the linked teams
    // would be read from the wrong place.
    if (common.running) {
        uint8_t position = 0;
        FIXTURE_NAME name;
        if (!message.read_char(position) || !name.unpack(message))
            return false;
    }
    TS_LINKED_TEAMS linked;
    if (!read_linked_teams(message, database, linked))
        return false;
    common.linked_count = linked.get_count();
    // The operands of && run from left to right, so their order here is the order in the message:
    // own, last match, flags, offered person. Reordering them would break the reading.
    return message.read_char(common.own) && common.last_match.unpack(message) &&
           message.read_char(common.flags) && database.read_person_reference(common.offered, message);
}

// The club screen as a window holds it, reading the replies it is handed; the requests
// it sends are kept, after the framework's header.
class READING_SCREEN : public TEAM_SCREEN
{
public:
    using TEAM_SCREEN::TEAM_SCREEN;
    // The header is four 32-bit values: 1, 7, the screen's id and the request code. That makes 16
    // bytes, the length send_message cuts off again, so a change to either needs the other changed
    // too. The 7 is the same serial that ask() puts into its key.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Nothing is really sent. The bytes behind the header replace those of the request before, so
    // `sent` holds the latest request alone. A test copies them into a message and hands it to
    // ask(), which supplies the code and the window by itself.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        constexpr int32_t header = 16;
        sent.assign(message.get_body() + header, message.get_body() + message.get_length());
        return true;
    }
    BYTES sent;
};

class TeamScreenServer : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(TEAM_SCREEN::screen_id);
    }
    // Taken down in the opposite order to the making: the window goes first, then the game it was
    // attached to.
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // This has to come first: when the game was not made there is no window either, and the
        // last line here would go through a null pointer. A fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        window->replies.clear();
    }

    static ACTUAL_COMP *running_comp()
    {
        // Takes the first active competition in table order and gives null when none is active.
        // Tests that build a match on it check the match's competition for null before they go on.
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count(); ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                return comp;
        return nullptr;
    }
    // A first team with players and another side, of a club of the running competition
    // that a new manager may take.
    static TEAM *a_side()
    {
        ACTUAL_COMP *running = running_comp();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *fallback = nullptr;
        // Without a running competition the loop does not start and the answer is null. A
        // competition without a nation accepts a club of any nation; otherwise the team's nation
        // must be the competition's own.
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is set before the session is asked whether the team can be taken, so
            // that the answer is given for a team of the running competition.
            team->set_division(running);
            if (!ADD_MANAGER_EDIT_SESSION::can_take_team(team) || team->get_players().get_count() == 0)
                continue;
            // A club with a second team ends the search at once, while the first suitable club
            // with one team is only remembered. With suitable clubs of 1, 1 and 3 teams the third
            // is returned; with clubs of 1 and 1 teams, the first.
            if (team->get_club()->get_team_count() > 1)
                return team;
            fallback = fallback ? fallback : team;
        }
        return fallback;
    }
    // Looked up from the side's manager at each call instead of being kept, so it follows the side
    // if its manager changes.
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    // Another club's first team, which Ann does not run.
    static TEAM *other_side()
    {
        // The first match in table order is taken, so repeated calls give the same team as long as
        // the teams and their squads stay as they are. Tests rely on this when they call it once
        // for the request and again for the screen that reads the reply.
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team != side && !team->is_national() && team->get_kind() == TEAM_BASE::first_team &&
                team->get_players().get_count() > 0)
                return team;
        return nullptr;
    }
    // A home match of the side in the running competition three days on.
    static FIXTURE next_home_match()
    {
        // This match is a plain value that is not filed in the game's calendar; tests hand its
        // address to the code that needs a next match. The holiday test files a match of its own
        // instead, because there the game has to find it by itself.
        FIXTURE next;
        next.competition = running_comp();
        next.home_team = side;
        next.away_team = other_side();
        next.date.assign_short_date(QV_SHORT_DATE(get_database()->get_current_date()).add_days(3));
        return next;
    }
    // A plain player born in the given year, taken on by the side for a test.
    static ACTUAL_PLAYER *take_on_player(uint16_t born)
    {
        // These lists are static so that the data handed to them outlives the call and the test:
        // the player's record stays in the persons table, and let_go does not take it out.
        static std::vector<std::unique_ptr<PERSON_DATA>> personal;
        static std::vector<std::unique_ptr<PLAYING_DATA>> playing;
        ACTUAL_PLAYER *player = make_plain_player(personal, playing, born);
        get_database()->get_table(table_ids::persons)->add_record(player);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        // Membership is held on both sides, in the side's list and in the player's own team, and
        // the two must agree. let_go undoes exactly these two steps.
        side->get_players().add(entry);
        player->set_club_team(side);
        return player;
    }
    // The side lets a man go: he is off its list and of no team.
    static void let_go(PLAYER *player)
    {
        // Running from the end keeps the indices still to be visited valid after a removal, and it
        // takes out every entry for the man should he be listed twice.
        for (int32_t i = side->get_players().get_count() - 1; i >= 0; --i)
            if (side->get_players().get(i).get() == player)
                side->get_players().remove(i, false, true);
        player->set_club_team(nullptr);
    }
    // An injury from today that keeps him out for ninety days.
    static bool injure(ACTUAL_PLAYER *player)
    {
        // Ninety days reach far beyond the matches used here, which are three days on, so the man
        // is out for them whatever the exact day count. The result says whether the player took
        // the injury, and callers assert it.
        auto *injury = new PLAYER_INJURY;
        injury->injury_date = QV_SHORT_DATE(get_database()->get_current_date());
        injury->light_training_day = 60;
        injury->days_out = 90;
        return player->add_injury(injury);
    }
    static TEAM *national_side()
    {
        // Null when no senior national side may change its squad on the game's current day, which
        // is why the tests that use this check the result before going on.
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && is_open_senior_side(team))
                return team;
        return nullptr;
    }

    // The common part of a request.
    static void common(QVOS_MSG &message, const TEAM_BASE *team, uint32_t view, uint8_t mode = 0,
                       const CLUB *club = nullptr)
    {
        // The order of these writes is the layout the server reads. A tab's own part, such as the
        // kind and season of the transfers tab, is written after this call. Passing a null team
        // with a club asks for the club without saying which of its teams.
        DATABASE::write_team_reference(team, message, 0, false);
        DATABASE::write_club_reference(club, message);
        DATABASE::write_record_reference_16(nullptr, message);
        message.write_char(mode);
        message.write_long(-1);
        message.write_char(0);
        message.write_unsigned_long(view);
    }
    struct SQUAD_CHANGE
    {
        // As built, this stands for no change, and the server answers with the whole list. The
        // -100 is kept apart from -1, which the tests send in `to` beside a real person's index in
        // `from`.
        int32_t from = -100;
        int32_t to = -100;
        uint8_t place = 255;
        uint8_t availability = 0;
    };
    static const std::vector<TS_SQUAD_FIELD> &fields()
    {
        // The request and the screen that reads the reply must use the same columns in the same
        // order. Tests that build the request here therefore replace the screen's own columns with
        // this list before it reads.
        static const std::vector<TS_SQUAD_FIELD> list = {{columns::positions, 0}, {columns::age, 0}};
        return list;
    }
    static void squad_request(QVOS_MSG &message, const TEAM_BASE *team, const SQUAD_CHANGE &change,
                              uint8_t mode = 0)
    {
        // Behind the common part come the number of columns in one byte, a type and kind byte for
        // each column, an unset filter and then the change. With the two columns used here that is
        // a 2 followed by four bytes. The remaining -1 and 255 values keep their places in the
        // layout and ask for nothing.
        common(message, team, TEAM_SCREEN::squad_view, mode);
        message.write_char(uint8_t(fields().size()));
        for (const TS_SQUAD_FIELD &field : fields()) {
            message.write_char(field.type);
            message.write_char(field.kind);
        }
        SQUAD_FILTER().pack(message);
        message.write_long(change.from);
        message.write_long(change.to);
        message.write_char(change.place);
        message.write_long(-1);
        message.write_char(change.availability);
        message.write_long(-1);
        message.write_char(255);
        message.write_long(-1);
        message.write_char(255);
    }

    // The request handed to the game's screen server, and the replies the window got.
    static std::vector<REPLY> ask(int32_t code, QVOS_MSG &message, uint32_t from_window = human_window)
    {
        // Both lists are emptied first, so what is found afterwards was brought by this request
        // alone. Tests can then take an empty result as proof that the server stayed silent.
        window->replies.clear();
        window->recent_lists.clear();
        // The message was just written and stands at its end; it has to be rewound for the factory
        // to read it from the first byte.
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        // This key decides whose request it is; the body of the message says nothing about the
        // sender.
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = TEAM_SCREEN::screen_id;
        key.request_code = code;
        create_screen(TEAM_SCREEN::screen_id, screen_factory_modes::server, &message, &key);
        // When process 0 is a kernel it runs one step before the replies are collected, so replies
        // sent during that step are counted as well.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        // The caller gets its own copy, which outlives the clearing at the next call. The lists of
        // recent teams are not part of it; a test that wants them reads them from the window
        // before asking again.
        return window->replies;
    }
    static void body_message(QVOS_MSG &message, const REPLY &reply) { fill_message(message, reply.body); }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TeamScreenServer::world;
std::unique_ptr<HEADLESS_GAME> TeamScreenServer::driver;
std::unique_ptr<WINDOW_STAND_IN> TeamScreenServer::window;
bool TeamScreenServer::made = false;
TEAM *TeamScreenServer::side = nullptr;

TEST_F(TeamScreenServer, AClubWithoutATeamShowsItsFirstTeamAndTheFixturesTabGetsTheCommonPartAlone)
{
    ASSERT_NE(ann(), nullptr);
    QVOS_MSG request;
    common(request, nullptr, TEAM_SCREEN::fixtures_view, 0, side->get_club());
    const std::vector<REPLY> replies = ask(codes::get_data, request);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, TEAM_SCREEN::club_data_reply);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    COMMON_REPLY part;
    ASSERT_TRUE(read_common(reply, part));
    EXPECT_EQ(part.team, side);
    EXPECT_EQ(part.own, 1);
    EXPECT_GT(part.linked_count, 0);
    EXPECT_TRUE(reply.at_end()) << "nothing follows the common part";

    // The screen opened for the club takes the team the reply names.
    READING_SCREEN screen(side->get_club());
    screen.set_tab(TEAM_SCREEN::fixtures_view);
    // The first message has been read to its end by read_common, so the screen gets a fresh one
    // filled from the same body.
    QVOS_MSG again;
    body_message(again, replies[0]);
    screen.read_data(TEAM_SCREEN::club_data_reply, again);
    EXPECT_EQ(screen.get_team(), side);
    EXPECT_TRUE(screen.is_own_team());
    EXPECT_TRUE(screen.is_data_received());
    EXPECT_GT(screen.get_linked_teams().get_count(), 0);
}

TEST_F(TeamScreenServer, RegistrationAndNumbersModesListNoLinkedTeamsAndNoLastMatch)
{
    // Each row pairs a mode byte with the one flag the reply must carry. The flags are compared
    // whole, so any further flag set beside the expected one fails the test too.
    const struct
    {
        uint8_t mode;
        uint8_t flags;
    } cases[] = {{1, TEAM_SCREEN::status_flags::registration}, {3, TEAM_SCREEN::status_flags::squad_numbers}};
    for (const auto &c : cases) {
        QVOS_MSG request;
        common(request, other_side(), TEAM_SCREEN::fixtures_view, c.mode);
        const std::vector<REPLY> replies = ask(codes::get_data, request);
        ASSERT_EQ(replies.size(), 1u) << int(c.mode);
        QVOS_MSG reply;
        body_message(reply, replies[0]);
        COMMON_REPLY part;
        ASSERT_TRUE(read_common(reply, part)) << int(c.mode);
        EXPECT_EQ(part.linked_count, 0) << int(c.mode);
        // A missing last match is recognised by comparing it with a default-built id, so the test
        // does not depend on the values that an empty id holds.
        EXPECT_EQ(part.last_match.get_team_index(), FIXTURE_ID().get_team_index()) << int(c.mode);
        EXPECT_EQ(part.last_match.get_date_key(), FIXTURE_ID().get_date_key()) << int(c.mode);
        EXPECT_EQ(part.flags, c.flags) << int(c.mode);
    }
}

TEST_F(TeamScreenServer, StatusFlagsFollowTheHumansSessions)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    ASSERT_NE(sessions, nullptr);
    // The session is what makes the favourite and take-control flags appear. The manager holds it
    // from here on, and the discard at the end of the test removes it again so that later tests
    // see Ann without it.
    auto *adding = new ADD_MANAGER_EDIT_SESSION(ann());
    ASSERT_TRUE(sessions->add_edit_session(ann(), adding));
    TEAM *other = other_side();
    // The test asks the same rule the flag stands for instead of assuming an answer for the
    // generated club. If the team can be taken, the third case expects the favourite and
    // take-control flags together; if not, the favourite flag alone.
    const bool takeable = ADD_MANAGER_EDIT_SESSION::can_take_team(other);
    const struct
    {
        const char *what;
        uint32_t from;
        TEAM_BASE *team;
        uint8_t mode;
        uint8_t flags;
    } cases[] = {
        // Without a human the sessions are not asked.
        {"no human", stranger_window, other, 0, 0},
        {"the club may be his favourite", human_window, side, 0, TEAM_SCREEN::status_flags::favourite_club},
        {"another club", human_window, other, 0,
         uint8_t(TEAM_SCREEN::status_flags::favourite_club |
                 (takeable ? TEAM_SCREEN::status_flags::take_control : 0))},
        {"registration", human_window, other, 1, TEAM_SCREEN::status_flags::registration},
    };
    for (const auto &c : cases) {
        QVOS_MSG request;
        common(request, c.team, TEAM_SCREEN::fixtures_view, c.mode);
        const std::vector<REPLY> replies = ask(codes::get_data, request, c.from);
        ASSERT_EQ(replies.size(), 1u) << c.what;
        QVOS_MSG reply;
        body_message(reply, replies[0]);
        COMMON_REPLY part;
        ASSERT_TRUE(read_common(reply, part)) << c.what;
        EXPECT_EQ(part.flags, c.flags) << c.what;
    }
    sessions->discard_edit_session(ann(), adding);
}

TEST_F(TeamScreenServer, TheNewManagersChoicesTakeOnlyWhatTheirSessionAccepts)
{
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    auto *adding = new ADD_MANAGER_EDIT_SESSION(ann());
    ASSERT_TRUE(sessions->add_edit_session(ann(), adding));
    TEAM *nation_side = national_side();
    TEAM *other = other_side();
    ASSERT_TRUE(nation_side && other);
    constexpr int32_t open_screen = -989;
    // The cases run in order on one session, and the order matters. The first expects no favourite
    // yet and the second sets one. The third expects that same favourite again, which shows that
    // the refused opponent left the earlier choice alone.
    const struct
    {
        const char *what;
        int32_t code;
        TEAM *team;
        int32_t favourite;
        bool answered;
    } cases[] = {
        // A national side has no club to take.
        {"a nation as favourite", codes::choose_favourite_club, nation_side, ADD_MANAGER_EDIT_SESSION::no_favourite_club,
         false},
        {"a club as favourite", codes::choose_favourite_club, other, other->get_club()->get_unique_id(), true},
        // Without a friendly being arranged no opponent is taken.
        {"a friendly opponent", codes::choose_friendly_opponent, other, other->get_club()->get_unique_id(), false},
    };
    for (const auto &c : cases) {
        QVOS_MSG request;
        common(request, c.team, TEAM_SCREEN::fixtures_view);
        const std::vector<REPLY> replies = ask(c.code, request);
        EXPECT_EQ(adding->favourite_club_id, c.favourite) << c.what;
        // The count is asserted before the reply is looked at, so a missing answer ends the test
        // instead of reading past the end of an empty list.
        ASSERT_EQ(replies.size(), c.answered ? 1u : 0u) << c.what;
        if (c.answered) {
            EXPECT_EQ(replies[0].code, open_screen) << c.what;
        }
    }
    sessions->discard_edit_session(ann(), adding);
}

TEST_F(TeamScreenServer, TheSquadListComesWholeWithoutAChangeAndOnlyTheSelectionWithOne)
{
    QVOS_MSG request;
    squad_request(request, side, SQUAD_CHANGE());
    std::vector<REPLY> replies = ask(codes::get_data, request);
    ASSERT_EQ(replies.size(), 1u);
    READING_SCREEN screen(side, nullptr);
    // The screen starts with columns of its own. They are swapped for the requested ones before
    // the reply is read, so that each row is taken apart as it was packed.
    screen.get_squad_columns().clear(false, false);
    for (const TS_SQUAD_FIELD &field : fields())
        screen.get_squad_columns().add(field);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    screen.read_data(TEAM_SCREEN::club_data_reply, reply);
    ASSERT_TRUE(screen.is_data_received());
    // Kept to compare with the count after the second reply, which carries no rows.
    const int32_t listed = screen.get_squad_rows().get_count();
    EXPECT_GT(listed, 0);
    EXPECT_TRUE(screen.is_selection_editable());
    EXPECT_FALSE(screen.get_selection().places[0].position.is_empty()) << "the places are named";
    EXPECT_GT(screen.get_saved_tactics().get_count(), 0);

    // He puts a player into place 3: the reply carries the selection and the numbers.
    PERSON *picked = screen.get_squad_rows().get(0)->person;
    // `from` holds the person's index, not his row in the list. `place` counts from 0 and is the
    // same number that get_selected_player and the screen's places use.
    SQUAD_CHANGE change;
    change.from = picked->get_index();
    change.to = -1;
    change.place = 3;
    QVOS_MSG changing;
    squad_request(changing, side, change);
    replies = ask(codes::get_data, changing);
    ASSERT_EQ(replies.size(), 1u);
    TACTICS_MANAGER *tactics = get_tactics_manager();
    // The game's own selection is checked as well as the reply, so a reply that merely echoed the
    // request would not be enough.
    EXPECT_EQ(tactics->get_selected_player(side, 3, TACTICS_MANAGER::current_set), picked);
    QVOS_MSG changed;
    body_message(changed, replies[0]);
    // The same screen object reads this reply on purpose. Its rows come from the first one, so an
    // equal count shows that a reply with the selection alone does not wipe them.
    screen.read_data(TEAM_SCREEN::club_data_reply, changed);
    EXPECT_EQ(screen.get_selection().places[3].person, picked);
    EXPECT_EQ(screen.get_squad_rows().get_count(), listed) << "the rows are kept";

    // A place outside the 23 changes nothing and gets no answer.
    change.place = 100;
    // A different man is sent this time. If the request took effect on place 3 after all, the
    // check at the end would find him there instead of the first one. The list must hold at least
    // two rows for this.
    change.from = screen.get_squad_rows().get(1)->person->get_index();
    QVOS_MSG outside;
    squad_request(outside, side, change);
    EXPECT_TRUE(ask(codes::get_data, outside).empty());
    EXPECT_EQ(tactics->get_selected_player(side, 3, TACTICS_MANAGER::current_set), picked);
}

TEST_F(TeamScreenServer, ANationalSidesSquadComesWithItsSizeRuleAndAClubsWithNone)
{
    TEAM *nation_side = national_side();
    ASSERT_NE(nation_side, nullptr);
    // Turns each rule into a text of kind, direction, limit and present value, so one comparison
    // covers the number of rules, their order and their contents. A side with a limit of 23 and 20
    // players would give "9 -1 23 20".
    const auto rules_of = [](TEAM *team) {
        QVOS_MSG request;
        squad_request(request, team, SQUAD_CHANGE());
        std::vector<REPLY> replies = ask(codes::get_data, request);
        READING_SCREEN screen(team, nullptr);
        screen.get_squad_columns().clear(false, false);
        for (const TS_SQUAD_FIELD &field : fields())
            screen.get_squad_columns().add(field);
        std::vector<std::string> out;
        // An ASSERT cannot be used in a lambda that returns a value. A missing reply is returned
        // as a text of its own instead, so it cannot pass for a club without rules, whose list is
        // empty.
        if (replies.size() != 1)
            return std::vector<std::string>{"no reply"};
        QVOS_MSG reply;
        body_message(reply, replies[0]);
        screen.read_data(TEAM_SCREEN::club_data_reply, reply);
        const SQUAD_SELECTION_RULES &rules = screen.get_registration_rules();
        for (int32_t i = 0; i < rules.get_count(); ++i)
            out.push_back(std::to_string(rules.get_rule(i)->kind) + " " + std::to_string(rules.get_rule(i)->direction) +
                          " " + std::to_string(rules.get_rule(i)->limit) + " " +
                          std::to_string(screen.get_registration_values().get_value(i)));
        return out;
    };
    auto *national = dynamic_cast<NATIONAL_TEAM *>(nation_side);
    ASSERT_NE(national, nullptr);
    // Limit and count are taken from the side itself, so the expectation holds for whichever
    // national side the world offers. The kind and the direction are fixed.
    const std::string size_rule = "9 -1 " + std::to_string(national->squad_size) + " " +
                                  std::to_string(national->get_players().get_count());
    EXPECT_EQ(rules_of(nation_side), std::vector<std::string>{size_rule});
    EXPECT_EQ(rules_of(side), std::vector<std::string>{});
}

TEST_F(TeamScreenServer, TheScreensSquadRequestCarriesItsChangeOnce)
{
    READING_SCREEN screen(side, nullptr);
    PLAYER *picked = side->get_players().get(0).get();
    // The change is only stored here. request_refresh packs it into a request, which the screen's
    // send_message keeps in `sent`.
    screen.set_selection_change(picked->get_index(), -1, 6);
    screen.request_refresh();
    QVOS_MSG request;
    fill_message(request, screen.sent);
    std::vector<REPLY> replies = ask(codes::get_data, request);
    // One reply shows that the packed request was understood, yet the screen does not read it. It
    // therefore still has no rows when the second request is made, and the check further down
    // depends on that.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(get_tactics_manager()->get_selected_player(side, 6, TACTICS_MANAGER::current_set), picked);
    // Sent once: the next request asks for the whole list again.
    screen.request_refresh();
    QVOS_MSG again;
    fill_message(again, screen.sent);
    replies = ask(codes::get_data, again);
    ASSERT_EQ(replies.size(), 1u);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    screen.read_data(TEAM_SCREEN::club_data_reply, reply);
    // Had the change gone out a second time, the reply would hold the selection without rows, and
    // this screen, which has read nothing before, would show none. Rows here therefore prove that
    // the change was dropped after the first sending.
    EXPECT_GT(screen.get_squad_rows().get_count(), 0);
    EXPECT_EQ(screen.get_selection().places[6].person, picked);
}

TEST_F(TeamScreenServer, ThePlayersOfAnotherClubCannotBePicked)
{
    TEAM *other = other_side();
    ASSERT_NE(other, nullptr);
    PLAYER *stranger = other->get_players().get(0).get();
    SQUAD_CHANGE change;
    // The request is well formed, and its place lies within the selection. The one thing wrong
    // with it is that the man belongs to another club.
    change.from = stranger->get_index();
    change.to = -1;
    change.place = 5;
    QVOS_MSG request;
    squad_request(request, side, change);
    EXPECT_TRUE(ask(codes::get_data, request).empty());
    // Compared with the stranger and not with null, because the place may hold one of the side's
    // own men.
    EXPECT_NE(get_tactics_manager()->get_selected_player(side, 5, TACTICS_MANAGER::current_set), stranger);
}

TEST_F(TeamScreenServer, TheTeamSelectionRequestsActOnlyForHisOwnSides)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    PLAYER *first = side->get_players().get(0).get();
    // Someone is put into the first place directly, so that there is a selection to lose.
    // Otherwise a request that was wrongly obeyed would look the same as one that was ignored.
    ASSERT_TRUE(tactics->place_player(side, first, 0, TACTICS_MANAGER::current_set));
    // Another club's side, or a window without a manager: nothing changes, nothing is sent.
    TEAM *other = other_side();
    for (const auto &[team, from] :
         {std::pair<TEAM *, uint32_t>{other, human_window}, {side, stranger_window}}) {
        // Each of the two cases has a single thing wrong: the right window with someone else's
        // side, then his side with the wrong window. Place 0 is checked after both, since either
        // could have emptied it.
        QVOS_MSG request;
        common(request, team, TEAM_SCREEN::squad_view);
        EXPECT_TRUE(ask(codes::clear_selection, request, from).empty());
    }
    EXPECT_EQ(tactics->get_selected_player(side, 0, TACTICS_MANAGER::current_set), first);
    // His own side: emptied, and the screen is told to ask again.
    QVOS_MSG own;
    common(own, side, TEAM_SCREEN::squad_view);
    const std::vector<REPLY> replies = ask(codes::clear_selection, own);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, TEAM_SCREEN::refresh_reply);
    EXPECT_EQ(tactics->get_selected_player(side, 0, TACTICS_MANAGER::current_set), nullptr);
}

// Pick Team on a side whose fit men are mostly generated ones, as the game fills a squad
// short of players: the injured forward of the eleven gives up his place, every place of
// the eleven is filled, and no generated man is marked out of contract, since he holds
// no contract to run out.
TEST_F(TeamScreenServer, PickTeamFillsTheElevenWhenAForwardIsHurt)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    FIXTURE next = next_home_match();
    ASSERT_NE(next.competition, nullptr);
    // Starting from an empty selection makes the numbers below exact: whoever is found in a place
    // later was put there by this test.
    ASSERT_TRUE(tactics->clear_selection(side, TACTICS_MANAGER::current_set));

    // Generated men of every line, goalkeepers to forwards, the game's own kind of filler.
    std::vector<PLAYER *> added;
    // Four more men than the eleven needs, so 15 of them. This leaves the picking some choice and
    // does not make it depend on the few men the side already has.
    for (int32_t n = 0; n < TACTICS::slot_count + 4; ++n) {
        auto *filler = dynamic_cast<VIRTUAL_PLAYER *>(create_person(person_kinds::virtual_player));
        ASSERT_NE(filler, nullptr);
        const uint8_t line = uint8_t(n < 2 ? 1 : 2 + (n % 3));
        filler->set_position_code(uint8_t((line << VIRTUAL_PLAYER::line_shift) | 2));
        filler->set_team(side);
        get_database()->get_table(table_ids::persons)->add_record(filler);
        ASSERT_TRUE(side->get_club()->add_person(filler, job_codes::player, side, nullptr, 255));
        added.push_back(filler);
    }
    // The injury needs an ACTUAL_PLAYER, which the generated men are not, so one plain player is
    // taken on for it.
    ACTUAL_PLAYER *hurt = take_on_player(1979);
    added.push_back(hurt);
    ASSERT_TRUE(injure(hurt));
    const int32_t forward_slot = 9;
    // He is already injured when he is placed, and the placing is still accepted. Leaving him out
    // is the work of the session below.
    ASSERT_TRUE(tactics->place_player(side, hurt, forward_slot, TACTICS_MANAGER::current_set));

    TEAM_SELECTION_EDIT_SESSION *session = find_team_selection_session(ann(), side, true);
    ASSERT_NE(session, nullptr);
    // The return value is the number of men taken out. He is the only one selected at this point,
    // so it must be 1. It runs before the picking, which then finds his place free.
    EXPECT_EQ(session->leave_out_unavailable(&next), 1);
    session->auto_select(&next, nullptr);
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        const PLAYER *player = tactics->get_selected_player(side, slot, TACTICS_MANAGER::current_set);
        EXPECT_NE(player, nullptr) << "place " << slot << " left empty";
        EXPECT_NE(player, hurt) << slot;
    }

    // The status depends on the side being shown and on the next match, so both are set before any
    // player is asked about.
    SQUAD_ROW_CONTEXT context;
    context.shown = side;
    context.next_fixture = &next;
    int32_t generated = 0;
    for (int32_t i = 0; i < side->get_players().get_count(); ++i) {
        const PLAYER *player = side->get_players().get(i).get();
        if (!player || !player->is_virtual())
            continue;
        ++generated;
        // The top bit of the status value is the out-of-contract mark. The other bits may be
        // anything here, so the test looks at this one alone.
        EXPECT_EQ(squad_status_value(player, context) & 0x8000000u, 0u) << "generated man " << i;
    }
    // Without this the loop above would also pass on a side with no generated men at all, having
    // checked nothing.
    EXPECT_GE(generated, TACTICS::slot_count);

    // The selection is emptied before the men are let go, so that no place is left holding someone
    // who is no longer on the side's list.
    tactics->clear_selection(side, TACTICS_MANAGER::current_set);
    for (PLAYER *player : added)
        let_go(player);
}

// Pick Team picks a side for the next match: a man banned in its competition and an
// injured one, though placed in the eleven, give up their places and are not picked again.
TEST_F(TeamScreenServer, PickingASideLeavesOutTheBannedAndTheInjured)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    FIXTURE next = next_home_match();
    ASSERT_NE(next.competition, nullptr);
    const QV_SHORT_DATE match_day(next.date);
    ASSERT_TRUE(tactics->clear_selection(side, TACTICS_MANAGER::current_set));

    // Two men of the side who can be banned and hurt: the generated world's squads are
    // mostly generated players, so the side takes on two of its own for the test.
    std::vector<ACTUAL_PLAYER *> real;
    for (int32_t n = 0; n < 2; ++n)
        real.push_back(take_on_player(1980));
    ACTUAL_PLAYER *banned = real[0];
    ACTUAL_PLAYER *injured = real[1];
    ASSERT_NE(banned, nullptr);
    ASSERT_NE(injured, nullptr);
    // The ban runs for one match and is tied to the competition of the next one. Its date lies in
    // 1900, long before the match, and the check below still finds him suspended, so it is the
    // match count that keeps him out.
    auto *ban = new PLAYER_BAN;
    ban->rule = 0;
    ban->matches = 1;
    ban->until_date = QV_SHORT_DATE(0, 1900);
    ban->set_comp_scope(next.competition);
    ASSERT_TRUE(banned->add_ban(ban));
    ASSERT_TRUE(injure(injured));
    uint8_t reason = 0;
    // Both men are first shown to be unavailable, each for the intended reason. Without this the
    // final checks could pass for some other cause, such as the picking simply preferring better
    // players.
    ASSERT_FALSE(banned->get_availability(side, match_day, &next, reason, nullptr));
    EXPECT_EQ(reason, unavailable_reasons::suspended);
    ASSERT_FALSE(injured->get_availability(side, match_day, &next, reason, nullptr));
    EXPECT_EQ(reason, unavailable_reasons::injured);
    // Places 9 and 10 are the last two of the eleven, counted from 0. Both men stand there before
    // the session is asked, so the 2 expected below is these two and nobody else.
    ASSERT_TRUE(tactics->place_player(side, banned, 9, TACTICS_MANAGER::current_set));
    ASSERT_TRUE(tactics->place_player(side, injured, 10, TACTICS_MANAGER::current_set));

    TEAM_SELECTION_EDIT_SESSION *session = find_team_selection_session(ann(), side, true);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->leave_out_unavailable(&next), 2);
    session->auto_select(&next, nullptr);

    // The loop covers the whole selection and not just the eleven, so neither man may turn up
    // among the substitutes either.
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        const PLAYER *player = tactics->get_selected_player(side, slot, TACTICS_MANAGER::current_set);
        EXPECT_NE(player, banned) << slot;
        EXPECT_NE(player, injured) << slot;
    }
    EXPECT_EQ(session->leave_out_unavailable(&next), 0) << "a picked side leaves nobody to take out";

    tactics->clear_selection(side, TACTICS_MANAGER::current_set);
    for (ACTUAL_PLAYER *player : real)
        let_go(player);
}

// Back from a holiday on which he kept his selection, he finds a side that can play the
// next match: the man who left the club while he was away and the one hurt meanwhile no
// longer hold their places, and every place of the eleven is filled with a man of his club.
TEST_F(TeamScreenServer, ComingBackFromHolidayFindsASideThatCanPlay)
{
    TACTICS_MANAGER *tactics = get_tactics_manager();
    GAME *game = get_game();
    ASSERT_NE(game, nullptr);
    const QV_SHORT_DATE today(get_database()->get_current_date());
    // The side's next match, filed in the game's calendar for the return to find.
    COMP_MANAGER *comps = get_comp_manager();
    // Unlike the match in the other tests, this one is made with new and handed to the competition
    // manager, because the holiday calls are given no match and have to look one up. It is taken
    // out of the calendar at the end of the test.
    auto *match = new FIXTURE;
    match->competition = running_comp();
    match->home_team = side;
    match->away_team = other_side();
    match->fixture_kind = 2;
    match->date.assign_short_date(today.add_days(3));
    ASSERT_NE(match->competition, nullptr);
    ASSERT_TRUE(comps->insert_fixture(match));
    const FIXTURE *next = comps->find_fixture(today, today.add_days(200), side, nullptr, nullptr, true);
    // The search covers the next 200 days and must return this very object. If the game already
    // had an earlier match for the side, the rest of the test would be checking availability for
    // the wrong day.
    ASSERT_EQ(next, match);

    // The tiny world's side is too small for a squad: it takes on enough men of its own
    // for an eleven, a bench and a few to spare.
    std::vector<ACTUAL_PLAYER *> real;
    // Six more than the eleven, so 17 men. Two of them are lost during the holiday, which leaves
    // 15 for the return to choose from.
    for (int32_t n = 0; n < TACTICS::slot_count + 6; ++n)
        real.push_back(take_on_player(1981));
    ASSERT_TRUE(tactics->clear_selection(side, TACTICS_MANAGER::current_set));
    TEAM_SELECTION_EDIT_SESSION *session = find_team_selection_session(ann(), side, true);
    ASSERT_NE(session, nullptr);
    // The second argument limits who may be picked, here to men of the side's own club. The lambda
    // captures nothing, since `side` is a static member.
    session->auto_select(next, [](const PLAYER *player) { return player->get_club() == side->get_club(); });
    // The session has done its work and is closed here, so Ann goes on holiday without a selection
    // session left open from this test.
    get_edit_session_manager()->discard_edit_session(ann(), session);
    // A defender and a forward of his eleven are two men taken on here, who will leave
    // and get hurt.
    const int32_t leaver_slot = 4;
    const int32_t hurt_slot = 9;
    ACTUAL_PLAYER *leaver = real[0];
    ACTUAL_PLAYER *hurt = real[1];
    // The two men are put in by hand after the automatic choice, so the test knows exactly which
    // places will be affected, whoever was picked for them.
    ASSERT_TRUE(tactics->place_player(side, leaver, leaver_slot, TACTICS_MANAGER::current_set));
    ASSERT_TRUE(tactics->place_player(side, hurt, hurt_slot, TACTICS_MANAGER::current_set));

    SELECT_SCREEN_INFO key;
    key.connection = -1;
    // The holiday call is told who is going by the window key, so it has to be the one that
    // belongs to Ann.
    key.client_key = human_window;
    const QV_SHORT_DATE until = today.add_days(28);
    game->set_manager_holiday(key, 1, nullptr, HUMAN_NON_PLAYER::keep_selection_option, &until, 0, nullptr);
    ASSERT_TRUE(ann()->away);
    // The kept selection is a record of its own that names men by index. After the leaver has gone
    // it still points to him although his live place is empty, so putting it back unchanged would
    // bring him into the side again.
    EXPECT_EQ(ann()->kept_selection[leaver_slot].person, leaver->get_index());

    // While he is away one man leaves the club and another is hurt.
    ASSERT_TRUE(tactics->remove_player_from_club_selections(side->get_club(), leaver, TACTICS_MANAGER::current_set));
    let_go(leaver);
    ASSERT_TRUE(injure(hurt));
    // The two losses leave different marks on the selection: the leaver's place is already empty,
    // while the hurt man still stands in his. The return has to deal with both.
    EXPECT_EQ(tactics->get_selected_player(side, leaver_slot, TACTICS_MANAGER::current_set), nullptr);
    EXPECT_EQ(tactics->get_selected_player(side, hurt_slot, TACTICS_MANAGER::current_set), hurt);

    game->set_manager_holiday(key, 0, ann(), 0, nullptr, 1, nullptr);
    ASSERT_FALSE(ann()->away);
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        const PLAYER *player = tactics->get_selected_player(side, slot, TACTICS_MANAGER::current_set);
        // This must be a fatal check, as the next lines use the player.
        ASSERT_NE(player, nullptr) << slot;
        EXPECT_EQ(player->get_club(), side->get_club()) << slot;
        uint8_t reason = 0;
        EXPECT_TRUE(player->get_availability(side, QV_SHORT_DATE(next->date), next, reason, nullptr)) << slot;
    }
    // Beyond the eleven a place may be empty, so here the whole selection is only searched for the
    // two men and not checked for being full.
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        const PLAYER *player = tactics->get_selected_player(side, slot, TACTICS_MANAGER::current_set);
        EXPECT_NE(player, hurt) << slot;
        EXPECT_NE(player, leaver) << slot;
    }

    tactics->clear_selection(side, TACTICS_MANAGER::current_set);
    // `next` and `match` are the same object, and neither is used after it has left the calendar.
    EXPECT_TRUE(comps->remove_fixture(*next));
    for (ACTUAL_PLAYER *player : real)
        let_go(player);
}

TEST_F(TeamScreenServer, DeletingHisOnlyTacticDeletesNothingAndTheTacticsFollow)
{
    HUMAN_TACTICS_DATA *data = get_tactics_manager()->find_human_tactics_data(ann());
    ASSERT_NE(data, nullptr);
    int32_t own_sets = 0;
    // Adds 1 for each saved set that belongs to the side. An empty entry fails the first half of
    // the test and is not followed. The assertion then makes sure he has exactly one, as with two
    // a deletion would be a proper request.
    for (int16_t i = 0; i < data->get_count(); ++i)
        own_sets += data->get_tactics_info(i) && data->get_tactics_info(i)->get_team() == side;
    ASSERT_EQ(own_sets, 1);
    // This counts all his saved sets, whichever team they are for, so a deletion that hit another
    // team's set would be noticed as well.
    const int16_t before = data->get_count();
    QVOS_MSG request;
    common(request, side, TEAM_SCREEN::squad_view);
    const std::vector<REPLY> replies = ask(codes::delete_tactic, request);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, TEAM_SCREEN::tactics_reply);
    EXPECT_EQ(data->get_count(), before);
    READING_SCREEN screen(side, nullptr);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    screen.read_data(TEAM_SCREEN::tactics_reply, reply);
    // A reply comes although nothing was deleted, and it must still list the one tactic, so the
    // screen ends up showing what the game holds.
    EXPECT_EQ(screen.get_saved_tactics().get_count(), 1);
}

TEST_F(TeamScreenServer, ATacticNameLongerThanTheLimitIsRefused)
{
    HUMAN_TACTICS_DATA *data = get_tactics_manager()->find_human_tactics_data(ann());
    const int16_t before = data->get_count();
    QVOS_MSG request;
    common(request, side, TEAM_SCREEN::squad_view);
    // One character more than the limit is the shortest name that must be refused. The name
    // follows straight after the common part of the request.
    RAW_STRING(std::string(TEAM_SCREEN::longest_tactic_name + 1, 'x').c_str()).pack(request);
    EXPECT_TRUE(ask(codes::save_tactic_as, request).empty());
    // Silence alone would not show that nothing was saved, so the number of sets is compared too.
    EXPECT_EQ(data->get_count(), before);
}

TEST_F(TeamScreenServer, TheCurrentSeasonIsAnsweredForSeasonZero)
{
    QVOS_MSG request;
    common(request, side, TEAM_SCREEN::transfers_view);
    request.write_char(1);
    // A season of 0 asks for the current one. The reply is expected to name the real year and not
    // to hand the 0 back.
    request.write_short(0);
    const std::vector<REPLY> replies = ask(codes::get_data, request);
    ASSERT_EQ(replies.size(), 1u);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    COMMON_REPLY part;
    ASSERT_TRUE(read_common(reply, part));
    EXPECT_EQ(part.linked_wanted, 0);
    uint8_t kind = 0;
    uint16_t shown = 0;
    uint16_t current = 0;
    uint16_t first = 0;
    // Behind the common part the tab sends the kind in one byte, then the season shown, the
    // current one and the first one, each in two bytes.
    ASSERT_TRUE(reply.read_char(kind) && reply.read_short(shown) && reply.read_short(current) &&
                reply.read_short(first));
    EXPECT_EQ(kind, 1);
    // Checked before the comparison below, which two zeros would satisfy as well.
    EXPECT_NE(current, 0);
    EXPECT_EQ(shown, current);
    EXPECT_EQ(first, 2002);
}

TEST_F(TeamScreenServer, ASeasonsTransfersRunFromItsStartDayForAYear)
{
    // A club whose nation's rule group sets its season.
    TEAM *club_side = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; !club_side && i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            team && team->get_club() && team->get_club()->get_first_team() == team &&
            team->get_club()->get_nation() && team->get_club()->get_nation()->get_rule_group() &&
            team->get_players().get_count() > 0)
            club_side = team;
    ASSERT_NE(club_side, nullptr);
    QVOS_MSG ask_year;
    common(ask_year, club_side, TEAM_SCREEN::transfers_view);
    ask_year.write_char(1);
    // The first request asks for season 0 simply to learn the current season from the reply; the
    // years used further down are counted back from it.
    ask_year.write_short(0);
    std::vector<REPLY> replies = ask(codes::get_data, ask_year);
    ASSERT_EQ(replies.size(), 1u);
    READING_SCREEN screen(club_side, nullptr);
    screen.set_tab(TEAM_SCREEN::transfers_view);
    QVOS_MSG first_reply;
    body_message(first_reply, replies[0]);
    screen.read_data(TEAM_SCREEN::club_data_reply, first_reply);
    const uint16_t current = screen.get_current_season();
    const RULE_GROUP *group = club_side->get_club()->get_nation()->get_rule_group();
    ASSERT_NE(group, nullptr);
    // The season's start is taken as a day of the year, so the same day can be combined with
    // either of the two years.
    const int16_t start_day = group->get_season_start().get_day_of_year();
    // One move early in each of the two seasons before the current one: a season is named
    // by the year it starts in.
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    PLAYER *moved = club_side->get_players().get(0).get();
    const uint16_t last = uint16_t(current - 1);
    const uint16_t before = uint16_t(current - 2);
    // Each move falls one day after its season starts. If the current season is 2005 and starts on
    // day 180, the dates are day 181 of 2003 and day 181 of 2004, so each belongs to a different
    // season.
    const QV_SHORT_DATE dates[] = {QV_SHORT_DATE(int16_t(start_day + 1), before),
                                   QV_SHORT_DATE(int16_t(start_day + 1), last)};
    // The history is kept oldest first, before the moves the game has made since it began.
    for (int32_t d = 0; d < 2; ++d) {
        auto *move = new PAST_TRANSFER;
        move->person_index = moved->get_index();
        move->to_team = club_side;
        move->transfer_type = past_transfer_kinds::transfer;
        move->date = dates[d];
        // The older move goes in at position 0 and the newer one at position 1, which keeps the
        // history in date order in front of the moves already there.
        transfers->get_past_transfers().insert(move, d);
    }
    for (const auto &[season, date] :
         {std::pair<uint16_t, QV_SHORT_DATE>{last, dates[1]}, {before, dates[0]}}) {
        QVOS_MSG request;
        common(request, club_side, TEAM_SCREEN::transfers_view);
        request.write_char(1);
        request.write_short(int16_t(season));
        replies = ask(codes::get_data, request);
        ASSERT_EQ(replies.size(), 1u);
        // The screen is set to the same kind and season as the request before it reads the reply.
        screen.set_transfer_view(1, season);
        QVOS_MSG reply;
        body_message(reply, replies[0]);
        screen.read_data(TEAM_SCREEN::club_data_reply, reply);
        // Exactly one move proves both ends of the season: its own move is found, and the one a
        // year earlier or later is left out.
        ASSERT_EQ(screen.get_completed_transfers().get_count(), 1) << season;
        EXPECT_EQ(screen.get_completed_transfers().get(0)->date.get_value(), date.get_value()) << season;
        EXPECT_EQ(screen.get_completed_transfers().get(0)->direction, 1) << "he joined the side";
    }
    // The whole history is emptied here, the game's own moves along with the two added, so later
    // tests cannot count on finding any.
    transfers->get_past_transfers().clear(true, false);
}

TEST_F(TeamScreenServer, AnAvailabilityReportThatCannotBeFilledIsSentEmpty)
{
    SQUAD_CHANGE change;
    // The request asks for the report and changes nothing else, about a side Ann does not run.
    change.availability = 1;
    QVOS_MSG request;
    squad_request(request, other_side(), change);
    const std::vector<REPLY> replies = ask(codes::get_data, request);
    ASSERT_EQ(replies.size(), 1u);
    READING_SCREEN screen(other_side(), nullptr);
    screen.get_squad_columns().clear(false, false);
    for (const TS_SQUAD_FIELD &field : fields())
        screen.get_squad_columns().add(field);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    screen.read_data(TEAM_SCREEN::club_data_reply, reply);
    EXPECT_TRUE(screen.is_data_received());
    // A report that exists, even one without contents, shows that the reply carried its part and
    // that the screen read it.
    EXPECT_NE(screen.get_availability_report(), nullptr);
}

TEST_F(TeamScreenServer, AYouthSideListsNoPlayerOverItsAge)
{
    // His side made a youth side for the while.
    TEAM *youth = side;
    TEAM_CONTAINER *club = youth->get_owner();
    // Kept so that the side can be made a first team again; the whole suite shares it.
    const int32_t kind = youth->get_kind();
    youth->set_kind(11);
    ASSERT_EQ(youth->get_age_limit(), 19);
    // Counts over all the club's teams and not just this one. The test means something only if the
    // club has players who are too old, which the assertion after the loop makes sure of.
    int32_t over_age = 0;
    for (int32_t t = 0; t < club->get_team_count(); ++t)
        if (auto *team = dynamic_cast<TEAM *>(club->get_team(t)))
            for (int32_t i = 0; i < team->get_players().get_count(); ++i)
                over_age += team->get_players().get(i).get()->get_age(nullptr) > 19;
    ASSERT_GT(over_age, 0);
    QVOS_MSG request;
    squad_request(request, youth, SQUAD_CHANGE());
    const std::vector<REPLY> replies = ask(codes::get_data, request, stranger_window);
    // Put back before the reply is checked, because a failed ASSERT leaves the test at once and
    // the later tests need the side as it was.
    youth->set_kind(kind);
    ASSERT_EQ(replies.size(), 1u);
    READING_SCREEN screen(youth, nullptr);
    screen.get_squad_columns().clear(false, false);
    for (const TS_SQUAD_FIELD &field : fields())
        screen.get_squad_columns().add(field);
    QVOS_MSG reply;
    body_message(reply, replies[0]);
    screen.read_data(TEAM_SCREEN::club_data_reply, reply);
    ASSERT_TRUE(screen.is_data_received());
    // The limit itself is allowed: a man of 19 may be listed, one of 20 may not. This matches the
    // count above, which took ages over 19.
    for (int32_t r = 0; r < screen.get_squad_rows().get_count(); ++r)
        EXPECT_LE(screen.get_squad_rows().get(r)->age, 19) << r;
}

TEST_F(TeamScreenServer, AClubManagerCallsNoPlayerUp)
{
    TEAM *nation_side = national_side();
    ASSERT_NE(nation_side, nullptr);
    PLAYER *player = side->get_players().get(0).get();
    const TEAM_BASE *before = player->get_national_team();
    QVOS_MSG request;
    common(request, nation_side, TEAM_SCREEN::shortlist_view);
    // The tab's own part of the request is a zero byte and then the index of the man to call up.
    request.write_char(0);
    request.write_long(player->get_index());
    ask(codes::get_data, request);
    // The reply is not looked at. What counts is that the player's national team is as before and
    // that no call-up session was committed in Ann's name.
    EXPECT_EQ(player->get_national_team(), before);
    EXPECT_EQ(get_edit_session_manager()->find_committed_edit_session(
                  ann(), edit_session_types::nation_callup, -1, -1),
              nullptr);
}

TEST_F(TeamScreenServer, TheShortlistListsTheNationsPlayersAndACallUpIsUndoneByTheNext)
{
    TEAM *nation_side = national_side();
    ASSERT_NE(nation_side, nullptr);
    NATION *nation = nation_side->get_nation();
    ASSERT_NE(nation, nullptr);
    // Ann runs the nation's side as well, for this test.
    ann()->set_national_team(nation_side);
    // Looks for a man whose call-up will be visible: he is in no national side yet, may join this
    // one and is not on the nation's list. The search stops at the first such man.
    PLAYER *called = nullptr;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count() && !called; ++i)
        if (PLAYER *player = PERSON::as_player(persons->get_person(i));
            player && player->get_playing_data() && !player->get_national_team() &&
            player->can_join_national_squad(nation_side) && !nation->is_on_callup_list(player))
            called = player;
    ASSERT_NE(called, nullptr);

    READING_SCREEN screen(nation_side, nullptr);
    screen.set_tab(TEAM_SCREEN::shortlist_view);
    // Sends one request from the screen and lets the same screen read the answer. It returns false
    // unless exactly one reply came and was read, and the callers assert that, since a lambda with
    // a result cannot hold an ASSERT.
    const auto ask_with = [&](PERSON *person) {
        screen.set_registration_change(person ? person->get_index() : -1);
        screen.request_refresh();
        QVOS_MSG request;
        fill_message(request, screen.sent);
        const std::vector<REPLY> replies = ask(codes::get_data, request);
        if (replies.size() != 1u)
            return false;
        QVOS_MSG reply;
        body_message(reply, replies[0]);
        screen.read_data(TEAM_SCREEN::club_data_reply, reply);
        return screen.is_data_received();
    };
    // Searches the rows of the latest reply the screen has read, so it must be called after
    // ask_with and not before.
    const auto listed = [&] {
        for (int32_t i = 0; i < screen.get_shortlist_rows().get_count(); ++i)
            if (screen.get_shortlist_rows().get(i)->person == called)
                return true;
        return false;
    };

    ASSERT_TRUE(ask_with(called));
    EXPECT_EQ(called->get_national_team(), nation_side) << "called up";
    EXPECT_TRUE(listed()) << "and on the shortlist the reply lists";
    // The same request works as a switch: the first takes his national team from none to this
    // side, the second back to none. He stays listed either way, so being on the shortlist and
    // being in the squad are two different things.
    ASSERT_TRUE(ask_with(called));
    EXPECT_EQ(called->get_national_team(), nullptr) << "the second call leaves him out";
    EXPECT_TRUE(listed()) << "he stays on the shortlist";
    // Someone else's window changes nothing of hers.
    screen.set_registration_change(called->get_index());
    screen.request_refresh();
    QVOS_MSG stranger;
    fill_message(stranger, screen.sent);
    // He is in no side at this moment, so if this request were obeyed it would call him up again
    // and the check below would see it.
    ask(codes::get_data, stranger, stranger_window);
    EXPECT_EQ(called->get_national_team(), nullptr);
    // A player of the nation's under-21 side leaves that side, not the senior one.
    TEAM_BASE *young = nation->get_team_of_kind(10);
    ASSERT_NE(young, nullptr);
    const QV_SHORT_DATE day(get_database()->get_current_date());
    // He is put into the younger side directly, without a request, so the next one meets a man who
    // already has a national team other than the senior side.
    ASSERT_TRUE(nation->add_person(called, job_codes::player, young, &day, 255));
    ASSERT_EQ(called->get_national_team(), young);
    // The switch must go by his having any of the nation's sides. If it looked at the senior side
    // alone, this request would call him up to it instead of leaving him out.
    ASSERT_TRUE(ask_with(called));
    EXPECT_EQ(called->get_national_team(), nullptr) << "left out of the under-21 side";

    // The list and Ann's second post are put back, since other tests need her to be a club manager
    // alone.
    nation->remove_from_callup_list(called);
    ann()->set_national_team(nullptr);
}

TEST_F(TeamScreenServer, ANationalSideWhoseNationHasNoContinentGetsNoReply)
{
    TEAM *nation_side = national_side();
    ASSERT_NE(nation_side, nullptr);
    NATION *nation = nation_side->get_nation();
    // Remembered so that the nation can be given back its continent at the end.
    CONTINENT *continent = nation->get_continent();
    nation->set_continent(nullptr);
    QVOS_MSG request;
    common(request, nation_side, TEAM_SCREEN::fixtures_view);
    // A non-fatal check, so the continent is put back even when it fails.
    EXPECT_TRUE(ask(codes::get_data, request).empty());
    nation->set_continent(continent);
    // The same request is answered once the continent is back, which shows that its absence was
    // what kept the reply away. A nation that had none to begin with cannot show this, so the step
    // is skipped for it.
    if (continent) {
        QVOS_MSG again;
        common(again, nation_side, TEAM_SCREEN::fixtures_view);
        EXPECT_EQ(ask(codes::get_data, again).size(), 1u);
    }
}

} // namespace

TEST_F(TeamScreenServer, EveryTeamHeLooksAtComesBackAsTheNewestOfHisRecentTeams)
{
    TEAM *other = other_side();
    ASSERT_NE(other, nullptr);
    // The other team is looked at twice with his own side in between, so the list must move a team
    // it already holds to the end and not add it again.
    for (TEAM *looked_at : {other, side, other}) {
        QVOS_MSG request;
        common(request, looked_at, TEAM_SCREEN::fixtures_view);
        ASSERT_EQ(ask(codes::get_data, request).size(), 1u);
        // ask() empties this list each time, so one entry means that every single look sends the
        // window a new list.
        ASSERT_EQ(window->recent_lists.size(), 1u);
    }
    QVOS_MSG list;
    fill_message(list, window->recent_lists[0].body);
    uint8_t kind = 255;
    int16_t count = -1;
    ASSERT_TRUE(list.read_char(kind) && list.read_short(count));
    EXPECT_EQ(kind, 1);
    // A fatal check, because the count sizes the vector below and the last two entries are read
    // from it.
    ASSERT_GE(count, 2);
    std::vector<int32_t> indices(uint32_t(count), -1);
    for (int32_t &index : indices)
        ASSERT_TRUE(list.read_long(index));
    EXPECT_TRUE(list.at_end());
    // The newest team stands last. If the other team has index 40 and his side 12, the list must
    // end in 12, 40, and 40 must not occur anywhere earlier.
    EXPECT_EQ(indices[indices.size() - 1], other->get_index()) << "seen again, newest";
    EXPECT_EQ(indices[indices.size() - 2], side->get_index());
    EXPECT_EQ(std::count(indices.begin(), indices.end(), other->get_index()), 1) << "listed once";
}
