// The quick search: the name rule every record's search uses, the game side's club and
// people searches with each client's cached result, and the screen that matches names in
// its own world, sends what matched and reads the answers. The game is the tiny world
// made by the headless driver, with Ann Lee at a club's first team; requests go through
// the screen factory as the screen server hands them on and the replies reach a stand-in
// for the window's client manager.
#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "game_screens/db_search_screen.h"
#include "game_screens/db_search_server.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "database/persons/actual_persons.h"
#include "widgets/boxes.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using SCREEN_KIND = DB_SEARCH_SCREEN;

// Requests built by `ask` carry this key by default, on connection -1, so the record the game
// keeps for them is found with `find_record(-1, window_key)`.
constexpr uint32_t window_key = 1;

using REPLY = SCREEN_REPLY;


// The screen as a window holds it: the requests it sends are kept, after the header.
class READING_SCREEN : public DB_SEARCH_SCREEN
{
public:
    using DB_SEARCH_SCREEN::DB_SEARCH_SCREEN;
    // Three four-byte values come first (key, serial 7, screen id), then the request code. That is
    // the 12-byte header which `send_message` skips, so a field added here has to change the
    // number there too.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        message.reset();
        return message.write_unsigned_long(window_key) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(screen_id) && message.write_long(code);
    }
    // Instead of sending, it splits the message: the code is read at offset 12 and the body is
    // copied from offset 16 to the end. `codes` and `sent` grow together, so the same index in
    // both belongs to one request. Returning true tells the screen that the request went out.
    bool send_message(MESSAGE &message, uint8_t) override
    {
        constexpr int32_t header = 12;
        message.seek(header);
        int32_t code = 0;
        message.read_long(code);
        codes.push_back(code);
        sent.push_back(BYTES(message.get_body() + header + 4, message.get_body() + message.get_length()));
        return true;
    }
    std::vector<int32_t> codes;
    std::vector<BYTES> sent;
};

std::string text_of(const RAW_STRING &text)
{
    return std::string(text.get_text(), static_cast<std::size_t>(text.get_length()));
}

// A missing widget or one without the text property gives "(none)", while an empty box gives "". A
// test that expects "" therefore also proves that the box exists.
std::string widget_text(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

const DATABASE_TABLE &table(int32_t id)
{
    return *get_database()->get_table(id);
}

// Who a people search may find, as the rule says it, for the tests to count.
bool findable(PERSON *person)
{
    // A virtual person, one who is no actual person, an official, a chairman or director at his
    // club, and a person without a nationality are all refused. The null test has to stay first,
    // as the others read the person.
    if (!person || person->is_virtual() || !PERSON::as_actual_person(person) || person->is_official() ||
        job_is_chairman(person->get_club_job()) || job_is_director(person->get_club_job()) ||
        !person->get_nationality())
        return false;
    // People who are not human pass at once. A human passes only as a non-player whose `in_game`
    // is set, which is the flag the human manager test switches off and on.
    const HUMAN_NON_PLAYER *human = person->is_human() ? PERSON::as_human_non_player(person) : nullptr;
    return !person->is_human() || (human && human->in_game);
}

// The tests share one world, made once for the suite, so what a test changes stays for those after
// it. That is why `in_game` and a moved person's team are put back at the end of their use, while
// the players added to fill the person table remain.
class QuickSearch : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The day is played only if the game was made, and `made` stays false if either step
        // fails. The window is then not created, and `SetUp` stops each test before anything
        // touches it.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(db_search::screen_id);
    }
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure in `SetUp` keeps googletest from running the test body, so the tests
        // need not check the world or the window themselves.
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        window->replies.clear();
    }

    static SCREEN_SERVER *server()
    {
        return dynamic_cast<SCREEN_SERVER *>(PROCESS_TABLE::find_process(process_ids::screen_server));
    }
    // The record cache on the game's side, read directly by the tests that check what is kept for
    // a client after a refused request or a closed link.
    static DB_SEARCH_CACHE *cache() { return get_db_search_cache(nullptr); }

    // The request handed to the game's screen server, and the replies the window got.
    static std::vector<REPLY> ask(int32_t code, const BYTES &body, int16_t connection = -1, uint32_t key = window_key,
                                  bool deliver = true)
    {
        // Replies left from an earlier request would otherwise be counted as answers to this one.
        window->replies.clear();
        QVOS_MSG message;
        fill_message(message, body);
        SELECT_SCREEN_INFO request;
        request.connection = connection;
        request.client_key = key;
        // The same serial that `READING_SCREEN::begin_message` writes, so a request captured from
        // the screen and one written by hand come from the same window.
        request.screen_serial = 7;
        request.screen_id = db_search::screen_id;
        request.request_code = code;
        if (!deliver) {
            // The handler alone: the game would find no such window and no such link.
            handle_db_search_request(message, request);
            return {};
        }
        create_screen(db_search::screen_id, screen_factory_modes::server, &message, &request);
        // The replies are read after a single kernel step. Callers take an empty list as a
        // refusal, so an answer that needed further steps would look like one.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(process_ids::kernel)))
            kernel->run_step();
        return window->replies;
    }
    // What the screen sent last, answered, and the answer read by the screen.
    static void answer(READING_SCREEN &screen)
    {
        ASSERT_FALSE(screen.sent.empty());
        const std::vector<REPLY> replies = ask(screen.codes.back(), screen.sent.back());
        ASSERT_EQ(replies.size(), 1u);
        QVOS_MSG reply;
        fill_message(reply, replies[0].body);
        screen.read_data(replies[0].code, reply);
    }
    // Sets the text as a property, without going through the keyboard path. The boxes must exist,
    // so `build_contents` has to run before it.
    static void type(DB_SEARCH_SCREEN &screen, DB_SEARCH_SCREEN::TEXT text_id, const char *text)
    {
        WIDGET *box = screen.find_edit_box(text_id);
        ASSERT_NE(box, nullptr) << text_id;
        box->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING(text)));
    }

    // A people request written field by field.
    struct PEOPLE_REQUEST
    {
        // Names the search for the kept result: a request with the key of the one before is
        // answered from that result. A test that changes the world and wants a fresh search must
        // therefore change the key.
        const char *key = "";
        const char *name = "";
        std::vector<int32_t> clubs;
        bool clubs_given = false;
        std::vector<const NATION *> nations;
        bool nations_given = false;
        // Written as a bare count with no division after it, so it suits values that need no
        // entries.
        int32_t divisions = db_search::not_given;
    };
    // The order is fixed: key, name, clubs, nations, divisions, each list as a count followed by
    // its entries. One club with id 5 and nothing else becomes the two texts, then 1, 5, -1 and
    // the division count.
    static BYTES people_request(const PEOPLE_REQUEST &request)
    {
        QVOS_MSG message;
        RAW_STRING(request.key).pack(message);
        RAW_STRING(request.name).pack(message);
        message.write_long(request.clubs_given ? int32_t(request.clubs.size()) : -1);
        for (const int32_t id : request.clubs)
            message.write_long(id);
        message.write_long(request.nations_given ? int32_t(request.nations.size()) : -1);
        for (const NATION *nation : request.nations)
            DATABASE::write_record_reference_16(nation, message);
        message.write_long(request.divisions);
        return body_of(message);
    }
    // Lets a screen decode the reply, so the tests check the writing and the reading side
    // together. The game and the screen use one database in this process, which is why the persons
    // can be compared as pointers. An empty list can mean no reply, more than one, another code or
    // nobody found; a test that must tell these apart looks at the replies themselves.
    static std::vector<PERSON *> people_of(const std::vector<REPLY> &replies)
    {
        std::vector<PERSON *> people;
        if (replies.size() != 1 || replies[0].code != db_search::people_reply)
            return people;
        READING_SCREEN reader;
        QVOS_MSG reply;
        fill_message(reply, replies[0].body);
        reader.read_people_reply(reply);
        for (const auto &entry : reader.get_people_results())
            people.push_back(entry.person);
        return people;
    }
    // As long as the nation table itself, which the game still answers, whereas a count of
    // 10,000,000 gets no reply.
    static std::vector<const NATION *> every_nation()
    {
        std::vector<const NATION *> nations;
        for (int32_t i = 0; i < table(table_ids::nations).get_count(); ++i)
            nations.push_back(dynamic_cast<const NATION *>(table(table_ids::nations).get_record(i)));
        return nations;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> QuickSearch::world;
std::unique_ptr<HEADLESS_GAME> QuickSearch::driver;
std::unique_ptr<WINDOW_STAND_IN> QuickSearch::window;
bool QuickSearch::made = false;
TEAM *QuickSearch::side = nullptr;

} // namespace

// These records are built by hand and belong to no database, so the name rule is tried without a
// game. Each row gives one query and says which of the four records should match it.
TEST(QuickSearchNames, EveryWordOfTheQueryInOneName)
{
    CLUB club;
    // The escapes are single Latin-1 bytes. A hexadecimal escape runs on through every following
    // hex digit, so a name with a letter from a to f right after the accent would need its literal
    // split in two.
    club.long_name = "Atl\xE9tico Nordico";
    club.short_name = "Nordico XAB";
    NATION nation;
    nation.long_name = "Republic of Cd Valley";
    nation.short_name = "Valdoria";
    nation.three_letter_code = "VAL";
    nation.nationality = "Valdorian";
    COMP comp;
    comp.init();
    comp.set_long_name(RAW_STRING("Premi\xE8re Division"));
    comp.set_short_name(RAW_STRING("CD XAB League"));
    CONTINENT continent;
    continent.name = "\xC9uropa";
    continent.three_letter = "EUR";
    continent.federation_short = "UEF";
    continent.federation = "Union of Football";
    // Take "ab cd": the competition's short name "CD XAB League" holds "cd" and, inside XAB, "ab",
    // so it matches. The club's "Nordico XAB" has no "cd" and the nation's "Republic of Cd Valley"
    // no "ab", so neither does.
    const struct
    {
        const char *query;
        bool club;
        bool nation;
        bool comp;
        bool continent;
    } cases[] = {
        // Order and case do not matter; each word anywhere in one name.
        {"ab cd", false, false, true, false},
        {"xab NORDICO", true, false, false, false},
        {"valdorian", false, true, false, false},
        {"val", false, true, false, false},
        // Nothing but blanks matches nothing.
        {" \t ", false, false, false, false},
        // The searcher's text is already plain: plain words find accented names.
        {"atletico", true, false, false, false},
        {"premiere", false, false, true, false},
        // Continents are compared as stored, and by the federation's short name only.
        {"europa", false, false, false, false},
        {"eur", false, false, false, true},
        {"uef", false, false, false, true},
        {"union", false, false, false, false},
    };
    for (const auto &c : cases) {
        const RAW_STRING query(c.query);
        EXPECT_EQ(club.matches_search_text(query), c.club) << c.query;
        EXPECT_EQ(nation.matches_search_text(query), c.nation) << c.query;
        EXPECT_EQ(comp.matches_search_text(query), c.comp) << c.query;
        EXPECT_EQ(continent.matches_search_text(query), c.continent) << c.query;
    }
    // 29 letters of the word are enough, the 30th is not looked at.
    club.long_name = "abcdefghijklmnopqrstuvwxyz012 Club";
    // The query's word has 32 characters and the name's first word 29, so the closing "345" stands
    // in no name. Comparing the whole word would fail here.
    EXPECT_TRUE(club.matches_search_text(RAW_STRING("abcdefghijklmnopqrstuvwxyz012345")));
}

TEST_F(QuickSearch, AClubSearchWithANationAloneFindsEveryClubOfThatNation)
{
    NATION *nation = side->get_nation();
    ASSERT_NE(nation, nullptr);
    // Collected in table order, because the reply is compared as a whole list and a change of
    // order fails as well as a missing club.
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < table(table_ids::clubs).get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(table(table_ids::clubs).get_record(i)); club && club->get_nation() == nation)
            expected.push_back(club->get_unique_id());
    // With a single club neither the order nor the completeness of the list would be tested.
    ASSERT_GE(expected.size(), 2u);

    QVOS_MSG request;
    RAW_STRING("::x").pack(request);
    // After the key come three lists: no clubs given (-1), one nation, and no divisions given
    // (-1). The nation is thus the only condition.
    request.write_long(-1);
    request.write_long(1);
    DATABASE::write_record_reference_16(nation, request);
    request.write_long(-1);
    const std::vector<REPLY> replies = ask(db_search::club_request, body_of(request));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, db_search::club_reply);
    READING_SCREEN reader;
    QVOS_MSG reply;
    fill_message(reply, replies[0].body);
    reader.read_club_reply(reply);
    std::vector<int32_t> found;
    for (const auto &entry : reader.get_club_results()) {
        found.push_back(entry.club->get_unique_id());
        EXPECT_EQ(entry.division, entry.club->get_division());
    }
    EXPECT_EQ(found, expected);

    // A division list given with no entries leaves nothing, whatever else matched.
    QVOS_MSG none;
    RAW_STRING("::y").pack(none);
    none.write_long(-1);
    none.write_long(-1);
    none.write_long(0);
    const std::vector<REPLY> empty = ask(db_search::club_request, body_of(none));
    ASSERT_EQ(empty.size(), 1u);
    // A search that finds nothing is still answered, with four zero bytes. A refused request
    // differs from it by getting no reply at all.
    EXPECT_EQ(empty[0].body, (BYTES{0, 0, 0, 0}));
}

TEST_F(QuickSearch, APeopleSearchSendsTheFirstFiveHundredOfWhomItMayFindInTableOrder)
{
    // The tiny world has few people; more of the first nation come after them, with no
    // club and no name.
    DATABASE_TABLE &persons = *get_database()->get_table(table_ids::persons);
    NATION *nation = side->get_nation();
    // New ids start above the highest one in use, so no added player shares an id with somebody
    // already in the table.
    int32_t unique_id = 0;
    for (int32_t i = 0; i < persons.get_count(); ++i)
        if (const DATABASE_RECORD *record = persons.get_record(i))
            unique_id = std::max(unique_id, record->get_unique_id());
    while (persons.get_count() < 800) {
        auto *player = new ACTUAL_PLAYER;
        player->set_unique_id(++unique_id);
        // Without a nationality the player would be refused by the search and would not help to
        // pass the limit.
        player->set_nationality(nation);
        ASSERT_TRUE(persons.add_record(player));
    }
    std::vector<PERSON *> expected;
    for (int32_t i = 0; i < persons.get_count(); ++i)
        if (PERSON *person = persons.get_person(i); findable(person))
            expected.push_back(person);
    ASSERT_GT(expected.size(), 700u) << "enough people to pass the reply's limit";
    // The check before this line matters: `resize` on a shorter list would fill it up with null
    // pointers instead of cutting it.
    expected.resize(db_search::most_people_sent);

    PEOPLE_REQUEST everyone;
    // The nation list names the whole table, so the nation condition shuts out nobody who has a
    // nationality and the limit alone shortens the answer.
    everyone.key = ":::every nation";
    everyone.nations = every_nation();
    everyone.nations_given = true;
    const std::vector<PERSON *> found = people_of(ask(db_search::people_request, people_request(everyone)));
    EXPECT_EQ(found, expected);
}

TEST_F(QuickSearch, AHumanManagerIsFoundOnlyOnceHeIsInTheGame)
{
    HUMAN_NON_PLAYER *ann = PERSON::as_human_non_player(side->get_manager());
    ASSERT_NE(ann, nullptr);
    PEOPLE_REQUEST by_name;
    by_name.key = "ann lee:::";
    by_name.name = "ann lee";
    EXPECT_EQ(people_of(ask(db_search::people_request, people_request(by_name))), std::vector<PERSON *>{ann});
    ann->in_game = 0;
    // The name is unchanged, but a new key is needed: under the old one the kept result, which
    // still holds Ann, would be the answer.
    by_name.key = "ann lee::: not yet added";
    EXPECT_TRUE(people_of(ask(db_search::people_request, people_request(by_name))).empty());
    ann->in_game = 1;
}

TEST_F(QuickSearch, NoClubFindsOnlyThePeopleWithoutOne)
{
    PEOPLE_REQUEST clubless;
    clubless.key = ":no club::";
    clubless.clubs = {db_search::no_club};
    clubless.clubs_given = true;
    const std::vector<REPLY> replies = ask(db_search::people_request, people_request(clubless));
    const std::vector<PERSON *> found = people_of(replies);
    ASSERT_FALSE(found.empty()) << "the world has people without a club";
    for (PERSON *person : found) {
        // Having no team and having a team that belongs to no club both count as clubless.
        const TEAM_BASE *team = person->get_club_team();
        EXPECT_TRUE(!team || !team->get_club()) << person->get_index();
    }
}

TEST_F(QuickSearch, ARepeatedSearchIsAnsweredFromItsResultWithEachPersonsClubOfNow)
{
    PEOPLE_REQUEST at_club;
    CLUB *club = side->get_club();
    at_club.key = ":side's club::";
    at_club.clubs = {club->get_unique_id()};
    at_club.clubs_given = true;
    // This first search fills the kept result that the rest of the test works on, as the later
    // requests repeat its key.
    const std::vector<PERSON *> first = people_of(ask(db_search::people_request, people_request(at_club)));
    ASSERT_GE(first.size(), 2u);
    PERSON *moved = first.back();
    TEAM_BASE *was = moved->get_club_team();
    TEAM_BASE *elsewhere = nullptr;
    for (int32_t i = 0; i < table(table_ids::teams).get_count() && !elsewhere; ++i)
        if (auto *team = dynamic_cast<TEAM_BASE *>(table(table_ids::teams).get_record(i));
            team && team->get_club() && team->get_club() != club)
            elsewhere = team;
    ASSERT_NE(elsewhere, nullptr);
    // He moves without the search being told. A fresh search for the club would now leave him out,
    // so finding him in the second answer shows that the kept result was used.
    moved->set_club_team(elsewhere);

    const std::vector<REPLY> again = ask(db_search::people_request, people_request(at_club));
    ASSERT_EQ(again.size(), 1u);
    READING_SCREEN reader;
    QVOS_MSG reply;
    fill_message(reply, again[0].body);
    reader.read_people_reply(reply);
    ASSERT_EQ(reader.get_people_results().size(), first.size());
    // He keeps his place at the end of the list, but the club sent with him is the new one: who
    // was found is remembered, and the club is looked up for each answer.
    EXPECT_EQ(reader.get_people_results().back().person, moved);
    EXPECT_EQ(reader.get_people_results().back().club, elsewhere->get_club());
    moved->set_club_team(was);

    // A person about to leave the world leaves the kept result with him.
    QVOS_MSG removed;
    // Only the event is sent; the person stays in the table. The message goes back to its start
    // before delivery so that the receiver reads the reference from the beginning.
    get_database()->write_person_reference(moved, removed, 0);
    removed.seek(0);
    server()->receive_process_event(process_events::person_removed, &removed);
    const std::vector<PERSON *> after = people_of(ask(db_search::people_request, people_request(at_club)));
    // He is back at his club by now, so a new search would list him again. One person fewer shows
    // that he was taken out of the kept result itself.
    EXPECT_EQ(after.size(), first.size() - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), moved), after.end());
}

TEST_F(QuickSearch, ACountBeyondItsTableOrARequestCutShortGetsNoReply)
{
    PEOPLE_REQUEST huge;
    huge.key = "huge";
    const BYTES fine = people_request(huge);
    // The nation count of 10,000,000, with no nation after it.
    QVOS_MSG message;
    RAW_STRING("huge").pack(message);
    RAW_STRING("").pack(message);
    message.write_long(-1);
    message.write_long(10000000);
    EXPECT_TRUE(ask(db_search::people_request, body_of(message)).empty());
    QVOS_MSG clubs;
    RAW_STRING("huge clubs").pack(clubs);
    clubs.write_long(10000000);
    EXPECT_TRUE(ask(db_search::club_request, body_of(clubs)).empty());
    // Cut short after the key: nothing is answered, and nothing kept to answer from.
    EXPECT_TRUE(ask(db_search::people_request, BYTES(fine.begin(), fine.begin() + 12)).empty());
    ASSERT_NE(cache()->find_record(-1, window_key), nullptr);
    // The client's record exists although the request failed, but it is marked as holding no
    // search.
    EXPECT_EQ(cache()->find_record(-1, window_key)->kind, db_search::no_search);
    // Another request code is read no further.
    EXPECT_TRUE(ask(1, fine).empty());
    // A text longer than the screen's boxes take is no request of the screen's.
    PEOPLE_REQUEST long_name;
    long_name.key = "k";
    // 26 letters, one more than the 25 a search box takes.
    long_name.name = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_TRUE(ask(db_search::people_request, people_request(long_name)).empty());
}

TEST_F(QuickSearch, AClosedConnectionsResultsGo)
{
    PEOPLE_REQUEST by_name;
    by_name.key = "ann:::";
    by_name.name = "ann";
    // Cut short, so that no answer goes to links the game does not have (which would
    // close them): the clients' records are made all the same.
    const BYTES request = people_request(by_name);
    // The last four bytes are the division count, so the handler reads everything before it and
    // then stops without an answer.
    const BYTES cut(request.begin(), request.end() - 4);
    // Connections 5 and 6 use the same client key 3 on purpose: a record belongs to the pair of
    // both, and closing one link must not drop the other's record.
    ask(db_search::people_request, cut, 5, 3, false);
    ask(db_search::people_request, cut, 6, 3, false);
    ASSERT_NE(cache()->find_record(5, 3), nullptr);
    server()->link_closed(5);
    EXPECT_EQ(cache()->find_record(5, 3), nullptr);
    EXPECT_NE(cache()->find_record(6, 3), nullptr) << "another connection's record stays";
    // Closing the second link as well leaves neither record behind for the tests that follow.
    server()->link_closed(6);
}

TEST_F(QuickSearch, ANewScreenShowsNoPeopleAndAsksNothing)
{
    READING_SCREEN screen;
    EXPECT_EQ(screen.get_kind(), SCREEN_KIND::people_kind);
    // True although nothing was sent: an empty search has no data to wait for, so the screen may
    // be shown at once.
    EXPECT_TRUE(screen.ensure_data_requested());
    EXPECT_TRUE(screen.sent.empty());
    screen.build_contents();
    auto *results = dynamic_cast<TABLE *>(screen.find_child(SCREEN_KIND::results_table_id));
    ASSERT_NE(results, nullptr);
    auto *box = dynamic_cast<TITLED_BOX *>(results->get_parent_container());
    ASSERT_NE(box, nullptr);
    TYPED_VALUE title;
    ASSERT_TRUE(box->get_property(TITLED_BOX::title_key, title));
    EXPECT_EQ(text_of(title.get_string()), "People (0 found)");
    for (const auto text : {SCREEN_KIND::person_name, SCREEN_KIND::person_club, SCREEN_KIND::person_nation,
                            SCREEN_KIND::person_division})
        EXPECT_EQ(widget_text(screen.find_edit_box(text)), "");
}

TEST_F(QuickSearch, NoClubInAnyCaseAsksForTheClublessAndOneMoreBlankIsAName)
{
    const struct
    {
        const char *text;
        bool clubless;
    } cases[] = {{"No Club", true}, {"NO CLUB", true}, {"no club", true}, {"no club ", false}, {"noclub", false}};
    for (const auto &c : cases)
        EXPECT_EQ(SCREEN_KIND::is_no_club_text(RAW_STRING(c.text)), c.clubless) << c.text;

    READING_SCREEN screen;
    screen.build_contents();
    type(screen, SCREEN_KIND::person_club, "No Club");
    screen.search_people();
    ASSERT_EQ(screen.sent.size(), 1u);
    QVOS_MSG sent;
    fill_message(sent, screen.sent.back());
    RAW_STRING key;
    RAW_STRING name;
    int32_t count = 0;
    int32_t value = 0;
    // The reads are joined by `&&`, so they run in the order the fields were written and stop at
    // the first that fails.
    ASSERT_TRUE(key.unpack(sent) && name.unpack(sent) && sent.read_long(count) && sent.read_long(value));
    EXPECT_EQ(text_of(key), ":No Club::");
    // The exact text asks for the clubless through the single value `no_club`, without any match
    // against club names. The key keeps the text as typed, capitals included, in its second place.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(value, db_search::no_club);
    answer(screen);
    ASSERT_FALSE(screen.get_people_results().empty());
    for (const auto &entry : screen.get_people_results())
        EXPECT_EQ(entry.club, nullptr);

    // With a blank more it is a club name: the clubs whose names hold both words are sent.
    // (Text set on a box loses a last blank; a typed one stays.)
    type(screen, SCREEN_KIND::person_club, "no club");
    auto *club_box = dynamic_cast<EDIT_BOX *>(screen.find_edit_box(SCREEN_KIND::person_club));
    ASSERT_NE(club_box, nullptr);
    // "no club" has seven characters, so position 7 is its end and the blank is added after the
    // last letter.
    club_box->set_caret(7, -1);
    club_box->insert_character(' ');
    screen.search_people();
    EXPECT_EQ(text_of(screen.get_text(SCREEN_KIND::person_club)), "no club ");
    ASSERT_EQ(screen.sent.size(), 2u);
    QVOS_MSG as_name;
    fill_message(as_name, screen.sent.back());
    ASSERT_TRUE(key.unpack(as_name) && name.unpack(as_name) && as_name.read_long(count));
    // A count of -1 stands for a list not given; turned into a size without this bound it would
    // become an enormous number.
    std::vector<int32_t> sent_ids(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t &id : sent_ids)
        ASSERT_TRUE(as_name.read_long(id));
    // The same choice made by hand, in table order. Clubs without a nation are left out, as the
    // screen does not send them.
    std::vector<int32_t> named;
    for (int32_t i = 0; i < table(table_ids::clubs).get_count(); ++i)
        if (auto *club = dynamic_cast<CLUB *>(table(table_ids::clubs).get_record(i));
            club && club->get_nation() && club->matches_search_text(RAW_STRING("no club ")))
            named.push_back(club->get_unique_id());
    EXPECT_EQ(sent_ids, named);
}

TEST_F(QuickSearch, TheClubsKindSendsTheMatchingClubsAndAnUnknownNameSendsNothing)
{
    READING_SCREEN screen;
    // The kind is set before the contents are built, because the boxes that `type` looks for
    // depend on it.
    screen.set_current_sub_option(SCREEN_KIND::clubs_kind);
    screen.build_contents();
    type(screen, SCREEN_KIND::club_name, "Zzyzx Qwerty");
    screen.search_clubs();
    // The names are matched on the screen's side first. With no club left there is nothing to ask,
    // so no request goes out and the results stay empty.
    EXPECT_TRUE(screen.sent.empty());
    EXPECT_TRUE(screen.get_club_results().empty());

    // Part of the club's name, typed with an accent its name lacks.
    CLUB *club = side->get_club();
    RAW_STRING part;
    club->get_text(part, "short");
    ASSERT_GE(part.get_length(), 3);
    // For a short name beginning "Rea" the box gets "R\xE9a" and the stored text reads "Rea"
    // again. If the second letter is neither e nor a, the letters are typed as they are and the
    // test checks the plain search alone.
    std::string typed = text_of(part).substr(0, 3);
    const char plain = typed[1];
    if (plain == 'e' || plain == 'a') // the accented form of the letter, which comes back plain
        typed[1] = plain == 'e' ? '\xE9' : '\xE1';
    type(screen, SCREEN_KIND::club_name, typed.c_str());
    screen.search_clubs();
    ASSERT_EQ(screen.sent.size(), 1u);
    EXPECT_EQ(text_of(screen.get_text(SCREEN_KIND::club_name)), text_of(part).substr(0, 3));
    answer(screen);
    bool listed = false;
    for (const auto &entry : screen.get_club_results())
        listed = listed || entry.club == club;
    EXPECT_TRUE(listed);

    // The rebuilt boxes show the texts as stored, and refuse a 26th character.
    screen.clear_children(true);
    screen.build_contents();
    auto *box = dynamic_cast<EDIT_BOX *>(screen.find_edit_box(SCREEN_KIND::club_name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(widget_text(box), text_of(part).substr(0, 3));
    box->set_property(WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING("")));
    // The 26th letter has no effect, which leaves 25, the same limit that the game's side puts on
    // a request's texts.
    for (int32_t i = 0; i < 26; ++i)
        box->insert_character('a');
    EXPECT_EQ(widget_text(box).size(), 25u);
}

TEST_F(QuickSearch, AContinentsCodeAloneListsItsNationsWithTheFederation)
{
    const CONTINENT *continent = side->get_nation()->get_continent();
    ASSERT_NE(continent, nullptr);
    std::vector<NATION *> expected;
    for (int32_t i = 0; i < table(table_ids::nations).get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(table(table_ids::nations).get_record(i));
            nation && nation->get_continent() == continent)
            expected.push_back(nation);
    READING_SCREEN screen;
    screen.set_current_sub_option(SCREEN_KIND::nations_kind);
    screen.build_contents();
    // The continent's three-letter code is the only text given, so the nations are chosen by their
    // continent and not by name.
    type(screen, SCREEN_KIND::nation_continent, text_of(continent->three_letter).c_str());
    screen.search_nations();
    EXPECT_TRUE(screen.sent.empty()) << "nations are found here";
    EXPECT_EQ(screen.get_nation_results(), expected);
    screen.clear_children(true);
    screen.build_contents();
    auto *results = dynamic_cast<TABLE *>(screen.find_child(SCREEN_KIND::results_table_id));
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->count_data_rows(), int32_t(expected.size()));
    // `get_cell` takes the column first: in row 0, column 2 shows the federation's short name and
    // column 1 the continent's name.
    EXPECT_EQ(widget_text(results->get_cell(2, 0)), text_of(continent->federation_short));
    EXPECT_EQ(widget_text(results->get_cell(1, 0)), text_of(continent->name));
}

TEST_F(QuickSearch, TheHistoryBuildsTheScreenAgainWithItsKindAndTexts)
{
    QVOS_MSG saved;
    saved.write_unsigned_long(SCREEN_KIND::nations_kind);
    // The position decides which box a text belongs to: the fourth is the nation's name and the
    // ninth the person's division, as the checks below show. Reordering the text ids changes the
    // meaning of saved screens.
    const char *texts[SCREEN_KIND::text_count] = {"a", "b", "c", "Val\xE9", "eur", "f", "g", "h",
                                                  "abcdefghijklmnopqrstuvwxyz0"};
    for (const char *text : texts)
        RAW_STRING(text).pack(saved);
    saved.seek(0);
    auto *screen = reinterpret_cast<DB_SEARCH_SCREEN *>(
        create_screen(SCREEN_KIND::screen_id, screen_factory_modes::client, &saved, nullptr));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->get_kind(), SCREEN_KIND::nations_kind);
    EXPECT_EQ(text_of(screen->get_text(SCREEN_KIND::nation_name)), "Vale") << "kept without its accents";
    // 27 characters go in and 25 are kept, so the text ends at "y".
    EXPECT_EQ(text_of(screen->get_text(SCREEN_KIND::person_division)), "abcdefghijklmnopqrstuvwxy")
        << "no more than a box takes";
    QVOS_MSG again;
    // What the screen writes must have the layout it was built from, the kind and then the texts
    // in order, or going back through the history would fill the wrong boxes. The texts come out
    // already cleaned, so "Vale" is written where the accented form was read.
    screen->write_request(again);
    again.seek(0);
    uint32_t kind = 0;
    RAW_STRING text;
    ASSERT_TRUE(again.read_unsigned_long(kind));
    EXPECT_EQ(kind, SCREEN_KIND::nations_kind);
    for (const char *expected : {"a", "b", "c", "Vale", "eur"}) {
        ASSERT_TRUE(text.unpack(again));
        EXPECT_EQ(text_of(text), expected);
    }
    // This screen was never put in a window, so the test has to delete it.
    delete screen;
}
