/*
 * Drives the sessions in which a human manager plans a friendly match, tour, cup or league, or
 * cancels a friendly already arranged. The tests set a session up through its own calls and by
 * writing its fields, then read back its date states, opponents, keys or stream bytes. Applying a
 * session leads on to the shared friendly manager, where a proposal is registered or turned into a
 * fixture. Every test starts from one human who manages one club, with a second club of the same
 * country beside it.
 */
#include "../../competitions/friendly_world.h"

#include "../../foundation/byte_stream.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FriendlySessions : public FRIENDLY_FIXTURE
{
protected:
    void SetUp() override
    {
        FRIENDLY_FIXTURE::SetUp();
        own = add_club(home, 5000, nullptr);
        make_human(own);
        // make_human leaves the new human at the back of humans, which goes on owning him. A human
        // added between the two calls would be picked up here instead.
        human = humans.back().get();
        other = add_club(home, 5000, nullptr);
    }

    // A session of the human's team, of the kind.
    std::unique_ptr<FRIENDLY_EDIT_SESSION> session(uint8_t kind)
    {
        auto made = std::make_unique<FRIENDLY_EDIT_SESSION>(human, own);
        made->set_kind(kind);
        return made;
    }

    // Day numbers in these tests are offsets from today, so ahead(0) is today itself. The indexes
    // of free_days count the same way.
    QV_SHORT_DATE ahead(int16_t days) { return today().add_days(days); }

    TEAM *own = nullptr;
    TEAM *other = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
};

TEST_F(FriendlySessions, DateStatesFollowTheKindAndTheDatesChosen)
{
    const auto tour = session(friendly_kinds::tour);
    EXPECT_EQ(tour->date_state(today()), FRIENDLY_EDIT_SESSION::date_not_allowed);
    tour->toggle_date(ahead(2));
    // With day 2 chosen, the tour may reach day 15, which is 14 days with both ends counted; day
    // 16 would make it 15. It may also grow backwards to day 1, but today stays barred.
    const struct
    {
        int16_t days;
        uint8_t state;
    } tour_cases[] = {
        {17, FRIENDLY_EDIT_SESSION::date_not_allowed}, // 15 days after the first
        {16, FRIENDLY_EDIT_SESSION::date_not_allowed}, // 15 days long
        {15, FRIENDLY_EDIT_SESSION::date_free},        // 13 days after the first
        {2, FRIENDLY_EDIT_SESSION::date_chosen},
        {0, FRIENDLY_EDIT_SESSION::date_not_allowed},
        {1, FRIENDLY_EDIT_SESSION::date_free},
    };
    for (const auto &c : tour_cases)
        EXPECT_EQ(tour->date_state(ahead(c.days)), c.state) << c.days;
    // The dates go in out of order on purpose. Together with day 2 they must end up as 2, 5, 9,
    // 15, which puts day 5 at index 1.
    for (const int16_t days : {15, 5, 9})
        tour->toggle_date(ahead(days));
    ASSERT_EQ(tour->dates.size(), 4u);
    EXPECT_TRUE(tour->dates[1].get_days_since(ahead(5)) == 0) << "kept in ascending order";
    // Day 7 lies within the tour and nothing else is on it, so the refusal comes from the four
    // dates already held.
    EXPECT_EQ(tour->date_state(ahead(7)), FRIENDLY_EDIT_SESSION::date_not_allowed) << "a fifth date";
    // Toggling a chosen date drops it.
    tour->toggle_date(ahead(9));
    EXPECT_EQ(tour->dates.size(), 3u);
    // With three dates left there is room for a fourth again, and day 9 still lies between days 2
    // and 15.
    EXPECT_EQ(tour->date_state(ahead(9)), FRIENDLY_EDIT_SESSION::date_free);

    // A tournament's start date holds its whole span.
    for (const uint8_t kind : {friendly_kinds::cup, friendly_kinds::league}) {
        const auto tournament = session(kind);
        tournament->toggle_date(ahead(5));
        // A cup started on day 5 takes days 5 and 6 and leaves day 7 free; a league takes days 5
        // to 7 and leaves day 8 free.
        const int16_t span = kind == friendly_kinds::cup ? 2 : 3;
        for (int16_t d = 5; d < 5 + span; ++d)
            EXPECT_EQ(tournament->date_state(ahead(d)), FRIENDLY_EDIT_SESSION::date_chosen) << int(kind) << " " << d;
        EXPECT_EQ(tournament->date_state(ahead(5 + span)), FRIENDLY_EDIT_SESSION::date_free) << int(kind);
        // covers_date must agree with date_state at both sides of the end: day 4 + span is the
        // last day held, and day 5 + span is the first one outside.
        EXPECT_TRUE(tournament->covers_date(ahead(4 + span)));
        EXPECT_FALSE(tournament->covers_date(ahead(5 + span)));
    }

    // A match has one date: a new one takes the place of the old.
    const auto match = session(friendly_kinds::match);
    match->toggle_date(ahead(3));
    match->toggle_date(ahead(6));
    ASSERT_EQ(match->dates.size(), 1u);
    EXPECT_EQ(match->dates[0].get_days_since(ahead(6)), 0);
    // In free_days a 0 marks a day that can't be taken: today, and day 6 which the match now
    // holds. Day 3 reads 1 because choosing day 6 released it.
    match->update_free_days();
    EXPECT_EQ(match->free_days[0], 0);
    EXPECT_EQ(match->free_days[6], 0);
    EXPECT_EQ(match->free_days[3], 1);
}

// A tour date between the chosen ones does not lengthen the tour; the day itself must be
// free. A friendly the human has confirmed but not yet applied keeps his team busy.
TEST_F(FriendlySessions, ATourDateInsideTheTourIsTestedOnItsOwnDay)
{
    auto confirmed = session(friendly_kinds::match);
    confirmed->toggle_date(ahead(6));
    // release() gives the pointer up, so the unique_ptr does not delete the session at the end of
    // the test while the human still lists it.
    human->committed_sessions.add(confirmed.release());

    const auto tour = session(friendly_kinds::tour);
    tour->toggle_date(ahead(2));
    tour->toggle_date(ahead(10));
    // Days 6 and 7 both lie between days 2 and 10 and leave the length of the tour as it is. Only
    // the confirmed match on day 6 tells them apart.
    EXPECT_EQ(tour->date_state(ahead(6)), FRIENDLY_EDIT_SESSION::date_not_allowed);
    EXPECT_EQ(tour->date_state(ahead(7)), FRIENDLY_EDIT_SESSION::date_free);
    // A tour stretching over the confirmed match is barred as well.
    tour->toggle_date(ahead(10));
    // With day 10 dropped only day 2 remains. Adding day 8 would stretch the tour over days 2 to 8
    // and so across the match on day 6, while day 5 ends it before the match.
    EXPECT_EQ(tour->date_state(ahead(8)), FRIENDLY_EDIT_SESSION::date_not_allowed);
    EXPECT_EQ(tour->date_state(ahead(5)), FRIENDLY_EDIT_SESSION::date_free);
    // Another team of his is not held by it.
    auto *reserves = add_side(own, 1, 3000);
    // The human is the same, so his confirmed session is there for this one too. It is held for
    // his first team, which is why day 6 stays free for the reserves.
    FRIENDLY_EDIT_SESSION for_reserves(human, reserves);
    for_reserves.toggle_date(ahead(2));
    EXPECT_EQ(for_reserves.date_state(ahead(6)), FRIENDLY_EDIT_SESSION::date_free);
}

TEST_F(FriendlySessions, ATournamentMeetsEachOpponentOnceAndATourMayVisitOneTwice)
{
    const struct
    {
        uint8_t kind;
        // Whether the first slot still holds the club after the same club has been picked for the
        // second slot.
        bool first_kept;
    } cases[] = {{friendly_kinds::cup, false}, {friendly_kinds::league, false}, {friendly_kinds::tour, true}};
    for (const auto &c : cases) {
        const auto edit = session(c.kind);
        edit->tour_nation = home;
        EXPECT_FALSE(edit->can_choose_team(other)) << "no slot is being chosen";
        for (uint8_t slot : {0, 1}) {
            // The slot has to be set anew in each round, because choose_team puts it back to
            // no_slot once a club is taken.
            edit->choosing_slot = slot;
            edit->choosing = 1;
            ASSERT_TRUE(edit->can_choose_team(other)) << int(c.kind);
            edit->choose_team(other);
        }
        // In a cup or league the club moves to the later slot, yet the earlier slot is not erased:
        // the list keeps its length of two and the second index stays valid.
        ASSERT_EQ(edit->opponents.size(), 2u);
        EXPECT_EQ(edit->opponents[0] == other, c.first_kept) << int(c.kind);
        EXPECT_EQ(edit->opponents[1], other);
        EXPECT_EQ(edit->choosing_slot, FRIENDLY_EDIT_SESSION::no_slot);
        // Not itself, nor a national side, nor on a tour a side of another country.
        edit->choosing_slot = 2;
        EXPECT_FALSE(edit->can_choose_team(own));
        EXPECT_FALSE(edit->can_choose_team(add_national_side(home)));
        // The club belongs to the home country, so changing the tour's country rules it out for a
        // tour. A cup or league pays no heed to tour_nation.
        edit->tour_nation = add_nation(900 + c.kind, "OTH");
        EXPECT_EQ(edit->can_choose_team(other), c.kind != friendly_kinds::tour) << int(c.kind);
        // No proposal has a fifth slot.
        edit->choosing_slot = 4;
        // Slots count from 0, so slot 4 is the fifth. choose_team is called without asking
        // can_choose_team first and must leave the opponents alone by itself.
        edit->choose_team(add_club(home, 5000, nullptr));
        EXPECT_EQ(edit->opponents.size(), 2u) << int(c.kind);
    }
}

TEST_F(FriendlySessions, TheOppositionOffersTheTwentyBestComputerClubsWithinReach)
{
    auto *reserves = add_side(own, 1, 3000);
    std::vector<TEAM *> clubs;
    // Reputations 4000 to 6600; those above 6500 would decline.
    for (int16_t i = 0; i < 27; ++i)
        clubs.push_back(add_club(home, static_cast<int16_t>(4000 + i * 100), nullptr));
    TEAM *limit = add_club(home, 6500, nullptr);
    TEAM *beyond = add_club(home, 6501, nullptr);
    // This club would be within reach by its reputation, but it is from another country. Were it
    // listed, it would shift the places checked below.
    add_club(add_nation(901, "OTH"), 5000, nullptr);
    // The session fills its list while it is being made, so the clubs have to exist before this
    // line.
    const auto edit = session(friendly_kinds::match);
    // His reserves count towards the twenty.
    ASSERT_EQ(edit->available_teams.size(), 20u);
    // The reserves lead in spite of their reputation of 3000, because the human's own sides come
    // before the computer's clubs. The others follow by falling reputation.
    EXPECT_EQ(edit->available_teams[0], reserves);
    // Among equals the club added later comes first: limit stands before clubs[25], both at 6500,
    // and clubs[10] before other, both at 5000. From there each place k holds clubs[27 - k], down
    // to clubs[10] at place 17.
    EXPECT_EQ(edit->available_teams[1], limit);
    EXPECT_EQ(edit->available_teams[2], clubs[25]);
    EXPECT_EQ(edit->available_teams[17], clubs[10]);
    EXPECT_EQ(edit->available_teams[18], other);
    EXPECT_EQ(edit->available_teams[19], clubs[9]);
    for (const TEAM_BASE *team : edit->available_teams) {
        EXPECT_NE(team, beyond);
        EXPECT_NE(team, own);
    }
    // The list is full before the computer's clubs are added.
    for (int16_t i = 0; i < 21; ++i)
        add_side(own, 2 + i, 1000);
    // Sides added after the session was made appear only once the list is rebuilt.
    edit->rebuild_available_teams();
    EXPECT_EQ(edit->available_teams.size(), 22u);
    EXPECT_EQ(std::count(edit->available_teams.begin(), edit->available_teams.end(), limit), 0);
}

TEST_F(FriendlySessions, LoadingAProposalTakesItOverAndKeepsTheCountriesSingle)
{
    NATION *abroad = add_nation(902, "ABR");
    TEAM *hosts[2] = {add_club(abroad, 5000, nullptr), add_club(abroad, 5000, nullptr)};
    auto *proposal = new PROPOSED_FRIENDLY_TOUR;
    proposal->organiser = own;
    proposal->match_rules = 7;
    proposal->set_tour_nation(abroad);
    proposal->set_invited_teams({hosts[0], hosts[1]});
    proposal->set_dates({ahead(4), ahead(8)});
    PROPOSED_FRIENDLY *slot = proposal;
    friendlies->submit_proposal(slot, true, false, false, true, nullptr);

    const auto edit = session(friendly_kinds::match);
    // A proposal is found by its first date. Day 5 falls inside the tour of days 4 to 8, but
    // nothing starts then, so the session stays a new one.
    edit->load_proposal(ahead(5));
    EXPECT_TRUE(edit->is_new_proposal()) << "no proposal starts that day";
    // Loading twice shows that a load replaces what the session holds. If it appended, there would
    // be four dates and four opponents below.
    for (int32_t time = 0; time < 2; ++time)
        edit->load_proposal(ahead(4));
    EXPECT_FALSE(edit->is_new_proposal());
    EXPECT_EQ(edit->kind, friendly_kinds::tour);
    EXPECT_EQ(edit->match_rules, 7);
    EXPECT_EQ(edit->tour_nation, abroad);
    ASSERT_EQ(edit->dates.size(), 2u);
    ASSERT_EQ(edit->opponents.size(), 2u);
    EXPECT_EQ(edit->opponents[1], hosts[1]);
    // Both hosts come from the tour's own country, and the proposal was loaded twice, yet the
    // country is listed once.
    ASSERT_EQ(edit->tour_nations.size(), 1u);
    EXPECT_EQ(edit->tour_nations[0], abroad);
    EXPECT_EQ(edit->free_days[4], 0);

    // Applied, the edited version takes the place of the one registered.
    edit->toggle_date(ahead(6));
    // The first host is put in a second time, which a tour allows. The opponents become hosts[0],
    // hosts[0], hosts[1], and the dates become days 4, 6 and 8.
    edit->opponents.insert(edit->opponents.begin() + 1, hosts[0]);
    EXPECT_TRUE(edit->apply(false));
    ASSERT_EQ(friendlies->get_proposals().size(), 1u);
    // Day 6 went in between the others, so day 4 is still the first date and finds the edited
    // proposal. The cast also confirms that it was registered as a tour.
    const auto *edited = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(friendlies->find_proposal(own, ahead(4)));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->dates.size(), 3u);
    EXPECT_EQ(edited->get_invited_count(), 3);
}

TEST_F(FriendlySessions, ApplyingRegistersTheProposalAndForRealArrangesIt)
{
    // A kind the friendly manager has no proposal for changes nothing.
    const auto odd = session(friendly_kinds::match);
    // The kind is written straight into the field, without set_kind. Both the check and apply
    // still answer true, so a true result does not prove that anything was registered.
    odd->kind = 4;
    odd->toggle_date(ahead(3));
    odd->opponents = {other};
    EXPECT_TRUE(odd->check_proposal());
    EXPECT_EQ(odd->clash_team, nullptr);
    EXPECT_TRUE(odd->apply(true));
    EXPECT_TRUE(friendlies->get_proposals().empty());

    const auto edit = session(friendly_kinds::match);
    edit->toggle_date(ahead(3));
    edit->opponents = {other};
    edit->match_rules = 2;
    ASSERT_TRUE(edit->check_proposal());
    EXPECT_TRUE(edit->apply(false));
    ASSERT_EQ(friendlies->get_proposals().size(), 1u);
    // apply(false) only registers the proposal; no fixture exists until it is applied for real.
    EXPECT_EQ(find_friendly(own, other), nullptr);
    // For real the registered one is kept and the computer club accepts.
    EXPECT_TRUE(edit->apply(true));
    // Arranging the match uses the proposal up: it leaves the registry and a fixture stands in its
    // place, carrying the rules set in the session.
    EXPECT_TRUE(friendlies->get_proposals().empty());
    const FIXTURE *fixture = find_friendly(own, other);
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->match_rules, 2);
    // Now the day is taken: the check names the busy side.
    const auto again = session(friendly_kinds::match);
    again->venue = 0;
    again->toggle_date(ahead(3));
    // The opponent is a new club with no fixtures, so the only side that can be busy on day 3 is
    // the human's own.
    again->opponents = {add_club(home, 5000, nullptr)};
    EXPECT_FALSE(again->check_proposal());
    EXPECT_EQ(again->clash_team, own);

    // A session whose owner does not manage the team arranges nothing.
    TEAM *visitor = add_club(home, 5000, nullptr);
    FRIENDLY_EDIT_SESSION stranger(nullptr, other);
    stranger.toggle_date(ahead(5));
    stranger.opponents = {visitor};
    // The owner is set apart from the human given to the constructor. He exists but manages a
    // different club, so apply answers true and leaves neither a proposal nor a fixture.
    stranger.owner = human;
    EXPECT_TRUE(stranger.apply(true));
    EXPECT_TRUE(friendlies->get_proposals().empty());
    EXPECT_EQ(find_friendly(other, visitor), nullptr);
}

TEST_F(FriendlySessions, ACancellationRemovesOnlyItsTeamsFriendlyOnTheDate)
{
    add_friendly_fixture(ahead(4), own, other, 0, -1);
    TEAM *rival = add_club(home, 5000, league);
    auto *league_match = new FIXTURE;
    league_match->competition = league;
    league_match->home_team = own;
    league_match->away_team = rival;
    league_match->fixture_kind = 2;
    league_match->date.assign_short_date(ahead(9));
    ASSERT_TRUE(manager->add_fixture(league_match, 1));
    // Searches again on every call, so no pointer to a fixture is kept across a cancellation that
    // might remove it.
    const auto league_fixture = [&] {
        return manager->find_fixture(ahead(9), ahead(9), own, rival, league, false);
    };
    ASSERT_NE(league_fixture(), nullptr);

    // Each row differs in one point from the cancellation that works: own team, day 4, the human
    // as owner. The third row names the other side of that very friendly, which he doesn't manage.
    const struct
    {
        const char *what;
        TEAM *team;
        int16_t days;
        HUMAN_NON_PLAYER *owner;
    } kept[] = {
        {"another date", own, 5, human},
        {"a league match", own, 9, human},
        {"another manager's team", other, 4, human},
        {"no owner", own, 4, nullptr},
    };
    for (const auto &c : kept) {
        CANCEL_FRIENDLY_EDIT_SESSION cancel(c.team, ahead(c.days));
        cancel.owner = c.owner;
        // A cancellation that finds nothing to remove still reports success, so the fixtures
        // themselves have to be looked up.
        EXPECT_TRUE(cancel.apply(true)) << c.what;
        EXPECT_NE(find_friendly(own, other), nullptr) << c.what;
        EXPECT_NE(league_fixture(), nullptr) << c.what;
    }
    CANCEL_FRIENDLY_EDIT_SESSION cancel(own, ahead(4));
    cancel.owner = human;
    EXPECT_EQ(cancel.get_key1(), own->get_index());
    EXPECT_EQ(cancel.get_key2(), static_cast<int32_t>(ahead(4).get_value()));
    // A cancellation acts even with false, unlike a friendly session, which then arranges no
    // fixture.
    EXPECT_TRUE(cancel.apply(false));
    EXPECT_EQ(find_friendly(own, other), nullptr);
    EXPECT_NE(league_fixture(), nullptr);
}

TEST_F(FriendlySessions, TheStreamFormRoundTripsAndRefusesWhatNoProposalHolds)
{
    auto edit = session(friendly_kinds::cup);
    edit->venue = 0;
    // The value needs two bytes that differ, so a lost or swapped byte would show after reading.
    edit->match_rules = 0x1234;
    edit->name = RAW_STRING("Summer Cup");
    edit->tour_nation = home;
    edit->toggle_date(ahead(5));
    // The empty slot in the middle must survive, or the opponents behind it would move up.
    // Assigning the list directly passes by can_choose_team, which would refuse the own team.
    edit->opponents = {other, nullptr, own};
    BYTE_STREAM out;
    ASSERT_TRUE(edit->write(out));
    const std::vector<uint8_t> bytes = out.bytes;

    FRIENDLY_EDIT_SESSION copy;
    // The date put in beforehand must be gone after reading, which shows that read replaces the
    // list.
    copy.dates = {ahead(1)};
    BYTE_STREAM in(1, bytes);
    ASSERT_TRUE(copy.read(in));
    EXPECT_EQ(copy.team, own);
    EXPECT_EQ(copy.kind, friendly_kinds::cup);
    EXPECT_EQ(copy.venue, 0);
    EXPECT_EQ(copy.match_rules, 0x1234);
    EXPECT_EQ(std::string(copy.name.get_text()), "Summer Cup");
    EXPECT_EQ(copy.tour_nation, home);
    EXPECT_TRUE(copy.is_new_proposal());
    ASSERT_EQ(copy.dates.size(), 1u);
    EXPECT_EQ(copy.dates[0].get_days_since(ahead(5)), 0);
    ASSERT_EQ(copy.opponents.size(), 3u);
    EXPECT_EQ(copy.opponents[0], other);
    EXPECT_EQ(copy.opponents[1], nullptr);
    EXPECT_EQ(copy.opponents[2], own);
    EXPECT_EQ(copy.get_key1(), own->get_index());
    // A second key of 99 does not spoil the match, and -1 as the first key stands for any team.
    EXPECT_TRUE(copy.matches(own->get_index(), 99));
    EXPECT_TRUE(copy.matches(-1, -1));
    EXPECT_FALSE(copy.matches(other->get_index(), -1));

    // Cut anywhere, the read fails.
    for (size_t length = 0; length < bytes.size(); ++length) {
        BYTE_STREAM cut(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        FRIENDLY_EDIT_SESSION partial;
        EXPECT_FALSE(partial.read(cut)) << length;
    }
    // Five opponents, or a name longer than a tournament keeps, are no session.
    edit->opponents.assign(5, other);
    BYTE_STREAM five;
    EXPECT_FALSE(edit->write(five));
    // The opponents' count is the byte after the dates.
    edit->opponents.clear();
    BYTE_STREAM none;
    ASSERT_TRUE(edit->write(none));
    std::vector<uint8_t> many = bytes;
    ASSERT_EQ(many[none.bytes.size() - 1], 3);
    many[none.bytes.size() - 1] = 5;
    // Three opponents make up the difference in size, so a third of it is one entry. Adding the
    // last entry twice gives five complete ones, and the read has to fail on the count rather than
    // for want of bytes.
    for (int32_t extra = 0; extra < 2; ++extra)
        many.insert(many.end(), bytes.end() - static_cast<std::ptrdiff_t>((bytes.size() - none.bytes.size()) / 3),
                    bytes.end());
    BYTE_STREAM many_in(1, many);
    EXPECT_FALSE(copy.read(many_in));
    // One opponent is a valid list again, which leaves the name of 65 characters as the reason for
    // refusal. Writing lets it pass; reading does not.
    edit->opponents = {other};
    edit->name = RAW_STRING(std::string(65, 'x').c_str());
    BYTE_STREAM long_name;
    ASSERT_TRUE(edit->write(long_name));
    BYTE_STREAM long_in(1, long_name.bytes);
    EXPECT_FALSE(copy.read(long_in));

    // The factory makes both kinds, and the cancellation keeps its team and date.
    const std::unique_ptr<EDIT_SESSION> made(EDIT_SESSION_MANAGER::create_edit_session(edit_session_types::friendly));
    ASSERT_NE(dynamic_cast<FRIENDLY_EDIT_SESSION *>(made.get()), nullptr);
    const std::unique_ptr<EDIT_SESSION> cancel(
        EDIT_SESSION_MANAGER::create_edit_session(edit_session_types::cancel_friendly));
    ASSERT_NE(dynamic_cast<CANCEL_FRIENDLY_EDIT_SESSION *>(cancel.get()), nullptr);
    BYTE_STREAM cancel_out;
    ASSERT_TRUE(CANCEL_FRIENDLY_EDIT_SESSION(own, ahead(3)).write(cancel_out));
    BYTE_STREAM cancel_in(1, cancel_out.bytes);
    // Reads through the base pointer from the factory, as a caller would who knows only the
    // session type. The casts below rely on the type asserted above.
    ASSERT_TRUE(cancel->read(cancel_in));
    EXPECT_EQ(static_cast<CANCEL_FRIENDLY_EDIT_SESSION *>(cancel.get())->team, own);
    EXPECT_EQ(static_cast<CANCEL_FRIENDLY_EDIT_SESSION *>(cancel.get())->date.get_days_since(ahead(3)), 0);
}

} // namespace
