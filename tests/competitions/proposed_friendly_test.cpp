/*
 * Drives proposed friendlies from submission to their end: a booked fixture, a tournament, a merge
 * into a listed proposal or a cancellation, with the news sent on the way. The tests build a
 * proposal with the match, tour or cup helper and pass it to submit_proposal in a pointer variable
 * that the call may change: it becomes null once the proposal is settled, or points at the listed
 * proposal after a merge. A true fourth argument makes computer sides answer within the call; with
 * false the proposal waits for a later answer or the daily step.
 */
#include "friendly_world.h"
#include "news_answer.h"

namespace {

class Proposals : public FRIENDLY_FIXTURE
{
protected:
    void SetUp() override
    {
        FRIENDLY_FIXTURE::SetUp();
        friendlies->setup_new_game();
    }

    // Returns a raw pointer that needs an owner: submit_proposal takes it over, and tests that
    // don't submit put it in a unique_ptr. With hosts at 0 the match is played at the opponent's
    // ground.
    PROPOSED_FRIENDLY *match(TEAM *organiser, TEAM *opponent, const QV_SHORT_DATE &date, uint8_t hosts = 1)
    {
        auto *proposal = new PROPOSED_FRIENDLY_MATCH;
        proposal->organiser = organiser;
        proposal->set_organiser_hosts(hosts);
        proposal->set_opponent(opponent);
        proposal->set_dates({date});
        return proposal;
    }

    // Hosts and dates are matched by place: the first host gets the first date, and so on. The
    // organiser travels, so in the resulting fixtures the host is the home side.
    PROPOSED_FRIENDLY *tour(TEAM *organiser, const std::vector<TEAM *> &hosts, const std::vector<QV_SHORT_DATE> &dates)
    {
        auto *proposal = new PROPOSED_FRIENDLY_TOUR;
        proposal->organiser = organiser;
        proposal->set_tour_nation(home);
        proposal->set_invited_teams(hosts);
        proposal->set_dates(dates);
        return proposal;
    }

    // Three invited sides and the organiser make the four of a tournament. One start date is
    // enough, as the kind settles the number of days: two for a cup.
    PROPOSED_FRIENDLY *cup(TEAM *organiser, const std::vector<TEAM *> &invited, const QV_SHORT_DATE &start)
    {
        PROPOSED_FRIENDLY *proposal = create_proposed_friendly(friendly_kinds::cup).release();
        proposal->organiser = organiser;
        proposal->set_name(RAW_STRING("Summer Cup"));
        proposal->set_invited_teams(invited);
        proposal->set_dates({start});
        return proposal;
    }

    const QV_SHORT_DATE day{200, 2002};
};

TEST_F(Proposals, ComputerSidesAnswerByReputation)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    // The organiser has 5000, so the gaps are 1500, 1501 and -4000. A gap of 1500 is still
    // accepted, one point more is refused, and a weaker side accepts. days_on puts the cases on
    // different days, because an accepted friendly fills the organiser's date.
    const struct
    {
        int16_t reputation;
        bool accepted;
        int16_t days_on;
    } cases[] = {{6500, true, 0}, {6501, false, 5}, {1000, true, 10}};
    for (const auto &c : cases) {
        TEAM *invited = add_club(home, c.reputation, idle_league);
        PROPOSED_FRIENDLY *slot = match(organiser, invited, day.add_days(c.days_on));
        // True also for the refused invitation, so the return value does not tell whether the
        // friendly was arranged; the fixture and the news do.
        ASSERT_TRUE(friendlies->submit_proposal(slot, true, false, true, false, nullptr));
        EXPECT_EQ(slot, nullptr) << c.reputation;
        EXPECT_TRUE(friendlies->get_proposals().empty());
        EXPECT_EQ(find_friendly(organiser, invited) != nullptr, c.accepted) << c.reputation;
        const auto decisions = news_for(organiser, FRIENDLY_INVITATION_DECISION_NEWS::kind_id);
        ASSERT_EQ(decisions.size(), 1u) << c.reputation;
        const auto *decision = static_cast<const FRIENDLY_INVITATION_DECISION_NEWS *>(decisions[0]);
        EXPECT_EQ(decision->accepted, c.accepted ? 1 : 0);
        EXPECT_EQ(decision->answering, invited);
        friendlies->get_outgoing_news().clear();
    }
    // A side no human runs hears nothing.
    EXPECT_TRUE(news_for(nullptr, FRIENDLY_INVITATION_DECISION_NEWS::kind_id).empty());
}

TEST_F(Proposals, OwnClubSideAcceptsWithoutNews)
{
    TEAM *organiser = add_club(home, 5000, league);
    // The gap is 4000, far above the 1500 beyond which an outside club refuses, so acceptance here
    // comes from belonging to the same club.
    TEAM *reserves = add_side(organiser, 1, 9000);
    make_human(organiser);
    PROPOSED_FRIENDLY *slot = match(organiser, reserves, day, 0);
    friendlies->submit_proposal(slot, true, false, true, false, nullptr);
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(friendlies->get_outgoing_news().empty());
    const FIXTURE *fixture = find_friendly(reserves, organiser);
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->venue, reserves->get_stadium());
}

TEST_F(Proposals, MergeKeepsTheListedProposalAndEarlierVersionsGo)
{
    TEAM *organiser = add_club(home, 5000, league);
    TEAM *others[2] = {add_club(home, 5000, idle_league), add_club(home, 5000, idle_league)};
    PROPOSED_FRIENDLY *listed = match(organiser, others[0], day);
    friendlies->submit_proposal(listed, true, true, false, true, nullptr);
    PROPOSED_FRIENDLY *second = match(organiser, others[1], day);
    friendlies->submit_proposal(second, true, true, false, true, nullptr);
    // The variable now names the listed proposal, so code after the call must go on with the slot
    // and not with a copy of the pointer it passed in.
    EXPECT_EQ(second, listed);
    ASSERT_EQ(friendlies->get_proposals().size(), 1u);
    EXPECT_EQ(friendlies->find_proposal(organiser, day), listed);
    EXPECT_EQ(friendlies->find_proposal(organiser, day.add_days(1)), nullptr);

    // An edit replaces the listed version; a version not in the list is left alone.
    std::unique_ptr<PROPOSED_FRIENDLY> unlisted(match(organiser, others[0], day.add_days(3)));
    // The edits take days that no listed proposal has, so they can't be merged by date and the
    // last argument alone decides what is removed.
    PROPOSED_FRIENDLY *edit = match(organiser, others[1], day.add_days(1));
    // The list drops the old version here, so listed must not be used after this call.
    friendlies->submit_proposal(edit, true, true, false, true, listed);
    PROPOSED_FRIENDLY *other_edit = match(organiser, others[1], day.add_days(2));
    friendlies->submit_proposal(other_edit, true, true, false, true, unlisted.get());
    ASSERT_EQ(friendlies->get_proposals().size(), 2u);
    EXPECT_EQ(friendlies->get_proposals()[0].get(), edit);
    EXPECT_EQ(friendlies->get_proposals()[1].get(), other_edit);
    // unlisted still belongs to its unique_ptr. If submit_proposal deleted it, this read and the
    // later destructor would work on freed memory.
    EXPECT_EQ(unlisted->organiser, organiser);
}

TEST_F(Proposals, ATakenDateCallsTheFriendlyOffWithNewsToBoth)
{
    TEAM *organiser = add_club(home, 5000, league);
    TEAM *invited = add_club(home, 5000, idle_league);
    make_human(organiser);
    make_human(invited);
    PROPOSED_FRIENDLY *slot = match(organiser, invited, day);
    friendlies->submit_proposal(slot, true, false, false, true, nullptr);
    // A cup replay takes the day before the answer comes.
    auto *replay = new FIXTURE;
    replay->competition = league;
    replay->home_team = invited;
    replay->away_team = add_club(home, 5000, idle_league);
    replay->fixture_kind = 2;
    replay->date.assign_short_date(day);
    ASSERT_TRUE(manager->add_fixture(replay, 1));
    // The 0 is the place of the invited side in the proposal. The answer is yes, but the day is
    // checked at this point and is gone, so the proposal is removed and no fixture is made.
    friendlies->accept_invitation(slot, 0);
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(friendlies->get_proposals().empty());
    EXPECT_EQ(find_friendly(organiser, invited), nullptr);
    for (const TEAM *side : {organiser, invited}) {
        const auto items = news_for(side, FRIENDLY_CANCELLATION_NEWS::kind_id);
        ASSERT_EQ(items.size(), 1u);
        const auto *news = static_cast<const FRIENDLY_CANCELLATION_NEWS *>(items[0]);
        EXPECT_EQ(news->teams[0], organiser);
        EXPECT_EQ(news->teams[1], invited);
        EXPECT_EQ(news->kind, friendly_kinds::match);
    }
}

TEST_F(Proposals, ASideThatWouldPlayItselfOrEnterTwiceCallsTheFriendlyOff)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    TEAM *other = add_club(home, 5000, idle_league);
    TEAM *third = add_club(home, 5000, idle_league);
    const struct
    {
        const char *what;
        PROPOSED_FRIENDLY *proposal;
    } cases[] = {
        {"a match against itself", match(organiser, organiser, day)},
        {"a cup with its organiser invited", cup(organiser, {other, organiser, third}, day.add_days(7))},
        {"a cup with a side invited twice", cup(organiser, {other, third, other}, day.add_days(14))},
        {"a tour to its own ground", tour(organiser, {other, organiser}, {day.add_days(21), day.add_days(24)})},
    };
    for (const auto &c : cases) {
        friendlies->get_outgoing_news().clear();
        PROPOSED_FRIENDLY *slot = c.proposal;
        // Read before submitting, because slot is null afterwards.
        const QV_SHORT_DATE first = slot->get_first_date();
        TEAM *busy = nullptr;
        EXPECT_FALSE(check_proposal_dates(*slot, busy)) << c.what;
        EXPECT_NE(busy, nullptr) << c.what;
        friendlies->submit_proposal(slot, true, false, true, true, nullptr);
        EXPECT_EQ(slot, nullptr) << c.what;
        EXPECT_TRUE(friendlies->get_proposals().empty()) << c.what;
        EXPECT_EQ(news_for(organiser, FRIENDLY_CANCELLATION_NEWS::kind_id).size(), 1u) << c.what;
        // No block is left at the first date either, so a refused tournament or tour does not keep
        // the organiser's days occupied.
        EXPECT_EQ(organiser->find_fixture_block_at(first), nullptr) << c.what;
    }
    EXPECT_EQ(find_friendly(organiser, organiser), nullptr);
    // For the tour case this covers the first leg at other's ground, which would be possible taken
    // alone: the tour is refused as a whole.
    EXPECT_EQ(find_friendly(other, organiser), nullptr);
    EXPECT_TRUE(friendlies->get_tournaments().empty());

    // A tour may visit a host twice.
    TEAM *busy = nullptr;
    std::unique_ptr<PROPOSED_FRIENDLY> twice(tour(organiser, {other, other}, {day, day.add_days(3)}));
    EXPECT_TRUE(check_proposal_dates(*twice, busy));
}

TEST_F(Proposals, ATourIsCheckedOnEveryDayWhateverTheOrderOfItsDates)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    TEAM *hosts[2] = {add_club(home, 5000, idle_league), add_club(home, 5000, idle_league)};
    // The touring side has a league match between its two dates.
    auto *fixture = new FIXTURE;
    fixture->competition = league;
    fixture->home_team = organiser;
    fixture->away_team = add_club(home, 5000, league);
    fixture->fixture_kind = 2;
    // Day 2 lies between the tour dates 0 and 4, and neither date itself is taken. The clash is
    // found only if the whole span is checked.
    fixture->date.assign_short_date(day.add_days(2));
    ASSERT_TRUE(manager->add_fixture(fixture, 1));
    for (const bool in_order : {true, false}) {
        friendlies->get_outgoing_news().clear();
        // The second round lists the later date first. A check running from the first listed date
        // to the last would cover no day there, so the span has to go from the earliest to the
        // latest.
        const std::vector<QV_SHORT_DATE> dates =
            in_order ? std::vector<QV_SHORT_DATE>{day, day.add_days(4)} : std::vector<QV_SHORT_DATE>{day.add_days(4), day};
        PROPOSED_FRIENDLY *slot = tour(organiser, {hosts[0], hosts[1]}, dates);
        TEAM *busy = nullptr;
        EXPECT_FALSE(check_proposal_dates(*slot, busy)) << in_order;
        EXPECT_EQ(busy, organiser) << in_order;
        friendlies->submit_proposal(slot, true, false, true, true, nullptr);
        EXPECT_EQ(slot, nullptr) << in_order;
        EXPECT_EQ(news_for(organiser, FRIENDLY_CANCELLATION_NEWS::kind_id).size(), 1u) << in_order;
        for (TEAM *host : hosts)
            EXPECT_EQ(find_friendly(host, organiser), nullptr) << in_order;
    }
}

TEST_F(Proposals, ASavedProposalOfASideAgainstItselfIsCalledOffWhenAnswered)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    TEAM *other = add_club(home, 5000, idle_league);
    // The organiser stands at place 1 and other at places 0 and 2, so a side that would meet
    // itself and a side entered twice come together. With the fourth argument false the proposal
    // is listed without being refused.
    PROPOSED_FRIENDLY *slot = cup(organiser, {other, organiser, other}, day);
    friendlies->submit_proposal(slot, true, false, false, true, nullptr);
    const fs::path path = root / "saved";
    fs::create_directories(path);
    ASSERT_TRUE(friendlies->save(folder_at(path)));
    FRIENDLY_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder_at(path)));
    ASSERT_EQ(loaded.get_proposals().size(), 1u);
    PROPOSED_FRIENDLY *saved = loaded.get_proposals()[0].get();
    // The loop tests saved before each answer, because accept_invitation sets it to null once the
    // proposal is called off. The test leaves open which of the three answers does that.
    for (int32_t i = 0; saved && i < 3; ++i)
        loaded.accept_invitation(saved, i);
    EXPECT_EQ(saved, nullptr);
    EXPECT_TRUE(loaded.get_proposals().empty());
    EXPECT_TRUE(loaded.get_tournaments().empty());
    size_t cancellations = 0;
    for (const auto &item : loaded.get_outgoing_news())
        cancellations += item->recipient == organiser && item->type_id() == FRIENDLY_CANCELLATION_NEWS::kind_id;
    EXPECT_EQ(cancellations, 1u);
}

TEST_F(Proposals, AProposalWhoseDayHasComeIsCalledOff)
{
    TEAM *organiser = add_club(home, 5000, league);
    TEAM *invited = add_club(home, 5000, idle_league);
    make_human(organiser);
    PROPOSED_FRIENDLY *late = match(organiser, invited, today().add_days(1));
    friendlies->submit_proposal(late, true, false, false, true, nullptr);
    PROPOSED_FRIENDLY *later = match(organiser, invited, today().add_days(2));
    friendlies->submit_proposal(later, true, false, false, true, nullptr);

    // The last answer comes on the day itself.
    set_today(today().add_days(1));
    // The date was tomorrow when proposed and is today when answered, so even a yes comes too
    // late. The proposal for the following day stays for the next step.
    friendlies->accept_invitation(late, 0);
    EXPECT_EQ(late, nullptr);
    EXPECT_EQ(find_friendly(organiser, invited), nullptr);
    EXPECT_EQ(news_for(organiser, FRIENDLY_CANCELLATION_NEWS::kind_id).size(), 1u);

    // No answer at all: the next daily step calls it off.
    set_today(today().add_days(1));
    friendlies->process_day();
    EXPECT_TRUE(friendlies->get_proposals().empty());
    // One item, not two: the item from the first call-off is no longer in the outgoing list after
    // the daily step.
    EXPECT_EQ(news_for(organiser, FRIENDLY_CANCELLATION_NEWS::kind_id).size(), 1u);
}

TEST_F(Proposals, AHumanOrganisersTournamentWaitsForAnotherSide)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    TEAM *invited[3] = {add_club(home, 5000, idle_league), add_club(home, 9000, idle_league),
                        add_club(home, 5000, idle_league)};
    PROPOSED_FRIENDLY *slot = cup(organiser, {invited[0], invited[1], invited[2]}, day);
    friendlies->submit_proposal(slot, true, false, true, true, nullptr);
    // The slot stays set, so the human can put another side in place of the one that refused, here
    // the side of 9000 with its gap of 4000. Answers already given are kept with their places.
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(friendlies->get_proposals().size(), 1u);
    // 0 is a refusal here, but a side that hasn't answered reads 0 as well, as the replacement
    // does further down.
    EXPECT_EQ(slot->get_answer(1), 0);
    EXPECT_TRUE(slot->has_accepted(invited[0]));
    EXPECT_FALSE(slot->has_accepted(invited[1]));
    EXPECT_TRUE(slot->has_accepted(invited[2]));
    EXPECT_FALSE(slot->has_accepted(organiser));

    // A computer organiser's proposal goes with the refusal.
    TEAM *computer = add_club(home, 5000, league);
    PROPOSED_FRIENDLY *other = cup(computer, {invited[0], invited[1], invited[2]}, day);
    friendlies->submit_proposal(other, true, false, true, true, nullptr);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(friendlies->get_proposals().size(), 1u);

    // Every side accepting makes the tournament.
    TEAM *replacement = add_club(home, 5000, idle_league);
    PROPOSED_FRIENDLY *edit = cup(organiser, {invited[0], replacement, invited[2]}, day);
    // Answers are carried over before the edit is submitted, since that call removes the old
    // version. Place 0 has the same side and keeps its 1; place 1 has a new side and starts at 0.
    edit->copy_answers(*slot);
    EXPECT_EQ(edit->get_answer(0), 1);
    EXPECT_EQ(edit->get_answer(1), 0);
    friendlies->submit_proposal(edit, true, true, false, true, slot);
    ASSERT_EQ(friendlies->get_proposals().size(), 1u);
    // edit is already in the list, and the second argument is false here. This round gets the
    // outstanding answer of the replacement, whose gap is 0, and the third yes turns the proposal
    // into a tournament.
    friendlies->submit_proposal(edit, false, false, true, true, nullptr);
    EXPECT_EQ(edit, nullptr);
    EXPECT_TRUE(friendlies->get_proposals().empty());
    EXPECT_TRUE(news_for(organiser, FRIENDLY_CANCELLATION_NEWS::kind_id).empty());
    EXPECT_EQ(friendlies->get_tournaments().size(), 1u);
}

TEST_F(Proposals, TourAnswersFollowPlaceAndDate)
{
    TEAM *organiser = add_club(home, 5000, league);
    TEAM *hosts[3] = {add_club(home, 5000, idle_league), add_club(home, 5000, idle_league),
                      add_club(home, 5000, idle_league)};
    std::unique_ptr<PROPOSED_FRIENDLY> earlier(tour(organiser, {hosts[0], hosts[1]}, {day, day.add_days(3)}));
    earlier->set_answer(0, 1);
    earlier->set_answer(1, 1);
    // Place 1 keeps its date but has another host, and hosts[1] moves to place 2 with a new date.
    // Neither keeps an answer; place 0, with the same host and date, does.
    std::unique_ptr<PROPOSED_FRIENDLY> edited(
        tour(organiser, {hosts[0], hosts[2], hosts[1]}, {day, day.add_days(3), day.add_days(5)}));
    edited->copy_answers(*earlier);
    EXPECT_EQ(edited->get_answer(0), 1);
    EXPECT_EQ(edited->get_answer(1), 0);
    EXPECT_EQ(edited->get_answer(2), 0);
    // A match is asked again.
    std::unique_ptr<PROPOSED_FRIENDLY> old_match(match(organiser, hosts[0], day));
    old_match->set_answer(0, 1);
    std::unique_ptr<PROPOSED_FRIENDLY> new_match(match(organiser, hosts[0], day));
    new_match->copy_answers(*old_match);
    EXPECT_EQ(new_match->get_answer(0), 0);
}

TEST_F(Proposals, PendingEntriesShowWhoPlaysAtHome)
{
    TEAM *organiser = add_club(home, 5000, league);
    TEAM *hosts[2] = {add_club(home, 5000, idle_league), add_club(home, 5000, idle_league)};
    TEAM *outsider = add_club(home, 5000, idle_league);
    PROPOSED_FRIENDLY *proposal = tour(organiser, {hosts[0], hosts[1]}, {day, day.add_days(3)});
    friendlies->submit_proposal(proposal, true, false, false, true, nullptr);
    PROPOSED_FRIENDLY *tournament =
        cup(add_club(home, 5000, idle_league), {outsider, add_club(home, 5000, idle_league), add_club(home, 5000, idle_league)},
            day.add_days(10));
    friendlies->submit_proposal(tournament, true, false, false, true, nullptr);

    auto touring = friendlies->get_pending_friendlies(organiser, day, day.add_days(5));
    ASSERT_NE(touring, nullptr);
    ASSERT_EQ(touring->size(), 2u);
    EXPECT_EQ((*touring)[0].opponent, hosts[0]);
    // A venue of 2 means away and 1 means at home, seen from the side asked about: the organiser
    // tours, so this entry is 2, and the host's entry below is 1.
    EXPECT_EQ((*touring)[0].venue, 2);
    EXPECT_EQ((*touring)[1].opponent, hosts[1]);
    auto hosting = friendlies->get_pending_friendlies(hosts[1], day, day.add_days(5));
    ASSERT_NE(hosting, nullptr);
    ASSERT_EQ(hosting->size(), 1u);
    EXPECT_EQ((*hosting)[0].opponent, organiser);
    EXPECT_EQ((*hosting)[0].venue, 1);
    EXPECT_EQ((*hosting)[0].date.get_days_since(day.add_days(3)), 0);

    // A tournament gives every day, whatever the range, with its name; the organiser is
    // at home and the invited sides take the fallback kick-off.
    auto outsiders = friendlies->get_pending_friendlies(outsider, day, day);
    ASSERT_NE(outsiders, nullptr);
    ASSERT_EQ(outsiders->size(), 2u);
    EXPECT_EQ((*outsiders)[1].venue, 2);
    // A tournament entry has no opponent, so a reader must expect null and use the name.
    EXPECT_EQ((*outsiders)[1].opponent, nullptr);
    EXPECT_STREQ((*outsiders)[1].name.get_text(), "Summer Cup");
    // A side with nothing pending gets null instead of an empty list, so callers must test the
    // pointer before using it.
    EXPECT_EQ(friendlies->get_pending_friendlies(add_club(home, 5000, nullptr), day, day.add_days(30)), nullptr);
}

TEST_F(Proposals, AClashOfATourBlockTakesTheWholeTour)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    TEAM *hosts[3] = {add_club(home, 5000, idle_league), add_club(home, 5000, idle_league),
                      add_club(home, 5000, idle_league)};
    add_national_side(home);
    PROPOSED_FRIENDLY *slot =
        tour(organiser, {hosts[0], hosts[1], hosts[2]}, {day, day.add_days(3), day.add_days(6)});
    friendlies->submit_proposal(slot, true, false, true, false, nullptr);
    EXPECT_EQ(slot, nullptr);
    for (TEAM *host : hosts)
        ASSERT_NE(find_friendly(host, organiser), nullptr);
    const TEAM_FIXTURE_BLOCK *block = organiser->find_fixture_block_at(day);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->kind, fixture_block_kinds::friendly_tour);
    // The block has a spare day at each end: with matches on days 0, 3 and 6 it runs from day -1
    // to day 7.
    EXPECT_EQ(block->start_date.get_days_since(day), -1);
    EXPECT_EQ(block->end_date.get_days_since(day.add_days(6)), 1);
    friendlies->get_outgoing_news().clear();

    FIXTURE clash;
    clash.competition = league;
    clash.home_team = organiser;
    clash.away_team = hosts[0];
    clash.date.assign_short_date(day.add_days(3));
    // Copied first, because resolve_block_clash removes the block and the pointer must not be read
    // afterwards.
    const int16_t key = block->key;
    manager->resolve_block_clash(block, clash);
    // The clash falls on the second match, but the matches on days 0 and 6 go with it.
    for (TEAM *host : hosts)
        EXPECT_EQ(find_friendly(host, organiser), nullptr);
    EXPECT_EQ(organiser->find_fixture_block(key), nullptr);
    // The organiser is the away side too, and hears once.
    const auto items = news_for(organiser, FRIENDLY_CANCELLATION_NEWS::kind_id);
    ASSERT_EQ(items.size(), 1u);
    const auto *news = static_cast<const FRIENDLY_CANCELLATION_NEWS *>(items[0]);
    EXPECT_EQ(news->kind, friendly_kinds::tour);
    EXPECT_EQ(news->tour_nation, home);
    EXPECT_EQ(news->teams[0], organiser);
    EXPECT_EQ(news->teams[1], hosts[0]);
    EXPECT_EQ(news->teams[2], organiser);
}

TEST_F(Proposals, KindsAndRanges)
{
    // Kinds 4 and 5 don't exist: the factory returns null for them and the name lookup leaves its
    // argument as it was, so a caller should set a default first.
    for (uint8_t kind = 0; kind < 6; ++kind) {
        const std::unique_ptr<PROPOSED_FRIENDLY> made = create_proposed_friendly(kind);
        EXPECT_EQ(made != nullptr, kind <= 3) << int(kind);
        if (made) {
            EXPECT_EQ(made->get_kind(), kind);
        }
        RAW_STRING name("unchanged");
        get_friendly_kind_name(kind, name);
        const char *expected[] = {"Friendly Match", "Tour", "Cup", "League", "unchanged", "unchanged"};
        EXPECT_STREQ(name.get_text(), expected[kind]);
        EXPECT_EQ(is_friendly_tour(kind), kind == 1);
        EXPECT_EQ(is_friendly_tournament(kind), kind == 2 || kind == 3);
    }
    EXPECT_EQ(get_tournament_days(2), 2);
    EXPECT_EQ(get_tournament_days(3), 3);
    EXPECT_EQ(get_tournament_days(7), 2);
    EXPECT_EQ(get_tournament_team_count(3), 4);
    EXPECT_EQ(get_tournament_team_count(0), 2);
    TEAM *team = add_club(home, 5000, league);
    EXPECT_TRUE(is_within_invitation_range(team, add_club(home, 6500, league)));
    EXPECT_FALSE(is_within_invitation_range(team, add_club(home, 6501, league)));
    // A tour without dates has no date; a typed name is cut at 64 characters.
    std::unique_ptr<PROPOSED_FRIENDLY> empty_tour = create_proposed_friendly(friendly_kinds::tour);
    // With an empty date list there is no first element to return; the year 1900 marks the result
    // as no real date.
    EXPECT_EQ(empty_tour->get_first_date().get_year(), 1900);
    std::unique_ptr<PROPOSED_FRIENDLY> league_proposal = create_proposed_friendly(friendly_kinds::league);
    league_proposal->set_name(RAW_STRING(std::string(80, 'x').c_str()));
    EXPECT_EQ(static_cast<PROPOSED_FRIENDLY_COMP *>(league_proposal.get())->get_name().get_length(), 64);
    league_proposal->set_dates({day});
    // A league takes three days, so one that starts on day 0 ends on day 2.
    EXPECT_EQ(league_proposal->get_last_date().get_days_since(day), 2);
}

} // namespace

TEST_F(Proposals, AnInvitationLeftUnansweredIsDecidedByTheReputationGapAndAnsweredOnesByTheManager)
{
    TEAM *organiser = add_club(home, 5000, league);
    make_human(organiser);
    // The invited side is human-run: its invitation waits; left unanswered, the friendly
    // manager declines only above a gap of 1500.
    const struct
    {
        int16_t reputation;
        bool accepted;
    } gaps[] = {{6500, true}, {6501, false}};
    for (const auto &c : gaps) {
        TEAM *invited = add_club(home, c.reputation, idle_league);
        make_human(invited);
        PROPOSED_FRIENDLY *slot = match(organiser, invited, day.add_days(10));
        ASSERT_TRUE(friendlies->submit_proposal(slot, true, false, false, false, nullptr));
        FRIENDLY_INVITATION_NEWS invitation;
        invitation.setup(*slot, 0);
        EXPECT_EQ(invitation.status(), NEWS_ITEM::needs_response);
        // Marking the item handled without a choice lets it decide by itself: a gap of 1500
        // accepts, 1501 rejects. The decision goes through to the proposal, which is why the
        // fixture and the empty list are checked next.
        EXPECT_TRUE(invitation.mark_handled(nullptr));
        EXPECT_EQ(invitation.status(), c.accepted ? FRIENDLY_INVITATION_NEWS::accept_response
                                                  : FRIENDLY_INVITATION_NEWS::reject_response)
            << c.reputation;
        EXPECT_EQ(find_friendly(organiser, invited) != nullptr, c.accepted) << c.reputation;
        EXPECT_TRUE(friendlies->get_proposals().empty());
        // With the proposal gone a question still open is closed unanswered.
        invitation.set_status(NEWS_ITEM::needs_response);
        // The status was put back to open by hand while the proposal is already gone, and recheck
        // then settles it without an answer.
        invitation.recheck(nullptr);
        EXPECT_EQ(invitation.status(), NEWS_ITEM::no_response);
        friendlies->get_outgoing_news().clear();
    }

    // The manager's own answer, applied for real, reaches the proposal whatever the gap.
    TEAM *invited = add_club(home, 9000, idle_league);
    make_human(invited);
    // Day 12 keeps clear of day 10, which the accepted friendly above has filled. The gap of 4000
    // would mean a refusal if the item were left to decide.
    PROPOSED_FRIENDLY *slot = match(organiser, invited, day.add_days(12));
    ASSERT_TRUE(friendlies->submit_proposal(slot, true, false, false, false, nullptr));
    HUMAN_NON_PLAYER answering;
    FRIENDLY_INVITATION_NEWS &invitation = *file_in_inbox(answering, std::make_unique<FRIENDLY_INVITATION_NEWS>());
    invitation.setup(*slot, 0);
    // The proposal is still listed, so recheck leaves the question open, unlike in the loop above.
    invitation.recheck(nullptr);
    EXPECT_EQ(invitation.status(), NEWS_ITEM::needs_response);
    answer_in_inbox(answering, invitation, FRIENDLY_INVITATION_NEWS::accept_response);
    EXPECT_EQ(invitation.status(), FRIENDLY_INVITATION_NEWS::accept_response);
    EXPECT_NE(find_friendly(organiser, invited), nullptr);
}
