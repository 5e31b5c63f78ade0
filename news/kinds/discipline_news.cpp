/*
 * Builds the text of the discipline news items and moves their fields to and from a stream. A
 * service fills an item through its setup or directly through its fields. build_text then gives
 * the headline for part 0 and the body for part 1: it picks a text row from the stored codes, and
 * fill_text puts the names and numbers into it. Bans share BAN_SCOPE, which holds a table index
 * and looks the record up when it is needed. A sending-off item is also a question with a status:
 * its buttons carry the answer, process_edit_session applies it, and recheck closes it once it no
 * longer applies.
 */
#include "news/kinds/discipline_news.h"

#include "competitions/comp.h"
#include "competitions/discipline.h"
#include "competitions/discipline_appeal.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player_ban.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/manager_jobs/fine_reason_text.h"
#include "news/kinds/discipline_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_buttons.h"
#include "widgets/container.h"
#include "widgets/event.h"

using namespace discipline_texts;
using transfer_news::read_person;
using transfer_news::write_person;

namespace {

// The variant handed to insert_client along with a record. Persons, clubs, teams, competitions and
// nations go in with this one, continents and dates with the plain one below.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;


// The three kinds whose index points into the nations table. They are looked up and stored alike
// and differ only in the text row that append_text picks.
bool is_nation_scope(uint8_t kind)
{
    return kind == ban_scopes::nation_cups || kind == ban_scopes::nation_league || kind == ban_scopes::nation;
}

// Turns a missing record, or one with a negative index, into -1, so that a scope has a single
// value for "no record".
int32_t index_of(const DATABASE_RECORD *record)
{
    return record && record->get_index() >= 0 ? record->get_index() : -1;
}

// A date of day 0 in 1900 stands for none.
bool is_set(const QV_SHORT_DATE &date)
{
    // Both parts must match for the date to count as none: day 1 of 1900 is a set date, and so is
    // day 0 of any other year.
    return !(date.get_year() == 1900 && date.get_day_of_year() == 0);
}

bool write_date(DATA_STREAM &stream, const QV_SHORT_DATE &date)
{
    return date.pack(stream);
}

bool read_date(DATA_STREAM &stream, QV_SHORT_DATE &date)
{
    return date.unpack(stream);
}

// A paragraph filled on its own, so that its records do not take the places of another
// paragraph's.
void append_filled(RAW_STRING &output, const RAW_STRING &paragraph)
{
    // The paragraph must be filled before it comes here. Places are numbered from 1 in each text,
    // so filling after the join would let the first paragraph's values land in this one.
    output.append_text("\n\n");
    output.append(paragraph);
}

} // namespace

// ---- the scope of a ban

void BAN_SCOPE::set_from(const PLAYER_BAN &ban)
{
    // Index and kind belong together: the kind decides which table the index is looked up in, so
    // neither may be changed alone.
    index = ban.scope_index;
    kind = ban.scope;
}

// The kind is tested before the lookup because the same index is also a valid place in other
// tables. With a nation kind and index 12, get_nation looks up nation 12 while this returns none.
COMP *BAN_SCOPE::get_comp() const
{
    return kind == ban_scopes::competition ? find_record_at<COMP>(table_ids::competitions, index) : nullptr;
}

NATION *BAN_SCOPE::get_nation() const
{
    return is_nation_scope(kind) ? find_record_at<NATION>(table_ids::nations, index) : nullptr;
}

CONTINENT *BAN_SCOPE::get_continent() const
{
    return kind == ban_scopes::continent ? find_record_at<CONTINENT>(table_ids::continents, index) : nullptr;
}

// The kind goes first because read needs it to know which reference follows. The record is stored
// as a reference, not as the raw index. The widths differ by table: 16 bits for a nation, 8 for a
// continent. A competition needs the database itself, so writing one fails when there is no
// database.
bool BAN_SCOPE::write(DATA_STREAM &stream) const
{
    if (!stream.write_char(kind))
        return false;
    if (kind == ban_scopes::competition) {
        const DATABASE *database = get_database();
        return database && database->write_comp_reference(get_comp(), stream);
    }
    if (is_nation_scope(kind))
        return DATABASE::write_record_reference_16(get_nation(), stream);
    if (kind == ban_scopes::continent)
        return DATABASE::write_record_reference_8(get_continent(), stream);
    // For the remaining kinds the kind byte is the whole entry, and read must expect nothing after
    // it.
    return true;
}

bool BAN_SCOPE::read(DATA_STREAM &stream)
{
    // Cleared first, so that a failed read, or a kind without a record, does not keep the index of
    // an earlier scope.
    index = -1;
    if (!stream.read_char(kind))
        return false;
    DATABASE *database = get_database();
    if (kind == ban_scopes::competition) {
        COMP *comp = nullptr;
        if (!database || !database->read_comp_reference(comp, stream))
            return false;
        // The index is taken anew from the record that the reference led to. A reference that
        // reads well but gives no record leaves -1, and the scope text then goes without a name.
        index = index_of(comp);
    } else if (is_nation_scope(kind)) {
        NATION *nation = nullptr;
        if (!database || !database->read_nation_reference(nation, stream))
            return false;
        index = index_of(nation);
    } else if (kind == ban_scopes::continent) {
        CONTINENT *continent = nullptr;
        if (!database || !database->read_continent_reference(continent, stream))
            return false;
        index = index_of(continent);
    }
    return true;
}

// Picks one of two rows for the scope, with or without a start date, fills it in a string of its
// own and appends it. The item's own text must already be in the output, since the paragraph is
// added behind it.
void BAN_SCOPE::append_text(RAW_STRING &output, const QV_SHORT_DATE &start) const
{
    const bool dated = is_set(start);
    RAW_STRING paragraph;
    if (kind == ban_scopes::competition) {
        translate_row(paragraph, dated ? scope_comp_from : scope_comp);
        if (const COMP *comp = get_comp())
            paragraph.insert_client(1, comp, link_variant);
    } else if (is_nation_scope(kind)) {
        // The last branch stands for ban_scopes::nation, the only nation kind left after the two
        // tests above it.
        const int32_t row = kind == ban_scopes::nation_cups    ? (dated ? scope_cups_from : scope_cups)
                            : kind == ban_scopes::nation_league ? (dated ? scope_league_from : scope_league)
                                                                : (dated ? scope_domestic_from : scope_domestic);
        translate_row(paragraph, row);
        if (const NATION *nation = get_nation())
            paragraph.insert_client(1, nation, link_variant);
    } else if (kind == ban_scopes::continent) {
        translate_row(paragraph, dated ? scope_continent_from : scope_continent);
        if (const CONTINENT *continent = get_continent())
            paragraph.insert_client(1, continent, plain_variant);
    } else {
        translate_row(paragraph, dated ? scope_all_from : scope_all);
    }
    // The date takes number 1 although the competition or nation has number 1 too: numbers count
    // separately for each sort of value. The test must agree with the one that chose the row, as
    // only the dated rows are meant to take a date.
    if (dated)
        paragraph.insert_client(1, &start, plain_variant);
    append_filled(output, paragraph);
}

// ---- a ban for bookings or points

void ACCUMULATIVE_BAN_NEWS::fill_text(RAW_STRING &text) const
{
    if (player)
        text.insert_client(1, player, link_variant);
    // Number 1 is the length of the ban, number 2 the count that brought it about. The text rows
    // rely on this order.
    text.insert_number(1, length);
    text.insert_number(2, trigger_count);
}

// translate_row comes before fill_text in both parts, because the values are inserted into the
// row's text. For a part other than 0 or 1 the output is left as it was and the result is false.
bool ACCUMULATIVE_BAN_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // Two of the reasons share a headline here, though each has its own body below. A reason
        // outside the three gets an empty headline, and the output is cleared so that no earlier
        // text stays in it.
        if (reason == ban_reasons::yellow_cards || reason == ban_reasons::three_in_ten)
            translate_row(output, yellow_cards_headline);
        else if (reason == ban_reasons::points)
            translate_row(output, points_headline);
        else
            output.clear();
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    const bool one = length == 1;
    // Stands for a reason that none of the tests below knows. This row has no separate form for a
    // single match.
    int32_t row = automatic_ban;
    if (reason == ban_reasons::yellow_cards)
        row = one ? yellow_cards_one : yellow_cards_many;
    else if (reason == ban_reasons::points)
        row = one ? points_one : points_many;
    else if (reason == ban_reasons::three_in_ten)
        row = one ? three_in_ten_one : three_in_ten_many;
    translate_row(output, row);
    fill_text(output);
    scope.append_text(output, start_date);
    return true;
}

// The chain stops at the first failure. read_kind_data must take the same fields in the same order
// and widths, so a change to one needs the same change in the other.
bool ACCUMULATIVE_BAN_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return NEWS_ITEM_WITH_NOTE::write_kind_data(stream) && write_person(stream, player) &&
           stream.write_char(uint8_t(length)) && write_date(stream, start_date) && stream.write_char(reason) &&
           stream.write_short(trigger_count) && scope.write(stream);
}

bool ACCUMULATIVE_BAN_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return NEWS_ITEM_WITH_NOTE::read_kind_data(stream) && read_person(stream, player) && stream.read_char(length) &&
           read_date(stream, start_date) && stream.read_char(reason) && stream.read_short(trigger_count) &&
           scope.read(stream);
}

// ---- a ban after a sending-off

bool RED_CARD_BAN_NEWS::setup(PERSON *person, const PLAYER_BAN *ban, uint8_t may_appeal_value, uint8_t window)
{
    // The checks come before the first assignment, so a refused setup leaves the item's fields as
    // they were. The fixture is required because find_ban uses it to recognise the ban later.
    if (!ban) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - NULL ban. News not set up.", 0);
        return false;
    }
    if (!person) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - NULL person. News not set up.", 0);
        return false;
    }
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(person);
    if (!actual) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - PERSON is not ACTUAL_PLAYER.", 0);
        return false;
    }
    if (!ban->get_match()) {
        report_error(true, "RED_CARD_BAN_NEWS::setup - ban has no fixture set.", 0);
        return false;
    }
    player = person;
    length = ban->matches;
    start_date = ban->until_date;
    scope.set_from(*ban);
    // Copied into the item, so that the text and find_ban still have the fixture once the ban
    // itself is gone.
    fixture = *ban->get_match();
    may_appeal = may_appeal_value;
    const int32_t position = actual->get_ban_index(ban);
    // The place is stored in one byte with 255 kept for "not found". Places 0 to 254 are stored as
    // they are; -1 and 255 or above both become 255, and find_ban then falls back on the fixture.
    ban_index = position < 0 || position > 254 ? 255 : uint8_t(position);
    // Without the right to appeal, the status and the response window are not touched and no
    // question is opened here.
    if (may_appeal) {
        mark_changed();
        set_status(response_optional);
        set_response_window(window);
    }
    return true;
}

// Tries the stored place first, then searches the whole list by fixture. Say the ban was at place
// 2 of three and an earlier one has been removed: it is now at place 1 of two, 2 < 2 fails, and
// the search finds it. Null means that no ban in the list matches the fixture.
PLAYER_BAN *RED_CARD_BAN_NEWS::find_ban() const
{
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (!actual)
        return nullptr;
    // The index names the ban; should the list have moved since, the sending-off's ban
    // is the one for this fixture.
    if (ban_index < actual->get_ban_count()) {
        PLAYER_BAN *ban = actual->get_ban(ban_index);
        // The place alone proves nothing, since another ban may have moved into it. Without this
        // test an appeal could be lodged against the wrong ban.
        if (ban && is_sending_off_ban_for(*ban, fixture))
            return ban;
    }
    for (int32_t i = 0; i < actual->get_ban_count(); ++i) {
        PLAYER_BAN *candidate = actual->get_ban(i);
        if (candidate && is_sending_off_ban_for(*candidate, fixture))
            return candidate;
    }
    return nullptr;
}

// Status and window change whether or not the session is for real; for_real only decides whether
// the appeal is lodged. A response other than appeal_response counts as letting the ban stand.
void RED_CARD_BAN_NEWS::process_edit_session(NEWS_EDIT_SESSION &session, bool for_real)
{
    const uint8_t response = session.response;
    mark_changed();
    set_response_window(closed_window);
    if (response != appeal_response) {
        // Letting the ban stand answers the question: it is closed, not left optional.
        set_status(no_response);
        return;
    }
    // Keeping the answer as the status is what later makes build_text add the paragraph about the
    // appeal, and what stops the buttons from being shown again.
    set_status(response);
    if (!for_real)
        return;
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (!actual) {
        report_error(true, "RED_CARD_BAN_NEWS::process_edit_session - Person is NOT an actual player?", 0);
        return;
    }
    // The ban is looked up at this moment, not kept as a pointer in the item, because the player's
    // list may have changed since the news was made.
    if (DISCIPLINE *discipline = get_discipline())
        discipline->appeal_ban(actual, find_ban());
}

// Leaves an item alone unless its question is still open, so an appeal already chosen is not
// overwritten. Both conditions must hold to keep it open: a served ban closes it, and so does the
// manager leaving the player's club.
void RED_CARD_BAN_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    if (status() != response_optional && status() != needs_response)
        return;
    const TEAM_BASE *team = player ? player->get_club_team() : nullptr;
    if (find_ban() && transfer_news::manages_club_of(human, team))
        return;
    mark_changed();
    set_status(closed_status);
    set_response_window(closed_window);
}

// Closes the item whatever its status and without looking at the human. The result is always true.
bool RED_CARD_BAN_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    mark_changed();
    set_status(closed_status);
    set_response_window(closed_window);
    return true;
}

void RED_CARD_BAN_NEWS::add_action_buttons(CONTAINER &container)
{
    if (status() != needs_response && status() != response_optional)
        return;
    const struct
    {
        int32_t row;
        // The answer travels as a signed char. no_appeal_response, 253, becomes -3 here and is 253
        // again once it is turned back into an unsigned byte.
        int8_t response;
    } buttons[] = {{dont_appeal_button, int8_t(no_appeal_response)}, {appeal_button, int8_t(appeal_response)}};
    for (const auto &entry : buttons) {
        RAW_STRING label;
        translate_row(label, entry.row);
        // The click carries only the answer's code under answer_key, so the code must match the
        // values that process_edit_session compares with.
        ACTION_EVENT click(news_buttons::answer_action);
        click.set_value(news_buttons::answer_key, TYPED_VALUE::construct_char(entry.response));
        news_buttons::add_button(container, label, click);
    }
}

void RED_CARD_BAN_NEWS::fill_text(RAW_STRING &text) const
{
    if (player)
        text.insert_client(1, player, link_variant);
    text.insert_number(1, length);
    if (const COMP *comp = fixture.name.get_comp())
        text.insert_client(1, comp, link_variant);
    // Team and opponent are of the same sort, so they need numbers 1 and 2. The player and the
    // competition can each have number 1 beside them.
    if (fixture.team)
        text.insert_client(1, fixture.team, link_variant);
    if (fixture.opponent)
        text.insert_client(2, fixture.opponent, link_variant);
}

bool RED_CARD_BAN_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Only a length of exactly 1 takes the singular rows; any other value, 0 included, takes the
    // general ones.
    const bool one = length == 1;
    if (part == 0) {
        translate_row(output, one ? red_card_headline_one : red_card_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    translate_row(output, one ? red_card_one : red_card);
    fill_text(output);
    scope.append_text(output, start_date);
    // Added last, behind the scope paragraph, and only while the status still holds the appeal
    // answer.
    if (status() == appeal_response)
        append_paragraph(output, red_card_appealed);
    return true;
}

// The scope comes straight after the date here, while ACCUMULATIVE_BAN_NEWS writes it last. The
// two layouts are not interchangeable.
bool RED_CARD_BAN_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return NEWS_ITEM_WITH_NOTE::write_kind_data(stream) && write_person(stream, player) &&
           stream.write_char(uint8_t(length)) && write_date(stream, start_date) && scope.write(stream) &&
           fixture.pack(stream) && stream.write_char(may_appeal) && stream.write_char(ban_index);
}

bool RED_CARD_BAN_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return NEWS_ITEM_WITH_NOTE::read_kind_data(stream) && read_person(stream, player) && stream.read_char(length) &&
           read_date(stream, start_date) && scope.read(stream) && fixture.unpack(stream) &&
           stream.read_char(may_appeal) && stream.read_char(ban_index);
}

// ---- the decision on an appeal

bool BAN_APPEAL_NEWS::setup(PERSON *person, const PLAYER_BAN *ban, const BAN_APPEAL *appeal,
                            uint8_t marker_value)
{
    // One check covers the three pointers, and nothing is stored unless all of them are there.
    if (!person || !ban || !appeal) {
        report_error(true, "BAN_APPEAL_NEWS::setup - NULL person", 0);
        return false;
    }
    player = person;
    length = ban->matches;
    // A value of 0 or more makes this a ban counted in days for all the texts below; a negative
    // one makes them use the length in matches.
    days = ban->time_length;
    reason = ban->reason;
    scope.set_from(*ban);
    appeal_class = ban->offence_grade;
    decision = appeal->outcome;
    reduction = appeal->reduction;
    marker = marker_value;
    return true;
}

void BAN_APPEAL_NEWS::fill_text(RAW_STRING &text) const
{
    if (player)
        text.insert_client(1, player, link_variant);
    // One place in the text serves both units. With days 14 the number is 14; with days -1 and
    // length 3 it is 3. The row chosen in build_text must name the same unit, so both test days >=
    // 0.
    text.insert_number(1, days >= 0 ? days : length);
}

bool BAN_APPEAL_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, appeal_headline);
        fill_text(output);
        return true;
    }
    if (part != 1)
        return false;
    const bool in_days = days >= 0;
    // Only 0 takes a rejected row. A reduced and a rescinded ban share the upheld row and are told
    // apart by the paragraph added after it.
    if (decision == 0)
        translate_row(output, in_days ? appeal_rejected_days : appeal_rejected_matches);
    else
        translate_row(output, in_days ? appeal_upheld_days : appeal_upheld_matches);
    fill_text(output);
    if (decision == 2) {
        // Needs its own string because its number 1 is the reduction, while number 1 of the main
        // text is the ban. For a five-match ban cut by two, the main text gets 5 and this
        // paragraph 2.
        RAW_STRING paragraph;
        // The singular row also takes 0 and negative values, such as the -1 that reduction starts
        // with.
        if (reduction < 2)
            translate_row(paragraph, in_days ? reduced_one_day : reduced_one_match);
        else
            translate_row(paragraph, in_days ? reduced_days : reduced_matches);
        paragraph.insert_number(1, reduction);
        append_filled(output, paragraph);
    } else if (decision == 1) {
        append_paragraph(output, rescinded);
    }
    return true;
}

// No note part is written, as the class derives from NEWS_ITEM directly. The reader below expects
// the player first.
bool BAN_APPEAL_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && stream.write_char(uint8_t(length)) && stream.write_short(days) &&
           stream.write_short(reduction) && stream.write_char(reason) && stream.write_char(decision) &&
           scope.write(stream) && stream.write_char(appeal_class) && stream.write_char(marker);
}

bool BAN_APPEAL_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && stream.read_char(length) && stream.read_short(days) &&
           stream.read_short(reduction) && stream.read_char(reason) && stream.read_char(decision) &&
           scope.read(stream) && stream.read_char(appeal_class) && stream.read_char(marker);
}

// ---- a complaint to the player status committee

void PLAYER_DISPUTE_NEWS::setup(CLUB *new_club, PERSON *new_player, uint8_t new_stage, uint8_t new_reason,
                                uint8_t new_flag)
{
    club = new_club;
    player = new_player;
    stage = new_stage;
    reason = new_reason;
    flag = new_flag;
}

// The old answer is cleared first, so a person who cannot be matched does not inherit the one
// before. The club must be the very same record; with no club stored the answer is no.
bool PLAYER_DISPUTE_NEWS::concerns(PERSON *person)
{
    concerned = 0;
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (actual && club && actual->get_club() == club)
        concerned = 1;
    return concerned != 0;
}

void PLAYER_DISPUTE_NEWS::fill_text(RAW_STRING &text) const
{
    if (club)
        text.insert_client(1, club, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
}

bool PLAYER_DISPUTE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    int32_t row = 0;
    if (part == 0) {
        // Stage 2 has no test of its own: it falls to the last branch, as would an unknown stage.
        // The body below treats it the same way.
        row = stage == 0   ? dispute_filed_headline
              : stage == 1 ? dispute_remain_headline
              : stage == 3 ? dispute_withdrawn_headline
                           : dispute_free_headline;
    } else if (part == 1) {
        // The reason matters only while the complaint is freshly filed; the later stages have one
        // body each whatever the reason.
        if (stage == 0)
            row = reason == 1   ? dispute_filed_blocked
                  : reason == 2 ? dispute_filed_wages
                  : reason == 3 ? dispute_filed_mistreated
                                : dispute_filed_attack;
        else
            row = stage == 1 ? dispute_dismissed : stage == 3 ? dispute_withdrawn : dispute_upheld;
    } else {
        return false;
    }
    translate_row(output, row);
    fill_text(output);
    return true;
}

bool PLAYER_DISPUTE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return DATABASE::write_club_reference(club, stream) && write_person(stream, player) &&
           stream.write_char(stage) && stream.write_char(reason) && stream.write_char(flag);
}

bool PLAYER_DISPUTE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Cleared before the read, so that the item does not keep an old club when there is no
    // database.
    club = nullptr;
    return database && database->read_club_reference(club, stream) && read_person(stream, player) &&
           stream.read_char(stage) && stream.read_char(reason) && stream.read_char(flag);
}

// ---- a fined or warned player's reaction

namespace {

constexpr uint8_t not_needed_status = 7;

// Loyalty (1-20) is not kept on a person: it counts as middling, so no fined player
// is grudging.
int32_t loyalty_of(const PERSON *person)
{
    return person ? 10 : 0;
}

// False for no person and for a person without a main contract. The test is a plain function
// pointer, so a lambda passed here must not capture anything.
bool has_contract_status(const PERSON *person, bool (*test)(int8_t))
{
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    return contract && test(contract->get_squad_status());
}

} // namespace

void FINE_NEWS::setup(PERSON *new_player, uint8_t new_reason, uint8_t new_reaction, uint8_t new_warning_request,
                      uint8_t new_deserved)
{
    player = new_player;
    reason = new_reason;
    reaction = new_reaction;
    warning_request = new_warning_request;
    deserved = new_deserved;
    club = nullptr;
    // Cleared before the player is looked at, because the block below is skipped when there is
    // none. An item set up a second time then does not keep flags from the first.
    grudging = warning = force_out = leaving = senior = 0;
    if (player) {
        // The cast gives null when the player's club object is not a CLUB, and the item then names
        // no club.
        club = dynamic_cast<CLUB *>(player->get_club());
        const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
        grudging = player->get_temperament() + player->get_professionalism() < 12 && loyalty_of(player) < 6 && actual &&
                   actual->get_current_reputation() > 5250;
        force_out = has_contract_status(player, [](int8_t s) { return s == int8_t(not_needed_status); });
        const DATABASE *database = get_database();
        QV_SHORT_DATE today;
        if (database)
            today = database->get_current_date();
        // Both conditions are needed: at least 24 years old today and a squad status of 1 or 2. A
        // player of 23 is not senior whatever his status.
        senior = player->get_age(&today) > 23 && has_contract_status(player, [](int8_t s) { return s == 1 || s == 2; });
    }
    // Depends on the request alone, so it is also set when there is no player. Only the value 1
    // makes the item a warning; others leave it a fine.
    warning = warning_request == 1;
    attachment.attach(player, discipline_note);
}

void FINE_NEWS::fill_text(RAW_STRING &text) const
{
    if (player)
        text.insert_client(1, player, link_variant);
    RAW_STRING reason_text;
    // The temporary is created for what its constructor does: it writes the wording for the reason
    // code into reason_text, which is inserted as a string on the next line.
    FINE_REASON_TEXT(reason, reason_text, false);
    text.insert_string(1, reason_text);
}

// The first choice is between warning and fine, the next goes by reaction, and for an accepted one
// (2) the reason decides as well. A reaction above 2 gets the accepted headline and the "no
// comment" body.
bool FINE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    int32_t row = 0;
    if (part == 0) {
        if (warning)
            row = reaction == 0 ? warning_harsh_headline
                  : reaction == 1 ? warning_protest_headline
                                  : warning_accepted_headline;
        else
            row = reaction == 0 ? fine_unfair_headline : reaction == 1 ? fine_protest_headline : fine_accepted_headline;
    } else if (part == 1) {
        if (warning) {
            // The order is a ranking: leaving outweighs force_out, which outweighs grudging. If
            // force_out and grudging are both set, the force_out row is used.
            if (reaction == 0)
                row = leaving ? warning_leaving : force_out ? warning_force_out : grudging ? warning_grudging : warning_unfair;
            else if (reaction == 1)
                row = warning_team_protest;
            else if (reaction == 2 && reason == 1)
                row = deserved                ? warning_behaviour_deserved
                      : grudging && senior    ? warning_behaviour_grudging_senior
                      : grudging              ? warning_behaviour_grudging
                                              : warning_behaviour;
            else if (reaction == 2 && reason == 2)
                row = grudging ? warning_dismissal_grudging : warning_dismissal;
            else if (reaction == 2 && reason == 3)
                row = deserved ? warning_violent_deserved : grudging ? warning_violent_grudging : warning_no_comment;
            else if (reaction == 2 && reason == 4)
                row = deserved   ? warning_performance_deserved
                      : grudging ? warning_performance_grudging
                                 : warning_performance;
            else
                row = warning_no_comment;
        } else {
            // Mirrors the warning branch with fewer variants. For example, reaction 2 with reason
            // 3 and neither deserved nor grudging set gives fine_violent, while reason 2 gives
            // fine_dismissal whatever the flags are.
            if (reaction == 0)
                row = leaving ? fine_leaving : force_out ? fine_force_out : grudging ? fine_grudging : fine_unfair;
            else if (reaction == 1)
                row = fine_team_protest;
            else if (reaction == 2 && reason == 1)
                row = deserved ? fine_behaviour_deserved : fine_no_comment;
            else if (reaction == 2 && reason == 2)
                row = fine_dismissal;
            else if (reaction == 2 && reason == 3)
                row = deserved ? fine_violent_deserved : grudging ? fine_violent_grudging : fine_violent;
            else if (reaction == 2 && reason == 4)
                row = deserved ? fine_performance_deserved : fine_performance;
            else
                row = fine_no_comment;
        }
    } else {
        return false;
    }
    translate_row(output, row);
    fill_text(output);
    return true;
}

// The flags worked out in setup are stored too, not worked out again on reading. The text so stays
// as it was when the news was made, even if the player's contract or age has changed since.
bool FINE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return DATABASE::write_club_reference(club, stream) && write_person(stream, player) &&
           stream.write_char(reason) && stream.write_char(reaction) && stream.write_char(warning_request) &&
           stream.write_char(deserved) && stream.write_char(grudging) && stream.write_char(warning) &&
           stream.write_char(force_out) && stream.write_char(leaving) && stream.write_char(senior) &&
           NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool FINE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    club = nullptr;
    return database && database->read_club_reference(club, stream) && read_person(stream, player) &&
           stream.read_char(reason) && stream.read_char(reaction) && stream.read_char(warning_request) &&
           stream.read_char(deserved) && stream.read_char(grudging) && stream.read_char(warning) &&
           stream.read_char(force_out) && stream.read_char(leaving) && stream.read_char(senior) &&
           NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

// ---- the board's and a coach's view of the fining

bool BOARD_REACTION_TO_FINE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // The rows are used as they are, with no names or numbers to fill in. Any value of
    // first_warning other than 0 counts as the first warning.
    if (part == 0)
        translate_row(output, board_reaction_headline);
    else if (part == 1)
        translate_row(output, first_warning ? board_first_warning : board_ignored_warning);
    else
        return false;
    return true;
}

bool BOARD_REACTION_TO_FINE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The flag is written as a long because the field has 32 bits, and it comes before the note
    // part; the reader keeps both.
    return stream.write_long(first_warning) && NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool BOARD_REACTION_TO_FINE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return stream.read_long(first_warning) && NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

void COACH_REACTION_TO_FINE_NEWS::fill_text(RAW_STRING &text) const
{
    // Coach and player are both persons, so they share one numbering: the coach must be 1 and the
    // player 2. If the coach is missing, the player still keeps number 2.
    if (coach)
        text.insert_client(1, coach, link_variant);
    if (player)
        text.insert_client(2, player, link_variant);
}

// fill_text runs after the choice of row for headline and body alike; an unknown part returns
// before it and leaves the output untouched.
bool COACH_REACTION_TO_FINE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, reaction == 1 ? coach_pleased_headline : coach_worried_headline);
    else if (part == 1)
        translate_row(output, reaction == 1 ? coach_pleased : coach_worried);
    else
        return false;
    fill_text(output);
    return true;
}

bool COACH_REACTION_TO_FINE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, coach) && write_person(stream, player) && stream.write_long(reaction) &&
           NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool COACH_REACTION_TO_FINE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, coach) && read_person(stream, player) && stream.read_long(reaction) &&
           NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

bool PLAYER_DISPUTE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Only the club is handed over, not the player, so the answer follows the club stored with the
    // complaint even after the player has moved.
    return names_team(asked, {}, {club});
}

bool FINE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Uses the club that setup took from the player at the time of the fine, not the one he
    // belongs to now.
    return names_team(asked, {}, {club});
}
