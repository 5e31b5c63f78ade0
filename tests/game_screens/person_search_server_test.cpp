// The person search screen's game side over the screen protocol: requests go through the
// screen factory as the screen server hands them on, and the replies reach a stand-in for
// the window's client manager. The game is the tiny world made by the headless driver, with
// Ann Lee at a club's first team; each test gives her a fresh set of searches.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "window_stand_in.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_search.h"
#include "database/persons/scouted_person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/person_search_protocol.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/people/scout_manager.h"
#include "managers/transfers/current_transfer_draft.h"
#include "managers/transfers/transfer_manager.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

using namespace person_search_codes;

// Client keys that ask puts into SELECT_SCREEN_INFO. Key 1 is Ann's, key 2 is registered with the
// game by add_bob, and key 99 is never registered, so requests from it must change nothing and get
// no answer.
constexpr uint32_t ann_window = 1;
constexpr uint32_t bob_window = 2;
constexpr uint32_t stranger_window = 99;
// Sorting by table index keeps the rows in a known order.
constexpr int32_t by_index = 0x20000;

// One entry of the draft block as read_data decodes it. On the wire a null club reference ends the
// list, so a stored pick always has a club, while picked may stay null.
struct PICK
{
    CLUB *club = nullptr;
    PERSON *picked = nullptr;
    uint8_t round = 0;
    uint8_t made = 0;
};

// What read_data decodes from one data reply. The vectors are only appended to and nothing is
// reset, so each fetch needs a freshly made DATA; reusing one would mix the rows of two replies.
struct DATA
{
    uint32_t view = 0;
    uint8_t index = 0;
    int32_t lists[4] = {};
    std::vector<uint8_t> kinds;
    // Holds an entry only for searches of the scout kind, so its positions do not line up with
    // those in kinds.
    std::vector<PSS_SCOUT_ASSIGNMENT> assignments;
    uint8_t kind = 0;
    int32_t count = 0;
    PSS_VIEW_RECORD record;
    // Filled only when the reply's own column flags include columns_filtered; otherwise it stays
    // zero.
    uint8_t filtered[filtered_places] = {};
    std::vector<PERSON *> rows;
    // Runs parallel to rows. An entry is null when the person has no club side and also whenever
    // the view is not the general one, because read_tail then leaves the team untouched.
    std::vector<TEAM_BASE *> teams;
    std::vector<std::vector<uint8_t>> attributes;
    // Set whenever the search kind is draft, even if the game holds no draft. In that case rounds
    // is 0 and picks is empty.
    bool has_draft = false;
    uint8_t rounds = 0;
    PERSON *due_manager = nullptr;
    std::vector<PICK> picks;
};

// A row's tail as the column flags choose it; the team of the general view is kept, and
// the attribute values.
bool read_tail(QVOS_MSG &reply, DATA &data, TEAM_BASE *&team)
{
    // The flags are tested in a fixed order and the first match alone decides the layout. General
    // combined with physical is therefore read as general, and a view whose flags match no branch
    // adds no bytes to its rows. data.kind and data.record must be read before the first row,
    // since both steer this choice.
    DATABASE &database = *get_database();
    const uint32_t columns = data.record.column_flags;
    NATION *nation = nullptr;
    COMP *comp = nullptr;
    int16_t figures[9] = {};
    float floats[5] = {};
    uint8_t bytes[9] = {};
    // Staff searches send a one-byte job where the other kinds send two bytes of positions.
    // Reading the wrong width would shift every later row by a byte.
    if (columns & columns_general) {
        uint16_t positions = 0;
        uint8_t job = 0;
        return database.read_team_reference(team, reply) && database.read_nation_reference(nation, reply) &&
               database.read_comp_reference(comp, reply) &&
               (data.kind == PERSON_SEARCH::staff_search ? reply.read_char(job) : reply.read_short(positions));
    }
    // The kind byte says what the next reference is: 5 is followed by a competition, any other
    // value by a team. The wage and the packed end date follow either way.
    if (columns & columns_contract) {
        int8_t kind = 0;
        TEAM_BASE *employer = nullptr;
        int32_t wage = 0;
        QV_SHORT_DATE end;
        return reply.read_char(kind) &&
               (kind == 5 ? database.read_comp_reference(comp, reply) : database.read_team_reference(employer, reply)) &&
               reply.read_long(wage) && end.unpack(reply);
    }
    if (columns & columns_stats) {
        for (int32_t i = 0; i < 4; ++i)
            if (!reply.read_short(figures[i]))
                return false;
        for (float &figure : floats)
            if (!reply.read_float(figure))
                return false;
        return true;
    }
    if (columns & columns_more_stats) {
        for (int16_t &figure : figures)
            if (!reply.read_short(figure))
                return false;
        return reply.read_float(floats[0]);
    }
    // Nine bytes whether the attribute group is a fixed one or the filtered one. They are kept per
    // row so that a test can compare them with the player's own values.
    if (columns & columns_attributes) {
        if (!reply.read_bytes(bytes, 9))
            return false;
        data.attributes.emplace_back(bytes, bytes + 9);
        return true;
    }
    // The first byte tells whether there is a report. When it is 0 the tail ends there; otherwise
    // four shorts, a double and a string follow and must be consumed.
    if (columns & columns_scout_report) {
        uint8_t has = 0;
        if (!reply.read_char(has))
            return false;
        double average = 0;
        RAW_STRING last;
        return !has || (reply.read_short(figures[0]) && reply.read_short(figures[1]) && reply.read_short(figures[2]) &&
                        reply.read_short(figures[3]) && reply.read_double(average) && last.unpack(reply));
    }
    if (columns & columns_other)
        return database.read_nation_reference(nation, reply) && reply.read_bytes(bytes, 9);
    return true;
}

// Reply 2 read whole.
bool read_data(QVOS_MSG &reply, DATA &data)
{
    // Fields are taken strictly in the order they are sent, and the first short or invalid read
    // returns false with data only partly filled. The leading person reference is read to move
    // past it and its value is not kept.
    DATABASE &database = *get_database();
    PERSON *person = nullptr;
    if (!reply.read_unsigned_long(data.view) || !reply.read_char(data.index) ||
        !database.read_person_reference(person, reply))
        return false;
    // Four lists, each with its count in front: nations, clubs, competitions, regions. Only the
    // counts are kept, but every reference has to be read to reach the next field. A negative
    // count is refused rather than taken as an empty list.
    for (int32_t list = 0; list < 4; ++list) {
        if (!reply.read_long(data.lists[list]) || data.lists[list] < 0)
            return false;
        for (int32_t i = 0; i < data.lists[list]; ++i) {
            NATION *nation = nullptr;
            CLUB *club = nullptr;
            COMP *comp = nullptr;
            REGION *region = nullptr;
            const bool read = list == 0   ? database.read_nation_reference(nation, reply)
                              : list == 1 ? database.read_club_reference(club, reply)
                              : list == 2 ? database.read_comp_reference(comp, reply)
                                          : database.read_region_reference(region, reply);
            if (!read)
                return false;
        }
    }
    uint8_t searches = 0;
    if (!reply.read_char(searches))
        return false;
    for (int32_t i = 0; i < searches; ++i) {
        uint8_t kind = 0;
        if (!reply.read_char(kind))
            return false;
        data.kinds.push_back(kind);
        // Only a scout search is followed by an assignment. With the five searches made in SetUp,
        // five kind bytes arrive and one assignment stands directly after the scout search's byte.
        if (kind == PERSON_SEARCH::scout_search) {
            PSS_SCOUT_ASSIGNMENT assignment;
            if (!assignment.read(reply, database))
                return false;
            data.assignments.push_back(assignment);
        }
    }
    // The kind, the total count and the view record come before the rows because they tell how a
    // row is laid out. The count is the size of the whole result list, not the number of rows that
    // follow.
    if (!database.read_person_reference(person, reply) || !reply.read_char(data.kind) ||
        !reply.read_long(data.count) || !data.record.read(reply, database))
        return false;
    if (data.record.column_flags & columns_filtered) {
        if (!reply.read_bytes(data.filtered, filtered_places))
            return false;
    }
    // Rows carry no count of their own: a null person reference closes them. An empty list is
    // therefore just that one reference.
    for (;;) {
        if (!database.read_person_reference(person, reply))
            return false;
        if (!person)
            break;
        uint32_t value = 0, score = 0;
        uint8_t status = 0, age = 0;
        if (!reply.read_unsigned_long(value) || !reply.read_unsigned_long(score) || !reply.read_char(status) ||
            !reply.read_char(age))
            return false;
        // Rows of a draft search have an extra club reference between the fixed fields and the
        // tail. It is consumed here and not kept.
        CLUB *offer_club = nullptr;
        if (data.kind == PERSON_SEARCH::draft && !database.read_club_reference(offer_club, reply))
            return false;
        TEAM_BASE *team = nullptr;
        if (!read_tail(reply, data, team))
            return false;
        data.rows.push_back(person);
        data.teams.push_back(team);
    }
    // The draft block follows the closing row reference and is present for each draft search, held
    // draft or not. Its header comes first, then picks of club, person, round and made until a
    // null club. Two picks thus read as two full entries and one lone null reference.
    if (data.kind == PERSON_SEARCH::draft) {
        uint8_t round = 0, second = 0, unchanged = 0;
        if (!reply.read_char(round) || !reply.read_char(second) || !reply.read_char(data.rounds) ||
            !reply.read_char(unchanged) || !database.read_person_reference(data.due_manager, reply))
            return false;
        data.has_draft = true;
        for (;;) {
            PICK pick;
            if (!database.read_club_reference(pick.club, reply))
                return false;
            if (!pick.club)
                break;
            if (!database.read_person_reference(pick.picked, reply) || !reply.read_char(pick.round) ||
                !reply.read_char(pick.made))
                return false;
            data.picks.push_back(pick);
        }
    }
    // Bytes left over count as a failure. This is what lets the column tests notice a tail that
    // was sent longer than read_tail expects, even on the last row.
    return reply.at_end();
}

// Fixture around one world, driver and window, held in statics because building them is slow work
// to repeat for every test. Tests send requests through fetch or ask and then look at two sets of
// searches: Ann's own through search and the open edit session's copies through session_search.
// SetUp rebuilds the first and drops the second, so no test depends on the one before.
class PersonSearchServer : public testing::Test
{
protected:
    // The outcome is kept in made instead of being asserted here, and SetUp turns a false value
    // into a failure with the driver's message. The window is made only once the game exists.
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(screen_id);
    }
    static void TearDownTestSuite()
    {
        // The window goes before the game it receives replies from.
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        window->replies.clear();
        HUMAN_NON_PLAYER *human = ann();
        // A session left open by the previous test still holds its own copies of the searches. It
        // has to be dropped, or the next request would be answered from those copies and not from
        // the searches made below.
        if (EDIT_SESSION *open = session())
            get_edit_session_manager()->discard_edit_session(human, open);
        human->scout_searches.clear(true, false);
        // The order counts: a search's position is the index that replies and current_search use.
        // The shortlist stands at 0, which is what a new session opens on, and the first test
        // expects the kinds back as 0 to 4.
        for (const uint8_t kind : {PERSON_SEARCH::shortlist, PERSON_SEARCH::player_search,
                                   PERSON_SEARCH::staff_search, PERSON_SEARCH::scout_search, PERSON_SEARCH::draft}) {
            auto *search = new PERSON_SEARCH(kind, human);
            search->search_id = kind;
            // list_setting_1 holds the column flags and list_setting_2 the sort key, as the view
            // settings test shows. Sorting by table index makes the expected row order
            // predictable.
            search->list_setting_1 = 0;
            search->list_setting_2 = by_index;
            human->scout_searches.add(search);
        }
        search(PERSON_SEARCH::scout_search).scout = scout();
        // The shortlist holds exactly the persons at table indexes 5 to 9, and the removal and
        // loading tests rely on these numbers.
        for (int32_t i = 5; i < 10; ++i)
            search(PERSON_SEARCH::shortlist).add_person(person(i));
        // The world is small: the draft list names its persons more than once.
        ASSERT_GE(persons()->get_count(), 80);
        for (int32_t i = 0; i < 100; ++i)
            search(PERSON_SEARCH::draft).add_person(draft_person(i));
    }

    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static const DATABASE_TABLE *persons() { return get_database()->get_table(table_ids::persons); }
    static PERSON *person(int32_t index) { return dynamic_cast<PERSON *>(persons()->get_record(index)); }
    // Maps a list entry to one of the 70 persons at indexes 10 to 79: entry 0 gives person 10,
    // entry 69 gives 79 and entry 70 starts again at 10. With 100 entries the highest index is 79
    // and occurs once.
    static PERSON *draft_person(int32_t i) { return person(10 + i % 70); }
    // A staff member of the world who is nobody's human manager.
    static PERSON *scout()
    {
        for (int32_t i = 0; i < persons()->get_count(); ++i)
            if (PERSON *candidate = person(i);
                candidate && PERSON::as_actual_non_player(candidate) && !PERSON::as_human_non_player(candidate))
                return candidate;
        return nullptr;
    }
    // Ann's stored search of that kind, not the session's copy. The kind must be one that SetUp
    // made, since the found pointer is dereferenced directly.
    static PERSON_SEARCH &search(uint8_t kind)
    {
        int32_t position = -1;
        return *ann()->find_scout_search(kind, position);
    }
    // Null until a data request has opened a session for Ann.
    static PERSON_SEARCH_EDIT_SESSION *session()
    {
        return dynamic_cast<PERSON_SEARCH_EDIT_SESSION *>(
            get_edit_session_manager()->find_edit_session(ann(), edit_session_types::person_search, -1, -1));
    }
    // The open session's copy of a search. A request must have opened the session first. Changes
    // made here do not show in search() unless the handled request writes to both.
    static PERSON_SEARCH &session_search(uint8_t kind)
    {
        PERSON_SEARCH_EDIT_SESSION *open = session();
        return *open->searches.get(open->find_search(kind));
    }

    // Sends one request the way the screen server would and returns a copy of what reached the
    // window. Old replies are cleared first, so the result belongs to this request alone, and
    // window->replies still holds the same messages afterwards for refreshes to count.
    static std::vector<SCREEN_REPLY> ask(int32_t code, QVOS_MSG &message, uint32_t from_window = ann_window,
                                         int16_t connection = -1)
    {
        window->replies.clear();
        // The message has just been written, so it is wound back for the handler to read from its
        // start.
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = connection;
        key.client_key = from_window;
        key.screen_serial = 7;
        key.screen_id = screen_id;
        key.request_code = code;
        create_screen(screen_id, screen_factory_modes::server, &message, &key);
        // The kernel gets one step before the replies are collected, so what that step delivers is
        // included in the result.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window->replies;
    }
    // Every request in these tests begins with these two parts; fields specific to a request code
    // are written after them by the caller.
    static void write_view(QVOS_MSG &message, uint32_t view, const PSS_VIEW_RECORD &record)
    {
        message.write_unsigned_long(view);
        record.write(message, *get_database());
    }
    // The data request's one reply, read; false for none or another.
    static bool fetch(DATA &data, uint32_t view, const PSS_VIEW_RECORD &record = PSS_VIEW_RECORD(),
                      int32_t code = data_request)
    {
        QVOS_MSG request;
        write_view(request, view, record);
        // The game's own messages to a window it has just heard of are passed over.
        std::vector<SCREEN_REPLY> replies;
        for (const SCREEN_REPLY &reply : ask(code, request))
            if (reply.code >= 0)
                replies.push_back(reply);
        // Exactly one data reply is accepted. A second one fails as much as none does, so a test
        // using fetch also checks that the game did not answer twice.
        if (replies.size() != 1 || replies[0].code != data_reply)
            return false;
        QVOS_MSG body;
        fill_message(body, replies[0].body);
        return read_data(body, data);
    }
    // The persons of the session's results from first to last, as rows are numbered.
    static std::vector<PERSON *> result_rows(int32_t first, int32_t last, bool descending = false)
    {
        // The expected rows come from the session's own sorted results, so comparisons check which
        // part of the list was sent and in which direction, not the sorting itself.
        ARRAY<SCOUTED_PERSON *, int32_t> results;
        uint8_t extra = 0;
        session()->get_results(results, extra);
        std::vector<PERSON *> rows;
        const int32_t count = results.get_count();
        // Stopping at count cuts a window that runs past the end, and a first row of INT32_MAX
        // never enters the loop, so i cannot overflow. Descending counts from the back: with 100
        // results, row 0 is result 99 and row 3 is result 96.
        for (int32_t i = first; i <= last && i < count; ++i)
            rows.push_back(results.get(descending ? count - 1 - i : i)->person);
        return rows;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static TEAM *side;
    static bool made;
    static std::unique_ptr<WINDOW_STAND_IN> window;
};

std::unique_ptr<TINY_WORLD> PersonSearchServer::world;
std::unique_ptr<HEADLESS_GAME> PersonSearchServer::driver;
TEAM *PersonSearchServer::side = nullptr;
bool PersonSearchServer::made = false;
std::unique_ptr<WINDOW_STAND_IN> PersonSearchServer::window;

// view_initial names no particular search. SetUp has dropped any session, so the request has to
// open one, and the reply names the view it settled on: the shortlist at position 0.
TEST_F(PersonSearchServer, AFirstRequestAnswersTheCurrentSearchAndItsViewFromANewSession)
{
    DATA data;
    ASSERT_TRUE(fetch(data, view_initial));
    ASSERT_NE(session(), nullptr);
    EXPECT_EQ(data.view, view_shortlist);
    EXPECT_EQ(data.index, 0);
    EXPECT_EQ(data.kind, PERSON_SEARCH::shortlist);
    EXPECT_EQ(data.count, 5);
    EXPECT_EQ(data.kinds, (std::vector<uint8_t>{0, 1, 2, 3, 4}));
    ASSERT_EQ(data.assignments.size(), 1u);
    EXPECT_EQ(data.assignments[0].scout, scout());
    EXPECT_EQ(data.rows, result_rows(0, 4));
    // Every region of the world is offered.
    EXPECT_EQ(data.lists[3], get_database()->get_table(table_ids::regions)->get_count());

    // A view naming no search, and a window the game never saw, get no answer.
    QVOS_MSG request;
    write_view(request, code_of("xxxx"), PSS_VIEW_RECORD());
    EXPECT_TRUE(ask(data_request, request).empty());
    QVOS_MSG stranger;
    write_view(stranger, view_initial, PSS_VIEW_RECORD());
    EXPECT_TRUE(ask(data_request, stranger, stranger_window).empty());
}

TEST_F(PersonSearchServer, SwitchingSearchesSendsAWindowAroundItsStoredFirstRow)
{
    // A data request that switches searches sends 20 rows either side of the stored row, 41 in
    // all: 50 gives 30 to 70. Near the top the window slides and keeps its size, so 10 gives 0 to
    // 40. The plain request starts at the stored row itself and ends 20 further on. At the
    // extremes, adding or subtracting 20 must not wrap around. The first row actually used is
    // stored back, which is the kept column.
    const struct
    {
        int32_t stored;
        int32_t code;
        int32_t first;
        int32_t last;
        int32_t kept;
    } cases[] = {
        {50, data_request, 30, 70, 30},
        {10, data_request, 0, 40, 0},
        {50, plain_data_request, 50, 70, 50},
        // A stored row from a saved game at either end of its range.
        {INT32_MIN, data_request, 0, 40, 0},
        {INT32_MAX, data_request, INT32_MAX - 40, INT32_MAX, INT32_MAX - 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " code " << c.code);
        // The stored row is set on Ann's own search, and a session takes its copies when it opens.
        // The old session must therefore go before the value is changed, or the case would run
        // with the previous one.
        if (EDIT_SESSION *open = session())
            get_edit_session_manager()->discard_edit_session(ann(), open);
        search(PERSON_SEARCH::draft).list_setting_6 = c.stored;
        DATA opening;
        // Opens the new session on the shortlist, so that the draft request after it is a real
        // switch between searches.
        ASSERT_TRUE(fetch(opening, view_initial));
        DATA data;
        ASSERT_TRUE(fetch(data, view_draft, PSS_VIEW_RECORD(), c.code));
        EXPECT_EQ(data.view, view_draft);
        EXPECT_EQ(data.record.first_row, c.first);
        EXPECT_EQ(data.record.last_row, c.last);
        EXPECT_EQ(data.rows, result_rows(c.first, c.last));
        EXPECT_EQ(session_search(PERSON_SEARCH::draft).list_setting_6, c.kept);
        // No draft is held: the block comes empty.
        EXPECT_TRUE(data.has_draft);
        EXPECT_EQ(data.rounds, 0);
        EXPECT_TRUE(data.picks.empty());
    }
}

TEST_F(PersonSearchServer, TheWindowIsCutToTheResultsAndToItsBounds)
{
    DATA opening;
    // Makes the draft search current beforehand. The cases below then ask for rows of the search
    // already shown and get the window they name, not one placed around a stored row.
    ASSERT_TRUE(fetch(opening, view_draft));
    // from and to are the rows expected for the asked first and last. With 100 results, 90 to 140
    // yields ten rows, -7 to 5 yields six, and a window starting at INT32_MAX yields none while
    // the reply itself still arrives.
    const struct
    {
        int32_t first;
        int32_t last;
        uint8_t descending;
        int32_t from;
        int32_t to;
    } cases[] = {
        // Past the results: cut at the last.
        {90, 140, 0, 90, 99},
        // Descending: the last result first.
        {0, 3, 1, 0, 3},
        // A first row below 0 asks from the top; never more than 200 rows.
        {-7, 5, 0, 0, 5},
        {INT32_MAX, INT32_MAX, 0, INT32_MAX, INT32_MAX},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.last);
        PSS_VIEW_RECORD record;
        record.first_row = c.first;
        record.last_row = c.last;
        record.descending = c.descending;
        DATA data;
        ASSERT_TRUE(fetch(data, view_draft, record));
        EXPECT_EQ(data.count, 100);
        EXPECT_EQ(data.rows, result_rows(c.from, c.to, c.descending != 0));
        if (c.descending) {
            ASSERT_FALSE(data.rows.empty());
            // Table index 79 is the highest on the draft list, so descending order by index has to
            // start with it.
            EXPECT_EQ(data.rows.front(), person(79));
        }
    }

    // Adds 150 entries to the session's copy, making 250, so that the row limit and not the end of
    // the list is what cuts the answer.
    for (int32_t i = 100; i < 250; ++i)
        session_search(PERSON_SEARCH::draft).add_person(draft_person(i));
    // The persons were added behind the session's back, so its sorted results are marked stale and
    // get rebuilt on the next request. Without this the reply could still be based on the old 100.
    session()->results_valid = 0;
    PSS_VIEW_RECORD wide;
    wide.first_row = 0;
    wide.last_row = 100000;
    DATA data;
    ASSERT_TRUE(fetch(data, view_draft, wide));
    // The count still reports all 250 entries although only most_rows of them are sent.
    EXPECT_EQ(data.count, 250);
    EXPECT_EQ(data.rows.size(), std::size_t(most_rows));

    // An empty list sends only the closing reference.
    session_search(PERSON_SEARCH::shortlist).clear_results();
    session()->results_valid = 0;
    DATA empty;
    ASSERT_TRUE(fetch(empty, view_shortlist));
    EXPECT_EQ(empty.count, 0);
    EXPECT_TRUE(empty.rows.empty());
}

TEST_F(PersonSearchServer, TheGeneralViewCarriesEachPersonsClubSide)
{
    PSS_VIEW_RECORD record;
    record.column_flags = columns_general | columns_physical;
    DATA data;
    ASSERT_TRUE(fetch(data, view_shortlist, record));
    ASSERT_EQ(data.rows.size(), 5u);
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        // The expected value is null both for a person without a club and for one whose team
        // container is not a club; otherwise it is the club's first team.
        TEAM_CONTAINER *club = data.rows[i]->get_club();
        EXPECT_EQ(data.teams[i], club && club->is_club() ? club->get_first_team() : nullptr);
    }
    // The columns asked for are kept by the search.
    EXPECT_EQ(uint32_t(session_search(PERSON_SEARCH::shortlist).list_setting_1), columns_general | columns_physical);
}

TEST_F(PersonSearchServer, EveryColumnViewSendsRowsThatReadToTheEnd)
{
    // Four players of the world and a staff member.
    PERSON_SEARCH &shortlist = search(PERSON_SEARCH::shortlist);
    // The list is changed on Ann's search before any request, so the session that fetch opens
    // copies it as set up here. Person 5 has to be a staff member; the count of four players at
    // the end of the test confirms it.
    shortlist.clear_results();
    for (int32_t i = 0; i < persons()->get_count() && shortlist.results.get_count() < 4; ++i)
        if (PERSON::as_actual_player(person(i)))
            shortlist.add_person(person(i));
    shortlist.add_person(person(5));
    // The "Filtered" list takes the attributes the criteria ask more than 1 of, by index.
    for (const int32_t index : {40, 3, 17})
        shortlist.criteria.attribute_min[index] = 5;
    shortlist.criteria.attribute_min[20] = 1;
    // Between them these flags reach each remaining branch of read_tail and the case with no tail.
    // fetch succeeds only if the reply is used up to its last byte, so a disagreement over any
    // layout fails here.
    const uint32_t views[] = {columns_contract, columns_stats, columns_more_stats,
                              columns_attributes | columns_mental, columns_attributes | columns_filtered,
                              columns_scout_report, columns_other, columns_physical};
    for (const uint32_t view : views) {
        SCOPED_TRACE(testing::Message() << "columns " << view);
        PSS_VIEW_RECORD record;
        record.column_flags = view;
        DATA data;
        ASSERT_TRUE(fetch(data, view_shortlist, record));
        EXPECT_EQ(data.record.column_flags, view);
        EXPECT_EQ(data.rows.size(), 5u);
    }
    PSS_VIEW_RECORD filtered;
    filtered.column_flags = columns_attributes | columns_filtered;
    DATA data;
    ASSERT_TRUE(fetch(data, view_shortlist, filtered));
    // The three chosen indexes come first and 255 fills the six places left. The values in each
    // row follow the same places: position 0 is attribute 3, position 2 is attribute 40, and
    // position 3 is unused and sends 0.
    EXPECT_EQ(std::vector<uint8_t>(data.filtered, data.filtered + filtered_places),
              (std::vector<uint8_t>{3, 17, 40, 255, 255, 255, 255, 255, 255}));
    ASSERT_EQ(data.attributes.size(), 5u);
    int32_t players = 0;
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        const PLAYER *player = PERSON::as_player(data.rows[i]);
        // A staff member of the shortlist has no such values.
        EXPECT_EQ(data.attributes[i][0], player ? player->get_attribute(3) : 0);
        EXPECT_EQ(data.attributes[i][2], player ? player->get_attribute(40) : 0);
        EXPECT_EQ(data.attributes[i][3], 0);
        players += player ? 1 : 0;
    }
    EXPECT_EQ(players, 4);
}

TEST_F(PersonSearchServer, UnreadableCriteriaChangeNothingAndSendNothing)
{
    DATA opening;
    ASSERT_TRUE(fetch(opening, view_initial));
    const uint64_t before = session_search(PERSON_SEARCH::shortlist).criteria.criteria;
    QVOS_MSG request;
    // The request names the draft view while the shortlist is current. That the current search is
    // still 0 afterwards shows that the criteria are read before any switch is made.
    write_view(request, view_draft, PSS_VIEW_RECORD());
    // A lone 16-bit value stands where a whole set of criteria is expected, so reading it must
    // fail.
    request.write_short(99);
    EXPECT_TRUE(ask(new_criteria_request, request).empty());
    EXPECT_EQ(session()->current_search, 0);
    EXPECT_EQ(session_search(PERSON_SEARCH::shortlist).criteria.criteria, before);

    // Readable criteria replace the current search's and answer with its rows.
    PERSON_SEARCH_CRITERIA criteria;
    criteria.age_max = 17;
    QVOS_MSG good;
    write_view(good, view_shortlist, PSS_VIEW_RECORD());
    criteria.write(good);
    const std::vector<SCREEN_REPLY> replies = ask(new_criteria_request, good);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, data_reply);
    EXPECT_EQ(session_search(PERSON_SEARCH::shortlist).criteria.age_max, 17);

    // Asks for the criteria back through the protocol, so the new age limit is checked in the
    // session and also after a full write and read.
    QVOS_MSG ask_criteria;
    write_view(ask_criteria, view_shortlist, PSS_VIEW_RECORD());
    const std::vector<SCREEN_REPLY> answered = ask(criteria_request, ask_criteria);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].code, criteria_reply);
    QVOS_MSG body;
    fill_message(body, answered[0].body);
    PERSON_SEARCH_CRITERIA back;
    ASSERT_TRUE(back.read(body));
    EXPECT_EQ(back.age_max, 17);
}

TEST_F(PersonSearchServer, RemovalFromTheShortlistClearsItOrTakesOnlyTheIndexedPersons)
{
    DATA opening;
    ASSERT_TRUE(fetch(opening, view_shortlist));
    // The fields are a count followed by persons' table indexes. No reply is expected for a
    // removal, so the tests look at the lists themselves.
    const auto remove = [&](const std::vector<int32_t> &fields) {
        QVOS_MSG request;
        write_view(request, view_shortlist, PSS_VIEW_RECORD());
        for (const int32_t field : fields)
            request.write_long(field);
        EXPECT_TRUE(ask(remove_from_shortlist, request).empty());
    };
    // Reads the stored list in the order in which persons were added, without the sorting and
    // validity handling of the session's results.
    const auto listed = [](const PERSON_SEARCH &list) {
        std::vector<PERSON *> persons;
        for (int32_t i = 0; i < list.results.get_count(); ++i)
            persons.push_back(list.results.get(i)->person);
        return persons;
    };
    // Index -1 matches no person and is passed over, while 7 is still removed. A removal takes
    // effect at once in Ann's own list and in the session's copy, unlike a scout assignment.
    remove({2, -1, 7});
    const std::vector<PERSON *> rest = {person(5), person(6), person(8), person(9)};
    EXPECT_EQ(listed(search(PERSON_SEARCH::shortlist)), rest);
    EXPECT_EQ(listed(session_search(PERSON_SEARCH::shortlist)), rest);
    // A count past its entries, or beyond any list, removes what was read and no more.
    remove({3, 8});
    remove({-4, 9});
    remove({2000000000, 9});
    EXPECT_EQ(listed(search(PERSON_SEARCH::shortlist)), (std::vector<PERSON *>{person(5), person(6), person(9)}));
    // A count of 0 is the request to clear the whole list, not to remove nobody.
    remove({0, -1});
    EXPECT_TRUE(listed(search(PERSON_SEARCH::shortlist)).empty());
    EXPECT_TRUE(listed(session_search(PERSON_SEARCH::shortlist)).empty());
    DATA after;
    ASSERT_TRUE(fetch(after, view_shortlist));
    EXPECT_EQ(after.count, 0);
}

TEST_F(PersonSearchServer, AScoutIsAssignedToTheFirstPlaceGiven)
{
    DATA opening;
    ASSERT_TRUE(fetch(opening, view_initial));
    NATION *nation = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->get_record(0));
    CLUB *club = side->get_club();
    ASSERT_NE(nation, nullptr);
    // After the view and its record come the search kind as one byte and then the assignment. The
    // request is carried out silently.
    const auto assign = [&](const PSS_SCOUT_ASSIGNMENT &assignment) {
        QVOS_MSG request;
        write_view(request, view_scout_search, PSS_VIEW_RECORD());
        request.write_char(PERSON_SEARCH::scout_search);
        assignment.write(request, *get_database());
        EXPECT_TRUE(ask(assign_scout_request, request).empty());
    };
    // With a nation and a club both given, the nation wins and the club stays null.
    PSS_SCOUT_ASSIGNMENT both;
    both.scout = scout();
    both.nation = nation;
    both.club = club;
    assign(both);
    // A reference into the open session, so the checks further down see the effect of each later
    // request without looking the search up again.
    const PERSON_SEARCH &scouting = session_search(PERSON_SEARCH::scout_search);
    EXPECT_EQ(scouting.nation, nation);
    EXPECT_EQ(scouting.club, nullptr);

    // Choosing a club has to clear the nation set just before: a scouting search has one place at
    // a time.
    PSS_SCOUT_ASSIGNMENT club_only;
    club_only.scout = scout();
    club_only.club = club;
    assign(club_only);
    EXPECT_EQ(scouting.club, club);
    EXPECT_EQ(scouting.nation, nullptr);

    // Nothing given keeps the assignment; a scout without a search changes nothing.
    PSS_SCOUT_ASSIGNMENT nothing;
    nothing.scout = scout();
    assign(nothing);
    EXPECT_EQ(scouting.club, club);
    // This assignment does carry places, but its scout is Ann, who has no scout search. The club
    // set earlier must therefore survive.
    PSS_SCOUT_ASSIGNMENT stranger = both;
    stranger.scout = ann();
    assign(stranger);
    EXPECT_EQ(scouting.club, club);
    // The manager's own searches wait for the session's commit.
    EXPECT_EQ(search(PERSON_SEARCH::scout_search).club, nullptr);
}

TEST_F(PersonSearchServer, ViewSettingsAreStoredAndAListIsSavedAndLoaded)
{
    DATA opening;
    ASSERT_TRUE(fetch(opening, view_draft));
    PSS_VIEW_RECORD record;
    record.stored_first_row = 12;
    record.descending = 1;
    record.column_flags = columns_contract;
    record.sort_key = 0x4;
    QVOS_MSG store;
    write_view(store, view_draft, record);
    EXPECT_TRUE(ask(store_view_request, store).empty());
    // Each field of the view record lands in its own setting: stored first row in 6, descending in
    // 5, column flags in 1 and sort key in 2. The session's copy receives them.
    const PERSON_SEARCH &draft = session_search(PERSON_SEARCH::draft);
    EXPECT_EQ(draft.list_setting_6, 12);
    EXPECT_EQ(draft.list_setting_5, 1);
    EXPECT_EQ(draft.list_setting_1, int32_t(columns_contract));
    EXPECT_EQ(draft.list_setting_2, 0x4);

    QVOS_MSG save;
    write_view(save, view_draft, PSS_VIEW_RECORD());
    // A saved list is named by the search's position in the session, not by its kind. The draft is
    // current here, so the reply's leading count is its 100 entries.
    save.write_char(session()->current_search);
    std::vector<SCREEN_REPLY> replies = ask(save_list_request, save);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, list_reply);
    QVOS_MSG body;
    fill_message(body, replies[0].body);
    int32_t count = 0;
    ASSERT_TRUE(body.read_long(count));
    EXPECT_EQ(count, 100);

    // A loaded list joins the shortlist copy, those on it already skipped.
    QVOS_MSG load;
    write_view(load, view_shortlist, PSS_VIEW_RECORD());
    // A count and then table indexes. Person 5 is already on the list of five, so only 40 and 41
    // are added and the copy grows to 7, while Ann's own shortlist keeps its 5 until a commit.
    load.write_long(3);
    for (const int32_t index : {5, 40, 41})
        load.write_long(index);
    ask(load_list_request, load);
    EXPECT_EQ(session_search(PERSON_SEARCH::shortlist).results.get_count(), 7);
    EXPECT_EQ(search(PERSON_SEARCH::shortlist).results.get_count(), 5);
}

// The draft suite's game has a second human, Bob Ray, at another club of the league, in a
// window of his own.
class PersonSearchDraft : public PersonSearchServer
{
protected:
    // Stands in for the base version, so it calls that one first to get the world, the driver and
    // Ann's side. If Bob cannot be added, made turns false and SetUp reports the failure.
    static void SetUpTestSuite()
    {
        PersonSearchServer::SetUpTestSuite();
        made = made && add_bob();
    }

    static bool add_bob()
    {
        // A second club of the running league, as the first side was chosen.
        ACTUAL_COMP *running = running_competition();
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        // Looks for another club's first team in the same nation, leaving out Ann's side and
        // national teams. Each candidate joins the running competition before can_take_team is
        // asked, and the loop ends at the first that passes.
        for (int32_t i = 0; running && i < teams->get_count() && !bob_side; ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team == side || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team || team->get_nation() != side->get_nation())
                continue;
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                bob_side = team;
        }
        // Once the driver has added the human, Bob can be found as the manager of the chosen side,
        // which is how bob() gets him too.
        if (!bob_side || !driver->add_human("Bob Ray", bob_side->get_unique_id()))
            return false;
        HUMAN_NON_PLAYER *bob = PERSON::as_human_non_player(bob_side->get_manager());
        GAME *game = get_game();
        if (!bob || !game)
            return false;
        // Registers a second window with the game and makes Bob its current human, so that
        // requests carrying key 2 act for him.
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = bob_window;
        key.screen_serial = 3;
        key.screen_id = screen_id;
        game->add_window(key, false);
        CLIENT_WINDOW *held = game->find_window(key);
        if (!held)
            return false;
        held->add_human(bob);
        held->current_human = bob;
        // The driver made Bob the current manager of Ann's window: she takes it back.
        SELECT_SCREEN_INFO own;
        own.connection = -1;
        own.client_key = ann_window;
        own.screen_id = screen_id;
        CLIENT_WINDOW *hers = game->find_window(own);
        if (!hers)
            return false;
        // Without this, requests from window 1 would act for Bob, and the tests that expect Ann's
        // session and Ann's club would test the wrong human.
        hers->current_human = ann();
        // The screen server notes what each window shows as its requests come.
        hers->update_from(own);
        return true;
    }

    void SetUp() override
    {
        PersonSearchServer::SetUp();
        // A draft of two picks: Bob's club's, then Ann's.
        auto *draft = new CURRENT_TRANSFER_DRAFT(TRANSFER_DRAFT_RULE());
        // The order of the clubs is the pick order, so next_pick 0 is Bob's turn and 1 is Ann's.
        for (CLUB *club : {bob_side->get_club(), side->get_club()}) {
            auto *pick = new DRAFT_ORDER_PICK;
            pick->club = club;
            draft->get_pick_order().add(pick);
        }
        // One round.
        draft->info.first_byte = 1;
        get_transfer_manager()->get_current_drafts().add(draft);
    }
    // Empties the list after each test so that the draft added by SetUp is the only one, and
    // get_current_draft finds it.
    void TearDown() override { get_transfer_manager()->get_current_drafts().clear(true, false); }

    static HUMAN_NON_PLAYER *bob() { return PERSON::as_human_non_player(bob_side->get_manager()); }
    static CURRENT_TRANSFER_DRAFT &draft() { return *get_transfer_manager()->get_current_draft(); }
    // Sends a draft request with nothing beyond the common start. The replies are not returned but
    // remain in window->replies, where refreshes counts them.
    static void request(int32_t code, uint32_t from = ann_window)
    {
        QVOS_MSG message;
        write_view(message, view_draft, PSS_VIEW_RECORD());
        ask(code, message, from);
    }
    // Counts the refresh messages caused by the last request alone, because ask clears the replies
    // before it sends.
    static int32_t refreshes()
    {
        int32_t count = 0;
        for (const SCREEN_REPLY &reply : window->replies)
            count += reply.code == refresh_message;
        return count;
    }

    static TEAM *bob_side;
};

TEAM *PersonSearchDraft::bob_side = nullptr;

TEST_F(PersonSearchDraft, TheDraftBlockListsThePicksAndWhoseTurnItIs)
{
    DATA data;
    ASSERT_TRUE(fetch(data, view_draft));
    ASSERT_TRUE(data.has_draft);
    EXPECT_EQ(data.rounds, 1);
    ASSERT_EQ(data.picks.size(), 2u);
    EXPECT_EQ(data.picks[0].club, bob_side->get_club());
    EXPECT_EQ(data.picks[1].club, side->get_club());
    EXPECT_EQ(data.picks[0].made, 0);
    // Bob is due and at his client.
    EXPECT_EQ(data.due_manager, bob());
}

// next_pick tells whether a pick was made: it stays at 0 until Bob's own request moves it to 1,
// and at 1 until Ann's moves it to 2.
TEST_F(PersonSearchDraft, AnAutomaticPickIsMadeOnlyForTheRequestersOwnClub)
{
    // Bob's pick is due: Ann's request changes nothing, and nor does a stranger's.
    request(draft_automatic_pick);
    EXPECT_EQ(draft().next_pick, 0);
    EXPECT_EQ(refreshes(), 0);
    request(draft_automatic_pick, stranger_window);
    EXPECT_EQ(draft().next_pick, 0);

    // His own request makes Bob's pick; with Ann's due, his changes nothing and hers has
    // it made.
    request(draft_automatic_pick, bob_window);
    EXPECT_EQ(draft().next_pick, 1);
    request(draft_automatic_pick, bob_window);
    EXPECT_EQ(draft().next_pick, 1);
    request(draft_automatic_pick);
    EXPECT_EQ(draft().next_pick, 2);
}

TEST_F(PersonSearchDraft, ADraftRequestRefreshesEveryPersonSearchWindowOfEveryHuman)
{
    // Both local windows show the searches.
    DATA opening;
    ASSERT_TRUE(fetch(opening, view_draft));
    QVOS_MSG his;
    write_view(his, view_initial, PSS_VIEW_RECORD());
    // Bob's window must have asked for this screen as well, so that the game knows it shows the
    // searches. Otherwise only Ann's would count as one to refresh.
    ask(data_request, his, bob_window);

    request(draft_next_pick);
    EXPECT_EQ(refreshes(), 2);
}

} // namespace
