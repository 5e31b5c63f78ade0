// The club list and the world ranking, each with its game side: requests go through the
// screen factory as the screen server hands them on, the replies reach a stand-in for the
// window's client manager and the screens read them as a window would. The game is the
// tiny world made by the headless driver, with Ann Lee at a club's first team.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_panels/filters/nation_filter.h"
#include "game_screens/club_list_screen.h"
#include "game_screens/fifa_rankings_screen.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace category = club_list_categories;

// One message to the window with its header taken apart. The body starts right after the code,
// which is where a screen's read_data expects to begin.
struct REPLY
{
    uint32_t screen = 0;
    int32_t code = 0;
    BYTES body;
};

// Process 2 in the window's place.
class WINDOW_STAND_IN : public PROCESS
{
public:
    // Taking the client manager's process id makes the game's replies to a window arrive in
    // receive_message.
    WINDOW_STAND_IN() : PROCESS(process_ids::screen_client_manager) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    // Reads the header in the order key, serial, screen, code. A message too short for it, or
    // meant for a screen other than the two tested, is dropped, so other traffic from the game
    // doesn't upset the count of replies.
    void receive_message(MESSAGE &message, uint8_t, int16_t) override
    {
        message.seek(0);
        uint32_t key = 0;
        uint32_t serial = 0;
        REPLY reply;
        if (!message.read_unsigned_long(key) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(reply.screen) || !message.read_long(reply.code) ||
            (reply.screen != CLUB_LIST_SCREEN::screen_id && reply.screen != FIFA_RANKINGS_SCREEN::screen_id))
            return;
        // Collects the rest of the message; the loop ends when no byte is left to read.
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        replies.push_back(reply);
    }
    std::vector<REPLY> replies;
};

// A screen as a window holds it: the requests it sends are kept, after the header.
template <class SHOWN> class READING : public SHOWN
{
public:
    using SHOWN::SHOWN;
    // Writes the header a window would: client key 1, screen serial 7, the screen's id and the
    // request code. The same key and serial are given to the server in WorldLists::answer, so
    // change them together.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(SHOWN::screen_id) && message.write_long(code);
    }
    // Nothing leaves the screen here. The body is copied, so it stays valid after the caller's
    // message is gone, and true tells the screen that its request went out.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        // Four values of 4 bytes written by begin_message. A field added there has to be counted
        // here, or the kept body would start in the middle of the header.
        constexpr int32_t header = 16;
        sent.push_back(BYTES(message.get_body() + header, message.get_body() + message.get_length()));
        return true;
    }
    // Request bodies, oldest first. The last is the one answer() replies to, and the count shows
    // whether an action caused a request.
    std::vector<BYTES> sent;
};
using CLUB_LIST = READING<CLUB_LIST_SCREEN>;
using RANKINGS = READING<FIFA_RANKINGS_SCREEN>;

// Uses the stored length rather than looking for a terminating zero.
std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<std::size_t>(text.get_length()));
}

// "(none)" stands for a missing widget or one without text, so a failed comparison tells these
// from an empty string.
std::string widget_text(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// The table is dereferenced unchecked, so the id must be one the database has.
const DATABASE_TABLE &table(int32_t id)
{
    return *get_database()->get_table(id);
}

class WorldLists : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>();
    }
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        window->replies.clear();
    }


    // The screen's last request answered, and the answer read by the screen.
    template <class SCREEN_KIND> static void answer(SCREEN_KIND &screen)
    {
        // Without a kept request there would be nothing to answer, and back() on an empty vector
        // is undefined.
        ASSERT_FALSE(screen.sent.empty());
        window->replies.clear();
        QVOS_MSG message;
        fill_message(message, screen.sent.back());
        // What the screen server would know from the header, which was cut off when the request
        // was kept.
        SELECT_SCREEN_INFO request;
        request.client_key = 1;
        request.screen_serial = 7;
        request.screen_id = SCREEN_KIND::screen_id;
        request.request_code = 1;
        create_screen(SCREEN_KIND::screen_id, screen_factory_modes::server, &message, &request);
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel)))
            kernel->run_step();
        // Exactly one reply is expected, so both silence and a repeated answer fail here, before
        // the first element is used.
        ASSERT_EQ(window->replies.size(), 1u);
        QVOS_MSG reply;
        fill_message(reply, window->replies[0].body);
        screen.read_data(window->replies[0].code, reply);
    }

    // The teams of the screen's list, by their owners' short names.
    static std::vector<std::string> names(const CLUB_LIST_SCREEN &screen)
    {
        // The screen's own order is kept, so comparing with a sorted list checks the order as well
        // as the contents.
        std::vector<std::string> listed;
        for (const CLUB_LIST_TEAM &entry : screen.get_entries())
            listed.push_back(text_of(entry.team->get_owner()->short_name));
        return listed;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> WorldLists::world;
std::unique_ptr<HEADLESS_GAME> WorldLists::driver;
std::unique_ptr<WINDOW_STAND_IN> WorldLists::window;
bool WorldLists::made = false;
TEAM *WorldLists::side = nullptr;

} // namespace

TEST(ClubListPositions, TheMajorClubsAreTheLeadingQuarterAtMostAHundredAndTheOthersTheNext)
{
    // The quarter is rounded down and capped at 100: 10 clubs give 2, so the major clubs are 0 to
    // 2 and the others 2 to 4; 450 would give 112 and is cut to 100; 3 give 0 and leave both
    // ranges empty.
    const struct
    {
        int32_t count;
        int32_t major_to;
        int32_t other_from;
        int32_t other_to;
    } cases[] = {{1000, 100, 100, 200}, {10, 2, 2, 4}, {3, 0, 0, 0}, {7, 1, 1, 2}, {0, 0, 0, 0}, {450, 100, 100, 200}};
    for (const auto &c : cases) {
        // Starting at -1, a value no case expects, shows up an output that was never written.
        int32_t from = -1;
        int32_t to = -1;
        club_list_positions(c.count, category::major_clubs, from, to);
        EXPECT_EQ(from, 0) << c.count;
        EXPECT_EQ(to, c.major_to) << c.count;
        club_list_positions(c.count, category::other_clubs, from, to);
        EXPECT_EQ(from, c.other_from) << c.count;
        EXPECT_EQ(to, c.other_to) << c.count;
    }
}

TEST_F(WorldLists, LeagueClubsAreANationsClubsOfRunningCompetitionsInNameOrder)
{
    NATION *nation = side->get_nation();
    // The tiny world's nation has few clubs: every other one of them plays in the side's
    // running league, the rest in none.
    std::vector<std::pair<TEAM *, COMP *>> kept;
    bool in_league = true;
    for (int32_t i = 0; i < table(table_ids::clubs).get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(table(table_ids::clubs).get_record(i)); club && club->get_nation() == nation)
            if (auto *first = dynamic_cast<TEAM *>(club->get_team(0)); first && first != side) {
                // The division is noted before it is changed, so the end of the test can put it
                // back. The managed side is left alone, since its own division is the one handed
                // to the others.
                kept.emplace_back(first, first->get_division());
                first->set_division(in_league ? side->get_division() : nullptr);
                in_league = !in_league;
            }
    std::vector<std::string> league;
    std::vector<std::string> others;
    // The expected names are worked out from the table by the test's own rule: first team present,
    // right nation, no league body, and an active division or not. The screen is then compared
    // with a result it had no part in.
    for (int32_t i = 0; i < table(table_ids::clubs).get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(table(table_ids::clubs).get_record(i));
        if (!club || club->is_league_body() || club->get_nation() != nation || !club->get_team(0))
            continue;
        const COMP *division = club->get_division();
        (division && division->is_active(false) ? league : others).push_back(text_of(club->short_name));
    }
    std::sort(league.begin(), league.end());
    std::sort(others.begin(), others.end());
    // With fewer than two names the order would not be tested.
    ASSERT_GE(league.size(), 2u);

    CLUB_LIST screen(category::nations, nation, nullptr);
    // The first call sends the request and reports false, as there is nothing to show yet. After
    // the reply the same call gives true, which is checked below.
    EXPECT_FALSE(screen.ensure_data_requested()) << "shown once the list has come";
    ASSERT_EQ(screen.sent.size(), 1u);
    answer(screen);
    EXPECT_TRUE(screen.ensure_data_requested());
    EXPECT_EQ(screen.get_category(), category::nations);
    ASSERT_FALSE(screen.get_entries().empty());
    for (const CLUB_LIST_TEAM &entry : screen.get_entries())
        EXPECT_TRUE(entry.team->is_national());

    // "League Clubs" in the sub-options asks for category 3 with the nation shown.
    SUB_OPTION_BLOCK block;
    ASSERT_TRUE(screen.get_sub_options(block));
    EXPECT_EQ(block.count, 6);
    ACTION_EVENT choice(GLOBAL_SCREEN::sub_option_action);
    // The chosen category travels as the event's id, as it would from a menu.
    choice.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(category::league_clubs));
    screen.handle_action(GLOBAL_SCREEN::sub_option_action, choice);
    ASSERT_EQ(screen.sent.size(), 2u);
    QVOS_MSG sent;
    fill_message(sent, screen.sent.back());
    uint32_t asked = 0;
    NATION_FILTER filter;
    NATION *asked_nation = nullptr;
    // The body is read in the order it was written: category, filter, nation. The filter isn't
    // compared, but it has to be unpacked to reach the nation behind it.
    ASSERT_TRUE(sent.read_unsigned_long(asked) && filter.unpack(sent) &&
                get_database()->read_nation_reference(asked_nation, sent));
    EXPECT_EQ(asked, category::league_clubs);
    EXPECT_EQ(asked_nation, nation);
    answer(screen);
    EXPECT_EQ(names(screen), league);
    // A row's competition must be the division of the club itself, including those moved into the
    // league above.
    for (const CLUB_LIST_TEAM &entry : screen.get_entries())
        EXPECT_EQ(entry.comp, entry.team->get_club()->get_division());

    choice.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(category::non_league_clubs));
    screen.handle_action(GLOBAL_SCREEN::sub_option_action, choice);
    answer(screen);
    EXPECT_EQ(names(screen), others);
    // The world is shared by the suite, so the divisions changed at the start are put back for the
    // tests that follow.
    for (const auto &[team, division] : kept)
        team->set_division(division);
}

TEST_F(WorldLists, AReplyForAnotherCategoryIsIgnoredAndOddEntriesLeaveTheLastRowHalfEmpty)
{
    CLUB_LIST screen(category::all_clubs, side->get_nation(), nullptr);
    screen.ensure_data_requested();
    // A list reply is its category followed by pairs of team and competition, ended by a null
    // team. This one is well formed and differs only in its category, so that must be the reason
    // it is ignored.
    QVOS_MSG other;
    other.write_unsigned_long(category::league_clubs);
    DATABASE::write_team_reference(side, other, 0, false);
    get_database()->write_comp_reference(nullptr, other);
    DATABASE::write_team_reference(nullptr, other, 0, false);
    other.seek(0);
    screen.read_data(CLUB_LIST_SCREEN::list_reply, other);
    EXPECT_TRUE(screen.get_entries().empty());

    // Three entries in the table: two to a row, a gap column between them.
    QVOS_MSG three;
    three.write_unsigned_long(category::all_clubs);
    // Counts what was really written, because records without a first team or nation are passed
    // over; the assertion after the loop makes sure that three were found.
    int32_t written = 0;
    for (int32_t i = 0; i < table(table_ids::clubs).get_count() && written < 3; ++i)
        if (const auto *club = dynamic_cast<const CLUB *>(table(table_ids::clubs).get_record(i));
            club && club->get_team(0) && club->get_nation()) {
            DATABASE::write_team_reference(club->get_team(0), three, 0, false);
            get_database()->write_comp_reference(nullptr, three);
            ++written;
        }
    ASSERT_EQ(written, 3);
    DATABASE::write_team_reference(nullptr, three, 0, false);
    three.seek(0);
    screen.read_data(CLUB_LIST_SCREEN::list_reply, three);
    ASSERT_EQ(screen.get_entries().size(), 3u);
    // No window builds the screen's contents here, so the table is made by hand. It gets its id
    // before it is added, as that is how the screen looks it up.
    auto *grid = new TABLE;
    grid->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(CLUB_LIST_SCREEN::table_id));
    screen.add_child(grid, false, -1);
    // The columns are set up before the entries are filled in, since the cells need columns to go
    // into.
    screen.set_up_table();
    screen.fill_table();
    // Three entries at two to a row take two rows. An entry fills two columns: 0 and 1 on the
    // left, 3 and 4 on the right, with 2 as the gap. The third entry is therefore at column 0 of
    // row 1.
    EXPECT_EQ(grid->count_data_rows(), 2);
    for (const int32_t column : {0, 1, 3, 4})
        EXPECT_NE(grid->get_cell(column, 0), nullptr) << column;
    EXPECT_NE(grid->get_cell(0, 1), nullptr);
    EXPECT_EQ(grid->get_cell(3, 1), nullptr) << "the right half of the last row stays empty";
    EXPECT_EQ(grid->get_cell(2, 0), nullptr) << "the gap column holds nothing";

    // A nation's own lists offer no sub-options; one choice of nation hides the Filter
    // button.
    SUB_OPTION_BLOCK block;
    for (const uint32_t kind : {category::all_clubs, category::playable_clubs, category::world_clubs}) {
        CLUB_LIST_SCREEN listed(kind, side->get_nation(), nullptr);
        EXPECT_FALSE(listed.get_sub_options(block)) << kind;
    }
    auto *button = new BUTTON;
    button->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(CLUB_LIST_SCREEN::filter_button_id));
    screen.add_child(button, false, -1);
    screen.show_list();
    ASSERT_NE(screen.get_rule(), nullptr);
    // The button is hidden because there are fewer than two nations to choose from. This is
    // asserted first, so a richer test world fails here with its reason.
    ASSERT_LT(screen.get_rule()->get_candidates().get_count(), 2) << "the tiny world's leagues are of one nation";
    EXPECT_FALSE(button->is_shown());
}

TEST_F(WorldLists, AContinentOfFewerThanFourClubsHasNoMajorOrOtherClubs)
{
    CONTINENT *continent = side->get_nation()->get_continent();
    // Counts the continent's clubs as the game should, leaving out league bodies and clubs without
    // a nation.
    int32_t clubs = 0;
    for (int32_t i = 0; i < table(table_ids::clubs).get_count(); ++i)
        if (const auto *club = dynamic_cast<const CLUB *>(table(table_ids::clubs).get_record(i));
            club && !club->is_league_body() && club->get_nation() && club->get_nation()->get_continent() == continent)
            ++clubs;
    ASSERT_GT(clubs, 0);
    // Below 4 a quarter rounds down to 0: with 3 clubs, both the major and the other range run
    // from 0 to 0.
    ASSERT_LT(clubs, 4) << "the tiny world's continent has few clubs";
    for (const uint32_t kind : {category::major_clubs, category::other_clubs}) {
        CLUB_LIST screen(kind, side->get_nation(), nullptr);
        // The screen was given only a nation, so the continent is taken from it.
        EXPECT_EQ(screen.get_continent(), continent);
        screen.ensure_data_requested();
        answer(screen);
        // Tells an empty list that was received from one that never came, as both have no entries.
        EXPECT_TRUE(screen.has_received());
        EXPECT_TRUE(screen.get_entries().empty()) << kind;
    }
}

TEST_F(WorldLists, TheRankingListsRankedNationsByPointsAndNamesWithTheirStoredRanks)
{
    DATABASE_TABLE &nations = *get_database()->get_table(table_ids::nations);
    std::vector<NATION *> ranked;
    for (int32_t i = 0; i < nations.get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations.get_record(i)); nation && nation->get_continent())
            ranked.push_back(nation);
    // One nation is taken out below, and two more are needed to share the same points.
    ASSERT_GE(ranked.size(), 3u);
    // The first nation loses its continent; the others take points that put two level.
    CONTINENT *kept = ranked[0]->get_continent();
    ranked[0]->set_continent(nullptr);
    NATION *unranked = ranked[0];
    ranked.erase(ranked.begin());
    // Level on points, the later in the table comes first by its name.
    const RAW_STRING names[2] = {ranked[0]->short_name, ranked[1]->short_name};
    // The earlier record gets the later name. If the tie were left in table order, Zeta would come
    // first and the check would fail.
    ranked[0]->short_name = "Zeta";
    ranked[1]->short_name = "Alpha";
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        // The first two are level on 500 and the rest fall from 98 (100 - 2 for index 2), so the
        // remaining order is fixed by points alone.
        ranked[i]->ranking_points = static_cast<int16_t>(i < 2 ? 500 : 100 - int32_t(i));
        // Ranks follow the table and not the sorted list, so for the tied pair the stored rank and
        // the row disagree on purpose.
        ranked[i]->ranking_position = static_cast<int16_t>(i + 1);
    }

    RANKINGS screen;
    EXPECT_FALSE(screen.ensure_data_requested());
    answer(screen);
    EXPECT_TRUE(screen.has_received());
    ASSERT_EQ(screen.get_rankings().size(), ranked.size());
    EXPECT_EQ(screen.get_rankings()[0].nation, ranked[1]) << "level on points: by name";
    EXPECT_EQ(screen.get_rankings()[1].nation, ranked[0]);
    for (const FRS_NATION_FIFA_RANKING &row : screen.get_rankings())
        EXPECT_NE(row.nation, unranked);

    // The contents are built after the reply was read, so the table is filled from the rankings
    // received.
    screen.build_contents();
    auto *rows = dynamic_cast<TABLE *>(screen.find_child(FIFA_RANKINGS_SCREEN::table_id));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count_data_rows(), int32_t(ranked.size()));
    // Row 0 shows Alpha, which is ranked[1] with stored rank 2. A rank counted from the row would
    // read "1st".
    EXPECT_EQ(widget_text(rows->get_cell(0, 0)), "2nd") << "the stored rank, whatever the row";
    EXPECT_EQ(widget_text(rows->get_cell(2, 0)), "500");
    // The third row exists only if more than two nations are left. It is ranked[2], whose rank of
    // 3 agrees with its row.
    if (ranked.size() > 2) {
        EXPECT_EQ(widget_text(rows->get_cell(0, 2)), "3rd");
    }
    // Continent and names go back to their old values, as the other tests find clubs through their
    // nation and its continent.
    unranked->set_continent(kept);
    ranked[0]->short_name = names[0];
    ranked[1]->short_name = names[1];
}
