// The award screen over a game the headless driver made of the tiny world. The tiny world
// has no awards: the test gives the manager's nation a monthly award, its competitions a
// team of the season each, and the world a yearly award, with their data in the award
// manager. The game side's replies are read field by field, the panels are filled from
// replies the test writes, and the screen is opened in a window on SDL's offscreen driver
// through the game's own screen server.
#include "fuzz/comp_screen_world.h"
#include "game_screen_window.h"
#include "offscreen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "game_screens/pitch_with_tactics.h"
#include "game_panels/info_panels/award_panels.h"
#include "game_screens/award_screen.h"
#include "managers/awards/award_data.h"
#include "managers/awards/award_manager.h"
#include "managers/awards/year_award_history.h"
#include "match/ts_tactics_details.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A competition with nothing in it: the stage hook does nothing, so a record can be built from an
// id and a type alone and takes part only through what add_comp sets on it.
class AWARD_COMP : public ACTUAL_COMP
{
public:
    AWARD_COMP(int32_t id, uint8_t type) : ACTUAL_COMP(id, type, 0) {}
    void create_first_stages(bool start) override {}
};

// Searches depth first, testing the root itself before its children in order, so the first match
// in tree order wins. A widget that is not a CONTAINER, or a null root, ends its branch because
// the loop condition tests the container first. Returns null when nothing in the tree has the
// type.
template <class KIND> KIND *find_of(WIDGET *root)
{
    if (auto *found = dynamic_cast<KIND *>(root))
        return found;
    auto *container = dynamic_cast<CONTAINER *>(root);
    for (int32_t i = 0; container && i < container->count_children(); ++i)
        if (KIND *found = find_of<KIND>(container->get_child(i)))
            return found;
    return nullptr;
}

// A value in the environment variable redirects the pictures to that folder; an unset or empty one
// leaves them in the window's own temporary folder.
std::filesystem::path png_folder(const OFFSCREEN_WINDOW &window)
{
    const char *kept = std::getenv("BW4_TEST_PICTURES");
    return kept && *kept ? std::filesystem::path(kept) : window.temp.path;
}

// Takes the column before the row, as get_cell does. An absent cell and a cell without a text
// property both give "(none)", so a test that must tell them apart calls get_cell itself.
std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// An id that is not in the tree counts as hidden. A true result therefore does not prove that the
// panel exists, while a false one proves that it exists and is shown.
bool is_hidden(CONTAINER &screen, uint32_t id)
{
    WIDGET *widget = screen.find_child(id);
    return !widget || !widget->is_shown();
}

// What a reply of code 2 says.
struct SCOPE
{
    uint8_t type = 0;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    COMP *comp = nullptr;
    std::vector<COMP *> linked;
    // Starts at -1 so that a reply which was never read this far cannot pass for one that says 0
    // continents.
    int32_t continents = -1;
    std::vector<AWARD *> awards;
    // The award on show, which need not be among the listed awards.
    AWARD *shown = nullptr;
};

// Reads the fields strictly in the order they were written, since nothing in the reply marks where
// a field starts. It stops at the first failed read and leaves the scope partly filled, so callers
// must check the result before looking at the fields.
bool read_scope(MESSAGE &reply, SCOPE &scope)
{
    DATABASE &database = *get_database();
    if (!reply.read_char(scope.type) || !database.read_nation_reference(scope.nation, reply) ||
        !database.read_continent_reference(scope.continent, reply) || !database.read_comp_reference(scope.comp, reply))
        return false;
    // No count comes ahead of the linked competitions: a null reference ends them. The loop
    // consumes that terminator, which leaves the reply at the continent count.
    for (COMP *linked = nullptr; database.read_comp_reference(linked, reply) && linked;)
        scope.linked.push_back(linked);
    if (!reply.read_long(scope.continents))
        return false;
    // The continents are read and dropped. Only their number is kept, but each reference must be
    // consumed to reach the award count behind them.
    for (int32_t i = 0; i < scope.continents; ++i) {
        CONTINENT *continent = nullptr;
        if (!database.read_continent_reference(continent, reply))
            return false;
    }
    int32_t count = 0;
    if (!reply.read_long(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        AWARD *award = nullptr;
        if (!database.read_award_reference(award, reply))
            return false;
        scope.awards.push_back(award);
    }
    // This is the last field, so a caller can check at_end afterwards to prove that the reply
    // holds nothing more.
    return database.read_award_reference(scope.shown, reply);
}

// The world, the game and the awards are made once and kept in static members, so every test works
// on the same records. A test that alters one of them, such as the group's season dates, has to
// put it back for the others.
class AwardScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The awards are added only once the game exists, because give_awards reads the database
        // and the managers. If either step fails, made stays false and SetUp stops each test.
        made = make_tiny_managed_game(world, driver, side, a_side) && give_awards();
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test's body, so no test touches the null
        // pointers of a half-made fixture.
        ASSERT_TRUE(made);
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // The tests expect exact report counts, so whatever the set-up or an earlier test reported
        // must be dropped first.
        clear_captured_reports();
    }

    // A club's first team that a new manager may take: one in a running competition.
    static TEAM *a_side()
    {
        // The first active competition is taken. If there is none, running stays null, the loop
        // over the teams never starts and the result is null.
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; running && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Only a non-national team that is its club's first team and has a nation goes on to
            // the next step. The others are passed over before their division is touched.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                !team->get_nation())
                continue;
            // The division is set before the question is asked, so the answer is given for a team
            // in a running competition. A team that is then refused keeps the new division.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }
    // Registers both halves of an award: the record goes into the awards table, and its data,
    // pointing back to the record, goes into the manager's list. With both comp and nation null
    // the award belongs to the whole world; otherwise the one given is its scope.
    static AWARD *add_award(const char *name, COMP *comp, NATION *nation, AWARD_DATA *data)
    {
        auto *award = new AWARD;
        award->long_name = RAW_STRING(name);
        award->short_name = RAW_STRING(name);
        award->comp = comp;
        award->nation = nation;
        get_database()->get_table(table_ids::awards)->add_record(award);
        data->award = award;
        get_award_manager()->get_award_data_list().add(data);
        return award;
    }
    // Relies on nation and group, so give_awards must have found them first. The competition joins
    // both the database table and the group, and the order of the calls becomes its order in the
    // group.
    static AWARD_COMP *add_comp(int32_t id, uint8_t type, const char *name)
    {
        auto *comp = new AWARD_COMP(id, type);
        comp->set_long_name(name);
        comp->set_short_name(name);
        comp->set_nation(nation);
        comp->set_rule_group(group);
        comp->set_season_year_value(2002);
        get_database()->get_table(table_ids::competitions)->add_record(comp);
        group->get_comps().add(comp);
        return comp;
    }
    // Builds everything the tests look up, and returns false when there is no bound rule group, no
    // award manager or fewer than 23 persons. The order matters: the group comes first, then its
    // competitions, then the awards that point at them.
    static bool give_awards()
    {
        // The nation whose rule group the game bound.
        const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
        // The loop stops at the first match because group is then no longer null. A nation
        // qualifies only when its rule group also has settings.
        for (int32_t i = 0; i < nations->get_count() && !group; ++i)
            if (auto *candidate = dynamic_cast<NATION *>(nations->get_record(i));
                candidate && candidate->get_rule_group() && candidate->get_rule_group()->get_settings()) {
                nation = candidate;
                group = candidate->get_rule_group();
            }
        if (!group || !get_award_manager())
            return false;
        // The nation's own competitions go first in its group, so the first is a league of
        // the test's.
        group->get_comps().clear(false, false);
        // The league must be added first, because a nation's scope with no competition named falls
        // on the first of its group. Each competition after it tries one rule of the linked list:
        // the cup belongs there, while the other three are left out for different reasons.
        league = add_comp(990201, comp_types::top_league, "Award League");
        cup = add_comp(990202, comp_types::top_league, "Award Cup");
        unlinked = add_comp(990203, 7, "Award Friendlies");
        // It has the same type as the league and gets an award too, so neither of those can be
        // what keeps it out of the linked list.
        hidden = add_comp(114553, comp_types::top_league, "Hidden League");
        add_comp(990204, comp_types::top_league, "Awardless League");
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        // Collects 23 different persons, as many as the team award's places need. The year panel's
        // test also draws on this list, up to index 11.
        for (int32_t i = 0; i < persons->get_count() && players.size() < 23; ++i)
            if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)))
                players.push_back(person);
        if (players.size() < 23)
            return false;

        auto *month = new MONTH_AWARD_DATA;
        // Places are indexed by calendar month from zero, so this is the January winner whichever
        // month the season starts in.
        month->places[0].set_person(players[0]);
        month_award = add_award("Player of the Month", nullptr, nation, month);
        world_award = add_award("World Player of the Year", nullptr, nullptr, new YEAR_AWARD_DATA);
        // Each place gets a different person from the same index of players, so place_count must
        // not exceed the 23 collected.
        auto *team = new TEAM_AWARD_DATA;
        for (int32_t i = 0; i < TEAM_AWARD_DATA::place_count; ++i)
            team->places[i].set_person(players[size_t(i)]);
        team_award = add_award("Team of the Season", league, nullptr, team);
        // This award and the two after it have data without winners. An award's existence is
        // enough to link its competition: the cup is expected in the linked list all the same.
        cup_award = add_award("Cup Team", cup, nullptr, new TEAM_AWARD_DATA);
        add_award("Friendly Team", unlinked, nullptr, new TEAM_AWARD_DATA);
        add_award("Hidden Team", hidden, nullptr, new TEAM_AWARD_DATA);
        // The continental and worldwide groups the scopes name.
        RULE_GROUP_MANAGER *groups = get_rule_group_manager();
        // These are the kinds that the cases of type 1 and 5 ask for. A group is added only where
        // none of that kind exists, so the game's own group is not doubled.
        for (uint8_t kind : {uint8_t(1), uint8_t(5)}) {
            bool found = false;
            for (int32_t i = 0; i < groups->get_group_count(); ++i)
                found = found || groups->get_group(i)->get_kind() == kind;
            if (!found)
                groups->add_group(new RULE_GROUP(kind, nullptr, nullptr));
        }
        return true;
    }

    // The request's two replies; false when none is sent.
    static bool ask(int32_t code, uint8_t type, NATION *asked_nation, COMP *comp, AWARD *award, QVOS_MSG &first,
                    QVOS_MSG &second)
    {
        QVOS_MSG request;
        // Only a data request carries a scope ahead of the award. A change request is the award
        // reference alone, so type, nation and comp are ignored for it.
        if (code == AWARD_SCREEN::data_request) {
            request.write_char(type);
            DATABASE::write_record_reference_16(asked_nation, request);
            DATABASE::write_record_reference_8(nullptr, request);
            get_database()->write_comp_reference(comp, request);
        }
        DATABASE::write_record_reference_16(award, request);
        // Writing leaves the position at the end, so the request is rewound before the game side
        // reads it. The two replies are rewound below for the same reason, even when none was
        // sent.
        request.seek(0);
        const bool answered = AWARD_SCREEN::write_replies(request, code, first, second);
        first.seek(0);
        second.seek(0);
        return answered;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
    static NATION *nation;
    // The rule group that the test competitions belong to; a non-null value also ends the search
    // in give_awards.
    static RULE_GROUP *group;
    static AWARD_COMP *league;
    static AWARD_COMP *cup;
    static AWARD_COMP *unlinked;
    static AWARD_COMP *hidden;
    // Persons of the database in table order. An index here is the same as the index of the place
    // in the team award.
    static std::vector<PERSON *> players;
    static AWARD *month_award;
    static AWARD *world_award;
    static AWARD *team_award;
    static AWARD *cup_award;
};

std::unique_ptr<TINY_WORLD> AwardScreen::world;
std::unique_ptr<HEADLESS_GAME> AwardScreen::driver;
bool AwardScreen::made = false;
TEAM *AwardScreen::side = nullptr;
NATION *AwardScreen::nation = nullptr;
RULE_GROUP *AwardScreen::group = nullptr;
AWARD_COMP *AwardScreen::league = nullptr;
AWARD_COMP *AwardScreen::cup = nullptr;
AWARD_COMP *AwardScreen::unlinked = nullptr;
AWARD_COMP *AwardScreen::hidden = nullptr;
std::vector<PERSON *> AwardScreen::players;
AWARD *AwardScreen::month_award = nullptr;
AWARD *AwardScreen::world_award = nullptr;
AWARD *AwardScreen::team_award = nullptr;
AWARD *AwardScreen::cup_award = nullptr;

} // namespace

// Runs each scope through the game side and compares both replies: the first describes the scope,
// the second starts with the kind of the shown award's data. Requests that must go unanswered
// follow the table.
TEST_F(AwardScreen, EachScopeListsItsOwnAwardsAndShowsTheOneAskedFor)
{
    // Read from the database, so the expected count follows whatever the tiny world contains. Only
    // the nation's scope sends continents; the other cases expect 0.
    const int32_t continents = get_database()->get_table(table_ids::continents)->get_count();
    const struct
    {
        const char *name;
        uint8_t type;
        NATION *nation;
        AWARD *asked;
        std::vector<AWARD *> awards;
        std::vector<COMP *> linked;
        int32_t continents;
        AWARD *shown;
    } cases[] = {
        // The world's awards, whatever else is asked.
        {"world", 1, nation, nullptr, {world_award}, {}, 0, world_award},
        // A nation: its group's first competition, and its running competitions with
        // awards that are not friendlies or hidden.
        {"nation", 9, nation, nullptr, {team_award}, {league, cup}, continents, team_award},
        // A continent's group with no continent: the world's.
        {"continent", 5, nullptr, nullptr, {world_award}, {}, 0, world_award},
        // An award of another scope is shown, but not listed.
        {"asked", 1, nullptr, month_award, {world_award}, {}, 0, month_award},
    };
    for (const auto &c : cases) {
        QVOS_MSG first;
        QVOS_MSG second;
        ASSERT_TRUE(ask(AWARD_SCREEN::data_request, c.type, c.nation, nullptr, c.asked, first, second)) << c.name;
        SCOPE scope;
        ASSERT_TRUE(read_scope(first, scope)) << c.name;
        EXPECT_TRUE(first.at_end()) << c.name;
        EXPECT_EQ(scope.type, c.type) << c.name;
        EXPECT_EQ(scope.nation, c.nation) << c.name;
        EXPECT_EQ(scope.awards, c.awards) << c.name;
        EXPECT_EQ(scope.linked, c.linked) << c.name;
        EXPECT_EQ(scope.continents, c.continents) << c.name;
        EXPECT_EQ(scope.shown, c.shown) << c.name;
        // 99 is none of the kinds expected below, so a kind that was not read cannot match by
        // chance.
        uint8_t kind = 99;
        EXPECT_TRUE(second.read_char(kind)) << c.name;
        // The world award has yearly data, kind 1; the monthly award has kind 0; the one case left
        // is the team award, kind 2. In the "asked" case the kind follows the shown award and not
        // the listed one.
        EXPECT_EQ(kind, c.shown == world_award ? 1 : c.shown == month_award ? 0 : 2) << c.name;
    }

    // A scope without awards, and a group that does not exist, get no reply.
    QVOS_MSG first;
    QVOS_MSG second;
    AWARD_COMP *bare = nullptr;
    // The fixture keeps no pointer to this competition, so it is found by the id that give_awards
    // gave it. The cast holds because add_comp makes nothing but AWARD_COMP.
    for (int32_t i = 0; i < group->get_comps().get_count(); ++i)
        if (group->get_comps().get(i)->get_unique_id() == 990204)
            bare = static_cast<AWARD_COMP *>(group->get_comps().get(i));
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(ask(AWARD_SCREEN::data_request, 9, nation, bare, nullptr, first, second));
    // No group has kind 200. The count of one below covers the whole test, so it also shows that
    // the scope without awards was turned down without this report.
    EXPECT_FALSE(ask(AWARD_SCREEN::data_request, 200, nullptr, nullptr, nullptr, first, second));
    EXPECT_EQ(count_captured_reports("AWARD_SCREEN::server_receive - No rule group?"), 1);
    // Another award: its data first, then the award; none is refused.
    ASSERT_TRUE(ask(AWARD_SCREEN::change_award_request, 0, nullptr, nullptr, month_award, first, second));
    uint8_t kind = 99;
    AWARD *named = nullptr;
    EXPECT_TRUE(first.read_char(kind) && kind == 0);
    EXPECT_TRUE(get_database()->read_award_reference(named, second) && named == month_award);
    EXPECT_FALSE(ask(AWARD_SCREEN::change_award_request, 0, nullptr, nullptr, nullptr, first, second));
    EXPECT_EQ(count_captured_reports(
                  "AWARD_SCREEN::server_receive - Read NULL award. That's a load of.. horse excrement."),
              1);
}

// Moves the shared group's season and reads the message byte by byte: twelve month numbers, a
// count, then that many places.
TEST_F(AwardScreen, AMonthlyAwardSendsTheMonthsOfTheNationsSeasonAndItsWinners)
{
    // The group is shared with the other tests, so its dates are saved here and put back at the
    // end.
    const QV_SHORT_DATE start = group->get_season_start();
    const QV_SHORT_DATE end = group->get_season_end();
    const struct
    {
        int32_t first_month;
        int32_t last_month;
        std::vector<uint8_t> months;
        // The January winner's place among the places sent.
        int16_t places;
    } cases[] = {
        {7, 4, {7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 255, 255}, 6},
        {0, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
    };
    // A season from month 7 to month 4 crosses the new year: 7 to 11 and 0 to 4 make ten months,
    // and 255 fills the last two bytes. January is the sixth of them, so six places are sent. A
    // season from month 0 puts January first, and one place is enough.
    for (const auto &c : cases) {
        QV_SHORT_DATE season_start;
        QV_SHORT_DATE season_end;
        season_start.set_date(1, c.first_month, 2002, 0);
        // A last month that comes before the first one lies in the next year: 7 to 4 runs from
        // 2002 into 2003, while 0 to 11 stays within 2002.
        season_end.set_date(20, c.last_month, c.last_month < c.first_month ? 2003 : 2002, 0);
        group->set_season_start(season_start);
        group->set_season_end(season_end);
        QVOS_MSG message;
        AWARD_SCREEN::send_month_award(message, month_award);
        message.seek(0);
        std::vector<uint8_t> months(12);
        ASSERT_TRUE(message.read_bytes(months.data(), 12));
        EXPECT_EQ(months, c.months) << c.first_month;
        int16_t places = 0;
        ASSERT_TRUE(message.read_short(places));
        ASSERT_EQ(places, c.places);
        // Each month sends its own place, so the winner stands against his month.
        for (int16_t i = 0; i < places; ++i) {
            // The winner must be the last place sent and the places before him empty. In the first
            // case, places 0 to 4 have no person and place 5 has players[0].
            AWARD_PERSON place;
            ASSERT_TRUE(place.unpack(message));
            EXPECT_EQ(place.person, i + 1 == places ? players[0] : nullptr) << i;
        }
        EXPECT_TRUE(message.at_end());
    }
    group->set_season_start(start);
    group->set_season_end(end);
}

// Feeds the panel hand-written messages with one year and with four, then checks how the rows
// divide between the two tables.
TEST_F(AwardScreen, TheYearPanelShowsThisYearsThreeAndEachEarlierYearsWinner)
{
    // Writes the number of years and then one packed record per year, newest first: 2001, 2000,
    // 1999, 1998. The message is left rewound for the panel to read.
    const auto year_message = [&](QVOS_MSG &message, int32_t years) {
        message.write_long(years);
        for (int32_t y = 0; y < years; ++y) {
            YEAR_AWARD_HISTORY record;
            record.year = static_cast<int16_t>(2001 - y);
            record.award = world_award;
            for (int32_t p = 0; p < YEAR_AWARD_HISTORY::places; ++p) {
                // The second place of this year has no one.
                if (y == 0 && p == 1)
                    continue;
                // Every year and place gets a different person: year 3, place 2 takes index 11, so
                // the 23 persons are enough for four years.
                record.entries[p].person = players[size_t(y * 3 + p)];
                record.entries[p].common_name = nullptr;
                record.entries[p].team = side;
                // The values fall with the place, 10, 9, 8, which is why the third row is expected
                // to show "8" below.
                record.entries[p].value = 10 - p;
            }
            record.pack(message);
        }
        message.seek(0);
    };
    // With one year there is no history, so the second table must stay empty. With four, the panel
    // has 3 + 3 = 6 rows.
    for (const int32_t years : {1, 4}) {
        AWARD_YEAR_PANEL panel;
        // The panel works on tables that it finds by id, so the test supplies both. The layout has
        // four entries, for columns 0 to 3.
        auto *current = new TABLE;
        current->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(AWARD_YEAR_PANEL::current_table_id));
        current->set_property(0x6C61796Fu, TYPED_VALUE::construct_text("60, -1, -1, 80")); // 'layo'
        auto *history = new TABLE;
        history->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(AWARD_YEAR_PANEL::history_table_id));
        history->set_property(0x6C61796Fu, TYPED_VALUE::construct_text("60, -1, -1, 80"));
        panel.add_child(current, false, -1);
        panel.add_child(history, false, -1);
        QVOS_MSG message;
        year_message(message, years);
        // The order counts: the message must be read before the tables are filled from it, and the
        // tables are set up last.
        panel.read_msg(&message);
        panel.fill_tables();
        panel.setup_tables();
        EXPECT_EQ(panel.count_rows(), 3 + years - 1) << years;
        EXPECT_EQ(current->count_data_rows(), 3) << years;
        // The second place has no person, yet its row stays: the rank is still written and only
        // the name's cell is absent. The third place therefore keeps row 2.
        EXPECT_EQ(cell_text(*current, 0, 1), "2nd") << years;
        EXPECT_EQ(current->get_cell(1, 1), nullptr) << years;
        EXPECT_NE(current->get_cell(1, 2), nullptr) << years;
        EXPECT_EQ(cell_text(*current, 3, 2), "8") << years;
        // Each earlier year's winner, by the names he had, under its year.
        EXPECT_EQ(history->count_data_rows(), years - 1) << years;
        if (years == 4) {
            // History starts at the year after the newest: row 0 is record 1, the year 2000, and
            // row 2 is record 3, the year 1998.
            EXPECT_EQ(cell_text(*history, 0, 0), "2000");
            EXPECT_EQ(cell_text(*history, 0, 2), "1998");
        }
    }
    AWARD_YEAR_PANEL orphan;
    orphan.read_msg(nullptr);
    EXPECT_EQ(count_captured_reports("AWARD_YEAR_PANEL::read_msg - NULL message"), 1);
}

// Drives a screen directly, without a window: the replies are handed to read_data and the
// initialise event is called by hand, so each step can be checked by itself.
TEST_F(AwardScreen, AnAwardNamesItsCompetitionInTheTitleAndAnUnknownKindHidesEveryPanel)
{
    AWARD_SCREEN screen(9, nullptr, nation, nullptr);
    // The title goes to the current screen.
    SCREEN *was_current = SCREEN::get_current_screen();
    screen.make_current();
    // Plain group boxes are enough here, since showing and hiding goes by id alone.
    for (const uint32_t id : {AWARD_SCREEN::year_panel_id, AWARD_SCREEN::month_panel_id, AWARD_SCREEN::team_panel_id,
                              AWARD_SCREEN::other_panel_id}) {
        auto *panel = new GROUP_BOX;
        panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        screen.add_child(panel, false, -1);
    }
    // An absent property gives "(none)" and one set to empty text gives "", so the check of the
    // subtitle below proves that it was set.
    const auto title_of = [&](uint32_t key) {
        TYPED_VALUE value;
        return screen.get_property(key, value) ? text_of(value.get_string()) : std::string("(none)");
    };
    // Kind 3 has no panel.
    QVOS_MSG data;
    data.write_char(3);
    data.seek(0);
    screen.read_data(AWARD_SCREEN::award_data_reply, data);
    // The award's data alone counts as having data; the award itself is named only by the next
    // reply.
    EXPECT_TRUE(screen.has_data());
    QVOS_MSG named;
    DATABASE::write_record_reference_16(month_award, named);
    named.seek(0);
    screen.read_data(AWARD_SCREEN::award_reply, named);
    screen.handle_initialise_event();
    // An unknown kind is reported twice over, once for the type and once for the widget that could
    // not be found. Both are counted before the event is handled a second time.
    EXPECT_EQ(count_captured_reports("AWARD_SCREEN::handle_initialise_event - Invalid award data type."), 1);
    EXPECT_EQ(count_captured_reports("AWARD_SCREEN::handle_initialise_event - No widget found."), 1);
    for (const uint32_t id : {AWARD_SCREEN::year_panel_id, AWARD_SCREEN::month_panel_id, AWARD_SCREEN::team_panel_id,
                              AWARD_SCREEN::other_panel_id})
        EXPECT_TRUE(is_hidden(screen, id)) << id;
    // An award of no competition: its long name alone.
    EXPECT_EQ(title_of(0x7469746Cu), "Player of the Month"); // 'titl'
    EXPECT_EQ(title_of(0x73756274u), "");                    // 'subt'

    QVOS_MSG team;
    DATABASE::write_record_reference_16(team_award, team);
    team.seek(0);
    screen.read_data(AWARD_SCREEN::award_reply, team);
    screen.handle_initialise_event();
    // The competition's name is a link to it.
    const std::string linked = title_of(0x7469746Cu);
    EXPECT_EQ(linked.front(), '\x01');
    // The literal is split because a hex escape takes every hex digit that follows: joined up, the
    // A of "Award" would become part of the character code.
    EXPECT_NE(linked.find("\x02" "Award League\x01 Awards"), std::string::npos) << linked;
    EXPECT_EQ(title_of(0x73756274u), "Team of the Season");

    // An update naming a panel shows it alone, and asks nothing of the game.
    EVENT update(WIDGET::update_type);
    update.set_value(AWARD_SCREEN::show_panel_key, TYPED_VALUE::construct_unsigned_long(AWARD_SCREEN::team_panel_id));
    EXPECT_FALSE(screen.show_panel(update));
    EXPECT_FALSE(is_hidden(screen, AWARD_SCREEN::team_panel_id));
    EXPECT_TRUE(is_hidden(screen, AWARD_SCREEN::month_panel_id));

    // A team panel publishes its details for the pitch, and takes them back when it goes.
    auto *panel = new AWARD_TEAM_PANEL;
    QVOS_MSG team_data;
    ASSERT_TRUE(get_award_manager()->get_award_data(team_award)->pack(team_data));
    team_data.seek(0);
    panel->read_msg(&team_data);
    EXPECT_EQ(panel->count_rows(), 23);
    TYPED_VALUE published;
    ASSERT_TRUE(SCREEN::get_current_screen_property(AWARD_TEAM_PANEL::details_key, published));
    // The screen holds the bare address of the panel's own details, so the panel must withdraw it
    // when destroyed or the pitch would follow a dangling pointer. The property itself remains,
    // set to null.
    EXPECT_EQ(published.get_pointer(), panel->get_details());
    delete panel;
    ASSERT_TRUE(SCREEN::get_current_screen_property(AWARD_TEAM_PANEL::details_key, published));
    EXPECT_EQ(published.get_pointer(), nullptr);
    // The screen is a local object, so the earlier screen has to be made current again before this
    // one goes out of scope.
    if (was_current)
        was_current->make_current();
}

// Plays the whole path in a window: a menu action opens the screen, the request and replies pass
// through the game, and the panels, pitch and tables are checked as widgets.
TEST_F(AwardScreen, TheNationsAwardsOpenOnTheMonthlyWinnerAndAnotherAwardShowsItsTeamOnThePitch)
{
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    OFFSCREEN_WINDOW &offscreen = game_window.offscreen;
    // Runs after each action and before its result is read, because a change of screen or a reply
    // from the game does not show at once.
    const auto settle = [&] { game_window.settle(6); };
    settle();
    auto *start = new GLOBAL_SCREEN(0);
    SCREEN::get_current_screen()->goto_screen(start);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), start);

    // The competitions menu's awards entry of the nation's group.
    ACTION_EVENT awards(0x43554E54u); // 'CUNT'
    awards.set_value(0x72677274u, TYPED_VALUE::construct_unsigned_char(AWARD_SCREEN::nation_group_type)); // 'rgrt'
    awards.set_value(0x6E61746Eu, TYPED_VALUE::construct_pointer(nation)); // 'natn'
    awards.set_value(0x636F6E74u, TYPED_VALUE::construct_pointer(nullptr)); // 'cont'
    ASSERT_TRUE(start->handle_action(0x43554E54u, awards));
    settle();
    auto *screen = dynamic_cast<AWARD_SCREEN *>(SCREEN::get_current_screen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->has_data());
    // No award was named, so the one shown comes from the first competition of the nation's group,
    // the test's league. The two linked competitions are that league and the cup.
    ASSERT_EQ(screen->get_award(), team_award);
    ASSERT_EQ(screen->get_linked_comps().get_count(), 2);

    // The popup lists the scope's award, ticked; the monthly award is chosen from it.
    auto *popup = dynamic_cast<POPUP_BUTTON *>(screen->find_child(AWARD_SCREEN::award_popup_id));
    ASSERT_NE(popup, nullptr);
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    ASSERT_EQ(items->count_items(), 1);
    EXPECT_TRUE(items->get_item(0)->get_value(MENU_ITEM::tick_key).get_bool());

    // The team of the season: sixteen of the 23 listed, the eleven on the pitch.
    EXPECT_FALSE(is_hidden(*screen, AWARD_SCREEN::team_panel_id));
    EXPECT_TRUE(is_hidden(*screen, AWARD_SCREEN::month_panel_id));
    auto *team_panel = dynamic_cast<AWARD_TEAM_PANEL *>(screen->find_child(AWARD_SCREEN::team_panel_id));
    ASSERT_NE(team_panel, nullptr);
    EXPECT_EQ(team_panel->count_rows(), 23);
    auto *squad = dynamic_cast<TABLE *>(team_panel->find_child(AWARD_TEAM_PANEL::table_id));
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->count_data_rows(), 16);
    auto *pitch = find_of<PITCH_WITH_TACTICS>(screen);
    ASSERT_NE(pitch, nullptr);
    // A marker for every cell of the grid, the eleven's labelled with their men.
    EXPECT_EQ(pitch->count_icons(), PITCH_WITH_TACTICS::marker_count);
    // The label flags are read straight after this call, so the count reflects the panel's present
    // details and not an earlier state of the markers.
    pitch->refresh_markers();
    int32_t labelled = 0;
    for (int32_t i = 0; i < pitch->count_icons(); ++i)
        labelled += pitch->test_icon_flags(i, PERSON_ICON_FLAGS::show_label) ? 1 : 0;
    EXPECT_EQ(labelled, 11);
    // The award keeps no formation: the pitch is laid out in formation 3.
    ASSERT_NE(team_panel->get_details(), nullptr);
    EXPECT_EQ(team_panel->get_details()->working.info.tactic, TACTICS(3));
    EXPECT_TRUE(write_png(png_folder(offscreen) / "award_team.png", *offscreen.window));

    // The monthly award: its winner against his month; the old panel's details are no
    // longer named by the screen.
    ACTION_EVENT change(AWARD_SCREEN::change_award_action);
    // The popup lists only the team award, so the choice is built by hand: the action names an
    // award by its index in the awards table.
    change.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(month_award->get_index()));
    ASSERT_TRUE(screen->handle_action(AWARD_SCREEN::change_award_action, change));
    settle();
    // Changing the award refills the same screen object and does not open another, so the pointers
    // to it stay good.
    ASSERT_EQ(SCREEN::get_current_screen(), screen);
    EXPECT_EQ(screen->get_award(), month_award);
    EXPECT_FALSE(is_hidden(*screen, AWARD_SCREEN::month_panel_id));
    EXPECT_TRUE(is_hidden(*screen, AWARD_SCREEN::team_panel_id));
    TYPED_VALUE details;
    // Three outcomes are accepted: no property, a property that is not a pointer, or the details
    // of the team panel now on the screen. The order of the tests matters, as the type and pointer
    // mean something only when the property was found.
    EXPECT_TRUE(!screen->get_property(AWARD_TEAM_PANEL::details_key, details) ||
                details.get_type() != TYPED_VALUE::type_pointer ||
                details.get_pointer() == find_of<AWARD_TEAM_PANEL>(screen)->get_details());
    auto *months = dynamic_cast<TABLE *>(screen->find_child(AWARD_MONTH_PANEL::table_id));
    ASSERT_NE(months, nullptr);
    // The January winner against January, whichever month the season starts in.
    RAW_STRING january;
    QV_SHORT_DATE::get_month_name(january, 0, false);
    int32_t january_row = -1;
    // The table's first row depends on the season's start, so January's row is looked up by the
    // month's name and not by a fixed number.
    for (int32_t r = 0; r < 12; ++r)
        if (cell_text(*months, 0, r) == text_of(january))
            january_row = r;
    ASSERT_GE(january_row, 0);
    // The expected text is built from the same person through a client tag, so it follows the
    // person's name in the database and not a string written here.
    RAW_STRING winner("<%person#1>");
    winner.insert_client(1, players[0]);
    for (int32_t r = 0; r < 12; ++r)
        EXPECT_EQ(cell_text(*months, 1, r), r == january_row ? text_of(winner) : "(none)") << r;
    EXPECT_TRUE(write_png(png_folder(offscreen) / "award_month.png", *offscreen.window));

    // An index outside the award table asks for no award.
    change.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(99999));
    screen->handle_action(AWARD_SCREEN::change_award_action, change);
    settle();
    EXPECT_EQ(count_captured_reports(
                  "AWARD_SCREEN::server_receive - Read NULL award. That's a load of.. horse excrement."),
              1);
}
