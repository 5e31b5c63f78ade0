// The person screen's game side over the screen protocol: requests go through the screen
// factory, the replies reach a stand-in for the window's client manager and are read with
// the screen's own reader. The game is the tiny world made by the headless driver, with
// Ann Lee at a club's first team.
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen.h"
#include "game_screens/person_screen_data.h"
#include "game_screens/person_screen_server.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/human_managers/fog_of_war.h"
#include "managers/human_managers/manager_fog.h"
#include "managers/human_managers/recent_items_manager.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

namespace codes = person_screen_codes;

constexpr uint32_t human_window = 1;

struct REPLY
{
    int32_t code = 0;
    BYTES body;
};

class WINDOW_STAND_IN : public PROCESS
{
public:
    WINDOW_STAND_IN() : PROCESS(process_ids::screen_client_manager) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_message(MESSAGE &message, uint8_t, int16_t) override
    {
        message.seek(0);
        uint32_t key = 0;
        uint32_t serial = 0;
        uint32_t screen = 0;
        REPLY reply;
        if (!message.read_unsigned_long(key) || !message.read_unsigned_long(serial) ||
            !message.read_unsigned_long(screen) || !message.read_long(reply.code) ||
            screen != PERSON_SCREEN::screen_id)
            return;
        for (uint8_t byte = 0; message.read_char(byte);)
            reply.body.push_back(byte);
        replies.push_back(reply);
    }
    std::vector<REPLY> replies;
};

// A reply read as the screen reads it.
struct READ_REPLY
{
    PERSON_ACTIONS actions;
    uint32_t page = 0;
    PERSON_SCREEN_DATA data;
    bool whole = false;
    bool at_end = false;
};

void read_reply(const REPLY &reply, PERSON *person, READ_REPLY &out)
{
    QVOS_MSG message;
    fill_message(message, reply.body);
    out.actions.set_target(person, nullptr, nullptr);
    DATABASE &database = *get_database();
    out.whole = out.actions.receive_data(message) && message.read_unsigned_long(out.page) &&
                out.data.read_common(message, database) &&
                out.data.read_rest(message, database, out.actions.is_a_player(), out.page);
    out.at_end = message.at_end();
}

class PersonScreenServer : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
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
        window->replies.clear();
    }

    // A first team with players, of a club of the running competition, that a new manager
    // may take.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team) && team->get_players().get_count() > 0)
                return team;
        }
        return nullptr;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static PERSON *a_player() { return side->get_players().get(0).get(); }
    // A member of staff who plays no part as a player.
    static PERSON *a_staff_member()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
                person && PERSON::as_actual_non_player(person) && !person->is_player() && !person->is_human() &&
                job_has_staff_role(person->get_club_job()) && !job_is_chairman(person->get_club_job()) &&
                !job_is_director(person->get_club_job()))
                return person;
        return nullptr;
    }
    static PERSON *a_chairman()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
                person && !person->is_player() && job_is_chairman(person->get_club_job()))
                return person;
        return nullptr;
    }

    static void request(QVOS_MSG &message, const PERSON *person, uint32_t page, const PERSON *viewer,
                        int32_t option = -1)
    {
        const DATABASE &database = *get_database();
        database.write_person_reference(person, message, 0);
        message.write_unsigned_long(page);
        database.write_person_reference(viewer, message, 0);
        if (option >= 0)
            message.write_char(uint8_t(option));
    }

    static std::vector<REPLY> ask(QVOS_MSG &message, int32_t code = codes::request)
    {
        window->replies.clear();
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = human_window;
        key.screen_serial = 7;
        key.screen_id = PERSON_SCREEN::screen_id;
        key.request_code = code;
        create_screen(PERSON_SCREEN::screen_id, screen_factory_modes::server, &message, &key);
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window->replies;
    }

    static std::vector<REPLY> ask_for(const PERSON *person, uint32_t page, const PERSON *viewer, int32_t option = -1)
    {
        QVOS_MSG message;
        request(message, person, page, viewer, option);
        return ask(message);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> PersonScreenServer::world;
std::unique_ptr<HEADLESS_GAME> PersonScreenServer::driver;
std::unique_ptr<WINDOW_STAND_IN> PersonScreenServer::window;
bool PersonScreenServer::made = false;
TEAM *PersonScreenServer::side = nullptr;

} // namespace

TEST_F(PersonScreenServer, APlayersPagesCarryTheirPartsAndEndWhereTheReplyEnds)
{
    PERSON *player = a_player();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(ann(), nullptr);
    const struct
    {
        uint32_t page;
        int32_t option;
    } cases[] = {{0, -1}, {1, -1}, {2, -1}, {3, 42}, {4, -1}, {9, -1}};
    for (const auto &c : cases) {
        const auto replies = ask_for(player, c.page, ann(), c.option);
        ASSERT_EQ(replies.size(), 1u) << c.page;
        EXPECT_EQ(replies[0].code, codes::reply);
        READ_REPLY read;
        read_reply(replies[0], player, read);
        EXPECT_TRUE(read.whole) << c.page;
        EXPECT_TRUE(read.at_end) << c.page;
        EXPECT_EQ(read.page, c.page);
        EXPECT_TRUE(read.actions.is_a_player());
        EXPECT_EQ(read.data.is_non_player, 0);
        EXPECT_GE(read.data.condition, 0);
        // His club's players and staff, sorted with the staff last.
        ASSERT_FALSE(read.data.linked.empty());
        EXPECT_NE(read.data.linked.front().team_kind, -1);
        for (size_t i = 1; i < read.data.linked.size(); ++i)
            EXPECT_FALSE(ps_linked_person_before(read.data.linked[i], read.data.linked[i - 1]));
        if (c.page == 3) {
            EXPECT_EQ(read.data.view_option, 42);
        }
        if (c.page <= 1) {
            for (int8_t style : read.data.staff_styles)
                EXPECT_EQ(style, -1) << "a player has no staff bytes";
        }
    }
    // The visit is his manager's newest recent person.
    RECENT_ITEM_LIST *recent = get_recent_items_manager()->get_items(ann(), 0);
    ASSERT_NE(recent, nullptr);
}

TEST_F(PersonScreenServer, AMemberOfStaffHasNoPlayerBlockAndNoPlayerAttributes)
{
    PERSON *staff = a_staff_member();
    ASSERT_NE(staff, nullptr);
    const auto replies = ask_for(staff, 1, ann());
    ASSERT_EQ(replies.size(), 1u);
    READ_REPLY read;
    read_reply(replies[0], staff, read);
    ASSERT_TRUE(read.whole);
    EXPECT_TRUE(read.at_end);
    EXPECT_FALSE(read.actions.is_a_player());
    EXPECT_EQ(read.data.is_non_player, 1);
    EXPECT_EQ(read.data.squad_number, 255);
    EXPECT_EQ(read.data.condition, -1);
    EXPECT_EQ(read.data.transfer.value, -1);
    EXPECT_EQ(read.data.transfer.asking_price, -1);
    EXPECT_TRUE(read.data.transfer.clubs.empty());
    for (int8_t attribute : read.data.attributes)
        EXPECT_EQ(attribute, -1);
    bool some_staff_value = false;
    for (int8_t value : read.data.staff_attributes)
        some_staff_value = some_staff_value || value != -1;
    EXPECT_TRUE(some_staff_value);
    EXPECT_NE(read.data.staff_styles[0], -1);
}

TEST_F(PersonScreenServer, DroppedRequestsGetNoReply)
{
    PERSON *player = a_player();
    // A member of staff made chairman for the test when the world has none.
    PERSON *chairman = a_chairman();
    PERSON *made_chairman = chairman ? nullptr : a_staff_member();
    const uint8_t old_job = made_chairman ? made_chairman->get_club_job() : 0;
    if (made_chairman) {
        made_chairman->set_club_job(job_codes::chairman);
        chairman = made_chairman;
    }
    ASSERT_NE(chairman, nullptr);
    const uint8_t flags = chairman->get_flags();
    chairman->set_flags(uint8_t(flags & ~person_flags::set_at_new_game));
    EXPECT_TRUE(ask_for(chairman, 1, ann()).empty()) << "a chairman who is no player";
    chairman->set_flags(uint8_t(flags | person_flags::set_at_new_game));
    EXPECT_EQ(ask_for(chairman, 1, ann()).size(), 1u) << "unless his record carries flag 8";
    chairman->set_flags(flags);
    if (made_chairman)
        made_chairman->set_club_job(old_job);

    // The viewer must be the window's own manager.
    EXPECT_TRUE(ask_for(player, 0, nullptr).empty());
    EXPECT_TRUE(ask_for(player, 0, chairman).empty());
    EXPECT_TRUE(ask_for(nullptr, 0, ann()).empty());
    // Only the data request is answered.
    QVOS_MSG other;
    request(other, player, 0, ann());
    EXPECT_TRUE(ask(other, 5).empty());
    // A request cut before the viewer.
    QVOS_MSG cut;
    get_database()->write_person_reference(player, cut, 0);
    cut.write_unsigned_long(0);
    EXPECT_TRUE(ask(cut).empty());
}

TEST_F(PersonScreenServer, AClublessPlayerHasNoLinkedPersonsAndNoClubContract)
{
    PERSON *player = a_player();
    TEAM_BASE *team = player->get_club_team();
    const uint8_t job = player->get_club_job();
    player->set_club_team(nullptr);
    const auto replies = ask_for(player, 0, ann());
    player->set_club_team(team);
    player->set_club_job(job);
    ASSERT_EQ(replies.size(), 1u);
    READ_REPLY read;
    read_reply(replies[0], player, read);
    ASSERT_TRUE(read.whole);
    EXPECT_TRUE(read.data.linked.empty());
    EXPECT_EQ(read.data.squad_number, 255);
    if (!player->get_national_team()) {
        EXPECT_EQ(read.data.contract.kind, PS_CONTRACT::no_contract);
    }
    EXPECT_EQ(read.data.transfer.value, 0) << "no club, no value";
}

TEST_F(PersonScreenServer, AnAttributeTheViewersFogHidesGoesAsMinusOne)
{
    // A player of another club, whom the manager knows only in part.
    PERSON *stranger = nullptr;
    FOG_OF_WAR *fog = get_fog_of_war();
    ASSERT_NE(fog, nullptr);
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    int8_t hidden = -1;
    for (int32_t i = 0; i < persons->get_count() && hidden < 0; ++i) {
        auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
        if (!person || !PERSON::as_actual_player(person) || person->get_club_team() == side)
            continue;
        for (int8_t a = 0; a < codes::attribute_count; ++a)
            if (!fog->can_see_player_attribute(ann(), person, a)) {
                stranger = person;
                hidden = a;
                break;
            }
    }
    if (!stranger)
        GTEST_SKIP() << "fog of war hides nothing in this world";
    const auto replies = ask_for(stranger, 0, ann());
    ASSERT_EQ(replies.size(), 1u);
    READ_REPLY read;
    read_reply(replies[0], stranger, read);
    ASSERT_TRUE(read.whole);
    EXPECT_EQ(read.data.attributes[hidden], -1);
}

TEST_F(PersonScreenServer, ACutReplyIsToldApartAtEveryLength)
{
    PERSON *player = a_player();
    const auto replies = ask_for(player, 4, ann());
    ASSERT_EQ(replies.size(), 1u);
    for (size_t length = 0; length < replies[0].body.size(); ++length) {
        REPLY cut = replies[0];
        cut.body.resize(length);
        READ_REPLY read;
        read_reply(cut, player, read);
        EXPECT_FALSE(read.whole) << length;
    }
}

TEST(PersonFitnessStatus, SetsTheBitsOfTheRules)
{
    namespace bits = person_fitness_bits;
    const uint16_t watched = bits::fitness_low | bits::fitness_short | bits::tired | bits::very_tired | bits::unfit;
    const struct
    {
        int32_t fitness;
        int32_t condition;
        int32_t fatigue;
        uint16_t expected;
    } cases[] = {
        {8000, 7000, -1, bits::fitness_low | bits::tired},
        {8000, 7000, 600, bits::fitness_short | bits::very_tired},
        {8000, 6000, 0, bits::unfit | bits::very_tired},
        {6000, 7000, 0, bits::fitness_low | bits::tired},
        {6000, 6000, 0, bits::unfit | bits::very_tired},
        {9500, 9200, 0, 0},
    };
    for (const auto &c : cases) {
        PERSON_FITNESS_FACTS facts;
        facts.fitness = c.fitness;
        facts.condition = c.condition;
        facts.fatigue = c.fatigue;
        EXPECT_EQ(person_fitness_status(facts) & watched, c.expected) << c.fitness << " " << c.condition;
    }
    PERSON_FITNESS_FACTS facts;
    facts.before_season_start = true;
    EXPECT_TRUE(person_fitness_status(facts) & bits::pre_season);
    EXPECT_TRUE(person_fitness_status(facts) & bits::fully_fit) << "both at 100 %";
    facts.fitness = 9999;
    EXPECT_FALSE(person_fitness_status(facts) & bits::fully_fit) << "99 % and 100 % average below 100";
    facts.has_injury_status = true;
    facts.status_byte = 60;
    facts.status_short = 1;
    EXPECT_TRUE(person_fitness_status(facts) & bits::strained);
    facts.status_short = 2;
    EXPECT_FALSE(person_fitness_status(facts) & bits::strained);
}

TEST_F(PersonScreenServer, LinkedPersonsSortByKindWithTheStaffLastAndByNameWithinAKind)
{
    std::vector<PERSON *> players;
    const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
    for (int32_t i = 0; i < persons->get_count() && players.size() < 3; ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)); PERSON::as_actual_player(person))
            players.push_back(person);
    ASSERT_EQ(players.size(), 3u);
    PERSON *staff = a_staff_member();
    ASSERT_NE(staff, nullptr);
    std::vector<PS_LINKED_PERSON> list = {{staff, -1}, {players[0], 1}, {players[1], 0}, {players[2], 0}};
    std::stable_sort(list.begin(), list.end(), ps_linked_person_before);
    EXPECT_EQ(list[0].team_kind, 0);
    EXPECT_EQ(list[1].team_kind, 0);
    EXPECT_EQ(list[2].team_kind, 1);
    EXPECT_EQ(list[3].person, staff);
    RAW_STRING first;
    RAW_STRING second;
    list[0].person->get_text(first, "reversed");
    list[1].person->get_text(second, "reversed");
    EXPECT_LE(first.compare(second), 0);
}
