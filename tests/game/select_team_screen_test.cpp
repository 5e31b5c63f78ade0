// The team choice over a small world made by hand: the game side's lists and chunks, and
// the screen reading them.
#include "game_screens/select_team_screen.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_fixture.h"
#include "text_helpers.h"
#include "game_panels/buttons/record_buttons.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Competitions that play nothing: only their lists of teams count here.
class LEAGUE : public ACTUAL_COMP
{
public:
    using ACTUAL_COMP::ACTUAL_COMP;
    void create_first_stages(bool) override {}
};

// One regional half of a divided league. It derives from CHILD_COMP so that a PARENT_COMP can hold
// it, and its teams are entered in its own stats, not the parent's.
class HALF : public CHILD_COMP
{
public:
    using CHILD_COMP::CHILD_COMP;
    void create_first_stages(bool) override {}
};

// Builds the world record by record and carries a list request across both sides without a
// network: ask() runs the server handler and gathers its reply bodies, and read_all() feeds those
// bodies to a screen. Nations come first, then their groups, competitions and teams, since each
// helper takes what the one before it returned.
class SelectTeam : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start();
    }

    NATION *add_nation(const char *name)
    {
        auto *nation = new NATION;
        nation->short_name = RAW_STRING(name);
        put(table_ids::nations, nation);
        return nation;
    }

    // A national group, modelled; in full detail unless reduced.
    RULE_GROUP *add_group(NATION *nation, bool full_detail = true)
    {
        // Being active and being in the foreground are separate marks. Every group made here is
        // active, so a nation left out of the offer because of its group is left out for its
        // reduced detail alone.
        auto *group = new RULE_GROUP(rule_group_kinds::nation, nation, nullptr);
        group->active = 1;
        group->set_foreground(full_detail);
        // The group is tied in twice, to its nation and to the manager's list. The order of
        // add_group() calls matters to the tests, because the nation offered by default follows
        // the groups' order and not the alphabet.
        nation->set_rule_group(group);
        rule_groups.add_group(group);
        return group;
    }

    // Works for leagues, parents and halves alike. A null group keeps the competition out of any
    // group's list, as for the halves, which are reached through their parent instead.
    template <class C> C *add_comp(C *comp, NATION *nation, RULE_GROUP *group)
    {
        comp->set_nation(nation);
        put(table_ids::competitions, comp);
        if (group)
            group->get_comps().add(comp);
        // add_team() goes through get_comp_stats(), so the stats have to be set up before a team
        // can be entered.
        comp->setup_comp_stats();
        return comp;
    }

    ACTUAL_COMP *add_league(NATION *nation, RULE_GROUP *group, uint8_t type = 0)
    {
        // The constructor is given next_id before put() assigns that same number and moves the
        // counter on: a league built when next_id is 100 also gets the unique id 100, and the next
        // record gets 101.
        return add_comp(new LEAGUE(next_id, type, 0), nation, group);
    }

    // A club of that name with its first team, entered in the competition.
    TEAM *add_team(const std::string &name, ACTUAL_COMP *comp)
    {
        // Club and team are two records and use up two ids. The name sits on the club alone;
        // names() reaches it from the team through get_owner().
        auto *club = new CLUB;
        club->short_name = RAW_STRING(name.c_str());
        put(table_ids::clubs, club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        club->get_teams().add(team);
        put(table_ids::teams, team);
        // Entering the team in the stats is what makes it part of the competition, so the
        // competition must have come from add_comp() first.
        comp->get_comp_stats()->add_team_stats(team);
        return team;
    }

    // The whole answer to a list request, each reply's body in order.
    std::vector<std::vector<uint8_t>> ask(NATION *nation, COMP *comp)
    {
        // The request body is the nation's reference followed by the competition's, in that order;
        // a null pointer in either place stands for no choice. The message is rewound afterwards,
        // because the handler reads from the current position.
        QVOS_MSG message;
        DATABASE::write_record_reference_16(nation, message);
        database.write_comp_reference(comp, message);
        message.seek(0);
        SELECT_SCREEN_INFO request;
        request.server = &game;
        request.client_key = 1;
        request.screen_serial = 1;
        request.screen_id = SELECT_TEAM_SCREEN::screen_id;
        request.request_code = SELECT_TEAM_SCREEN::list_request;
        select_team_server_handler(message, request);
        std::vector<std::vector<uint8_t>> bodies;
        // Replies with another code are dropped. The order of the rest is kept, since the first
        // body is the one that makes the screen clear its old lists.
        for (const game_fixture::REPLY &reply : take_replies())
            if (reply.code == SELECT_TEAM_SCREEN::list_reply)
                bodies.push_back(reply.body);
        return bodies;
    }

    // The screen reads every chunk of the answer.
    static void read_all(SELECT_TEAM_SCREEN &screen, const std::vector<std::vector<uint8_t>> &bodies)
    {
        // Each body gets a message of its own, rewound before the screen reads it, so one chunk
        // can never run on into the next.
        for (const std::vector<uint8_t> &body : bodies) {
            QVOS_MSG chunk;
            for (uint8_t byte : body)
                chunk.write_char(byte);
            chunk.seek(0);
            screen.read_data(SELECT_TEAM_SCREEN::list_reply, chunk);
        }
    }

    static std::vector<std::string> names(const std::vector<TEAM_BASE *> &teams)
    {
        std::vector<std::string> out;
        // A null team or one without an owner becomes "?", so a bad entry shows up as a failed
        // comparison and not as a crash inside the helper.
        for (const TEAM_BASE *team : teams)
            out.push_back(team && team->get_owner() ? text_of(team->get_owner()->short_name) : "?");
        return out;
    }

    static std::vector<std::string> names(const std::vector<NATION *> &nations)
    {
        std::vector<std::string> out;
        for (const NATION *nation : nations)
            out.push_back(text_of(nation->short_name));
        return out;
    }

    static std::unique_ptr<SELECT_TEAM_SCREEN> fresh_screen()
    {
        QVOS_MSG none;
        return std::make_unique<SELECT_TEAM_SCREEN>(none);
    }

    void put(int32_t table_id, DATABASE_RECORD *record)
    {
        // One counter serves all the tables, so no two records put here share an id, even across
        // tables. The id is set before the record joins its table.
        record->set_unique_id(next_id++);
        database.get_table(table_id)->add_record(record);
    }

    int32_t next_id = 100;
    RULE_GROUP_MANAGER rule_groups;
};

} // namespace

TEST_F(SelectTeam, OffersTheFullDetailNationsAndTheirActiveLeaguesAndFollowsTheNationChosen)
{
    // The nations are neither added nor grouped in alphabetical order. Wales gets its group before
    // Brazil, so it is the default choice, while the list shown to the user still starts with
    // Brazil.
    NATION *wales = add_nation("Wales");
    NATION *chile = add_nation("Chile");
    NATION *brazil = add_nation("Brazil");
    NATION *peru = add_nation("Peru");
    RULE_GROUP *wales_group = add_group(wales);
    add_group(chile, false);
    RULE_GROUP *brazil_group = add_group(brazil);
    (void)peru; // no rule group: never offered
    // The cup enters the group ahead of the leagues. When welsh_league then comes out as the
    // default, it shows that cups are passed over, not that the first competition is taken.
    ACTUAL_COMP *welsh_cup = add_league(wales, wales_group, 2);
    ACTUAL_COMP *welsh_league = add_league(wales, wales_group, 0);
    ACTUAL_COMP *welsh_second = add_league(wales, wales_group, 1);
    ACTUAL_COMP *welsh_off = add_league(wales, wales_group, 1);
    // This league has the same type as welsh_second and differs in its start day, which alone
    // keeps it out of the divisions.
    welsh_off->set_start_day(ACTUAL_COMP::switched_off);
    // Swansea is entered before Bangor, so the expected order of names can only come from sorting.
    add_team("Swansea", welsh_league);
    add_team("Bangor", welsh_league);
    add_team("Rhyl", welsh_second);
    add_team("Cup side", welsh_cup);
    // Brazil's first division is played in two regional halves.
    auto *brazil_league = add_comp(new PARENT_COMP(next_id, 0, 0), brazil, brazil_group);
    for (const char *half : {"north", "south"}) {
        auto *child = add_comp(new HALF(next_id, 0), brazil, nullptr);
        // The current count of children serves as the index of the next one: north goes to 0,
        // south to 1.
        brazil_league->set_child(child, brazil_league->get_children().get_count());
        add_team(std::string("Santos ") + half, child);
        add_team(std::string("Bahia ") + half, child);
    }

    // None asked for: the first offered nation in the groups' order, its first league.
    std::unique_ptr<SELECT_TEAM_SCREEN> screen = fresh_screen();
    read_all(*screen, ask(nullptr, nullptr));
    EXPECT_EQ(names(screen->get_nations()), (std::vector<std::string>{"Brazil", "Wales"}));
    EXPECT_EQ(screen->get_chosen_nation(), wales);
    EXPECT_EQ(screen->get_divisions(), (std::vector<COMP *>{welsh_league, welsh_second}));
    EXPECT_EQ(screen->get_chosen_division(), welsh_league);
    EXPECT_EQ(names(screen->get_teams()), (std::vector<std::string>{"Bangor", "Swansea"}));
    EXPECT_TRUE(screen->has_data());

    // A cup, an inactive league or another nation's league asked for is taken as none.
    for (COMP *wanted : {static_cast<COMP *>(welsh_cup), static_cast<COMP *>(welsh_off),
                         static_cast<COMP *>(brazil_league)}) {
        read_all(*screen, ask(wales, wanted));
        EXPECT_EQ(screen->get_chosen_division(), welsh_league);
    }
    // An offered league other than the first is honoured, which tells the fallback above apart
    // from a server that ignores the request.
    read_all(*screen, ask(wales, welsh_second));
    EXPECT_EQ(names(screen->get_teams()), (std::vector<std::string>{"Rhyl"}));

    // Brazil chosen from the nation list (alphabetical: index 0) clears the division; the
    // answer lists both halves' teams sorted together.
    ACTION_EVENT choose(SELECT_TEAM_SCREEN::choose_nation_action);
    // The event carries a position in the screen's own nation list, not a record id, so its
    // meaning depends on the chunks read last.
    choose.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_short(0));
    EXPECT_TRUE(screen->handle_action(SELECT_TEAM_SCREEN::choose_nation_action, choose));
    EXPECT_EQ(screen->get_chosen_nation(), brazil);
    EXPECT_EQ(screen->get_chosen_division(), nullptr);
    // The test carries the follow-up request itself. With no division named, the server picks the
    // parent league; no team was entered in that directly, so all four names come from its
    // children.
    read_all(*screen, ask(brazil, nullptr));
    EXPECT_EQ(screen->get_chosen_division(), brazil_league);
    EXPECT_EQ(names(screen->get_teams()),
              (std::vector<std::string>{"Bahia north", "Bahia south", "Santos north", "Santos south"}));
    // An index outside the list changes nothing.
    choose.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_short(7));
    // The action still counts as handled, although position 7 lies beyond the two nations held.
    EXPECT_TRUE(screen->handle_action(SELECT_TEAM_SCREEN::choose_nation_action, choose));
    EXPECT_EQ(screen->get_chosen_nation(), brazil);

    // The contents: the nations in name order with the chosen one ticked, and the four
    // teams two to a row, in buttons of the program's widget classes.
    register_widget_classes();
    screen->build_contents();
    POPUP_BUTTON *nations = nullptr;
    TABLE *table = nullptr;
    // The widgets are found by type, as they are direct children of the screen. Each non-empty
    // group box replaces the earlier find, with null if its first child is no popup button, so the
    // last such box decides.
    for (int32_t i = 0; i < screen->count_children(); ++i) {
        WIDGET *child = screen->get_child(i);
        if (auto *box = dynamic_cast<GROUP_BOX *>(child); box && box->count_children() > 0)
            nations = dynamic_cast<POPUP_BUTTON *>(box->get_child(0));
        if (auto *found = dynamic_cast<TABLE *>(child))
            table = found;
    }
    ASSERT_NE(nations, nullptr);
    ASSERT_NE(table, nullptr);
    MENU_ITEM_REF items;
    nations->get_menu_source(items);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->count_items(), 2);
    EXPECT_TRUE(items->get_item(0)->get_value(MENU_ITEM::tick_key).get_bool()) << "Brazil";
    EXPECT_FALSE(items->get_item(1)->get_value(MENU_ITEM::tick_key).get_bool()) << "Wales";
    EXPECT_EQ(items->get_item(1)->get_value(MENU_ITEM::action_key).get_unsigned_long(),
              SELECT_TEAM_SCREEN::choose_nation_action);
    // Four teams at two to a row fill rows 0 and 1, the row being the second index. Row 2 must
    // therefore be empty.
    EXPECT_NE(dynamic_cast<TEAM_BUTTON *>(table->get_cell(0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<TEAM_BUTTON *>(table->get_cell(4, 1)), nullptr);
    EXPECT_EQ(table->get_cell(0, 2), nullptr);
}

TEST_F(SelectTeam, ALongListArrivesInChunksThatTheFirstAloneEmpties)
{
    NATION *england = add_nation("England");
    RULE_GROUP *group = add_group(england);
    ACTUAL_COMP *league = add_league(england, group);
    std::vector<std::string> expected;
    for (int32_t i = 0; i < 150; ++i) {
        // Counting from 1000 keeps every number at four digits, so sorting as text gives the
        // numeric order, "Club 1000" to "Club 1149". Bare numbers would put "Club 10" before "Club
        // 2".
        const std::string name = "Club " + std::to_string(1000 + i);
        add_team(name, league);
        expected.push_back(name);
    }
    const std::vector<std::vector<uint8_t>> bodies = ask(england, league);
    // The exact number of chunks is left open; the test needs at least two, to have one that
    // follows the first.
    ASSERT_GE(bodies.size(), 2u);
    for (size_t i = 0; i < bodies.size(); ++i) {
        ASSERT_FALSE(bodies[i].empty());
        // The leading byte tells the screen whether to start afresh: 1 in the first chunk, 0 in
        // the later ones, which add to what is already there.
        EXPECT_EQ(bodies[i][0], i == 0 ? 1 : 0) << "chunk " << i;
    }
    std::unique_ptr<SELECT_TEAM_SCREEN> screen = fresh_screen();
    // An earlier answer's lists go with the next first chunk.
    read_all(*screen, bodies);
    // If the second reading did not clear the lists, 300 teams and two nations would be left, not
    // 150 and one.
    read_all(*screen, bodies);
    EXPECT_EQ(names(screen->get_teams()), expected);
    EXPECT_EQ(screen->get_nations().size(), 1u);
}

TEST_F(SelectTeam, NoNationInFullDetailGivesEmptyListsAndABadRequestNoAnswer)
{
    NATION *chile = add_nation("Chile");
    // Chile does have a league in its group, so the empty lists follow from the reduced detail and
    // not from a lack of competitions.
    add_league(chile, add_group(chile, false));
    std::unique_ptr<SELECT_TEAM_SCREEN> screen = fresh_screen();
    read_all(*screen, ask(nullptr, nullptr));
    EXPECT_TRUE(screen->get_nations().empty());
    EXPECT_TRUE(screen->get_divisions().empty());
    EXPECT_EQ(screen->get_chosen_nation(), nullptr);

    QVOS_MSG cut;
    // A single byte is too short for the two references that ask() writes, so the handler cannot
    // read the request and must send nothing at all.
    cut.write_char(1);
    cut.seek(0);
    SELECT_SCREEN_INFO request;
    request.server = &game;
    request.request_code = SELECT_TEAM_SCREEN::list_request;
    select_team_server_handler(cut, request);
    EXPECT_TRUE(take_replies().empty());
}
