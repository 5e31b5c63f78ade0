/*
 * Sends a block of club or nation records through a stream and turns each record into a line of
 * text for display. One switch, stream_kind, lists the fields of each kind; pack runs it with a
 * field writer and unpack with a field reader, so both directions share one order. Competitions,
 * persons and clubs are held as table indices and looked up in the global database, so streaming
 * fails while there is none. The text side picks a format, translates it first and fills its
 * tokens afterwards, while a record that is still none stays a dash.
 */
#include "managers/tcr_records.h"

#include "competitions/comp.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

// The record at the index of the table; none for -1 and for any index outside it.
template <class T> T *record_at(int32_t table_id, int32_t index)
{
    const DATABASE *database = get_database();
    if (!database || index < 0)
        return nullptr;
    // The cast also gives none when the record found is of another type than the caller asked for,
    // and a null record passes through it as null.
    return dynamic_cast<T *>(database->get_table(table_id)->get_record(index));
}

// The reverse of record_at: a missing record becomes -1, the value the index fields use for none.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

// The fields written in their stream forms: indices as the references of the records they
// name (none when they name nothing), so that a network reply carries what a client needs.
class FIELD_WRITER
{
public:
    // Only references are kept, so the writer must not outlive the stream or the database; pack
    // holds it as a local.
    FIELD_WRITER(DATA_STREAM &stream, const DATABASE &database) : stream(stream), database(database) {}

    // The method names match those of FIELD_READER because stream_kind is compiled against either
    // class: a field type added to one is needed in the other too. The arguments are const here so
    // that a const block can be written.
    bool byte(const uint8_t &value) { return stream.write_char(value); }
    bool word(const int16_t &value) { return stream.write_short(value); }
    bool number(const int32_t &value) { return stream.write_long(value); }
    bool real(const float &value) { return stream.write_float(value); }
    bool comp(const int32_t &index)
    {
        return database.write_comp_reference(record_at<COMP>(table_ids::competitions, index), stream);
    }
    bool person(const int32_t &index)
    {
        return database.write_person_reference(record_at<PERSON>(table_ids::persons, index), stream, 0);
    }
    bool club(const int32_t &index)
    {
        return DATABASE::write_club_reference(record_at<CLUB>(table_ids::clubs, index), stream);
    }
    bool fixture(const SHORT_FIXTURE &value) { return value.pack_fixed(stream); }
    bool date(const QV_SHORT_DATE &value) { return value.pack(stream); }
    bool run(const RUN_RECORD &value) { return value.pack(stream); }

private:
    DATA_STREAM &stream;
    const DATABASE &database;
};

// The counterpart of FIELD_WRITER, filling the fields through plain references. A record reference
// is resolved by the database and stored as the index of the record it gave back.
class FIELD_READER
{
public:
    FIELD_READER(DATA_STREAM &stream, DATABASE &database) : stream(stream), database(database) {}

    bool byte(uint8_t &value) { return stream.read_char(value); }
    bool word(int16_t &value) { return stream.read_short(value); }
    bool number(int32_t &value) { return stream.read_long(value); }
    bool real(float &value) { return stream.read_float(value); }
    bool comp(int32_t &index)
    {
        // Starting from null means that a reference which sets no record is stored as -1. The
        // index is assigned before the result is returned, so a failed read overwrites the old
        // index as well. The person and club readers work the same way.
        COMP *read = nullptr;
        const bool good = database.read_comp_reference(read, stream);
        index = index_of(read);
        return good;
    }
    bool person(int32_t &index)
    {
        PERSON *read = nullptr;
        const bool good = database.read_person_reference(read, stream);
        index = index_of(read);
        return good;
    }
    bool club(int32_t &index)
    {
        CLUB *read = nullptr;
        const bool good = database.read_club_reference(read, stream);
        index = index_of(read);
        return good;
    }
    bool fixture(SHORT_FIXTURE &value) { return value.unpack_fixed(stream); }
    bool date(QV_SHORT_DATE &value) { return value.unpack(stream); }
    bool run(RUN_RECORD &value) { return value.unpack(stream); }

private:
    DATA_STREAM &stream;
    DATABASE &database;
};

// In kind order: get_record_name takes entry kind - 1, so kind 6 reads entry 5, the average
// attendance. The array size is tied to last_kind: a longer list does not compile, but a shorter
// one would leave null pointers at its end.
const char *const record_names[TCR_RECORDS::last_kind] = {
    "Highest League Position",
    "Lowest League Position",
    "Highest Attendance",
    "Highest Gate Receipts",
    "Lowest Attendance",
    "Average Attendance",
    "Biggest Win",
    "Biggest League Win",
    "Biggest Defeat",
    "Highest Scoring Game",
    "Highest Scoring League Game",
    "Most Games Won in Row",
    "Most Games Lost in Row",
    "Most Games Without Losing",
    "Most Games Without Winning",
    "Top Goalscorer",
    "Top League Goalscorer",
    "Most Goals in Match",
    "Most Assists",
    "Highest Average Rating",
    "Most Man of Match",
    "Worst Discipline",
    "Most League Apps for Club",
    "Most League Goals for Club",
    "Youngest Player",
    "Oldest Player",
    "Most Capped Player",
    "Highest Transfer Fee Paid",
    "Highest Transfer Fee Received",
    "Total Transfer Spending",
    "Total Transfer Income",
    "Fans Player Of The Year",
};

// The crowd formats' key lacks the bracket after the fixture name's token, and the
// language files key on it as it is. Left so, the name's token would run on over the date
// and swallow it: the text shown gets the bracket back.
const char *const crowd_format = "<%number#1 - attendance> v <%team#1-short> <%fixture_name#1-short <%date#1-short>";
// The unclosed token and the next one; the bracket goes after the first's format.
const char *const unclosed_fixture_name = "<%fixture_name#1-short <%";
// The length of the first token up to its missing bracket: 2 for the opening, 12 for the name, 2
// for the number and 6 for the short form. The space and the next opening belong to the search
// text only.
constexpr int32_t unclosed_name_length = 22;

// Serves all four runs, kinds 12 to 15, although its number token speaks of games won. The two
// dates are told apart by token numbers 1 and 2.
const char *const run_format = "<%number#1 - games won in row> - <%date#1-short> to <%date#2-short>";

// Builds the season label in a text of its own and puts it into string token 1. The venue letter
// goes into the same token, so a format here carries a season or a venue but not both.
void insert_season(RAW_STRING &text, int16_t year, bool two_year_seasons)
{
    RAW_STRING label;
    format_season_years(static_cast<uint16_t>(year), two_year_seasons, label);
    text.insert_string(1, label);
}

void insert_person(RAW_STRING &text, int32_t index)
{
    text.insert_client(1, record_at<PERSON>(table_ids::persons, index), 0);
}

// The opponent, the venue letter, the fixture's name and its date, as the fixture lines
// show them.
void insert_fixture(RAW_STRING &text, const SHORT_FIXTURE &fixture, bool with_venue, bool name_as_link)
{
    text.insert_client(1, fixture.opponent, 0);
    // The crowd and gate receipts formats have no string token for a venue, so their callers pass
    // false.
    if (with_venue) {
        RAW_STRING venue;
        get_venue_letter(fixture.venue_code, venue);
        text.insert_string(1, venue);
    }
    text.insert_client(1, &fixture.name, name_as_link ? 0 : -1);
    text.insert_client(1, &fixture.date, -1);
}

// A fixture counts as recorded once it names a competition. Kinds 7 to 11, 25 and 26 are tested by
// this instead of by a number.
bool is_set(const SHORT_FIXTURE &fixture)
{
    return fixture.get_comp_index() >= 0;
}

// Years of age on the day of the match: a birthday counts from the day itself.
int32_t get_age_at(const QV_SHORT_DATE &birth, const QV_SHORT_DATE &day)
{
    // The difference in years is one too many until the birthday is reached. Born on 20 May 1980,
    // a player is 18 - 1 = 17 on 19 May 1998 and 18 on the 20th; in June the month test already
    // fails and nothing is taken off.
    int32_t age = day.get_year() - birth.get_year();
    const int32_t month = day.get_month();
    const int32_t birth_month = birth.get_month();
    if (month < birth_month || (month == birth_month && day.get_day_of_month() < birth.get_day_of_month()))
        --age;
    return age;
}

void set_crowd_text(RAW_STRING &text, int32_t attendance, const SHORT_FIXTURE &fixture)
{
    // The order matters: the bracket must go in while the tokens are still unfilled, because the
    // search looks for the token text itself. A translation that already closes the token gives no
    // match and is left as it is.
    text.translate(crowd_format, 0);
    const int32_t unclosed = text.find(RAW_STRING(unclosed_fixture_name), 0, true);
    // A match at position 40 puts the bracket at 62, right behind the token's format and ahead of
    // the space.
    if (unclosed >= 0)
        text.insert(unclosed + unclosed_name_length, ">", 1);
    text.insert_number(1, attendance);
    insert_fixture(text, fixture, false, true);
}

void set_result_text(RAW_STRING &text, const SHORT_FIXTURE &fixture)
{
    text.translate("<%scoreline#1-winner_loser> v <%team#1-short> (<%string#1 - venue e.g. H>) "
                   "<%fixture_name#1-short> <%date#1-short>",
                   0);
    // No scoreline is stored with the record; it is built here from the goals and the date the
    // fixture carries.
    const SCORELINE score(fixture.goals_for, fixture.goals_against, nullptr, fixture.date);
    text.insert_client(1, &score, -1);
    insert_fixture(text, fixture, true, true);
}

void set_run_text(RAW_STRING &text, const RUN_RECORD &run)
{
    // A run needs two games to have a span worth showing, so 0 and 1 appear as bare numbers
    // without dates. A run of 5 gets the count and both dates. Callers keep out -1, which would
    // otherwise be printed as a number.
    if (run.count < 2) {
        text.assign_number(run.count);
        return;
    }
    text.translate(run_format, 0);
    text.insert_number(1, run.count);
    text.insert_client(1, &run.start_date, -1);
    text.insert_client(2, &run.end_date, -1);
}

// The player, a count and the season; the count of goals, assists or awards.
void set_player_count_text(RAW_STRING &text, int32_t player, int32_t count, int16_t year, bool two_year_seasons)
{
    // The format with a season token is used only when there is a season to put in it, so a year
    // of 0 or -1 gives just the player and the count.
    if (year >= 1) {
        text.translate("<%person#1> - <%number#1 - goals> <%string#1 - season e.g. 1998/99>", 0);
        insert_season(text, year, two_year_seasons);
    } else {
        text.translate("<%person#1> - <%number#1 - goals>", 0);
    }
    insert_person(text, player);
    text.insert_number(1, count);
}

void set_age_text(RAW_STRING &text, int32_t player, const QV_SHORT_DATE &birth, const SHORT_FIXTURE &fixture)
{
    text.translate("<%person#1> - <%number#1 - age> v <%team#1-short> (<%string#1 - venue e.g. H>) "
                   "<%fixture_name#1 - fixture name e.g. FA Cup Final> <%date#1-short>",
                   0);
    insert_person(text, player);
    // The age is not stored but worked out from the birth date and the fixture's date, so it stays
    // the age on the day of the match however much later the text is built.
    text.insert_number(1, get_age_at(birth, fixture.date));
    insert_fixture(text, fixture, true, false);
}

void set_fee_text(RAW_STRING &text, int32_t fee, int32_t player, int32_t club, uint8_t part_exchange,
                  const QV_SHORT_DATE &date, bool paid)
{
    // Both 0 and 255, the none value from reset, mean that no part exchange is shown; any other
    // value, such as 1, adds the p/x mark.
    const bool exchange = part_exchange != 0 && part_exchange != 255;
    // The flag changes only the direction, from the selling club or to the buying one. All four
    // formats use the same tokens, so the inserts below serve each of them.
    if (paid)
        text.translate(exchange ? "<%cash#1-long-roundlarge> p/x - <%person#1> from <%club#1-short> - <%date#1-short>"
                                : "<%cash#1-long-roundlarge> - <%person#1> from <%club#1-short> - <%date#1-short>",
                       0);
    else
        text.translate(exchange ? "<%cash#1-long-roundlarge> p/x - <%person#1> to <%club#1-short> - <%date#1-short>"
                                : "<%cash#1-long-roundlarge> - <%person#1> to <%club#1-short> - <%date#1-short>",
                       0);
    text.insert_cash(1, CASH(fee));
    insert_person(text, player);
    text.insert_client(1, record_at<CLUB>(table_ids::clubs, club), 0);
    text.insert_client(1, &date, -1);
}

void set_total_text(RAW_STRING &text, int32_t amount, int16_t year)
{
    // The year goes in as a plain number and not as a season label, which is why this helper takes
    // no two-year setting. A year of 0 leaves the amount on its own.
    if (year != 0) {
        text.translate("<%cash#1-long-roundlarge> - <%number#1>", 0);
        text.insert_number(1, year);
    } else {
        text.translate("<%cash#1-long-roundlarge>", 0);
    }
    text.insert_cash(1, CASH(amount));
}

} // namespace

bool RUN_RECORD::pack(DATA_STREAM &stream) const
{
    // TCR_RECORD_STATE stores its four current runs in this form too, so a change here alters that
    // layout and its stored_size as well.
    return stream.write_long(count) && start_date.pack(stream) && end_date.pack(stream);
}

bool RUN_RECORD::unpack(DATA_STREAM &stream)
{
    return stream.read_long(count) && start_date.unpack(stream) && end_date.unpack(stream);
}

// These are the values get_record_text recognises as none: 255 goals turn into -1 when cast to
// int8_t, and a fee of -1 fails its test for 0 or more. Kinds 7 to 15 have no line here, being
// made up of fixtures and runs alone. A new scalar field has to be added here, as the constructor
// relies on this for its starting value.
void TCR_RECORDS::reset()
{
    highest_league_position = 255;
    highest_league_position_comp = -1;
    highest_league_position_year = -1;
    lowest_league_position = 255;
    lowest_league_position_comp = -1;
    lowest_league_position_year = -1;
    highest_attendance = -1;
    highest_gate_receipts = -1;
    lowest_attendance = -1;
    average_attendance = -1;
    average_attendance_year = -1;
    top_goalscorer_goals = 255;
    top_goalscorer = -1;
    top_goalscorer_year = -1;
    top_league_goalscorer_goals = 255;
    top_league_goalscorer = -1;
    top_league_goalscorer_year = -1;
    most_goals_in_match = 255;
    most_goals_in_match_player = -1;
    most_assists = 255;
    most_assists_player = -1;
    most_assists_year = -1;
    highest_average_rating = -1.0f;
    highest_average_rating_player = -1;
    highest_average_rating_appearances = 255;
    highest_average_rating_year = -1;
    most_man_of_match = 255;
    most_man_of_match_player = -1;
    most_man_of_match_year = -1;
    worst_discipline_yellow = 255;
    worst_discipline_red = 255;
    worst_discipline_player = -1;
    worst_discipline_year = -1;
    most_league_apps = -1;
    most_league_apps_player = -1;
    most_league_goals = -1;
    most_league_goals_player = -1;
    youngest_player = -1;
    oldest_player = -1;
    most_caps = -1;
    most_capped_player = -1;
    highest_fee_paid = -1;
    highest_fee_paid_player = -1;
    highest_fee_paid_club = -1;
    highest_fee_paid_part_exchange = 255;
    highest_fee_received = -1;
    highest_fee_received_player = -1;
    highest_fee_received_club = -1;
    highest_fee_received_part_exchange = 255;
    total_transfer_spending = -1;
    total_transfer_spending_year = -1;
    total_transfer_income = -1;
    total_transfer_income_year = -1;
    fans_player_of_the_year = -1;
    fans_player_of_the_year_year = -1;
}

// BLOCK is the const class when packing and the plain one when unpacking, with FIELDS the matching
// writer or reader. The order of fields within a kind is the stream format, and the && chain keeps
// it: fields are handled from left to right up to the first failure. Adding, dropping or moving a
// field changes the format for both directions at once.
template <class BLOCK, class FIELDS> bool TCR_RECORDS::stream_kind(BLOCK &b, FIELDS &f, uint8_t kind)
{
    switch (kind) {
    case 1:
        return f.byte(b.highest_league_position) && f.comp(b.highest_league_position_comp) &&
               f.word(b.highest_league_position_year);
    case 2:
        return f.byte(b.lowest_league_position) && f.comp(b.lowest_league_position_comp) &&
               f.word(b.lowest_league_position_year);
    case 3:
        return f.number(b.highest_attendance) && f.fixture(b.highest_attendance_fixture);
    case 4:
        return f.number(b.highest_gate_receipts) && f.fixture(b.highest_gate_receipts_fixture);
    case 5:
        return f.number(b.lowest_attendance) && f.fixture(b.lowest_attendance_fixture);
    case 6:
        return f.number(b.average_attendance) && f.word(b.average_attendance_year);
    case 7:
        return f.fixture(b.biggest_win);
    case 8:
        return f.fixture(b.biggest_league_win);
    case 9:
        return f.fixture(b.biggest_defeat);
    case 10:
        return f.fixture(b.highest_scoring_game);
    case 11:
        return f.fixture(b.highest_scoring_league_game);
    case 12:
        return f.run(b.most_won_in_row);
    case 13:
        return f.run(b.most_lost_in_row);
    case 14:
        return f.run(b.most_unbeaten);
    case 15:
        return f.run(b.most_winless);
    case 16:
        return f.byte(b.top_goalscorer_goals) && f.person(b.top_goalscorer) && f.word(b.top_goalscorer_year);
    case 17:
        return f.byte(b.top_league_goalscorer_goals) && f.person(b.top_league_goalscorer) &&
               f.word(b.top_league_goalscorer_year);
    case 18:
        return f.byte(b.most_goals_in_match) && f.person(b.most_goals_in_match_player) &&
               f.fixture(b.most_goals_in_match_fixture);
    case 19:
        return f.byte(b.most_assists) && f.person(b.most_assists_player) && f.word(b.most_assists_year);
    case 20:
        return f.real(b.highest_average_rating) && f.person(b.highest_average_rating_player) &&
               f.byte(b.highest_average_rating_appearances) && f.word(b.highest_average_rating_year);
    case 21:
        return f.byte(b.most_man_of_match) && f.person(b.most_man_of_match_player) &&
               f.word(b.most_man_of_match_year);
    case 22:
        return f.byte(b.worst_discipline_yellow) && f.byte(b.worst_discipline_red) &&
               f.person(b.worst_discipline_player) && f.word(b.worst_discipline_year);
    case 23:
        return f.word(b.most_league_apps) && f.person(b.most_league_apps_player);
    case 24:
        return f.word(b.most_league_goals) && f.person(b.most_league_goals_player);
    case 25:
        // The birth date travels as a field of its own, so the age shown later does not depend on
        // what the person's record holds. The oldest player is handled alike.
        return f.date(b.youngest_player_birth_date) && f.person(b.youngest_player) &&
               f.fixture(b.youngest_player_fixture);
    case 26:
        return f.date(b.oldest_player_birth_date) && f.person(b.oldest_player) && f.fixture(b.oldest_player_fixture);
    case 27:
        return f.word(b.most_caps) && f.person(b.most_capped_player);
    case 28:
        return f.number(b.highest_fee_paid) && f.person(b.highest_fee_paid_player) &&
               f.club(b.highest_fee_paid_club) && f.byte(b.highest_fee_paid_part_exchange) &&
               f.date(b.highest_fee_paid_date);
    case 29:
        return f.number(b.highest_fee_received) && f.person(b.highest_fee_received_player) &&
               f.club(b.highest_fee_received_club) && f.byte(b.highest_fee_received_part_exchange) &&
               f.date(b.highest_fee_received_date);
    case 30:
        return f.number(b.total_transfer_spending) && f.word(b.total_transfer_spending_year);
    case 31:
        return f.number(b.total_transfer_income) && f.word(b.total_transfer_income_year);
    case 32:
        return f.person(b.fans_player_of_the_year) && f.word(b.fans_player_of_the_year_year);
    // Selectors 0 and 33 to 254 add nothing after the selector byte and still succeed. 255 does
    // not get this far, as pack and unpack branch on it first.
    default:
        return true;
    }
}

bool TCR_RECORDS::pack(DATA_STREAM &stream, uint8_t selector) const
{
    // The database is checked before the selector goes out, so without one the stream stays
    // untouched.
    const DATABASE *database = get_database();
    if (!database || !stream.write_char(selector))
        return false;
    FIELD_WRITER fields(stream, *database);
    // Selector 6, for example, gives the selector byte, a 32-bit attendance and a 16-bit year, and
    // nothing else.
    if (selector != all_kinds)
        return stream_kind(*this, fields, selector);
    // The kinds follow one another with no numbers or lengths between them, so the reader depends
    // on the same order and the same last_kind. A failure ends the block at once, with the kinds
    // before it already written.
    for (uint8_t kind = first_kind; kind <= last_kind; ++kind)
        if (!stream_kind(*this, fields, kind))
            return false;
    return true;
}

bool TCR_RECORDS::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    uint8_t selector = 0;
    // The first byte decides what is read, so the caller need not know which form was sent. Kinds
    // the selector does not cover keep their values, which lets a single record be updated within
    // a block. A read that fails midway leaves the fields before it changed.
    if (!database || !stream.read_char(selector))
        return false;
    FIELD_READER fields(stream, *database);
    if (selector != all_kinds)
        return stream_kind(*this, fields, selector);
    for (uint8_t kind = first_kind; kind <= last_kind; ++kind)
        if (!stream_kind(*this, fields, kind))
            return false;
    return true;
}

bool TCR_RECORDS::get_record_name(int32_t kind, RAW_STRING &output)
{
    // The check must come before the lookup, since kind 0 would read entry -1.
    if (kind < first_kind || kind > last_kind)
        return false;
    output.translate(record_names[kind - 1], 0);
    return true;
}

bool TCR_RECORDS::get_record_text(int32_t kind, RAW_STRING &output, bool two_year_seasons) const
{
    // The dash goes in before anything else, so a case whose record is none can simply break and
    // leave it standing.
    output.assign_text("-");
    if (kind < first_kind || kind > last_kind)
        return false;
    switch (kind) {
    case 1:
    case 2: {
        const int32_t comp = kind == 1 ? highest_league_position_comp : lowest_league_position_comp;
        const int16_t year = kind == 1 ? highest_league_position_year : lowest_league_position_year;
        // The competition index tells whether there is a record; the position's own none value of
        // 255 is not looked at.
        if (comp < 0)
            break;
        // Format and inserts must match: the season is inserted only into the format that has a
        // token for it. The other texts with a season label follow the same pattern.
        if (year > 0) {
            output.translate("<%number#1-nth> in <%comp#1-short> <%string#1 - season year e.g. 1998/99>", 0);
            insert_season(output, year, two_year_seasons);
        } else {
            output.translate("<%number#1-nth> in <%comp#1-short>", 0);
        }
        output.insert_number(1, kind == 1 ? highest_league_position : lowest_league_position);
        output.insert_client(1, record_at<COMP>(table_ids::competitions, comp), 0);
        break;
    }
    case 3:
        // An attendance of 0 is a record like any other; only a negative number is none.
        if (highest_attendance >= 0)
            set_crowd_text(output, highest_attendance, highest_attendance_fixture);
        break;
    case 4:
        if (highest_gate_receipts < 0)
            break;
        // The literal is split after the escape because a hex escape takes in every hex digit that
        // follows, and the 1 of the amount would become part of it.
        output.translate("<%cash#1-roundlarge-long - gate receipts(e.g.\xA3"
                         "1,000,000)> v <%team#1-short> <%fixture_name#1-short> <%date#1-short>",
                         0);
        output.insert_cash(1, CASH(highest_gate_receipts));
        insert_fixture(output, highest_gate_receipts_fixture, false, true);
        break;
    case 5:
        if (lowest_attendance >= 0)
            set_crowd_text(output, lowest_attendance, lowest_attendance_fixture);
        break;
    case 6:
        if (average_attendance < 0)
            break;
        if (average_attendance_year >= 1) {
            output.translate("<%number#1> - <%string#1 - season year e.g. 1998/99>", 0);
            insert_season(output, average_attendance_year, two_year_seasons);
            output.insert_number(1, average_attendance);
        } else {
            // With no year the average stands alone as a bare number, so no format is translated.
            output.assign_number(average_attendance);
        }
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: {
        // The order must follow the kinds, as the entry is picked by kind - 7: kind 9 takes entry
        // 2, the biggest defeat.
        const SHORT_FIXTURE *fixtures[] = {&biggest_win, &biggest_league_win, &biggest_defeat, &highest_scoring_game,
                                           &highest_scoring_league_game};
        if (is_set(*fixtures[kind - 7]))
            set_result_text(output, *fixtures[kind - 7]);
        break;
    }
    case 12:
    case 13:
    case 14:
    case 15: {
        // Again in kind order, picked by kind - 12: kind 14 takes entry 2, the unbeaten run. A
        // count of 0 is shown, and only the -1 of a run never set leaves the dash.
        const RUN_RECORD *runs[] = {&most_won_in_row, &most_lost_in_row, &most_unbeaten, &most_winless};
        if (runs[kind - 12]->count >= 0)
            set_run_text(output, *runs[kind - 12]);
        break;
    }
    case 16:
        // The cast turns the none value 255 into -1. Counts from 0 to 127 are shown, and
        // everything above reads as negative and so as none. The other byte counts below are
        // tested through the same cast.
        if (static_cast<int8_t>(top_goalscorer_goals) >= 0)
            set_player_count_text(output, top_goalscorer, top_goalscorer_goals, top_goalscorer_year, two_year_seasons);
        break;
    case 17:
        if (static_cast<int8_t>(top_league_goalscorer_goals) >= 0)
            set_player_count_text(output, top_league_goalscorer, top_league_goalscorer_goals,
                                  top_league_goalscorer_year, two_year_seasons);
        break;
    case 18:
        if (static_cast<int8_t>(most_goals_in_match) < 0)
            break;
        output.translate("<%number#1 - goals> - <%person#1> v <%team#1-short> (<%string#1 - venue e.g. H>) "
                         "<%fixture_name#1 - e.g. FA Cup Final>{} <%date#1-short>",
                         0);
        output.insert_number(1, most_goals_in_match);
        insert_person(output, most_goals_in_match_player);
        insert_fixture(output, most_goals_in_match_fixture, true, true);
        break;
    case 19:
        if (static_cast<int8_t>(most_assists) >= 0)
            set_player_count_text(output, most_assists_player, most_assists, most_assists_year, two_year_seasons);
        break;
    case 20:
        // Compared with the exact none value set by reset, so a rating of 0 would still be shown.
        // Written as a negated test, it also treats a value that is not a number as none.
        if (!(highest_average_rating > -1.0f))
            break;
        if (highest_average_rating_year >= 1) {
            output.translate("<%person#1> - <%fraction#1-4.2 - average rating> (<%number#1 - appearances> apps) "
                             "<%string#1 - season e.g. 1998/99>",
                             0);
            insert_season(output, highest_average_rating_year, two_year_seasons);
        } else {
            output.translate("<%person#1> - <%fraction#1-4.2 - average rating> (<%number#1 - appearances> apps)", 0);
        }
        insert_person(output, highest_average_rating_player);
        output.insert_fraction(1, highest_average_rating);
        output.insert_number(1, highest_average_rating_appearances);
        break;
    case 21:
        // Unlike the goals and assists, a count of 0 is treated as no record here.
        if (static_cast<int8_t>(most_man_of_match) > 0)
            set_player_count_text(output, most_man_of_match_player, most_man_of_match, most_man_of_match_year,
                                  two_year_seasons);
        break;
    case 22:
        // The yellow count decides whether there is a record: both 0 and the none value 255 leave
        // the dash.
        if (static_cast<int8_t>(worst_discipline_yellow) <= 0)
            break;
        if (worst_discipline_year >= 1) {
            output.translate("<%person#1> - <%number#1 - yellow cards> yellow cards / <%number#2 - red cards> red cards "
                             "<%string#1 - season e.g. 1998/99>",
                             0);
            insert_season(output, worst_discipline_year, two_year_seasons);
        } else {
            output.translate("<%person#1> - <%number#1 - yellow cards> yellow cards / <%number#2 - red cards> red cards",
                             0);
        }
        insert_person(output, worst_discipline_player);
        output.insert_number(1, worst_discipline_yellow);
        output.insert_number(2, worst_discipline_red);
        break;
    case 23:
    case 24: {
        // Appearances and goals share one format, whose token speaks of appearances, and differ
        // only in the count and player chosen. The fields are signed 16-bit, so -1 needs no cast,
        // and 0 counts as none.
        const int16_t count = kind == 23 ? most_league_apps : most_league_goals;
        if (count <= 0)
            break;
        output.translate("<%person#1> - <%number#1 - appearances>", 0);
        insert_person(output, kind == 23 ? most_league_apps_player : most_league_goals_player);
        output.insert_number(1, count);
        break;
    }
    case 25:
        // The fixture is tested and not the player's index, because the age, the opponent and the
        // venue are all taken from it.
        if (is_set(youngest_player_fixture))
            set_age_text(output, youngest_player, youngest_player_birth_date, youngest_player_fixture);
        break;
    case 26:
        if (is_set(oldest_player_fixture))
            set_age_text(output, oldest_player, oldest_player_birth_date, oldest_player_fixture);
        break;
    case 27:
        if (most_caps < 0)
            break;
        output.translate("<%person#1> - <%number#1>", 0);
        insert_person(output, most_capped_player);
        output.insert_number(1, most_caps);
        break;
    case 28:
        // The last argument selects the wording: true here for a fee paid, with the club as the
        // seller, and false in the next case, with the club as the buyer.
        if (highest_fee_paid >= 0)
            set_fee_text(output, highest_fee_paid, highest_fee_paid_player, highest_fee_paid_club,
                         highest_fee_paid_part_exchange, highest_fee_paid_date, true);
        break;
    case 29:
        if (highest_fee_received >= 0)
            set_fee_text(output, highest_fee_received, highest_fee_received_player, highest_fee_received_club,
                         highest_fee_received_part_exchange, highest_fee_received_date, false);
        break;
    case 30:
        // A total of 0 is shown as an amount; only a negative one leaves the dash. The income
        // below is tested alike.
        if (total_transfer_spending >= 0)
            set_total_text(output, total_transfer_spending, total_transfer_spending_year);
        break;
    case 31:
        if (total_transfer_income >= 0)
            set_total_text(output, total_transfer_income, total_transfer_income_year);
        break;
    case 32:
        // The person's index is the only test for none, and the award's year does not appear in
        // the text.
        if (fans_player_of_the_year < 0)
            break;
        output.translate("<%person#1>", 0);
        insert_person(output, fans_player_of_the_year);
        break;
    }
    // True says that the kind exists, not that a record was found: a valid kind with no record
    // also ends here, with the dash as its text.
    return true;
}
