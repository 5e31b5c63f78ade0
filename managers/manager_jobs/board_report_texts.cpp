// The sentences of the board report: the league expectation and the verdict on the season
// so far, the board's and the supporters' view of the manager, the end-of-season review
// and the remark on a notable move, with the national association's forms for a national
// side. The wordings sit in tables by kind, place and confidence band; every sentence is
// one of these keys, translated, with the report's own objects filled in.
#include "managers/manager_jobs/board_report.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/manager_details.h"

#include <cstring>
#include <string>

namespace {

// The one variant handed to insert_client for every named object, so the sentences built here all
// treat their inserted names alike.
constexpr int8_t link_variant = 0;
// Expectation and place kinds run 0..11; the tables have a row for each.
constexpr uint8_t kind_count = 12;
// Confidence bands of the verdicts and the review.
constexpr int16_t high_confidence = 8501;
// With high_confidence this cuts confidence into three bands: below 6500 is low, 6500 to 8500 is
// the middle and 8501 upwards is high. The tests are written as b < low_confidence and b >=
// high_confidence, so 6500 itself is already middle and 8500 is not yet high.
constexpr int16_t low_confidence = 6500;

// A sentence, with its wording for a club outside Europe where the two differ.
struct WORDING
{
    // The text doubles as the key handed to translate, so editing it changes the key as well as
    // the English. Null means no sentence, which append_named accepts.
    const char *text = nullptr;
    // Left null where one wording serves everywhere; choose then falls back to text even for a
    // club outside Europe.
    const char *continental = nullptr;
};

// What a sentence may name: competition 1, club 1, team 1, person 1 and position 1.
struct NAMED
{
    // The order of these fields matters: callers fill the struct by position, as in {league, club}
    // or {nullptr, nullptr, team}. A field left null is allowed, and leaves out just those
    // sentences whose key mentions that object.
    const STRING_CLIENT *comp = nullptr;
    const STRING_CLIENT *club = nullptr;
    const STRING_CLIENT *team = nullptr;
    const STRING_CLIENT *person = nullptr;
    // Filled by the remark on a transfer, which points it at the mask inside the chosen note, so
    // the note has to outlive the call to append_named.
    const STRING_CLIENT *positions = nullptr;
};

// Picks between the two wordings of one row. With european false, a row holding both gives the
// continental one, while a row holding text alone still gives its text. The result is null for
// no_sentence.
const char *choose(const WORDING &wording, bool european)
{
    return !european && wording.continental ? wording.continental : wording.text;
}

// The row of a kind table, or the wording for kinds past its end (none by default).
const WORDING &row_of(const WORDING (&table)[kind_count], uint32_t kind, const WORDING &beyond)
{
    // Kinds come from the report as plain bytes, so 12 to 255 are possible values and must not
    // index the table. The result is a reference, so whatever is passed as beyond has to outlive
    // the caller's use of it; the callers pass objects of this namespace.
    return kind < kind_count ? table[kind] : beyond;
}

// An empty row for row_of to return when a kind has no sentence. Its null text travels through
// choose to append_named, which then appends nothing.
const WORDING no_sentence;

// A placeholder whose object is missing would show its markup: such a sentence is left out.
bool names_missing(const char *key, const char *placeholder, const STRING_CLIENT *object)
{
    // The placeholder is passed without its closing bracket, so "<%comp#1" matches both
    // "<%comp#1>" and "<%comp#1-short - competition name>". An object that is present never blocks
    // a sentence, whether or not the key mentions it.
    return !object && std::strstr(key, placeholder);
}

// Appends the key's sentence with what it names filled in; false when there is none to make.
bool append_named(RAW_STRING &output, const char *key, const NAMED &named)
{
    // All checks run before anything is built, so a refused sentence leaves the output untouched.
    // The null test must come first, because names_missing searches the key with strstr. Callers
    // rely on both refusals and pass on whatever key their tables gave them.
    if (!key || names_missing(key, "<%comp#1", named.comp) || names_missing(key, "<%club#1", named.club) ||
        names_missing(key, "<%team#1", named.team) || names_missing(key, "<%person#1", named.person) ||
        names_missing(key, "<%position#1", named.positions))
        return false;
    // The sentence is completed in its own string and appended last, so the insertions work on
    // this sentence's placeholders and not on text the output already holds.
    RAW_STRING sentence;
    // Translation comes before the insertions: the key with its placeholders is what gets
    // translated, and the names then go into the translated wording.
    sentence.translate(key, 0);
    // Objects are inserted whether or not the key mentions them, each as number 1 of its sort. A
    // sixth sort of name needs an entry here, a field in NAMED and a names_missing test above.
    const STRING_CLIENT *const objects[] = {named.comp, named.club, named.team, named.person, named.positions};
    for (const STRING_CLIENT *object : objects)
        if (object)
            sentence.insert_client(1, object, link_variant);
    output.append(sentence);
    return true;
}

// Joins the builders' sentences: "\n\n" between two that are not empty.
void append_paragraph(RAW_STRING &output, const RAW_STRING &paragraph)
{
    // An empty paragraph adds no separator either, so a builder that had nothing to say leaves no
    // blank gap in the text.
    if (paragraph.is_empty())
        return;
    // The separator goes in front of a paragraph, and only when something precedes it. Joining
    // "A", an empty string and "B" to an empty output therefore gives "A\n\nB", with no break at
    // either end.
    if (!output.is_empty())
        output.append_text("\n\n");
    output.append(paragraph);
}

// ---- the league verdict

const WORDING expected_settled[kind_count] = {
    {"The team was expected to win the <%comp#1-short - competition name> this season."},
    {"The team was expected to achieve respectable results in the <%comp#1-short - competition name>."},
    {"The team was expected to achieve respectable results in the <%comp#1-short - competition name>."},
    {"The team was expected to win promotion from the <%comp#1-short - competition name> this season."},
    {"The team was expected to achieve a respectable league position within the <%comp#1-short - competition "
     "name> this season."},
    {"The team was expected to fight bravely against relegation from the <%comp#1-short - competition name> this "
     "season."},
    {"The team was expected to stay clear of relegation from the <%comp#1-short - competition name> this "
     "season."},
    {"The team was expected to achieve a comfortable mid-table position in the <%comp#1-short - competition name> "
     "this season."},
    {"The team was expected to qualify easily from this stage of the <%comp#1-short - competition name>."},
    {"You were expected to invest in new players and start rebuilding the team during this season."},
    {"The team was expected to qualify for Europe this season",
     "The team was expected to qualify for continental competition this season"},
    {"The team was expected to challenge for the <%comp#1-short - competition name> title this season."},
};

// Serves twice: as row 9 of expected_open, and as the fallback for a kind of 12 or more while the
// season is still open. It names no object, so a missing league does not suppress it.
const WORDING rebuild_now = {"You are expected to invest in new players and start rebuilding the team during this "
                             "season."};

// Used for mode 3 while the season is open; most rows are copied into briefing as well, so
// rewording one here also changes what a newly appointed manager is told. Rows 1, 9, 10 and 11 of
// briefing have their own wording.
const WORDING expected_open[kind_count] = {
    {"The team is expected to win the <%comp#1-short - competition name> this season."},
    {"The team is expected to achieve respectable results in the <%comp#1-short - competition name>."},
    {"The team is expected to achieve respectable results in the <%comp#1-short - competition name>."},
    {"The team is expected to win promotion from the <%comp#1-short - competition name> this season."},
    {"The team is expected to achieve a respectable league position within the <%comp#1-short - competition "
     "name> this season."},
    {"The team is expected to fight bravely against relegation from the <%comp#1-short - competition name> this "
     "season."},
    {"The team is expected to stay clear of relegation from the <%comp#1-short - competition name> this season."},
    {"The team is expected to achieve a safe mid-table position within the <%comp#1-short - competition name> "
     "this season."},
    {"The team is expected to qualify easily from this stage of the <%comp#1-short - competition name>."},
    rebuild_now,
    {"The team is expected to qualify for Europe this season",
     "The team is expected to qualify for continental competition this season"},
    {"The team is expected to challenge for the <%comp#1-short - competition name> title this season."},
};

// One key holding two paragraphs. Because the second names the competition, a missing league drops
// the whole text, including the first paragraph that names nothing. It fills rows 1 and 9 of
// briefing and of the improve and build frames of season_targets.
const WORDING rebuild_then_challenge = {
    "You are expected to invest in new players and start rebuilding the team during this season.\n\nWe expect you "
    "to be ready for challenging for the <%comp#1-short - competition name> title next season."};

// The rows are copied from objects defined earlier in this source file, so those definitions have
// to stay above this table. Unlike the open expectation of mode 3, a kind past the table gives a
// new manager no sentence.
const WORDING briefing[kind_count] = {
    expected_open[0],
    rebuild_then_challenge,
    expected_open[2],
    expected_open[3],
    expected_open[4],
    expected_open[5],
    expected_open[6],
    expected_open[7],
    expected_open[8],
    rebuild_then_challenge,
    {"The team is expected to achieve a European qualification position this season.",
     "The team is expected to achieve a continental qualification position this season."},
    {"The team is expected to challenge for the <%comp#1-short - competition name> this season."},
};

// By the comparison r + 1.
const char *const verdict_so_far[3] = {
    "The board think that the team should be holding a higher position within the <%comp#1-short - competition "
    "name>.",
    "The board are satisfied with the team's <%comp#1-short - competition name> performance.",
    "The board are pleased that the team's <%comp#1-short - competition name> performance is exceeding their "
    "expectations.",
};

// A settled verdict below expectation: one sentence, or one by whether the place is locked,
// or one by the expectation (0 the title, 3 promotion, any other).
struct SHORTFALL
{
    // Says which of the three sentences below are in play. A new way of splitting needs a case in
    // choose as well, since the default there returns the first sentence.
    enum SPLIT : uint8_t
    {
        same,
        by_lock,
        by_expectation,
    };
    // Has no default, so each row has to state its split first; the sentences follow by position.
    SPLIT split;
    // The sentence for a locked place, for an expected title, or for every case, depending on the
    // split.
    const char *first;
    // Needed by by_lock, for a place not yet locked, and by by_expectation, for an expected
    // promotion. Rows with the split same leave it null and never return it.
    const char *second = nullptr;
    // Read by by_expectation alone, for an expected kind other than 0 and 3.
    const char *third = nullptr;

    // Returns the row's sentence for the situation. The argument that the split does not use is
    // ignored, so the caller can pass both without knowing how the row is split.
    const char *choose(bool locked, uint8_t expected) const
    {
        // For example, row 3 of fell_short is split by expectation: an expected kind of 0 gives
        // the failure to win the league, 3 gives the second sentence and 7 the third. Row 5
        // ignores the expectation and says relegation has happened when locked, or may happen when
        // not.
        switch (split) {
        case by_lock:
            return locked ? first : second;
        case by_expectation:
            return expected == 0 ? first : expected == 3 ? second : third;
        default:
            return first;
        }
    }
};

// Shared by rows 1, 2, 4 and 6 to 9 of fell_short, the current place kinds with no sentence of
// their own. What is said there depends on what had been expected, not on the place reached.
const SHORTFALL fell_short_other = {
    SHORTFALL::by_expectation,
    "The board are disappointed that the team didn't challenge for the <%comp#1-short - competition name> title "
    "this season.",
    "The board are disappointed with the team failed in their bid to be promoted from the  <%comp#1-short - "
    "competition name> this season.",
    "The board are disappointed with the team's performance in the <%comp#1-short - competition name> this "
    "season."};

// Below expectation with a board under the high band, by the current place kind.
const SHORTFALL fell_short[kind_count] = {
    {SHORTFALL::by_lock,
     "The board are satisfied with the team winning the <%comp#1-short - competition name> title this season.",
     "The board are satisfied with the team topping the <%comp#1-short - competition name>."},
    fell_short_other,
    fell_short_other,
    {SHORTFALL::by_expectation,
     "The board are a little disappointed that the team failed to win the <%comp#1-short - competition name> this "
     "season.",
     "The board are a little disappointed with the team's performance in the <%comp#1-short - competition name> "
     "this season.",
     "The board are a little disappointed with the team's performance in the <%comp#1-short - competition name> "
     "this season."},
    fell_short_other,
    {SHORTFALL::by_lock,
     "The board are disappointed that the team's lacklustre performances have caused the club to be relegated from "
     "the <%comp#1-short - competition name>.",
     "The board are disappointed that the team's lacklustre performances may cause the club to be relegated from "
     "the <%comp#1-short - competition name>."},
    fell_short_other,
    fell_short_other,
    fell_short_other,
    fell_short_other,
    {SHORTFALL::by_lock, "The board aren't satisfied with the team's final league position.",
     "The board feel the team should be performing more consistently in the league."},
    {SHORTFALL::same,
     "The board are disappointed that the team failed to win the <%comp#1-short - competition name> this season."},
};

// For a settled season below expectation, a board in the high band and a current place kind that
// is not the best reachable one. The final place is still open, so the wording speaks of the
// season so far.
const char *const high_board_fell_short =
    "The board are disappointed with the team's performance within the <%comp#1-short - competition name> so far "
    "this season.";

// The counterpart of fell_short_other for a confidence of 8501 or more, with stronger words for a
// missed title or promotion. It fills rows 1, 2 and 6 to 9 of high_fell_short; row 4 has its own
// three sentences there.
const SHORTFALL high_fell_short_other = {
    SHORTFALL::by_expectation,
    "The board are extremely disappointed that the team didn't challenge for the <%comp#1-short - competition name> "
    "title this season.",
    "The board are very disappointed with the team failed in their bid to be promoted from the  <%comp#1-short - "
    "competition name> this season.",
    "The board are disappointed with the team's performance in the <%comp#1-short - competition name> this "
    "season."};

// Shared by rows 10 and 11 of high_fell_short. That table is reached only with a locked place,
// which is why none of its rows is split by lock.
const SHORTFALL high_failed_to_win = {
    SHORTFALL::same,
    "The board are disappointed that the team failed to win the <%comp#1-short - competition name> this season."};

// Below expectation in a locked place with a board in the high band, by the place kind.
const SHORTFALL high_fell_short[kind_count] = {
    {SHORTFALL::same,
     "The board are satisfied with the team winning the <%comp#1-short - competition name> title this season."},
    high_fell_short_other,
    high_fell_short_other,
    {SHORTFALL::by_expectation,
     "The board are disappointed that the team failed to win the <%comp#1-short - competition name> this season.",
     "The board are satisfied with the team's performance in the <%comp#1-short - competition name> this season. "
     "The team's promotion may be enough to save your job at the club.",
     "The board are satisfied with the team's performance in the <%comp#1-short - competition name> this season. "
     "The team's promotion may be enough to save your job at the club."},
    {SHORTFALL::by_expectation,
     "The board are very disappointed that the team failed to win the <%comp#1-short - competition name> this "
     "season.",
     "The board are disappointed that the team failed to achieve promotion from the  <%comp#1-short - competition "
     "name> this season.",
     "The board are disappointed with the team's performance in the <%comp#1-short - competition name> this "
     "season."},
    {SHORTFALL::same,
     "The board are extremely disappointed that the team's lacklustre performances have caused the club to be "
     "relegated from the <%comp#1-short - competition name>."},
    high_fell_short_other,
    high_fell_short_other,
    high_fell_short_other,
    high_fell_short_other,
    high_failed_to_win,
    high_failed_to_win,
};

// For a settled season at or above expectation whose place kind can still improve, with the board
// below 6500. The season can be settled this early because every reachable place already compares
// alike with the expectation.
const char *const on_course_satisfied = "The board is satisfied with the team's performance within the "
                                        "<%comp#1-short - competition name> so far this season.";
// The same situation as on_course_satisfied with a board at 6500 or more; here the high band is
// not told apart from the middle one.
const char *const on_course_pleased = "The board is pleased with the team's performance within the <%comp#1-short - "
                                      "competition name> so far this season.";

// At or above expectation in a locked place, by the place kind; the columns: a board in
// the high band whose team did better than expected, a board under the low band, any other.
const char *const satisfied_with_season =
    "The board are satisfied with the team's performance in the <%comp#1-short - competition name> this season.";
// Stands in rows 1 and 9 of season_met for the high band and the middle one. It names no
// competition, so it needs no league to be appended.
const char *const improvement_next_season =
    "The board are looking forward to an improvement in the team's performance next season.";

// The column is chosen in get_league_verdict_text and the row is the current place kind. A
// confidence of 9000 with a result above expectation reads column 0, 9000 with a result merely as
// expected reads column 2, and 6000 reads column 1 in both cases.
const WORDING season_met[kind_count][3] = {
    {{"The board is delighted that the team have won the <%comp#1-short - competition name> title this season."},
     {"The board are satisfied with the team winning the <%comp#1-short - competition name> title this season."},
     {"The board are pleased with the team winning the <%comp#1-short - competition name> title this season."}},
    {{improvement_next_season}, {satisfied_with_season}, {improvement_next_season}},
    {{"The board are very pleased that the team have achieved respectable results in the <%comp#1-short - "
      "competition name>."},
     {satisfied_with_season},
     {"The board are pleased that the team have achieved respectable results in the <%comp#1-short - competition "
      "name>."}},
    {{"The board are delighted that the team has won promotion from the <%comp#1-short - competition name> this "
      "season."},
     {"The board are satisfied with the team's performance in the <%comp#1-short - competition name> this "
      "season.\n\nThe team's promotion may be enough to save your job at the club."},
     {"The board are pleased with the team has winning promotion from the <%comp#1-short - competition name> this "
      "season."}},
    {{"The board are very pleased that the team has achieved a respectable league position within the "
      "<%comp#1-short - competition name> this season."},
     {satisfied_with_season},
     {"The board are pleased with that the team's respectable placing in the <%comp#1-short - competition name> "
      "this season."}},
    {{"While the board are disappointed that the team has been relegated, we are pleased with the spirited "
      "performances that the players put in during this season.\n\nWe are sure that under your management the "
      "club will return to the <%comp#1-short - competition name> very soon."},
     {"The board are satisfied with the spirited performances that the players put in during this season.\n\nIt "
      "is unfortunate that our managerial team wasn't competent enough to keep the team from being relegated."},
     {"The board are pleased with the spirited performances that the players put in during this season. It is a "
      "testimony to your managerial ability that you kept the players motivated throughout the season."}},
    {{"The board are very pleased that the club avoided relegation from the <%comp#1-short - competition name> "
      "this season."},
     {satisfied_with_season},
     {"The board are pleased that the club avoided relegation from the <%comp#1-short - competition name> this "
      "season."}},
    {{"The board are very pleased that the club has achieved a comfortable mid-table position in the "
      "<%comp#1-short - competition name> this season."},
     {satisfied_with_season},
     {"The board are pleased that the club has achieving a comfortable mid-table position in the <%comp#1-short - "
      "competition name> this season."}},
    {{"The board are very pleased that the club have qualified from the <%comp#1-short - competition name>."},
     {"The board are satisfied that the club have qualified from the <%comp#1-short - competition name>."},
     {"The board are pleased that the club has qualified from the <%comp#1-short - competition name>."}},
    {{improvement_next_season}, {satisfied_with_season}, {improvement_next_season}},
    {{"The board is pleased that the team has managed to end the season in a European qualification place.",
      "The board is pleased that the team has managed to end the season in a Continental qualification place."},
     {"The board are disappointed that the team failed to challenge consistently for the <%comp#1-short - "
      "competition name> title this season."},
     {"The board are pleased with the team's strong performance in the <%comp#1-short - competition name> this "
      "season."}},
    {{"The board is pleased with the very respectable position that club achieved in the <%comp#1-short - "
      "competition name> this season."},
     {"The board are disappointed that the team have failed to win the <%comp#1-short - competition name>."},
     {"The board are pleased that the team challenged for the <%comp#1-short - competition name> title this "
      "season."}},
};

// ---- the board's view of the manager

// A manager in his first fortnight, by his standing against the club: 1 and 2, 3 and 4.
const char *const welcome[2] = {
    "The <%club#1-short> directors are hoping for a long and successful era under your management.",
    "The <%club#1-short> directors are looking forward to a long and successful era under your management.",
};

// Used for standing 1 and 2 in first_months: at levels 3 to 7 when the expected performance is 0,
// and at levels 3 and 4 in the other two rows.
const char *const still_sure =
    "The <%club#1-short> directors are still sure that they made the right choice in appointing you as manager.";
// Used for standing 3 and 4 at levels 1 to 3 when the expected performance is 1 or 2, so low
// confidence is not yet held against the manager there.
const char *const hoping_with_you =
    "The <%club#1-short> directors are hoping for a long and successful era with you at the helm.";
// Used for standing 3 and 4 at levels 1 to 3 when the expected performance is 0. The matching
// cells for a performance above 2 are null, and the board then says nothing.
const char *const unhappy_start =
    "The <%club#1-short> directors are unhappy at your poor start but believe the future is bright under your "
    "leadership.";

// A manager in his first months: [standing 1-2, 3-4][expected performance 0, 1-2, other]
// [confidence level 1-7].
const char *const first_months[2][3][7] = {
    {{"The <%club#1-short> directors are unhappy at your poor start, but believe the future is bright under your "
      "leadership.",
      "The <%club#1-short> directors are unhappy at your poor start, but believe the future is bright under your "
      "leadership.",
      still_sure, still_sure, still_sure, still_sure, still_sure},
     {"The <%club#1-short> directors are unhappy at your poor start, but believe the future is bright under your "
      "leadership.",
      "The <%club#1-short> directors are unhappy at your poor start, but believe the future is bright under your "
      "leadership.",
      still_sure, still_sure,
      "The <%club#1-short> directors are hopeful of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are encouraged by the start you have made as manager.",
      "The <%club#1-short> directors are encouraged by the start you have made as manager."},
     {"The <%club#1-short> directors are unhappy at your poor start, but believe the future is bright under your "
      "leadership.",
      "The <%club#1-short> directors are unhappy at your poor start, but believe the future is bright under your "
      "leadership.",
      still_sure, still_sure, nullptr, nullptr, nullptr}},
    {{unhappy_start, unhappy_start, unhappy_start,
      "The <%club#1-short> directors are confident of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are confident of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are delighted with the start you have made as manager.",
      "The <%club#1-short> directors are delighted with the start you have made as manager."},
     {hoping_with_you, hoping_with_you, hoping_with_you,
      "The <%club#1-short> directors are confident of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are confident of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are delighted with the start you have made as manager.",
      "The <%club#1-short> directors are delighted with the start you have made as manager."},
     {nullptr, nullptr, nullptr,
      "The <%club#1-short> directors are confident of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are confident of a long and successful era with you at the helm.",
      "The <%club#1-short> directors are delighted with the start you have made as manager.",
      "The <%club#1-short> directors are delighted with the start you have made as manager."}},
};

// An established manager, by confidence level 1-7.
const char *const established[7] = {
    "The <%club#1-short> board are very disappointed with your performance as manager.",
    "The <%club#1-short> board are disappointed with your performance as manager.",
    "The <%club#1-short> board are unsatisfied with your performance as manager.",
    "The <%club#1-short> board are satisfied with your performance as manager.",
    "The <%club#1-short> board are pleased with your performance as manager.",
    "The <%club#1-short> board are very pleased with your performance as manager.",
    "The <%club#1-short> board are delighted with your performance as manager.",
};

// A long-serving manager, by confidence level 1-6; at 7 by his standing.
const char *const long_serving[6] = {
    ("The <%club#1-short> board is very disappointed with your performance as manager and feel it might be time "
     "for you to end your tenure at the club."),
    "The <%club#1-short> board is a little disappointed with your performance as manager.",
    "The <%club#1-short> board is a little unsatisfied with your performance as manager.",
    "The <%club#1-short> board is satisfied with your performance as manager.",
    "The <%club#1-short> board is pleased with your performance as manager.",
    "The <%club#1-short> board is very pleased with your performance as manager.",
};
// For confidence level 7 with a standing of 3 or 4.
const char *const legendary = "The <%club#1-short> board are delighted to have such a legendary manager employed at "
                              "the club.";
// The level 7 sentence for any other standing, including one outside 1 to 4, so a long-serving
// manager at the top level does not go without a sentence.
const char *const loyal = "The <%club#1-short> board are delighted with your continued loyal service to the club.";

// ---- the supporters' view of the manager

// A sentence and the mood it marks: 1 content, -1 discontent, 0 neither.
struct MOODED
{
    // Has no default, which is why get_supporters_text starts from an explicit null. A null text
    // appends nothing, yet the mood beside it still counts.
    const char *text;
    // Steers the remark on a transfer that may follow: get_supporters_text combines it with the
    // confidence level into content and discontent, which select the remark's wording.
    int8_t mood = 0;
};

// Said when the club has no league. It needs neither standing nor confidence, and returning with
// it also skips the remark on a transfer.
const char *const revolting =
    "The supporters are revolting, their dress sense isn't that good and their smell is even worse.";

// A new manager, by his standing 1-4; at 1 with an alternative when his predecessor was a
// respected one.
const MOODED newcomer[4] = {
    {"The <%club#1-short> supporters are very disappointed that an unknown manager has been put in charge of the "
     "club.\n\nThey have expressed their disgust to the board and indicated that they would prefer a more "
     "experienced manager to be in charge of the club.",
     -1},
    {"The <%club#1-short> supporters are cautiously optimistic about your reign at the club."},
    {"The <%club#1-short> supporters are pleased with your appointment at the club.\n\nThey see this as a sign of "
     "the club's ambition and hope that you can bring success to the club in the near future.",
     1},
    {"The supporters are ecstatic that a manager of your stature has been appointed as manager at "
     "<%club#1-short>.\n\nThey see this as a sign of the club's ambition and hope that you can bring success to the "
     "club in the near future.",
     1},
};
// Takes the place of the text in newcomer's first row when previous_departure is 2. Only the text
// is swapped, so the mood of -1 from that row stays in force.
const char *const replaced_respected =
    "The supporters appear sceptical that an experienced and respected manager has been replaced by a relative "
    "unknown. Voices of dissent have already been heard against your appointment.";

// Fills three cells of the second standing's row in early_days, for expected performance 0, 1 and
// above 2. All three leave the mood at 0, so only the confidence level decides the tone of a
// following remark.
const char *const waiting_to_see =
    "The <%club#1-short> supporters are waiting to see what effect your management has on the club's fortune.";
// The standing 1 sentence for an expected performance of 2 once five or more games have been
// played; up to four games get_supporters_text replaces it with unknown_good_start.
const char *const unknown_given_time = "The <%club#1-short> supporters are disappointed that an unknown manager has "
                                       "been put in charge of the club.\n\nHowever some fans are now advocating giving "
                                       "you time to prove yourself because of the club's recent impressive form.";
// Speaks of the start of the season instead of recent form, because at most four games have been
// played when it is used. The mood of -1 comes from the table row it replaces.
const char *const unknown_good_start = "The <%club#1-short> supporters are disappointed that an unknown manager has "
                                       "been put in charge of the club.\n\nHowever some fans are now advocating giving "
                                       "you time to prove yourself because of the club's impressive start to the "
                                       "season.";

// A manager in his first months: [standing 1-4][expected performance 0, 1, 2, other].
const MOODED early_days[4][4] = {
    {{"The <%club#1-short> supporters are very disappointed that an unknown manager has been put in charge of the "
      "club.\n\nThey would prefer a more experienced manager to be in charge of the club.",
      -1},
     {"The <%club#1-short> supporters are disappointed that an unknown manager has been put in charge of the "
      "club.\n\nThey have yet to be convinced that you have the ability to handle the pressure of managing a club of "
      "this stature.",
      -1},
     {unknown_given_time, -1},
     {nullptr}},
    {{waiting_to_see},
     {waiting_to_see},
     {"The <%club#1-short> supporters are pleased with the good start that you've made at the club.", 1},
     {waiting_to_see}},
    {{"The <%club#1-short> supporters are pleased with your appointment as manager.", 1},
     {"The <%club#1-short> supporters are pleased with your appointment as manager.\n\nThey hope you will bring "
      "success to the club in the coming seasons.",
      1},
     {"The <%club#1-short> supporters are pleased with your appointment as manager.\n\nThey are confident you will "
      "bring success to the club in the coming seasons.",
      1},
     {nullptr}},
    {{"The <%club#1-short> supporters are pleased with your appointment as manager.", 1},
     {"The <%club#1-short> supporters are pleased with your appointment as manager.\n\nThey hope you will bring "
      "success to the club in the coming seasons.",
      1},
     {"The <%club#1-short> supporters are pleased with your appointment as manager.\n\nThey are confident you will "
      "bring success to the club in the coming seasons.",
      1},
     {nullptr}},
};

// An established manager, by confidence level 1-7: [any standing but 1, standing 1].
const char *const supporters_established[7][2] = {
    {"The <%club#1-short> supporters are very disappointed with your management of the club.\n\nSupporters have "
     "organised into a pressure group in an attempt to persuade the board that you should be removed from your "
     "position.",
     "The <%club#1-short> supporters are very disappointed with your management of the club.\n\nSupporters have "
     "organised into a pressure group in an attempt to persuade the board that you should be removed from your "
     "position."},
    {"The <%club#1-short> supporters are disappointed with your management of the club.\n\nA group of supporters "
     "have been openly sceptical about your ability.",
     "The <%club#1-short> supporters are disappointed with your management of the club. A group of supporters have "
     "been suggesting that a more experienced manager should take over from you."},
    {"The <%club#1-short> supporters are unsatisfied with your management of the club.",
     "The <%club#1-short> supporters are unsatisfied with your management of the club. A section of supporters have "
     "been openly questioning your ability to handle the pressures of the job."},
    {"The <%club#1-short> supporters are satisfied with your management of the club.",
     "The <%club#1-short> supporters are currently satisfied with your management of the club."},
    {"The <%club#1-short> supporters are pleased with your management of the club.",
     "The <%club#1-short> supporters are pleased with your management of the club."},
    {"The <%club#1-short> supporters are very pleased with the progress the club has been making.\n\nThey are in "
     "full support of your management of the club.",
     "The <%club#1-short> supporters are very pleased with the progress the club has been making.\n\nThey are in "
     "full support of your management of the club."},
    {"The <%club#1-short> supporters are delighted with the progress the club has been making.\n\nThey are in full "
     "support of your management of the club.",
     "The <%club#1-short> supporters are delighted with the progress the club has been making.\n\nThey are in full "
     "support of your management of the club."},
};

// A long-serving manager, by confidence level 1-6; at 7 by his standing.
const char *const supporters_long_serving[6] = {
    "The <%club#1-short> supporters feel that a new manager is required to bring a fresh approach to the club.",
    "The <%club#1-short> supporters are disappointed with your management of the club.",
    "The <%club#1-short> supporters are unsatisfied with your management of the club.",
    "The <%club#1-short> supporters are satisfied with your management of the club.",
    "The <%club#1-short> supporters are pleased with your management of the club.",
    "The <%club#1-short> supporters are very pleased with your management of the club.",
};
// For confidence level 7 with a standing of 1 to 3. The board's matching choice draws its line
// elsewhere, between 2 and 3.
const char *const supporters_delighted = "The <%club#1-short> supporters are delighted with your management of the "
                                         "club.";
// For confidence level 7 with a standing of 4. A standing outside 1 to 4 gets no level 7 sentence
// from the supporters, whereas the board falls back to its loyal service wording.
const char *const supporters_in_awe = "The supporters at <%club#1-short> are in awe of your managerial ability.";

// ---- the supporters' remark on a move: [from the good list][mood as marked]

const char *const purchase_good[2] = {
    "They are delighted with the purchase of <%position#1-lowercase> <%person#1>. ",
    "Your recent signing of <%position#1-lowercase> <%person#1> has done much to reassure them however.",
};
// Indexed by content, unlike the other two remark tables, which are indexed by discontent.
// Contented supporters get the milder second sentence, about a section of the fans being
// surprised.
const char *const purchase_bad[2] = {
    "They appear unconvinced that the purchase of <%position#1-lowercase> <%person#1> was wise.",
    "A section of the fan-base appear surprised with the purchase of <%position#1-lowercase> <%person#1>.",
};
// There is no matching table for a sale on the good list: the key then stays null and
// get_transfer_note_text answers false.
const char *const sale_bad[2] = {
    "They were disappointed with the sale of influential <%position#1-lowercase> <%person#1>.",
    "They were somewhat disappointed with the sale of influential <%position#1-lowercase> <%person#1>.",
};

// ---- the supporters' expectation

const char *const christmas_cards = "The supporters have already sent out their Christmas cards and are looking "
                                    "forward to the league football to come.";

// For mode 3 once the season is settled, by the supporters' own expectation kind. Row 1 asks for
// rebuilding here, while the board's table speaks of respectable results for the same kind, so the
// two tables cannot be derived from each other by changing the subject.
const WORDING supporters_expected_settled[kind_count] = {
    {"The supporters expected the team to win the <%comp#1-short - competition name> this season."},
    {"The supporters expected you to invest in new players and start rebuilding the team during this season."},
    {"The supporters expected the team to achieve respectable results in the <%comp#1-short - competition name>."},
    {"The supporters expected the team to win promotion from the <%comp#1-short - competition name> this season."},
    {"The supporters expected the team to achieve a respectable league position within the <%comp#1-short - "
     "competition name> this season."},
    {"The supporters expected the team to fight bravely against relegation from the <%comp#1-short - competition "
     "name> this season."},
    {"The supporters expected the team to stay clear of relegation from the <%comp#1-short - competition name> this "
     "season."},
    {"The supporters expected the team to achieve a comfortable mid-table position in the <%comp#1-short - "
     "competition name> this season."},
    {"The supporters expected the team to qualify easily from this stage of the <%comp#1-short - competition "
     "name>."},
    {"The supporters expected you to invest in new players and start rebuilding the team during this season."},
    {"The supporters expected the team to qualify for Europe this season",
     "The supporters expected the team to qualify for continental competition this season"},
    {"The supporters expected the team to challenge for the <%comp#1-short - competition name> title this "
     "season."},
};

// Fills rows 1 and 9 of supporters_expected_open and answers for kinds of 12 or more while the
// season is open. The settled table has no such fallback.
const WORDING supporters_rebuild = {
    "The supporters expect you to invest in new players and start rebuilding the team during this season."};

// For mode 3 while the season is open. Rows without a second wording are used for clubs on every
// continent; only row 10 differs by continent.
const WORDING supporters_expected_open[kind_count] = {
    {"The supporters expect the team to win the <%comp#1-short - competition name> this season."},
    supporters_rebuild,
    {"The supporters expect the team to achieve respectable results in the <%comp#1-short - competition name>."},
    {"The supporters expect the team to win promotion from the <%comp#1-short - competition name> this season."},
    {"The supporters expect the team to achieve a respectable league position within the <%comp#1-short - "
     "competition name> this season."},
    {"The supporters expect the team to fight bravely against relegation from the <%comp#1-short - competition "
     "name> this season."},
    {"The supporters expect the team to stay clear of relegation from the <%comp#1-short - competition name> this "
     "season."},
    {"The supporters expect the team to achieve a safe mid-table position within the <%comp#1-short - competition "
     "name> this season."},
    {"The supporters expect the team to qualify easily from this stage of the <%comp#1-short - competition name>."},
    supporters_rebuild,
    {"The supporters expect the team to qualify for Europe this season.",
     "The supporters expect the team to qualify for continental competition this season."},
    {"The supporters expect the team to challenge for the <%comp#1-short - competition name> title this season."},
};

// Fills rows 1 and 9 of the delighted and the pleased tables. As the fallback it is passed with
// the pleased table only, so a place kind past the end says nothing in the other two.
const WORDING supporters_improvement = {
    "The supporters are looking forward to an improvement in the team's performance next season."};

// Settled, supporters in the high band and the team doing better than expected, by place.
const WORDING supporters_delighted_season[kind_count] = {
    {"The supporters are delighted that the team have won the <%comp#1-short - competition name> title this "
     "season."},
    supporters_improvement,
    {"The supporters are very pleased that the team have achieved respectable results in the <%comp#1-short - "
     "competition name>."},
    {"The supporters are delighted that the team has won promotion from the <%comp#1-short - competition name> this "
     "season."},
    {"The supporters are very pleased that the team has achieved a respectable league position within the "
     "<%comp#1-short - competition name> this season."},
    {"While the supporters are disappointed that the team has been relegated, we are pleased with the spirited "
     "performances that the players put in during this season.\n\nWe are sure that under your management the club "
     "will return to the <%comp#1-short - competition name> very soon."},
    {"The supporters are very pleased that the club avoided relegation from the <%comp#1-short - competition name> "
     "this season."},
    {"The supporters are very pleased that the club has achieved a comfortable mid-table position in the "
     "<%comp#1-short - competition name> this season."},
    {"The supporters are very pleased that the club have qualified from the <%comp#1-short - competition name>."},
    supporters_improvement,
    {"The supporters are pleased that the team has managed to end the season in a European qualification place.",
     "The supporters are pleased that the team has managed to end the season in a Continental qualification "
     "place."},
    {"The supporters are pleased with the very respectable position that club achieved in the <%comp#1-short - "
     "competition name> this season."},
};

// Shared by rows 1, 2, 4, 6, 7 and 9 of supporters_satisfied_season, the place kinds for which low
// confidence has no wording of its own.
const WORDING supporters_satisfied = {
    "The supporters are satisfied with the team's performance in the  <%comp#1-short - competition name> this "
    "season."};

// Settled, supporters under the low band, by place.
const WORDING supporters_satisfied_season[kind_count] = {
    {"The supporters are satisfied with the team winning the <%comp#1-short - competition name> title this "
     "season."},
    supporters_satisfied,
    supporters_satisfied,
    {"The supporters are satisfied with the team's performance in the <%comp#1-short - competition name> this "
     "season.\n\nThe team's promotion may be enough to save your job at the club."},
    supporters_satisfied,
    {"The supporters are satisfied with the spirited performances that the players put in during this season.\n\nThey "
     "feel it unfortunate however that the managerial team wasn't competent enough to keep the team from being "
     "relegated."},
    supporters_satisfied,
    supporters_satisfied,
    {"The supporters are satisfied with the club have qualifying from the <%comp#1-short - competition name>."},
    supporters_satisfied,
    {"The supporters are disappointed that the team failed to challenge consistently for the <%comp#1-short - "
     "competition name> title this season."},
    {"The supporters are disappointed that the team have failed to win the <%comp#1-short - competition name>."},
};

// Settled, any other supporters, by place; a place past the table is the improvement hoped for.
const WORDING supporters_pleased_season[kind_count] = {
    {"The supporters are pleased with the team winning the <%comp#1-short - competition name> title this season."},
    supporters_improvement,
    {"The supporters are pleased that the team have achieved respectable results in the <%comp#1-short - "
     "competition name>."},
    {"The supporters are pleased with the team has winning promotion from the <%comp#1-short - competition name> "
     "this season."},
    {"The supporters are pleased with that the team's respectable placing in the <%comp#1-short - competition name> "
     "this season."},
    {"The supporters are pleased with the spirited performances that the players put in during this season. It is "
     "a testimony to your managerial ability that you kept the players motivated throughout the season."},
    {"The supporters are pleased that the club avoided relegation from the <%comp#1-short - competition name> this "
     "season."},
    {"The supporters are pleased that the club has achieving a comfortable mid-table position in the "
     "<%comp#1-short - competition name> this season."},
    {"The supporters are pleased that the club has qualified from the <%comp#1-short - competition name>."},
    supporters_improvement,
    {"The supporters are pleased with the team's strong performance in the <%comp#1-short - competition name> this "
     "season."},
    {"The supporters are pleased that the team challenged for the <%comp#1-short - competition name> title this "
     "season."},
};

// Not settled, by the season comparison s + 1.
const char *const supporters_so_far[3] = {
    "The supporters think that the team should be holding a higher position within the <%comp#1-short - "
    "competition name>.",
    "The supporters are currently satisfied with the team's <%comp#1-short - competition name> form.",
    "The supporters are pleased that the team's <%comp#1-short - competition name> form is currently exceeding "
    "their expectations.",
};

// ---- the season review

// By the board's confidence level 1-7.
const char *const season_confidence[7] = {
    "The <%club#1-short> are very disappointed with your performance as manager this season.",
    "The <%club#1-short> board are disappointed with your performance as manager this season.",
    "The <%club#1-short> board are unsatisfied with your performance as manager this season.",
    "The <%club#1-short> board are satisfied with your performance as manager this season.",
    "The <%club#1-short> board are pleased with your performance as manager this season.",
    "The <%club#1-short> board are very pleased with your performance as manager this season.",
    "The <%club#1-short> board are delighted with your performance as manager this season.",
};

// The values index the first dimension of season_targets, so the order of the names and of the
// three blocks in that table must stay the same.
enum FRAME : int32_t
{
    // Used whenever confidence and result do not both point the same way, and it is the one frame
    // with a fallback sentence for a kind past the table.
    plain_frame,
    // Chosen for a confidence below 6500 together with a season below expectation; its targets
    // mostly refer back to a disappointing last season.
    improve_frame,
    // Chosen for a confidence of 8501 or more together with a season above expectation; its
    // targets mostly refer back to last season's success.
    build_frame,
};

// Fills rows 1 and 9 of the plain frame and serves as that frame's fallback. The other two frames
// use rebuild_then_challenge in those rows.
const WORDING rebuild_next_season = {
    "You are expected to invest in new players and start rebuilding the team during the coming season."};
// Row 2 of all three frames: this target is worded alike whatever last season was like.
const WORDING respectable_results = {
    "The team is expected to achieve respectable results in the <%comp#1-short - competition name>."};

// Next season's target, [frame][kind].
const WORDING season_targets[3][kind_count] = {
    {{"The team is expected to win the <%comp#1-short - competition name> in the coming season."},
     rebuild_next_season,
     respectable_results,
     {"The team is expected to win promotion from the <%comp#1-short - competition name> in the coming season."},
     {"The team is expected to achieve a respectable league position within the <%comp#1-short - competition name> "
      "in the coming season."},
     {"The team is expected to fight bravely against relegation from the <%comp#1-short - competition name> in the "
      "coming season."},
     {"The team is expected to stay clear of relegation from the <%comp#1-short - competition name> in the coming "
      "season."},
     {"The team is expected to achieve a safe mid-table position within the <%comp#1-short - competition name> in "
      "the coming season."},
     {"The team is expected to qualify with ease from this stage of the <%comp#1-short - competition name>."},
     rebuild_next_season,
     {"The team is expected to achieve a European qualification position in the coming season.",
      "The team is expected to achieve a continental qualification position in the coming season."},
     {"The team is expected to challenge for the <%comp#1-short - competition name> in the coming season."}},
    {{"The team is expected to improve upon last season's disappointing league performance and win the "
      "<%comp#1-short - competition name> in the coming season."},
     rebuild_then_challenge,
     respectable_results,
     {"The team is expected to improve upon last season's disappointing league performance and achieve promotion "
      "from the <%comp#1-short - competition name> in the coming season."},
     {"The team is expected to improve upon last season's disappointing league performance and finish in the top "
      "half of the <%comp#1-short - competition name> in the coming season."},
     {"The team is expected to improve upon last season's disappointing league performance and retain our "
      "<%comp#1-short - competition name> status in the coming season."},
     {"The team is expected to improve upon last season's disappointing league performance and stay clear of "
      "relegation from the <%comp#1-short - competition name> in the coming season."},
     {"The team is expected to improve upon last season's disappointing league performance and achieve a "
      "mid-table position within the <%comp#1-short - competition name> in the coming season."},
     {"The team is expected to qualify with ease from this stage of the <%comp#1-short - competition name>."},
     rebuild_then_challenge,
     {"The team is expected to improve upon last season's disappointing league performance and qualify for Europe "
      "in the coming season.",
      "The team is expected to improve upon last season's disappointing league performance and qualify for "
      "continental competition in the coming season."},
     // The title challengers aim for Europe, wherever the club is.
     {"The team is expected to improve upon last season's disappointing league performance and qualify for Europe "
      "in the coming season."}},
    {{"The team is expected to build upon last seasons success and win the <%comp#1-short - competition name> in "
      "the coming season."},
     rebuild_then_challenge,
     respectable_results,
     {"The team is expected to build upon last seasons success and achieve promotion from the <%comp#1-short - "
      "competition name> in the coming season."},
     {"The team is expected to build upon last seasons success and finish in the top half of the <%comp#1-short - "
      "competition name> in the coming season."},
     {"The team is expected to build upon last seasons success and retain our <%comp#1-short - competition name> "
      "status in the coming season."},
     {"The team is expected to build upon last seasons success and stay clear of relegation from the "
      "<%comp#1-short - competition name> in the coming season."},
     {"The team is expected to build upon last seasons success and achieve a mid-table position within the "
      "<%comp#1-short - competition name> in the coming season."},
     {"The team is expected to qualify easily from this stage of the <%comp#1-short - competition name>."},
     rebuild_then_challenge,
     {"The team is expected to build upon last seasons success and qualify for Europe in the coming season.",
      "The team is expected to build upon last seasons success and qualify for continental competition in the "
      "coming season."},
     {"The team is expected to build upon last seasons success and qualify for Europe in the coming season."}},
};

// ---- the national forms

constexpr const char *association = "The Football Association";
// Put in place of the association's name by supporters_form. It brings in a team placeholder the
// association's sentence did not have, so the caller has to name the team or the sentence is left
// out.
constexpr const char *team_supporters = "The <%team#1-short> supporters";

// The supporters' sentences that are not the association's with the subject changed.
const struct
{
    // Compared with strcmp, so it has to equal the association's sentence elsewhere in this file
    // to the last character. If one of the two is reworded alone, the pair stops matching and the
    // supporters get the prefix swap or the unchanged sentence.
    const char *association;
    // Names the team as well as the competition, so both must be filled in for it to be appended.
    const char *supporters;
} supporters_counterparts[] = {
    {"The Football Association are delighted by the team winning the <%comp#1>.",
     "The <%team#1-short> supporters are delighted with the team winning the <%comp#1>."},
    {"The board are pleased that the team's <%comp#1> performance is exceeding their expectations.",
     "The <%team#1-short> supporters are pleased that the team's <%comp#1> performance is exceeding their "
     "expectations."},
    {"The board are satisfied with the team's <%comp#1> performance.",
     "The <%team#1-short> supporters are satisfied with the team's <%comp#1> performance."},
    {"The board think that the team should be performing better in the <%comp#1>.",
     "The <%team#1-short> supporters think that the team should be performing better in the <%comp#1>."},
    {"The team is expected to reach the final of the next <%comp#1>.",
     "The <%team#1-short> supporters expect the team to reach the final of the next <%comp#1>."},
    {"The team is expected to reach the semi-finals of the forthcoming <%comp#1>.",
     "The <%team#1-short> supporters expect the team to reach the semi-finals of the forthcoming <%comp#1>."},
    {"The team is expected to reach the quarter-finals of the next <%comp#1>.",
     "The <%team#1-short> supporters expect the team to reach the quarter-finals of the next <%comp#1>."},
    {"The team is expected to reach the second round of the next <%comp#1>.",
     "The <%team#1-short> supporters expect the team to reach the second round of the next <%comp#1>."},
    {"The team is expected to uphold the countries honour during the next <%comp#1>.",
     "The <%team#1-short> supporters expect the team to uphold the countries honour during the next <%comp#1>."},
};

// The supporters' sentence for the association's: a listed counterpart, else the same
// wording with the supporters as its subject; any other sentence is used unchanged.
std::string supporters_form(const char *key)
{
    // The exact pairs are searched before the prefix swap because the first of them also begins
    // with the association's name. Swapping its subject alone would give "are delighted by" where
    // the listed counterpart says "are delighted with".
    for (const auto &pair : supporters_counterparts)
        if (std::strcmp(pair.association, key) == 0)
            return pair.supporters;
    // The key is taken from just after the association's name, so the space that follows is kept.
    // "The Football Association are satisfied with ..." becomes "The <%team#1-short> supporters
    // are satisfied with ...".
    const size_t length = std::strlen(association);
    if (std::strncmp(key, association, length) == 0)
        return std::string(team_supporters) + (key + length);
    // Reached for a sentence that is neither listed nor begins with the association's name, such
    // as the one expecting the team to win the forthcoming competition. It is copied into a new
    // string like the other results.
    return key;
}

// The rounds a national side is expected to reach, by the place code.
struct ROUND_WORDING
{
    // Compared with the report's predicted_place_code. It is a place code, a different figure from
    // the place kinds 0 to 11 that index the other tables.
    int32_t code;
    // For mode 3 while the competition is not settled.
    const char *expect;
    // For mode 3 once it is settled.
    const char *expected;
    // For mode 1, the briefing. These sentences do not begin with the association's name, so each
    // has its own entry in supporters_counterparts; a new round needs one there too.
    const char *next;
};

// Searched by code, so the order of the entries does not matter and the gaps between the codes are
// harmless. An expected title is handled by place kind 0 in national_expectation for mode 3,
// before this wording is used.
const ROUND_WORDING rounds[] = {
    {7, "The Football Association expect the team to reach the second round of the <%comp#1>.",
     "The Football Association expected the team to reach the second round of the <%comp#1>.",
     "The team is expected to reach the second round of the next <%comp#1>."},
    {17, "The Football Association expect the team to reach the quarter-finals of the <%comp#1>.",
     "The Football Association expected the team to reach the quarter-finals of the <%comp#1>.",
     "The team is expected to reach the quarter-finals of the next <%comp#1>."},
    {18, "The Football Association expect the team to reach the semi-finals of the <%comp#1>.",
     "The Football Association expected the team to reach the semi-finals of the <%comp#1>.",
     "The team is expected to reach the semi-finals of the forthcoming <%comp#1>."},
    {20, "The Football Association expect the team to challenge for the <%comp#1>.",
     "The Football Association expected the team to challenge for the <%comp#1>.",
     "The team is expected to reach the final of the next <%comp#1>."},
};
// The answer for every code not listed in rounds. Its own code of 0 is never compared, because the
// search does not visit this entry.
const ROUND_WORDING honour = {
    0, "The Football Association expect the team to uphold the nations honour in the <%comp#1>.",
    "The Football Association expected the team to uphold the nations honour in the <%comp#1>.",
    "The team is expected to uphold the countries honour during the next <%comp#1>."};

// Finds the wording for a place code and never fails: code 18 gives the semi-finals, while -1, 0
// or any unlisted code gives honour. The reference is to a constant of this file, so callers may
// hold on to it.
const ROUND_WORDING &round_wording(int32_t code)
{
    for (const ROUND_WORDING &round : rounds)
        if (round.code == code)
            return round;
    return honour;
}

// A qualifying competition, by the kind (1 in contention, 8 qualifying with ease, any other)
// and whether it is settled.
const char *qualifying_expectation(uint8_t kind, bool settled)
{
    // Each wording here names the competition qualified for, so without one the expectation is
    // left out whole. The caller passes the predicted place kind, not the current one.
    if (settled)
        return kind == 1   ? "The Football Association expected the team progress through to the <%comp#1>."
               : kind == 8 ? "The Football Association expected the team would qualify with ease for the <%comp#1>."
                           : "The Football Association expected the team to uphold the nations honour in the "
                             "<%comp#1>.";
    // The present-tense forms of the three wordings above. They begin with the association's name,
    // which lets supporters_form change the subject without a listed pair.
    return kind == 1   ? "The Football Association expect the team progress through to the <%comp#1>."
           : kind == 8 ? "The Football Association expect the team to qualify with ease for the <%comp#1>."
                       : "The Football Association expect the team to uphold the nations honour in the <%comp#1>.";
}

// By the comparison e + 1.
const char *const qualifying_so_far[3] = {
    "The Football Association think that the team should be performing better.",
    "The Football Association are satisfied with the team's performance so far.",
    "The Football Association are pleased with the team's performance so far.",
};

// Settled, [comparison e + 1][place 1, 8, any other].
const char *const qualifying_outcome[3][3] = {
    {"The Football Association are disappointed with the team's failure for qualify for the <%comp#1>.",
     "The Football Association are satisfied with the manner in which the team have qualified for the <%comp#1>.",
     "The Football Association are outraged that the team failed to qualify for the <%comp#1>."},
    {"The Football Association are satisfied with the team's performances during the qualifying stage, despite your "
     "failing to qualify for the <%comp#1>.",
     "The Football Association are pleased that the team have qualified for the <%comp#1>.",
     "The Football Association are slightly disappointed that the team failed to qualify for the <%comp#1>."},
    {"The Football Association are pleased with the team's performances during the qualifying stage, despite your "
     "failing to qualify for the <%comp#1>.",
     "The Football Association are very pleased that the team have qualified for the <%comp#1>.",
     "The Football Association are slightly disappointed that the team failed to qualify for the <%comp#1>."},
};

// Chooses a new national manager's briefing in a qualifying competition from the current place
// kind. The wording for kinds other than 1 and 8 names no competition, so it is appended even when
// none is known.
const char *qualifying_briefing(uint8_t kind)
{
    return kind == 1   ? "The Football Association expect you to ensure that the team is in contention for a "
                         "qualification for the forthcoming <%comp#1>."
           : kind == 8 ? "The Football Association expect you to ensure that the team qualifys for the forthcoming "
                         "<%comp#1>."
                       : "The Football Association expect you to ensure that the countries honour is upheld during "
                         "the forthcoming matches.";
}

// By the comparison e + 1.
const char *const tournament_so_far[3] = {
    "The board think that the team should be performing better in the <%comp#1>.",
    "The board are satisfied with the team's <%comp#1> performance.",
    "The board are pleased that the team's <%comp#1> performance is exceeding their expectations.",
};

// Settled without the title, by the comparison e + 1.
const char *const tournament_outcome[3] = {
    "The Football Association are disappointed with the team's performance within the <%comp#1>.",
    "The Football Association are satisfied with the team's performance within the <%comp#1>.",
    "The Football Association are pleased with the team's performance within the <%comp#1>.",
};

// The association's and the supporters' view of the national manager.
struct VOICES
{
    // Names no object, so it can be appended with nothing filled in.
    const char *association;
    // Names the team, so a report without a team gives no sentence from the supporters. The two
    // voices are stored as pairs here, so these sentences do not pass through supporters_form.
    const char *supporters;
};

// A manager in his first fortnight, by his standing: 1 and 2, 3 and 4.
const VOICES national_welcome[2] = {
    {"The Football Association are hoping for a long and successful era under your management.",
     "The <%team#1-short> supporters are hoping for a long and successful era under your management."},
    {"The Football Association are looking forward to a long and successful era under your management.",
     "The <%team#1-short> supporters are looking forward to a long and successful era under your management."},
};

// [first months, later][comparison a + 1].
const VOICES national_view[2][3] = {
    {{"The Football Association are a little disappointed with your approach towards managing the national team.",
      "The <%team#1-short> supporters are a little disappointed with your approach towards managing the national "
      "team."},
     {"The Football Association are satisfied with your approach towards managing the national team.",
      "The <%team#1-short> supporters are satisfied with your approach towards managing the national team."},
     {"The Football Association are pleased with your initial approach towards managing the national team.",
      "The <%team#1-short> supporters are pleased with your initial approach towards managing the national team."}},
    {{"The Football Association are disappointed with your performance as national team manager.",
      "The <%team#1-short> supporters are disappointed with your performance as national team manager."},
     {"The Football Association are satisfied with your performance as national team manager.",
      "The <%team#1-short> supporters are satisfied with your performance as national team manager."},
     {"The Football Association are pleased with your performance as national team manager.",
      "The <%team#1-short> supporters are pleased with your performance as national team manager."}},
};

// Turns a note's stored person index into the record, or null when it does not lead to a person.
// TRANSFER_NOTE starts with a person of -1, so an unfilled note ends here as null.
const PERSON *person_at(int32_t index)
{
    // Both the database and its table of persons may be absent, and either case is answered with
    // null before the table is touched.
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // The valid indices run from 0 to the count less one. The null test on the table has to stay
    // in front, since the count is read from it.
    if (!persons || index < 0 || index >= persons->get_count())
        return nullptr;
    // A cast of a pointer gives null when the record is not a PERSON, so callers have one failure
    // value to test for.
    return dynamic_cast<const PERSON *>(persons->get_record(index));
}

// The note a list offers: its only note unless judged 0; of two, the one judged better
// above 0, the first on a tie.
const TRANSFER_NOTE *offered_note(const TRANSFER_NOTE *notes, int8_t count)
{
    // A single note is offered for a good or a bad verdict alike: -1 passes, 0 does not.
    if (count == 1)
        return notes[0].verdict != 0 ? &notes[0] : nullptr;
    // Any other count, 0 included, offers nothing. This also keeps the reads below within the two
    // notes that each list holds.
    if (count != 2)
        return nullptr;
    // The comparison is strict, so equal verdicts keep the first note: 2 and 2 give the first, 1
    // and 2 the second. The pointer returned leads into the report's own list and lasts no longer
    // than it.
    const TRANSFER_NOTE &best = notes[1].verdict > notes[0].verdict ? notes[1] : notes[0];
    return best.verdict > 0 ? &best : nullptr;
}

// The association's expectation sentence for a national side, none for a mode it has none for.
const char *national_expectation(const BOARD_REPORT &report, int32_t mode)
{
    // The comparison is -1, 0 or 1 and is used below as e + 1 to index tables of three rows. It
    // sets the current place against the board's expectation, also when the sentence is then
    // spoken by the supporters.
    const int32_t e = BOARD_REPORT::compare_kinds(report.current_place_kind, report.board_expectation_kind);
    const uint8_t c = report.current_place_kind;
    // The predicted kind shapes the expectation line of mode 3, while the current kind shapes the
    // briefing and the verdict.
    const uint8_t g = report.predicted_place_kind;
    const bool settled = report.is_settled();
    // A qualifying competition is dealt with entirely in this block, as every case of its switch
    // returns. The tournament wordings below are therefore never used for one.
    if (report.qualifying) {
        switch (mode) {
        case 1:
            return qualifying_briefing(c);
        case 2:
            // Once settled, the column is 0 for place kind 1, 1 for kind 8 and 2 for the rest.
            // With e = 0 and c = 8 this reads qualifying_outcome[1][1], pleased that the team have
            // qualified. Before that, only the comparison matters.
            return settled ? qualifying_outcome[e + 1][c == 1 ? 0 : c == 8 ? 1 : 2] : qualifying_so_far[e + 1];
        case 3:
            return qualifying_expectation(g, settled);
        default:
            return nullptr;
        }
    }
    // Looked up before the mode is known, which costs little and cannot fail, because an unlisted
    // code gives the honour wording. Modes 1 and 3 use it.
    const ROUND_WORDING &round = round_wording(report.predicted_place_code);
    switch (mode) {
    case 1:
        // A current place kind of 0 asks for the title and overrides the round found from the
        // predicted code.
        return c == 0 ? "The team is expected to win the forthcoming <%comp#1>." : round.next;
    case 2:
        // While the outcome is open only the comparison is spoken of, so the sentences about a
        // title won or missed are kept for a settled competition.
        if (!settled)
            return tournament_so_far[e + 1];
        // A settled place kind of 0 is a title won. It is reported with delight when it beats the
        // expectation and as pleasing otherwise, and it must be caught before the general
        // outcomes, which do not mention winning.
        if (c == 0)
            return e == 1 ? "The Football Association are delighted by the team winning the <%comp#1>."
                          : "The Football Association are pleased that the team won the <%comp#1>.";
        // Place code 20 below expectation has a sentence of its own about not winning. It tests
        // the current place code, not the predicted code that selected the round above.
        if (e == -1 && report.current_place_code == 20)
            return "The Football Association are disappointed that the failed to win the <%comp#1>.";
        // The remaining settled outcomes: with e = -1 the first sentence, disappointed, with 0
        // satisfied and with 1 pleased.
        return tournament_outcome[e + 1];
    case 3:
        // A predicted kind of 0 is tested first, so a team predicted to win is measured against
        // the title whatever its predicted place code says.
        if (g == 0)
            return settled ? "The Football Association expected the team to win the <%comp#1>."
                           : "The Football Association hope that the team will win the <%comp#1>.";
        // The tense follows is_settled: what the association expected once the outcome is fixed,
        // what it expects before.
        return settled ? round.expected : round.expect;
    default:
        return nullptr;
    }
}

// The association's and the supporters' view of the national manager, none for a newcomer
// of no known standing.
const VOICES *national_voices(const BOARD_REPORT &report)
{
    // The standing matters in the first fortnight only; later views depend on the comparison and
    // the tenure.
    const uint8_t q = report.comparative_reputation;
    const int32_t a = BOARD_REPORT::compare_kinds(report.current_place_kind, report.board_expectation_kind);
    // Standing 1 and 2 read the first welcome, 3 and 4 the second. Any other standing gives null,
    // which both callers turn into a null key and so into no sentence.
    if (report.tenure_class == 1)
        return q >= 1 && q <= 4 ? &national_welcome[q >= 3 ? 1 : 0] : nullptr;
    // Tenure class 2 reads the first months; every class other than 1 and 2 reads the later row,
    // so an unexpected class still finds a sentence. The comparison + 1 picks the column.
    return &national_view[report.tenure_class == 2 ? 0 : 1][a + 1];
}

} // namespace

int32_t BOARD_REPORT::get_confidence_level(int16_t confidence)
{
    // Both ends, 0 and 10000, are inside the range. Callers index tables of levels with level - 1,
    // so they have to deal with the 0 returned for a figure outside it before they do so.
    return confidence < 0 || confidence > 10000 ? 0 : get_job_security_level(confidence);
}

bool BOARD_REPORT::is_settled() const
{
    // Must come first: a fresh report has its best and worst positions both at 0, and the next
    // test would call a season without a game settled.
    if (games_played == 0)
        return false;
    // With a single reachable position left, no comparison of kinds is needed.
    if (best_position == worst_position)
        return true;
    // Several places may still be open here. If the best and the worst both compare as 1, the team
    // beats the expectation wherever it ends; if the best gives 0 and the worst -1, the season is
    // still open.
    return compare_kinds(best_place_kind, board_expectation_kind) ==
           compare_kinds(worst_place_kind, board_expectation_kind);
}

int32_t BOARD_REPORT::get_season_comparison() const
{
    // The result indexes tables of three sentences as value + 1, here and in the supporters' text,
    // so a value outside -1 to 1 would read past them.
    return compare_kinds(current_place_kind, board_expectation_kind);
}

void BOARD_REPORT::get_board_summary(RAW_STRING &output) const
{
    // A report without a club is a national side's. It gets the association's view alone, with no
    // paragraph on money or on the league.
    if (!club) {
        get_national_board_text(output);
        return;
    }
    // A club without a league cannot be given a verdict on one, so this sentence takes the place
    // of the whole summary. It has no placeholder and needs nothing filled in.
    if (!league) {
        append_named(output,
                     "The board is concerned that your orange hair may distract players during the match.\n\nThey "
                     "have recommended a selection of alternative perms for you to consider.",
                     {});
        return;
    }
    // The parts are joined in a string of their own, so the paragraph breaks fall between them and
    // none is put between the caller's earlier text and this summary.
    RAW_STRING summary;
    get_board_text(summary);
    RAW_STRING money;
    // The finance status that this call also answers is not needed here; only the text is used.
    get_finance_text(money);
    append_paragraph(summary, money);
    // Eight games are not enough for a verdict, nine are. The rule belongs to this summary: a
    // direct call to get_league_verdict_text gives one at any time.
    if (games_played > 8) {
        RAW_STRING verdict;
        // Mode 2 asks for the verdict so far. It may come back empty, for instance for a settled
        // place kind past the tables, and append_paragraph then adds nothing.
        get_league_verdict_text(verdict, 2);
        append_paragraph(summary, verdict);
    }
    output.append(summary);
}

void BOARD_REPORT::get_league_verdict_text(RAW_STRING &output, int32_t mode) const
{
    // The same modes go on to the national form, so callers need not tell the two sorts of side
    // apart.
    if (!club) {
        get_national_expectation_text(output, mode);
        return;
    }
    // Either pointer may be null. The league is not tested here: a sentence that mentions it is
    // left out by append_named, and one that does not is still spoken.
    const NAMED named{league, club};
    const uint8_t k = board_expectation_kind;
    const uint8_t c = current_place_kind;
    const bool european = european_wording != 0;
    // Taken once for modes 2 and 3, so that the tense and the choice of verdict follow the same
    // answer.
    const bool settled = is_settled();
    // Stays null for an unknown mode or a case the tables do not cover, and append_named then adds
    // nothing.
    const char *key = nullptr;
    if (mode == 1) {
        // The briefing looks ahead, so it uses the expectation kind alone and ignores whether the
        // season is settled.
        key = choose(row_of(briefing, k, no_sentence), european);
    } else if (mode == 3) {
        // The two tenses treat a kind of 12 or more differently: the settled form says nothing,
        // the open form falls back to the rebuilding sentence.
        key = settled ? choose(row_of(expected_settled, k, no_sentence), european)
                      : choose(row_of(expected_open, k, rebuild_now), european);
    } else if (mode == 2) {
        const int32_t r = get_season_comparison();
        // Compares kinds, not positions. A team that can still climb from third to second counts
        // as locked if both places are of the same kind, because the wordings depend on the kind
        // alone.
        const bool locked = current_place_kind == best_place_kind;
        const int16_t b = board_confidence;
        // An unsettled season leaves first, so the later branches may speak of an outcome. The
        // branches that index a table by place check c against 12; the one for an unlocked place
        // needs no check, as it chooses by confidence alone. For r = -1, c = 5, locked and b =
        // 9000 the key is row 5 of high_fell_short.
        if (!settled)
            key = verdict_so_far[r + 1];
        else if (r < 0 && c < kind_count)
            key = b < high_confidence ? fell_short[c].choose(locked, k)
                  : locked            ? high_fell_short[c].choose(locked, k)
                                      : high_board_fell_short;
        else if (r >= 0 && !locked)
            key = b < low_confidence ? on_course_satisfied : on_course_pleased;
        else if (r >= 0 && c < kind_count)
            key = choose(season_met[c][b >= high_confidence && r == 1 ? 0 : b < low_confidence ? 1 : 2], european);
    }
    // All three modes meet here, so a null key and a missing name are dealt with in one place.
    append_named(output, key, named);
}

void BOARD_REPORT::get_board_text(RAW_STRING &output) const
{
    // A national side's board is its association: the summary asks for its own text.
    if (!club) {
        // The national view is asked for in get_board_summary, which returns before calling this
        // method without a club. This sentence therefore answers direct calls.
        append_named(output,
                     "The board of directors is considering ordering a pizza after which they will decide your fate.",
                     {});
        return;
    }
    const uint8_t t = tenure_class;
    const uint8_t q = comparative_reputation;
    // May be 0 for a figure outside 0 to 10000, in which case level - 1 must not be used as an
    // index.
    const int32_t level = get_confidence_level(board_confidence);
    // Guards the tables that are split by standing. The established sentences and the long-serving
    // ones do without it.
    const bool known = q >= 1 && q <= 4;
    // Halves the four standings to match the tables: 1 and 2 give row 0, 3 and 4 give row 1. A
    // standing below 1 gives 0 and one above 4 gives 1, so the value means nothing unless known is
    // true.
    const int32_t standing = q >= 3 ? 1 : 0;
    const char *key = nullptr;
    // Tested ahead of the confidence level, because a manager in his first fortnight is welcomed
    // whatever the board's confidence is.
    if (t == 1) {
        key = known ? welcome[standing] : nullptr;
    } else if (level == 0) {
        // This branch has to stay before the ones below, which all index with level - 1 and would
        // read in front of their tables at level 0.
        key = nullptr;
    } else if (t == 2) {
        // Groups the expected performance into the three rows of first_months: 0, then 1 and 2
        // together, then everything above.
        const int32_t e = expected_performance == 0 ? 0 : expected_performance <= 2 ? 1 : 2;
        // Some cells are null on purpose, in the rows for a performance above 2, and the board
        // then says nothing. With standing 2, performance 1 and level 6, this reads
        // first_months[0][1][5], encouraged by the start.
        key = known ? first_months[standing][e][level - 1] : nullptr;
    } else if (t == 3) {
        key = established[level - 1];
    } else {
        // Every tenure class other than 1, 2 and 3 arrives here. Level 7 has no entry in the table
        // of six, so it is answered by standing instead.
        key = level < 7 ? long_serving[level - 1] : q == 3 || q == 4 ? legendary : loyal;
    }
    append_named(output, key, {nullptr, club});
}

bool BOARD_REPORT::get_transfer_note_text(int32_t level, bool content, bool discontent, RAW_STRING &output) const
{
    // From level 3 upwards the supporters would first speak of a good move, at levels 1 and 2 of a
    // bad one.
    bool good = level > 2;
    // With nothing in the preferred list the other one is tried, so satisfied supporters may still
    // grumble about a sale. A list that has notes but offers none does not lead to the other.
    if ((good ? good_note_count : bad_note_count) <= 0)
        good = !good;
    // Read again after the possible switch, so the count belongs to the list finally chosen.
    const int8_t count = good ? good_note_count : bad_note_count;
    // Protects the two-note arrays from a count that does not fit them. A count of 0 passes and is
    // answered by offered_note with null.
    if (count < 0 || count > max_notes)
        return false;
    const TRANSFER_NOTE *note = offered_note(good ? good_notes : bad_notes, count);
    // The note holds an index, so the person is looked up at the time of speaking. An index that
    // no longer leads to a person ends without a remark.
    const PERSON *player = note ? person_at(note->person) : nullptr;
    if (!player)
        return false;
    // Stays null for a sale on the good list and for a kind other than 1 and 2, and append_named
    // then answers false.
    const char *key = nullptr;
    if (note->kind == 2)
        key = good ? purchase_good[discontent ? 1 : 0] : purchase_bad[content ? 1 : 0];
    else if (note->kind == 1 && !good)
        key = sale_bad[discontent ? 1 : 0];
    // Neither club nor team is named by these remarks, so those fields stay null.
    NAMED named;
    named.person = player;
    // Points into this report's note, which stays in place until the sentence has been built.
    named.positions = &note->positions;
    // The answer tells the caller whether anything was written, so it can leave out the paragraph
    // altogether.
    return append_named(output, key, named);
}

void BOARD_REPORT::get_supporters_text(RAW_STRING &output) const
{
    if (!club) {
        get_national_supporters_text(output);
        return;
    }
    const NAMED named{nullptr, club};
    // Without a league there is neither a view nor a remark on transfers, since this returns
    // before both.
    if (!league) {
        append_named(output, revolting, named);
        return;
    }
    const uint8_t t = tenure_class;
    const uint8_t q = comparative_reputation;
    const uint8_t e = expected_performance;
    // Taken from the supporters' confidence; the board's figure plays no part in this text.
    const int32_t level = get_confidence_level(supporters_confidence);
    // Starts without a sentence and with mood 0, which is how a case that no branch covers goes on
    // to the remark.
    MOODED said{nullptr};
    if (t == 1 && q >= 1 && q <= 4) {
        // A copy of the row, so that its text can be replaced below while the constant table and
        // the copied mood stay as they are.
        said = newcomer[q - 1];
        if (q == 1 && previous_departure == 2)
            said.text = replaced_respected;
    } else if (t == 2 && q >= 1 && q <= 4) {
        // The expected performance is used directly up to 2, and anything larger shares the last
        // column. That column is null for standing 1, 3 and 4, which leaves the remark, if there
        // is one, to stand alone.
        said = early_days[q - 1][e <= 2 ? e : 3];
        if (q == 1 && e == 2 && games_played <= 4)
            said.text = unknown_good_start;
    } else if (t == 3 && level > 0) {
        // The second column is for standing 1. The standing needs no range check here, because any
        // other value reads the first column.
        said.text = supporters_established[level - 1][q == 1 ? 1 : 0];
    } else if (t == 4 && level > 0) {
        // Only tenure class 4 is accepted, where the board's text takes every remaining class.
        // Level 7 is again decided by standing, as the table ends at level 6.
        said.text = level < 7 ? supporters_long_serving[level - 1]
                    : q >= 1 && q <= 3 ? supporters_delighted
                    : q == 4           ? supporters_in_awe
                                       : nullptr;
    }
    RAW_STRING text;
    append_named(text, said.text, named);
    // Either the sentence just spoken or a level of 6 or 7 makes the supporters content. The mood
    // of a fresh appointment can thus outweigh low confidence: mood 1 at level 2 counts as
    // content.
    const bool content = said.mood > 0 || level > 5;
    // Ruled out when content holds, so the two are never both true. Mood -1 at level 6 is content,
    // mood -1 at level 5 is discontent, and mood 0 at level 4 or 5 is neither.
    const bool discontent = !content && (said.mood < 0 || level < 4);
    RAW_STRING remark;
    // Confidence outside its range gives level 0 and no remark. The level is tested first, so the
    // note is not even looked for in that case.
    if (level > 0 && get_transfer_note_text(level, content, discontent, remark))
        append_paragraph(text, remark);
    // Holds the view, the remark, both with a blank line between them, or nothing.
    output.append(text);
}

void BOARD_REPORT::get_supporters_expectation_text(RAW_STRING &output, int32_t mode) const
{
    // Passes the mode on unchanged, as the board's verdict does for its own national form.
    if (!club) {
        get_national_supporters_expectation_text(output, mode);
        return;
    }
    const NAMED named{league, club};
    // Tested before the tables because their sentences mostly name the league and would otherwise
    // be left out, leaving the supporters silent.
    if (!league) {
        append_named(output, christmas_cards, named);
        return;
    }
    // The supporters' own expectation, used for mode 3. The verdict below goes by is_settled and
    // get_season_comparison, which both measure against the board's expectation.
    const uint8_t k = supporters_expectation_kind;
    const uint8_t c = current_place_kind;
    const int16_t s = supporters_confidence;
    const bool european = european_wording != 0;
    // Every mode but 3 gets the verdict, so there is no separate briefing as in the board's text.
    // An open season is judged by comparison alone. Once it is settled, 9000 with an expected
    // performance of 1 reads the delighted table, 9000 without it the pleased one and 6000 the
    // satisfied one.
    const char *key = nullptr;
    if (mode == 3)
        key = is_settled() ? choose(row_of(supporters_expected_settled, k, no_sentence), european)
                           : choose(row_of(supporters_expected_open, k, supporters_rebuild), european);
    else if (!is_settled())
        key = supporters_so_far[get_season_comparison() + 1];
    else if (s >= high_confidence && expected_performance == 1)
        key = choose(row_of(supporters_delighted_season, c, no_sentence), european);
    else if (s < low_confidence)
        key = choose(row_of(supporters_satisfied_season, c, no_sentence), european);
    else
        key = choose(row_of(supporters_pleased_season, c, supporters_improvement), european);
    // A null key arrives here when a kind or place of 12 or more met a table without a fallback.
    append_named(output, key, named);
}

void BOARD_REPORT::get_season_review_text(RAW_STRING &output, uint8_t next_kind) const
{
    // There is no separate national branch: without a club the confidence sentence is left out,
    // since it names the club, while the target may still be appended.
    const NAMED named{league, club};
    const int32_t level = get_confidence_level(board_confidence);
    // Collected apart from the output for the same reason as the board's summary: the paragraph
    // break is to fall between the two sentences of the review.
    RAW_STRING review;
    // Level 0 must be kept out of the table, which starts at level 1. The review then consists of
    // the target alone.
    if (level > 0)
        append_named(review, season_confidence[level - 1], named);
    const int32_t s = get_season_comparison();
    // A frame that looks back needs confidence and result to agree: 9000 with s = 1 builds on
    // success and 6000 with s = -1 asks for improvement. 9000 with s = 0, or 7000 with any result,
    // keeps the plain frame.
    const FRAME frame = board_confidence >= high_confidence && s == 1 ? build_frame
                        : board_confidence < low_confidence && s == -1 ? improve_frame
                                                                       : plain_frame;
    // Uses next_kind, the coming season's expectation, while the frame above was judged by the
    // kind stored in the report. For a kind of 12 or more the plain frame still asks for
    // rebuilding and the other two give no target.
    const WORDING &target =
        row_of(season_targets[frame], next_kind, frame == plain_frame ? rebuild_next_season : no_sentence);
    RAW_STRING sentence;
    append_named(sentence, choose(target, european_wording != 0), named);
    append_paragraph(review, sentence);
    // The review is appended as one piece, with no separator before it, so spacing from earlier
    // text is up to the caller.
    output.append(review);
}

void BOARD_REPORT::get_national_expectation_text(RAW_STRING &output, int32_t mode) const
{
    // In a qualifying competition the sentences speak of the competition being qualified for, not
    // of the league the team plays in. If the one chosen is null, the sentences that name a
    // competition are left out.
    append_named(output, national_expectation(*this, mode), {qualifying ? qualifies_for : league});
}

void BOARD_REPORT::get_national_supporters_expectation_text(RAW_STRING &output, int32_t mode) const
{
    // Starts from the same choice as the association's text, so both sides judge the team alike
    // and differ in the wording only.
    const char *key = national_expectation(*this, mode);
    // The test cannot be left to append_named here, because supporters_form compares the key with
    // strcmp and must not be given null.
    if (!key)
        return;
    // Has to be a named string: append_named receives a pointer into it, which must stay valid
    // until the sentence is finished.
    const std::string spoken = supporters_form(key);
    // The team is named third, after an empty club, because the supporters' forms mention it where
    // the association's do not.
    append_named(output, spoken.c_str(), {qualifying ? qualifies_for : league, nullptr, team});
}

void BOARD_REPORT::get_national_board_text(RAW_STRING &output) const
{
    const VOICES *voices = national_voices(*this);
    // Nothing is filled in, as none of the association's views has a placeholder. Without voices
    // the key is null and the output stays as it was.
    append_named(output, voices ? voices->association : nullptr, {});
}

void BOARD_REPORT::get_national_supporters_text(RAW_STRING &output) const
{
    const VOICES *voices = national_voices(*this);
    // The same pair of voices as the board's text, so the two agree in tone. Here the team has to
    // be present for the sentence to be spoken.
    append_named(output, voices ? voices->supporters : nullptr, {nullptr, nullptr, team});
}
