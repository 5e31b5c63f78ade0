/*
 * Turns the stored facts of a match into a news item that is either a newspaper report or a piece
 * on one star player, as report_mode decides. setup takes the facts and derives the rest from
 * them: the media source, team2's manager, the home-first scoreline and the result class.
 * build_text then has a template chosen by the stored codes, translated and its numbered tags
 * filled, where team tag 1 stands for team1 and team tag 2 for team2 whichever side was at home.
 * The derived values are saved beside the facts, so read_kind_data restores them without running
 * setup again.
 */
#include "news/kinds/match_summary_news.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/match_report_texts.h"
#include "news/kinds/media_news.h"
#include "news/kinds/transfer_news_support.h"

using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
// Media sources of kind 1: the newspapers.
constexpr uint32_t newspaper_flags = 0x80;

// Skips a null client, so callers can pass an absent star, manager or competition without a test
// of their own. The index must match the number in the template's tag, as 1 does for <%team#1>.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant = link_variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// Gives the untranslated template for a form event and null for any other event, which sends
// build_headline to the scoreline instead.
const char *form_headline(uint8_t star_event)
{
    switch (star_event) {
    case MATCH_SUMMARY_NEWS::superb_form:
        return "<%person#1-surname> in superb form";
    case MATCH_SUMMARY_NEWS::outstanding_form:
        return "<%person#1-surname> in outstanding form";
    case MATCH_SUMMARY_NEWS::exceptional_form:
        return "<%person#1-surname> in exceptional form";
    case MATCH_SUMMARY_NEWS::supreme_form:
        return "<%person#1-surname> in supreme form";
    default:
        return nullptr;
    }
}

// The score with the home side first, as a headline or as the report's opening paragraph.
const char *scoreline_template(uint8_t team1_away, bool paragraph)
{
    // Swapping the tags, not the teams, puts the home side first: team1 is still inserted as 1
    // when it played away. The scoreline tag between them needs no swap, because setup already
    // built the scoreline home side first.
    if (paragraph)
        return team1_away == 0 ? "<%team#1> <%scoreline#1-home_away> <%team#2>\n\n"
                               : "<%team#2> <%scoreline#1-home_away> <%team#1>\n\n";
    return team1_away == 0 ? "<%team#1> <%scoreline#1-home_away> <%team#2>"
                           : "<%team#2> <%scoreline#1-home_away> <%team#1>";
}

} // namespace

// Grades the result from team1's side by goal margin: 3-0 is class 1, 2-1 is 2, 1-1 is 3, 0-2 is 4
// and 0-3 is 5. The arguments must be in team order, not home order, or an away win would be
// graded as a defeat.
uint8_t MATCH_SUMMARY_NEWS::get_result_class(int8_t team1_goals, int8_t team2_goals)
{
    const int32_t margin = int32_t(team1_goals) - int32_t(team2_goals);
    if (margin >= 3)
        return 1;
    if (margin >= 1)
        return 2;
    if (margin == 0)
        return 3;
    return margin >= -2 ? 4 : 5;
}

// Fills the whole item. The plain copies come first because the steps below them read the members,
// not the parameters.
void MATCH_SUMMARY_NEWS::setup(TEAM_BASE *new_team1, TEAM_BASE *new_team2, int8_t new_team1_goals,
                               int8_t new_team2_goals, uint8_t new_team1_away, uint8_t new_result_code,
                               uint8_t new_expectation_code, uint8_t new_performance_code,
                               STADIUM *new_stadium, const FIXTURE_NAME &new_fixture_name,
                               uint8_t new_evening, PERSON *new_linked_person, TEAM_BASE *new_linked_team,
                               uint8_t new_event_incident_kind, uint8_t new_event_minute,
                               int32_t new_event_detail, uint32_t new_goal_flags,
                               PERSON *new_second_linked_person, uint8_t new_report_mode,
                               PERSON *new_star_player, uint8_t new_rating_class, uint8_t new_star_goals,
                               uint8_t new_star_event)
{
    team1 = new_team1;
    team2 = new_team2;
    team1_goals = new_team1_goals;
    team2_goals = new_team2_goals;
    team1_away = new_team1_away;
    result_code = new_result_code;
    expectation_code = new_expectation_code;
    performance_code = new_performance_code;
    stadium = new_stadium;
    fixture_name = new_fixture_name;
    evening = new_evening;
    linked_person = new_linked_person;
    linked_team = new_linked_team;
    event_incident_kind = new_event_incident_kind;
    event_minute = new_event_minute;
    event_detail = new_event_detail;
    goal_flags = new_goal_flags;
    second_linked_person = new_second_linked_person;
    report_mode = new_report_mode;
    star_player = new_star_player;
    rating_class = new_rating_class;
    star_goals = new_star_goals;
    star_event = new_star_event;

    // Needs team1 to be set already, since the source is chosen for that team. The outcome is kept
    // in source_kind and media_source, from which build_report_body later phrases it.
    media_news::choose_source(team1, source_kind, media_source, newspaper_flags);
    if (!stadium)
        stadium = media_news::stadium_or_fallback(nullptr);
    // The cast gives null when team2 is null or is not a TEAM, and the item then has no manager.
    // Taking him here fixes the name: a later change of manager at the club does not alter the
    // item.
    const TEAM *side = dynamic_cast<const TEAM *>(team2);
    team2_manager = side ? PERSON::as_person(side->get_manager()) : nullptr;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    // With team1 away and losing 1-3, the scoreline is built as 3-1, home goals first, while the
    // result class below is still worked out from 1 and 3 and comes to 4.
    if (team1_away)
        scoreline = SCORELINE(team2_goals, team1_goals, team1, today);
    else
        scoreline = SCORELINE(team1_goals, team2_goals, team1, today);
    result_class = get_result_class(team1_goals, team2_goals);
}

// Kept apart from the report's body so that its tags are filled before build_report_body inserts
// it there as string 2.
void MATCH_SUMMARY_NEWS::build_scoreline_paragraph(RAW_STRING &output) const
{
    output.translate(scoreline_template(team1_away, true), 0);
    insert(output, 1, team1);
    insert(output, 2, team2);
    output.insert_client_ref(1, scoreline, link_variant);
}

void MATCH_SUMMARY_NEWS::build_headline(RAW_STRING &output) const
{
    if (report_mode) {
        const char *headline = nullptr;
        const char *body = nullptr;
        // A combination of codes without a report leaves the headline empty. The body found along
        // with it is not needed here.
        if (match_report_texts::find_report(result_code, expectation_code, performance_code, headline, body))
            output.translate(headline, 0);
    } else {
        // A run of form is told of a star only: without one the headline is the score line.
        const char *form = star_player ? form_headline(star_event) : nullptr;
        output.translate(form ? form : scoreline_template(team1_away, false), 0);
        insert(output, 1, team1);
        insert(output, 2, team2);
        insert(output, 1, star_player);
        output.insert_client_ref(1, scoreline, link_variant);
    }
    insert(output, 1, team1);
    insert(output, 2, team2);
    // These numbers are in team order, unlike the scoreline: number 1 is team1's goals even when
    // team1 played away.
    output.insert_number(1, team1_goals);
    output.insert_number(2, team2_goals);
    insert(output, 1, stadium, plain_variant);
    output.insert_client_ref(1, fixture_name, plain_variant);
    insert(output, 1, fixture_name.get_comp());
}

void MATCH_SUMMARY_NEWS::build_report_body(RAW_STRING &output) const
{
    RAW_STRING source;
    media_news::source_phrase(source_kind, media_source, source);
    RAW_STRING paragraph;
    build_scoreline_paragraph(paragraph);
    RAW_STRING time_of_day;
    time_of_day.translate(evening ? "evening" : "afternoon", 0);

    const char *headline = nullptr;
    const char *body = nullptr;
    // Returning here leaves the output as build_text cleared it, so codes without a report give an
    // empty body.
    if (!match_report_texts::find_report(result_code, expectation_code, performance_code, headline, body))
        return;
    output.translate(body, 0);
    insert(output, 1, team1);
    insert(output, 2, team2);
    output.insert_number(1, team1_goals);
    output.insert_number(2, team2_goals);
    // The string numbers are fixed by the templates' tags: 1 is the source phrase, 2 the scoreline
    // paragraph and 3 the time of day.
    output.insert_string(1, source);
    output.insert_string(2, paragraph);
    insert(output, 1, stadium, plain_variant);
    output.insert_client_ref(1, fixture_name, plain_variant);
    insert(output, 1, fixture_name.get_comp());
    output.insert_string(3, time_of_day);
    insert(output, 1, team2_manager);
}

// Joins up to two parts: the paragraph for the star's event, rating and result, then a closing
// sentence on the event itself when there is a minute to give for it.
void MATCH_SUMMARY_NEWS::build_player_body(RAW_STRING &output) const
{
    if (!star_player)
        return;
    if (const char *paragraph =
            match_report_texts::find_player_paragraph(star_event, rating_class, result_class)) {
        output.translate(paragraph, 0);
        insert(output, 1, star_player);
        insert(output, 1, team1);
        insert(output, 2, team2);
        output.insert_client_ref(1, scoreline, link_variant);
    }
    // The poor-form paragraphs end their own last sentence: no second full stop.
    const int32_t length = output.get_length();
    // The length is tested first so that an empty text is not indexed at -1.
    output.append_text(length > 0 && output.get_text()[length - 1] == '.' ? "\n\n" : ".\n\n");
    if (star_event == nothing)
        return;
    output.append_text(" ");
    // A run of poor form has no sentence of its own: the piece ends with the paragraph.
    if (star_event > supreme_form || event_minute == 0)
        return;

    // The sentence is built and filled on its own before it joins the paragraph, so its person and
    // number tags are settled apart from the paragraph's.
    RAW_STRING sentence;
    RAW_STRING goal;
    switch (star_event) {
    case scored_several:
        // Two and three goals have wordings of their own without a number tag. With star_goals at
        // 4, the last template is used and its number tag 1 takes the 4.
        if (star_goals == 2)
            sentence.translate("<%person#1-surname> rounded it off by scoring two goals", 0);
        else if (star_goals == 3)
            sentence.translate("<%person#1-surname> capped it off by bagging a hat-trick", 0);
        else
            sentence.translate("<%person#1-surname> capped it off by scoring an amazing <%number#1> goals",
                               0);
        sentence.insert_number(1, star_goals);
        MATCH_SUMMARY_NEWS::describe_goal(goal_flags, goal);
        sentence.append_text(" including ");
        sentence.append(goal);
        sentence.append_text(" after <%number#3> minutes");
        break;
    case injured:
        sentence.translate("<%person#1-surname> went down injured after <%number#3> minutes", 0);
        break;
    // In the closing sentence event_detail is read for this event alone, as the reason for the
    // sending-off. A reason outside the table still yields the plain sentence.
    case sent_off:
        sentence.translate(match_report_texts::find_sending_off(event_detail), 0);
        break;
    // Takes the remaining events up to supreme_form, so a star in a run of form whose event has a
    // minute gets the sentence about his goal.
    default:
        sentence.translate("<%person#1-surname> scored ", 0);
        MATCH_SUMMARY_NEWS::describe_goal(goal_flags, goal);
        sentence.append(goal);
        sentence.append_text(" on <%number#3> minutes");
        break;
    }
    // Comes after the switch because some branches append the text holding number tag 3 at their
    // very end; filled any earlier, that tag would not be there yet.
    sentence.insert_number(3, event_minute);
    insert(sentence, 1, star_player);
    output.append(sentence);
    output.append_text(".");
}

// Part 0 is the headline and part 1 the body; any other part gives an empty text, still with true.
// Clearing first matters because the builders may return without writing, and build_player_body
// appends to what is there.
bool MATCH_SUMMARY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    output.clear();
    if (part == 0)
        build_headline(output);
    else if (part == 1 && report_mode)
        build_report_body(output);
    else if (part == 1)
        build_player_body(output);
    return true;
}

// The order of the fields is the saved format and must match read_kind_data step for step. The
// chain stops at the first write that fails and returns false.
bool MATCH_SUMMARY_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, team1) && write_team(stream, team2) &&
           stream.write_char(static_cast<uint8_t>(team1_goals)) &&
           stream.write_char(static_cast<uint8_t>(team2_goals)) && stream.write_char(team1_away) &&
           stream.write_char(result_code) && stream.write_char(expectation_code) &&
           stream.write_char(performance_code) && media_news::write_source(stream, media_source) &&
           stream.write_char(source_kind) && media_news::write_stadium(stream, stadium) &&
           fixture_name.pack(stream) && write_person(stream, team2_manager) &&
           write_person(stream, linked_person) && write_team(stream, linked_team) &&
           stream.write_char(event_incident_kind) && stream.write_char(event_minute) &&
           stream.write_long(event_detail) && stream.write_unsigned_long(goal_flags) &&
           write_person(stream, second_linked_person) && scoreline.pack(stream) &&
           stream.write_char(report_mode) && write_person(stream, star_player) &&
           stream.write_char(rating_class) && stream.write_char(star_goals) &&
           stream.write_char(star_event) && stream.write_char(result_class);
}

bool MATCH_SUMMARY_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Set before reading because streams older than result_class_version do not hold the class.
    // Such an item keeps 0, a value get_result_class never gives. The class is read last, so its
    // absence shifts no other field.
    result_class = 0;
    return read_team(stream, team1) && read_team(stream, team2) && stream.read_char(team1_goals) &&
           stream.read_char(team2_goals) && stream.read_char(team1_away) && stream.read_char(result_code) &&
           stream.read_char(expectation_code) && stream.read_char(performance_code) &&
           media_news::read_source(stream, media_source) && stream.read_char(source_kind) &&
           media_news::read_stadium(stream, stadium) && fixture_name.unpack(stream) &&
           read_person(stream, team2_manager) && read_person(stream, linked_person) &&
           read_team(stream, linked_team) && stream.read_char(event_incident_kind) &&
           stream.read_char(event_minute) && stream.read_long(event_detail) &&
           stream.read_unsigned_long(goal_flags) && read_person(stream, second_linked_person) &&
           scoreline.unpack(stream) && stream.read_char(report_mode) && read_person(stream, star_player) &&
           stream.read_char(rating_class) && stream.read_char(star_goals) && stream.read_char(star_event) &&
           (news_stream_version < result_class_version || stream.read_char(result_class));
}

// The linked team counts as well as the two sides, so an item can concern a club that did not play
// in the match.
bool MATCH_SUMMARY_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team1, team2, linked_team});
}
