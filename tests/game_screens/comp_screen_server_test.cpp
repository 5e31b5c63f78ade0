// The game side of the competition screen over a small world of its own: competitions
// whose stages the tests put together (league tables, group stages and cups with rounds
// and ties the test decides), a rule group, and a fixture calendar with a few days of
// results and fixtures. Each test writes a request as a client would, lets the handler
// answer it and reads the reply field by field.
#include "../foundation/file_fixture.h"
#include "competitions/fixture_world.h"
#include "report_capture.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "foundation/message.h"
#include "game_screens/comp_screen_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A league stage with an empty team array and an empty setup, so it contributes only its presence,
// index, finished state and name to a reply. The name is a borrowed pointer and stays null unless
// a test passes one.
class SHOWN_LEAGUE : public LEAGUE_STAGE
{
public:
    explicit SHOWN_LEAGUE(STAGE_NAME *name = nullptr) : LEAGUE_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr), name(name) {}
    STAGE_NAME *get_stage_name() const override { return name; }
    void setup() override {}
    STAGE_NAME *name;
};

// A group stage that owns its groups, each an empty SHOWN_LEAGUE. The stage hands out raw
// pointers, so a group lives exactly as long as the stage that holds it.
class SHOWN_GROUPS : public GROUP_STAGE
{
public:
    explicit SHOWN_GROUPS(int32_t groups)
    {
        for (int32_t i = 0; i < groups; ++i)
            group_list.push_back(std::make_unique<SHOWN_LEAGUE>());
    }
    void setup() override {}
    int32_t get_group_count() const override { return static_cast<int32_t>(group_list.size()); }
    // Gives null for an index outside the list instead of reading past it. With two groups,
    // indexes 0 and 1 are found and 7 gives null, a case one of the tests asks for on purpose.
    LEAGUE_STAGE *get_group(int32_t index) const override
    {
        return index >= 0 && index < get_group_count() ? group_list[static_cast<size_t>(index)].get() : nullptr;
    }
    std::vector<std::unique_ptr<SHOWN_LEAGUE>> group_list;
};

// A cup whose rounds, drawn rounds and ties the test gives. A tie side's team value is
// the number of candidate teams it offers.
class SHOWN_CUP : public CUP_STAGE
{
public:
    // The first `drawn` of the `rounds` rounds are marked drawn and the rest wait for their draw:
    // (3, 2, pool) gives rounds 0 and 1 drawn and round 2 pending. The base class gets no teams;
    // the pool is kept apart and serves only collect_tie_teams.
    SHOWN_CUP(int32_t rounds, int32_t drawn, const std::vector<TEAM *> &pool)
        : CUP_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr, false), drawn(drawn)
    {
        for (int32_t r = 0; r < rounds; ++r) {
            round_list.push_back(std::make_unique<CUP_ROUND>());
            round_list.back()->round_index = static_cast<uint8_t>(r);
            round_list.back()->state = r < drawn ? cup_round_states::drawn : cup_round_states::draw_pending;
        }
        for (TEAM *team : pool) {
            pool_entries.push_back(std::make_unique<CUP_TEAM_ENTRY>());
            pool_entries.back()->team = team;
        }
    }
    void setup() override {}
    // In play, the count covers the drawn rounds but is never below one, so a cup of (2, 0)
    // reports 1 in play and 2 in all. A caller therefore can't tell from this count alone that
    // nothing is drawn; the state of the round says that.
    int32_t get_round_count(bool in_play) const override
    {
        return in_play ? std::max(drawn, 1) : static_cast<int32_t>(round_list.size());
    }
    CUP_ROUND *get_round(int32_t index) const override
    {
        return index >= 0 && index < static_cast<int32_t>(round_list.size()) ? round_list[size_t(index)].get()
                                                                              : nullptr;
    }
    // Only round 0 has ties; any other round or an index outside the list gives null. The pointer
    // goes into a vector of values, so it holds only until the next add_tie, which may move the
    // elements.
    CUP_TIE *get_tie(int32_t round, int32_t tie) override
    {
        return round == 0 && tie >= 0 && tie < static_cast<int32_t>(tie_list.size()) ? &tie_list[size_t(tie)] : nullptr;
    }
    // Offers as many entries as the side's team value says, starting again at the front of the
    // pool when it runs out, so a small pool repeats teams. The pool must not be empty when the
    // value is above zero, because the index is taken modulo its size. A value of zero or less
    // adds nothing and returns 0.
    int32_t collect_tie_teams(const CUP_TIE &tie, int32_t side, CUP_ENTRY_LIST &list) override
    {
        const int32_t wanted = tie.sides[side == 0 ? 0 : 1].team;
        for (int32_t i = 0; i < wanted; ++i)
            list.add(pool_entries[size_t(i) % pool_entries.size()].get());
        return std::max(wanted, 0);
    }
    // Appends a tie to round 0 and keeps that round's tie_count equal to the list's size. The cup
    // needs at least one round before this is called.
    void add_tie(int16_t home_candidates, int16_t away_candidates)
    {
        tie_list.emplace_back();
        tie_list.back().sides[0].team = home_candidates;
        tie_list.back().sides[1].team = away_candidates;
        round_list[0]->tie_count = static_cast<int16_t>(tie_list.size());
    }

    int32_t drawn;
    std::vector<std::unique_ptr<CUP_ROUND>> round_list;
    std::vector<std::unique_ptr<CUP_TEAM_ENTRY>> pool_entries;
    std::vector<CUP_TIE> tie_list;
};

// The fields every reply starts with. The 99 and -1 defaults differ from the values the tests
// expect, so a field that was not read shows up in a comparison.
struct HEADER
{
    COMP *comp = nullptr;
    uint32_t view = 99;
    uint8_t available = 0;
    uint16_t season_year = 0;
    uint8_t across = 0;
    uint8_t flags = 0;
    uint8_t stage_kind = 99;
    TEAM_BASE *holders = nullptr;
    COMP *title_comp = nullptr;
    int16_t title_year = -1;
    HOST_COMP_CHOICE hosts;
    std::vector<COMP *> groups;
};

// Reads the header in the exact order of the reply and stops at the first field that fails. The
// reply is left just behind the header, where the body of the view begins, so a body can be read
// only after this has succeeded. Groups are appended, so each reply needs a fresh HEADER.
bool read_header(DATABASE &database, MESSAGE &reply, HEADER &header)
{
    uint8_t count = 0;
    if (!database.read_comp_reference(header.comp, reply) || !reply.read_unsigned_long(header.view) ||
        !reply.read_char(header.available) || !reply.read_short(header.season_year) ||
        !reply.read_char(header.across) || !reply.read_char(header.flags) || !reply.read_char(header.stage_kind) ||
        !database.read_team_reference(header.holders, reply) ||
        !database.read_comp_reference(header.title_comp, reply) || !reply.read_short(header.title_year) ||
        !header.hosts.unpack(reply) || !reply.read_char(count))
        return false;
    // Each entry is a competition, a count of children and then that many further references. The
    // children have to be read to reach the next entry, but they are not kept.
    for (uint8_t i = 0; i < count; ++i) {
        COMP *comp = nullptr;
        uint8_t children = 0;
        if (!database.read_comp_reference(comp, reply) || !reply.read_char(children))
            return false;
        // Stored before the children are read, because the inner loop reuses the same variable and
        // overwrites it.
        header.groups.push_back(comp);
        for (uint8_t c = 0; c < children; ++c)
            if (!database.read_comp_reference(comp, reply))
                return false;
    }
    return true;
}

// What the tests keep of the stages view. A byte still at 99 means the reply never got as far as
// that field; the test of a group outside its stage checks kind for just that. tie_sides holds,
// for each tie, the number of teams listed for either side.
struct STAGE_VIEW
{
    uint8_t scheduled = 99;
    QV_SHORT_DATE schedule_date;
    bool list_sent = false;
    int32_t listed = 0;
    uint8_t stage = 99;
    uint8_t sub = 99;
    uint8_t present = 99;
    uint8_t kind = 99;
    std::vector<std::vector<int16_t>> tie_sides;
};

// Reads the body that follows the header in the stages view. It has three shapes: a schedule date
// alone, a stage with nothing to show, or a stage with its contents, of which only a cup round is
// read to its end.
bool read_stage_view(DATABASE &database, MESSAGE &reply, STAGE_VIEW &view)
{
    if (!reply.read_char(view.scheduled))
        return false;
    // A zero here means the competition has no stages to show, and the schedule date is then the
    // whole body.
    if (view.scheduled == 0)
        return view.schedule_date.unpack(reply);
    uint8_t follows = 0;
    if (!reply.read_char(follows))
        return false;
    view.list_sent = follows != 0;
    // A non-zero byte leads each entry of the stage list and a zero ends it. When no list was
    // sent, the first condition fails before read_char runs, so no byte of the following fields is
    // swallowed.
    for (uint8_t lead = 0; view.list_sent && reply.read_char(lead) && lead != 0;) {
        uint8_t no_detail = 0;
        int16_t name = 0;
        int8_t subs = 0;
        if (!reply.read_char(no_detail))
            return false;
        // Counted before the detail check, so an entry without detail is still one of the stages
        // listed. Such an entry has neither a name nor subs behind it.
        ++view.listed;
        if (no_detail)
            continue;
        if (!reply.read_short(name) || !reply.read_char(subs))
            return false;
        for (int8_t s = 0; s < subs; ++s)
            if (!reply.read_short(name))
                return false;
    }
    uint8_t international = 0;
    if (!reply.read_char(view.stage) || !reply.read_char(view.sub) || !reply.read_char(view.present))
        return false;
    if (view.present == 0)
        return true;
    // A reply that ends here is accepted, since a present stage may come without contents. kind
    // then stays at 99, which tells this case from a cup round (0) and a league table (1).
    if (!reply.read_char(international) || !reply.read_char(view.kind))
        return true;
    if (view.kind != 0)
        return true;
    uint8_t show_comps = 0;
    uint8_t show_nations = 0;
    QV_SHORT_DATE draw_date;
    if (!reply.read_char(show_comps) || !reply.read_char(show_nations) || !draw_date.unpack(reply))
        return false;
    // Any leading value but 255 announces another tie; 255 closes the list. The two sides follow,
    // each with a count and that many team references, which are read only to get past them.
    for (uint8_t sides = 0; reply.read_char(sides) && sides != 255;) {
        std::vector<int16_t> counts;
        for (int32_t side = 0; side < 2; ++side) {
            int16_t count = 0;
            if (!reply.read_short(count))
                return false;
            counts.push_back(count);
            for (int16_t i = 0; i < count; ++i) {
                TEAM_BASE *team = nullptr;
                if (!database.read_team_reference(team, reply))
                    return false;
            }
        }
        // Signed, because -1 stands for a tie without a score and ends it there. With any other
        // value seven more bytes belong to the tie and must be read, or the next tie would start
        // in the wrong place.
        int8_t home_goals = 0;
        if (!reply.read_char(home_goals))
            return false;
        uint8_t rest[7];
        if (home_goals != -1 && !reply.read_bytes(rest, 7))
            return false;
        view.tie_sides.push_back(counts);
    }
    return true;
}

// Gives each test a new world, rule group manager and calendar, and a source that points at them.
// The tests add stages and fixtures to the first competition, then go through ask and one of the
// readers.
class CompScreenServer : public FILE_FIXTURE
{
protected:
    // The order matters: the rule group gets its part of the calendar before lay_out runs, and the
    // current date is set before the source is filled. Competitions, calendar and today all use
    // the year 2001, so a difference in season appears only where a test makes one.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        world.emplace();
        rule_groups.emplace();
        calendar.emplace();
        group = new RULE_GROUP(rule_group_kinds::international, nullptr, nullptr);
        group->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
        rule_groups->add_group(group);
        for (TEAM *team : world->teams)
            team->set_national(true);
        for (TEST_COMP *comp : world->comps) {
            comp->set_rule_group(group);
            comp->set_season_year_value(2001);
            group->get_comps().add(comp);
        }
        QV_DATE now;
        now.assign_short_date(today);
        world->database.set_current_date(now);
        calendar->lay_out(2001);
        source.database = &world->database;
        source.calendar = &*calendar;
        source.today = today;
        // Last, so that a test which counts reports sees only those raised by its own requests.
        clear_captured_reports();
    }
    // Takes things down in the reverse order of SetUp, since the calendar and the rule groups
    // refer to the world's competitions and teams.
    void TearDown() override
    {
        calendar.reset();
        rule_groups.reset();
        world.reset();
        FILE_FIXTURE::TearDown();
    }

    ACTUAL_COMP &league() { return *world->comps[0]; }
    std::vector<TEAM *> pool() const { return std::vector<TEAM *>(std::begin(world->teams), std::end(world->teams)); }
    // Index and finished state are set before the stage joins the competition. The ASSERT ends
    // only this helper, so a test whose stage was refused is marked as failed but carries on with
    // its next line.
    void add(STAGE *stage, int8_t index, bool finished = false)
    {
        stage->set_index(index);
        stage->set_finished(finished ? 1 : 0);
        ASSERT_TRUE(league().add_stage(stage, false));
    }

    // The request for the view with its fields; false when no reply would be sent.
    bool ask(const COMP *comp, uint32_t view, const std::vector<uint8_t> &fields = {})
    {
        // The request is the competition's reference, the view as an unsigned long and then the
        // fields of that view as raw bytes. A null competition is written as a reference too.
        QVOS_MSG request;
        world->database.write_comp_reference(comp, request);
        request.write_unsigned_long(view);
        if (!fields.empty())
            request.write_bytes(fields.data(), static_cast<int32_t>(fields.size()));
        // Writing leaves the position at the end of the message, so the handler would find nothing
        // to read without this step back. The reply gets the same treatment below before a test
        // reads it.
        request.seek(0);
        // One reply message serves the whole test, so the previous answer is cleared before the
        // next is written.
        reply.reset();
        const bool answered = write_comp_screen_reply(request, reply, source);
        reply.seek(0);
        return answered;
    }
    // A view-0 request without link names.
    bool ask_stage(uint8_t stage, uint8_t sub, uint8_t have_list)
    {
        // The four 0xFF bytes are two 16-bit names of -1, meaning none. In stage and sub, 255
        // means that nothing is selected; a non-zero have_list tells the game that the screen
        // holds the stage list already, and the reply then leaves it out.
        return ask(&league(), comp_screen_views::stages, {0xFF, 0xFF, 0xFF, 0xFF, stage, sub, have_list});
    }
    // The header comes first because the body starts right behind it. Failures are only recorded,
    // and the view is returned all the same with its 99s wherever reading stopped.
    STAGE_VIEW read_stages()
    {
        HEADER header;
        STAGE_VIEW view;
        EXPECT_TRUE(read_header(world->database, reply, header));
        EXPECT_TRUE(read_stage_view(world->database, reply, view));
        return view;
    }

    // Makes a match of the league between two of the world's teams, given by index, on a day of
    // 2001. The goals count only for a played match, because the cast below gives null for a plain
    // FIXTURE. The caller passes the match on to the calendar.
    FIXTURE *make(int home, int away, int16_t day, bool played, int8_t home_goals = 0, int8_t away_goals = 0)
    {
        FIXTURE *fixture = played ? new RESULT : new FIXTURE;
        fixture->competition = &league();
        fixture->home_team = world->teams[home];
        fixture->away_team = world->teams[away];
        fixture->date.assign_short_date(QV_SHORT_DATE(day, 2001));
        for (int s = 0; s < 55; ++s)
            fixture->date.next_time_slot();
        if (auto *result = dynamic_cast<RESULT *>(fixture)) {
            result->home.goals = home_goals;
            result->away.goals = away_goals;
        }
        return fixture;
    }

    // Day 120 is the dividing line: the tests put results on days before it and fixtures on days
    // after it.
    const QV_SHORT_DATE today{120, 2001};
    std::optional<FIXTURE_WORLD> world;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    std::optional<FIXTURE_MANAGER> calendar;
    RULE_GROUP *group = nullptr;
    // Holds plain pointers to the world's database and the calendar, so it may be used only
    // between SetUp and TearDown.
    COMP_SCREEN_SOURCE source;
    QVOS_MSG reply;
};

} // namespace

// Each row gives the stages to build and the kind expected. Groups with a cup and a competition
// without stages both come out as 2, while groups alone are 5; one cup round is 0 and several are
// 1; one league is 3 and two are 4.
TEST_F(CompScreenServer, TheStageKindLabelsTheMixOfStages)
{
    const struct
    {
        int leagues;
        int cup_rounds; // 0: no cup stage
        int group_stages;
        uint8_t kind;
    } cases[] = {{1, 0, 0, 3}, {2, 0, 0, 4}, {0, 1, 0, 0}, {0, 3, 0, 1}, {0, 2, 1, 2}, {0, 0, 1, 5}, {0, 0, 0, 2}};
    for (const auto &c : cases) {
        TEST_COMP comp(900);
        int8_t index = 0;
        // The index runs on through all three loops, so the stages are numbered without gaps in
        // the order groups, cup, leagues. The row {0, 2, 1, 2} puts the group stage at 0 and the
        // cup at 1.
        for (int i = 0; i < c.group_stages; ++i, ++index) {
            auto *groups = new SHOWN_GROUPS(2);
            groups->set_index(index);
            ASSERT_TRUE(comp.add_stage(groups, false));
        }
        if (c.cup_rounds > 0) {
            auto *cup = new SHOWN_CUP(c.cup_rounds, c.cup_rounds, pool());
            cup->set_index(index++);
            ASSERT_TRUE(comp.add_stage(cup, false));
        }
        for (int i = 0; i < c.leagues; ++i, ++index) {
            auto *table = new SHOWN_LEAGUE;
            table->set_index(index);
            ASSERT_TRUE(comp.add_stage(table, false));
        }
        EXPECT_EQ(comp_stage_kind(comp), c.kind) << c.leagues << " " << c.cup_rounds << " " << c.group_stages;
    }
}

// Two rules about the header are checked here: the title competition is found through the league's
// link even while it is switched off, and the list of the group's competitions leaves switched-off
// ones out.
TEST_F(CompScreenServer, TheHeaderNamesTheTournamentAQualifierLeadsToAndOnlyTheRunningCompetitionsOfItsGroup)
{
    add(new SHOWN_LEAGUE, 0);
    ACTUAL_COMP &tournament = *world->comps[1];
    league().set_linked_comp(tournament.get_unique_id());
    // Another of the group's competitions is left out of this game.
    tournament.set_start_day(ACTUAL_COMP::switched_off);

    // No holders: the history view is answered as the stages view.
    ASSERT_TRUE(ask(&league(), comp_screen_views::history));
    HEADER header;
    ASSERT_TRUE(read_header(world->database, reply, header));
    EXPECT_EQ(header.comp, &league());
    EXPECT_EQ(header.view, comp_screen_views::stages);
    EXPECT_EQ(header.holders, nullptr);
    EXPECT_EQ(header.stage_kind, 3);
    EXPECT_EQ(header.season_year, 2001);
    ASSERT_EQ(header.groups.size(), 1u);
    EXPECT_EQ(header.groups[0], &league());
    // The tournament is of the same season: no year with it.
    EXPECT_EQ(header.title_comp, &tournament);
    // Zero says that the season is the same as the league's. Once the tournament moves to 2002
    // while the league stays in 2001, the year itself is sent.
    EXPECT_EQ(header.title_year, 0);

    tournament.set_season_year_value(2002);
    ASSERT_TRUE(ask(&league(), comp_screen_views::stages));
    // A second HEADER rather than the first again, because read_header appends to groups.
    HEADER later;
    ASSERT_TRUE(read_header(world->database, reply, later));
    EXPECT_EQ(later.title_comp, &tournament);
    EXPECT_EQ(later.title_year, 2002);
    // Views the competition does not offer come back as the stages view.
    for (uint32_t view : {comp_screen_views::average_points, comp_screen_views::qualifiers,
                          comp_screen_views::team_stats, comp_screen_views::player_stats}) {
        ASSERT_TRUE(ask(&league(), view));
        HEADER answered;
        ASSERT_TRUE(read_header(world->database, reply, answered));
        EXPECT_EQ(answered.view, comp_screen_views::stages) << view;
    }
}

TEST_F(CompScreenServer, AHiddenInactiveOrMissingCompetitionIsAnsweredAsNotShown)
{
    // The answer the game sends instead: the competition asked for, or none.
    const auto refused = [this](const COMP *comp, bool with_view = true) {
        // Builds its own request, since the one inside ask is gone by now. Without the view the
        // message ends behind the competition's reference, which must be enough to name the
        // competition in the answer.
        QVOS_MSG request;
        world->database.write_comp_reference(comp, request);
        if (with_view)
            request.write_unsigned_long(comp_screen_views::stages);
        request.seek(0);
        QVOS_MSG answer;
        EXPECT_TRUE(write_comp_not_shown_reply(request, answer, world->database));
        answer.seek(0);
        COMP *named = nullptr;
        EXPECT_TRUE(world->database.read_comp_reference(named, answer));
        return named;
    };
    EXPECT_FALSE(ask(nullptr, comp_screen_views::stages));
    EXPECT_EQ(refused(nullptr), nullptr);
    world->comps[1]->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_FALSE(ask(world->comps[1], comp_screen_views::stages));
    EXPECT_EQ(refused(world->comps[1]), world->comps[1]);
    auto *hidden = new TEST_COMP(104551);
    // The record has to be in the competitions table before it is asked for: the messages carry a
    // reference, and the test expects reading it back to give this same object.
    world->database.get_table(table_ids::competitions)->add_record(hidden);
    EXPECT_FALSE(ask(hidden, comp_screen_views::stages));
    EXPECT_EQ(refused(hidden), hidden);
    // A record of the world that no rule group runs.
    auto *plain = new COMP;
    plain->set_unique_id(777);
    world->database.get_table(table_ids::competitions)->add_record(plain);
    EXPECT_FALSE(ask(plain, comp_screen_views::stages));
    EXPECT_EQ(refused(plain), plain);
    // A request that ends before its view.
    QVOS_MSG request;
    world->database.write_comp_reference(&league(), request);
    request.seek(0);
    // Here the handler is called directly, because ask always writes a view. Only the return value
    // counts; the reply is not read.
    EXPECT_FALSE(write_comp_screen_reply(request, reply, source));
    EXPECT_EQ(refused(&league(), false), &league());
    // A request with nothing in it names no competition and is still answered.
    QVOS_MSG empty;
    QVOS_MSG answer;
    EXPECT_TRUE(write_comp_not_shown_reply(empty, answer, world->database));
    EXPECT_TRUE(ask(&league(), comp_screen_views::stages));
}

// Fills the group to its limit with every second competition switched off, and checks that the
// count byte agrees with the entries that follow it.
TEST_F(CompScreenServer, AFullRuleGroupSendsEveryRunningCompetitionWithItsCount)
{
    // A rule group holds at most 127 competitions, so the count byte always says them all.
    for (int32_t i = 0; i < 130; ++i) {
        auto *comp = new TEST_COMP(2000 + i);
        comp->set_rule_group(group);
        if (i % 2 == 0)
            comp->set_start_day(ACTUAL_COMP::switched_off);
        world->database.get_table(table_ids::competitions)->add_record(comp);
        group->get_comps().add(comp);
    }
    // The expected number is counted from the group, not from the loop above: 130 are offered on
    // top of the world's own, more than the group takes, so some of them are not in it.
    const int32_t held = group->get_comps().get_count();
    int32_t running = 0;
    for (int32_t i = 0; i < held; ++i)
        running += group->get_comps().get(i)->is_active(true) ? 1 : 0;
    clear_captured_reports();
    ASSERT_TRUE(ask(&league(), comp_screen_views::schedule));
    HEADER header;
    ASSERT_TRUE(read_header(world->database, reply, header));
    EXPECT_EQ(int32_t(header.groups.size()), running);
    // The schedule's body, empty for a competition without stages, ends the reply.
    int16_t entries = -1;
    // This also proves the header. If its count differed from the entries sent, the reading would
    // start in the wrong place, and neither the zero nor the end of the message would turn up
    // here.
    EXPECT_TRUE(reply.read_short(entries));
    EXPECT_EQ(entries, 0);
    EXPECT_TRUE(reply.at_end());
}

TEST_F(CompScreenServer, ACompetitionWithoutStagesSendsItsScheduleDate)
{
    league().set_start_day(200);
    ASSERT_TRUE(ask_stage(255, 255, 0));
    const STAGE_VIEW view = read_stages();
    EXPECT_EQ(view.scheduled, 0);
    EXPECT_EQ(view.schedule_date.get_value(), QV_SHORT_DATE(200, 2001).get_value());
}

// Follows the default choice from a running league to a drawn play-off cup, then checks what
// becomes of selections that can't be shown.
TEST_F(CompScreenServer, TheDefaultStageIsTheOneInPlay)
{
    // A league season in progress.
    add(new SHOWN_LEAGUE, 0);
    ASSERT_TRUE(ask_stage(255, 255, 0));
    STAGE_VIEW view = read_stages();
    EXPECT_TRUE(view.list_sent);
    EXPECT_EQ(view.listed, 1);
    EXPECT_EQ(view.stage, 0);
    EXPECT_EQ(view.sub, 0);
    EXPECT_EQ(view.kind, 1);

    // Finished, with a play-off cup drawn up to its second round: that round.
    league().get_stage(0)->set_finished(1);
    add(new SHOWN_CUP(3, 2, pool()), 1);
    // Passing 1 for have_list keeps the stage list out of the reply, so list_sent is false. The
    // cup has three rounds with two drawn, which makes sub 1, counted from zero, the last drawn
    // round.
    ASSERT_TRUE(ask_stage(255, 255, 1));
    view = read_stages();
    EXPECT_FALSE(view.list_sent);
    EXPECT_EQ(view.stage, 1);
    EXPECT_EQ(view.sub, 1);
    EXPECT_EQ(view.kind, 0);

    // A selected stage beyond the list, even one a signed byte would read as negative,
    // takes the default.
    for (uint8_t selected : {uint8_t(2), uint8_t(128), uint8_t(200), uint8_t(254)}) {
        // The round asked for is 0, yet 1 comes back: once the stage is replaced by the default,
        // the round is chosen anew along with it.
        ASSERT_TRUE(ask_stage(selected, 0, 1));
        view = read_stages();
        EXPECT_EQ(view.stage, 1) << int(selected);
        EXPECT_EQ(view.sub, 1) << int(selected);
    }
    // A round beyond the drawn ones falls back to the first.
    ASSERT_TRUE(ask_stage(1, 2, 1));
    view = read_stages();
    EXPECT_EQ(view.stage, 1);
    EXPECT_EQ(view.sub, 0);
}

TEST_F(CompScreenServer, ALaterCupNotYetDrawnIsPassedOverForTheLastFinishedStage)
{
    add(new SHOWN_LEAGUE, 0, true);
    // No round is drawn, although the cup still counts one round in play. Both stages are listed,
    // but the finished league is the one shown.
    add(new SHOWN_CUP(2, 0, pool()), 1);
    ASSERT_TRUE(ask_stage(255, 255, 0));
    const STAGE_VIEW view = read_stages();
    EXPECT_EQ(view.listed, 2);
    EXPECT_EQ(view.stage, 0);
    EXPECT_EQ(view.kind, 1);
}

TEST_F(CompScreenServer, AGroupOutsideItsStageShowsNothingAndASideListsTenTeamsAtMost)
{
    add(new SHOWN_GROUPS(2), 0);
    // Group 7 of two. The reply keeps the stage, gives 255 as sub and marks the stage as present,
    // but brings no contents, so kind is never read.
    ASSERT_TRUE(ask_stage(0, 7, 0));
    STAGE_VIEW view = read_stages();
    EXPECT_EQ(view.stage, 0);
    EXPECT_EQ(view.sub, 255);
    EXPECT_EQ(view.present, 1);
    EXPECT_EQ(view.kind, 99);

    auto *cup = new SHOWN_CUP(1, 1, pool());
    // Eleven candidates, one more than a side may list, so the count expected below is 10. The
    // second tie has an empty away side, which is sent as a count of 0.
    cup->add_tie(11, 1);
    cup->add_tie(1, 0);
    add(cup, 1);
    ASSERT_TRUE(ask_stage(1, 0, 1));
    view = read_stages();
    ASSERT_EQ(view.kind, 0);
    ASSERT_EQ(view.tie_sides.size(), 2u);
    EXPECT_EQ(view.tie_sides[0], (std::vector<int16_t>{10, 1}));
    EXPECT_EQ(view.tie_sides[1], (std::vector<int16_t>{1, 0}));
}

// Three match days lie on either side of day 120, and day 110 has two matches. The searches start
// from days on the wrong side of today, to show that results never come from ahead and fixtures
// never from behind.
TEST_F(CompScreenServer, AMatchDayIsLookedForFromTodayAndSentWithItsNeighbours)
{
    for (int16_t day : {100, 105, 110})
        ASSERT_TRUE(calendar->insert_fixture(make(0, 1, day, true, 1, 1)));
    for (int16_t day : {130, 140, 150})
        ASSERT_TRUE(calendar->insert_fixture(make(2, 3, day, false)));
    // Level at 1:1 and settled 4:3 on penalties. It shares day 110 with another 1:1 draw, so the
    // day's list must tell a shoot-out from a plain draw.
    auto *decided = dynamic_cast<RESULT *>(make(2, 3, 110, true, 1, 1));
    decided->home.shootout_goals = 4;
    decided->away.shootout_goals = 3;
    decided->home.outcome = outcomes::won_on_penalties;
    decided->away.outcome = outcomes::lost;
    ASSERT_TRUE(calendar->insert_fixture(decided));

    // One match day as the reply gives it. Neighbours 0 and 1 are the nearest and second nearest
    // day before, 2 and 3 the same after. In flags, 1 and 4 say that the two days before exist, 2
    // and 8 the two after.
    struct DAY
    {
        uint8_t found = 0;
        QV_SHORT_DATE date;
        QV_SHORT_DATE neighbours[4];
        uint8_t flags = 0;
        std::vector<std::vector<uint8_t>> tails;
    };
    // Reads header and day together. The assertions leave only this lambda, so a broken reply
    // keeps the defaults in day and the checks behind the call fail on them. When no day was
    // found, the body ends with the date.
    const auto read_day = [&](DAY &day) {
        HEADER header;
        ASSERT_TRUE(read_header(world->database, reply, header));
        ASSERT_TRUE(reply.read_char(day.found));
        ASSERT_TRUE(day.date.unpack(reply));
        if (!day.found)
            return;
        uint8_t column_flags[4];
        ASSERT_TRUE(reply.read_bytes(column_flags, 4));
        for (QV_SHORT_DATE &date : day.neighbours)
            ASSERT_TRUE(date.unpack(reply));
        ASSERT_TRUE(reply.read_char(day.flags));
        // The matches have no count; a null home team ends the list.
        for (;;) {
            TEAM_BASE *home = nullptr;
            TEAM_BASE *away = nullptr;
            ASSERT_TRUE(world->database.read_team_reference(home, reply));
            if (!home)
                break;
            ASSERT_TRUE(world->database.read_team_reference(away, reply));
            uint8_t names[6 + 2 + 2];
            ASSERT_TRUE(reply.read_bytes(names, 10));
            // The length of a match's last part depends on the fourth column flag: six bytes with
            // codes, goals and penalties when it is zero, otherwise a single byte. Reading the
            // wrong length would shift every match that follows.
            std::vector<uint8_t> tail(column_flags[3] == 0 ? 6 : 1);
            ASSERT_TRUE(reply.read_bytes(tail.data(), int32_t(tail.size())));
            day.tails.push_back(tail);
        }
    };
    // Packs the date and the direction (1 forwards, 0 backwards) into a message of its own and
    // passes its bytes to ask, so the date has the same form as in a real request.
    const auto ask_day = [&](uint32_t view, int16_t day_of_year, uint8_t forward) {
        QVOS_MSG fields;
        QV_SHORT_DATE(day_of_year, 2001).pack(fields);
        fields.write_char(forward);
        std::vector<uint8_t> bytes(fields.get_body(), fields.get_body() + fields.get_length());
        return ask(&league(), view, bytes);
    };

    // Results asked for a day to come: the latest up to today, the two before it.
    ASSERT_TRUE(ask_day(comp_screen_views::results, 200, 0));
    DAY results;
    read_day(results);
    ASSERT_EQ(results.found, 1);
    EXPECT_EQ(results.date.get_value(), QV_SHORT_DATE(110, 2001).get_value());
    EXPECT_EQ(results.flags, 1 | 4);
    EXPECT_EQ(results.neighbours[0].get_value(), QV_SHORT_DATE(105, 2001).get_value());
    EXPECT_EQ(results.neighbours[1].get_value(), QV_SHORT_DATE(100, 2001).get_value());
    EXPECT_TRUE(is_no_fixture_date(results.neighbours[2]));
    ASSERT_EQ(results.tails.size(), 2u);
    // The shoot-out: codes, goals and the penalties of both sides.
    const std::vector<uint8_t> shootout = {outcomes::won_on_penalties, outcomes::lost, 1, 1, 4, 3};
    // Searched for rather than looked up by position, so the test doesn't depend on the order of
    // the day's two matches.
    EXPECT_TRUE(std::find(results.tails.begin(), results.tails.end(), shootout) != results.tails.end());

    // Fixtures asked for a day gone: the next from today, and the two after it.
    ASSERT_TRUE(ask_day(comp_screen_views::fixtures, 50, 1));
    DAY fixtures;
    read_day(fixtures);
    ASSERT_EQ(fixtures.found, 1);
    EXPECT_EQ(fixtures.date.get_value(), QV_SHORT_DATE(130, 2001).get_value());
    // Days 140 and 150 follow, which sets 2 and 8. Nothing is offered before day 130, although the
    // results of day 110 are in the same calendar.
    EXPECT_EQ(fixtures.flags, 2 | 8);
    EXPECT_EQ(fixtures.neighbours[3].get_value(), QV_SHORT_DATE(150, 2001).get_value());
    ASSERT_EQ(fixtures.tails.size(), 1u);
    EXPECT_EQ(fixtures.tails[0], std::vector<uint8_t>{0});

    // Searching back from before the first fixture finds none.
    ASSERT_TRUE(ask_day(comp_screen_views::results, 90, 0));
    DAY none;
    read_day(none);
    EXPECT_EQ(none.found, 0);
    EXPECT_TRUE(is_no_fixture_date(none.date));
    EXPECT_EQ(count_captured_reports("Groundhog"), 0);
}
