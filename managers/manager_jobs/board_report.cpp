/*
 * Builds, stores, compares and words a club board's view of a season. fill_from_team() reads the
 * team's positions in its division and turns them into place codes and kinds, then sets starting
 * values for confidence, budget and notes. judge_transfer() scores one deal and
 * add_transfer_note() files a score under good or bad, at most max_notes each. write() and read()
 * must keep the same field order, with version checks on the reading side for older streams. The
 * two text methods choose sentences from the finance status, club reputation and budget already in
 * the report.
 */
#include "managers/manager_jobs/board_report.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_places.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "database/persons/playing_data.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/transfers/past_transfer.h"

namespace {

constexpr int8_t link_variant = 0;
constexpr uint8_t person_index_kind = 0;
constexpr int32_t europe = 3;

bool write_date(DATA_STREAM &stream, const QV_SHORT_DATE &date)
{
    return stream.write_short(date.get_day_of_year()) && stream.write_unsigned_short(date.get_year());
}

bool read_date(DATA_STREAM &stream, QV_SHORT_DATE &date)
{
    int16_t day = 0;
    uint16_t year = 0;
    if (!stream.read_short(day) || !stream.read_short(year))
        return false;
    date = QV_SHORT_DATE(day, year);
    return true;
}

bool is_qualifying_type(uint8_t type)
{
    return type == comp_types::world_qualifying || type == comp_types::continental_finals ||
           type == comp_types::continental_qualifying;
}

// Appends a sentence with the club as club 1 and the budget as cash 1.
void append_sentence(RAW_STRING &output, const char *key, const CLUB *club, const int32_t *budget)
{
    // Built in a string of its own, so the club and cash go into this sentence's tags and not into
    // text already in the output. A null club or budget is simply not inserted.
    RAW_STRING sentence;
    sentence.translate(key, 0);
    if (club)
        sentence.insert_client(1, club, link_variant);
    if (budget)
        sentence.insert_cash(1, CASH(*budget));
    output.append(sentence);
}

int32_t team_reputation(const TEAM_BASE *side)
{
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_reputation() : 0;
}

} // namespace

bool TRANSFER_NOTE::write(DATA_STREAM &stream) const
{
    // Stops at the first failed write. read() below takes the fields in the same order, so both
    // have to change together.
    return stream.write_char(kind) && stream.write_long(person) && stream.write_long(club) && stream.write_long(fee) &&
           stream.write_char(good) && stream.write_char(static_cast<uint8_t>(verdict)) && write_date(stream, date);
}

bool TRANSFER_NOTE::read(DATA_STREAM &stream)
{
    return stream.read_char(kind) && stream.read_long(person) && stream.read_long(club) && stream.read_long(fee) &&
           stream.read_char(good) && stream.read_char(verdict) && read_date(stream, date);
}

BOARD_REPORT &BOARD_REPORT::operator=(const BOARD_REPORT &other)
{
    if (this == &other)
        return *this;
    club = other.club;
    team = other.team;
    league = other.league;
    manager = other.manager;
    expected_performance = other.expected_performance;
    finance_status = other.finance_status;
    wage_bill_high = other.wage_bill_high;
    wage_bill_normal = other.wage_bill_normal;
    current_position = other.current_position;
    current_place_code = other.current_place_code;
    predicted_place_code = other.predicted_place_code;
    best_position = other.best_position;
    best_place_code = other.best_place_code;
    worst_position = other.worst_position;
    worst_place_code = other.worst_place_code;
    best_place_kind = other.best_place_kind;
    worst_place_kind = other.worst_place_kind;
    current_place_kind = other.current_place_kind;
    predicted_place_kind = other.predicted_place_kind;
    games_played = other.games_played;
    tenure_class = other.tenure_class;
    comparative_reputation = other.comparative_reputation;
    club_reputation = other.club_reputation;
    board_confidence = other.board_confidence;
    board_expected_position = other.board_expected_position;
    board_expectation_kind = other.board_expectation_kind;
    supporters_confidence = other.supporters_confidence;
    supporters_expected_position = other.supporters_expected_position;
    supporters_expectation_kind = other.supporters_expectation_kind;
    previous_departure = other.previous_departure;
    qualifying = other.qualifying;
    qualifies_for = other.qualifies_for;
    transfer_budget = other.transfer_budget;
    good_note_count = other.good_note_count;
    bad_note_count = other.bad_note_count;
    // Needs the counts copied above. Entries past a count are reset to blank notes, so leftovers
    // from an earlier report do not survive the copy: with a count of 1, entry 0 is copied and
    // entry 1 becomes a default note.
    for (int32_t i = 0; i < max_notes; ++i) {
        good_notes[i] = i < good_note_count ? other.good_notes[i] : TRANSFER_NOTE();
        bad_notes[i] = i < bad_note_count ? other.bad_notes[i] : TRANSFER_NOTE();
    }
    // Derived from the club again, not copied, so a value that read() took from a stream gives way
    // to the club's own.
    european_wording = uses_european_wording(club);
    return *this;
}

uint8_t BOARD_REPORT::uses_european_wording(const CLUB *club)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
    // Only a known continent other than Europe gives 0; with no club, nation or continent the
    // European wording is used.
    return continent && continent->get_unique_id() != europe ? 0 : 1;
}

// Stores the position, then has get_comp_place() fill the code and kind for it. Without a league
// only the position changes, and code and kind keep their old values.
void BOARD_REPORT::set_place(int8_t position, int8_t &stored, int32_t &code, uint8_t &kind)
{
    stored = position;
    if (league)
        get_comp_place(league, static_cast<uint8_t>(stored), code, kind);
}

void BOARD_REPORT::set_worst_place(int8_t position, int32_t places)
{
    // Positions count from 0, so anything outside 0 to places - 1 becomes the last place: in a
    // league of 20, both -1 and 20 become 19.
    set_place(position < 0 || position >= places ? static_cast<int8_t>(places - 1) : position, worst_position,
              worst_place_code, worst_place_kind);
}

void BOARD_REPORT::set_best_and_current_places(int8_t best, int8_t current)
{
    // -1 is treated as no position. The best place then falls to 0, the top, and the current place
    // to the best one, so best has to be set first: best 2 and current -1 gives 2 for both.
    set_place(best == -1 ? 0 : best, best_position, best_place_code, best_place_kind);
    set_place(current == -1 ? best_position : current, current_position, current_place_code, current_place_kind);
}

bool BOARD_REPORT::fill_from_team(TEAM *new_team)
{
    if (!new_team)
        return false;
    // From here on the report is changed even when false is returned, so after a failure its
    // contents are not to be used.
    team = new_team;
    club = dynamic_cast<CLUB *>(new_team->get_club());
    league = dynamic_cast<ACTUAL_COMP *>(new_team->get_division());
    if (!league || !league->is_active(true))
        return false;
    qualifies_for = league->get_linked_comp();
    qualifying = is_qualifying_type(league->get_type_code()) ? 1 : 0;
    COMP_STATS *stats = league->get_comp_stats_for(new_team);
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(new_team, false) : nullptr;
    if (!entry)
        return false;
    manager = new_team->get_manager();
    expected_performance = 0;
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    // A missing finance record counts as 0, which get_finance_text() words as satisfied.
    finance_status = finance ? finance->get_financial_state() : 0;

    const int32_t places = get_comp_place_count(league);
    const auto position = [entry](int32_t kind) { return static_cast<int8_t>(entry->positions[kind]); };
    // The predicted position doubles as what the board expects; its kind is copied to both
    // expectation kinds below, so this call has to come before them.
    set_place(position(position_kinds::predicted), board_expected_position, predicted_place_code,
              predicted_place_kind);
    set_best_and_current_places(position(position_kinds::best_possible), position(position_kinds::current));
    set_worst_place(position(position_kinds::worst_possible), places);

    games_played = 0;
    tenure_class = 3;
    comparative_reputation = 2;
    club_reputation = club ? club->get_reputation() : 0;
    board_expectation_kind = supporters_expectation_kind = predicted_place_kind;
    board_confidence = supporters_confidence = 5000;
    supporters_expected_position = board_expected_position;
    previous_departure = 0;
    transfer_budget = 0;
    good_note_count = bad_note_count = 0;
    wage_bill_high = wage_bill_normal = 0;
    european_wording = uses_european_wording(club);
    return true;
}

bool BOARD_REPORT::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !DATABASE::write_team_reference(team, stream, 0, false) ||
        !DATABASE::write_club_reference(club, stream) || !database->write_comp_reference(league, stream) ||
        !database->write_comp_reference(qualifies_for, stream) ||
        !database->write_person_reference(manager, stream, person_index_kind))
        return false;
    if (!stream.write_char(expected_performance) || !stream.write_char(static_cast<uint8_t>(finance_status)) ||
        !stream.write_short(board_confidence) || !stream.write_char(static_cast<uint8_t>(board_expected_position)) ||
        !stream.write_char(static_cast<uint8_t>(current_position)) ||
        !stream.write_char(static_cast<uint8_t>(best_position)) ||
        !stream.write_char(static_cast<uint8_t>(worst_position)) || !stream.write_char(board_expectation_kind) ||
        !stream.write_char(games_played) || !stream.write_char(tenure_class) ||
        !stream.write_char(comparative_reputation) || !stream.write_short(club_reputation) ||
        !stream.write_short(supporters_confidence) ||
        !stream.write_char(static_cast<uint8_t>(supporters_expected_position)) ||
        !stream.write_char(supporters_expectation_kind) || !stream.write_char(previous_departure) ||
        !stream.write_long(transfer_budget))
        return false;
    // The expectation kind goes a second time ahead of the place kinds.
    if (!stream.write_char(board_expectation_kind) || !stream.write_char(current_place_kind) ||
        !stream.write_char(best_place_kind) || !stream.write_char(worst_place_kind) ||
        !stream.write_char(predicted_place_kind) || !stream.write_long(current_place_code) ||
        !stream.write_long(best_place_code) || !stream.write_long(worst_place_code) ||
        !stream.write_long(predicted_place_code) || !stream.write_char(qualifying))
        return false;
    if (!stream.write_char(static_cast<uint8_t>(good_note_count)) ||
        !stream.write_char(static_cast<uint8_t>(bad_note_count)))
        return false;
    // All max_notes entries of both lists go out, good and bad in turn, whatever the counts say,
    // so the note block has a fixed number of entries.
    for (int32_t i = 0; i < max_notes; ++i)
        if (!good_notes[i].write(stream) || !bad_notes[i].write(stream))
            return false;
    return stream.write_char(wage_bill_high) && stream.write_char(wage_bill_normal) &&
           stream.write_char(european_wording);
}

bool BOARD_REPORT::read(DATA_STREAM &stream, int32_t version)
{
    DATABASE *database = get_database();
    // The database hands back base types, so these three go through locals and are cast
    // afterwards; a reference to another kind of side or competition ends up null.
    TEAM_BASE *read_team = nullptr;
    COMP *read_league = nullptr;
    COMP *read_qualifies = nullptr;
    if (!database || !database->read_team_reference(read_team, stream) || !database->read_club_reference(club, stream) ||
        !database->read_comp_reference(read_league, stream) || !database->read_comp_reference(read_qualifies, stream) ||
        !database->read_person_reference(manager, stream))
        return false;
    team = dynamic_cast<TEAM *>(read_team);
    league = dynamic_cast<ACTUAL_COMP *>(read_league);
    qualifies_for = dynamic_cast<ACTUAL_COMP *>(read_qualifies);
    if (!stream.read_char(expected_performance) || !stream.read_char(finance_status) ||
        !stream.read_short(board_confidence) || !stream.read_char(board_expected_position) ||
        !stream.read_char(current_position) || !stream.read_char(best_position) || !stream.read_char(worst_position) ||
        !stream.read_char(board_expectation_kind) || !stream.read_char(games_played) ||
        !stream.read_char(tenure_class) || !stream.read_char(comparative_reputation) ||
        !stream.read_short(club_reputation) || !stream.read_short(supporters_confidence) ||
        !stream.read_char(supporters_expected_position) || !stream.read_char(supporters_expectation_kind) ||
        !stream.read_char(previous_departure) || !stream.read_long(transfer_budget))
        return false;
    // The expectation kind arrives a second time and overwrites the first. It has to be read even
    // so, or the fields after it would be taken from the wrong place.
    if (!stream.read_char(board_expectation_kind) || !stream.read_char(current_place_kind) ||
        !stream.read_char(best_place_kind) || !stream.read_char(worst_place_kind) ||
        !stream.read_char(predicted_place_kind) || !stream.read_long(current_place_code) ||
        !stream.read_long(best_place_code) || !stream.read_long(worst_place_code) ||
        !stream.read_long(predicted_place_code) || !stream.read_char(qualifying))
        return false;
    // For versions before notes_version no counts or notes are read, so the lists stay empty and
    // reading goes on with the wage flags.
    good_note_count = bad_note_count = 0;
    if (version >= notes_version) {
        int8_t good_count = 0;
        int8_t bad_count = 0;
        if (!stream.read_char(good_count) || !stream.read_char(bad_count))
            return false;
        // Two notes of each list are stored: any other count would copy past them.
        if (good_count < 0 || good_count > max_notes || bad_count < 0 || bad_count > max_notes)
            return false;
        // Held in locals until checked, so a bad count never reaches the members, which
        // add_transfer_note() and the copy use as limits.
        good_note_count = good_count;
        bad_note_count = bad_count;
        for (int32_t i = 0; i < max_notes; ++i)
            if (!good_notes[i].read(stream) || !bad_notes[i].read(stream))
                return false;
    }
    if (!stream.read_char(wage_bill_high) || !stream.read_char(wage_bill_normal))
        return false;
    // The default for streams older than wording_version, for which nothing more is read and the
    // result is true.
    european_wording = 1;
    return version < wording_version || stream.read_char(european_wording);
}

// Ranks the kinds from best to worst as 0, 3, 11, 10, 4, 7, 6, 5; the lists in the cases name the
// kinds above the achieved one. 1 means better than expected, -1 short of it. Achieved 11 against
// expected 3 gives -1, and achieved 3 against expected 7 gives 1. An achieved kind outside the
// ranking gives 0.
int32_t BOARD_REPORT::compare_kinds(uint8_t achieved, uint8_t expected)
{
    const auto among = [expected](std::initializer_list<uint8_t> kinds) {
        for (const uint8_t kind : kinds)
            if (kind == expected)
                return true;
        return false;
    };
    switch (achieved) {
    case 0:
        return expected == 0 ? 0 : 1;
    case 3:
        return expected == 3 ? 0 : expected == 0 ? -1 : 1;
    case 11:
        return among({0, 3}) ? -1 : expected == 11 ? 0 : 1;
    case 10:
        return among({0, 3, 11}) ? -1 : 1;
    case 4:
        return among({0, 3, 10, 11}) ? -1 : 0;
    case 7:
        return among({0, 3, 4, 10, 11}) ? -1 : 0;
    case 6:
        return among({0, 3, 4, 7, 10, 11}) ? -1 : 0;
    case 5:
        return among({0, 3, 4, 6, 7, 10, 11}) ? -1 : 0;
    default:
        return 0;
    }
}

// Scores a deal from the judged side's view, from 2 for the best signing to -2 for the worst
// purchase or sale; 0 means nothing worth noting, and add_transfer_note() drops it.
int32_t BOARD_REPORT::judge_transfer(const TEAM *judged, const PAST_TRANSFER &transfer)
{
    PERSON *player = transfer.get_person();
    const ACTUAL_PLAYER *actual = player ? player->get_actual_player() : nullptr;
    // Deals without the lowest job bit, of a type other than 1, or for a person with no actual
    // player record are not judged.
    if (!(transfer.job & 1) || transfer.transfer_type != 1 || !actual)
        return 0;
    const int32_t p = actual->get_home_reputation();
    const TEAM_BASE *buyer = transfer.to_team;
    const TEAM_BASE *seller = transfer.from_team;
    const int32_t fee = transfer.fee;
    // The buyer test comes first, so a side that is both buyer and seller is judged as buyer. A
    // null judged matches neither side and ends at 0.
    if (judged && judged == buyer) {
        const int32_t b = team_reputation(buyer);
        // A player of more than 4250 is judged on reputation alone, whatever the fee. For a buyer
        // at 6000, a player of 6500 gives 2, one of 5500 gives 1 as 5100 < 5500, and one of 5000
        // gives 0.
        if (p > 4250)
            return b < p ? 2 : b * 0.85 < p ? 1 : 0;
        if (!buyer->get_club())
            return 0;
        int32_t factor = 0;
        // For lesser players the fee decides, by squad status at the buyer: 7 and 4 each have a
        // hard limit giving -2, and other statuses are not judged.
        switch (player->get_squad_status_at(buyer)) {
        case 7:
            if (fee > 5000000)
                return -2;
            factor = 500;
            break;
        case 4:
            if (fee > 7500000)
                return -2;
            factor = 750;
            break;
        default:
            return 0;
        }
        // Up to the hard limit, the fee is measured against the buyer's reputation. At 5000 with
        // status 7 the mark is 5000 * 500 + 250000 = 2750000, so a fee of 3000000 gives -1. The
        // 64-bit product cannot overflow.
        return static_cast<int64_t>(b) * factor + 250000 < fee ? -1 : 0;
    }
    if (judged && judged == seller) {
        const uint8_t status = player->get_squad_status_at(seller);
        if (p < 4251 || (status != 1 && status != 2))
            return 0;
        const int32_t s = team_reputation(seller);
        // A sale never scores above 0. For a seller at 6000, a player of 6500 gives -2, one of
        // 5000 gives -1 as 4500 < 5000, and one of 4400 gives 0.
        return s < p ? -2 : s * 0.75 < p ? -1 : 0;
    }
    return 0;
}

void BOARD_REPORT::add_transfer_note(const TEAM *judged, const PAST_TRANSFER &transfer, int32_t verdict)
{
    if (verdict == 0)
        return;
    const bool good = verdict > 0;
    int8_t &count = good ? good_note_count : bad_note_count;
    // A full list keeps its earlier notes and the new deal is dropped.
    if (count >= max_notes)
        return;
    // The count goes up as the slot is taken; the slot is then blanked, since it may still hold an
    // older note.
    TRANSFER_NOTE &note = (good ? good_notes : bad_notes)[count++];
    note = TRANSFER_NOTE();
    note.kind = judged && judged == transfer.from_team ? 1 : 2;
    note.person = transfer.person_index;
    PERSON *player = transfer.get_person();
    const ACTUAL_PLAYER *actual = player ? player->get_actual_player() : nullptr;
    if (const PLAYING_DATA *data = actual ? actual->get_playing_data() : nullptr)
        note.positions = data->get_positions();
    const TEAM_CONTAINER *owner = judged ? judged->get_club() : nullptr;
    note.club = owner ? owner->get_index() : -1;
    note.fee = transfer.fee;
    note.good = good ? 1 : 0;
    note.verdict = static_cast<int8_t>(verdict);
    note.date = transfer.date;
}

int32_t BOARD_REPORT::get_finance_text(RAW_STRING &output) const
{
    const int32_t r = club_reputation;
    const char *key = nullptr;
    switch (finance_status) {
    case 2:
        key = "They are delighted with the club's current financial status.";
        break;
    case 1:
        key = "They are happy with the club's current financial status.";
        break;
    case 0:
        key = "They are satisfied with the club's current financial status.";
        break;
    case -1:
        key = r < 5251 ? "They are concerned about the club's long term financial future."
                       : "They are satisfied with the club's current financial position.";
        break;
    default:
        key = r < 5251 ? "They are worried about the club's finances and recommend that you consider selling players "
                         "to safeguard the club's future."
                       : "They are concerned that rumours about the club's poor financial position may affect the "
                         "morale of the team.";
        break;
    }
    append_sentence(output, key, club, nullptr);
    if (wage_bill_high) {
        output.append_text("\n\n");
        // The debt wording is kept for a status below 0 or above 2; from 0 to 2 the reputation
        // picks the sentence, with 6250 still on the lower side.
        if (finance_status >= 0 && finance_status <= 2)
            key = r > 6250 ? "It is the board's view that the club's enormous wage bill needs to be brought under "
                             "control."
                           : "However, the club's wage bill is currently very high and they will restrict available "
                             "wages until this situation is rectified.";
        else
            key = "The club's huge wage bill is dragging the club further into debt, action must be taken to reduce "
                  "this immediately.";
        append_sentence(output, key, club, nullptr);
    }
    return finance_status;
}

void BOARD_REPORT::get_transfer_budget_text(RAW_STRING &output) const
{
    static const char *const comfortable = "To help you achieve this the <%club#1-short> board have given you a "
                                           "comfortable transfer budget of <%cash#1-short-roundlarge>.";
    static const char *const plain = "To help you achieve this the <%club#1-short> board have given you a transfer "
                                     "budget of <%cash#1-short-roundlarge>.";
    // No club means no name for the tags, so this sentence has none and the budget is not looked
    // at.
    if (!club) {
        append_sentence(output,
                        "The board are planning a bank heist to help them fund any forays that you may want to make "
                        "into the transfer market.",
                        nullptr, nullptr);
        return;
    }
    const int64_t b = transfer_budget;
    const int64_t r = club_reputation;
    const char *key = nullptr;
    // At a reputation of 6000 the comfortable line lies at 7500000: a budget of 8000000 is
    // comfortable, 5000000 is plain, and 1000 or less is worded as no funds.
    if (finance_status == 0 || finance_status == 1) {
        if (b > r * 1250)
            key = comfortable;
        else if (b <= 1000)
            key = "The <%club#1-short> board cannot afford to let you have any transfer funds at the moment because "
                  "of the club's precarious financial state.";
        else
            key = plain;
    } else if (finance_status == 2) {
        // Status 2 scales both ends by reputation. At 6000, less than 1500000 is a limited budget,
        // more than 12000000 extravagant and more than 7500000 comfortable, so the 2000 test has
        // to come before the 1250 one or it would not be reached.
        if (b < r * 250)
            key = "The <%club#1-short> board have indicated that they will initially limit your transfer budget to "
                  "<%cash#1-short-roundlarge> until you have proven your ability.";
        else if (b > r * 2000)
            key = "To help you achieve this goal the <%club#1-short> board have given you an extravagant transfer "
                  "budget of <%cash#1-short-roundlarge>.";
        else if (b > r * 1250)
            key = comfortable;
        else if (b <= 1000)
            key = "The <%club#1-short> board cannot afford to let you have any transfer funds at the moment because "
                  "of the club's restricted financial state.";
        else
            key = plain;
    } else if (b < 1000) {
        key = "The <%club#1-short> board cannot afford to let you have any transfer funds at the moment because of "
              "the club's poor financial state.";
    } else if (b < 25000 && b < r * 250) {
        // For a reputation of 100 or more the 25000 limit decides; below that the second test is
        // tighter. At 80 it stops at 20000, so 22000 is worded as an ordinary budget.
        key = r < 500 ? "The <%club#1-short> board can only give you a paltry transfer budget of "
                        "<%cash#1-short-roundlarge> because of the club's financial limitations."
                      : "The <%club#1-short> board can only give you a paltry transfer budget of "
                        "<%cash#1-short-roundlarge> because of the club's poor financial state.";
    } else {
        key = "To help you achieve this goal the <%club#1-short> board have given you a transfer budget of "
              "<%cash#1-short-roundlarge>.";
    }
    append_sentence(output, key, club, &transfer_budget);
}
