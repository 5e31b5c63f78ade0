/*
 * Turns quoted lines of text into changes to the loaded world: flags on persons, loans for clubs
 * and dated stadium moves. read_init_file runs the loop: read_config_line delivers one cleaned
 * line, read_quoted_field takes the keyword off its front, and the rest of the text goes to the
 * handler, which takes off its own values in the same way. A handler checks all its values before
 * it changes anything, so a rejected line leaves the world as it was. The database tables and the
 * finance manager must exist by then, because names are looked up in the one and loans and moves
 * are handed to the other.
 */
#include "managers/finance/init_file.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "managers/finance/finance_manager.h"
#include "managers/finance/loan.h"
#include "managers/finance/stadium_expansion.h"

#include <cstring>
#include <limits>

namespace {

const char *const file_name = "init";
const char *const file_type = ".cfg";

// Moves to a new ground are never dated before this year.
constexpr int32_t first_move_year = 2004;
// The move falls on a drawn day from 2 January on (0-based day of the year 1 to 364).
constexpr int32_t move_days = 364;

// Null both when there is no database and when the database has no such table, so callers test
// only the result.
DATABASE_TABLE *table(int32_t id)
{
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

// A signed 32-bit decimal number at the start of the text, after any blanks; what follows
// the digits is not looked at. False when there are no digits or the number is out of range.
bool parse_number(const char *text, int32_t &out)
{
    int32_t i = 0;
    while (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' || text[i] == '\v' ||
           text[i] == '\f')
        ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    // Summed in 64 bits and checked after each digit, so a long run of digits is refused before
    // the sum itself can overflow.
    int64_t value = 0;
    int32_t digits = 0;
    for (; text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        // The limit is one above the largest int32_t because the sign is applied later: 2147483648
        // has to pass here to allow -2147483648. Without a minus it is refused by the check after
        // the loop.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    if (digits == 0)
        return false;
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max())
        return false;
    // Written only on success; a caller's earlier value survives a failed parse.
    out = static_cast<int32_t>(value);
    return true;
}

// The first stadium in table order whose name equals the text exactly, or null. Where two stadiums
// share a name, the later one cannot be reached.
STADIUM *find_stadium_by_name(const char *name)
{
    DATABASE_TABLE *stadiums = table(table_ids::stadiums);
    if (!stadiums)
        return nullptr;
    const RAW_STRING wanted(name);
    for (int32_t i = 0; i < stadiums->get_count(); ++i) {
        auto *stadium = dynamic_cast<STADIUM *>(stadiums->get_record(i));
        if (stadium && stadium->name.equals(wanted))
            return stadium;
    }
    return nullptr;
}

void mark_every_person()
{
    DATABASE_TABLE *persons = table(table_ids::persons);
    if (!persons)
        return;
    // The flag is or-ed in, so a person's other flags stay and a repeated line changes nothing
    // more.
    for (int32_t i = 0; i < persons->get_count(); ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i)))
            person->set_flags(person->get_flags() | person_flags::set_at_new_game);
}

// The codes are single bits, so a caller can combine them in a mask. An unknown keyword gives 0,
// which matches no mask; upper and lower case count as different.
int32_t keyword_code(const char *keyword)
{
    if (std::strcmp(keyword, "ARSE") == 0)
        return init_keywords::arse;
    if (std::strcmp(keyword, "CLUB_DEBT") == 0)
        return init_keywords::club_debt;
    if (std::strcmp(keyword, "GROUND") == 0)
        return init_keywords::ground;
    return 0;
}

} // namespace

bool read_init_file(int32_t keyword_mask, bool all_keywords)
{
    FILE_STREAM file;
    if (!file.open_without_header(FOLDER(FOLDER::data_folder), FILE_NAME(file_name), FILE_TYPE(file_type), 0,
                                  FILE_STREAM::read_text))
        return false;
    INIT_LINE line;
    while (read_config_line(file, line)) {
        INIT_FIELD keyword;
        const char *rest = read_quoted_field(line, keyword);
        // A line with no whole quoted keyword ends here, and so does an overlong line, which
        // arrives as empty text.
        if (!rest)
            continue;
        const int32_t code = keyword_code(keyword);
        // With a mask of 6, CLUB_DEBT (2) and GROUND (4) pass and ARSE (1) is skipped. With
        // all_keywords an unknown keyword passes too, and falls through to the default case.
        if (!(code & keyword_mask) && !all_keywords)
            continue;
        switch (code) {
        case init_keywords::arse:
            mark_every_person();
            break;
        case init_keywords::club_debt:
            // The handler's answer is dropped on purpose of the loop: one rejected line does not
            // stop the lines after it.
            apply_club_debt(rest);
            break;
        case init_keywords::ground:
            apply_ground_move(rest);
            break;
        default:
            break;
        }
    }
    file.close();
    return true;
}

bool read_config_line(FILE_STREAM &file, INIT_LINE &line)
{
    int32_t length = 0;
    bool too_long = false;
    bool in_comment = false;
    for (;;) {
        // Kept as an int so that the end of the file (-1) stays distinct from the byte 0xFF (255).
        const int32_t c = file.read_char();
        if (c == -1)
            break;
        if (c == 0xFF) {
            // Nothing after it is read, by this call or a later one.
            while (file.read_char() != -1) {
            }
            break;
        }
        if (c == '\n') {
            in_comment = false;
            // Lines holding only blanks or a comment have stored nothing, so reading goes on to
            // the next one. An overlong line does end the call, although its text is gone.
            if (length > 0 || too_long)
                break;
            continue;
        }
        if (in_comment)
            continue;
        // Quotes are not looked at here, so a # inside a quoted value begins a comment as well.
        // Text already stored before it is kept.
        if (c == '#') {
            in_comment = true;
            continue;
        }
        if (length == 0 && !too_long && (c == '\t' || c == '\r' || c == ' '))
            continue;
        // Reached by the 1001st character; a line of exactly 1000 fits, and the last element of
        // the buffer is left for the terminator.
        if (length == init_line_size) {
            // The rest of the line is read and dropped with it.
            too_long = true;
            length = 0;
        }
        if (!too_long)
            line[length++] = static_cast<char>(c);
    }
    line[length] = 0;
    // An overlong line answers true with empty text, because false would make the caller's loop
    // stop as if the file had ended.
    return length > 0 || too_long;
}

// A null position gives null again, so callers can chain several calls and test only the last
// answer. After null the field may be unset or lack its terminator and must not be read.
const char *read_quoted_field(const char *position, INIT_FIELD &field)
{
    if (!position)
        return nullptr;
    while (*position && *position != '"')
        ++position;
    if (!*position)
        return nullptr;
    ++position;
    int32_t length = 0;
    for (; *position != '"'; ++position) {
        if (!*position)
            return nullptr;
        // Only leading blanks are dropped, and a tab is not among them: "  Bank" gives Bank, while
        // blanks inside or at the end stay.
        if (length == 0 && (*position == ' ' || *position == '\r' || *position == '\n'))
            continue;
        if (length == init_field_size)
            return nullptr;
        field[length++] = *position;
    }
    field[length] = 0;
    // Fields stand one character apart; a field that ends the text leaves its end.
    ++position;
    // For "12" "Bank" the answer points at the quote that opens Bank. Without a character between
    // the two fields, that opening quote itself would be stepped over.
    return *position ? position + 1 : position;
}

bool apply_club_debt(const char *rest)
{
    INIT_FIELD amount_text;
    INIT_FIELD club_name;
    INIT_FIELD months_text;
    INIT_FIELD lender;
    rest = read_quoted_field(rest, amount_text);
    rest = read_quoted_field(rest, club_name);
    rest = read_quoted_field(rest, months_text);
    rest = read_quoted_field(rest, lender);
    int32_t amount = 0;
    int32_t months = 0;
    // The position is tested first, since the texts are filled in only when all four fields were
    // found.
    if (!rest || !parse_number(amount_text, amount) || !parse_number(months_text, months))
        return false;
    // A debt of nothing or less would be a loan that pays the club every month, and a
    // term under half a year has no whole year to share the repayments over.
    const int64_t years = (int64_t(months) + 6) / 12;
    // Months are rounded to whole years, halves upwards: 5 gives 0 and is refused, 6 to 17 give 1,
    // 18 gives 2. The 64-bit sum keeps the added 6 from overflowing.
    if (amount <= 0 || years < 1)
        return false;
    CLUB *club = find_club_by_name(club_name);
    FINANCE_MANAGER *finances = get_finance_manager();
    if (!club || !finances)
        return false;
    // The debt is owed as a loan, not spent: the club starts from nothing, never in the red.
    if (CLUB_FINANCE_BASE *finance = club->get_finance(); finance && finance->get_balance() < 0)
        finance->set_money(0);
    // The comparison is exact, so "bank" in lower case counts as the chairman.
    const int32_t lender_kind =
        std::strcmp(lender, "Bank") == 0 ? lender_kinds::bank : lender_kinds::chairman;
    finances->setup_loan(club, amount, static_cast<int32_t>(years), lender_kind);
    return true;
}

bool apply_ground_move(const char *rest)
{
    INIT_FIELD club_name;
    INIT_FIELD present_name;
    INIT_FIELD new_name;
    INIT_FIELD year_text;
    rest = read_quoted_field(rest, club_name);
    rest = read_quoted_field(rest, present_name);
    rest = read_quoted_field(rest, new_name);
    rest = read_quoted_field(rest, year_text);
    if (!rest)
        return false;
    CLUB *club = find_club_by_name(club_name);
    STADIUM *present = find_stadium_by_name(present_name);
    STADIUM *moved_to = find_stadium_by_name(new_name);
    FINANCE_MANAGER *finances = get_finance_manager();
    // The club must be at the named present ground now. Stadiums are compared as records, not by
    // name, so a namesake found earlier in the table fails the test.
    if (!club || !present || !moved_to || !finances || club->get_stadium() != present)
        return false;
    int32_t year = 0;
    // A date keeps its year in 16 bits.
    if (!parse_number(year_text, year) || year > std::numeric_limits<uint16_t>::max())
        return false;
    // Earlier years, negative ones included, are raised and not refused: 1999 becomes 2004. With
    // the upper limit checked above, the year then fits the unsigned 16 bits of the date.
    if (year < first_move_year)
        year = first_move_year;
    RANDOM random;
    // A draw of 0 gives day 1, 2 January; a draw of 363 gives day 364, 31 December outside leap
    // years.
    const QV_SHORT_DATE date(static_cast<int16_t>(random.get_number(move_days) + 1),
                             static_cast<uint16_t>(year));
    // Set up completely before it is handed to the finance manager; it is not deleted here.
    auto *move = new STADIUM_EXPANSION;
    move->setup_ground_move(club, moved_to, date);
    finances->add_stadium_expansion(move);
    return true;
}

CLUB *find_club_by_name(const char *name)
{
    DATABASE_TABLE *clubs = table(table_ids::clubs);
    if (!clubs || !name)
        return nullptr;
    const RAW_STRING wanted(name);
    RAW_STRING club_name;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        if (!club)
            continue;
        // Clubs are compared by the text this call delivers; the string is reused from one club to
        // the next.
        club->get_text(club_name, nullptr);
        if (club_name.equals(wanted))
            return club;
    }
    return nullptr;
}
