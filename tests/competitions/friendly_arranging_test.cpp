/*
 * Checks how friendlies are arranged: finding an opponent, booking a day both sides have free,
 * filling a tour, and pairing national sides on their dates. Tests build sides, put availability
 * records straight into the manager's list where clubs are concerned, call a single step, and then
 * read the records, proposals or calendar it changed. Those records carry state from one call to
 * the next (opponents, busy dates, a count of friendlies), so tests that repeat a step clear
 * whatever would spoil the next try. Steps that draw at random get a seeded generator, and loops
 * over seeds check rules that must hold whatever is drawn.
 */
#include "friendly_world.h"

#include "foundation/random.h"

#include <functional>
#include <set>
#include <string>

namespace {

// Supplies a second league in the same nation and a short way to list a side as available without
// running the collection. The second league matters because sides of one division are not paired:
// a side of league needs an opponent from elsewhere, and without it the plain case of
// OpponentRules would find nobody.
class Arranging : public FRIENDLY_FIXTURE
{
protected:
    void SetUp() override
    {
        // The base has to run first, because friendlies and home are used straight after it.
        FRIENDLY_FIXTURE::SetUp();
        friendlies->setup_new_game();
        second_league = new TEST_COMP(102);
        second_league->set_nation(home);
        add(table_ids::competitions, second_league, 102);
    }

    // The returned reference survives later additions: the list holds pointers to separately
    // allocated records, so growing it moves pointers and not records. Clearing the list destroys
    // the records, and a reference taken before that must not be used again.
    AVAILABLE_FRIENDLY_TEAM &add_record(TEAM *team, const QV_SHORT_DATE &from, const QV_SHORT_DATE &until)
    {
        auto record = std::make_unique<AVAILABLE_FRIENDLY_TEAM>();
        record->team = team;
        record->available_from = from;
        record->available_until = until;
        friendlies->get_available_teams().push_back(std::move(record));
        return *friendlies->get_available_teams().back();
    }

    AVAILABLE_FRIENDLY_TEAM &add_record(TEAM *team) { return add_record(team, window_from, window_until); }

    // Days of the year count from 0, so day 190 of 2002 is 10 July and day 215 is 4 August.
    const QV_SHORT_DATE window_from{190, 2002};
    const QV_SHORT_DATE window_until{215, 2002};
    TEST_COMP *second_league = nullptr;
};

// Starts from two sides that would be paired and changes one circumstance per case, so a refusal
// can be put down to that change. Limits are tried on both sides where they are numbers: six
// friendlies pass and seven fail, 30 days pass and 31 fail.
TEST_F(Arranging, OpponentRules)
{
    NATION *far_region_nation = add_nation(801, "FAR");
    far_region_nation->set_region(new REGION);
    add(table_ids::regions, far_region_nation->get_region(), 5);
    const struct CASE
    {
        const char *what;
        // The second argument is the record looking for an opponent, the third the candidate it
        // may be given.
        std::function<void(Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &)> change;
        bool chosen;
    } cases[] = {
        {"a side free to play", [](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &) {}, true},
        {"a side with seven friendlies",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) { c.friendlies_arranged = 7; }, false},
        {"a side with six friendlies",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) { c.friendlies_arranged = 6; }, true},
        {"a side planning a tour",
         [this](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) { c.tour_nation = home; }, false},
        {"a used-up record",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) { c.team = nullptr; }, false},
        {"a side of the same league",
         [this](Arranging &, AVAILABLE_FRIENDLY_TEAM &r, AVAILABLE_FRIENDLY_TEAM &c) { c.team->set_division(league); },
         false},
        {"two sides of no league",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &r, AVAILABLE_FRIENDLY_TEAM &c) {
             // Both divisions are null and so equal, which counts as sharing a league; two clubs
             // without a division are refused like two of the same one.
             r.team->set_division(nullptr);
             c.team->set_division(nullptr);
         },
         false},
        {"an opponent already",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &r, AVAILABLE_FRIENDLY_TEAM &c) { r.opponents.push_back(c.team); },
         false},
        {"a window more than 30 days off",
         [this](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) {
             c.available_from = today().add_days(31);
         },
         false},
        {"a window 30 days off",
         [this](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) {
             // The distance is counted from today to the opening of the candidate's window, and 30
             // itself is still accepted.
             c.available_from = today().add_days(30);
         },
         true},
        {"a reserve side 1001 above the first team's",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &r, AVAILABLE_FRIENDLY_TEAM &c) {
             // The seeking side becomes the reserve side here, with 5000 against the first team's
             // 6001. The next case turns the kinds round, with a reserve candidate at 3999 against
             // 5000, so the limit has to work whichever of the two is looking.
             r.team->set_kind(1);
             c.team->set_reputation(static_cast<int16_t>(r.team->get_reputation() + 1001));
         },
         false},
        {"a first team 1001 above a reserve side",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &r, AVAILABLE_FRIENDLY_TEAM &c) {
             c.team->set_kind(1);
             c.team->set_reputation(static_cast<int16_t>(r.team->get_reputation() - 1001));
         },
         false},
        {"a ground beyond the reach of their reputations",
         [](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) { c.team->set_stadium(nullptr); },
         false},
        {"a nation of another region",
         [far_region_nation](Arranging &, AVAILABLE_FRIENDLY_TEAM &, AVAILABLE_FRIENDLY_TEAM &c) {
             // The nation is changed on the owning club, not on the team, so the rule has to
             // follow the team to its owner.
             static_cast<CLUB *>(c.team->get_owner())->set_nation(far_region_nation);
         },
         false},
    };
    for (const CASE &c : cases) {
        // Clubs of earlier cases stay in the database, but the search hands back records from this
        // list, so emptying it is enough to keep them out.
        friendlies->get_available_teams().clear();
        TEAM *own = add_club(home, 5000, league);
        TEAM *other = add_club(home, 5000, second_league);
        AVAILABLE_FRIENDLY_TEAM &record = add_record(own);
        AVAILABLE_FRIENDLY_TEAM &candidate = add_record(other);
        c.change(*this, record, candidate);
        RANDOM random(RANDOM_SEED(1, 2));
        AVAILABLE_FRIENDLY_TEAM *chosen = friendlies->choose_opponent(record, nullptr, 0, random, nullptr);
        EXPECT_EQ(chosen == &candidate, c.chosen) << c.what;
        if (chosen) {
            // Choosing is not a mere lookup: it writes both sides into each other's list of
            // opponents. That is what makes the case "an opponent already" bar a second meeting.
            EXPECT_EQ(record.opponents.back(), other) << c.what;
            EXPECT_EQ(candidate.opponents.back(), own) << c.what;
        }
    }
}

TEST_F(Arranging, BookingNeedsACommonWindow)
{
    TEAM *first = add_club(home, 5000, league);
    TEAM *second = add_club(home, 5000, second_league);
    const struct
    {
        int16_t gap;
        bool booked;
    } cases[] = {{-2, false}, {-1, true}, {0, true}};
    for (const auto &c : cases) {
        friendlies->get_available_teams().clear();
        AVAILABLE_FRIENDLY_TEAM &a = add_record(first, window_from, window_from);
        // The gap is the first side's only day minus the second side's opening day. With -1 the
        // windows are days 190 and 191 onwards: they do not touch, yet day 191 is booked. With -2
        // the second opens on day 192 and the booking fails. With 0 both hold day 190.
        AVAILABLE_FRIENDLY_TEAM &b =
            add_record(second, window_from.add_days(static_cast<int16_t>(-c.gap)), window_until);
        for (uint32_t seed = 0; seed < 5; ++seed) {
            // Without this the day booked for the previous seed would still be busy and the next
            // booking would be refused.
            a.busy_dates.clear();
            b.busy_dates.clear();
            RANDOM random(RANDOM_SEED(seed, seed + 7));
            QV_SHORT_DATE date;
            EXPECT_EQ(book_friendly_date(a, b, date, true, random), c.booked) << c.gap;
            if (c.booked) {
                // The later start is the only day drawn.
                EXPECT_EQ(date.get_days_since(b.available_from), 0) << c.gap;
                EXPECT_EQ(a.busy_dates.size(), 1u);
                EXPECT_EQ(b.busy_dates.size(), 1u);
            }
        }
        // Unlike the busy dates, this count is not reset between seeds, so five successful
        // bookings add up to 5.
        EXPECT_EQ(a.friendlies_arranged, c.booked ? 5 : 0) << c.gap;
    }
    // A day that has come is never booked.
    friendlies->get_available_teams().clear();
    // The two windows are the same single day, so the refusal can come only from that day being
    // today.
    AVAILABLE_FRIENDLY_TEAM &a = add_record(first, today(), today());
    AVAILABLE_FRIENDLY_TEAM &b = add_record(second, today(), today());
    RANDOM random(RANDOM_SEED(3, 4));
    QV_SHORT_DATE date;
    EXPECT_FALSE(book_friendly_date(a, b, date, true, random));
    EXPECT_EQ(a.friendlies_arranged, 0);
}

TEST_F(Arranging, AFreeDayNeedsTwoClearDaysEitherSide)
{
    TEAM *side = add_club(home, 5000, league);
    AVAILABLE_FRIENDLY_TEAM &record = add_record(side);
    record.busy_dates.push_back(QV_SHORT_DATE(200, 2002));
    // With day 200 busy, days 197 and 203 are free while 198 to 202 are not: two clear days must
    // lie between matches.
    for (int16_t apart = -3; apart <= 3; ++apart)
        EXPECT_EQ(record.is_free_on(QV_SHORT_DATE(200, 2002).add_days(apart), true), apart == -3 || apart == 3)
            << apart;
    // A clash in the calendar is kept as a busy day.
    auto *fixture = new FIXTURE;
    fixture->competition = league;
    fixture->home_team = side;
    fixture->away_team = add_club(home, 5000, league);
    fixture->fixture_kind = 2;
    fixture->date.assign_short_date(QV_SHORT_DATE(210, 2002));
    ASSERT_TRUE(manager->add_fixture(fixture, 1));
    // The question changes the record: the match found in the calendar on day 210 joins the busy
    // day 200, which is why the size becomes 2.
    EXPECT_FALSE(record.is_free_on(QV_SHORT_DATE(210, 2002), false));
    EXPECT_EQ(record.busy_dates.size(), 2u);
}

// A tour is made whole or not at all. When a later match finds no host, the bookings already made
// for the earlier ones have to be taken back from the touring side and from the hosts, or days
// would stay blocked for matches that do not exist.
TEST_F(Arranging, AFailedTourLeavesNoBookings)
{
    TEAM *touring = add_club(home, 9000, league);
    AVAILABLE_FRIENDLY_TEAM &record = add_record(touring);
    std::vector<AVAILABLE_FRIENDLY_TEAM *> hosts;
    // Two hosts fit the first two matches' bounds; none the third's.
    for (const int16_t reputation : {2000, 4000})
        hosts.push_back(&add_record(add_club(home, reputation, second_league)));
    // The two numbers are the first and last places of the nation's sides in the list of available
    // teams. The touring side sits at 0 and the hosts at 1 and 2, so the third host added below
    // lands at 3 and the run must be stretched to reach it.
    TOUR_NATION run{home, 1, 2};
    for (uint32_t seed = 0; seed < 10; ++seed) {
        PROPOSED_FRIENDLY_TOUR tour;
        tour.setup_from_available(record, 4);
        RANDOM random(RANDOM_SEED(seed, seed));
        EXPECT_FALSE(friendlies->fill_tour(tour, record, random, run, 4));
        EXPECT_EQ(record.friendlies_arranged, 0);
        EXPECT_TRUE(record.busy_dates.empty());
        for (const AVAILABLE_FRIENDLY_TEAM *host : hosts) {
            EXPECT_EQ(host->friendlies_arranged, 0);
            EXPECT_TRUE(host->busy_dates.empty());
        }
    }
    // With a third host it is made: host i takes match i at home.
    AVAILABLE_FRIENDLY_TEAM &third = add_record(add_club(home, 11000, second_league));
    run.last = 3;
    // The failed tries left the sides paired as opponents; a fresh start forgets that.
    record.opponents.clear();
    for (AVAILABLE_FRIENDLY_TEAM *host : hosts)
        host->opponents.clear();
    PROPOSED_FRIENDLY_TOUR tour;
    tour.setup_from_available(record, 3);
    RANDOM random(RANDOM_SEED(1, 1));
    ASSERT_TRUE(friendlies->fill_tour(tour, record, random, run, 3));
    EXPECT_EQ(tour.get_invited_count(), 3);
    EXPECT_EQ(tour.get_invited(2), third.team);
    EXPECT_EQ(record.friendlies_arranged, 3);
    // Tour matches may be two days apart, closer than the two clear days asked for a single
    // friendly, so the dates of one tour are not held to that rule among themselves.
    for (size_t i = 1; i < tour.dates.size(); ++i) {
        const int32_t gap = tour.dates[i].get_days_since(tour.dates[i - 1]);
        EXPECT_TRUE(gap == 2 || gap == 3) << gap;
    }
}

// Reputation decides how far a side may travel: 6000 is enough for a near nation, a nation of the
// second tier is taken up to 7000 and refused at 7001, and another continent needs 8500. A search
// over several nations may also come back empty.
TEST_F(Arranging, TourNations)
{
    TEAM *side = add_club(home, 9000, league);
    NATION *near_nation = add_nation(802, "NEA");
    NATION *tier_two = add_nation(803, "TWO", 6000, 2);
    auto *far_continent = new CONTINENT;
    add(table_ids::continents, far_continent, 9);
    NATION *far_nation = add_nation(804, "FAR", 6000, 1, far_continent);
    near_nation->set_modelled(true);
    tier_two->set_modelled(true);
    far_nation->set_modelled(true);
    const struct
    {
        int16_t reputation;
        NATION *nation;
        bool taken;
    } cases[] = {
        {5999, near_nation, false}, {6000, near_nation, true}, {7000, tier_two, true},
        {7001, tier_two, false},    {8499, far_nation, false}, {8500, far_nation, true},
    };
    for (const auto &c : cases) {
        side->set_reputation(c.reputation);
        const std::vector<TOUR_NATION> runs = {{c.nation, 0, 0}};
        RANDOM random(RANDOM_SEED(5, 6));
        const TOUR_NATION *chosen = friendlies->choose_tour_nation(side, runs, random);
        EXPECT_EQ(chosen != nullptr, c.taken) << c.reputation << " " << c.nation->get_unique_id();
    }
    // The side's own nation ends the search.
    const std::vector<TOUR_NATION> own = {{home, 0, 0}, {near_nation, 1, 1}};
    // At 9000 the near nation would suit the side, so an empty result comes from drawing its own
    // nation. It is enough that one of the 20 seeds does so.
    side->set_reputation(9000);
    int32_t found = 0;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        RANDOM random(RANDOM_SEED(seed, seed));
        const TOUR_NATION *chosen = friendlies->choose_tour_nation(side, own, random);
        EXPECT_TRUE(!chosen || chosen->nation == near_nation);
        found += chosen ? 1 : 0;
    }
    EXPECT_LT(found, 20);
}

TEST_F(Arranging, NoTourWhileEightGroupsArePlayedAndTheLeagueRests)
{
    // Seven added groups and the one the world already has make the eight asserted below; that
    // assertion guards the test against a change in the base world.
    for (int i = 0; i < 7; ++i) {
        auto *extra = new RULE_GROUP(rule_group_kinds::nation, add_nation(810 + i, "XTR"), nullptr);
        extra->active = 1;
        rule_groups->add_group(extra);
    }
    ASSERT_EQ(rule_groups->count_nation_groups(false), 8);
    NATION *abroad = add_nation(820, "ABR");
    abroad->set_modelled(true);
    // Reputation 9500 and four hosts from 1000 to 4000 are there so that the refusal does not come
    // from an empty field.
    AVAILABLE_FRIENDLY_TEAM &record = add_record(add_club(home, 9500, idle_league));
    for (int i = 0; i < 4; ++i)
        add_record(add_club(abroad, static_cast<int16_t>(1000 + 1000 * i), nullptr));
    friendlies->arrange_tours();
    EXPECT_EQ(record.tour_nation, nullptr);
    EXPECT_TRUE(friendlies->get_proposals().empty());
}

// The question depends on who is at home: nation 775 may visit another continent's side but not
// receive it, while a nation at 4999 from another continent is refused both ways.
TEST_F(Arranging, InternationalsPairNationsThatMayMeet)
{
    NATION *other = add_nation(700, "OTH");
    auto *far_continent = new CONTINENT;
    add(table_ids::continents, far_continent, 9);
    NATION *weak_far = add_nation(701, "WKF", 4999, 2, far_continent);
    NATION *weak_near = add_nation(702, "WKN", 4999, 2);
    NATION *bound = add_nation(775, "BND", 8000, 1, far_continent);
    TEAM *a = add_national_side(home);
    TEAM *b = add_national_side(other);
    const struct
    {
        TEAM *first;
        TEAM *second;
        bool may;
    } cases[] = {
        {a, b, true},
        {add_national_side(weak_far), a, false},
        {a, add_national_side(weak_far), false},
        {a, add_national_side(weak_near), true},
        {add_national_side(bound), a, false},
        {a, add_national_side(bound), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(friendlies->nations_may_meet(c.first, c.second), c.may)
            << c.first->get_nation()->get_unique_id() << " " << c.second->get_nation()->get_unique_id();

    FIXTURE played;
    played.home_team = a;
    played.away_team = b;
    played.date.assign_short_date(QV_SHORT_DATE(100, 2002));
    friendlies->record_international(played);
    EXPECT_FALSE(friendlies->nations_may_meet(a, b));
    // A recorded match bars the same pairing with the same side at home. The return match stays
    // open, so the two nations can still meet once the other way round.
    EXPECT_TRUE(friendlies->nations_may_meet(b, a));
}

TEST_F(Arranging, InternationalDatesArePairedOnceAndTheHorizonDayNotAgain)
{
    game->set_start_choice(0, QV_SHORT_DATE(150, 2002), nullptr);
    TEAM *first = add_national_side(home);
    TEAM *second = add_national_side(add_nation(700, "OTH"));
    set_today(QV_SHORT_DATE(150, 2002));
    friendlies->scan_international_dates();
    // Of two candidates the last keeps its place: the first in the table is at home.
    const FIXTURE *august = manager->find_fixture(QV_SHORT_DATE(232, 2002), QV_SHORT_DATE(232, 2002), first, second,
                                                  friendlies->get_friendly_comp(), false);
    ASSERT_NE(august, nullptr);
    EXPECT_EQ(august->home_team, first);
    // Day 150 plus 300 is day 450, which is day 85 of 2003.
    EXPECT_EQ(friendlies->get_internationals_scanned_until().get_days_since(QV_SHORT_DATE(150, 2002)), 300);
    // The pair meets once: the later dates would put the same side at home again.
    EXPECT_EQ(friendlies->get_recent_internationals().size(), 1u);

    // The horizon day is scanned again by the next scan: its fixtures bar every side that
    // played from a second friendly that day.
    add_national_side(add_nation(710, "THR"));
    add_national_side(add_nation(720, "FOU"));
    const QV_SHORT_DATE horizon = friendlies->get_internationals_scanned_until();
    set_today(QV_SHORT_DATE(200, 2002));
    friendlies->arrange_internationals(horizon);
    const size_t paired = friendlies->get_recent_internationals().size();
    EXPECT_GT(paired, 1u);
    // The date passed is the same as in the call before, so the number of recorded matches must
    // not grow.
    friendlies->arrange_internationals(horizon);
    EXPECT_EQ(friendlies->get_recent_internationals().size(), paired);
}

TEST_F(Arranging, NextYearsLateSummerDatesAreArrangedByTheScansThatReachThem)
{
    // The scans of the autumn and of New Year's Day, as the days of the year divisible by
    // 50 run them: the horizons of the first two already pass next year's August dates.
    game->set_start_choice(0, QV_SHORT_DATE(150, 2002), nullptr);
    add_national_side(home);
    for (int32_t i = 1; i < 8; ++i)
        add_national_side(add_nation(700 + i, ("N" + std::to_string(i)).c_str()));
    // Each scan looks 300 days ahead. From day 300 that reaches day 235 of 2003, past the August
    // date on 231 but short of the one on 241; from day 350 it reaches 285 and covers both.
    for (const QV_SHORT_DATE &day : {QV_SHORT_DATE(300, 2002), QV_SHORT_DATE(350, 2002), QV_SHORT_DATE(0, 2003)}) {
        set_today(day);
        friendlies->scan_international_dates();
    }
    QV_DATE from;
    from.assign_short_date(QV_SHORT_DATE(200, 2003));
    QV_DATE to;
    to.assign_short_date(QV_SHORT_DATE(260, 2003));
    // The world has no fixtures but the friendlies.
    std::unique_ptr<FIXTURE_LIST> summer(manager->collect_fixtures(from, to, false, nullptr, nullptr, false, -1, -1));
    std::set<int32_t> days;
    // The collected list is owned here and may be null, in which case the set stays empty and the
    // comparison below fails instead of the test crashing. A set keeps one entry for a day with
    // several matches.
    for (int32_t i = 0; summer && i < summer->get_count(); ++i)
        days.insert(QV_SHORT_DATE(summer->get(i)->date).get_day_of_year());
    // The Wednesday nearest 23 August and the Saturday nearest 2 September 2003.
    EXPECT_EQ(days, (std::set<int32_t>{231, 241}));
}

TEST_F(Arranging, AClubSidesPreSeasonIsArrangedTheSameAfterALoad)
{
    group->set_season_start(QV_SHORT_DATE(220, 2002));
    auto *third_league = new TEST_COMP(103);
    third_league->set_nation(home);
    add(table_ids::competitions, third_league, 103);
    ACTUAL_COMP *leagues[3] = {league, second_league, third_league};
    for (int i = 0; i < 9; ++i)
        add_club(home, static_cast<int16_t>(4000 + 300 * i), leagues[i % 3]);
    set_today(QV_SHORT_DATE(19, 2002));
    friendlies->process_day();
    ASSERT_EQ(friendlies->get_available_teams().size(), 9u);

    const fs::path path = root / "midsummer";
    fs::create_directories(path);
    set_today(QV_SHORT_DATE(180, 2002));
    // Saved before the first arranging, so that the load below returns to the same starting point.
    ASSERT_TRUE(friendlies->save(folder_at(path)));

    int32_t arranged = 0;
    // Runs day 182, a multiple of 7 and so an arranging day, and writes the outcome as text: per
    // record the count, the busy days, and whether it still has a team. Two runs can then be
    // compared at once, including the order of the records.
    auto arrange = [&]() {
        arranged = 0;
        set_today(QV_SHORT_DATE(182, 2002));
        friendlies->process_day();
        std::string summary;
        for (const auto &record : friendlies->get_available_teams()) {
            arranged += record->friendlies_arranged;
            summary += std::to_string(record->friendlies_arranged) + ":";
            for (const QV_SHORT_DATE &date : record->busy_dates)
                summary += std::to_string(date.get_day_of_year()) + ",";
            summary += record->team ? "t;" : "n;";
        }
        return summary;
    };
    const std::string first = arrange();
    EXPECT_GT(arranged, 0);

    // A new calendar and manager, as a loaded game has them.
    manager = new COMP_MANAGER;
    // The groups must be given fixture groups again, found or added once the new manager is in
    // place, before the calendar is laid out. The friendlies pointer is fetched anew as well,
    // because it belonged to the manager just replaced.
    rule_groups->set_comp_manager(manager);
    rule_groups->get_group(0)->set_fixture_group(find_or_add_fixture_group(0, nullptr, nullptr));
    group->set_fixture_group(find_or_add_fixture_group(rule_group_kinds::nation, home, nullptr));
    manager->lay_out(2002);
    friendlies = manager->get_friendly_manager();
    ASSERT_TRUE(friendlies->load(folder_at(path)));
    EXPECT_EQ(arrange(), first);
}

} // namespace
