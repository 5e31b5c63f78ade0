/*
 * Turns a club's board report into labelled text blocks. The club is looked up by id, the manager
 * of jobs fills a report object for it, and the report's text calls then each build one block,
 * which is cleaned of markup, converted to UTF-8 and appended. Both refusals come before the text
 * is touched, so a caller's text is unchanged on failure.
 */
#include "tools/headless/board_report_lines.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/board_report.h"
#include "managers/manager_jobs/manager_manager.h"
#include "tools/headless/season_report.h"

#include <functional>

namespace {

// "label: text", the text's later lines indented under it.
std::string block(const char *label, const std::function<void(RAW_STRING &)> &build)
{
    RAW_STRING text;
    build(text);
    text.strip_link_markup();
    std::string lines = utf8(text.get_text());
    // The search resumes three characters on, past the newline and two spaces just written;
    // otherwise the same newline would be found again without end. "a\nb" is changed at 1 and
    // searched again from 4, the "b".
    for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 3))
        lines.replace(at, 1, "\n  ");
    return std::string(label) + ": " + lines + "\n";
}

} // namespace

bool describe_board_report(int32_t club_id, std::string &text, std::string &failure)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    // No database, no clubs table, an unknown id and a record that is not a club all end as null
    // here and share one refusal.
    const auto *club = clubs ? dynamic_cast<const CLUB *>(clubs->find_by_id(club_id)) : nullptr;
    if (!club) {
        failure = "there is no club " + std::to_string(club_id);
        return false;
    }
    const MANAGER_MANAGER *jobs = get_manager_manager();
    BOARD_REPORT report;
    if (!jobs || !jobs->fill_confidence_report(club, report)) {
        failure = "the board of club " + std::to_string(club_id) +
                  " has no report: it needs a job record, a running league and finances";
        return false;
    }
    RAW_STRING name;
    club->get_text(name, "");
    // Assigns, so earlier content of the text is dropped; the blocks below append.
    text = "board report " + utf8(name.get_text()) + " (" + std::to_string(club_id) + ")\n";
    text += block("expectation", [&](RAW_STRING &out) { report.get_league_verdict_text(out, 3); });
    text += block("verdict", [&](RAW_STRING &out) { report.get_league_verdict_text(out, 2); });
    text += block("board", [&](RAW_STRING &out) { report.get_board_summary(out); });
    text += block("supporters", [&](RAW_STRING &out) { report.get_supporters_text(out); });
    text += block("supporters expectation",
                  [&](RAW_STRING &out) { report.get_supporters_expectation_text(out, 3); });
    text +=
        block("supporters verdict", [&](RAW_STRING &out) { report.get_supporters_expectation_text(out, 2); });
    // The review against the target the board holds now.
    text += block("review", [&](RAW_STRING &out) {
        report.get_season_review_text(out, report.board_expectation_kind);
    });
    return true;
}
