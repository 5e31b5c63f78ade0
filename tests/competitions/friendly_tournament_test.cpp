/*
 * Exercises friendly tournaments, cup and league, from the organiser's proposal to the saved
 * files. A shared Google Test fixture builds four clubs of one nation, submits a proposal through
 * the friendly manager and reads the resulting matches back from the calendar, and the tests
 * compare dates, grounds, places and news with fixed tables. Cup matches are read only after
 * process_stages has run the draw. A second fixture adds file helpers that save tournaments, put
 * plain competition records in their places and load them again. Object lifetime matters there,
 * because the replaced tournaments stay alive until TearDown.
 */
#include "friendly_world.h"

#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/friendly_actual_comp.h"
#include "competitions/friendly_cup.h"
#include "competitions/friendly_league.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "foundation/file_stream.h"

#include <algorithm>
#include <set>

namespace {

// 20 July 2002, a Saturday.
const QV_SHORT_DATE saturday(200, 2002);
// Slots step by a quarter of an hour: 55 - 37 = 18 steps cover the four and a half hours from
// 15:00 to 19:30, and 65 - 55 = 10 steps cover the next two and a half.
constexpr uint8_t slot_1500 = 37;
constexpr uint8_t slot_1930 = 55;
constexpr uint8_t slot_2200 = 65;

// Holds the four sides used by the tests. sides[0] is the organiser in propose, so its stadium is
// the ground the matches are expected at.
class Tournaments : public FRIENDLY_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the database, home and league used below belong to
        // it.
        FRIENDLY_FIXTURE::SetUp();
        // A fixed starting id lets a test prove that nothing was created: the called-off proposals
        // must leave it at exactly 200000.
        db().set_next_unique_id(200000);
        // The ids matter as well as the texts: names[id - 18] gives 18 to the semi-finals, 19 to
        // the third place match and 20 to the final, and the cup's place descriptions are checked
        // against 19 and 20.
        const char *names[] = {"Semi-finals", "Third Place", "Final"};
        for (int32_t id = 18; id <= 20; ++id)
            add(table_ids::stage_names, new STAGE_NAME(RAW_STRING(names[id - 18]), id), id);
        for (TEAM *&side : sides)
            side = add_club(home, 5000, league);
    }

    void TearDown() override
    {
        // The retired tournaments are destroyed before the base fixture takes down the world they
        // were made in.
        retired.clear();
        FRIENDLY_FIXTURE::TearDown();
    }

    // The organiser's proposal, every invitation answered by the computer.
    FRIENDLY_ACTUAL_COMP *propose(uint8_t kind, std::vector<TEAM *> invited)
    {
        // release() gives up ownership before the submission, so this helper neither deletes the
        // proposal nor touches it afterwards.
        PROPOSED_FRIENDLY *proposal = create_proposed_friendly(kind).release();
        proposal->organiser = sides[0];
        proposal->match_rules = 3;
        proposal->set_name(RAW_STRING("Summer Trophy"));
        proposal->set_invited_teams(invited);
        proposal->set_dates({saturday});
        // Acceptance is detected by growth of the tournament list. If the size is unchanged the
        // proposal came to nothing and the result is null; otherwise the new tournament is the
        // last one.
        const size_t before = friendlies->get_tournaments().size();
        friendlies->submit_proposal(proposal, true, false, true, true, nullptr);
        if (friendlies->get_tournaments().size() == before)
            return nullptr;
        return dynamic_cast<FRIENDLY_ACTUAL_COMP *>(friendlies->get_tournaments().back());
    }
    FRIENDLY_ACTUAL_COMP *propose(uint8_t kind) { return propose(kind, {sides[1], sides[2], sides[3]}); }

    // The tournament's unplayed fixtures in the calendar, by date.
    std::vector<FIXTURE *> fixtures_of(const ACTUAL_COMP *comp)
    {
        // The window runs from five days before the Saturday to twelve days after it. That also
        // takes in a three-day league that starts a week later, on days 7, 8 and 9.
        QV_DATE from;
        from.assign_short_date(saturday.subtract_days(5));
        QV_DATE to;
        to.assign_short_date(saturday.add_days(12));
        // The collected list is stored in the fixture so that it outlives this call. The next call
        // replaces it, and a null list simply gives an empty vector.
        kept.reset(manager->collect_fixtures(from, to, true, comp, nullptr, true, -1, -1));
        std::vector<FIXTURE *> list;
        for (int32_t i = 0; kept && i < kept->get_count(); ++i)
            list.push_back(kept->get(i));
        return list;
    }

    TEAM *sides[4] = {};
    std::unique_ptr<FIXTURE_LIST> kept;
    // Tournaments a test took out of the table; the calendar may still name them.
    std::vector<std::unique_ptr<ACTUAL_COMP>> retired;
};

// Follows a cup from proposal to draw, then checks the settings of all three rounds and the days
// each side is kept free.
TEST_F(Tournaments, AcceptedCupPlaysTwoDaysAtTheOrganisersGround)
{
    FRIENDLY_ACTUAL_COMP *cup = propose(friendly_kinds::cup);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->get_friendly_kind(), friendly_kinds::cup);
    EXPECT_EQ(cup->get_type_code(), comp_types::friendly_tournament);
    EXPECT_EQ(cup->get_kind(), comp_kinds::made_in_play);
    EXPECT_STREQ(cup->get_long_name().get_text(), "Summer Trophy");
    EXPECT_EQ(find_comp_by_id(cup->get_unique_id()), cup);
    // Making the tournament uses up exactly one unique id.
    EXPECT_EQ(db().get_next_unique_id(), cup->get_unique_id() + 1);
    EXPECT_EQ(cup->get_host_stadium(), sides[0]->get_stadium());
    // The entrant list is already empty once submission returns, whereas setup_from_proposal alone
    // leaves four entrants, as the rule group test shows.
    EXPECT_TRUE(cup->get_entrants().get_count() == 0);
    EXPECT_TRUE(friendlies->get_proposals().empty());

    // The semi-finals are drawn on the day the tournament is made.
    cup->process_stages(true);
    const std::vector<FIXTURE *> semis = fixtures_of(cup);
    ASSERT_EQ(semis.size(), 2u);
    // Two semi-finals have four places, so four distinct teams in the set prove that nobody was
    // drawn twice.
    std::set<const TEAM_BASE *> drawn;
    for (const FIXTURE *semi : semis) {
        EXPECT_EQ(QV_SHORT_DATE(semi->date).get_days_since(saturday), 0);
        EXPECT_EQ(semi->venue, sides[0]->get_stadium());
        EXPECT_EQ(semi->match_rules, 3);
        // The organiser may be drawn in either semi-final but must never be the away side at its
        // own ground.
        EXPECT_NE(semi->away_team, sides[0]);
        drawn.insert(semi->home_team);
        drawn.insert(semi->away_team);
    }
    EXPECT_EQ(drawn.size(), 4u);
    // Two matches at one ground never share a kick-off: the first tie plays in the evening.
    auto *stage = static_cast<CUP_STAGE *>(cup->get_cup_stage(0));
    for (int32_t t = 0; t < 2; ++t) {
        const CUP_TIE *tie = stage->get_tie(0, t);
        const TEAM *first = stage->get_entry(tie->sides[0].team)->team;
        // A tie holds an entry index rather than a team, so its first side is looked up in the
        // stage and then searched for on both sides of each fixture, since it may be home or away.
        const auto played = std::find_if(semis.begin(), semis.end(), [&](const FIXTURE *semi) {
            return semi->home_team == first || semi->away_team == first;
        });
        ASSERT_NE(played, semis.end());
        EXPECT_EQ((*played)->date.get_slot(), t == 0 ? slot_1930 : slot_1500) << t;
    }

    const CUP_SETTINGS *settings = stage->get_cup_settings();
    ASSERT_EQ(settings->get_rounds().get_count(), 3);
    // Each row gives the day after the Saturday, the kick-off slot and the place codes as current,
    // best and worst. A semi-final winner holds 0 and can still end on 0 or 1, a loser holds 2 and
    // can end on 2 or 3. The third place match and the final then settle each side, so all three
    // codes agree.
    const struct
    {
        int16_t day;
        uint8_t slot;
        uint8_t winners[3];
        uint8_t losers[3];
    } rounds[] = {
        {0, slot_1500, {0, 0, 1}, {2, 2, 3}},
        {1, slot_1500, {2, 2, 2}, {3, 3, 3}},
        {1, slot_1930, {0, 0, 0}, {1, 1, 1}},
    };
    for (int32_t r = 0; r < 3; ++r) {
        const CUP_ROUND *round = settings->get_round(r);
        EXPECT_EQ(QV_SHORT_DATE(round->match_date).get_days_since(saturday), rounds[r].day) << r;
        // The round itself carries a single slot. Round 0 says 15:00 although its first tie was
        // found at 19:30 above, so the spreading of matches over the day shows in the fixtures and
        // not here.
        EXPECT_EQ(round->match_date.get_slot(), rounds[r].slot) << r;
        EXPECT_EQ(round->venue_code, 4) << r;
        EXPECT_EQ(round->fixture_kind, 1) << r;
        EXPECT_LE(round->winner_prize, 0) << r;
        EXPECT_LE(round->both_prize, 0) << r;
        const CUP_PLACE_CODES &won = round->get_place_codes(cup_sides::winner);
        const CUP_PLACE_CODES &lost = round->get_place_codes(cup_sides::loser);
        EXPECT_EQ((std::vector<uint8_t>{won.current, won.best, won.worst}),
                  std::vector<uint8_t>(rounds[r].winners, rounds[r].winners + 3))
            << r;
        EXPECT_EQ((std::vector<uint8_t>{lost.current, lost.best, lost.worst}),
                  std::vector<uint8_t>(rounds[r].losers, rounds[r].losers + 3))
            << r;
        // Both later rounds are drawn on the Saturday at 22:00, after the evening semi-final has
        // kicked off and before the Sunday matches that need its result.
        if (r > 0) {
            EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_days_since(saturday), 0) << r;
            EXPECT_EQ(round->draw_date.get_slot(), slot_2200) << r;
        }
    }

    // Every side is kept free from the Friday to the day after the final.
    for (TEAM *side : sides) {
        const TEAM_FIXTURE_BLOCK *block = side->find_fixture_block(cup->get_fixture_block_id());
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->start_date.get_days_since(saturday), -1);
        EXPECT_EQ(block->end_date.get_days_since(saturday), 2);
    }
}

// Works on a bare cup that never went through a proposal, so the place descriptions cannot depend
// on entrants or dates.
TEST_F(Tournaments, CupPlacesAreTheFinalsAndTheThirdPlaceMatchs)
{
    FRIENDLY_CUP cup(300000);
    int16_t count = 0;
    // Asking only for the count succeeds even with position 7, which lies beyond the four places.
    // With a description requested, position 4 is already refused.
    EXPECT_TRUE(cup.get_position_description(7, nullptr, &count));
    EXPECT_EQ(count, 4);
    const struct
    {
        uint8_t position;
        bool given;
        int32_t id;
        uint8_t code;
    } cases[] = {{0, true, 20, 0}, {1, true, 20, 1}, {2, true, 19, 9}, {3, true, 19, 9}, {4, false, -1, 0}};
    for (const auto &c : cases) {
        STAGE_POSITION_DESCRIPTION description;
        EXPECT_EQ(cup.get_position_description(c.position, &description, nullptr), c.given) << int(c.position);
        if (!c.given)
            continue;
        EXPECT_EQ(description.id, c.id) << int(c.position);
        EXPECT_EQ(description.code, c.code) << int(c.position);
        EXPECT_EQ(description.count, 1) << int(c.position);
    }
    int16_t team_count = -1;
    // Both kinds consist of stage 0 alone, so asking for settings of stage 1 must give null.
    EXPECT_EQ(cup.create_stage_settings(1, team_count), nullptr);
    FRIENDLY_LEAGUE league_kind(300001);
    EXPECT_EQ(league_kind.create_stage_settings(1, team_count), nullptr);
}

// Four sides meeting once make 4 * 3 / 2 = 6 matches, two on each of three days. The fixtures are
// read without a call to process_stages, so acceptance alone must have put them in the calendar.
TEST_F(Tournaments, AcceptedLeagueMeetsEachPairOnceOverThreeDays)
{
    FRIENDLY_ACTUAL_COMP *league_comp = propose(friendly_kinds::league);
    ASSERT_NE(league_comp, nullptr);
    EXPECT_EQ(league_comp->get_friendly_kind(), friendly_kinds::league);
    const std::vector<FIXTURE *> matches = fixtures_of(league_comp);
    ASSERT_EQ(matches.size(), 6u);
    std::set<std::pair<const TEAM_BASE *, const TEAM_BASE *>> pairs;
    for (size_t i = 0; i < matches.size(); ++i) {
        const FIXTURE *match = matches[i];
        // The list is ordered by date, so i / 2 gives the day: matches 0 and 1 on day 0, 2 and 3
        // on day 1, 4 and 5 on day 2.
        EXPECT_EQ(QV_SHORT_DATE(match->date).get_days_since(saturday), static_cast<int32_t>(i / 2)) << i;
        EXPECT_EQ(match->fixture_kind, 1) << i;
        EXPECT_EQ(match->venue, sides[0]->get_stadium()) << i;
        if (match->home_team == sides[0] || match->away_team == sides[0]) {
            EXPECT_EQ(match->home_team, sides[0]) << i;
        }
        // minmax puts the two pointers in a fixed order, so a return match would fall on the same
        // entry. Six distinct pairs out of six matches therefore mean that no pair meets twice.
        pairs.insert(std::minmax(match->home_team, match->away_team));
    }
    EXPECT_EQ(pairs.size(), 6u);
    // The day's two matches at the one ground kick off apart.
    for (size_t i = 0; i < matches.size(); i += 2)
        EXPECT_EQ(std::minmax(matches[i]->date.get_slot(), matches[i + 1]->date.get_slot()),
                  std::minmax(slot_1500, slot_1930))
            << i;

    const auto *settings = static_cast<const LEAGUE_SETTINGS *>(league_comp->get_league_stage(0)->get_settings());
    EXPECT_EQ(settings->meetings, 1);
    EXPECT_EQ(settings->win_points, 3);
    ASSERT_EQ(settings->get_tie_rules().get_count(), 2);
    // The order of the tie rules counts as well as their presence: 0 is consulted ahead of 1.
    EXPECT_EQ(settings->get_tie_rules().get(0), 0);
    EXPECT_EQ(settings->get_tie_rules().get(1), 1);
    // A friendly league has no consequences for its sides: no fate actions, no promotion and no
    // relegation.
    EXPECT_EQ(settings->get_fate_actions().get_count(), 0);
    EXPECT_EQ(settings->get_promotion_places(), 0);
    EXPECT_EQ(settings->get_relegation_places(), 0);
}

// Clubs get the narrowest area that all four share: their nation, else their continent, else
// worldwide. National sides get the international group, with neither nation nor continent. One
// neighbouring club among three home clubs is enough to clear the nation while the continent
// stays.
TEST_F(Tournaments, RuleGroupNationAndContinentFollowTheSides)
{
    auto *worldwide = new RULE_GROUP(rule_group_kinds::worldwide_club, nullptr, nullptr);
    rule_groups->add_group(worldwide);
    auto *europe = new RULE_GROUP(rule_group_kinds::europe, nullptr, continent);
    rule_groups->add_group(europe);
    continent->rule_group = europe;
    RULE_GROUP *international = rule_groups->find_by_kind(rule_group_kinds::international);
    NATION *neighbour = add_nation(766, "NBR");
    // A second continent is needed for the worldwide case. Its national side also joins the first
    // case, which must still come out as international.
    auto *far_away = new CONTINENT;
    add(table_ids::continents, far_away, 4);
    NATION *distant = add_nation(767, "DST", 6000, 1, far_away);
    TEAM *national[4] = {add_national_side(home), add_national_side(neighbour), add_national_side(distant),
                         add_national_side(add_nation(768, "FTH"))};
    TEAM *neighbour_club = add_club(neighbour, 5000, nullptr);
    TEAM *distant_club = add_club(distant, 5000, nullptr);

    const struct
    {
        const char *what;
        std::vector<TEAM *> teams;
        RULE_GROUP *group;
        NATION *nation;
        CONTINENT *continent;
    } cases[] = {
        {"national sides", {national[0], national[1], national[2], national[3]}, international, nullptr, nullptr},
        {"clubs of one nation", {sides[0], sides[1], sides[2], sides[3]}, group, home, continent},
        {"clubs of one continent", {sides[0], sides[1], neighbour_club, sides[3]}, europe, nullptr, continent},
        {"clubs of two continents", {sides[0], sides[1], neighbour_club, distant_club}, worldwide, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        PROPOSED_FRIENDLY_COMP proposal(friendly_kinds::league);
        proposal.organiser = c.teams[0];
        proposal.set_invited_teams({c.teams[1], c.teams[2], c.teams[3]});
        proposal.set_dates({saturday});
        // The tournament is a local object set up directly from the proposal, so no case goes
        // through the manager or leaves anything for the next one.
        FRIENDLY_LEAGUE made(300000);
        made.setup_from_proposal(proposal);
        EXPECT_EQ(made.get_rule_group(), c.group) << c.what;
        EXPECT_EQ(made.get_nation(), c.nation) << c.what;
        EXPECT_EQ(made.get_continent(), c.continent) << c.what;
        EXPECT_EQ(made.get_entrants().get_count(), 4) << c.what;
    }
}

// The number of invited sides must be exactly three. The fields try one too few and one too many,
// the longer one by naming sides[1] twice.
TEST_F(Tournaments, ProposalWithoutThreeInvitedSidesIsCalledOff)
{
    // The organiser is made human so that the cancellation news has a manager to reach.
    make_human(sides[0]);
    const std::vector<std::vector<TEAM *>> fields = {{sides[1], sides[2]}, {sides[1], sides[2], sides[3], sides[1]}};
    for (const auto &invited : fields) {
        // The news is emptied on each pass, so the count of one belongs to this proposal and not
        // to the one before.
        friendlies->get_outgoing_news().clear();
        EXPECT_EQ(propose(friendly_kinds::cup, invited), nullptr) << invited.size();
        EXPECT_TRUE(friendlies->get_proposals().empty());
        EXPECT_EQ(news_for(sides[0], FRIENDLY_CANCELLATION_NEWS::kind_id).size(), 1u) << invited.size();
    }
    EXPECT_EQ(db().get_next_unique_id(), 200000);
}

// Cancels one match in two ways and expects the whole tournament to go, with one message to each
// side. Both passes use the same Saturday, which works because the first leaves no fixture block
// on the sides.
TEST_F(Tournaments, OneCancelledMatchCallsOffTheWholeTournament)
{
    const struct
    {
        const char *how;
        uint8_t kind;
        bool displaced;
    } cases[] = {
        {"a human calls a cup match off", friendly_kinds::cup, false},
        {"a league fixture displaces a league match", friendly_kinds::league, true},
    };
    for (const auto &c : cases) {
        // The first pass ends late on 20 July, so the clock is turned back. Days count from zero,
        // which makes day 180 the 30th of June, twenty days before the tournament.
        set_today(QV_SHORT_DATE(180, 2002));
        friendlies->get_outgoing_news().clear();
        FRIENDLY_ACTUAL_COMP *tournament = propose(c.kind);
        ASSERT_NE(tournament, nullptr) << c.how;
        tournament->process_stages(true);
        // All four sides must be human by the time of the cancellation, as news is expected for
        // each. The check skips sides already converted in the first pass.
        for (TEAM *side : sides)
            if (!side->is_human_managed(false))
                make_human(side);
        std::vector<FIXTURE *> matches = fixtures_of(tournament);
        ASSERT_FALSE(matches.empty()) << c.how;
        // A copy is taken because the original leaves the calendar with the cancellation, while
        // its teams and date are still needed further down.
        const std::unique_ptr<FIXTURE> target(matches.back()->clone());
        if (c.displaced) {
            auto *fixture = new FIXTURE;
            fixture->competition = league;
            fixture->home_team = target->home_team;
            // A new club as opponent, playing at its own stadium, leaves the target's home side as
            // the only thing the two matches have in common on that date.
            TEAM *visitor = add_club(home, 5000, league);
            fixture->away_team = visitor;
            fixture->venue = visitor->get_stadium();
            fixture->date = target->date;
            fixture->fixture_kind = 10;
            manager->add_fixture(fixture, 1);
        } else {
            manager->cancel_fixture(*target);
        }
        EXPECT_TRUE(fixtures_of(tournament).empty()) << c.how;
        EXPECT_EQ(tournament->is_cancelled(), 1) << c.how;
        EXPECT_TRUE(tournament->is_non_competitive()) << c.how;
        for (TEAM *side : sides) {
            const auto news = news_for(side, FRIENDLY_CANCELLATION_NEWS::kind_id);
            // However many matches are dropped, six in the league's case, each manager hears of it
            // once.
            ASSERT_EQ(news.size(), 1u) << c.how;
            EXPECT_EQ(static_cast<const FRIENDLY_CANCELLATION_NEWS *>(news[0])->tournament, tournament) << c.how;
            EXPECT_EQ(side->find_fixture_block(tournament->get_fixture_block_id()), nullptr) << c.how;
        }

        // A second cancellation, the season start and the later draws change nothing.
        FIXTURE stray = *target;
        tournament->on_friendly_clash(&stray, nullptr, nullptr);
        EXPECT_EQ(news_for(sides[1], FRIENDLY_CANCELLATION_NEWS::kind_id).size(), 1u) << c.how;
        tournament->start_season(false);
        QV_DATE late;
        // 23:00 on the Saturday is past the 22:00 draw of the later rounds, so a cup that ignored
        // its cancelled mark would now draw them and bring fixtures back.
        late.set_date_and_time(2300, 20, 7, 2002, 0);
        db().set_current_date(late);
        friendlies->process_day();
        tournament->process_stages(true);
        EXPECT_TRUE(fixtures_of(tournament).empty()) << c.how;
        for (TEAM *side : sides)
            EXPECT_EQ(side->find_fixture_block(tournament->get_fixture_block_id()), nullptr) << c.how;
        RESULT result;
        result.home_team = sides[0];
        result.away_team = sides[1];
        result.stage_index = 0;
        // A result for a cancelled tournament is turned away with 0, even though it names two real
        // sides and the existing stage 0.
        EXPECT_EQ(tournament->process_result(result), 0) << c.how;
    }
}

// Completion outranks cancellation: once the tournament is marked complete, a clash must leave the
// mark, the two semi-finals and the news untouched.
TEST_F(Tournaments, FinishedTournamentIgnoresACancellation)
{
    FRIENDLY_ACTUAL_COMP *cup = propose(friendly_kinds::cup);
    ASSERT_NE(cup, nullptr);
    cup->process_stages(true);
    make_human(sides[1]);
    // Its stages are over and the mark says so.
    for (int32_t i = 0; i < cup->get_stage_list_count(); ++i)
        if (STAGE *stage = cup->get_stage(static_cast<int8_t>(i)))
            stage->set_finished(1);
    cup->set_complete(1);
    // The clone keeps the semi-final usable whatever happens to the calendar's own fixture or the
    // list it came from.
    const std::unique_ptr<FIXTURE> semi(fixtures_of(cup).front()->clone());
    cup->on_friendly_clash(semi.get(), nullptr, nullptr);
    EXPECT_EQ(cup->is_cancelled(), 0);
    EXPECT_EQ(fixtures_of(cup).size(), 2u);
    EXPECT_TRUE(news_for(sides[1], FRIENDLY_CANCELLATION_NEWS::kind_id).empty());
}

class TournamentFiles : public Tournaments
{
protected:
    fs::path make_folder(const char *name)
    {
        const fs::path path = root / name;
        fs::create_directories(path);
        return path;
    }

    // As a loaded world holds them: plain competition records in the tournaments' places.
    void retire_tournaments()
    {
        DATABASE_TABLE *comps = db().get_table(table_ids::competitions);
        for (ACTUAL_COMP *made : friendlies->get_tournaments()) {
            // The plain record takes over the tournament's data, unique id and table index, so
            // lookups by either still find a competition. The id is set separately after the copy.
            auto *plain = new COMP;
            plain->copy_from(*made);
            plain->set_unique_id(made->get_unique_id());
            comps->set_record(plain, made->get_index(), false);
            // From here the retired list owns the old tournament. Tests go on reading it after the
            // swap, to compare it with the loaded copy.
            retired.emplace_back(made);
        }
    }

    static BYTES file_bytes(const fs::path &folder, const std::string &name)
    {
        // Matches on the beginning of the file name and returns the first hit. Directory order is
        // unspecified, so the name given should fit one file only. A missing file gives empty
        // bytes, which callers must tell apart from a match.
        for (const auto &entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(name, 0) == 0)
                return read_bytes(entry.path());
        return {};
    }

    static void put_short(BYTES &bytes, int32_t value)
    {
        // Low byte first: 0x1234 is written as 34 12.
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    }
    static void put_long(BYTES &bytes, int32_t value)
    {
        // The low half goes first, so 200000, which is 0x00030D40, becomes 40 0D 03 00.
        put_short(bytes, value & 0xFFFF);
        put_short(bytes, (value >> 16) & 0xFFFF);
    }

    // "friend_man" with nothing but the listed tournaments.
    void write_manager_file(const fs::path &path, int16_t version, const std::vector<std::pair<uint8_t, int32_t>> &list)
    {
        // The fixed part takes 12 bytes, ending with the tournament count. An entry is a kind byte
        // and a four-byte id, and from version 2 also a two-byte nation index and a one-byte
        // continent index. Two tournaments thus make 22 bytes in version 1 and 28 in version 2.
        BYTES body;
        put_long(body, 0);
        body.push_back(0);
        body.push_back(0);
        put_short(body, 0);
        put_long(body, static_cast<int32_t>(list.size()));
        for (const auto &[kind, id] : list) {
            body.push_back(kind);
            put_long(body, id);
            if (version >= 2) {
                put_short(body, home->get_index());
                body.push_back(static_cast<uint8_t>(continent->get_index()));
            }
        }
        FILE_STREAM file;
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to be
        // void. A failure ends the helper and is recorded against the running test.
        ASSERT_TRUE(file.open(folder_at(path), FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0));
        ASSERT_TRUE(file.write_bytes(body.data(), static_cast<int32_t>(body.size())));
        ASSERT_TRUE(file.close());
    }
};

// Saves a live cup and a cancelled league, loads them into a second manager, and saves again to
// compare the files byte for byte.
TEST_F(TournamentFiles, SavedTournamentsLoadInPlaceOfTheirRecords)
{
    friendlies->setup_new_game();
    FRIENDLY_ACTUAL_COMP *cup = propose(friendly_kinds::cup);
    ASSERT_NE(cup, nullptr);
    PROPOSED_FRIENDLY *proposal = create_proposed_friendly(friendly_kinds::league).release();
    proposal->organiser = sides[1];
    proposal->set_invited_teams({sides[0], sides[2], sides[3]});
    // The league starts a week later because the cup keeps the same four sides busy until two days
    // after the Saturday.
    proposal->set_dates({saturday.add_days(7)});
    friendlies->submit_proposal(proposal, true, false, true, true, nullptr);
    ASSERT_EQ(friendlies->get_tournaments().size(), 2u);
    FRIENDLY_ACTUAL_COMP *league_comp = static_cast<FRIENDLY_ACTUAL_COMP *>(friendlies->get_tournaments()[1]);
    league_comp->process_stages(true);
    const std::vector<FIXTURE *> matches = fixtures_of(league_comp);
    ASSERT_FALSE(matches.empty());
    // Cancelling one league match cancels that tournament, so the files carry both values of the
    // mark: 0 for the cup and 1 for the league.
    manager->cancel_fixture(*matches.front());
    ASSERT_EQ(league_comp->is_cancelled(), 1);

    const fs::path first = make_folder("first");
    ASSERT_TRUE(friendlies->save(folder_at(first)));
    // Noted before the load, which must bring back existing ids without using up new ones.
    const int32_t next_id = db().get_next_unique_id();
    retire_tournaments();

    FRIENDLY_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder_at(first)));
    EXPECT_EQ(db().get_next_unique_id(), next_id);
    ASSERT_EQ(loaded.get_tournaments().size(), 2u);
    const struct
    {
        const FRIENDLY_ACTUAL_COMP *saved;
        uint8_t kind;
    } cases[] = {{cup, friendly_kinds::cup}, {league_comp, friendly_kinds::league}};
    for (size_t i = 0; i < 2; ++i) {
        const auto *copy = dynamic_cast<const FRIENDLY_ACTUAL_COMP *>(loaded.get_tournaments()[i]);
        ASSERT_NE(copy, nullptr);
        const FRIENDLY_ACTUAL_COMP &saved = *cases[i].saved;
        EXPECT_EQ(copy->get_friendly_kind(), cases[i].kind);
        // The lookup must return the loaded object itself, which shows that it has replaced the
        // plain record in the table.
        EXPECT_EQ(find_comp_by_id(saved.get_unique_id()), copy);
        EXPECT_EQ(copy->get_match_rules(), saved.get_match_rules());
        EXPECT_EQ(copy->get_tournament_start().get_days_since(saved.get_tournament_start()), 0);
        EXPECT_EQ(copy->get_host_stadium(), saved.get_host_stadium());
        EXPECT_EQ(copy->is_cancelled(), saved.is_cancelled());
        EXPECT_EQ(copy->get_nation(), home);
    }

    const fs::path second = make_folder("second");
    ASSERT_TRUE(loaded.save(folder_at(second)));
    // Equal bytes after a second save mean that whatever the first save wrote also survived the
    // load.
    EXPECT_EQ(file_bytes(second, "friend_man"), file_bytes(first, "friend_man"));
    for (ACTUAL_COMP *made : loaded.get_tournaments()) {
        const std::string name = "comp_" + std::to_string(made->get_unique_id());
        // Two missing files would both read as empty and compare equal, so the first is checked
        // for content.
        EXPECT_FALSE(file_bytes(first, name).empty());
        EXPECT_EQ(file_bytes(second, name), file_bytes(first, name)) << name;
    }
}

// Each case writes its own manager file beside the same saved competition files, so only the
// version and the listed kinds and ids differ between cases.
TEST_F(TournamentFiles, ManagerFilesOfEachVersionAndTheirFaults)
{
    friendlies->setup_new_game();
    ASSERT_NE(propose(friendly_kinds::cup), nullptr);
    PROPOSED_FRIENDLY *proposal = create_proposed_friendly(friendly_kinds::league).release();
    proposal->organiser = sides[0];
    proposal->set_invited_teams({sides[1], sides[2], sides[3]});
    proposal->set_dates({saturday.add_days(7)});
    friendlies->submit_proposal(proposal, true, false, true, true, nullptr);
    ASSERT_EQ(friendlies->get_tournaments().size(), 2u);
    const fs::path path = make_folder("saved");
    for (ACTUAL_COMP *made : friendlies->get_tournaments())
        ASSERT_TRUE(made->save(folder_at(path)));
    const int32_t cup_id = friendlies->get_tournaments()[0]->get_unique_id();
    const int32_t league_id = friendlies->get_tournaments()[1]->get_unique_id();
    const int32_t next_id = db().get_next_unique_id();
    retire_tournaments();

    // The warning is text that the single report must contain, such as the id that has no record.
    // The last row lists the cup's id under both kinds, to show that a repeated id is refused even
    // when the kinds differ.
    const struct
    {
        const char *what;
        int16_t version;
        std::vector<std::pair<uint8_t, int32_t>> list;
        bool loads;
        std::string warning;
    } cases[] = {
        {"version 1", 1, {{friendly_kinds::cup, cup_id}, {friendly_kinds::league, league_id}}, true, ""},
        {"version 2", 2, {{friendly_kinds::cup, cup_id}, {friendly_kinds::league, league_id}}, true, ""},
        {"an unknown kind", 2, {{friendly_kinds::tour, cup_id}}, false, ""},
        {"an id without record", 2, {{friendly_kinds::cup, 250000}}, false, "250000"},
        {"a running competition's id", 2, {{friendly_kinds::cup, FRIENDLY_COMP::unique_id}}, false, "104551"},
        {"an id listed twice", 2, {{friendly_kinds::cup, cup_id}, {friendly_kinds::league, cup_id}}, false,
         std::to_string(cup_id) + " is listed twice"},
    };
    for (const auto &c : cases) {
        write_manager_file(path, c.version, c.list);
        // Cleared after writing and before loading, so that the reports counted below come from
        // this load.
        clear_captured_reports();
        FRIENDLY_MANAGER loaded;
        EXPECT_EQ(loaded.load(folder_at(path)), c.loads) << c.what;
        const auto &reports = get_captured_reports();
        if (c.warning.empty()) {
            EXPECT_TRUE(reports.empty()) << c.what;
        } else {
            ASSERT_EQ(reports.size(), 1u) << c.what;
            EXPECT_NE(reports[0].body.find(c.warning), std::string::npos) << c.what << ": " << reports[0].body;
        }
        // A failed load must not lower the next id, or a later competition could receive one
        // already in use. A successful load has to keep it exact.
        EXPECT_EQ(db().get_next_unique_id() >= next_id, true) << c.what;
        if (!c.loads)
            continue;
        ASSERT_EQ(loaded.get_tournaments().size(), 2u) << c.what;
        EXPECT_NE(dynamic_cast<FRIENDLY_CUP *>(find_comp_by_id(cup_id)), nullptr) << c.what;
        EXPECT_NE(dynamic_cast<FRIENDLY_LEAGUE *>(find_comp_by_id(league_id)), nullptr) << c.what;
        EXPECT_EQ(db().get_next_unique_id(), next_id) << c.what;
        // The next case finds plain records again.
        DATABASE_TABLE *comps = db().get_table(table_ids::competitions);
        // Repeats the swap of retire_tournaments for the tournaments of this local manager, as
        // that helper only walks those of the shared one. The retired list keeps them alive after
        // the local manager goes out of scope.
        for (ACTUAL_COMP *made : loaded.get_tournaments()) {
            auto *plain = new COMP;
            plain->copy_from(*made);
            plain->set_unique_id(made->get_unique_id());
            comps->set_record(plain, made->get_index(), false);
            retired.emplace_back(made);
        }
    }
}

} // namespace
