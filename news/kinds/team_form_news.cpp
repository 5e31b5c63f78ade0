/*
 * Turns the facts of one league result into a headline and a two-paragraph press text, and saves
 * and loads those facts. Either setup or read_kind_data must fill the item first; the text
 * builders only read its members. A non-zero board_reaction sends the headline and the result
 * paragraph to the reaction tables, otherwise result_kind and run_description pick from the run
 * tables. The situation paragraph takes its template from team_form_texts. Each paragraph has its
 * tags filled before the two are joined, because person 1 is the scorer in one and the team's
 * manager in the other.
 */
#include "news/kinds/team_form_news.h"

#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "foundation/raw_string.h"
#include "news/kinds/match_summary_news.h"
#include "news/kinds/media_news.h"
#include "news/kinds/team_form_texts.h"
#include "news/kinds/transfer_news_support.h"

using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

// The variant goes straight to the insert call. The ground and the fixture name go in with
// plain_variant, and so does the manager in the situation paragraph, though not in the headline.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
// Media sources of kind 1: the newspapers.
constexpr uint32_t newspaper_flags = 0x80;

// A null client leaves the text as it is, so callers can pass a manager, chairman or opponent
// without testing it first. The index is the number in the tag: 2 fills team 2 when given a team
// and person 2 when given a person.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// The reaction's row: 0 delighted, 1 pleased, 2 extremely disappointed, 3 disappointed,
// tested in that order; -1 for none of them.
int32_t reaction_row(uint16_t flags)
{
    if (flags & TEAM_FORM_NEWS::delighted)
        return 0;
    if (flags & TEAM_FORM_NEWS::pleased)
        return 1;
    if (flags & TEAM_FORM_NEWS::extremely_disappointed)
        return 2;
    if (flags & TEAM_FORM_NEWS::disappointed)
        return 3;
    return -1;
}

// 0 against arch rivals, 1 against rivals, 2 against anyone else.
int32_t rival_column(uint16_t flags)
{
    if (flags & TEAM_FORM_NEWS::arch_rival)
        return 0;
    return flags & TEAM_FORM_NEWS::rival ? 1 : 2;
}

// Rows follow reaction_row and columns follow rival_column, so their order must stay in step with
// this table and the sentence tables. Flags 0x82, disappointed with rival, give row 3 and column
// 1: the headline on a defeat by rivals.
const char *const reaction_headlines[4][3] = {
    {"<%team#1-nickname_no_the_english_only> board delighted with win over arch rivals",
     "<%team#1-short> board's delight at win over rivals",
     "<%team#1-nickname_no_the_english_only> board delighted at win over <%team#2-short>"},
    {"<%team#1-short> board happy with derby win",
     "<%team#1-nickname_no_the_english_only> board pleased with win over rivals",
     "<%team#1-short> board pleased with win over <%team#2-nickname_no_the_english_only>"},
    {"<%team#1-nickname_no_the_english_only> board unhappy at derby loss",
     "<%team#1-nickname_no_the_english_only> board extremely disappointed",
     "<%team#1-nickname_no_the_english_only> board extremely disappointed"},
    {"<%team#1-short> board disappointed to lose to arch rivals",
     "<%team#1-nickname_no_the_english_only> board disappointed with defeat by rivals",
     "<%team#1-nickname_no_the_english_only> board disappointed at <%team#2-short> defeat"},
};

// By result kind (1-5) and run description (1-6).
const char *const run_headlines[5][6] = {
    {"<%team#1-short> maintain unbeaten record at <%team#2-nickname_no_the_english_only>{s} expense",
     "<%team#1-nickname_no_the_english_only> smash <%team#2-short> as run goes on", nullptr, nullptr,
     "<%team#1-nickname_no_the_english_only> improve to smash <%team#2-nickname_no_the_english_only>",
     nullptr},
    {"<%team#1-short> maintain unbeaten record", "<%team#1-short> maintain winning streak", nullptr, nullptr,
     "<%team#1-short> record overdue win", nullptr},
    {"<%team#1-short> maintain unbeaten record", nullptr, "<%team#1-short> still looking for win", nullptr,
     nullptr, nullptr},
    {nullptr, nullptr, "<%team#1-short>{s} poor form continues", "Sorry <%team#1-short> lose yet again",
     nullptr, "Brave <%team#1-short> finally lose"},
    {nullptr, nullptr, "Hapless <%team#1-short> well beaten", "Hopeless <%team#1-short> lose again", nullptr,
     "<%team#1-short>{s} unbeaten run comes to abrupt end"},
};

// The board's sentence by reaction row, whether a chairman is stored, and rival column.
// Only the delighted and pleased rows, and the extremely disappointed row against arch
// rivals, look at the chairman.
const char *const delighted_sentences[2][3] = {
    {"A prominent member of the <%team#1> board revealed to the gathering media that he was thoroughly "
     "delighted "
     "with the <%scoreline#1-winner_loser> win over arch rivals <%team#2>.\n\n",
     "A prominent member of the <%team#1> board revealed to the gathering media that he was thoroughly "
     "delighted "
     "with the <%scoreline#1-winner_loser> win over rivals <%team#2>.\n\n",
     "A prominent member of the <%team#1> board revealed to the gathering media that he was thoroughly "
     "delighted "
     "with the <%scoreline#1-winner_loser> win over <%team#2>.\n\n"},
    {"<%team#1> chairman <%person#2> could not hide his delight following his team's "
     "<%scoreline#1-winner_loser> win over arch rivals <%team#2>.\n\n",
     "<%team#1> chairman <%person#2> could not hide his delight following his team's "
     "<%scoreline#1-winner_loser> win over rivals <%team#2>.\n\n",
     "<%team#1> chairman <%person#2> could not hide his delight following his team's "
     "<%scoreline#1-winner_loser> win over <%team#2>.\n\n"},
};

const char *const pleased_sentences[2][3] = {
    {"A spokesman for <%team#1> revealed to the gathering media that the board were pleased with the "
     "<%scoreline#1-winner_loser> win over arch rivals <%team#2>.\n\n",
     "A spokesman for <%team#1> revealed to the gathering media that the board were pleased with the "
     "<%scoreline#1-winner_loser> win over rivals <%team#2>.\n\n",
     "A spokesman for <%team#1> revealed to the gathering media that the board were pleased with the "
     "<%scoreline#1-winner_loser> win over <%team#2>.\n\n"},
    {"Following <%team#1>{s} <%scoreline#1-winner_loser> win over <%team#2>, <%team#1-short>{s} chairman "
     "<%person#2> expressed his pleasure at beating their arch rivals.\n\n",
     "Following <%team#1>{s} <%scoreline#1-winner_loser> win over <%team#2>, <%team#1-short>{s} chairman "
     "<%person#2> expressed his pleasure at beating their rivals.\n\n",
     "Following <%team#1>{s} <%scoreline#1-winner_loser> win over <%team#2>, <%team#1-short>{s} chairman "
     "<%person#2> expressed his pleasure with the result.\n\n"},
};

const char *const extremely_disappointed_sentences[3] = {
    ("The <%team#1> board were extremely disappointed with the <%scoreline#1-winner_loser> defeat against "
     "arch rivals <%team#2>.\n\n"),
    ("The <%team#1> board were extremely disappointed with the <%scoreline#1-winner_loser> defeat against "
     "rivals <%team#2>.\n\n"),
    ("The <%team#1> board were extremely disappointed with the <%scoreline#1-winner_loser> defeat against "
     "<%team#2>.\n\n"),
};

const char *const humiliated_sentence =
    "<%team#1> were humiliated <%scoreline#1-winner_loser> by their arch rivals <%team#2>.\n\n"
    "<%team#1-nickname_no_the_english_only>{s} chairman <%person#2> stated this performance was unacceptable "
    "and "
    "that he wanted to see a marked improvement in the next few games.\n\n";

const char *const disappointed_sentences[3] = {
    "The <%team#1> board were disappointed with the <%scoreline#1-winner_loser> defeat against arch rivals "
    "<%team#2>.\n\n",
    "The <%team#1> board were disappointed with the <%scoreline#1-winner_loser> defeat against rivals "
    "<%team#2>.\n\n",
    "The <%team#1> board were disappointed with the <%scoreline#1-winner_loser> defeat against "
    "<%team#2>.\n\n",
};

// Takes the row from the mood flags and the column from the rivalry flags; null means that no mood
// flag is set. Without a chairman the wording speaks of the board or an unnamed member, which is
// also how a loaded item reads when its stream is older than the chairman field.
const char *reaction_sentence(uint16_t flags, bool with_chairman)
{
    const int32_t column = rival_column(flags);
    switch (reaction_row(flags)) {
    case 0:
        return delighted_sentences[with_chairman ? 1 : 0][column];
    case 1:
        return pleased_sentences[with_chairman ? 1 : 0][column];
    case 2:
        // The humiliated sentence names the chairman, so it needs one. Flags 0x41 give column 0
        // and choose it when a chairman is stored; flags 0x81 give column 1 and take the plain
        // sentence either way.
        return column == 0 && with_chairman ? humiliated_sentence : extremely_disappointed_sentences[column];
    case 3:
        return disappointed_sentences[column];
    default:
        return nullptr;
    }
}

// The run paragraph without a board reaction, by result kind (1-5) and run description
// (1-6); none for a run the result cannot continue or end.
const char *const run_paragraphs[5][6] = {
    {"<%team#1> have beaten <%team#2> <%scoreline#1-winner_loser> to maintain their unbeaten record, which "
     "now "
     "stretches to an amazing <%number#1> league games.\n\n",
     "<%team#1> have won <%scoreline#1-winner_loser> against <%team#2> to take them to <%number#1> straight "
     "wins "
     "in the league.\n\n",
     nullptr, nullptr,
     "<%team#1> have beaten <%team#2> <%scoreline#1-winner_loser> to record their first win in the league "
     "for "
     "<%number#1> games.\n\n",
     nullptr},
    {"<%team#1> beat <%team#2> <%scoreline#1-winner_loser> to maintain their unbeaten run in the league, "
     "which "
     "now stretches to an incredible <%number#1> games.\n\n",
     "<%team#1> have beaten <%team#2> <%scoreline#1-winner_loser> to record <%number#1> straight league "
     "wins.\n\n",
     nullptr, nullptr,
     "<%team#1> beat <%team#2> <%scoreline#1-winner_loser> to record their first league win in <%number#1> "
     "games.\n\n",
     nullptr},
    {"<%team#1> drew with <%team#2> <%scoreline#1-winner_loser> to maintain their unbeaten league run of "
     "<%number#1> games.\n\n",
     nullptr,
     "<%team#1> drew with <%team#2> <%scoreline#1-winner_loser> as they continued their run of <%number#1> "
     "league "
     "games without a win.\n\n",
     nullptr, nullptr, nullptr},
    {nullptr, nullptr,
     "<%team#1> lost to <%team#2> <%scoreline#1-winner_loser> as they continued their run of <%number#1> "
     "games "
     "without a league win.\n\n",
     "<%team#1> continued their run of straight league defeats as they lost <%scoreline#1-winner_loser> to "
     "<%team#2>.\n\n",
     nullptr,
     "<%team#1> lost to <%team#2> <%scoreline#1-winner_loser> to suffer their first league defeat in "
     "<%number#1> "
     "games.\n\n"},
    {nullptr, nullptr,
     "<%team#1> lost heavily to <%team#2> as the <%scoreline#1-winner_loser> scoreline prolonged their run "
     "of "
     "<%number#1> games in the league without a win.\n\n",
     "<%team#1> lost heavily to <%team#2> as the <%scoreline#1-winner_loser> result became the latest loss "
     "in "
     "their run of <%number#1> straight league defeats.\n\n",
     nullptr,
     "<%team#1> lost heavily to <%team#2> <%scoreline#1-winner_loser> as they suffered their first league "
     "defeat "
     "in <%number#1> games.\n\n"},
};

// What a result whose run makes no sense reads; these are not translated.
const char *const invalid_run_paragraphs[5] = {
    "<%team#1>{s} resounding win over <%team#2> with invalid run_description",
    "<%team#1> win over <%team#2> with invalid run_description.\n\n",
    "<%team#1> drew with <%team#2> with invalid run_description.\n\n",
    "<%team#1> lost to <%team#2> with invalid run_description.\n\n",
    "<%team#1> lost heavily to <%team#2> with invalid run_description.\n\n",
};

// 0 good form, 1 bad form, 2 first win, 3 first defeat; -1 for no run.
int32_t run_group(uint8_t run_description)
{
    // Folds the six descriptions into the four groups by which team_form_texts orders its
    // templates. Winning and unbeaten runs share group 0, losing and winless runs share group 1.
    // The result is used as a table index there, so the numbers must keep this order. A
    // description of 0 or above 6 gives -1, for which find_situation answers null.
    switch (run_description) {
    case 1:
    case 2:
        return 0;
    case 3:
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    default:
        return -1;
    }
}

} // namespace

// Copies the report first and derives the rest afterwards, since the later steps read the members
// just stored. Nothing is range-checked here: an odd result_kind or run_description is kept and
// dealt with when the text is built. Manager, source, ground and chairman are fixed at this
// moment, so a later change at the club does not alter the item.
void TEAM_FORM_NEWS::setup(TEAM_BASE *new_team, TEAM_BASE *new_opponent, uint8_t new_team_goals,
                           uint8_t new_opponent_goals, uint8_t new_away, uint8_t new_result_kind,
                           uint8_t new_run_description, int32_t new_run_length,
                           const FIXTURE_NAME &new_fixture_name, uint8_t new_season_phase,
                           uint8_t new_expectation_code, uint8_t new_standing_code,
                           uint16_t new_board_reaction, PERSON *new_scorer, uint32_t new_goal_description,
                           uint8_t new_goal_minute)
{
    team = new_team;
    opponent = new_opponent;
    team_goals = new_team_goals;
    opponent_goals = new_opponent_goals;
    away = new_away;
    result_kind = new_result_kind;
    run_description = new_run_description;
    run_length = new_run_length;
    fixture_name = new_fixture_name;
    season_phase = new_season_phase;
    expectation_code = new_expectation_code;
    standing_code = new_standing_code;
    board_reaction = new_board_reaction;
    scorer = new_scorer;
    goal_description = new_goal_description;
    goal_minute = new_goal_minute;

    const TEAM *side = dynamic_cast<const TEAM *>(team);
    team_manager = side ? side->get_manager() : nullptr;
    media_news::choose_source(team, source_kind, media_source, newspaper_flags);
    // The ground of the first team of the team's club or nation.
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    // The ground comes from the first team and not from the team itself, so a report on another
    // side of the same club names the first team's ground. A null at any step of this chain leads
    // to the fallback below.
    const TEAM *first = owner ? dynamic_cast<const TEAM *>(owner->get_first_team()) : nullptr;
    stadium = first ? first->get_stadium() : nullptr;
    if (!stadium)
        stadium = media_news::stadium_or_fallback(nullptr);
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    const int8_t ours = static_cast<int8_t>(team_goals);
    const int8_t theirs = static_cast<int8_t>(opponent_goals);
    // The home goals go first. An away win with team_goals 3 and opponent_goals 1 is therefore
    // stored as 1 and 3. Any non-zero value of away counts as away.
    scoreline = away ? SCORELINE(theirs, ours, team, today) : SCORELINE(ours, theirs, team, today);
    // A team with no club has no chairman. That null is a normal state, which the result paragraph
    // uses to choose wording without a name.
    const CLUB *club = team ? team->get_club() : nullptr;
    chairman = club ? club->get_chairman() : nullptr;
}

// The reaction has priority over the run: once board_reaction is non-zero the run tables are not
// consulted, even if only a rivalry bit such as 0x40 is set and no reaction headline fits. The
// output is left untouched when there is no headline, so build_text then gives an empty one.
void TEAM_FORM_NEWS::build_headline(RAW_STRING &output) const
{
    const char *headline = nullptr;
    if (board_reaction != 0) {
        const int32_t row = reaction_row(board_reaction);
        if (row >= 0)
            headline = reaction_headlines[row][rival_column(board_reaction)];
    } else if (result_kind >= 1 && result_kind <= 5 && run_description >= 1 && run_description <= 6) {
        // Both codes start at 1, hence the subtraction. A draw, 3, in a winless run, 3, reads
        // entry [2][2], still looking for a win. A pair that contradicts itself, such as a draw
        // with a winning run, is null in the table.
        headline = run_headlines[result_kind - 1][run_description - 1];
    }
    if (!headline)
        return;
    output.translate(headline, 0);
    insert(output, 1, team);
    insert(output, 2, opponent);
    output.insert_client_ref(1, scoreline, link_variant);
    insert(output, 1, stadium, plain_variant);
    output.insert_client_ref(1, fixture_name, plain_variant);
    output.insert_number(1, run_length);
    insert(output, 1, team_manager);
}

// Writes the reaction text or the run text, then fills the tags common to both at the end. The
// goal sentence belongs to the reaction branch, so a scorer stored without a board reaction is not
// mentioned. Without a reaction, a result_kind outside 1 to 5 leaves the paragraph empty.
void TEAM_FORM_NEWS::build_result_paragraph(RAW_STRING &output) const
{
    if (board_reaction != 0) {
        if (const char *sentence = reaction_sentence(board_reaction, chairman != nullptr))
            output.translate(sentence, 0);
        if (scorer) {
            RAW_STRING goal_sentence;
            // The single goal is tested first, because a best goal needs others to compare with.
            // With team_goals 1 the team move wording is passed over even if its bit is set.
            if (team_goals == 1)
                goal_sentence.translate("<%person#1> scored <%team#1>{s} only goal with ", 0);
            else if (goal_description & team_move_goal)
                goal_sentence.translate("<%person#1> rounded off a good <%team#1-short> move with ", 0);
            else
                goal_sentence.translate("<%person#1> scored <%team#1>{s} best goal with ", 0);
            RAW_STRING phrase;
            MATCH_SUMMARY_NEWS::describe_goal(goal_description, phrase);
            goal_sentence.append(phrase);
            RAW_STRING minutes;
            minutes.translate(" on <%number#3> minutes.\n\n", 0);
            goal_sentence.append(minutes);
            // The scorer and the minute go in before the append, while the team tags stay open for
            // the inserts on the whole paragraph below. The minute uses number 3 to stay apart
            // from number 1, the run length.
            insert(goal_sentence, 1, scorer);
            goal_sentence.insert_number(3, goal_minute);
            output.append(goal_sentence);
        }
    } else if (result_kind >= 1 && result_kind <= 5) {
        const char *paragraph = run_description >= 1 && run_description <= 6
                                    ? run_paragraphs[result_kind - 1][run_description - 1]
                                    : nullptr;
        // Null means that the result and the run contradict each other, such as a win, 2, in a
        // losing run, 4. The replacement text still has its team tags filled below.
        if (paragraph)
            output.translate(paragraph, 0);
        else
            output.assign_text(invalid_run_paragraphs[result_kind - 1]);
    }

    RAW_STRING source;
    media_news::source_phrase(source_kind, media_source, source);
    insert(output, 1, team);
    insert(output, 2, opponent);
    output.insert_client_ref(1, scoreline, link_variant);
    output.insert_string(1, source);
    insert(output, 1, stadium, plain_variant);
    output.insert_client_ref(1, fixture_name, plain_variant);
    output.insert_number(1, run_length);
    insert(output, 2, chairman);
}

// Each early return leaves the output empty, and the body then consists of the result paragraph
// alone. A run length of 0 is enough for that, even if run_description holds a valid code.
void TEAM_FORM_NEWS::build_situation_paragraph(RAW_STRING &output) const
{
    if (run_length == 0)
        return;
    // Phases 1 and 2 become 0 and 1. Everything else becomes 2, so the default of 0 reads as late
    // season just as 3 does.
    const int32_t phase = season_phase == 1 ? 0 : season_phase == 2 ? 1 : 2;
    const char *situation =
        team_form_texts::find_situation(expectation_code, standing_code, run_group(run_description), phase);
    // Null comes back for a code outside the table, for the pairs 3 with 10 and 10 with 3, and for
    // a run description without a group.
    if (!situation)
        return;
    output.translate(situation, 0);
    RAW_STRING source;
    media_news::source_phrase(source_kind, media_source, source);
    insert(output, 1, team);
    insert(output, 2, opponent);
    output.insert_string(1, source);
    insert(output, 1, stadium, plain_variant);
    insert(output, 1, team_manager, plain_variant);
}

// A part other than 0 or 1 answers true with an empty text. The viewer has no influence on the
// wording.
bool TEAM_FORM_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    output.clear();
    if (part == 0) {
        build_headline(output);
    } else if (part == 1) {
        RAW_STRING result;
        build_result_paragraph(result);
        RAW_STRING situation;
        build_situation_paragraph(situation);
        // No separator is needed, because the blank line is part of the result templates. The
        // quoted source also uses string 1, but inside the paragraphs, where it was filled in
        // before this text gets its own string 1.
        output.assign_text("<%string#1><%string#2>");
        output.insert_string(1, result);
        output.insert_string(2, situation);
    }
    return true;
}

// The chain stops at the first write that fails and answers false. Its order is the stream format,
// so a new field goes at the end, together with a version check in read_kind_data. Writing itself
// checks no version: the full set goes out every time.
bool TEAM_FORM_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, team) && write_team(stream, opponent) && stream.write_char(team_goals) &&
           stream.write_char(opponent_goals) && stream.write_char(away) && stream.write_char(result_kind) &&
           stream.write_char(run_description) && stream.write_long(run_length) &&
           media_news::write_source(stream, media_source) && stream.write_char(source_kind) &&
           media_news::write_stadium(stream, stadium) && fixture_name.pack(stream) &&
           scoreline.pack(stream) && stream.write_char(season_phase) && stream.write_char(expectation_code) &&
           stream.write_char(standing_code) && stream.write_unsigned_short(board_reaction) &&
           write_person(stream, scorer) && stream.write_unsigned_long(goal_description) &&
           stream.write_char(goal_minute) && write_person(stream, team_manager) &&
           write_person(stream, chairman);
}

// Takes the fields in the order write_kind_data puts them. The versioned fields stand at the end
// in version order, so an older stream is simply a shorter one: version 13 holds the reaction and
// the goal, but neither the manager nor the chairman. A failed read answers false with the earlier
// fields already changed.
bool TEAM_FORM_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams older than a field leave it as none.
    board_reaction = 0;
    // Cleared before reading, because a skipped field would otherwise keep whatever the item held
    // before.
    scorer = nullptr;
    goal_description = 0;
    goal_minute = 0;
    team_manager = nullptr;
    chairman = nullptr;
    const bool has_reaction = news_stream_version >= reaction_version;
    return read_team(stream, team) && read_team(stream, opponent) && stream.read_char(team_goals) &&
           stream.read_char(opponent_goals) && stream.read_char(away) && stream.read_char(result_kind) &&
           stream.read_char(run_description) && stream.read_long(run_length) &&
           media_news::read_source(stream, media_source) && stream.read_char(source_kind) &&
           media_news::read_stadium(stream, stadium) && fixture_name.unpack(stream) &&
           scoreline.unpack(stream) && stream.read_char(season_phase) && stream.read_char(expectation_code) &&
           stream.read_char(standing_code) &&
           (!has_reaction ||
            (stream.read_short(board_reaction) && read_person(stream, scorer) &&
             stream.read_unsigned_long(goal_description) && stream.read_char(goal_minute))) &&
           (news_stream_version < manager_version || read_person(stream, team_manager)) &&
           (news_stream_version < chairman_version || read_person(stream, chairman));
}

// Both sides are passed, so the opponent counts as well as the team reported on.
bool TEAM_FORM_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team, opponent});
}
