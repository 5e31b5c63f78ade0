// The game side of the friendly screens over the screen protocol: requests go through the
// screen factory as the screen server hands them on, and the replies reach a stand-in for
// the window's client manager. The game is the tiny world made by the headless driver, with
// Ann Lee at a club's first team.
#include "message_bytes.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "competitions/actual_comp.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/screen_factory.h"
#include "game_screens/friendly_server.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/client_records/client_team_fixtures.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace friendly_codes;

constexpr uint32_t form_screen = 42;
constexpr uint32_t date_screen = 43;

// The form's request as the screen writes it.
struct FORM
{
    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE proposed;
    uint8_t kind = no_kind;
    uint8_t venue = 1;
    uint16_t rules = 0;
    QV_SHORT_DATE date;
    RAW_STRING name;
    NATION *nation = nullptr;
    // A null entry is an empty slot; unreadable_slot, when set, is written as a reference
    // no table holds.
    std::vector<TEAM_BASE *> teams;
    // An index into teams, not a pointer. The entry at that index still counts as a slot, but a
    // broken reference is written in its place. The default of -1 matches no entry, as the loop in
    // write starts at 0.
    int32_t unreadable_slot = -1;
    uint8_t waiting = FRIENDLY_EDIT_SESSION::no_slot;
    uint8_t date_screen = 0;
    uint8_t confirm = 0;
    uint8_t commit = 0;

    // The order of the writes is the request's layout, so a field added or moved here has to match
    // what the server side reads. The optional part starts after the kind.
    void write(MESSAGE &message) const
    {
        DATABASE::write_team_reference(team, message, 0, false);
        proposed.pack(message);
        message.write_char(kind);
        // With no_kind the message ends at the kind byte. Whatever the later fields hold is not
        // sent, so a FORM with just its team set asks for the present state and changes nothing.
        if (kind == no_kind)
            return;
        message.write_char(venue);
        message.write_unsigned_short(rules);
        date.pack(message);
        name.pack(message);
        DATABASE::write_record_reference_16(nation, message);
        // The count is one byte, so teams may hold at most 255 entries; the longest list built
        // here has 200.
        message.write_char(static_cast<uint8_t>(teams.size()));
        for (size_t i = 0; i < teams.size(); ++i) {
            if (static_cast<int32_t>(i) == unreadable_slot) {
                // A team by value at an index no table has.
                message.write_long(-5);
                message.write_long(0);
                message.write_char(0);
                message.write_char(0xFF);
                message.write_char(0);
            } else {
                DATABASE::write_team_reference(teams[i], message, 0, false);
            }
        }
        message.write_char(waiting);
        message.write_char(date_screen);
        message.write_char(confirm);
        message.write_char(commit);
    }
};

// The form's reply as the screen reads it.
struct STATE
{
    uint8_t kind = 0;
    uint8_t venue = 0;
    uint16_t rules = 0;
    // Indexed by days from today: free[3] tells whether the day three days ahead is free, and
    // ready_match turns the index back into a date with ahead.
    uint8_t free[28] = {};
    RAW_STRING name;
    NATION *nation = nullptr;
    uint8_t slots = 0;
    std::vector<QV_SHORT_DATE> dates;
    std::vector<TEAM_BASE *> chosen;
    std::vector<TEAM_BASE *> candidates;
    std::vector<NATION *> nations;
    uint8_t outcome = 0;
    TEAM_BASE *busy = nullptr;

    // Reads the fields strictly in the order of the reply and gives up at the first one that
    // fails, leaving the rest at their earlier values. A false result therefore means that state
    // may be half filled.
    bool read(const BYTES &body)
    {
        DATABASE &database = *get_database();
        QVOS_MSG message;
        fill_message(message, body);
        // Lists come with counts of two widths: one byte for the dates and the chosen teams, two
        // bytes for the candidates and the nations. Reading one with the wrong width would shift
        // every field after it.
        uint8_t count = 0;
        uint16_t long_count = 0;
        if (!message.read_char(kind) || !message.read_char(venue) || !message.read_short(rules))
            return false;
        for (uint8_t &day : free)
            if (!message.read_char(day))
                return false;
        if (!name.unpack(message) || !database.read_nation_reference(nation, message) || !message.read_char(slots) ||
            !message.read_char(count))
            return false;
        // Resizing to the count also drops entries of an earlier reply, so one STATE can be used
        // for a series of requests; a count of 0 leaves the list empty.
        dates.resize(count);
        for (QV_SHORT_DATE &date : dates)
            if (!date.unpack(message))
                return false;
        if (!message.read_char(count))
            return false;
        chosen.resize(count);
        for (TEAM_BASE *&team : chosen)
            if (!database.read_team_reference(team, message))
                return false;
        if (!message.read_short(long_count))
            return false;
        candidates.resize(long_count);
        for (TEAM_BASE *&team : candidates)
            if (!database.read_team_reference(team, message))
                return false;
        if (!message.read_short(long_count))
            return false;
        nations.resize(long_count);
        for (NATION *&each : nations)
            if (!database.read_nation_reference(each, message))
                return false;
        if (!message.read_char(outcome))
            return false;
        // The busy team is in the reply for this one outcome. For other outcomes busy keeps the
        // value it had before, so it has meaning only together with team_unavailable.
        if (outcome == team_unavailable && !database.read_team_reference(busy, message))
            return false;
        // Bytes left over fail the read as well, which makes every use of ask a check of the
        // reply's exact length.
        return message.at_end();
    }
};

// The world, the game and the window are made once and shared by all tests of the suite. SetUp
// discards open arrangements but does not undo committed friendlies or other changes to records,
// so tests compare counts with a value taken beforehand and put back what they alter.
class FriendlyServer : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // a_side is handed over as a function, not called here, because it searches the database
        // and so needs the world to exist. The day is played only if the game was made.
        made = make_tiny_managed_game(world, driver, side, a_side) && driver->continue_days(1);
        if (made) {
            window = std::make_unique<WINDOW_STAND_IN>(form_screen);
            // Every club of her nation is within her reach.
            side->set_reputation(9999);
        }
    }
    static void TearDownTestSuite()
    {
        // The window goes before the game it was set up on, the reverse of the order in
        // SetUpTestSuite.
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // side that was never found.
        ASSERT_TRUE(made) << driver->get_failure() << " side " << (side ? side->get_index() : -1);
        set_console_server(false);
        // Each test starts without an arrangement.
        for (TEAM_BASE *team : {static_cast<TEAM_BASE *>(side), ann()->get_national_team()})
            if (team)
                if (FRIENDLY_EDIT_SESSION *open = session_of(team))
                    sessions()->discard_edit_session(ann(), open);
    }

    // Of the first teams a new manager may take, the one whose nation has the most other
    // clubs.
    static TEAM *a_side()
    {
        // Tries every pairing of an active competition with a first team of its nation, and keeps
        // the team with the most rival clubs that a new manager can take. Many rivals matter
        // because the tests need candidates to play against.
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        const auto is_first_team = [](const TEAM *team) {
            return team && !team->is_national() && team->get_club() && team->get_club()->get_first_team() == team;
        };
        TEAM *best = nullptr;
        int32_t most = -1;
        for (int32_t c = 0; c < comps->get_count(); ++c) {
            // The cast gives null for an empty record and for a competition of another type, and
            // both are passed over.
            auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(c));
            if (!comp || !comp->is_active(true))
                continue;
            for (int32_t i = 0; i < teams->get_count(); ++i) {
                auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                // A competition without a nation accepts first teams of any nation; otherwise the
                // two nations have to be the same.
                if (!is_first_team(team) || (comp->get_nation() && team->get_nation() != comp->get_nation()))
                    continue;
                // The division is set before can_take_team is asked, so the answer is for the team
                // in this competition. It is not put back afterwards, even for teams that are not
                // picked.
                team->set_division(comp);
                int32_t others = 0;
                for (int32_t j = 0; j < teams->get_count(); ++j)
                    if (auto *other = dynamic_cast<TEAM *>(teams->get_record(j));
                        other != team && is_first_team(other) && other->get_nation() == team->get_nation())
                        ++others;
                // Starting from -1 lets a team with no rivals win if nothing better turns up. The
                // strict comparison keeps the earliest of equals: with counts 2, 5 and 5 the
                // second team stays. The costlier question is asked last.
                if (others > most && ADD_MANAGER_EDIT_SESSION::can_take_team(team)) {
                    best = team;
                    most = others;
                }
            }
        }
        return best;
    }
    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    static EDIT_SESSION_MANAGER *sessions() { return get_edit_session_manager(); }
    // Gives null when she has no friendly arrangement open for this team, which is how the tests
    // see that one was discarded or committed. Look it up again after such a request instead of
    // keeping the old pointer.
    static FRIENDLY_EDIT_SESSION *session_of(const TEAM_BASE *team)
    {
        return dynamic_cast<FRIENDLY_EDIT_SESSION *>(
            sessions()->find_edit_session(ann(), FRIENDLY_EDIT_SESSION::type, team->get_index(), -1));
    }
    static QV_SHORT_DATE ahead(int16_t days)
    {
        // Counts from the game's current date, not the computer's, so ahead(0) is today in the
        // game. The tests turn dates back into offsets with get_days_since(ahead(0)).
        return QV_SHORT_DATE(get_database()->get_current_date()).add_days(days);
    }
    // A first team of another club of Ann's nation, none when the world has none.
    static TEAM *other_side(int32_t skip = 0)
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        // The test of skip stands last in the chain, so it counts down only for teams that meet
        // all the other conditions: 0 gives the first such team, 1 the second.
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team->get_club() && team->get_club() != side->get_club() && !team->is_national() &&
                team->get_kind() == TEAM_BASE::first_team && team->get_nation() == side->get_nation() && skip-- == 0)
                return team;
        return nullptr;
    }

    // The window looks at the screen while the request is served.
    static std::vector<SCREEN_REPLY> send(uint32_t screen, int32_t code, const QVOS_MSG &body)
    {
        // The body is copied because it is const while the screen takes a message it can read from
        // and move through.
        QVOS_MSG message;
        if (body.get_length() > 0)
            message.write_bytes(body.get_body(), body.get_length());
        // Writing leaves the position at the end; without going back to the start the screen would
        // find nothing to read.
        message.seek(0);
        window->screen = screen;
        // Emptied before the request so that the result holds the replies to this request alone.
        window->replies.clear();
        SELECT_SCREEN_INFO record;
        record.connection = -1;
        record.client_key = 1;
        record.screen_serial = 7;
        record.screen_id = screen;
        record.request_code = code;
        create_screen(screen, screen_factory_modes::server, &message, &record);
        // The kernel is run one step before the replies are collected, which gives messages still
        // under way the chance to reach the window.
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        // Returned as a copy, so a caller can keep its replies while a later send clears the
        // window's list.
        return window->replies;
    }
    // The form's request; false unless exactly one state reply came back, read into state.
    static bool ask(const FORM &form, STATE &state, int32_t code = state_request)
    {
        QVOS_MSG body;
        form.write(body);
        const std::vector<SCREEN_REPLY> replies = send(form_screen, code, body);
        // The tests run from left to right: the size guards the access to the first reply, and
        // state is touched only when the code is the expected one.
        return replies.size() == 1 && replies[0].code == state_reply && state.read(replies[0].body);
    }
    static size_t replies_to(const FORM &form, int32_t code = state_request)
    {
        QVOS_MSG body;
        form.write(body);
        return send(form_screen, code, body).size();
    }
    // A match against the first candidate on a free day, ready to confirm.
    static bool ready_match(FORM &form, STATE &state)
    {
        // The first request goes without a kind, to open the arrangement or fetch it as it stands.
        // Its reply supplies both the candidates and the free days used below.
        form.team = side;
        form.kind = no_kind;
        if (!ask(form, state) || state.candidates.empty())
            return false;
        // Starts at tomorrow, since today is never free. If free[1] and free[2] are 0 and free[3]
        // is 1, the date becomes ahead(3). With no free day the loop stops at 28 and the result is
        // false, although form has been filled by then.
        int16_t free_day = 1;
        while (free_day < 28 && !state.free[free_day])
            ++free_day;
        form.kind = friendly_kinds::match;
        form.date = ahead(free_day);
        form.teams = {state.candidates[0]};
        return free_day < 28;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static std::unique_ptr<WINDOW_STAND_IN> window;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> FriendlyServer::world;
std::unique_ptr<HEADLESS_GAME> FriendlyServer::driver;
std::unique_ptr<WINDOW_STAND_IN> FriendlyServer::window;
bool FriendlyServer::made = false;
TEAM *FriendlyServer::side = nullptr;

TEST_F(FriendlyServer, AFirstRequestWithoutAKindAnswersTheNewArrangementAndEachTeamHasItsOwn)
{
    FORM form;
    form.team = side;
    STATE first;
    ASSERT_TRUE(ask(form, first));
    FRIENDLY_EDIT_SESSION *session = session_of(side);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(first.kind, friendly_kinds::match);
    EXPECT_EQ(first.venue, 1);
    EXPECT_EQ(first.rules, 0);
    EXPECT_EQ(first.slots, 1);
    EXPECT_TRUE(first.dates.empty());
    EXPECT_TRUE(first.chosen.empty());
    EXPECT_EQ(first.outcome, nothing_asked);
    // Compares the pointers in order, so the reply must name the same team records in the same
    // sequence as the session, not merely equally many.
    EXPECT_EQ(first.candidates, session->available_teams);
    EXPECT_EQ(first.nations, session->tour_nations);
    EXPECT_FALSE(first.candidates.empty());
    for (int32_t i = 0; i < 28; ++i)
        EXPECT_EQ(first.free[i], session->free_days[i]) << i;
    EXPECT_EQ(first.free[0], 0) << "today is never free";

    // Again without a kind: the same session, unchanged.
    session->venue = 0;
    STATE second;
    ASSERT_TRUE(ask(form, second));
    EXPECT_EQ(session_of(side), session);
    // The venue was changed directly in the session and the default is 1, so a 0 here shows that
    // the request neither reset the session nor replaced it.
    EXPECT_EQ(second.venue, 0);

    // Her national side gets a session of its own.
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    TEAM_BASE *national = nullptr;
    for (int32_t i = 0; !national && i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM_BASE *>(teams->get_record(i)); team && team->is_national())
            national = team;
    ASSERT_NE(national, nullptr);
    TEAM_BASE *before = ann()->get_national_team();
    // She is given the post by hand for this part of the test; the old value is kept in before
    // because the records are shared with the tests that follow.
    ann()->set_national_team(national);
    form.team = national;
    STATE national_state;
    EXPECT_TRUE(ask(form, national_state));
    ASSERT_NE(session_of(national), nullptr);
    EXPECT_NE(session_of(national), session_of(side));
    // Discarded while she still holds the post: SetUp looks only at her current national team and
    // would miss this session once the post is put back.
    sessions()->discard_edit_session(ann(), session_of(national));
    ann()->set_national_team(before);
}

TEST_F(FriendlyServer, AnotherClubsTeamAndADiscardGetNoReply)
{
    TEAM *other = other_side();
    ASSERT_NE(other, nullptr);
    const int32_t before = ann()->edit_sessions.get_count();
    FORM theirs;
    theirs.team = other;
    EXPECT_EQ(replies_to(theirs), 0u);
    theirs.kind = friendly_kinds::match;
    theirs.date = ahead(3);
    theirs.confirm = 1;
    theirs.commit = 1;
    // The second try carries a kind, a date and both final flags, so that neither the short nor
    // the full form of the request gets past the check of the team.
    EXPECT_EQ(replies_to(theirs), 0u);
    EXPECT_EQ(ann()->edit_sessions.get_count(), before) << "no session for a team she does not run";

    // A request cut short is not answered either.
    QVOS_MSG cut;
    DATABASE::write_team_reference(side, cut, 0, false);
    // Holds the team but neither the proposed date nor the kind, so reading fails partway through.
    EXPECT_TRUE(send(form_screen, state_request, cut).empty());

    FORM own;
    own.team = side;
    STATE state;
    ASSERT_TRUE(ask(own, state));
    // Makes sure there is something to discard; otherwise the null expected at the end would prove
    // nothing. The discard sends no reply, so its effect is looked up in the session.
    ASSERT_NE(session_of(side), nullptr);
    QVOS_MSG discard;
    DATABASE::write_team_reference(side, discard, 0, false);
    EXPECT_TRUE(send(form_screen, discard_request, discard).empty());
    EXPECT_EQ(session_of(side), nullptr);
}

TEST_F(FriendlyServer, DatesToggleByKindAndOnlyTheComingYearIsTaken)
{
    FORM form;
    form.team = side;
    form.kind = friendly_kinds::match;
    STATE state;
    // The steps build on one another in a single session, so their order matters. Day 9, for
    // example, is added by the fourth step and taken out by the last, which turns {0, 2, 9, 365}
    // into {0, 2, 365}.
    const struct
    {
        uint8_t kind;
        int16_t day;
        std::vector<int16_t> dates;
    } steps[] = {
        {friendly_kinds::match, 3, {3}},
        {friendly_kinds::match, 6, {6}},   // a match has one date
        {friendly_kinds::match, 6, {}},    // toggled again it goes
        {friendly_kinds::tour, 9, {9}},
        {friendly_kinds::tour, 2, {2, 9}}, // a tour keeps them in order
        {friendly_kinds::tour, -1, {2, 9}},
        {friendly_kinds::tour, 366, {2, 9}},
        {friendly_kinds::tour, 365, {2, 9, 365}},
        {friendly_kinds::tour, 0, {0, 2, 9, 365}},
        {friendly_kinds::tour, 5, {0, 2, 9, 365}}, // no fifth date
        {friendly_kinds::tour, 9, {0, 2, 365}},
    };
    for (const auto &step : steps) {
        form.kind = step.kind;
        form.date = ahead(step.day);
        ASSERT_TRUE(ask(form, state)) << step.day;
        std::vector<int16_t> days;
        for (const QV_SHORT_DATE &date : state.dates)
            days.push_back(static_cast<int16_t>(date.get_days_since(ahead(0))));
        EXPECT_EQ(days, step.dates) << int(step.kind) << " " << step.day;
        // A tour has a slot for each date, while a match keeps its one slot even in the third
        // step, where no date is left.
        EXPECT_EQ(state.slots, step.kind == friendly_kinds::tour ? step.dates.size() : 1u);
    }
}

TEST_F(FriendlyServer, SlotsHoldOnlyTeamsSheMayAskAndNoMoreThanTheArrangementHas)
{
    // A tour of three dates to the country with the most candidates has three slots.
    FORM form;
    form.team = side;
    form.kind = friendly_kinds::tour;
    STATE state;
    ASSERT_TRUE(ask(form, state));
    for (NATION *nation : state.nations) {
        FORM probe = form;
        probe.nation = nation;
        STATE probed;
        ASSERT_TRUE(ask(probe, probed));
        if (probed.candidates.size() > state.candidates.size() || !form.nation) {
            form.nation = nation;
            state = probed;
        }
    }
    // The last country probed need not be the one chosen, so the choice is sent once more to bring
    // the session and state in line with form.
    ASSERT_TRUE(ask(form, state));
    ASSERT_GE(state.candidates.size(), 2u);
    TEAM_BASE *a = state.candidates[0];
    TEAM_BASE *b = state.candidates[1];
    for (const int16_t day : {2, 3, 4}) {
        form.date = ahead(day);
        ASSERT_TRUE(ask(form, state));
    }
    // A date in the request toggles. Were day 4 left in the form, the next request would take it
    // out again and the tour would have two slots instead of three.
    form.date = QV_SHORT_DATE();

    // An unreadable first slot stays empty and the others keep their places; what runs
    // past the third is read and dropped.
    form.teams = {nullptr, a, b};
    form.unreadable_slot = 0;
    // Brings the list to 200 entries for three slots. The fields after the list can be reached
    // only if the server reads all of them.
    for (int32_t i = 0; i < 197; ++i)
        form.teams.push_back(a);
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.slots, 3);
    EXPECT_EQ(state.chosen, (std::vector<TEAM_BASE *>{nullptr, a, b}));

    // Her own team, or one that is no candidate and not being picked, fills nothing.
    TEAM_BASE *stranger = nullptr;
    const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; !stranger && i < teams->get_count(); ++i)
        if (auto *team = dynamic_cast<TEAM_BASE *>(teams->get_record(i));
            team && team != side && std::find(state.candidates.begin(), state.candidates.end(), team) ==
                                        state.candidates.end())
            stranger = team;
    ASSERT_NE(stranger, nullptr);
    // Back to proper references, so that the empty slots expected next come from the teams being
    // refused and not from a failed read.
    form.unreadable_slot = -1;
    form.teams = {side, stranger, b};
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.chosen, (std::vector<TEAM_BASE *>{nullptr, nullptr, b}));

    // A side picked for a slot on the team screen stays when the form sends it back.
    session_of(side)->opponents[0] = stranger;
    // The same team was refused a moment ago. It is accepted now because the session already holds
    // it in slot 0, which is the slot the form names it for.
    form.teams = {stranger, nullptr, b};
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.chosen, (std::vector<TEAM_BASE *>{stranger, nullptr, b}));
}

TEST_F(FriendlyServer, ValuesOutsideTheFormsChoicesAreIgnored)
{
    FORM form;
    form.team = side;
    // Sets values that differ from the defaults first; a bad value that is ignored can then be
    // told from one that resets the field.
    form.kind = friendly_kinds::league;
    form.rules = golden_goal;
    form.venue = 0;
    STATE state;
    ASSERT_TRUE(ask(form, state));
    ASSERT_EQ(state.kind, friendly_kinds::league);

    // A kind, match rules and a waiting slot the form never sends, a country not offered.
    NATION *not_offered = nullptr;
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    for (int32_t i = 0; !not_offered && i < nations->get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
            nation && std::find(state.nations.begin(), state.nations.end(), nation) == state.nations.end())
            not_offered = nation;
    form.kind = 7;
    form.rules = 5;
    form.waiting = 3;
    form.nation = not_offered;
    form.venue = 9;
    // The name loses its link, and what runs past a tournament's name.
    PROPERTY_LIST link;
    link.set_value(0x70657273u, TYPED_VALUE::construct_long(3));
    form.name = link_text("Summer", link);
    // Makes the name 107 characters long: 6 for the word, 1 for the space and 100 more. That is
    // meant to exceed the limit, so the expected length is the limit itself.
    form.name.append_text((" " + std::string(100, 'x')).c_str());
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.kind, friendly_kinds::league);
    EXPECT_EQ(state.rules, golden_goal);
    EXPECT_EQ(state.nation, nullptr);
    EXPECT_EQ(state.venue, 1) << "any byte but 0 is at home";
    EXPECT_EQ(session_of(side)->choosing_slot, FRIENDLY_EDIT_SESSION::no_slot);
    const std::string name = text_of(state.name);
    EXPECT_EQ(name.size(), static_cast<size_t>(PROPOSED_FRIENDLY_COMP::max_name_length));
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix: the link is gone but its text and what followed it remain.
    EXPECT_EQ(name.rfind("Summer x", 0), 0u) << name;

    // The kind 255 ends the request: what follows is not read.
    form.kind = no_kind;
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.kind, friendly_kinds::league);
}

TEST_F(FriendlyServer, ConfirmAndCommitAnswerTheCheckAndABusyTeamCommitsNothing)
{
    FORM form;
    STATE state;
    ASSERT_TRUE(ready_match(form, state));
    // Kept because form.date is cleared below, while the second arrangement needs the very same
    // day.
    const QV_SHORT_DATE day = form.date;

    // A form the screen would refuse (here without an opponent) is not checked.
    form.teams = {};
    form.confirm = 1;
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.outcome, nothing_asked);
    // The refused request had already put the date into the session. Sending it again would toggle
    // it off and leave the match without a date.
    form.date = QV_SHORT_DATE();
    form.teams = {state.candidates[0]};
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.outcome, may_confirm);
    const int32_t committed_before = ann()->committed_sessions.get_count();
    form.confirm = 0;
    form.commit = 1;
    ASSERT_TRUE(ask(form, state));
    EXPECT_EQ(state.outcome, committed);
    EXPECT_EQ(session_of(side), nullptr);
    EXPECT_EQ(ann()->committed_sessions.get_count(), committed_before + 1);

    // The same day again: her team is busy with the first.
    FORM again;
    ASSERT_TRUE(ready_match(again, state));
    // ready_match picks a day that is still free, so the date is overwritten with the one already
    // taken to bring about the clash.
    again.date = day;
    again.commit = 1;
    ASSERT_TRUE(ask(again, state));
    EXPECT_EQ(state.outcome, team_unavailable);
    // No earlier reply in this test had this outcome, so busy was still null and a team here must
    // come from this reply.
    EXPECT_NE(state.busy, nullptr);
    EXPECT_NE(session_of(side), nullptr) << "the arrangement stays open";
    EXPECT_EQ(ann()->committed_sessions.get_count(), committed_before + 1);
}

TEST_F(FriendlyServer, TheDateScreenIsAnsweredForTheComingYearOfAnOpenArrangement)
{
    const auto days = [](TEAM_BASE *team, int32_t first, int32_t last) {
        QVOS_MSG body;
        DATABASE::write_team_reference(team, body, 0, false);
        body.write_long(first);
        body.write_long(last);
        return send(date_screen, days_request, body);
    };
    const auto toggle = [](int32_t offset) {
        QVOS_MSG body;
        DATABASE::write_team_reference(side, body, 0, false);
        body.write_long(offset);
        return send(date_screen, toggle_request, body);
    };
    // SetUp has discarded any arrangement of this team, and the days request does not open one by
    // itself.
    EXPECT_TRUE(days(side, 0, 10).empty()) << "no arrangement open yet";

    FORM form;
    form.team = side;
    form.kind = friendly_kinds::tour;
    STATE state;
    ASSERT_TRUE(ask(form, state));
    const struct
    {
        int32_t first;
        int32_t last;
        int32_t answered_first;
        int32_t answered_last;
    } ranges[] = {
        {5, 4, 5, 4},
        {10, 12, 10, 12},
        {-2147483647 - 1, 2147483647, 0, 365},
        {360, 400, 360, 365},
    };
    // The ranges show the clipping to offsets 0 to 365: 360 to 400 is answered as 360 to 365, and
    // the two extreme values of the type as the whole year. A range that ends before it starts,
    // such as 5 to 4, comes back as it was, with no days.
    for (const auto &range : ranges) {
        const std::vector<SCREEN_REPLY> replies = days(side, range.first, range.last);
        ASSERT_EQ(replies.size(), 1u) << range.first;
        EXPECT_EQ(replies[0].code, days_reply);
        QVOS_MSG reply;
        fill_message(reply, replies[0].body);
        int32_t first = 0;
        int32_t last = 0;
        ASSERT_TRUE(reply.read_long(first) && reply.read_long(last));
        EXPECT_EQ(first, range.answered_first);
        EXPECT_EQ(last, range.answered_last);
        // The two numbers at the front take 8 bytes and one byte follows for each day: 10 to 12
        // gives 3 bytes, the full year 366, and 5 to 4 gives 0.
        EXPECT_EQ(reply.get_length() - 8, std::max(0, last - first + 1)) << range.first;
    }

    // Toggles of -1 and 366 are ignored, 0 and 365 taken; none is answered.
    for (const int32_t offset : {-1, 366, 0, 365})
        EXPECT_TRUE(toggle(offset).empty());
    // Toggles send no reply, so their result is read from the session itself; the two dates are
    // also expected in order.
    FRIENDLY_EDIT_SESSION *session = session_of(side);
    ASSERT_EQ(session->dates.size(), 2u);
    EXPECT_EQ(session->dates[0].get_days_since(ahead(0)), 0);
    EXPECT_EQ(session->dates[1].get_days_since(ahead(0)), 365);
    const std::vector<SCREEN_REPLY> chosen = days(side, 365, 365);
    ASSERT_EQ(chosen.size(), 1u);
    // For a range of one day the last byte of the body is that day's state.
    EXPECT_EQ(chosen[0].body.back(), FRIENDLY_EDIT_SESSION::date_chosen);

    // The fixtures of the team, as the panel reads them.
    QVOS_MSG body;
    DATABASE::write_team_reference(side, body, 0, false);
    const std::vector<SCREEN_REPLY> fixtures = send(date_screen, fixtures_request, body);
    ASSERT_EQ(fixtures.size(), 1u);
    EXPECT_EQ(fixtures[0].code, fixtures_reply);
    QVOS_MSG list;
    fill_message(list, fixtures[0].body);
    CLIENT_TEAM_FIXTURES read;
    // Unpacking with the client's own record checks that the two sides agree on the layout, not
    // just that a reply came.
    EXPECT_TRUE(read.unpack(list));
    EXPECT_EQ(read.team, side);
}

} // namespace
