/*
 * Checks the friendly manager as a whole: its daily step, the yearly collection of available
 * sides, the record of internationals, the kick-off and ground of a friendly, and its save file.
 * The calendar tests set the clock to chosen days, run process_day or a single collection and look
 * at what changed. The file tests build the bytes by hand from small writers, or compare a saved
 * file with one saved again after loading. Older layouts must load with what they hold, and
 * damaged ones must fail without a report, while a file that cannot be opened is reported.
 */
#include "friendly_world.h"

#include "foundation/file_stream.h"

namespace {

// Reads and writes the bytes of the save file behind its header, so tests can state the layout
// exactly. The writers below put numbers down low byte first.
class Friendlies : public FRIENDLY_FIXTURE
{
protected:
    fs::path make_folder(const char *name)
    {
        const fs::path path = root / name;
        fs::create_directories(path);
        return path;
    }

    // The bytes after the header, with the file's version.
    BYTES read_body(const fs::path &path, int16_t &version)
    {
        // A file that cannot be opened gives an empty body and leaves the version as the caller
        // set it. An ASSERT cannot be used here, since it returns nothing and this method has a
        // result.
        FILE_STREAM file;
        BYTES bytes;
        if (!file.open(folder_at(path), FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
            return bytes;
        version = file.get_version();
        uint8_t byte = 0;
        while (file.read_char(byte))
            bytes.push_back(byte);
        file.close();
        return bytes;
    }

    void write_body(const fs::path &path, int16_t version, const BYTES &body)
    {
        FILE_STREAM file;
        // A failed ASSERT leaves this helper only; the calling test goes on, and its load then
        // works on whatever is in the folder.
        ASSERT_TRUE(file.open(folder_at(path), FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0));
        // An empty body is written as a header alone, without asking for the data of an empty
        // vector.
        ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), static_cast<int32_t>(body.size())));
        ASSERT_TRUE(file.close());
    }

    // A value of 1000 becomes E8 03, and -1 becomes FF FF, since only the low 16 bits are kept.
    static void put_short(BYTES &bytes, int32_t value)
    {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    }
    static void put_long(BYTES &bytes, int32_t value)
    {
        put_short(bytes, value & 0xFFFF);
        put_short(bytes, (value >> 16) & 0xFFFF);
    }
    // One zero byte, then the team's place in its table as four bytes; no team is written as -1,
    // four bytes of FF.
    static void put_team(BYTES &bytes, const TEAM_BASE *team)
    {
        bytes.push_back(0);
        put_long(bytes, team ? team->get_index() : -1);
    }
    // Day of the year first, then the year. An unset date comes out as day 0 of 1900, the bytes 00
    // 00 6C 07.
    static void put_date(BYTES &bytes, const QV_SHORT_DATE &date)
    {
        put_short(bytes, date.get_day_of_year());
        put_short(bytes, date.get_year());
    }
};

// The eight rounds are rules, not fixed days: they move with the season so that the weekday stays
// the same. The first falls on 21 August in 2002 and on 20 August in 2003, a Wednesday both times.
TEST_F(Friendlies, InternationalDatesFallOnEachSeasonsDays)
{
    friendlies->setup_new_game();
    ASSERT_EQ(friendlies->get_international_dates().size(), 8u);
    FRIENDLY_COMP *comp = friendlies->get_friendly_comp();
    ASSERT_EQ(comp, find_comp_by_id(FRIENDLY_COMP::unique_id));
    EXPECT_EQ(comp->get_type_code(), comp_types::under_21_and_friendly);
    EXPECT_EQ(comp->get_kind(), 1);
    const struct
    {
        uint16_t season;
        int32_t round;
        // Months count from 0 and weekdays from Sunday as 1, so 7 is August and 4 is Wednesday.
        // The year is the calendar year: round 4 of season 2002 falls in February 2003.
        int32_t day, month, year, weekday;
        uint8_t slot;
    } cases[] = {
        {2002, 0, 21, 7, 2002, 4, 37},
        {2002, 4, 26, 1, 2003, 4, 55},
        {2002, 7, 31, 4, 2003, 7, 55},
        {2003, 0, 20, 7, 2003, 4, 37},
    };
    for (const auto &c : cases) {
        // The date is worked out from the season the competition holds at that moment, so the
        // season has to be set before asking.
        comp->set_season_year_value(c.season);
        QV_DATE date;
        uint8_t venue = 0;
        ASSERT_TRUE(manager->get_major_fixture_date(comp, c.round, -1, date, venue)) << c.season << " " << c.round;
        EXPECT_EQ(date.get_day_of_month(), c.day) << c.season << " " << c.round;
        EXPECT_EQ(date.get_month(), c.month) << c.season << " " << c.round;
        EXPECT_EQ(date.get_year(), c.year) << c.season << " " << c.round;
        EXPECT_EQ(date.get_day_of_week(), c.weekday) << c.season << " " << c.round;
        EXPECT_EQ(date.get_slot(), c.slot) << c.season << " " << c.round;
        EXPECT_EQ(venue, 1);
    }
}

TEST_F(Friendlies, FriendlyFixtureTakesTheHomeGroupsKickOffAndGround)
{
    TEAM *first = add_club(home, 5000, league);
    TEAM *second = add_club(home, 5000, league);
    RULE_GROUP_SETTINGS *settings = group->get_settings();
    ASSERT_NE(settings, nullptr);
    // Kick-offs are clock times written as numbers, 1945 for 19:45. A negative one is unset, and
    // Sunday then borrows Saturday's time.
    settings->weekday_kick_off = 1945;
    settings->saturday_kick_off = 1415;
    settings->sunday_kick_off = -1;

    // Today never holds a new friendly.
    add_friendly_fixture(today(), first, second, 0, -1);
    EXPECT_EQ(find_friendly(first, second), nullptr);

    const struct
    {
        QV_SHORT_DATE day;
        // Slots are quarters of an hour from 05:45. 14:15 is 34 quarters later, 19:45 is 56.
        uint8_t slot;
    } cases[] = {
        {QV_SHORT_DATE(190, 2002), 56}, // Wednesday 10 July: 19:45
        {QV_SHORT_DATE(200, 2002), 34}, // Saturday: 14:15
        {QV_SHORT_DATE(208, 2002), 34}, // Sunday takes Saturday's
    };
    for (const auto &c : cases) {
        // The 3 and the -1 come back as the fixture's match rules and block id below.
        add_friendly_fixture(c.day, first, second, 3, -1);
        const FIXTURE *fixture =
            manager->find_fixture(c.day, c.day, first, second, friendlies->get_friendly_comp(), false);
        ASSERT_NE(fixture, nullptr) << c.day.get_day_of_year();
        EXPECT_EQ(fixture->date.get_slot(), c.slot) << c.day.get_day_of_year();
        EXPECT_EQ(fixture->fixture_kind, 1);
        EXPECT_EQ(fixture->substitution_rule, 18);
        EXPECT_EQ(fixture->match_rules, 3);
        EXPECT_EQ(fixture->venue, first->get_stadium());
        EXPECT_EQ(fixture->block_id, -1);
    }

    // A side whose nation has no rule group plays at 19:30 at weekends, else 15:00.
    NATION *abroad = add_nation(800, "ABR");
    TEAM *visitor = add_club(abroad, 5000, nullptr);
    EXPECT_EQ(get_friendly_kick_off_slot(visitor, QV_SHORT_DATE(200, 2002)), 55);
    EXPECT_EQ(get_friendly_kick_off_slot(visitor, QV_SHORT_DATE(201, 2002)), 55);
    EXPECT_EQ(get_friendly_kick_off_slot(visitor, QV_SHORT_DATE(202, 2002)), 37);
    // 05:00 lies before the first slot at 05:45, so the result is held at 0 and does not go
    // negative.
    settings->saturday_kick_off = 500;
    EXPECT_EQ(get_friendly_kick_off_slot(first, QV_SHORT_DATE(200, 2002)), 0);
}

// The list is kept in order of the home nation's id, with repeated pairings stored again and not
// merged.
TEST_F(Friendlies, RecentInternationalsStayOrderedAndStopAtTheLimit)
{
    NATION *other = add_nation(700, "OTH");
    TEAM *sides[2] = {add_national_side(home), add_national_side(other)};
    FIXTURE fixture;
    fixture.date.assign_short_date(QV_SHORT_DATE(100, 2002));
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    friendlies->record_international(fixture);
    std::swap(fixture.home_team, fixture.away_team);
    friendlies->record_international(fixture);
    const auto &recent = friendlies->get_recent_internationals();
    ASSERT_EQ(recent.size(), 2u);
    // The match with 765 at home was recorded first, yet the one with 700 at home stands in front
    // of it: a new entry goes to its sorted place, not to the end.
    EXPECT_EQ(recent[0].home_nation_id, 700);
    EXPECT_EQ(recent[1].home_nation_id, 765);
    EXPECT_EQ(recent[1].year, 2002);

    // A second national side (not senior) and a club side record nothing.
    TEAM *under_21 = add_side(sides[0], 10, 3000);
    under_21->set_national(true);
    fixture.home_team = under_21;
    friendlies->record_international(fixture);
    EXPECT_EQ(recent.size(), 2u);

    fixture.home_team = sides[0];
    // Two entries and 1999 more make 2001. An entry is still taken while the list holds 2000 and
    // refused once it holds 2001, so the list can reach one more than 2000.
    for (int i = 0; i < 1999; ++i)
        friendlies->record_international(fixture);
    EXPECT_EQ(recent.size(), 2001u);
    friendlies->record_international(fixture);
    EXPECT_EQ(recent.size(), 2001u);
    for (size_t i = 1; i < recent.size(); ++i)
        EXPECT_LE(recent[i - 1].home_nation_id, recent[i].home_nation_id);
}

// Takes process_day through the days on which its parts run: collection on days 19 and 354, the
// scan for internationals on multiples of 50, arranging on multiples of 7. Days next to them show
// that nothing runs early. The clock is also set back within 2002, so the order of the blocks is
// not that of the year.
TEST_F(Friendlies, DailyStepRunsEachPartOnItsDays)
{
    friendlies->setup_new_game();
    auto *second_league = new TEST_COMP(102);
    second_league->set_nation(home);
    add(table_ids::competitions, second_league, 102);
    for (int i = 0; i < 3; ++i)
        add_club(home, static_cast<int16_t>(5000 + i), i == 0 ? league : second_league);
    group->set_season_start(QV_SHORT_DATE(220, 2002));

    // Friendlies switched off: nothing moves on any day, not even what has had its day.
    TEAM *kept = add_club(add_nation(800, "ABR"), 4000, nullptr);
    auto record = std::make_unique<AVAILABLE_FRIENDLY_TEAM>();
    record->team = kept;
    // This window ended in 2001 and the proposal below is for day 10, so both would be dropped if
    // the step ran on the days tried. That they stay shows the switch stops clearing up as well as
    // arranging.
    record->available_until = QV_SHORT_DATE(300, 2001);
    friendlies->get_available_teams().push_back(std::move(record));
    PROPOSED_FRIENDLY *waiting = create_proposed_friendly(friendly_kinds::match).release();
    waiting->organiser = kept;
    waiting->set_dates({QV_SHORT_DATE(10, 2002)});
    // The proposal was released from its owner before this call; the manager's list holds it from
    // here on.
    friendlies->submit_proposal(waiting, true, false, false, true, nullptr);
    game->set_enable_friendlies(0);
    for (const int16_t day : {0, 19, 50, 354}) {
        set_today(QV_SHORT_DATE(day, 2002));
        friendlies->process_day();
    }
    ASSERT_EQ(friendlies->get_available_teams().size(), 1u);
    EXPECT_EQ(friendlies->get_proposals().size(), 1u);
    // The year 1900 is the mark of no scan yet.
    EXPECT_EQ(friendlies->get_internationals_scanned_until().get_year(), 1900);
    friendlies->get_available_teams().clear();

    game->set_enable_friendlies(1);
    set_today(QV_SHORT_DATE(18, 2002));
    friendlies->process_day();
    EXPECT_TRUE(friendlies->get_available_teams().empty());
    set_today(QV_SHORT_DATE(19, 2002));
    friendlies->process_day();
    EXPECT_EQ(friendlies->get_available_teams().size(), 3u);
    // Three sides were collected and the value is 1, so it is not a count of sides.
    EXPECT_EQ(friendlies->get_clubs_to_arrange(), 1);
    // The proposal whose day passed while friendlies were off goes at the first step.
    EXPECT_TRUE(friendlies->get_proposals().empty());
    set_today(QV_SHORT_DATE(354, 2002));
    friendlies->process_day();
    // The window after the season start of 2002 is that of 2003.
    EXPECT_EQ(friendlies->get_available_teams().size(), 6u);

    // Day 101 is no multiple of 50 and must leave the scan date alone; day 150 is one and moves it
    // 300 days on.
    set_today(QV_SHORT_DATE(101, 2002));
    friendlies->process_day();
    EXPECT_EQ(friendlies->get_internationals_scanned_until().get_year(), 1900);
    set_today(QV_SHORT_DATE(150, 2002));
    friendlies->process_day();
    EXPECT_EQ(friendlies->get_internationals_scanned_until().get_days_since(QV_SHORT_DATE(150, 2002)), 300);

    // Day 7k arranges for the collected sides: their windows open within 30 days.
    set_today(QV_SHORT_DATE(182, 2002));
    friendlies->process_day();
    int32_t arranged = 0;
    for (const auto &record : friendlies->get_available_teams())
        arranged += record->friendlies_arranged;
    EXPECT_GT(arranged, 0);
}

// A window that ended yesterday goes and one that ends today stays. Internationals are dropped by
// year: on the first day of 2003 the match of 1999 goes, and those of 2000 and 2001 are kept.
TEST_F(Friendlies, NewYearDropsEndedWindowsAndOldInternationals)
{
    TEAM *sides[3] = {add_club(home, 5000, league), add_club(home, 6000, league), add_club(home, 7000, league)};
    const QV_SHORT_DATE untils[3] = {QV_SHORT_DATE(364, 2002), QV_SHORT_DATE(0, 2003), QV_SHORT_DATE(200, 2003)};
    for (int i = 0; i < 3; ++i) {
        auto record = std::make_unique<AVAILABLE_FRIENDLY_TEAM>();
        record->team = sides[i];
        record->available_until = untils[i];
        friendlies->get_available_teams().push_back(std::move(record));
    }
    NATION *other = add_nation(700, "OTH");
    FIXTURE fixture;
    fixture.home_team = add_national_side(home);
    fixture.away_team = add_national_side(other);
    for (const uint16_t year : {1999, 2000, 2001}) {
        fixture.date.assign_short_date(QV_SHORT_DATE(100, year));
        friendlies->record_international(fixture);
    }
    set_today(QV_SHORT_DATE(0, 2003));
    friendlies->process_day();
    const auto &records = friendlies->get_available_teams();
    ASSERT_EQ(records.size(), 2u);
    // Sorted: highest reputation first within the nation.
    EXPECT_EQ(records[0]->team, sides[2]);
    EXPECT_EQ(records[1]->team, sides[1]);
    ASSERT_EQ(friendlies->get_recent_internationals().size(), 2u);
    EXPECT_EQ(friendlies->get_recent_internationals()[0].year, 2000);
}

// A club's first team is taken whether its league is running or idle. Its reserves and under-21
// side come along only when the club's reputation is above 6000: 6001 brings them and 6000 does
// not. Sides of kind 3, national sides and clubs of other nations stay out.
TEST_F(Friendlies, CollectionTakesTheSidesOfTheWindow)
{
    group->set_season_start(QV_SHORT_DATE(220, 2002));
    NATION *abroad = add_nation(800, "ABR");
    TEAM *running = add_club(home, 3000, league);
    TEAM *idle = add_club(home, 3000, idle_league);
    TEAM *strong = add_club(home, 6001, league);
    TEAM *reserves = add_side(strong, 1, 3000);
    TEAM *under_21 = add_side(strong, 10, 3000);
    TEAM *b_team = add_side(strong, 3, 3000);
    TEAM *weak = add_club(home, 6000, league);
    TEAM *weak_reserves = add_side(weak, 1, 3000);
    TEAM *foreign = add_club(abroad, 5000, nullptr);
    TEAM *national = add_national_side(home);

    set_today(QV_SHORT_DATE(19, 2002));
    friendlies->collect_available_teams(home);
    const struct
    {
        const TEAM *team;
        bool taken;
    } cases[] = {
        {running, true}, {idle, true},          {strong, true},        {reserves, true}, {under_21, true},
        {b_team, false}, {weak_reserves, false}, {foreign, false},      {national, false},
    };
    auto find = [&](const TEAM *team) -> const AVAILABLE_FRIENDLY_TEAM * {
        for (const auto &record : friendlies->get_available_teams())
            if (record->team == team)
                return record.get();
        return nullptr;
    };
    for (const auto &c : cases)
        EXPECT_EQ(find(c.team) != nullptr, c.taken) << c.team->get_unique_id();
    const AVAILABLE_FRIENDLY_TEAM *record = find(running);
    ASSERT_NE(record, nullptr);
    // Counted back from the season start on day 220: the window opens 28 days before it, on day
    // 192, and closes 5 days before it, on day 215.
    EXPECT_EQ(record->available_from.get_value(), QV_SHORT_DATE(192, 2002).get_value());
    EXPECT_EQ(record->available_until.get_value(), QV_SHORT_DATE(215, 2002).get_value());

    // A second collection for the same window adds nobody twice.
    const size_t count = friendlies->get_available_teams().size();
    // A side is passed over if it already has a record for this window. A record for another
    // year's window does not stop it, as the collection on day 354 below shows.
    friendlies->collect_available_teams(home);
    EXPECT_EQ(friendlies->get_available_teams().size(), count);

    // Belgium's 42 days of pre-season give the 28 the window allows; a start that has
    // passed gives the window 364 days on.
    group->get_settings()->lead_in_days = 42;
    set_today(QV_SHORT_DATE(354, 2002));
    friendlies->collect_available_teams(home);
    record = nullptr;
    // The side now has two records, so the year of the closing day picks out the new one.
    for (const auto &r : friendlies->get_available_teams())
        if (r->team == running && r->available_until.get_year() == 2003)
            record = r.get();
    ASSERT_NE(record, nullptr);
    // 364 days are 52 full weeks, so the new start keeps its weekday. 220 + 364 is day 219 of
    // 2003, which puts the window from day 191 to day 214.
    EXPECT_EQ(record->available_from.get_value(), QV_SHORT_DATE(220, 2002).add_days(364 - 28).get_value());
    EXPECT_EQ(record->available_until.get_value(), QV_SHORT_DATE(220, 2002).add_days(364 - 5).get_value());
}

// The limit of 60 applies to each list separately and not to the nation as a whole, so an unplayed
// nation can supply more than 60 sides in one collection.
TEST_F(Friendlies, CollectionKeepsSixtyOfEachList)
{
    group->set_season_start(QV_SHORT_DATE(220, 2002));
    for (int i = 0; i < 65; ++i)
        add_club(home, 1000, idle_league);
    set_today(QV_SHORT_DATE(19, 2002));
    friendlies->collect_available_teams(home);
    EXPECT_EQ(friendlies->get_available_teams().size(), 60u);
    // Nobody of a played nation's idle league asks for arranging.
    EXPECT_EQ(friendlies->get_clubs_to_arrange(), 0);

    // An unplayed nation: 60 of the pool above 2000, then 60 of the rest.
    NATION *abroad = add_nation(800, "ABR");
    auto *abroad_group = new RULE_GROUP(rule_group_kinds::nation, abroad, nullptr);
    abroad_group->bind_entry_points();
    // The group has to be known to the manager and set on the nation, and its season start given,
    // before collecting: the window is counted from that start.
    rule_groups->add_group(abroad_group);
    abroad->set_rule_group(abroad_group);
    abroad_group->set_season_start(QV_SHORT_DATE(220, 2002));
    for (int i = 0; i < 70; ++i)
        add_club(abroad, static_cast<int16_t>(i < 62 ? 2001 : 2000), nullptr);
    friendlies->collect_available_teams(abroad);
    int32_t strong = 0;
    int32_t weak = 0;
    for (const auto &record : friendlies->get_available_teams())
        if (record->team->get_nation() == abroad)
            ++(record->team->get_reputation() > 2000 ? strong : weak);
    EXPECT_EQ(strong, 60);
    EXPECT_EQ(weak, 8);
}

// Fixes the layout byte for byte, so that a change in field order or width shows up here even when
// saving and loading still agree with each other.
TEST_F(Friendlies, FileAfterNewGameIsTheHeaderAndTwentyEightBytes)
{
    friendlies->setup_new_game();
    const fs::path path = make_folder("saved");
    ASSERT_TRUE(friendlies->save(folder_at(path)));
    int16_t version = 0;
    const BYTES expected = {
        0, 0, 0, 0,             // no available sides
        0, 0,                   // clubs to arrange, reserved
        0, 0,                   // no proposals
        0, 0, 0, 0,             // no tournaments
        8, 0, 0, 1, 2, 3, 4, 5, 6, 7, // the international dates' round ids
        0, 0, 0x6C, 0x07,       // scanned until: no date
        0, 0,                   // no recent internationals
    };
    EXPECT_EQ(read_body(path, version), expected);
    EXPECT_EQ(version, 5);
    // 12 bytes of header, then 4 + 2 + 2 + 4 + 10 + 4 + 2 = 28.
    EXPECT_EQ(fs::file_size(path / "friend_man.dat"), 12u + 28u);
}

// Fills the manager with a record, one proposal of each of three kinds and an international, then
// saves, loads and saves again. Equal files show that nothing the file holds is lost or altered on
// the way; the checks on the loaded objects cover what a field left out of both files would hide.
TEST_F(Friendlies, FileRoundTripKeepsEverything)
{
    friendlies->setup_new_game();
    TEAM *sides[3] = {add_club(home, 5000, league), add_club(home, 6000, league), add_club(home, 7000, league)};
    auto record = std::make_unique<AVAILABLE_FRIENDLY_TEAM>();
    record->team = sides[0];
    record->friendlies_arranged = 2;
    record->available_from = QV_SHORT_DATE(190, 2002);
    record->available_until = QV_SHORT_DATE(215, 2002);
    record->busy_dates = {QV_SHORT_DATE(195, 2002), QV_SHORT_DATE(199, 2002)};
    record->tour_nation = home;
    record->opponents = {sides[1]};
    friendlies->get_available_teams().push_back(std::move(record));

    PROPOSED_FRIENDLY *match = create_proposed_friendly(friendly_kinds::match).release();
    match->organiser = sides[0];
    match->match_rules = 2;
    match->set_organiser_hosts(0);
    static_cast<PROPOSED_FRIENDLY_MATCH *>(match)->set_opponent(sides[1]);
    match->set_dates({QV_SHORT_DATE(200, 2002)});
    friendlies->submit_proposal(match, true, false, false, true, nullptr);
    PROPOSED_FRIENDLY *tour = create_proposed_friendly(friendly_kinds::tour).release();
    tour->organiser = sides[1];
    tour->set_tour_nation(home);
    tour->set_invited_teams({sides[0], sides[2]});
    tour->set_answer(1, 1);
    tour->set_dates({QV_SHORT_DATE(201, 2002), QV_SHORT_DATE(204, 2002)});
    friendlies->submit_proposal(tour, true, false, false, true, nullptr);
    PROPOSED_FRIENDLY *cup = create_proposed_friendly(friendly_kinds::cup).release();
    cup->organiser = sides[2];
    // The last character lies above 127. It must survive being stored in two bytes and read back
    // without its sign being spread into the high byte.
    cup->set_name(RAW_STRING("The <%team#1> Trophy \xA3"));
    // The null is a place not yet filled. It has to keep its position, so that the places after it
    // and their answers would not move up.
    cup->set_invited_teams({sides[0], sides[1], nullptr});
    cup->set_dates({QV_SHORT_DATE(210, 2002)});
    friendlies->submit_proposal(cup, true, false, false, true, nullptr);

    NATION *other = add_nation(700, "OTH");
    FIXTURE fixture;
    fixture.date.assign_short_date(QV_SHORT_DATE(100, 2002));
    fixture.home_team = add_national_side(home);
    fixture.away_team = add_national_side(other);
    friendlies->record_international(fixture);

    const fs::path first = make_folder("first");
    const fs::path second = make_folder("second");
    ASSERT_TRUE(friendlies->save(folder_at(first)));
    FRIENDLY_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder_at(first)));
    ASSERT_TRUE(loaded.save(folder_at(second)));
    int16_t version = 0;
    const BYTES saved = read_body(first, version);
    EXPECT_EQ(read_body(second, version), saved);

    // Both managers must point at the one competition object in the database; the load finds it
    // again and does not make a second.
    EXPECT_EQ(loaded.get_friendly_comp(), friendlies->get_friendly_comp());
    ASSERT_EQ(loaded.get_available_teams().size(), 1u);
    const AVAILABLE_FRIENDLY_TEAM &copy = *loaded.get_available_teams()[0];
    EXPECT_EQ(copy.team, sides[0]);
    EXPECT_EQ(copy.friendlies_arranged, 2);
    EXPECT_EQ(copy.busy_dates.size(), 2u);
    // A side that has looked to tour keeps out of the next tours after a load too.
    EXPECT_EQ(copy.tour_nation, home);
    EXPECT_EQ(copy.opponents, std::vector<TEAM *>{sides[1]});
    ASSERT_EQ(loaded.get_proposals().size(), 3u);
    // The cast fails if the load rebuilt the proposal as another kind. The places 1 and 2 also
    // check that the proposals keep their order.
    const auto *tour_copy = dynamic_cast<const PROPOSED_FRIENDLY_TOUR *>(loaded.get_proposals()[1].get());
    ASSERT_NE(tour_copy, nullptr);
    EXPECT_EQ(tour_copy->tour_nation, home);
    EXPECT_EQ(tour_copy->get_answer(1), 1);
    const auto *cup_copy = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(loaded.get_proposals()[2].get());
    ASSERT_NE(cup_copy, nullptr);
    EXPECT_STREQ(cup_copy->get_name().get_text(), "The <%team#1> Trophy \xA3");
    EXPECT_EQ(cup_copy->get_invited(2), nullptr);
    EXPECT_EQ(loaded.get_international_dates().size(), 8u);
    EXPECT_EQ(loaded.get_recent_internationals().size(), 1u);
}

// Later versions add to the end of the layout, so the older bodies are beginnings of the newer
// ones. Versions 1 and 2 share one body; version 3 adds the international dates and the day
// scanned to.
TEST_F(Friendlies, OlderVersionsLoadWhatTheyHold)
{
    TEAM *side = add_club(home, 5000, league);
    BYTES common;
    // One listed side: its team, 3 friendlies arranged, its window, and two empty lists. The 1 and
    // 0 after that are the clubs to arrange and the reserved byte, followed by no proposals and no
    // tournaments.
    put_long(common, 1);
    put_team(common, side);
    common.push_back(3);
    put_date(common, QV_SHORT_DATE(190, 2002));
    put_date(common, QV_SHORT_DATE(215, 2002));
    common.push_back(0);
    common.push_back(0);
    common.push_back(1);
    common.push_back(0);
    put_short(common, 0);
    put_long(common, 0);
    BYTES version_3 = common;
    // Two round ids, 4 and 6, behind their count, then the day scanned to.
    put_short(version_3, 2);
    version_3.push_back(4);
    version_3.push_back(6);
    put_date(version_3, QV_SHORT_DATE(30, 2002));

    const fs::path path = make_folder("old");
    const struct
    {
        int16_t version;
        const BYTES *body;
        size_t dates;
    } cases[] = {{1, &common, 0}, {2, &common, 0}, {3, &version_3, 2}};
    for (const auto &c : cases) {
        write_body(path, c.version, *c.body);
        FRIENDLY_MANAGER loaded;
        ASSERT_TRUE(loaded.load(folder_at(path))) << c.version;
        ASSERT_EQ(loaded.get_available_teams().size(), 1u);
        EXPECT_EQ(loaded.get_available_teams()[0]->friendlies_arranged, 3);
        EXPECT_EQ(loaded.get_clubs_to_arrange(), 1);
        EXPECT_EQ(loaded.get_international_dates().size(), c.dates) << c.version;
        EXPECT_TRUE(loaded.get_recent_internationals().empty());
    }
    // A game of version 2 knows no international dates and arranges no internationals.
    write_body(path, 2, common);
    FRIENDLY_MANAGER old;
    ASSERT_TRUE(old.load(folder_at(path)));
    add_national_side(home);
    add_national_side(add_nation(700, "OTH"));
    set_today(QV_SHORT_DATE(200, 2002));
    // Two national sides are there and could be paired; without dates from the file the scan has
    // no day to put them on.
    old.scan_international_dates();
    EXPECT_EQ(find_friendly(nullptr, nullptr), nullptr);
}

// Builds bodies that each break one rule of the layout and expects the load to fail quietly. Sound
// bodies of versions 4 and 5 stand among them, to show that the shared beginning and end used for
// the others are not what makes them fail.
TEST_F(Friendlies, DamagedFilesFailTheLoad)
{
    TEAM *sides[2] = {add_club(home, 5000, league), add_club(home, 5000, league)};
    // The part up to the proposals: no sides, nothing to arrange, the reserved byte, then the
    // count of proposals the caller claims.
    auto head = [](int32_t proposals) {
        BYTES bytes;
        put_long(bytes, 0);
        bytes.push_back(0);
        bytes.push_back(0);
        put_short(bytes, proposals);
        return bytes;
    };
    // The part after the proposals: no tournaments, no international dates, no scan date, no
    // recent internationals. It takes its bytes by value, so the caller's own stay as they were.
    auto tail = [](BYTES bytes) {
        put_long(bytes, 0);
        put_short(bytes, 0);
        put_date(bytes, QV_SHORT_DATE());
        put_short(bytes, 0);
        return bytes;
    };
    // The part shared by the kinds of proposal: the organiser, a number of two bytes, then the
    // invited sides. The teams come first as a block and their answers after them, one byte each.
    auto base = [&](BYTES bytes, int32_t invited) {
        put_team(bytes, sides[0]);
        put_short(bytes, 0);
        bytes.push_back(static_cast<uint8_t>(invited));
        for (int32_t i = 0; i < invited; ++i)
            put_team(bytes, sides[1]);
        for (int32_t i = 0; i < invited; ++i)
            bytes.push_back(0);
        return bytes;
    };
    // A tour of two dates and one host.
    BYTES tour = head(1);
    tour.push_back(friendly_kinds::tour);
    // A tour starts with its nation, here none as -1, and carries a count of dates, because it has
    // one date for each host. Two dates with one host break that.
    put_short(tour, -1);
    tour.push_back(2);
    put_date(tour, QV_SHORT_DATE(200, 2002));
    put_date(tour, QV_SHORT_DATE(203, 2002));
    tour = tail(base(tour, 1));
    // A cup proposal whose stored kind is a league's.
    BYTES cup = head(1);
    cup.push_back(friendly_kinds::cup);
    put_date(cup, QV_SHORT_DATE(200, 2002));
    // A name of length 0 has no characters and no closing zero behind it; the kind follows at
    // once.
    put_long(cup, 0);
    cup.push_back(friendly_kinds::league);
    cup = tail(base(cup, 1));
    // A name longer than a manager may type.
    BYTES long_name = head(1);
    long_name.push_back(friendly_kinds::cup);
    put_date(long_name, QV_SHORT_DATE(200, 2002));
    put_long(long_name, 65);
    // 65 characters and a closing zero that the length does not count, 66 pairs of bytes in all.
    // The name is complete in the file, so the load fails over its length and not over missing
    // bytes.
    for (int i = 0; i <= 65; ++i)
        put_short(long_name, i < 65 ? 'a' : 0);
    long_name.push_back(friendly_kinds::cup);
    long_name = tail(base(long_name, 1));
    BYTES unknown_kind = head(1);
    unknown_kind.push_back(4);
    unknown_kind = tail(unknown_kind);
    BYTES tournament = head(0);
    put_long(tournament, 1);
    tournament.push_back(2);
    put_long(tournament, 5000);
    BYTES many_sides;
    // The count promises 1000 sides and the file ends right there.
    put_long(many_sides, 1000);
    // 60000 fills the unsigned 16 bits; read as a signed number it would be -5536. The load has to
    // fail in either reading, and not take a negative count for an empty list.
    BYTES many_proposals = tail(head(60000));
    BYTES no_organiser = head(1);
    no_organiser.push_back(friendly_kinds::match);
    put_date(no_organiser, QV_SHORT_DATE(200, 2002));
    no_organiser.push_back(1);
    put_team(no_organiser, nullptr);
    put_short(no_organiser, 0);
    no_organiser.push_back(0);
    no_organiser = tail(no_organiser);
    BYTES good = tail(head(0));
    // One listed side, then (from version 5) the nation it looked to tour, here none.
    BYTES one_side;
    put_long(one_side, 1);
    put_team(one_side, sides[0]);
    one_side.push_back(0);
    put_date(one_side, QV_SHORT_DATE(190, 2002));
    put_date(one_side, QV_SHORT_DATE(215, 2002));
    one_side.push_back(0);
    one_side.push_back(0);
    one_side.push_back(0);
    one_side.push_back(0);
    put_short(one_side, 0);
    one_side = tail(one_side);
    BYTES toured = one_side;
    // The nations to tour stand at the very end of the file, one for each listed side, and not
    // inside the side's record. A body of version 4 therefore becomes one of version 5 by adding
    // them, and a file without sides is the same in both.
    put_short(toured, -1);

    const fs::path path = make_folder("damaged");
    const struct
    {
        const char *what;
        int16_t version;
        const BYTES *body;
        bool loads;
    } cases[] = {
        {"a sound file", 4, &good, true},
        {"a sound file of version 5", 5, &good, true},
        {"a side of version 4, without its tour nation", 4, &one_side, true},
        {"a side of version 5 with its tour nation", 5, &toured, true},
        {"a side of version 5 cut before its tour nation", 5, &one_side, false},
        {"a version above 5", 6, &good, false},
        {"a tour whose dates and hosts differ", 4, &tour, false},
        {"a tournament proposal of another kind", 4, &cup, false},
        {"a tournament name beyond 64 characters", 4, &long_name, false},
        {"a proposal kind above 3", 4, &unknown_kind, false},
        {"a listed tournament", 4, &tournament, false},
        {"more sides than the file holds", 4, &many_sides, false},
        {"more proposals than the file holds", 4, &many_proposals, false},
        {"a proposal without organiser", 4, &no_organiser, false},
    };
    for (const auto &c : cases) {
        write_body(path, c.version, *c.body);
        // Cleared per case, so a report is put down to the body that caused it.
        clear_captured_reports();
        FRIENDLY_MANAGER loaded;
        EXPECT_EQ(loaded.load(folder_at(path)), c.loads) << c.what;
        EXPECT_TRUE(get_captured_reports().empty()) << c.what;
    }
}

TEST_F(Friendlies, UnopenableFilesAreReported)
{
    EXPECT_EQ(get_friendly_manager(), friendlies);

    const fs::path path = make_folder("gone");
    // The folder value is made while the folder exists and used again after it has been removed,
    // which is what makes the save fail.
    const FOLDER folder = folder_at(path);
    // The folder is there but empty, so it is the missing file that stops the load.
    EXPECT_FALSE(friendlies->load(folder));
    EXPECT_EQ(count_captured_reports("FRIENDLY_MANAGER::load() - cannot open save file"), 1);
    fs::remove_all(path);
    EXPECT_FALSE(friendlies->save(folder));
    EXPECT_EQ(count_captured_reports("FRIENDLY_MANAGER::save() - cannot open save file"), 1);

    // Without the rule-group manager there is no friendly manager to reach.
    rule_groups.reset();
    EXPECT_EQ(get_friendly_manager(), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

} // namespace
