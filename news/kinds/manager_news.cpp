/*
 * Words, stores and loads the news about managers and boards: appointments, sackings,
 * resignations, warnings, season reviews, national team posts, protests and vetoes. An item is
 * filled by its setup or from a stream, concerns tells whether a person should get it, and
 * build_text translates a row for headline (part 0) or body (part 1) before inserting the names.
 * Some concerns methods also record their answer in the item, and the text depends on it, so they
 * have to run for the recipient before the text is built. Each read method takes the fields in the
 * order its write method put them.
 */
#include "news/kinds/manager_news.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/job.h"
#include "database/persons/person_parts.h"
#include "database/persons/person.h"
#include "database/database_file_format.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/board_expectation.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/manager_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_references.h"

using namespace manager_texts;
using transfer_news::read_comp;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_comp;
using transfer_news::write_person;
using transfer_news::write_team;
using news_references::read_club;
using news_references::write_club;

namespace {

// Passed as the last argument when a name is inserted. The national appointment uses the plain
// variant; the other items here use the link variant.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// A club whose news goes to every human manager of the world.
constexpr int16_t world_famous_reputation = 8750;
// A club whose news goes to the human managers of its nation.
constexpr int16_t nationally_known_reputation = 7250;

// Both null checks matter: without them a person who has no club would match an item that has no
// club.
bool works_at(const PERSON *person, const CLUB *club)
{
    return person && club && person->get_club() == club;
}

// Lets callers ask for the nation of a team that may be missing.
NATION *nation_of(const TEAM_BASE *team)
{
    return team ? team->get_nation() : nullptr;
}

// Club and person each take slot 1 of their own kind. The person differs by item: the manager for
// most, but the chairman in the season review and the player in a veto or a star's sale.
void fill_club_and_person(RAW_STRING &text, const CLUB *club, const PERSON *person)
{
    if (club)
        text.insert_client(1, club, link_variant);
    if (person)
        text.insert_client(1, person, link_variant);
}

// A record with nothing to say adds no empty paragraph.
void append_paragraph(RAW_STRING &output, const RAW_STRING &paragraph)
{
    if (paragraph.is_empty())
        return;
    // The blank line goes in front of the paragraph, so the text before it need not end with a
    // line break.
    output.append_text("\n\n");
    output.append(paragraph);
}

// The board's report as the stream of the news being read holds it: a stream older than
// the report's own form holds the board's expectation record, which fills the fields it
// has.
bool read_board_report(DATA_STREAM &stream, BOARD_REPORT &report)
{
    // The version is not a parameter: news_stream_version has to describe the stream being read
    // before any item's fields are loaded.
    if (news_stream_version >= manager_news::report_version)
        return report.read(stream, database_versions::current);
    // The older record is read in full, which leaves the stream at the field that follows it. If
    // that read fails, the caller's report is still untouched.
    BOARD_EXPECTATION expectation;
    if (!expectation.read(stream))
        return false;
    // Reset first, because the record fills just some of the fields and the others would otherwise
    // keep earlier contents.
    report = BOARD_REPORT();
    expectation.fill_report(report);
    return true;
}

} // namespace

// ---- a club's manager leaves

void MANAGER_SACKING_NEWS::setup(CLUB *new_club, PERSON *new_manager, uint8_t new_event, uint8_t new_reason,
                                 uint8_t new_mode)
{
    club = new_club;
    manager = new_manager;
    // The chairman is taken from the club now and kept in the item, so the story goes on naming
    // the man who was in office at the time. The club has to be assigned before this line.
    chairman = club ? club->get_chairman() : nullptr;
    event = new_event;
    reason = new_reason;
    mode = new_mode;
}

// The audience narrows step by step with the club's reputation. At 9000 everybody gets the news;
// at 8000 the nation test applies; at 7000 just the people of the same main competition or of the
// club itself. Both limits are exclusive, so exactly 8750 is still handled as nationally known.
bool MANAGER_SACKING_NEWS::concerns(PERSON *person)
{
    if (!club)
        return false;
    if (club->get_reputation() > world_famous_reputation)
        return true;
    // From here on the person must be an actual person with a club. Someone without one is turned
    // away, even if he shares the club's nationality.
    const TEAM_CONTAINER *own = person && PERSON::as_actual_person(person) ? person->get_club() : nullptr;
    if (!own)
        return false;
    // The employer may be a team container other than a club. Then own_club is null and he can
    // qualify here just through his nationality.
    const CLUB *own_club = dynamic_cast<const CLUB *>(own);
    const NATION *nation = club->get_nation();
    // The check on nation keeps two missing nations from counting as equal.
    if (club->get_reputation() > nationally_known_reputation && nation &&
        ((own_club && own_club->get_nation() == nation) || person->get_nationality() == nation))
        return true;
    // The club must have a main competition, or two clubs without one would match each other.
    if (own_club && club->get_main_comp() && own_club->get_main_comp() == club->get_main_comp())
        return true;
    // Still needed for a club with a modest reputation and no main competition, whose own staff
    // should hear of it.
    return own == club;
}

// Picks the body by event first and mode second; the reason counts only for a sacking in mode 3. A
// result of -1 means there is no body to show, and build_text has to test for it before
// translating.
int32_t MANAGER_SACKING_NEWS::body_row() const
{
    // Inside the class the bare name resigned is the event code, so the text row of the same name
    // needs the ROW qualifier.
    if (event == resigned)
        return mode == 1 ? resigned_player_manager_keeps_playing : mode == 2 ? resigned_player_manager : ROW::resigned;
    // Any event that is neither a resignation nor a sacking is worded as a retirement.
    if (event != sacked)
        return ROW::retired;
    if (mode == 1)
        return chairman ? sacked_player_manager_by_chairman : sacked_player_manager_by_board;
    if (mode == 2)
        return chairman ? sacked_by_chairman : sacked_by_board;
    // A sacking in mode 0, or in any mode above 3, has a headline but no body.
    if (mode != 3)
        return -1;
    if (chairman) {
        // Indexed by the reason, 0 to 15, so the order of the entries is fixed. Reason 7 gives the
        // league position row, while 0, 1, 3 and 5 share the plain one.
        const int32_t rows[] = {chairman_plain,          chairman_plain,           chairman_results,
                                chairman_plain,          chairman_supporters,      chairman_plain,
                                chairman_fresh_approach, chairman_league_position, chairman_staff,
                                chairman_players_confidence, chairman_expensive_squad, chairman_relegation,
                                chairman_reluctantly_allowed, chairman_mistake,   chairman_discontent,
                                chairman_as_far_as_he_could};
        // The reason is an unsigned byte, so the upper bound is the only check the index needs.
        // From 16 on, the press conference row is used, which fill_text treats separately.
        return reason > 15 ? chairman_press_conference : rows[reason];
    }
    // The board alone gives no word on a mistaken appointment.
    const int32_t rows[] = {board_plain,          board_plain,          board_results,
                            board_plain,          board_supporters,     board_plain,
                            board_fresh_approach, board_league_position, board_staff,
                            board_players_confidence, board_expensive_squad, board_relegation,
                            board_reluctantly_allowed, -1,            board_discontent,
                            board_as_far_as_he_could};
    // Reason 13 yields -1 and so an empty body. Reasons above 15 share the fresh approach row with
    // reason 6.
    return reason > 15 ? board_fresh_approach : rows[reason];
}

// Must get the same row that was translated, because the person slots are numbered differently
// depending on who is speaking.
void MANAGER_SACKING_NEWS::fill_text(RAW_STRING &text, int32_t row) const
{
    if (club) {
        // The club fills two slots so that a row can name it twice.
        text.insert_client(1, club, link_variant);
        text.insert_client(2, club, link_variant);
    }
    // In these rows the chairman is person 1 and the manager persons 2 and 3. The press conference
    // row is excluded and keeps the manager as person 1.
    const bool chairman_speaks = event == sacked && mode == 3 && chairman && row != chairman_press_conference;
    if (chairman_speaks) {
        text.insert_client(1, chairman, link_variant);
        if (manager) {
            text.insert_client(2, manager, link_variant);
            text.insert_client(3, manager, link_variant);
        }
        // Leaving here keeps the code below from putting the manager into slot 1, which the
        // chairman already holds.
        return;
    }
    if (manager)
        text.insert_client(1, manager, link_variant);
    // A mode 3 sacking names the manager again in slot 2. In the other sacking modes that slot
    // belongs to the chairman, if there is one.
    if (event == sacked && mode == 3 && manager)
        text.insert_client(2, manager, link_variant);
    else if (event == sacked && chairman)
        text.insert_client(2, chairman, link_variant);
}

bool MANAGER_SACKING_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, sacking_headline);
        fill_club_and_person(output, club, manager);
        return true;
    }
    if (part != 1)
        return false;
    const int32_t row = body_row();
    output.clear();
    // The part exists but has nothing to say, so the answer is true with an empty text; false is
    // kept for part numbers the item does not have.
    if (row < 0)
        return true;
    translate_row(output, row);
    fill_text(output, row);
    return true;
}

bool MANAGER_SACKING_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The chairman is stored along with the club, so a loaded item does not look him up again.
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, chairman) &&
           stream.write_char(event) && stream.write_char(reason) && stream.write_char(mode);
}

bool MANAGER_SACKING_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && read_person(stream, chairman) &&
           stream.read_char(event) && stream.read_char(reason) && stream.read_char(mode);
}

// ---- a club appoints a manager

void MANAGER_APPOINTED_NEWS::setup(const BOARD_REPORT &record, int16_t appointment_kind, uint8_t new_caretaker_job,
                                   uint8_t appointed_job)
{
    // The item works from its own report, so the club, the team and the manager all come from
    // there and have no fields of their own.
    report = record;
    appointment = appointment_kind;
    caretaker_job = new_caretaker_job;
    job = appointed_job;
}

// Also sets own_club, which build_text reads to decide on the briefing. Asking about another
// person overwrites the flag, so the last call has to be the one for the recipient.
bool MANAGER_APPOINTED_NEWS::concerns(PERSON *person)
{
    own_club = works_at(person, report.club) ? 1 : 0;
    return own_club != 0;
}

void MANAGER_APPOINTED_NEWS::fill_text(RAW_STRING &text) const
{
    fill_club_and_person(text, report.club, report.manager);
}

bool MANAGER_APPOINTED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const bool player = job_is_player(job);
    if (part == 0) {
        // A caretaker appointment, kind 4, outranks the player test in the headline. In the body
        // both count.
        translate_row(output, appointment == 4 ? appointed_caretaker_headline
                              : player         ? appointed_player_manager_headline
                                               : appointed_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    // Starts with the ordinary wording and replaces it for two kinds: 1 has relegation rows and 4
    // caretaker rows. A caretaker who also plays gets the veteran row.
    int32_t row = player ? appointed_player_manager : appointed;
    if (appointment == 1)
        row = player ? appointed_player_manager_relegation : appointed_relegation;
    else if (appointment == 4)
        row = player ? appointed_caretaker_veteran : appointed_caretaker;
    translate_row(output, row);
    fill_text(output);
    if (own_club) {
        // The new manager's briefing, and the money he is given to meet it.
        RAW_STRING first;
        // Each text is built in a string of its own, so that append_paragraph can drop an empty
        // one together with its blank line.
        RAW_STRING second;
        report.get_league_verdict_text(first, 1);
        report.get_transfer_budget_text(second);
        append_paragraph(output, first);
        append_paragraph(output, second);
    }
    if (caretaker_job != 0) {
        output.append_text("\n\n");
        if (job_is_coach(caretaker_job) || job_is_assistant_manager(caretaker_job)) {
            // Built apart from the output, whose slots have been filled already, so just the new
            // paragraph is filled here. The coach test comes first and wins if a job counts as
            // both.
            RAW_STRING paragraph;
            translate_row(paragraph, job_is_coach(caretaker_job) ? caretaker_coach : caretaker_assistant);
            fill_text(paragraph);
            output.append(paragraph);
        }
    }
    return true;
}

// The own-club flag is written twice; a reader keeps the second.
bool MANAGER_APPOINTED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return report.write(stream) && stream.write_short(appointment) && stream.write_char(own_club) &&
           stream.write_char(job) && stream.write_char(caretaker_job) && stream.write_char(own_club);
}

bool MANAGER_APPOINTED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // The report may come in its older form, but write_kind_data writes the report itself, so an
    // item loaded from an old stream is saved in the newer layout.
    return read_board_report(stream, report) && stream.read_short(appointment) && stream.read_char(own_club) &&
           stream.read_char(job) && stream.read_char(caretaker_job) && stream.read_char(own_club);
}

// ---- a resignation, accepted or refused

void MANAGER_RESIGNS_NEWS::setup(CLUB *new_club, PERSON *new_manager, int16_t new_reason, uint8_t new_accepted)
{
    // A null club or manager leaves the present value alone, so a second call can change the
    // reason and the verdict without losing them. Those two are overwritten on every call.
    if (new_club)
        club = new_club;
    if (new_manager)
        manager = new_manager;
    reason = new_reason;
    accepted = new_accepted;
}

bool MANAGER_RESIGNS_NEWS::concerns(PERSON *person)
{
    return works_at(person, club);
}

void MANAGER_RESIGNS_NEWS::fill_text(RAW_STRING &text) const
{
    fill_club_and_person(text, club, manager);
}

// A refusal has a single body whatever the reason. The reason matters once the resignation is
// accepted: 1 speaks of interference, any other value gives the general row.
bool MANAGER_RESIGNS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, accepted ? resigns_headline : resignation_refused_headline);
    else if (part == 1)
        translate_row(output, !accepted ? resignation_refused : reason == 1 ? resigns_interference : resigns);
    else
        return false;
    fill_text(output);
    return true;
}

bool MANAGER_RESIGNS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && stream.write_short(reason) &&
           stream.write_char(accepted);
}

bool MANAGER_RESIGNS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && stream.read_short(reason) &&
           stream.read_char(accepted);
}

// ---- the board's vote of confidence

void MANAGER_VOTE_OF_CONFIDENCE_NEWS::setup(CLUB *new_club, PERSON *new_manager, uint8_t new_reason)
{
    // As with a resignation, null keeps the club or manager that is already set.
    if (new_club)
        club = new_club;
    if (new_manager)
        manager = new_manager;
    reason = new_reason;
}

bool MANAGER_VOTE_OF_CONFIDENCE_NEWS::concerns(PERSON *person)
{
    return works_at(person, club);
}

void MANAGER_VOTE_OF_CONFIDENCE_NEWS::fill_text(RAW_STRING &text) const
{
    fill_club_and_person(text, club, manager);
}

// Reasons 0, 1 and 2 have rows of their own; from 3 upwards the body says the manager's job is
// safe.
bool MANAGER_VOTE_OF_CONFIDENCE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, confidence_headline);
    else if (part == 1)
        translate_row(output, reason == 0   ? confidence_motivation
                              : reason == 1 ? confidence_unrest
                              : reason == 2 ? confidence_backroom
                                            : confidence_safe);
    else
        return false;
    fill_text(output);
    return true;
}

bool MANAGER_VOTE_OF_CONFIDENCE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager) && stream.write_char(reason);
}

bool MANAGER_VOTE_OF_CONFIDENCE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && stream.read_char(reason);
}

// ---- the board's monthly word

bool MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::concerns(PERSON *person)
{
    // The club comes from the report, so an item whose report has none concerns nobody.
    return works_at(person, report.club);
}

bool MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // This headline is shown as translated, with no names inserted.
        translate_row(output, monthly_headline);
        return true;
    }
    if (part != 1)
        return false;
    output.clear();
    // The report composes the whole body whenever the text is asked for. The item keeps no
    // finished text, just the report's data.
    report.get_board_summary(output);
    return true;
}

bool MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return report.write(stream);
}

bool MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // The report is the item's entire data, so nothing has to line up behind it.
    return read_board_report(stream, report);
}

// ---- a caretaker gets the job

void CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::setup(CLUB *new_club, PERSON *new_manager)
{
    // Null leaves the earlier club or manager in place.
    if (new_club)
        club = new_club;
    if (new_manager)
        manager = new_manager;
}

bool CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::concerns(PERSON *person)
{
    return works_at(person, club);
}

void CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::fill_text(RAW_STRING &text) const
{
    // Headline and body share the same two slots, so one filling routine serves both.
    fill_club_and_person(text, club, manager);
}

bool CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                          int32_t part) const
{
    if (part == 0)
        translate_row(output, caretaker_appointed_headline);
    else if (part == 1)
        translate_row(output, caretaker_appointed);
    else
        return false;
    fill_text(output);
    return true;
}

bool CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_club(stream, club) && write_person(stream, manager);
}

bool CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager);
}

// ---- the board's ultimatum

void FINAL_WARNING_NEWS::setup(CLUB *new_club, PERSON *new_manager, uint8_t new_value, CLUB *new_opponent,
                               COMP *new_comp)
{
    // Unlike the setups that skip null, this one assigns everything, so a null opponent or
    // competition clears the earlier one and selects the league wording.
    club = new_club;
    manager = new_manager;
    value = new_value;
    opponent = new_opponent;
    comp = new_comp;
}

bool FINAL_WARNING_NEWS::concerns(PERSON *person)
{
    return works_at(person, club);
}

void FINAL_WARNING_NEWS::fill_text(RAW_STRING &text) const
{
    fill_club_and_person(text, club, manager);
    // The opponent is the second club, which keeps him apart from the warned club in slot 1.
    if (opponent)
        text.insert_client(2, opponent, link_variant);
    if (comp)
        text.insert_client(1, comp, link_variant);
}

// The body speaks of a particular match only if opponent and competition are both known. With just
// one of them it falls back to the league ultimatum.
bool FINAL_WARNING_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, ultimatum_headline);
    else if (part == 1)
        translate_row(output, opponent && comp ? ultimatum_match : ultimatum_league);
    else
        return false;
    fill_text(output);
    return true;
}

bool FINAL_WARNING_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The value does not affect the wording, but it has its place in the stream and has to be
    // written and read there.
    return write_club(stream, club) && write_person(stream, manager) && stream.write_char(value) &&
           write_club(stream, opponent) && write_comp(stream, comp);
}

bool FINAL_WARNING_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && stream.read_char(value) &&
           read_club(stream, opponent) && read_comp(stream, comp);
}

// ---- the chairman's review of the season

int32_t END_OF_SEASON_ASSESSMENT_NEWS::level_of(uint8_t mask)
{
    const uint8_t bits[] = {0x02, 0x01, 0x04, 0x08, 0x40, 0x10, 0x20};
    for (int32_t level = 0; level < 7; ++level)
        if (mask & bits[level])
            return level;
    return 7;
}

// Compares the rank reached with the rank expected and picks the chairman's words. Lower ranks are
// better, so a positive margin means the club did better than asked. Expected 0x08 is rank 3 and
// achieved 0x02 is rank 0: the margin is 3 and the row title_far_exceeded.
int32_t END_OF_SEASON_ASSESSMENT_NEWS::body_row() const
{
    // These names stand for the ranks level_of returns, so their order has to follow its bit
    // table.
    enum : int32_t { title, high_place, promotion, playoffs, comfortable, survival, level_6, none };
    const int32_t done = level_of(achieved);
    const int32_t margin = level_of(expected) - done;
    // Better than expected: a margin of 1 pleases the board, 2 is something to build upon and more
    // is far exceeded, where the rank has rows for all three.
    if (margin > 0) {
        switch (done) {
        case title:
            return margin > 2 ? title_far_exceeded : margin == 2 ? title_build_upon : title_pleased;
        case high_place:
            // The continental flag comes first here, so the size of the margin no longer matters.
            if (continental)
                return high_place_continental;
            return margin > 2 ? high_place_far_exceeded : margin == 2 ? high_place_build_upon : high_place_pleased;
        case promotion:
            return margin > 2 ? promotion_far_exceeded : margin == 2 ? promotion_build_upon : promotion_pleased;
        case playoffs:
            return margin > 2 ? playoffs_far_exceeded : margin == 2 ? playoffs_build_upon : playoffs_pleased;
        case comfortable:
            // Rank 4 has no middle wording, so margins of 1 and 2 both read as pleased.
            return margin > 2 ? comfortable_far_exceeded : comfortable_pleased;
        case survival:
            // Only two expectations lie below survival: rank 6 makes the board proud, no
            // expectation at all leaves it satisfied.
            return level_of(expected) == level_6 ? survival_proud : satisfied;
        default:
            return satisfied;
        }
    }
    // Exactly as expected. Ranks 6 and 7 have no wording of their own and end as satisfied.
    if (margin == 0) {
        switch (done) {
        case title:
            return title_pleased;
        case high_place:
            return continental ? high_place_pleased : high_place_continental_competition;
        case promotion:
            return promotion_pleased;
        case playoffs:
            return playoffs_as_expected;
        case comfortable:
            return comfortable_pleased;
        case survival:
            return survival_proud;
        default:
            return satisfied;
        }
    }
    // What remains is a negative margin: the club fell short of what was asked.
    switch (done) {
    case title:
        return title_pleased;
    case high_place:
        // With rank 1 reached, the title is the only better rank, so that must have been the
        // expectation.
        return failed_to_win;
    case promotion:
        return failed_to_win_promoted;
    case playoffs:
        return failed_automatic_promotion;
    case comfortable:
    case survival:
        // The tone depends on how far the club fell short. Rank 4 against an expected 1 is a
        // margin of -3 and brings disgust; against an expected 2 it is -2 and brings
        // disappointment.
        return margin < -2 ? league_position_disgust : league_position_disappointment;
    default:
        // Ranks 6 and 7 share the harshest verdict, however small the shortfall.
        return relegation_outrage;
    }
}

bool END_OF_SEASON_ASSESSMENT_NEWS::concerns(PERSON *person)
{
    return works_at(person, club);
}

void END_OF_SEASON_ASSESSMENT_NEWS::fill_text(RAW_STRING &text) const
{
    // The person inserted is the chairman, who speaks in this item. The second person is never
    // named and just influences the choice of row.
    fill_club_and_person(text, club, chairman);
    if (comp)
        text.insert_client(1, comp, link_variant);
}

// With a second person set, the headline is the chairman's and the body comes from the comparison
// in body_row. Without one, both parts use the board review row.
bool END_OF_SEASON_ASSESSMENT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, second_person ? chairman_review_headline : board_review);
    else if (part == 1)
        translate_row(output, second_person ? body_row() : board_review);
    else
        return false;
    fill_text(output);
    return true;
}

bool END_OF_SEASON_ASSESSMENT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The two masks are stored rather than the chosen row, so the wording is worked out anew after
    // loading.
    return write_club(stream, club) && write_person(stream, chairman) && write_person(stream, second_person) &&
           write_comp(stream, comp) && stream.write_char(expected) && stream.write_char(achieved) &&
           stream.write_char(continental);
}

bool END_OF_SEASON_ASSESSMENT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, chairman) && read_person(stream, second_person) &&
           read_comp(stream, comp) && stream.read_char(expected) && stream.read_char(achieved) &&
           stream.read_char(continental);
}

// ---- the national association's expectations

bool FA_EXPECTATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Checked first, because the shared helper is just told whether the body is wanted and could
    // not tell part 2 from the headline.
    if (part != 0 && part != 1)
        return false;
    return build_national_expectation_text(team, level, comp, value, stage_name, second_comp, output,
                                           part == 1, false);
}

bool FA_EXPECTATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The second competition follows the first directly in the stream, although the helper above
    // takes it later among its arguments.
    return write_team(stream, team) && write_comp(stream, comp) && write_comp(stream, second_comp) &&
           stream.write_long(value) && comp_news::write_stage_name(stream, stage_name) &&
           stream.write_short(level);
}

bool FA_EXPECTATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_team(stream, team) && read_comp(stream, comp) && read_comp(stream, second_comp) &&
           stream.read_long(value) && comp_news::read_stage_name(stream, stage_name) &&
           stream.read_short(level);
}

// ---- a national team appoints a manager

void INTERNATIONAL_MANAGER_APPOINTED_NEWS::setup(PERSON *new_manager, TEAM_BASE *new_team)
{
    manager = new_manager;
    team = new_team;
    // Cleared before the team is examined. If no running competition is found, comp stays null and
    // build_text leaves the expectation out.
    comp = nullptr;
    parent = nullptr;
    round_value = 0;
    stage_name = nullptr;
    TEAM *side = dynamic_cast<TEAM *>(team);
    // Only a TEAM offers the reputation and competition links used below; for any other team the
    // item simply announces the appointment.
    if (!side)
        return;
    // The expectation is read from the team's standing, in the first of its current
    // competitions (those holding its statistics) that is running. The round it is
    // expected to reach needs the competitions' round descriptions, which they do not
    // give: round value 0 and no stage name.
    level = side->get_reputation();
    const auto &links = side->get_comp_stats_links();
    // The test on comp ends the loop at the first hit, so the order of the links decides between
    // several running competitions.
    for (int32_t i = 0; i < links.get_count() && !comp; ++i) {
        // A link whose competition is missing or is no ACTUAL_COMP gives null here and is passed
        // over.
        ACTUAL_COMP *running = dynamic_cast<ACTUAL_COMP *>(links.get(i).comp);
        if (running && running->is_active(true)) {
            comp = running;
            // Taken from the same competition as comp, so the two always belong together.
            parent = running->get_parent();
        }
    }
}

// Records whether the reader is the appointed manager himself, which build_text needs for the
// expectation paragraph. The check on person keeps a missing person from matching a missing
// manager.
bool INTERNATIONAL_MANAGER_APPOINTED_NEWS::concerns(PERSON *person)
{
    own_manager = person && person == manager ? 1 : 0;
    return own_manager != 0;
}

void INTERNATIONAL_MANAGER_APPOINTED_NEWS::fill_text(RAW_STRING &text) const
{
    if (manager)
        text.insert_client(1, manager, plain_variant);
    if (team)
        text.insert_client(1, team, plain_variant);
    // The nation is derived from the team each time and is not a field of the item.
    if (const NATION *nation = nation_of(team))
        text.insert_client(1, nation, plain_variant);
}

bool INTERNATIONAL_MANAGER_APPOINTED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, national_appointed_headline);
    else if (part == 1)
        translate_row(output, national_appointed);
    else
        return false;
    fill_text(output);
    // Just the new manager is told what is expected of him; other readers get the announcement
    // alone. The helper writes into its own string, so an empty result adds no blank line.
    if (part == 1 && comp && own_manager) {
        RAW_STRING paragraph;
        build_national_expectation_text(team, level, comp, round_value, stage_name, parent, paragraph, true, true);
        append_paragraph(output, paragraph);
    }
    return true;
}

bool INTERNATIONAL_MANAGER_APPOINTED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The own_manager flag is saved as well, so a loaded item shows the same text without being
    // asked again whom it concerns.
    return write_person(stream, manager) && write_team(stream, team) && write_comp(stream, comp) &&
           write_comp(stream, parent) && stream.write_long(round_value) &&
           comp_news::write_stage_name(stream, stage_name) && stream.write_short(level) &&
           stream.write_char(own_manager);
}

bool INTERNATIONAL_MANAGER_APPOINTED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, manager) && read_team(stream, team) && read_comp(stream, comp) &&
           read_comp(stream, parent) && stream.read_long(round_value) &&
           comp_news::read_stage_name(stream, stage_name) && stream.read_short(level) &&
           stream.read_char(own_manager);
}

// ---- a national team's manager assessed or sacked

bool INTERNATIONAL_MANAGER_NEWS::concerns(PERSON *person)
{
    // A national manager is matched as a person and not through a club, as the item holds a team
    // and no club.
    return person && person == manager;
}

// The competition is a parameter because the assessment and the sacking that share this routine
// choose it differently.
void INTERNATIONAL_MANAGER_NEWS::fill_text(RAW_STRING &text, const COMP *shown) const
{
    if (manager)
        text.insert_client(1, manager, link_variant);
    if (team)
        text.insert_client(1, team, link_variant);
    if (const NATION *nation = nation_of(team))
        text.insert_client(1, nation, link_variant);
    if (shown)
        text.insert_client(1, shown, link_variant);
}

bool INTERNATIONAL_MANAGER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // Serves the assessment and the sacking alike. The code is stored as a bare number, and each
    // of the two reads its own meaning into it.
    return write_person(stream, manager) && write_team(stream, team) && write_comp(stream, comp) &&
           stream.write_char(code) && write_comp(stream, comp_shown);
}

bool INTERNATIONAL_MANAGER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, manager) && read_team(stream, team) && read_comp(stream, comp) &&
           stream.read_char(code) && read_comp(stream, comp_shown);
}

void INTERNATIONAL_MANAGER_ASSESSMENT_NEWS::setup(PERSON *new_manager, TEAM_BASE *new_team, COMP *new_comp,
                                                  COMP *shown, uint8_t type)
{
    manager = new_manager;
    team = new_team;
    comp = new_comp;
    // Kept exactly as given, so it may be null; the body then leaves its competition slot unfilled
    // for codes 1 to 3.
    comp_shown = shown;
    code = type;
}

bool INTERNATIONAL_MANAGER_ASSESSMENT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, national_assessment_headline);
        // The headline names the competition assessed, even where the body goes on to name the
        // other one.
        fill_text(output, comp);
        return true;
    }
    if (part != 1)
        return false;
    const int32_t rows[] = {national_qualified,    national_failed_to_qualify, national_failed_a_little,
                            national_won,          national_very_pleased,      national_satisfied,
                            national_poor,         national_lacklustre};
    // Codes count from 1 and the table from 0, so code 4 takes index 3, national_won. Code 0 and
    // codes above 8 are caught before the table is used and get the awful verdict.
    translate_row(output, code >= 1 && code <= 8 ? rows[code - 1] : national_awful);
    // The qualifying competitions name the tournament qualified for.
    fill_text(output, code >= 1 && code <= 3 ? comp_shown : comp);
    return true;
}

void INTERNATIONAL_MANAGER_SACKING_NEWS::setup(PERSON *new_manager, TEAM_BASE *new_team, COMP *new_comp,
                                               COMP *shown, uint8_t reason)
{
    manager = new_manager;
    team = new_team;
    comp = new_comp;
    // Falls back to the assessed competition, so both parts can use comp_shown without a further
    // check.
    comp_shown = shown ? shown : new_comp;
    code = reason;
}

bool INTERNATIONAL_MANAGER_SACKING_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, national_sacked_headline);
    } else if (part == 1) {
        // The harshest row is the starting point and stays for code 0 and for codes above 7. Codes
        // 1 and 3 to 6 share the row about a change.
        int32_t row = national_sacked_awful;
        if (code == 2)
            row = national_sacked_failed_to_qualify;
        else if (code == 7)
            row = national_sacked_poor;
        else if (code == 1 || (code >= 3 && code <= 6))
            row = national_sacked_change;
        translate_row(output, row);
    } else {
        return false;
    }
    fill_text(output, comp_shown);
    return true;
}

// ---- the board's appraisal of the season

void END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::setup(const BOARD_REPORT &record, uint8_t next_kind)
{
    report = record;
    // Kept beside the report because the season review needs it each time the text is built.
    verdict = next_kind;
}

bool END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::concerns(PERSON *person)
{
    return works_at(person, report.club);
}

bool END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                         int32_t part) const
{
    if (part == 0) {
        translate_row(output, appraisal_headline);
        return true;
    }
    if (part != 1)
        return false;
    // The review sets next season's target; the budget is what the board gives to meet it.
    output.clear();
    report.get_season_review_text(output, verdict);
    // The budget text goes through its own string, so a report without one leaves no trailing
    // blank line behind the review.
    RAW_STRING second;
    report.get_transfer_budget_text(second);
    append_paragraph(output, second);
    return true;
}

bool END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return report.write(stream) && stream.write_char(verdict);
}

bool END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // The verdict follows the report directly, so either form of the report has to be consumed
    // completely for it to be read correctly.
    return read_board_report(stream, report) && stream.read_char(verdict);
}

// ---- supporters protest

void SUPPORTER_PROTEST_NEWS::setup(CLUB *new_club, PERSON *new_manager, uint8_t protest_kind, PERSON *sold)
{
    club = new_club;
    manager = new_manager;
    protest = protest_kind;
    sold_player = sold;
}

// Stores the answer in own_club, which chooses between the two general protest headlines. It has
// no influence on the wording of a star's sale.
bool SUPPORTER_PROTEST_NEWS::concerns(PERSON *person)
{
    own_club = works_at(person, club) ? 1 : 0;
    return own_club != 0;
}

void SUPPORTER_PROTEST_NEWS::fill_text(RAW_STRING &text) const
{
    // Both kinds of protest use person slot 1, so the protest code decides who stands in it: the
    // sold player or the manager.
    fill_club_and_person(text, club, protest == star_sale ? sold_player : manager);
}

// The bare name star_sale is the protest code and ROW::star_sale the body's text row. The code is
// tested before own_club, so a sale has the same headline for every reader.
bool SUPPORTER_PROTEST_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, protest == star_sale ? star_sale_headline
                              : own_club           ? own_protest_headline
                                                   : protest_headline);
    else if (part == 1)
        translate_row(output, protest == star_sale ? ROW::star_sale : handling_of_affairs);
    else
        return false;
    fill_text(output);
    return true;
}

bool SUPPORTER_PROTEST_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // Both people are written whatever the protest, so the layout does not depend on its kind.
    return write_club(stream, club) && write_person(stream, manager) && write_person(stream, sold_player) &&
           stream.write_char(protest) && stream.write_char(own_club);
}

bool SUPPORTER_PROTEST_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && read_person(stream, sold_player) &&
           stream.read_char(protest) && stream.read_char(own_club);
}

// ---- the board blocks a release

void BOARD_VETO_FREE_TRANSFER_NEWS::setup(PERSON *new_player, CLUB *new_club, uint8_t new_reason)
{
    player = new_player;
    club = new_club;
    reason = new_reason;
    // Noted when the item is made and stored with it, so the wording stays the same if his job
    // changes later. A missing player counts as not playing.
    plays = player && job_is_player(player->get_club_job()) ? 1 : 0;
}

void BOARD_VETO_FREE_TRANSFER_NEWS::fill_text(RAW_STRING &text) const
{
    fill_club_and_person(text, club, player);
}

bool BOARD_VETO_FREE_TRANSFER_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, veto_headline);
    } else if (part == 1) {
        // The default for reasons without a case, such as 0, 4 and anything above 7.
        int32_t row = veto_too_valuable;
        switch (reason) {
        case 1:
            // The compensation wording is the only one that differs between a player and other
            // staff.
            row = plays ? veto_compensation_player : veto_compensation;
            break;
        case 2:
            row = veto_too_important;
            break;
        case 3:
            row = veto_valuable_member;
            break;
        case 5:
            row = veto_first_team_player;
            break;
        case 6:
            row = veto_youngster;
            break;
        case 7:
            row = veto_best_player;
            break;
        default:
            break;
        }
        translate_row(output, row);
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool BOARD_VETO_FREE_TRANSFER_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_club(stream, club) && stream.write_char(reason) &&
           stream.write_char(plays);
}

bool BOARD_VETO_FREE_TRANSFER_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_club(stream, club) && stream.read_char(reason) &&
           stream.read_char(plays);
}

bool MANAGER_APPOINTED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Teams and clubs go in as separate lists. Both come from the report, so the item can be found
    // through either.
    return names_team(asked, {report.team}, {report.club});
}

bool MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {report.team}, {report.club});
}

bool END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {report.team}, {report.club});
}

bool INTERNATIONAL_MANAGER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Defined once for assessments and sackings, and by the team alone.
    return names_team(asked, {team});
}

bool MANAGER_SACKING_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The item holds no team, so that list is empty and the match rests on the club.
    return names_team(asked, {}, {club});
}

bool MANAGER_RESIGNS_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool MANAGER_VOTE_OF_CONFIDENCE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool FINAL_WARNING_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The opponent is listed too, so the warning can be found from either side of the match, while
    // concerns addresses just the warned club's people.
    return names_team(asked, {}, {club, opponent});
}

bool END_OF_SEASON_ASSESSMENT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool FA_EXPECTATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Neither of the two competitions counts here, just the national team.
    return names_team(asked, {team});
}

bool INTERNATIONAL_MANAGER_APPOINTED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

bool SUPPORTER_PROTEST_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The club is enough; the manager and the sold player are not considered.
    return names_team(asked, {}, {club});
}

bool BOARD_VETO_FREE_TRANSFER_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}
