// The add-manager screen over a small world of the test's own: the game side keeps each
// pending manager's details, sends the teams that may be taken and adds the manager who
// confirms first; the form checks its details, builds its menus from the team list and
// keeps the managers it added as profiles in the preferences.
#include "game_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/parent_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "game/widget_classes.h"
#include "screen_framework/widget_xml_parser.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/club_list_screen.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "text_helpers.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game_fixture::REPLY;
using screen = ADD_MANAGER_SCREEN;

// A competition whose create_first_stages does nothing, so a test gets a division with a nation, a
// rule group and team statistics without any stages being laid out for it.
class LEAGUE : public ACTUAL_COMP
{
public:
    using ACTUAL_COMP::ACTUAL_COMP;
    void create_first_stages(bool) override {}
};

// The same for a child competition. The team list test hangs two of these under one PARENT_COMP to
// get a league split into halves.
class HALF : public CHILD_COMP
{
public:
    using CHILD_COMP::CHILD_COMP;
    void create_first_stages(bool) override {}
};

// What a form sends as its details.
struct DETAILS
{
    std::string first = "Ann";
    std::string last = "Lee";
    std::string password;
    std::string verification;
    uint8_t use_password = 0;
    // -1 stands for no team, the same value the form's data holds when nothing is picked. Each
    // test that wants a manager added has to set a real team id here.
    int32_t team_id = -1;
    NATION *nation = nullptr;
    // Counted from 0 within the year, so 100 in 1970 is 11 April.
    int16_t day = 100;
    uint16_t year = 1970;
    int32_t favourite = -2;

    // The order and width of these fields are the message format: the game side reads them one
    // after another with no tags, so a field added or moved here must change in its reader too.
    // Both refresh and confirm send this same block, but refresh puts two bytes in front of it.
    void write(MESSAGE &message) const
    {
        RAW_STRING(first.c_str()).pack(message);
        RAW_STRING(last.c_str()).pack(message);
        RAW_STRING(password.c_str()).pack(message);
        RAW_STRING(verification.c_str()).pack(message);
        message.write_char(use_password);
        message.write_long(team_id);
        DATABASE::write_record_reference_16(nation, message);
        message.write_short(day);
        message.write_short(static_cast<int16_t>(year));
        message.write_long(favourite);
    }
};

class AddManager : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start();
        // The team list is shared by the whole process and its entries point at competitions of a
        // test's database, so whatever an earlier test left must go before this world is built.
        get_add_manager_team_list().clear();
        england = add_nation("England");
        // The order matters from here on: the league is filed in the group, and each team takes
        // its nation from the league and is entered in the league's statistics.
        group = add_group(england);
        league = add_league(england, group, 0);
        arsenal = add_team("Arsenal", league);
        chelsea = add_team("Chelsea", league);
        fulham = add_team("Fulham", league);
    }

    // The shared list and the client state both hold pointers to records of this test, the latter
    // through client_groups, so both are emptied before the base class takes the game down.
    void TearDown() override
    {
        get_add_manager_team_list().clear();
        reset_client_state();
        GAME_TEST::TearDown();
    }

    NATION *add_nation(const char *name)
    {
        auto *nation = new NATION;
        nation->short_name = RAW_STRING(name);
        put(table_ids::nations, nation);
        return nation;
    }

    // Links the group both ways, from its nation and from the manager's list. The order in which
    // groups are made shows in the team list: England's group comes first, then Brazil's with
    // whatever competitions were filed in it, of whichever nation.
    RULE_GROUP *add_group(NATION *nation)
    {
        auto *made = new RULE_GROUP(rule_group_kinds::nation, nation, nullptr);
        made->active = 1;
        nation->set_rule_group(made);
        rule_groups.add_group(made);
        return made;
    }

    // Files a competition made by the caller. The caller passes next_id to the constructor and put
    // then assigns that same value, so the two ids agree only as long as no other record is put in
    // between.
    template <class C> C *add_comp(C *comp, NATION *nation, RULE_GROUP *owner)
    {
        comp->set_nation(nation);
        put(table_ids::competitions, comp);
        // A half of a split league is given no owner. It is reached through its parent, and filing
        // it in the group as well would make it a competition of its own there.
        if (owner)
            owner->get_comps().add(comp);
        // Needed before add_team can be used on the competition, since that enters the side in
        // these statistics.
        comp->setup_comp_stats();
        return comp;
    }

    // The tests use types 0 and 1 for leagues whose sides may be managed, and type 2 for the cup
    // that must not be listed.
    ACTUAL_COMP *add_league(NATION *nation, RULE_GROUP *owner, uint8_t type)
    {
        return add_comp(new LEAGUE(next_id, type, 0), nation, owner);
    }

    // A club of that name with its first team, playing in the competition.
    TEAM *add_team(const std::string &name, ACTUAL_COMP *comp)
    {
        auto *club = new CLUB;
        club->short_name = RAW_STRING(name.c_str());
        club->set_nation(comp->get_nation());
        // The club is put before its team, so a club's id is always one below that of its first
        // team. The two never coincide, which lets the menu checks tell a club's id from a team's.
        put(table_ids::clubs, club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        club->get_teams().add(team);
        put(table_ids::teams, team);
        // A side needs both links: its own division, and its entry in that division's statistics
        // on the next line.
        team->set_division(comp);
        comp->get_comp_stats()->add_team_stats(team);
        return team;
    }

    // One counter serves all tables, so no two records made here share an id, even across tables,
    // and an id looked up in the wrong table cannot match by chance.
    void put(int32_t table_id, DATABASE_RECORD *record)
    {
        record->set_unique_id(next_id++);
        database.get_table(table_id)->add_record(record);
    }

    // A window of the local machine with a manager still to be added.
    // The window's first request, in a game nobody manages yet, makes its player the
    // manager still to be added; in a managed game he asks, as the Add Manager item does.
    HUMAN_NON_PLAYER *pending_manager(uint32_t window)
    {
        const SELECT_SCREEN_INFO key = game_fixture::window_key(-1, window, screen::screen_id);
        add_window(-1, window, screen::screen_id);
        // A null check alone is not enough. In a game that already has a manager, a new local
        // window shows that enrolled manager, who has no add-manager session any more; the missing
        // session is what sends the helper on to add_new_manager.
        HUMAN_NON_PLAYER *human = game.get_human_for_client(key);
        if (!human || !session_of(human))
            human = game.add_new_manager(key);
        // Opening the window and making the manager send messages of their own. They are dropped
        // here so that the next ask returns only the answers to its own request.
        take_replies();
        return human;
    }

    // Tells whether a manager is still to be added: his session exists from the moment he is
    // pending until he is added or cancels, and the result is null after that.
    ADD_MANAGER_EDIT_SESSION *session_of(HUMAN_NON_PLAYER *human)
    {
        return dynamic_cast<ADD_MANAGER_EDIT_SESSION *>(
            sessions.find_edit_session(human, edit_session_types::add_manager, -1, -1));
    }

    // The window's request to the game side, and the replies it gets.
    std::vector<REPLY> ask(uint32_t window, int32_t code, const std::vector<uint8_t> &body)
    {
        // Calls the screen's receiver directly, with a key built the way pending_manager builds
        // it, so the game finds the same window and its pending manager. The result also holds the
        // game's own messages to windows; codes and read_all leave those out.
        QVOS_MSG message;
        if (!body.empty())
            message.write_bytes(body.data(), static_cast<int32_t>(body.size()));
        // Back to the start, as the receiver reads from the message's current position.
        message.seek(0);
        SELECT_SCREEN_INFO request = game_fixture::window_key(-1, window, screen::screen_id);
        request.server = &game;
        request.request_code = code;
        screen::server_receive(message, request);
        return take_replies();
    }

    static std::vector<uint8_t> bytes(const QVOS_MSG &message)
    {
        const uint8_t *data = message.get_body();
        return std::vector<uint8_t>(data, data + message.get_length());
    }

    std::vector<REPLY> refresh(uint32_t window, const DETAILS *details)
    {
        QVOS_MSG body;
        // Two bytes come before the details. The first is 0 in every refresh sent by these tests;
        // the second says whether a details block follows. With null details the request ends
        // there and only asks for the team list.
        body.write_char(0);
        body.write_char(details ? 1 : 0);
        if (details)
            details->write(body);
        return ask(window, screen::refresh_request, bytes(body));
    }

    std::vector<REPLY> confirm(uint32_t window, const DETAILS &details)
    {
        // A confirmation carries the whole details block without leading bytes, so it stands on
        // its own: a manager can be added with no refresh sent before.
        QVOS_MSG body;
        details.write(body);
        return ask(window, screen::confirm_request, bytes(body));
    }

    static std::vector<int32_t> codes(const std::vector<REPLY> &list)
    {
        std::vector<int32_t> out;
        // The screen's own replies; the game's messages to the windows are negative.
        for (const REPLY &reply : list)
            if (reply.code >= 0)
                out.push_back(reply.code);
        return out;
    }

    static void body_of(const REPLY &reply, QVOS_MSG &message)
    {
        // The caller passes a fresh message, because the bytes are written to it as it stands. A
        // reply without a body leaves it empty.
        if (!reply.body.empty())
            message.write_bytes(reply.body.data(), static_cast<int32_t>(reply.body.size()));
        message.seek(0);
    }

    // The form reads every reply, as its window would hand them on.
    static void read_all(ADD_MANAGER_SCREEN &form, const std::vector<REPLY> &list)
    {
        for (const REPLY &reply : list) {
            if (reply.code < 0)
                continue;
            QVOS_MSG message;
            body_of(reply, message);
            form.read_data(reply.code, message);
        }
    }

    static std::vector<std::string> item_texts(const MENU_ITEM_SOURCE *menu)
    {
        std::vector<std::string> out;
        // A null menu gives an empty list, so a missing menu shows up as a failed comparison
        // rather than a crash. A separator appears as an empty text, which is the "" in the
        // expected lists.
        for (int32_t i = 0; menu && i < menu->count_items(); ++i)
            out.push_back(text_of(menu->get_item(i)->get_text()));
        return out;
    }

    static MENU_ITEM_SOURCE *submenu(const MENU_ITEM_SOURCE *menu, const std::string &text)
    {
        // Takes the first item with that text. The result is null both when no item has it and
        // when the item is a plain one without items of its own.
        for (int32_t i = 0; menu && i < menu->count_items(); ++i)
            if (text_of(menu->get_item(i)->get_text()) == text)
                return dynamic_cast<MENU_ITEM_SOURCE *>(menu->get_item(i));
        return nullptr;
    }

    // A widget of the form: a cell of one of its tables.
    static WIDGET *form_widget(ADD_MANAGER_SCREEN &form, uint32_t id)
    {
        // The form's controls are cells of three tables rather than its direct children, so each
        // table is searched in turn. The tests that use this call build_contents first, which is
        // what puts the tables there.
        for (const uint32_t table : {screen::profile_table_id, screen::details_table_id, screen::team_table_id})
            if (auto *cells = dynamic_cast<TABLE *>(form.find_child(table)))
                if (WIDGET *found = cells->find_child(id))
                    return found;
        return nullptr;
    }

    static MENU_ITEM_REF popup_items(ADD_MANAGER_SCREEN &form, uint32_t id)
    {
        // The reference returned is to the popup's own menu, not a copy: a menu fetched once shows
        // later refills, and the team list test relies on that. It is empty if the widget is
        // missing or is no popup.
        MENU_ITEM_REF items;
        if (auto *popup = dynamic_cast<POPUP_BUTTON *>(form_widget(form, id)))
            popup->get_menu_source(items);
        return items;
    }

    // The client's rule-group list, as the competition data gives it.
    static void client_groups(std::initializer_list<NATION *> nations)
    {
        // The order of the nations is the order of their submenus in the team and favourite club
        // popups. Entries are only added, never replaced; TearDown's reset of the client state
        // removes them.
        auto &groups = get_client_game_state().rule_groups;
        for (NATION *nation : nations) {
            auto *entry = new RULE_GROUP_ENTRY;
            entry->nation = nation;
            groups.add(entry);
        }
    }

    // SetUp uses the first eight: 100 England, 101 its league, then club and team in pairs, 102
    // and 103 for Arsenal, 104 and 105 for Chelsea, 106 and 107 for Fulham.
    int32_t next_id = 100;
    RULE_GROUP_MANAGER rule_groups;
    HUMAN_NON_PLAYERS registry;
    EDIT_SESSION_MANAGER sessions;
    NATION *england = nullptr;
    RULE_GROUP *group = nullptr;
    ACTUAL_COMP *league = nullptr;
    TEAM *arsenal = nullptr;
    TEAM *chelsea = nullptr;
    TEAM *fulham = nullptr;
};

} // namespace

TEST_F(AddManager, OnlyALocalWindowOfAGameWithoutManagersMakesItsPlayerOne)
{
    // A remote window waits for its player to ask.
    add_window(3, 1, screen::screen_id);
    EXPECT_EQ(game.get_human_for_client(game_fixture::window_key(3, 1, screen::screen_id)), nullptr);
    take_replies();

    // The local one gets a manager still to be added, with his form's session, and learns it
    // in its client state.
    add_window(-1, 1, screen::screen_id);
    HUMAN_NON_PLAYER *human = game.get_human_for_client(game_fixture::window_key(-1, 1, screen::screen_id));
    ASSERT_NE(human, nullptr);
    EXPECT_NE(session_of(human), nullptr);
    // The registry counts enrolled managers only. A pending one exists in his window and his
    // session, and enters the registry when his confirmation is accepted.
    EXPECT_EQ(registry.get_count(), 0);
    EXPECT_GE(count_code(take_replies(), game_server_codes::client_state), 1);

    // Once a manager is enrolled, a new local window makes no other.
    DETAILS details;
    details.team_id = arsenal->get_unique_id();
    confirm(1, details);
    ASSERT_EQ(registry.get_count(), 1);
    game.add_window(game_fixture::window_key(-1, 2, screen::screen_id));
    const CLIENT_WINDOW *second = game.find_window(game_fixture::window_key(-1, 2, screen::screen_id));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->get_human_count(), 1);
    EXPECT_EQ(second->current_human, registry.get_human(0));
    EXPECT_EQ(session_of(registry.get_human(0)), nullptr);
}

// Picking a team in a form reserves nothing. Both refreshes with Chelsea are answered alike, and
// the game side decides only when a confirmation arrives.
TEST_F(AddManager, TheFirstOfTwoClientsToConfirmATeamTakesItAndTheSecondIsToldAndKeepsHisSession)
{
    HUMAN_NON_PLAYER *first = pending_manager(1);
    HUMAN_NON_PLAYER *second = pending_manager(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    DETAILS ann;
    ann.team_id = chelsea->get_unique_id();
    DETAILS bob = ann;
    bob.first = "Bob";
    bob.last = "Ray";
    // Both pick Chelsea; the details follow each form.
    EXPECT_EQ(codes(refresh(1, &ann)), (std::vector<int32_t>{screen::team_list_reply, screen::details_reply}));
    EXPECT_EQ(codes(refresh(2, &bob)), (std::vector<int32_t>{screen::team_list_reply, screen::details_reply}));

    EXPECT_EQ(codes(confirm(1, ann)), std::vector<int32_t>{screen::added_reply});
    EXPECT_EQ(chelsea->get_manager(), first);
    EXPECT_EQ(registry.get_count(), 1);
    EXPECT_EQ(session_of(first), nullptr) << "discarded once he is added";
    // The second is told: his details again, then the team taken; the form names the team.
    const std::vector<REPLY> told = confirm(2, bob);
    EXPECT_EQ(codes(told), (std::vector<int32_t>{screen::details_reply, screen::team_taken_reply}));
    ASSERT_NE(session_of(second), nullptr);
    // The session keeps the id of the team he lost. That is what lets the details reply carry it
    // back to the form, which needs it to name the team when the second reply arrives.
    EXPECT_EQ(session_of(second)->team_id, chelsea->get_unique_id());
    ADD_MANAGER_SCREEN form;
    read_all(form, told);
    EXPECT_EQ(form.get_data().team, chelsea);
    EXPECT_EQ(text_of(form.get_data().first_name), "Bob");
    EXPECT_EQ(registry.get_count(), 1);

    // He takes another team; an added manager's client is not answered any more.
    bob.team_id = fulham->get_unique_id();
    EXPECT_EQ(codes(confirm(2, bob)), std::vector<int32_t>{screen::added_reply});
    EXPECT_EQ(fulham->get_manager(), second);
    EXPECT_TRUE(codes(refresh(1, &ann)).empty());
}

TEST_F(AddManager, ARefusedTeamComesBackAsNoneWithoutTheTakenMessageAndAddsNobody)
{
    HUMAN_NON_PLAYER *human = pending_manager(1);
    ASSERT_NE(human, nullptr);
    // A second side of the same club, given the running league as its division, so that being no
    // first team is the only thing that can get it refused.
    auto *reserves = new TEAM(2, arsenal->get_club(), 1);
    arsenal->get_club()->get_teams().add(reserves);
    put(table_ids::teams, reserves);
    reserves->set_division(league);
    ACTUAL_COMP *stopped = add_league(england, group, 1);
    TEAM *stopped_side = add_team("Stopped", stopped);
    // The side is an ordinary first team in an ordinary league; switching the league off is the
    // only difference from a team that would be accepted.
    stopped->set_start_day(ACTUAL_COMP::switched_off);
    const struct
    {
        const char *what;
        int32_t team_id;
    } cases[] = {
        {"a reserve side", reserves->get_unique_id()},
        {"an id no team has", 99999},
        {"a side whose division is stopped", stopped_side->get_unique_id()},
    };
    // One pending manager goes through all the cases. This works because a refusal leaves his
    // session in place, which the last check of each round confirms.
    for (const auto &c : cases) {
        DETAILS details;
        details.team_id = c.team_id;
        const std::vector<REPLY> answer = confirm(1, details);
        EXPECT_EQ(codes(answer), std::vector<int32_t>{screen::details_reply}) << c.what;
        ADD_MANAGER_SCREEN form;
        read_all(form, answer);
        // Here the team is wiped to -1, unlike a team another human has taken, whose id is kept so
        // that the form can name it.
        EXPECT_EQ(form.get_data().team_id, -1) << c.what;
        EXPECT_EQ(registry.get_count(), 0) << c.what;
        EXPECT_NE(session_of(human), nullptr) << c.what;
    }
    // Cancel: the pending manager leaves the window, and nothing more is answered.
    EXPECT_TRUE(codes(ask(1, screen::cancel_request, {})).empty());
    EXPECT_EQ(session_of(human), nullptr);
    EXPECT_EQ(game.get_human_for_client(game_fixture::window_key(-1, 1, screen::screen_id)), nullptr);
    EXPECT_TRUE(codes(refresh(1, nullptr)).empty());
}

TEST_F(AddManager, DetailsFromAClientAreCutCleanedAndAnImpossibleDateIsNone)
{
    HUMAN_NON_PLAYER *human = pending_manager(1);
    ASSERT_NE(human, nullptr);
    DETAILS details;
    // A link span, as a name inserted with its link carries it, then control bytes.
    details.first = "\x01person=5\x02" "Ann\x01\x0A\x03" "Marie";
    details.last = std::string(40, 'L');
    details.day = 365; // 2001 has 365 days, 0 to 364
    details.year = 2001;
    details.nation = england;
    details.team_id = arsenal->get_unique_id();
    const std::vector<REPLY> answer = refresh(1, &details);
    ADD_MANAGER_EDIT_SESSION *session = session_of(human);
    ASSERT_NE(session, nullptr);
    // The span from \x01 to \x02 goes together with its text, "Ann" stays, the three control bytes
    // go and "Marie" stays. The literal is split after \x02 because a hex escape takes in every
    // hex digit that follows, so \x02 written directly before "Ann" would swallow the A.
    EXPECT_EQ(session->first_name.get_text(), std::string("AnnMarie"));
    EXPECT_EQ(session->last_name.get_length(), ADD_MANAGER_EDIT_SESSION::longest_name);
    // Day 365 does not exist in 2001, so the date falls back to one in 1900, which the form reads
    // as no date of birth.
    EXPECT_EQ(session->date_of_birth.get_year(), 1900);
    EXPECT_EQ(session->nationality, england);
    // The form shows what the game side kept.
    ADD_MANAGER_SCREEN form;
    read_all(form, answer);
    EXPECT_EQ(text_of(form.get_data().first_name), "AnnMarie");
    EXPECT_FALSE(form.get_data().has_date_of_birth());
    EXPECT_EQ(form.get_data().team, arsenal);
    EXPECT_EQ(form.get_data().nation, england);
    // A request cut short keeps the fields read before it.
    QVOS_MSG cut;
    cut.write_char(0);
    cut.write_char(1);
    RAW_STRING("Zoe").pack(cut);
    EXPECT_EQ(codes(ask(1, screen::refresh_request, bytes(cut))),
              (std::vector<int32_t>{screen::team_list_reply, screen::details_reply}));
    // The cut request holds the two leading bytes and a first name, nothing more. It is still
    // answered in full, and the session fetched earlier is the same object, updated in place.
    EXPECT_EQ(session->first_name.get_text(), std::string("Zoe"));
}

// The variant in brackets counts: "English (US)" and "English" give different nations. A language
// that is not known, such as "Klingon", gets the same nation as plain "English".
TEST(AddManagerNation, TheKeyboardLanguageGivesTheNewManagersNationality)
{
    const struct
    {
        const char *language;
        int32_t nation;
    } cases[] = {{"English (US)", 390}, {"English", 765}, {"German", 771}, {"Korean", 135}, {"Klingon", 765}};
    for (const auto &c : cases)
        EXPECT_EQ(keyboard_language_nation_id(RAW_STRING(c.language)), c.nation) << c.language;
}

TEST_F(AddManager, TheTeamListHoldsFirstTeamsOfNationalLeaguesByNationAndDivision)
{
    // A cup and a stopped league are never listed; a parent league comes with its halves;
    // a human's team is listed but cannot be chosen.
    ACTUAL_COMP *cup = add_league(england, group, 2);
    add_team("Cup Side", cup);
    NATION *brazil = add_nation("Brazil");
    RULE_GROUP *brazil_group = add_group(brazil);
    auto *serie = add_comp(new PARENT_COMP(next_id, 0, 0), brazil, brazil_group);
    for (const char *half : {"North", "South"}) {
        auto *child = add_comp(new HALF(next_id, 0), brazil, nullptr);
        // The current count is the next free place, so North becomes child 0 and South child 1.
        serie->set_child(child, serie->get_children().get_count());
        // Santos is added before Bahia on purpose: the menu is expected to show Bahia first, which
        // proves that the clubs are sorted by name and not left in the order they were added.
        add_team(std::string("Santos ") + half, child);
        add_team(std::string("Bahia ") + half, child);
    }
    NATION *wales = add_nation("Wales");
    add_group(wales);
    // A later English league after Brazil's is not shown under England.
    ACTUAL_COMP *late = add_league(england, brazil_group, 1);
    add_team("Late", late);
    HUMAN_NON_PLAYER *earlier = pending_manager(9);
    DETAILS ann;
    ann.team_id = fulham->get_unique_id();
    ASSERT_EQ(codes(confirm(9, ann)), std::vector<int32_t>{screen::added_reply});
    ASSERT_EQ(fulham->get_manager(), earlier);

    // The game side answers only a window whose manager is still pending, so one is needed before
    // the refresh below even though he is not used otherwise.
    pending_manager(1);
    register_toolkit_classes();
    register_widget_classes();
    // Set before the replies are read, because the submenus are built from these nations. That is
    // why Wales gets one without having a league.
    client_groups({england, brazil, wales});
    ADD_MANAGER_SCREEN form;
    form.build_contents();
    read_all(form, refresh(1, nullptr));
    // A reference to the shared list, so the count checked after the empty reply further down is
    // the count at that point.
    const auto &list = get_add_manager_team_list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->competition, league);
    EXPECT_EQ(list[1]->competition, serie);
    ASSERT_EQ(list[1]->children.size(), 2u);
    EXPECT_EQ(list[1]->children[1]->clubs.size(), 2u);
    EXPECT_EQ(list[2]->competition, late);

    MENU_ITEM_REF teams = popup_items(form, screen::team_popup_id);
    ASSERT_TRUE(teams);
    EXPECT_EQ(item_texts(teams.get()), (std::vector<std::string>{"Choose Other...", "", "England", "Brazil", "Wales"}))
        << "no recent team, no Recent";
    MENU_ITEM_SOURCE *english = submenu(teams.get(), "England");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->count_items(), 1) << "the league, not the later one after Brazil's";
    MENU_ITEM_SOURCE *english_league = english ? dynamic_cast<MENU_ITEM_SOURCE *>(english->get_item(0)) : nullptr;
    ASSERT_NE(english_league, nullptr);
    EXPECT_EQ(item_texts(english_league), (std::vector<std::string>{"Arsenal", "Chelsea", "Fulham"}));
    const MENU_ITEM *taken = english_league->get_item(2);
    EXPECT_TRUE(taken->get_value(MENU_ITEM::disabled_key).get_bool());
    EXPECT_EQ(taken->get_id(), static_cast<uint32_t>(fulham->get_unique_id())) << "the team's own id";
    EXPECT_FALSE(english_league->get_item(0)->get_value(MENU_ITEM::disabled_key).get_bool());
    MENU_ITEM_SOURCE *brazilian = submenu(teams.get(), "Brazil");
    ASSERT_NE(brazilian, nullptr);
    auto *halves = dynamic_cast<MENU_ITEM_SOURCE *>(brazilian->get_item(0));
    ASSERT_NE(halves, nullptr);
    EXPECT_EQ(halves->count_items(), 2);
    EXPECT_EQ(item_texts(dynamic_cast<MENU_ITEM_SOURCE *>(halves->get_item(0))),
              (std::vector<std::string>{"Bahia North", "Santos North"}));
    EXPECT_EQ(submenu(teams.get(), "Wales")->count_items(), 0) << "a nation without leagues keeps its submenu";

    // The favourite clubs: the same menus, by the clubs' ids, the taken one disabled.
    MENU_ITEM_REF favourites = popup_items(form, screen::favourite_popup_id);
    // The menu was fetched before this call fills it; the checks below see the new items because
    // the reference is to the popup's own menu.
    form.fill_favourite_club_popup();
    ASSERT_TRUE(favourites);
    EXPECT_EQ(item_texts(favourites.get()),
              (std::vector<std::string>{"None", "Choose From List...", "", "England", "Brazil", "Wales"}));
    auto *club_league = dynamic_cast<MENU_ITEM_SOURCE *>(submenu(favourites.get(), "England")->get_item(0));
    ASSERT_NE(club_league, nullptr);
    // The club's id, 106 for Fulham, where the team popup's item for the same side carries the
    // team's id, 107.
    EXPECT_EQ(club_league->get_item(2)->get_id(), static_cast<uint32_t>(fulham->get_club()->get_unique_id()));
    EXPECT_TRUE(club_league->get_item(2)->get_value(MENU_ITEM::disabled_key).get_bool());

    // A recent team still listed comes under Recent; one gone does not. An empty list
    // keeps the one held.
    form.get_data().recent_teams = {99999, chelsea->get_unique_id()};
    QVOS_MSG empty;
    // A null competition reference ends the list, so a reply that starts with one is a list with
    // nothing in it. Reading it still rebuilds the menus, which is how the recent teams set just
    // above come to be shown.
    database.write_comp_reference(nullptr, empty);
    empty.seek(0);
    form.read_data(screen::team_list_reply, empty);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(item_texts(submenu(teams.get(), "Recent")), std::vector<std::string>{"Chelsea"});

    // Choosing a team and a favourite club.
    ACTION_EVENT pick(screen::team_action);
    // An action brings the chosen menu item's id under id_key, so this is what a click on
    // Arsenal's item would send.
    pick.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(arsenal->get_unique_id()));
    form.handle_action(screen::team_action, pick);
    EXPECT_EQ(form.get_data().team_id, arsenal->get_unique_id());
    ACTION_EVENT favourite(screen::favourite_action);
    favourite.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(chelsea->get_club()->get_unique_id()));
    form.handle_action(screen::favourite_action, favourite);
    EXPECT_EQ(form.get_data().favourite_club, chelsea->get_club());
}

TEST_F(AddManager, TheNationalityPopupListsNationsWithAContinentOnce)
{
    register_toolkit_classes();
    register_widget_classes();
    auto *continent = new CONTINENT;
    put(table_ids::continents, continent);
    NATION *france = add_nation("France");
    france->nationality = RAW_STRING("French");
    france->set_continent(continent);
    england->nationality = RAW_STRING("English");
    england->set_continent(continent);
    // Given a nationality but no continent, so the missing continent is the only reason for it to
    // be left out.
    add_nation("Atlantis")->nationality = RAW_STRING("Atlantean");
    ADD_MANAGER_SCREEN form;
    form.build_contents();
    form.get_data().nation = france;
    form.fill_nationality_popup();
    // Filled a second time to show that the popup is rebuilt and not added to. The nation was set
    // beforehand because filling also selects the item of the nation held.
    form.fill_nationality_popup();
    MENU_ITEM_REF nations = popup_items(form, screen::nationality_id);
    EXPECT_EQ(item_texts(nations.get()), (std::vector<std::string>{"English", "French"}));
    auto *popup = dynamic_cast<POPUP_BUTTON *>(form_widget(form, screen::nationality_id));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->get_selection(), static_cast<uint32_t>(france->get_unique_id()));
}

TEST(AddManagerForm, ValidationStopsAtTheFirstFault)
{
    NEW_MANAGER_DATA good;
    good.last_name = RAW_STRING("Lee");
    good.team_id = 7;
    good.date_of_birth = QV_SHORT_DATE(10, 1970);
    // The passwords differ even in the valid data. They are compared only when use_password is
    // set, so the first case must pass with no fault.
    good.password = RAW_STRING("one");
    good.verification = RAW_STRING("two");
    const struct
    {
        const char *what;
        void (*change)(NEW_MANAGER_DATA &);
        const char *fault;
    } cases[] = {
        {"a last name alone, differing passwords without the flag", [](NEW_MANAGER_DATA &) {}, nullptr},
        {"no name",
         [](NEW_MANAGER_DATA &d) {
             // Two faults at once, no name and no team. The name is the one reported, which fixes
             // the order of the checks.
             d.last_name.clear();
             d.team_id = -1;
         },
         "You have not entered a valid first or last name."},
        {"the flag without a password",
         [](NEW_MANAGER_DATA &d) {
             // The verification still reads "two", so the passwords differ as well; the missing
             // password has to be reported first.
             d.use_password = 1;
             d.password.clear();
         },
         "You have enabled a password but have not entered one."},
        {"the flag and differing passwords", [](NEW_MANAGER_DATA &d) { d.use_password = 1; },
         "The verified password is incorrect."},
        {"no team", [](NEW_MANAGER_DATA &d) { d.team_id = -1; }, "You have not picked a team to manage."},
        {"1 January 1900", [](NEW_MANAGER_DATA &d) { d.date_of_birth = QV_SHORT_DATE(0, 1900); },
         "You have not chosen a valid date of birth."},
    };
    for (const auto &c : cases) {
        NEW_MANAGER_DATA data = good;
        c.change(data);
        const char *fault = ADD_MANAGER_SCREEN::find_fault(data);
        // find_fault returns null for valid data, and a std::string cannot be made from null, so
        // both sides turn it into "(none)" before they are compared.
        EXPECT_EQ(std::string(fault ? fault : "(none)"), std::string(c.fault ? c.fault : "(none)")) << c.what;
    }
}

TEST_F(AddManager, ThePasswordBoxesRefuseA26thCharacterAndTheNameBoxesHaveNoLimit)
{
    register_toolkit_classes();
    register_widget_classes();
    ADD_MANAGER_SCREEN form;
    form.build_contents();
    const std::string long_text(26, 'x');
    for (const uint32_t id : {screen::password_id, screen::verify_id, screen::first_name_id}) {
        auto *box = dynamic_cast<EDIT_BOX *>(form_widget(form, id));
        ASSERT_NE(box, nullptr) << id;
        // The box starts with 25 characters and the caret at the end, then one more is typed. A
        // password box stays at 25, while the name box grows to 26.
        box->set_property(EDIT_BOX::value_key, TYPED_VALUE::construct_text(long_text.substr(0, 25).c_str()));
        box->set_caret(25, -1);
        box->insert_character('x');
        EXPECT_EQ(box->get_text().get_length(), id == screen::first_name_id ? 26 : 25) << id;
        TYPED_VALUE hidden;
        EXPECT_EQ(box->get_property(EDIT_BOX::hidden_text_key, hidden) && hidden.get_bool(),
                  id != screen::first_name_id)
            << id;
    }
}

TEST_F(AddManager, ProfilesKeepTheTenNewestManagersWithoutTheirPasswords)
{
    ADD_MANAGER_SCREEN form;
    // The added reply has no body. The form makes the profile from the data it holds itself, so
    // one empty message serves every round.
    QVOS_MSG none;
    // Eleven managers: the first is dropped, and "Manager 0" holds the second.
    for (int32_t i = 0; i < 11; ++i) {
        NEW_MANAGER_DATA &data = form.get_data();
        data = NEW_MANAGER_DATA();
        // The fourth has only a last name.
        data.first_name = RAW_STRING(i == 3 ? "" : ("M" + std::to_string(i)).c_str());
        data.last_name = RAW_STRING(i == 3 ? "Solo" : "Lee");
        data.team_id = 200 + i;
        data.use_password = 1;
        data.password = RAW_STRING("secret");
        data.verification = RAW_STRING("secret");
        form.read_data(screen::added_reply, none);
    }
    ASSERT_EQ(form.get_profiles().size(), 10u);
    RAW_STRING value;
    ASSERT_TRUE(read_preference(RAW_STRING("Manager 0"), RAW_STRING("firstname"), value));
    EXPECT_EQ(text_of(value), "M1");
    EXPECT_FALSE(read_preference(RAW_STRING("Manager 0"), RAW_STRING("password"), value));
    // Managers 1 to 10 now sit at places 0 to 9, so "Manager 9" is the eleventh one made, with
    // team 200 + 10. The -1 read next marks a recent team place that is not used.
    ASSERT_TRUE(read_preference(RAW_STRING("Manager 9"), RAW_STRING("lastteam0"), value));
    EXPECT_EQ(text_of(value), "210");
    ASSERT_TRUE(read_preference(RAW_STRING("Manager 9"), RAW_STRING("lastteam1"), value));
    EXPECT_EQ(text_of(value), "-1");

    // The same names again replace that profile, keep its recent teams and add the new
    // one as the newest; a team managed again moves to the newest place.
    NEW_MANAGER_DATA &again = form.get_data();
    again = NEW_MANAGER_DATA();
    again.first_name = RAW_STRING("M5");
    again.last_name = RAW_STRING("Lee");
    again.team_id = 300;
    form.read_data(screen::added_reply, none);
    again.team_id = 205;
    form.read_data(screen::added_reply, none);
    ASSERT_EQ(form.get_profiles().size(), 10u);
    // M5 first had only team 205. Adding 300 gives 205, 300; managing 205 again moves it to the
    // end and gives 300, 205, not a second entry. The count stays at ten because the profile is
    // replaced, so no other is pushed out.
    EXPECT_EQ(form.get_profiles().back()->recent_teams, (std::vector<int32_t>{300, 205}));

    // Loaded again: the newest first in the popup, ids by position from the oldest; a
    // profile with a password leaves both boxes empty.
    ADD_MANAGER_SCREEN later;
    // A second form starts with nothing from the first, so what it shows can only come from the
    // preferences.
    later.load_profiles();
    ASSERT_EQ(later.get_profiles().size(), 10u);
    EXPECT_EQ(text_of(later.get_profiles().back()->first_name), "M5");
    EXPECT_EQ(later.get_profiles().back()->recent_teams, (std::vector<int32_t>{300, 205}));
    register_toolkit_classes();
    register_widget_classes();
    later.build_contents();
    later.fill_profile_popup();
    MENU_ITEM_REF offered = popup_items(later, screen::profile_popup_id);
    ASSERT_TRUE(offered);
    ASSERT_EQ(offered->count_items(), 10);
    EXPECT_EQ(text_of(offered->get_item(0)->get_text()), "M5 Lee");
    EXPECT_EQ(offered->get_item(0)->get_id(), 9u);
    // From the oldest, the profiles are M1, M2, Solo, M4, M6 to M10, M5. Solo is at place 2, and
    // with the newest shown first that is item 9 - 2 = 7.
    EXPECT_EQ(text_of(offered->get_item(7)->get_text()), "Solo") << "a last name alone";
    EXPECT_EQ(offered->get_item(9)->get_id(), 0u);
    later.get_data().team_id = 444;
    ACTION_EVENT choose(screen::profile_action);
    // Id 0 is the oldest profile, M1, although it is the last item in the popup. Its recent team
    // is 201, but the team set just before is kept.
    choose.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(0));
    later.handle_action(screen::profile_action, choose);
    EXPECT_EQ(text_of(later.get_data().first_name), "M1");
    EXPECT_EQ(later.get_data().team_id, 444) << "a team chosen before stays";
    EXPECT_EQ(later.get_data().use_password, 1);
    EXPECT_TRUE(later.get_data().password.is_empty());
    // A profile's date beyond its year is no date.
    ASSERT_TRUE(write_preference(RAW_STRING("Manager 0"), RAW_STRING("dob"),
                                 RAW_STRING(std::to_string(QV_SHORT_DATE(400, 1970).get_value()).c_str())));
    later.load_profiles();
    // Days run from 0 to 364 in 1970, so a stored day of 400 is dropped on loading and the profile
    // is kept without a date of birth.
    EXPECT_FALSE(later.get_profiles().front()->has_date_of_birth());
}

namespace {

// The form, keeping the screen it would go to instead of going there.
class GOING_FORM : public ADD_MANAGER_SCREEN
{
public:
    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type != goto_type)
            return ADD_MANAGER_SCREEN::handle_event(type, event);
        // Takes over the screen that the event carries, so the test can look at it and it is
        // deleted with the form. Returning true reports the event as handled, and the base class
        // never sees it.
        gone_to.reset(static_cast<SCREEN *>(event.get_pointer(screen_key)));
        return true;
    }
    std::unique_ptr<SCREEN> gone_to;
};

} // namespace

TEST(AddManagerForm, ChooseOtherOpensTheClubsToTakeAndChooseFromListEveryClubOfTheWorld)
{
    const struct
    {
        bool team;
        uint32_t category;
    } cases[] = {{true, club_list_categories::playable_clubs}, {false, club_list_categories::world_clubs}};
    for (const auto &c : cases) {
        GOING_FORM form;
        ACTION_EVENT chosen(c.team ? ADD_MANAGER_SCREEN::team_action : ADD_MANAGER_SCREEN::favourite_action);
        // Id 0 stands for no team or club here; both methods answer it by opening the club list
        // and leave the form's choice as it was.
        chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(0));
        if (c.team)
            form.choose_team(chosen);
        else
            form.choose_favourite_club(chosen);
        auto *list = dynamic_cast<CLUB_LIST_SCREEN *>(form.gone_to.get());
        ASSERT_NE(list, nullptr) << c.category;
        EXPECT_EQ(list->get_category(), c.category);
        EXPECT_EQ(list->get_nation(), form.get_default_nation());
        EXPECT_EQ(form.get_data().team_id, NEW_MANAGER_DATA::no_team) << "nothing is chosen yet";
    }
}
