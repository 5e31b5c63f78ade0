// The start-of-game file "init.cfg": its line and field rules, and what its keywords do
// to a world.
#include "finance_world.h"
#include "scoped_variable.h"
#include "temp_folder.h"

#include "database/persons/actual_non_player.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/finance/init_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace finance_test;
namespace fs = std::filesystem;

namespace {

// A program folder of the test's own, with the data folder beside it.
class InitFile : public ::testing::Test
{
protected:
    // The variable names the "bin" folder while the test's file is written to its sibling "data",
    // so a successful read also shows that the data folder is found from the program folder.
    InitFile() : program_variable("BW4_PROGRAM_FOLDER", (temp.path / "bin").string())
    {
        fs::create_directories(temp.path / "bin");
        fs::create_directories(temp.path / "data");
    }

    void write(const std::string &text)
    {
        // Binary mode keeps "\r\n" and bytes such as 0xFF exactly as given. Opening truncates the
        // file, so each call replaces the previous text, and the stream is closed on return,
        // before anything reads it.
        std::ofstream out(temp.path / "data" / "init.cfg", std::ios::binary);
        out << text;
    }

    // Gives the lines as the reader delivers them. A failed open returns a marker line, so it
    // cannot be mistaken for an empty file.
    std::vector<std::string> lines_of(const std::string &text)
    {
        write(text);
        FILE_STREAM file;
        std::vector<std::string> lines;
        if (!file.open_without_header(FOLDER(FOLDER::data_folder), FILE_NAME("init"), FILE_TYPE(".cfg"), 0,
                                      FILE_STREAM::read_text))
            return {"(not opened)"};
        INIT_LINE line;
        // The size limit ends the loop if the reader should fail to report the end of the file.
        while (read_config_line(file, line) && lines.size() < 100)
            lines.emplace_back(line);
        file.close();
        return lines;
    }

    // Names are not checked for duplicates; one test relies on two clubs sharing one.
    CLUB *add_named_club(const char *name, int32_t balance = 0)
    {
        CLUB *club = world.add_club(6000, balance);
        club->short_name = name;
        return club;
    }

    PERSON *add_person()
    {
        auto *person = new ACTUAL_NON_PLAYER;
        world.add(table_ids::persons, person, world.next_id++);
        return person;
    }

    LOAN *only_loan()
    {
        EXPECT_EQ(world.finances.get_loans().get_count(), 1);
        return world.finances.get_loans().get_count() == 1 ? world.finances.get_loans().get(0) : nullptr;
    }

    // Member order matters: the folder must exist before program_variable takes its path, and the
    // variable is set before the world is built.
    TEMP_FOLDER temp;
    SCOPED_VARIABLE program_variable;
    FINANCE_WORLD world;
};

// ---- lines and fields

TEST_F(InitFile, LinesDropLeadingBlanksCommentsAndEmptyLines)
{
    const std::string thousand(1000, 'x');
    // Blanks are dropped only at the start of a line, so "ARSE" keeps its two trailing spaces and
    // "A\r" its carriage return, while a line of just "\r" vanishes. The literal after \xFF is
    // split because B is a hex digit and would otherwise join the escape.
    const struct { std::string text; std::vector<std::string> lines; } cases[] = {
        {"", {}},
        {"# a note\n\n  \t \r\n# another", {}},
        {"  \tARSE  \n\n\nX", {"ARSE  ", "X"}},
        {"A # a note\n# whole line\nB\n", {"A ", "B"}},
        {"\r\nA\r\nB\r\n", {"A\r", "B\r"}},
        // 0xFF ends the file, in a comment too; other high bytes are text.
        {"A\xFF" "B\n", {"A"}},
        {"#\xFF\nA", {}},
        {"\xE9t\xE9", {"\xE9t\xE9"}},
        // A line of 1,000 characters is kept; a longer one comes back empty, its rest
        // dropped rather than read as a line of its own.
        {thousand + "\n" + thousand + "yz\nZ", {thousand, "", "Z"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lines_of(c.text), c.lines) << c.text.substr(0, 40);
}

TEST(InitFileFields, FieldsAreQuotedAndOneCharacterApart)
{
    const std::string hundred(100, 'f');
    // In the second case the text before the first quote is passed over, "a" is taken, and the
    // closing quote and the blank after it are skipped, leaving the second field ready for the
    // next call. A field holds at most 100 characters; one more makes the read fail instead of
    // cutting it short.
    const struct { std::string text; bool found; std::string field; std::string rest; } cases[] = {
        {"\"ARSE\"", true, "ARSE", ""},
        {"CLUB \"a\" \"b\"", true, "a", "\"b\""},
        {"\" \r\nLeeds United \"", true, "Leeds United ", ""},
        // Only blanks and line ends go before a field.
        {"\"\tx\"", true, "\tx", ""},
        // The character after the closing quote is skipped, whatever it is.
        {"\"a\"\"b\"", true, "a", "b\""},
        {"\"" + hundred + "\"", true, hundred, ""},
        {"\"" + hundred + "g\"", false, "", ""},
        {"ARSE", false, "", ""},
        {"\"open", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto &c : cases) {
        INIT_FIELD field = "unchanged";
        const char *rest = read_quoted_field(c.text.c_str(), field);
        ASSERT_EQ(rest != nullptr, c.found) << c.text;
        // A null result leaves nothing to compare, and building a string from it would be invalid.
        if (!rest)
            continue;
        EXPECT_EQ(std::string(field), c.field) << c.text;
        EXPECT_EQ(std::string(rest), c.rest) << c.text;
    }
}

// ---- the file

TEST_F(InitFile, AMissingFileIsFalseAndAnEmptyOneChangesNothing)
{
    // Shows whether a keyword was applied: the "ARSE" in the second text is behind a comment sign
    // and must leave the flags at 0.
    PERSON *person = add_person();
    // The fixture creates the folders but no file, so this call comes before the first write.
    EXPECT_FALSE(read_init_file(7, true));
    for (const char *text : {"", "# nothing but notes\n\n   \n#\"ARSE\"\n"}) {
        write(text);
        EXPECT_TRUE(read_init_file(7, true)) << text;
        EXPECT_EQ(person->get_flags(), 0) << text;
        EXPECT_EQ(world.finances.get_loans().get_count(), 0) << text;
    }
}

TEST_F(InitFile, TheMaskChoosesTheKeywordsApplied)
{
    add_named_club("Rovers");
    PERSON *first = add_person();
    PERSON *second = add_person();
    // A flag set beforehand shows that the keyword adds its own flag and keeps those already
    // there.
    second->set_flags(person_flags::holds_work_permit);
    write("\"ARSE\"\n\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"12\" \"Bank\"\n");

    // The file holds both keywords, yet the persons stay untouched because only the debt bit is in
    // the mask.
    EXPECT_TRUE(read_init_file(init_keywords::club_debt, false));
    EXPECT_EQ(first->get_flags(), 0);
    EXPECT_EQ(world.finances.get_loans().get_count(), 1);

    EXPECT_TRUE(read_init_file(init_keywords::arse | init_keywords::club_debt, false));
    EXPECT_EQ(first->get_flags(), person_flags::set_at_new_game);
    EXPECT_EQ(second->get_flags(), person_flags::holds_work_permit | person_flags::set_at_new_game);
    // The same debt line was applied by both reads, so a second loan is added, not merged with the
    // first.
    EXPECT_EQ(world.finances.get_loans().get_count(), 2);
}

TEST_F(InitFile, AClubDebtIsALoanOfTheNamedLenderAndTerm)
{
    // Months become years by rounding to the nearest: 18 gives 2, 17 and 6 give 1, and 5 gives 0,
    // which makes no loan. The lender's name is matched with its case, so "bank" counts as the
    // chairman, like any other name. The largest 32-bit term comes out as 80 years.
    const struct { const char *line; bool made; uint8_t lender; int32_t years; } cases[] = {
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"18\" \"Bank\"", true, lender_kinds::bank, 2},
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"17\" \"bank\"", true, lender_kinds::chairman, 1},
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"6\" \"Mr Smith\"", true, lender_kinds::chairman, 1},
        // Extra text after the digits is not looked at.
        {"\"CLUB_DEBT\" \"1000000 pounds\" \"Rovers\" \"36 months\" \"Bank\"", true, lender_kinds::bank, 3},
        // Passed over: no debt, a term of no whole year, numbers that do not convert or
        // do not fit, an unknown club, unquoted or missing values.
        {"\"CLUB_DEBT\" \"-5\" \"Rovers\" \"12\" \"Bank\"", false, 0, 0},
        {"\"CLUB_DEBT\" \"0\" \"Rovers\" \"12\" \"Bank\"", false, 0, 0},
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"5\" \"Bank\"", false, 0, 0},
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"-30\" \"Bank\"", false, 0, 0},
        {"\"CLUB_DEBT\" \"a lot\" \"Rovers\" \"12\" \"Bank\"", false, 0, 0},
        {"\"CLUB_DEBT\" \"3000000000\" \"Rovers\" \"12\" \"Bank\"", false, 0, 0},
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"2147483647\" \"Bank\"", true, lender_kinds::bank, 80},
        {"\"CLUB_DEBT\" \"1000000\" \"rovers\" \"12\" \"Bank\"", false, 0, 0},
        {"CLUB_DEBT 1000000 Rovers 12 Bank", false, 0, 0},
        {"\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"12\"", false, 0, 0},
    };
    CLUB *club = add_named_club("Rovers");
    for (const auto &c : cases) {
        // Each case starts without loans, so the count below belongs to its own line.
        world.finances.get_loans().clear(true, true);
        write(std::string(c.line) + "\n");
        // A line that is passed over does not make the read fail; the result is true for every
        // case.
        EXPECT_TRUE(read_init_file(init_keywords::arse | init_keywords::club_debt, false));
        ASSERT_EQ(world.finances.get_loans().get_count(), c.made ? 1 : 0) << c.line;
        if (!c.made)
            continue;
        const LOAN *loan = world.finances.get_loans().get(0);
        EXPECT_EQ(loan->club, club) << c.line;
        EXPECT_EQ(loan->amount, 1000000) << c.line;
        EXPECT_EQ(loan->lender_kind, c.lender) << c.line;
        // A year is 365 days with no leap day: three years from 1 March 2003 is 1,095 days,
        // although 29 February 2004 lies between.
        EXPECT_EQ(loan->end_date.get_days_since(world.today()), 365 * c.years) << c.line;
    }
}

TEST_F(InitFile, AClubInTheRedStartsFromNothingOwingTheLoan)
{
    CLUB *debtor = add_named_club("Rovers", -3000000);
    CLUB *rich = add_named_club("United", 2000000);
    // The first club of the name is the one meant.
    CLUB *namesake = add_named_club("Rovers", -100);
    write("\"CLUB_DEBT\" \"1000000\" \"Rovers\" \"24\" \"Bank\"\n"
          "\"CLUB_DEBT\" \"500000\" \"United\" \"24\" \"Bank\"\n");
    EXPECT_TRUE(read_init_file(init_keywords::arse | init_keywords::club_debt, false));
    // The overdraft is wiped out, not reduced by the loan: -3,000,000 becomes 0, not -2,000,000.
    EXPECT_EQ(FINANCE_WORLD::finance_of(debtor).get_balance(), 0);
    // The loan is not paid in as cash, or this would be 2,500,000.
    EXPECT_EQ(FINANCE_WORLD::finance_of(rich).get_balance(), 2000000);
    EXPECT_EQ(FINANCE_WORLD::finance_of(namesake).get_balance(), -100);
    ASSERT_EQ(world.finances.get_loans().get_count(), 2);
    EXPECT_EQ(world.finances.get_loans().get(0)->club, debtor);
    EXPECT_EQ(world.finances.get_loans().get(0)->amount, 1000000);
    EXPECT_GT(world.finances.get_loans().get(0)->monthly_repayment, 0);
}

TEST_F(InitFile, AGroundMoveIsScheduledAndTakesTheClubToItsNewGround)
{
    CLUB *club = add_named_club("Rovers");
    STADIUM *old_ground = club->get_stadium();
    old_ground->name = "Old Park";
    auto *new_ground = new STADIUM;
    new_ground->name = "New Park";
    new_ground->capacity = 30000;
    world.add(table_ids::stadiums, new_ground, world.next_id++);
    const std::string line = "\"GROUND\" \"Rovers\" \"Old Park\" \"New Park\" \"1999\"\n";
    write(line);

    // Not among the new game's keywords, and passed over when the club is elsewhere.
    EXPECT_TRUE(read_init_file(init_keywords::arse | init_keywords::club_debt, false));
    // Each line has one thing wrong: the club does not play at the first ground, the second ground
    // does not exist, or the year is too large for 16 bits.
    write("\"GROUND\" \"Rovers\" \"New Park\" \"Old Park\" \"2005\"\n"
          "\"GROUND\" \"Rovers\" \"Old Park\" \"Nowhere\" \"2005\"\n"
          "\"GROUND\" \"Rovers\" \"Old Park\" \"New Park\" \"70000\"\n");
    EXPECT_TRUE(read_init_file(init_keywords::ground, false));
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 0);

    write(line);
    // No mask bit is set here, so it is the second argument that lets the ground keyword through.
    EXPECT_TRUE(read_init_file(0, true));
    ASSERT_EQ(world.finances.get_stadium_expansions().get_count(), 1);
    const STADIUM_EXPANSION *move = world.finances.get_stadium_expansions().get(0);
    EXPECT_EQ(move->club, club);
    EXPECT_EQ(move->stadium, old_ground);
    EXPECT_EQ(move->new_stadium, new_ground);
    // A move is kept as an expansion that adds no places and names a new stadium.
    EXPECT_EQ(move->seats, 0);
    EXPECT_EQ(move->standing, 0);
    // The file says 1999, which is already past on the 2003 clock, so the move falls in the
    // following year. The day within that year is not fixed, hence the range checks.
    EXPECT_EQ(move->completion_date.get_year(), 2004);
    EXPECT_GE(move->completion_date.get_day_of_year(), 1);
    EXPECT_LE(move->completion_date.get_day_of_year(), 364);

    const QV_SHORT_DATE after = move->completion_date.add_days(1);
    // get_month counts from 0 and set_today from 1, so one is added.
    world.set_today(after.get_day_of_month(), after.get_month() + 1, after.get_year());
    // The move happens only when the process hears its work time; changing the date alone does not
    // carry it out.
    world.tick(FINANCE_MANAGER::work_time);
    EXPECT_EQ(world.finances.get_stadium_expansions().get_count(), 0);
    EXPECT_EQ(club->get_stadium(), new_ground);
}

} // namespace
